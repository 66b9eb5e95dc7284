/*
 * Fills a pop-up menu with page range choices taken from chapter records and writes the picked one
 * to the capabilities database. While the menu is built, each menu item gets a choice object
 * holding pairs of item name and value; the action later only looks up those pairs by name and
 * stores them. The item name and the linked page number field therefore have to be set before
 * awakeFromNib builds the menu, because the pairs are keyed by the names known at that moment.
 */
#include "features/PageRangeInputs.h"

#include "features/UserInputPages.h"
#include "model/Metadata.h"

namespace {
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_VHSPPageRangePopUpButton>("QV27T4W8_CLS_VHSPPageRangePopUpButton"),
     platform::register_class<QV27T4W8_CLS_SPPageRangeChoice>("QV27T4W8_CLS_SPPageRangeChoice"), true);

// Each of these serves both as the value stored for the item and as the tail of the text lookup
// key.
const char kInputPageNumber[] = "input_page_number";
const char kAllChapters[] = "all_chapters";
} // namespace

QV27T4W8_CLS_SPPageRangeChoice::QV27T4W8_CLS_SPPageRangeChoice() { declareClass("QV27T4W8_CLS_SPPageRangeChoice"); }

// Linear search in which the first pair with the name wins; null means this choice has nothing to
// say about that item.
ValuePtr QV27T4W8_CLS_SPPageRangeChoice::valueFor(const std::string &name) const {
    for (const auto &entry : values)
        if (entry.first == name) return entry.second;
    return nullptr;
}

QV27T4W8_CLS_VHSPPageRangePopUpButton::QV27T4W8_CLS_VHSPPageRangePopUpButton()
    : capsDB_(QV27T4W8_CLS_Metadata::sharedInstance()->capsDB()),
      spModel_(QV27T4W8_CLS_Metadata::sharedInstance()->specialPagesModel()) {
    declareClass("QV27T4W8_CLS_VHSPPageRangePopUpButton");
    addAttribute("itemName", [this](const platform::Value &v) { itemName_ = v.toString(); },
                 [this] { return platform::Value(itemName_); });
    addAttribute("useCopy", [this](const platform::Value &v) { useCopy_ = v.toBool(); },
                 [this] { return platform::Value(useCopy_); });
    // The field is held weakly, so the getter gives a null object once the field is gone.
    addAttribute("pageNumbers", [this](const platform::Value &v) { pageNumbers_ = v.as<QV27T4W8_CLS_VHTextField>(); },
                 [this] { return platform::Value(pageNumbers_.lock()); });
    // The name has to match the action string given to the menu items in entry(). The argument is
    // ignored and the selected item is used instead.
    addMethod("VH_menuItemAction:", [this](const platform::Value &) {
        VH_menuItemAction(selectedItem());
        return platform::Value();
    });
}

// Without a special pages model the record list is empty, and the menu holds only the entry for
// typed page numbers.
void QV27T4W8_CLS_VHSPPageRangePopUpButton::awakeFromNib() {
    setMenu(VH_menuWithSPRecords(spModel_ ? spModel_->allRecords() : SPRecordList()));
}

// An empty name means there is no live page number field; callers then leave out the second pair
// or skip the second write.
std::string QV27T4W8_CLS_VHSPPageRangePopUpButton::pageNumberItemName() const {
    auto field = pageNumbers_.lock();
    return field ? field->itemName() : std::string();
}

// A lookup that returns its own key counts as not found. With item name "range" and value
// "all_chapters", "range_all_chapters" is tried first, then plain "all_chapters".
std::string QV27T4W8_CLS_VHSPPageRangePopUpButton::VH_localizedSring(const std::string &value) const {
    const std::string key = itemName_ + "_" + value;
    std::string text = lookupText(key);
    return text == key ? lookupText(value) : text;
}

std::shared_ptr<platform::MenuItem>
QV27T4W8_CLS_VHSPPageRangePopUpButton::entry(const std::string &title,
                                            std::vector<std::pair<std::string, ValuePtr>> values) const {
    auto item = platform::MenuItem::make(title, "VH_menuItemAction:");
    auto choice = std::make_shared<QV27T4W8_CLS_SPPageRangeChoice>();
    choice->values = std::move(values);
    item->setRepresentedObject(platform::Value(choice));
    // shared_from_this() needs the button to be owned by a shared_ptr already, so no entry can be
    // made in the constructor. The cast is needed because this method is const.
    item->setTarget(std::const_pointer_cast<platform::Object>(shared_from_this()));
    return item;
}

