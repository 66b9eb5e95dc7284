// Insert, separator and banner sheets, marks, register marks, trim and
// bleed marks and proof prints.
#include "family_test_support.h"

#include "insertSheetAttrInfo.h"
#include "markAttrInfo.h"

#include <limits>

using namespace sheaf_test;

namespace {

// Satisfies no comparison, so neither "below 1" nor "at least 1" holds for it. The font size and
// offset rows below expect it refused, while mark-placement-x, which has no range, accepts it.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Passes no pages and no media. Pages and sheets exclude each other, so a sheet that starts with
// neither can take either one first.
Obj insertSheet() {
    return made([](sheaf_int_object_s **o) {
        return newInsertSheet(o, SHEAF_POSITION_HEADER, nullptr, nullptr);
    });
}
Obj separatorSheet() {
    return made([](sheaf_int_object_s **o) {
        return newSeparatorSheet(o, SHEAF_SEPARATOR_SHEET_TRAILER, nullptr);
    });
}
Obj bannerSheet() {
    return made(
        [](sheaf_int_object_s **o) { return newBannerSheet(o, SHEAF_BANNER_SHEET_HEADER); });
}
// Rotation 0 and the placements 1.0 and 2.0 are real values, not placeholders. A test that needs
// one of them unset has to unset it itself, with -1 for the rotation or 999999.0 for a placement.
Obj mark() {
    return made([](sheaf_int_object_s **o) { return newMark(o, "Page", 0, 1.0, 2.0); });
}
Obj registerMark() {
    return made([](sheaf_int_object_s **o) {
        return newRegisterMark(o, SHEAF_REGISTER_MARK_NAME_REGISTER_MARK);
    });
}
Obj trimBleedMark() {
    return made([](sheaf_int_object_s **o) {
        return newTrimBleedMark(o, SHEAF_TRIM_BLEED_MARK_NAME_TRIM_MARK);
    });
}
Obj proofPrint() {
    return made([](sheaf_int_object_s **o) { return newProofPrint(o, 1); });
}

Obj media(const char *name = "Plain") {
    return made([=](sheaf_int_object_s **o) { return newMedia(o, name); });
}
Obj folding() {
    return made([](sheaf_int_object_s **o) { return newFolding(o, "F4-1"); });
}

// The strings are the keys used in the first column of the case rows in ValueChecksAndTheirTraces,
// so a new key there needs an entry here.
const std::vector<NamedFactory> kFactories = {
    {"insert", insertSheet}, {"separator", separatorSheet}, {"banner", bannerSheet},
    {"mark", mark},          {"register", registerMark},    {"trim", trimBleedMark},
    {"proof", proofPrint},
};

// A VT_RANGE attribute holding the given ranges (lent to the attribute).
Attr rangesAttr(const char *name, std::vector<sheaf_int_range_s *> ranges) {
    sheaf_int_attr_s *a = nullptr;
    EXPECT_EQ(newAttribute(&a, name, VT_RANGE, nullptr), 0);
    for (sheaf_int_range_s *r : ranges)
        addValue(a, r);
    return Attr(a);
}

// Sets ranges on an object; on refusal they are freed here.
int setRanges(sheaf_int_object_s *obj, const char *name, std::vector<sheaf_int_range_s *> ranges) {
    // On SHEAF_OK the object owns the ranges and the caller must not free them. On refusal they
    // are destroyed one by one, so the list must not hold the same pointer twice; a test that
    // wants a duplicate goes through rangesAttr and set itself.
    Attr a = rangesAttr(name, ranges);
    int status = set(obj, a.get());
    if (status != SHEAF_OK) {
        // The attribute still holds these pointers and is destroyed only when the function
        // returns, after the ranges are gone. This works because the attribute merely borrows
        // them.
        for (sheaf_int_range_s *r : ranges)
            destroyRange(r);
    }
    return status;
}

// Counts by walking the iterator, reset first so that an earlier position cannot shorten the
// count. A null value also ends the walk, so anything behind it is not counted.
int countValues(sheaf_int_object_s *obj, const char *name) {
    Attr a(get(obj, name));
    int n = 0;
    resetIterator(a.get());
    while (hasNextValue(a.get()) && nextValue(a.get()))
        ++n;
    return n;
}

} // namespace

