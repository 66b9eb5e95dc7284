// Canonical page-range text of 100,000 ranges: sorting, merging and writing.
#include "PageRangeUtl.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {

const int kRanges = 100000;

// Shuffled ranges; spacing controls how many of them touch and merge.
std::vector<std::pair<int, int>> ranges(int spacing) {
    std::vector<std::pair<int, int>> pairs;
    pairs.reserve(kRanges);
    for (int i = 0; i < kRanges; ++i)
        pairs.emplace_back(i * spacing + 1, i * spacing + 2);
    std::mt19937 random(42);
    std::shuffle(pairs.begin(), pairs.end(), random);
    return pairs;
}

void canonical(benchmark::State &state, int spacing) {
    const std::vector<std::pair<int, int>> pairs = ranges(spacing);
    for (auto _ : state)
        benchmark::DoNotOptimize(varnholt_driver::PageRangeUtl::ToCanonicalPageRangeString(pairs));
    state.SetItemsProcessed(state.iterations() * kRanges);
}

// Every range merges with the next into one.
void BM_CanonicalAllMerge(benchmark::State &state) {
    canonical(state, 1);
}
// No two ranges touch: every one is written.
void BM_CanonicalDisjoint(benchmark::State &state) {
    canonical(state, 3);
}

} // namespace

BENCHMARK(BM_CanonicalAllMerge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanonicalDisjoint)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
