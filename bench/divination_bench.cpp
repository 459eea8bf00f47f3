// The three 周易 charts as a window or moravel-cli asks for them, each against the 50 ms a
// chart may take once the window is open; the four-pillar chart runs beside them as the anchor.
// The hexagram texts are read from the program's own KelBirth.dll, which lies beside it.
// The windows run offscreen unless QT_QPA_PLATFORM says otherwise.

#include "calendar/four_pillars.h"
#include "core/current_subject.h"
#include "divination/hexagram_texts.h"
#include "divination/liuyao.h"
#include "divination/liuyao_html.h"
#include "divination/liuyao_window.h"
#include "divination/meihua.h"
#include "divination/meihua_html.h"
#include "divination/meihua_window.h"
#include "divination/ziwei.h"
#include "divination/ziwei_html.h"
#include "divination/ziwei_window.h"
#include "pages/bazi_chart_window.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>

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

// The same three as their windows draw them: the chart, its texts and its rich text.
const CastHeading heading{QStringLiteral("欧阳明华"), QStringLiteral("问今年的事业")};

void meihuaChartHtml(benchmark::State& state)
{
    for (auto _ : state) {
        const std::optional<MeihuaChart> chart = MeihuaByTime(moment);
        benchmark::DoNotOptimize(
            MeihuaChartHtml(*chart, heading, LookUpHexagramText(KingWenNumber(chart->main)),
                            LookUpHexagramText(KingWenNumber(chart->changed))));
    }
}
BENCHMARK(meihuaChartHtml)->Unit(benchmark::kMicrosecond);

void liuyaoChartHtml(benchmark::State& state)
{
    CoinTosser tosser(20260425);
    for (auto _ : state) {
        QList<CoinToss> tosses;
        std::array<int, 6> values{};
        for (int& value : values) {
            tosses << tosser.toss();
            value = tosses.back().value();
        }
        const std::optional<LiuyaoChart> chart = LiuyaoChartOf(values, moment);
        benchmark::DoNotOptimize(
            LiuyaoChartHtml(*chart, LiuyaoCast::Coins, tosses, heading,
                            LookUpHexagramText(KingWenNumber(chart->main)),
                            LookUpHexagramText(KingWenNumber(chart->changed))));
    }
}
BENCHMARK(liuyaoChartHtml)->Unit(benchmark::kMicrosecond);

void ziweiChartHtml(benchmark::State& state)
{
    int day = 0;
    for (auto _ : state) {
        const std::optional<ZiweiChart> chart =
            ZiweiChartOf(QDate(1980, 1, 1).addDays(day++ % 3650), 8, Sex::Female);
        benchmark::DoNotOptimize(ZiweiChartHtml(*chart, heading.name, moment.date()));
    }
}
BENCHMARK(ziweiChartHtml)->Unit(benchmark::kMicrosecond);

// What the user waits for once the window is open: the draw button's work, the chart laid out
// and painted. The four-pillar window is the anchor.
CurrentSubject person()
{
    CurrentSubject subject;
    subject.Surname = QStringLiteral("欧阳");
    subject.GivenName = QStringLiteral("明华");
    subject.BirthDateText = QStringLiteral("1984-05-01");
    subject.BirthTimeText = QStringLiteral("时:08");
    return subject;
}

void drawInWindow(benchmark::State& state, ChartWindow& window)
{
    window.show();
    for (auto _ : state) {
        window.draw();
        window.repaint();
    }
}

void baziWindowAnchor(benchmark::State& state)
{
    BaziChartWindow window(ChartRequest{QStringLiteral("欧阳明华"), QDate(1984, 5, 1), QTime(8, 0),
                                        Sex::Male, LateZiHour::NextDay});
    drawInWindow(state, window);
}
BENCHMARK(baziWindowAnchor)->Unit(benchmark::kMillisecond);

void meihuaWindow(benchmark::State& state)
{
    MeihuaChartWindow window(person());
    window.momentField->setDateTime(moment);
    drawInWindow(state, window);
}
BENCHMARK(meihuaWindow)->Unit(benchmark::kMillisecond);

// Moravel tosses the coins: the widest chart, with the coins column.
void liuyaoWindow(benchmark::State& state)
{
    LiuyaoChartWindow window(person(), 20260425);
    window.momentField->setDateTime(moment);
    window.castKind->setCurrentIndex(1);
    drawInWindow(state, window);
}
BENCHMARK(liuyaoWindow)->Unit(benchmark::kMillisecond);

void ziweiWindow(benchmark::State& state)
{
    ZiweiChartWindow window(person());
    drawInWindow(state, window);
}
BENCHMARK(ziweiWindow)->Unit(benchmark::kMillisecond);

} // namespace
