// The media family of the DevCap codec: the media size and print
// registration pairs, the media identifier, the media type details, the
// Comment DevCaps of the media description and the catalog controls. Every
// routine serves the job media (below the DeviceCap root, absolute paths)
// and a catalog entry (its DevCap, relative paths) alike.
#include "DevCapReader.h"
#include "DevCapWriter.h"

#include "CapXYPairType.h"
#include "CodecStates.h"
#include "DevCapJtObjectMap.h"
#include "DevCapUtil.h"
#include "DeviceCapFactory.h"
#include "DomText.h"
#include "JDFUtil.h"
#include "StateReader.h"
#include "StateWriter.h"
#include "Util.h"

#include <xercesc/dom/DOM.hpp>

#include <cctype>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using codec_states::pairOf;

namespace {

const char TRANSPARENCY[] = "Transparency";
const char TRANSPARENCY_DETAIL[] = "velacrest:Transparency";
const char PLASTIC_FOLDER[] = "velacrest:PlasticFolder";
const char INTERVENTION[] = "media-operator-intervention-for-custom-dimension";
const char CUSTOM_SIZES[] = "DescriptiveName Dimension";
const char MAX_ENTRIES[] = "media-catalog-max-entries";
const char MAX_ENTRIES_ATTRIBUTE[] = "velacrest:CatalogMaxEntries";

// The Comment DevCaps: the kind their NameState lists, the Name that
// NameState is written with, and how the values convert.
enum class Conversion { None, Boolean, Codes };
struct CommentKind {
    const char *capability;
    const char *kind;
    const char *stateName;
    Conversion conversion;
};
const CommentKind COMMENT_KINDS[] = {
    {"media-comment", "Description", "Name", Conversion::None},
    {"media-favorite", "velacrest:Favorite", "Name", Conversion::Boolean},
    {"media-read-only", "velacrest:ReadOnly", "Name", Conversion::Boolean},
    {"media-feed-edge", "Orientation", "Name", Conversion::Codes},
    {"media-units", "Dimension", "Attribute", Conversion::None},
};

const CommentKind *commentKind(const std::string &name) {
    for (const CommentKind &kind : COMMENT_KINDS) {
        if (name == kind.capability) return &kind;
    }
    return nullptr;
}

// The XYPairState under the state name, its parts stored as copies.
void readMediaPair(DevCapReader &reader, XMLUtil::DOMElement *element, const std::string &stateName,
                   const std::string &xName, const std::string &yName,
                   DevCapReader::CapabilityMap &map, const std::string &jdfPath, bool relative) {
    if (element == nullptr) return;
    auto pair = pairOf(StateReader::readStateElementByJDFPath(element, stateName, "XYPairState",
                                                              jdfPath, relative));
    if (!pair) return;
    reader.noDuplicationInsert(map, xName, new CapDoubleType(*pair->getXCapability()));
    reader.noDuplicationInsert(map, yName, new CapDoubleType(*pair->getYCapability()));
}

// Takes over both parts: they go into the pair, or are freed.
bool writeMediaPair(const std::string &pairName, CapDoubleType *x, CapDoubleType *y,
                    XMLUtil::DOMElement *target, const std::string &jdfPath, bool relative) {
    std::unique_ptr<CapDoubleType> xPart(x), yPart(y);
    if (target == nullptr || !xPart || !yPart) return false;
    std::unique_ptr<CapXYPairType> pair(
        new CapXYPairType(pairName, xPart.release(), yPart.release()));
    return StateWriter::createStateElementByJDFPath(target, (CapAttribute *)pair.get(),
                                                    "XYPairState", jdfPath, relative);
}

// The media DevCap: DevCaps[@Name=Media]/DevCap below the root, or the
// entry itself.
XMLUtil::DOMElement *mediaElement(XMLUtil::DOMElement *element, bool relative) {
    const std::string path = JDFUtil::JDFPathToDevCapPath("Media", relative);
    return path.empty() ? element : XMLUtil::getElementByPathName(element, path);
}

CapStringType *oneValue(const std::string &name, const std::string &value) {
    auto *capability = new CapStringType(name);
    capability->addValue(value);
    return capability;
}

bool lists(const CapStringType *capability, const std::string &value) {
    for (const LocalizedString *entry : capability->getValueList()) {
        if (entry->getName() == value) return true;
    }
    return false;
}

// A decimal int the way stream extraction reads one; -1 when none can be
// read or it does not fit.
long leadingInt(const std::string &text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
    long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long>(INT_MAX) + 1) return -1;
    }
    value = negative ? -value : value;
    return value < INT_MIN || value > INT_MAX ? -1 : value;
}

