// Helpers of the JDF family tests: a ticket with an empty job, a writer
// context over a fresh document, and a parsed JDF text with path lookups,
// so that expected documents are checked element by element.
#ifndef SHEAF_JDF_FAMILY_TEST_SUPPORT_H
#define SHEAF_JDF_FAMILY_TEST_SUPPORT_H

#include "dom_test_support.h"
#include "sheaf.h"
#include "sheaf_internal.h"
#include "sheaf_jdf_output.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace sheaf_test {

/* The text attr() gives for an attribute the element does not carry. */
inline constexpr const char *kNone = "(none)";

/* A ticket with an empty job; freed with the holder. */
struct TestTicket {
    sheaf_int_object_s *ticket = nullptr;
    sheaf_int_object_s *job = nullptr;
    TestTicket() {
        EXPECT_EQ(newJobNoDocument(&job), 0);
        EXPECT_EQ(newJobTicketInfoFromJob(&ticket, job), 0);
    }
    ~TestTicket() { destroy(ticket); }
    TestTicket(const TestTicket &) = delete;
    TestTicket &operator=(const TestTicket &) = delete;
};

/* A writer context with the document and root node of a ticket, for
 * running single write steps; text() serialises what they wrote. */
class TestWriter {
  public:
    explicit TestWriter(sheaf_int_object_s *ticket) {
        EXPECT_EQ(createJDFDocument(&context_, "UTF-8").code, 0);
        EXPECT_EQ(writeJDFElement(&context_, ticket).code, 0);
    }
    ~TestWriter() {
        destroyMediaReferences(&context_);
        resetComponentCount(&context_);
        destroyDOMDocument(context_.document);
    }
    TestWriter(const TestWriter &) = delete;
    TestWriter &operator=(const TestWriter &) = delete;
    jdf_template_info_s *ctx() { return &context_; }
    std::string text() const {
        char *text = writeJDFJobTicket(context_.document);
        std::string out = text ? text : "";
        releaseXMLBuffer(text);
        return out;
    }

  private:
    jdf_template_info_s context_{};
};

inline std::string attr(const xercesc::DOMElement *element, const char *name) {
    if (!element) return kNone;
    XMLCh *key = UTF8Transcoder::transcode(name, 0);
    const xercesc::DOMAttr *node = element->getAttributeNode(key);
    UTF8Transcoder::release(&key);
    return node ? utf8(node->getValue()) : kNone;
}

/* One step of a path: "Name" or "Name[Attr=Value]". */
inline bool matches(const xercesc::DOMElement *e, const std::string &step) {
    std::string name = step, key, value;
    size_t open = step.find('[');
    if (open != std::string::npos) {
        name = step.substr(0, open);
        std::string cond = step.substr(open + 1, step.size() - open - 2);
        size_t eq = cond.find('=');
        key = cond.substr(0, eq);
        value = cond.substr(eq + 1);
    }
    if (utf8(e->getTagName()) != name) return false;
    return key.empty() || attr(e, key.c_str()) == value;
}

/* Every element a "/"-separated path of steps reaches below from. */
inline std::vector<xercesc::DOMElement *> findAll(xercesc::DOMElement *from, const std::string &path) {
    std::vector<xercesc::DOMElement *> current{from};
    std::stringstream steps(path);
    std::string step;
    while (std::getline(steps, step, '/')) {
        std::vector<xercesc::DOMElement *> next;
        for (xercesc::DOMElement *e : current)
            for (xercesc::DOMElement *c = e ? e->getFirstElementChild() : nullptr; c; c = c->getNextElementSibling())
                if (matches(c, step)) next.push_back(c);
        current = next;
    }
    return current;
}

inline xercesc::DOMElement *find(xercesc::DOMElement *from, const std::string &path) {
    std::vector<xercesc::DOMElement *> all = findAll(from, path);
    return all.empty() ? nullptr : all.front();
}

/* The child element names of an element, blank-separated. */
inline std::string childNames(const xercesc::DOMElement *e) {
    std::string out;
    for (const xercesc::DOMElement *c = e ? e->getFirstElementChild() : nullptr; c; c = c->getNextElementSibling())
        out += (out.empty() ? "" : " ") + utf8(c->getTagName());
    return out;
}

/* A new child element of parent, or NULL. */
inline xercesc::DOMElement *appendChild(xercesc::DOMElement *parent, const char *name) {
    element_info_s info{nullptr, name, nullptr, nullptr};
    return addElement(parent, &info).code == 0 ? info.element : nullptr;
}

/* A written JDF text, parsed; root() is the JDF node. */
class Jdf {
  public:
    explicit Jdf(const std::string &text) : text_(text), doc_(text_.c_str()) {
        EXPECT_EQ(doc_.result().code, 0) << text_;
    }
    xercesc::DOMElement *root() const { return doc_.doc() ? doc_.doc()->getDocumentElement() : nullptr; }
    xercesc::DOMElement *find(const std::string &path) const { return sheaf_test::find(root(), path); }
    std::vector<xercesc::DOMElement *> findAll(const std::string &path) const {
        return sheaf_test::findAll(root(), path);
    }
    xercesc::DOMElement *pool(const char *name) const { return find(std::string("ResourcePool/") + name); }
    const std::string &text() const { return text_; }

