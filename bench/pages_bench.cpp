// The article library as its window meets it: the whole of Noter read when the window opens,
// then one search per keystroke. It runs on the library the program ships, KelBirth.dll beside
// the benchmark.

#include "pages/article_library_window.h"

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

} // namespace
