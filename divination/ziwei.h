#pragma once

#include "calendar/four_pillars.h"
#include "calendar/lunar_date.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// 紫微斗数: the natal chart (命盘) of a birth, its stars placed by the rules of 《紫微斗数全书》.
//
// The lunar date is the program's own; the year and its stem begin on 正月初一. Where the
// schools part, Moravel holds to these choices:
// - the 子 hour from 23:00 belongs to the next day (子初换日), as in the four pillars: a birth
//   at 23:30 has the chart of the next day's 子 hour, month and year included;
// - a leap month counts as its namesake up to its 15th day and as the following month from
//   its 16th (for the palaces and the stars placed by the month);
// - 天马 goes by the year's branch; 天魁 and 天钺 by the rhyme 甲戊庚牛羊, 乙己鼠猴乡, 丙丁猪鸡位,
//   壬癸兔蛇藏, 六辛逢马虎; 火星 and 铃星 start from the year's branch group and both run forward
//   by the hour; the four transformations are those of 《全书》 (庚 太阳 武曲 太阴 天同, 壬 天梁
//   紫微 左辅 武曲, 戊 贪狼 太阴 右弼 天机).
// tools/ziwei_check compares charts of more than a thousand births with those of the iztro
// library, which makes the same choices when asked (see tests/fixtures/ziwei).

enum class Transformation
{
    None,
    Wealth,   // 化禄
    Power,    // 化权
    Fame,     // 化科
    Obstacle, // 化忌
};
QString TransformationName(Transformation transformation); // "禄", "权", "科", "忌", or empty

// The fourteen major stars 0–13 (紫微 天机 太阳 武曲 天同 廉贞 天府 太阴 贪狼 巨门 天相 天梁 七杀
// 破军), then the minor ones 14–27: the six lucky (文昌 文曲 左辅 右弼 天魁 天钺), 禄存 and 天马,
// the six unlucky (擎羊 陀罗 火星 铃星 地空 地劫).
inline constexpr int MajorStarCount = 14;
inline constexpr int StarCount = 28;
QString StarName(int star); // star [0, 28)

struct ZiweiStar
{
    int star = 0; // [0, 28)
    Transformation transformation = Transformation::None;
    QString text() const; // "武曲权"
};

struct ZiweiPalace
{
    int branch = 0;          // [0, 12): 子 … 亥
    int stem = 0;            // [0, 10)
    QList<ZiweiStar> majors; // in the order of the stars
    QList<ZiweiStar> minors;
    int decadeStart = 0; // the first age (虚岁) of the palace's 大限; it runs ten years
};

// The twelve palaces from 命宫 on, each one branch back from the one before.
inline constexpr int PalaceCount = 12;
QString PalaceName(int palace); // "命宫", "兄弟", … "父母"

struct ZiweiChart
{
    QDate birthDate; // Gregorian
    int hour = 0;    // [0, 23]
    Sex sex = Sex::Male;

    LunarDate lunar;      // the lunar day the chart is cast on
    int month = 1;        // the month counted for it [1, 12]
    Pillar year;          // the lunar year's stem and branch
    int hourBranch = 0;   // [0, 12)
    int lifeBranch = 0;   // 命宫
    int bodyBranch = 0;   // 身宫
    int elementClass = 2; // the 五行局: 2 水, 3 木, 4 金, 5 土, 6 火
    bool forward = true;  // the 大限 run forward (阳男阴女)
    std::array<ZiweiPalace, PalaceCount> palaces; // 命宫 first

    // The palace (index into palaces) that holds a branch.
    int palaceAt(int branch) const;
    // The palace of a lunar year (流年): the one at the year's branch.
    int yearPalace(int lunarYear) const;
    // The palace whose 大限 holds an age (虚岁), or -1 before the first one.
    int decadePalace(int age) const;
};

QString ElementClassName(int elementClass); // "水二局" … "火六局"

// The chart of a birth on a Gregorian date at an hour [0, 23]; empty for an invalid date or
// hour, or one whose lunar day lies outside 1901–2050 (the last hour of 2050 included).
std::optional<ZiweiChart> ZiweiChartOf(const QDate& birthDate, int hour, Sex sex);

// A palace as moravel-cli ziwei prints it: name, stem and branch, major stars, minor stars
// (each star followed by its transformation, stars apart by a blank), the 大限's ages ("6-15"),
// and the marks 身宫, 大限 (the decade holding the age of the lunar year) and 流年 (the palace of
// that year). A lunar year of 0 marks neither 大限 nor 流年.
QStringList ZiweiPalaceFields(const ZiweiChart& chart, int palace, int lunarYear = 0);
