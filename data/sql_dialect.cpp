#include "data/sql_dialect.h"

#include "data/query.h"

#include <QDate>

#include <optional>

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

// Index just past the text literal that opens at `open`, where a doubled quote stands for one
// quote; -1 when the literal is never closed.
qsizetype endOfTextLiteral(const QString& sql, qsizetype open)
{
    for (qsizetype i = open + 1; i < sql.size(); ++i) {
        if (sql[i] != u'\'')
            continue;
        if (i + 1 < sql.size() && sql[i + 1] == u'\'') {
            ++i;
            continue;
        }
        return i + 1;
    }
    return -1;
}

QString translateLiterals(const QString& sql)
{
    QString result;
    result.reserve(sql.size());
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == u'\'') {
            const qsizetype end = endOfTextLiteral(sql, i);
            if (end < 0) { // the engine reports the open literal, if it gets it whole
                if (QStringView(sql).mid(i).contains(QChar(0)))
                    throw DatabaseError(QStringLiteral("The SQL text holds a NUL."));
                result += QStringView(sql).mid(i);
                break;
            }
            const QStringView literal = QStringView(sql).mid(i, end - i);
            // The engine would end the whole statement at a NUL. No stored text holds one, so
            // such a literal becomes NULL, which equals and is like no value.
            result += literal.contains(QChar(0)) ? QStringView(u"NULL") : literal;
            i = end - 1;
        } else if (c == u'#') {
            const qsizetype close = sql.indexOf(u'#', i + 1);
            if (close < 0)
                throw DatabaseError(QStringLiteral("Syntax error in date in query expression '%1'.")
                                        .arg(QStringView(sql).mid(i)));
            result += u'\'' + isoDateOfLiteral(QStringView(sql).mid(i + 1, close - i - 1)) + u'\'';
            i = close;
        } else if (c.isNull()) {
            throw DatabaseError(QStringLiteral("The SQL text holds a NUL."));
        } else {
            result += c;
        }
    }
    return result;
}

// "select top N " opening a statement, in any letter case, with blanks of any length between
// the words and one after N. Read by hand: a regular expression would give up on a statement
// whose key holds half a character (a lone surrogate), and the key would lose its "top".
struct TopClause
{
    qsizetype selectEnd; // just past "select"
    qsizetype end;       // just past the blank after N
    QStringView count;   // N, ASCII digits
};

std::optional<TopClause> topClause(QStringView sql)
{
    qsizetype i = 0;
    const auto blanks = [&] {
        const qsizetype from = i;
        while (i < sql.size() && sql[i].isSpace())
            ++i;
        return i > from;
    };
    const auto word = [&](QStringView expected) {
        if (sql.mid(i, expected.size()).compare(expected, Qt::CaseInsensitive) != 0)
            return false;
        i += expected.size();
        return true;
    };
    blanks();
    if (!word(u"select"))
        return std::nullopt;
    const qsizetype selectEnd = i;
    if (!blanks() || !word(u"top") || !blanks())
        return std::nullopt;
    const qsizetype digits = i;
    while (i < sql.size() && sql[i] >= u'0' && sql[i] <= u'9')
        ++i;
    if (i == digits || i == sql.size() || !sql[i].isSpace())
        return std::nullopt;
    return TopClause{selectEnd, i + 1, sql.mid(digits, i - digits)};
}

} // namespace

QString ToSqliteDialect(const QString& sql)
{
    QString result = translateLiterals(sql);
    if (const std::optional<TopClause> top = topClause(result)) {
        const QString count = top->count.toString();
        result = result.left(top->selectEnd) + u' ' + result.mid(top->end);
        // A statement ending in ';' keeps it after the limit.
        qsizetype end = result.size();
        while (end > 0 && (result[end - 1].isSpace() || result[end - 1] == u';'))
            --end;
        result.insert(end, QStringLiteral(" limit ") + count);
    }
    return result;
}
