/*
 * Implements the special-page records of a print job: how chapters, covers, exceptions and
 * inserted sheets are ordered, shown as table rows, serialized and reconciled when their pages
 * meet. Settings live as values in each record's composition dictionary, and the subclasses derive
 * or store their pages beside it. A record being added is asked through overwriteRecord about one
 * already in the list, and gets back nothing when the two can stand together or a list of copies
 * that takes the place of both. compare then gives the sort direction, and many pairs are decided
 * in one class while the other class negates the answer. Page numbers start at 1, and a range of
 * length 0 is open, running from its first page on. Labels, defaults and job settings come from
 * the database and bundle of the shared metadata.
 */
#include "features/SPRecord.h"

#include "model/CapsDB.h"
#include "model/Metadata.h"

#include <platform/bundle.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

namespace {

using Kind = QV27T4W8_CLS_SPRecord::Kind;

const char kFrontcoverPrintmode[] = "sp_frontcover_printmode";
// The value key holds the readable range text in the composition dictionary, while the start and
// end keys live in pageRangeDict_ and join the others only in serializableDictionary.
const char kExceptionRangeValue[] = "psp_exception_pagerange_value";
const char kExceptionRangeStart[] = "psp_exception_pagerange_start";
const char kExceptionRangeEnd[] = "psp_exception_pagerange_end";
const char kInsertPosition[] = "psp_insert_pageposition_value";
const char kApplyFinishingPer[] = "applyfinishingper";
const char kOff[] = "off";

// The pattern must hold exactly one %llu. The cast is needed because std::uint64_t may be a
// different type from the unsigned long long that %llu reads.
std::string format(const char *pattern, std::uint64_t a) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, pattern, static_cast<unsigned long long>(a));
    return buffer;
}
std::string format(const char *pattern, std::uint64_t a, std::uint64_t b) {
    // Two 20-digit numbers with a space and a hyphen take 42 characters, so the patterns used here
    // fit without being cut.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, static_cast<unsigned long long>(a), static_cast<unsigned long long>(b));
    return buffer;
}
std::string decimal(std::uint64_t n) { return format("%llu", n); }

// -1, 0 or 1 for a page against a (signed) sheet page.
int comparePages(std::uint64_t a, std::int64_t b) {
    // A negative sheet page is settled before the cast, which would otherwise turn it into a huge
    // number and put the page before the sheet.
    if (b < 0 || a > static_cast<std::uint64_t>(b)) return 1;
    return a < static_cast<std::uint64_t>(b) ? -1 : 0;
}

// Both ends are inclusive: pages(3, 5) is {3, 3}. With last one below first the length becomes 0,
// which would read as an open range, so callers test that a piece has pages before they build it.
SPPageRange pages(std::uint64_t first, std::uint64_t last) { return {first, last - first + 1}; }
bool closed(SPPageRange r) { return r.length > 0 && r.location != kSPPageNone; }
// Open ranges overlap nothing.
bool overlap(SPPageRange a, SPPageRange b) {
    // Two closed ranges share a page when the later start does not pass the earlier end. For 3-6
    // and 5-9 that is 5 <= 6, for 3-4 and 5-9 it is 5 <= 4 and they are apart.
    return closed(a) && closed(b) && std::max(a.location, b.location) <= std::min(a.lastPage(), b.lastPage());
}

// The pointer is borrowed from the shared metadata and may be null; the helpers that take it test
// for that.
QV27T4W8_CLS_CapsDB *sharedDB() { return QV27T4W8_CLS_Metadata::sharedInstance()->capsDB().get(); }
const platform::Bundle *sharedBundle() { return QV27T4W8_CLS_Metadata::sharedInstance()->bundle().get(); }
// Without a bundle the key itself is the text, which localizedValueForItemName then treats like a
// key with no translation.
std::string localized(const platform::Bundle *bundle, const std::string &key) {
    return bundle ? bundle->localizedString(key) : key;
}
// A missing database, item or value gives an empty string, so a caller cannot tell these cases
// apart.
std::string dbString(const QV27T4W8_CLS_CapsDB *db, const std::string &name) {
    auto item = db ? db->item(name) : nullptr;
    return item && item->value() ? item->value()->stringValue() : std::string();
}
// The first text is the raw value of the cell and the second the one shown; the one-argument form
// uses the same text for both.
QV27T4W8_CLS_TableItemCell cell(const std::string &raw, const std::string &shown) { return {raw, shown}; }
QV27T4W8_CLS_TableItemCell cell(const std::string &text) { return {text, text}; }

// The static cast holds only while copy() of T really makes a T, so a record class used here needs
// its own copy().
template <typename T> std::shared_ptr<T> copyOf(const T &record) { return std::static_pointer_cast<T>(record.copy()); }
// The range is set on the copy and never on record, so the rules below can build replacements from
// records that are still in a list.
template <typename T> SPRecordPtr withRange(const T &record, SPPageRange range) {
    auto out = copyOf(record);
    out->setPageRange(range);
    return out;
}

// R1: a two-sided front cover narrowed to one side by a chapter starting
// at page 2 or the one-page chapter at page 1.
std::optional<SPRecordList> chapterOverFrontcover(const QV27T4W8_CLS_ChapterRecord &chapter,
                                                  const QV27T4W8_CLS_FrontcoverRecord &cover) {
    SPPageRange c = chapter.pageRange(), f = cover.pageRange();
    if (f.location == kSPPageNone || f.length != 2) return std::nullopt;
    // Only the start counts for a chapter at page 2, so 2-9 and an open chapter from 2 both narrow
    // a cover on 1-2 to page 1. A chapter 1-4 is no match and leaves the cover two-sided.
    if (!(c == SPPageRange{1, 1} || c.location == 2)) return std::nullopt;
    return SPRecordList{chapter.copy(), withRange(cover, {1, 1})};
}

// R2: an exception split at the chapter's borders.
std::optional<SPRecordList> chapterOverException(const QV27T4W8_CLS_ChapterRecord &chapter,
                                                 const QV27T4W8_CLS_ExceptionRecord &exception) {
    SPPageRange c = chapter.pageRange(), x = exception.pageRange();
    // An open chapter or exception ends here too, since overlap is false for it, and is therefore
    // not split.
    if (!overlap(c, x)) return std::nullopt;
    std::uint64_t cs = c.location, ce = c.lastPage(), xs = x.location, xe = x.lastPage();
    // An exception that lies wholly inside the chapter crosses no border, so both records stay as
    // they are.
    if (xs >= cs && xe <= ce) return std::nullopt;
    // With chapter 5-8 and exception 3-10 the list becomes the chapter and the exceptions 3-4, 5-8
    // and 9-10. With exception 6-10 the first piece is left out and 6-8 and 9-10 remain.
    SPRecordList out{chapter.copy()};
    if (xs < cs) out.push_back(withRange(exception, pages(xs, cs - 1)));
    // The middle piece needs no test, because the overlap check above ensures that at least one
    // page is shared.
    out.push_back(withRange(exception, pages(std::max(xs, cs), std::min(xe, ce))));
    if (xe > ce) out.push_back(withRange(exception, pages(ce + 1, xe)));
    return out;
}

