#pragma once

#include "data/dream_table.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The dream book in memory, searched as the user types: small enough to scan whole at every
// keystroke, so that no index has to be kept in step with the table.
class DreamBook
{
public:
    DreamBook() = default;
    explicit DreamBook(QList<DreamEntry> entries);

    // Every dream of dream.dll. Throws SilentAbort when the data file or table cannot be read.
    static DreamBook Load();

    const QList<DreamEntry>& entries() const { return all; }
    const DreamEntry* find(const QString& keyword) const; // nullptr: no such dream

    // The categories holding dreams: those of DreamCategories() in their order, then any
    // other the table names, in the order of first use.
    QStringList categories() const;

    // The indices into entries() of the dreams that hold every word of `words` (DreamWords):
    // first those whose keyword holds them all (the keyword equal to the words first, then
    // shorter keywords before longer ones), then those whose category, saying or explanation
    // holds what the keyword lacks; book order within each rank. Nothing for blanks only.
    QList<qsizetype> search(const QString& words) const;

private:
    QList<DreamEntry> all;
    QStringList foldedKeywords; // case-folded, index as in `all`
    QStringList foldedTexts;    // category, saying and explanation, one per line
    QHash<QString, qsizetype> indexOfKeyword;
};

// Words as the dream book reads them: split at blanks, case-folded, and a leading 梦见, 梦到 or
// 梦中 dropped, since people ask "梦见蛇" or "梦见 蛇" for the dream of a snake; such an
// opening standing alone is kept as the one word when there is no other.
QStringList DreamWords(const QString& words);
