/*
 * Exercises the special-pages records, the model that keeps them sorted and free of conflicts, the
 * command job that carries them to the printer, and the parsing of typed page lists. Small
 * builders make records, and describe() turns a list into compact text so that a whole result is
 * compared as one string. Tests that touch settings, localised texts or printing build a Context,
 * which wires a database, a model and a recording printer into the shared metadata. Most tests are
 * tables of cases with literal results. One random test instead runs the model beside a plain list
 * handled by the static whole-list functions and compares the two after every step.
 */
#include "features/SPModel.h"
#include "features/SPRecord.h"
#include "features/UserInputPages.h"
#include "model/CapsDB.h"
#include "model/Metadata.h"
#include "support/UnwritableTexts.h"

#include <platform/application.h>
#include <platform/driver_identity.h>
#include <platform/print_job.h>
#include <platform/property_list.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sys/stat.h>

namespace {

using Range = SPPageRange;
ValuePtr val(const std::string &s) { return QV27T4W8_CLS_Value::valueWithString(s); }

// The second number is a count of pages, not a last page: chapter(5, 4) covers pages 5 to 8. A
// count of 0 leaves the range open, shown as "5-".
SPRecordPtr chapter(std::uint64_t start, std::uint64_t count) { return QV27T4W8_CLS_ChapterRecord::recordWithRange({start, count}); }
SPRecordPtr exception(std::uint64_t start, std::uint64_t count) {
    return std::make_shared<QV27T4W8_CLS_ExceptionRecord>(Range{start, count});
}
// A front cover gets its pages from its print mode, so setting the mode is enough to give it a
// range.
SPRecordPtr front(const std::string &mode) {
    auto cover = std::make_shared<QV27T4W8_CLS_FrontcoverRecord>();
    cover->setObject(val(mode), "sp_frontcover_printmode");
    return cover;
}
SPRecordPtr back() { return std::make_shared<QV27T4W8_CLS_BackcoverRecord>(); }
// With before set, the sheet goes in front of the page; otherwise it follows the page.
SPRecordPtr insertion(std::int64_t page, bool before) { return QV27T4W8_CLS_InsertionRecord::recordWithPage(page, before); }
SPRecordPtr tab(std::int64_t page, bool before) { return QV27T4W8_CLS_IndexRecord::recordWithPage(page, before); }

// "C1-4", "X3-", "Ffrontside", "B", "I<4" (before page 4), "T>4" (after).
std::string describe(const SPRecordPtr &record) {
    switch (record->kind()) {
    case QV27T4W8_CLS_SPRecord::Kind::Chapter:
        // The casts in this function are unchecked and rely on kind() agreeing with the record's
        // real class.
        return "C" + QV27T4W8_CLS_SPRecord::rangeStringWithRange(
                         static_cast<const QV27T4W8_CLS_ChapterRecord &>(*record).pageRange());
    case QV27T4W8_CLS_SPRecord::Kind::Exception:
        // Reads the stored text instead of the range, so a rule that trims an exception must also
        // update this entry or the expected lists no longer match.
        return "X" + record->stringForKey("psp_exception_pagerange_value");
    case QV27T4W8_CLS_SPRecord::Kind::Frontcover:
        return "F" + record->stringForKey("sp_frontcover_printmode");
    case QV27T4W8_CLS_SPRecord::Kind::Backcover:
        return "B";
    case QV27T4W8_CLS_SPRecord::Kind::Insertion:
    case QV27T4W8_CLS_SPRecord::Kind::Index: {
        // Insertions and tabs share the sheet base class, so one cast serves both and the kind
        // only picks the letter.
        const auto &sheet = static_cast<const QV27T4W8_CLS_SPSheetRecord &>(*record);
        return std::string(record->kind() == QV27T4W8_CLS_SPRecord::Kind::Index ? "T" : "I") +
               (sheet.beforePage() ? "<" : ">") + std::to_string(sheet.page());
    }
    default:
        return "?";
    }
}
// Records are joined by single blanks in list order, so a comparison checks the order as well as
// the contents. An empty list gives an empty string.
std::string describe(const SPRecordList &records) {
    std::string out;
    for (const auto &record : records) out += (out.empty() ? "" : " ") + describe(record);
    return out;
}

// Walks the keys in the dictionary's own order, so the expected strings also fix the order in
// which entries are written.
std::string dictText(const SPStringDictionary &dict) {
    std::string out;
    for (const auto &key : dict.keyEnumerator()) out += key + "=" + *dict.objectForKey(key) + ";";
    return out;
}

// A shared context: finishing items, the special-pages table and a bundle
// with a few localised texts.
struct Context {
    Context() {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/special_pagesXXXXXX";
        root = mkdtemp(pattern);
        // mkdir creates one level at a time, so each parent is listed before its child.
        for (auto dir : {"/Contents", "/Contents/Resources", "/Contents/Resources/Base.lproj"})
            mkdir((root + dir).c_str(), 0755);
        // The stream is a temporary, closed at the end of this statement, so the texts are on disk
        // before the bundle is opened below. Several are shaped for one test: a label with a
        // second line, labels ending in an ASCII or a full-width colon, and " 3-6" whose leading
        // blank is part of the key.
        std::ofstream(root + "/Contents/Resources/Base.lproj/Localizable.strings")
            << "\"psp_type_chapter\" = \"Chapter\";\n\"psp_insert_mediatype\" = \"Paper type:\";\n"
               "\"psp_insert_insertsheets\" = \"Sheets\\nto insert: how many\";\n"
               "\"pmc_name\" = \"\xE7\x94\xA8\xE7\xB4\x99\xEF\xBC\x9A\";\n"
               "\"psp_insert_mediatype_plain\" = \"Plain paper\";\n\" 3-6\" = \"pages 3-6\";\n"
               "\"psp_type_tabstock\" = \"Tab stock\";\n\"psp_type_exception\" = \"Exception\";\n"
               "\"wrn_special_page_unsendable\" = \"Not sent: $page\";\n";
        db = QV27T4W8_CLS_CapsDB::init();
        // The finishing items start at "off" and applyfinishingper at "job". The random test
        // mirrors these starting values in its own variables, so the two must change together.
        for (auto name : {"staple", "punch", "fold"})
            db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName(name, val("off"), true, false, 1));
        db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("applyfinishingper", val("job"), true, false, 1));
        for (auto name : {"psp_uuid", "psp_insert_pageposition", "psp_insert_pageposition_value",
                          "psp_insert_pageposition_beforeorafter", "psp_insert_mediatype", "psp_insert_insertsheets"})
            db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName(name, val(""), true, false, 1));
        // The last argument names the columns in order. Serialised rows follow it, which is why a
        // row can end in staple, punch, fold and chapter number as ":-:-:-:1 ;".
        db->addItem(QV27T4W8_CLS_TableItem::tableItemWithName(
            "psp_list", val(""), true, false, 1, "psp_page:psp_type:psp_items:psp_staple:psp_punch:psp_fold:psp_chapnum"));
        model = QV27T4W8_CLS_SPModel::model();
        // The printer has a default initialiser, which runs before this constructor body, so it
        // exists when the host is built from it.
        host = std::make_shared<platform::PpdPrintDialogHost>(nullptr, printer);
        // Calls such as itemsText() and rowForSPTable() take no database or bundle, so the tests
        // supply both through this shared instance.
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db, host, platform::Bundle::open(root), nullptr, model);
    }
    // Clears the shared instance first, so that nothing of this context stays registered when the
    // next test starts. Two contexts must not be alive together, because the first to go would
    // unregister the other.
    ~Context() {
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
        std::system(("rm -rf '" + root + "'").c_str());
    }
    std::string list() const { return db->item("psp_list")->value()->stringValue(); }
    std::string root;
    std::shared_ptr<QV27T4W8_CLS_CapsDB> db;
    std::shared_ptr<QV27T4W8_CLS_SPModel> model;
    // Keeps the commands it is given for inspection, and its status can be set to make a send
    // fail.
    std::shared_ptr<platform::RecordingPrinter> printer = std::make_shared<platform::RecordingPrinter>();
    std::shared_ptr<platform::PpdPrintDialogHost> host;
};

} // namespace