XMLUtil::DOMElement *mediaDevCaps(XMLUtil::DOMElement *element) {
    return XMLUtil::getElementByPathName(element, "DevCaps[@Name=Media]");
}

} // namespace

void DevCapReader::readMediaDimensionElements(XMLUtil::DOMElement *element, CapabilityMap &map,
                                              std::string jdfPath, bool relative) {
    readMediaPair(*this, element, "Dimension", "media-x-dimension", "media-y-dimension", map,
                  jdfPath, relative);
}

void DevCapReader::readMediaDimensionUnitsElements(XMLUtil::DOMElement *element, CapabilityMap &map,
                                                   std::string jdfPath, bool relative) {
    readMediaPair(*this, element, "velacrest:DimensionInUnits", "media-x-dimension-in-units",
                  "media-y-dimension-in-units", map, jdfPath, relative);
}

void DevCapReader::readMediaPrintRegistrationXYPairElements(std::string name,
                                                            XMLUtil::DOMElement *element,
                                                            CapabilityMap &map, std::string jdfPath,
                                                            bool relative) {
    if (name.size() < 2) return;
    readMediaPair(*this, element, name, name.substr(0, name.size() - 2) + "-x", name, map, jdfPath,
                  relative);
}

void DevCapReader::readMediaIDElements(XMLUtil::DOMElement *element, std::string name,
                                       CapabilityMap &map, std::string jdfPath, bool relative) {
    if (element == nullptr || name.empty()) return;
    XMLUtil::DOMElement *state =
        codec_states::stateAt(element, name, "StringState", jdfPath, relative);
    if (state == nullptr) return;
    CapAttribute *capability = StateReader::readStateElement(state, name);
    if (capability == nullptr) {
        DevCapUtil::OUT("Error: Error reading capability XML for " + name);
        return;
    }
    noDuplicationInsert(map, name, capability);
}

