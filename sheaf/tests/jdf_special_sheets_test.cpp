// Special sheets in JDF: run insert sheets, interleaves, separator and
// banner sheets as InsertSheet elements, and read back into sheets and
// start pages.
#include "jdf_family_test_support.h"

using namespace sheaf_test;

namespace {

using xercesc::DOMElement;

// The helper returns a value, so it can only use EXPECT_EQ: ASSERT_EQ needs a void function. If
// newRange fails, the test is marked as failed and goes on with whatever r holds.
sheaf_int_range_s *range(long lower, long upper) {
    sheaf_int_range_s *r = nullptr;
    EXPECT_EQ(newRange(&r, lower, upper), 0);
    return r;
}

// Builds an insert sheet tied either to given sheet ranges or, with an empty list, to all pages. A
// content of 0 leaves the attribute unset, so the writer sees no content at all rather than a
// zero.
sheaf_int_object_s *interleave(int position, int content, std::vector<std::pair<long, long>> sheets) {
    std::vector<sheaf_int_range_s *> ranges;
    for (auto [lower, upper] : sheets)
        ranges.push_back(range(lower, upper));
    // newInsertSheetWithSheets takes a plain array without a length, so the null marks its end.
    ranges.push_back(nullptr);
    sheaf_int_object_s *s = nullptr;
    if (sheets.empty()) {
        // The range 0 to -1 covers everything up to the last page, and the writer then gives no
        // SheetIndex, as the duplicateAllPages row expects.
        sheaf_int_range_s *all[] = {range(0, -1), nullptr};
        EXPECT_EQ(newInsertSheet(&s, position, all, nullptr), 0);
    } else {
        EXPECT_EQ(newInsertSheetWithSheets(&s, position, ranges.data()), 0);
    }
    if (content) {
        EXPECT_EQ(setIntegerAttribute(s, "insert-sheet-content", content), 0);
    }
    return s;
}

/* The job's InsertSheets read back one by one, as the layout reader hands
 * them over from LayoutPreparationParams. */
void readLayoutSheets(const Jdf &jdf, Ticket &into) {
    // Only sheets under LayoutPreparationParams are found here. Those under
    // DigitalPrintingParams/Disjointing need a full read through readInto.
    for (DOMElement *sheet : jdf.findAll("ResourcePool/LayoutPreparationParams/InsertSheet")) {
        // Both partition levels are null and so is the level argument of the call, which means the
        // sheet belongs to the job as a whole. The reader itself picks the list the sheet joins.
        element_info_s entry{sheet, "InsertSheet", nullptr, nullptr};
        sheaf_int_object_s *job = into.job();
        readInsertSheetElement(&job, &entry, nullptr);
    }
}

TEST(JdfInsertSheet, RunInsertSheetWithoutSettings) {
    Ticket t;
    sheaf_int_object_s *sheet = nullptr;
    // Position 0 is written as Trailer. The sheet has no pages, media, copies or marks, so the
    // element must stay without children.
    ASSERT_EQ(newInsertSheet(&sheet, 0, nullptr, nullptr), 0);
    Writer w(t.get());
    DOMElement *element = appendChild(getLayoutPreparationParams(w.ctx()), "InsertSheet");
    writeInsertSheet(w.ctx(), element, sheet);
    // The document is turned into text and looked up from there, so the checks see what a reader
    // would get and not the writer's own tree.
    Jdf jdf(documentText(w));
    DOMElement *written = jdf.find("ResourcePool/LayoutPreparationParams/InsertSheet");
    EXPECT_EQ(attr(written, "SheetType"), "InsertSheet");
    EXPECT_EQ(attr(written, "SheetUsage"), "Trailer");
    EXPECT_EQ(childNames(written), "");
    destroy(sheet);
}

// Each setting has its own place in the element: copies become RunList/@PageCopies, media and mark
// share one Layout, and the folding becomes FoldingParams. Content 3 has no element and shows up
// as the name Cover. Position 2 gives Header.
TEST(JdfInsertSheet, CoverWithCopiesMediaAndMark) {
    Ticket t;
    sheaf_int_object_s *sheet = nullptr, *media = nullptr, *m = nullptr, *fold = nullptr;
    ASSERT_EQ(newMedia(&media, "Tab stock"), 0);
    ASSERT_EQ(newInsertSheet(&sheet, 2, nullptr, media), 0);
    ASSERT_EQ(setIntegerAttribute(sheet, "insert-sheet-content", 3), 0);
    ASSERT_EQ(setIntegerAttribute(sheet, "insert-sheet-copies", 2), 0);
    ASSERT_EQ(newMark(&m, "Tab 1", 90, 1, 2), 0);
    ASSERT_EQ(setObjectAttribute(sheet, "insert-sheet-marks", m), 0);
    ASSERT_EQ(newFolding(&fold, "F4-1"), 0);
    ASSERT_EQ(setObjectAttribute(sheet, "insert-sheet-folding", fold), 0);
    Writer w(t.get());
    DOMElement *element = appendChild(getLayoutPreparationParams(w.ctx()), "InsertSheet");
    writeInsertSheet(w.ctx(), element, sheet);
    Jdf jdf(documentText(w));
    DOMElement *written = jdf.find("ResourcePool/LayoutPreparationParams/InsertSheet");
    EXPECT_EQ(attr(written, "SheetUsage"), "Header");
    EXPECT_EQ(attr(written, "DescriptiveName"), "Cover");
    EXPECT_EQ(childNames(written), "RunList Layout FoldingParams");
    EXPECT_EQ(attr(find(written, "RunList"), "PageCopies"), "2");
    EXPECT_EQ(childNames(find(written, "Layout")), "MediaRef MarkObject");
    // The matrix holds cos, sin, -sin, cos and the offset. For 90 degrees at 1, 2 that is 0 1 -1 0
    // 1 2. The zeros must be exact: a cosine computed from pi/2 in double precision would print as
    // about 6.1e-17 and break the text comparison.
    EXPECT_EQ(attr(find(written, "Layout/MarkObject"), "CTM"),
              "0.000000e+00 1.000000e+00 -1.000000e+00 0.000000e+00 1.000000e+00 2.000000e+00");
    EXPECT_EQ(attr(find(written, "FoldingParams"), "FoldCatalog"), "F4-1");
    // Only the sheet is destroyed. The media, mark and folding handed to it are not released
    // separately.
    destroy(sheet);
}

TEST(JdfInsertSheet, FoldingNoneSwitchesTheSheetsFoldingOff) {
    Ticket t;
    Writer w(t.get());
    DOMElement *params = appendChild(getLayoutPreparationParams(w.ctx()), "FoldingParams");
    sheaf_int_object_s *fold = nullptr;
    ASSERT_EQ(newFolding(&fold, "None"), 0);
    sheaf_int_attr_s *attr0 = nullptr;
    ASSERT_EQ(newAttribute(&attr0, "insert-sheet-folding", VT_OBJECT, fold), 0);
    // The function fills an element that the caller has already made, so the test can place
    // FoldingParams directly under LayoutPreparationParams without writing an InsertSheet around
    // it.
    writeInsertSheetFolding(attr0, params);
    destroy(fold);
    Jdf jdf(documentText(w));
    DOMElement *written = jdf.find("ResourcePool/LayoutPreparationParams/FoldingParams");
    // The catalog name None is not an ordinary fold: it is turned into a NoOp that switches
    // folding off.
    EXPECT_EQ(attr(written, "NoOp"), "true");
}

struct InterleaveCase {
    const char *label;
    int position, content;
    std::vector<std::pair<long, long>> sheets;
    // The expected texts of the written element, with kNone where the attribute must be absent.
    const char *sheetIndex, *usage, *format, *noOp;
};

class JdfInterleaves : public ::testing::TestWithParam<InterleaveCase> {};

TEST_P(JdfInterleaves, WrittenAndReadBack) {
    const InterleaveCase &c = GetParam();
    Ticket t;
    sheaf_int_object_s *sheet = interleave(c.position, c.content, c.sheets);
    // The sheet is handed to the job and still used for the comparison at the end, so the ticket
    // has to stay alive until then.
    ASSERT_EQ(setObjectAttribute(t.job(), "job-insert-sheets", sheet), 0);
    Writer w(t.get());
    writeInterleaves(w.ctx(), t.job());
    Jdf jdf(documentText(w));
    DOMElement *written = jdf.find("ResourcePool/LayoutPreparationParams/InsertSheet");
    EXPECT_EQ(attr(written, "SheetType"), "SeparatorSheet");
    EXPECT_EQ(attr(written, "velacrest:SheetIndex"), c.sheetIndex);
    EXPECT_EQ(attr(written, "SheetUsage"), c.usage);
    EXPECT_EQ(attr(written, "SheetFormat"), c.format);
    EXPECT_EQ(attr(written, "velacrest:NoOp"), c.noOp);
    // A fresh ticket, so what it holds after the read comes from the written text alone.
    Ticket back;
    readLayoutSheets(jdf, back);
    std::vector<sheaf_int_object_s *> read = objs(back.job(), "job-insert-sheets");
    ASSERT_EQ(read.size(), 1u);
    // A switched off interleave is written as nothing but NoOp. Its position and its range 2 ~ 3
    // are lost on the way, so only the content can be compared, while the other rows must come
    // back equal in full.
    if (c.content == 4) {
        EXPECT_EQ(intOf(read[0], "insert-sheet-content"), 4);
    } else {
        EXPECT_EQ(compareObjects(read[0], sheet), 0);
    }
}

// Position 2 becomes InterleavedBefore and 1 Interleaved. Content 1 is Blank, 2 is Duplicate, 0
// gives no format and 4 switches the sheet off. A range of one page is written as a single number,
// so 1 to 1 and 4 to 6 become 1 4 ~ 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, JdfInterleaves,
    ::testing::Values(InterleaveCase{"blankBefore", 2, 1, {{2, 3}}, "2 ~ 3", "InterleavedBefore", "Blank", kNone},
                      InterleaveCase{"duplicateAllPages", 1, 2, {}, kNone, "Interleaved", "Duplicate", kNone},
                      InterleaveCase{"severalSheets", 1, 0, {{1, 1}, {4, 6}}, "1 4 ~ 6", "Interleaved", kNone, kNone},
                      InterleaveCase{"switchedOff", 0, 4, {{2, 3}}, kNone, kNone, kNone, "true"}),
    LabelName());

