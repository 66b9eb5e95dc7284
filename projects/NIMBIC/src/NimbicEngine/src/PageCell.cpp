/*
 * Builds one page-cell object of a print ticket from the job's items: scaling, alignment, margins,
 * rotation, marks, and the N-up trim and clip sizes. The constructor makes the cell, the setters
 * write to it or to the Mark beside it, and setPageCellObject hangs the result on a parent. m_used
 * records that a setter gave the cell a reason to exist, without which it is not attached.
 * m_attached records that the parent took it, after which the destructor leaves it alone. Setters
 * therefore have to run before setPageCellObject.
 */
#include "PageCell.h"

#include "ConvertToMac.h"
#include "ExportSupport.h"
#include "JobIF.h"
#include "JobStatus.h"
#include "Mark.h"
#include "ReferenceItem.h"
#include "Rotation.h"
#include "SheafHold.h"

#include <boost/make_shared.hpp>

namespace nimbic_engine {

namespace {

const wchar_t kOn[] = L"on";

struct NupCells {
    int nup, columns, rows;
};

// A nup of 2 is one column with two rows. Counts without a row here take the fallback at the end
// of calcCellSize.
const NupCells nup_table[] = {
    {1, 1, 1}, {2, 1, 2}, {4, 2, 2}, {9, 3, 3}, {16, 4, 4},
};

} // namespace

// status and jobIF are copied because the Mark is built from them in the body; rotation and
// reference are moved, so the body must not read those parameters. If the range or the cell cannot
// be made, m_pageCell stays null and setPageCellObject later does nothing.
PageCell::PageCell(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> jobIF,
                   boost::shared_ptr<Rotation> rotation, boost::shared_ptr<ReferenceItem> reference)
    : CommonSetting(jobIF, std::move(rotation), std::move(reference)), m_pageCell(nullptr),
      m_status(status), m_used(false), m_attached(false) {
    const wchar_t *function = L"PageCell::PageCell";
    setObjectName(kPageCellObject);
    m_mark = boost::make_shared<Mark>(status, jobIF);
    HeldRange cells;
    m_jobIF->_SHEAF_newRange(cells.out(), 0, -1, __FILE__, function, __LINE__);
    if (cells.get() == nullptr) return;
    // The cell owns its range once it exists.
    if (m_jobIF->_SHEAF_newPageCellInfo(&m_pageCell, cells.get(), __FILE__, function, __LINE__) ==
        SHEAF_OK)
        cells.release();
}

PageCell::~PageCell() {
    // The marks go with an unattached cell they were given to, else with the Mark.
    if (!m_attached && m_pageCell != nullptr) m_jobIF->_destroy(m_pageCell);
}

// When the helper sets jobSetting, this call gives the cell no reason to be attached, but an
// m_used set by an earlier setter stays.
void PageCell::setPageCellReduceEnlarge(const std::wstring &prefix) {
    bool jobSetting = false;
    setReduceEnlargeFit(prefix, m_pageCell, jobSetting);
    if (!jobSetting) m_used = true;
}

void PageCell::setPageCellImageAlignment(const std::wstring &prefix) {
    bool jobSetting = false;
    setImageAlignment(prefix, m_pageCell, jobSetting);
    if (!jobSetting) m_used = true;
}

// Counts as used without a test, so the caller decides whether a margin shift applies, as
// PageRange does by checking image_shift first.
void PageCell::setPageCellMarginAdjustment(const std::wstring &prefix) {
    setMarginAdjustmentImageShift(prefix, m_pageCell);
    m_used = true;
}

// Keys such as _exception2_exception_ from PageRange take the first branch, where a rotation
// reported as following does not mark the cell as used. Other prefixes get the job's rotation, and
// the cell counts as used.
void PageCell::setPageCellRotationPrint(const std::wstring &prefix) {
    if (prefix.find(L"exception") != std::wstring::npos) {
        bool follows = false;
        m_rotation->setExRotation(prefix, m_pageCell, "page-cell-rotation", follows);
        if (!follows) m_used = true;
        return;
    }
    m_rotation->setJobRotation(m_pageCell, "page-cell-rotation");
    m_used = true;
}

// The setting is held in m_mark and reaches the cell only when setPageCellObject calls
// setMarkObject.
void PageCell::setHeaderFooter() {
    m_mark->setHeaderFooter();
    m_used = true;
}

void PageCell::setWatermark() {
    m_mark->setWatermark();
    m_used = true;
}

void PageCell::setPageCellNupLayout(const std::wstring &prefix, double x, double y) {
    setNupLayoutCellSize(prefix);
    setNupLayoutBleed(prefix, x, y);
}

// An unused, missing or already attached cell gives SHEAF_OK with nothing done, so success does
// not prove that this call attached anything.
int PageCell::setPageCellObject(sheaf_int_object_s *&parent, const std::string &name) {
    const wchar_t *function = L"PageCell::setPageCellObject";
    if (!m_used || m_attached || m_pageCell == nullptr) return SHEAF_OK;
    m_mark->setMarkObject(m_pageCell, "page-cell-marks");
    HeldAttribute cells;
    int result = m_jobIF->_SHEAF_newAttribute(cells.out(), name.c_str(), VT_OBJECT, m_pageCell,
                                              __FILE__, function, __LINE__);
    if (cells.get() == nullptr) return result;
    result = m_jobIF->_SHEAF_set(parent, cells.get(), __FILE__, function, __LINE__);
    // Ownership passes to the parent only on success; otherwise the destructor still destroys the
    // cell.
    if (result == SHEAF_OK) m_attached = true;
    return result;
}

// With layout_cellsize on, the size is read from items whose names end in the unit, such as
// layout_cellsize_horizontal_mm, and x and y go unused. Other values lead to calcCellSize; one
// that is not off is also logged, but a size is still delivered.
void PageCell::getCellSize(const std::wstring &prefix, double &width, double &height, double x,
                           double y) {
    const wchar_t *function = L"PageCell::getCellSize";
    const std::wstring item = L"layout_cellsize";
    const std::wstring fixed = readItem(*m_jobIF, item, function, __LINE__);
    if (fixed == kOn) {
        const std::wstring unit =
            readItem(*m_jobIF, L"layout_cellsize_measurement_unit", function, __LINE__);
        width = convertDoubleIntoPoint(
            _wtof(readItem(*m_jobIF, L"layout_cellsize_horizontal_" + unit, function, __LINE__)
                      .c_str()),
            unit.c_str());
        height = convertDoubleIntoPoint(
            _wtof(readItem(*m_jobIF, L"layout_cellsize_vertical_" + unit, function, __LINE__)
                      .c_str()),
            unit.c_str());
        return;
    }
    calcCellSize(prefix, width, height, x, y);
    if (fixed != L"off") logValueError(function, __LINE__, item, fixed);
}

// Takes margins and gutters off the page, then divides by the grid. For 2-up on 600 by 800, with
// margins adding up to 20 each way and a horizontal gutter of 10, the width is 600 - 20 = 580 and
// the height is (800 - 20 - 10) / 2 = 385.
void PageCell::calcCellSize(const std::wstring &prefix, double &width, double &height, double x,
                            double y) {
    const wchar_t *function = L"PageCell::calcCellSize";
    wchar_t nupText[JobIF::ITEM_BUFFER_SIZE] = {};
    m_referenceItem->getCommonNupSetting(nupText);
    const int nup = ReferenceItem::getNupNumber(nupText);
    double left = 0, right = 0, top = 0, bottom = 0;
    getMargin(prefix, left, right, top, bottom, m_rotation->isAdditionalRotation180());
    double horizontalGutter = 0, verticalGutter = 0;
    getGutter(prefix, horizontalGutter, verticalGutter);
    for (const NupCells &row : nup_table) {
        if (row.nup != nup) continue;
        // The vertical gutter lies between columns and so costs width; a single column has none.
        width = (x - (left + right) - (row.columns - 1) * verticalGutter) / row.columns;
        height = (y - (top + bottom) - (row.rows - 1) * horizontalGutter) / row.rows;
        return;
    }
    // An unlisted count is logged and treated as one cell filling the area inside the margins.
    logValueError(function, __LINE__, L"", nupText);
    width = x - left - right;
    height = y - top - bottom;
}

void PageCell::setNupLayoutCellSize(const std::wstring &prefix) {
    const wchar_t *function = L"PageCell::setNupLayoutCellSize";
    if (readItem(*m_jobIF, L"layout_cellsize", function, __LINE__) != kOn) return;
    double width = 0, height = 0;
    // Zero page sizes will do here: layout_cellsize was just found to be on, and that branch of
    // getCellSize does not use them.
    getCellSize(prefix, width, height, 0, 0);
    m_jobIF->_SHEAF_setDoubleAttribute(m_pageCell, "page-cell-trim-size-x", width, __FILE__,
                                       function, __LINE__);
    m_jobIF->_SHEAF_setDoubleAttribute(m_pageCell, "page-cell-trim-size-y", height, __FILE__,
                                       function, __LINE__);
    m_jobIF->_SHEAF_setStringAttribute(
        m_pageCell, "page-cell-trim-size-units",
        getUnitStringOfSheaf(L"layout_cellsize_measurement_unit").c_str(), __FILE__, function,
        __LINE__);
}

void PageCell::setNupLayoutBleed(const std::wstring &prefix, double x, double y) {
    const wchar_t *function = L"PageCell::setNupLayoutBleed";
    const std::wstring unit = readItem(*m_jobIF, L"cropmark_measurement_unit", function, __LINE__);
    const double horizontal = convertDoubleIntoPoint(
        _wtof(readItem(*m_jobIF, L"cropmark_bleed_horizontal_" + unit, function, __LINE__).c_str()),
        unit.c_str());
    const double vertical = convertDoubleIntoPoint(
        _wtof(readItem(*m_jobIF, L"cropmark_bleed_vertical_" + unit, function, __LINE__).c_str()),
        unit.c_str());
    double width = 0, height = 0;
    getCellSize(prefix, width, height, x, y);
    // The box is the cell grown on each side, with the cell's lower left corner as origin. The
    // vertical bleed acts along x and the horizontal one along y, the pairing calcCellSize uses
    // for gutters. A 300 by 400 cell with bleeds of 5 vertical and 8 horizontal runs from (-5, -8)
    // to (305, 408).
    m_jobIF->_SHEAF_setDoubleAttribute(m_pageCell, "page-cell-clip-box-lower-left-x", -vertical,
                                       __FILE__, function, __LINE__);
    m_jobIF->_SHEAF_setDoubleAttribute(m_pageCell, "page-cell-clip-box-lower-left-y", -horizontal,
                                       __FILE__, function, __LINE__);
    m_jobIF->_SHEAF_setDoubleAttribute(m_pageCell, "page-cell-clip-box-upper-right-x",
                                       width + vertical, __FILE__, function, __LINE__);
    m_jobIF->_SHEAF_setDoubleAttribute(m_pageCell, "page-cell-clip-box-upper-right-y",
                                       height + horizontal, __FILE__, function, __LINE__);
    m_jobIF->_SHEAF_setStringAttribute(
        m_pageCell, "page-cell-clip-box-units",
        getUnitStringOfSheaf(L"cropmark_measurement_unit").c_str(), __FILE__, function, __LINE__);
}

} // namespace nimbic_engine
