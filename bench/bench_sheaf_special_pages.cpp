// bench_sheaf_special_pages.cpp - libsheaf writing and reading a job ticket
// with n insertions, n tab sheets and n exception page ranges (and, in the
// second pair, n chapter start pages as well), n = 1,000 ... 8,000. After
// the figures it prints the time ratio per doubling of n (linear: 2), from
// the fastest thread CPU time of each n over iterations that run every n in
// turn, which a loaded machine disturbs least.
#include "sheaf.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

sheaf_int_range_s *range(long lower, long upper) {
    sheaf_int_range_s *r = nullptr;
    newRange(&r, lower, upper);
    return r;
}

sheaf_int_object_s *media(const char *name) {
    sheaf_int_object_s *m = nullptr;
    newMedia(&m, name);
    setDoubleAttribute(m, "media-x-dimension", 595);
    setDoubleAttribute(m, "media-y-dimension", 842);
    return m;
}

/* A ticket of n exception ranges, n insertions and n tab sheets, four pages
 * apart; with chapters a start page on the fourth page of each. */
sheaf_int_object_s *specialPagesTicket(int n, bool chapters) {
    sheaf_int_object_s *document = nullptr, *job = nullptr;
    newDocument(&document, "document.pdf");
    newJob(&job, document);
    std::vector<void *> ranges, sheets;
    sheaf_int_attr_s *starts = nullptr;
    newAttribute(&starts, "job-start-pages", VT_START_PAGE, nullptr);
    for (int i = 0; i < n; ++i) {
        sheaf_int_object_s *exception = nullptr;
        newPageRange(&exception, range(4 * i, 4 * i), media("Plain"));
        setIntegerAttribute(exception, "page-range-sides", 2);
        ranges.push_back(exception);

        sheaf_int_range_s *at[] = {range(4 * i + 1, 4 * i + 1), nullptr};
        sheaf_int_object_s *insertion = nullptr;
        newInsertSheet(&insertion, 1, at, media("Plain"));
        setIntegerAttribute(insertion, "insert-sheet-copies", 2);
        sheets.push_back(insertion);

        sheaf_int_range_s *tabAt[] = {range(4 * i + 2, 4 * i + 2), nullptr};
        sheaf_int_object_s *tab = nullptr, *mark = nullptr;
        newInsertSheet(&tab, 2, tabAt, media("TabStock"));
        newMark(&mark, "Chapter", 270, 10, 0);
        setIntegerAttribute(mark, "mark-text-font-color", 1);
        setObjectAttribute(tab, "insert-sheet-marks", mark);
        sheets.push_back(tab);

        if (chapters) {
            sheaf_int_start_page_s *start = nullptr;
            newStartPage(&start, 4 * i + 3, 2);
            addValue(starts, start);
        }
    }
    ranges.push_back(nullptr);
    sheets.push_back(nullptr);
    setObjectsAttribute(job, "job-page-ranges", ranges.data());
    setObjectsAttribute(job, "job-insert-sheets", sheets.data());
    if (chapters) set(job, starts);
    destroyAttribute(starts);
    sheaf_int_object_s *ticket = nullptr;
    newJobTicketInfoFromJob(&ticket, job);
    return ticket;
}

/* CPU time of this thread, in milliseconds. */
double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

const int kSizes[] = {1000, 2000, 4000, 8000};

std::string written(sheaf_int_object_s *ticket) {
    char *text = nullptr;
    writeJobTicketString(ticket, &text);
    std::string out = text ? text : "";
    releaseJobTicketString(text);
    return out;
}

/* Each iteration runs every size in turn, so that a change of load on the
 * machine falls on all of them alike; the fastest time of each size becomes
 * its counter ("ms n=1000" ...). */
template <typename Input, typename Step>
void growth(benchmark::State &state, const std::vector<Input> &inputs, Step step) {
    std::vector<double> fastest(inputs.size(), 0);
    for (auto _ : state) {
        for (size_t i = 0; i < inputs.size(); ++i) {
            double start = threadMs();
            step(inputs[i]);
            double took = threadMs() - start;
            if (fastest[i] == 0 || took < fastest[i]) fastest[i] = took;
        }
    }
    for (size_t i = 0; i < inputs.size(); ++i)
        state.counters["ms n=" + std::to_string(kSizes[i])] = fastest[i];
}

void write(benchmark::State &state, bool chapters) {
    std::vector<sheaf_int_object_s *> tickets;
    for (int n : kSizes)
        tickets.push_back(specialPagesTicket(n, chapters));
    growth(state, tickets, [](sheaf_int_object_s *ticket) {
        char *text = nullptr;
        writeJobTicketString(ticket, &text);
        benchmark::DoNotOptimize(text);
        releaseJobTicketString(text);
    });
    for (sheaf_int_object_s *ticket : tickets)
        destroy(ticket);
}

void read(benchmark::State &state, bool chapters) {
    std::vector<std::string> texts;
    for (int n : kSizes) {
        sheaf_int_object_s *ticket = specialPagesTicket(n, chapters);
        texts.push_back(written(ticket));
        destroy(ticket);
    }
    growth(state, texts, [](const std::string &text) {
        sheaf_int_object_s *read = nullptr;
        newJobTicketInfoFromString(&read, text.c_str());
        benchmark::DoNotOptimize(read);
        destroy(read);
    });
}

void Write(benchmark::State &state) { write(state, false); }
void Read(benchmark::State &state) { read(state, false); }
void WriteWithChapters(benchmark::State &state) { write(state, true); }
void ReadWithChapters(benchmark::State &state) { read(state, true); }

/* Keeps the fastest time per size of each benchmark to print the growth after the runs. */
class GrowthReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            for (int n : kSizes) {
                const auto ms = run.counters.find("ms n=" + std::to_string(n));
                if (ms != run.counters.end() && ms->second.value > 0)
                    times_[run.run_name.function_name][n] = ms->second.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto &family : times_) {
            const std::map<int, double> &times = family.second;
            for (auto later = times.begin(); later != times.end(); ++later) {
                if (later == times.begin()) continue;
                const auto earlier = std::prev(later);
                const double doublings = std::log2(static_cast<double>(later->first) / earlier->first);
                const double ratio = std::pow(later->second / earlier->second, 1.0 / doublings);
                std::printf("%-18s n %4d -> %4d: %8.1f -> %8.1f ms, time ratio per doubling %.2f (goal at most 2.2)\n",
                            family.first.c_str(), earlier->first, later->first, earlier->second,
                            later->second, ratio);
            }
        }
    }

  private:
    std::map<std::string, std::map<int, double>> times_;
};

} // namespace

/* Every size in each of five iterations. */
#define GROWTH ->Iterations(5)->Unit(benchmark::kMillisecond)
BENCHMARK(Write) GROWTH;
BENCHMARK(Read) GROWTH;
BENCHMARK(WriteWithChapters) GROWTH;
BENCHMARK(ReadWithChapters) GROWTH;

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
