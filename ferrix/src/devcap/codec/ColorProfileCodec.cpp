// Colour profiles: output profiles in side partitions of the profile
// container, input profiles as ops directly in it, each op naming its file
// in a FileSpec DevCap; a MediaRef marks the profiles bound to a medium. The
// reference output profile is three States at JDF paths.
#include "DevCapReader.h"
#include "DevCapUtil.h"
#include "DevCapWriter.h"
#include "DomText.h"
#include "JDFUtil.h"
#include "StateReader.h"
#include "StateWriter.h"
#include "Util.h"

#include <xercesc/dom/DOM.hpp>

#include <memory>
#include <vector>

namespace {

using DOMElement = XMLUtil::DOMElement;
using DOMDocument = XMLUtil::DOMDocument;

const char kParams[] = "ColorSpaceConversionParams";
const char kOp[] = "ColorSpaceConversionOp";
// scopeOf looks for this nesting and appendMediaRef builds it; the two must change together or
// media profiles would be read back as job profiles.
const char kMediaRefPath[] = "DevCap[@Name='SourceResource']/DevCap[@Name='MediaRef']";
const char kReferenceName[] = "job-color-profile-reference-output";
// The presence of a State at this path is what tells the reader that a reference output profile
// exists.
const char kUsagePath[] = "ColorSpaceConversionParams/@ICCProfileUsage";
const char kResourceUsagePath[] = "LayoutElement/ElementColorParams/FileSpec/@ResourceUsage";
const char kFileNamePath[] = "LayoutElement/ElementColorParams/FileSpec/@UserFileName";
// Names shorter than this lack the object or colour part ("job-", "media-").
const std::size_t kShortestName = 7;

// Pairs a piece of a capability name with its value in the document. The tables are searched in
// both directions, so parts and values must each stay unique.
struct Keyword {
    const char *part;
    const char *value;
};

// Object parts of the names and their SourceObjects values.
const Keyword kObjects[] = {
    {"text", "Text"}, {"line-art", "LineArt"}, {"smooth-shades", "SmoothShades"}, {"image", "ImagePhotographic"}};
const Keyword kColours[] = {{"cmyk", "ICCCMYK"}, {"gray", "ICCGray"}, {"rgb", "ICCRGB"}};

// Turns "line-art" into "LineArt". An unknown part comes back unchanged, which the input writer
// relies on to recognise "all".
std::string valueOf(const std::string &part) {
    for (const Keyword &keyword : kObjects) {
        if (part == keyword.part) return keyword.value;
    }
    return part;
}

// "-text" for "Text"; "" for "All" and unknown values.
std::string partOf(const std::string &value) {
    for (const Keyword &keyword : kObjects) {
        if (value == keyword.value) return std::string("-") + keyword.part;
    }
    return std::string();
}

// The profile container's path: the JDF path's DevCap path for a document,
// below the entry's ColorSpaceConversionParams DevCap for a catalog entry.
std::string containerPath(const std::string &jdfPath, bool relative) {
    const std::string devCapPath = JDFUtil::JDFPathToDevCapPath(jdfPath, relative);
    if (!relative) return devCapPath;
    const std::string entry = std::string("DevCap[@Name=") + kParams + "]";
    // An empty inner path gives the entry alone, since a joined path would end in a bare slash.
    return devCapPath.empty() ? entry : entry + "/" + devCapPath;
}

// Takes the first EnumerationState whatever its Name, so it depends on order: Side has to lead in
// a partition and SourceObjects in an output op. The writers below append them first for this
// reason.
std::string firstEnumerationList(const DOMElement *element) {
    const DOMElement *state = XMLUtil::getElementByTagName(element, "EnumerationState");
    return state ? XMLUtil::getAttributeByPathName(state, "@AllowedValueList") : std::string();
}

// Selects the State by Name, so unlike firstEnumerationList it does not depend on order. A missing
// State gives an empty text.
std::string listOf(const DOMElement *element, const std::string &stateName) {
    const DOMElement *state = XMLUtil::getElementByTagName(element, "EnumerationState[@Name=" + stateName + "]");
    return state ? XMLUtil::getAttributeByPathName(state, "@AllowedValueList") : std::string();
}

std::string scopeOf(const DOMElement *op) {
    return XMLUtil::getElementByXPath(op, kMediaRefPath) != nullptr ? "media-" : "job-";
}

// Gathers the children up front. The element must not be null, as it is dereferenced at once.
std::vector<DOMElement *> childElements(const DOMElement *element) {
    std::vector<DOMElement *> children;
    for (auto *child = element->getFirstElementChild(); child; child = child->getNextElementSibling()) {
        children.push_back(child);
    }
    return children;
}

// Reads the file-name State under the name built from the op and stores it.
void storeProfile(DevCapReader &reader, DevCapReader::CapabilityMap &map, const std::string &name,
                  DOMElement *fileNames) {
    // "job-" has 4 characters and "media-" 6, so a name made of the scope alone is dropped. An
    // input op with objects "All" and an unknown colour space ends here.
    if (name.size() < kShortestName) return;
    if (CapAttribute *profile = StateReader::readStateElement(fileNames, name)) {
        reader.noDuplicationInsert(map, name, profile);
    }
}

// A State of one value and no default, as the profile ops carry them.
DOMElement *oneValueState(DOMDocument *document, const std::string &kind, const std::string &name,
                          const std::string &value) {
    CapStringType state(name);
    state.addValue(value);
    return StateWriter::createStateElement(&state, kind, name, document);
}

// Accepts null on either side, so the result of createStateElement can be passed straight in
// without a check.
void appendState(DOMElement *parent, DOMElement *state) {
    if (parent != nullptr && state != nullptr) parent->appendChild(state);
}

// The new element belongs to the document but has no parent yet; the caller has to append it. An
// empty name leaves the Name attribute off.
DOMElement *newDevCap(DOMDocument *document, const std::string &name) {
    DOMElement *devCap = dom_text::createElement(document, "DevCap");
    if (!name.empty()) dom_text::setAttribute(devCap, "Name", name);
    return devCap;
}

void appendMediaRef(DOMDocument *document, DOMElement *op) {
    DOMElement *resource = newDevCap(document, "SourceResource");
    resource->appendChild(newDevCap(document, "MediaRef"));
    op->appendChild(resource);
}

// The writers' common start: the document, the container (found or
// created) and the name's parts; false when nothing more is written.
bool profileTarget(DOMElement *root, CapAttribute *capability, const std::string &jdfPath, bool relative,
                   DOMElement *&container, std::vector<std::string> &parts) {
    if (root == nullptr || capability == nullptr) return false;
    const std::string path = containerPath(jdfPath, relative);
    if (path.empty()) return false;
    container = XMLUtil::createElementByPathName(root, path);
    if (container == nullptr) return false;
    Util::tokenize(capability->getName(), parts, "-");
    // Both name forms have 5 to 7 parts: "job-color-profile-output-back" has 5,
    // "media-color-profile-input-cmyk-line-art" has 7. The callers index up to parts[4] without a
    // check of their own and depend on this lower bound.
    return parts.size() >= 5 && parts.size() <= 7;
}

// Joins the half-open range from..to, which must lie within parts. For
// "media-color-profile-output-line-art-front", the range 4 to 6 gives "line-art"; an empty range
// gives an empty text.
std::string joined(const std::vector<std::string> &parts, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) text += (i == from ? "" : "-") + parts[i];
    return text;
}

} // namespace

