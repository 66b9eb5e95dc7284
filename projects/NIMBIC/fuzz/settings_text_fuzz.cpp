// The texts the print dialog hands the settings exchange: magnification
// list, media-catalog entry, custom-paper table, media-name list and flat
// JSON objects, and the custom paper sizes of the import. Every reader must
// take any text; JSON the library writes must read back to what was written.
#include "ChainedFilterMediaSizeDetector.h"
#include "ImportItemSurveillant.h"
#include "JobTicketImportSetting.h"
#include "MagnificationMap.h"
#include "PeripheralInfo.h"
#include "SimpleJsonMap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace nimbic_engine;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

// A special page's JSON text holds the page's own value of a default key.
// The value crosses as a C text, so it ends at the first NUL.
void specialPageValueRoundTrips(const std::wstring &input) {
    const std::wstring text(input.c_str());
    JobTicketImportSetting store;
    store.setImportSpecialPagesSetting(E_SP_TABSTOCK, L"1", L"1", L"psp_tabstock_text1",
                                       text.c_str());
    wchar_t *none = nullptr;
    int length = 0;
    require(store.getImportSpecialPagesSetting(E_SP_TABSTOCK, 0, none, length));
    std::wstring json(static_cast<std::size_t>(length), L'\0');
    wchar_t *buffer = &json[0];
    require(store.getImportSpecialPagesSetting(E_SP_TABSTOCK, 0, buffer, length));
    json.resize(static_cast<std::size_t>(length) - 1);
    require(JobTicketImportSetting::convertJsonToMap(json).at(L"psp_tabstock_text1") == text);
}

void readStoreTexts(const std::wstring &text) {
    JobTicketImportSetting::ItemMap pairs = JobTicketImportSetting::convertJsonToMap(text);
    // Written by the library's JSON writer, the pairs read back unchanged.
    SimpleJsonMap<std::wstring> written;
    for (const auto &pair : pairs)
        written[pair.first] = pair.second;
    require(JobTicketImportSetting::convertJsonToMap(written.getJsonStr()) == pairs);

    JobTicketImportSetting store;
    store.setMediacatalogFromPICAttribute(text.c_str());
    store.setExportItemSetting(L"custompapersize_setting", text.c_str());
    store.setExportItemSetting(L"standardpages_mediacatalog_name", text.c_str());
    store.setMinimumMediacatalog();
    for (const auto &record : JobTicketImportSetting::decodeCustomPaperTable(text))
        for (const std::wstring &field : record)
            require(field.find_first_of(L":;") == std::wstring::npos);
    wchar_t value[JobTicketImportSetting::VALUE_BUFFER_SIZE];
    store.getNimbicItemValue(L"_mc1_media_name", value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::wstring text;
    text.reserve(size);
    for (std::size_t i = 0; i < size; ++i)
        text.push_back(static_cast<wchar_t>(data[i]));

    const boost::shared_ptr<MagnificationMap> map = MagnificationMap::getInstance(text.c_str());
    map->multilplyMagnification(L"copies", 12.5);

    readStoreTexts(text);
    specialPageValueRoundTrips(text);

    ImportItemSurveillant::getInstance()->setMedianameInfo(text);

    // The custom paper sizes the import's paper-size lookup reads.
    const auto sizes = JobObjectTree::ChainedFilter::MediaSizeMapImpl::getInstance();
    sizes->registerCustomMediaInfo1_10(text);
    sizes->getMediaName_point(595, 842, false);
    sizes->getMediaName_point(566.9, 850.4, true);

    SimpleJsonMap<std::wstring> strings(text);
    SimpleJsonMap<int> ints(text);
    SimpleJsonMap<double> doubles(text);
    strings.getJsonStr();
    doubles.getJsonStr();
    require(PeripheralInfo::getInstance().setFromJsonStr(text) <=
            strings.size() + ints.size() + doubles.size());
    return 0;
}
