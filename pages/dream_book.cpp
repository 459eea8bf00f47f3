#include "pages/dream_book.h"

#include "pages/article_library.h"

#include <algorithm>
#include <utility>

namespace {

bool holdsEvery(const QString& folded, const QStringList& words)
{
    return std::all_of(words.begin(), words.end(),
                       [&](const QString& word) { return folded.contains(word); });
}

} // namespace

QStringList DreamWords(const QString& words)
{
    static const QStringList openings = {QStringLiteral("梦见"), QStringLiteral("梦到"),
                                         QStringLiteral("梦中")};
    QStringList result = SearchWords(words);
    for (QString& word : result) {
        for (const QString& opening : openings) {
            if (word.size() > opening.size() && word.startsWith(opening)) {
                word.remove(0, opening.size());
                break;
            }
        }
    }
    // "梦见 蛇" asks for the snake as "梦见蛇" does; 梦见 alone is still a word to look for.
    QStringList kept = result;
    kept.removeIf([](const QString& word) { return openings.contains(word); });
    return kept.isEmpty() ? result : kept;
}

DreamBook::DreamBook(QList<DreamEntry> entries) : all(std::move(entries))
{
    foldedKeywords.reserve(all.size());
    foldedTexts.reserve(all.size());
    for (const DreamEntry& entry : all) {
        // A keyword that repeats is read as the table's first row of it.
        if (!indexOfKeyword.contains(entry.keyword))
            indexOfKeyword.insert(entry.keyword, foldedKeywords.size());
        foldedKeywords << entry.keyword.toCaseFolded();
        // Line breaks keep a word from matching across two fields.
        foldedTexts
            << (entry.category + u'\n' + entry.saying + u'\n' + entry.explanation).toCaseFolded();
    }
}

DreamBook DreamBook::Load()
{
    return DreamBook(ReadDreamTable());
}

const DreamEntry* DreamBook::find(const QString& keyword) const
{
    const auto found = indexOfKeyword.constFind(keyword);
    return found == indexOfKeyword.cend() ? nullptr : &all[*found];
}

QStringList DreamBook::categories() const
{
    QStringList known = DreamCategories();
    QStringList used;
    QStringList others;
    for (const DreamEntry& entry : all) {
        if (known.contains(entry.category)) {
            if (!used.contains(entry.category))
                used << entry.category;
        } else if (!others.contains(entry.category)) {
            others << entry.category;
        }
    }
    known.removeIf([&](const QString& category) { return !used.contains(category); });
    return known + others;
}

QList<qsizetype> DreamBook::search(const QString& words) const
{
    const QStringList wanted = DreamWords(words);
    QList<qsizetype> exact;
    QList<qsizetype> byKeyword;
    QList<qsizetype> byText;
    if (wanted.isEmpty())
        return exact;
    const QString whole = wanted.join(QString());
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QString& keyword = foldedKeywords[i];
        if (keyword == whole) {
            exact << i;
        } else if (holdsEvery(keyword, wanted)) {
            byKeyword << i;
        } else if (std::all_of(wanted.begin(), wanted.end(), [&](const QString& word) {
                       return keyword.contains(word) || foldedTexts[i].contains(word);
                   })) {
            byText << i;
        }
    }
    std::stable_sort(byKeyword.begin(), byKeyword.end(), [this](qsizetype a, qsizetype b) {
        return foldedKeywords[a].size() < foldedKeywords[b].size();
    });
    return exact + byKeyword + byText;
}
