/*
 * sheaf_mark.cpp - marks ("SHEAF_MARK"): text and image marks printed on a
 * sheet, such as page numbers, dates and logos.
 */
#include "markAttrInfo.h"
#include "sheaf_type_support.h"

namespace {

const char kType[] = "SHEAF_MARK";
/* Not-set values of the placeholders of a clone. */
const int kRotationNotSet = -1;
const double kPlacementNotSet = 999999.0;
constexpr double kMaxRotation = 359;
constexpr double kMaxPercent = 100;

const char kImageSizeText[] = "Attempted to set %s to %d, must be greater than or equal to 1.\n";

const sheaf::Rule kRules[] = {
    sheaf::required("mark-text-format"),
    sheaf::notBlank("mark-placement-units"),
    sheaf::notBlank("mark-text-font"),
    sheaf::noSpaceChar("mark-text-font"),
    sheaf::notBlank("mark-text-font-style"),
    sheaf::noSpaceChar("mark-text-font-style"),
    sheaf::onOff("mark-tab"),
    sheaf::realRange("mark-text-font-size",
                     "Attempted to set %s to %e, must be greater than or equal to 1.\n", 1),
    sheaf::intRange("mark-image-height", kImageSizeText, 0),
    sheaf::intRange("mark-image-width", kImageSizeText, 0),
    sheaf::intRange("mark-text-font-transparency", sheaf::kPercentText, 0, kMaxPercent),
    sheaf::intRange("mark-rotation",
                    "Attempted to set %s to %i, must be a value between 0 and 359.\n", 0,
                    kMaxRotation),
};

int makeMark(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    return newMark(fresh, "", kRotationNotSet, kPlacementNotSet, kPlacementNotSet);
}

const sheaf::TypeDesc kMark = {
    kType,
    markAttrInfo,
    markAttrInfoRows,
    sizeof(sheaf_mark_s),
    nullptr,
    sheaf::checkByRules<kRules>,
    destroyMark,
    getMarkAttrValue,
    setMarkAttrValue,
    cloneMark,
    compareMark,
};

} // namespace

extern "C" {

/*
 * newMark() - a mark with its text (or text format), rotation and placement.
 *
 * 2 for a missing text format; an empty one is accepted.
 */
SHEAF_API int newMark(sheaf_int_object_s **out, const char *text_format, int rotation,
                      double placement_x, double placement_y) {
    if (!out || !text_format) return SHEAF_ERR_INVALID;
    sheaf::Builder b(kMark, out);
    b.text("mark-text-format", text_format);
    b.integer("mark-rotation", rotation);
    b.real("mark-placement-x", placement_x);
    b.real("mark-placement-y", placement_y);
    return b.finish();
}

/* The seven-function pattern over markAttrInfo. */
SHEAF_API void destroyMark(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kMark, obj, "destroyMark");
}
SHEAF_API sheaf_int_attr_s *getMarkAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kMark, data, name);
}
SHEAF_API int setMarkAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kMark, data, attr);
}
SHEAF_API int cloneMark(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kMark, out, src, makeMark);
}
SHEAF_API int compareMark(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kMark, a, b);
}
SHEAF_API int getMarkAttributes(char ***names) {
    return sheaf::typeAttributes(kMark, names);
}

} // extern "C"
