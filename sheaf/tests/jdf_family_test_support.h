// Helpers of the JDF family tests beside those of the writer's and
// reader's tests: a parsed JDF text with path lookups, so that expected
// documents are checked element by element, hand-written tickets, and the
// objects a read gives back.
#ifndef SHEAF_JDF_FAMILY_TEST_SUPPORT_H
#define SHEAF_JDF_FAMILY_TEST_SUPPORT_H

#include "jdf_test_support.h"
#include "sheaf.h"
#include "sheaf_internal.h"
#include "sheaf_jdf_output.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace sheaf_test {

/* What attr() gives for an attribute the element does not carry. */
inline constexpr const char *kNone = "";
/* What intOf and doubleOf give for an attribute that is not set. */
inline constexpr int kUnset = -12345;

/* The text of the document a writer context holds. */
inline std::string documentText(Writer &w) {
    char *text = writeJDFJobTicket(w.ctx()->document);
    std::string out = text ? text : "";
    releaseXMLBuffer(text);
    return out;
}

/* One step of a path: "Name" or "Name[Attr=Value]". */
inline bool matches(xercesc::DOMElement *e, const std::string &step) {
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
inline void readInto(const std::string &text, Ticket &into) {
    EXPECT_EQ(readJDFString(text.c_str(), into.get()).code, 0);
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
    sheaf_int_object_s *added = pageRange(lower, upper);
    std::vector<void *> values;
    for (sheaf_int_object_s *o : objs(job, "job-page-ranges"))
        values.push_back(o);
    values.push_back(added);
    values.push_back(nullptr);
    EXPECT_EQ(setObjectsAttribute(job, "job-page-ranges", values.data()), 0);
    return added;
}

} // namespace sheaf_test

#endif
