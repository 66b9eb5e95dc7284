// Import of job tickets with N exception pages, N insertions and N tab
// sheets (N = 10, 100, 1000): the time of one whole import, and the ratio of
// the time for 2N to it (2 for linear growth, 4 for quadratic).
#include "JobTicketImportSetting.h"
#include "JobTicketImporter.h"
#include "MagnificationMap.h"

#include "special_pages_ticket.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The JDF text of a job with n of each kind of special page, three pages apart.
std::string ticketText(int n) {
    sheaf_int_object_s *ticket =
        bench::specialPagesTicket(n, {3, 5, SHEAF_POSITION_TRAILER, false});
    char *text = nullptr;
    writeJobTicketString(ticket, &text);
    const std::string out = text != nullptr ? text : "";
    releaseJobTicketString(text);
    destroy(ticket);
    return out;
}

// A ticket file of n of each kind, removed with the object.
class TicketFile {
  public:
    explicit TicketFile(int n)
        : m_path("/tmp/bench_import_" + std::to_string(::getpid()) + "_" + std::to_string(n) + ".jdf") {
        FILE *file = std::fopen(m_path.c_str(), "w");
        const std::string text = ticketText(n);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    ~TicketFile() { std::remove(m_path.c_str()); }
    std::wstring path() const { return std::wstring(m_path.begin(), m_path.end()); }

  private:
    std::string m_path;
};

double importSeconds(nimbic_engine::JobTicketImporter &importer, const std::wstring &path) {
    const auto start = std::chrono::steady_clock::now();
    nimbic_engine::JobTicketImportSetting store;
    benchmark::DoNotOptimize(importer.importJdfSetting(path.c_str(), &store, L"", nullptr, L""));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The time of an import of N, and the ratio of the import of 2N to it.
void BM_Import(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0));
    const TicketFile single(n), twice(2 * n);
    nimbic_engine::MagnificationMap::getInstance(L"");
    nimbic_engine::JobTicketImporter importer(L"");
    double once = 0, doubled = 0;
    for (auto _ : state) {
        const double t = importSeconds(importer, single.path());
        state.SetIterationTime(t);
        once += t;
        doubled += importSeconds(importer, twice.path());
    }
    state.counters["ratio_per_doubling"] = once > 0 ? doubled / once : 0;
    state.SetComplexityN(n);
}

} // namespace

BENCHMARK(BM_Import)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_MAIN();
