#include "data/lookups.h"

#include "core/errors.h"
#include "data/connection_strings.h"
#include "data/data_connections.h"
#include "data/query.h"
#include "data/stored_text.h"

#include <QHash>

#include <optional>

namespace {

// Opens the query on `sql` and hands it to `read` when it found a row. Whatever goes wrong
// on the way ends the command without a message; the query is left closed then.
template <typename Read>
auto runLookup(Query& query, const QString& sql, Read read) -> std::optional<decltype(read())>
{
    query.close();
    query.setSql(sql);
    try {
        query.open();
        if (query.isEmpty())
            return std::nullopt;
        return read();
    } catch (const std::exception&) {
        query.close();
        ThrowSilentAbort();
    }
}

std::optional<QString> lookUpOn(const QString& connectionString, const QString& sql)
{
    Query query(connectionString);
    return LookUpFirstField(query, sql);
}

QString decodedOrNoReading(const std::optional<QString>& stored)
{
    return stored ? DecodeStoredText(*stored, StoredTextKey, StoredTextRounds) : NoReadingText();
}

std::optional<QString> storedGridText(Query& ADOQname, int number)
{
    ADOQname.setConnectionString(BirthConnectionString());
    return LookUpFirstField(ADOQname, QStringLiteral("Select content from namefx where num = ") +
                                          QuotedSql(QString::number(number)));
}

// The stroke table of one data file, read whole on the first lookup: for each character the
// count of the first row, in the table's order, whose hanzi holds it, as the like query finds
// it. The count stays text until it is used, so that a bad one fails only the lookups that
// reach it, as with the query.
class StrokeTable
{
public:
    // The table of the data file the connection string names, read again when the file has
    // changed; throws as the query would.
    static const StrokeTable& of(const QString& connectionString)
    {
        static QHash<QString, StrokeTable> tables;
        const QString path = DataSourceOf(connectionString);
        const std::uint64_t generation = ConnectDataFile(path).generation;
        StrokeTable& table = tables[path];
        if (table.generation != generation) {
            table = read(connectionString);
            table.generation = generation;
        }
        return table;
    }

    // The count's text for a character whose like match the table answers exactly: one
    // character, neither a wildcard nor an ASCII one (like ignores their letter case). Nothing
    // for anything else, which goes to the query.
    static bool answers(const QString& character)
    {
        const qsizetype units = character.size();
        if (units == 1)
            return character[0].unicode() >= 0x80 && !character[0].isSurrogate();
        return units == 2 && character[0].isHighSurrogate() && character[1].isLowSurrogate();
    }

    // The first row's count, or nothing when no row holds the character.
    std::optional<QString> count(const QString& character) const
    {
        const auto row = rowOf.constFind(character.toUcs4().front());
        if (row == rowOf.cend())
            return std::nullopt;
        return counts[*row];
    }

private:
    static StrokeTable read(const QString& connectionString)
    {
        Query query(connectionString);
        query.setSql(QStringLiteral("select hanzi, num from bihua"));
        query.open();
        StrokeTable table;
        for (int row = 0; row < query.recordCount(); ++row) {
            table.counts << query.fieldOfRow(row, 1);
            for (const char32_t character : query.fieldOfRow(row, 0).toUcs4()) {
                if (!table.rowOf.contains(character))
                    table.rowOf.insert(character, row);
            }
        }
        return table;
    }

    QHash<char32_t, int> rowOf; // character -> index in counts
    QStringList counts;
    std::uint64_t generation = 0;
};

const char16_t* articleTable(StarSignArticleKind kind)
{
    switch (kind) {
    case StarSignArticleKind::EmotionalQuotient:
        return u"ndeq";
    case StarSignArticleKind::Strength:
        return u"aiqing";
    case StarSignArticleKind::Celebrities:
        return u"mingren";
    case StarSignArticleKind::Health:
        return u"baojian";
    case StarSignArticleKind::Advice:
        return u"qingxv";
    case StarSignArticleKind::Flaws:
        return u"shiye";
    }
    return u"ndeq";
}

} // namespace

QString TrimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

std::optional<QString> LookUpFirstField(Query& query, const QString& sql)
{
    return runLookup(query, sql, [&] { return TrimBlanks(query.field(0)); });
}

QString LikePatternHolding(const QString& text)
{
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'%', QStringLiteral("\\%"));
    escaped.replace(u'_', QStringLiteral("\\_"));
    return u'%' + escaped + u'%';
}

