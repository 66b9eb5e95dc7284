// Trimming descriptions and hole capabilities: the trimming reader and
// writer, the hole-list reader and the hole writers. Hole-type codes from 5
// up are written in the numbered form "R<n>-generic".
#include "CapTrimmingType.h"
#include "CodecText.h"
#include "DevCapJtObjectMap.h"
#include "DevCapReader.h"
#include "DevCapUtil.h"
#include "DevCapWriter.h"
#include "DeviceCapFactory.h"
#include "EAttrType.h"
#include "JDFUtil.h"
#include "StateReader.h"
#include "StateWriter.h"
#include "Util.h"

#include <xercesc/dom/DOM.hpp>

#include <climits>
#include <memory>

namespace {

// The reader looks for the DevCap elements below this path, and newTrimmingDevCap creates them
// there.
const char kTrimmingDevCaps[] = "DevCaps[@Name=TrimmingParams]";
const char kOutputBin[] = "Component[@LinkUsage='Output' and @TypeOccurrenceNum='11']/Location/@LocationName";
// Compared for equality with the path passed in. Only an exact match makes the hole-list methods
// work with a line of holes instead of single holes.
const char kHoleLine[] = "Media/HoleList/HoleLine";
const char kHoleCount[] = "hole-making-count";

// The five number components of a description, in reading order.
struct NumberComponent {
    // Path of the state, relative to the trimming DevCap.
    const char *path;
    // The getter and setter of one component as member pointers, so that a single loop can handle
    // all of them.
    CapDoubleType *(CapTrimmingType::*get)() const;
    void (CapTrimmingType::*set)(CapDoubleType *);
};

// readNumbers and writeNumbers both walk this table: a new row is read and written at once, and
// the row order is the order of writing.
const NumberComponent kNumbers[] = {
    {"/@Height", &CapTrimmingType::getTrimmingHeight, &CapTrimmingType::setTrimmingHeight},
    {"/@Width", &CapTrimmingType::getTrimmingWidth, &CapTrimmingType::setTrimmingWidth},
    {"/@TrimmingOffset", &CapTrimmingType::getTrimmingOffset, &CapTrimmingType::setTrimmingOffset},
    {"/@velacrest:TrimmingOffsetHeight", &CapTrimmingType::getTrimmingOffsetHeight,
     &CapTrimmingType::setTrimmingOffsetHeight},
    {"/@velacrest:TrimmingOffsetWidth", &CapTrimmingType::getTrimmingOffsetWidth,
     &CapTrimmingType::setTrimmingOffsetWidth},
};

// Takes ownership of a freshly read capability and returns it as the wanted type. If the cast
// fails, the object is deleted and the result is null, as it is for a null argument.
template <typename Capability> std::unique_ptr<Capability> readAs(CapAttribute *read) {
    std::unique_ptr<CapAttribute> owned(read);
    auto *wanted = dynamic_cast<Capability *>(owned.get());
    // Both pointers refer to the same object. Releasing only after a successful cast leaves it
    // with exactly one owner.
    if (wanted != nullptr) owned.release();
    return std::unique_ptr<Capability>(wanted);
}

// A number without a state, or with a state of another type, leaves its component unset. The
// setter, not the name passed to the state reader, decides which component is filled.
void readNumbers(CapTrimmingType *description, XMLUtil::DOMElement *devCap, bool relative) {
    for (const NumberComponent &number : kNumbers) {
        std::unique_ptr<CapDoubleType> component =
            readAs<CapDoubleType>(StateReader::readStateElementByJDFPath(devCap, "DontCare", "NumberState", number.path, relative));
        if (component) (description->*number.set)(component.release());
    }
}

// The result uses 1 for true and 0 for false, and is null when the state is missing or not an
// integer capability.
std::unique_ptr<CapIntegerType> readBoolean(XMLUtil::DOMElement *devCap, const char *path, bool relative) {
    return readAs<CapIntegerType>(StateReader::readStateElementByJDFPath(devCap, "DontCare", "BooleanState", path, relative));
}

void addUnits(DevCapReader &reader, CapTrimmingType *description, XMLUtil::DOMElement *devCap) {
    std::unique_ptr<CapStringType> units = readAs<CapStringType>(reader.readCommentUnits(devCap));
    if (units) description->setTrimmingUnits(units.release());
}

// A new DevCaps "TrimmingParams" element below the root with its DevCap.
XMLUtil::DOMElement *newTrimmingDevCap(XMLUtil::DOMElement *root) {
    // Each call makes its own DevCaps, so a cover and a general description do not end up in the
    // same one.
    XMLUtil::DOMElement *devCaps = XMLUtil::createElementByPathName(root, kTrimmingDevCaps, false);
    return devCaps == nullptr ? nullptr : XMLUtil::createElementByPathName(devCaps, "DevCap", false);
}

void writeNumbers(XMLUtil::DOMElement *devCap, const CapTrimmingType *description, bool relative) {
    for (const NumberComponent &number : kNumbers) {
        if (CapDoubleType *component = (description->*number.get)()) {
            StateWriter::createStateElementByJDFPath(devCap, component, "NumberState", number.path, relative);
        }
    }
}

// The keyword of a hole-type code: the table below 5, the numbered form
// from 5 up.
std::string holeKeyword(const std::string &name, long code) {
    // Code 7 becomes "R7-generic". Taking the high codes first also means that no code above
    // INT_MAX reaches the cast below, so only the lower limit needs a test.
    if (code >= 5) return "R" + std::to_string(code) + "-generic";
    // An empty string means that the code has no keyword; callers test for it before they set a
    // default.
    if (code < INT_MIN) return std::string();
    return DevCapJtObjectMap::getJDFValue(name, static_cast<int>(code), "EnumerationState");
}

// The codes of a range as the bounded expansion gives them, with one log
// line when the range holds more than the expansion writes.
std::vector<long> rangeCodes(const RangeLong &range, bool keepMinusOne, const std::string &name) {
    std::vector<long> codes = StateWriter::enumerationCodes(range, keepMinusOne);
    // A last code below the upper bound shows that the expansion was cut: codes ending at 40 for a
    // range up to 90 cause the message. An empty expansion is not reported.
    if (!codes.empty() && codes.back() < range.getUpper()) {
        DevCapUtil::OUT("Error: Range " + range.toString() + " of " + name + " holds too many codes; only the first " +
                        std::to_string(StateWriter::ENUMERATION_CODES_PER_RANGE) + " are written");
    }
    return codes;
}

} // namespace

