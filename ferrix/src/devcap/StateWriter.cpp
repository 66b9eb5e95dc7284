/*
 * Turns capability objects into JDF State elements in a Xerces DOM tree, with allowed values,
 * defaults and localized texts written as attributes and children. The path-based calls cut the
 * attribute name off a JDF path, have the element built, and only then append it below a root.
 * Most of them build through createStateElement, which picks a per-type builder from the kind
 * text; the kind also becomes the element's tag name. Those builders return an element that
 * belongs to the document but has no parent yet. Failure travels back as null or false, so a
 * mismatched capability ends in no element.
 */
#include "StateWriter.h"

#include "DevCapJtObjectMap.h"
#include "DevCapUtil.h"
#include "DomText.h"
#include "JDFUtil.h"
#include "Util.h"
#include "codec/CodecStates.h"

#include <xercesc/dom/DOM.hpp>

#include <algorithm>
#include <climits>
#include <memory>

XERCES_CPP_NAMESPACE_USE

using dom_text::setAttribute;

// Upper limit on the codes taken from one range, so a range that is open towards the largest long
// cannot fill memory. The limit holds per range, not per capability.
const long StateWriter::ENUMERATION_CODES_PER_RANGE = 4096;

namespace {

const char kFalse[] = "false";
const char kHoleCount[] = "hole-making-count";

// Writes Name even when it is empty, so a caller that allows a missing name has to create its
// element itself, as the string builder does. The new element has no parent until someone appends
// it.
DOMElement *newState(DOMDocument *document, const std::string &kind, const std::string &name) {
    DOMElement *element = dom_text::createElement(document, kind);
    setAttribute(element, "Name", name);
    return element;
}

// Leaves the attribute out for an empty value, so a reader sees "not given" and not an empty list
// or text.
void setIfNotEmpty(DOMElement *element, const char *name, const std::string &value) {
    if (!value.empty()) setAttribute(element, name, value);
}

void noDefault(DOMElement *element) { setAttribute(element, "HasDefault", kFalse); }

// "DefaultValue" when there is a default text, else "HasDefault" false.
void defaultOrNone(DOMElement *element, const std::string &defaults) {
    // Only the text counts here. A capability that has a default, but whose lookup gave an empty
    // text, therefore ends up with HasDefault "false" as well.
    if (defaults.empty()) {
        noDefault(element);
    } else {
        setAttribute(element, "DefaultValue", defaults);
    }
}

// The two texts are joined without a separator, so the first one must end with its own blank.
void logMissing(const char *what, const std::string &name) {
    DevCapUtil::OUT(std::string("Error: ") + what + name);
}

// Name and element part of a JDF attribute path; false (after the log line)
// when it has none.
bool splitAttributePath(const std::string &jdfPath, const std::string &capabilityName,
                        std::string &name, std::string &elementPart) {
    if (jdfPath.empty()) {
        logMissing("Missing @XPath attribute for capability object ", capabilityName);
        return false;
    }
    // The mark counts as one character and is dropped. For "Foo/@Bar" with the mark at index 4,
    // the name is "Bar" and the element part is "Foo/", with its slash kept.
    const std::string::size_type at = JDFUtil::attributeMark(jdfPath);
    if (at != std::string::npos) {
        name = Util::trim(jdfPath.substr(at + 1));
        elementPart = Util::trim(jdfPath.substr(0, at));
    }
    // The name is tested after trimming, so a mark followed only by blanks is refused too. An
    // empty element part is accepted, and the callers decide what it means.
    if (at == std::string::npos || name.empty()) {
        logMissing("Missing attribute name in @XPath for capability object ", capabilityName);
        return false;
    }
    return true;
}

// Builds the State element of a placement; null (after the log line) when
// the capability does not give one.
DOMElement *buildPlaced(DOMElement *root, CapAttribute *capability, const std::string &kind,
                        const std::string &jdfPath, std::string &elementPart) {
    // These cases return without a log line; only a bad path or a failed build is reported.
    if (root == nullptr || capability == nullptr || kind.empty()) return nullptr;
    std::string name;
    if (!splitAttributePath(jdfPath, capability->getName(), name, elementPart)) return nullptr;
    // The element must come from the root's own document, since DOM refuses to append a node that
    // another document created.
    DOMElement *state = StateWriter::createStateElement(capability, kind, name, root->getOwnerDocument());
    // Reached for an unknown kind, or for a capability whose type does not fit the kind.
    if (state == nullptr) logMissing("Failed to create state element for capability object ", capability->getName());
    return state;
}

// Appends the State below the chain of the DevCap path (the root itself
// for an empty path); false when the chain cannot be made.
bool place(DOMElement *root, const std::string &devCapPath, DOMElement *state) {
    // When the parent is missing, the state stays without a parent; it is still owned by the
    // document and goes away with it.
    DOMElement *parent = devCapPath.empty() ? root : XMLUtil::createElementByPathName(root, devCapPath);
    if (parent == nullptr) return false;
    parent->appendChild(state);
    return true;
}

} // namespace

