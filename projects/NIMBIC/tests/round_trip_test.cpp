// Settings sets exported and imported back. For each: export, import and
// export again give the same ticket (creation and modification records and
// date-times aside), and the dialog items named come back with their values.
// The sets hold only settings that the converters of the job setup, layout,
// marks, insertions, separation and exceptions read back; the converters of
// finishing, colour, quality, trim size, media catalog and paper extend them.
#include "Job.h"
#include "JobTicketImportSetting.h"
#include "JobTicketImporter.h"
#include "KeywordConverter.h"
#include "MagnificationMap.h"

#include "desktop_locales.h"
#include "import_fixture.h"

#include <testsupport/user_locales.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

using nimbic_engine::E_SP_BACKCOVER;
using nimbic_engine::E_SP_CHAPTER;
using nimbic_engine::E_SP_EXCEPTION;
using nimbic_engine::E_SP_FRONTCOVER;
using nimbic_engine::E_SP_INSERTION;
using nimbic_engine::E_SP_TABSTOCK;
using nimbic_engine::E_SPECIAL_PAGES_TYPE;
using nimbic_engine::JobTicketImportSetting;
using nimbic_test::narrow;

// One dialog item with its value. Both are borrowed pointers: the tables point at literals, and
// the pages that roundTrip hands to its second export point into the strings of its Trip, which
// must therefore outlive them. Equal texts may have different addresses, so values are compared
// through a wstring.
struct Setting {
    const wchar_t *item;
    const wchar_t *value;
};

// Writes the store's settings as a ticket at the path and returns the text of that file. The fixed
// texts passed on are the same in each call, so two exports differ by their settings and not by
// these. An empty result means that generateJobTicket reported a failure or that the file could
// not be read; the tests stop on an empty first export before they compare anything.
std::string exportTicket(JobTicketImportSetting &store, const std::string &path) {
    nimbic_engine::Job job;
    // Widens character by character, which is right for ASCII alone; the paths made in roundTrip
    // hold nothing else. The test of file names in other character sets therefore calls
    // generateJobTicket itself with a wide path.
    const std::wstring widePath(path.begin(), path.end());
    if (!job.generateJobTicket(&store, widePath, L"", L"round trip", L"1.0.0", L"", L"", false))
        return "";
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What differs between two exports of the same settings by nature.
std::string normalised(const std::string &jdf) {
    // The captured name goes back in through $1 and just the value is emptied: Start="8:15"
    // becomes Start="". An export that lost the attribute thus still differs from one that has it.
    static const std::regex stamps("(TimeStamp|Start|End)=\"[^\"]*\"");
    // Uses [\s\S] because a dot does not match a line break in this regex syntax, and the audit
    // records may span lines. The match is greedy and runs to the last closing tag, so the whole
    // pool becomes one empty element.
    static const std::regex audits("<AuditPool>[\\s\\S]*</AuditPool>");
    return std::regex_replace(std::regex_replace(jdf, audits, "<AuditPool/>"), stamps, "$1=\"\"");
}

// The printer's media catalog as the dialog hands it over: an A4 heavy
// paper and a letter tab stock, lengths in thousandths of a point.
const std::vector<const wchar_t *> kCatalog = {
    L"{\"media_name\":\"Heavy A4\",\"xfeed_dir\":\"595000\",\"feed_dir\":\"842000\","
    L"\"display_unit\":\"4\",\"weight\":\"200\",\"color\":\"White\",\"type\":\"Plain\","
    L"\"ordered\":\"0\",\"tab_offset\":\"0\",\"tab_width\":\"0\",\"tab_height\":\"0\","
    L"\"tab_shift\":\"0\"}",
    L"{\"media_name\":\"Tabs\",\"xfeed_dir\":\"612000\",\"feed_dir\":\"792000\","
    L"\"display_unit\":\"3\",\"weight\":\"160\",\"color\":\"White\",\"type\":\"TabStock\","
    L"\"ordered\":\"5\",\"tab_offset\":\"1500\",\"tab_width\":\"36000\",\"tab_height\":\"18000\","
    L"\"tab_shift\":\"0\"}",
};

// An item the ticket does not carry: the dialog keeps its own value.
const wchar_t kNotImported[] = L"(not imported)";

// The dialog hands over every item it has; these are its defaults, and a
// set's own settings take their place.
const Setting kDialog[] = {
    {L"layouttype", L"standard"},
    {L"layout", L"1pagepersheet"},
    {L"pageorder", L"lefttoright"},
    {L"orientation", L"portrait"},
    {L"standardpages_paperselectiontype", L"manual"},
    {L"standardpages_inputtray", L"autotrayselect"},
    {L"standardpages_mediatype", L"plain"},
    {L"printsize", L"a4"},
    {L"color_setting", L"color"},
    {L"duplex", L"off"},
    {L"singleside_opendirection", L"front_longedge"},
    {L"printingframe", L"cell"},
    {L"customcellsize_measurement_unit", L"mm"},
    {L"finishingtype", L"standard"},
    {L"applyfinishingper", L"job"},
    {L"staple", L"off"},
    {L"punch", L"off"},
    {L"fold", L"off"},
    {L"trimming", L"off"},
    {L"joboffset", L"off"},
    {L"collate", L"on"},
    {L"reverseorder", L"off"},
    {L"faceup", L"off"},
    {L"adjustimgpos_measurement_unit", L"mm"},
    {L"advancedcolor_blackprocessing", L"printersetting"},
    {L"blackoverprint", L"printersetting"},
    {L"maxcolorplanedensity", L"off"},
    {L"fusersetting", L"standard"},
    {L"padvancedcolor_cmyk_inputprofile", L"printersetting"},
    {L"printcolorbar", L"off"},
    {L"padvancedcolor_gray_inputprofile", L"printersetting"},
    {L"jobtype", L"normalprint"},
    {L"advancedcolor_usesubstitutecolor", L"off"},
    {L"useapplicationcopies", L"off"},
    {L"copies_enhanced", L"1"},
    {L"printpagerange_type", L"printall"},
    {L"grayreproduction_samesettingforallobject", L"on"},
    {L"text_grayreproduction", L"cmyk"},
    {L"padvancedcolor_rgb_inputprofile", L"printersetting"},
    {L"advancedcolor_renderintent", L"perceptual"},
    {L"advancedcolor_spotcolormatching", L"printersetting"},
    {L"totalamountcontrolratio_sameforallobject", L"on"},
    {L"totalamountcontrolratio_text", L"off"},
    {L"padvancedcolor_outputprofile", L"printersetting"},
    {L"useedgeenhancement", L"off"},
    {L"usethinlineenhancement", L"off"},
    {L"padvancedcolor_referenceprofile", L"printersetting"},
    {L"insertjobseparationsheet", L"off"},
    {L"insertjobseparationsheet_paperselectiontype", L"manual"},
    {L"insertjobseparationsheet_inputtray", L"jobsetting"},
    {L"insertjobseparationsheet_mediatype", L"jobsetting"},
    {L"insertjobseparationsheet_mediaweight_type", L"jobsetting"},
    {L"insertjobseparationsheet_printsize", L"jobsetting"},
    {L"perfectbinding_coversheetprint", L"off"},
    {L"perfectbinding_coversheet_paperselectiontype", L"manual"},
    {L"perfectbinding_inputtray", L"jobsetting"},
    {L"perfectbinding_coversheetsize", L"jobsetting"},
    {L"perfectbinding_coversheet_mediatype", L"jobsetting"},
    {L"perfectbinding_coversheet_mediaweight_type", L"jobsetting"},
    {L"insertseparationsheet", L"off"},
    {L"insertseparationsheet_paperselectiontype", L"manual"},
    {L"insertseparationsheet_inputtray", L"jobsetting"},
    {L"insertseparationsheet_mediatype", L"jobsetting"},
    {L"insertseparationsheet_mediaweight_type", L"jobsetting"},
    {L"insertseparationsheet_printsize", L"jobsetting"},
    {L"sampleprint", L"off"},
    {L"bannerpageprint", L"off"},
    {L"userauthentication", L"off"},
    {L"cropmarks", L"off"},
    {L"cropmarks_style", L"roman"},
    {L"cropmarks_center", L"off"},
    {L"cropmarks_center_style", L"withcircle"},
    {L"cropmarks_measurement_unit", L"mm"},
    {L"reduceenlarge", L"fittoprintsize"},
    {L"shiftimage", L"off"},
    {L"rotated", L"off"},
    {L"usecustomcellsize", L"off"},
    {L"usespecialtoner", L"off"},
};

// Lengths are written in points with an exponent; a length that went
// through a dialog item comes back rounded to that item's unit, a whole
// millimetre at the coarsest.
const double kLengthRounding = 72.0 / 25.4 / 2;

// Whether two exports are the same ticket: equal text but for the natural
// differences and lengths within their rounding. Otherwise the first place
// they differ, as a failure message.
testing::AssertionResult sameTicket(const std::string &second, const std::string &first) {
    // Matches numbers with a fraction and an exponent, such as 5.950000e+02. Numbers in other
    // forms, such as 595 or 15.591, are no match and belong to the text between the lengths, where
    // they must agree character for character.
    static const std::regex length("-?[0-9]+\\.[0-9]+e[-+][0-9]+");
    const std::string a = normalised(second), b = normalised(first);
    std::sregex_iterator i(a.begin(), a.end(), length), j(b.begin(), b.end(), length), end;
    // The ends of the last length in each text. Two lengths within their rounding may differ in
    // their number of characters, so each text needs a position of its own.
    std::size_t atA = 0, atB = 0;
    for (; i != end && j != end; ++i, ++j) {
        // Compares what lies between the previous length and this one. A difference leaves the
        // loop with both iterators short of the end, which the check below takes as a failure, so
        // it needs no return here.
        if (a.compare(atA, i->position() - atA, b, atB, j->position() - atB) != 0) break;
        // The tolerance is 72 / 25.4 / 2, about 1.417 points or half a millimetre. 2.976400e+01
        // against 2.900000e+01 differs by 0.764 and passes; against 2.800000e+01 it differs by
        // 1.764 and fails.
        if (std::fabs(std::stod(i->str()) - std::stod(j->str())) > kLengthRounding)
            return testing::AssertionFailure() << "length " << i->str() << " where the first export has "
                                               << j->str() << " near: " << a.substr(atA, 200);
        atA = i->position() + i->length();
        atB = j->position() + j->length();
    }
    // Both lists of lengths must run out together, and the text behind the last length must agree
    // too. A ticket with one length more than the other stops the loop with one iterator left over
    // and is reported below.
    if (i == end && j == end && a.compare(atA, std::string::npos, b, atB, std::string::npos) == 0)
        return testing::AssertionSuccess();
    // Say where the texts part.
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    // Begins up to 300 characters ahead of the difference to show its surroundings. The comparison
    // keeps the unsigned subtraction from wrapping near the start, and since at does not pass the
    // end of the shorter text, from is a valid position for both calls of substr.
    const std::size_t from = at > 300 ? at - 300 : 0;
    return testing::AssertionFailure() << "second export:\n" << a.substr(from, 600)
                                       << "\nfirst export:\n" << b.substr(from, 600);
}

// Every dialog item of the import, as the dialog reads them back.
std::map<std::wstring, std::wstring> importedItems(JobTicketImportSetting &store) {
    std::map<std::wstring, std::wstring> items;
    // The keys of the converter's map serve as the list of item names to ask for. An item for
    // which the store has no answer gets no entry, so a missing key means not imported and stays
    // apart from an item that came back with an empty text.
    for (const auto &entry : varnholt_driver::KeywordConverter::mapItemnamePsd2Nimbic()) {
        wchar_t value[JobTicketImportSetting::VALUE_BUFFER_SIZE] = {};
        if (store.getImportItemSetting(entry.first.c_str(), value)) items[entry.first] = value;
    }
    return items;
}

// A special page as a test gives it or expects it back. Order matters in settings:
// ExportImportExport looks the returned page up by the first entry, item and value, so that entry
// has to tell the page from others of its kind. An entry of changed replaces the expected value of
// the same item but has no part in the export.
struct Page {
    E_SPECIAL_PAGES_TYPE kind;
    // The first names the page it begins at.
    std::vector<Setting> settings;
    // Items that come back in another form with the same printed result.
    std::vector<Setting> changed = {};
};

using PageItems = std::map<std::wstring, std::wstring>;

// The item came back with the value, or, for kNotImported, did not come
// back at all.
void expectBack(const std::string &what, const PageItems &items, const std::wstring &item,
                const std::wstring &value) {
    const auto back = items.find(item);
    if (value == kNotImported) {
        // The message reads back->second, which would be invalid for a missing item. This works
        // because the streamed part is evaluated only when the check fails, and it fails just when
        // the item was found.
        EXPECT_TRUE(back == items.end())
            << what << ": " << narrow(item) << " came back " << narrow(back->second);
        return;
    }
    EXPECT_TRUE(back != items.end() && back->second == value)
        << what << ": " << narrow(item) << " " << narrow(value) << " came back "
        << (back != items.end() ? narrow(back->second) : "(not imported)");
}

// What one call of roundTrip yields: the ticket written from the given settings, what the import
// made of it, and the ticket written from that. The tests compare first with second, and items and
// pages with the given values. A value lost or altered on the way can go unseen in one comparison
// and show in the other, so both sides are kept.
struct Trip {
    std::string first;
    std::string second;
    std::map<std::wstring, std::wstring> items;
    // The imported special pages of each kind, in the store's order.
    std::map<E_SPECIAL_PAGES_TYPE, std::vector<PageItems>> pages;
    // The text of an exception thrown by the import, empty if there was none. The trip goes on
    // after it, so the other members then hold what was stored up to that point.
    std::string failure;
};

// Every imported special page, as the dialog reads them back.
std::map<E_SPECIAL_PAGES_TYPE, std::vector<PageItems>> importedPages(JobTicketImportSetting &store) {
    std::map<E_SPECIAL_PAGES_TYPE, std::vector<PageItems>> pages;
    // Goes through the kinds of page by their number, which needs the values from E_SP_EXCEPTION
    // to E_SP_TABSTOCK to be consecutive; a kind added outside these two bounds would not be read.
    // A kind without pages gets no entry in the map, so callers must look it up with find.
    for (int k = E_SP_EXCEPTION; k <= E_SP_TABSTOCK; ++k) {
        const auto kind = static_cast<E_SPECIAL_PAGES_TYPE>(k);
        for (int i = 0; i < store.getAmountOfSpecialPagesSettings(kind); ++i) {
            wchar_t *buffer = nullptr;
            int length = 0;
            // Asked without a buffer, the store tells the length the text needs; the second call
            // then fills the buffer.
            store.getImportSpecialPagesSetting(kind, i, buffer, length);
            // One element more than the length, and all of them zero from the start, so the text
            // is terminated even if the second call writes just the characters. With a length of 0
            // that call is left out and an empty text is converted.
            std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1);
            buffer = text.data();
            if (length > 0) store.getImportSpecialPagesSetting(kind, i, buffer, length);
            pages[kind].push_back(JobTicketImportSetting::convertJsonToMap(text.data()));
        }
    }
    return pages;
}

