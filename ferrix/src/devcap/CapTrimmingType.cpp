/*
 * Groups the capabilities that describe job trimming: sizes, offsets, units and the trimming type.
 * The object owns each component through a raw pointer, so setters take over what they are given
 * and the destructor deletes it. Most setters run the component through DefaultValidation before
 * storing it, while setTrimmingType rebuilds its argument so that only the codes known here
 * remain. That rebuild also decides whether the trimming is for a soft cover.
 */
#include "CapTrimmingType.h"

#include "CompoundComponent.h"
#include "DefaultValidation.h"

#include <memory>
#include <vector>

using compound_component::replace;

namespace {

const char kName[] = "JobTrimmingObject";
// Trimming-type codes: 1 None, 2 output bin only, 3 with soft-cover binding, 4 On.
const long kNone = 1;
const long kOutputBinOnly = 2;
const long kSoftCover = 3;
const long kOn = 4;

} // namespace

CapTrimmingType::CapTrimmingType() : CapAttribute(EAttrType::TRIM_TYPE, kName) {}

// Components never set are null, and deleting null does nothing.
CapTrimmingType::~CapTrimmingType() {
    delete height;
    delete width;
    delete offset;
    delete units;
    delete type;
    delete offsetHeight;
    delete offsetWidth;
}

CapDoubleType *CapTrimmingType::getTrimmingHeight() const { return height; }
CapDoubleType *CapTrimmingType::getTrimmingWidth() const { return width; }
CapDoubleType *CapTrimmingType::getTrimmingOffset() const { return offset; }
CapDoubleType *CapTrimmingType::getTrimmingOffsetHeight() const { return offsetHeight; }
CapDoubleType *CapTrimmingType::getTrimmingOffsetWidth() const { return offsetWidth; }
CapStringType *CapTrimmingType::getTrimmingUnits() const { return units; }
CapIntegerType *CapTrimmingType::getTrimmingType() const { return type; }

bool CapTrimmingType::isTrimmingForCover() const { return softCover; }

// The validated pointer is what gets stored, and replace also receives the member that held the
// previous component.
void CapTrimmingType::setTrimmingHeight(CapDoubleType *c) { replace(height, validateCapDoubleDefault(c)); }
void CapTrimmingType::setTrimmingWidth(CapDoubleType *c) { replace(width, validateCapDoubleDefault(c)); }
void CapTrimmingType::setTrimmingOffset(CapDoubleType *c) { replace(offset, validateCapDoubleDefault(c)); }
void CapTrimmingType::setTrimmingOffsetHeight(CapDoubleType *c) {
    replace(offsetHeight, validateCapDoubleDefault(c));
}
void CapTrimmingType::setTrimmingOffsetWidth(CapDoubleType *c) {
    replace(offsetWidth, validateCapDoubleDefault(c));
}
void CapTrimmingType::setTrimmingUnits(CapStringType *c) { replace(units, validateCapStringDefault(c)); }

void CapTrimmingType::setTrimmingType(CapIntegerType *given) {
    // With no ranges there is nothing to filter, so the argument is stored as it is; null is
    // passed on in the same way.
    if (given == nullptr || given->getRangeList().empty()) {
        replace(type, given);
        return;
    }
    const std::vector<RangeLong *> ranges = given->getRangeList();
    for (const RangeLong *range : ranges) {
        // Looked for in a pass of its own because the set of known codes depends on it, wherever
        // code 3 stands in the list.
        if (range->getLower() == kSoftCover) softCover = true;
    }
    // With a soft cover only 3 and 1 are kept; otherwise 1, 4 and 2.
    const std::vector<long> known =
        softCover ? std::vector<long>{kSoftCover, kNone} : std::vector<long>{kNone, kOn, kOutputBinOnly};

    // Only the name is carried over from the argument; values and default are added below. Until
    // the deletes at the end, an exception frees this copy and leaves both type and the argument
    // undeleted.
    std::unique_ptr<CapIntegerType> kept(new CapIntegerType(given->getName()));
    std::vector<long> added;
    for (const RangeLong *range : ranges) {
        // Only the lower bound counts, so a range from 1 to 4 stands for 1 alone. Without a soft
        // cover, ranges starting at 4, 7, 4 and 1 leave 4 and 1: 7 is unknown and the second 4 a
        // duplicate.
        const long value = range->getLower();
        bool isKnown = false;
        for (long code : known) isKnown = isKnown || code == value;
        bool seen = false;
        for (long code : added) seen = seen || code == value;
        if (!isKnown || seen) continue;
        kept->addValue(value);
        added.push_back(value);
    }
    if (given->hasDefault()) {
        // The default is compared with the known codes, not with the values just kept, and an
        // unknown one is dropped.
        for (long code : known) {
            if (given->getDefault() == code) kept->setDefault(code);
        }
    }
    // The caller may pass the component already stored, and deleting both would then free it
    // twice. The deletes come last because ranges still points into the argument.
    if (type != given) delete type;
    delete given;
    type = kept.release();
}

CapDoubleType *CapTrimmingType::validateCapDoubleDefault(CapDoubleType *component) {
    return DefaultValidation::validateCapDoubleDefault(component);
}

CapIntegerType *CapTrimmingType::validateCapIntegerDefault(CapIntegerType *component) {
    return DefaultValidation::validateCapIntegerDefault(component);
}

CapStringType *CapTrimmingType::validateCapStringDefault(CapStringType *component) {
    return DefaultValidation::validateCapStringDefault(component);
}
