#include "PageRangeUtl.h"

#include "PageNumberDecomposer.h"

#include <platform/locale.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>

namespace varnholt_driver {

namespace {

typedef PageNumberDecomposer::PagePair PagePair;

const std::wstring PAGE_SEPARATOR = L"-";
const std::wstring RANGE_SEPARATOR = L",";
const std::wstring END_PAGE_STRING = L"";

bool CmpPageRangeStart(const PagePair &a, const PagePair &b) {
    return a.first < b.first;
}

// An open end counts as the last page when ranges are compared.
std::int64_t comparableEnd(int end) {
    return end == PageNumberDecomposer::END_PAGE ? PageNumberDecomposer::MAX_PAGE : end;
}

// Neither overlapping nor adjacent. Wide arithmetic: start - 1 must not
// overflow for any int.
bool apart(const PagePair &current, const PagePair &next) {
    return comparableEnd(current.second) < std::int64_t(next.first) - 1 ||
           comparableEnd(next.second) < std::int64_t(current.first) - 1;
}

int mergedEnd(int a, int b) {
    if (a == PageNumberDecomposer::END_PAGE || b == PageNumberDecomposer::END_PAGE)
        return PageNumberDecomposer::END_PAGE;
    return std::max(a, b);
}

std::wstring rangeText(const PagePair &pair) {
    std::wstring text = ToString(pair.first, 0);
    if (pair.first == pair.second) return text;
    text += PAGE_SEPARATOR;
    text +=
        pair.second == PageNumberDecomposer::END_PAGE ? END_PAGE_STRING : ToString(pair.second, 0);
    return text;
}

} // namespace

std::wstring PageRangeUtl::ToCanonicalPageRangeString(const std::vector<PagePair> &pairs) {
    std::vector<PagePair> ranges(pairs);
    std::sort(ranges.begin(), ranges.end(), CmpPageRangeStart);
    // Merge in place: ranges[0..last] are the merged ranges so far.
    std::size_t last = 0;
    for (std::size_t i = 1; i < ranges.size(); ++i) {
        if (apart(ranges[last], ranges[i]))
            ranges[++last] = ranges[i];
        else
            ranges[last].second = mergedEnd(ranges[last].second, ranges[i].second);
    }
    if (!ranges.empty()) ranges.resize(last + 1);

    std::vector<std::wstring> texts;
    texts.reserve(ranges.size());
    for (const PagePair &range : ranges)
        texts.push_back(rangeText(range));
    return ConnectStrings(texts, RANGE_SEPARATOR);
}

} // namespace varnholt_driver

namespace {

// Decimals the fixed-notation writer can be given with room for the rest.
const unsigned int kMaxDigits = 2147483647u - 16u;

} // namespace

std::wstring ToString(int value, unsigned int digits) {
    std::wstring text;
    try {
        if (digits == 0) return std::to_wstring(value);
        if (digits > kMaxDigits) return text;
        double scaled = value;
        for (unsigned int i = 0; i < digits && scaled != 0.0; ++i)
            scaled /= 10.0;
        // Fixed notation as printf's "%.*f" in the C locale writes it; the
        // user's decimal point goes in afterwards. After one division the
        // integer part has at most nine digits.
        std::string narrow(digits + 16, '\0');
        const std::to_chars_result written =
            std::to_chars(&narrow[0], &narrow[0] + narrow.size(), scaled, std::chars_format::fixed,
                          static_cast<int>(digits));
        if (written.ec != std::errc()) return text;
        narrow.resize(static_cast<std::size_t>(written.ptr - narrow.data()));
        text.assign(narrow.begin(), narrow.end());
        const std::size_t point = text.find(L'.');
        if (point != std::wstring::npos) text[point] = GetDecimalPoint();
    } catch (const std::exception &) {
        // The text built so far.
    }
    return text;
}

std::wstring ConnectStrings(const std::vector<std::wstring> &texts, const std::wstring &separator) {
    std::wstring joined;
    try {
        std::size_t total = 0;
        for (const std::wstring &text : texts)
            total += text.size() + separator.size();
        joined.reserve(total);
        for (const std::wstring &text : texts) {
            joined += text;
            joined += separator;
        }
        if (!texts.empty()) joined.resize(joined.size() - separator.size());
    } catch (const std::exception &) {
        // The text built so far.
    }
    return joined;
}

wchar_t GetDecimalPoint() {
    const std::wstring separator = platform::decimal_separator();
    return separator.empty() ? L'.' : separator[0];
}
