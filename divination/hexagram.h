#pragma once

#include "calendar/four_pillars.h"

#include <QString>

// The eight trigrams and the sixty-four hexagrams of the 周易, as lines.
//
// A trigram holds three lines and a hexagram six, bit 0 being the bottom line and a set bit a
// yang (unbroken) line. Lines are numbered from the bottom, 1 (初爻) to 6 (上爻).

struct Trigram
{
    int lines = 0; // [0, 8): 坤 0, 震 1, 坎 2, 兑 3, 艮 4, 离 5, 巽 6, 乾 7

    bool operator==(const Trigram&) const = default;
};

// The trigram of a 先天 number, the number taken modulo 8 with 0 as 8: 乾 1, 兑 2, 离 3, 震 4,
// 巽 5, 坎 6, 艮 7, 坤 8.
Trigram TrigramOfNumber(qint64 number);
int XiantianNumber(Trigram trigram);   // [1, 8]
QString TrigramName(Trigram trigram);  // "乾"
QString TrigramImage(Trigram trigram); // "天", "泽", "火", "雷", "风", "水", "山", "地"
Element TrigramElement(Trigram trigram);

struct Hexagram
{
    int lines = 0; // [0, 64)

    static Hexagram Of(Trigram upper, Trigram lower) { return {upper.lines << 3 | lower.lines}; }
    Trigram lower() const { return {lines & 7}; }
    Trigram upper() const { return {lines >> 3}; }
    bool isYang(int line) const { return (lines >> (line - 1) & 1) != 0; } // line [1, 6]
    Hexagram changed(int line) const { return {lines ^ 1 << (line - 1)}; } // line [1, 6]
    // The nuclear hexagram (互卦): lines 2 to 4 below, 3 to 5 above.
    Hexagram nuclear() const { return {(lines >> 1 & 7) | (lines >> 2 & 7) << 3}; }
    bool operator==(const Hexagram&) const = default;
};

int KingWenNumber(Hexagram hexagram);         // [1, 64], the received order of the 周易
Hexagram HexagramOfNumber(int kingWenNumber); // [1, 64]
QString HexagramName(Hexagram hexagram);      // "乾", "小畜"
QString HexagramFullName(Hexagram hexagram);  // "乾为天", "风天小畜"
QChar HexagramSymbol(Hexagram hexagram);      // U+4DC0 ䷀ …, in the received order

// The line's name in the texts: "初九", "六二", … "上六".
QString LineLabel(Hexagram hexagram, int line); // line [1, 6]
// The position alone: "初爻", "二爻", … "上爻".
QString LinePositionName(int line); // line [1, 6]

// How one element stands to another in the cycles of producing (木生火…) and overcoming
// (木克土…).
enum class ElementRelation
{
    Same,       // 比和
    Produces,   // the first produces the second
    Overcomes,  // the first overcomes the second
    ProducedBy, // the second produces the first
    OvercomeBy, // the second overcomes the first
};
ElementRelation RelationOf(Element first, Element second);
