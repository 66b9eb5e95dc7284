#include "MediaCatalogValueConverter.h"

#include "desktop_locales.h"
#include "locale_fixture.h"

#include <testsupport/user_locales.h>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace {

typedef MediaCatalogValueConverter MCVC;

const char *const kThrows = "\x01"; // the conversion throws boost::bad_lexical_cast

struct ValueCase {
    const char *name;
    std::string value;
    const char *result; // ASCII; kThrows
};

const ValueCase kValues[] = {
    {"media-units", "", "3"},
    {"media-units", "Inches", "3"},
    {"media-units", "Millimeters", "4"},
    {"media-units", "inches", ""},
    {"media-units", "Points", ""},
    {"media-feed-edge", "1", "LEF"},
    {"media-feed-edge", "2", "SEF"},
    {"media-feed-edge", "3", ""},
    {"media-feed-edge", "", kThrows},
    {"media-feed-edge", "LEF", kThrows},
    {"media-feed-edge", " 1", kThrows},
    {"media-color", "61", "White"},
    {"media-color", "1", "Black"},
    {"media-color", "34", "Color"},
    {"media-color", "99", "99"},
    {"media-color", "Blue", "Blue"},
    {"media-color", "Colored", "Color"},
    {"media-color", "MultiColored", "Color"},
    {"media-color", "velacrest:CustomMediaColor_Teal", "Teal"},
    {"media-color", "velacrest:CustomMediaColor_", ""},
    // The custom prefix counts only at the start of the value.
    {"media-color", "Dark velacrest:CustomMediaColor_Teal", "Dark velacrest:CustomMediaColor_Teal"},
    {"media-color", "", kThrows},
    {"media-color", "99999999999", kThrows},
    {"media-type-details", "Stationery", "Plain"},
    {"media-type-details", "Artificial", "Synthetic"},
    {"media-type-details", "NoCarbonRequired", "NCR"},
    {"media-type-details", "PlasticFolder", "Clearfile"},
    {"media-type-details", "MetallicPearl", "Metallic Pearl"},
    {"media-type-details", "velacrest:CustomMediaType_Card 300", "Card 300"},
    {"media-type-details", "velacrest:CustomMediaType_", ""},
    {"media-type-details", "My velacrest:CustomMediaType_X", "My velacrest:CustomMediaType_X"},
    {"media-type-details", "Cardstock", "Cardstock"},
    {"media-front-coatings", "", ""},
    {"media-front-coatings", "0", "2"},
    {"media-front-coatings", "2", "9"},
    {"media-front-coatings", "9", "13"},
    {"media-front-coatings", "10", ""},
    {"media-front-coatings", "Glossy", kThrows},
    {"media-back-coatings", "", ""},
    {"media-back-coatings", "0", "2"},
    {"media-back-coatings", "2", "9"},
    {"media-back-coatings", "10", ""},
    {"media-back-coatings", "x", kThrows},
    {"media-imagable-side", "0", "2"},
    {"media-imagable-side", "1", "2"},
    {"media-imagable-side", "2", "3"},
    {"media-imagable-side", "3", "4"},
    {"media-imagable-side", "4", ""},
    {"media-imagable-side", "", kThrows},
    {"media-sensitive-edge", "1", "3"},
    {"media-sensitive-edge", "0", "4"},
    {"media-sensitive-edge", "", ""},
    {"media-sensitive-side", "1", "3"},
    {"media-sensitive-side", "0", "4"},
    {"media-sensitive-side", "", ""},
    {"media-read-only", "", "2"},
    {"media-read-only", "0", "4"},
    {"media-read-only", "1", "3"},
    {"media-read-only", "true", ""},
    {"media-set-count", "", "1"},
    {"media-set-count", "5", "5"},
    {"media-color-profile-output-front", "", "None"},
    {"media-color-profile-output-front", "Coated v2", "Coated v2"},
    {"media-color-profile-output-back", "", "None"},
    {"media-color-profile-output-text-front", "", ""},
    {"media-color-profile-output-text-front", "Text v1", "Text v1"},
    {"media-texture", "", "2"},
    {"media-texture", "Smooth", "4"},
    {"media-texture", "velacrest:Embossed", "3"},
    {"media-texture", "velacrest:Wove", "31"},
    {"media-texture", "Embossed", "Embossed"},
    {"media-stock", "", "3"},
    {"media-stock", "Bond", "4"},
    {"media-stock", "Cotton", "Cotton"},
    {"media-hole-count", "-1", "-1"},
    {"media-hole-count", "2", "2"},
    {"media-x-dimension", "", "0"},
    {"media-x-dimension", "8.5", "8500"},
    {"media-y-dimension", "-3.5", "-3500"},
    {"media-tab-width", "1e3", "1000000"},
    {"media-print-registration-tumble-back-y", "0.25", "250"},
    {"media-x-dimension", "abc", kThrows},
    {"media-x-dimension", "8.5pt", kThrows},
    {"media-id", "A4 Plain 80", "A4 Plain 80"},
    {"media-weight", "80", "80"},
    {"media-foo", "anything", "anything"},
    {"media-color-details", "61", "61"},
};

