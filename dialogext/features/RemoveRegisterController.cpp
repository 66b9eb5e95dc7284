/*
 * Keeps a pop-up list of named presets in step with one feature's settings. Shipped sets come from
 * a bundle resource, the user's from the settings store or else the PPD, and both fill the
 * name-list item, defaults first. Control runs both ways: a newly chosen name applies its set to
 * the database, while a changed setting selects the name of the set that matches, or "untitled".
 * Removing and renaming address a set by its position in the joined list. Edits go to the settings
 * store at once; saveCustomDataSets writes them to the PPD. awakeFromNib must run first, because
 * it splits the settings list and loads the sets.
 */
#include "features/RemoveRegisterController.h"

#include "controls/InputCheckTextField.h"
#include "controls/MORVLocalizer.h"
#include "controls/VHPopUpButton.h"
#include "model/DynamicPPD.h"
#include "model/Metadata.h"
#include "model/TextSplit.h"

#include <platform/application.h>

#include <algorithm>

namespace {

// The comma expression registers the class while statics are initialised and leaves true in the
// constant, so no caller has to trigger the registration.
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_RemoveRegisterController>("QV27T4W8_CLS_RemoveRegisterController"), true);

// Name shown when the current settings match no set. It is a reserved title: VH_invalidTitleSet
// refuses it, removeSelectedDataSet will not remove it and saveCustomDataSets leaves it out.
const char kUntitled[] = "untitled";
const char kUnsavableMessage[] = "wrn_preset_unsavable";

// An absent key gives nullopt, which differs from a key holding an empty string. The comparisons
// below depend on that difference.
std::optional<std::string> entryOf(const DataSet &set, const std::string &key) {
    auto found = set.find(key);
    if (found == set.end()) return std::nullopt;
    return found->second;
}

// A constrained "untitled" element does not count, so VH_addNonregisteredElement still adds a free
// one beside it.
bool hasUntitled(const QV27T4W8_CLS_PickOneItem &item) {
    for (const auto &e : item.elementList())
        if (e && e->value() && e->value()->stringValue() == kUntitled && !e->isConstrained()) return true;
    return false;
}

} // namespace

QV27T4W8_CLS_RemoveRegisterController::QV27T4W8_CLS_RemoveRegisterController()
    : capsDB_(QV27T4W8_CLS_Metadata::sharedInstance()->capsDB()) {
    declareClass("QV27T4W8_CLS_RemoveRegisterController");
    // Without a callback ppd_ stays null, and VH_loadDataSetsFromPPD then yields nullopt, leaving
    // the settings store as the one source of custom sets.
    if (auto host = QV27T4W8_CLS_Metadata::sharedInstance()->callback()) ppd_ = host->ppdFile();
    // The pop-up is kept by weak pointer, so the getter has to lock it and hands out a null
    // pointer once the control is gone.
    addAttribute("nameListPopUp",
                 [this](const platform::Value &v) { nameListPopUp_ = v.as<QV27T4W8_CLS_VHPopUpButton>(); },
                 [this] { return platform::Value(nameListPopUp_.lock()); });
    // Both closures hold a reference to the member itself, so a value assigned by key lands
    // directly in the field that awakeFromNib and the message methods read later.
    auto text = [this](const char *key, std::string &field) {
        addAttribute(key, [&field](const platform::Value &v) { field = v.toString(); },
                     [&field] { return platform::Value(field); });
    };
    text("titleItemName", titleItemName_);
    text("settingItems", settingItems_);
    text("ppdKeyword", ppdKeyword_);
    text("defaultDataSetFile", defaultDataSetFile_);
    text("confirmToRemoveMessage", confirmToRemoveMessage_);
    text("confirmToOverwriteMessage", confirmToOverwriteMessage_);
    text("notRemovableMessage", notRemovableMessage_);
    text("invalidNameMessage", invalidNameMessage_);
    addMethod("removeSelected:", [this](const platform::Value &) { return platform::Value(removeSelectedDataSet()); });
    addMethod("registerSelected:",
              [this](const platform::Value &) { return platform::Value(registerSelectedDataSet()); });
}

