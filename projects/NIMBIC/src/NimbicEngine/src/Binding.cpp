#include "Binding.h"

#include "ConvertToMac.h"
#include "ExportSupport.h"
#include "JobIF.h"
#include "JobStatus.h"
#include "Media.h"
#include "ReferenceItem.h"

#include <cwchar>

namespace nimbic_engine {

namespace {

#include "export/export_finishing.inc"

const sheaf_binding_t kCoverApplication = 2;
const sheaf_binding_t kRingAndHoleMaking = 5;
const sheaf_binding_t kRingHoleMakingOnly = 6;
const sheaf_binding_t kOutputBinOnly = 7;

} // namespace

Binding::Binding(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> items,
                 boost::shared_ptr<ReferenceItem> reference)
    : Finishing(items, reference), m_status(status) {}

Binding::~Binding() = default;

void Binding::getImageBindingEdge(const wchar_t *position, sheaf_reference_edge_t &edge) {
    wchar_t nup[JobIF::ITEM_BUFFER_SIZE] = {};
    wchar_t pattern[JobIF::ITEM_BUFFER_SIZE] = {};
    m_referenceItem->getCommonNupSetting(nup);
    getNupPattern(nup, pattern);
    const std::wstring orientation = item(L"orientation", L"Binding::getImageBindingEdge");
    edge = 0;
    for (const BindingImageEdgesRow &row : kBindingImageEdges)
        if (position != nullptr && std::wcscmp(position, row.position) == 0 &&
            std::wcscmp(pattern, row.pattern) == 0 && orientation == row.orientation) {
            edge = row.edge;
            return;
        }
}

void Binding::rotate180ImageBindingEdge(const wchar_t *position, sheaf_reference_edge_t &edge) {
    wchar_t nup[JobIF::ITEM_BUFFER_SIZE] = {};
    m_referenceItem->getCommonNupSetting(nup);
    const std::wstring orientation = item(L"orientation", L"Binding::rotate180ImageBindingEdge");
    for (const BindingTurnsRow &row : kBindingTurns)
        if (position != nullptr && std::wcscmp(position, row.position) == 0 &&
            std::wcscmp(nup, row.nup) == 0 && orientation == row.orientation) {
            change180edge(edge);
            return;
        }
}

sheaf_binding_t Binding::getType(const std::wstring &ring) {
    if (ring == L"leftortop" || ring == L"rightortop") return kRingAndHoleMaking;
    if (ring == L"leftortoppunchonly" || ring == L"rightortoppunchonly") return kRingHoleMakingOnly;
    return 0;
}

std::string Binding::getOutPutBinName() {
    const std::wstring tray = item(L"outputtray", L"Binding::getOutPutBinName");
    return tray == L"ring_binder_tray" || tray == L"perfectbinderlowerlefttray" ? "Bottom" : "";
}

void Binding::setRingBind() {
    const wchar_t *function = L"Binding::setRingBind";
    if (m_status->getNimbicStatus() != JobStatus::kOk) return;
    if (item(L"finishingtype", function) != L"ringbind") return;
    const std::wstring ring = item(L"ring_finishing", function);
    const std::string bin = getOutPutBinName();
    // Without a ring the binding still carries the output bin; libsheaf
    // takes no binding without a type.
    sheaf_binding_t type = getType(ring);
    if (type == 0 && !bin.empty()) type = kOutputBinOnly;
    sheaf_reference_edge_t edge = 0;
    if (ring != L"off") getReferenceEdge(ring.c_str(), edge);
    setBindingAttribute(type, bin, edge);
}

void Binding::setPerfectBind() {
    const wchar_t *function = L"Binding::setPerfectBind";
    if (item(L"finishingtype", function) != L"perfectbind") return;
    const std::string bin = getOutPutBinName();
    sheaf_reference_edge_t edge = 0;
    getReferenceEdge(item(L"perfectbind_position", function).c_str(), edge);
    setBindingAttribute(kCoverApplication, bin, edge);
    setPerfectBindCover();
}

void Binding::setBindingAttribute(sheaf_binding_t type, const std::string &bin,
                                  sheaf_reference_edge_t edge) {
    const wchar_t *function = L"Binding::setBindingAttribute";
    // One binding object per job.
    if (m_object != nullptr) return;
    m_jobIF->_SHEAF_newBinding(&m_object, type, edge, __FILE__, function, __LINE__);
    if (type != 0)
        m_jobIF->_SHEAF_setIntegerAttribute(m_object, "binding-type", type, __FILE__, function,
                                            __LINE__);
    if (!bin.empty())
        m_jobIF->_SHEAF_setStringAttribute(m_object, "binding-output-bin-name", bin.c_str(),
                                           __FILE__, function, __LINE__);
    if (edge != 0)
        m_jobIF->_SHEAF_setIntegerAttribute(m_object, "binding-reference-edge", edge, __FILE__,
                                            function, __LINE__);
}

void Binding::setPerfectBindCover() {
    const wchar_t *function = L"Binding::setPerfectBindCover";
    const std::wstring print = item(L"perfectbindcoversheetprint", function);
    int side = 4; // Neither
    if (print == L"on") {
        setPerfectBindCoverImageShift();
        const std::wstring where = item(L"perfectbindcoversheetprintside", function);
        side = where == L"inside" ? 1 : where == L"outside" ? 3 : 2;
    } else if (print != L"off") {
        logValueError(function, __LINE__, L"perfectbindcoversheetprint", print);
    }
    m_jobIF->_SHEAF_setIntegerAttribute(m_object, "binding-cover-side", side, __FILE__, function,
                                        __LINE__);
    Media cover(m_status, m_jobIF, m_referenceItem);
    double x = 0, y = 0;
    cover.setMedia(L"perfectbinding_", x, y);
    cover.setMediaObject(m_object, "binding-media");
}

void Binding::setPerfectBindCoverImageShift() {
    const wchar_t *function = L"Binding::setPerfectBindCoverImageShift";
    const std::wstring unit = item(L"margin_measurementunit", function);
    const std::wstring word = unit == L"inch" || unit == L"point" ? unit : L"mm";
    auto shift = [&](const wchar_t *direction) {
        const double value =
            _wtof(item(L"perfectbinding_coversheetimgpos_" + std::wstring(direction) + L"_" + word,
                       function)
                      .c_str());
        if (word == L"point") return value;
        return roundToThousandths(value *
                                  (word == L"inch" ? kPointsPerInch : kPointsPerMillimetre));
    };
    m_jobIF->_SHEAF_setDoubleAttribute(m_object, "binding-cover-image-shift-y", shift(L"along"),
                                       __FILE__, function, __LINE__);
    m_jobIF->_SHEAF_setDoubleAttribute(m_object, "binding-cover-image-shift-x", shift(L"across"),
                                       __FILE__, function, __LINE__);
}

int Binding::setBindingObject(sheaf_int_object_s *&job) {
    return attach(job, "job-binding", L"Binding::setBindingObject");
}

} // namespace nimbic_engine
