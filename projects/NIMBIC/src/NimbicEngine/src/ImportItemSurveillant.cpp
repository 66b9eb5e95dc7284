#include "ImportItemSurveillant.h"

#include "ChainedFilterConverterMediaCatalog.h"
#include "ChainedFilterMediaSizeDetector.h"
#include "ChainedFilterTrayConverter.h"
#include "JsonText.h"
#include "KeywordConverter.h"
#include "NimbicItemDefinition.h"
#include "WordingKeyword.h"

#include <algorithm>

namespace nimbic_engine {

namespace {

namespace n = varnholt_driver::nimbic;
using JobObjectTree::ChainedFilter::InputTrayConverter;
using JobObjectTree::ChainedFilter::MediaCatalogConverter;
using JobObjectTree::ChainedFilter::MediaSizeMapImpl;
using JobObjectTree::ChainedFilter::OutputTrayConverter;

// An item the converters may leave with a "not found" text, and the value
// that replaces it.
struct CheckedItem {
    const std::wstring &item;
    const std::wstring &notFound;
    const std::wstring &fallback;
};

const CheckedItem kCheckedItems[] = {
    {n::standardpages_inputtray::itemname, InputTrayConverter::TrayNotFound,
     n::standardpages_inputtray::autotrayselect},
    {n::separation_percopy_input_tray::itemname, InputTrayConverter::TrayNotFound,
     n::separation_percopy_input_tray::use_job_setting},
    {n::separation_perjob_input_tray::itemname, InputTrayConverter::TrayNotFound,
     n::separation_perjob_input_tray::use_job_setting},
    {n::exception_input_tray::itemname, InputTrayConverter::TrayNotFound,
     n::exception_input_tray::use_job_setting},
    {n::perfectbinding_input_tray::itemname, InputTrayConverter::TrayNotFound,
     n::perfectbinding_input_tray::use_job_setting},
    {n::insert_input_tray::itemname, InputTrayConverter::TrayNotFound,
     n::insert_input_tray::use_job_setting},
    {n::bookbinding_cover_input_tray::itemname, InputTrayConverter::TrayNotFound,
     n::bookbinding_cover_input_tray::use_job_setting},
    {n::front_cover_input_tray::itemname, InputTrayConverter::TrayNotFound,
     n::front_cover_input_tray::use_job_setting},
    {n::back_cover_input_tray::itemname, InputTrayConverter::TrayNotFound,
     n::back_cover_input_tray::use_job_setting},
    {n::slip_input_tray::itemname, InputTrayConverter::TrayNotFound,
     n::slip_input_tray::use_job_setting},
    {n::standardpages_mediatype::itemname, MediaCatalogConverter::MediaNotFound,
     n::standardpages_mediatype::plain},
    {n::separation_percopy_input_mediatype::itemname, MediaCatalogConverter::MediaNotFound,
     n::separation_percopy_input_mediatype::use_job_setting},
    {n::separation_perjob_input_mediatype::itemname, MediaCatalogConverter::MediaNotFound,
     n::separation_perjob_input_mediatype::use_job_setting},
    {n::exception_input_mediatype::itemname, MediaCatalogConverter::MediaNotFound,
     n::exception_input_mediatype::use_job_setting},
    {n::perfectbinding_input_mediatype::itemname, MediaCatalogConverter::MediaNotFound,
     n::perfectbinding_input_mediatype::use_job_setting},
    {n::insert_input_mediatype::itemname, MediaCatalogConverter::MediaNotFound,
     n::insert_input_mediatype::use_job_setting},
    {n::bookbinding_cover_input_mediatype::itemname, MediaCatalogConverter::MediaNotFound,
     n::bookbinding_cover_input_mediatype::use_job_setting},
    {n::front_cover_input_mediatype::itemname, MediaCatalogConverter::MediaNotFound,
     n::front_cover_input_mediatype::use_job_setting},
    {n::back_cover_input_mediatype::itemname, MediaCatalogConverter::MediaNotFound,
     n::back_cover_input_mediatype::use_job_setting},
    {n::slip_input_mediatype::itemname, MediaCatalogConverter::MediaNotFound,
     n::slip_input_mediatype::use_job_setting},
    {n::outputtray::itemname, OutputTrayConverter::TrayNotFound,
     n::outputtray::sameasprintersetting},
    {n::printsize::itemname, MediaSizeMapImpl::UNKNOWN_PAPER_SIZE,
     n::printsize::same_as_document_size},
    {n::separation_percopy_input_printsize::itemname, MediaSizeMapImpl::UNKNOWN_PAPER_SIZE,
     n::separation_percopy_input_printsize::use_job_setting},
    {n::separation_perjob_input_printsize::itemname, MediaSizeMapImpl::UNKNOWN_PAPER_SIZE,
     n::separation_perjob_input_printsize::use_job_setting},
    {n::exception_input_printsize::itemname, MediaSizeMapImpl::UNKNOWN_PAPER_SIZE,
     n::exception_input_printsize::use_job_setting},
    {n::bookbinding_cover_input_printsize::itemname, MediaSizeMapImpl::UNKNOWN_PAPER_SIZE,
     n::bookbinding_cover_input_printsize::use_job_setting},
    {n::perfectbinding_input_printsize::itemname, MediaSizeMapImpl::UNKNOWN_PAPER_SIZE,
     n::perfectbinding_input_printsize::use_job_setting},
    {n::insert_input_printsize::itemname, MediaSizeMapImpl::UNKNOWN_PAPER_SIZE,
     n::insert_input_printsize::use_job_setting},
    {n::front_cover_input_printsize::itemname, MediaSizeMapImpl::UNKNOWN_PAPER_SIZE,
     n::front_cover_input_printsize::use_job_setting},
    {n::back_cover_input_printsize::itemname, MediaSizeMapImpl::UNKNOWN_PAPER_SIZE,
     n::back_cover_input_printsize::use_job_setting},
    {n::slip_input_printsize::itemname, MediaSizeMapImpl::UNKNOWN_PAPER_SIZE,
     n::slip_input_printsize::use_job_setting},
};

// The catalog-name items of the final check, in the order they are checked.
const std::wstring *const kCatalogNameItems[] = {
    &n::mediacatalog_name::itemname,
    &n::front_cover_input_mediacatalog_name::itemname,
    &n::back_cover_input_mediacatalog_name::itemname,
    &n::slip_input_mediacatalog_name::itemname,
    &n::exception_input_mediacatalog_name::itemname,
    &n::insert_input_mediacatalog_name::itemname,
    &n::bookbinding_cover_input_mediacatalog_name::itemname,
    &n::separation_perjob_input_mediacatalog_name::itemname,
    &n::separation_percopy_input_mediacatalog_name::itemname,
    &n::perfectbinding_input_mediacatalog_name::itemname,
};

// A job item group that falls back to manual paper selection: its catalog
// items are the group's PSD prefix, "_mediacatalog_" and one of the
// properties, the coating named apart where the dialog names it so.
struct MainGroup {
    const std::wstring &nameItem;
    const std::wstring &selectionItem;
    const std::wstring &manual;
    const wchar_t *psdPrefix; // null: only the name item goes
    const wchar_t *coating;   // null: the prefix's own
};

const MainGroup kMainGroups[] = {
    {n::mediacatalog_name::itemname, n::inputtray_type::itemname, n::inputtray_type::manual,
     L"standardpages", L"pstp_mediacatalog_mediacoated"},
    {n::slip_input_mediacatalog_name::itemname, n::slip_input_type::itemname,
     n::slip_input_type::manual, nullptr, nullptr},
    {n::bookbinding_cover_input_mediacatalog_name::itemname,
     n::bookbinding_cover_input_type::itemname, n::bookbinding_cover_input_type::manual,
     L"bookletcover", nullptr},
    {n::separation_perjob_input_mediacatalog_name::itemname,
     n::separation_perjob_input_type::itemname, n::separation_perjob_input_type::manual,
     L"insertjobseparationsheet", nullptr},
    {n::separation_percopy_input_mediacatalog_name::itemname,
     n::separation_percopy_input_type::itemname, n::separation_percopy_input_type::manual,
     L"insertseparationsheet", nullptr},
    {n::perfectbinding_input_mediacatalog_name::itemname, n::perfectbinding_input_type::itemname,
     n::perfectbinding_input_type::manual, L"perfectbinding_coversheet",
     L"perfectbinding_mediacatalog_mediacoated"},
};

const wchar_t *const kCatalogProperties[] = {
    L"name",      L"width",      L"height",     L"unit",      L"mediaweight", L"mediacolor",
    L"mediatype", L"tab_number", L"tab_offset", L"tab_width", L"tab_length",  L"tab_shift",
};
const wchar_t kCatalogInfix[] = L"_mediacatalog_";
const wchar_t kCoatingProperty[] = L"mediacoated";

// A special page that falls back to manual paper selection.
struct PageFallback {
    E_SPECIAL_PAGES_TYPE kind;
    const std::wstring &selectionItem;
    const std::wstring &manual;
    const std::wstring &nameItem;
};

const PageFallback kPageFallbacks[] = {
    {E_SP_EXCEPTION, n::exception_input_type::itemname, n::exception_input_type::manual,
     n::exception_input_mediacatalog_name::itemname},
    {E_SP_INSERTION, n::insert_input_type::itemname, n::insert_input_type::manual,
     n::insert_input_mediacatalog_name::itemname},
    {E_SP_FRONTCOVER, n::front_cover_input_type::itemname, n::front_cover_input_type::manual,
     n::front_cover_input_mediacatalog_name::itemname},
    {E_SP_BACKCOVER, n::back_cover_input_type::itemname, n::back_cover_input_type::manual,
     n::back_cover_input_mediacatalog_name::itemname},
};

} // namespace

boost::shared_ptr<ImportItemSurveillant> ImportItemSurveillant::m_instance;

boost::shared_ptr<ImportItemSurveillant> ImportItemSurveillant::getInstance() {
    if (!m_instance) m_instance.reset(new ImportItemSurveillant());
    return m_instance;
}

ImportItemSurveillant::ImportItemSurveillant() {
    initChecklist();
    initDefaultlist();
}

ImportItemSurveillant::~ImportItemSurveillant() = default;

void ImportItemSurveillant::initChecklist() {
    for (const CheckedItem &row : kCheckedItems)
        m_checkList.emplace(getPSDItem(row.item), row.notFound);
}

void ImportItemSurveillant::initDefaultlist() {
    for (const CheckedItem &row : kCheckedItems)
        m_defaultList.emplace(getPSDItem(row.item), getPSDValue(row.item, row.fallback));
}

std::wstring ImportItemSurveillant::checkPSDItemValue(const std::wstring &psdItem,
                                                      std::wstring &value,
                                                      const E_SPECIAL_PAGES_TYPE &) {
    const auto found = m_checkList.find(psdItem);
    if (found == m_checkList.end() || value != found->second) return std::wstring();
    value = m_defaultList.at(psdItem);
    return psdItem;
}

std::wstring ImportItemSurveillant::getPSDItem(const std::wstring &nimbicItem) {
    return varnholt_driver::KeywordConverter::toPsdItemname(nimbicItem).value_or(nimbicItem);
}

std::wstring ImportItemSurveillant::getPSDValue(const std::wstring &nimbicItem,
                                                const std::wstring &nimbicValue) {
    return varnholt_driver::KeywordConverter::toPsdValue(nimbicItem, nimbicValue)
        .value_or(nimbicValue);
}

void ImportItemSurveillant::setMedianameInfo(std::wstring text) {
    m_mediaNames.clear();
    for (std::wstring::const_iterator at = text.begin(); at != text.end(); ++at) {
        if (*at == L']') break;
        if (*at != L'[' && *at != L',') continue;
        m_mediaNames.push_back(getValueFromDoubleQuat(text.end(), at));
        if (at == text.end()) break;
    }
}

std::wstring ImportItemSurveillant::getValueFromDoubleQuat(std::wstring::const_iterator end,
                                                           std::wstring::const_iterator &position) {
    return json_text::readQuoted(end, position);
}

std::list<std::wstring> ImportItemSurveillant::checkImportItems(ItemMap &items,
                                                                SpecialPagesMap &pages) {
    return checkMediaSetting(items, pages);
}

std::list<std::wstring> ImportItemSurveillant::checkMediaSetting(ItemMap &items,
                                                                 SpecialPagesMap &pages) {
    std::list<std::wstring> reported;
    bool tabstockChecked = false;
    for (const std::wstring *nimbicItem : kCatalogNameItems) {
        const std::wstring item = getPSDItem(*nimbicItem);
        const auto held = items.find(item);
        if (held != items.end()) {
            if (!serchMediaCatalogName(held->second))
                reported.push_back(changeDefaultMedia(item, items));
            continue;
        }
        for (auto &kindPages : pages) {
            PageList &list = kindPages.second;
            for (unsigned long index = 0; index < list.size(); ++index) {
                const auto name = list[index].find(item);
                if (name == list[index].end() || serchMediaCatalogName(name->second)) continue;
                reported.push_back(changeDefaultMedia(item, list, index, kindPages.first));
                if (kindPages.first == E_SP_TABSTOCK) {
                    tabstockChecked = true;
                    break;
                }
            }
        }
    }
    // One unknown tab-stock name drops all tab-stock settings.
    if (tabstockChecked) pages.erase(E_SP_TABSTOCK);
    return reported;
}

std::wstring ImportItemSurveillant::changeDefaultMedia(std::wstring psdItem, ItemMap &items) {
    for (const MainGroup &group : kMainGroups) {
        if (psdItem != getPSDItem(group.nameItem)) continue;
        const std::wstring selection = getPSDItem(group.selectionItem);
        items[selection] = getPSDValue(group.selectionItem, group.manual);
        std::list<std::wstring> catalogItems;
        if (group.psdPrefix == nullptr) {
            catalogItems.push_back(psdItem);
        } else {
            const std::wstring prefix = std::wstring(group.psdPrefix) + kCatalogInfix;
            for (const wchar_t *property : kCatalogProperties)
                catalogItems.push_back(prefix + property);
            catalogItems.push_back(group.coating != nullptr ? std::wstring(group.coating)
                                                            : prefix + kCoatingProperty);
        }
        deleteItem(catalogItems, items);
        return selection;
    }
    return std::wstring();
}

std::wstring ImportItemSurveillant::changeDefaultMedia(std::wstring, PageList &pages,
                                                       unsigned long index,
                                                       const E_SPECIAL_PAGES_TYPE &kind) {
    ItemMap &page = pages.at(index);
    if (kind == E_SP_TABSTOCK) {
        pages.erase(pages.begin() + static_cast<PageList::difference_type>(index));
        return wordkey::psp_tabstock_mediacatalog_name_warning_message::itemname;
    }
    for (const PageFallback &fallback : kPageFallbacks) {
        if (fallback.kind != kind) continue;
        const std::wstring selection = getPSDItem(fallback.selectionItem);
        page[selection] = getPSDValue(fallback.selectionItem, fallback.manual);
        page.erase(getPSDItem(fallback.nameItem));
        return selection;
    }
    return std::wstring();
}

void ImportItemSurveillant::deleteItem(std::list<std::wstring> names, ItemMap &items) {
    for (const std::wstring &name : names)
        items.erase(name);
}

bool ImportItemSurveillant::serchMediaCatalogName(std::wstring name) {
    return std::find(m_mediaNames.begin(), m_mediaNames.end(), name) != m_mediaNames.end();
}

} // namespace nimbic_engine