// Rebuilds each capability name from the structure: the scope from the MediaRef, the objects from
// the op and the side from the partition around it.
void DevCapReader::readJobAndMediaColorProfileOutputElements(XMLUtil::DOMElement *root, std::string,
                                                             CapabilityMap &map, std::string jdfPath,
                                                             bool relative) {
    if (root == nullptr) return;
    DOMElement *container = XMLUtil::getElementByPathName(root, containerPath(jdfPath, relative));
    if (container == nullptr) return;
    // Any child is taken as a partition, the PartIDKeys State included; a child without DevCaps
    // adds nothing.
    for (DOMElement *partition : childElements(container)) {
        const std::string side = firstEnumerationList(partition);
        for (DOMElement *op : XMLUtil::getElementsByTagName(partition, "DevCap", false)) {
            const std::string objects = firstEnumerationList(op);
            if (objects.empty()) continue;
            // The prefixed name is the one createCSCParams has written for output profiles. Input
            // profiles use a plain FileSpec instead.
            DOMElement *fileNames = XMLUtil::getElementByXPath(op, "DevCap[@Name='velacrest:FileSpec']/StringState");
            if (fileNames == nullptr) continue;
            // Unknown objects append nothing, so that "job--back" stays as
            // stored documents have it.
            std::string name = scopeOf(op);
            const std::string part = partOf(objects);
            // partOf gives "" for "All" as well as for unknown values, hence the separate test. A
            // MediaRef, LineArt and Front give "media-color-profile-output-line-art-front".
            if (objects == "All" || !part.empty()) name += "color-profile-output" + part;
            if (side == "Back") name += "-back";
            if (side == "Front") name += "-front";
            storeProfile(*this, map, name, fileNames);
        }
    }
}

