#include "DefaultValidation.h"

#include "DevCapUtil.h"
#include "Util.h"

#include <sheaf.h>

#include <algorithm>

namespace {

template <typename Capability> bool someRangeHolds(const Capability *capability) {
    for (const auto *range : capability->getRangeList()) {
        if (range->isValid(capability->getDefault())) return true;
    }
    return false;
}

bool isEnumeration(const std::string &name) {
    return std::find(DevCapUtil::enumerations, DevCapUtil::enumerations + DevCapUtil::enumerationsSize,
                     name) != DevCapUtil::enumerations + DevCapUtil::enumerationsSize;
}

} // namespace

CapDoubleType *DefaultValidation::validateCapDoubleDefault(CapDoubleType *capability) {
    if (capability == nullptr || !capability->hasDefault() || capability->getRangeList().empty()) {
        return capability;
    }
    if (!someRangeHolds(capability)) capability->defaultSet = false;
    return capability;
}

CapIntegerType *DefaultValidation::validateCapIntegerDefault(CapIntegerType *capability) {
    if (capability == nullptr || !capability->hasDefault() || capability->getRangeList().empty()) {
        return capability;
    }
    if (!someRangeHolds(capability)) capability->defaultSet = false;
    return capability;
}

CapIntegerType *DefaultValidation::dropDisallowedDefault(CapIntegerType *capability) {
    if (capability != nullptr && capability->hasDefault() && !capability->isValid(capability->getDefault())) {
        capability->defaultSet = false;
    }
    return capability;
}

CapStringType *DefaultValidation::validateCapStringDefault(CapStringType *capability) {
    if (capability == nullptr || !capability->hasDefault()) return capability;
    const std::vector<LocalizedString *> values = capability->getValueList();
    if (values.empty()) return capability;
    const std::string wanted = Util::trim(capability->getDefault());
    for (const LocalizedString *value : values) {
        if (Util::trim(value->getName()) == wanted) return capability;
    }
    capability->defaultSet = false;
    return capability;
}

CapTimePeriodType *DefaultValidation::validateCapTimePeriodDefault(CapTimePeriodType *capability) {
    if (capability == nullptr || !capability->hasDefault() || capability->getRangeList().empty()) {
        return capability;
    }
    if (!someRangeHolds(capability)) capability->defaultSet = false;
    return capability;
}

CapAttribute *DefaultValidation::validateGeneric(CapAttribute *capability, bool timePeriods) {
    if (auto *text = dynamic_cast<CapStringType *>(capability)) return validateCapStringDefault(text);
    if (auto *period = dynamic_cast<CapTimePeriodType *>(capability)) {
        return timePeriods ? validateCapTimePeriodDefault(period) : capability;
    }
    if (auto *integer = dynamic_cast<CapIntegerType *>(capability)) return validateCapIntegerDefault(integer);
    if (auto *real = dynamic_cast<CapDoubleType *>(capability)) return validateCapDoubleDefault(real);
    return capability;
}

CapIntegerType *DefaultValidation::capAsNonExtensibleEnum(const std::string &name,
                                                           CapIntegerType *capability) {
    if (capability == nullptr || !capability->hasDefault()) return capability;
    capability->defaultSet = false;
    const long value = capability->getDefault();
    const bool keep = capability->getRangeList().empty()
                          ? getJDFValueFromInt(name.c_str(), static_cast<int>(value)) != nullptr
                          : someRangeHolds(capability);
    if (keep) capability->defaultSet = true;
    return capability;
}

CapAttribute *DefaultValidation::valid(CapAttribute *capability, bool timePeriods) {
    if (capability == nullptr) return nullptr;
    const std::string name = capability->getName();
    if (!isEnumeration(name)) return validateGeneric(capability, timePeriods);
    if (auto *text = dynamic_cast<CapStringType *>(capability)) {
        if (!text->hasDefault() || text->getValueList().empty()) return capability;
        const std::string current = text->getDefault();
        bool listed = false;
        for (const LocalizedString *value : text->getValueList()) listed = listed || value->getName() == current;
        text->setDefault(listed ? current : std::string());
    } else if (auto *integer = dynamic_cast<CapIntegerType *>(capability)) {
        capAsNonExtensibleEnum(name, integer);
    }
    return capability;
}
