#include "calendar/day_chooser.h"

#include "data/connection_strings.h"
#include "data/lookups.h"
#include "data/query.h"

#include <QHash>

#include <algorithm>

namespace {

// Words of the 宜 and 忌 lists that qualify the others instead of naming an activity.
bool isMarker(const QString& term)
{
    return term == u"余事勿取" || term == u"诸事不宜" || term == u"无";
}

QStringList termsOf(const QString& list)
{
    return TrimBlanks(list).split(u' ', Qt::SkipEmptyParts);
}

QString jetDate(const QDate& date)
{
    return u'#' + date.toString(QStringLiteral("yyyy-MM-dd")) + u'#';
}

} // namespace

QStringList MenuPurposes()
{
    return {QStringLiteral("开市"), QStringLiteral("交易"), QStringLiteral("嫁娶"),
            QStringLiteral("入宅"), QStringLiteral("入学"), QStringLiteral("纳财"),
            QStringLiteral("订盟"), QStringLiteral("安门"), QStringLiteral("出行"),
            QStringLiteral("开光"), QStringLiteral("求嗣"), QStringLiteral("祈福"),
            QStringLiteral("破土"), QStringLiteral("祭祀"), QStringLiteral("安葬")};
}

QString AlmanacTerm(const QString& purpose)
{
    const QString term = purpose.trimmed();
    return term == u"立卷" ? QStringLiteral("立券") : term;
}

QStringList AlmanacPurposes(const QString& connectionString)
{
    // The terms were counted when the data file was built (table huangdao_purposes).
    Query query(connectionString);
    // Without a single day the almanac cannot choose one: the file is damaged, whatever its
    // counted terms say.
    query.setSql(QStringLiteral("select gn from huangdao limit 1"));
    query.open();
    if (query.isEmpty())
        throw DatabaseError(QStringLiteral("The almanac table huangdao holds no day."),
                            DataSourceOf(connectionString));
    query.close();
    query.setSql(QStringLiteral("select term, days from huangdao_purposes"));
    query.open();
    if (query.isEmpty())
        throw DatabaseError(QStringLiteral("The almanac table huangdao_purposes holds no term."),
                            DataSourceOf(connectionString));
    QHash<QString, int> suitedDays; // term -> days whose 宜 names it
    for (int row = 0; row < query.recordCount(); ++row)
        suitedDays.insert(query.fieldOfRow(row, 0), query.fieldOfRow(row, 1).toInt());

    const QStringList menu = MenuPurposes();
    QStringList others;
    for (auto it = suitedDays.cbegin(); it != suitedDays.cend(); ++it) {
        if (!isMarker(it.key()) && !menu.contains(it.key()))
            others << it.key();
    }
    std::sort(others.begin(), others.end(), [&suitedDays](const QString& a, const QString& b) {
        const int countA = suitedDays.value(a);
        const int countB = suitedDays.value(b);
        return countA != countB ? countA > countB : a < b;
    });
    return menu + others;
}

QList<ChosenDay> ChooseDays(const QString& connectionString, const QString& purpose,
                            const QDate& first, const QDate& last)
{
    const QString term = AlmanacTerm(purpose);
    Query query(connectionString);
    // The like narrows the rows to read; whole terms are compared below, since one activity's
    // name may lie inside another's.
    query.setSql(QStringLiteral("select gn, nn, suici, cong, yi, ji from huangdao where gn between "
                                "%1 and %2 and yi like %3 order by gn")
                     .arg(jetDate(first), jetDate(last), QuotedSql(u'%' + term + u'%')));
    query.open();
    QList<ChosenDay> days;
    for (int row = 0; row < query.recordCount(); ++row) {
        if (!termsOf(query.fieldOfRow(row, 4)).contains(term) ||
            termsOf(query.fieldOfRow(row, 5)).contains(term))
            continue;
        days.append({QDate::fromString(query.fieldOfRow(row, 0), Qt::ISODate),
                     TrimBlanks(query.fieldOfRow(row, 1)), TrimBlanks(query.fieldOfRow(row, 2)),
                     TrimBlanks(query.fieldOfRow(row, 3))});
    }
    return days;
}
