/*
 * Describes a floating-point capability by the ranges it allows and an optional default. Range
 * checks and insertion are left to numeric_capability, and a single value is stored as a range
 * with equal bounds.
 */
#include "CapDoubleType.h"

#include "NumericCapability.h"

#include <utility>

namespace {

const char kUnnamed[] = " ";

} // namespace

CapDoubleType::CapDoubleType(std::string name)
    : CapAttribute(EAttrType::DOUBLE_TYPE, std::move(name)) {}

CapDoubleType::CapDoubleType() : CapDoubleType(kUnnamed) {}

// The base is built anew from the name, so child capabilities are not copied. Ranges are added one
// by one so that the copy has range objects of its own.
CapDoubleType::CapDoubleType(const CapDoubleType &source)
    : CapAttribute(EAttrType::DOUBLE_TYPE, source.getName()), defaultSet(source.defaultSet),
      defaultValue(source.defaultValue) {
    for (const auto &range : source.ranges) addRange(range->getLower(), range->getUpper());
}

CapDoubleType::~CapDoubleType() = default;

bool CapDoubleType::isValid(double value) const {
    return numeric_capability::isValid(ranges, value);
}

bool CapDoubleType::addRange(double lower, double upper) {
    return numeric_capability::addRange(ranges, defaultSet, defaultValue, lower, upper);
}

bool CapDoubleType::addValue(double value) { return addRange(value, value); }

std::vector<RangeDouble *> CapDoubleType::getRangeList() const {
    return numeric_capability::borrowed(ranges);
}

double CapDoubleType::getDefault() const { return defaultValue; }

// The value is not compared with the ranges, and the result is true for any value.
bool CapDoubleType::setDefault(double value) {
    defaultValue = value;
    defaultSet = true;
    return true;
}

bool CapDoubleType::hasDefault() const { return defaultSet; }
