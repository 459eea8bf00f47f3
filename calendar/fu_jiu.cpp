#include "calendar/fu_jiu.h"

#include "calendar/date_cn.h"
#include "calendar/four_pillars.h"
#include "calendar/solar_terms.h"

#include <array>

namespace {

constexpr int gengStem = 6; // 甲 0 … 庚 6 … 癸 9
constexpr int summerSolstice = 12;
constexpr int autumnBegins = 15;
constexpr int winterSolstice = 24;
constexpr int ninesDays = 81;

constexpr std::array<const char16_t*, 9> nineNames = {
    u"一九", u"二九", u"三九", u"四九", u"五九", u"六九", u"七九", u"八九", u"九九",
};

QDate termDate(int year, int term)
{
    const int day = SolarTermDay(year, term);
    return day == 0 ? QDate() : QDate(year, (term + 1) / 2, day);
}

// The first 庚 day on or after the date.
QDate gengOnOrAfter(const QDate& date)
{
    return date.addDays((gengStem - DayPillarOf(date).stem() + 10) % 10);
}

// 冬至 of the year: the table's day, or for the year before the table the computed moment's.
QDate winterSolsticeOf(int year)
{
    if (year == FirstCalendarYear - 1)
        return SolarTermMoment(year, winterSolstice).date();
    return termDate(year, winterSolstice);
}

} // namespace

DogDays DogDaysOfYear(int year)
{
    const QDate solstice = termDate(year, summerSolstice);
    const QDate autumn = termDate(year, autumnBegins);
    if (!solstice.isValid() || !autumn.isValid())
        return {};
    const QDate chuFu = gengOnOrAfter(solstice).addDays(20);
    return {chuFu, chuFu.addDays(10), gengOnOrAfter(autumn)};
}

std::optional<FuJiuDay> FuJiuOn(const QDate& date)
{
    if (!date.isValid() || date.year() < FirstCalendarYear || date.year() > LastCalendarYear)
        return std::nullopt;

    const DogDays dogDays = DogDaysOfYear(date.year());
    if (date >= dogDays.chuFu && date < dogDays.moFu.addDays(10)) {
        if (date >= dogDays.moFu)
            return FuJiuDay{QStringLiteral("末伏"), int(dogDays.moFu.daysTo(date)) + 1, 10};
        if (date >= dogDays.zhongFu)
            return FuJiuDay{QStringLiteral("中伏"), int(dogDays.zhongFu.daysTo(date)) + 1,
                            int(dogDays.zhongFu.daysTo(dogDays.moFu))};
        return FuJiuDay{QStringLiteral("初伏"), int(dogDays.chuFu.daysTo(date)) + 1, 10};
    }

    QDate start = winterSolsticeOf(date.year());
    if (date < start)
        start = winterSolsticeOf(date.year() - 1);
    const qint64 days = start.daysTo(date);
    if (days < 0 || days >= ninesDays)
        return std::nullopt;
    return FuJiuDay{QString::fromUtf16(nineNames[days / 9]), int(days % 9) + 1, 9};
}

QString FuJiuBeginning(const QDate& date)
{
    const std::optional<FuJiuDay> day = FuJiuOn(date);
    return day && day->day == 1 ? day->name : QString();
}

QString FuJiuText(const QDate& date)
{
    const std::optional<FuJiuDay> day = FuJiuOn(date);
    return day ? QStringLiteral("%1第%2天").arg(day->name).arg(day->day) : QString();
}
