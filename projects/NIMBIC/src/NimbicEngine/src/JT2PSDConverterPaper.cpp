#include "JT2PSDConverterPaper.h"

#include "ChainedFilterConverterMediaCatalog.h"
#include "ChainedFilterMediaSizeDetector.h"
#include "ChainedFilterSetNimbicItem.h"
#include "ChainedFilterTrayConverter.h"
#include "ConverterSupport.h"
#include "JobTicketImportSetting.h"
#include "MagnificationMap.h"
#include "SeparatorSheetKind.h"

#include <map>
#include <vector>

namespace nimbic_engine {

using namespace convert_support;
using namespace JobObjectTree::ChainedFilter;
using SheafAttrValTypes::NumericVal;

namespace {

const char kCustomMediaType[] = "velacrest:CustomMediaType_";
const std::wstring kCustomMediaTypeItem = L"custom_mediatype";
const std::wstring kManual = L"manual";
const std::wstring kUseJobSetting = L"use_job_setting";
const double kTabWidth = 36;
const int kCustomDimension = 1;

FilterPtr text(const char *name, const char *value) {
    return Equalto(name, SheafAttrValTypes::String(value, 0, SheafAttrValTypes::String::ABS_MAX_STR_LEN));
}

// The items of one use: "<prefix>_input_type" and its kin.
JT2PSDConverterPaper::_Media_NIMBICitem_names namesOf(const std::string &prefix, const std::string &child) {
    const std::wstring item = wide(prefix) + L"_input_";
    return {child,
            item + L"type",
            kManual,
            L"papercatalog",
            item + L"tray",
            kUseJobSetting,
            item + L"mediatype",
            kUseJobSetting,
            L"userdefined",
            item + L"paper_weight_setting",
            kUseJobSetting,
            L"usersetting",
            item + L"paper_weight",
            item + L"printsize"};
}

// A custom media type needs a name: with the bare prefix the media type
// stays unknown, so the store falls back to its default, and no unknown
// marker becomes the user's custom media type.
void dropNamelessCustomType(ResultMap &result, const std::wstring &mediatypeItem) {
    const auto custom = result.find(kCustomMediaTypeItem);
    if (custom == result.end() || custom->second != MediaCatalogConverter::MediaNotFound) return;
    ResultMap kept;
    for (const auto &entry : result)
        if (entry.first != kCustomMediaTypeItem) kept[entry.first] = entry.second;
    kept[mediatypeItem] = MediaCatalogConverter::MediaNotFound;
    result = kept;
}

// The media-type rule of a use: the manual-mode type through the media
// table, and a custom type as the custom value plus its name.
FilterPtr mediaTypeRule(const std::wstring &item, const std::wstring &customValue) {
    return Exist("media-type-manual-mode") *
           (SetMediaCatalog(item, MediaCatalogConverter::manual_mode_type) +
            Substr(kCustomMediaType) * SetNIMBIC(item, customValue) *
                SetMediaCatalog(kCustomMediaTypeItem, MediaCatalogConverter::manual_mode_type));
}

bool holds(const ResultMap &result, const std::wstring &item, const std::wstring &value) {
    const auto found = result.find(item);
    return found != result.end() && found->second == value;
}

void run(const std::vector<FilterPtr> &rules, JobObjectTree::TreeNodeBase *node, ResultMap &result) {
    for (const FilterPtr &rule : rules)
        rule->activate(node, &result);
}

} // namespace

JT2PSDConverterPaper::JT2PSDConverterPaper(JobTicketSetting *ticket, JobTicketImportSetting *store)
    : JT2PSDConverter(ticket, store), m_root(ticket->getRootNode()),
      m_insertSheets(ticket->getObjPathByAbsPath("/job-insert-sheets")),
      m_pageRanges(ticket->getObjPathByAbsPath("/job-page-ranges")),
      m_separatorSheets(ticket->getObjPathByAbsPath("/job-separator-sheets")) {
    const NodeHandles binding = ticket->getObjPathByAbsPath("/job-binding");
    if (!binding.empty()) m_binding = binding.front().lock();
}

void JT2PSDConverterPaper::createConvertMap() {}

void JT2PSDConverterPaper::convertByMap() {}

JT2PSDConverterPaper::~JT2PSDConverterPaper() = default;

void JT2PSDConverterPaper::convertJT2PSD() {
    convertGuarded(L"JT2PSDConverterPaper::convertJT2PSD", "JT2PSDConverterPaper", [this] {
        convertByMap();
        convertJobPaper();
        convertInsertion();
        for (unsigned long i = 0; i < m_separatorSheets.size(); ++i)
            convertSeparationSheetPaper(i);
        convertExceptionPagesPaper();
        convertPerfectBinderCoverPaper();
    });
}

void JT2PSDConverterPaper::setPaperMediaNIMBICItem(JobObjectTree::TreeNodeBase *node,
                                                   const _Media_NIMBICitem_names &names,
                                                   ResultMap &result) {
    if (node == nullptr) return;
    const auto child = [&] { return Move(names.media_child); };
    run({SetNIMBIC(names.tray_item, names.tray_default) *
             SetNIMBIC(names.mediatype_item, names.mediatype_default) *
             SetNIMBIC(names.weight_setting_item, names.weight_setting_default),
         NotExist(names.media_child) * SetNIMBIC(names.type_item, names.manual_value),
         child() * NotExist("media-id") * SetNIMBIC(names.type_item, names.manual_value),
         child() * Exist("media-id") * SetNIMBIC(names.type_item, names.catalog_value)},
        node, result);
    if (!holds(result, names.type_item, names.manual_value)) return;
    run({child() * Exist("media-input-tray-name") * SetInputTray(names.tray_item),
         child() * mediaTypeRule(names.mediatype_item, names.custom_mediatype_value),
         child() * Exist("media-weight") *
             SetNIMBIC(names.weight_setting_item, names.weight_setting_user_value) *
             SetNumeric(names.weight_item, 1, 0),
         child() * SetPaperSize(names.size_item)},
        node, result);
    dropNamelessCustomType(result, names.mediatype_item);
}

void JT2PSDConverterPaper::convertJobPaper() {
    const auto media = [] { return Move("job-media"); };
    ResultMap result;
    JobObjectTree::TreeNodeBase *root = m_root.get();
    run({NotExist("job-media") * SetNIMBIC(L"inputtray_type", kManual),
         media() * NotExist("media-id") * SetNIMBIC(L"inputtray_type", kManual),
         media() * Exist("media-id") * SetNIMBIC(L"inputtray_type", L"papercatalog")},
        root, result);
    if (holds(result, L"inputtray_type", kManual)) {
        run({media() * Exist("media-input-tray-name") * SetInputTray(L"standardpages_inputtray"),
             media() * mediaTypeRule(L"standardpages_mediatype", L"userdefined"),
             NotExist("job-media") * SetNIMBIC(L"paper_weight_printer_setting", L"printer_setting"),
             media() * NotExist("media-weight") *
                 SetNIMBIC(L"paper_weight_printer_setting", L"printer_setting"),
             media() * Exist("media-weight") * SetNIMBIC(L"paper_weight_printer_setting", L"usersetting") *
                 SetNumeric(L"paper_weight", 1, 0),
             NotExist("job-media") * SetNIMBIC(L"printsize", L"same_as_document_size"),
             media() * SetPaperSize(L"printsize")},
            root, result);
        dropNamelessCustomType(result, L"standardpages_mediatype");
        const NodeHandles jobMedia = m_ticket->getObjPathByAbsPath("/job-media");
        int flag = 0;
        const bool custom =
            !jobMedia.empty() &&
            firstInt(m_ticket->getParamAttrByRelPath(jobMedia.front(),
                                                     "media-operator-intervention-for-custom-dimension"),
                     flag) &&
            flag == kCustomDimension;
        if (custom && holds(result, L"printsize", MediaSizeMapImpl::UNKNOWN_PAPER_SIZE)) {
            result[L"printsize"] = L"custompapersize";
            std::vector<NumericVal<double>> widths, lengths;
            const FilterPtr dimensions =
                media() *
                Equalto("media-operator-intervention-for-custom-dimension", NumericVal<int>(kCustomDimension)) *
                (Exist("media-x-dimension") * SetNumeric(L"custompapersize_width_point", 1, 0) *
                     Extract(widths) +
                 Exist("media-y-dimension") * SetNumeric(L"custompapersize_length_point", 1, 0) *
                     Extract(lengths) +
                 text("media-units", "Millimeters") * SetNIMBIC(L"custompapersize_unit", L"mm") +
                 text("media-units", "Inches") * SetNIMBIC(L"custompapersize_unit", L"inch") +
                 text("media-units", "Points") * SetNIMBIC(L"custompapersize_unit", L"point"));
            dimensions->activate(root, &result);
            // A tab stock's sheet is its width without the tab; only a width
            // the ticket gave can be corrected.
            if (holds(result, L"standardpages_mediatype", L"tabstock") && !widths.empty())
                result[L"custompapersize_width_point"] =
                    MagnificationMap::getInstance()->multilplyMagnification(
                        L"custompapersize_width_point", widths.front().get() - kTabWidth);
        }
    }
    for (const auto &entry : result)
        store(m_store, entry.first, entry.second);
}

void JT2PSDConverterPaper::convertJobItemUse(const JobTicketSetting::NodeHandle &object,
                                             const std::string &prefix, const std::string &child) {
    const boost::shared_ptr<JobObjectTree::TreeNodeBase> node = object.lock();
    ResultMap result;
    setPaperMediaNIMBICItem(node.get(), namesOf(prefix, child), result);
    for (const auto &entry : result)
        store(m_store, entry.first, entry.second);
}

void JT2PSDConverterPaper::convertPageUse(const JobTicketSetting::NodeHandle &object,
                                          const std::string &prefix, const std::string &child,
                                          E_SPECIAL_PAGES_TYPE kind, const std::string &pagesAttribute) {
    const boost::shared_ptr<JobObjectTree::TreeNodeBase> node = object.lock();
    ResultMap result;
    setPaperMediaNIMBICItem(node.get(), namesOf(prefix, child), result);
    const std::map<std::wstring, std::wstring> byName(result.begin(), result.end());
    setImportSpecialPagesSettingNIMBIC(m_store, kind, object, pagesAttribute, byName);
    const auto custom = result.find(kCustomMediaTypeItem);
    if (custom != result.end()) store(m_store, custom->first, custom->second);
}

void JT2PSDConverterPaper::convertInsertion() {
    for (unsigned long i = 0; i < m_insertSheets.size(); ++i) {
        switch (realizeInsertionType(m_insertSheets, i)) {
        case insert_sheet:
            convertInsertPaperEachObject(i);
            break;
        case slip_sheet:
            convertSlipSheet(i);
            break;
        case booklet_cover:
            convertBookletCoverPaper(i);
            break;
        case front_cover:
            convertFrontCoverSheetPaper(i);
            break;
        case back_cover:
            convertBackCoverPaper(i);
            break;
        default: // a tab stock takes the job's paper
            break;
        }
    }
}

void JT2PSDConverterPaper::convertInsertPaperEachObject(unsigned long index) {
    convertPageUse(m_insertSheets.at(index), "insert", "insert-sheet-media", E_SP_INSERTION,
                   "insert-sheet-pages");
}

void JT2PSDConverterPaper::convertSlipSheet(unsigned long index) {
    convertJobItemUse(m_insertSheets.at(index), "_slipsheet1_slip", "insert-sheet-media");
}

void JT2PSDConverterPaper::convertBookletCoverPaper(unsigned long index) {
    convertJobItemUse(m_insertSheets.at(index), "bookbinding_cover", "insert-sheet-media");
}

void JT2PSDConverterPaper::convertFrontCoverSheetPaper(unsigned long index) {
    convertPageUse(m_insertSheets.at(index), "front_cover", "insert-sheet-media", E_SP_FRONTCOVER,
                   "insert-sheet-pages");
}

void JT2PSDConverterPaper::convertBackCoverPaper(unsigned long index) {
    convertPageUse(m_insertSheets.at(index), "back_cover", "insert-sheet-media", E_SP_BACKCOVER,
                   "insert-sheet-pages");
}

void JT2PSDConverterPaper::convertSeparationSheetPaper(unsigned long index) {
    const boost::shared_ptr<JobObjectTree::TreeNodeBase> sheet = m_separatorSheets.at(index).lock();
    if (!sheet) return;
    const std::wstring kind = separatorSheetKind(sheet.get());
    if (kind == kSeparatorPerJob)
        convertSeparationSheetPaperPerJob(index);
    else if (kind == kSeparatorPerCopies)
        convertSeparationSheetPaperPerCopy(index);
}

void JT2PSDConverterPaper::convertSeparationSheetPaperPerJob(unsigned long index) {
    convertJobItemUse(m_separatorSheets.at(index), "separation_perjob", "separator-sheet-media");
}

void JT2PSDConverterPaper::convertSeparationSheetPaperPerCopy(unsigned long index) {
    convertJobItemUse(m_separatorSheets.at(index), "separation_percopy", "separator-sheet-media");
}

void JT2PSDConverterPaper::convertExceptionPagesPaper() {
    for (unsigned long i = 0; i < m_pageRanges.size(); ++i) {
        if (hasException(m_pageRanges, i)) convertExceptionPagesPaperEachObject(i);
        if (hasBackCoverPrintMode(m_pageRanges, i)) convertBackCoverPrintModePaperEachObject(i);
    }
}

void JT2PSDConverterPaper::convertExceptionPagesPaperEachObject(unsigned long index) {
    convertPageUse(m_pageRanges.at(index), "exception", "page-range-media", E_SP_EXCEPTION,
                   "page-range-pages");
}

void JT2PSDConverterPaper::convertBackCoverPrintModePaperEachObject(unsigned long index) {
    convertPageUse(m_pageRanges.at(index), "back_cover", "page-range-media", E_SP_BACKCOVER,
                   "page-range-pages");
}

void JT2PSDConverterPaper::convertPerfectBinderCoverPaper() {
    if (m_binding) convertJobItemUse(m_binding, "perfectbinding", "binding-media");
}

} // namespace nimbic_engine
