// Helpers of the JDF writer's and reader's tests: tickets that free
// themselves, a writer context with its document, and parsed texts.
#ifndef SHEAF_JDF_TEST_SUPPORT_H
#define SHEAF_JDF_TEST_SUPPORT_H

#include "dom_test_support.h"
#include "sheaf.h"
#include "sheaf_jdf_reader.h"
#include "sheaf_jdf_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sheaf_test {

/* A ticket with a job and one document, destroyed with the holder. */
class Ticket {
  public:
    Ticket() {
        sheaf_int_object_s *document = nullptr, *job = nullptr;
        newDocument(&document, nullptr);
        newJob(&job, document);
        newJobTicketInfoFromJob(&ticket_, job);
    }
    ~Ticket() {
        if (ticket_) destroy(ticket_);
    }
    Ticket(const Ticket &) = delete;
    Ticket &operator=(const Ticket &) = delete;
    sheaf_int_object_s *get() const { return ticket_; }
    sheaf_int_object_s *job() const { return getJob(ticket_); }
    /* Hand the ticket over (the holder no longer frees it). */
    sheaf_int_object_s *release() {
        sheaf_int_object_s *t = ticket_;
        ticket_ = nullptr;
        return t;
    }

  private:
    sheaf_int_object_s *ticket_ = nullptr;
};

/* The ticket's JDF text; empty when writing fails. */
inline std::string writeText(sheaf_int_object_s *ticket) {
    char *text = nullptr;
    std::string out;
    if (writeJobTicketString(ticket, &text) == 0 && text) out = text;
    releaseJobTicketString(text);
    return out;
}

/* A writer context with its document and root node for a ticket, as the
 * writer has them before its steps run; freed with the holder. */
class Writer {
  public:
    explicit Writer(sheaf_int_object_s *ticket) {
        EXPECT_EQ(createJDFDocument(&c_, "UTF-8").code, 0);
        EXPECT_EQ(writeJDFElement(&c_, ticket).code, 0);
    }
    ~Writer() {
        destroyMediaReferences(&c_);
        destroyDOMDocument(c_.document);
    }
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;
    jdf_template_info_s *ctx() { return &c_; }
    xercesc::DOMElement *root() const { return c_.jdfElement; }
    std::string pool() const { return c_.resourcePool ? outline(c_.resourcePool) : ""; }
    std::string links() const { return c_.resourceLinkPool ? outline(c_.resourceLinkPool) : ""; }

  private:
    jdf_template_info_s c_{};
};

/* The value of an element's attribute ("" when absent). */
inline std::string attr(xercesc::DOMElement *element, const char *name) {
    attribute_value_s *record = nullptr;
    getAttrByName(element, name, &record);
    std::string value = record && record->value ? record->value : "";
    destroyAttributeValue(record);
    return value;
}

/* The child elements of an element named so, in order. */
inline std::vector<xercesc::DOMElement *> children(xercesc::DOMElement *element,
                                                   const char *name = nullptr) {
    std::vector<xercesc::DOMElement *> out;
    element_info_s **list = nullptr;
    getElements(element, &list);
    for (element_info_s **e = list; e && *e; ++e)
        if (!name || std::string((*e)->name) == name) out.push_back((*e)->element);
    freeElementList(list);
    return out;
}

/* The first child element named so, or NULL. */
inline xercesc::DOMElement *child(xercesc::DOMElement *element, const char *name) {
    std::vector<xercesc::DOMElement *> found = children(element, name);
    return found.empty() ? nullptr : found.front();
}

/* A text attribute of an object ("" when not set). */
inline std::string textOf(sheaf_int_object_s *obj, const char *name) {
    sheaf_int_attr_s *a = get(obj, name);
    std::string out;
    if (a && hasNextValue(a))
        if (const char *v = static_cast<const char *>(nextValue(a))) out = v;
    destroyAttribute(a);
    return out;
}

/* An integer or double attribute of an object; fallback when not set. */
inline int intOf(sheaf_int_object_s *obj, const char *name, int fallback = -12345) {
    sheaf_int_attr_s *a = get(obj, name);
    int out = fallback;
    if (a && hasNextValue(a)) out = *static_cast<int *>(nextValue(a));
    destroyAttribute(a);
    return out;
}

inline double doubleOf(sheaf_int_object_s *obj, const char *name, double fallback = -12345.0) {
    sheaf_int_attr_s *a = get(obj, name);
    double out = fallback;
    if (a && hasNextValue(a)) out = *static_cast<double *>(nextValue(a));
    destroyAttribute(a);
    return out;
}

/* Whether an attribute reads as set. */
inline bool isSet(sheaf_int_object_s *obj, const char *name) {
    sheaf_int_attr_s *a = get(obj, name);
    bool set = a && hasNextValue(a);
    destroyAttribute(a);
    return set;
}

/* A page range over lower ~ upper, with an optional attribute set on it. */
inline sheaf_int_object_s *pageRange(long lower, long upper) {
    sheaf_int_range_s *pages = nullptr;
    newRange(&pages, lower, upper);
    sheaf_int_object_s *range = nullptr;
    newPageRange(&range, pages, nullptr);
    return range;
}

} // namespace sheaf_test

#endif
