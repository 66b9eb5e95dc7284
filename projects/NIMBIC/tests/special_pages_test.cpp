#include "JobTicketImportSetting.h"
#include "MagnificationMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nimbic_engine::E_SPECIAL_PAGES_TYPE;
using nimbic_engine::JobTicketImportSetting;
using nimbic_engine::MagnificationMap;
using namespace nimbic_engine;

namespace {

class SpecialPagesTest : public testing::Test {
  protected:
    void SetUp() override { MagnificationMap::getInstance(L"sp_exception_mediaweight:1;"); }

    std::wstring exported(const std::wstring &key) {
        std::wstring value = L"(absent)";
        store.getItemValue(key, value);
        return value;
    }

    // The page's JSON text read in the dialog's two calls.
    std::wstring pageText(E_SPECIAL_PAGES_TYPE kind, int index) {
        wchar_t *none = nullptr;
        int length = -1;
        if (!store.getImportSpecialPagesSetting(kind, index, none, length)) return L"(no page)";
        if (length < 1) return L"";
        std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1, L'\0');
        wchar_t *data = buffer.data();
        store.getImportSpecialPagesSetting(kind, index, data, length);
        return data;
    }

    JobTicketImportSetting store;
};

TEST_F(SpecialPagesTest, ExportKeysByKindAndNumber) {
    struct Case {
        E_SPECIAL_PAGES_TYPE kind;
        unsigned int number;
        const wchar_t *psdItem, *psdValue, *key, *stored;
    } const cases[] = {
        {E_SP_FRONTCOVER, 2, L"sp_frontcover_inputtray", L"tray2",
         L"_coversheet2_front_cover_input_tray", L"tray2"},
        {E_SP_FRONTCOVER, 1, L"sp_frontcover_inputtray", L"interposerlowertray",
         L"_coversheet1_front_cover_input_tray", L"inserter_lower"},
        {E_SP_BACKCOVER, 1, L"psp_backcover", L"on", L"_backsheet1_back_cover", L"on"},
        {E_SP_CHAPTER, 3, L"psp_chapter_staple", L"on", L"_chapter3_psp_chapter_staple", L"on"},
        {E_SP_TABSTOCK, 1, L"psp_tabstock_text1", L"A", L"_tabstock1_tab_str1", L"A"},
        {E_SP_INSERTION, 4, L"psp_insert_inputtray", L"tray1", L"_insertion4_insert_input_tray",
         L"tray1"},
        {E_SP_EXCEPTION, 1, L"sp_exception_mediaweight", L"1055",
         L"_exception1_exception_input_paper_weight", L"105.5"},
    };
    for (const Case &c : cases)
        store.setExportSpecialPageItemSetting(c.kind, c.number, c.psdItem, c.psdValue);
    // A later item of record 1 leaves the counter at the highest number.
    store.setExportSpecialPageItemSetting(E_SP_FRONTCOVER, 1, L"sp_frontcover_mediatype", L"plain");
    store.setExportSpecialPageItemSetting(E_SP_FRONTCOVER, 1, L"sp_frontcover_inputtray", L"tray8");
    for (const Case &c : cases)
        EXPECT_EQ(exported(c.key), c.stored) << c.key;
    struct Counter {
        const wchar_t *item, *value;
    } const counters[] = {{L"coversheet_number", L"2"}, {L"backsheet_number", L"1"},
                          {L"chapter_number", L"3"},    {L"tabstock_number", L"1"},
                          {L"insertion_number", L"4"},  {L"exception_number", L"1"}};
    for (const Counter &c : counters)
        EXPECT_EQ(exported(c.item), c.value) << c.item;
}

TEST_F(SpecialPagesTest, ItemsWithoutNimbicNameTouchNothing) {
    store.setExportSpecialPageItemSetting(E_SP_FRONTCOVER, 5, L"psp_exception_pagerange", L"1-2");
    EXPECT_EQ(exported(L"coversheet_number"), L"(absent)");
    EXPECT_EQ(exported(L"_coversheet5_psp_exception_pagerange"), L"(absent)");
}

