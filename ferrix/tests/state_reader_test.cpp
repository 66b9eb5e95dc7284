/*
 * Checks how StateReader turns the State elements of a device's capability XML into capability
 * objects. Most checks work on text: an element is parsed, read under a capability name, rendered
 * to one line and compared as a whole, with "null" standing for no result. Other tests let the
 * reader find the element first, through a path, or read enumerations as strings instead of
 * numbers. The fixture captures the log, so a refusal can be checked by its message as well as by
 * its result. Objects returned by the reader belong to the caller, which holds them in a
 * unique_ptr or deletes them.
 */
#include "DevCapUtil.h"
#include "StateReader.h"
#include "XMLFile.h"
#include "capability_text.h"
#include "log_capture.h"
#include "exception_code.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using capability_text::render;

// Supplies log() through its base class and a shortcut from XML text to rendered text.
class StateReaderTest : public LogCapture {
  protected:
    // The capability read from a State element given as text.
    std::string read(const std::string &xml, const std::string &name) {
        // The document must stay alive while its root is read. The result is rendered before the
        // function returns, so nothing of the document or the capability leaves it except a
        // string.
        XMLFile file(xml);
        // A failure here does not stop the function, since ASSERT cannot be used where a value is
        // returned. A null root is then passed on and ends as "null".
        EXPECT_NE(file.getRoot(), nullptr) << xml;
        std::unique_ptr<CapAttribute> cap(StateReader::readStateElement(file.getRoot(), name));
        return render(cap.get());
    }
};

