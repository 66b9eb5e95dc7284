/*
 * sheaf_trimming.cpp - the trimming object: whether to trim, the trimmed
 * size, its offsets and the output bin.
 */
#include "sheaf_type_support.h"
#include "trimmingAttrInfo.h"

namespace {

const char kTrimmingType[] = "SHEAF_TRIMMING";
/* The fresh object a clone fills in; the source's type replaces it. */
const sheaf_trimming_t kPlaceholderType = SHEAF_TRIMMING_NONE;
/* The smallest trimmed size; 0 means not set. */
constexpr double kMinSize = 1;

using sheaf::realRange;

const char kOffsetText[] = "Attempted to set one %s to %e. Must be greater than or equal to 0.\n";
const char kSizeText[] = "Attempted to set one %s to %e. Must be greater than or equal to 1.\n";

const sheaf::Rule kTrimmingRules[] = {
    realRange("trimming-offset", kOffsetText, 0),
    realRange("trimming-offset-height", kOffsetText, 0),
    realRange("trimming-offset-width", kOffsetText, 0),
    realRange("trimming-width", kSizeText, kMinSize),
    realRange("trimming-height", kSizeText, kMinSize),
    sheaf::notBlank("trimming-output-bin-name"),
    sheaf::required("trimming-type"),
};

int makeTrimming(sheaf_int_object_s **fresh) {
    return newTrimming(fresh, kPlaceholderType);
}

const sheaf::TypeDesc kTrimming = {kTrimmingType,
                                   trimmingAttrInfo,
                                   trimmingAttrInfoRows,
                                   sizeof(sheaf_trimming_s),
                                   nullptr,
                                   sheaf::checkByRules<kTrimmingRules>,
                                   destroyTrimming,
                                   getTrimmingAttrValue,
                                   setTrimmingAttrValue,
                                   cloneTrimming,
                                   compareTrimming};

} // namespace

extern "C" {

/* newTrimming() - a new trimming of a type. 2 for a missing out or a type of 0. */
SHEAF_API int newTrimming(sheaf_int_object_s **out, sheaf_trimming_t type) {
    sheaf::Builder b(kTrimming, out);
    b.integer("trimming-type", type);
    return b.finish();
}

/* destroyTrimming() - the destroy operation. */
SHEAF_API void destroyTrimming(sheaf_int_object_s *trimming) {
    sheaf::typeDestroy(kTrimming, trimming, "destroyTrimming");
}

/* getTrimmingAttrValue() - a new attribute with the value of a row. */
SHEAF_API sheaf_int_attr_s *getTrimmingAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kTrimming, data, name);
}

/* setTrimmingAttrValue() - store a value after the size, offset and type checks. */
SHEAF_API int setTrimmingAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kTrimming, data, attr);
}

/* cloneTrimming() - an independent copy. */
SHEAF_API int cloneTrimming(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::cloneOfType(kTrimming, out, src, makeTrimming);
}

/* compareTrimming() - 0 when every attribute is equal. */
SHEAF_API int compareTrimming(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kTrimming, a, b);
}

/* getTrimmingAttributes() - the trimming's attribute names in table order. */
SHEAF_API int getTrimmingAttributes(char ***names) {
    return sheaf::typeAttributes(kTrimming, names);
}

} // extern "C"
