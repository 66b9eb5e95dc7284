// The finishing objects: creating functions, value checks and traces,
// name lists, destroy guards, clone and compare, deep ownership.
#include "set_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using set_cases::Attr;
using set_cases::countSet;
using set_cases::isSet;
using set_cases::Kind;
using set_cases::number;
using set_cases::Obj;
using set_cases::objectValue;
using set_cases::SetCase;
using set_cases::text;
using sheaf_test::TraceCapture;

namespace {

// Creating a binding with type 0 and later setting its type to 0 must both write this text, so the
// two tests share it.
const char kRequiredBindingType[] = "Attempted to unset required attribute binding-type.\n";

// Two parameter packs are deduced apart: Params from the creating function's signature, Args from
// the values passed. With a single pack, an enum constant given for an int parameter would make
// deduction conflict; this way the values convert as in an ordinary call. A failed creation is
// recorded but does not stop the test, so a caller may get an empty holder.
template <typename... Params, typename... Args>
Obj made(int (*fn)(sheaf_int_object_s **, Params...), Args... args) {
    // Starting from null means a refused creation that leaves the pointer alone yields an empty
    // holder, not a stray address.
    sheaf_int_object_s *o = nullptr;
    EXPECT_EQ(fn(&o, args...), 0);
    return Obj(o);
}

Obj binding() {
    return made(newBinding, SHEAF_BINDING_RING, SHEAF_REFERENCE_EDGE_LEFT);
}
Obj folding() {
    return made(newFolding, "F6-4");
}
// The count -1 is a stored value here and reads back as the hole type "S-generic"; -2 is the value
// that leaves the count unset.
Obj holeMaking() {
    return made(newHoleMaking, -1, SHEAF_REFERENCE_EDGE_TOP);
}
// The arguments are shape, centre x and y, then extent x and y. Tests below rely on these numbers:
// centre x 10.0, extent y 6.0, and an extent x of 5.0 that one test changes to 9.0.
Obj hole() {
    return made(newHole, 2, 10.0, 20.0, 5.0, 6.0);
}
Obj holeList() {
    return made(newHoleList);
}
Obj stitching() {
    return made(newStitching, 2, SHEAF_REFERENCE_EDGE_LEFT, SHEAF_STITCH_TYPE_CORNER);
}
Obj trimming() {
    return made(newTrimming, SHEAF_TRIMMING_ON);
}

/* A hole line that owns a new hole. */
sheaf_int_object_s *newLine(double pitch) {
    // The hole is released from its holder because a line that is created takes it over; a holder
    // kept here would free the same hole a second time.
    sheaf_int_object_s *h = hole().release(), *line = nullptr;
    EXPECT_EQ(newHoleLine(&line, h, pitch), 0);
    return line;
}
Obj holeLine() {
    return Obj(newLine(8.0));
}

/* Stores two objects in one attribute; the holder owns them on 0. */
int setTwo(sheaf_int_object_s *holder, const char *name, sheaf_int_object_s *a,
           sheaf_int_object_s *b) {
    // No count is passed, so the closing null marks the end of the list. The array lives just for
    // this call, while the two objects pass to the holder when the result is 0.
    void *values[] = {a, b, nullptr};
    return setObjectsAttribute(holder, name, values);
}

} // namespace