// The capability name decides the result as much as the element does. HoleType read as
// hole-making-count turns S-generic into -1 and R2-generic into 2, while the same element read as
// job-hole-type gives no values. Enumeration words become integers: for Collate, None is 1 and
// Sheet is 2, and the unknown word Bogus is dropped. A matrix or pair whose name is not known
// gives null.
TEST_F(StateReaderTest, OneFixturePerKind) {
    // Bad entries in an integer list are dropped one by one: "1 ~ 5 7 9~12 5 ~ 1" keeps 1 to 5, 7
    // and 9 to 12 and loses the descending range. A rotation list is stricter, as one descending
    // range empties it. Surplus numbers are cut off: five shifts give four, and seven matrix
    // numbers give six.
    const struct {
        // A pair is split into an x and a y capability, and naming either half is enough to get
        // both. Zeros differ by kind: the pair "0 2" keeps 0.0 for x, but the rectangle "0 0 10
        // 20" leaves x and y empty and fills just z with 10.0 and t with 20.0. Its zero defaults
        // vanish in the same way.
        const char *xml, *name, *expected;
    } cases[] = {
        {"<EnumerationState Name='Collate' AllowedValueList='None  Sheet Bogus' DefaultValue='Sheet'/>",
         "job-collate", "Integer job-collate {1,2,} default=2 required="},
        {"<BooleanState Name='B' AllowedValueList='true false' DefaultValue='true'/>", "plain-flag",
         "Integer plain-flag {1,0,} default=1 required="},
        {"<EnumerationState Name='HoleType' AllowedValueList='S-generic R2-generic'/>",
         "hole-making-count", "Integer hole-making-count {-1,2,} default=- required="},
        {"<EnumerationState Name='HoleType' AllowedValueList='S-generic R2-generic'/>",
         "job-hole-type", "Integer job-hole-type {} default=- required="},
        {"<NameState Name='N' AllowedValueList='A B' DefaultValue='B' Required='true' AllowedRegExp='[AB]'>"
         "<ValueLoc Value='A'><Loc Lang='de' HelpText='h' Value='Ah'/></ValueLoc>"
         "<ValueLoc Value='Z'><Loc Lang='de' HelpText='h' Value='Zh'/></ValueLoc></NameState>",
         "media-color-name",
         "String media-color-name state=1 {A loc(de|h|Ah),B,} default=B required=true regexp=[AB]"},
        {"<StringState Name='S' DefaultValue='x' AllowedRegExp='.*' Required='false'>"
         "<Value AllowedValue='x'><Loc Lang='fr' HelpText='aide' Value='ix'/></Value>"
         "<Value AllowedValue=''/><Value AllowedValue='y'/></StringState>",
         "job-name",
         "String job-name state=3 {x loc(fr|aide|ix),y,} default=x required=false regexp=.*"},
        {"<IntegerState Name='Amount' AllowedValueList='1 ~ 5 7 9~12 5 ~ 1' DefaultValue=' 3 ' Required=''/>",
         "job-copies", "Integer job-copies {1 ~ 5,7,9 ~ 12,} default=3 required="},
        {"<IntegerState Name='Amount' AllowedValueList='1~2~3 x 4 9223372036854775807'/>", "job-copies",
         "Integer job-copies {4,9223372036854775807,} default=- required="},
        {"<IntegerState Name='C' AllowedValueList='0~255 0 0' DefaultValue='1 2 3'/>",
         "mark-text-font-color-rgb", "RGB mark-text-font-color-rgb {0~255 0 0 } default=1 2 3"},
        {"<NumberState Name='Weight' AllowedValueList='60 ~ 300 350.5' DefaultValue='80'/>",
         "media-weight", "Double media-weight {60.0 ~ 300.0,350.5,} default=80.0"},
        {"<MatrixState Name='job-ctm' DefaultValue='0 1 -1 0 5 7 9' AllowedShift='1 2 3 4 5'"
         " velacrest:AllowedRotateList='0 90 ~ 180'/>",
         "job-ctm",
         "Matrix job-ctm rotate=0.0 90.0 ~ 180.0 shift=1.0 2.0 3.0 4.0 default=0.0000 1.0000 -1.0000 "
         "0.0000 5.0 7.0"},
        {"<MatrixState Name='job-ctm' velacrest:AllowedRotateList='0 180 ~ 90'/>", "job-ctm",
         "Matrix job-ctm rotate= shift= default=-"},
        {"<MatrixState Name='other' DefaultValue='1 0 0 1 0 0'/>", "job-ctm", "null"},
        {"<DurationState Name='D' AllowedValueList='P0Y0M1DT0H0M ~ P0Y0M2DT0H0M' DefaultValue='P0Y0M1DT0H0M'/>",
         "job-retain-duration",
         "TimePeriod job-retain-duration {P0Y0M1DT00H00M ~ P0Y0M2DT00H00M } default=P0Y0M1DT00H00M"},
        {"<DurationState Name='D' AllowedValueList='P0Y0M0DT0H5M ~ P0Y0M1DT0H0M'/>", "job-retain-duration",
         "TimePeriod job-retain-duration {P0Y0M0DT00H05M ~ P0Y0M1DT00H00M } default=-"},
        {"<DateTimeState Name='T' AllowedValueList='P0Y0M1DT0H0M'/>", "job-print-after-time",
         "TimePeriod job-print-after-time {} default=-"},
        {"<DateTimeState Name='T' AllowedValueDurationList='INF'/>", "job-print-after-time",
         "TimePeriod job-print-after-time {INF } default=-"},
        {"<XYPairState Name='Dimension' AllowedValueList='210 297' DefaultValue=' 210 297 '/>",
         "Dimension",
         "XYPair Dimension x=media-x-dimension {210.0,} default=210.0 y=media-y-dimension {297.0,} "
         "default=297.0"},
        {"<XYPairState Name='NumberUp' AllowedValueList='0 2'/>", "NumberUp",
         "XYPair NumberUp x=media-x-dimension {0.0,} default=- y=media-y-dimension {2.0,} default=-"},
        {"<XYPairState Name='S' AllowedValueList='1 2'/>", "media-print-registration-simplex-y",
         "XYPair velacrest:PrintRegistrationSimplex x=media-print-registration-simplex-x {1.0,} "
         "default=- y=media-print-registration-simplex-y {2.0,} default=-"},
        {"<XYPairState Name='Other' AllowedValueList='1 2'/>", "Other", "null"},
        {"<RectangleState Name='R' AllowedValueList='0 0 10 20' DefaultValue='0 0 5 5'/>",
         "job-number-up-scb-lower-left-x",
         "Rectangle RectangleState x=job-number-up-scb-lower-left-x {} default=- "
         "y=job-number-up-scb-lower-left-y {} default=- z=job-number-up-scb-lower-left-z {10.0,} "
         "default=5.0 t=job-number-up-scb-lower-left-t {20.0,} default=5.0"},
        {"<IntegerState Name='A'><Loc Lang='de' HelpText='Hilfe' Value='Kopien'/><Loc Lang='fr' Value='x'/>"
         "<Loc HelpText='Help' Value='Copies'/></IntegerState>",
         "job-copies", "Integer job-copies {} default=- required= loc(de|Hilfe|Kopien) loc(en-us|Help|Copies)"},
    };
    // A mismatch does not end the loop, and the XML is printed to identify the row. In the last
    // row, the Loc without a language is filed under en-us, while the one without a help text is
    // left out.
    for (const auto &c : cases) EXPECT_EQ(read(c.xml, c.name), c.expected) << c.xml;
}

