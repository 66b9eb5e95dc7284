/*
 * Turns the settings of a print dialog into chapter, cover, exception, insertion and tab-stock
 * records in one shared model, and loads such records back into the dialog. Waking the object
 * parses its item name lists and fills the settings from defaults, existing covers and the record
 * being edited. A register action then reads the settings, parses the page text, checks the
 * model's vacancy, builds records and passes them to VH_registerRecord, which fills in the
 * remaining items and adds them. Most refusals show an alert and return false, which keeps the
 * window open and lets modifyRecord restore the old record.
 */
#include "features/SPDialogs.h"

#include "controls/InputCheckTextField.h"
#include "controls/VHTextField.h"
#include "features/UserInputPages.h"
#include "model/Metadata.h"
#include "model/TextSplit.h"

#include <algorithm>
#include <cstdio>

namespace {

using Kind = QV27T4W8_CLS_SPRecord::Kind;

// Registration happens as a side effect of initialising this constant; the comma operator drops
// the call's result and leaves true as the value.
const bool kRegistered = (platform::register_class<QV27T4W8_CLS_SPRegister>("QV27T4W8_CLS_SPRegister"), true);

const char kChapterDefinition[] = "psp_chapter_definition";
const char kFrontcover[] = "psp_frontcover";
const char kBackcover[] = "psp_backcover";
const char kSameSettings[] = "sp_cover_samesettingsforbothsides";
const char kExceptionRange[] = "psp_exception_pagerange_value";
const char kInsertPosition[] = "psp_insert_pageposition";
const char kInsertPages[] = "psp_insert_pageposition_value";
const char kInsertSide[] = "psp_insert_pageposition_beforeorafter";
const char kInsertMedium[] = "psp_insert_mediacatalog_name";
// These four strings are setting values, not item names: the first two are compared with
// psp_insert_pageposition, the last two with psp_insert_pageposition_beforeorafter.
const char kInputPageNumber[] = "input_page_number";
const char kAllChapters[] = "all_chapters";
const char kAfterPage[] = "insert_afterpage";
const char kBeforePage[] = "insert_beforepage";
const char *const kTabLines[] = {"psp_tabstock_text1", "psp_tabstock_text2", "psp_tabstock_text3"};

// The model is looked up afresh on each use and may be null, so callers test the result before
// touching it.
std::shared_ptr<QV27T4W8_CLS_SPModel> sharedModel() {
    return QV27T4W8_CLS_Metadata::sharedInstance()->specialPagesModel();
}

// Colons at both ends are stripped before splitting, so ":a:b::" is split as "a:b", and text made
// only of colons gives an empty list.
std::vector<std::string> colonList(const std::string &text) {
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.front() == ':') trimmed.erase(trimmed.begin());
    while (!trimmed.empty() && trimmed.back() == ':') trimmed.pop_back();
    if (trimmed.empty()) return {};
    return splitString(trimmed, ":");
}

ValuePtr plainValue(const std::string &text) { return QV27T4W8_CLS_Value::valueWithString(text); }

} // namespace

