// Stroke lookups as the name readings make them, against their anchor: the lookup's own like
// query run on a connection kept open, the cheapest the database itself can answer it. The table is
// built at start-up with every Chinese character of GB2312 (6763) or of GBK (about 21000), spread
// over 30 stroke records; the counts themselves do not matter here, only the amount of text each
// query scans.

#include "anchor_ratios.h"
#include "core/gbk_text.h"
#include "data/lookups.h"
#include "data/sqlite_handles.h"
#include "tools/data_prep/data_file_builder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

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

QString strokeFile()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath("KelFile.dll");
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
    BuildDataFile(QStringLiteral("KelFile"), sources.path(), strokeFile());
    built = int(set);
}

// The stroke count of the query's first row, prepared and stepped as a lookup does.
QString firstStrokeCount(sqlite3* db, const QByteArray& sql)
{
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &prepared, nullptr);
    const SqliteStatement statement(prepared);
    if (sqlite3_step(prepared) != SQLITE_ROW)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0)));
}

// The anchor: the like query of one lookup on a connection opened once.
void StrokeSqlOnAKeptConnection(benchmark::State& state)
{
    useStrokeTable(CharacterSet(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open_v2(strokeFile().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const SqliteConnection connection(db);
    const QByteArray sql = QStringLiteral("Select num from bihua where hanzi like '%明%'").toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(firstStrokeCount(db, sql));
}

// For comparison: the same query on a connection opened for it and closed after, as every
// lookup did before the connections were kept.
void StrokeSqlOnANewConnection(benchmark::State& state)
{
    useStrokeTable(CharacterSet(state.range(0)));
    const QByteArray uri = QUrl::fromLocalFile(strokeFile()).toEncoded() + "?mode=ro&immutable=1";
    const QByteArray sql = QStringLiteral("Select num from bihua where hanzi like '%明%'").toUtf8();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        const SqliteConnection connection(db);
        benchmark::DoNotOptimize(firstStrokeCount(db, sql));
    }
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

BENCHMARK(StrokeSqlOnAKeptConnection)
    ->ArgName("GBK")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(StrokeSqlOnANewConnection)->ArgName("GBK")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(OneStrokeLookup)->ArgName("GBK")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(SixteenStrokeLookupsOfAFourCharacterName)
    ->ArgName("GBK")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return RunWithAnchors(
        argc, argv,
        {{"OneStrokeLookup/GBK:0", "StrokeSqlOnAKeptConnection/GBK:0"},
         {"OneStrokeLookup/GBK:1", "StrokeSqlOnAKeptConnection/GBK:1"},
         {"StrokeSqlOnANewConnection/GBK:0", "StrokeSqlOnAKeptConnection/GBK:0"},
         {"StrokeSqlOnANewConnection/GBK:1", "StrokeSqlOnAKeptConnection/GBK:1"}});
}
