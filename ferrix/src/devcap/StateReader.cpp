/*
 * Turns the State elements of a device capability document into capability objects.
 * readStateElement picks a reader by the element's name; the path variants first locate the
 * element and then go the same way. The readers take allowed values and defaults from attributes
 * or child elements, and Loc texts are attached last, to the capability's name or to single
 * values. Results are raw pointers that pass to the caller, and many unusable inputs give null
 * instead of an exception.
 */
#include "StateReader.h"

#include "DevCapJtObjectMap.h"
#include "DevCapUtil.h"
#include "JDFUtil.h"
#include "JtRuntimeException.h"
#include "Util.h"
#include "codec/CodecStates.h"

#include <xercesc/dom/DOM.hpp>

#include <locale>
#include <memory>
#include <sstream>
#include <utility>

XERCES_CPP_NAMESPACE_USE

namespace {

const char kBlank[] = " ";
const char kTilde[] = "~";
const char kRgbCapability[] = "mark-text-font-color-rgb";
const char kHoleCount[] = "hole-making-count";
const std::size_t kMatrixTerms = 6;
const std::size_t kShiftTerms = 4;

// One row of the pair table: given is the capability name asked for, pair the name the new
// CapXYPairType receives, x and y the two names passed along with it.
struct PairNames {
    const char *given, *pair, *x, *y;
};

// Searched by exact match on given. In the print registration rows given equals the y name, while
// pair is a name of its own.
const PairNames kPairNames[] = {
    {"Register", "Register", "register-mark-offset-x", "register-mark-offset-y"},
    {"Dimension", "Dimension", "media-x-dimension", "media-y-dimension"},
    {"velacrest:DimensionInUnits", "velacrest:DimensionInUnits", "media-x-dimension-in-units",
     "media-y-dimension-in-units"},
    {"NumberUp", "NumberUp", "media-x-dimension", "media-y-dimension"},
    {"media-print-registration-duplex-back-y", "velacrest:PrintRegistrationDuplexBack",
     "media-print-registration-duplex-back-x", "media-print-registration-duplex-back-y"},
    {"media-print-registration-duplex-front-y", "velacrest:PrintRegistrationDuplexFront",
     "media-print-registration-duplex-front-x", "media-print-registration-duplex-front-y"},
    {"media-print-registration-tumble-back-y", "velacrest:PrintRegistrationTumbleBack",
     "media-print-registration-tumble-back-x", "media-print-registration-tumble-back-y"},
    {"media-print-registration-tumble-front-y", "velacrest:PrintRegistrationTumbleFront",
     "media-print-registration-tumble-front-x", "media-print-registration-tumble-front-y"},
    {"media-print-registration-simplex-y", "velacrest:PrintRegistrationSimplex",
     "media-print-registration-simplex-x", "media-print-registration-simplex-y"},
};

const DOMElement *asElement(const DOMNode *node) {
    // The type test is what makes the cast below valid. Null and nodes of other kinds give null,
    // which attribute() turns into an empty text.
    if (node == nullptr || node->getNodeType() != DOMNode::ELEMENT_NODE) return nullptr;
    return static_cast<const DOMElement *>(node);
}

// An attribute of the element itself; empty when absent.
std::string attribute(const DOMNode *node, const char *name) {
    const DOMElement *element = asElement(node);
    return element ? XMLUtil::getAttributeByPathName(element, name) : std::string();
}

// The direct element children of that name, in document order.
std::vector<DOMNode *> children(const DOMNode *node, const char *name) {
    std::vector<DOMNode *> found;
    if (node == nullptr) return found;
    for (DOMNode *child = node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        const DOMElement *element = asElement(child);
        if (element != nullptr && XMLUtil::getNodeName(element) == name) found.push_back(child);
    }
    return found;
}

std::vector<std::string> tokens(const std::string &text) {
    std::vector<std::string> list;
    Util::tokenize(text, list, kBlank);
    return list;
}

// A default that the model refuses for a Required capability leaves the
// capability without it; the document read goes on.
template <typename Set> void setDefaultOrLog(const std::string &name, Set set) {
    try {
        set();
    } catch (const JtRuntimeException &) {
        DevCapUtil::OUT("Error: Default value ignored for required capability " + name);
    }
}

// A number leading the trimmed text as a stream reads it, in the C form.
template <typename T> bool readNumber(const std::string &text, T &value) {
    // Only the beginning has to be a number: "12pt" reads as 12, while an empty text or "abc"
    // fails. A new stream takes the global locale, so the classic one is set to keep the decimal
    // point fixed.
    std::istringstream in(Util::trim(text));
    in.imbue(std::locale::classic());
    return static_cast<bool>(in >> value);
}

// Numbers of a number list: the blanks around "~" removed, items split at
// blanks, each item one number or a range of two. Items that hold three
// or more pieces, or a piece that is no number, give nothing.
template <typename T> std::vector<std::pair<T, T>> numberItems(const std::string &text) {
    std::vector<std::string> pieces;
    std::string joined;
    std::string::size_type start = 0;
    // For "1 ~ 5 8" the pieces are "1" and "5 8", joined to "1~5 8"; splitting at blanks then
    // gives "1~5" and "8", and the result is the pairs 1 to 5 and 8 to 8.
    for (;;) {
        const std::string::size_type tilde = text.find(kTilde, start);
        // For the last piece tilde is npos, which as a length makes substr run to the end of the
        // text.
        const std::string piece = Util::trim(text.substr(start, tilde == std::string::npos ? tilde : tilde - start));
        // Empty pieces are left out together with their tilde, so "~ 5" becomes the single number
        // 5.
        if (!piece.empty()) {
            if (!joined.empty()) joined += kTilde;
            joined += piece;
        }
        if (tilde == std::string::npos) break;
        start = tilde + 1;
    }
    std::vector<std::pair<T, T>> items;
    for (const std::string &item : tokens(joined)) {
        std::vector<std::string> bounds;
        Util::tokenize(item, bounds, kTilde);
        // Only the faulty item is dropped: "1~2~3 7" still gives 7 to 7.
        if (bounds.empty() || bounds.size() > 2) continue;
        T lower{};
        T upper{};
        // With one piece, front and back are the same text, so a single number becomes a range
        // with equal bounds.
        if (!readNumber(bounds.front(), lower) || !readNumber(bounds.back(), upper)) continue;
        items.emplace_back(lower, upper);
    }
    return items;
}

// The enumeration code kept for a token: 0 or more, or -1 for the hole count.
bool keptCode(const std::string &name, int code) { return code >= 0 || (code == -1 && name == kHoleCount); }

// The State element at a DevCap path of the element part, found first-match.
CapAttribute *readAt(DOMElement *element, const std::string &name, const std::string &kind,
                     const std::string &jdfPath, const std::string *devCapPath, bool relative) {
    if (element == nullptr) return nullptr;
    // The DevCap path goes in as a pointer, where null means that the caller gave none and only
    // the JDF path is known.
    DOMElement *found = codec_states::stateAt(element, name, kind, jdfPath, relative, devCapPath);
    // A State that is not there is no error and is not logged; the message below is for an element
    // that was found but could not be read.
    if (found == nullptr) return nullptr;
    CapAttribute *capability = StateReader::readStateElement(found, name);
    if (capability == nullptr) DevCapUtil::OUT("Error: Error reading capability XML for " + name);
    return capability;
}

} // namespace

