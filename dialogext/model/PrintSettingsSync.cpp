/*
 * Carries setting values between the item database and the print job, in both directions. Going
 * out, an item's value becomes a PPD choice when the key conversion knows a keyword for it,
 * otherwise a print-settings value, and a few items are then also written to the job's own fields.
 * Coming in, each importable item takes its value from the first source that has one, the batch is
 * stored, and items that ended up different are shown in an alert. Each run builds a fresh tickets
 * object around the host's job pointers. The controller only creates the delegate and forwards to
 * it.
 */
#include "model/PrintSettingsSync.h"

#include "features/JDFImportExport.h"
#include "features/SPModel.h"
#include "features/SelectedMediaCheck.h"
#include "model/Metadata.h"
#include "model/TableItem.h"

#include <algorithm>
#include <set>

namespace {

const char kOn[] = "on";
const char kOff[] = "off";
const char kLandscape[] = "landscape";
const char kPortrait[] = "portrait";
const char kInputSlot[] = "InputSlot";
const char kPageSize[] = "PageSize";
const char kCustomPaper[] = "custompapersize";
const char kDocumentSize[] = "documentsize";
const char kPermanentItems[] = "permanent_psditems";
// Added to the ignore list for the import only; the export does not consult these names.
const char *const kFixedIgnores[] = {"pwmk_namelist", "padc_namelist", "specialtoner_namelist", "use_metric_system",
                                     "custompapersize_setting"};
// While constrained, these items are left out of the import alert even when their value did not
// take.
const char *const kCellSizeItems[] = {"customcellsize_width_mm",    "customcellsize_length_mm",
                                      "customcellsize_width_inch",  "customcellsize_length_inch",
                                      "customcellsize_width_point", "customcellsize_length_point"};
// Matched at the start of the name only: "btn_reset" is skipped by the import, "my_btn_reset" is
// not.
const char *const kIgnoredPrefixes[] = {"vh_macro_", "macro_", "btn_"};
const char kIgnoredSuffix[] = "_ref";

bool contains(const std::vector<std::string> &list, const std::string &name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

bool isTable(const PSDItemPtr &item) { return std::dynamic_pointer_cast<QV27T4W8_CLS_TableItem>(item) != nullptr; }

std::shared_ptr<QV27T4W8_CLS_PSDKeyConversion> converterOf(platform::PrintDialogHost *host) {
    return QV27T4W8_CLS_PSDKeyConversion::initWithPPDStruct(host ? host->ppdFile() : nullptr);
}

} // namespace

// A null bundle or an absent list gives an empty result, so callers need no check of their own.
// Entries that are not strings are dropped; order and duplicates are kept.
std::vector<std::string> itemNamesOfBundleList(const platform::Bundle *bundle, const std::string &name) {
    std::vector<std::string> names;
    auto list = bundle ? bundle->propertyListResource(name) : std::nullopt;
    if (list)
        for (const auto &entry : list->arrayValue())
            if (entry.isString()) names.push_back(entry.string());
    return names;
}

// --- Ticket accessor -------------------------------------------------------

QV27T4W8_CLS_VHPrintTickets::QV27T4W8_CLS_VHPrintTickets(std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB,
                                                         platform::PrintDialogHost *callbackObject)
    : capsDB_(std::move(capsDB)), psdPpdConversion_(converterOf(callbackObject)), callback_(callbackObject) {
    // Without a host the job pointers keep their null initialisers, which the accessors test
    // before use.
    if (!callback_) return;
    printSession_ = callback_->printSession();
    printSettings_ = callback_->printSettings();
    pageFormat_ = callback_->pageFormat();
    printer_ = callback_->printer();
    // The result is dropped here; documentSize() validates again and acts on the outcome.
    if (printSession_ && pageFormat_) printSession_->validatePageFormat(*pageFormat_);
}

std::shared_ptr<QV27T4W8_CLS_VHPrintTickets> QV27T4W8_CLS_VHPrintTickets::printTicketsWithCapsDB(
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB, platform::PrintDialogHost *callbackObject) {
    return std::make_shared<QV27T4W8_CLS_VHPrintTickets>(std::move(capsDB), callbackObject);
}

// Null when the job has no count, which lets the import go on to its next source.
ValuePtr QV27T4W8_CLS_VHPrintTickets::copies() const {
    auto n = printSettings_ ? printSettings_->copies() : std::nullopt;
    return n ? QV27T4W8_CLS_Value::valueWithInteger(*n) : nullptr;
}

// A missing setting reads as "off", never as null, so for this item the import stops here and does
// not reach the PPD or the default.
ValuePtr QV27T4W8_CLS_VHPrintTickets::collate() const {
    bool on = printSettings_ && printSettings_->collate().value_or(false);
    return QV27T4W8_CLS_Value::valueWithString(on ? kOn : kOff);
}

// Anything but "on", a null value included, turns collation off.
void QV27T4W8_CLS_VHPrintTickets::setCollate(const ValuePtr &value) {
    if (printSettings_) printSettings_->setCollate(value && value->stringValue() == kOn);
}

// The item knows two values, so both landscape directions read as "landscape"; everything else, a
// missing page format included, reads as "portrait".
ValuePtr QV27T4W8_CLS_VHPrintTickets::orientation() const {
    bool landscape = pageFormat_ && (pageFormat_->orientation() == platform::Orientation::Landscape ||
                                     pageFormat_->orientation() == platform::Orientation::ReverseLandscape);
    return QV27T4W8_CLS_Value::valueWithString(landscape ? kLandscape : kPortrait);
}

void QV27T4W8_CLS_VHPrintTickets::setOrientation(const ValuePtr &value) {
    if (!pageFormat_) return;
    bool landscape = value && value->stringValue() == kLandscape;
    pageFormat_->setOrientation(landscape ? platform::Orientation::Landscape : platform::Orientation::Portrait, false);
}

ValuePtr QV27T4W8_CLS_VHPrintTickets::inputTray() const { return valueForPMKey(kInputSlot); }

// A null value leaves the job's tray as it is, unlike collate and orientation, where null is
// written as "off" and portrait.
void QV27T4W8_CLS_VHPrintTickets::setInputTray(const ValuePtr &value) {
    if (printSettings_ && value) printSettings_->setValue(kInputSlot, value->stringValue(), false);
}

// Null means the job's paper can't be expressed as a value of this item: the page format fails
// validation, has no paper, or names a size that is not among the PPD's PageSize choices. The
// import then tries its other sources.
ValuePtr QV27T4W8_CLS_VHPrintTickets::documentSize() const {
    if (!pageFormat_ || !printSession_ || printSession_->validatePageFormat(*pageFormat_) != platform::kPrintOk)
        return nullptr;
    const auto &paper = pageFormat_->paper();
    if (!paper) return nullptr;
    // Paper without a PPD name is custom paper; only its display name tells it apart from other
    // custom sizes.
    if (!paper->ppdName) return QV27T4W8_CLS_Value::valueWithString(kCustomPaper, paper->displayName);
    if (!platform::ppdHasChoice(callback_ ? callback_->ppdFile() : nullptr, kPageSize, *paper->ppdName)) return nullptr;
    return QV27T4W8_CLS_Value::valueWithString(*paper->ppdName, paper->displayName);
}

void QV27T4W8_CLS_VHPrintTickets::setDocumentSize(const ValuePtr &value) {
    // This is a prefix test over the 15 characters of "custompapersize", so a longer value that
    // starts with it is skipped too, while "A4" goes on to the host.
    if (!value || !callback_ || value->stringValue().compare(0, sizeof kCustomPaper - 1, kCustomPaper) == 0) return;
    if (callback_->willChangePPDOptionKeyValue(kPageSize, value->stringValue())) return;
    // Reached when the host returns false for the change: the choice the PPD has marked is put
    // back into the database, so the item agrees with the PPD again.
    auto marked = platform::ppdMarkedChoice(callback_->ppdFile(), kPageSize);
    if (marked && capsDB_) capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(*marked), kDocumentSize);
}

