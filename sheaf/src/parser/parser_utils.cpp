/*
 * parser_utils.cpp - shared helpers of the DOM layer and the document index
 * of resource pools and partitions.
 */
#include "parser_utils.h"

#include "sheaf_utf8.h"

#include <xercesc/dom/impl/DOMDocumentImpl.hpp>
#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include <atomic>
#include <cstring>

namespace sheaf::dom {

namespace {

thread_local unsigned long refusedTexts = 0;

/* Key of the index among a document node's user data. */
constexpr XMLCh kIndexKey[] = u"sheaf-dom-index";

/* Frees a document's index when the document is released. */
class IndexReleaser : public xercesc::DOMUserDataHandler {
  public:
    void handle(DOMOperationType operation, const XMLCh *, void *data, const DOMNode *,
                DOMNode *) override {
        if (operation == NODE_DELETED) delete static_cast<DomIndex *>(data);
    }
};

/* Never destroyed: a document released during static destruction must
 * still find its handler. */
IndexReleaser &releaser() {
    static IndexReleaser *handler = new IndexReleaser;
    return *handler;
}

/*
 * The heap of a document this layer makes. Every block of the document,
 * the document record last, comes from it and goes back to it, so the
 * index it carries lives exactly as long as the document: the heap frees
 * itself with the last block. DOM user data would do the same, but makes
 * the DOM look through its table on every change and visit every node
 * when the document is released.
 */
class DocumentHeap : public xercesc::MemoryManager {
  public:
    explicit DocumentHeap(xercesc::MemoryManager *base) : base_(base) {}
    DocumentHeap(const DocumentHeap &) = delete;
    DocumentHeap &operator=(const DocumentHeap &) = delete;

