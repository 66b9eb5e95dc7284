// Reader of page-range texts such as "1,3-5,7-": (start, end) pairs with
// 1-based pages, END_PAGE for an open end, and a code for each kind of fault.
#ifndef NIMBIC_PAGE_NUMBER_DECOMPOSER_H
#define NIMBIC_PAGE_NUMBER_DECOMPOSER_H

#include "nimbic_export.h"

#include <string>
#include <utility>
#include <vector>

namespace varnholt_driver {

enum PageDecomposeError_E {
    ERROR_EMPTY_STRING = 0,
    ERROR_WRONG_USE_OF_HYPHEN = 1,
    ERROR_OUT_OF_RANGE = 2,
    ERROR_START_EXCEEDS_END = 3,
};

class NIMBIC_API PageNumberDecomposer {
  public:
    typedef std::pair<int, int> PagePair;
    typedef std::vector<std::wstring> Entry;

    static constexpr int MIN_PAGE = 1;
    static constexpr int MAX_PAGE = 2147483647;
    static constexpr int END_PAGE = -1;

    PageNumberDecomposer() = delete;

    // Pairs in the order of the text. Each kind of fault appends its code
    // once, in code order; faulty parts are dropped, except pairs whose end
    // is below their start (code 3), which stay.
    static std::vector<PagePair> getPageRanges(std::vector<PageDecomposeError_E> &errors,
                                               const std::wstring &text);

    // One entry per non-empty part: (part, part) for a single page, (part,
    // "") for a part ending with "-", else the pieces between the "-".
    static void splitStringWithHyphen(const std::vector<std::wstring> &parts,
                                      std::vector<Entry> &entries);
    static bool isEmptyString(const std::vector<Entry> &entries);
    static bool isWrongUseOfHyphen(const std::vector<std::wstring> &parts);
    static std::vector<std::wstring>
    deletePageRangeWrongHyphen(const std::vector<std::wstring> &parts);
    static bool isOutOfRange(const std::vector<Entry> &entries);
    static std::vector<Entry> deletePageRangeOutofRange(const std::vector<Entry> &entries);
    static std::vector<std::vector<int>> convertWstingToInt(const std::vector<Entry> &entries);
    static std::vector<PagePair> convertVectorToPair(const std::vector<std::vector<int>> &numbers);
    static bool isStartExceedsEnd(const std::vector<PagePair> &pairs);

    // A part that is a lone "-" or holds two or more "-".
    struct NIMBIC_API WrongHyphenUsage {
        bool operator()(const std::wstring &part) const;
    };
};

} // namespace varnholt_driver

#endif // NIMBIC_PAGE_NUMBER_DECOMPOSER_H
