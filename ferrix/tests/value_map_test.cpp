/*
 * Checks the conversions of DevCapJtObjectMap in both directions: between numeric codes and JDF
 * keywords, then between libsheaf attributes and CapAttribute objects. For names without a rule of
 * their own, the expected value is what libsheaf itself answers. The object tests build attributes
 * through the C interface and destroy them by hand, while converted capabilities are held in
 * unique_ptr. An attribute carries its own value iterator, so the order of reads decides what a
 * conversion sees. The captured log separates input that is refused with a message from input that
 * is answered quietly.
 */
#include "CapDoubleType.h"
#include "CapIntegerType.h"
#include "CapJtNamedFeatureType.h"
#include "CapRGBType.h"
#include "CapStringType.h"
#include "DevCapJtObjectMap.h"
#include "DevCapUtil.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <sheaf.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using LoggedTest = LogCapture;

using Map = DevCapJtObjectMap;

TEST_F(LoggedTest, CodeToKeyword) {
    // Combined SourceObjects keywords have codes of their own: LineArt is 3 and Text is 5, yet
    // "LineArt Text" is 11, neither their sum nor their bitwise or. For job-hold, 0 and 1 have
    // their own keywords, while 5 and -1 both fall to Informative.
    const struct {
        const char *name;
        int code;
        const char *expected;
    } rules[] = {
        {"SourceObjects", 1, "All"},           {"SourceObjects", 2, "ImagePhotographic"},
        {"SourceObjects", 3, "LineArt"},       {"SourceObjects", 4, "SmoothShades"},
        {"SourceObjects", 5, "Text"},          {"SourceObjects", 11, "LineArt Text"},
        {"SourceObjects", 23, "LineArt SmoothShades Text"},
        {"job-surface-to-sheet-side", 1, "BackFront"}, {"job-surface-to-sheet-side", 2, "FrontBack"},
        {"MediaType", 1, "Transparency"},      {"MediaType", 2, "Paper"},
        {"SheetType", 1, "InsertSheet"},       {"job-hold", 0, "Active"},
        {"job-hold", 1, "Held"},               {"job-hold", 5, "Informative"},
        {"job-hold", -1, "Informative"},       {"insert-sheet-content", 1, "Blank"},
        {"insert-sheet-content", 2, "Duplicate"}, {"insert-sheet-content", 4, "NONE_INTERLEAVE_SHEETS"},
    };
    for (const auto &r : rules) {
        EXPECT_EQ(Map::getJDFValue(r.name, r.code, "EnumerationState"), r.expected)
            << r.name << " " << r.code;
    }
    // Other names and codes go to libsheaf.
    const char *binding = getJDFValueFromInt("binding-type", 1);
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(Map::getJDFValue("binding-type", 1, "EnumerationState"), binding);
    EXPECT_EQ(log(), "");

    // A known name with an unmapped code gives an empty string and a log line. The same holds for
    // a name without a rule, shown below with -3.
    EXPECT_EQ(Map::getJDFValue("SheetType", 2, "EnumerationState"), "");
    EXPECT_NE(log().find(" : Invalid Attribute name = SheetType or invalid sheaf value = 2\n"),
              std::string::npos)
        << log();
    EXPECT_EQ(Map::getJDFValue("no-mapping", -3, "NameState"), "");
    EXPECT_NE(log().find("Invalid Attribute name = no-mapping or invalid sheaf value = -3\n"),
              std::string::npos);

    const struct {
        int code;
        const char *expected;
    } booleans[] = {{1, "true"}, {0, "false"}, {7, "false"}};
    // BooleanState is decided without a rule for the name: no-mapping, refused just above as a
    // NameState, is answered here. Code 1 gives true, and 7 reads as false rather than being
    // refused.
    for (const auto &b : booleans) {
        EXPECT_EQ(Map::getJDFValue("no-mapping", b.code, "BooleanState"), b.expected) << b.code;
    }
}