ValuePtr QV27T4W8_CLS_VHPrintTickets::valueForPsdKey(const std::string &psdKey) const {
    return valueForPMKey(QV27T4W8_CLS_PSDKeyConversion::pmprintsettingsKeyForPsdKey(psdKey));
}

ValuePtr QV27T4W8_CLS_VHPrintTickets::valueForPMKey(const std::string &key) const {
    auto text = printSettings_ ? printSettings_->value(key) : std::nullopt;
    return text ? QV27T4W8_CLS_Value::valueWithString(*text) : nullptr;
}

// --- Synchroniser ----------------------------------------------------------

QV27T4W8_CLS_VHSyncValuesDelegate::QV27T4W8_CLS_VHSyncValuesDelegate(std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB,
                                                                     platform::PrintDialogHost *callback,
                                                                     std::vector<std::string> exclusiveItems)
    : capsDB_(std::move(capsDB)), callback_(callback), psdPpdConversion_(converterOf(callback)),
      exclusiveItems_(std::move(exclusiveItems)) {}

// Goes from PPD keywords to item names; a keyword without an item name is left out, and without a
// PPD the list is empty. Both sync directions skip these items.
std::vector<std::string> QV27T4W8_CLS_VHSyncValuesDelegate::installedOptionItems() const {
    std::vector<std::string> names;
    auto ppd = QV27T4W8_CLS_Metadata::sharedInstance()->ppdObject();
    if (!ppd) return names;
    for (const auto &keyword : ppd->installableOptions())
        if (auto name = psdPpdConversion_->psdKeyForPpdKey(keyword)) names.push_back(*name);
    return names;
}