QV27T4W8_CLS_SPRegister::QV27T4W8_CLS_SPRegister() : capsDB_(QV27T4W8_CLS_Metadata::sharedInstance()->capsDB()) {
    declareClass("QV27T4W8_CLS_SPRegister");
    // The accessors refer to the member itself, not to a copy, so they stay valid only as long as
    // this object does.
    auto text = [this](const char *key, std::string &field) {
        addAttribute(key, [&field](const platform::Value &v) { field = v.toString(); },
                     [&field] { return platform::Value(field); });
    };
    auto flag = [this](const char *key, bool &field) {
        addAttribute(key, [&field](const platform::Value &v) { field = v.toBool(); },
                     [&field] { return platform::Value(field); });
    };
    text("sptableItemName", sptableItemName_);
    text("itemNames", itemNames_);
    text("displayNames", displayNames_);
    text("forChainItemNames", forChainItemNames_);
    text("toChainItemNames", toChainItemNames_);
    text("wrnPageBlankLast", wrnPageBlankLast_);
    text("wrnPageFull", wrnPageFull_);
    text("wrnInsertPositionLast", wrnInsertPositionLast_);
    flag("initDefault", initDefault_);
    flag("loadFrontCover", loadFrontCover_);
    flag("loadBackCover", loadBackCover_);
    // The window is held weakly: this object does not keep it alive, and the getter gives an empty
    // pointer once it is gone.
    addAttribute("window", [this](const platform::Value &v) { window_ = v.as<platform::Window>(); },
                 [this] { return platform::Value(window_.lock()); });
    // Wraps a bool method as a callable selector. With closes set, a true result also closes the
    // window, while false leaves it open so the user can correct the input.
    auto action = [this](const char *selector, bool (QV27T4W8_CLS_SPRegister::*operation)(), bool closes) {
        addMethod(selector, [this, operation, closes](const platform::Value &) {
            bool done = (this->*operation)();
            if (closes) closeWhen(done);
            return platform::Value(done);
        });
    };
    action("registerChapter:", &QV27T4W8_CLS_SPRegister::registerChapter, true);
    action("modifyChapter:", &QV27T4W8_CLS_SPRegister::modifyChapter, true);
    action("registerException:", &QV27T4W8_CLS_SPRegister::registerException, true);
    action("registerInsertion:", &QV27T4W8_CLS_SPRegister::registerInsertion, true);
    action("registerIndex:", &QV27T4W8_CLS_SPRegister::registerIndex, true);
    // Both cover actions leave the window alone, since closeCoverWindow decides about closing
    // after looking at the two covers together.
    action("registerFrontcover:", &QV27T4W8_CLS_SPRegister::registerFrontcover, false);
    action("registerBackcover:", &QV27T4W8_CLS_SPRegister::registerBackcover, false);
    addMethod("closeCoverWindow:", [this](const platform::Value &) {
        closeCoverWindow();
        return platform::Value();
    });
}

void QV27T4W8_CLS_SPRegister::closeWhen(bool done) {
    if (!done) return;
    if (auto w = window()) w->close();
}

// A missing database, item or value all give an empty string, so comparisons with "on" or "off"
// simply fail instead of needing null checks in the callers.
std::string QV27T4W8_CLS_SPRegister::valueString(const std::string &name) const {
    auto item = capsDB_ ? capsDB_->item(name) : nullptr;
    return item && item->value() ? item->value()->stringValue() : std::string();
}

void QV27T4W8_CLS_SPRegister::awakeFromNib() {
    // Waking twice would put the defaults back over whatever the user has changed since, so later
    // calls do nothing.
    if (isAwaked_) return;
    isAwaked_ = true;
    // The lists must be split before anything below runs: both VH_setDefaultValue and
    // VH_setValuesWithRecord walk itemNameList_.
    itemNameList_ = colonList(itemNames_);
    displayNameList_ = colonList(displayNames_);
    if (initDefault_) VH_setDefaultValue();
    auto model = sharedModel();
    SPRecordList records;
    if (model && loadFrontCover_)
        for (const auto &r : model->allRecordsWithClass<QV27T4W8_CLS_FrontcoverRecord>()) records.push_back(r);
    if (model && loadBackCover_)
        for (const auto &r : model->allRecordsWithClass<QV27T4W8_CLS_BackcoverRecord>()) records.push_back(r);
    // With cover records to show, the switch goes off first. Left on, it would make registerCover
    // copy the chained items over the back cover's own settings at the next registration.
    if (!records.empty() && capsDB_) capsDB_->setValue(plainValue("off"), kSameSettings);
    // The edited record goes last, after the defaults and the covers, so where several of them set
    // the same item its value is the one that remains.
    if (model && model->editingRecord()) records.push_back(model->editingRecord());
    for (const auto &record : records) VH_setValuesWithRecord(record);
}