// The page a special page begins at, whatever its kind.
long firstPage(const PageItems &page) {
    // The first of the three items that the page has decides; insertions and tab stock share the
    // last name. A page with none of them gets 0, which puts it ahead of the others when roundTrip
    // sorts. A start text that is not a number becomes 0 as well, as wcstol reports it.
    for (const wchar_t *item : {L"psp_exception_pagerange_start", L"psp_chapter_pagerange_start",
                                L"psp_insert_pageposition_value"}) {
        const auto found = page.find(item);
        if (found != page.end()) return std::wcstol(found->second.c_str(), nullptr, 10);
    }
    return 0;
}

// The dialog hands over every item of a page: its kind's defaults, then
// what was chosen.
void exportPages(JobTicketImportSetting &store, const std::vector<Page> &pages) {
    // Counts the pages of each kind apart, since the store addresses a page by kind and number.
    // Two exceptions followed by an insertion get the numbers 1, 2 and 1.
    std::map<E_SPECIAL_PAGES_TYPE, unsigned int> numbers;
    for (const Page &page : pages) {
        const unsigned int number = ++numbers[page.kind];
        PageItems items;
        // Defaults go in first because a later assignment in the map replaces an earlier one, the
        // reverse of the store's rule for job items in roundTrip. A setting for an item without a
        // default simply adds an entry.
        JobTicketImportSetting::getDefaultMap(page.kind, items);
        for (const Setting &s : page.settings)
            items[s.item] = s.value;
        for (const auto &item : items)
            store.setExportSpecialPageItemSetting(page.kind, number, item.first.c_str(),
                                                  item.second.c_str());
        store.countUpSpecialSettingNumber(page.kind, number);
    }
}

// Exports the settings, imports the ticket into a new store, exports what came back and returns
// both tickets with the imported items and pages. The three stores are separate objects, so a
// setting can get from the first ticket to the second only through the import, apart from the
// options and the catalog, which are given to both exports.
Trip roundTrip(const std::vector<Setting> &settings, const std::vector<Page> &pages,
               const std::vector<Setting> &options, const std::vector<const wchar_t *> &catalog,
               const wchar_t *magnification) {
    Trip trip;
    // The digits tell how an item's whole number is to be read: with trimming_cutedge_mm:1 the
    // value 105 stands for 10.5 mm. They are handed over ahead of the exports and the import,
    // which deal with such numbers, and anew in each call, as the cases of one test use different
    // lists.
    nimbic_engine::MagnificationMap::getInstance(magnification);
    // The process number keeps test programs that run at the same time from writing to each
    // other's files.
    const std::string pathA = "/tmp/round_trip_a_" + std::to_string(::getpid()) + ".jdf";
    const std::string pathB = "/tmp/round_trip_b_" + std::to_string(::getpid()) + ".jdf";
    JobTicketImportSetting exported;
    // An item keeps the first value given for it. The printer's options are
    // the dialog's own, not the ticket's: both exports carry them.
    for (const Setting &s : options)
        exported.setExportItemSetting(s.item, s.value);
    for (const wchar_t *entry : catalog)
        exported.setMediacatalogFromPICAttribute(entry);
    for (const Setting &s : settings)
        exported.setExportItemSetting(s.item, s.value);
    // The defaults come last on purpose. A set with staple at topleft has stored it above, and the
    // default off given here for the same item no longer counts; put first, the defaults would win
    // over all the sets.
    for (const Setting &s : kDialog)
        exported.setExportItemSetting(s.item, s.value);
    exportPages(exported, pages);
    trip.first = exportTicket(exported, pathA);

    // The dialog hands the import its registered custom papers and the
    // names of the printer's catalog media.
    std::wstring customPapers, mediaNames = L"[";
    // The registered papers travel among the options as one text, such as
    // custompapersize2:inch:8.5:11; and the import wants that text as an argument of its own.
    // Without this option the argument is empty.
    for (const Setting &s : options)
        if (std::wstring(s.item) == L"custompapersize_setting") customPapers = s.value;
    for (const wchar_t *entry : catalog) {
        const PageItems fields = JobTicketImportSetting::convertJsonToMap(entry);
        // Builds a JSON list such as ["Heavy A4","Tabs"], or [] for an empty catalog. A size above
        // 1 means that a name already follows the bracket and a comma is due. The name is put in
        // as it is, so a catalog entry used here must not have a quote or backslash in its name,
        // and at throws if there is no media_name.
        mediaNames += (mediaNames.size() > 1 ? L",\"" : L"\"") + fields.at(L"media_name") + L"\"";
    }
    mediaNames += L"]";
    JobTicketImportSetting imported;
    nimbic_engine::JobTicketImporter importer(L"");
    const std::wstring widePath(pathA.begin(), pathA.end());
    // An exception is kept as text, not passed on, so the test can report it under the name of its
    // case and go on with the next one, and the two files are still removed at the end of this
    // function.
    try {
        importer.importJdfSetting(widePath.c_str(), &imported, customPapers.c_str(), nullptr,
                                  mediaNames.c_str());
    } catch (const std::exception &e) {
        trip.failure = e.what();
    }
    trip.items = importedItems(imported);
    trip.pages = importedPages(imported);

    // The dialog hands the imported special pages to the next export as it
    // got them.
    JobTicketImportSetting again;
    for (const Setting &s : options)
        again.setExportItemSetting(s.item, s.value);
    for (const wchar_t *entry : catalog)
        again.setMediacatalogFromPICAttribute(entry);
    // No defaults of the dialog are filled in this time. An item the import failed to bring back
    // is therefore absent from the second export, and the comparison of the tickets shows it if it
    // matters for the result.
    for (const auto &item : trip.items)
        again.setExportItemSetting(item.first.c_str(), item.second.c_str());
    std::vector<Page> back;
    for (const auto &kind : trip.pages) {
        // The dialog lists a kind's pages by their first page.
        std::vector<const PageItems *> sorted;
        for (const PageItems &page : kind.second)
            sorted.push_back(&page);
        // Stable, so pages that begin at the same page, among them those for which firstPage gives
        // 0, stay in the order of the import. The numbers exportPages hands out follow this order.
        std::stable_sort(sorted.begin(), sorted.end(), [](const PageItems *a, const PageItems *b) {
            return firstPage(*a) < firstPage(*b);
        });
        for (const PageItems *page : sorted) {
            Page p{kind.first, {}};
            for (const auto &item : *page)
                if (item.first != L"type")
                    p.settings.push_back({item.first.c_str(), item.second.c_str()});
            // The settings of p point into the strings of trip.pages. They stay valid because
            // trip.pages is not changed again in this function; a step that cleared or replaced it
            // before the second export would leave them dangling.
            back.push_back(p);
        }
    }
    exportPages(again, back);
    trip.second = exportTicket(again, pathB);
    std::remove(pathA.c_str());
    std::remove(pathB.c_str());
    return trip;
}

