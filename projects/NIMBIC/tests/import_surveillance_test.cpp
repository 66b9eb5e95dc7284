#include "ImportItemSurveillant.h"
#include "JobTicketImportSetting.h"
#include "WordingKeyword.h"

#include <gtest/gtest.h>

#include <list>
#include <stdexcept>
#include <string>

using namespace nimbic_engine;

namespace {

typedef ImportItemSurveillant::ItemMap Items;
typedef std::list<std::wstring> Names;

const std::wstring kTabstockWarning =
    wordkey::psp_tabstock_mediacatalog_name_warning_message::itemname;

class SurveillanceTest : public testing::Test {
  protected:
    void SetUp() override { surveillant->setMedianameInfo(L"[\"Plain\",\"Heavy A4\"]"); }

    boost::shared_ptr<ImportItemSurveillant> surveillant = ImportItemSurveillant::getInstance();
};

TEST_F(SurveillanceTest, NotFoundValuesFallBackToDefaults) {
    struct Case {
        const wchar_t *item, *value, *result, *reported;
    } const cases[] = {
        {L"outputtray", L"Tray not found", L"printerdefault", L"outputtray"},
        {L"printsize", L"unknown paper size", L"sameasoriginalsize", L"printsize"},
        {L"standardpages_inputtray", L"Tray not found", L"autotrayselect",
         L"standardpages_inputtray"},
        {L"psp_slipsheet_mediatype", L"Media not found.", L"jobsetting",
         L"psp_slipsheet_mediatype"},
        {L"perfectbinding_coversheetsize", L"unknown paper size", L"jobsetting",
         L"perfectbinding_coversheetsize"},
        {L"outputtray", L"Media not found.", L"Media not found.", L""}, // another item's text
        {L"outputtray", L"tray not found", L"tray not found", L""},
        {L"outputtray", L"Tray not found ", L"Tray not found ", L""},
        {L"copies", L"Tray not found", L"Tray not found", L""}, // not watched
    };
    for (const Case &c : cases) {
        std::wstring value = c.value;
        EXPECT_EQ(surveillant->checkPSDItemValue(c.item, value, E_SP_TABSTOCK), c.reported)
            << c.item << L" " << c.value;
        EXPECT_EQ(value, c.result);
    }
}

TEST_F(SurveillanceTest, MediaNameListText) {
    struct Case {
        const wchar_t *text;
        Names names;
    } const cases[] = {
        {L"[\"Plain\",\"Heavy A4\"]", {L"Plain", L"Heavy A4"}},
        {L" [ \"Plain\" , \"Heavy A4\" ] ", {L"Plain", L"Heavy A4"}},
        {L"[]", {L""}},
        {L"", {}},
        {L"[\"Plain\",\"Cut", {L"Plain", L"Cut"}},
        {L"\"Lost\",\"Kept\"]", {L"Kept"}},
        {L"[\"a,b]\"]", {L"a,b]"}},
        {L"[\"say \\\"hi\\\"\"]", {L"say \"hi\""}},
    };
    for (const Case &c : cases) {
        surveillant->setMedianameInfo(c.text);
        for (const std::wstring &name : c.names)
            EXPECT_TRUE(surveillant->serchMediaCatalogName(name)) << c.text << L" " << name;
        EXPECT_FALSE(surveillant->serchMediaCatalogName(L"plain")) << "exact comparison";
    }
}

TEST_F(SurveillanceTest, UnknownJobCatalogNameFallsBackToManual) {
    Items items = {{L"standardpages_mediacatalog_name", L"Gone"},
                   {L"standardpages_mediacatalog_width", L"210"},
                   {L"standardpages_mediacatalog_tab_shift", L"1"},
                   {L"pstp_mediacatalog_mediacoated", L"glossy"},
                   {L"copies", L"2"}};
    ImportItemSurveillant::SpecialPagesMap pages;
    EXPECT_EQ(surveillant->checkImportItems(items, pages),
              Names{L"standardpages_paperselectiontype"});
    EXPECT_EQ(items, (Items{{L"standardpages_paperselectiontype", L"manual"}, {L"copies", L"2"}}));
}

TEST_F(SurveillanceTest, UnknownSlipSheetNameRemovesOnlyTheName) {
    Items items = {{L"psp_slipsheet_mediacatalog_name", L"Gone"},
                   {L"psp_slipsheet_mediacatalog_width", L"210"}};
    ImportItemSurveillant::SpecialPagesMap pages;
    EXPECT_EQ(surveillant->checkMediaSetting(items, pages),
              Names{L"psp_slipsheet_paperselectiontype"});
    EXPECT_EQ(items, (Items{{L"psp_slipsheet_mediacatalog_width", L"210"},
                            {L"psp_slipsheet_paperselectiontype", L"manual"}}));
}

TEST_F(SurveillanceTest, KnownNamesChangeNothing) {
    Items items = {{L"bookletcover_mediacatalog_name", L"Heavy A4"}};
    ImportItemSurveillant::SpecialPagesMap pages = {
        {E_SP_EXCEPTION, {{{L"psp_exception_mediacatalog_name", L"Plain"}}}}};
    const Items itemsBefore = items;
    const ImportItemSurveillant::SpecialPagesMap pagesBefore = pages;
    EXPECT_TRUE(surveillant->checkMediaSetting(items, pages).empty());
    EXPECT_EQ(items, itemsBefore);
    EXPECT_EQ(pages, pagesBefore);
}

TEST_F(SurveillanceTest, SpecialPagesFallBackByTheirKind) {
    Items items;
    ImportItemSurveillant::SpecialPagesMap pages = {
        {E_SP_EXCEPTION,
         {{{L"_ref_page_range", L"1-2"}, {L"psp_exception_mediacatalog_name", L"Gone"}},
          {{L"_ref_page_range", L"5-6"}, {L"psp_exception_mediacatalog_name", L"Also gone"}}}},
        {E_SP_BACKCOVER, {{{L"psp_backcover_mediacatalog_name", L"Gone"}}}},
        {E_SP_CHAPTER, {{{L"psp_exception_mediacatalog_name", L"Gone"}}}},
    };
    const Names reported = surveillant->checkMediaSetting(items, pages);
    EXPECT_EQ(reported,
              (Names{L"sp_backcover_paperselectiontype", L"psp_exception_paperselectiontype",
                     L"psp_exception_paperselectiontype", L""}));
    EXPECT_EQ(pages[E_SP_EXCEPTION][0], (Items{{L"_ref_page_range", L"1-2"},
                                               {L"psp_exception_paperselectiontype", L"manual"}}));
    EXPECT_EQ(pages[E_SP_EXCEPTION][1].count(L"psp_exception_mediacatalog_name"), 0u);
    EXPECT_EQ(pages[E_SP_BACKCOVER][0], (Items{{L"sp_backcover_paperselectiontype", L"manual"}}));
    EXPECT_EQ(pages[E_SP_CHAPTER][0].size(), 1u) << "a chapter page keeps its items";
}

TEST_F(SurveillanceTest, OneUnknownTabStockNameDropsAllTabStock) {
    Items items;
    ImportItemSurveillant::SpecialPagesMap pages = {
        {E_SP_TABSTOCK,
         {{{L"psp_insert_mediacatalog_name", L"Plain"}},
          {{L"psp_insert_mediacatalog_name", L"Gone"}},
          {{L"psp_insert_mediacatalog_name", L"Gone too"}}}},
        {E_SP_INSERTION, {{{L"psp_insert_mediacatalog_name", L"Plain"}}}},
    };
    EXPECT_EQ(surveillant->checkMediaSetting(items, pages), Names{kTabstockWarning});
    EXPECT_EQ(pages.count(E_SP_TABSTOCK), 0u);
    EXPECT_EQ(pages.count(E_SP_INSERTION), 1u);
}

TEST_F(SurveillanceTest, MainItemsHideTheSpecialPages) {
    Items items = {{L"psp_exception_mediacatalog_name", L"Plain"}};
    ImportItemSurveillant::SpecialPagesMap pages = {
        {E_SP_EXCEPTION, {{{L"psp_exception_mediacatalog_name", L"Gone"}}}}};
    EXPECT_TRUE(surveillant->checkMediaSetting(items, pages).empty());
    EXPECT_EQ(pages[E_SP_EXCEPTION][0].at(L"psp_exception_mediacatalog_name"), L"Gone");
}

TEST_F(SurveillanceTest, PageFallBackOutsideThePagesThrows) {
    ImportItemSurveillant::PageList pages(1);
    EXPECT_THROW(surveillant->changeDefaultMedia(L"x", pages, 1, E_SP_EXCEPTION),
                 std::out_of_range);
}

TEST_F(SurveillanceTest, StoreReportsWhatTheFinalCheckSwitched) {
    JobTicketImportSetting store;
    store.setImportItemSettingNimbic(L"mediacatalog_name", L"Gone");
    store.setImportItemSettingNimbic(L"front_cover_input_mediacatalog_name", L"Gone");
    store.setImportSpecialPagesSettingNimbic(E_SP_TABSTOCK, L"3", L"3",
                                             L"insert_input_mediacatalog_name", L"Gone");
    surveillant->setMedianameInfo(L"[\"Plain\"]");
    store.checkImportSettingData();

    // The front cover's name as a job item switches nothing and reports no
    // empty name.
    int length = 0;
    store.getErrorPsdItemString(nullptr, length);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    store.getErrorPsdItemString(&text[0], length);
    text.resize(static_cast<std::size_t>(length) - 1);
    EXPECT_EQ(text, L"[\"standardpages_paperselectiontype\",\"" + kTabstockWarning + L"\"]");
    EXPECT_EQ(store.getAmountOfSpecialPagesSettings(E_SP_TABSTOCK), 0);
}

TEST(SurveillanceLifetime, ClearDataForgetsTheLastImportsCatalogNames) {
    const boost::shared_ptr<ImportItemSurveillant> surveillant =
        ImportItemSurveillant::getInstance();
    surveillant->setMedianameInfo(L"[\"Plain\"]");
    JobTicketImportSetting store;
    store.clearData();
    EXPECT_FALSE(surveillant->serchMediaCatalogName(L"Plain"));
}

} // namespace
