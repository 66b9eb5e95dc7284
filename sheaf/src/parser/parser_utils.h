/*
 * parser_utils.h - what the DOM layer's sources share: results, exception
 * guards, owned text holders, the one place attributes are set and nodes
 * inserted, and the per-document index of pools and partitions.
 */
#ifndef SHEAF_PARSER_UTILS_H
#define SHEAF_PARSER_UTILS_H

#include "sheaf_api.h"
#include "sheaf_dom.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

#include <cstdlib>
#include <malloc.h>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

/* The XML library, started when libsheaf is loaded and stopped when it is
 * unloaded. */
class SHEAF_Xerces {
  public:
    SHEAF_Xerces();
    ~SHEAF_Xerces();
    SHEAF_Xerces(const SHEAF_Xerces &) = delete;
    SHEAF_Xerces &operator=(const SHEAF_Xerces &) = delete;

    std::string errorText; /* why the library did not start, else empty */
    bool ready;
};
extern SHEAF_Xerces SHEAF_XercesObj;

namespace sheaf::dom {

using xercesc::DOMDocument;
using xercesc::DOMElement;
using xercesc::DOMNode;

inline parser_result_s result(int code, int line = 0, int column = 0) {
    return parser_result_s{code, line, column};
}

/* Trace what a caught exception says, as "<where> failed with message ...";
 * a trace that fails itself is dropped. */
void traceException(const char *where, const XMLCh *message) noexcept;
void traceException(const char *where, const char *message) noexcept;

/* Run body; any exception becomes fallback after a trace line. The DOM and
 * the parser throw several unrelated types; none may leave a C function. */
template <typename R, typename F> R guarded(const char *where, R fallback, F &&body) noexcept {
    try {
        return body();
    } catch (const xercesc::OutOfMemoryException &) {
        traceException(where, "out of memory");
    } catch (const std::bad_alloc &) {
        traceException(where, "out of memory");
    } catch (const xercesc::XMLException &e) {
        traceException(where, e.getMessage());
    } catch (const xercesc::DOMException &e) {
        traceException(where, e.getMessage());
    } catch (const xercesc::SAXException &e) {
        traceException(where, e.getMessage());
    } catch (...) {
        traceException(where, "unknown exception");
    }
    return fallback;
}

template <typename F> parser_result_s guardedResult(const char *where, F &&body) noexcept {
    return guarded(where, result(SHEAF_ERR_PARSER_FAILURE), std::forward<F>(body));
}

template <typename F> void guardedVoid(const char *where, F &&body) noexcept {
    guarded(where, 0, [&] {
        body();
        return 0;
    });
}

/* UTF-16 copy of a UTF-8 text, owned. valid() is false for a NULL text or
 * one that is not UTF-8; the held text is then empty. */
class XStr {
  public:
    explicit XStr(const char *utf8, unsigned long maxChars = 0);
    ~XStr() {
        if (text_ != inline_) delete[] text_;
    }
    XStr(const XStr &) = delete;
    XStr &operator=(const XStr &) = delete;
    const XMLCh *get() const { return text_; }
    bool valid() const { return valid_; }

  private:
    /* Names and values of a ticket are short: most need no heap. */
    static constexpr size_t kInlineUnits = 48;
    XMLCh inline_[kInlineUnits];
    XMLCh *text_;
    bool valid_;
};

/* How many texts that are not UTF-8 this thread's XStr conversions have
 * refused. The writer compares it before and after a write, so that a text
 * that reached it unchecked fails the write instead of being left out. */
unsigned long refusedTextCount();

/* UTF-8 copy of a UTF-16 text, owned; get() is never NULL. */
class U8Str {
  public:
    explicit U8Str(const XMLCh *text);
    ~U8Str() { delete[] text_; }
    U8Str(const U8Str &) = delete;
    U8Str &operator=(const U8Str &) = delete;
    const char *get() const { return text_ ? text_ : ""; }

