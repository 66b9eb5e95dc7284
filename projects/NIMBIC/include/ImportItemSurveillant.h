// Watches an import on its way into the settings store: items that hold a
// converter's "not found" text fall back to their defaults and are reported,
// and imported media-catalog names that the dialog's catalog lacks are
// dropped in favour of manual paper selection.
#ifndef NIMBIC_IMPORT_ITEM_SURVEILLANT_H
#define NIMBIC_IMPORT_ITEM_SURVEILLANT_H

#include "SpecialPagesType.h"
#include "nimbic_export.h"

#include <boost/shared_ptr.hpp>

#include <list>
#include <map>
#include <string>
#include <vector>

namespace nimbic_engine {

class NIMBIC_API ImportItemSurveillant {
  public:
    typedef std::map<std::wstring, std::wstring> ItemMap;
    typedef std::vector<ItemMap> PageList;
    typedef std::map<E_SPECIAL_PAGES_TYPE, PageList> SpecialPagesMap;

    static boost::shared_ptr<ImportItemSurveillant> getInstance();

    ImportItemSurveillant();
    ~ImportItemSurveillant();

    // For an item of the check list holding its "not found" text: the value
    // becomes the item's default and the item is returned; otherwise the
    // empty text, the value unchanged. The kind plays no part.
    std::wstring checkPSDItemValue(const std::wstring &psdItem, std::wstring &value,
                                   const E_SPECIAL_PAGES_TYPE &kind);
    std::wstring getPSDItem(const std::wstring &nimbicItem);
    std::wstring getPSDValue(const std::wstring &nimbicItem, const std::wstring &nimbicValue);

    // The dialog's valid media-catalog names, a JSON array of strings; the
    // empty text empties the list.
    void setMedianameInfo(std::wstring text);
    static std::wstring getValueFromDoubleQuat(std::wstring::const_iterator end,
                                               std::wstring::const_iterator &position);

    // The final check after the last converter: returns the paper-selection
    // items switched to manual (and the tab-stock wording key).
    std::list<std::wstring> checkImportItems(ItemMap &items, SpecialPagesMap &pages);
    std::list<std::wstring> checkMediaSetting(ItemMap &items, SpecialPagesMap &pages);
    std::wstring changeDefaultMedia(std::wstring psdItem, ItemMap &items);
    // std::out_of_range when index names no page of the list.
    std::wstring changeDefaultMedia(std::wstring psdItem, PageList &pages, unsigned long index,
                                    const E_SPECIAL_PAGES_TYPE &kind);
    void deleteItem(std::list<std::wstring> names, ItemMap &items);
    bool serchMediaCatalogName(std::wstring name);

  private:
    void initChecklist();
    void initDefaultlist();

    ItemMap m_checkList;
    ItemMap m_defaultList;
    std::list<std::wstring> m_mediaNames;

    static boost::shared_ptr<ImportItemSurveillant> m_instance;
};

} // namespace nimbic_engine

#endif // NIMBIC_IMPORT_ITEM_SURVEILLANT_H
