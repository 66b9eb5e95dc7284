/*
 * Builds binding, stitching and folding capabilities from integer codes, ranges, doubles or
 * strings, lets DevCapWriter turn them into elements below a fresh root and compares the
 * serialized text with the expected XML. In the other direction DevCapReader gets parsed attribute
 * text or a tree just written, and its map entries are compared in rendered form. Writer, reader
 * and one capability map are shared by the steps of a test, so loops that refill the map clear it
 * first. The last test sends one set of capabilities through both directions.
 */
#include "CapMatrixType.h"
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "capability_text.h"
#include "codec_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace codec_test;
using capability_text::render;

using FinishingTest = CodecMapTest;

// These three pieces stop inside the open quote of AllowedValueList. A case appends the values and
// then either kNoDefault, which closes the quote and the elements, or its own ending when more
// states follow.
const std::string kCoverNoOp = "<DevCaps Name=\"CoverApplicationParams\"><DevCap><BooleanState AllowedValueList=\"";
const std::string kSpineNoOp = "<DevCaps Name=\"SpineTapingParams\"><DevCap><BooleanState AllowedValueList=\"";
const std::string kRingNoOp = "<DevCaps Name=\"RingBindingParams\"><DevCap><BooleanState AllowedValueList=\"";
const std::string kNoDefault = "\" HasDefault=\"false\" Name=\"NoOp\"/></DevCap></DevCaps>";

TEST_F(FinishingTest, BindingTypes) {
    // The codes are spread over three processes. Code 1 gives NoOp true under cover, spine and
    // ring. Code 2 gives NoOp false under cover and 3 does so under spine, while 4, 5 and 6 go to
    // the ring with a binding type. Code 7 adds OutputBinOnly to the ring, and the range 9 to 12
    // leaves three NoOp states without values.
    const struct {
        std::function<CapAttribute *()> make;
        // The order of the values counts and differs from that of the codes: {4, 6} expects
        // RingHoleMakingOnly before Ring, and {1, 4} expects Ring before None. A default appears
        // just where its code belongs: with {3, 5} and default 3, the spine NoOp has the default
        // false and the ring states have none.
        std::string expected;
    } cases[] = {
        {[] { return ints("binding-type", {{4, 4}, {6, 6}}, true, 6); },
         "<DeviceCap>" + kRingNoOp +
             "true false\" HasDefault=\"false\" Name=\"NoOp\"/><EnumerationState AllowedValueList=\"RingHoleMakingOnly Ring\" "
             "DefaultValue=\"RingHoleMakingOnly\" Name=\"velacrest:BindingType\"/><DevCap Name=\"HoleMakingParams\"><BooleanState "
             "AllowedValueList=\"true\" DefaultValue=\"true\" Name=\"velacrest:IgnoreNoOp\"/></DevCap></DevCap></DevCaps></DeviceCap>"},
        {[] { return ints("binding-type", {{1, 1}, {7, 7}}); },
         "<DeviceCap>" + kCoverNoOp + "true" + kNoDefault + kSpineNoOp + "true" + kNoDefault + kRingNoOp +
             "true\" HasDefault=\"false\" Name=\"NoOp\"/><BooleanState AllowedValueList=\"true\" HasDefault=\"false\" "
             "Name=\"velacrest:OutputBinOnly\"/></DevCap></DevCaps></DeviceCap>"},
        {[] { return ints("binding-type", {{2, 2}, {7, 7}}, true, 7); },
         "<DeviceCap>" + kCoverNoOp + "false" + kNoDefault +
             "<DevCaps Name=\"RingBindingParams\"><DevCap><BooleanState AllowedValueList=\"true false\" DefaultValue=\"true\" "
             "Name=\"velacrest:OutputBinOnly\"/></DevCap></DevCaps></DeviceCap>"},
        {[] { return ints("binding-type", {{7, 7}}); },
         "<DeviceCap><DevCaps Name=\"RingBindingParams\"><DevCap><BooleanState AllowedValueList=\"true\" HasDefault=\"false\" "
         "Name=\"velacrest:OutputBinOnly\"/></DevCap></DevCaps></DeviceCap>"},
        {[] { return ints("binding-type", {{9, 12}}); },
         "<DeviceCap><DevCaps Name=\"CoverApplicationParams\"><DevCap><BooleanState HasDefault=\"false\" Name=\"NoOp\"/></DevCap>"
         "</DevCaps><DevCaps Name=\"SpineTapingParams\"><DevCap><BooleanState HasDefault=\"false\" Name=\"NoOp\"/></DevCap>"
         "</DevCaps><DevCaps Name=\"RingBindingParams\"><DevCap><BooleanState HasDefault=\"false\" Name=\"NoOp\"/></DevCap>"
         "</DevCaps></DeviceCap>"},
        {[] { return ints("binding-type", {{1, 1}, {4, 4}}, true, 1); },
         "<DeviceCap>" + kCoverNoOp + "true\" DefaultValue=\"true\" Name=\"NoOp\"/></DevCap></DevCaps>" + kSpineNoOp +
             "true\" DefaultValue=\"true\" Name=\"NoOp\"/></DevCap></DevCaps>" + kRingNoOp +
             "false true\" DefaultValue=\"true\" Name=\"NoOp\"/><EnumerationState AllowedValueList=\"Ring None\" "
             "HasDefault=\"false\" Name=\"velacrest:BindingType\"/></DevCap></DevCaps></DeviceCap>"},
        {[] { return ints("binding-type", {{3, 3}, {5, 5}}, true, 3); },
         "<DeviceCap>" + kSpineNoOp + "false\" DefaultValue=\"false\" Name=\"NoOp\"/></DevCap></DevCaps>" + kRingNoOp +
             "false" + "\" HasDefault=\"false\" Name=\"NoOp\"/><EnumerationState AllowedValueList=\"RingAndHoleMaking\" "
                       "HasDefault=\"false\" Name=\"velacrest:BindingType\"/><DevCap Name=\"HoleMakingParams\"/></DevCap>"
                       "</DevCaps></DeviceCap>"},
    };
    for (const auto &c : cases) {
        std::unique_ptr<CapAttribute> types(c.make());
        XMLUtil::DOMElement *root = newRoot();
        EXPECT_TRUE(writer.writeBindingTypeElements(types.get(), root, false, map));
        EXPECT_EQ(text(root), c.expected);
    }
    // Null, or not an integer capability: nothing.
    XMLUtil::DOMElement *root = newRoot();
    std::unique_ptr<CapAttribute> named(strings("binding-type", {"Ring"}));
    EXPECT_FALSE(writer.writeBindingTypeElements(nullptr, root, false, map));
    EXPECT_FALSE(writer.writeBindingTypeElements(named.get(), root, false, map));
    EXPECT_FALSE(writer.writeBindingTypeElements(named.get(), nullptr, false, map));
    // Checked once after the refused calls: a refusal has to come before the first element is
    // created, or the root would no longer be empty.
    EXPECT_EQ(text(root), "<DeviceCap/>");
}