StateReader::StateReader() = default;

CapAttribute *StateReader::readStateElementByJDFPath(DOMElement *element, std::string name,
                                                     std::string kind, std::string jdfPath,
                                                     bool relative) {
    return readAt(element, name, kind, jdfPath, nullptr, relative);
}

CapAttribute *StateReader::readStateElementByDevCapPath(DOMElement *element, std::string name,
                                                        std::string kind, std::string jdfPath,
                                                        std::string devCapPath, bool) {
    // The last parameter is unnamed and has no effect; this way in always searches with relative
    // set to false.
    return readAt(element, name, kind, jdfPath, &devCapPath, false);
}

CapAttribute *StateReader::readStateElement(DOMElement *element, std::string name) {
    if (element == nullptr || name.empty()) return nullptr;
    const std::string kind = XMLUtil::getNodeName(element);
    CapAttribute *capability = nullptr;
    // These three share a reader, which gets the kind as well, because it decides between a string
    // and an integer capability.
    if (kind == "EnumerationState" || kind == "NameState" || kind == "BooleanState") {
        capability = readCapEnumStateElement(element, name, kind);
    } else if (kind == "StringState") {
        capability = readCapStringStateElement(element, name);
    } else if (kind == "IntegerState") {
        // The element name is not enough here: this one capability holds colours in an
        // IntegerState and is recognised by its name. The cast gives both branches of the
        // conditional a common pointer type.
        capability = name == kRgbCapability
                         ? static_cast<CapAttribute *>(readCapIntStateElementRGB(element, name))
                         : readCapIntStateElement(element, name);
    } else if (kind == "NumberState") {
        capability = readCapNumberStateElement(element, name);
    } else if (kind == "MatrixState") {
        capability = readCapMatrixStateElement(element, name);
    } else if (kind == "DurationState") {
        capability = readCapDurationStateElement(element, name);
    } else if (kind == "DateTimeState") {
        capability = readCapDateTimeStateElement(element, name);
    } else if (kind == "XYPairState") {
        capability = (CapAttribute *)readCapXYPairStateElement(element, name);
    } else if (kind == "RectangleState") {
        capability = (CapAttribute *)readCapRectangleStateElement(element, name);
    } else {
        // An unknown kind is logged and gives null, so one foreign element does not stop the
        // reading of the others.
        DevCapUtil::OUT("Error: Unknown Element block for JT attribute: " + name);
        return nullptr;
    }
    // Loc elements directly below the State translate the capability's own name. This is done once
    // here for every kind, so the single readers deal with the texts of values only.
    if (capability != nullptr) readLocElements(capability->getAttributeLoc(), element);
    return capability;
}