// Runs each set through roundTrip and then asks two things: that both tickets are the same, and
// that the items and pages came back with the values given. The first alone would miss a value
// altered by the import if the altered form gives the same ticket; the second alone would miss
// parts of the ticket that the tables do not name.
TEST(RoundTrip, ExportImportExport) {
    // A row fills the members in order and stops where the rest have their default, which is why
    // some rows hold empty braces to reach catalog or magnification. changed and pagesBack record
    // accepted differences: the separator sheet per job is exported with the default jobsetting
    // for its tray and comes back with autotrayselect, so its row says so.
    struct Case {
        const char *what;
        std::vector<Setting> settings;
        // Items that come back in another form with the same printed
        // result, with the value they come back with.
        std::vector<Setting> changed = {};
        // Special pages; each comes back with every item given.
        std::vector<Page> pages = {};
        // The pages that come back, where they differ from those given.
        std::vector<Page> pagesBack = {};
        // The printer's installed options, the dialog's registered custom
        // papers and the printer's media catalog.
        std::vector<Setting> options = {};
        std::vector<const wchar_t *> catalog = {};
        // The implied decimal digits of the items, as the dialog lists them.
        const wchar_t *magnification = L"copies:0;";
    } const cases[] = {
        {"defaults", {}},
        {"copies", {{L"copies_enhanced", L"3"}}},
        {"register marks",
         {{L"cropmarks_center", L"on"},
          {L"cropmarks_center_style", L"withoutcircle"},
          {L"cropmarks_center_printmode", L"frontside"},
          {L"cropmarks_measurement_unit", L"inch"}}},
        {"job name and pages",
         {{L"pjp_jobname_text", L"report"},
          {L"printpagerange_type", L"printspecified"},
          {L"printpagerange_value", L"1-3,7"}}},
        {"two pages per sheet",
         {{L"layout", L"2pagepersheet"}, {L"standardpages_inputtray", L"tray3"}}},
        // A "%" in a header survives any number of trips.
        {"header with a percent sign",
         {{L"phf_print", L"on"}, {L"phf_text_topcenter", L"50% of &[p]"}}},
        // A sheet that takes the job's medium comes back naming it.
        {"separator sheet per job",
         {{L"insertjobseparationsheet", L"on"}},
         {{L"insertjobseparationsheet_inputtray", L"autotrayselect"},
          {L"insertjobseparationsheet_mediatype", L"plain"},
          {L"insertjobseparationsheet_printsize", L"a4"}}},
        {"exception pages",
         {},
         {},
         {{E_SP_EXCEPTION,
           {{L"psp_exception_pagerange_start", L"3"},
            {L"psp_exception_pagerange_end", L"3"},
            {L"sp_exception_color_setting", L"blackandwhite"}}},
          {E_SP_EXCEPTION,
           {{L"psp_exception_pagerange_start", L"6"},
            {L"psp_exception_pagerange_end", L"8"},
            {L"sp_exception_duplex", L"bothsides"}}}}},
        {"exception pages to the end",
         {},
         {},
         {{E_SP_EXCEPTION,
           {{L"psp_exception_pagerange_start", L"7"}, {L"psp_exception_pagerange_end", L""},
            {L"sp_exception_color_setting", L"blackandwhite"}},
           // The open end comes back as the last page, -1.
           {{L"psp_exception_pagerange_end", L"-1"}}}}},
        {"insertion",
         {},
         {},
         {{E_SP_INSERTION,
           {{L"psp_insert_pageposition_value", L"5"},
            {L"psp_insert_pageposition_beforeorafter", L"insert_beforepage"},
            {L"psp_insert_insertsheets", L"2"}}}}},
        {"chapters",
         {},
         {},
         {{E_SP_CHAPTER,
           {{L"psp_chapter_pagerange_start", L"1"}, {L"psp_chapter_pagerange_end", L"4"}}},
          // The ticket holds where chapters begin: the last one runs to the
          // end of the document.
          {E_SP_CHAPTER,
           {{L"psp_chapter_pagerange_start", L"5"}, {L"psp_chapter_pagerange_end", L"9"}},
           {{L"psp_chapter_pagerange_end", L""}}}}},
        {"covers",
         {},
         {},
         {{E_SP_FRONTCOVER, {{L"psp_frontcover", L"on"}, {L"sp_frontcover_printmode", L"leaveblank"}}},
          {E_SP_BACKCOVER, {{L"psp_backcover", L"on"}, {L"sp_backcover_printmode", L"leaveblank"}}}}},
        // A printed front cover is the page range of page 1 with its print
        // side and medium, as an exception page 1 is: it comes back as one.
        {"printed covers",
         {},
         {},
         {{E_SP_FRONTCOVER, {{L"psp_frontcover", L"on"}, {L"sp_frontcover_printmode", L"frontside"}}},
          {E_SP_BACKCOVER, {{L"psp_backcover", L"on"}, {L"sp_backcover_printmode", L"bothsides"}}}},
         {{E_SP_EXCEPTION,
           {{L"psp_exception_pagerange_start", L"1"},
            {L"psp_exception_pagerange_end", L"1"},
            {L"sp_exception_duplex", L"frontside"}}},
          {E_SP_BACKCOVER, {{L"psp_backcover", L"on"}, {L"sp_backcover_printmode", L"bothsides"}}}}},
        {"special pages with their media",
         {},
         {},
         {{E_SP_EXCEPTION,
           {{L"psp_exception_pagerange_start", L"2"},
            {L"psp_exception_pagerange_end", L"2"},
            {L"sp_exception_printsize", L"a3"},
            {L"sp_exception_inputtray", L"tray2"},
            {L"sp_exception_mediatype", L"plain"}}},
          {E_SP_INSERTION,
           {{L"psp_insert_pageposition_value", L"4"},
            {L"psp_insert_inputtray", L"tray3"},
            {L"psp_insert_mediatype", L"plain"},
            {L"psp_insert_printsize", L"a4"}}}}},
        {"tab stock",
         {},
         {},
         {{E_SP_TABSTOCK,
           {{L"psp_insert_pageposition_value", L"2"},
            {L"psp_tabstock_text1", L"Intro"}}}}},
        // The special pages with their colour, finishing, image shift and
        // media.
        {"exception pages with their own settings",
         {{L"staple", L"topleft"}},
         {},
         {{E_SP_EXCEPTION,
           {{L"psp_exception_pagerange_start", L"4"}, {L"psp_exception_pagerange_end", L"6"},
            {L"sp_exception_color_setting", L"color"}, {L"psp_exception_rotated", L"180"},
            {L"sp_exception_reduceenlarge", L"off"}, {L"sp_exception_shiftimage", L"center"}}},
          {E_SP_EXCEPTION,
           {{L"psp_exception_pagerange_start", L"8"}, {L"psp_exception_pagerange_end", L"8"},
            {L"sp_exception_adjustimgpos", L"on"},
            {L"sp_exception_adjustimgpos_measurement_unit", L"mm"},
            {L"sp_exception_adjustimgpos_usesamemarginforbothsides", L"on"},
            {L"sp_exception_adjustimgpos_leftrightmargin_mm", L"50"},
            {L"sp_exception_adjustimgpos_topbottommargin_mm", L"-30"}},
           // The ticket holds the shift of each side in points: it comes back
           // side by side, in every unit.
           {{L"sp_exception_adjustimgpos_measurement_unit", kNotImported},
            {L"sp_exception_adjustimgpos_usesamemarginforbothsides", L"off"}}}},
         {}, {}, {},
         L"copies:0;sp_exception_adjustimgpos_leftrightmargin_mm:1;"
         L"sp_exception_adjustimgpos_topbottommargin_mm:1;"},
        {"chapters punched and folded",
         {{L"applyfinishingper", L"chapter"}, {L"punch", L"2atleft"}, {L"fold", L"insidehalffold"}},
         {},
         {{E_SP_CHAPTER,
           {{L"psp_chapter_pagerange_start", L"1"}, {L"psp_chapter_pagerange_end", L"6"},
            {L"psp_chapter_punch", L"on"}, {L"psp_chapter_fold", L"off"}}},
          {E_SP_CHAPTER,
           {{L"psp_chapter_pagerange_start", L"7"}, {L"psp_chapter_pagerange_end", L"9"},
            {L"psp_chapter_punch", L"off"}, {L"psp_chapter_fold", L"on"}}}}},
        {"covers on their own paper",
         {},
         {},
         {{E_SP_FRONTCOVER,
           {{L"psp_frontcover", L"on"}, {L"sp_frontcover_printmode", L"leaveblank"},
            {L"sp_frontcover_inputtray", L"tray2"}, {L"sp_frontcover_printsize", L"a4"},
            {L"sp_frontcover_mediatype", L"plain"}}},
          {E_SP_BACKCOVER,
           {{L"psp_backcover", L"on"}, {L"sp_backcover_printmode", L"leaveblank"},
            {L"sp_backcover_inputtray", L"tray3"}, {L"sp_backcover_printsize", L"a4"},
            {L"sp_backcover_mediatype", L"plain"}}}}},
        {"tab stock with its text",
         {{L"psp_tabstock_measurementunit", L"mm"}},
         {},
         {{E_SP_TABSTOCK,
           {{L"psp_insert_pageposition_value", L"3"}, {L"psp_tabstock_text1", L"Intro"},
            {L"psp_tabstock_text2", L"Part one"}, {L"psp_tabstock_color", L"blue"},
            {L"psp_tabstock_direction", L"toptobottom"},
            {L"psp_tabstock_position_horizontal", L"left"}, {L"psp_tabstock_printtab", L"on"}}}}},
        // Finishing.
        {"staple per job", {{L"staple", L"topleft"}}},
        {"punch per job", {{L"punch", L"2atleft"}}},
        {"fold per job", {{L"fold", L"insidehalffold"}}},
        {"finishing per chapter",
         {{L"applyfinishingper", L"chapter"}, {L"staple", L"topleft"}},
         {},
         {{E_SP_CHAPTER,
           {{L"psp_chapter_pagerange_start", L"1"}, {L"psp_chapter_pagerange_end", L"4"},
            {L"psp_chapter_staple", L"on"}}},
          {E_SP_CHAPTER,
           {{L"psp_chapter_pagerange_start", L"5"}, {L"psp_chapter_pagerange_end", L"9"},
            {L"psp_chapter_staple", L"off"}},
           {{L"psp_chapter_pagerange_end", L""}}}}},
        {"ring binding", {{L"finishingtype", L"ringbind"}, {L"ringbinding", L"leftortop"}}},
        {"perfect binding cut at the fore edge",
         {{L"finishingtype", L"perfectbind"}, {L"perfectbinding_cutting", L"on"},
          {L"perfectbinding_cuttype", L"cutforeedge"}, {L"trimming_measurement_unit", L"mm"},
          {L"perfectbinding_cutpos_fore_mm", L"120"}},
         {{L"perfectbinding_inputtray", L"autotrayselect"},
          {L"perfectbinding_coversheet_mediatype", L"plain"},
          {L"perfectbinding_coversheetsize", L"a4"}},
         {}, {}, {}, {},
         L"copies:0;perfectbinding_cutpos_fore_mm:1;"},
        {"perfect binding cut to a width",
         {{L"finishingtype", L"perfectbind"}, {L"perfectbinding_cutting", L"on"},
          {L"perfectbinding_cuttype", L"cutforeedgespecifyfinishingsize"},
          {L"trimming_measurement_unit", L"inch"},
          {L"perfectbinding_cutpos_customsize_width_inch", L"825"}},
         {{L"perfectbinding_inputtray", L"autotrayselect"},
          {L"perfectbinding_coversheet_mediatype", L"plain"},
          {L"perfectbinding_coversheetsize", L"a4"}},
         {}, {}, {}, {},
         L"copies:0;perfectbinding_cutpos_customsize_width_inch:2;"},
        {"perfect binding",
         {{L"finishingtype", L"perfectbind"}, {L"perfectbinding_direction", L"leftortop"},
          {L"perfectbinding_cutting", L"on"}, {L"perfectbinding_cuttype", L"cut3edges"},
          {L"trimming_measurement_unit", L"point"}, {L"perfectbinding_cutpos_fore_point", L"20"},
          {L"perfectbinding_cutpos_headtail_point", L"10"}},
         {{L"perfectbinding_inputtray", L"autotrayselect"},
          {L"perfectbinding_coversheet_mediatype", L"plain"},
          {L"perfectbinding_coversheetsize", L"a4"}}},
        // Colour.
        {"black and white", {{L"color_setting", L"blackandwhite"}}},
        {"rendering intents per object",
         {{L"advancedcolor_renderintent", L"dependonexpertsetting"},
          {L"advancedcolor_renderintent_photo", L"saturation"},
          {L"advancedcolor_renderintent_line", L"perceptual"},
          {L"advancedcolor_renderintent_fill", L"absolutecolorimetric"},
          {L"advancedcolor_renderintent_text", L"relativecolorimetric"}}},
        {"gray reproduction",
         {{L"grayreproduction_samesettingforallobject", L"off"},
          {L"text_grayreproduction", L"kblack"}, {L"line_grayreproduction", L"kblackbyexpandgray"},
          {L"photo_grayreproduction", L"cmyk"}, {L"fill_grayreproduction", L"kblack"}}},
        {"toner limits",
         {{L"totalamountcontrolratio_sameforallobject", L"off"},
          {L"totalamountcontrolratio_photo", L"high"}, {L"totalamountcontrolratio_line", L"low"},
          {L"totalamountcontrolratio_fill", L"medium"}, {L"totalamountcontrolratio_text", L"off"}}},
        {"black overprint", {{L"blackoverprint", L"on"}}},
        {"plate separation",
         {{L"separateintocmyk_cyan", L"on"}, {L"separateintocmyk_magenta", L"off"},
          {L"separateintocmyk_yellow", L"on"}, {L"separateintocmyk_black", L"off"}}},
        {"special toner",
         {{L"specialtoner_name", L"white"}, {L"separateintocmyk_5th", L"on"},
          {L"usespecialtoner", L"on"}, {L"specialtoner_processing_method", L"plane"},
          {L"specialtoner_printmode", L"prioritize_gloss"}, {L"specialtoner_mirror", L"on"}},
         {},
         {},
         {},
         {{L"acc_specialtonerunit", L"on"}}},
        // Print quality.
        {"print quality",
         {{L"useedgeenhancement", L"on"}, {L"usethinlineenhancement", L"on"},
          {L"fusersetting", L"highquality"}}},
        {"black and density",
         {{L"advancedcolor_blackprocessing", L"kblack"}, {L"maxcolorplanedensity", L"cmyk"},
          {L"printcolorbar", L"on"}, {L"advancedcolor_spotcolormatching", L"on"},
          {L"advancedcolor_usesubstitutecolor", L"on"}}},
        {"colour profiles",
         {{L"padvancedcolor_cmyk_inputprofile", L"passthrough"},
          {L"padvancedcolor_rgb_inputprofile", L"dependonexpertsetting"},
          {L"padvancedcolor_rgb_inputprofile_photo", L"passthrough"},
          {L"padvancedcolor_rgb_inputprofile_text", L"printersetting"}},
         // An object at the printer's setting has no profile in the ticket.
         {{L"padvancedcolor_rgb_inputprofile_text", kNotImported}}},
        // Output.
        {"output handling",
         {{L"joboffset", L"shift"}, {L"outputtray", L"finishershifttray"}, {L"collate", L"off"},
          {L"faceup", L"on"}}},
        // Trim size, margins, gutter, bleed and crop marks in each unit.
        {"trimmer in mm",
         {{L"trimming", L"on"}, {L"trimming_measurement_unit", L"mm"},
          {L"trimming_cutedge_mm", L"105"}},
         {}, {}, {}, {}, {},
         L"copies:0;trimming_cutedge_mm:1;"},
        {"trimmer in inches",
         {{L"trimming", L"on"}, {L"trimming_measurement_unit", L"inch"},
          {L"trimming_cutedge_inch", L"50"}},
         {}, {}, {}, {}, {},
         L"copies:0;trimming_cutedge_inch:2;"},
        {"trimmer in points",
         {{L"trimming", L"on"}, {L"trimming_measurement_unit", L"point"},
          {L"trimming_cutedge_point", L"30"}}},
        {"image shift in mm",
         {{L"adjustimgpos_measurement_unit", L"mm"},
          {L"adjustimgpos_usesamemarginforbothsides", L"off"},
          {L"adjustimgpos_leftrightmargin_mm", L"55"}, {L"adjustimgpos_topbottommargin_mm", L"-20"},
          {L"adjustimgpos_leftrightmargin_backside_mm", L"10"},
          {L"adjustimgpos_topbottommargin_backside_mm", L"0"}},
         {}, {}, {}, {}, {},
         L"copies:0;adjustimgpos_leftrightmargin_mm:1;adjustimgpos_topbottommargin_mm:1;"
         L"adjustimgpos_leftrightmargin_backside_mm:1;adjustimgpos_topbottommargin_backside_mm:1;"},
        {"crop marks in mm",
         {{L"cropmarks", L"on"}, {L"cropmarks_style", L"japanese"},
          {L"cropmarks_printmode", L"bothsides"}, {L"cropmarks_measurement_unit", L"mm"},
          {L"cropmarks_horizontalbleed_width_mm", L"30"}, {L"cropmarks_verticalbleed_width_mm", L"45"}},
         {}, {}, {}, {}, {},
         L"copies:0;cropmarks_horizontalbleed_width_mm:1;cropmarks_verticalbleed_width_mm:1;"},
        {"crop marks in points",
         {{L"cropmarks", L"on"}, {L"cropmarks_measurement_unit", L"point"},
          {L"cropmarks_horizontalbleed_width_point", L"9"},
          {L"cropmarks_verticalbleed_width_point", L"12"}}},
        {"gutter in inches",
         {{L"layout", L"4pagepersheet"}, {L"customcellsize_measurement_unit", L"inch"},
          {L"sheetlayout_horizontalgutter_width_inch", L"25"},
          {L"sheetlayout_verticalgutter_width_inch", L"50"}},
         {}, {}, {}, {}, {},
         L"copies:0;sheetlayout_horizontalgutter_width_inch:2;sheetlayout_verticalgutter_width_inch:2;"},
        // Paper: hand-chosen and from the catalog, for every media use.
        // A registered custom paper comes back by its name.
        {"registered custom paper in inches",
         {{L"printsize", L"custompapersize2"}},
         {}, {}, {},
         {{L"custompapersize_setting", L"custompapersize2:inch:8.5:11;"}}},
        {"custom paper in mm",
         {{L"printsize", L"custompapersize"}, {L"custompapersize_unit", L"mm"},
          {L"custompapersize_width_mm", L"100"}, {L"custompapersize_length_mm", L"150"}},
         // The size comes back in points, in the digits the dialog registers.
         {{L"custompapersize_width_mm", kNotImported}, {L"custompapersize_length_mm", kNotImported},
          {L"custompapersize_width_point", L"283465"}, {L"custompapersize_length_point", L"425197"}},
         {}, {}, {}, {},
         L"copies:0;custompapersize_width_point:3;custompapersize_length_point:3;"},
        {"separator sheets by hand",
         {{L"insertjobseparationsheet", L"on"},
          {L"insertjobseparationsheet_inputtray", L"tray2"},
          {L"insertjobseparationsheet_printsize", L"a3"},
          {L"insertjobseparationsheet_mediatype", L"plain"},
          {L"insertseparationsheet", L"on"},
          {L"insertseparationsheet_inputtray", L"tray4"},
          {L"insertseparationsheet_printsize", L"a4"},
          {L"insertseparationsheet_mediatype", L"plain"}}},
        {"slip sheet",
         {{L"psp_slipsheet", L"on"}, {L"psp_slipsheet_printonslipsheet", L"off"},
          {L"psp_slipsheet_paperselectiontype", L"manual"}, {L"psp_slipsheet_inputtray", L"tray2"},
          {L"psp_slipsheet_printsize", L"a4"}, {L"psp_slipsheet_mediatype", L"plain"}}},
        {"booklet with a cover",
         {{L"layouttype", L"booklet"}, {L"vh_booklettype", L"booklet"},
          {L"booklet_pageorder", L"opentoleftortop"}, {L"bookletcover_print", L"on"},
          {L"bookletcover_paperselectiontype", L"manual"}, {L"bookletcover_inputtray", L"tray3"},
          {L"bookletcover_printsize", L"a3"}, {L"bookletcover_mediatype", L"plain"}}},
        {"job paper from the catalog",
         {{L"standardpages_paperselectiontype", L"mediacatalog"},
          {L"standardpages_mediacatalog_name", L"Heavy A4"}},
         {}, {}, {}, {},
         kCatalog},
        {"special pages from the catalog",
         {},
         {},
         {{E_SP_EXCEPTION,
           {{L"psp_exception_pagerange_start", L"2"}, {L"psp_exception_pagerange_end", L"3"},
            {L"psp_exception_paperselectiontype", L"mediacatalog"},
            {L"psp_exception_mediacatalog_name", L"Heavy A4"}}},
          {E_SP_INSERTION,
           {{L"psp_insert_pageposition_value", L"4"},
            {L"psp_insert_paperselectiontype", L"mediacatalog"},
            {L"psp_insert_mediacatalog_name", L"Heavy A4"}}},
          {E_SP_TABSTOCK,
           {{L"psp_insert_pageposition_value", L"6"}, {L"psp_insert_mediacatalog_name", L"Tabs"},
            {L"psp_tabstock_text1", L"Part 2"}}}},
         {}, {},
         kCatalog},
        {"custom cell size in mm",
         {{L"layout", L"2pagepersheet"}, {L"usecustomcellsize", L"on"},
          {L"customcellsize_width_mm", L"1400"}, {L"customcellsize_length_mm", L"2000"}},
         {}, {}, {}, {}, {},
         L"copies:0;customcellsize_width_mm:1;customcellsize_length_mm:1;"},
    };
    for (const Case &c : cases) {
        const Trip trip = roundTrip(c.settings, c.pages, c.options, c.catalog, c.magnification);
        // Without a first ticket there is nothing to compare, so this ends the whole test and the
        // sets after it are not run. The checks that follow are non-fatal and let the other sets
        // go on.
        ASSERT_FALSE(trip.first.empty()) << c.what;
        EXPECT_EQ(trip.failure, "") << c.what;
        EXPECT_TRUE(sameTicket(trip.second, trip.first)) << c.what;
        // The set's own items all come back; a default the import covers
        // comes back unchanged.
        std::map<std::wstring, std::wstring> expected, own;
        // Three layers, each replacing values of the one before: the dialog's defaults, the set's
        // settings and the forms known to come back changed. For the perfect binding sets the
        // default jobsetting of perfectbinding_inputtray gives way to autotrayselect in this way.
        // own remembers the items of the last two layers.
        for (const Setting &s : kDialog)
            expected[s.item] = s.value;
        for (const Setting &s : c.settings)
            expected[s.item] = own[s.item] = s.value;
        for (const Setting &s : c.changed)
            expected[s.item] = own[s.item] = s.value;
        for (const auto &e : expected) {
            // A default that did not come back is passed over, since the import need not cover all
            // of them. An item of the set itself is not: if it is missing, expectBack fails,
            // unless changed lists it as kNotImported, in which case being absent is what is asked
            // for.
            if (trip.items.count(e.first) == 0 && own.count(e.first) == 0) continue;
            expectBack(c.what, trip.items, e.first, e.second);
        }
        // Each page is found by its first item, the page it begins at.
        for (const Page &page : c.pagesBack.empty() ? c.pages : c.pagesBack) {
            const PageItems *found = nullptr;
            const auto kind = trip.pages.find(page.kind);
            // The test for the end belongs in the condition, as kind->second may not be read when
            // no page of that kind came back; the loop then ends at once and found stays null.
            for (std::size_t i = 0; kind != trip.pages.end() && i < kind->second.size(); ++i) {
                // Looks for a returned page that has the first item with the same value, for
                // instance psp_exception_pagerange_start with 6, so the order in which the import
                // lists the pages does not matter.
                const auto first = kind->second[i].find(page.settings.front().item);
                if (first != kind->second[i].end() && first->second == page.settings.front().value)
                    found = &kind->second[i];
            }
            if (found == nullptr) {
                ADD_FAILURE() << c.what << ": no page of kind " << page.kind << " at "
                              << narrow(page.settings.front().value);
                continue;
            }
            std::map<std::wstring, std::wstring> expected;
            for (const Setting &s : page.settings)
                expected[s.item] = s.value;
            // Applied after the settings so that it wins: the chapter from page 5 is given with
            // the end 9, changed says the end is empty, and the empty text is what gets checked.
            for (const Setting &s : page.changed)
                expected[s.item] = s.value;
            for (const auto &s : expected)
                expectBack(std::string(c.what) + ": page " + narrow(page.settings.front().value),
                           *found, s.first, s.second);
        }
    }
}

