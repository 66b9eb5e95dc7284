/*
 * Turns capability states read from XML into the capability classes the model works with, and
 * places results in a map or under a parent object. The conversions build new objects and leave
 * their source with the caller, who still has to free it. The copies in numeric_copies also serve
 * DevCapWriter, while the checks of defaults are forwarded to DefaultValidation. The methods
 * defined here share no state, so they can be called in any order.
 */
#include "DevCapReader.h"

#include "DefaultValidation.h"
#include "DevCapJtObjectMap.h"
#include "DeviceCapFactory.h"
#include "NumericCopies.h"
#include "StateReader.h"
#include "Util.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace {

// Truncated toward zero, saturated at the bounds of long (NaN: 0).
long truncated(double value) {
    // NaN fails both comparisons below, so without this test it would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) return 0;
    // With a 64-bit long this bound becomes 2^63 as a double, one above LONG_MAX. Equality must
    // therefore saturate too, as casting 2^63 itself would overflow.
    if (value >= static_cast<double>(LONG_MAX)) return LONG_MAX;
    if (value <= static_cast<double>(LONG_MIN)) return LONG_MIN;
    return static_cast<long>(value);
}

std::string pairText(long x, long y) { return std::to_string(x) + " " + std::to_string(y); }

// One XY entry: "x y" for single values on both sides, else the lower
// bounds, " ~ " and the upper bounds; a missing side writes 1.
std::string entryText(const RangeLong *x, const RangeLong *y) {
    // A missing side counts as single. So x 10..10 with y 20..20 gives "10 20", while x 10..50
    // without y gives "10 1 ~ 50 1".
    const bool single = (x == nullptr || x->getLower() == x->getUpper()) &&
                        (y == nullptr || y->getLower() == y->getUpper());
    const long x1 = x ? x->getLower() : 1, x2 = x ? x->getUpper() : 1;
    const long y1 = y ? y->getLower() : 1, y2 = y ? y->getUpper() : 1;
    if (single) return pairText(x1, y1);
    return pairText(x1, y1) + " ~ " + pairText(x2, y2);
}

} // namespace

namespace numeric_copies {

// Never returns null: a null source gives a capability without values. The caller owns the result
// and keeps the source.
CapIntegerType *validateBooleanState(CapIntegerType *source, const std::string &name) {
    std::unique_ptr<CapIntegerType> kept(new CapIntegerType(name));
    if (source == nullptr) return kept.release();
    for (const RangeLong *range : source->getRangeList()) {
        const long value = range->getLower();
        // Only the single values 0 and 1 pass. A range 0..1 is dropped whole, not split into its
        // two values.
        if (value == range->getUpper() && (value == 0 || value == 1)) kept->addValue(value);
    }
    // The default survives only if it equals the lower bound of a range that was kept, so a
    // default of 2 is lost together with the value 2.
    if (source->hasDefault()) {
        for (const RangeLong *range : kept->getRangeList()) {
            if (range->getLower() == source->getDefault()) {
                kept->setDefault(source->getDefault());
                break;
            }
        }
    }
    return kept.release();
}

// The result is a separate object owned by the caller. It is null when the source is null or the
// factory makes nothing for the name.
CapDoubleType *copy(CapDoubleType *source, const std::string &name) {
    if (source == nullptr) return nullptr;
    DeviceCapFactory factory;
    CapDoubleType *copied = factory.newCapDoubleType(name);
    if (copied == nullptr) return nullptr;
    for (const RangeDouble *range : source->getRangeList()) copied->addRange(range->getLower(), range->getUpper());
    if (source->hasDefault()) copied->setDefault(source->getDefault());
    return copied;
}

} // namespace numeric_copies

DevCapReader::DevCapReader() = default;

DevCapReader::~DevCapReader() = default;

// The map takes over the capability. One already stored under the name is deleted first, so
// pointers to it held elsewhere become invalid.
void DevCapReader::noDuplicationInsert(CapabilityMap &map, std::string name, CapAttribute *capability) {
    const auto found = map.find(name);
    if (found != map.end()) {
        delete found->second;
        map.erase(found);
    }
    map.emplace(name, capability);
}

CapIntegerType *DevCapReader::convertStringToInteger(std::string name, CapAttribute *capability,
                                                     std::string kind) {
    std::unique_ptr<CapIntegerType> codes(new CapIntegerType(name));
    auto *text = dynamic_cast<CapStringType *>(capability);
    // A null or non-text capability gives an empty integer capability, not null.
    // DevCapWriter::convertIntegerToString, the opposite direction, returns null in that case.
    if (text == nullptr) return codes.release();
    for (const LocalizedString *value : text->getValueList()) {
        codes->addValue(DevCapJtObjectMap::getSHEAFEnumIntValue(name, value->getName(), kind));
    }
    if (text->hasDefault()) {
        // The default goes through the same lookup as the values, with the same name and kind, so
        // both end up in one set of codes.
        codes->setDefault(DevCapJtObjectMap::getSHEAFEnumIntValue(name, text->getDefault(), kind));
    }
    return codes.release();
}

