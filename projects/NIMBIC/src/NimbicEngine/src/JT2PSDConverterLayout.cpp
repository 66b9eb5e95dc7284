#include "JT2PSDConverterLayout.h"

#include "ChainedFilterSetNimbicItem.h"
#include "ConverterSupport.h"
#include "JobTicketImportSetting.h"

#include <cmath>

namespace nimbic_engine {

using namespace convert_support;
using namespace JobObjectTree::ChainedFilter;
using SheafAttrValTypes::NumericVal;
using SheafAttrValTypes::String;

namespace {

const wchar_t kPortrait[] = L"portrait";
const wchar_t kLandscape[] = L"landscape";

struct NupRow {
    int x, y, n;
};
const NupRow kNupRows[] = {{1, 1, 1}, {1, 2, 2}, {2, 2, 4}, {3, 3, 9}, {4, 4, 16}};

const CodeRow kRotationRows[] = {
    {1, L"degree_0"}, {2, L"degree_90"}, {3, L"degree_180"}, {4, L"degree_270"}};

const CodeRow kNupItemRows[] = {{1, L"1up"}, {2, L"2_up"}, {4, L"4_up"}, {9, L"9_up"}, {16, L"16_up"}};

const CodeRow kSideBySideRows[] = {
    {2, L"side_2-up"}, {4, L"side_4-up"}, {9, L"side_9-up"}, {16, L"side_16-up"}};

// Page order by presentation direction: portrait, landscape.
struct OrderRow {
    int direction;
    const wchar_t *portrait;
    const wchar_t *landscape;
};
const OrderRow kOrderRows[] = {
    {1, L"rightthendown", L"downthenleft"}, {2, L"leftthendown", L"upthenleft"},
    {3, L"downthenright", L"leftthendown"}, {4, L"downthenleft", L"leftthenup"},
    {5, L"upthenright", L"rightthendown"},  {6, L"upthenleft", L"rightthenup"},
    {7, L"rightthenup", L"downthenright"},  {8, L"leftthenup", L"upthenright"},
};

struct SidesRow {
    int sides;
    const wchar_t *duplex;
    const wchar_t *oneside; // null for two-sided
};
const SidesRow kSidesRows[] = {
    {3, L"off", L"front_longedge"},  {2, L"off", L"back_longedge"},
    {1, L"off", L"back_shortedge"},  {5, L"longedgeleftortop", nullptr},
    {4, L"shortedgetoporleft", nullptr},
};

// Image binding edge by binding edge: portrait, portrait 2-up, landscape,
// landscape 2-up.
struct EdgeRow {
    int edge;
    int image[4];
};
const EdgeRow kEdgeRows[] = {
    {1, {4, 2, 1, 4}}, {2, {1, 4, 3, 1}}, {4, {2, 3, 4, 2}}, {5, {3, 1, 2, 3}}};

const CodeRow kDuplexDirectionRows[] = {
    {1, L"leftortop"}, {2, L"toporright"}, {3, L"leftortop"}, {4, L"leftorbottom"}};

const CodeRow kExceptionDuplexRows[] = {
    {3, L"frontside"}, {2, L"backside"}, {1, L"backside"}, {5, L"bothside"}, {4, L"bothside"}};

const int kStitchingSaddle = 3;
const int kEdgeBottom = 1;
const int kEdgeTop = 5;

} // namespace

JT2PSDConverterLayout::JT2PSDConverterLayout(JobTicketSetting *ticket, JobTicketImportSetting *store)
    : JT2PSDConverter(ticket, store) {}

JT2PSDConverterLayout::~JT2PSDConverterLayout() = default;

void JT2PSDConverterLayout::convertJT2PSD() {
    convertGuarded(L"JT2PSDConverterLayout::convertJT2PSD", "JT2PSDConverterLayout", [this] {
        setCommonNup();
        convertOrientation();
        convertRotationPrint();
        convertLayout();
        convertExceptionRotationPrint();
        convertExceptionDuplex();
        convertByMap();
    });
}

void JT2PSDConverterLayout::storeItem(const std::wstring &item, const std::wstring &value) {
    store(m_store, item, value);
}

void JT2PSDConverterLayout::setCommonNup() {
    int x = 0, y = 0;
    const bool hasX = firstInt(m_ticket->getParamAttrByAbsPath("/", "job-number-up-x"), x);
    const bool hasY = firstInt(m_ticket->getParamAttrByAbsPath("/", "job-number-up-y"), y);
    m_common_nup = 1;
    if (!hasX || !hasY) return;
    for (const NupRow &row : kNupRows)
        if (row.x == x && row.y == y) {
            m_common_nup = row.n;
            return;
        }
}

void JT2PSDConverterLayout::convertOrientation() {
    m_orientation = kPortrait;
    std::string hint;
    if (!firstText(m_ticket->getParamAttrByAbsPath("/", "job-orientation-hint"), hint)) return;
    const bool twoUp = m_common_nup == 2;
    const wchar_t *value = nullptr;
    if (hint == "Portrait") value = twoUp ? kLandscape : kPortrait;
    if (hint == "Landscape") value = twoUp ? kPortrait : kLandscape;
    if (value == nullptr) {
        valueError(L"JT2PSDConverterLayout::convertOrientation", __LINE__, "job-number-up-x", "");
        valueError(L"JT2PSDConverterLayout::convertOrientation", __LINE__, "job-number-up-y", "");
        m_store->setErrorItemNimbic(L"orientation");
        return;
    }
    storeItem(L"orientation", value);
    m_orientation = value;
}

void JT2PSDConverterLayout::convertRotationPrint() {
    const NodeHandles cells = m_ticket->getObjPathByAbsPath("/job-page-cells");
    if (cells.empty()) return;
    int rotation = 0;
    if (!firstInt(m_ticket->getParamAttrByRelPath(cells.front(), "page-cell-rotation"), rotation)) return;
    const wchar_t *value = lookupCode(kRotationRows, rotation);
    if (value == nullptr) {
        valueError(L"JT2PSDConverterLayout::convertRotationPrint", __LINE__, "page-cell-rotation",
                   std::to_string(rotation));
        m_store->setErrorItemNimbic(L"rotation");
        return;
    }
    storeItem(L"rotation", value);
}

void JT2PSDConverterLayout::convertLayout() {
    int copies = 0;
    std::string distribution;
    const bool hasCopies = firstInt(m_ticket->getParamAttrByAbsPath("/", "job-number-up-copies"), copies);
    const bool hasDistribution =
        firstText(m_ticket->getParamAttrByAbsPath("/", "job-number-up-distribution"), distribution);
    if (hasDistribution && distribution == "Saddle") {
        storeItem(L"layouttype", L"booklet");
        convertBooklet();
    } else if (!hasCopies && !hasDistribution) {
        storeItem(L"layouttype", L"standard");
        convertNup();
        convertDuplex();
    } else if (hasCopies && copies == 1) {
        storeItem(L"layouttype", L"gangup");
        storeItem(L"ganguptype", L"double");
        convertDoubleImposition();
    } else if (hasDistribution && distribution == "Sequential") {
        storeItem(L"layouttype", L"standard");
        convertNup();
        convertDuplex();
    } else if (hasDistribution && distribution == "velacrest:CutAndStack") {
        storeItem(L"layouttype", L"gangup");
        storeItem(L"ganguptype", L"speed");
        convertDuplex();
    } else {
        valueError(L"JT2PSDConverterLayout::convertLayout", __LINE__, "job-number-up-distribution",
                   hasDistribution ? distribution : String::invalidValue().str());
        m_store->setErrorItemNimbic(L"layouttype");
        m_store->setErrorItemNimbic(L"ganguptype");
    }
}

void JT2PSDConverterLayout::convertBooklet() {
    int order = 0;
    if (firstInt(m_ticket->getParamAttrByAbsPath("/", "job-number-up-finishing-order"), order)) {
        if (order == 1)
            storeItem(L"bookbinding", L"booklet");
        else if (order == 2)
            storeItem(L"bookbinding", L"magazine");
        else {
            valueError(L"JT2PSDConverterLayout::convertBooklet", __LINE__,
                       "job-number-up-finishing-order", std::to_string(order));
            m_store->setErrorItemNimbic(L"bookbinding");
        }
    }
    int edge = 0;
    if (firstInt(m_ticket->getParamAttrByAbsPath("/", "job-binding-edge"), edge)) {
        if (edge == kEdgeTop) {
            storeItem(L"bookbinding_position", L"left_top_binding");
        } else {
            valueError(L"JT2PSDConverterLayout::convertBooklet", __LINE__, "job-binding-edge",
                       std::to_string(edge));
            m_store->setErrorItemNimbic(L"bookbinding_position");
        }
    }
    convertBookletCreep();
}

void JT2PSDConverterLayout::convertBookletCreep() {
    double creep = 0;
    if (!firstDouble(m_ticket->getParamAttrByAbsPath("/", "job-number-up-creep-x"), creep)) return;
    if (creep == 0) return; // NaN is not 0
    static const std::map<std::string, std::wstring> units = {
        {"Millimeters", L"bookbinding_shift_mm"},
        {"Inches", L"bookbinding_shift_inch"},
        {"Points", L"bookbinding_shift_point"}};
    setDoubleToUnit(m_ticket->getParamAttrByAbsPath("/", "job-number-up-creep-units"), units, creep,
                    m_store);
}

void JT2PSDConverterLayout::convertNup() {
    const wchar_t *value = lookupCode(kNupItemRows, m_common_nup);
    if (value == nullptr) return;
    storeItem(L"n_up", value);
    if (m_common_nup != 1) convertNupPageOrder();
}

void JT2PSDConverterLayout::convertNupPageOrder() {
    int direction = 0;
    if (!firstInt(m_ticket->getParamAttrByAbsPath("/", "job-number-up-presentation-direction"),
                  direction))
        return;
    if (m_common_nup == 2) {
        convertNupPageOrder2up(direction);
        return;
    }
    for (const OrderRow &row : kOrderRows)
        if (row.direction == direction) {
            storeItem(L"n_up_order", m_orientation == kLandscape ? row.landscape : row.portrait);
            return;
        }
    valueError(L"JT2PSDConverterLayout::convertNupPageOrder", __LINE__,
               "job-number-up-presentation-direction", std::to_string(direction));
    m_store->setErrorItemNimbic(L"n_up_order");
}

void JT2PSDConverterLayout::convertNupPageOrder2up(int direction) {
    if (direction == 3 || direction == 4) {
        storeItem(L"n_up_order", L"lefttorightortoptobuttom");
    } else if (direction == 5 || direction == 6) {
        storeItem(L"n_up_order", L"righttoleftorbuttomtotop");
    } else {
        valueError(L"JT2PSDConverterLayout::convertNupPageOrder2up", __LINE__,
                   "job-number-up-presentation-direction", std::to_string(direction));
        m_store->setErrorItemNimbic(L"n_up_order");
    }
}

void JT2PSDConverterLayout::convertDuplex() {
    int sides = 0;
    if (!firstInt(m_ticket->getParamAttrByAbsPath("/", "job-sides"), sides)) return;
    for (const SidesRow &row : kSidesRows)
        if (row.sides == sides) {
            storeItem(L"duplex", row.duplex);
            if (row.oneside != nullptr)
                storeItem(L"oneside", row.oneside);
            else
                convertDuplexOpenOrientation();
            return;
        }
    valueError(L"JT2PSDConverterLayout::convertDuplex", __LINE__, "job-sides", std::to_string(sides));
    m_store->setErrorItemNimbic(L"duplex");
    m_store->setErrorItemNimbic(L"oneside");
}

void JT2PSDConverterLayout::specialcase_ST_SADDLE_invertBindingEdge(int &bindingEdge) {
    int stitching = 0;
    if (firstInt(m_ticket->getParamAttrByAbsPath("/job-stitching", "stitching-type"), stitching) &&
        stitching == kStitchingSaddle && m_common_nup == 2 && bindingEdge == kEdgeBottom)
        bindingEdge = kEdgeTop;
}

int JT2PSDConverterLayout::getImageBindingEdge(int bindingEdge) {
    const int column = (m_orientation == kLandscape ? 2 : 0) + (m_common_nup == 2 ? 1 : 0);
    for (const EdgeRow &row : kEdgeRows)
        if (row.edge == bindingEdge) return row.image[column];
    return 0;
}

void JT2PSDConverterLayout::convertDuplexOpenOrientation() {
    int read = 0;
    if (!firstInt(m_ticket->getParamAttrByAbsPath("/", "job-binding-edge"), read)) return;
    int edge = read;
    specialcase_ST_SADDLE_invertBindingEdge(edge);
    const wchar_t *value = lookupCode(kDuplexDirectionRows, getImageBindingEdge(edge));
    if (value == nullptr) {
        valueError(L"JT2PSDConverterLayout::convertDuplexOpenOrientation", __LINE__,
                   "job-binding-edge", std::to_string(read));
        m_store->setErrorItemNimbic(L"duplex_direction");
        return;
    }
    storeItem(L"duplex_direction", value);
}

void JT2PSDConverterLayout::convertDoubleImposition() {
    const wchar_t *value = lookupCode(kSideBySideRows, m_common_nup);
    if (value == nullptr) {
        valueError(L"JT2PSDConverterLayout::convertDoubleImposition", __LINE__, "job-number-up-x", "");
        valueError(L"JT2PSDConverterLayout::convertDoubleImposition", __LINE__, "job-number-up-x", "");
        m_store->setErrorItemNimbic(L"side_by_side");
        return;
    }
    storeItem(L"side_by_side", value);
}

namespace {

std::wstring pageText(long page) {
    return wide(std::to_string(page));
}

} // namespace

void JT2PSDConverterLayout::convertExceptionRotationPrint() {
    const NodeHandles ranges = m_ticket->getObjPathByAbsPath("/job-page-ranges");
    for (unsigned long i = 0; i < ranges.size(); ++i) {
        long first = 0, last = 0;
        getPages(ranges, i, "page-range-pages", first, last);
        const NodeHandles cells = m_ticket->getObjPathByRelPath(ranges[i], "page-range-page-cells");
        if (cells.empty()) continue;
        int rotation = 0;
        if (!firstInt(m_ticket->getParamAttrByRelPath(cells.front(), "page-cell-rotation"), rotation))
            continue;
        const wchar_t *value = lookupCode(kRotationRows, rotation);
        if (value != nullptr && hasException(ranges, i))
            storePage(m_store, E_SP_EXCEPTION, pageText(first), pageText(last), L"exception_rotation",
                      value);
    }
}

void JT2PSDConverterLayout::convertExceptionDuplex() {
    const NodeHandles ranges = m_ticket->getObjPathByAbsPath("/job-page-ranges");
    for (unsigned long i = 0; i < ranges.size(); ++i) {
        long first = 0, last = 0;
        getPages(ranges, i, "page-range-pages", first, last);
        int sides = 0;
        if (!hasException(ranges, i) ||
            !firstInt(m_ticket->getParamAttrByRelPath(ranges[i], "page-range-sides"), sides))
            continue;
        const wchar_t *value = lookupCode(kExceptionDuplexRows, sides);
        if (value == nullptr) {
            valueError(L"JT2PSDConverterLayout::convertExceptionDuplex", __LINE__, "page-range-sides",
                       std::to_string(sides));
            m_store->setErrorSpecialPagesItem(E_SP_EXCEPTION, pageText(first), pageText(last),
                                              L"exception_duplex");
            continue;
        }
        storePage(m_store, E_SP_EXCEPTION, pageText(first), pageText(last), L"exception_duplex", value);
    }
}

void JT2PSDConverterLayout::convertExceptionLayout() {
    convertExceptionRotationPrint();
    convertExceptionDuplex();
}

void JT2PSDConverterLayout::convertByMap() {
    JT2PSDConverterLayout_MapImpl rules(m_ticket);
    JT2PSDConverterLayout_MapImpl::ResultMap result;
    rules.storeResults(result);
    for (const auto &entry : result)
        storeItem(entry.first, entry.second);
}

JT2PSDConverterLayout_MapImpl::JT2PSDConverterLayout_MapImpl(JobTicketSetting *ticket)
    : m_ticket(ticket), m_root(ticket->getRootNode()) {}

JT2PSDConverterLayout_MapImpl::~JT2PSDConverterLayout_MapImpl() = default;

long JT2PSDConverterLayout_MapImpl::storeResults(ResultMap &result) {
    result.clear();
    m_root = m_ticket->getRootNode();
    unit(result);
    registerMark(result);
    booklet(result);
    others(result);
    return static_cast<long>(result.size());
}

namespace {

FilterPtr isInt(const char *name, int value) {
    return Equalto(name, NumericVal<int>(value));
}

FilterPtr isText(const char *name, const char *value) {
    return Equalto(name, String(value, 0, String::ABS_MAX_STR_LEN));
}

// Optionally at the child objects of one name of the root.
FilterPtr at(const char *object, const FilterPtr &rule) {
    return object != nullptr ? Move(std::string("/") + object) * rule : rule;
}

} // namespace

void JT2PSDConverterLayout_MapImpl::unit(ResultMap &result) {
    struct UnitRule {
        const char *object; // null: the root
        const char *attribute;
        const wchar_t *item;
    };
    // The clip box units are written with the page cells.
    const UnitRule rules[] = {
        {nullptr, "job-number-up-scb-units", L"layout_cellsize_measurement_unit"},
        {"job-page-cells", "page-cell-clip-box-units", L"cropmark_measurement_unit"},
        {nullptr, "job-number-up-creep-units", L"booklet_measurementunit"},
        {nullptr, "job-image-shift-units", L"margin_measurementunit"},
    };
    for (const UnitRule &rule : rules)
        for (const TextRow &unitRow : kUnitRows)
            at(rule.object, isText(rule.attribute, unitRow.text) * SetNIMBIC(rule.item, unitRow.value))
                ->activate(m_root.get(), &result);
}

void JT2PSDConverterLayout_MapImpl::registerMark(ResultMap &result) {
    std::vector<FilterPtr> rules = {
        isInt("register-mark-name", 1) * SetNIMBIC(L"cropmarks_center_style", L"withcircle"),
        isInt("register-mark-name", 2) * SetNIMBIC(L"cropmarks_center_style", L"withoutcircle"),
        isInt("register-mark-off", 0) * SetNIMBIC(L"cropmarks_center", L"on"),
        isInt("register-mark-off", 1) * isInt("register-mark-side", 0) *
            SetNIMBIC(L"cropmarks_center", L"off"),
    };
    for (const TextRow &unitRow : kUnitRows)
        rules.push_back(isText("register-mark-offset-units", unitRow.text) *
                        SetNIMBIC(L"cropmark_measurement_unit", unitRow.value));
    rules.push_back(isInt("register-mark-side", 3) * SetNIMBIC(L"cropmarks_center_printmode", L"bothsides"));
    rules.push_back(isInt("register-mark-side", 2) * SetNIMBIC(L"cropmarks_center_printmode", L"frontside"));
    rules.push_back(isInt("register-mark-side", 1) * SetNIMBIC(L"cropmarks_center_printmode", L"backside"));
    for (const FilterPtr &rule : rules)
        at("job-register-marks", rule)->activate(m_root.get(), &result);
}

void JT2PSDConverterLayout_MapImpl::booklet(ResultMap &result) {
    const FilterPtr common = isInt("job-number-up-x", 1) * isInt("job-number-up-y", 2) *
                             isText("job-number-up-distribution", "Saddle") * isInt("job-sides", 4) *
                             (isInt("job-number-up-copies", 0) + NotExist("job-number-up-copies"));
    const FilterPtr rule =
        common * (isInt("job-number-up-finishing-order", 2) * SetNIMBIC(L"bookbinding", L"magazine") *
                      (Exist("job-number-up-creep-x") + Exist("job-number-up-creep-y")) *
                      SetNIMBIC(L"booklet_creep_sameasprintersetting", L"off") +
                  isInt("job-number-up-finishing-order", 1) * SetNIMBIC(L"bookbinding", L"booklet"));
    rule->activate(m_root.get(), &result);
}

void JT2PSDConverterLayout_MapImpl::others(ResultMap &result) {
    const auto allPages = [] { return Equalto("page-cell-cells", SheafAttrValTypes::Range(0, -1)); };
    const FilterPtr rules[] = {
        allPages() * isInt("page-cell-fit-policy", 1) * isInt("page-cell-rotate-policy", 4) *
            SetNIMBIC(L"reduce_enlarge", L"fittoprintsize"),
        allPages() * isInt("page-cell-fit-policy", 2) * isInt("page-cell-rotate-policy", 4) *
            SetNIMBIC(L"reduce_enlarge", L"reducetoprintsize"),
        allPages() * isInt("page-cell-fit-policy", 3) * isInt("page-cell-rotate-policy", 4) *
            SetNIMBIC(L"reduce_enlarge", L"off"),
        allPages() * isInt("page-cell-fit-policy-position-x", 3) *
            isInt("page-cell-fit-policy-position-y", 1) * SetNIMBIC(L"centering", L"off"),
        allPages() * isInt("page-cell-fit-policy-position-x", 2) *
            isInt("page-cell-fit-policy-position-y", 2) * SetNIMBIC(L"centering", L"on"),
    };
    for (const FilterPtr &rule : rules)
        at("job-page-cells", rule)->activate(m_root.get(), &result);
}

} // namespace nimbic_engine