TEST(JdfInterleaves, CoverIsNeverAnInterleave) {
    Ticket t;
    // Position and range would make a valid interleave. Content 3, the cover, is what keeps
    // writeInterleaves from writing an element.
    ASSERT_EQ(setObjectAttribute(t.job(), "job-insert-sheets", interleave(1, 3, {{2, 3}})), 0);
    Writer w(t.get());
    writeInterleaves(w.ctx(), t.job());
    EXPECT_EQ(Jdf(documentText(w)).find("ResourcePool/LayoutPreparationParams/InsertSheet"), nullptr);
}

struct SeparatorCase {
    const char *label;
    // An amount of 0 means that the attribute is not set on the sheet at all.
    int type, amount;
    // The parent is a path below ResourcePool. It decides both where the written sheet is looked
    // up and which way it is read back.
    const char *parent, *sheetType, *usage, *separatorAmount, *noOp;
};

class JdfSeparatorSheets : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(JdfSeparatorSheets, WrittenAndReadBack) {
    const SeparatorCase &c = GetParam();
    Ticket t;
    sheaf_int_object_s *sheet = nullptr;
    ASSERT_EQ(newSeparatorSheet(&sheet, c.type, nullptr), 0);
    if (c.amount) {
        ASSERT_EQ(setIntegerAttribute(sheet, "separator-sheet-amount", c.amount), 0);
    }
    ASSERT_EQ(setObjectAttribute(t.job(), "job-separator-sheets", sheet), 0);
    Writer w(t.get());
    sheaf_int_attr_s *sheets = get(t.job(), "job-separator-sheets");
    writeSeparatorSheets(w.ctx(), sheets);
    // The attribute from get is released once the writer is done with it. The sheets stay with the
    // job.
    destroyAttribute(sheets);
    Jdf jdf(documentText(w));
    DOMElement *written = jdf.find(std::string("ResourcePool/") + c.parent + "/InsertSheet");
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(attr(written, "SheetType"), c.sheetType);
    EXPECT_EQ(attr(written, "SheetUsage"), c.usage);
    EXPECT_EQ(attr(written, "velacrest:SeparatorAmount"), c.separatorAmount);
    EXPECT_EQ(attr(written, "velacrest:NoOp"), c.noOp);
    Ticket back;
    // The 21 characters are the length of DigitalPrintingParams. Sheets under Disjointing go
    // through the reader for the whole ticket, because readLayoutSheets finds only those of
    // LayoutPreparationParams.
    if (std::strncmp(c.parent, "DigitalPrintingParams", 21) == 0)
        readInto(jdf.text(), back);
    else
        readLayoutSheets(jdf, back);
    std::vector<sheaf_int_object_s *> read = objs(back.job(), "job-separator-sheets");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(intOf(read[0], "separator-sheet-type"), c.type);
    // Only slip copies, type 3, carry an amount. The trailer row sets 5 as well, but it is not
    // written and reads back as 0.
    EXPECT_EQ(intOf(read[0], "separator-sheet-amount", 0), c.type == 3 ? c.amount : 0);
}

