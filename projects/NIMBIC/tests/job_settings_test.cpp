// The job's colour, quality and job settings, through a whole export of a
// client's items and what libsheaf reads back from the ticket.
#include "export_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace nimbic_test;

// Several settings apply to the whole job or to each kind of object. The per-object values take
// effect when the general item hands over to them, as "expertsetting" does for the CMYK profile.
// Gray then has two flags per object: "preserve_k" gives 1 and 0, "force_k" 0 and 1.
TEST(JobSettings, ColourAndQuality) {
    const struct {
        const char *name;
        // Some items matter only beside another. A cyan amount of 30 is written when
        // bk_percent_cyan_setting is "off" and left out when it is "on", although the amount is
        // the same.
        Items items;
        // An empty string and "-" mean different things. "passthrough" writes the profile
        // attribute with an empty value, while the printer's own setting leaves the attribute out
        // altogether.
        std::vector<std::pair<std::string, std::string>> expected; // "-": absent
        // Empty values are not treated alike. An empty fuser_setting leaves its attribute out
        // without a record, but an empty toner_limit_image is written as 11 and recorded once.
        int records;
    } cases[] = {
        {"rich black with cyan",
         {{L"bk_color", L"rich_black"},
          {L"bk_percent_cyan_setting", L"off"},
          {L"bk_percent_cyan", L"30"}},
         {{"job-black-substitution-method", "3"}, {"job-black-substitution-cyan", "30"}},
         0},
        {"rich black, cyan by the printer",
         {{L"bk_color", L"rich_black"},
          {L"bk_percent_cyan_setting", L"on"},
          {L"bk_percent_cyan", L"30"}},
         {{"job-black-substitution-method", "3"}, {"job-black-substitution-cyan", "-"}},
         0},
        {"unknown black", {{L"bk_color", L"ink"}}, {{"job-black-substitution-method", "-"}}, 1},
        {"overprint on",
         {{L"bk_overprint", L"on"}},
         {{"job-black-overprint-text", "1"}, {"job-black-overprint-line-art", "1"}},
         0},
        {"black only density",
         {{L"max_colorplane_density", L"blackonly"}},
         {{"job-maximum-c-density", "0"},
          {"job-maximum-m-density", "0"},
          {"job-maximum-y-density", "0"},
          {"job-maximum-k-density", "1"}},
         0},
        {"fuser high quality",
         {{L"fuser_setting", L"highquality"}},
         {{"job-fuser-setting", "1"}},
         0},
        {"fuser empty", {{L"fuser_setting", L""}}, {{"job-fuser-setting", "-"}}, 0},
        {"cmyk pass-through",
         {{L"padc_cmykprofile_all", L"passthrough"}},
         {{"job-color-profile-input-cmyk", ""}},
         0},
        {"cmyk by the printer", {}, {{"job-color-profile-input-cmyk", "-"}}, 0},
        {"cmyk per object",
         {{L"padc_cmykprofile_all", L"expertsetting"},
          {L"cmyk_prof_text", L"Text.icc"},
          {L"cmyk_prof_image", L"passthrough"},
          {L"cmyk_prof_lineart", L"printer_setting"}},
         {{"job-color-profile-input-cmyk-text", "Text.icc"},
          {"job-color-profile-input-cmyk-image", ""},
          {"job-color-profile-input-cmyk-line-art", "-"},
          {"job-color-profile-input-cmyk-smooth-shades", "-"}},
         0},
        {"rgb profile named in UTF-8",
         {{L"padc_rgbprofile_all", L"sRGB \u00e9"}},
         {{"job-color-profile-input-rgb", "sRGB \xc3\xa9"}},
         0},
        {"output profile for both sides",
         {{L"padc_printerprofile_all", L"Press.icc"}},
         {{"job-color-profile-output-front", "Press.icc"},
          {"job-color-profile-output-back", "Press.icc"}},
         0},
        {"reference profile off",
         {{L"referenceprofile", L"off"}},
         {{"job-color-profile-reference-output", ""}},
         0},
        {"control bar",
         {{L"ctrl_bar", L"on"}},
         {{"job-color-control-bar-type", "velacrest:CMKY3CGray"}},
         0},
        {"spot colours unknown",
         {{L"spot_color_match", L"maybe"}},
         {{"job-spot-color-matching", "0"}},
         1},
        {"gray per object",
         {{L"padc_grayreproduction_samesettingforallobject", L"off"},
          {L"padc_grayreproduction_text", L"preserve_k"},
          {L"padc_grayreproduction_img", L"force_k"},
          {L"padc_grayreproduction_lineart", L"off"},
          {L"padc_grayreproduction_smoothshades", L"off"}},
         {{"job-preserve-k-black-text", "1"},
          {"job-convert-rgb-gray-to-black-text", "0"},
          {"job-preserve-k-black-image", "0"},
          {"job-convert-rgb-gray-to-black-image", "1"},
          {"job-preserve-k-black", "-"}},
         0},
        {"rendering per object, unknown image",
         {{L"padc_basic_renderingintent", L"dependonexpertsetting"},
          {L"rendering_text", L"saturation"},
          {L"rendering_image", L"vivid"},
          {L"rendering_lineart", L"absolute_colorimetric"},
          {L"rendering_smoothshade", L"printer_setting"}},
         {{"job-color-rendering-intent-text", "4"},
          {"job-color-rendering-intent-image", "2"},
          {"job-color-rendering-intent-line-art", "1"},
          {"job-color-rendering-intent-smooth-shades", "-"}},
         1},
        {"rendering unknown for text",
         {{L"padc_basic_renderingintent", L"dependonexpertsetting"},
          {L"rendering_text", L"vivid"},
          {L"rendering_image", L"perceptual"},
          {L"rendering_lineart", L"perceptual"},
          {L"rendering_smoothshade", L"perceptual"}},
         {{"job-color-rendering-intent-text", "3"}},
         1},
        {"rendering for the whole job",
         {{L"padc_basic_renderingintent", L"saturation"}},
         {{"job-color-rendering-intent", "4"}},
         0},
        {"toner per object",
         {{L"padc_tonersaving_sameallobject", L"off"},
          {L"toner_limit_text", L"good"},
          {L"toner_limit_lineart", L"better"},
          {L"toner_limit_smoothshade", L"premium"},
          {L"toner_limit_image", L""}},
         {{"job-toner-limit-text", "1"},
          {"job-toner-limit-line-art", "6"},
          {"job-toner-limit-smooth-shades", "11"},
          {"job-toner-limit-image", "11"}},
         1},
        {"edge and thin lines",
         {{L"edgeenhancement", L"on"}, {L"thinlineenhancement", L"on"}},
         {{"job-edge-enhancement", "1"}, {"job-thin-line-enhancement", "1"}},
         0},
        {"substitute colours",
         {{L"padc_use_substitute_color", L"on"}},
         {{"job-use-substitute-color-table", "1"}},
         0},
    };
    // Fallbacks can differ between objects of one setting: the unknown intent "vivid" becomes 2
    // for images but 3 for text, with one record in each case.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Exported e = exportOf(c.items);
        // Text is compared byte by byte. The profile name with U+00E9 must come back as the two
        // UTF-8 bytes C3 A9.
        for (const auto &x : c.expected)
            EXPECT_EQ(value(e.job, x.first), x.second) << x.first;
        EXPECT_EQ(countOf(e.log, "[2002]"), c.records) << e.log;
    }
}

