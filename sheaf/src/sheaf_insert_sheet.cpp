/*
 * sheaf_insert_sheet.cpp - insert sheets ("SHEAF_INSERT_SHEET"): covers,
 * tabs and other sheets inserted before or after pages or sheets.
 */
#include "insertSheetAttrInfo.h"
#include "sheaf_type_support.h"

#include <cstdlib>
#include <cstring>

namespace {

const char kType[] = "SHEAF_INSERT_SHEET";
const char kPages[] = "insert-sheet-pages";
const char kSheets[] = "insert-sheet-sheets";
const char kMedia[] = "insert-sheet-media";
const char kPosition[] = "insert-sheet-position";
/* Placeholder of a clone: the position reads as not set. */
const sheaf_position_t kPositionNotSet = 0;

const char kPagesBlockedText[] =
    "Cannot set INSERT_SHEET_PAGES because INSERT_SHEET_SHEETS is already set.";
const char kSheetsBlockedText[] =
    "Cannot set INSERT_SHEET_SHEETS because INSERT_SHEET_PAGES is already set.";
// clang-format off
const char kInvalidRangeText[] =
    "Invalid range (%i, %i) set for %s.\n "
    "\t\t\t\t\t\t\t\tIt is invalid to specify that the upper page number be negative "
    "\t\t\t\t\t\t\t\tif the lower page number is zero or positive, "
    "\t\t\t\t\t\t\t\texcept for the case 0~-1 "
    "\t\t\t\t\t\t\t\tunless the lower and upper page numbers are the same negative page number.";
// clang-format on

const sheaf::Rule kRules[] = {
    sheaf::intAbove(
        "insert-sheet-copies",
        "Attempted to set %s to %i, must be \t\t\t\t\t\t\tgreater than 0, or -1 for not set.\n", 0),
};

/* True when the attribute carries ranges (as VT_RANGE or as objects);
 * values of other kinds are refused by the set itself. */
bool holdsRanges(const sheaf_int_attr_s *attr) {
    sheaf::VType t = sheaf::vtype(attr->value_type);
    return (t == sheaf::VType::Range || t == sheaf::VType::Object) && sheaf::firstPointer(attr);
}

/* From a page to one counted from the end other than the last: an insert
 * sheet takes -1 as its only upper page counted from the end. */
bool pointsPastTheEnd(const sheaf_int_range_s *r) {
    return r->lower >= 0 && r->upper < -1;
}

/* An insert sheet goes by pages or by sheets, never both; unsetting either
 * is always accepted so that a client can switch. */
int checkRanges(const sheaf_insert_sheet_s *d, const char *name, const sheaf_int_attr_s *attr) {
    bool pages = std::strcmp(name, kPages) == 0;
    if (!pages && std::strcmp(name, kSheets) != 0) return SHEAF_OK;
    if (!holdsRanges(attr)) return SHEAF_OK;
    void **other = pages ? d->f_insert_sheet_sheets : d->f_insert_sheet_pages;
    if (other && other[0]) {
        sheaf_trace(pages ? kPagesBlockedText : kSheetsBlockedText);
        return SHEAF_ERR_INVALID;
    }
    for (int i = 0; i < attr->count; ++i) {
        auto *r = static_cast<const sheaf_int_range_s *>(sheaf::pointerAt(attr, i));
        if (!r) break;
        if (pointsPastTheEnd(r)) {
            sheaf_trace(kInvalidRangeText, sheaf::wholeNumber(static_cast<double>(r->lower)),
                        sheaf::wholeNumber(static_cast<double>(r->upper)), name);
            return SHEAF_ERR_INVALID;
        }
    }
    return SHEAF_OK;
}

int checkInsertSheet(void *data, const char *name, sheaf_int_attr_s *attr) {
    int status = sheaf::runRules(kRules, name, attr);
    if (status != SHEAF_OK) return status;
    return checkRanges(static_cast<const sheaf_insert_sheet_s *>(data), name, attr);
}

/* Whether the value at lists[list][index] stood earlier in the lists. */
bool seenBefore(void **const *lists, int list, int index) {
    void *value = lists[list][index];
    for (int l = 0; l <= list; ++l) {
        for (int i = 0; lists[l] && lists[l][i] && (l < list || i < index); ++i) {
            if (lists[l][i] == value) return true;
        }
    }
    return false;
}

/* Destroys every range of the lists once, however often it is listed. */
void destroyRangesOnce(void **pages, void **sheets) {
    void **const lists[] = {pages, sheets};
    for (int l = 0; l < 2; ++l) {
        for (int i = 0; lists[l] && lists[l][i]; ++i) {
            if (!seenBefore(lists, l, i))
                destroyRange(static_cast<sheaf_int_range_s *>(lists[l][i]));
        }
    }
}

int makeInsertSheet(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    return newInsertSheet(fresh, kPositionNotSet, nullptr, nullptr);
}

const sheaf::TypeDesc kInsertSheet = {
    kType,
    insertSheetAttrInfo,
    insertSheetAttrInfoRows,
    sizeof(sheaf_insert_sheet_s),
    nullptr,
    checkInsertSheet,
    destroyInsertSheet,
    getInsertSheetAttrValue,
    setInsertSheetAttrValue,
    cloneInsertSheet,
    compareInsertSheet,
};

} // namespace

