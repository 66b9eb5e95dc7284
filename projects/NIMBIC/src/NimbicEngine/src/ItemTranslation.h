// An item and its value translated together, as the settings store takes
// them in: the name by the item-name map, the value by the value map keyed
// by item and value, a value without a row passing unchanged.
#ifndef NIMBIC_ITEM_TRANSLATION_H
#define NIMBIC_ITEM_TRANSLATION_H

#include <boost/optional.hpp>

#include <string>

namespace nimbic_engine::item_translation {

struct ItemValue {
    std::wstring item;
    std::wstring value;
};

// None when either text is null or the item has no counterpart.
boost::optional<ItemValue> toNimbic(const wchar_t *psdItem, const wchar_t *psdValue);
boost::optional<ItemValue> toPsd(const wchar_t *nimbicItem, const wchar_t *nimbicValue);

} // namespace nimbic_engine::item_translation

#endif // NIMBIC_ITEM_TRANSLATION_H
