// A sheaf job ticket with n exception pages, n insertions and n tab sheets,
// and optionally n chapter start pages, for the benchmarks that write,
// read or import special pages.
#ifndef BENCH_SPECIAL_PAGES_TICKET_H
#define BENCH_SPECIAL_PAGES_TICKET_H

#include <sheaf.h>

#include <vector>

namespace bench {

inline sheaf_int_range_s *pageRange(long lower, long upper) {
    sheaf_int_range_s *r = nullptr;
    newRange(&r, lower, upper);
    return r;
}

inline sheaf_int_object_s *a4Media(const char *name) {
    sheaf_int_object_s *m = nullptr;
    newMedia(&m, name);
    setDoubleAttribute(m, "media-x-dimension", 595);
    setDoubleAttribute(m, "media-y-dimension", 842);
    return m;
}

// What differs between the benchmarks' tickets.
struct SpecialPages {
    int spacing;                  // pages from one exception page to the next
    int sides;                    // page-range-sides of each exception page
    sheaf_position_t tabPosition; // where each tab sheet goes
    bool startPages;              // a chapter start page after each tab
};

// Set i has its exception page at spacing * i, then an insertion, a tab
// sheet and (with start pages) a start page on the pages that follow.
inline sheaf_int_object_s *specialPagesTicket(int n, const SpecialPages &pages) {
    sheaf_int_object_s *document = nullptr, *job = nullptr;
    newDocument(&document, "document.pdf");
    newJob(&job, document);
    std::vector<void *> ranges, sheets;
    sheaf_int_attr_s *starts = nullptr;
    if (pages.startPages) newAttribute(&starts, "job-start-pages", VT_START_PAGE, nullptr);
    for (int i = 0; i < n; ++i) {
        const long first = static_cast<long>(pages.spacing) * i;
        sheaf_int_object_s *exception = nullptr;
        newPageRange(&exception, pageRange(first, first), a4Media("Plain"));
        setIntegerAttribute(exception, "page-range-sides", pages.sides);
        ranges.push_back(exception);

        sheaf_int_range_s *at[] = {pageRange(first + 1, first + 1), nullptr};
        sheaf_int_object_s *insertion = nullptr;
        newInsertSheet(&insertion, SHEAF_POSITION_TRAILER, at, a4Media("Plain"));
        setIntegerAttribute(insertion, "insert-sheet-copies", 2);
        sheets.push_back(insertion);

        sheaf_int_range_s *tabAt[] = {pageRange(first + 2, first + 2), nullptr};
        sheaf_int_object_s *tab = nullptr, *mark = nullptr;
        newInsertSheet(&tab, pages.tabPosition, tabAt, a4Media("TabStock"));
        newMark(&mark, "Chapter", 270, 10, 0);
        setIntegerAttribute(mark, "mark-text-font-color", 1);
        setObjectAttribute(tab, "insert-sheet-marks", mark);
        sheets.push_back(tab);

        if (pages.startPages) {
            sheaf_int_start_page_s *start = nullptr;
            newStartPage(&start, first + 3, 2);
            addValue(starts, start);
        }
    }
    ranges.push_back(nullptr);
    sheets.push_back(nullptr);
    setObjectsAttribute(job, "job-page-ranges", ranges.data());
    setObjectsAttribute(job, "job-insert-sheets", sheets.data());
    if (pages.startPages) {
        set(job, starts);
        destroyAttribute(starts);
    }
    sheaf_int_object_s *ticket = nullptr;
    newJobTicketInfoFromJob(&ticket, job);
    return ticket;
}

} // namespace bench

#endif // BENCH_SPECIAL_PAGES_TICKET_H
