// The grouping of colour capabilities by source object and source colour
// space: one ColorSpaceConversionOp DevCap per combination of Operation,
// SourceCS and SourceObjects, holding the value States of every capability
// that applies to it. The colour families write through these routines and
// read back through them.
#include "CodecText.h"
#include "ColourGrouping.h"
#include "Constants.h"
#include "DevCapJtObjectMap.h"
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "DeviceCapFactory.h"
#include "StateReader.h"
#include "Util.h"

#include <xercesc/dom/DOM.hpp>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

using DOMElement = XMLUtil::DOMElement;
using codec_text::lastStep;
using codec_text::parentElement;

const char kSourceObjects[] = "SourceObjects";
const char kSourceCS[] = "SourceCS";
const char kOperation[] = "Operation";
const char kScreeningObjectTypes[] = "screening-object-types";
// This holds the address of an array defined further down in this file. The address is a constant,
// so the order of initialisation does not matter.
const char *const kOpStep = colour_grouping::OP_STEP;
const char kFileSpecStep[] = "DevCap[@Name=FileSpec]";
// takesColourSpace compares the caller's whole State path with this prefix plus an entry of
// kAllOnlyStates. The texts must be equal, so a path spelled in another way does not fall under
// the "All" rule.
const char kOpPrefix[] = "DevCaps[@Name=ColorSpaceConversionParams]/DevCap/DevCap[@Name=ColorSpaceConversionOp]/";

// Value States whose ops without a SourceCS State stand for "All" only.
const char *const kAllOnlyStates[] = {
    "EnumerationState[@Name=RenderingIntent]",
    "BooleanState[@Name=RGBGray2Black]",
    "BooleanState[@Name=PreserveBlack]",
    "EnumerationState[@Name=velacrest:BlackSubstitutionMethod]",
    "IntegerState[@Name=velacrest:BlackSubstitutionCyan]",
};

// Gray-to-black thresholds: fractions, so only ranges within 0..1 are kept.
const char *const kThresholdNames[] = {
    "job-convert-rgb-gray-to-black-threshold",
    "job-convert-rgb-gray-to-black-image-threshold",
    "job-convert-rgb-gray-to-black-line-art-threshold",
    "job-convert-rgb-gray-to-black-smooth-shades-threshold",
    "job-convert-rgb-gray-to-black-text-threshold",
    "job-convert-cmy-gray-to-black-threshold",
};

struct ObjectText {
    long code;
    const char *text;
};

// The SourceObjects texts the writer lists; 11 has none, so "LineArt Text"
// is written as the two codes 3 and 5.
const ObjectText kObjectTexts[] = {
    {1, "All"},      {2, "ImagePhotographic"}, {3, "LineArt"},
    {4, "SmoothShades"}, {5, "Text"},          {23, "LineArt SmoothShades Text"},
};

// An unlisted code gives an empty text, not an error, and lowerBoundTexts still sets its blank.
// The ranges 3 and 5 give "LineArt Text", while the single code 11 gives an empty string.
std::string objectText(long code) {
    for (const ObjectText &entry : kObjectTexts) {
        if (entry.code == code) return entry.text;
    }
    return std::string();
}

// The group DevCap for a State path: the container for a path without "/",
// else a new element at the path's group part (every "@" removed, so that
// the predicate becomes the new element's attributes).
DOMElement *newGroup(DOMElement *container, const std::string &statePath) {
    // With "DevCap[@Name=ColorSpaceConversionOp]/EnumerationState[@Name=SourceCS]" the cut at the
    // last slash leaves the op step, which becomes "DevCap[Name=ColorSpaceConversionOp]". A path
    // value that held a slash itself would move the cut into the predicate.
    const std::string::size_type slash = statePath.rfind('/');
    if (slash == std::string::npos) return container;
    std::string group = statePath.substr(0, slash);
    group.erase(std::remove(group.begin(), group.end(), '@'), group.end());
    return XMLUtil::createElementByPathName(container, group, false);
}

// A name without a path gives an empty string. newGroup finds no slash in it and returns the
// container, so the States then go straight into the container.
std::string pathOf(const DevCapWriter::TextMap &statePaths, const std::string &name) {
    const auto found = statePaths.find(name);
    return found == statePaths.end() ? std::string() : found->second;
}