TEST(Finishing, CreatingFunctionsSetTheirValues) {
    Obj b = binding();
    EXPECT_EQ(number(b.get(), "binding-type"), SHEAF_BINDING_RING);
    EXPECT_EQ(number(b.get(), "binding-reference-edge"), SHEAF_REFERENCE_EDGE_LEFT);
    // Neither shift is an argument of newBinding, yet they start differently: x is unset, while y
    // reads as 999999.0.
    EXPECT_FALSE(isSet(b.get(), "binding-cover-image-shift-x"));
    EXPECT_EQ(number(b.get(), "binding-cover-image-shift-y"), 999999.0);
    Obj ring = made(newBinding, SHEAF_BINDING_RING_HOLE_MAKING_ONLY, SHEAF_REFERENCE_EDGE_TOP);
    EXPECT_STREQ(getBindingString(static_cast<int>(number(ring.get(), "binding-type"))),
                 "RingHoleMakingOnly");

    EXPECT_EQ(text(folding().get(), "folding-type"), "F6-4");
    Obj making = holeMaking();
    // A negative count stands for a named hole pattern, so the -1 given by holeMaking() is looked
    // up as a string instead of being compared as a number of holes.
    EXPECT_STREQ(getHoleTypeString(static_cast<int>(number(making.get(), "hole-making-count"))),
                 "S-generic");
    // -2 is accepted but leaves the count unset, whereas -3 is refused in the next test. The
    // temporary holder lives until the whole expression ends, so the pointer stays valid inside
    // isSet.
    EXPECT_FALSE(isSet(made(newHoleMaking, -2, 0).get(), "hole-making-count"));

    Obj h = hole();
    EXPECT_EQ(number(h.get(), "hole-shape"), 2);
    EXPECT_EQ(number(h.get(), "hole-extent-y"), 6.0);
    Obj line = holeLine();
    EXPECT_EQ(number(line.get(), "hole-line-pitch"), 8.0);
    EXPECT_NE(objectValue(line.get(), "hole-line-hole"), nullptr);

    Obj s = stitching();
    EXPECT_EQ(number(s.get(), "stitching-count"), 2);
    EXPECT_EQ(number(s.get(), "stitching-type"), SHEAF_STITCH_TYPE_CORNER);
    EXPECT_FALSE(isSet(s.get(), "stitching-angle"));
    EXPECT_EQ(number(trimming().get(), "trimming-type"), SHEAF_TRIMMING_ON);

    // The holders give up their objects so that raw pointers can sit in the list; the loop
    // therefore owns them and must destroy each one itself.
    for (sheaf_int_object_s *empty :
         {made(newHoleEmpty).release(), made(newHoleLineEmpty).release(), holeList().release()}) {
        // The list ends with a null, so a null in the first place means that no attribute is set.
        // The list is a separate allocation from the object and has its own free function.
        sheaf_int_attr_s **list = nullptr;
        getSetAttributes(empty, &list);
        EXPECT_EQ(list[0], nullptr) << getObjectType(empty);
        freeSetAttributesList(list);
        destroy(empty);
    }
}

// A creating function applies the same checks as a later set: a count of -3 gives the same message
// here as in ChecksAndTraces. On refusal it must return 2, leave the out pointer null and trace
// the reason.
TEST(Finishing, CreatingFunctionsRefuseBadValues) {
    struct Case {
        const char *what;
        // The creating functions take different arguments, so each is wrapped in a lambda that
        // fixes the bad value and leaves just the out pointer open.
        std::function<int(sheaf_int_object_s **)> make;
        const char *trace;
    } cases[] = {
        {"binding type 0", [](sheaf_int_object_s **o) { return newBinding(o, 0, 0); },
         kRequiredBindingType},
        {"no fold type", [](sheaf_int_object_s **o) { return newFolding(o, nullptr); },
         "Type must be specified to create a Folding.\n"},
        {"blank fold type", [](sheaf_int_object_s **o) { return newFolding(o, "   "); },
         "Attempted to set required attribute folding-type to invalid value [   ].\n"},
        {"hole count -3", [](sheaf_int_object_s **o) { return newHoleMaking(o, -3, 0); },
         "Attempted to set hole-making-count to -3, must be greater than -2\n"},
        {"hole centre 0", [](sheaf_int_object_s **o) { return newHole(o, 1, 0.0, 1.0, 1.0, 1.0); },
         "Attempted to set hole-center-x to 0.000000e+00, must be -1 or greater than 0.\n"},
        {"stitch count 0", [](sheaf_int_object_s **o) { return newStitching(o, 0, 0, 1); },
         "Attempted to set stitching-count to 0, must be \t\t\t\t\t\t\tgreater than 0, or -1 for "
         "not set.\n"},
        {"stitch type 0", [](sheaf_int_object_s **o) { return newStitching(o, -1, 0, 0); },
         "Attempted to unset required attribute stitching-type.\n"},
        {"trimming type 0", [](sheaf_int_object_s **o) { return newTrimming(o, 0); },
         "Attempted to unset required attribute trimming-type.\n"},
    };
    for (const auto &c : cases) {
        // A new capture for each case keeps a message from an earlier row from satisfying a later
        // one. It has to exist before the call whose trace it collects.
        TraceCapture trace;
        sheaf_int_object_s *o = nullptr;
        EXPECT_EQ(c.make(&o), 2) << c.what;
        EXPECT_EQ(o, nullptr) << c.what;
        EXPECT_TRUE(trace.contains(c.trace)) << c.what;
    }

    // Without an out pointer there is nowhere to hand over an object; the result is 2, the same
    // code as for a bad value.
    EXPECT_EQ(newBinding(nullptr, 1, 0), 2);
    EXPECT_EQ(newFolding(nullptr, "F6-4"), 2);
    EXPECT_EQ(newHoleMaking(nullptr, -1, 0), 2);
    EXPECT_EQ(newHoleLineEmpty(nullptr), 2);
    EXPECT_EQ(newHoleLine(nullptr, nullptr, 1.0), 2);
    EXPECT_EQ(newHoleList(nullptr), 2);
    EXPECT_EQ(newHoleEmpty(nullptr), 2);
    EXPECT_EQ(newHole(nullptr, 1, 1.0, 1.0, 1.0, 1.0), 2);
    EXPECT_EQ(newStitching(nullptr, 1, 0, 1), 2);
    EXPECT_EQ(newTrimming(nullptr, 1), 2);
}

