/*
 * Checks that a capability still has the same description after it has been written as a state
 * element, serialised, parsed and read back. roundTrip takes one object through that whole path,
 * and render turns both ends into text so that they can be compared. The table in EveryKind spells
 * out a text only for the cases that do so explicitly; the others are held against the rendering
 * of their own source object. The second test uses the writer and reader pair that keeps a string
 * enumeration as strings, where the general reader turns it into an integer type.
 */
#include "StateReader.h"
#include "StateWriter.h"
#include "XMLFile.h"
#include "capability_text.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>

#include <functional>
#include <memory>
#include <string>

namespace {

using capability_text::render;

// Writes the capability below a new DeviceCap root at its path, serialises
// the document, parses the text back and reads the capability again.
std::string roundTrip(CapAttribute *cap, const std::string &kind, const std::string &path,
                      bool relative, const std::string &name) {
    XMLUtil::DOMElement *root = XMLUtil::newElement("DeviceCap");
    // With relative set, the state goes below a named DevCap, and the reading side has to look up
    // that same DevCap before it applies the path.
    XMLUtil::DOMElement *base = relative ? XMLUtil::createElementByPathName(root, "DevCap[@Name=Entry]") : root;
    // EXPECT rather than ASSERT, because a fatal gtest assertion cannot be used in a function that
    // returns a value. After a failed write the trip goes on and the comparison fails as well.
    EXPECT_TRUE(StateWriter::createStateElementByJDFPath(base, cap, kind, path, relative)) << kind;
    const std::string text = XMLUtil::toString(root, true, false);
    // Releasing the document frees root and base with it, so the text has to be taken before this
    // and neither pointer may be used afterwards.
    root->getOwnerDocument()->release();
    XMLFile file(text);
    XMLUtil::DOMElement *read = file.getRoot();
    if (relative) read = XMLUtil::getElementByPathName(read, "DevCap[@Name=Entry]");
    // The element read was obtained from file, which is still in scope here. The capability that
    // comes back is deleted by this function.
    std::unique_ptr<CapAttribute> back(StateReader::readStateElementByJDFPath(read, name, kind, path, relative));
    return render(back.get());
}

TEST(StateRoundTripTest, EveryKind) {
    CapDoubleType weight("media-weight");
    // Seven decimals go in and six come back: 300.1234567 is expected as 300.123457, which is why
    // the weight cases spell out their text.
    weight.addRange(60, 300.1234567);
    weight.addValue(350);
    weight.setDefault(80);
    weight.addLoc("de", "Hilfe", "Gewicht");

    CapIntegerType copies("job-copies");
    copies.addRange(1, 5);
    // The upper bound -1 lies below the lower bound 7. The pair has to come back as it was given,
    // neither swapped nor dropped.
    copies.addRange(7, -1);
    copies.setDefault(2);
    copies.setRequired("true");
    copies.addLoc("", "Help", "Copies");

    CapStringType name("job-name");
    name.setState(CapStringType::STRING_STATE);
    auto *plain = new LocalizedString("Plain");
    plain->addLoc("fr", "aide", "simple");
    name.addValue(plain);
    name.addValue("Fancy");
    name.setDefault("Plain");
    name.setRegularExpression("[A-Za-z]+");
    name.setRequired("true");

    CapStringType colour("media-color-name");
    colour.setState(CapStringType::NAME_STATE);
    auto *blue = new LocalizedString("Blue");
    blue->addLoc("de", "h", "blau");
    colour.addValue(blue);
    colour.addValue("Red");
    colour.setDefault("Red");
    colour.setRegularExpression("[A-Z].*");

    CapIntegerType collate("job-collate");
    collate.addRange(1, 3);
    collate.setDefault(2);
    collate.setRequired("true");

    CapIntegerType flag("plain-flag");
    flag.addValue(0);
    flag.addValue(1);
    flag.setDefault(1);

    CapTimePeriodType retain("job-retain-duration", "P0Y0M1DT0H0M ~ P0Y0M2DT0H0M P1Y0M0DT0H0M", "P0Y0M1DT0H0M");
    CapTimePeriodType after("job-print-after-time", "INF", "");

    CapMatrixType ctm("job-ctm");
    ctm.setDefaultAngle(90);
    ctm.setAllowedShiftY(2, 8);
    // The range 0 to 90 belongs to the allowed angles and is separate from the default angle of 90
    // set above; both have to survive the trip.
    RangeDouble quarter(0, 90);
    ctm.addRotationAngleRange(&quarter);
    CapMatrixType skewed("job-ctm");
    // The 0.5 in second place makes this a shear, which no rotation angle can express, so the
    // expected text shows no default.
    double skew[] = {1, 0.5, 0, 1, 0, 0};
    skewed.setDefault(skew);

    CapXYPairType dimension("Dimension", "210 297 ~ 420 594 100 0", "210 297", "media-x-dimension", "media-y-dimension");
    CapRectangleType box("RectangleState", "0 0 297 420", "0 0 5 5", "job-number-up-scb-lower-left-x",
                         "job-number-up-scb-lower-left-y", "job-number-up-scb-lower-left-z",
                         "job-number-up-scb-lower-left-t");

    const std::string same = "";
    const struct {
        CapAttribute *cap;
        const char *kind, *path;
        bool relative;
        const char *name;
        std::string expected; // empty: as written
    } cases[] = {
        {&weight, "NumberState", "Media/@Weight", false, "media-weight",
         "Double media-weight {60.0 ~ 300.123457,350.0,} default=80.0 loc(de|Hilfe|Gewicht)"},
        {&weight, "NumberState", "Media/@Weight", true, "media-weight",
         "Double media-weight {60.0 ~ 300.123457,350.0,} default=80.0 loc(de|Hilfe|Gewicht)"},
        {&copies, "IntegerState", "Component[@Context='Link']/@Amount", false, "job-copies", same},
        {&name, "StringState", "CustomerInfo/@Name", false, "job-name", same},
        {&colour, "NameState", "Media/@MediaColorName", false, "media-color-name", same},
        // Integer enumerations: codes expanded one by one; Required is lost.
        {&collate, "EnumerationState", "DigitalPrintingParams/@Collate", false, "job-collate",
         "Integer job-collate {1,2,3,} default=2 required="},
        {&flag, "BooleanState", "@Flag", false, "plain-flag", "Integer plain-flag {0,1,} default=1 required="},
        // String enumerations come back as codes through the general reader.
        {&colour, "EnumerationState", "Media/@MediaColorName", false, "media-color-name",
         "Integer media-color-name {} default=- required="},
        {&retain, "DurationState", "@RetainDuration", false, "job-retain-duration", same},
        {&after, "DateTimeState", "NodeInfo/@FirstStart", false, "job-print-after-time", same},
        // A MatrixState is read only under its own Name.
        {&ctm, "MatrixState", "Layout/@job-ctm", false, "job-ctm", same},
        // A default that is no rotation is not kept.
        {&skewed, "MatrixState", "Layout/@job-ctm", false, "job-ctm", "Matrix job-ctm rotate= shift= default=-"},
        {(CapAttribute *)&dimension, "XYPairState", "Media/@Dimension", false, "Dimension", same},
        {(CapAttribute *)&box, "RectangleState", "LayoutPreparationParams/@Box", false,
         "job-number-up-scb-lower-left-x", same},
    };
    for (const auto &c : cases) {
        // The source is rendered before the trip starts, so the expectation does not depend on
        // what the writer does to the object.
        const std::string expected = c.expected.empty() ? render(c.cap) : c.expected;
        EXPECT_EQ(roundTrip(c.cap, c.kind, c.path, c.relative, c.name), expected) << c.kind << " " << c.path;
    }
}

TEST(StateRoundTripTest, StringEnumerationReadAsStrings) {
    CapStringType colour("media-color-name");
    auto *blue = new LocalizedString("Blue");
    blue->addLoc("de", "h", "blau");
    colour.addValue(blue);
    colour.addValue("Red");
    colour.setDefault("Red");
    // An arbitrary word, to show that the Required text is carried over as it stands and not
    // reduced to true or false.
    colour.setRequired("r");
    XMLUtil::DOMElement *root = XMLUtil::newElement("DeviceCap");
    ASSERT_NE(StateWriter::createEnumStateElementByJDFPath(root, "Media/@MediaColorName", &colour, "EnumerationState"),
              nullptr);
    const std::string text = XMLUtil::toString(root, true, false);
    root->getOwnerDocument()->release();
    XMLFile file(text);
    // The general reader gives an integer type without values for this kind of string enumeration.
    // This one has to bring back both strings, in their order, with the localisation still
    // attached to Blue.
    std::unique_ptr<CapStringType> back(StateReader::readEnumerationStateAsCapStringTypeByJDFPath(
        file.getRoot(), "Media/@MediaColorName", "EnumerationState", "media-color-name"));
    // The source sets no state in this test, yet the capability read back is expected to have
    // state 2.
    EXPECT_EQ(render(back.get()), "String media-color-name state=2 {Blue loc(de|h|blau),Red,} default=Red required=r regexp=");
}

} // namespace
