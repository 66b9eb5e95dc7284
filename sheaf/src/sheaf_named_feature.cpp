/*
 * sheaf_named_feature.cpp - named features ("SHEAF_NAMED_FEATURE"): a
 * free-form device feature by name with its value objects.
 */
#include "namedFeatureAttrInfo.h"
#include "sheaf_type_support.h"

namespace {

const char kType[] = "SHEAF_NAMED_FEATURE";
const char kName[] = "named-feature-name";
const char kValues[] = "named-feature-values";
const char kNamePlaceholder[] = "name";
const char kValuePlaceholder[] = "value";

const char kNameText[] = "Attempted to set %s to %s. Spaces or empty strings are not allowed.\n";

// A text such as "tray 1" breaks the no-space rule, and a missing or empty name is refused as
// well. The value objects are only required here, since their texts meet their own rules in
// newNamedFeatureValue.
const sheaf::Rule kRules[] = {
    sheaf::requiredWith(kName, sheaf::kNullText),
    sheaf::notBlankShown(kName, kNameText),
    sheaf::noSpaceChar(kName, kNameText),
    sheaf::requiredWith(kValues, sheaf::kNullText),
};

// The source is ignored. Both placeholders are non-empty and free of spaces, because
// newNamedFeature checks them like a caller's texts and would otherwise refuse to make the fresh
// object.
int makeNamedFeature(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    return newNamedFeature(fresh, kNamePlaceholder, kValuePlaceholder);
}

// Entries are matched by position, so their order must follow TypeDesc. The operations listed here
// pass this same descriptor back to the shared type functions.
const sheaf::TypeDesc kNamedFeature = {
    kType,
    namedFeatureAttrInfo,
    namedFeatureAttrInfoRows,
    sizeof(sheaf_named_feature_s),
    nullptr,
    sheaf::checkByRules<kRules>,
    destroyNamedFeature,
    getNamedFeatureAttrValue,
    setNamedFeatureAttrValue,
    cloneNamedFeature,
    compareNamedFeature,
};

} // namespace

extern "C" {

/* newNamedFeature() - a feature of a name with one value object made from the value text. */
SHEAF_API int newNamedFeature(sheaf_int_object_s **out, const char *name, const char *value) {
    sheaf::Builder b(kNamedFeature, out);
    b.text(kName, name);
    // Stays null when the name was already refused, so no value object is made that would then
    // need freeing.
    sheaf_int_object_s *first = nullptr;
    if (b.status() == SHEAF_OK) b.fail(newNamedFeatureValue(&first, value));
    if (b.status() == SHEAF_OK) {
        // On success the feature owns the value object. On failure it is still held only here and
        // must be destroyed, or it would leak; destroying it after a success would leave the
        // feature with a dangling pointer.
        int status = setObjectAttribute(b.object(), kValues, first);
        if (status != SHEAF_OK) destroy(first);
        b.fail(status);
    }
    return b.finish();
}

/* The seven-function pattern over namedFeatureAttrInfo; a clone copies every value object. */
SHEAF_API void destroyNamedFeature(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kNamedFeature, obj, "destroyNamedFeature");
}
// Takes the data record, not the object: callGetFunction passes obj->data, whereas destroy, clone
// and compare get the object itself.
SHEAF_API sheaf_int_attr_s *getNamedFeatureAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kNamedFeature, data, name);
}
SHEAF_API int setNamedFeatureAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kNamedFeature, data, attr);
}
SHEAF_API int cloneNamedFeature(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kNamedFeature, out, src, makeNamedFeature);
}
SHEAF_API int compareNamedFeature(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kNamedFeature, a, b);
}
SHEAF_API int getNamedFeatureAttributes(char ***names) {
    return sheaf::typeAttributes(kNamedFeature, names);
}

} // extern "C"
