/*
 * Prepares capabilities for writing and puts State elements into the XML tree. Enumeration codes
 * are turned back into texts, numbers are copied into double capabilities, and a keyword State
 * already in the tree is merged with the new values instead of being written twice. StateWriter
 * builds the elements and DefaultValidation checks the defaults. The constructor fills the one
 * table kept here, from attribute name to object type, before other methods run.
 */
#include "DevCapWriter.h"

#include "DefaultValidation.h"
#include "DevCapJtObjectMap.h"
#include "DevCapObjectTypes.h"
#include "DevCapUtil.h"
#include "DeviceCapFactory.h"
#include "JDFUtil.h"
#include "NumericCopies.h"
#include "StateReader.h"
#include "StateWriter.h"

#include <xercesc/dom/DOM.hpp>

#include <climits>
#include <memory>
#include <set>

namespace {

const char kHoleCount[] = "hole-making-count";

// The values of a keyword State as texts: an EnumerationState through the
// keyword reader, a NameState as the State reader reads it; null for others.
CapStringType *readAsTexts(XMLUtil::DOMElement *state, const std::string &name) {
    if (XMLUtil::getNodeName(state) == "NameState") {
        return dynamic_cast<CapStringType *>(StateReader::readCapEnumStateElement(state, name, "NameState"));
    }
    return StateReader::readEnumerationStateAsCapStringType(state, name);
}

} // namespace

DevCapWriter::DevCapWriter() { initAttrNameToObjTypeMap(); }

DevCapWriter::~DevCapWriter() = default;

void DevCapWriter::initAttrNameToObjTypeMap() {
    // A filled map is left alone, so a repeated call costs nothing and changes nothing.
    if (!attrNameToObjTypeMap.empty()) return;
    for (std::size_t i = 0; i < DEVCAP_OBJECT_TYPE_COUNT; ++i) {
        const DevCapObjectTypeRow &row = DEVCAP_OBJECT_TYPES[i];
        // A row marked as graphics gets the common Graphics code and its own code is ignored. If a
        // name occurs twice, emplace keeps the first row.
        attrNameToObjTypeMap.emplace(row.name, row.graphics ? DevCapUtil::Graphics : row.code);
    }
}

// Returns a new text capability owned by the caller, or null when the capability is null or not an
// integer one.
CapStringType *DevCapWriter::convertIntegerToString(CapAttribute *capability, std::string kind) {
    auto *codes = dynamic_cast<CapIntegerType *>(capability);
    if (codes == nullptr) return nullptr;
    const std::string name = codes->getName();
    std::unique_ptr<CapStringType> texts(new CapStringType(name));
    for (const RangeLong *range : codes->getRangeList()) {
        for (long code : StateWriter::enumerationCodes(*range, name == kHoleCount)) {
            // getJDFValue takes an int, so the first code above INT_MAX ends this range. The
            // ranges after it are still converted.
            if (code > INT_MAX) break;
            texts->addValue(DevCapJtObjectMap::getJDFValue(name, static_cast<int>(code), kind));
        }
    }
    if (codes->hasDefault()) {
        const long value = codes->getDefault();
        // A default that does not fit an int is not narrowed to some other code; an empty text is
        // passed on instead.
        const bool inInt = value >= INT_MIN && value <= INT_MAX;
        texts->setDefault(inInt ? DevCapJtObjectMap::getJDFValue(name, static_cast<int>(value), kind)
                                : std::string());
    }
    return texts.release();
}

CapIntegerType *DevCapWriter::validateBooleanState(CapIntegerType *source, std::string name) {
    return numeric_copies::validateBooleanState(source, name);
}

CapDoubleType *DevCapWriter::copyToCapDoubleType(CapDoubleType *source, std::string name) {
    return numeric_copies::copy(source, name);
}

CapDoubleType *DevCapWriter::copyToCapDoubleType(CapIntegerType *source, std::string name) {
    if (source == nullptr) return nullptr;
    DeviceCapFactory factory;
    CapDoubleType *copied = factory.newCapDoubleType(name);
    if (copied == nullptr) return nullptr;
    for (const RangeLong *range : source->getRangeList()) {
        // A double holds integers exactly up to 2^53; bounds beyond that may be rounded.
        copied->addRange(static_cast<double>(range->getLower()), static_cast<double>(range->getUpper()));
    }
    if (source->hasDefault()) copied->setDefault(static_cast<double>(source->getDefault()));
    return copied;
}

