// Toner limits: one velacrest:TonerDetails DevCap of the Ink resource per
// source object, holding the TonerLimit, its SourceObjects and the
// special-toner print mode, which is read from the first one only.
#include "DevCapReader.h"
#include "DevCapWriter.h"

#include "CodecText.h"
#include "JDFUtil.h"
#include "StateReader.h"

#include <xercesc/dom/DOM.hpp>

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

using codec_text::lastStep;

namespace {

// The same step in two forms: this one is appended to the Ink path and so starts with a slash,
// while kDetailsPath is used below an Ink element that already exists.
const char kDetailsStep[] = "/DevCap[@Name=velacrest:TonerDetails]/";
const char kDetailsPath[] = "DevCap[@Name=velacrest:TonerDetails]/";
// Serves as the map key on both sides: the reader stores the mode under it and the writer looks it
// up again.
const char kPrintMode[] = "job-toner-limit-print-mode";
const char kPrintModePath[] = "Ink/velacrest:TonerDetails/@SpecialTonerPrintMode";

} // namespace

// Stops early when the path cannot be converted or the document has no such Ink element; the print
// mode is then not read either. Otherwise it hands the table of source objects and the two state
// paths to readStatesBySourceObjectsToner.
void DevCapReader::readJobTonerLimit(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                     std::string xpath, bool relative) {
    const std::string ink = JDFUtil::JDFPathToDevCapPath(xpath, relative);
    if (ink.empty() || XMLUtil::getElementByXPath(root, ink) == nullptr) return;
    // Source-object code to capability name. The writer goes the other way through
    // attrNameToObjTypeMap, so the two tables have to agree.
    const std::map<int, std::string> names = {{1, "job-toner-limit"},
                                              {5, "job-toner-limit-text"},
                                              {2, "job-toner-limit-image"},
                                              {3, "job-toner-limit-line-art"},
                                              {4, "job-toner-limit-smooth-shades"}};
    readStatesBySourceObjectsToner(root, map, names, ink + kDetailsStep + "IntegerState[@Name=TonerLimit]",
                                   ink + kDetailsStep + "EnumerationState[@Name=SourceObjects]", relative);
}

// Finds every TonerLimit state and uses the SourceObjects state beside it to decide which
// capability the limit becomes. With source-object code 3 the limit is stored as
// job-toner-limit-line-art. A limit without source objects, or with a code missing from codeNames,
// is skipped.
void DevCapReader::readStatesBySourceObjectsToner(XMLUtil::DOMElement *root, CapabilityMap &map,
                                                  std::map<int, std::string> codeNames, std::string valuePath,
                                                  std::string sourceObjectsPath, bool relative) {
    // Reduced to their last step, the paths can be looked up below one DevCap. This keeps a limit
    // paired with the source objects of its own TonerDetails and not with those of a neighbour.
    const std::string valueStep = lastStep(valuePath);
    const std::string sourceObjectsStep = lastStep(sourceObjectsPath);
    for (XMLUtil::DOMElement *match : XMLUtil::getElementsByXPath(root, valuePath)) {
        // The match is a state element, so its parent is the DevCap named in the step before it.
        auto *details = static_cast<XMLUtil::DOMElement *>(match->getParentNode());
        XMLUtil::DOMElement *value = XMLUtil::getElementByXPath(details, valueStep);
        XMLUtil::DOMElement *objects = XMLUtil::getElementByXPath(details, sourceObjectsStep);
        if (value == nullptr || objects == nullptr) continue;
        std::unique_ptr<CapAttribute> read(readSourceObjects(objects));
        auto *codes = dynamic_cast<CapIntegerType *>(read.get());
        if (codes == nullptr || codes->getRangeList().empty()) continue;
        // Only the lower bound of the first range decides: a range 2-4 is read as 2 and gives
        // job-toner-limit-image.
        const long code = codes->getRangeList().front()->getLower();
        // The code is a long and the map key an int. The bounds test comes before the cast, so a
        // large code cannot wrap round to a valid key.
        const auto name = code < INT_MIN || code > INT_MAX ? codeNames.end() : codeNames.find(static_cast<int>(code));
        if (name == codeNames.end()) continue;
        if (CapAttribute *limit = StateReader::readStateElement(value, name->second)) {
            noDuplicationInsert(map, limit->getName(), limit);
        }
    }
    // Outside the loop because the mode is a single capability for the document, not one per
    // source object.
    if (CapAttribute *mode =
            StateReader::readStateElementByJDFPath(root, kPrintMode, "EnumerationState", kPrintModePath, relative)) {
        noDuplicationInsert(map, kPrintMode, valid(mode));
    }
}

// Writes one limit per call, as a group of states: the limit, the source objects derived from its
// name and, if the map has one, the print mode.
void DevCapWriter::writeJobTonerLimit(XMLUtil::DOMElement *target, CapAttribute *capability, CapabilityMap map,
                                      std::string jdfPath, bool relative) {
    if (target == nullptr || capability == nullptr) return;
    const std::string ink = JDFUtil::JDFPathToDevCapPath(jdfPath, relative);
    if (ink.empty()) return;
    XMLUtil::DOMElement *container = XMLUtil::createElementByPathName(target, ink);
    const auto code = attrNameToObjTypeMap.find(capability->getName());
    if (container == nullptr || code == attrNameToObjTypeMap.end()) return;
    // Only integer limits make a TonerLimit state.
    if (dynamic_cast<CapIntegerType *>(capability) == nullptr) return;
    // Owned here and lent to the group as a raw pointer, so it has to live until addStatesGroup
    // returns.
    std::unique_ptr<CapAttribute> sourceObjects(createInternalSourceObjectsCap(code->second));
    if (!sourceObjects) return;
    // Each path is entered under a capability name, and every member added to the group needs its
    // entry here.
    std::map<std::string, std::string> paths = {
        {capability->getName(), std::string(kDetailsPath) + "IntegerState[@Name=TonerLimit]"},
        {"screening-object-types", std::string(kDetailsPath) + "EnumerationState[@Name=SourceObjects]"}};
    std::vector<CapAttribute *> group = {capability, sourceObjects.get()};
    // The mode is optional: if it is absent or not an integer capability, the group is written
    // without it. Otherwise it is repeated with each limit.
    if (auto *mode = dynamic_cast<CapIntegerType *>(getAttribute(map, kPrintMode))) {
        valid(mode);
        paths[kPrintMode] = std::string(kDetailsPath) + "EnumerationState[@Name=SpecialTonerPrintMode]";
        group.push_back(mode);
    }
    addStatesGroup(container, paths, group);
}
