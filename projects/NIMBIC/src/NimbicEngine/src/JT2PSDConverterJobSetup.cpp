#include "JT2PSDConverterJobSetup.h"

#include "ChainedFilterSetNimbicItem.h"
#include "JobTicketImportSetting.h"
#include "NimbicItemDefinition.h"
#include "OSDepend_import.h"

namespace nimbic_engine {

namespace nimbic = varnholt_driver::nimbic;
using namespace JobObjectTree::ChainedFilter;
using SheafAttrValTypes::NumericVal;

namespace {

// libsheaf's codes of the values the rules compare.
const int kBannerTrailer = 1;
const int kBannerHeader = 2;
const int kBannerNoOp = 3;
const int kHoldOff = 0;
const int kHoldOn = 1;
const int kHoldBeforePrint = 1;
const int kRipAndHold = 5;
const int kPrint = 6;
const int kRetainForever = 2;
const int kContactCustomer = 1;
const int kCreatedRecord = 1;

FilterPtr isInt(const char *name, int value) {
    return Equalto(name, NumericVal<int>(value));
}

std::string firstText(const JobTicketSetting::AttrValuePack &pack) {
    return pack.m_items.empty() ? std::string() : pack.getAsString(0).str();
}

} // namespace

JT2PSDConverterJobSetup::JT2PSDConverterJobSetup(JobTicketSetting *ticket,
                                                 JobTicketImportSetting *store)
    : JT2PSDConverter(ticket, store) {}

JT2PSDConverterJobSetup::~JT2PSDConverterJobSetup() = default;

void JT2PSDConverterJobSetup::convertJT2PSD() {
    convertGuarded(L"JT2PSDConverterJobSetup::convertJT2PSD", "JT2PSDConverterJobSetup", [this] {
        convertByMap();
        convertNumberofCopies();
        convertPrintPageRange();
        setAuditInfo();
    });
}

void JT2PSDConverterJobSetup::convertByMap() {
    JT2PSDConverterJobSetup_MapImpl rules(m_ticket);
    JT2PSDConverterJobSetup_MapImpl::ResultMap result;
    rules.storeResults(result);
    for (const auto &entry : result)
        m_store->setImportItemSettingNimbic(entry.first.c_str(), entry.second.c_str());
}

void JT2PSDConverterJobSetup::convertNumberofCopies() {
    const JobTicketSetting::AttrValuePack copies = m_ticket->getParamAttrByAbsPath("/", "job-copies");
    if (copies.m_items.empty()) return;
    std::wstring count;
    mbstr2wstr(copies.getAsInteger(0).str(), count);
    m_store->setImportItemSettingNimbic(nimbic::copies_type::itemname.c_str(),
                                        nimbic::copies_type::off.c_str());
    m_store->setImportItemSettingNimbic(nimbic::numcopies::itemname.c_str(), count.c_str());
}

void JT2PSDConverterJobSetup::convertPrintPageRange() {
    const JobTicketSetting::AttrValuePack pages =
        m_ticket->getParamAttrByAbsPath("/", "job-process-pages");
    if (pages.m_items.empty()) {
        m_store->setImportItemSettingNimbic(nimbic::page_range_set::itemname.c_str(),
                                            nimbic::page_range_set::printall.c_str());
        return;
    }
    const std::wstring text = makePagesString(pages);
    m_store->setImportItemSettingNimbic(nimbic::page_range_set::itemname.c_str(),
                                        nimbic::page_range_set::printselection.c_str());
    m_store->setImportItemSettingNimbic(nimbic::ppr_range::itemname.c_str(), text.c_str());
}

void JT2PSDConverterJobSetup::setAuditInfo() {
    const std::string ticketPath = "/" + JobObjectTree::JOB_TICKET_OBJ_NAME;
    SheafAttrValTypes::ModifyRecord::Record created;
    created.attribute = "Create";
    created.modifiedBy = firstText(m_ticket->getParamAttrByAbsPath("/", "job-created-by"));
    const JobTicketSetting::AttrValuePack when =
        m_ticket->getParamAttrByAbsPath("/", "job-create-date-time");
    created.time = when.m_items.empty() ? std::string() : when.getAsDateTime(0).str();
    created.modificationType = kCreatedRecord;
    created.projectID =
        firstText(m_ticket->getParamAttrByAbsPath(ticketPath.c_str(), "jt-project-id"));
    created.projectVersion =
        firstText(m_ticket->getParamAttrByAbsPath(ticketPath.c_str(), "jt-project-version"));
    m_store->setJobModifications(created);

    const JobTicketSetting::AttrValuePack history =
        m_ticket->getParamAttrByAbsPath("/", "job-modifications");
    if (history.m_items.empty()) return;
    for (const auto &record : history.getAsModifyRecord(0).getRecordList())
        m_store->setJobModifications(record);
}

JT2PSDConverterJobSetup_MapImpl::JT2PSDConverterJobSetup_MapImpl(JobTicketSetting *ticket)
    : m_ticket(ticket), m_root(ticket->getRootNode()) {}

JT2PSDConverterJobSetup_MapImpl::~JT2PSDConverterJobSetup_MapImpl() = default;

std::size_t JT2PSDConverterJobSetup_MapImpl::storeResults(ResultMap &result) {
    result.clear();
    m_root = m_ticket->getRootNode();
    bannerPage(result);
    authInfo(result);
    inputMode(result);
    jobProperty(result);
    return result.size();
}

void JT2PSDConverterJobSetup_MapImpl::bannerPage(ResultMap &result) {
    const std::wstring &item = nimbic::bannerpageprint::itemname;
    const FilterPtr rules[] = {
        Move("/job-banner-sheets") * isInt("banner-sheet-type", kBannerNoOp) *
            SetNIMBIC(item, nimbic::bannerpageprint::off),
        Move("/job-banner-sheets") * isInt("banner-sheet-type", kBannerHeader) *
            SetNIMBIC(item, nimbic::bannerpageprint::begin),
        Move("/job-banner-sheets") * isInt("banner-sheet-type", kBannerHeader) *
            Move("/job-banner-sheets") * isInt("banner-sheet-type", kBannerTrailer) *
            SetNIMBIC(item, nimbic::bannerpageprint::beginandend),
        Exist("job-banner-page-text") * Conv2Nimbic(nimbic::job_banner_info::itemname),
    };
    for (const FilterPtr &rule : rules)
        rule->activate(m_root.get(), &result);
}

void JT2PSDConverterJobSetup_MapImpl::authInfo(ResultMap &result) {
    const std::wstring &use = nimbic::use_authentication::itemname;
    const FilterPtr withName =
        Exist("job-authentication-login-name") * Conv2Nimbic(nimbic::authentication_name::itemname) *
            Exist("job-authentication-password") * SetNIMBIC(use, nimbic::use_authentication::on) +
        Exist("job-authentication-password") * Conv2Nimbic(nimbic::authentication_pass::itemname);
    const FilterPtr rule = SetNIMBIC(use, nimbic::use_authentication::off) *
                               Exist("job-authentication-login-name") *
                               SetNIMBIC(use, nimbic::use_authentication::on) +
                           withName + withName;
    rule->activate(m_root.get(), &result);
}

void JT2PSDConverterJobSetup_MapImpl::inputMode(ResultMap &result) {
    const std::wstring &item = nimbic::job_input_mode::itemname;
    const auto retainForever = [] {
        return Move("/job-retain") * isInt("retain-action", kRetainForever);
    };
    const FilterPtr rules[] = {
        isInt("job-hold", kHoldOff) * isInt("job-hold-action", kPrint) *
            SetNIMBIC(item, nimbic::job_input_mode::print),
        isInt("job-hold", kHoldOn) * isInt("job-hold-action", kHoldBeforePrint) *
            SetNIMBIC(item, nimbic::job_input_mode::hold),
        isInt("job-hold", kHoldOn) * isInt("job-hold-action", kHoldBeforePrint) * retainForever() *
            SetNIMBIC(item, nimbic::job_input_mode::hold_forever),
        isInt("job-hold", kHoldOff) * isInt("job-hold-action", kPrint) * retainForever() *
            SetNIMBIC(item, nimbic::job_input_mode::print_and_hold_forever),
        isInt("job-hold", kHoldOff) * isInt("job-hold-action", kRipAndHold) *
            SetNIMBIC(item, nimbic::job_input_mode::rip_and_hold),
    };
    for (const FilterPtr &rule : rules)
        rule->activate(m_root.get(), &result);
}

void JT2PSDConverterJobSetup_MapImpl::jobProperty(ResultMap &result) {
    const FilterPtr rules[] = {
        Exist("job-name") * Conv2Nimbic(nimbic::job_name::itemname),
        Move("/job-contact-info") * InIntList("contact-info-types", kContactCustomer) *
            Exist("contact-info-company") * Conv2Nimbic(nimbic::job_recipient_name::itemname),
        Exist("job-created-by") * Conv2Nimbic(nimbic::job_user_name::itemname),
    };
    for (const FilterPtr &rule : rules)
        rule->activate(m_root.get(), &result);

    std::vector<SheafAttrValTypes::String> comments;
    (Exist("job-comments") * Extract(comments))->activate(m_root.get(), &result);
    const std::wstring *items[] = {&nimbic::job_comment1::itemname, &nimbic::job_comment2::itemname};
    for (std::size_t i = 0; i < comments.size() && i < 2; ++i) {
        std::wstring text;
        utf8str2wstr(comments[i].str(), text);
        result[*items[i]] = text;
    }
}

void JT2PSDConverterJobSetup_MapImpl::others(ResultMap & /*result*/) {}

} // namespace nimbic_engine
