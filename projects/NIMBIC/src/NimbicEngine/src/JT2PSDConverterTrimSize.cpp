/*
 * Reads layout and crop mark attributes from a job ticket tree and writes them to the import store
 * as named items. Two routes lead there: filter rules activated on the root node fill a ResultMap
 * that storeRules copies to the store, and storeLength reads one number from a node and stores it
 * under an item name chosen by unit. convertJT2PSD runs the steps in a fixed order inside
 * convertGuarded. Its last step gives the remaining on/off and choice items to the map class,
 * whose storeResults fills a ResultMap of its own.
 */
#include "JT2PSDConverterTrimSize.h"

#include "ConverterSupport.h"
#include "RuleSupport.h"

#include <map>

namespace nimbic_engine {

using namespace convert_support;
using namespace rule_support;
using namespace JobObjectTree::ChainedFilter;

namespace {

// Margin, cell size and gutter all write this one item, each from its own units attribute.
const wchar_t *const kCellUnit = L"layout_cellsize_measurement_unit";
// Written from the clip box units in convertBleed and from the mark height units in
// trimBleedMraks.
const wchar_t *const kMarkUnit = L"cropmark_measurement_unit";

// The three unit rows as alternatives, after the given start.
FilterPtr unitRule(const FilterPtr &start, const char *attribute, const wchar_t *item) {
    return start * anyOf(unitRows(attribute, item));
}

// The first object at an absolute path, or an empty handle.
JobTicketSetting::NodeHandle first(const JobTicketSetting &ticket, const char *path) {
    // The handle can be empty, so callers test expired() before they read attributes through it.
    const JobTicketSetting::NodeHandles objects = ticket.getObjPathByAbsPath(path);
    return objects.empty() ? JobTicketSetting::NodeHandle() : objects.front();
}

} // namespace

JT2PSDConverterTrimSize::JT2PSDConverterTrimSize(JobTicketSetting *ticket, JobTicketImportSetting *store)
    : JT2PSDConverter(ticket, store), m_root(ticket->getRootNode()) {}

JT2PSDConverterTrimSize::~JT2PSDConverterTrimSize() = default;

void JT2PSDConverterTrimSize::convertJT2PSD() {
    // The order matters for shared items: the layout unit item is written by the margin, cell size
    // and gutter steps and again by the map step.
    convertGuarded(L"JT2PSDConverterTrimSize::convertJT2PSD", "JT2PSDConverterTrimSize", [this] {
        convertMargin();
        convertCellSize();
        convertGutter();
        convertBleed();
        convertCornerCropMarkLength();
        convertCenterCropMarkOffset();
        convertByMap();
    });
}

void JT2PSDConverterTrimSize::storeRules(const std::vector<FilterPtr> &rules) {
    // One map serves all the rules, so nothing reaches the store until the last rule has run, and
    // rules that write the same item meet here first.
    ResultMap result;
    for (const FilterPtr &rule : rules)
        rule->activate(m_root.get(), &result);
    for (const auto &entry : result)
        store(m_store, entry.first, entry.second);
}

// Stores offset + sign * value. For a right margin, a media width of 612 as offset, sign -1 and an
// upper right x of 576 give 612 - 576 = 36.
void JT2PSDConverterTrimSize::storeLength(const JobTicketSetting::NodeHandle &object, const char *units,
                                          const char *attribute, const std::wstring &family, double sign,
                                          double offset) {
    double points = 0;
    // A missing attribute leaves the whole item family untouched; no zero is stored in its place.
    if (!firstDouble(m_ticket->getParamAttrByRelPath(object, attribute), points)) return;
    const std::map<std::string, std::wstring> items = {
        {"Millimeters", family + L"_mm"}, {"Inches", family + L"_inch"}, {"Points", family + L"_point"}};
    // The three item names differ only in their suffix, and the units attribute of the same object
    // decides between them.
    setDoubleToUnit(m_ticket->getParamAttrByRelPath(object, units), items, offset + sign * points, m_store);
}

void JT2PSDConverterTrimSize::convertMargin() {
    // The Extract filters fill these two vectors when the filter is activated, so the vectors must
    // outlive that call.
    std::vector<SheafAttrValTypes::NumericVal<double>> widths, heights;
    const FilterPtr media = Move("/job-media") * (Exist("media-x-dimension") * Extract(widths) +
                                                  Exist("media-y-dimension") * Extract(heights));
    // activate wants a result map, but this filter is run for the extracted dimensions and the map
    // is dropped.
    ResultMap none;
    media->activate(m_root.get(), &none);
    // Right and top margins are measured from the media edge. Without both dimensions no margin is
    // stored, and neither is the unit.
    if (widths.empty() || heights.empty()) return;
    static const char *const units = "job-number-up-scb-units";
    storeRules({unitRule(Move("/"), units, kCellUnit)});
    const JobTicketSetting::NodeHandle root = m_root;
    // The lower left corner is the margin itself, while the upper right one is subtracted from the
    // first media size found.
    storeLength(root, units, "job-number-up-scb-lower-left-x", L"layout_leftmargin");
    storeLength(root, units, "job-number-up-scb-lower-left-y", L"layout_bottommargin");
    // Not clamped: a clip box beyond the media gives a negative margin.
    storeLength(root, units, "job-number-up-scb-upper-right-x", L"layout_rightmargin", -1, widths.front().get());
    // With a media height of 792 and an upper right y of 756, the top margin is 36.
    storeLength(root, units, "job-number-up-scb-upper-right-y", L"layout_topmargin", -1, heights.front().get());
}

void JT2PSDConverterTrimSize::convertCellSize() {
    static const char *const x = "page-cell-trim-size-x";
    static const char *const y = "page-cell-trim-size-y";
    static const char *const units = "page-cell-trim-size-units";
    // The cell size is off only if both dimensions are absent; either one alone turns it on.
    storeRules({unitRule(Move("/job-page-cells"), units, kCellUnit),
                Move("/job-page-cells") * anyOf({NotExist(x) * NotExist(y) * SetNIMBIC(L"layout_cellsize", L"off"),
                                                 Exist(x) * SetNIMBIC(L"layout_cellsize", L"on"),
                                                 Exist(y) * SetNIMBIC(L"layout_cellsize", L"on")})});
    const JobTicketSetting::NodeHandle cell = first(*m_ticket, "/job-page-cells");
    // The lengths need a cell object to read from; the rules above search from the root and have
    // been stored by now.
    if (cell.expired()) return;
    storeLength(cell, units, x, L"layout_cellsize_horizontal");
    storeLength(cell, units, y, L"layout_cellsize_vertical");
}

void JT2PSDConverterTrimSize::convertGutter() {
    static const char *const units = "job-number-up-gutter-units";
    storeRules({unitRule(Move("/"), units, kCellUnit)});
    const JobTicketSetting::NodeHandle root = m_root;
    storeLength(root, units, "job-number-up-gutter-x", L"layout_gutter_horizontal");
    storeLength(root, units, "job-number-up-gutter-y", L"layout_gutter_vertical");
}

void JT2PSDConverterTrimSize::convertBleed() {
    static const char *const units = "page-cell-clip-box-units";
    storeRules({unitRule(Move("/job-page-cells"), units, kMarkUnit)});
    const JobTicketSetting::NodeHandle cell = first(*m_ticket, "/job-page-cells");
    if (cell.expired()) return;
    // The sign turns the corner round: a lower left corner at -9 gives a bleed of 9.
    storeLength(cell, units, "page-cell-clip-box-lower-left-x", L"cropmark_bleed_vertical", -1);
    storeLength(cell, units, "page-cell-clip-box-lower-left-y", L"cropmark_bleed_horizontal", -1);
}

void JT2PSDConverterTrimSize::convertCornerCropMarkLength() {
    static const char *const units = "trim-bleed-mark-height-units";
    const JobTicketSetting::NodeHandle marks = first(*m_ticket, "/job-trim-bleed-marks");
    if (marks.expired()) return;
    storeLength(marks, units, "trim-bleed-mark-width", L"cropmark_horizontal");
    storeLength(marks, units, "trim-bleed-mark-height", L"cropmark_vertical");
}

void JT2PSDConverterTrimSize::convertCenterCropMarkOffset() {
    static const char *const units = "register-mark-offset-units";
    const JobTicketSetting::NodeHandle marks = first(*m_ticket, "/job-register-marks");
    if (marks.expired()) return;
    // Both offsets go to the same item family, so with both present the y value is written second.
    storeLength(marks, units, "register-mark-offset-x", L"cropmarks_center_offset");
    storeLength(marks, units, "register-mark-offset-y", L"cropmarks_center_offset");
}

void JT2PSDConverterTrimSize::convertByMap() {
    storeRuleMap<JT2PSDConverterTrimSize_MapImpl>(m_ticket, m_store);
}

JT2PSDConverterTrimSize_MapImpl::JT2PSDConverterTrimSize_MapImpl(JobTicketSetting *ticket)
    : m_ticket(ticket), m_root(ticket->getRootNode()) {}

JT2PSDConverterTrimSize_MapImpl::~JT2PSDConverterTrimSize_MapImpl() = default;

// Clears what the caller's map held, then returns the number of entries in it, which is not the
// number of rules that matched.
std::size_t JT2PSDConverterTrimSize_MapImpl::storeResults(ResultMap &result) {
    result.clear();
    unit(result);
    trimBleedMraks(result);
    fitBox(result);
    return result.size();
}

void JT2PSDConverterTrimSize_MapImpl::unit(ResultMap &result) {
    for (const FilterPtr &row : unitRows("page-cell-trim-size-units", kCellUnit))
        (Move("/job-page-cells") * row)->activate(m_root.get(), &result);
}

void JT2PSDConverterTrimSize_MapImpl::trimBleedMraks(ResultMap &result) {
    static const char *const marks = "job-trim-bleed-marks";
    static const char *const name = "trim-bleed-mark-name";
    static const char *const edge = "trim-bleed-mark-print-to-margin-edge";
    static const char *const side = "trim-bleed-mark-side";
    // These rows are chained behind the rule for a mark-off flag of 0, so style, length, print
    // mode and thickness are written just for marks that are switched on.
    const FilterPtr details =
        anyOf({isInt(name, 1) * SetNIMBIC(L"cropmarks_style", L"japanese"),
               isInt(name, 2) * SetNIMBIC(L"cropmarks_style", L"roman"),
               isInt(edge, 1) * SetNIMBIC(L"cropmarks_length", L"toedgeofmargin"),
               isInt(edge, 0) * SetNIMBIC(L"cropmarks_length", L"custom"),
               isInt(side, 3) * SetNIMBIC(L"cropmarks_printmode", L"bothsides"),
               isInt(side, 2) * SetNIMBIC(L"cropmarks_printmode", L"frontside"),
               isInt(side, 1) * SetNIMBIC(L"cropmarks_printmode", L"backside"),
               Exist("trim-bleed-mark-thickness") * SetNumeric(L"cropmarks_thickness_point", 1, 0)});
    // The unit rule does not depend on the flag. Crop marks become off only with a flag of 1 and a
    // side of 0 together.
    const FilterPtr rules[] = {
        unitRule(Move(marks), "trim-bleed-mark-height-units", kMarkUnit),
        Move(marks) * isInt("trim-bleed-mark-off", 1) * isInt(side, 0) * SetNIMBIC(L"cropmarks", L"off"),
        Move(marks) * isInt("trim-bleed-mark-off", 0) * SetNIMBIC(L"cropmarks", L"on") * details,
    };
    for (const FilterPtr &rule : rules)
        rule->activate(m_root.get(), &result);
}

// Reads the attribute at the root, without a Move. A value other than 3 or 1 writes no item.
void JT2PSDConverterTrimSize_MapImpl::fitBox(ResultMap &result) {
    (isInt("job-number-up-fit-box", 3) * SetNIMBIC(L"fitbox", L"cell"))->activate(m_root.get(), &result);
    (isInt("job-number-up-fit-box", 1) * SetNIMBIC(L"fitbox", L"bleedbox"))->activate(m_root.get(), &result);
}

} // namespace nimbic_engine
