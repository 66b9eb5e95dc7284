#include "ChainedFilterTrayConverter.h"

#include "ImportTables.h"
#include "PeripheralInfo.h"

#include <boost/make_shared.hpp>

namespace JobObjectTree::ChainedFilter {

namespace {

const char kBookletBin[] = "Booklet";
const wchar_t kBookletProcessorTray[] = L"booklet_processor_tray";
const wchar_t kBookletProcessorOption[] = L"acc_bookletprocessor";

std::wstring lookup(const std::map<std::string, std::wstring> &table, const std::string &key,
                    const std::wstring &missing) {
    const auto found = table.find(key);
    return found != table.end() ? found->second : missing;
}

} // namespace

const std::wstring InputTrayConverter::TrayNotFound(L"Tray not found");
const std::wstring OutputTrayConverter::TrayNotFound(L"Tray not found");

boost::shared_ptr<InputTrayImpl> InputTrayImpl::m_instance;
boost::shared_ptr<OutputTrayImpl> OutputTrayImpl::m_instance;

InputTrayConverter::InputTrayConverter() = default;

InputTrayConverter::~InputTrayConverter() = default;

std::wstring InputTrayConverter::operator()(const SheafAttrValTypes::SheafValueBase *value) {
    if (value == nullptr) return TrayNotFound;
    return InputTrayImpl::getInstance()->convertIT(value->str());
}

OutputTrayConverter::OutputTrayConverter(Mode mode) : m_mode(mode) {}

OutputTrayConverter::~OutputTrayConverter() = default;

std::wstring OutputTrayConverter::operator()(const SheafAttrValTypes::SheafValueBase *value) {
    const boost::shared_ptr<OutputTrayImpl> trays = OutputTrayImpl::getInstance();
    trays->updateTrayInfo();
    if (value == nullptr) return TrayNotFound;
    const std::string bin = value->str();
    switch (m_mode) {
    case job:
        return trays->convertJob(bin);
    case folding:
        return trays->convertFolding(bin);
    case binding:
        return trays->convertBinding(bin);
    case trimming:
        return trays->convertTrimming(bin);
    }
    return L"not supported";
}

boost::shared_ptr<InputTrayImpl> InputTrayImpl::getInstance() {
    if (!m_instance) m_instance.reset(new InputTrayImpl());
    return m_instance;
}

InputTrayImpl::InputTrayImpl() : m_table(nimbic_engine::import_tables::textTable("input_tray")) {}

std::wstring InputTrayImpl::convertIT(const std::string &tray) const {
    return lookup(m_table, tray, InputTrayConverter::TrayNotFound);
}

boost::shared_ptr<OutputTrayImpl> OutputTrayImpl::getInstance() {
    if (!m_instance) m_instance.reset(new OutputTrayImpl());
    return m_instance;
}

OutputTrayImpl::OutputTrayImpl()
    : m_job(nimbic_engine::import_tables::textTable("output_job")),
      m_binding(nimbic_engine::import_tables::textTable("output_binding")),
      m_folding(nimbic_engine::import_tables::textTable("output_folding")),
      m_trimming(nimbic_engine::import_tables::textTable("output_trimming")) {}

std::wstring OutputTrayImpl::convertJob(const std::string &bin) const {
    return lookup(m_job, bin, OutputTrayConverter::TrayNotFound);
}

std::wstring OutputTrayImpl::convertBinding(const std::string &bin) const {
    return lookup(m_binding, bin, OutputTrayConverter::TrayNotFound);
}

std::wstring OutputTrayImpl::convertFolding(const std::string &bin) const {
    return lookup(m_folding, bin, OutputTrayConverter::TrayNotFound);
}

std::wstring OutputTrayImpl::convertTrimming(const std::string &bin) const {
    return lookup(m_trimming, bin, OutputTrayConverter::TrayNotFound);
}

void OutputTrayImpl::updateTrayInfo() {
    std::wstring status;
    const bool processorOn =
        nimbic_engine::PeripheralInfo::getInstance().getStatus(kBookletProcessorOption, status) &&
        status == L"on";
    if (processorOn) {
        m_job[kBookletBin] = kBookletProcessorTray;
    } else {
        const std::map<std::string, std::wstring> loaded =
            nimbic_engine::import_tables::textTable("output_job");
        m_job[kBookletBin] = loaded.at(kBookletBin);
    }
}

FilterPtr SetInputTray(const std::wstring &item) {
    return boost::make_shared<Convert2NimbicItem>(item, boost::make_shared<InputTrayConverter>());
}

FilterPtr SetOutputTray(const std::wstring &item, const OutputTrayConverter::Mode &mode) {
    return boost::make_shared<Convert2NimbicItem>(item,
                                                  boost::make_shared<OutputTrayConverter>(mode));
}

} // namespace JobObjectTree::ChainedFilter
