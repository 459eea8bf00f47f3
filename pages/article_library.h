#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One article of table Noter as the article window shows it: title and text trimmed.
struct LibraryArticle
{
    QString code;
    QString title;
    QString text;
};

// A place in the library's tree: a category and, inside it, an optional section, holding
// article codes in the order of their menu.
struct ArticleShelf
{
    QString category;
    QString section; // empty: straight under the category
    QStringList codes;

    friend bool operator==(const ArticleShelf&, const ArticleShelf&) = default;
};

// The caption of the category that takes the articles no shelf names.
QString OtherArticlesCategory(); // "其他"

// The whole article library in memory, searched as the user types.
class ArticleLibrary
{
public:
    ArticleLibrary() = default;
    explicit ArticleLibrary(QList<LibraryArticle> articles);

    // Every row of Noter on KelBirth.dll in table order. Throws SilentAbort when the data file
    // or the table cannot be read, or an article has no title or text.
    static ArticleLibrary Load();

    const QList<LibraryArticle>& articles() const { return all; }
    const LibraryArticle* find(const QString& code) const; // nullptr: no such code

    // The articles holding every blank-separated word of `words` in their title or text,
    // Latin letters in any case: first those whose title holds every word, then the rest,
    // each group in library order. Words of blanks only find nothing.
    QList<LibraryArticle> search(const QString& words) const;

    // The shelves with every article of the library on exactly one of them: a code stays on
    // the first shelf that names it, codes without an article are dropped, and so are shelves
    // left empty; the articles no shelf names follow on a shelf of the category "其他".
    QList<ArticleShelf> shelve(const QList<ArticleShelf>& shelves) const;

private:
    QList<LibraryArticle> all;
    QStringList foldedTitles; // case-folded, index as in `all`
    QStringList foldedTexts;
    QHash<QString, qsizetype> indexOfCode;
};

// Words as search() reads them: split at blanks, case-folded.
QStringList SearchWords(const QString& words);
