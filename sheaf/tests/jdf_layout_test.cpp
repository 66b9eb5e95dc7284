// Tests of the layout writer and reader: the run-list builder, remaining
// cell ranges, the LayoutPreparationParams partitions and values, runs,
// layout elements, containers, page lists, and tickets read back.
#include "jdf_test_support.h"
#include "sheaf_color.h"
#include "sheaf_jdf_layout.h"
#include "sheaf_sheets_marks.h"
#include "sheaf_ticket_io.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <climits>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace sheaf_test;
using xercesc::DOMElement;

namespace {

// Most tests here build their ranges with this. An upper bound of -1 leaves the range open to the
// last page, so range(0, -1) is the whole document, and negative bounds count from the end. The
// caller owns the result until it hands it to a run, a sheet or an attribute; tests that hand it
// to nobody call destroyRange themselves.
sheaf_int_range_s *range(long lower, long upper) {
    sheaf_int_range_s *r = nullptr;
    newRange(&r, lower, upper);
    return r;
}

// The returned string copies the characters before the local buffer goes out of scope. Equal
// bounds print as one number, so range(7, 7) gives "7" and range(2, 3) gives "2 ~ 3"; the expected
// texts throughout rely on this form.
std::string text(const sheaf_int_range_s *r) {
    char buffer[SHEAF_RANGE_TEXT_SIZE];
    return toStringRange(buffer, r);
}

/* An insert sheet at a position over the ranges. */
sheaf_int_object_s *insertSheet(int position, std::vector<std::pair<long, long>> pages) {
    std::vector<sheaf_int_range_s *> list;
    for (auto &p : pages)
        list.push_back(range(p.first, p.second));
    // No count is passed to newInsertSheet, so the list has to end with a null pointer.
    list.push_back(nullptr);
    sheaf_int_object_s *sheet = nullptr;
    // Position 2 puts the sheet before the first page of each range (a header), position 1 after
    // the last page (a trailer), as the run cases below expect.
    EXPECT_EQ(newInsertSheet(&sheet, static_cast<sheaf_position_t>(position), list.data(), nullptr), 0);
    return sheet;
}

/* An attribute of values, destroyed (with its values) by the holder. */
struct Values {
    sheaf_int_attr_s *attr = nullptr;
    // The values are kept here as well as in the attribute because destroying the attribute leaves
    // them alive; the destructor below has to release them one by one.
    std::vector<sheaf_int_object_s *> objects;
    std::vector<sheaf_int_start_page_s *> starts;
    Values(const char *name, const char *type) { newAttribute(&attr, name, type, nullptr); }
    ~Values() {
        // The attribute goes first, so it never holds pointers to values that are already
        // destroyed.
        destroyAttribute(attr);
        for (auto *o : objects) destroy(o);
        for (auto *s : starts) destroyStartPage(s);
    }
    void add(sheaf_int_object_s *o) {
        objects.push_back(o);
        addValue(attr, o);
    }
    void add(sheaf_int_start_page_s *s) {
        starts.push_back(s);
        addValue(attr, s);
    }
};

/* The runs as "first ~ last [b:names] [a:names] [front] [back]" joined by "|". */
std::string describe(run_list_s *runs, const std::map<sheaf_int_object_s *, std::string> &names) {
    std::string out;
    for (run_s *run = runs->head; run; run = run->next) {
        if (!out.empty()) out += "|";
        out += text(run->pages);
        // Both sheet arrays may be null, and otherwise end with a null entry. The lookup is by
        // pointer and at() throws for an unknown key, so this also checks that a run refers to the
        // very objects that were put into the attribute, not to copies of them.
        for (auto **s = run->before; s && *s; ++s) out += " b:" + names.at(*s);
        for (auto **s = run->after; s && *s; ++s) out += " a:" + names.at(*s);
        if (run->frontStartPage) out += " front";
        if (run->backStartPage) out += " back";
    }
    return out;
}

// One row of input with the text that describe() must give. Sheets are lettered in the order
// listed, the first being A, so the letters in the expected text refer back to that order. A start
// page of side 2 shows as "front", one of side 1 as "back".
struct RunCase {
    const char *name;
    std::vector<std::tuple<int, std::vector<std::pair<long, long>>>> sheets; /* position, pages */
    std::vector<std::pair<long, int>> starts;                                  /* page, side */
    const char *expected;
};

class RunBuilder : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunBuilder, PlacesSheetsAndStartPagesAtTheirBoundaries) {
    const RunCase &c = GetParam();
    Values sheets("job-insert-sheets", VT_OBJECT), starts("job-start-pages", VT_START_PAGE);
    std::map<sheaf_int_object_s *, std::string> names;
    for (auto &[position, pages] : c.sheets) {
        sheaf_int_object_s *s = insertSheet(position, pages);
        // The right side of an assignment is evaluated first since C++17, so names.size() is read
        // before names[s] inserts the key: the first sheet becomes A, the second B. With the other
        // order the letters would start at B.
        names[s] = std::string(1, static_cast<char>('A' + names.size()));
        sheets.add(s);
    }
    for (auto &[page, side] : c.starts) {
        sheaf_int_start_page_s *sp = nullptr;
        ASSERT_EQ(newStartPage(&sp, page, side), 0);
        starts.add(sp);
    }
    // getRuns handles sheets and start pages together: the sheets split the page order first in
    // describing a row, and start pages then mark or split the resulting runs.
    run_list_s *runs = getRuns(sheets.attr, starts.attr);
    ASSERT_NE(runs, nullptr);
    EXPECT_EQ(describe(runs, names), c.expected);
    // describe() follows the next pointers only, so the backward links of runs that were split off
    // are checked here on their own.
    for (run_s *run = runs->head; run && run->next; run = run->next) EXPECT_EQ(run->next->previous, run);
    // The runs are destroyed while the sheets and start pages they point to still exist; those
    // belong to the two Values holders and go at the end of the test.
    destroyRunList(runs);
}

// In HeaderTrailerStartPage, header A on page 3 splits before 3, trailer B on page 5 splits after
// 5, and the front start page 8 splits before 8, giving 0 ~ 2, 3 ~ 5, 6 ~ 7 and 8 ~ -1. In
// NegativePages the trailer on -1 needs no split, since -1 is already the last page. In
// OpenRangeRefused one open range makes the builder leave out the whole sheet, so its valid page 5
// causes no split either.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunBuilder,
    ::testing::Values(
        RunCase{"Nothing", {}, {}, "0 ~ -1"},
        RunCase{"HeaderTrailerStartPage", {{2, {{3, 3}}}, {1, {{5, 5}}}}, {{8, 2}}, "0 ~ 2|3 ~ 5 b:A a:B|6 ~ 7|8 ~ -1 front"},
        /* A header range goes before its first page, a trailer after its last. */
        RunCase{"HeaderRange", {{2, {{2, 4}}}}, {}, "0 ~ 1|2 ~ -1 b:A"},
        RunCase{"TrailerRange", {{1, {{2, 4}}}}, {}, "0 ~ 4 a:A|5 ~ -1"},
        RunCase{"TwoRangesOfOneSheet", {{2, {{2, 2}, {6, 7}}}}, {}, "0 ~ 1|2 ~ 5 b:A|6 ~ -1 b:A"},
        RunCase{"Interleave", {{2, {{0, -1}}}}, {}, "0 ~ -1"},
        RunCase{"OpenRangeRefused", {{2, {{3, -1}, {5, 5}}}}, {}, "0 ~ -1"},
        RunCase{"NegativePages", {{2, {{-3, -3}}}, {1, {{-1, -1}}}}, {}, "0 ~ -4|-3 ~ -1 b:A a:B"},
        RunCase{"BackStartPageOnFirstPage", {}, {{0, 1}}, "0 ~ -1 back"},
        RunCase{"LaterStartPageReplaces", {}, {{4, 2}, {4, 2}}, "0 ~ 3|4 ~ -1 front"},
        /* Two billion pages cost one split, not a walk over every page. */
        RunCase{"HugeRange", {{1, {{5, 2000000005}}}, {2, {{7, 2000000000}}}}, {},
                "0 ~ 6|7 ~ 2000000005 b:B a:A|2000000006 ~ -1"},
        /* Sheets and start pages out of page order land in the runs earlier ones split off. */
        RunCase{"OutOfOrder",
                {{1, {{9, 9}}}, {2, {{4, 4}}}, {2, {{12, 12}}}, {1, {{2, 2}}}, {2, {{9, 9}}}, {1, {{4, 4}}}},
                {{10, 1}, {4, 2}, {3, 2}, {0, 2}},
                "0 ~ 2 a:D front|3 front|4 b:B a:F front|5 ~ 8|9 b:E a:A|10 ~ 11 back|12 ~ -1 b:C"},
        RunCase{"MixedSigns", {{2, {{-5, -5}}}, {2, {{7, 7}}}, {1, {{-2, -2}}}, {1, {{3, 3}}}, {2, {{-1, -1}}}},
                {{-5, 1}, {8, 2}, {-1, 2}},
                "0 ~ 3 a:D|4 ~ 6|7 b:B|8 ~ -6 front|-5 ~ -2 b:A a:C back|-1 b:E front"},
        RunCase{"StartPagesInTrailerRuns", {{1, {{5, 5}}}, {1, {{2, 8}}}}, {{6, 2}, {3, 1}, {9, 1}},
                "0 ~ 2|3 ~ 5 a:A back|6 ~ 8 a:B front|9 ~ -1 back"},
        /* No run ends before the first page of page order or begins after its last. */
        RunCase{"ExtremePages",
                {{2, {{LONG_MAX, LONG_MAX}}}, {1, {{LONG_MAX, LONG_MAX}}}, {2, {{LONG_MIN, LONG_MIN}}},
                 {1, {{LONG_MIN, LONG_MIN}}}},
                {{LONG_MIN, 2}},
                "0 ~ 9223372036854775806|9223372036854775807 ~ -9223372036854775808 b:A a:D|"
                "-9223372036854775807 ~ -1"}),
    [](const auto &info) { return std::string(info.param.name); });

