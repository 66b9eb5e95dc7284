// Screening, trapping, colour plane, calibration type, RIP parameters, ink
// usage, container and pagination objects.
#include "family_test_support.h"

#include "colorPlaneAttrInfo.h"
#include "ripParamsAttrInfo.h"

#include <limits>

using namespace sheaf_test;

namespace {

// NaN fails every ordered comparison, so a range check written as value < 0 would let it through.
// The cases below expect a refusal with code 2 for the screening frequency, the cyan share and the
// ink amount.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Like the other factories here, this gives made() a lambda that fills an out pointer and returns
// the creating function's status. The Obj that comes back owns the object, so a test may simply
// let it go out of scope.
Obj screening() {
    return made([](sheaf_int_object_s **o) { return newScreeningEmpty(o); });
}
// The type has to be a real one: newTrapping refuses 0, because trapping-type is a required
// attribute.
Obj trapping() {
    return made([](sheaf_int_object_s **o) { return newTrapping(o, SHEAF_TRAPPING_ON); });
}
// The name is required too. A null name or one made of blanks gets status 2 and no object, so the
// factory passes a visible word.
Obj colorPlane() {
    return made([](sheaf_int_object_s **o) { return newColorPlane(o, "Clear"); });
}
Obj calibrationType() {
    return made([](sheaf_int_object_s **o) { return newCalibrationType(o, "P1"); });
}
// All twelve switches start at 0. RipParamsSwitchesAlwaysReadAsSet depends on this, since it tests
// whether 0 counts as a value row by row.
Obj ripParams() {
    return made(
        [](sheaf_int_object_s **o) { return newRipParams(o, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); });
}
// An ink name of 0 means unset and is refused for this required attribute, so 1 is used.
Obj inkUsage() {
    return made([](sheaf_int_object_s **o) { return newInkUsage(o, 1); });
}
Obj container() {
    return made(
        [](sheaf_int_object_s **o) { return newContainer(o, "application/zip", "doc.zip"); });
}
Obj pagination() {
    return made([](sheaf_int_object_s **o) { return newPagination(o); });
}

// The first column of each case passed to runSetCases must match one of these names, as that is
// how a case picks the object it sets values on.
const std::vector<NamedFactory> kFactories = {
    {"screening", screening},         {"trapping", trapping},     {"plane", colorPlane},
    {"calibration", calibrationType}, {"rip", ripParams},         {"ink", inkUsage},
    {"container", container},         {"pagination", pagination},
};

// Builds an integer list one cell at a time and returns the status of set, which the caller has to
// check.
int setCells(sheaf_int_object_s *obj, const char *name, std::vector<int> cells) {
    sheaf_int_attr_s *a = nullptr;
    // EXPECT is used because a gtest ASSERT returns without a value and does not compile in a
    // function that returns int.
    EXPECT_EQ(newAttribute(&a, name, VT_INTEGER_LIST, nullptr), 0);
    // Takes over the attribute at once, so it is freed on return whether or not set accepts it.
    Attr owner(a);
    // Iterating by reference gives addValue the address of the vector's own element, not that of a
    // loop copy.
    for (int &c : cells)
        addValue(a, &c);
    return set(obj, a);
}

// Objects of every type with values in most of their rows.
std::vector<Obj> filledObjects() {
    std::vector<Obj> out;
    Obj s = screening();
    EXPECT_EQ(setCells(s.get(), "screening-base-screens", {3, 5}), 0);
    EXPECT_EQ(setStringAttribute(s.get(), "screening-family", "Dot"), 0);
    EXPECT_EQ(setDoubleAttribute(s.get(), "screening-frequency", 175), 0);
    // For this row -1 is the not-set value, so 0 is a plain false and counts as filled in.
    EXPECT_EQ(setIntegerAttribute(s.get(), "screening-read-only", 0), 0);
    out.push_back(std::move(s));
    out.push_back(trapping());
    Obj p = colorPlane();
    EXPECT_EQ(setDoubleAttribute(p.get(), "color-plane-color-cyan", 0.25), 0);
    EXPECT_EQ(setObjectAttribute(p.get(), "color-plane-pages", range(2, 9)), 0);
    EXPECT_EQ(setCells(p.get(), "color-plane-object-types", {5}), 0);
    EXPECT_EQ(setIntegerAttribute(p.get(), "color-plane-print", 1), 0);
    out.push_back(std::move(p));
    Obj c = calibrationType();
    EXPECT_EQ(setDateTimeAttribute(c.get(), "calibration-type-created-time-stamp", day(3)), 0);
    EXPECT_EQ(setStringAttribute(c.get(), "calibration-type-tone-reproduction-curve", "0 0 1 1"),
              0);
    out.push_back(std::move(c));
    sheaf_int_object_s *o = nullptr;
    // With the factory's twelve zeros, a clone that dropped a switch could still compare equal.
    // Mixed values, some of them 0, make such a loss visible.
    EXPECT_EQ(newRipParams(&o, 1, 2, 0, 1, 3, 4, 0, 1, 2, 0, 1, 1), 0);
    out.emplace_back(o);
    Obj i = inkUsage();
    EXPECT_EQ(setDoubleAttribute(i.get(), "ink-usage-amount", 12.5), 0);
    out.push_back(std::move(i));
    out.push_back(container());
    Obj g = pagination();
    EXPECT_EQ(setObjectAttribute(g.get(), "pagination-pages", range(0, -1)), 0);
    EXPECT_EQ(setStringAttribute(g.get(), "pagination-prefix", "p."), 0);
    out.push_back(std::move(g));
    return out;
}

} // namespace

