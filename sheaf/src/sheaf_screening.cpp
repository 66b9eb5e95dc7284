/*
 * sheaf_screening.cpp - screenings ("SHEAF_SCREENING"): the halftone
 * screen family, frequency and spot function of a job or of some objects.
 */
#include "scAttrInfo.h"
#include "sheaf_type_support.h"

namespace {

const char kType[] = "SHEAF_SCREENING";

const sheaf::Rule kRules[] = {
    sheaf::onOff("screening-read-only",
                 "Attempted to set %s to %i, must be \t\t\t\t\t\t\ttrue, false, or not_set.\n"),
    sheaf::realRange("screening-frequency", "%s must be set >= 0.", 0),
};

int makeScreening(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    return newScreeningEmpty(fresh);
}

const sheaf::TypeDesc kScreening = {
    kType,
    scAttrInfo,
    scAttrInfoRows,
    sizeof(sheaf_screening_s),
    nullptr,
    sheaf::checkByRules<kRules>,
    destroyScreening,
    getScreeningAttrValue,
    setScreeningAttrValue,
    cloneScreening,
    compareScreening,
};

} // namespace

extern "C" {

/* newScreeningEmpty() - a screening with nothing set. */
SHEAF_API int newScreeningEmpty(sheaf_int_object_s **out) {
    sheaf::Builder b(kScreening, out);
    return b.finish();
}

/* newScreening() - a screening of a family and a frequency (0 or more). */
SHEAF_API int newScreening(sheaf_int_object_s **out, const char *family, double frequency) {
    sheaf::Builder b(kScreening, out);
    b.text("screening-family", family);
    b.real("screening-frequency", frequency);
    return b.finish();
}

/* The seven-function pattern over scAttrInfo. */
SHEAF_API void destroyScreening(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kScreening, obj, "destroyScreening");
}
SHEAF_API sheaf_int_attr_s *getScreeningAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kScreening, data, name);
}
SHEAF_API int setScreeningAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kScreening, data, attr);
}
SHEAF_API int cloneScreening(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kScreening, out, src, makeScreening);
}
SHEAF_API int compareScreening(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kScreening, a, b);
}
SHEAF_API int getScreeningAttributes(char ***names) {
    return sheaf::typeAttributes(kScreening, names);
}

} // extern "C"