TEST(SPRecord, RangeTextsAndPositions) {
    // Here the second number is a last page. A start of 0 gives no text whatever the end is, an
    // end of 0 means open, and equal ends shrink to one number.
    EXPECT_EQ(QV27T4W8_CLS_SPRecord::rangeStringWithBegin(0, 7), "");
    EXPECT_EQ(QV27T4W8_CLS_SPRecord::rangeStringWithBegin(4, 0), "4-");
    EXPECT_EQ(QV27T4W8_CLS_SPRecord::rangeStringWithBegin(4, 4), "4");
    EXPECT_EQ(QV27T4W8_CLS_SPRecord::rangeStringWithBegin(4, 9), "4-9");
    EXPECT_EQ(QV27T4W8_CLS_SPRecord::rangeStringWithRange({kSPPageNone, 0}), "");

    // The front side takes page 1 and both sides take pages 1 and 2. A blank cover or an unknown
    // mode takes no page, which is written as kSPPageNone with length 0.
    struct Mode {
        const char *mode;
        Range range;
    } modes[] = {{"leaveblank", {kSPPageNone, 0}}, {"frontside", {1, 1}}, {"bothsides", {1, 2}},
                 {"backside", {1, 1}},             {"other", {kSPPageNone, 0}}};
    for (const auto &m : modes)
        EXPECT_EQ(static_cast<QV27T4W8_CLS_FrontcoverRecord &>(*front(m.mode)).pageRange(), m.range) << m.mode;
    EXPECT_EQ(std::make_shared<QV27T4W8_CLS_FrontcoverRecord>()->pageRange(), (Range{kSPPageNone, 0}));
    // Both modes take page 1 alone, and the covers count as equal although their mode texts
    // differ.
    EXPECT_TRUE(front("backside")->isEqual(*front("frontside")));
    EXPECT_FALSE(front("bothsides")->isEqual(*front("frontside")));
    EXPECT_TRUE(back()->isEqual(*back()));
    EXPECT_FALSE(insertion(3, true)->isEqual(*tab(3, true)));
    EXPECT_FALSE(insertion(3, true)->isEqual(*insertion(3, false)));
    EXPECT_TRUE(exception(3, 4)->isEqual(*exception(3, 4)));
    // One record is reused for all three ranges, so the last step also shows that a range not
    // starting at page 1 clears the {1, 2} set just before it.
    auto fc = std::static_pointer_cast<QV27T4W8_CLS_FrontcoverRecord>(front("x"));
    for (auto r : {Range{1, 1}, Range{1, 2}, Range{3, 1}}) {
        fc->setPageRange(r);
        Range expected = r.location == 1 ? r : Range{kSPPageNone, 0};
        EXPECT_EQ(fc->pageRange(), expected);
    }

    // Serialised entries and texts of chapters and exceptions.
    struct Case {
        SPRecordPtr record;
        // Chapters and exceptions store a last page: exception(3, 4) ends at 3 + 4 - 1 = 6, and an
        // open range is stored with end 0. The back cover stores no page at all.
        const char *serialised;
        // The display text differs from the raw one where the bundle has an entry for it, as "
        // 3-6" does. For a chapter the raw text is the bare start, while the display text spells
        // out both ends, so a single page shows as " 5-5".
        const char *page; // psp_page raw/display
    } cases[] = {
        {chapter(5, 0), "psp_type=chapter;psp_chapter_pagerange_start=5;psp_chapter_pagerange_end=0;", "5/ 5-"},
        {chapter(5, 1), "psp_type=chapter;psp_chapter_pagerange_start=5;psp_chapter_pagerange_end=5;", "5/ 5-5"},
        {exception(3, 1),
         "psp_exception_pagerange_value=3;psp_type=exception;psp_exception_pagerange_end=3;psp_exception_pagerange_start=3;",
         " 3/ 3"},
        {exception(3, 4),
         "psp_exception_pagerange_value=3-6;psp_type=exception;psp_exception_pagerange_end=6;psp_exception_pagerange_start=3;",
         " 3-6/pages 3-6"},
        {exception(3, 0),
         "psp_exception_pagerange_value=3-;psp_type=exception;psp_exception_pagerange_end=0;psp_exception_pagerange_start=3;",
         " 3-/ 3-"},
        {insertion(4, true), "psp_insert_pageposition_value=4;psp_type=insertion;", "_4/_4"},
        {insertion(4, false), "psp_insert_pageposition_value=4;psp_type=insertion;", " 4_/ 4_"},
        {front("bothsides"), "sp_frontcover_printmode=bothsides;psp_type=frontcover;", " 1-2/ 1-2"},
        {front("frontside"), "sp_frontcover_printmode=frontside;psp_type=frontcover;", " 1/ 1"},
        {back(), "psp_type=backcover;", "/"},
    };
    Context c;
    for (const auto &k : cases) {
        EXPECT_EQ(dictText(*k.record->serializableDictionary()), k.serialised) << describe(k.record);
        auto row = *k.record->rowForSPTable();
        EXPECT_EQ(*row["psp_page"].stringValue() + "/" + *row["psp_page"].localizedValue(), k.page) << describe(k.record);
    }
    // A tab sheet writes fixed values for these entries: the "off" and "manual" set here come out
    // as "on" and "mediacatalog", and a sheet count of 1 appears though none was set.
    auto sheet = tab(2, true);
    sheet->setObject(val("off"), "psp_tabstock_printtab");
    sheet->setObject(val("manual"), "psp_insert_paperselectiontype");
    EXPECT_EQ(dictText(*sheet->serializableDictionary()),
              "psp_insert_pageposition_value=2;psp_tabstock_printtab=on;psp_insert_paperselectiontype=mediacatalog;"
              "psp_type=tabstock;psp_insert_insertsheets=1;");
    // A record of no known kind has nothing to serialise and no table row; both calls give an
    // empty result, which callers have to check before use.
    EXPECT_FALSE(QV27T4W8_CLS_SPRecord().serializableDictionary());
    EXPECT_FALSE(QV27T4W8_CLS_SPRecord().rowForSPTable());

    // Copies keep the composition's order and their own position.
    auto original = std::static_pointer_cast<QV27T4W8_CLS_SPSheetRecord>(insertion(7, false));
    original->setObject(val("b"), "z_item");
    // These values are held beside the keyed entries, and a copy has to bring them along too.
    original->psdOnlyValues()["only"] = val("1");
    auto copied = std::static_pointer_cast<QV27T4W8_CLS_SPSheetRecord>(original->copy());
    // Moving the copy rewrites its own position entry to 9 while the original stays at 7, so the
    // two must not share their entries.
    copied->setPage(9);
    EXPECT_EQ(copied->keyEnumerator(), original->keyEnumerator());
    EXPECT_EQ(copied->psdOnlyValues().count("only"), 1u);
    EXPECT_EQ(original->page(), 7);
    EXPECT_EQ(original->stringForKey("psp_insert_pageposition_value"), "7");
    EXPECT_EQ(copied->stringForKey("psp_insert_pageposition_value"), "9");
}

