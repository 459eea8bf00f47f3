// The three 周易 charts as a window or moravel-cli asks for them, each against the 50 ms a
// chart may take once the window is open; the four-pillar chart runs beside them as the anchor.
// The hexagram texts are read from the program's own KelBirth.dll, which lies beside it.

#include "calendar/four_pillars.h"
#include "divination/hexagram_texts.h"
#include "divination/liuyao.h"
#include "divination/meihua.h"
#include "divination/ziwei.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

const QDateTime moment(QDate(2024, 5, 12), QTime(14, 30));

void fourPillarsAnchor(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FourPillars(moment.date(), moment.time(), Sex::Male));
}
BENCHMARK(fourPillarsAnchor)->Unit(benchmark::kMicrosecond);

// A cast by time with the judgments and the moving line's text of 本卦 and 变卦.
void meihuaChart(benchmark::State& state)
{
    for (auto _ : state) {
        const std::optional<MeihuaChart> chart = MeihuaByTime(moment);
        benchmark::DoNotOptimize(LookUpHexagramText(KingWenNumber(chart->main)));
        benchmark::DoNotOptimize(LookUpHexagramText(KingWenNumber(chart->changed)));
    }
}
BENCHMARK(meihuaChart)->Unit(benchmark::kMicrosecond);

// Six tosses of the coins, the 纳甲 arrangement and the two judgments.
void liuyaoChart(benchmark::State& state)
{
    CoinTosser tosser(20260425);
    for (auto _ : state) {
        std::array<int, 6> values{};
        for (int& value : values)
            value = tosser.toss().value();
        const std::optional<LiuyaoChart> chart = LiuyaoChartOf(values, moment);
        benchmark::DoNotOptimize(LookUpHexagramText(KingWenNumber(chart->main)));
        benchmark::DoNotOptimize(LookUpHexagramText(KingWenNumber(chart->changed)));
    }
}
BENCHMARK(liuyaoChart)->Unit(benchmark::kMicrosecond);

// The chart and the twelve palaces' texts as moravel-cli ziwei prints them.
void ziweiChart(benchmark::State& state)
{
    int day = 0;
    for (auto _ : state) {
        const std::optional<ZiweiChart> chart =
            ZiweiChartOf(QDate(1980, 1, 1).addDays(day++ % 3650), 8, Sex::Female);
        for (int palace = 0; palace < PalaceCount; ++palace)
            benchmark::DoNotOptimize(ZiweiPalaceFields(*chart, palace, 2024));
    }
}
BENCHMARK(ziweiChart)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The data files are found beside the executable, through the application's own path.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
