/*
 * read_write_utils.cpp - what the JDF writer and reader share: value reads
 * from the object model, holders of the DOM layer's records, and the list
 * of identified objects the reader builds.
 */
#include "rw_internal.h"
#include "sheaf_jdf_reader.h"
#include "sheaf_jdf_writer.h"

#include <xercesc/dom/DOM.hpp>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace sheaf::rw {

bool Attr::isSet() const {
    if (!attr_) return false;
    resetIterator(attr_);
    if (!hasNextValue(attr_)) return false;
    return isNumeric(vtype(attr_->value_type)) || pointerAt(attr_, 0) != nullptr;
}

std::vector<void *> Attr::pointers() const {
    std::vector<void *> out;
    if (!attr_ || isNumeric(vtype(attr_->value_type))) return out;
    for (int i = 0; i < attr_->count; ++i)
        if (void *p = pointerAt(attr_, i)) out.push_back(p);
    return out;
}

namespace {

/* What a read of a row finds without making an attribute: Unknown when only
 * get can tell (then the slow path answers). */
struct InPlace {
    explicit InPlace(sheaf_int_object_s *obj, const char *name) {
        const sheaf_attr_info_s *row = nullptr;
        void *data = nullptr;
        if (!findRow(obj, name, &row, &data)) return;
        known = true;
        if (!row) return;
        type = vtype(row->value_type);
        set = rowHoldsValue(row, data);
        field = static_cast<char *>(data) + row->field;
    }
    /* The row's list, for a list row. */
    void *const *list() const { return *reinterpret_cast<void *const *const *>(field); }
    /* Lists whose values get hands out as they are stored (not copies). */
    bool lent() const {
        return !isNumeric(type) && type != VType::String && type != VType::IntegerList &&
               type != VType::Unknown;
    }

    bool known = false;
    bool set = false;
    VType type = VType::Unknown;
    const char *field = nullptr;
};

} // namespace

bool hasValue(sheaf_int_object_s *obj, const char *name) {
    InPlace r(obj, name);
    return r.known ? r.set : Attr(obj, name).isSet();
}

bool intValue(sheaf_int_object_s *obj, const char *name, int *out) {
    InPlace r(obj, name);
    if (r.known) {
        if (!r.set || r.type != VType::Integer) return false;
        *out = *reinterpret_cast<const int32_t *>(r.field);
        return true;
    }
    Attr a(obj, name);
    return a.isSet() && firstInt(a.get(), out);
}

bool doubleValue(sheaf_int_object_s *obj, const char *name, double *out) {
    InPlace r(obj, name);
    if (r.known) {
        if (!r.set || r.type != VType::Double) return false;
        *out = *reinterpret_cast<const double *>(r.field);
        return true;
    }
    Attr a(obj, name);
    return a.isSet() && firstDouble(a.get(), out);
}

bool stringValue(sheaf_int_object_s *obj, const char *name, std::string *out) {
    InPlace r(obj, name);
    if (r.known && !r.set) return false;
    /* get hands out the stored text unless it decodes control characters */
    if (r.known && r.type == VType::String && !getControlCharacterDecodingFlag()) {
        *out = static_cast<const char *>(r.list()[0]);
        return true;
    }
    Attr a(obj, name);
    const char *text = a.isSet() ? firstString(a.get()) : nullptr;
    if (!text) return false;
    *out = text;
    return true;
}

void *firstObject(sheaf_int_object_s *obj, const char *name) {
    InPlace r(obj, name);
    if (r.known && (!r.set || isNumeric(r.type))) return nullptr;
    if (r.known && r.lent()) return r.list()[0];
    Attr a(obj, name);
    return a.isSet() ? firstPointer(a.get()) : nullptr;
}

std::vector<void *> objects(sheaf_int_object_s *obj, const char *name) {
    InPlace r(obj, name);
    if (r.known && isNumeric(r.type)) return {};
    if (r.known && r.lent()) {
        std::vector<void *> out;
        for (void *const *p = r.list(); p && *p; ++p)
            out.push_back(*p);
        return out;
    }
    return Attr(obj, name).pointers();
}

