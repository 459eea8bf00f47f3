#include "calendar/four_pillars.h"
#include "calendar/solar_terms.h"
#include "pages/chart_page.h"

#include <benchmark/benchmark.h>

namespace {

// One term moment: the Newton steps over the truncated series.
void solarTermMoment(benchmark::State& state)
{
    int year = 1901;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolarTermMoment(year, 3));
        year = year == 2050 ? 1901 : year + 1;
    }
}
BENCHMARK(solarTermMoment)->Unit(benchmark::kMicrosecond);

// The whole chart of one birth, as the page and the command-line companion ask for it.
void fourPillars(benchmark::State& state)
{
    QDate date(1901, 1, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(FourPillars(date, QTime(8, 30), Sex::Female));
        date = date.year() == 2050 ? QDate(1901, 1, 1) : date.addDays(97);
    }
}
BENCHMARK(fourPillars)->Unit(benchmark::kMicrosecond);

// What the chart window draws for one birth: the chart and its rich text.
void chartPage(benchmark::State& state)
{
    const ChartRequest request{QStringLiteral("欧阳明华"), QDate(1984, 5, 1), QTime(8, 0),
                               Sex::Male, LateZiHour::NextDay};
    for (auto _ : state)
        benchmark::DoNotOptimize(FourPillarsChartHtml(request, QDate(2026, 6, 1)));
}
BENCHMARK(chartPage)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