// ---- loading

std::optional<DataSetList> QV27T4W8_CLS_RemoveRegisterController::VH_loadDefaultDataSetsFromFile(const std::string &name) {
    auto bundle = QV27T4W8_CLS_Metadata::sharedInstance()->bundle();
    auto list = bundle ? bundle->propertyListResource(name) : std::nullopt;
    // A missing resource and one that is not an array look the same to the caller. reloadData
    // turns either into an empty list of defaults.
    if (!list || !list->isArray()) return std::nullopt;
    return dataSetsFromPropertyList(*list);
}

DataSetList QV27T4W8_CLS_RemoveRegisterController::dataSetsFromPropertyList(const platform::PropertyList &list) {
    DataSetList sets;
    for (const auto &element : list.arrayValue()) {
        if (!element.isDictionary()) continue;
        DataSet set;
        bool strings = true;
        for (const auto &entry : element.entries()) {
            // One entry that is not a string drops the whole dictionary, so no set is ever loaded
            // with part of its settings missing.
            if (!entry.second.isString()) {
                strings = false;
                break;
            }
            set[entry.first] = entry.second.string();
        }
        if (strings) sets.push_back(std::move(set));
    }
    return sets;
}

// Inverse of dataSetsFromPropertyList: the order of the sets is kept, because it decides their
// positions in the name list.
platform::PropertyList QV27T4W8_CLS_RemoveRegisterController::propertyListFromDataSets(const DataSetList &sets) {
    auto list = platform::PropertyList::array();
    for (const auto &set : sets) {
        auto dict = platform::PropertyList::dictionary();
        for (const auto &entry : set) dict.set(entry.first, platform::PropertyList(entry.second));
        list.append(std::move(dict));
    }
    return list;
}

std::optional<DataSetList>
QV27T4W8_CLS_RemoveRegisterController::VH_loadDataSetsFromMetadataForPPDKey(const std::string &key) {
    auto &store = QV27T4W8_CLS_Metadata::sharedInstance()->userSettingsStore();
    auto found = store.find(key);
    // Only a missing entry gives nullopt. An entry with an empty list is a real answer, meaning
    // that there are no custom sets.
    if (found == store.end()) return std::nullopt;
    return dataSetsFromPropertyList(found->second);
}

std::optional<DataSetList> QV27T4W8_CLS_RemoveRegisterController::VH_loadDataSetsFromPPD(platform::PpdHandle ppd,
                                                                                       const std::string &key) {
    if (!ppd) return std::nullopt;
    auto list = QV27T4W8_CLS_DynamicPPDReader::readerWithPPD(ppd)->arrayForPPDKey(key);
    if (!list) return std::nullopt;
    return dataSetsFromPropertyList(*list);
}

DataSetList QV27T4W8_CLS_RemoveRegisterController::VH_loadCustomDataSetsFromPPD(platform::PpdHandle ppd,
                                                                              const std::string &key) {
    // The store comes first because VH_saveDataSets puts every edit there, while the PPD may still
    // hold the older list. If the user has removed the last custom set, the store holds an empty
    // list and that is returned; falling through to the PPD would bring the removed sets back.
    if (auto stored = VH_loadDataSetsFromMetadataForPPDKey(key)) return *stored;
    if (auto read = VH_loadDataSetsFromPPD(ppd, key)) return *read;
    return {};
}

void QV27T4W8_CLS_RemoveRegisterController::VH_saveDataSets() {
    // Replaces the whole entry under the feature's keyword, so customDataSets_ must be complete
    // and in its final order before this call.
    QV27T4W8_CLS_Metadata::sharedInstance()->userSettingsStore()[ppdKeyword_] = propertyListFromDataSets(customDataSets_);
}

// ---- applying

