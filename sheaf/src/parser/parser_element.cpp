/*
 * parser_element.cpp - child elements, directly or inside the partitions
 * of a partitioned JDF resource, and the partition finders themselves.
 *
 * A partitioned resource holds nested elements of its own name, each with
 * one partition key attribute; the outermost lists its keys in PartIDKeys.
 */
#include "parser_utils.h"

#include <xercesc/util/XMLString.hpp>

#include <cstdlib>
#include <utility>
#include <vector>

using namespace xercesc;
using namespace sheaf::dom;

namespace {

constexpr XMLCh kLayoutPreparationParams[] = u"LayoutPreparationParams";
constexpr XMLCh kRunIndex[] = u"RunIndex";

/* A new partition of element's name, appended to container, key = value. */
DOMElement *newPartition(DOMElement *container, const XMLCh *key, const XMLCh *value) {
    DOMElement *partition = container->getOwnerDocument()->createElement(container->getNodeName());
    appendNode(container, partition);
    setAttr(partition, key, value);
    return partition;
}

/* Append an element named name to container and hand it out in info. */
parser_result_s appendNamed(DOMElement *container, element_info_s *info, const XStr &name) {
    DOMElement *child = container->getOwnerDocument()->createElement(name.get());
    appendNode(container, child);
    info->element = child;
    return result(SHEAF_OK);
}

bool isAncestorOrSelf(const DOMNode *ancestor, const DOMNode *node) {
    for (const DOMNode *n = node; n; n = n->getParentNode())
        if (n == ancestor) return true;
    return false;
}

void copyAttributes(DOMElement *source, DOMElement *target) {
    DOMNamedNodeMap *attributes = source->getAttributes();
    for (XMLSize_t i = 0; attributes && i < attributes->getLength(); ++i) {
        DOMNode *attr = attributes->item(i);
        setAttr(target, attr->getNodeName(), attr->getNodeValue());
    }
}

} // namespace

namespace sheaf::dom {

DOMElement *firstPartition(DOMElement *element, const XMLCh *value, const XMLCh *key) {
    DOMElement *partition = DomIndex::of(element, true)->partition(element, key, value);
    if (!partition) partition = newPartition(element, key, value);
    if (!element->hasAttribute(kPartIDKeys)) setAttr(element, kPartIDKeys, key);
    return partition;
}

DOMElement *secondPartition(DOMElement *element, const XMLCh *firstKey, const XMLCh *firstValue,
                            const XMLCh *secondKey, const XMLCh *secondValue,
                            const XMLCh *bothKeys) {
    DOMElement *parent = firstValue ? firstPartition(element, firstValue, firstKey) : element;
    DOMElement *partition = DomIndex::of(parent, true)->partition(parent, secondKey, secondValue);
    if (!partition) partition = newPartition(parent, secondKey, secondValue);
    const DOMAttr *keys = element->getAttributeNode(kPartIDKeys);
    const XMLCh *wanted = firstValue ? bothKeys : secondKey;
    /* setting the value it already holds would change nothing */
    bool holds = keys && keys->getSpecified() && XMLString::equals(keys->getValue(), wanted);
    if (!holds && (!keys || !XMLString::equals(keys->getValue(), bothKeys)))
        setAttr(element, kPartIDKeys, wanted);
    return partition;
}

element_info_s *newElementRecord(DOMElement *element, const char *first, const char *second) {
    auto *record = static_cast<element_info_s *>(std::calloc(1, sizeof(element_info_s)));
    if (!record) return nullptr;
    record->element = element;
    record->name = UTF8Transcoder::transcode(element->getTagName());
    record->firstLvlValue = first ? XMLString::replicate(first) : nullptr;
    record->secondLvlValue = second ? XMLString::replicate(second) : nullptr;
    if (!record->name) {
        destroyElementInfoContents(*record);
        std::free(record);
        return nullptr;
    }
    return record;
}

} // namespace sheaf::dom