// Holds no pair for the page number field, so picking it leaves the pages already stored there
// alone.
std::shared_ptr<platform::MenuItem> QV27T4W8_CLS_VHSPPageRangePopUpButton::VH_menuItemForInputPageNumber() const {
    const std::string title = VH_localizedSring(kInputPageNumber);
    return entry(title, {{itemName_, QV27T4W8_CLS_Value::valueWithString(kInputPageNumber, title)}});
}

std::shared_ptr<platform::MenuItem>
QV27T4W8_CLS_VHSPPageRangePopUpButton::VH_menuItemForAllChaptersWithRecords(const SPRecordList &chapters) const {
    const std::string title = VH_localizedSring(kAllChapters);
    std::vector<std::pair<std::string, ValuePtr>> values{
        {itemName_, QV27T4W8_CLS_Value::valueWithString(kAllChapters, title)}};
    // The joined ranges are worked out now, not when the entry is picked, so they reflect the
    // records the menu was built from.
    const std::string pages = pageNumberItemName();
    if (!pages.empty())
        values.emplace_back(pages, QV27T4W8_CLS_Value::valueWithString(VH_pageRangeStringWithRecords(chapters)));
    return entry(title, std::move(values));
}

std::shared_ptr<platform::MenuItem>
QV27T4W8_CLS_VHSPPageRangePopUpButton::VH_menuItemWithChapterRecord(const SPRecordPtr &chapter) const {
    // A record of another type gives an empty title and empty values instead of failing.
    auto record = std::dynamic_pointer_cast<QV27T4W8_CLS_ChapterRecord>(chapter);
    const std::string title = record ? record->localizedPageRange() : std::string();
    std::vector<std::pair<std::string, ValuePtr>> values{{itemName_, QV27T4W8_CLS_Value::valueWithString(title)}};
    const std::string pages = pageNumberItemName();
    if (!pages.empty()) values.emplace_back(pages, QV27T4W8_CLS_Value::valueWithString(title, title));
    return entry(title, std::move(values));
}

std::shared_ptr<platform::Menu>
QV27T4W8_CLS_VHSPPageRangePopUpButton::VH_menuWithSPRecords(const SPRecordList &records) const {
    auto menu = std::make_shared<platform::Menu>();
    menu->addItem(VH_menuItemForInputPageNumber());
    SPRecordList chapters = chapterRecords(records);
    if (!chapters.empty()) menu->addItem(VH_menuItemForAllChaptersWithRecords(chapters));
    for (const auto &chapter : chapters) menu->addItem(VH_menuItemWithChapterRecord(chapter));
    return menu;
}

std::string QV27T4W8_CLS_VHSPPageRangePopUpButton::VH_pageRangeStringWithRecords(const SPRecordList &chapters) {
    std::string out;
    for (const auto &record : chapters) {
        auto chapter = std::dynamic_pointer_cast<QV27T4W8_CLS_ChapterRecord>(record);
        if (!chapter) continue;
        // The comma goes in only once there is text before it: "1-3" and "5-8" give "1-3,5-8".
        out += (out.empty() ? "" : ",") + chapter->localizedPageRange();
    }
    return out;
}

void QV27T4W8_CLS_VHSPPageRangePopUpButton::VH_menuItemAction(const std::shared_ptr<platform::MenuItem> &item) {
    if (!item || !capsDB_) return;
    auto choice = item->representedObject().as<QV27T4W8_CLS_SPPageRangeChoice>();
    if (!choice) return;
    ValuePtr v = choice->valueFor(itemName_);
    if (v) capsDB_->setValue(v, itemName_);
    const std::string pages = pageNumberItemName();
    if (pages.empty()) return;
    if (ValuePtr p = choice->valueFor(pages)) capsDB_->setValue(p, pages);
    // Runs after both writes because the range text is computed from the database, which must
    // already hold the new choice. A text that comes back replaces the pages just stored; without
    // one they stay. Typed page numbers are left out, since they have no chapter range to convert.
    if (useCopy_ && v && v->stringValue() != kInputPageNumber && spModel_) {
        std::optional<std::string> text = QV27T4W8_CLS_SPUserRange::rangeStringForCapsDB(
            *capsDB_, *spModel_, "psp_exception_pagerange", kInputPageNumber, kAllChapters,
            "psp_exception_pagerange_value");
        if (text) capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(*text), pages);
    }
}
