/*
 * sheaf_register_mark.cpp - register marks ("SHEAF_REGISTER_MARK"): the
 * marks by which front and back or the colour separations are aligned.
 */
#include "registerMarkAttrInfo.h"
#include "sheaf_type_support.h"

namespace {

const char kType[] = "SHEAF_REGISTER_MARK";

const sheaf::Rule kRules[] = {
    sheaf::notBlank("register-mark-offset-units"),
    sheaf::onOff("register-mark-off"),
    sheaf::realRange("register-mark-offset-x", sheaf::kNotNegativeRealText, 0),
    sheaf::realRange("register-mark-offset-y", sheaf::kNotNegativeRealText, 0),
    sheaf::required("register-mark-name"),
};

int makeRegisterMark(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    return newRegisterMark(fresh, SHEAF_REGISTER_MARK_NAME_REGISTER_MARK);
}

const sheaf::TypeDesc kRegisterMark = {
    kType,
    registerMarkAttrInfo,
    registerMarkAttrInfoRows,
    sizeof(sheaf_register_mark_s),
    nullptr,
    sheaf::checkByRules<kRules>,
    destroyRegisterMark,
    getRegisterMarkAttrValue,
    setRegisterMarkAttrValue,
    cloneRegisterMark,
    compareRegisterMark,
};

} // namespace

extern "C" {

/* newRegisterMark() - a register mark of a name. */
SHEAF_API int newRegisterMark(sheaf_int_object_s **out, sheaf_register_mark_name_t name) {
    sheaf::Builder b(kRegisterMark, out);
    b.integer("register-mark-name", name);
    return b.finish();
}

/* The seven-function pattern over registerMarkAttrInfo. */
SHEAF_API void destroyRegisterMark(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kRegisterMark, obj, "destroyRegisterMark");
}
SHEAF_API sheaf_int_attr_s *getRegisterMarkAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kRegisterMark, data, name);
}
SHEAF_API int setRegisterMarkAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kRegisterMark, data, attr);
}
SHEAF_API int cloneRegisterMark(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kRegisterMark, out, src, makeRegisterMark);
}
SHEAF_API int compareRegisterMark(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kRegisterMark, a, b);
}
SHEAF_API int getRegisterMarkAttributes(char ***names) {
    return sheaf::typeAttributes(kRegisterMark, names);
}

} // extern "C"