// R4 and R5: a two-sided front cover against a sheet after page 1 or before page 2.
bool coverMeetsSheet(const QV27T4W8_CLS_FrontcoverRecord &cover, const QV27T4W8_CLS_SPSheetRecord &sheet) {
    // Both positions name the same gap between pages 1 and 2, which a cover printed on both sides
    // has no room for. A one-sided or blank cover never meets a sheet this way.
    return cover.pageRange().length == 2 &&
           ((sheet.page() == 1 && !sheet.beforePage()) || (sheet.page() == 2 && sheet.beforePage()));
}

// These are the two kinds that may be cast to QV27T4W8_CLS_SPSheetRecord.
bool isSheet(Kind kind) { return kind == Kind::Insertion || kind == Kind::Index; }

// Holds the key of the value to show, the key of its label (none shows the value alone), the
// settings that must all match, and whether the value is shown even when it equals the default.
SPDisplaySetting entry(std::string value, std::optional<std::string> name = std::nullopt,
                       std::vector<std::pair<std::string, std::string>> condition = {}, bool display = false) {
    return {std::move(value), std::move(name), std::move(condition), display};
}

// The cover lists, written for the front cover; the back cover's names
// swap "frontcover" and take their own selection item.
std::vector<SPDisplaySetting> coverSettings(const std::string &side, const std::string &selection) {
    // Replaces the first '@' with the side. A pattern without one would make find return npos and
    // replace throw std::out_of_range, so keep the mark in new patterns.
    auto n = [&](const std::string &pattern) {
        std::string out = pattern;
        out.replace(out.find('@'), 1, side);
        return out;
    };
    // Tray and size have no label and show their value alone. The media weight needs both manual
    // selection and a user setting, and is then shown even at its default. The print mode has no
    // condition, so it is listed for any paper selection.
    return {entry(n("sp_@_inputtray"), std::nullopt, {{selection, "manual"}}),
            entry(n("sp_@_printsize"), std::nullopt, {{selection, "manual"}}),
            entry(n("sp_@_mediatype"), n("sp_@_mediatype"), {{selection, "manual"}}),
            entry(n("sp_@_mediaweight"), n("sp_@_mediaweight"),
                  {{selection, "manual"}, {n("sp_@_mediaweight_type"), "usersetting"}}, true),
            entry(n("psp_@_mediacatalog_name"), std::string("pmc_name"), {{selection, "mediacatalog"}}),
            entry(n("sp_@_printmode"), n("sp_@_printmode"))};
}

// The result is false for a name in the list and true for the others. The isSettingNameDisplayed
// overrides return it as it is, so they list the exceptions to being displayed.
bool listed(const std::string &name, std::initializer_list<const char *> names) {
    for (const char *n : names)
        if (name == n) return false;
    return true;
}

const std::vector<std::string> kInsertionItems = {
    "psp_insert_inputtray",          "psp_insert_mediatype",
    "psp_insert_mediaweight",        "psp_insert_mediaweight_type",
    "psp_insert_pageposition_value", "psp_insert_pageposition_beforeorafter",
    "psp_insert_insertsheets",       "psp_insert_paperselectiontype",
    "psp_insert_mediacatalog_name",  "psp_insert_printsize"};

// The prefix applies to the paper selection key only, which is "psp_frontcover_paperselectiontype"
// for the front and "sp_backcover_paperselectiontype" for the back, the same keys the display
// conditions test.
std::vector<std::string> coverItems(const std::string &side, const char *selectionPrefix) {
    return {"psp_" + side, "sp_" + side + "_inputtray", std::string(selectionPrefix) + side + "_paperselectiontype",
            "psp_" + side + "_mediacatalog_name", "sp_" + side + "_mediatype", "sp_" + side + "_mediaweight",
            "sp_" + side + "_mediaweight_type", "sp_" + side + "_printmode", "sp_" + side + "_printsize"};
}

std::vector<std::string> tabStockItems() {
    // Index sheets take the insertion items as well, so a key added to kInsertionItems reaches
    // both kinds. The list is copied here and the shared one stays unchanged.
    std::vector<std::string> out = kInsertionItems;
    for (const char *name :
         {"psp_insert_pageposition", "psp_tabstock_color", "psp_tabstock_direction", "psp_tabstock_font",
          "psp_tabstock_fontsize", "psp_tabstock_offset_horizontal_inch", "psp_tabstock_offset_horizontal_mm",
          "psp_tabstock_offset_horizontal_point", "psp_tabstock_position_horizontal", "psp_tabstock_position_vertical",
          "psp_tabstock_printtab", "psp_tabstock_text1", "psp_tabstock_text2", "psp_tabstock_text3"})
        out.push_back(name);
    return out;
}

std::vector<std::string> exceptionItems() {
    std::vector<std::string> out{"sp_exception_adjustimgpos", "sp_exception_adjustimgpos_usesamemarginforbothsides"};
    // The loops give 12 keys, from two sides, two edges and three units. The empty side stands for
    // the front, as in "sp_exception_adjustimgpos_leftrightmargin_mm" beside
    // "sp_exception_adjustimgpos_backside_leftrightmargin_mm".
    for (const char *side : {"backside_", ""})
        for (const char *edge : {"leftrightmargin", "topbottommargin"})
            for (const char *unit : {"inch", "mm", "point"})
                out.push_back(std::string("sp_exception_adjustimgpos_") + side + edge + "_" + unit);
    for (const char *name : {"sp_exception_color_setting", "sp_exception_duplex", "sp_exception_inputtray",
                             "psp_exception_paperselectiontype", "psp_exception_mediacatalog_name",
                             "sp_exception_mediatype", "sp_exception_mediaweight", "sp_exception_mediaweight_type",
                             "sp_exception_reduceenlarge", "psp_exception_rotated", "sp_exception_shiftimage",
                             "sp_exception_printsize"})
        out.push_back(name);
    return out;
}

} // namespace

// ---- base

QV27T4W8_CLS_SPRecord::~QV27T4W8_CLS_SPRecord() = default;

// Null tells a caller that the key is absent, which stringForKey no longer shows because it
// answers with an empty string then.
ValuePtr QV27T4W8_CLS_SPRecord::objectForKey(const std::string &key) const {
    const ValuePtr *value = compositionDict_.objectForKey(key);
    return value ? *value : nullptr;
}