void QV27T4W8_CLS_SPRegister::VH_setDefaultValue() {
    if (!capsDB_) return;
    std::vector<std::string> names;
    // The two measurement unit items keep their current value instead of being reset. The two page
    // range items added below are reset even when the dialog does not list them.
    for (const auto &name : itemNameList_)
        if (name != "sp_exception_adjustimgpos_measurement_unit" && name != "psp_tabstock_measurementunit")
            names.push_back(name);
    names.push_back(kExceptionRange);
    names.push_back(kInsertPages);
    std::vector<std::pair<std::string, ValuePtr>> values;
    for (const auto &name : names) {
        auto item = capsDB_->item(name);
        if (item) values.emplace_back(name, item->defaultValue());
    }
    capsDB_->setValues(values);
}

// Copies a record's stored values into the settings. Items the record has no value for are left as
// they are, which is why defaults are set beforehand.
void QV27T4W8_CLS_SPRegister::VH_setValuesWithRecord(const SPRecordPtr &record) {
    if (!capsDB_ || !record) return;
    std::vector<std::pair<std::string, ValuePtr>> values;
    for (const auto &name : itemNameList_)
        if (auto value = record->objectForKey(name)) values.emplace_back(name, value);
    // The chapter text is rebuilt from the record's page range rather than read from a stored
    // item, and the same string serves as value and as localized value.
    if (record->kind() == Kind::Chapter) {
        std::string range = static_cast<const QV27T4W8_CLS_ChapterRecord &>(*record).localizedPageRange();
        values.emplace_back(kChapterDefinition, QV27T4W8_CLS_Value::valueWithString(range, range));
    }
    capsDB_->setValues(values);
}

// Collects the matching records first and removes them afterwards, so the model is not changed
// during the walk. The removed records are returned because registerCover may have to put them
// back and registerChapter reuses their settings.
SPRecordList QV27T4W8_CLS_SPRegister::VH_removeRecordsByClass(Kind kind) {
    SPRecordList removed;
    auto model = sharedModel();
    if (!model) return removed;
    for (const auto &record : model->allRecords())
        if (record->kind() == kind) removed.push_back(record);
    for (const auto &record : removed) model->removeRecord(*record);
    return removed;
}

void QV27T4W8_CLS_SPRegister::VH_registerRecord(const SPRecordPtr &record, bool refleshUI) {
    auto model = sharedModel();
    if (!record || !model) return;
    for (const auto &name : itemNameList_) {
        auto item = capsDB_ ? capsDB_->item(name) : nullptr;
        // A value already on the record wins over the dialog's. This is what preserves settings
        // that VH_chapterRecordsWithUserInputPages has carried over from an older chapter.
        if (!item || record->objectForKey(item->name())) continue;
        ValuePtr value = item->value();
        auto range = std::dynamic_pointer_cast<QV27T4W8_CLS_RangeItem>(item);
        // A range item's value may lack display text, so the number is formatted for it while the
        // stored string is kept. With %g, 12.50 becomes "12.5", and at most six significant digits
        // remain.
        if (value && !value->localizedValue() && range) {
            char text[64];
            std::snprintf(text, sizeof text, "%g", range->realValue());
            value = QV27T4W8_CLS_Value::valueWithString(value->stringValue(), std::string(text));
        }
        if (value) record->setObject(value, item->name());
    }
    model->addRecord(record);
    if (refleshUI) refreshSpecialPagesTable();
}

// Adds the whole batch silently and refreshes the table once at the end, also when the list is
// empty.
void QV27T4W8_CLS_SPRegister::VH_registerRecords(const SPRecordList &records) {
    for (const auto &record : records) VH_registerRecord(record, false);
    refreshSpecialPagesTable();
}

void QV27T4W8_CLS_SPRegister::refreshSpecialPagesTable() {
    QV27T4W8_CLS_SPTableDataFactory::refreshTableItem(sptableItemName_);
}

void QV27T4W8_CLS_SPRegister::VH_showErrorMsg(const std::string &text) { showWarningAlert(text); }

// ---- chapters

