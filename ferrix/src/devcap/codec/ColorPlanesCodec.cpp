// Colour planes: separation names below ColorantControl (less the process
// colours the process colour model implies), the object types of the
// separation Op and the priority and curve end of the colour pool.
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "JDFUtil.h"
#include "StateReader.h"
#include "StateWriter.h"

#include <xercesc/dom/DOM.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

const char kNameCap[] = "color-plane-name";
const char kObjectTypesCap[] = "color-plane-object-types";
const char kPriorityCap[] = "color-plane-priority";
const char kCurveEndCap[] = "color-plane-curve-end-y";
const char kModelCap[] = "job-process-color-model";
// Reader and writer share this path; changing it moves the State for both, and documents stored
// earlier would no longer be matched.
const char kNamePath[] = "ColorantControl/ColorantParams/SeparationSpec/@Name";
// Used just to filter names while reading. The model itself is neither put into the map nor
// written by the functions below.
const char kModelPath[] = "ColorantControl/@ProcessColorModel";
const char kPriorityPath[] = "ColorantControl/ColorPool/Color/@velacrest:SpecialNamedPlanePriority";
const char kCurvePath[] = "ColorantControl/ColorPool/Color/TransferCurve/@Curve";

// What the process colour model implies: DeviceCMYK the four process
// colours, DeviceGray black. Exact names only.
struct ProcessColours {
    // The flags add up over the model's values, so a list with both DeviceCMYK and DeviceGray sets
    // both.
    bool cmyk = false;
    bool gray = false;

    // A null model leaves both flags false; implied() then answers false for any name and no
    // separation is filtered out.
    explicit ProcessColours(const CapStringType *model) {
        if (model == nullptr) return;
        for (const LocalizedString *value : model->getValueList()) {
            cmyk = cmyk || value->getName() == "DeviceCMYK";
            gray = gray || value->getName() == "DeviceGray";
        }
    }

    // Black follows from either model, the other three from DeviceCMYK alone. With DeviceGray,
    // "Black" is implied but "Cyan" stays a named plane.
    bool implied(const std::string &name) const {
        if (name == "Black") return cmyk || gray;
        return cmyk && (name == "Cyan" || name == "Magenta" || name == "Yellow");
    }
};

// The first child EnumerationState of the Name whose AllowedValueList is
// the text.
bool hasEnumeration(const XMLUtil::DOMElement *op, const std::string &name, const std::string &text) {
    for (XMLUtil::DOMElement *state : XMLUtil::getElementsByTagName(op, "EnumerationState[@Name=" + name + "]", false)) {
        // The list is compared as a whole: a State allowing "Convert" together with further values
        // does not match "Convert".
        if (XMLUtil::getAttributeByPathName(state, "@AllowedValueList") == text) return true;
    }
    return false;
}

} // namespace

// The plane names decide whether anything is read: when no name list comes out of the first part,
// the object types, priority and curve end are skipped too.
void DevCapReader::readColorPlanes(XMLUtil::DOMElement *root, CapabilityMap &map, bool relative) {
    std::unique_ptr<CapAttribute> read(
        StateReader::readStateElementByJDFPath(root, kNameCap, "StringState", kNamePath, relative));
    auto *separations = dynamic_cast<CapStringType *>(read.get());
    if (separations == nullptr) return;
    std::unique_ptr<CapAttribute> modelRead(
        StateReader::readStateElementByJDFPath(root, kModelCap, "NameState", kModelPath, relative));
    // ProcessColours keeps two flags and no pointer into the model, so it does not depend on
    // modelRead staying alive.
    const ProcessColours process(dynamic_cast<CapStringType *>(modelRead.get()));

    // Built as a new list because the separations in the document include process colours. With
    // DeviceCMYK, the values Cyan, Black and Orange leave Orange.
    std::unique_ptr<CapStringType> names(new CapStringType(kNameCap));
    for (const LocalizedString *value : separations->getValueList()) {
        if (!process.implied(value->getName())) names->addValue(value->getName());
    }
    if (separations->hasDefault()) {
        const std::string fallback = separations->getDefault();
        // A default survives if the filtered list accepts it, or if filtering left no values at
        // all. With DeviceCMYK, a lone Cyan with default Cyan becomes a capability with that
        // default and an empty list.
        if (names->getValueList().empty() || names->isValid(fallback)) names->setDefault(fallback);
    }
    if (names->getValueList().empty() && !names->hasDefault()) return;
    // release() gives up ownership here, so names must not be used below this line.
    noDuplicationInsert(map, kNameCap, names.release());

    const std::string opPath = JDFUtil::JDFPathToDevCapPath("ColorSpaceConversionParams/ColorSpaceConversionOp", relative);
    for (XMLUtil::DOMElement *op : XMLUtil::getElementsByXPath(root, opPath)) {
        // The op must carry both States, the same fixed pair that writeColorPlaneObjectTypes adds.
        // Ops for other operations or colour spaces are passed over.
        if (!hasEnumeration(op, "Operation", "Convert") || !hasEnumeration(op, "SourceCS", "Separation")) continue;
        if (CapAttribute *types = StateReader::readStateElementByJDFPath(op, kObjectTypesCap, "EnumerationState",
                                                                         "@SourceObjects", relative)) {
            noDuplicationInsert(map, kObjectTypesCap, valid(types));
        }
        // The search ends at the first matching op, even when that op has no SourceObjects State
        // to read.
        break;
    }

    // The priority is kept as text in a StringState, hence the detour through a string capability
    // and the conversion to an integer one. The unique_ptr keeps owning the text that was read.
    std::unique_ptr<CapAttribute> priority(
        StateReader::readStateElementByJDFPath(root, kPriorityCap, "StringState", kPriorityPath, relative));
    if (priority) {
        noDuplicationInsert(map, kPriorityCap, valid(convertStringToInteger(kPriorityCap, priority.get(), "IntegerState")));
    }

    std::unique_ptr<CapAttribute> curve(
        StateReader::readStateElementByJDFPath(root, kCurveEndCap, "NumberState", kCurvePath, relative));
    // end and curve point to the same object. Ownership is released only after the cast succeeds;
    // a result of another type is freed with curve.
    if (auto *end = dynamic_cast<CapDoubleType *>(curve.get())) {
        validateCapDoubleDefault(end);
        noDuplicationInsert(map, kCurveEndCap, curve.release());
    }
}