// Ownership of the hole moves only when the line is created. A pitch of 0.0 is refused, so the
// holder h must still own a live hole.
TEST(Finishing, RefusedHoleLineLeavesTheHoleWithTheCaller) {
    Obj h = hole();
    sheaf_int_object_s *line = nullptr;
    EXPECT_EQ(newHoleLine(&line, h.get(), 0.0), 2);
    EXPECT_EQ(line, nullptr);
    // Had the refused call destroyed the hole, this read would touch freed memory and the holder
    // would free it again at the end of the test.
    EXPECT_EQ(number(h.get(), "hole-center-x"), 10.0) << "still alive and ours";
}

// The rows give status 0 for an accepted value, 2 for a refused one and 3 for an attribute name
// the object does not have. NaN has its own rows because comparisons with it are false, so a check
// written as "refuse if x <= 0" would let it through.
TEST(Finishing, ChecksAndTraces) {
    struct Family {
        Obj (*make)();
        // The cases run in this order on one shared object, so an accepted row changes what later
        // rows start from: hole-making-count goes from -1 to 4, and then -2 unsets it.
        std::vector<SetCase> cases;
    };
    // Limits are tested from both sides: angle 359 is accepted and 360 refused, trimming width 1.0
    // accepted and 0.5 refused. Number kinds convert one way: an integer 0 for hole-center-y is
    // checked as a real and traced as 0.000000e+00, but a real 90.0 for stitching-angle is refused
    // although 90 lies in range.
    const Family families[] = {
        {binding,
         {
             {"binding-output-bin-name", Kind::Text, 0, " ", 2,
              "Attempted to set binding-output-bin-name to empty string or a string that contains "
              "only "
              "spaces.\n"},
             {"binding-output-bin-name", Kind::Text, 0, "Bin 1", 0, nullptr},
             {"binding-type", Kind::Int, 0, nullptr, 2, kRequiredBindingType},
             {"binding-type", Kind::Int, SHEAF_BINDING_NONE, nullptr, 0, nullptr},
             {"binding-cover-image-shift-x", Kind::Real, -5.0, nullptr, 0, nullptr},
             {"binding-no-such", Kind::Int, 1, nullptr, 3, nullptr},
         }},
        {folding,
         {
             {"folding-type", Kind::Text, 0, nullptr, 2,
              "Attempted to unset required attribute folding-type.\n"},
             {"folding-type", Kind::Text, 0, "", 2,
              "Attempted to set required attribute folding-type to invalid value [].\n"},
             {"folding-type", Kind::Text, 0, "F8-7", 0, nullptr},
             {"folding-output-bin-name", Kind::Text, 0, "\t", 2,
              "Attempted to set folding-output-bin-name to empty string or a string that contains "
              "only "
              "spaces.\n"},
             {"folding-component-type", Kind::Int, SHEAF_FOLDING_COMPONENT_SHEET, nullptr, 0,
              nullptr},
         }},
        {holeMaking,
         {
             {"hole-making-count", Kind::Int, -3, nullptr, 2,
              "Attempted to set hole-making-count to -3, must be greater than -2\n"},
             {"hole-making-count", Kind::Int, 4, nullptr, 0, nullptr},
             {"hole-making-count", Kind::Int, -2, nullptr, 0, nullptr},
             {"hole-making-spacing", Kind::Int, SHEAF_HOLE_SPACING_EVEN, nullptr, 0, nullptr},
         }},
        {holeLine,
         {
             {"hole-line-pitch", Kind::Real, 0.0, nullptr, 2,
              "Attempted to set hole-line-pitch to 0.000000e+00, must be -1 or greater than 0.\n"},
             {"hole-line-pitch", Kind::Real, NAN, nullptr, 2,
              "Attempted to set hole-line-pitch to nan, must be -1 or greater than 0.\n"},
             {"hole-line-pitch", Kind::Real, 12.5, nullptr, 0, nullptr},
             {"hole-line-pitch", Kind::Real, -1.0, nullptr, 0, nullptr},
         }},
        {hole,
         {
             {"hole-center-x", Kind::Real, -0.5, nullptr, 2,
              "Attempted to set hole-center-x to -5.000000e-01, must be -1 or greater than 0.\n"},
             {"hole-center-y", Kind::Int, 0, nullptr, 2,
              "Attempted to set hole-center-y to 0.000000e+00, must be -1 or greater than 0.\n"},
             {"hole-extent-x", Kind::Real, NAN, nullptr, 2,
              "Attempted to set hole-extent-x to nan, must be -1 or greater than 0.\n"},
             {"hole-extent-y", Kind::Real, -1.0, nullptr, 0, nullptr},
             {"hole-shape", Kind::Int, 7, nullptr, 0, nullptr},
         }},
        {holeList,
         {
             {"hole-list-holes", Kind::Text, 0, "x", 2, nullptr},
             {"hole-list-no-such", Kind::Int, 1, nullptr, 3, nullptr},
         }},
        {stitching,
         {
             {"stitching-angle", Kind::Int, 360, nullptr, 2,
              "Attempted to set stitching-angle to 360, must be \t\t\t\t\t\t\tbetween 0-359, or -1 "
              "for not "
              "set.\n"},
             {"stitching-angle", Kind::Int, -2, nullptr, 2,
              "Attempted to set stitching-angle to -2, must be \t\t\t\t\t\t\tbetween 0-359, or -1 "
              "for not "
              "set.\n"},
             {"stitching-angle", Kind::Int, 359, nullptr, 0, nullptr},
             {"stitching-angle", Kind::Int, -1, nullptr, 0, nullptr},
             {"stitching-angle", Kind::Real, 90.0, nullptr, 2, nullptr},
             {"stitching-count", Kind::Int, 0, nullptr, 2,
              "Attempted to set stitching-count to 0, must be \t\t\t\t\t\t\tgreater than 0, or -1 "
              "for not "
              "set.\n"},
             {"stitching-count", Kind::Int, -1, nullptr, 0, nullptr},
             {"stitching-type", Kind::Int, 0, nullptr, 2,
              "Attempted to unset required attribute stitching-type.\n"},
             {"stitching-type", Kind::Int, SHEAF_STITCH_TYPE_SADDLE, nullptr, 0, nullptr},
         }},
        {trimming,
         {
             {"trimming-width", Kind::Real, 0.5, nullptr, 2,
              "Attempted to set one trimming-width to 5.000000e-01. Must be greater than or equal "
              "to 1.\n"},
             {"trimming-height", Kind::Real, NAN, nullptr, 2,
              "Attempted to set one trimming-height to nan. Must be greater than or equal to 1.\n"},
             {"trimming-width", Kind::Real, 1.0, nullptr, 0, nullptr},
             {"trimming-width", Kind::Real, 0.0, nullptr, 0, nullptr},
             {"trimming-offset", Kind::Real, -0.5, nullptr, 2,
              "Attempted to set one trimming-offset to -5.000000e-01. Must be greater than or "
              "equal to 0.\n"},
             {"trimming-offset-width", Kind::Real, NAN, nullptr, 2,
              "Attempted to set one trimming-offset-width to nan. Must be greater than or equal to "
              "0.\n"},
             {"trimming-offset-height", Kind::Int, 0, nullptr, 0, nullptr},
             {"trimming-offset", Kind::Real, -1.0, nullptr, 0, nullptr},
             {"trimming-output-bin-name", Kind::Text, 0, "", 2,
              "Attempted to set trimming-output-bin-name to empty string or a string that contains "
              "only "
              "spaces.\n"},
             {"trimming-type", Kind::Int, 0, nullptr, 2,
              "Attempted to unset required attribute trimming-type.\n"},
         }},
    };
    for (const auto &f : families) {
        // The object is made once per family, outside the inner loop, so a refused row must leave
        // it usable for the rows that follow.
        Obj o = f.make();
        for (const auto &c : f.cases)
            set_cases::runSetCase(o.get(), c);
    }
}