bool QV27T4W8_CLS_SPRegister::registerChapter() {
    // Replaces all chapters at once with those described by the chapter definition text.
    auto model = sharedModel();
    if (!model) return false;
    std::vector<SPPageRange> ranges = QV27T4W8_CLS_UserInputPages(valueString(kChapterDefinition)).pageRanges();
    // This test comes before the removal, so a refusal leaves the existing chapters in place. The
    // size is cast to a signed type so that a negative vacancy compares as smaller than any count.
    if (static_cast<std::int64_t>(ranges.size()) > model->vacancy()) {
        VH_showErrorMsg(lookupText("wrn_front_cover_manual_full"));
        return false;
    }
    SPRecordList old = VH_removeRecordsByClass(Kind::Chapter);
    // Chapters start in page order, one per start page, whatever the text's order.
    ranges = QV27T4W8_CLS_UserInputPages::VH_sortList(ranges);
    // std::unique only drops neighbours, so it depends on the sort above. Ranges starting at 7, 3
    // and 3 are reduced to starts 3 and 7.
    ranges.erase(std::unique(ranges.begin(), ranges.end(),
                             [](const SPPageRange &a, const SPPageRange &b) { return a.location == b.location; }),
                 ranges.end());
    // The first chapter has to begin at page 1, so starts 3 and 7 become 1, 3 and 7, and empty
    // input gives a single chapter. The length of 1 is only a filler, because lengths are worked
    // out again from the starts.
    if (ranges.empty() || ranges.front().location != 1) ranges.insert(ranges.begin(), SPPageRange{1, 1});
    VH_registerRecords(VH_chapterRecordsWithUserInputPages(ranges, old));
    return true;
}

SPRecordList QV27T4W8_CLS_SPRegister::VH_chapterRecordsWithUserInputPages(const std::vector<SPPageRange> &ranges,
                                                                         const SPRecordList &oldChapters) const {
    SPRecordList chapters;
    // Only the starts count; an end typed by the user is ignored. Starts 1, 3 and 7 give lengths
    // 2, 4 and 0, where 0 marks a chapter with no fixed end.
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        std::uint64_t start = ranges[i].location;
        // A later range starting at or before this one leaves the chapter
        // open rather than giving it a wrapped-around length.
        std::uint64_t length =
            i + 1 < ranges.size() && ranges[i + 1].location > start ? ranges[i + 1].location - start : 0;
        auto chapter = QV27T4W8_CLS_ChapterRecord::recordWithRange({start, length});
        // Job settings go in first so that the old chapter's values can replace them. Old chapters
        // are matched by position, not by page: the second new chapter takes the second old one's
        // settings, and chapters beyond the old count keep the job settings.
        if (capsDB_) chapter->setFinishingValuesWithJobSettings(*capsDB_);
        if (i < oldChapters.size())
            for (const auto &key : oldChapters[i]->keyEnumerator())
                chapter->setObject(oldChapters[i]->objectForKey(key), key);
        chapters.push_back(chapter);
    }
    return chapters;
}

// Rebuilds the chapter being edited with the same page range, taking its settings from the dialog.
// Unlike registerChapter it copies nothing from the old record and leaves the other chapters
// alone. It returns false when the edited record is absent or not a chapter.
bool QV27T4W8_CLS_SPRegister::modifyChapter() {
    auto model = sharedModel();
    auto editing = model ? model->editingRecord() : nullptr;
    auto old = std::dynamic_pointer_cast<QV27T4W8_CLS_ChapterRecord>(editing);
    if (!old) return false;
    auto chapter = QV27T4W8_CLS_ChapterRecord::recordWithRange(old->pageRange());
    model->removeRecord(*old);
    VH_registerRecord(chapter, true);
    return true;
}

// ---- covers

bool QV27T4W8_CLS_SPRegister::registerFrontcover() { return registerCover(false); }
bool QV27T4W8_CLS_SPRegister::registerBackcover() { return registerCover(true); }