// Each case gives the object, the attribute, the value, the expected status, the expected trace
// text and how the row should read afterwards. Refused values pair status 2 with a text, accepted
// ones pair 0 with nullptr. Accepted values may still leave the row unset, when they equal that
// row's own not-set value.
TEST(Color, ValueChecksAndTheirTraces) {
    const char *share = "Attempted to set color-plane-color-cyan to %s, must be in the range [0.0, "
                        "1.0] or equal to -1.\n";
    // The same refusal is expected for several cyan values, so only the printed value is filled
    // in. The text must outlive the lambda's stack buffer, which is why a static vector keeps it
    // and the pointer returned is into that copy.
    auto shareText = [share](const char *v) {
        static std::vector<std::string> keep;
        char buffer[200];
        std::snprintf(buffer, sizeof buffer, share, v);
        keep.emplace_back(buffer);
        return keep.back().c_str();
    };
    // Not-set values differ by row. Frequency 0 is accepted but reads as unset, while -1 is
    // refused. For cyan, -1 unsets, -0.5 and 1.5 are refused, and both ends 0.0 and 1.0 are
    // stored. For the ink amount, -1 unsets, 0 is stored and -2.5 is refused, with a trace that
    // shows it as -2. Not every integer row is checked as a boolean: color-plane-print takes 7 and
    // rip-params-negative takes 5.
    runSetCases(
        kFactories,
        {
            {"screening", "screening-read-only", I(2), 2,
             "Attempted to set screening-read-only to 2, must be \t\t\t\t\t\t\ttrue, false, or "
             "not_set.\n",
             Either},
            {"screening", "screening-read-only", I(-1), 0, nullptr, Unset},
            {"screening", "screening-read-only", I(1), 0, nullptr, Set},
            {"screening", "screening-frequency", R(-1), 2, "screening-frequency must be set >= 0.",
             Either},
            {"screening", "screening-frequency", R(kNaN), 2,
             "screening-frequency must be set >= 0.", Either},
            {"screening", "screening-frequency", R(0), 0, nullptr, Unset},
            {"screening", "screening-frequency", R(150.5), 0, nullptr, Set},
            {"screening", "screening-family", S("Any family"), 0, nullptr, Set},

            {"trapping", "trapping-type", I(0), 2,
             "Attempted to unset required attribute trapping-type.\n", Either},
            {"trapping", "trapping-type", I(1), 0, nullptr, Set},

            {"plane", "color-plane-name", NoText(), 2,
             "Attempted to unset required attribute color-plane-name.\n", Either},
            {"plane", "color-plane-name", S(" \t"), 2,
             "Attempted to set color-plane-name to empty string or a string that contains only "
             "spaces.\n",
             Either},
            {"plane", "color-plane-name", S("White Toner"), 0, nullptr, Set},
            {"plane", "color-plane-color-cyan", R(1.5), 2, shareText("1.5"), Either},
            {"plane", "color-plane-color-cyan", R(-0.5), 2, shareText("-0.5"), Either},
            {"plane", "color-plane-color-cyan", R(kNaN), 2, shareText("nan"), Either},
            {"plane", "color-plane-color-cyan", R(0.0), 0, nullptr, Set},
            {"plane", "color-plane-color-cyan", R(1.0), 0, nullptr, Set},
            {"plane", "color-plane-color-cyan", R(-1), 0, nullptr, Unset},
            {"plane", "color-plane-curve-end-y", R(2), 2,
             "Attempted to set color-plane-curve-end-y to 2, must be in the range [0.0, 1.0] or "
             "equal to -1.\n",
             Either},
            {"plane", "color-plane-print", I(7), 0, nullptr, Set},

            {"calibration", "calibration-type-product-id", NoText(), 2,
             "Attempted to unset required attribute calibration-type-product-id.\n", Either},
            {"calibration", "calibration-type-product-id", S(""), 2,
             "Attempted to set calibration-type-product-id to empty string or a string that "
             "contains only spaces.\n",
             Either},
            {"calibration", "calibration-type-read-only", I(2), 2,
             "Attempted to set boolean attribute calibration-type-read-only to 2, must be true, "
             "false, or not_set.\n",
             Either},
            {"calibration", "calibration-type-read-only", I(-1), 0, nullptr, Unset},
            {"calibration", "calibration-type-read-only", I(1), 0, nullptr, Set},

            {"rip", "rip-params-brightness", I(0), 0, nullptr, Unset},
            {"rip", "rip-params-mirror", I(0), 0, nullptr, Set},
            {"rip", "rip-params-negative", I(5), 0, nullptr, Set},

            {"ink", "ink-usage-amount", R(-2.5), 2,
             "Attempted to set ink-usage-amount to -2, must be greater than or equal to 0.\n",
             Either},
            {"ink", "ink-usage-amount", R(kNaN), 2,
             "Attempted to set ink-usage-amount to 0, must be greater than or equal to 0.\n",
             Either},
            {"ink", "ink-usage-amount", R(-1), 0, nullptr, Unset},
            {"ink", "ink-usage-amount", R(0), 0, nullptr, Set},
            {"ink", "ink-usage-name", I(0), 2,
             "Attempted to unset required attribute ink-usage-name.\n", Either},
            {"ink", "ink-usage-name", I(4), 0, nullptr, Set},

            {"container", "container-format", S("application/x zip"), 2,
             "Attempted to set container-format to application/x zip, Spaces are not allowed.\n",
             Either},
            {"container", "container-format", S(""), 2,
             "Invalid attempt to set container-format to NULL or empty string", Either},
            {"container", "container-format", NoText(), 0, nullptr, Unset},
            {"container", "container-filename", NoText(), 0, nullptr, Unset},

            {"pagination", "pagination-print", I(2), 2,
             "Attempted to set pagination-print to 2, must be true, false, or not_set.\n", Either},
            {"pagination", "pagination-print", I(-1), 0, nullptr, Unset},
            {"pagination", "pagination-prefix", S("p. "), 0, nullptr, Set},
        });
}

