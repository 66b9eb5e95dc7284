/*
 * read_insert_sheet.cpp - InsertSheet elements back into the job's special
 * sheets: interleaves, banner and separator sheets from
 * LayoutPreparationParams and Disjointing, insert sheets and start pages
 * from the Run partitions of the document run list.
 */
#include "output_internal.h"
#include "parser/parser_navigation.h"
#include "read_internal.h"

#include <cstdlib>
#include <cstring>

using namespace sheaf::rw;

namespace {

/* Ranges owned until a sheet takes them. */
class Ranges {
  public:
    // Frees the ranges nobody took. JobSheets::read depends on this when it leaves through the
    // NoOp, job sheet or error paths after SheetIndex ranges were collected.
    ~Ranges() {
        for (sheaf_int_range_s *r : ranges_)
            destroyRange(r);
    }
    void add(sheaf_int_range_s *range) { ranges_.push_back(range); }
    bool empty() const { return ranges_.empty(); }
    /* The ranges as a NULL-terminated array; the caller takes them. */
    std::vector<sheaf_int_range_s *> release() {
        // The terminator goes into the copy, so ranges_ itself holds no null entry. Clearing the
        // member before returning keeps the destructor from freeing what the caller now owns.
        std::vector<sheaf_int_range_s *> out = ranges_;
        ranges_.clear();
        out.push_back(nullptr);
        return out;
    }

  private:
    std::vector<sheaf_int_range_s *> ranges_;
};

/* A media owned until an object takes it. */
class Media {
  public:
    ~Media() { reset(nullptr); }
    // Destroys the media held before, so a later choice replaces an earlier one without a leak. Do
    // not pass the pointer already held: it would be destroyed and then kept.
    void reset(sheaf_int_object_s *media) {
        if (media_) destroy(media_);
        media_ = media;
    }
    sheaf_int_object_s *get() const { return media_; }
    // Gives the media up without destroying it. Call this after another object has accepted the
    // pointer; until then the destructor must stay responsible for it.
    sheaf_int_object_s *release() {
        sheaf_int_object_s *out = media_;
        media_ = nullptr;
        return out;
    }

  private:
    sheaf_int_object_s *media_ = nullptr;
};

/* The media the MediaRef children of element name; the last one wins. */
void readMediaRefs(DOMElement *element, id_element_s **mediaList, Media *media) {
    // A reference that yields no clone leaves the media found so far in place. With two references
    // that both resolve, the second clone replaces the first, and reset destroys the first.
    for (DOMElement *ref : childrenNamed(element, "MediaRef"))
        if (sheaf_int_object_s *clone = cloneListedMedia(mediaList, ElementAttr(ref, "rRef").value()))
            media->reset(clone);
}

/* A separator sheet of the type with the media kept for the job's list; the
 * creation's status (the media stays with the caller on failure). */
int appendSeparatorSheet(std::vector<void *> *sheets, int type, Media *media, int amount) {
    sheaf_int_object_s *sheet = nullptr;
    // The media is released after creation has succeeded, since from then on the sheet owns it.
    // Releasing it earlier would leak it on the error return.
    int status = newSeparatorSheet(&sheet, type, media->get());
    if (status != SHEAF_OK) return status;
    media->release();
    // Zero doubles as "no amount given", so the attribute is then left unset.
    if (amount) setIntegerAttribute(sheet, "separator-sheet-amount", amount);
    sheets->push_back(sheet);
    return SHEAF_OK;
}

// Unlike a separator sheet, a banner gets its media through an attribute after creation. If that
// set fails, the sheet is still queued and the media stays with the caller's holder, which
// destroys it.
int appendBannerSheet(std::vector<void *> *sheets, int type, const std::string *text, Media *media) {
    sheaf_int_object_s *sheet = nullptr;
    int status = newBannerSheet(&sheet, type);
    if (status != SHEAF_OK) return status;
    if (text) setStringAttribute(sheet, "banner-sheet-text", text->c_str());
    if (media->get() && setObjectAttribute(sheet, "banner-sheet-media", media->get()) == SHEAF_OK)
        media->release();
    sheets->push_back(sheet);
    return SHEAF_OK;
}

// For example "Header" gives 2, "Trailer" gives 1 and another usage gives 0. The result goes on as
// the type of a banner or separator sheet.
int jobSheetType(const char *usage) {
    return sameText(usage, "Header") ? 2 : sameText(usage, "Trailer") ? 1 : 0;
}

} // namespace

