/*
 * write_run_list_builder.cpp - the runs of a job or a document: stretches
 * of pages between the insert sheets and start pages, built in memory
 * before the run list is written.
 */
#include "layout_internal.h"

#include <climits>
#include <cstdlib>
#include <iterator>
#include <map>

using namespace sheaf::rw;

namespace {

/* The number of sheets of a NULL-terminated array. */
size_t sheetCount(sheaf_int_object_s **sheets) {
    size_t n = 0;
    while (sheets && sheets[n])
        ++n;
    return n;
}

/* Whether p lies in the run in page order. */
bool holds(const run_s *run, long p) {
    return comparePageOrder(getLower(run->pages), p) <= 0 && comparePageOrder(p, getUpper(run->pages)) <= 0;
}

/* Whether the run begins at page (before) or ends at it (after). */
bool bounds(const run_s *run, long page, bool before) {
    return before ? getLower(run->pages) == page : getUpper(run->pages) == page;
}

/*
 * Split the run that holds page (and neither begins nor ends there): before,
 * a new run first ~ page - 1 goes in front and the run now begins at page;
 * after, a new run first ~ page goes in front and the run now begins at
 * page + 1. The new run; NULL when memory runs out.
 */
run_s *splitRun(run_s *run, long page, bool before) {
    /* The run holds the page past its first page (before) or short of its
     * last page (after), so both parts are non-empty and p - 1, p + 1 stay
     * in range. */
    sheaf_int_range_s *pages = nullptr;
    run_s *created = nullptr;
    if (newRange(&pages, getLower(run->pages), before ? page - 1 : page) != SHEAF_OK ||
        newRun(&created, pages) != SHEAF_OK) {
        destroyRange(pages);
        return nullptr;
    }
    insertBeforeExistingRun(created, run);
    return created;
}

/* No run can be split at the first page (before) or the last (after) of page order. */
bool unsplittable(long page, bool before) { return before ? page == LONG_MIN : page == LONG_MAX; }

void resetHead(run_list_s *runs) {
    while (runs->head && runs->head->previous)
        runs->head = runs->head->previous;
}

struct PageOrder {
    bool operator()(long a, long b) const { return comparePageOrder(a, b) < 0; }
};

/*
 * The runs of a list by their first page, in page order: the runs that
 * getRuns builds cover every page once, so the run holding a page is the
 * last one beginning at or before it. Placing n sheets and start pages then
 * finds each run without walking the list.
 */
class RunIndex {
  public:
    explicit RunIndex(run_list_s *runs) : runs_(runs) {
        for (run_s *run = runs->head; run; run = run->next)
            byFirst_.emplace(getLower(run->pages), run);
    }

    /* What getRun gives for the page. */
    int get(run_s **out, long page, bool before) {
        *out = nullptr;
        auto at = byFirst_.upper_bound(page);
        if (at == byFirst_.begin()) return SHEAF_OK;
        run_s *run = (--at)->second;
        if (!holds(run, page)) return SHEAF_OK;
        if (bounds(run, page, before)) {
            *out = run;
            return SHEAF_OK;
        }
        if (unsplittable(page, before)) return SHEAF_OK;
        run_s *created = splitRun(run, page, before);
        if (!created) return SHEAF_ERR_MEMORY;
        at->second = created;
        byFirst_.emplace_hint(std::next(at), getLower(run->pages), run);
        resetHead(runs_);
        *out = before ? run : created;
        return SHEAF_OK;
    }

  private:
    run_list_s *runs_;
    std::map<long, run_s *, PageOrder> byFirst_;
};

/* The insert sheets of the attribute into the runs of the index. */
void placeInsertSheets(RunIndex &index, sheaf_int_attr_s *insertSheets) {
    for (int i = 0; i < getNumValues(insertSheets); ++i) {
        auto *sheet = static_cast<sheaf_int_object_s *>(sheaf::pointerAt(insertSheets, i));
        if (!sheet || isInterleave(sheet)) continue;
        int position = 0;
        intValue(sheet, "insert-sheet-position", &position);
        bool before = position == 2;
        for (void *p : objects(sheet, "insert-sheet-pages")) {
            auto *range = static_cast<sheaf_int_range_s *>(p);
            long lower = getLower(range), upper = getUpper(range);
            if (lower != upper && lower >= 0 && upper < 0) {
                sheaf_trace("Invalid page range for insert sheet. Not adding to run.\n");
                break;
            }
            if (lower > upper) continue; /* names no page */
            run_s *run = nullptr;
            if (index.get(&run, before ? lower : upper, before) == SHEAF_OK && run)
                addInsertSheetToRun(run, before, sheet);
        }
    }
}

/* The start pages of the attribute onto the runs of the index. */
void placeStartPages(RunIndex &index, sheaf_int_attr_s *startPages) {
    for (int i = 0; i < getNumValues(startPages); ++i) {
        auto *start = static_cast<sheaf_int_start_page_s *>(sheaf::pointerAt(startPages, i));
        if (!start) continue;
        run_s *run = nullptr;
        if (index.get(&run, getPage(start), true) != SHEAF_OK || !run) continue;
        if (getSheetSide(start) == 1)
            run->backStartPage = start;
        else
            run->frontStartPage = start;
    }
}

} // namespace