StateWriter::StateWriter() = default;

// Lists the codes of a range in ascending order, starting at 0, or at -1 when that code is kept.
// The range -5 to 2 gives 0, 1, 2, or -1, 0, 1, 2 with keepMinusOne. A range that ends below the
// start gives an empty list.
std::vector<long> StateWriter::enumerationCodes(const RangeLong &range, bool keepMinusOne) {
    // The walk starts at the first code that is written, so the bound
    // counts only written codes however far below zero the range reaches.
    const long first = std::max(range.getLower(), keepMinusOne ? -1L : 0L);
    std::vector<long> codes;
    // The size test stops long ranges: 0 to 10000 yields the 4096 codes 0 to 4095. Codes above
    // that are dropped without a message.
    for (long code = first;
         code <= range.getUpper() && static_cast<long>(codes.size()) < ENUMERATION_CODES_PER_RANGE; ++code) {
        codes.push_back(code);
        if (code == range.getUpper()) break; // no overflow past the largest long
    }
    return codes;
}

// Chooses the builder by kind and checks that the capability fits it. The result is not yet in the
// tree; an unknown kind or a capability of another type gives null.
DOMElement *StateWriter::createStateElement(CapAttribute *capability, std::string kind,
                                            std::string name, DOMDocument *document) {
    if (capability == nullptr || kind.empty() || document == nullptr) return nullptr;
    // Only StringState may go without a name, because its builder leaves an empty Name out; the
    // others write Name unconditionally.
    if (name.empty() && kind != "StringState") return nullptr;
    DOMElement *element = nullptr;
    if (kind == "NumberState") {
        // A capability of another class makes the cast yield null, and the builder answers null
        // with null. That is why these branches need no type test of their own.
        element = createNumberStateElement(dynamic_cast<CapDoubleType *>(capability), document, kind, name);
    } else if (kind == "IntegerState") {
        element = createIntStateElement(dynamic_cast<CapIntegerType *>(capability), document, kind, name);
    } else if (kind == "StringState") {
        // The value type selects the overload: string capabilities list their values directly,
        // integer ones first have their codes turned into texts.
        if (codec_states::hasType(capability, EAttrType::STRING_TYPE)) {
            element = createStringStateElement(dynamic_cast<CapStringType *>(capability), document, kind, name);
        } else if (codec_states::hasType(capability, EAttrType::INTEGER_TYPE)) {
            element = createStringStateElement(dynamic_cast<CapIntegerType *>(capability), document, kind, name);
        }
    } else if (kind == "EnumerationState" || kind == "BooleanState" || kind == "NameState") {
        // The three kinds share one builder and differ in the tag name and, for integer
        // capabilities, in the kind handed to the keyword lookup.
        element = createEnumStateElement(capability, document, kind, name);
    } else if (kind == "XYPairState") {
        // The pair's base is not public: its value type marks it.
        if (codec_states::hasType(capability, EAttrType::XYPAIR_TYPE)) {
            // A C-style cast can go through a base that is not public, where dynamic_cast would
            // fail. It checks nothing at run time, so the type test above has to stay in front of
            // it.
            element = createXYPairStateElement((CapXYPairType *)capability, document, kind, name);
        }
    } else if (kind == "RectangleState") {
        // The cast below is unchecked here as well, so this test is what keeps other capabilities
        // out.
        if (codec_states::hasType(capability, EAttrType::RECTANGLE_TYPE)) {
            element = createRectangleStateElement((CapRectangleType *)capability, document, kind, name);
        }
    } else if (kind == "MatrixState") {
        element = createMatrixStateElement(dynamic_cast<CapMatrixType *>(capability), document, kind, name);
    } else if (kind == "DateTimeState") {
        element = createDateTimeStateElement(dynamic_cast<CapTimePeriodType *>(capability), document, kind, name);
    } else if (kind == "DurationState") {
        element = createDurationStateElement(dynamic_cast<CapTimePeriodType *>(capability), document, kind, name);
    }
    // Runs after the builder, so the Loc elements of the attribute itself follow the Value or
    // ValueLoc children that the builder added.
    if (element != nullptr) addLocElements(capability->getAttributeLoc(), element);
    return element;
}

