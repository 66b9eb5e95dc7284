/*
 * parser_attribute.cpp - attributes of an element, directly or on the
 * partitions of a partitioned JDF resource, and lists of them.
 */
#include "parser_utils.h"

#include <xercesc/util/XMLString.hpp>

#include <cstdlib>
#include <cstring>

using namespace xercesc;
using namespace sheaf::dom;

namespace {

constexpr XMLCh kCellIndex[] = u"CellIndex";
constexpr XMLCh kCellIndexRunIndex[] = u"CellIndex RunIndex";

/* Name and value of a record, converted; 11 or 2 when they cannot be. */
struct NameValue {
    explicit NameValue(const attribute_value_s *a, unsigned long maxChars = 0)
        : name(a->name), value(a->value, maxChars) {}
    XStr name;
    XStr value;
    bool valid() const { return name.valid() && value.valid(); }
};

/* Set the record's attribute on target. */
parser_result_s setOn(DOMElement *target, const NameValue &nv) {
    setAttr(target, nv.name.get(), nv.value.get());
    return result(SHEAF_OK);
}

bool isExcluded(const char *name, const char *firstKey, const char *secondKey) {
    return (firstKey && std::strcmp(name, firstKey) == 0) ||
           (secondKey && std::strcmp(name, secondKey) == 0);
}

} // namespace

namespace sheaf::dom {

attribute_value_s *newAttributeRecord(const XMLCh *name, const XMLCh *value, const char *first,
                                      const char *second) {
    auto *record = static_cast<attribute_value_s *>(std::calloc(1, sizeof(attribute_value_s)));
    if (!record) return nullptr;
    record->name = UTF8Transcoder::transcode(name);
    record->value = UTF8Transcoder::transcode(value);
    record->firstLvlValue = first ? XMLString::replicate(first) : nullptr;
    record->secondLvlValue = second ? XMLString::replicate(second) : nullptr;
    if (!record->name || !record->value) {
        destroyAttributeValue(record);
        return nullptr;
    }
    return record;
}

} // namespace sheaf::dom