TEST(SPRecord, ExchangeAndDisplayLists) {
    using K = QV27T4W8_CLS_SPRecord::Kind;
    // The sizes are literal, so adding or removing an exchange item for a kind needs a change here
    // as well.
    const std::pair<K, std::size_t> sizes[] = {{K::Chapter, 4},   {K::Frontcover, 9}, {K::Backcover, 9},
                                               {K::Insertion, 10}, {K::Index, 24},     {K::Exception, 26}};
    for (const auto &s : sizes) EXPECT_EQ(spExchangeItems(s.first).size(), s.second);
    // The two covers spell this key with different prefixes, sp_ for the back and psp_ for the
    // front, so one list can't be derived from the other by swapping the cover's name.
    EXPECT_EQ(spExchangeItems(K::Backcover)[2], "sp_backcover_paperselectiontype");
    EXPECT_EQ(spExchangeItems(K::Frontcover)[2], "psp_frontcover_paperselectiontype");

    EXPECT_EQ(front("x")->displayItemSettings().size(), 6u);
    // Checks by index fix the order of the display settings as well as their contents.
    EXPECT_EQ(back()->displayItemSettings()[0].condition[0].first, "sp_backcover_paperselectiontype");
    EXPECT_EQ(back()->displayItemSettings()[4].value, "psp_backcover_mediacatalog_name");
    EXPECT_EQ(insertion(1, true)->displayItemSettings().size(), 6u);
    EXPECT_EQ(tab(1, true)->displayItemSettings().size(), 1u);
    EXPECT_EQ(exception(1, 1)->displayItemSettings().size(), 11u);
    EXPECT_EQ(exception(1, 1)->displayItemSettings()[10].value, "sp_exception_adjustimgpos");
    EXPECT_TRUE(chapter(1, 1)->displayItemSettings().empty());
    EXPECT_TRUE(exception(1, 1)->displayItemSettings()[3].display);

    struct Case {
        SPRecordPtr record;
        const char *item;
        // The answer depends on the record as well as on the name: the chapter has no display
        // settings, yet it reports an exception's item as shown.
        bool shown;
    } cases[] = {{front("x"), "sp_frontcover_inputtray", false}, {front("x"), "sp_frontcover_mediatype", true},
                 {back(), "sp_backcover_printsize", false},      {insertion(1, true), "psp_insert_inputtray", false},
                 {tab(1, true), "sp_exception_printsize", false}, {exception(1, 1), "sp_exception_color_setting", false},
                 {exception(1, 1), "sp_exception_duplex", true},  {chapter(1, 1), "sp_exception_inputtray", true}};
    for (const auto &k : cases) EXPECT_EQ(k.record->isSettingNameDisplayed(k.item), k.shown) << k.item;
}

TEST(SPRecord, ItemTextsOfTheRow) {
    Context c;
    auto sheet = insertion(3, true);
    // Entries are set in a different order from the one expected in the text, because the row
    // follows the display settings and not the order of insertion. "Sheets\nto insert: how many"
    // is cut to "Sheets", and "Paper type:" loses its colon. The bundle has no text for the tray
    // and size items, and they appear without a label.
    sheet->setObject(val("2"), "psp_insert_insertsheets");
    sheet->setObject(val("manual"), "psp_insert_paperselectiontype");
    sheet->setObject(val("plain"), "psp_insert_mediatype");
    sheet->setObject(val("tray1"), "psp_insert_inputtray");
    sheet->setObject(QV27T4W8_CLS_Value::valueWithString("A4", std::string("A4 (210 x 297)")), "psp_insert_printsize");
    sheet->setObject(val("cat"), "psp_insert_mediacatalog_name"); // not shown: selection is manual
    // Label from the first line only; value through "<item>_<value>"; the
    // display text wins; the value's own localised text otherwise.
    EXPECT_EQ(sheet->itemsText(), "Sheets=2, tray1, A4 (210 x 297), Paper type=Plain paper");
    // An entry at its default is left out unless it must be displayed.
    c.db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("psp_insert_inputtray", val("tray1"), true, false, 1));
    // The tray now has a database item whose default equals the record's value, so it drops out of
    // the text. Before that there was no default to compare with.
    EXPECT_EQ(sheet->itemsText(), "Sheets=2, A4 (210 x 297), Paper type=Plain paper");
    // The label here comes from pmc_name. Its colon is a three-byte character in UTF-8, so cutting
    // at an ASCII colon alone would leave it in the text.
    auto catalog = tab(2, false);
    catalog->setObject(val("Glossy"), "psp_insert_mediacatalog_name");
    EXPECT_EQ(catalog->itemsText(), "\xE7\x94\xA8\xE7\xB4\x99=Glossy"); // cut at the full-width colon
    // A name without a translation comes back unchanged, while a missing name stays missing
    // instead of turning into an empty text.
    EXPECT_EQ(*QV27T4W8_CLS_SPRecord::localizedNameForItemName(std::string("none"), nullptr), "none");
    EXPECT_FALSE(QV27T4W8_CLS_SPRecord::localizedNameForItemName(std::nullopt, nullptr));

    // Finishing cells of a chapter follow "applyfinishingper".
    auto ch = chapter(1, 0);
    // This chapter is not added to the model, so changing settings below can't rewrite its
    // entries. While finishing applies per job the cell shows "-"; the stored "on" appears once
    // applyfinishingper is "chapter".
    ch->setObject(val("on"), "psp_chapter_staple");
    EXPECT_EQ(*(*ch->rowForSPTable())["psp_staple"].stringValue(), "-");
    EXPECT_EQ(*(*ch->rowForSPTable())["psp_type"].localizedValue(), "Chapter");
    c.db->setValue(val("chapter"), "applyfinishingper");
    EXPECT_EQ(*(*ch->rowForSPTable())["psp_staple"].stringValue(), "on");
    // The job's values replace the chapter's own: staple goes from "on" to the job's "off", and
    // punch "left" becomes "on", since anything but "off" is reduced to "on".
    c.db->setValue(val("left"), "punch");
    static_cast<QV27T4W8_CLS_ChapterRecord &>(*ch).setFinishingValuesWithJobSettings(*c.db);
    EXPECT_EQ(ch->stringForKey("psp_chapter_staple") + ch->stringForKey("psp_chapter_punch") +
                  ch->stringForKey("psp_chapter_fold"),
              "offonoff");
}

// Fixes the sort order pair by pair. At one page a chapter comes first, then a sheet before the
// page, an exception and a sheet after the page, with the back cover behind them. A cover with
// pages goes ahead of chapter 5, while a blank one goes behind it.
TEST(SPRecord, ComparisonTable) {
    auto f = front("bothsides"), blank = front("leaveblank");
    SPRecordPtr base = std::make_shared<QV27T4W8_CLS_SPRecord>();
    struct Case {
        SPRecordPtr receiver, other;
        // -1 puts the receiver first. Records that tie can still give 1, as chapter(5, 1) does
        // against chapter(5, 2) or one back cover against another, so 0 is not the sign of a tie.
        // Against a record of no known kind, the result depends on which side is asked.
        int expected;
    } cases[] = {
        {chapter(5, 1), chapter(7, 1), -1},       {chapter(7, 1), chapter(5, 1), 1},
        {chapter(5, 1), chapter(5, 2), 1},        {chapter(5, 1), f, 1},
        {chapter(1, 1), blank, -1},               {chapter(5, 1), back(), -1},
        {chapter(5, 1), insertion(3, true), 1},   {chapter(5, 1), tab(5, true), -1},
        {chapter(5, 1), exception(3, 1), 1},      {chapter(5, 1), exception(5, 1), -1},
        {f, chapter(5, 1), -1},                   {blank, chapter(5, 1), 1},
        {f, front("frontside"), -1},              {f, back(), -1},
        {f, exception(1, 1), -1},                 {f, insertion(1, true), 1},
        {f, insertion(1, false), -1},             {f, tab(3, true), -1},
        {blank, insertion(1, true), -1},          {back(), chapter(1, 1), 1},
        {back(), f, 1},                           {back(), back(), 1},
        {back(), insertion(1, true), 1},          {back(), exception(1, 1), 1},
        {insertion(3, true), chapter(5, 1), -1},  {insertion(1, true), f, -1},
        {insertion(1, false), f, 1},              {insertion(3, true), back(), -1},
        {insertion(3, true), insertion(3, false), -1}, {insertion(3, false), tab(3, true), 1},
        {insertion(3, true), insertion(4, true), -1},  {insertion(5, true), insertion(4, false), 1},
        {insertion(3, true), exception(3, 1), -1}, {tab(3, true), insertion(3, false), -1},
        {tab(3, false), tab(3, true), 1},         {tab(2, true), exception(3, 1), -1},
        {tab(9, true), chapter(5, 1), 1},         {exception(3, 1), insertion(3, true), 1},
        {exception(3, 1), insertion(3, false), -1}, {exception(3, 1), tab(4, true), -1},
        {exception(3, 1), exception(4, 1), -1},   {exception(4, 1), exception(4, 2), 1},
        {exception(3, 1), chapter(5, 1), -1},     {exception(1, 1), f, 1},
        {exception(1, 1), back(), -1},
        // Against a record of no known kind.
        {chapter(1, 1), base, 0},                 {f, base, 0},
        {back(), base, 1},                        {insertion(1, true), base, 0},
        {tab(1, true), base, 0},                  {exception(1, 1), base, 0},
        {base, chapter(1, 1), -1},                {base, base, -1},
    };
    for (const auto &k : cases)
        EXPECT_EQ(k.receiver->compare(*k.other), k.expected) << describe(k.receiver) << " vs " << describe(k.other);
}

