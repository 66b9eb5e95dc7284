// Rendering intents and intent sources: 32 capabilities, one per colour
// space and page object, kept as RenderingIntent and
// velacrest:RenderingIntentSource States of the ColorSpaceConversionOp that
// the op's SourceCS and SourceObjects States name.
#include "ColourGrouping.h"
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "JDFUtil.h"

#include <string>

namespace {

const char kBaseName[] = "job-color-rendering-intent";
const char kIntentState[] = "RenderingIntent";
const char kSourceState[] = "velacrest:RenderingIntentSource";

// Object parts of the names by object-type code.
const char *const kObjectParts[] = {"", "", "-image", "-line-art", "-smooth-shades", "-text"};

struct IntentMember {
    const char *colourPart;
    const char *colourSpace;
    bool source;
};

// The op's State steps below the DevCap path of the JDF path.
std::string opPrefix(const std::string &container) {
    return container + "/" + colour_grouping::OP_STEP + "/";
}

// One member: the names of its colour space (from code 2 for the intent
// sources, which have no "All" variant), read from the ops of its colour
// space.
void readIntents(DevCapReader &reader, XMLUtil::DOMElement *root, DevCapReader::CapabilityMap &map,
                 const std::string &jdfPath, bool relative, const IntentMember &member) {
    if (root == nullptr) return;
    const std::string container = JDFUtil::JDFPathToDevCapPath(jdfPath, relative);
    if (container.empty() || XMLUtil::getElementByXPath(root, container) == nullptr) return;
    const std::string prefix = opPrefix(container);
    DevCapReader::CodeNames names;
    for (int code = member.source ? 2 : 1; code <= 5; ++code) {
        names[code] = std::string(kBaseName) + member.colourPart + kObjectParts[code] + (member.source ? "-source" : "");
    }
    const std::string state = std::string("EnumerationState[@Name=") + (member.source ? kSourceState : kIntentState) + "]";
    reader.readStatesBySourceObjectsCS(root, map, names, prefix + state, prefix + "EnumerationState[@Name=SourceObjects]",
                                       prefix + "EnumerationState[@Name=SourceCS]", member.colourSpace);
}

} // namespace

void DevCapReader::readJobRenderingIntent(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                          std::string jdfPath, bool relative) {
    readIntents(*this, root, map, jdfPath, relative, {"", "All", false});
}

void DevCapReader::readJobRenderingIntentCMYK(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                              std::string jdfPath, bool relative) {
    readIntents(*this, root, map, jdfPath, relative, {"-cmyk", "ICCCMYK", false});
}

void DevCapReader::readJobRenderingIntentCMYKSource(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                                    std::string jdfPath, bool relative) {
    readIntents(*this, root, map, jdfPath, relative, {"-cmyk", "ICCCMYK", true});
}

void DevCapReader::readJobRenderingIntentGray(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                              std::string jdfPath, bool relative) {
    readIntents(*this, root, map, jdfPath, relative, {"-gray", "ICCGray", false});
}

void DevCapReader::readJobRenderingIntentGraySource(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                                    std::string jdfPath, bool relative) {
    readIntents(*this, root, map, jdfPath, relative, {"-gray", "ICCGray", true});
}

void DevCapReader::readJobRenderingIntentRGB(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                             std::string jdfPath, bool relative) {
    readIntents(*this, root, map, jdfPath, relative, {"-rgb", "ICCRGB", false});
}

void DevCapReader::readJobRenderingIntentRGBSource(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                                   std::string jdfPath, bool relative) {
    readIntents(*this, root, map, jdfPath, relative, {"-rgb", "ICCRGB", true});
}

void DevCapWriter::writeJobRenderingIntent(XMLUtil::DOMElement *target, CapAttribute *capability,
                                           std::string jdfPath, bool relative) {
    if (target == nullptr || capability == nullptr) return;
    const std::string path = JDFUtil::JDFPathToDevCapPath(jdfPath, relative);
    if (path.empty()) return;
    // The container comes first: it is there even for a name without a code.
    XMLUtil::DOMElement *container = XMLUtil::createElementByPathName(target, path);
    const std::string name = capability->getName();
    const auto code = attrNameToObjTypeMap.find(name);
    if (container == nullptr || code == attrNameToObjTypeMap.end()) return;
    const bool source = name.find("-source") != std::string::npos;
    colour_grouping::writeGrouped(*this, container, capability,
                                  std::string("EnumerationState[@Name=") + (source ? kSourceState : kIntentState) + "]",
                                  code->second, colour_grouping::colourSpaceOf(name));
}