// Covers the ways a read can end without a capability: an unknown element, a null root, a path
// that cannot be used and a path that leads nowhere.
TEST_F(StateReaderTest, RefusalsAndLogLines) {
    EXPECT_EQ(read("<FooState Name='x'/>", "job-foo"), "null");
    EXPECT_NE(log().find(" : Error: Unknown Element block for JT attribute: job-foo\n"), std::string::npos);
    EXPECT_EQ(StateReader::readStateElement(nullptr, "x"), nullptr);

    // Dimension occurs twice, inside the Media block with 1 2 and directly below the root with 3
    // 4, so the values in the result show which one was found.
    XMLFile doc("<DeviceCap><DevCaps Name='Media'><DevCap>"
                "<NumberState Name='Weight' AllowedValueList='60 ~ 300'/>"
                "<FooState Name='Thickness'/>"
                "<XYPairState Name='Dimension' AllowedValueList='1 2'/>"
                "</DevCap></DevCaps><XYPairState Name='Dimension' AllowedValueList='3 4'/></DeviceCap>");
    XMLUtil::DOMElement *root = doc.getRoot();
    // An empty logged text means that the log is not checked, not that it must be silent. The
    // attribute name has to follow an @ in the last step: in Media[@Name='Paper']/Thickness the @
    // sits in the condition, so the path is refused like Media/Weight. FooState is found but
    // cannot be read, which gives another message. The relative lookup returns 3 and 4, the pair
    // below the root.
    const struct {
        const char *name, *kind, *path;
        bool relative;
        const char *expected, *logged;
    } cases[] = {
        {"media-weight", "NumberState", "Media/@Weight", false, "Double media-weight {60.0 ~ 300.0,} default=-", ""},
        {"media-weight", "NumberState", "", false, "null", "Error: missing @XPath attribute for media-weight\n"},
        {"media-weight", "NumberState", "Media/Weight", false, "null",
         "Error: missing attribute name in @XPath for media-weight\n"},
        {"media-thickness", "NumberState", "Media[@Name='Paper']/Thickness", false, "null",
         "Error: missing attribute name in @XPath for media-thickness\n"},
        {"media-weight", "NumberState", "Media/@Absent", false, "null", ""},
        {"media-thickness", "FooState", "Media/@Thickness", false, "null",
         "Error: Error reading capability XML for media-thickness\n"},
        {"Dimension", "XYPairState", "Media/@Dimension", true,
         "XYPair Dimension x=media-x-dimension {3.0,} default=- y=media-y-dimension {4.0,} default=-", ""},
    };
    for (const auto &c : cases) {
        std::unique_ptr<CapAttribute> cap(
            StateReader::readStateElementByJDFPath(root, c.name, c.kind, c.path, c.relative));
        EXPECT_EQ(render(cap.get()), c.expected) << c.path;
        // Searches for the message within the whole log, so other lines around it do no harm.
        if (*c.logged) {
            EXPECT_NE(log().find(c.logged), std::string::npos) << c.logged << log();
        }
    }
    // This path names the block that holds the state, and the name in its condition stands without
    // quotes. The result has to equal that of the lookup by JDF path above.
    std::unique_ptr<CapAttribute> byDevCap(StateReader::readStateElementByDevCapPath(
        root, "media-weight", "NumberState", "Media/@Weight", "DevCaps[@Name=Media]/DevCap", true));
    EXPECT_EQ(render(byDevCap.get()), "Double media-weight {60.0 ~ 300.0,} default=-");
    EXPECT_EQ(StateReader::readStateElementByJDFPath(nullptr, "x", "NumberState", "", false), nullptr);
}