// Uses the first Comment DevCap that holds both a NameState and a StringState and reads the latter
// as the units. A comment with only one of them is passed over. The caller owns the result, which
// is null when no comment qualifies.
CapAttribute *DevCapReader::readCommentUnits(XMLUtil::DOMElement *devCap) {
    if (devCap == nullptr) return nullptr;
    for (XMLUtil::DOMElement *comment : XMLUtil::getElementsByTagName(devCap, "DevCap[@Name=Comment]", false)) {
        XMLUtil::DOMElement *units = XMLUtil::getElementByTagName(comment, "StringState");
        if (XMLUtil::getElementByTagName(comment, "NameState") != nullptr && units != nullptr) {
            return StateReader::readStateElement(units, "OffsetUnits");
        }
    }
    return nullptr;
}

// Sorts the trimming DevCaps into a general and a cover one, then builds a CapTrimmingType for
// each one found and collects them in one job-trimming object. The output bin name is read
// separately and stored as its own map entry.
void DevCapReader::readJobTrimming(XMLUtil::DOMElement *root, CapabilityMap &map, std::string, bool relative) {
    if (root == nullptr) return;
    // Stays owned here until it is inserted, so the return for a document without any trimming
    // frees it.
    std::unique_ptr<CapJtObjType> set(new CapJtObjType("job-trimming"));
    XMLUtil::DOMElement *general = nullptr;
    XMLUtil::DOMElement *cover = nullptr;
    // The presence of a DescriptiveName state marks the cover DevCap, whatever its value. If
    // several DevCaps of one kind exist, the last one is used.
    for (XMLUtil::DOMElement *devCap : XMLUtil::getElementsByXPath(root, std::string(kTrimmingDevCaps) + "/DevCap")) {
        (XMLUtil::getElementByTagName(devCap, "StringState[@Name=DescriptiveName]") != nullptr ? cover : general) = devCap;
    }
    if (general != nullptr) {
        auto *description = new CapTrimmingType();
        set->addChildCapability(description);
        readNumbers(description, general, relative);
        addUnits(*this, description, general);
        // The type codes are put together from two separate booleans, and the result is attached
        // only if at least one of them was read.
        std::unique_ptr<CapIntegerType> type(new CapIntegerType("DontCare"));
        std::unique_ptr<CapIntegerType> outputBinOnly = readBoolean(general, "/@velacrest:OutputBinOnly", relative);
        if (outputBinOnly) {
            // The mere presence of OutputBinOnly gives code 2. A second range means that false is
            // allowed as well, which adds code 4.
            type->addValue(2);
            if (outputBinOnly->getRangeList().size() >= 2) type->addValue(4);
            if (outputBinOnly->hasDefault() && outputBinOnly->getDefault() == 1) type->setDefault(2);
        }
        std::unique_ptr<CapIntegerType> noOp = readBoolean(general, "/@NoOp", relative);
        if (noOp) {
            if (noOp->isValid(1)) type->addValue(1);
            if (noOp->isValid(0)) type->addValue(4);
            // Runs after the OutputBinOnly default and replaces it: with both defaults present, a
            // NoOp default of false turns 2 into 4. The writer leaves the NoOp default out for
            // code 2, so that code survives being read back.
            if (noOp->hasDefault()) type->setDefault(noOp->getDefault() == 1 ? 1 : 4);
        }
        if (outputBinOnly || noOp) description->setTrimmingType(type.release());
    }
    if (cover != nullptr) {
        auto *description = new CapTrimmingType();
        set->addChildCapability(description);
        readNumbers(description, cover, relative);
        std::unique_ptr<CapIntegerType> type(new CapIntegerType("SoftCover"));
        // A cover DevCap always has code 3. NoOp can only add code 1, when it allows both values,
        // and choose between 1 and 3 as the default.
        type->addValue(3);
        std::unique_ptr<CapIntegerType> noOp = readBoolean(cover, "/@NoOp", relative);
        if (noOp) {
            if (noOp->getRangeList().size() >= 2) type->addValue(1);
            if (noOp->hasDefault()) type->setDefault(noOp->getDefault() == 1 ? 1 : 3);
        }
        description->setTrimmingType(type.release());
        addUnits(*this, description, cover);
    }
    // Kept in a variable because set is empty once it has been released, and the answer is needed
    // again for the output bin.
    const bool described = set->getChildCapabilitiesCount() > 0;
    if (described) noDuplicationInsert(map, "job-trimming", set.release());
    CapAttribute *bin =
        StateReader::readStateElementByJDFPath(root, "trimming-output-bin-name", "StringState", kOutputBin, relative);
    if (bin == nullptr) return;
    // With only a bin name in the document, a job-trimming object without children is stored too,
    // so that the bin name does not stand alone in the map.
    if (!described) noDuplicationInsert(map, "job-trimming", set.release());
    noDuplicationInsert(map, "trimming-output-bin-name", bin);
}

