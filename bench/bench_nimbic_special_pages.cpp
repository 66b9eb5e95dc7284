// The special pages through libnimbic at N = 1,000 ... 8,000: the export of
// N chapters, the export of N exception pages, N insertions and N chapters
// together, and the import of a ticket exported with N insertions, N
// chapters or N exception pages. After the figures it prints each road's
// time ratio per doubling of N (linear: 2).
#include "Job.h"
#include "JobTicketImportSetting.h"
#include "JobTicketImporter.h"
#include "MagnificationMap.h"

#include "growth_reporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using nimbic_engine::E_SP_CHAPTER;
using nimbic_engine::E_SP_EXCEPTION;
using nimbic_engine::E_SP_INSERTION;
using nimbic_engine::E_SPECIAL_PAGES_TYPE;
using nimbic_engine::JobTicketImportSetting;

// Which kinds of special page a store gets N of.
enum Kinds { kChapters = 1, kInsertions = 2, kExceptions = 4, kAll = 7 };

// One page of a kind as the dialog hands it over: the kind's defaults, then
// what was chosen.
void addPage(JobTicketImportSetting &store, E_SPECIAL_PAGES_TYPE kind, unsigned int number,
             const JobTicketImportSetting::ItemMap &chosen) {
    JobTicketImportSetting::ItemMap items;
    JobTicketImportSetting::getDefaultMap(kind, items);
    for (const auto &item : chosen)
        items[item.first] = item.second;
    for (const auto &item : items)
        store.setExportSpecialPageItemSetting(kind, number, item.first.c_str(), item.second.c_str());
    store.countUpSpecialSettingNumber(kind, number);
}

// A book of 10 N pages: chapter i is pages 10i+1 to 10i+10, its page 3 is
// printed in black and white and a sheet goes in before its page 6.
void fill(JobTicketImportSetting &store, int n, int kinds) {
    // The job's own settings, those whose absence the export would log.
    const wchar_t *const job[][2] = {
        {L"layouttype", L"standard"},
        {L"layout", L"1pagepersheet"},
        {L"pageorder", L"lefttoright"},
        {L"orientation", L"portrait"},
        {L"printsize", L"a4"},
        {L"standardpages_paperselectiontype", L"manual"},
        {L"standardpages_inputtray", L"autotrayselect"},
        {L"standardpages_mediatype", L"plain"},
        {L"standardpages_mediaweight_type", L"printersetting"},
        {L"color_setting", L"color"},
        {L"duplex", L"off"},
        {L"singleside_opendirection", L"front_longedge"},
        {L"printingframe", L"cell"},
        {L"finishingtype", L"standard"},
        {L"applyfinishingper", L"job"},
        {L"staple", L"off"},
        {L"punch", L"off"},
        {L"fold", L"off"},
        {L"trimming", L"off"},
        {L"joboffset", L"off"},
        {L"collate", L"on"},
        {L"sampleprint", L"off"},
        {L"bannerpageprint", L"off"},
        {L"userauthentication", L"off"},
        {L"cropmarks", L"off"},
        {L"cropmarks_style", L"roman"},
        {L"cropmarks_center", L"off"},
        {L"cropmarks_center_style", L"withcircle"},
        {L"reduceenlarge", L"fittoprintsize"},
        {L"shiftimage", L"off"},
        {L"rotated", L"off"},
        {L"usecustomcellsize", L"off"},
        {L"reverseorder", L"off"},
        {L"faceup", L"off"},
        {L"jobtype", L"normalprint"},
        {L"useapplicationcopies", L"off"},
        {L"copies_enhanced", L"1"},
        {L"printpagerange_type", L"printall"},
        {L"insertjobseparationsheet", L"off"},
        {L"insertseparationsheet", L"off"},
        {L"outputtray", L"finisheruppertray"},
        {L"pwmk_print", L"printerdefault"},
        {L"phf_print", L"off"},
        {L"maxcolorplanedensity", L"off"},
        {L"fusersetting", L"standard"},
        {L"printcolorbar", L"off"},
        {L"useedgeenhancement", L"off"},
        {L"usethinlineenhancement", L"off"},
        {L"adjustimgpos_measurement_unit", L"mm"},
        {L"customcellsize_measurement_unit", L"mm"},
        {L"cropmarks_measurement_unit", L"mm"},
        {L"advancedcolor_blackprocessing", L"printersetting"},
        {L"blackoverprint", L"printersetting"},
        {L"advancedcolor_usesubstitutecolor", L"off"},
        {L"grayreproduction_samesettingforallobject", L"on"},
        {L"text_grayreproduction", L"cmyk"},
        {L"advancedcolor_renderintent", L"perceptual"},
        {L"advancedcolor_spotcolormatching", L"printersetting"},
        {L"totalamountcontrolratio_sameforallobject", L"on"},
        {L"totalamountcontrolratio_text", L"off"},
    };
    for (const auto &setting : job)
        store.setExportItemSetting(setting[0], setting[1]);
    for (int i = 0; i < n; ++i) {
        const unsigned int number = static_cast<unsigned int>(i + 1);
        const int first = 10 * i + 1;
        if (kinds & kChapters)
            addPage(store, E_SP_CHAPTER, number,
                    {{L"psp_chapter_pagerange_start", std::to_wstring(first)},
                     {L"psp_chapter_pagerange_end", std::to_wstring(first + 9)}});
        if (kinds & kExceptions)
            addPage(store, E_SP_EXCEPTION, number,
                    {{L"psp_exception_pagerange_start", std::to_wstring(first + 2)},
                     {L"psp_exception_pagerange_end", std::to_wstring(first + 2)},
                     {L"sp_exception_color_setting", L"blackandwhite"}});
        if (kinds & kInsertions)
            addPage(store, E_SP_INSERTION, number,
                    {{L"psp_insert_pageposition_value", std::to_wstring(first + 5)},
                     {L"psp_insert_pageposition_beforeorafter", L"insert_beforepage"},
                     {L"psp_insert_insertsheets", L"1"}});
    }
}

