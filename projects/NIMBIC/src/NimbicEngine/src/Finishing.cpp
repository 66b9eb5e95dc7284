#include "Finishing.h"

#include "ExportSupport.h"
#include "JobIF.h"
#include "JobStatus.h"
#include "ReferenceItem.h"

#include <cwchar>

namespace nimbic_engine {

namespace {

#include "export/export_finishing.inc"

// Reference edge to job binding edge: Bottom, Left, Right, Top.
const sheaf_binding_edge_t kBindingEdgeOf[] = {0, 1, 2, 4, 5};

} // namespace

Finishing::Finishing(boost::shared_ptr<JobIF> items, boost::shared_ptr<ReferenceItem> reference)
    : m_jobIF(items), m_referenceItem(reference), m_jobBindingEdge(0), m_object(nullptr),
      m_invalid(false), m_skipped(false), m_attached(false) {}

Finishing::~Finishing() {
    if (!m_attached && m_object != nullptr) m_jobIF->_destroy(m_object);
}

void Finishing::getImageBindingEdge(const wchar_t *, sheaf_reference_edge_t &) {}

void Finishing::rotate180ImageBindingEdge(const wchar_t *, sheaf_reference_edge_t &) {}

sheaf_binding_edge_t Finishing::getJobBindingEdge() const {
    return m_jobBindingEdge;
}

std::wstring Finishing::item(const std::wstring &name, const wchar_t *function) {
    return readItem(*m_jobIF, name, function, __LINE__);
}

void Finishing::getReferenceEdge(const wchar_t *position, sheaf_reference_edge_t &out) {
    sheaf_reference_edge_t edge = 0;
    getImageBindingEdge(position, edge);
    rotate180ImageBindingEdge(position, edge);
    getReferenceEdgeValue(edge, out);
}

void Finishing::getReferenceEdgeValue(sheaf_reference_edge_t edge, sheaf_reference_edge_t &out) {
    wchar_t nup[JobIF::ITEM_BUFFER_SIZE] = {};
    wchar_t pattern[JobIF::ITEM_BUFFER_SIZE] = {};
    m_referenceItem->getCommonNupSetting(nup);
    getNupPattern(nup, pattern);
    const std::wstring orientation = item(L"orientation", L"Finishing::getReferenceEdgeValue");
    out = 0;
    for (const ReferenceEdgesRow &row : kReferenceEdges) {
        if (orientation != row.orientation || std::wcscmp(pattern, row.pattern) != 0 ||
            edge != row.image)
            continue;
        out = row.reference;
        if (out >= 1 && out <= 4) m_jobBindingEdge = kBindingEdgeOf[out];
        return;
    }
}

void Finishing::getNupPattern(const wchar_t *nup, wchar_t *buffer) {
    if (nup == nullptr || buffer == nullptr) return;
    for (const NupPatternsRow &row : kNupPatterns)
        if (std::wcscmp(nup, row.nup) == 0) {
            std::wcscpy(buffer, row.pattern);
            return;
        }
}

void Finishing::change180edge(sheaf_reference_edge_t &edge) {
    // 1 Bottom, 2 Left, 3 Right, 4 Top.
    const sheaf_reference_edge_t turned[] = {0, 4, 3, 2, 1};
    edge = edge >= 1 && edge <= 4 ? turned[edge] : 0;
}

void Finishing::change180BindingEdge(sheaf_binding_edge_t &edge) {
    // 1 Bottom, 2 Left, 3 None, 4 Right, 5 Top.
    const sheaf_binding_edge_t turned[] = {0, 5, 4, 0, 2, 1};
    edge = edge >= 1 && edge <= 5 ? turned[edge] : 0;
}

bool Finishing::settingValue(const std::wstring &prefix, const wchar_t *setting,
                             const wchar_t *function, std::wstring &value) {
    value = item(prefix + setting, function);
    if (prefix.find(L"chapter") == std::wstring::npos) return true;
    if (value == L"on") value = item(setting, function);
    if (value != L"off") return true;
    m_skipped = true;
    return false;
}

int Finishing::attach(sheaf_int_object_s *&parent, const char *attribute, const wchar_t *function) {
    const int status = m_jobIF->getStatus()->getNimbicStatus();
    if (status != JobStatus::kOk || m_skipped || m_attached || m_object == nullptr) return status;
    const int result = m_jobIF->_SHEAF_setObjectAttribute(parent, attribute, m_object, __FILE__,
                                                          function, __LINE__);
    if (result == SHEAF_OK) m_attached = true;
    return result;
}

} // namespace nimbic_engine
