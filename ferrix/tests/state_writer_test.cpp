/*
 * Pins down the elements that StateWriter builds: their attributes and children, the place a JDF
 * path gives them, and the inputs for which no element is made. The tests compare text: shape
 * prints an element tree on one line, and canonical sorts the attributes in an expected text so
 * that it matches the order kept by the DOM. The fixture makes a new DeviceCap document for each
 * test, and its write helper builds elements in that document without attaching them to the root.
 * Tests of refused paths also look at the log, which the LogCapture base class provides.
 */
#include "CapJtNamedFeatureType.h"
#include "CapRGBType.h"
#include "DevCapUtil.h"
#include "StateReader.h"
#include "StateWriter.h"
#include "XMLFile.h"
#include "capability_text.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using capability_text::render;
using DOMElement = XMLUtil::DOMElement;

// An element's name, attributes in order and children, as one line.
std::string shape(const xercesc::DOMNode *node) {
    // A missing element becomes the word null, so the tables can expect a refusal in the same
    // column as a written element.
    if (node == nullptr) return "null";
    // The cast relies on the caller passing an element. The recursion below keeps to this by
    // following element nodes only.
    std::string text = XMLUtil::getNodeName(static_cast<const DOMElement *>(node));
    const xercesc::DOMNamedNodeMap *attributes = node->getAttributes();
    // The DOM returns no attribute map for nodes that are not elements, hence the test of the
    // pointer in the loop condition.
    for (XMLSize_t i = 0; attributes && i < attributes->getLength(); ++i) {
        const xercesc::DOMNode *a = attributes->item(i);
        text += " " + XMLUtil::xmlchToString(a->getNodeName()) + "='" + XMLUtil::xmlchToString(a->getNodeValue()) + "'";
    }
    std::string inner;
    for (const xercesc::DOMNode *c = node->getFirstChild(); c; c = c->getNextSibling()) {
        // Text and comment nodes are left out. Each child gets its own parentheses with nothing
        // between them, so two children read as (A)(B).
        if (c->getNodeType() == xercesc::DOMNode::ELEMENT_NODE) inner += "(" + shape(c) + ")";
    }
    // The separating space is added only when there are children, so a leaf has no trailing space
    // that an expected text would have to repeat.
    return inner.empty() ? text : text + " " + inner;
}

// The attributes of every element of a shape text in name order: the DOM
// keeps an element's attributes sorted by name, whatever order they were set in.
std::string canonical(const std::string &text) {
    // Matches a name followed by at least one attribute, so an element without attributes is
    // copied through as plain text. Names may hold only letters and colons here, and values may
    // not contain a single quote; an expectation with other characters would need a wider pattern.
    static const std::regex element("([A-Za-z:]+)((?: [A-Za-z:]+='[^']*')+)");
    static const std::regex attribute(" [A-Za-z:]+='[^']*'");
    std::string out;
    auto begin = std::sregex_iterator(text.begin(), text.end(), element);
    // Marks the end of the previous match. The text from here to the next match, such as
    // parentheses and names without attributes, is copied unchanged.
    std::size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        out += text.substr(last, static_cast<std::size_t>(it->position()) - last);
        std::vector<std::string> attributes;
        // The attribute iterators point into this string, so it has to be a named variable that
        // lives as long as the inner loop.
        const std::string list = (*it)[2];
        for (auto a = std::sregex_iterator(list.begin(), list.end(), attribute); a != std::sregex_iterator(); ++a) {
            attributes.push_back(a->str());
        }
        // Whole pieces such as " Name='x'" are sorted, which orders them by name: the equals sign
        // sorts before letters, so a name that begins another name comes first. For example, "E
        // Name='x' HasDefault='false'" becomes "E HasDefault='false' Name='x'".
        std::sort(attributes.begin(), attributes.end());
        out += (*it)[1].str();
        for (const std::string &a : attributes) out += a;
        last = static_cast<std::size_t>(it->position() + it->length());
    }
    // Adds what follows the last match. A text without attributes, such as null, has no match and
    // comes back whole.
    return out + text.substr(last);
}

