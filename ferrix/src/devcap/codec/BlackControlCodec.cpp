// The per-object colour states of black and toner control: black
// preservation, RGB and CMY gray-to-black, black-point compensation, CMY
// preservation and black substitution. Each lives as one value state in the
// ColorSpaceConversionOp DevCap of its source objects and source colour
// space, shared with the other colour families.
#include "Constants.h"
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "DevCapUtil.h"
#include "DeviceCapFactory.h"
#include "JDFUtil.h"
#include "StateReader.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Starts with a slash because it is appended to a parameter path. The steps without a slash are
// the last part of a path and name a single state.
const char kOpStep[] = "/DevCap[@Name=ColorSpaceConversionOp]/";
const char kSourceObjectsStep[] = "EnumerationState[@Name=SourceObjects]";
const char kSourceCSStep[] = "EnumerationState[@Name=SourceCS]";

// Capability names by object-type code: no suffix All, then image, line
// art, smooth shades and text, each followed by the family's suffix.
std::map<int, std::string> perObjectNames(const std::string &base, const std::string &suffix) {
    // The suffix comes after the object part: base job-preserve-k-black with suffix -mode gives
    // job-preserve-k-black-image-mode for code 2 and job-preserve-k-black-mode for code 1.
    return {{1, base + suffix},
            {2, base + "-image" + suffix},
            {3, base + "-line-art" + suffix},
            {4, base + "-smooth-shades" + suffix},
            {5, base + "-text" + suffix}};
}

// Black-point compensation groups line art, smooth shades and text.
std::map<int, std::string> blackPointNames(const std::string &base) {
    // The last three object types share one group code and one name, so this family has three
    // names instead of five. A colour space ending belongs to the base and comes before the object
    // part, as in job-black-point-compensation-rgb-image.
    return {{1, base}, {2, base + "-image"}, {DevCapUtil::Graphics, base + "-line-art-smooth-shades-text"}};
}

// Reads one value state of every qualifying Op below D(xpath) into the map.
void readOpStates(DevCapReader &reader, XMLUtil::DOMElement *root, DevCapReader::CapabilityMap &map,
                  const std::string &xpath, bool relative, const std::map<int, std::string> &names,
                  const std::string &valueStep, const std::string &sourceCS) {
    // The value, source object and colour space paths are all built on this one parameter path, so
    // they address states of the same Op level. The readers below differ only in the names, value
    // step and colour space they pass in.
    const std::string params = JDFUtil::JDFPathToDevCapPath(xpath, relative);
    // Stops early when the path has no DevCap form or the document has no such element; the map is
    // then unchanged.
    if (params.empty() || XMLUtil::getElementByXPath(root, params) == nullptr) return;
    reader.readStatesBySourceObjectsCS(root, map, names, params + kOpStep + valueStep,
                                       params + kOpStep + kSourceObjectsStep, params + kOpStep + kSourceCSStep,
                                       sourceCS);
}

// The readers and the writers both take their value steps from these constants. Changing one moves
// the state for both directions, which keeps written capabilities readable.
const char kPreserveBlack[] = "BooleanState[@Name=PreserveBlack]";
const char kPreserveBlackMode[] = "EnumerationState[@Name=velacrest:PreserveBlackMode]";
const char kRgbGray[] = "BooleanState[@Name=RGBGray2Black]";
const char kRgbGrayThreshold[] = "NumberState[@Name=RGBGray2BlackThreshold]";
const char kCmyGray[] = "BooleanState[@Name=velacrest:CMYGray2Black]";
const char kCmyGrayThreshold[] = "NumberState[@Name=velacrest:CMYGray2BlackThreshold]";
const char kBlackPoint[] = "BooleanState[@Name=velacrest:BlackPointCompensation]";
const char kPreserveCmy[] = "BooleanState[@Name=velacrest:PreserveCMY]";
const char kPreserveCmyMode[] = "EnumerationState[@Name=velacrest:PreserveCMYMode]";
const char kPreserveCmySecondaries[] = "BooleanState[@Name=velacrest:PreserveCMYSecondaries]";
const char kSubstitutionMethod[] = "EnumerationState[@Name=velacrest:BlackSubstitutionMethod]";
const char kSubstitutionCyan[] = "IntegerState[@Name=velacrest:BlackSubstitutionCyan]";

