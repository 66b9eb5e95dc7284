/*
 * sheaf_start_page.cpp - where a document or job starts: page, sheet side
 * and what the start sheet is.
 */
#include "sheaf_internal.h"

#include <cstdlib>

namespace {

/* Sheet sides are 1 Back and 2 Front; a start page always has one. */
const int kNoSheetSide = 0;
const int kNoDescription = 0;

} // namespace

extern "C" {

/*
 * newStartPage - a new start page without description; 2 when out is
 * none or the sheet side is 0, 1 out of memory. The caller owns it until
 * it is set.
 */
SHEAF_API int newStartPage(sheaf_int_start_page_s **out, long page, int sheet_side) {
    if (!out || sheet_side == kNoSheetSide) return SHEAF_ERR_INVALID;
    auto *sp = static_cast<sheaf_int_start_page_s *>(std::malloc(sizeof(sheaf_int_start_page_s)));
    if (!sp) return SHEAF_ERR_MEMORY;
    sp->page = page;
    sp->sheet_side = sheet_side;
    sp->description = kNoDescription;
    *out = sp;
    return SHEAF_OK;
}

/*
 * destroyStartPage - frees a start page; nothing for none.
 */
SHEAF_API void destroyStartPage(sheaf_int_start_page_s *sp) {
    std::free(sp);
}

/*
 * getPage, getSheetSide, getDescription - the field; 0 for none.
 */
SHEAF_API long getPage(const sheaf_int_start_page_s *sp) {
    return sp ? sp->page : 0;
}
SHEAF_API int getSheetSide(const sheaf_int_start_page_s *sp) {
    return sp ? sp->sheet_side : 0;
}
SHEAF_API int getDescription(const sheaf_int_start_page_s *sp) {
    return sp ? sp->description : 0;
}

/*
 * setPage - stores the page; 2 for none.
 */
SHEAF_API int setPage(sheaf_int_start_page_s *sp, long page) {
    if (!sp) return SHEAF_ERR_INVALID;
    sp->page = page;
    return SHEAF_OK;
}

/*
 * setSheetSide - stores the sheet side; 2 for 0 (unchanged).
 */
SHEAF_API int setSheetSide(sheaf_int_start_page_s *sp, int side) {
    if (!sp || side == kNoSheetSide) return SHEAF_ERR_INVALID;
    sp->sheet_side = side;
    return SHEAF_OK;
}

/*
 * setDescription - stores the description (0 for none); 2 for no start
 * page.
 */
SHEAF_API int setDescription(sheaf_int_start_page_s *sp, int description) {
    if (!sp) return SHEAF_ERR_INVALID;
    sp->description = description;
    return SHEAF_OK;
}

/*
 * cloneStartPage - an independent copy; 2 when either is none, 1 out of
 * memory.
 */
SHEAF_API int cloneStartPage(sheaf_int_start_page_s **out, const sheaf_int_start_page_s *sp) {
    if (!out || !sp) return SHEAF_ERR_INVALID;
    auto *copy = static_cast<sheaf_int_start_page_s *>(std::malloc(sizeof(sheaf_int_start_page_s)));
    if (!copy) return SHEAF_ERR_MEMORY;
    *copy = *sp;
    *out = copy;
    return SHEAF_OK;
}

/*
 * compareStartPage - 0 when page, sheet side and description are equal
 * (or both are none), else 1.
 */
SHEAF_API int compareStartPage(const sheaf_int_start_page_s *a, const sheaf_int_start_page_s *b) {
    if (!a || !b) return a == b ? 0 : 1;
    return (a->page == b->page && a->sheet_side == b->sheet_side &&
            a->description == b->description)
               ? 0
               : 1;
}

} // extern "C"
