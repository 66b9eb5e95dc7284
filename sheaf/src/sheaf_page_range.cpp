/*
 * sheaf_page_range.cpp - the page range object: settings for a range of
 * pages, its page cells and the thirty shared settings of its
 * "page-range-" parent.
 */
#include "abstract_jdp_info.h"
#include "pageRangeAttrInfo.h"
#include "sheaf_jdp_internal.h"

#include <cstdlib>
#include <cstring>

namespace {

const char kPageRangePrefix[] = "page-range-";

const sheaf::Rule kPageRangeRules[] = {
    sheaf::required("page-range-pages"),
    sheaf::noSpaces("page-range-process-color-model", sheaf::kSpacesText),
};

const sheaf::TypeDesc kPageRange = {sheaf::kPageRangeType,
                                    pageRangeAttrInfo,
                                    pageRangeAttrInfoRows,
                                    sizeof(sheaf_page_range_s),
                                    nullptr,
                                    sheaf::checkByRules<kPageRangeRules>,
                                    destroyPageRange,
                                    getPageRangeAttrValue,
                                    setPageRangeAttrValue,
                                    clonePageRange,
                                    comparePageRange};

int makePageRange(sheaf_int_object_s **out) {
    return newPageRange(out, nullptr, nullptr);
}

/* Gives a media the range took over back to the caller: its parent's
 * media field is emptied without freeing the media. */
void releaseMedia(sheaf_int_object_s *range) {
    auto *shared = static_cast<sheaf_abstract_jdp_s *>(getData(getParent(range)));
    if (!shared) return;
    std::free(shared->f_media);
    shared->f_media = nullptr;
}

} // namespace

extern "C" {

/*
 * newPageRange() - a page range over pages (every page when none) with an
 * optional media, behind its "page-range-" shared-attribute parent.
 *
 * On 0 the object owns the pages and the media; on failure both stay the
 * caller's.
 */
SHEAF_API int newPageRange(sheaf_int_object_s **out, sheaf_int_range_s *pages,
                           sheaf_int_object_s *media) {
    if (!out) return SHEAF_ERR_INVALID;
    sheaf_int_object_s *range = nullptr;
    int status = sheaf::typeNewShared(kPageRange, kPageRangePrefix, &range);
    if (status != SHEAF_OK) return status;
    if (media) status = setObjectAttribute(range, "page-range-media", media);
    if (status == SHEAF_OK) {
        status = pages ? setObjectAttribute(range, "page-range-pages", pages)
                       : sheaf::setEveryPage(range, "page-range-pages");
        if (status != SHEAF_OK && media) releaseMedia(range);
    }
    if (status != SHEAF_OK) {
        destroy(range);
        return status;
    }
    *out = range;
    return SHEAF_OK;
}

/* destroyPageRange() - destroy operation: frees the range's values. */
SHEAF_API void destroyPageRange(sheaf_int_object_s *range) {
    sheaf::typeDestroy(kPageRange, range, "destroyPageRange");
}

/* getPageRangeAttrValue() - get operation over the range's own rows. */
SHEAF_API sheaf_int_attr_s *getPageRangeAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kPageRange, data, name);
}

/* setPageRangeAttrValue() - set operation; the pages cannot be unset. */
SHEAF_API int setPageRangeAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kPageRange, data, attr);
}

/* clonePageRange() - a copy with copies of the range's values and shared settings. */
SHEAF_API int clonePageRange(sheaf_int_object_s **out, sheaf_int_object_s *range) {
    return sheaf::typeCloneShared(kPageRange, out, range, makePageRange);
}

/* comparePageRange() - 0 when the shared settings and the own rows are equal. */
SHEAF_API int comparePageRange(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompareShared(kPageRange, a, b);
}

/* getPageRangeAttributes() - 3 own names, then the shared names behind "page-range-". */
SHEAF_API int getPageRangeAttributes(char ***names) {
    return sheaf::typeAttributesShared(kPageRange, kPageRangePrefix, names);
}

} // extern "C"