/* A run list built by hand need not cover the pages once; its runs are
 * searched in list order, the first run holding the page being split. */
TEST(RunBuilder, HandBuiltOverlappingRunsAreSearchedInListOrder) {
    run_s *first = nullptr, *second = nullptr;
    ASSERT_EQ(newRun(&first, range(0, 9)), 0);
    ASSERT_EQ(newRun(&second, range(5, -1)), 0);
    // No builder links these runs, so both directions are set by hand; a split has to keep them
    // consistent.
    first->next = second;
    second->previous = first;
    // calloc zeroes the structure, so only the head has to be set. A C allocation is used because
    // destroyRunList releases the list itself, not just its runs.
    auto *runs = static_cast<run_list_s *>(std::calloc(1, sizeof(run_list_s)));
    ASSERT_NE(runs, nullptr);
    runs->head = first;
    Values sheets("job-insert-sheets", VT_OBJECT);
    sheaf_int_object_s *header = insertSheet(2, {{7, 7}});
    sheets.add(header);
    // The step is called directly rather than through getRuns, which would build its own list
    // starting from 0 ~ -1.
    addInsertSheetRuns(runs, sheets.attr);
    // Page 7 lies in both 0 ~ 9 and 5 ~ -1. Only the first run that holds it is split, into 0 ~ 6
    // and 7 ~ 9, and the second run stays as it was.
    EXPECT_EQ(describe(runs, {{header, "A"}}), "0 ~ 6|7 ~ 9 b:A|5 ~ -1");
    destroyRunList(runs);
}

// Page order runs 0, 1, 2 and so on up to LONG_MAX, then from LONG_MIN up to -1. So -1 comes after
// 5, while -3 still comes before -1. The results are compared with exactly -1, 0 and 1, not just
// by sign.
TEST(RunBuilder, PageOrderPutsNegativePagesLast) {
    EXPECT_EQ(comparePageOrder(3, 3), 0);
    EXPECT_EQ(comparePageOrder(2, 3), -1);
    EXPECT_EQ(comparePageOrder(-1, 5), 1);
    EXPECT_EQ(comparePageOrder(5, -1), -1);
    EXPECT_EQ(comparePageOrder(-3, -1), -1);
}

// The count is the number of cells on the sheet. A count of 0 means it is not known, and then the
// last remaining range stays open, as in "6 ~ -1" instead of "6 ~ 7".
struct CellCase {
    const char *name;
    std::vector<std::pair<long, long>> cells;
    int count;
    std::vector<std::string> expected;
};

class RemainingCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(RemainingCells, AreTheUncoveredRangesOnce) {
    const CellCase &c = GetParam();
    std::vector<sheaf_int_range_s *> list;
    for (auto &p : c.cells) list.push_back(range(p.first, p.second));
    list.push_back(nullptr);
    sheaf_int_range_s **remaining = nullptr;
    int n = calculateRemainingCellIndex(list.data(), &remaining, c.count);
    // The array is expected even when nothing remains: with all cells covered, n is 0 and the
    // array holds just its closing null.
    ASSERT_NE(remaining, nullptr);
    std::vector<std::string> got;
    for (int i = 0; i < n; ++i) {
        got.push_back(text(remaining[i]));
        // The caller owns both the returned ranges and the array that holds them, so each range is
        // destroyed here and the array is freed separately below.
        destroyRange(remaining[i]);
    }
    EXPECT_EQ(remaining[n], nullptr);
    std::free(remaining);
    // The loop also reaches the closing null entry, so destroyRange is called with null once per
    // case.
    for (auto *r : list) destroyRange(r);
    EXPECT_EQ(got, c.expected);
}

// With cells 0 ~ 1 and 4 ~ 5 of 8 covered, the gaps are 2 ~ 3 and 6 ~ 7, in ascending order
// whatever the order of the input. In Overlapping, 2 ~ 3 lies inside 0 ~ 5 and must not reopen the
// cells after 3, so only 6 ~ 7 remains. An open range such as 3 ~ -1 covers everything from its
// start.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemainingCells,
    ::testing::Values(CellCase{"WithCount", {{0, 1}, {4, 5}}, 8, {"2 ~ 3", "6 ~ 7"}},
                      CellCase{"WithoutCount", {{0, 1}, {4, 5}}, 0, {"2 ~ 3", "6 ~ -1"}},
                      CellCase{"Unordered", {{4, 5}, {0, 1}}, 8, {"2 ~ 3", "6 ~ 7"}},
                      CellCase{"Overlapping", {{0, 5}, {2, 3}}, 8, {"6 ~ 7"}},
                      CellCase{"AllCovered", {{0, 7}}, 8, {}},
                      CellCase{"OpenRange", {{3, -1}}, 8, {"0 ~ 2"}},
                      CellCase{"WholeRangeOnly", {{0, -1}}, 8, {}},
                      CellCase{"SingleCells", {{1, 1}, {3, 3}}, 4, {"0", "2"}}),
    [](const auto &info) { return std::string(info.param.name); });

// A range is contained when an entry has the same two bounds. c is a different object with the
// bounds of a and is found, while d, 0 ~ 2, overlaps a but matches no entry and is not.
TEST(RemainingCells, ContainsComparesBounds) {
    sheaf_int_range_s *a = range(0, 1), *b = range(4, 5), *c = range(0, 1), *d = range(0, 2);
    sheaf_int_range_s *list[] = {a, b, nullptr};
    EXPECT_EQ(contatinsCellIndex(list, c), 1);
    EXPECT_EQ(contatinsCellIndex(list, d), 0);
    for (auto *r : {a, b, c, d}) destroyRange(r);
}

/* ---- Written documents ------------------------------------------------- */

/*
 * The layout steps of the writer in their order, with the job level where
 * the job-level resource step writes it; the document as text. The other
 * families' steps have no part in what is tested here.
 */
std::string layoutText(sheaf_int_object_s *ticket) {
    // The writer owns the context, and c is only borrowed from it, so w must live until the
    // document has been turned into text.
    Writer w(ticket);
    jdf_template_info_s *c = w.ctx();
    sheaf_int_object_s *job = getJob(ticket);
    // The cell partitions have to be open before the page ranges are written, because the RunIndex
    // partitions are nested inside them. PageCellsOpenCellIndexPartitionsWithRemainingCells checks
    // that nesting.
    writePageCellPartitions(c, job);
    writeAbstractJobDocPageAttributes(c, job, nullptr, nullptr);
    writePageList(c, job);
    writeRuns(c, job);
    getInterpretingParams(c);
    getDigitalPrintingParams(c);
    getLayoutPreparationParams(c);
    writeBindingEdge(c, job);
    writeDocuments(c, job);
    writePageRanges(c, job);
    // These steps share one signature, so they can run from a list. The list order is the order in
    // which they run.
    for (jdf_write_step_fn step : {writeMirrorAttribute, writePresentationOrder, writeImplicitGutter, writeNumberUpFitBox,
                                   writeFinishingAndCreep, writeDoubleImposition, writeResolutionImage})
        step(c, job);
    char *text = writeJDFJobTicket(c->document);
    // The text is copied before its buffer is released. If writing fails and gives null, the
    // result is an empty string, which the Written constructor reports as a failed expectation.
    std::string out = text ? text : "";
    releaseXMLBuffer(text);
    return out;
}

