#include "JobTicketImportSetting.h"
#include "MagnificationMap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using nimbic_engine::JobTicketImportSetting;
using nimbic_engine::MagnificationMap;

namespace {

class CatalogTest : public testing::Test {
  protected:
    void SetUp() override { MagnificationMap::getInstance(L""); }

    std::wstring item(const std::wstring &key) {
        std::wstring value = L"(absent)";
        store.getItemValue(key, value);
        return value;
    }

    JobTicketImportSetting store;
};

TEST_F(CatalogTest, EntriesAreNumberedItemsWithAdjustedValues) {
    store.setMediacatalogFromPICAttribute(
        L"{\"media_name\":\"Heavy A4\",\"weight\":\"200\",\"hole_type\":\"3\","
        L"\"type\":\"CustomMediaType_Heavy\",\"color\":\"CustomMediaColor_Sand\"}");
    store.setMediacatalogFromPICAttribute(L"{\"media_name\":\"Plain\",\"hole_type\":\"4\"}");
    store.setMediacatalogFromPICAttribute(L"{\"media_name\":\"Odd\",\"hole_type\":\"-1\"}");
    struct Case {
        const wchar_t *key, *value;
    } const cases[] = {
        {L"_mc1_media_name", L"Heavy A4"}, {L"_mc1_weight", L"200"},
        {L"_mc1_hole_type", L"-1"},        {L"_mc1_type", L"Heavy"},
        {L"_mc1_color", L"Sand"},          {L"_mc2_hole_type", L"0"},
        {L"_mc3_hole_type", L"-2"},        {L"_mc2_media_name", L"Plain"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(item(c.key), c.value) << c.key;
}

TEST_F(CatalogTest, EveryEntryTakesANumberAndNameItemsGetTheFirstEntrysNumber) {
    store.setMediacatalogFromPICAttribute(L"");
    store.setMediacatalogFromPICAttribute(L"{}");
    store.setMediacatalogFromPICAttribute(L"{\"media_name\":\"Plain\"}");
    store.setMediacatalogFromPICAttribute(L"{\"media_name\":\"Plain\",\"weight\":\"90\"}");
    EXPECT_THROW(store.setMediacatalogFromPICAttribute(nullptr), std::logic_error);
    store.setMediacatalogFromPICAttribute(L"{\"media_name\":\"Glossy\",\"weight\":\"120\"");

    store.setExportItemSetting(L"standardpages_mediacatalog_name", L"Plain");
    store.setExportItemSetting(L"bookletcover_mediacatalog_name", L"Unknown");
    store.setExportItemSetting(L"psp_slipsheet_mediacatalog_name", L"Glossy");
    struct Case {
        const wchar_t *key, *value;
    } const cases[] = {
        {L"_mc3_media_name", L"Plain"},
        {L"_mc4_weight", L"90"},
        {L"_mc5_media_name", L"Glossy"},
        {L"_mc5_weight", L"(absent)"}, // the member before a missing brace is lost
        {L"_job_mediacatalog_name_number", L"3"},
        {L"_bookletcover_bookbinding_cover_input_mediacatalog_name_number", L"0"},
        {L"_slipsheet1_slip_input_mediacatalog_name_number", L"5"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(item(c.key), c.value) << c.key;
}

TEST_F(CatalogTest, NamedMediaWithoutEntryGetEntriesOfTheirOwn) {
    for (int i = 0; i < 3; ++i)
        store.setMediacatalogFromPICAttribute(
            (L"{\"media_name\":\"M" + std::to_wstring(i) + L"\"}").c_str());
    store.setExportItemSetting(L"standardpages_mediacatalog_name", L"Custom job paper");
    store.setExportItemSetting(L"standardpages_mediacatalog_width", L"210");
    store.setExportItemSetting(L"standardpages_mediacatalog_mediatype", L"plain");
    store.setExportItemSetting(L"psp_slipsheet_mediacatalog_name", L"Custom slip");
    store.setExportItemSetting(L"insertseparationsheet_mediacatalog_name", L"M1"); // in the catalog
    store.setExportItemSetting(L"bookletcover_mediacatalog_name", L"");

    store.setMinimumMediacatalog();
    struct Case {
        const wchar_t *key, *value;
    } const cases[] = {
        {L"_job_mediacatalog_name_number", L"4"},
        {L"_mc4_media_name", L"Custom job paper"},
        {L"_mc4_xfeed_dir", L"210"},
        {L"_mc4_type", L"plain"},
        {L"_mc4_feed_dir", L""}, // an absent item
        {L"_slipsheet1_slip_input_mediacatalog_name_number", L"5"},
        {L"_mc5_media_name", L"Custom slip"},
        {L"_mc5_xfeed_dir", L""},
        {L"_separation_separation_percopy_input_mediacatalog_name_number", L"2"},
        {L"_bookletcover_bookbinding_cover_input_mediacatalog_name_number", L"0"},
        {L"_mc6_media_name", L"(absent)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(item(c.key), c.value) << c.key;

    store.setMinimumMediacatalog();
    EXPECT_EQ(item(L"_mc6_media_name"), L"(absent)") << "a second call adds nothing";
}

TEST_F(CatalogTest, ItemNameListsOfTheSixUses) {
    const wchar_t *const uses[] = {
        L"_job_mediacatalog_name",
        L"_bookletcover_bookbinding_cover_input_mediacatalog_name",
        L"_separation_separation_perjob_input_mediacatalog_name",
        L"_separation_separation_percopy_input_mediacatalog_name",
        L"perfectbinding_input_mediacatalog_name",
        L"_slipsheet1_slip_input_mediacatalog_name",
    };
    for (const wchar_t *use : uses) {
        const JobTicketImportSetting::ItemMap list =
            JobTicketImportSetting::getMediaCatalogItemNameList(use);
        EXPECT_EQ(list.size(), 12u) << use;
        EXPECT_EQ(list.at(use), L"media_name");
    }
    EXPECT_EQ(JobTicketImportSetting::getMediaCatalogItemNameList(
                  L"_separation_separation_perjob_input_mediacatalog_name")
                  .at(L"_separation_separation_perjob_input_mediacatalog_orderd"),
              L"ordered");
    EXPECT_TRUE(JobTicketImportSetting::getMediaCatalogItemNameList(L"mediacatalog_name").empty());
}

TEST_F(CatalogTest, ResetEmptiesTheExportSide) {
    store.setMediacatalogFromPICAttribute(L"{\"media_name\":\"Plain\"}");
    store.resetJobTicketInfoMap();
    store.setMediacatalogFromPICAttribute(L"{\"media_name\":\"Other\"}");
    store.setExportItemSetting(L"standardpages_mediacatalog_name", L"Plain");
    EXPECT_EQ(item(L"_mc1_media_name"), L"Other");
    EXPECT_EQ(item(L"_job_mediacatalog_name_number"), L"0");
}

} // namespace
