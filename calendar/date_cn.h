#pragma once

#include <QDate>
#include <QString>

// The Chinese lunar calendar for 1 January 1901 to 31 December 2050: lunar dates, the year's
// animal, the 24 solar terms, lunar and Gregorian festivals and the Western star signs.
//
// Pure functions over two fixed tables; nothing is cached and nothing is allocated but the
// returned texts, which share static data. Only a date's year, month and day are used. Outside
// 1901–2050 every lunar operation completes: the code is 0 and the texts are empty.

inline constexpr int FirstCalendarYear = 1901;
inline constexpr int LastCalendarYear = 2050;

int DateYear(const QDate& date);
int DateMonth(const QDate& date); // [1, 12]
int DateDay(const QDate& date);   // [1, 31]
int DayInYear(const QDate& date); // [1, 366]; 0 for an invalid date

// month × 100 + day for an ordinary lunar month (1230: 腊月三十), the negative of it for a leap
// month (−1111: 闰冬十一), 0 outside 1901–2050.
int LunarDateCode(const QDate& date);

QString LunarMonthName(const QDate& date); // "正月" … "腊月"; "闰五" for a leap month
QString LunarDayName(const QDate& date);   // "初一" … "三十"

// The branch and animal of the lunar year ("子鼠" … "亥猪"); it changes on 正月初一. Outside
// 1901–2050 January to March are empty, since the lunar new year cannot be placed there.
QString ZodiacOfDate(const QDate& date);

// The number of the solar term on that day, 1 "小寒" to 24 "冬至", or 0; 0 outside 1901–2050.
int SolarTermIndex(int year, int month, int day);
QString SolarTermName(const QDate& date);
// The day of the month on which the term falls in the year, its month being (term + 1) / 2;
// 0 outside 1901–2050 or for a term outside [1, 24].
int SolarTermDay(int year, int term);
QString SolarTermNameOf(int term); // "小寒" for 1 … "冬至" for 24; empty outside [1, 24]

// A lunar month and day by number, named as LunarMonthName and LunarDayName name them:
// "正月" … "腊月", a leap month "闰五"; "初一" … "三十". Empty outside [1, 12] and [1, 30].
QString LunarMonthNameOf(int month, bool leap = false);
QString LunarDayNameOf(int day);

// 春节, 元宵节, 端午节, 七夕节, 中秋节, 重阳节, 腊八节 on their ordinary (never leap) months, and
// 除夕 on the last day before 正月初一; empty otherwise.
QString LunarFestival(const QDate& date);

// The Gregorian festival or memorial day on the given day of the date's month and year; the
// day must lie in that month. Empty where there is none.
QString GregorianFestival(int day, const QDate& date);

// The star sign of the given day in the date's month; 23 August belongs to 处女座.
QString StarSignOfDay(int day, const QDate& date);
QString StarSignOfDate(const QDate& date);

// What the month calendar shows under a day's number: the lunar day name, the month name on
// 初一, else a Gregorian festival, a solar term or a lunar festival, each later one winning.
enum class DayTextKind
{
    DayName,
    MonthName,
    GregorianFestival,
    SolarTerm,
    LunarFestival
};
struct DayText
{
    QString text;
    DayTextKind kind;
};
DayText CalendarDayText(const QDate& date);

// Every text above for one day, worked out together: the date is taken apart and converted
// once (moravel-cli lunar lists them all for each day of the range).
struct DayDescription
{
    int lunarCode;
    QString lunarMonthName;
    QString lunarDayName;
    QString zodiac;
    QString solarTerm;
    QString lunarFestival;
    QString gregorianFestival; // of the date's own day
    QString starSign;
};
DayDescription DescribeDay(const QDate& date);