// Shows how a new record changes those it meets: they are trimmed, split, replaced or dropped. In
// some rules the newcomer itself changes: a cover for both sides falls back to the front side when
// a chapter starts or ends between pages 1 and 2, as chapter(2, 5) and chapter(1, 1) do.
TEST(SPModel, OverwriteRules) {
    struct Case {
        const char *rule;
        // These go in through addRecord() one by one, so they have already been through the rules
        // with each other before the tested record arrives.
        std::vector<SPRecordPtr> existing;
        SPRecordPtr added;
        // A new exception of pages 4-5 cuts pages 2-9 into 2-3 and 6-9. Against covers the
        // newcomer wins both ways: a front-side cover trims an exception 1-6 to 2-6, while an
        // exception on page 1 blanks the cover. Open ranges count less: a new X1- leaves X4-5
        // alone.
        const char *result;
    } cases[] = {
        {"R1 new chapter", {front("bothsides")}, chapter(2, 5), "Ffrontside C2-6"},
        {"R1 new cover", {chapter(1, 1)}, front("bothsides"), "C1 Ffrontside"},
        {"R1 not at page 3", {front("bothsides")}, chapter(3, 5), "Fbothsides C3-7"},
        {"R2 chapters split an exception", {chapter(1, 4), chapter(5, 0)}, exception(3, 5), "C1-4 X3-4 C5- X5-7"},
        {"R2 new chapter", {exception(1, 9)}, chapter(3, 2), "X1-2 C3-4 X3-4 X5-9"},
        {"R2 inside", {chapter(1, 9)}, exception(3, 2), "C1-9 X3-4"},
        {"R3 front", {front("frontside")}, front("bothsides"), "Fbothsides"},
        {"R3 back", {back(), chapter(1, 0)}, back(), "C1- B"},
        {"R4 after 1", {insertion(1, false), insertion(5, true)}, front("bothsides"), "Fbothsides I<5"},
        {"R4 before 2", {tab(2, true)}, front("bothsides"), "Fbothsides"},
        {"R4 one-sided cover", {insertion(1, false)}, front("frontside"), "Ffrontside I>1"},
        {"R5", {front("bothsides")}, insertion(1, false), "Ffrontside I>1"},
        {"R5 tab", {front("bothsides")}, tab(2, true), "Ffrontside T<2"},
        {"R6 drop", {exception(1, 1)}, front("frontside"), "Ffrontside"},
        {"R6 trim", {exception(1, 6)}, front("frontside"), "Ffrontside X2-6"},
        {"R6 two sides", {exception(2, 8)}, front("bothsides"), "Fbothsides X3-9"},
        {"R6 open exception stays open", {exception(1, 0)}, front("frontside"), "Ffrontside X2-"},
        {"R6 no page", {exception(1, 6)}, front("leaveblank"), "Fleaveblank X1-6"},
        {"R7 page 1", {front("frontside")}, exception(1, 3), "Fleaveblank X1-3"},
        {"R7 page 2", {front("bothsides")}, exception(2, 2), "Ffrontside X2-3"},
        {"R7 page 2 one side", {front("frontside")}, exception(2, 2), "Ffrontside X2-3"},
        {"R8 same", {insertion(4, false)}, insertion(4, false), "I>4"},
        {"R8 other side", {insertion(4, false)}, insertion(4, true), "I<4 I>4"},
        {"R8 across kinds", {tab(4, false)}, insertion(4, false), "I>4"},
        {"R9 split", {exception(2, 8)}, exception(4, 2), "X2-3 X4-5 X6-9"},
        {"R9 cover", {exception(4, 2)}, exception(1, 20), "X1-20"},
        {"R9 open overlaps nothing", {exception(4, 2)}, exception(1, 0), "X1- X4-5"},
        // How far the rules reach among many records, and which of several
        // touched records goes first.
        {"R2 reaches back over sheets",
         {exception(1, 9), insertion(2, false), tab(3, true), insertion(4, false)},
         chapter(5, 2),
         "X1-4 I>2 T<3 I>4 C5-6 X5-6 X7-9"},
        {"R2 past an open chapter",
         {exception(2, 9), chapter(4, 0), insertion(5, true)},
         chapter(7, 1),
         "X2-6 C4- I<5 C7 X7 X8-10"},
        {"R2 stops at a closed chapter",
         {chapter(1, 3), exception(2, 2), insertion(3, false), chapter(4, 3)},
         chapter(8, 2),
         "C1-3 X2-3 I>3 C4-6 C8-9"},
        {"R2 over three chapters",
         {chapter(1, 4), insertion(4, false), chapter(5, 4), tab(7, true), chapter(9, 0)},
         exception(3, 8),
         "C1-4 X3-4 I>4 C5-8 X5-8 T<7 C9- X9-10"},
        {"R2 chapter inside an exception",
         {exception(2, 8), insertion(6, true)},
         chapter(4, 2),
         "X2-3 C4-5 X4-5 I<6 X6-9"},
        {"R8 among neighbours",
         {insertion(2, false), insertion(3, true), insertion(3, false), tab(4, true)},
         tab(3, false),
         "I>2 I<3 T>3 T<4"},
        {"R8 before and after", {insertion(3, false), tab(3, true)}, insertion(3, true), "I<3 I>3"},
        {"R4 R1 R6 first in list order",
         {chapter(2, 3), insertion(1, false), exception(2, 4)},
         front("bothsides"),
         "Ffrontside C2-4 X2-4 X5"},
        {"R5 far from the cover",
         {chapter(1, 1), front("bothsides"), insertion(7, true)},
         insertion(1, false),
         "C1 Ffrontside I>1 I<7"},
        {"R7 R9 first in list order",
         {front("bothsides"), exception(2, 2), exception(5, 1)},
         exception(1, 6),
         "Fleaveblank X1-6"},
        {"R3 after sheets",
         {insertion(1, true), front("frontside"), insertion(1, false)},
         front("bothsides"),
         "I<1 Fbothsides"},
        {"R9 many pieces",
         {exception(1, 2), insertion(3, true), exception(3, 3), exception(6, 0), exception(7, 4)},
         exception(2, 7),
         "X1 X2-8 I<3 X6- X9-10"},
    };
    for (const auto &k : cases) {
        auto model = QV27T4W8_CLS_SPModel::model();
        // Adding the open chapter C4- leaves the exception 2-10 whole. The closed chapter 7 added
        // later does split it, into 2-6, 7 and 8-10, with no cut at 4.
        for (const auto &record : k.existing) model->addRecord(record);
        // Where several records are touched, the first in the list counts first. A new two-sided
        // cover drops the sheet after page 1, then shrinks to the front side because of chapter
        // 2-4, and so no longer reaches the exception starting on page 2.
        model->addRecord(k.added);
        EXPECT_EQ(describe(model->allRecords()), k.result) << k.rule;
    }
    // The replacement list is the same whichever of chapter and cover is new.
    EXPECT_EQ(describe(*front("bothsides")->overwriteRecord(*chapter(2, 1))),
              describe(*chapter(2, 1)->overwriteRecord(*front("bothsides"))));
    // An empty result means that no rule covers the pair, and has to be kept apart from a
    // replacement list.
    EXPECT_FALSE(back()->overwriteRecord(*front("bothsides")));
    EXPECT_FALSE(QV27T4W8_CLS_SPRecord().overwriteRecord(*back()));
}