extern "C" {

/*
 * addAttrMaxNrChars - set the attribute on the element itself, its value cut
 * to at most maxChars characters (0: the whole text); partition values are
 * ignored.
 */
parser_result_s addAttrMaxNrChars(DOMElement *element, const attribute_value_s *attribute,
                                  unsigned long maxChars) {
    if (!element || !attribute) return result(SHEAF_ERR_ARG_MISSING);
    if (!attribute->name || !attribute->value) return result(SHEAF_ERR_NAME_MISSING);
    return guardedResult("addAttr", [&] {
        NameValue nv(attribute, maxChars);
        if (!nv.valid()) return result(SHEAF_ERR_INVALID);
        return setOn(element, nv);
    });
}

parser_result_s addAttr(DOMElement *element, const attribute_value_s *attribute) {
    return addAttrMaxNrChars(element, attribute, 0);
}

/*
 * add1stLvlAttr - set the attribute on the partition key =
 * attribute->firstLvlValue (made when missing).
 */
parser_result_s add1stLvlAttr(DOMElement *element, const attribute_value_s *attribute,
                              const char *key) {
    if (!element || !attribute || !key) return result(SHEAF_ERR_ARG_MISSING);
    if (!attribute->name || !attribute->value || !attribute->firstLvlValue)
        return result(SHEAF_ERR_NAME_MISSING);
    return guardedResult("add1stLvlAttr", [&] {
        NameValue nv(attribute);
        XStr k(key), v(attribute->firstLvlValue);
        if (!nv.valid() || !k.valid() || !v.valid()) return result(SHEAF_ERR_INVALID);
        return setOn(firstPartition(element, v.get(), k.get()), nv);
    });
}

/*
 * add2ndLvlAttr - set the attribute on the partition secondKey =
 * attribute->secondLvlValue, inside firstKey = attribute->firstLvlValue when
 * that is given.
 */
parser_result_s add2ndLvlAttr(DOMElement *element, const attribute_value_s *attribute,
                              const char *firstKey, const char *secondKey, const char *bothKeys) {
    if (!element || !attribute || !firstKey || !secondKey || !bothKeys)
        return result(SHEAF_ERR_ARG_MISSING);
    if (!attribute->name || !attribute->value || !attribute->secondLvlValue)
        return result(SHEAF_ERR_NAME_MISSING);
    return guardedResult("add2ndLvlAttr", [&] {
        NameValue nv(attribute);
        const char *first = attribute->firstLvlValue;
        XStr k(firstKey), v(first), m(secondKey), w(attribute->secondLvlValue), kk(bothKeys);
        if (!nv.valid() || !k.valid() || (first && !v.valid()) || !m.valid() || !w.valid() ||
            !kk.valid())
            return result(SHEAF_ERR_INVALID);
        DOMElement *partition = secondPartition(element, k.get(), first ? v.get() : nullptr,
                                                m.get(), w.get(), kk.get());
        return setOn(partition, nv);
    });
}

parser_result_s addRunLvlAttr(DOMElement *element, const attribute_value_s *attribute) {
    return add1stLvlAttr(element, attribute, kRunLevel.first);
}

parser_result_s addDocIndexLvlAttr(DOMElement *element, const attribute_value_s *attribute) {
    return add1stLvlAttr(element, attribute, kDocLevel.first);
}

parser_result_s addRunIndexLvlAttr(DOMElement *element, const attribute_value_s *attribute) {
    return add2ndLvlAttr(element, attribute, kRunLevel.first, kRunLevel.second, kRunLevel.both);
}

/*
 * addDocRunIndexLvlAttr - DocRunIndex partition inside the DocIndex
 * partition; all four fields are required.
 */
parser_result_s addDocRunIndexLvlAttr(DOMElement *element, const attribute_value_s *attribute) {
    if (!element || !attribute) return result(SHEAF_ERR_ARG_MISSING);
    if (!attribute->firstLvlValue) return result(SHEAF_ERR_NAME_MISSING);
    return add2ndLvlAttr(element, attribute, kDocLevel.first, kDocLevel.second, kDocLevel.both);
}

/*
 * addAttrsToArray - append one record per attribute of the map except
 * those named firstKey or secondKey, with the given partition values;
 * 0, or 1 out of memory.
 */
int addAttrsToArray(DOMNamedNodeMap *attributes, attribute_value_s ***array, const char *firstKey,
                    const char *firstValue, const char *secondKey, const char *secondValue,
                    int *count) {
    if (!array || !count) return SHEAF_ERR_MEMORY;
    for (XMLSize_t i = 0; attributes && i < attributes->getLength(); ++i) {
        DOMNode *attr = attributes->item(i);
        attribute_value_s *record =
            newAttributeRecord(attr->getNodeName(), attr->getNodeValue(), firstValue, secondValue);
        if (!record) return SHEAF_ERR_MEMORY;
        if (isExcluded(record->name, firstKey, secondKey)) {
            destroyAttributeValue(record);
            continue;
        }
        if (!appendRecord(array, count, record)) {
            destroyAttributeValue(record);
            return SHEAF_ERR_MEMORY;
        }
    }
    return SHEAF_OK;
}

/*
 * getAttrs - new list of every attribute of the element in the DOM's order,
 * partition values NULL (freeAttrList).
 */
parser_result_s getAttrs(DOMElement *element, attribute_value_s ***array) {
    if (!element || !array) return result(SHEAF_ERR_ARG_MISSING);
    return buildList("getAttrs", array, [&](attribute_value_s ***a, int *count) {
        return addAttrsToArray(element->getAttributes(), a, nullptr, nullptr, nullptr, nullptr,
                               count) == SHEAF_OK;
    });
}

/*
 * getAttrByName - the attribute named name as a new record
 * (destroyAttributeValue), or NULL with code 0 when there is none.
 */
parser_result_s getAttrByName(DOMElement *element, const char *name,
                              attribute_value_s **attribute) {
    if (attribute) *attribute = nullptr;
    if (!element || !attribute) return result(SHEAF_ERR_ARG_MISSING);
    if (!name) return result(SHEAF_OK);
    return guardedResult("getAttrByName", [&] {
        XStr wanted(name);
        const DOMAttr *attr = wanted.valid() ? element->getAttributeNode(wanted.get()) : nullptr;
        if (!attr) return result(SHEAF_OK);
        *attribute = newAttributeRecord(attr->getName(), attr->getValue(), nullptr, nullptr);
        return result(*attribute ? SHEAF_OK : SHEAF_ERR_MEMORY);
    });
}

/*
 * get1stLvlAttrs - the attributes of every first-level partition of key
 * (key itself left out), each with the partition's value; empty when the
 * element has no PartIDKeys.
 */
parser_result_s get1stLvlAttrs(DOMElement *element, attribute_value_s ***array, const char *key) {
    if (!element || !array || !key) return result(SHEAF_ERR_ARG_MISSING);
    return buildList("get1stLvlAttrs", array, [&](attribute_value_s ***a, int *count) {
        XStr k(key);
        return walkFirstLevel(element, k.get(),
                              [&](DOMElement *p, const XMLCh *first, const XMLCh *) {
                                  PartitionText f(first);
                                  return addAttrsToArray(p->getAttributes(), a, key, f.get(),
                                                         nullptr, nullptr, count) == SHEAF_OK;
                              });
    });
}

/*
 * get2ndLvlAttrs - the attributes of every second-level partition (both
 * keys left out) with both partition values; those directly under the
 * element have no first value. The first-level partitions' own attributes
 * are not listed; bothKeys plays no part.
 */
parser_result_s get2ndLvlAttrs(DOMElement *element, attribute_value_s ***array,
                               const char *firstKey, const char *secondKey,
                               const char * /*bothKeys*/) {
    if (!element || !array || !firstKey || !secondKey) return result(SHEAF_ERR_ARG_MISSING);
    return buildList("get2ndLvlAttrs", array, [&](attribute_value_s ***a, int *count) {
        XStr k(firstKey), m(secondKey);
        return walkSecondLevel(element, k.get(), m.get(),
                               [&](DOMElement *p, const XMLCh *first, const XMLCh *second) {
                                   PartitionText f(first), s(second);
                                   return addAttrsToArray(p->getAttributes(), a, firstKey, f.get(),
                                                          secondKey, s.get(), count) == SHEAF_OK;
                               });
    });
}

parser_result_s getRunLvlAttrs(DOMElement *element, attribute_value_s ***array) {
    return get1stLvlAttrs(element, array, kRunLevel.first);
}

parser_result_s getDocIndexLvlAttrs(DOMElement *element, attribute_value_s ***array) {
    return get1stLvlAttrs(element, array, kDocLevel.first);
}

parser_result_s getRunIndexLvlAttrs(DOMElement *element, attribute_value_s ***array) {
    return get2ndLvlAttrs(element, array, kRunLevel.first, kRunLevel.second, kRunLevel.both);
}

parser_result_s getDocRunIndexLvlAttrs(DOMElement *element, attribute_value_s ***array) {
    return get2ndLvlAttrs(element, array, kDocLevel.first, kDocLevel.second, kDocLevel.both);
}

/*
 * destroyAttributeValue - free a record of this layer with its texts;
 * NULL ignored.
 */
void destroyAttributeValue(attribute_value_s *attribute) {
    if (!attribute) return;
    destroyAttributeValueContents(*attribute);
    std::free(attribute);
}

void destroyAttributeValueContents(attribute_value_s attribute) {
    delete[] attribute.name;
    delete[] attribute.value;
    char *first = const_cast<char *>(attribute.firstLvlValue);
    char *second = const_cast<char *>(attribute.secondLvlValue);
    XMLString::release(&first);
    XMLString::release(&second);
}

/*
 * freeAttrList - free every record of a list and the list; NULL ignored.
 */
void freeAttrList(attribute_value_s **list) {
    if (!list) return;
    for (attribute_value_s **entry = list; *entry; ++entry)
        destroyAttributeValue(*entry);
    std::free(list);
}

/*
 * addCellIndex - PartIDKeys "CellIndex RunIndex" when the element already
 * has PartIDKeys, else "CellIndex".
 */
parser_result_s addCellIndex(DOMElement *element) {
    if (!element) return result(SHEAF_ERR_ARG_MISSING);
    return guardedResult("addCellIndex", [&] {
        setAttr(element, kPartIDKeys,
                element->hasAttribute(kPartIDKeys) ? kCellIndexRunIndex : kCellIndex);
        return result(SHEAF_OK);
    });
}

} // extern "C"