// The type picks element and place: 1 and 2 are job sheets in the layout parameters, 3 is a slip
// copy in Disjointing. Types 4 and 5 switch the two groups off, each in the place of its own
// group, with NoOp and no SheetUsage.
INSTANTIATE_TEST_SUITE_P(
    Cases, JdfSeparatorSheets,
    ::testing::Values(
        SeparatorCase{"slipCopy", 3, 5, "DigitalPrintingParams/Disjointing", "SeparatorSheet", "SlipCopy", "5", kNone},
        SeparatorCase{"trailer", 1, 5, "LayoutPreparationParams", "JobSheet", "Trailer", kNone, kNone},
        SeparatorCase{"header", 2, 0, "LayoutPreparationParams", "JobSheet", "Header", kNone, kNone},
        SeparatorCase{"jobSheetsOff", 4, 0, "LayoutPreparationParams", "JobSheet", kNone, kNone, "true"},
        SeparatorCase{"separatorsOff", 5, 0, "DigitalPrintingParams/Disjointing", "SeparatorSheet", kNone, kNone,
                      "true"}),
    LabelName());

TEST(JdfSeparatorSheets, SlipUsageMakesNoSheet) {
    Ticket back;
    // Slip is close to SlipCopy but is not taken for it. The element is passed over and the list
    // stays empty.
    readInto(jdfText(kEmptyJobTypes,
                     "<DigitalPrintingParams ID=\"DPP0\"><Disjointing><InsertSheet SheetType=\"SeparatorSheet\" "
                     "SheetUsage=\"Slip\"/></Disjointing></DigitalPrintingParams>",
                     ""),
             back);
    EXPECT_TRUE(objs(back.job(), "job-separator-sheets").empty());
}