// Creating functions apply the same value checks as setting an attribute. On refusal they return 2
// and leave the out pointer as it was, which the last check of the test reads.
TEST(Color, CreatingFunctions) {
    sheaf_int_object_s *o = nullptr;
    {
        // The block limits the capture to one refused call, so the exact list comparison sees no
        // lines from the calls that follow.
        TraceCapture trace;
        EXPECT_EQ(newScreening(&o, "Dot", -1), 2);
        EXPECT_EQ(checkLines(trace),
                  std::vector<std::string>{"screening-frequency must be set >= 0."});
    }
    ASSERT_EQ(newScreening(&o, "Dot", 0), 0);
    Obj s(o);
    // The object now belongs to s. Clearing o lets the final null check prove that none of the
    // refused calls below wrote to it.
    o = nullptr;
    // A frequency of 0 does not make creation fail, yet it is that row's not-set value, so only
    // the family reads as set.
    EXPECT_FALSE(readsSet(s.get(), "screening-frequency"));
    EXPECT_TRUE(readsSet(s.get(), "screening-family"));

    {
        TraceCapture trace;
        EXPECT_EQ(newColorPlane(&o, nullptr), 2);
        EXPECT_EQ(
            checkLines(trace),
            std::vector<std::string>{"Attempted to unset required attribute color-plane-name.\n"});
    }
    EXPECT_EQ(newColorPlane(&o, "   "), 2);
    EXPECT_EQ(newCalibrationType(&o, ""), 2);
    EXPECT_EQ(newTrapping(&o, 0), 2);
    {
        TraceCapture trace;
        EXPECT_EQ(newInkUsage(&o, 0), 2) << "a refused name is an invalid value";
        EXPECT_EQ(
            checkLines(trace),
            std::vector<std::string>{"Attempted to unset required attribute ink-usage-name.\n"});
    }
    // A null out pointer is answered with status 2 as well, not dereferenced.
    EXPECT_EQ(newPagination(nullptr), 2);
    EXPECT_EQ(newScreeningEmpty(nullptr), 2);
    EXPECT_EQ(o, nullptr);
}

