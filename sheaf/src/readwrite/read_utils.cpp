/*
 * read_utils.cpp - what the resource readers share: the level walk that
 * reads a partitioned resource into the job, its page ranges and its
 * documents; page texts and page ranges; numbers and number pairs; link,
 * component and audit lookups within a JDF node; the identified-element
 * lists of the pool walk.
 *
 * The walk hands each level setter only the records of its level (the
 * setter still tests them with shouldRead, which a KnownPageLists scope
 * answers without parsing page lists again), and finds page ranges and
 * documents through maps, so a resource of n partitions is read in about
 * n steps rather than n * n.
 */
#include "read_internal.h"
#include "parser/parser_navigation.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

using namespace sheaf::rw;

namespace sheaf::rw {

const char kBlanks[] = " \t\r\n";

std::vector<std::string> splitTokens(const char *text, const char *delimiters) {
    std::vector<std::string> tokens;
    if (!text) return tokens;
    const char *p = text;
    while (*p) {
        p += std::strspn(p, delimiters);
        if (!*p) break;
        size_t n = std::strcspn(p, delimiters);
        tokens.emplace_back(p, n);
        p += n;
    }
    return tokens;
}

namespace {

/* A bound as the C library's atoi reads it, without its undefined result
 * for numbers beyond the type: blanks, a sign, digits; saturated. */
long readBound(const char *text) { return std::strtol(text, nullptr, 10); }

} // namespace

void pageTextRange(const char *text, long *lower, long *upper) {
    const char *tilde = std::strchr(text, '~');
    *lower = readBound(text);
    *upper = tilde ? readBound(tilde + 1) : *lower;
}

/* ---- The lookup index of one read --------------------------------------- */

namespace {

/* The pools of one JDF node, indexed by what the lookups ask. */
struct NodeIndex {
    /* link name, Usage, rRef -> first link */
    std::map<std::tuple<std::string, std::string, std::string>, DOMElement *> links;
    /* ID -> first Component of the first ResourcePool */
    std::unordered_map<std::string, DOMElement *> components;
    /* The ResourceAudits of the first AuditPool, in order. */
    std::vector<DOMElement *> resourceAudits;
    /* link name -> rRef of the audit's first child so named -> first such audit */
    std::unordered_map<std::string, std::unordered_map<std::string, DOMElement *>> auditsByLink;
    bool hasLinkPool = false;