TEST(JdfBannerSheets, SwitchedOffSheetEndsTheList) {
    Ticket t;
    std::vector<void *> sheets;
    // The order matters: type 3 switches banner sheets off and comes first, so the header of type
    // 2 behind it must not be written. One element with NoOp is left of the two.
    for (int type : {3, 2}) {
        sheaf_int_object_s *s = nullptr;
        ASSERT_EQ(newBannerSheet(&s, type), 0);
        sheets.push_back(s);
    }
    sheets.push_back(nullptr);
    ASSERT_EQ(setObjectsAttribute(t.job(), "job-banner-sheets", sheets.data()), 0);
    Writer w(t.get());
    sheaf_int_attr_s *attr0 = get(t.job(), "job-banner-sheets");
    writeBannerSheets(w.ctx(), attr0);
    destroyAttribute(attr0);
    Jdf jdf(documentText(w));
    std::vector<DOMElement *> written = jdf.findAll("ResourcePool/LayoutPreparationParams/InsertSheet");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(attr(written[0], "velacrest:NoOp"), "true");
    // Banner and separator sheets can both be written as JobSheet in the same place. This mark is
    // what lets the reader put the sheet into the banner list.
    EXPECT_EQ(attr(written[0], "velacrest:BannerSheet"), "true");
    Ticket back;
    readLayoutSheets(jdf, back);
    std::vector<sheaf_int_object_s *> read = objs(back.job(), "job-banner-sheets");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(intOf(read[0], "banner-sheet-type"), 3);
}