// The names ending in Base are extended by object type, while the others are complete capability
// names used as they are.
const char kPreserveBlackBase[] = "job-preserve-k-black";
const char kRgbGrayBase[] = "job-convert-rgb-gray-to-black";
const char kCmyGrayName[] = "job-convert-cmy-gray-to-black";
const char kCmyGrayThresholdName[] = "job-convert-cmy-gray-to-black-threshold";
const char kBlackPointBase[] = "job-black-point-compensation";
const char kPreserveCmyBase[] = "job-preserve-cmy-colors";
const char kMethodName[] = "job-black-substitution-method";
const char kCyanName[] = "job-black-substitution-cyan";

} // namespace

// The unnamed string parameter is ignored, here and in the other readers of this group: the
// capability names come from the object-type table instead.
void DevCapReader::readJobBlackPreserve(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                        std::string xpath, bool relative) {
    readOpStates(*this, root, map, xpath, relative, perObjectNames(kPreserveBlackBase, ""), kPreserveBlack, "All");
}

// Reads the same Ops as the plain preservation flag but another state in them, so the flag and its
// mode end up as separate capabilities with parallel names.
void DevCapReader::readjobPreserveKBlackMode(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                             std::string xpath, bool relative) {
    readOpStates(*this, root, map, xpath, relative, perObjectNames(kPreserveBlackBase, "-mode"), kPreserveBlackMode,
                 "All");
}

void DevCapReader::readJobConvertRgbToCmykBlack(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                                std::string xpath, bool relative) {
    readOpStates(*this, root, map, xpath, relative, perObjectNames(kRgbGrayBase, ""), kRgbGray, "All");
}

// Ranges and default are passed on as read; the limit to 0..1 is applied only when a threshold is
// written.
void DevCapReader::readJobConvertRgbToCmykBlackThreshold(XMLUtil::DOMElement *root, std::string,
                                                         CapabilityMap &map, std::string xpath, bool relative) {
    readOpStates(*this, root, map, xpath, relative, perObjectNames(kRgbGrayBase, "-threshold"), kRgbGrayThreshold,
                 "All");
}

// Has one name for one combined object code, so no names per object type are built. The writer
// uses the two single codes 3 and 5 for this family.
void DevCapReader::readJobConverCmyGrayToBlack(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                               std::string xpath, bool relative) {
    readOpStates(*this, root, map, xpath, relative, {{DevCapUtil::LineArt_Text, kCmyGrayName}}, kCmyGray, "All");
}

void DevCapReader::readJobConverCmyGrayToBlackThreshold(XMLUtil::DOMElement *root, std::string,
                                                        CapabilityMap &map, std::string xpath, bool relative) {
    readOpStates(*this, root, map, xpath, relative, {{DevCapUtil::LineArt_Text, kCmyGrayThresholdName}},
                 kCmyGrayThreshold, "All");
}

// The four black-point readers look at the same value state and differ in the source colour space
// they ask for. Each puts its own ending into the name, so their results do not share keys in the
// map.
void DevCapReader::readBlackPointCompensation(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                              std::string xpath, bool relative) {
    readOpStates(*this, root, map, xpath, relative, blackPointNames(kBlackPointBase), kBlackPoint, "All");
}

// The ending goes into the base, ahead of the object part. The writer finds the colour space again
// by searching for this ending in the name.
void DevCapReader::readBlackPointCompensationRGB(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                                 std::string xpath, bool relative) {
    readOpStates(*this, root, map, xpath, relative, blackPointNames(std::string(kBlackPointBase) + "-rgb"),
                 kBlackPoint, "ICCRGB");
}

void DevCapReader::readBlackPointCompensationCMYK(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                                  std::string xpath, bool relative) {
    readOpStates(*this, root, map, xpath, relative, blackPointNames(std::string(kBlackPointBase) + "-cmyk"),
                 kBlackPoint, "ICCCMYK");
}