// Every change of the model against the literal rules on a plain list: each
// addition validated against the whole list and the whole list sorted again,
// each chapter refresh taking every chapter out and adding it back. Small
// pages make the records meet often; blank covers, open ranges, page 0 and
// records of no known kind are among them. So are the extremes the model's
// search by place relies on: pages at and around kSPPageNone, 2^63 and
// 2^64-1, negative sheet pages, last pages that wrap past 2^64-1 or before
// the start, covers of an unknown print mode, and lists restored from
// snapshots the model did not make.
TEST(SPModel, ChangesMatchTheLiteralRules) {
    Context c;
    // Started before the first change, so that settings changed through the database reach the
    // chapters in c.model. Being declared after the context, it is destroyed before it.
    auto refresher = QV27T4W8_CLS_ChapterRefresh::start();
    std::mt19937 random(95);
    // The fixed seed repeats the same draws on every run of one build. Some makers draw two
    // numbers as arguments of one call, whose order C++ leaves open, so a reported run and step
    // name the same case for one compiler only. The argument must be above 0.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const char *const modes[] = {"frontside", "bothsides", "leaveblank", "backside"};
    const char *const unknownModes[] = {"", "sideways"};
    const std::uint64_t top = ~std::uint64_t{0};
    const std::uint64_t farStarts[] = {0, 1, kSPPageNone - 1, kSPPageNone, kSPPageNone + 1,
                                       kSPPageNone + 2, top - 1, top};
    const std::int64_t farSheets[] = {INT64_MIN, INT64_MIN + 1, -2, -1, 0, INT64_MAX};
    int pages = 8;
    auto page = [&] { return static_cast<std::uint64_t>(pick(pages)); };
    // With 8 pages this gives 0 to 4, where 0 makes an open range.
    auto length = [&] { return static_cast<std::uint64_t>(pick(pages / 2 + 1)); };
    // Small, or long enough that the last page wraps (from a far start any
    // length past a few does).
    auto anyLength = [&] {
        switch (pick(5)) {
        // A start s with length top - p ends at s - 2 - p modulo 2^64, so the last page comes
        // before the start once s is at least p + 2. Start 5 with p = 2 ends at page 1.
        case 0: return top - page();
        case 1: return kSPPageNone + 1 + page();
        default: return length();
        }
    };
    // One draw in three steps back by up to pages - 1. From 0 this wraps to the top of the range,
    // which unsigned arithmetic defines.
    auto farStart = [&] { return farStarts[pick(8)] - (pick(3) == 0 ? page() : 0); };
    // A last page between 1 and the page before the start.
    auto backwards = [&](std::uint64_t start) {
        // For a start of 5 the draw is 0 to 2, the length is -1 to -3 modulo 2^64, and start +
        // length - 1 gives 3, 2 or 1. The start must be at least 3, or pick() would divide by zero
        // or take a negative count; the makers pass 3 + page().
        return 0 - (1 + static_cast<std::uint64_t>(pick(static_cast<int>(start) - 2)));
    };
    struct Maker {
        // A share of the sum of all weights, 194 at present: small chapters get 40 draws in 194
        // and records of no known kind get 1. Changing one weight shifts the share of all the
        // others.
        int weight;
        // The makers capture by reference, so they follow the current value of pages when a run
        // changes it.
        std::function<SPRecordPtr()> make;
    };
    const Maker makers[] = {
        {40, [&] { return chapter(1 + page(), length()); }},
        {12, [&] { return chapter(farStart(), anyLength()); }},
        {20, [&] { return exception(pick(20) == 0 ? 0 : 1 + page(), length()); }},
        {12, [&] { return exception(farStart(), anyLength()); }},
        {6, [&] { std::uint64_t s = 3 + page(); return exception(s, backwards(s)); }},
        {3, [&] { std::uint64_t s = 3 + page(); return chapter(s, backwards(s)); }},
        {20, [&] { return front(modes[pick(pick(6) == 0 ? 4 : 3)]); }},
        {4, [&] { return front(unknownModes[pick(2)]); }},
        {24, [&] { return back(); }},
        {20, [&] { return insertion(pick(pages + 1) - 1, pick(2) == 0); }},
        {6, [&] { return insertion(farSheets[pick(6)], pick(2) == 0); }},
        {20, [&] { return tab(pick(pages + 1), pick(2) == 0); }},
        {6, [&] { return tab(farSheets[pick(6)], pick(2) == 0); }},
        {1, [&] { return std::make_shared<QV27T4W8_CLS_SPRecord>(); }},
    };
    int totalWeight = 0;
    for (const auto &m : makers) totalWeight += m.weight;
    auto anyRecord = [&]() -> SPRecordPtr {
        int at = pick(totalWeight);
        // Takes weights off the draw until it falls below zero. A draw of 45 leaves 5 after the
        // first maker's 40, then -7 after the next 12, so the second maker is used.
        for (const auto &m : makers)
            if ((at -= m.weight) < 0) return m.make();
        // Not reached, since the draw is smaller than the sum of the weights, but the function
        // needs a value on every path.
        return nullptr;
    };
    // describe() leaves out the finishing values, so the serialised entries are added to make a
    // wrong or stale one visible. Records of no known kind have no dictionary and show empty
    // braces.
    auto text = [](const SPRecordList &records) {
        std::string out;
        for (const auto &r : records)
            out += describe(r) + "{" +
                   dictText(r->serializableDictionary().value_or(SPStringDictionary())) + "} ";
        return out;
    };
    SPRecordList expected;
    auto add = [&](const SPRecordPtr &r) {
        // Validates against the whole list, then sorts it all again. Both functions belong to the
        // model class, so this test shows that the model's own path agrees with them, while the
        // rules themselves are pinned by the literal table of the test before.
        expected = QV27T4W8_CLS_SPModel::VH_validateRecords(expected, r);
        QV27T4W8_CLS_SPModel::VH_sortRecords(expected);
    };
    // One finishing key set on every chapter the literal way.
    auto refresh = [&](const std::string &value, const char *key) {
        // The chapters are copied out before any is removed, because the loops below change the
        // list being read here.
        SPRecordList chapters;
        for (const auto &r : expected)
            if (r->kind() == QV27T4W8_CLS_SPRecord::Kind::Chapter) chapters.push_back(r->copy());
        // Takes out every record equal to the copy. A restored list can hold the same chapter
        // twice, and then each copy goes through add() again below.
        for (const auto &r : chapters)
            expected.erase(std::remove_if(expected.begin(), expected.end(),
                                          [&](const SPRecordPtr &e) { return r->isEqual(*e); }),
                           expected.end());
        for (const auto &r : chapters) {
            // Every value but "off" is stored as "on", matching what the refresher does with
            // values such as "left" or "saddle".
            r->setObject(val(value == "off" ? "off" : "on"), key);
            add(r);
        }
    };
    const char *const finishingKeys[] = {"psp_chapter_staple", "psp_chapter_punch",
                                         "psp_chapter_fold"};
    // Same order as finishingKeys and as the three arguments of the update function, so that one
    // index serves all of them.
    const char *const finishingItems[] = {"staple", "punch", "fold"};
    const char *const finishingValues[] = {"off", "on", "left", "saddle"};
    // The database's finishing values, which it announces only on a change.
    std::string perJob = "job", items[] = {"off", "off", "off"};
    for (int run = 0; run < 300; ++run) {
        // Short books, where every record meets the others, and long ones.
        pages = run % 2 ? 40 : 8;
        // Only the records are reset between runs. The database keeps its finishing values, so
        // perJob and items must carry over as well.
        c.model->removeAllRecords();
        expected.clear();
        for (int step = 0; step < (run % 2 ? 80 : 24); ++step) {
            // Of the 40 outcomes 30 add, 4 remove, 3 take a snapshot, restore or clear, and 3
            // change finishing. Removal is skipped on an empty list, and those draws fall through
            // to the snapshot step.
            int what = pick(40);
            std::string doing;
            if (what < 30) {
                SPRecordPtr r = anyRecord();
                doing = "add " + describe(r);
                // The two lists must not share a record, or a change made to it through one list
                // would show up in both and hide a difference.
                add(r->copy());
                c.model->addRecord(r);
            } else if (what < 34 && !expected.empty()) {
                // The copy keeps the record usable after its original is erased from expected. The
                // erase takes out every equal record, and the model is held to the same result.
                SPRecordPtr r =
                    expected[static_cast<std::size_t>(pick(static_cast<int>(expected.size())))]
                        ->copy();
                doing = "remove " + describe(r);
                expected.erase(std::remove_if(expected.begin(), expected.end(),
                                              [&](const SPRecordPtr &e) { return r->isEqual(*e); }),
                               expected.end());
                c.model->removeRecord(*r);
            } else if (what < 35) {
                doing = "snapshot";
                // Restoring the model's own snapshot must change nothing, so expected is left as
                // it is.
                c.model->restoreSnapshot(*c.model->createSnapshot());
            } else if (what < 36) {
                // Kept as given, unsorted and possibly touching; the model
                // must fall back to the whole-list rules from here on.
                SPRecordList list;
                if (pick(2) == 0)
                    for (int i = pick(6); i > 0; --i) list.push_back(anyRecord());
                else
                    list = expected;
                // list has its own pointers, so clearing expected doesn't lose the records. The
                // copies go in without add(), because a restore neither validates nor sorts.
                expected.clear();
                for (const auto &r : list) expected.push_back(r->copy());
                doing = "restore " + describe(list);
                c.model->restoreSnapshot(*QV27T4W8_CLS_SPMSnapshot::initWithSPRecordList(list));
            } else if (what < 37) {
                doing = "remove all";
                expected.clear();
                c.model->removeAllRecords();
            } else {
                switch (pick(4)) {
                case 0: {
                    const char *value = pick(2) == 0 ? "off" : "on";
                    doing = std::string("staple ") + value;
                    refresh(value, finishingKeys[0]);
                    // This call goes past the database, so items stays as it was. It takes effect
                    // whatever applyfinishingper says, and the two null values leave punch and
                    // fold alone.
                    QV27T4W8_CLS_ChapterRefresh::VH_updateChapterRecordsWithStapleValue(
                        val(value), nullptr, nullptr);
                    break;
                }
                case 1: {
                    // Any of the three, each left alone or set, in that order.
                    ValuePtr values[3];
                    doing = "finishing";
                    for (int i = 0; i < 3; ++i) {
                        int v = pick(5);
                        if (v == 4) continue;
                        values[i] = val(finishingValues[v]);
                        doing += std::string(" ") + finishingItems[i] + "=" + finishingValues[v];
                        // The plain list is refreshed once for each value that is set, while the
                        // model gets all three in one call below; both ways must end in the same
                        // list.
                        refresh(finishingValues[v], finishingKeys[i]);
                    }
                    QV27T4W8_CLS_ChapterRefresh::VH_updateChapterRecordsWithStapleValue(
                        values[0], values[1], values[2]);
                    break;
                }
                case 2: {
                    int i = pick(3);
                    std::string value = finishingValues[pick(4)];
                    doing = std::string("set ") + finishingItems[i] + " " + value;
                    // A refresh is not neutral even with an unchanged value, since adding the
                    // chapters back validates and sorts the whole list again. It must therefore be
                    // left out exactly where the refresher isn't told, or has nothing to do
                    // because finishing applies per job.
                    if (value != items[i] && perJob != "job") refresh(value, finishingKeys[i]);
                    items[i] = value;
                    c.db->setValue(val(value), finishingItems[i]);
                    break;
                }
                default:
                    perJob = perJob == "job" ? "chapter" : "job";
                    doing = "set applyfinishingper " + perJob;
                    // Going to "job" switches every chapter to "off", while going to "chapter"
                    // copies in the job's current values. The setting is toggled, so this is a
                    // real change each time and needs no comparison first.
                    for (int i = 0; i < 3; ++i)
                        refresh(perJob == "job" ? "off" : items[i], finishingKeys[i]);
                    c.db->setValue(val(perJob), "applyfinishingper");
                    break;
                }
            }
            // Stops at the first difference, because later steps would start from lists that
            // already disagree. The message gives the run, the step and the action to look at.
            ASSERT_EQ(text(c.model->recordList()), text(expected))
                << "run " << run << " step " << step << ": " << doing;
        }
    }
}

