// Binding, stitching and folding types and the finishing sheet ranges. The
// binding processes are told apart by their JDF components: 13 the soft
// cover, 14 spine taping, 15 ring binding.
#include "CapMatrixType.h"
#include "CodecText.h"
#include "DefaultValidation.h"
#include "DevCapReader.h"
#include "DevCapUtil.h"
#include "DevCapWriter.h"
#include "JDFUtil.h"
#include "RangeDouble.h"
#include "StateWriter.h"
#include "Util.h"

#include <xercesc/dom/DOM.hpp>

#include <algorithm>
#include <cctype>
#include <climits>
#include <list>
#include <memory>

using codec_text::inputComponent;
using codec_text::outputComponent;

namespace {

// These names begin the JDF paths written below. kRing also serves as the DevCaps name under which
// the ring binding sheet range is stored and looked up.
const char kCover[] = "CoverApplicationParams";
const char kSpine[] = "SpineTapingParams";
const char kRing[] = "RingBindingParams";
const char kStateFailed[] = "Error: Failed to create state element for capability object ";

// A component takes part unless the binding types name other processes
// only; code 7 (output bin only) names none.
bool takesPart(const CapIntegerType *types, int component) {
    // Without binding types there is nothing to narrow the choice, so all components take part.
    if (types == nullptr || types->getRangeList().empty()) return true;
    // Binding type 2 belongs to component 13, 3 to component 14, and 4 to 6 to component 15. Any
    // other component number would be treated as 15, so callers must keep to these three.
    const std::vector<long> own = component == 13 ? std::vector<long>{2}
                                  : component == 14 ? std::vector<long>{3}
                                                    : std::vector<long>{4, 5, 6};
    for (long code : own) {
        if (types->isValid(code)) return true;
    }
    // Code 1 counts for a component only when it stands without process codes. With {1} component
    // 13 takes part; with {1, 3} it does not, because 3 names another process; with {7} no
    // component does.
    if (!types->isValid(1)) return false;
    for (long code = 2; code <= 6; ++code) {
        if (types->isValid(code)) return false;
    }
    return true;
}

// Adds the value unless the capability already allows it.
void addOnce(CapIntegerType *capability, long value) {
    if (!capability->isValid(value)) capability->addValue(value);
}

// Creates the capability on first use, so a holder left empty means that no state is to be
// written. The name matters only on that first call. The holder keeps ownership of the returned
// pointer.
CapIntegerType *made(std::unique_ptr<CapIntegerType> &capability, const char *name) {
    if (!capability) capability.reset(new CapIntegerType(name));
    return capability.get();
}

// Gives null both for a missing name and for a capability of another class. It uses find because
// operator[] would add a null entry to the map.
template <typename Capability> Capability *entry(DevCapWriter::CapabilityMap &map, const char *name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : dynamic_cast<Capability *>(found->second);
}

// The leading integer of a text: blanks skipped, an optional sign, digits;
// 0 without digits, saturated at the bounds of 32 bits.
long leadingInteger(const std::string &text) {
    // Worked values: "12 sheets" gives 12, " -5" gives -5, "abc" gives 0, and "99999999999" gives
    // 2147483647.
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    // The sign is compared and stepped over in one expression, so "+7" leaves negative false and
    // reading goes on at the 7.
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    long long value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        value = value * 10 + (text[at] - '0');
        // Capping after each digit keeps a long run of digits from overflowing. The cap is one
        // above INT_MAX because a negative number may reach 2147483648 before it is negated.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) return static_cast<long>(-value < INT_MIN ? INT_MIN : -value);
    return static_cast<long>(value > INT_MAX ? INT_MAX : value);
}

// Finds the DevCaps element whose Name is the given process; its callers treat null as not
// present.
XMLUtil::DOMElement *processDevCaps(XMLUtil::DOMElement *root, const std::string &process) {
    return XMLUtil::getElementByTagName(root, "DevCaps[@Name=" + process + "]");
}

} // namespace