// A row gives the factory key, attribute, value, expected status, expected trace text or nullptr,
// and whether the attribute should read as set afterwards. Refused rows have status 2, or 3 for a
// name without attribute info, and carry Either. Accepted rows carry Set or Unset, since an
// accepted value can be the one that means not set.
TEST(SheetsMarks, ValueChecksAndTheirTraces) {
    // The run of tabs belongs to the expected message and must stay as it is. The format is filled
    // twice, with 0 and with -3, because the message names the refused value.
    const char *copies = "Attempted to set insert-sheet-copies to %d, must be "
                         "\t\t\t\t\t\t\tgreater than 0, or -1 for not set.\n";
    char copies0[200], copiesNeg[200];
    std::snprintf(copies0, sizeof copies0, copies, 0);
    std::snprintf(copiesNeg, sizeof copiesNeg, copies, -3);
    // The value that means not set differs by attribute. insert-sheet-copies takes -1 as unset,
    // refuses 0 and -3 and stores 2; proof-print-copies is required, so it refuses -1, yet it
    // stores 0; mark-text-font-size takes 0 as unset, refuses 0.5 and stores 12. Texts differ as
    // well: mark-text-format accepts an empty text but refuses null, while mark-placement-units
    // takes null as unset but refuses blanks. mark-text-font refuses a space inside the name yet
    // accepts a tab.
    runSetCases(
        kFactories,
        {
            {"insert", "insert-sheet-copies", I(0), 2, copies0, Either},
            {"insert", "insert-sheet-copies", I(-3), 2, copiesNeg, Either},
            {"insert", "insert-sheet-copies", I(-1), 0, nullptr, Unset},
            {"insert", "insert-sheet-copies", I(2), 0, nullptr, Set},
            {"insert", "insert-sheet-position", I(0), 0, nullptr, Unset},
            {"insert", "insert-sheet-content", I(3), 0, nullptr, Set},

            {"separator", "separator-sheet-amount", I(0), 2,
             "Attempted to set separator-sheet-amount to 0, must be greater than 0.\n", Either},
            {"separator", "separator-sheet-amount", I(-1), 2,
             "Attempted to set separator-sheet-amount to -1, must be greater than 0.\n", Either},
            {"separator", "separator-sheet-amount", I(3), 0, nullptr, Set},
            {"separator", "separator-sheet-type", I(0), 2,
             "Attempted to unset required attribute separator-sheet-type.\n", Either},
            {"separator", "separator-sheet-type", I(3), 0, nullptr, Set},

            {"banner", "banner-sheet-type", I(0), 2,
             "Attempted to unset required attribute banner-sheet-type.\n", Either},
            {"banner", "banner-sheet-text", S("Job 12"), 0, nullptr, Set},

            {"mark", "mark-text-format", NoText(), 2,
             "Attempted to unset required attribute mark-text-format.\n", Either},
            {"mark", "mark-text-format", S(""), 0, nullptr, Set},
            {"mark", "mark-placement-units", S("  "), 2,
             "Attempted to set mark-placement-units to empty string or a string that contains only "
             "spaces.\n",
             Either},
            {"mark", "mark-placement-units", NoText(), 0, nullptr, Unset},
            {"mark", "mark-text-font", S(""), 2,
             "Attempted to set mark-text-font to empty string or a string that contains only "
             "spaces.\n",
             Either},
            {"mark", "mark-text-font", S("Arial Bold"), 2,
             "Attempted to set mark-text-font to Arial Bold, Spaces are not allowed.\n", Either},
            {"mark", "mark-text-font", S("Arial\tBold"), 0, nullptr, Set},
            {"mark", "mark-text-font-style", S("Bold Italic"), 2,
             "Attempted to set mark-text-font-style to Bold Italic, Spaces are not allowed.\n",
             Either},
            {"mark", "mark-tab", I(2), 2,
             "Attempted to set mark-tab to 2, must be true, false, or not_set.\n", Either},
            {"mark", "mark-tab", I(-1), 0, nullptr, Unset},
            {"mark", "mark-tab", I(1), 0, nullptr, Set},
            {"mark", "mark-text-font-size", R(0.5), 2,
             "Attempted to set mark-text-font-size to 5.000000e-01, must be greater than or equal "
             "to 1.\n",
             Either},
            {"mark", "mark-text-font-size", R(kNaN), 2,
             "Attempted to set mark-text-font-size to nan, must be greater than or equal to 1.\n",
             Either},
            {"mark", "mark-text-font-size", R(0), 0, nullptr, Unset},
            {"mark", "mark-text-font-size", R(12), 0, nullptr, Set},
            {"mark", "mark-image-height", I(-1), 2,
             "Attempted to set mark-image-height to -1, must be greater than or equal to 1.\n",
             Either},
            {"mark", "mark-image-width", I(-5), 2,
             "Attempted to set mark-image-width to -5, must be greater than or equal to 1.\n",
             Either},
            {"mark", "mark-image-width", I(40), 0, nullptr, Set},
            {"mark", "mark-text-font-transparency", I(-5), 2,
             "Attempted to set mark-text-font-transparency to -5, must be a value between 0 and "
             "100.\n",
             Either},
            {"mark", "mark-text-font-transparency", I(101), 2,
             "Attempted to set mark-text-font-transparency to 101, must be a value between 0 and "
             "100.\n",
             Either},
            {"mark", "mark-text-font-transparency", I(100), 0, nullptr, Set},
            {"mark", "mark-rotation", I(360), 2,
             "Attempted to set mark-rotation to 360, must be a value between 0 and 359.\n", Either},
            {"mark", "mark-rotation", I(-1), 0, nullptr, Unset},
            {"mark", "mark-rotation", I(359), 0, nullptr, Set},
            {"mark", "mark-rotation", R(45.0), 2, nullptr,
             Either}, // a double does not fit an int row
            {"mark", "mark-placement-x", R(kNaN), 0, nullptr, Set}, // no range to check
            {"mark", "mark-colour", I(1), 3,
             "Failed to initialize the attribute mark-colour. NULL attribute info!\n", Either},

            {"register", "register-mark-offset-units", S(" "), 2,
             "Attempted to set register-mark-offset-units to empty string or a string that "
             "contains only spaces.\n",
             Either},
            {"register", "register-mark-off", I(3), 2,
             "Attempted to set register-mark-off to 3, must be true, false, or not_set.\n", Either},
            {"register", "register-mark-offset-x", R(-0.5), 2,
             "Attempted to set register-mark-offset-x to -5.000000e-01, must be greater than or "
             "equal to 0.\n",
             Either},
            {"register", "register-mark-offset-x", R(kNaN), 2,
             "Attempted to set register-mark-offset-x to nan, must be greater than or equal to "
             "0.\n",
             Either},
            {"register", "register-mark-offset-y", R(-1), 0, nullptr, Unset},
            {"register", "register-mark-offset-y", I(3), 0, nullptr,
             Set}, // an int fits a double row
            {"register", "register-mark-name", I(0), 2,
             "Attempted to unset required attribute register-mark-name.\n", Either},
            {"register", "register-mark-name", I(2), 0, nullptr, Set},

            {"trim", "trim-bleed-mark-height-units", S(""), 2,
             "Attempted to set trim-bleed-mark-height-units to empty string or a string that "
             "contains only spaces.\n",
             Either},
            {"trim", "trim-bleed-mark-off", I(2), 2,
             "Attempted to set trim-bleed-mark-off to 2, must be true, false, or not_set.\n",
             Either},
            {"trim", "trim-bleed-mark-print-to-margin-edge", I(-2), 2,
             "Attempted to set trim-bleed-mark-print-to-margin-edge to -2, must be true, false, or "
             "not_set.\n",
             Either},
            {"trim", "trim-bleed-mark-height", R(-2.5), 2,
             "Attempted to set trim-bleed-mark-height to -2.500000e+00, must be greater than or "
             "equal to 0.\n",
             Either},
            {"trim", "trim-bleed-mark-thickness", R(-1), 0, nullptr, Unset},
            {"trim", "trim-bleed-mark-width", R(0), 0, nullptr, Set},
            {"trim", "trim-bleed-mark-name", I(0), 2,
             "Attempted to unset required attribute trim-bleed-mark-name.\n", Either},

            {"proof", "proof-print-copies", I(-1), 2,
             "Attempted to unset required attribute proof-print-copies.\n", Either},
            {"proof", "proof-print-copies", I(-2), 2,
             "Attempted to set proof-print-copies to -2, must be greater than 0.\n", Either},
            {"proof", "proof-print-copies", I(0), 0, nullptr, Set},
        });
}