/* A written and parsed ticket with its pool's resources. */
class Written {
  public:
    // Writes the ticket, parses the text again and keeps the root JDF element, so tests look at
    // the document as a reader would see it rather than at the writer's own tree.
    explicit Written(sheaf_int_object_s *ticket) {
        text_ = layoutText(ticket);
        EXPECT_FALSE(text_.empty());
        EXPECT_EQ(getDOMDocument(text_.c_str(), &info_, 0).code, 0);
        jdf_node_info_s node;
        initializeJDFNodeInfo(&node);
        getJDFNode(info_.document, &node);
        root_ = node.node;
        // Only the node info's own contents are released here. The element in root_ belongs to the
        // parsed document and stays usable until the destructor.
        destroyJDFNodeInfoContents(node);
    }
    ~Written() {
        // The document contents are released before the parser that produced them. Every element
        // obtained through this class dies here, so tests must not keep one longer than the
        // Written object.
        destroyDocumentInfoContents(info_);
        destroyParser(&info_);
    }
    DOMElement *pool() const { return child(root_, "ResourcePool"); }
    // With an empty id the first resource of that name is returned, otherwise the one with that
    // ID. The result is null if none fits, so tests check it or expect it.
    DOMElement *resource(const char *name, const std::string &id = "") const {
        for (DOMElement *e : children(pool(), name))
            if (id.empty() || attr(e, "ID") == id) return e;
        return nullptr;
    }
    DOMElement *lpp() const { return resource("LayoutPreparationParams"); }
    // A RunList counts as the documents' list when it refers to a layout element directly or has
    // nested RunList parts. If none does, the first RunList in the pool is returned.
    DOMElement *runList() const {
        for (DOMElement *e : children(pool(), "RunList"))
            if (!children(e, "LayoutElementRef").empty() || !children(e, "RunList").empty()) return e;
        return resource("RunList");
    }
    const std::string &text() const { return text_; }

  private:
    std::string text_;
    document_info_s info_{};
    DOMElement *root_ = nullptr;
};

/* The partitions named LayoutPreparationParams with key = value. */
std::vector<DOMElement *> parts(DOMElement *e, const char *key) {
    // An absent attribute reads as an empty string, so a child without the key is left out. Only
    // the direct partitions of e are looked at, which lets tests step down one partition level at
    // a time.
    std::vector<DOMElement *> out;
    for (DOMElement *p : children(e, "LayoutPreparationParams"))
        if (!attr(p, key).empty()) out.push_back(p);
    return out;
}

// The result keeps the order and number of the elements, with "" where the attribute is absent.
// That is why a list such as {"true", "", "true"} can show exactly which element lacks it.
std::vector<std::string> values(const std::vector<DOMElement *> &elements, const char *name) {
    std::vector<std::string> out;
    for (DOMElement *e : elements) out.push_back(attr(e, name));
    return out;
}

sheaf_int_object_s *pageCell(long lower, long upper, int side = 0) {
    sheaf_int_object_s *cell = nullptr;
    newPageCellInfo(&cell, range(lower, upper));
    // Side 0 means the attribute is not set at all, so the cell applies to both sides. The writer
    // gives side 2 as "Front".
    if (side) setIntegerAttribute(cell, "page-cell-sheet-side", side);
    return cell;
}

// Appends one object to an attribute that may already hold some. It copies the current attribute
// or starts an empty one, adds the value to that and sets the result, so calling it twice leaves
// both objects. The function returns void because the ASSERT macro can only be used in such a
// function; a failure leaves this helper but not the calling test.
void addObject(sheaf_int_object_s *obj, const char *name, sheaf_int_object_s *value) {
    sheaf_int_attr_s *current = get(obj, name), *copy = nullptr;
    if (current)
        cloneAttribute(&copy, current);
    else
        newAttribute(&copy, name, VT_OBJECT, nullptr);
    // get hands out an attribute that the caller has to destroy. For a first value there was none,
    // so this call gets null.
    destroyAttribute(current);
    addValue(copy, value);
    ASSERT_EQ(set(obj, copy), 0);
    // set does not take over the attribute passed to it, so the copy is still released here.
    destroyAttribute(copy);
}

TEST(LayoutWriter, PageCellsOpenCellIndexPartitionsWithRemainingCells) {
    Ticket t;
    sheaf_int_object_s *job = t.job();
    // 2 by 4 makes 8 cells on the sheet. The two job cells cover 0 ~ 1 and 4 ~ 5, which leaves 2 ~
    // 3 and 6 ~ 7 for the writer to fill in.
    setIntegerAttribute(job, "job-number-up-x", 2);
    setIntegerAttribute(job, "job-number-up-y", 4);
    addObject(job, "job-page-cells", pageCell(0, 1));
    addObject(job, "job-page-cells", pageCell(4, 5));
    sheaf_int_object_s *pr = pageRange(0, 3);
    // This cell covers the whole sheet, so its values have to appear under every cell partition,
    // including the two that exist only to fill the gaps.
    sheaf_int_object_s *cell = pageCell(0, -1);
    setIntegerAttribute(cell, "page-cell-rotation", 2);
    addObject(pr, "page-range-page-cells", cell);
    setIntegerAttribute(pr, "page-range-sides", 4);
    addObject(job, "job-page-ranges", pr);

    Written w(t.get());
    DOMElement *lpp = w.lpp();
    ASSERT_NE(lpp, nullptr);
    // The keys name the partition levels from the outside in, and the writer leaves a blank after
    // each one.
    EXPECT_EQ(attr(lpp, "PartIDKeys"), "CellIndex RunIndex ");
    std::vector<DOMElement *> cells = parts(lpp, "CellIndex");
    // The cells given by the job come first in their own order, followed by the remaining ranges.
    EXPECT_EQ(values(cells, "CellIndex"), (std::vector<std::string>{"0 ~ 1", "4 ~ 5", "2 ~ 3", "6 ~ 7"}));
    for (DOMElement *c : cells) {
        std::vector<DOMElement *> runs = parts(c, "RunIndex");
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(attr(runs[0], "RunIndex"), "0 ~ 3");
        EXPECT_NE(child(runs[0], "PageCell"), nullptr);
        EXPECT_EQ(attr(runs[0], "Sides"), "TwoSidedFlipX");
    }
    EXPECT_NE(child(cells[0], "PageCell"), nullptr);
    // Partition 2 is the filler for 2 ~ 3. It has no page cell of its own, only the one nested in
    // its RunIndex partition.
    EXPECT_EQ(child(cells[2], "PageCell"), nullptr);
}

// A cell for the front alone opens a Side level. The back then needs a partition too, even without
// a page cell, because the page range 1 ~ 2 has to be reachable from both sides.
TEST(LayoutWriter, SidePartitionGetsAnEmptyPartner) {
    Ticket t;
    sheaf_int_object_s *job = t.job();
    addObject(job, "job-page-cells", pageCell(0, -1, 2));
    sheaf_int_object_s *pr = pageRange(1, 2);
    addObject(pr, "page-range-page-cells", pageCell(0, -1));
    addObject(job, "job-page-ranges", pr);
    Written w(t.get());
    EXPECT_EQ(attr(w.lpp(), "PartIDKeys"), "Side RunIndex ");
    std::vector<DOMElement *> sides = parts(w.lpp(), "Side");
    EXPECT_EQ(values(sides, "Side"), (std::vector<std::string>{"Front", "Back"}));
    EXPECT_NE(child(sides[0], "PageCell"), nullptr);
    for (DOMElement *s : sides) EXPECT_EQ(values(parts(s, "RunIndex"), "RunIndex"), std::vector<std::string>{"1 ~ 2"});
}

// A cell over the whole range with no side singles nothing out, so no partition is opened and the
// PageCell stands directly in the resource.
TEST(LayoutWriter, WholeRangePageCellStandsInTheResource) {
    Ticket t;
    addObject(t.job(), "job-page-cells", pageCell(0, -1));
    Written w(t.get());
    EXPECT_EQ(attr(w.lpp(), "PartIDKeys"), "");
    EXPECT_NE(child(w.lpp(), "PageCell"), nullptr);
}

