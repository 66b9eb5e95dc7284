/*
 * Translates one setting at a time between the two item vocabularies by asking KeywordConverter
 * for the name and then the value. A missing name ends the translation before the value is looked
 * up, while a missing value does not.
 */
#include "ItemTranslation.h"

#include "KeywordConverter.h"

namespace nimbic_engine::item_translation {

using varnholt_driver::KeywordConverter;

boost::optional<ItemValue> toNimbic(const wchar_t *psdItem, const wchar_t *psdValue) {
    if (psdItem == nullptr || psdValue == nullptr) return boost::none;
    const boost::optional<std::wstring> item = KeywordConverter::toNimbicItemname(psdItem);
    if (!item) return boost::none;
    // The value is looked up under psdItem, the source name, and not under the name just found.
    return ItemValue{*item, KeywordConverter::toNimbicValue(psdItem, psdValue).value_or(psdValue)};
}

boost::optional<ItemValue> toPsd(const wchar_t *nimbicItem, const wchar_t *nimbicValue) {
    if (nimbicItem == nullptr || nimbicValue == nullptr) return boost::none;
    const boost::optional<std::wstring> item = KeywordConverter::toPsdItemname(nimbicItem);
    if (!item) return boost::none;
    // The same rule the other way round: nimbicItem, not the translated name, selects the value
    // rows.
    return ItemValue{*item,
                     KeywordConverter::toPsdValue(nimbicItem, nimbicValue).value_or(nimbicValue)};
}

} // namespace nimbic_engine::item_translation