  private:
    char *text_;
};

/* Convert length bytes of UTF-8 into at most maxChars units of target and
 * terminate it; consumed tells how many bytes were used. False (target
 * empty) when no converter could be made or the text is not UTF-8. */
bool utf8ToUtf16(const char *utf8, size_t length, XMLCh *target, size_t maxChars, size_t *consumed);
/* Deletes the converter the conversions share; called before the XML library stops. */
void releaseSharedConverter();

/* Array-new copy of a UTF-8 text. */
char *newText(const char *text);

bool hasName(const DOMNode *node, const XMLCh *name);
bool sameName(const DOMNode *a, const DOMNode *b);

/* The attribute's value, or NULL when the element has none of that name. */
const XMLCh *attrValue(const DOMElement *element, const XMLCh *name);

/* Every attribute set and every node inserted by this layer goes through
 * these, so that the document's index follows the tree. */
void setAttr(DOMElement *element, const XMLCh *name, const XMLCh *value);
void appendNode(DOMNode *parent, DOMNode *child);
void insertNode(DOMNode *parent, DOMNode *child, DOMNode *before);

/* Growing NULL-terminated arrays of malloc'd records, with room for the
 * terminator; grown by doubling, so that a list of n children costs no n
 * copies of itself. */
template <typename T> bool appendRecord(T ***array, int *count, T *record) {
    size_t need = sizeof(T *) * (static_cast<size_t>(*count) + 2);
    if (!*array || malloc_usable_size(*array) < need) {
        void *grown = std::realloc(*array, need * 2);
        if (!grown) return false;
        *array = static_cast<T **>(grown);
    }
    (*array)[(*count)++] = record;
    (*array)[*count] = nullptr;
    return true;
}
/* A one-slot array for an empty result; false when memory runs out. */
template <typename T> bool terminateArray(T ***array, int count) {
    if (!*array) {
        *array = static_cast<T **>(std::malloc(sizeof(T *)));
        if (!*array) return false;
    }
    (*array)[count] = nullptr;
    return true;
}

/* The partition of key = value among the descendants of element named like
 * it, made as its last child when there is none; PartIDKeys = key when the
 * element has none yet. */
DOMElement *firstPartition(DOMElement *element, const XMLCh *value, const XMLCh *key);
/* The partition secondKey = secondValue inside the first-level partition
 * firstKey = firstValue (or directly inside element without firstValue);
 * PartIDKeys becomes bothKeys, or secondKey alone without firstValue. */
DOMElement *secondPartition(DOMElement *element, const XMLCh *firstKey, const XMLCh *firstValue,
                            const XMLCh *secondKey, const XMLCh *secondValue,
                            const XMLCh *bothKeys);

constexpr XMLCh kPartIDKeys[] = u"PartIDKeys";

/* A partition level: its first key, second key and the PartIDKeys of both. */
struct PartitionLevel {
    const char *first;
    const char *second;
    const char *both;
};
constexpr PartitionLevel kRunLevel{"Run", "RunIndex", "Run RunIndex"};
constexpr PartitionLevel kDocLevel{"DocIndex", "DocRunIndex", "DocIndex DocRunIndex"};
constexpr PartitionLevel kConditionLevel{"Condition", "RunIndex", "Condition RunIndex"};

/* The partitions of one level, for the getters. visit(partition, first
 * value, second value) returns false to stop (out of memory); the walk
 * then returns false. First level: every child element that has key, only
 * when element has PartIDKeys. */
template <typename Visit> bool walkFirstLevel(DOMElement *element, const XMLCh *key, Visit visit) {
    if (!element->hasAttribute(kPartIDKeys)) return true;
    for (DOMElement *c = element->getFirstElementChild(); c; c = c->getNextElementSibling())
        if (const XMLCh *value = attrValue(c, key))
            if (!visit(c, value, static_cast<const XMLCh *>(nullptr))) return false;
    return true;
}

/* Second level, whatever PartIDKeys says: children named like element
 * with firstKey and, inside them, children named like element with
 * secondKey; or children with secondKey directly. */
template <typename Visit>
bool walkSecondLevel(DOMElement *element, const XMLCh *firstKey, const XMLCh *secondKey,
                     Visit visit) {
    for (DOMElement *c = element->getFirstElementChild(); c; c = c->getNextElementSibling()) {
        if (!sameName(c, element)) continue;
        if (const XMLCh *first = attrValue(c, firstKey)) {
            for (DOMElement *g = c->getFirstElementChild(); g; g = g->getNextElementSibling()) {
                const XMLCh *second = sameName(g, element) ? attrValue(g, secondKey) : nullptr;
                if (second && !visit(g, first, second)) return false;
            }
        } else if (const XMLCh *second = attrValue(c, secondKey)) {
            if (!visit(c, static_cast<const XMLCh *>(nullptr), second)) return false;
        }
    }
    return true;
}

/* Records of the getters (malloc'd; texts as the records' free functions
 * expect). NULL when memory runs out. */
attribute_value_s *newAttributeRecord(const XMLCh *name, const XMLCh *value, const char *first,
                                      const char *second);
element_info_s *newElementRecord(DOMElement *element, const char *first, const char *second);

/* Fill a new list through fill(array, &count) → bool (false: out of
 * memory). On any failure the list is freed and *array is NULL. */
inline void freeList(attribute_value_s **list) {
    freeAttrList(list);
}
inline void freeList(element_info_s **list) {
    freeElementList(list);
}
template <typename T, typename Fill>
parser_result_s buildList(const char *where, T ***array, Fill &&fill) noexcept {
    *array = nullptr;
    int count = 0;
    parser_result_s built = guardedResult(
        where, [&] { return result(fill(array, &count) ? SHEAF_OK : SHEAF_ERR_MEMORY); });
    if (built.code == SHEAF_OK && !terminateArray(array, count)) built = result(SHEAF_ERR_MEMORY);
    if (built.code != SHEAF_OK) {
        freeList(*array);
        *array = nullptr;
    }
    return built;
}

/* A partition value as a UTF-8 text for the records, NULL staying NULL. */
class PartitionText {
  public:
    explicit PartitionText(const XMLCh *value)
        : text_(value ? UTF8Transcoder::transcode(value) : nullptr) {}
    ~PartitionText() { delete[] text_; }
    PartitionText(const PartitionText &) = delete;
    PartitionText &operator=(const PartitionText &) = delete;
    const char *get() const { return text_; }

