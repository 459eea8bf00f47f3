// Stroke lookups as the name readings make them: each one connects to KelFile.dll, runs its
// like query over the whole bihua table and closes. The table is built at start-up with every
// Chinese character of GB2312 (6763) or of GBK (about 21000), spread over 30 stroke records;
// the counts themselves do not matter here, only the amount of text each query scans.

#include "core/gbk_text.h"
#include "data/lookups.h"
#include "tools/data_prep/data_file_builder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>

namespace {

enum class CharacterSet
{
    Gb2312 = 0,
    Gbk = 1
};

// Chinese characters of GB2312 (rows 0xB0 to 0xF7) or of all GBK (its other Chinese areas too).
QString chineseCharacters(CharacterSet set)
{
    QByteArray bytes;
    const auto addArea = [&](int leadFirst, int leadLast, int trailFirst, int trailLast) {
        for (int lead = leadFirst; lead <= leadLast; ++lead) {
            for (int trail = trailFirst; trail <= trailLast; ++trail) {
                if (trail == 0x7F)
                    continue;
                bytes += char(lead);
                bytes += char(trail);
            }
        }
    };
    addArea(0xB0, 0xF7, 0xA1, 0xFE);
    if (set == CharacterSet::Gbk) {
        addArea(0x81, 0xA0, 0x40, 0xFE);
        addArea(0xAA, 0xAF, 0x40, 0xA0);
        addArea(0xB0, 0xFE, 0x40, 0xA0);
    }
    QString characters;
    for (QChar c : FromGbk(bytes)) {
        if (c.script() == QChar::Script_Han)
            characters += c;
    }
    return characters;
}

// Builds KelFile.dll beside the benchmark, once per character set.
void useStrokeTable(CharacterSet set)
{
    static int built = -1;
    if (built == int(set))
        return;
    constexpr int records = 30;
    const QString characters = chineseCharacters(set);
    std::array<QString, records> runs;
    for (qsizetype i = 0; i < characters.size(); ++i)
        runs[i % records] += characters[i];

    QTemporaryDir sources;
    QByteArray bihua;
    for (int strokes = 0; strokes < records; ++strokes)
        bihua += "hanzi: " + runs[strokes].toUtf8() + "\nnum: " + QByteArray::number(strokes + 1) +
                 "\n\n";
    for (const char* table :
         {"bihua", "xingzuo2007", "ndeq", "aiqing", "mingren", "baojian", "qingxv", "shiye"}) {
        QFile file(sources.filePath(QString::fromLatin1(table) + ".rec"));
        file.open(QIODevice::WriteOnly);
        if (QByteArrayView(table) == "bihua")
            file.write(bihua);
    }
    BuildDataFile(QStringLiteral("KelFile"), sources.path(),
                  QDir(QCoreApplication::applicationDirPath()).filePath("KelFile.dll"));
    built = int(set);
}

void OneStrokeLookup(benchmark::State& state)
{
    useStrokeTable(CharacterSet(state.range(0)));
    const QString character = QStringLiteral("明");
    for (auto _ : state)
        benchmark::DoNotOptimize(CharStrokes(character));
}

// The five grids of a two-character surname and given name (欧阳 明华) look up
// 2 + 2 + 2 + 4 + 6 characters: 天格, 地格, 人格, 总格, and 外格 through 总格 and 人格 again.
void SixteenStrokeLookupsOfAFourCharacterName(benchmark::State& state)
{
    useStrokeTable(CharacterSet(state.range(0)));
    const QString s1 = QStringLiteral("欧"), s2 = QStringLiteral("阳");
    const QString a = QStringLiteral("明"), b = QStringLiteral("华");
    const std::array<const QString*, 16> lookups = {&s1, &s2, &a,  &b,  &s2, &a, &s1, &s2,
                                                    &a,  &b,  &s1, &s2, &a,  &b, &s2, &a};
    for (auto _ : state) {
        int total = 0;
        for (const QString* character : lookups)
            total += CharStrokes(*character);
        benchmark::DoNotOptimize(total);
    }
}

} // namespace

BENCHMARK(OneStrokeLookup)->ArgName("GBK")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(SixteenStrokeLookupsOfAFourCharacterName)
    ->ArgName("GBK")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