std::string QV27T4W8_CLS_SPRecord::stringForKey(const std::string &key) const {
    ValuePtr value = objectForKey(key);
    return value ? value->stringValue() : std::string();
}

const std::vector<SPDisplaySetting> &QV27T4W8_CLS_SPRecord::displayItemSettings() const {
    // The list is static because the method returns a reference, which has to outlive the call.
    static const std::vector<SPDisplaySetting> none;
    return none;
}

bool QV27T4W8_CLS_SPRecord::isSettingNameDisplayed(const std::string &) const { return true; }

// A negative result puts this record before other and a positive one after it. The base looks at
// nothing and answers -1 from either side, so an ordered kind has to override it.
int QV27T4W8_CLS_SPRecord::compare(const QV27T4W8_CLS_SPRecord &) const { return -1; }

// The contract for the overrides: this record is being added and existing is already there. No
// value means the two do not touch and both stay. A list replaces the pair, so it must contain a
// copy of the added record along with whatever is left of the existing one.
std::optional<SPRecordList> QV27T4W8_CLS_SPRecord::overwriteRecord(const QV27T4W8_CLS_SPRecord &) const {
    return std::nullopt;
}

// On a subclass object this would copy the base part only, so each subclass has to override it to
// keep its type and pages.
SPRecordPtr QV27T4W8_CLS_SPRecord::copy() const { return std::make_shared<QV27T4W8_CLS_SPRecord>(*this); }

bool QV27T4W8_CLS_SPRecord::equalCompositions(const QV27T4W8_CLS_SPRecord &other) const {
    // With equal counts, finding each key of this record in other is enough to show that both have
    // the same keys. Only the string values are compared, so a different localized text does not
    // matter.
    if (count() != other.count()) return false;
    for (const auto &key : keyEnumerator()) {
        ValuePtr mine = objectForKey(key), theirs = other.objectForKey(key);
        if (!theirs || !mine || mine->stringValue() != theirs->stringValue()) return false;
    }
    return true;
}

bool QV27T4W8_CLS_SPRecord::isEqual(const QV27T4W8_CLS_SPRecord &other) const {
    // The address test comes first, so a record equals itself even when one of its values is null,
    // which equalCompositions rejects.
    return &other == this || equalCompositions(other);
}

// Zero marks a missing end, so 5 and 0 give "5-", 5 and 5 give "5", and 5 and 8 give "5-8".
// Without a begin there is no range and the text is empty.
std::string QV27T4W8_CLS_SPRecord::rangeStringWithBegin(std::uint64_t begin, std::uint64_t end) {
    if (begin == 0) return "";
    if (end == 0) return decimal(begin) + "-";
    if (begin == end) return decimal(begin);
    return decimal(begin) + "-" + decimal(end);
}

// Maps the range to that zero convention: {3, 4} becomes 3 and 6, and an open {3, 0} becomes 3 and
// 0.
std::string QV27T4W8_CLS_SPRecord::rangeStringWithRange(SPPageRange range) {
    std::uint64_t begin = range.location == kSPPageNone ? 0 : range.location;
    return rangeStringWithBegin(begin, range.length == 0 ? 0 : range.lastPage());
}

SPStringDictionary QV27T4W8_CLS_SPRecord::baseSerializableDictionary() const {
    SPStringDictionary out;
    for (const auto &key : keyEnumerator()) out.setObject(stringForKey(key), key);
    // The type is written after the composition entries, so that it is the last value given for
    // this key.
    out.setObject(type() ? type() : "", "psp_type");
    return out;
}

// All conditions must hold, and an empty list holds at once. A setting the record lacks reads as
// an empty string and so fails a condition such as "manual".
bool QV27T4W8_CLS_SPRecord::isDisplaySetting(const SPDisplaySetting &entry) const {
    for (const auto &condition : entry.condition)
        if (stringForKey(condition.first) != condition.second) return false;
    return true;
}

// Takes the first line of the localized text, trims it and cuts it at a colon, because
// editItemWithSetting adds its own "=". A text " Media Type: " followed by more lines becomes
// "Media Type".
std::optional<std::string> QV27T4W8_CLS_SPRecord::localizedNameForItemName(const std::optional<std::string> &itemName,
                                                                          const platform::Bundle *bundle) {
    if (!itemName) return std::nullopt;
    std::string text = localized(bundle, *itemName);
    text = text.substr(0, text.find('\n'));
    const char *space = " \t\r\n\f\v";
    std::size_t first = text.find_first_not_of(space);
    // A text of nothing but white space is caught here, as the trimming has no first character to
    // start from; the label is then empty and left out by the caller.
    text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(space) - first + 1);
    std::size_t colon = text.find(':');
    // The three-byte sequence is searched for only when there is no ASCII colon. When neither
    // occurs, npos makes substr keep the whole text.
    if (colon == std::string::npos) colon = text.find("\xEF\xBC\x9A");
    return text.substr(0, colon);
}

// Looks for the shown text in three steps: the text stored with the value, then the bundle entry
// for item and value together, then the entry for the value alone. For "sp_exception_duplex" with
// the value "on" the keys are "sp_exception_duplex_on" and then "on".
std::optional<std::string> QV27T4W8_CLS_SPRecord::localizedValueForItemName(const std::string &itemName,
                                                                           const std::string &defaultValue,
                                                                           const platform::Bundle *bundle,
                                                                           bool isDisplayDefaultValue) const {
    ValuePtr value = objectForKey(itemName);
    if (!value) return std::nullopt;
    // A value at its default is left out, so the list shows only what differs, unless the setting
    // asks for defaults as well.
    if (!isDisplayDefaultValue && value->stringValue() == defaultValue) return std::nullopt;
    if (value->localizedValue()) return *value->localizedValue();
    std::string key = itemName + "_" + value->stringValue();
    std::string text = localized(bundle, key);
    // Getting the key back unchanged is taken to mean that there is no translation, and the
    // shorter key is tried.
    if (text != key) return text;
    return localized(bundle, value->stringValue());
}

// Puts one setting together as "label=value", or the value alone when there is no label. Gives
// nothing when a condition fails, the value is absent or at a hidden default, or its text is
// empty.
std::optional<std::string> QV27T4W8_CLS_SPRecord::editItemWithSetting(const SPDisplaySetting &entry,
                                                                     const QV27T4W8_CLS_CapsDB *capsDB,
                                                                     const platform::Bundle *bundle) const {
    if (!isDisplaySetting(entry)) return std::nullopt;
    auto item = capsDB ? capsDB->item(entry.value) : nullptr;
    std::string defaultValue = item && item->defaultValue() ? item->defaultValue()->stringValue() : std::string();
    auto text = localizedValueForItemName(entry.value, defaultValue, bundle, entry.display);
    if (!text || text->empty()) return std::nullopt;
    auto label = localizedNameForItemName(entry.name, bundle);
    if (label && !label->empty()) return *label + "=" + *text;
    return text;
}

