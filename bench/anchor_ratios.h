#pragma once

// Benchmarks measured against an anchor run in the same process: after the usual report, one
// line for each benchmark whose name begins with an anchored name, giving its time per
// iteration as a multiple of the anchor's. Figures from one run on one machine compare; absolute
// times from different machines do not.
//
//   RunWithAnchors(argc, argv, {{"OneStrokeLookup", "StrokeSqlOnAKeptConnection"}});

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct Anchored
{
    std::string measured; // a benchmark's name, or the beginning of the names of its variants
    std::string anchor;   // the full name of the benchmark it is measured against
};

class AnchorRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred)
                secondsPerIteration.emplace_back(run.benchmark_name(),
                                                 run.real_accumulated_time / run.iterations);
        }
    }

    void printRatios(const std::vector<Anchored>& pairs) const
    {
        std::map<std::string, double> times(secondsPerIteration.begin(), secondsPerIteration.end());
        for (const Anchored& pair : pairs) {
            const auto anchor = times.find(pair.anchor);
            if (anchor == times.end() || anchor->second <= 0)
                continue;
            for (const auto& [name, seconds] : secondsPerIteration) {
                if (name != pair.anchor && name.rfind(pair.measured, 0) == 0)
                    std::printf("ratio %-50s %6.2fx %s\n", name.c_str(), seconds / anchor->second,
                                pair.anchor.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, double>> secondsPerIteration;
};

inline int RunWithAnchors(int& argc, char** argv, const std::vector<Anchored>& pairs)
{
    benchmark::Initialize(&argc, argv);
    AnchorRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(pairs);
    benchmark::Shutdown();
    return 0;
}
