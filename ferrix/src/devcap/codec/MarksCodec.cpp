// Reading of the mark objects (job marks and insert-sheet marks) and of
// the colour control bar.
#include "DevCapReader.h"

#include "CapMatrixType.h"
#include "CodecText.h"
#include "DeviceCapFactory.h"
#include "JDFUtil.h"
#include "StateReader.h"

#include <xercesc/dom/DOM.hpp>

#include <memory>

namespace {

using DOMElement = XMLUtil::DOMElement;
using codec_text::parentElement;

const char kAnchorStep[] = "/DevCap[@Name=DeviceMark]/EnumerationState[@Name=Anchor]";
const char kContentObject[] = "velacrest:ContentObject";
const char kByteMap[] = "RunList[@TypeOccurrenceNum='0']/ByteMap";
// Sides of a content object next to its mark: the one before prints the
// mark after it (2), the one after before it (1).
constexpr long kOrderAfterContent = 2;
constexpr long kOrderBeforeContent = 1;
constexpr long kTabReference = 0;
constexpr long kTabMediaTab = 1;
constexpr double kFullTurn = 360;

// The States of one mark object, by the capability each becomes.
const std::map<std::string, std::string> &markStateTable() {
    static const std::map<std::string, std::string> table = {
        {"CTM", "MatrixState[@Name=CTM]"},
        {"ContentRef", "NameState[@Name=ContentRef]"},
        {"mark-text-font", "DevCap[@Name=DeviceMark]/NameState[@Name=Font]"},
        {"mark-text-font-size", "DevCap[@Name=DeviceMark]/NumberState[@Name=FontSize]"},
        {"mark-text-font-color",
         "DevCap[@Name=DeviceMark]/EnumerationState[@Name=velacrest:FontColor]"},
        {"mark-text-font-color-rgb",
         "DevCap[@Name=DeviceMark]/IntegerState[@Name=velacrest:FontColorRGB]"},
        {"mark-text-font-style", "DevCap[@Name=DeviceMark]/NameState[@Name=velacrest:FontStyle]"},
        {"mark-text-font-transparency",
         "DevCap[@Name=DeviceMark]/IntegerState[@Name=velacrest:FontTransparency]"},
        {"mark-text-char-orientation",
         "DevCap[@Name=DeviceMark]/EnumerationState[@Name=velacrest:CharOrientation]"},
        {"mark-text-format", "DevCap[@Name=JobField]/StringState[@Name=JobFormat]"},
        {"mark-text-template", "DevCap[@Name=JobField]/StringState[@Name=JobTemplate]"},
        {"mark-text-date-format",
         "DevCap[@Name=JobField]/EnumerationState[@Name=velacrest:DateFormat]"},
        {"mark-text-time-format",
         "DevCap[@Name=JobField]/EnumerationState[@Name=velacrest:TimeFormat]"},
        {"mark-placement-units", "DevCap[@Name=Comment]/StringState[@Name=]"},
    };
    return table;
}

DOMElement *siblingElement(DOMElement *element, bool previous) {
    for (XMLUtil::DOMNode *node = previous ? element->getPreviousSibling()
                                           : element->getNextSibling();
         node != nullptr; node = previous ? node->getPreviousSibling() : node->getNextSibling()) {
        if (node->getNodeType() == XMLUtil::DOMNode::ELEMENT_NODE)
            return static_cast<DOMElement *>(node);
    }
    return nullptr;
}

// A content object whose single identifier the mark refers to.
bool isReferredContent(DOMElement *neighbour, const CapStringType &contentRef) {
    if (neighbour == nullptr || XMLUtil::getNodeName(neighbour) != "DevCap") return false;
    const std::string name = XMLUtil::getAttributeByPathName(neighbour, "@Name");
    if (name.empty() || name != kContentObject) return false;
    std::unique_ptr<CapAttribute> ids(StateReader::readStateElementByJDFPath(
        neighbour, kContentObject, "NameState", "/@ID", false));
    const auto *texts = dynamic_cast<const CapStringType *>(ids.get());
    if (texts == nullptr) return false;
    const auto values = texts->getValueList();
    return values.size() == 1 && contentRef.isValid(values.front()->getName());
}

// The rotation in whole degrees of a rotation matrix a b c d: the cosine
// gives 0 to 180, the sign of b the half turn beyond.
double rotationDegrees(const CapMatrixType &ctm, const double *matrix) {
    const double degrees = ctm.getAngleDegrees(matrix[0]);
    return matrix[1] < 0 && degrees != 0 ? kFullTurn - degrees : degrees;
}

// Adds rotation and placement of a mark's CTM to the anchor, as far as the
// matrix State allows them.
void addPlacement(CapAttribute &anchor, const CapMatrixType &ctm) {
    DeviceCapFactory factory;
    std::unique_ptr<CapDoubleType> rotation(factory.newCapDoubleType("mark-rotation"));
    std::unique_ptr<CapDoubleType> x(factory.newCapDoubleType("mark-placement-x"));
    std::unique_ptr<CapDoubleType> y(factory.newCapDoubleType("mark-placement-y"));
    const std::vector<RangeDouble *> rotations = ctm.getAllowedRotateList();
    for (const RangeDouble *range : rotations) {
        if (range != nullptr) rotation->addRange(range->getLower(), range->getUpper());
    }
    bool rotationPresent = !rotations.empty();
    bool placementPresent = false;
    if (const double *shift = ctm.getAllowedShift()) {
        x->addRange(shift[0], shift[2]);
        y->addRange(shift[1], shift[3]);
        placementPresent = true;
    }
    if (const double *matrix = ctm.getDefaultValue()) {
        x->setDefault(matrix[4]);
        y->setDefault(matrix[5]);
        rotation->setDefault(rotationDegrees(ctm, matrix));
        rotationPresent = placementPresent = true;
    }
    if (rotationPresent) anchor.addChildCapability(rotation.release());
    if (placementPresent) {
        anchor.addChildCapability(x.release());
        anchor.addChildCapability(y.release());
    }
}

// The tab a mark refers to: a reference anchor (0), a media tab (1).
CapIntegerType *markTab(DOMElement *mark) {
    std::unique_ptr<CapStringType> reference(StateReader::readEnumerationStateAsCapStringType(
        XMLUtil::getElementByXPath(mark, "DevCap[@Name=RefAnchor]/EnumerationState[@Name=Anchor]"),
        "RefAnchor/Anchor"));
    std::unique_ptr<CapStringType> mediaTab(StateReader::readEnumerationStateAsCapStringType(
        XMLUtil::getElementByXPath(mark, "EnumerationState[@Name=velacrest:MediaTabRefAnchor]"),
        "velacrest:MediaTabRefAnchor/Anchor"));
    auto *tab = new CapIntegerType("mark-tab");
    if (reference) {
        tab->addValue(kTabReference);
        if (reference->hasDefault()) tab->setDefault(kTabReference);
    }
    if (mediaTab) {
        tab->addValue(kTabMediaTab);
        if (mediaTab->hasDefault()) tab->setDefault(kTabMediaTab);
    }
    return tab;
}

bool isMatrix(const CapAttribute *capability) {
    return capability != nullptr && dynamic_cast<const CapMatrixType *>(capability) != nullptr;
}

} // namespace