TEST_F(FinishingTest, JobBindingAndOutputBin) {
    const std::string all = "<DeviceCap><DevCaps Name=\"CoverApplicationParams\"><DevCap/></DevCaps><DevCaps "
                            "Name=\"SpineTapingParams\"><DevCap/></DevCaps><DevCaps Name=\"RingBindingParams\"><DevCap/>"
                            "</DevCaps></DeviceCap>";
    // No usable list means no restriction: null, an empty list and a capability of another kind
    // expect all three processes. Codes narrow the choice, so 3 leaves spine taping, while 7 names
    // none of the processes and leaves the root empty.
    const struct {
        std::function<CapAttribute *()> make;
        std::string expected;
    } cases[] = {
        {[]() -> CapAttribute * { return nullptr; }, all},
        {[] { return ints("binding-type", {}); }, all},
        {[] { return strings("binding-type", {"7"}); }, all},
        {[] { return ints("binding-type", {{7, 7}}); }, "<DeviceCap/>"},
        {[] { return ints("binding-type", {{3, 3}}); },
         "<DeviceCap><DevCaps Name=\"SpineTapingParams\"><DevCap/></DevCaps></DeviceCap>"},
    };
    for (const auto &c : cases) {
        std::unique_ptr<CapAttribute> types(c.make());
        XMLUtil::DOMElement *root = newRoot();
        EXPECT_TRUE(writer.writeJobBindingElements(types.get(), root, false));
        // The second call must find the DevCaps of the first and reuse them; if it appended new
        // ones, the text would hold them twice.
        EXPECT_TRUE(writer.writeJobBindingElements(types.get(), root, false));
        EXPECT_EQ(text(root), c.expected);
    }
    EXPECT_FALSE(writer.writeJobBindingElements(nullptr, nullptr, false));

    std::unique_ptr<CapStringType> bin(strings("binding-output-bin-name", {"Tray1"}));
    std::unique_ptr<CapIntegerType> spine(ints("binding-type", {{3, 3}}));
    XMLUtil::DOMElement *root = newRoot();
    // Code 3 selects component 14. Without types, as in the next call, the bin is written for the
    // components 13, 14 and 15.
    EXPECT_TRUE(writer.writeBindingOutputBinElements(bin.get(), spine.get(), root, false));
    EXPECT_EQ(text(root), "<DeviceCap><DevCaps LinkUsage=\"Output\" Name=\"Component\" TypeOccurrenceNum=\"14\"><DevCap>"
                          "<DevCap Name=\"Location\"><StringState HasDefault=\"false\" Name=\"LocationName\"><Value "
                          "AllowedValue=\"Tray1\"/></StringState></DevCap></DevCap></DevCaps></DeviceCap>");
    root = newRoot();
    EXPECT_TRUE(writer.writeBindingOutputBinElements(bin.get(), nullptr, root, false));
    for (const char *n : {"13", "14", "15"}) {
        EXPECT_NE(text(root).find("TypeOccurrenceNum=\"" + std::string(n) + "\""), std::string::npos) << n;
    }
    EXPECT_FALSE(writer.writeBindingOutputBinElements(nullptr, nullptr, root, false));
}

