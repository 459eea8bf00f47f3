#pragma once

#include "calendar/lunar_date.h"
#include "divination/hexagram.h"

#include <QDateTime>

#include <optional>

// 梅花易数: a hexagram cast from the time or from numbers, in the manner of 《梅花易数》.
//
// By time: the number of the lunar year's branch (子 1 … 亥 12) + the lunar month + the lunar
// day gives the upper trigram (its 先天 number, the sum modulo 8, 0 as 8); that sum + the
// number of the hour's branch gives the lower trigram; the same total modulo 6 (0 as 6) the
// moving line. A leap month counts as its namesake. The lunar date is that of the program's
// own calendar; from 23:00 the 子 hour already belongs to the next day, as in the four pillars.
//
// By numbers: with two, the first gives the upper trigram, the second the lower and their sum
// the moving line; with three, the third gives the moving line.
//
// The trigram that holds the moving line is 用, the other 体; the relation of their elements
// is read from 体.

struct MeihuaTime
{
    QDateTime moment;
    LunarDate lunar;    // the lunar day the cast counts (the next day from 23:00)
    int yearBranch = 0; // [0, 12): 子 … 亥
    int hourBranch = 0; // [0, 12)
};

struct MeihuaChart
{
    std::optional<MeihuaTime> time; // for a cast by time
    qint64 upperSum = 0; // the numbers behind the upper trigram, the lower one and the line
    qint64 lowerSum = 0;
    qint64 lineSum = 0;

    Hexagram main;      // 本卦
    Hexagram nuclear;   // 互卦
    Hexagram changed;   // 变卦
    int movingLine = 1; // [1, 6]

    bool bodyIsUpper = true; // 体 is the upper trigram, the moving line lies below
    Trigram body() const { return bodyIsUpper ? main.upper() : main.lower(); }
    Trigram use() const { return bodyIsUpper ? main.lower() : main.upper(); }
    // How 用 stands to 体: ElementRelation::Produces means 用生体.
    ElementRelation relation() const;
};

// Empty for an invalid moment or one whose lunar day lies outside 1901–2050.
std::optional<MeihuaChart> MeihuaByTime(const QDateTime& moment);

// The numbers' sum must not overflow (each below 2^62).
MeihuaChart MeihuaByNumbers(qint64 first, qint64 second, std::optional<qint64> third = {});

// "用生体", "体克用", "比和" and so on, and what the tradition reads from it in a short phrase.
QString RelationName(ElementRelation useToBody);
QString RelationReading(ElementRelation useToBody);

// The branch of an hour of the day, 23:00–00:59 子 (0), 01:00–02:59 丑 (1) …
int HourBranch(int hour);           // hour [0, 23], result [0, 12)
QString HourBranchName(int branch); // "子时"