// Null covers two cases, an item with no job field and a field that is unset; the import treats
// them alike and looks further.
ValuePtr QV27T4W8_CLS_VHSyncValuesDelegate::valueForItem(const PSDItemPtr &item, const QV27T4W8_CLS_VHPrintTickets &t) {
    const std::string &name = item->name();
    if (name == "copies") return t.copies();
    if (name == "orientation") return t.orientation();
    if (name == "collate") return t.collate();
    if (name == kDocumentSize) return t.documentSize();
    if (name == "standardpages_inputtray") return t.inputTray();
    return nullptr;
}

void QV27T4W8_CLS_VHSyncValuesDelegate::setItem(const PSDItemPtr &item, QV27T4W8_CLS_VHPrintTickets &t) {
    // A constrained item must not change the job's own fields. The general write in
    // syncValuesToPrintTickets() comes earlier and is not held back by this test.
    if (item->isConstrained()) return;
    const std::string &name = item->name();
    if (name == "orientation") t.setOrientation(item->value());
    else if (name == "collate") t.setCollate(item->value());
    else if (name == kDocumentSize) t.setDocumentSize(item->value());
    else if (name == "standardpages_inputtray") t.setInputTray(item->value());
}

void QV27T4W8_CLS_VHSyncValuesDelegate::syncValuesToPrintTickets() {
    if (!capsDB_ || !callback_) return;
    QV27T4W8_CLS_VHPrintTickets tickets(capsDB_, callback_);
    auto installed = installedOptionItems();
    for (const auto &item : capsDB_->itemList()) {
        if (isTable(item) || contains(installed, item->name())) continue;
        // An item without a value is sent as empty text, not skipped.
        std::string text = item->value() ? item->value()->stringValue() : "";
        // The PPD keyword wins. The exclusive list is consulted only for items without one, so an
        // exclusive item that has a keyword still reaches the host.
        if (auto keyword = psdPpdConversion_->ppdKeyForPsdKey(item->name())) {
            callback_->willChangePPDOptionKeyValue(*keyword, text);
        } else if (!contains(exclusiveItems_, item->name()) && callback_->printSettings()) {
            callback_->printSettings()->setValue(QV27T4W8_CLS_PSDKeyConversion::pmprintsettingsKeyForPsdKey(item->name()),
                                                 text, false);
        }
        // Runs whichever branch was taken, exclusive items included, because the job's own fields
        // are separate from the general values written above.
        setItem(item, tickets);
    }
}

// Joins the exclusive, permanent and installed-option names. Duplicates may occur and do no harm,
// since the list is only searched.
std::vector<std::string> QV27T4W8_CLS_VHSyncValuesDelegate::ignoreItemNames() const {
    std::vector<std::string> names = exclusiveItems_;
    auto bundle = QV27T4W8_CLS_Metadata::sharedInstance()->bundle();
    for (auto &name : itemNamesOfBundleList(bundle.get(), kPermanentItems)) names.push_back(name);
    for (auto &name : installedOptionItems()) names.push_back(name);
    return names;
}

bool QV27T4W8_CLS_VHSyncValuesDelegate::shouldImportItem(const PSDItemPtr &item, const std::vector<std::string> &ignoreList) {
    const std::string &name = item->name();
    if (contains(ignoreList, name) || isTable(item)) return false;
    for (const char *prefix : kIgnoredPrefixes)
        if (name.compare(0, std::char_traits<char>::length(prefix), prefix) == 0) return false;
    const size_t suffix = sizeof kIgnoredSuffix - 1;
    // The size test comes first because a shorter name would make the subtraction wrap: "ref" has
    // 3 characters against 4, and compare() would throw for that position. "tray_ref" matches and
    // is refused.
    return !(name.size() >= suffix && name.compare(name.size() - suffix, suffix, kIgnoredSuffix) == 0);
}