TEST_F(LoggedTest, KeywordToCode) {
    // Not an exact inverse of the codes above. Informative comes back as 2, whichever code
    // produced it, and the lower-case held also gives 2, so the comparison is case-sensitive and
    // an unknown job-hold keyword is not refused. An unlisted side such as Front gives 0, while
    // MediaType, insert-sheet-content and unmapped names answer -1.
    const struct {
        const char *name, *keyword;
        int expected;
    } rules[] = {
        {"SourceObjects", "All", 1},       {"SourceObjects", "ImagePhotographic", 2},
        {"SourceObjects", "LineArt", 3},   {"SourceObjects", "SmoothShades", 4},
        {"SourceObjects", "Text", 5},      {"SourceObjects", "LineArt SmoothShades Text", 23},
        {"SourceObjects", "LineArt Text", 11},
        {"job-surface-to-sheet-side", "BackFront", 1}, {"job-surface-to-sheet-side", "FrontBack", 2},
        {"job-surface-to-sheet-side", "Front", 0},     {"MediaType", "Paper", 2},
        {"MediaType", "Transparency", 1},  {"SheetType", "InsertSheet", 1},
        {"job-hold", "Held", 1},           {"job-hold", "Active", 0},
        {"job-hold", "Informative", 2},    {"job-hold", "held", 2},
        {"insert-sheet-content", "Blank", 1}, {"insert-sheet-content", "Duplicate", 2},
        {"insert-sheet-content", "NONE_INTERLEAVE_SHEETS", 4}, {"insert-sheet-content", "Other", -1},
        {"MediaType", "Film", -1},         {"no-mapping", "x", -1},
    };
    for (const auto &r : rules) {
        EXPECT_EQ(Map::getSHEAFEnumIntValue(r.name, r.keyword, "EnumerationState"), r.expected)
            << r.name << " " << r.keyword;
    }
    const char *keyword = getJDFValueFromInt("binding-type", 1);
    EXPECT_EQ(Map::getSHEAFEnumIntValue("binding-type", keyword, "EnumerationState"),
              getSHEAFEnumValue("binding-type", keyword));
    const struct {
        const char *keyword;
        int expected;
    } booleans[] = {{"true", 1}, {"false", 0}, {"yes", -1}};
    for (const auto &b : booleans) {
        EXPECT_EQ(Map::getSHEAFEnumIntValue("no-mapping", b.keyword, "BooleanState"), b.expected);
    }
    // Failure in this direction is told by -1 alone, so a caller that wants a message must write
    // one itself.
    EXPECT_EQ(log(), "") << "nothing is logged";
}

TEST_F(LoggedTest, Texts) {
    EXPECT_EQ(Map::getJDFValue("no-mapping", std::string("Plain")), "Plain");
    EXPECT_EQ(Map::getSHEAFValue("no-mapping", "Plain"), getSHEAFStringValue("no-mapping", "Plain"));
    EXPECT_EQ(Map::TRANSPARENCY_VALUE, 1);
    EXPECT_EQ(Map::PAPER_VALUE, 2);
}

// Builds a VT_STRING attribute that starts without a value and then takes each string in order;
// the caller destroys it. EXPECT is used because the ASSERT macros return without a value and
// cannot stand in a function that returns a pointer.
sheaf_int_attr_s *strings(const char *name, std::vector<const char *> values) {
    sheaf_int_attr_s *attr = nullptr;
    EXPECT_EQ(newAttribute(&attr, name, "VT_STRING", nullptr), 0);
    for (const char *v : values) addValue(attr, const_cast<char *>(v));
    return attr;
}