// Here the ops are direct children of the container, with no partition level and no side in the
// name. ICCGray with SmoothShades and no MediaRef gives
// "job-color-profile-input-gray-smooth-shades".
void DevCapReader::readJobAndMediaColorProfileInputElements(XMLUtil::DOMElement *root, std::string,
                                                            CapabilityMap &map, std::string jdfPath,
                                                            bool relative) {
    if (root == nullptr) return;
    DOMElement *container = XMLUtil::getElementByPathName(root, containerPath(jdfPath, relative));
    if (container == nullptr) return;
    for (DOMElement *op : childElements(container)) {
        const std::string objects = listOf(op, "SourceObjects");
        const std::string colourSpace = listOf(op, "SourceCS");
        DOMElement *fileNames = XMLUtil::getElementByXPath(op, "DevCap[@Name=FileSpec]/StringState");
        // Also passes over children that are not profile ops, since those have no file names at
        // this path.
        if (fileNames == nullptr) continue;
        std::string name = scopeOf(op);
        for (const Keyword &colour : kColours) {
            if (colourSpace == colour.value) name += std::string("color-profile-input-") + colour.part;
        }
        if (objects != "All") {
            const std::string part = partOf(objects);
            // Unknown objects drop the op here, whereas the output reader keeps it under a
            // shortened name. An op without a SourceObjects State is dropped as well.
            if (part.empty()) continue;
            name += part;
        }
        storeProfile(*this, map, name, fileNames);
    }
}

void DevCapReader::readJobColorProfileReferenceOutput(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                                      bool relative) {
    std::unique_ptr<CapAttribute> usage(
        StateReader::readStateElementByJDFPath(root, "ICCProfileUsage", "EnumerationState", kUsagePath, relative));
    // Only presence counts; the usage value is not compared.
    if (!usage) return;
    std::unique_ptr<CapAttribute> files(
        StateReader::readStateElementByJDFPath(root, "UserFileName", "StringState", kFileNamePath, relative));
    std::unique_ptr<CapStringType> reference(new CapStringType(kReferenceName));
    if (const auto *names = dynamic_cast<const CapStringType *>(files.get())) {
        for (const LocalizedString *value : names->getValueList()) reference->addValue(value->getName());
    }
    // Stored even when no file names were found, so the capability then exists with an empty list.
    noDuplicationInsert(map, kReferenceName, reference.release());
}

void DevCapWriter::writeJobAndMediaColorProfileOutputElements(XMLUtil::DOMElement *target,
                                                              CapAttribute *capability, std::string jdfPath,
                                                              bool relative) {
    DOMElement *container = nullptr;
    std::vector<std::string> parts;
    if (!profileTarget(target, capability, jdfPath, relative, container, parts)) return;
    // The side is the last part of the name; anything but "front" is written as Back.
    const std::string side = parts.back() == "front" ? "Front" : "Back";
    // Five parts leave no room for objects between "output" and the side, which means All. With
    // more, parts 4 up to the side are joined: "smooth", "shades" becomes "smooth-shades" and then
    // "SmoothShades".
    const std::string objects = parts.size() == 5 ? "All" : valueOf(joined(parts, 4, parts.size() - 1));
    createCSCParams(target->getOwnerDocument(), container, side, objects, capability);
}

void DevCapWriter::writeJobAndMediaColorProfileInputElements(XMLUtil::DOMElement *target,
                                                             CapAttribute *capability, std::string jdfPath,
                                                             bool relative) {
    DOMElement *container = nullptr;
    std::vector<std::string> parts;
    if (!profileTarget(target, capability, jdfPath, relative, container, parts)) return;
    const std::string colourSpace = validateAndSetColorType(parts[4]);
    // The colour is part 4, so the objects start at part 5 and run to the end, there being no side
    // to cut off.
    const std::string objects = parts.size() == 5 ? "All" : valueOf(joined(parts, 5, parts.size()));
    createInputCSCOp(target->getOwnerDocument(), container, colourSpace, objects == "all" ? "All" : objects,
                     capability);
}

// Writes nothing and returns false for an empty list. Otherwise the result is true only when all
// three States were written.
bool DevCapWriter::writeJobColorProfileReferenceOutput(CapStringType *capability, XMLUtil::DOMElement *target,
                                                       bool relative) {
    if (capability == nullptr || target == nullptr || capability->getValueList().empty()) return false;
    CapStringType usage("ICCProfileUsage");
    usage.addValue("UseSupplied");
    CapStringType resourceUsage("ResourceUsage");
    resourceUsage.addValue("ReferenceOutputProfile");
    CapStringType fileNames("UserFileName");
    for (const LocalizedString *value : capability->getValueList()) fileNames.addValue(value->getName());
    // Each result is stored before they are combined: calling the three inside one && expression
    // would skip the later States after a failure.
    const bool resource =
        StateWriter::createStateElementByJDFPath(target, &resourceUsage, "NameState", kResourceUsagePath, relative);
    const bool files = StateWriter::createStateElementByJDFPath(target, &fileNames, "StringState", kFileNamePath, relative);
    const bool used = StateWriter::createStateElementByJDFPath(target, &usage, "EnumerationState", kUsagePath, relative);
    return resource && files && used;
}