// Gives the marked choice as the PPD spells it; null without a keyword, a host or a marked choice.
ValuePtr QV27T4W8_CLS_VHSyncValuesDelegate::valueFromPPDWithPSDKey(const std::string &psdKey) const {
    auto keyword = psdPpdConversion_->ppdKeyForPsdKey(psdKey);
    if (!keyword || !callback_) return nullptr;
    auto marked = platform::ppdMarkedChoice(callback_->ppdFile(), *keyword);
    return marked ? QV27T4W8_CLS_Value::valueWithString(*marked) : nullptr;
}

std::vector<std::pair<std::string, ValuePtr>> QV27T4W8_CLS_VHSyncValuesDelegate::valuesFromRestoredPrintTickets(
    const QV27T4W8_CLS_VHPrintTickets &tickets, const std::vector<std::string> &ignoreItems) const {
    std::vector<std::pair<std::string, ValuePtr>> values;
    for (const auto &item : capsDB_->itemList()) {
        if (!shouldImportItem(item, ignoreItems)) continue;
        // The order of sources is the priority: the job's own field, the PPD's marked choice, the
        // print-settings value, the item's default. An item with no job field and no PPD keyword,
        // for example, is looked up in the print settings and takes its default if nothing is
        // stored there.
        ValuePtr value = valueForItem(item, tickets);
        if (!value) value = valueFromPPDWithPSDKey(item->name());
        if (!value) value = tickets.valueForPsdKey(item->name());
        if (!value) value = item->defaultValue();
        values.emplace_back(item->name(), value);
    }
    return values;
}

void QV27T4W8_CLS_VHSyncValuesDelegate::syncValuesFromPrintTickets() {
    // Only the database is required. With a null host, collate reads "off", orientation
    // "portrait", and the other items get their defaults.
    if (!capsDB_) return;
    QV27T4W8_CLS_VHPrintTickets tickets(capsDB_, callback_);
    auto ignore = ignoreItemNames();
    for (const char *name : kFixedIgnores) ignore.push_back(name);
    auto values = valuesFromRestoredPrintTickets(tickets, ignore);
    auto refused = capsDB_->setValues(values);
    // Refused items go back to their defaults before the media check and the comparison, so both
    // see the final values.
    for (const auto &item : refused) capsDB_->setValue(item->defaultValue(), item->name());
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    QV27T4W8_CLS_SelectedMediaCheck::validateMediaCatalogSettingsWithCapsDB(*capsDB_, context->ppdObject(),
                                                                          context->bundle());
    PSDItemList report = refused;
    // Fetched after the media check, so a change made by it also shows up in the comparison.
    auto now = capsDB_->itemDict();
    for (const auto &entry : values) {
        const PSDItemPtr *item = now.objectForKey(entry.first);
        if (!item || !shouldImportItem(*item, ignore)) continue;
        bool cellSize = std::find_if(std::begin(kCellSizeItems), std::end(kCellSizeItems),
                                     [&](const char *n) { return entry.first == n; }) != std::end(kCellSizeItems);
        if (cellSize && (*item)->isConstrained()) continue;
        // Reports an item whose stored value is not the one asked for: the job said "A4", the item
        // now holds "Letter".
        if (!valuesEqual((*item)->value(), entry.second)) report.push_back(*item);
    }
    if (!report.empty()) QV27T4W8_CLS_JDFImportExportController::showAlertForItems(report, {});
}

void QV27T4W8_CLS_VHSyncValuesController::awakeFromNib() {
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    // The exclusive list is read once, here, so the property list name must be set before this
    // call.
    delegate_ = std::make_shared<QV27T4W8_CLS_VHSyncValuesDelegate>(
        context->capsDB(), context->callback().get(), itemNamesOfBundleList(context->bundle().get(), exclusiveItemsPlist_));
}

void QV27T4W8_CLS_VHSyncValuesController::syncValuesToPrintTickets() {
    // Does nothing until awakeFromNib() or the setter has supplied a delegate.
    if (delegate_) delegate_->syncValuesToPrintTickets();
}
