// Trim and bleed marks, register marks and the units of a mark attribute.
// Both mark families share the StripMark DevCaps below the stripping
// parameters; the names listed by a DevCap's first NameState say which
// family it belongs to. A StripMark DevCap without a readable NameState
// belongs to neither and is passed over.
#include "CapXYPairType.h"
#include "CodecStates.h"
#include "DevCapJtObjectMap.h"
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "DeviceCapFactory.h"
#include "JDFUtil.h"
#include "StateReader.h"
#include "StateWriter.h"

#include <xercesc/dom/DOM.hpp>

#include <functional>
#include <memory>

namespace {

const char kBleedName[] = "trim-bleed-mark-name";
const char kBleedSide[] = "trim-bleed-mark-side";
const char kRegisterName[] = "register-mark-name";
const char kRegisterSide[] = "register-mark-side";
// The state reader names the offset components after this pair name.
const char kRegister[] = "Register";
const char kComment[] = "Comment";

// The Comment DevCap path relative to a mark DevCap: the conversion of
// "./" + path from its first DevCap step on.
std::string commentDevCapPath(const std::string &commentPath, bool relative) {
    // The search text includes the bracket, so steps such as "DevCaps[" or a bare "DevCap/" do not
    // count. "DevCaps[@Name=X]/DevCap/DevCap[@Name=Y]" is cut to "DevCap[@Name=Y]", which can be
    // resolved below a mark DevCap. An empty result tells the callers to give up.
    const std::string converted = JDFUtil::JDFPathToDevCapPath("./" + commentPath, relative);
    const std::size_t at = converted.find("DevCap[");
    return at == std::string::npos ? std::string() : converted.substr(at);
}

// Reads the first NameState of every StripMark DevCap: the DevCaps whose
// names match the family add a name child to the mark capability, the last
// of them is returned.
XMLUtil::DOMElement *chooseStripMark(DevCapReader &reader, const std::vector<XMLUtil::DOMElement *> &stripMarks,
                                     CapAttribute *marks, const std::string &childName,
                                     const std::function<bool(const std::string &)> &matches) {
    // With two matching DevCaps the mark capability receives two name children, but the callers
    // read sides, sizes and units from the last one alone. Null means that no DevCap belongs to
    // the family.
    XMLUtil::DOMElement *chosen = nullptr;
    for (XMLUtil::DOMElement *stripMark : stripMarks) {
        std::unique_ptr<CapAttribute> names(
            StateReader::readStateElement(XMLUtil::getElementByTagName(stripMark, "NameState"), childName));
        auto *listed = dynamic_cast<CapStringType *>(names.get());
        if (listed == nullptr) continue;
        for (const LocalizedString *value : listed->getValueList()) {
            if (!matches(value->getName())) continue;
            // The whole name list is converted, not just the value that matched. The break below
            // keeps a DevCap with several matching names from adding its list more than once.
            marks->addChildCapability(reader.convertStringToInteger(childName, listed, "NameState"));
            chosen = stripMark;
            break;
        }
    }
    return chosen;
}

// The MarkSide EnumerationState of the DevCap as codes of the side table.
CapIntegerType *readSide(XMLUtil::DOMElement *stripMark, const std::string &name) {
    // The sides are read as texts first and then mapped one by one through the table of the given
    // capability name, so the trim and register marks each use their own table. The default goes
    // through the same table. The caller owns the result; it is null when the DevCap has no
    // readable MarkSide.
    std::unique_ptr<CapStringType> sides(
        StateReader::readEnumerationStateAsCapStringTypeByJDFPath(stripMark, "/@MarkSide", "EnumerationState", name));
    if (!sides) return nullptr;
    auto *codes = new CapIntegerType(name);
    for (const LocalizedString *value : sides->getValueList()) {
        codes->addValue(DevCapJtObjectMap::getSHEAFEnumIntValue(name, value->getName(), ""));
    }
    if (sides->hasDefault()) codes->setDefault(DevCapJtObjectMap::getSHEAFEnumIntValue(name, sides->getDefault(), ""));
    return codes;
}

std::string nameOf(const XMLUtil::DOMElement *element) { return XMLUtil::getAttributeByPathName(element, "@Name"); }

// Writes the first child of each name into the StripMark DevCap, in the
// order given.
struct StateRow {
    // One State to write: the child capability it comes from, the element kind, and the JDF path
    // of its attribute.
    const char *child;
    const char *kind;
    const char *path;
};

void writeStates(XMLUtil::DOMElement *stripMark, CapAttribute *marks, std::initializer_list<StateRow> rows,
                 bool relative) {
    // The order of the rows is the order of the States. Both callers put MarkName first and add
    // the Comment DevCap last, so that the mark names remain the first NameState, by which
    // chooseStripMark tells the family.
    for (const StateRow &row : rows) {
        if (CapAttribute *child = marks->getChildCapability(row.child)) {
            StateWriter::createStateElementByJDFPath(stripMark, child, row.kind, row.path, relative);
        }
    }
}

} // namespace