TEST(MediaCatalogValues, Table) {
    for (const ValueCase &c : kValues) {
        SCOPED_TRACE(std::string(c.name) + " = '" + c.value + "'");
        if (c.result == kThrows) {
            EXPECT_THROW(MCVC::convertPPDValueToNIMBICValue(c.name, c.value),
                         boost::bad_lexical_cast);
            continue;
        }
        const std::string expected = c.result;
        EXPECT_EQ(MCVC::convertPPDValueToNIMBICValue(c.name, c.value),
                  std::wstring(expected.begin(), expected.end()));
    }
}

TEST(MediaCatalogValues, ScaledValueIsWrittenAsComputed) {
    wchar_t expected[64];
    std::swprintf(expected, 64, L"%.17g", 1.001 * 1000);
    const std::wstring scaled = MCVC::convertPPDValueToNIMBICValue("media-tab-offset", "1.001");
    EXPECT_EQ(scaled, expected);
    EXPECT_NE(scaled, L"1001");
}

// Catalog lengths are read and written in the "C" form whatever locale the
// host has set, the C++ global one included.
TEST(MediaCatalogValues, RangeValuesInTheCFormUnderEveryUserLocale) {
    const std::wstring computed = MCVC::convertRangeItemValue("media-tab-offset", "1.001");
    nimbic_test::underEveryUserLocale(nimbic_test::CxxLocale::kUsers, [&] {
        EXPECT_EQ(MCVC::convertRangeItemValue("media-x-dimension", "8.5"), L"8500");
        EXPECT_EQ(MCVC::convertRangeItemValue("media-tab-shift", "-3.5"), L"-3500");
        EXPECT_EQ(MCVC::convertRangeItemValue("media-tab-offset", "1.001"), computed);
        EXPECT_EQ(MCVC::convertRangeItemValue("media-y-dimension", "-inf"), L"-inf");
        EXPECT_THROW(MCVC::convertRangeItemValue("media-x-dimension", "8,5"),
                     boost::bad_lexical_cast);
    });
}

TEST(MediaCatalogValues, GroupEntryPointsKeepToTheirLists) {
    EXPECT_EQ(MCVC::convertRangeItemValue("media-weight", "8.5"), L"8.5");
    EXPECT_EQ(MCVC::convertPickoneItemValue("media-stock", "Bond"), L"Bond");
    EXPECT_EQ(MCVC::convertPickoneItemValue2("media-units", "Inches"), L"Inches");
    EXPECT_EQ(MCVC::convertPickoneItemValue2("media-stock", "Bond"), L"4");
    // The converters themselves ignore the name.
    EXPECT_EQ(MCVC::convertMediaUnit("anything", "Millimeters"), L"4");
}

// Catalog values are UTF-8: they widen as UTF-8 under every locale a host
// may run in, a program that never calls setlocale ("C") too.
TEST(MediaCatalogValues, ValuesWidenAsUtf8UnderEveryHostLocale) {
    const std::string why = testsupport::underEveryHostLocale([](const std::string &locale) {
        EXPECT_EQ(MCVC::convertPPDValueToNIMBICValue("media-id", "Papier gl\xc3\xa4nzend"),
                  L"Papier gl\u00e4nzend")
            << locale;
        EXPECT_EQ(MCVC::convertPPDValueToNIMBICValue("media-comment", "\xe7\xb4\x99"), L"\u7d19")
            << locale;
        EXPECT_EQ(MCVC::convertPPDValueToNIMBICValue("media-id", "bad \xff"), L"") << locale;
        EXPECT_EQ(MCVC::convertPPDValueToNIMBICValue("media-type-details",
                                                     "velacrest:CustomMediaType_\xc3\xa9"),
                  L"\u00e9")
            << locale;
        EXPECT_EQ(MCVC::convertPPDValueToNIMBICValue("media-color",
                                                     "velacrest:CustomMediaColor_Gr\xc3\xbcn"),
                  L"Gr\u00fcn")
            << locale;
    });
    if (!why.empty()) GTEST_SKIP() << why;
}