void QV27T4W8_CLS_RemoveRegisterController::showErrorMessage(const PSDItemList &refused) {
    std::string text = lookupText("wrn_color_preset_reflect") + "\n";
    for (const auto &item : refused) {
        // Reduces a label to its bare name: first line only, then outer blanks off, then
        // everything from the colon on. "Mode: \nextra" becomes "Mode: ", then "Mode:", then
        // "Mode".
        std::string name = cutBeforeFirst(QV27T4W8_CLS_MORVLocalizer::localizedShortNameForItem(item), {"\n", "\r"});
        name = trimMarks(name, {" ", "\t", "\n", "\r"});
        name = cutBeforeFirst(name, {":", "\xEF\xBC\x9A"});
        text += "\n- " + name;
    }
    showWarningAlert(text);
}

void QV27T4W8_CLS_RemoveRegisterController::VH_updateCapsDBWithDataset(const DataSet &set, const std::string &exclude,
                                                                     QV27T4W8_CLS_CapsDB &db) {
    // All values go to the database in one setValues call, so the refused items come back together
    // and the user gets one alert for the set instead of one for each item.
    std::vector<std::pair<std::string, ValuePtr>> values;
    for (const auto &entry : set)
        if (entry.first != exclude) values.emplace_back(entry.first, QV27T4W8_CLS_Value::valueWithString(entry.second));
    PSDItemList refused = db.setValues(values);
    if (!refused.empty()) showErrorMessage(refused);
}

void QV27T4W8_CLS_RemoveRegisterController::updateCapsDBWithFirstDefaultDataSet(const std::string &presetFile) {
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    auto sets = VH_loadDefaultDataSetsFromFile(presetFile);
    // Nothing is applied when the database is missing or the preset list is missing or empty; the
    // caller is not told.
    if (!db || !sets || sets->empty()) return;
    VH_updateCapsDBWithDataset(sets->front(), std::string(), *db);
}

// ---- the name list

std::string QV27T4W8_CLS_RemoveRegisterController::nameListItemName() const {
    auto popUp = nameListPopUp_.lock();
    // Once the pop-up is gone the name is empty, and the lookups built on it go on with that empty
    // name, so they need their own null checks.
    return popUp ? popUp->itemName() : std::string();
}

std::shared_ptr<QV27T4W8_CLS_PickOneItem> QV27T4W8_CLS_RemoveRegisterController::nameListCopy() const {
    // Null when there is no database, no such item, or an item that is not a pick-one item.
    // Callers that change the elements pass the item back through updateItem.
    return std::dynamic_pointer_cast<QV27T4W8_CLS_PickOneItem>(capsDB_ ? capsDB_->item(nameListItemName()) : nullptr);
}

void QV27T4W8_CLS_RemoveRegisterController::reloadPopUp() const {
    if (auto popUp = nameListPopUp_.lock()) popUp->reloadData();
}

void QV27T4W8_CLS_RemoveRegisterController::VH_addStringValue(const std::optional<std::string> &value,
                                                            const std::optional<std::string> &shown,
                                                            QV27T4W8_CLS_PickOneItem &item) {
    if (!value) return;
    ValuePtr v = QV27T4W8_CLS_Value::valueWithString(*value, shown);
    // A value that is already listed is not added again. With a default and a custom set both
    // named "A", the default's element stays, since defaults are added first.
    if (item.indexOfValue(v)) return;
    item.addElement(QV27T4W8_CLS_Element::elementWithValue(v));
}

void QV27T4W8_CLS_RemoveRegisterController::VH_updateNameList(QV27T4W8_CLS_PickOneItem &item,
                                                            const DataSetList &defaults, const DataSetList &customs) {
    // Must be read before the elements are cleared, otherwise the "untitled" choice would be lost
    // on each rebuild.
    const bool had = hasUntitled(item);
    item.removeAllElements();
    const std::string name = item.name();
    // Defaults, then customs, then "untitled" is the same order as allDataSets, which lets a list
    // position serve as a set index. With two defaults and three customs, the first custom set is
    // at position 2 and "untitled" at 5. Custom names are passed as their own display text;
    // defaults are given none.
    for (const auto &set : defaults) VH_addStringValue(entryOf(set, name), std::nullopt, item);
    for (const auto &set : customs) VH_addStringValue(entryOf(set, name), entryOf(set, name), item);
    if (had) item.addElement(QV27T4W8_CLS_Element::elementWithValue(QV27T4W8_CLS_Value::valueWithString(kUntitled)));
    // The database gets a copy, so the caller's item stays separate from the stored one.
    if (auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB()) db->updateItem(item.copy());
}

