/*
 * sheaf_rip_params.cpp - RIP parameters ("SHEAF_RIP_PARAMS"): the device's
 * rendering switches and modes. Every value is stored as given.
 */
#include "ripParamsAttrInfo.h"
#include "sheaf_type_support.h"

namespace {

const char kType[] = "SHEAF_RIP_PARAMS";
constexpr int kValues = ripParamsAttrInfoRows - 1;

/* Placeholders of a clone, in table order. */
const int kPlaceholders[kValues] = {1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0};

int makeRipParams(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    const int *v = kPlaceholders;
    return newRipParams(fresh, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                        v[11]);
}

const sheaf::TypeDesc kRipParams = {
    kType,
    ripParamsAttrInfo,
    ripParamsAttrInfoRows,
    sizeof(sheaf_rip_params_s),
    nullptr,
    nullptr,
    destroyRipParams,
    getRipParamsAttrValue,
    setRipParamsAttrValue,
    cloneRipParams,
    compareRipParamsAttrValue,
};

} // namespace

extern "C" {

/* newRipParams() - RIP parameters with all twelve values, in table order. */
SHEAF_API int newRipParams(sheaf_int_object_s **out, int black_detection, int brightness,
                           int combined_separations, int create_master, int digital_press_mode,
                           int image_smooth, int mirror, int negative, int print_mode,
                           int remove_white_ppt_background, int text_graphic_enhancement,
                           int use_master) {
    const int values[kValues] = {black_detection,
                                 brightness,
                                 combined_separations,
                                 create_master,
                                 digital_press_mode,
                                 image_smooth,
                                 mirror,
                                 negative,
                                 print_mode,
                                 remove_white_ppt_background,
                                 text_graphic_enhancement,
                                 use_master};
    sheaf::Builder b(kRipParams, out);
    for (int i = 0; i < kValues; ++i)
        b.integer(ripParamsAttrInfo[i].name, values[i]);
    return b.finish();
}

/* The seven-function pattern over ripParamsAttrInfo. */
SHEAF_API void destroyRipParams(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kRipParams, obj, "destroyRipParams");
}
SHEAF_API sheaf_int_attr_s *getRipParamsAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kRipParams, data, name);
}
SHEAF_API int setRipParamsAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kRipParams, data, attr);
}
SHEAF_API int cloneRipParams(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kRipParams, out, src, makeRipParams);
}
SHEAF_API int compareRipParamsAttrValue(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kRipParams, a, b);
}
SHEAF_API int getRipParamsAttributes(char ***names) {
    return sheaf::typeAttributes(kRipParams, names);
}

} // extern "C"
