// CapJtNamedFeatureType - one named feature of the device ("dummy"): a
// libsheaf named-feature object, owned and destroyed with the capability,
// and a default text. Its kind is STRING_TYPE, but it is no CapStringType.
#ifndef FERRIX_CAP_JT_NAMED_FEATURE_TYPE_H
#define FERRIX_CAP_JT_NAMED_FEATURE_TYPE_H

#include "ferrix_export.h"

#include "CapAttribute.h"

#include <sheaf.h>

#include <string>

class FERRIX_API CapJtNamedFeatureType : public CapAttribute {
  public:
    explicit CapJtNamedFeatureType(sheaf_int_object_s *namedFeature);
    ~CapJtNamedFeatureType() override;

    // Borrowed; owned by the capability.
    sheaf_int_object_s *getJtNamedFeature() const;
    void setDefault(std::string value);
    std::string getDefault() const;
    bool hasDefault() const;

  private:
    sheaf_int_object_s *namedFeature;
    std::string defaultValue;
    bool defaultSet = false;
};

#endif // FERRIX_CAP_JT_NAMED_FEATURE_TYPE_H