TEST(SPModel, ListOperations) {
    auto model = QV27T4W8_CLS_SPModel::model();
    EXPECT_EQ(QV27T4W8_CLS_SPModel::capacity(), 1000);
    // Adding doesn't enforce the capacity: 1001 records are kept and the vacancy falls to 1000 -
    // 1001 = -1, so a caller that wants the limit has to check for it.
    for (int page = 1; page <= 1001; ++page) model->addRecord(insertion(page, true));
    EXPECT_EQ(model->vacancy(), -1);
    EXPECT_EQ(describe(model->allRecords()[1000]), "I<1001");
    model->removeAllRecords();
    // Added out of order on purpose; the model sorts them, with chapter 6 ahead of the sheet that
    // also belongs to page 6.
    for (auto r : {back(), chapter(6, 0), chapter(1, 5), insertion(6, true), exception(2, 1)}) model->addRecord(r);
    EXPECT_EQ(describe(model->allRecords()), "C1-5 X2 C6- I<6 B");
    model->removeRecord(*back()); // every back cover is equal
    EXPECT_EQ(describe(model->allRecords()), "C1-5 X2 C6- I<6");
    auto snapshot = model->createSnapshot();
    model->allRecords()[0]->setObject(val("x"), "changed"); // copies: the model keeps its own
    // A chapter keeps its range outside its keyed entries, so a count of 0 shows that the
    // "changed" entry went to the copy alone.
    EXPECT_EQ(model->recordList()[0]->count(), 0u);
    // Returns the chapters and also takes them out of the model. The restore below brings them
    // back, so a snapshot doesn't follow later changes.
    EXPECT_EQ(describe(model->popAllRecordsWithClass<QV27T4W8_CLS_ChapterRecord>()), "C1-5 C6-");
    EXPECT_EQ(describe(model->allRecordsWithClass<QV27T4W8_CLS_ExceptionRecord>()), "X2");
    EXPECT_TRUE(model->restoreSnapshot(*snapshot));
    EXPECT_EQ(describe(model->allRecords()), "C1-5 X2 C6- I<6");
    EXPECT_EQ(describe(chapterRecords(model->allRecords())), "C1-5 C6-");

    // Sheets after a chapter need its last page, which gives 4 and 5; the open chapter from page 6
    // has none and gets no sheet. Sheets before a chapter need the first page, and all three have
    // one.
    const std::vector<Range> chapters{{1, 4}, {5, 1}, {6, 0}};
    EXPECT_EQ(describe(QV27T4W8_CLS_InsertionRecord::recordsWithChapterPageRanges(chapters, false)), "I>4 I>5");
    EXPECT_EQ(describe(QV27T4W8_CLS_IndexRecord::recordsWithChapterPageRanges(chapters, true)), "T<1 T<5 T<6");
}

TEST(SPModel, TableAndChapterRefresher) {
    Context c;
    for (auto r : {chapter(1, 4), exception(2, 1), chapter(5, 0)}) c.model->addRecord(r);
    auto list = std::static_pointer_cast<QV27T4W8_CLS_TableItem>(c.db->item("psp_list"));
    auto value = QV27T4W8_CLS_SPTableDataFactory::createValueForRecords(c.model->allRecords(), *list);
    auto rows = QV27T4W8_CLS_TableItem::VH_rowsByDeserializingValue(value, *list);
    ASSERT_EQ(rows.size(), 3u);
    // Chapters alone are numbered, and the exception between them doesn't use up a number. The
    // trailing blank is part of the cell's text.
    EXPECT_EQ(*rows[0]["psp_chapnum"].stringValue(), "1 ");
    EXPECT_EQ(*rows[1]["psp_chapnum"].stringValue(), "");
    EXPECT_EQ(*rows[2]["psp_chapnum"].stringValue(), "2 ");
    EXPECT_TRUE(list->rowList().empty()); // the item passed in is untouched

    auto refresher = QV27T4W8_CLS_ChapterRefresh::start();
    auto finishing = [&] {
        std::string out;
        for (const auto &r : chapterRecords(c.model->allRecords()))
            out += r->stringForKey("psp_chapter_staple") + r->stringForKey("psp_chapter_punch") +
                   r->stringForKey("psp_chapter_fold") + ";";
        return out;
    };
    // Changes the job's value while finishing applies per job, so both chapters still have empty
    // entries and the result is two bare semicolons.
    c.db->setValue(val("on"), "staple"); // per job: chapters left alone
    EXPECT_EQ(finishing(), ";;");
    c.db->setValue(val("chapter"), "applyfinishingper"); // the job's values copied in
    EXPECT_EQ(finishing(), "onoffoff;onoffoff;");
    // The refresh takes the chapters out and adds them back, and the exception between them has to
    // come through unchanged.
    EXPECT_EQ(describe(c.model->allRecords()), "C1-4 X2 C5-");
    c.db->setValue(val("saddle"), "fold"); // any value but "off" is "on"
    EXPECT_EQ(finishing(), "onoffon;onoffon;");
    // The table's text in the database has followed the change without being asked to here.
    EXPECT_NE(c.list().find("on"), std::string::npos);
    c.db->setValue(val("job"), "applyfinishingper");
    EXPECT_EQ(finishing(), "offoffoff;offoffoff;");
    EXPECT_NE(c.list().find(":-:-:-:1 ;"), std::string::npos) << c.list();

    // Drives the refresh by property name and action name, as a dialog would, and an empty model
    // must leave an empty table value.
    QV27T4W8_CLS_SPTableRefresh refresh;
    refresh.setValue("sptableItemName", platform::Value(std::string("psp_list")));
    c.model->removeAllRecords();
    refresh.perform("refresh:");
    EXPECT_EQ(c.list(), "");
}