namespace {

// A stroke count as the table holds it. Any count outside what a character can have is damage
// to the file, not the user's fault; it would also make the grids' sums overflow.
int checkedStrokeCount(const QString& stored, const QString& connectionString)
{
    const QString text = TrimBlanks(stored);
    bool isNumber = false;
    const int count = text.toInt(&isNumber);
    if (!isNumber || count < 0 || count > MaxCharStrokes)
        throw DatabaseError(
            QStringLiteral("The stroke table holds '%1' where a count of 0 to %2 belongs.")
                .arg(text)
                .arg(MaxCharStrokes),
            DataSourceOf(connectionString));
    return count;
}

} // namespace

int CharStrokes(const QString& character)
{
    if (StrokeTable::answers(character)) {
        try {
            const std::optional<QString> count =
                StrokeTable::of(FileConnectionString()).count(character);
            return count ? checkedStrokeCount(*count, FileConnectionString()) : 0;
        } catch (const std::exception&) {
            ThrowSilentAbort();
        }
    }
    Query query(FileConnectionString());
    // A '%' or '_' typed by the user stands for itself, not for any character.
    const QString sql = QStringLiteral("Select num from bihua where hanzi like ") +
                        QuotedSql(LikePatternHolding(character)) + QStringLiteral(" escape '\\'");
    const std::optional<int> strokes = runLookup(
        query, sql, [&] { return checkedStrokeCount(query.field(0), query.connectionString()); });
    return strokes.value_or(0);
}

QString NoReadingText()
{
    return QStringLiteral("无结果,请听下回分解");
}

QString NameNumberReading(Query& ADOQname, int number)
{
    return decodedOrNoReading(storedGridText(ADOQname, number));
}

QString GridText(Query& ADOQname, int number)
{
    return storedGridText(ADOQname, number).value_or(NoReadingText());
}

QString ThreeTalentsReading(Query& ADOQname, const QString& title)
{
    ADOQname.setConnectionString(BirthConnectionString());
    return decodedOrNoReading(
        LookUpFirstField(ADOQname, QStringLiteral("Select content from sancai where title = ") +
                                       QuotedSql(title) + u' '));
}

QString BirthText(const QString& birthdayKey)
{
    return lookUpOn(BirthConnectionString(),
                    QStringLiteral("Select top 1 content from birth where day =") +
                        QuotedSql(birthdayKey))
        .value_or(QString());
}

QString YearText(const QString& starSign)
{
    const std::optional<QString> stored = lookUpOn(
        FileConnectionString(),
        QStringLiteral("Select content from xingzuo2007 where idxz =") + QuotedSql(starSign));
    return stored ? DecodeStoredText(*stored, StoredTextKey, StoredTextRounds) : QString();
}

QString StarSignArticle(const QString& starSign, StarSignArticleKind kind)
{
    const QString sql = QStringLiteral("select content from %1 where title = ")
                            .arg(QString::fromUtf16(articleTable(kind))) +
                        QuotedSql(starSign);
    return StripParagraphTags(lookUpOn(FileConnectionString(), sql).value_or(QString()));
}

QString StripParagraphTags(const QString& text)
{
    QString stripped = text;
    stripped.remove(QStringLiteral("<p>"));
    stripped.remove(QStringLiteral("</p>"));
    return stripped;
}

QString ArticleField(const Query& query, int row, int field)
{
    const QString value = query.fieldOfRow(row, field);
    if (value.isNull())
        throw DatabaseError(QStringLiteral("Table Noter holds an article without its %1.")
                                .arg(query.fieldName(field)),
                            DataSourceOf(query.connectionString()));
    return TrimBlanks(value);
}

NoterArticle LookUpArticle(const QString& code)
{
    return FindArticle(code).value_or(NoterArticle{QStringLiteral("算命"), QString()});
}

std::optional<NoterArticle> FindArticle(const QString& code)
{
    Query query(BirthConnectionString());
    const QString sql =
        QStringLiteral("select Tite,content from Noter where Cid = ") + QuotedSql(code);
    // The text is read before the title, as the article window fills its box first.
    return runLookup(query, sql, [&] {
        const QString text = ArticleField(query, 0, 1);
        return NoterArticle{ArticleField(query, 0, 0), text};
    });
}