    xercesc::MemoryManager *getExceptionMemoryManager() override {
        return base_->getExceptionMemoryManager();
    }
    void *allocate(XMLSize_t size) override {
        void *block = base_->allocate(size);
        live_.fetch_add(1, std::memory_order_relaxed);
        return block;
    }
    void deallocate(void *block) override {
        if (!block) return;
        base_->deallocate(block);
        if (live_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }
    /* For a document that was never made: nothing will come back. */
    void dropIfUnused() {
        if (live_.load() == 0) delete this;
    }

    DomIndex index;

  private:
    ~DocumentHeap() override = default;
    xercesc::MemoryManager *base_;
    /* blocks handed out and not yet back; atomic as readers of one
     * document on several threads may each make node lists */
    std::atomic<size_t> live_{0};
};

/* The index of a document made on a DocumentHeap, else none. */
DomIndex *heapIndex(DOMDocument *doc) {
    auto *heap =
        dynamic_cast<DocumentHeap *>(static_cast<xercesc::DOMDocumentImpl *>(doc)->getMemoryManager());
    return heap ? &heap->index : nullptr;
}

bool isAncestor(const DOMNode *ancestor, const DOMNode *node) {
    for (const DOMNode *n = node ? node->getParentNode() : nullptr; n; n = n->getParentNode())
        if (n == ancestor) return true;
    return false;
}

} // namespace

void traceException(const char *where, const char *message) noexcept {
    try {
        sheaf_trace("%s failed with message %s\n", where, message ? message : "");
    } catch (...) {
    }
}

void traceException(const char *where, const XMLCh *message) noexcept {
    try {
        U8Str text(message);
        traceException(where, text.get());
    } catch (...) {
    }
}

XStr::XStr(const char *utf8, unsigned long maxChars) : text_(nullptr), valid_(false) {
    size_t length = utf8 ? std::strlen(utf8) : 0;
    bool whole = maxChars == 0 || maxChars >= length;
    size_t limit = whole ? length : maxChars;
    text_ = limit < kInlineUnits ? inline_ : new XMLCh[limit + 1];
    text_[0] = 0;
    if (!utf8) return;
    size_t consumed = 0;
    /* A text cut short on request is valid; one that stops early on its own
     * ends in a broken sequence. */
    valid_ = utf8ToUtf16(utf8, length, text_, limit, &consumed) && (!whole || consumed == length);
    if (!valid_) {
        text_[0] = 0;
        if (!isUtf8(utf8)) ++refusedTexts;
    }
}

unsigned long refusedTextCount() {
    return refusedTexts;
}

U8Str::U8Str(const XMLCh *text) : text_(UTF8Transcoder::transcode(text)) {}

char *newText(const char *text) {
    size_t length = std::strlen(text);
    char *copy = new char[length + 1];
    std::memcpy(copy, text, length + 1);
    return copy;
}

bool hasName(const DOMNode *node, const XMLCh *name) {
    return node && xercesc::XMLString::equals(node->getNodeName(), name);
}

bool sameName(const DOMNode *a, const DOMNode *b) {
    return a && b && xercesc::XMLString::equals(a->getNodeName(), b->getNodeName());
}

const XMLCh *attrValue(const DOMElement *element, const XMLCh *name) {
    const xercesc::DOMAttr *attr = element->getAttributeNode(name);
    return attr ? attr->getValue() : nullptr;
}

DOMDocument *newIndexedDocument(xercesc::DOMImplementation *impl) {
    auto *heap = new DocumentHeap(xercesc::XMLPlatformUtils::fgMemoryManager);
    try {
        return impl->createDocument(heap);
    } catch (...) {
        /* blocks already handed out free the heap with the last of them */
        heap->dropIfUnused();
        throw;
    }
}

void setAttr(DOMElement *element, const XMLCh *name, const XMLCh *value) {
    DomIndex *index = DomIndex::of(element, false);
    if (!index || !index->tracksKey(name)) {
        element->setAttribute(name, value);
        return;
    }
    const XMLCh *old = attrValue(element, name);
    std::u16string oldCopy = old ? std::u16string(old) : std::u16string();
    element->setAttribute(name, value);
    index->attributeSet(element, name, old ? &oldCopy : nullptr, value);
}

void appendNode(DOMNode *parent, DOMNode *child) {
    parent->appendChild(child);
    if (DomIndex *index = DomIndex::of(parent, false)) index->subtreeInserted(parent, child);
}

void insertNode(DOMNode *parent, DOMNode *child, DOMNode *before) {
    parent->insertBefore(child, before);
    if (DomIndex *index = DomIndex::of(parent, false)) index->subtreeInserted(parent, child);
}

int weightSlot(int weight) {
    constexpr int kUnknownSlot = 31;
    return weight >= 0 && weight < kUnknownSlot ? weight : kUnknownSlot;
}

/* ---- DomIndex ------------------------------------------------------------ */

DomIndex *DomIndex::of(const DOMNode *anyNode, bool create) {
    if (!anyNode) return nullptr;
    DOMDocument *doc = anyNode->getNodeType() == DOMNode::DOCUMENT_NODE
                           ? const_cast<DOMDocument *>(static_cast<const DOMDocument *>(anyNode))
                           : anyNode->getOwnerDocument();
    if (!doc) return nullptr;
    if (DomIndex *own = heapIndex(doc)) return own;
    auto *index = static_cast<DomIndex *>(doc->getUserData(kIndexKey));
    if (!index && create) {
        index = new DomIndex;
        doc->setUserData(kIndexKey, index, &releaser());
    }
    return index;
}

DomIndex::Pool &DomIndex::pool(DOMNode *poolNode) {
    auto found = pools_.find(poolNode);
    if (found != pools_.end() && poolValid(found->second, poolNode)) return found->second;
    Pool &p = pools_[poolNode];
    rebuild(p, poolNode);
    return p;
}

bool DomIndex::poolValid(const Pool &p, const DOMNode *poolNode) const {
    if (p.tail != poolNode->getLastChild()) return false;
    for (const DOMNode *n : p.lastOfWeight)
        if (n && n->getParentNode() != poolNode) return false;
    return true;
}

void DomIndex::rebuild(Pool &p, DOMNode *poolNode) {
    p = Pool{};
    p.sorted = true;
    int previous = -1;
    for (DOMNode *child = poolNode->getFirstChild(); child; child = child->getNextSibling()) {
        int weight = getResourceWeight(child);
        if (weight < previous) p.sorted = false;
        previous = weight;
        p.lastOfWeight[weightSlot(weight)] = child;
    }
    p.tail = poolNode->getLastChild();
}

/* In a pool ordered by weight the place is right after the last child that
 * weighs no more than the new one. False when the tree changed behind the
 * index. */
bool DomIndex::placeInOrder(const Pool &p, DOMNode *poolNode, int weight, DOMNode **place) {
    for (int slot = weightSlot(weight); slot >= 0; --slot) {
        DOMNode *last = p.lastOfWeight[slot];
        if (!last) continue;
        DOMNode *next = last->getNextSibling();
        if (next && getResourceWeight(next) <= weight) return false;
        *place = next;
        return true;
    }
    DOMNode *first = poolNode->getFirstChild();
    if (first && getResourceWeight(first) <= weight) return false;
    *place = first;
    return true;
}

DOMNode *DomIndex::insertionPoint(DOMNode *poolNode, int weight) {
    Pool &p = pool(poolNode);
    DOMNode *place = nullptr;
    if (p.sorted) {
        if (placeInOrder(p, poolNode, weight, &place)) return place;
        rebuild(p, poolNode);
        if (p.sorted && placeInOrder(p, poolNode, weight, &place)) return place;
    }
    /* Out of order (a parsed pool with white space, say): the plain walk. */
    for (DOMNode *child = poolNode->getFirstChild(); child; child = child->getNextSibling())
        if (getResourceWeight(child) > weight) return child;
    return nullptr;
}

void DomIndex::inserted(DOMNode *poolNode, DOMNode *node, int weight) {
    auto found = pools_.find(poolNode);
    if (found == pools_.end()) return;
    Pool &p = found->second;
    /* Only an ordered pool uses the slots; the place given keeps it ordered. */
    if (p.sorted) p.lastOfWeight[weightSlot(weight)] = node;
    p.tail = poolNode->getLastChild();
}

DomIndex::ValueMap &DomIndex::keyIndex(DOMElement *element, const XMLCh *key, bool fresh) {
    KeyMap &keys = partitions_[element];
    std::u16string keyText(key);
    if (!tracksKey(key)) keys_.push_back(keyText);
    auto found = keys.find(keyText);
    if (found != keys.end() && !fresh) return found->second;
    ValueMap &values = keys[keyText];
    values.clear();
    /* Every descendant named like element, in document order; the first of
     * each value wins. */
    const XMLCh *name = element->getNodeName();
    DOMNode *node = element->getFirstChild();
    while (node) {
        if (node->getNodeType() == DOMNode::ELEMENT_NODE &&
            xercesc::XMLString::equals(node->getNodeName(), name)) {
            auto *candidate = static_cast<DOMElement *>(node);
            if (const XMLCh *value = attrValue(candidate, key))
                values.emplace(std::u16string(value), candidate);
        }
        if (DOMNode *child = node->getFirstChild()) {
            node = child;
            continue;
        }
        while (node != element && !node->getNextSibling())
            node = node->getParentNode();
        node = node == element ? nullptr : node->getNextSibling();
    }
    return values;
}

DOMElement *DomIndex::partition(DOMElement *element, const XMLCh *key, const XMLCh *value) {
    std::u16string valueText(value);
    for (bool fresh : {false, true}) {
        ValueMap &values = keyIndex(element, key, fresh);
        auto found = values.find(valueText);
        if (found == values.end()) return nullptr;
        DOMElement *hit = found->second;
        const XMLCh *current = attrValue(hit, key);
        if (current && valueText == current && sameName(hit, element) && isAncestor(element, hit))
            return hit;
    }
    return nullptr;
}

void DomIndex::attributeSet(DOMElement *element, const XMLCh *name, const std::u16string *oldValue,
                            const XMLCh *value) {
    if (partitions_.empty() || !tracksKey(name)) return;
    if (oldValue && *oldValue == value) return;
    std::u16string keyText(name);
    for (DOMNode *up = element->getParentNode(); up; up = up->getParentNode()) {
        if (up->getNodeType() != DOMNode::ELEMENT_NODE || !sameName(up, element)) continue;
        auto owner = partitions_.find(static_cast<DOMElement *>(up));
        if (owner == partitions_.end()) continue;
        auto keyed = owner->second.find(keyText);
        if (keyed == owner->second.end()) continue;
        ValueMap &values = keyed->second;
        if (oldValue) {
            /* The element may have been the first of its old value; only a
             * scan knows the next one. */
            auto old = values.find(*oldValue);
            if (old != values.end() && old->second == element) {
                owner->second.erase(keyed);
                continue;
            }
        }
        auto placed = values.emplace(std::u16string(value), element);
        if (!placed.second && placed.first->second != element &&
            (element->compareDocumentPosition(placed.first->second) &
             DOMNode::DOCUMENT_POSITION_FOLLOWING))
            placed.first->second = element;
    }
}

bool DomIndex::tracksKey(const XMLCh *name) const {
    for (const std::u16string &key : keys_)
        if (key == name) return true;
    return false;
}

void DomIndex::subtreeInserted(DOMNode *parent, DOMNode *node) {
    if (partitions_.empty()) return;
    /* A fresh element has no attributes yet; its keys arrive through
     * setAttr. Anything else may bring matches the index has not seen. */
    bool fresh = node->getNodeType() != DOMNode::ELEMENT_NODE ||
                 (!node->hasAttributes() && !node->hasChildNodes());
    if (fresh) return;
    for (DOMNode *up = parent; up; up = up->getParentNode())
        if (up->getNodeType() == DOMNode::ELEMENT_NODE)
            partitions_.erase(static_cast<DOMElement *>(up));
}

} // namespace sheaf::dom