TEST(JdfBannerSheets, HeaderWithTextRoundTrips) {
    Ticket t;
    sheaf_int_object_s *sheet = nullptr;
    ASSERT_EQ(newBannerSheet(&sheet, 2), 0);
    ASSERT_EQ(setStringAttribute(sheet, "banner-sheet-text", "Job for Ann"), 0);
    ASSERT_EQ(setObjectAttribute(t.job(), "job-banner-sheets", sheet), 0);
    Writer w(t.get());
    sheaf_int_attr_s *attr0 = get(t.job(), "job-banner-sheets");
    writeBannerSheets(w.ctx(), attr0);
    destroyAttribute(attr0);
    Jdf jdf(documentText(w));
    DOMElement *written = jdf.find("ResourcePool/LayoutPreparationParams/InsertSheet");
    EXPECT_EQ(attr(written, "SheetType"), "JobSheet");
    EXPECT_EQ(attr(written, "SheetUsage"), "Header");
    // The banner text has no attribute on the InsertSheet. It travels as the JobFormat of a
    // JobField nested in the layout mark, and the read has to find it there again.
    EXPECT_EQ(attr(find(written, "Layout/Mark/JobField"), "JobFormat"), "Job for Ann");
    Ticket back;
    readLayoutSheets(jdf, back);
    std::vector<sheaf_int_object_s *> read = objs(back.job(), "job-banner-sheets");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(intOf(read[0], "banner-sheet-type"), 2);
    EXPECT_EQ(textOf(read[0], "banner-sheet-text"), "Job for Ann");
    EXPECT_EQ(compareObjects(read[0], sheet), 0);
}

/* A RunList with Run partitions holding the given InsertSheets. */
Jdf runListWith(const std::string &runs) {
    // The RunList is the only resource, and there are no links, so the tests can hand it straight
    // to readInsertSheetElements.
    return Jdf(jdfText(kEmptyJobTypes, "<RunList ID=\"RL0\" PartIDKeys=\"Run\">" + runs + "</RunList>", ""));
}

TEST(JdfRunInsertSheets, PositionPicksTheFirstOrLastPageOfEachRange) {
    Jdf jdf = runListWith("<RunList Run=\"0\" Pages=\"4 ~ 7 9 ~ 9\">"
                          "<InsertSheet SheetType=\"InsertSheet\" SheetUsage=\"Header\"/>"
                          "<InsertSheet SheetType=\"InsertSheet\" SheetUsage=\"Trailer\" DescriptiveName=\"Cover\">"
                          "<RunList PageCopies=\"2\"/></InsertSheet>"
                          "<InsertSheet SheetType=\"Other\" SheetUsage=\"Header\"/></RunList>");
    // The page list of run 0 as the reader expects it: one entry for each range in Pages, with the
    // run key repeated. The array is null-terminated, like the other lists.
    run_pages_s first{"0", 4, 7}, second{"0", 9, 9};
    run_pages_s *pages[] = {&first, &second, nullptr};
    Ticket back;
    EXPECT_EQ(readInsertSheetElements(jdf.pool("RunList"), back.job(), nullptr, pages, nullptr), 0);
    std::vector<sheaf_int_object_s *> read = objs(back.job(), "job-insert-sheets");
    // All three elements become insert sheets, including the one whose SheetType is Other.
    ASSERT_EQ(read.size(), 3u);
    struct Expected {
        int position;
        long firstPage, secondPage;
        int content, copies;
    } expected[] = {{2, 4, 9, 0, kUnset}, {1, 7, 9, 3, 2}, {0, 4, 9, 0, kUnset}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(intOf(read[i], "insert-sheet-position", 0), expected[i].position);
        EXPECT_EQ(intOf(read[i], "insert-sheet-content", 0), expected[i].content);
        EXPECT_EQ(intOf(read[i], "insert-sheet-copies"), expected[i].copies);
        sheaf_int_attr_s *p = get(read[i], "insert-sheet-pages");
        ASSERT_EQ(getNumValues(p), 2);
        // The two values must be fetched in this order, since nextValue advances through the pages
        // in the order in which they were stored.
        auto *a = static_cast<sheaf_int_range_s *>(nextValue(p));
        auto *b = static_cast<sheaf_int_range_s *>(nextValue(p));
        // Each place is a range of a single page, so the lower and the upper bound are equal.
        EXPECT_EQ(getLower(a), expected[i].firstPage);
        EXPECT_EQ(getUpper(a), expected[i].firstPage);
        EXPECT_EQ(getLower(b), expected[i].secondPage);
        destroyAttribute(p);
    }
}

