// Typed page lists and the range texts: parsing never fails, the two lists
// never both hold entries, every range lies in the valid pages, and a
// range's text parses back to the same range.
#include "features/SPRecord.h"
#include "features/UserInputPages.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);
    QV27T4W8_CLS_UserInputPages pages(text);
    if (!pages.pageRanges().empty() && !pages.parseErrors().empty()) std::abort();
    for (int code : pages.parseErrors())
        if (code < 0 || code > 3) std::abort();
    for (const auto &range : pages.pageRanges()) {
        if (range.location < 1 || range.location > 2147483647) std::abort();
        if (range.length > 0 && range.lastPage() > 2147483647) std::abort();
        std::string again = QV27T4W8_CLS_SPRecord::rangeStringWithRange(range);
        QV27T4W8_CLS_UserInputPages reparsed(again);
        if (reparsed.pageRanges().size() != 1 || reparsed.pageRanges()[0] != range) std::abort();
        auto value = QV27T4W8_CLS_VHPageRange::pageRangeWithRange(range);
        if (!value || value->stringValue() != again) std::abort();
    }
    QV27T4W8_CLS_UserInputPages::VH_sortList(pages.pageRanges());
    return 0;
}