// Joins the texts in the order of displayItemSettings. Settings without a text are skipped before
// the separator is added, so no stray commas appear.
std::string QV27T4W8_CLS_SPRecord::itemsText() const {
    std::string out;
    for (const auto &setting : displayItemSettings())
        if (auto text = editItemWithSetting(setting, sharedDB(), sharedBundle()))
            out += (out.empty() ? "" : ", ") + *text;
    return out;
}

// Shared by the records other than chapters, whose rows carry finishing cells instead of an item
// list.
TableRow QV27T4W8_CLS_SPRecord::itemsRow(const std::string &typeKey, const QV27T4W8_CLS_TableItemCell &page) const {
    return {{"psp_page", page},
            {"psp_type", cell(typeKey, localized(sharedBundle(), typeKey))},
            {"psp_items", cell(itemsText())}};
}

// ---- chapter

std::shared_ptr<QV27T4W8_CLS_ChapterRecord> QV27T4W8_CLS_ChapterRecord::recordWithRange(SPPageRange range) {
    return std::make_shared<QV27T4W8_CLS_ChapterRecord>(range);
}

// Reduces each job setting to on or off: any value but "off" counts as on, and so does an item
// that is missing from the database.
void QV27T4W8_CLS_ChapterRecord::setFinishingValuesWithJobSettings(const QV27T4W8_CLS_CapsDB &capsDB) {
    for (const char *name : {"staple", "punch", "fold"})
        setObject(QV27T4W8_CLS_Value::valueWithString(dbString(&capsDB, name) == kOff ? "off" : "on"),
                  std::string("psp_chapter_") + name);
}

// {5, 4} gives " 5-8" and an open {5, 0} gives " 5-". A one-page chapter shows both ends, as in "
// 5-5".
std::string QV27T4W8_CLS_ChapterRecord::localizedPageRange() const {
    if (pageRange_.length == 0) return format(" %llu-", pageRange_.location);
    return format(" %llu-%llu", pageRange_.location, pageRange_.lastPage());
}

int QV27T4W8_CLS_ChapterRecord::compare(const QV27T4W8_CLS_SPRecord &other) const {
    std::uint64_t cs = pageRange_.location;
    switch (other.kind()) {
    case Kind::Chapter:
        // There is no answer for equal: with the same start this chapter goes after the other one.
        return cs < static_cast<const QV27T4W8_CLS_ChapterRecord &>(other).pageRange_.location ? -1 : 1;
    case Kind::Frontcover:
    case Kind::Backcover:
        // The cover decides the order and the sign is turned for this side. The front cover must
        // go on handling chapters itself, since two classes that both passed the question back
        // would call each other without end.
        return -other.compare(*this);
    case Kind::Insertion:
    case Kind::Index:
        // On a tie the chapter goes first, even against a sheet placed before that page: a chapter
        // from page 5 stands ahead of a sheet before page 5.
        return comparePages(cs, static_cast<const QV27T4W8_CLS_SPSheetRecord &>(other).page()) > 0 ? 1 : -1;
    case Kind::Exception:
        // The exception comes first only when it starts on an earlier page, so a chapter stands
        // ahead of an exception with the same start.
        return static_cast<const QV27T4W8_CLS_ExceptionRecord &>(other).pageRange().location < cs ? 1 : -1;
    case Kind::Unknown:
        break;
    }
    return 0;
}

std::optional<SPStringDictionary> QV27T4W8_CLS_ChapterRecord::serializableDictionary() const {
    SPStringDictionary out = baseSerializableDictionary();
    out.setObject(decimal(pageRange_.location), "psp_chapter_pagerange_start");
    // An end of "0" marks an open chapter. {4, 3} is written with start 4 and end 6.
    out.setObject(pageRange_.length == 0 ? "0" : decimal(pageRange_.lastPage()), "psp_chapter_pagerange_end");
    return out;
}

std::optional<TableRow> QV27T4W8_CLS_ChapterRecord::rowForSPTable() const {
    const platform::Bundle *bundle = sharedBundle();
    TableRow row{{"psp_page", cell(decimal(pageRange_.location), localizedPageRange())},
                 {"psp_type", cell("psp_type_chapter", localized(bundle, "psp_type_chapter"))}};
    // Finishing cells have content only when finishing is set per chapter. Otherwise they show
    // "-", which differs from the empty cell of a chapter that lacks the value.
    bool perChapter = dbString(sharedDB(), kApplyFinishingPer) == "chapter";
    const std::pair<const char *, const char *> cells[] = {{"psp_staple", "psp_chapter_staple"},
                                                           {"psp_stapleadd", "psp_chapter_addtopreviouschapter"},
                                                           {"psp_punch", "psp_chapter_punch"},
                                                           {"psp_fold", "psp_chapter_fold"}};
    for (const auto &c : cells) {
        ValuePtr value = perChapter ? objectForKey(c.second) : nullptr;
        if (!perChapter)
            row[c.first] = cell("-");
        else if (value)
            row[c.first] = cell(value->stringValue(), value->localizedValue().value_or(value->stringValue()));
        else
            row[c.first] = cell("");
    }
    return row;
}

// A chapter touches front covers and exceptions only. Another chapter is never changed here, not
// even one with the same pages.
std::optional<SPRecordList> QV27T4W8_CLS_ChapterRecord::overwriteRecord(const QV27T4W8_CLS_SPRecord &existing) const {
    if (existing.kind() == Kind::Frontcover)
        return chapterOverFrontcover(*this, static_cast<const QV27T4W8_CLS_FrontcoverRecord &>(existing));
    if (existing.kind() == Kind::Exception)
        return chapterOverException(*this, static_cast<const QV27T4W8_CLS_ExceptionRecord &>(existing));
    return std::nullopt;
}

// Only the pages count and the finishing values do not, so a chapter can be found for removal by
// its range alone.
bool QV27T4W8_CLS_ChapterRecord::isEqual(const QV27T4W8_CLS_SPRecord &other) const {
    auto chapter = dynamic_cast<const QV27T4W8_CLS_ChapterRecord *>(&other);
    return chapter && chapter->pageRange_ == pageRange_;
}

// ---- front cover

const std::vector<SPDisplaySetting> &QV27T4W8_CLS_FrontcoverRecord::displayItemSettings() const {
    static const std::vector<SPDisplaySetting> list = coverSettings("frontcover", "psp_frontcover_paperselectiontype");
    return list;
}