// AllowedShift lists smallest x, smallest y, largest x and largest y, so x from -10 to 10 without
// a y shift becomes -10 0 10 0. The default matrix is the rotation of edge 2, the identity 1 0 0
// 1, followed by the default shift 5 and 0. Edge 2 also gives Rotate0, and binding type 2 limits
// the output to component 13.
TEST_F(FinishingTest, ReferenceEdgeWorkedExample) {
    map["binding-reference-edge"] = ints("binding-reference-edge", {{2, 2}}, true, 2);
    map["binding-cover-image-shift-x"] = doubles("binding-cover-image-shift-x", {{-10, 10}}, true, 5);
    std::unique_ptr<CapIntegerType> types(ints("binding-type", {{2, 2}}));
    XMLUtil::DOMElement *root = newRoot();
    EXPECT_TRUE(writer.writeBindingReferenceEdgeElements(types.get(), root, map, false));
    EXPECT_EQ(text(root), "<DeviceCap><DevCaps Context=\"Link\" LinkUsage=\"Input\" Name=\"Component\" TypeOccurrenceNum=\"13\">"
                          "<DevCap><DevCap Name=\"AmountPool\"><DevCap Name=\"PartAmount\"><MatrixState AllowedShift=\"-10.0 0.0 "
                          "10.0 0.0\" DefaultValue=\"1.0000 0.0000 0.0000 1.0000 5.0 0.0\" Name=\"Transformation\" "
                          "velacrest:AllowedRotateList=\"1.0 0.0 0.0 1.0\"/></DevCap></DevCap><EnumerationState "
                          "AllowedValueList=\"Rotate0\" DefaultValue=\"Rotate0\" Name=\"Orientation\"/></DevCap></DevCaps></DeviceCap>");
}

