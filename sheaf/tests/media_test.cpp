// The media object: its table, value checks and traces, the custom-size
// name rule, clone, compare, equality, dimension swap and extension hooks.
#include "set_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

using set_cases::Attr;
using set_cases::countSet;
using set_cases::isSet;
using set_cases::Kind;
using set_cases::number;
using set_cases::Obj;
using set_cases::SetCase;
using set_cases::text;
using sheaf_test::TraceCapture;

namespace {

// Setting this row to 1 also rewrites media-name, so tests that use it have two rows to watch. It
// is kept as a constant because both the case tables and the direct calls name it.
const char kIntervention[] = "media-operator-intervention-for-custom-dimension";
const char kNotCustom[] = "Value of MEDIA_NAME must be CUSTOM when value of "
                          "MEDIA_OPERATOR_INTERVENTION_FOR_CUSTOM_DIMENSION=true";

// Returns an Obj that destroys the media at the end of its scope. A failed newMedia is reported
// with EXPECT_EQ, because ASSERT_EQ returns void and cannot be used in a function that returns a
// value; if the pointer stayed null, the caller gets an empty Obj.
Obj media(const char *name = nullptr) {
    sheaf_int_object_s *m = nullptr;
    EXPECT_EQ(newMedia(&m, name), 0);
    return Obj(m);
}

} // namespace

TEST(Media, TableListsItsRowsInOrder) {
    char **names = nullptr;
    ASSERT_EQ(getMediaAttributes(&names), 0);
    ASSERT_EQ(countAttributes(names), 89);
    // With 89 rows the last index is 88 and 44 is the exact middle. A row added in one half and
    // removed in the other keeps the count at 89 but still shifts one of these texts.
    EXPECT_STREQ(names[0], "media-amount-used");
    EXPECT_STREQ(names[44], "media-hole-list");
    EXPECT_STREQ(names[88], "media-y-dimension-in-units");
    freeAttributeNames(names);

    Obj m = media();
    // countNames frees the list it is given, so the result of getAttributeNames can be passed
    // straight in without a leak.
    EXPECT_EQ(set_cases::countNames(getAttributeNames(m.get())), 89)
        << "listed through the name map";
    EXPECT_STREQ(getObjectType(m.get()), "SHEAF_MEDIA");
    EXPECT_EQ(getIsExtension(m.get()), 0);
}

TEST(Media, NewMediaStartsNotSet) {
    Obj plain = media("Plain");
    // Just the name counts as set. The other rows may hold a stored default, but that default
    // reads as not set.
    EXPECT_EQ(countSet(plain.get()), 1);
    EXPECT_EQ(text(plain.get(), "media-name"), "Plain");
    // The temporary Obj lives until the end of the full expression, so the raw pointer stays valid
    // while countSet walks the media.
    EXPECT_EQ(countSet(media().get()), 0);
    // The default that stands for not set differs by row: 999999 here and -2 for the hole count.
    // number() returns it because it reads the stored value without asking hasNextValue.
    EXPECT_EQ(number(plain.get(), "media-print-registration-simplex-x"), 999999.0);
    EXPECT_EQ(number(plain.get(), "media-hole-count"), -2);

    sheaf_int_object_s *m = nullptr;
    TraceCapture trace;
    // On a refused name the out pointer stays null, so there is nothing for the caller to destroy.
    EXPECT_EQ(newMedia(&m, "  "), 2);
    EXPECT_EQ(m, nullptr);
    EXPECT_TRUE(trace.contains(
        "Attempted to set media-name to empty string or a string that contains only spaces.\n"));
    EXPECT_EQ(newMedia(nullptr, "Plain"), 2);
}