  private:
    std::string text_;
    ParsedDoc doc_;
};

/* The whole ticket written by the writer entry. */
inline std::string writeAll(const TestTicket &t) {
    jdf_template_info_s context{};
    char *text = nullptr;
    EXPECT_EQ(writeJDFString(&context, t.ticket, &text), 0);
    std::string out = text ? text : "";
    releaseJDFString(text);
    return out;
}

/* A JDF document around a resource pool and a link pool, with the Types
 * of an empty job plus the given processes. */
inline std::string jdfText(const std::string &types, const std::string &pool, const std::string &links) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<JDF ID=\"JDF1\" Type=\"Combined\" Types=\"" + types + "\" Status=\"Ready\" "
           "Activation=\"Informative\" Version=\"1.4\" xmlns=\"http://www.CIP4.org/JDFSchema_1_1\" "
           "xmlns:velacrest=\"VelaCrest\"><ResourcePool>" + pool + "</ResourcePool><ResourceLinkPool>" +
           links + "</ResourceLinkPool></JDF>";
}

inline const std::string kEmptyJobTypes = "LayoutPreparation Imposition Interpreting Rendering DigitalPrinting";

/* The ticket read back from a JDF text. */
inline void readInto(const std::string &text, TestTicket &into) {
    EXPECT_EQ(readJDFString(text.c_str(), into.ticket).code, 0);
}

/* The first object of an object attribute (lent), or NULL. */
inline sheaf_int_object_s *firstObj(sheaf_int_object_s *holder, const char *name) {
    sheaf_int_attr_s *a = get(holder, name);
    sheaf_int_object_s *out = nullptr;
    if (a && hasNextValue(a)) out = static_cast<sheaf_int_object_s *>(nextValue(a));
    destroyAttribute(a);
    return out;
}

/* Every object of an object attribute (lent). */
inline std::vector<sheaf_int_object_s *> objs(sheaf_int_object_s *holder, const char *name) {
    std::vector<sheaf_int_object_s *> out;
    sheaf_int_attr_s *a = get(holder, name);
    while (a && hasNextValue(a))
        out.push_back(static_cast<sheaf_int_object_s *>(nextValue(a)));
    destroyAttribute(a);
    return out;
}

/* What intOf and realOf give for an attribute that is not set. */
inline constexpr int kUnset = -99;

/* An integer or real attribute, or the fallback when it is not set. */
inline int intOf(sheaf_int_object_s *holder, const char *name, int fallback = kUnset) {
    sheaf_int_attr_s *a = get(holder, name);
    int out = fallback;
    if (a && hasNextValue(a)) out = *static_cast<int *>(nextValue(a));
    destroyAttribute(a);
    return out;
}

inline double realOf(sheaf_int_object_s *holder, const char *name, double fallback = kUnset) {
    sheaf_int_attr_s *a = get(holder, name);
    double out = fallback;
    if (a && hasNextValue(a)) out = *static_cast<double *>(nextValue(a));
    destroyAttribute(a);
    return out;
}

inline std::string textOf(sheaf_int_object_s *holder, const char *name) {
    sheaf_int_attr_s *a = get(holder, name);
    std::string out = kNone;
    if (a && hasNextValue(a))
        if (const char *t = static_cast<const char *>(nextValue(a))) out = t;
    destroyAttribute(a);
    return out;
}

/* The job's page range of a range, or NULL. */
inline sheaf_int_object_s *pageRangeOf(sheaf_int_object_s *job, long lower, long upper) {
    for (sheaf_int_object_s *range : objs(job, "job-page-ranges")) {
        sheaf_int_attr_s *pages = get(range, "page-range-pages");
        auto *first = pages && hasNextValue(pages) ? static_cast<sheaf_int_range_s *>(nextValue(pages)) : nullptr;
        bool hit = first && getLower(first) == lower && getUpper(first) == upper;
        destroyAttribute(pages);
        if (hit) return range;
    }
    return nullptr;
}

/* A new page range of the job for lower ~ upper (the job takes it). */
inline sheaf_int_object_s *addPageRange(sheaf_int_object_s *job, long lower, long upper) {
    sheaf_int_range_s *range = nullptr;
    EXPECT_EQ(newRange(&range, lower, upper), 0);
    sheaf_int_object_s *pageRange = nullptr;
    EXPECT_EQ(newPageRange(&pageRange, range, nullptr), 0);
    std::vector<void *> values;
    for (sheaf_int_object_s *o : objs(job, "job-page-ranges"))
        values.push_back(o);
    values.push_back(pageRange);
    values.push_back(nullptr);
    EXPECT_EQ(setObjectsAttribute(job, "job-page-ranges", values.data()), 0);
    return pageRange;
}

} // namespace sheaf_test

#endif