CapStringType *StateReader::readEnumerationStateAsCapStringTypeByJDFPath(DOMElement *element,
                                                                         std::string jdfPath,
                                                                         std::string kind,
                                                                         std::string name) {
    if (element == nullptr || jdfPath.empty() || kind.empty() || name.empty()) return nullptr;
    // The path is split at the attribute mark. In "A/B/@C" with the mark at index 4, the attribute
    // name is "C", the last slash is at index 3, and "A/B" is converted to the enclosing DevCap
    // path.
    const std::string::size_type at = JDFUtil::attributeMark(jdfPath);
    if (at == std::string::npos) return nullptr;
    const std::string attributeName = jdfPath.substr(at + 1);
    const std::string::size_type slash = jdfPath.rfind('/');
    std::string enclosing;
    if (slash != std::string::npos) {
        // The mark has to follow the last slash directly; a path with text between them is
        // refused.
        if (slash + 1 != at) return nullptr;
        enclosing = JDFUtil::JDFPathToDevCapPath(jdfPath.substr(0, slash), false);
    }
    const std::string state = kind + "[@Name=" + attributeName + "]";
    // Without an enclosing path the State is looked up from the element itself, so "@C" searches
    // for the State named C there.
    return readEnumerationStateAsCapStringType(
        XMLUtil::getElementByXPath(element, enclosing.empty() ? state : enclosing + "/" + state), name);
}

CapStringType *StateReader::readEnumerationStateAsCapStringType(DOMElement *element,
                                                                std::string devCapPath,
                                                                std::string name) {
    if (element == nullptr || devCapPath.empty() || name.empty()) return nullptr;
    // The lookup result needs no check here, since the node overload returns null for a null node
    // or one that is not an EnumerationState.
    return readEnumerationStateAsCapStringType(XMLUtil::getElementByXPath(element, devCapPath), name);
}

CapStringType *StateReader::readEnumerationStateAsCapStringType(DOMNode *node, std::string name) {
    const DOMElement *element = asElement(node);
    if (element == nullptr || name.empty() || XMLUtil::getNodeName(element) != "EnumerationState") {
        return nullptr;
    }
    // The unique_ptr frees the half-filled capability if a later step throws; release() at the end
    // passes it to the caller.
    std::unique_ptr<CapStringType> capability(new CapStringType(name));
    // CapStringType serves enumeration, name and string states, so the kind it was read from is
    // recorded in it.
    capability->setState(CapStringType::ENUMERATION_STATE);
    const std::string required = attribute(node, "Required");
    if (!required.empty()) capability->setRequired(required);
    for (const std::string &token : tokens(attribute(node, "AllowedValueList"))) {
        capability->addValue(DevCapJtObjectMap::getSHEAFValue(name, token));
    }
    const std::string defaults = attribute(node, "DefaultValue");
    if (!defaults.empty()) {
        setDefaultOrLog(name, [&] { capability->setDefault(DevCapJtObjectMap::getSHEAFValue(name, defaults)); });
    }
    // This has to come after the values are added, because a ValueLoc finds its target among the
    // values the capability already has.
    absorbValueLocElements(capability.get(), node);
    return capability.release();
}

