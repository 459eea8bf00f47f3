#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Whole lunar dates, year included, and the way back from a lunar date to the Gregorian one,
// over the lunar engine's range (1 January 1901 to 31 December 2050).

struct LunarDate
{
    int year = 0;  // the Gregorian year in which this lunar year's 正月初一 falls
    int month = 0; // [1, 12]
    bool leap = false;
    int day = 0; // [1, 30]

    bool operator==(const LunarDate&) const = default;
};

// The lunar date of a day of the range; nothing outside it.
std::optional<LunarDate> LunarDateOf(const QDate& date);

// The Gregorian date of a lunar date; invalid when there is no such day in the range (a leap
// month the year does not have, a 30th in a month of 29 days, a day before 1901-01-01 or after
// 2050-12-31).
QDate GregorianDateOf(const LunarDate& lunar);

// The number of days (29 or 30) of a lunar month of the range, 0 when there is no such month.
int LunarMonthLength(int year, int month, bool leap);

// "庚申年三月廿三", "庚子年闰四月廿九": the year's stem and branch, month and day names; empty
// for a date GregorianDateOf does not know.
QString LunarDateName(const LunarDate& lunar);