namespace {

// The number forms: the ranges' texts joined by one blank, then the default.
template <typename Capability, typename Format>
DOMElement *numberState(Capability *capability, DOMDocument *document, const std::string &kind,
                        const std::string &name, Format format) {
    // A null capability is an expected input: it is what a failed cast in createStateElement
    // passes on.
    if (capability == nullptr || document == nullptr) return nullptr;
    DOMElement *element = newState(document, kind, name);
    std::string list;
    for (const auto *range : capability->getRangeList()) {
        if (!list.empty()) list += ' ';
        list += range->toString();
    }
    setIfNotEmpty(element, "AllowedValueList", list);
    // The decision rests on hasDefault and not on the value, so a default of 0 is written like any
    // other. The caller supplies the format because the default arrives as a bare number, while
    // the ranges make their own text.
    if (capability->hasDefault()) {
        setAttribute(element, "DefaultValue", format(capability->getDefault()));
    } else {
        noDefault(element);
    }
    return element;
}

} // namespace

DOMElement *StateWriter::createNumberStateElement(CapDoubleType *capability, DOMDocument *document,
                                                  std::string kind, std::string name) {
    return numberState(capability, document, kind, name,
                       [](double value) { return Util::convertDoubleToString(value); });
}

DOMElement *StateWriter::createIntStateElement(CapIntegerType *capability, DOMDocument *document,
                                               std::string kind, std::string name) {
    DOMElement *element =
        numberState(capability, document, kind, name, [](long value) { return std::to_string(value); });
    // A non-null element proves that the capability was not null, so it may be read here without a
    // second test.
    if (element != nullptr) setIfNotEmpty(element, "Required", capability->getRequired());
    return element;
}

// Writes one Value child per allowed value, each with its own Loc children, where the enumeration
// form packs the texts into a single attribute.
DOMElement *StateWriter::createStringStateElement(CapStringType *capability, DOMDocument *document,
                                                  std::string kind, std::string name) {
    if (capability == nullptr || document == nullptr) return nullptr;
    // Does not go through newState, because the name may be empty here and Name must then be left
    // out.
    DOMElement *element = dom_text::createElement(document, kind);
    setIfNotEmpty(element, "Name", name);
    const std::string capabilityName = capability->getName();
    for (LocalizedString *value : capability->getValueList()) {
        const std::string text = DevCapJtObjectMap::getJDFValue(capabilityName, value->getName());
        // A value without a JDF text is skipped together with its localized texts, so no Value
        // child with an empty AllowedValue is written.
        if (text.empty()) continue;
        DOMElement *child = dom_text::createElement(document, "Value");
        setAttribute(child, "AllowedValue", text);
        addLocElements(value, child);
        element->appendChild(child);
    }
    const std::string defaults = capability->hasDefault()
                                     ? DevCapJtObjectMap::getJDFValue(capabilityName, capability->getDefault())
                                     : std::string();
    defaultOrNone(element, defaults);
    setIfNotEmpty(element, "Required", capability->getRequired());
    setIfNotEmpty(element, "AllowedRegExp", capability->getRegularExpression());
    return element;
}

// Translates the integer codes into a temporary string capability and lets the string overload
// write the element. The temporary lives only for this call; the returned element belongs to the
// document.
DOMElement *StateWriter::createStringStateElement(CapIntegerType *capability, DOMDocument *document,
                                                  std::string kind, std::string name) {
    if (capability == nullptr || document == nullptr) return nullptr;
    CapStringType values(capability->getName());
    for (const RangeLong *range : capability->getRangeList()) {
        // Only the lower bound of a range is looked up: a range 3 to 7 contributes code 3 alone.
        // The enumeration form, in contrast, walks through the range.
        values.addValue(DevCapJtObjectMap::getJDFValue(capability->getName(),
                                                       static_cast<int>(range->getLower()), kind));
    }
    if (!capability->getRequired().empty()) values.setRequired(capability->getRequired());
    return createStringStateElement(&values, document, kind, name);
}

