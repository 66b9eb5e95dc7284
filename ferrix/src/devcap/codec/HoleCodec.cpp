// Reading of the hole capabilities: the hole types of hole making and of
// the media, and the hole line of hole making with its children.
#include "DevCapReader.h"

#include "CodecText.h"

#include "DeviceCapFactory.h"
#include "EAttrType.h"
#include "JDFUtil.h"
#include "StateReader.h"

#include <sheaf.h>
#include <sheaf_dom.h>

#include <xercesc/dom/DOM.hpp>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Generic round hole types from this many holes on carry their count in
// the word ("R5-generic"); fewer are keywords of the enumeration.
constexpr long kFirstCountedHoleType = 5;
const char kGenericSuffix[] = "-generic";

// The count of a word "R<n>-generic" with n of at least five; -2 when the
// word is no such word. The number reads as strtol reads it, but a number
// beyond int is no number.
long countedHoleType(const std::string &word) {
    if (word.empty() || word[0] != 'R') return -2;
    const std::string::size_type dash = word.find('-');
    if (dash == std::string::npos || word.compare(dash, std::string::npos, kGenericSuffix) != 0)
        return -2;
    const std::string number = word.substr(1, dash - 1);
    errno = 0;
    const long n = std::strtol(number.c_str(), nullptr, 10);
    if (errno == ERANGE || n > INT_MAX || n < INT_MIN) return -2;
    return n >= kFirstCountedHoleType ? n : -2;
}

// The hole-type code of a word of the named capability.
long holeTypeCode(const std::string &name, const std::string &word) {
    const long counted = countedHoleType(word);
    if (counted != -2) return counted;
    return getSHEAFEnumValue(name.c_str(), word.c_str());
}

// The DevCap path of a JDF element path followed by one State step.
std::string statePath(const std::string &jdfPath, const std::string &step, bool relative) {
    const std::string enclosing = JDFUtil::JDFPathToDevCapPath(jdfPath, relative);
    return enclosing.empty() ? step : enclosing + "/" + step;
}

// The codes of a hole-type capability; "Explicit" values are passed over
// when skipExplicit is set (never the default).
CapIntegerType *holeTypeCodes(const std::string &name, const CapStringType &words,
                              bool skipExplicit) {
    DeviceCapFactory factory;
    CapIntegerType *codes = factory.newCapIntegerType(name);
    if (codes == nullptr) return nullptr;
    for (const LocalizedString *value : words.getValueList()) {
        const std::string word = value->getName();
        if (skipExplicit && word == "Explicit") continue;
        const long code = holeTypeCode(name, word);
        if (code >= -1) codes->addValue(code);
    }
    if (words.hasDefault()) {
        const long code = holeTypeCode(name, words.getDefault());
        if (code >= -1) codes->setDefault(code);
    }
    return codes;
}

} // namespace

void DevCapReader::readHoleMakingCountElements(XMLUtil::DOMElement *root, std::string name,
                                               CapabilityMap &caps, bool rel) {
    if (root == nullptr || name.empty()) return;
    XMLUtil::DOMElement *noOpState = XMLUtil::getElementByPathName(
        root, statePath("HoleMakingParams", "BooleanState[@Name=NoOp]", rel));
    if (noOpState == nullptr) return;
    std::unique_ptr<CapAttribute> noOp(StateReader::readStateElement(noOpState, name));
    if (!noOp) return;
    std::unique_ptr<CapStringType> holeTypes(StateReader::readEnumerationStateAsCapStringType(
        root, statePath("HoleMakingParams", "EnumerationState[@Name=HoleType]", rel), name));
    if (!holeTypes) return;
    CapIntegerType *result = holeTypeCodes(name, *holeTypes, true);
    if (result == nullptr) return;
    if (auto *noHoles = dynamic_cast<CapIntegerType *>(noOp.get())) {
        if (noHoles->isValid(1)) result->addValue(0);
        if (noHoles->hasDefault() && noHoles->getDefault() == 1) result->setDefault(0);
    }
    noDuplicationInsert(caps, name, result);
}

void DevCapReader::readMediaHoleCount(XMLUtil::DOMElement *root, std::string name,
                                      CapabilityMap &caps, std::string, bool rel) {
    if (root == nullptr || name.empty()) return;
    XMLUtil::DOMElement *holder = rel ? root : codec_text::mediaDevCap(root);
    if (holder == nullptr) return;
    std::unique_ptr<CapStringType> holeTypes(StateReader::readEnumerationStateAsCapStringType(
        XMLUtil::getElementByXPath(holder, "EnumerationState[@Name=HoleType]"), name));
    if (!holeTypes) return;
    if (CapIntegerType *result = holeTypeCodes(name, *holeTypes, false))
        noDuplicationInsert(caps, name, result);
}

