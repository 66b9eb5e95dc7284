// The job's output handling: jog offset (the Disjointing OffsetDirection and
// OffsetUnits pair folded into one code) and the output bins for the tab
// sheets a job leaves over.
#include "Constants.h"
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "DeviceCapFactory.h"
#include "StateReader.h"
#include "StateWriter.h"

#include <memory>
#include <set>
#include <string>

namespace {

const char kJogOffset[] = "job-jog-offset";
const char kUnusedTabs[] = "job-output-bin-name-unused-tabs";
const char kUnusedTabsMarker[] = "velacrest:UnusedTabs";
const char kNone[] = "None";
const char kReset[] = "Reset";

// The jog codes: direction and, under "Reset", the units.
struct JogRow {
    long code;
    const char *direction;
    const char *units;
};
const JogRow kJogRows[] = {
    {1, kNone, nullptr},
    {2, kReset, "velacrest:JobCopiesAndJobs"},
    {3, kReset, "Jobs"},
    {4, kReset, "JobCopies"},
    {5, kReset, "Sets"},
};

const JogRow *jogRowOf(long code) {
    for (const JogRow &row : kJogRows) {
        if (row.code == code) return &row;
    }
    return nullptr;
}

long jogCodeOf(const std::string &units) {
    for (const JogRow &row : kJogRows) {
        if (row.units != nullptr && units == row.units) return row.code;
    }
    return 0;
}

std::string unitsPath(const std::string &xpath) { return xpath.substr(0, xpath.rfind('/')) + "/@OffsetUnits"; }

std::string outputComponentPath(const char *tail) {
    return "Component[@" + Constants::LINK_USAGE + "='Output' and @" + Constants::ATTR_TYPE_OCCURRENCE_NUM +
           "='8']/Component/" + tail;
}

} // namespace

void DevCapReader::readJogOffset(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                 std::string xpath, bool relative) {
    if (root == nullptr || name.empty() || xpath.empty() || name != kJogOffset) return;
    if (xpath.find('/') == std::string::npos) return;
    std::unique_ptr<CapStringType> direction(StateReader::readEnumerationStateAsCapStringTypeByJDFPath(
        root, xpath, "EnumerationState", "OffsetDirection"));
    std::unique_ptr<CapAttribute> unitsState(
        StateReader::readStateElementByJDFPath(root, "OffsetUnits", "NameState", unitsPath(xpath), relative));
    const auto *units = dynamic_cast<CapStringType *>(unitsState.get());
    if (!direction || units == nullptr) return;

    DeviceCapFactory factory;
    std::unique_ptr<CapIntegerType> jog(factory.newCapIntegerType(name));
    if (!jog) return;
    for (const LocalizedString *value : direction->getValueList()) {
        if (value->getName() == kNone) {
            jog->addValue(1);
        } else if (value->getName() == kReset) {
            for (const LocalizedString *unit : units->getValueList()) {
                if (const long code = jogCodeOf(unit->getName())) jog->addValue(code);
            }
        }
    }
    if (direction->hasDefault()) {
        if (direction->getDefault() == kNone) {
            jog->setDefault(1);
        } else if (direction->getDefault() == kReset && units->hasDefault()) {
            if (const long code = jogCodeOf(units->getDefault())) jog->setDefault(code);
        }
    }
    noDuplicationInsert(map, name, jog.get());
    jog.release();
}

void DevCapWriter::writeJogOffset(XMLUtil::DOMElement *root, CapAttribute *capability, std::string xpath,
                                  bool relative) {
    auto *codes = dynamic_cast<CapIntegerType *>(capability);
    if (root == nullptr || codes == nullptr || xpath.empty() || codes->getName() != kJogOffset ||
        codes->getType()->toString() != EAttrType::INTEGER_TYPE->toString()) {
        return;
    }
    DeviceCapFactory factory;
    std::unique_ptr<CapStringType> direction(factory.newCapStringType("OffsetDirection"));
    std::unique_ptr<CapStringType> units(factory.newCapStringType("OffsetUnits"));
    if (!direction || !units) return;
    std::set<std::string> directions;
    for (const RangeLong *range : codes->getRangeList()) {
        const JogRow *row = range != nullptr ? jogRowOf(range->getLower()) : nullptr;
        if (row == nullptr) continue;
        if (directions.insert(row->direction).second) direction->addValue(row->direction);
        if (row->units != nullptr) units->addValue(row->units);
    }
    if (codes->hasDefault()) {
        if (const JogRow *row = jogRowOf(codes->getDefault())) {
            direction->setDefault(row->direction);
            if (row->units != nullptr) units->setDefault(row->units);
        }
    }
    StateWriter::createEnumStateElementByJDFPath(root, xpath, direction.get(), "EnumerationState");
    if (xpath.find('/') != std::string::npos) {
        StateWriter::createStateElementByJDFPath(root, units.get(), "NameState", unitsPath(xpath), relative);
    }
}

void DevCapReader::readUnusedTabs(XMLUtil::DOMElement *root, CapabilityMap &map, bool relative) {
    std::unique_ptr<CapAttribute> condition(StateReader::readStateElementByJDFPath(
        root, "Condition", "NameState", outputComponentPath("@Condition"), relative));
    const auto *values = dynamic_cast<CapStringType *>(condition.get());
    if (values == nullptr) return;
    for (const LocalizedString *value : values->getValueList()) {
        if (value->getName() != kUnusedTabsMarker) continue;
        if (CapAttribute *bins = StateReader::readStateElementByJDFPath(
                root, kUnusedTabs, "StringState", outputComponentPath("Location/@LocationName"), relative)) {
            noDuplicationInsert(map, kUnusedTabs, bins);
        }
        return;
    }
}

void DevCapWriter::writeUnusedTabs(XMLUtil::DOMElement *root, CapAttribute *capability, bool relative) {
    CapStringType marker("dummy");
    marker.addValue(kUnusedTabsMarker);
    StateWriter::createStateElementByJDFPath(root, &marker, "NameState", outputComponentPath("@Condition"),
                                             relative);
    StateWriter::createStateElementByJDFPath(root, capability, "StringState",
                                             outputComponentPath("Location/@LocationName"), relative);
}