void DevCapReader::readJobMarks(XMLUtil::DOMElement *root, std::string name, CapabilityMap &caps,
                                std::string xpath, bool rel) {
    readMarks(root, name, caps, xpath, rel, "job-marks", "DevCap[@Name=velacrest:MarkObject]",
              true);
}

void DevCapReader::readInsertSheetMarksElements(XMLUtil::DOMElement *root, std::string name,
                                                CapabilityMap &caps, std::string xpath, bool rel) {
    readMarks(root, name, caps, xpath, rel, "insert-sheet-marks", "DevCap[@Name=MarkObject]",
              false);
}

void DevCapReader::readMarks(XMLUtil::DOMElement *root, std::string name, CapabilityMap &caps,
                             std::string xpath, bool rel, std::string objectName,
                             std::string markPath, bool markOrder) {
    if (root == nullptr || name != objectName) return;
    const std::string familyPath = JDFUtil::JDFPathToDevCapPath(xpath, rel);
    if (familyPath.empty()) return;
    DOMElement *family = XMLUtil::getElementByXPath(root, familyPath);
    if (family == nullptr) return;
    DOMElement *firstMark = XMLUtil::getElementByXPath(family, markPath);
    if (firstMark == nullptr) return;

    DeviceCapFactory factory;
    CapJtObjType *object = factory.newCapJtObjType(objectName);
    if (object == nullptr) return;
    noDuplicationInsert(caps, objectName, object);
    const std::string byteMap = kByteMap;
    readMarksFrameValue(object, "mark-image-width", "FrameWidth", byteMap + "/@FrameWidth", root,
                        rel);
    readMarksFrameValue(object, "mark-image-height", "FrameHeight", byteMap + "/@FrameHeight", root,
                        rel);
    readMarksFileValue(object, "mark-image-format", "MimeType", byteMap + "/FileSpec/@MimeType",
                       root, rel);
    readMarksFileValue(object, "mark-image-filename", "URL", byteMap + "/FileSpec/@URL", root, rel);

    const std::string anchorPath = markPath + kAnchorStep;
    if (!firstMark->hasChildNodes() || XMLUtil::getElementByXPath(family, anchorPath) == nullptr)
        return;
    const std::vector<DOMElement *> anchors = XMLUtil::getElementsByXPath(family, anchorPath);
    // The order of a mark comes from its own mark object: pairing anchors
    // with mark objects by index would give a mark without an anchor's
    // order to its neighbour.
    std::vector<DOMElement *> marks;
    for (DOMElement *anchor : anchors)
        marks.push_back(parentElement(parentElement(anchor)));
    std::vector<CapIntegerType *> slots(anchors.size(), nullptr);

    for (std::size_t i = 0; i < anchors.size(); ++i) {
        CapAttribute *anchor = StateReader::readStateElement(anchors[i], "mark-anchor");
        if (anchor == nullptr) continue;
        object->addChildCapability(anchor);
        DOMElement *mark = marks[i];

        CapabilityMap states;
        readStates(mark, states, markStateTable());
        std::unique_ptr<CapAttribute> contentRef, ctm;
        for (auto &state : states) {
            if (state.first == "ContentRef") {
                contentRef.reset(state.second);
            } else if (state.first == "CTM") {
                ctm.reset(state.second);
            } else {
                anchor->addChildCapability(state.second);
            }
            state.second = nullptr;
        }
        anchor->addChildCapability(markTab(mark));

        auto *references = dynamic_cast<CapStringType *>(contentRef.get());
        if (references != nullptr && markOrder) readMarkOrder(marks, references, slots.data(), i);
        if (slots[i] != nullptr) {
            anchor->addChildCapability(slots[i]);
            slots[i] = nullptr;
        }
        if (isMatrix(ctm.get())) addPlacement(*anchor, *static_cast<CapMatrixType *>(ctm.get()));
    }
}