// One row of job attributes, integers and doubles listed apart because they use different setters,
// with the resource attributes expected from them.
struct NumberUpCase {
    const char *name;
    std::vector<std::pair<const char *, int>> ints;
    std::vector<std::pair<const char *, double>> doubles;
    std::map<std::string, std::string> expected; /* "" = absent */
};

class NumberUp : public ::testing::TestWithParam<NumberUpCase> {};

TEST_P(NumberUp, WritesNumberUpStepRepeatAndBox) {
    Ticket t;
    for (auto &[n, v] : GetParam().ints) ASSERT_EQ(setIntegerAttribute(t.job(), n, v), 0) << n;
    for (auto &[n, v] : GetParam().doubles) ASSERT_EQ(setDoubleAttribute(t.job(), n, v), 0) << n;
    Written w(t.get());
    for (auto &[name, value] : GetParam().expected) EXPECT_EQ(attr(w.lpp(), name.c_str()), value) << name;
}

// A missing partner value is filled in: x = 2 alone gives NumberUp "2 1", a gutter x of 3.5 gives
// "3.5 0", and a creep y of 1 gives "0 1". StepRepeat appears only when both the copies switch and
// a number-up value are set, so copies alone write neither attribute.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberUp,
    ::testing::Values(
        NumberUpCase{"OnlyX", {{"job-number-up-x", 2}}, {}, {{"NumberUp", "2 1"}, {"StepRepeat", ""}}},
        NumberUpCase{"WithCopies", {{"job-number-up-x", 2}, {"job-number-up-copies", 1}}, {},
                     {{"NumberUp", "2 1"}, {"StepRepeat", "2 1 1"}}},
        NumberUpCase{"CopiesWithoutNumberUp", {{"job-number-up-copies", 1}}, {}, {{"NumberUp", ""}, {"StepRepeat", ""}}},
        NumberUpCase{"SurfaceContentsBox", {}, {{"job-number-up-scb-upper-right-x", 100}}, {{"SurfaceContentsBox", "0 0 100 0"}}},
        NumberUpCase{"JobOnly",
                     {{"job-binding-edge", 2}, {"job-number-up-fit-box", 1}, {"job-number-up-finishing-order", 2}},
                     {{"job-number-up-gutter-x", 3.5}, {"job-number-up-creep-y", 1}},
                     {{"BindingEdge", "Left"},
                      {"velacrest:FitBox", "CropBoxToClipBox"},
                      {"FinishingOrder", "GatherFold"},
                      {"ImplicitGutter", "3.5 0"},
                      {"CreepValue", "0 1"}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LayoutWriter, FitPolicyAndImageShiftOfJobAndDocument) {
    Ticket t;
    sheaf_int_object_s *job = t.job();
    setIntegerAttribute(job, "job-rotate-to-match-binding-edge", 1);
    setDoubleAttribute(job, "job-image-shift-back-x", 5);
    sheaf_int_object_s *second = nullptr;
    newDocument(&second, "b.pdf");
    addDocument(job, second);
    // Level 0 makes the writer treat the documents one by one, which is what allows a DocIndex
    // partition for the second document.
    setIntegerAttribute(job, "job-level-pages", 0);
    setIntegerAttribute(second, "document-fit-policy", 1);
    Written w(t.get());
    EXPECT_EQ(child(w.lpp(), "FitPolicy"), nullptr); /* the binding-edge switch alone writes none */
    DOMElement *shift = child(w.lpp(), "ImageShift");
    ASSERT_NE(shift, nullptr);
    EXPECT_EQ(attr(shift, "ShiftBack"), "5 0");
    std::vector<DOMElement *> docs = parts(w.lpp(), "DocIndex");
    // A new ticket already has one document, so the added one has index 1. The first has no layout
    // values of its own and gets no partition.
    ASSERT_EQ(values(docs, "DocIndex"), std::vector<std::string>{"1"});
    EXPECT_NE(child(docs[0], "FitPolicy"), nullptr);
}

TEST(LayoutWriter, PageListsAreWrittenWhole) {
    /* Two page lists that agree in their first 255 characters stay two partitions. */
    Ticket t;
    std::vector<std::string> lists;
    for (int last : {9001, 9002}) {
        sheaf_int_attr_s *pages = nullptr;
        newAttribute(&pages, "page-range-pages", VT_RANGE, nullptr);
        std::string expected;
        // The sixty ranges take 577 characters, and the last page number adds a blank and four
        // digits. The two lists therefore differ only in character 582, and a writer that
        // shortened them would merge the two partitions.
        for (long p = 0; p < 60; ++p) {
            addValue(pages, range(p * 10, p * 10 + 5));
            expected += (p ? " " : "") + std::to_string(p * 10) + " ~ " + std::to_string(p * 10 + 5);
        }
        addValue(pages, range(last, last));
        expected += " " + std::to_string(last);
        sheaf_int_object_s *pr = pageRange(0, 0);
        // The pages set here replace the 0 ~ 0 with which the page range was made.
        ASSERT_EQ(set(pr, pages), 0);
        destroyAttribute(pages);
        setIntegerAttribute(pr, "page-range-sides", 3);
        addObject(t.job(), "job-page-ranges", pr);
        lists.push_back(expected);
    }
    Written w(t.get());
    EXPECT_EQ(values(parts(w.lpp(), "RunIndex"), "RunIndex"), lists);
}

/* ---- Runs and layout elements --------------------------------------------- */

std::vector<DOMElement *> runParts(DOMElement *runList) {
    // Keeps only nested lists that carry a Run index, in document order. They are the partitions
    // the run writer produces.
    std::vector<DOMElement *> out;
    for (DOMElement *p : children(runList, "RunList"))
        if (!attr(p, "Run").empty()) out.push_back(p);
    return out;
}

TEST(RunWriter, PerDocumentRunsEndEachDocument) {
    Ticket t;
    sheaf_int_object_s *job = t.job();
    setIntegerAttribute(job, "job-level-pages", 0);
    sheaf_int_object_s *second = nullptr;
    newDocument(&second, "b.pdf");
    addDocument(job, second);
    // The header on page 3 splits only the second document, into 0 ~ 2 and 3 ~ -1.
    addObject(second, "document-insert-sheets", insertSheet(2, {{3, 3}}));
    Written w(t.get());
    std::vector<DOMElement *> runs = runParts(w.runList());
    // Run numbers go on across documents instead of starting again at 0, and only the last run of
    // each document is marked as its end.
    EXPECT_EQ(values(runs, "Run"), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(values(runs, "Pages"), (std::vector<std::string>{"0 ~ -1", "0 ~ 2", "3 ~ -1"}));
    EXPECT_EQ(values(runs, "EndOfDocument"), (std::vector<std::string>{"true", "", "true"}));
    std::vector<std::string> refs;
    for (DOMElement *r : runs) refs.push_back(attr(child(r, "LayoutElementRef"), "rRef"));
    EXPECT_EQ(refs, (std::vector<std::string>{"doc0", "doc1", "doc1"}));
    EXPECT_NE(w.resource("LayoutElement", "doc0"), nullptr);
    EXPECT_NE(w.resource("LayoutElement", "doc1"), nullptr);
}

// At job level one set of runs stands for all documents. The start page on page 2 splits it into 0
// ~ 1 and 2 ~ -1, no run is marked as a document end, and only one layout element is written. The
// documents' own sides differ from the job's, but they open no DocIndex partition.
TEST(RunWriter, JobLevelRunsReferToTheFirstDocument) {
    Ticket t;
    sheaf_int_object_s *job = t.job();
    setIntegerAttribute(job, "job-level-pages", 1);
    setIntegerAttribute(job, "job-sides", 3);
    for (int i = 0; i < 2; ++i) {
        sheaf_int_object_s *d = nullptr;
        newDocument(&d, "x.pdf");
        setIntegerAttribute(d, "document-sides", 4);
        addDocument(job, d);
    }
    sheaf_int_start_page_s *sp = nullptr;
    newStartPage(&sp, 2, 1);
    setDescription(sp, 1);
    sheaf::setOne(job, "job-start-pages", VT_START_PAGE, sp);
    Written w(t.get());
    std::vector<DOMElement *> runs = runParts(w.runList());
    EXPECT_EQ(values(runs, "Pages"), (std::vector<std::string>{"0 ~ 1", "2 ~ -1"}));
    EXPECT_EQ(values(runs, "EndOfDocument"), (std::vector<std::string>{"", ""}));
    DOMElement *sheet = child(runs[1], "InsertSheet");
    ASSERT_NE(sheet, nullptr);
    // Side 1 of the start page is the back, and the sheet is described as one that fills up to it.
    EXPECT_EQ(attr(sheet, "SheetUsage"), "FillForceBack");
    EXPECT_EQ(attr(sheet, "SheetType"), "FillSheet");
    EXPECT_EQ(attr(sheet, "DescriptiveName"), "Cover");
    EXPECT_EQ(children(w.pool(), "LayoutElement").size(), 1u);
    EXPECT_TRUE(parts(w.lpp(), "DocIndex").empty());
}

TEST(LayoutElementWriter, SharedContainerIsWrittenOnce) {
    Ticket t;
    sheaf_int_object_s *job = t.job();
    setIntegerAttribute(job, "job-level-pages", 0);
    sheaf_int_object_s *second = nullptr;
    newDocument(&second, "b.pdf");
    addDocument(job, second);
    sheaf_int_object_s **docs = getDocuments(job);
    for (int i = 0; i < 2; ++i) {
        sheaf_int_object_s *c = nullptr;
        // Each document gets its own container object with the same format and name. The writer
        // has to recognise them as equal by value, since the pointers differ.
        newContainer(&c, "application/zip", "pack.zip");
        setObjectAttribute(docs[i], "document-container", c);
    }
    Written w(t.get());
    std::vector<DOMElement *> specs = children(w.pool(), "FileSpec");
    ASSERT_EQ(values(specs, "ID"), std::vector<std::string>{"Container0"});
    EXPECT_EQ(attr(specs[0], "URL"), "pack.zip");
    for (const char *id : {"doc0", "doc1"}) {
        DOMElement *fs = child(w.resource("LayoutElement", id), "FileSpec");
        // The zip format is expressed as a compression on the document's FileSpec, while the
        // container itself is only referred to by ID.
        EXPECT_EQ(attr(fs, "Compression"), "Deflate");
        EXPECT_EQ(attr(child(child(fs, "Container"), "FileSpecRef"), "rRef"), "Container0");
    }
}

TEST(LayoutElementWriter, ManyDocumentsNumberTheirContainersByFirstUse) {
    /* containers equal in file name and format share the number of the
     * first; those without a file name are equal when their formats are */
    const char *const files[] = {"a.zip", "b.zip", nullptr, "a.zip", "c.zip"};
    const char *const formats[] = {"application/zip", "application/zip", "application/zip",
                                   "application/x-tar", "application/zip"};
    constexpr int kDocuments = 400;
    Ticket t;
    sheaf_int_object_s *job = t.job();
    setIntegerAttribute(job, "job-level-pages", 0);
    // The count starts at 1 because the ticket already holds its first document.
    for (int i = 1; i < kDocuments; ++i) {
        sheaf_int_object_s *d = nullptr;
        newDocument(&d, ("d" + std::to_string(i) + ".pdf").c_str());
        addDocument(job, d);
    }
    sheaf_int_object_s **docs = getDocuments(job);
    std::vector<std::string> expected; /* rRef of each document */
    std::vector<std::string> keys;     /* the containers in order of first use */
    for (int i = 0; i < kDocuments; ++i) {
        // The formula mixes the kinds so that their first uses are out of table order: documents 0
        // to 4 take kinds 0, 2, 4, 1 and 3. Container1 is therefore the one without a file name,
        // and b.zip becomes Container3.
        const int kind = (i * 7 + i / 5) % 5;
        // The key joins name and format, so a.zip as zip and a.zip as tar stay two containers. The
        // "-" stands for a missing name and matches none of the names in the table.
        const std::string key = std::string(files[kind] ? files[kind] : "-") + formats[kind];
        sheaf_int_object_s *c = nullptr;
        newContainer(&c, formats[kind], files[kind]);
        setObjectAttribute(docs[i], "document-container", c);
        auto at = std::find(keys.begin(), keys.end(), key);
        // insert returns the position of the new key, which keeps the iterator valid even if the
        // vector has moved its elements. The distance from the start is then the container number.
        if (at == keys.end()) at = keys.insert(keys.end(), key);
        expected.push_back("Container" + std::to_string(at - keys.begin()));
    }
    Written w(t.get());
    std::vector<DOMElement *> specs = children(w.pool(), "FileSpec");
    ASSERT_EQ(specs.size(), keys.size());
    for (int i = 0; i < kDocuments; ++i) {
        DOMElement *fs = child(w.resource("LayoutElement", ("doc" + std::to_string(i)).c_str()), "FileSpec");
        ASSERT_EQ(attr(child(child(fs, "Container"), "FileSpecRef"), "rRef"), expected[i]) << i;
    }
}

// The version column is the full format text when the format names one, and empty when the format
// is already a plain MIME type.
struct FormatCase {
    const char *format, *mime, *version;
};

class DocumentFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DocumentFormat, GivesMimeTypeAndVersionAndReadsBack) {
    Ticket t;
    sheaf_int_object_s *doc = getDocuments(t.job())[0];
    ASSERT_EQ(setStringAttribute(doc, "document-format", GetParam().format), 0);
    Written w(t.get());
    DOMElement *fs = child(w.resource("LayoutElement", "doc0"), "FileSpec");
    EXPECT_EQ(attr(fs, "MimeType"), GetParam().mime);
    EXPECT_EQ(attr(fs, "MimeTypeVersion"), GetParam().version);
    sheaf_int_object_s *back = nullptr;
    ASSERT_EQ(newJobTicketInfoFromString(&back, w.text().c_str()).code, 0);
    // When a version was written, the reader takes the format from it; otherwise it takes the MIME
    // type. That is how "PCL/5" comes back unchanged although its MIME type is quite different.
    EXPECT_EQ(textOf(getDocuments(getJob(back))[0], "document-format"), GetParam().format);
    destroy(back);
}

INSTANTIATE_TEST_SUITE_P(Cases, DocumentFormat,
                         ::testing::Values(FormatCase{"PCL/5", "application/vnd.hp-PCL", "PCL/5"},
                                           FormatCase{"PDF/1.4", "application/pdf", "PDF/1.4"},
                                           FormatCase{"application/pdf", "application/pdf", ""}));

TEST(LayoutElementWriter, LongValuesAreWrittenWhole) {
    Ticket t;
    sheaf_int_object_s *doc = getDocuments(t.job())[0];
    // This URL is 5012 characters long, and the page count below has six digits, so a fixed-size
    // buffer on the way to the document would show as a shortened value.
    std::string url = "file:///" + std::string(5000, 'a') + ".pdf";
    setStringAttribute(doc, "document-file-name", url.c_str());
    setIntegerAttribute(doc, "document-number-pages", 123456);
    Written w(t.get());
    DOMElement *fs = child(w.resource("LayoutElement", "doc0"), "FileSpec");
    EXPECT_EQ(attr(fs, "URL"), url);
    EXPECT_EQ(attr(fs, "velacrest:NPage"), "123456");
}

// A print flag of 1 is written as "true", the pages as a range text, and colour standard 1 as a
// ColorPool that asks for no operation. All of them stand under the PageList of the run list.
TEST(PageListWriter, PaginationAndColorStandard) {
    Ticket t;
    sheaf_int_object_s *p = nullptr;
    newPagination(&p);
    setIntegerAttribute(p, "pagination-print", 1);
    sheaf::setOne(p, "pagination-pages", VT_RANGE, range(3, 5));
    addObject(t.job(), "job-paginations", p);
    setIntegerAttribute(t.job(), "job-color-standard", 1);
    Written w(t.get());
    DOMElement *list = child(w.runList(), "PageList");
    ASSERT_NE(list, nullptr);
    DOMElement *data = child(list, "PageData");
    EXPECT_EQ(attr(data, "velacrest:PrintPages"), "true");
    EXPECT_EQ(attr(data, "velacrest:Pages"), "3 ~ 5");
    EXPECT_EQ(attr(child(list, "ColorPool"), "NoOp"), "true");
}

/* ---- Read back --------------------------------------------------------------- */

/* The names of the attributes in which two objects differ, blank-separated. */
std::string differences(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    std::string out;
    char **names = getAttributeNames(a);
    // The names are taken from a alone, and every attribute fetched from either object has to be
    // destroyed again.
    for (char **n = names; n && *n; ++n) {
        sheaf_int_attr_s *x = get(a, *n), *y = get(b, *n);
        if (!attributesEqual(x, y)) out += std::string(out.empty() ? "" : " ") + *n;
        destroyAttribute(x);
        destroyAttribute(y);
    }
    freeAttributeNames(names);
    return out;
}

// Returns null when nothing was read, and callers assert on that. It uses EXPECT because ASSERT is
// not allowed in a function that returns a value. The caller destroys the returned ticket.
sheaf_int_object_s *readBack(const std::string &text) {
    sheaf_int_object_s *back = nullptr;
    EXPECT_EQ(newJobTicketInfoFromString(&back, text.c_str()).code, 0);
    return back;
}

TEST(LayoutReadBack, DocumentsAndRunsAreEqual) {
    Ticket t;
    sheaf_int_object_s *job = t.job();
    setIntegerAttribute(job, "job-level-pages", 0);
    sheaf_int_object_s **docs = getDocuments(job);
    setStringAttribute(docs[0], "document-file-name", "a.pdf");
    setStringAttribute(docs[0], "document-format", "PDF/1.3");
    setStringAttribute(docs[0], "document-checksum", "abc");
    setIntegerAttribute(docs[0], "document-number-pages", 12);
    setIntegerAttribute(docs[0], "document-sides", 4);
    setIntegerAttribute(docs[0], "document-page-rotation", 2);
    // The strings setter takes an array of writable character pointers ended by null, so the text
    // sits in a local array instead of a literal.
    char sep[] = "Cyan";
    char *seps[] = {sep, nullptr};
    setStringsAttribute(docs[0], "document-separations-to-discard", seps);
    sheaf_int_object_s *second = nullptr;
    newDocument(&second, "b.ps");
    setIntegerAttribute(second, "document-number-pages", 99999);
    sheaf_int_object_s *c = nullptr;
    newContainer(&c, "application/zip", "pack.zip");
    setObjectAttribute(second, "document-container", c);
    addObject(second, "document-insert-sheets", insertSheet(2, {{3, 3}}));
    sheaf_int_start_page_s *start = nullptr;
    newStartPage(&start, 6, 2);
    sheaf::setOne(second, "document-start-pages", VT_START_PAGE, start);
    addDocument(job, second);

    std::string text = layoutText(t.get());
    sheaf_int_object_s *back = readBack(text);
    ASSERT_NE(back, nullptr);
    sheaf_int_object_s **read = getDocuments(getJob(back));
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read[0], nullptr);
    ASSERT_NE(read[1], nullptr);
    // The document list ends with null, so this proves that reading added no third document.
    EXPECT_EQ(read[2], nullptr);
    EXPECT_EQ(differences(read[0], docs[0]), "");
    EXPECT_EQ(differences(read[1], second), "");
    // The comparison by attribute name above makes a failure readable; this one checks the objects
    // as a whole.
    EXPECT_EQ(compareObjects(read[0], docs[0]), 0);
    EXPECT_EQ(compareObjects(read[1], second), 0);
    EXPECT_EQ(intOf(getJob(back), "job-level-pages"), 0);
    destroy(back);
}

TEST(LayoutReadBack, JobLayoutValuesAndPageCells) {
    Ticket t;
    sheaf_int_object_s *job = t.job();
    setIntegerAttribute(job, "job-sides", 4);
    setIntegerAttribute(job, "job-number-up-x", 2);
    setIntegerAttribute(job, "job-number-up-y", 2);
    setIntegerAttribute(job, "job-number-up-copies", 1);
    setIntegerAttribute(job, "job-binding-edge", 5);
    setIntegerAttribute(job, "job-fit-policy", 1);
    setDoubleAttribute(job, "job-image-shift-front-x", 2.5);
    setDoubleAttribute(job, "job-image-shift-front-y", -1);
    setDoubleAttribute(job, "job-number-up-creep-x", 0.5);
    setDoubleAttribute(job, "job-number-up-creep-y", 0.25);
    int32_t order[] = {3, 1, 2};
    sheaf_int_attr_s *po = nullptr;
    newAttribute(&po, "job-number-up-presentation-order", VT_INTEGER_LIST, nullptr);
    // The loop variable is a reference, so the address passed belongs to the array element, which
    // outlives the attribute, and not to a copy that ends with each pass.
    for (int32_t &o : order) addValue(po, &o);
    set(job, po);
    destroyAttribute(po);
    sheaf_int_object_s *front = pageCell(0, 1, 2);
    setDoubleAttribute(front, "page-cell-trim-size-x", 100);
    setDoubleAttribute(front, "page-cell-trim-size-y", 200);
    addObject(job, "job-page-cells", front);
    // The sheet has 2 by 2 cells, and 0 ~ 1 together with 2 ~ 3 covers all four. No filler
    // partition for remaining cells is needed.
    addObject(job, "job-page-cells", pageCell(2, 3));
    sheaf_int_object_s *pr = pageRange(0, 4);
    setIntegerAttribute(pr, "page-range-sides", 3);
    setIntegerAttribute(pr, "page-range-page-rotation", 2);
    sheaf_int_object_s *rangeCell = pageCell(0, -1);
    setIntegerAttribute(rangeCell, "page-cell-rotation", 3);
    addObject(pr, "page-range-page-cells", rangeCell);
    addObject(job, "job-page-ranges", pr);

    sheaf_int_object_s *back = readBack(layoutText(t.get()));
    ASSERT_NE(back, nullptr);
    sheaf_int_object_s *rj = getJob(back);
    // The values are compared with those of the original job instead of literals, so a new
    // attribute can be covered by adding its name to the list.
    for (const char *n : {"job-sides", "job-number-up-x", "job-number-up-y", "job-number-up-copies", "job-binding-edge",
                          "job-fit-policy"})
        EXPECT_EQ(intOf(rj, n), intOf(job, n)) << n;
    for (const char *n : {"job-image-shift-front-x", "job-image-shift-front-y", "job-number-up-creep-x",
                          "job-number-up-creep-y"})
        EXPECT_EQ(doubleOf(rj, n), doubleOf(job, n)) << n;
    sheaf_int_attr_s *a = get(job, "job-number-up-presentation-order"), *b = get(rj, "job-number-up-presentation-order");
    EXPECT_TRUE(attributesEqual(a, b));
    destroyAttribute(a);
    destroyAttribute(b);
    a = get(job, "job-page-cells");
    b = get(rj, "job-page-cells");
    EXPECT_TRUE(attributesEqual(a, b));
    destroyAttribute(a);
    destroyAttribute(b);
    a = get(job, "job-page-ranges");
    b = get(rj, "job-page-ranges");
    EXPECT_TRUE(attributesEqual(a, b));
    destroyAttribute(a);
    destroyAttribute(b);
    destroy(back);
}

TEST(LayoutReadBack, PageListProcessPagesAndMissingDocumentList) {
    Ticket t;
    sheaf_int_object_s *p = nullptr;
    newPagination(&p);
    setStringAttribute(p, "pagination-prefix", "A-");
    setStringAttribute(p, "pagination-start", "3");
    sheaf::setOne(p, "pagination-pages-to-paginate", VT_RANGE, range(0, 9));
    addObject(t.job(), "job-paginations", p);
    setIntegerAttribute(t.job(), "job-color-standard", 3);
    sheaf_int_object_s *back = readBack(layoutText(t.get()));
    ASSERT_NE(back, nullptr);
    sheaf_int_attr_s *a = get(t.job(), "job-paginations"), *b = get(getJob(back), "job-paginations");
    EXPECT_TRUE(attributesEqual(a, b));
    destroyAttribute(a);
    destroyAttribute(b);
    EXPECT_EQ(intOf(getJob(back), "job-color-standard"), 3);

    EXPECT_EQ(setJobProcessPages(getJob(back), "0 ~ 3 7", 1), 0);
    a = get(getJob(back), "job-process-pages");
    ASSERT_EQ(getNumValues(a), 2);
    // nextValue moves a position kept in the attribute, so two calls in a row give the first and
    // then the second range.
    EXPECT_EQ(text(static_cast<sheaf_int_range_s *>(nextValue(a))), "0 ~ 3");
    EXPECT_EQ(text(static_cast<sheaf_int_range_s *>(nextValue(a))), "7");
    destroyAttribute(a);
    EXPECT_EQ(setJobProcessPages(getJob(back), "9", 0), 0);
    a = get(getJob(back), "job-process-pages");
    // With 0 as the last argument the page is added to the two ranges already present, which makes
    // three.
    EXPECT_EQ(getNumValues(a), 3);
    destroyAttribute(a);
    destroy(back);
}

/* The run-list link's parts give the process pages in order, however many
 * there are; a part whose last page text is no range adds nothing. */
TEST(LayoutReadBack, ProcessPagesOfManyLinkPartsInOrder) {
    constexpr int kParts = 300;
    std::string parts, expected;
    for (int i = 0; i < kParts; ++i) {
        // Part i covers 3i to 3i + 1, for example 3 ~ 4 for i = 1. One page is left out between
        // neighbours, so no two ranges touch.
        std::string first = std::to_string(3 * i), last = std::to_string(3 * i + 1);
        parts += "<Part RunIndex=\"" + first + " ~ " + last + "\"/>";
        expected += (expected.empty() ? "" : " ") + first + " ~ " + last;
        // Only the last range of a part counts. Here that is 9 ~ 2, whose bounds run backwards, so
        // the part gives nothing and its 5000 is dropped as well.
        if (i % 50 == 7) parts += "<Part RunIndex=\"5000 9 ~ 2\"/>";
        if (i % 50 == 8) {
            // Here the unusable range comes first and a single page last, so the part adds just
            // that page, 6008 for i = 8.
            parts += "<Part RunIndex=\"9 ~ 2 " + std::to_string(6000 + i) + "\"/>";
            expected += " " + std::to_string(6000 + i);
        }
    }
    Ticket t;
    std::string jdf = writeText(t.get());
    size_t link = jdf.find("<RunListLink ");
    ASSERT_NE(link, std::string::npos);
    size_t close = jdf.find("/>", link);
    // The link is written as an empty element. Its "/>" is replaced by ">", the parts and an end
    // tag, and the text goes on two characters after the old ending.
    jdf = jdf.substr(0, close) + ">" + parts + "</RunListLink>" + jdf.substr(close + 2);
    sheaf_int_object_s *back = readBack(jdf);
    ASSERT_NE(back, nullptr);
    sheaf_int_attr_s *pages = get(getJob(back), "job-process-pages");
    std::string read;
    while (pages && hasNextValue(pages))
        read += (read.empty() ? "" : " ") + text(static_cast<sheaf_int_range_s *>(nextValue(pages)));
    destroyAttribute(pages);
    EXPECT_EQ(read, expected);
    destroy(back);
}

TEST(LayoutReadBack, CtmRotationAndOffset) {
    struct {
        std::string ctm;
        int rotation;
        double x, y;
    } cases[] = {{"0 1 -1 0 10 20", 2, 10, 20}, {"-1 0 0 -1 1.5 2", 3, 1.5, 2}, {"1 0 0 1 3 4", 1, 3, 4},
                 {"2 0 0 2 3 4", 0, 0, 0},      {"1 0 0 1 x 4", 0, 0, 0}};
    for (auto &c : cases) {
        // The outputs start at -1 so that a refused matrix can be told from one that was never
        // handled: the reader must set all three to 0.
        int rotation = -1;
        double x = -1, y = -1;
        // A quarter or half turn and the identity are recognised, and their last two numbers
        // become the offset. A scaled matrix such as "2 0 0 2 3 4" is refused as a whole, so its
        // offset 3 4 is dropped too, and so is one with an offset that is no number.
        readCTMAttr(c.ctm.data(), &rotation, &x, &y);
        EXPECT_EQ(rotation, c.rotation) << c.ctm;
        EXPECT_EQ(x, c.x) << c.ctm;
        EXPECT_EQ(y, c.y) << c.ctm;
    }
}

} // namespace