TEST(MediaCatalogKeys, Map) {
    EXPECT_EQ(MCVC::mapPPDKeyToNimbicKey().size(), 43u);
    struct Case {
        const char *name;
        const wchar_t *key;
    } const cases[] = {
        {"media-id", L"media_name"},
        {"media-x-dimension", L"xfeed_dir"},
        {"media-front-coatings", L"front_coating"},
        {"media-back-coatings", L"back_coating"},
        {"media-imagable-side", L"can_duplex"},
        {"media-print-registration-tumble-back-y", L"print_reg_duplex_tumble_back_feed"},
        {"media-color-profile-output-smooth-shades-back", L"output_icc_profile_back_smooth_shade"},
        {"media-texture", L"textured"},
        {"media-hole-count", L"hole_type"},
        {"media-stock", L"stock_type"},
        {"media-color-details", L""},
        {"media-front-coating-detail", L""},
        {"Media-ID", L""},
        {"", L""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MCVC::convertPPDKeyToNIMBICKey(c.name), c.key) << c.name;
}

TEST(MediaCatalogEntry, EntryRules) {
    struct Case {
        MCVC::PpdEntry entry;
        MCVC::CatalogEntry catalog;
        MCVC::PpdEntry entryAfter;
    } const cases[] = {
        {{{"media-id", "A"}},
         {{L"media_name", L"A"}, {L"type", L""}},
         {{"media-id", "A"}, {"media-type-details", ""}, {"media-color-details", ""}}},
        {{{"media-type-details", "Stationery"}, {"media-front-coating-detail", "2"}},
         {{L"type", L"Metallic Pearl"}},
         {{"media-type-details", "MetallicPearl"},
          {"media-front-coating-detail", "2"},
          {"media-color-details", ""}}},
        {{{"media-type-details", "Stationery"}, {"media-front-coating-detail", "1"}},
         {{L"type", L"Magnetic"}},
         {{"media-type-details", "Magnetic"},
          {"media-front-coating-detail", "1"},
          {"media-color-details", ""}}},
        {{{"media-type-details", "Stationery"}},
         {{L"type", L"Plain"}},
         {{"media-type-details", "Stationery"},
          {"media-front-coating-detail", ""},
          {"media-color-details", ""}}},
        {{{"media-type-details", "Labels"}, {"media-front-coating-detail", "1"}},
         {{L"type", L"Labels"}},
         {{"media-type-details", "Labels"},
          {"media-front-coating-detail", "1"},
          {"media-color-details", ""}}},
        {{{"media-color", "1"}, {"media-color-details", "61"}},
         {{L"color", L"White"}, {L"type", L""}},
         {{"media-color", "61"}, {"media-color-details", "61"}, {"media-type-details", ""}}},
    };
    for (const Case &c : cases) {
        MCVC::PpdEntry entry = c.entry;
        EXPECT_EQ(MCVC::convertAttribute(entry), c.catalog);
        EXPECT_EQ(entry, c.entryAfter);
    }
}

TEST(MediaCatalogEntry, WholeEntry) {
    MCVC::PpdEntry entry{
        {"media-id", "Gloss 200"},
        {"media-x-dimension", "595.5"},
        {"media-y-dimension", "842"},
        {"media-units", "Millimeters"},
        {"media-feed-edge", "2"},
        {"media-weight", "200"},
        {"media-color", "velacrest:CustomMediaColor_Sand"},
        {"media-type-details", "Stationery"},
        {"media-front-coatings", "3"},
        {"media-imagable-side", "2"},
        {"media-texture", "Smooth"},
        {"media-hole-count", "0"},
        {"media-stock", ""},
        {"media-comment", "house paper"},
        {"media-vendor-note", "dropped"},
    };
    const MCVC::CatalogEntry expected{
        {L"media_name", L"Gloss 200"}, {L"xfeed_dir", L"595500"},
        {L"feed_dir", L"842000"},      {L"display_unit", L"4"},
        {L"orientation", L"SEF"},      {L"weight", L"200"},
        {L"color", L"Sand"},           {L"type", L"Plain"},
        {L"front_coating", L"4"},      {L"can_duplex", L"3"},
        {L"textured", L"4"},           {L"hole_type", L"0"},
        {L"stock_type", L"3"},         {L"description", L"house paper"},
    };
    EXPECT_EQ(MCVC::convertAttribute(entry), expected);
}

TEST(MediaCatalogEntry, AFaultyNumberThrowsAndKeepsTheRuleChanges) {
    MCVC::PpdEntry entry{{"media-type-details", "Stationery"},
                         {"media-front-coating-detail", "1"},
                         {"media-feed-edge", "LEF"}};
    EXPECT_THROW(MCVC::convertAttribute(entry), boost::bad_lexical_cast);
    EXPECT_EQ(entry.at("media-type-details"), "Magnetic");
    EXPECT_EQ(entry.count("media-color-details"), 1u);
}

} // namespace