TEST(SheetsMarks, CreatingFunctions) {
    sheaf_int_object_s *o = nullptr;
    EXPECT_EQ(newMark(&o, nullptr, 0, 0, 0), 2);
    EXPECT_EQ(o, nullptr);
    EXPECT_EQ(newMark(nullptr, "x", 0, 0, 0), 2);
    EXPECT_EQ(newBannerSheet(nullptr, SHEAF_BANNER_SHEET_HEADER), 2);
    // For these required types and names 0 means not set, so creation fails just as unsetting them
    // does in the case table. For proof print copies that value is -1, which is why -1 fails here
    // and 0 succeeds below.
    EXPECT_EQ(newBannerSheet(&o, 0), 2);
    EXPECT_EQ(newRegisterMark(&o, 0), 2);
    EXPECT_EQ(newTrimBleedMark(&o, 0), 2);
    EXPECT_EQ(newProofPrint(&o, -1), 2);
    EXPECT_EQ(o, nullptr);

    Obj proof(nullptr);
    ASSERT_EQ(newProofPrint(&o, 0), 0);
    proof.reset(o);
    Attr copies(get(proof.get(), "proof-print-copies"));
    // Asserted rather than expected, because the next line dereferences the value. The 0 has to
    // come back as a stored number, which readsSet alone would not show.
    ASSERT_EQ(hasNextValue(copies.get()), 1);
    EXPECT_EQ(*static_cast<int *>(nextValue(copies.get())), 0);

    Obj blank(nullptr);
    // An empty text is a valid mark text, while -1 and 999999.0 are the not-set values of the
    // rotation and the placements. Creation therefore succeeds, and of the three attributes read
    // below only the text is set.
    ASSERT_EQ(newMark(&o, "", -1, 999999.0, 999999.0), 0);
    blank.reset(o);
    EXPECT_TRUE(readsSet(blank.get(), "mark-text-format"));
    EXPECT_FALSE(readsSet(blank.get(), "mark-rotation"));
    EXPECT_FALSE(readsSet(blank.get(), "mark-placement-x"));
}

