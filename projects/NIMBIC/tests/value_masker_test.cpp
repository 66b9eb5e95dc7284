/*
 * Checks the rules that rewrite print settings in place. The first tests hand a map of items to
 * the masker and compare the whole map afterwards, so an item that is wrongly added, changed or
 * dropped shows up. The catalog tests pass an item name with one value and expect a change only
 * where the name matches exactly.
 */
#include "NIMBICValueMasker.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using varnholt_driver::NIMBICValueMasker;

namespace {

typedef std::map<std::wstring, std::wstring> Items;

// A forced item is overwritten when present, as staple goes from "on" to "off", and added when
// absent, as punch is. Items outside the rule, such as copies, stay as they were.
TEST(ValueMaskerExclusion, RingBindingForcesItsItems) {
    Items items = {{L"finishingtype", L"ringbind"},
                   {L"staple", L"on"},
                   {L"supportcollate", L"off"},
                   {L"copies", L"3"}};
    NIMBICValueMasker::maskValueForUIExclusion(items);
    const Items expected = {
        {L"finishingtype", L"ringbind"},
        {L"outputtray", L"ring_binder_tray"},
        {L"offset_set", L"off"},
        {L"punch", L"off"},
        {L"staple", L"off"},
        {L"fold", L"off"},
        {L"fold_component", L"off"},
        {L"supportcollate", L"off"}, // not forced
        {L"copies", L"3"},
    };
    EXPECT_EQ(items, expected);
}

// Beyond what ring binding forces, this turns supportcollate on and reverse_order off, and it
// picks another output tray.
TEST(ValueMaskerExclusion, PerfectBindingAlsoCollatesAndKeepsOrder) {
    Items items = {{L"finishingtype", L"perfectbind"}, {L"reverse_order", L"on"}};
    NIMBICValueMasker::maskValueForUIExclusion(items);
    const Items expected = {
        {L"finishingtype", L"perfectbind"},
        {L"outputtray", L"perfectbinderlowerlefttray"},
        {L"supportcollate", L"on"},
        {L"offset_set", L"off"},
        {L"punch", L"off"},
        {L"staple", L"off"},
        {L"fold", L"off"},
        {L"fold_component", L"off"},
        {L"reverse_order", L"off"},
    };
    EXPECT_EQ(items, expected);
}

// The finishing type is compared with its case, so "Ringbind" triggers nothing. An empty map must
// stay empty and not gain a finishingtype entry.
TEST(ValueMaskerExclusion, OtherFinishingLeavesTheMapAlone) {
    const Items cases[] = {
        {{L"finishingtype", L"standard"}, {L"staple", L"on"}},
        {{L"staple", L"on"}},
        {{L"finishingtype", L"Ringbind"}, {L"staple", L"on"}},
        {},
    };
    for (const Items &before : cases) {
        // The masker edits its argument, so each row is copied and the original serves as the
        // expected result.
        Items items = before;
        NIMBICValueMasker::maskValueForUIExclusion(items);
        EXPECT_EQ(items, before);
    }
}

// Only "3" and "4" have results of their own, "-1" and "0". Every other value tried here, the
// empty one included, becomes "-2". The item name must match exactly: "Hole_type" leaves its value
// alone.
TEST(ValueMaskerCatalog, HoleTypeCodes) {
    struct Case {
        const wchar_t *item, *value, *result;
    } const cases[] = {
        {L"hole_type", L"3", L"-1"}, {L"hole_type", L"4", L"0"}, {L"hole_type", L"5", L"-2"},
        {L"hole_type", L"2", L"-2"}, {L"hole_type", L"", L"-2"}, {L"hole_type", L"-1", L"-2"},
        {L"punch", L"3", L"3"},      {L"Hole_type", L"3", L"3"},
    };
    for (const Case &c : cases) {
        std::wstring value = c.value;
        NIMBICValueMasker::convertHoleType(c.item, value);
        EXPECT_EQ(value, c.result) << c.item << L" " << c.value;
    }
}

// Each prefix belongs to one item: the type prefix stays on a color and the color prefix on a
// type. A value that consists of the prefix alone becomes empty.
TEST(ValueMaskerCatalog, CustomPrefixComesOffOnlyAtTheStart) {
    struct Case {
        const wchar_t *item, *value, *result;
    } const cases[] = {
        {L"type", L"CustomMediaType_Heavy", L"Heavy"},
        {L"color", L"CustomMediaColor_Blue", L"Blue"},
        {L"type", L"Plain", L"Plain"},
        {L"color", L"CustomMediaType_Blue", L"CustomMediaType_Blue"},
        {L"type", L"CustomMediaColor_Blue", L"CustomMediaColor_Blue"},
        {L"type", L"CustomMediaType_", L""},
        // A prefix further in is part of the name.
        {L"type", L"MyCustomMediaType_Heavy", L"MyCustomMediaType_Heavy"},
        {L"color", L"xCustomMediaColor_Blue", L"xCustomMediaColor_Blue"},
        {L"media_name", L"CustomMediaType_Heavy", L"CustomMediaType_Heavy"},
    };
    for (const Case &c : cases) {
        std::wstring value = c.value;
        NIMBICValueMasker::removeCustomPrefix(c.item, value);
        EXPECT_EQ(value, c.result) << c.item << L" " << c.value;
    }
}

// The order of the arguments is the order of the elements.
TEST(ValueMaskerCatalog, PairVector) {
    EXPECT_EQ(NIMBICValueMasker::getVectorWstring(L"a", L"b"),
              (std::vector<std::wstring>{L"a", L"b"}));
}

} // namespace