// Splits the children into cover and general descriptions, the last of each kind winning, and
// gives each its own DevCaps. The cover is written first. The output bin name follows and does not
// depend on either description.
void DevCapWriter::writeJobTrimming(CapAttribute *capability, CapAttribute *outputBinName, XMLUtil::DOMElement *target,
                                    std::string, bool relative) {
    if (capability == nullptr || target == nullptr) return;
    const CapTrimmingType *cover = nullptr;
    const CapTrimmingType *general = nullptr;
    for (int i = 0; i < capability->getChildCapabilitiesCount(); ++i) {
        const auto *description = dynamic_cast<const CapTrimmingType *>(capability->getChildCapability(i));
        if (description == nullptr) continue; // a child of another kind is passed over
        (description->isTrimmingForCover() ? cover : general) = description;
    }
    if (cover != nullptr) {
        if (XMLUtil::DOMElement *devCap = newTrimmingDevCap(target)) {
            writeTrimmingTypeElement(devCap, cover->getTrimmingType(), "/@NoOp", relative);
            writeNumbers(devCap, cover, relative);
            writeTrimmingUnits(devCap, cover->getTrimmingUnits(), "TrimmingOffset", "/Comment", relative, true);
            // This state is what readJobTrimming looks for to recognise the cover; without it the
            // DevCap would be read back as the general description.
            CapStringType name("SoftCover");
            name.addValue("TrimmingForCoverApplicationBinding");
            StateWriter::createStateElementByJDFPath(devCap, &name, "StringState", "@DescriptiveName", relative);
        }
    }
    if (general != nullptr) {
        if (XMLUtil::DOMElement *devCap = newTrimmingDevCap(target)) {
            writeNumbers(devCap, general, relative);
            writeTrimmingTypeElement(devCap, general->getTrimmingType(), "/@NoOp", relative);
            writeTrimmingUnits(devCap, general->getTrimmingUnits(), "TrimmingOffset", "/Comment", relative, true);
        }
    }
    if (outputBinName == nullptr) return;
    // No description has created a TrimmingParams element in this case, so a bare one is added
    // before the bin name.
    if (cover == nullptr && general == nullptr) {
        const std::string path = JDFUtil::JDFPathToDevCapPath("TrimmingParams", relative);
        if (!path.empty()) XMLUtil::createElementByPathName(target, path);
    }
    StateWriter::createStateElementByJDFPath(target, outputBinName, "StringState", kOutputBin, relative);
}

