// The generic state forms: Special capabilities that are ordinary State
// elements held in the map in another shape (a number state as an integer,
// an XY pair or rectangle as separate numbers, a units text in a Comment
// DevCap, a NameState whose presence is the capability, an output bin that
// is a NameState or a StringState).
#include "DevCapReader.h"
#include "DevCapWriter.h"

#include "CapRectangleType.h"
#include "CapXYPairType.h"
#include "CodecStates.h"
#include "DevCapUtil.h"
#include "DeviceCapFactory.h"
#include "EAttrType.h"
#include "JDFUtil.h"
#include "StateReader.h"
#include "StateWriter.h"
#include "Util.h"

#include <xercesc/dom/DOM.hpp>

#include <algorithm>
#include <memory>

using codec_states::pairOf;

namespace {

bool listsValue(const CapAttribute *state, const std::string &value) {
    auto *names = dynamic_cast<const CapStringType *>(state);
    if (names == nullptr) return false;
    for (const LocalizedString *entry : names->getValueList()) {
        if (entry->getName() == value) return true;
    }
    return false;
}

std::unique_ptr<CapRectangleType> rectangleOf(CapAttribute *read) {
    return std::unique_ptr<CapRectangleType>((CapRectangleType *)read);
}

} // namespace

void DevCapReader::readConvertDoubleToInteger(XMLUtil::DOMElement *root, std::string name,
                                              CapabilityMap &map, std::string jdfPath,
                                              bool relative) {
    if (root == nullptr || name.empty()) return;
    XMLUtil::DOMElement *element =
        codec_states::stateAt(root, name, "NumberState", jdfPath, relative);
    if (element == nullptr) return;
    std::unique_ptr<CapAttribute> number(StateReader::readStateElement(element, name));
    auto *real = dynamic_cast<CapDoubleType *>(number.get());
    if (real == nullptr) {
        DevCapUtil::OUT("Error: Error reading capability XML for " + name);
        return;
    }
    // Truncated toward zero and saturated at the bounds of long.
    if (CapIntegerType *integer = copyToCapIntegerType(real, name))
        noDuplicationInsert(map, name, integer);
}

namespace {

// The XYPairState at the path, its parts stored as copies under the names.
template <typename Part>
void readPair(DevCapReader &reader, Part *(DevCapReader::*copy)(CapDoubleType *, std::string),
              XMLUtil::DOMElement *root, const std::string &xName, const std::string &yName,
              DevCapReader::CapabilityMap &map, const std::string &jdfPath, bool relative) {
    if (root == nullptr || xName.empty() || yName.empty() || jdfPath.empty()) return;
    auto pair = pairOf(StateReader::readStateElementByJDFPath(root, "Dimension", "XYPairState",
                                                              jdfPath, relative));
    if (!pair) return;
    if (Part *x = (reader.*copy)(pair->getXCapability(), xName))
        reader.noDuplicationInsert(map, xName, x);
    if (Part *y = (reader.*copy)(pair->getYCapability(), yName))
        reader.noDuplicationInsert(map, yName, y);
}

} // namespace

void DevCapReader::readDoubleXYPairElements(XMLUtil::DOMElement *root, std::string xName,
                                            std::string yName, CapabilityMap &map,
                                            std::string jdfPath, bool relative) {
    readPair(*this, &DevCapReader::copyToCapDoubleType, root, xName, yName, map, jdfPath, relative);
}

// Bounds and defaults truncated toward zero, saturated at long.
void DevCapReader::readIntegerXYPairElements(XMLUtil::DOMElement *root, std::string xName,
                                             std::string yName, CapabilityMap &map,
                                             std::string jdfPath, bool relative) {
    readPair(*this, &DevCapReader::copyToCapIntegerType, root, xName, yName, map, jdfPath,
             relative);
}

void DevCapReader::readDoubleRectangleElements(XMLUtil::DOMElement *root, std::string xName,
                                               std::string yName, std::string zName,
                                               std::string tName, CapabilityMap &map,
                                               std::string jdfPath, bool relative) {
    if (root == nullptr || jdfPath.empty()) return;
    auto rect = rectangleOf(
        StateReader::readStateElementByJDFPath(root, xName, "RectangleState", jdfPath, relative));
    if (!rect) return;
    const std::pair<CapDoubleType *, const std::string *> parts[] = {
        {rect->getXCapability(), &xName},
        {rect->getYCapability(), &yName},
        {rect->getZCapability(), &zName},
        {rect->getTCapability(), &tName}};
    for (const auto &part : parts) {
        if (part.second->empty()) continue;
        if (CapDoubleType *copy = copyToCapDoubleType(part.first, *part.second)) {
            noDuplicationInsert(map, *part.second, copy);
        }
    }
}

