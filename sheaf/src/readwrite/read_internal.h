/*
 * read_internal.h - what the reader's sources share beyond their public
 * functions: the lookup index of one read, page-text ranges and token
 * splitting. Not installed.
 */
#ifndef SHEAF_READ_INTERNAL_H
#define SHEAF_READ_INTERNAL_H

#include "rw_internal.h"
#include "sheaf_jdf_output.h" /* run_pages_s */
#include "sheaf_jdf_reader.h"

#include <cstdlib>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace sheaf::rw {

/*
 * While alive, the link, component and audit lookups of the reader answer
 * from an index of each JDF node they are asked about, built on first use,
 * instead of walking the node's pools on every call. The reader does not
 * change the DOM, so the index stays true for the read. One per thread;
 * a scope inside another uses the outer one's index.
 */
class ReadScope {
  public:
    ReadScope();
    ~ReadScope();
    ReadScope(const ReadScope &) = delete;
    ReadScope &operator=(const ReadScope &) = delete;

  private:
    bool owner_;
};

/*
 * The interleaves, banner and separator sheets that the InsertSheet
 * elements of one resource give the job, kept aside and appended to the
 * job's three lists in one set each (commit, also on destruction), so that
 * n sheets do not set a growing list n times. Each list keeps the order the
 * sheets were read in. When a set fails, the sheets of that list go and the
 * job keeps the list it had.
 */
class JobSheets {
  public:
    explicit JobSheets(sheaf_int_object_s *job) : job_(job) {}
    ~JobSheets() { commit(); }
    JobSheets(const JobSheets &) = delete;
    JobSheets &operator=(const JobSheets &) = delete;
    /* What readInsertSheetElement does for the job; the sheet joins the
     * job's list at commit. Nothing for a target that is not a job. */
    int read(element_info_s *entry, id_element_s **mediaList);
    void commit();

  private:
    sheaf_int_object_s *job_;
    std::vector<void *> inserts_, banners_, separators_;
};

/*
 * The InsertSheet elements of a run list's Run partitions and the run pages,
 * grouped by run key. Without it each document's read would rescan the
 * whole run list, quadratic in the number of documents; the run-list reader
 * builds it once and asks it per document. It points into the element list
 * and the run pages, which must outlive it.
 */
class RunSheetIndex {
  public:
    RunSheetIndex(element_info_s *const *elements, run_pages_s **runPages);
    /* Whether an InsertSheet stands in the run's partition. */
    bool hasSheets(const char *run) const;
    /* What readInsertSheetElements does: the sheets of the run, or of every
     * run when run is NULL, for target; they join its lists at commit. */
    int read(sheaf_int_object_s *target, const char *run, id_element_s **mediaList);
    /* Append what was read to each target's lists, one set per list, so
     * that a document of many runs does not set a growing list per run. */
    void commit();
    ~RunSheetIndex() { commit(); }
    RunSheetIndex(const RunSheetIndex &) = delete;
    RunSheetIndex &operator=(const RunSheetIndex &) = delete;

  private:
    struct Read {
        sheaf_int_object_s *target;
        const char *sheetList, *startList;
        std::vector<void *> sheets, starts;
    };
    const std::vector<const run_pages_s *> &pagesOf(const char *run) const;
    Read &readFor(sheaf_int_object_s *target, const char *run);
    std::vector<element_info_s *> sheets_; /* document order */
    std::unordered_map<std::string, std::vector<element_info_s *>> byRun_;
    std::unordered_map<std::string, std::vector<const run_pages_s *>> pages_;
    std::vector<Read> read_; /* in the order the targets were first read */
    std::unordered_map<sheaf_int_object_s *, size_t> readOf_;
};

/*
 * The page ranges of one target (a job or a document), found by their first
 * range; new ones are kept aside and set on the target in one go (commit,
 * also on destruction), so that a reader meeting n page ranges neither
 * searches nor sets a growing list n times. While one is alive for a
 * target, page ranges of that target are found through it only.
 */
