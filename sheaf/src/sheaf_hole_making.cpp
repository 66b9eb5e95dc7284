/*
 * sheaf_hole_making.cpp - the hole-making object: a hole pattern along a
 * reference edge, or hole lines of its own.
 */
#include "holeMakingAttrInfo.h"
#include "sheaf_type_support.h"

namespace {

const char kHoleMakingType[] = "SHEAF_HOLE_MAKING";
/* The fresh object a clone fills in: count and edge not set. */
const int kPlaceholderCount = -2;
const sheaf_reference_edge_t kPlaceholderEdge = 0;
/* -2 unsets the count, -1 is the generic single-hole pattern. */
constexpr double kMinCount = -2;

const sheaf::Rule kHoleMakingRules[] = {
    sheaf::intRange("hole-making-count", "Attempted to set %s to %i, must be greater than -2\n",
                    kMinCount),
};

int makeHoleMaking(sheaf_int_object_s **fresh) {
    return newHoleMaking(fresh, kPlaceholderCount, kPlaceholderEdge);
}

const sheaf::TypeDesc kHoleMaking = {kHoleMakingType,
                                     holeMakingAttrInfo,
                                     holeMakingAttrInfoRows,
                                     sizeof(sheaf_hole_making_s),
                                     nullptr,
                                     sheaf::checkByRules<kHoleMakingRules>,
                                     destroyHoleMaking,
                                     getHoleMakingAttrValue,
                                     setHoleMakingAttrValue,
                                     cloneHoleMaking,
                                     compareHoleMaking};

} // namespace

extern "C" {

/*
 * newHoleMaking() - a new hole making with a hole pattern (holeTypeStrings;
 * -2 for none) along a reference edge. 2 for a missing out or a count
 * below -2.
 */
SHEAF_API int newHoleMaking(sheaf_int_object_s **out, int count, sheaf_reference_edge_t edge) {
    sheaf::Builder b(kHoleMaking, out);
    b.integer("hole-making-count", count);
    b.integer("hole-making-reference-edge", edge);
    return b.finish();
}

/* destroyHoleMaking() - the destroy operation; its hole lines go with it. */
SHEAF_API void destroyHoleMaking(sheaf_int_object_s *making) {
    sheaf::typeDestroy(kHoleMaking, making, "destroyHoleMaking");
}

/* getHoleMakingAttrValue() - a new attribute with the value of a row. */
SHEAF_API sheaf_int_attr_s *getHoleMakingAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kHoleMaking, data, name);
}

/* setHoleMakingAttrValue() - store a value after the count check. */
SHEAF_API int setHoleMakingAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kHoleMaking, data, attr);
}

/* cloneHoleMaking() - an independent copy, hole lines and holes cloned. */
SHEAF_API int cloneHoleMaking(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::cloneOfType(kHoleMaking, out, src, makeHoleMaking);
}

/* compareHoleMaking() - 0 when every attribute is equal. */
SHEAF_API int compareHoleMaking(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kHoleMaking, a, b);
}

/* getHoleMakingAttributes() - the attribute names in table order. */
SHEAF_API int getHoleMakingAttributes(char ***names) {
    return sheaf::typeAttributes(kHoleMaking, names);
}

} // extern "C"