// The cases run in order on one media, so each starts from what the earlier ones stored. New cases
// for a row must fit the value left there, since runSetCase compares a refused set with the value
// just before it.
TEST(Media, ChecksAndTraces) {
    // NaN compares false with every bound, so a check written as "refuse when below 0" would let
    // it through; the NaN cases require a refusal. An int is accepted on a real row and meets the
    // same range check (media-weight with -3), while a real on an int row is refused for its kind.
    // Those refusals carry no trace text, which makes runSetCase demand that no line starts with
    // "Attempted".
    const SetCase cases[] = {
        // texts that must not be blank, and those that hold no blank at all
        {"media-color-details", Kind::Text, 0, " \t", 2,
         "Attempted to set media-color-details to empty string or a string that contains only "
         "spaces.\n"},
        {"media-units", Kind::Text, 0, "", 2,
         "Attempted to set media-units to empty string or a string that contains only spaces.\n"},
        {"media-input-tray-name", Kind::Text, 0, "Tray 1", 0, nullptr},
        {"media-stock", Kind::Text, 0, "", 2,
         "Attempted to set media-stock to empty string or a string that contains only spaces.\n"},
        {"media-stock", Kind::Text, 0, "Bond paper", 2,
         "Attempted to set media-stock to Bond paper, Spaces are not allowed.\n"},
        {"media-texture", Kind::Text, 0, "a\tb", 2,
         "Attempted to set media-texture to a\tb, Spaces are not allowed.\n"},
        {"media-type-details", Kind::Text, 0, "Plain", 0, nullptr},
        {"media-comment", Kind::Text, 0, "  ", 0, nullptr},
        {"media-name", Kind::Text, 0, nullptr, 0, nullptr},
        // numbers
        {"media-hole-count", Kind::Int, -3, nullptr, 2,
         "Attempted to set media-hole-count to -3, must be greater than -3\n"},
        {"media-hole-count", Kind::Int, -2, nullptr, 0, nullptr},
        {"media-hole-count", Kind::Int, -1, nullptr, 0, nullptr},
        {"media-preprinted", Kind::Int, 2, nullptr, 2,
         "Attempted to set media-preprinted to 2, must be \t\t\t\t\t\t\ttrue, false, or "
         "not_set.\n"},
        {"media-sensitive-side", Kind::Int, -5, nullptr, 2,
         "Attempted to set media-sensitive-side to -5, must be \t\t\t\t\t\t\ttrue, false, or "
         "not_set.\n"},
        {"media-auto-select", Kind::Int, 1, nullptr, 0, nullptr},
        {"media-sensitive-edge", Kind::Int, -1, nullptr, 0, nullptr},
        {"media-recycled-percentage", Kind::Real, 100.5, nullptr, 2,
         "Attempted to set media-recycled-percentage to 100.5, must be \t\t\t\t\t\t\t-1 or greater "
         "than or equal to 0 \t\t\t\t\t\t\tand less than or equal to 100.\n"},
        {"media-recycled-percentage", Kind::Real, NAN, nullptr, 2,
         "Attempted to set media-recycled-percentage to nan, must be \t\t\t\t\t\t\t-1 or greater "
         "than or equal to 0 \t\t\t\t\t\t\tand less than or equal to 100.\n"},
        {"media-recycled-percentage", Kind::Real, 100.0, nullptr, 0, nullptr},
        {"media-recycled-percentage", Kind::Real, -1.0, nullptr, 0, nullptr},
        {"media-set-count", Kind::Int, 0, nullptr, 2,
         "Attempted to set media-set-count to 0, must be \t\t\t\t\t\t\tgreater than 0 or equal to "
         "-1.\n"},
        {"media-set-count", Kind::Int, 3, nullptr, 0, nullptr},
        {"media-catalog-max-entries", Kind::Int, -2, nullptr, 2,
         "Attempted to set media-catalog-max-entries to -2, must be \t\t\t\t\t\t\tgreater than or "
         "equal to 0 or -1 for unsetting the value.\n"},
        {"media-catalog-max-entries", Kind::Int, 0, nullptr, 0, nullptr},
        {"media-weight", Kind::Real, -0.5, nullptr, 2,
         "Attempted to set media-weight to -0.5, must be \t\t\t\t\t\t\tgreater than or equal to "
         "0.\n"},
        {"media-tab-shift", Kind::Real, NAN, nullptr, 2,
         "Attempted to set media-tab-shift to nan, must be \t\t\t\t\t\t\tgreater than or equal to "
         "0.\n"},
        {"media-weight", Kind::Int, -3, nullptr, 2,
         "Attempted to set media-weight to -3, must be \t\t\t\t\t\t\tgreater than or equal to "
         "0.\n"},
        {"media-weight", Kind::Real, 80.0, nullptr, 0, nullptr},
        {"media-x-dimension", Kind::Real, -1.0, nullptr, 2,
         "Attempted to set media-x-dimension to -1, must be \t\t\t\t\t\t\tgreater than 0.\n"},
        {"media-tab-width", Kind::Real, NAN, nullptr, 2,
         "Attempted to set media-tab-width to nan, must be \t\t\t\t\t\t\tgreater than 0.\n"},
        {"media-y-dimension", Kind::Real, 0.0, nullptr, 0, nullptr},
        {"media-thickness", Kind::Real, -7.0, nullptr, 0, nullptr},
        {"media-opacity", Kind::Int, 2, nullptr, 0, nullptr},
        {kIntervention, Kind::Int, 2, nullptr, 2,
         "Attempted to set media-operator-intervention-for-custom-dimension to 2, must be true, "
         "false, or not_set.\n"},
        // kinds that do not fit the row
        {"media-set-count", Kind::Real, 3.0, nullptr, 2, nullptr},
        {"media-name", Kind::Int, 3, nullptr, 2, nullptr},
        {"media-no-such", Kind::Int, 3, nullptr, 3, nullptr},
    };
    Obj m = media();
    for (const auto &c : cases)
        set_cases::runSetCase(m.get(), c);
    // runSetCase does not read back a value that was accepted, so this is the proof that one was
    // stored: media-weight refused -0.5 and -3, then took 80, and the later cases left it alone.
    EXPECT_EQ(number(m.get(), "media-weight"), 80.0);
}