// Spreads the type codes over two booleans. The single values 1, 2 and 4 with default 4 give
// OutputBinOnly true and false with default false, and NoOp false and true with default false.
void DevCapWriter::writeTrimmingTypeElement(XMLUtil::DOMElement *devCap, CapIntegerType *type, std::string noOpPath,
                                            bool relative) {
    if (type == nullptr || devCap == nullptr) return;
    bool startsAtOne = false;
    bool startsAtTwo = false;
    bool startsElsewhere = false;
    // Only lower bounds are looked at, so a range 1-4 counts as starting at 1 and sets none of the
    // other flags.
    for (const RangeLong *range : type->getRangeList()) {
        const long lower = range->getLower();
        startsAtOne = startsAtOne || lower == 1;
        startsAtTwo = startsAtTwo || lower == 2;
        startsElsewhere = startsElsewhere || (lower != 1 && lower != 2);
    }
    // Code 2 alone brings in OutputBinOnly. False is added only beside a code other than 1 and 2,
    // which matches the way readJobTrimming derives code 4 from a second value.
    if (startsAtTwo) {
        CapIntegerType outputBinOnly("velacrest:OutputBinOnly");
        outputBinOnly.addValue(1);
        if (startsElsewhere) outputBinOnly.addValue(0);
        if (type->hasDefault()) outputBinOnly.setDefault(type->getDefault() == 2 ? 1 : 0);
        StateWriter::createStateElementByJDFPath(devCap, &outputBinOnly, "BooleanState", "@velacrest:OutputBinOnly", relative);
    }
    CapIntegerType noOp;
    if (startsElsewhere) noOp.addValue(0);
    if (startsAtOne) noOp.addValue(1);
    // Code 1 gives the default true, codes 3 and 4 give false. Code 2 sets none, because
    // OutputBinOnly already carries it.
    if (type->hasDefault()) {
        const long code = type->getDefault();
        if (code == 1) noOp.setDefault(1);
        if (code == 3 || code == 4) noOp.setDefault(0);
    }
    StateWriter::createStateElementByJDFPath(devCap, &noOp, "BooleanState", noOpPath, relative);
}

