/*
 * Table-driven checks of the string helpers in JDFUtil, followed by one check of its sheaf_set
 * call against a real job object. The path tests feed a slash-separated path in and compare the
 * translated capability path, where an empty string stands for a path that cannot be translated.
 * The same path rules are tested from several sides: splitting off the attribute step, merging a
 * step's predicate with its name, and joining the steps. The last test creates its own job and
 * attributes and destroys them itself, so the order of its calls matters.
 */
#include "JDFUtil.h"

#include <gtest/gtest.h>

#include <sheaf.h>

#include <string>

namespace {

// An empty expected string means the path has no translation. With relative set, the first step is
// dropped, so a path of one element has nothing left and also gives an empty result.
struct ElementPathCase {
    const char *path;
    bool relative;
    const char *expected;
};

TEST(JDFUtilTest, ElementPaths) {
    // The first step becomes DevCaps plus a bare DevCap, and later steps become DevCap with a name
    // predicate. For A/B[x=1]/C with relative set, A is dropped, B merges its own condition into
    // [@Name=B and x=1], and C follows as a plain name. Surrounding slashes and an empty pair of
    // brackets change nothing.
    const ElementPathCase cases[] = {
        {"Media", false, "DevCaps[@Name=Media]/DevCap"},
        {"Media", true, ""},
        {"/Media/", false, "DevCaps[@Name=Media]/DevCap"},
        {"//", false, ""},
        {"", false, ""},
        {"", true, ""},
        {"Media[]", false, "DevCaps[@Name=Media]/DevCap"},
        {"LayoutPreparationParams/PageCell", false,
         "DevCaps[@Name=LayoutPreparationParams]/DevCap/DevCap[@Name=PageCell]"},
        {"LayoutPreparationParams/PageCell", true, "DevCap[@Name=PageCell]"},
        {"RunList[@TypeOccurrenceNum='0 1']/PageList/PageData", false,
         "DevCaps[@Name=RunList and @TypeOccurrenceNum='0 1']/DevCap/DevCap[@Name=PageList]/"
         "DevCap[@Name=PageData]"},
        {"A/B[x=1]/C", true, "DevCap[@Name=B and x=1]/DevCap[@Name=C]"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(JDFUtil::JDFPathToDevCapPath(c.path, c.relative), c.expected)
            << c.path << " relative " << c.relative;
    }
}

TEST(JDFUtilTest, AttributeMark) {
    // The mark is the zero-based index of the "@" that opens a final attribute step, and npos says
    // the path names an element. In Media/@MediaType the slash is at 5, so the mark is 6. An "@"
    // inside brackets does not count, which is why Component[@Context='Link']/@Amount gives 27 and
    // not 10.
    const std::string::size_type none = std::string::npos;
    const struct {
        const char *path;
        std::string::size_type mark;
    } cases[] = {
        {"Media/@MediaType", 6},
        {"@Amount", 0},
        {"Media", none},
        {"Media[@A=1]", none},
        {"Component[@Context='Link' and @LinkUsage='Output']/Amount", none},
        {"Component[@Context='Link']/@Amount", 27},
        // A bracket or "@" inside a quoted literal is the literal's.
        {"Comp[@Name='a[b']/@X", 18},
        {"Foo[@A='x]' and @B=1]/Amount", none},
        {"Foo[@A=\"]@\"]/@B", 13},
    };
    for (const auto &c : cases)
        EXPECT_EQ(JDFUtil::attributeMark(c.path), c.mark) << c.path;
}

// The kind is the element name of the last step in the result. A path ending in an attribute gives
// that step a name predicate, while a path naming an element gets the kind appended bare.
struct StatePathCase {
    const char *path;
    const char *kind;
    bool relative;
    const char *expected;
};

TEST(JDFUtilTest, StatePaths) {
    // A lone @Amount has no element step to drop, so both relative settings agree. An "@" in the
    // middle of a step, a blank before it, an empty path or an empty kind all yield an empty
    // string.
    const StatePathCase cases[] = {
        {"Component[@Context='Link' and @LinkUsage='Output']/@Amount", "IntegerState", false,
         "DevCaps[@Name=Component and @Context='Link' and @LinkUsage='Output']/DevCap/"
         "IntegerState[@Name=Amount]"},
        {"Media/@Dimension", "XYPairState", true, "XYPairState[@Name=Dimension]"},
        {"Media/@Dimension", "XYPairState", false,
         "DevCaps[@Name=Media]/DevCap/XYPairState[@Name=Dimension]"},
        {"@Amount", "IntegerState", false, "IntegerState[@Name=Amount]"},
        {"@Amount", "IntegerState", true, "IntegerState[@Name=Amount]"},
        {"LayoutPreparationParams/PageCell", "IntegerState", false,
         "DevCaps[@Name=LayoutPreparationParams]/DevCap/DevCap[@Name=PageCell]/IntegerState"},
        {"Media", "IntegerState", true, "IntegerState"},
        // An "@" in a predicate begins no attribute step: the path names an element.
        {"RunList[@TypeOccurrenceNum='0 1']/PageList/PageData", "IntegerState", false,
         "DevCaps[@Name=RunList and @TypeOccurrenceNum='0 1']/DevCap/DevCap[@Name=PageList]/"
         "DevCap[@Name=PageData]/IntegerState"},
        {"Media/Foo@Bar", "IntegerState", false, ""},
        {"Media/Foo[@Bar=1]", "IntegerState", false,
         "DevCaps[@Name=Media]/DevCap/DevCap[@Name=Foo and @Bar=1]/IntegerState"},
        {"Foo[@Bar=1]", "IntegerState", false, "DevCaps[@Name=Foo and @Bar=1]/DevCap/IntegerState"},
        {"Media/@velacrest:Pages", "NameState", false,
         "DevCaps[@Name=Media]/DevCap/NameState[@Name=velacrest:Pages]"},
        {"velacrest:StrippingParams/StripMark/ @velacrest:PrintMarkToMarginEdge", "BooleanState",
         false, ""},
        {"", "IntegerState", false, ""},
        {"Media/@Weight", "", false, ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(JDFUtil::JDFPathToDevCapPath(c.path, c.kind, c.relative), c.expected)
            << c.path << " " << c.kind << " relative " << c.relative;
    }
}

TEST(JDFUtilTest, ListAttributes) {
    // The name comes first and the step's own conditions are joined to it with "and". A missing
    // closing bracket is supplied, and blanks around the name are kept instead of trimmed.
    const std::pair<const char *, const char *> cases[] = {
        {"Media", "[@Name=Media]"},
        {"Media[]", "[@Name=Media]"},
        {"Component[@LinkUsage='Output']", "[@Name=Component and @LinkUsage='Output']"},
        {"Component[@LinkUsage='Output'", "[@Name=Component and @LinkUsage='Output']"},
        {" Media ", "[@Name= Media ]"},
    };
    for (const auto &c : cases) EXPECT_EQ(JDFUtil::listAttributes(c.first), c.second) << c.first;
}

TEST(JDFUtilTest, AttributeJtType) {
    // A non-empty jtType wins over whatever the type would map to, so NumberState with Integer
    // gives Integer and not Double. Without it the type is matched case-sensitively, and an
    // unmapped type gives an empty string.
    const struct {
        const char *type;
        const char *jtType;
        const char *expected;
    } cases[] = {
        {"IntegerState", "", "Integer"},      {"NumberState", "", "Double"},
        {"NameState", "", "Enumeration"},     {"EnumerationState", "", "Enumeration"},
        {"BooleanState", "", "Boolean"},      {"StringState", "", "String"},
        {"DateTimeState", "", "TimePeriod"},  {"DurationState", "", "TimePeriod"},
        {"JtObject", "", "JtObject"},         {"Object", "", "Object"},
        {"Special", "", ""},                  {"XYPairState", "", ""},
        {"MatrixState", "", ""},              {"", "", ""},
        {"NumberState", "Integer", "Integer"}, {"Special", "DateTime", "DateTime"},
        {"", "Object", "Object"},             {"integerstate", "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(JDFUtil::getAttributeJtType(c.type, c.jtType), c.expected)
            << c.type << " / " << c.jtType;
    }
}

TEST(JDFUtilTest, SheafSetPassesTheStatusThrough) {
    sheaf_int_object_s *job = nullptr;
    ASSERT_EQ(newJobNoDocument(&job), 0);
    // EXPECT is used here because the ASSERT macros need a function returning void, and this
    // lambda returns the attribute. The caller has to destroy what it gets.
    auto integer = [](const char *name, int value) {
        sheaf_int_attr_s *attr = nullptr;
        EXPECT_EQ(newAttribute(&attr, name, "VT_INTEGER", &value), 0);
        return attr;
    };

    // The job's shared-settings ancestor knows the name and stores it; the
    // container stays the caller's.
    sheaf_int_attr_s *stored = integer("job-number-up-x", 2);
    EXPECT_EQ(JDFUtil::sheaf_set(job, stored), 0);
    EXPECT_STREQ(getName(stored), "job-number-up-x");
    // Destroying the container before reading back shows that the job's value does not depend on
    // it.
    destroyAttribute(stored);
    sheaf_int_attr_s *back = get(job, "job-number-up-x");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(hasNextValue(back));
    EXPECT_EQ(*static_cast<int *>(nextValue(back)), 2);
    destroyAttribute(back);

    // The name is the one accepted above, so the value -3 alone causes status 2. An unknown name
    // gives 3 instead, even when the object is null.
    sheaf_int_attr_s *refused = integer("job-number-up-x", -3);
    sheaf_int_attr_s *unknown = integer("no-such-attribute", 1);
    const struct {
        sheaf_int_object_s *object;
        sheaf_int_attr_s *attribute;
        int status;
    } cases[] = {
        {job, refused, 2},
        {job, nullptr, 2},
        {job, unknown, 3},
        {nullptr, unknown, 3},
    };
    for (const auto &c : cases) EXPECT_EQ(JDFUtil::sheaf_set(c.object, c.attribute), c.status);
    // Refused attributes still belong to the test, so they are destroyed here, apart from the job.
    destroyAttribute(refused);
    destroyAttribute(unknown);
    destroy(job);
}

} // namespace
