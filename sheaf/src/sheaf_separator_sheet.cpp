/*
 * sheaf_separator_sheet.cpp - separator sheets ("SHEAF_SEPARATOR_SHEET"):
 * job sheets at the start or end of a job and slip sheets between copies.
 */
#include "sheaf_type_support.h"
#include "ssAttrInfo.h"

#include <cstring>

namespace {

const char kType[] = "SHEAF_SEPARATOR_SHEET";

/* The amount refuses 0, its not-set value, too: once given it stays given. */
const char kAmount[] = "separator-sheet-amount";

const sheaf::Rule kRules[] = {
    sheaf::required("separator-sheet-type"),
};

/* The amount refuses 0, its not-set value, too: once given it stays given. */
int checkAmount(const char *name, const sheaf_int_attr_s *attr) {
    int amount = 0;
    if (std::strcmp(name, kAmount) != 0 || !sheaf::firstInt(attr, &amount) || amount > 0)
        return SHEAF_OK;
    sheaf_trace(sheaf::kPositiveText, name, amount);
    return SHEAF_ERR_INVALID;
}

int checkSeparatorSheet(void *, const char *name, sheaf_int_attr_s *attr) {
    int status = checkAmount(name, attr);
    if (status != SHEAF_OK) return status;
    return sheaf::runRules(kRules, name, attr);
}

int makeSeparatorSheet(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    return newSeparatorSheet(fresh, SHEAF_SEPARATOR_SHEET_HEADER, nullptr);
}

const sheaf::TypeDesc kSeparatorSheet = {
    kType,
    ssAttrInfo,
    ssAttrInfoRows,
    sizeof(sheaf_separator_sheet_s),
    nullptr,
    checkSeparatorSheet,
    destroySeparatorSheet,
    getSeparatorSheetAttrValue,
    setSeparatorSheetAttrValue,
    cloneSeparatorSheet,
    compareSeparatorSheet,
};

} // namespace

extern "C" {

/*
 * newSeparatorSheet() - a separator sheet of a type.
 *
 * The media (or none) becomes the sheet's; on failure it stays the caller's.
 */
SHEAF_API int newSeparatorSheet(sheaf_int_object_s **out, sheaf_separator_sheet_t type,
                                sheaf_int_object_s *media) {
    sheaf::Builder b(kSeparatorSheet, out);
    b.given("separator-sheet-media", media);
    b.integer("separator-sheet-type", type);
    return b.finish();
}

/* The seven-function pattern over ssAttrInfo. */
SHEAF_API void destroySeparatorSheet(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kSeparatorSheet, obj, "destroySeparatorSheet");
}
SHEAF_API sheaf_int_attr_s *getSeparatorSheetAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kSeparatorSheet, data, name);
}
SHEAF_API int setSeparatorSheetAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kSeparatorSheet, data, attr);
}
SHEAF_API int cloneSeparatorSheet(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kSeparatorSheet, out, src, makeSeparatorSheet);
}
SHEAF_API int compareSeparatorSheet(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kSeparatorSheet, a, b);
}
SHEAF_API int getSeparatorSheetAttributes(char ***names) {
    return sheaf::typeAttributes(kSeparatorSheet, names);
}

} // extern "C"