void DevCapReader::readHoleMakingHoleLines(std::string, XMLUtil::DOMElement *root,
                                           CapabilityMap &caps, std::string, bool rel) {
    if (XMLUtil::getElementByPathName(
            root, JDFUtil::JDFPathToDevCapPath("HoleMakingParams/HoleLine", rel)) == nullptr) {
        return;
    }
    DeviceCapFactory factory;
    CapJtObjType *lines = factory.newCapJtObjType("hole-making-hole-lines");
    if (lines == nullptr) return;
    addPitchChildCapability(lines, root, "HoleMakingParams/HoleLine/@Pitch", "hole-line-pitch",
                            rel);
    if (XMLUtil::getElementByPathName(
            root, JDFUtil::JDFPathToDevCapPath("HoleMakingParams/HoleLine/Hole", rel)) != nullptr) {
        if (CapJtObjType *hole = factory.newCapJtObjType("hole-line-hole")) {
            addChildPairCapability(hole, root, "HoleMakingParams/HoleLine/Hole/@Center",
                                   "hole-center-x", "hole-center-y", rel);
            addChildPairCapability(hole, root, "HoleMakingParams/HoleLine/Hole/@Extent",
                                   "hole-extent-x", "hole-extent-y", rel);
            addShapeChildCapability(hole, root, "HoleMakingParams/HoleLine/Hole/@Shape",
                                    "hole-shape", rel);
            lines->addChildCapability(hole);
        }
    }
    noDuplicationInsert(caps, "hole-making-hole-lines", lines);
}

void DevCapReader::addPitchChildCapability(CapJtObjType *parent, XMLUtil::DOMElement *root,
                                           std::string jdfXPath, std::string name, bool rel) {
    if (parent == nullptr) return;
    std::unique_ptr<CapAttribute> state(
        StateReader::readStateElementByJDFPath(root, name, "NumberState", jdfXPath, rel));
    auto *pitch = dynamic_cast<CapDoubleType *>(state.get());
    if (pitch == nullptr) return;
    std::unique_ptr<CapDoubleType> child(new CapDoubleType(name));
    const auto ranges = pitch->getRangeList();
    for (const RangeDouble *range : ranges)
        child->addRange(range->getLower(), range->getUpper());
    if (!ranges.empty() && pitch->hasDefault()) child->setDefault(pitch->getDefault());
    parent->addChildCapability(child.release());
}

void DevCapReader::addChildPairCapability(CapJtObjType *parent, XMLUtil::DOMElement *root,
                                          std::string jdfXPath, std::string xName,
                                          std::string yName, bool rel) {
    if (parent == nullptr) return;
    std::unique_ptr<CapAttribute> state(
        StateReader::readStateElementByJDFPath(root, "Dimension", "XYPairState", jdfXPath, rel));
    if (!state ||
        std::strcmp(state->getType()->toString(), EAttrType::XYPAIR_TYPE->toString()) != 0)
        return;
    // The pair's base is private: the State code hands it over by an explicit conversion.
    auto *pair = (CapXYPairType *)state.get();
    parent->addChildCapability(copyToCapDoubleType(pair->getXCapability(), xName));
    parent->addChildCapability(copyToCapDoubleType(pair->getYCapability(), yName));
}

void DevCapReader::addShapeChildCapability(CapJtObjType *parent, XMLUtil::DOMElement *root,
                                           std::string jdfXPath, std::string name, bool rel) {
    if (parent == nullptr) return;
    const std::string::size_type at = JDFUtil::attributeMark(jdfXPath);
    if (at == std::string::npos || at == 0 || jdfXPath[at - 1] != '/') return;
    const std::string step = "EnumerationState[@Name=" + jdfXPath.substr(at + 1) + "]";
    std::unique_ptr<CapStringType> words(StateReader::readEnumerationStateAsCapStringType(
        root, statePath(jdfXPath.substr(0, at - 1), step, rel), "hole-shape"));
    if (!words) return;
    std::unique_ptr<CapIntegerType> codes(
        convertStringToInteger("hole-shape", words.get(), "IntegerState"));
    std::unique_ptr<CapIntegerType> shape(new CapIntegerType(name));
    for (const RangeLong *range : codes->getRangeList())
        shape->addRange(range->getLower(), range->getUpper());
    if (words->hasDefault()) shape->setDefault(codes->getDefault());
    if (shape->getRangeList().empty()) return;
    parent->addChildCapability(shape.release());
}