// Mirrors readColorPlanes: without a name list in the map, nothing about colour planes is written.
void DevCapWriter::writeColorPlanes(XMLUtil::DOMElement *target, CapabilityMap map, bool relative) {
    auto *names = dynamic_cast<CapStringType *>(getAttribute(map, kNameCap));
    if (names == nullptr) return;
    valid(names);
    // The model comes from the map here, while the reader takes it from the document; both filter
    // by the same ProcessColours rules.
    writeColorName(target, names, dynamic_cast<CapStringType *>(getAttribute(map, kModelCap)), relative);

    CapAttribute *types = getAttribute(map, kObjectTypesCap);
    if (types != nullptr) valid(types);
    // Called even without object types. The cast then gives null, and the op is still written with
    // its SourceCS and Operation.
    writeColorPlaneObjectTypes(target, dynamic_cast<CapIntegerType *>(types));

    if (auto *priority = dynamic_cast<CapIntegerType *>(getAttribute(map, kPriorityCap))) {
        valid(priority);
        StateWriter::createStateElementByJDFPath(target, priority, "StringState", kPriorityPath, relative);
    }
    if (auto *curve = dynamic_cast<CapDoubleType *>(getAttribute(map, kCurveEndCap))) {
        validateCapDoubleDefault(curve);
        StateWriter::createStateElementByJDFPath(target, curve, "NumberState", kCurvePath, relative);
    }
}

void DevCapWriter::writeColorName(XMLUtil::DOMElement *target, CapStringType *names,
                                  CapStringType *processColourModel, bool relative) {
    if (names == nullptr) return;
    // Stays null without a model, in which case the caller's list is written unchanged. Otherwise
    // it owns the reduced copy until the write is done, and names itself is not altered.
    std::unique_ptr<CapStringType> filtered;
    if (processColourModel != nullptr) {
        const ProcessColours process(processColourModel);
        filtered.reset(new CapStringType(kNameCap));
        for (const LocalizedString *value : names->getValueList()) {
            if (!process.implied(value->getName())) filtered->addValue(value->getName());
        }
    }
    StateWriter::createElementByJDFPath(target, filtered ? filtered.get() : names, "StringState", kNamePath, relative);
}

void DevCapWriter::writeColorPlaneObjectTypes(XMLUtil::DOMElement *target, CapIntegerType *objectTypes) {
    XMLUtil::DOMElement *params = XMLUtil::createElementByPathName(target, "DevCaps[@Name=ColorSpaceConversionParams]");
    if (params == nullptr) return;
    // The op sits one level down, in a DevCap with no Name. One already present is reused, so that
    // a further write does not add a sibling.
    std::vector<XMLUtil::DOMElement *> unnamed = XMLUtil::getElementsByTagName(params, "DevCap[@Name=]", true);
    XMLUtil::DOMElement *parent =
        unnamed.empty() ? XMLUtil::createElementByPathName(params, "DevCap", false) : unnamed.front();
    XMLUtil::DOMElement *op = XMLUtil::createElementByPathName(parent, "DevCap[@Name=ColorSpaceConversionOp]", false);
    if (op == nullptr) return;
    XMLUtil::DOMDocument *document = op->getOwnerDocument();
    CapStringType separation;
    separation.addValue("Separation");
    CapStringType convert;
    convert.addValue("Convert");
    // The array order is the order in which the States are appended. The two fixed ones live on
    // the stack and must last until the loop has built their elements.
    const std::pair<CapAttribute *, const char *> states[] = {
        {objectTypes, "SourceObjects"}, {&separation, "SourceCS"}, {&convert, "Operation"}};
    for (const auto &state : states) {
        if (state.first == nullptr) continue;
        if (XMLUtil::DOMElement *element =
                StateWriter::createStateElement(state.first, "EnumerationState", state.second, document)) {
            op->appendChild(element);
        }
    }
}