// Finds the units text for one mark attribute among the Comment DevCaps. The n-th NameState of a
// Comment lists attribute names and the n-th StringState holds their units: if the second
// NameState lists "Offset", the second StringState is returned for it. The first hit ends the
// search; the caller owns the result, and null means no units were found.
CapAttribute *DevCapReader::readAlteredCommentAttributeUnits(XMLUtil::DOMElement *mark, std::string unitsName,
                                                             std::string attribute, CapabilityMap &,
                                                             std::string commentPath, bool relative) {
    if (mark == nullptr || commentPath.empty()) return nullptr;
    const std::string path = commentDevCapPath(commentPath, relative);
    if (path.empty()) return nullptr;
    for (XMLUtil::DOMElement *comment : XMLUtil::getElementsByXPath(mark, path)) {
        const std::vector<XMLUtil::DOMElement *> names = XMLUtil::getElementsByTagName(comment, "NameState", false);
        const std::vector<XMLUtil::DOMElement *> units = XMLUtil::getElementsByTagName(comment, "StringState", false);
        // A NameState without a StringState at its position has no units.
        for (std::size_t i = 0; i < names.size() && i < units.size(); ++i) {
            // This capability serves the name comparison alone and is freed in each round; the
            // units are read afresh from the StringState at the same position.
            std::unique_ptr<CapAttribute> attributes(StateReader::readStateElement(names[i], unitsName));
            auto *listed = dynamic_cast<CapStringType *>(attributes.get());
            if (listed == nullptr) continue;
            bool named = false;
            for (const LocalizedString *value : listed->getValueList()) named = named || value->getName() == attribute;
            if (named) return StateReader::readStateElement(units[i], unitsName);
        }
    }
    return nullptr;
}

// Counterpart of readAlteredCommentAttributeUnits. Null units end the call before anything is
// created, so a mark without units gets no empty Comment. The mark writers below pass false for
// reuse, so each units value gets a Comment of its own.
void DevCapWriter::writeAlteredCommentAttributeUnits(XMLUtil::DOMElement *mark, CapAttribute *units,
                                                     std::string attribute, std::string commentPath, bool relative,
                                                     bool reuse) {
    if (mark == nullptr || units == nullptr) return;
    const std::string path = commentDevCapPath(commentPath, relative);
    if (path.empty()) return;
    XMLUtil::DOMElement *comment = XMLUtil::createElementByPathName(mark, path, reuse);
    if (comment == nullptr) return;
    codec_states::writeUnitsComment(*this, comment, units, attribute, relative);
}

