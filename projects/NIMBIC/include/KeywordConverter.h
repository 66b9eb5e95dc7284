// Translation between the print dialog's items (PSD items) and the job-ticket
// generator's items (NIMBIC items): item names one-to-one, item values keyed
// by item and value together. Lookups answer with an empty optional where
// there is no counterpart; callers then skip the item or keep their text.
#ifndef NIMBIC_KEYWORD_CONVERTER_H
#define NIMBIC_KEYWORD_CONVERTER_H

#include "nimbic_export.h"

#include <boost/optional.hpp>

#include <functional>
#include <map>
#include <string>

namespace varnholt_driver {

// Refers to two objects that outlive it; copies nothing. Ordered by the first
// text, then by the second.
template <class T1, class T2> struct ReferencePair {
    ReferencePair(const T1 &first_, const T2 &second_) : first(first_), second(second_) {}

    bool operator<(const ReferencePair &other) const {
        const int order = first.compare(other.first);
        if (order != 0) return order < 0;
        return second < other.second;
    }

    const T1 &first;
    const T2 &second;
};

class NIMBIC_API KeywordConverter {
  public:
    typedef std::map<std::wstring, std::reference_wrapper<const std::wstring>> ItemnameMap;
    typedef ReferencePair<std::wstring, std::wstring> ItemValue;
    typedef std::map<ItemValue, ItemValue> ValueMap;

    KeywordConverter() = delete;

    // PSD item name to the NIMBIC item-name constant, built on first use.
    static const ItemnameMap &mapItemnamePsd2Nimbic();
    // NIMBIC item name to the PSD item name, filled on first use.
    static const ItemnameMap &mapItemnameNimbic2Psd();
    static boost::optional<std::wstring> toNimbicItemname(const std::wstring &psdItem);
    static boost::optional<std::wstring> toPsdItemname(const std::wstring &nimbicItem);

    // (PSD item, PSD value) to (NIMBIC item, NIMBIC value), and the inverse,
    // which keeps the PSD pair that sorts first where several lead to one
    // NIMBIC pair. Both are filled on first use.
    static const ValueMap &mapValuePsd2Nimbic();
    static const ValueMap &mapValueNimbic2Psd();
    // The runs of the value table; an entry already in the map stays.
    static void create1stPartMapValuePsd2Nimbic(ValueMap &map);
    static void create2ndPartMapValuePsd2Nimbic(ValueMap &map);
    static void create3rdPartMapValuePsd2Nimbic(ValueMap &map);
    static void create4thPartMapValuePsd2Nimbic(ValueMap &map);
    // The one row of a free-text item: its keyword for the printer's setting.
    static void createMapStringPSDTypeValuePsd2Nimbic(ValueMap &map);
    static boost::optional<std::wstring> toNimbicValue(const std::wstring &psdItem,
                                                       const std::wstring &psdValue);
    static boost::optional<std::wstring> toPsdValue(const std::wstring &nimbicItem,
                                                    const std::wstring &nimbicValue);
    // Whether the value is a fixed keyword of a free-text PSD item.
    static bool isUniqueStringItemValue(const std::wstring &psdItem, const std::wstring &psdValue);
};

} // namespace varnholt_driver

#endif // NIMBIC_KEYWORD_CONVERTER_H