bool QV27T4W8_CLS_FrontcoverRecord::isSettingNameDisplayed(const std::string &itemName) const {
    return listed(itemName, {"sp_frontcover_inputtray", "sp_frontcover_printsize"});
}

// The cover stores no range of its own; the print mode is the only source. Either single side
// covers page 1, both sides cover 1-2, and any other or absent mode means a blank cover without
// pages.
SPPageRange QV27T4W8_CLS_FrontcoverRecord::pageRange() const {
    std::string mode = stringForKey(kFrontcoverPrintmode);
    if (mode == "frontside" || mode == "backside") return {1, 1};
    if (mode == "bothsides") return {1, 2};
    return {kSPPageNone, 0};
}

// Turns a range back into a print mode, with "leaveblank" for everything but 1 and 1-2. Two modes
// share page 1, so setting that range gives "frontside" even if the cover was "backside" before.
void QV27T4W8_CLS_FrontcoverRecord::setPageRange(SPPageRange range) {
    const char *mode = range == SPPageRange{1, 1} ? "frontside" : range == SPPageRange{1, 2} ? "bothsides" : "leaveblank";
    setObject(QV27T4W8_CLS_Value::valueWithString(mode), kFrontcoverPrintmode);
}

std::string QV27T4W8_CLS_FrontcoverRecord::VH_localizedPageRange(SPPageRange range) {
    if (range.location == kSPPageNone) return "";
    if (range.length == 1) return format(" %llu", range.location);
    return format(" %llu-%llu", range.location, range.lastPage());
}

int QV27T4W8_CLS_FrontcoverRecord::compare(const QV27T4W8_CLS_SPRecord &other) const {
    std::uint64_t fs = pageRange().location;
    switch (other.kind()) {
    case Kind::Chapter:
        // A blank cover has no page to compare, so it goes after the chapters and, as the cases
        // below show, before everything else.
        if (fs == kSPPageNone) return 1;
        // A printed cover starts at page 1, so it stands after a chapter that also starts there
        // and before chapters that start later.
        return fs < static_cast<const QV27T4W8_CLS_ChapterRecord &>(other).pageRange().location ? -1 : 1;
    case Kind::Frontcover:
    case Kind::Backcover:
    case Kind::Exception:
        return -1;
    case Kind::Insertion:
    case Kind::Index: {
        if (fs == kSPPageNone) return -1;
        const auto &sheet = static_cast<const QV27T4W8_CLS_SPSheetRecord &>(other);
        int order = comparePages(fs, sheet.page());
        // On the same page a sheet placed before it goes ahead of the cover and a sheet placed
        // after it follows.
        if (order == 0) return sheet.beforePage() ? 1 : -1;
        return order;
    }
    case Kind::Unknown:
        break;
    }
    return 0;
}

std::optional<TableRow> QV27T4W8_CLS_FrontcoverRecord::rowForSPTable() const {
    return itemsRow("psp_type_frontcover", cell(VH_localizedPageRange(pageRange())));
}

std::optional<SPRecordList> QV27T4W8_CLS_FrontcoverRecord::overwriteRecord(const QV27T4W8_CLS_SPRecord &existing) const {
    switch (existing.kind()) {
    case Kind::Chapter:
        // The chapter holds the rule for this pair, so it gives the same result whichever of the
        // two was added last.
        return existing.overwriteRecord(*this);
    case Kind::Frontcover:
        // A job keeps one front cover, so the new one replaces the old whatever their modes.
        return SPRecordList{copy()};
    case Kind::Insertion:
    case Kind::Index:
        if (coverMeetsSheet(*this, static_cast<const QV27T4W8_CLS_SPSheetRecord &>(existing)))
            return SPRecordList{copy()};
        return std::nullopt;
    case Kind::Exception: {
        // R6: the exception keeps its pages after the cover's sheet.
        const auto &exception = static_cast<const QV27T4W8_CLS_ExceptionRecord &>(existing);
        SPPageRange f = pageRange(), x = exception.pageRange();
        // A blank cover takes no pages, so the exception keeps all of its own.
        if (f.location == kSPPageNone) return std::nullopt;
        // The first page left to the exception. Cover 1-2 with exception 1-5 gives c = 3 and a
        // length of 1 + 5 - 3 = 3, which is 3-5.
        std::uint64_t c;
        if (f.length == 1 && x.location == 1)
            c = 2;
        else if (f.length == 2 && x.location <= 2)
            c = 3;
        else
            return std::nullopt;
        // An open exception stays open from page c on.
        if (x.length == 0) return SPRecordList{copy(), withRange(exception, {c, 0})};
        // An exception that ends under the cover has no pages left and is dropped, as with 1-1
        // under a one-sided cover. Open exceptions must be handled before this test, because with
        // length 0 they have no real last page.
        if (x.lastPage() < c) return SPRecordList{copy()};
        return SPRecordList{copy(), withRange(exception, {c, x.location + x.length - c})};
    }
    default:
        return std::nullopt;
    }
}

// Compares pages only, so "frontside" and "backside" covers are equal, and so are any two blank
// ones.
bool QV27T4W8_CLS_FrontcoverRecord::isEqual(const QV27T4W8_CLS_SPRecord &other) const {
    auto cover = dynamic_cast<const QV27T4W8_CLS_FrontcoverRecord *>(&other);
    return cover && cover->pageRange() == pageRange();
}

// ---- back cover

const std::vector<SPDisplaySetting> &QV27T4W8_CLS_BackcoverRecord::displayItemSettings() const {
    static const std::vector<SPDisplaySetting> list = coverSettings("backcover", "sp_backcover_paperselectiontype");
    return list;
}

bool QV27T4W8_CLS_BackcoverRecord::isSettingNameDisplayed(const std::string &itemName) const {
    return listed(itemName, {"sp_backcover_inputtray", "sp_backcover_printsize"});
}

// A back cover has no page number here, so its page cell is empty.
std::optional<TableRow> QV27T4W8_CLS_BackcoverRecord::rowForSPTable() const { return itemsRow("psp_type_backcover", cell("")); }

// Replaces an earlier back cover, so the list keeps one, and touches no other kind.
std::optional<SPRecordList> QV27T4W8_CLS_BackcoverRecord::overwriteRecord(const QV27T4W8_CLS_SPRecord &existing) const {
    if (existing.kind() == Kind::Backcover) return SPRecordList{copy()};
    return std::nullopt;
}

// Any two back covers are equal, whatever their settings, which fits a list that holds only one.
bool QV27T4W8_CLS_BackcoverRecord::isEqual(const QV27T4W8_CLS_SPRecord &other) const {
    return dynamic_cast<const QV27T4W8_CLS_BackcoverRecord *>(&other) != nullptr;
}

