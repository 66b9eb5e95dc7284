/*
 * Carries the dialog's settings and special pages into a JDF ticket and back through libnimbic.
 * Both directions describe the device in packed texts and exchange the values through a
 * JobTicketImportSetting store. Export fills the store from the settings database and the special
 * page records and lets a job write the ticket. Import has two stages: createImportData reads the
 * ticket into the members, then updateCapsDB and updateSPModel apply them, in that order, as both
 * write to the same database. Font names are converted in both directions, a halftone family on
 * import.
 */
#include "features/JDFImportExport.h"

#include "controls/VHViewIF.h"

#include "model/DynamicPPD.h"
#include "model/Metadata.h"
#include "model/PPD.h"
#include "model/TableItem.h"

#include <FontConverter.h>
#include <Job.h>
#include <JobTicketImportSetting.h>
#include <JobTicketImporter.h>
#include <KeywordConverter.h>
#include <MagnificationMap.h>
#include <MediaCatalogValueConverter.h>
#include <NimbicItemDefinition.h>
#include <SpecialPagesType.h>

#include <platform/log.h>
#include <platform/text_encoding.h>

#include <cups/ppd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace {

using Kind = QV27T4W8_CLS_SPRecord::Kind;
using Page = std::map<std::string, std::string>;

const char kSpecialPagesItem[] = "psp_special_pages_settings_in_json_format";
const char kCustomPaperItem[] = "custompapersize_setting";

// The store, importer and job are freed on every path.
struct StoreDeleter {
    void operator()(nimbic_engine::JobTicketImportSetting *store) const { delete store; }
};
using StorePtr = std::unique_ptr<nimbic_engine::JobTicketImportSetting, StoreDeleter>;

// The code serves both as libnimbic's type and as the index into the page counters. The Index kind
// is libnimbic's tabstock, which matches the "tabstock" type that import turns back into an
// IndexRecord.
int typeCodeOf(Kind kind) {
    switch (kind) {
    case Kind::Exception:
        return nimbic_engine::E_SP_EXCEPTION;
    case Kind::Insertion:
        return nimbic_engine::E_SP_INSERTION;
    case Kind::Chapter:
        return nimbic_engine::E_SP_CHAPTER;
    case Kind::Frontcover:
        return nimbic_engine::E_SP_FRONTCOVER;
    case Kind::Backcover:
        return nimbic_engine::E_SP_BACKCOVER;
    case Kind::Index:
        return nimbic_engine::E_SP_TABSTOCK;
    default:
        return -1;
    }
}

// The dialog's texts are UTF-8 and cross to libnimbic's wide text as UTF-8,
// whatever locale the host runs in; a text that is not well-formed UTF-8
// crosses as the empty text.
std::wstring wide(const std::string &text) { return platform::wideFromUtf8(text).value_or(std::wstring()); }
// The way back from libnimbic; a text that cannot be expressed as UTF-8 becomes empty.
std::string utf8(const std::wstring &text) { return platform::utf8FromWide(text).value_or(std::string()); }

// The path as libnimbic takes file names, so that the ticket is written and
// read under exactly the bytes chosen; nothing, after a log line, for one the
// locale's character set cannot carry.
std::optional<std::wstring> widePathOf(const std::string &path, const char *road) {
    std::optional<std::wstring> name = platform::wideFromFileName(path);
    if (!name)
        platform::logMessage(std::string(road) + ": the file name " + path +
                             " cannot be taken under the locale's character set");
    return name;
}

// A missing key and a text without a leading number both give 0. A number too large for 64 bits is
// held at the largest value, which rangeOf can still count with.
std::int64_t integerOf(const Page &page, const char *key) {
    auto found = page.find(key);
    if (found == page.end()) return 0;
    return std::strtoll(found->second.c_str(), nullptr, 10);
}

// A missing key reads as empty. The empty page that stands for an unreadable one therefore has an
// empty type, and no record is made from it.
std::string textOf(const Page &page, const char *key) {
    auto found = page.find(key);
    return found == page.end() ? std::string() : found->second;
}