DataSetList QV27T4W8_CLS_RemoveRegisterController::allDataSets() const {
    // Defaults must come first: an index below defaultDataSets_.size() is taken elsewhere to mean
    // a set that cannot be removed or renamed.
    DataSetList all = defaultDataSets_;
    all.insert(all.end(), customDataSets_.begin(), customDataSets_.end());
    return all;
}

void QV27T4W8_CLS_RemoveRegisterController::getPSDItemsIntoDictionary(DataSet &set) const {
    for (const auto &name : targetPSDItemNames_) {
        auto item = capsDB_ ? capsDB_->item(name) : nullptr;
        // An item that is missing or has no value adds no key, so VH_nameOfDataSet sees it as
        // absent, not as empty.
        if (item && item->value()) set[name] = item->value()->stringValue();
    }
}

DataSet QV27T4W8_CLS_RemoveRegisterController::currentDataSet() const {
    DataSet set;
    getPSDItemsIntoDictionary(set);
    const std::string list = nameListItemName();
    // The name is added separately unless the feature already lists it among its settings.
    // removeSelectedDataSet needs it, because it compares whole sets, name included.
    if (std::find(targetPSDItemNames_.begin(), targetPSDItemNames_.end(), list) == targetPSDItemNames_.end()) {
        auto item = capsDB_ ? capsDB_->item(list) : nullptr;
        if (item && item->value()) set[list] = item->value()->stringValue();
    }
    return set;
}

std::optional<std::string> QV27T4W8_CLS_RemoveRegisterController::VH_nameOfDataSet(const DataSet &set) const {
    // Only the feature's settings are compared, so extra keys in a stored set do not matter, and a
    // setting absent on both sides counts as equal. The first match wins: if a default and a
    // custom set hold the same values, the default's name is returned. With no settings listed,
    // the first set matches.
    for (const auto &candidate : allDataSets()) {
        bool match = true;
        for (const auto &name : targetPSDItemNames_)
            if (entryOf(set, name) != entryOf(candidate, name)) {
                match = false;
                break;
            }
        // A matching set that has no name entry also yields nullopt, which the caller treats as no
        // match.
        if (match) return entryOf(candidate, nameListItemName());
    }
    return std::nullopt;
}

void QV27T4W8_CLS_RemoveRegisterController::VH_addNonregisteredElement() {
    auto item = nameListCopy();
    if (!item || !capsDB_) return;
    // The element is added once, yet the value is set on each call. updateItem comes before
    // setValue so that the stored item already offers "untitled" when it is selected.
    if (!hasUntitled(*item)) {
        item->addElement(QV27T4W8_CLS_Element::elementWithValue(QV27T4W8_CLS_Value::valueWithString(kUntitled)));
        capsDB_->updateItem(item);
    }
    capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(kUntitled), item->name());
    reloadPopUp();
}

void QV27T4W8_CLS_RemoveRegisterController::VH_removeNonregisteredElement() {
    auto item = nameListCopy();
    // Leaves early when there is nothing to remove, which spares the database update and the
    // reload.
    if (!item || !capsDB_ || !hasUntitled(*item)) return;
    item->removeElementWithValue(QV27T4W8_CLS_Value::valueWithString(kUntitled));
    capsDB_->updateItem(item);
    reloadPopUp();
}

