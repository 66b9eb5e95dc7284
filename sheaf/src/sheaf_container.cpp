/*
 * sheaf_container.cpp - containers ("SHEAF_CONTAINER"): the archive file
 * that holds a document's files, by file name and MIME type.
 */
#include "containerAttrInfo.h"
#include "sheaf_type_support.h"

#include <cstring>

namespace {

const char kType[] = "SHEAF_CONTAINER";
const char kFilename[] = "container-filename";
const char kFormat[] = "container-format";
/* The creating function needs a format; a clone of a container without
 * one has it taken out again. */
const char kFormatPlaceholder[] = "application/zip";

const sheaf::Rule kRules[] = {
    sheaf::noSpaceChar(kFormat),
};

/* A format given as a value must be a text; giving none unsets it. */
int checkFormatGiven(const char *name, const sheaf_int_attr_s *attr) {
    if (std::strcmp(name, kFormat) != 0 || sheaf::vtype(attr->value_type) != sheaf::VType::String)
        return SHEAF_OK;
    for (int i = 0; i < attr->count; ++i) {
        auto *text = static_cast<const char *>(sheaf::pointerAt(attr, i));
        if (text && *text) continue;
        if (text || i == 0) {
            sheaf_trace("Invalid attempt to set %s to NULL or empty string", name);
            return SHEAF_ERR_INVALID;
        }
        break; /* nothing past a missing value is stored */
    }
    return SHEAF_OK;
}

int checkContainer(void *, const char *name, sheaf_int_attr_s *attr) {
    int status = checkFormatGiven(name, attr);
    if (status != SHEAF_OK) return status;
    return sheaf::runRules(kRules, name, attr);
}

int makeContainer(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    return newContainer(fresh, kFormatPlaceholder, nullptr);
}

const sheaf::TypeDesc kContainer = {
    kType,
    containerAttrInfo,
    containerAttrInfoRows,
    sizeof(sheaf_container_s),
    nullptr,
    checkContainer,
    destroyContainer,
    getContainerAttrValue,
    setContainerAttrValue,
    cloneContainer,
    compareContainerAttrValue,
};

bool sameValue(sheaf_int_object_s *a, sheaf_int_object_s *b, const char *name) {
    sheaf::AttrPtr va(get(a, name));
    sheaf::AttrPtr vb(get(b, name));
    return attributesEqual(va.get(), vb.get()) == 1;
}

} // namespace

extern "C" {

/*
 * newContainer() - a container of a format (MIME type) and a file name.
 *
 * 2 without trace for a missing or empty format; a missing file name
 * leaves it without a value.
 */
SHEAF_API int newContainer(sheaf_int_object_s **out, const char *format, const char *filename) {
    if (!out || !format || !*format) return SHEAF_ERR_INVALID;
    sheaf::Builder b(kContainer, out);
    b.text(kFilename, filename);
    b.text(kFormat, format);
    return b.finish();
}

/*
 * containerEquals() - 1 when a and b are one object, or two containers
 * equal in file name and format; 0 otherwise. Note the sense: 1 is equal.
 */
SHEAF_API int containerEquals(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    if (a == b) return 1;
    if (!isValid(a, kType) || !isValid(b, kType)) return 0;
    return sameValue(a, b, kFilename) && sameValue(a, b, kFormat) ? 1 : 0;
}

/* The seven-function pattern over containerAttrInfo. */
SHEAF_API void destroyContainer(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kContainer, obj, "destroyContainer");
}
SHEAF_API sheaf_int_attr_s *getContainerAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kContainer, data, name);
}
SHEAF_API int setContainerAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kContainer, data, attr);
}
SHEAF_API int cloneContainer(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kContainer, out, src, makeContainer);
}
SHEAF_API int compareContainerAttrValue(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kContainer, a, b);
}
SHEAF_API int getContainerAttributes(char ***names) {
    return sheaf::typeAttributes(kContainer, names);
}

} // extern "C"