    const std::unordered_map<std::string, DOMElement *> &audits(const char *linkName) {
        auto made = auditsByLink.try_emplace(linkName);
        if (made.second)
            for (DOMElement *audit : resourceAudits) {
                ElementAttr ref(firstChildNamed(audit, linkName), "rRef");
                if (ref.value()) made.first->second.emplace(ref.value(), audit);
            }
        return made.first->second;
    }
};

std::string attrText(DOMElement *element, const char *name) {
    ElementAttr a(element, name);
    return a.value() ? a.value() : std::string();
}

NodeIndex buildIndex(DOMElement *node) {
    NodeIndex index;
    if (DOMElement *linkPool = firstChildNamed(node, "ResourceLinkPool")) {
        index.hasLinkPool = true;
        ElementList links;
        getElements(linkPool, links.out());
        for (element_info_s *l : links) {
            ElementAttr usage(l->element, "Usage");
            ElementAttr ref(l->element, "rRef");
            if (!usage.value() || !ref.value()) continue;
            index.links.emplace(std::make_tuple(std::string(l->name), std::string(usage.value()),
                                                std::string(ref.value())),
                                l->element);
        }
    }
    if (DOMElement *pool = firstChildNamed(node, "ResourcePool")) {
        ElementList resources;
        getElements(pool, resources.out());
        for (element_info_s *r : resources) {
            if (!isNamed(r, "Component")) continue;
            ElementAttr id(r->element, "ID");
            if (id.value()) index.components.emplace(id.value(), r->element);
        }
    }
    if (DOMElement *audits = firstChildNamed(node, "AuditPool")) {
        ElementList entries;
        getElements(audits, entries.out());
        for (element_info_s *a : entries)
            if (isNamed(a, "ResourceAudit")) index.resourceAudits.push_back(a->element);
    }
    return index;
}

/* The entries of one media list by ID, in list order. */
using MediaById = std::unordered_map<std::string, std::vector<id_element_s *>>;

/* The partitions of a pool's marks run list by Run, the first of each. */
using MarkRuns = std::unordered_map<std::string, DOMElement *>;

struct ReadIndex {
    std::unordered_map<const DOMElement *, NodeIndex> nodes;
    /* Every image mark looked its run up in the pool's run lists. */
    std::unordered_map<const DOMElement *, MarkRuns> markRuns;
    /* Levels look their media up by ID, which scanned the whole list per
     * level; appending to or freeing any list drops these. */
    std::unordered_map<id_element_s *const *, MediaById> mediaLists;
    NodeIndex &of(DOMElement *node) {
        auto found = nodes.find(node);
        if (found != nodes.end()) return found->second;
        return nodes.emplace(node, buildIndex(node)).first->second;
    }
};

thread_local ReadIndex *currentIndex = nullptr;

/* The JDF node that holds a resource or link: its grandparent. */
DOMElement *holdingNode(DOMElement *element) {
    return sheaf::dom::parentElementOf(sheaf::dom::parentElementOf(element));
}

} // namespace

DOMElement *findResourceAuditOf(DOMElement *resource, const char *id) {
    return findResourceAudit(resource, "MediaLink", id);
}

DOMElement *findResourceAudit(DOMElement *resource, const char *linkName, const char *id) {
    DOMElement *node = holdingNode(resource);
    if (!node || !linkName || !id) return nullptr;
    if (currentIndex) {
        const auto &audits = currentIndex->of(node).audits(linkName);
        auto found = audits.find(id);
        return found == audits.end() ? nullptr : found->second;
    }
    DOMElement *audits = firstChildNamed(node, "AuditPool");
    if (!audits) return nullptr;
    ElementList entries;
    getElements(audits, entries.out());
    for (element_info_s *a : entries)
        if (isNamed(a, "ResourceAudit") && isCorrespondingResourceAudit(a->element, linkName, id))
            return a->element;
    return nullptr;
}

namespace {

/* The index's entries of the list with that ID (NULL for none), the index
 * made on first use; only inside a ReadScope. */
const std::vector<id_element_s *> *indexedMedia(id_element_s **list, const char *id) {
    auto made = currentIndex->mediaLists.try_emplace(list);
    MediaById &byId = made.first->second;
    if (made.second)
        for (id_element_s **p = list; p && *p; ++p)
            if ((*p)->ID) byId[(*p)->ID].push_back(*p);
    auto hit = byId.find(id);
    return hit == byId.end() ? nullptr : &hit->second;
}

} // namespace

std::vector<id_element_s *> listedMedia(id_element_s **list, const char *id) {
    std::vector<id_element_s *> found;
    if (!id) return found;
    if (currentIndex) {
        if (const std::vector<id_element_s *> *entries = indexedMedia(list, id)) found = *entries;
        return found;
    }
    for (id_element_s **p = list; p && *p; ++p)
        if ((*p)->ID && std::strcmp((*p)->ID, id) == 0) found.push_back(*p);
    return found;
}

namespace {

/* The marks run list of a pool: its first RunList whose input link has
 * ProcessUsage "Marks"; NULL when there is none. */
DOMElement *marksRunList(DOMElement *pool) {
    for (DOMElement *runList : childrenNamed(pool, "RunList")) {
        ElementAttr usage(getElementLinkFromElement(runList, "Input"), "ProcessUsage");
        if (usage.value() && std::strcmp(usage.value(), "Marks") == 0) return runList;
    }
    return nullptr;
}

} // namespace

DOMElement *markRunPartition(DOMElement *pool, const char *run) {
    if (!run) return nullptr;
    if (currentIndex) {
        auto made = currentIndex->markRuns.try_emplace(pool);
        MarkRuns &byRun = made.first->second;
        if (made.second)
            for (DOMElement *partition : childrenNamed(marksRunList(pool), "RunList")) {
                ElementAttr key(partition, "Run");
                if (key.value()) byRun.emplace(key.value(), partition);
            }
        auto hit = byRun.find(run);
        return hit == byRun.end() ? nullptr : hit->second;
    }
    for (DOMElement *partition : childrenNamed(marksRunList(pool), "RunList")) {
        ElementAttr key(partition, "Run");
        if (key.value() && std::strcmp(key.value(), run) == 0) return partition;
    }
    return nullptr;
}

id_element_s *listedMediaEntry(id_element_s **list, const char *id, bool last) {
    if (!id) return nullptr;
    if (currentIndex) {
        const std::vector<id_element_s *> *entries = indexedMedia(list, id);
        return entries ? (last ? entries->back() : entries->front()) : nullptr;
    }
    id_element_s *found = nullptr;
    for (id_element_s **p = list; p && *p; ++p) {
        if (!(*p)->ID || std::strcmp((*p)->ID, id) != 0) continue;
        found = *p;
        if (!last) break;
    }
    return found;
}

ReadScope::ReadScope() : owner_(!currentIndex) {
    if (owner_) currentIndex = new (std::nothrow) ReadIndex;
}

ReadScope::~ReadScope() {
    if (!owner_) return;
    delete currentIndex;
    currentIndex = nullptr;
}

int appendIdElement(DOMElement *element, id_element_s ***list, size_t *count) {
    sheaf_trace(">> Entering addIdElementToList \n");
    if (currentIndex) currentIndex->mediaLists.clear();
    ElementAttr id(element, "ID");
    if (id.value()) {
        /* room for the new entry and the terminator; grown by doubling */
        id_element_s **array = *list;
        size_t need = (*count + 2) * sizeof(id_element_s *);
        if (!array || malloc_usable_size(array) < need) {
            auto *grown = static_cast<id_element_s **>(std::realloc(array, need * 2));
            if (!grown) return SHEAF_ERR_MEMORY;
            array = *list = grown;
        }
        auto *entry = static_cast<id_element_s *>(std::calloc(1, sizeof(id_element_s)));
        char *copy = copyText(id.value());
        if (!entry || !copy) {
            std::free(entry);
            std::free(copy);
            array[*count] = nullptr;
            return SHEAF_ERR_MEMORY;
        }
        entry->ID = copy;
        entry->element = element;
        createMediaObject(&entry->media, element);
        array[(*count)++] = entry;
        array[*count] = nullptr;
    }
    sheaf_trace("<< Leaving addIdElementToList \n");
    return SHEAF_OK;
}

} // namespace sheaf::rw

/* ---- Page ranges of a job or document ----------------------------------- */

namespace {

const char kJobType[] = "SHEAF_JOB";

bool isJob(sheaf_int_object_s *target) {
    const char *type = target ? getObjectType(target) : nullptr;
    return type && std::strcmp(type, kJobType) == 0;
}

const char *pageRangeList(sheaf_int_object_s *target) {
    return isJob(target) ? "job-page-ranges" : "document-page-ranges";
}

using RangeKey = std::pair<long, long>;

} // namespace

