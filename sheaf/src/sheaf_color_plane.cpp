/*
 * sheaf_color_plane.cpp - colour planes ("SHEAF_COLOR_PLANE"): special
 * colorants such as clear or white toner, with their process-colour
 * equivalent and the pages and objects they print on.
 */
#include "colorPlaneAttrInfo.h"
#include "sheaf_type_support.h"

namespace {

const char kType[] = "SHEAF_COLOR_PLANE";
const char kNamePlaceholder[] = "Tarvo High Gloss Clear";

const char kShareText[] =
    "Attempted to set %s to %g, must be in the range [0.0, 1.0] or equal to -1.\n";

const sheaf::Rule kRules[] = {
    sheaf::required("color-plane-name"),
    sheaf::notBlank("color-plane-name"),
    sheaf::realRange("color-plane-color-black", kShareText, 0, 1),
    sheaf::realRange("color-plane-color-cyan", kShareText, 0, 1),
    sheaf::realRange("color-plane-color-magenta", kShareText, 0, 1),
    sheaf::realRange("color-plane-color-yellow", kShareText, 0, 1),
    sheaf::realRange("color-plane-curve-end-y", kShareText, 0, 1),
};

int makeColorPlane(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    return newColorPlane(fresh, kNamePlaceholder);
}

const sheaf::TypeDesc kColorPlane = {
    kType,
    colorPlaneAttrInfo,
    colorPlaneAttrInfoRows,
    sizeof(sheaf_color_plane_s),
    nullptr,
    sheaf::checkByRules<kRules>,
    destroyColorPlane,
    getColorPlaneAttrValue,
    setColorPlaneAttrValue,
    cloneColorPlane,
    compareColorPlane,
};

} // namespace

extern "C" {

/* newColorPlane() - a colour plane of a colorant name, which must not be blank. */
SHEAF_API int newColorPlane(sheaf_int_object_s **out, const char *name) {
    sheaf::Builder b(kColorPlane, out);
    b.text("color-plane-name", name);
    return b.finish();
}

/* The seven-function pattern over colorPlaneAttrInfo. */
SHEAF_API void destroyColorPlane(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kColorPlane, obj, "destroyColorPlane");
}
SHEAF_API sheaf_int_attr_s *getColorPlaneAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kColorPlane, data, name);
}
SHEAF_API int setColorPlaneAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kColorPlane, data, attr);
}
SHEAF_API int cloneColorPlane(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kColorPlane, out, src, makeColorPlane);
}
SHEAF_API int compareColorPlane(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kColorPlane, a, b);
}
SHEAF_API int getColorPlaneAttributes(char ***names) {
    return sheaf::typeAttributes(kColorPlane, names);
}

} // extern "C"
