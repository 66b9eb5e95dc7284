/*
 * Carries settings between the queue's PPD and the settings database by way of the dynamic PPD
 * reader and writer. One store loads a listed set of item values and sends them back through the
 * host's printer; another supplies the custom paper table, with defaults to fall back on; two
 * loaders turn halftone names and the toner text into database items. Where the PPD lacks an
 * entry, loading leaves the database as it was. Reading needs only the PPD, whereas writing also
 * needs a host with a printer in the shared metadata.
 */
#include "model/PPDStores.h"

#include "model/DynamicPPD.h"
#include "model/Metadata.h"

#include <platform/locale.h>
#include <platform/machine_text.h>

namespace {

const char kValuesKeyword[] = "QXPSDValues";
const char kCustomPaperKeyword[] = "QXCustomPaperSize";
const char kHalftoneKeyword[] = "QXHalftone";
const char kTonerKeyword[] = "QXSpecialTonerName";
const char kSavingTitle[] = "Updating PPD.";
const char kHalftoneItem[] = "phlftn_set";
const char kTonerItem[] = "specialtoner_bidistatus";
const char kCustomPaperNameKey[] = "custompapersize";

// Halftones that have a localized text, spelled as in the PPD. The text key is the name in lower
// case, so a new entry needs a bundle text under that key. A name missing here is still offered,
// but shown as the PPD spells it.
const char *const kHalftoneNames[] = {
    "150Dot", "168Dot", "168Line", "175Dot", "175Line", "200Dot", "200Line", "270Dot", "270Line", "300Dot", "300Line",
    "FMScreen", "Hybrid", "InterferenceReduction", "150DotFineText", "150DotFineTextLineArt",
    "150DotFineTextLineArtShade", "168DotFineText", "168DotFineTextLineArt", "168DotFineTextLineArtShade",
    "168LineFineText", "168LineFineTextLineArt", "168LineFineTextLineArtShade", "175DotFineText",
    "175DotFineTextLineArt", "175DotFineTextLineArtShade", "175LineFineText", "175LineFineTextLineArt",
    "175LineFineTextLineArtShade", "200DotFineText", "200DotFineTextLineArt", "200DotFineTextLineArtShade",
    "200LineFineText", "200LineFineTextLineArt", "200LineFineTextLineArtShade",
};

// One row of the factory default table: key, metric text, US text.
struct DefaultColumn {
    const char *key, *metric, *us;
};
// Each column states one sheet in three units, A4 for metric and US Letter otherwise: 215.9 mm,
// 8.50 inches and 612.0 points are the same width. The rows therefore have to change together. The
// numbers are kept as text, since that is how they enter the table.
const DefaultColumn kDefaultColumns[] = {
    {"custompapersize_unit_register", "mm", "inch"},
    {"custompapersize_width_mm_register", "210.0", "215.9"},
    {"custompapersize_length_mm_register", "297.0", "279.4"},
    {"custompapersize_width_inch_register", "8.27", "8.50"},
    {"custompapersize_length_inch_register", "11.69", "11.00"},
    {"custompapersize_width_point_register", "595.3", "612.0"},
    {"custompapersize_length_point_register", "841.9", "792.0"},
};

std::optional<platform::PropertyList> chunked(const std::shared_ptr<PPD> &ppd, const char *keyword) {
    return QV27T4W8_CLS_DynamicPPDReader(ppd).arrayForPPDKey(keyword);
}

std::string bundleText(const std::string &key) { return QV27T4W8_CLS_Metadata::localizedString(key); }

} // namespace

QV27T4W8_CLS_PSDValuePPDStore::QV27T4W8_CLS_PSDValuePPDStore(std::shared_ptr<PPD> ppd, const std::string &plistPath)
    : ppd_(std::move(ppd)) {
    // An unreadable file leaves the name list empty, and loading then sets no values. Entries that
    // are not strings are passed over.
    auto names = platform::readPropertyListFile(plistPath);
    if (!names) return;
    for (const auto &name : names.value->arrayValue())
        if (name.isString()) psdNameList_.push_back(name.string());
}

