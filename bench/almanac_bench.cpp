#include "calendar/almanac.h"
#include "calendar/almanac_dialog.h"
#include "calendar/day_chooser.h"
#include "calendar/today_card.h"
#include "data/connection_strings.h"
#include "data/query.h"

#include <QComboBox>

#include <benchmark/benchmark.h>

namespace {

// One almanac day from the full table of 1901–2050, the days spread over the whole range so
// that no page stays warm by accident.
void lookUpOneDay(benchmark::State& state)
{
    Query query(BirthConnectionString());
    QDate date(1901, 1, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(LookUpAlmanacDay(query, date.toString(Qt::ISODate)));
        date = date.addDays(7919);
        if (date.year() > 2050)
            date = date.addYears(-150);
    }
}
BENCHMARK(lookUpOneDay)->Unit(benchmark::kMicrosecond);

// The same through the dialog: checks, lookup, overview and the 17 lines.
void lookUpInTheDialog(benchmark::State& state)
{
    TFormHuangdao dialog;
    dialog.SYear->setEditText(QStringLiteral("2026"));
    dialog.SMonth->setEditText(QStringLiteral("02"));
    int day = 0;
    for (auto _ : state) {
        dialog.Sday->setEditText(QString::number(day % 28 + 1));
        dialog.RzBitBtn1Click();
        ++day;
    }
}
BENCHMARK(lookUpInTheDialog)->Unit(benchmark::kMicrosecond);

// Today's card in the main window: what its start pays before the window is shown (the card
// built from the calendar engine), and what follows once it is (the almanac's row read in).
void buildTodayCard(benchmark::State& state)
{
    for (auto _ : state) {
        TodayCard card;
        benchmark::DoNotOptimize(card.dayNumber);
    }
}
BENCHMARK(buildTodayCard)->Unit(benchmark::kMicrosecond);

void fillTodayCard(benchmark::State& state)
{
    TodayCard card;
    QDate date(2026, 1, 1);
    for (auto _ : state) {
        card.showDay(date);
        card.fillAlmanac();
        date = date.addDays(1);
    }
}
BENCHMARK(fillTodayCard)->Unit(benchmark::kMicrosecond);

// 择吉 over a whole year for a common and a rare purpose.
void chooseDaysOfAYear(benchmark::State& state, const char16_t* purpose)
{
    const QString term = QString::fromUtf16(purpose);
    qsizetype found = 0;
    for (auto _ : state)
        found = ChooseDays(BirthConnectionString(), term, {2026, 1, 1}, {2026, 12, 31}).size();
    state.counters["days"] = double(found);
}
BENCHMARK_CAPTURE(chooseDaysOfAYear, wedding, u"嫁娶")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chooseDaysOfAYear, school, u"入学")->Unit(benchmark::kMillisecond);

// What the chooser window and moravel-cli zeji read once: every purpose the almanac names.
void listPurposes(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(AlmanacPurposes(BirthConnectionString()));
}
BENCHMARK(listPurposes)->Unit(benchmark::kMillisecond);

} // namespace
