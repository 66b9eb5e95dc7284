// Job marks, insert-sheet marks and the colour control bar: the writers.
// Every mark-anchor child of a mark capability becomes one mark-object DevCap
// whose states sit at fixed paths relative to it (the mark state table).
#include "CapMatrixType.h"
#include "CapRGBType.h"
#include "DevCapJtObjectMap.h"
#include "DevCapWriter.h"
#include "DeviceCapFactory.h"
#include "EAttrType.h"
#include "JDFUtil.h"
#include "RangeDouble.h"
#include "RangeRGB.h"
#include "StateWriter.h"
#include "Util.h"

#include <xercesc/dom/DOM.hpp>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

namespace {

const char kDevCap[] = "DevCap";
const char kMarkAnchor[] = "mark-anchor";
// Despite the slash, this and the two similar names below are capability names that serve as keys
// of the mark state table. The place in the document comes from the table row, not from the name.
const char kRefAnchor[] = "RefAnchor/Anchor";
const char kMediaTabAnchor[] = "velacrest:MediaTabRefAnchor/Anchor";
const char kContentRef[] = "ContentRef";
const char kContentObjectTmp[] = "ContentObjectTmp";
const char kUnitsAttribute[] = "comment/attribute";
const char kRgb[] = "mark-text-font-color-rgb";
const char kFrameRoot[] = "RunList[@TypeOccurrenceNum='0']/ByteMap";
const char kInsertSheetType[] = "RunList[@TypeOccurrenceNum='0 1']/InsertSheet/@SheetType";

// Capability name to the path of its State relative to the mark object.
DevCapWriter::MarkStateTable markStateTable() {
    // In each row the last path segment is the State and the segments before it are DevCaps below
    // the mark object. The path is later split at its last slash, so a State segment must not
    // contain one itself.
    const std::string deviceMark = std::string(kDevCap) + "[@Name=DeviceMark]/";
    const std::string jobField = std::string(kDevCap) + "[@Name=JobField]/";
    const std::string comment = std::string(kDevCap) + "[@Name=Comment]/";
    return {
        {"CTM", "MatrixState[@Name=CTM]"},
        {kContentRef, std::string("NameState[@Name=") + kContentRef + "]"},
        {kMarkAnchor, deviceMark + "EnumerationState[@Name=Anchor]"},
        {kRefAnchor, std::string(kDevCap) + "[@Name=RefAnchor]/EnumerationState[@Name=Anchor]"},
        {kMediaTabAnchor, "EnumerationState[@Name=velacrest:MediaTabRefAnchor]"},
        {"mark-text-font", deviceMark + "NameState[@Name=Font]"},
        {"mark-text-font-size", deviceMark + "NumberState[@Name=FontSize]"},
        {"mark-text-font-color", deviceMark + "EnumerationState[@Name=velacrest:FontColor]"},
        {kRgb, deviceMark + "IntegerState[@Name=velacrest:FontColorRGB]"},
        {"mark-text-font-style", deviceMark + "NameState[@Name=velacrest:FontStyle]"},
        {"mark-text-font-transparency", deviceMark + "IntegerState[@Name=velacrest:FontTransparency]"},
        {"mark-text-char-orientation", deviceMark + "EnumerationState[@Name=velacrest:CharOrientation]"},
        {"mark-text-format", jobField + "StringState[@Name=JobFormat]"},
        {"mark-text-template", jobField + "StringState[@Name=JobTemplate]"},
        {"mark-text-date-format", jobField + "EnumerationState[@Name=velacrest:DateFormat]"},
        {"mark-text-time-format", jobField + "EnumerationState[@Name=velacrest:TimeFormat]"},
        {"mark-placement-units", comment + "StringState"},
        {kUnitsAttribute, comment + "NameState[@Name=Attribute]"},
    };
}

// The first child of that name when it has the class the writer takes;
// a child of another class counts as absent.
template <typename Capability> Capability *childAs(const CapAttribute *parent, const std::string &name) {
    // The parent must not be null, as it is dereferenced without a test. A missing child needs no
    // separate test, because dynamic_cast passes null through.
    return dynamic_cast<Capability *>(parent->getChildCapability(name));
}

// The JDF name of an anchor code; a code beyond int has none.
std::string anchorName(long code) {
    // The range test must come before the cast: a long may be wider than int, and a narrowed code
    // could turn into that of a different anchor.
    if (code < INT_MIN || code > INT_MAX) return std::string();
    return DevCapJtObjectMap::getJDFValue(kMarkAnchor, static_cast<int>(code), "EnumerationState");
}

// Compares lower bounds only, so codes are expected as one-value ranges. A range 0~1 would count
// for 0 but not for 1.
bool allows(const CapIntegerType *codes, long code) {
    for (const RangeLong *range : codes->getRangeList()) {
        if (range->getLower() == code) return true;
    }
    return false;
}

// A decimal component of an RGB range text; 0 for a text that is no number.
long component(const std::string &text) {
    const std::string trimmed = Util::trim(text);
    // strtol reports overflow through errno but never clears it, so an old error has to be wiped
    // first. The end pointer shows whether any digit was read. "255" gives 255, while "abc", an
    // empty text and a number too large for long give 0.
    errno = 0;
    char *end = nullptr;
    const long value = std::strtol(trimmed.c_str(), &end, 10);
    return errno == 0 && end != trimmed.c_str() ? value : 0;
}

// The composed transformation of one anchor: shift from the first range of
// each placement child, every rotation range, the defaults.
CapMatrixType *markMatrix(const CapAttribute *anchor) {
    // The caller owns the returned matrix. A matrix is made even when the anchor has no placement
    // or rotation child, so every mark object is given a CTM capability.
    auto *matrix = new CapMatrixType(std::string("CTM"));
    if (auto *x = childAs<CapDoubleType>(anchor, "mark-placement-x")) {
        const std::vector<RangeDouble *> ranges = x->getRangeList();
        // X ranges 10~20 and 30~40 give an allowed shift of 10 to 20; later ranges are not used.
        // The default is set on its own, so it is kept even when there are no ranges.
        if (!ranges.empty()) matrix->setAllowedShiftX(ranges.front()->getLower(), ranges.front()->getUpper());
        if (x->hasDefault()) matrix->setDefaultPlacementX(x->getDefault());
    }
    if (auto *y = childAs<CapDoubleType>(anchor, "mark-placement-y")) {
        const std::vector<RangeDouble *> ranges = y->getRangeList();
        if (!ranges.empty()) matrix->setAllowedShiftY(ranges.front()->getLower(), ranges.front()->getUpper());
        if (y->hasDefault()) matrix->setDefaultPlacementY(y->getDefault());
    }
    if (auto *rotation = childAs<CapDoubleType>(anchor, "mark-rotation")) {
        // In contrast to the shifts, the whole range list is handed over, ahead of the default
        // angle.
        matrix->addRotationAngleRangeList(rotation->getRangeList());
        if (rotation->hasDefault()) {
            try {
                matrix->setDefaultAngle(rotation->getDefault());
            } catch (...) {
                // An angle the matrix refuses leaves the default as it is.
            }
        }
    }
    return matrix;
}

// A content object DevCap with its ID appended to the container; the ID goes
// to the mark's content references.
void appendContentObject(XMLUtil::DOMElement *container, int &counter, CapStringType *references) {
    XMLUtil::DOMElement *object =
        XMLUtil::createElementByPathName(container, std::string(kDevCap) + "[@Name=velacrest:ContentObject]", false);
    if (object == nullptr) return;
    // The counter belongs to the caller and runs on across all anchors of one call, which keeps
    // the IDs distinct: 1, 2, 3 and so on. It goes up only once the DevCap exists, so a failed
    // creation uses no number.
    const std::string id = std::to_string(++counter);
    CapStringType tmp(kContentObjectTmp);
    tmp.addValue(id);
    // A DOM node can be appended only within the document that created it, so the state is made
    // with the owner document of the object it goes into.
    if (XMLUtil::DOMElement *state = StateWriter::createStateElement(&tmp, "NameState", "ID", object->getOwnerDocument())) {
        object->appendChild(state);
    }
    // The same ID is collected for the ContentRef state of the mark object, which ties the mark to
    // its content objects.
    references->addValue(id);
}

} // namespace

