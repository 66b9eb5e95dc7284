// Job objects: get and set by name on a filled job, the list of set
// attributes, and clone and compare of jobs with many documents and page
// ranges (their cost should grow linearly with the counts).
#include "sheaf.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

/* Every number, text and page-range row of a job gets a value its checks
 * accept; object rows stay empty. */
void fillJob(sheaf_int_object_s *job) {
    // The names end with a null pointer, and the list itself may be null. It belongs to this
    // function until freeAttributeNames below.
    char **names = getAttributeNames(job);
    for (int i = 0; names && names[i]; ++i) {
        sheaf_int_attr_s *row = get(job, names[i]);
        const char *type = getValueType(row);
        // Types are told apart by their text, and a row whose type matches no branch is left as it
        // was.
        if (std::strcmp(type, VT_INTEGER) == 0) {
            setIntegerAttribute(job, names[i], 1);
        } else if (std::strcmp(type, VT_DOUBLE) == 0) {
            setDoubleAttribute(job, names[i], 0.5);
        } else if (std::strcmp(type, VT_STRING) == 0) {
            setStringAttribute(job, names[i], "text");
        } else if (std::strcmp(type, VT_RANGE) == 0) {
            sheaf_int_range_s *r = nullptr;
            newRange(&r, 1, 9);
            // A nonzero result means the job did not take the range, so it is destroyed here;
            // after 0 it must not be.
            if (setObjectAttribute(job, names[i], r) != 0) destroyRange(r);
        }
        destroyAttribute(row);
    }
    freeAttributeNames(names);
}

sheaf_int_object_s *filledJob() {
    sheaf_int_object_s *job = nullptr;
    // Starts without a document, so jobWith ends up with just the n it adds.
    newJobNoDocument(&job);
    fillJob(job);
    return job;
}

/* A job with n documents and n page ranges, each with a few settings. */
sheaf_int_object_s *jobWith(int n) {
    sheaf_int_object_s *job = filledJob();
    for (int i = 0; i < n; ++i) {
        sheaf_int_object_s *doc = nullptr;
        std::string name = "doc" + std::to_string(i) + ".pdf";
        newDocument(&doc, name.c_str());
        setStringAttribute(doc, "document-format", "application/pdf");
        setIntegerAttribute(doc, "document-sides", 2);
        // doc is not destroyed here once it has been handed to the job.
        addDocument(job, doc);
    }
    // The page ranges are gathered in one attribute and set on the job once, after the loop, not
    // one by one.
    sheaf_int_attr_s *ranges = nullptr;
    newAttribute(&ranges, "job-page-ranges", VT_OBJECT, nullptr);
    for (int i = 0; i < n; ++i) {
        sheaf_int_range_s *pages = nullptr;
        // Neighbours share a page: i = 0 gives 0 to 1, i = 1 gives 1 to 2.
        newRange(&pages, i, i + 1);
        sheaf_int_object_s *range = nullptr;
        newPageRange(&range, pages, nullptr);
        setIntegerAttribute(range, "page-range-sides", 1);
        addValue(ranges, range);
    }
    set(job, ranges);
    destroyAttribute(ranges);
    return job;
}

const char *const kLookups[] = {"job-anti-aliasing", "job-use-substitute-color-table", "job-priority",
                                "job-media", "job-trimming", "sides"};

void BM_GetByName(benchmark::State &state) {
    sheaf_int_object_s *job = filledJob();
    for (auto _ : state) {
        for (const char *name : kLookups) {
            sheaf_int_attr_s *attr = get(job, name);
            benchmark::DoNotOptimize(attr);
            // Released inside the timed loop, so the figure covers lookup and release together.
            destroyAttribute(attr);
        }
    }
    // Counts single lookups, not passes: with six names, 1000 passes make 6000 items. The count
    // follows kLookups when a name is added.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(kLookups)));
    destroy(job);
}
BENCHMARK(BM_GetByName);

void BM_SetByName(benchmark::State &state) {
    sheaf_int_object_s *job = filledJob();
    for (auto _ : state) {
        // Every pass writes the same four values, so later passes repeat the first one's work.
        benchmark::DoNotOptimize(setIntegerAttribute(job, "job-priority", 7));
        benchmark::DoNotOptimize(setIntegerAttribute(job, "job-hold", 1));
        benchmark::DoNotOptimize(setStringAttribute(job, "job-name", "name"));
        benchmark::DoNotOptimize(setIntegerAttribute(job, "job-sides", 2));
    }
    // The 4 is the number of set calls in the loop and must change with them.
    state.SetItemsProcessed(state.iterations() * 4);
    destroy(job);
}
BENCHMARK(BM_SetByName);

void BM_GetSetAttributes(benchmark::State &state) {
    sheaf_int_object_s *job = filledJob();
    for (auto _ : state) {
        sheaf_int_attr_s **list = nullptr;
        getSetAttributes(job, &list);
        benchmark::DoNotOptimize(list);
        freeSetAttributesList(list);
    }
    destroy(job);
}
BENCHMARK(BM_GetSetAttributes);

void BM_CloneJob(benchmark::State &state) {
    sheaf_int_object_s *job = jobWith(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The time includes destroying the copy, which keeps copies from piling up between passes.
        sheaf_int_object_s *copy = cloneObj(job);
        benchmark::DoNotOptimize(copy);
        destroy(copy);
    }
    destroy(job);
}
// Sizes come in pairs of n and 2n, so linear cost shows as about twice the time within each pair,
// as from 1000 to 2000.
BENCHMARK(BM_CloneJob)->Arg(10)->Arg(20)->Arg(100)->Arg(200)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_CompareJobs(benchmark::State &state) {
    sheaf_int_object_s *job = jobWith(static_cast<int>(state.range(0)));
    // Comparing with a clone leaves no intended difference that could end the comparison early.
    sheaf_int_object_s *copy = cloneObj(job);
    for (auto _ : state) benchmark::DoNotOptimize(compareObjects(job, copy));
    destroy(copy);
    destroy(job);
}
BENCHMARK(BM_CompareJobs)->Arg(10)->Arg(20)->Arg(100)->Arg(200)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
