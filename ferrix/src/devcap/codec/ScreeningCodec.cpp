// Screening: the ScreeningParams resource DevCap with its ProductID and
// Locked states and one ScreenSelector DevCap per source-object group,
// kept in the map as the tree "job-screenings".
#include "DevCapReader.h"
#include "DevCapWriter.h"

#include "CodecText.h"
#include "JDFUtil.h"
#include "StateReader.h"
#include "StateWriter.h"

#include <xercesc/dom/DOM.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

using codec_text::lastStep;

namespace {

const char kScreenings[] = "job-screenings";
const char kObjectTypes[] = "screening-object-types";
const char kSpotFunction[] = "screening-spot-function";

// The selector states by capability name, below a resource DevCap; the
// map's byte order is the order the children are read in.
std::map<std::string, std::string> selectorPaths(const std::string &prefix) {
    // The reader passes the resource path plus "/" and searches from the root. The writer passes
    // an empty prefix, so its paths start at the ScreenSelector step and are resolved below the
    // resource element it has just created.
    const std::string selector = prefix + "DevCap[@Name=ScreenSelector]/";
    return {
        {"screening-family", selector + "StringState[@Name=ScreeningFamily]"},
        {"screening-frequency", selector + "NumberState[@Name=Frequency]"},
        {kObjectTypes, selector + "EnumerationState[@Name=SourceObjects]"},
        {kSpotFunction, selector + "NameState[@Name=SpotFunction]"},
        {"screening-type", selector + "EnumerationState[@Name=ScreeningType]"},
    };
}

// The selector members written after its SourceObjects, in order.
const char *const kSelectorMembers[] = {"screening-family", "screening-frequency", kSpotFunction, "screening-type"};

} // namespace

// Builds the tree top down: product ID and lock state first, then one object-types child per
// ScreenSelector, which carries that selector's other values as its own children. A selector
// without a SourceObjects State is not visited and adds nothing.
void DevCapReader::readJobScreeningElements(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                            std::string xpath, bool relative) {
    const std::string resourcePath = JDFUtil::JDFPathToDevCapPath(xpath, relative);
    XMLUtil::DOMElement *resource = XMLUtil::getElementByXPath(root, resourcePath);
    if (resource == nullptr) return;
    const std::map<std::string, std::string> paths = selectorPaths(resourcePath + "/");

    std::unique_ptr<CapJtObjType> screenings(new CapJtObjType(kScreenings));
    screenings->addChildCapability(
        StateReader::readStateElementByJDFPath(resource, "screening-product-id", "StringState", "@ProductID", false));
    screenings->addChildCapability(
        StateReader::readStateElementByJDFPath(resource, "screening-read-only", "BooleanState", "@Locked", false));

    for (XMLUtil::DOMElement *sourceObjects : XMLUtil::getElementsByXPath(root, paths.at(kObjectTypes))) {
        std::unique_ptr<CapAttribute> types(StateReader::readStateElement(sourceObjects, kObjectTypes));
        // The State's parent is its ScreenSelector DevCap. Looking up the siblings from here by
        // their last path step keeps the values of one selector together; the full path from the
        // root would find the first selector each time.
        auto *selector = static_cast<XMLUtil::DOMElement *>(sourceObjects->getParentNode());
        for (const auto &entry : paths) {
            if (entry.first == kObjectTypes) continue;
            XMLUtil::DOMElement *state = XMLUtil::getElementByXPath(selector, lastStep(entry.second));
            std::unique_ptr<CapAttribute> child(StateReader::readStateElement(state, entry.first));
            if (!child || !types) continue;
            if (entry.first == kSpotFunction) {
                // The conversion runs before reset replaces the pointer, so the string capability
                // is still alive while its names are turned into codes.
                child.reset(convertStringToInteger(kSpotFunction, child.get(), "NameState"));
            }
            types->addChildCapability(child.release());
        }
        screenings->addChildCapability(types.release());
    }
    // The tree is handed over even when no selector was found, so a present resource DevCap is
    // still reported with whatever its two own States gave.
    noDuplicationInsert(map, kScreenings, screenings.release());
}

// Writes back the tree that readJobScreeningElements builds. The resource DevCap is created before
// any child is looked at, so it exists even for a capability without children.
void DevCapWriter::writeJobScreeningElements(XMLUtil::DOMElement *target, CapAttribute *capability,
                                             std::string jdfPath, bool relative) {
    if (target == nullptr || capability == nullptr) return;
    const std::string resourcePath = JDFUtil::JDFPathToDevCapPath(jdfPath, relative);
    if (resourcePath.empty()) return;
    XMLUtil::DOMElement *resource = XMLUtil::createElementByPathName(target, resourcePath);
    if (resource == nullptr) return;
    const std::map<std::string, std::string> paths = selectorPaths("");

    if (auto *product = dynamic_cast<CapStringType *>(capability->getChildCapability("screening-product-id"))) {
        insertOrUpdateState(resource, product, "@ProductID", "StringState", relative);
    }
    if (auto *readOnly = dynamic_cast<CapIntegerType *>(capability->getChildCapability("screening-read-only"))) {
        // The validated capability is a separate object owned here, and it has to live until the
        // State has been written from it.
        std::unique_ptr<CapIntegerType> locked(validateBooleanState(readOnly, "screening-read-only"));
        StateWriter::createStateElementByJDFPath(resource, locked.get(), "BooleanState", "@Locked", relative);
    }
    for (CapAttribute *types : capability->getChildCapabilities(kObjectTypes)) {
        if (types == nullptr) continue;
        // The object types must stand first: addStatesGroup takes the path of the first capability
        // to place the group. With no probe names passed, each object-types child gets a new
        // ScreenSelector, and absent members are simply left out of it.
        std::vector<CapAttribute *> group = {types};
        for (const char *member : kSelectorMembers) {
            if (CapAttribute *child = types->getChildCapability(member)) group.push_back(child);
        }
        addStatesGroup(resource, paths, group);
    }
}
