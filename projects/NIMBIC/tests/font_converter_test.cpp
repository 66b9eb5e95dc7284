#include "FontConverter.h"

#include "locale_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

TEST(FontConverter, Conversions) {
    struct Case {
        std::wstring psd;
        std::wstring nimbic;
    } const cases[] = {
        {L"Courier", L"Courier"},
        {L"Helvetica-Condensed", L"Helvetica-Condensed"},
        {L"Times-Roman", L"Times-Roman"},
        {L"Courier-Bold", L"velacrest:Courier-Bold"},
        {L"AlbertusMT", L"velacrest:AlbertusMT"},
        {L"Wingdings", L"velacrest:Wingdings-Regular"},
        {L"Jun101-Light", L"velacrest:Jun101-Light"},
    };
    CaptureStderr();
    for (const Case &c : cases) {
        EXPECT_EQ(FontConverter::toNIMBICValue(c.psd), c.nimbic);
        EXPECT_EQ(FontConverter::toPSDValue(c.nimbic), c.psd);
    }
    EXPECT_EQ(GetCapturedStderr(), "");
}

TEST(FontConverter, MissesGiveEmptyTextAndADebugLine) {
    const std::string notFound = "Unable to find key in unordered_map.";
    struct Case {
        std::wstring (*convert)(const std::wstring &);
        std::wstring name;
        std::string line;
    } const cases[] = {
        {FontConverter::toNIMBICValue, L"Arial", "DEBUG: \"Arial\" : " + notFound + "\n"},
        {FontConverter::toNIMBICValue, L"courier", "DEBUG: \"courier\" : " + notFound + "\n"},
        {FontConverter::toNIMBICValue, L"", "DEBUG: \"\" : " + notFound + "\n"},
        {FontConverter::toPSDValue, L"velacrest:Courier",
         "DEBUG: \"velacrest:Courier\" : " + notFound + "\n"},
        {FontConverter::toPSDValue, L"velacrest:Wingdings",
         "DEBUG: \"velacrest:Wingdings\" : " + notFound + "\n"},
        {FontConverter::toPSDValue, L"Courier-Bold",
         "DEBUG: \"Courier-Bold\" : " + notFound + "\n"},
    };
    for (const Case &c : cases) {
        CaptureStderr();
        EXPECT_EQ(c.convert(c.name), L"");
        EXPECT_EQ(GetCapturedStderr(), c.line);
    }
}

TEST(FontConverter, DebugLineCarriesTheNameInUtf8) {
    nimbic_test::ScopedProcessLocale utf8("C.UTF-8");
    ASSERT_TRUE(utf8.ok());
    CaptureStderr();
    EXPECT_EQ(FontConverter::toNIMBICValue(L"Futura-M\u00e9dium"), L"");
    EXPECT_EQ(GetCapturedStderr(), "DEBUG: \"Futura-M\xc3\xa9"
                                   "dium\" : Unable to find key in unordered_map.\n");
}

TEST(FontConverter, TableIsOneToOne) {
    const FontConverter::FontMap &fonts = FontConverter::psdValue2NimbicValueMap();
    const FontConverter::FontMap &inverse = FontConverter::nimbicValue2PsdValueMap();
    EXPECT_EQ(fonts.size(), 148u);
    EXPECT_EQ(inverse.size(), 148u);
    for (const FontConverter::FontMap::value_type &pair : fonts) {
        EXPECT_EQ(FontConverter::toPSDValue(FontConverter::toNIMBICValue(pair.first)), pair.first);
        const bool kept = pair.first == pair.second;
        EXPECT_TRUE(kept || pair.second.rfind(L"velacrest:", 0) == 0) << pair.second.size();
    }
}

} // namespace