bool isFontItem(const std::string &name) {
    const auto &fonts = QV27T4W8_CLS_JDFImportExportModel::fontPsdNames();
    return std::find(fonts.begin(), fonts.end(), name) != fonts.end();
}

std::string psdFont(const std::string &value) { return utf8(FontConverter::toPSDValue(wide(value))); }

// The halftone list's value for a ticket's screening family: the family
// itself where the list offers it (as it does the PPD's halftones), else the
// list's own value of that screening.
std::string halftoneChoice(const QV27T4W8_CLS_CapsDB &capsDB, const std::string &family) {
    if (auto item = std::dynamic_pointer_cast<QV27T4W8_CLS_PickOneItem>(capsDB.item("phlftn_set")))
        for (const auto &element : item->elementList())
            if (element && element->value() && element->value()->stringValue() == family) return family;
    // Where the converter knows no value for the family, the family itself is returned, and the
    // database decides in updateCapsDB whether to take it.
    auto psd = varnholt_driver::KeywordConverter::toPsdValue(varnholt_driver::nimbic::halftone_cbox::itemname,
                                                             wide(family));
    return psd ? utf8(*psd) : family;
}

// The range of a start and end page: length 0 (open) when the end lies before the start.
SPPageRange rangeOf(std::int64_t start, std::int64_t end) {
    // A negative start is raised to 0 before the comparison. From -2 to 3 becomes start 0 and
    // length 4; from 5 to 9 is length 5; from 5 to 2 is length 0.
    if (start < 0) start = 0;
    // In unsigned arithmetic: from page 0 to the last page is 2^63 pages.
    std::uint64_t length =
        end < start ? 0 : static_cast<std::uint64_t>(end) - static_cast<std::uint64_t>(start) + 1;
    return {static_cast<std::uint64_t>(start), length};
}

} // namespace

// Database and page model are taken from the shared context once, when the model is made. Either
// may be null, so the entry points test them before use.
QV27T4W8_CLS_JDFImportExportModel::QV27T4W8_CLS_JDFImportExportModel()
    : capsDB_(QV27T4W8_CLS_Metadata::sharedInstance()->capsDB()),
      spModel_(QV27T4W8_CLS_Metadata::sharedInstance()->specialPagesModel()) {}

const std::vector<std::string> &QV27T4W8_CLS_JDFImportExportModel::fontPsdNames() {
    static const std::vector<std::string> names = {"pwmk_font", "phf_font", "psp_tabstock_font"};
    return names;
}

// These keys describe the page itself rather than a setting. VH_createEmptyRecordWithType has
// already used them, so they must not be put into the record as values.
const std::vector<std::string> &QV27T4W8_CLS_JDFImportExportModel::VH_ignoredKeysForSpecialPages() {
    static const std::vector<std::string> keys = {"type", "psp_chapter_pagerange_start", "psp_chapter_pagerange_end",
                                                  "psp_exception_pagerange_start", "psp_exception_pagerange_end"};
    return keys;
}

// ---- texts for libnimbic

std::wstring QV27T4W8_CLS_JDFImportExportModel::createMagnificationList() const {
    // One "name:exponent;" for each range item, so an item "zoom" with exponent 2 adds "zoom:2;".
    // Other kinds of item are left out.
    std::string text;
    if (capsDB_)
        for (const auto &item : capsDB_->itemList())
            if (auto range = std::dynamic_pointer_cast<QV27T4W8_CLS_RangeItem>(item))
                text += range->name() + ":" + std::to_string(range->exponent()) + ";";
    return wide(text);
}

