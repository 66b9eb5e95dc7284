// bench_sheaf_special_pages.cpp - libsheaf writing and reading a job ticket
// with n insertions, n tab sheets and n exception page ranges (and, in the
// second pair, n chapter start pages as well), n = 1,000 ... 8,000. After
// the figures it prints the time ratio per doubling of n (linear: 2), from
// the fastest thread CPU time of each n over iterations that run every n in
// turn, which a loaded machine disturbs least.
#include "growth_reporter.h"
#include "special_pages_ticket.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Exception pages, insertions and tab sheets four pages apart; with chapters
// a start page on the fourth page of each set.
sheaf_int_object_s *specialPagesTicket(int n, bool chapters) {
    return bench::specialPagesTicket(n, {4, 2, SHEAF_POSITION_HEADER, chapters});
}

const std::vector<int> kSizes = {1000, 2000, 4000, 8000};

std::string written(sheaf_int_object_s *ticket) {
    char *text = nullptr;
    writeJobTicketString(ticket, &text);
    std::string out = text ? text : "";
    releaseJobTicketString(text);
    return out;
}

void write(benchmark::State &state, bool chapters) {
    std::vector<sheaf_int_object_s *> tickets;
    for (int n : kSizes)
        tickets.push_back(specialPagesTicket(n, chapters));
    timeEverySize(state, kSizes, tickets, [](sheaf_int_object_s *ticket) {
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
    timeEverySize(state, kSizes, texts, [](const std::string &text) {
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

} // namespace

/* Every size in each of five iterations. */
#define GROWTH ->Iterations(5)->Unit(benchmark::kMillisecond)
BENCHMARK(Write) GROWTH;
BENCHMARK(Read) GROWTH;
BENCHMARK(WriteWithChapters) GROWTH;
BENCHMARK(ReadWithChapters) GROWTH;

int main(int argc, char **argv) {
    return runWithGrowthReport(argc, argv, timePerSizeCounter("ms n="));
}