// The three tab lines through a ticket and back, each in its own slot: a
// line holding a line feed, at which the import splits, is left out with a
// record naming it; a carriage return comes back within its line.
TEST(RoundTrip, EachTabLineComesBackInItsSlot) {
    const wchar_t *const items[] = {L"psp_tabstock_text1", L"psp_tabstock_text2",
                                    L"psp_tabstock_text3"};
    // Each row gives the three lines and what must come back in the three slots. In the second row
    // the middle line, with a carriage return and a line feed in it, is dropped as a whole, while
    // One and Three stay in slots 1 and 3. A carriage return without a line feed, as in the fourth
    // row, is kept and leaves no record.
    const struct {
        const wchar_t *lines[3];
        const wchar_t *back[3];
        // The record of the line left out; none names a tab line otherwise.
        const char *record;
    } cases[] = {
        {{L"One\nInjected", L"Two", L""},
         {L"", L"Two", L""},
         "[2002] Unexpected value: _tabstock1_tab_str1 was One\\nInjected\n"},
        {{L"One", L"Two\r\nInjected", L"Three"},
         {L"One", L"", L"Three"},
         "[2002] Unexpected value: _tabstock1_tab_str2 was Two\\r\\nInjected\n"},
        {{L"One", L"Two", L"Three\n"},
         {L"One", L"Two", L""},
         "[2002] Unexpected value: _tabstock1_tab_str3 was Three\\n\n"},
        {{L"One\rTwo", L"", L"Three\r"}, {L"One\rTwo", L"", L"Three\r"}, nullptr},
        {{L"One", L"Two", L"Three"}, {L"One", L"Two", L"Three"}, nullptr},
    };
    for (const auto &c : cases) {
        const std::string what =
            narrow(c.lines[0]) + "|" + narrow(c.lines[1]) + "|" + narrow(c.lines[2]);
        Page page{E_SP_TABSTOCK,
                  {{L"psp_insert_pageposition_value", L"3"},
                   {L"psp_tabstock_printtab", L"on"},
                   {L"psp_tabstock_color", L"blue"}}};
        for (std::size_t i = 0; i < 3; ++i)
            page.settings.push_back({items[i], c.lines[i]});
        // The capture spans both exports and the import, so the count below is for the whole trip:
        // the line is reported when it is left out and not again in the second export, where its
        // slot is already empty.
        testing::internal::CaptureStderr();
        const Trip trip = roundTrip({}, {page}, {}, {}, L"copies:0;");
        // Ends the capture before the first check that can leave the test, so the capture is not
        // still active when the test returns.
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_FALSE(trip.first.empty()) << what;
        EXPECT_EQ(trip.failure, "") << what;
        std::size_t named = 0;
        // Counts the places where a tab line is named at all, not just the expected record. A
        // second record, for a neighbouring line perhaps, makes the count 2 and fails a row that
        // allows 1, and a row without a record allows none.
        for (std::size_t at = log.find("tab_str"); at != std::string::npos;
             at = log.find("tab_str", at + 1))
            ++named;
        EXPECT_EQ(named, c.record != nullptr ? 1u : 0u) << what << ":\n" << log;
        if (c.record != nullptr) {
            EXPECT_NE(log.find(c.record), std::string::npos) << what << ":\n" << log;
        }
        const auto tabs = trip.pages.find(E_SP_TABSTOCK);
        ASSERT_TRUE(tabs != trip.pages.end() && tabs->second.size() == 1u) << what;
        // A dropped line is expected as an empty text, not as a missing item, so a neighbour
        // moving up into its slot would show.
        for (std::size_t i = 0; i < 3; ++i)
            expectBack(what, tabs->second[0], items[i], c.back[i]);
    }
}

