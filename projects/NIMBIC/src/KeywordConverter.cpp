#include "KeywordConverter.h"

#include "KeywordMapInverse.h"
#include "NimbicItemDefinition.h"
#include "VarnholtPsd.h"

namespace varnholt_driver {

namespace {

struct ItemnameRow {
    const std::wstring *psd;
    const std::wstring *nimbic;
};

struct ValueRow {
    const std::wstring *psdItem;
    const std::wstring *psdValue;
    const std::wstring *nimbicItem;
    const std::wstring *nimbicValue;
};

struct StringTypedRow {
    const std::wstring *psdItem;
    const wchar_t *psdValue;
    const std::wstring *nimbicItem;
    const wchar_t *nimbicValue;
};

// Rows of constant references to the vocabulary, made from data/ by the build.
const ItemnameRow kItemnameRows[] = {
#include "keywords/item_name_pairs.inc"
};

#include "keywords/item_value_rows.inc"

template <std::size_t N>
void insertRows(KeywordConverter::ValueMap &map, const ValueRow (&rows)[N]) {
    for (const ValueRow &row : rows)
        map.emplace(KeywordConverter::ItemValue(*row.psdItem, *row.psdValue),
                    KeywordConverter::ItemValue(*row.nimbicItem, *row.nimbicValue));
}

template <class Map, class Key>
boost::optional<std::wstring> lookup(const Map &map, const Key &key) {
    const auto found = map.find(key);
    if (found == map.end()) return boost::none;
    return std::wstring(found->second.get());
}

boost::optional<std::wstring> lookupValue(const KeywordConverter::ValueMap &map,
                                          const std::wstring &item, const std::wstring &value) {
    const auto found = map.find(KeywordConverter::ItemValue(item, value));
    if (found == map.end()) return boost::none;
    return found->second.second;
}

} // namespace

const KeywordConverter::ItemnameMap &KeywordConverter::mapItemnamePsd2Nimbic() {
    static const ItemnameMap map = [] {
        ItemnameMap built;
        for (const ItemnameRow &row : kItemnameRows)
            built.emplace(*row.psd, std::cref(*row.nimbic));
        return built;
    }();
    return map;
}

const KeywordConverter::ItemnameMap &KeywordConverter::mapItemnameNimbic2Psd() {
    static ItemnameMap inverse;
    if (inverse.empty()) fillItemnameInverse(mapItemnamePsd2Nimbic(), inverse);
    return inverse;
}

boost::optional<std::wstring> KeywordConverter::toNimbicItemname(const std::wstring &psdItem) {
    return lookup(mapItemnamePsd2Nimbic(), psdItem);
}

boost::optional<std::wstring> KeywordConverter::toPsdItemname(const std::wstring &nimbicItem) {
    return lookup(mapItemnameNimbic2Psd(), nimbicItem);
}

const KeywordConverter::ValueMap &KeywordConverter::mapValuePsd2Nimbic() {
    static ValueMap data;
    if (data.empty()) {
        create1stPartMapValuePsd2Nimbic(data);
        create2ndPartMapValuePsd2Nimbic(data);
        create3rdPartMapValuePsd2Nimbic(data);
        create4thPartMapValuePsd2Nimbic(data);
        createMapStringPSDTypeValuePsd2Nimbic(data);
    }
    return data;
}

const KeywordConverter::ValueMap &KeywordConverter::mapValueNimbic2Psd() {
    static ValueMap data;
    if (data.empty()) fillValueInverse(mapValuePsd2Nimbic(), data);
    return data;
}

void KeywordConverter::create1stPartMapValuePsd2Nimbic(ValueMap &map) {
    insertRows(map, kValueRows_first);
}

void KeywordConverter::create2ndPartMapValuePsd2Nimbic(ValueMap &map) {
    insertRows(map, kValueRows_second);
}

void KeywordConverter::create3rdPartMapValuePsd2Nimbic(ValueMap &map) {
    insertRows(map, kValueRows_third);
}

void KeywordConverter::create4thPartMapValuePsd2Nimbic(ValueMap &map) {
    insertRows(map, kValueRows_fourth);
}

void KeywordConverter::createMapStringPSDTypeValuePsd2Nimbic(ValueMap &map) {
    // The free-text item has no value constants; these two live as long as
    // the maps that refer to them.
    static const std::wstring psdvalue_printersetting(kStringTypedRow.psdValue);
    static const std::wstring nimbicvalue_printer_setting(kStringTypedRow.nimbicValue);
    map.emplace(ItemValue(*kStringTypedRow.psdItem, psdvalue_printersetting),
                ItemValue(*kStringTypedRow.nimbicItem, nimbicvalue_printer_setting));
}

boost::optional<std::wstring> KeywordConverter::toNimbicValue(const std::wstring &psdItem,
                                                              const std::wstring &psdValue) {
    return lookupValue(mapValuePsd2Nimbic(), psdItem, psdValue);
}

boost::optional<std::wstring> KeywordConverter::toPsdValue(const std::wstring &nimbicItem,
                                                           const std::wstring &nimbicValue) {
    return lookupValue(mapValueNimbic2Psd(), nimbicItem, nimbicValue);
}

bool KeywordConverter::isUniqueStringItemValue(const std::wstring &psdItem,
                                               const std::wstring &psdValue) {
    static ValueMap data;
    if (data.empty()) createMapStringPSDTypeValuePsd2Nimbic(data);
    return data.count(ItemValue(psdItem, psdValue)) != 0;
}

} // namespace varnholt_driver