void DevCapWriter::writeJobMarks(XMLUtil::DOMElement *root, CapAttribute *capability, std::string jdfPath,
                                 bool relative) {
    // The last argument asks for content objects around each mark object. Insert-sheet marks use
    // the same routine without them and with a differently named DevCap.
    writeMarks(root, capability, jdfPath, relative, "job-marks", std::string(kDevCap) + "[@Name=velacrest:MarkObject]",
               true);
}

bool DevCapWriter::writeInsertSheetMarksElements(CapAttribute *capability, XMLUtil::DOMElement *root,
                                                 std::string jdfPath, bool relative) {
    // The result is true in every case, even when writeMarks returns early because the name or the
    // path does not fit. It does not tell the caller whether anything was written.
    writeMarks(root, capability, jdfPath, relative, "insert-sheet-marks", std::string(kDevCap) + "[@Name=MarkObject]",
               false);
    return true;
}

void DevCapWriter::writeMarks(XMLUtil::DOMElement *root, CapAttribute *capability, std::string jdfPath,
                              bool relative, std::string name, std::string markObjectPath, bool jobMarks) {
    // The capability must carry the name the calling wrapper expects; otherwise nothing is
    // created, not even the container.
    if (root == nullptr || capability == nullptr || capability->getName() != name) return;
    const std::string containerPath = JDFUtil::JDFPathToDevCapPath(jdfPath, relative);
    if (containerPath.empty()) return;
    XMLUtil::DOMElement *container = XMLUtil::createElementByPathName(root, containerPath, true);
    if (container == nullptr) return;

    // Image size and file are children of the mark capability itself, not of an anchor. They are
    // therefore written once per call, and to paths below the root instead of the marks container.
    const std::string frame = kFrameRoot;
    writeMarksFrameValue(capability, "mark-image-width", "FrameWidth", frame + "/@FrameWidth", root, relative);
    writeMarksFrameValue(capability, "mark-image-height", "FrameHeight", frame + "/@FrameHeight", root, relative);
    writeMarksFile(capability, "mark-image-filename", "URL", frame + "/FileSpec/@URL", root, relative);
    writeMarksFile(capability, "mark-image-format", "MimeType", frame + "/FileSpec/@MimeType", root, relative);

    const std::vector<CapAttribute *> anchors = capability->getChildCapabilities(kMarkAnchor);
    DeviceCapFactory factory;
    // Without anchors there is nothing to describe a mark by, so an empty mark object stands for
    // the capability, and a SheetType "InsertSheet" is recorded under the root.
    if (anchors.empty()) {
        XMLUtil::createElementByPathName(container, markObjectPath, true);
        std::unique_ptr<CapStringType> sheetType(factory.newCapStringType("SheetType"));
        sheetType->addValue("InsertSheet");
        insertOrUpdateState(root, sheetType.get(), kInsertSheetType, "EnumerationState", relative);
        return;
    }

    const MarkStateTable table = markStateTable();
    // The value is the same for every mark, so one object made before the loop serves all anchors.
    // It is used only for anchors that have a mark-placement-units child.
    std::unique_ptr<CapStringType> unitsAttribute(factory.newCapStringType(kUnitsAttribute));
    unitsAttribute->addValue("CTM");
    int counter = 0;
    for (CapAttribute *child : anchors) {
        auto *anchor = dynamic_cast<CapIntegerType *>(child);
        if (anchor == nullptr) continue; // no anchor codes: not a mark object
        // Holds plain pointers that own nothing. The unique_ptrs of this pass and the anchor's own
        // children must stay alive until the states are written at the end of the pass.
        std::vector<CapAttribute *> states;

        std::unique_ptr<CapMatrixType> matrix(markMatrix(anchor));
        states.push_back(matrix.get());

        std::unique_ptr<CapStringType> names(factory.newCapStringType(kMarkAnchor));
        auto *tab = childAs<CapIntegerType>(anchor, "mark-tab");
        std::unique_ptr<CapStringType> refAnchor;
        std::unique_ptr<CapStringType> mediaTab;
        // At least one of the two anchor forms exists for every mark. No mark-tab, or mark-tab 0,
        // gives the RefAnchor; 1 alone gives the media tab anchor; 0 and 1 together give both. A
        // mark-tab with neither code falls back to the RefAnchor.
        if (tab == nullptr || allows(tab, 0) || !allows(tab, 1)) refAnchor.reset(factory.newCapStringType(kRefAnchor));
        if (tab != nullptr && allows(tab, 1)) mediaTab.reset(factory.newCapStringType(kMediaTabAnchor));
        // Each anchor code becomes a JDF name and goes to the DeviceMark anchor and to whichever
        // reference anchors exist, so they all list the same positions.
        for (const RangeLong *range : anchor->getRangeList()) {
            const std::string jdf = anchorName(range->getLower());
            names->addValue(jdf);
            if (refAnchor) refAnchor->addValue(jdf);
            if (mediaTab) mediaTab->addValue(jdf);
        }
        if (anchor->hasDefault()) {
            const std::string jdf = anchorName(anchor->getDefault());
            names->setDefault(jdf);
            // The DeviceMark anchor gets the default in any case. A reference anchor gets it only
            // when mark-tab has a default that picks its form: with default 1 the media tab anchor
            // receives it and the RefAnchor stays without one.
            if (tab != nullptr && tab->hasDefault()) {
                if (tab->getDefault() == 1 && mediaTab) mediaTab->setDefault(jdf);
                if (tab->getDefault() == 0 && refAnchor) refAnchor->setDefault(jdf);
            }
        }
        if (mediaTab) states.push_back(mediaTab.get());
        if (refAnchor) states.push_back(refAnchor.get());
        states.push_back(names.get());

        // Children that have a table row under their own name go in unchanged; they remain the
        // property of the anchor.
        for (const auto &row : table) {
            if (CapAttribute *copied = anchor->getChildCapability(row.first)) states.push_back(copied);
        }

        std::unique_ptr<CapStringType> references(factory.newCapStringType(kContentRef));
        XMLUtil::DOMElement *markObject = nullptr;
        if (jobMarks) {
            std::vector<long> order;
            if (auto *markOrder = childAs<CapIntegerType>(anchor, "mark-order")) {
                for (const RangeLong *range : markOrder->getRangeList()) order.push_back(range->getLower());
            }
            // The order codes decide where content objects go. Code 1 alone puts one after the
            // mark object and code 2 alone puts one before it. Both codes, or neither, give one on
            // each side, and the mark then refers to two IDs.
            const auto holds = [&order](long code) {
                for (long value : order) {
                    if (value == code) return true;
                }
                return false;
            };
            // The three steps must stay in this order, because the place of a content object
            // relative to its mark comes from which is created first.
            if (!(holds(1) && !holds(2))) appendContentObject(container, counter, references.get());
            markObject = XMLUtil::createElementByPathName(container, markObjectPath, false);
            if (!(holds(2) && !holds(1))) appendContentObject(container, counter, references.get());
        } else {
            markObject = XMLUtil::createElementByPathName(container, markObjectPath, false);
        }
        // Insert-sheet marks collect no references, so this test keeps an empty ContentRef state
        // out of their mark objects.
        if (!references->getValueList().empty()) states.push_back(references.get());
        if (anchor->getChildCapability("mark-placement-units") != nullptr) states.push_back(unitsAttribute.get());

        // Declared outside the if so that the pointer put into the states is still valid when they
        // are written below.
        std::unique_ptr<CapIntegerType> rgbRanges;
        if (auto *rgb = childAs<CapRGBType>(anchor, kRgb)) {
            rgbRanges.reset(factory.newCapIntegerType(kRgb));
            for (const RangeRGB *range : rgb->getRangeList()) {
                std::vector<std::string> components;
                // Each RGB range is taken apart through its text: blanks separate the components
                // and "~" the bounds. "0~255 10 0~128" gives the integer ranges 0~255, 10~10 and
                // 0~128. A component with more than two bounds is left out.
                Util::tokenize(range->toString(), components, " ");
                for (const std::string &text : components) {
                    std::vector<std::string> bounds;
                    Util::tokenize(text, bounds, "~");
                    if (bounds.size() == 1) rgbRanges->addRange(component(bounds[0]), component(bounds[0]));
                    if (bounds.size() == 2) rgbRanges->addRange(component(bounds[0]), component(bounds[1]));
                }
            }
            states.push_back(rgbRanges.get());
        }
        // The mark object may be null if it could not be created; the call then returns without
        // writing, and the loop goes on with the next anchor.
        addStateElementsToContainerWithRelativeXPath(markObject, table, states);
    }
}

