#include "MagnificationMap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using nimbic_engine::MagnificationMap;

namespace {

// Under CTest every test runs in a process of its own, so this is the
// process's first use of the map.
TEST(MagnificationMapTest, NoTextBeforeTheFirstTextFails) {
    try {
        MagnificationMap::getInstance();
        FAIL() << "no exception";
    } catch (const std::domain_error &e) {
        EXPECT_STREQ(e.what(), "MagnificationMap: Initilizing with no data.");
    }
    EXPECT_NO_THROW(MagnificationMap::getInstance(L"copies:1;"));
    EXPECT_EQ(MagnificationMap::getInstance()->getDecimalDigit(L"copies"), 1);
}

TEST(MagnificationMapTest, EntriesOfTheList) {
    struct Case {
        const wchar_t *text;
        const wchar_t *item;
        int digits;
    } const cases[] = {
        {L"", L"copies", 0},
        {L"copies:2;", L"copies", 2},
        {L"copies:2", L"copies", 2},
        {L"copies: 2mm;", L"copies", 2},
        {L"copies:-1;", L"copies", -1},
        {L"copies:1;copies:3;", L"copies", 3},            // the later entry
        {L"copies:1;nocolon;rotated:2;", L"rotation", 0}, // reading stops
        {L":1;copies:2;", L"copies", 0},
        {L"unknown_item:1;copies:2;", L"copies", 2}, // skipped, reading goes on
        {L"copies:x;rotated:2;", L"copies", 0},
        {L"copies:x;rotated:2;", L"rotation", 2},
        {L"copies:99999999999;", L"copies", 0},
        {L"booklet_creepoffset_mm:1;", L"bookbinding_shift_mm", 1}, // by NIMBIC name
        {L"booklet_creepoffset_mm:1;", L"booklet_creepoffset_mm", 0},
    };
    for (const Case &c : cases) {
        const boost::shared_ptr<MagnificationMap> map = MagnificationMap::getInstance(c.text);
        EXPECT_EQ(map->getDecimalDigit(c.item), c.digits) << c.text << L" " << c.item;
    }
}

TEST(MagnificationMapTest, LongEntryEndsTheList) {
    const std::wstring text = L"copies:1" + std::wstring(300, L' ') + L";rotated:2;";
    const boost::shared_ptr<MagnificationMap> map = MagnificationMap::getInstance(text.c_str());
    EXPECT_EQ(map->getDecimalDigit(L"copies"), 1);
    EXPECT_EQ(map->getDecimalDigit(L"rotation"), 0);
}

TEST(MagnificationMapTest, ANewTextReplacesTheMapInPlace) {
    const boost::shared_ptr<MagnificationMap> held = MagnificationMap::getInstance(L"copies:1;");
    EXPECT_EQ(MagnificationMap::getInstance(L"copies:2;"), held);
    EXPECT_EQ(held->getDecimalDigit(L"copies"), 2);
    EXPECT_EQ(MagnificationMap::getInstance()->getDecimalDigit(L"copies"), 2);
}

TEST(MagnificationMapTest, ScalingBothWays) {
    const boost::shared_ptr<MagnificationMap> map =
        MagnificationMap::getInstance(L"copies:2;rotated:1;booklet_creepoffset_mm:-1;");
    EXPECT_DOUBLE_EQ(map->getMagnify(L"copies"), 100);
    EXPECT_DOUBLE_EQ(map->getMagnify(L"bookbinding_shift_mm"), 0.1);
    EXPECT_DOUBLE_EQ(map->getMagnify(L"not_listed"), 1);
    struct Case {
        const wchar_t *item;
        double value;
        const wchar_t *text;
    } const cases[] = {
        {L"copies", 0.5, L"50"},    {L"rotation", 21.5, L"215"},
        {L"rotation", 2.25, L"22"}, {L"rotation", -3.0, L"-30"},
        {L"not_listed", 7.5, L"8"}, {L"bookbinding_shift_mm", 25, L"2"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(map->multilplyMagnification(c.item, c.value), c.text) << c.item << " " << c.value;
}

} // namespace
