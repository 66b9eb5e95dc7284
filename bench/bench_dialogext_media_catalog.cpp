// The print dialog over the fixture queue with a media catalog of N = 500 to
// 8,000 entries: one dialog session (the plug-in's panels, a few settings
// changed as the controls would, the panels saved) per size, and the same
// session without a catalog as the reference the catalog adds to. After the
// figures the run prints the time ratio per doubling of N (linear: 2).
#include "PpdFixture.h"

#include "model/CapsDB.h"
#include "model/DynamicPPD.h"
#include "model/Metadata.h"

#include <platform/bundle.h>
#include <platform/print_dialog.h>
#include <platform/print_job.h>
#include <platform/property_list.h>

#include "growth_reporter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using PL = platform::PropertyList;

// A medium as catalogs describe it; the entries differ in name, units and size so
// that both unit paths and the paper-size search are taken.
PL entry(int i) {
    const bool metric = i % 2 == 0;
    const std::string width = metric ? "595.28" : std::to_string(612 + i % 7);
    const std::string length = metric ? "841.89" : "792";
    PL::DictionaryType attributes = {
        {"media-id", PL("Medium " + std::to_string(i))},
        {"media-comment", PL("catalog entry " + std::to_string(i))},
        {"media-input-tray-name", PL("Tray-2,Tray-1")},
        {"media-units", PL(metric ? "Millimeters" : "Inches")},
        {"media-x-dimension", PL(width)},
        {"media-y-dimension", PL(length)},
        {"media-operator-intervention-for-custom-dimension", PL(i % 5 == 0 ? "true" : "false")},
        {"media-feed-edge", PL("1")},
        {"media-weight", PL("80.5")},
        {"media-color", PL("4")},
        {"media-type-details", PL("Stationery")},
        {"media-front-coating-detail", PL("2")},
        {"media-front-coatings", PL("3")},
        {"media-back-coatings", PL("1")},
        {"media-set-count", PL("5")},
        {"media-tab-offset", PL("12.5")},
        {"media-tab-width", PL("36")},
        {"media-tab-extension", PL("9.75")},
        {"media-tab-shift", PL("2.25")},
        {"media-sensitive-edge", PL("1")},
        {"media-sensitive-side", PL("0")},
        {"media-imagable-side", PL("2")},
        {"media-texture", PL("velacrest:Silk")},
        {"media-hole-count", PL("3")},
    };
    // Some of the registration offsets and colour profiles; the others
    // are missing, as in most catalogs, and still make their cells.
    for (const char *axis : {"x", "y"})
        attributes.emplace_back(std::string("media-print-registration-simplex-") + axis, PL("1.5"));
    for (const char *side : {"front", "back"})
        attributes.emplace_back(std::string("media-color-profile-output-text-") + side,
                                PL("profile-" + std::to_string(i % 3) + ".icc"));
    return PL::dictionary(attributes);
}

// The fixture queue's PPD with a catalog of count entries (none: no catalog).
std::string queuePpd(int count, const std::string &psdDirectory) {
    std::string lines = fixture::chunkLines(
        "QXPsdPpdConversionMap", PL::dictionary({{"staple", "Staple"}, {"punch", "PunchUnit"}}));
    if (count > 0) {
        PL::ArrayType entries;
        entries.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            entries.push_back(entry(i));
        lines += fixture::chunkLines("QXMedia", PL::array(entries));
    }
    return fixture::basePpd(lines, psdDirectory);
}

// One session: the panels over the queue, a few changes, the panels saved.
void dialogSession(const std::shared_ptr<platform::Bundle> &bundle, const fixture::OpenedPpd &ppd) {
    auto printer = std::make_shared<platform::RecordingPrinter>("bench-queue");
    platform::PpdPrintDialogHost host(ppd.document(), printer);
    std::string error;
    auto plugin = platform::loadPrintDialogPlugin(bundle, &error);
    if (!plugin) return;
    auto panels = plugin->PDEPanelsForType(platform::kPrinterPanelType, &host);
    if (auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB()) {
        db->setValue(QV27T4W8_CLS_Value::valueWithString("topleft"), "staple");
        db->setValue(QV27T4W8_CLS_Value::valueWithString("Road job"), "jobname");
    }
    for (const auto &panel : panels)
        panel->saveValuesAndReturnError(nullptr);
    benchmark::DoNotOptimize(host.printSettings()->values().size());
    panels.clear();
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr,
                                                            nullptr);
}

void runSessions(benchmark::State &state, int count) {
    auto bundle = platform::Bundle::open(DIALOGEXT_BUNDLE_DIR);
    if (!bundle) {
        state.SkipWithError("no plug-in bundle");
        return;
    }
    fixture::OpenedPpd ppd(queuePpd(count, bundle->resourcesPath()));
    if (!ppd.handle()) {
        state.SkipWithError(ppd.error().c_str());
        return;
    }
    auto media = QV27T4W8_CLS_DynamicPPDReader(PPD::ppdWithPPDStruct(ppd.handle()))
                     .arrayForPPDKey("QXMedia");
    if (count > 0 && (!media || media->arrayValue().size() != static_cast<std::size_t>(count))) {
        state.SkipWithError("the queue's catalog cannot be read back");
        return;
    }
    for (auto _ : state)
        dialogSession(bundle, ppd);
}

void BM_DialogWithoutCatalog(benchmark::State &state) {
    runSessions(state, 0);
}

void BM_DialogWithMediaCatalog(benchmark::State &state) {
    runSessions(state, static_cast<int>(state.range(0)));
    state.counters["n"] = static_cast<double>(state.range(0));
    state.SetLabel("entries " + std::to_string(state.range(0)));
}

} // namespace

BENCHMARK(BM_DialogWithoutCatalog)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_DialogWithMediaCatalog)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

int main(int argc, char **argv) {
    return runWithGrowthReport(argc, argv, sizeInCounter("n", RunTime::Cpu));
}