TEST(Media, CustomDimensionNamesTheMedia) {
    Obj m = media("Plain");
    // Turning the intervention on replaces the name Plain with Custom; the caller does not have to
    // set it.
    ASSERT_EQ(setIntegerAttribute(m.get(), kIntervention, 1), 0);
    EXPECT_EQ(text(m.get(), "media-name"), "Custom");

    // The order carries the test. While the intervention is 1, Plain is refused and Custom
    // accepted; the case with -1 lifts the rule, and only then does Plain pass. With that case
    // moved to the end, the last name would be refused.
    const SetCase cases[] = {
        {"media-name", Kind::Text, 0, "Plain", 2, kNotCustom},
        {"media-name", Kind::Text, 0, "Custom", 0, nullptr},
        {kIntervention, Kind::Int, 1, nullptr, 0, nullptr},
        {kIntervention, Kind::Int, -1, nullptr, 0, nullptr},
        {"media-name", Kind::Text, 0, "Plain", 0, nullptr},
    };
    for (const auto &c : cases)
        set_cases::runSetCase(m.get(), c);
    EXPECT_EQ(text(m.get(), "media-name"), "Plain");
}

TEST(Media, SwapDimensionsLeavesTheUnitsAlone) {
    Obj m = media();
    setDoubleAttribute(m.get(), "media-x-dimension", 210.0);
    setDoubleAttribute(m.get(), "media-y-dimension", 297.0);
    setDoubleAttribute(m.get(), "media-x-dimension-in-units", 8.5);
    // The values trade places, so 210 by 297 becomes 297 by 210. The in-units row is a separate
    // attribute and keeps its 8.5.
    swapDimensions(m.get());
    EXPECT_EQ(number(m.get(), "media-x-dimension"), 297.0);
    EXPECT_EQ(number(m.get(), "media-y-dimension"), 210.0);
    EXPECT_EQ(number(m.get(), "media-x-dimension-in-units"), 8.5);
    // No expectation follows: the test passes if the call with null returns at all.
    swapDimensions(nullptr);
}

TEST(Media, EqualsAndCompare) {
    Obj a = media("Plain"), b = media("Plain");
    // The two functions answer in opposite senses: mediaEquals gives 1 for a match, compareMedia
    // gives 0.
    EXPECT_EQ(mediaEquals(a.get(), b.get()), 1);
    EXPECT_EQ(compareMedia(a.get(), b.get()), 0);
    setStringAttribute(b.get(), "media-comment", "for covers");
    EXPECT_EQ(mediaEquals(a.get(), b.get()), 0);
    EXPECT_EQ(compareMedia(a.get(), b.get()), 1);
    // The general entry point must reach the same verdict as the typed call, which shows that the
    // media registered its compare function.
    EXPECT_EQ(compareObjects(a.get(), b.get()), 1);

    EXPECT_EQ(mediaEquals(a.get(), a.get()), 1);
    EXPECT_EQ(mediaEquals(a.get(), nullptr), 0);
    sheaf_int_object_s *hole = nullptr;
    ASSERT_EQ(newHoleEmpty(&hole), 0);
    Obj other(hole);
    EXPECT_EQ(mediaEquals(a.get(), other.get()), 0) << "type texts differ";
}

