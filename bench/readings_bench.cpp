// Speed of the net-name reading: GbkInitials over a long GBK text and NetNameTrait of typical
// net names.

#include "core/gbk_text.h"
#include "readings/net_name.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QList>
#include <QString>

namespace {

// About 500 KB of GBK text in lines of about 200 bytes: every GB2312 hanzi in turn, with Latin
// words, digits, full-width punctuation and numbered symbols in between, as net names mix them.
QList<QByteArray> longGbkText()
{
    const QList<QByteArray> fillers = {
        ToGbk(QStringLiteral("Sunny")), QByteArray("2024"), ToGbk(QStringLiteral("，")),
        ToGbk(QStringLiteral("⑩")),     QByteArray(" "),    ToGbk(QStringLiteral("ｌｏｖｅ"))};
    QList<QByteArray> lines;
    QByteArray line;
    int pieces = 0;
    for (int round = 0; round < 30; ++round) {
        for (int lead = 0xb0; lead <= 0xf7; ++lead) {
            for (int trail = 0xa1; trail <= 0xfe; ++trail) {
                line.append(char(lead)).append(char(trail));
                if (++pieces % 7 == 0)
                    line.append(fillers[(pieces / 7) % fillers.size()]);
                if (line.size() >= 200) {
                    lines.append(line);
                    line.clear();
                }
            }
        }
    }
    return lines;
}

void BM_GbkInitials(benchmark::State& state)
{
    const QList<QByteArray> lines = longGbkText();
    qint64 bytes = 0;
    for (const QByteArray& line : lines)
        bytes += line.size();
    for (auto _ : state) {
        for (const QByteArray& line : lines)
            benchmark::DoNotOptimize(GbkInitials(line));
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_GbkInitials)->Unit(benchmark::kMillisecond);

void BM_NetNameTrait(benchmark::State& state)
{
    const QList<QString> names = {QStringLiteral("快乐的小鱼"), QStringLiteral("Sunny小雨"),
                                  QStringLiteral("风之子2008"), QStringLiteral("☆梦幻天使☆")};
    for (auto _ : state) {
        for (const QString& name : names)
            benchmark::DoNotOptimize(NetNameTrait(name));
    }
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_NetNameTrait);

} // namespace

BENCHMARK_MAIN();