void QV27T4W8_CLS_RemoveRegisterController::VH_correctNamelistForCurrentDataSet() {
    // The settings decide the name, not the other way round: whatever is selected now is replaced
    // by the matching set's name, or by "untitled" if there is none.
    std::optional<std::string> name = VH_nameOfDataSet(currentDataSet());
    if (!name) {
        VH_addNonregisteredElement();
        return;
    }
    // "untitled" is taken out of the list before the real name is selected, so it is offered only
    // while the settings match no set.
    VH_removeNonregisteredElement();
    if (capsDB_) capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(*name), nameListItemName(), true);
    reloadPopUp();
}

// ---- start-up and changes

void QV27T4W8_CLS_RemoveRegisterController::awakeFromNib() {
    VH_assertProps();
    // Has to precede reloadData, which matches sets by these names. "A:B;C" gives the three names
    // A, B and C.
    targetPSDItemNames_ = splitAtAnyOf(settingItems_, ":;,");
    reloadData();
    auto item = capsDB_ ? capsDB_->item(nameListItemName()) : nullptr;
    // Recorded after reloadData has settled the selection and before the observer is added, so the
    // first notification is compared with the value actually in force.
    namelistValue_ = item ? item->value() : nullptr;
    if (capsDB_)
        capsDB_->addItemObserver(self<QV27T4W8_CLS_RemoveRegisterController>(),
                                 &QV27T4W8_CLS_RemoveRegisterController::psdItemDidChanged, "psdItemDidChanged:");
    reloadPopUp();
}

void QV27T4W8_CLS_RemoveRegisterController::reloadData() {
    auto item = nameListCopy();
    defaultDataSets_ = VH_loadDefaultDataSetsFromFile(defaultDataSetFile_).value_or(DataSetList());
    // Defaults and customs are both loaded before the list is rebuilt, since the rebuild replaces
    // every element.
    customDataSets_ = VH_loadCustomDataSetsFromPPD(ppd_, ppdKeyword_);
    if (item) VH_updateNameList(*item, defaultDataSets_, customDataSets_);
    reloadPopUp();
    VH_correctNamelistForCurrentDataSet();
    // Saving here puts a list read from the PPD into the store, where later loads find it first.
    VH_saveDataSets();
}

void QV27T4W8_CLS_RemoveRegisterController::psdItemDidChanged(const PSDItemList &items) {
    const std::string list = nameListItemName();
    std::vector<std::string> changed;
    for (const auto &item : items) {
        if (!item) continue;
        // A new name means the user picked a preset, so its values are applied and the search for
        // a matching set is skipped. An unchanged name applies nothing, which keeps a repeated
        // notification from overwriting settings edited since.
        if (item->name() == list) {
            const ValuePtr &value = item->value();
            bool same = (!value && !namelistValue_) || (value && namelistValue_ && value->isEqual(*namelistValue_));
            if (same) break;
            // Updated before the set is applied, so that a notification raised by those changes
            // already compares against the new name.
            namelistValue_ = value;
            // No set is found for "untitled" or a cleared value, and the settings then stay as
            // they are. The name-list item is excluded from the update because it already has its
            // value.
            auto set = dictionaryByKey(list, value ? value->stringValue() : std::string(), allDataSets());
            if (set && capsDB_) VH_updateCapsDBWithDataset(*set, list, *capsDB_);
            return;
        }
        if (std::find(targetPSDItemNames_.begin(), targetPSDItemNames_.end(), item->name()) != targetPSDItemNames_.end())
            changed.push_back(item->name());
    }
    // Typing a preset title is not a change of settings, so the selected name stays. If the title
    // item and one more setting changed, the size is 2 and the match is run.
    if (changed.size() == 1 && changed[0] == titleItemName_) return;
    VH_correctNamelistForCurrentDataSet();
}

// ---- lookups

std::optional<DataSet> QV27T4W8_CLS_RemoveRegisterController::dictionaryByKey(const std::string &key,
                                                                             const std::string &value,
                                                                             const DataSetList &sets) {
    auto index = indexByKey(key, value, sets);
    if (!index) return std::nullopt;
    return sets[*index];
}

