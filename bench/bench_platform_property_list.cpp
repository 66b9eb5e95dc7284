// Reading a strings file and an XML property-list dictionary of 5,000 to
// 40,000 entries, and looking up every key of the dictionary read; after the
// figures it prints the time ratio per doubling of the entries (linear: 2).
#include "platform/property_list.h"

#include "growth_reporter.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The text builders and lookUpEveryKey all take their names from here, so each key looked up is
// one the dictionary text holds; key(7) gives menu.item.7.title.
std::string key(int i) {
    return "menu.item." + std::to_string(i) + ".title";
}

std::string stringsText(int count) {
    std::string text = "/* Localised texts */\n";
    for (int i = 0; i < count; ++i)
        text += "\"" + key(i) + "\" = \"Entry number " + std::to_string(i) + "\";\n";
    return text;
}

std::string dictionaryText(int count) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (int i = 0; i < count; ++i)
        text += "\t<key>" + key(i) + "</key>\n\t<string>Entry number " + std::to_string(i) +
                "</string>\n";
    return text + "</dict>\n</plist>\n";
}

void readStrings(benchmark::State &state) {
    const std::string text = stringsText(static_cast<int>(state.range(0)));
    // The text is built before the loop, so its string work stays out of the time and the loop
    // measures the reading alone.
    for (auto _ : state) {
        auto result = platform::readStringsFile(text);
        benchmark::DoNotOptimize(result.value);
    }
    // main() passes this counter's name to sizeInCounter; if the two names differ, the sampler
    // finds no size and the growth lines are missing.
    state.counters["entries"] = static_cast<double>(state.range(0));
}

void readDictionary(benchmark::State &state) {
    const std::string text = dictionaryText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto result = platform::readPropertyList(text);
        benchmark::DoNotOptimize(result.value);
    }
    state.counters["entries"] = static_cast<double>(state.range(0));
}

void lookUpEveryKey(benchmark::State &state) {
    const int count = static_cast<int>(state.range(0));
    const auto dictionary = platform::readPropertyList(dictionaryText(count)).value;
    // Made ahead of the loop, so that joining the key strings is not timed as part of the lookup.
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back(key(i));
    // One iteration looks up all count keys, so a constant cost per lookup shows as a ratio of 2
    // per doubling.
    for (auto _ : state)
        for (const auto &k : keys)
            benchmark::DoNotOptimize(dictionary->find(k));
    state.counters["entries"] = static_cast<double>(count);
}

void sizes(benchmark::internal::Benchmark *bench) {
    // Each size is twice the one before, so the ratio between neighbours is already the ratio per
    // doubling.
    for (int entries : {5000, 10000, 20000, 40000})
        bench->Arg(entries);
    bench->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(readStrings)->Apply(sizes);
BENCHMARK(readDictionary)->Apply(sizes);
BENCHMARK(lookUpEveryKey)->Apply(sizes);

int main(int argc, char **argv) {
    return runWithGrowthReport(argc, argv, sizeInCounter("entries"));
}