extern "C" {

/*
 * find1stPartition - the partition key = value of element (made when
 * missing). NULL for missing arguments, texts that are not UTF-8 or a
 * failing DOM.
 */
DOMElement *find1stPartition(DOMElement *element, const char *value, const char *key) {
    if (!element || !value || !key) return nullptr;
    return guarded("find1stPartition", static_cast<DOMElement *>(nullptr), [&]() -> DOMElement * {
        XStr v(value), k(key);
        if (!v.valid() || !k.valid()) return nullptr;
        return firstPartition(element, v.get(), k.get());
    });
}

/*
 * find2ndPartition - the partition secondKey = secondValue, inside the
 * partition firstKey = firstValue when that value is given (made when
 * missing). NULL as find1stPartition.
 */
DOMElement *find2ndPartition(DOMElement *element, const char *firstKey, const char *firstValue,
                             const char *secondKey, const char *secondValue, const char *bothKeys) {
    if (!element || !secondKey || !secondValue || !bothKeys || (firstValue && !firstKey))
        return nullptr;
    return guarded("find2ndPartition", static_cast<DOMElement *>(nullptr), [&]() -> DOMElement * {
        XStr k(firstKey), v(firstValue), m(secondKey), w(secondValue), kk(bothKeys);
        if ((firstValue && (!k.valid() || !v.valid())) || !m.valid() || !w.valid() || !kk.valid())
            return nullptr;
        return secondPartition(element, k.get(), firstValue ? v.get() : nullptr, m.get(), w.get(),
                               kk.get());
    });
}

/*
 * addElement - append a new element named info->name to parent.
 */
parser_result_s addElement(DOMElement *parent, element_info_s *info) {
    if (!parent || !info) return result(SHEAF_ERR_ARG_MISSING);
    if (!info->name) return result(SHEAF_ERR_NAME_MISSING);
    return guardedResult("addElement", [&] {
        XStr name(info->name);
        if (!name.valid()) return result(SHEAF_ERR_INVALID);
        return appendNamed(parent, info, name);
    });
}

/*
 * add1stLvlElement - append the element inside the partition key =
 * info->firstLvlValue.
 */
parser_result_s add1stLvlElement(DOMElement *parent, element_info_s *info, const char *key) {
    if (!parent || !info || !key) return result(SHEAF_ERR_ARG_MISSING);
    if (!info->name || !info->firstLvlValue) return result(SHEAF_ERR_NAME_MISSING);
    return guardedResult("add1stLvlElement", [&] {
        XStr name(info->name), value(info->firstLvlValue), k(key);
        if (!name.valid() || !value.valid() || !k.valid()) return result(SHEAF_ERR_INVALID);
        return appendNamed(firstPartition(parent, value.get(), k.get()), info, name);
    });
}

/*
 * add2ndLvlElement - append the element inside the partition secondKey =
 * info->secondLvlValue, itself inside firstKey = info->firstLvlValue when
 * that is given.
 */
parser_result_s add2ndLvlElement(DOMElement *parent, element_info_s *info, const char *firstKey,
                                 const char *secondKey, const char *bothKeys) {
    if (!parent || !info || !firstKey || !secondKey || !bothKeys)
        return result(SHEAF_ERR_ARG_MISSING);
    if (!info->name || !info->secondLvlValue) return result(SHEAF_ERR_NAME_MISSING);
    return guardedResult("add2ndLvlElement", [&] {
        XStr name(info->name), k(firstKey), v(info->firstLvlValue), m(secondKey),
            w(info->secondLvlValue), kk(bothKeys);
        if (!name.valid() || !k.valid() || (info->firstLvlValue && !v.valid()) || !m.valid() ||
            !w.valid() || !kk.valid())
            return result(SHEAF_ERR_INVALID);
        DOMElement *partition = secondPartition(
            parent, k.get(), info->firstLvlValue ? v.get() : nullptr, m.get(), w.get(), kk.get());
        return appendNamed(partition, info, name);
    });
}

parser_result_s addRunLvlElement(DOMElement *parent, element_info_s *info) {
    return add1stLvlElement(parent, info, kRunLevel.first);
}

parser_result_s addDocIndexLvlElement(DOMElement *parent, element_info_s *info) {
    return add1stLvlElement(parent, info, kDocLevel.first);
}

parser_result_s addRunIndexLvlElement(DOMElement *parent, element_info_s *info) {
    return add2ndLvlElement(parent, info, kRunLevel.first, kRunLevel.second, kRunLevel.both);
}

/*
 * addDocRunIndexLvlElement - DocRunIndex partition inside the DocIndex
 * partition; both values are required (12 without the first).
 */
parser_result_s addDocRunIndexLvlElement(DOMElement *parent, element_info_s *info) {
    if (!info || !info->firstLvlValue) return result(SHEAF_ERR_ARG_MISSING);
    return add2ndLvlElement(parent, info, kDocLevel.first, kDocLevel.second, kDocLevel.both);
}

/*
 * addConditionRunIndexLvlElement - RunIndex partition inside the Condition
 * partition when a second value is given, else the Condition partition
 * (12 without the first value).
 */
parser_result_s addConditionRunIndexLvlElement(DOMElement *parent, element_info_s *info) {
    if (!info || !info->firstLvlValue) return result(SHEAF_ERR_ARG_MISSING);
    if (info->secondLvlValue)
        return add2ndLvlElement(parent, info, kConditionLevel.first, kConditionLevel.second,
                                kConditionLevel.both);
    return add1stLvlElement(parent, info, kConditionLevel.first);
}

/*
 * addChildElementsToArray - append one record per child element of
 * element, with the given partition values; 0, or 1 out of memory.
 */
int addChildElementsToArray(DOMElement *element, element_info_s ***array, const char *firstValue,
                            const char *secondValue, int *count) {
    if (!element || !array || !count) return SHEAF_ERR_MEMORY;
    for (DOMElement *c = element->getFirstElementChild(); c; c = c->getNextElementSibling()) {
        element_info_s *record = newElementRecord(c, firstValue, secondValue);
        if (!record) return SHEAF_ERR_MEMORY;
        if (!appendRecord(array, count, record)) {
            destroyElementInfoContents(*record);
            std::free(record);
            return SHEAF_ERR_MEMORY;
        }
    }
    return SHEAF_OK;
}

/*
 * findChildElements - new list of the child elements of parent in document
 * order (freeElementList); text and comments are skipped.
 */
parser_result_s findChildElements(DOMElement *parent, element_info_s ***array) {
    if (!parent || !array) return result(SHEAF_ERR_ARG_MISSING);
    return buildList("findChildElements", array, [&](element_info_s ***a, int *count) {
        return addChildElementsToArray(parent, a, nullptr, nullptr, count) == SHEAF_OK;
    });
}

parser_result_s getElements(DOMElement *parent, element_info_s ***array) {
    return findChildElements(parent, array);
}

/*
 * get1stLvlElements - the child elements of every first-level partition of
 * key, each with the partition's value; empty without PartIDKeys.
 */
parser_result_s get1stLvlElements(DOMElement *parent, element_info_s ***array, const char *key) {
    if (!parent || !array || !key) return result(SHEAF_ERR_ARG_MISSING);
    return buildList("get1stLvlElements", array, [&](element_info_s ***a, int *count) {
        XStr k(key);
        return walkFirstLevel(
            parent, k.get(), [&](DOMElement *p, const XMLCh *first, const XMLCh *) {
                PartitionText f(first);
                return addChildElementsToArray(p, a, f.get(), nullptr, count) == SHEAF_OK;
            });
    });
}

/*
 * get2ndLvlElements - the child elements of every second-level partition,
 * each with both partition values (first NULL for partitions directly
 * under parent). bothKeys plays no part.
 */
parser_result_s get2ndLvlElements(DOMElement *parent, element_info_s ***array, const char *firstKey,
                                  const char *secondKey, const char * /*bothKeys*/) {
    if (!parent || !array || !firstKey || !secondKey) return result(SHEAF_ERR_ARG_MISSING);
    return buildList("get2ndLvlElements", array, [&](element_info_s ***a, int *count) {
        XStr k(firstKey), m(secondKey);
        return walkSecondLevel(
            parent, k.get(), m.get(), [&](DOMElement *p, const XMLCh *first, const XMLCh *second) {
                PartitionText f(first), s(second);
                return addChildElementsToArray(p, a, f.get(), s.get(), count) == SHEAF_OK;
            });
    });
}

parser_result_s getRunLvlElements(DOMElement *parent, element_info_s ***array) {
    return get1stLvlElements(parent, array, kRunLevel.first);
}

parser_result_s getDocIndexLvlElements(DOMElement *parent, element_info_s ***array) {
    return get1stLvlElements(parent, array, kDocLevel.first);
}

parser_result_s getRunIndexLvlElements(DOMElement *parent, element_info_s ***array) {
    return get2ndLvlElements(parent, array, kRunLevel.first, kRunLevel.second, kRunLevel.both);
}

parser_result_s getDocRunIndexLvlElements(DOMElement *parent, element_info_s ***array) {
    return get2ndLvlElements(parent, array, kDocLevel.first, kDocLevel.second, kDocLevel.both);
}

/*
 * getParentElement - the parent node: the document node for the root,
 * NULL for a detached element or NULL.
 */
DOMNode *getParentElement(DOMElement *element) {
    return element ? element->getParentNode() : nullptr;
}

/*
 * getElementName - new UTF-8 copy of the tag name (destroyElementName).
 */
char *getElementName(DOMElement *element) {
    if (!element) return nullptr;
    return UTF8Transcoder::transcode(element->getTagName());
}

void destroyElementName(char *name) {
    delete[] name;
}

/*
 * destroyElementInfoContents - free the texts of a record of this layer;
 * the element is the document's.
 */
void destroyElementInfoContents(element_info_s info) {
    delete[] info.name;
    char *first = const_cast<char *>(info.firstLvlValue);
    char *second = const_cast<char *>(info.secondLvlValue);
    XMLString::release(&first);
    XMLString::release(&second);
}

/*
 * freeElementList - free every record of a list and the list; NULL ignored.
 */
void freeElementList(element_info_s **list) {
    if (!list) return;
    for (element_info_s **entry = list; *entry; ++entry) {
        destroyElementInfoContents(**entry);
        std::free(*entry);
    }
    std::free(list);
}

/*
 * removeAllChildElements - remove every child node, first to last; the
 * nodes stay owned by the document. NULL ignored.
 */
void removeAllChildElements(DOMElement *element) {
    if (!element) return;
    guardedVoid("removeAllChildElements", [&] {
        while (DOMNode *child = element->getFirstChild())
            element->removeChild(child);
        if (DomIndex *index = DomIndex::of(element, false)) index->treeChanged();
    });
}

/*
 * cloneElementAttribute - copy source's attributes onto target and, for
 * each child element in order, a new element of the same name with its own
 * copy; text and comments are not copied. A target inside source (or
 * source itself) would copy without end and is refused with 2.
 */
parser_result_s cloneElementAttribute(DOMElement *source, DOMElement *target) {
    if (!source || !target) return result(SHEAF_ERR_ARG_MISSING);
    if (isAncestorOrSelf(source, target)) return result(SHEAF_ERR_INVALID);
    return guardedResult("cloneElementAttribute", [&] {
        DOMDocument *doc = target->getOwnerDocument();
        copyAttributes(source, target);
        /* Iterative, so that a deep tree cannot exhaust the stack. */
        std::vector<std::pair<DOMElement *, DOMElement *>> pending{{source, target}};
        while (!pending.empty()) {
            auto [from, to] = pending.back();
            pending.pop_back();
            for (DOMElement *c = from->getFirstElementChild(); c; c = c->getNextElementSibling()) {
                DOMElement *copy = doc->createElement(c->getTagName());
                appendNode(to, copy);
                copyAttributes(c, copy);
                pending.emplace_back(c, copy);
            }
        }
        return result(SHEAF_OK);
    });
}

/*
 * addCellIndexLvlLayoutPreparationParams - move every LayoutPreparationParams
 * below source that carries a non-empty RunIndex under target, in document
 * order, each taken from its own parent. Elements that hold target stay.
 */
parser_result_s addCellIndexLvlLayoutPreparationParams(DOMElement *source, DOMElement *target) {
    if (!source || !target) return result(SHEAF_ERR_ARG_MISSING);
    return guardedResult("addCellIndexLvlLayoutPreparationParams", [&] {
        std::vector<DOMElement *> selected;
        DOMNodeList *found = source->getElementsByTagName(kLayoutPreparationParams);
        for (XMLSize_t i = 0; found && i < found->getLength(); ++i) {
            auto *e = static_cast<DOMElement *>(found->item(i));
            const XMLCh *runIndex = attrValue(e, kRunIndex);
            if (runIndex && *runIndex && !isAncestorOrSelf(e, target)) selected.push_back(e);
        }
        for (DOMElement *e : selected)
            target->appendChild(e);
        if (DomIndex *index = DomIndex::of(target, false)) index->treeChanged();
        return result(SHEAF_OK);
    });
}

} // extern "C"