void DevCapReader::readMarksFrameValue(CapJtObjType *parent, std::string name,
                                       std::string stateName, std::string jdfPath,
                                       XMLUtil::DOMElement *root, bool rel) {
    std::unique_ptr<CapAttribute> state(
        StateReader::readStateElementByJDFPath(root, stateName, "IntegerState", jdfPath, rel));
    const auto *frame = dynamic_cast<const CapIntegerType *>(state.get());
    if (frame == nullptr || parent == nullptr) return;
    auto *child = new CapIntegerType(name);
    for (const RangeLong *range : frame->getRangeList())
        child->addRange(range->getLower(), range->getUpper());
    if (frame->hasDefault()) child->setDefault(frame->getDefault());
    parent->addChildCapability(child);
}

void DevCapReader::readMarksFileValue(CapJtObjType *parent, std::string name, std::string stateName,
                                      std::string jdfPath, XMLUtil::DOMElement *root, bool rel) {
    std::unique_ptr<CapAttribute> state(
        StateReader::readStateElementByJDFPath(root, stateName, "StringState", jdfPath, rel));
    const auto *file = dynamic_cast<const CapStringType *>(state.get());
    if (file == nullptr || parent == nullptr) return;
    auto *child = new CapStringType(name);
    for (const LocalizedString *value : file->getValueList())
        child->addValue(value->getName());
    if (file->hasDefault()) child->setDefault(file->getDefault());
    parent->addChildCapability(child);
}

void DevCapReader::readStates(XMLUtil::DOMElement *element, CapabilityMap &states,
                              std::map<std::string, std::string> table) {
    for (const auto &entry : table) {
        DOMElement *found = XMLUtil::getElementByXPath(element, entry.second);
        if (found == nullptr) continue;
        if (CapAttribute *state = StateReader::readStateElement(found, entry.first)) {
            noDuplicationInsert(states, state->getName(), state);
        }
    }
}

void DevCapReader::readMarkOrder(std::vector<XMLUtil::DOMElement *> marks,
                                 CapStringType *contentRef, CapIntegerType **slots,
                                 unsigned long index) {
    if (index >= marks.size() || slots == nullptr || slots[index] != nullptr ||
        marks[index] == nullptr || contentRef == nullptr) {
        return;
    }
    DOMElement *mark = marks[index];
    const bool before = isReferredContent(siblingElement(mark, true), *contentRef);
    const bool after = isReferredContent(siblingElement(mark, false), *contentRef);
    if (!before && !after) return;
    DeviceCapFactory factory;
    CapIntegerType *order = factory.newCapIntegerType("mark-order");
    if (order == nullptr) return;
    if (before) order->addValue(kOrderAfterContent);
    if (after) order->addValue(kOrderBeforeContent);
    slots[index] = order;
}

void DevCapReader::readJobColorControlBarType(XMLUtil::DOMElement *root, std::string name,
                                              CapabilityMap &caps, std::string xpath, bool rel) {
    if (root == nullptr || name.empty() || xpath.empty()) return;
    std::unique_ptr<CapAttribute> strip(
        StateReader::readStateElementByJDFPath(root, name, "NameState", xpath, rel));
    std::unique_ptr<CapStringType> bar;
    if (dynamic_cast<CapStringType *>(strip.get()) != nullptr)
        bar.reset(static_cast<CapStringType *>(strip.release()));
    const std::string::size_type slash = xpath.rfind('/');
    const std::string noOpPath =
        slash == std::string::npos ? "@NoOp" : xpath.substr(0, slash) + "/@NoOp";
    std::unique_ptr<CapAttribute> noOp(
        StateReader::readStateElementByJDFPath(root, "NoOp", "BooleanState", noOpPath, rel));
    if (const auto *mayOmit = dynamic_cast<const CapIntegerType *>(noOp.get())) {
        if (!bar && mayOmit->isValid(1)) {
            DeviceCapFactory factory;
            bar.reset(factory.newCapStringType(name));
        }
        if (bar && mayOmit->isValid(1)) bar->addValue("None");
        if (bar && mayOmit->hasDefault() && mayOmit->getDefault() == 1) bar->setDefault("None");
    }
    if (bar) noDuplicationInsert(caps, name, bar.release());
}
