#include "JT2PSDConverterPrintQuality.h"

#include "ConverterSupport.h"
#include "RuleSupport.h"

namespace nimbic_engine {

using namespace convert_support;
using namespace rule_support;
using namespace JobObjectTree::ChainedFilter;

JT2PSDConverterPrintQuality::JT2PSDConverterPrintQuality(JobTicketSetting *ticket,
                                                         JobTicketImportSetting *store)
    : JT2PSDConverter(ticket, store) {}

void JT2PSDConverterPrintQuality::createConvertMap() {}

JT2PSDConverterPrintQuality::~JT2PSDConverterPrintQuality() = default;

void JT2PSDConverterPrintQuality::convertJT2PSD() {
    // The record keeps the name the dialog's logs have always shown.
    convertGuarded(L"__func__", 69, "JT2PSDConverterPrintQualitry", [this] {
        convertByMap();
        convertHalfToneScreening();
    });
}

void JT2PSDConverterPrintQuality::convertByMap() {
    storeRuleMap<JT2PSDConverterPrintQuality_MapImpl>(m_ticket, m_store);
}

void JT2PSDConverterPrintQuality::convertHalfToneScreening() {
    static const wchar_t *const halftone = L"halftone";
    // A screening family wins over the printer's own screening.
    const FilterPtr rules[] = {
        NotExist("job-screenings") * SetNIMBIC(halftone, L"printer_setting") +
            Move("/job-screenings") * NotExist("screening-family") * SetNIMBIC(halftone, L"printer_setting"),
        Move("/job-screenings") * Exist("screening-family") * Conv2Nimbic(halftone),
    };
    ResultMap result;
    for (const FilterPtr &rule : rules)
        rule->activate(m_ticket->getRootNode().get(), &result);
    store(m_store, halftone, result[halftone]);
}

JT2PSDConverterPrintQuality_MapImpl::JT2PSDConverterPrintQuality_MapImpl(JobTicketSetting *ticket)
    : m_ticket(ticket), m_root(ticket->getRootNode()) {}

JT2PSDConverterPrintQuality_MapImpl::~JT2PSDConverterPrintQuality_MapImpl() = default;

std::size_t JT2PSDConverterPrintQuality_MapImpl::storeResults(ResultMap &result) {
    result.clear();
    overprint(result);
    collate(result);
    others(result);
    maximumdensity(result);
    fusersetting(result);
    return result.size();
}

namespace {

void runAll(const std::vector<FilterPtr> &rules, JobObjectTree::TreeNodeBase *root,
            JobObjectTree::ChainedFilter::ResultMap &result) {
    for (const FilterPtr &rule : rules)
        rule->activate(root, &result);
}

// Both flags of the black overprint with one value.
FilterPtr overprintPair(int flag, const wchar_t *value) {
    return isInt("job-black-overprint-text", flag) * isInt("job-black-overprint-line-art", flag) *
           SetNIMBIC(L"bk_overprint", value);
}

FilterPtr densities(int c, int m, int y, int k, const wchar_t *value) {
    return isInt("job-maximum-c-density", c) * isInt("job-maximum-m-density", m) *
           isInt("job-maximum-y-density", y) * isInt("job-maximum-k-density", k) *
           SetNIMBIC(L"max_colorplane_density", value);
}

FilterPtr onOff(const char *attribute, const wchar_t *item) {
    return isInt(attribute, 0) * SetNIMBIC(item, L"off") + isInt(attribute, 1) * SetNIMBIC(item, L"on");
}

} // namespace

void JT2PSDConverterPrintQuality_MapImpl::overprint(ResultMap &result) {
    runAll({NotExist("job-black-overprint-text") * NotExist("job-black-overprint-line-art") *
                SetNIMBIC(L"bk_overprint", L"printer_setting"),
            overprintPair(0, L"off"), overprintPair(1, L"on")},
           m_root.get(), result);
}

void JT2PSDConverterPrintQuality_MapImpl::collate(ResultMap &result) {
    runAll({isInt("job-collate", 1) * SetNIMBIC(L"supportcollate", L"off"),
            isInt("job-collate", 3) * SetNIMBIC(L"supportcollate", L"on")},
           m_root.get(), result);
}

void JT2PSDConverterPrintQuality_MapImpl::others(ResultMap &result) {
    runAll({anyOf({isInt("job-jog-offset", 1) * SetNIMBIC(L"offset_set", L"off"),
                   isInt("job-jog-offset", 5) * SetNIMBIC(L"offset_set", L"on"),
                   isInt("job-jog-offset", 4) * SetNIMBIC(L"offset_set", L"on")}),
            Exist("job-jog-offset-amount") * SetNumeric(L"offset_interval", 1, 0),
            onOff("job-edge-enhancement", L"edgeenhancement"),
            onOff("job-thin-line-enhancement", L"thinlineenhancement"),
            Move("/job-proof-print") * onOff("proof-print-copies", L"sample_set_print")},
           m_root.get(), result);
}

void JT2PSDConverterPrintQuality_MapImpl::maximumdensity(ResultMap &result) {
    runAll({densities(0, 0, 0, 0, L"off"), densities(1, 1, 1, 1, L"cmyk"), densities(0, 0, 0, 1, L"blackonly")},
           m_root.get(), result);
}

void JT2PSDConverterPrintQuality_MapImpl::fusersetting(ResultMap &result) {
    runAll({isInt("job-fuser-setting", 2) * SetNIMBIC(L"fuser_setting", L"standard") +
            isInt("job-fuser-setting", 1) * SetNIMBIC(L"fuser_setting", L"highquality")},
           m_root.get(), result);
}

} // namespace nimbic_engine