TEST(Media, CloneIsIndependentOfItsSource) {
    Obj src = media("Plain");
    setDoubleAttribute(src.get(), "media-weight", 80.0);
    setStringAttribute(src.get(), "media-comment", "heavy");
    // Neither pointer is wrapped in an Obj: once set, the hole belongs to the list and the list to
    // the media, and an owner here would free them a second time.
    sheaf_int_object_s *list = nullptr, *hole = nullptr;
    ASSERT_EQ(newHoleList(&list), 0);
    ASSERT_EQ(newHole(&hole, 2, 10.0, 20.0, 5.0, 5.0), 0);
    ASSERT_EQ(setObjectAttribute(list, "hole-list-holes", hole), 0);
    ASSERT_EQ(setObjectAttribute(src.get(), "media-hole-list", list), 0);

    sheaf_int_object_s *raw = nullptr;
    ASSERT_EQ(cloneMedia(&raw, src.get()), 0);
    Obj copy(raw);
    EXPECT_EQ(compareMedia(copy.get(), src.get()), 0);
    sheaf_int_object_s *copied_list = set_cases::objectValue(copy.get(), "media-hole-list");
    ASSERT_NE(copied_list, nullptr);
    // Equal content at a different address shows that the list was copied and not shared.
    EXPECT_NE(copied_list, list);

    // The source goes first on purpose. If the clone had kept pointers into it, the reads below
    // would touch freed memory. copied_list is lent by the copy, so it stays usable.
    src.reset();
    EXPECT_EQ(text(copy.get(), "media-comment"), "heavy");
    sheaf_int_object_s *copied_hole = set_cases::objectValue(copied_list, "hole-list-holes");
    ASSERT_NE(copied_hole, nullptr);
    EXPECT_EQ(number(copied_hole, "hole-center-y"), 20.0);
    Obj again(cloneObj(copy.get()));
    EXPECT_EQ(compareObjects(again.get(), copy.get()), 0);
}