TEST_F(FinishingTest, ReferenceEdgeCases) {
    DevCapUtil::logFile = &logPath[0];
    const std::string run = "Name=\"RunIndex\"/>";
    // Without a source, the side alone sets RunIndex: 2 gives the range -2 ~ -1 and 3 gives -1.
    // With 2 and 3 together and default 2, the list is -2 ~ -1 -1, the default is -1 and Side
    // holds just Front. A side given as the range 1 ~ 3 instead of single codes yields neither
    // state.
    const struct {
        const char *label;
        std::function<void(DevCapWriter::CapabilityMap &)> fill;
        // Fragments expected in this order; a leading exclamation mark marks text that must be
        // missing. The arrays behind the lists live as long as cases, because it is
        // brace-initialized in place. A copied case that outlived it would point to a dead array.
        std::initializer_list<std::string> expected;
    } cases[] = {
        {"side 1 and 3, source 1",
         [](DevCapWriter::CapabilityMap &m) {
             m["binding-cover-side"] = ints("binding-cover-side", {{1, 1}, {3, 3}});
             m["binding-cover-source"] = ints("binding-cover-source", {{1, 1}});
         },
         {"<IntegerState AllowedValueList=\"0\" HasDefault=\"false\" " + run,
          "<EnumerationState AllowedValueList=\"Back Front\" HasDefault=\"false\" Name=\"Side\"/>"}},
        {"side 2 without source",
         [](DevCapWriter::CapabilityMap &m) { m["binding-cover-side"] = ints("binding-cover-side", {{2, 2}}); },
         {"<IntegerState AllowedValueList=\"-2 ~ -1\" HasDefault=\"false\" " + run, "!Name=\"Side\""}},
        {"side 1 default 1, source 1 and 2 default 1",
         [](DevCapWriter::CapabilityMap &m) {
             // Source 1 maps to 0 and source 2 to -1, so the list is 0 -1 and the default source 1
             // gives the default 0. Side 1 supplies Back both as value and as default.
             m["binding-cover-side"] = ints("binding-cover-side", {{1, 1}}, true, 1);
             m["binding-cover-source"] = ints("binding-cover-source", {{1, 1}, {2, 2}}, true, 1);
         },
         {"<IntegerState AllowedValueList=\"0 -1\" DefaultValue=\"0\" " + run,
          "<EnumerationState AllowedValueList=\"Back\" DefaultValue=\"Back\" Name=\"Side\"/>"}},
        {"side 3, source default 2 without values",
         [](DevCapWriter::CapabilityMap &m) {
             // The source has a default but no values, so RunIndex gets DefaultValue -1 and no
             // AllowedValueList. Side 3 gave Front in the first case, yet no Side state is
             // expected here.
             m["binding-cover-side"] = ints("binding-cover-side", {{3, 3}});
             m["binding-cover-source"] = ints("binding-cover-source", {}, true, 2);
         },
         {"<IntegerState DefaultValue=\"-1\" " + run, "!Name=\"Side\""}},
        {"side as the range 1 ~ 3",
         [](DevCapWriter::CapabilityMap &m) { m["binding-cover-side"] = ints("binding-cover-side", {{1, 3}}); },
         {"!RunIndex", "!Name=\"Side\""}},
        {"side defaults: n = 0, d = 3",
         [](DevCapWriter::CapabilityMap &m) { m["binding-cover-side"] = ints("binding-cover-side", {}, true, 3); },
         {"<IntegerState DefaultValue=\"-1\" " + run, "<EnumerationState DefaultValue=\"Front\" Name=\"Side\"/>"}},
        {"side defaults: n = 2, d = 2 allowed",
         [](DevCapWriter::CapabilityMap &m) { m["binding-cover-side"] = ints("binding-cover-side", {{2, 2}, {3, 3}}, true, 2); },
         {"<IntegerState AllowedValueList=\"-2 ~ -1 -1\" DefaultValue=\"-1\" " + run,
          "<EnumerationState AllowedValueList=\"Front\" HasDefault=\"false\" Name=\"Side\"/>"}},
        {"an edge range 1 ~ 4 with shift y",
         [](DevCapWriter::CapabilityMap &m) {
             // An edge given as one range still lists four orientations, in the order of the codes
             // 1 to 4: Rotate270, Rotate0, Rotate180, Rotate90. The matrix gets no rotation list
             // from it, and no default either, because the default shift 9 lies outside 0 to 3.
             m["binding-reference-edge"] = ints("binding-reference-edge", {{1, 4}});
             m["binding-cover-image-shift-y"] = doubles("binding-cover-image-shift-y", {{0, 3}}, true, 9);
         },
         {"<MatrixState AllowedShift=\"0.0 0.0 0.0 3.0\" HasDefault=\"false\" Name=\"Transformation\"/>",
          "<EnumerationState AllowedValueList=\"Rotate270 Rotate0 Rotate180 Rotate90\" HasDefault=\"false\" Name=\"Orientation\"/>"}},
        {"an edge without shift: Orientation only",
         [](DevCapWriter::CapabilityMap &m) { m["binding-reference-edge"] = ints("binding-reference-edge", {{3, 3}, {4, 4}}, true, 4); },
         {"<EnumerationState AllowedValueList=\"Rotate180 Rotate90\" DefaultValue=\"Rotate90\" Name=\"Orientation\"/>",
          "!Transformation"}},
        {"a shift without edge: the identity rotation",
         [](DevCapWriter::CapabilityMap &m) { m["binding-cover-image-shift-x"] = doubles("binding-cover-image-shift-x", {}, true, 4); },
         {"<MatrixState DefaultValue=\"1.0000 0.0000 0.0000 1.0000 4.0 0.0\" Name=\"Transformation\" "
          "velacrest:AllowedRotateList=\"1.0 0.0 0.0 1.0\"/>",
          "!Orientation"}},
        // A default edge outside the four rotations gives no default rotation.
        {"an edge default outside 1 to 4",
         [](DevCapWriter::CapabilityMap &m) {
             // Code 7 has no rotation, so the list holds just that of code 1, 0 -1 1 0. The
             // default matrix then uses the identity 1 0 0 1 with the default shift 2.
             m["binding-reference-edge"] = ints("binding-reference-edge", {{1, 1}, {7, 7}}, true, 7);
             m["binding-cover-image-shift-x"] = doubles("binding-cover-image-shift-x", {{0, 9}}, true, 2);
         },
         {"DefaultValue=\"1.0000 0.0000 0.0000 1.0000 2.0 0.0\" Name=\"Transformation\" "
          "velacrest:AllowedRotateList=\"0.0 -1.0 1.0 0.0\"/>"}},
        {"edge and bin of a binding-type of other kind count as absent",
         [](DevCapWriter::CapabilityMap &m) {
             // The three entries have the wrong kind: strings for the edge, doubles for the side
             // and integers for the shift. They count as missing, so nothing is written, and the
             // call still returns true.
             m["binding-reference-edge"] = strings("binding-reference-edge", {"Rotate0"});
             m["binding-cover-side"] = doubles("binding-cover-side", {{1, 1}});
             m["binding-cover-image-shift-x"] = ints("binding-cover-image-shift-x", {{1, 1}});
         },
         {"<DeviceCap/>"}},
    };
    for (const auto &c : cases) {
        // The writer looks up edge, side, source and shifts by name in this one map, so an entry
        // left by the case before would change the result.
        clearMap();
        c.fill(map);
        XMLUtil::DOMElement *root = newRoot();
        EXPECT_TRUE(writer.writeBindingReferenceEdgeElements(nullptr, root, map, false));
        EXPECT_TRUE(inOrder(text(root), c.expected)) << c.label;
    }
    // The log is read after the loop, so this shows that the message came up at least once, not
    // which case raised it.
    EXPECT_NE(log().find("Incorrect specified range for rotation, this will be ignored !"), std::string::npos);
    EXPECT_FALSE(writer.writeBindingReferenceEdgeElements(nullptr, nullptr, map, false));
}