void DevCapReader::readMediaTypeDetailsElements(XMLUtil::DOMElement *element, std::string name,
                                                CapabilityMap &map, std::string jdfPath,
                                                bool relative) {
    if (element == nullptr || name.empty()) return;
    std::unique_ptr<CapAttribute> readA(
        StateReader::readStateElementByJDFPath(element, name, "NameState", jdfPath, relative));
    std::unique_ptr<CapAttribute> readB(StateReader::readStateElementByJDFPath(
        element, "MediaType", "EnumerationState", "Media/@MediaType", relative));
    auto *details = dynamic_cast<CapStringType *>(readA.get());
    auto *mediaType = dynamic_cast<CapIntegerType *>(readB.get());
    const bool special = details != nullptr && (details->isValid(TRANSPARENCY_DETAIL) ||
                                                details->isValid(PLASTIC_FOLDER));
    const bool typeDefault = mediaType != nullptr && mediaType->hasDefault();
    const bool transparentDefault =
        typeDefault && mediaType->getDefault() == DevCapJtObjectMap::TRANSPARENCY_VALUE;
    if (special) {
        std::unique_ptr<CapStringType> merged(new CapStringType(name));
        const std::string detailDefault =
            details->hasDefault() ? details->getDefault() : std::string();
        if (details->isValid(PLASTIC_FOLDER)) {
            merged->addValue(PLASTIC_FOLDER);
            if (transparentDefault && detailDefault == PLASTIC_FOLDER)
                merged->setDefault(PLASTIC_FOLDER);
        }
        if (details->isValid(TRANSPARENCY_DETAIL)) {
            merged->addValue(TRANSPARENCY);
            if (transparentDefault && detailDefault == TRANSPARENCY_DETAIL)
                merged->setDefault(TRANSPARENCY);
        }
        for (const LocalizedString *value : details->getValueList()) {
            const std::string text = value->getName();
            if (text != PLASTIC_FOLDER && text != TRANSPARENCY_DETAIL) merged->addValue(text);
        }
        if (typeDefault && details->hasDefault() && detailDefault != TRANSPARENCY_DETAIL &&
            detailDefault != PLASTIC_FOLDER) {
            merged->setDefault(detailDefault);
        }
        if (!details->getRegularExpression().empty())
            merged->setRegularExpression(details->getRegularExpression());
        noDuplicationInsert(map, name, merged.release());
        return;
    }
    if (mediaType != nullptr && mediaType->isValid(DevCapJtObjectMap::TRANSPARENCY_VALUE)) {
        if (details == nullptr) {
            details = new CapStringType(name);
            readA.reset(details);
        }
        details->addValue(TRANSPARENCY);
        if (transparentDefault) details->setDefault(TRANSPARENCY);
    }
    if (details != nullptr) noDuplicationInsert(map, name, readA.release());
}

void DevCapReader::readMediaCommentElements(XMLUtil::DOMElement *element, std::string name,
                                            CapabilityMap &map, std::string, bool relative) {
    const CommentKind *kind = commentKind(name);
    if (element == nullptr || kind == nullptr) return;
    XMLUtil::DOMElement *media = mediaElement(element, relative);
    if (media == nullptr) return;
    XMLUtil::DOMElement *locked = XMLUtil::getElementByTagName(media, "BooleanState[@Name=Locked]");
    for (XMLUtil::DOMElement *comment :
         XMLUtil::getElementsByTagName(media, "DevCap[@Name=Comment]", false)) {
        if (XMLUtil::getElementByTagName(comment, std::string("NameState[@AllowedValueList=") +
                                                      kind->kind + "]") == nullptr) {
            continue;
        }
        XMLUtil::DOMElement *valueState = XMLUtil::getElementByTagName(comment, "StringState");
        if (valueState == nullptr) return;
        std::unique_ptr<CapAttribute> values(StateReader::readStateElement(valueState, name));
        if (!values) {
            DevCapUtil::OUT("Error: Error reading capability XML for " + name);
            return;
        }
        if (kind->conversion == Conversion::Boolean && name == "media-read-only" &&
            locked != nullptr) {
            std::unique_ptr<CapAttribute> lock(
                StateReader::readStateElement(locked, "media-read-only"));
            values.reset(validateBooleanState(dynamic_cast<CapIntegerType *>(lock.get()),
                                              "media-read-only"));
        } else if (kind->conversion == Conversion::Boolean) {
            values.reset(convertStringToInteger(name, values.get(), "BooleanState"));
        } else if (kind->conversion == Conversion::Codes) {
            values.reset(convertStringToInteger(name, values.get(), ""));
        }
        noDuplicationInsert(map, name, values.release());
        return;
    }
}

