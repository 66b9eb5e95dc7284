/*
 * Holds an integer capability as a set of ranges plus one optional default, and leaves the range
 * arithmetic to numeric_capability. A single value is stored as a range whose two bounds are
 * equal, so isValid and getRangeList need no separate case for it.
 */
#include "CapIntegerType.h"

#include "NumericCapability.h"
#include "RequiredDefault.h"

#include <utility>

namespace {

const char kUnnamed[] = " ";

} // namespace

CapIntegerType::CapIntegerType(std::string name)
    : CapAttribute(EAttrType::INTEGER_TYPE, std::move(name)) {}

CapIntegerType::CapIntegerType() : CapIntegerType(kUnnamed) {}

CapIntegerType::~CapIntegerType() = default;

long CapIntegerType::getDefault() const { return defaultValue; }

bool CapIntegerType::setDefault(long value) {
    // Asked before the fields change, so an exception from here leaves the previous default and
    // its flag intact.
    required_default::refuseIfRequired(getName());
    defaultValue = value;
    defaultSet = true;
    return true;
}

bool CapIntegerType::hasDefault() const { return defaultSet; }

bool CapIntegerType::addValue(long value) { return addRange(value, value); }

bool CapIntegerType::addRange(long lower, long upper) {
    return numeric_capability::addRange(ranges, defaultSet, defaultValue, lower, upper);
}

// The pointers refer to ranges this object keeps; callers must not delete them.
std::vector<RangeLong *> CapIntegerType::getRangeList() const {
    return numeric_capability::borrowed(ranges);
}

bool CapIntegerType::isValid(long value) const {
    return numeric_capability::isValid(ranges, value);
}

void CapIntegerType::setRequired(std::string value) { required = std::move(value); }

std::string CapIntegerType::getRequired() const { return required; }