// Blank-separated texts of the lower bounds; a text that is empty still
// takes its blank, as stored documents have it.
template <typename TextOf> std::string lowerBoundTexts(const CapIntegerType *capability, TextOf textOf) {
    std::string text;
    if (capability == nullptr) return text;
    // A flag is needed here because testing the text for emptiness would lose the blank after a
    // leading empty entry: codes 11 and 5 give " Text", with the blank kept.
    bool first = true;
    for (const RangeLong *range : capability->getRangeList()) {
        if (!first) text += ' ';
        first = false;
        text += textOf(range->getLower());
    }
    return text;
}

// An op whose grouping States list exactly the match values, and which is
// no profile op.
bool matchesOp(const DOMElement *op, const DevCapWriter::TextMap &matches) {
    if (XMLUtil::getElementByTagName(op, kFileSpecStep) != nullptr) return false;
    // The lists are compared as whole strings, so order counts: "Text LineArt" does not match
    // "LineArt Text". An absent State counts as an empty list.
    for (const auto &match : matches) {
        const DOMElement *state = XMLUtil::getElementByTagName(op, "EnumerationState[@Name=" + match.first + "]");
        const std::string listed = state ? XMLUtil::getAttributeByPathName(state, "@AllowedValueList") : std::string();
        if (listed != match.second) return false;
    }
    return true;
}

// The object code of an op whose whole SourceObjects list counts as one
// group ("LineArt SmoothShades Text" 23, "LineArt Text" 11, else -1).
CapIntegerType *groupedObjects(DOMElement *objects) {
    std::unique_ptr<CapStringType> listed(StateReader::readEnumerationStateAsCapStringType(objects, kSourceObjects));
    if (!listed) return nullptr;
    std::string joined;
    // The names are joined in document order and the trailing blank is trimmed before the lookup.
    // The table therefore sees "LineArt Text" and answers 11, and the group is treated as one code
    // instead of by its first member.
    for (const LocalizedString *value : listed->getValueList()) joined += value->getName() + " ";
    std::unique_ptr<CapIntegerType> code(new CapIntegerType(kSourceObjects));
    code->addValue(DevCapJtObjectMap::getSHEAFEnumIntValue(kSourceObjects, Util::trim(joined), ""));
    return code.release();
}

bool isThresholdName(const std::string &name) {
    return std::find(std::begin(kThresholdNames), std::end(kThresholdNames), name) != std::end(kThresholdNames);
}

// A threshold keeps only the ranges within 0..1, whole, and a default that
// one of them (or, without ranges, 0..1) holds; no localisations.
CapDoubleType *fractionsOnly(const CapDoubleType &read) {
    // Ranges are dropped, not clipped. With 0..0.4 and 0.8..1.2 and a default of 0.9, the second
    // range goes, and the default goes with it because 0..0.4 does not hold it. If every range is
    // dropped, the default is lost too; the 0..1 test applies just to a capability that had no
    // ranges when read. The caller owns the result, which may end up with neither ranges nor
    // default.
    std::unique_ptr<CapDoubleType> kept(new CapDoubleType(read.getName()));
    for (const RangeDouble *range : read.getRangeList()) {
        if (range->getLower() >= 0.0 && range->getUpper() <= 1.0) kept->addRange(range->getLower(), range->getUpper());
    }
    if (read.hasDefault()) {
        const double value = read.getDefault();
        bool holds = false;
        if (read.getRangeList().empty()) {
            holds = value >= 0.0 && value <= 1.0;
        } else {
            for (const RangeDouble *range : kept->getRangeList()) {
                holds = holds || (range->getLower() <= value && value <= range->getUpper());
            }
        }
        if (holds) kept->setDefault(value);
    }
    return kept.release();
}

// True when the op passes the SourceCS filter for the wanted colour space.
bool takesColourSpace(DOMElement *csState, const std::string &statePath, const std::string &colourSpace) {
    // Where SourceCS can be read, its first value decides: a list "ICCRGB ICCCMYK" passes for
    // ICCRGB and fails for ICCCMYK, and an empty list fails for both. Without SourceCS, "All"
    // passes, and a specific colour space passes unless the value State is one of the all-only
    // ones.
    std::unique_ptr<CapStringType> cs(StateReader::readEnumerationStateAsCapStringType(csState, kSourceCS));
    if (cs) {
        const std::vector<LocalizedString *> values = cs->getValueList();
        return !values.empty() && values.front()->getName() == colourSpace;
    }
    if (colourSpace == "All") return true;
    for (const char *state : kAllOnlyStates) {
        if (statePath == std::string(kOpPrefix) + state) return false;
    }
    return true;
}