// Spreads one list of binding codes over the states of three processes: it first collects the
// capabilities, then writes those that were created. Codes {1, 3} with default 3 give NoOp {1} for
// cover and ring, and NoOp {0, 1} with default 0 for spine. True means that the input was usable,
// not that each state was written.
bool DevCapWriter::writeBindingTypeElements(CapAttribute *capability, XMLUtil::DOMElement *target, bool relative,
                                            CapabilityMap &) {
    auto *types = dynamic_cast<CapIntegerType *>(capability);
    if (types == nullptr || target == nullptr) return false;
    // Without a default, -1 equals none of the codes compared below, so no default is set.
    const long defaults = types->hasDefault() ? types->getDefault() : -1;
    // Eight slots let the code itself be the index; slot 0 is not used.
    bool allowed[8] = {false};
    bool any = false;
    // The assignment stands left of the || so that it runs for each code. The other way round, the
    // codes after the first allowed one would never be recorded.
    for (long code = 1; code <= 7; ++code) any = (allowed[code] = types->isValid(code)) || any;
    bool processes = false;
    // Codes 2 to 6 each name a process; this decides later whether OutputBinOnly may also be 0.
    for (long code = 2; code <= 6; ++code) processes = processes || allowed[code];

    std::unique_ptr<CapIntegerType> cover, spine, ring, outputBinOnly, ignoreNoOp, bindingType;
    bool holeMaking = false;
    // With no code allowed, the three NoOp states are still made, but without values.
    if (!any) {
        made(cover, "NoOp");
        made(spine, "NoOp");
        made(ring, "NoOp");
    } else {
        // NoOp 0 stands for a process that runs and 1 for one that is left out, so a process code
        // adds 0 to its own process.
        if (allowed[2]) {
            addOnce(made(cover, "NoOp"), 0);
            if (defaults == 2) cover->setDefault(0);
        }
        if (allowed[3]) {
            addOnce(made(spine, "NoOp"), 0);
            if (defaults == 3) spine->setDefault(0);
        }
        // Codes 5, 6 and 4 share the ring process, so the binding-type value is needed to tell
        // them apart. Code 5 also asks for the HoleMakingParams element.
        if (allowed[5]) {
            addOnce(made(ring, "NoOp"), 0);
            holeMaking = true;
            addOnce(made(bindingType, "binding-type"), 5);
            if (defaults == 5) bindingType->setDefault(5);
        }
        // Code 6 differs from 5 in two states: NoOp 1 instead of 0 on the ring process, and
        // IgnoreNoOp 1 below HoleMakingParams.
        if (allowed[6]) {
            addOnce(made(ring, "NoOp"), 1);
            addOnce(made(ignoreNoOp, "velacrest:IgnoreNoOp"), 1);
            holeMaking = true;
            addOnce(made(bindingType, "binding-type"), 6);
            if (defaults == 6) {
                ignoreNoOp->setDefault(1);
                bindingType->setDefault(6);
            }
        }
        // Code 4 sets no holeMaking, so on its own it leads to no HoleMakingParams element. If
        // code 5 has already added NoOp 0, addOnce keeps it from being listed twice.
        if (allowed[4]) {
            addOnce(made(ring, "NoOp"), 0);
            addOnce(made(bindingType, "binding-type"), 4);
            if (defaults == 4) {
                ring->setDefault(0);
                bindingType->setDefault(4);
            }
        }
        if (allowed[1]) {
            addOnce(made(cover, "NoOp"), 1);
            addOnce(made(spine, "NoOp"), 1);
            addOnce(made(ring, "NoOp"), 1);
            // Must run after the ring codes: binding-type exists only if one of 4, 5 or 6 created
            // it, and code 1 alone does not bring it into being.
            if (bindingType) addOnce(bindingType.get(), 1);
            if (defaults == 1) {
                cover->setDefault(1);
                spine->setDefault(1);
                ring->setDefault(1);
            }
        }
        // The value 0 is added only if a process code is allowed too: {7} gives OutputBinOnly {1},
        // while {2, 7} gives {1, 0}.
        if (allowed[7]) {
            addOnce(made(outputBinOnly, "velacrest:OutputBinOnly"), 1);
            if (processes) addOnce(outputBinOnly.get(), 0);
            if (defaults == 7) outputBinOnly->setDefault(1);
        }
    }

    const std::string ring_ = kRing;
    // Skips the capabilities that no code created, so the calls below need no tests of their own.
    const auto write = [&](const std::unique_ptr<CapIntegerType> &state, const char *kind, const std::string &path) {
        if (state) StateWriter::createStateElementByJDFPath(target, state.get(), kind, path, relative);
    };
    write(cover, "BooleanState", std::string(kCover) + "/@NoOp");
    write(spine, "BooleanState", std::string(kSpine) + "/@NoOp");
    write(ring, "BooleanState", ring_ + "/@NoOp");
    write(outputBinOnly, "BooleanState", ring_ + "/@velacrest:OutputBinOnly");
    write(bindingType, "EnumerationState", ring_ + "/@velacrest:BindingType");
    // Made explicitly because code 5 needs the element although no state is written below it.
    if (holeMaking) {
        XMLUtil::createElementByPathName(target, JDFUtil::JDFPathToDevCapPath(ring_ + "/HoleMakingParams", relative));
    }
    write(ignoreNoOp, "BooleanState", ring_ + "/HoleMakingParams/@velacrest:IgnoreNoOp");
    return true;
}