// The value that means "not set" differs by attribute: -2 for the hole count, -1 for the pitch and
// 0 for the trimming width. All three return 0, so the caller sees an accepted set, not an error.
TEST(Finishing, NotSetValuesUnset) {
    Obj making = holeMaking();
    ASSERT_EQ(setIntegerAttribute(making.get(), "hole-making-count", -2), 0);
    EXPECT_FALSE(isSet(making.get(), "hole-making-count"));
    Obj line = holeLine();
    ASSERT_EQ(setDoubleAttribute(line.get(), "hole-line-pitch", -1.0), 0);
    EXPECT_FALSE(isSet(line.get(), "hole-line-pitch"));
    Obj trim = trimming();
    // newTrimming is given just the type, so a width is stored first; otherwise the unset check
    // below would pass without 0.0 having done anything.
    ASSERT_EQ(setDoubleAttribute(trim.get(), "trimming-width", 5.0), 0);
    ASSERT_EQ(setDoubleAttribute(trim.get(), "trimming-width", 0.0), 0);
    EXPECT_FALSE(isSet(trim.get(), "trimming-width"));
}

// This goes through set() with an attribute built by hand, whose one value is null, instead of
// through setStringAttribute. The required-value check must hold on this way in as well.
TEST(Finishing, RequiredTextCannotBeUnsetThroughAMissingValue) {
    Obj f = folding();
    sheaf_int_attr_s *raw = nullptr;
    ASSERT_EQ(newAttribute(&raw, "folding-type", VT_STRING, nullptr), 0);
    // The holder still owns the attribute after the refused set and frees it when the test ends.
    Attr missing(raw);
    ASSERT_EQ(addValue(missing.get(), nullptr), 0);
    TraceCapture trace;
    EXPECT_EQ(set(f.get(), missing.get()), 2);
    EXPECT_TRUE(trace.contains("Attempted to unset required attribute folding-type.\n"));
    // A refusal must leave the old value in place, not clear it before the check.
    EXPECT_EQ(text(f.get(), "folding-type"), "F6-4");
}

