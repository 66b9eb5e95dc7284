/*
 * sheaf_stitching.cpp - the stitching object: stitch type, number of
 * stitches, angle and reference edge.
 */
#include "sheaf_type_support.h"
#include "stitchingAttrInfo.h"

namespace {

const char kStitchingType[] = "SHEAF_STITCHING";
/* The fresh object a clone fills in: count and edge not set. */
const int kPlaceholderCount = -1;
const sheaf_reference_edge_t kPlaceholderEdge = 0;
const sheaf_stitch_type_t kPlaceholderType = SHEAF_STITCH_TYPE_NONE;
constexpr double kMaxAngle = 359;

const sheaf::Rule kStitchingRules[] = {
    sheaf::intRange(
        "stitching-angle",
        "Attempted to set %s to %i, must be \t\t\t\t\t\t\tbetween 0-359, or -1 for not set.\n", 0,
        kMaxAngle),
    sheaf::intAbove(
        "stitching-count",
        "Attempted to set %s to %i, must be \t\t\t\t\t\t\tgreater than 0, or -1 for not set.\n", 0),
    sheaf::required("stitching-type"),
};

int makeStitching(sheaf_int_object_s **fresh) {
    return newStitching(fresh, kPlaceholderCount, kPlaceholderEdge, kPlaceholderType);
}

const sheaf::TypeDesc kStitching = {kStitchingType,
                                    stitchingAttrInfo,
                                    stitchingAttrInfoRows,
                                    sizeof(sheaf_stitching_s),
                                    nullptr,
                                    sheaf::checkByRules<kStitchingRules>,
                                    destroyStitching,
                                    getStitchingAttrValue,
                                    setStitchingAttrValue,
                                    cloneStitching,
                                    compareStitching};

} // namespace

extern "C" {

/*
 * newStitching() - a new stitching of a type with a number of stitches
 * (-1 for not set) along a reference edge. 2 for a missing out, a count
 * of 0 or below -1, or a type of 0.
 */
SHEAF_API int newStitching(sheaf_int_object_s **out, int count, sheaf_reference_edge_t edge,
                           sheaf_stitch_type_t type) {
    sheaf::Builder b(kStitching, out);
    b.integer("stitching-count", count);
    b.integer("stitching-reference-edge", edge);
    b.integer("stitching-type", type);
    return b.finish();
}

/* destroyStitching() - the destroy operation. */
SHEAF_API void destroyStitching(sheaf_int_object_s *stitching) {
    sheaf::typeDestroy(kStitching, stitching, "destroyStitching");
}

/* getStitchingAttrValue() - a new attribute with the value of a row. */
SHEAF_API sheaf_int_attr_s *getStitchingAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kStitching, data, name);
}

/* setStitchingAttrValue() - store a value after the angle, count and type checks. */
SHEAF_API int setStitchingAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kStitching, data, attr);
}

/* cloneStitching() - an independent copy. */
SHEAF_API int cloneStitching(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::cloneOfType(kStitching, out, src, makeStitching);
}

/* compareStitching() - 0 when every attribute is equal. */
SHEAF_API int compareStitching(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kStitching, a, b);
}

/*
 * getStitchingtAttributes() - the stitching's attribute names in table
 * order. The name's spelling is part of the interface.
 */
SHEAF_API int getStitchingtAttributes(char ***names) {
    return sheaf::typeAttributes(kStitching, names);
}

} // extern "C"