// These values need more than the job's own attributes: holding also fills the retain part of the
// ticket, and page ranges are read back as a list of pairs.
TEST(JobSettings, HoldCopiesAndPages) {
    const Exported hold = exportOf({{L"job_input_mode", L"hold_forever"}});
    EXPECT_EQ(value(hold.job, "job-hold"), "1");
    EXPECT_EQ(value(hold.job, "job-hold-action"), "1");
    EXPECT_EQ(value(hold.retain, "retain-action"), "2");
    EXPECT_EQ(value(hold.retain, "retain-priority"), "0");
    // An unknown input mode still writes a hold action, 6, but no retain part, and leaves one
    // record.
    const Exported unknown = exportOf({{L"job_input_mode", L"later"}});
    EXPECT_EQ(value(unknown.job, "job-hold-action"), "6");
    EXPECT_TRUE(unknown.retain.empty());
    EXPECT_EQ(countOf(unknown.log, "[2002]"), 1);

    // copies_type chooses which item holds the number: "off" reads numcopies, here 12, and "on"
    // reads copies, here 3.
    EXPECT_EQ(value(exportOf({{L"copies_type", L"off"}, {L"numcopies", L"12"}}).job, "job-copies"),
              "12");
    EXPECT_EQ(value(exportOf({{L"copies_type", L"on"}, {L"copies", L"3"}}).job, "job-copies"), "3");

    // Pairs of first and last page, counted from 0 with both ends included. "5-7,1-3" becomes 0 to
    // 2 and 4 to 6.
    typedef std::vector<std::pair<long, long>> Ranges;
    // Ranges are sorted and neighbours joined, so "2,3,4" becomes the single pair 1 to 3. An open
    // end is written as -1, as in "3-", which gives 2 and -1. A reversed range such as "7-5" and
    // text without a number give no range and one record each.
    const struct {
        const wchar_t *text;
        Ranges ranges;
        int records;
    } pages[] = {
        {L"5-7,1-3", Ranges{{0, 2}, {4, 6}}, 0},
        {L"3-", Ranges{{2, -1}}, 0},
        {L"2,3,4", Ranges{{1, 3}}, 0},
        {L"7-5", Ranges{}, 1},
        {L"x", Ranges{}, 1},
    };
    for (const auto &p : pages) {
        const Exported e =
            exportOf({{L"page_range_set", L"printselection"}, {L"ppr_range", p.text}});
        // The vectors must agree in order as well as in content, which is what proves the sorting.
        EXPECT_EQ(e.processPages, p.ranges);
        EXPECT_EQ(countOf(e.log, "[2002]"), p.records) << e.log;
    }
}

TEST(JobSettings, StartPages) {
    // A job without back sheets states no start pages, so the pair found below can only come from
    // the items added there.
    EXPECT_TRUE(exportOf({}).startPages.empty());
    // A back cover printed on both sides adds one start page. The two exports below differ only in
    // the printed side, and with "frontside" the list stays empty.
    const Exported back = exportOf({{L"backsheet_number", L"1"},
                                    {L"_backsheet1_back_cover", L"on"},
                                    {L"_backsheet1_back_cover_print", L"bothside"}});
    // The page number is negative and must come back with its sign, unlike the page ranges, where
    // -1 marks an open end.
    EXPECT_EQ(back.startPages, (std::vector<std::pair<long, int>>{{-2, 2}}));
    EXPECT_TRUE(exportOf({{L"backsheet_number", L"1"},
                          {L"_backsheet1_back_cover", L"on"},
                          {L"_backsheet1_back_cover_print", L"frontside"}})
                    .startPages.empty());
}

} // namespace
