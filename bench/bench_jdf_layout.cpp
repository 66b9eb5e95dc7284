// bench_jdf_layout.cpp - whole tickets of n documents, each with an insert
// sheet and its own runs, and n job page ranges, each with a page cell,
// under c job page cells that open CellIndex and Side partitions (0: none).
// Every page range then stands again in each page-cell partition, so the
// text grows with n times c; doubling n should about double the time.
#include "sheaf.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

sheaf_int_range_s *pages(long lower, long upper) {
    sheaf_int_range_s *r = nullptr;
    newRange(&r, lower, upper);
    return r;
}

/* Sets a list of the objects on obj. */
void setObjects(sheaf_int_object_s *obj, const char *name, const std::vector<sheaf_int_object_s *> &values) {
    sheaf_int_attr_s *attr = nullptr;
    newAttribute(&attr, name, VT_OBJECT, nullptr);
    for (sheaf_int_object_s *v : values) addValue(attr, v);
    set(obj, attr);
    destroyAttribute(attr);
}

sheaf_int_object_s *layoutTicket(int n, int cells) {
    sheaf_int_object_s *document = nullptr, *job = nullptr, *ticket = nullptr;
    newDocument(&document, "doc-0.pdf");
    newJob(&job, document);
    newJobTicketInfoFromJob(&ticket, job);
    setIntegerAttribute(job, "job-level-pages", 0);
    for (int i = 1; i < n; ++i) {
        sheaf_int_object_s *d = nullptr;
        newDocument(&d, ("doc-" + std::to_string(i) + ".pdf").c_str());
        addDocument(job, d);
    }
    sheaf_int_object_s **documents = getDocuments(job);
    for (int i = 0; documents[i]; ++i) {
        sheaf_int_range_s *at[] = {pages(3, 3), nullptr};
        sheaf_int_object_s *sheet = nullptr;
        newInsertSheet(&sheet, static_cast<sheaf_position_t>(2), at, nullptr);
        setObjectAttribute(documents[i], "document-insert-sheets", sheet);
        setIntegerAttribute(documents[i], "document-sides", 4);
    }
    if (cells) {
        setIntegerAttribute(job, "job-number-up-x", cells);
        setIntegerAttribute(job, "job-number-up-y", 2);
    }
    std::vector<sheaf_int_object_s *> jobCells, ranges;
    for (int c = 0; c < cells; ++c) {
        sheaf_int_object_s *cell = nullptr;
        newPageCellInfo(&cell, pages(2L * c, 2L * c));
        setIntegerAttribute(cell, "page-cell-sheet-side", c % 2 ? 1 : 2);
        jobCells.push_back(cell);
    }
    setObjects(job, "job-page-cells", jobCells);
    for (int i = 0; i < n; ++i) {
        sheaf_int_object_s *range = nullptr, *cell = nullptr;
        newPageRange(&range, pages(10L * i, 10L * i + 4), nullptr);
        setIntegerAttribute(range, "page-range-sides", 3);
        newPageCellInfo(&cell, pages(0, -1));
        setIntegerAttribute(cell, "page-cell-rotation", 2);
        setObjectAttribute(range, "page-range-page-cells", cell);
        ranges.push_back(range);
    }
    setObjects(job, "job-page-ranges", ranges);
    return ticket;
}

void LayoutWrite(benchmark::State &state) {
    sheaf_int_object_s *ticket = layoutTicket(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    size_t bytes = 0;
    for (auto _ : state) {
        char *text = nullptr;
        writeJobTicketString(ticket, &text);
        bytes = text ? std::string(text).size() : 0;
        releaseJobTicketString(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    destroy(ticket);
}

void LayoutRead(benchmark::State &state) {
    sheaf_int_object_s *ticket = layoutTicket(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    char *text = nullptr;
    writeJobTicketString(ticket, &text);
    for (auto _ : state) {
        sheaf_int_object_s *read = nullptr;
        newJobTicketInfoFromString(&read, text);
        destroy(read);
    }
    releaseJobTicketString(text);
    destroy(ticket);
}

#define SIZES ->ArgNames({"n", "cells"})->ArgsProduct({{250, 500, 1000, 2000}, {0, 16}})->Unit(benchmark::kMillisecond)
BENCHMARK(LayoutWrite) SIZES;
BENCHMARK(LayoutRead) SIZES;

} // namespace

BENCHMARK_MAIN();
