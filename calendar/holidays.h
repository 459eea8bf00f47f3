#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The statutory holidays of mainland China as the State Council publishes them each year: the
// days off (休) of 元旦, 春节, 清明节, 劳动节, 端午节, 中秋节 and 国庆节 (and the anniversary of
// 2015), and the weekend days worked to make up for them (班).
//
// The schedules come from a generated table (holiday_table.inc, written by tools/holidays from
// the npm package chinese-days, which it names with its version). Only published schedules are
// known: outside FirstHolidayYear()–LastHolidayYear() nothing is marked, and nothing is ever
// guessed from the rules.

enum class HolidayKind
{
    DayOff,        // 休
    MakeUpWorkday, // 班
};

struct HolidayDay
{
    QDate date;
    HolidayKind kind;
    QString name; // the holiday: "春节"; for a make-up workday the one it makes up for
};

int FirstHolidayYear();
int LastHolidayYear();
bool HolidayScheduleKnown(int year); // a schedule is published for that year

// The day's entry of the schedule; nothing on an ordinary day or outside the known years.
std::optional<HolidayDay> HolidayOn(const QDate& date);

// Every entry whose date lies in the year, in date order; empty for a year without schedule.
QList<HolidayDay> HolidaysOfYear(int year);

QString HolidayMark(HolidayKind kind); // "休" or "班"

// "春节放假" or "调休上班（春节）": what the calendar says of such a day.
QString HolidayText(const HolidayDay& day);

// The status bar's line for today: "今天：春节放假", "今天：调休上班", or empty.
QString HolidayStatusLine(const QDate& today);
