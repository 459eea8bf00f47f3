#pragma once

#include "calendar/lunar_date.h"

#include <QString>

#include <array>
#include <optional>

// The checks of the 周易 windows' forms: what the user typed, read as the engines take it, or a
// sentence saying what to correct.

// A number of a cast by numbers: a whole number of 1 to 12 digits, blanks around it ignored.
// `which` names the field in the sentence ("第一个数"). An empty text is a fault unless the
// number is optional, when it gives no value and no fault.
struct CastNumber
{
    std::optional<qint64> value;
    QString fault;
};
CastNumber ParseCastNumber(const QString& text, const QString& which, bool optional = false);

// Six line values typed from the bottom line up, each 6, 7, 8 or 9; blanks, commas and other
// separators between them are allowed ("789678", "7 8 9 6 7 8").
struct TypedLines
{
    std::array<int, 6> values{};
    QString fault; // empty when the six values are sound
};
TypedLines ParseLineValues(const QString& text);

// Why a lunar date is no day of the calendar, and the part at fault: the month for a leap
// month the year lacks, the day for the 30th of a short month, the year for a day outside
// 1901–2050. The fault is empty for a sound date.
enum class LunarDatePart
{
    Year,
    Month,
    Day
};
struct LunarDateCheck
{
    QString fault;
    LunarDatePart part = LunarDatePart::Year;
};
LunarDateCheck CheckLunarDate(const LunarDate& lunar);

// The leap month of a lunar year, 0 when it has none.
int LeapMonthOf(int lunarYear);
