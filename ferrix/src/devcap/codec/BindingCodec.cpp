// Reading of stitching and binding: the stitching and binding types, the
// binding output bins, the job-binding marker, the reference edge with the
// cover image shift, and the cover side and source.
#include "DevCapReader.h"

#include "CapMatrixType.h"
#include "CodecStates.h"
#include "CodecText.h"
#include "DevCapUtil.h"
#include "DeviceCapFactory.h"
#include "JDFUtil.h"
#include "NumberText.h"
#include "StateReader.h"
#include "Util.h"

#include <memory>
#include <vector>

using codec_text::inputComponent;
using codec_text::outputComponent;

namespace {

// Stitch code of "no stitching" (also the keyword None).
constexpr long kNoStitch = 1;
// Binding codes: soft cover on and off, no tape, output bin only.
constexpr long kSoftCover = 1;
constexpr long kNoSoftCover = 2;
constexpr long kNoTape = 3;
constexpr long kBindingOutputBinOnly = 7;
// Cover sides (media imagable side codes) and cover sources.
constexpr long kSideBack = 1;
constexpr long kSideBoth = 2;
constexpr long kSideFront = 3;
constexpr long kSourceFirst = 1;
constexpr long kSourceLast = 2;
constexpr std::size_t kMatrixTerms = 4;

// Capability names used as state names and as map keys. The cover image shift gets two
// capabilities, one for each axis.
const char kReferenceEdge[] = "binding-reference-edge";
const char kShiftX[] = "binding-cover-image-shift-x";
const char kShiftY[] = "binding-cover-image-shift-y";
const char kCoverSide[] = "binding-cover-side";
const char kCoverSource[] = "binding-cover-source";

// The cast gives null both for a missing state and for a state of another type, so callers need
// just one test. The result is borrowed: the state passed in must outlive it.
const CapIntegerType *codes(const CapAttribute *state) {
    return dynamic_cast<const CapIntegerType *>(state);
}

// Boolean states are asked with 1 for true and 0 for false. A missing state allows nothing, so
// callers can pass the result of a failed read.
bool allows(const CapAttribute *state, long value) {
    return codes(state) != nullptr && codes(state)->isValid(value);
}

// hasDefault() is asked before getDefault(), so a state without a default is never taken for one
// whose default is code 0.
bool defaultsTo(const CapAttribute *state, long value) {
    return codes(state) != nullptr && codes(state)->hasDefault() &&
           codes(state)->getDefault() == value;
}

// Every code of every range in order, bounds included.
void appendCodes(CapIntegerType &target, const CapIntegerType &source) {
    for (const RangeLong *range : source.getRangeList()) {
        // The range 3..5 adds 3, 4 and 5. Leaving the loop at the upper bound, before the
        // increment, keeps the code from overflowing when that bound is the largest long.
        for (long code = range->getLower(); code <= range->getUpper(); ++code) {
            target.addValue(code);
            if (code == range->getUpper()) break;
        }
    }
}

// Wraps the raw result at once, so that every early return in the callers frees it. A state that
// gives no result shows up as an empty pointer.
std::unique_ptr<CapAttribute> readState(XMLUtil::DOMElement *element, const std::string &name,
                                        const char *kind, const std::string &jdfPath, bool rel) {
    return std::unique_ptr<CapAttribute>(
        StateReader::readStateElementByJDFPath(element, name, kind, jdfPath, rel));
}

// Keeps the order in which codes are first seen, which is the order in which they later reach the
// capability.
void addOnce(std::vector<long> &list, long code) {
    for (long known : list) {
        if (known == code) return;
    }
    list.push_back(code);
}

bool contains(const std::vector<long> &list, long code) {
    for (long known : list) {
        if (known == code) return true;
    }
    return false;
}

// Both bounds must match exactly: 0..1 is not accepted where 0..0 or 0..3 is asked for.
bool isRange(const RangeLong &range, long lower, long upper) {
    return range.getLower() == lower && range.getUpper() == upper;
}

// Side and source codes of the cover run indexes.
struct CoverCodes {
    // Sides and sources are collected as two separate lists, so the pairing is not kept. Adding
    // (3, 1) and then (3, 2) leaves sides {3} and sources {1, 2}.
    std::vector<long> sides;
    std::vector<long> sources;
    void add(long side, long source) {
        addOnce(sides, side);
        addOnce(sources, source);
    }
};

// The cover's source from a run index default: the first run or the last.
bool sourceOfDefault(const CapIntegerType &runIndex, long &source) {
    // A run index default of 0 gives source 1 and a default of -1 gives source 2. With no default,
    // or any other one, the result is false and the caller's variable stays as it was.
    if (!runIndex.hasDefault()) return false;
    if (runIndex.getDefault() == 0)
        source = kSourceFirst;
    else if (runIndex.getDefault() == -1)
        source = kSourceLast;
    else
        return false;
    return true;
}

} // namespace

