// Runs the DevCap codec's family readers on arbitrary bytes parsed as a
// DevCaps document, the way a device's document and its media catalog are
// read: the root with absolute paths, then its first element child and each
// media catalog entry with relative ones. No crash, leak or hang, whatever
// the device sends.
#include "CapAttribute.h"
#include "DeviceCap.h"
#include "XMLFile.h"
#include "XMLUtil.h"

#include <xercesc/dom/DOM.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using Map = DeviceCap::CapabilityMap;

// One set serves every input: the walks keep nothing between calls.
DeviceCap &codec() {
    static DeviceCap *set = new DeviceCap();
    return *set;
}

void release(Map &map) {
    for (auto &entry : map) delete entry.second;
    map.clear();
}

XMLUtil::DOMElement *firstElementChild(XMLUtil::DOMElement *element) {
    for (XMLUtil::DOMNode *child = element->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        if (child->getNodeType() == XMLUtil::DOMNode::ELEMENT_NODE) return static_cast<XMLUtil::DOMElement *>(child);
    }
    return nullptr;
}

void readAll(XMLUtil::DOMElement *element, bool catalog) {
    Map map = catalog ? codec().populateCapabilityMapCatalog(element) : codec().populateCapabilityMap(element);
    release(map);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    XMLFile file(std::string(reinterpret_cast<const char *>(data), size));
    XMLUtil::DOMElement *root = file.getRoot();
    if (root == nullptr) return 0;
    readAll(root, false);
    if (XMLUtil::DOMElement *child = firstElementChild(root)) readAll(child, false);
    for (XMLUtil::DOMElement *entry : XMLUtil::getElementsByXPath(root, "DevCaps[@Name=Media]/DevCap")) {
        readAll(entry, true);
    }
    return 0;
}