void DevCapWriter::writeMarksFrameValue(CapAttribute *markObject, std::string childName, std::string stateName,
                                        std::string jdfPath, XMLUtil::DOMElement *root, bool relative) {
    if (markObject == nullptr) return;
    auto *child = childAs<CapIntegerType>(markObject, childName);
    if (child == nullptr) return;
    CapIntegerType frame(stateName);
    bool taken = false;
    for (const RangeLong *range : child->getRangeList()) {
        // The lower bound alone decides, and a range is dropped whole, not trimmed: of 0~0 and
        // 10~500 only the second remains, and a range 0~500 would be dropped too.
        if (range->getLower() <= 0) continue;
        // addRange has to stand on the left of the ||. The other way round, short-circuiting would
        // skip every range after the first one taken.
        taken = frame.addRange(range->getLower(), range->getUpper()) || taken;
    }
    if (child->hasDefault()) frame.setDefault(child->getDefault());
    // The default is copied beforehand, but without an accepted range no state is written and the
    // default goes with it.
    if (taken) StateWriter::createStateElementByJDFPath(root, &frame, "IntegerState", jdfPath, relative);
}

void DevCapWriter::writeMarksFile(CapAttribute *markObject, std::string childName, std::string stateName,
                                  std::string jdfPath, XMLUtil::DOMElement *root, bool relative) {
    if (markObject == nullptr) return;
    auto *child = childAs<CapStringType>(markObject, childName);
    if (child == nullptr) return;
    // The values move to a new type because the state needs the JDF attribute's name, not that of
    // the capability child. A child with a default but no values writes nothing.
    CapStringType file(stateName);
    for (const LocalizedString *value : child->getValueList()) file.addValue(value->getName());
    if (child->hasDefault()) file.setDefault(child->getDefault());
    if (!file.getValueList().empty()) StateWriter::createStateElementByJDFPath(root, &file, "StringState", jdfPath, relative);
}

