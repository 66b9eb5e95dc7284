/*
 * jdf_reader_test.cpp - the reader entry: its codes with line and column,
 * the root attributes, the hold rule, named features, the link pool's
 * process table, and the reader utilities (level walk, page texts,
 * numbers, lookups).
 */
#include "jdf_test_support.h"
#include "sheaf_read_env.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace sheaf_test;

namespace {

const char kDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Builds a whole ticket whose Types names two processes, at positions 0 and 1. Both arguments are
// pasted in as raw XML, so callers escape them themselves and must not repeat Type or Types,
// because a duplicate attribute makes the text ill-formed. The prefixes velacrest: and vc: are not
// declared, so tests that use them also rely on a read that accepts undeclared prefixes.
std::string jdf(const std::string &attributes, const std::string &body = "") {
    return std::string(kDecl) + "<JDF Type=\"Combined\" Types=\"LayoutPreparation DigitalPrinting\" " +
           attributes + ">" + body + "</JDF>";
}

/* ---- Entry codes ---------------------------------------------------------- */

struct CodeCase {
    // Several labels contain blanks, which googletest does not allow in a test name, so they reach
    // it through LabelName(). Keep them distinct, since duplicate names within a suite are
    // refused.
    const char *label;
    const char *text; /* NULL for no text */
    int code;
    // Counted from 1 for a parse error; 0 in the rows whose outcome has no place in the text.
    int line;
};

class JdfReaderCodes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(JdfReaderCodes, ReportCodeAndPosition) {
    Ticket t;
    parser_result_s r = readJDFString(GetParam().text, t.get());
    EXPECT_EQ(r.code, GetParam().code);
    EXPECT_EQ(r.line, GetParam().line);
    // Code 7 is the outcome that carries a position. The exact column is left open and only has to
    // be set, while each other code must leave the column at 0.
    if (GetParam().code == 7) {
        EXPECT_GT(r.column, 0);
    } else {
        EXPECT_EQ(r.column, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, JdfReaderCodes,
    ::testing::Values(
        CodeCase{"no text", nullptr, 12, 0},
        CodeCase{"well formed", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><JDF/>", 0, 0},
        CodeCase{"lower case encoding", "<?xml version=\"1.0\" encoding=\"utf-8\"?><JDF/>", 0, 0},
        CodeCase{"XML 1.1", "<?xml version=\"1.1\" encoding=\"UTF-8\"?><JDF/>", 17, 0},
        CodeCase{"no declaration", "<JDF/>", 0, 0},
        CodeCase{"no encoding", "<?xml version=\"1.0\"?><JDF/>", 0, 0},
        CodeCase{"Latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><JDF/>", 18, 0},
        CodeCase{"US-ASCII", "<?xml version=\"1.0\" encoding=\"US-ASCII\"?><JDF/>", 18, 0},
        CodeCase{"root is no JDF node", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><JMF/>", 10, 0},
        CodeCase{"mismatched end tag",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<JDF>\n<ResourcePool>\n</ResourceLinkPool>\n</JDF>",
                 7, 4},
        CodeCase{"not XML", "this is not a ticket", 7, 1},
        CodeCase{"undefined entity",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<JDF>&nothing;</JDF>", 7, 2}),
    LabelName());

TEST(JdfReader, EncodingIsKeptAsDeclared) {
    Ticket t;
    ASSERT_EQ(readJDFString("<?xml version=\"1.0\" encoding=\"utf-8\"?><JDF/>", t.get()).code, 0);
    // The lower case spelling passes the encoding check, and it must also be stored unchanged: a
    // reader that normalised it to UTF-8 would fail here.
    EXPECT_EQ(textOf(t.get(), "jt-charset"), "utf-8");
}

TEST(JdfReader, FailedReadHandsNothingOut) {
    // Starts as a bogus non-null pointer, so the last check proves that the failed call wrote a
    // null into it. A variable that began as null would pass even if the call left it alone. The
    // value must not be dereferenced.
    sheaf_int_object_s *ticket = reinterpret_cast<sheaf_int_object_s *>(1);
    parser_result_s r = newJobTicketInfoFromString(&ticket, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<JDF>");
    EXPECT_EQ(r.code, 7);
    EXPECT_EQ(r.line, 2);
    EXPECT_EQ(ticket, nullptr);
}

/* ---- Root attributes ------------------------------------------------------ */

TEST(JdfReader, RootAttributes) {
    Ticket t;
    // The attributes of one root element are spread over two objects: the node ID and both
    // versions go to the ticket, the rest to its job.
    std::string text = jdf("ID=\"Node_7\" JobID=\"J-1\" DescriptiveName=\"Report\" Status=\"InProgress\" "
                           "StatusDetails=\"Good\" JobPartID=\"p-2\" TemplateVersion=\"3\" Version=\"1.4\" "
                           "velacrest:SnapshotName=\"snap\"");
    ASSERT_EQ(readJDFString(text.c_str(), t.get()).code, 0);
    EXPECT_EQ(textOf(t.get(), "jt-jdf-node-id"), "Node_7");
    // TemplateVersion fills jt-version, while the plain Version attribute goes to
    // jt-syntax-version-from-jt. The values 3 and 1.4 differ so that a swap of the two would show.
    EXPECT_EQ(textOf(t.get(), "jt-version"), "3");
    EXPECT_EQ(textOf(t.get(), "jt-syntax-version-from-jt"), "1.4");
    EXPECT_EQ(textOf(t.job(), "job-id"), "J-1");
    EXPECT_EQ(textOf(t.job(), "job-jdf-node-name"), "Report");
    // Status and StatusDetails are stored as numbers, not as texts: InProgress becomes 3 and Good
    // becomes 1.
    EXPECT_EQ(intOf(t.job(), "job-jdf-node-status"), 3);
    EXPECT_EQ(intOf(t.job(), "job-jdf-node-status-details"), 1);
    EXPECT_EQ(textOf(t.job(), "job-internal-id"), "p-2");
    EXPECT_EQ(textOf(t.job(), "job-snapshot-name"), "snap");
}

TEST(JdfReader, EmptyJobIdAndNoVersion) {
    Ticket t;
    // Set before the read so that two outcomes can be told apart: an empty JobID must leave the
    // old value in place rather than overwrite it with an empty text.
    setStringAttribute(t.job(), "job-id", "kept");
    ASSERT_EQ(readJDFString(jdf("JobID=\"\"").c_str(), t.get()).code, 0);
    EXPECT_EQ(textOf(t.job(), "job-id"), "kept");
    // A missing Version is treated differently from an empty JobID: the attribute is set, with an
    // empty text. The separate isSet check pins that it is present.
    EXPECT_TRUE(isSet(t.get(), "jt-syntax-version-from-jt"));
    EXPECT_EQ(textOf(t.get(), "jt-syntax-version-from-jt"), "");
}

TEST(JdfReader, OtherVendorPrefixIsIgnored) {
    Ticket t;
    ASSERT_EQ(readJDFString(jdf("vc:SnapshotName=\"snap\"").c_str(), t.get()).code, 0);
    // The local name is the same as in the velacrest: case of RootAttributes, so the prefix alone
    // decides whether the snapshot name is taken.
    EXPECT_FALSE(isSet(t.job(), "job-snapshot-name"));
}

struct HoldCase {
    const char *label;
    // Written in each row, so the table can show whether a read leaves the old hold, replaces it
    // or removes it.
    int before; /* job-hold before the read */
    const char *attributes;
    int hold;       /* -12345: not set */
    int holdAction; /* -12345: not set */
};

class JdfReaderHold : public ::testing::TestWithParam<HoldCase> {};

TEST_P(JdfReaderHold, InvertsTheWritersRule) {
    Ticket t;
    // Must come before the read, because the outcome can depend on the hold already there: Active
    // with HoldBeforePrint ends with 1 only because the row starts with 1.
    setIntegerAttribute(t.job(), "job-hold", GetParam().before);
    ASSERT_EQ(readJDFString(jdf(GetParam().attributes).c_str(), t.get()).code, 0);
    EXPECT_EQ(intOf(t.job(), "job-hold"), GetParam().hold);
    EXPECT_EQ(intOf(t.job(), "job-hold-action"), GetParam().holdAction);
}

// Held sets the hold to 1, and the details choose the action: PrintAndHold gives 3,
// HoldBeforePrint gives 1. Active sets it to 0, except with HoldBeforePrint, where the old hold
// stays. Without details no action is set. Informative and an unknown Activation end with neither
// value set, whatever the hold was before.
INSTANTIATE_TEST_SUITE_P(
    Activation, JdfReaderHold,
    ::testing::Values(
        HoldCase{"held print and hold", -1, "Activation=\"Held\" velacrest:ActivationDetails=\"PrintAndHold\"", 1, 3},
        HoldCase{"held before print", -1, "Activation=\"Held\" velacrest:ActivationDetails=\"HoldBeforePrint\"", 1, 1},
        HoldCase{"active before print leaves the hold", 1, "Activation=\"Active\" velacrest:ActivationDetails=\"HoldBeforePrint\"", 1, 1},
        HoldCase{"active print", 1, "Activation=\"Active\" velacrest:ActivationDetails=\"Print\"", 0, 6},
        HoldCase{"active alone", 1, "Activation=\"Active\"", 0, -12345},
        HoldCase{"informative unsets the hold", 1, "Activation=\"Informative\"", -12345, -12345},
        HoldCase{"unknown activation", -1, "Activation=\"Waiting\"", -12345, -12345}),
    LabelName());

TEST(JdfReader, NamedFeaturesInPairs) {
    Ticket t;
    // The five tokens are taken two at a time: Duplex with On, Staple with Off. Extra has no
    // partner and is dropped, and the double blank before Staple must not count as an empty token
    // that would shift the pairs.
    ASSERT_EQ(readJDFString(jdf("NamedFeatures=\"Duplex On  Staple Off Extra\"").c_str(), t.get()).code, 0);
    sheaf_int_attr_s *features = get(t.job(), "job-named-features");
    ASSERT_NE(features, nullptr);
    std::vector<std::string> read;
    // nextValue moves a cursor inside the attribute, so features can be walked once per get, and
    // each nextValue needs a hasNextValue before it.
    while (hasNextValue(features)) {
        auto *f = static_cast<sheaf_int_object_s *>(nextValue(features));
        sheaf_int_attr_s *values = get(f, "named-feature-values");
        auto *value = static_cast<sheaf_int_object_s *>(hasNextValue(values) ? nextValue(values) : nullptr);
        read.push_back(textOf(f, "named-feature-name") + "=" + textOf(value, "named-feature-value-value"));
        // The attribute returned by get is released by the caller. The feature objects taken out
        // of it are not released here.
        destroyAttribute(values);
    }
    destroyAttribute(features);
    EXPECT_EQ(read, (std::vector<std::string>{"Duplex=On", "Staple=Off"}));
}

TEST(JdfReader, AuthenticationAndNoPools) {
    Ticket t;
    // The ticket has neither a ResourcePool nor a ResourceLinkPool and still reads with code 0.
    // The unrelated Comment comes first, so the authentication element must be found by its name
    // and not by its position.
    std::string text = jdf("", "<Comment Name=\"x\">c</Comment>"
                                "<velacrest:Authentication LoginName=\"ann\" Password=\"secret\"/>");
    ASSERT_EQ(readJDFString(text.c_str(), t.get()).code, 0);
    EXPECT_EQ(textOf(t.job(), "job-authentication-login-name"), "ann");
    EXPECT_EQ(textOf(t.job(), "job-authentication-password"), "secret");
}

/* ---- Link pool ------------------------------------------------------------ */

TEST(JdfReaderLinks, ProcessTable) {
    Ticket t;
    // Set beforehand so that the last check shows the read removing the copies. None of the links
    // below carries an amount that could replace the 5.
    setIntegerAttribute(t.job(), "job-copies", 5);
    std::string text = jdf("", "<ResourceLinkPool>"
                               "<FoldingParamsLink CombinedProcessIndex=\"3\"/>"
                               "<StitchingParamsLink CombinedProcessIndex=\"4\"/>"
                               "<HoleMakingParamsLink/>"
                               "<TrimmingParamsLink CombinedProcessIndex=\"6\"/>"
                               "<ColorantControlLink CombinedProcessIndex=\"2 4\"/>"
                               "<RenderingParamsLink CombinedProcessIndex=\"1\"/>"
                               "</ResourceLinkPool>");
    ASSERT_EQ(readJDFString(text.c_str(), t.get()).code, 0);
    // The process name comes from the link's element name and its slot from CombinedProcessIndex:
    // FoldingParamsLink with index 3 gives Folding at 3. The indexes 3, 4 and 6 lie beyond the two
    // names in Types, so the table does not depend on that list.
    EXPECT_STREQ(getJDFType(t.get(), 3), "Folding");
    EXPECT_STREQ(getJDFType(t.get(), 4), "Stitching");
    EXPECT_STREQ(getJDFType(t.get(), 6), "Trimming");
    // RenderingParamsLink names index 1 but makes no entry, and ColorantControlLink, which lists 2
    // and 4, does not displace Stitching at 4.
    EXPECT_EQ(getJDFType(t.get(), 1), nullptr);
    EXPECT_EQ(getJDFType(t.get(), 5), nullptr);
    // Counts entries, not the highest index: Folding, Stitching and Trimming make 3 although
    // Trimming sits at 6. HoleMakingParamsLink has no index and adds nothing.
    EXPECT_EQ(getReadEnv(t.get())->count, 3);
    EXPECT_FALSE(isSet(t.job(), "job-copies"));
}

TEST(JdfReaderLinks, IndexInTypes) {
    TestDoc d("JDF");
    // The fields are name, value and the two partition levels, which are null here because the
    // attribute belongs to the root itself.
    attribute_value_s types{"Types", "LayoutPreparation Imposition Interpreting Rendering DigitalPrinting",
                            nullptr, nullptr};
    addAttr(d.root(), &types);
    // Positions count from 0, so the last of the five names is at 4. Position 0 is a valid result,
    // and a name that is not listed gives -1, as does a node without Types.
    EXPECT_EQ(getIndexJDFTypes(d.root(), "DigitalPrinting"), 4);
    EXPECT_EQ(getIndexJDFTypes(d.root(), "LayoutPreparation"), 0);
    EXPECT_EQ(getIndexJDFTypes(d.root(), "Folding"), -1);
    TestDoc bare("JDF");
    EXPECT_EQ(getIndexJDFTypes(bare.root(), "Folding"), -1);
}

/* ---- Level walk ----------------------------------------------------------- */

struct Call {
    std::string type, docIndex, page;
    std::vector<std::string> attrs, elements;
};
// The callback signature has no room for a context pointer, so recorder passes its results through
// this global. It must be cleared before each walk, or records of an earlier test would be counted
// again.
std::vector<Call> g_calls;

/* Records what shouldRead accepts at each level, leaving out the resource's
 * own bookkeeping attributes and partitions. */
int recorder(sheaf_int_object_s **target, attribute_value_s **attrs, element_info_s **elements,
             const char *docIndex, const char *page, id_element_s **) {
    // A null docIndex or page is stored as an empty text, because building a std::string from a
    // null pointer is undefined. An empty field in a Call therefore means that the level was not
    // given.
    Call c{getObjectType(*target), docIndex ? docIndex : "", page ? page : "", {}, {}};
    for (attribute_value_s **a = attrs; *a; ++a) {
        std::string name = (*a)->name;
        // RunIndex and DocIndex are not skipped here. If the walk handed a partition key over as
        // an accepted attribute, it would turn up in the lists the tests compare.
        if (name == "ID" || name == "Class" || name == "Status" || name == "PartIDKeys") continue;
        if (shouldRead(docIndex, page, (*a)->firstLvlValue, (*a)->secondLvlValue))
            c.attrs.push_back(name + "=" + (*a)->value);
    }
    // Nested R elements are partitions with calls of their own, so they are not recorded as
    // content of the level above.
    for (element_info_s **e = elements; *e; ++e)
        if (std::string((*e)->name) != "R" && shouldRead(docIndex, page, (*e)->firstLvlValue, (*e)->secondLvlValue))
            c.elements.push_back((*e)->name);
    g_calls.push_back(c);
    return 0;
}

std::vector<std::string> pageRangeTexts(sheaf_int_object_s *holder, const char *list) {
    std::vector<std::string> out;
    sheaf_int_attr_s *a = get(holder, list);
    // An attribute that is not set gives a null pointer and so an empty result, the same as a list
    // without values.
    while (a && hasNextValue(a)) {
        auto *range = static_cast<sheaf_int_object_s *>(nextValue(a));
        sheaf_int_attr_s *pages = get(range, "page-range-pages");
        char text[SHEAF_RANGE_TEXT_SIZE];
        // Only the first range of each page range object is rendered, and an object without pages
        // gives an empty text. The shared buffer can be reused because push_back makes a string of
        // it at once.
        out.push_back(hasNextValue(pages) ? toStringRange(text, static_cast<sheaf_int_range_s *>(nextValue(pages))) : "");
        destroyAttribute(pages);
    }
    destroyAttribute(a);
    return out;
}

// Returns void because ASSERT_EQ needs that. A failed assertion leaves only this helper and the
// calling test goes on, so the tests check the size of g_calls before they index it.
void walk(const char *resource, sheaf_int_object_s *ticket) {
    g_calls.clear();
    ParsedDoc parsed((std::string(kDecl) + resource).c_str());
    ASSERT_EQ(parsed.result().code, 0);
    EXPECT_EQ(readResource(parsed.doc()->getDocumentElement(), ticket, nullptr, recorder), 0);
}

TEST(JdfLevelWalk, ResourceLevelOnly) {
    Ticket t;
    walk("<R ID=\"R0\" Sides=\"OneSided\"><FitPolicy/></R>", t.get());
    ASSERT_EQ(g_calls.size(), 1u);
    // The walk is given the ticket, but the resource level is reported on its job.
    EXPECT_EQ(g_calls[0].type, "SHEAF_JOB");
    EXPECT_EQ(g_calls[0].attrs, (std::vector<std::string>{"Sides=OneSided"}));
    EXPECT_EQ(g_calls[0].elements, (std::vector<std::string>{"FitPolicy"}));
    EXPECT_TRUE(pageRangeTexts(t.job(), "job-page-ranges").empty());
}

TEST(JdfLevelWalk, RunIndexPartitionsMakePageRanges) {
    Ticket t;
    walk("<R ID=\"R0\" PartIDKeys=\"RunIndex\"><R RunIndex=\"0 ~ 3\" Sides=\"OneSided\"><FitPolicy/></R>"
         "<R RunIndex=\"0 ~ 4 7\" Rotate=\"Rotate90\"/></R>",
         t.get());
    // One call for the resource itself, one for the partition 0 ~ 3 and two for the second
    // partition, whose RunIndex lists 0 ~ 4 and 7. The attributes of that partition are therefore
    // seen twice, once per range.
    ASSERT_EQ(g_calls.size(), 4u);
    EXPECT_EQ(g_calls[1].page, "0~3");
    EXPECT_EQ(g_calls[1].attrs, (std::vector<std::string>{"Sides=OneSided"}));
    EXPECT_EQ(g_calls[1].elements, (std::vector<std::string>{"FitPolicy"}));
    EXPECT_EQ(g_calls[2].page, "0~4");
    EXPECT_EQ(g_calls[2].attrs, (std::vector<std::string>{"Rotate=Rotate90"}));
    EXPECT_EQ(g_calls[3].page, "7");
    EXPECT_EQ(g_calls[3].attrs, (std::vector<std::string>{"Rotate=Rotate90"}));
    EXPECT_EQ(pageRangeTexts(t.job(), "job-page-ranges"), (std::vector<std::string>{"0 ~ 3", "0 ~ 4", "7"}));
    // A second read finds the page ranges it made.
    walk("<R ID=\"R0\" PartIDKeys=\"RunIndex\"><R RunIndex=\"0 ~ 3\" Sides=\"TwoSided\"/></R>", t.get());
    EXPECT_EQ(pageRangeTexts(t.job(), "job-page-ranges").size(), 3u);
}

TEST(JdfLevelWalk, DocumentsByPosition) {
    Ticket t;
    // Adds ten documents. Position 10 is used below, so the ticket must already hold one before
    // the loop, which makes the positions 0 to 10.
    for (int i = 1; i < 11; ++i) {
        sheaf_int_object_s *d = nullptr;
        newDocument(&d, nullptr);
        addDocument(t.job(), d);
    }
    // Position 10 next to 1 shows that the whole index is compared, not its first digit. The last
    // partition names two documents at once and must yield no record.
    walk("<R ID=\"R0\" PartIDKeys=\"DocIndex DocRunIndex\">"
         "<R DocIndex=\"1\" A=\"one\"/>"
         "<R DocIndex=\"10\" A=\"ten\"><R DocRunIndex=\"2\" B=\"b\"/></R>"
         "<R DocIndex=\"0 1\" A=\"list\"/></R>",
         t.get());
    std::vector<std::string> seen;
    for (const Call &c : g_calls)
        for (const std::string &a : c.attrs)
            seen.push_back(c.type + ":" + c.docIndex + ":" + c.page + ":" + a);
    EXPECT_EQ(seen, (std::vector<std::string>{"SHEAF_DOCUMENT:1::A=one", "SHEAF_DOCUMENT:10::A=ten",
                                              "SHEAF_PAGE_RANGE:10:2:B=b"}));
    // The page range for DocRunIndex 2 is made on document 10 itself, not on the job, and document
    // 1, which has no nested partition, gets none.
    EXPECT_EQ(pageRangeTexts(getDocuments(t.job())[10], "document-page-ranges"),
              (std::vector<std::string>{"2"}));
    EXPECT_TRUE(pageRangeTexts(getDocuments(t.job())[1], "document-page-ranges").empty());
}

TEST(JdfLevelWalk, InvalidRangeMakesNoPageRange) {
    Ticket t;
    walk("<R ID=\"R0\" PartIDKeys=\"RunIndex\"><R RunIndex=\"5~3\" A=\"a\"/></R>", t.get());
    // The lower bound is above the upper one, so the partition is skipped without a call. The walk
    // still returns 0, and the one record is the resource level.
    EXPECT_EQ(g_calls.size(), 1u);
    EXPECT_TRUE(pageRangeTexts(t.job(), "job-page-ranges").empty());
}

TEST(JdfLevelWalk, OnePartitionElement) {
    Ticket t;
    // This test calls readRunIndexResource directly instead of going through walk, so it has to
    // clear the records itself. No resource level is recorded either: the single call is for the
    // page range.
    g_calls.clear();
    ParsedDoc parsed((std::string(kDecl) + "<R RunIndex=\"2 ~ 5\" A=\"a\"/>").c_str());
    EXPECT_EQ(readRunIndexResource(parsed.doc()->getDocumentElement(), t.get(), nullptr, recorder), 0);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].type, "SHEAF_PAGE_RANGE");
    EXPECT_EQ(pageRangeTexts(t.job(), "job-page-ranges"), (std::vector<std::string>{"2 ~ 5"}));
}

/* ---- Page texts, numbers and lists ---------------------------------------- */

std::vector<std::string> pages(const char *list) {
    char **out = nullptr;
    EXPECT_EQ(parsePages(list, &out), 0);
    std::vector<std::string> texts;
    // Each text and then the array are freed separately, so the caller owns both. The test on p
    // covers an array that was never made.
    for (char **p = out; p && *p; ++p) {
        texts.push_back(*p);
        free(*p);
    }
    free(out);
    return texts;
}

TEST(JdfReaderUtils, PageTexts) {
    using V = std::vector<std::string>;
    // Blanks around the tilde do not split a range, so 0 ~ 4 becomes one text without blanks. A
    // range that lacks a bound, such as 9~ or ~2, is dropped while its neighbours stay. An upper
    // bound of -1 is kept.
    EXPECT_EQ(pages("0 ~ 4 7 9~"), (V{"0~4", "7"}));
    EXPECT_EQ(pages(""), V{});
    EXPECT_EQ(pages("3"), V{"3"});
    EXPECT_EQ(pages("0 ~ -1"), V{"0~-1"});
    EXPECT_EQ(pages("~2 4  ~  6"), (V{"4~6"}));
    char **out = nullptr;
    // A missing output pointer is an error with code 2, whereas a missing list is merely an empty
    // one with code 0.
    EXPECT_EQ(parsePages("1", nullptr), 2);
    EXPECT_EQ(parsePages(nullptr, &out), 0);
    free(out);
}

// With neither document nor page given, any record is accepted. Otherwise each given value must
// occur in the record's level as a whole entry: 2 does not match 12, and 0~3 matches the first
// entry of 0 ~ 3 5 despite the blanks. When both are given both must match, and a page never
// matches a null level.
TEST(JdfReaderUtils, MembershipOfARecord) {
    struct {
        const char *doc, *page, *first, *second;
        int expected;
    } cases[] = {
        {nullptr, nullptr, "3", "0 ~ 1", 1}, {"2", nullptr, "2", nullptr, 1},
        {"2", nullptr, "12", nullptr, 0},    {nullptr, "0~3", nullptr, "0 ~ 3 5", 1},
        {nullptr, "5", nullptr, "0 ~ 3 5", 1}, {nullptr, "4", nullptr, "0 ~ 3 5", 0},
        {"1", "5", "1", "5", 1},             {"1", "5", "2", "5", 0},
        {nullptr, "5", nullptr, nullptr, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shouldRead(c.doc, c.page, c.first, c.second), c.expected)
            << (c.doc ? c.doc : "-") << " " << (c.page ? c.page : "-") << " "
            << (c.first ? c.first : "-") << " " << (c.second ? c.second : "-");
}

TEST(JdfReaderUtils, FindPageRangeOnce) {
    Ticket t;
    sheaf_int_object_s *first = nullptr, *again = nullptr;
    // The first call makes the object and the second finds it again, although the texts differ in
    // blanks. Without that match the job would hold two ranges.
    EXPECT_EQ(findPageRangeObject(&first, t.job(), "0~-1"), 0);
    EXPECT_EQ(findPageRangeObject(&again, t.job(), "0 ~ -1"), 0);
    EXPECT_EQ(first, again);
    EXPECT_EQ(pageRangeTexts(t.job(), "job-page-ranges"), (std::vector<std::string>{"0 ~ -1"}));
}

TEST(JdfReaderUtils, Numbers) {
    // The prefix picks the base: 0x10 is 16 and 010 is octal 8. Trailing letters, an empty text
    // and a number too large for int are refused as a whole.
    struct {
        const char *text;
        int ok;
        int value;
    } ints[] = {{"0x10", 1, 16}, {"010", 1, 8}, {"12a", 0, 0}, {"", 0, 0},
                {"-7", 1, -7},   {"99999999999", 0, 0}};
    for (const auto &c : ints) {
        int v = 0;
        EXPECT_EQ(convertStringToInt(c.text, &v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    double d = 42;
    EXPECT_EQ(convertStringToDouble("2.5e1", &d), 1);
    EXPECT_EQ(d, 25.0);
    EXPECT_EQ(convertStringToDouble("2.5x", &d), 0);
    // The refused text leaves the 25 of the earlier call in place, not the 2.5 that could be read
    // before the x.
    EXPECT_EQ(d, 25.0);
    EXPECT_EQ(convertStringToDouble(nullptr, &d), 0);
    // 254000 micrometers are 254 mm or 10 inches, and 72 points to the inch give 720.
    EXPECT_DOUBLE_EQ(ConvertFromMicrometersToPoints(254000), 720.0);
}

TEST(JdfReaderUtils, ValuePairs) {
    sheaf_int_object_s *m = nullptr;
    newMedia(&m, nullptr);
    char both[] = "210 297";
    setPairDoubleAttrs(&m, both, "media-x-dimension", "media-y-dimension");
    EXPECT_EQ(doubleOf(m, "media-x-dimension"), 210.0);
    EXPECT_EQ(doubleOf(m, "media-y-dimension"), 297.0);
    char half[] = "100 abc";
    setPairDoubleAttrs(&m, half, "media-x-dimension", "media-y-dimension");
    // Both parts must be numbers before either is stored: the valid 100 is discarded together with
    // abc, and 210 stays.
    EXPECT_EQ(doubleOf(m, "media-x-dimension"), 210.0);
    char four[] = "1 2 3 4";
    setFourDoubleAttrs(m, four, "media-x-dimension", "media-y-dimension", "media-weight", "media-thickness");
    EXPECT_EQ(doubleOf(m, "media-thickness"), 4.0);
    destroy(m);
}

TEST(JdfReaderUtils, TokenArrays) {
    char text[] = "velacrest:A velacrest:B C";
    // The prefix is cut from the tokens that have it, and C, which lacks it, passes unchanged. A
    // null ends the array. Only the array is freed afterwards, unlike in pages(), where each text
    // is freed too.
    char **tokens = parseStringIntoArray(text, "velacrest:");
    ASSERT_NE(tokens, nullptr);
    EXPECT_STREQ(tokens[0], "A");
    EXPECT_STREQ(tokens[1], "B");
    EXPECT_STREQ(tokens[2], "C");
    EXPECT_EQ(tokens[3], nullptr);
    free(tokens);
    char path[] = "ResourcePool/Media/@Weight";
    char **parts = parseXPath(path, nullptr, "/@");
    ASSERT_NE(parts, nullptr);
    // Both characters act as separators, and the slash and at sign standing together leave no
    // empty part between Media and Weight, so Weight is at 2.
    EXPECT_STREQ(parts[2], "Weight");
    free(parts);
}

TEST(JdfReaderUtils, PartitionValueLists) {
    // The third field is the document level and the fourth the run level. Two records share the
    // same levels, so each list must hold a value once.
    attribute_value_s a{"A", "1", "0", "0 ~ 3"}, b{"B", "2", "0", "0 ~ 3"}, c{"C", "3", "1", "5"};
    attribute_value_s *records[] = {&a, &b, &c, nullptr};
    char **runs = nullptr, **docs = nullptr;
    EXPECT_EQ(createRunIndexListFromAttrs(records, &runs), 0);
    EXPECT_EQ(createDocIndexListFromAttrs(records, &docs), 0);
    EXPECT_STREQ(runs[0], "0 ~ 3");
    EXPECT_STREQ(runs[1], "5");
    EXPECT_EQ(runs[2], nullptr);
    char **both = combineLists(runs, docs);
    int n = 0;
    while (both[n])
        ++n;
    // Two run values, 0 ~ 3 and 5, plus two document values, 0 and 1. The combined list is an
    // array of its own, so all three are freed.
    EXPECT_EQ(n, 4);
    EXPECT_EQ(createRunIndexListFromAttrs(records, nullptr), 2);
    free(both);
    free(runs);
    free(docs);
}

TEST(JdfReaderUtils, RangeListFromText) {
    sheaf_int_object_s *sheet = nullptr;
    newInsertSheet(&sheet, SHEAF_POSITION_HEADER, nullptr, nullptr);
    EXPECT_EQ(readAndSetMultiplePageRangesAttribute(&sheet, "insert-sheet-pages", "0 ~ 3 5 7 ~ 8"), 0);
    sheaf_int_attr_s *a = get(sheet, "insert-sheet-pages");
    EXPECT_EQ(getNumValues(a), 3);
    destroyAttribute(a);
    // A missing attribute name has its own code, 3.
    EXPECT_EQ(readAndSetMultiplePageRangesAttribute(&sheet, nullptr, "1"), 3);
    destroy(sheet);
}

TEST(JdfReaderUtils, UnitsCommentFilter) {
    ParsedDoc parsed((std::string(kDecl) +
                      "<E><Comment Attribute=\"TrimSize\">pt</Comment><Comment Attribute=\"ClipBox\">mm</Comment>"
                      "<Comment>in</Comment></E>").c_str());
    sheaf_int_object_s *m = nullptr;
    newMedia(&m, nullptr);
    readUnitsComment(parsed.doc()->getDocumentElement(), m, "media-units", "ClipBox");
    EXPECT_EQ(textOf(m, "media-units"), "mm");
    readUnitsComment(parsed.doc()->getDocumentElement(), m, "media-units", nullptr);
    // Without a name the reader takes the comment that has no Attribute and passes over the two
    // before it, so the unit changes from mm to in.
    EXPECT_EQ(textOf(m, "media-units"), "in");
    destroy(m);
}

TEST(JdfReaderUtils, LookupsWithinTheNode) {
    ParsedDoc parsed(jdf("", "<ResourcePool><Media ID=\"M0\"/><Component ID=\"C0\"/><Component ID=\"C1\"/>"
                             "</ResourcePool><ResourceLinkPool><MediaLink Usage=\"Output\" rRef=\"M0\"/>"
                             "<MediaLink Usage=\"Input\" rRef=\"M0\" X=\"in\"/><ComponentLink rRef=\"C1\"/>"
                             "</ResourceLinkPool>").c_str());
    xercesc::DOMElement *root = parsed.doc()->getDocumentElement();
    xercesc::DOMElement *media = child(child(root, "ResourcePool"), "Media");
    // Both links refer to M0 and the Output link comes first, so Usage must be compared as well as
    // the ID. The X attribute marks the right one.
    EXPECT_EQ(attr(getElementLinkFromElement(media, "Input"), "X"), "in");
    EXPECT_EQ(getElementLinkFromElement(media, "Other"), nullptr);
    xercesc::DOMElement *link = child(child(root, "ResourceLinkPool"), "ComponentLink");
    EXPECT_EQ(attr(getComponentFromComponentLink(link), "ID"), "C1");
}

} // namespace
