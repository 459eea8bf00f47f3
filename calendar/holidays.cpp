#include "calendar/holidays.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

struct HolidayRow
{
    int day;          // YYYYMMDD
    HolidayKind kind; // as the notice has it
    int name;         // index of holidayNames
};

constexpr HolidayKind Off = HolidayKind::DayOff;
constexpr HolidayKind Work = HolidayKind::MakeUpWorkday;

#include "calendar/holiday_table.inc"

constexpr bool rowsInOrder()
{
    for (std::size_t i = 1; i < std::size(holidayRows); ++i) {
        if (holidayRows[i - 1].day >= holidayRows[i].day)
            return false;
    }
    return true;
}
static_assert(rowsInOrder(), "the holiday rows are sorted by day, each day once");

constexpr bool rowsInTheirYears()
{
    for (const HolidayRow& row : holidayRows) {
        const int year = row.day / 10000;
        if (year < firstScheduleYear || year > lastScheduleYear || row.name < 0 ||
            row.name >= int(std::size(holidayNames)))
            return false;
    }
    return true;
}
static_assert(rowsInTheirYears(), "every row lies in the schedule's years and names a holiday");

int dayKey(const QDate& date)
{
    return date.year() * 10000 + date.month() * 100 + date.day();
}

HolidayDay dayOf(const HolidayRow& row)
{
    const std::u16string_view name = holidayNames[row.name];
    return {
        QDate(row.day / 10000, row.day / 100 % 100, row.day % 100), row.kind,
        QString::fromRawData(reinterpret_cast<const QChar*>(name.data()), qsizetype(name.size()))};
}

} // namespace

int FirstHolidayYear()
{
    return firstScheduleYear;
}

int LastHolidayYear()
{
    return lastScheduleYear;
}

bool HolidayScheduleKnown(int year)
{
    return year >= firstScheduleYear && year <= lastScheduleYear;
}

std::optional<HolidayDay> HolidayOn(const QDate& date)
{
    if (!date.isValid() || !HolidayScheduleKnown(date.year()))
        return std::nullopt;
    const int key = dayKey(date);
    const auto row = std::lower_bound(std::begin(holidayRows), std::end(holidayRows), key,
                                      [](const HolidayRow& row, int day) { return row.day < day; });
    if (row == std::end(holidayRows) || row->day != key)
        return std::nullopt;
    return dayOf(*row);
}

QList<HolidayDay> HolidaysOfYear(int year)
{
    QList<HolidayDay> days;
    if (!HolidayScheduleKnown(year))
        return days;
    const auto first =
        std::lower_bound(std::begin(holidayRows), std::end(holidayRows), year * 10000,
                         [](const HolidayRow& row, int day) { return row.day < day; });
    for (auto row = first; row != std::end(holidayRows) && row->day / 10000 == year; ++row)
        days.append(dayOf(*row));
    return days;
}

QString HolidayMark(HolidayKind kind)
{
    return kind == HolidayKind::DayOff ? QStringLiteral("休") : QStringLiteral("班");
}

QString HolidayText(const HolidayDay& day)
{
    if (day.kind == HolidayKind::DayOff)
        return day.name + QStringLiteral("放假");
    return QStringLiteral("调休上班（%1）").arg(day.name);
}

QString HolidayStatusLine(const QDate& today)
{
    const std::optional<HolidayDay> day = HolidayOn(today);
    if (!day)
        return {};
    if (day->kind == HolidayKind::DayOff)
        return QStringLiteral("今天：%1放假").arg(day->name);
    return QStringLiteral("今天：调休上班");
}
