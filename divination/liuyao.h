#pragma once

#include "calendar/four_pillars.h"
#include "divination/hexagram.h"

#include <QDateTime>

#include <array>
#include <optional>

// 六爻: a hexagram of six line values with the 纳甲 arrangement of 京房's eight palaces.
//
// Line values, from the bottom line up: 6 old yin (moving, turns yang), 7 young yang, 8 young
// yin, 9 old yang (moving, turns yin). Three coins make a line: each shows 字 (2) or 背 (3),
// and the three add up to the value.
//
// The arrangement: the palace of the hexagram and its element, 世 and 应, each line's stem and
// branch (纳甲) and the branch's element, the line's kin (六亲) against the palace's element,
// the six spirits (六神) from the day stem upward from the bottom line, and the day's void
// branches (旬空). The changed lines take the 纳甲 of the changed hexagram's trigrams, and
// their kin against the original palace. Day and month come from the four pillars (the day
// changes at 23:00).

enum class Kin
{
    Brothers, // 兄弟: the same element as the palace
    Children, // 子孙: produced by the palace
    Wealth,   // 妻财: overcome by the palace
    Officer,  // 官鬼: overcoming the palace
    Parents,  // 父母: producing the palace
};
QString KinName(Kin kin);

// 青龙 0, 朱雀 1, 勾陈 2, 螣蛇 3, 白虎 4, 玄武 5.
QString SpiritName(int spirit); // [0, 6)
int FirstSpirit(int dayStem);   // the spirit of the bottom line

// The place of a hexagram among the eight palaces.
struct PalacePlace
{
    Trigram palace;     // the palace's pure trigram
    int generation = 0; // 0 本宫, 1–5 一世…五世, 6 游魂, 7 归魂
    int subject = 6;    // 世, the line [1, 6]
    int object = 3;     // 应, three lines from 世
};
PalacePlace PalaceOf(Hexagram hexagram);
QString GenerationName(int generation); // "本宫", "一世" … "五世", "游魂", "归魂"

// The 纳甲 of one line of a hexagram: its stem and branch.
Pillar NajiaOf(Hexagram hexagram, int line); // line [1, 6]

struct LiuyaoLine
{
    int value = 7; // 6, 7, 8 or 9
    bool yang() const { return value == 7 || value == 9; }
    bool moving() const { return value == 6 || value == 9; }

    Pillar najia;
    Element element = Element::Wood;
    Kin kin = Kin::Brothers;
    int spirit = 0;
    // For a moving line, the line it turns into.
    Pillar changedNajia;
    Element changedElement = Element::Wood;
    Kin changedKin = Kin::Brothers;
};

struct LiuyaoChart
{
    QDateTime moment;
    std::array<Pillar, 4> pillars; // year, month, day and hour of the moment
    Hexagram main;
    Hexagram changed; // the same as main when no line moves
    bool hasMovingLines = false;
    PalacePlace place;
    PalacePlace changedPlace;
    std::array<LiuyaoLine, 6> lines; // from the bottom
    std::array<int, 2> voidBranches; // 旬空 of the day

    Element palaceElement() const { return TrigramElement(place.palace); }
};

// Empty when a value is not 6 to 9, or the moment is invalid or outside 1901–2050.
std::optional<LiuyaoChart> LiuyaoChartOf(const std::array<int, 6>& values, const QDateTime& moment);

// The void branches (旬空) of a day: the two branches its ten-day week (旬) leaves out.
std::array<int, 2> VoidBranches(Pillar day);

// Three coins at a time from a seeded generator: the same seed gives the same tosses on every
// platform. A coin shows 背 (3) or 字 (2).
struct CoinToss
{
    std::array<bool, 3> backs{}; // true for 背
    int value() const;           // [6, 9]
};

class CoinTosser
{
public:
    explicit CoinTosser(quint64 seed);
    CoinToss toss();

private:
    quint64 state;
};

// The six values of a cast by time: the 梅花 casting of the moment, its moving line old.
// Empty where MeihuaByTime is.
std::optional<std::array<int, 6>> LiuyaoLinesByTime(const QDateTime& moment);
