#pragma once

#include <QList>
#include <QString>

// The five grids of a Chinese name, from the strokes the stroke table gives its characters.
// Surname and given name are cut by bytes of their GBK text: a part of two bytes or fewer is
// one character, a longer part is read two bytes at a time.

enum class GridKind : int
{
    TianGe = 0, // 天格
    DiGe = 1,   // 地格
    RenGe = 2,  // 人格
    ZongGe = 3, // 总格
    WaiGe = 4,  // 外格
};

// The stroke counts of a name's characters, one per piece of each part as cut above.
struct NameStrokes
{
    QList<int> surname;
    QList<int> givenName;
    bool oneCharacterEach = false; // both parts exactly two GBK bytes: 外格 is then 2
};

// Looks each character of the name up once (CharStrokes); a character met again keeps the
// count of its first lookup. A failing lookup ends the command through SilentAbort.
NameStrokes LookUpNameStrokes(const QString& surname, const QString& givenName);

// The grid of the given kind, by arithmetic on the counts: for a surname of characters s1 s2
// and a given name a b,
//   天格 s1 + 1 (one-character surname) or s1 + s2;  地格 a + 1 (one character) or a + b;
//   人格 s1 + a or s2 + a;  总格 the sum of all;  外格 2 when both parts are one character,
//   else 总格 − 人格 + 1.
// A part of three or more characters counts like a two-character part with every character
// summed: 天格 and 地格 add up all characters of their part, 人格 takes the surname's last
// character and the given name's first, 总格 adds up all. A kind outside 0–4 gives 0.
int NameGrid(const NameStrokes& strokes, GridKind kind);

// The same for one grid of a name, its strokes looked up for the call; a kind outside 0–4
// gives 0 without a lookup.
int NameGrid(const QString& surname, const QString& givenName, GridKind kind);