TEST(SheetsMarks, InsertSheetByPages) {
    sheaf_int_range_s *all = range(0, -1);
    sheaf_int_range_s *pages[] = {all, nullptr};
    sheaf_int_object_s *o = nullptr;
    ASSERT_EQ(newInsertSheet(&o, SHEAF_POSITION_HEADER, pages, nullptr), 0);
    Obj sheet(o);
    Attr got(get(sheet.get(), "insert-sheet-pages"));
    ASSERT_EQ(getNumValues(got.get()), 1);
    EXPECT_EQ(nextValue(got.get()), all) << "the sheet took the range over";
    EXPECT_FALSE(readsSet(sheet.get(), "insert-sheet-copies"));

    // pages and sheets exclude each other; unsetting the pages allows the switch
    const char *blocked =
        "Cannot set INSERT_SHEET_SHEETS because INSERT_SHEET_PAGES is already set.";
    {
        // The braces end this capture before the next one begins. Both use one shared list of
        // lines and one callback, and the two successful calls in between stay unrecorded.
        TraceCapture trace;
        EXPECT_EQ(setRanges(sheet.get(), "insert-sheet-sheets", {range(1, 2)}), 2);
        EXPECT_EQ(checkLines(trace), std::vector<std::string>{blocked});
    }
    // Unsetting with nullptr lifts the block; without it the next call would be refused like the
    // one above. From then on the sheets block the pages.
    EXPECT_EQ(setObjectAttribute(sheet.get(), "insert-sheet-pages", nullptr), 0);
    EXPECT_EQ(setRanges(sheet.get(), "insert-sheet-sheets", {range(1, 2)}), 0);
    TraceCapture trace;
    EXPECT_EQ(setRanges(sheet.get(), "insert-sheet-pages", {range(1, 2)}), 2);
    EXPECT_EQ(checkLines(trace),
              std::vector<std::string>{
                  "Cannot set INSERT_SHEET_PAGES because INSERT_SHEET_SHEETS is already set."});
}