bool QV27T4W8_CLS_SPRegister::registerCover(bool back) {
    auto model = sharedModel();
    if (!model || !capsDB_) return false;
    // The old cover is taken out before the vacancy test, so its slot is free again and a cover
    // can be replaced even in a full model.
    SPRecordList removed = VH_removeRecordsByClass(back ? Kind::Backcover : Kind::Frontcover);
    // Switching a cover off means removal only. The old record is already gone, so the table just
    // needs a refresh, and false tells the caller that no cover was added.
    if (valueString(back ? kBackcover : kFrontcover) == "off") {
        refreshSpecialPagesTable();
        return false;
    }
    if (model->vacancy() <= 0) {
        // A refused cover leaves the model as it was.
        for (const auto &record : removed) model->addRecord(record);
        VH_showErrorMsg(lookupText(wrnPageFull_));
        return false;
    }
    // Front settings are copied to the back items pair by pair: with lists "a:b" and "c:d", a goes
    // to c and b to d, and surplus names in the longer list are ignored. This must happen before
    // VH_registerRecord, which reads the items into the record.
    if (back && valueString(kSameSettings) == "on") {
        std::vector<std::string> from = colonList(forChainItemNames_);
        std::vector<std::string> to = colonList(toChainItemNames_);
        for (std::size_t i = 0; i < to.size() && i < from.size(); ++i) {
            auto source = capsDB_->item(from[i]);
            if (source && source->value()) capsDB_->setValue(source->value(), to[i]);
        }
    }
    SPRecordPtr cover;
    if (back)
        cover = std::make_shared<QV27T4W8_CLS_BackcoverRecord>();
    else
        cover = std::make_shared<QV27T4W8_CLS_FrontcoverRecord>();
    VH_registerRecord(cover, true);
    return true;
}

void QV27T4W8_CLS_SPRegister::closeCoverWindow() {
    auto model = sharedModel();
    if (model) {
        // A cover that is switched on but has no record was not registered, so the window stays
        // open for the user to try again.
        if (valueString(kFrontcover) == "on" && model->allRecordsWithClass<QV27T4W8_CLS_FrontcoverRecord>().empty())
            return;
        if (valueString(kBackcover) == "on" && model->allRecordsWithClass<QV27T4W8_CLS_BackcoverRecord>().empty())
            return;
    }
    if (auto w = window()) w->close();
}

// ---- exceptions

bool QV27T4W8_CLS_SPRegister::VH_exceptionErrorForNoLastPage(const std::string &text) {
    // Matches text that ends in a dash after at least one character, such as "12-" or "1,3-". A
    // lone "-" and a closed range such as "5-8" do not match. True means the alert was shown and
    // the caller must stop.
    if (!matchesExtendedRegex("^.+-$", text)) return false;
    VH_showErrorMsg(lookupText(wrnPageBlankLast_) + "\n");
    return true;
}

bool QV27T4W8_CLS_SPRegister::registerException() {
    auto model = sharedModel();
    if (!model) return false;
    std::string text = valueString(kExceptionRange);
    if (VH_exceptionErrorForNoLastPage(text)) return false;
    std::vector<SPPageRange> ranges = QV27T4W8_CLS_UserInputPages(text).pageRanges();
    // An exception takes one record per range, not per page: pages 1 to 10 plus 20 to 25 need two
    // free places. Existing exceptions are kept, since nothing is removed here.
    if (model->vacancy() < static_cast<std::int64_t>(ranges.size())) {
        VH_showErrorMsg(lookupText(wrnPageFull_));
        return false;
    }
    SPRecordList records;
    for (const auto &range : ranges) records.push_back(std::make_shared<QV27T4W8_CLS_ExceptionRecord>(range));
    VH_registerRecords(records);
    return true;
}

// ---- insertion and tab-stock sheets

bool QV27T4W8_CLS_SPRegister::registerInsertion() { return registerSheets(false); }
bool QV27T4W8_CLS_SPRegister::registerIndex() { return registerSheets(true); }

std::string QV27T4W8_CLS_SPRegister::VH_excludeLastPageRangeFromRangeString(const std::string &text,
                                                                          const QV27T4W8_CLS_CapsDB &db) {
    auto string = [&db](const char *name) {
        auto item = db.item(name);
        return item && item->value() ? item->value()->stringValue() : std::string();
    };
    // Only sheets placed after all chapters lose their last range; other choices keep the text
    // unchanged.
    if (string(kInsertPosition) != kAllChapters || string(kInsertSide) != kAfterPage) return text;
    std::string trimmed = QV27T4W8_CLS_SPUserRange::rangeStringByTrimmingLastOne(text);
    // With a single range, trimming leaves nothing. The full text is then returned so that
    // VH_showInsertionErrorForRange still has a range to judge.
    return trimmed.empty() ? text : trimmed;
}

