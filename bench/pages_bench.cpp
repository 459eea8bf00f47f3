// The article library and the dream book as their windows meet them: the whole table read when
// the window opens, then one search per keystroke. It runs on what the program ships,
// KelBirth.dll and dream.dll beside the benchmark.

#include "pages/article_library_window.h"
#include "pages/dream_windows.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

void loadLibrary(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ArticleLibrary::Load());
    state.counters["articles"] = double(ArticleLibrary::Load().articles().size());
}
BENCHMARK(loadLibrary)->Unit(benchmark::kMillisecond);

// A word in nearly every article, a name in a few, two words, and a word in none.
void search(benchmark::State& state, const char* words)
{
    const ArticleLibrary library = ArticleLibrary::Load();
    const QString text = QString::fromUtf8(words);
    for (auto _ : state)
        benchmark::DoNotOptimize(library.search(text));
    state.counters["hits"] = double(library.search(text).size());
}
BENCHMARK_CAPTURE(search, common, "的")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, name, "冰鉴")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, twoWords, "眼 桃花")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, none, "紫微斗数")->Unit(benchmark::kMicrosecond);

// One keystroke in the window: the tree filtered, the best hit shown and its words marked.
void typeInWindow(benchmark::State& state)
{
    ArticleLibraryWindow window(ArticleLibrary::Load(), {});
    window.show();
    const QStringList words = {QStringLiteral("冰鉴"), QStringLiteral("桃花"), QString()};
    int next = 0;
    for (auto _ : state) {
        window.searchField->setText(words[next]);
        next = (next + 1) % words.size();
    }
}
BENCHMARK(typeInWindow)->Unit(benchmark::kMillisecond);

// The dream book as 周公解析 and 解梦全书 search it: the whole book scanned at every keystroke.
// The mark to keep is well under 2 ms a search, even for a word in most texts.
void loadDreamBook(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DreamBook::Load());
    state.counters["dreams"] = double(DreamBook::Load().entries().size());
}
BENCHMARK(loadDreamBook)->Unit(benchmark::kMillisecond);

// A keyword with many kin, a word in most texts, the 梦见 people type first, two words, and a
// word in none.
void searchDreams(benchmark::State& state, const char* words)
{
    const DreamBook book = DreamBook::Load();
    const QString text = QString::fromUtf8(words);
    for (auto _ : state)
        benchmark::DoNotOptimize(book.search(text));
    state.counters["dreams"] = double(book.entries().size());
    state.counters["hits"] = double(book.search(text).size());
}
BENCHMARK_CAPTURE(searchDreams, keyword, "蛇")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(searchDreams, common, "的")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(searchDreams, askedAsPeopleAsk, "梦见掉牙")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(searchDreams, twoWords, "水 财")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(searchDreams, none, "宇宙飞船")->Unit(benchmark::kMicrosecond);

// One keystroke in each window: the list rebuilt, or the tree filtered, and the best hit shown.
void typeInDreamSearch(benchmark::State& state)
{
    DreamSearchWindow window(DreamBook::Load());
    window.show();
    const QStringList words = {QStringLiteral("蛇"), QStringLiteral("的"), QString()};
    int next = 0;
    for (auto _ : state) {
        window.searchField->setText(words[next]);
        next = (next + 1) % words.size();
    }
}
BENCHMARK(typeInDreamSearch)->Unit(benchmark::kMillisecond);

void typeInDreamBook(benchmark::State& state)
{
    DreamBookWindow window(DreamBook::Load());
    window.show();
    const QStringList words = {QStringLiteral("蛇"), QStringLiteral("的"), QString()};
    int next = 0;
    for (auto _ : state) {
        window.searchField->setText(words[next]);
        next = (next + 1) % words.size();
    }
}
BENCHMARK(typeInDreamBook)->Unit(benchmark::kMillisecond);

} // namespace
