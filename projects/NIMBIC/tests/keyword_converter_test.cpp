#include "KeywordConverter.h"
#include "KeywordMapInverse.h"

#include "optional_print.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using varnholt_driver::KeywordConverter;

namespace {

typedef boost::optional<std::wstring> Answer;
const Answer kNone = boost::none;

// Under CTest every test runs in a process of its own, so this lookup is the
// first of its process and builds both maps.
TEST(KeywordConverterItemnames, AFirstInverseLookupBuildsBothMaps) {
    EXPECT_EQ(KeywordConverter::toPsdItemname(L"back_cover"), Answer(L"psp_backcover"));
}

TEST(KeywordConverterItemnames, MapIsOneToOneAndItsOwnInverse) {
    const KeywordConverter::ItemnameMap &forward = KeywordConverter::mapItemnamePsd2Nimbic();
    const KeywordConverter::ItemnameMap &inverse = KeywordConverter::mapItemnameNimbic2Psd();
    EXPECT_EQ(forward.size(), 622u);
    EXPECT_EQ(inverse.size(), 622u);
    std::set<std::wstring> nimbicNames;
    for (const auto &entry : forward) {
        nimbicNames.insert(entry.second.get());
        EXPECT_EQ(KeywordConverter::toPsdItemname(entry.second.get()), Answer(entry.first));
    }
    EXPECT_EQ(nimbicNames.size(), 622u);
    for (const auto &entry : inverse)
        EXPECT_EQ(KeywordConverter::toNimbicItemname(entry.second.get()), Answer(entry.first));
}

TEST(KeywordConverterItemnames, WorkedConversionsBothWays) {
    struct Case {
        const wchar_t *psd, *nimbic;
    } const cases[] = {
        {L"psp_backcover", L"back_cover"},
        {L"copies", L"copies"},
        {L"insertseparationsheet_mediacatalog_tab_number",
         L"separation_percopy_input_mediacatalog_orderd"},
        {L"separateintocmyk_5th", L"plate_separation_5st"},
        {L"psp_slipsheet", L"_slipsheet1_slipsheet"},
        {L"psp_slipsheet_ref", L"ref_slipsheet"},
        {L"pmc_onlist", L"onthelist"},
        {L"pmc_offlist", L"availableparameters"},
        {L"pmc_tab_width_point", L"pc_attr_tab_width"},
        {L"pmc_tab_width", L"pc_attr_tab_width_display"},
        {L"trimming_cutedge_point", L"trimmer_fore_edge_point"},
        {L"padvancedcolor_outputprofile_back_fill", L"output_prof_smoothshades_back"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(KeywordConverter::toNimbicItemname(c.psd), Answer(c.nimbic)) << c.psd;
        EXPECT_EQ(KeywordConverter::toPsdItemname(c.nimbic), Answer(c.psd)) << c.nimbic;
    }
}

TEST(KeywordConverterItemnames, NearMissesGiveNothing) {
    const wchar_t *const psdMisses[] = {
        L"Copies",
        L"copies ",
        L" copies",
        L"",
        L"psp_special_pages_settings_in_json_format", // vocabulary items without a pair
        L"psp_slipsheet_mediacatalog_width",
        L"phf_footer_text_position",
        L"back_cover", // a NIMBIC name is no PSD name
    };
    for (const wchar_t *name : psdMisses)
        EXPECT_EQ(KeywordConverter::toNimbicItemname(name), kNone) << name;
    const wchar_t *const nimbicMisses[] = {
        L"Back_cover",    L"back_cover ",           L"",
        L"psp_backcover", L"custompapersize1_unit", L"footer_text_position"};
    for (const wchar_t *name : nimbicMisses)
        EXPECT_EQ(KeywordConverter::toPsdItemname(name), kNone) << name;
}

TEST(KeywordConverterValues, EveryRowConvertsAndConvertsBack) {
    const KeywordConverter::ValueMap &forward = KeywordConverter::mapValuePsd2Nimbic();
    EXPECT_EQ(forward.size(), 1958u);
    EXPECT_EQ(KeywordConverter::mapValueNimbic2Psd().size(), 1958u);
    for (const auto &row : forward) {
        const Answer nimbic = KeywordConverter::toNimbicValue(row.first.first, row.first.second);
        ASSERT_TRUE(nimbic) << row.first.first << L" " << row.first.second;
        EXPECT_EQ(*nimbic, row.second.second);
        EXPECT_EQ(KeywordConverter::toPsdValue(row.second.first, *nimbic), Answer(row.first.second))
            << row.first.first << L" " << row.first.second;
    }
}

TEST(KeywordConverterValues, WorkedConversionsBothWays) {
    struct Case {
        const wchar_t *psdItem, *psdValue, *nimbicItem, *nimbicValue;
    } const cases[] = {
        {L"rotated", L"off", L"rotation", L"degree_0"},
        {L"totalamountcontrolratio_photo", L"off", L"toner_limit_image", L"none"},
        {L"trimming", L"off", L"trimmer", L"disable"},
        {L"staple", L"off", L"staple", L"off"},
        {L"sp_backcover_mediatype", L"glossy", L"back_cover_input_mediatype", L"high_gloss"},
        {L"sp_backcover_mediatype", L"glossycoated", L"back_cover_input_mediatype", L"glossy"},
        {L"vh_booklettype", L"booklet", L"bookbinding", L"magazine"},
        {L"vh_booklettype", L"minibook", L"bookbinding", L"booklet"},
        {L"memory", L"2560mb", L"memory", L"24gb"},
        {L"layout", L"1pagepersheet", L"n_up", L"1up"},
        {L"layout", L"2pagepersheet", L"n_up", L"2_up"},
        {L"phlftn_name", L"printersetting", L"halftone", L"printer_setting"},
        {L"phf_footer_text_position", L"bottomleft", L"footer_text_position", L"bottom_left"},
        {L"outputtray", L"printerdefault", L"outputtray", L"sameasprintersetting"},
        {L"printsize", L"sameasoriginalsize", L"printsize", L"same_as_document_size"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(KeywordConverter::toNimbicValue(c.psdItem, c.psdValue), Answer(c.nimbicValue))
            << c.psdItem << L" " << c.psdValue;
        EXPECT_EQ(KeywordConverter::toPsdValue(c.nimbicItem, c.nimbicValue), Answer(c.psdValue))
            << c.nimbicItem << L" " << c.nimbicValue;
    }
}

TEST(KeywordConverterValues, NearMissesGiveNothing) {
    struct Case {
        const wchar_t *item, *value;
    } const exportMisses[] = {
        {L"staple", L"Off"},
        {L"staple", L"off "},
        {L"staple", L""},
        {L"", L"off"},
        {L"off", L"staple"},             // swapped
        {L"staple", L"sometimes"},       // no row
        {L"phlftn_name", L"Screen 150"}, // a free-text name passes unchanged
        {L"sp_backcover_inputtray", L"autotrayselect"},
    };
    for (const Case &c : exportMisses)
        EXPECT_EQ(KeywordConverter::toNimbicValue(c.item, c.value), kNone) << c.item << c.value;
    const Case importMisses[] = {
        {L"job_input_mode", L"hold_and_print"},
        {L"rotation", L"Degree_0"},
        {L"rotation", L"degree_0 "},
        {L"rotation", L"off"}, // a PSD value
        {L"documentsize", L"329x483"},
    };
    for (const Case &c : importMisses)
        EXPECT_EQ(KeywordConverter::toPsdValue(c.item, c.value), kNone) << c.item << c.value;
}

TEST(KeywordConverterValues, KeysMatchByTextNotByObject) {
    const std::wstring item(L"rotated"), value(L"off");
    EXPECT_EQ(KeywordConverter::toNimbicValue(item, value), Answer(L"degree_0"));
}

TEST(KeywordConverterValues, OnlyTheFreeTextKeywordIsUnique) {
    EXPECT_TRUE(KeywordConverter::isUniqueStringItemValue(L"phlftn_name", L"printersetting"));
    EXPECT_FALSE(KeywordConverter::isUniqueStringItemValue(L"phlftn_name", L"Screen 150"));
    EXPECT_FALSE(KeywordConverter::isUniqueStringItemValue(L"phlftn_set", L"printersetting"));
}

TEST(KeywordConverterValues, BuildersInsertTheirRunsAndKeepPresentEntries) {
    KeywordConverter::ValueMap map;
    KeywordConverter::create1stPartMapValuePsd2Nimbic(map);
    KeywordConverter::create2ndPartMapValuePsd2Nimbic(map);
    KeywordConverter::create3rdPartMapValuePsd2Nimbic(map);
    KeywordConverter::create4thPartMapValuePsd2Nimbic(map);
    KeywordConverter::createMapStringPSDTypeValuePsd2Nimbic(map);
    EXPECT_EQ(map.size(), 1958u);
    KeywordConverter::create1stPartMapValuePsd2Nimbic(map);
    EXPECT_EQ(map.size(), 1958u);
}

TEST(KeywordConverterValues, InverseKeepsThePsdPairThatSortsFirst) {
    const std::wstring psdItem(L"item"), a(L"a"), b(L"b"), nimbicItem(L"target"), x(L"x");
    KeywordConverter::ValueMap forward, inverse;
    forward.emplace(KeywordConverter::ItemValue(psdItem, b),
                    KeywordConverter::ItemValue(nimbicItem, x));
    forward.emplace(KeywordConverter::ItemValue(psdItem, a),
                    KeywordConverter::ItemValue(nimbicItem, x));
    varnholt_driver::fillValueInverse(forward, inverse);
    ASSERT_EQ(inverse.size(), 1u);
    EXPECT_EQ(inverse.begin()->second.second, L"a");
}

TEST(ReferencePairTest, OrdersByFirstThenSecondText) {
    typedef varnholt_driver::ReferencePair<std::wstring, std::wstring> Pair;
    const std::wstring ab(L"ab"), abc(L"abc"), b(L"b"), z(L"z");
    EXPECT_TRUE(Pair(ab, z) < Pair(abc, b)) << "a proper prefix sorts first";
    EXPECT_TRUE(Pair(ab, b) < Pair(ab, z));
    EXPECT_FALSE(Pair(ab, z) < Pair(ab, z));
    const std::wstring abCopy(ab);
    EXPECT_FALSE(Pair(ab, z) < Pair(abCopy, z) || Pair(abCopy, z) < Pair(ab, z))
        << "equal texts in different objects are equal keys";
}

} // namespace