TEST(JdfRunInsertSheets, FillSheetIsAStartPage) {
    Jdf jdf = runListWith("<RunList Run=\"3\" Pages=\"12 ~ 20\">"
                          "<InsertSheet SheetType=\"FillSheet\" SheetUsage=\"FillForceBack\"/></RunList>");
    // The key 3 has to match the Run attribute of the partition, and the lower bound 12 becomes
    // the start page.
    run_pages_s entry{"3", 12, 20};
    run_pages_s *pages[] = {&entry, nullptr};
    Ticket back;
    readInsertSheetElements(jdf.pool("RunList"), back.job(), nullptr, pages, nullptr);
    // A fill sheet adds no insert sheet. It is recorded only as a page that must start on a given
    // side, here side 1 for FillForceBack.
    EXPECT_TRUE(objs(back.job(), "job-insert-sheets").empty());
    sheaf_int_attr_s *starts = get(back.job(), "job-start-pages");
    ASSERT_EQ(getNumValues(starts), 1);
    auto *start = static_cast<sheaf_int_start_page_s *>(nextValue(starts));
    EXPECT_EQ(getPage(start), 12);
    EXPECT_EQ(getSheetSide(start), 1);
    destroyAttribute(starts);
}

TEST(JdfRunInsertSheets, RunInsertSheetMarksAndMediaReadBack) {
    Ticket t;
    sheaf_int_object_s *sheet = nullptr, *media = nullptr, *m = nullptr;
    ASSERT_EQ(newMedia(&media, "Divider"), 0);
    ASSERT_EQ(newInsertSheet(&sheet, 2, nullptr, media), 0);
    ASSERT_EQ(newMark(&m, "Chapter", 0, 3, 4), 0);
    ASSERT_EQ(setObjectAttribute(sheet, "insert-sheet-marks", m), 0);
    Writer w(t.get());
    // The sheet is written into the partition for run 0, the same key that the page entry uses for
    // the read below.
    DOMElement *run = find1stPartition(getRunList(w.ctx()), "0", "Run");
    writeInsertSheet(w.ctx(), appendChild(run, "InsertSheet"), sheet);
    Jdf jdf(documentText(w));
    // The sheet refers to its media by ID only, so the reader needs this list of the Media
    // elements to resolve the reference. The list grows from null and is released after the read.
    id_element_s **mediaList = nullptr;
    for (DOMElement *e : jdf.findAll("ResourcePool/Media"))
        addIdElementToList(e, &mediaList);
    Ticket target;
    run_pages_s entry{"0", 5, 8};
    run_pages_s *pages[] = {&entry, nullptr};
    readInsertSheetElements(jdf.pool("RunList"), target.job(), nullptr, pages, mediaList);
    destroyIdElementList(mediaList);
    std::vector<sheaf_int_object_s *> read = objs(target.job(), "job-insert-sheets");
    ASSERT_EQ(read.size(), 1u);
    // The name comes from the Media element, which shows that the reference was followed.
    EXPECT_EQ(textOf(firstObj(read[0], "insert-sheet-media"), "media-name"), "Divider");
    std::vector<sheaf_int_object_s *> marks = objs(read[0], "insert-sheet-marks");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(compareObjects(marks[0], m), 0);
    // Destroyed last because the mark m, which was handed to the sheet, is still needed for the
    // comparison above.
    destroy(sheet);
}