TEST_F(FinishingTest, ReferenceEdgeDefaultDroppedInTheMapAndComponents) {
    map["binding-reference-edge"] = ints("binding-reference-edge", {{1, 1}}, true, 3);
    map["binding-cover-image-shift-x"] = doubles("binding-cover-image-shift-x", {{0, 1}}, true, 5);
    std::unique_ptr<CapIntegerType> spine(ints("binding-type", {{3, 3}}));
    XMLUtil::DOMElement *root = newRoot();
    EXPECT_TRUE(writer.writeBindingReferenceEdgeElements(spine.get(), root, map, false));
    // Default 3 is not among the values {1}, and the writer removes it from the capability in the
    // map, not just from the output. A caller has to expect this change, and the second call below
    // works on the changed entry.
    EXPECT_FALSE(static_cast<CapIntegerType *>(map["binding-reference-edge"])->hasDefault());
    // Spine taping only: no component 13, so no Transformation; the shift
    // default outside its range is not taken.
    EXPECT_EQ(text(root), "<DeviceCap><DevCaps Context=\"Link\" LinkUsage=\"Input\" Name=\"Component\" TypeOccurrenceNum=\"14\">"
                          "<DevCap><EnumerationState AllowedValueList=\"Rotate270\" HasDefault=\"false\" "
                          "Name=\"Orientation\"/></DevCap></DevCaps></DeviceCap>");
    // Code 7 selects no component, so edge and shift stay unwritten although both are in the map.
    std::unique_ptr<CapIntegerType> outputOnly(ints("binding-type", {{7, 7}}));
    root = newRoot();
    EXPECT_TRUE(writer.writeBindingReferenceEdgeElements(outputOnly.get(), root, map, false));
    EXPECT_EQ(text(root), "<DeviceCap/>");
}

TEST_F(FinishingTest, RotationAngle) {
    CapMatrixType matrix(std::string("m"));
    std::unique_ptr<CapIntegerType> edge(ints("binding-reference-edge", {{4, 4}, {1, 1}}, true, 1));
    // The rotations follow the order of the codes: 4 gives 0 1 -1 0, then 1 gives 0 -1 1 0. The
    // default takes the rotation of code 1 with 2 and 3 as its shift. The allowed shift stays
    // empty, as this method doesn't fill it.
    writer.writeRotationAngle(edge.get(), &matrix, 2, 3);
    EXPECT_EQ(render(&matrix), "Matrix m rotate=0.0 1.0 -1.0 0.0 0.0 -1.0 1.0 0.0 shift= default=0.0000 -1.0000 1.0000 0.0000 2.0 3.0");
    // A null matrix must be tolerated; there is no result to compare, so the test passes if the
    // call returns.
    writer.writeRotationAngle(edge.get(), nullptr, 0, 0);
}

TEST_F(FinishingTest, StitchingTypes) {
    const std::string at = "<DeviceCap><DevCaps Name=\"StitchingParams\"><DevCap>";
    // Code 1 puts true into NoOp; 2, 3 and 4 put false there and add Corner, Saddle and Side. The
    // range {1, 4} is expanded, so NoOp holds true false and StitchType the three names. A default
    // goes to one state: 3 sets Saddle and leaves NoOp without one, 1 sets NoOp to true and leaves
    // StitchType without one. An empty list still writes both states.
    const struct {
        std::function<CapAttribute *()> make;
        // When true, the root is already the StitchingParams element, and the states go right
        // below it without DevCaps and DevCap around them.
        bool relative;
        std::string expected;
    } cases[] = {
        {[] { return ints("stitching-type", {{1, 4}}); }, false,
         at + "<BooleanState AllowedValueList=\"true false\" HasDefault=\"false\" Name=\"NoOp\"/><EnumerationState "
              "AllowedValueList=\"Corner Saddle Side\" HasDefault=\"false\" Name=\"StitchType\"/></DevCap></DevCaps></DeviceCap>"},
        {[] { return ints("stitching-type", {{3, 3}}, true, 3); }, false,
         at + "<BooleanState AllowedValueList=\"false\" HasDefault=\"false\" Name=\"NoOp\"/><EnumerationState "
              "AllowedValueList=\"Saddle\" DefaultValue=\"Saddle\" Name=\"StitchType\"/></DevCap></DevCaps></DeviceCap>"},
        {[] { return ints("stitching-type", {{1, 1}}, true, 1); }, false,
         at + "<BooleanState AllowedValueList=\"true\" DefaultValue=\"true\" Name=\"NoOp\"/><EnumerationState "
              "HasDefault=\"false\" Name=\"StitchType\"/></DevCap></DevCaps></DeviceCap>"},
        {[] { return ints("stitching-type", {}); }, false,
         at + "<BooleanState HasDefault=\"false\" Name=\"NoOp\"/><EnumerationState HasDefault=\"false\" "
              "Name=\"StitchType\"/></DevCap></DevCaps></DeviceCap>"},
        {[] { return ints("stitching-type", {{4, 4}}); }, true,
         "<StitchingParams><BooleanState AllowedValueList=\"false\" HasDefault=\"false\" Name=\"NoOp\"/><EnumerationState "
         "AllowedValueList=\"Side\" HasDefault=\"false\" Name=\"StitchType\"/></StitchingParams>"},
    };
    for (const auto &c : cases) {
        std::unique_ptr<CapAttribute> types(c.make());
        XMLUtil::DOMElement *root = newRoot(c.relative ? "StitchingParams" : "DeviceCap");
        EXPECT_TRUE(writer.writeStitchingTypeElements(types.get(), root, c.relative));
        EXPECT_EQ(text(root), c.expected);
    }
    XMLUtil::DOMElement *root = newRoot();
    std::unique_ptr<CapAttribute> named(strings("stitching-type", {"Side"}));
    EXPECT_FALSE(writer.writeStitchingTypeElements(named.get(), root, false));
    EXPECT_FALSE(writer.writeStitchingTypeElements(nullptr, root, false));
    EXPECT_EQ(text(root), "<DeviceCap/>");
}