// The typed setters are called directly on the object's data, so the attribute passed in is the
// caller's own and can be inspected afterwards. This matters to a caller that goes on using the
// attribute after the call.
TEST(Color, InkUsageLeavesTheCallersNotSetRuleAlone) {
    Obj ink = inkUsage();
    Obj plane = colorPlane();
    double minus = -1;
    sheaf_int_attr_s *raw = nullptr;
    ASSERT_EQ(newAttribute(&raw, "ink-usage-amount", VT_DOUBLE, &minus), 0);
    Attr amount(raw);
    ASSERT_EQ(setInkUsageAttrValue(getData(ink.get()), amount.get()), 0);
    // The value -1 still counts as present in the attribute, although the same number makes the
    // ink row read as unset.
    EXPECT_EQ(hasNextValue(amount.get()), 1) << "the attribute keeps its own rule";
    EXPECT_FALSE(readsSet(ink.get(), "ink-usage-amount")) << "the row's rule applies on get";

    // raw can be reused because amount already owns the first attribute.
    ASSERT_EQ(newAttribute(&raw, "color-plane-color-black", VT_DOUBLE, &minus), 0);
    Attr black(raw);
    ASSERT_EQ(setColorPlaneAttrValue(getData(plane.get()), black.get()), 0);
    // Here the setter changes the caller's attribute: under the plane row's rule -1 means not set,
    // so there is no value left to read.
    EXPECT_EQ(hasNextValue(black.get()), 0) << "the other types give the attribute the row's rule";
}

TEST(Color, Containers) {
    sheaf_int_object_s *o = nullptr;
    ASSERT_EQ(newContainer(&o, "application/pdf", nullptr), 0);
    Obj pdf(o);
    // The file name is optional: null is accepted at creation and the row simply stays unset.
    EXPECT_FALSE(readsSet(pdf.get(), "container-filename"));
    {
        // Creation refuses an empty or null format without a check line. Setting the attribute
        // behaves differently: an empty text is refused with a message, and a null one is accepted
        // and unsets the row.
        TraceCapture trace;
        EXPECT_EQ(newContainer(&o, "", nullptr), 2);
        EXPECT_EQ(newContainer(&o, nullptr, "a.zip"), 2);
        EXPECT_TRUE(checkLines(trace).empty());
    }
    EXPECT_EQ(newContainer(&o, "application/x zip", nullptr), 2);

    Obj zip = container();
    Obj copy(cloneObj(zip.get()));
    Obj page = pagination();
    Obj other_page = pagination();
    // containerEquals answers 1 for equal, the reverse of the compare functions, where 0 means no
    // difference. The clone is a separate object, so equality here rests on the values.
    EXPECT_EQ(containerEquals(zip.get(), copy.get()), 1);
    EXPECT_EQ(containerEquals(zip.get(), zip.get()), 1);
    EXPECT_EQ(containerEquals(zip.get(), pdf.get()), 0);
    EXPECT_EQ(containerEquals(zip.get(), page.get()), 0);
    // Two paginations made the same way still give 0, so the type is checked before any values
    // could match.
    EXPECT_EQ(containerEquals(page.get(), other_page.get()), 0)
        << "only containers are equal as containers";
    EXPECT_EQ(containerEquals(zip.get(), nullptr), 0);
    // Two null pointers count as equal, while null against a container does not.
    EXPECT_EQ(containerEquals(nullptr, nullptr), 1);

    // a container whose format was taken away clones without one
    ASSERT_EQ(setStringAttribute(pdf.get(), "container-format", nullptr), 0);
    // newContainer refuses a null format, so a clone made by passing the source's values straight
    // to it would fail for this object.
    Obj bare(cloneObj(pdf.get()));
    ASSERT_TRUE(bare);
    EXPECT_FALSE(readsSet(bare.get(), "container-format"));
    EXPECT_EQ(compareContainerAttrValue(bare.get(), pdf.get()), 0);
}

