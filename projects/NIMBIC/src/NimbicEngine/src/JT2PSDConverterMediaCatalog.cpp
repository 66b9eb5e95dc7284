#include "JT2PSDConverterMediaCatalog.h"

#include "ChainedFilterSetNimbicItem.h"
#include "ConverterSupport.h"
#include "JobTicketImportSetting.h"
#include "SeparatorSheetKind.h"

namespace nimbic_engine {

using namespace convert_support;
using namespace JobObjectTree::ChainedFilter;

namespace {

// A working key of the result map; it never reaches the store.
const std::wstring kBindType = L"bind_type";
const int kPerfectBinding = 2;

JobObjectTree::TreeNodeBase *lockedObject(const JobTicketSetting::NodeHandle &handle,
                                          boost::shared_ptr<JobObjectTree::TreeNodeBase> &hold) {
    hold = handle.lock();
    return hold && hold->isObject() ? hold.get() : nullptr;
}

// Runs rule on the object into result; an expired handle runs nothing.
void run(const FilterPtr &rule, const JobTicketSetting::NodeHandle &object, ResultMap &result) {
    boost::shared_ptr<JobObjectTree::TreeNodeBase> hold;
    if (JobObjectTree::TreeNodeBase *node = lockedObject(object, hold)) rule->activate(node, &result);
}

} // namespace

JT2PSDConverterMediaCatalog::JT2PSDConverterMediaCatalog(JobTicketSetting *ticket,
                                                         JobTicketImportSetting *store)
    : JT2PSDConverter(ticket, store) {}

void JT2PSDConverterMediaCatalog::createConvertMap() {}

void JT2PSDConverterMediaCatalog::convertByMap() {}

JT2PSDConverterMediaCatalog::~JT2PSDConverterMediaCatalog() = default;

void JT2PSDConverterMediaCatalog::convertJT2PSD() {
    convertGuarded(L"JT2PSDConverterMediaCatalog::convertJT2PSD", "JT2PSDConverterMediaCatalog", [this] {
        convertJob();
        convertInsertSheets();
        convertChapterDesignate();
        convertBooklet();
        convertSeparation();
        convertPerfectBinder();
    });
}

void JT2PSDConverterMediaCatalog::storeAll(const ResultMap &result) {
    for (const auto &entry : result)
        store(m_store, entry.first, entry.second);
}

void JT2PSDConverterMediaCatalog::storeFirstMedium(const NodeHandles &media, const std::wstring &item) {
    if (media.empty()) return;
    ResultMap result;
    setPaperMediaNIMBICItem(media.front(), MediaCatalogItem{item}, result);
    storeAll(result);
}

void JT2PSDConverterMediaCatalog::setPaperMediaNIMBICItem(const NodeHandle &media,
                                                          const MediaCatalogItem &record,
                                                          ResultMap &result) {
    run(Exist("media-id") * Conv2Nimbic(record.mediacatalog_name), media, result);
}

void JT2PSDConverterMediaCatalog::setSlipSheetNameNIMBIC(JobTicketImportSetting *store,
                                                         const NodeHandle &sheet) {
    ResultMap result;
    run(Move("insert-sheet-media") * Exist("media-id") *
            Conv2Nimbic(L"_slipsheet1_slip_input_mediacatalog_name"),
        sheet, result);
    for (const auto &entry : result)
        convert_support::store(store, entry.first, entry.second);
}

void JT2PSDConverterMediaCatalog::setInsertSheetMediaID(JobTicketImportSetting *store,
                                                        const NodeHandle &sheet,
                                                        E_SPECIAL_PAGES_TYPE kind,
                                                        const std::wstring &item) {
    ResultMap result;
    run(Move("insert-sheet-media") * Exist("media-id") * Conv2Nimbic(item), sheet, result);
    for (const auto &entry : result)
        setImportSpecialPagesSettingNIMBIC(store, kind, sheet, "insert-sheet-pages", entry.first,
                                           entry.second);
}

void JT2PSDConverterMediaCatalog::convertJob() {
    storeFirstMedium(m_ticket->getObjPathByAbsPath("/job-media"), L"mediacatalog_name");
}

void JT2PSDConverterMediaCatalog::convertInsertSheets() {
    const NodeHandles sheets = m_ticket->getObjPathByAbsPath("/job-insert-sheets");
    for (unsigned long i = 0; i < sheets.size(); ++i) {
        switch (realizeInsertionType(sheets, i)) {
        case insert_sheet:
            setInsertSheetMediaID(m_store, sheets[i], E_SP_INSERTION, L"insert_input_mediacatalog_name");
            break;
        case tab_stock:
            setInsertSheetMediaID(m_store, sheets[i], E_SP_TABSTOCK, L"insert_input_mediacatalog_name");
            break;
        case slip_sheet:
            setSlipSheetNameNIMBIC(m_store, sheets[i]);
            break;
        case front_cover:
            setInsertSheetMediaID(m_store, sheets[i], E_SP_FRONTCOVER,
                                  L"front_cover_input_mediacatalog_name");
            break;
        case back_cover:
            setInsertSheetMediaID(m_store, sheets[i], E_SP_BACKCOVER,
                                  L"back_cover_input_mediacatalog_name");
            break;
        default: // the booklet cover is convertBooklet's
            break;
        }
    }
}

void JT2PSDConverterMediaCatalog::convertChapterDesignate() {
    const NodeHandles ranges = m_ticket->getObjPathByAbsPath("/job-page-ranges");
    const auto byName = [&](unsigned long i, E_SPECIAL_PAGES_TYPE kind, const std::wstring &item) {
        ResultMap result;
        run(Move("page-range-media") * Exist("media-id") * Conv2Nimbic(item), ranges[i], result);
        for (const auto &entry : result)
            setImportSpecialPagesSettingNIMBIC(m_store, kind, ranges[i], "page-range-pages",
                                               entry.first, entry.second);
    };
    for (unsigned long i = 0; i < ranges.size(); ++i) {
        if (hasException(ranges, i)) byName(i, E_SP_EXCEPTION, L"exception_input_mediacatalog_name");
        if (hasBackCoverPrintMode(ranges, i))
            byName(i, E_SP_BACKCOVER, L"back_cover_input_mediacatalog_name");
    }
}

void JT2PSDConverterMediaCatalog::convertBooklet() {
    const NodeHandles sheets = m_ticket->getObjPathByAbsPath("/job-insert-sheets");
    for (unsigned long i = 0; i < sheets.size(); ++i) {
        if (realizeInsertionType(sheets, i) != booklet_cover) continue;
        storeFirstMedium(m_ticket->getObjPathByRelPath(sheets[i], "insert-sheet-media"),
                         L"bookbinding_cover_input_mediacatalog_name");
    }
}

void JT2PSDConverterMediaCatalog::convertSeparation() {
    for (const NodeHandle &sheet : m_ticket->getObjPathByAbsPath("/job-separator-sheets")) {
        boost::shared_ptr<JobObjectTree::TreeNodeBase> hold;
        const std::wstring kind = separatorSheetKind(lockedObject(sheet, hold));
        const NodeHandles media = m_ticket->getObjPathByRelPath(sheet, "separator-sheet-media");
        if (media.empty()) continue;
        if (kind == kSeparatorPerJob)
            convertSeparationPerJob(media.front());
        else if (kind == kSeparatorPerCopies)
            convertSeparationPerCopies(media.front());
    }
}

void JT2PSDConverterMediaCatalog::convertSeparationPerJob(const NodeHandle &media) {
    storeFirstMedium({media}, L"separation_perjob_input_mediacatalog_name");
}

void JT2PSDConverterMediaCatalog::convertSeparationPerCopies(const NodeHandle &media) {
    storeFirstMedium({media}, L"separation_percopy_input_mediacatalog_name");
}

void JT2PSDConverterMediaCatalog::convertPerfectBinder() {
    ResultMap result;
    const FilterPtr rule =
        Move("/job-binding") *
        Equalto("binding-type", SheafAttrValTypes::NumericVal<int>(kPerfectBinding)) *
        SetNIMBIC(kBindType, L"perfect");
    rule->activate(m_ticket->getRootNode().get(), &result);
    if (result.find(kBindType) == result.end()) return;
    storeFirstMedium(m_ticket->getObjPathByAbsPath("/job-binding/binding-media"),
                     L"perfectbinding_input_mediacatalog_name");
}

} // namespace nimbic_engine