std::wstring QV27T4W8_CLS_JDFImportExportModel::createOptionDeviceList() const {
    nlohmann::json object = nlohmann::json::object();
    if (capsDB_)
        for (const auto &item : capsDB_->itemList())
            if (item->name().rfind("acc_", 0) == 0 || item->name() == "punchunit")
                object[item->name()] = item->value() ? item->value()->stringValue() : std::string();
    // Compact JSON with non-ASCII characters kept. Bytes that are not UTF-8 are replaced, as the
    // default handler would throw, and createImportData builds this text outside its try block.
    return wide(object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::wstring QV27T4W8_CLS_JDFImportExportModel::createMediaCatalogNameList() const {
    auto ppd = QV27T4W8_CLS_Metadata::sharedInstance()->ppdObject();
    if (!ppd) return std::wstring();
    nlohmann::json names = nlohmann::json::array();
    for (const auto &entry : QV27T4W8_CLS_DynamicPPDReader(ppd).validMediaCatalog())
        names.push_back(entry.stringForKey("media-id").value_or(""));
    // No entries gives an empty text, the same as no PPD, and not an empty JSON array.
    if (names.empty()) return std::wstring();
    return wide(names.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::string QV27T4W8_CLS_JDFImportExportModel::VH_getCustomPaperSize() const {
    auto item = capsDB_ ? capsDB_->item(kCustomPaperItem) : nullptr;
    return item && item->value() ? item->value()->stringValue() : std::string();
}

// Changes the value in place, and only for the font items. A font the converter has no name for
// keeps the one it has.
void QV27T4W8_CLS_JDFImportExportModel::VH_convertPsdfontToJdffont(const std::wstring &item, std::wstring &value) {
    if (!isFontItem(utf8(item))) return;
    std::wstring converted = FontConverter::toNIMBICValue(value);
    if (!converted.empty()) value = converted;
}

void QV27T4W8_CLS_JDFImportExportModel::VH_setMediaCatalogSetting(nimbic_engine::JobTicketImportSetting &store) const {
    auto ppd = QV27T4W8_CLS_Metadata::sharedInstance()->ppdObject();
    if (!ppd) return;
    for (const auto &entry : QV27T4W8_CLS_DynamicPPDReader(ppd).validMediaCatalog())
        store.setMediacatalogFromPICAttribute(wide(mediaCatalogEntryJson(entry)).c_str());
}

// The entry is taken by value because it is adjusted before the conversion. "Stationery" with
// front coating "1" becomes "Magnetic" and with "2" "MetallicPearl"; other combinations keep their
// type.
std::string QV27T4W8_CLS_JDFImportExportModel::mediaCatalogEntryJson(platform::PropertyList entry) {
    std::string type = entry.stringForKey("media-type-details").value_or("");
    std::string coat = entry.stringForKey("media-front-coating-detail").value_or("");
    if (type == "Stationery" && coat == "1")
        entry.set("media-type-details", platform::PropertyList("Magnetic"));
    else if (type == "Stationery" && coat == "2")
        entry.set("media-type-details", platform::PropertyList("MetallicPearl"));
    std::string details = entry.stringForKey("media-color-details").value_or("");
    // The detailed colour takes the place of the general one. This must happen before the loop
    // below, which converts what the entry then holds.
    if (!details.empty()) entry.set("media-color", platform::PropertyList(details));
    nlohmann::json object = nlohmann::json::object();
    for (const auto &attribute : entry.entries()) {
        if (!attribute.second.isString()) continue;
        std::string key = utf8(MediaCatalogValueConverter::convertPPDKeyToNIMBICKey(attribute.first));
        // Attributes without a counterpart in libnimbic are dropped. When two attributes convert
        // to the same key, the first one met keeps it.
        if (key.empty() || object.contains(key)) continue;
        object[key] = utf8(
            MediaCatalogValueConverter::convertPPDValueToNIMBICValue(attribute.first, attribute.second.string()));
    }
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int QV27T4W8_CLS_JDFImportExportModel::VH_getSpecialPageInfo(const QV27T4W8_CLS_SPRecord &record,
                                                            unsigned int counters[6], Page &settings) {
    int type = typeCodeOf(record.kind());
    if (type < 0) return type;
    // Counted before use, so the first page of a kind has number 1. The array needs a slot for
    // each type code and has to start at zero.
    ++counters[type];
    if (auto dict = record.serializableDictionary())
        for (const auto &key : dict->keyEnumerator()) settings[key] = *dict->objectForKey(key);
    return type;
}

void QV27T4W8_CLS_JDFImportExportModel::VH_setSpecialPageSetting(nimbic_engine::JobTicketImportSetting &store) const {
    if (!spModel_) return;
    // The counters live across the whole loop, so pages are numbered within their own kind:
    // exception, chapter, exception are sent as 1, 1 and 2.
    unsigned int counters[6] = {0, 0, 0, 0, 0, 0};
    for (const auto &record : spModel_->allRecords()) {
        Page settings;
        int type = VH_getSpecialPageInfo(*record, counters, settings);
        // A record of no known kind has no type to be sent under and is passed over.
        if (type < 0) continue;
        for (const auto &entry : settings) {
            std::wstring key = wide(entry.first), value = wide(entry.second);
            VH_convertPsdfontToJdffont(key, value);
            store.setExportSpecialPageItemSetting(static_cast<nimbic_engine::E_SPECIAL_PAGES_TYPE>(type),
                                                  counters[type], key.c_str(), value.c_str());
        }
    }
}

std::string QV27T4W8_CLS_JDFImportExportModel::VH_getDriverName() const {
    auto ppd = QV27T4W8_CLS_Metadata::sharedInstance()->ppdObject();
    // The model name is used only if the PPD is loaded and the name is neither null nor empty.
    if (ppd && ppd->ppdFile() && ppd->ppdFile()->modelname && *ppd->ppdFile()->modelname)
        return platform::ppdTextAsUtf8(ppd->ppdFile(), ppd->ppdFile()->modelname);
    return "unknown driver";
}

std::optional<std::string> versionInLicenseText(const std::string &text) {
    static const std::regex pattern("Version: ([0-9]*).([0-9]*).([0-9]*)");
    std::smatch match;
    if (!std::regex_search(text, match, pattern)) return std::nullopt;
    // The first nine characters are "Version: ", so "Version: 5.2.10" yields "5.2.10".
    return match.str(0).substr(9);
}

std::optional<std::string> QV27T4W8_CLS_JDFImportExportModel::VH_getDriverVersion() const {
    auto bundle = QV27T4W8_CLS_Metadata::sharedInstance()->bundle();
    // The version is read from the bundle's license text. No bundle, no such file, an unreadable
    // file or no version in it all give none, and the export then passes an empty version.
    auto path = bundle ? bundle->pathForResource("license", "txt") : std::nullopt;
    if (!path) return std::nullopt;
    std::ifstream file(*path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return versionInLicenseText(text.str());
}

// ---- export

bool QV27T4W8_CLS_JDFImportExportModel::exportJDFTicket(const std::string &path) {
    // False covers each way to fail: no database, a path that cannot be converted, no store or
    // job, a thrown exception, or a job that reports failure. The controller shows the same
    // warning for all of them.
    if (!capsDB_) return false;
    const std::optional<std::wstring> widePath = widePathOf(path, "JDF export");
    if (!widePath) return false;
    const std::wstring magnification = createMagnificationList();
    // The map is handed the exponents of the current items before the ticket is generated; the
    // returned instance is not needed here. Import does the same before reading.
    nimbic_engine::MagnificationMap::getInstance(magnification.c_str());
    StorePtr store(nimbic_engine::JobTicketImportSetting::createObject());
    if (!store) return false;
    // Exceptions are stopped here and logged, so the caller sees a failed export as a plain false.
    try {
        VH_setMediaCatalogSetting(*store);
        const ItemStorage items = capsDB_->itemDict();
        for (const auto &name : items.keyEnumerator()) {
            const PSDItemPtr *found = items.objectForKey(name);
            if (!found || !*found) continue;
            const PSDItemPtr &item = *found;
            // This item is not sent as a value. Meeting it triggers the sending of all special
            // page records, so without it in the database no special pages are exported.
            if (name == kSpecialPagesItem) {
                VH_setSpecialPageSetting(*store);
                continue;
            }
            std::wstring key = wide(name);
            // An item without a value is exported with an empty text rather than left out. The
            // custom paper text goes through unchanged, as no font conversion applies to it.
            std::wstring value = wide(name == kCustomPaperItem ? VH_getCustomPaperSize()
                                                               : (item->value() ? item->value()->stringValue() : ""));
            if (name != kCustomPaperItem) VH_convertPsdfontToJdffont(key, value);
            store->setExportItemSetting(key.c_str(), value.c_str());
        }
        const std::wstring driver = wide(VH_getDriverName());
        const std::wstring version = wide(VH_getDriverVersion().value_or(""));
        std::shared_ptr<nimbic_engine::Job> job(nimbic_engine::Job::createObject());
        if (!job) return false;
        bool done = job->generateJobTicket(store.get(), *widePath, L"", driver, version, L"", L"", false);
        job.reset();
        return done;
    } catch (const std::exception &e) {
        platform::logMessage(std::string("JDF export failed: ") + e.what());
        return false;
    }
}

// ---- import

int QV27T4W8_CLS_JDFImportExportModel::createImportData(const std::string &path) {
    // Everything that returns -2 happens before the members are filled. The readers below append
    // to the lists, so one model serves one import.
    if (!capsDB_) return -2;
    const std::optional<std::wstring> widePath = widePathOf(path, "JDF import");
    if (!widePath) return -2;
    const std::wstring customPaper = wide(VH_getCustomPaperSize());
    const std::wstring options = createOptionDeviceList();
    const std::wstring names = createMediaCatalogNameList();
    const std::wstring magnification = createMagnificationList();
    nimbic_engine::MagnificationMap::getInstance(magnification.c_str());
    StorePtr store(nimbic_engine::JobTicketImportSetting::createObject());
    std::unique_ptr<nimbic_engine::JobTicketImporter> importer;
    bool complete = false;
    try {
        importer.reset(nimbic_engine::JobTicketImporter::createObject(L""));
        // Either object may fail to be created; the store is tested here, before it is
        // dereferenced for the first time.
        if (!store || !importer) return -2;
        complete = importer->importJdfSetting(widePath->c_str(), store.get(), customPaper.c_str(), options.c_str(),
                                              names.c_str());
    } catch (const std::exception &e) {
        platform::logMessage(std::string("JDF import failed: ") + e.what());
        return -2;
    }
    // These also run when the importer reports an incomplete conversion, so that the converted
    // part can be applied and the rest named.
    VH_createImportDataOfCapsDB(*store);
    VH_createImportDataOfSpecialPage(*store);
    VH_createErrorPsdItem(*store);
    return complete ? 0 : -1;
}

// Asks the store for each item the database has, so names the dialog does not know are never
// imported. Expects a database; createImportData has already returned without one.
void QV27T4W8_CLS_JDFImportExportModel::VH_createImportDataOfCapsDB(nimbic_engine::JobTicketImportSetting &store) {
    std::vector<wchar_t> buffer(1024);
    for (const auto &item : capsDB_->itemList()) {
        // Cleared for each item, so that nothing of the previous item's text can show up in this
        // one's.
        std::fill(buffer.begin(), buffer.end(), L'\0');
        buffer.back() = L'\0';
        if (store.getImportItemSetting(wide(item->name()).c_str(), buffer.data())) {
            buffer.back() = L'\0';
            importCapsDBData_[item->name()] = utf8(std::wstring(buffer.data()));
        }
    }
}

std::optional<Page> QV27T4W8_CLS_JDFImportExportModel::specialPageFromJson(const std::string &text) {
    if (text.empty()) return std::nullopt;
    // The false turns exceptions off: a text that cannot be parsed comes back as a discarded
    // value, tested next.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    Page page;
    // Strings are taken without their quotes, other values as their JSON text: "a" gives a, 5
    // gives 5 and true gives true. The page thus holds texts only, and integerOf turns numbers
    // back.
    for (const auto &member : json.items())
        page[member.key()] = member.value().is_string() ? member.value().get<std::string>() : member.value().dump();
    return page;
}

std::vector<std::string> QV27T4W8_CLS_JDFImportExportModel::itemNamesFromJson(const std::string &text) {
    std::vector<std::string> names;
    // A text that is no JSON array gives no names, and elements that are not strings are passed
    // over. The controller then falls back to a general line for an incomplete import.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_array()) return names;
    for (const auto &element : json)
        if (element.is_string()) names.push_back(element.get<std::string>());
    return names;
}

std::optional<Page> QV27T4W8_CLS_JDFImportExportModel::VH_getSpecialPageJson(nimbic_engine::JobTicketImportSetting &store,
                                                                           int type, int index) {
    auto kind = static_cast<nimbic_engine::E_SPECIAL_PAGES_TYPE>(type);
    wchar_t *none = nullptr;
    int length = 0;
    // The first call passes no buffer and only learns the length; a page with no text ends here.
    if (!store.getImportSpecialPagesSetting(kind, index, none, length) || length < 1) return std::nullopt;
    // One character more than the reported length and filled with zeros, so the text read back
    // from it is terminated.
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1, L'\0');
    wchar_t *data = buffer.data();
    int capacity = static_cast<int>(buffer.size());
    if (!store.getImportSpecialPagesSetting(kind, index, data, capacity)) return std::nullopt;
    buffer.back() = L'\0';
    return specialPageFromJson(utf8(std::wstring(buffer.data())));
}

void QV27T4W8_CLS_JDFImportExportModel::VH_createImportDataOfSpecialPage(nimbic_engine::JobTicketImportSetting &store) {
    // Runs over the type codes of libnimbic, the same range the export counters cover. Pages are
    // collected kind by kind, with indexes from 0, and updateSPModel adds the records in this
    // order.
    for (int type = 0; type <= 5; ++type) {
        int count = store.getAmountOfSpecialPagesSettings(static_cast<nimbic_engine::E_SPECIAL_PAGES_TYPE>(type));
        for (int index = 0; index < count; ++index) {
            if (auto page = VH_getSpecialPageJson(store, type, index))
                importSpecialPageData_.push_back(*page);
            else
                // A page that cannot be read is not dropped silently.
                importSpecialPageData_.push_back(Page());
        }
    }
}

void QV27T4W8_CLS_JDFImportExportModel::VH_createErrorPsdItem(nimbic_engine::JobTicketImportSetting &store) {
    int length = 0;
    // Asked twice like a special page: first for the length, then for the text. A length below 1
    // means that no item was reported, and the list stays as it is.
    store.getErrorPsdItemString(nullptr, length);
    if (length < 1) return;
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1, L'\0');
    int capacity = static_cast<int>(buffer.size());
    store.getErrorPsdItemString(buffer.data(), capacity);
    buffer.back() = L'\0';
    for (auto &name : itemNamesFromJson(utf8(std::wstring(buffer.data())))) errorPsdItem_.push_back(name);
}

// ---- applying

std::vector<std::string> QV27T4W8_CLS_JDFImportExportModel::VH_ignoredKeysForMeasurementUnit() {
    std::vector<std::string> names;
    auto bundle = QV27T4W8_CLS_Metadata::sharedInstance()->bundle();
    auto units = bundle ? bundle->propertyListResource("measurement_unit_prefixes") : std::nullopt;
    // Without the resource there are no unit items to treat, and updateCapsDB then handles all
    // items alike.
    if (!units || !units->isDictionary()) return names;
    // Each pattern gives three names: "width_@unit@" stands for width_mm, width_inch and
    // width_point.
    for (const auto &entry : units->entries())
        for (const auto &pattern : entry.second.arrayValue())
            for (const char *unit : {"mm", "inch", "point"}) names.push_back(replaceAll(pattern.string(), "@unit@", unit));
    return names;
}

std::vector<std::string> QV27T4W8_CLS_JDFImportExportModel::VH_ignoredKeys() const {
    std::vector<std::string> names, prefixes;
    auto bundle = QV27T4W8_CLS_Metadata::sharedInstance()->bundle();
    auto listed = bundle ? bundle->propertyListResource("jdfimport_ignored_keys") : std::nullopt;
    if (listed)
        for (const auto &entry : listed->arrayValue()) {
            const std::string &name = entry.string();
            // A name ending in "*" stands for every item it begins.
            if (!name.empty() && name.back() == '*')
                prefixes.push_back(name.substr(0, name.size() - 1));
            else
                names.push_back(name);
        }
    // Macro items are held back whatever the resource lists, even when the resource does not
    // exist.
    prefixes.push_back("vh_macro_");
    prefixes.push_back("macro_");
    if (capsDB_)
        for (const auto &item : capsDB_->itemList()) {
            const std::string &name = item->name();
            // The length test comes first because size() - 4 would wrap round for a shorter name.
            // Items ending in "_ref" are ignored as well.
            bool ignored = name.size() >= 4 && name.compare(name.size() - 4, 4, "_ref") == 0;
            // A prefix is expanded to the names of existing items, since updateCapsDB compares
            // whole names. A bare "*" in the resource leaves an empty prefix, which every item
            // begins with.
            for (const auto &prefix : prefixes) ignored = ignored || name.rfind(prefix, 0) == 0;
            if (ignored) names.push_back(name);
        }
    return names;
}

PSDItemList QV27T4W8_CLS_JDFImportExportModel::updateCapsDB() {
    PSDItemList result;
    if (!capsDB_) return result;
    std::vector<std::string> ignored = VH_ignoredKeys();
    std::vector<std::string> units = VH_ignoredKeysForMeasurementUnit();
    // The unit items go back to their defaults on their own, ahead of the others, because they are
    // kept out of the list of defaults built below.
    capsDB_->restoreDefaultsForItems(units);
    std::set<std::string> skip(ignored.begin(), ignored.end());
    std::map<std::string, ValuePtr> imported;
    // Only the ignored names are filtered here. The unit names join the skip set later, so an
    // imported unit value still gets through.
    for (const auto &entry : importCapsDBData_)
        if (!skip.count(entry.first)) imported[entry.first] = QV27T4W8_CLS_Value::valueWithString(entry.second);
    // The ticket carries libnimbic's font names; they are turned into the dialog's own before the
    // database sees them.
    for (const auto &font : fontPsdNames()) {
        auto found = imported.find(font);
        if (found != imported.end())
            found->second = QV27T4W8_CLS_Value::valueWithString(psdFont(found->second->stringValue()));
    }
    auto halftone = imported.find("phlftn_name");
    if (halftone != imported.end()) {
        // The family arrives under one item and is applied to another, replacing a "phlftn_set"
        // that was imported itself. Inserting into a map leaves the iterator valid, so it can
        // still be read here; the source entry goes afterwards.
        imported["phlftn_set"] =
            QV27T4W8_CLS_Value::valueWithString(halftoneChoice(*capsDB_, halftone->second->stringValue()));
        imported.erase("phlftn_name");
    }
    // From here on the set only decides which items get no default: the ignored ones keep their
    // current value and the unit items have been reset already.
    skip.insert(units.begin(), units.end());
    // The values to set, in the order of the database's items, while the map finds an item's place
    // by name. Each item starts with its default, so a setting the ticket does not mention does
    // not keep its old value.
    std::vector<std::pair<std::string, ValuePtr>> target;
    std::map<std::string, std::size_t> at;
    for (const auto &item : capsDB_->itemList()) {
        if (skip.count(item->name())) continue;
        at[item->name()] = target.size();
        target.emplace_back(item->name(), item->defaultValue());
    }
    for (const auto &entry : imported) {
        auto found = at.find(entry.first);
        if (found != at.end())
            target[found->second].second = entry.second;
        else {
            // An imported name without a place yet, such as a unit item, goes to the end, after
            // the regular items.
            at[entry.first] = target.size();
            target.emplace_back(entry.first, entry.second);
        }
    }
    // All values are set in one call, and the items that were refused come back.
    PSDItemList refused = capsDB_->setValues(target);
    if (!refused.empty()) {
        // Refused items fall back to their defaults and the whole list is set again, so that the
        // other values are applied together with a value the database can take.
        for (const auto &item : refused) {
            auto found = at.find(item->name());
            if (found != at.end()) target[found->second].second = item->defaultValue();
        }
        capsDB_->setValues(target);
    }
    result = refused;
    // Being accepted is not enough: setting one item may have changed another, so each imported
    // value is compared with what the database now holds. An item can be both refused and
    // different and is then in the result twice; the controller's warning names it once.
    for (const auto &entry : imported) {
        auto item = capsDB_->item(entry.first);
        if (!item) continue;
        std::string actual = item->value() ? item->value()->stringValue() : std::string();
        if (actual == entry.second->stringValue()) continue;
        platform::logMessage(entry.first + ": expected: " + entry.second->stringValue() + ", actual: " + actual);
        result.push_back(item);
    }
    return result;
}

SPRecordPtr QV27T4W8_CLS_JDFImportExportModel::VH_createEmptyRecordWithType(const std::string &type, const Page &values) {
    // The page range or position is settled here, when the record is made; the remaining settings
    // follow in VH_setSpecificValuesToRecord.
    if (type == "exception")
        return std::make_shared<QV27T4W8_CLS_ExceptionRecord>(rangeOf(
            integerOf(values, "psp_exception_pagerange_start"), integerOf(values, "psp_exception_pagerange_end")));
    if (type == "chapter")
        return QV27T4W8_CLS_ChapterRecord::recordWithRange(
            rangeOf(integerOf(values, "psp_chapter_pagerange_start"), integerOf(values, "psp_chapter_pagerange_end")));
    if (type == "frontcover") {
        auto cover = std::make_shared<QV27T4W8_CLS_FrontcoverRecord>();
        // A front cover is page 1 with length 1, whatever the ticket says.
        cover->setPageRange({1, 1});
        return cover;
    }
    if (type == "backcover") return std::make_shared<QV27T4W8_CLS_BackcoverRecord>();
    // Anything but "insert_beforepage", a missing key included, means after the page.
    const bool before = textOf(values, "psp_insert_pageposition_beforeorafter") == "insert_beforepage";
    const std::int64_t page = integerOf(values, "psp_insert_pageposition_value");
    if (type == "insertion") return QV27T4W8_CLS_InsertionRecord::recordWithPage(page, before);
    if (type == "tabstock") return QV27T4W8_CLS_IndexRecord::recordWithPage(page, before);
    // An unknown or empty type gives no record, which updateSPModel reports as a skipped page.
    return nullptr;
}

SPRecordPtr QV27T4W8_CLS_JDFImportExportModel::VH_setSpecificValuesToRecord(const SPRecordPtr &record,
                                                                          const Page &values) const {
    const auto &ignored = VH_ignoredKeysForSpecialPages();
    for (const auto &entry : values) {
        if (std::find(ignored.begin(), ignored.end(), entry.first) != ignored.end()) continue;
        ValuePtr value = QV27T4W8_CLS_Value::valueWithString(isFontItem(entry.first) ? psdFont(entry.second) : entry.second);
        // The database acts as the judge: the value is set there, and when that fails the record
        // takes the item's default. For a name the database does not have there is no default, and
        // the key is removed from the record.
        if (!capsDB_ || !capsDB_->setValue(value, entry.first)) {
            auto item = capsDB_ ? capsDB_->item(entry.first) : nullptr;
            value = item ? item->defaultValue() : nullptr;
        }
        if (value)
            record->setObject(value, entry.first);
        else
            record->removeObjectForKey(entry.first);
    }
    return record;
}

bool QV27T4W8_CLS_JDFImportExportModel::updateSPModel() {
    if (!spModel_) return true;
    bool all = true;
    // The imported pages replace the existing ones; a ticket without special pages leaves the
    // model empty.
    spModel_->removeAllRecords();
    for (const auto &page : importSpecialPageData_) {
        SPRecordPtr record = VH_createEmptyRecordWithType(textOf(page, "type"), page);
        if (!record) {
            // One bad page does not stop the others. The false returned at the end makes the
            // controller add "psp_list" to its warning.
            all = false;
            continue;
        }
        spModel_->addRecord(VH_setSpecificValuesToRecord(record, page));
    }
    // The "psp_list" table is rebuilt from the finished records, so it has to come after the loop.
    // It is left alone when the database has no such table item.
    auto list = std::dynamic_pointer_cast<QV27T4W8_CLS_TableItem>(capsDB_ ? capsDB_->item("psp_list") : nullptr);
    if (list)
        capsDB_->setValue(QV27T4W8_CLS_SPTableDataFactory::createValueForRecords(spModel_->allRecords(), *list),
                          "psp_list");
    return all;
}