std::optional<std::size_t> QV27T4W8_CLS_RemoveRegisterController::indexByKey(const std::string &key,
                                                                           const std::string &value,
                                                                           const DataSetList &sets) {
    for (std::size_t i = 0; i < sets.size(); ++i)
        if (entryOf(sets[i], key) == value) return i;
    return std::nullopt;
}

std::vector<std::string> QV27T4W8_CLS_RemoveRegisterController::valuesByKey(const std::string &key,
                                                                          const DataSetList &sets) {
    // Sets without the key are skipped, so the result can be shorter than the list and its
    // positions are not set indexes.
    std::vector<std::string> out;
    for (const auto &set : sets)
        if (auto v = entryOf(set, key)) out.push_back(*v);
    return out;
}

std::vector<std::string>
QV27T4W8_CLS_RemoveRegisterController::getLocalizedValueByPsdItemName(const std::string &itemName,
                                                                      const std::vector<std::string> &values) {
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    auto item = context->capsDB() ? context->capsDB()->item(itemName) : nullptr;
    std::vector<std::string> out;
    if (!item) return out;
    for (const auto &v : values) {
        std::string shown = item->localizeValue(QV27T4W8_CLS_Value::valueWithString(v), context->bundle());
        // Values whose display text is empty are dropped, so the output need not line up with the
        // input.
        if (!shown.empty()) out.push_back(shown);
    }
    return out;
}

// ---- alerts

void QV27T4W8_CLS_RemoveRegisterController::showMessage(const std::string &key) const {
    showWarningAlert(lookupText(key));
}

bool QV27T4W8_CLS_RemoveRegisterController::confirmMessage(const std::string &key) const {
    auto alert = platform::Alert::withMessage(lookupText("dialog_warning"), lookupText("ok"), lookupText("cancel"), "",
                                              lookupText(key));
    alert->setIcon(platform::Image::named("NSCaution"));
    // Blocks until the alert is closed. Only the first button counts as consent; any other result
    // is a refusal.
    return alert->runModal() == platform::kAlertFirstButtonReturn;
}

// ---- titles

const std::set<std::string> &QV27T4W8_CLS_RemoveRegisterController::VH_invalidTitleSet() {
    // Built on the first call and then kept, so the name-list item should be in the database by
    // then. Later changes to its default value are not picked up.
    if (invalidTitleSet_) return *invalidTitleSet_;
    std::set<std::string> set{kUntitled};
    auto bundle = QV27T4W8_CLS_Metadata::sharedInstance()->bundle();
    auto item = nameListCopy();
    // The default value and "untitled" are barred both as stored and as displayed, because a user
    // would type the displayed form.
    if (item && item->defaultValue()) {
        set.insert(item->defaultValue()->stringValue());
        set.insert(item->localizeValue(item->defaultValue(), bundle));
    }
    if (item) set.insert(item->localizeValue(QV27T4W8_CLS_Value::valueWithString(kUntitled), bundle));
    invalidTitleSet_ = set;
    return *invalidTitleSet_;
}

bool QV27T4W8_CLS_RemoveRegisterController::VH_isRegistableTitle(const std::string &title) {
    // Only the test trims: "  " is refused, while " A" passes and keeps its leading space.
    if (trimMarks(title, {" ", "\t"}).empty()) return false;
    // The PPD's property list cannot carry it: the list would not be stored.
    if (!platform::isXmlText(title)) return false;
    if (VH_invalidTitleSet().count(title)) return false;
    const std::string list = nameListItemName();
    // Titles of default sets are refused, raw or localised. Titles of custom sets are let through:
    // registering asks before overwriting and renaming checks for duplicates itself.
    std::vector<std::string> names = valuesByKey(list, defaultDataSets_);
    if (std::find(names.begin(), names.end(), title) != names.end()) return false;
    std::vector<std::string> shown = getLocalizedValueByPsdItemName(list, names);
    return std::find(shown.begin(), shown.end(), title) == shown.end();
}

// ---- registering, removing, renaming

DataSet QV27T4W8_CLS_RemoveRegisterController::VH_newDataSetWithTitle(const std::string &title) const {
    DataSet set;
    getPSDItemsIntoDictionary(set);
    // Written after the settings are collected, so the new title wins even if the name-list item
    // is among them.
    set[nameListItemName()] = title;
    return set;
}

