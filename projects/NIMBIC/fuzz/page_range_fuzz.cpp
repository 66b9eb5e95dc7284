// Page-range texts as the user may type them: the reader must report every
// fault by code, and a clean text's canonical form must read back clean,
// sorted and disjoint.
#include "PageNumberDecomposer.h"
#include "PageRangeUtl.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using varnholt_driver::PageDecomposeError_E;
using varnholt_driver::PageNumberDecomposer;
using varnholt_driver::PageRangeUtl;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

bool validPage(int page) {
    return page >= PageNumberDecomposer::MIN_PAGE;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // Bytes as characters: the reader sees the separators, digits, blanks
    // and anything else the input holds.
    std::wstring text;
    text.reserve(size);
    for (std::size_t i = 0; i < size; ++i)
        text.push_back(static_cast<wchar_t>(data[i]));

    std::vector<PageDecomposeError_E> codes;
    const std::vector<std::pair<int, int>> pairs = PageNumberDecomposer::getPageRanges(codes, text);
    for (const auto &pair : pairs) {
        require(validPage(pair.first));
        require(pair.second == PageNumberDecomposer::END_PAGE || validPage(pair.second));
    }
    const std::wstring canonical = PageRangeUtl::ToCanonicalPageRangeString(pairs);
    if (!codes.empty()) return 0;

    std::vector<PageDecomposeError_E> again;
    const std::vector<std::pair<int, int>> merged =
        PageNumberDecomposer::getPageRanges(again, canonical);
    require(again.empty());
    require(merged.empty() == pairs.empty());
    for (std::size_t i = 0; i < merged.size(); ++i) {
        const bool open = merged[i].second == PageNumberDecomposer::END_PAGE;
        require(open || merged[i].first <= merged[i].second);
        require(!open || i + 1 == merged.size());
        if (i + 1 < merged.size())
            require(static_cast<long long>(merged[i].second) + 1 < merged[i + 1].first);
    }
    require(PageRangeUtl::ToCanonicalPageRangeString(merged) == canonical);
    return 0;
}