DOMElement *StateWriter::createEnumStateElement(CapAttribute *capability, DOMDocument *document,
                                                std::string kind, std::string name) {
    if (capability == nullptr || document == nullptr) return nullptr;
    // The class decides: a named feature is STRING_TYPE without being a string capability.
    if (codec_states::hasType(capability, EAttrType::STRING_TYPE)) {
        // For a named feature the cast gives null, and the builder hands that back as null.
        return createEnumStringElement(dynamic_cast<CapStringType *>(capability), document, kind, name);
    }
    if (codec_states::hasType(capability, EAttrType::INTEGER_TYPE)) {
        return createEnumIntegerElement(dynamic_cast<CapIntegerType *>(capability), document, kind, name);
    }
    return nullptr;
}

DOMElement *StateWriter::createEnumStringElement(CapStringType *capability, DOMDocument *document,
                                                 std::string kind, std::string name) {
    if (capability == nullptr || document == nullptr) return nullptr;
    DOMElement *element = newState(document, kind, name);
    const std::string capabilityName = capability->getName();
    std::string list;
    for (LocalizedString *value : capability->getValueList()) {
        list += DevCapJtObjectMap::getJDFValue(capabilityName, value->getName()) + " ";
    }
    // Trimming removes the blank that the loop puts after the last text, so "A B " becomes "A B".
    // If there are no values, the list is empty and the attribute is left out.
    setIfNotEmpty(element, "AllowedValueList", Util::trim(list));
    const std::string defaults = capability->hasDefault()
                                     ? DevCapJtObjectMap::getJDFValue(capabilityName, capability->getDefault())
                                     : std::string();
    defaultOrNone(element, defaults);
    setIfNotEmpty(element, "AllowedRegExp", capability->getRegularExpression());
    setIfNotEmpty(element, "Required", capability->getRequired());
    // The list attribute has no room for localized texts, so they follow as ValueLoc children that
    // are tied to their entry by the same JDF text.
    addValueLocElements(capability->getValueList(), element, capabilityName);
    return element;
}

DOMElement *StateWriter::createEnumIntegerElement(CapIntegerType *capability, DOMDocument *document,
                                                  std::string kind, std::string name) {
    if (capability == nullptr || document == nullptr) return nullptr;
    DOMElement *element = newState(document, kind, name);
    const std::string capabilityName = capability->getName();
    // Only this capability has -1 looked up as a code of its own; for the others the walk begins
    // at 0.
    const bool keepMinusOne = capabilityName == kHoleCount;
    std::string list;
    for (const RangeLong *range : capability->getRangeList()) {
        for (long code : enumerationCodes(*range, keepMinusOne)) {
            // The codes ascend, so the rest of this range would be too large as well; the next
            // range is still processed. No lower test is needed, because enumerationCodes starts
            // at -1 or 0.
            if (code > INT_MAX) break; // no keyword code is that large
            const std::string text = DevCapJtObjectMap::getJDFValue(capabilityName, static_cast<int>(code), kind);
            // Codes without a keyword are passed over, so a wide range lists just the codes the
            // lookup knows.
            if (!text.empty()) list += text + " ";
        }
    }
    setIfNotEmpty(element, "AllowedValueList", Util::trim(list));
    // The default does not come from enumerationCodes, so both ends of the int range are tested
    // here. A default outside it counts as none, since the cast to int would look up a different
    // code.
    const bool codeDefault = capability->hasDefault() && capability->getDefault() >= INT_MIN &&
                             capability->getDefault() <= INT_MAX;
    const std::string defaults =
        codeDefault
            ? Util::trim(DevCapJtObjectMap::getJDFValue(capabilityName, static_cast<int>(capability->getDefault()), kind))
            : std::string();
    defaultOrNone(element, defaults);
    setIfNotEmpty(element, "Required", capability->getRequired());
    return element;
}

DOMElement *StateWriter::createXYPairStateElement(CapXYPairType *capability, DOMDocument *document,
                                                  std::string kind, std::string name) {
    if (capability == nullptr || document == nullptr) return nullptr;
    DOMElement *element = newState(document, kind, name);
    setIfNotEmpty(element, "AllowedValueList", capability->getAllowedValueList());
    const std::string defaults = capability->getDefaultXY();
    // The capability offers the default as text, so an empty text is the sign that there is none.
    // The rectangle form works the same way.
    defaultOrNone(element, defaults);
    return element;
}