TEST(SheetsMarks, InsertSheetRangesPastTheEndAreRefused) {
    const char *text =
        "Invalid range (3, -2) set for %s.\n \t\t\t\t\t\t\t\tIt is invalid to specify that the "
        "upper page "
        "number be negative \t\t\t\t\t\t\t\tif the lower page number is zero or positive, "
        "\t\t\t\t\t\t\t\texcept for the case 0~-1 \t\t\t\t\t\t\t\tunless the lower and upper page "
        "numbers are the same negative page number.";
    for (const char *name : {"insert-sheet-pages", "insert-sheet-sheets"}) {
        // A new sheet per name is needed: ranges left from the pages pass would make the sheets
        // pass fail on the exclusion rule instead of on the range itself.
        Obj sheet = insertSheet();
        char expected[600];
        std::snprintf(expected, sizeof expected, text, name);
        TraceCapture trace;
        // 1 to 4 is valid but 3 to -2 is not. One bad range refuses the whole list, so the
        // attribute stays unset and the valid range is not kept either.
        EXPECT_EQ(setRanges(sheet.get(), name, {range(1, 4), range(3, -2)}), 2) << name;
        EXPECT_EQ(checkLines(trace), std::vector<std::string>{expected});
        EXPECT_FALSE(readsSet(sheet.get(), name));
        // These negative upper numbers pass: -1 after 3, -1 after 0, and -2 when the lower number
        // is -2 too. Using the same sheet also shows that a refused set leaves it able to take a
        // valid list.
        EXPECT_EQ(setRanges(sheet.get(), name, {range(3, -1), range(-2, -2), range(0, -1)}), 0)
            << name;
        EXPECT_EQ(countValues(sheet.get(), name), 3);
    }
}

TEST(SheetsMarks, FailedInsertSheetConsumesItsRangesAndReturnsTheMedia) {
    // Runs under the sanitizers: every range is freed exactly once, the
    // media stays ours.
    sheaf_int_range_s *bad[] = {range(1, 2), range(3, -2), nullptr};
    Obj paper = media();
    sheaf_int_object_s *o = nullptr;
    // The second range, 3 to -2, causes the failure, and the valid 1 to 2 is consumed along with
    // it. The media is lent with get() and not given up with release(), because a failed call
    // leaves it with its owner.
    EXPECT_EQ(newInsertSheet(&o, SHEAF_POSITION_HEADER, bad, paper.get()), 2);
    EXPECT_EQ(o, nullptr);

    sheaf_int_range_s *ok[] = {range(1, 2), nullptr};
    // The null out pointer alone makes this fail. The range is valid and is consumed all the same,
    // so it must not be freed afterwards.
    EXPECT_EQ(newInsertSheet(nullptr, SHEAF_POSITION_HEADER, ok, nullptr), 2);
    sheaf_int_range_s *sheets[] = {range(4, -3), nullptr};
    EXPECT_EQ(newInsertSheetWithSheets(&o, SHEAF_POSITION_TRAILER, sheets), 2);
    EXPECT_EQ(o, nullptr);
    // Reading the name goes through the media's memory, so the sanitizers would report it had the
    // failed call freed the object.
    EXPECT_TRUE(readsSet(paper.get(), "media-name"));
}