CapAttribute *StateReader::readCapEnumStateElement(DOMNode *node, std::string name,
                                                   std::string kind) {
    if (node == nullptr || name.empty()) return nullptr;
    const std::string list = attribute(node, "AllowedValueList");
    const std::string defaults = attribute(node, "DefaultValue");
    // A NameState becomes a string capability with mapped values, while EnumerationState and
    // BooleanState become an integer capability that holds enumeration codes.
    if (kind == "NameState") {
        std::unique_ptr<CapStringType> capability(new CapStringType(name));
        capability->setState(CapStringType::NAME_STATE);
        const std::string required = attribute(node, "Required");
        if (!required.empty()) capability->setRequired(required);
        for (const std::string &token : tokens(list)) {
            capability->addValue(DevCapJtObjectMap::getSHEAFValue(name, token));
        }
        if (!defaults.empty()) {
            setDefaultOrLog(name, [&] { capability->setDefault(DevCapJtObjectMap::getSHEAFValue(name, defaults)); });
        }
        const std::string expression = attribute(node, "AllowedRegExp");
        if (!expression.empty()) capability->setRegularExpression(expression);
        absorbValueLocElements(capability.get(), node);
        return capability.release();
    }
    if (kind != "EnumerationState" && kind != "BooleanState") return nullptr;
    std::unique_ptr<CapIntegerType> capability(new CapIntegerType(name));
    for (const std::string &token : tokens(list)) {
        const int code = DevCapJtObjectMap::getSHEAFEnumIntValue(name, token, kind);
        // Tokens without a usable code are skipped and the rest stay. For hole-making-count a code
        // of -1 is a value and is kept, but -2 is not; for other names both are dropped.
        if (keptCode(name, code)) capability->addValue(code);
    }
    if (!defaults.empty()) {
        const int code = DevCapJtObjectMap::getSHEAFEnumIntValue(name, defaults, kind);
        // A default without a usable code is ignored, and the capability is still returned.
        if (keptCode(name, code)) setDefaultOrLog(name, [&] { capability->setDefault(code); });
    }
    return capability.release();
}

CapStringType *StateReader::readCapStringStateElement(DOMNode *node, std::string name) {
    if (node == nullptr || name.empty()) return nullptr;
    std::unique_ptr<CapStringType> capability(new CapStringType(name));
    capability->setState(CapStringType::STRING_STATE);
    // The values of a StringState come from Value child elements, not from an AllowedValueList
    // attribute, and each may carry its own Loc elements.
    absorbValueElements(capability.get(), node);
    const std::string defaults = attribute(node, "DefaultValue");
    if (!defaults.empty()) {
        setDefaultOrLog(name, [&] { capability->setDefault(DevCapJtObjectMap::getSHEAFValue(name, defaults)); });
    }
    const std::string expression = attribute(node, "AllowedRegExp");
    if (!expression.empty()) capability->setRegularExpression(expression);
    const std::string required = attribute(node, "Required");
    if (!required.empty()) capability->setRequired(required);
    return capability.release();
}

CapIntegerType *StateReader::readCapIntStateElement(DOMNode *node, std::string name) {
    if (node == nullptr || name.empty()) return nullptr;
    try {
        std::unique_ptr<CapIntegerType> capability(new CapIntegerType(name));
        // Single numbers arrive as ranges with equal bounds, so "4" is added as 4 to 4.
        for (const auto &range : numberItems<long>(attribute(node, "AllowedValueList"))) {
            capability->addRange(range.first, range.second);
        }
        long value = 0;
        // An absent DefaultValue is an empty text, on which the read fails, so no separate test
        // for it is needed.
        if (readNumber(attribute(node, "DefaultValue"), value)) {
            setDefaultOrLog(name, [&] { capability->setDefault(value); });
        }
        const std::string required = attribute(node, "Required");
        if (!required.empty()) capability->setRequired(required);
        return capability.release();
    } catch (const JtRuntimeException &) {
        // The unique_ptr has already freed the partly filled capability when control gets here.
        return nullptr;
    }
}

CapRGBType *StateReader::readCapIntStateElementRGB(DOMNode *node, std::string name) {
    try {
        // The constructor receives the list and the default as raw texts. An empty name also ends
        // in the catch below, because LocalizedString throws for it.
        return new CapRGBType(new LocalizedString(name), attribute(node, "AllowedValueList"),
                              attribute(node, "DefaultValue"));
    } catch (const JtRuntimeException &) {
        return nullptr;
    }
}

