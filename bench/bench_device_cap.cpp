// Reading a DevCaps document with 0, 10, 100 and 1000 media-catalog entries.
#include "DeviceCap.h"
#include "DeviceCapFactory.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::string document(int entries) {
    // The velacrest prefix must be bound on the root because the entries use it in an attribute
    // name, velacrest:MediaUsage. The empty DevCap is written whatever the count, so even 0
    // entries would leave a Media element behind.
    std::string text = "<DeviceCap xmlns:velacrest='urn:velacrest'><DevCaps Name='Media'><DevCap/>";
    for (int i = 0; i < entries; ++i) {
        text += "<DevCap DevNS='VelaCrest' velacrest:MediaUsage='Loaded'><DevCap Name='Location'>"
                "<StringState Name='LocationName'><Value AllowedValue='Tray " +
                std::to_string(i) + "'/></StringState></DevCap></DevCap>";
    }
    return text + "</DevCaps></DeviceCap>";
}

void readCatalog(benchmark::State &state) {
    // A negative size picks the bare root element, which document() cannot produce; building the
    // text here keeps its cost out of the timed loop.
    const std::string text = state.range(0) < 0 ? std::string("<DeviceCap/>") : document(static_cast<int>(state.range(0)));
    DeviceCapFactory factory;
    for (auto _ : state) {
        std::unique_ptr<DeviceCap> set(factory.newDeviceCap(text));
        benchmark::DoNotOptimize(set.get());
    }
}

} // namespace

// -1: the empty set, without any DevCaps element.
BENCHMARK(readCatalog)->Arg(-1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
