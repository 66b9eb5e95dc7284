// The job's finishing branch and output handling.
#include "Binding.h"
#include "ConvertToMac.h"
#include "ExportSupport.h"
#include "Finishing.h"
#include "Job.h"
#include "JobIF.h"
#include "JobStatus.h"
#include "PageCell.h"
#include "PageRange.h"
#include "ReferenceItem.h"
#include "Trimming.h"

namespace nimbic_engine {

namespace {

struct TextRow {
    const wchar_t *value;
    const char *text; // null: nothing is written
};

const TextRow kOutputBins[] = {
    {L"sameasprintersetting", nullptr},
    {L"finisheruppertray", "Top"},
    {L"finishershifttray", "Side"},
    {L"finisherbooklettray", "Booklet"},
    {L"trimmertray", nullptr},
    {L"stacker_tray", "Stacker-1"},
    {L"stacker_upper_tray", "Stacker-3"},
    {L"stackerprooftray2", "Stacker-4"},
    {L"folding_unit_tray", nullptr},
    {L"ring_binder_tray", nullptr},
    {L"largestackertray2", "Stacker-2"},
    {L"anystackertray", "velacrest:Limitless"},
    {L"booklet_processor_tray", "Booklet"},
};

// Units of a unit item; another unit is millimetres, with a record.
const TextRow kUnits[] = {{L"inch", "Inches"}, {L"mm", "Millimeters"}, {L"point", "Points"}};

const int kJogNone = 1, kJogJobCopies = 4, kJogSets = 5;
const int kCollateNone = 1, kCollateSheetSetAndJob = 3;

const char *unitText(const std::wstring &unit) {
    for (const TextRow &row : kUnits)
        if (unit == row.value) return row.text;
    return nullptr;
}

} // namespace

std::wstring Job::jobItem(const std::wstring &name, const wchar_t *function) {
    return readItem(*m_jobIF, name, function, __LINE__);
}

void Job::setJobInteger(const char *attribute, int value, const wchar_t *function) {
    m_jobIF->_SHEAF_setIntegerAttribute(m_job, attribute, value, __FILE__, function, __LINE__);
}

void Job::setJobText(const char *attribute, const char *value, const wchar_t *function) {
    m_jobIF->_SHEAF_setStringAttribute(m_job, attribute, value, __FILE__, function, __LINE__);
}

bool Job::failed() const {
    return m_status->getNimbicStatus() != JobStatus::kOk;
}

void Job::setFinishingByFinishingType() {
    const wchar_t *function = L"Job::setFinishingByFinishingType";
    const std::wstring type = jobItem(L"finishingtype", function);
    if (type == L"perfectbind") {
        m_binding->setPerfectBind();
        if (m_trimming->setPerfectBindTrim()) setTrimmerUnit();
    } else if (type == L"ringbind") {
        m_binding->setRingBind();
    } else {
        m_pageRange->setChapterFinishing();
        setTrimmer();
        if (type != L"standard") logValueError(function, __LINE__, L"finishingtype", type);
    }
    setJobFinishing();
    setOffsetSet();
    setOutputTray();
    setElectricCollation();
    setReverseOrder();
    setJobMarginAdjustment();
}

void Job::setJobFinishing() {
    if (m_referenceItem->getFinishingPerType() != 1) return;
    m_folding->setFold(L"");
    m_stitching->setStaple(L"");
    m_holeMaking->setPunch(L"");
}

void Job::setTrimmer() {
    if (failed()) return;
    if (jobItem(L"trimmer", L"Job::setTrimmer") == L"single_knife_trimmer") setTrimmerUnit();
    m_trimming->setTrimmer();
    m_trimming->setOutputTray();
}

void Job::setTrimmerUnit() {
    const wchar_t *function = L"Job::setTrimmerUnit";
    const std::wstring unit = jobItem(L"trimming_measurement_unit", function);
    const char *text = unitText(unit);
    if (text == nullptr) {
        logValueError(function, __LINE__, L"trimming_measurement_unit", unit);
        text = "Millimeters";
    }
    setJobText("job-trimming-units", text, function);
}

void Job::setOffsetSet() {
    const wchar_t *function = L"Job::setOffsetSet";
    if (failed()) return;
    const std::wstring offset = jobItem(L"offset_set", function);
    if (offset == L"on") {
        const int interval = _wtoi(jobItem(L"offset_interval", function).c_str());
        if (interval > 0) setJobInteger("job-jog-offset-amount", interval, function);
        const std::wstring collate = jobItem(L"supportcollate", function);
        if (collate != L"on" && collate != L"off")
            logValueError(function, __LINE__, L"supportcollate", collate);
        setJobInteger("job-jog-offset", collate == L"off" ? kJogSets : kJogJobCopies, function);
    } else if (offset == L"not_set") {
        setJobInteger("job-jog-offset", 0, function);
    } else {
        if (offset != L"off") logValueError(function, __LINE__, L"offset_set", offset);
        setJobInteger("job-jog-offset", kJogNone, function);
    }
}

void Job::setOutputTray() {
    const wchar_t *function = L"Job::setOutputTray";
    if (failed()) return;
    const std::wstring tray = jobItem(L"outputtray", function);
    for (const TextRow &row : kOutputBins)
        if (tray == row.value) {
            if (row.text != nullptr) setJobText("job-output-bin-name", row.text, function);
            return;
        }
    logValueError(function, __LINE__, L"outputtray", tray);
}

void Job::setElectricCollation() {
    const wchar_t *function = L"Job::setElectricCollation";
    if (failed()) return;
    const std::wstring collate = jobItem(L"supportcollate", function);
    if (collate != L"on" && collate != L"off")
        logValueError(function, __LINE__, L"supportcollate", collate);
    setJobInteger("job-collate", collate == L"off" ? kCollateNone : kCollateSheetSetAndJob,
                  function);
}

void Job::setReverseOrder() {
    const wchar_t *function = L"Job::setReverseOrder";
    const std::wstring reverse = jobItem(L"reverse_order", function);
    const std::wstring stacking = jobItem(L"stacking", function);
    const struct {
        const wchar_t *reverse, *stacking;
        int delivery;
    } rows[] = {{L"off", L"off", 2}, {L"off", L"on", 5}, {L"on", L"off", 4}, {L"on", L"on", 3}};
    for (const auto &row : rows)
        if (reverse == row.reverse && stacking == row.stacking) {
            setJobInteger("job-page-delivery", row.delivery, function);
            return;
        }
    logValueError(function, __LINE__, L"stacking", stacking);
    logValueError(function, __LINE__, L"reverse_order", reverse);
    setJobInteger("job-page-delivery", 2, function);
}

void Job::setJobMarginAdjustment() {
    if (failed()) return;
    setMarginAdjustmentUnit(jobItem(L"margin_measurementunit", L"Job::setJobMarginAdjustment"));
    m_pageCell->setPageCellMarginAdjustment(L"");
}

void Job::setMarginAdjustmentUnit(const std::wstring &unit) {
    const wchar_t *function = L"Job::setMarginAdjustmentUnit";
    const char *text = unitText(unit);
    if (text == nullptr) {
        logValueError(function, __LINE__, L"margin_measurementunit", unit);
        text = "Millimeters";
    }
    setJobText("job-image-shift-units", text, function);
}

} // namespace nimbic_engine