CapDoubleType *StateReader::readCapNumberStateElement(DOMNode *node, std::string name) {
    if (node == nullptr || name.empty()) return nullptr;
    try {
        std::unique_ptr<CapDoubleType> capability(new CapDoubleType(name));
        for (const auto &range : numberItems<double>(attribute(node, "AllowedValueList"))) {
            capability->addRange(range.first, range.second);
        }
        // Used only when the read succeeds; an absent or unreadable default leaves the
        // capability's own default alone.
        double value = 0;
        if (readNumber(attribute(node, "DefaultValue"), value)) capability->setDefault(value);
        return capability.release();
    } catch (const JtRuntimeException &) {
        return nullptr;
    }
}

CapMatrixType *StateReader::readCapMatrixStateElement(DOMNode *node, std::string name) {
    const DOMElement *element = asElement(node);
    if (element == nullptr || name.empty() || element->getAttributes() == nullptr ||
        element->getAttributes()->getLength() == 0) {
        return nullptr;
    }
    const std::string stateName = attribute(node, "Name");
    // The element's Name must equal the requested name, so a MatrixState that belongs to another
    // capability is not read under this one.
    if (stateName.empty() || stateName != name) return nullptr;
    std::unique_ptr<CapMatrixType> capability(new CapMatrixType(name));
    const std::string defaults = attribute(node, "DefaultValue");
    if (!defaults.empty()) {
        double matrix[kMatrixTerms] = {0, 0, 0, 0, 0, 0};
        toDoubleArray(defaults, matrix, kMatrixTerms);
        capability->setDefault(matrix);
    }
    const std::string shift = attribute(node, "AllowedShift");
    if (!shift.empty()) {
        double values[kShiftTerms] = {0, 0, 0, 0};
        toDoubleArray(shift, values, kShiftTerms);
        // A refused shift is dropped without a message, and the matrix capability is returned
        // without it.
        try {
            capability->setAllowedShift(values);
        } catch (const JtRuntimeException &) {
        }
    }
    const std::string rotations = attribute(node, "velacrest:AllowedRotateList");
    if (!rotations.empty()) {
        // The ranges in this list belong to this function and are deleted below, both after they
        // were added and after a refusal. An empty list, which also stands for a refused range, is
        // not passed on.
        std::vector<RangeDouble *> ranges = toRangeDoubleList(rotations);
        try {
            if (!ranges.empty()) capability->addRotationAngleRangeList(ranges);
        } catch (const JtRuntimeException &) {
        }
        for (RangeDouble *range : ranges) delete range;
    }
    return capability.release();
}

CapTimePeriodType *StateReader::readCapDurationStateElement(DOMNode *node, std::string name) {
    if (asElement(node) == nullptr) return nullptr;
    return new CapTimePeriodType(name, attribute(node, "AllowedValueList"),
                                 attribute(node, "DefaultValue"));
}

CapTimePeriodType *StateReader::readCapDateTimeStateElement(DOMNode *node, std::string name) {
    if (asElement(node) == nullptr) return nullptr;
    // Same capability type as for a DurationState, but the allowed values come from
    // AllowedValueDurationList.
    return new CapTimePeriodType(name, attribute(node, "AllowedValueDurationList"),
                                 attribute(node, "DefaultValue"));
}

CapXYPairType *StateReader::readCapXYPairStateElement(DOMNode *node, std::string name) {
    // A null node needs no test, since attribute() gives empty texts for it, which then reach the
    // constructor.
    const std::string list = attribute(node, "AllowedValueList");
    const std::string defaults = Util::trim(attribute(node, "DefaultValue"));
    for (const PairNames &names : kPairNames) {
        if (name != names.given) continue;
        try {
            // NumberUp passes the same x and y names as Dimension but needs the constructor form
            // with the extra flag.
            if (name == "NumberUp") {
                return new CapXYPairType(names.pair, list, defaults, names.x, names.y, true);
            }
            return new CapXYPairType(names.pair, list, defaults, names.x, names.y);
        } catch (const JtRuntimeException &) {
            return nullptr;
        }
    }
    // A name without a row in the table cannot be split into two names, so it gives null.
    return nullptr;
}