bool QV27T4W8_CLS_SPRegister::registerSheets(bool tabStock) {
    auto model = sharedModel();
    if (!model || !capsDB_) return false;
    std::optional<std::string> found = QV27T4W8_CLS_SPUserRange::rangeStringForCapsDB(
        *capsDB_, *model, kInsertPosition, kInputPageNumber, kAllChapters, kInsertPages);
    // Without any range there is nothing to add. Returning true counts this as done, so the window
    // closes without an alert.
    if (!found || found->empty()) return true;
    std::string text = VH_excludeLastPageRangeFromRangeString(*found, *capsDB_);
    // Both checks run before the model is changed, so a refusal here leaves no half-registered
    // sheets.
    if (VH_showInsertionErrorForRange(text)) return false;
    if (tabStock && VH_showTabLineBreakError()) return false;
    // Typed page numbers lead to one record per page, while any other position treats the text as
    // chapter ranges.
    bool done = valueString(kInsertPosition) == kInputPageNumber
                    ? (tabStock ? registerIndexForPageWithUserInput(text) : registerInsertionForPageWithUserInput(text))
                    : (tabStock ? registerIndexForChapterWithUserInput(text)
                                : registerInsertionForChapterWithUserInput(text));
    if (tabStock && done) {
        // Every tab-stock sheet of a job takes the medium chosen last.
        auto medium = capsDB_->item(kInsertMedium);
        // This runs after registration so that the new sheets are included with the earlier ones.
        // Popping empties them out of the model, so each sheet must be added back even when no
        // medium is chosen.
        SPRecordList sheets = model->popAllRecordsWithClass<QV27T4W8_CLS_IndexRecord>();
        for (const auto &sheet : sheets) {
            if (medium && medium->value()) sheet->setObject(medium->value(), kInsertMedium);
            model->addRecord(sheet);
        }
        refreshSpecialPagesTable();
    }
    return done;
}

// True means that an alert was shown and registration must stop. Problems with open ranges are
// reported ahead of a lack of space, and only one alert appears.
bool QV27T4W8_CLS_SPRegister::VH_showInsertionErrorForRange(const std::string &text) {
    auto model = sharedModel();
    if (!model) return false;
    std::string warning;
    std::uint64_t sum = 0;
    const QV27T4W8_CLS_UserInputPages parsed(text);
    for (const auto &range : parsed.pageRanges()) {
        // Length 0 marks a range with no end. It is refused if the pages item is unconstrained, or
        // if sheets go after the page; otherwise it passes and adds nothing to the sum.
        if (range.length == 0) {
            auto pages = capsDB_ ? capsDB_->item(kInsertPages) : nullptr;
            if (pages && !pages->isConstrained())
                warning = lookupText(wrnPageBlankLast_);
            else if (valueString(kInsertSide) == kAfterPage)
                warning = lookupText(wrnInsertPositionLast_);
            if (!warning.empty()) break;
        }
        sum += range.length;
    }
    // A negative vacancy is tested first, because cast to unsigned it would become a huge number
    // and let any sum through.
    if (warning.empty() && (model->vacancy() < 0 || sum > static_cast<std::uint64_t>(model->vacancy())))
        warning = lookupText(wrnPageFull_);
    if (warning.empty()) return false;
    VH_showErrorMsg(warning);
    return true;
}

// Checks only those tab lines that this dialog lists in itemNameList_, and treats a carriage
// return like a line feed. True means the alert was shown and the caller must stop.
bool QV27T4W8_CLS_SPRegister::VH_showTabLineBreakError() {
    // A ticket carries the three lines joined by line feeds: a break inside
    // one would come back as the start of the next line.
    for (const auto &name : itemNameList_)
        if (std::find(std::begin(kTabLines), std::end(kTabLines), name) != std::end(kTabLines) &&
            valueString(name).find_first_of("\r\n") != std::string::npos) {
            VH_showErrorMsg(lookupText("wrn_tab_text_one_line"));
            return true;
        }
    return false;
}