void DevCapReader::readCommentAttributeUnits(XMLUtil::DOMElement *root, std::string name,
                                             std::string attributeName, CapabilityMap &map,
                                             std::string jdfPath, bool relative) {
    if (root == nullptr || jdfPath.empty() || name.empty()) return;
    const std::string devCapPath = JDFUtil::JDFPathToDevCapPath(jdfPath, relative);
    if (devCapPath.empty()) return;
    for (XMLUtil::DOMElement *comment : XMLUtil::getElementsByXPath(root, devCapPath)) {
        const auto names = XMLUtil::getElementsByTagName(comment, "NameState", false);
        const auto strings = XMLUtil::getElementsByTagName(comment, "StringState", false);
        // A NameState without a StringState at its index has no units.
        for (std::size_t j = 0; j < std::min(names.size(), strings.size()); ++j) {
            std::unique_ptr<CapAttribute> attribute(StateReader::readStateElement(names[j], name));
            std::unique_ptr<CapAttribute> unit(StateReader::readStateElement(strings[j], name));
            if (!attribute || !unit) continue;
            if (listsValue(attribute.get(), attributeName))
                noDuplicationInsert(map, name, unit.release());
        }
    }
}

void DevCapReader::readEnumStateAsObject(XMLUtil::DOMElement *root, std::string name,
                                         CapabilityMap &map, std::string jdfPath, std::string kind,
                                         std::string wanted, bool relative) {
    if (root == nullptr || name.empty() || jdfPath.empty()) return;
    const std::string path = JDFUtil::JDFPathToDevCapPath(jdfPath, kind, relative);
    if (path.empty()) return;
    bool matched = false;
    for (XMLUtil::DOMElement *element : XMLUtil::getElementsByXPath(root, path)) {
        std::unique_ptr<CapAttribute> state(
            StateReader::readCapEnumStateElement(element, name, "NameState"));
        auto *names = dynamic_cast<CapStringType *>(state.get());
        if (names == nullptr) continue;
        const auto values = names->getValueList();
        matched = wanted.empty() ? values.empty() || values.front()->getName().empty()
                                 : values.size() == 1 && values.front()->getName() == wanted;
        if (matched) break;
    }
    if (!matched) return;
    DeviceCapFactory factory;
    if (CapJtObjType *presence = factory.newCapJtObjType(name))
        noDuplicationInsert(map, name, presence);
}

void DevCapReader::readNameOrStringState(XMLUtil::DOMElement *root, std::string name,
                                         CapabilityMap &map, std::string namePath,
                                         std::string stringPath, bool relative) {
    if (root == nullptr || name.empty() || namePath.empty() || stringPath.empty()) return;
    std::unique_ptr<CapAttribute> asName(
        StateReader::readStateElementByJDFPath(root, name, "NameState", namePath, relative));
    std::unique_ptr<CapAttribute> asString(
        StateReader::readStateElementByJDFPath(root, name, "StringState", stringPath, relative));
    if (asString) {
        noDuplicationInsert(map, name, asString.release());
    } else if (asName) {
        noDuplicationInsert(map, name, asName.release());
    }
}

bool DevCapWriter::writeConvertIntegerToDouble(CapAttribute *capability, XMLUtil::DOMElement *root,
                                               std::string jdfPath, bool relative) {
    if (capability == nullptr || root == nullptr) return false;
    auto *integer = dynamic_cast<CapIntegerType *>(capability);
    if (integer == nullptr) return false;
    std::unique_ptr<CapDoubleType> number(new CapDoubleType(integer->getName()));
    for (const RangeLong *range : integer->getRangeList()) {
        number->addRange(static_cast<double>(range->getLower()),
                         static_cast<double>(range->getUpper()));
    }
    if (integer->hasDefault()) number->setDefault(static_cast<double>(integer->getDefault()));
    return StateWriter::createStateElementByJDFPath(root, number.get(), "NumberState", jdfPath,
                                                    relative);
}