CapIntegerType *DevCapReader::validateBooleanState(CapIntegerType *source, std::string name) {
    return numeric_copies::validateBooleanState(source, name);
}

CapIntegerType *DevCapReader::copyToCapIntegerType(CapDoubleType *source, std::string name) {
    if (source == nullptr) return nullptr;
    DeviceCapFactory factory;
    CapIntegerType *copied = factory.newCapIntegerType(name);
    if (copied == nullptr) return nullptr;
    for (const RangeDouble *range : source->getRangeList()) {
        // Both bounds lose their fraction toward zero: 1.2..3.9 becomes 1..3, and -1.5 becomes -1.
        copied->addRange(truncated(range->getLower()), truncated(range->getUpper()));
    }
    if (source->hasDefault()) copied->setDefault(truncated(source->getDefault()));
    return copied;
}

CapDoubleType *DevCapReader::copyToCapDoubleType(CapDoubleType *source, std::string name) {
    return numeric_copies::copy(source, name);
}

CapAttribute *DevCapReader::valid(CapAttribute *capability) { return DefaultValidation::valid(capability); }

CapIntegerType *DevCapReader::capAsNonExtensibleEnum(std::string name, CapIntegerType *capability) {
    return DefaultValidation::capAsNonExtensibleEnum(name, capability);
}

CapAttribute *DevCapReader::validateGeneric(CapAttribute *capability) {
    return DefaultValidation::validateGeneric(capability);
}

CapStringType *DevCapReader::validateCapStringDefault(CapStringType *capability) {
    return DefaultValidation::validateCapStringDefault(capability);
}

CapIntegerType *DevCapReader::validateCapIntegerDefault(CapIntegerType *capability) {
    return DefaultValidation::validateCapIntegerDefault(capability);
}

CapDoubleType *DevCapReader::validateCapDoubleDefault(CapDoubleType *capability) {
    return DefaultValidation::validateCapDoubleDefault(capability);
}

// Pairs the lists by position and adds one text per pair. With x holding 10..10 and 5..9 and y
// holding only 20..20, the texts are "10 20" and "5 1 ~ 9 1". The ranges are only read and stay
// with the caller.
void DevCapReader::addValuesToCapStringsLong(CapStringType *capability, std::list<RangeLong *> x,
                                             std::list<RangeLong *> y) {
    if (capability == nullptr) return;
    const std::size_t shorter = std::min(x.size(), y.size());
    auto xi = x.begin();
    auto yi = y.begin();
    for (std::size_t i = 0; xi != x.end() || yi != y.end(); ++i) {
        // Both iterators advance before the test below, so a skipped pair does not shift the pairs
        // after it.
        const RangeLong *xr = xi != x.end() ? *xi++ : nullptr;
        const RangeLong *yr = yi != y.end() ? *yi++ : nullptr;
        // A null entry where both lists have one is skipped; beyond the
        // shorter list the missing side is written 1.
        if ((i < shorter && (xr == nullptr || yr == nullptr)) || (xr == nullptr && yr == nullptr)) continue;
        capability->addValue(Util::trim(entryText(xr, yr)));
    }
}

void DevCapReader::addNumberStateCapability(CapJtObjType *parent, XMLUtil::DOMElement *root,
                                            std::string kind, std::string jdfPath, std::string name,
                                            bool relative) {
    std::unique_ptr<CapAttribute> state(StateReader::readStateElementByJDFPath(root, name, kind, jdfPath, relative));
    if (!state || parent == nullptr) return;
    // The state may arrive as a real or an integer capability, but the parent gets a double one
    // either way: an integer range 1..5 is stored as 1.0..5.0. A state of another class adds a
    // capability with neither ranges nor default.
    std::unique_ptr<CapDoubleType> number(new CapDoubleType(name));
    if (auto *real = dynamic_cast<CapDoubleType *>(state.get())) {
        for (const RangeDouble *range : real->getRangeList()) number->addRange(range->getLower(), range->getUpper());
        if (real->hasDefault()) number->setDefault(real->getDefault());
    } else if (auto *integer = dynamic_cast<CapIntegerType *>(state.get())) {
        for (const RangeLong *range : integer->getRangeList()) {
            number->addRange(static_cast<double>(range->getLower()), static_cast<double>(range->getUpper()));
        }
        if (integer->hasDefault()) number->setDefault(static_cast<double>(integer->getDefault()));
    }
    // The parent takes over the new capability, while the state that was read is freed on return.
    parent->addChildCapability(number.release());
}