// The capability name an op's first object code selects; null when the
// objects capability holds no code or the table has none for it.
const std::string *selectedName(const CapAttribute *objects, const DevCapReader::CodeNames &codeNames) {
    // The first range's lower bound picks the name, so an op listing codes 3 and 5 is filed under
    // the name for 3. The bounds test comes before the cast because long can be wider than int,
    // and a cut-off code could hit a wrong entry. The returned pointer refers into codeNames and
    // is valid as long as that map is.
    const auto *codes = dynamic_cast<const CapIntegerType *>(objects);
    if (codes == nullptr || codes->getRangeList().empty()) return nullptr;
    const long code = codes->getRangeList().front()->getLower();
    if (code < INT_MIN || code > INT_MAX) return nullptr;
    const auto found = codeNames.find(static_cast<int>(code));
    return found == codeNames.end() ? nullptr : &found->second;
}

} // namespace

namespace colour_grouping {

const char OP_STEP[] = "DevCap[@Name=ColorSpaceConversionOp]";

// The tests run in order and the first hit wins, so a name holding both "-gray" and "-rgb" yields
// ICCGray. "job-color-rendering-intent-cmyk-text" yields ICCCMYK, and a name with none of the
// parts yields "All".
std::string colourSpaceOf(const std::string &name) {
    if (name.find("-cmyk") != std::string::npos) return "ICCCMYK";
    if (name.find("-gray") != std::string::npos) return "ICCGray";
    if (name.find("-rgb") != std::string::npos) return "ICCRGB";
    return "All";
}

// Wraps one value with its three grouping States and passes them to addStatesGroupSourceCS, which
// finds or creates the op. The maps hold plain pointers: the grouping capabilities belong to this
// function and must outlive the call, while the value remains the caller's.
void writeGrouped(DevCapWriter &writer, XMLUtil::DOMElement *container, CapAttribute *value,
                  const std::string &valueStep, int code, const std::string &colourSpace) {
    if (container == nullptr || value == nullptr) return;
    std::unique_ptr<CapIntegerType> objects(writer.createInternalSourceObjects(code, kSourceObjects));
    DeviceCapFactory factory;
    std::unique_ptr<CapStringType> operation(factory.newCapStringType(kOperation));
    std::unique_ptr<CapStringType> space(factory.newCapStringType(kSourceCS));
    if (!objects || !operation || !space) return;
    operation->addValue("Convert");
    space->addValue(colourSpace);

    // Code 5 gives "Text" here. The same string goes into the State path and into the match
    // values, so an op is looked up with exactly the text it is written with.
    const std::string objectText = writer.getSourceObjectList(objects.get());
    const std::string op = std::string(OP_STEP) + "/";
    // Paths are keyed by capability name, because the writer looks them up through getName(). The
    // value is therefore keyed by its own name here, but by Constants::capBase in the capabilities
    // below, where the writer must find it without knowing that name.
    const DevCapWriter::TextMap paths = {
        {value->getName(), op + valueStep},
        {kSourceObjects, op + "EnumerationState[@Name=SourceObjects and @AllowedValueList='" + objectText + "']"},
        {kOperation, op + "EnumerationState[@Name=Operation and @AllowedValueList='Convert']"},
        {kSourceCS, op + "EnumerationState[@Name=SourceCS and @AllowedValueList='" + colourSpace + "']"},
    };
    const DevCapWriter::CapabilityMap capabilities = {{Constants::capBase, value},
                                                      {kSourceObjects, objects.get()},
                                                      {kOperation, operation.get()},
                                                      {kSourceCS, space.get()}};
    const DevCapWriter::TextMap matches = {
        {kSourceObjects, objectText}, {kOperation, "Convert"}, {kSourceCS, colourSpace}};
    writer.addStatesGroupSourceCS(container, paths, capabilities, matches);
}

} // namespace colour_grouping

// The caller owns the returned capability, which is null if the factory gives none.
CapIntegerType *DevCapWriter::createInternalSourceObjects(int code, std::string name) {
    DeviceCapFactory factory;
    CapIntegerType *objects = factory.newCapIntegerType(name);
    if (objects != nullptr) objects->addValue(code);
    return objects;
}

CapAttribute *DevCapWriter::createInternalSourceObjectsCap(int code) {
    return createInternalSourceObjects(code, kScreeningObjectTypes);
}

std::string DevCapWriter::getSourceObjectList(CapIntegerType *capability) {
    return lowerBoundTexts(capability, objectText);
}