void DevCapWriter::addStateElementsToContainerWithRelativeXPath(XMLUtil::DOMElement *container,
                                                                MarkStateTable table,
                                                                std::vector<CapAttribute *> capabilities) {
    if (container == nullptr) return;
    for (CapAttribute *capability : capabilities) {
        if (capability == nullptr) continue;
        // The capability's name is the only link to its place in the document. One without a row
        // is skipped silently, so a new kind of state needs a row in markStateTable as well.
        const auto row = table.find(capability->getName());
        if (row != table.end()) addStateElementToContainerWithRelativeXPath(container, capability, row->second);
    }
}

void DevCapWriter::addStateElementToContainerWithRelativeXPath(XMLUtil::DOMElement *container,
                                                               CapAttribute *capability, std::string path) {
    if (container == nullptr || capability == nullptr) return;
    // "DevCap[@Name=DeviceMark]/NameState[@Name=Font]" is split into the parent DevCap and the
    // State segment "NameState[@Name=Font]". A path without a slash, such as that of the CTM, puts
    // the state directly into the mark object.
    const std::size_t slash = path.rfind('/');
    XMLUtil::DOMElement *parent = container;
    if (slash != std::string::npos) {
        parent = XMLUtil::createElementByPathName(container, path.substr(0, slash), true);
        if (parent == nullptr) return;
    }
    addStateElementToContainer(parent, capability, slash == std::string::npos ? path : path.substr(slash + 1));
}

