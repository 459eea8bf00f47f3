#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The tables of the three data files and the columns the lookups read, with what a source
// value must look like for its lookup to find it.

enum class ValueRule
{
    Any,
    NotEmpty,
    WholeNumber,   // decimal digits without a leading zero, as the lookups write numbers
    StarSign,      // one of the twelve sign names, as the calendar spells them
    ElementTitle,  // three of 木火土金水
    NumberList,    // whole numbers each between commas: ",5,12,"
    Date,          // YYYY-MM-DD, a valid Gregorian date
    DreamCategory, // one of the dream book's categories
    // The key of an unordered pair: two names joined by 与, in the order the lists below give
    // them (a name may pair with itself), as the pairings build their keys.
    StarSignPair,  // 白羊座 … 双鱼座
    ZodiacPair,    // 鼠 … 猪
    BloodTypePair, // A型 B型 O型 AB型
    Hearts,        // 1 to 5
    AffinityBand,  // 1 to 10
};

struct ColumnLayout
{
    QString name;
    ValueRule rule = ValueRule::Any;
};

struct TableLayout
{
    QString dataFile; // the file's stem: dream, KelFile or KelBirth
    QString name;
    QList<ColumnLayout> columns;
    QString keyColumn;       // indexed
    bool uniqueKey = false;  // lookups without "top 1" read one row per key
    QString scrambledColumn; // written through EncodeStoredText; empty for none

    QStringList columnNames() const;
};

QStringList DataFileStems();
const QList<TableLayout>& TableLayouts();
QList<TableLayout> TablesOf(const QString& dataFileStem);

// Empty when the value passes the rule, else what is wrong with it.
QString CheckValue(ValueRule rule, const QString& value);
