// The console report of a benchmark run, followed by the time ratio per
// doubling of the size (linear: 2) between each two sizes of a benchmark.
// A benchmark gives its size in the counter named when the reporter is made.
#ifndef BENCH_GROWTH_REPORTER_H
#define BENCH_GROWTH_REPORTER_H

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

class GrowthReporter : public benchmark::ConsoleReporter {
  public:
    explicit GrowthReporter(std::string sizeCounter)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None),
          sizeCounter_(std::move(sizeCounter)) {}

    // Keeps the fastest time of each benchmark and size over the repetitions.
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            const auto size = run.counters.find(sizeCounter_);
            if (size == run.counters.end() || run.iterations == 0 ||
                run.run_type != Run::RT_Iteration)
                continue;
            double &best = times_[run.run_name.function_name][size->second.value];
            const double t = run.GetAdjustedRealTime();
            if (best == 0 || t < best) best = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto &family : times_)
            for (auto later = family.second.begin(); later != family.second.end(); ++later) {
                if (later == family.second.begin()) continue;
                const auto earlier = std::prev(later);
                const double doublings = std::log2(later->first / earlier->first);
                const double ratio = std::pow(later->second / earlier->second, 1.0 / doublings);
                std::printf("%s: %g -> %g %s: time ratio per doubling %.2f (goal at most 2.2)\n",
                            family.first.c_str(), earlier->first, later->first,
                            sizeCounter_.c_str(), ratio);
            }
    }

  private:
    std::string sizeCounter_;
    std::map<std::string, std::map<double, double>> times_;
};

// main() of a benchmark program that reports its growth.
inline int runWithGrowthReport(int argc, char **argv, const char *sizeCounter) {
    benchmark::Initialize(&argc, argv);
    GrowthReporter reporter(sizeCounter);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

#endif // BENCH_GROWTH_REPORTER_H