  private:
    char *text_;
};

/*
 * The index a document keeps of its resource pools and partitions, so that
 * inserting by kind weight and finding a partition cost no rescan of the
 * pool or of every descendant. It lives as user data of the document node
 * (freed with the document) and never shows in the output. Each answer is
 * checked against the tree before use and rebuilt from it when stale, so it
 * gives exactly the answer of a full scan as long as the tree changes
 * through this layer.
 */
class DomIndex {
  public:
    /* The document's index; made on first use when create is true. */
    static DomIndex *of(const DOMNode *anyNode, bool create);

    /* The child of pool before which a node of this weight goes, or NULL. */
    DOMNode *insertionPoint(DOMNode *pool, int weight);
    /* Record a node inserted into pool at the place insertionPoint gave. */
    void inserted(DOMNode *pool, DOMNode *node, int weight);

    /* First descendant of element named like it whose key equals value. */
    DOMElement *partition(DOMElement *element, const XMLCh *key, const XMLCh *value);

    /* Hooks of setAttr, appendNode and removals. */
    void attributeSet(DOMElement *element, const XMLCh *name, const std::u16string *oldValue,
                      const XMLCh *value);
    void subtreeInserted(DOMNode *parent, DOMNode *node);
    void treeChanged() { partitions_.clear(); }
    /* Whether setting this attribute can matter: some partition is indexed
     * by it. */
    bool tracksKey(const XMLCh *name) const;

  private:
    static constexpr int kWeightSlots = 32; /* 31 kinds and the unknown kind */
    struct Pool {
        DOMNode *lastOfWeight[kWeightSlots] = {};
        DOMNode *tail = nullptr;
        bool sorted = false;
    };
    using ValueMap = std::unordered_map<std::u16string, DOMElement *>;
    using KeyMap = std::unordered_map<std::u16string, ValueMap>;

    Pool &pool(DOMNode *pool);
    void rebuild(Pool &p, DOMNode *pool);
    bool poolValid(const Pool &p, const DOMNode *pool) const;
    static bool placeInOrder(const Pool &p, DOMNode *pool, int weight, DOMNode **place);
    ValueMap &keyIndex(DOMElement *element, const XMLCh *key, bool rebuild);

    /* Every key an index was built for: an attribute of another name never
     * touches the partition index. */
    std::vector<std::u16string> keys_;
    std::unordered_map<const DOMNode *, Pool> pools_;
    std::unordered_map<const DOMElement *, KeyMap> partitions_;
};

/* A new empty document whose index lives beside it, freed with it. */
DOMDocument *newIndexedDocument(xercesc::DOMImplementation *impl);

/* Weight slot of a node for the pool index (unknown kinds share the last). */
int weightSlot(int weight);

} // namespace sheaf::dom

#endif /* SHEAF_PARSER_UTILS_H */