// Creates the empty containers of the processes the binding types call for, or all three when the
// types are absent or list nothing.
bool DevCapWriter::writeJobBindingElements(CapAttribute *bindingType, XMLUtil::DOMElement *target, bool relative) {
    if (target == nullptr) return false;
    // Binding types of another class count as absent.
    const auto *types = dynamic_cast<const CapIntegerType *>(bindingType);
    // Code 1 is in each list, so allowing it creates all three containers.
    const struct {
        const char *process;
        std::vector<long> codes;
    } processes[] = {{kCover, {1, 2}}, {kSpine, {1, 3}}, {kRing, {1, 4, 5, 6}}};
    for (const auto &process : processes) {
        // Being true for null types also protects the loop below: the || then stops before types
        // is dereferenced.
        bool wanted = types == nullptr || types->getRangeList().empty();
        for (long code : process.codes) wanted = wanted || types->isValid(code);
        if (wanted) XMLUtil::createElementByPathName(target, JDFUtil::JDFPathToDevCapPath(process.process, relative));
    }
    return true;
}

// Writes the same output bin capability into the output component of each process that takes part.
// With binding types {7} none does, so nothing is written and the result is still true.
bool DevCapWriter::writeBindingOutputBinElements(CapAttribute *capability, CapIntegerType *bindingType,
                                                 XMLUtil::DOMElement *target, bool relative) {
    if (capability == nullptr || target == nullptr) return false;
    for (int component = 13; component <= 15; ++component) {
        if (!takesPart(bindingType, component)) continue;
        StateWriter::createStateElementByJDFPath(target, capability, "StringState",
                                                 outputComponent(component) + "/Location/@LocationName", relative);
    }
    return true;
}

