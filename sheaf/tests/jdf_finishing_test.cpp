// Finishing in JDF: folding, stitching, hole making, binding with its cover
// and trimming written as their parameter resources and components at job
// and page-range level, and read back into finishing objects.
#include "jdf_family_test_support.h"

using namespace sheaf_test;

namespace {

using xercesc::DOMElement;

// An edge or component of 0 leaves that attribute unset, so folding("None", 0, 1) carries a
// component type but no reference edge. The checks are EXPECT because the ASSERT macros of
// GoogleTest return without a value and cannot stand in a function that returns one. If newFolding
// fails, the caller gets a null pointer. Tests go on reading the returned object after handing it
// to setObjectAttribute, and they do not destroy it themselves.
sheaf_int_object_s *folding(const char *type, int edge = 0, int component = 0) {
    sheaf_int_object_s *f = nullptr;
    EXPECT_EQ(newFolding(&f, type), 0);
    if (edge) {
        EXPECT_EQ(setIntegerAttribute(f, "folding-reference-edge", edge), 0);
    }
    if (component) {
        EXPECT_EQ(setIntegerAttribute(f, "folding-component-type", component), 0);
    }
    return f;
}

/* The input ComponentLinks of a process and their components. */
std::vector<DOMElement *> inputLinks(const Jdf &jdf, const char *process) {
    // This becomes the place of the process in the blank-separated Types list, counted from zero:
    // in "A B Folding" the process Folding has index 2. The loop does not stop at a match, so a
    // process named twice takes its last place. One that is not listed keeps -1, and then no
    // ordinary link matches.
    int index = -1, i = 0;
    std::stringstream types(attr(jdf.root(), "Types"));
    for (std::string word; types >> word; ++i)
        if (word == process) index = i;
    std::vector<DOMElement *> out;
    // CombinedProcessIndex is compared as whole text. For index 2 a link with "2" is taken, while
    // links with "12" or "2 3" are not.
    for (DOMElement *link : jdf.findAll("ResourceLinkPool/ComponentLink[Usage=Input]"))
        if (attr(link, "CombinedProcessIndex") == std::to_string(index)) out.push_back(link);
    return out;
}

// Follows a link to its resource as JDF does, from the link's rRef to the ID of a component
// directly in the resource pool.
DOMElement *componentOf(const Jdf &jdf, DOMElement *link) {
    return jdf.find("ResourcePool/Component[ID=" + attr(link, "rRef") + "]");
}

/* Runs every finishing writer for the job, then for its page ranges. */
std::string writeFinishing(Ticket &t) {
    Writer w(t.get());
    // One pass over the five writers. The prefix picks the attribute names, so "job-" gives
    // "job-folding" and "page-range-" gives "page-range-folding". The run index tells the writers
    // which level they serve: null stands for the whole job, a text for one page range. The
    // binding writer is called for page ranges too, and NotWrittenBelowTheJob depends on that call
    // to show that it then writes nothing.
    auto level = [&](sheaf_int_object_s *object, const char *prefix, const char *runIndex) {
        auto name = [&](const char *what) { return std::string(prefix) + what; };
        writeBinding(w.ctx(), get(object, name("binding").c_str()), runIndex, nullptr);
        writeFolding(w.ctx(), get(object, name("folding").c_str()), runIndex, nullptr);
        writeHoleMaking(w.ctx(), get(object, name("hole-making").c_str()), runIndex, nullptr);
        writeStitching(w.ctx(), get(object, name("stitching").c_str()), runIndex, nullptr);
        writeTrimming(w.ctx(), get(object, name("trimming").c_str()), runIndex, nullptr);
    };
    // The job level goes first and the page ranges follow in their stored order. All of them write
    // into the same document, which is how page-range values end up as partitions nested in the
    // job's resource.
    level(t.job(), "job-", nullptr);
    for (sheaf_int_object_s *range : objs(t.job(), "job-page-ranges")) {
        // The range that nextValue returns is turned into text before the attribute is destroyed,
        // so nothing of the attribute is needed later. Pages 1 to 4 give "1 ~ 4", the form the
        // tests look for in RunIndex.
        sheaf_int_attr_s *pages = get(range, "page-range-pages");
        char text[SHEAF_RANGE_TEXT_SIZE];
        toStringRange(text, static_cast<sheaf_int_range_s *>(nextValue(pages)));
        destroyAttribute(pages);
        level(range, "page-range-", text);
    }
    // The text is taken only after both levels have run, while the writer still holds the
    // document.
    return documentText(w);
}

// Two details of a folding do not live in FoldingParams: the reference edge goes to the input link
// as its orientation (edge 1 gives Rotate270), and the component type goes to the linked component
// (2 gives "Sheet PartialProduct"). A reader therefore has to join three elements to rebuild one
// folding object.
TEST(JdfFolding, JobFoldingWithOrientationAndComponentRoundTrips) {
    Ticket t;
    sheaf_int_object_s *f = folding("F6-4", 1, 2);
    ASSERT_EQ(setObjectAttribute(t.job(), "job-folding", f), 0);
    Jdf jdf(writeFinishing(t));
    EXPECT_EQ(attr(jdf.pool("FoldingParams"), "FoldCatalog"), "F6-4");
    std::vector<DOMElement *> links = inputLinks(jdf, "Folding");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(attr(links[0], "Orientation"), "Rotate270");
    EXPECT_EQ(attr(componentOf(jdf, links[0]), "ComponentType"), "Sheet PartialProduct");
    Ticket back;
    readInto(jdf.text(), back);
    // The comparison covers the whole object, so a value lost on the way, or one added by the
    // reader, fails here. It reads f after f was handed to the job, hence t has to live until this
    // line.
    EXPECT_EQ(compareObjects(firstObj(back.job(), "job-folding"), f), 0);
}

// The last three fields are expected attribute values, where kNone stands for an attribute that is
// not written.
struct FoldCase {
    const char *label;
    const char *type;
    const char *noOp, *catalog, *outputBinOnly;
};

class JdfFoldTypes : public ::testing::TestWithParam<FoldCase> {};

// A folding type takes one of three forms, and each case expects the other two to be absent: a
// catalogue name goes into FoldCatalog, "None" becomes NoOp "true", and the output-bin type
// becomes an attribute of its own. Reading back must yield the same type text from whichever form
// was used.
TEST_P(JdfFoldTypes, JobLevelAttributesAndReadBack) {
    const FoldCase &c = GetParam();
    Ticket t;
    ASSERT_EQ(setObjectAttribute(t.job(), "job-folding", folding(c.type)), 0);
    Jdf jdf(writeFinishing(t));
    DOMElement *params = jdf.pool("FoldingParams");
    EXPECT_EQ(attr(params, "NoOp"), c.noOp);
    EXPECT_EQ(attr(params, "FoldCatalog"), c.catalog);
    EXPECT_EQ(attr(params, "velacrest:OutputBinOnly"), c.outputBinOnly);
    Ticket back;
    readInto(jdf.text(), back);
    EXPECT_EQ(textOf(firstObj(back.job(), "job-folding"), "folding-type"), c.type);
}

INSTANTIATE_TEST_SUITE_P(Cases, JdfFoldTypes,
                         ::testing::Values(FoldCase{"catalogue", "F8-7", kNone, "F8-7", kNone},
                                           FoldCase{"none", "None", "true", kNone, kNone},
                                           FoldCase{"outputBinOnly", "velacrest:OutputBinOnly", kNone, kNone, "true"}),
                         LabelName());

// The resource fields describe the outer FoldingParams, the partition fields the one nested in it
// for pages 1 to 4.
struct NoOpCase {
    const char *label;
    const char *jobType; /* none: the job has no folding */
    const char *rangeType;
    const char *resourceNoOp, *partitionNoOp, *partitionCatalog;
};

class JdfJobLevelNoOp : public ::testing::TestWithParam<NoOpCase> {};

// In JDF a partition inherits the attributes of the resource around it, so what the partition must
// say depends on the job. Without a job folding the outer element is switched off, and a range
// that folds has to write NoOp "false" to undo that. With job folding "F4-1" and a range set to
// "None" the values are reversed: "false" outside, "true" inside. When both levels fold, NoOp is
// written at neither.
TEST_P(JdfJobLevelNoOp, PageRangeFoldingAgainstTheJob) {
    const NoOpCase &c = GetParam();
    Ticket t;
    if (c.jobType) {
        ASSERT_EQ(setObjectAttribute(t.job(), "job-folding", folding(c.jobType)), 0);
    }
    ASSERT_EQ(setObjectAttribute(addPageRange(t.job(), 1, 4), "page-range-folding", folding(c.rangeType)), 0);
    Jdf jdf(writeFinishing(t));
    EXPECT_EQ(attr(jdf.pool("FoldingParams"), "NoOp"), c.resourceNoOp);
    // The nested path separates the partition from its parent, as both are named FoldingParams.
    DOMElement *partition = jdf.find("ResourcePool/FoldingParams/FoldingParams[RunIndex=1 ~ 4]");
    EXPECT_EQ(attr(partition, "NoOp"), c.partitionNoOp);
    EXPECT_EQ(attr(partition, "FoldCatalog"), c.partitionCatalog);
    Ticket back;
    readInto(jdf.text(), back);
    sheaf_int_object_s *range = pageRangeOf(back.job(), 1, 4);
    ASSERT_NE(range, nullptr);
    // Whatever the job says, the range reads back its own type, so the reader has to weigh the
    // partition's NoOp before the outer one.
    EXPECT_EQ(textOf(firstObj(range, "page-range-folding"), "folding-type"), c.rangeType);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JdfJobLevelNoOp,
    ::testing::Values(NoOpCase{"offWithoutJobFolding", nullptr, "None", "true", "true", kNone},
                      NoOpCase{"onWithoutJobFolding", nullptr, "F6-4", "true", "false", "F6-4"},
                      NoOpCase{"offAgainstJobCatalogue", "F4-1", "None", "false", "true", kNone},
                      NoOpCase{"onWithJobCatalogue", "F4-1", "F6-4", kNone, kNone, "F6-4"}),
    LabelName());

// A component type is given here although the folding is "None", so that a component exists to be
// switched off. The last input link is the one examined, and its component must carry NoOp "true".
TEST(JdfFolding, SwitchedOffPageRangeSwitchesItsComponentOff) {
    Ticket t;
    ASSERT_EQ(setObjectAttribute(addPageRange(t.job(), 1, 4), "page-range-folding", folding("None", 0, 1)), 0);
    Jdf jdf(writeFinishing(t));
    std::vector<DOMElement *> links = inputLinks(jdf, "Folding");
    ASSERT_FALSE(links.empty());
    EXPECT_EQ(attr(componentOf(jdf, links.back()), "NoOp"), "true");
}

// The text "11 ~ 14" ends in "1 ~ 14", so a search for the range as a mere substring would also
// hit the second component partition and bring in its type. Comparing whole ranges leaves only
// "Sheet" for pages 1 to 14, which reads as component type 2.
TEST(JdfFolding, PageRangeComponentTypeMatchesWholeRanges) {
    const std::string pool =
        "<FoldingParams ID=\"FL0\" Class=\"Parameter\" Status=\"Available\" PartIDKeys=\"RunIndex\">"
        "<FoldingParams RunIndex=\"1 ~ 14\" FoldCatalog=\"F6-4\"/></FoldingParams>"
        "<Component ID=\"C0\" Class=\"Quantity\" Status=\"Available\" PartIDKeys=\"RunIndex\">"
        "<Component RunIndex=\"1 ~ 14\" ComponentType=\"Sheet\"/>"
        "<Component RunIndex=\"11 ~ 14\" ComponentType=\"PartialProduct\"/></Component>";
    // The index 5 has to be the place of Folding in Types, counted from zero. It stands behind the
    // words of kEmptyJobTypes, so a change to that list moves it.
    const std::string links = "<FoldingParamsLink rRef=\"FL0\" Usage=\"Input\" CombinedProcessIndex=\"5\"/>"
                              "<ComponentLink rRef=\"C0\" Usage=\"Input\" CombinedProcessIndex=\"5\"/>";
    Ticket back;
    readInto(jdfText(kEmptyJobTypes + " Folding", pool, links), back);
    sheaf_int_object_s *range = pageRangeOf(back.job(), 1, 14);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(intOf(firstObj(range, "page-range-folding"), "folding-component-type"), 2);
}

/* Many page ranges, each with finishing of its own: every range reads back
 * its own, and the ticket read back writes the same partitions again. */
TEST(JdfFinishing, ManyPageRangesKeepTheirOwnFinishing) {
    // Range i starts at page 2i and ends at 2i + i % 2: range 4 is page 8 alone and range 5 is
    // pages 10 to 11. The ranges never overlap, and single pages alternate with pairs.
    constexpr int kRanges = 120;
    Ticket t;
    for (int i = 0; i < kRanges; ++i) {
        sheaf_int_object_s *range = addPageRange(t.job(), 2 * i, 2 * i + i % 2);
        // The values repeat with different periods, so a value taken from a neighbouring range
        // shows up. For i = 5 they are "F4-1", component type 2, 2 stitches of type 4 and height
        // 105. The height is different in all the ranges.
        ASSERT_EQ(setObjectAttribute(range, "page-range-folding", folding(i % 3 ? "F4-1" : "F6-4", 0, i % 2 + 1)), 0);
        sheaf_int_object_s *s = nullptr, *trim = nullptr;
        ASSERT_EQ(newStitching(&s, i % 4 + 1, 0, i % 3 + 2), 0);
        ASSERT_EQ(setObjectAttribute(range, "page-range-stitching", s), 0);
        ASSERT_EQ(newTrimming(&trim, SHEAF_TRIMMING_ON), 0);
        ASSERT_EQ(setDoubleAttribute(trim, "trimming-height", 100 + i), 0);
        ASSERT_EQ(setObjectAttribute(range, "page-range-trimming", trim), 0);
    }
    // The text comes from writeText for the ticket as a whole, unlike writeFinishing, which calls
    // just the finishing writers.
    std::string text = writeText(t.get());
    Ticket back;
    readInto(text, back);
    for (int i = 0; i < kRanges; ++i) {
        sheaf_int_object_s *range = pageRangeOf(back.job(), 2 * i, 2 * i + i % 2);
        ASSERT_NE(range, nullptr) << i;
        sheaf_int_object_s *fold = firstObj(range, "page-range-folding");
        EXPECT_EQ(textOf(fold, "folding-type"), i % 3 ? "F4-1" : "F6-4") << i;
        EXPECT_EQ(intOf(fold, "folding-component-type"), i % 2 + 1) << i;
        EXPECT_EQ(intOf(firstObj(range, "page-range-stitching"), "stitching-count"), i % 4 + 1) << i;
        EXPECT_DOUBLE_EQ(doubleOf(firstObj(range, "page-range-trimming"), "trimming-height"), 100 + i) << i;
    }
    /* The partitions written again are the same (the job level is not
     * what this test is about). */
    auto partitions = [](const std::string &jdf) {
        // The cut runs from the first stitching element up to the end of the trimming resource. If
        // either mark is not found the result is empty, and two empty cuts would compare equal;
        // the check that the first cut is not empty rules that out.
        size_t from = jdf.find("<StitchingParams"), to = jdf.find("</TrimmingParams>");
        return from == std::string::npos || to == std::string::npos ? std::string() : jdf.substr(from, to - from);
    };
    EXPECT_FALSE(partitions(text).empty());
    EXPECT_EQ(partitions(writeText(back.get())), partitions(text));
}

/* Partitions that name their ranges again, alternating, some naming two
 * ranges: every range reads the values of all the partitions that name it,
 * the first fold catalogue and the last of the other values. */
TEST(JdfFinishing, RangesNamedAgainTakeTheirPartitionsInOrder) {
    // Partition k belongs to range 2 when k % 7 is 3, otherwise to range k % 2. Thus k = 3 names
    // range 2 and k = 4 names range 0. With k = 5 ranges 1 and 2 are named, since a multiple of
    // five adds the next range, and after range 2 that is range 0 again.
    constexpr int kPartitions = 41;
    const char *ranges[] = {"0 ~ 1", "2 ~ 3", "4 ~ 5"};
    auto rangeOf = [](int k) { return k % 7 == 3 ? 2 : k % 2; };
    /* every fifth partition names the next range as well */
    auto names = [&](int k, int r) { return rangeOf(k) == r || (k % 5 == 0 && (rangeOf(k) + 1) % 3 == r); };
    std::string folds, holes, stitches, trims;
    for (int k = 0; k < kPartitions; ++k) {
        std::string list = ranges[rangeOf(k)];
        if (k % 5 == 0) list += std::string(" ") + ranges[(rangeOf(k) + 1) % 3];
        const std::string at = "RunIndex=\"" + list + "\" ";
        // Adding 10 keeps the numbers at two digits, 10 to 50, and lets one value identify its
        // partition: 48 can come only from k = 38.
        const std::string n = std::to_string(k + 10);
        folds += "<FoldingParams " + at + "FoldCatalog=\"" + (k % 4 < 2 ? "F4-1" : "F6-4") + "\"/>";
        holes += "<HoleMakingParams " + at + "HoleType=\"S" + n + "-generic\"/>";
        stitches += "<StitchingParams " + at + "NumberOfStitches=\"" + n + "\"/>";
        trims += "<TrimmingParams " + at + "Height=\"" + n + "\"/>";
    }
    auto resource = [](const char *name, const std::string &partitions) {
        return std::string("<") + name + " ID=\"" + name + "0\" Class=\"Parameter\" Status=\"Available\" "
               "PartIDKeys=\"RunIndex\">" + partitions + "</" + name + ">";
    };
    Ticket back;
    readInto(jdfText(kEmptyJobTypes + " Folding HoleMaking Stitching Trimming",
                     resource("FoldingParams", folds) + resource("HoleMakingParams", holes) +
                         resource("StitchingParams", stitches) + resource("TrimmingParams", trims),
                     ""),
             back);
    for (int r = 0; r < 3; ++r) {
        // The expectation is worked out from the same names function that built the partitions.
        // Ranges 0 and 1 are both named first by k = 0 and last by k = 40, giving "F4-1" and 50.
        // Range 2 is named first by k = 3 and last by k = 38, giving "F6-4" and 48.
        int first = -1, last = -1;
        for (int k = 0; k < kPartitions; ++k)
            if (names(k, r)) {
                if (first < 0) first = k;
                last = k;
            }
        sheaf_int_object_s *range = pageRangeOf(back.job(), 2 * r, 2 * r + 1);
        ASSERT_NE(range, nullptr) << r;
        EXPECT_EQ(textOf(firstObj(range, "page-range-folding"), "folding-type"), first % 4 < 2 ? "F4-1" : "F6-4") << r;
        EXPECT_EQ(intOf(firstObj(range, "page-range-hole-making"), "hole-making-count"), last + 10) << r;
        EXPECT_EQ(intOf(firstObj(range, "page-range-stitching"), "stitching-count"), last + 10) << r;
        EXPECT_DOUBLE_EQ(doubleOf(firstObj(range, "page-range-trimming"), "trimming-height"), last + 10) << r;
    }
}

// The defaults differ because 0 is a real angle: a negative angle means that the attribute is not
// set, while angle 0 is set and must be written. Count and edge go to newStitching as they are, in
// another order than this helper's own parameters.
sheaf_int_object_s *stitching(int type, int edge = 0, int angle = -1, int count = -1) {
    sheaf_int_object_s *s = nullptr;
    EXPECT_EQ(newStitching(&s, count, edge, type), 0);
    if (angle >= 0) {
        EXPECT_EQ(setIntegerAttribute(s, "stitching-angle", angle), 0);
    }
    return s;
}

// In a case, -1 for angle or count means not given, and kNone means that the attribute is expected
// to be absent.
struct StitchCase {
    const char *label;
    int type, edge, angle, count;
    const char *stitchType, *noOp, *angleText, *number, *orientation;
};

class JdfStitching : public ::testing::TestWithParam<StitchCase> {};

// The reference edge appears only as the orientation of the input link, edge 4 as Rotate90 and
// edge 1 as Rotate270. The remaining values are attributes of StitchingParams. The final
// comparison with s shows that values not given stay unset after reading, too.
TEST_P(JdfStitching, JobStitchingWrittenAndReadBack) {
    const StitchCase &c = GetParam();
    Ticket t;
    sheaf_int_object_s *s = stitching(c.type, c.edge, c.angle, c.count);
    ASSERT_EQ(setObjectAttribute(t.job(), "job-stitching", s), 0);
    Jdf jdf(writeFinishing(t));
    DOMElement *params = jdf.pool("StitchingParams");
    EXPECT_EQ(attr(params, "StitchType"), c.stitchType);
    EXPECT_EQ(attr(params, "NoOp"), c.noOp);
    EXPECT_EQ(attr(params, "Angle"), c.angleText);
    EXPECT_EQ(attr(params, "NumberOfStitches"), c.number);
    std::vector<DOMElement *> links = inputLinks(jdf, "Stitching");
    // A stitching without a reference edge may have no input link at all, which counts the same as
    // a link without an orientation.
    EXPECT_EQ(links.empty() ? kNone : attr(links[0], "Orientation"), c.orientation);
    Ticket back;
    readInto(jdf.text(), back);
    EXPECT_EQ(compareObjects(firstObj(back.job(), "job-stitching"), s), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JdfStitching,
    ::testing::Values(StitchCase{"saddleTop", 3, 4, -1, -1, "Saddle", kNone, kNone, kNone, "Rotate90"},
                      StitchCase{"angleZero", 2, 0, 0, -1, "Corner", kNone, "0", kNone, kNone},
                      StitchCase{"oneStitch", 4, 1, -1, 1, "Side", kNone, kNone, "1", "Rotate270"},
                      StitchCase{"off", 1, 0, -1, -1, kNone, "true", kNone, kNone, kNone}),
    LabelName());

// Pages 1 to 4 and page 6 have the same reference edge, so the link holds one PartAmount with two
// Part children instead of one for each range. The reader must then give the shared orientation to
// both ranges.
TEST(JdfStitching, PageRangesShareTheirOrientation) {
    Ticket t;
    ASSERT_EQ(setObjectAttribute(addPageRange(t.job(), 1, 4), "page-range-stitching", stitching(2, 4)), 0);
    ASSERT_EQ(setObjectAttribute(addPageRange(t.job(), 6, 6), "page-range-stitching", stitching(2, 4)), 0);
    Jdf jdf(writeFinishing(t));
    std::vector<DOMElement *> amounts = jdf.findAll("ResourceLinkPool/ComponentLink/AmountPool/PartAmount");
    ASSERT_EQ(amounts.size(), 1u);
    EXPECT_EQ(attr(amounts[0], "Orientation"), "Rotate90");
    EXPECT_EQ(childNames(amounts[0]), "Part Part");
    Ticket back;
    readInto(jdf.text(), back);
    for (auto [lower, upper] : {std::pair<long, long>{1, 4}, {6, 6}}) {
        sheaf_int_object_s *range = pageRangeOf(back.job(), lower, upper);
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(intOf(firstObj(range, "page-range-stitching"), "stitching-reference-edge"), 4);
    }
}

// An angle alone is enough to make a stitching object. Its type reads as 1, the number that the
// "off" case writes as NoOp, and the angle 0 is kept as a set value.
TEST(JdfStitching, OnlyAnAngleReadsAsTypeNone) {
    Ticket back;
    readInto(jdfText(kEmptyJobTypes + " Stitching", "<StitchingParams ID=\"S0\" Angle=\"0\"/>",
                     "<StitchingParamsLink rRef=\"S0\" Usage=\"Input\" CombinedProcessIndex=\"5\"/>"),
             back);
    sheaf_int_object_s *s = firstObj(back.job(), "job-stitching");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(intOf(s, "stitching-type"), 1);
    EXPECT_EQ(intOf(s, "stitching-angle"), 0);
}

// The count steers the text of HoleType: 0 switches hole making off, -1 gives the generic type
// without a number, and positive counts appear in the type name. Given a hole line, the type is
// "Explicit".
struct HoleCase {
    const char *label;
    int count;
    bool holeLine;
    const char *holeType, *noOp;
};

class JdfHoleMaking : public ::testing::TestWithParam<HoleCase> {};

// Spacing 2 is set in all the cases and written as "Grouped2", even when hole making is switched
// off. It therefore has to survive independently of the type.
TEST_P(JdfHoleMaking, JobHoleMakingWrittenAndReadBack) {
    const HoleCase &c = GetParam();
    Ticket t;
    sheaf_int_object_s *h = nullptr;
    ASSERT_EQ(newHoleMaking(&h, c.count, 0), 0);
    ASSERT_EQ(setIntegerAttribute(h, "hole-making-spacing", 2), 0);
    if (c.holeLine) {
        sheaf_int_object_s *hole = nullptr, *line = nullptr;
        ASSERT_EQ(newHole(&hole, 2, 10, 20, 5, 5), 0);
        ASSERT_EQ(newHoleLine(&line, hole, 80), 0);
        ASSERT_EQ(setObjectAttribute(h, "hole-making-hole-lines", line), 0);
    }
    ASSERT_EQ(setObjectAttribute(t.job(), "job-hole-making", h), 0);
    Jdf jdf(writeFinishing(t));
    DOMElement *params = jdf.pool("HoleMakingParams");
    EXPECT_EQ(attr(params, "HoleType"), c.holeType);
    EXPECT_EQ(attr(params, "NoOp"), c.noOp);
    EXPECT_EQ(attr(params, "velacrest:HoleSpacing"), "Grouped2");
    EXPECT_EQ(jdf.findAll("ResourcePool/HoleMakingParams/HoleLine").size(), c.holeLine ? 1u : 0u);
    Ticket back;
    readInto(jdf.text(), back);
    sheaf_int_object_s *read = firstObj(back.job(), "job-hole-making");
    // An explicit hole line replaces the count: the line is read back, and the count stays unset
    // instead of returning as the -2 that was given. In the other cases the count comes back from
    // HoleType or NoOp, for example 7 from "S7-generic".
    EXPECT_EQ(intOf(read, "hole-making-count"), c.holeLine ? kUnset : c.count);
    EXPECT_EQ(intOf(read, "hole-making-spacing"), 2);
    EXPECT_EQ(objs(read, "hole-making-hole-lines").size(), c.holeLine ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, JdfHoleMaking,
                         ::testing::Values(HoleCase{"off", 0, false, kNone, "true"},
                                           HoleCase{"generic", -1, false, "S-generic", kNone},
                                           HoleCase{"ringThree", 3, false, "R3-generic", kNone},
                                           HoleCase{"sevenHoles", 7, false, "S7-generic", kNone},
                                           HoleCase{"explicitLine", -2, true, "Explicit", kNone}),
                         LabelName());

sheaf_int_object_s *binding(int type, int edge = 0) {
    sheaf_int_object_s *b = nullptr;
    EXPECT_EQ(newBinding(&b, type, edge), 0);
    return b;
}

struct BindingCase {
    const char *label;
    int type;
    const char *resources; /* the binding resources written, in pool order */
};

class JdfBindingTypes : public ::testing::TestWithParam<BindingCase> {};

// Types 4 to 7 all write RingBindingParams and no other binding resource, yet each reads back as
// itself. What tells them apart must therefore lie inside that resource, and a change to its
// contents can merge two types without changing the list of names checked here.
TEST_P(JdfBindingTypes, ResourcesAndReadBack) {
    const BindingCase &c = GetParam();
    Ticket t;
    ASSERT_EQ(setObjectAttribute(t.job(), "job-binding", binding(c.type)), 0);
    Jdf jdf(writeFinishing(t));
    std::string written;
    // The names are looked up in the order of this list, so the texts in the cases must follow the
    // same order.
    for (const char *name : {"CoverApplicationParams", "SpineTapingParams", "RingBindingParams"})
        if (jdf.pool(name)) written += std::string(written.empty() ? "" : " ") + name;
    EXPECT_EQ(written, c.resources);
    Ticket back;
    readInto(jdf.text(), back);
    EXPECT_EQ(intOf(firstObj(back.job(), "job-binding"), "binding-type"), c.type);
}

// Type 1 is the only one that writes all three resources; the others write the single one they
// belong to.
INSTANTIATE_TEST_SUITE_P(
    Cases, JdfBindingTypes,
    ::testing::Values(BindingCase{"none", 1, "CoverApplicationParams SpineTapingParams RingBindingParams"},
                      BindingCase{"cover", 2, "CoverApplicationParams"},
                      BindingCase{"spine", 3, "SpineTapingParams"},
                      BindingCase{"ring", 4, "RingBindingParams"},
                      BindingCase{"ringAndHoles", 5, "RingBindingParams"},
                      BindingCase{"holesOnly", 6, "RingBindingParams"},
                      BindingCase{"outputBinOnly", 7, "RingBindingParams"}),
    LabelName());

// The ring is switched off with NoOp "true", but its nested hole making must still take place. The
// IgnoreNoOp mark on the nested element says so and keeps type 6 apart from a binding that is
// switched off altogether.
TEST(JdfBinding, HoleMakingOnlyIsASwitchedOffRing) {
    Ticket t;
    ASSERT_EQ(setObjectAttribute(t.job(), "job-binding", binding(6)), 0);
    Jdf jdf(writeFinishing(t));
    EXPECT_EQ(attr(jdf.pool("RingBindingParams"), "NoOp"), "true");
    DOMElement *holes = jdf.find("ResourcePool/RingBindingParams/HoleMakingParams");
    EXPECT_EQ(attr(holes, "HoleType"), "S-generic");
    EXPECT_EQ(attr(holes, "velacrest:IgnoreNoOp"), "true");
}

TEST(JdfBinding, NotWrittenBelowTheJob) {
    Ticket t;
    sheaf_int_object_s *range = addPageRange(t.job(), 1, 2);
    ASSERT_EQ(setObjectAttribute(range, "page-range-binding", binding(2)), 0);
    Jdf jdf(writeFinishing(t));
    EXPECT_EQ(jdf.pool("CoverApplicationParams"), nullptr);
}

/* The Part and PartAmount of the cover sheet's link. */
DOMElement *coverPart(const Jdf &jdf) {
    return jdf.find("ResourceLinkPool/ComponentLink[ProcessUsage=Cover]/AmountPool/PartAmount/Part");
}

// The cover on both sides is given as the sheet index "0 ~ 1". The shift changes sign in the
// document: 3 becomes -3 in the fifth number of the matrix, and the reader turns it back. Edge 2
// leaves the first four numbers at identity, and the y shift that was not set counts as 0.
TEST(JdfBinding, CoverOnBothSidesWithShift) {
    Ticket t;
    sheaf_int_object_s *b = binding(2, 2);
    ASSERT_EQ(setIntegerAttribute(b, "binding-cover-side", 2), 0);
    ASSERT_EQ(setIntegerAttribute(b, "binding-cover-source", 1), 0);
    ASSERT_EQ(setDoubleAttribute(b, "binding-cover-image-shift-x", 3), 0);
    ASSERT_EQ(setObjectAttribute(t.job(), "job-binding", b), 0);
    Jdf jdf(writeFinishing(t));
    EXPECT_EQ(attr(coverPart(jdf), "RunIndex"), "0 ~ 1");
    EXPECT_EQ(attr(jdf.find("ResourceLinkPool/ComponentLink[ProcessUsage=Cover]/AmountPool/PartAmount"),
                   "Transformation"),
              "1 0 0 1 -3 0");
    Ticket back;
    readInto(jdf.text(), back);
    sheaf_int_object_s *read = firstObj(back.job(), "job-binding");
    EXPECT_EQ(intOf(read, "binding-cover-side"), 2);
    EXPECT_EQ(intOf(read, "binding-cover-source"), 1);
    EXPECT_DOUBLE_EQ(doubleOf(read, "binding-cover-image-shift-x"), 3);
    /* The cover's sheet index is no page range of the job. */
    EXPECT_TRUE(objs(back.job(), "job-page-ranges").empty());
}

// Here the side is named in the Part as "Front", and cover source 2 gives RunIndex "-1". Edge 4
// turns the matrix by a quarter, "0 1 -1 0", while the shifts (3, -2.5) appear as (-3, 2.5). The
// reader thus gets the reference edge from the first four numbers and the shifts from the last
// two.
TEST(JdfBinding, FrontCoverWithMediaRoundTrips) {
    Ticket t;
    sheaf_int_object_s *b = binding(2, 4);
    ASSERT_EQ(setIntegerAttribute(b, "binding-cover-side", 3), 0);
    ASSERT_EQ(setIntegerAttribute(b, "binding-cover-source", 2), 0);
    ASSERT_EQ(setDoubleAttribute(b, "binding-cover-image-shift-x", 3), 0);
    ASSERT_EQ(setDoubleAttribute(b, "binding-cover-image-shift-y", -2.5), 0);
    sheaf_int_object_s *media = nullptr;
    ASSERT_EQ(newMedia(&media, "Cover stock"), 0);
    ASSERT_EQ(setObjectAttribute(b, "binding-media", media), 0);
    ASSERT_EQ(setObjectAttribute(t.job(), "job-binding", b), 0);
    Jdf jdf(writeFinishing(t));
    EXPECT_EQ(attr(coverPart(jdf), "Side"), "Front");
    EXPECT_EQ(attr(coverPart(jdf), "RunIndex"), "-1");
    DOMElement *cover = jdf.find("ResourcePool/Component[ProductType=Cover]");
    EXPECT_EQ(attr(cover, "PartIDKeys"), "Side");
    // The media hangs on the partition for the front side and not on the cover component around
    // it, so the search starts from that partition.
    DOMElement *front = find(cover, "Component[Side=Front]");
    ASSERT_NE(front, nullptr);
    EXPECT_NE(find(front, "MediaRef"), nullptr);
    EXPECT_EQ(attr(jdf.find("ResourceLinkPool/ComponentLink[ProcessUsage=Cover]/AmountPool/PartAmount"),
                   "Transformation"),
              "0 1 -1 0 -3 2.5");
    Ticket back;
    readInto(jdf.text(), back);
    sheaf_int_object_s *read = firstObj(back.job(), "job-binding");
    EXPECT_EQ(intOf(read, "binding-type"), 2);
    EXPECT_EQ(intOf(read, "binding-cover-side"), 3);
    EXPECT_EQ(intOf(read, "binding-cover-source"), 2);
    EXPECT_EQ(intOf(read, "binding-reference-edge"), 4);
    EXPECT_DOUBLE_EQ(doubleOf(read, "binding-cover-image-shift-x"), 3);
    EXPECT_DOUBLE_EQ(doubleOf(read, "binding-cover-image-shift-y"), -2.5);
    EXPECT_EQ(textOf(firstObj(read, "binding-media"), "media-name"), "Cover stock");
}

// The component offers a cover medium, but the cover application has no content and no link leads
// to either. The reader must then drop what it has gathered, and the job gets no binding.
TEST(JdfBinding, PendingCoverWithoutCoverApplicationIsFreed) {
    const std::string pool =
        "<Media ID=\"Media0\" Class=\"Consumable\" Status=\"Available\" DescriptiveName=\"Cover\"/>"
        "<Component ID=\"C0\" Class=\"Quantity\"><MediaRef rRef=\"Media0\"/></Component>"
        "<CoverApplicationParams/>";
    Ticket back;
    readInto(jdfText(kEmptyJobTypes + " CoverApplication", pool, ""), back);
    EXPECT_EQ(firstObj(back.job(), "job-binding"), nullptr);
}

TEST(JdfFinishing, OutputBinsRoundTrip) {
    Ticket t;
    sheaf_int_object_s *f = folding("F4-1");
    ASSERT_EQ(setStringAttribute(f, "folding-output-bin-name", "Tray3"), 0);
    ASSERT_EQ(setObjectAttribute(t.job(), "job-folding", f), 0);
    sheaf_int_object_s *trim = nullptr;
    ASSERT_EQ(newTrimming(&trim, 4), 0);
    ASSERT_EQ(setStringAttribute(trim, "trimming-output-bin-name", "Stacker"), 0);
    ASSERT_EQ(setObjectAttribute(t.job(), "job-trimming", trim), 0);
    Jdf jdf(writeFinishing(t));
    Ticket back;
    readInto(jdf.text(), back);
    EXPECT_EQ(textOf(firstObj(back.job(), "job-folding"), "folding-output-bin-name"), "Tray3");
    EXPECT_EQ(textOf(firstObj(back.job(), "job-trimming"), "trimming-output-bin-name"), "Stacker");
}

// An offset of 0 is set on purpose: it must be written as a number and read back as set, not
// treated as absent. Lengths are written in exponent form with six decimals, so 210.5 becomes
// "2.105000e+02". Trimming type 1 on pages 3 to 5 is written as NoOp "true" in a partition of the
// job's trimming, and both objects must return unchanged.
TEST(JdfTrimming, LengthsAndSwitchesRoundTrip) {
    Ticket t;
    sheaf_int_object_s *trim = nullptr;
    ASSERT_EQ(newTrimming(&trim, 4), 0);
    ASSERT_EQ(setDoubleAttribute(trim, "trimming-width", 210.5), 0);
    ASSERT_EQ(setDoubleAttribute(trim, "trimming-height", 297), 0);
    ASSERT_EQ(setDoubleAttribute(trim, "trimming-offset", 0), 0);
    ASSERT_EQ(setObjectAttribute(t.job(), "job-trimming", trim), 0);
    sheaf_int_object_s *off = nullptr;
    ASSERT_EQ(newTrimming(&off, 1), 0);
    ASSERT_EQ(setObjectAttribute(addPageRange(t.job(), 3, 5), "page-range-trimming", off), 0);
    Jdf jdf(writeFinishing(t));
    DOMElement *params = jdf.pool("TrimmingParams");
    EXPECT_EQ(attr(params, "Width"), "2.105000e+02");
    EXPECT_EQ(attr(params, "Height"), "2.970000e+02");
    EXPECT_EQ(attr(params, "TrimmingOffset"), "0.000000e+00");
    EXPECT_EQ(attr(jdf.find("ResourcePool/TrimmingParams/TrimmingParams[RunIndex=3 ~ 5]"), "NoOp"), "true");
    Ticket back;
    readInto(jdf.text(), back);
    EXPECT_EQ(compareObjects(firstObj(back.job(), "job-trimming"), trim), 0);
    EXPECT_EQ(compareObjects(firstObj(pageRangeOf(back.job(), 3, 5), "page-range-trimming"), off), 0);
}

} // namespace