// Unlike getSourceObjectList, which uses the fixed table above, this translates each code through
// the object map under the capability's own name. A code that does not fit an int becomes an empty
// text but keeps its blank, so the positions of the other texts hold.
std::string DevCapWriter::getValueList(CapIntegerType *capability, std::string kind) {
    if (capability == nullptr) return std::string();
    const std::string name = capability->getName();
    return lowerBoundTexts(capability, [&](long code) {
        return code < INT_MIN || code > INT_MAX ? std::string()
                                                : DevCapJtObjectMap::getJDFValue(name, static_cast<int>(code), kind);
    });
}

std::string DevCapWriter::getSourceObjectValues(CapIntegerType *capability) {
    return getValueList(capability, kSourceObjects);
}

// The blank depends on the text so far: a leading empty name leaves no blank, unlike in
// lowerBoundTexts.
std::string DevCapWriter::getCapStringValueList(CapStringType *capability) {
    std::string text;
    if (capability == nullptr) return text;
    for (const LocalizedString *value : capability->getValueList()) {
        if (!text.empty()) text += ' ';
        text += value->getName();
    }
    return text;
}

// Adds a value to the op that already stands for its Operation, SourceCS and SourceObjects, or
// creates that op. Two values with object code 5 and ICCCMYK, such as a rendering intent and its
// source, thus end up in one ColorSpaceConversionOp. With empty matches the search is skipped and
// a new op is made.
void DevCapWriter::addStatesGroupSourceCS(XMLUtil::DOMElement *container, TextMap statePaths,
                                          CapabilityMap capabilities, TextMap matches) {
    if (container == nullptr || statePaths.empty() || capabilities.empty()) return;
    // A group needs its value, and a match needs all three grouping States.
    const auto base = capabilities.find(Constants::capBase);
    if (base == capabilities.end() || base->second == nullptr) return;
    if (!matches.empty()) {
        for (const char *key : {kOperation, kSourceCS, kSourceObjects}) {
            if (matches.count(key) == 0) return;
        }
    }

    DOMElement *op = nullptr;
    if (!matches.empty()) {
        // The first matching op in document order wins, and later equal ones stay untouched.
        for (DOMElement *candidate : XMLUtil::getElementsByXPath(container, kOpStep)) {
            if (matchesOp(candidate, matches)) {
                op = candidate;
                break;
            }
        }
    }
    const bool reused = op != nullptr;
    if (!reused) op = newGroup(container, pathOf(statePaths, base->second->getName()));
    if (op == nullptr) return;

    for (const auto &entry : capabilities) {
        if (entry.second == nullptr) continue;
        const std::string name = entry.second->getName();
        // A reused op was chosen because its grouping States already hold these values; writing
        // them again would repeat them.
        if (reused && matches.count(name) != 0) continue;
        const auto path = statePaths.find(name);
        if (path == statePaths.end()) continue;
        addStateElementToContainer(op, entry.second, lastStep(path->second));
    }
}

void DevCapWriter::addStatesGroup(XMLUtil::DOMElement *container, TextMap statePaths,
                                  std::vector<CapAttribute *> capabilities) {
    addStatesGroup(container, std::move(statePaths), std::move(capabilities), TextMap(), TextMap());
}

// Looks for an existing group by the probe names: the first one, in key order, that is not in skip
// and whose State is found gives its parent as the group. Just the keys of probe and skip are
// used, not their values.
void DevCapWriter::addStatesGroup(XMLUtil::DOMElement *container, TextMap statePaths,
                                  std::vector<CapAttribute *> capabilities, TextMap probe, TextMap skip) {
    if (container == nullptr || capabilities.empty()) return;
    DOMElement *group = nullptr;
    for (const auto &key : probe) {
        if (skip.count(key.first) != 0) continue;
        const std::string path = pathOf(statePaths, key.first);
        if (path.empty()) continue;
        if (DOMElement *found = XMLUtil::getElementByXPath(container, path)) {
            group = parentElement(found);
            break;
        }
    }
    const bool existing = group != nullptr;
    if (!existing) {
        // The first capability decides where a new group goes, so callers put one with a path in
        // front. A null or unlisted first entry makes the container itself the group.
        const CapAttribute *first = capabilities.front();
        group = newGroup(container, first ? pathOf(statePaths, first->getName()) : std::string());
    }
    if (group == nullptr) return;

    for (CapAttribute *capability : capabilities) {
        if (capability == nullptr) continue;
        const std::string name = capability->getName();
        // In an existing group the probed States are left as they stand, including those that skip
        // kept out of the search.
        if (existing && probe.count(name) != 0) continue;
        const auto path = statePaths.find(name);
        if (path == statePaths.end()) continue;
        addStateElementToContainer(group, capability, lastStep(path->second));
    }
}

