#include "calendar/lunar_date.h"

#include "calendar/date_cn.h"
#include "calendar/four_pillars.h"

#include <cstdlib>

namespace {

// 正月初一 of a lunar year; it falls between 21 January and 20 February.
QDate newYearOf(int year)
{
    for (QDate date(year, 1, 21); date.month() <= 2; date = date.addDays(1)) {
        if (LunarDateCode(date) == 101)
            return date;
    }
    return {};
}

// The first day of the lunar month, found from the lunar year's new year by whole months: a
// month after a 初一 the next 初一 is 29 or 30 days on.
QDate monthStartOf(int year, int month, bool leap)
{
    if (year < FirstCalendarYear - 1 || year > LastCalendarYear || month < 1 || month > 12)
        return {};
    QDate start = year < FirstCalendarYear ? QDate() : newYearOf(year);
    if (!start.isValid()) {
        // Lunar year 1900 ends inside the range: only its 冬月 and 腊月 can be reached. The
        // range opens on a day of 冬月, whose 初一 may lie before it.
        if (year != FirstCalendarYear - 1 || leap || month < 11)
            return {};
        const QDate first(FirstCalendarYear, 1, 1);
        const int code = LunarDateCode(first);
        const QDate eleventh = first.addDays(1 - code % 100);
        if (code / 100 != 11)
            return {};
        if (month == 11)
            return eleventh;
        const QDate after = eleventh.addDays(29);
        return LunarDateCode(after) == 1201 ? after : after.addDays(1);
    }
    const int wanted = leap ? -(month * 100 + 1) : month * 100 + 1;
    for (int step = 0; step < 13; ++step) {
        const int code = LunarDateCode(start);
        if (code == wanted)
            return start;
        if (code == 0)
            return {};
        const QDate after = start.addDays(29);
        start = LunarDateCode(after) % 100 == 1 || LunarDateCode(after) % 100 == -1
                    ? after
                    : after.addDays(1);
    }
    return {};
}

} // namespace

std::optional<LunarDate> LunarDateOf(const QDate& date)
{
    const int code = LunarDateCode(date);
    if (code == 0)
        return std::nullopt;
    const int month = std::abs(code) / 100;
    // 冬月 and 腊月 in January or February still belong to the year before.
    const int year = date.month() <= 2 && month >= 11 ? date.year() - 1 : date.year();
    return LunarDate{year, month, code < 0, std::abs(code) % 100};
}

QDate GregorianDateOf(const LunarDate& lunar)
{
    if (lunar.day < 1 || lunar.day > 30)
        return {};
    const QDate start = monthStartOf(lunar.year, lunar.month, lunar.leap);
    if (!start.isValid())
        return {};
    const QDate date = start.addDays(lunar.day - 1);
    const std::optional<LunarDate> check = LunarDateOf(date);
    return check && *check == lunar ? date : QDate();
}

int LunarMonthLength(int year, int month, bool leap)
{
    const QDate start = monthStartOf(year, month, leap);
    if (!start.isValid())
        return 0;
    const int last = std::abs(LunarDateCode(start.addDays(29))) % 100;
    // Past 2050 the 30th cannot be checked; no month of the range ends there.
    return last == 30 ? 30 : 29;
}

QString LunarDateName(const LunarDate& lunar)
{
    const QDate date = GregorianDateOf(lunar);
    if (!date.isValid())
        return {};
    QString month = LunarMonthName(date);
    if (!month.endsWith(u'月'))
        month += u'月'; // a leap month's name is written short: 闰四
    const Pillar year{((lunar.year - 4) % 60 + 60) % 60}; // 4 CE began a 甲子 cycle
    return PillarName(year) + u'年' + month + LunarDayName(date);
}
