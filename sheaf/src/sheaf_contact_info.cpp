/*
 * sheaf_contact_info.cpp - contact infos ("SHEAF_CONTACT_INFO"): the
 * company behind a job and its role. Every value is stored as given.
 */
#include "contactAttrInfo.h"
#include "sheaf_type_support.h"

namespace {

const char kType[] = "SHEAF_CONTACT_INFO";

int makeContactInfo(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    return newContactInfo(fresh);
}

const sheaf::TypeDesc kContactInfo = {
    kType,
    contactAttrInfo,
    contactAttrInfoRows,
    sizeof(sheaf_contact_info_s),
    nullptr,
    nullptr,
    destroyContactInfo,
    getContactInfoAttrValue,
    setContactInfoAttrValue,
    cloneContactInfo,
    compareContactInfo,
};

} // namespace

extern "C" {

/* newContactInfo() - a contact info with nothing set. */
SHEAF_API int newContactInfo(sheaf_int_object_s **out) {
    sheaf::Builder b(kContactInfo, out);
    return b.finish();
}

/* The seven-function pattern over contactAttrInfo. */
SHEAF_API void destroyContactInfo(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kContactInfo, obj, "destroyContactInfo");
}
SHEAF_API sheaf_int_attr_s *getContactInfoAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kContactInfo, data, name);
}
SHEAF_API int setContactInfoAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kContactInfo, data, attr);
}
SHEAF_API int cloneContactInfo(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kContactInfo, out, src, makeContactInfo);
}
SHEAF_API int compareContactInfo(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kContactInfo, a, b);
}
SHEAF_API int getContactInfoAttributes(char ***names) {
    return sheaf::typeAttributes(kContactInfo, names);
}

} // extern "C"