void DevCapReader::readBlackPointCompensationGray(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                                  std::string xpath, bool relative) {
    readOpStates(*this, root, map, xpath, relative, blackPointNames(std::string(kBlackPointBase) + "-gray"),
                 kBlackPoint, "ICCGray");
}

// This flag, its mode and its secondaries are three states with the same five object codes; only
// the suffix and the value step tell them apart.
void DevCapReader::readjobPreserveCMY(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                      std::string xpath, bool relative) {
    readOpStates(*this, root, map, xpath, relative, perObjectNames(kPreserveCmyBase, ""), kPreserveCmy, "All");
}

void DevCapReader::readjobPreserveCMYMode(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                          std::string xpath, bool relative) {
    readOpStates(*this, root, map, xpath, relative, perObjectNames(kPreserveCmyBase, "-mode"), kPreserveCmyMode,
                 "All");
}

void DevCapReader::readjobPreserveCMYSecondaries(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                                 std::string xpath, bool relative) {
    readOpStates(*this, root, map, xpath, relative, perObjectNames(kPreserveCmyBase, "-secondaries"),
                 kPreserveCmySecondaries, "All");
}

// Only code 1, all objects, has a name here, so the method is not split by object type.
void DevCapReader::readJobBlackSubstitutionMethod(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                                  std::string xpath, bool relative) {
    readOpStates(*this, root, map, xpath, relative, {{1, kMethodName}}, kSubstitutionMethod, "All");
}

void DevCapReader::readJobBlackSubstitutionCyan(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                                std::string xpath, bool relative) {
    readOpStates(*this, root, map, xpath, relative, {{1, kCyanName}}, kSubstitutionCyan, "All");
}

// Reads method and cyan in one pass. Unlike the two single readers above, it takes the state found
// by path alone, without passing on source objects or a colour space to match.
void DevCapReader::readJobBlackSubstitutionElements(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                                    std::string xpath, bool relative) {
    const std::string params = JDFUtil::JDFPathToDevCapPath(xpath, relative);
    const std::pair<const char *, const char *> states[] = {{kMethodName, kSubstitutionMethod},
                                                            {kCyanName, kSubstitutionCyan}};
    for (const auto &state : states) {
        XMLUtil::DOMElement *found = XMLUtil::getElementByXPath(root, params + kOpStep + state.second);
        // A state that gives no capability is skipped, so method and cyan can each be present
        // without the other.
        if (CapAttribute *capability = StateReader::readStateElement(found, state.first)) {
            noDuplicationInsert(map, state.first, capability);
        }
    }
}