extern "C" {

/* readInsertSheetIndex() - the ranges of a page-list text appended to attr. */
SHEAF_API void readInsertSheetIndex(sheaf_int_attr_s *attr, const char *text) {
    char **pages = nullptr;
    // A null attribute is caught before parsing, so there is no page array to free on that return.
    if (!attr || parsePages(text, &pages) != SHEAF_OK) return;
    for (char **p = pages; p && *p; ++p) {
        sheaf_int_range_s *range = nullptr;
        // The attribute takes the range when addValue succeeds; otherwise the range is still owned
        // here and must go. A page text that makes no range is skipped and the loop carries on.
        if (newRangeFromString(&range, *p) == SHEAF_OK && addValue(attr, range) != SHEAF_OK)
            destroyRange(range);
        std::free(*p);
    }
    // The strings were freed one by one in the loop, so what remains is the array that held them.
    std::free(pages);
}

/*
 * readInsertSheetElement() - one InsertSheet of LayoutPreparationParams or
 * of Disjointing: an interleave, a banner sheet or a separator sheet of the
 * job, by its type, usage and the element it stands in.
 */
SHEAF_API int readInsertSheetElement(sheaf_int_object_s **object, element_info_s *entry,
                                     id_element_s **mediaList) {
    // The local JobSheets commits in its destructor, so the sheet joins the job's list as this
    // function returns. The returned status is fixed before that and covers the reading, not the
    // append.
    JobSheets sheets(object ? *object : nullptr);
    return sheets.read(entry, mediaList);
}

/*
 * readInsertSheetElements() - the insert sheets and start pages of the runs.
 * A run insert sheet stands at the first page of each page range of its run
 * (at the last page for a trailer).
 */
SHEAF_API int readInsertSheetElements(DOMElement *runList, sheaf_int_object_s *target, const char *run,
                                      run_pages_s **runPages, id_element_s **mediaList) {
    // Having nothing to read or nowhere to put it counts as success. A null run means the sheets
    // of the whole run list, and a null runPages leaves the index without pages.
    if (!runList || !target) return SHEAF_OK;
    ElementList elements;
    getRunLvlElements(runList, elements.out());
    /* The sheets join the target's lists as the index goes. */
    return RunSheetIndex(elements.get(), runPages).read(target, run, mediaList);
}

} // extern "C"

