/*
 * sheaf_calibration_type.cpp - calibration types ("SHEAF_CALIBRATION_TYPE"):
 * a device calibration by product, screen and accuracy, with its curves.
 */
#include "calibrationTypeAttrInfo.h"
#include "sheaf_type_support.h"

namespace {

const char kType[] = "SHEAF_CALIBRATION_TYPE";
const char kProductPlaceholder[] = "productID";

const sheaf::Rule kRules[] = {
    sheaf::required("calibration-type-product-id"),
    sheaf::notBlank("calibration-type-product-id"),
    sheaf::onOff("calibration-type-read-only", sheaf::kThreeStateText),
};

int makeCalibrationType(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    return newCalibrationType(fresh, kProductPlaceholder);
}

const sheaf::TypeDesc kCalibrationType = {
    kType,
    calibrationTypeAttrInfo,
    calibrationTypeAttrInfoRows,
    sizeof(sheaf_calibration_type_s),
    nullptr,
    sheaf::checkByRules<kRules>,
    destroyCalibrationType,
    getCalibrationTypeAttrValue,
    setCalibrationTypeAttrValue,
    cloneCalibrationType,
    compareCalibrationType,
};

} // namespace

extern "C" {

/* newCalibrationType() - a calibration type of a product identifier, which must not be blank. */
SHEAF_API int newCalibrationType(sheaf_int_object_s **out, const char *product_id) {
    sheaf::Builder b(kCalibrationType, out);
    b.text("calibration-type-product-id", product_id);
    return b.finish();
}

/* The seven-function pattern over calibrationTypeAttrInfo. */
SHEAF_API void destroyCalibrationType(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kCalibrationType, obj, "destroyCalibrationType");
}
SHEAF_API sheaf_int_attr_s *getCalibrationTypeAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kCalibrationType, data, name);
}
SHEAF_API int setCalibrationTypeAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kCalibrationType, data, attr);
}
SHEAF_API int cloneCalibrationType(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kCalibrationType, out, src, makeCalibrationType);
}
SHEAF_API int compareCalibrationType(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kCalibrationType, a, b);
}
SHEAF_API int getCalibrationTypeAttributes(char ***names) {
    return sheaf::typeAttributes(kCalibrationType, names);
}

} // extern "C"
