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

#include "import_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

using nimbic_engine::JobTicketImportSetting;
using nimbic_test::narrow;

struct Setting {
    const wchar_t *item;
    const wchar_t *value;
};

std::string exportTicket(JobTicketImportSetting &store, const std::string &path) {
    nimbic_engine::Job job;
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
    static const std::regex stamps("(TimeStamp|Start|End)=\"[^\"]*\"");
    static const std::regex audits("<AuditPool>[\\s\\S]*</AuditPool>");
    return std::regex_replace(std::regex_replace(jdf, audits, "<AuditPool/>"), stamps, "$1=\"\"");
}

// Every dialog item of the import, as the dialog reads them back.
std::map<std::wstring, std::wstring> importedItems(JobTicketImportSetting &store) {
    std::map<std::wstring, std::wstring> items;
    for (const auto &entry : varnholt_driver::KeywordConverter::mapItemnamePsd2Nimbic()) {
        wchar_t value[JobTicketImportSetting::VALUE_BUFFER_SIZE] = {};
        if (store.getImportItemSetting(entry.first.c_str(), value)) items[entry.first] = value;
    }
    return items;
}

struct Trip {
    std::string first;
    std::string second;
    std::map<std::wstring, std::wstring> items;
    std::string failure;
};

Trip roundTrip(const std::vector<Setting> &settings) {
    Trip trip;
    nimbic_engine::MagnificationMap::getInstance(L"copies:0;");
    const std::string pathA = "/tmp/round_trip_a_" + std::to_string(::getpid()) + ".jdf";
    const std::string pathB = "/tmp/round_trip_b_" + std::to_string(::getpid()) + ".jdf";
    JobTicketImportSetting exported;
    // The dialog always carries its sides and finishing type, which decide
    // the binding edge; the import brings both back.
    exported.setExportItemSetting(L"duplex", L"off");
    exported.setExportItemSetting(L"finishingtype", L"standard");
    for (const Setting &s : settings)
        exported.setExportItemSetting(s.item, s.value);
    trip.first = exportTicket(exported, pathA);

    JobTicketImportSetting imported;
    nimbic_engine::JobTicketImporter importer(L"");
    const std::wstring widePath(pathA.begin(), pathA.end());
    try {
        importer.importJdfSetting(widePath.c_str(), &imported, L"", nullptr, L"");
    } catch (const std::exception &e) {
        trip.failure = e.what();
    }
    trip.items = importedItems(imported);

    JobTicketImportSetting again;
    for (const auto &item : trip.items)
        again.setExportItemSetting(item.first.c_str(), item.second.c_str());
    trip.second = exportTicket(again, pathB);
    std::remove(pathA.c_str());
    std::remove(pathB.c_str());
    return trip;
}

TEST(RoundTrip, ExportImportExport) {
    struct Case {
        const char *what;
        std::vector<Setting> settings;
        // The dialog items that come back, with their values.
        std::vector<Setting> back;
    } const cases[] = {
        {"defaults", {},
         {{L"useapplicationcopies", L"off"}, {L"printpagerange_type", L"printall"},
          {L"userauthentication", L"off"}, {L"layouttype", L"standard"}, {L"layout", L"1pagepersheet"}}},
        {"copies", {{L"copies_enhanced", L"3"}, {L"useapplicationcopies", L"off"}},
         {{L"copies_enhanced", L"3"}, {L"useapplicationcopies", L"off"}}},
        {"register marks",
         {{L"cropmarks_center", L"on"},
          {L"cropmarks_center_style", L"withoutcircle"},
          {L"cropmarks_center_printmode", L"frontside"}, {L"cropmarks_measurement_unit", L"inch"}},
         {{L"cropmarks_center", L"on"}, {L"cropmarks_center_style", L"withoutcircle"},
          {L"cropmarks_center_printmode", L"frontside"}, {L"cropmarks_measurement_unit", L"inch"}}},
        {"job name and pages",
         {{L"pjp_jobname_text", L"report"},
          {L"printpagerange_type", L"printspecified"},
          {L"printpagerange_value", L"1-3,7"}},
         {{L"pjp_jobname_text", L"report"},
          {L"printpagerange_type", L"printspecified"},
          {L"printpagerange_value", L"1-3,7"}}},
        // A "%" in a header survives any number of trips.
        {"header with a percent sign",
         {{L"phf_print", L"on"}, {L"phf_text_topcenter", L"50% of &[p]"}},
         {{L"phf_print", L"on"}, {L"phf_text_topcenter", L"50% of &[p]"}}},
        {"separator sheet per job",
         {{L"insertjobseparationsheet", L"on"}},
         {{L"insertjobseparationsheet", L"on"}}},
    };
    for (const Case &c : cases) {
        const Trip trip = roundTrip(c.settings);
        ASSERT_FALSE(trip.first.empty()) << c.what;
        EXPECT_EQ(trip.failure, "") << c.what;
        EXPECT_EQ(normalised(trip.second), normalised(trip.first)) << c.what;
        for (const Setting &s : c.back) {
            const auto back = trip.items.find(s.item);
            EXPECT_TRUE(back != trip.items.end() && back->second == s.value)
                << c.what << ": " << narrow(s.item) << " "
                << (back != trip.items.end() ? narrow(back->second) : "(not imported)");
        }
    }
}

} // namespace
