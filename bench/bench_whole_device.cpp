// A whole device's special capabilities: reading and writing the device
// fixture with 1, 10 and 100 times its mark objects and interleaves, and
// writing 1, 10 and 100 insert sheets and interleaves.
#include "CapInsertSheetType.h"
#include "DevCapWriter.h"
#include "DeviceCap.h"
#include "DeviceCapFactory.h"
#include "XMLUtil.h"

#include <benchmark/benchmark.h>

#include <xercesc/dom/DOM.hpp>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// The fixture beside this source, or below the working directory.
std::string fixture() {
    const std::string relative = "ferrix/tests/fixtures/devcap/device/whole_device.xml";
    std::string source = __FILE__;
    // Keeps the directory with its slash. If the path has no slash, rfind gives npos, npos + 1 is
    // 0 and the directory is empty, which leaves a path relative to the working directory.
    source = source.substr(0, source.rfind('/') + 1);
    for (const std::string &path : {source + "../" + relative, relative, "../" + relative}) {
        std::ifstream in(path);
        if (!in) continue;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // An empty string stands for "not found"; the benchmarks test for it and skip.
    return std::string();
}

// The block of text from the first occurrence of begin through the end of
// its DevCap element (no nested DevCap of that name inside).
std::string block(const std::string &text, const std::string &begin) {
    const std::string::size_type from = text.find(begin);
    if (from == std::string::npos) return std::string();
    std::string::size_type at = from + begin.size();
    // Starts at 1 because begin itself holds the opening tag. Each nested opening tag adds one,
    // each closing tag takes one away, and the block ends at 0.
    int depth = 1;
    while (depth > 0) {
        const std::string::size_type open = text.find("<DevCap", at);
        const std::string::size_type close = text.find("</DevCap>", at);
        if (close == std::string::npos) return std::string();
        if (open != std::string::npos && open < close) {
            const std::string::size_type end = text.find('>', open);
            // A tag ending in "/>" has no closing tag of its own, so counting it would carry the
            // block past its end.
            if (text[end - 1] != '/') ++depth;
            at = end + 1;
        } else {
            --depth;
            // 9 is the length of "</DevCap>", so the closing tag belongs to the block.
            at = close + 9;
        }
    }
    return text.substr(from, at - from);
}

// The fixture with each mark object and interleave description repeated.
std::string scaled(int times) {
    std::string text = fixture();
    const std::string mark = block(text, "<DevCap Name=\"velacrest:MarkObject\">");
    const std::string sheet = block(text, "<DevCap Name=\"InsertSheet\">\n        <EnumerationState Name=\"SheetType\" "
                                          "AllowedValueList=\"SeparatorSheet\"/>");
    std::string more;
    // The fixture already holds one of each, so 10 times means adding 9, and 1 leaves the text as
    // it is. An empty fixture gives empty blocks and stays empty.
    for (int i = 1; i < times; ++i) more += mark + sheet;
    const std::string::size_type at = text.find(mark);
    if (at != std::string::npos) text.insert(at, more);
    return text;
}

void readWholeDevice(benchmark::State &state) {
    const std::string text = scaled(static_cast<int>(state.range(0)));
    if (text.empty()) {
        state.SkipWithError("the device fixture was not found");
        return;
    }
    DeviceCapFactory factory;
    for (auto _ : state) {
        // The set is freed at the end of each iteration, so its destruction is part of the reading
        // time.
        std::unique_ptr<DeviceCap> set(factory.newDeviceCap(text));
        benchmark::DoNotOptimize(set.get());
    }
}

void writeWholeDevice(benchmark::State &state) {
    const std::string text = scaled(static_cast<int>(state.range(0)));
    DeviceCapFactory factory;
    // The factory is not called for an empty text, so the null check below covers both a fixture
    // not found and one that could not be read.
    std::unique_ptr<DeviceCap> set(text.empty() ? nullptr : factory.newDeviceCap(text));
    if (!set) {
        state.SkipWithError("the device fixture could not be read");
        return;
    }
    for (auto _ : state) {
        std::string written = set->toString(false);
        benchmark::DoNotOptimize(written.data());
    }
}

// A new capability with one range and a default, handed to a setter by the callers here; codes(1,
// 5, 2) has the range 1 to 5 and the default 2.
CapIntegerType *codes(long lower, long upper, long defaults) {
    auto *capability = new CapIntegerType();
    capability->addRange(lower, upper);
    capability->setDefault(defaults);
    return capability;
}

void writeInsertSheets(benchmark::State &state) {
    CapJtObjType container("job-insert-sheets");
    // Each pass adds two children, an insert sheet and an interleave, so the argument 100 gives
    // 200 children. The sheets differ by their page, i + 1, while the interleaves are all alike.
    for (long i = 0; i < state.range(0); ++i) {
        auto *sheet = new CapInsertSheetType();
        sheet->setInsertSheetPages(codes(i + 1, i + 1, i + 1));
        sheet->setInsertSheetPosition(codes(2, 2, 2));
        sheet->setInsertSheetCopies(codes(1, 5, 2));
        container.addChildCapability(sheet);
        auto *interleave = new CapInsertSheetType();
        interleave->setInsertSheetContent(codes(1, 1, 1));
        interleave->setInsertSheetCopies(codes(1, 9, 1));
        container.addChildCapability(interleave);
    }
    DevCapWriter writer;
    for (auto _ : state) {
        // Every iteration writes into a new, empty element; with a shared one the output of
        // earlier iterations would pile up.
        XMLUtil::DOMElement *root = XMLUtil::newElement("DeviceCap");
        writer.writeInsertAndOrInterleaveSheets(root, &container, "", false);
        benchmark::DoNotOptimize(root);
        // Releasing the document frees the root and all that was written below it, so root must
        // not be used after this.
        root->getOwnerDocument()->release();
    }
}

} // namespace

BENCHMARK(readWholeDevice)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(writeWholeDevice)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(writeInsertSheets)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
