// The job's layout, imposition and binding edge.
#include "Binding.h"
#include "CommonSetting.h"
#include "ConvertToMac.h"
#include "ExportSupport.h"
#include "Finishing.h"
#include "InsertSheet.h"
#include "Job.h"
#include "JobIF.h"
#include "JobStatus.h"
#include "PageCell.h"
#include "ReferenceItem.h"
#include "Rotation.h"

namespace nimbic_engine {

namespace {

#include "export/export_layout.inc"

// One imposition choice: the item text that selects it, and the cell counts written to
// job-number-up-x and job-number-up-y.
struct Grid {
    const wchar_t *value;
    int x, y;
};

// Item texts are compared whole, so a new n-up value needs its own row here or setNUp falls back
// to 1 by 1. The 2-up row is 1 by 2, and setOrientation exchanges portrait and landscape for that
// case.
const Grid kNupGrids[] = {
    {L"1up", 1, 1}, {L"2_up", 1, 2}, {L"4_up", 2, 2}, {L"9_up", 3, 3}, {L"16_up", 4, 4}};
const Grid kSideBySideGrids[] = {
    {L"side_2-up", 1, 2}, {L"side_4-up", 2, 2}, {L"side_9-up", 3, 3}, {L"side_16-up", 4, 4}};

// Taking the table by reference lets N come from the array itself, so the loop cannot run past its
// end. The result points into a static table and stays valid; nullptr leaves the fallback to the
// caller, 1 by 1 in setNUp and 1 by 2 in setDoubleImposition.
template <std::size_t N> const Grid *findGrid(const Grid (&table)[N], const std::wstring &value) {
    for (const Grid &g : table)
        if (value == g.value) return &g;
    return nullptr;
}

const int kFoldGather = 1, kGatherFold = 2;
const sheaf_presentation_direction_t kXyz = 1, kyXz = 3;
const sheaf_binding_edge_t kBottom = 1, kLeft = 2, kTop = 5;

} // namespace

// Folds the n-up count into the two classes that the binding edge tables are keyed on: 2 stays 2,
// while 1, 4, 9 and 16 all give 1.
int Job::nupClass() {
    return m_referenceItem->getCommonNupSettingInt() == 2 ? 2 : 1;
}

// Picks one imposition path, then applies the page cell settings and the orientation shared by all
// of them. An unknown layouttype takes the same path as standard and is logged, so the ticket
// still gets a usable layout. The booklet branch has no setDuplex call because setBooklet writes
// job-sides itself.
void Job::setLayoutByLayoutType() {
    const wchar_t *function = L"Job::setLayoutByLayoutType";
    const std::wstring layout = jobItem(L"layouttype", function);
    if (layout == L"booklet") {
        setBooklet();
    } else if (layout == L"gangup") {
        setGangUpByGangupType();
        setDuplex(L"", m_job);
    } else {
        setNUp();
        setDuplex(L"", m_job);
        if (layout != L"standard") logValueError(function, __LINE__, L"layouttype", layout);
    }
    m_pageCell->setPageCellRotationPrint(L"");
    m_pageCell->setPageCellReduceEnlarge(L"");
    m_pageCell->setPageCellImageAlignment(L"");
    setOrientation();
}

// Writes a fixed 1 by 2 saddle imposition printed on both sides, without looking at n_up or
// duplex. A binding that is neither magazine nor booklet is logged but laid out as booklet, with
// fold-gather order and no creep.
void Job::setBooklet() {
    const wchar_t *function = L"Job::setBooklet";
    if (failed()) return;
    const std::wstring binding = jobItem(L"_bookletcover_bookbinding", function);
    const bool magazine = binding == L"magazine";
    setJobInteger("job-number-up-x", 1, function);
    setJobInteger("job-number-up-y", 2, function);
    setJobInteger("job-number-up-copies", 0, function);
    setJobText("job-number-up-distribution", "Saddle", function);
    setJobInteger("job-number-up-finishing-order", magazine ? kGatherFold : kFoldGather, function);
    setJobInteger("job-sides", kTwoSidedFlipX, function);
    if (!magazine && binding != L"booklet")
        logValueError(function, __LINE__, L"_bookletcover_bookbinding", binding);
    setJobInteger("job-number-up-presentation-direction", kyXz, function);
    // Creep makes up for sheets nested inside one another, which happens when they are gathered
    // before folding, so the fold-gather case does not need it.
    if (magazine) setBookletCreep();
    setBookletCover();
}

// Writes creep only when the "same as printer setting" item is exactly "off"; for other values no
// creep attribute is set here.
void Job::setBookletCreep() {
    const wchar_t *function = L"Job::setBookletCreep";
    if (failed()) return;
    if (jobItem(L"booklet_creep_sameasprintersetting", function) != L"off") return;
    const std::wstring unit = jobItem(L"booklet_measurementunit", function);
    // The unit text is also the tail of the item name read next: "inch" reads
    // _bookletcover_bookbinding_shift_inch. Other units fall back to "mm", and the original text
    // is kept so that a real "mm" is not logged as an error.
    const std::wstring word = unit == L"inch" || unit == L"point" ? unit : L"mm";
    const double value =
        _wtof(jobItem(L"_bookletcover_bookbinding_shift_" + word, function).c_str());
    if (word == L"mm" && unit != L"mm")
        logValueError(function, __LINE__, L"booklet_measurementunit", unit);
    // A value entered in points passes through unchanged, so 3 stays 3; inches and millimetres are
    // converted and then rounded. The creep-x attribute therefore holds points even when
    // creep-units names inches or millimetres.
    const double points =
        word == L"point"
            ? value
            : roundToThousandths(CommonSetting::convertDoubleIntoPoint(value, word.c_str()));
    setJobText("job-number-up-creep-units",
               word == L"inch"    ? "Inches"
               : word == L"point" ? "Points"
                                  : "Millimeters",
               function);
    m_jobIF->_SHEAF_setDoubleAttribute(m_job, "job-number-up-creep-x", points, __FILE__, function,
                                       __LINE__);
}

void Job::setBookletCover() {
    const wchar_t *function = L"Job::setBookletCover";
    const std::wstring cover = jobItem(L"_bookletcover_bookbinding_cover", function);
    // Only "on" adds a cover. Other texts add none, and those that are not "off" are logged too.
    if (cover == L"on") {
        m_insertSheet->setBookletCover();
    } else if (cover != L"off") {
        logValueError(function, __LINE__, L"_bookletcover_bookbinding_cover", cover);
    }
}

// Looks up the grid, writes it, then adds distribution and page order for more than one page per
// sheet. An unknown n_up is written as 1 by 1 before it is logged, and the early return keeps the
// multi-page attributes out of that fallback.
void Job::setNUp() {
    const wchar_t *function = L"Job::setNUp";
    if (failed()) return;
    const std::wstring nup = jobItem(L"n_up", function);
    const Grid *grid = findGrid(kNupGrids, nup);
    setJobInteger("job-number-up-x", grid != nullptr ? grid->x : 1, function);
    setJobInteger("job-number-up-y", grid != nullptr ? grid->y : 1, function);
    if (grid == nullptr) {
        logValueError(function, __LINE__, L"n_up", nup);
        return;
    }
    if (ReferenceItem::getNupNumber(nup.c_str()) > 1) {
        setJobInteger("job-number-up-copies", 0, function);
        setJobText("job-number-up-distribution", "Sequential", function);
    }
    setNUpPageOrder();
}

// Finds the presentation direction from n-up, order and orientation together; the first matching
// row wins, so specific rows must stand before general ones. With one page per sheet there is no
// order to set. If no row fits, the direction attribute is left unwritten and the order is logged.
void Job::setNUpPageOrder() {
    const wchar_t *function = L"Job::setNUpPageOrder";
    const std::wstring nup = jobItem(L"n_up", function);
    const int pages = ReferenceItem::getNupNumber(nup.c_str());
    if (pages == 0) {
        logValueError(function, __LINE__, L"n_up", nup);
        return;
    }
    if (pages == 1) return;
    const std::wstring orientation = jobItem(L"orientation", function);
    const std::wstring order = jobItem(L"n_up_order", function);
    for (const PageOrdersRow &row : kPageOrders) {
        // A row with an empty nup applies to every n-up value, while order and orientation must
        // match in each row.
        if ((row.nup[0] != L'\0' && nup != row.nup) || order != row.order ||
            orientation != row.orientation)
            continue;
        // The direction is copied out of the const row so that the adjustment for the 180 degree
        // case works on the copy. It must come before the write, or the ticket would carry the
        // unadjusted direction.
        sheaf_presentation_direction_t direction = row.direction;
        m_rotation->setPageOrderIn180RotatedCase(direction);
        setJobInteger("job-number-up-presentation-direction", direction, function);
        return;
    }
    logValueError(function, __LINE__, L"n_up_order", order);
}

// An unknown ganguptype is laid out as speed and then logged; only "double" takes the other path.
void Job::setGangUpByGangupType() {
    const wchar_t *function = L"Job::setGangUpByGangupType";
    const std::wstring type = jobItem(L"ganguptype", function);
    if (type == L"double") {
        setDoubleImposition();
        return;
    }
    setSpeedImposition();
    if (type != L"speed") logValueError(function, __LINE__, L"ganguptype", type);
}

// Lays out side-by-side cells from side_by_side. An unknown value falls back to 1 by 2, not to 1
// by 1 as in setNUp, so a double layout still has two cells.
void Job::setDoubleImposition() {
    const wchar_t *function = L"Job::setDoubleImposition";
    const std::wstring side = jobItem(L"side_by_side", function);
    const Grid *grid = findGrid(kSideBySideGrids, side);
    setJobInteger("job-number-up-x", grid != nullptr ? grid->x : 1, function);
    setJobInteger("job-number-up-y", grid != nullptr ? grid->y : 2, function);
    setJobInteger("job-number-up-copies", 1, function);
    setJobInteger("job-number-up-presentation-direction", kXyz, function);
    if (grid == nullptr) logValueError(function, __LINE__, L"side_by_side", side);
}

// Uses a fixed 1 by 2 grid with cut-and-stack distribution, so no item is read here.
void Job::setSpeedImposition() {
    const wchar_t *function = L"Job::setSpeedImposition";
    setJobInteger("job-number-up-x", 1, function);
    setJobInteger("job-number-up-y", 2, function);
    setJobInteger("job-number-up-copies", 0, function);
    setJobText("job-number-up-distribution", "velacrest:CutAndStack", function);
    setJobInteger("job-number-up-presentation-direction", kXyz, function);
}

// Writes job-sides on the object passed in, which need not be m_job. Booklet returns early so that
// the two-sided value from setBooklet is not overwritten. "off" goes to setOneSide; a text that
// twoSidedSides maps to 0 is logged and printed one-sided on the front.
void Job::setDuplex(std::wstring prefix, sheaf_int_object_s *&object) {
    const wchar_t *function = L"Job::setDuplex";
    if (failed()) return;
    if (jobItem(L"layouttype", function) == L"booklet") return;
    const std::wstring duplex = jobItem(L"duplex", function);
    if (duplex == L"off") {
        setOneSide(prefix, object);
        return;
    }
    int sides = twoSidedSides(duplex);
    if (sides == 0) {
        sides = kOneSidedFront;
        logValueError(function, __LINE__, L"duplex", duplex);
    }
    m_jobIF->_SHEAF_setIntegerAttribute(object, "job-sides", sides, __FILE__, function, __LINE__);
}

void Job::setOneSide(std::wstring, sheaf_int_object_s *&object) {
    const wchar_t *function = L"Job::setOneSide";
    const std::wstring side = jobItem(L"oneside", function);
    // Texts other than the two back values mean the front, and no error is logged for them.
    const int sides = side == L"back_longedge"    ? kOneSidedBackFlipY
                      : side == L"back_shortedge" ? kOneSidedBackFlipX
                                                  : kOneSidedFront;
    m_jobIF->_SHEAF_setIntegerAttribute(object, "job-sides", sides, __FILE__, function, __LINE__);
}

// Two pages share a sheet turned by a quarter, so the hint is exchanged for 2-up: portrait pages
// give "Landscape" and landscape pages give "Portrait". With 4-up, nupClass gives 1 and portrait
// stays "Portrait". An unknown orientation is logged and keeps the starting "Portrait".
void Job::setOrientation() {
    const wchar_t *function = L"Job::setOrientation";
    if (failed()) return;
    const std::wstring orientation = jobItem(L"orientation", function);
    const bool exchanged = nupClass() == 2;
    const char *hint = "Portrait";
    if (orientation == L"portrait")
        hint = exchanged ? "Landscape" : "Portrait";
    else if (orientation == L"landscape")
        hint = exchanged ? "Portrait" : "Landscape";
    else
        logValueError(function, __LINE__, L"orientation", orientation);
    setJobText("job-orientation-hint", hint, function);
}

void Job::setNupLayout(double x, double y) {
    setNupLayoutMargin(L"", m_job, x, y, m_rotation->isAdditionalRotation180());
    setNupLayoutGutter();
    setNupLayoutFitBox();
    m_pageCell->setPageCellNupLayout(L"", x, y);
}

// A single page has no gap, so 1up returns before anything is written. With gutters of 10 and 5,
// 4_up writes 10 and 5, while 2_up writes 10 and 0 because its two pages have one gap between
// them.
void Job::setNupLayoutGutter() {
    const wchar_t *function = L"Job::setNupLayoutGutter";
    wchar_t nup[JobIF::ITEM_BUFFER_SIZE] = {};
    m_referenceItem->getCommonNupSetting(nup);
    if (std::wstring(nup) == L"1up") return;
    double horizontal = 0, vertical = 0;
    getGutter(L"", horizontal, vertical);
    if (std::wstring(nup) == L"2_up") vertical = 0;
    m_jobIF->_SHEAF_setDoubleAttribute(m_job, "job-number-up-gutter-x", horizontal, __FILE__,
                                       function, __LINE__);
    m_jobIF->_SHEAF_setDoubleAttribute(m_job, "job-number-up-gutter-y", vertical, __FILE__,
                                       function, __LINE__);
    const std::string units = getUnitStringOfSheaf(L"layout_cellsize_measurement_unit");
    setJobText("job-number-up-gutter-units", units.c_str(), function);
}

void Job::setNupLayoutFitBox() {
    const wchar_t *function = L"Job::setNupLayoutFitBox";
    const std::wstring box = jobItem(L"fitbox", function);
    // An unknown box is logged and then treated as bleedbox, giving 1.
    if (box != L"cell" && box != L"bleedbox") logValueError(function, __LINE__, L"fitbox", box);
    setJobInteger("job-number-up-fit-box", box == L"cell" ? 3 : 1, function);
}

// Booklets keep the top edge set at the start. Other layouts use the finishing settings when
// duplex is "off", and the two-sided table otherwise.
void Job::setOpenOrientation() {
    const wchar_t *function = L"Job::setOpenOrientation";
    sheaf_binding_edge_t edge = kTop;
    if (jobItem(L"layouttype", function) != L"booklet") {
        const std::wstring duplex = jobItem(L"duplex", function);
        edge = duplex == L"off" ? getOpenOrientation() : getOpenOrientation(duplex);
    }
    setJobInteger("job-binding-edge", edge, function);
}

sheaf_binding_edge_t Job::getOpenOrientation() {
    if (jobItem(L"finishingtype", L"Job::getOpenOrientation") != L"standard")
        return m_binding->getJobBindingEdge();
    return getOpenOrientationFromStandardFinishing();
}

// The order of the tests is the priority. A centre staple decides alone: bottom, except on 2-up,
// where the page order chooses between bottom and top. Next come stitching, hole making and
// folding, and the printed side settles it last.
sheaf_binding_edge_t Job::getOpenOrientationFromStandardFinishing() {
    const wchar_t *function = L"Job::getOpenOrientationFromStandardFinishing";
    if (jobItem(L"staple", function) == L"2atcenter") {
        if (m_referenceItem->getCommonNupSettingInt() != 2) return kBottom;
        return jobItem(L"n_up_order", function) == L"lefttorightortoptobuttom" ? kBottom : kTop;
    }
    const Finishing *finishers[] = {m_stitching.get(), m_holeMaking.get(), m_folding.get()};
    // A null finisher or an edge of 0 means no opinion, so the search moves on. With stitching at
    // 0 and hole making at 2, the result is 2 and folding is not asked.
    for (const Finishing *f : finishers)
        if (f != nullptr && f->getJobBindingEdge() != 0) return f->getJobBindingEdge();
    return getJobBindingEdgeFromOneSideFlip();
}

sheaf_binding_edge_t Job::getJobBindingEdgeFromOneSideFlip() {
    const wchar_t *function = L"Job::getJobBindingEdgeFromOneSideFlip";
    const std::wstring side = jobItem(L"oneside", function);
    const std::wstring orientation = jobItem(L"orientation", function);
    const int nup = nupClass();
    for (const OneSideEdgesRow &row : kOneSideEdges)
        if (side == row.oneside && orientation == row.orientation && nup == row.nupClass)
            return row.edge;
    // Left is the edge for combinations the table does not list.
    return kLeft;
}

// Works in three steps that must keep their order: the general table gives an edge, the centre
// staple case may replace it, and the 180 degree rotation is applied last so that it also acts on
// a replaced edge. The edge starts at 0 and stays so through the first step when no row matches.
sheaf_binding_edge_t Job::getOpenOrientation(const std::wstring &duplex) {
    const wchar_t *function = L"Job::getOpenOrientation";
    const std::wstring direction = jobItem(L"duplex_direction", function);
    const std::wstring orientation = jobItem(L"orientation", function);
    const int nup = nupClass();
    sheaf_binding_edge_t edge = 0;
    for (const TwoSideEdgesRow &row : kTwoSideEdges)
        if (duplex == row.duplex && direction == row.direction && orientation == row.orientation &&
            nup == row.nupClass) {
            edge = row.edge;
            break;
        }
    specialcase_2atCenter_invertBindingEdge(duplex, edge);
    if (m_rotation->isAdditionalRotation180()) m_stitching->change180BindingEdge(edge);
    return edge;
}

// Changes the edge only when 2-up, short-edge duplex and a centre staple come together; otherwise
// the caller's edge is left alone. Here the page order matters too, which the general table does
// not take into account.
void Job::specialcase_2atCenter_invertBindingEdge(const std::wstring &duplex,
                                                  sheaf_binding_edge_t &edge) {
    const wchar_t *function = L"Job::specialcase_2atCenter_invertBindingEdge";
    if (nupClass() != 2 || duplex != L"shortedgetoporleft" ||
        jobItem(L"staple", function) != L"2atcenter")
        return;
    const std::wstring order = jobItem(L"n_up_order", function);
    const std::wstring direction = jobItem(L"duplex_direction", function);
    const std::wstring orientation = jobItem(L"orientation", function);
    if (orientation == L"portrait")
        specialcase_2atCenter_invertBindingEdge_ForPortrait(direction, order, edge);
    else if (orientation == L"landscape")
        specialcase_2atCenter_invertBindingEdge_ForLandscape(direction, order, edge);
}

namespace {

// When no row matches, the edge keeps the value it came in with, so the table needs to list only
// the combinations that differ from the general result.
void centreStapleEdge(const wchar_t *orientation, const std::wstring &direction,
                      const std::wstring &order, sheaf_binding_edge_t &edge) {
    for (const CentreStapleEdgesRow &row : kCentreStapleEdges)
        if (std::wstring(orientation) == row.orientation && direction == row.direction &&
            order == row.order) {
            edge = row.edge;
            return;
        }
}

} // namespace

void Job::specialcase_2atCenter_invertBindingEdge_ForPortrait(const std::wstring &direction,
                                                              const std::wstring &order,
                                                              sheaf_binding_edge_t &edge) {
    centreStapleEdge(L"portrait", direction, order, edge);
}

void Job::specialcase_2atCenter_invertBindingEdge_ForLandscape(const std::wstring &direction,
                                                               const std::wstring &order,
                                                               sheaf_binding_edge_t &edge) {
    centreStapleEdge(L"landscape", direction, order, edge);
}

} // namespace nimbic_engine