bool DevCapWriter::writeJobColorControlBarType(XMLUtil::DOMElement *root, CapAttribute *capability,
                                               std::string jdfPath, bool relative) {
    // A false result means the input was refused and nothing was written: null pointers, an empty
    // path, another capability name or a type that is not the string type.
    if (root == nullptr || capability == nullptr || jdfPath.empty()) return false;
    if (capability->getName() != "job-color-control-bar-type") return false;
    if (capability->getType() == nullptr ||
        std::string(capability->getType()->toString()) != EAttrType::STRING_TYPE->toString()) {
        return false;
    }
    auto *bars = dynamic_cast<CapStringType *>(capability);
    if (bars == nullptr) return false;

    const std::string defaults = bars->hasDefault() ? bars->getDefault() : std::string();
    DeviceCapFactory factory;
    // The bar names are split over two states. "None" becomes the NoOp code 1; any other name goes
    // to the strips and adds the NoOp code 0. The list "None", "Left" thus gives NoOp 1 and 0 with
    // the single strip "Left".
    std::unique_ptr<CapIntegerType> noOp(factory.newCapIntegerType("NoOp"));
    std::unique_ptr<CapStringType> strips(factory.newCapStringType(capability->getName()));
    for (const LocalizedString *value : bars->getValueList()) {
        if (value->getName() == "None") {
            // The isValid tests keep a code from being added again when several names lead to it.
            if (!noOp->isValid(1)) noOp->addValue(1);
        } else {
            if (!noOp->isValid(0)) noOp->addValue(0);
            strips->addValue(value->getName());
        }
    }
    if (!defaults.empty()) {
        // "None" is not a strip name, so as a default it moves to the NoOp state. A strip default
        // stays with the strips and sets no default on NoOp.
        if (defaults == "None") {
            noOp->setDefault(1);
        } else {
            strips->setDefault(defaults);
        }
    }
    // When "None" is the only choice there is no strip to name, so only the NoOp state is written.
    if (!(bars->isValid("None") && strips->getValueList().empty())) {
        StateWriter::createStateElementByJDFPath(root, strips.get(), "NameState", jdfPath, relative);
    }
    const std::size_t slash = jdfPath.rfind('/');
    // NoOp is placed beside the strip attribute by replacing the last path segment: "A/B/@X"
    // becomes "A/B/@NoOp". A path with no slash becomes plain "@NoOp".
    const std::string noOpPath = slash == std::string::npos ? "@NoOp" : jdfPath.substr(0, slash) + "/@NoOp";
    if (!noOp->getRangeList().empty()) {
        StateWriter::createStateElementByJDFPath(root, noOp.get(), "BooleanState", noOpPath, relative);
    }
    return true;
}