// ---- exception

QV27T4W8_CLS_ExceptionRecord::QV27T4W8_CLS_ExceptionRecord(SPPageRange range) { setPageRange(range); }

const std::vector<SPDisplaySetting> &QV27T4W8_CLS_ExceptionRecord::displayItemSettings() const {
    // The list is built once, on first use, and shared by all exceptions, so it must not depend on
    // the state of a single record.
    static const std::vector<SPDisplaySetting> list = [] {
        const std::string selection = "psp_exception_paperselectiontype";
        std::vector<SPDisplaySetting> out{
            entry("sp_exception_inputtray", std::nullopt, {{selection, "manual"}}),
            entry("sp_exception_printsize", std::nullopt, {{selection, "manual"}}),
            entry("sp_exception_mediatype", std::string("sp_exception_mediatype"), {{selection, "manual"}}),
            entry("sp_exception_mediaweight", std::string("sp_exception_mediaweight"),
                  {{selection, "manual"}, {"sp_exception_mediaweight_type", "usersetting"}}, true),
            entry("psp_exception_mediacatalog_name", std::string("pmc_name"), {{selection, "mediacatalog"}}),
            entry("sp_exception_duplex", std::string("sp_exception_duplex")),
            entry("sp_exception_color_setting")};
        // These items serve as their own label key, while the colour setting above has none and
        // shows its value alone.
        for (const char *name : {"sp_exception_reduceenlarge", "sp_exception_shiftimage", "psp_exception_rotated",
                                 "sp_exception_adjustimgpos"})
            out.push_back(entry(name, std::string(name)));
        return out;
    }();
    return list;
}

bool QV27T4W8_CLS_ExceptionRecord::isSettingNameDisplayed(const std::string &itemName) const {
    return listed(itemName, {"sp_exception_color_setting", "sp_exception_inputtray", "sp_exception_printsize"});
}

std::map<std::string, std::string> QV27T4W8_CLS_ExceptionRecord::VH_pageRangeDictWithBegin(std::uint64_t begin,
                                                                                         std::uint64_t end) {
    // Without a start page the end is forced to 0 as well, so an end never stands alone. Both are
    // kept as decimal text, ready to be serialized.
    return {{kExceptionRangeStart, decimal(begin)}, {kExceptionRangeEnd, decimal(begin == 0 ? 0 : end)}};
}

std::map<std::string, std::string> QV27T4W8_CLS_ExceptionRecord::VH_pageRangeDictWithRange(SPPageRange range) {
    std::uint64_t begin = range.location == kSPPageNone ? 0 : range.location;
    return VH_pageRangeDictWithBegin(begin, range.length == 0 ? 0 : range.lastPage());
}

// Reads the range back from the stored texts: "5" and "8" give {5, 4}, and an end of "0" gives the
// open {5, 0}. An exception set without a start page comes back with location 0 and not with
// kSPPageNone.
SPPageRange QV27T4W8_CLS_ExceptionRecord::pageRange() const {
    auto number = [this](const char *key) {
        auto it = pageRangeDict_.find(key);
        return it == pageRangeDict_.end() ? 0ULL : std::strtoull(it->second.c_str(), nullptr, 10);
    };
    std::uint64_t start = number(kExceptionRangeStart), end = number(kExceptionRangeEnd);
    return {start, end > 0 ? end - start + 1 : end};
}

// Writes the range twice, as start and end for the page logic and as text in the composition.
// Change the pages only through this method, or the two would disagree.
void QV27T4W8_CLS_ExceptionRecord::setPageRange(SPPageRange range) {
    pageRangeDict_ = VH_pageRangeDictWithRange(range);
    setObject(QV27T4W8_CLS_Value::valueWithString(rangeStringWithRange(range)), kExceptionRangeValue);
}

int QV27T4W8_CLS_ExceptionRecord::compare(const QV27T4W8_CLS_SPRecord &other) const {
    std::uint64_t es = pageRange().location;
    switch (other.kind()) {
    case Kind::Chapter:
    case Kind::Frontcover:
    case Kind::Backcover:
        // These classes know the order against an exception, so their answer is used with the sign
        // turned.
        return -other.compare(*this);
    case Kind::Insertion:
    case Kind::Index: {
        const auto &sheet = static_cast<const QV27T4W8_CLS_SPSheetRecord &>(other);
        int order = comparePages(es, sheet.page());
        // With the same page the exception follows a sheet placed before that page and precedes
        // one placed after it.
        if (order == 0) return sheet.beforePage() ? 1 : -1;
        return order;
    }
    case Kind::Exception:
        return es < static_cast<const QV27T4W8_CLS_ExceptionRecord &>(other).pageRange().location ? -1 : 1;
    case Kind::Unknown:
        break;
    }
    return 0;
}

std::optional<SPStringDictionary> QV27T4W8_CLS_ExceptionRecord::serializableDictionary() const {
    SPStringDictionary out = baseSerializableDictionary();
    // Start and end are not part of the composition, so they have to be added here to reach the
    // serialized record.
    for (const auto &entry : pageRangeDict_) out.setObject(entry.second, entry.first);
    return out;
}

std::optional<TableRow> QV27T4W8_CLS_ExceptionRecord::rowForSPTable() const {
    SPPageRange range = pageRange();
    // An open range shows its start and a hyphen, not a last page before it.
    std::string page = range.length == 1   ? format(" %llu", range.location)
                       : range.length == 0 ? format(" %llu-", range.location)
                                           : format(" %llu-%llu", range.location, range.lastPage());
    return itemsRow("psp_type_exception", cell(page, localized(sharedBundle(), page)));
}

std::optional<SPRecordList> QV27T4W8_CLS_ExceptionRecord::overwriteRecord(const QV27T4W8_CLS_SPRecord &existing) const {
    SPPageRange x = pageRange();
    switch (existing.kind()) {
    case Kind::Chapter:
        return existing.overwriteRecord(*this);
    case Kind::Frontcover: {
        // R7
        const auto &cover = static_cast<const QV27T4W8_CLS_FrontcoverRecord &>(existing);
        SPPageRange f = cover.pageRange();
        if (f.location == kSPPageNone) return std::nullopt;
        // An exception from page 1 takes the cover's place on paper. The cover stays in the list
        // but is turned into "leaveblank", so its other settings are kept.
        if (x.location == 1 && f.length != 0) return SPRecordList{copy(), withRange(cover, {kSPPageNone, 0})};
        // An exception from page 2 takes only the back side, and one starting at page 3 or later
        // leaves the cover alone.
        if (x.location == 2 && f.length == 2) return SPRecordList{copy(), withRange(cover, {1, 1})};
        return std::nullopt;
    }
    case Kind::Exception: {
        // R9
        const auto &other = static_cast<const QV27T4W8_CLS_ExceptionRecord &>(existing);
        SPPageRange y = other.pageRange();
        if (!overlap(x, y)) return std::nullopt;
        // The added exception wins the shared pages and the old one keeps what sticks out. Adding
        // 4-6 over 2-9 gives 4-6, 2-3 and 7-9, and adding 1-9 over 4-6 leaves just the new one.
        // Open exceptions do not overlap here and stay unchanged.
        SPRecordList out{copy()};
        if (y.location < x.location) out.push_back(withRange(other, pages(y.location, x.location - 1)));
        if (y.lastPage() >= x.lastPage() + 1) out.push_back(withRange(other, pages(x.lastPage() + 1, y.lastPage())));
        return out;
    }
    default:
        return std::nullopt;
    }
}

