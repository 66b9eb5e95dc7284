/*
 * sheaf_trim_bleed_mark.cpp - trim and bleed marks ("SHEAF_TRIM_BLEED_MARK"):
 * the marks that show where a sheet is cut.
 */
#include "sheaf_type_support.h"
#include "trimBleedMarkAttrInfo.h"

namespace {

// Describes trim and bleed marks to the shared type code through one descriptor, which the
// exported functions pass on with their arguments. A set first runs the rules listed for that
// attribute and stores the value if none refuses it. Clones begin as a mark with a fixed name and
// then take over the source's values.
const char kType[] = "SHEAF_TRIM_BLEED_MARK";

// Rules are looked up by attribute name, so a row of the table without an entry here is stored
// unchecked. The bound 0 is itself allowed: a width of 0 passes, -0.5 is refused.
const sheaf::Rule kRules[] = {
    sheaf::notBlank("trim-bleed-mark-height-units"),
    sheaf::onOff("trim-bleed-mark-off"),
    sheaf::onOff("trim-bleed-mark-print-to-margin-edge"),
    sheaf::realRange("trim-bleed-mark-height", sheaf::kNotNegativeRealText, 0),
    sheaf::realRange("trim-bleed-mark-thickness", sheaf::kNotNegativeRealText, 0),
    sheaf::realRange("trim-bleed-mark-width", sheaf::kNotNegativeRealText, 0),
    sheaf::required("trim-bleed-mark-name"),
};

// newTrimBleedMark needs some name, so a clone starts with this one until the source's rows are
// copied.
int makeTrimBleedMark(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    return newTrimBleedMark(fresh, SHEAF_TRIM_BLEED_MARK_NAME_BLEED_MARK);
}

const sheaf::TypeDesc kTrimBleedMark = {
    kType,
    trimBleedMarkAttrInfo,
    trimBleedMarkAttrInfoRows,
    sizeof(sheaf_trim_bleed_mark_s),
    nullptr,
    sheaf::checkByRules<kRules>,
    destroyTrimBleedMark,
    getTrimBleedMarkAttrValue,
    setTrimBleedMarkAttrValue,
    cloneTrimBleedMark,
    compareTrimBleedMark,
};

} // namespace

extern "C" {

/* newTrimBleedMark() - a trim or bleed mark of a name. */
SHEAF_API int newTrimBleedMark(sheaf_int_object_s **out, sheaf_trim_bleed_mark_name_t name) {
    // Failures are kept inside the builder, and out is written by finish on success alone.
    sheaf::Builder b(kTrimBleedMark, out);
    b.integer("trim-bleed-mark-name", name);
    return b.finish();
}

/* The seven-function pattern over trimBleedMarkAttrInfo. */
SHEAF_API void destroyTrimBleedMark(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kTrimBleedMark, obj, "destroyTrimBleedMark");
}
SHEAF_API sheaf_int_attr_s *getTrimBleedMarkAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kTrimBleedMark, data, name);
}
SHEAF_API int setTrimBleedMarkAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kTrimBleedMark, data, attr);
}
SHEAF_API int cloneTrimBleedMark(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kTrimBleedMark, out, src, makeTrimBleedMark);
}
SHEAF_API int compareTrimBleedMark(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kTrimBleedMark, a, b);
}
SHEAF_API int getTrimBleedMarkAttributes(char ***names) {
    return sheaf::typeAttributes(kTrimBleedMark, names);
}

} // extern "C"