// Merges two states into one capability: the NoOp flag gives the "no stitching" code, and the
// StitchType enumeration adds its own codes behind it. Either state alone is enough to create the
// capability.
void DevCapReader::readStitchingTypeElements(XMLUtil::DOMElement *element, std::string name,
                                             CapabilityMap &caps, bool rel) {
    if (element == nullptr || name.empty()) return;
    std::unique_ptr<CapIntegerType> stitching;
    const std::string params = JDFUtil::JDFPathToDevCapPath("StitchingParams", rel);
    // An empty parameter path adds no slash, so the search then starts at the element itself.
    const std::string prefix = params.empty() ? "" : params + "/";
    if (XMLUtil::DOMElement *state =
            XMLUtil::getElementByPathName(element, prefix + "BooleanState[@Name=NoOp]")) {
        std::unique_ptr<CapAttribute> noOp(StateReader::readStateElement(state, name));
        // The capability exists as soon as a NoOp state element is found, whatever values that
        // state allows.
        stitching.reset(new CapIntegerType(name));
        if (allows(noOp.get(), 1)) stitching->addValue(kNoStitch);
        if (defaultsTo(noOp.get(), 1)) stitching->setDefault(kNoStitch);
    }
    if (XMLUtil::DOMElement *state = codec_states::stateAt(element, name, "EnumerationState",
                                                           "StitchingParams/@StitchType", rel)) {
        std::unique_ptr<CapAttribute> types(StateReader::readStateElement(state, name));
        // An unreadable type state is only logged. What the NoOp state gave is kept and still goes
        // into the map.
        if (codes(types.get()) == nullptr) {
            DevCapUtil::OUT("Error: Error reading capability XML for " + name);
        } else {
            if (!stitching) stitching.reset(new CapIntegerType(name));
            appendCodes(*stitching, *codes(types.get()));
            // A default of 0 counts as no default here. Any other default is set after the one
            // from NoOp: with NoOp defaulting to true, code 1 is set first, and a stitch type
            // default of 5 is then set over it.
            if (codes(types.get())->hasDefault() && codes(types.get())->getDefault() != 0) {
                stitching->setDefault(codes(types.get())->getDefault());
            }
        }
    }
    if (stitching) noDuplicationInsert(caps, name, stitching.release());
}

// Folds up to four separate states into one list of binding codes. Defaults are set in the order
// soft cover, tape, ring types, output bin only, so when several states carry a matching default,
// the last one in that order is set last. Moving these blocks changes which default prevails.
void DevCapReader::readBindingTypeElements(XMLUtil::DOMElement *element, std::string name,
                                           CapabilityMap &caps, bool rel) {
    if (element == nullptr || name.empty()) return;
    const auto softCover =
        readState(element, "SoftCover", "BooleanState", "CoverApplicationParams/@NoOp", rel);
    const auto tape = readState(element, "Tape", "BooleanState", "SpineTapingParams/@NoOp", rel);
    const auto ring = readState(element, "Ring", "BooleanState", "RingBindingParams/@NoOp", rel);
    const auto binOnly = readState(element, "velacrest:OutputBinOnly", "BooleanState",
                                   "RingBindingParams/@velacrest:OutputBinOnly", rel);
    // One state is enough to go on. With none of them the map is left alone.
    if (!softCover && !tape && !ring && !binOnly) return;
    std::unique_ptr<CapIntegerType> binding(new CapIntegerType(name));
    if (allows(softCover.get(), 1)) binding->addValue(kSoftCover);
    if (allows(softCover.get(), 0)) binding->addValue(kNoSoftCover);
    if (defaultsTo(softCover.get(), 0)) binding->setDefault(kNoSoftCover);
    if (defaultsTo(softCover.get(), 1)) binding->setDefault(kSoftCover);
    if (allows(tape.get(), 0)) binding->addValue(kNoTape);
    if (defaultsTo(tape.get(), 0)) binding->setDefault(kNoTape);
    // The ring state acts only as a gate: its values are not looked at, but without it the binding
    // types are not read.
    if (ring) {
        const auto types =
            readState(element, "binding-type", "EnumerationState",
                      std::string("RingBindingParams/@") + "velacrest:BindingType", rel);
        if (const CapIntegerType *ringTypes = codes(types.get())) {
            // The ring type codes are taken over unchanged, so they share one number space with
            // the binding codes defined above.
            appendCodes(*binding, *ringTypes);
            if (ringTypes->hasDefault()) binding->setDefault(ringTypes->getDefault());
        }
    }
    if (allows(binOnly.get(), 1)) binding->addValue(kBindingOutputBinOnly);
    if (defaultsTo(binOnly.get(), 1)) binding->setDefault(kBindingOutputBinOnly);
    noDuplicationInsert(caps, name, binding.release());
}