bool QV27T4W8_CLS_SPRegister::registerSheetsForPages(const std::string &text, bool tabStock) {
    QV27T4W8_CLS_UserInputPages parsed(text);
    // One parse error rejects the whole text, so the valid parts of a faulty entry are not
    // registered on their own.
    if (!parsed.parseErrors().empty()) {
        VH_showErrorMsg("error message.");
        return false;
    }
    auto model = sharedModel();
    std::uint64_t pages = 0;
    // Lengths are added up across ranges: one of 2 pages and one of 3 need 5 free places, and a
    // vacancy of 4 refuses them all.
    for (const auto &range : parsed.pageRanges()) pages += range.length;
    // One record per page: more pages than the model holds would only be
    // refused record by record after a very long walk.
    if (!model || model->vacancy() < 0 || pages > static_cast<std::uint64_t>(model->vacancy())) {
        VH_showErrorMsg(lookupText(wrnPageFull_));
        return false;
    }
    // Any side other than insert_beforepage counts as after the page.
    bool before = valueString(kInsertSide) == kBeforePage;
    SPRecordList records;
    // Each page gets its own record, so a range covering pages 3 and 4 yields two. A range of
    // length 0 is skipped by the loop condition.
    for (const auto &range : parsed.pageRanges())
        for (std::uint64_t p = range.location; range.length != 0 && p <= range.lastPage(); ++p) {
            auto page = static_cast<std::int64_t>(p);
            if (tabStock)
                records.push_back(QV27T4W8_CLS_IndexRecord::recordWithPage(page, before));
            else
                records.push_back(QV27T4W8_CLS_InsertionRecord::recordWithPage(page, before));
        }
    VH_registerRecords(records);
    return true;
}

// Builds the records from chapter ranges in one call. The space check is not repeated here; it
// relies on registerSheets having called VH_showInsertionErrorForRange on the same text.
bool QV27T4W8_CLS_SPRegister::registerSheetsForChapters(const std::string &text, bool tabStock) {
    bool before = valueString(kInsertSide) == kBeforePage;
    std::vector<SPPageRange> ranges = QV27T4W8_CLS_UserInputPages(text).pageRanges();
    VH_registerRecords(tabStock ? QV27T4W8_CLS_IndexRecord::recordsWithChapterPageRanges(ranges, before)
                                : QV27T4W8_CLS_InsertionRecord::recordsWithChapterPageRanges(ranges, before));
    return true;
}

bool QV27T4W8_CLS_SPRegister::registerInsertionForPageWithUserInput(const std::string &text) {
    return registerSheetsForPages(text, false);
}
bool QV27T4W8_CLS_SPRegister::registerIndexForPageWithUserInput(const std::string &text) {
    return registerSheetsForPages(text, true);
}
bool QV27T4W8_CLS_SPRegister::registerInsertionForChapterWithUserInput(const std::string &text) {
    return registerSheetsForChapters(text, false);
}
bool QV27T4W8_CLS_SPRegister::registerIndexForChapterWithUserInput(const std::string &text) {
    return registerSheetsForChapters(text, true);
}

// ---- modify

bool QV27T4W8_CLS_SPRegister::modifyRecord(const SPRecordPtr &record) {
    auto model = sharedModel();
    if (!model || !record) return false;
    // The record leaves the model first, so its place is free when the register method for its
    // kind measures the vacancy. The replacement is built from the dialog's current settings.
    model->removeRecord(*record);
    bool done = false;
    switch (record->kind()) {
    case Kind::Chapter:
        done = registerChapter();
        break;
    case Kind::Frontcover:
        done = registerFrontcover();
        break;
    case Kind::Backcover:
        done = registerBackcover();
        break;
    case Kind::Insertion:
        done = registerInsertion();
        break;
    case Kind::Index:
        done = registerIndex();
        break;
    case Kind::Exception:
        done = registerException();
        break;
    default:
        break;
    }
    // If registration fails, or the kind has no case above, the record goes back into the model so
    // that a refused edit does not lose it.
    if (!done) model->addRecord(record);
    return done;
}