namespace sheaf::rw {

PageRanges::PageRanges(sheaf_int_object_s *target) : target_(target) {
    for (void *p : objects(target, pageRangeList(target))) {
        auto *range = static_cast<sheaf_int_object_s *>(p);
        list_.push_back(range);
        auto *pages = static_cast<sheaf_int_range_s *>(firstObject(range, "page-range-pages"));
        if (pages) byRange_.emplace(RangeKey(getLower(pages), getUpper(pages)), list_.size() - 1);
    }
    original_ = list_.size();
    committed_ = snapshot();
}

int PageRanges::find(const char *pageText, sheaf_int_object_s **&slot) {
    sheaf_trace(">> Entering findPageRangeObject \n");
    std::string text = pageText ? pageText : "";
    if (text.find('~') != std::string::npos) {
        std::string packed;
        for (char ch : text)
            if (ch != ' ') packed += ch;
        text = packed;
    }
    long lower = 0, upper = 0;
    pageTextRange(text.c_str(), &lower, &upper);
    auto found = byRange_.find(RangeKey(lower, upper));
    if (found != byRange_.end()) {
        slot = &list_[found->second];
        return SHEAF_OK;
    }
    sheaf_int_range_s *range = nullptr;
    int status = newRange(&range, lower, upper);
    if (status != SHEAF_OK) return status;
    sheaf_int_object_s *pageRange = nullptr;
    if (newPageRange(&pageRange, range, nullptr) != SHEAF_OK) {
        destroyRange(range);
        return SHEAF_ERR_MEMORY;
    }
    list_.push_back(pageRange);
    byRange_.emplace(RangeKey(lower, upper), list_.size() - 1);
    slot = &list_.back();
    sheaf_trace("<< Leaving findPageRangeObject \n");
    return SHEAF_OK;
}

sheaf_int_object_s *PageRanges::find(const char *pageText, int *status) {
    sheaf_int_object_s **slot = nullptr;
    *status = find(pageText, slot);
    return *status == SHEAF_OK ? *slot : nullptr;
}

int PageRanges::commit() {
    if (list_.size() == original_ && !changed()) return SHEAF_OK;
    std::vector<void *> values(list_.begin(), list_.end());
    values.push_back(nullptr);
    int status = setObjectsAttribute(target_, pageRangeList(target_), values.data());
    if (status != SHEAF_OK) {
        for (size_t i = original_; i < list_.size(); ++i)
            destroy(list_[i]);
        list_.resize(original_);
        for (auto it = byRange_.begin(); it != byRange_.end();)
            it = it->second >= original_ ? byRange_.erase(it) : std::next(it);
    }
    original_ = list_.size();
    committed_ = snapshot();
    return status;
}

namespace {
thread_local const KnownPageLists *innermostKnown = nullptr;
} // namespace

KnownPageLists::KnownPageLists(const char *pageText, const std::unordered_set<const char *> &lists)
    : pageText_(pageText), lists_(lists), outer_(innermostKnown) {
    innermostKnown = this;
}

KnownPageLists::~KnownPageLists() { innermostKnown = outer_; }

bool KnownPageLists::names(const char *pageList, const char *pageText) {
    const KnownPageLists *known = innermostKnown;
    return known && pageList && pageText && known->pageText_ == pageText &&
           known->lists_.count(pageList) != 0;
}

bool PageRanges::changed() const { return snapshot() != committed_; }

std::vector<sheaf_int_object_s *> PageRanges::snapshot() const {
    return std::vector<sheaf_int_object_s *>(list_.begin(), list_.begin() + original_);
}

} // namespace sheaf::rw

namespace {

/* ---- Partition records and their levels --------------------------------- */

/* A NULL-terminated array view over borrowed records. */
template <typename T> struct Group {
    std::vector<T *> items{nullptr};
    void add(T *record) {
        if (items.size() >= 2 && items[items.size() - 2] == record) return;
        items.back() = record;
        items.push_back(nullptr);
    }
    T **data() { return items.data(); }
};

struct LevelGroup {
    Group<attribute_value_s> attrs;
    Group<element_info_s> elements;
    std::unordered_set<const char *> pageLists; /* the records' page lists, all naming the range */
};

/* Distinct texts in the order first met. */
class DistinctTexts {
  public:
    void add(const char *t) {
        if (t && seen_.insert(t).second) order_.push_back(t);
    }
    const std::vector<const char *> &order() const { return order_; }
    bool contains(const std::string &t) const { return seen_.count(t) != 0; }

  private:
    std::unordered_set<std::string> seen_;
    std::vector<const char *> order_;
};

/*
 * The records of one partition level (RunIndex, or DocIndex/DocRunIndex)
 * of a resource, with the groups that the level setters receive: by the
 * range a record's page list names, and by its first value when the walk
 * is for a document.
 */
class PartitionLevel {
  public:
    PartitionLevel(DOMElement *resource, bool documents) {
        if (documents) {
            getDocRunIndexLvlAttrs(resource, attrs_.out());
            getDocRunIndexLvlElements(resource, elements_.out());
        } else {
            getRunIndexLvlAttrs(resource, attrs_.out());
            getRunIndexLvlElements(resource, elements_.out());
        }
        for (attribute_value_s *a : attrs_) {
            file(a->firstLvlValue, a->secondLvlValue, [&](LevelGroup &g) { g.attrs.add(a); });
            pageLists_.add(a->secondLvlValue);
        }
        for (element_info_s *e : elements_) {
            file(e->firstLvlValue, e->secondLvlValue, [&](LevelGroup &g) { g.elements.add(e); });
            pageLists_.add(e->secondLvlValue);
        }
        /* per first value: elements first, then attributes */
        for (element_info_s *e : elements_)
            if (e->firstLvlValue) byFirstLists_[e->firstLvlValue].add(e->secondLvlValue);
        for (attribute_value_s *a : attrs_)
            if (a->firstLvlValue) byFirstLists_[a->firstLvlValue].add(a->secondLvlValue);
    }