// libnimbic's export and import under each locale a host may run in (a
// program that never calls setlocale runs in "C"): a ticket is written and
// read under the bytes of its name in the locale's character set (UTF-8
// under "C"), and the texts of a catalog medium and a tab sheet come back.
TEST(RoundTrip, FileNamesAndTextsUnderEveryHostLocale) {
    const std::wstring medium = L"Papier glac\u00e9";
    const std::wstring entry =
        L"{\"media_name\":\"" + medium +
        L"\",\"xfeed_dir\":\"595000\",\"feed_dir\":\"842000\",\"display_unit\":\"4\","
        L"\"weight\":\"200\",\"color\":\"White\",\"type\":\"Plain\",\"ordered\":\"0\","
        L"\"tab_offset\":\"0\",\"tab_width\":\"0\",\"tab_height\":\"0\",\"tab_shift\":\"0\"}";
    const wchar_t *const items[] = {L"psp_tabstock_text1", L"psp_tabstock_text2",
                                    L"psp_tabstock_text3"};
    // The first line fits into Latin-1, the second does not. Both must come back under the Latin-1
    // locale too, and a conversion of the texts through the character set of that locale would
    // lose the second; the locale may shape the file name alone. The third checks that an empty
    // line stays empty.
    const wchar_t *const lines[] = {L"Kapitel \u00dcbersicht", L"\u7b2c\u4e00\u7ae0", L""};
    std::string folder = "/tmp/nimbic-names-XXXXXX";
    // mkdtemp replaces the X characters in place, so it needs the string's own writable storage. A
    // folder for this run alone makes sure that a file found below was written by this test.
    ASSERT_NE(::mkdtemp(&folder[0]), nullptr);
    const std::wstring name = L"/r\u00e9sum\u00e9.jdf";
    const struct {
        // The name as bytes on disk. The accented letter is C3 A9 in UTF-8 and the single byte E9
        // in Latin-1. Under C the UTF-8 form is expected, as under the UTF-8 locale.
        std::string locale, bytes;
    } cases[] = {
        {"C", "/r\xC3\xA9sum\xC3\xA9.jdf"},
        {testsupport::kLatin1Locale, "/r\xE9sum\xE9.jdf"},
        {"en_US.UTF-8", "/r\xC3\xA9sum\xC3\xA9.jdf"},
    };
    // What underLocale writes here becomes the reason for skipping at the end. It is looked at
    // after the loop, so the locales that did run have been checked by then.
    std::string why;
    for (const auto &c : cases)
        testsupport::underLocale(c.locale, &why, [&] {
            nimbic_engine::MagnificationMap::getInstance(L"copies:0;");
            const std::wstring path = std::wstring(folder.begin(), folder.end()) + name;
            JobTicketImportSetting exported;
            exported.setMediacatalogFromPICAttribute(entry.c_str());
            exported.setExportItemSetting(L"standardpages_paperselectiontype", L"mediacatalog");
            exported.setExportItemSetting(L"standardpages_mediacatalog_name", medium.c_str());
            for (const Setting &s : kDialog)
                exported.setExportItemSetting(s.item, s.value);
            Page page{
                E_SP_TABSTOCK,
                {{L"psp_insert_pageposition_value", L"3"}, {L"psp_tabstock_printtab", L"on"}}};
            for (std::size_t i = 0; i < 3; ++i)
                page.settings.push_back({items[i], lines[i]});
            exportPages(exported, {page});
            // roundTrip is no use here: it makes its own ASCII path, while this test is about a
            // name with accented letters, given as a wide text.
            nimbic_engine::Job job;
            // A fatal check inside the lambda leaves the lambda only; the loop goes on with the
            // next locale and the folder is still removed at the end.
            ASSERT_TRUE(
                job.generateJobTicket(&exported, path, L"", L"names", L"1.0.0", L"", L"", false))
                << c.locale;
            // Opens the file by its narrow name, which the system takes as raw bytes, so this
            // succeeds only if the export chose exactly these bytes.
            EXPECT_TRUE(std::ifstream(folder + c.bytes).good())
                << c.locale << ": not under its name";

            JobTicketImportSetting imported;
            nimbic_engine::JobTicketImporter importer(L"");
            // Reads the ticket under the same wide name, so the import must arrive at the same
            // bytes as the export. The list of media names is a temporary string; it lives until
            // the end of the full expression and so through the call.
            EXPECT_NO_THROW(importer.importJdfSetting(path.c_str(), &imported, L"", nullptr,
                                                      (L"[\"" + medium + L"\"]").c_str()))
                << c.locale;
            expectBack(c.locale, importedItems(imported), L"standardpages_mediacatalog_name",
                       medium);
            const auto pages = importedPages(imported);
            const auto tabs = pages.find(E_SP_TABSTOCK);
            ASSERT_TRUE(tabs != pages.end() && tabs->second.size() == 1u) << c.locale;
            for (std::size_t i = 0; i < 3; ++i)
                expectBack(c.locale, tabs->second[0], items[i], lines[i]);
            // Removed for each locale, since C and the UTF-8 locale expect the same bytes: a file
            // left by the first would make the check of the third pass even if that export wrote
            // elsewhere.
            std::remove((folder + c.bytes).c_str());
        });
    std::filesystem::remove_all(folder);
    if (!why.empty()) GTEST_SKIP() << why;
}

