#include "ExportSupport.h"
#include "Finishing.h"
#include "JobIF.h"
#include "JobStatus.h"
#include "ReferenceItem.h"

namespace nimbic_engine {

namespace {

#include "export/export_finishing.inc"

const sheaf_stitch_type_t kNoStitch = 1;

const StaplesRow *findStaple(const wchar_t *value) {
    for (const StaplesRow &row : kStaples)
        if (value != nullptr && std::wstring(value) == row.value) return &row;
    return nullptr;
}

} // namespace

Stitching::Stitching(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> items,
                     boost::shared_ptr<ReferenceItem> reference)
    : Finishing(items, reference), m_status(status) {
    m_jobIF->_SHEAF_newStitching(&m_object, -1, 0, kNoStitch, __FILE__, L"Stitching::Stitching",
                                 __LINE__);
}

Stitching::~Stitching() = default;

void Stitching::getImageBindingEdge(const wchar_t *position, sheaf_reference_edge_t &edge) {
    const StaplesRow *row = findStaple(position);
    edge = row != nullptr ? row->edge : 0;
    if (row == nullptr) m_invalid = true;
}

void Stitching::rotate180ImageBindingEdge(const wchar_t *position, sheaf_reference_edge_t &edge) {
    const StaplesRow *row = findStaple(position);
    if (row != nullptr && row->turned) change180edge(edge);
}

int Stitching::getAngle(const std::wstring &value) {
    wchar_t nup[JobIF::ITEM_BUFFER_SIZE] = {};
    m_referenceItem->getCommonNupSetting(nup);
    const std::wstring orientation = item(L"orientation", L"Stitching::getAngle");
    for (const StapleAnglesRow &row : kStapleAngles) {
        if (value != row.value) continue;
        const bool anyLayout = row.orientation[0] == L'\0' && row.nup[0] == L'\0';
        if (anyLayout || (orientation == row.orientation && std::wstring(nup) == row.nup)) {
            int angle = row.angle;
            changeAngleToWide(angle);
            return angle;
        }
    }
    m_invalid = true;
    return kNotSet;
}

int Stitching::getCount(const std::wstring &value) {
    const StaplesRow *row = findStaple(value.c_str());
    if (row == nullptr) m_invalid = true;
    return row != nullptr ? row->count : kNotSet;
}

sheaf_stitch_type_t Stitching::getType(const std::wstring &value) {
    const StaplesRow *row = findStaple(value.c_str());
    if (row == nullptr) m_invalid = true;
    return row != nullptr ? row->type : kNoStitch;
}

void Stitching::changeAngleToWide(int &) {}

void Stitching::setStaple(const std::wstring &prefix) {
    const wchar_t *function = L"Stitching::setStaple";
    if (m_status->getNimbicStatus() != JobStatus::kOk) return;
    std::wstring value;
    if (!settingValue(prefix, L"staple", function, value)) return;
    if (value == L"off") {
        setStapleAttribute(kNotSet, kNotSet, 0, kNoStitch);
        return;
    }
    const int angle = getAngle(value);
    const int count = getCount(value);
    const sheaf_stitch_type_t type = getType(value);
    sheaf_reference_edge_t edge = 0;
    getReferenceEdge(value.c_str(), edge);
    if (m_invalid) {
        logValueError(function, __LINE__, prefix + L"staple", value);
        setStapleAttribute(kNotSet, kNotSet, 0, kNoStitch);
        return;
    }
    setStapleAttribute(angle, count, edge, type);
}

void Stitching::setStapleAttribute(int angle, int count, sheaf_reference_edge_t edge,
                                   sheaf_stitch_type_t type) {
    const wchar_t *function = L"Stitching::setStapleAttribute";
    if (angle != kNotSet)
        m_jobIF->_SHEAF_setIntegerAttribute(m_object, "stitching-angle", angle, __FILE__, function,
                                            __LINE__);
    if (count != kNotSet)
        m_jobIF->_SHEAF_setIntegerAttribute(m_object, "stitching-count", count, __FILE__, function,
                                            __LINE__);
    if (edge != 0)
        m_jobIF->_SHEAF_setIntegerAttribute(m_object, "stitching-reference-edge", edge, __FILE__,
                                            function, __LINE__);
    m_jobIF->_SHEAF_setIntegerAttribute(m_object, "stitching-type", type, __FILE__, function,
                                        __LINE__);
}

int Stitching::setStitchingObject(sheaf_int_object_s *&parent, const char *attribute) {
    return attach(parent, attribute, L"Stitching::setStitchingObject");
}

} // namespace nimbic_engine
