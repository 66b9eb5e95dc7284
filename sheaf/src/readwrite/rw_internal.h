/*
 * rw_internal.h - what the JDF writer's and reader's sources share: owned
 * holders of attributes and DOM-layer records, value reads from the object
 * model, and the DOM-layer calls they make most. Not installed.
 *
 * Everything here goes through the object functions and the DOM layer of
 * sheaf_dom.h; nothing touches the DOM directly.
 */
#ifndef SHEAF_RW_INTERNAL_H
#define SHEAF_RW_INTERNAL_H

#include "sheaf_dom.h"
#include "sheaf_internal.h"

#include <locale.h>

#include <string>
#include <vector>

namespace sheaf::rw {

using xercesc::DOMElement;

/* An attribute got from an object, destroyed with the holder. */
class Attr {
  public:
    Attr(sheaf_int_object_s *obj, const char *name) : attr_(obj && name ? ::get(obj, name) : nullptr) {}
    explicit Attr(sheaf_int_attr_s *attr) : attr_(attr) {}
    ~Attr() { destroyAttribute(attr_); }
    Attr(const Attr &) = delete;
    Attr &operator=(const Attr &) = delete;
    sheaf_int_attr_s *get() const { return attr_; }
    /* The attribute reads as set: a value other than its not-set default. */
    bool isSet() const;
    /* The values as pointers (objects, texts, value records), in order. */
    std::vector<void *> pointers() const;

  private:
    sheaf_int_attr_s *attr_;
};

/* "Has a value": get yields a value other than its not-set default. */
bool hasValue(sheaf_int_object_s *obj, const char *name);
/* The first value when the attribute reads as set; false otherwise. */
bool intValue(sheaf_int_object_s *obj, const char *name, int *out);
bool doubleValue(sheaf_int_object_s *obj, const char *name, double *out);
bool stringValue(sheaf_int_object_s *obj, const char *name, std::string *out);
/* The first object (or value record) of an attribute, or none (lent). */
void *firstObject(sheaf_int_object_s *obj, const char *name);
/* Every object (or value record) of an attribute, in order (lent). */
std::vector<void *> objects(sheaf_int_object_s *obj, const char *name);

/* "parser_error %i, \n" for a nonzero code. */
void traceParserError(const parser_result_s &result);
void traceParserError(int code);

/* A list of the DOM layer, freed with the holder. */
class AttrList {
  public:
    AttrList() = default;
    ~AttrList() { freeAttrList(list_); }
    AttrList(const AttrList &) = delete;
    AttrList &operator=(const AttrList &) = delete;
    attribute_value_s ***out() { return &list_; }
    attribute_value_s **get() const { return list_; }
    attribute_value_s *const *begin() const { return list_; }
    attribute_value_s *const *end() const;

  private:
    attribute_value_s **list_ = nullptr;
};

class ElementList {
  public:
    ElementList() = default;
    ~ElementList() { freeElementList(list_); }
    ElementList(const ElementList &) = delete;
    ElementList &operator=(const ElementList &) = delete;
    element_info_s ***out() { return &list_; }
    element_info_s **get() const { return list_; }
    element_info_s *const *begin() const { return list_; }
    element_info_s *const *end() const;

  private:
    element_info_s **list_ = nullptr;
};

/* One attribute of an element, freed with the holder. */
class ElementAttr {
  public:
    ElementAttr(DOMElement *element, const char *name);
    ~ElementAttr() { destroyAttributeValue(record_); }
    ElementAttr(const ElementAttr &) = delete;
    ElementAttr &operator=(const ElementAttr &) = delete;
    /* The value, or none when the element has no such attribute. */
    const char *value() const { return record_ ? record_->value : nullptr; }

  private:
    attribute_value_s *record_ = nullptr;
};

/* The element's tag name ("" for none). */
std::string elementName(DOMElement *element);
/* Whether the element is named so. */
bool isNamed(const element_info_s *record, const char *name);
/* The element's tag name is name (UTF-8). */
bool tagIs(const DOMElement *element, const char *name);

/* Set one attribute on the element itself; the code of the DOM layer. */
parser_result_s setAttr(DOMElement *element, const char *name, const char *value);
/* Append a child element; NULL on failure (traced). */
DOMElement *appendElement(DOMElement *parent, const char *name);
/* The child elements of parent named so (every child for a NULL name), in
 * document order; none for a NULL parent. */
std::vector<DOMElement *> childrenNamed(DOMElement *parent, const char *name);
/* The first child element named so, or NULL. */
DOMElement *firstChildNamed(DOMElement *parent, const char *name);

/* Formatting of numbers as the writer writes them, in the C locale. */
std::string formatInt(int value); /* "%i" */
std::string formatDouble(const char *format, double value);
/* The C locale, for number texts that must not follow the client's locale;
 * none when it cannot be made. */
locale_t cLocale();

} // namespace sheaf::rw

#endif /* SHEAF_RW_INTERNAL_H */