extern "C" {

/* comparePageOrder() - page order: a negative page (from the end) follows every other page. */
SHEAF_API int comparePageOrder(long a, long b) {
    if (a == b) return 0;
    if ((a < 0) != (b < 0)) return a < 0 ? 1 : -1;
    return a < b ? -1 : 1;
}

/* newRun() - a run over pages, which it takes over. */
SHEAF_API int newRun(run_s **out, sheaf_int_range_s *pages) {
    if (!out) return SHEAF_ERR_MEMORY;
    *out = static_cast<run_s *>(std::calloc(1, sizeof(run_s)));
    if (!*out) return SHEAF_ERR_MEMORY;
    (*out)->pages = pages;
    return SHEAF_OK;
}

/* destroyRun() - the run, its range and its arrays; not the sheets and start pages. */
SHEAF_API void destroyRun(run_s *run) {
    if (!run) return;
    destroyRange(run->pages);
    std::free(run->before);
    std::free(run->after);
    std::free(run);
}

/* destroyRunList() - every run of the list and the list. */
SHEAF_API void destroyRunList(run_list_s *runs) {
    if (!runs) return;
    for (run_s *run = runs->head; run;) {
        run_s *next = run->next;
        destroyRun(run);
        run = next;
    }
    std::free(runs);
}

/* addInsertSheetToRun() - append the sheet to the chosen NULL-terminated array. */
SHEAF_API int addInsertSheetToRun(run_s *run, int before, sheaf_int_object_s *insertSheet) {
    if (!run || !insertSheet) return SHEAF_ERR_INVALID;
    sheaf_int_object_s **&sheets = before ? run->before : run->after;
    size_t n = sheetCount(sheets);
    auto **grown = static_cast<sheaf_int_object_s **>(std::realloc(sheets, (n + 2) * sizeof(sheaf_int_object_s *)));
    if (!grown) return SHEAF_ERR_MEMORY;
    grown[n] = insertSheet;
    grown[n + 1] = nullptr;
    sheets = grown;
    return SHEAF_OK;
}

/*
 * insertBeforeExistingRun() - link run in front of existing: existing now
 * begins after run's last page and hands over its previous link, start
 * pages and before sheets; it keeps its after sheets.
 */
SHEAF_API void insertBeforeExistingRun(run_s *run, run_s *existing) {
    if (!run || !existing) return;
    setLower(existing->pages, getUpper(run->pages) + 1);
    run->previous = existing->previous;
    if (run->previous) run->previous->next = run;
    run->next = existing;
    existing->previous = run;
    run->frontStartPage = existing->frontStartPage;
    run->backStartPage = existing->backStartPage;
    run->before = existing->before;
    existing->frontStartPage = existing->backStartPage = nullptr;
    existing->before = nullptr;
}

/*
 * getRun() - the run that begins at page (before) or ends at it (after),
 * splitting the run that holds the page in page order when there is none.
 */
SHEAF_API int getRun(run_s **out, run_list_s *runs, long page, int before) {
    if (!out || !runs) return SHEAF_ERR_INVALID;
    *out = nullptr;
    run_s *found = nullptr;
    for (run_s *run = runs->head; !found && run; run = run->next)
        if (bounds(run, page, before)) found = run;
    for (run_s *run = runs->head; !found && run; run = run->next) {
        if (!holds(run, page)) continue;
        if (unsplittable(page, before)) break;
        run_s *created = splitRun(run, page, before);
        if (!created) return SHEAF_ERR_MEMORY;
        found = before ? run : created;
    }
    resetHead(runs);
    *out = found;
    return SHEAF_OK;
}

/*
 * addInsertSheetRuns() - each insert sheet into the run that begins at the
 * first page of each of its ranges (a header) or ends at the last (a trailer).
 *
 * Runs are split at a range's boundary only, never page by page, so a range
 * of any length costs one split. Interleaves go between every page and take
 * no run of their own.
 */
SHEAF_API void addInsertSheetRuns(run_list_s *runs, sheaf_int_attr_s *insertSheets) {
    if (!runs || !insertSheets) return;
    RunIndex index(runs);
    placeInsertSheets(index, insertSheets);
}

/* addStartPageRuns() - each start page on the run that begins at its page. */
SHEAF_API void addStartPageRuns(run_list_s *runs, sheaf_int_attr_s *startPages) {
    if (!runs || !startPages) return;
    RunIndex index(runs);
    placeStartPages(index, startPages);
}

/* getRuns() - one run over every page, then the insert sheets and start pages placed. */
SHEAF_API run_list_s *getRuns(sheaf_int_attr_s *insertSheets, sheaf_int_attr_s *startPages) {
    sheaf_trace(">> entering getRuns\n");
    auto *runs = static_cast<run_list_s *>(std::calloc(1, sizeof(run_list_s)));
    sheaf_int_range_s *all = nullptr;
    if (!runs || newRange(&all, 0, -1) != SHEAF_OK || newRun(&runs->head, all) != SHEAF_OK) {
        sheaf_trace("could not allocate runList \n");
        destroyRange(all);
        std::free(runs);
        return nullptr;
    }
    /* one index for both: the runs the sheets made are where the start pages go */
    RunIndex index(runs);
    if (insertSheets) placeInsertSheets(index, insertSheets);
    if (startPages) placeStartPages(index, startPages);
    sheaf_trace(">> leaving getRuns\n");
    return runs;
}

} // extern "C"