// What a ticket holds of the screening, the sides and the output bin, as
// text ("-" for an attribute it lacks): "job-sides", the first page range's
// "page-range-sides", the first screening's "screening-family" and the
// binding's "binding-type" and "binding-output-bin-name".
const std::map<std::string, std::string> kNoScreeningSidesOrBin = {
    {"job-sides", "-"},
    {"page-range-sides", "-"},
    {"screening-family", "-"},
    {"binding-type", "-"},
    {"binding-output-bin-name", "-"}};

std::map<std::string, std::string> screeningSidesAndBin(const std::string &jdf) {
    // Starts with all five names at "-", and read replaces those it finds. What the ticket lacks
    // thus stays visible, and a test can compare whole maps.
    std::map<std::string, std::string> out = kNoScreeningSidesOrBin;
    sheaf_int_object_s *ticket = nullptr;
    // An unreadable ticket gives an empty map, which differs from the expected ones, as those
    // begin as a copy of kNoScreeningSidesOrBin.
    if (newJobTicketInfoFromString(&ticket, jdf.c_str()).code != SHEAF_OK) return {};
    // The first value of an attribute, read before its copy is released;
    // objects stay their parent's.
    auto read = [&](sheaf_int_object_s *object, const char *name) -> sheaf_int_object_s * {
        // Accepts a null object, so the nested calls below work when the outer attribute is
        // missing: the inner read then has no attribute, leaves the "-" in place and returns null.
        sheaf_int_attr_s *attr = object != nullptr ? get(object, name) : nullptr;
        sheaf_int_object_s *child = nullptr;
        if (attr != nullptr && hasNextValue(attr)) {
            const std::string type = getValueType(attr);
            void *value = nextValue(attr);
            // Numbers become decimal text, so sides 5 is stored as "5". An object is returned and
            // not entered in out; an entry for job-page-ranges or job-screenings would be a
            // further name and the map would no longer match the expected one.
            if (type == VT_INTEGER)
                out[name] = std::to_string(*static_cast<int *>(value));
            else if (type == VT_STRING)
                out[name] = static_cast<const char *>(value);
            else if (type == VT_OBJECT)
                child = static_cast<sheaf_int_object_s *>(value);
        }
        destroyAttribute(attr);
        return child;
    };
    sheaf_int_object_s *job = getJob(ticket);
    read(job, "job-sides");
    read(read(job, "job-page-ranges"), "page-range-sides");
    read(read(job, "job-screenings"), "screening-family");
    sheaf_int_object_s *binding = read(job, "job-binding");
    read(binding, "binding-type");
    read(binding, "binding-output-bin-name");
    // Comes last, because job, binding and the other objects belong to the ticket. out holds
    // copies as strings and remains usable.
    destroy(ticket);
    return out;
}

