// Runs the DevCap codec's family readers on arbitrary bytes parsed as a
// DevCaps document, the way a device's document and its media catalog are
// read: the root with absolute paths, then its first element child and each
// media catalog entry with relative ones. What they store is written with
// the family writers into a fresh document and read from it again. No
// crash, leak or hang, whatever the device sends.
#include "CapAttribute.h"
#include "DeviceCap.h"
#include "XMLFile.h"
#include "XMLUtil.h"

#include <xercesc/dom/DOM.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using Map = DeviceCap::CapabilityMap;

// One set serves every input: the walks keep nothing between calls.
DeviceCap &codec() {
    static DeviceCap *set = new DeviceCap();
    return *set;
}

void release(Map &map) {
    for (auto &entry : map)
        delete entry.second;
    map.clear();
}

XMLUtil::DOMElement *firstElementChild(XMLUtil::DOMElement *element) {
    for (XMLUtil::DOMNode *child = element->getFirstChild(); child != nullptr;
         child = child->getNextSibling()) {
        if (child->getNodeType() == XMLUtil::DOMNode::ELEMENT_NODE)
            return static_cast<XMLUtil::DOMElement *>(child);
    }
    return nullptr;
}

// Writes the map below a fresh DeviceCap root (into an entry DevCap for a
// relative walk), then reads the text written the same way.
void writeAndReadBack(Map &map, bool relative) {
    XMLUtil::DOMElement *root = XMLUtil::newElement("DeviceCap");
    if (root == nullptr) return;
    XMLUtil::DOMElement *target =
        relative ? XMLUtil::createElementByPathName(root, "DevCap[@Name=Entry]") : root;
    codec().writeCapabilities(target, map);
    const std::string text = XMLUtil::toString(root, true, false);
    root->getOwnerDocument()->release();
    XMLFile written(text);
    XMLUtil::DOMElement *again = written.getRoot();
    if (again != nullptr && relative)
        again = XMLUtil::getElementByPathName(again, "DevCap[@Name=Entry]");
    if (again == nullptr) return;
    Map back = relative ? codec().populateCapabilityMapCatalog(again)
                        : codec().populateCapabilityMap(again);
    release(back);
}

void readAndWrite(XMLUtil::DOMElement *element, bool catalog) {
    Map map = catalog ? codec().populateCapabilityMapCatalog(element)
                      : codec().populateCapabilityMap(element);
    writeAndReadBack(map, XMLUtil::getNodeName(element) != "DeviceCap");
    release(map);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    XMLFile file(std::string(reinterpret_cast<const char *>(data), size));
    XMLUtil::DOMElement *root = file.getRoot();
    if (root == nullptr) return 0;
    readAndWrite(root, false);
    if (XMLUtil::DOMElement *child = firstElementChild(root)) readAndWrite(child, false);
    for (XMLUtil::DOMElement *entry :
         XMLUtil::getElementsByXPath(root, "DevCaps[@Name=Media]/DevCap")) {
        readAndWrite(entry, true);
    }
    return 0;
}