TEST_F(FinishingTest, WideStitchingRangeEndsAtOnce) {
    DevCapUtil::logFile = &logPath[0];
    // The ranges span about 2^62 and 2^40 codes, so a loop over the single numbers would not end
    // in time. The writer has to cut them to the codes it knows, and the result equals that of the
    // plain range 1 to 4. Shifting by 62 needs a long of 64 bits.
    std::unique_ptr<CapIntegerType> wide(ints("stitching-type", {{1, 1L << 62}, {-(1L << 40), 0}}));
    XMLUtil::DOMElement *root = newRoot();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(writer.writeStitchingTypeElements(wide.get(), root, false));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(text(root), "<DeviceCap><DevCaps Name=\"StitchingParams\"><DevCap><BooleanState AllowedValueList=\"true false\" "
                          "HasDefault=\"false\" Name=\"NoOp\"/><EnumerationState AllowedValueList=\"Corner Saddle Side\" "
                          "HasDefault=\"false\" Name=\"StitchType\"/></DevCap></DevCaps></DeviceCap>");
    // One line for the codes beyond the table, none for the negative ones.
    EXPECT_EQ(log().find("invalid sheaf value = 5\n"), log().rfind("invalid sheaf value"));
    // Needed beside the comparison above: if the message were missing, both searches would return
    // npos and the comparison would pass.
    EXPECT_NE(log().find("invalid sheaf value = 5\n"), std::string::npos);
}

TEST_F(FinishingTest, FoldingTypes) {
    const std::string at = "<DeviceCap><DevCaps Name=\"FoldingParams\"><DevCap>";
    // None goes into NoOp and not into FoldCatalog: alone it gives true false and no catalog
    // value. velacrest:OutputBinOnly has a state of its own, and one occurrence is taken out of
    // the list; given twice, the other stays as a FoldCatalog value. As default it sets that state
    // to true and leaves FoldCatalog without one. F4 is written as default although it is not
    // among the values.
    const struct {
        std::function<CapAttribute *()> make;
        std::string expected;
    } cases[] = {
        {[] { return strings("folding-type", {"None"}); },
         at + "<StringState HasDefault=\"false\" Name=\"FoldCatalog\"/><BooleanState AllowedValueList=\"true false\" "
              "HasDefault=\"false\" Name=\"NoOp\"/></DevCap></DevCaps></DeviceCap>"},
        {[] { return strings("folding-type", {"velacrest:OutputBinOnly", "F2-1"}, "velacrest:OutputBinOnly"); },
         at + "<StringState HasDefault=\"false\" Name=\"FoldCatalog\"><Value AllowedValue=\"F2-1\"/></StringState><BooleanState "
              "AllowedValueList=\"false\" HasDefault=\"false\" Name=\"NoOp\"/><BooleanState AllowedValueList=\"true false\" "
              "DefaultValue=\"true\" Name=\"velacrest:OutputBinOnly\"/></DevCap></DevCaps></DeviceCap>"},
        {[] { return strings("folding-type", {}, "velacrest:OutputBinOnly"); },
         at + "<StringState HasDefault=\"false\" Name=\"FoldCatalog\"/><BooleanState HasDefault=\"false\" Name=\"NoOp\"/>"
              "<BooleanState DefaultValue=\"true\" Name=\"velacrest:OutputBinOnly\"/></DevCap></DevCaps></DeviceCap>"},
        {[] { return strings("folding-type", {"velacrest:OutputBinOnly", "velacrest:OutputBinOnly"}, "F4"); },
         at + "<StringState DefaultValue=\"F4\" Name=\"FoldCatalog\"><Value AllowedValue=\"velacrest:OutputBinOnly\"/>"
              "</StringState><BooleanState AllowedValueList=\"false\" HasDefault=\"false\" Name=\"NoOp\"/><BooleanState "
              "AllowedValueList=\"true false\" HasDefault=\"false\" Name=\"velacrest:OutputBinOnly\"/></DevCap></DevCaps></DeviceCap>"},
    };
    for (const auto &c : cases) {
        std::unique_ptr<CapAttribute> types(c.make());
        XMLUtil::DOMElement *root = newRoot();
        EXPECT_TRUE(writer.writeFoldingTypeElements(types.get(), root, "FoldingParams/@FoldCatalog", false));
        EXPECT_EQ(text(root), c.expected);
    }
    EXPECT_FALSE(writer.writeFoldingTypeElements(nullptr, newRoot(), "FoldingParams/@FoldCatalog", false));
}