TEST(SPModel, CommandJobText) {
    Context c;
    EXPECT_FALSE(c.model->CFFCommandWithUUID("id"));
    // Leaves an identifier behind as if from an earlier job. Publishing an empty model succeeds
    // without sending anything, and must still clear it.
    c.db->setValue(val("0F0E0D0C-0B0A-0908-0706-050403020100"), "psp_uuid");
    EXPECT_TRUE(c.model->publishCFFCommand()); // nothing to send
    EXPECT_TRUE(c.printer->commands().empty());
    EXPECT_EQ(c.db->item("psp_uuid")->value()->stringValue(), "");

    auto ch = chapter(1, 0);
    // Holds the characters XML reserves and one outside ASCII, so the round trip below fails if
    // the writer doesn't escape them.
    const std::string odd = "A&B <C> \xE7\xAB\xA0 \"q\"";
    ch->setObject(val(odd), "psp_chapter_staple");
    c.model->addRecord(ch);
    auto text = *c.model->CFFCommandWithUUID("U");
    std::string head = std::string("#CUPS-COMMAND\n") + platform::kDriverDomainPrefix + ".StoreSpecialPages\nU\n";
    // Must hold before going on, because the text after the head is cut off by its length and read
    // as a property list.
    ASSERT_EQ(text.rfind(head, 0), 0u);
    EXPECT_EQ(text, head + *QV27T4W8_CLS_SPModel::VH_createPlistStringWithRecords(c.model->allRecords()));
    auto plist = platform::readPropertyList(text.substr(head.size()));
    ASSERT_TRUE(plist.value) << plist.error;
    ASSERT_EQ(plist.value->entries().size(), 2u);
    EXPECT_EQ(plist.value->find("private")->entries().size(), 0u);
    const auto &records = plist.value->find("public")->arrayValue();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].stringForKey("psp_type"), "chapter");
    EXPECT_EQ(records[0].stringForKey("psp_chapter_pagerange_start"), "1");
    EXPECT_EQ(records[0].stringForKey("psp_chapter_pagerange_end"), "0");
    EXPECT_EQ(records[0].stringForKey("psp_chapter_staple"), odd);

    ASSERT_TRUE(c.model->publishCFFCommand());
    ASSERT_EQ(c.printer->commands().size(), 1u);
    std::string uuid = c.db->item("psp_uuid")->value()->stringValue();
    EXPECT_EQ(uuid.size(), 36u);
    EXPECT_EQ(c.printer->commands()[0].title, uuid);
    // The compared length is 14 for "#CUPS-COMMAND\n", the prefix, 19 for ".StoreSpecialPages\n"
    // and 37 for the identifier with its line end. Changing the command's name means changing the
    // 19.
    EXPECT_EQ(c.printer->commands()[0].text.substr(0, 14 + std::string(platform::kDriverDomainPrefix).size() + 19 + 37),
              std::string("#CUPS-COMMAND\n") + platform::kDriverDomainPrefix + ".StoreSpecialPages\n" + uuid + "\n");
    // A failed send also clears the identifier, even though the one before it succeeded and had
    // left its own.
    c.printer->setStatus(platform::kPrintFailed);
    EXPECT_FALSE(c.model->publishCFFCommand());
    EXPECT_EQ(c.db->item("psp_uuid")->value()->stringValue(), "");
}

TEST(SPModel, TextsThePropertyListCannotCarryAreNotSent) {
    const std::string plainTexts[] = {"Tab & <one> \xE7\xAB\xA0", "a\tb\r\nc", ""};
    const struct {
        // A function rather than a record, so that each text starts from a new one without the
        // entry set in an earlier pass.
        std::function<SPRecordPtr()> make;
        const char *key, *page;
    } pages[] = {
        {[] { return tab(3, true); }, "psp_tabstock_text1", "Tab stock _3"},
        {[] { return chapter(4, 0); }, "psp_chapter_staple", "Chapter 4-"},
        {[] { return exception(2, 1); }, "sp_exception_mediatype", "Exception 2"},
    };
    for (const auto &page : pages)
        for (const auto &r : unwritable::kTexts) {
            // A new context for each pair gives an empty printer and model, so the checks for no
            // commands and for one alert concern this text alone.
            Context c;
            c.model->addRecord(chapter(1, 0));
            auto record = page.make();
            record->setObject(val(r.text), page.key);
            c.model->addRecord(record);
            // The records on both sides are fine by themselves; one text that can't be written
            // holds back the whole job, not just its own record.
            c.model->addRecord(back());
            // The history is not part of the context, so alerts of earlier passes have to be
            // dropped here.
            platform::Alert::clearHistory();
            EXPECT_FALSE(
                QV27T4W8_CLS_SPModel::VH_createPlistStringWithRecords(c.model->allRecords()))
                << r.what;
            EXPECT_FALSE(c.model->CFFCommandWithUUID("U")) << r.what;
            EXPECT_FALSE(c.model->publishCFFCommand()) << r.what << " in " << page.key;
            EXPECT_TRUE(c.printer->commands().empty()) << r.what;
            EXPECT_EQ(c.db->item("psp_uuid")->value()->stringValue(), "") << r.what;
            // The three calls above together leave a single alert, so just one of them may tell
            // the user.
            ASSERT_EQ(platform::Alert::history().size(), 1u) << r.what;
            // The $page in the bundle's warning is replaced by the record's localised type and its
            // page, which tells the user which entry to change.
            EXPECT_EQ(platform::Alert::history()[0].informativeText,
                      std::string("Not sent: ") + page.page)
                << r.what;
            // The bundle has no text for this key, so the key itself is shown.
            EXPECT_EQ(platform::Alert::history()[0].messageText, "dialog_warning");

            // An earlier job's identifier is dropped, as after a failed send:
            // the job must not name pages of another command job.
            c.db->setValue(val("0F0E0D0C-0B0A-0908-0706-050403020100"), "psp_uuid");
            EXPECT_FALSE(c.model->publishCFFCommand());
            EXPECT_EQ(c.db->item("psp_uuid")->value()->stringValue(), "");
            EXPECT_TRUE(c.printer->commands().empty());
        }

    // Texts XML carries are sent as they are, beside each other.
    Context c;
    c.model->addRecord(chapter(1, 0));
    for (std::size_t i = 0; i < std::size(plainTexts); ++i) {
        // The tabs go before pages 2, 3 and 4, so they sort behind the chapter in the order of
        // plainTexts. That is why record i + 1 is compared with text i below.
        auto sheet = tab(static_cast<std::int64_t>(i) + 2, true);
        sheet->setObject(val(plainTexts[i]), "psp_tabstock_text1");
        c.model->addRecord(sheet);
    }
    platform::Alert::clearHistory();
    ASSERT_TRUE(c.model->publishCFFCommand());
    EXPECT_TRUE(platform::Alert::history().empty());
    ASSERT_EQ(c.printer->commands().size(), 1u);
    const std::string uuid = c.db->item("psp_uuid")->value()->stringValue();
    EXPECT_EQ(uuid.size(), 36u);
    const std::string head = std::string("#CUPS-COMMAND\n") + platform::kDriverDomainPrefix +
                             ".StoreSpecialPages\n" + uuid + "\n";
    const std::string &sent = c.printer->commands()[0].text;
    ASSERT_EQ(sent.rfind(head, 0), 0u);
    auto plist = platform::readPropertyList(sent.substr(head.size()));
    ASSERT_TRUE(plist.value) << plist.error;
    const auto &records = plist.value->find("public")->arrayValue();
    ASSERT_EQ(records.size(), 1 + std::size(plainTexts));
    // The "\r\n" must come back whole. XML readers turn a literal pair into "\n", so the writer
    // has to keep the return in another form.
    for (std::size_t i = 0; i < std::size(plainTexts); ++i)
        EXPECT_EQ(records[i + 1].stringForKey("psp_tabstock_text1"), plainTexts[i]);
}