void DevCapReader::readMediaOperatorInterventionFCD(std::string, XMLUtil::DOMElement *element,
                                                    CapabilityMap &map, bool relative) {
    if (element == nullptr) return;
    XMLUtil::DOMElement *media = element;
    if (!relative) {
        XMLUtil::DOMElement *devCaps = XMLUtil::getElementByXPath(element, "DevCaps[@Name=Media]");
        if (devCaps == nullptr || !devCaps->hasChildNodes()) return;
        media = XMLUtil::getElementByTagName(devCaps, "DevCap");
        if (media == nullptr) return;
    }
    std::unique_ptr<CapAttribute> exceptions(StateReader::readStateElement(
        XMLUtil::getElementByTagName(media, "NameState[@Name=OperatorInterventionExceptions]"),
        INTERVENTION));
    CapAttribute *names = StateReader::readStateElement(
        XMLUtil::getElementByTagName(media, "StringState[@Name=DescriptiveName]"), "media-name");
    if (names != nullptr) noDuplicationInsert(map, "media-name", valid(names));
    auto *listed = dynamic_cast<CapStringType *>(exceptions.get());
    if (listed == nullptr) return;
    std::string text;
    for (const LocalizedString *value : listed->getValueList())
        text += value->getName() + " ";
    if (Util::trim(text) != CUSTOM_SIZES) return;
    auto *intervention = new CapIntegerType(INTERVENTION);
    intervention->addValue(1);
    noDuplicationInsert(map, INTERVENTION, intervention);
}

void DevCapReader::readMaxEntries(std::string, XMLUtil::DOMElement *element, CapabilityMap &map) {
    if (element == nullptr) return;
    XMLUtil::DOMElement *devCaps = mediaDevCaps(element);
    if (devCaps == nullptr) return;
    const std::string text =
        XMLUtil::getAttributeByPathName(devCaps, std::string("@") + MAX_ENTRIES_ATTRIBUTE);
    if (text.empty()) return;
    const long value = leadingInt(text);
    if (value < 0) return;
    auto *entries = new CapIntegerType(MAX_ENTRIES);
    entries->addValue(value);
    noDuplicationInsert(map, MAX_ENTRIES, entries);
}

bool DevCapWriter::writeMediaDimensionElements(CapDoubleType *x, CapDoubleType *y,
                                               XMLUtil::DOMElement *target, std::string jdfPath,
                                               bool relative) {
    return writeMediaPair("Dimension", x, y, target, jdfPath, relative);
}

bool DevCapWriter::writeMediaDimensionUnitsElements(CapDoubleType *x, CapDoubleType *y,
                                                    XMLUtil::DOMElement *target,
                                                    std::string jdfPath, bool relative) {
    return writeMediaPair("velacrest:DimensionInUnits", x, y, target, jdfPath, relative);
}

bool DevCapWriter::writeMediaPrintRegistrationXYPairElements(std::string, CapDoubleType *x,
                                                             CapDoubleType *y,
                                                             XMLUtil::DOMElement *target,
                                                             std::string jdfPath, bool relative) {
    return writeMediaPair("media-print-registration", x, y, target, jdfPath, relative);
}

bool DevCapWriter::writeMediaIDElements(CapAttribute *capability, XMLUtil::DOMElement *target,
                                        std::string jdfPath, bool relative) {
    if (capability == nullptr || target == nullptr) return false;
    const std::string name = capability->getName();
    const std::string::size_type at = JDFUtil::attributeMark(jdfPath);
    const std::string attribute =
        at == std::string::npos ? std::string() : Util::trim(jdfPath.substr(at + 1));
    if (attribute.empty()) {
        DevCapUtil::OUT("Error: Missing attribute name in @XPath for capability object " + name);
        return false;
    }
    XMLUtil::DOMDocument *document = target->getOwnerDocument();
    XMLUtil::DOMElement *value =
        StateWriter::createStateElement(capability, "StringState", attribute, document);
    if (value == nullptr) {
        DevCapUtil::OUT("Error: Failed to create state element for capability object " + name);
        return false;
    }
    const std::string path =
        JDFUtil::JDFPathToDevCapPath(Util::trim(jdfPath.substr(0, at)), relative);
    XMLUtil::DOMElement *container =
        path.empty() ? target : XMLUtil::createElementByPathName(target, path);
    if (container == nullptr) {
        value->release();
        return false;
    }
    container->appendChild(value);
    std::unique_ptr<CapStringType> dataType(oneValue("DataType", "string"));
    std::unique_ptr<CapStringType> usage(oneValue("IDUsage", "DeviceProductID"));
    if (XMLUtil::DOMElement *state = StateWriter::createStateElement(
            dataType.get(), "EnumerationState", "DataType", document)) {
        container->appendChild(state);
    }
    if (XMLUtil::DOMElement *state =
            StateWriter::createStateElement(usage.get(), "NameState", "IDUsage", document)) {
        container->appendChild(state);
    }
    return true;
}

