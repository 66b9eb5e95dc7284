// DevCap State elements as a device may send them: every element of the
// input is read under the names that steer the reader, each capability read
// is written back and read again, and nothing may crash, hang or leak.
#include "JtRuntimeException.h"
#include "StateReader.h"
#include "StateWriter.h"
#include "XMLFile.h"

#include <xercesc/dom/DOM.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

const char *const kNames[] = {"Register", "Dimension", "velacrest:DimensionInUnits", "NumberUp",
                              "media-print-registration-duplex-back-y",
                              "media-print-registration-duplex-front-y",
                              "media-print-registration-tumble-back-y",
                              "media-print-registration-tumble-front-y",
                              "media-print-registration-simplex-y", "mark-text-font-color-rgb",
                              "hole-making-count", "job-hold", "plain-name"};

// Every element below the node in document order; a loop rather than
// recursion, so that deep nesting cannot exhaust the stack.
void collect(xercesc::DOMNode *node, std::vector<XMLUtil::DOMElement *> &elements) {
    xercesc::DOMNode *child = node->getFirstChild();
    while (child != nullptr) {
        if (child->getNodeType() == xercesc::DOMNode::ELEMENT_NODE) {
            elements.push_back(static_cast<XMLUtil::DOMElement *>(child));
            if (child->getFirstChild() != nullptr) {
                child = child->getFirstChild();
                continue;
            }
        }
        while (child != node && child->getNextSibling() == nullptr)
            child = child->getParentNode();
        child = child == node ? nullptr : child->getNextSibling();
    }
}

CapAttribute *readGuarded(XMLUtil::DOMElement *element, const std::string &name) {
    try {
        return StateReader::readStateElement(element, name);
    } catch (const JtRuntimeException &) {
        return nullptr; // a refused duration passes its exception on
    }
}

void rewrite(CapAttribute *cap, const std::string &kind, const std::string &name) {
    XMLUtil::DOMElement *root = XMLUtil::newElement("DeviceCap");
    if (root == nullptr) return;
    XMLUtil::DOMElement *state = StateWriter::createStateElement(cap, kind, "Fuzzed", root->getOwnerDocument());
    if (state != nullptr) {
        root->appendChild(state);
        XMLFile again(XMLUtil::toString(root, true, false));
        if (again.getRoot() != nullptr && again.getRoot()->getFirstElementChild() != nullptr) {
            delete readGuarded(again.getRoot()->getFirstElementChild(), name);
        }
    }
    root->getOwnerDocument()->release();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    XMLFile file(std::string(reinterpret_cast<const char *>(data), size));
    if (file.getRoot() == nullptr) return 0;
    std::vector<XMLUtil::DOMElement *> elements{file.getRoot()};
    collect(file.getRoot(), elements);
    for (XMLUtil::DOMElement *element : elements) {
        const std::string kind = XMLUtil::getNodeName(element);
        for (const char *name : kNames) {
            std::unique_ptr<CapAttribute> cap(readGuarded(element, name));
            if (cap) rewrite(cap.get(), kind, name);
        }
    }
    return 0;
}
