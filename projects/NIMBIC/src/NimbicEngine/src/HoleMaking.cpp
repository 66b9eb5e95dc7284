#include "ExportSupport.h"
#include "Finishing.h"
#include "JobIF.h"
#include "JobStatus.h"

namespace nimbic_engine {

namespace {

#include "export/export_finishing.inc"

const PunchesRow *findPunch(const wchar_t *value) {
    for (const PunchesRow &row : kPunches)
        if (value != nullptr && std::wstring(value) == row.value) return &row;
    return nullptr;
}

} // namespace

HoleMaking::HoleMaking(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> items,
                       boost::shared_ptr<ReferenceItem> reference)
    : Finishing(items, reference), m_status(status) {
    m_jobIF->_SHEAF_newHoleMaking(&m_object, 0, 0, __FILE__, L"HoleMaking::HoleMaking", __LINE__);
}

HoleMaking::~HoleMaking() = default;

void HoleMaking::getImageBindingEdge(const wchar_t *position, sheaf_reference_edge_t &edge) {
    const PunchesRow *row = findPunch(position);
    edge = row != nullptr ? row->edge : 0;
    if (row == nullptr) m_invalid = true;
}

void HoleMaking::rotate180ImageBindingEdge(const wchar_t *position, sheaf_reference_edge_t &edge) {
    const PunchesRow *row = findPunch(position);
    if (row != nullptr && row->turned) change180edge(edge);
}

int HoleMaking::getCount(const std::wstring &value) {
    const PunchesRow *row = findPunch(value.c_str());
    if (row == nullptr) m_invalid = true;
    return row != nullptr ? row->count : 0;
}

sheaf_holemakingspacing_t HoleMaking::getSpacing(const std::wstring &value) {
    if (value != L"4attop" && value != L"4atleft" && value != L"4atright") return 0;
    const std::wstring unit = item(L"punchunit", L"HoleMaking::getSpacing");
    if (unit == L"2and4holestypeeu") return 1;
    if (unit == L"4holestypene") return 2;
    m_invalid = true;
    return 0;
}

void HoleMaking::setPunch(std::wstring prefix) {
    const wchar_t *function = L"HoleMaking::setPunch";
    if (m_status->getNimbicStatus() != JobStatus::kOk) return;
    std::wstring value;
    if (!settingValue(prefix, L"punch", function, value)) return;
    if (value == L"off") {
        setHoleMakingAttribute(0, 0, 0);
        return;
    }
    const int count = getCount(value);
    const sheaf_holemakingspacing_t spacing = getSpacing(value);
    sheaf_reference_edge_t edge = 0;
    getReferenceEdge(value.c_str(), edge);
    if (m_invalid) {
        logValueError(function, __LINE__, prefix + L"punch", value);
        setHoleMakingAttribute(0, 0, 0);
        return;
    }
    setHoleMakingAttribute(count, spacing, edge);
}

void HoleMaking::setHoleMakingAttribute(int count, sheaf_holemakingspacing_t spacing,
                                        sheaf_reference_edge_t edge) {
    const wchar_t *function = L"HoleMaking::setHoleMakingAttribute";
    m_jobIF->_SHEAF_setIntegerAttribute(m_object, "hole-making-count", count, __FILE__, function,
                                        __LINE__);
    m_jobIF->_SHEAF_setIntegerAttribute(m_object, "hole-making-spacing", spacing, __FILE__,
                                        function, __LINE__);
    m_jobIF->_SHEAF_setIntegerAttribute(m_object, "hole-making-reference-edge", edge, __FILE__,
                                        function, __LINE__);
}

int HoleMaking::setHoleMakingObject(sheaf_int_object_s *&parent, const char *attribute) {
    return attach(parent, attribute, L"HoleMaking::setHoleMakingObject");
}

} // namespace nimbic_engine