class PageRanges {
  public:
    explicit PageRanges(sheaf_int_object_s *target);
    ~PageRanges() { commit(); }
    PageRanges(const PageRanges &) = delete;
    PageRanges &operator=(const PageRanges &) = delete;

    /* The slot of the page range that the page text names, made when
     * there is none; valid until the next find. 0; 1 when memory runs out;
     * the range's status when the text names no valid range (nothing is
     * made). */
    int find(const char *pageText, sheaf_int_object_s **&slot);
    /* The page range itself, or NULL with the status of find. */
    sheaf_int_object_s *find(const char *pageText, int *status);
    /* Set the grown list on the target; the new page ranges are freed when
     * that fails. 0 or the set's status. */
    int commit();

  private:
    /* A setter may have put another object into a slot of an existing one. */
    bool changed() const;
    std::vector<sheaf_int_object_s *> snapshot() const;

    sheaf_int_object_s *target_;
    std::vector<sheaf_int_object_s *> list_;
    std::map<std::pair<long, long>, size_t> byRange_;
    size_t original_ = 0;
    std::vector<sheaf_int_object_s *> committed_;
};

/*
 * While alive (on this thread): records whose page list is one of lists
 * (by pointer) name the range of pageText (by pointer), so shouldRead
 * accepts them without parsing their page list again. A group's lists
 * can name thousands of ranges; parsing them once per range would cost
 * ranges * ranges. Scopes nest; only the innermost is consulted.
 */
class KnownPageLists {
  public:
    KnownPageLists(const char *pageText, const std::unordered_set<const char *> &lists);
    ~KnownPageLists();
    KnownPageLists(const KnownPageLists &) = delete;
    KnownPageLists &operator=(const KnownPageLists &) = delete;

    /* true when the innermost scope says the page list names pageText's range */
    static bool names(const char *pageList, const char *pageText);

  private:
    const char *pageText_;
    const std::unordered_set<const char *> &lists_;
    const KnownPageLists *outer_;
};

/* The first ResourceAudit of the first AuditPool of the JDF node holding
 * resource whose first MediaLink child refers to id; NULL when none. */
DOMElement *findResourceAuditOf(DOMElement *resource, const char *id);
/* The same for the first child named linkName; inside a ReadScope from an
 * index of the pool per link name, made on first use. */
DOMElement *findResourceAudit(DOMElement *resource, const char *linkName, const char *id);

/* The range a page text names: the numbers before and after its first "~",
 * or the one number twice; a malformed number reads as 0. */
void pageTextRange(const char *text, long *lower, long *upper);

/* The tokens of text between any of the delimiters (runs count as one). */
std::vector<std::string> splitTokens(const char *text, const char *delimiters = " \t\r\n");
extern const char kBlanks[];

/* The entries of the media list with that ID, in list order; inside a
 * ReadScope from an index of the list made on first use. */
std::vector<id_element_s *> listedMedia(id_element_s **list, const char *id);
/* The first (or the last) of those entries, or NULL; one lookup of the
 * index, however many entries share the ID. */
id_element_s *listedMediaEntry(id_element_s **list, const char *id, bool last);

/* The Run partition of the pool's marks run list (its first RunList whose
 * input link has ProcessUsage "Marks") for run, or NULL; inside a ReadScope
 * from an index of the pool made on first use. */
DOMElement *markRunPartition(DOMElement *pool, const char *run);

/* addIdElementToList for a list of *count entries, which it updates. */
int appendIdElement(DOMElement *element, id_element_s ***list, size_t *count);

/* A malloc'd NULL-terminated array of the pointers; NULL without memory. */
template <typename T> T **newNullTerminated(const std::vector<T *> &items) {
    auto **array = static_cast<T **>(std::malloc((items.size() + 1) * sizeof(T *)));
    if (!array) return nullptr;
    for (size_t i = 0; i < items.size(); ++i)
        array[i] = items[i];
    array[items.size()] = nullptr;
    return array;
}

} // namespace sheaf::rw

#endif /* SHEAF_READ_INTERNAL_H */