// Each test gets its own document. Log capture surrounds the life of that document: it starts
// before the document is made and ends after it is released.
class StateWriterTest : public LogCapture {
  protected:
    void SetUp() override {
        LogCapture::SetUp();
        root = XMLUtil::newElement("DeviceCap");
        // A fatal failure here makes gtest skip the test body but still run TearDown, which is why
        // TearDown checks the document pointer.
        ASSERT_NE(root, nullptr);
        document = root->getOwnerDocument();
    }
    void TearDown() override {
        // This frees the elements made by write too, although they were never attached: in Xerces
        // the document owns the nodes it creates.
        if (document != nullptr) document->release();
        LogCapture::TearDown();
    }
    std::string write(CapAttribute *cap, const char *kind, const char *name) {
        // The element is only built and printed, not inserted, so calls within one test do not
        // affect each other and root stays empty.
        return shape(StateWriter::createStateElement(cap, kind, name, document));
    }
    DOMElement *root = nullptr;
    xercesc::DOMDocument *document = nullptr;
};

TEST_F(StateWriterTest, WorkedExamples) {
    // Shows that the kind decides the layout: the same two values become Value children in a
    // StringState but one AllowedValueList, 'A B', in an EnumerationState.
    CapStringType strings("job-name");
    strings.addValue("A");
    strings.addValue("B");
    strings.setRegularExpression("[AB]");
    CapIntegerType collate("job-collate");
    // An enumeration expands the range into codes and writes a word for each: 1 is None, 2 is
    // Sheet and 3 is SheetSetAndJob. As a StringState the same range yields just one Value, the
    // word of its lower bound.
    collate.addRange(1, 3);
    CapIntegerType holes("hole-making-count");
    // For this capability -1 has a word of its own, S-generic, and 0 has none, so -1 to 1 gives
    // two words.
    holes.addRange(-1, 1);
    CapIntegerType other("job-collate");
    // The same range as above under another name. Here -1 has no word and is left out, so None for
    // code 1 is all that remains.
    other.addRange(-1, 1);
    CapIntegerType flags("plain-flag");
    flags.addValue(0);
    flags.addValue(1);
    // The default is written as a word like the values are, so 1 becomes true. An element with a
    // DefaultValue has no HasDefault attribute.
    flags.setDefault(1);
    CapDoubleType numbers("media-weight");
    // Whole numbers keep one decimal, which gives '0.5 ~ 2.0 3.0'. The same object is refused as
    // an IntegerState.
    numbers.addRange(0.5, 2);
    numbers.addValue(3);
    // Hours and minutes are padded to two digits on writing, so DT0H0M becomes DT00H00M. The
    // DateTimeState uses a different attribute for the list, without the trailing space that the
    // DurationState has.
    CapTimePeriodType durations("job-retain-duration", "P0Y0M1DT0H0M ~ P0Y0M2DT0H0M", "");
    CapIntegerType copies("job-copies");
    copies.addRange(1, 5);
    copies.setDefault(2);
    copies.setRequired("true");
    CapMatrixType matrix("job-ctm");
    // An angle of 90 degrees is written as a matrix, with cosine 0 and sine 1: 0 1 -1 0, followed
    // by two zero shifts.
    matrix.setDefaultAngle(90);
    // The limits of both axes share one attribute, lower pair first and upper pair second. The X
    // limit 10 therefore stands in third place, and the Y limits that were not set are written as
    // 0.0.
    matrix.setAllowedShiftX(0, 10);
    CapXYPairType pair("Dimension", "210 297", "", "x", "y");
    // Zeros in a rectangle are written as a bare 0, unlike those in a matrix, while 10 and 20 get
    // a decimal.
    CapRectangleType box("RectangleState", "0 0 10 20", "0 0 5 5", "x", "y", "z", "t");
    const struct {
        CapAttribute *cap;
        const char *kind, *name, *expected;
    } cases[] = {
        {&strings, "StringState", "Name",
         "StringState Name='Name' HasDefault='false' AllowedRegExp='[AB]' (Value AllowedValue='A')(Value AllowedValue='B')"},
        {&strings, "EnumerationState", "Name",
         "EnumerationState Name='Name' AllowedValueList='A B' HasDefault='false' AllowedRegExp='[AB]'"},
        {&strings, "StringState", "", "StringState HasDefault='false' AllowedRegExp='[AB]' (Value AllowedValue='A')(Value AllowedValue='B')"},
        {&strings, "NameState", "", "null"},
        {&collate, "EnumerationState", "Collate",
         "EnumerationState Name='Collate' AllowedValueList='None Sheet SheetSetAndJob' HasDefault='false'"},
        {&collate, "StringState", "Collate",
         "StringState Name='Collate' HasDefault='false' (Value AllowedValue='None')"},
        {&holes, "EnumerationState", "HoleType",
         "EnumerationState Name='HoleType' AllowedValueList='S-generic S1-generic' HasDefault='false'"},
        {&other, "EnumerationState", "Collate",
         "EnumerationState Name='Collate' AllowedValueList='None' HasDefault='false'"},
        {&flags, "BooleanState", "Flag", "BooleanState Name='Flag' AllowedValueList='false true' DefaultValue='true'"},
        {&numbers, "NumberState", "Weight", "NumberState Name='Weight' AllowedValueList='0.5 ~ 2.0 3.0' HasDefault='false'"},
        {&copies, "IntegerState", "Amount",
         "IntegerState Name='Amount' AllowedValueList='1 ~ 5' DefaultValue='2' Required='true'"},
        {&numbers, "IntegerState", "Amount", "null"},
        {&durations, "DurationState", "D",
         "DurationState Name='D' AllowedValueList='P0Y0M1DT00H00M ~ P0Y0M2DT00H00M ' HasDefault='false'"},
        {&durations, "DateTimeState", "D",
         "DateTimeState Name='D' AllowedValueDurationList='P0Y0M1DT00H00M ~ P0Y0M2DT00H00M' HasDefault='false'"},
        {&matrix, "MatrixState", "CTM",
         "MatrixState Name='CTM' AllowedShift='0.0 0.0 10.0 0.0' DefaultValue='0.0000 1.0000 -1.0000 0.0000 0.0 0.0'"},
        {(CapAttribute *)&pair, "XYPairState", "Dimension",
         "XYPairState Name='Dimension' AllowedValueList='210.0 297.0 ' HasDefault='false'"},
        {(CapAttribute *)&box, "RectangleState", "Box",
         "RectangleState Name='Box' AllowedValueList='0 0 10.0 20.0 ' DefaultValue='0 0 5.0 5.0'"},
        {&copies, "FooState", "Amount", "null"},
        {&copies, "", "Amount", "null"},
        {nullptr, "IntegerState", "Amount", "null"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(write(c.cap, c.kind, c.name), canonical(c.expected)) << c.kind << " " << c.name;
    }
}

// The class of the capability has to suit the kind asked for, otherwise no element is made. An
// integer capability may be written as a StringState, as the worked examples show, while a colour
// or a named feature may not.
TEST_F(StateWriterTest, ClassDecides) {
    CapRGBType rgb(new LocalizedString("mark-text-font-color-rgb"), "0 0 0", "");
    sheaf_int_object_s *feature = nullptr;
    // The call returns 0 on success and fills in feature. The capability below is built from it,
    // so the test cannot go on without it.
    ASSERT_EQ(newNamedFeature(&feature, "velacrest:Stamp", "On"), 0);
    CapJtNamedFeatureType named(feature);
    CapDoubleType real("media-weight");
    CapIntegerType integer("job-copies");
    const struct {
        CapAttribute *cap;
        const char *kind;
    } refused[] = {
        {&rgb, "IntegerState"},  {&rgb, "StringState"},   {&rgb, "EnumerationState"},
        {&named, "StringState"}, {&named, "NameState"},   {&real, "MatrixState"},
        {&real, "XYPairState"},  {&integer, "NumberState"}, {&integer, "DurationState"},
        {&integer, "RectangleState"},
    };
    for (const auto &r : refused) EXPECT_EQ(write(r.cap, r.kind, "N"), "null") << r.kind;
}

TEST_F(StateWriterTest, LocalisationsInLanguageOrder) {
    CapStringType media("media-color-name");
    auto *blue = new LocalizedString("Blue");
    // Added with ja first on purpose: the output is expected in language order, de before ja.
    blue->addLoc("ja", "h", "ao");
    blue->addLoc("de", "h", "blau");
    media.addValue(blue);
    // Red has no localisation, so it appears in the value list but gets no ValueLoc child.
    media.addValue("Red");
    // Localisations of the capability itself become Loc children of the state, after the ValueLoc
    // children that belong to single values.
    media.addLoc("fr", "aide", "couleur");
    media.addLoc("", "help", "colour");
    EXPECT_EQ(write(&media, "NameState", "MediaColorName"),
              canonical("NameState Name='MediaColorName' AllowedValueList='Blue Red' HasDefault='false' "
              "(ValueLoc Value='Blue' (Loc HelpText='h' Value='blau' Lang='de')(Loc HelpText='h' Value='ao' Lang='ja'))"
              "(Loc HelpText='help' Value='colour' Lang='en-us')(Loc HelpText='aide' Value='couleur' Lang='fr')"));
    // Either missing argument, the localisation or the document, gives null rather than an empty
    // element.
    EXPECT_EQ(StateWriter::createLocElement(document, nullptr), nullptr);
    EXPECT_EQ(StateWriter::createLocElement(nullptr, blue->getLoc("de")), nullptr);
}

TEST_F(StateWriterTest, IntegerEnumerationsAreBounded) {
    CapIntegerType huge("job-collate");
    // More than a trillion codes. Expanding them all would exhaust time and memory, so the writer
    // has to stop at its bound; the shift needs a long wider than 40 bits.
    huge.addRange(0, 1L << 40);
    // No code in this range has a word, so it adds nothing to the list.
    huge.addRange(1L << 40, (1L << 40) + 2);
    const std::string text = write(&huge, "EnumerationState", "Collate");
    EXPECT_EQ(text, canonical("EnumerationState Name='Collate' AllowedValueList='None Sheet SheetSetAndJob' HasDefault='false'"));
    const RangeLong whole(0, 1L << 40);
    // The range is far longer than the bound, so the result has to fill the bound exactly.
    EXPECT_EQ(StateWriter::enumerationCodes(whole, false).size(),
              static_cast<std::size_t>(StateWriter::ENUMERATION_CODES_PER_RANGE));
    // The upper end is the largest long. A loop that steps past it before comparing would
    // overflow, so exactly two codes have to come out.
    const RangeLong top(LONG_MAX - 1, LONG_MAX);
    EXPECT_EQ(StateWriter::enumerationCodes(top, false).size(), 2u);
    // Codes below -1 are dropped even when -1 is kept: of -3 to 1 only -1, 0 and 1 remain.
    EXPECT_EQ(StateWriter::enumerationCodes(RangeLong(-3, 1), true), (std::vector<long>{-1, 0, 1}));
}

// Codes that are dropped at the low end must not use up the bound. With -5000 to 3 the words for 1
// to 3 still have to appear, although thousands of codes without a word come before them.
TEST_F(StateWriterTest, IntegerEnumerationsCountOnlyTheCodesWritten) {
    const long past = 1L << 40;
    const struct {
        const char *name;
        long lower, upper;
        const char *list; // none: no AllowedValueList
    } cases[] = {
        {"job-collate", -5000, 3, "None Sheet SheetSetAndJob"},
        {"job-collate", -4000, 3, "None Sheet SheetSetAndJob"},
        {"job-collate", -1, 2, "None Sheet"},
        {"job-collate", -5000, -1, nullptr},
        {"job-collate", -5000, past, "None Sheet SheetSetAndJob"},
        {"hole-making-count", -1, 2, "S-generic S1-generic R2-generic"},
        {"hole-making-count", -5000, 2, "S-generic S1-generic R2-generic"},
        {"hole-making-count", -5000, -2, nullptr},
        {"hole-making-count", -5000, past, "S-generic S1-generic R2-generic R3-generic R4-generic"},
    };
    for (const auto &c : cases) {
        CapIntegerType codes(c.name);
        codes.addRange(c.lower, c.upper);
        // A range without any code that can be written leaves the attribute out altogether, rather
        // than writing it without content.
        const std::string list = c.list ? std::string(" AllowedValueList='") + c.list + "'" : std::string();
        EXPECT_EQ(write(&codes, "EnumerationState", "E"),
                  canonical("EnumerationState Name='E'" + list + " HasDefault='false'"))
            << c.name << " " << c.lower << " ~ " << c.upper;
    }
    // The bound counts from the first code kept.
    const struct {
        // With a bound of N the codes run from 0 to N - 1. When -1 is kept it takes one of the N
        // places, so the last code is N - 2.
        bool keepMinusOne;
        long front, back;
    } bounded[] = {{false, 0, StateWriter::ENUMERATION_CODES_PER_RANGE - 1},
                   {true, -1, StateWriter::ENUMERATION_CODES_PER_RANGE - 2}};
    for (const auto &b : bounded) {
        const std::vector<long> codes = StateWriter::enumerationCodes(RangeLong(-5000, past), b.keepMinusOne);
        // Fatal, because front and back must not be called on an empty vector.
        ASSERT_EQ(codes.size(), static_cast<std::size_t>(StateWriter::ENUMERATION_CODES_PER_RANGE));
        EXPECT_EQ(codes.front(), b.front);
        EXPECT_EQ(codes.back(), b.back);
    }
}

// Follows a state to its place in the tree, for paths from the root, relative paths and explicit
// DevCap paths. The calls share one root, so the later checks see the elements placed earlier.
TEST_F(StateWriterTest, Placement) {
    CapDoubleType weight("media-weight");
    weight.addValue(80);
    CapDoubleType thickness("media-thickness");
    thickness.addValue(100);
    EXPECT_TRUE(StateWriter::createStateElementByJDFPath(root, &weight, "NumberState", "Media/@Weight", false));
    // The second Media path has to reuse the DevCaps and DevCap made by the first one, so both
    // states end up side by side.
    EXPECT_TRUE(StateWriter::createStateElementByJDFPath(root, &thickness, "NumberState", "Media/@Thickness", false));
    // With a leading slash and no element step, the state goes directly below the root instead of
    // into a DevCaps.
    EXPECT_TRUE(StateWriter::createStateElementByJDFPath(root, &weight, "NumberState", "/@Top", false));
    EXPECT_EQ(shape(root),
              canonical("DeviceCap (DevCaps Name='Media' (DevCap (NumberState Name='Weight' AllowedValueList='80.0' "
              "HasDefault='false')(NumberState Name='Thickness' AllowedValueList='100.0' HasDefault='false')))"
              "(NumberState Name='Top' AllowedValueList='80.0' HasDefault='false')"));

    const struct {
        const char *path, *logged;
    } refused[] = {
        {"", "Error: Missing @XPath attribute for capability object media-weight\n"},
        {"Media/Weight", "Error: Missing attribute name in @XPath for capability object media-weight\n"},
        {"Media/@", "Error: Missing attribute name in @XPath for capability object media-weight\n"},
        {"Media/@ ", "Error: Missing attribute name in @XPath for capability object media-weight\n"},
    };
    for (const auto &r : refused) {
        EXPECT_FALSE(StateWriter::createStateElementByJDFPath(root, &weight, "NumberState", r.path, false));
        EXPECT_NE(log().find(r.logged), std::string::npos) << r.path;
    }
    // The path is fine here, but a double cannot be written as an IntegerState, so this failure
    // has its own message.
    EXPECT_FALSE(StateWriter::createStateElementByJDFPath(root, &weight, "IntegerState", "Media/@Weight", false));
    EXPECT_NE(log().find("Error: Failed to create state element for capability object media-weight\n"),
              std::string::npos);
    EXPECT_FALSE(StateWriter::createStateElementByJDFPath(root, nullptr, "NumberState", "Media/@Weight", false));

    // Relative: a catalog entry's DevCap stands for Media itself.
    DOMElement *entry = XMLUtil::createElementByPathName(root, "DevCap[@Name=Catalog]");
    EXPECT_TRUE(StateWriter::createStateElementByJDFPath(entry, &weight, "NumberState", "Media/@Weight", true));
    EXPECT_TRUE(StateWriter::createStateElementByJDFPath(entry, &thickness, "NumberState", "Media/@Thickness", true));
    EXPECT_EQ(shape(entry), canonical("DevCap Name='Catalog' (NumberState Name='Weight' AllowedValueList='80.0' "
                                      "HasDefault='false')(NumberState Name='Thickness' AllowedValueList='100.0' "
                                      "HasDefault='false')"));

    DOMElement *placed = StateWriter::createElementByJDFPath(root, &weight, "NumberState", "LayoutPreparationParams/PageCell/@W", false);
    ASSERT_NE(placed, nullptr);
    // However many element steps the path has, the state itself is expected directly below a
    // DevCap.
    EXPECT_EQ(XMLUtil::getNodeName(static_cast<DOMElement *>(placed->getParentNode())), "DevCap");

    // Here the place comes from the DevCap path and only the name of the state from the JDF path.
    EXPECT_TRUE(StateWriter::createStateElementByDevCapXPath(root, &weight, "NumberState",
                                                             "@PageCopies", "DevCap[@Name=RunList]", false));
    EXPECT_NE(XMLUtil::getElementByPathName(root, "DevCap[@Name=RunList]/NumberState[@Name=PageCopies]"), nullptr);
    EXPECT_TRUE(StateWriter::createStateElementByDevCapXPath(root, &weight, "NumberState", "/@AtRoot", "DevCap[@Name=X]", false));
    EXPECT_NE(XMLUtil::getElementByPathName(root, "NumberState[@Name=AtRoot]"), nullptr) << "'/' places at the root";

    CapStringType status("job-collate");
    status.addValue("Sheet");
    DOMElement *enumState = StateWriter::createEnumStateElementByJDFPath(root, "LayoutPreparationParams/@Status", &status, "EnumerationState");
    ASSERT_NE(enumState, nullptr);
    // Compares pointers, so the lookup has to find the very node that was returned and not an
    // equal one elsewhere.
    EXPECT_EQ(XMLUtil::getElementByPathName(root, "DevCaps[@Name=LayoutPreparationParams]/DevCap/EnumerationState[@Name=Status]"),
              enumState);
    // The at sign has to begin a step of the path. In x@Status it stands inside one, so no
    // attribute step is found.
    EXPECT_EQ(StateWriter::createEnumStateElementByJDFPath(root, "Layout/x@Status", &status, "EnumerationState"), nullptr);
    // A path that consists of the attribute step alone is accepted.
    EXPECT_NE(StateWriter::createEnumStateElementByJDFPath(root, "@Top", &status, "EnumerationState"), nullptr);
    EXPECT_EQ(StateWriter::createEnumStateElement(root, "", &status, "EnumerationState", "S"), nullptr);
}

// A path whose every "@" stands in a predicate has no attribute step: each
// JDF path writer refuses it, before writing anything, as it refuses a path
// without "@".
TEST_F(StateWriterTest, PathsWithoutAnAttributeStep) {
    CapStringType types("media-type");
    types.addValue("Paper");
    // Has an at sign in its predicate as well as a real attribute step, so a writer that refused
    // every path with a predicate would fail on it.
    const char kWellFormed[] = "Component[@Context='Link']/@Amount";
    using Write = std::function<bool(DOMElement *, const std::string &)>;
    const std::string missing =
        "Error: Missing attribute name in @XPath for capability object media-type\n";
    const struct {
        const char *writer;
        Write write;
        std::string logged; // for a refused path
    } writers[] = {
        {"createStateElementByJDFPath",
         [&](DOMElement *r, const std::string &path) {
             // The capability is captured by reference and shared by all the writers, which is
             // fine because they are called only within this test.
             return StateWriter::createStateElementByJDFPath(r, &types, "EnumerationState", path,
                                                             false);
         },
         missing},
        {"createElementByJDFPath",
         [&](DOMElement *r, const std::string &path) {
             return StateWriter::createElementByJDFPath(r, &types, "EnumerationState", path,
                                                        false) != nullptr;
         },
         missing},
        {"createStateElementByDevCapXPath",
         [&](DOMElement *r, const std::string &path) {
             // The DevCap path spells out the place that the other writers derive from the JDF
             // path, so one expected text serves for all of them.
             return StateWriter::createStateElementByDevCapXPath(
                 r, &types, "EnumerationState", path,
                 "DevCaps[@Name=Component and @Context='Link']/DevCap", false);
         },
         missing},
        {"createEnumStateElementByJDFPath",
         [&](DOMElement *r, const std::string &path) {
             // This writer takes the path before the capability and has no relative flag.
             return StateWriter::createEnumStateElementByJDFPath(r, path, &types,
                                                                 "EnumerationState") != nullptr;
         },
         ""},
    };
    const struct {
        const char *path, *written; // null: refused
    } paths[] = {
        {"Media[@A=1]", nullptr},
        {"Component[@Context='Link' and @LinkUsage='Output']/Amount", nullptr},
        {"Media", nullptr},
        {kWellFormed,
         "<DeviceCap><DevCaps Context=\"Link\" Name=\"Component\"><DevCap><EnumerationState "
         "AllowedValueList=\"Paper\" HasDefault=\"false\" Name=\"Amount\"/></DevCap></DevCaps>"
         "</DeviceCap>"},
    };
    for (const auto &w : writers) {
        for (const auto &c : paths) {
            SCOPED_TRACE(std::string(w.writer) + " " + c.path);
            // Each combination gets a fresh root, so elements left by an earlier writer can
            // neither hide a missing one nor look like an early write.
            DOMElement *target = XMLUtil::newElement("DeviceCap");
            // The log keeps growing during the test. Its length is noted here so that only the
            // messages of this one call are compared.
            const std::size_t before = log().size();
            EXPECT_EQ(w.write(target, c.path), c.written != nullptr);
            // For a refused path the root has to be still bare, which shows that the path is
            // checked before any parent element is created.
            EXPECT_EQ(XMLUtil::toString(target, false, false),
                      c.written ? c.written : "<DeviceCap/>");
            EXPECT_EQ(messages(log().substr(before)), c.written ? "" : w.logged);
            // TearDown releases only the fixture's own document, so this one is released here.
            target->getOwnerDocument()->release();
        }
    }
}

} // namespace
