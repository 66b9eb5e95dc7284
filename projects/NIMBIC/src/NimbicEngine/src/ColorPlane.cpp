#include "ColorPlane.h"

#include "ConvertToMac.h"
#include "ExportSupport.h"
#include "JobIF.h"
#include "JobStatus.h"
#include "PageNumberDecomposer.h"
#include "PageRangeUtl.h"
#include "SheafHold.h"

#include <memory>

namespace nimbic_engine {

namespace {

const wchar_t kOn[] = L"on";

// The process planes, always written in this order.
struct ProcessPlane {
    const char *name;
    const wchar_t *item;
    double cyan, magenta, yellow, black;
};

const ProcessPlane kProcessPlanes[] = {
    {"Cyan", L"plate_separation_cyan", 1.0, 0.0, 0.0, 0.0},
    {"Magenta", L"plate_separation_magenta", 0.0, 1.0, 0.0, 0.0},
    {"Yellow", L"plate_separation_yellow", 0.0, 0.0, 1.0, 0.0},
    {"Black", L"plate_separation_black", 0.0, 0.0, 0.0, 1.0},
};

const wchar_t kSpecialTonerPlate[] = L"plate_separation_5st";

struct SpecialToner {
    const wchar_t *value;
    const char *planeName;
};

const SpecialToner kSpecialToners[] = {
    {L"clear", "Tarvo High Gloss Clear"},
    {L"white", "Tarvo White"},
};

// The source-object kinds that can take the special toner, in the order
// they are listed.
struct OverlayKind {
    const wchar_t *item;
    int objectType;
};

const OverlayKind kOverlayKinds[] = {
    {L"overlayonobjecttype_text", 5},
    {L"overlayonobjecttype_image", 2},
    {L"overlayonobjecttype_lineart", 3},
    {L"overlayonobjecttype_smoothshade", 4},
};

const int kMirrored = 1;
const int kNotMirrored = 2;
const int kPrintModeImage = 1;
const int kPrintModeProductivity = 2;
const int kNamedPlanePriority = 2;
const int kEffectPlanePriority = 1;
const double kPercent = 100.0;
// The process planes and the special-toner plane.
const std::size_t kMostPlanes = 5;

void writeColour(JobIF &jobIF, sheaf_int_object_s *plane, const double (&colour)[4],
                 const wchar_t *function) {
    static const char *const names[] = {"color-plane-color-cyan", "color-plane-color-magenta",
                                        "color-plane-color-yellow", "color-plane-color-black"};
    for (int i = 0; i < 4; ++i)
        jobIF._SHEAF_setDoubleAttribute(plane, names[i], colour[i], __FILE__, function, __LINE__);
}

// 1-based page numbers to libsheaf's 0-based ones; the open end -1 stays.
long zeroBased(int page) {
    return page > 0 ? page - 1 : page;
}

} // namespace

ColorPlane::ColorPlane(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> jobIF)
    : m_status(std::move(status)), m_jobIF(std::move(jobIF)), m_plateSeparation(true),
      m_attached(false) {
    m_planes.reserve(kMostPlanes);
}

ColorPlane::~ColorPlane() {
    if (m_attached) return;
    for (sheaf_int_object_s *plane : m_planes) m_jobIF->_destroy(plane);
}

void ColorPlane::setPlateSeparation() {
    const wchar_t *function = L"ColorPlane::setPlateSeparation";
    for (const ProcessPlane &row : kProcessPlanes) {
        HeldObject held;
        m_jobIF->_SHEAF_newColorPlane(held.out(), row.name, __FILE__, function, __LINE__);
        if (held.get() == nullptr) continue;
        m_planes.push_back(held.get());
        sheaf_int_object_s *plane = held.release();
        writeColour(*m_jobIF, plane, {row.cyan, row.magenta, row.yellow, row.black}, function);
        const int print = readItem(*m_jobIF, row.item, function, __LINE__) == kOn ? 1 : 0;
        m_jobIF->_SHEAF_setIntegerAttribute(plane, "color-plane-print", print, __FILE__, function,
                                            __LINE__);
    }
}

void ColorPlane::setSpecialToner(sheaf_int_object_s *&job) {
    if (readItem(*m_jobIF, L"acc_specialtonerunit", L"ColorPlane::setSpecialToner", __LINE__) ==
        kOn)
        setUseSpecialToner(job);
}

void ColorPlane::setUseSpecialToner(sheaf_int_object_s *&job) {
    const wchar_t *function = L"ColorPlane::setUseSpecialToner";
    const std::wstring toner = readItem(*m_jobIF, L"special_toner_name", function, __LINE__);
    const char *name = nullptr;
    for (const SpecialToner &row : kSpecialToners)
        if (toner == row.value) name = row.planeName;
    if (name == nullptr) return;

    HeldObject held;
    m_jobIF->_SHEAF_newColorPlane(held.out(), name, __FILE__, function, __LINE__);
    if (held.get() == nullptr) return;
    m_planes.push_back(held.get());
    sheaf_int_object_s *plane = held.release();
    writeColour(*m_jobIF, plane, {0.0, 0.0, 0.0, 0.0}, function);
    const int print = readItem(*m_jobIF, kSpecialTonerPlate, function, __LINE__) == kOn ? 1 : 0;
    m_jobIF->_SHEAF_setIntegerAttribute(plane, "color-plane-print", print, __FILE__, function,
                                        __LINE__);
    if (isOffForAllOverlayOnObjectType()) {
        m_jobIF->_SHEAF_setIntegerAttribute(plane, "color-plane-convert-to-process", 1, __FILE__,
                                            function, __LINE__);
        return;
    }
    setMirror(job);
    setSpecialTonerPrintMode(job);
    setSpecialTonerProcessingMethod(plane);
    setTonerAdjustment(plane);
    setPrintPageRange(plane);
}

bool ColorPlane::isOffForAllOverlayOnObjectType() {
    const wchar_t *function = L"ColorPlane::isOffForAllOverlayOnObjectType";
    if (readItem(*m_jobIF, L"use_special_toner", function, __LINE__) != kOn) return true;
    if (readItem(*m_jobIF, L"processing_method", function, __LINE__) != L"selected_object")
        return false;
    for (const OverlayKind &kind : kOverlayKinds)
        if (readItem(*m_jobIF, kind.item, function, __LINE__) == kOn) return false;
    return true;
}

void ColorPlane::setMirror(sheaf_int_object_s *&job) {
    const wchar_t *function = L"ColorPlane::setMirror";
    const int mirror =
        readItem(*m_jobIF, L"mirror", function, __LINE__) == kOn ? kMirrored : kNotMirrored;
    m_jobIF->_SHEAF_setIntegerAttribute(job, "job-mirror-surface", mirror, __FILE__, function,
                                        __LINE__);
}

void ColorPlane::setSpecialTonerPrintMode(sheaf_int_object_s *&job) {
    const wchar_t *function = L"ColorPlane::setSpecialTonerPrintMode";
    const int mode = readItem(*m_jobIF, L"specialtoner_printmode", function, __LINE__) == L"image"
                         ? kPrintModeImage
                         : kPrintModeProductivity;
    m_jobIF->_SHEAF_setIntegerAttribute(job, "job-toner-limit-print-mode", mode, __FILE__,
                                        function, __LINE__);
}

void ColorPlane::setSpecialTonerProcessingMethod(sheaf_int_object_s *&plane) {
    const wchar_t *function = L"ColorPlane::setSpecialTonerProcessingMethod";
    const std::wstring method = readItem(*m_jobIF, L"processing_method", function, __LINE__);
    if (method == L"selected_object") {
        HeldAttribute types;
        m_jobIF->_SHEAF_newAttribute(types.out(), "color-plane-object-types", VT_INTEGER_LIST,
                                     nullptr, __FILE__, function, __LINE__);
        if (types.get() == nullptr) return;
        for (const OverlayKind &kind : kOverlayKinds) {
            if (readItem(*m_jobIF, kind.item, function, __LINE__) != kOn) continue;
            int type = kind.objectType;
            m_jobIF->_SHEAF_addValue(types.get(), &type, __FILE__, function, __LINE__);
        }
        m_jobIF->_SHEAF_set(plane, types.get(), __FILE__, function, __LINE__);
    } else if (method == L"plane") {
        const std::wstring planeName = readItem(*m_jobIF, L"plane_name", function, __LINE__);
        if (planeName == L"special")
            m_jobIF->_SHEAF_setStringAttribute(plane, "color-plane-names-in-print-file", "Special",
                                               __FILE__, function, __LINE__);
        else if (planeName == L"white")
            m_jobIF->_SHEAF_setStringAttribute(plane, "color-plane-names-in-print-file", "White",
                                               __FILE__, function, __LINE__);
        else
            m_jobIF->setDoubleStringAttribute(
                plane, "color-plane-names-in-print-file",
                readItem(*m_jobIF, L"custom_namedplanename", function, __LINE__).c_str());
        setPlanePriority(plane);
    }
}

void ColorPlane::setPlanePriority(sheaf_int_object_s *&plane) {
    const wchar_t *function = L"ColorPlane::setPlanePriority";
    const int priority = readItem(*m_jobIF, L"plane_priority", function, __LINE__) ==
                                 L"named_plane"
                             ? kNamedPlanePriority
                             : kEffectPlanePriority;
    m_jobIF->_SHEAF_setIntegerAttribute(plane, "color-plane-priority", priority, __FILE__,
                                        function, __LINE__);
}

void ColorPlane::setTonerAdjustment(sheaf_int_object_s *&plane) {
    const wchar_t *function = L"ColorPlane::setTonerAdjustment";
    const std::wstring adjustment =
        readItem(*m_jobIF, L"specialtoner_adjustment", function, __LINE__);
    // libsheaf refuses an end above 1; the plane then has none.
    m_jobIF->_SHEAF_setDoubleAttribute(plane, "color-plane-curve-end-y",
                                       _wtof(adjustment.c_str()) / kPercent, __FILE__, function,
                                       __LINE__);
}

void ColorPlane::setPrintPageRange(sheaf_int_object_s *&plane) {
    const wchar_t *function = L"ColorPlane::setPrintPageRange";
    const std::wstring settingItem = L"specialtoner_range_setting";
    const std::wstring setting = readItem(*m_jobIF, settingItem, function, __LINE__);
    if (setting == L"printall") return;
    if (setting != L"printselectedpages") {
        logValueError(function, __LINE__, settingItem, setting);
        return;
    }
    const std::wstring rangeItem = L"specialtoner_range";
    const std::wstring text = readItem(*m_jobIF, rangeItem, function, __LINE__);
    std::vector<varnholt_driver::PageDecomposeError_E> errors;
    const auto pairs = varnholt_driver::PageNumberDecomposer::getPageRanges(errors, text);
    if (!errors.empty()) {
        logValueError(function, __LINE__, rangeItem, text);
        return;
    }
    const std::wstring canonical = varnholt_driver::PageRangeUtl::ToCanonicalPageRangeString(pairs);
    errors.clear();
    const auto merged = varnholt_driver::PageNumberDecomposer::getPageRanges(errors, canonical);

    // The ranges are lent to the attribute until the plane takes them.
    std::vector<HeldRange> ranges;
    ranges.reserve(merged.size());
    HeldAttribute pages;
    for (const auto &pair : merged) {
        HeldRange range;
        m_jobIF->_SHEAF_newRange(range.out(), zeroBased(pair.first), zeroBased(pair.second),
                                 __FILE__, function, __LINE__);
        if (range.get() == nullptr) continue;
        ranges.push_back(std::move(range));
        if (pages.get() == nullptr)
            m_jobIF->_SHEAF_newAttribute(pages.out(), "color-plane-pages", VT_RANGE,
                                         ranges.back().get(), __FILE__, function, __LINE__);
        else
            m_jobIF->_SHEAF_addValue(pages.get(), ranges.back().get(), __FILE__, function,
                                     __LINE__);
    }
    if (pages.get() != nullptr &&
        m_jobIF->_SHEAF_set(plane, pages.get(), __FILE__, function, __LINE__) == SHEAF_OK)
        for (HeldRange &range : ranges) range.release();
}

void ColorPlane::setColorPlaneObject(sheaf_int_object_s *&job) {
    const wchar_t *function = L"ColorPlane::setColorPlaneObject";
    if (m_planes.empty() || m_attached) return;
    HeldAttribute planes;
    m_jobIF->_SHEAF_newAttribute(planes.out(), "job-color-planes", VT_OBJECT, m_planes.front(),
                                 __FILE__, function, __LINE__);
    if (planes.get() == nullptr) return;
    for (std::size_t i = 1; i < m_planes.size(); ++i)
        m_jobIF->_SHEAF_addValue(planes.get(), m_planes[i], __FILE__, function, __LINE__);
    if (m_status->getNimbicStatus() == JobStatus::kOk &&
        m_jobIF->_SHEAF_set(job, planes.get(), __FILE__, function, __LINE__) == SHEAF_OK)
        m_attached = true;
}

void ColorPlane::checkPlateSeparation() {
    const wchar_t *function = L"ColorPlane::checkPlateSeparation";
    bool anyOn = false;
    for (const ProcessPlane &row : kProcessPlanes)
        anyOn = anyOn || readItem(*m_jobIF, row.item, function, __LINE__) == kOn;
    if (readItem(*m_jobIF, L"acc_specialtonerunit", function, __LINE__) == kOn)
        anyOn = anyOn || readItem(*m_jobIF, kSpecialTonerPlate, function, __LINE__) == kOn;
    if (!anyOn) m_plateSeparation = false;
}

} // namespace nimbic_engine
