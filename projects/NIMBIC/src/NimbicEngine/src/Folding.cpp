#include "ExportSupport.h"
#include "Finishing.h"
#include "JobIF.h"
#include "JobStatus.h"

namespace nimbic_engine {

namespace {

#include "export/export_finishing.inc"

const FoldsRow *findFold(const wchar_t *value) {
    for (const FoldsRow &row : kFolds)
        if (value != nullptr && std::wstring(value) == row.value) return &row;
    return nullptr;
}

} // namespace

Folding::Folding(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> items,
                 boost::shared_ptr<ReferenceItem> reference)
    : Finishing(items, reference), m_status(status) {
    m_jobIF->_SHEAF_newFolding(&m_object, "None", __FILE__, L"Folding::Folding", __LINE__);
}

Folding::~Folding() = default;

void Folding::getImageBindingEdge(const wchar_t *position, sheaf_reference_edge_t &edge) {
    const FoldsRow *row = findFold(position);
    edge = row != nullptr ? row->edge : 0;
    if (row == nullptr) m_invalid = true;
}

void Folding::rotate180ImageBindingEdge(const wchar_t *position, sheaf_reference_edge_t &edge) {
    const FoldsRow *row = findFold(position);
    if (row != nullptr && row->turned) change180edge(edge);
}

void Folding::getReferenceEdge(const wchar_t *position, sheaf_reference_edge_t &out) {
    Finishing::getReferenceEdge(position, out);
    change180BindingEdge(m_jobBindingEdge);
}

const char *Folding::getType(const std::wstring &value) {
    const FoldsRow *row = findFold(value.c_str());
    if (row == nullptr) m_invalid = true;
    return row != nullptr ? row->type : "None";
}

sheaf_folding_component_type_t Folding::getComponent(const std::wstring &prefix) {
    if (prefix.find(L"chapter") != std::wstring::npos) return 2;
    const std::wstring component = item(prefix + L"fold_component", L"Folding::getComponent");
    if (component == L"off") return 2;
    if (component == L"on") return 1;
    return 0;
}

std::string Folding::getOutputBinName() {
    return item(L"outputtray", L"Folding::getOutputBinName") == L"folding_unit_tray" ? "Bottom"
                                                                                     : "";
}

void Folding::setFold(std::wstring prefix) {
    const wchar_t *function = L"Folding::setFold";
    if (m_status->getNimbicStatus() != JobStatus::kOk) return;
    std::wstring value;
    if (!settingValue(prefix, L"fold", function, value)) return;
    const std::string bin = getOutputBinName();
    if (value == L"off") {
        setFoldingAttribute("None", 0, bin, 0);
        return;
    }
    const char *type = getType(value);
    const sheaf_folding_component_type_t component = getComponent(prefix);
    sheaf_reference_edge_t edge = 0;
    getReferenceEdge(value.c_str(), edge);
    if (m_invalid) {
        logValueError(function, __LINE__, prefix + L"fold", value);
        setFoldingAttribute("None", 0, bin, 0);
        return;
    }
    setFoldingAttribute(type, component, bin, edge);
}

void Folding::setFoldingAttribute(const char *type, sheaf_folding_component_type_t component,
                                  const std::string &bin, sheaf_reference_edge_t edge) {
    const wchar_t *function = L"Folding::setFoldingAttribute";
    m_jobIF->_SHEAF_setStringAttribute(m_object, "folding-type", type, __FILE__, function,
                                       __LINE__);
    if (component != 0)
        m_jobIF->_SHEAF_setIntegerAttribute(m_object, "folding-component-type", component, __FILE__,
                                            function, __LINE__);
    if (!bin.empty())
        m_jobIF->_SHEAF_setStringAttribute(m_object, "folding-output-bin-name", bin.c_str(),
                                           __FILE__, function, __LINE__);
    if (edge != 0)
        m_jobIF->_SHEAF_setIntegerAttribute(m_object, "folding-reference-edge", edge, __FILE__,
                                            function, __LINE__);
}

int Folding::setFoldingObject(sheaf_int_object_s *&parent, const char *attribute) {
    return attach(parent, attribute, L"Folding::setFoldingObject");
}

} // namespace nimbic_engine