/* ---- Reading small tickets ------------------------------------------------ */

namespace {

/* A JDF ticket of the given pool and link pool contents. */
std::string jdf(const std::string &pool, const std::string &links = "") {
    // Both arguments are pasted in as they are, so they must be well-formed XML. The velacrest
    // prefix is declared here because some pool contents use it. Process indexes in links count
    // the Types list from 0, which makes DigitalPrinting number 4.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<JDF ID=\"JDF1\" Type=\"Combined\" Types=\"LayoutPreparation Imposition Interpreting Rendering "
           "DigitalPrinting\" Status=\"Ready\" xmlns=\"http://www.CIP4.org/JDFSchema_1_1\" Version=\"1.4\" "
           "xmlns:velacrest=\"VelaCrest\"><ResourcePool>" +
           pool + "</ResourcePool><ResourceLinkPool>" + links + "</ResourceLinkPool></JDF>";
}

// The attributes go into the start tag of the resource, while the content becomes its child
// partitions or page cells.
std::string lpp(const std::string &attrs, const std::string &content = "") {
    return "<LayoutPreparationParams Class=\"Parameter\" ID=\"LPP0\" Status=\"Available\" " + attrs + ">" + content +
           "</LayoutPreparationParams>";
}

/* The ranges of a range-list attribute as texts. */
std::vector<std::string> ranges(sheaf_int_object_s *obj, const char *name) {
    std::vector<std::string> out;
    sheaf_int_attr_s *a = get(obj, name);
    while (a && hasNextValue(a)) out.push_back(text(static_cast<sheaf_int_range_s *>(nextValue(a))));
    // The texts were copied out of the ranges in the loop, so the attribute can be released. An
    // attribute that is not set gives an empty vector.
    destroyAttribute(a);
    return out;
}

std::vector<sheaf_int_object_s *> objectsOf(sheaf_int_object_s *obj, const char *name) {
    std::vector<sheaf_int_object_s *> out;
    sheaf_int_attr_s *a = get(obj, name);
    while (a && hasNextValue(a)) out.push_back(static_cast<sheaf_int_object_s *>(nextValue(a)));
    // The objects are still used after this, because they belong to the object they were read from
    // and not to the fetched attribute. They stay valid as long as obj does.
    destroyAttribute(a);
    return out;
}

// Reads a ticket from text and destroys it at the end of the scope, so everything a test takes
// from job() must not outlive the Read object.
struct Read {
    sheaf_int_object_s *ticket = nullptr;
    explicit Read(const std::string &text) { EXPECT_EQ(newJobTicketInfoFromString(&ticket, text.c_str()).code, 0); }
    ~Read() { destroy(ticket); }
    sheaf_int_object_s *job() const { return getJob(ticket); }
};

} // namespace