    attribute_value_s **attrs() const { return attrs_.get(); }
    element_info_s **elements() const { return elements_.get(); }

    /* The page lists of the level, or of one document's partitions. */
    const std::vector<const char *> &pageLists(const char *docIndex) const {
        static const std::vector<const char *> none;
        if (!docIndex) return pageLists_.order();
        auto found = byFirstLists_.find(docIndex);
        return found == byFirstLists_.end() ? none : found->second.order();
    }

    /* The records shouldRead accepts for the document and page text. */
    LevelGroup &group(const char *docIndex, const char *pageText) {
        long lower = 0, upper = 0;
        pageTextRange(pageText, &lower, &upper);
        auto &map = docIndex ? byFirst_[docIndex] : any_;
        return map[RangeKey(lower, upper)];
    }

  private:
    /* Give the record to the group of every range its page list names,
     * under its first value and under no first value. */
    template <typename Add> void file(const char *first, const char *second, Add add) {
        char **pages = nullptr;
        if (!second || parsePages(second, &pages) != SHEAF_OK || !pages) return;
        for (char **p = pages; *p; ++p) {
            long lower = 0, upper = 0;
            pageTextRange(*p, &lower, &upper);
            LevelGroup &any = any_[RangeKey(lower, upper)];
            add(any);
            any.pageLists.insert(second);
            if (first) {
                LevelGroup &document = byFirst_[first][RangeKey(lower, upper)];
                add(document);
                document.pageLists.insert(second);
            }
            std::free(*p);
        }
        std::free(pages);
    }

    AttrList attrs_;
    ElementList elements_;
    DistinctTexts pageLists_;
    std::unordered_map<std::string, DistinctTexts> byFirstLists_;
    std::map<RangeKey, LevelGroup> any_;
    std::unordered_map<std::string, std::map<RangeKey, LevelGroup>> byFirst_;
};

/* The page-range level of target over records already gathered. */
int pageRangeLevel(PartitionLevel &level, sheaf_int_object_s *target, id_element_s **mediaList,
                   const char *docIndex, sheaf_set_attrs_fn setter) {
    sheaf_trace(">> Entering setLPAttrsToPageRanges \n");
    int status = SHEAF_OK;
    PageRanges ranges(target);
    for (const char *pageList : level.pageLists(docIndex)) {
        char **pages = nullptr;
        if (parsePages(pageList, &pages) != SHEAF_OK || !pages) continue;
        for (char **p = pages; *p; ++p) {
            sheaf_int_object_s **slot = nullptr;
            status = ranges.find(*p, slot);
            if (status == SHEAF_OK && setter) {
                LevelGroup &g = level.group(docIndex, *p);
                KnownPageLists known(*p, g.pageLists);
                status = setter(slot, g.attrs.data(), g.elements.data(), docIndex, *p, mediaList);
            }
        }
        for (char **p = pages; *p; ++p)
            std::free(*p);
        std::free(pages);
    }
    int committed = ranges.commit();
    if (committed != SHEAF_OK) status = committed;
    sheaf_trace("<< Leaving setAttrsToPageRanges \n");
    return status;
}

/* New array of the texts, or NULL; 1 when memory runs out. */
int textArray(const std::vector<const char *> &texts, char ***out) {
    std::vector<char *> items;
    for (const char *t : texts)
        items.push_back(const_cast<char *>(t));
    *out = newNullTerminated(items);
    return *out ? SHEAF_OK : SHEAF_ERR_MEMORY;
}

/* Second (or first) values of records, a value equal to the one before it
 * left out. */
template <typename T, typename Value>
int partitionValues(T **records, char ***out, Value value, const char *name) {
    if (!out) return SHEAF_ERR_INVALID;
    std::string entering = std::string(">> Entering ") + name + " \n";
    std::string leaving = std::string("<< Leaving ") + name + " \n";
    sheaf_trace("%s", entering.c_str());
    std::vector<const char *> texts;
    const char *before = nullptr;
    for (T **r = records; r && *r; ++r) {
        const char *v = value(*r);
        if (!v) continue;
        if (before && std::strcmp(before, v) == 0) continue;
        texts.push_back(v);
        before = v;
    }
    int status = textArray(texts, out);
    if (status != SHEAF_OK)
        sheaf_trace("memory allocation for runIndexList failed for %s: internal error \n", name);
    sheaf_trace("%s", leaving.c_str());
    return status;
}

/* A number of the whole text by conv; false for none, "" or trailing text. */
template <typename T, typename Conv> bool wholeNumber(const char *text, T *out, Conv conv) {
    if (!text || !*text) return false;
    char *end = nullptr;
    errno = 0;
    T v = conv(text, &end);
    if (end == text || *end != '\0') return false;
    *out = v;
    return true;
}

/* The first two tokens of text, split in place at blanks. */
bool twoTokens(char *text, char **first, char **second) {
    if (!text || !*text) return false;
    char *save = nullptr;
    *first = strtok_r(text, kBlanks, &save);
    *second = *first ? strtok_r(nullptr, kBlanks, &save) : nullptr;
    return *first && *second;
}

double toPoints(double micrometers) { return micrometers / 10000 / 2.54 * 72; }

template <typename Convert>
void setPairDoubles(sheaf_int_object_s **object, char *text, const char *nameX, const char *nameY,
                    Convert convert) {
    char *x = nullptr, *y = nullptr;
    double vx = 0, vy = 0;
    if (!object || !twoTokens(text, &x, &y)) return;
    if (!convertStringToDouble(x, &vx) || !convertStringToDouble(y, &vy)) return;
    setDoubleAttribute(*object, nameX, convert(vx));
    setDoubleAttribute(*object, nameY, convert(vy));
}

/* Tokens of text split in place at the delimiters, each without prefix. */
char **tokenArray(char *text, const char *prefix, const char *delimiters) {
    if (!text || !delimiters) return nullptr;
    std::vector<char *> tokens;
    char *save = nullptr;
    for (char *t = strtok_r(text, delimiters, &save); t; t = strtok_r(nullptr, delimiters, &save))
        tokens.push_back(const_cast<char *>(prefix ? removePrefix(prefix, t) : t));
    return newNullTerminated(tokens);
}

} // namespace

