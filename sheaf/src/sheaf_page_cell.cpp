/*
 * sheaf_page_cell.cpp - the page cell object: one cell of an imposed sheet
 * with its own settings and the thirty shared settings of its "page-cell-"
 * parent.
 */
#include "pageCellAttrInfo.h"
#include "sheaf_jdp_internal.h"

#include <cstring>

namespace {

const char kPageCellPrefix[] = "page-cell-";

const sheaf::Rule kPageCellRules[] = {
    sheaf::required("page-cell-cells"),
    sheaf::notBlank("page-cell-clip-box-units"),
    sheaf::notBlank("page-cell-trim-size-units"),
    sheaf::threeState("page-cell-rotate-to-match-binding-edge"),
};

bool isTrimSize(const char *name) {
    return std::strcmp(name, "page-cell-trim-size-x") == 0 ||
           std::strcmp(name, "page-cell-trim-size-y") == 0;
}

int checkPageCell(void *, const char *name, sheaf_int_attr_s *attr) {
    double d = 0.0;
    /* NaN fails no comparison and passes, unlike the rule rows' number ranges */
    if (isTrimSize(name) && sheaf::holdsValue(attr) && sheaf::firstNumber(attr, &d) && d <= 0.0) {
        sheaf_trace("Attempted to set %s to %e, must be greater than 0.\n", name, d);
        return SHEAF_ERR_INVALID;
    }
    return sheaf::runRules(kPageCellRules, name, attr);
}

const sheaf::TypeDesc kPageCell = {sheaf::kPageCellType,
                                   pageCellAttrInfo,
                                   pageCellAttrInfoRows,
                                   sizeof(sheaf_page_cell_s),
                                   nullptr,
                                   checkPageCell,
                                   destroyPageCell,
                                   getPageCellAttrValue,
                                   setPageCellAttrValue,
                                   clonePageCell,
                                   comparePageCell};

/* A fresh cell over every cell, for the clone to fill. */
int makePageCell(sheaf_int_object_s **out) {
    sheaf_int_range_s *cells = nullptr;
    int status = newRange(&cells, 0, -1);
    if (status != SHEAF_OK) return status;
    status = newPageCellInfo(out, cells);
    if (status != SHEAF_OK) destroyRange(cells);
    return status;
}

} // namespace

extern "C" {

/*
 * newPageCellInfo() - a page cell over cells, behind its "page-cell-"
 * shared-attribute parent. On 0 the cell owns the range.
 */
SHEAF_API int newPageCellInfo(sheaf_int_object_s **out, sheaf_int_range_s *cells) {
    if (!out || !cells) return SHEAF_ERR_INVALID;
    sheaf_int_object_s *cell = nullptr;
    int status = sheaf::typeNewShared(kPageCell, kPageCellPrefix, &cell);
    if (status != SHEAF_OK) return status;
    status = setObjectAttribute(cell, "page-cell-cells", cells);
    if (status != SHEAF_OK) {
        destroy(cell);
        return status;
    }
    *out = cell;
    return SHEAF_OK;
}

/* destroyPageCell() - destroy operation: frees the cell's values. */
SHEAF_API void destroyPageCell(sheaf_int_object_s *cell) {
    sheaf::typeDestroy(kPageCell, cell, "destroyPageCell");
}

/* getPageCellAttrValue() - get operation over the cell's own rows. */
SHEAF_API sheaf_int_attr_s *getPageCellAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kPageCell, data, name);
}

/* setPageCellAttrValue() - set operation; the cells cannot be unset. */
SHEAF_API int setPageCellAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kPageCell, data, attr);
}

/* clonePageCell() - a copy with copies of the cell's values and shared settings. */
SHEAF_API int clonePageCell(sheaf_int_object_s **out, sheaf_int_object_s *cell) {
    return sheaf::typeCloneShared(kPageCell, out, cell, makePageCell);
}

/* comparePageCell() - 0 when the own rows and the shared settings are equal. */
SHEAF_API int comparePageCell(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompareShared(kPageCell, a, b);
}

/* getPageCellAttributes() - 21 own names, then the shared names behind "page-cell-". */
SHEAF_API int getPageCellAttributes(char ***names) {
    return sheaf::typeAttributesShared(kPageCell, kPageCellPrefix, names);
}

} // extern "C"
