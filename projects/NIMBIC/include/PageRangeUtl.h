// Writer of canonical page-range texts, and the number and list formatting it
// uses.
#ifndef NIMBIC_PAGE_RANGE_UTL_H
#define NIMBIC_PAGE_RANGE_UTL_H

#include "nimbic_export.h"

#include <string>
#include <utility>
#include <vector>

namespace varnholt_driver {

class NIMBIC_API PageRangeUtl {
  public:
    PageRangeUtl() = delete;

    // Sorted by start, overlapping and adjacent ranges merged, written as
    // "1-3,5,7-".
    static std::wstring ToCanonicalPageRangeString(const std::vector<std::pair<int, int>> &pairs);
};

} // namespace varnholt_driver

// value / 10^digits in fixed notation with exactly digits decimals, the
// decimal point being the user's locale's (GetDecimalPoint).
NIMBIC_API std::wstring ToString(int value, unsigned int digits);

// The texts joined by separator.
NIMBIC_API std::wstring ConnectStrings(const std::vector<std::wstring> &texts,
                                       const std::wstring &separator);

// First character of the user's current locale's decimal separator, asked
// anew at every call; '.' when the locale has none.
NIMBIC_API wchar_t GetDecimalPoint();

#endif // NIMBIC_PAGE_RANGE_UTL_H