TEST_F(LoggedTest, AttributeToCapability) {
    for (const char *name : {"media-input-tray-name", "media-color-name"}) {
        sheaf_int_attr_s *attr = strings(name, {"Tray1", "Tray2", "Tray3"});
        std::unique_ptr<CapAttribute> cap(Map::jtAttrToCapability(attr, "String"));
        auto *text = dynamic_cast<CapStringType *>(cap.get());
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(text->getName(), name);
        // The attribute name decides how much is read: the tray name takes all three strings, the
        // colour name takes the first and stops.
        const bool all = std::string(name) == "media-input-tray-name";
        EXPECT_EQ(text->getValueList().size(), all ? 3u : 1u) << name;
        // After the tray conversion no value is left; after the colour conversion Tray2 is still
        // to come.
        EXPECT_EQ(hasNextValue(attr) != 0, !all) << "the iterator stays advanced";
        destroyAttribute(attr);
    }

    int count = 4;
    sheaf_int_attr_s *integer = nullptr;
    ASSERT_EQ(newAttribute(&integer, "job-copies", "VT_INTEGER", &count), 0);
    std::unique_ptr<CapAttribute> copies(Map::jtAttrToCapability(integer, "Integer"));
    ASSERT_NE(dynamic_cast<CapIntegerType *>(copies.get()), nullptr);
    EXPECT_EQ(static_cast<CapIntegerType *>(copies.get())->getRangeList()[0]->toString(), "4");
    // The first conversion used up the single value 4, so the same attribute now yields null until
    // its iterator is reset.
    EXPECT_EQ(Map::jtAttrToCapability(integer, "Integer"), nullptr) << "no further value";
    // Rewound so that the null on the next line is due to the empty kind, not to a spent iterator.
    resetIterator(integer);
    EXPECT_EQ(Map::jtAttrToCapability(integer, ""), nullptr);
    destroyAttribute(integer);

    double weight = 80.5;
    sheaf_int_attr_s *real = nullptr;
    ASSERT_EQ(newAttribute(&real, "media-weight", "VT_DOUBLE", &weight), 0);
    std::unique_ptr<CapAttribute> weights(Map::jtAttrToCapability(real, "Double"));
    ASSERT_NE(dynamic_cast<CapDoubleType *>(weights.get()), nullptr);
    destroyAttribute(real);

    sheaf_int_attr_s *object = nullptr;
    ASSERT_EQ(newAttribute(&object, "job-media", "VT_OBJECT", &weight), 0);
    EXPECT_EQ(Map::jtAttrToCapability(object, "Object"), nullptr);
    EXPECT_NE(log().find("Error: JtObjToCapAttribute Do not know how to convert job-media\n"),
              std::string::npos);
    destroyAttribute(object);
    EXPECT_EQ(Map::jtAttrToCapability(nullptr, "String"), nullptr);
}

std::vector<std::string> stringValues(sheaf_int_attr_s *attr) {
    std::vector<std::string> values;
    // Rewinds first, so the result holds every value even if the attribute was read before.
    resetIterator(attr);
    while (hasNextValue(attr)) values.push_back(static_cast<const char *>(nextValue(attr)));
    return values;
}