// A desktop host sets the user's locale at start; the ticket and the
// settings that come back from it are those of the "C" locale, byte for
// byte, though the user writes decimal commas or maps "i" the Turkish way.
TEST(RoundTrip, SameUnderEveryUserLocale) {
    // Has fractions in the width and the weight: read with a decimal comma in force, 80.5 would
    // stop at the point and become 80. The length 810000 is 810 points.
    const std::vector<const wchar_t *> catalog = {
        L"{\"media_name\":\"Light letter\",\"xfeed_dir\":\"612000.5\",\"feed_dir\":\"810000\","
        L"\"display_unit\":\"3\",\"weight\":\"80.5\",\"color\":\"White\",\"type\":\"Plain\","
        L"\"ordered\":\"0\",\"tab_offset\":\"0\",\"tab_width\":\"0\",\"tab_height\":\"0\","
        L"\"tab_shift\":\"0\"}",
    };
    // Every set has a fraction that a locale could spoil. A width of 850 with two digits is 8.5
    // inches, times 72 is 612 points, written 6.120000e+02; 105 with one digit is 10.5 mm, or
    // 29.764 points. In the gutter set 0.25 and 0.75 inch are 18 and 54 points, which leaves a
    // cell of (595 - 54) / 2 = 270.5 by (842 - 18) / 2 = 412 on A4.
    struct Case {
        const char *what;
        // For the crop marks, the vertical bleed of 4.5 mm is 12.756 points and the horizontal one
        // of 3.5 mm is 9.921. The box in the table starts at -12.756 -9.921 and ends at 595 +
        // 12.756 = 607.756 and 842 + 9.921 = 851.921: the vertical value widens the box, the
        // horizontal one makes it taller.
        std::vector<Setting> settings;
        // Shown by the ticket under the "C" locale: the fraction was kept.
        const char *shows;
        const wchar_t *magnification = L"copies:0;";
        std::vector<Setting> options = {};
        std::vector<const wchar_t *> catalog = {};
    } const cases[] = {
        {"custom paper in inches",
         {{L"printsize", L"custompapersize"},
          {L"custompapersize_unit", L"inch"},
          {L"custompapersize_width_inch", L"850"},
          {L"custompapersize_length_inch", L"1125"}},
         "Dimension=\"6.120000e+02 8.100000e+02\"",
         L"copies:0;custompapersize_width_inch:2;custompapersize_length_inch:2;"
         L"custompapersize_width_point:3;custompapersize_length_point:3;"},
        {"registered custom paper in inches",
         {{L"printsize", L"custompapersize2"}},
         "Dimension=\"6.120000e+02 8.100000e+02\"",
         L"copies:0;",
         {{L"custompapersize_setting", L"custompapersize2:inch:8.5:11.25;"}}},
        {"paper weight",
         {{L"standardpages_mediaweight_type", L"usersetting"},
          {L"standardpages_mediaweight", L"80.5"}},
         "Weight=\"8.050000e+01\""},
        {"cut edge in mm",
         {{L"trimming", L"on"},
          {L"trimming_measurement_unit", L"mm"},
          {L"trimming_cutedge_mm", L"105"}},
         "TrimmingOffsetWidth=\"2.976400e+01\"",
         L"copies:0;trimming_cutedge_mm:1;"},
        {"image shift in mm",
         {{L"adjustimgpos_measurement_unit", L"mm"},
          {L"adjustimgpos_usesamemarginforbothsides", L"off"},
          {L"adjustimgpos_leftrightmargin_mm", L"55"},
          {L"adjustimgpos_topbottommargin_mm", L"-25"},
          {L"adjustimgpos_leftrightmargin_backside_mm", L"15"},
          {L"adjustimgpos_topbottommargin_backside_mm", L"5"}},
         "ShiftFront=\"15.591 -7.087\"",
         L"copies:0;adjustimgpos_leftrightmargin_mm:1;adjustimgpos_topbottommargin_mm:1;"
         L"adjustimgpos_leftrightmargin_backside_mm:1;adjustimgpos_topbottommargin_backside_mm:1;"},
        {"crop marks in mm",
         {{L"cropmarks", L"on"},
          {L"cropmarks_style", L"japanese"},
          {L"cropmarks_printmode", L"bothsides"},
          {L"cropmarks_measurement_unit", L"mm"},
          {L"cropmarks_horizontalbleed_width_mm", L"35"},
          {L"cropmarks_verticalbleed_width_mm", L"45"}},
         "ClipBox=\"-12.756 -9.921 607.756 851.921\"",
         L"copies:0;cropmarks_horizontalbleed_width_mm:1;cropmarks_verticalbleed_width_mm:1;"},
        {"gutter in inches",
         {{L"layout", L"4pagepersheet"},
          {L"customcellsize_measurement_unit", L"inch"},
          {L"sheetlayout_horizontalgutter_width_inch", L"25"},
          {L"sheetlayout_verticalgutter_width_inch", L"75"}},
         "ClipBox=\"0 0 270.5 412\"",
         L"copies:0;sheetlayout_horizontalgutter_width_inch:2;"
         L"sheetlayout_verticalgutter_width_inch:2;"},
        {"custom cell size in mm",
         {{L"layout", L"2pagepersheet"},
          {L"usecustomcellsize", L"on"},
          {L"customcellsize_width_mm", L"1405"},
          {L"customcellsize_length_mm", L"2005"}},
         "TrimSize=\"398.268 568.346\"",
         L"copies:0;customcellsize_width_mm:1;customcellsize_length_mm:1;"},
        {"perfect binding cut at the fore edge",
         {{L"finishingtype", L"perfectbind"},
          {L"perfectbinding_cutting", L"on"},
          {L"perfectbinding_cuttype", L"cutforeedge"},
          {L"trimming_measurement_unit", L"mm"},
          {L"perfectbinding_cutpos_fore_mm", L"125"}},
         "TrimmingOffsetWidth=\"3.543300e+01\"",
         L"copies:0;perfectbinding_cutpos_fore_mm:1;"},
        {"header font size",
         {{L"phf_print", L"on"}, {L"phf_text_topcenter", L"page &[p]"}, {L"phf_fontsize", L"10.5"}},
         "FontSize=\"1.050000e+01\""},
        {"job paper from the catalog",
         {{L"standardpages_paperselectiontype", L"mediacatalog"},
          {L"standardpages_mediacatalog_name", L"Light letter"}},
         "Weight=\"8.050000e+01\"",
         L"copies:0;",
         {},
         catalog},
    };
    for (const Case &c : cases) {
        // The reference, made outside underEveryUserLocale. The other runs are measured against it
        // and not against a stored text.
        const Trip inC = roundTrip(c.settings, {}, c.options, c.catalog, c.magnification);
        ASSERT_FALSE(inC.first.empty()) << c.what;
        // Makes sure the reference itself is right. If a fraction were already dropped here, all
        // the runs could agree with each other and still be wrong.
        EXPECT_NE(inC.first.find(c.shows), std::string::npos) << c.what << ":\n" << inC.first;
        // C++ streams follow the global C++ locale, while functions such as strtod follow the one
        // set by setlocale. Code that minds one may still trip over the other, so the runs are
        // made with both choices for the C++ side.
        for (const nimbic_test::CxxLocale cxx :
             {nimbic_test::CxxLocale::kClassic, nimbic_test::CxxLocale::kUsers}) {
            nimbic_test::underEveryUserLocale(cxx, [&] {
                const Trip trip = roundTrip(c.settings, {}, c.options, c.catalog, c.magnification);
                // Compared as text without the rounding that sameTicket allows: the same settings
                // must give the same digits. normalised just takes out times and audit records,
                // which differ between runs anyway.
                EXPECT_EQ(normalised(trip.first), normalised(inC.first)) << c.what;
                EXPECT_EQ(trip.failure, inC.failure) << c.what;
                EXPECT_TRUE(trip.items == inC.items) << c.what;
                EXPECT_EQ(normalised(trip.second), normalised(inC.second)) << c.what;
            });
        }
    }
}

// The halftone from either of its items, every value of "duplex" for the
// job and for an exception page, and the ring binder's tray without a ring:
// what the ticket holds, and that the ticket is written again unchanged
// from what the import gives back.
TEST(RoundTrip, ScreeningSidesAndOutputBin) {
    // A row names just the attributes its ticket has; the others are expected to be absent. back
    // lists the dialog items worth checking, not all that return. The exception members go
    // together: with exception null no page is made and exceptionBack is not looked at.
    struct Case {
        const char *what;
        std::vector<Setting> settings;
        // The ticket's attributes, those not named being absent.
        std::map<std::string, std::string> ticket;
        // Dialog items as they come back.
        std::vector<Setting> back = {};
        // The value of "sp_exception_duplex" for an exception page 2 to 3,
        // and what comes back for it.
        const wchar_t *exception = nullptr;
        // An exception page comes back as bothsides for either edge, and as frontside when it was
        // given off. The edge is not part of that value, so the second export has to take it from
        // the job; this is why the short-edge rows carry shortEdgeJob, without which their 4 would
        // be written again as 5.
        const wchar_t *exceptionBack = nullptr;
        // Whether the ticket is written again unchanged.
        bool fixed = true;
    };
    // A one-sided job comes back on the long edge: a job whose exception
    // pages turn on the short edge is two-sided.
    const Setting shortEdgeJob = {L"duplex", L"shortedgetoporleft"};
    // In the ticket, sides are 3 for one side, 5 for the long edge and 4 for the short one. The
    // variants for any side and from the back give the same 5 or 4 as the plain edge, so they come
    // back as longedgeleftortop or shortedgetoporleft. For halftones a name typed in wins over
    // phlftn_set: House screen with 175line gives House screen, while printersetting lets 150dot
    // through as 150Dot.
    const Case cases[] = {
        // The dialog moves an imported name to the list's item.
        {"halftone from the list",
         {{L"phlftn_name", L"printersetting"}, {L"phlftn_set", L"150dot"}},
         {{"screening-family", "150Dot"}, {"job-sides", "3"}},
         {{L"phlftn_name", L"150Dot"}}},
        {"halftone typed in",
         {{L"phlftn_name", L"House screen"}, {L"phlftn_set", L"175line"}},
         {{"screening-family", "House screen"}, {"job-sides", "3"}},
         {{L"phlftn_name", L"House screen"}}},
        {"halftone of the printer",
         {{L"phlftn_name", L"printersetting"}, {L"phlftn_set", L"printersetting"}},
         {{"job-sides", "3"}},
         {{L"phlftn_name", L"printersetting"}}},
        {"one-sided", {{L"duplex", L"off"}}, {{"job-sides", "3"}}, {{L"duplex", L"off"}}},
        {"long edge", {{L"duplex", L"longedgeleftortop"}}, {{"job-sides", "5"}},
         {{L"duplex", L"longedgeleftortop"}}},
        {"short edge", {{L"duplex", L"shortedgetoporleft"}}, {{"job-sides", "4"}},
         {{L"duplex", L"shortedgetoporleft"}}},
        {"long edge, any side", {{L"duplex", L"longedgeleftortoporright"}}, {{"job-sides", "5"}},
         {{L"duplex", L"longedgeleftortop"}}},
        {"short edge, any side", {{L"duplex", L"shortedgetoporleftorright"}},
         {{"job-sides", "4"}}, {{L"duplex", L"shortedgetoporleft"}}},
        {"long edge from the back", {{L"duplex", L"backsidelongedgeleftortoporright"}},
         {{"job-sides", "5"}}, {{L"duplex", L"longedgeleftortop"}}},
        {"short edge from the back", {{L"duplex", L"backsideshortedgetoporleftorright"}},
         {{"job-sides", "4"}}, {{L"duplex", L"shortedgetoporleft"}}},
        // A two-sided job's exception pages printed on both sides turn on
        // the job's edge.
        {"long-edge job, exception on both sides",
         {{L"duplex", L"longedgeleftortoporright"}},
         {{"job-sides", "5"}, {"page-range-sides", "5"}},
         {},
         L"bothsides",
         L"bothsides"},
        {"short-edge job, exception on both sides",
         {{L"duplex", L"shortedgetoporleftorright"}},
         {{"job-sides", "4"}, {"page-range-sides", "4"}},
         {},
         L"bothsides",
         L"bothsides"},
        // An exception page names its own edge; it comes back printed on
        // both sides, which the job's edge turns.
        {"exception one-sided", {}, {{"job-sides", "3"}, {"page-range-sides", "3"}}, {}, L"off",
         L"frontside"},
        {"exception long edge", {}, {{"job-sides", "3"}, {"page-range-sides", "5"}}, {},
         L"longedgeleftortop", L"bothsides"},
        {"exception short edge", {shortEdgeJob}, {{"job-sides", "4"}, {"page-range-sides", "4"}},
         {}, L"shortedgetoporleft", L"bothsides"},
        {"exception long edge, any side", {}, {{"job-sides", "3"}, {"page-range-sides", "5"}}, {},
         L"longedgeleftortoporright", L"bothsides"},
        {"exception short edge, any side", {shortEdgeJob},
         {{"job-sides", "4"}, {"page-range-sides", "4"}}, {}, L"shortedgetoporleftorright",
         L"bothsides"},
        {"exception long edge from the back", {},
         {{"job-sides", "3"}, {"page-range-sides", "5"}}, {}, L"backsidelongedgeleftortoporright",
         L"bothsides"},
        {"exception short edge from the back", {shortEdgeJob},
         {{"job-sides", "4"}, {"page-range-sides", "4"}}, {}, L"backsideshortedgetoporleftorright",
         L"bothsides"},
        // Without a ring the binding carries the ring binder's tray alone;
        // the import reads such a binding as standard finishing.
        {"ring binder tray without a ring",
         {{L"finishingtype", L"ringbind"}, {L"ringbinding", L"off"},
          {L"outputtray", L"ring_binder_tray"}},
         {{"job-sides", "3"}, {"binding-type", "7"}, {"binding-output-bin-name", "Bottom"}},
         {{L"finishingtype", L"standard"}},
         nullptr,
         nullptr,
         false},
        {"ring binder tray with a ring",
         {{L"finishingtype", L"ringbind"}, {L"ringbinding", L"leftortop"},
          {L"outputtray", L"ring_binder_tray"}},
         {{"job-sides", "3"}, {"binding-type", "5"}, {"binding-output-bin-name", "Bottom"}},
         {{L"ringbinding", L"leftortop"}}},
    };
    for (const Case &c : cases) {
        std::vector<Page> pages;
        if (c.exception != nullptr)
            pages.push_back({E_SP_EXCEPTION,
                             {{L"psp_exception_pagerange_start", L"2"},
                              {L"psp_exception_pagerange_end", L"3"},
                              {L"sp_exception_duplex", c.exception}}});
        const Trip trip = roundTrip(c.settings, pages, {}, {}, L"copies:0;");
        ASSERT_FALSE(trip.first.empty()) << c.what;
        EXPECT_EQ(trip.failure, "") << c.what;
        // Filled up from the map of absent attributes, so a ticket that holds more than the row
        // names fails too: the plain one-sided set, for instance, must not have page-range-sides
        // or binding-type.
        std::map<std::string, std::string> expected = kNoScreeningSidesOrBin;
        for (const auto &a : c.ticket)
            expected[a.first] = a.second;
        EXPECT_EQ(screeningSidesAndBin(trip.first), expected) << c.what;
        // Left out for the ring binder's tray without a ring. That job comes back with standard
        // finishing, so its second ticket is not expected to equal the first.
        if (c.fixed) {
            EXPECT_TRUE(sameTicket(trip.second, trip.first)) << c.what;
        }
        for (const Setting &b : c.back)
            expectBack(c.what, trip.items, b.item, b.value);
        if (c.exception == nullptr) continue;
        const auto exceptions = trip.pages.find(E_SP_EXCEPTION);
        ASSERT_TRUE(exceptions != trip.pages.end() && exceptions->second.size() == 1) << c.what;
        expectBack(c.what, exceptions->second.front(), L"sp_exception_duplex", c.exceptionBack);
    }
}

