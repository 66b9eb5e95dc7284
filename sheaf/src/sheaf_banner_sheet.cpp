/*
 * sheaf_banner_sheet.cpp - banner sheets ("SHEAF_BANNER_SHEET"): a sheet
 * with a text at the start or end of a job.
 */
#include "banner_sheetAttrInfo.h"
#include "sheaf_type_support.h"

namespace {

const char kType[] = "SHEAF_BANNER_SHEET";

const sheaf::Rule kRules[] = {
    sheaf::required("banner-sheet-type"),
};

int makeBannerSheet(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    return newBannerSheet(fresh, SHEAF_BANNER_SHEET_NONE);
}

const sheaf::TypeDesc kBannerSheet = {
    kType,
    banner_sheetAttrInfo,
    banner_sheetAttrInfoRows,
    sizeof(sheaf_banner_sheet_s),
    nullptr,
    sheaf::checkByRules<kRules>,
    destroyBannerSheet,
    getBannerSheetAttrValue,
    setBannerSheetAttrValue,
    cloneBannerSheet,
    compareBannerSheet,
};

} // namespace

extern "C" {

/* newBannerSheet() - a banner sheet of a type. */
SHEAF_API int newBannerSheet(sheaf_int_object_s **out, sheaf_banner_sheet_type_t type) {
    sheaf::Builder b(kBannerSheet, out);
    b.integer("banner-sheet-type", type);
    return b.finish();
}

/* The seven-function pattern over banner_sheetAttrInfo. */
SHEAF_API void destroyBannerSheet(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kBannerSheet, obj, "destroyBannerSheet");
}
SHEAF_API sheaf_int_attr_s *getBannerSheetAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kBannerSheet, data, name);
}
SHEAF_API int setBannerSheetAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kBannerSheet, data, attr);
}
SHEAF_API int cloneBannerSheet(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kBannerSheet, out, src, makeBannerSheet);
}
SHEAF_API int compareBannerSheet(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kBannerSheet, a, b);
}
SHEAF_API int getBannerSheetAttributes(char ***names) {
    return sheaf::typeAttributes(kBannerSheet, names);
}

} // extern "C"