TEST_F(LoggedTest, CapabilityToAttribute) {
    CapIntegerType copies("job-copies");
    copies.addRange(3, 5);
    copies.addValue(7);
    // This default does not reach the attribute: the conversion below takes 3, the start of the
    // range 3 to 5, and not 7.
    copies.setDefault(7);
    sheaf_int_attr_s *attr = Map::capabilityToJtAttr(&copies, "Integer");
    ASSERT_NE(attr, nullptr);
    EXPECT_STREQ(getValueType(attr), "VT_INTEGER");
    EXPECT_STREQ(getName(attr), "job-copies");
    EXPECT_EQ(*static_cast<int *>(nextValue(attr)), 3) << "the first range's lower bound";
    destroyAttribute(attr);

    CapDoubleType weight("media-weight");
    weight.addValue(90.5);
    attr = Map::capabilityToJtAttr(&weight, "Double");
    ASSERT_NE(attr, nullptr);
    EXPECT_STREQ(getValueType(attr), "VT_DOUBLE");
    EXPECT_EQ(*static_cast<double *>(nextValue(attr)), 90.5);
    destroyAttribute(attr);

    CapStringType trays("media-input-tray-name");
    for (const char *t : {"Tray1", "Tray2"}) trays.addValue(t);
    attr = Map::capabilityToJtAttr(&trays, "String");
    ASSERT_NE(attr, nullptr);
    EXPECT_EQ(stringValues(attr), (std::vector<std::string>{"Tray1", "Tray2"}));
    destroyAttribute(attr);
    // An empty tray list still gives an attribute, with zero values. The colour and integer
    // capabilities further down give null in the same situation, so callers must handle both.
    CapStringType noTrays("media-input-tray-name");
    attr = Map::capabilityToJtAttr(&noTrays, "String");
    ASSERT_NE(attr, nullptr);
    EXPECT_EQ(getNumValues(attr), 0);
    destroyAttribute(attr);

    CapStringType color("media-color-name");
    color.addValue("Blue");
    color.addValue("Red");
    attr = Map::capabilityToJtAttr(&color, "String");
    EXPECT_EQ(stringValues(attr), (std::vector<std::string>{"Blue"}));
    destroyAttribute(attr);

    // An Enumeration is held as a keyword but written as an integer: code 1 is turned into its
    // keyword here and must come back as 1.
    const char *collation = getJDFValueFromInt("media-tab-set-collation-order", 1);
    ASSERT_NE(collation, nullptr);
    CapStringType order("media-tab-set-collation-order");
    order.addValue(collation);
    attr = Map::capabilityToJtAttr(&order, "Enumeration");
    ASSERT_NE(attr, nullptr);
    EXPECT_STREQ(getValueType(attr), "VT_INTEGER");
    EXPECT_EQ(*static_cast<int *>(nextValue(attr)), 1);
    destroyAttribute(attr);

    // Must precede the refused conversions below; it shows that the empty tray list was not
    // reported as a missing default.
    EXPECT_EQ(log().find("Cannot find default value"), std::string::npos);
    CapIntegerType empty("job-copies");
    EXPECT_EQ(Map::capabilityToJtAttr(&empty, "Integer"), nullptr);
    CapStringType noValues("media-color-name");
    EXPECT_EQ(Map::capabilityToJtAttr(&noValues, "String"), nullptr);
    EXPECT_NE(log().find("Error: CapabilityToJtAttr Cannot find default value for media-color-name\n"),
              std::string::npos);

    // The class decides: the colour and named-feature kinds are refused.
    CapRGBType rgb(new LocalizedString("mark-text-font-color"), "0 0 0", "");
    EXPECT_EQ(Map::capabilityToJtAttr(&rgb, "Integer"), nullptr);
    sheaf_int_object_s *feature = nullptr;
    ASSERT_EQ(newNamedFeature(&feature, "velacrest:Stamp", "On"), 0);
    CapJtNamedFeatureType named(feature);
    EXPECT_EQ(Map::capabilityToJtAttr(&named, "String"), nullptr);
    EXPECT_NE(log().find("Error: CapabilityToJtAttr Do not know how to convert mark-text-font-color\n"),
              std::string::npos);
    // The named feature is reported under the name dummy, not as velacrest:Stamp.
    EXPECT_NE(log().find("Error: CapabilityToJtAttr Do not know how to convert dummy\n"),
              std::string::npos);
    EXPECT_EQ(Map::capabilityToJtAttr(nullptr, "String"), nullptr);
    EXPECT_EQ(Map::capabilityToJtAttr(&copies, ""), nullptr);
}

TEST(DevCapJtObjectMapTest, SheafAttributeNames) {
    EXPECT_TRUE(DevCapJtObjectMap::getSheafAttributeNames(nullptr).empty());
    sheaf_int_object_s *media = nullptr;
    ASSERT_EQ(newMedia(&media, nullptr), 0);
    const std::set<std::string> names = DevCapJtObjectMap::getSheafAttributeNames(media);
    EXPECT_EQ(names.count("media-id"), 1u);
    EXPECT_EQ(names.count("media-weight"), 1u);
    destroy(media);
}

} // namespace