// Builds run index and side from the cover capabilities and a matrix from the image shifts and the
// edge, then writes them per component. Component 13 can get all of them, 14 and 15 only the
// orientation. A failed matrix or orientation write ends the method with false, and states written
// before it stay in the document.
bool DevCapWriter::writeBindingReferenceEdgeElements(CapIntegerType *bindingType, XMLUtil::DOMElement *target,
                                                     CapabilityMap &map, bool relative) {
    if (target == nullptr) return false;
    CapIntegerType *edge = entry<CapIntegerType>(map, "binding-reference-edge");
    // Done before the edge is used, so that the matrix default and the Orientation states work
    // from the same default.
    DefaultValidation::dropDisallowedDefault(edge);

    std::unique_ptr<CapIntegerType> runIndex;
    std::unique_ptr<CapStringType> side;
    CapIntegerType *coverSide = entry<CapIntegerType>(map, "binding-cover-side");
    CapIntegerType *source = entry<CapIntegerType>(map, "binding-cover-source");
    // Without a cover side both holders stay empty, and no Part state is written further down.
    if (coverSide != nullptr) {
        runIndex.reset(new CapIntegerType("RunIndex"));
        side.reset(new CapStringType("Side"));
        bool sideAdded[2] = {false, false}; // Back, Front
        bool runAdded[2] = {false, false};  // 0, -1
        // The flags matter because one side code can be applied to both ends of the run, which
        // would otherwise list the side twice.
        const auto addSide = [&](int which) {
            if (!sideAdded[which]) side->addValue(which == 0 ? "Back" : "Front");
            sideAdded[which] = true;
        };
        const auto addRun = [&](long value) {
            bool &added = runAdded[value == 0 ? 0 : 1];
            if (!added) runIndex->addValue(value);
            added = true;
        };
        // One side code from one end of the run: 1 the start, 2 the end.
        const auto cover = [&](long s, long from) {
            // Side 1 from the start gives Back with run index 0; side 3 from the end gives Front
            // with -1. Side 2 covers both sides, so it adds no Side value but a range of two
            // pages: 0 to 1 at the start, -2 to -1 at the end.
            if (s == 1) addSide(0);
            if (s == 3) addSide(1);
            if (s == 1 || s == 3) addRun(from == 1 ? 0 : -1);
            if (s == 2) runIndex->addRange(from == 1 ? 0 : -2, from == 1 ? 1 : -1);
        };
        // Three cases follow: a source with values, no information at all, and a source with only
        // a default. In the last case the loop adds nothing and only the default handling below
        // applies.
        const bool sourceValues = source != nullptr && !source->getRangeList().empty();
        const bool sourceSilent = source == nullptr || (!sourceValues && !source->hasDefault());
        for (const RangeLong *range : coverSide->getRangeList()) {
            // Only single codes are used; an entry spanning several codes is skipped.
            if (range->getLower() != range->getUpper()) continue;
            const long s = range->getLower();
            if (sourceSilent) {
                // With no source given, the cover is taken from the end of the run.
                cover(s, 2);
            } else if (sourceValues) {
                for (const RangeLong *from : source->getRangeList()) {
                    if (from->getLower() != from->getUpper()) continue;
                    if (from->getLower() == 1 || from->getLower() == 2) cover(s, from->getLower());
                }
            }
        }
        // Without a list, or with a single entry, a default of 2 is not applied; a single entry
        // must also equal the default. With several entries it only has to be valid. For example,
        // sides {1, 3} with default 3 give Side default Front and run index default -1.
        if (coverSide->hasDefault()) {
            const long d = coverSide->getDefault();
            const std::vector<RangeLong *> ranges = coverSide->getRangeList();
            bool applies = false;
            if (ranges.empty()) {
                applies = d != 2;
            } else if (ranges.size() == 1) {
                applies = d != 2 && ranges.front()->getLower() == d && ranges.front()->getUpper() == d;
            } else {
                applies = coverSide->isValid(d);
            }
            if (applies) {
                if (d == 1) side->setDefault("Back");
                if (d == 3) side->setDefault("Front");
                // Only a first setting: the source's default below may replace it, so the order of
                // the two blocks matters.
                runIndex->setDefault(-1);
            }
        }
        if (source != nullptr && source->hasDefault()) {
            const long c = source->getDefault();
            bool listed = source->getRangeList().empty();
            // The default counts as listed when it equals the lower bound of an entry, or when the
            // source has no entries.
            for (const RangeLong *range : source->getRangeList()) listed = listed || range->getLower() == c;
            if (listed && c == 1) runIndex->setDefault(0);
            if (listed && c == 2) runIndex->setDefault(-1);
        }
    }

    // A matrix exists only if at least one shift capability does; the edge alone leads to
    // Orientation states but no Transformation state.
    std::unique_ptr<CapMatrixType> matrix;
    CapDoubleType *shiftX = entry<CapDoubleType>(map, "binding-cover-image-shift-x");
    CapDoubleType *shiftY = entry<CapDoubleType>(map, "binding-cover-image-shift-y");
    if (shiftX != nullptr || shiftY != nullptr) {
        matrix.reset(new CapMatrixType(std::string("Transformation")));
        // An axis without a usable default keeps a shift of 0 in the default matrix.
        double shift[2] = {0, 0};
        CapDoubleType *axes[2] = {shiftX, shiftY};
        for (int axis = 0; axis < 2; ++axis) {
            CapDoubleType *capability = axes[axis];
            if (capability == nullptr) continue;
            // Only the first range of each axis is used, both for the allowed shift and for
            // checking the default.
            const std::vector<RangeDouble *> ranges = capability->getRangeList();
            if (!ranges.empty()) {
                if (axis == 0) {
                    matrix->setAllowedShiftX(ranges.front()->getLower(), ranges.front()->getUpper());
                } else {
                    matrix->setAllowedShiftY(ranges.front()->getLower(), ranges.front()->getUpper());
                }
            }
            // A default outside that first range is dropped; without ranges it is accepted as it
            // stands.
            if (capability->hasDefault() && (ranges.empty() || ranges.front()->isValid(capability->getDefault()))) {
                shift[axis] = capability->getDefault();
                if (axis == 0) {
                    matrix->setDefaultPlacementX(shift[axis]);
                } else {
                    matrix->setDefaultPlacementY(shift[axis]);
                }
            }
        }
        // Called after both axes are done, because the default matrix needs the final X and Y
        // shifts.
        writeRotationAngle(edge, matrix.get(), shift[0], shift[1]);
    }

    const std::string failed = "writeBindingReferenceEdgeElements -> Create state element by JDF Path \"";
    if (takesPart(bindingType, 13)) {
        const std::string component = inputComponent(13);
        if (matrix && !StateWriter::createStateElementByJDFPath(target, matrix.get(), "MatrixState",
                                                                component + "/AmountPool/PartAmount/@Transformation",
                                                                relative)) {
            DevCapUtil::OUT("Create state element by JDF Path \"MatrixState\" failed");
            return false;
        }
        if (edge != nullptr &&
            !StateWriter::createStateElementByJDFPath(target, edge, "EnumerationState", component + "/@Orientation", relative)) {
            DevCapUtil::OUT(failed + "EnumerationState\" failed");
            return false;
        }
        // A run index with neither values nor default is not written, and Side is then left out
        // too, since it is written only alongside a run index.
        if (runIndex && side && (!runIndex->getRangeList().empty() || runIndex->hasDefault())) {
            StateWriter::createStateElementByJDFPath(target, runIndex.get(), "IntegerState",
                                                     component + "/AmountPool/PartAmount/Part/@RunIndex", relative);
            if (!side->getValueList().empty() || side->hasDefault()) {
                StateWriter::createStateElementByJDFPath(target, side.get(), "EnumerationState",
                                                         component + "/AmountPool/PartAmount/Part/@Side", relative);
            }
        }
    }
    // The process texts serve only to tell the two components apart in the log.
    const struct {
        int component;
        const char *process;
    } others[] = {{14, " Spine"}, {15, " Ring"}};
    for (const auto &other : others) {
        if (edge == nullptr || !takesPart(bindingType, other.component)) continue;
        if (!StateWriter::createStateElementByJDFPath(target, edge, "EnumerationState",
                                                      inputComponent(other.component) + "/@Orientation", relative)) {
            DevCapUtil::OUT(failed + "EnumerationState" + other.process + "\" failed");
            return false;
        }
    }
    return true;
}