DOMElement *StateWriter::createRectangleStateElement(CapRectangleType *capability,
                                                     DOMDocument *document, std::string kind,
                                                     std::string name) {
    if (capability == nullptr || document == nullptr) return nullptr;
    DOMElement *element = newState(document, kind, name);
    setIfNotEmpty(element, "AllowedValueList", capability->getAllowedValueList());
    const std::string defaults = capability->getDefaultXYZT();
    defaultOrNone(element, defaults);
    return element;
}

DOMElement *StateWriter::createMatrixStateElement(CapMatrixType *capability, DOMDocument *document,
                                                  std::string kind, std::string name) {
    if (capability == nullptr || document == nullptr) return nullptr;
    DOMElement *element = newState(document, kind, name);
    // The prefix is part of the attribute name. A namespace-aware reader needs it bound on this
    // element or an ancestor; this function does not bind it.
    setIfNotEmpty(element, "velacrest:AllowedRotateList", capability->getAllowedRotateListAsString());
    setIfNotEmpty(element, "AllowedShift", capability->getAllowedShiftAsString());
    if (capability->hasDefault()) {
        setAttribute(element, "DefaultValue", capability->getDefaultValueAsString());
    } else {
        noDefault(element);
    }
    return element;
}

namespace {

// Common body of the date-time and duration forms, which differ only in the attribute that takes
// the allowed list and in whether that list is trimmed.
DOMElement *timePeriodState(CapTimePeriodType *capability, DOMDocument *document,
                            const std::string &kind, const std::string &name, const char *listName,
                            bool trimmed) {
    if (capability == nullptr || document == nullptr) return nullptr;
    DOMElement *element = newState(document, kind, name);
    const std::string list = capability->getAllowedValueList();
    if (!list.empty()) setAttribute(element, listName, trimmed ? Util::trim(list) : list);
    const std::string defaults = capability->getDefaultString();
    defaultOrNone(element, defaults);
    return element;
}

} // namespace

// Takes the same capability class as the duration form, so the kind given to createStateElement is
// what separates the two. The allowed list goes into its own attribute here.
DOMElement *StateWriter::createDateTimeStateElement(CapTimePeriodType *capability,
                                                    DOMDocument *document, std::string kind,
                                                    std::string name) {
    return timePeriodState(capability, document, kind, name, "AllowedValueDurationList", true);
}

DOMElement *StateWriter::createDurationStateElement(CapTimePeriodType *capability,
                                                    DOMDocument *document, std::string kind,
                                                    std::string name) {
    return timePeriodState(capability, document, kind, name, "AllowedValueList", false);
}

DOMElement *StateWriter::createLocElement(DOMDocument *document, Loc *loc) {
    if (document == nullptr || loc == nullptr) return nullptr;
    DOMElement *element = dom_text::createElement(document, "Loc");
    setIfNotEmpty(element, "HelpText", loc->getHelpText());
    setIfNotEmpty(element, "Value", loc->getLocValue());
    // Lang is written even when empty, unlike the two texts above, which are left out.
    setAttribute(element, "Lang", loc->getLang());
    return element;
}

void StateWriter::addLocElements(LocalizedString *name, DOMElement *element) {
    // A null name is accepted and adds nothing, so callers can pass on a capability's localized
    // text without testing it.
    if (name == nullptr || element == nullptr) return;
    // Each map entry becomes one Loc child. The key is not used; the language is read from the Loc
    // itself.
    for (const auto &entry : name->getLocMap()) {
        element->appendChild(createLocElement(element->getOwnerDocument(), entry.second));
    }
}

void StateWriter::addValueLocElements(std::vector<LocalizedString *> values, DOMElement *element,
                                      std::string name) {
    if (element == nullptr) return;
    for (LocalizedString *value : values) {
        // Values without localized texts get no ValueLoc, as the element would carry no Loc child.
        if (value == nullptr || value->getLocMap().empty()) continue;
        DOMElement *child = dom_text::createElement(element->getOwnerDocument(), "ValueLoc");
        setIfNotEmpty(child, "Value", DevCapJtObjectMap::getJDFValue(name, value->getName()));
        addLocElements(value, child);
        element->appendChild(child);
    }
}

