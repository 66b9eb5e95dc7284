// The special-page operations of the settings store.
#include "JobTicketImportSetting.h"

#include "CallerBuffer.h"
#include "ConvertToMac.h"
#include "ImportItemSurveillant.h"
#include "ItemTranslation.h"
#include "JsonText.h"
#include "KeywordConverter.h"
#include "VarnholtPsd.h"

#include <string>

namespace nimbic_engine {

namespace {

using varnholt_driver::KeywordConverter;

const int kNoSuchPage = -366;
const wchar_t kRangeKey[] = L"_ref_page_range";
const wchar_t kTypeKey[] = L"type";

// What belongs to each kind, by its value.
struct KindInfo {
    const wchar_t *text;
    const wchar_t *exportPrefix;
    const wchar_t *counterItem;
};

const KindInfo kKinds[] = {
    {L"exception", L"_exception", L"exception_number"},
    {L"insertion", L"_insertion", L"insertion_number"},
    {L"chapter", L"_chapter", L"chapter_number"},
    {L"frontcover", L"_coversheet", L"coversheet_number"},
    {L"backcover", L"_backsheet", L"backsheet_number"},
    {L"tabstock", L"_tabstock", L"tabstock_number"},
};

const KindInfo *kindInfo(E_SPECIAL_PAGES_TYPE kind) {
    const int index = static_cast<int>(kind);
    if (index < 0 || index >= static_cast<int>(sizeof kKinds / sizeof kKinds[0])) return nullptr;
    return &kKinds[index];
}

// A default item of a kind: its value constant, or its text where the value
// is a number or a name rather than a keyword.
struct DefaultRow {
    int kind;
    const std::wstring *item;
    const std::wstring *value;
    const wchar_t *text;
};

const DefaultRow kDefaults[] = {
#include "exchange/special_page_defaults.inc"
};

std::wstring rangeText(const std::wstring &firstPage, const std::wstring &lastPage) {
    return firstPage + L"-" + lastPage;
}

} // namespace

void JobTicketImportSetting::setExportSpecialPageItemSetting(E_SPECIAL_PAGES_TYPE kind,
                                                             unsigned int number,
                                                             const wchar_t *psdItem,
                                                             const wchar_t *psdValue) {
    const boost::optional<item_translation::ItemValue> nimbic =
        item_translation::toNimbic(psdItem, psdValue);
    if (!nimbic) return;
    const KindInfo *info = kindInfo(kind);
    const std::wstring key = std::wstring(info != nullptr ? info->exportPrefix : L"") +
                             std::to_wstring(number) + L"_" + nimbic->item;
    storeExport(key, nimbic->item, nimbic->value);
    countUpSpecialSettingNumber(kind, number);
}

void JobTicketImportSetting::countUpSpecialSettingNumber(E_SPECIAL_PAGES_TYPE kind,
                                                         unsigned int number) {
    const KindInfo *info = kindInfo(kind);
    if (info == nullptr) return;
    const auto counter = jobTicketInfoMap.find(info->counterItem);
    if (counter == jobTicketInfoMap.end())
        jobTicketInfoMap.emplace(info->counterItem, std::to_wstring(number));
    else if (static_cast<unsigned int>(_wtoi(counter->second.c_str())) < number)
        counter->second = std::to_wstring(number);
}

void JobTicketImportSetting::setImportSpecialPagesSettingNimbic(const E_SPECIAL_PAGES_TYPE &kind,
                                                                const std::wstring &firstPage,
                                                                const std::wstring &lastPage,
                                                                const wchar_t *nimbicItem,
                                                                const wchar_t *nimbicValue) {
    const boost::optional<item_translation::ItemValue> psd =
        item_translation::toPsd(nimbicItem, nimbicValue);
    if (!psd) return;
    setImportSpecialPagesSetting(kind, firstPage, lastPage, psd->item.c_str(), psd->value.c_str());
}

void JobTicketImportSetting::setImportSpecialPagesSetting(const E_SPECIAL_PAGES_TYPE &kind,
                                                          const std::wstring &firstPage,
                                                          const std::wstring &lastPage,
                                                          const wchar_t *psdItem,
                                                          const wchar_t *psdValue) {
    if (psdItem == nullptr || psdValue == nullptr) return;
    std::wstring value = psdValue;
    reportUnset(ImportItemSurveillant::getInstance()->checkPSDItemValue(psdItem, value, kind));
    const std::wstring range = rangeText(firstPage, lastPage);
    const int index = getSpecialPagesSetIndex(kind, range);
    if (index == kNoSuchPage) {
        ItemMap page;
        page[kRangeKey] = range;
        page[psdItem] = value;
        PageList &pages = importSpecialPagesSettings[kind];
        pages.push_back(page);
        auto &index = specialPagesIndex[kind];
        if (index.first + 1 == pages.size()) {
            index.second[range] = static_cast<int>(pages.size() - 1);
            index.first = pages.size();
        }
    } else {
        importSpecialPagesSettings[kind][static_cast<PageList::size_type>(index)][psdItem] = value;
    }
}

int JobTicketImportSetting::getSpecialPagesSetIndex(E_SPECIAL_PAGES_TYPE kind,
                                                    const std::wstring &range) {
    const auto pages = importSpecialPagesSettings.find(kind);
    if (pages == importSpecialPagesSettings.end()) return kNoSuchPage;
    // Found in the index of the kind's pages, which is made again when the
    // pages changed without it; the first page of a range wins.
    auto &index = specialPagesIndex[kind];
    if (index.first != pages->second.size()) {
        index.second.clear();
        for (PageList::size_type i = pages->second.size(); i-- > 0;) {
            const auto held = pages->second[i].find(kRangeKey);
            if (held != pages->second[i].end()) index.second[held->second] = static_cast<int>(i);
        }
        index.first = pages->second.size();
    }
    const auto found = index.second.find(range);
    return found != index.second.end() ? found->second : kNoSuchPage;
}

void JobTicketImportSetting::setErrorSpecialPagesItem(const E_SPECIAL_PAGES_TYPE &kind,
                                                      const std::wstring &firstPage,
                                                      const std::wstring &lastPage,
                                                      const wchar_t *nimbicItem) {
    if (nimbicItem == nullptr) return;
    const boost::optional<std::wstring> item = KeywordConverter::toPsdItemname(nimbicItem);
    if (!item || item->empty()) return;
    errorSpecialPagesItems[kind][rangeText(firstPage, lastPage)].push_back(*item);
}

int JobTicketImportSetting::getAmountOfSpecialPagesSettings(E_SPECIAL_PAGES_TYPE kind) {
    const auto pages = importSpecialPagesSettings.find(kind);
    return pages == importSpecialPagesSettings.end() ? 0 : static_cast<int>(pages->second.size());
}

bool JobTicketImportSetting::getImportSpecialPagesSetting(E_SPECIAL_PAGES_TYPE kind, int index,
                                                          wchar_t *&buffer, int &length) {
    const auto pages = importSpecialPagesSettings.find(kind);
    if (pages == importSpecialPagesSettings.end() || index < 0 ||
        static_cast<PageList::size_type>(index) >= pages->second.size())
        return false;
    std::wstring text;
    makeJsonStringFromMap(pages->second[static_cast<PageList::size_type>(index)], kind, text);
    if (text.empty()) {
        length = 0;
        return true;
    }
    caller_buffer::copyVariableText(text, buffer, length);
    return true;
}

void JobTicketImportSetting::makeJsonStringFromMap(const ItemMap &page, E_SPECIAL_PAGES_TYPE kind,
                                                   std::wstring &result) {
    if (page.empty()) return;
    ItemMap defaults;
    getDefaultMap(kind, defaults);
    if (defaults.empty()) return;
    std::wstring text = L"{";
    for (const auto &entry : defaults) {
        const auto own = page.find(entry.first);
        text += json_text::quoted(entry.first) + L":" +
                json_text::quoted(own != page.end() ? own->second : entry.second) + L",";
    }
    text += json_text::quoted(kTypeKey) + L":" + json_text::quoted(getTypeString(kind)) + L"}";
    result = text;
}

void JobTicketImportSetting::getDefaultMap(E_SPECIAL_PAGES_TYPE kind, ItemMap &map) {
    for (const DefaultRow &row : kDefaults)
        if (row.kind == static_cast<int>(kind))
            map[*row.item] = row.value != nullptr ? *row.value : std::wstring(row.text);
}

std::wstring JobTicketImportSetting::getTypeString(E_SPECIAL_PAGES_TYPE kind) {
    const KindInfo *info = kindInfo(kind);
    return info != nullptr ? info->text : L"";
}

} // namespace nimbic_engine