namespace {

// The same Op step without the leading slash, because the writer's paths are relative to the
// container element rather than appended to a parameter path.
const char kOpPath[] = "DevCap[@Name=ColorSpaceConversionOp]/";

// A threshold keeps only ranges within 0..1 and a default inside them (or,
// without a range, inside 0..1).
CapDoubleType *thresholdCopy(const CapDoubleType &source) {
    // The result is a new object that the caller must own; the source stays unchanged.
    DeviceCapFactory factory;
    CapDoubleType *copy = factory.newCapDoubleType(source.getName());
    if (copy == nullptr) return nullptr;
    for (const RangeDouble *range : source.getRangeList()) {
        // A range is kept whole or dropped whole, never clipped: 0.2..0.8 stays, while 0.5..1.5 is
        // left out and does not become 0.5..1.
        if (range->getLower() >= 0.0 && range->getUpper() <= 1.0) copy->addRange(range->getLower(), range->getUpper());
    }
    if (source.hasDefault()) {
        const double fallback = source.getDefault();
        const std::vector<RangeDouble *> kept = copy->getRangeList();
        // The test uses the ranges that were kept, not those of the source. With 0.2..0.4 kept, a
        // default of 0.5 is dropped. If the only range was 0..2, none is kept, and the default 0.5
        // passes because it lies within 0..1.
        bool inside = kept.empty() && fallback >= 0.0 && fallback <= 1.0;
        for (const RangeDouble *range : kept) {
            inside = inside || (range->getLower() <= fallback && fallback <= range->getUpper());
        }
        if (inside) copy->setDefault(fallback);
    }
    return copy;
}

// Writes one value state into the ColorSpaceConversionOp of its source
// objects and colour space below D(xpath), joining a matching Op. The value
// steps give the state of each name the family writes; the object-type
// codes come from the writer's table unless fixed ones are given.
void writeOpState(DevCapWriter &writer, XMLUtil::DOMElement *root, CapAttribute *capability,
                  const std::string &xpath, bool relative, std::map<std::string, std::string> valueSteps,
                  const std::string &sourceCS, const std::vector<long> &fixedCodes = {}) {
    // Null input ends the write before the document is touched, so the public writers can pass
    // their arguments on unchecked.
    if (root == nullptr || capability == nullptr) return;
    const std::string params = JDFUtil::JDFPathToDevCapPath(xpath, relative);
    if (params.empty()) return;
    // Creates the parameter path where it is missing. The tests before this line leave the
    // document as it was; those after it may return with the container already created.
    XMLUtil::DOMElement *container = XMLUtil::createElementByPathName(root, params);
    if (container == nullptr) return;
    const std::string name = capability->getName();
    std::vector<long> codes = fixedCodes;
    // Fixed codes bypass the name table. Otherwise the name must be in the table, and an unknown
    // one ends the write.
    if (codes.empty()) {
        const auto found = writer.attrNameToObjTypeMap.find(name);
        if (found == writer.attrNameToObjTypeMap.end()) return;
        codes.push_back(found->second);
    }
    std::unique_ptr<CapAttribute> copy;
    CapAttribute *value = capability;
    // The name decides whether the value is treated as a threshold, and the object must then
    // really be a double type.
    if (name.find("-threshold") != std::string::npos) {
        auto *threshold = dynamic_cast<CapDoubleType *>(capability);
        if (threshold == nullptr) return;
        copy.reset(thresholdCopy(*threshold));
        if (!copy) return;
        // From here on the limited copy is written in place of the capability, which itself stays
        // unchanged. The copy is owned at function scope so that it outlives the call at the end.
        value = copy.get();
    }

    DeviceCapFactory factory;
    // The first code goes through the writer and the rest are added behind it. For {3, 5} the
    // state is created with 3, and the loop starting at index 1 adds 5.
    std::unique_ptr<CapIntegerType> sourceObjects(
        writer.createInternalSourceObjects(static_cast<int>(codes.front()), "SourceObjects"));
    std::unique_ptr<CapStringType> operation(factory.newCapStringType("Operation"));
    std::unique_ptr<CapStringType> colourSpace(factory.newCapStringType("SourceCS"));
    if (!sourceObjects || !operation || !colourSpace) return;
    for (std::size_t i = 1; i < codes.size(); ++i) sourceObjects->addValue(codes[i]);
    operation->addValue("Convert");
    colourSpace->addValue(sourceCS);

    std::map<std::string, std::string> paths = {
        {"SourceObjects", std::string(kOpPath) + kSourceObjectsStep},
        {"Operation", std::string(kOpPath) + "EnumerationState[@Name=Operation]"},
        {"SourceCS", std::string(kOpPath) + kSourceCSStep}};
    // The paths are filed under capability names, while the value itself is passed below under
    // Constants::capBase. A step whose key differs from the capability's name does not describe
    // the value being written.
    for (const auto &step : valueSteps) paths[step.first] = kOpPath + step.second;
    // Holds raw pointers only. The helper states stay owned by the unique pointers above, and the
    // value by the caller or by the copy, so all of them last until the call below returns.
    std::map<std::string, CapAttribute *> capabilities = {{Constants::capBase, value},
                                                          {"SourceObjects", sourceObjects.get()},
                                                          {"Operation", operation.get()},
                                                          {"SourceCS", colourSpace.get()}};
    // The same three conditions again as plain text. They must agree with the states above, since
    // both describe the one Op that is to be joined or created.
    const std::map<std::string, std::string> selectors = {
        {"SourceObjects", writer.getSourceObjectList(sourceObjects.get())},
        {"Operation", "Convert"},
        {"SourceCS", sourceCS}};
    writer.addStatesGroupSourceCS(container, paths, capabilities, selectors);
}

bool contains(const std::string &text, const char *part) { return text.find(part) != std::string::npos; }

// The callers build the step map before writeOpState tests for null, so a null capability has to
// give an empty name here instead of being dereferenced.
std::string nameOf(const CapAttribute *capability) {
    return capability != nullptr ? capability->getName() : std::string();
}

} // namespace