// StepRepeat stands for copies only if its first two numbers repeat NumberUp. "2 2 2" does so for
// "2 2", but "2 3 1" differs in the second number and sets nothing.
TEST(LayoutReader, StepRepeatCountsOnlyWithMatchingNumberUp) {
    Read a(jdf(lpp("NumberUp=\"2 2\" StepRepeat=\"2 2 2\"")));
    EXPECT_EQ(intOf(a.job(), "job-number-up-copies"), 1);
    Read b(jdf(lpp("NumberUp=\"2 2\" StepRepeat=\"2 3 1\"")));
    EXPECT_FALSE(intOf(b.job(), "job-number-up-copies") == 1);
}

TEST(LayoutReader, DocIndexPartitionTakesDocumentValuesOnly) {
    Read r(jdf(lpp("PartIDKeys=\"DocIndex\"", "<LayoutPreparationParams DocIndex=\"0\" NumberUp=\"3 3\" Sides=\"OneSidedFront\"/>")));
    // The pool has no LayoutElement, yet the job still has a first document, and the partition
    // with DocIndex 0 applies to it.
    sheaf_int_object_s *doc = getDocuments(r.job())[0];
    EXPECT_EQ(intOf(doc, "document-sides"), 3);
    // Number-up belongs to the job alone, so the 3 3 given in a document partition must not reach
    // it.
    EXPECT_FALSE(intOf(r.job(), "job-number-up-x") == 3);
}