TEST(SheetsMarks, FailedSeparatorSheetReturnsTheMedia) {
    Obj paper = media();
    sheaf_int_object_s *o = nullptr;
    EXPECT_EQ(newSeparatorSheet(&o, 0, paper.get()), 2);
    EXPECT_EQ(o, nullptr);
    EXPECT_TRUE(readsSet(paper.get(), "media-name")) << "the media stayed ours";
    // release() gives up ownership because success makes the sheet the owner; with get() both the
    // sheet and paper would destroy the media.
    ASSERT_EQ(newSeparatorSheet(&o, SHEAF_SEPARATOR_SHEET_SLIP_COPY, paper.release()), 0);
    Obj sheet(o);
    EXPECT_TRUE(readsSet(sheet.get(), "separator-sheet-media"));
}

TEST(SheetsMarks, ARangeListedTwiceIsDestroyedOnce) {
    Obj sheet = insertSheet();
    sheaf_int_range_s *r = range(2, 5);
    // Built with rangesAttr and not with setRanges, whose refusal path would destroy r twice.
    Attr twice = rangesAttr("insert-sheet-pages", {r, r, range(7, 7)});
    ASSERT_EQ(set(sheet.get(), twice.get()), 0);
    // Duplicates are kept and counted: r twice and 7 to 7 once. The ranges are destroyed when
    // sheet goes out of scope, which happens after the borrowing attribute is gone.
    EXPECT_EQ(countValues(sheet.get(), "insert-sheet-pages"), 3);
}