// Adds the allowed rotations for the edge codes to the matrix, then sets a default matrix if the
// edge has a default from 1 to 4. Without an edge the rotation of code 2 is used and no default is
// set.
void DevCapWriter::writeRotationAngle(CapIntegerType *edge, CapMatrixType *matrix, double shiftX, double shiftY) {
    if (matrix == nullptr) return;
    std::list<RangeDouble *> rotations;
    if (edge == nullptr) {
        Util::convertRotation(2, rotations);
    } else {
        for (const RangeLong *range : edge->getRangeList()) {
            // An entry spanning several codes has no single rotation, so it is logged and skipped
            // while the others still count.
            if (range->getLower() == range->getUpper()) {
                Util::convertRotation(range->getLower(), rotations);
            } else {
                DevCapUtil::OUT("Incorrect specified range for rotation, this will be ignored !");
            }
        }
    }
    // The ranges in the list belong to this method: they are handed to the matrix first and
    // deleted afterwards.
    if (!rotations.empty()) matrix->addRotationAngleRangeList(rotations);
    for (RangeDouble *rotation : rotations) delete rotation;
    // A default edge outside the four rotations gives no default rotation.
    if (edge != nullptr && edge->hasDefault() && edge->getDefault() >= 1 && edge->getDefault() <= 4) {
        std::list<RangeDouble *> rotation;
        Util::convertRotation(edge->getDefault(), rotation);
        // Slots 4 and 5 hold the shifts, and the lower bounds of the rotation's parts fill the
        // slots from 0. The rotation must therefore have no more than four parts, or it would
        // overwrite the shifts.
        double values[6] = {0, 0, 0, 0, shiftX, shiftY};
        int i = 0;
        for (RangeDouble *part : rotation) {
            values[i++] = part->getLower();
            delete part;
        }
        matrix->setDefault(values);
    }
}