// One partition that lists two ranges becomes two page ranges, each with the same sides and its
// own page cell. Of the two PageCell elements the later one wins, hence Rotate180.
TEST(LayoutReader, RunIndexPartitionsBecomePageRangesWithTheirLastPageCell) {
    Read r(jdf(lpp("PartIDKeys=\"RunIndex\"",
                   "<LayoutPreparationParams RunIndex=\"0 ~ 4 7\" Sides=\"TwoSidedFlipY\"><PageCell Rotate=\"Rotate90\"/>"
                   "<PageCell Rotate=\"Rotate180\"/></LayoutPreparationParams>")));
    std::vector<sheaf_int_object_s *> prs = objectsOf(r.job(), "job-page-ranges");
    ASSERT_EQ(prs.size(), 2u);
    EXPECT_EQ(ranges(prs[0], "page-range-pages"), std::vector<std::string>{"0 ~ 4"});
    EXPECT_EQ(ranges(prs[1], "page-range-pages"), std::vector<std::string>{"7"});
    for (sheaf_int_object_s *pr : prs) {
        EXPECT_EQ(intOf(pr, "page-range-sides"), 5);
        std::vector<sheaf_int_object_s *> cells = objectsOf(pr, "page-range-page-cells");
        ASSERT_EQ(cells.size(), 1u);
        EXPECT_EQ(intOf(cells[0], "page-cell-rotation"), fromStrGetPageRotation("Rotate180"));
    }
}