void DevCapWriter::writeTrimmingUnits(XMLUtil::DOMElement *devCap, CapAttribute *units, std::string attribute,
                                      std::string commentPath, bool relative, bool reuse) {
    // The comment path only has to be given: the units go to the Comment
    // DevCap directly below the DevCap, as for the marks.
    if (commentPath.empty()) return;
    writeAlteredCommentAttributeUnits(devCap, units, attribute, "Comment", relative, reuse);
}

// For "Media/HoleList/HoleLine" the centre, extent and shape are read from the Hole below the line
// and the pitch from the line itself, into hole-list-hole-lines. Any other path is taken as the
// hole itself and fills hole-list-holes. The list is stored even when no media DevCap is found,
// then without children.
void DevCapReader::readHoleListElements(std::string name, XMLUtil::DOMElement *root, CapabilityMap &map,
                                        std::string jdfPath, bool relative) {
    if (root == nullptr || name.empty()) return;
    const bool line = jdfPath == kHoleLine;
    std::unique_ptr<CapJtObjType> list(new CapJtObjType(line ? "hole-list-hole-lines" : "hole-list-holes"));
    const std::string hole = line ? jdfPath + "/Hole" : jdfPath;
    // In a whole document the list belongs to the media DevCap, which
    // catalog entries may precede: every child is read below that one
    // element, so none is taken from an entry or left out behind it.
    XMLUtil::DOMElement *media = relative ? root : codec_text::mediaDevCap(root);
    if (media != nullptr) {
        if (line) addPitchChildCapability(list.get(), media, jdfPath + "/@Pitch", "hole-line-pitch", true);
        addChildPairCapability(list.get(), media, hole + "/@Center", "hole-center-x", "hole-center-y", true);
        addChildPairCapability(list.get(), media, hole + "/@Extent", "hole-extent-x", "hole-extent-y", true);
        addShapeChildCapability(list.get(), media, hole + "/@Shape", "hole-shape", true);
    }
    // Copied first: the order in which call arguments are evaluated is not fixed, so getName() and
    // release() in one call could use an already emptied pointer.
    const std::string stored = list->getName();
    noDuplicationInsert(map, stored, list.release());
}

namespace {

// Centre, extent and shape of one hole at the base path.
void writeHole(DevCapWriter &writer, XMLUtil::DOMElement *root, const CapAttribute *hole, const std::string &base,
               bool relative) {
    writer.writeDoubleXYPairElements(root, hole->getChildCapability("hole-center-x"),
                                     hole->getChildCapability("hole-center-y"), base + "/@Center", relative);
    writer.writeDoubleXYPairElements(root, hole->getChildCapability("hole-extent-x"),
                                     hole->getChildCapability("hole-extent-y"), base + "/@Extent", relative);
    // A hole without an integer shape capability keeps its centre and extent and gets no Shape
    // state.
    auto *shape = dynamic_cast<CapIntegerType *>(hole->getChildCapability("hole-shape"));
    if (shape == nullptr) return;
    // The returned codes are dropped on purpose. The call is made for its log line about a range
    // with too many codes; the conversion below produces the keywords.
    for (const RangeLong *range : shape->getRangeList()) rangeCodes(*range, false, "hole-shape");
    std::unique_ptr<CapStringType> keywords(writer.convertIntegerToString(shape, "StringState"));
    if (!keywords) return;
    // The words are copied into a capability with a fixed name. The default is taken over only if
    // there is at least one word for it to belong to.
    CapStringType shapes("hole-shape");
    for (const LocalizedString *value : keywords->getValueList()) shapes.addValue(value->getName());
    if (!shapes.getValueList().empty() && keywords->hasDefault()) shapes.setDefault(keywords->getDefault());
    StateWriter::createStateElementByJDFPath(root, &shapes, "EnumerationState", base + "/@Shape", relative);
}

// Used for both hole lists and hole making, with the full attribute path supplied by the caller.
// The state is created from a copy, so the capability in the holder is not handed out.
void writePitch(XMLUtil::DOMElement *root, const CapAttribute *holder, const std::string &jdfPath, bool relative) {
    auto *pitch = dynamic_cast<CapDoubleType *>(holder->getChildCapability("hole-line-pitch"));
    if (pitch == nullptr) return;
    CapDoubleType copy(*pitch);
    StateWriter::createStateElementByJDFPath(root, &copy, "NumberState", jdfPath, relative);
}

} // namespace

