#include "calendar/date_cn.h"
#include "calendar/date_win.h"

#include <benchmark/benchmark.h>

namespace {

// What a full listing of the calendar asks of the engine: every day of 1901–2050.
void convertEveryDay(benchmark::State& state)
{
    const QDate first(FirstCalendarYear, 1, 1);
    const QDate last(LastCalendarYear, 12, 31);
    for (auto _ : state) {
        for (QDate date = first; date <= last; date = date.addDays(1)) {
            benchmark::DoNotOptimize(LunarDateCode(date));
            benchmark::DoNotOptimize(LunarMonthName(date));
            benchmark::DoNotOptimize(LunarDayName(date));
            benchmark::DoNotOptimize(SolarTermName(date));
            benchmark::DoNotOptimize(LunarFestival(date));
        }
    }
    state.counters["days"] = double(first.daysTo(last) + 1);
}
BENCHMARK(convertEveryDay)->Unit(benchmark::kMillisecond);

// One step of the month up-down: the grid refilled for another month, and with draw the whole
// window drawn as the user sees it.
void browseMonths(benchmark::State& state, bool draw)
{
    TFRM_Date window;
    window.show();
    int month = 0;
    for (auto _ : state) {
        window.ShowMonth(QDate(2008, month + 1, 15));
        if (draw)
            benchmark::DoNotOptimize(window.grab());
        month = (month + 1) % 12;
    }
}
BENCHMARK_CAPTURE(browseMonths, showMonth, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(browseMonths, showMonthAndDraw, true)->Unit(benchmark::kMicrosecond);

} // namespace