/* Many sheets of every kind in one ticket: each list comes back whole and
 * in order, and the ticket read back writes the same text again. */
TEST(JdfSpecialSheetLists, ManyOfEachKindKeepTheirOrderThroughWriteAndRead) {
    constexpr int kEach = 150;
    Ticket t;
    std::vector<void *> interleaves, banners, separators;
    for (int i = 0; i < kEach; ++i) {
        // The settings change at different rates so that neighbours differ. For i = 7 the position
        // is 2, the content 1 and the range 21 to 24. The content stays within 0 to 2, because a
        // cover would not be written and a switched off sheet would lose its range.
        sheaf_int_object_s *sheet = interleave(i % 2 ? 2 : 1, i % 3, {{3L * i, 3L * i + i % 4}});
        ASSERT_EQ(setIntegerAttribute(sheet, "insert-sheet-copies", i % 5 + 1), 0);
        interleaves.push_back(sheet);
        sheaf_int_object_s *banner = nullptr;
        // The type alternates between 1 and 2. Type 3 is kept out, since it would end the list and
        // drop the banners behind it.
        ASSERT_EQ(newBannerSheet(&banner, i % 2 + 1), 0);
        ASSERT_EQ(setStringAttribute(banner, "banner-sheet-text", ("Banner " + std::to_string(i)).c_str()), 0);
        banners.push_back(banner);
        int type = i % 3 + 1; /* trailer and header job sheets, slip copies */
        sheaf_int_object_s *separator = nullptr;
        ASSERT_EQ(newSeparatorSheet(&separator, type, nullptr), 0);
        if (type == 3) {
            // Set for slip copies only: on a job sheet the amount would be lost in writing, and
            // the full comparison below would fail.
            ASSERT_EQ(setIntegerAttribute(separator, "separator-sheet-amount", i + 1), 0);
        }
        separators.push_back(separator);
    }
    const std::vector<std::pair<const char *, std::vector<void *> *>> lists = {
        {"job-insert-sheets", &interleaves}, {"job-banner-sheets", &banners}, {"job-separator-sheets", &separators}};
    for (const auto &[name, values] : lists) {
        // The terminator goes into a copy, so the original vectors keep their true size for the
        // comparison after the read.
        std::vector<void *> terminated = *values;
        terminated.push_back(nullptr);
        ASSERT_EQ(setObjectsAttribute(t.job(), name, terminated.data()), 0);
    }
    std::string text = writeText(t.get());
    Ticket back;
    readInto(text, back);
    for (const auto &[name, values] : lists) {
        std::vector<sheaf_int_object_s *> read = objs(back.job(), name);
        ASSERT_EQ(read.size(), values->size()) << name;
        /* The job sheets of LayoutPreparationParams come before the slip
         * copies of Disjointing. */
        std::vector<sheaf_int_object_s *> expected;
        // The first pass collects all but the slip copies, the second the slip copies. With types
        // 1 2 3 1 2 3 the expected order of indexes is 0 1 3 4 2 5. For the other two lists slip
        // is always false, so the first pass takes everything in its original order.
        for (int pass = 0; pass < 2; ++pass)
            for (void *v : *values) {
                auto *o = static_cast<sheaf_int_object_s *>(v);
                bool slip = std::strcmp(name, "job-separator-sheets") == 0 && intOf(o, "separator-sheet-type") == 3;
                if (slip == (pass == 1)) expected.push_back(o);
            }
        for (size_t i = 0; i < read.size(); ++i)
            EXPECT_EQ(compareObjects(read[i], expected[i]), 0) << name << " " << i;
    }
    // The separators come back in a new order, yet the text must be identical, because job sheets
    // and slip copies are written to different parents and keep their order within each.
    EXPECT_EQ(writeText(back.get()), text);
}

/* One InsertSheet element of each kind in turn, in LayoutPreparationParams
 * and Disjointing, with media named by ID (the first Media of an ID counts). */
