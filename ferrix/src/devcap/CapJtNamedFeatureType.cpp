/*
 * Ties one libsheaf object handle to a string-typed attribute with a fixed name, and carries an
 * optional default text beside it. The handle is destroyed together with the attribute.
 */
#include "CapJtNamedFeatureType.h"

#include <utility>

namespace {

const char kName[] = "dummy";

} // namespace

CapJtNamedFeatureType::CapJtNamedFeatureType(sheaf_int_object_s *namedFeature)
    : CapAttribute(EAttrType::STRING_TYPE, kName), namedFeature(namedFeature) {}

CapJtNamedFeatureType::~CapJtNamedFeatureType() {
    if (namedFeature != nullptr) destroy(namedFeature);
}

// Lends the handle, which must not be destroyed or used after this object is gone.
sheaf_int_object_s *CapJtNamedFeatureType::getJtNamedFeature() const { return namedFeature; }

void CapJtNamedFeatureType::setDefault(std::string value) {
    defaultValue = std::move(value);
    defaultSet = true;
}

std::string CapJtNamedFeatureType::getDefault() const { return defaultValue; }

bool CapJtNamedFeatureType::hasDefault() const { return defaultSet; }