bool StateWriter::createStateElementByJDFPath(DOMElement *root, CapAttribute *capability,
                                              std::string kind, std::string jdfPath, bool relative) {
    std::string elementPart;
    // The state is built before the parent chain, so a refused path or capability does not leave a
    // chain of empty elements in the tree.
    DOMElement *state = buildPlaced(root, capability, kind, jdfPath, elementPart);
    if (state == nullptr) return false;
    // An element part of "/" stands for the root and becomes the empty path that place()
    // understands. With the mark at index 1, "/@Name" is such a path.
    const std::string devCapPath =
        elementPart == "/" ? std::string() : JDFUtil::JDFPathToDevCapPath(elementPart, relative);
    return place(root, devCapPath, state);
}

DOMElement *StateWriter::createElementByJDFPath(DOMElement *root, CapAttribute *capability,
                                                std::string kind, std::string jdfPath,
                                                bool relative) {
    std::string elementPart;
    DOMElement *state = buildPlaced(root, capability, kind, jdfPath, elementPart);
    if (state == nullptr) return nullptr;
    // Converts every element part, "/" included, where the bool form maps "/" to the root
    // directly. A failed placement is also logged here.
    const std::string devCapPath = JDFUtil::JDFPathToDevCapPath(elementPart, relative);
    if (!place(root, devCapPath, state)) {
        DevCapUtil::OUT("Error: Failed to create state element " + devCapPath);
        return nullptr;
    }
    return state;
}

// The caller supplies the DevCap path, so the JDF path only yields the attribute name and the test
// for the root. An empty devCapPath also places the state at the root. The unnamed last parameter
// has no effect.
bool StateWriter::createStateElementByDevCapXPath(DOMElement *root, CapAttribute *capability,
                                                  std::string kind, std::string jdfPath,
                                                  std::string devCapPath, bool) {
    std::string elementPart;
    DOMElement *state = buildPlaced(root, capability, kind, jdfPath, elementPart);
    if (state == nullptr) return false;
    // An element part of "/" names the root itself.
    return place(root, elementPart == "/" ? std::string() : devCapPath, state);
}

// Enumeration shortcut that calls the string builder directly. It therefore adds ValueLoc
// children, but not the Loc elements of the attribute itself, which come from createStateElement.
// Failures return null without a log line, and the name is not trimmed.
DOMElement *StateWriter::createEnumStateElementByJDFPath(DOMElement *root, std::string jdfPath,
                                                         CapStringType *capability,
                                                         std::string kind) {
    if (root == nullptr || jdfPath.empty() || capability == nullptr) return nullptr;
    const std::string::size_type at = JDFUtil::attributeMark(jdfPath);
    if (at == std::string::npos) return nullptr;
    const std::string name = jdfPath.substr(at + 1);
    const std::string::size_type slash = jdfPath.rfind('/');
    // Without a slash there is no element chain to make, so the state goes straight below the
    // root.
    if (slash == std::string::npos) {
        DOMElement *state = createEnumStringElement(capability, root->getOwnerDocument(), kind, name);
        if (state != nullptr) root->appendChild(state);
        return state;
    }
    // The mark must directly follow the last slash. In "A/B/@C", with the mark at index 4, the
    // slash is at 3 and the element path is "A/B". In "A/B@C", with the mark at 3, the slash is at
    // 1, so the path is refused.
    if (slash + 1 != at) return nullptr;
    return createEnumStateElement(root, JDFUtil::JDFPathToDevCapPath(jdfPath.substr(0, slash), false),
                                  capability, kind, name);
}

DOMElement *StateWriter::createEnumStateElement(DOMElement *root, std::string devCapPath,
                                                CapStringType *capability, std::string kind,
                                                std::string name) {
    // An empty devCapPath is refused here and does not mean the root, as it does in place().
    if (root == nullptr || devCapPath.empty() || capability == nullptr || kind.empty() || name.empty()) {
        return nullptr;
    }
    DOMElement *parent = XMLUtil::createElementByPathName(root, devCapPath);
    if (parent == nullptr) return nullptr;
    DOMElement *state = createEnumStringElement(capability, root->getOwnerDocument(), kind, name);
    // No null test is needed: the builder returns null only for a null capability or document, the
    // capability was checked above, and an element has an owner document.
    parent->appendChild(state);
    return state;
}