TEST_F(FinishingTest, SheetRangesReading) {
    // Digits are read up to the first other character: abc gives 0, and a blank and a plus sign
    // before 12x give 12. Numbers beyond 32 bits are clamped to 2147483647 or -2147483648. Blanks
    // around the tilde are optional, equal ends become one value and a third part is ignored. The
    // reversed 50 ~ 2 is dropped, but 5 ~ -1 is kept, so -1 as upper end is exempt from the order
    // rule.
    const struct {
        const char *text;
        // A range such as 5~ still creates an entry, without values, while an empty attribute
        // creates none and shows as absent.
        std::string expected;
    } cases[] = {
        {"7", "Integer binding-ring-bind-sheet-range {7,} default=- required="},
        {"2 ~ 50", "Integer binding-ring-bind-sheet-range {2 ~ 50,} default=- required="},
        {"2~50", "Integer binding-ring-bind-sheet-range {2 ~ 50,} default=- required="},
        {"2 ~50", "Integer binding-ring-bind-sheet-range {2 ~ 50,} default=- required="},
        {"5 ~ 5", "Integer binding-ring-bind-sheet-range {5,} default=- required="},
        {"50 ~ 2", "Integer binding-ring-bind-sheet-range {} default=- required="},
        {"5 ~ -1", "Integer binding-ring-bind-sheet-range {5 ~ -1,} default=- required="},
        {"1~2~3", "Integer binding-ring-bind-sheet-range {1 ~ 2,} default=- required="},
        {"abc", "Integer binding-ring-bind-sheet-range {0,} default=- required="},
        {" +12x", "Integer binding-ring-bind-sheet-range {12,} default=- required="},
        {"99999999999", "Integer binding-ring-bind-sheet-range {2147483647,} default=- required="},
        {"-99999999999 ~ 3", "Integer binding-ring-bind-sheet-range {-2147483648 ~ 3,} default=- required="},
        {"5~", "Integer binding-ring-bind-sheet-range {} default=- required="},
        {"", "absent"},
    };
    for (const auto &c : cases) {
        // Without this the entry of the case before would remain, and the empty attribute could
        // not show as absent.
        clearMap();
        XMLUtil::DOMElement *root = parse(std::string("<DeviceCap><DevCaps Name=\"RingBindingParams\" "
                                                      "velacrest:RingBindSheetRange=\"") + c.text + "\"/></DeviceCap>");
        reader.readBindingSheetRanges("binding-ring-bind-sheet-range", root, map);
        EXPECT_EQ(entry("binding-ring-bind-sheet-range"), c.expected) << c.text;
    }
    clearMap();
    // Three attributes meet four readers: a reader must pick its own, even where two attributes
    // share the StitchingParams element. There is no ring attribute, so the last reader adds
    // nothing and the map holds 3 entries.
    XMLUtil::DOMElement *root = parse("<DeviceCap><DevCaps Name=\"StitchingParams\" velacrest:StitchSheetRange=\"3\" "
                                      "velacrest:SaddleStitchSheetRange=\"4 ~ 8\"/><DevCaps Name=\"FoldingParams\" "
                                      "velacrest:HalfFoldSheetRange=\"1\"/></DeviceCap>");
    reader.readStitchingRanges("stitching-stitch-sheet-range", root, map);
    reader.readStitchingSaddleRanges("stitching-saddle-stitch-sheet-range", root, map);
    reader.readFoldingRanges("folding-half-fold-sheet-range", root, map);
    reader.readBindingSheetRanges("binding-ring-bind-sheet-range", root, map);
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(render(map["stitching-saddle-stitch-sheet-range"]),
              "Integer stitching-saddle-stitch-sheet-range {4 ~ 8,} default=- required=");
}

TEST_F(FinishingTest, SheetRangesWriting) {
    XMLUtil::DOMElement *root = newRoot();
    // Two ranges go in but the attribute holds one: 2 ~ 50 is written, while the value 1 and the
    // default 9 are lost, as reading back below confirms.
    std::unique_ptr<CapIntegerType> stitch(ints("stitching-stitch-sheet-range", {{1, 1}, {2, 50}}, true, 9));
    std::unique_ptr<CapIntegerType> saddle(ints("stitching-saddle-stitch-sheet-range", {{5, 5}}));
    // The reader accepts 5 ~ -1, but the writer leaves it out, as it does the empty list after it.
    // Neither FoldingParams nor RingBindingParams appears, so the range has to be checked before
    // the element is created.
    std::unique_ptr<CapIntegerType> open(ints("folding-half-fold-sheet-range", {{5, -1}}));
    std::unique_ptr<CapIntegerType> none(ints("binding-ring-bind-sheet-range", {}));
    writer.writeStitchingRanges(stitch.get(), root, false);
    writer.writeStitchingSaddleRanges(saddle.get(), root, false);
    writer.writeFoldingRanges(open.get(), root, false);
    writer.writeBindingRanges(none.get(), root, false);
    EXPECT_EQ(text(root), "<DeviceCap><DevCaps Name=\"StitchingParams\" velacrest:SaddleStitchSheetRange=\"5\" "
                          "velacrest:StitchSheetRange=\"2 ~ 50\"><DevCap/></DevCaps></DeviceCap>");
    // Relative without the process's DevCaps: nothing; with it: the attribute.
    XMLUtil::DOMElement *media = newRoot("Media");
    writer.writeStitchingRanges(stitch.get(), media, true);
    EXPECT_EQ(text(media), "<Media/>");
    XMLUtil::DOMElement *existing = parse("<Media><DevCaps Name=\"FoldingParams\" velacrest:HalfFoldSheetRange=\"1\"/></Media>");
    std::unique_ptr<CapIntegerType> fold(ints("folding-half-fold-sheet-range", {{3, 4}}));
    // The value 1 already in the attribute is replaced by 3 ~ 4, and no second DevCaps is added.
    writer.writeFoldingRanges(fold.get(), existing, true);
    EXPECT_EQ(text(existing), "<Media><DevCaps Name=\"FoldingParams\" velacrest:HalfFoldSheetRange=\"3 ~ 4\"/></Media>");
    // Read back through the readers.
    clearMap();
    reader.readStitchingRanges("stitching-stitch-sheet-range", root, map);
    reader.readStitchingSaddleRanges("stitching-saddle-stitch-sheet-range", root, map);
    EXPECT_EQ(render(map["stitching-stitch-sheet-range"]), "Integer stitching-stitch-sheet-range {2 ~ 50,} default=- required=");
    EXPECT_EQ(render(map["stitching-saddle-stitch-sheet-range"]),
              "Integer stitching-saddle-stitch-sheet-range {5,} default=- required=");
}