// Counterpart of readHoleListElements with the same choice of base path. A list without children
// writes nothing at all.
void DevCapWriter::writeHoleListElements(CapJtObjType *capability, std::string, XMLUtil::DOMElement *target,
                                         std::string jdfPath, bool relative) {
    if (capability == nullptr || target == nullptr || capability->getChildCapabilitiesCount() == 0) return;
    const std::string base = jdfPath == kHoleLine ? jdfPath + "/Hole" : jdfPath;
    writeHole(*this, target, capability, base, relative);
    writePitch(target, capability, jdfPath + "/@Pitch", relative);
}

// Without a hole-making-hole-lines entry only the counts are written, and their result is
// returned. With one, the counts are written with "Explicit" added, then the HoleLine with its
// hole and pitch, and the result tells whether the HoleLine element was created.
bool DevCapWriter::writeHoleMakingHoleLines(XMLUtil::DOMElement *target, CapabilityMap &map, bool relative) {
    const auto found = map.find("hole-making-hole-lines");
    CapAttribute *lines = found == map.end() ? nullptr : found->second;
    if (lines == nullptr) return writeHoleMakingCountElements(target, map, relative, false);
    if (target == nullptr) return false;
    // Comes first so that the NoOp and HoleType states are appended before the HoleLine is
    // created. Its result does not affect the return value.
    writeHoleMakingCountElements(target, map, relative, true);
    XMLUtil::DOMElement *line =
        XMLUtil::createElementByPathName(target, JDFUtil::JDFPathToDevCapPath("HoleMakingParams/HoleLine", relative));
    if (lines->getChildCapabilitiesCount() > 0) {
        if (const CapAttribute *hole = lines->getChildCapability("hole-line-hole")) {
            // A hole without details still gets its element, so the document shows that a line has
            // holes even if nothing more is known about them.
            if (hole->getChildCapabilitiesCount() == 0) {
                XMLUtil::createElementByPathName(target, JDFUtil::JDFPathToDevCapPath("HoleMakingParams/HoleLine/Hole", relative));
            } else {
                writeHole(*this, target, hole, "HoleMakingParams/HoleLine/Hole", relative);
            }
        }
        writePitch(target, lines, "HoleMakingParams/HoleLine/@Pitch", relative);
    }
    return line != nullptr;
}