// Splits the stitching codes over two states: code 1 becomes NoOp 1, and other codes become
// StitchType values together with NoOp 0. If the second state cannot be created, the result is
// false but the NoOp state is already attached.
bool DevCapWriter::writeStitchingTypeElements(CapAttribute *capability, XMLUtil::DOMElement *target, bool relative) {
    auto *codes = dynamic_cast<CapIntegerType *>(capability);
    if (codes == nullptr || target == nullptr) return false;
    const std::string name = codes->getName();
    XMLUtil::DOMDocument *document = target->getOwnerDocument();
    std::unique_ptr<CapIntegerType> noOp(new CapIntegerType("NoOp"));
    // Keeps the source capability's name, while the state element made from it below is named
    // StitchType.
    std::unique_ptr<CapIntegerType> types(new CapIntegerType(name));
    const auto other = [&](long code) {
        types->addValue(code);
        addOnce(noOp.get(), 0);
    };
    for (const RangeLong *range : codes->getRangeList()) {
        // Only 1 to 4 have tokens: the codes of a range outside them count
        // as one step, at the first of them, so a wide range ends at once.
        const long lower = range->getLower();
        const long upper = range->getUpper();
        if (upper < lower) continue; // an open range lists no code
        // Reset for each range, so each one can contribute one code from outside 1 to 4.
        bool outsideSeen = false;
        const auto outside = [&](long code) {
            if (!outsideSeen) other(code);
            outsideSeen = true;
        };
        // For the range -3 to 6 this adds -3, the loop handles 1 to 4, and the upper end adds
        // nothing as the outside step is used up. For 7 to 9 the loop does not run and the last
        // line adds 7.
        if (lower < 1) outside(lower);
        for (long code = std::max(lower, 1L); code <= std::min(upper, 4L); ++code) {
            if (code == 1) {
                noOp->addValue(1);
            } else {
                other(code);
            }
        }
        if (upper > 4) outside(std::max(lower, 5L));
    }
    // The default goes to one state only: 1 to NoOp, other codes to StitchType.
    if (codes->hasDefault()) {
        if (codes->getDefault() == 1) {
            noOp->setDefault(1);
        } else {
            types->setDefault(codes->getDefault());
        }
    }

    const std::string process = JDFUtil::JDFPathToDevCapPath("StitchingParams", relative);
    const auto attach = [&](XMLUtil::DOMElement *state) {
        // An empty path means that the states belong directly on the target, which is what a lone
        // process name gives in relative mode. The target also serves when the container could not
        // be made.
        XMLUtil::DOMElement *parent = process.empty() ? target : XMLUtil::createElementByPathName(target, process);
        (parent != nullptr ? parent : target)->appendChild(state);
    };
    // The state is created unattached but from the target's own document, as DOM does not let a
    // node be appended to a tree of another document.
    XMLUtil::DOMElement *noOpState = StateWriter::createStateElement(noOp.get(), "BooleanState", "NoOp", document);
    if (noOpState == nullptr) {
        DevCapUtil::OUT(kStateFailed + name);
        return false;
    }
    attach(noOpState);
    XMLUtil::DOMElement *typeState = StateWriter::createStateElement(types.get(), "EnumerationState", "StitchType", document);
    if (typeState == nullptr) {
        DevCapUtil::OUT(kStateFailed + name);
        return false;
    }
    attach(typeState);
    return true;
}

