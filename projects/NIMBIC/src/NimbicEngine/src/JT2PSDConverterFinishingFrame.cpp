// The job-level steps of the finishing import: finishing type, ring and
// perfect binding, trimmer, scope, staple, punch, fold and image shift.
#include "JT2PSDConverterFinishing.h"

#include "ConverterSupport.h"
#include "JobTicketImportSetting.h"

#include <map>

namespace nimbic_engine {

using namespace convert_support;

namespace {

const int kPerfectBinding = 2;
const int kRingBinding = 5;
const int kRingBindingPunchOnly = 6;
const int kNoTrimming = 1;
const int kTrimming = 4;
const int kEdgeLeft = 1;
const int kEdgeTop = 3;

} // namespace

void JT2PSDConverterFinishing::storeLength(const char *unitsAttribute, const wchar_t *item,
                                           double points) {
    const std::wstring base = item;
    const std::map<std::string, std::wstring> items = {
        {"Millimeters", base + L"_mm"}, {"Inches", base + L"_inch"}, {"Points", base + L"_point"}};
    setDoubleToUnit(m_ticket->getParamAttrByAbsPath("/", unitsAttribute), items, points, m_store);
}

void JT2PSDConverterFinishing::convertFinishing() {
    std::wstring type;
    convertFinishingType(type);
    if (type == L"ringbind")
        convertRingBind();
    else if (type == L"perfectbind")
        convertPerfectBind();
    else
        convertTrimmer();
    convertApplyFinishingPer();
    convertStaple();
    convertPunch();
    convertFold();
    convertMarginAdgustment();
}

void JT2PSDConverterFinishing::convertFinishingType(std::wstring &type) {
    type = L"standard";
    const NodeHandles binding = m_ticket->getObjPathByAbsPath("/job-binding");
    if (!binding.empty()) {
        const int kind = m_ticket->getParamAttrByRelPath(binding.front(), "binding-type").getAsInteger(0).get();
        if (kind == kRingBinding || kind == kRingBindingPunchOnly)
            type = L"ringbind";
        else if (kind == kPerfectBinding)
            type = L"perfectbind";
    }
    store(m_store, L"finishingtype", type);
}

void JT2PSDConverterFinishing::convertRingBind() {
    const NodeHandles binding = m_ticket->getObjPathByAbsPath("/job-binding");
    if (binding.empty()) return;
    int kind = 0, reference = 0;
    if (!firstInt(m_ticket->getParamAttrByRelPath(binding.front(), "binding-type"), kind) ||
        !firstInt(m_ticket->getParamAttrByRelPath(binding.front(), "binding-reference-edge"), reference))
        return;
    int edge = 0;
    getImageBindingEdge(reference, edge);
    if (edge == kEdgeLeft || edge == kEdgeTop) {
        if (kind == kRingBinding) return store(m_store, L"ring_finishing", L"leftortop");
        if (kind == kRingBindingPunchOnly) return store(m_store, L"ring_finishing", L"leftortoppunchonly");
    }
    const wchar_t *function = L"JT2PSDConverterFinishing::convertRingBind";
    valueError(function, __LINE__, "binding-type", std::to_string(kind));
    valueError(function, __LINE__, "binding-reference-edge", std::to_string(reference));
    m_store->setErrorItemNimbic(L"ring_finishing");
}

void JT2PSDConverterFinishing::convertPerfectBind() {
    convertPerfectBindBindingPosition();
    convertPerfectBindCuttingOption();
    convertPerfectBindCoverSheetPrint();
    convertPerfectBindCoverImageShift();
}

void JT2PSDConverterFinishing::convertPerfectBindBindingPosition() {
    const NodeHandles binding = m_ticket->getObjPathByAbsPath("/job-binding");
    int reference = 0;
    if (binding.empty() ||
        !firstInt(m_ticket->getParamAttrByRelPath(binding.front(), "binding-reference-edge"), reference))
        return;
    int edge = 0;
    getImageBindingEdge(reference, edge);
    if (edge == kEdgeLeft || edge == kEdgeTop) return store(m_store, L"perfectbind_position", L"lefttopedge");
    valueError(L"JT2PSDConverterFinishing::convertPerfectBindBindingPosition", __LINE__,
               "binding-reference-edge", "");
    m_store->setErrorItemNimbic(L"perfectbind_position");
}

void JT2PSDConverterFinishing::convertPerfectBindCuttingOption() {
    const NodeHandles trimming = m_ticket->getObjPathByAbsPath("/job-trimming");
    int type = 0;
    if (trimming.empty() || !firstInt(m_ticket->getParamAttrByRelPath(trimming.front(), "trimming-type"), type))
        return;
    if (type == kTrimming) {
        store(m_store, L"cuttingoption", L"on");
        convertPerfectBindCuttingOptionDetails(trimming);
    } else if (type == kNoTrimming) {
        store(m_store, L"cuttingoption", L"off");
    } else {
        valueError(L"JT2PSDConverterFinishing::convertPerfectBindCuttingOption", __LINE__, "trimming-type",
                   std::to_string(type));
        m_store->setErrorItemNimbic(L"cuttingoption");
    }
}

void JT2PSDConverterFinishing::convertPerfectBindCuttingOptionDetails(const NodeHandles &trimming) {
    if (trimming.empty()) return;
    static const char *const names[5] = {"trimming-width", "trimming-height", "trimming-offset-width",
                                         "trimming-offset-height", "trimming-offset"};
    enum { width, height, offsetWidth, offsetHeight, offset };
    bool present[5];
    double value[5];
    for (int i = 0; i < 5; ++i) {
        const JobTicketSetting::AttrValuePack pack = m_ticket->getParamAttrByRelPath(trimming.front(), names[i]);
        present[i] = !pack.m_items.empty();
        value[i] = pack.getAsDouble(0).get();
    }
    const auto is = [&](bool w, bool h, bool ow, bool oh, bool o) {
        return present[width] == w && present[height] == h && present[offsetWidth] == ow &&
               present[offsetHeight] == oh && present[offset] == o;
    };
    if (is(true, false, false, false, false)) {
        store(m_store, L"cuttingoptiondetails", L"foreedgebyfinishedsize");
        storeLength("job-trimming-units", L"cutsizewidth", value[width]);
    } else if (is(false, false, true, false, false)) {
        store(m_store, L"cuttingoptiondetails", L"foreedgebyforeedge");
        storeLength("job-trimming-units", L"trimboundaryforeedge", value[offsetWidth]);
    } else if (is(true, true, false, false, true)) {
        store(m_store, L"cuttingoptiondetails", L"threeedgebyfinishedsize");
        convertPerfectBindCut3EdgesFinishSize(value[width], value[height]);
    } else if (is(false, false, true, true, true)) {
        store(m_store, L"cuttingoptiondetails", L"threeedgebythreeedge");
        storeLength("job-trimming-units", L"trimboundaryforeedge", value[offsetWidth]);
        storeLength("job-trimming-units", L"trimboundaryheadtailedge", value[offsetHeight]);
    } else {
        m_store->setErrorItemNimbic(L"cuttingoptiondetails");
        for (int i = 0; i < 5; ++i)
            valueError(L"JT2PSDConverterFinishing::convertPerfectBindCuttingOptionDetails", __LINE__,
                       names[i], SheafAttrValTypes::NumericVal<double>(value[i]).str());
    }
}

void JT2PSDConverterFinishing::convertPerfectBindCut3EdgesFinishSize(double width, double height) {
    static const struct {
        const wchar_t *value;
        double width, height;
    } sizes[] = {{L"letter", 612, 792}, {L"a4", 595, 842}, {L"a5", 420, 595}, {L"b5jis", 516, 729}};
    for (const auto &size : sizes)
        if (size.width == width && size.height == height)
            return store(m_store, L"perfectbinding_cutpos_finishing_size", size.value);
    store(m_store, L"perfectbinding_cutpos_finishing_size", L"custompapersize");
    storeLength("job-trimming-units", L"cutsizewidth", width);
    storeLength("job-trimming-units", L"cutsizeheight", height);
}

void JT2PSDConverterFinishing::convertPerfectBindCoverSheetPrint() {
    const NodeHandles binding = m_ticket->getObjPathByAbsPath("/job-binding");
    if (binding.empty()) return;
    int side = 0;
    if (!firstInt(m_ticket->getParamAttrByRelPath(binding.front(), "binding-cover-side"), side))
        return store(m_store, L"perfectbindcoversheetprint", L"off");
    const CodeRow sides[] = {{1, L"inside"}, {2, L"insideandoutside"}, {3, L"outside"}, {4, nullptr}};
    bool listed = false;
    for (const CodeRow &row : sides)
        listed = listed || row.code == side;
    if (!listed) {
        valueError(L"JT2PSDConverterFinishing::convertPerfectBindCoverSheetPrint", __LINE__,
                   "binding-cover-side", std::to_string(side));
        return m_store->setErrorItemNimbic(L"perfectbindcoversheetprint");
    }
    const wchar_t *printSide = lookupCode(sides, side);
    store(m_store, L"perfectbindcoversheetprint", printSide != nullptr ? L"on" : L"off");
    if (printSide != nullptr) store(m_store, L"perfectbindcoversheetprintside", printSide);
}

void JT2PSDConverterFinishing::convertPerfectBindCoverImageShift() {
    const NodeHandles binding = m_ticket->getObjPathByAbsPath("/job-binding");
    if (binding.empty()) return;
    double shift = 0;
    if (firstDouble(m_ticket->getParamAttrByRelPath(binding.front(), "binding-cover-image-shift-y"), shift))
        storeLength("job-image-shift-units", L"perfectbinding_coversheetimgpos_along", shift);
    if (firstDouble(m_ticket->getParamAttrByRelPath(binding.front(), "binding-cover-image-shift-x"), shift))
        storeLength("job-image-shift-units", L"perfectbinding_coversheetimgpos_across", shift);
}

void JT2PSDConverterFinishing::convertTrimmer() {
    const NodeHandles trimming = m_ticket->getObjPathByAbsPath("/job-trimming");
    int type = 0;
    if (trimming.empty() || !firstInt(m_ticket->getParamAttrByRelPath(trimming.front(), "trimming-type"), type))
        return;
    if (type == kNoTrimming) return store(m_store, L"trimmer", L"disable");
    if (type == kTrimming) {
        store(m_store, L"trimmer", L"single_knife_trimmer");
        double foreEdge = 0;
        if (firstDouble(m_ticket->getParamAttrByRelPath(trimming.front(), "trimming-offset-width"), foreEdge))
            storeLength("job-trimming-units", L"trimmer_fore_edge", foreEdge);
        return;
    }
    valueError(L"JT2PSDConverterFinishing::convertTrimmer", __LINE__, "trimming-type", std::to_string(type));
    m_store->setErrorItemNimbic(L"trimmer");
    m_store->setErrorItemNimbic(L"trimmer_fore_edge_point");
}

void JT2PSDConverterFinishing::convertApplyFinishingPer() {
    store(m_store, L"applyfinishingper", m_chapter_exists ? L"chapter" : L"job");
}

void JT2PSDConverterFinishing::convertStaple() {
    const NodeHandles objects = m_ticket->getObjPathByAbsPath("/job-stitching");
    if (objects.empty()) return;
    if (m_staple.empty()) getStaple(objects, m_staple);
    if (!m_staple.empty()) store(m_store, L"staple", m_staple);
}

void JT2PSDConverterFinishing::convertPunch() {
    const NodeHandles objects = m_ticket->getObjPathByAbsPath("/job-hole-making");
    if (objects.empty()) return;
    if (m_punch.empty()) getPunch(objects, m_punch);
    if (!m_punch.empty()) store(m_store, L"punch", m_punch);
}

void JT2PSDConverterFinishing::convertFold() {
    const NodeHandles objects = m_ticket->getObjPathByAbsPath("/job-folding");
    if (objects.empty()) return;
    if (m_fold.empty()) getFold(objects, m_fold);
    if (!m_fold.empty()) store(m_store, L"fold", m_fold);
    convertFoldComponent(objects);
}

void JT2PSDConverterFinishing::convertFoldComponent(const NodeHandles &folding) {
    for (const auto &range : m_ticket->getObjPathByAbsPath("/job-page-ranges"))
        if (!m_ticket->getObjPathByRelPath(range, "page-range-folding").empty())
            return store(m_store, L"fold_component", L"off");
    int component = 0;
    if (folding.empty() ||
        !firstInt(m_ticket->getParamAttrByRelPath(folding.front(), "folding-component-type"), component))
        return;
    if (component == 2) return store(m_store, L"fold_component", L"off");
    if (component == 1) return store(m_store, L"fold_component", L"on");
    valueError(L"JT2PSDConverterFinishing::convertFoldComponent", __LINE__, "folding-component-type",
               std::to_string(component));
    m_store->setErrorItemNimbic(L"fold_component");
}

void JT2PSDConverterFinishing::convertMarginAdgustment() {
    store(m_store, L"shift_sameforbothsides", L"off");
    const NodeHandles cells = m_ticket->getObjPathByAbsPath("/job-page-cells");
    if (cells.empty()) return;
    const struct {
        const char *attribute;
        const wchar_t *item;
    } shifts[] = {{"page-cell-image-shift-front-x", L"shift_x_front"},
                  {"page-cell-image-shift-front-y", L"shift_y_front"},
                  {"page-cell-image-shift-back-x", L"shift_x_back"},
                  {"page-cell-image-shift-back-y", L"shift_y_back"}};
    for (const auto &shift : shifts) {
        double points = 0;
        if (firstDouble(m_ticket->getParamAttrByRelPath(cells.front(), shift.attribute), points))
            storeLength("job-image-shift-units", shift.item, points);
    }
}

} // namespace nimbic_engine