CapAttribute *DevCapReader::readSourceObjects(XMLUtil::DOMElement *state) {
    if (state == nullptr) return nullptr;
    // The codes are read under the screening name, not under "SourceObjects" as in
    // readStatesBySourceObjectsCS.
    return StateReader::readStateElement(state, kScreeningObjectTypes);
}

// Runs from each value State up to its op, reads the op's object code, filters by colour space,
// and files the value under the name codeNames gives for that code. An op that fails a step is
// passed over without ending the loop. For the CMYK intents, an op with code 3 and ICCCMYK fills
// "job-color-rendering-intent-cmyk-line-art".
void DevCapReader::readStatesBySourceObjectsCS(XMLUtil::DOMElement *root, CapabilityMap &map,
                                               CodeNames codeNames, std::string statePath,
                                               std::string objectsPath, std::string csPath,
                                               std::string colourSpace) {
    if (root == nullptr) return;
    // For these two States the whole object list forms one code, so "LineArt SmoothShades Text" is
    // looked up as 23 and not as its first member, 3.
    const bool grouped = statePath.find("BlackPointCompensation") != std::string::npos ||
                         statePath.find("velacrest:CMYGray2Black") != std::string::npos;
    const std::string stateStep = lastStep(statePath);
    const std::string objectsStep = lastStep(objectsPath);
    const std::string csStep = lastStep(csPath);

    for (DOMElement *found : XMLUtil::getElementsByXPath(root, statePath)) {
        DOMElement *op = parentElement(found);
        if (op == nullptr) continue;
        // The State is looked up again below its own op, so that value, objects and colour space
        // come from the same DevCap.
        DOMElement *valueState = XMLUtil::getElementByXPath(op, stateStep);
        DOMElement *objectsState = XMLUtil::getElementByXPath(op, objectsStep);
        if (valueState == nullptr || objectsState == nullptr) continue;

        std::unique_ptr<CapAttribute> objects(grouped ? groupedObjects(objectsState)
                                                      : StateReader::readStateElement(objectsState, kSourceObjects));
        if (!dynamic_cast<const CapIntegerType *>(objects.get()) ||
            static_cast<const CapIntegerType *>(objects.get())->getRangeList().empty()) {
            continue;
        }
        if (!takesColourSpace(XMLUtil::getElementByXPath(op, csStep), statePath, colourSpace)) continue;
        const std::string *name = selectedName(objects.get(), codeNames);
        if (name == nullptr) continue;
        std::unique_ptr<CapAttribute> value(StateReader::readStateElement(valueState, *name));
        if (!value) continue;
        if (isThresholdName(*name)) {
            const auto *number = dynamic_cast<const CapDoubleType *>(value.get());
            // A threshold that is no number has no fraction to keep.
            if (number == nullptr) continue;
            // The filtered copy is complete before reset frees the capability that number points
            // to, so number must not be used after this line.
            value.reset(fractionsOnly(*number));
        }
        noDuplicationInsert(map, *name, value.release());
    }
}

// The variant without a colour space: it applies neither the SourceCS filter nor the grouped
// object codes nor the threshold filter. An op without a SourceObjects State yields no objects,
// hence no name, and is skipped.
void DevCapReader::readStatesBySourceObjects(XMLUtil::DOMElement *root, CapabilityMap &map,
                                             CodeNames codeNames, std::string statePath,
                                             std::string objectsPath) {
    if (root == nullptr) return;
    const std::string stateStep = lastStep(statePath);
    const std::string objectsStep = lastStep(objectsPath);
    for (DOMElement *found : XMLUtil::getElementsByXPath(root, statePath)) {
        DOMElement *op = parentElement(found);
        if (op == nullptr) continue;
        DOMElement *valueState = XMLUtil::getElementByXPath(op, stateStep);
        if (valueState == nullptr) continue;
        std::unique_ptr<CapAttribute> objects(readSourceObjects(XMLUtil::getElementByXPath(op, objectsStep)));
        const std::string *name = selectedName(objects.get(), codeNames);
        if (name == nullptr) continue;
        if (CapAttribute *value = StateReader::readStateElement(valueState, *name)) noDuplicationInsert(map, *name, value);
    }
}
