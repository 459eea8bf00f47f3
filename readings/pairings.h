#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The four pairings of the menu 配对: star signs (table XZpd), zodiac animals (SXpd), blood
// types (XXpd) and full names (YFpd), all in KelBirth.dll. Each pair is unordered: the two
// choices in either order give the same reading. A data file that cannot be read, or a table
// without the pair's row, throws DatabaseError naming the file; nothing is silent.

enum class PairingKind
{
    StarSign,
    Zodiac,
    BloodType,
    Name,
};

// What the window and moravel-cli show, line by line.
struct PairingReading
{
    QString title;  // "白羊座与金牛座", the key of the pair's row
    QString rating; // hearts of a sign pair, the relations of two animals, a name pair's index
    QString basis;  // how the rating came about: the branches, or the strokes and the method
    QString text;
};

// The captions of the rating and basis lines, as the window and moravel-cli show them; empty
// where a kind has no such line.
QString RatingCaption(PairingKind kind); // "配对指数：", "属相关系：", "缘分指数："
QString BasisCaption(PairingKind kind);  // "依据：", "算法："

// The choices of a kind in table order, which orders the two names of a pair's key:
// 白羊座 … 双鱼座, 鼠 … 猪, A B O AB. Empty for names.
QStringList PairingChoices(PairingKind kind);

// The index of a choice written as the user may write it, or nothing: a sign with or without
// 座, an animal, a blood type in either case with or without 型. Blanks around it are ignored.
std::optional<int> PairingChoiceIndex(PairingKind kind, const QString& text);

// The reading of two choices of a star sign, zodiac or blood-type pairing, each an index into
// PairingChoices(kind).
PairingReading ChoicePairReading(PairingKind kind, int first, int second);

// The key of two choices: the two names in table order, joined by 与.
QString PairTitle(PairingKind kind, int first, int second);

// Hearts of a rating in [1, 5]: "♥♥♥♡♡（三颗心）".
QString HeartsCaption(int hearts);

// 缘分测试. A full name as the reading takes it: blanks and the middle dot of names such as
// 阿依古丽·买买提 are dropped.
QString CleanFullName(const QString& name);

// What is wrong with a cleaned full name (empty when nothing is): it must hold 2 to 8 Chinese
// characters. `whose` names the person in the message, such as "你的" or "对方的".
QString FullNameProblem(const QString& name, const QString& whose);

// The folk 缘分指数 of two stroke totals, in [1, 100]: the difference of the totals times
// their sum, its last two digits taken from a hundred. Equal totals give 100.
int AffinityIndex(int firstStrokes, int secondStrokes);

// The band of an index, [1, 10]: 1 to 10 is band 1 … 91 to 100 band 10.
int AffinityBand(int index);

// The Kangxi strokes of each character of a cleaned full name, from the stroke table of
// KelFile.dll; `unknown` is the first character the table does not know (empty when it knows
// them all).
struct NameStrokes
{
    QString name;
    QList<int> counts; // one per character
    int total = 0;
    QString unknown;
};
NameStrokes CountNameStrokes(const QString& name);

// The message for a name with a character of unknown strokes; empty when all are known.
QString UnknownStrokesProblem(const NameStrokes& strokes);

// The reading of two names whose strokes are all known. The names are taken in character
// order, so either order gives the same reading, title and method included.
PairingReading NameAffinityReading(const NameStrokes& first, const NameStrokes& second);