std::optional<platform::PropertyList> QV27T4W8_CLS_PSDValuePPDStore::VH_loadPSDKeyValue() const {
    return QV27T4W8_CLS_DynamicPPDReader(ppd_).dictionaryForPPDKey(kValuesKeyword);
}

void QV27T4W8_CLS_PSDValuePPDStore::loadValuesToCapsDB(QV27T4W8_CLS_CapsDB &capsDB) const {
    auto stored = VH_loadPSDKeyValue();
    if (!stored) return;
    // Only listed names are taken, whatever else the PPD holds, and a listed name without stored
    // text is left out, so its item is not touched. The values are collected first and handed over
    // in a single setValues call.
    std::vector<std::pair<std::string, ValuePtr>> values;
    for (const auto &name : psdNameList_)
        if (auto text = stored->stringForKey(name)) values.emplace_back(name, QV27T4W8_CLS_Value::valueWithString(*text));
    capsDB.setValues(values);
}

bool QV27T4W8_CLS_PSDValuePPDStore::storeValuesFromCapsDB(const QV27T4W8_CLS_CapsDB &capsDB) const {
    // The dictionary starts empty at each save, and a listed name that has no item in the database
    // gets no entry. Values go out as text, the same form loadValuesToCapsDB turns back into
    // values.
    platform::PropertyList values = platform::PropertyList::dictionary();
    for (const auto &name : psdNameList_)
        if (auto item = capsDB.item(name)) values.set(name, platform::PropertyList(item->value()->stringValue()));
    return VH_writePPDwithPSDKeyValue(values);
}

std::optional<std::string>
QV27T4W8_CLS_PSDValuePPDStore::unstorableItemName(const QV27T4W8_CLS_CapsDB &capsDB) const {
    // The name is checked as well as the value, because the name becomes a key in the same
    // property list. Names without an item are passed over, just as saving does. Saving does not
    // repeat this check, so a caller has to ask here first.
    for (const auto &name : psdNameList_) {
        auto item = capsDB.item(name);
        if (item &&
            (!platform::isXmlText(name) || !platform::isXmlText(item->value()->stringValue())))
            return name;
    }
    return std::nullopt;
}

bool QV27T4W8_CLS_PSDValuePPDStore::VH_writePPDwithPSDKeyValue(const platform::PropertyList &values) const {
    // The printer is reached through the host in the shared metadata, not through the PPD, so that
    // context must be filled before a save can succeed.
    auto host = QV27T4W8_CLS_Metadata::sharedInstance()->callback();
    platform::Printer *printer = host ? host->printer() : nullptr;
    // A missing PPD is replaced by a wrapper of a null handle, so the writer is given an object in
    // either case. The writer itself may still come back null, which ends in false below.
    auto writer = QV27T4W8_CLS_DynamicPPDWriter::writerWithPPDObject(ppd_ ? ppd_ : PPD::ppdWithPPDStruct(nullptr));
    if (!printer || !writer) return false;
    // The answer is the send's, so a caller learns of a lost save.
    return writer->writePPDForPPDKey(kValuesKeyword, values, kSavingTitle, printer);
}

std::shared_ptr<CustomPaperPPDStore> CustomPaperPPDStore::storeWithPPD(std::shared_ptr<PPD> ppd) {
    return std::make_shared<CustomPaperPPDStore>(std::move(ppd));
}

platform::PropertyList CustomPaperPPDStore::loadCustomPapers() const {
    auto stored = QV27T4W8_CLS_DynamicPPDReader(ppd_).dictionaryForPPDKey(kCustomPaperKeyword);
    // An entry of another type counts as absent, so the caller receives a dictionary in either
    // case.
    if (stored && stored->isDictionary()) return *stored;
    return VH_dictFactoryDefaultTableData();
}