void traceParserError(int code) {
    if (code != SHEAF_OK) sheaf_trace("parser_error %i, \n", code);
}

void traceParserError(const parser_result_s &result) { traceParserError(result.code); }

attribute_value_s *const *AttrList::end() const {
    attribute_value_s *const *p = list_;
    while (p && *p)
        ++p;
    return p;
}

element_info_s *const *ElementList::end() const {
    element_info_s *const *p = list_;
    while (p && *p)
        ++p;
    return p;
}

ElementAttr::ElementAttr(DOMElement *element, const char *name) {
    if (element && name) getAttrByName(element, name, &record_);
}

std::string elementName(DOMElement *element) {
    char *name = element ? getElementName(element) : nullptr;
    std::string out = name ? name : "";
    destroyElementName(name);
    return out;
}

bool isNamed(const element_info_s *record, const char *name) {
    return record && record->name && std::strcmp(record->name, name) == 0;
}

parser_result_s setAttr(DOMElement *element, const char *name, const char *value) {
    attribute_value_s attr{name, value, nullptr, nullptr};
    return addAttr(element, &attr);
}

DOMElement *appendElement(DOMElement *parent, const char *name) {
    element_info_s info{nullptr, name, nullptr, nullptr};
    parser_result_s r = addElement(parent, &info);
    traceParserError(r);
    return r.code == SHEAF_OK ? info.element : nullptr;
}

bool tagIs(const DOMElement *element, const char *name) {
    const XMLCh *tag = element->getTagName();
    const unsigned char *p = reinterpret_cast<const unsigned char *>(name);
    /* an ASCII name compares unit by unit; any other through a UTF-8 copy */
    for (; *p && *p < 0x80; ++p, ++tag)
        if (*tag != *p) return false;
    if (!*p) return *tag == 0;
    char *text = UTF8Transcoder::transcode(element->getTagName());
    bool same = text && std::strcmp(text, name) == 0;
    UTF8Transcoder::release(&text);
    return same;
}

std::vector<DOMElement *> childrenNamed(DOMElement *parent, const char *name) {
    std::vector<DOMElement *> out;
    if (!parent) return out;
    for (DOMElement *c = parent->getFirstElementChild(); c; c = c->getNextElementSibling())
        if (!name || tagIs(c, name)) out.push_back(c);
    return out;
}

DOMElement *firstChildNamed(DOMElement *parent, const char *name) {
    if (!parent || !name) return nullptr;
    for (DOMElement *c = parent->getFirstElementChild(); c; c = c->getNextElementSibling())
        if (tagIs(c, name)) return c;
    return nullptr;
}

std::string formatInt(int value) {
    char buffer[SHEAF_INDEX_TEXT_SIZE];
    std::snprintf(buffer, sizeof buffer, "%i", value);
    return buffer;
}

locale_t cLocale() {
    /* Made once; the C locale never changes, and it lives until exit. */
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

std::string formatDouble(const char *format, double value) {
    char buffer[SHEAF_INDEX_TEXT_SIZE];
    /* JDF numbers use "." whatever locale the client process runs in. */
    locale_t c = cLocale();
    locale_t previous = c ? uselocale(c) : static_cast<locale_t>(nullptr);
    std::snprintf(buffer, sizeof buffer, format, value);
    if (c) uselocale(previous);
    return buffer;
}

} // namespace sheaf::rw

extern "C" {

/*
 * destroyIdObjectList() - free each entry's ID and the entry, then the
 * array; the objects belong elsewhere. NULL ignored.
 */
SHEAF_API void destroyIdObjectList(id_object_s **list) {
    if (!list) return;
    for (id_object_s **p = list; *p; ++p) {
        std::free((*p)->ID);
        std::free(*p);
    }
    std::free(list);
}

} // extern "C"