XMLUtil::DOMElement *DevCapWriter::createCSCParams(XMLUtil::DOMDocument *document, XMLUtil::DOMElement *container,
                                                   std::string side, std::string objects,
                                                   CapAttribute *capability) {
    if (container == nullptr || document == nullptr) return nullptr;
    // Added once per container; later calls find the State and leave it alone.
    if (XMLUtil::getElementByTagName(container, "EnumerationState[@Name=PartIDKeys]") == nullptr) {
        appendState(container, oneValueState(document, "EnumerationState", "PartIDKeys", "Side"));
    }
    DOMElement *partition = nullptr;
    for (DOMElement *candidate :
         XMLUtil::getElementsByTagName(container, std::string("DevCap[@Name=") + kParams + "]", false)) {
        // Reusing the partition of the same side gathers its ops, such as those for text and
        // images on the front, under one DevCap.
        if (firstEnumerationList(candidate) == side) {
            partition = candidate;
            break;
        }
    }
    if (partition == nullptr) {
        partition = newDevCap(document, kParams);
        // Side goes in before any op, because the readers and the search above take the first
        // EnumerationState as the side.
        appendState(partition, oneValueState(document, "EnumerationState", "Side", side));
    }
    if (DOMElement *op = createCSCOp(document, objects, "velacrest", capability)) partition->appendChild(op);
    // A partition written to again moves behind the container's other content.
    container->appendChild(partition);
    return partition;
}

// Returns the op unattached; createCSCParams places it in the partition. SourceObjects must stay
// the first State, as the output reader identifies the objects by position.
XMLUtil::DOMElement *DevCapWriter::createCSCOp(XMLUtil::DOMDocument *document, std::string objects,
                                               std::string prefix, CapAttribute *capability) {
    if (document == nullptr) return nullptr;
    DOMElement *op = newDevCap(document, kOp);
    appendState(op, oneValueState(document, "EnumerationState", "SourceObjects", objects));
    appendState(op, oneValueState(document, "EnumerationState", "Operation", "Convert"));
    // The scope is not passed in but recovered from the capability's name, so media profiles must
    // keep this text in their names.
    if (capability != nullptr && capability->getName().find("media-color-profile-output") != std::string::npos) {
        appendMediaRef(document, op);
    }
    op->appendChild(createFileSpec(document, prefix, "FinalTargetDevice", capability));
    return op;
}

// Attaches the op itself, unlike createCSCOp, and adds a new one on each call without looking for
// an existing op with the same colour space and objects.
XMLUtil::DOMElement *DevCapWriter::createInputCSCOp(XMLUtil::DOMDocument *document, XMLUtil::DOMElement *container,
                                                    std::string colourSpace, std::string objects,
                                                    CapAttribute *capability) {
    if (document == nullptr || container == nullptr) return nullptr;
    DOMElement *op = newDevCap(document, kOp);
    appendState(op, oneValueState(document, "EnumerationState", "SourceObjects", objects));
    appendState(op, oneValueState(document, "EnumerationState", "SourceCS", colourSpace));
    appendState(op, oneValueState(document, "EnumerationState", "Operation", "Convert"));
    if (capability != nullptr && capability->getName().find("media-color-profile-input") != std::string::npos) {
        appendMediaRef(document, op);
    }
    // The empty prefix gives the plain "FileSpec" that the input reader searches for.
    op->appendChild(createFileSpec(document, "", "SourceProfile", capability));
    container->appendChild(op);
    return op;
}

XMLUtil::DOMElement *DevCapWriter::createFileSpec(XMLUtil::DOMDocument *document, std::string prefix,
                                                  std::string resourceUsage, CapAttribute *capability) {
    if (document == nullptr) return nullptr;
    DOMElement *fileSpec = newDevCap(document, prefix.empty() ? "FileSpec" : prefix + ":FileSpec");
    // Kept as a NameState: the readers ask for the StringState in this DevCap and so reach the
    // file names, not the usage.
    appendState(fileSpec, oneValueState(document, "NameState", "ResourceUsage", resourceUsage));
    if (capability != nullptr) {
        appendState(fileSpec, StateWriter::createStateElement(capability, "StringState", "UserFileName", document));
    }
    return fileSpec;
}

// Matches the lower-case part exactly: "gray" gives "ICCGray", while "Gray" is logged and gives an
// empty text.
std::string DevCapWriter::validateAndSetColorType(std::string colour) {
    for (const Keyword &keyword : kColours) {
        if (colour == keyword.part) return keyword.value;
    }
    DevCapUtil::OUT("Error: Wrong color type supplied:" + colour);
    return std::string();
}
