/*
 * Turns page-range text such as "3-7,12,20-" into pairs of start and end page. getPageRanges
 * drives the work: it splits at commas, splits each part at its hyphen, drops the parts that
 * cannot be used and converts the rest to numbers. Faults are collected as error codes beside the
 * result instead of stopping the work, so the usable ranges of a partly wrong text are still
 * returned. The hyphen check must come before the range check, because the number steps count on
 * at most two texts per entry.
 */
#include "PageNumberDecomposer.h"

#include "ConvertToMac.h"
#include "StringUtl.h"

#include <algorithm>

namespace varnholt_driver {

namespace {

const wchar_t kRangeSeparator[] = L",";
const wchar_t kPageSeparator[] = L"-";
const wchar_t kHyphen = L'-';

// A number the reader cannot use: not a number, 0, below the first page or
// above the last. The integer reading is tested too, since it is what the
// pair receives ("0x10" reads 16 as a double but 0 as an int).
bool failsRangeTest(const std::wstring &text) {
    // Read as a double so that a number too large for int is compared at its real size. "nan"
    // passes both comparisons, and only its integer reading, 0, rejects it.
    const double value = _wtof(text.c_str());
    return value > PageNumberDecomposer::MAX_PAGE || value < PageNumberDecomposer::MIN_PAGE ||
           _wtoi(text.c_str()) < PageNumberDecomposer::MIN_PAGE;
}

bool entryFailsRangeTest(const PageNumberDecomposer::Entry &entry) {
    return std::any_of(entry.begin(), entry.end(), [](const std::wstring &text) {
        // An empty text is the open side of a range such as "-5" and gets its default later, so it
        // is not tested.
        return !text.empty() && failsRangeTest(text);
    });
}

} // namespace

// One hyphen with a number on either side is allowed, so "-5" and "5-" pass, while "-", "--" and
// "3-5-7" are caught.
bool PageNumberDecomposer::WrongHyphenUsage::operator()(const std::wstring &part) const {
    return part == kPageSeparator || std::count(part.begin(), part.end(), kHyphen) >= 2;
}

std::vector<PageNumberDecomposer::PagePair>
PageNumberDecomposer::getPageRanges(std::vector<PageDecomposeError_E> &errors,
                                    const std::wstring &text) {
    std::vector<std::wstring> parts = SplitString(text, kRangeSeparator, true);
    std::vector<Entry> entries;
    // This first split still includes the wrongly hyphenated parts, so a lone "-" is reported as
    // wrong hyphen use and not also as an empty string.
    splitStringWithHyphen(parts, entries);
    if (isEmptyString(entries)) errors.push_back(ERROR_EMPTY_STRING);
    if (isWrongUseOfHyphen(parts)) errors.push_back(ERROR_WRONG_USE_OF_HYPHEN);

    parts = deletePageRangeWrongHyphen(parts);
    entries.clear();
    splitStringWithHyphen(parts, entries);
    if (isOutOfRange(entries)) errors.push_back(ERROR_OUT_OF_RANGE);

    const std::vector<PagePair> pairs =
        convertVectorToPair(convertWstingToInt(deletePageRangeOutofRange(entries)));
    if (isStartExceedsEnd(pairs)) errors.push_back(ERROR_START_EXCEEDS_END);
    return pairs;
}

// Appends to entries without clearing them: "5" gives {"5", "5"}, "3-7" gives {"3", "7"} and "-5"
// gives {"", "5"}. For "5-" the first text keeps its hyphen, at which the number readers stop.
void PageNumberDecomposer::splitStringWithHyphen(const std::vector<std::wstring> &parts,
                                                 std::vector<Entry> &entries) {
    for (const std::wstring &part : parts) {
        if (part.empty()) continue;
        if (part.find(kHyphen) == std::wstring::npos)
            entries.push_back(Entry{part, part});
        else if (part.back() == kHyphen)
            entries.push_back(Entry{part, std::wstring()});
        else
            entries.push_back(SplitString(part, kPageSeparator, true));
    }
}

bool PageNumberDecomposer::isEmptyString(const std::vector<Entry> &entries) {
    return entries.empty();
}

bool PageNumberDecomposer::isWrongUseOfHyphen(const std::vector<std::wstring> &parts) {
    return std::any_of(parts.begin(), parts.end(), WrongHyphenUsage());
}

std::vector<std::wstring>
PageNumberDecomposer::deletePageRangeWrongHyphen(const std::vector<std::wstring> &parts) {
    std::vector<std::wstring> kept;
    std::remove_copy_if(parts.begin(), parts.end(), std::back_inserter(kept), WrongHyphenUsage());
    return kept;
}

bool PageNumberDecomposer::isOutOfRange(const std::vector<Entry> &entries) {
    return std::any_of(entries.begin(), entries.end(), entryFailsRangeTest);
}

// Uses the same test as isOutOfRange, so what is reported and what is dropped agree.
std::vector<PageNumberDecomposer::Entry>
PageNumberDecomposer::deletePageRangeOutofRange(const std::vector<Entry> &entries) {
    std::vector<Entry> kept;
    std::remove_copy_if(entries.begin(), entries.end(), std::back_inserter(kept),
                        entryFailsRangeTest);
    return kept;
}

std::vector<std::vector<int>>
PageNumberDecomposer::convertWstingToInt(const std::vector<Entry> &entries) {
    std::vector<std::vector<int>> numbers;
    numbers.reserve(entries.size());
    for (const Entry &entry : entries) {
        const bool hasStart = !entry.empty() && !entry[0].empty();
        const bool hasEnd = entry.size() > 1 && !entry[1].empty();
        // Open sides get their defaults here: "-5" becomes {MIN_PAGE, 5} and "5-" becomes {5,
        // END_PAGE}.
        numbers.push_back({hasStart ? _wtoi(entry[0].c_str()) : MIN_PAGE,
                           hasEnd ? _wtoi(entry[1].c_str()) : END_PAGE});
    }
    return numbers;
}

std::vector<PageNumberDecomposer::PagePair>
PageNumberDecomposer::convertVectorToPair(const std::vector<std::vector<int>> &numbers) {
    std::vector<PagePair> pairs;
    pairs.reserve(numbers.size());
    for (const std::vector<int> &list : numbers) {
        const int start = list.empty() ? MIN_PAGE : list[0];
        pairs.emplace_back(start, list.size() > 1 ? list[1] : start);
    }
    return pairs;
}

bool PageNumberDecomposer::isStartExceedsEnd(const std::vector<PagePair> &pairs) {
    return std::any_of(pairs.begin(), pairs.end(), [](const PagePair &pair) {
        // END_PAGE marks an open end and is no page to compare. A pair such as (7, 3) is reported
        // but stays in the result.
        return pair.second < pair.first && pair.second != END_PAGE;
    });
}

} // namespace varnholt_driver
