#include "pages/article_library.h"

#include "core/errors.h"
#include "data/connection_strings.h"
#include "data/lookups.h"
#include "data/query.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

bool holdsEvery(const QString& folded, const QStringList& words)
{
    return std::all_of(words.begin(), words.end(),
                       [&](const QString& word) { return folded.contains(word); });
}

} // namespace

QString OtherArticlesCategory()
{
    return QStringLiteral("其他");
}

QStringList SearchWords(const QString& words)
{
    // Input methods type the full-width blank too.
    static const QRegularExpression blanks(QStringLiteral("\\s+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    return words.toCaseFolded().split(blanks, Qt::SkipEmptyParts);
}

ArticleLibrary::ArticleLibrary(QList<LibraryArticle> articles) : all(std::move(articles))
{
    foldedTitles.reserve(all.size());
    foldedTexts.reserve(all.size());
    for (qsizetype i = 0; i < all.size(); ++i) {
        foldedTitles << all[i].title.toCaseFolded();
        foldedTexts << all[i].text.toCaseFolded();
        // A code that repeats is read as the article window reads it: its first row.
        if (!indexOfCode.contains(all[i].code))
            indexOfCode.insert(all[i].code, i);
    }
}

ArticleLibrary ArticleLibrary::Load()
{
    Query query(BirthConnectionString());
    query.setSql(QStringLiteral("select Cid,Tite,content from Noter"));
    QList<LibraryArticle> articles;
    try {
        query.open();
        articles.reserve(query.recordCount());
        for (int row = 0; row < query.recordCount(); ++row) {
            articles << LibraryArticle{query.fieldOfRow(row, 0), ArticleField(query, row, 1),
                                       ArticleField(query, row, 2)};
        }
    } catch (const std::exception&) {
        ThrowSilentAbort();
    }
    return ArticleLibrary(std::move(articles));
}

const LibraryArticle* ArticleLibrary::find(const QString& code) const
{
    const auto found = indexOfCode.constFind(code);
    return found == indexOfCode.cend() ? nullptr : &all[*found];
}

QList<LibraryArticle> ArticleLibrary::search(const QString& words) const
{
    const QStringList wanted = SearchWords(words);
    QList<LibraryArticle> byTitle;
    QList<LibraryArticle> byText;
    if (wanted.isEmpty())
        return byTitle;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (holdsEvery(foldedTitles[i], wanted)) {
            byTitle << all[i];
            continue;
        }
        // Each word in the title or in the text, not necessarily both in the same one.
        const bool found = std::all_of(wanted.begin(), wanted.end(), [&](const QString& word) {
            return foldedTitles[i].contains(word) || foldedTexts[i].contains(word);
        });
        if (found)
            byText << all[i];
    }
    return byTitle + byText;
}

QList<ArticleShelf> ArticleLibrary::shelve(const QList<ArticleShelf>& shelves) const
{
    QSet<QString> placed;
    QList<ArticleShelf> result;
    for (const ArticleShelf& shelf : shelves) {
        ArticleShelf kept{shelf.category, shelf.section, {}};
        for (const QString& code : shelf.codes) {
            if (find(code) && !placed.contains(code)) {
                placed.insert(code);
                kept.codes << code;
            }
        }
        if (!kept.codes.isEmpty())
            result << kept;
    }
    ArticleShelf others{OtherArticlesCategory(), QString(), {}};
    for (const LibraryArticle& article : all) {
        if (!placed.contains(article.code)) {
            placed.insert(article.code);
            others.codes << article.code;
        }
    }
    if (!others.codes.isEmpty())
        result << others;
    return result;
}
