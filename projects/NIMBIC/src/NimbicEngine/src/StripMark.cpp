#include "StripMark.h"

#include "ConvertToMac.h"
#include "ExportSupport.h"
#include "JobIF.h"
#include "JobStatus.h"

namespace nimbic_engine {

namespace {

const wchar_t kOn[] = L"on";
const wchar_t kOff[] = L"off";

// Mark sides of libsheaf; 0 is its not-set value, which reads as absent.
const int kSideNotSet = 0;
const int kSideBack = 1;
const int kSideFront = 2;
const int kSideBoth = 3;

// A length setting in the user's unit: the items of the three units, the
// ticket's units text, and the points per unit (none: as read).
struct UnitLengths {
    const wchar_t *unit;
    const char *unitsText;
    double pointsPerUnit;
};

const UnitLengths kUnits[] = {
    {L"inch", "Inches", kPointsPerInch},
    {L"point", "Points", 0.0},
    {L"mm", "Millimeters", kPointsPerMillimetre},
};
// Any other unit is taken as millimetres.
const UnitLengths &kFallbackUnit = kUnits[2];

// The unit of "cropmark_measurement_unit", with one record for a value
// that is no unit.
const UnitLengths &cropMarkUnit(JobIF &items, const wchar_t *function) {
    const std::wstring item = L"cropmark_measurement_unit";
    const std::wstring value = readItem(items, item, function, __LINE__);
    for (const UnitLengths &unit : kUnits)
        if (value == unit.unit) return unit;
    logValueError(function, __LINE__, item, value);
    return kFallbackUnit;
}

// The length item "<stem><unit>" in points.
double lengthInPoints(JobIF &items, const std::wstring &stem, const UnitLengths &unit,
                      const wchar_t *function) {
    const std::wstring value = readItem(items, stem + unit.unit, function, __LINE__);
    const double length = _wtof(value.c_str());
    return unit.pointsPerUnit == 0.0 ? length : roundToThousandths(length * unit.pointsPerUnit);
}

// The side of a "*_printmode" item: both sides for anything but front or
// back, with a record unless it said so.
int markSide(JobIF &items, const std::wstring &item, const wchar_t *function) {
    const std::wstring value = readItem(items, item, function, __LINE__);
    if (value == L"frontside") return kSideFront;
    if (value == L"backside") return kSideBack;
    if (value != L"bothsides") logValueError(function, __LINE__, item, value);
    return kSideBoth;
}

} // namespace

StripMark::StripMark(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> jobIF)
    : m_trimBleedMark(nullptr), m_registerMark(nullptr), m_status(std::move(status)),
      m_jobIF(std::move(jobIF)), m_trimBleedMarkAttached(false), m_registerMarkAttached(false) {}

StripMark::~StripMark() {
    if (!m_trimBleedMarkAttached && m_trimBleedMark != nullptr) m_jobIF->_destroy(m_trimBleedMark);
    if (!m_registerMarkAttached && m_registerMark != nullptr) m_jobIF->_destroy(m_registerMark);
}

void StripMark::setCornerCropMark() {
    const wchar_t *function = L"StripMark::setCornerCropMark";
    const std::wstring styleItem = L"cropmarks_style";
    const std::wstring style = readItem(*m_jobIF, styleItem, function, __LINE__);
    sheaf_trim_bleed_mark_name_t name = SHEAF_TRIM_BLEED_MARK_NAME_TRIM_MARK;
    if (style == L"japanese")
        name = SHEAF_TRIM_BLEED_MARK_NAME_BLEED_MARK;
    else if (style != L"roman")
        logValueError(function, __LINE__, styleItem, style);
    // A second call replaces the mark of the first.
    if (!m_trimBleedMarkAttached && m_trimBleedMark != nullptr) m_jobIF->_destroy(m_trimBleedMark);
    m_trimBleedMark = nullptr;
    m_jobIF->_SHEAF_newTrimBleedMark(&m_trimBleedMark, name, __FILE__, function, __LINE__);

    const std::wstring switchItem = L"cropmarks";
    const std::wstring on = readItem(*m_jobIF, switchItem, function, __LINE__);
    if (on != kOn) {
        m_jobIF->_SHEAF_setIntegerAttribute(m_trimBleedMark, "trim-bleed-mark-off", 1, __FILE__,
                                            function, __LINE__);
        m_jobIF->_SHEAF_setIntegerAttribute(m_trimBleedMark, "trim-bleed-mark-side", kSideNotSet,
                                            __FILE__, function, __LINE__);
        if (on != kOff) logValueError(function, __LINE__, switchItem, on);
        return;
    }
    m_jobIF->_SHEAF_setIntegerAttribute(m_trimBleedMark, "trim-bleed-mark-off", 0, __FILE__,
                                        function, __LINE__);
    setCornerCropMarkSide();
    setCornerCropMarkThickness();
    setCornerCropMarkLength();
}

void StripMark::setCornerCropMarkSide() {
    const wchar_t *function = L"StripMark::setCornerCropMarkSide";
    m_jobIF->_SHEAF_setIntegerAttribute(m_trimBleedMark, "trim-bleed-mark-side",
                                        markSide(*m_jobIF, L"cropmarks_printmode", function),
                                        __FILE__, function, __LINE__);
}

void StripMark::setCornerCropMarkThickness() {
    const wchar_t *function = L"StripMark::setCornerCropMarkThickness";
    const std::wstring thickness =
        readItem(*m_jobIF, L"cropmarks_thickness_point", function, __LINE__);
    m_jobIF->_SHEAF_setDoubleAttribute(m_trimBleedMark, "trim-bleed-mark-thickness",
                                       _wtof(thickness.c_str()), __FILE__, function, __LINE__);
}

void StripMark::setCornerCropMarkLength() {
    const wchar_t *function = L"StripMark::setCornerCropMarkLength";
    const std::wstring lengthItem = L"cropmarks_length";
    const std::wstring length = readItem(*m_jobIF, lengthItem, function, __LINE__);
    if (length != L"custom") {
        if (length != L"toedgeofmargin") logValueError(function, __LINE__, lengthItem, length);
        m_jobIF->_SHEAF_setIntegerAttribute(m_trimBleedMark,
                                            "trim-bleed-mark-print-to-margin-edge", 1, __FILE__,
                                            function, __LINE__);
        return;
    }
    const UnitLengths &unit = cropMarkUnit(*m_jobIF, function);
    const double width = lengthInPoints(*m_jobIF, L"cropmark_horizontal_", unit, function);
    const double height = lengthInPoints(*m_jobIF, L"cropmark_vertical_", unit, function);
    m_jobIF->_SHEAF_setIntegerAttribute(m_trimBleedMark, "trim-bleed-mark-print-to-margin-edge", 0,
                                        __FILE__, function, __LINE__);
    m_jobIF->_SHEAF_setStringAttribute(m_trimBleedMark, "trim-bleed-mark-height-units",
                                       unit.unitsText, __FILE__, function, __LINE__);
    m_jobIF->_SHEAF_setDoubleAttribute(m_trimBleedMark, "trim-bleed-mark-width", width, __FILE__,
                                       function, __LINE__);
    m_jobIF->_SHEAF_setDoubleAttribute(m_trimBleedMark, "trim-bleed-mark-height", height, __FILE__,
                                       function, __LINE__);
}

void StripMark::setCenterCropMark() {
    const wchar_t *function = L"StripMark::setCenterCropMark";
    const std::wstring styleItem = L"cropmarks_center_style";
    const std::wstring style = readItem(*m_jobIF, styleItem, function, __LINE__);
    sheaf_register_mark_name_t name = SHEAF_REGISTER_MARK_NAME_REGISTER_MARK;
    if (style == L"withoutcircle")
        name = SHEAF_REGISTER_MARK_NAME_REGISTER_MARK_NO_CIRCLE;
    else if (style != L"withcircle")
        logValueError(function, __LINE__, styleItem, style);
    if (!m_registerMarkAttached && m_registerMark != nullptr) m_jobIF->_destroy(m_registerMark);
    m_registerMark = nullptr;
    m_jobIF->_SHEAF_newRegisterMark(&m_registerMark, name, __FILE__, function, __LINE__);

    const std::wstring switchItem = L"cropmarks_center";
    const std::wstring on = readItem(*m_jobIF, switchItem, function, __LINE__);
    if (on != kOn) {
        m_jobIF->_SHEAF_setIntegerAttribute(m_registerMark, "register-mark-off", 1, __FILE__,
                                            function, __LINE__);
        m_jobIF->_SHEAF_setIntegerAttribute(m_registerMark, "register-mark-side", kSideNotSet,
                                            __FILE__, function, __LINE__);
        if (on != kOff) logValueError(function, __LINE__, switchItem, on);
        return;
    }
    m_jobIF->_SHEAF_setIntegerAttribute(m_registerMark, "register-mark-off", 0, __FILE__, function,
                                        __LINE__);
    setCenterCropMarkSide();
    setCenterCropMarkOffset();
}

void StripMark::setCenterCropMarkSide() {
    const wchar_t *function = L"StripMark::setCenterCropMarkSide";
    m_jobIF->_SHEAF_setIntegerAttribute(m_registerMark, "register-mark-side",
                                        markSide(*m_jobIF, L"cropmarks_center_printmode", function),
                                        __FILE__, function, __LINE__);
}

void StripMark::setCenterCropMarkOffset() {
    const wchar_t *function = L"StripMark::setCenterCropMarkOffset";
    const UnitLengths &unit = cropMarkUnit(*m_jobIF, function);
    const double offset = lengthInPoints(*m_jobIF, L"cropmarks_center_offset_", unit, function);
    m_jobIF->_SHEAF_setStringAttribute(m_registerMark, "register-mark-offset-units",
                                       unit.unitsText, __FILE__, function, __LINE__);
    // One offset serves both axes.
    m_jobIF->_SHEAF_setDoubleAttribute(m_registerMark, "register-mark-offset-x", offset, __FILE__,
                                       function, __LINE__);
    m_jobIF->_SHEAF_setDoubleAttribute(m_registerMark, "register-mark-offset-y", offset, __FILE__,
                                       function, __LINE__);
}

void StripMark::setTrimBleedMarkObject(sheaf_int_object_s *&job) {
    if (m_status->getNimbicStatus() != JobStatus::kOk || m_trimBleedMark == nullptr ||
        m_trimBleedMarkAttached)
        return;
    if (m_jobIF->_SHEAF_setObjectAttribute(job, "job-trim-bleed-marks", m_trimBleedMark, __FILE__,
                                           L"StripMark::setTrimBleedMarkObject",
                                           __LINE__) == SHEAF_OK)
        m_trimBleedMarkAttached = true;
}

void StripMark::setRegisterMarkObject(sheaf_int_object_s *&job) {
    if (m_status->getNimbicStatus() != JobStatus::kOk || m_registerMark == nullptr ||
        m_registerMarkAttached)
        return;
    if (m_jobIF->_SHEAF_setObjectAttribute(job, "job-register-marks", m_registerMark, __FILE__,
                                           L"StripMark::setRegisterMarkObject",
                                           __LINE__) == SHEAF_OK)
        m_registerMarkAttached = true;
}

} // namespace nimbic_engine