TEST(SheetsMarks, InsertSheetClones) {
    sheaf_int_range_s *sheets[] = {range(1, 3), range(8, -1), nullptr};
    sheaf_int_object_s *o = nullptr;
    ASSERT_EQ(newInsertSheetWithSheets(&o, SHEAF_POSITION_HEADER, sheets), 0);
    Obj source(o);
    sheaf_int_object_s *marks[] = {mark().release(), mark().release(), nullptr};
    ASSERT_EQ(
        setObjectsAttribute(source.get(), "insert-sheet-marks", reinterpret_cast<void **>(marks)),
        0);
    ASSERT_EQ(setObjectAttribute(source.get(), "insert-sheet-media", media("Tab").release()), 0);
    ASSERT_EQ(setObjectAttribute(source.get(), "insert-sheet-folding", folding().release()), 0);

    Obj copy(cloneObj(source.get()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(compareObjects(copy.get(), source.get()), 0);
    EXPECT_EQ(countValues(copy.get(), "insert-sheet-sheets"), 2);
    EXPECT_FALSE(readsSet(copy.get(), "insert-sheet-pages"));
    // The second clone is taken before the source is destroyed, so the comparison after the reset
    // involves only clones. A clone that shared a range or an object with the source would then
    // read freed memory.
    Obj second(cloneObj(source.get()));
    source.reset();
    EXPECT_EQ(compareObjects(copy.get(), second.get()), 0) << "clones own their ranges and objects";
    EXPECT_EQ(countValues(copy.get(), "insert-sheet-marks"), 2);
    EXPECT_EQ(
        set_cases::text(set_cases::objectValue(copy.get(), "insert-sheet-media"), "media-name"),
        "Tab");
    EXPECT_TRUE(
        readsSet(set_cases::objectValue(copy.get(), "insert-sheet-folding"), "folding-type"));

    // a position the source does not have set is not invented
    ASSERT_EQ(newInsertSheet(&o, 0, nullptr, nullptr), 0);
    Obj unplaced(o);
    Obj unplaced_copy(cloneObj(unplaced.get()));
    ASSERT_TRUE(unplaced_copy);
    EXPECT_FALSE(readsSet(unplaced_copy.get(), "insert-sheet-position"));
    EXPECT_EQ(compareObjects(unplaced_copy.get(), unplaced.get()), 0);
}

TEST(SheetsMarks, ClonesCopyWhatIsSetAndNothingMore) {
    Obj m = mark();
    sheaf_RGB_s *red = nullptr;
    ASSERT_EQ(newRGB(&red, 255, 0, 0), 0);
    ASSERT_EQ(setRGBAttribute(m.get(), "mark-text-font-color-rgb", red), 0);
    // mark() made the rotation 0 and the placements 1.0 and 2.0. This call and the next unset the
    // rotation and placement-y, while placement-x stays set to show that the clone still copies
    // what is there.
    ASSERT_EQ(setIntegerAttribute(m.get(), "mark-rotation", -1), 0);
    ASSERT_EQ(setDoubleAttribute(m.get(), "mark-placement-y", 999999.0), 0);
    Obj mark_copy(cloneObj(m.get()));
    ASSERT_TRUE(mark_copy);
    EXPECT_FALSE(readsSet(mark_copy.get(), "mark-rotation")) << "no rotation 0 placeholder";
    EXPECT_FALSE(readsSet(mark_copy.get(), "mark-placement-y"));
    EXPECT_TRUE(readsSet(mark_copy.get(), "mark-placement-x"));
    EXPECT_EQ(compareObjects(mark_copy.get(), m.get()), 0);
    // Destroying the source first gives the colour check its point: a clone that only kept the
    // source's pointer would read freed memory.
    m.reset();
    Attr rgb(get(mark_copy.get(), "mark-text-font-color-rgb"));
    ASSERT_EQ(hasNextValue(rgb.get()), 1);
    EXPECT_EQ(getRed(static_cast<sheaf_RGB_s *>(nextValue(rgb.get()))), 255);

    for (Factory make : {separatorSheet, bannerSheet, registerMark, trimBleedMark, proofPrint}) {
        Obj source = make();
        Obj copy(cloneObj(source.get()));
        ASSERT_TRUE(copy);
        EXPECT_EQ(compareObjects(copy.get(), source.get()), 0) << getObjectType(source.get());
        EXPECT_STREQ(getObjectType(copy.get()), getObjectType(source.get()));
    }
    Obj other = bannerSheet();
    // The two banners now differ only in their type, header against none, and compareBannerSheet
    // has to report that as 1.
    EXPECT_EQ(setIntegerAttribute(other.get(), "banner-sheet-type", SHEAF_BANNER_SHEET_NONE), 0);
    Obj banner = bannerSheet();
    EXPECT_EQ(compareBannerSheet(banner.get(), other.get()), 1);
    sheaf_int_object_s *o = nullptr;
    EXPECT_EQ(cloneMark(&o, banner.get()), 2) << "a source of another type";
}

TEST(SheetsMarks, NameListsFollowTheTables) {
    EXPECT_EQ(namesOf(getInsertSheetAttributes), tableNames(insertSheetAttrInfo));
    EXPECT_EQ(namesOf(getMarkAttributes), tableNames(markAttrInfo));
    // The numbers are attribute counts and must change when a type gains or loses an attribute.
    // The 1 for proofPrint agrees with the one-name list checked at the end.
    const std::vector<std::pair<Factory, size_t>> sizes = {
        {insertSheet, 8},  {separatorSheet, 3}, {bannerSheet, 3}, {mark, 22},
        {registerMark, 6}, {trimBleedMark, 8},  {proofPrint, 1},
    };
    for (const auto &[make, size] : sizes) {
        Obj o = make();
        expectLookups(o.get(), size);
    }
    EXPECT_EQ(namesOf(getProofPrintAttributes), std::vector<std::string>{"proof-print-copies"});
}

TEST(SheetsMarks, DestroyRefusesOtherTypes) {
    sheaf_int_object_s *raw = nullptr;
    // A TEST_THING object, a type that none of the seven destroy functions accepts. The Obj keeps
    // ownership throughout, so the refused calls must leave the object alive for its normal
    // destruction at the end of the test.
    ASSERT_EQ(newThing(&raw), 0);
    Obj other(raw);
    runWrongTypeCases(
        other.get(),
        {
            {destroyInsertSheet, "passed invalid object to destroyInsertSheet\n"},
            {destroySeparatorSheet, "passed invalid object to destroySeparatorSheet\n"},
            {destroyBannerSheet, "passed invalid object to destroyBannerSheet\n"},
            {destroyMark, "passed invalid object to destroyMark\n"},
            {destroyRegisterMark, "passed invalid object to destroyRegisterMark\n"},
            {destroyTrimBleedMark, "passed invalid object to destroyTrimBleedMark\n"},
            {destroyProofPrint, "passed invalid object to destroyProofPrint\n"},
        });
}