platform::PropertyList CustomPaperPPDStore::VH_dictFactoryDefaultTableData() {
    // Asked on each call, so the defaults follow the current system setting.
    bool metric = platform::uses_metric_system();
    platform::PropertyList table = platform::PropertyList::dictionary();
    platform::PropertyList names = platform::PropertyList::array();
    // Names count from 1, giving the text keys "custompapersize1" to "custompapersize10".
    for (int i = 1; i <= kPaperCount; ++i) names.append(platform::PropertyList(bundleText(kCustomPaperNameKey + std::to_string(i))));
    table.set("custompapersize_name_register", names);
    // Each key gets an array of kPaperCount equal texts, as long as the name array. Paper number i
    // is spread over the arrays at index i - 1, so they must keep equal lengths.
    for (const auto &column : kDefaultColumns) {
        platform::PropertyList values = platform::PropertyList::array();
        for (int i = 0; i < kPaperCount; ++i) values.append(platform::PropertyList(metric ? column.metric : column.us));
        table.set(column.key, values);
    }
    return table;
}

const std::map<std::string, std::string> &QV27T4W8_CLS_HalftoneLoader::VH_dictPPDtoPSD() {
    // Built on the first call and shared from then on, so the returned reference stays valid for
    // later callers. "168LineFineText", for example, maps to "168linefinetext".
    static const std::map<std::string, std::string> map = [] {
        std::map<std::string, std::string> m;
        for (const char *name : kHalftoneNames) {
            m[name] = platform::ascii_lowercase(name);
        }
        return m;
    }();
    return map;
}

std::optional<platform::PropertyList> QV27T4W8_CLS_HalftoneLoader::VH_loadHalftoneNameFromPPD(const std::shared_ptr<PPD> &ppd) {
    return chunked(ppd, kHalftoneKeyword);
}

void QV27T4W8_CLS_HalftoneLoader::updateCapsDB(QV27T4W8_CLS_CapsDB &capsDB) const {
    // The cast gives null both when the item is absent and when it is of another kind; in either
    // case there is nowhere to add choices and the method leaves.
    auto item = std::dynamic_pointer_cast<QV27T4W8_CLS_PickOneItem>(capsDB.item(kHalftoneItem));
    auto stored = VH_loadHalftoneNameFromPPD(ppd_);
    if (!item || !stored || stored->arrayValue().empty()) return;
    const auto &map = VH_dictPPDtoPSD();
    // The names sit one level down: the first element of the stored array is itself the array of
    // names, and further elements are not read.
    for (const auto &name : stored->arrayValue()[0].arrayValue()) {
        if (!name.isString()) continue;
        auto key = map.find(name.string());
        std::string shown = key != map.end() ? bundleText(key->second) : name.string();
        // The value keeps the PPD's spelling and only the shown text is localized, so the chosen
        // value does not depend on the language.
        item->addElement(QV27T4W8_CLS_Element::elementWithValue(QV27T4W8_CLS_Value::initWithString(name.string(), shown)));
    }
    // Called once after the loop, so the database receives the item with all its new choices
    // together.
    capsDB.updateItem(item);
}

std::optional<platform::PropertyList> QV27T4W8_CLS_VHSpecialTonerNameLoader::VH_loadSpecialTonerNameFromPPD(
    const std::shared_ptr<PPD> &ppd) {
    return chunked(ppd, kTonerKeyword);
}

void QV27T4W8_CLS_VHSpecialTonerNameLoader::updateCapsDB(QV27T4W8_CLS_CapsDB &capsDB) const {
    auto stored = VH_loadSpecialTonerNameFromPPD(ppd_);
    if (!stored || stored->arrayValue().empty()) return;
    // Here the first element is read directly as text, unlike the halftones, where it is a nested
    // array. It replaces the item's whole value.
    capsDB.setValue(QV27T4W8_CLS_Value::valueWithString(stored->arrayValue()[0].string()), kTonerItem);
}