bool QV27T4W8_CLS_RemoveRegisterController::registerSelectedDataSet() {
    auto item = capsDB_ ? capsDB_->item(titleItemName_) : nullptr;
    // A missing title item gives an empty title, which the check below refuses with the usual
    // message.
    std::string title = item && item->value() ? item->value()->stringValue() : std::string();
    if (!VH_isRegistableTitle(title)) {
        showInvalidDataSetTitleMessage();
        return false;
    }
    return registerDataSetWithTitle(title);
}

bool QV27T4W8_CLS_RemoveRegisterController::registerDataSetWithTitle(const std::string &title) {
    const std::string list = nameListItemName();
    DataSet set = VH_newDataSetWithTitle(title);
    // One text the PPD's property list cannot carry keeps the whole list
    // from being stored: the set is refused and the list stays as it was.
    for (const auto &entry : set)
        if (!platform::isXmlText(entry.first) || !platform::isXmlText(entry.second)) {
            showItemWarningAlert(kUnsavableMessage, entry.first,
                                 capsDB_ ? capsDB_->item(entry.first) : nullptr);
            return false;
        }
    // Only custom sets are searched, as a default must not be overwritten. A hit keeps its place
    // in the list; a new title goes to the end.
    auto index = indexByKey(list, title, customDataSets_);
    if (!index) {
        customDataSets_.push_back(std::move(set));
    } else {
        // The question comes before any change, so a refusal leaves the sets, the name list and
        // the store untouched.
        if (!confirmToOverwriteDataSet()) return false;
        customDataSets_[*index] = std::move(set);
    }
    // The list is rebuilt before the title is selected, because the new name is not among the
    // elements until then.
    if (auto item = nameListCopy()) VH_updateNameList(*item, defaultDataSets_, customDataSets_);
    if (capsDB_) capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(title, title), list);
    VH_saveDataSets();
    return true;
}

bool QV27T4W8_CLS_RemoveRegisterController::removeSelectedDataSet() {
    DataSet current = currentDataSet();
    if (entryOf(current, nameListItemName()) == std::string(kUntitled)) {
        showNotRemovableMessage();
        return false;
    }
    DataSetList all = allDataSets();
    // Finds the set by equality of the whole map, settings and name together. A set that stores a
    // key the current settings lack does not match, and the method then returns false without a
    // message.
    auto found = std::find(all.begin(), all.end(), current);
    if (found == all.end()) return false;
    auto index = static_cast<std::size_t>(found - all.begin());
    if (index < defaultDataSets_.size()) {
        showNotRemovableMessage();
        return false;
    }
    if (!confirmToRemoveDataSet()) return false;
    return removeObjectAtIndex(index);
}

bool QV27T4W8_CLS_RemoveRegisterController::removeObjectAtIndex(std::size_t index) {
    // The index counts through the joined list. With two defaults and three customs, 0 and 1 are
    // refused as defaults, 2 to 4 are accepted and 5 is out of range.
    if (index < defaultDataSets_.size() || index >= defaultDataSets_.size() + customDataSets_.size()) return false;
    DataSetList all = allDataSets();
    const std::string list = nameListItemName();
    auto popUp = nameListPopUp_.lock();
    DataSet current = currentDataSet();
    // Removing the set in use needs a replacement, so a neighbour's values are applied first. With
    // five sets, removing index 3 moves to 4; removing the last, 4, moves back to 3. Removing a
    // set that is not in use leaves the settings alone.
    if (all[index] == current && capsDB_) {
        bool last = popUp && popUp->selectedItem() && popUp->selectedItem() == popUp->lastItem();
        std::optional<std::size_t> neighbour;
        if (!last && index + 1 < all.size())
            neighbour = index + 1;
        else if (index > 0)
            neighbour = index - 1;
        if (neighbour) {
            VH_updateCapsDBWithDataset(all[*neighbour], list, *capsDB_);
            // The settings are read again because the database may have refused some values. The
            // neighbour's name was excluded from the update, so it is filled in by hand for the
            // selection below.
            current = currentDataSet();
            if (auto name = entryOf(all[*neighbour], list)) current[list] = *name;
        }
    }
    // The joined index becomes a custom one by taking off the defaults: index 3 with two defaults
    // erases custom set 1. The pop-up keeps the joined index.
    customDataSets_.erase(customDataSets_.begin() + static_cast<std::ptrdiff_t>(index - defaultDataSets_.size()));
    if (popUp) popUp->removeItemAtIndex(static_cast<long>(index));
    if (capsDB_) capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(entryOf(current, list).value_or("")), list);
    VH_saveDataSets();
    return true;
}