// The block holds two states named Status, and the NameState comes first. The reader must
// therefore match the kind of element as well as the name, or it would return the value A.
TEST_F(StateReaderTest, EnumerationsAsStrings) {
    XMLFile doc("<DeviceCap><DevCaps Name='LayoutPreparationParams'><DevCap>"
                "<NameState Name='Status' AllowedValueList='A'/>"
                "<EnumerationState Name='Status' AllowedValueList='Sheet None' DefaultValue='None' Required='r'>"
                "<ValueLoc Value='None'><Loc Lang='de' HelpText='h' Value='Keine'/></ValueLoc>"
                "</EnumerationState></DevCap></DevCaps></DeviceCap>");
    // The words stay as they are and in the order of the list, where the integer form of
    // job-collate has 2 and 1. The state number tells the source apart: 1 for a NameState, 2 for
    // an enumeration, 3 for a StringState.
    const std::string expected =
        "String job-collate state=2 {Sheet,None loc(de|h|Keine),} default=None required=r regexp=";
    // Mind the order of the arguments: path, kind, name here, but name, kind, path in
    // readStateElementByJDFPath. They are all strings, so a mix-up still compiles.
    std::unique_ptr<CapStringType> byPath(StateReader::readEnumerationStateAsCapStringTypeByJDFPath(
        doc.getRoot(), "LayoutPreparationParams/@Status", "EnumerationState", "job-collate"));
    EXPECT_EQ(render(byPath.get()), expected);
    std::unique_ptr<CapStringType> byDevCap(StateReader::readEnumerationStateAsCapStringType(
        doc.getRoot(), "DevCaps[@Name=LayoutPreparationParams]/DevCap/EnumerationState[@Name=Status]",
        "job-collate"));
    EXPECT_EQ(render(byDevCap.get()), expected);
    // An @ in the middle of a step, a path without an @ and an empty path each give null and not
    // an exception.
    for (const char *bad : {"LayoutPreparationParams/x@Status", "Status", ""}) {
        EXPECT_EQ(StateReader::readEnumerationStateAsCapStringTypeByJDFPath(doc.getRoot(), bad,
                                                                             "EnumerationState", "n"),
                  nullptr)
            << bad;
    }
    // The enumeration reader refuses a NameState element. readCapEnumStateElement accepts it when
    // told that kind, and returns a string capability; asked for a StringState, it gives null for
    // the same element.
    XMLFile name("<NameState Name='N' AllowedValueList='A'/>");
    EXPECT_EQ(StateReader::readEnumerationStateAsCapStringType(name.getRoot(), "n"), nullptr);
    std::unique_ptr<CapAttribute> asName(StateReader::readCapEnumStateElement(name.getRoot(), "n", "NameState"));
    EXPECT_NE(dynamic_cast<CapStringType *>(asName.get()), nullptr);
    EXPECT_EQ(StateReader::readCapEnumStateElement(name.getRoot(), "n", "StringState"), nullptr);
}

