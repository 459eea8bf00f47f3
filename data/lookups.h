#pragma once

#include <QString>

#include <optional>

class Query;

// The lookups of the readings, one per table, each with its own fallback and failure. Each
// sends one SQL text with the key quoted, reads the first field of the first row with blanks
// and control characters trimmed at both ends, and on any failure of the data file (missing
// file, table or column, bad SQL) ends the running command through ThrowSilentAbort, which
// carries the DatabaseError along as a nested exception.

// The shared steps on a query whose connection string is already set: close it, set the SQL
// text, open it; the trimmed first field of the first row, or nothing when no row matched.
// Any error while opening or reading becomes SilentAbort.
std::optional<QString> LookUpFirstField(Query& query, const QString& sql);

// Leading and trailing characters up to and including the blank removed; full-width blanks
// that indent Chinese text stay.
QString TrimBlanks(const QString& text);

// bihua on KelFile.dll: the stroke count of the first row whose hanzi holds `character`
// anywhere, every character of it standing for itself; 0 when none does. A count that is not
// an integer in [0, MaxCharStrokes] is a damaged file: it ends the command silently too,
// carrying a DatabaseError that names the file. The table is read into memory on the first
// lookup of a single character and answered from there; other texts go to the like query.
int CharStrokes(const QString& character);
inline constexpr int MaxCharStrokes = 64;

// A like pattern matching any text that holds `text`: its '%', '_' and '\' escaped with '\',
// for a like with "escape '\'".
QString LikePatternHolding(const QString& text);

// The answer when namefx or sancai has no row; it is shown as it stands, never decoded.
QString NoReadingText(); // "无结果,请听下回分解"

// namefx and sancai on the main window's long-lived name query (its connection string is set
// to KelBirth.dll here): the decoded reading, or NoReadingText() when no row matched.
QString NameNumberReading(Query& ADOQname, int number);
// GridText: namefx's stored text of a grid number as it stands (still scrambled), or
// NoReadingText() when no row matched.
QString GridText(Query& ADOQname, int number);
QString ThreeTalentsReading(Query& ADOQname, const QString& title);

// birth on KelBirth.dll, the first row of the key; empty text when none.
QString BirthText(const QString& birthdayKey);

// xingzuo2007 on KelFile.dll, decoded; empty text when none.
QString YearText(const QString& starSign);

// The six star-sign article tables on KelFile.dll; the number is the kind the readings pass.
enum class StarSignArticleKind : int
{
    EmotionalQuotient = 0, // ndeq, "情商解析"
    Strength = 1,          // aiqing, "星座实力"
    Celebrities = 2,       // mingren, "星座名人"
    Health = 3,            // baojian, "身体保健"
    Advice = 4,            // qingxv, "五大建议"
    Flaws = 6,             // shiye, "星座缺陷"
};

// The article with paragraph tags stripped; empty text when none.
QString StarSignArticle(const QString& starSign, StarSignArticleKind kind);

// Every "<p>" removed, then every "</p>"; other tags and other letter cases stay.
QString StripParagraphTags(const QString& text);

// Noter on KelBirth.dll: an article's title and text by its code. With no row the text is
// empty and the title "算命".
struct NoterArticle
{
    QString title;
    QString text;
};
NoterArticle LookUpArticle(const QString& code);

// The same lookup, with nothing for a code that has no row. A NULL title or text is a damaged
// file, as for every reader of Noter.
std::optional<NoterArticle> FindArticle(const QString& code);

// A title or text of Noter, trimmed: field of row in the query's result. NULL there is a
// damaged file: throws DatabaseError naming it.
QString ArticleField(const Query& query, int row, int field);
