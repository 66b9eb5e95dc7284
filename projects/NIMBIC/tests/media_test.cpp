// The media writer: items of one media use to the attributes of its media
// object, from manual settings and from catalog entries.
#include "JobTicketImportSetting.h"
#include "Media.h"
#include "ReferenceItem.h"

#include "export_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

namespace {

using namespace nimbic_engine;
using namespace nimbic_test;

#include "export/export_media.inc"

// One media use written over items: its attributes, dimensions and records.
struct Written {
    // Stays empty when the job ends up with no media object at all, so a case expects {} both for
    // no object and for an object without attributes.
    Attributes attributes;
    // No case expects -1, so a setMedia that leaves a dimension untouched fails even where the
    // expected value is 0.
    double x = -1, y = -1;
    // Holds the records made during setMedia; those of setMediaObject are not captured.
    std::string log;
};

// Runs the writer once and reads the result back from the job rather than from Media, so the
// attaching is tested too. The prefix picks the media use: empty for the job's own paper, kInsert
// for an insertion. The unit goes to the frame's source and decides between A4 and letter where
// the size has to come from the document.
Written write(const Items &items, const std::wstring &prefix, const wchar_t *unit = L"mm") {
    Frame frame(items);
    frame.source.unit = unit;
    const auto reference = boost::make_shared<ReferenceItem>(frame.jobIF);
    Written w;
    // Declared outside the inner block because the job must outlive the Media that attaches to it.
    Object job(makeJob());
    {
        // Media is destroyed at the end of this block, before the job is read. What attributesOf
        // sees below is therefore what the job holds once the writer is gone.
        Media media(frame.status, frame.jobIF, reference);
        // setMedia has to come first: it collects the attributes and fills x and y, and
        // setMediaObject then hangs the result on the job under the given name.
        w.log = records([&] { media.setMedia(prefix, w.x, w.y); });
        media.setMediaObject(job.get(), "job-media");
    }
    // A missing attribute and one without values are both accepted and leave w.attributes empty,
    // as expected for a job whose own paper is use_job_setting throughout.
    sheaf_int_attr_s *attr = get(job.get(), "job-media");
    if (attr != nullptr && hasNextValue(attr))
        w.attributes = attributesOf(static_cast<sheaf_int_object_s *>(nextValue(attr)));
    // Comes after attributesOf has made its copy, since the value read there belongs to this
    // attribute.
    destroyAttribute(attr);
    return w;
}

// Takes the base by value, so the shared constants stay unchanged. On a duplicate key the entry of
// more wins, which lets calls be nested with the outermost having the last word. An empty text in
// more overwrites the value but keeps the key, as the cases with an emptied number or tab shift
// need.
Items with(Items items, const Items &more) {
    for (const auto &item : more)
        items[item.first] = item.second;
    return items;
}

// The job's paper by hand, nothing but the tray written.
const Items kManual = {{L"inputtray_type", L"manual"},
                       {L"standardpages_inputtray", L"autotrayselect"},
                       {L"printsize", L"use_job_setting"},
                       {L"paper_weight_printer_setting", L"printer_setting"}};

// Catalog entry 1, an A4 plain paper as the dialog stores it.
const Items kEntry = {
    {L"_mc1_xfeed_dir", L"595000"}, {L"_mc1_feed_dir", L"842000"}, {L"_mc1_display_unit", L"4"},
    {L"_mc1_weight", L"80"},        {L"_mc1_color", L"White"},     {L"_mc1_type", L"Plain"},
    {L"_mc1_ordered", L"0"},        {L"_mc1_tab_offset", L"0"},    {L"_mc1_tab_width", L"0"},
    {L"_mc1_tab_height", L"0"},     {L"_mc1_tab_shift", L"0"}};
// The number "1" ties the job to the keys starting with _mc1_. Setting it to "0" or to an empty
// text makes the entry unusable, although its values are still there. Built from kEntry, which
// must stay defined above it in this file.
const Items kJobCatalog = with(kEntry, {{L"inputtray_type", L"papercatalog"},
                                        {L"_job_mediacatalog_name", L"A4 plain"},
                                        {L"_job_mediacatalog_name_number", L"1"}});
// What kEntry becomes: lengths are stored in thousandths of a point, so 595000 is written as 595
// and 842000 as 842. Display unit 4 gives Millimeters, which names the unit for display while the
// numbers remain points. The zero tab values and the zero ordered count add no attribute for plain
// paper.
const Attributes kEntryWritten = {{"media-id", "A4 plain"},
                                  {"media-units", "Millimeters"},
                                  {"media-x-dimension", "595"},
                                  {"media-y-dimension", "842"},
                                  {"media-weight", "80"},
                                  {"media-color", "61"},
                                  {"media-type-details", "Stationery"}};

// An insertion's keys are this prefix plus names such as input_tray and input_printsize. The job's
// own paper uses other names, such as standardpages_inputtray and printsize, so moving a case
// between the two uses means renaming its keys, not just changing the prefix.
const std::wstring kInsert = L"_insertion1_insert_";

// One table row: the items, the media use, and what write must bring back. Rows are filled by
// position, so a new field has to be added to every table below or go at the end.
struct Case {
    const char *name;
    Items items;
    std::wstring prefix;
    // The complete set of attributes, not a selection: one attribute too many fails the case just
    // as a missing one does.
    Attributes expected;
    // The dimensions in points that setMedia hands back, 0 where no size is written.
    double x, y;
    // How many times "[2002]" occurs in the log, which is how an unexpected value shows up there.
    int records;
    // The source's unit, or nullptr for "mm". It matters to the document size cases at 2-up.
    const wchar_t *unit;
};

// Uses EXPECT throughout, so one bad case does not hide those after it, and the trace puts the
// case name on each failure. The log is printed when the record count differs, because the count
// alone does not tell which key was recorded.
void check(const Case &c) {
    SCOPED_TRACE(c.name);
    const Written w = write(c.items, c.prefix, c.unit ? c.unit : L"mm");
    EXPECT_EQ(w.attributes, c.expected);
    // An exact comparison of doubles. The centimetre case passes because the returned values are
    // rounded to three decimals as well: 210 / 25.4 * 72 = 595.2756 must come back as 595.276.
    EXPECT_EQ(w.x, c.x);
    EXPECT_EQ(w.y, c.y);
    EXPECT_EQ(countOf(w.log, "[2002]"), c.records) << w.log;
}

// The job's paper from manual settings, mostly one change to kManual per case. A value that means
// "nothing to write", such as weight 0, an empty weight or a custom type name with a blank, is
// left out silently. An unknown value, such as size a0 or weight setting odd, is left out too but
// recorded once. With just a tray given, the missing source, size and weight setting make three
// records.
TEST(Media, ManualSettings) {
    // What kManual gives by itself: its size and weight settings write nothing, which leaves the
    // automatic tray. An unknown job tray also ends here, with one record.
    const Attributes autoTray = {{"media-input-tray-name", "AutoSelect"}};
    // Adds the tray to a case's own attributes, so a case built on kManual names just what its
    // change brings.
    auto plus = [&](Attributes more) {
        // insert keeps a key that is already there, so a tray given in more would win over
        // AutoSelect.
        more.insert(autoTray.begin(), autoTray.end());
        return more;
    };
    // The sizes in numbers: x is the shorter side, so a custom 700.5 by 500 points comes out as
    // 500 by 700.5. Inches are multiplied by 72: 8.5 gives 612 and 11 gives 792. Tab stock widens
    // the sheet by 36 points, so letter goes from 612 to 648. The document size writes nothing at
    // 1-up; with a booklet it becomes A4 for mm (595 by 842) and letter for inch (612 by 792).
    const Case cases[] = {
        {"tray3 plain a4 80",
         {{L"inputtray_type", L"manual"},
          {L"standardpages_inputtray", L"tray3"},
          {L"standardpages_mediatype", L"plain"},
          {L"printsize", L"a4"},
          {L"paper_weight_printer_setting", L"usersetting"},
          {L"paper_weight", L"80"}},
         L"",
         {{"media-input-tray-name", "Tray-3"},
          {"media-type-details", "Stationery"},
          {"media-type-manual-mode", "Stationery"},
          {"media-x-dimension", "595"},
          {"media-y-dimension", "842"},
          {"media-units", "Millimeters"},
          {"media-weight", "80"}},
         595,
         842,
         0,
         nullptr},
        {"tab stock on letter",
         with(kManual, {{L"standardpages_mediatype", L"tabstock"}, {L"printsize", L"letter"}}), L"",
         plus({{"media-type-details", "TabStock"},
               {"media-type-manual-mode", "TabStock"},
               {"media-x-dimension", "648"},
               {"media-y-dimension", "792"},
               {"media-units", "Inches"}}),
         648, 792, 0, nullptr},
        {"document size at 1-up", with(kManual, {{L"printsize", L"same_as_document_size"}}), L"",
         autoTray, 0, 0, 0, nullptr},
        {"document size at 2-up, metric",
         with(kManual, {{L"printsize", L"same_as_document_size"}, {L"layouttype", L"booklet"}}),
         L"",
         plus({{"media-x-dimension", "595"},
               {"media-y-dimension", "842"},
               {"media-units", "Millimeters"}}),
         595, 842, 0, L"mm"},
        {"document size at 2-up, US",
         with(kManual, {{L"printsize", L"same_as_document_size"}, {L"layouttype", L"booklet"}}),
         L"",
         plus({{"media-x-dimension", "612"},
               {"media-y-dimension", "792"},
               {"media-units", "Inches"}}),
         612, 792, 0, L"inch"},
        {"custom size in inches",
         with(kManual, {{L"printsize", L"custompapersize3"},
                        {L"custompapersize3_unit", L"inch"},
                        {L"custompapersize3_width_inch", L"8.5"},
                        {L"custompapersize3_length_inch", L"11"}}),
         L"",
         plus({{"media-operator-intervention-for-custom-dimension", "1"},
               {"media-name", "Custom"},
               {"media-x-dimension", "612"},
               {"media-y-dimension", "792"},
               {"media-units", "Inches"}}),
         612, 792, 0, nullptr},
        {"custom size in cm",
         with(kManual, {{L"printsize", L"custompapersize"},
                        {L"custompapersize_unit", L"cm"},
                        {L"custompapersize_width_mm", L"210"},
                        {L"custompapersize_length_mm", L"297"}}),
         L"",
         plus({{"media-operator-intervention-for-custom-dimension", "1"},
               {"media-name", "Custom"},
               {"media-x-dimension", "595.276"},
               {"media-y-dimension", "841.89"},
               {"media-units", "Millimeters"}}),
         595.276, 841.89, 1, nullptr},
        {"custom size in points",
         with(kManual, {{L"printsize", L"custompapersize10"},
                        {L"custompapersize10_unit", L"point"},
                        {L"custompapersize10_width_point", L"700.5"},
                        {L"custompapersize10_length_point", L"500"}}),
         L"",
         plus({{"media-operator-intervention-for-custom-dimension", "1"},
               {"media-name", "Custom"},
               {"media-x-dimension", "500"},
               {"media-y-dimension", "700.5"},
               {"media-units", "Points"}}),
         500, 700.5, 0, nullptr},
        // An imported custom size: its unit for display, its lengths in points.
        {"imported custom size in inches",
         with(kManual, {{L"printsize", L"custompapersize"},
                        {L"custompapersize_unit", L"inch"},
                        {L"custompapersize_width_point", L"612"},
                        {L"custompapersize_length_point", L"792"}}),
         L"",
         plus({{"media-operator-intervention-for-custom-dimension", "1"},
               {"media-name", "Custom"},
               {"media-x-dimension", "612"},
               {"media-y-dimension", "792"},
               {"media-units", "Inches"}}),
         612, 792, 0, nullptr},
        {"weight 0",
         with(kManual,
              {{L"paper_weight_printer_setting", L"usersetting"}, {L"paper_weight", L"0"}}),
         L"", autoTray, 0, 0, 0, nullptr},
        {"weight empty", with(kManual, {{L"paper_weight_printer_setting", L"usersetting"}}), L"",
         autoTray, 0, 0, 0, nullptr},
        {"unknown weight setting", with(kManual, {{L"paper_weight_printer_setting", L"odd"}}), L"",
         autoTray, 0, 0, 1, nullptr},
        {"userdefined type",
         with(kManual,
              {{L"standardpages_mediatype", L"userdefined"}, {L"custom_mediatype", L"Heavy"}}),
         L"",
         plus({{"media-type-manual-mode", "velacrest:CustomMediaType_Heavy"},
               {"media-type-details", "velacrest:CustomMediaType_Heavy"}}),
         0, 0, 0, nullptr},
        {"userdefined type with a blank",
         with(kManual,
              {{L"standardpages_mediatype", L"userdefined"}, {L"custom_mediatype", L"Heavy card"}}),
         L"", autoTray, 0, 0, 0, nullptr},
        {"custom type named as a catalog type",
         with(kManual, {{L"standardpages_mediatype", L"Labels"}}), L"",
         plus({{"media-type-manual-mode", "velacrest:CustomMediaType_Labels"},
               {"media-type-details", "Labels"}}),
         0, 0, 0, nullptr},
        {"recycled type and its extras", with(kManual, {{L"standardpages_mediatype", L"magnetic"}}),
         L"",
         plus({{"media-type-manual-mode", "Magnetic"},
               {"media-type-details", "Stationery"},
               {"media-front-coatings", "2"},
               {"media-front-coating-detail", "1"}}),
         0, 0, 0, nullptr},
        // Paper source, size and weight setting are each recorded.
        {"empty paper source",
         {{L"standardpages_inputtray", L"tray2"}},
         L"",
         {{"media-input-tray-name", "Tray-2"}},
         0,
         0,
         3,
         nullptr},
        {"unknown job tray", with(kManual, {{L"standardpages_inputtray", L"tray99"}}), L"",
         autoTray, 0, 0, 1, nullptr},
        {"use_job_setting on the job's own paper",
         {{L"inputtray_type", L"manual"},
          {L"standardpages_inputtray", L"use_job_setting"},
          {L"standardpages_mediatype", L"use_job_setting"},
          {L"printsize", L"use_job_setting"},
          {L"paper_weight_printer_setting", L"use_job_setting"}},
         L"",
         {},
         0,
         0,
         0,
         nullptr},
        {"unknown job size", with(kManual, {{L"printsize", L"a0"}}), L"", autoTray, 0, 0, 1,
         nullptr},
    };
    for (const Case &c : cases)
        check(c);
}

// An insertion differs from the job here: an unknown job tray becomes AutoSelect, while an unknown
// insertion tray takes over the job's tray. The job therefore uses tray3, so that the two outcomes
// can be told apart.
TEST(Media, UnknownInsertionTrayTakesTheJobsAndIsRecorded) {
    const Written w =
        write(with(kManual, {{L"standardpages_inputtray", L"tray3"},
                             {kInsert + L"input_type", L"manual"},
                             {kInsert + L"input_tray", L"tray99"},
                             {kInsert + L"input_paper_weight_setting", L"printer_setting"}}),
              kInsert);
    // Nothing but the tray is expected, since neither the job nor the insertion names a type or a
    // size and the weight is left to the printer.
    EXPECT_EQ(w.attributes, (Attributes{{"media-input-tray-name", "Tray-3"}}));
    // The record must carry the full key, prefix included, and the rejected value; otherwise
    // nobody could tell which insertion was meant.
    EXPECT_NE(w.log.find("Unexpected value: _insertion1_insert_input_tray was tray99"),
              std::string::npos)
        << w.log;
}

// use_job_setting on an insertion means the paper the job really ended up with, not the texts in
// the job's items. The three cases differ in where that paper comes from: the catalog, manual
// settings, or the fall-back from an entry that cannot be used.
TEST(Media, UseJobSettingFollowsTheJobsPaperAsWritten) {
    // Tray, type, size and weight all defer to the job, so whatever a case expects must have come
    // from the job's paper.
    const Items useJob = {{kInsert + L"input_type", L"manual"},
                          {kInsert + L"input_tray", L"use_job_setting"},
                          {kInsert + L"input_mediatype", L"use_job_setting"},
                          {kInsert + L"input_printsize", L"use_job_setting"},
                          {kInsert + L"input_paper_weight_setting", L"use_job_setting"}};
    // Each value differs from what the fall-back or a default would give: tab stock against plain,
    // 90 against the entry's 80, tray3 against AutoSelect. That shows which source was used.
    const Items manualJob = {{L"inputtray_type", L"manual"},
                             {L"standardpages_inputtray", L"tray3"},
                             {L"standardpages_mediatype", L"tabstock"},
                             {L"printsize", L"letter"},
                             {L"paper_weight_printer_setting", L"usersetting"},
                             {L"paper_weight", L"90"}};
    // Letter tab stock: 612 + 36 = 648 points wide, the same widening as for the job's own paper.
    const Attributes manualWritten = {{"media-input-tray-name", "Tray-3"},
                                      {"media-type-manual-mode", "TabStock"},
                                      {"media-type-details", "TabStock"},
                                      {"media-x-dimension", "648"},
                                      {"media-y-dimension", "792"},
                                      {"media-units", "Inches"},
                                      {"media-weight", "90"}};
    // From the catalog, the insertion gets the entry's type, size and weight and the automatic
    // tray, but not its colour; the type is also written as the manual mode. In the unusable case
    // the type falls back to plain, so the 36 points for tabs are not added: letter stays 612 wide
    // although the items say tabstock. The fall-back itself is not recorded.
    const Case cases[] = {
        {"job paper from the catalog",
         with(kJobCatalog, useJob),
         kInsert,
         {{"media-input-tray-name", "AutoSelect"},
          {"media-type-manual-mode", "Stationery"},
          {"media-type-details", "Stationery"},
          {"media-x-dimension", "595"},
          {"media-y-dimension", "842"},
          {"media-units", "Millimeters"},
          {"media-weight", "80"}},
         595,
         842,
         0,
         nullptr},
        {"job paper by hand", with(manualJob, useJob), kInsert, manualWritten, 648, 792, 0,
         nullptr},
        // The job's entry is unusable: the job fell back to its tray, plain
        // paper, its print size and its weight, and so does the insertion.
        {"job catalog entry unusable",
         with(with(manualJob, useJob),
              {{L"inputtray_type", L"papercatalog"}, {L"_job_mediacatalog_name_number", L"0"}}),
         kInsert,
         {{"media-input-tray-name", "Tray-3"},
          {"media-type-manual-mode", "Stationery"},
          {"media-type-details", "Stationery"},
          {"media-x-dimension", "612"},
          {"media-y-dimension", "792"},
          {"media-units", "Inches"},
          {"media-weight", "90"}},
         612,
         792,
         0,
         nullptr},
    };
    for (const Case &c : cases)
        check(c);
}

// Paper from a catalog entry. An entry is used whole or not at all: a number of 0 or none, an
// empty required text or display unit 2 drops every value of it and leads to the fall-back,
// without a record. Unlike a manual weight, an entry's weight of 0 is written.
TEST(MediaCatalog, Entries) {
    // A job using entry 1 with some of its texts replaced or added.
    auto entry = [](Items more) { return with(kJobCatalog, more); };
    // Starts from a copy of what the unchanged entry writes and then replaces or adds. A case for
    // tab stock thus overrides the 595 width with 648 and keeps weight and colour.
    auto plusEntry = [](Attributes more) {
        Attributes all = kEntryWritten;
        for (const auto &m : more) {
            if (m.second.empty())
                all.erase(m.first);
            else
                all[m.first] = m.second;
        }
        return all;
    };
    // The fall-back: the job's tray, plain paper, the use's size, the job's weight.
    const Attributes fallBack = {
        {"media-input-tray-name", "Tray-2"},  {"media-type-manual-mode", "Stationery"},
        {"media-type-details", "Stationery"}, {"media-x-dimension", "420"},
        {"media-y-dimension", "595"},         {"media-units", "Millimeters"}};
    // The values that the fall-back reads. They leave inputtray_type alone, so the job still asks
    // for the catalog, and they have no effect while the entry is usable. Size a5 gives 420 by
    // 595, clearly apart from the entry's A4, and printer_setting keeps any weight out of the
    // result.
    const Items manualValues = {{L"standardpages_inputtray", L"tray2"},
                                {L"printsize", L"a5"},
                                {L"paper_weight_printer_setting", L"printer_setting"}};
    // The same entry chosen by an insertion instead of the job. Its own size a3 differs from the
    // job's a5, so the result shows whose size the fall-back took.
    const Items insertEntry = with(kEntry, {{kInsert + L"input_type", L"papercatalog"},
                                            {kInsert + L"input_mediacatalog_name", L"A4 plain"},
                                            {kInsert + L"input_mediacatalog_name_number", L"1"},
                                            {kInsert + L"input_printsize", L"a3"}});
    // The fall-back with the insertion's a3, 842 by 1191 points. The tray remains the job's
    // Tray-2, as the insertion names none.
    Attributes a3FallBack = fallBack;
    a3FallBack["media-x-dimension"] = "842";
    a3FallBack["media-y-dimension"] = "1191";
    // Tab stock is widened by the tab height, or by 36 points when that is 0: 612 + 36 = 648,
    // while 18000 thousandths give 612 + 18 = 630. The offset is scaled alike, 1500 to 1.5. A
    // profile's text name counts when the profile itself is None: the front writes text.icc, the
    // back writes back.icc and ignores its text. Hole type -2 writes no count, whereas 0 and -1
    // are written as they are.
    const Case cases[] = {
        {"the A4 entry", kJobCatalog, L"", kEntryWritten, 595, 842, 0, nullptr},
        {"number 0", with(entry({{L"_job_mediacatalog_name_number", L"0"}}), manualValues), L"",
         fallBack, 420, 595, 0, nullptr},
        {"no number", with(entry({{L"_job_mediacatalog_name_number", L""}}), manualValues), L"",
         fallBack, 420, 595, 0, nullptr},
        {"a required text empty", with(entry({{L"_mc1_tab_shift", L""}}), manualValues), L"",
         fallBack, 420, 595, 0, nullptr},
        {"unit 2", with(entry({{L"_mc1_display_unit", L"2"}}), manualValues), L"", fallBack, 420,
         595, 0, nullptr},
        {"tab stock, no tab height",
         entry({{L"_mc1_type", L"TabStock"},
                {L"_mc1_xfeed_dir", L"612000"},
                {L"_mc1_feed_dir", L"792000"}}),
         L"",
         plusEntry({{"media-type-details", "TabStock"},
                    {"media-x-dimension", "648"},
                    {"media-y-dimension", "792"},
                    {"media-tab-offset", "0"},
                    {"media-tab-shift", "0"}}), // width and extension 0: not set
         648, 792, 0, nullptr},
        {"tab stock, 18 point tab",
         entry({{L"_mc1_type", L"TabStock"},
                {L"_mc1_xfeed_dir", L"612000"},
                {L"_mc1_feed_dir", L"792000"},
                {L"_mc1_tab_height", L"18000"},
                {L"_mc1_tab_offset", L"1500"}}),
         L"",
         plusEntry({{"media-type-details", "TabStock"},
                    {"media-x-dimension", "630"},
                    {"media-y-dimension", "792"},
                    {"media-tab-offset", "1.5"},
                    {"media-tab-extension", "18"},
                    {"media-tab-shift", "0"}}),
         630, 792, 0, nullptr},
        {"purple", entry({{L"_mc1_color", L"Purple"}}), L"",
         plusEntry({{"media-color-details", "velacrest:CustomMediaColor_Purple"}}), 595, 842, 0,
         nullptr},
        {"magnetic fronts",
         entry({{L"_mc1_type", L"Magnetic"},
                {L"_mc1_front_coating", L"4"},
                {L"_mc1_back_coating", L"5"}}),
         L"",
         plusEntry({{"media-front-coatings", "2"},
                    {"media-front-coating-detail", "1"},
                    {"media-back-coatings", "5"}}),
         595, 842, 0, nullptr},
        {"front profile None",
         entry({{L"_mc1_output_icc_profile_front", L"None"},
                {L"_mc1_output_icc_profile_front_text", L"text.icc"},
                {L"_mc1_output_icc_profile_back", L"back.icc"},
                {L"_mc1_output_icc_profile_back_text", L"ignored.icc"}}),
         L"",
         plusEntry({{"media-color-profile-output-text-front", "text.icc"},
                    {"media-color-profile-output-back", "back.icc"}}),
         595, 842, 0, nullptr},
        {"holes not set", entry({{L"_mc1_hole_type", L"-2"}}), L"", kEntryWritten, 595, 842, 0,
         nullptr},
        {"holes 0 and sides back", entry({{L"_mc1_hole_type", L"0"}, {L"_mc1_can_duplex", L"2"}}),
         L"", plusEntry({{"media-hole-count", "0"}, {"media-imagable-side", "1"}}), 595, 842, 0,
         nullptr},
        {"holes -1, ordered, details of the entry",
         entry({{L"_mc1_hole_type", L"-1"},
                {L"_mc1_ordered", L"3"},
                {L"_mc1_description", L"house paper"},
                {L"_mc1_orientation", L"SEF"},
                {L"_mc1_edge_sensitive", L"3"},
                {L"_mc1_side_sensitive", L"4"},
                {L"_mc1_read_only", L"3"},
                {L"_mc1_textured", L"24"},
                {L"_mc1_print_reg_simplex_feed", L"1500"}}),
         L"",
         plusEntry({{"media-hole-count", "-1"},
                    {"media-set-count", "3"},
                    {"media-comment", "house paper"},
                    {"media-feed-edge", "2"},
                    {"media-sensitive-edge", "1"},
                    {"media-sensitive-side", "0"},
                    {"media-read-only", "1"},
                    {"media-texture", "velacrest:Silk"},
                    {"media-print-registration-simplex-x", "1.5"}}),
         595, 842, 0, nullptr},
        {"weight 0 is written as 0", entry({{L"_mc1_weight", L"0"}}), L"",
         plusEntry({{"media-weight", "0"}}), 595, 842, 0, nullptr},
        // An insertion's entry: without a number it falls back to its own
        // size, with an unknown unit to the job's.
        {"insertion without a number",
         with(with(insertEntry, manualValues),
              {{kInsert + L"input_mediacatalog_name_number", L""}}),
         kInsert, a3FallBack, 842, 1191, 0, nullptr},
        {"insertion entry in unit 2",
         with(with(insertEntry, manualValues), {{L"_mc1_display_unit", L"2"}}), kInsert, fallBack,
         420, 595, 0, nullptr},
    };
    for (const Case &c : cases)
        check(c);
}

// Goes through the real store instead of hand-written items, so it also covers the way from the
// dialog's JSON to the keys that the writer reads. Apart from the holes, the result must equal
// kEntryWritten, which ties kEntry to the stored form.
TEST(MediaCatalog, EntryAsTheDialogStoresIt) {
    magnificationList();
    JobTicketImportSetting store;
    // The same values as kEntry, under the dialog's names without the _mc1_ prefix, plus a hole
    // type. Keep the two in step, because the expectation below is built from kEntryWritten.
    store.setMediacatalogFromPICAttribute(
        L"{\"media_name\":\"A4 plain\",\"xfeed_dir\":\"595000\",\"feed_dir\":\"842000\","
        L"\"display_unit\":\"4\",\"weight\":\"80\",\"color\":\"White\",\"type\":\"Plain\","
        L"\"ordered\":\"0\",\"tab_offset\":\"0\",\"tab_width\":\"0\",\"tab_height\":\"0\","
        L"\"tab_shift\":\"0\",\"hole_type\":\"3\"}");
    // The test gives the selection type and the name, which must match media_name above. It sets
    // no entry number, although the writer would fall back without one.
    store.setExportItemSetting(L"standardpages_paperselectiontype", L"mediacatalog");
    store.setExportItemSetting(L"standardpages_mediacatalog_name", L"A4 plain");
    const auto status = boost::make_shared<JobStatus>();
    // JobIF is given a plain pointer to the store, so the store is declared first and is destroyed
    // after it.
    const auto items = boost::make_shared<JobIF>(&store, status, L"");
    Media media(status, items, boost::make_shared<ReferenceItem>(items));
    double x = 0, y = 0;
    media.setMedia(L"", x, y);
    Object job(makeJob());
    media.setMediaObject(job.get(), "job-media");
    sheaf_int_attr_s *attr = get(job.get(), "job-media");
    // ASSERT rather than EXPECT, because the lines below take the value out and read it.
    ASSERT_TRUE(attr != nullptr && hasNextValue(attr));
    Attributes expected = kEntryWritten;
    expected["media-hole-count"] = "-1"; // the dialog's "3" is a punched paper
    EXPECT_EQ(attributesOf(static_cast<sheaf_int_object_s *>(nextValue(attr))), expected);
    destroyAttribute(attr);
    EXPECT_EQ(x, 595);
    EXPECT_EQ(y, 842);
}

// Takes the expectations from the tables themselves, so a new row is covered without a new case
// here. It proves that each row reaches the output through the writer, not that its data is right;
// the cases above pin single values by hand.
TEST(MediaTables, EveryRowOfTheData) {
    for (const InputTraysRow &row : kInputTrays) {
        // Not const, because reading with [] inserts a missing key. A missing attribute then
        // compares as an empty text and fails against the keyword instead of stopping the test.
        Written w = write(with(kManual, {{L"standardpages_inputtray", row.value}}), L"");
        EXPECT_EQ(w.attributes["media-input-tray-name"], row.keyword);
    }
    for (const ManualMediaTypesRow &row : kManualMediaTypes) {
        Written w = write(with(kManual, {{L"standardpages_mediatype", row.value}}), L"");
        EXPECT_EQ(w.attributes["media-type-manual-mode"], row.manualMode);
        // A row without a catalog type must write no details at all. count is used since [] would
        // create the key and hide the difference.
        EXPECT_EQ(w.attributes.count("media-type-details"), row.catalogType[0] != L'\0' ? 1u : 0u)
            << row.manualMode;
    }
    // Rows may hold width and height in either order; the writer gives the shorter side as x. The
    // empty log shows that a known size is never recorded as unexpected.
    for (const PrintSizesRow &row : kPrintSizes) {
        Written w = write(with(kManual, {{L"printsize", row.value}}), L"");
        EXPECT_EQ(w.x, std::min(row.width, row.height));
        EXPECT_EQ(w.y, std::max(row.width, row.height));
        EXPECT_EQ(w.attributes["media-units"], row.units);
        EXPECT_EQ(w.log, "");
    }
    for (const CatalogColorsRow &row : kCatalogColors) {
        Written w = write(with(kJobCatalog, {{L"_mc1_color", row.color}}), L"");
        EXPECT_EQ(w.attributes["media-color"], std::to_string(row.code));
        // The details belong to colours outside the table: Purple gets a custom name there, a
        // listed colour just its code.
        EXPECT_EQ(w.attributes.count("media-color-details"), 0u);
    }
    // The same code goes to both sides at once, so front and back are checked against one table.
    for (const CatalogCoatingsRow &row : kCatalogCoatings) {
        Written w = write(with(kJobCatalog, {{L"_mc1_front_coating", row.code},
                                             {L"_mc1_back_coating", row.code}}),
                          L"");
        EXPECT_EQ(w.attributes["media-front-coatings"], std::to_string(row.coating));
        EXPECT_EQ(w.attributes["media-back-coatings"], std::to_string(row.coating));
    }
    for (const CatalogTexturesRow &row : kCatalogTextures) {
        Written w = write(with(kJobCatalog, {{L"_mc1_textured", row.code}}), L"");
        EXPECT_EQ(w.attributes["media-texture"], row.texture);
    }
}

// Two ends of Media's life: an object that was filled but never handed to a job, and a run whose
// status already holds an error.
TEST(Media, UnattachedObjectIsReleasedAndAFailedRunWritesNothing) {
    Frame frame(kManual);
    const auto reference = boost::make_shared<ReferenceItem>(frame.jobIF);
    {
        // setMediaObject is left out on purpose here, so the media object still belongs to Media
        // when the block ends and its destructor has to free it.
        Media media(frame.status, frame.jobIF, reference);
        double x = 0, y = 0;
        media.setMedia(L"", x, y);
    } // never attached: released here (the sanitizers' leak check tells)
    // Sets the error in the status that the frame shares with Media, before the second Media is
    // made. setMediaObject then returns this same 501.
    frame.status->_putNimbicStatus(501, __FILE__, L"test", __LINE__);
    Media failed(frame.status, frame.jobIF, reference);
    double x = 0, y = 0;
    failed.setMedia(L"", x, y);
    EXPECT_EQ(x, 0);
    Object job(makeJob());
    EXPECT_EQ(failed.setMediaObject(job.get(), "job-media"), 501);
    bool ok = true;
    // An item value that has text gives 1 and an empty one gives 0; after the two calls ok is
    // false. This holds although the status still carries the error.
    EXPECT_EQ(failed.checkItemValue(L"x", ok), 1);
    EXPECT_EQ(failed.checkItemValue(L"", ok), 0);
    EXPECT_FALSE(ok);
}

} // namespace