// Collects the names of all matching DevCaps, then takes the details from the one chooseStripMark
// returns. The States are told apart by their Name attribute, not by position, so their order in
// the document is free.
void DevCapReader::readBleedElements(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                     std::string jdfPath, bool relative) {
    const std::string path = JDFUtil::JDFPathToDevCapPath(jdfPath, relative);
    if (root == nullptr || path.empty()) return;
    DeviceCapFactory factory;
    std::unique_ptr<CapJtObjType> marks(factory.newCapJtObjType(name));
    if (!marks) return;
    XMLUtil::DOMElement *chosen =
        chooseStripMark(*this, XMLUtil::getElementsByXPath(root, path), marks.get(), kBleedName, [](const std::string &v) {
            return v.find("TrimMark") != std::string::npos || v.find("BleedMark") != std::string::npos;
        });
    if (chosen != nullptr) {
        for (XMLUtil::DOMElement *state : XMLUtil::getElementsByTagName(chosen, "BooleanState", false)) {
            const char *child =
                nameOf(state) == "velacrest:NoOp" ? "trim-bleed-mark-off" : "trim-bleed-mark-print-to-margin-edge";
            marks->addChildCapability(StateReader::readStateElement(state, child));
        }
        for (XMLUtil::DOMElement *state : XMLUtil::getElementsByTagName(chosen, "NumberState", false)) {
            const std::string stateName = nameOf(state);
            const char *child = stateName == "AbsoluteHeight"        ? "trim-bleed-mark-height"
                                : stateName == "velacrest:Thickness" ? "trim-bleed-mark-thickness"
                                : stateName == "AbsoluteWidth"       ? "trim-bleed-mark-width"
                                                                     : nullptr;
            // A NumberState with a name other than these three is left out, not filed under a
            // wrong child.
            if (child != nullptr) marks->addChildCapability(StateReader::readStateElement(state, child));
        }
        marks->addChildCapability(readSide(chosen, kBleedSide));
        marks->addChildCapability(
            readAlteredCommentAttributeUnits(chosen, "trim-bleed-mark-height-units", "AbsoluteHeight", map, kComment, relative));
    }
    // This runs even when no DevCap matched, so the mark capability is passed on without children.
    // writeBleedElements turns such a capability into a bare StripMark DevCap.
    noDuplicationInsert(map, name, marks.release());
}

// Same course as readBleedElements, with the register names and an offset pair in place of the
// sizes.
void DevCapReader::readRegisterElements(XMLUtil::DOMElement *root, std::string name, CapabilityMap &map,
                                        std::string jdfPath, bool relative) {
    const std::string path = JDFUtil::JDFPathToDevCapPath(jdfPath, relative);
    if (root == nullptr || path.empty()) return;
    DeviceCapFactory factory;
    std::unique_ptr<CapJtObjType> marks(factory.newCapJtObjType(name));
    if (!marks) return;
    XMLUtil::DOMElement *chosen =
        chooseStripMark(*this, XMLUtil::getElementsByXPath(root, path), marks.get(), kRegisterName,
                        [](const std::string &v) { return v.find("egister") != std::string::npos; });
    if (chosen != nullptr) {
        marks->addChildCapability(
            StateReader::readStateElement(XMLUtil::getElementByTagName(chosen, "BooleanState"), "register-mark-off"));
        marks->addChildCapability(readSide(chosen, kRegisterSide));
        // A pair that cannot be read leaves the marks without offset children.
        std::unique_ptr<CapXYPairType> offset(
            StateReader::readCapXYPairStateElement(XMLUtil::getElementByTagName(chosen, "XYPairState"), kRegister));
        if (offset) {
            // The pair is split into two number capabilities with names of their own, which
            // writeRegisterElements joins again into one Offset State. The children must be
            // copies, because the pair is freed at the end of this block.
            marks->addChildCapability(copyToCapDoubleType(offset->getXCapability(), "register-mark-offset-x"));
            marks->addChildCapability(copyToCapDoubleType(offset->getYCapability(), "register-mark-offset-y"));
        }
        marks->addChildCapability(
            readAlteredCommentAttributeUnits(chosen, "register-mark-offset-units", "Offset", map, kComment, relative));
    }
    noDuplicationInsert(map, name, marks.release());
}