// Sorts the fold names: "None" becomes NoOp 1, the output bin name gets its own state, and the
// rest stay in the catalog. The values None, velacrest:OutputBinOnly and F4-1 give NoOp {1, 0},
// OutputBinOnly {1, 0} and a catalog of F4-1.
bool DevCapWriter::writeFoldingTypeElements(CapAttribute *capability, XMLUtil::DOMElement *target, std::string jdfPath,
                                            bool relative) {
    auto *folds = dynamic_cast<CapStringType *>(capability);
    if (folds == nullptr || target == nullptr) return false;
    std::unique_ptr<CapIntegerType> noOp(new CapIntegerType("NoOp"));
    std::unique_ptr<CapStringType> catalog(new CapStringType(folds->getName()));
    std::unique_ptr<CapIntegerType> outputBinOnly;
    const std::vector<LocalizedString *> values = folds->getValueList();
    for (const LocalizedString *value : values) {
        const std::string text = value->getName();
        if (text == "None") {
            noOp->addValue(1);
        } else if (text == "velacrest:OutputBinOnly" && !outputBinOnly) {
            made(outputBinOnly, "velacrest:OutputBinOnly")->addValue(1);
        } else {
            catalog->addValue(text);
        }
        // Runs for each value, "None" included, so NoOp allows 0 as soon as the list holds
        // anything.
        addOnce(noOp.get(), 0);
    }
    if (folds->hasDefault()) {
        const std::string text = folds->getDefault();
        if (text == "None") {
            noOp->setDefault(1);
        } else if (text == "velacrest:OutputBinOnly") {
            // Creates the capability if the list did not name it, so a default alone is enough to
            // have the OutputBinOnly state written.
            made(outputBinOnly, "velacrest:OutputBinOnly")->setDefault(1);
        } else {
            catalog->setDefault(text);
        }
    }
    // The catalog and NoOp states are requested even when they have no values; only OutputBinOnly
    // depends on having been created.
    StateWriter::createStateElementByJDFPath(target, catalog.get(), "StringState", jdfPath, relative);
    StateWriter::createStateElementByJDFPath(target, noOp.get(), "BooleanState", "FoldingParams/@NoOp", relative);
    if (outputBinOnly) {
        // With listed values the setting may also be off; when only the default brought it in and
        // the list is empty, 0 is not added.
        if (!values.empty()) outputBinOnly->addValue(0);
        StateWriter::createStateElementByJDFPath(target, outputBinOnly.get(), "BooleanState",
                                                 "FoldingParams/@velacrest:OutputBinOnly", relative);
    }
    return true;
}

// Reads one sheet range attribute of a process and stores it under the given name. "2 ~ 50"
// becomes the range 2 to 50, and "20" the single value 20. A missing DevCaps element or attribute
// stores nothing.
void DevCapReader::readSheetRanges(std::string name, XMLUtil::DOMElement *root, CapabilityMap &map,
                                   const char *process, const char *attribute) {
    XMLUtil::DOMElement *devCaps = processDevCaps(root, process);
    if (devCaps == nullptr) return;
    std::string text = XMLUtil::getAttributeByPathName(devCaps, std::string("@") + attribute);
    if (text.empty()) return;
    // Removes the blanks around the separator. The search resumes one character on, just past the
    // "~" that was put in.
    for (std::size_t at = text.find(" ~ "); at != std::string::npos; at = text.find(" ~ ", at + 1)) {
        text.replace(at, 3, "~");
    }
    std::unique_ptr<CapIntegerType> range(new CapIntegerType(name));
    if (text.find('~') == std::string::npos) {
        range->addValue(leadingInteger(text));
    } else {
        std::vector<std::string> pieces;
        Util::tokenize(text, pieces, "~");
        // Fewer than two numbers around the "~": stored without values.
        if (pieces.size() >= 2) range->addRange(leadingInteger(pieces[0]), leadingInteger(pieces[1]));
    }
    // Ownership passes to the insert here; until then the unique_ptr frees the capability if
    // something throws.
    noDuplicationInsert(map, name, range.release());
}