// The order is that of the attribute table, not alphabetical: hole-list-holes comes before
// hole-list-hole-lines, and trimming-type comes first in its list. Adding a row to a table means
// changing the count here, and the first or last name if the row goes at an end.
TEST(Finishing, NameListsInTableOrder) {
    struct Case {
        const char *type;
        int (*list)(char ***);
        int rows;
        const char *first;
        const char *last;
    } cases[] = {
        {"SHEAF_BINDING", getBindingAttributes, 8, "binding-cover-image-shift-x",
         "binding-output-bin-name"},
        {"SHEAF_FOLDING", getFoldingAttributes, 4, "folding-component-type",
         "folding-reference-edge"},
        {"SHEAF_HOLE_MAKING", getHoleMakingAttributes, 4, "hole-making-count",
         "hole-making-spacing"},
        {"SHEAF_HOLE_LINE", getHoleLineAttributes, 2, "hole-line-hole", "hole-line-pitch"},
        {"SHEAF_HOLE_LIST", getHoleListAttributes, 2, "hole-list-holes", "hole-list-hole-lines"},
        {"SHEAF_HOLE", getHoleAttributes, 5, "hole-center-x", "hole-shape"},
        {"SHEAF_STITCHING", getStitchingtAttributes, 4, "stitching-angle", "stitching-type"},
        {"SHEAF_TRIMMING", getTrimmingAttributes, 7, "trimming-type", "trimming-offset-width"},
    };
    for (const auto &c : cases) {
        char **names = nullptr;
        ASSERT_EQ(c.list(&names), 0) << c.type;
        // This must stop the test on a mismatch, since the count is used as an index below; a
        // shorter list would be read past its end.
        ASSERT_EQ(countAttributes(names), c.rows) << c.type;
        EXPECT_STREQ(names[0], c.first);
        EXPECT_STREQ(names[c.rows - 1], c.last);
        freeAttributeNames(names);
        // The lookup by type name is a second way to the same names and has to agree on their
        // number.
        EXPECT_EQ(set_cases::countNames(getAttributeNamesFromObjectType(c.type)), c.rows)
            << c.type << " through the name map";
    }
}