// A repeated value keeps one entry for its Loc texts, the first; a long
// list of values reads in linear time (a device may send thousands).
TEST_F(StateReaderTest, ValueLocsGoToTheFirstEntryOfAValue) {
    // Both x entries stay in the list, but the texts of both are gathered at the first one, and
    // the second is left bare.
    EXPECT_EQ(read("<StringState Name='S'>"
                   "<Value AllowedValue='x'><Loc Lang='fr' HelpText='h' Value='a'/></Value>"
                   "<Value AllowedValue='x'><Loc Lang='de' HelpText='h' Value='b'/></Value>"
                   "<Value AllowedValue='y'/></StringState>",
                   "job-name"),
              "String job-name state=3 {x loc(de|h|b) loc(fr|h|a),x,y,} default=- required= regexp=");
    // The same rule holds for ValueLoc elements, which stand apart from the list: the text for A
    // goes to the first A. The one with an empty value matches no entry and is dropped.
    EXPECT_EQ(read("<NameState Name='N' AllowedValueList='A B A'>"
                   "<ValueLoc Value='A'><Loc Lang='de' HelpText='h' Value='Ah'/></ValueLoc>"
                   "<ValueLoc Value=''><Loc Lang='de' HelpText='h' Value='none'/></ValueLoc></NameState>",
                   "media-color-name"),
              "String media-color-name state=1 {A loc(de|h|Ah),B,A,} default=- required= regexp=");

    // Nothing measures the time. With 20000 values, a search through the list for each of them
    // would need about 200 million comparisons and make the test noticeably slow.
    const int count = 20000;
    std::string values;
    for (int i = 0; i < count; ++i) {
        const std::string value = "v" + std::to_string(i);
        values += "<Value AllowedValue='" + value + "'><Loc Lang='de' HelpText='h' Value='" + value +
                  "'/></Value>";
    }
    XMLFile strings("<StringState Name='S'>" + values + "</StringState>");
    // This local hides the fixture's read() for the rest of the test. It also owns the list
    // entries used below, so it has to stay alive until the end.
    std::unique_ptr<CapStringType> read(StateReader::readCapStringStateElement(strings.getRoot(), "job-name"));
    ASSERT_NE(read, nullptr);
    const std::vector<LocalizedString *> list = read->getValueList();
    ASSERT_EQ(list.size(), static_cast<std::size_t>(count));
    // The last value is the one a search from the front would reach last. The text must exist
    // before it is followed.
    ASSERT_NE(list.back()->getLoc("de"), nullptr);
    EXPECT_EQ(list.back()->getLoc("de")->getLocValue(), "v19999");
}

TEST_F(StateReaderTest, RequiredDefaultIsDroppedNotFatal) {
    // Devices send job-hold's Activation with a default; the read goes on.
    EXPECT_EQ(read("<EnumerationState Name='Activation' AllowedValueList='Active Held' DefaultValue='Held'/>",
                   "job-hold"),
              "Integer job-hold {0,1,} default=- required=");
    EXPECT_NE(log().find("Error: Default value ignored for required capability job-hold\n"), std::string::npos);
    // Read as a string, the capability also reports required=true although the element has no
    // Required attribute. The integer forms before and after leave it empty.
    EXPECT_EQ(read("<NameState Name='Activation' AllowedValueList='Active' DefaultValue='Active'/>", "job-hold"),
              "String job-hold state=1 {Active,} default=- required=true regexp=");
    EXPECT_EQ(read("<IntegerState Name='Activation' AllowedValueList='1' DefaultValue='1'/>", "job-hold"),
              "Integer job-hold {1,} default=- required=");
}