// The four readers from here on differ only in process and attribute, and each must name the same
// pair as its writer below for a range to survive writing and reading back.
void DevCapReader::readBindingSheetRanges(std::string name, XMLUtil::DOMElement *root, CapabilityMap &map) {
    readSheetRanges(name, root, map, kRing, "velacrest:RingBindSheetRange");
}

void DevCapReader::readFoldingRanges(std::string name, XMLUtil::DOMElement *root, CapabilityMap &map) {
    readSheetRanges(name, root, map, "FoldingParams", "velacrest:HalfFoldSheetRange");
}

// Shares StitchingParams with readStitchingRanges, so the attribute alone keeps the two ranges
// apart.
void DevCapReader::readStitchingSaddleRanges(std::string name, XMLUtil::DOMElement *root, CapabilityMap &map) {
    readSheetRanges(name, root, map, "StitchingParams", "velacrest:SaddleStitchSheetRange");
}

void DevCapReader::readStitchingRanges(std::string name, XMLUtil::DOMElement *root, CapabilityMap &map) {
    readSheetRanges(name, root, map, "StitchingParams", "velacrest:StitchSheetRange");
}

// Writes a range as an attribute of the process's DevCaps element, reusing an existing element and
// creating one otherwise. The capability must be a CapIntegerType, and its ranges are left
// unchanged.
void DevCapWriter::writeRangesDevcaps(CapAttribute *capability, XMLUtil::DOMElement *root, const char *process,
                                      std::string attribute, bool relative) {
    auto *ranges = dynamic_cast<CapIntegerType *>(capability);
    if (ranges == nullptr || root == nullptr) return;
    XMLUtil::DOMElement *devCaps = processDevCaps(root, process);
    const std::vector<RangeLong *> list = ranges->getRangeList();
    // Only the last range is written, so with several the earlier ones have no effect. An upper
    // bound below 0 means there is nothing to write.
    if (list.empty() || list.back()->getUpper() < 0) return;
    const std::string text = list.back()->toString();
    if (devCaps == nullptr) {
        // Relative: a lone process name converts to no path, so there is no
        // DevCaps element to put the range on and nothing is written.
        const std::string path = JDFUtil::JDFPathToDevCapPath(process, relative);
        if (path.empty()) return;
        // The path ends one step below DevCaps, so the attribute belongs on the parent of the
        // element just made. The node type is checked because a parent can also be a document, for
        // which the cast below would be wrong.
        XMLUtil::DOMElement *devCap = XMLUtil::createElementByPathName(root, path);
        if (devCap == nullptr || devCap->getParentNode() == nullptr ||
            devCap->getParentNode()->getNodeType() != xercesc::DOMNode::ELEMENT_NODE) {
            return;
        }
        devCaps = static_cast<XMLUtil::DOMElement *>(devCap->getParentNode());
    }
    // Attribute and process match those given to readSheetRanges, which finds the text again under
    // the same name.
    XMLUtil::setAttributeByPathName(devCaps, "@" + attribute, text, 0);
}

// Like its three siblings below, this returns nothing, so a range that was not written is not
// reported to the caller.
void DevCapWriter::writeBindingRanges(CapAttribute *capability, XMLUtil::DOMElement *target, bool relative) {
    writeRangesDevcaps(capability, target, kRing, "velacrest:RingBindSheetRange", relative);
}

void DevCapWriter::writeFoldingRanges(CapAttribute *capability, XMLUtil::DOMElement *target, bool relative) {
    writeRangesDevcaps(capability, target, "FoldingParams", "velacrest:HalfFoldSheetRange", relative);
}

// Goes on the same DevCaps element as the plain stitching range; whichever is written second finds
// the element already there and adds its own attribute.
void DevCapWriter::writeStitchingSaddleRanges(CapAttribute *capability, XMLUtil::DOMElement *target, bool relative) {
    writeRangesDevcaps(capability, target, "StitchingParams", "velacrest:SaddleStitchSheetRange", relative);
}

void DevCapWriter::writeStitchingRanges(CapAttribute *capability, XMLUtil::DOMElement *target, bool relative) {
    writeRangesDevcaps(capability, target, "StitchingParams", "velacrest:StitchSheetRange", relative);
}