TEST(UserInputPages, ParsesPageLists) {
    struct Case {
        const char *text;
        // Given as start and count, so "5-7" becomes {5, 3}, in the order typed. A missing start
        // means page 1, a missing or zero end leaves the range open, and blanks are dropped even
        // inside a number, so "4 2" is 42.
        std::vector<Range> ranges;
        // 0 stands for an end before the start, 1 for stray dashes, 2 for numbers above 2147483647
        // and 3 for no usable page number. One bad part empties the whole result, as in "3,7-5",
        // and a code is reported once however often it occurs.
        std::vector<int> errors;
    } cases[] = {
        {"", {}, {}},
        {",,  ,", {}, {}},
        {"3, 5-7,9-", {{3, 1}, {5, 3}, {9, 0}}, {}},
        {"9-,3", {{9, 0}, {3, 1}}, {}},
        {",4 2,", {{42, 1}}, {}},
        {"-5", {{1, 5}}, {}},
        {"-", {}, {1}},
        {"1-2-3", {}, {1}},
        {"7-5", {}, {0}},
        {"0", {}, {3}},
        {"abc", {}, {3}},
        {"-0", {{1, 0}}, {}},
        {"2147483648", {}, {2}},
        {"99999999999999999999999", {}, {2}},
        {"2147483647", {{2147483647, 1}}, {}},
        {"5-2147483648", {}, {2}},
        {"-2147483648", {}, {3}},
        {"5-abc", {{5, 0}}, {}},
        {"2147483647-", {{2147483647, 0}}, {}},
        {"3000000000-", {}, {2}},
        {"abc-5", {}, {3}},
        {"3,7-5", {}, {0}},
        {"7-5,0,7-5", {}, {0, 3}},
    };
    for (const auto &k : cases) {
        QV27T4W8_CLS_UserInputPages pages(k.text);
        EXPECT_EQ(pages.pageRanges(), k.ranges) << k.text;
        auto errors = pages.parseErrors();
        // Sorted so that the test doesn't depend on the order in which the parser reports its
        // codes.
        std::sort(errors.begin(), errors.end());
        EXPECT_EQ(errors, k.errors) << k.text;
    }
    // Numbers too large for 64 bits stop at the limit instead of wrapping, and reading ends at the
    // first character that isn't a digit.
    EXPECT_EQ(QV27T4W8_CLS_UserInputPages::VH_numberOfString(" -99999999999999999999"), INT64_MIN);
    EXPECT_EQ(QV27T4W8_CLS_UserInputPages::VH_numberOfString("12ab"), 12);
    // Parsing keeps the typed order, so sorting by first page is a step of its own.
    auto sorted = QV27T4W8_CLS_UserInputPages::VH_sortList({{9, 0}, {3, 1}, {3, 4}});
    EXPECT_EQ(sorted, (std::vector<Range>{{3, 1}, {3, 4}, {9, 0}}));
}

TEST(UserInputPages, DialogTexts) {
    Context c;
    for (auto r : {chapter(1, 4), chapter(5, 1), chapter(6, 0), insertion(2, true)}) c.model->addRecord(r);
    // The sheet before page 2 is left out, since the text covers chapters alone.
    EXPECT_EQ(QV27T4W8_CLS_SPUserRange::VH_rangeStringForAllChaptersInSPModel(*c.model), "1-4,5,6-");
    EXPECT_EQ(QV27T4W8_CLS_SPUserRange::rangeStringByTrimmingLastOne("1-4,5,6-"), "1-4,5");
    EXPECT_EQ(QV27T4W8_CLS_SPUserRange::rangeStringByTrimmingLastOne("6-"), "");
    // The first item selects the source: "all_chapters" takes the model's chapters and
    // "input_page_number" takes the typed value as it stands. Other text, such as " ,3-4, " below,
    // is itself the list, without its outer commas and blanks.
    auto text = [&] {
        return QV27T4W8_CLS_SPUserRange::rangeStringForCapsDB(*c.db, *c.model, "psp_insert_pageposition",
                                                              "input_page_number", "all_chapters",
                                                              "psp_insert_pageposition_value");
    };
    c.db->setValue(val("all_chapters"), "psp_insert_pageposition");
    EXPECT_EQ(text(), std::optional<std::string>("1-4,5,6-"));
    c.db->setValue(val("input_page_number"), "psp_insert_pageposition");
    c.db->setValue(val("2, 8"), "psp_insert_pageposition_value");
    EXPECT_EQ(text(), std::optional<std::string>("2, 8"));
    c.db->setValue(val(" ,3-4, "), "psp_insert_pageposition");
    EXPECT_EQ(text(), std::optional<std::string>("3-4"));

    c.model->removeAllRecords();
    c.model->addRecord(chapter(1, 0));
    c.db->setValue(val("all_chapters"), "psp_insert_pageposition");
    EXPECT_EQ(text(), std::optional<std::string>("1-"));
    // An open last chapter has no page to insert after. With it as the sole chapter nothing
    // remains, and the result is missing rather than an empty text.
    c.db->setValue(val("insert_afterpage"), "psp_insert_pageposition_beforeorafter");
    EXPECT_EQ(text(), std::nullopt);
}

TEST(VHPageRange, ValuesAndTexts) {
    struct Case {
        std::int64_t start, end;
        const char *text; // empty: refused
        // Counts both ends, so 1 to 5 gives 5. An open range reports 0, and so do the refused
        // rows, where it isn't compared.
        std::int64_t length;
    } cases[] = {{0, 5, "1-5", 5},    {3, 3, "3", 1},        {4, 0, "4-", 0}, {0, 0, "", 0},
                 {5, 4, "", 0},       {-1, 3, "", 0},        {1, 2147483648, "", 0},
                 {2147483647, 0, "2147483647-", 0}};
    for (const auto &k : cases) {
        auto range = QV27T4W8_CLS_VHPageRange::pageRangeWithStartPage(k.start, k.end);
        // An empty expected text marks a refused pair: both pages 0, an end before the start, a
        // negative page or one above 2147483647. A start of 0 with a real end is accepted and read
        // as page 1.
        ASSERT_EQ(range != nullptr, *k.text != 0) << k.start << "," << k.end;
        if (!range) continue;
        EXPECT_EQ(range->stringValue(), k.text);
        EXPECT_EQ(range->length(), k.length);
    }
    auto fromRange = QV27T4W8_CLS_VHPageRange::pageRangeWithRange({4, 3});
    ASSERT_TRUE(fromRange);
    // The range {4, 3} is a start and a count, so the last page is 4 + 3 - 1 = 6, and converting
    // back must give the same pair.
    EXPECT_EQ(fromRange->endPage(), 6);
    EXPECT_EQ(fromRange->rangeValue(), (Range{4, 3}));
    EXPECT_EQ(fromRange->dictionary().at(QV27T4W8_CLS_VHPageRange::endPageKey), 6);
    EXPECT_EQ(QV27T4W8_CLS_VHPageRange::pageRangeWithRange({4, 0})->description(), "4-");
    EXPECT_FALSE(QV27T4W8_CLS_VHPageRange::pageRangeWithRange({kSPPageNone + 1, 1}));
}
