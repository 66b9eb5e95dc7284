#include "JT2PSDConverterSeparation.h"

#include "ChainedFilterSetNimbicItem.h"
#include "ConverterSupport.h"
#include "JobTicketImportSetting.h"

namespace nimbic_engine {

using namespace convert_support;
using namespace JobObjectTree::ChainedFilter;

JT2PSDConverterSeparation::JT2PSDConverterSeparation(JobTicketSetting *ticket,
                                                     JobTicketImportSetting *store)
    : JT2PSDConverter(ticket, store) {}

void JT2PSDConverterSeparation::createConvertMap() {}

JT2PSDConverterSeparation::~JT2PSDConverterSeparation() = default;

void JT2PSDConverterSeparation::convertJT2PSD() {
    convertGuarded(L"JT2PSDConverterSeparation::convertJT2PSD", "JT2PSDConverterSeparation",
                   [this] { convertByMap(); });
}

void JT2PSDConverterSeparation::convertByMap() {
    JT2PSDConverterSeparation_MapImpl rules(m_ticket);
    JT2PSDConverterSeparation_MapImpl::ResultMap result;
    rules.storeResults(result);
    for (const auto &entry : result)
        store(m_store, entry.first, entry.second);
}

JT2PSDConverterSeparation_MapImpl::JT2PSDConverterSeparation_MapImpl(JobTicketSetting *ticket)
    : m_ticket(ticket), m_root(ticket->getRootNode()) {}

JT2PSDConverterSeparation_MapImpl::~JT2PSDConverterSeparation_MapImpl() = default;

std::size_t JT2PSDConverterSeparation_MapImpl::storeResults(ResultMap &result) {
    result.clear();
    m_root = m_ticket->getRootNode();
    sepSheet(&result);
    return result.size();
}

void JT2PSDConverterSeparation_MapImpl::sepSheet(ResultMap *result) {
    const auto sheets = [] { return Move("/job-separator-sheets"); };
    const auto type = [](int value) {
        return Equalto("separator-sheet-type", SheafAttrValTypes::NumericVal<int>(value));
    };
    const FilterPtr rules[] = {
        sheets() * Exist("separator-sheet-amount") * SetNumeric(L"insertseparationsheet_percopies", 1, 0),
        sheets() * type(4) * SetNIMBIC(L"separation_perjob", L"off"),
        sheets() * type(2) * SetNIMBIC(L"separation_perjob", L"on"),
        sheets() * type(5) * SetNIMBIC(L"separation_percopy", L"off"),
        sheets() * type(3) * SetNIMBIC(L"separation_percopy", L"on"),
    };
    for (const FilterPtr &rule : rules)
        rule->activate(m_root.get(), result);
}

void JT2PSDConverterSeparation_MapImpl::others() {}

JT2PSDConverterException::JT2PSDConverterException(JobTicketSetting *ticket,
                                                   JobTicketImportSetting *store)
    : JT2PSDConverter(ticket, store) {}

void JT2PSDConverterException::convertByMap() {}

JT2PSDConverterException::~JT2PSDConverterException() = default;

void JT2PSDConverterException::convertJT2PSD() {
    convertGuarded(L"JT2PSDConverterException::convertJT2PSD", "JT2PSDConverterException",
                   [this] { convertExceptionPageRange(); });
}

void JT2PSDConverterException::convertExceptionPageRange() {
    const NodeHandles ranges = m_ticket->getObjPathByAbsPath("/job-page-ranges");
    for (unsigned long i = 0; i < ranges.size(); ++i) {
        if (!hasException(ranges, i)) continue;
        long firstPage = 0, lastPage = 0;
        getPages(ranges, i, "page-range-pages", firstPage, lastPage);
        const std::wstring first = wide(std::to_string(firstPage));
        const std::wstring last = wide(std::to_string(lastPage));
        storePage(m_store, E_SP_EXCEPTION, first, last, L"exception_pagerange_start", first);
        storePage(m_store, E_SP_EXCEPTION, first, last, L"exception_pagerange_end", last);
    }
}

} // namespace nimbic_engine