extern "C" {

/*
 * newInsertSheet() - an insert sheet at a position before or after pages.
 *
 * The ranges and the media become the sheet's. On failure every given
 * range is destroyed (the caller must not use them) and the media stays
 * the caller's.
 */
SHEAF_API int newInsertSheet(sheaf_int_object_s **out, sheaf_position_t position,
                             sheaf_int_range_s **pages, sheaf_int_object_s *media) {
    sheaf::Builder b(kInsertSheet, out);
    if (pages) b.givenList(kPages, reinterpret_cast<void **>(pages));
    if (media) b.given(kMedia, media);
    b.integer(kPosition, position);
    int status = b.finish();
    if (status != SHEAF_OK) destroyRangesOnce(reinterpret_cast<void **>(pages), nullptr);
    return status;
}

/* newInsertSheetWithSheets() - the same by sheet ranges, without media. */
SHEAF_API int newInsertSheetWithSheets(sheaf_int_object_s **out, sheaf_position_t position,
                                       sheaf_int_range_s **sheets) {
    sheaf::Builder b(kInsertSheet, out);
    b.integer(kPosition, position);
    if (sheets) b.givenList(kSheets, reinterpret_cast<void **>(sheets));
    int status = b.finish();
    if (status != SHEAF_OK) destroyRangesOnce(reinterpret_cast<void **>(sheets), nullptr);
    return status;
}

/* destroyInsertSheet() - destroy operation; a range listed twice is destroyed once. */
SHEAF_API void destroyInsertSheet(sheaf_int_object_s *obj) {
    if (isValid(obj, kType) && obj->data) {
        auto *d = static_cast<sheaf_insert_sheet_s *>(obj->data);
        destroyRangesOnce(d->f_insert_sheet_pages, d->f_insert_sheet_sheets);
        std::free(d->f_insert_sheet_pages);
        std::free(d->f_insert_sheet_sheets);
        d->f_insert_sheet_pages = nullptr;
        d->f_insert_sheet_sheets = nullptr;
    }
    sheaf::typeDestroy(kInsertSheet, obj, "destroyInsertSheet");
}

/* The get, set, clone, compare and list operations over insertSheetAttrInfo. */
SHEAF_API sheaf_int_attr_s *getInsertSheetAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kInsertSheet, data, name);
}
SHEAF_API int setInsertSheetAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kInsertSheet, data, attr);
}
SHEAF_API int cloneInsertSheet(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kInsertSheet, out, src, makeInsertSheet);
}
SHEAF_API int compareInsertSheet(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kInsertSheet, a, b);
}
SHEAF_API int getInsertSheetAttributes(char ***names) {
    return sheaf::typeAttributes(kInsertSheet, names);
}

} // extern "C"
