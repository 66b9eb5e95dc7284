#include "JT2PSDConverterInsertion.h"

#include "ConverterSupport.h"
#include "JobTicketImportSetting.h"

namespace nimbic_engine {

using namespace convert_support;

namespace {

const int kPositionBefore = 2;
const int kPositionSlipSheet = 1;
const int kContentBlank = 1;

const CodeRow kBackCoverSides[] = {
    {3, L"frontside"}, {4, L"bothside"}, {5, L"bothside"}, {1, L"backside"}, {2, L"backside"}};

} // namespace

JT2PSDConverterInsertion::JT2PSDConverterInsertion(JobTicketSetting *ticket,
                                                   JobTicketImportSetting *store)
    : JT2PSDConverter(ticket, store) {}

void JT2PSDConverterInsertion::createConvertMap() {}

void JT2PSDConverterInsertion::convertByMap() {}

JT2PSDConverterInsertion::~JT2PSDConverterInsertion() = default;

void JT2PSDConverterInsertion::convertJT2PSD() {
    convertGuarded(L"JT2PSDConverterInsertion::convertJT2PSD", "JT2PSDConverterInsertion", [this] {
        convertByMap();
        convertInsertion();
        convertBackCoverPrintMode();
    });
}

void JT2PSDConverterInsertion::convertInsertion() {
    const NodeHandles sheets = m_ticket->getObjPathByAbsPath("/job-insert-sheets");
    for (unsigned long i = 0; i < sheets.size(); ++i) {
        switch (realizeInsertionType(sheets, i)) {
        case back_cover:
            convertBackSheet(sheets, i);
            break;
        case booklet_cover:
            convertBookletCover(sheets);
            break;
        case front_cover:
            convertCoverSheet(sheets, i);
            break;
        case slip_sheet:
            convertSlipSheet(sheets, i);
            break;
        case tab_stock:
            convertTabStockingPrint(sheets, i);
            break;
        default:
            convertInsertSheet(sheets, i);
            break;
        }
    }
}

namespace {

struct Pages {
    std::wstring first;
    std::wstring last;
};

Pages pagesOf(JT2PSDConverter &converter, const JT2PSDConverter::NodeHandles &objects,
              unsigned long index, const char *attribute) {
    long first = 0, last = 0;
    converter.getPages(objects, index, attribute, first, last);
    return {wide(std::to_string(first)), wide(std::to_string(last))};
}

} // namespace

void JT2PSDConverterInsertion::convertInsertSheet(const NodeHandles &sheets, unsigned long index) {
    const Pages pages = pagesOf(*this, sheets, index, "insert-sheet-pages");
    int position = 0;
    firstInt(m_ticket->getParamAttrByRelPath(sheets[index], "insert-sheet-position"), position);
    storePage(m_store, E_SP_INSERTION, pages.first, pages.last, L"insert_position",
              position == kPositionBefore ? L"before" : L"after");
    storePage(m_store, E_SP_INSERTION, pages.first, pages.last, L"insert_page", pages.first);
    int copies = 0;
    if (firstInt(m_ticket->getParamAttrByRelPath(sheets[index], "insert-sheet-copies"), copies))
        storePage(m_store, E_SP_INSERTION, pages.first, pages.last, L"insert_papers",
                  wide(std::to_string(copies)));
}

void JT2PSDConverterInsertion::convertTabStockingPrint(const NodeHandles &sheets, unsigned long index) {
    const Pages pages = pagesOf(*this, sheets, index, "insert-sheet-pages");
    int position = 0;
    firstInt(m_ticket->getParamAttrByRelPath(sheets[index], "insert-sheet-position"), position);
    storePage(m_store, E_SP_TABSTOCK, pages.first, pages.last, L"insert_position",
              position == kPositionBefore ? L"before" : L"after");
    storePage(m_store, E_SP_TABSTOCK, pages.first, pages.last, L"insert_page", pages.first);
}

void JT2PSDConverterInsertion::convertSlipSheet(const NodeHandles &sheets, unsigned long index) {
    int position = 0, content = 0;
    firstInt(m_ticket->getParamAttrByRelPath(sheets[index], "insert-sheet-position"), position);
    firstInt(m_ticket->getParamAttrByRelPath(sheets[index], "insert-sheet-content"), content);
    store(m_store, L"_slipsheet1_slipsheet", position == kPositionSlipSheet ? L"on" : L"off");
    store(m_store, L"_slipsheet1_slipsheet_print", content == kContentBlank ? L"off" : L"on");
}

void JT2PSDConverterInsertion::convertCoverSheet(const NodeHandles &sheets, unsigned long index) {
    const Pages pages = pagesOf(*this, sheets, index, "insert-sheet-pages");
    storePage(m_store, E_SP_FRONTCOVER, pages.first, pages.last, L"front_cover", L"on");
    storePage(m_store, E_SP_FRONTCOVER, pages.first, pages.last, L"front_cover_print", L"leaveblank");
    store(m_store, L"psp_samesettingsforbothsides", L"off");
}

void JT2PSDConverterInsertion::convertBackSheet(const NodeHandles &sheets, unsigned long index) {
    const Pages pages = pagesOf(*this, sheets, index, "insert-sheet-pages");
    storePage(m_store, E_SP_BACKCOVER, pages.first, pages.last, L"back_cover", L"on");
    storePage(m_store, E_SP_BACKCOVER, pages.first, pages.last, L"back_cover_print", L"leaveblank");
    store(m_store, L"psp_samesettingsforbothsides", L"off");
}

void JT2PSDConverterInsertion::convertBookletCover(const NodeHandles & /*sheets*/) {
    store(m_store, L"bookbinding_cover", L"on");
}

void JT2PSDConverterInsertion::convertBackCoverPrintMode() {
    const NodeHandles ranges = m_ticket->getObjPathByAbsPath("/job-page-ranges");
    for (unsigned long i = 0; i < ranges.size(); ++i) {
        if (!hasBackCoverPrintMode(ranges, i)) continue;
        int sides = 0;
        const bool hasSides = firstInt(m_ticket->getParamAttrByRelPath(ranges[i], "page-range-sides"), sides);
        const Pages pages = pagesOf(*this, ranges, i, "page-range-pages");
        storePage(m_store, E_SP_BACKCOVER, pages.first, pages.last, L"back_cover", L"on");
        store(m_store, L"psp_samesettingsforbothsides", L"off");
        const wchar_t *side = hasSides ? lookupCode(kBackCoverSides, sides) : nullptr;
        if (side != nullptr)
            storePage(m_store, E_SP_BACKCOVER, pages.first, pages.last, L"back_cover_print", side);
    }
}

} // namespace nimbic_engine