TEST_F(StateReaderTest, NumberTexts) {
    // A range may be written with or without blanks around the "~", so this text gives three
    // entries: 0, 90 to 180 and 270 to 360. The list holds raw pointers that the caller has to
    // delete.
    const std::vector<RangeDouble *> rotations = StateReader::toRangeDoubleList("0 90~180 270 ~ 360");
    ASSERT_EQ(rotations.size(), 3u);
    EXPECT_EQ(rotations[1]->toString(), "90.0 ~ 180.0");
    for (RangeDouble *r : rotations) delete r;
    // One descending range discards the whole list, the valid 0 before it included.
    EXPECT_TRUE(StateReader::toRangeDoubleList("0 180 ~ 90").empty());
    EXPECT_TRUE(StateReader::toRangeDoubleList("").empty());
    // An upper end of -1 is exempt from the rule that a range must ascend, so this gives one entry
    // where "180 ~ 90" gives none.
    const std::vector<RangeDouble *> open = StateReader::toRangeDoubleList("5 ~ -1");
    ASSERT_EQ(open.size(), 1u);
    delete open[0];

    // The 9s make it visible which places were written. A word that is no number still takes up
    // its place and gives 0, so the 4 lands at index 3; 5 and 6 no longer fit and are ignored.
    double values[4] = {9, 9, 9, 9};
    toDoubleArray("1 x 3 4 5 6", values, 4);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 0);
    EXPECT_EQ(values[3], 4) << "the array is not overrun";
    // The 0 expected at index 1 is left from the call before.
    toDoubleArray("7", values, 4);
    EXPECT_EQ(values[0], 7);
    EXPECT_EQ(values[1], 0) << "untouched beyond the text";

    // The three strings start as x to show that missing attributes clear them. The language comes
    // back empty here, so the en-us seen for whole elements is not filled in by this function. A
    // missing help text does not make it fail either.
    std::string lang = "x", help = "x", value = "x";
    XMLFile loc("<Loc Value='v'/>");
    EXPECT_TRUE(StateReader::readLocElement(loc.getRoot(), lang, help, value));
    EXPECT_EQ(lang + "|" + help + "|" + value, "||v");
    // The element name counts: a Value element is refused although it has the needed attribute,
    // and so is a null element.
    XMLFile other("<Value Value='v'/>");
    EXPECT_FALSE(StateReader::readLocElement(other.getRoot(), lang, help, value));
    EXPECT_FALSE(StateReader::readLocElement(nullptr, lang, help, value));
}

// A pair can be made from the name alone: without an element, both halves exist and carry their
// capability names. The rectangle and duration readers return null instead.
TEST_F(StateReaderTest, PairWithoutElement) {
    std::unique_ptr<CapXYPairType> pair(StateReader::readCapXYPairStateElement(nullptr, "Dimension"));
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->getXCapability()->getName(), "media-x-dimension");
    EXPECT_EQ(pair->getYCapability()->getName(), "media-y-dimension");
    EXPECT_EQ(StateReader::readCapRectangleStateElement(nullptr, "x"), nullptr);
    EXPECT_EQ(StateReader::readCapDurationStateElement(nullptr, "x"), nullptr);
    // A refused duration passes its exception on.
    // So does a range whose "~" has no blanks around it: the text is one
    // token, and no duration has text after it.
    for (const char *list : {"soon later", "P0Y0M0DT0H5M~P0Y0M1DT0H0M", "P0Y0M0DT0H5M~ P0Y0M1DT0H0M"}) {
        XMLFile bad("<DurationState Name='D' AllowedValueList='" + std::string(list) + "'/>");
        // The delete frees the capability should the read succeed against expectation; normally
        // the exception leaves the lambda first and codeOf turns it into 1.
        EXPECT_EQ(codeOf([&] { delete StateReader::readStateElement(bad.getRoot(), "d"); }), 1) << list;
    }
}

} // namespace