// Two exceptions on the same pages are equal even when their settings differ.
bool QV27T4W8_CLS_ExceptionRecord::isEqual(const QV27T4W8_CLS_SPRecord &other) const {
    auto exception = dynamic_cast<const QV27T4W8_CLS_ExceptionRecord *>(&other);
    return exception && exception->pageRange() == pageRange();
}

// ---- sheets

QV27T4W8_CLS_SPSheetRecord::QV27T4W8_CLS_SPSheetRecord(std::int64_t page, bool beforePage)
    : page_(page), beforePage_(beforePage) {
    // Setting the member alone would leave the insert position out of the composition, so the
    // constructor goes through setPage.
    setPage(page);
}

// Keeps the number used for ordering and the text used for serialization in step.
void QV27T4W8_CLS_SPSheetRecord::setPage(std::int64_t page) {
    page_ = page;
    setObject(QV27T4W8_CLS_Value::valueWithString(std::to_string(page)), kInsertPosition);
}

// Gives a copy when the place matches; overwriteRecord uses the result only as a yes or no.
std::optional<SPRecordList> QV27T4W8_CLS_SPSheetRecord::isEqualPageAndPosition(std::int64_t page, bool beforePage) const {
    if (page != page_ || beforePage != beforePage_) return std::nullopt;
    return SPRecordList{copy()};
}

int QV27T4W8_CLS_SPSheetRecord::compareWithSheet(const QV27T4W8_CLS_SPSheetRecord &other) const {
    // On the same page the side of this sheet alone decides, so two sheets at one place would each
    // claim the same side. overwriteRecord replaces a sheet at an equal place, which keeps that
    // case out of a list built with it.
    if (page_ == other.page_) return beforePage_ ? -1 : 1;
    return page_ < other.page_ ? -1 : 1;
}

int QV27T4W8_CLS_SPSheetRecord::compare(const QV27T4W8_CLS_SPRecord &other) const {
    switch (other.kind()) {
    case Kind::Chapter:
    case Kind::Frontcover:
    case Kind::Backcover:
    case Kind::Exception:
        // The other kinds hold the rule for sheets, so only the sign is turned here, and none of
        // them may pass the question back.
        return -other.compare(*this);
    case Kind::Insertion:
    case Kind::Index:
        return compareWithSheet(static_cast<const QV27T4W8_CLS_SPSheetRecord &>(other));
    case Kind::Unknown:
        break;
    }
    return 0;
}

std::optional<TableRow> QV27T4W8_CLS_SPSheetRecord::rowForSPTable() const {
    // The underscore shows the side the sheet is on: "_5" is before page 5 and " 5_" is after it.
    std::string page = beforePage_ ? "_" + std::to_string(page_) : " " + std::to_string(page_) + "_";
    return itemsRow(typeKey(), cell(page));
}

std::optional<SPRecordList> QV27T4W8_CLS_SPSheetRecord::overwriteRecord(const QV27T4W8_CLS_SPRecord &existing) const {
    if (existing.kind() == Kind::Frontcover) {
        // R5: the cover gives up its back side to the sheet.
        const auto &cover = static_cast<const QV27T4W8_CLS_FrontcoverRecord &>(existing);
        if (!coverMeetsSheet(cover, *this)) return std::nullopt;
        return SPRecordList{copy(), withRange(cover, {1, 1})};
    }
    if (isSheet(existing.kind())) {
        const auto &sheet = static_cast<const QV27T4W8_CLS_SPSheetRecord &>(existing);
        // Insertion and index sheets count alike here, so a new sheet of either kind replaces one
        // at the same page and side. Sheets before and after the same page can stand together.
        return sheet.isEqualPageAndPosition(page_, beforePage_) ? std::optional<SPRecordList>(SPRecordList{copy()})
                                                                : std::nullopt;
    }
    return std::nullopt;
}

namespace {

// Makes one sheet per chapter, before its first page or after its last. For 1-4 and an open
// chapter from 5, inserting before gives sheets at 1 and 5, while inserting after gives only one
// at 4, as an open chapter has no known last page.
template <typename T> SPRecordList sheetsForChapters(const std::vector<SPPageRange> &ranges, bool insertBefore) {
    SPRecordList out;
    for (const auto &range : ranges) {
        if (insertBefore)
            out.push_back(std::make_shared<T>(static_cast<std::int64_t>(range.location), true));
        else if (range.length > 0)
            out.push_back(std::make_shared<T>(static_cast<std::int64_t>(range.lastPage()), false));
    }
    return out;
}

} // namespace

std::shared_ptr<QV27T4W8_CLS_InsertionRecord> QV27T4W8_CLS_InsertionRecord::recordWithPage(std::int64_t page, bool beforePage) {
    return std::make_shared<QV27T4W8_CLS_InsertionRecord>(page, beforePage);
}

SPRecordList QV27T4W8_CLS_InsertionRecord::recordsWithChapterPageRanges(const std::vector<SPPageRange> &ranges,
                                                                        bool insertBefore) {
    return sheetsForChapters<QV27T4W8_CLS_InsertionRecord>(ranges, insertBefore);
}

const std::vector<SPDisplaySetting> &QV27T4W8_CLS_InsertionRecord::displayItemSettings() const {
    static const std::vector<SPDisplaySetting> list = [] {
        const std::string selection = "psp_insert_paperselectiontype";
        return std::vector<SPDisplaySetting>{
            entry("psp_insert_insertsheets", std::string("psp_insert_insertsheets")),
            entry("psp_insert_inputtray", std::nullopt, {{selection, "manual"}}),
            entry("psp_insert_printsize", std::nullopt, {{selection, "manual"}}),
            entry("psp_insert_mediatype", std::string("psp_insert_mediatype"), {{selection, "manual"}}),
            entry("psp_insert_mediaweight", std::string("psp_insert_mediaweight"),
                  {{selection, "manual"}, {"psp_insert_mediaweight_type", "usersetting"}}, true),
            entry("psp_insert_mediacatalog_name", std::string("pmc_name"), {{selection, "mediacatalog"}})};
    }();
    return list;
}

