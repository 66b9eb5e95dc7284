// Colour planes: separation names below ColorantControl (less the process
// colours the process colour model implies), the object types of the
// separation Op and the priority and curve end of the colour pool.
#include "DevCapReader.h"
#include "JDFUtil.h"
#include "StateReader.h"

#include <memory>
#include <string>

namespace {

const char kNameCap[] = "color-plane-name";
const char kObjectTypesCap[] = "color-plane-object-types";
const char kPriorityCap[] = "color-plane-priority";
const char kCurveEndCap[] = "color-plane-curve-end-y";
const char kModelCap[] = "job-process-color-model";
const char kNamePath[] = "ColorantControl/ColorantParams/SeparationSpec/@Name";
const char kModelPath[] = "ColorantControl/@ProcessColorModel";
const char kPriorityPath[] = "ColorantControl/ColorPool/Color/@velacrest:SpecialNamedPlanePriority";
const char kCurvePath[] = "ColorantControl/ColorPool/Color/TransferCurve/@Curve";

// What the process colour model implies: DeviceCMYK the four process
// colours, DeviceGray black. Exact names only.
struct ProcessColours {
    bool cmyk = false;
    bool gray = false;

    explicit ProcessColours(const CapStringType *model) {
        if (model == nullptr) return;
        for (const LocalizedString *value : model->getValueList()) {
            cmyk = cmyk || value->getName() == "DeviceCMYK";
            gray = gray || value->getName() == "DeviceGray";
        }
    }

    bool implied(const std::string &name) const {
        if (name == "Black") return cmyk || gray;
        return cmyk && (name == "Cyan" || name == "Magenta" || name == "Yellow");
    }
};

// The first child EnumerationState of the Name whose AllowedValueList is
// the text.
bool hasEnumeration(const XMLUtil::DOMElement *op, const std::string &name, const std::string &text) {
    for (XMLUtil::DOMElement *state : XMLUtil::getElementsByTagName(op, "EnumerationState[@Name=" + name + "]", false)) {
        if (XMLUtil::getAttributeByPathName(state, "@AllowedValueList") == text) return true;
    }
    return false;
}

} // namespace

void DevCapReader::readColorPlanes(XMLUtil::DOMElement *root, CapabilityMap &map, bool relative) {
    std::unique_ptr<CapAttribute> read(
        StateReader::readStateElementByJDFPath(root, kNameCap, "StringState", kNamePath, relative));
    auto *separations = dynamic_cast<CapStringType *>(read.get());
    if (separations == nullptr) return;
    std::unique_ptr<CapAttribute> modelRead(
        StateReader::readStateElementByJDFPath(root, kModelCap, "NameState", kModelPath, relative));
    const ProcessColours process(dynamic_cast<CapStringType *>(modelRead.get()));

    std::unique_ptr<CapStringType> names(new CapStringType(kNameCap));
    for (const LocalizedString *value : separations->getValueList()) {
        if (!process.implied(value->getName())) names->addValue(value->getName());
    }
    if (separations->hasDefault()) {
        const std::string fallback = separations->getDefault();
        if (names->getValueList().empty() || names->isValid(fallback)) names->setDefault(fallback);
    }
    if (names->getValueList().empty() && !names->hasDefault()) return;
    noDuplicationInsert(map, kNameCap, names.release());

    const std::string opPath = JDFUtil::JDFPathToDevCapPath("ColorSpaceConversionParams/ColorSpaceConversionOp", relative);
    for (XMLUtil::DOMElement *op : XMLUtil::getElementsByXPath(root, opPath)) {
        if (!hasEnumeration(op, "Operation", "Convert") || !hasEnumeration(op, "SourceCS", "Separation")) continue;
        if (CapAttribute *types = StateReader::readStateElementByJDFPath(op, kObjectTypesCap, "EnumerationState",
                                                                         "@SourceObjects", relative)) {
            noDuplicationInsert(map, kObjectTypesCap, valid(types));
        }
        break;
    }

    std::unique_ptr<CapAttribute> priority(
        StateReader::readStateElementByJDFPath(root, kPriorityCap, "StringState", kPriorityPath, relative));
    if (priority) {
        noDuplicationInsert(map, kPriorityCap, valid(convertStringToInteger(kPriorityCap, priority.get(), "IntegerState")));
    }

    std::unique_ptr<CapAttribute> curve(
        StateReader::readStateElementByJDFPath(root, kCurveEndCap, "NumberState", kCurvePath, relative));
    if (auto *end = dynamic_cast<CapDoubleType *>(curve.get())) {
        validateCapDoubleDefault(end);
        noDuplicationInsert(map, kCurveEndCap, curve.release());
    }
}