CapRectangleType *StateReader::readCapRectangleStateElement(DOMNode *node, std::string name) {
    if (name.empty() || node == nullptr) return nullptr;
    // Cuts the two-character ending, so "box-x" gives "box" and the names box-x, box-y, box-z and
    // box-t. The size test keeps the unsigned subtraction from wrapping around for a one-character
    // name.
    const std::string base = name.substr(0, name.size() < 2 ? 0 : name.size() - 2);
    return new CapRectangleType("RectangleState", attribute(node, "AllowedValueList"),
                                Util::trim(attribute(node, "DefaultValue")), base + "-x",
                                base + "-y", base + "-z", base + "-t");
}

void StateReader::absorbValueElements(CapStringType *capability, DOMNode *node) {
    if (capability == nullptr || node == nullptr) return;
    // Every value first, then the Loc elements of each into its entry.
    std::vector<std::pair<std::string, DOMNode *>> added;
    for (DOMNode *child : children(node, "Value")) {
        std::string value =
            DevCapJtObjectMap::getSHEAFValue(capability->getName(), attribute(child, "AllowedValue"));
        // A Value whose mapped text is empty is left out together with its Loc elements.
        if (value.empty()) continue;
        capability->addValue(value);
        added.emplace_back(std::move(value), child);
    }
    // Built after the loop above so that it covers all values just added.
    const auto index = codec_states::firstValues(*capability);
    for (const auto &entry : added) {
        if (LocalizedString *loc = codec_states::findValue(index, entry.first))
            readLocElements(loc, entry.second);
    }
}

void StateReader::absorbValueLocElements(CapStringType *capability, DOMNode *node) {
    if (capability == nullptr || node == nullptr) return;
    const auto index = codec_states::firstValues(*capability);
    for (DOMNode *child : children(node, "ValueLoc")) {
        // Mapped in the same way as the tokens of the allowed list, because the index holds mapped
        // values and the raw document text might not match.
        const std::string value =
            DevCapJtObjectMap::getSHEAFValue(capability->getName(), attribute(child, "Value"));
        // A ValueLoc for a value that the capability does not have is skipped.
        if (LocalizedString *loc = codec_states::findValue(index, value)) readLocElements(loc, child);
    }
}

void StateReader::readLocElements(LocalizedString *name, DOMNode *node) {
    if (name == nullptr || node == nullptr) return;
    for (DOMNode *child : children(node, "Loc")) {
        std::string lang, helpText, value;
        // addLoc ignores an entry without help text or value, and of two Loc elements with the
        // same language the later one wins.
        if (readLocElement(child, lang, helpText, value)) name->addLoc(lang, helpText, value);
    }
}

bool StateReader::readLocElement(DOMNode *node, std::string &lang, std::string &helpText,
                                 std::string &value) {
    const DOMElement *element = asElement(node);
    // On false the three output texts are left as they were.
    if (element == nullptr || XMLUtil::getNodeName(element) != "Loc") return false;
    // Absent attributes give empty texts; an empty language is turned into the default one when
    // the Loc is built.
    lang = attribute(node, "Lang");
    helpText = attribute(node, "HelpText");
    value = attribute(node, "Value");
    return true;
}

std::vector<RangeDouble *> StateReader::toRangeDoubleList(std::string text) {
    // Owned here until every range is built, so an early return frees the ones already made.
    std::vector<std::unique_ptr<RangeDouble>> ranges;
    for (const auto &item : numberItems<double>(text)) {
        try {
            ranges.emplace_back(new RangeDouble(item.first, item.second));
        } catch (const JtRuntimeException &) {
            // One refused range discards the whole list: in "0~90 50~10" the second has its lower
            // bound above its upper, so 0 to 90 is given up too.
            return {};
        }
    }
    std::vector<RangeDouble *> list;
    // From here on the caller has to delete the ranges.
    for (auto &range : ranges) list.push_back(range.release());
    return list;
}

void toDoubleArray(std::string text, double *array, std::size_t size) {
    if (array == nullptr) return;
    std::vector<std::string> numbers;
    Util::tokenize(text, numbers, kBlank);
    // Numbers beyond size are ignored, and with fewer numbers the remaining elements keep what the
    // caller put there: "1 0 0 1" in an array of six leaves the last two untouched.
    for (std::size_t i = 0; i < numbers.size() && i < size; ++i) {
        double value = 0;
        // An unreadable number counts as 0 instead of being skipped, so that those after it keep
        // their positions: "1 x 3" gives 1, 0, 3.
        if (!Util::string2double(numbers[i], value)) value = 0;
        array[i] = value;
    }
}
