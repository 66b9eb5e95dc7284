// The media-catalog operations of the settings store: catalog entries as
// numbered items, and entries of their own for named media the catalog lacks.
#include "JobTicketImportSetting.h"

#include "NIMBICValueMasker.h"
#include "NimbicItemDefinition.h"

#include <stdexcept>

namespace nimbic_engine {

namespace {

namespace n = varnholt_driver::nimbic;

const std::wstring PART_MC_KEY1(L"_mc");
const std::wstring PART_MC_KEY2(L"_");
const std::wstring MEDIACATALOG_MEDIANAME_KEY(L"media_name");

const wchar_t kNumberSuffix[] = L"_number";
const wchar_t kNoEntryNumber[] = L"0";
const std::size_t kUseItems = 11;

// Catalog keys of a minimum entry beside the media name, in the order of
// the items of each media use below.
const wchar_t *const kCatalogKeys[kUseItems] = {
    L"xfeed_dir", L"feed_dir",   L"display_unit", L"weight",     L"color",     L"type",
    L"ordered",   L"tab_offset", L"tab_width",    L"tab_height", L"tab_shift",
};

// A media use of the job and the export keys of its media items: the name
// item behind namePrefix, the others behind itemPrefix.
struct MediaUse {
    const wchar_t *namePrefix;
    const std::wstring &nameItem;
    const wchar_t *itemPrefix;
    const std::wstring *items[kUseItems];
};

const MediaUse kMediaUses[] = {
    {L"_job_",
     n::mediacatalog_name::itemname,
     L"_job_",
     {&n::mediacatalog_width::itemname, &n::mediacatalog_length::itemname,
      &n::mediacatalog_unit::itemname, &n::mediacatalog_weight::itemname,
      &n::mediacatalog_color::itemname, &n::mediacatalog_type::itemname,
      &n::mediacatalog_ordered::itemname, &n::mediacatalog_tab_offset::itemname,
      &n::mediacatalog_tab_width::itemname, &n::mediacatalog_tab_height::itemname,
      &n::mediacatalog_tab_shift_amount::itemname}},
    {L"_bookletcover_",
     n::bookbinding_cover_input_mediacatalog_name::itemname,
     L"_bookletcover_",
     {&n::bookbinding_cover_input_mediacatalog_width::itemname,
      &n::bookbinding_cover_input_mediacatalog_height::itemname,
      &n::bookbinding_cover_input_mediacatalog_unit::itemname,
      &n::bookbinding_cover_input_mediacatalog_weight::itemname,
      &n::bookbinding_cover_input_mediacatalog_color::itemname,
      &n::bookbinding_cover_input_mediacatalog_type::itemname,
      &n::bookbinding_cover_input_mediacatalog_ordered::itemname,
      &n::bookbinding_cover_input_mediacatalog_tab_offset::itemname,
      &n::bookbinding_cover_input_mediacatalog_tab_width::itemname,
      &n::bookbinding_cover_input_mediacatalog_tab_height::itemname,
      &n::bookbinding_cover_input_mediacatalog_tab_shift_amount::itemname}},
    {L"_separation_",
     n::separation_perjob_input_mediacatalog_name::itemname,
     L"_separation_",
     {&n::separation_perjob_input_mediacatalog_width::itemname,
      &n::separation_perjob_input_mediacatalog_length::itemname,
      &n::separation_perjob_input_mediacatalog_unit::itemname,
      &n::separation_perjob_input_mediacatalog_weight::itemname,
      &n::separation_perjob_input_mediacatalog_color::itemname,
      &n::separation_perjob_input_mediacatalog_type::itemname,
      &n::separation_perjob_input_mediacatalog_orderd::itemname,
      &n::separation_perjob_input_mediacatalog_tab_offset::itemname,
      &n::separation_perjob_input_mediacatalog_tab_width::itemname,
      &n::separation_perjob_input_mediacatalog_tab_height::itemname,
      &n::separation_perjob_input_mediacatalog_tab_shift_amount::itemname}},
    {L"_separation_",
     n::separation_percopy_input_mediacatalog_name::itemname,
     L"_separation_",
     {&n::separation_percopy_input_mediacatalog_width::itemname,
      &n::separation_percopy_input_mediacatalog_length::itemname,
      &n::separation_percopy_input_mediacatalog_unit::itemname,
      &n::separation_percopy_input_mediacatalog_weight::itemname,
      &n::separation_percopy_input_mediacatalog_color::itemname,
      &n::separation_percopy_input_mediacatalog_type::itemname,
      &n::separation_percopy_input_mediacatalog_orderd::itemname,
      &n::separation_percopy_input_mediacatalog_tab_offset::itemname,
      &n::separation_percopy_input_mediacatalog_tab_width::itemname,
      &n::separation_percopy_input_mediacatalog_tab_height::itemname,
      &n::separation_percopy_input_mediacatalog_tab_shift_amount::itemname}},
    {L"",
     n::perfectbinding_input_mediacatalog_name::itemname,
     L"",
     {&n::perfectbinding_input_mediacatalog_width::itemname,
      &n::perfectbinding_input_mediacatalog_height::itemname,
      &n::perfectbinding_input_mediacatalog_unit::itemname,
      &n::perfectbinding_input_mediacatalog_weight::itemname,
      &n::perfectbinding_input_mediacatalog_color::itemname,
      &n::perfectbinding_input_mediacatalog_type::itemname,
      &n::perfectbinding_input_mediacatalog_ordered::itemname,
      &n::perfectbinding_input_mediacatalog_tab_offset::itemname,
      &n::perfectbinding_input_mediacatalog_tab_width::itemname,
      &n::perfectbinding_input_mediacatalog_tab_height::itemname,
      &n::perfectbinding_input_mediacatalog_tab_shift_amount::itemname}},
    // The slip sheet's name item carries the sheet's prefix in its own text.
    {L"",
     n::slip_input_mediacatalog_name::itemname,
     L"_slipsheet1_",
     {&n::slip_input_mediacatalog_width::itemname, &n::slip_input_mediacatalog_length::itemname,
      &n::slip_input_mediacatalog_unit::itemname, &n::slip_input_mediacatalog_weight::itemname,
      &n::slip_input_mediacatalog_color::itemname, &n::slip_input_mediacatalog_type::itemname,
      &n::slip_input_mediacatalog_orderd::itemname,
      &n::slip_input_mediacatalog_tab_offset::itemname,
      &n::slip_input_mediacatalog_tab_width::itemname,
      &n::slip_input_mediacatalog_tab_height::itemname,
      &n::slip_input_mediacatalog_tab_shift_amount::itemname}},
};

std::wstring entryPrefix(int number) {
    return PART_MC_KEY1 + std::to_wstring(number) + PART_MC_KEY2;
}

} // namespace

void JobTicketImportSetting::setMediacatalogFromPICAttribute(const wchar_t *entryText) {
    if (entryText == nullptr)
        throw std::logic_error("JobTicketImportSetting: null media-catalog entry text");
    const ItemMap entry = convertJsonToMap(entryText);
    const int number = mediacatalogCount + 1;
    const std::wstring prefix = entryPrefix(number);
    for (const auto &attribute : entry) {
        std::wstring value = attribute.second;
        varnholt_driver::NIMBICValueMasker::convertHoleType(attribute.first, value);
        varnholt_driver::NIMBICValueMasker::removeCustomPrefix(attribute.first, value);
        jobTicketInfoMap.emplace(prefix + attribute.first, value);
        if (attribute.first == MEDIACATALOG_MEDIANAME_KEY)
            mediacatalogNameNumbers.emplace(value, std::to_wstring(number));
    }
    ++mediacatalogCount;
}

void JobTicketImportSetting::setMinimumMediacatalog() {
    for (const MediaUse &use : kMediaUses) {
        const std::wstring nameKey = use.namePrefix + use.nameItem;
        const std::wstring numberKey = nameKey + kNumberSuffix;
        wchar_t name[VALUE_BUFFER_SIZE];
        wchar_t number[VALUE_BUFFER_SIZE];
        getNimbicItemValue(nameKey.c_str(), name);
        getNimbicItemValue(numberKey.c_str(), number);
        if (name[0] == L'\0' || std::wstring(number) != kNoEntryNumber) continue;
        const ItemMap itemNames = getMediaCatalogItemNameList(nameKey);
        if (itemNames.empty()) continue;
        jobTicketInfoMap[numberKey] = setInfoMapMinimumMedia(itemNames);
    }
}

JobTicketImportSetting::ItemMap
JobTicketImportSetting::getMediaCatalogItemNameList(const std::wstring &nameItem) {
    ItemMap itemNames;
    for (const MediaUse &use : kMediaUses) {
        if (nameItem != use.namePrefix + use.nameItem) continue;
        itemNames.emplace(nameItem, MEDIACATALOG_MEDIANAME_KEY);
        for (std::size_t i = 0; i < kUseItems; ++i)
            itemNames.emplace(use.itemPrefix + *use.items[i], kCatalogKeys[i]);
        break;
    }
    return itemNames;
}

std::wstring JobTicketImportSetting::setInfoMapMinimumMedia(ItemMap itemNames) {
    const int number = ++mediacatalogCount;
    const std::wstring prefix = entryPrefix(number);
    for (const auto &row : itemNames) {
        std::wstring value;
        getItemValue(row.first, value);
        jobTicketInfoMap.emplace(prefix + row.second, value);
    }
    return std::to_wstring(number);
}

} // namespace nimbic_engine