TEST(Finishing, DestroyFunctionsRefuseOtherTypes) {
    struct Case {
        void (*destroy)(sheaf_int_object_s *);
        const char *trace;
    } cases[] = {
        {destroyBinding, "passed invalid object to destroyBinding\n"},
        {destroyFolding, "passed invalid object to destroyFolding\n"},
        {destroyHoleMaking, "passed invalid object to destroyHoleMaking\n"},
        {destroyHoleLine, "passed invalid object to destroyHoleLine\n"},
        {destroyHoleList, "passed invalid object to destroyHoleList\n"},
        {destroyHole, "passed invalid object to destroyHole\n"},
        {destroyStitching, "passed invalid object to destroyStitching\n"},
        {destroyTrimming, "passed invalid object to destroyTrimming\n"},
    };
    // A media object stands in as the wrong type for all eight destroy functions.
    sheaf_int_object_s *m = nullptr;
    ASSERT_EQ(newMedia(&m, "Plain"), 0);
    Obj media(m);
    for (const auto &c : cases) {
        TraceCapture trace;
        // The same object goes to one function after another, so a single one that freed it would
        // break the calls after it as well as the final read of its name.
        c.destroy(media.get());
        EXPECT_TRUE(trace.contains(c.trace)) << c.trace;
    }
    EXPECT_EQ(text(media.get(), "media-name"), "Plain") << "nothing was freed";
}

namespace {

/* Filled objects of every type, nested ones holding objects of their own. */
Obj filledBinding() {
    Obj b = binding();
    sheaf_int_object_s *m = nullptr;
    EXPECT_EQ(newMedia(&m, "Cover"), 0);
    // The media is not put in a holder, because the binding owns it once this set succeeds.
    EXPECT_EQ(setObjectAttribute(b.get(), "binding-media", m), 0);
    EXPECT_EQ(setDoubleAttribute(b.get(), "binding-cover-image-shift-x", 2.5), 0);
    EXPECT_EQ(setStringAttribute(b.get(), "binding-output-bin-name", "Bin 2"), 0);
    return b;
}
Obj filledHoleMaking() {
    Obj making = holeMaking();
    // Both lines own a hole, so this object is three levels deep. The order in which the two
    // arguments are built does not matter, as the lines are independent of each other.
    EXPECT_EQ(setTwo(making.get(), "hole-making-hole-lines", newLine(8.0), newLine(9.5)), 0);
    EXPECT_EQ(setIntegerAttribute(making.get(), "hole-making-spacing", SHEAF_HOLE_SPACING_GROUPED2),
              0);
    return making;
}
Obj filledHoleList() {
    Obj list = holeList();
    // One attribute gets two objects and the next a single one, so cloning and comparing meet both
    // lists and lone values.
    EXPECT_EQ(setTwo(list.get(), "hole-list-holes", hole().release(), hole().release()), 0);
    EXPECT_EQ(setObjectAttribute(list.get(), "hole-list-hole-lines", newLine(4.0)), 0);
    return list;
}
Obj filledStitching() {
    Obj s = stitching();
    EXPECT_EQ(setIntegerAttribute(s.get(), "stitching-angle", 45), 0);
    return s;
}
Obj filledTrimming() {
    Obj t = trimming();
    EXPECT_EQ(setDoubleAttribute(t.get(), "trimming-width", 210.0), 0);
    // For an offset 0.0 is within the accepted range, unlike for the width, where 0.0 unsets.
    EXPECT_EQ(setDoubleAttribute(t.get(), "trimming-offset", 0.0), 0);
    return t;
}

} // namespace