void DevCapReader::readBindingOutputBinElements(XMLUtil::DOMElement *element, std::string name,
                                                CapabilityMap &caps, bool rel) {
    if (element == nullptr || name.empty()) return;
    // Output components 13 to 15 are tried in rising order and the first one with a location name
    // state wins; later ones are not read.
    for (int n = 13; n <= 15; ++n) {
        if (CapAttribute *bins = StateReader::readStateElementByJDFPath(
                element, name, "StringState", outputComponent(n) + "/Location/@LocationName",
                rel)) {
            noDuplicationInsert(caps, bins->getName(), bins);
            return;
        }
    }
}

// The marker depends only on the presence of a DevCaps element for one of the three processes. No
// state inside it is read, and the relative flag plays no part.
void DevCapReader::readJobBindingElements(XMLUtil::DOMElement *element, std::string name,
                                          CapabilityMap &caps, bool) {
    if (element == nullptr || name.empty()) return;
    for (const char *process :
         {"CoverApplicationParams", "RingBindingParams", "SpineTapingParams"}) {
        if (XMLUtil::getElementByPathName(element, std::string("DevCaps[@Name='") + process +
                                                       "']") == nullptr)
            continue;
        DeviceCapFactory factory;
        if (CapJtObjType *binding = factory.newCapJtObjType("job-binding"))
            noDuplicationInsert(caps, name, binding);
        // Stops at the first process found, so a device with several of them still gets one
        // marker.
        return;
    }
}

// Reads the allowed list as text and takes four numbers for each transformation. The list comes
// back empty for a null matrix, an empty text or a range.
std::list<int> DevCapReader::getRotationsFromCapMatrix(CapMatrixType *matrix) {
    std::list<int> rotations;
    if (matrix == nullptr) return rotations;
    const std::string text = matrix->getAllowedRotateListAsString();
    if (text.empty()) return rotations;
    std::vector<std::string> tokens;
    Util::tokenize(Util::trim(text), tokens, " \t\n\r\f\v");
    // A range has no reading as a transformation: the whole list gives none.
    for (const std::string &token : tokens) {
        // Nothing has been added at this point, so the returned list is empty.
        if (token == "~") return rotations;
    }
    // A trailing group of fewer than four numbers is no transformation.
    for (std::size_t first = 0; first + kMatrixTerms <= tokens.size(); first += kMatrixTerms) {
        double terms[kMatrixTerms];
        for (std::size_t k = 0; k < kMatrixTerms; ++k)
            terms[k] = number_text::read(tokens[first + k].c_str());
        // A code of 0 is not added. Equal codes are kept as often as they occur.
        if (const int code = Util::convertRotation(terms)) rotations.push_back(code);
    }
    return rotations;
}

// Has two ways to the reference edge. Without a transformation matrix the orientation state itself
// becomes the capability; with one, the edge codes come from the matrix, and the orientation
// states only decide whether an edge is written at all.
void DevCapReader::readBindingReferenceEdgeElements(XMLUtil::DOMElement *element, std::string name,
                                                    CapabilityMap &caps, bool rel) {
    if (element == nullptr || name.empty()) return;
    std::unique_ptr<CapAttribute> orientations[3];
    for (int n = 15; n >= 13; --n) {
        // Component 13 lands in slot 0 and 15 in slot 2, so the search from the front below
        // prefers 13 although it is read last.
        orientations[n - 13] = readState(element, kReferenceEdge, "EnumerationState",
                                         inputComponent(n) + "/@Orientation", rel);
    }
    const auto state =
        readState(element, "Transformation", "MatrixState",
                  inputComponent(13) + "/AmountPool/PartAmount/@Transformation", rel);
    // The matrix is only borrowed from the state, which must stay alive to the end of the method.
    auto *matrix = dynamic_cast<CapMatrixType *>(state.get());
    if (matrix == nullptr) {
        for (auto &orientation : orientations) {
            if (orientation) {
                noDuplicationInsert(caps, kReferenceEdge, orientation.release());
                return;
            }
        }
        return;
    }
    DeviceCapFactory factory;
    CapDoubleType *shiftX = factory.newCapDoubleType(kShiftX);
    CapDoubleType *shiftY = factory.newCapDoubleType(kShiftY);
    const double *shift = matrix->getAllowedShift();
    const double *defaults = matrix->getDefaultValue();
    // Elements 0 and 2 bound the x shift, 1 and 3 the y shift: {-5, -3, 5, 3} gives x -5..5 and y
    // -3..3.
    if (shift != nullptr) {
        shiftX->addRange(shift[0], shift[2]);
        shiftY->addRange(shift[1], shift[3]);
    }
    if (defaults != nullptr) {
        // In the default matrix, elements 4 and 5 are the translation; the conversion to a
        // rotation code further down uses the same array.
        shiftX->setDefault(defaults[4]);
        shiftY->setDefault(defaults[5]);
    }
    noDuplicationInsert(caps, kShiftX, shiftX);
    noDuplicationInsert(caps, kShiftY, shiftY);
    // The two shifts are already in the map here, so they are offered even when no orientation
    // state exists.
    if (!orientations[0] && !orientations[1] && !orientations[2]) return;
    auto *edge = new CapIntegerType(kReferenceEdge);
    for (int code : getRotationsFromCapMatrix(matrix))
        edge->addValue(code);
    if (defaults != nullptr) edge->setDefault(Util::convertRotation(defaults));
    noDuplicationInsert(caps, kReferenceEdge, edge);
}