// Expresses one count capability as two states, NoOp and HoleType. The single values 0 and 6 give
// NoOp true and false and the hole type "R6-generic". Without a usable count it writes only if
// explicit hole lines are asked for, and returns false otherwise.
bool DevCapWriter::writeHoleMakingCountElements(XMLUtil::DOMElement *root, CapabilityMap &map, bool relative,
                                                bool explicitHoleLines) {
    const auto found = map.find(kHoleCount);
    // A count of another kind counts as absent.
    auto *count = found == map.end() ? nullptr : dynamic_cast<CapIntegerType *>(found->second);
    if (root == nullptr || (count == nullptr && !explicitHoleLines)) return false;
    CapStringType types(kHoleCount);
    // Added before the counts, so it is the first hole type in the list.
    if (explicitHoleLines) types.addValue("Explicit");
    CapIntegerType noOp("NoOp");
    if (count != nullptr) {
        // Count 0 means that no holes are made, which is NoOp true.
        if (count->isValid(0)) noOp.addValue(1);
        if (count->hasDefault() && count->getDefault() == 0) noOp.setDefault(1);
        bool holes = false;
        for (const RangeLong *range : count->getRangeList()) {
            // Unlike the shapes, the counts are expanded with the flag that keeps -1, so that code
            // can reach the keyword table.
            for (long code : rangeCodes(*range, true, kHoleCount)) {
                // Zero is already expressed by NoOp and gets no hole type from this loop. The
                // first other code adds NoOp false, and the flag keeps that from being repeated.
                if (code == 0) continue;
                if (!holes) noOp.addValue(0);
                holes = true;
                types.addValue(holeKeyword(kHoleCount, code));
            }
        }
        if (count->hasDefault()) {
            const std::string keyword = holeKeyword(kHoleCount, count->getDefault());
            if (!keyword.empty()) types.setDefault(keyword);
        }
    } else {
        // Hole lines without a count still mean that holes are made, so false is the only NoOp
        // value.
        noOp.addValue(0);
    }
    const std::string path = JDFUtil::JDFPathToDevCapPath("HoleMakingParams", relative);
    // If the path is empty or the element cannot be created, the states go directly below the root
    // instead.
    XMLUtil::DOMElement *parent = path.empty() ? root : XMLUtil::createElementByPathName(root, path);
    if (parent == nullptr) parent = root;
    XMLUtil::DOMDocument *document = root->getOwnerDocument();
    // The order of the pairs is the order of the elements: NoOp, then HoleType. The pointer
    // comparison below picks the state name that belongs to each.
    for (const auto &state : {std::make_pair(static_cast<CapAttribute *>(&noOp), "BooleanState"),
                              std::make_pair(static_cast<CapAttribute *>(&types), "EnumerationState")}) {
        XMLUtil::DOMElement *element =
            StateWriter::createStateElement(state.first, state.second, state.first == &noOp ? "NoOp" : "HoleType", document);
        if (element == nullptr) {
            DevCapUtil::OUT(std::string("Error: Failed to create state element for capability object ") + kHoleCount);
            return false;
        }
        // The element is created for the document but not yet placed in it; this call puts it
        // below the parent.
        parent->appendChild(element);
    }
    return true;
}

// Writes an integer hole count as one EnumerationState of hole-type keywords. A relative call
// appends the state directly to the target, while the other form passes the whole path on to the
// state writer. A capability of another type writes nothing.
void DevCapWriter::writeMediaHoleCount(XMLUtil::DOMElement *target, CapAttribute *capability, std::string jdfPath,
                                       bool relative) {
    if (target == nullptr || capability == nullptr || jdfPath.empty() || capability->getType() == nullptr ||
        std::string(capability->getType()->toString()) != EAttrType::INTEGER_TYPE->toString()) {
        return;
    }
    auto *count = dynamic_cast<CapIntegerType *>(capability);
    if (count == nullptr) return;
    DeviceCapFactory factory;
    // Carries the name of the count, which is also the name holeKeyword uses for its table lookup.
    std::unique_ptr<CapStringType> types(factory.newCapStringType(count->getName()));
    if (!types) return;
    // One keyword per range, taken from its lower bound: a range 5-7 gives "R5-generic".
    for (const RangeLong *range : count->getRangeList()) types->addValue(holeKeyword(count->getName(), range->getLower()));
    if (count->hasDefault()) {
        const std::string keyword = holeKeyword(count->getName(), count->getDefault());
        if (!keyword.empty()) types->setDefault(keyword);
    }
    if (relative) {
        // The state is named after the attribute at the end of the path: a path ending in
        // "/@HoleType" gives "HoleType". A path without an attribute has no name to offer, so
        // nothing is written.
        const std::string::size_type at = JDFUtil::attributeMark(jdfPath);
        if (at == std::string::npos) return;
        const std::string name = Util::trim(jdfPath.substr(at + 1));
        if (XMLUtil::DOMElement *state =
                StateWriter::createStateElement(types.get(), "EnumerationState", name, target->getOwnerDocument())) {
            target->appendChild(state);
        }
        return;
    }
    StateWriter::createEnumStateElementByJDFPath(target, jdfPath, types.get(), "EnumerationState");
}
