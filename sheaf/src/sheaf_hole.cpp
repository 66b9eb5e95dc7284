/*
 * sheaf_hole.cpp - holes, the hole lines that repeat a hole at a pitch, and
 * the hole list of a pre-punched medium.
 */
#include "holeAttrInfo.h"
#include "hole_lineAttrInfo.h"
#include "hole_listAttrInfo.h"
#include "sheaf_type_support.h"

namespace {

const char kHoleType[] = "SHEAF_HOLE";
const char kHoleLineType[] = "SHEAF_HOLE_LINE";
const char kHoleListType[] = "SHEAF_HOLE_LIST";

using sheaf::realAbove;
using sheaf::Rule;

/* Sizes and distances are positive; -1 is their not-set value. */
const char kPositiveText[] = "Attempted to set %s to %e, must be -1 or greater than 0.\n";

const Rule kHoleRules[] = {
    realAbove("hole-center-x", kPositiveText, 0),
    realAbove("hole-center-y", kPositiveText, 0),
    realAbove("hole-extent-x", kPositiveText, 0),
    realAbove("hole-extent-y", kPositiveText, 0),
};

const Rule kHoleLineRules[] = {
    realAbove("hole-line-pitch", kPositiveText, 0),
};

const sheaf::TypeDesc kHole = {kHoleType,        holeAttrInfo,
                               holeAttrInfoRows, sizeof(sheaf_hole_s),
                               nullptr,          sheaf::checkByRules<kHoleRules>,
                               destroyHole,      getHoleAttrValue,
                               setHoleAttrValue, cloneHole,
                               compareHole};

const sheaf::TypeDesc kHoleLine = {kHoleLineType,
                                   hole_lineAttrInfo,
                                   hole_lineAttrInfoRows,
                                   sizeof(sheaf_hole_line_s),
                                   nullptr,
                                   sheaf::checkByRules<kHoleLineRules>,
                                   destroyHoleLine,
                                   getHoleLineAttrValue,
                                   setHoleLineAttrValue,
                                   cloneHoleLine,
                                   compareHoleLine};

/* The hole list takes its values as given. */
const sheaf::TypeDesc kHoleList = {kHoleListType,
                                   hole_listAttrInfo,
                                   hole_listAttrInfoRows,
                                   sizeof(sheaf_hole_list_s),
                                   nullptr,
                                   nullptr,
                                   destroyHoleList,
                                   getHoleListAttrValue,
                                   setHoleListAttrValue,
                                   cloneHoleList,
                                   compareHoleList};

} // namespace

extern "C" {

/* ---- hole ---- */

/* newHoleEmpty() - a hole with nothing set. 2 for a missing out. */
SHEAF_API int newHoleEmpty(sheaf_int_object_s **out) {
    return sheaf::typeNew(kHole, out);
}

/*
 * newHole() - a hole of a shape (holeShapeStrings) at a centre, of an
 * extent. 2 for a missing out or a centre or extent of 0 or less other
 * than -1 (not set).
 */
SHEAF_API int newHole(sheaf_int_object_s **out, int shape, double center_x, double center_y,
                      double extent_x, double extent_y) {
    sheaf::Builder b(kHole, out);
    b.real("hole-center-x", center_x);
    b.real("hole-center-y", center_y);
    b.real("hole-extent-x", extent_x);
    b.real("hole-extent-y", extent_y);
    b.integer("hole-shape", shape);
    return b.finish();
}

/* destroyHole() - the destroy operation. */
SHEAF_API void destroyHole(sheaf_int_object_s *hole) {
    sheaf::typeDestroy(kHole, hole, "destroyHole");
}

/* getHoleAttrValue() - a new attribute with the value of a hole row. */
SHEAF_API sheaf_int_attr_s *getHoleAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kHole, data, name);
}

/* setHoleAttrValue() - store a value; centre and extent are positive. */
SHEAF_API int setHoleAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kHole, data, attr);
}

/* cloneHole() - an independent copy. */
SHEAF_API int cloneHole(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::cloneOfType(kHole, out, src, newHoleEmpty);
}

/* compareHole() - 0 when every attribute is equal. */
SHEAF_API int compareHole(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kHole, a, b);
}

/* getHoleAttributes() - the hole's attribute names in table order. */
SHEAF_API int getHoleAttributes(char ***names) {
    return sheaf::typeAttributes(kHole, names);
}

/* ---- hole line ---- */

/* newHoleLineEmpty() - a hole line with nothing set. 2 for a missing out. */
SHEAF_API int newHoleLineEmpty(sheaf_int_object_s **out) {
    return sheaf::typeNew(kHoleLine, out);
}

/*
 * newHoleLine() - a line of holes at a pitch.
 *
 * The line owns the hole once the call returns 0; on failure the hole
 * stays the caller's. 2 for a missing out or a pitch of 0 or less other
 * than -1 (not set).
 */
SHEAF_API int newHoleLine(sheaf_int_object_s **out, sheaf_int_object_s *hole, double pitch) {
    sheaf::Builder b(kHoleLine, out);
    b.real("hole-line-pitch", pitch);
    b.given("hole-line-hole", hole);
    return b.finish();
}

/* destroyHoleLine() - the destroy operation; the line's hole goes with it. */
SHEAF_API void destroyHoleLine(sheaf_int_object_s *line) {
    sheaf::typeDestroy(kHoleLine, line, "destroyHoleLine");
}

/* getHoleLineAttrValue() - a new attribute with the value of a row. */
SHEAF_API sheaf_int_attr_s *getHoleLineAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kHoleLine, data, name);
}

/* setHoleLineAttrValue() - store a value; the pitch is positive. */
SHEAF_API int setHoleLineAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kHoleLine, data, attr);
}

/* cloneHoleLine() - an independent copy, its hole cloned. */
SHEAF_API int cloneHoleLine(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::cloneOfType(kHoleLine, out, src, newHoleLineEmpty);
}

/* compareHoleLine() - 0 when every attribute is equal. */
SHEAF_API int compareHoleLine(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kHoleLine, a, b);
}

/* getHoleLineAttributes() - the hole line's attribute names in table order. */
SHEAF_API int getHoleLineAttributes(char ***names) {
    return sheaf::typeAttributes(kHoleLine, names);
}

/* ---- hole list ---- */

/* newHoleList() - a hole list with nothing set. 2 for a missing out. */
SHEAF_API int newHoleList(sheaf_int_object_s **out) {
    return sheaf::typeNew(kHoleList, out);
}

/* destroyHoleList() - the destroy operation; its holes and lines go with it. */
SHEAF_API void destroyHoleList(sheaf_int_object_s *list) {
    sheaf::typeDestroy(kHoleList, list, "destroyHoleList");
}

/* getHoleListAttrValue() - a new attribute with the value of a row. */
SHEAF_API sheaf_int_attr_s *getHoleListAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kHoleList, data, name);
}

/* setHoleListAttrValue() - store holes or hole lines as given. */
SHEAF_API int setHoleListAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kHoleList, data, attr);
}

/* cloneHoleList() - an independent copy, holes and lines cloned. */
SHEAF_API int cloneHoleList(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::cloneOfType(kHoleList, out, src, newHoleList);
}

/* compareHoleList() - 0 when every attribute is equal. */
SHEAF_API int compareHoleList(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kHoleList, a, b);
}

/* getHoleListAttributes() - the hole list's attribute names in table order. */
SHEAF_API int getHoleListAttributes(char ***names) {
    return sheaf::typeAttributes(kHoleList, names);
}

} // extern "C"