// Writes the binding, stitching and folding entries of the map as the
// capability set does and reads the document back with the readers.
DevCapReader::CapabilityMap writeAndRead(DevCapWriter &writer, DevCapReader &reader, DevCapWriter::CapabilityMap &map,
                                         XMLUtil::DOMElement *root) {
    // Asks count first, since operator[] would insert a null entry for a missing name. A missing
    // or differently typed binding-type ends up as null here, which the calls below take as no
    // restriction.
    auto *types = dynamic_cast<CapIntegerType *>(map.count("binding-type") ? map["binding-type"] : nullptr);
    if (map.count("binding-type")) writer.writeBindingTypeElements(map["binding-type"], root, false, map);
    if (map.count("binding-output-bin-name")) writer.writeBindingOutputBinElements(map["binding-output-bin-name"], types, root, false);
    // Runs without a condition, because edge, side, source and shifts are separate entries and the
    // method takes from the map what is there.
    writer.writeBindingReferenceEdgeElements(types, root, map, false);
    writer.writeJobBindingElements(types, root, false);
    if (map.count("stitching-type")) writer.writeStitchingTypeElements(map["stitching-type"], root, false);
    if (map.count("folding-type")) writer.writeFoldingTypeElements(map["folding-type"], root, "FoldingParams/@FoldCatalog", false);
    // The readers put capabilities into this map as raw pointers, and it is returned by value, so
    // the caller has to delete them.
    DevCapReader::CapabilityMap back;
    reader.readBindingTypeElements(root, "binding-type", back, false);
    reader.readBindingOutputBinElements(root, "binding-output-bin-name", back, false);
    reader.readJobBindingElements(root, "job-binding", back, false);
    // The names passed to the readers don't include the shifts or the cover source, yet the round
    // trip expects those entries back. The readers therefore have to add them under their own
    // names.
    reader.readBindingReferenceEdgeElements(root, "binding-reference-edge", back, false);
    reader.readBindingCoverSide(root, "binding-cover-side", back, false);
    reader.readStitchingTypeElements(root, "stitching-type", back, false);
    reader.readFoldingTypeElements(root, "folding-type", back, "FoldingParams/@FoldCatalog", false);
    return back;
}

TEST_F(FinishingTest, RoundTrip) {
    // The values are picked to survive the way there and back: codes are single values and
    // defaults lie within their lists. A default outside, such as edge 3 with the list {1}, would
    // be dropped by the writer.
    map["binding-type"] = ints("binding-type", {{2, 2}, {3, 3}, {4, 4}, {7, 7}}, true, 4);
    map["binding-output-bin-name"] = strings("binding-output-bin-name", {"Tray1"}, "Tray1");
    map["binding-reference-edge"] = ints("binding-reference-edge", {{2, 2}, {4, 4}}, true, 2);
    map["binding-cover-image-shift-x"] = doubles("binding-cover-image-shift-x", {{-10, 10}}, true, 5);
    map["binding-cover-image-shift-y"] = doubles("binding-cover-image-shift-y", {{0, 3}}, true, 1);
    map["binding-cover-side"] = ints("binding-cover-side", {{1, 1}, {3, 3}}, true, 3);
    map["binding-cover-source"] = ints("binding-cover-source", {{2, 2}}, true, 2);
    // The stitching codes come back one by one, the strings as StringStates.
    map["stitching-type"] = ints("stitching-type", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, true, 3);
    map["folding-type"] = strings("folding-type", {"F2-1", "F4-1", "None", "velacrest:OutputBinOnly"}, "F4-1");
    for (const char *name : {"folding-type", "binding-output-bin-name"}) {
        // Both lists are written as StringState elements and come back in that state, so the
        // originals need it too for the rendered forms to match.
        static_cast<CapStringType *>(map[name])->setState(CapStringType::STRING_STATE);
    }
    XMLUtil::DOMElement *root = newRoot();
    DevCapReader::CapabilityMap back = writeAndRead(writer, reader, map, root);
    // Compares starting from the original entries, so one that just the readers produce doesn't
    // disturb; job-binding is such an entry and is checked after the loop.
    for (const auto &entry : map) {
        EXPECT_EQ(capability_text::entry(back, entry.first), render(entry.second)) << text(root);
    }
    EXPECT_NE(back.find("job-binding"), back.end());
    // This map is a local one with raw pointers, so its entries are freed by hand. A failing
    // EXPECT doesn't leave the test, so the line is still reached.
    for (auto &entry : back) delete entry.second;
}

} // namespace