namespace sheaf::rw {

// Gathers the attributes first, then takes one of three ways: a NoOp sheet chosen by parent
// element, a job sheet (banner or separator), or an interleave with its page ranges. New sheets
// are queued in the three member lists and reach the job at commit.
int JobSheets::read(element_info_s *entry, id_element_s **mediaList) {
    DOMElement *element = entry ? entry->element : nullptr;
    AttrList attrs;
    if (element) getAttrs(element, attrs.out());
    // A missing or empty attribute list is reported before the job type is looked at, so such an
    // element gives this error for other targets too.
    if (!attrs.get() || !attrs.get()[0]) return SHEAF_ERR_MEMORY;
    if (objectType(job_) != "SHEAF_JOB") return SHEAF_OK;
    // These point into the strings held by attrs, which therefore has to live until the last use
    // of format near the end.
    const char *sheetType = nullptr, *usage = nullptr, *format = nullptr;
    bool banner = false, off = false;
    int amount = 0;
    sheaf_int_attr_s *index = nullptr;
    newAttribute(&index, "insert-sheet-sheets", VT_RANGE, nullptr);
    Ranges sheets;
    for (attribute_value_s *a : attrs) {
        if (sameText(a->name, "SheetType")) sheetType = a->value;
        else if (sameText(a->name, "SheetUsage")) usage = a->value;
        else if (sameText(a->name, "velacrest:BannerSheet")) banner = true;
        else if (sameText(a->name, "SheetFormat")) format = a->value;
        else if (sameText(a->name, "velacrest:SeparatorAmount") && !convertStringToInt(a->value, &amount)) amount = 0;
        else if (sameText(a->name, "velacrest:SheetIndex")) readInsertSheetIndex(index, a->value);
        else if (sameText(a->name, "velacrest:NoOp")) off = isTrue(a->value);
    }
    // The ranges move into an owner before the temporary attribute is destroyed. The order
    // matters, because valuesOf needs the attribute alive, and from here on sheets frees whatever
    // is not handed over.
    for (void *range : valuesOf(index))
        sheets.add(static_cast<sheaf_int_range_s *>(range));
    destroyAttribute(index);
    Media media;
    // A NoOp element needs no SheetUsage, so it is handled before the check for missing
    // attributes. The banner mark wins over the parent element; under another parent without that
    // mark nothing is queued. Creation failures add no sheet and the result is still SHEAF_OK.
    if (off) {
        std::string parent = elementName(sheaf::dom::parentElementOf(element));
        if (banner) {
            appendBannerSheet(&banners_, 3, nullptr, &media);
        } else if (parent == "LayoutPreparationParams") {
            if (sameText(sheetType, "JobSheet")) {
                appendSeparatorSheet(&separators_, 4, &media, 0);
            } else if (sheetType) {
                // A NoOp interleave has position 0, no pages and no media; content 4 is what sets
                // it apart from the contents 1 and 2 given below.
                sheaf_int_object_s *sheet = nullptr;
                if (newInsertSheet(&sheet, 0, nullptr, nullptr) == SHEAF_OK) {
                    setIntegerAttribute(sheet, "insert-sheet-content", 4);
                    inserts_.push_back(sheet);
                }
            }
        } else if (parent == "Disjointing") {
            appendSeparatorSheet(&separators_, 5, &media, 0);
        }
        return SHEAF_OK;
    }
    // Past this point both strings are non-null, which the plain strcmp on sheetType below relies
    // on.
    if (!sheetType || !usage) return SHEAF_ERR_MEMORY;
    std::string text;
    bool hasText = false;
    // -1 stands for "no copies given", so a PageCopies of 0 is still passed on to the sheet.
    int copies = -1;
    for (DOMElement *layout : childrenNamed(element, "Layout")) {
        for (DOMElement *mark : childrenNamed(layout, "Mark"))
            for (DOMElement *field : childrenNamed(mark, "JobField")) {
                // This name hides the outer format, which holds SheetFormat and is used again
                // after the loops. The text is copied because the attribute holder ends with this
                // iteration; the last JobFormat found wins, and hasText keeps an empty text apart
                // from none.
                ElementAttr format(field, "JobFormat");
                if (format.value()) {
                    text = format.value();
                    hasText = true;
                }
            }
        readMediaRefs(layout, mediaList, &media);
    }
    // The last RunList decides: if its PageCopies does not convert, copies goes back to -1 even
    // when an earlier one gave a number.
    for (DOMElement *runList : childrenNamed(element, "RunList"))
        if (!convertStringToInt(ElementAttr(runList, "PageCopies").value(), &copies)) copies = -1;
    bool jobSheet = std::strcmp(sheetType, "JobSheet") == 0;
    bool interleave = sameText(usage, "Interleaved") || sameText(usage, "InterleavedBefore");
    // "JobSheet" with "Header" makes type 2 here, while "InsertSheet" with "Interleaved" passes on
    // to the interleave code. SheetIndex ranges, format and copies play no part in this branch.
    if (jobSheet || !interleave) {
        /* A slip copy is a separator sheet only; other usages name no sheet
         * (type 0, which the sheet objects refuse). */
        int type = jobSheet ? jobSheetType(usage) : sameText(usage, "SlipCopy") && !banner ? 3 : 0;
        return banner ? appendBannerSheet(&banners_, type, hasText ? &text : nullptr, &media)
                      : appendSeparatorSheet(&separators_, type, &media, amount);
    }
    int position = sameText(usage, "InterleavedBefore") ? 2 : 1;
    sheaf_int_object_s *sheet = nullptr;
    int status;
    // Listed pages take one constructor, and ranges has to stay alive through that call because
    // the callee gets its raw array. Without a list, the single range from 0 to -1 is used in
    // their place.
    if (!sheets.empty()) {
        std::vector<sheaf_int_range_s *> ranges = sheets.release();
        status = newInsertSheetWithSheets(&sheet, position, ranges.data());
    } else {
        sheaf_int_range_s *all = nullptr;
        status = newRange(&all, 0, -1);
        sheaf_int_range_s *pages[] = {all, nullptr};
        if (status == SHEAF_OK) status = newInsertSheet(&sheet, position, pages, nullptr);
    }
    if (status != SHEAF_OK) return status;
    if (sameText(format, "Duplicate")) setIntegerAttribute(sheet, "insert-sheet-content", 2);
    else if (sameText(format, "Blank")) setIntegerAttribute(sheet, "insert-sheet-content", 1);
    // Neither constructor call above was given the media, so it is attached here. It is released
    // if the sheet accepted it; otherwise the holder destroys it on return.
    if (media.get() && setObjectAttribute(sheet, "insert-sheet-media", media.get()) == SHEAF_OK) media.release();
    if (copies != -1) setIntegerAttribute(sheet, "insert-sheet-copies", copies);
    inserts_.push_back(sheet);
    return SHEAF_OK;
}

// Clearing the lists makes a second commit harmless: after an explicit call, the one in the
// destructor finds nothing left to append.
void JobSheets::commit() {
    appendValues(job_, "job-insert-sheets", VT_OBJECT, inserts_);
    appendValues(job_, "job-banner-sheets", VT_OBJECT, banners_);
    appendValues(job_, "job-separator-sheets", VT_OBJECT, separators_);
    inserts_.clear();
    banners_.clear();
    separators_.clear();
}

// An InsertSheet without a run key stays in sheets_, so a read with a null run meets it, but it is
// left out of byRun_. Run pages without a key are dropped, since they could not be looked up.
RunSheetIndex::RunSheetIndex(element_info_s *const *elements, run_pages_s **runPages) {
    for (element_info_s *const *e = elements; e && *e; ++e) {
        if (!isNamed(*e, "InsertSheet")) continue;
        sheets_.push_back(*e);
        if ((*e)->firstLvlValue) byRun_[(*e)->firstLvlValue].push_back(*e);
    }
    for (run_pages_s **p = runPages; p && *p; ++p)
        if ((*p)->run) pages_[(*p)->run].push_back(*p);
}

bool RunSheetIndex::hasSheets(const char *run) const { return run && byRun_.count(run); }

const std::vector<const run_pages_s *> &RunSheetIndex::pagesOf(const char *run) const {
    // One shared empty list lets the function return a reference for an unknown or null key, so
    // callers can loop without a check.
    static const std::vector<const run_pages_s *> none;
    if (!run) return none;
    auto found = pages_.find(run);
    return found == pages_.end() ? none : found->second;
}

RunSheetIndex::Read &RunSheetIndex::readFor(sheaf_int_object_s *target, const char *run) {
    // The map stores positions in read_, and emplace leaves an existing entry alone. The first
    // target gets 0, a second gets 1, and asking for the first again returns 0 and adds nothing.
    // The list names are fixed by the run of a target's first read. The returned reference holds
    // until another target is added.
    auto made = readOf_.emplace(target, read_.size());
    if (made.second)
        read_.push_back({target, run ? "document-insert-sheets" : "job-insert-sheets",
                         run ? "document-start-pages" : "job-start-pages", {}, {}});
    return read_[made.first->second];
}

void RunSheetIndex::commit() {
    for (Read &r : read_) {
        appendValues(r.target, r.sheetList, VT_OBJECT, r.sheets);
        appendValues(r.target, r.startList, VT_START_PAGE, r.starts);
    }
    // Both must be cleared together, because readOf_ holds positions in read_.
    read_.clear();
    readOf_.clear();
}

int RunSheetIndex::read(sheaf_int_object_s *target, const char *run, id_element_s **mediaList) {
    if (!target) return SHEAF_OK;
    sheaf_trace(">> Entering readInsertSheetElements \n");
    Read &into = readFor(target, run);
    int status = SHEAF_OK;
    static const std::vector<element_info_s *> noSheets;
    const std::vector<element_info_s *> *entries = &sheets_;
    if (run) {
        // A run without insert sheets reads an empty list and ends with SHEAF_OK.
        auto found = byRun_.find(run);
        entries = found == byRun_.end() ? &noSheets : &found->second;
    }
    for (element_info_s *entry : *entries) {
        const char *elementRun = entry->firstLvlValue;
        // Pages are looked up by the element's own run, not by the parameter, because a null run
        // walks the elements of different runs.
        const std::vector<const run_pages_s *> &runPages = pagesOf(elementRun);
        ElementAttr type(entry->element, "SheetType"), usage(entry->element, "SheetUsage"),
            name(entry->element, "DescriptiveName");
        if (!type.value() || !usage.value()) continue;
        if (sameText(type.value(), "FillSheet") &&
            (sameText(usage.value(), "FillForceBack") || sameText(usage.value(), "FillForceFront"))) {
            int side = sameText(usage.value(), "FillForceBack") ? 1 : 2;
            // One start page is enough, so the loop stops at the first success and moves to the
            // next range after a failure. With ranges 0-3 and 8-9 the start page goes on page 0. A
            // fill sheet never becomes an insert sheet.
            for (const run_pages_s *p : runPages) {
                sheaf_int_start_page_s *page = nullptr;
                if (newStartPage(&page, p->firstPage, side) != SHEAF_OK) {
                    sheaf_trace("call to newStartPage failed: internal error \n");
                    continue;
                }
                if (name.value()) setDescription(page, fromStrGetStartPageDescription(name.value()));
                into.starts.push_back(page);
                break;
            }
            continue;
        }
        bool insert = sameText(type.value(), "InsertSheet");
        int position = insert && sameText(usage.value(), "Header") ? 2 : insert && sameText(usage.value(), "Trailer") ? 1 : 0;
        // Zero means "no copies given" here, unlike the -1 in JobSheets::read.
        int copies = 0;
        Media media;
        sheaf_int_object_s *folding = nullptr;
        DOMElement *markLayout = nullptr;
        ElementList children;
        getElements(entry->element, children.out());
        for (element_info_s *child : children) {
            if (isNamed(child, "RunList")) {
                if (!convertStringToInt(ElementAttr(child->element, "PageCopies").value(), &copies)) copies = 0;
            } else if (isNamed(child, "Layout") || isNamed(child, "Sheet")) {
                readMediaRefs(child->element, mediaList, &media);
                // A partitioned Layout or Sheet keeps further media references in its nested
                // Layouts. They are read after its own, so they take precedence.
                if (ElementAttr(child->element, "PartIDKeys").value())
                    for (DOMElement *partition : childrenNamed(child->element, "Layout"))
                        readMediaRefs(partition, mediaList, &media);
                // Only remembered for now, as the marks are read into a sheet that does not exist
                // yet.
                if (firstChildNamed(child->element, "MarkObject")) markLayout = child->element;
            } else if (isNamed(child, "FoldingParams")) {
                AttrList attrs;
                getAttrs(child->element, attrs.out());
                // A later FoldingParams replaces an earlier one, whose object is freed first.
                if (folding) destroy(folding);
                folding = nullptr;
                createFoldingObject(&folding, attrs.get(), nullptr, nullptr);
            }
        }
        std::vector<sheaf_int_range_s *> pages;
        for (const run_pages_s *p : runPages) {
            // With run ranges 0-3 and 8-9, a trailer gets the pages 3 and 9; other positions get 0
            // and 8.
            long page = position == 1 ? p->lastPage : p->firstPage;
            sheaf_int_range_s *range = nullptr;
            if (newRange(&range, page, page) == SHEAF_OK) pages.push_back(range);
        }
        pages.push_back(nullptr);
        sheaf_int_object_s *sheet = nullptr;
        // The terminator makes the size at least 1, so a size of 1 means no page was found and
        // null is passed instead of an empty array.
        int made = newInsertSheet(&sheet, position, pages.size() > 1 ? pages.data() : nullptr, media.get());
        if (made != SHEAF_OK) {
            sheaf_trace("call to newInsertSheet failed: error code %d \n", made);
            status = made;
            // The folding is a raw pointer and has to be freed by hand on this path, while media
            // frees itself. The loop then goes on with the next element.
            if (folding) destroy(folding);
            continue;
        }
        // The sheet took the media when it was created, so the holder must let go before it is
        // destroyed.
        media.release();
        status = SHEAF_OK;
        if (copies != 0) setIntegerAttribute(sheet, "insert-sheet-copies", copies);
        if (folding && setObjectAttribute(sheet, "insert-sheet-folding", folding) != SHEAF_OK) destroy(folding);
        if (markLayout) readMark(markLayout, sheet, "insert-sheet-marks");
        if (name.value()) setIntegerAttribute(sheet, "insert-sheet-content", 3);
        into.sheets.push_back(sheet);
    }
    sheaf_trace("<< Leaving readInsertSheetElements \n");
    return status;
}

} // namespace sheaf::rw
