#include "calendar/almanac.h"

#include "data/connection_strings.h"
#include "data/lookups.h"
#include "data/query.h"

#include <QDate>

#include <utility>

namespace {

// [minDigits, maxDigits] ASCII digits as a number; -1 for anything else.
int digitsValue(const QString& text, int minDigits, int maxDigits)
{
    if (text.size() < minDigits || text.size() > maxDigits)
        return -1;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

AlmanacDate CheckAlmanacDate(const QString& year, const QString& month, const QString& day)
{
    const QString y = year.trimmed();
    if (y.isEmpty())
        return {{}, QStringLiteral("请选择年!")};
    const QString m = month.trimmed();
    if (m.isEmpty())
        return {{}, QStringLiteral("请选择月!")};
    const QString d = day.trimmed();
    if (d.isEmpty())
        return {{}, QStringLiteral("请选择日!")};

    const QString text = y + u'-' + m + u'-' + d;
    const int yearValue = digitsValue(y, 4, 4);
    const int monthValue = digitsValue(m, 1, 2);
    const int dayValue = digitsValue(d, 1, 2);
    if (yearValue < 0 || monthValue < 0 || dayValue < 0 ||
        !QDate(yearValue, monthValue, dayValue).isValid())
        return {text, QStringLiteral("请选择有效的日期!")};
    return {text, {}};
}

QString AlmanacSql(const QString& date)
{
    return QStringLiteral("Select top 1 * from huangdao where gn = #") + date + u'#';
}

std::optional<AlmanacEntry> LookUpAlmanacDay(Query& query, const QString& date)
{
    query.close();
    query.setSql(AlmanacSql(date));
    query.open();
    if (query.recordCount() == 0)
        return std::nullopt;
    const auto column = [&query](const char* name) {
        const QString value = query.fieldByName(QString::fromLatin1(name));
        if (value.isNull())
            throw DatabaseError(
                QStringLiteral("The almanac's %1 of its first day found is NULL.").arg(name),
                DataSourceOf(query.connectionString()));
        return TrimBlanks(value);
    };
    return AlmanacEntry{column("nn"),   column("suici"), column("tszf"), column("wuhang"),
                        column("cong"), column("pzbj"),  column("jsyq"), column("yi"),
                        column("xsyq"), column("ji")};
}

QList<AlmanacDay> LookUpAlmanacDays(Query& query, const QDate& first, const QDate& last)
{
    const auto jetDate = [](const QDate& date) {
        return u'#' + date.toString(QStringLiteral("yyyy-MM-dd")) + u'#';
    };
    query.close();
    query.setSql(
        QStringLiteral("select gn, nn, suici, tszf, wuhang, cong, pzbj, jsyq, yi, xsyq, ji "
                       "from huangdao where gn between %1 and %2 order by gn")
            .arg(jetDate(first), jetDate(last)));
    query.open();
    QList<AlmanacDay> days;
    days.reserve(query.recordCount());
    for (int row = 0; row < query.recordCount(); ++row) {
        const auto column = [&](int index) { return TrimBlanks(query.fieldOfRow(row, index)); };
        days.append({QDate::fromString(query.fieldOfRow(row, 0), Qt::ISODate),
                     {column(1), column(2), column(3), column(4), column(5), column(6), column(7),
                      column(8), column(9), column(10)}});
    }
    return days;
}

QString AlmanacOverview(const QString& date, const AlmanacEntry& entry)
{
    return date + QStringLiteral("  ") + entry.nn;
}

QStringList AlmanacLines(const AlmanacEntry& entry)
{
    const std::pair<const char16_t*, const QString*> rows[] = {
        {u"岁次:", &entry.suici}, {u"每日胎神占方:", &entry.tszf}, {u"五行:", &entry.wuhang},
        {u"冲:", &entry.cong},    {u"彭祖百忌:", &entry.pzbj},     {u"吉神宜趋:", &entry.jsyq},
        {u"宜:", &entry.yi},      {u"凶神宜忌:", &entry.xsyq},     {u"忌:", &entry.ji},
    };
    QStringList lines;
    for (const auto& [caption, value] : rows) {
        if (!lines.isEmpty())
            lines << QString();
        lines << QString::fromUtf16(caption) + *value;
    }
    return lines;
}