TEST(JdfSpecialSheetLists, MixedInsertSheetsJoinTheirOwnListsInDocumentOrder) {
    constexpr int kEach = 120;
    std::string media, layout, disjointing;
    for (int i = 0; i < kEach; ++i) {
        std::string n = std::to_string(i);
        media += "<Media ID=\"M" + n + "\" DescriptiveName=\"Stock " + n + "\"/>";
        // The second Media repeats the ID under another name. If a later entry replaced the first,
        // the names checked below would start with Shadow.
        media += "<Media ID=\"M" + n + "\" DescriptiveName=\"Shadow " + n + "\"/>";
        // The sheet index equals the loop counter, so a sheet's place in the result can be checked
        // by its lower bound.
        layout += "<InsertSheet SheetType=\"SeparatorSheet\" SheetUsage=\"Interleaved\" velacrest:SheetIndex=\"" + n +
                  "\"><Layout><MediaRef rRef=\"M" + n + "\"/></Layout></InsertSheet>";
        // The banner is placed before the plain job sheet, and both have SheetType JobSheet. Only
        // the BannerSheet mark separates them, so mixing them up would change the sizes of two
        // lists.
        layout += "<InsertSheet velacrest:BannerSheet=\"true\" SheetType=\"JobSheet\" SheetUsage=\"Header\">"
                  "<Layout><Mark><JobField JobFormat=\"Banner " + n + "\"/></Mark></Layout></InsertSheet>";
        layout += std::string("<InsertSheet SheetType=\"JobSheet\" SheetUsage=\"") + (i % 2 ? "Header" : "Trailer") +
                  "\"/>";
        disjointing += "<InsertSheet SheetType=\"SeparatorSheet\" SheetUsage=\"SlipCopy\" "
                       "velacrest:SeparatorAmount=\"" + std::to_string(i + 1) + "\"/>";
    }
    Ticket back;
    readInto(jdfText(kEmptyJobTypes,
                     media + "<LayoutPreparationParams ID=\"LPP0\">" + layout +
                         "</LayoutPreparationParams><DigitalPrintingParams ID=\"DPP0\"><Disjointing>" + disjointing +
                         "</Disjointing></DigitalPrintingParams>",
                     ""),
             back);
    std::vector<sheaf_int_object_s *> interleaves = objs(back.job(), "job-insert-sheets");
    std::vector<sheaf_int_object_s *> banners = objs(back.job(), "job-banner-sheets");
    std::vector<sheaf_int_object_s *> separators = objs(back.job(), "job-separator-sheets");
    ASSERT_EQ(interleaves.size(), size_t(kEach));
    ASSERT_EQ(banners.size(), size_t(kEach));
    // Job sheets and slip copies share one list, 120 of each, which makes 240.
    ASSERT_EQ(separators.size(), size_t(2 * kEach));
    for (int i = 0; i < kEach; ++i) {
        // firstObj returns an object pointer, but the values of this attribute are ranges, so the
        // pointer is cast back to the range type before use.
        auto *sheets = reinterpret_cast<sheaf_int_range_s *>(firstObj(interleaves[i], "insert-sheet-sheets"));
        ASSERT_NE(sheets, nullptr);
        EXPECT_EQ(getLower(sheets), i);
        EXPECT_EQ(textOf(firstObj(interleaves[i], "insert-sheet-media"), "media-name"), "Stock " + std::to_string(i));
        EXPECT_EQ(textOf(banners[i], "banner-sheet-text"), "Banner " + std::to_string(i));
        // Even numbers were written as Trailer, type 1, and odd ones as Header, type 2.
        EXPECT_EQ(intOf(separators[i], "separator-sheet-type"), i % 2 ? 2 : 1);
        // The slip copies follow all the job sheets, so the copy made in round i sits at kEach +
        // i: for i = 5 that is index 125, with amount 6.
        EXPECT_EQ(intOf(separators[kEach + i], "separator-sheet-type"), 3);
        EXPECT_EQ(intOf(separators[kEach + i], "separator-sheet-amount"), i + 1);
    }
}

} // namespace
