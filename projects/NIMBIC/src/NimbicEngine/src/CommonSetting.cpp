#include "CommonSetting.h"

#include "ConvertToMac.h"
#include "ExportSupport.h"
#include "JobIF.h"
#include "Rotation.h"

#include <cwchar>

namespace nimbic_engine {

namespace {

const wchar_t kInch[] = L"inch";
const wchar_t kPoint[] = L"point";
const wchar_t kMillimetre[] = L"mm";

// Fit-policy values and their reference positions.
const int kFitToPage = 1;
const int kReduceToFit = 2;
const int kClipToMaxPage = 3;
const int kPositionBottom = 1;
const int kPositionCenter = 2;
const int kPositionLeft = 3;
const int kRotateOrthogonal = 4;

struct ShiftNames {
    int kind;
    const char *frontX, *frontY, *backX, *backY;
};

const ShiftNames sheaf_attribute_table[] = {
    {CommonSetting::kJobObject, "job-image-shift-front-x", "job-image-shift-front-y",
     "job-image-shift-back-x", "job-image-shift-back-y"},
    {CommonSetting::kPageRangeObject, "page-range-image-shift-front-x",
     "page-range-image-shift-front-y", "page-range-image-shift-back-x",
     "page-range-image-shift-back-y"},
    {CommonSetting::kPageCellObject, "page-cell-image-shift-front-x",
     "page-cell-image-shift-front-y", "page-cell-image-shift-back-x",
     "page-cell-image-shift-back-y"},
};

// A page range has no rotate policy.
struct FitNames {
    int kind;
    const char *positionX, *positionY, *fitPolicy, *rotatePolicy;
};

const FitNames sheaf_fit_policy_table[] = {
    {CommonSetting::kJobObject, "job-fit-policy-position-x", "job-fit-policy-position-y",
     "job-fit-policy", "job-rotate-policy"},
    {CommonSetting::kPageRangeObject, "page-range-fit-policy-position-x",
     "page-range-fit-policy-position-y", "page-range-fit-policy", nullptr},
    {CommonSetting::kPageCellObject, "page-cell-fit-policy-position-x",
     "page-cell-fit-policy-position-y", "page-cell-fit-policy", "page-cell-rotate-policy"},
};

// The sheet-content box; a page cell has none.
struct MarginNames {
    int kind;
    const char *fromLeft, *fromRight, *fromTop, *fromBottom;
};

const MarginNames sheaf_margin_table[] = {
    {CommonSetting::kJobObject, "job-number-up-scb-lower-left-x", "job-number-up-scb-upper-right-x",
     "job-number-up-scb-upper-right-y", "job-number-up-scb-lower-left-y"},
    {CommonSetting::kPageRangeObject, "page-range-number-up-scb-lower-left-x",
     "page-range-number-up-scb-upper-right-x", "page-range-number-up-scb-upper-right-y",
     "page-range-number-up-scb-lower-left-y"},
};

template <typename Row, std::size_t N> const Row *rowOf(const Row (&table)[N], int kind) {
    for (const Row &row : table)
        if (row.kind == kind) return &row;
    return nullptr;
}

} // namespace

CommonSetting::CommonSetting() : m_objectName(kNoObject) {}

CommonSetting::CommonSetting(boost::shared_ptr<JobIF> items, boost::shared_ptr<Rotation> rotation,
                             boost::shared_ptr<ReferenceItem> reference)
    : m_objectName(kNoObject), m_jobIF(items), m_referenceItem(reference), m_rotation(rotation) {}

CommonSetting::~CommonSetting() = default;

int CommonSetting::getObjectName() const {
    return m_objectName;
}

void CommonSetting::setObjectName(int kind) {
    m_objectName = kind;
}

void CommonSetting::setDuplex(std::wstring, sheaf_int_object_s *&) {}

void CommonSetting::setColorSetting(const std::wstring &prefix, sheaf_int_object_s *&object,
                                    const char *attribute) {
    const wchar_t *function = L"CommonSetting::setColorSetting";
    const std::wstring item = prefix.empty() ? L"color_setting" : prefix + L"color";
    const std::wstring value = readItem(*m_jobIF, item, function, __LINE__);
    const char *model = nullptr;
    if (value == L"color") {
        model = "DeviceCMYK";
    } else if (value == L"blackandwhite") {
        model = "DeviceGray";
    } else if (value != L"use_job_setting") {
        if (prefix.empty()) model = "DeviceCMYK";
        logValueError(function, __LINE__, item, value);
    }
    if (model != nullptr)
        m_jobIF->_SHEAF_setStringAttribute(object, attribute, model, __FILE__, function, __LINE__);
}

void CommonSetting::setMarginAdjustmentImageShift(const std::wstring &prefix,
                                                  sheaf_int_object_s *&object) {
    const wchar_t *function = L"CommonSetting::setMarginAdjustmentImageShift";
    // One unit item serves the job and every special page.
    const std::wstring unitItem = L"margin_measurementunit";
    std::wstring unit = readItem(*m_jobIF, unitItem, function, __LINE__);
    if (unit != kInch && unit != kPoint && unit != kMillimetre) {
        logValueError(function, __LINE__, unitItem, unit);
        unit = kMillimetre;
    }
    const wchar_t *names[] = {L"shift_x_front_", L"shift_y_front_", L"shift_x_back_",
                              L"shift_y_back_"};
    double values[4] = {};
    for (int i = 0; i < 4; ++i) {
        const std::wstring text = readItem(*m_jobIF, prefix + names[i] + unit, function, __LINE__);
        double value = _wtof(text.c_str());
        if (unit != kPoint) value = roundToThousandths(convertDoubleIntoPoint(value, unit.c_str()));
        if (m_rotation) m_rotation->offsetMarginAdjustment(value);
        values[i] = value;
    }
    setMarginAdjustmentValue(prefix, ImageShiftValue{values[0], values[1], values[2], values[3]},
                             object);
}

void CommonSetting::setMarginAdjustmentValue(const std::wstring &, ImageShiftValue shift,
                                             sheaf_int_object_s *&object) {
    const ShiftNames *names = rowOf(sheaf_attribute_table, m_objectName);
    if (names == nullptr) return;
    const wchar_t *function = L"CommonSetting::setMarginAdjustmentValue";
    m_jobIF->_SHEAF_setDoubleAttribute(object, names->frontX, shift.frontX, __FILE__, function,
                                       __LINE__);
    m_jobIF->_SHEAF_setDoubleAttribute(object, names->frontY, shift.frontY, __FILE__, function,
                                       __LINE__);
    m_jobIF->_SHEAF_setDoubleAttribute(object, names->backX, shift.backX, __FILE__, function,
                                       __LINE__);
    m_jobIF->_SHEAF_setDoubleAttribute(object, names->backY, shift.backY, __FILE__, function,
                                       __LINE__);
}

void CommonSetting::setImageAlignment(const std::wstring &prefix, sheaf_int_object_s *&object,
                                      bool &jobSetting) {
    const wchar_t *function = L"CommonSetting::setImageAlignment";
    const std::wstring item = prefix + L"centering";
    const std::wstring value = readItem(*m_jobIF, item, function, __LINE__);
    if (value == L"jobsetting") {
        jobSetting = true;
        return;
    }
    const FitNames *names = rowOf(sheaf_fit_policy_table, m_objectName);
    int x = kPositionCenter, y = kPositionCenter;
    if (value != L"on") {
        x = kPositionLeft;
        y = kPositionBottom;
        if (value != L"off") logValueError(function, __LINE__, item, value);
    }
    if (names == nullptr) return;
    m_jobIF->_SHEAF_setIntegerAttribute(object, names->positionX, x, __FILE__, function, __LINE__);
    m_jobIF->_SHEAF_setIntegerAttribute(object, names->positionY, y, __FILE__, function, __LINE__);
}

void CommonSetting::setReduceEnlargeFit(const std::wstring &prefix, sheaf_int_object_s *&object,
                                        bool &jobSetting) {
    const wchar_t *function = L"CommonSetting::setReduceEnlargeFit";
    const std::wstring item = prefix + L"reduce_enlarge";
    const std::wstring value = readItem(*m_jobIF, item, function, __LINE__);
    if (value == L"jobsetting") {
        jobSetting = true;
        return;
    }
    int policy = kFitToPage;
    if (value == L"off") {
        policy = kClipToMaxPage;
    } else if (value == L"reducetoprintsize") {
        policy = kReduceToFit;
    } else if (value != L"fittoprintsize") {
        logValueError(function, __LINE__, item, value);
    }
    const FitNames *names = rowOf(sheaf_fit_policy_table, m_objectName);
    if (names == nullptr) return;
    m_jobIF->_SHEAF_setIntegerAttribute(object, names->fitPolicy, policy, __FILE__, function,
                                        __LINE__);
    if (names->rotatePolicy != nullptr)
        m_jobIF->_SHEAF_setIntegerAttribute(object, names->rotatePolicy, kRotateOrthogonal,
                                            __FILE__, function, __LINE__);
}

void CommonSetting::getMargin(const std::wstring &prefix, double &left, double &right, double &top,
                              double &bottom, bool rotated) {
    const wchar_t *function = L"CommonSetting::getMargin";
    const std::wstring unit =
        readItem(*m_jobIF, prefix + L"layout_cellsize_measurement_unit", function, __LINE__);
    auto margin = [&](const wchar_t *side) {
        const std::wstring text =
            readItem(*m_jobIF, prefix + L"layout_" + side + L"margin_" + unit, function, __LINE__);
        return convertDoubleIntoPoint(_wtof(text.c_str()), unit.c_str());
    };
    const double l = margin(L"left"), r = margin(L"right"), t = margin(L"top"),
                 b = margin(L"bottom");
    left = rotated ? r : l;
    right = rotated ? l : r;
    top = rotated ? b : t;
    bottom = rotated ? t : b;
}

void CommonSetting::setNupLayoutMargin(const std::wstring &prefix, sheaf_int_object_s *&object,
                                       const double &sheetWidth, const double &sheetHeight,
                                       bool rotated) {
    const wchar_t *function = L"CommonSetting::setNupLayoutMargin";
    double left = 0, right = 0, top = 0, bottom = 0;
    getMargin(prefix, left, right, top, bottom, rotated);
    const MarginNames *names = rowOf(sheaf_margin_table, m_objectName);
    if (names == nullptr) return;
    m_jobIF->_SHEAF_setDoubleAttribute(object, names->fromLeft, left, __FILE__, function, __LINE__);
    m_jobIF->_SHEAF_setDoubleAttribute(object, names->fromRight, sheetWidth - right, __FILE__,
                                       function, __LINE__);
    m_jobIF->_SHEAF_setDoubleAttribute(object, names->fromTop, sheetHeight - top, __FILE__,
                                       function, __LINE__);
    m_jobIF->_SHEAF_setDoubleAttribute(object, names->fromBottom, bottom, __FILE__, function,
                                       __LINE__);
    if (m_objectName == kJobObject) {
        const std::string units = getUnitStringOfSheaf(L"layout_cellsize_measurement_unit");
        m_jobIF->_SHEAF_setStringAttribute(object, "job-number-up-scb-units", units.c_str(),
                                           __FILE__, function, __LINE__);
    }
}

void CommonSetting::getGutter(const std::wstring &prefix, double &horizontal, double &vertical) {
    const wchar_t *function = L"CommonSetting::getGutter";
    const std::wstring unit =
        readItem(*m_jobIF, L"layout_cellsize_measurement_unit", function, __LINE__);
    const std::wstring h =
        readItem(*m_jobIF, prefix + L"layout_gutter_horizontal_" + unit, function, __LINE__);
    const std::wstring v =
        readItem(*m_jobIF, prefix + L"layout_gutter_vertical_" + unit, function, __LINE__);
    horizontal = convertDoubleIntoPoint(_wtof(h.c_str()), unit.c_str());
    vertical = convertDoubleIntoPoint(_wtof(v.c_str()), unit.c_str());
}

std::string CommonSetting::getUnitStringOfSheaf(const std::wstring &unitItem) {
    const wchar_t *function = L"CommonSetting::getUnitStringOfSheaf";
    const std::wstring unit = readItem(*m_jobIF, unitItem, function, __LINE__);
    if (unit == kInch) return "Inches";
    if (unit == kPoint) return "Points";
    if (unit != kMillimetre) logValueError(function, __LINE__, unitItem, unit);
    return "Millimeters";
}

double CommonSetting::convertDoubleIntoPoint(double value, const wchar_t *unit) {
    if (unit == nullptr) return value;
    if (std::wcscmp(unit, kMillimetre) == 0) return value * kPointsPerMillimetre;
    if (std::wcscmp(unit, kInch) == 0) return value * kPointsPerInch;
    return value;
}

} // namespace nimbic_engine