// Two clones are taken so that one can be compared with the source and, once the source is
// destroyed, with the other clone.
TEST(Finishing, ClonesCompareEqualAndOutliveTheirSource) {
    struct Case {
        const char *what;
        Obj (*make)();
        const char *nested; /* an object-valued attribute, or none */
    } cases[] = {
        {"binding", filledBinding, "binding-media"},
        {"folding", folding, nullptr},
        {"hole making", filledHoleMaking, "hole-making-hole-lines"},
        {"hole line", holeLine, "hole-line-hole"},
        {"hole list", filledHoleList, "hole-list-holes"},
        {"hole", hole, nullptr},
        {"stitching", filledStitching, nullptr},
        {"trimming", filledTrimming, nullptr},
    };
    for (const auto &c : cases) {
        Obj src = c.make();
        Obj first(cloneObj(src.get()));
        Obj second(cloneObj(src.get()));
        ASSERT_TRUE(first && second) << c.what;
        EXPECT_EQ(compareObjects(first.get(), src.get()), 0) << c.what;
        // The number of set attributes is checked besides the comparison, so a clone that gains or
        // loses one is noticed here too.
        EXPECT_EQ(countSet(first.get()), countSet(src.get())) << c.what;
        if (c.nested) {
            // Different addresses show that the nested object was copied, not shared.
            EXPECT_NE(objectValue(first.get(), c.nested), objectValue(src.get(), c.nested))
                << c.what;
        }
        // Destroying the source also destroys what it owns. A clone that still pointed into it
        // would now be reading freed memory in the comparison below.
        src.reset();
        EXPECT_EQ(compareObjects(first.get(), second.get()), 0)
            << c.what << " after the source is gone";
    }
}

TEST(Finishing, ClonesKeepUnsetValuesUnset) {
    // The count of -1 means "not set" for stitching, so the clone must carry over the absence of a
    // value and not a stored -1.
    Obj s = made(newStitching, -1, 0, SHEAF_STITCH_TYPE_SIDE);
    Obj copy(cloneObj(s.get()));
    EXPECT_FALSE(isSet(copy.get(), "stitching-count"));
    EXPECT_EQ(number(copy.get(), "stitching-type"), SHEAF_STITCH_TYPE_SIDE);
    // A folding cannot be created without a type, so a clone needs some type from the start; it
    // must end with the source's F8-7 whatever it began with.
    Obj f = made(newFolding, "F8-7");
    Obj fcopy(cloneObj(f.get()));
    EXPECT_EQ(text(fcopy.get(), "folding-type"), "F8-7") << "the placeholder fold is replaced";
    // With -2 and 0 the source has no set attribute at all, and its clone must have none either.
    Obj making = made(newHoleMaking, -2, 0);
    EXPECT_EQ(countSet(Obj(cloneObj(making.get())).get()), 0);
}

TEST(Finishing, CompareSeesNestedDifferences) {
    // The two are built separately and share no nested object, so the result 0 below shows that
    // nested objects are compared by their values and not by address.
    Obj a = filledHoleMaking(), b = filledHoleMaking();
    EXPECT_EQ(compareHoleMaking(a.get(), b.get()), 0);
    // Both pointers are borrowed: the line belongs to b and the hole to the line, so neither is
    // freed here. Changing the hole through them changes b itself, two levels down, from an extent
    // x of 5.0 to 9.0.
    sheaf_int_object_s *line = objectValue(b.get(), "hole-making-hole-lines");
    sheaf_int_object_s *h = objectValue(line, "hole-line-hole");
    ASSERT_EQ(setDoubleAttribute(h, "hole-extent-x", 9.0), 0);
    EXPECT_EQ(compareHoleMaking(a.get(), b.get()), 1);
    // The two differ in the angle alone, unset in one and 45 in the other, so an unset value
    // against a set one counts as a difference.
    EXPECT_EQ(compareStitching(stitching().get(), filledStitching().get()), 1);
}

TEST(Finishing, CloneFunctionsRefuseOtherTypes) {
    // The clone functions share one signature, so plain function pointers are enough here.
    int (*clones[])(sheaf_int_object_s **, sheaf_int_object_s *) = {
        cloneBinding,  cloneFolding, cloneHoleMaking, cloneHoleLine,
        cloneHoleList, cloneHole,    cloneStitching,  cloneTrimming,
    };
    sheaf_int_object_s *m = nullptr;
    ASSERT_EQ(newMedia(&m, nullptr), 0);
    Obj media(m);
    for (auto clone : clones) {
        sheaf_int_object_s *out = nullptr;
        // A source of another type is refused with 2 and the out pointer stays null, so there is
        // nothing for the caller to free. A null source gives the same code.
        EXPECT_EQ(clone(&out, media.get()), 2);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(clone(&out, nullptr), 2);
    }
}