void QV27T4W8_CLS_RemoveRegisterController::swapWithIndex(std::size_t first, std::size_t second) {
    // These indexes count custom sets only, unlike those of removeObjectAtIndex and
    // replaceDataSetTitle. Out-of-range values are ignored.
    if (first >= customDataSets_.size() || second >= customDataSets_.size()) return;
    std::swap(customDataSets_[first], customDataSets_[second]);
    if (auto item = nameListCopy()) VH_updateNameList(*item, defaultDataSets_, customDataSets_);
    // The store entry is the list itself: it follows the new order.
    VH_saveDataSets();
}

bool QV27T4W8_CLS_RemoveRegisterController::replaceDataSetTitle(const std::string &title, std::size_t index) {
    if (!VH_isRegistableTitle(title)) {
        showInvalidDataSetTitleMessage();
        return false;
    }
    const std::string list = nameListItemName();
    std::vector<std::string> titles;
    for (const auto &set : customDataSets_) titles.push_back(entryOf(set, list).value_or(""));
    // Every existing custom title must pass too. A set without a name gives an empty title here
    // and so blocks the rename with the same message.
    for (const auto &t : titles)
        if (!VH_isRegistableTitle(t)) {
            showInvalidDataSetTitleMessage();
            return false;
        }
    // The first test must come first: sizes are unsigned, and subtracting from a smaller index
    // would wrap to a huge number.
    if (index < defaultDataSets_.size() || index - defaultDataSets_.size() >= titles.size()) return false;
    const std::size_t at = index - defaultDataSets_.size();
    titles[at] = title;
    // Duplicates show up as a smaller set. Renaming B to C in A, B, C gives A, C, C, two distinct
    // titles out of three, and is refused. Keeping the same title passes.
    std::set<std::string> distinct(titles.begin(), titles.end());
    if (distinct.size() != titles.size()) {
        showInvalidDataSetTitleMessage();
        return false;
    }
    customDataSets_[at][list] = title;
    if (auto item = nameListCopy()) VH_updateNameList(*item, defaultDataSets_, customDataSets_);
    auto popUp = nameListPopUp_.lock();
    // The rebuilt list no longer has the old name, so if the renamed set is the selected one the
    // item's value must follow.
    if (popUp && capsDB_ && popUp->indexOfSelectedItem() == static_cast<long>(index))
        capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(title), list);
    VH_saveDataSets();
    return true;
}

void QV27T4W8_CLS_RemoveRegisterController::saveCustomDataSets() {
    const std::string list = nameListItemName();
    // Works on a copy, so dropping an "untitled" set affects what is written and not the sets in
    // memory.
    DataSetList sets = customDataSets_;
    auto untitled = std::find_if(sets.begin(), sets.end(),
                                 [&list](const DataSet &s) { return entryOf(s, list) == std::string(kUntitled); });
    if (untitled != sets.end()) sets.erase(untitled);
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    auto host = context->callback();
    QV27T4W8_CLS_DynamicPPDWriter writer(context->ppdObject());
    // Without a callback the writer is given a null printer; the list is passed to it all the
    // same.
    writer.writePPDForPPDKey(ppdKeyword_, propertyListFromDataSets(sets), host ? host->printer() : nullptr);
}
