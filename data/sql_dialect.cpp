#include "data/sql_dialect.h"

#include "data/query.h"

#include <QDate>
#include <QRegularExpression>

namespace {

// Digits only, [1, maxDigits] of them; -1 otherwise.
int datePart(QStringView text, int maxDigits)
{
    if (text.isEmpty() || text.size() > maxDigits)
        return -1;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

QString isoDateOfLiteral(QStringView body)
{
    const QString text = body.trimmed().toString();
    const QChar separator = text.contains(u'-') ? u'-' : u'/';
    const QStringList parts = text.split(separator);
    QDate date;
    if (parts.size() == 3) {
        if (parts[0].size() == 4) // year first
            date = QDate(datePart(parts[0], 4), datePart(parts[1], 2), datePart(parts[2], 2));
        else if (separator == u'/' && parts[2].size() == 4) // month/day/year
            date = QDate(datePart(parts[2], 4), datePart(parts[0], 2), datePart(parts[1], 2));
    }
    if (!date.isValid())
        throw DatabaseError(
            QStringLiteral("Syntax error in date in query expression '#%1#'.").arg(body));
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString translateDateLiterals(const QString& sql)
{
    QString result;
    result.reserve(sql.size());
    bool inText = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == u'\'') {
            inText = !inText; // a doubled quote closes and reopens, which keeps the state
            result += c;
        } else if (c == u'#' && !inText) {
            const qsizetype close = sql.indexOf(u'#', i + 1);
            if (close < 0)
                throw DatabaseError(QStringLiteral("Syntax error in date in query expression '%1'.")
                                        .arg(QStringView(sql).mid(i)));
            result += u'\'' + isoDateOfLiteral(QStringView(sql).mid(i + 1, close - i - 1)) + u'\'';
            i = close;
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace

QString ToSqliteDialect(const QString& sql)
{
    QString result = translateDateLiterals(sql);
    static const QRegularExpression top(QStringLiteral("^(\\s*select)\\s+top\\s+(\\d+)\\s"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = top.match(result);
    if (match.hasMatch()) {
        const QString count = match.captured(2);
        result = match.captured(1) + u' ' + result.mid(match.capturedEnd(0));
        // A statement ending in ';' keeps it after the limit.
        qsizetype end = result.size();
        while (end > 0 && (result[end - 1].isSpace() || result[end - 1] == u';'))
            --end;
        result.insert(end, QStringLiteral(" limit ") + count);
    }
    return result;
}