TEST(Color, RipParamsSwitchesAlwaysReadAsSet) {
    Obj rip = ripParams();
    // The table ends with a row whose name is null, so the loop picks up new rows without a count
    // to maintain.
    for (const sheaf_attr_info_s *row = ripParamsAttrInfo; row->name; ++row) {
        // All switches hold 0. Rows without a not-set rule, such as rip-params-mirror, must read
        // as set, and rows with one, such as rip-params-brightness, as unset.
        EXPECT_EQ(readsSet(rip.get(), row->name), row->has_not_set == 0) << row->name;
    }
    Obj copy(cloneObj(rip.get()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(compareRipParamsAttrValue(copy.get(), rip.get()), 0)
        << "every switch is copied, 0 included";
}

// Runs each filled object through clone, compare and destroy, so a type whose clone forgets a
// field or shares storage with its source shows up here.
TEST(Color, ClonesEqualTheirSourcesAndOutliveThem) {
    std::vector<Obj> sources = filledObjects();
    // By reference, because the loop destroys each source in place inside the vector.
    for (Obj &source : sources) {
        // Copied into a string, since the source is gone by the time the last check prints the
        // type.
        std::string type = getObjectType(source.get());
        Obj copy(cloneObj(source.get()));
        // The second clone has to be made before the source is destroyed, as it is what the first
        // one is compared with afterwards.
        Obj second(cloneObj(source.get()));
        ASSERT_TRUE(copy && second) << type;
        EXPECT_STREQ(getObjectType(copy.get()), type.c_str());
        EXPECT_EQ(compareObjects(copy.get(), source.get()), 0) << type;
        // Destroys the source early. A clone still pointing into it would read freed memory in the
        // comparison that follows.
        source.reset();
        EXPECT_EQ(compareObjects(copy.get(), second.get()), 0) << type;
    }
    Obj a = colorPlane();
    Obj b = colorPlane();
    ASSERT_EQ(setDoubleAttribute(b.get(), "color-plane-color-yellow", 0.5), 0);
    // The planes differ only in yellow, unset in one and 0.5 in the other, and that alone must
    // give 1.
    EXPECT_EQ(compareColorPlane(a.get(), b.get()), 1);
}

TEST(Color, NameListsFollowTheTables) {
    EXPECT_EQ(namesOf(getColorPlaneAttributes), tableNames(colorPlaneAttrInfo));
    // The number of attributes expected for each type, for example 1 for trapping and 12 for the
    // colour plane. Adding a row to a type's table means changing its number here.
    const std::vector<std::pair<Factory, size_t>> sizes = {
        {screening, 8},  {trapping, 1}, {colorPlane, 12}, {calibrationType, 8},
        {ripParams, 12}, {inkUsage, 2}, {container, 2},   {pagination, 5},
    };
    for (const auto &[make, size] : sizes) {
        Obj o = make();
        expectLookups(o.get(), size);
    }
}

// Each destroy function gets an object of a foreign type and must trace its own name and leave the
// object alone. other still owns it and frees it at the end, so a function that destroyed it
// anyway would cause a double free.
TEST(Color, DestroyRefusesOtherTypes) {
    sheaf_int_object_s *raw = nullptr;
    ASSERT_EQ(newThing(&raw), 0);
    Obj other(raw);
    runWrongTypeCases(
        other.get(),
        {
            {destroyScreening, "passed invalid object to destroyScreening\n"},
            {destroyTrapping, "passed invalid object to destroyTrapping\n"},
            {destroyColorPlane, "passed invalid object to destroyColorPlane\n"},
            {destroyCalibrationType, "passed invalid object to destroyCalibrationType\n"},
            {destroyRipParams, "passed invalid object to destroyRipParams\n"},
            {destroyInkUsage, "passed invalid object to destroyInkUsage\n"},
            {destroyContainer, "passed invalid object to destroyContainer\n"},
            {destroyPagination, "passed invalid object to destroyPagination\n"},
        });
}