TEST(LayoutReader, JobPageCellsFromTheirPartitions) {
    Read r(jdf(lpp("PartIDKeys=\"CellIndex Side \"",
                   "<PageCell/><LayoutPreparationParams CellIndex=\"0 ~ 1\"><LayoutPreparationParams Side=\"Front\">"
                   "<PageCell/></LayoutPreparationParams><LayoutPreparationParams Side=\"Back\"/>"
                   "</LayoutPreparationParams><LayoutPreparationParams CellIndex=\"2 ~ 3\"/>")));
    std::vector<sheaf_int_object_s *> cells = objectsOf(r.job(), "job-page-cells");
    // Only partitions that hold a PageCell give a cell. The Back partition and 2 ~ 3 are empty,
    // like the partners and fillers the writer adds, and must not turn into job cells when read
    // back.
    ASSERT_EQ(cells.size(), 2u);
    // The PageCell directly in the resource belongs to no partition and therefore covers all
    // cells.
    EXPECT_EQ(ranges(cells[0], "page-cell-cells"), std::vector<std::string>{"0 ~ -1"});
    EXPECT_EQ(ranges(cells[1], "page-cell-cells"), std::vector<std::string>{"0 ~ 1"});
    // The side comes from the inner partition and the cells from the outer one, so the reader has
    // to carry values down through both levels.
    EXPECT_EQ(intOf(cells[1], "page-cell-sheet-side"), 2);
    Read none(jdf("<LayoutPreparationParams Class=\"Parameter\" ID=\"LPP0\" Status=\"Unavailable\"/>"));
    EXPECT_TRUE(objectsOf(none.job(), "job-page-cells").empty());
    EXPECT_TRUE(objectsOf(none.job(), "job-retain").empty());
}

TEST(LayoutElementReader, DocumentsContainersAndFormats) {
    Read r(jdf("<FileSpec Class=\"Parameter\" ID=\"Container0\" Status=\"Available\" URL=\"pack\"/>"
               "<LayoutElement Class=\"Parameter\" Status=\"Available\"><FileSpec URL=\"a.pdf\" MimeType=\"application/pdf\" "
               "MimeTypeVersion=\"PDF/1.3\" velacrest:NPage=\"x\"/></LayoutElement>"
               "<LayoutElement Class=\"Parameter\" ID=\"doc1\" Status=\"Available\"><FileSpec URL=\"b.pdf\" "
               "MimeType=\"application/pdf\" Compression=\"Deflate\"><Container><FileSpecRef rRef=\"Container0\"/>"
               "</Container></FileSpec></LayoutElement>"));
    sheaf_int_object_s **docs = getDocuments(r.job());
    ASSERT_NE(docs[0], nullptr);
    ASSERT_NE(docs[1], nullptr);
    // The first document has no ID and is still read. Its format comes from the version attribute,
    // which goes before the MIME type.
    EXPECT_EQ(textOf(docs[0], "document-format"), "PDF/1.3");
    EXPECT_FALSE(isSet(docs[0], "document-number-pages")); /* not a number */
    EXPECT_EQ(textOf(docs[1], "document-format"), "application/pdf");
    std::vector<sheaf_int_object_s *> containers = objectsOf(docs[1], "document-container");
    ASSERT_EQ(containers.size(), 1u);
    // The container's own FileSpec names no format; it is derived from the Deflate compression on
    // the document that refers to it.
    EXPECT_EQ(textOf(containers[0], "container-format"), "application/zip");
    EXPECT_EQ(textOf(containers[0], "container-filename"), "pack");
}

TEST(RunListReader, PageListDispositionIncludedPagesAndProcessPages) {
    Read r(jdf("<RunList Class=\"Parameter\" ID=\"RL0\" Status=\"Available\" Pages=\"0 ~ 3 5\" NPage=\"12\">"
               "<PageList><ColorPool NoOp=\"true\"/></PageList>"
               "<Disposition Until=\"2026-01-02T03:04:05+00:00\" MinDuration=\"P1D\" Priority=\"7\"/></RunList>",
               "<RunListLink rRef=\"RL0\" Usage=\"Input\" CombinedProcessIndex=\"4\"><Part RunIndex=\"0 ~ 3\"/>"
               "<Part RunIndex=\"7\"/></RunListLink>"));
    EXPECT_EQ(intOf(r.job(), "job-color-standard"), 1);
    // The Pages attribute of the run list gives the included pages, while the process pages
    // further down come from the parts of its link. The two must not be mixed.
    EXPECT_EQ(ranges(r.job(), "job-include-pages-variant"), (std::vector<std::string>{"0 ~ 3", "5"}));
    EXPECT_EQ(intOf(r.job(), "job-include-npage-variant"), 12);
    std::vector<sheaf_int_object_s *> retain = objectsOf(r.job(), "job-retain");
    ASSERT_EQ(retain.size(), 1u);
    EXPECT_EQ(intOf(retain[0], "retain-action"), 3);
    // The disposition gives both an end date and a duration, and the end date is not taken over.
    EXPECT_FALSE(isSet(retain[0], "retain-until"));
    EXPECT_EQ(intOf(retain[0], "retain-priority"), 7);
    EXPECT_EQ(intOf(retain[0], "retain-format"), 2);
    EXPECT_EQ(ranges(r.job(), "job-process-pages"), (std::vector<std::string>{"0 ~ 3", "7"}));

    Read partitioned(jdf("<RunList Class=\"Parameter\" ID=\"RL0\" Status=\"Available\" PartIDKeys=\"Run\" Pages=\"0 ~ 3\"/>"));
    // In a run list partitioned by Run, the Pages value is not read as the job's included pages.
    EXPECT_TRUE(ranges(partitioned.job(), "job-include-pages-variant").empty());
}

TEST(LayoutReader, PartitionOfManyRangesSetsEachRangeInOrder) {
    std::string many;
    // The list runs from 0 ~ 1 to 998 ~ 999 and ends with a blank, which must not produce another
    // range.
    for (int i = 0; i < 500; ++i) many += std::to_string(2 * i) + " ~ " + std::to_string(2 * i + 1) + " ";
    Read r(jdf(lpp("PartIDKeys=\"RunIndex\"",
                   "<LayoutPreparationParams RunIndex=\"" + many + "\" Sides=\"TwoSidedFlipY\" Rotate=\"Rotate90\"/>"
                   "<LayoutPreparationParams RunIndex=\"2 ~ 3 5000\" Sides=\"OneSidedFront\"/>")));
    std::vector<sheaf_int_object_s *> prs = objectsOf(r.job(), "job-page-ranges");
    // The second partition names 2 ~ 3, which already exists, and 5000, which does not. So the 500
    // ranges grow by just one, and the new one comes last.
    ASSERT_EQ(prs.size(), 501u);
    for (int i = 0; i < 500; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ranges(prs[i], "page-range-pages"),
                  std::vector<std::string>{std::to_string(2 * i) + " ~ " + std::to_string(2 * i + 1)});
        // The page range at index 1 is 2 ~ 3, the one that both partitions name. It takes its
        // sides from the second but keeps the rotation of the first, because the second gives
        // none.
        EXPECT_EQ(intOf(prs[i], "page-range-sides"), i == 1 ? 3 : 5); /* the later partition wins */
        EXPECT_EQ(intOf(prs[i], "page-range-page-rotation"), fromStrGetPageRotation("Rotate90"));
    }
    EXPECT_EQ(ranges(prs[500], "page-range-pages"), std::vector<std::string>{"5000"});
    EXPECT_EQ(intOf(prs[500], "page-range-sides"), 3);
    // Page 5000 occurs only in the second partition, so no rotation carries over to it from the
    // first.
    EXPECT_FALSE(isSet(prs[500], "page-range-page-rotation"));
}