TEST_F(SpecialPagesTest, ImportKeepsOnePagePerRangeAndTheLastValue) {
    store.setImportSpecialPagesSettingNimbic(E_SP_CHAPTER, L"3", L"5", L"psp_chapter_staple",
                                             L"off");
    store.setImportSpecialPagesSettingNimbic(E_SP_CHAPTER, L"3", L"5", L"psp_chapter_staple",
                                             L"on");
    store.setImportSpecialPagesSettingNimbic(E_SP_CHAPTER, L"3", L"5",
                                             L"psp_chapter_pagerange_start", L"3");
    store.setImportSpecialPagesSettingNimbic(E_SP_CHAPTER, L"3", L"5", L"psp_chapter_pagerange_end",
                                             L"5");
    store.setImportSpecialPagesSettingNimbic(E_SP_CHAPTER, L"6", L"-1", L"psp_chapter_fold", L"on");
    store.setImportSpecialPagesSettingNimbic(E_SP_CHAPTER, L"7", L"8", L"custompapersize1_unit",
                                             L"mm"); // no PSD name: no page
    EXPECT_EQ(store.getAmountOfSpecialPagesSettings(E_SP_CHAPTER), 2);
    EXPECT_EQ(store.getSpecialPagesSetIndex(E_SP_CHAPTER, L"6--1"), 1);
    EXPECT_EQ(store.getSpecialPagesSetIndex(E_SP_CHAPTER, L"7-8"), -366);
    EXPECT_EQ(pageText(E_SP_CHAPTER, 0),
              L"{\"psp_chapter_addtopreviouschapter\":\"off\",\"psp_chapter_fold\":\"off\","
              L"\"psp_chapter_pagerange_end\":\"5\",\"psp_chapter_pagerange_start\":\"3\","
              L"\"psp_chapter_punch\":\"off\",\"psp_chapter_staple\":\"on\",\"type\":\"chapter\"}");
}

TEST_F(SpecialPagesTest, PagesAreCompletedWithTheKindsDefaults) {
    store.setImportSpecialPagesSetting(E_SP_BACKCOVER, L"-1", L"-1", L"sp_backcover_inputtray",
                                       L"tray3");
    const std::wstring text = pageText(E_SP_BACKCOVER, 0);
    EXPECT_EQ(text,
              L"{\"psp_backcover\":\"on\",\"psp_backcover_mediacatalog_name\":\"\","
              L"\"sp_backcover_inputtray\":\"tray3\",\"sp_backcover_mediatype\":\"jobsetting\","
              L"\"sp_backcover_mediaweight\":\"750\",\"sp_backcover_mediaweight_type\":"
              L"\"jobsetting\",\"sp_backcover_paperselectiontype\":\"manual\","
              L"\"sp_backcover_printmode\":\"leaveblank\",\"sp_backcover_printsize\":"
              L"\"jobsetting\",\"type\":\"backcover\"}");
    EXPECT_EQ(text.find(L"_ref_page_range"), std::wstring::npos);
}

TEST_F(SpecialPagesTest, DefaultsPerKind) {
    struct Case {
        E_SPECIAL_PAGES_TYPE kind;
        std::size_t keys;
        const wchar_t *text;
    } const cases[] = {
        {E_SP_EXCEPTION, 28, L"exception"},
        {E_SP_INSERTION, 10, L"insertion"},
        {E_SP_CHAPTER, 6, L"chapter"},
        {E_SP_FRONTCOVER, 9, L"frontcover"},
        {E_SP_BACKCOVER, 9, L"backcover"},
        {E_SP_TABSTOCK, 24, L"tabstock"},
        {static_cast<E_SPECIAL_PAGES_TYPE>(6), 0, L""},
    };
    for (const Case &c : cases) {
        JobTicketImportSetting::ItemMap defaults;
        JobTicketImportSetting::getDefaultMap(c.kind, defaults);
        EXPECT_EQ(defaults.size(), c.keys) << c.text;
        EXPECT_EQ(JobTicketImportSetting::getTypeString(c.kind), c.text);
    }
    JobTicketImportSetting::ItemMap tabstock = {{L"psp_tabstock_font", L"Courier"}};
    JobTicketImportSetting::getDefaultMap(E_SP_TABSTOCK, tabstock);
    EXPECT_EQ(tabstock[L"psp_tabstock_font"], L"Times-Roman") << "defaults overwrite";
    EXPECT_EQ(tabstock[L"psp_insert_paperselectiontype"], L"mediacatalog");
    EXPECT_EQ(tabstock[L"psp_tabstock_text2"], L"");
}

