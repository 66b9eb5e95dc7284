// The job's output handling in JDF: copies, banner text, collation, jog
// offset and process pages written, and DigitalPrintingParams, components
// and component links read back.
#include "jdf_family_test_support.h"

using namespace sheaf_test;

namespace {

/* The final product's output link: the ComponentLink whose component is
 * the FinalProduct. */
xercesc::DOMElement *finalLink(const Jdf &jdf) {
    // A ticket can have several output links, and the link itself does not say which one is final.
    // Each rRef is followed to its Component in the pool and that component's type decides.
    // Without a final product the result is null.
    for (xercesc::DOMElement *link : jdf.findAll("ResourceLinkPool/ComponentLink[Usage=Output]")) {
        xercesc::DOMElement *component = jdf.find("ResourcePool/Component[ID=" + attr(link, "rRef") + "]");
        if (attr(component, "ComponentType") == "FinalProduct") return link;
    }
    return nullptr;
}

// A new job has a copy count of 1, which is written as Amount. The other settings are unset and
// have to leave no trace, neither an empty Disjointing nor an attribute with a default value.
// kNone is what attr gives for an absent attribute.
TEST(JdfOutputWriter, NewJobCarriesOneCopyAndNothingElse) {
    Ticket t;
    Jdf jdf(writeText(t.get()));
    EXPECT_EQ(attr(finalLink(jdf), "Amount"), "1");
    EXPECT_EQ(attr(finalLink(jdf), "ActualAmount"), kNone);
    EXPECT_EQ(jdf.find("ResourcePool/DigitalPrintingParams/Disjointing"), nullptr);
    EXPECT_EQ(attr(jdf.pool("DigitalPrintingParams"), "Collate"), kNone);
    EXPECT_EQ(jdf.find("Comment[Name=velacrest:BannerPageText]"), nullptr);
    EXPECT_EQ(attr(jdf.pool("DigitalPrintingParams"), "DirectProofAmount"), kNone);
}

// copies is always set, even when 0, whereas actual is set only when it is not negative. In
// "actualOnly" the 0 overrides the new job's count of 1, and no Amount is written.
struct CopiesCase {
    const char *label;
    int copies;
    double actual; /* -1: not set */
    const char *amount, *actualAmount;
};

class JdfCopies : public ::testing::TestWithParam<CopiesCase> {};

TEST_P(JdfCopies, WrittenOnTheFinalLinkAndReadBack) {
    const CopiesCase &c = GetParam();
    Ticket t;
    EXPECT_EQ(setIntegerAttribute(t.job(), "job-copies", c.copies), 0);
    if (c.actual >= 0) {
        EXPECT_EQ(setDoubleAttribute(t.job(), "job-copies-actual", c.actual), 0);
    }
    Jdf jdf(writeText(t.get()));
    EXPECT_EQ(attr(finalLink(jdf), "Amount"), c.amount);
    EXPECT_EQ(attr(finalLink(jdf), "ActualAmount"), c.actualAmount);
    Ticket back;
    readInto(jdf.text(), back);
    // The 0 stands in for an attribute without a value, so "actualOnly" passes when the reader
    // finds no Amount and leaves the copies unset.
    EXPECT_EQ(intOf(back.job(), "job-copies", 0), c.copies);
    if (c.actual >= 0) {
        EXPECT_DOUBLE_EQ(doubleOf(back.job(), "job-copies-actual"), c.actual);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, JdfCopies,
                         ::testing::Values(CopiesCase{"three", 3, -1, "3", kNone},
                                           CopiesCase{"actualOnly", 0, 2.5, kNone, "2.5"},
                                           CopiesCase{"both", 2, 1.5, "2", "1.5"}),
                         LabelName());

// The text contains an ampersand and angle brackets, which have to be escaped in the XML and come
// back unchanged after parsing. The path has no pool in front, so the comment must be a direct
// child of the root.
TEST(JdfOutputWriter, BannerTextIsARootComment) {
    Ticket t;
    EXPECT_EQ(setStringAttribute(t.job(), "job-banner-page-text", "Quarterly & <report>"), 0);
    Jdf jdf(writeText(t.get()));
    xercesc::DOMElement *comment = jdf.find("Comment[Name=velacrest:BannerPageText]");
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(utf8(comment->getTextContent()), "Quarterly & <report>");
    EXPECT_EQ(attr(comment, "Language"), kNone);
}

// An offset or amount of 0 means that the test does not set it. The three strings are the
// attributes expected on the Disjointing element, with kNone for one that must be absent.
struct JogCase {
    const char *label;
    int offset, amount;
    const char *units, *direction, *offsetAmount;
};

class JdfJogOffset : public ::testing::TestWithParam<JogCase> {};

TEST_P(JdfJogOffset, DisjointingWrittenAndReadBack) {
    const JogCase &c = GetParam();
    Ticket t;
    if (c.offset) {
        EXPECT_EQ(setIntegerAttribute(t.job(), "job-jog-offset", c.offset), 0);
    }
    if (c.amount) {
        EXPECT_EQ(setIntegerAttribute(t.job(), "job-jog-offset-amount", c.amount), 0);
    }
    // Calls writeJogOffset on a bare Writer rather than writing the whole ticket, so that it can
    // run twice on the same context.
    Writer w(t.get());
    writeJogOffset(w.ctx(), t.job());
    writeJogOffset(w.ctx(), t.job()); /* a second write shares the one Disjointing */
    Jdf jdf(documentText(w));
    ASSERT_EQ(jdf.findAll("ResourcePool/DigitalPrintingParams/Disjointing").size(), 1u);
    xercesc::DOMElement *d = jdf.find("ResourcePool/DigitalPrintingParams/Disjointing");
    EXPECT_EQ(attr(d, "OffsetUnits"), c.units);
    EXPECT_EQ(attr(d, "OffsetDirection"), c.direction);
    EXPECT_EQ(attr(d, "OffsetAmount"), c.offsetAmount);
    Ticket back;
    readInto(jdf.text(), back);
    EXPECT_EQ(intOf(back.job(), "job-jog-offset", 0), c.offset);
    EXPECT_EQ(intOf(back.job(), "job-jog-offset-amount", 0), c.amount);
}

// Offset 1 is an explicit "None" and has a direction but no units, while the other offsets write
// Reset with their units. An amount alone is enough to create the element, without units or
// direction. The last case uses the largest 32-bit int, which must pass through text and back
// without overflowing.
INSTANTIATE_TEST_SUITE_P(
    Cases, JdfJogOffset,
    ::testing::Values(JogCase{"none", 1, 0, kNone, "None", kNone},
                      JogCase{"jobs", 3, 0, "Jobs", "Reset", kNone},
                      JogCase{"vendorUnits", 2, 0, "velacrest:JobCopiesAndJobs", "Reset", kNone},
                      JogCase{"amountOnly", 0, 7, kNone, kNone, "7"},
                      JogCase{"setsWithLargestAmount", 5, 2147483647, "Sets", "Reset", "2147483647"}),
    LabelName());

// With neither offset nor amount set, the writer must not create the element at all. This differs
// from offset 1, which writes a Disjointing that says None.
TEST(JdfOutputWriter, NoJogOffsetMakesNoDisjointing) {
    Ticket t;
    Writer w(t.get());
    writeJogOffset(w.ctx(), t.job());
    EXPECT_EQ(Jdf(documentText(w)).find("ResourcePool/DigitalPrintingParams/Disjointing"), nullptr);
}

// Value 3 and the keyword SheetSetAndJob must map to each other in both directions, so the
// writer's and the reader's tables have to change together.
TEST(JdfOutputWriter, CollateKeywordAndReadBack) {
    Ticket t;
    EXPECT_EQ(setIntegerAttribute(t.job(), "job-collate", 3), 0);
    Writer w(t.get());
    writeJobCollate(w.ctx(), t.job());
    Jdf jdf(documentText(w));
    EXPECT_EQ(attr(jdf.pool("DigitalPrintingParams"), "Collate"), "SheetSetAndJob");
    Ticket back;
    readInto(jdf.text(), back);
    EXPECT_EQ(intOf(back.job(), "job-collate"), 3);
}

/* Sets job-process-pages to the ranges. */
void setProcessPages(sheaf_int_object_s *job, const std::vector<std::pair<long, long>> &ranges) {
    std::vector<void *> values;
    for (auto [lower, upper] : ranges) {
        sheaf_int_range_s *r = nullptr;
        EXPECT_EQ(newRange(&r, lower, upper), 0);
        values.push_back(r);
    }
    // setMany gets no count and reads the values up to this null pointer, so it has to be added
    // last.
    values.push_back(nullptr);
    EXPECT_EQ(sheaf::setMany(job, "job-process-pages", VT_RANGE, values.data()), 0);
}

// A range whose ends are equal is written as a single number: {1, 3} and {5, 5} become "1 ~ 3 5",
// with a space between the entries.
TEST(JdfOutputWriter, ProcessPagesOnTheRunListLink) {
    Ticket t;
    setProcessPages(t.job(), {{1, 3}, {5, 5}});
    Writer w(t.get());
    writeJobProcessPages(w.ctx(), t.job());
    EXPECT_EQ(attr(Jdf(documentText(w)).find("ResourceLinkPool/RunListLink/Part"), "RunIndex"), "1 ~ 3 5");
}

// The 60 ranges run from "0 ~ 999" to "59000 ~ 59999" and make a text of 815 characters,
// separators included. A fixed buffer of a few hundred characters in the writer would cut it
// short.
TEST(JdfOutputWriter, ProcessPagesAreNeverCut) {
    Ticket t;
    std::vector<std::pair<long, long>> ranges;
    std::string expected;
    for (long i = 0; i < 60; ++i) {
        ranges.push_back({i * 1000, i * 1000 + 999});
        expected += (i ? " " : "") + std::to_string(i * 1000) + " ~ " + std::to_string(i * 1000 + 999);
    }
    setProcessPages(t.job(), ranges);
    Writer w(t.get());
    writeJobProcessPages(w.ctx(), t.job());
    EXPECT_EQ(attr(Jdf(documentText(w)).find("ResourceLinkPool/RunListLink/Part"), "RunIndex"), expected);
}

// The same range as in the tests above, but with job-level-pages at 0 the numbers count within
// each document. The writer then adds no Part at all instead of a RunIndex that would be read as
// pages of the job.
TEST(JdfOutputWriter, ProcessPagesPerDocumentAreNotWritten) {
    Ticket t;
    setProcessPages(t.job(), {{1, 3}});
    EXPECT_EQ(setIntegerAttribute(t.job(), "job-level-pages", 0), 0);
    Writer w(t.get());
    writeJobProcessPages(w.ctx(), t.job());
    EXPECT_EQ(Jdf(documentText(w)).find("ResourceLinkPool/RunListLink/Part"), nullptr);
}

TEST(JdfOutputReader, TicketWithoutAmountReadsNoCopies) {
    Ticket back;
    readInto(jdfText(kEmptyJobTypes, "", ""), back);
    EXPECT_EQ(intOf(back.job(), "job-copies", 0), 0);
}

// element is placed inside a DigitalPrintingParams; offset and amount are the values expected on
// the job, where 0 also covers an attribute that was not set.
struct DisjointingCase {
    const char *label;
    const char *element;
    int offset, amount;
};

class JdfDisjointingReader : public ::testing::TestWithParam<DisjointingCase> {};

TEST_P(JdfDisjointingReader, JogOffset) {
    const DisjointingCase &c = GetParam();
    Ticket back;
    readInto(jdfText(kEmptyJobTypes,
                     std::string("<DigitalPrintingParams ID=\"DPP0\" Class=\"Parameter\" Status=\"Available\">") +
                         c.element + "</DigitalPrintingParams>",
                     "<DigitalPrintingParamsLink rRef=\"DPP0\" Usage=\"Input\" CombinedProcessIndex=\"4\"/>"),
             back);
    EXPECT_EQ(intOf(back.job(), "job-jog-offset", 0), c.offset);
    EXPECT_EQ(intOf(back.job(), "job-jog-offset-amount", 0), c.amount);
}

// Known units decide the offset before the direction does: Jobs gives 3 although the direction is
// Reset. Without units, None gives 1 and Alternate gives 2. Unknown units with no direction, and
// an amount that is no number, leave both settings at 0 and do not make the read fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, JdfDisjointingReader,
    ::testing::Values(
        DisjointingCase{"unitsWin", "<Disjointing OffsetUnits=\"Jobs\" OffsetDirection=\"Reset\" OffsetAmount=\"7\"/>", 3, 7},
        DisjointingCase{"none", "<Disjointing OffsetDirection=\"None\"/>", 1, 0},
        DisjointingCase{"alternate", "<Disjointing OffsetDirection=\"Alternate\"/>", 2, 0},
        DisjointingCase{"unknownUnits", "<Disjointing OffsetUnits=\"Pallets\" OffsetAmount=\"x\"/>", 0, 0}),
    LabelName());

TEST(JdfOutputReader, ProofPrintCount) {
    for (auto [text, copies] : {std::pair<const char *, int>{"2", 2}, {"-1", -99}}) {
        Ticket back;
        readInto(jdfText(kEmptyJobTypes,
                         std::string("<DigitalPrintingParams ID=\"DPP0\" Class=\"Parameter\" Status=\"Available\" "
                                     "DirectProofAmount=\"") +
                             text + "\"/>",
                         ""),
                 back);
        sheaf_int_object_s *proof = firstObj(back.job(), "job-proof-print");
        // -99 stands for "no proof print on the job". A count of -1 is not accepted, so no such
        // object is expected, and the null check keeps that case from reading through a null
        // pointer.
        EXPECT_EQ(proof ? intOf(proof, "proof-print-copies") : -99, copies) << text;
    }
}

// Both settings sit on the partition for pages 0 to 3. The fuser setting exists only for the whole
// job, so it is ignored there and does not spread to all pages. The output bin can differ by page
// and becomes part of a page range with the same bounds.
TEST(JdfOutputReader, JobLevelOnlySettingsIgnorePartitions) {
    Ticket back;
    readInto(jdfText(kEmptyJobTypes,
                     "<DigitalPrintingParams ID=\"DPP0\" Class=\"Parameter\" Status=\"Available\" "
                     "PartIDKeys=\"RunIndex\"><DigitalPrintingParams RunIndex=\"0 ~ 3\" "
                     "velacrest:FuserSetting=\"Plain\" OutputBin=\"Tray2\"/></DigitalPrintingParams>",
                     ""),
             back);
    EXPECT_EQ(intOf(back.job(), "job-fuser-setting", 0), 0);
    sheaf_int_object_s *range = pageRangeOf(back.job(), 0, 3);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(textOf(range, "page-range-output-bin-name"), "Tray2");
}

// Compares the whole proof print object and not just the count, so the reader must not add
// anything to it that the written one lacks.
TEST(JdfOutputWriter, ProofPrintCountRoundTrips) {
    Ticket t;
    sheaf_int_object_s *proof = nullptr;
    ASSERT_EQ(newProofPrint(&proof, 4), 0);
    ASSERT_EQ(setObjectAttribute(t.job(), "job-proof-print", proof), 0);
    Jdf jdf(writeText(t.get()));
    EXPECT_EQ(attr(jdf.pool("DigitalPrintingParams"), "DirectProofAmount"), "4");
    Ticket back;
    readInto(jdf.text(), back);
    EXPECT_EQ(compareObjects(firstObj(back.job(), "job-proof-print"), proof), 0);
}

} // namespace