bool DevCapWriter::writeMediaTypeDetailsElements(CapAttribute *capability,
                                                 XMLUtil::DOMElement *target, std::string jdfPath,
                                                 bool relative) {
    if (capability == nullptr || target == nullptr) return false;
    auto *details = dynamic_cast<CapStringType *>(capability);
    std::unique_ptr<CapIntegerType> mediaType(new CapIntegerType("MediaType"));
    std::unique_ptr<CapStringType> written(new CapStringType(capability->getName()));
    if (details != nullptr) {
        const bool hasDefault = details->hasDefault();
        const std::string fallback = hasDefault ? details->getDefault() : std::string();
        // The Loc texts of each value go to its written entry once all are
        // written: looking each one up as it is added takes quadratic time.
        std::vector<const LocalizedString *> localised;
        for (const LocalizedString *value : details->getValueList()) {
            const std::string text = value->getName();
            const bool isDefault = hasDefault && text == fallback;
            if (text == TRANSPARENCY || text == PLASTIC_FOLDER) {
                const char *detail = text == TRANSPARENCY ? TRANSPARENCY_DETAIL : PLASTIC_FOLDER;
                if (!mediaType->isValid(DevCapJtObjectMap::TRANSPARENCY_VALUE)) {
                    mediaType->addValue(DevCapJtObjectMap::TRANSPARENCY_VALUE);
                }
                if (!lists(written.get(), detail)) written->addValue(detail);
                if (isDefault) {
                    mediaType->setDefault(DevCapJtObjectMap::TRANSPARENCY_VALUE);
                    written->setDefault(detail);
                }
                continue;
            }
            written->addValue(text);
            localised.push_back(value);
            if (isDefault) written->setDefault(text);
            if (!mediaType->isValid(DevCapJtObjectMap::PAPER_VALUE))
                mediaType->addValue(DevCapJtObjectMap::PAPER_VALUE);
            if (isDefault) mediaType->setDefault(DevCapJtObjectMap::PAPER_VALUE);
        }
        const auto index = codec_states::firstValues(*written);
        for (const LocalizedString *value : localised) {
            if (LocalizedString *copy = codec_states::findValue(index, value->getName()))
                Util::setLocalizedString(copy, const_cast<LocalizedString *>(value));
        }
        if (!details->getRegularExpression().empty())
            written->setRegularExpression(details->getRegularExpression());
    }
    StateWriter::createStateElementByJDFPath(target, written.get(), "NameState", jdfPath, relative);
    StateWriter::createStateElementByJDFPath(target, mediaType.get(), "EnumerationState",
                                             "Media/@MediaType", relative);
    return true;
}

