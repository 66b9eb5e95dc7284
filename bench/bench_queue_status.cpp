// bench_queue_status.cpp - reading and writing a QueueStatus response of
// 10, 100 and 1000 queue entries. Time per entry should stay flat as the
// count grows: writing child lists and creating paths must stay linear.
#include "ferrix.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// One Queue with count entries, each with a Preview child. The root declares the velacrest prefix,
// which the UserName attribute of every entry needs.
std::string responseText(int count) {
    std::string text = "<JMF SenderID='dev' Version='1.4' xmlns:velacrest='urn:v'>"
                       "<Response Type='QueueStatus' ID='R1' ReturnCode='0'>"
                       "<Queue DeviceID='printer1' Status='Running'>";
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        // The priority wraps at 100, so entry 250 gets 50; the IDs use the full number and stay
        // distinct.
        text += "<QueueEntry QueueEntryID='q" + n + "' JobID='j" + n + "' DescriptiveName='job " +
                n + "' Priority='" + std::to_string(i % 100) +
                "' Status='Waiting' velacrest:UserName='user' "
                "SubmissionTime='2026-01-01T10:00:00+01:00'><Preview URL='http://d/p" +
                n + ".png'/></QueueEntry>";
    }
    return text + "</Queue></Response></JMF>";
}

void QueueStatusRead(benchmark::State &state) {
    JmfFactory factory("bench");
    const std::string text = responseText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The tree is created and deleted within the iteration, so the time covers both and no
        // trees pile up over a long run.
        Jmf *root = factory.newJmf(text.c_str());
        benchmark::DoNotOptimize(root);
        factory.deleteJmf(root);
    }
    // Counting entries rather than responses makes the rates of the three sizes comparable: a flat
    // cost per entry gives the same items per second at 10 and 1000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void QueueStatusWrite(benchmark::State &state) {
    JmfFactory factory("bench");
    const std::string text = responseText(static_cast<int>(state.range(0)));
    // Parsed once before the loop, so only toStr() is timed; the tree has to live until the last
    // iteration is over.
    Jmf *root = factory.newJmf(text.c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(root->toStr());
    factory.deleteJmf(root);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(QueueStatusRead)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(QueueStatusWrite)->Arg(10)->Arg(100)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
