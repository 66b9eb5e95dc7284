#include "Trimming.h"

#include "ConvertToMac.h"
#include "ExportSupport.h"
#include "JobIF.h"
#include "JobStatus.h"

#include <cwchar>

namespace nimbic_engine {

namespace {

#include "export/export_finishing.inc"

const sheaf_trimming_t kNoTrimming = 1;
const sheaf_trimming_t kBinderTrimming = 3;
const sheaf_trimming_t kTrimmingOn = 4;
const double kCustomSize = -2;
const double kJobPrintSize = -3;

const FinishedSizesRow *findSize(const std::wstring &value) {
    for (const FinishedSizesRow &row : kFinishedSizes)
        if (value == row.value) return &row;
    return nullptr;
}

// A length in points from its text in a unit.
double toPoints(const std::wstring &text, const std::wstring &unit) {
    const double value = _wtof(text.c_str());
    if (unit == L"inch") return roundToThousandths(value * kPointsPerInch);
    if (unit == L"mm") return roundToThousandths(value * kPointsPerMillimetre);
    return value;
}

} // namespace

Trimming::Trimming(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> items)
    : m_trimming(nullptr), m_status(status), m_jobIF(items), m_used(false), m_attached(false) {
    m_jobIF->_SHEAF_newTrimming(&m_trimming, kNoTrimming, __FILE__, L"Trimming::Trimming",
                                __LINE__);
}

Trimming::~Trimming() {
    if (!m_attached && m_trimming != nullptr) m_jobIF->_destroy(m_trimming);
}

std::wstring Trimming::item(const std::wstring &name, const wchar_t *function) {
    return readItem(*m_jobIF, name, function, __LINE__);
}

void Trimming::writeType(sheaf_trimming_t type, const wchar_t *function) {
    m_jobIF->_SHEAF_setIntegerAttribute(m_trimming, "trimming-type", type, __FILE__, function,
                                        __LINE__);
}

void Trimming::setTrimmer() {
    const wchar_t *function = L"Trimming::setTrimmer";
    if (m_status->getNimbicStatus() != JobStatus::kOk) return;
    const std::wstring trimmer = item(L"trimmer", function);
    if (trimmer == L"single_knife_trimmer") {
        const std::wstring unit = item(L"trimming_measurement_unit", function);
        const std::wstring word = unit == L"inch" || unit == L"point" ? unit : L"mm";
        const double edge = toPoints(item(L"trimmer_fore_edge_" + word, function), word);
        if (word == L"mm" && unit != L"mm")
            logValueError(function, __LINE__, L"trimming_measurement_unit", unit);
        writeType(kTrimmingOn, function);
        m_jobIF->_SHEAF_setDoubleAttribute(m_trimming, "trimming-offset-width", edge, __FILE__,
                                           function, __LINE__);
    } else {
        if (trimmer != L"disable") logValueError(function, __LINE__, L"trimmer", trimmer);
        writeType(kNoTrimming, function);
    }
    m_used = true;
}

void Trimming::setOutputTray() {
    const wchar_t *function = L"Trimming::setOutputTray";
    if (m_status->getNimbicStatus() != JobStatus::kOk) return;
    if (item(L"outputtray", function) != L"trimmertray") return;
    if (item(L"trimmer", function) == L"disable") writeType(kNoTrimming, function);
    m_jobIF->_SHEAF_setStringAttribute(m_trimming, "trimming-output-bin-name", "Bottom", __FILE__,
                                       function, __LINE__);
    m_used = true;
}

bool Trimming::setPerfectBindTrim() {
    const wchar_t *function = L"Trimming::setPerfectBindTrim";
    const std::wstring option = item(L"cuttingoption", function);
    if (option != L"on") {
        writeType(kNoTrimming, function);
        if (option == L"off")
            m_used = true;
        else
            logValueError(function, __LINE__, L"cuttingoption", option);
        return false;
    }
    writeType(kBinderTrimming, function);
    m_used = true;
    const std::wstring details = item(L"cuttingoptiondetails", function);
    if (details == L"foreedgebyfinishedsize") {
        setTrimCustomWidth(L"cutsizewidth");
    } else if (details == L"foreedgebyforeedge") {
        setTrimOffsetWidth(L"trimboundaryforeedge");
    } else if (details == L"threeedgebyfinishedsize") {
        setTrimFinishedSize();
    } else if (details == L"threeedgebythreeedge") {
        setTrimOffsetHead(L"trimboundaryheadtailedge");
        setTrimOffsetWidth(L"trimboundaryforeedge");
        setTrimOffsetTail(L"trimboundaryheadtailedge");
    } else {
        logValueError(function, __LINE__, L"cuttingoptiondetails", details);
        writeType(kNoTrimming, function);
    }
    return true;
}

void Trimming::setMeasured(const std::wstring &key, const wchar_t *ownKey, const char *attribute,
                           const wchar_t *function) {
    if (key != ownKey) return;
    const std::wstring unit = item(L"trimming_measurement_unit", function);
    const std::wstring word = unit == L"mm" || unit == L"inch" ? unit : L"point";
    const double value = toPoints(item(key + L"_" + word, function), word);
    m_jobIF->_SHEAF_setDoubleAttribute(m_trimming, attribute, value, __FILE__, function, __LINE__);
}

void Trimming::setTrimCustomWidth(const std::wstring &key) {
    setMeasured(key, L"cutsizewidth", "trimming-width", L"Trimming::setTrimCustomWidth");
}

void Trimming::setTrimCustomHeight(const std::wstring &key) {
    setMeasured(key, L"cutsizeheight", "trimming-height", L"Trimming::setTrimCustomHeight");
}

void Trimming::setTrimOffsetWidth(const std::wstring &key) {
    setMeasured(key, L"trimboundaryforeedge", "trimming-offset-width",
                L"Trimming::setTrimOffsetWidth");
}

void Trimming::setTrimOffsetHead(const std::wstring &key) {
    setMeasured(key, L"trimboundaryheadtailedge", "trimming-offset-height",
                L"Trimming::setTrimOffsetHead");
}

void Trimming::setTrimOffsetTail(const std::wstring &key) {
    setMeasured(key, L"trimboundaryheadtailedge", "trimming-offset",
                L"Trimming::setTrimOffsetTail");
}

void Trimming::setTrimFinishedSize() {
    const wchar_t *function = L"Trimming::setTrimFinishedSize";
    const std::wstring size = item(L"perfectbinding_cutpos_finishing_size", function);
    if (size == L"custompapersize") {
        setTrimCustomWidth(L"cutsizewidth");
        setTrimCustomHeight(L"cutsizeheight");
    } else {
        double width = 0, height = 0;
        getFinishedSize(size, width, height);
        m_jobIF->_SHEAF_setDoubleAttribute(m_trimming, "trimming-width", width, __FILE__, function,
                                           __LINE__);
        m_jobIF->_SHEAF_setDoubleAttribute(m_trimming, "trimming-height", height, __FILE__,
                                           function, __LINE__);
    }
    m_jobIF->_SHEAF_setDoubleAttribute(m_trimming, "trimming-offset", 0, __FILE__, function,
                                       __LINE__);
}

void Trimming::getFinishedSize(const std::wstring &value, double &width, double &height) {
    const FinishedSizesRow *row = findSize(value);
    if (row == nullptr) return;
    if (row->width == kJobPrintSize) {
        // One level: the job's print size names a row of its own.
        row = findSize(item(L"printsize", L"Trimming::getFinishedSize"));
        if (row == nullptr || row->width == kJobPrintSize) return;
    }
    width = row->width;
    height = row->height;
    if (width == kCustomSize) getCustomSize(row->value, width, height);
}

void Trimming::getCustomSize(const std::wstring &name, double &width, double &height) {
    const wchar_t *function = L"Trimming::getCustomSize";
    const std::wstring base = L"custompapersize";
    if (name.compare(0, base.size(), base) != 0) return;
    const int number = _wtoi(name.c_str() + base.size());
    if (number < 1 || number > 10 || name != base + std::to_wstring(number)) return;
    const std::wstring unit = item(name + L"_unit", function);
    const std::wstring word = unit == L"inch" || unit == L"point" ? unit : L"mm";
    width = toPoints(item(name + L"_width_" + word, function), word);
    height = toPoints(item(name + L"_length_" + word, function), word);
}

int Trimming::setTrimmingObject(sheaf_int_object_s *&job, const char *attribute) {
    if (m_status->getNimbicStatus() != JobStatus::kOk || !m_used || m_attached) return 0;
    const int result = m_jobIF->_SHEAF_setObjectAttribute(job, attribute, m_trimming, __FILE__,
                                                          L"Trimming::setTrimmingObject", __LINE__);
    if (result == SHEAF_OK) m_attached = true;
    return result;
}

} // namespace nimbic_engine