bool DevCapWriter::writeMediaCommentElements(CapAttribute *capability, XMLUtil::DOMElement *target,
                                             bool relative) {
    if (capability == nullptr || target == nullptr) return false;
    const std::string name = capability->getName();
    const CommentKind *kind = commentKind(name);
    if (kind == nullptr) return false;
    XMLUtil::DOMDocument *document = target->getOwnerDocument();
    std::unique_ptr<CapStringType> kindState(oneValue(name, kind->kind));
    std::unique_ptr<CapAttribute> converted;
    CapAttribute *values = capability;
    if (kind->conversion != Conversion::None) {
        converted.reset(convertIntegerToString(
            capability, kind->conversion == Conversion::Boolean ? "BooleanState" : ""));
        values = converted.get();
    }
    XMLUtil::DOMElement *locked = nullptr;
    if (name == "media-read-only") {
        std::unique_ptr<CapIntegerType> flags(
            validateBooleanState(dynamic_cast<CapIntegerType *>(capability), name));
        locked = StateWriter::createStateElement(flags.get(), "BooleanState", "Locked", document);
    }
    XMLUtil::DOMElement *kindElement =
        StateWriter::createStateElement(kindState.get(), "NameState", kind->stateName, document);
    XMLUtil::DOMElement *valueElement =
        values == nullptr ? nullptr
                          : StateWriter::createStateElement(values, "StringState", "", document);
    XMLUtil::DOMElement *comment = dom_text::createElement(document, "DevCap");
    dom_text::setAttribute(comment, "Name", "Comment");
    if (kindElement != nullptr) comment->appendChild(kindElement);
    if (valueElement != nullptr) comment->appendChild(valueElement);
    const std::string path = JDFUtil::JDFPathToDevCapPath("Media", relative);
    XMLUtil::DOMElement *media =
        path.empty() ? target : XMLUtil::createElementByPathName(target, path);
    if (media == nullptr) {
        comment->release();
        if (locked != nullptr) locked->release();
        return false;
    }
    media->appendChild(comment);
    if (locked != nullptr) media->appendChild(locked);
    return true;
}

void DevCapWriter::writeMediaOperatorInterventionFCD(CapIntegerType *intervention,
                                                     CapStringType *mediaName,
                                                     XMLUtil::DOMElement *target, bool relative) {
    if (target == nullptr) return;
    DeviceCapFactory factory;
    const bool hasCustom = mediaName != nullptr && lists(mediaName, "Custom");
    std::unique_ptr<CapStringType> exceptions(new CapStringType());
    std::unique_ptr<CapStringType> created;
    if (intervention != nullptr) {
        for (const RangeLong *range : intervention->getRangeList()) {
            if (range->getLower() != 1 || range->getUpper() != 1) continue;
            if (mediaName != nullptr && !hasCustom) {
                mediaName->addValue("Custom");
            } else if (mediaName == nullptr) {
                created.reset(factory.newCapStringType("media-name"));
                if (created) created->addValue("Custom");
            }
            exceptions->addValue(CUSTOM_SIZES);
            break;
        }
    }
    if (!exceptions->getValueList().empty()) {
        if (relative) {
            if (XMLUtil::DOMElement *state = StateWriter::createStateElement(
                    exceptions.get(), "NameState", "OperatorInterventionExceptions",
                    target->getOwnerDocument())) {
                target->appendChild(state);
            }
        } else {
            StateWriter::createStateElementByJDFPath(target, exceptions.get(), "NameState",
                                                     "Media/@OperatorInterventionExceptions",
                                                     false);
        }
    }
    if (mediaName != nullptr && !mediaName->getValueList().empty()) {
        valid(mediaName);
        StateWriter::createStateElementByJDFPath(target, mediaName, "StringState",
                                                 "Media/@DescriptiveName", relative);
    } else if (mediaName == nullptr && created) {
        StateWriter::createStateElementByJDFPath(target, created.get(), "StringState",
                                                 "Media/@DescriptiveName", relative);
    }
}

void DevCapWriter::writeMaxEntries(CapAttribute *capability, XMLUtil::DOMElement *target) {
    auto *entries = dynamic_cast<CapIntegerType *>(capability);
    if (entries == nullptr || target == nullptr) return;
    const auto ranges = entries->getRangeList();
    if (ranges.empty() || ranges.back()->getUpper() < 0) return;
    XMLUtil::DOMElement *devCaps = mediaDevCaps(target);
    if (devCaps == nullptr)
        devCaps = XMLUtil::createElementByPathName(target, "DevCaps[@Name=Media]", false);
    if (devCaps == nullptr) return;
    dom_text::setAttribute(devCaps, MAX_ENTRIES_ATTRIBUTE,
                           std::to_string(ranges.back()->getUpper()));
}
