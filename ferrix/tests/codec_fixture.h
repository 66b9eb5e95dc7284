// Small documents and capability maps for the DevCap codec tests.
#ifndef FERRIX_TESTS_CODEC_FIXTURE_H
#define FERRIX_TESTS_CODEC_FIXTURE_H

#include "CapIntegerType.h"
#include "XMLFile.h"
#include "XMLUtil.h"
#include "capability_text.h"
#include "owned_map.h"

#include <xercesc/dom/DOM.hpp>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace codec_fixture {

// A DevCaps document: parsed from text, or new with a DeviceCap root. The
// relative form works below the root's child DevCap "Entry", as a media
// catalog entry does.
class Document {
  public:
    explicit Document(bool relative = false) : created(XMLUtil::newElement("DeviceCap")) {
        entry = relative ? XMLUtil::createElementByPathName(created, "DevCap[@Name=Entry]") : created;
    }
    explicit Document(const std::string &text, bool relative = false) : parsed(new XMLFile(text)) {
        entry = parsed->getRoot();
        if (relative && entry != nullptr) entry = XMLUtil::getElementByPathName(entry, "DevCap[@Name=Entry]");
    }
    ~Document() {
        if (created != nullptr) created->getOwnerDocument()->release();
    }
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    XMLUtil::DOMElement *root() const { return created != nullptr ? created : parsed->getRoot(); }
    XMLUtil::DOMElement *base() const { return entry; }
    std::string text() const { return XMLUtil::toString(root(), false, false); }

  private:
    XMLUtil::DOMElement *created = nullptr;
    std::unique_ptr<XMLFile> parsed;
    XMLUtil::DOMElement *entry = nullptr;
};

// A capability map that frees what it holds.
struct Map : OwnedMap {
    // The text of the named capability, "null" when absent.
    std::string render(const std::string &name) const {
        const auto found = map.find(name);
        return capability_text::render(found == map.end() ? nullptr : found->second);
    }
};

inline std::unique_ptr<CapIntegerType> integer(const std::string &name,
                                               std::initializer_list<std::pair<long, long>> ranges) {
    // An empty name stands for an unnamed component.
    std::unique_ptr<CapIntegerType> codes(name.empty() ? new CapIntegerType() : new CapIntegerType(name));
    for (const auto &range : ranges) codes->addRange(range.first, range.second);
    return codes;
}

inline std::unique_ptr<CapIntegerType> integer(const std::string &name,
                                               std::initializer_list<std::pair<long, long>> ranges,
                                               long defaultValue) {
    std::unique_ptr<CapIntegerType> codes = integer(name, ranges);
    codes->setDefault(defaultValue);
    return codes;
}

// A DeviceCap document of the content.
inline std::string doc(const std::string &content) { return "<DeviceCap>" + content + "</DeviceCap>"; }

// The layout preparation DevCaps with one DevCap of the content.
inline std::string layout(const std::string &content) {
    return "<DevCaps Name=\"LayoutPreparationParams\"><DevCap>" + content + "</DevCap></DevCaps>";
}

} // namespace codec_fixture

#endif // FERRIX_TESTS_CODEC_FIXTURE_H
