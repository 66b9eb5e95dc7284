// Building a capability set from DevCaps documents with 10, 100 and 1000
// ColorSpaceConversionOps and as many ScreenSelectors; after the figures it
// prints the time ratio per doubling of the document (linear: 2).
#include "DeviceCap.h"
#include "DeviceCapFactory.h"

#include "growth_reporter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Both loops index this with i % 5, so that divisor has to stay equal to the number of entries; a
// longer list would leave its tail unused, a shorter one would be read past its end.
const char *const kObjects[] = {"All", "ImagePhotographic", "LineArt", "SmoothShades", "Text"};

std::string document(int count) {
    std::string text = "<DeviceCap><DevCaps Name='ColorSpaceConversionParams'><DevCap>";
    for (int i = 0; i < count; ++i) {
        // The copy into a std::string is what lets + join the pieces: the neighbouring literals
        // merge first, and two plain char pointers cannot be added. The second loop wraps its
        // entry for the same reason.
        const std::string objects = kObjects[i % 5];
        text += "<DevCap Name='ColorSpaceConversionOp'>"
                "<EnumerationState Name='Operation' AllowedValueList='Convert'/>"
                "<EnumerationState Name='SourceCS' AllowedValueList='All'/>"
                "<EnumerationState Name='SourceObjects' AllowedValueList='" + objects + "'/>"
                "<BooleanState Name='PreserveBlack' AllowedValueList='true false'/>"
                "<BooleanState Name='velacrest:BlackPointCompensation' AllowedValueList='true'/>"
                "<NumberState Name='RGBGray2BlackThreshold' AllowedValueList='0 ~ 1' DefaultValue='0.5'/></DevCap>";
    }
    text += "</DevCap></DevCaps><DevCaps Name='ScreeningParams'><DevCap>";
    for (int i = 0; i < count; ++i) {
        // Each selector gets its own frequency, 100 + i, so 1000 of them run from 100 to 1099,
        // while the source objects repeat after five.
        text += "<DevCap Name='ScreenSelector'>"
                "<EnumerationState Name='SourceObjects' AllowedValueList='" + std::string(kObjects[i % 5]) + "'/>"
                "<NumberState Name='Frequency' AllowedValueList='" + std::to_string(100 + i) + "'/>"
                "<NameState Name='SpotFunction' AllowedValueList='Line SimpleDot'/></DevCap>";
    }
    return text + "</DevCap></DevCaps></DeviceCap>";
}

void buildCapabilitySet(benchmark::State &state) {
    const std::string text = document(static_cast<int>(state.range(0)));
    // Text and factory are made before the loop, so an iteration times reading the text and, as
    // the unique_ptr goes out of scope, freeing the set.
    DeviceCapFactory factory;
    for (auto _ : state) {
        std::unique_ptr<DeviceCap> set(factory.newDeviceCap(text));
        benchmark::DoNotOptimize(set.get());
    }
    state.counters["ops"] = static_cast<double>(state.range(0));
}

} // namespace

// The sizes are tenfold apart, about 3.32 doublings a step, so linear cost shows as ten times the
// time per step.
BENCHMARK(buildCapabilitySet)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) { return runWithGrowthReport(argc, argv, sizeInCounter("ops")); }