extern "C" {

/* ---- Level walk --------------------------------------------------------- */

/*
 * readResource() - read a resource at every level: its own attributes and
 * children into the job, its RunIndex partitions into the job's page
 * ranges, its DocIndex partitions into the documents. 0.
 */
SHEAF_API int readResource(DOMElement *resource, sheaf_int_object_s *ticket,
                           id_element_s **mediaList, sheaf_set_attrs_fn setter) {
    sheaf_trace(">> Entering readResource \n");
    sheaf_int_object_s *job = getJob(ticket);
    if (resource && job && setter) {
        AttrList attrs;
        ElementList elements;
        getAttrs(resource, attrs.out());
        getElements(resource, elements.out());
        if (attrs.get() && elements.get())
            setter(&job, attrs.get(), elements.get(), nullptr, nullptr, mediaList);
        setAttrsToPageRanges(resource, job, mediaList, nullptr, setter);
        setAttrsToDocuments(resource, job, mediaList, setter);
    }
    sheaf_trace("<< Leaving readResource \n");
    return SHEAF_OK;
}

/*
 * setAttrsToPageRanges() - the page-range level of a job (RunIndex
 * partitions) or of a document (its DocRunIndex partitions, docIndex
 * given): each page text of each page list finds or makes its page range
 * and the setter runs on it. The status of the last lookup or setter; 0
 * when there was nothing to read.
 */
SHEAF_API int setAttrsToPageRanges(DOMElement *resource, sheaf_int_object_s *target,
                                   id_element_s **mediaList, const char *docIndex,
                                   sheaf_set_attrs_fn setter) {
    if (!resource || !target) return SHEAF_OK;
    PartitionLevel level(resource, !isJob(target));
    return pageRangeLevel(level, target, mediaList, docIndex, setter);
}

/*
 * setAttrsToDocuments() - the document level: the DocIndex partition "%i"
 * is read into the document at 0-based position i, then its page-range
 * partitions into that document's page ranges. 0.
 */
SHEAF_API int setAttrsToDocuments(DOMElement *resource, sheaf_int_object_s *job,
                                  id_element_s **mediaList, sheaf_set_attrs_fn setter) {
    sheaf_int_object_s **documents = getDocuments(job);
    sheaf_trace(">> Entering setAttrsToDocuments \n");
    char **docIndexes = nullptr;
    AttrList attrs;
    ElementList elements;
    if (resource && documents &&
        getDocIndexList(resource, &docIndexes, attrs.out(), elements.out()) == SHEAF_OK) {
        DistinctTexts present;
        for (char **d = docIndexes; d && *d; ++d)
            present.add(*d);
        std::unordered_map<std::string, LevelGroup> byDocument;
        for (attribute_value_s *a : attrs)
            if (a->firstLvlValue) byDocument[a->firstLvlValue].attrs.add(a);
        for (element_info_s *e : elements)
            if (e->firstLvlValue) byDocument[e->firstLvlValue].elements.add(e);
        std::unique_ptr<PartitionLevel> pages;
        for (int i = 0; documents[i]; ++i) {
            std::string index = formatInt(i);
            if (!present.contains(index)) continue;
            LevelGroup &g = byDocument[index];
            if (setter)
                setter(&documents[i], g.attrs.data(), g.elements.data(), index.c_str(), nullptr,
                       mediaList);
            if (!pages) pages = std::make_unique<PartitionLevel>(resource, true);
            pageRangeLevel(*pages, documents[i], mediaList, index.c_str(), setter);
        }
    }
    std::free(docIndexes);
    sheaf_trace("<< Leaving setAttrsToDocuments \n");
    return SHEAF_OK;
}

/*
 * getRunIndexList() - the page-range partitions of a job (RunIndex, also
 * inside Run partitions) or of a document (DocRunIndex inside DocIndex),
 * and their page lists, each distinct text once, the attributes' first.
 */
SHEAF_API int getRunIndexList(DOMElement *resource, sheaf_int_object_s *target, char ***pageLists,
                              attribute_value_s ***attrs, element_info_s ***elements) {
    sheaf_trace(">> Entering getRunIndexList \n");
    if (!pageLists || !attrs || !elements) return SHEAF_ERR_INVALID;
    *pageLists = nullptr;
    if (isJob(target)) {
        getRunIndexLvlAttrs(resource, attrs);
        getRunIndexLvlElements(resource, elements);
    } else {
        getDocRunIndexLvlAttrs(resource, attrs);
        getDocRunIndexLvlElements(resource, elements);
    }
    DistinctTexts texts;
    for (attribute_value_s **a = *attrs; a && *a; ++a)
        texts.add((*a)->secondLvlValue);
    for (element_info_s **e = *elements; e && *e; ++e)
        texts.add((*e)->secondLvlValue);
    int status = textArray(texts.order(), pageLists);
    sheaf_trace("<< Leaving getRunIndexList \n");
    return status;
}

/*
 * getDocIndexList() - the DocIndex partitions' attributes and child
 * elements and their DocIndex texts, each distinct text once, the
 * attributes' first. 1 when the DOM layer fails.
 */
SHEAF_API int getDocIndexList(DOMElement *resource, char ***docIndexList,
                              attribute_value_s ***attrs, element_info_s ***elements) {
    sheaf_trace(">> Entering getDocIndexList \n");
    if (!docIndexList || !attrs || !elements) return SHEAF_ERR_INVALID;
    *docIndexList = nullptr;
    if (getDocIndexLvlAttrs(resource, attrs).code != SHEAF_OK) {
        sheaf_trace("call to getDocIndexLvlAttrs failed for resource \n");
        return SHEAF_ERR_MEMORY;
    }
    if (getDocIndexLvlElements(resource, elements).code != SHEAF_OK) {
        sheaf_trace("call to getDocIndexLvlElements failed for resource \n");
        return SHEAF_ERR_MEMORY;
    }
    DistinctTexts texts;
    for (attribute_value_s **a = *attrs; *a; ++a)
        texts.add((*a)->firstLvlValue);
    for (element_info_s **e = *elements; *e; ++e)
        texts.add((*e)->firstLvlValue);
    int status = textArray(texts.order(), docIndexList);
    sheaf_trace("<< Leaving getDocIndexList \n");
    return status;
}

/*
 * getDocSpecificRunIndexList() - replace *pageLists with the page lists of
 * the records whose DocIndex is docIndex (elements first), each once.
 */
SHEAF_API int getDocSpecificRunIndexList(element_info_s **elements, attribute_value_s **attrs,
                                         const char *docIndex, char ***pageLists) {
    if (!pageLists) return SHEAF_ERR_INVALID;
    DistinctTexts texts;
    auto ofDocument = [&](const char *first) { return docIndex && first && std::strcmp(first, docIndex) == 0; };
    for (element_info_s **e = elements; e && *e; ++e)
        if (ofDocument((*e)->firstLvlValue)) texts.add((*e)->secondLvlValue);
    for (attribute_value_s **a = attrs; a && *a; ++a)
        if (ofDocument((*a)->firstLvlValue)) texts.add((*a)->secondLvlValue);
    char **narrowed = nullptr;
    if (textArray(texts.order(), &narrowed) != SHEAF_OK) return SHEAF_ERR_MEMORY;
    std::free(*pageLists);
    *pageLists = narrowed;
    return SHEAF_OK;
}

SHEAF_API int createRunIndexListFromAttrs(attribute_value_s **attrs, char ***list) {
    return partitionValues(attrs, list, [](attribute_value_s *a) { return a->secondLvlValue; },
                           "createRunIndexListFromAttrs");
}

SHEAF_API int createRunIndexListFromElements(element_info_s **elements, char ***list) {
    return partitionValues(elements, list, [](element_info_s *e) { return e->secondLvlValue; },
                           "createRunIndexListFromElements");
}

SHEAF_API int createDocIndexListFromAttrs(attribute_value_s **attrs, char ***list) {
    return partitionValues(attrs, list, [](attribute_value_s *a) { return a->firstLvlValue; },
                           "createDocIndexListFromAttrs");
}

SHEAF_API int createDocIndexListFromElements(element_info_s **elements, char ***list) {
    return partitionValues(elements, list, [](element_info_s *e) { return e->firstLvlValue; },
                           "createDocIndexListFromElements");
}

/* combineLists() - a new array of a's texts, then b's (borrowed); NULL without memory. */
SHEAF_API char **combineLists(char **a, char **b) {
    std::vector<char *> items;
    for (char **p = a; p && *p; ++p)
        items.push_back(*p);
    for (char **p = b; p && *p; ++p)
        items.push_back(*p);
    return newNullTerminated(items);
}

/*
 * shouldRead() - 1 when a record found at partition values first/second
 * belongs to the level: any record at resource level, the document's
 * records at document level, and at page-range level the records whose
 * page list names the page text's range.
 */
SHEAF_API int shouldRead(const char *docIndex, const char *pageText, const char *first,
                         const char *second) {
    bool document = !docIndex || (first && std::strcmp(first, docIndex) == 0);
    bool pages = !pageText || KnownPageLists::names(second, pageText) ||
                 isPartOfRunIndex(second, pageText);
    return document && pages ? 1 : 0;
}

/* isPartOfRunIndex() - 1 when the page text's range is one of the page list's ranges. */
SHEAF_API int isPartOfRunIndex(const char *pageList, const char *pageText) {
    if (!pageList || !pageText) return 0;
    long lower = 0, upper = 0;
    pageTextRange(pageText, &lower, &upper);
    char **pages = nullptr;
    if (parsePages(pageList, &pages) != SHEAF_OK || !pages) return 0;
    int found = 0;
    for (char **p = pages; *p; ++p) {
        long l = 0, u = 0;
        pageTextRange(*p, &l, &u);
        if (l == lower && u == upper) found = 1;
        std::free(*p);
    }
    std::free(pages);
    return found;
}

/* readRunIndexResource() - one RunIndex partition element into the job's page range of its text. */
SHEAF_API int readRunIndexResource(DOMElement *partition, sheaf_int_object_s *ticket,
                                   id_element_s **mediaList, sheaf_set_attrs_fn setter) {
    sheaf_trace(">> Entering readRunIndexResource \n");
    ElementAttr runIndex(partition, "RunIndex");
    sheaf_int_object_s *job = getJob(ticket);
    if (runIndex.value() && job) {
        PageRanges ranges(job);
        sheaf_int_object_s **slot = nullptr;
        if (ranges.find(runIndex.value(), slot) == SHEAF_OK && setter) {
            AttrList attrs;
            ElementList elements;
            getAttrs(partition, attrs.out());
            getElements(partition, elements.out());
            if (attrs.get() && elements.get())
                setter(slot, attrs.get(), elements.get(), nullptr, nullptr, mediaList);
        }
    }
    sheaf_trace(">> Leaving readRunIndexResource \n");
    return SHEAF_OK;
}

/* ---- Page texts and page ranges ----------------------------------------- */

/*
 * parsePages() - the page texts of a page list: blanks around "~" dropped,
 * then split at blanks; a token with nothing before or after its "~" is
 * left out ("0 ~ 4 7 9~" gives "0~4" and "7").
 */
SHEAF_API int parsePages(const char *pageList, char ***out) {
    if (!out) return SHEAF_ERR_INVALID;
    *out = nullptr;
    std::string packed;
    const char *p = pageList ? pageList : "";
    for (size_t i = 0, n = std::strlen(p); i < n; ++i) {
        if (p[i] == ' ') {
            size_t j = i;
            while (j < n && p[j] == ' ')
                ++j;
            bool beforeTilde = j < n && p[j] == '~';
            bool afterTilde = !packed.empty() && packed.back() == '~';
            if (!beforeTilde && !afterTilde) packed += ' ';
            i = j - 1;
            continue;
        }
        packed += p[i];
    }
    std::vector<char *> pages;
    for (const std::string &token : splitTokens(packed.c_str())) {
        size_t tilde = token.find('~');
        if (tilde != std::string::npos && (tilde == 0 || tilde + 1 == token.size())) continue;
        char *copy = sheaf::copyText(token.c_str());
        if (!copy) {
            for (char *c : pages)
                std::free(c);
            return SHEAF_ERR_MEMORY;
        }
        pages.push_back(copy);
    }
    *out = newNullTerminated(pages);
    if (!*out) {
        for (char *c : pages)
            std::free(c);
        return SHEAF_ERR_MEMORY;
    }
    return SHEAF_OK;
}

/*
 * findPageRangeObject() - the target's (job's or document's) page range
 * whose first range the page text names; made and appended when there is
 * none. 1 when memory runs out; a text naming no valid range makes nothing.
 */
SHEAF_API int findPageRangeObject(sheaf_int_object_s **out, sheaf_int_object_s *target,
                                  const char *pageText) {
    if (out) *out = nullptr;
    if (!out || !target || !pageText) return SHEAF_ERR_INVALID;
    PageRanges ranges(target);
    sheaf_int_object_s **slot = nullptr;
    int status = ranges.find(pageText, slot);
    if (status != SHEAF_OK) return status;
    sheaf_int_object_s *found = *slot;
    status = ranges.commit();
    if (status == SHEAF_OK) *out = found;
    return status == SHEAF_OK ? SHEAF_OK : SHEAF_ERR_MEMORY;
}

/*
 * readAndSetMultiplePageRangesAttribute() - a range list attribute from a
 * page list, set on *object; the set's status. 3 for a missing argument.
 */
SHEAF_API int readAndSetMultiplePageRangesAttribute(sheaf_int_object_s **object, const char *name,
                                                    const char *text) {
    if (!object || !*object || !name || !text) return SHEAF_ERR_UNKNOWN_ATTR;
    sheaf_int_attr_s *attr = nullptr;
    int status = newAttribute(&attr, name, VT_RANGE, nullptr);
    if (status != SHEAF_OK) return status;
    std::string packed;
    for (size_t i = 0, n = std::strlen(text); i < n; ++i) {
        bool nextToTilde = text[i] == ' ' && ((i + 1 < n && text[i + 1] == '~') ||
                                             (i > 0 && text[i - 1] == '~'));
        if (!nextToTilde) packed += text[i];
    }
    std::vector<sheaf_int_range_s *> ranges;
    for (const std::string &token : splitTokens(packed.c_str())) {
        sheaf_int_range_s *range = nullptr;
        if (newRangeFromString(&range, token.c_str()) != SHEAF_OK) break;
        if (addValue(attr, range) != SHEAF_OK) {
            destroyRange(range);
            break;
        }
        ranges.push_back(range);
    }
    status = set(*object, attr);
    destroyAttribute(attr);
    if (status != SHEAF_OK)
        for (sheaf_int_range_s *r : ranges)
            destroyRange(r);
    return status;
}

/* ---- Numbers and value pairs -------------------------------------------- */

/* convertStringToDouble() - 1 and *out when the whole text is a number (C locale). */
SHEAF_API int convertStringToDouble(const char *text, double *out) {
    if (!out) return 0;
    locale_t c = cLocale();
    return wholeNumber(text, out, [c](const char *t, char **end) {
               return c ? strtod_l(t, end, c) : std::strtod(t, end);
           })
               ? 1
               : 0;
}

/* convertStringToInt() - 1 and *out when the whole text is an int ("0x" hex, "0" octal). */
SHEAF_API int convertStringToInt(const char *text, int *out) {
    long v = 0;
    if (!out || !wholeNumber(text, &v, [](const char *t, char **end) { return std::strtol(t, end, 0); }))
        return 0;
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return 0;
    *out = static_cast<int>(v);
    return 1;
}

SHEAF_API void setPairDoubleAttrs(sheaf_int_object_s **object, char *text, const char *nameX,
                                  const char *nameY) {
    setPairDoubles(object, text, nameX, nameY, [](double v) { return v; });
}

SHEAF_API void setPairDoubleCovertToPointsAttrs(sheaf_int_object_s **object, char *text,
                                                const char *nameX, const char *nameY) {
    setPairDoubles(object, text, nameX, nameY, toPoints);
}

SHEAF_API void setPairIntegerAttrs(sheaf_int_object_s **object, char *text, const char *nameX,
                                   const char *nameY) {
    char *x = nullptr, *y = nullptr;
    int vx = 0, vy = 0;
    if (!object || !twoTokens(text, &x, &y)) return;
    if (!convertStringToInt(x, &vx) || !convertStringToInt(y, &vy)) return;
    setIntegerAttribute(*object, nameX, vx);
    setIntegerAttribute(*object, nameY, vy);
}

/* setFourDoubleAttrs() - four blank-separated numbers, set only when all four convert. */
SHEAF_API void setFourDoubleAttrs(sheaf_int_object_s *object, char *text, const char *name1,
                                  const char *name2, const char *name3, const char *name4) {
    constexpr size_t kShortest = 7; /* "a b c d" */
    if (!object || !text || std::strlen(text) < kShortest) return;
    const char *names[] = {name1, name2, name3, name4};
    double values[4] = {};
    char *save = nullptr;
    char *token = strtok_r(text, kBlanks, &save);
    for (double &v : values) {
        if (!token || !convertStringToDouble(token, &v)) return;
        token = strtok_r(nullptr, kBlanks, &save);
    }
    for (int i = 0; i < 4; ++i)
        setDoubleAttribute(object, names[i], values[i]);
}

SHEAF_API double ConvertFromMicrometersToPoints(double micrometers) { return toPoints(micrometers); }

SHEAF_API char **parseStringIntoArray(char *text, const char *prefix) {
    return tokenArray(text, prefix, kBlanks);
}

SHEAF_API char **parseXPath(char *text, const char *prefix, const char *delimiters) {
    return tokenArray(text, prefix, delimiters);
}

/* ---- Elements, links and lists ------------------------------------------ */

/*
 * readUnitsComment() - set the attribute from the text of Comment children
 * (the last one wins); with a filter only comments whose Attribute equals it.
 */
SHEAF_API void readUnitsComment(DOMElement *element, sheaf_int_object_s *object, const char *name,
                                const char *filter) {
    if (!element || !object || !name) return;
    for (DOMElement *c : childrenNamed(element, "Comment")) {
        if (filter) {
            ElementAttr attribute(c, "Attribute");
            if (!attribute.value() || std::strcmp(attribute.value(), filter) != 0) continue;
        }
        char *content = nullptr;
        if (getText(c, &content).code == SHEAF_OK && content && *content)
            setStringAttribute(object, name, content);
        destroyText(content);
    }
}

/*
 * getElementLinkFromElement() - the link (the resource's name with "Link")
 * of the resource's JDF node that refers to it with that Usage, or NULL.
 */
SHEAF_API DOMElement *getElementLinkFromElement(DOMElement *resource, const char *usage) {
    if (!resource || !usage) return nullptr;
    ElementAttr id(resource, "ID");
    DOMElement *node = holdingNode(resource);
    if (!id.value() || !node) return nullptr;
    std::string linkName = elementName(resource) + "Link";
    if (currentIndex) {
        NodeIndex &index = currentIndex->of(node);
        auto found = index.links.find(std::make_tuple(linkName, std::string(usage), std::string(id.value())));
        return found == index.links.end() ? nullptr : found->second;
    }
    DOMElement *linkPool = firstChildNamed(node, "ResourceLinkPool");
    if (!linkPool) return nullptr;
    ElementList links;
    getElements(linkPool, links.out());
    for (element_info_s *l : links)
        if (isNamed(l, linkName.c_str()) && attrText(l->element, "Usage") == usage &&
            attrText(l->element, "rRef") == id.value())
            return l->element;
    return nullptr;
}

/* getComponentFromComponentLink() - the Component of the link's node that its rRef names. */
SHEAF_API DOMElement *getComponentFromComponentLink(DOMElement *link) {
    constexpr size_t kMaxReference = 199;
    ElementAttr ref(link, "rRef");
    DOMElement *node = holdingNode(link);
    if (!ref.value() || !node) return nullptr;
    std::string wanted = std::string(ref.value()).substr(0, kMaxReference);
    if (currentIndex) {
        NodeIndex &index = currentIndex->of(node);
        auto found = index.components.find(wanted);
        return found == index.components.end() ? nullptr : found->second;
    }
    DOMElement *pool = firstChildNamed(node, "ResourcePool");
    if (!pool) return nullptr;
    ElementList resources;
    getElements(pool, resources.out());
    for (element_info_s *r : resources)
        if (isNamed(r, "Component") && attrText(r->element, "ID") == wanted) return r->element;
    return nullptr;
}

/* isCorrespondingResourceAudit() - 1 when the audit's first linkName child refers to id. */
SHEAF_API int isCorrespondingResourceAudit(DOMElement *audit, const char *linkName, const char *id) {
    if (!audit || !linkName || !id) return 0;
    DOMElement *link = firstChildNamed(audit, linkName);
    ElementAttr ref(link, "rRef");
    return ref.value() && std::strcmp(ref.value(), id) == 0 ? 1 : 0;
}

/*
 * addIdElementToList() - append {ID, element, media object read from it}
 * when the element has an ID. 0; 1 when memory runs out.
 */
SHEAF_API int addIdElementToList(DOMElement *element, id_element_s ***list) {
    if (!list) return SHEAF_OK;
    size_t count = 0;
    while (*list && (*list)[count])
        ++count;
    return appendIdElement(element, list, &count);
}

/* destroyIdElementList() - free each entry's media object and ID, the entries and the array. */
SHEAF_API void destroyIdElementList(id_element_s **list) {
    if (!list) return;
    if (currentIndex) currentIndex->mediaLists.clear();
    for (id_element_s **p = list; *p; ++p) {
        if ((*p)->media) destroy((*p)->media);
        std::free((*p)->ID);
        std::free(*p);
    }
    std::free(list);
}

} // extern "C"