CapAttribute *DevCapWriter::valid(CapAttribute *capability) { return DefaultValidation::valid(capability); }

CapIntegerType *DevCapWriter::capAsNonExtensibleEnum(std::string name, CapIntegerType *capability) {
    return DefaultValidation::capAsNonExtensibleEnum(name, capability);
}

CapAttribute *DevCapWriter::validateGeneric(CapAttribute *capability) {
    return DefaultValidation::validateGeneric(capability);
}

CapStringType *DevCapWriter::validateCapStringDefault(CapStringType *capability) {
    return DefaultValidation::validateCapStringDefault(capability);
}

CapIntegerType *DevCapWriter::validateCapIntegerDefault(CapIntegerType *capability) {
    return DefaultValidation::validateCapIntegerDefault(capability);
}

CapDoubleType *DevCapWriter::validateCapDoubleDefault(CapDoubleType *capability) {
    return DefaultValidation::validateCapDoubleDefault(capability);
}

// Writes the capability as a State, or merges it into the one at the same path. The capability is
// only read and stays with the caller.
void DevCapWriter::insertOrUpdateState(XMLUtil::DOMElement *root, CapStringType *capability,
                                       std::string jdfPath, std::string kind, bool relative) {
    if (root == nullptr || capability == nullptr || jdfPath.empty() || kind.empty()) return;
    // A path without an attribute step names no State to merge with: the
    // writer refuses it before anything there is read or removed.
    XMLUtil::DOMElement *existing =
        JDFUtil::attributeMark(jdfPath) == std::string::npos
            ? nullptr
            : XMLUtil::getElementByXPath(root,
                                         JDFUtil::JDFPathToDevCapPath(jdfPath, kind, relative));
    std::unique_ptr<CapStringType> old(existing ? readAsTexts(existing, capability->getName()) : nullptr);
    // Nothing to merge with, either because the path leads to no element or because the element
    // does not read as texts. The capability is then written as it is.
    if (!old) {
        StateWriter::createStateElementByJDFPath(root, capability, kind, jdfPath, relative);
        return;
    }
    // The set drops duplicates and sorts the names. An old State with b and a merged with new
    // values b and c gives a, b, c.
    std::set<std::string> names;
    for (const LocalizedString *value : old->getValueList()) names.insert(value->getName());
    for (const LocalizedString *value : capability->getValueList()) names.insert(value->getName());
    std::string defaults;
    // The new default wins over the old one, which is kept only if the capability brings none.
    if (old->hasDefault()) defaults = old->getDefault();
    if (capability->hasDefault()) defaults = capability->getDefault();

    DeviceCapFactory factory;
    std::unique_ptr<CapStringType> merged(factory.newCapStringType(capability->getName()));
    // The merged capability is complete before the tree is touched, so giving up here leaves the
    // old State in place.
    if (!merged) return;
    for (const std::string &name : names) merged->addValue(name);
    if (!defaults.empty()) merged->setDefault(defaults);
    // Xerces releases a node only once it has no parent, so the order of these two calls matters.
    // The old State must also be gone before the merged one is written to the same path.
    existing->getParentNode()->removeChild(existing);
    existing->release();
    StateWriter::createStateElementByJDFPath(root, merged.get(), kind, jdfPath, relative);
}

void DevCapWriter::addStateElementToContainer(XMLUtil::DOMElement *container, CapAttribute *capability,
                                              std::string statePath) {
    if (container == nullptr) return;
    // The kind is the text before the first bracket: "NameState[...]" gives "NameState". Without a
    // bracket, find returns npos and the whole path is the kind.
    const std::string kind = statePath.substr(0, statePath.find('['));
    const std::string name = XMLUtil::getAttributeFromElementXPath("Name", statePath);
    // The element is created by the container's own document, since Xerces refuses to append a
    // node of another one.
    XMLUtil::DOMElement *state =
        StateWriter::createStateElement(capability, kind, name, container->getOwnerDocument());
    if (state != nullptr) container->appendChild(state);
}

CapAttribute *DevCapWriter::getAttribute(CapabilityMap &map, std::string name) {
    // Uses find because operator[] would add a null entry for an unknown name. The capability
    // returned still belongs to the map.
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second;
}

CapAttribute *DevCapWriter::getAttribut(CapabilityMap &map, std::string name) {
    return getAttribute(map, std::move(name));
}

std::string DevCapWriter::getAttributeByPathName(const XMLUtil::DOMElement *element, std::string path) {
    return XMLUtil::getAttributeByPathName(element, std::move(path));
}