bool QV27T4W8_CLS_InsertionRecord::isSettingNameDisplayed(const std::string &itemName) const {
    return listed(itemName, {"psp_insert_inputtray", "psp_insert_printsize"});
}

bool QV27T4W8_CLS_InsertionRecord::isEqual(const QV27T4W8_CLS_SPRecord &other) const {
    auto sheet = dynamic_cast<const QV27T4W8_CLS_InsertionRecord *>(&other);
    return sheet && sheet->page() == page() && sheet->beforePage() == beforePage();
}

std::shared_ptr<QV27T4W8_CLS_IndexRecord> QV27T4W8_CLS_IndexRecord::recordWithPage(std::int64_t page, bool beforePage) {
    return std::make_shared<QV27T4W8_CLS_IndexRecord>(page, beforePage);
}

SPRecordList QV27T4W8_CLS_IndexRecord::recordsWithChapterPageRanges(const std::vector<SPPageRange> &ranges,
                                                                    bool insertBefore) {
    return sheetsForChapters<QV27T4W8_CLS_IndexRecord>(ranges, insertBefore);
}

const std::vector<SPDisplaySetting> &QV27T4W8_CLS_IndexRecord::displayItemSettings() const {
    // The catalog name needs no condition on the paper selection, since serializableDictionary
    // always writes "mediacatalog" for an index sheet.
    static const std::vector<SPDisplaySetting> list{entry("psp_insert_mediacatalog_name", std::string("pmc_name"))};
    return list;
}

bool QV27T4W8_CLS_IndexRecord::isSettingNameDisplayed(const std::string &itemName) const {
    return listed(itemName, {"sp_exception_color_setting", "sp_exception_inputtray", "sp_exception_printsize"});
}

int QV27T4W8_CLS_IndexRecord::compare(const QV27T4W8_CLS_SPRecord &other) const {
    // Asks the insertion and turns the sign, so that both directions agree. With both before page
    // 5 the insertion answers -1 and the index 1, which puts the insertion first either way round.
    if (other.kind() == Kind::Insertion) return -other.compare(*this);
    return QV27T4W8_CLS_SPSheetRecord::compare(other);
}

std::optional<SPStringDictionary> QV27T4W8_CLS_IndexRecord::serializableDictionary() const {
    // The fixed values follow the base entries, so an index sheet is sent with tab printing on,
    // one sheet and catalog paper whatever its composition says.
    SPStringDictionary out = baseSerializableDictionary();
    out.setObject("on", "psp_tabstock_printtab");
    out.setObject("1", "psp_insert_insertsheets");
    out.setObject("mediacatalog", "psp_insert_paperselectiontype");
    return out;
}

bool QV27T4W8_CLS_IndexRecord::isEqual(const QV27T4W8_CLS_SPRecord &other) const {
    // The cast rejects an insertion at the same place, although overwriteRecord lets one replace
    // the other. Settings play no part in the comparison.
    auto sheet = dynamic_cast<const QV27T4W8_CLS_IndexRecord *>(&other);
    return sheet && sheet->page() == page() && sheet->beforePage() == beforePage();
}

// ---- lists

const std::vector<std::string> &spExchangeItems(QV27T4W8_CLS_SPRecord::Kind kind) {
    static const std::map<Kind, std::vector<std::string>> lists{
        {Kind::Unknown, {}},
        {Kind::Chapter,
         {"psp_chapter_staple", "psp_chapter_addtopreviouschapter", "psp_chapter_punch", "psp_chapter_fold"}},
        {Kind::Frontcover, coverItems("frontcover", "psp_")},
        {Kind::Backcover, coverItems("backcover", "sp_")},
        {Kind::Insertion, kInsertionItems},
        {Kind::Index, tabStockItems()},
        {Kind::Exception, exceptionItems()}};
    // at throws std::out_of_range for a kind without an entry, so a new kind needs its list added
    // above. The map is static, which keeps the returned reference valid.
    return lists.at(kind);
}

// Returns the same record objects and not copies, in list order, so changing one changes it in the
// source list too. Null entries are skipped.
SPRecordList chapterRecords(const SPRecordList &records) {
    SPRecordList out;
    for (const auto &record : records)
        if (record && record->kind() == Kind::Chapter) out.push_back(record);
    return out;
}

// ---- page-range value

const char *const QV27T4W8_CLS_VHPageRange::startPageKey = "startPage";
const char *const QV27T4W8_CLS_VHPageRange::endPageKey = "endPage";

bool QV27T4W8_CLS_VHPageRange::isValidStartPage(std::int64_t start, std::int64_t end) {
    const std::int64_t top = 2147483647;
    if (start < 0 || start > top || end < 0 || end > top) return false;
    // Zero stands for a missing page, so two zeros say nothing and are refused. A start with end 0
    // is an open range and passes, and so does start 0 with a real end.
    if (start == 0 && end == 0) return false;
    return end == 0 || end >= start;
}

// Null is the answer for an invalid pair, so callers must test the result before using it.
std::shared_ptr<QV27T4W8_CLS_VHPageRange> QV27T4W8_CLS_VHPageRange::pageRangeWithStartPage(std::int64_t start,
                                                                                         std::int64_t end) {
    if (!isValidStartPage(start, end)) return nullptr;
    return std::make_shared<QV27T4W8_CLS_VHPageRange>(start, end);
}

std::shared_ptr<QV27T4W8_CLS_VHPageRange> QV27T4W8_CLS_VHPageRange::pageRangeWithRange(SPPageRange range) {
    auto start = static_cast<std::int64_t>(range.location);
    auto end = range.length == 0 ? std::int64_t(0) : static_cast<std::int64_t>(range.location + range.length - 1);
    // A location too large for std::int64_t turns negative in the cast and gives null. This is the
    // only check made here; isValidStartPage with its upper bound is not applied.
    if (start < 0 || end < 0) return nullptr;
    return std::make_shared<QV27T4W8_CLS_VHPageRange>(start, end);
}

std::string QV27T4W8_CLS_VHPageRange::stringValue() const {
    // Equal ends are tested first, so 5 and 5 give "5", 5 and 0 give "5-", and 5 and 8 give "5-8".
    if (start_ == end_) return std::to_string(start_);
    if (end_ == 0) return std::to_string(start_) + "-";
    return std::to_string(start_) + "-" + std::to_string(end_);
}
