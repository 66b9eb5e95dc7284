#include "JobTicketImporter.h"

#include "ChainedFilterMediaSizeDetector.h"
#include "ErrorLogger.h"
#include "ImportItemSurveillant.h"
#include "JT2PSDConverter.h"
#include "JobTicketImportSetting.h"
#include "JobTicketSetting.h"
#include "OSDepend_import.h"
#include "PeripheralInfo.h"
#include "TextConversion.h"

// The converters of the pipeline, one include under the comment of its step.
// step 1
#include "JT2PSDConverterJobSetup.h"
// step 2
#include "JT2PSDConverterLayout.h"
// step 3
#include "JT2PSDConverterFinishing.h"
// step 4
#include "JT2PSDConverterColor.h"
// step 5
#include "JT2PSDConverterPrintQuality.h"
// step 6
#include "JT2PSDConverterSeparation.h"
// step 7
#include "JT2PSDConverterMark.h"
// step 8
#include "JT2PSDConverterTrimSize.h"
// step 9
#include "JT2PSDConverterMediaCatalog.h"
// step 10
#include "JT2PSDConverterInsertion.h"
// step 11
#include "JT2PSDConverterPaper.h"
// step 12

#include <memory>
#include <stdexcept>

namespace nimbic_engine {

namespace {

template <class Converter>
JT2PSDConverter *newConverter(JobTicketSetting *ticket, JobTicketImportSetting *store) {
    return new Converter(ticket, store);
}

} // namespace

const std::vector<JobTicketImporter::ImportStep> &JobTicketImporter::importSteps() {
    // Each step on a line of its own, the order fixed; a step whose
    // converter is not built yet has no factory and is skipped.
    static const std::vector<ImportStep> steps = {
        // 1: job setup
        {"JT2PSDConverterJobSetup", &newConverter<JT2PSDConverterJobSetup>},
        // 2: layout
        {"JT2PSDConverterLayout", &newConverter<JT2PSDConverterLayout>},
        // 3: finishing
        {"JT2PSDConverterFinishing", &newConverter<JT2PSDConverterFinishing>},
        // 4: colour
        {"JT2PSDConverterColor", &newConverter<JT2PSDConverterColor>},
        // 5: print quality
        {"JT2PSDConverterPrintQualitry", &newConverter<JT2PSDConverterPrintQuality>},
        // 6: separation
        {"JT2PSDConverterSeparation", &newConverter<JT2PSDConverterSeparation>},
        // 7: marks
        {"JT2PSDConverterMark", &newConverter<JT2PSDConverterMark>},
        // 8: trim size
        {"JT2PSDConverterTrimSize", &newConverter<JT2PSDConverterTrimSize>},
        // 9: media catalog
        {"JT2PSDConverterMediaCatalog", &newConverter<JT2PSDConverterMediaCatalog>},
        // 10: insertion
        {"JT2PSDConverterInsertion", &newConverter<JT2PSDConverterInsertion>},
        // 11: paper
        {"JT2PSDConverterPaper", &newConverter<JT2PSDConverterPaper>},
        // 12: exception
        {"JT2PSDConverterException", &newConverter<JT2PSDConverterException>},
    };
    return steps;
}

JobTicketImporter *JobTicketImporter::createObject(const wchar_t *path) {
    try {
        return new JobTicketImporter(path);
    } catch (...) {
        return nullptr;
    }
}

JobTicketImporter::JobTicketImporter(const wchar_t *path) : m_path(path != nullptr ? path : L"") {
    const std::string narrow = text_conversion::fileName(m_path);
    if (!OSDimport::initialize(narrow))
        throw std::domain_error("JobTicketImporter: Loading " + narrow + " failed.");
}

JobTicketImporter::~JobTicketImporter() = default;

bool JobTicketImporter::importJdfSetting(const wchar_t *jdfPath, void *store,
                                         const wchar_t *customPaper, const wchar_t *optionDevices,
                                         const wchar_t *mediaNames) {
    auto *settings = static_cast<JobTicketImportSetting *>(store);
    if (settings == nullptr) throw std::domain_error("JobTicketImporter: No settings store.");
    // 1. The store forgets every earlier result, the option table included,
    // and no earlier file's layout is handed on, whatever fails later.
    settings->clearData();
    // Every error of this import is logged, as every error of an export is;
    // the source names stay those of the last export.
    _errlogger.initEventSource(nullptr, nullptr, nullptr, nullptr, ErrorLogger::kEveryError);
    JT2PSDConverter::m_orientation.clear();
    JT2PSDConverter::m_common_nup = 0;
    // Released last, after the ticket.
    std::vector<std::unique_ptr<JT2PSDConverter>> converters;
    // 2.
    std::unique_ptr<JobTicketSetting> ticket(new JobTicketSetting(jdfPath));
    // 3. to 5.
    JobObjectTree::ChainedFilter::MediaSizeMapImpl::getInstance()->registerCustomMediaInfo1_10(
        customPaper != nullptr ? customPaper : L"");
    if (optionDevices != nullptr) PeripheralInfo::getInstance().setFromJsonStr(optionDevices);
    ImportItemSurveillant::getInstance()->setMedianameInfo(mediaNames != nullptr ? mediaNames : L"");
    // 6.
    bool converted = true;
    for (const ImportStep &step : importSteps()) {
        if (step.create == nullptr) continue;
        converters.emplace_back(step.create(ticket.get(), settings));
        converters.back()->convertJT2PSD();
        if (converters.back()->failed()) converted = false;
    }
    // 7. to 9. An item a special page left unset fails the import as one of
    // the job's does: both are in the error array the dialog reads.
    ticket.reset();
    settings->checkImportSettingData();
    int unset = 0;
    settings->getErrorPsdItemString(nullptr, unset);
    return unset < 1 && converted;
}

void JobTicketImporter::exportJdf(const wchar_t *& /*path*/) {}

} // namespace nimbic_engine
