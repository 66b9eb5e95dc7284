// Two on/off colour families: the substitute colour table, a ResourceType
// StringState of ColorantControl, and the maximum density of each process
// colour plane, a PrintCondition partition by separation.
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "StateReader.h"
#include "StateWriter.h"

#include <xercesc/dom/DOM.hpp>

#include <memory>

namespace {

using DOMElement = XMLUtil::DOMElement;

// The reader and the writer share this path, so both address the same StringState. A change here
// moves both sides together.
const char kResourceTypePath[] = "ColorantControl/ColorSpaceSubstitute/PDLResourceAlias/@ResourceType";
// Only the writer uses this path: it creates the DevCap just before the state. The reader does not
// ask for it.
const char kSeparationSpec[] =
    "DevCaps[@Name=ColorantControl]/DevCap/DevCap[@Name=ColorSpaceSubstitute]/DevCap[@Name=SeparationSpec]";
// The two keywords stand for the codes 1 and 0. substituteCode maps them one way and
// writeJobUseSubstituteColorTable the other, so both must keep the same pairing.
const char kSubstitute[] = "SubstituteColorTable";
const char kNoSubstitute[] = "NoSubstituteColorTable";
const char kPrintCondition[] = "DevCaps[@Name=PrintCondition]/DevCap";

// Ties the separation name found in the document to the capability name used in the map. The
// reader searches by name, the writer by capability.
struct Separation {
    const char *name;
    const char *capability;
};

// Cyan first: the writer's separation for any name it does not know.
const Separation kSeparations[] = {{"Cyan", "job-maximum-c-density"},
                                   {"Magenta", "job-maximum-m-density"},
                                   {"Yellow", "job-maximum-y-density"},
                                   {"Black", "job-maximum-k-density"}};

// The code of a ResourceType keyword; -1 for any other text.
int substituteCode(const std::string &keyword) {
    // The comparison is exact, including case. The callers keep only codes of 0 or more, so the -1
    // of an unknown word drops it.
    if (keyword == kSubstitute) return 1;
    if (keyword == kNoSubstitute) return 0;
    return -1;
}

} // namespace

// Turns the keywords of the state into integer codes: a state allowing both words with
// SubstituteColorTable as default gives the values 1 and 0 with default 1. A missing state, or one
// that is not a string capability, leaves the map alone. A state whose words are all unknown still
// inserts a capability, without values.
void DevCapReader::readJobUseSubstituteColorTable(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                                  bool relative) {
    if (root == nullptr || name.empty()) return;
    // The state read here is only a source of words and is freed on return; the map receives the
    // new integer capability instead.
    std::unique_ptr<CapAttribute> state(
        StateReader::readStateElementByJDFPath(root, name, "StringState", kResourceTypePath, relative));
    const auto *keywords = dynamic_cast<const CapStringType *>(state.get());
    if (keywords == nullptr) return;
    std::unique_ptr<CapIntegerType> table(new CapIntegerType(name));
    for (const LocalizedString *value : keywords->getValueList()) {
        const int code = substituteCode(value->getName());
        if (code >= 0) table->addValue(code);
    }
    // The default is translated on its own and is not compared with the values collected above.
    if (keywords->hasDefault()) {
        const int code = substituteCode(keywords->getDefault());
        if (code >= 0) table->setDefault(code);
    }
    // The pointer is given up here, so table is empty afterwards.
    noDuplicationInsert(map, name, table.release());
}

// The reverse of readJobUseSubstituteColorTable: the codes become keywords in a temporary string
// capability, from which the state is created.
void DevCapWriter::writeJobUseSubstituteColorTable(XMLUtil::DOMElement *target, CapAttribute *capability,
                                                   bool relative) {
    const auto *codes = dynamic_cast<const CapIntegerType *>(capability);
    if (target == nullptr || codes == nullptr) return;
    CapStringType keywords("CapSub");
    for (const RangeLong *range : codes->getRangeList()) {
        // Only single-value ranges have a word. The ranges 0-0 and 1-1 give one each, while a
        // range 0-1 adds none.
        if (range->getLower() != range->getUpper()) continue;
        if (range->getLower() == 0) keywords.addValue(kNoSubstitute);
        if (range->getLower() == 1) keywords.addValue(kSubstitute);
    }
    if (codes->hasDefault() && (codes->getDefault() == 0 || codes->getDefault() == 1)) {
        const std::string keyword = codes->getDefault() == 1 ? kSubstitute : kNoSubstitute;
        // A default must be among the written words unless there are none. With the single value 0
        // and default 1, the list holds only NoSubstituteColorTable, so no default is set.
        if (keywords.getValueList().empty() || keywords.getValueLoc(keyword) != nullptr) keywords.setDefault(keyword);
    }
    XMLUtil::createElementByPathName(target, kSeparationSpec);
    StateWriter::createStateElementByJDFPath(target, &keywords, "StringState", kResourceTypePath, relative);
}

