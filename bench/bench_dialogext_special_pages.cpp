// Special pages under load, at N = 1,000 to 8,000: registering N inserted
// sheets one by one (each passes the overwrite rules and the sort), and one
// staple change with N chapters, which rewrites the finishing of every
// chapter. After the figures the run prints the time ratio per doubling of
// N (linear: 2).
#include "features/SPModel.h"
#include "model/CapsDB.h"
#include "model/Metadata.h"

#include "growth_reporter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

ValuePtr val(const std::string &s) { return QV27T4W8_CLS_Value::valueWithString(s); }

void BM_RegisterInsertionSheets(benchmark::State &state) {
    for (auto _ : state) {
        auto model = QV27T4W8_CLS_SPModel::model();
        for (int page = 1; page <= state.range(0); ++page)
            model->addRecord(QV27T4W8_CLS_InsertionRecord::recordWithPage(page, page % 2 == 0));
        benchmark::DoNotOptimize(model->recordList().size());
    }
    state.counters["n"] = static_cast<double>(state.range(0));
    state.SetLabel("sheets " + std::to_string(state.range(0)));
}

void BM_RefreshChapters(benchmark::State &state) {
    auto db = QV27T4W8_CLS_CapsDB::init();
    for (auto name : {"staple", "punch", "fold"})
        db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName(name, val("off"), true, false, 1));
    db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("applyfinishingper", val("chapter"), true, false, 1));
    db->addItem(QV27T4W8_CLS_TableItem::tableItemWithName("psp_list", val(""), true, false, 1,
                                                          "psp_page:psp_type:psp_staple:psp_chapnum"));
    auto model = QV27T4W8_CLS_SPModel::model();
    for (int i = 0; i < state.range(0); ++i)
        model->addRecord(QV27T4W8_CLS_ChapterRecord::recordWithRange({static_cast<std::uint64_t>(1 + 10 * i), 10}));
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db, nullptr, nullptr, nullptr, model);
    auto refresher = QV27T4W8_CLS_ChapterRefresh::start();
    bool on = false;
    for (auto _ : state) {
        on = !on;
        db->setValue(val(on ? "on" : "off"), "staple");
    }
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
    state.counters["n"] = static_cast<double>(state.range(0));
    state.SetLabel("chapters " + std::to_string(state.range(0)));
}

void sizes(benchmark::internal::Benchmark *b) {
    for (int n : {1000, 2000, 4000, 8000})
        b->Arg(n);
}

} // namespace

BENCHMARK(BM_RegisterInsertionSheets)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshChapters)->Apply(sizes)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) { return runWithGrowthReport(argc, argv, sizeInCounter("n")); }