// Ranges and default are copied into a local capability that carries the given name, so the State
// is written under that name whatever the source is called. The source stays unchanged, and the
// local copy lives just until the State is written. The unnamed string, where the callers pass the
// kind, has no effect: the kind is fixed to NumberState.
void DevCapWriter::createNumberStateElement(std::string name, CapDoubleType *source, XMLUtil::DOMElement *container,
                                            std::string, std::string jdfPath, bool relative) {
    if (source == nullptr) return;
    CapDoubleType number(name);
    for (const RangeDouble *range : source->getRangeList()) number.addRange(range->getLower(), range->getUpper());
    if (source->hasDefault()) number.setDefault(source->getDefault());
    StateWriter::createStateElementByJDFPath(container, &number, "NumberState", jdfPath, relative);
}

// Writes what readBleedElements reads, in a fixed order: names, sides, switches, sizes, units.
void DevCapWriter::writeBleedElements(XMLUtil::DOMElement *root, CapJtObjType *capability, CapabilityMap &,
                                      std::string jdfPath, bool relative) {
    const std::string path = JDFUtil::JDFPathToDevCapPath(jdfPath, relative);
    if (root == nullptr || capability == nullptr || path.empty()) return;
    // A new StripMark is created on each call, since the trim and register marks share this path
    // and reusing an element would mix the two families. The creation comes before the test for
    // children, so a capability without children still leaves its DevCap behind.
    XMLUtil::DOMElement *stripMark = XMLUtil::createElementByPathName(root, path, false);
    if (stripMark == nullptr || capability->getChildCapabilitiesCount() == 0) return;
    writeStates(stripMark, capability,
                {{kBleedName, "NameState", "/@MarkName"},
                 {kBleedSide, "EnumerationState", "/@MarkSide"},
                 {"trim-bleed-mark-off", "BooleanState", "/@velacrest:NoOp"},
                 {"trim-bleed-mark-print-to-margin-edge", "BooleanState", "/@velacrest:PrintMarkToMarginEdge"}},
                relative);
    const StateRow numbers[] = {{"trim-bleed-mark-height", "NumberState", "/@AbsoluteHeight"},
                                {"trim-bleed-mark-thickness", "NumberState", "/@velacrest:Thickness"},
                                {"trim-bleed-mark-width", "NumberState", "/@AbsoluteWidth"}};
    for (const StateRow &row : numbers) {
        // A child of another class than a number capability is passed over.
        auto *number = dynamic_cast<CapDoubleType *>(capability->getChildCapability(row.child));
        if (number != nullptr) createNumberStateElement(row.child, number, stripMark, row.kind, row.path, relative);
    }
    // The attribute text must equal the one readBleedElements asks for, or the units would not be
    // found again.
    writeAlteredCommentAttributeUnits(stripMark, capability->getChildCapability("trim-bleed-mark-height-units"),
                                      "AbsoluteHeight", kComment, relative, false);
}

void DevCapWriter::writeRegisterElements(XMLUtil::DOMElement *root, CapJtObjType *capability, std::string jdfPath,
                                         bool relative) {
    const std::string path = JDFUtil::JDFPathToDevCapPath(jdfPath, relative);
    if (root == nullptr || capability == nullptr || path.empty()) return;
    XMLUtil::DOMElement *stripMark = XMLUtil::createElementByPathName(root, path, false);
    if (stripMark == nullptr || capability->getChildCapabilitiesCount() == 0) return;
    writeStates(stripMark, capability,
                {{kRegisterName, "NameState", "/@MarkName"},
                 {kRegisterSide, "EnumerationState", "/@MarkSide"},
                 {"register-mark-off", "BooleanState", "/@velacrest:NoOp"}},
                relative);
    // Both halves go into one call because the State holds x and y together.
    writeDoubleXYPairElements(stripMark, capability->getChildCapability("register-mark-offset-x"),
                              capability->getChildCapability("register-mark-offset-y"), "/@Offset", relative);
    writeAlteredCommentAttributeUnits(stripMark, capability->getChildCapability("register-mark-offset-units"),
                                      "Offset", kComment, relative, false);
}
