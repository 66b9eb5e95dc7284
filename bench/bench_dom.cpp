// bench_dom.cpp - how the DOM layer scales with large tickets: resources
// inserted into their pools by kind, and attributes written into many
// RunIndex partitions. Time per item should stay flat as the count grows.
#include "sheaf_dom.h"

#include <benchmark/benchmark.h>
#include <xercesc/dom/DOM.hpp>

#include <string>

namespace {

/* A JDF node with its two pools in a fresh document. */
struct Ticket {
    // The order matters: the node is created in the document that createDOMDocument puts into
    // info, and both pools are then attached to the element that createJDFNode leaves in
    // node.node.
    Ticket() {
        info.xmlVersion = "1.0";
        info.encoding = "UTF-8";
        createDOMDocument(&info);
        jdf_node_info_s node{nullptr, "JDF1",        "Combined", "DigitalPrinting",
                             "Ready", "Informative", "ns",       nullptr,
                             "1.4",   nullptr};
        createJDFNode(info.document, &node);
        element_info_s p{nullptr, "ResourcePool", nullptr, nullptr};
        element_info_s l{nullptr, "ResourceLinkPool", nullptr, nullptr};
        createJDFNodeChild(node.node, &p);
        createJDFNodeChild(node.node, &l);
        pool = p.element;
        links = l.element;
    }
    ~Ticket() { destroyDOMDocument(info.document); }
    document_info_s info{};
    // Both pointers refer to elements inside info.document, so they are valid until the destructor
    // destroys it and are not freed separately.
    xercesc::DOMElement *pool = nullptr;
    xercesc::DOMElement *links = nullptr;
};

void PoolInsertion(benchmark::State &state) {
    const char *kinds[] = {"Component", "UsageCounter", "Media", "RunList", "PDLResourceAlias"};
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // A new ticket per iteration keeps the pools from carrying over: the IDs start again at R0
        // and every pass inserts into empty pools. Its setup and teardown are therefore part of
        // the time.
        Ticket t;
        for (int i = 0; i < count; ++i) {
            std::string id = "R" + std::to_string(i);
            // The kinds take turns, so 500 resources make 100 of each. The struct borrows the
            // characters of id, which is why id must outlive the call below.
            resource_info_s r{nullptr,     nullptr,     kinds[i % 5], id.c_str(),
                              "Parameter", "Available", "Input",      "4"};
            createResourceElement(t.pool, t.links, &r);
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
// Sizes grow fourfold, so flat time per item means about four times the milliseconds from one size
// to the next.
BENCHMARK(PoolInsertion)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

void RunIndexPartitions(benchmark::State &state) {
    const int count = static_cast<int>(state.range(0));
    const char *names[] = {"Sides", "Collate", "Copies", "Orientation"};
    for (auto _ : state) {
        Ticket t;
        resource_info_s r{nullptr, nullptr,     "DigitalPrintingParams",
                          "DPP0",  "Parameter", "Available",
                          "Input", "4"};
        // This call has to come first: it sets r.resource, the element that all the partition
        // writes below start from.
        createResourceElement(t.pool, t.links, &r);
        for (int i = 0; i < count; ++i) {
            // Consecutive blocks of four that never overlap: i = 0 gives "0 ~ 3", i = 1 gives "4 ~
            // 7". All four names are written under the same range before the next one begins.
            std::string range = std::to_string(4 * i) + " ~ " + std::to_string(4 * i + 3);
            for (const char *name : names) {
                attribute_value_s a{name, "x", nullptr, range.c_str()};
                addRunIndexLvlAttr(r.resource, &a);
            }
        }
    }
    // An item here is one range, not one attribute, so a count of 500 stands for 2000
    // addRunIndexLvlAttr calls per iteration.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(RunIndexPartitions)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
