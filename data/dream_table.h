#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One dream of the dream book, table jiemeng on dream.dll: its keyword (unique), its category,
// the traditional saying where a received one exists (empty otherwise), and our explanation.
struct DreamEntry
{
    QString keyword;
    QString category;
    QString saying;
    QString explanation;

    friend bool operator==(const DreamEntry&, const DreamEntry&) = default;
};

// The categories of the dream book in the order the book shows them; every entry has one.
QStringList DreamCategories();

// The most rows the dream book reads; a table grown past it is read up to it.
inline constexpr int DreamTableRowLimit = 5000;

// The whole table in table order, each field trimmed, at most DreamTableRowLimit rows. A data
// file, table or column that cannot be read ends the command through ThrowSilentAbort, which
// carries the DatabaseError along.
QList<DreamEntry> ReadDreamTable();
