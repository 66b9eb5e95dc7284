/*
 * sheaf_named_feature_value.cpp - named feature values
 * ("SHEAF_NAMED_FEATURE_VALUE"): one value of a named feature with its
 * display text.
 */
#include "namedFeatureValueAttrInfo.h"
#include "sheaf_type_support.h"

namespace {

const char kType[] = "SHEAF_NAMED_FEATURE_VALUE";
const char kValue[] = "named-feature-value-value";
const char kValuePlaceholder[] = "value";

// The angle brackets keep an empty value visible in the trace, as <>.
const char kValueText[] =
    "Attempted to set <%s> to <%s>. Spaces or empty strings are not allowed.\n";

// newNamedFeature passes its value text on without a check of its own, so these rules also decide
// which values a new feature accepts.
const sheaf::Rule kRules[] = {
    sheaf::requiredWith(kValue, sheaf::kNullText),
    sheaf::notBlankShown(kValue, kValueText),
    sheaf::noSpaceChar(kValue, kValueText),
};

// Must stay a text that kRules accepts, since it goes through the same constructor as a caller's
// value; with a space in it, cloning could not get its fresh object.
int makeNamedFeatureValue(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    return newNamedFeatureValue(fresh, kValuePlaceholder);
}

// kRules is a template argument of checkByRules, so it has to remain an object with static storage
// rather than a local or computed list.
const sheaf::TypeDesc kNamedFeatureValue = {
    kType,
    namedFeatureValueAttrInfo,
    namedFeatureValueAttrInfoRows,
    sizeof(sheaf_named_feature_value_s),
    nullptr,
    sheaf::checkByRules<kRules>,
    destroyNamedFeatureValue,
    getNamedFeatureValueAttrValue,
    setNamedFeatureValueAttrValue,
    cloneNamedFeatureValue,
    compareNamedFeatureValue,
};

} // namespace

extern "C" {

/* newNamedFeatureValue() - one value of a named feature; the value has no spaces. */
SHEAF_API int newNamedFeatureValue(sheaf_int_object_s **out, const char *value) {
    sheaf::Builder b(kNamedFeatureValue, out);
    b.text(kValue, value);
    // The builder's status is the result. newNamedFeature does not destroy its value object when
    // this call fails, so a failure must not leave the caller an object to free.
    return b.finish();
}

/* The seven-function pattern over namedFeatureValueAttrInfo. */
SHEAF_API void destroyNamedFeatureValue(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kNamedFeatureValue, obj, "destroyNamedFeatureValue");
}
SHEAF_API sheaf_int_attr_s *getNamedFeatureValueAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kNamedFeatureValue, data, name);
}
// Works on the data record that callSetFunction takes from the object, so it cannot see the
// object's parent or extension flag.
SHEAF_API int setNamedFeatureValueAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kNamedFeatureValue, data, attr);
}
// cloneObject turns a non-zero status from a clone operation into a null pointer, so callers going
// that way see only that the copy failed, not why.
SHEAF_API int cloneNamedFeatureValue(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kNamedFeatureValue, out, src, makeNamedFeatureValue);
}
SHEAF_API int compareNamedFeatureValue(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kNamedFeatureValue, a, b);
}
SHEAF_API int getNamedFeatureValueAttributes(char ***names) {
    return sheaf::typeAttributes(kNamedFeatureValue, names);
}

} // extern "C"