std::string ticketPath(const char *what, int n) {
    return "/tmp/bench_nimbic_" + std::to_string(::getpid()) + "_" + what + "_" +
           std::to_string(n) + ".jdf";
}

// One whole export of a store with N pages of the kinds; the store is filled
// outside the time, as the dialog fills it before it exports.
void exportRoad(benchmark::State &state, int kinds) {
    const int n = static_cast<int>(state.range(0));
    const std::string path = ticketPath("export", n);
    const std::wstring widePath(path.begin(), path.end());
    nimbic_engine::MagnificationMap::getInstance(L"copies:0;");
    for (auto _ : state) {
        state.PauseTiming();
        JobTicketImportSetting store;
        fill(store, n, kinds);
        state.ResumeTiming();
        nimbic_engine::Job job;
        benchmark::DoNotOptimize(job.generateJobTicket(&store, widePath, L"", L"bench", L"1.0.0",
                                                       L"", L"", false));
    }
    std::remove(path.c_str());
    state.counters["n"] = n;
}

// One whole import of a ticket exported with N pages of the kind; "pages"
// counts those that came back.
void importRoad(benchmark::State &state, int kinds, E_SPECIAL_PAGES_TYPE kind) {
    const int n = static_cast<int>(state.range(0));
    const std::string path = ticketPath("import", n);
    const std::wstring widePath(path.begin(), path.end());
    nimbic_engine::MagnificationMap::getInstance(L"copies:0;");
    {
        JobTicketImportSetting store;
        fill(store, n, kinds);
        nimbic_engine::Job job;
        if (!job.generateJobTicket(&store, widePath, L"", L"bench", L"1.0.0", L"", L"", false)) {
            state.SkipWithError("the export failed");
            return;
        }
    }
    nimbic_engine::JobTicketImporter importer(L"");
    int pages = 0;
    for (auto _ : state) {
        JobTicketImportSetting store;
        benchmark::DoNotOptimize(
            importer.importJdfSetting(widePath.c_str(), &store, L"", nullptr, L""));
        pages = store.getAmountOfSpecialPagesSettings(kind);
    }
    std::remove(path.c_str());
    state.counters["n"] = n;
    state.counters["pages"] = pages;
}

void ExportChapters(benchmark::State &state) { exportRoad(state, kChapters); }
void ExportSpecialPages(benchmark::State &state) { exportRoad(state, kAll); }
void ImportInsertions(benchmark::State &state) { importRoad(state, kInsertions, E_SP_INSERTION); }
void ImportChapters(benchmark::State &state) { importRoad(state, kChapters, E_SP_CHAPTER); }
void ImportExceptionPages(benchmark::State &state) {
    importRoad(state, kExceptions, E_SP_EXCEPTION);
}

#define SIZES                                                                                      \
    ->ArgName("n")->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)
BENCHMARK(ExportChapters) SIZES;
BENCHMARK(ExportSpecialPages) SIZES;
BENCHMARK(ImportInsertions) SIZES;
BENCHMARK(ImportChapters) SIZES;
BENCHMARK(ImportExceptionPages) SIZES;

} // namespace

// The CPU time, unlike the wall time, hardly changes with the machine's load.
int main(int argc, char **argv) {
    return runWithGrowthReport(argc, argv, sizeInCounter("n", RunTime::Cpu));
}