TEST(Media, CloneAddsNoNameItsSourceLacks) {
    // The source is put in a state the name rule does not produce by itself: intervention on, name
    // unset. A clone that copied the intervention through the ordinary set would get Custom as a
    // side effect and no longer match its source.
    Obj src = media();
    ASSERT_EQ(setIntegerAttribute(src.get(), kIntervention, 1), 0);
    ASSERT_EQ(setStringAttribute(src.get(), "media-name", nullptr), 0) << "a name may be unset";
    Obj copy(cloneObj(src.get()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(number(copy.get(), kIntervention), 1);
    EXPECT_FALSE(isSet(copy.get(), "media-name"));
    EXPECT_EQ(compareMedia(copy.get(), src.get()), 0);
}

TEST(Media, RefusesSourcesOfAnotherType) {
    sheaf_int_object_s *hole = nullptr, *out = nullptr;
    ASSERT_EQ(newHoleEmpty(&hole), 0);
    Obj other(hole);
    EXPECT_EQ(cloneMedia(&out, other.get()), 2);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(cloneMedia(&out, nullptr), 2);
    EXPECT_EQ(cloneMedia(nullptr, other.get()), 2);

    TraceCapture trace;
    // The hole must survive this call, since its Obj destroys it at the end of the test;
    // destroyMedia may do no more than trace.
    destroyMedia(other.get());
    EXPECT_TRUE(trace.contains("passed invalid object to destroyMedia\n"));
    EXPECT_EQ(getMediaAttrValue(nullptr, "media-name"), nullptr);
}

// A client's extension: one int of data, compared and copied by the hooks.
namespace {

// A nonzero value makes cloneExt fail with that status. It is shared by the tests of the fixture,
// which puts it back to 0 after each one.
int g_clone_status = 0;

// calloc zeroes the int, so ext-value reads 0 on a new media and on a clone until cloneExt has
// run.
void *createExt() {
    auto *v = static_cast<int *>(std::calloc(1, sizeof(int)));
    return v;
}
void destroyExt(sheaf_int_object_s *obj) {
    std::free(getData(obj));
}
// Null for a foreign name lets the lookup go on to the media behind. For its own name it returns a
// new attribute that the caller has to destroy.
sheaf_int_attr_s *getExt(void *data, const char *name) {
    if (std::strcmp(name, "ext-value") != 0) return nullptr;
    sheaf_int_attr_s *a = nullptr;
    newAttribute(&a, name, VT_INTEGER, data);
    return a;
}
// Status 3 means the name is not known here, and the set then moves on to the media behind.
// Returning 2 would end it as a refusal, and no media row could be set through the extension.
int setExt(void *data, sheaf_int_attr_s *attr) {
    int v = 0;
    if (std::strcmp(getName(attr), "ext-value") != 0 || !sheaf::firstInt(attr, &v)) return 3;
    *static_cast<int *>(data) = v;
    return 0;
}
int cloneExt(sheaf_int_object_s *target, sheaf_int_object_s *src) {
    if (g_clone_status) return g_clone_status;
    *static_cast<int *>(getData(target)) = *static_cast<int *>(getData(src));
    return 0;
}
// Follows the sense of compareMedia: 0 for equal data, 1 for a difference.
int compareExt(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return *static_cast<int *>(getData(a)) != *static_cast<int *>(getData(b));
}

class MediaExtension : public ::testing::Test {
  protected:
    void SetUp() override {
        // The hooks are positional. Counted from 0, clone is slot 6 and compare is slot 7; slots 4
        // and 5 stay null because this extension does not use them.
        media_extension_functions[0] = {createExt, destroyExt, getExt,   setExt,
                                        nullptr,   nullptr,    cloneExt, compareExt};
    }
    // The hook table is global, so without this reset media made by later tests would become
    // extensions too. It runs after the test body has ended, when the body's own media are already
    // destroyed.
    void TearDown() override {
        media_extension_functions[0] = {};
        g_clone_status = 0;
    }
};

} // namespace

TEST_F(MediaExtension, HooksRunAroundTheMedia) {
    Obj a = media("Plain");
    ASSERT_EQ(getIsExtension(a.get()), 1);
    sheaf_int_object_s *base = getParent(a.get());
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(getIsExtension(base), 0);
    EXPECT_EQ(text(a.get(), "media-name"), "Plain") << "answered by the media behind";
    ASSERT_EQ(setIntegerAttribute(a.get(), "ext-value", 7), 0);

    sheaf_int_object_s *raw = nullptr;
    ASSERT_EQ(cloneMedia(&raw, a.get()), 0);
    Obj copy(raw);
    EXPECT_EQ(number(copy.get(), "ext-value"), 7) << "slot 6 copied the extension data";
    EXPECT_EQ(compareMedia(copy.get(), a.get()), 0);

    // All media rows still match and just the extension int differs, 8 against 7. That separates
    // the two calls: compareMedia asks the extension hook, mediaEquals looks at the rows alone.
    setIntegerAttribute(copy.get(), "ext-value", 8);
    EXPECT_EQ(compareMedia(copy.get(), a.get()), 1) << "slot 7 decides first";
    EXPECT_EQ(mediaEquals(copy.get(), a.get()), 1) << "extension data is not an attribute row";

    // setExt answers 3 for this name, so the 100 lands in the media behind, and the swap has to
    // find it there from the extension object.
    setDoubleAttribute(a.get(), "media-x-dimension", 100.0);
    swapDimensions(a.get());
    EXPECT_EQ(number(a.get(), "media-y-dimension"), 100.0);
}

TEST_F(MediaExtension, FailingExtensionCloneFailsTheClone) {
    Obj a = media();
    g_clone_status = 5;
    sheaf_int_object_s *out = nullptr;
    TraceCapture trace;
    // The hook's own status comes back unchanged and the out pointer stays null, so a half-made
    // clone is not handed to the caller.
    EXPECT_EQ(cloneMedia(&out, a.get()), 5);
    EXPECT_EQ(out, nullptr);
    EXPECT_TRUE(trace.contains("clone extension object failed. status=5"));
}