// Every value the export's tables tell apart, one set each: it comes back,
// and the ticket it gives is written again from what came back.
TEST(RoundTrip, EveryValueOfAnItem) {
    // A row tries one item with each of its values, one trip for each. Values that come back in
    // another form are listed in back as pairs, the given value first and the returned one second;
    // those not listed have to come back as given. So 3atright is expected as 3atleft, but 3attop
    // as 3attop.
    struct Sweep {
        // The settings every value of the item needs.
        std::vector<Setting> with;
        const wchar_t *item;
        std::vector<const wchar_t *> values;
        // Values that come back in another form with the same printed result.
        std::vector<Setting> back = {};
        std::vector<Setting> options = {};
    } const sweeps[] = {
        // Right-hand finishing is written as the left-hand one on a job
        // turned by 180 degrees, and comes back so.
        {{}, L"staple",
         {L"2atcenter", L"2atleft", L"2atright", L"2attop", L"topleft", L"toplefthorizontal",
          L"topleftslant", L"topleftvertical", L"topright", L"toprighthorizontal",
          L"toprightslant", L"toprightvertical"},
         {{L"2atright", L"2atleft"}}},
        {{}, L"punch",
         {L"2atleft", L"2atright", L"2attop", L"3atleft", L"3atright", L"3attop", L"4atleft",
          L"4atright", L"4attop", L"multiatleft", L"multiatright", L"multiattop"},
         {{L"2atright", L"2atleft"}, {L"3atright", L"3atleft"}, {L"4atright", L"4atleft"},
          {L"multiatright", L"multiatleft"}},
         {{L"punchunit", L"2and4holestypeeu"}}},
        {{{L"finishingtype", L"ringbind"}}, L"ringbinding",
         {L"leftortop", L"leftortoppunchonly", L"rightortop", L"rightortoppunchonly"},
         {{L"rightortop", L"leftortop"}, {L"rightortoppunchonly", L"leftortoppunchonly"}}},
        // Finished sizes outside the import's four come back as a custom
        // size with their dimensions.
        {{{L"finishingtype", L"perfectbind"}, {L"perfectbinding_cutting", L"on"},
          {L"perfectbinding_cuttype", L"cut3edgesspecifyfinishingsize"}},
         L"perfectbinding_cutpos_finishing_size",
         {L"a4", L"letter", L"a5", L"b5jis", L"a3"},
         {{L"a3", L"custompapersize"}}},
        {{{L"finishingtype", L"perfectbind"}}, L"perfectbinding_direction",
         {L"leftortop", L"rightortop"},
         {{L"rightortop", L"leftortop"}}},
        // Two pages a sheet in portrait bind both edges at the top.
        {{{L"finishingtype", L"perfectbind"}, {L"layout", L"2pagepersheet"}},
         L"perfectbinding_direction",
         {L"leftortop", L"rightortop"},
         {{L"rightortop", L"leftortop"}}},
        {{{L"printpagerange_type", L"printspecified"}}, L"printpagerange_value",
         {L"3-", L"1-2,5-", L"4", L"2-9"}},
        {{{L"advancedcolor_renderintent", L"dependonexpertsetting"}},
         L"advancedcolor_renderintent_photo",
         {L"absolutecolorimetric", L"perceptual", L"relativecolorimetric", L"saturation"}},
        {{}, L"advancedcolor_renderintent",
         {L"absolutecolorimetric", L"perceptual", L"relativecolorimetric", L"saturation"}},
        {{}, L"text_grayreproduction", {L"cmyk", L"kblack", L"kblackbyexpandgray"}},
        {{}, L"totalamountcontrolratio_text", {L"off", L"low", L"medium", L"high"}},
        // The printer's own setting writes nothing into the ticket.
        {{}, L"advancedcolor_blackprocessing", {L"kblack", L"normal", L"printersetting", L"richblack"},
         {{L"printersetting", kNotImported}}},
        {{}, L"maxcolorplanedensity", {L"off", L"cmyk", L"blackonly"}},
        {{}, L"blackoverprint", {L"off", L"printersetting", L"on"}},
        {{}, L"layout",
         {L"1pagepersheet", L"2pagepersheet", L"4pagepersheet", L"9pagepersheet",
          L"16pagepersheet"}},
        {{{L"layout", L"4pagepersheet"}}, L"pageorder",
         {L"rightthendown", L"downthenleft", L"downthenright", L"leftthendown", L"leftthenup",
          L"rightthenup", L"upthenleft", L"upthenright"}},
        {{}, L"rotated", {L"off", L"180", L"270", L"90"}},
        {{}, L"reduceenlarge", {L"fittoprintsize", L"reducetoprintsize", L"off"}},
        {{}, L"duplex", {L"off", L"longedgeleftortop", L"shortedgetoporleft"}},
        {{{L"duplex", L"longedgeleftortop"}}, L"duplex_opendirection",
         {L"leftortop", L"toporright"}},
        {{}, L"jobtype", {L"holdprint", L"storedprint", L"normalprint", L"storeandprint"}},
        {{}, L"bannerpageprint", {L"off", L"begin", L"beginandend"}},
        {{}, L"outputtray",
         {L"finishershifttray", L"finisheruppertray", L"largestackertray", L"stackeruppertray",
          L"printerdefault"},
         {{L"printerdefault", kNotImported}}},
        {{}, L"printsize",
         {L"a3", L"a4", L"a5", L"letter", L"legal", L"11x17", L"sra3", L"b4jis", L"executive"}},
    };
    for (const Sweep &sweep : sweeps) {
        for (const wchar_t *value : sweep.values) {
            // The value under test goes in first. roundTrip adds kDialog after these settings, so
            // staple 2atleft takes the place of the default off.
            std::vector<Setting> settings = {{sweep.item, value}};
            settings.insert(settings.end(), sweep.with.begin(), sweep.with.end());
            const Trip trip = roundTrip(settings, {}, sweep.options, {}, L"copies:0;");
            const std::string what = narrow(sweep.item) + " " + narrow(value);
            ASSERT_FALSE(trip.first.empty()) << what;
            EXPECT_EQ(trip.failure, "") << what;
            EXPECT_TRUE(sameTicket(trip.second, trip.first)) << what;
            // Taken by copy, since the value is replaced below while settings stays as it was
            // exported. The items of with are looked at as well, so a value must not push out the
            // setting it depends on.
            for (Setting s : settings) {
                // The item pointers can be compared directly: the first entry was built from
                // sweep.item itself. The values are compared as text, because the b.item of a pair
                // is a separate literal. The pairs are gone through in order on the changed value,
                // so the target of one pair must not be the source of a later one.
                for (const Setting &b : sweep.back)
                    if (s.item == sweep.item && std::wstring(b.item) == s.value) s.value = b.value;
                expectBack(what, trip.items, s.item, s.value);
            }
        }
    }
}

} // namespace
