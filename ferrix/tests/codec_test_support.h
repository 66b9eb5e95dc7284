// Small builders and a document fixture for the codec family tests: a
// capability is made in one expression, a DevCaps document is compared as
// its serialised text.
#ifndef FERRIX_TESTS_CODEC_TEST_SUPPORT_H
#define FERRIX_TESTS_CODEC_TEST_SUPPORT_H

#include "CapDoubleType.h"
#include "CapIntegerType.h"
#include "CapJtObjType.h"
#include "CapStringType.h"
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "XMLFile.h"
#include "capability_text.h"
#include "XMLUtil.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>

#include <algorithm>
#include <initializer_list>
#include <regex>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace codec_test {

using Ranges = std::vector<std::pair<double, double>>;

inline CapIntegerType *ints(const std::string &name, std::initializer_list<std::pair<long, long>> ranges,
                            bool hasDefault = false, long defaults = 0) {
    auto *cap = new CapIntegerType(name);
    for (const auto &range : ranges) cap->addRange(range.first, range.second);
    if (hasDefault) cap->setDefault(defaults);
    return cap;
}

inline CapDoubleType *doubles(const std::string &name, const Ranges &ranges, bool hasDefault = false,
                              double defaults = 0) {
    auto *cap = new CapDoubleType(name);
    for (const auto &range : ranges) cap->addRange(range.first, range.second);
    if (hasDefault) cap->setDefault(defaults);
    return cap;
}

inline CapStringType *strings(const std::string &name, std::initializer_list<const char *> values,
                              const char *defaults = nullptr) {
    auto *cap = new CapStringType(name);
    for (const char *value : values) cap->addValue(value);
    if (defaults != nullptr) cap->setDefault(defaults);
    return cap;
}

// The capability with the children added, for nesting in one expression.
template <typename Capability>
Capability *with(Capability *parent, std::initializer_list<CapAttribute *> children) {
    for (CapAttribute *child : children) parent->addChildCapability(child);
    return parent;
}

inline CapJtObjType *object(const std::string &name, std::initializer_list<CapAttribute *> children) {
    return with(new CapJtObjType(name), children);
}

// True when every fragment occurs in the text, each after the one before;
// a fragment starting with "!" must not occur at all.
inline ::testing::AssertionResult inOrder(const std::string &text, std::initializer_list<std::string> fragments) {
    std::size_t at = 0;
    for (const std::string &fragment : fragments) {
        if (!fragment.empty() && fragment[0] == '!') {
            if (text.find(fragment.substr(1)) != std::string::npos) {
                return ::testing::AssertionFailure() << "unexpected " << fragment.substr(1) << " in " << text;
            }
            continue;
        }
        const std::size_t found = text.find(fragment, at);
        if (found == std::string::npos) {
            return ::testing::AssertionFailure() << "missing (in order) " << fragment << " in " << text;
        }
        at = found + fragment.size();
    }
    return ::testing::AssertionSuccess();
}

// How often the needle occurs in the text.
inline std::size_t count(const std::string &text, const std::string &needle) {
    std::size_t n = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++n;
    return n;
}

// A capability as text with its children in name order at every level and
// without the string kind, which the readers choose by state.
inline std::string canonical(const CapAttribute *cap) {
    std::string own = capability_text::render(cap);
    const std::size_t children = own.find(" child(");
    if (children != std::string::npos) own.resize(children);
    own = std::regex_replace(own, std::regex(" state=[0-9]"), "");
    std::vector<std::string> texts;
    for (int i = 0; i < cap->getChildCapabilitiesCount(); ++i) texts.push_back(canonical(cap->getChildCapability(i)));
    std::stable_sort(texts.begin(), texts.end());
    for (const std::string &child : texts) own += " child(" + child + ")";
    return own;
}

// A fresh document whose root element has the given name, released with the
// fixture; the capability log goes to a private file.
class DocumentTest : public LogCapture {
  protected:
    void TearDown() override {
        for (XMLUtil::DOMDocument *document : documents) document->release();
        documents.clear();
        LogCapture::TearDown();
    }
    XMLUtil::DOMElement *newRoot(const std::string &name = "DeviceCap") {
        XMLUtil::DOMElement *root = XMLUtil::newElement(name);
        documents.push_back(root->getOwnerDocument());
        return root;
    }
    // A root element parsed from text, kept with the fixture.
    XMLUtil::DOMElement *parse(const std::string &text) {
        files.emplace_back(new XMLFile(text));
        return files.back()->getRoot();
    }
    static std::string text(XMLUtil::DOMElement *element) { return XMLUtil::toString(element, false, false); }
    std::vector<XMLUtil::DOMDocument *> documents;
    std::vector<std::unique_ptr<XMLFile>> files;
};

// A document fixture with a reader, a writer and the capability map they
// share, freed after each test.
class CodecMapTest : public DocumentTest {
  protected:
    void TearDown() override {
        clearMap();
        DocumentTest::TearDown();
    }
    void clearMap() {
        for (auto &held : map) delete held.second;
        map.clear();
    }
    // The text of the named capability, or "absent".
    std::string entry(const std::string &name) const { return capability_text::entry(map, name); }
    DevCapReader reader;
    DevCapWriter writer;
    DevCapReader::CapabilityMap map;
};

// A new DeviceCap document for writing, and the element written below: the
// root, or in the relative setting its entry DevCap.
struct Target {
    explicit Target(bool relative = false) {
        document = XMLUtil::newElement("DeviceCap");
        root = relative ? XMLUtil::createElementByPathName(document, "DevCap[@Name=Entry]") : document;
    }
    ~Target() { document->getOwnerDocument()->release(); }
    Target(const Target &) = delete;
    Target &operator=(const Target &) = delete;
    std::string text() const { return XMLUtil::toString(document, true, false); }
    XMLUtil::DOMElement *document;
    XMLUtil::DOMElement *root;
};

} // namespace codec_test

#endif // FERRIX_TESTS_CODEC_TEST_SUPPORT_H