// Each separation partition is read on its own: its Separation state names the plane and its
// BooleanState gives the capability. A partition that lacks a Separation value or has an unknown
// name is passed over, and the rest are still read.
void DevCapReader::readJobMaximumDensity(XMLUtil::DOMElement *root, CapabilityMap &map) {
    DOMElement *condition = XMLUtil::getElementByXPath(root, kPrintCondition);
    if (condition == nullptr) return;
    for (DOMElement *separation : XMLUtil::getElementsByTagName(condition, "DevCap", false)) {
        const DOMElement *value = XMLUtil::getElementByXPath(separation, "StringState[@Name=Separation]/Value");
        if (value == nullptr) continue;
        CapAttribute *density = maxDensityCap(XMLUtil::getAttributeByPathName(value, "@AllowedValue"), separation);
        if (density != nullptr) noDuplicationInsert(map, density->getName(), density);
    }
}

// Chooses the capability name from the separation: "Magenta" reads the BooleanState as
// job-maximum-m-density. The result is null for a null element, an unknown separation or a
// partition without a BooleanState. Otherwise the caller takes over the returned object.
CapAttribute *DevCapReader::maxDensityCap(std::string separation, XMLUtil::DOMElement *separationDevCap) {
    if (separationDevCap == nullptr) return nullptr;
    for (const Separation &known : kSeparations) {
        if (separation != known.name) continue;
        DOMElement *state = XMLUtil::getElementByTagName(separationDevCap, "BooleanState");
        return state ? StateReader::readStateElement(state, known.capability) : nullptr;
    }
    return nullptr;
}

// Writes one colour plane per call. The PartIDKeys state, which declares Separation as the
// partition key, goes into the condition, followed by a DevCap for the plane with its Separation
// and BooleanState.
void DevCapWriter::writeJobMaximumDensity(CapIntegerType *capability, XMLUtil::DOMElement *target, bool relative) {
    if (capability == nullptr || target == nullptr) return;
    DOMElement *condition = XMLUtil::createElementByPathName(target, kPrintCondition);
    if (condition == nullptr) return;
    CapStringType keys;
    keys.addValue("Separation");
    XMLUtil::createElementByPathName(
        condition, "EnumerationState[Name=PartIDKeys and AllowedValueList=" + getCapStringValueList(&keys) +
                       " and HasDefault=false]");

    // A capability named job-maximum-k-density changes this to Black; a name outside the table
    // leaves the first entry in force.
    std::string separationName = kSeparations[0].name;
    for (const Separation &known : kSeparations) {
        if (capability->getName() == known.capability) separationName = known.name;
    }
    DOMElement *separation = XMLUtil::createElementByPathName(condition, "DevCap", false);
    CapStringType name;
    name.addValue(separationName);
    StateWriter::createStateElementByJDFPath(separation, &name, "StringState", "/@Separation", relative);

    // One word per range, from its lower bound; a default other than 0 or 1
    // has no word.
    std::string predicate = "Name=velacrest:MaxColorPlaneDensity";
    const std::string values = getValueList(capability, "BooleanState");
    if (!values.empty()) predicate += " and AllowedValueList=" + values;
    // Default 1 adds "DefaultValue=true" and default 0 adds "DefaultValue=false"; in every other
    // case the predicate says HasDefault=false.
    const bool boolDefault = capability->hasDefault() && (capability->getDefault() == 0 || capability->getDefault() == 1);
    predicate += boolDefault ? std::string(" and DefaultValue=") + (capability->getDefault() == 1 ? "true" : "false")
                             : std::string(" and HasDefault=false");
    XMLUtil::createElementByPathName(separation, "BooleanState[" + predicate + "]");
}
