// The console report of a benchmark run, followed by one line per benchmark
// with the time ratio per doubling of the size (linear: 2) between each two
// sizes and overall, from the smallest size to the largest.
//
// A run gives its sizes and times in one of two ways (see the samplers below):
// one size per run, in a counter, timed by the run itself; or every size in
// one run, each timed in a counter of its own.
#ifndef BENCH_GROWTH_REPORTER_H
#define BENCH_GROWTH_REPORTER_H

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <time.h>
#include <unistd.h>
#include <utility>
#include <vector>

class GrowthReporter : public benchmark::ConsoleReporter {
  public:
    // The (size, time) pairs one run gives.
    using Sampler = std::function<std::vector<std::pair<double, double>>(const Run &)>;

    explicit GrowthReporter(Sampler sampler)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None),
          sampler_(std::move(sampler)) {}

    // Keeps the fastest time of each benchmark and size over the repetitions.
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0 || run.error_occurred)
                continue;
            for (const auto &sample : sampler_(run)) {
                double &best = times_[run.run_name.function_name][sample.first];
                if (best == 0 || sample.second < best) best = sample.second;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (times_.empty()) return;
        int width = 0;
        for (const auto &family : times_)
            width = std::max(width, static_cast<int>(family.first.size()));
        std::printf("Time ratio per doubling of the size (linear: 2, goal at most 2.2):\n");
        for (const auto &family : times_) {
            const std::map<double, double> &times = family.second;
            if (times.size() < 2) continue;
            std::printf("  %-*s", width, family.first.c_str());
            for (auto later = std::next(times.begin()); later != times.end(); ++later)
                printRatio("", *std::prev(later), *later);
            printRatio("overall ", *times.begin(), *times.rbegin());
            std::printf("\n");
        }
    }

  private:
    // "  <label>n1->n2 ratio" for two (size, time) pairs.
    static void printRatio(const char *label, const std::pair<const double, double> &earlier,
                           const std::pair<const double, double> &later) {
        const double doublings = std::log2(later.first / earlier.first);
        std::printf("  %s%g->%g %.2f", label, earlier.first, later.first,
                    std::pow(later.second / earlier.second, 1.0 / doublings));
    }

    Sampler sampler_;
    std::map<std::string, std::map<double, double>> times_;
};

// One size per run, in the counter `name`; the time is the run's real time
// per iteration, or its CPU time.
enum class RunTime { Real, Cpu };
inline GrowthReporter::Sampler sizeInCounter(std::string name, RunTime time = RunTime::Real) {
    return [name, time](const GrowthReporter::Run &run) {
        std::vector<std::pair<double, double>> samples;
        const auto size = run.counters.find(name);
        if (size != run.counters.end())
            samples.emplace_back(size->second.value, time == RunTime::Cpu
                                                         ? run.GetAdjustedCPUTime()
                                                         : run.GetAdjustedRealTime());
        return samples;
    };
}

// Every size in one run: the counter "<prefix><size>" holds the time of that size.
inline GrowthReporter::Sampler timePerSizeCounter(std::string prefix) {
    return [prefix](const GrowthReporter::Run &run) {
        std::vector<std::pair<double, double>> samples;
        for (const auto &counter : run.counters)
            if (counter.first.compare(0, prefix.size(), prefix) == 0 && counter.second.value > 0)
                samples.emplace_back(std::stod(counter.first.substr(prefix.size())),
                                     counter.second.value);
        return samples;
    };
}

// CPU time of this thread, in milliseconds.
inline double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Every size in one run, timed by step on its input (inputs[i] of sizes[i]):
// each iteration runs every size in turn, so that a change of load on the
// machine falls on all of them alike; the fastest thread CPU time of each
// size becomes its counter "ms n=<size>" (read by timePerSizeCounter("ms n=")).
template <typename Input, typename Step>
void timeEverySize(benchmark::State &state, const std::vector<int> &sizes, const std::vector<Input> &inputs,
                   Step step) {
    std::vector<double> fastest(inputs.size(), 0);
    for (auto _ : state) {
        for (size_t i = 0; i < inputs.size(); ++i) {
            double start = threadMs();
            step(inputs[i]);
            double took = threadMs() - start;
            if (fastest[i] == 0 || took < fastest[i]) fastest[i] = took;
        }
    }
    for (size_t i = 0; i < inputs.size() && i < sizes.size(); ++i)
        state.counters["ms n=" + std::to_string(sizes[i])] = fastest[i];
}

// main() of a benchmark program that reports its growth.
inline int runWithGrowthReport(int argc, char **argv, GrowthReporter::Sampler sampler) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GrowthReporter reporter(std::move(sampler));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

#endif // BENCH_GROWTH_REPORTER_H