// Derives two capabilities from one run index state, with the side state telling front from back
// for single pages. A range 0..1 means both sides from the first source, -2..-1 both sides from
// the last. A range 0..0 with the keyword Front gives side 3 and source 1.
void DevCapReader::readBindingCoverSide(XMLUtil::DOMElement *element, std::string name,
                                        CapabilityMap &caps, bool rel) {
    if (element == nullptr || name.empty()) return;
    const std::string part = inputComponent(13) + "/AmountPool/PartAmount/Part";
    const auto state = readState(element, "RunIndex", "IntegerState", part + "/@RunIndex", rel);
    std::unique_ptr<CapStringType> side(StateReader::readEnumerationStateAsCapStringTypeByJDFPath(
        element, part + "/@Side", "EnumerationState", kCoverSide));
    const CapIntegerType *runIndex = codes(state.get());
    if (runIndex == nullptr) return;
    const auto ranges = runIndex->getRangeList();
    std::unique_ptr<CapIntegerType> sides(new CapIntegerType(kCoverSide));
    std::unique_ptr<CapIntegerType> sources(new CapIntegerType(kCoverSource));
    long sourceDefault = 0;
    const bool hasSourceDefault = sourceOfDefault(*runIndex, sourceDefault);
    CoverCodes found;
    for (const RangeLong *range : ranges) {
        if (isRange(*range, 0, 1)) {
            found.add(kSideBoth, kSourceFirst);
        } else if (isRange(*range, -2, -1)) {
            found.add(kSideBoth, kSourceLast);
        } else if (side && (isRange(*range, 0, 0) || isRange(*range, -1, -1))) {
            // Only 0..0 and -1..-1 get here, so the lower bound alone tells the first source from
            // the last.
            const long source = range->getLower() == 0 ? kSourceFirst : kSourceLast;
            // Each keyword adds its own side for the same source; keywords other than Front and
            // Back add nothing.
            for (const LocalizedString *keyword : side->getValueList()) {
                if (keyword->getName() == "Front") found.add(kSideFront, source);
                if (keyword->getName() == "Back") found.add(kSideBack, source);
            }
        }
    }
    // Without a side state only the two-page ranges can have given codes. The source default is
    // set here without checking it against the codes found.
    if (!side) {
        if (ranges.empty() && !runIndex->hasDefault()) return;
        for (long code : found.sources)
            sources->addValue(code);
        for (long code : found.sides)
            sides->addValue(code);
        if (hasSourceDefault) sources->setDefault(sourceDefault);
        noDuplicationInsert(caps, kCoverSide, sides.release());
        noDuplicationInsert(caps, kCoverSource, sources.release());
        return;
    }
    long sideDefault = 0;
    const bool hasSideDefault =
        side->hasDefault() && (side->getDefault() == "Front" || side->getDefault() == "Back");
    if (hasSideDefault) sideDefault = side->getDefault() == "Front" ? kSideFront : kSideBack;
    // Once codes were found, a default must be among them. With the range 0..0 and a run index
    // default of -1, the sources are {1}, so default 2 is dropped.
    if (!found.sides.empty() || !found.sources.empty()) {
        for (long code : found.sources)
            sources->addValue(code);
        if (hasSourceDefault && contains(found.sources, sourceDefault))
            sources->setDefault(sourceDefault);
        for (long code : found.sides)
            sides->addValue(code);
        if (hasSideDefault && contains(found.sides, sideDefault)) sides->setDefault(sideDefault);
    } else {
        // With no codes found, there is nothing to check against and the defaults stand alone.
        if (hasSourceDefault) sources->setDefault(sourceDefault);
        if (hasSideDefault) sides->setDefault(sideDefault);
    }
    // The side decides for both: without a side value or a side default, the source is not
    // inserted either.
    if (sides->getRangeList().empty() && !sides->hasDefault()) return;
    noDuplicationInsert(caps, kCoverSide, sides.release());
    noDuplicationInsert(caps, kCoverSource, sources.release());
}