namespace {

// Both parts of the expected type copied under their own names into a new
// pair, written and freed; anything less writes nothing.
template <typename Source>
void writePair(DevCapWriter &writer, XMLUtil::DOMElement *root, CapAttribute *x, CapAttribute *y,
               const EAttrType *type, const std::string &jdfPath, bool relative) {
    if (root == nullptr || x == nullptr || y == nullptr || jdfPath.empty()) return;
    if (!codec_states::hasType(x, type) || !codec_states::hasType(y, type)) return;
    auto *xSource = dynamic_cast<Source *>(x);
    auto *ySource = dynamic_cast<Source *>(y);
    if (xSource == nullptr || ySource == nullptr) return;
    std::unique_ptr<CapDoubleType> xCopy(writer.copyToCapDoubleType(xSource, x->getName()));
    std::unique_ptr<CapDoubleType> yCopy(writer.copyToCapDoubleType(ySource, y->getName()));
    if (!xCopy || !yCopy) return;
    std::unique_ptr<CapXYPairType> pair(
        new CapXYPairType("XYPairState", xCopy.release(), yCopy.release()));
    StateWriter::createStateElementByJDFPath(root, (CapAttribute *)pair.get(), "XYPairState",
                                             jdfPath, relative);
}

} // namespace

void DevCapWriter::writeDoubleXYPairElements(XMLUtil::DOMElement *root, CapAttribute *x,
                                             CapAttribute *y, std::string jdfPath, bool relative) {
    writePair<CapDoubleType>(*this, root, x, y, EAttrType::DOUBLE_TYPE, jdfPath, relative);
}

void DevCapWriter::writeIntegerXYPairElements(XMLUtil::DOMElement *root, CapAttribute *x,
                                              CapAttribute *y, std::string jdfPath, bool relative) {
    writePair<CapIntegerType>(*this, root, x, y, EAttrType::INTEGER_TYPE, jdfPath, relative);
}

void DevCapWriter::writeDoubleRectangleElements(XMLUtil::DOMElement *root, CapAttribute *x,
                                                CapAttribute *y, CapAttribute *z, CapAttribute *t,
                                                std::string jdfPath, bool relative) {
    if (root == nullptr || jdfPath.empty()) return;
    CapAttribute *parts[] = {x, y, z, t};
    std::unique_ptr<CapDoubleType> copies[4];
    for (int i = 0; i < 4; ++i) {
        auto *source = dynamic_cast<CapDoubleType *>(parts[i]);
        if (source == nullptr || !codec_states::hasType(source, EAttrType::DOUBLE_TYPE)) return;
        copies[i].reset(copyToCapDoubleType(source, source->getName()));
        if (!copies[i]) return;
    }
    std::unique_ptr<CapRectangleType> rect(
        new CapRectangleType("RectangleState", copies[0].release(), copies[1].release(),
                             copies[2].release(), copies[3].release()));
    StateWriter::createStateElementByJDFPath(root, (CapAttribute *)rect.get(), "RectangleState",
                                             jdfPath, relative);
}

void DevCapWriter::writeCommentAttributeUnits(XMLUtil::DOMElement *root, CapAttribute *capability,
                                              std::string attributeName, std::string jdfPath,
                                              bool relative, bool reuse) {
    if (root == nullptr || capability == nullptr || jdfPath.empty()) return;
    const std::string devCapPath = JDFUtil::JDFPathToDevCapPath(jdfPath, relative);
    if (devCapPath.empty()) return;
    XMLUtil::DOMElement *comment = XMLUtil::createElementByPathName(root, devCapPath, reuse);
    if (comment == nullptr) return;
    codec_states::writeUnitsComment(*this, comment, capability, attributeName, relative);
}

void DevCapWriter::writeEnumState(XMLUtil::DOMElement *root, CapAttribute *capability,
                                  std::string jdfPath, std::string kind, std::string value,
                                  bool relative) {
    if (root == nullptr || capability == nullptr || jdfPath.empty()) return;
    DeviceCapFactory factory;
    std::unique_ptr<CapStringType> fixed(factory.newCapStringType(capability->getName()));
    if (!fixed) return;
    if (!value.empty()) fixed->addValue(value);
    StateWriter::createStateElementByJDFPath(root, fixed.get(), kind, jdfPath, relative);
}
