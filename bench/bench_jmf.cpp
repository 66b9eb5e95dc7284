// bench_jmf.cpp - reading and writing JMF roots of 10, 100 and 1000
// messages, beside a bare parse and serialisation of the same texts (the
// floor). Time per message should stay flat as the count grows.
#include "Jmf.h"
#include "JmfFactory.h"
#include "XMLUtil.h"

#include <benchmark/benchmark.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include <string>

namespace {

// A received text of count messages of several families.
std::string jmfText(int count) {
    const char *messages[] = {
        "<Response Type='KnownDevices' ReturnCode='0' refID='Q1'><DeviceList>"
        "<DeviceInfo DeviceID='d' DeviceStatus='Running'><Device JMFURL='http://d/jmf'/>"
        "</DeviceInfo></DeviceList></Response>",
        "<Query Type='Status' ID='Q2'><StatusQuParams DeviceDetails='Details'/></Query>",
        "<Signal Type='QueueStatus' refID='Q3' ChannelMode='Reliable'>"
        "<Notification Class='Event' JobID='j'/></Signal>",
        "<Command Type='AbortQueueEntry' ID='C4' AcknowledgeType='Applied'>"
        "<QueueEntryDef QueueEntryID='q'/></Command>",
    };
    std::string text = "<JMF SenderID='dev' Version='1.4' TimeStamp='2015-03-02T14:05:09+01:00'>";
    for (int i = 0; i < count; ++i)
        text += messages[i % 4];
    return text + "</JMF>";
}

void JmfRead(benchmark::State &state) {
    JmfFactory factory("bench");
    const std::string text = jmfText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Jmf *root = factory.newJmf(text.c_str());
        benchmark::DoNotOptimize(root);
        factory.deleteJmf(root);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void JmfWrite(benchmark::State &state) {
    JmfFactory factory("bench");
    const std::string text = jmfText(static_cast<int>(state.range(0)));
    Jmf *root = factory.newJmf(text.c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(root->toStr());
    factory.deleteJmf(root);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor: the same text parsed and serialised by the XML library alone.
void XmlFloor(benchmark::State &state) {
    const std::string text = jmfText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        XMLUtil::MemBufInputSource *source = nullptr;
        XMLUtil::XercesDOMParser *parser = nullptr;
        XMLUtil::DOMElement *root = XMLUtil::parse(text, &source, &parser);
        benchmark::DoNotOptimize(XMLUtil::toString(root, true, false));
        delete parser;
        delete source;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(JmfRead)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(JmfWrite)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(XmlFloor)->Arg(10)->Arg(100)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
