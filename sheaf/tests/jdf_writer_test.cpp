/*
 * jdf_writer_test.cpp - the writer entry: the empty ticket's skeleton, the
 * Types rules, the root attributes, the resource getters and components,
 * the level writing of attributes and the writer utilities.
 */
#include "jdf_test_support.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace sheaf_test;

namespace {

// Writes the ticket, parses the text again and reads Types off the root. With no parsed document
// the result is "", which matches no expected list, so a failed write shows up as a failed
// comparison.
std::string typesOf(sheaf_int_object_s *ticket) {
    ParsedDoc parsed(writeText(ticket).c_str());
    return parsed.doc() ? attr(parsed.doc()->getDocumentElement(), "Types") : "";
}

// The empty ticket, byte for byte: root attributes, Types, the four
// resources every ticket carries and the run of its one document, in pool
// order, the final product that carries the one copy of a new job, and
// their links.
TEST(JdfWriter, EmptyTicketSkeleton) {
    Ticket t;
    // The raw string is compared whole, so its blank lines, indentation, attribute order and last
    // newline are part of the expectation; reindenting it breaks the test. CombinedProcessIndex
    // counts from 0 in Types: Interpreting is 2, Rendering 3 and DigitalPrinting 4, while the run
    // list feeds both 0 and 1.
    EXPECT_EQ(writeText(t.get()), R"(<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>
<JDF Activation="Informative" Category="IDP.DigitalPrinting" ICSVersions="IDP_L0-1.3" ID="JDF1" Status="Ready" Type="Combined" Types="LayoutPreparation Imposition Interpreting Rendering DigitalPrinting" Version="1.4" xmlns="http://www.CIP4.org/JDFSchema_1_1" xmlns:velacrest="VelaCrest">

  <Comment Name="velacrest:ApiVersion">1.4.10 Drop 304</Comment>

  <ResourcePool>
    <LayoutElement Class="Parameter" ID="doc0" Status="Available">
      <FileSpec URL=""/>
    </LayoutElement>
    <RunList Class="Parameter" ID="RL0" PartIDKeys="Run" Status="Available">
      <RunList Pages="0 ~ -1" Run="0">
        <LayoutElementRef rRef="doc0"/>
      </RunList>
    </RunList>
    <LayoutPreparationParams Class="Parameter" ID="LPP0" Status="Available"/>
    <InterpretingParams Class="Parameter" ID="IIP0" Status="Available"/>
    <RenderingParams Class="Parameter" ID="RP0" Status="Available"/>
    <Component Class="Quantity" ComponentType="FinalProduct" ID="C0" Status="Available"/>
    <DigitalPrintingParams Class="Parameter" ID="DPP0" Status="Available"/>
  </ResourcePool>

  <ResourceLinkPool>
    <RunListLink CombinedProcessIndex="0 1" Usage="Input" rRef="RL0"/>
    <LayoutPreparationParamsLink CombinedProcessIndex="0" Usage="Input" rRef="LPP0"/>
    <InterpretingParamsLink CombinedProcessIndex="2" Usage="Input" rRef="IIP0"/>
    <RenderingParamsLink CombinedProcessIndex="3" Usage="Input" rRef="RP0"/>
    <ComponentLink Amount="1" CombinedProcessIndex="4" Usage="Output" rRef="C0"/>
    <DigitalPrintingParamsLink CombinedProcessIndex="4" Usage="Input" rRef="DPP0"/>
  </ResourceLinkPool>

</JDF>
)");
}

// Sets two attributes on the ticket and five on its job, then finds them all on the one root node,
// the ticket comment as a Comment child.
TEST(JdfWriter, RootAttributesFromTicketAndJob) {
    Ticket t;
    setStringAttribute(t.get(), "jt-jdf-node-id", "Node_1");
    setStringAttribute(t.get(), "jt-comment", "for the binder");
    setStringAttribute(t.job(), "job-id", "J-42");
    setStringAttribute(t.job(), "job-jdf-node-name", "Report");
    // The status codes are written as names: 3 becomes InProgress, and 1 in the details becomes
    // Good.
    setIntegerAttribute(t.job(), "job-jdf-node-status", 3);
    setIntegerAttribute(t.job(), "job-jdf-node-status-details", 1);
    setStringAttribute(t.job(), "job-internal-id", "part-2");
    // The text is a temporary that dies at the end of this statement, so ParsedDoc has to be done
    // with the pointer when its constructor returns.
    ParsedDoc parsed(writeText(t.get()).c_str());
    ASSERT_NE(parsed.doc(), nullptr);
    xercesc::DOMElement *root = parsed.doc()->getDocumentElement();
    EXPECT_EQ(attr(root, "ID"), "Node_1");
    EXPECT_EQ(attr(root, "JobID"), "J-42");
    EXPECT_EQ(attr(root, "DescriptiveName"), "Report");
    EXPECT_EQ(attr(root, "Status"), "InProgress");
    EXPECT_EQ(attr(root, "StatusDetails"), "Good");
    EXPECT_EQ(attr(root, "JobPartID"), "part-2");
    std::vector<xercesc::DOMElement *> comments = children(root, "Comment");
    // The first Comment is the velacrest:ApiVersion one that the empty ticket also has, so the
    // ticket's own comment is at index 1. The assertion stops the test before that index could run
    // past the end.
    ASSERT_EQ(comments.size(), 2u);
    EXPECT_EQ(outline(comments[1]), "Comment[Name=TemplateDescription](\"for the binder\")");
}

/* ---- Types --------------------------------------------------------------- */

sheaf_int_object_s *mediaWith(const char *name, int value) {
    // Makes a media object with this one integer set on it. The cases below attach the result to a
    // job, an insert sheet or a binding and don't destroy it themselves.
    sheaf_int_object_s *m = nullptr;
    newMedia(&m, nullptr);
    setIntegerAttribute(m, name, value);
    return m;
}

// Puts one page range, fixed at 0 ~ 3 and carrying the given object, into a list attribute of the
// holder. The holder may be a job or a document, as long as the list name fits it.
void addJobPageRange(sheaf_int_object_s *holder, const char *list, const char *attribute,
                     sheaf_int_object_s *value) {
    sheaf_int_object_s *range = pageRange(0, 3);
    setObjectAttribute(range, attribute, value);
    // The list of objects ends with a null pointer instead of carrying a count.
    void *ranges[] = {range, nullptr};
    setObjectsAttribute(holder, list, ranges);
}

// EXPECT_EQ is used because googletest's ASSERT macros can't stand in a function that returns a
// value. A failure is therefore recorded, but s is still returned, possibly null.
sheaf_int_object_s *stitching() {
    sheaf_int_object_s *s = nullptr;
    EXPECT_EQ(newStitching(&s, 2, SHEAF_REFERENCE_EDGE_LEFT, SHEAF_STITCH_TYPE_CORNER), 0);
    return s;
}

// The type is passed as a bare number, and the Types cases show its effect: 1 adds
// CoverApplication, SpineTaping and RingBinding, 2 adds CoverApplication, 5 adds RingBinding.
sheaf_int_object_s *binding(int type) {
    sheaf_int_object_s *b = nullptr;
    EXPECT_EQ(newBinding(&b, type, SHEAF_REFERENCE_EDGE_LEFT), 0);
    return b;
}

// One Types rule: a change to a fresh job and the complete process list that must come out of it.
struct TypesCase {
    // Handed to the LabelName() generator for the test's name. googletest needs the generated
    // names to be unique within the suite, so keep the labels distinct.
    const char *label;
    // Runs on the job of a new ticket before anything is written, so a case sees no changes from
    // another case.
    std::function<void(sheaf_int_object_s *job)> setup;
    // The full list in order, separated by single spaces; a process at the wrong place fails as
    // surely as an absent one.
    std::string types;
};

class JdfTypes : public ::testing::TestWithParam<TypesCase> {};

TEST_P(JdfTypes, FollowTheRules) {
    Ticket t;
    // The job has to be changed before typesOf() writes the ticket, as Types is worked out from
    // the job's attributes during the write.
    GetParam().setup(t.job());
    EXPECT_EQ(typesOf(t.get()), GetParam().types);
}

// The processes of a job with nothing set. Finishing steps follow DigitalPrinting, so the cases
// for them just append to this string.
const std::string kBase = "LayoutPreparation Imposition Interpreting Rendering DigitalPrinting";
// ColorSpaceConversion goes between Rendering and DigitalPrinting, so this list can't be built by
// appending to kBase.
const std::string kWithCSC =
    "LayoutPreparation Imposition Interpreting Rendering ColorSpaceConversion DigitalPrinting";

INSTANTIATE_TEST_SUITE_P(
    Rules, JdfTypes,
    ::testing::Values(
        TypesCase{"empty job", [](sheaf_int_object_s *) {}, kBase},
        TypesCase{"trapping screening stitching hole making",
                  [](sheaf_int_object_s *job) {
                      // The four objects land in different places: Trapping after Interpreting,
                      // Screening after Rendering, and Stitching and HoleMaking after
                      // DigitalPrinting. Trapping alone moves Rendering from index 3 to 4.
                      sheaf_int_object_s *trap = nullptr, *screen = nullptr, *holes = nullptr;
                      newTrapping(&trap, SHEAF_TRAPPING_ON);
                      setObjectAttribute(job, "job-trapping", trap);
                      newScreening(&screen, "AM", 150.0);
                      setObjectAttribute(job, "job-screenings", screen);
                      setObjectAttribute(job, "job-stitching", stitching());
                      newHoleMaking(&holes, 2, SHEAF_REFERENCE_EDGE_LEFT);
                      setObjectAttribute(job, "job-hole-making", holes);
                  },
                  "LayoutPreparation Imposition Interpreting Trapping Rendering Screening "
                  "DigitalPrinting Stitching HoleMaking"},
        TypesCase{"job colour setting",
                  [](sheaf_int_object_s *job) { setIntegerAttribute(job, "job-color-rendering-intent", 1); },
                  kWithCSC},
        TypesCase{"rendering intent of the job media",
                  [](sheaf_int_object_s *job) {
                      // No colour attribute is set on the job itself; the intent on its media is
                      // enough to bring in ColorSpaceConversion.
                      setObjectAttribute(job, "job-media", mediaWith("media-color-rendering-intent", 1));
                  },
                  kWithCSC},
        TypesCase{"rendering intent of the first insert sheet's media",
                  [](sheaf_int_object_s *job) {
                      sheaf_int_object_s *sheet = nullptr;
                      // The sheet has no page list (null), so its media alone causes the
                      // conversion step.
                      newInsertSheet(&sheet, SHEAF_POSITION_HEADER, nullptr,
                                     mediaWith("media-color-rendering-intent", 1));
                      setObjectAttribute(job, "job-insert-sheets", sheet);
                  },
                  kWithCSC},
        TypesCase{"rendering intent of the binding media",
                  [](sheaf_int_object_s *job) {
                      // Two rules act at once: binding type 2 appends CoverApplication, and the
                      // intent on the binding's media inserts ColorSpaceConversion.
                      sheaf_int_object_s *b = binding(2);
                      setObjectAttribute(b, "binding-media", mediaWith("media-color-rendering-intent", 1));
                      setObjectAttribute(job, "job-binding", b);
                  },
                  kWithCSC + " CoverApplication"},
        TypesCase{"colour plane with object types",
                  [](sheaf_int_object_s *job) {
                      // The plane gets an integer list with the single value 1. The list is built
                      // as a separate attribute, set on the plane and then destroyed by the test,
                      // before the plane is attached to the job.
                      sheaf_int_object_s *plane = nullptr;
                      newColorPlane(&plane, "Cyan");
                      sheaf_int_attr_s *types = nullptr;
                      int cell = 1;
                      newAttribute(&types, "color-plane-object-types", VT_INTEGER_LIST, &cell);
                      set(plane, types);
                      destroyAttribute(types);
                      setObjectAttribute(job, "job-color-planes", plane);
                  },
                  kWithCSC},
        TypesCase{"binding of type None",
                  [](sheaf_int_object_s *job) { setObjectAttribute(job, "job-binding", binding(1)); },
                  kBase + " CoverApplication SpineTaping RingBinding"},
        TypesCase{"ring binding with hole making",
                  [](sheaf_int_object_s *job) { setObjectAttribute(job, "job-binding", binding(5)); },
                  kBase + " RingBinding"},
        TypesCase{"trimming units alone",
                  [](sheaf_int_object_s *job) { setStringAttribute(job, "job-trimming-units", "mm"); },
                  kBase + " Trimming"},
        TypesCase{"stitching of a job page range",
                  [](sheaf_int_object_s *job) {
                      // job-level-pages is left alone here, and in that state the job's own page
                      // ranges count towards Types.
                      addJobPageRange(job, "job-page-ranges", "page-range-stitching", stitching());
                  },
                  kBase + " Stitching"},
        TypesCase{"per-document pages ignore the job's page ranges",
                  [](sheaf_int_object_s *job) {
                      // The same page range as in the case before, but with job-level-pages at 0
                      // its stitching no longer adds a process and the list stays at kBase.
                      setIntegerAttribute(job, "job-level-pages", 0);
                      addJobPageRange(job, "job-page-ranges", "page-range-stitching", stitching());
                  },
                  kBase},
        TypesCase{"per-document pages read the documents' page ranges",
                  [](sheaf_int_object_s *job) {
                      // With 0 the search moves to the documents. Index 0 is the one document that
                      // Ticket creates with its job.
                      setIntegerAttribute(job, "job-level-pages", 0);
                      addJobPageRange(getDocuments(job)[0], "document-page-ranges",
                                      "page-range-stitching", stitching());
                  },
                  kBase + " Stitching"},
        TypesCase{"per-document folding",
                  [](sheaf_int_object_s *job) {
                      // The same switch applies to document-wide attributes, not just page ranges:
                      // the folding set on the document is found.
                      setIntegerAttribute(job, "job-level-pages", 0);
                      sheaf_int_object_s *fold = nullptr;
                      newFolding(&fold, "F4-1");
                      setObjectAttribute(getDocuments(job)[0], "document-folding", fold);
                  },
                  kBase + " Folding"}),
    LabelName());

// Checks that an index is the position in this ticket's Types and not a fixed number per process:
// trapping at 3 pushes Rendering to 4, DigitalPrinting to 5 and Stitching to 6.
TEST(JdfWriter, ProcessIndexesFollowTypes) {
    Ticket t;
    sheaf_int_object_s *trap = nullptr;
    newTrapping(&trap, SHEAF_TRAPPING_ON);
    setObjectAttribute(t.job(), "job-trapping", trap);
    setObjectAttribute(t.job(), "job-stitching", stitching());
    // The constructor writes the root node and with it the process list, so trapping and stitching
    // must be on the job by now.
    Writer w(t.get());
    const char *order[] = {"LayoutPreparation", "Imposition", "Interpreting", "Trapping",
                           "Rendering", "DigitalPrinting", "Stitching"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(getCombinedProcessIndex(w.ctx(), order[i]), i) << order[i];
    // A process that isn't in the list gives -1, which can't be mistaken for the first process at
    // 0.
    EXPECT_EQ(getCombinedProcessIndex(w.ctx(), "Folding"), -1);
    EXPECT_EQ(getCombinedProcessIndex(w.ctx(), "BundleFolding"), -1);
    EXPECT_EQ(w.ctx()->processCount, 7);
}

/* ---- Failures and the decoding switch ------------------------------------ */

TEST(JdfWriter, MissingCharsetFailsAndRestoresDecoding) {
    // Without a charset the write has to fail, yet leave both the output pointer and the decoding
    // switch in a defined state.
    Ticket t;
    setStringAttribute(t.get(), "jt-charset", nullptr);
    // Turned on first, so that the check for 1 further down can tell a restored switch from one
    // left at 0.
    setControlCharacterDecoding(1);
    jdf_template_info_s context{};
    // A non-null dummy that is never dereferenced. It proves that the writer itself clears the
    // pointer on failure; starting from nullptr the check would pass without that.
    char *text = reinterpret_cast<char *>(1);
    EXPECT_EQ(writeJDFString(&context, t.get(), &text), 1);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(getControlCharacterDecodingFlag(), 1);
    // The switch belongs to no context or ticket, so it would carry over into later tests if it
    // stayed on.
    setControlCharacterDecoding(0);
}

// The counterpart for a write that succeeds: the caller's setting of 1 must be back afterwards
// too.
TEST(JdfWriter, DecodingSwitchRestoredAfterWrite) {
    Ticket t;
    setControlCharacterDecoding(1);
    EXPECT_FALSE(writeText(t.get()).empty());
    EXPECT_EQ(getControlCharacterDecodingFlag(), 1);
    setControlCharacterDecoding(0);
}

/* ---- Getters ------------------------------------------------------------- */

TEST(JdfGetters, FixedResourceIsMadeOnce) {
    Ticket t;
    // Writer makes just the document and the root node, not the resources a full write adds. The
    // pool and link texts in these tests therefore list only what the test itself asked for.
    Writer w(t.get());
    xercesc::DOMElement *first = getFolding(w.ctx());
    // The second call returns the same element, and the pool and link texts below confirm that no
    // second resource or link was added.
    EXPECT_EQ(getFolding(w.ctx()), first);
    EXPECT_EQ(w.pool(), "ResourcePool(FoldingParams[Class=Parameter,ID=FL0,Status=Available])");
    // Folding is not in Types: the link says so.
    EXPECT_EQ(w.links(), "ResourceLinkPool(FoldingParamsLink[CombinedProcessIndex=-1,Usage=Input,rRef=FL0])");
}

TEST(JdfGetters, LinksWithoutProcessAndWithTwo) {
    Ticket t;
    Writer w(t.get());
    // The calls are deliberately not in the order of the expected links: ColorantControl is asked
    // for last but its link comes first. Its "2 4" stands for Interpreting and DigitalPrinting,
    // and the other three links carry no process index.
    getCustomerInfo(w.ctx());
    getDevice(w.ctx());
    getNodeInfo(w.ctx());
    getColorantControl(w.ctx());
    EXPECT_EQ(w.links(),
              "ResourceLinkPool(ColorantControlLink[CombinedProcessIndex=2 4,Usage=Input,rRef=CC0] "
              "DeviceLink[Usage=Input,rRef=D0] NodeInfoLink[Usage=Input,rRef=N0] "
              "CustomerInfoLink[Usage=Input,rRef=CI0])");
}

TEST(JdfGetters, FontPolicyDefaults) {
    Ticket t;
    Writer w(t.get());
    // Nothing was set on the ticket, so PreferredFont and UseFontEmulation come from the getter
    // itself when it makes the resource.
    EXPECT_EQ(outline(getFontPolicyResource(w.ctx())),
              "FontPolicy[Class=Parameter,ID=FP0,PreferredFont=velacrest:SystemSpecified,"
              "Status=Available,UseFontEmulation=false]");
}

TEST(JdfGetters, NumberedResources) {
    Ticket t;
    Writer w(t.get());
    // Unlike the getters that return one fixed element, this one makes a new resource on each of
    // these calls.
    EXPECT_EQ(attr(getUsageCounterResource(w.ctx()), "ID"), "UC0");
    EXPECT_EQ(attr(getUsageCounterResource(w.ctx()), "ID"), "UC1");
    EXPECT_EQ(attr(getUsageCounterResource(w.ctx()), "ID"), "UC2");
    // Starts at 0 although three usage counters exist: the two kinds are numbered separately.
    EXPECT_EQ(attr(getPDLResourceAliasResource(w.ctx()), "ID"), "PRA0");
}

TEST(JdfGetters, RunListsTakeTheNextNumber) {
    Ticket t;
    Writer w(t.get());
    // The three kinds of run list share one counter, so their IDs depend on the order of the first
    // calls. Asking for the marks list before the others would make it RL0.
    EXPECT_EQ(attr(getRunList(w.ctx()), "ID"), "RL0");
    EXPECT_EQ(attr(getRunListDPP(w.ctx()), "ID"), "RL1");
    EXPECT_EQ(attr(getRunListMark(w.ctx()), "ID"), "RL2");
    // Repeated calls find the existing list and take no number; the link text below still ends at
    // RL2.
    EXPECT_EQ(getRunList(w.ctx()), getRunList(w.ctx()));
    EXPECT_EQ(attr(getRunListLink(w.ctx()), "CombinedProcessIndex"), "0 1");
    EXPECT_EQ(w.links(),
              "ResourceLinkPool(RunListLink[CombinedProcessIndex=0 1,Usage=Input,rRef=RL0] "
              "RunListLink[CombinedProcessIndex=4,Usage=Input,rRef=RL1] "
              "RunListLink[CombinedProcessIndex=0,ProcessUsage=Marks,Usage=Input,rRef=RL2])");
}

TEST(JdfGetters, FinalComponentThenPrintingComponent) {
    Ticket t;
    Writer w(t.get());
    // Asking for the link also makes its component, C0. It is the output of DigitalPrinting, index
    // 4, the last process of this ticket.
    xercesc::DOMElement *link = getFinalComponentLink(w.ctx());
    EXPECT_EQ(outline(link), "ComponentLink[CombinedProcessIndex=4,Usage=Output,rRef=C0]");
    EXPECT_EQ(getFinalComponentLink(w.ctx()), link);
    // DigitalPrinting is the last process, so its component is the final product too.
    EXPECT_EQ(outline(getComponent(w.ctx())),
              "Component[Class=Quantity,ComponentType=FinalProduct,ID=C1,Status=Available]");
    // Printing ends the process list here, so its output link is the final one and no separate
    // link is made.
    EXPECT_EQ(getComponentLink(w.ctx()), w.ctx()->finalComponentLink);
}

TEST(JdfGetters, ComponentBetweenTwoProcesses) {
    Ticket t;
    // Stitching and binding follow printing in Types, so the printed sheets are no longer the
    // final product. Both must be set before Writer fixes the process list.
    setObjectAttribute(t.job(), "job-stitching", stitching());
    setObjectAttribute(t.job(), "job-binding", binding(2));
    Writer w(t.get());
    ASSERT_EQ(getCombinedProcessIndex(w.ctx(), "Stitching"), 5);
    // One component joins two neighbouring processes: C0 becomes the input of Stitching (5) and,
    // through a second link, the output of the process before it, DigitalPrinting (4). The call
    // returns the input link.
    xercesc::DOMElement *input = addComponent(w.ctx(), "Stitching");
    EXPECT_EQ(outline(input), "ComponentLink[CombinedProcessIndex=5,Usage=Input,rRef=C0]");
    EXPECT_EQ(w.links(),
              "ResourceLinkPool(ComponentLink[CombinedProcessIndex=5,Usage=Input,rRef=C0] "
              "ComponentLink[CombinedProcessIndex=4,Usage=Output,rRef=C0])");
    // Printing is not the last process: its output is an internal partial product.
    EXPECT_EQ(outline(getComponent(w.ctx())),
              "Component[Class=Quantity,ComponentType=PartialProduct,ID=C1,PipeProtocol=Internal,"
              "Status=Available]");
    // The cover is a component of its own and takes the next number, C2, after the stitching input
    // C0 and the printing output C1.
    EXPECT_EQ(outline(addBindingMediaComponent(w.ctx())),
              "Component[Class=Quantity,ComponentType=Sheet,ID=C2,ProductType=Cover,Status=Available]");
    // Folding isn't in Types, so it has no output to describe and the result is null.
    EXPECT_EQ(addOutputComponentType(w.ctx(), "Folding"), nullptr);
    // The cover is applied last in this ticket, so its output is the final product.
    EXPECT_EQ(attr(addOutputComponentType(w.ctx(), "CoverApplication"), "ComponentType"), "FinalProduct");
}

TEST(JdfGetters, PartAmountsCollectPageRangesByOrientation) {
    Ticket t;
    setObjectAttribute(t.job(), "job-stitching", stitching());
    Writer w(t.get());
    // Only the name and the value are filled in; the orientation is what the page ranges are
    // grouped by.
    attribute_value_s rotate90{"Orientation", "Rotate90", nullptr, nullptr};
    attribute_value_s rotate0{"Orientation", "Rotate0", nullptr, nullptr};
    // Creates the PartAmount for Rotate90 with its first Part. The next call has the same
    // orientation, so it returns the same element and only adds a Part for 4 ~ 7, while Rotate0
    // opens a second PartAmount.
    xercesc::DOMElement *first = add2ndLvlComponent(w.ctx(), "Stitching", "0 ~ 3", &rotate90);
    EXPECT_EQ(add2ndLvlComponent(w.ctx(), "Stitching", "4 ~ 7", &rotate90), first);
    add2ndLvlComponent(w.ctx(), "Stitching", "8 ~ 9", &rotate0);
    EXPECT_EQ(outline(w.ctx()->stitchingComponentLink),
              "ComponentLink[CombinedProcessIndex=5,Usage=Input,rRef=C0](AmountPool("
              "PartAmount[Orientation=Rotate90](Part[RunIndex=0 ~ 3] Part[RunIndex=4 ~ 7]) "
              "PartAmount[Orientation=Rotate0](Part[RunIndex=8 ~ 9])))");
    EXPECT_EQ(findPartAmount(w.ctx()->stitchingAmountPool, "Rotate0") != nullptr, true);
    // A null orientation matches neither of the two PartAmounts and gives null, not the first one
    // found.
    EXPECT_EQ(findPartAmount(w.ctx()->stitchingAmountPool, nullptr), nullptr);
    // Folding is not in Types; another process has no amount pool.
    EXPECT_EQ(add2ndLvlComponent(w.ctx(), "Folding", "0", &rotate0), nullptr);
    EXPECT_EQ(add2ndLvlComponent(w.ctx(), "Trimming", "0", &rotate0), nullptr);
}

TEST(JdfGetters, ColorSpaceConversionPartitions) {
    Ticket t;
    Writer w(t.get());
    // Back is asked for before Front, and the partitions keep that order in the outline. Each
    // carries just its Side; class, ID and status stay on the parent resource.
    xercesc::DOMElement *back = getColorSpaceConversionParamsBack(w.ctx());
    EXPECT_EQ(getColorSpaceConversionParamsBack(w.ctx()), back);
    getColorSpaceConversionParamsFront(w.ctx());
    EXPECT_EQ(outline(getColorSpaceConversionParams(w.ctx())),
              "ColorSpaceConversionParams[Class=Parameter,ICCProfileUsage=UseSupplied,ID=CSC0,"
              "Status=Available](ColorSpaceConversionParams[Side=Back] "
              "ColorSpaceConversionParams[Side=Front])");
}

/* ---- Level writing ------------------------------------------------------- */

struct LevelCase {
    // Names the case through LabelName() and has to be unique within the suite.
    const char *label;
    // The page range the value holds for, or null when it isn't limited to pages.
    const char *runIndex;
    // The document the value holds for, or null. The two fields together give the four levels:
    // job, page range, document, and page range within a document.
    const char *docIndex;
    // The outline of the whole resource, so a value written both on the root and in a partition
    // would fail too.
    std::string expected;
};

class JdfAttrLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(JdfAttrLevels, PlaceTheAttribute) {
    Ticket t;
    Writer w(t.get());
    // The resource is named by its getter, which writeJDFAttr calls to find or make it; calling it
    // again below reads that same element. With "0 ~ 3" and "1" the value ends two levels down,
    // under DocIndex=1 and then DocRunIndex=0 ~ 3, and PartIDKeys lists both keys in that order.
    writeJDFAttr(w.ctx(), "Sides", "TwoSidedFlipY", 0, GetParam().runIndex, GetParam().docIndex,
                 getDigitalPrintingParams);
    EXPECT_EQ(outline(getDigitalPrintingParams(w.ctx())), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, JdfAttrLevels,
    ::testing::Values(
        LevelCase{"job", nullptr, nullptr,
                  "DigitalPrintingParams[Class=Parameter,ID=DPP0,Sides=TwoSidedFlipY,Status=Available]"},
        LevelCase{"page range", "0 ~ 3", nullptr,
                  "DigitalPrintingParams[Class=Parameter,ID=DPP0,PartIDKeys=RunIndex,Status=Available]("
                  "DigitalPrintingParams[RunIndex=0 ~ 3,Sides=TwoSidedFlipY])"},
        LevelCase{"document", nullptr, "1",
                  "DigitalPrintingParams[Class=Parameter,ID=DPP0,PartIDKeys=DocIndex,Status=Available]("
                  "DigitalPrintingParams[DocIndex=1,Sides=TwoSidedFlipY])"},
        LevelCase{"document page range", "0 ~ 3", "1",
                  "DigitalPrintingParams[Class=Parameter,ID=DPP0,PartIDKeys=DocIndex DocRunIndex,"
                  "Status=Available](DigitalPrintingParams[DocIndex=1](DigitalPrintingParams["
                  "DocRunIndex=0 ~ 3,Sides=TwoSidedFlipY]))"}),
    LabelName());

// A plain TEST, so it runs in the suite JdfAttrLevels, apart from the Levels/JdfAttrLevels suite
// of the parameterised cases. A test filter has to name both to cover them.
TEST(JdfAttrLevels, KeepsAPageCellKeyList) {
    Ticket t;
    Writer w(t.get());
    xercesc::DOMElement *lpp = getLayoutPreparationParams(w.ctx());
    // A key list that already names CellIndex must survive. In the page range case above the write
    // sets PartIDKeys to RunIndex, which would lose the cell key here; the trailing space shows
    // that the text is left exactly as it was.
    attribute_value_s keys{"PartIDKeys", "CellIndex RunIndex ", nullptr, nullptr};
    addAttr(lpp, &keys);
    writeJDFAttr(w.ctx(), "Sides", "OneSided", 0, "0 ~ 3", nullptr, getLayoutPreparationParams);
    EXPECT_EQ(attr(lpp, "PartIDKeys"), "CellIndex RunIndex ");
}

TEST(JdfAttrLevels, PageCellsReachEverySidePartition) {
    Ticket t;
    Writer w(t.get());
    // The flags and the partitions are set up by hand, to give the context and the tree the state
    // of a ticket with page cells and a back side.
    w.ctx()->cellIndexFlag = 1;
    w.ctx()->backSideFlag = 1;
    xercesc::DOMElement *lpp = getLayoutPreparationParams(w.ctx());
    // Builds one CellIndex partition for each of the two cells, each holding a Side=Back
    // partition.
    for (const char *cell : {"0", "1"}) {
        element_info_s partition{nullptr, "LayoutPreparationParams", nullptr, nullptr};
        // addElement stores the new node in partition.element, which the following calls need as
        // their target and parent.
        addElement(lpp, &partition);
        attribute_value_s cellIndex{"CellIndex", cell, nullptr, nullptr};
        addAttr(partition.element, &cellIndex);
        element_info_s side{nullptr, "LayoutPreparationParams", nullptr, nullptr};
        addElement(partition.element, &side);
        attribute_value_s back{"Side", "Back", nullptr, nullptr};
        addAttr(side.element, &back);
    }
    element_info_s **made = nullptr;
    // Adds a RunIndex=0 ~ 3 partition with a FitPolicy below each Side=Back and returns the new
    // elements in a null-terminated list, here two, one per cell.
    EXPECT_EQ(addLPPRunIndexElement(w.ctx(), "FitPolicy", "0 ~ 3", 1, &made), 0);
    int count = 0;
    for (element_info_s **m = made; m && *m; ++m)
        ++count;
    EXPECT_EQ(count, 2);
    // Frees the list but not the elements, which belong to the tree and still appear in the
    // outline below.
    freeElementList(made);
    // Finds the RunIndex partitions made above and sets Sides on them; a second partition for the
    // same pages would show in the outline. The root gets no Sides, since the value doesn't hold
    // for the whole job.
    writeJDFAttr(w.ctx(), "Sides", "OneSided", 1, "0 ~ 3", nullptr, getLayoutPreparationParams);
    EXPECT_EQ(attr(lpp, "Sides"), "");
    EXPECT_EQ(outline(lpp),
              "LayoutPreparationParams[Class=Parameter,ID=LPP0,Status=Available]("
              "LayoutPreparationParams[CellIndex=0](LayoutPreparationParams[Side=Back]("
              "LayoutPreparationParams[RunIndex=0 ~ 3,Sides=OneSided](FitPolicy))) "
              "LayoutPreparationParams[CellIndex=1](LayoutPreparationParams[Side=Back]("
              "LayoutPreparationParams[RunIndex=0 ~ 3,Sides=OneSided](FitPolicy))))");
}

TEST(JdfAttrLevels, ElementDirectlyInLayoutPreparation) {
    Ticket t;
    Writer w(t.get());
    element_info_s **made = nullptr;
    // Without a page range no partition is made: the element goes straight into the resource and
    // the list holds just that one.
    EXPECT_EQ(addLPPRunIndexElement(w.ctx(), "ImageShift", nullptr, 0, &made), 0);
    // These two must be assertions, because the next check reads made[1] and would dereference a
    // null list.
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made[0], nullptr);
    EXPECT_EQ(made[1], nullptr);
    freeElementList(made);
    EXPECT_EQ(outline(getLayoutPreparationParams(w.ctx())),
              "LayoutPreparationParams[Class=Parameter,ID=LPP0,Status=Available](ImageShift)");
}

/* ---- Utilities ----------------------------------------------------------- */

sheaf_int_attr_s *ranges(std::vector<std::pair<long, long>> bounds) {
    sheaf_int_attr_s *a = nullptr;
    newAttribute(&a, "pages", VT_RANGE, nullptr);
    for (auto [l, u] : bounds) {
        sheaf_int_range_s *r = nullptr;
        newRange(&r, l, u);
        addValue(a, r);
    }
    return a;
}

void destroyRanges(sheaf_int_attr_s *a) {
    // Starts again from the first value wherever an earlier reader left the iterator; otherwise
    // ranges already passed would not be freed. The attribute goes last, since it is what hands
    // the ranges out.
    resetIterator(a);
    while (hasNextValue(a))
        destroyRange(static_cast<sheaf_int_range_s *>(nextValue(a)));
    destroyAttribute(a);
}

TEST(JdfWriterUtils, ValueStringJoinsAndCuts) {
    char buffer[255];
    sheaf_int_attr_s *a = ranges({{0, 3}, {5, 5}});
    // A range with equal bounds is written as one number, so 5 to 5 gives "5". The calls below
    // read the same attribute again and still start at its first value.
    EXPECT_STREQ(createValueString(buffer, sizeof buffer, a, nullptr, toStringRange), "0 ~ 3 5");
    // The limit drops a value whole and never leaves half a range. The full "0 ~ 3 5" has 7
    // characters and with its terminator would take all 8 bytes, yet the result already stops
    // after the first range.
    EXPECT_STREQ(createValueString(buffer, 8, a, nullptr, toStringRange), "0 ~ 3");
    // The prefix is put before each value, not once before the whole text.
    EXPECT_STREQ(createValueString(buffer, sizeof buffer, a, "p", toStringRange), "p0 ~ 3 p5");
    destroyRanges(a);
    sheaf_int_attr_s *none = ranges({});
    EXPECT_STREQ(createValueString(buffer, sizeof buffer, none, nullptr, toStringRange), "");
    destroyRanges(none);
}

TEST(JdfWriterUtils, BlankTexts) {
    // Null is not counted as blank, while "" is, so a caller that wants to skip both has to test
    // for null itself.
    EXPECT_EQ(isEmptyOrHasOnlySpaces(nullptr), 0);
    EXPECT_EQ(isEmptyOrHasOnlySpaces(""), 1);
    EXPECT_EQ(isEmptyOrHasOnlySpaces(" \t "), 1);
    EXPECT_EQ(isEmptyOrHasOnlySpaces(" a"), 0);
}

TEST(JdfWriterUtils, Interleave) {
    // The range list ends with a null pointer, which is why the array has one more slot than it
    // has ranges.
    sheaf_int_range_s *sheets[] = {nullptr, nullptr};
    newRange(&sheets[0], 1, 2);
    sheaf_int_object_s *withSheets = nullptr;
    ASSERT_EQ(newInsertSheetWithSheets(&withSheets, SHEAF_POSITION_HEADER, sheets), 0);
    // The content value decides for a sheet with a sheet range: 3 is not interleaved, 4 is. The
    // same object is used for both, so nothing but this value differs.
    setIntegerAttribute(withSheets, "insert-sheet-content", 3);
    EXPECT_EQ(isInterleave(withSheets), 0);
    setIntegerAttribute(withSheets, "insert-sheet-content", 4);
    EXPECT_EQ(isInterleave(withSheets), 1);
    destroy(withSheets);

    sheaf_int_range_s *pages[] = {nullptr, nullptr};
    // 0 ~ -1 is the range the empty ticket writes for its whole document. With these pages the
    // sheet counts as interleaved although no content value is set.
    newRange(&pages[0], 0, -1);
    sheaf_int_object_s *whole = nullptr;
    ASSERT_EQ(newInsertSheet(&whole, SHEAF_POSITION_HEADER, pages, nullptr), 0);
    EXPECT_EQ(isInterleave(whole), 1);
    destroy(whole);
}

TEST(JdfWriterUtils, CommentsNeedText) {
    TestDoc d;
    // Without text no element is made, and the caller gets null back.
    EXPECT_EQ(addComment(d.root(), nullptr, nullptr, "Description"), nullptr);
    EXPECT_EQ(outline(addComment(d.root(), "hello", "en", "Description")),
              "Comment[Language=en,Name=Description](\"hello\")");
    // This variant sets Name to Description by itself; the last argument goes into Attribute
    // instead.
    EXPECT_EQ(outline(addCommentWithAttribute(d.root(), "mm", "Dimension")),
              "Comment[Attribute=Dimension,Name=Description](\"mm\")");
}

TEST(JdfWriterUtils, EmptyExtensionTablesDoNothing) {
    Ticket t;
    Writer w(t.get());
    // With no extension in the tables each call returns 0 for success, even where null is passed
    // for the element or the media.
    EXPECT_EQ(initExtensions(), 0);
    EXPECT_EQ(writeExtensions(w.ctx(), t.get()), 0);
    EXPECT_EQ(readExtensions(nullptr, t.get()), 0);
    EXPECT_EQ(readSetupExtensions(w.root(), t.get()), 0);
    EXPECT_EQ(readMediaExtensions(w.root(), nullptr), 0);
    EXPECT_EQ(writeMediaExtensions(w.root(), nullptr), 0);
}

} // namespace