TEST_F(SpecialPagesTest, TextsAreEscapedForTheDialogsParser) {
    store.setImportSpecialPagesSettingNimbic(E_SP_TABSTOCK, L"2", L"2", L"tab_str1",
                                             L"say \"A\\B\"\n");
    const std::wstring text = pageText(E_SP_TABSTOCK, 0);
    EXPECT_NE(text.find(L"\"psp_tabstock_text1\":\"say \\\"A\\\\B\\\"\\u000a\""),
              std::wstring::npos)
        << text;
}

TEST_F(SpecialPagesTest, TwoCallReadNeverOverrunsTheCallersBuffer) {
    store.setImportSpecialPagesSetting(E_SP_CHAPTER, L"1", L"2", L"psp_chapter_staple", L"on");
    wchar_t *none = nullptr;
    int length = 0;
    ASSERT_TRUE(store.getImportSpecialPagesSetting(E_SP_CHAPTER, 0, none, length));
    const int needed = length;
    ASSERT_GT(needed, 1);

    std::vector<wchar_t> small(8, L'#');
    wchar_t *data = small.data();
    length = 8;
    EXPECT_TRUE(store.getImportSpecialPagesSetting(E_SP_CHAPTER, 0, data, length));
    EXPECT_EQ(std::wstring(small.begin(), small.end()), std::wstring(8, L'#'));
    EXPECT_EQ(length, needed);

    std::vector<wchar_t> exact(static_cast<std::size_t>(needed), L'#');
    data = exact.data();
    EXPECT_TRUE(store.getImportSpecialPagesSetting(E_SP_CHAPTER, 0, data, length));
    EXPECT_EQ(std::wcslen(exact.data()) + 1, static_cast<std::size_t>(needed));
}

TEST_F(SpecialPagesTest, MissingPagesGiveFalseAndTouchNothing) {
    EXPECT_EQ(store.getAmountOfSpecialPagesSettings(E_SP_TABSTOCK), 0);
    store.setImportSpecialPagesSetting(E_SP_CHAPTER, L"1", L"2", L"psp_chapter_staple", L"on");
    wchar_t *none = nullptr;
    int length = 42;
    EXPECT_FALSE(store.getImportSpecialPagesSetting(E_SP_TABSTOCK, 0, none, length));
    EXPECT_FALSE(store.getImportSpecialPagesSetting(E_SP_CHAPTER, 1, none, length));
    EXPECT_FALSE(store.getImportSpecialPagesSetting(E_SP_CHAPTER, -1, none, length));
    EXPECT_EQ(length, 42);
}

TEST_F(SpecialPagesTest, PageItemsPassTheSurveillance) {
    store.setImportSpecialPagesSettingNimbic(E_SP_FRONTCOVER, L"1", L"1", L"front_cover_input_tray",
                                             L"Tray not found");
    EXPECT_NE(pageText(E_SP_FRONTCOVER, 0).find(L"\"sp_frontcover_inputtray\":\"jobsetting\""),
              std::wstring::npos);
    EXPECT_EQ(store.getErrorItemNumber(), 1u);
}

TEST_F(SpecialPagesTest, UnsetPageItemsStayOutOfTheStoresList) {
    store.setErrorSpecialPagesItem(E_SP_CHAPTER, L"1", L"2", L"psp_chapter_staple");
    store.setErrorSpecialPagesItem(E_SP_CHAPTER, L"1", L"2", L"custompapersize1_unit");
    EXPECT_EQ(store.getErrorItemNumber(), 0u);
}

} // namespace