// Serves both the flag and its mode. The name selects the value step:
// job-preserve-k-black-text-mode goes to the mode enumeration, job-preserve-k-black-text to the
// boolean state.
void DevCapWriter::writeJobBlackPreserve(XMLUtil::DOMElement *target, CapAttribute *capability,
                                         std::string jdfPath, bool relative) {
    const bool mode = capability != nullptr && contains(capability->getName(), "mode");
    writeOpState(*this, target, capability, jdfPath, relative, {{nameOf(capability), mode ? kPreserveBlackMode : kPreserveBlack}},
                 "All");
}

// The -threshold ending selects the number state here, and the same ending makes writeOpState
// limit the value to 0..1.
void DevCapWriter::writeJobConvertRgbToCmykBlack(XMLUtil::DOMElement *target, CapAttribute *capability,
                                                 std::string jdfPath, bool relative) {
    const bool threshold = capability != nullptr && contains(capability->getName(), "-threshold");
    writeOpState(*this, target, capability, jdfPath, relative,
                 {{nameOf(capability), threshold ? kRgbGrayThreshold : kRgbGray}}, "All");
}

// Codes 3 and 5 are line art and text, as in the per-object names. They are given as fixed codes,
// so the name table is not asked.
void DevCapWriter::writeJobConverCmyGrayToBlack(XMLUtil::DOMElement *target, CapAttribute *capability,
                                                std::string jdfPath, bool relative) {
    const bool threshold = capability != nullptr && contains(capability->getName(), "-threshold");
    writeOpState(*this, target, capability, jdfPath, relative,
                 {{nameOf(capability), threshold ? kCmyGrayThreshold : kCmyGray}}, "All", {3, 5});
}

// Recovers the colour space from the name, the reverse of what the readers do:
// job-black-point-compensation-rgb-image gives ICCRGB, and a name without any of the three endings
// gives All. The object type is not derived here but comes from the writer's table.
void DevCapWriter::writeBlackPointCompensation(XMLUtil::DOMElement *target, CapAttribute *capability,
                                               std::string jdfPath, bool relative) {
    std::string sourceCS = "All";
    if (capability != nullptr) {
        const std::string name = capability->getName();
        if (contains(name, "job-black-point-compensation-cmyk")) sourceCS = "ICCCMYK";
        else if (contains(name, "-gray")) sourceCS = "ICCGray";
        else if (contains(name, "-rgb")) sourceCS = "ICCRGB";
    }
    writeOpState(*this, target, capability, jdfPath, relative, {{nameOf(capability), kBlackPoint}}, sourceCS);
}

void DevCapWriter::writeJobPreserveCMY(XMLUtil::DOMElement *target, CapAttribute *capability,
                                       std::string jdfPath, bool relative) {
    const std::string name = nameOf(capability);
    // The mode is tested first, then the secondaries; a name with neither part is written as the
    // plain preservation flag.
    const char *step = contains(name, "mode")       ? kPreserveCmyMode
                       : contains(name, "secondar") ? kPreserveCmySecondaries
                                                    : kPreserveCmy;
    writeOpState(*this, target, capability, jdfPath, relative, {{name, step}}, "All");
}

// Both steps are passed whichever of the two capabilities comes in, and its name matches one of
// the keys. The fixed code 1 writes it for all objects, in line with the single name the readers
// use.
void DevCapWriter::writeJobBlackSubstitutionElements(XMLUtil::DOMElement *target, CapAttribute *capability,
                                                     std::string jdfPath, bool relative) {
    writeOpState(*this, target, capability, jdfPath, relative,
                 {{kMethodName, kSubstitutionMethod}, {kCyanName, kSubstitutionCyan}}, "All", {1});
}
