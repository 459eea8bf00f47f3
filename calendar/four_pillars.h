#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <array>
#include <optional>
#include <span>

// The four pillars (八字) of a birth, for births from 1901 to 2050 in China Standard Time.
//
// - Year pillar: the sexagenary year, which begins at the moment of 立春, not on 1 January
//   nor on 正月初一.
// - Month pillar: the branch changes at the moment of each of the twelve 节 (小寒 丑, 立春 寅,
//   惊蛰 卯, … 大雪 子); the stem follows from the year stem (甲己之年丙作首).
// - Day pillar: the sexagenary count of days, 1949-10-01 being 甲子.
// - Hour pillar: two-hour branches from 子 (23:00–00:59); the stem follows from the day stem
//   (甲己还加甲). Between 23:00 and 24:00 the 子 hour already belongs to the next day: by
//   default the day pillar changes at 23:00 (子初换日); the other convention (夜子时) keeps
//   the calendar day's pillar until midnight. The hour pillar is the same in both.
// Term moments come from SolarTermMoment, to the minute: a birth in the minute of a 节 or
// later belongs to the new month.
//
// The luck pillars (大运) run forward from the month pillar for a man born in a yang year
// (甲 丙 戊 庚 壬) and for a woman born in a yin year, backward otherwise. They start after the
// time from the birth to the next 节 (forward) or from the last 节 (backward), three days
// counting one year: 4320 minutes one year, 360 minutes one month of 30 days, 12 minutes one
// day, one minute two hours.

enum class Sex
{
    Male,
    Female
};

// How the hour from 23:00 to midnight counts the day pillar.
enum class LateZiHour
{
    NextDay, // the day pillar of the next day (子初换日)
    SameDay  // the day pillar of the calendar day (夜子时)
};

enum class Element
{
    Wood,
    Fire,
    Earth,
    Metal,
    Water
};

// One of the sixty stem-branch pairs: 0 甲子, 1 乙丑, … 59 癸亥.
struct Pillar
{
    int index = 0; // [0, 60)

    int stem() const { return index % 10; }   // [0, 10): 甲 … 癸
    int branch() const { return index % 12; } // [0, 12): 子 … 亥
    bool operator==(const Pillar&) const = default;
};

Pillar PillarOf(int stem, int branch); // stem and branch of the same polarity

QString StemName(int stem);     // "甲" … "癸"
QString BranchName(int branch); // "子" … "亥"
QString PillarName(Pillar pillar);
QString ZodiacAnimal(int branch); // "鼠" … "猪"

Element StemElement(int stem);
Element BranchElement(int branch);
QString ElementName(Element element); // "木", "火", "土", "金", "水"
bool IsYangStem(int stem);

// The ten-god (十神) of a stem against the day stem: "比肩", "劫财", "食神", "伤官", "偏财",
// "正财", "七杀", "正官", "偏印", "正印".
QString TenGodName(int dayStem, int stem);

// The stems hidden in a branch (藏干), the main one first: 子 癸; 丑 己癸辛; 寅 甲丙戊 …
std::span<const int> HiddenStems(int branch);

// The sound element (纳音) of a pillar, such as "海中金" for 甲子.
QString NaYinName(Pillar pillar);

// The day's pillar in the sexagenary count of days (1949-10-01 甲子), for any valid date.
Pillar DayPillarOf(const QDate& date);

// The pillar of the sexagenary year that begins at 立春 of the given Gregorian year.
Pillar YearPillarOfYear(int year);

struct LuckPillar
{
    Pillar pillar;
    int startYear; // the Gregorian year it begins in
    int startAge;  // age in the Chinese count (虚岁): 1 in the year of birth
};

struct FourPillarsChart
{
    QDateTime birth; // China Standard Time
    Sex sex;
    LateZiHour lateZiHour;

    Pillar year;
    Pillar month;
    Pillar day;
    Pillar hour;

    // The 节 before and after the birth: term numbers as SolarTermIndex gives them, moments.
    int previousJieTerm;
    QDateTime previousJie;
    int nextJieTerm;
    QDateTime nextJie;

    bool forward; // luck pillars run forward through the sixty
    // The time from birth to the first luck pillar, in years, months, days and hours.
    int startYears;
    int startMonths; // [0, 12)
    int startDays;   // [0, 30)
    int startHours;  // [0, 24), even
    QDateTime luckStart;
    std::array<LuckPillar, 8> luck;

    // The eight characters counted by element, in the order of Element.
    std::array<int, 5> elementCount;

    std::array<Pillar, 4> pillars() const { return {year, month, day, hour}; }
};

inline constexpr int FirstChartYear = 1901;
inline constexpr int LastChartYear = 2050;

// The chart of a birth at the given civil date and time (China Standard Time); empty for an
// invalid date or time or a date outside 1901–2050.
std::optional<FourPillarsChart> FourPillars(const QDate& date, const QTime& time, Sex sex,
                                            LateZiHour lateZiHour = LateZiHour::NextDay);
