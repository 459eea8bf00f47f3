// The name readings on the program's own data files: the full stroke table generated from
// Unihan (every GBK hanzi) and the full namefx and sancai tables. Each stroke lookup connects
// to KelFile.dll, runs its like query over the table and closes, as the readings make them.
// The benchmark copies the data files from the program's folder beside itself.

#include "core/current_subject.h"
#include "core/result_pane.h"
#include "data/query.h"
#include "readings/name_grid.h"
#include "readings/name_readings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

bool copyProgramDataFiles()
{
    for (const char* name : {"KelFile.dll", "KelBirth.dll"}) {
        const QString target = QDir(QCoreApplication::applicationDirPath()).filePath(name);
        QFile::remove(target);
        if (!QFile::copy(QDir(QStringLiteral(MORAVEL_PROGRAM_DIR)).filePath(name), target)) {
            std::fprintf(stderr, "name_bench: cannot copy %s from %s\n", name, MORAVEL_PROGRAM_DIR);
            return false;
        }
    }
    return true;
}

CurrentSubject ouyangMinghua()
{
    CurrentSubject subject;
    subject.Surname = QStringLiteral("欧阳");
    subject.GivenName = QStringLiteral("明华");
    return subject;
}

// 天格, 地格, 人格, 总格 and 外格 of a two-character surname and given name: four stroke
// lookups, one per character, and the grids by arithmetic.
void FiveGridsOfAFourCharacterName(benchmark::State& state)
{
    const CurrentSubject subject = ouyangMinghua();
    for (auto _ : state) {
        const NameStrokes strokes = LookUpNameStrokes(subject.Surname, subject.GivenName);
        int total = 0;
        for (int kind = 0; kind < 5; ++kind)
            total += NameGrid(strokes, GridKind(kind));
        benchmark::DoNotOptimize(total);
    }
}

// The four stroke lookups, five namefx lookups and decoding, and the report's lines.
void NameAnalysisReport(benchmark::State& state)
{
    const CurrentSubject subject = ouyangMinghua();
    Query ADOQname;
    for (auto _ : state) {
        ResultLines pane;
        WriteNameAnalysis(subject, ADOQname, pane);
        benchmark::DoNotOptimize(pane.lines);
    }
}

// The four stroke lookups, one sancai lookup and its decoding.
void ThreeTalentsReport(benchmark::State& state)
{
    const CurrentSubject subject = ouyangMinghua();
    Query ADOQname;
    for (auto _ : state) {
        ResultLines pane;
        WriteThreeTalents(subject, ADOQname, pane);
        benchmark::DoNotOptimize(pane.lines);
    }
}

} // namespace

BENCHMARK(FiveGridsOfAFourCharacterName)->Unit(benchmark::kMillisecond);
BENCHMARK(NameAnalysisReport)->Unit(benchmark::kMillisecond);
BENCHMARK(ThreeTalentsReport)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!copyProgramDataFiles())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
