// The import road's entry: a JDF file read back into the settings store
// through the twelve import converters, run in a fixed order.
#ifndef NIMBIC_JOB_TICKET_IMPORTER_H
#define NIMBIC_JOB_TICKET_IMPORTER_H

#include "nimbic_export.h"

#include <string>
#include <vector>

namespace nimbic_engine {

class JT2PSDConverter;
class JobTicketImportSetting;
class JobTicketSetting;

class NIMBIC_API JobTicketImporter {
  public:
    typedef JT2PSDConverter *(*ConverterFactory)(JobTicketSetting *, JobTicketImportSetting *);
    // One step of the pipeline: the converter's name (also the name of its
    // error record) and how to make it; a step without factory is skipped.
    struct ImportStep {
        const char *converter;
        ConverterFactory create;
    };

    // Null when the importer cannot be made.
    static JobTicketImporter *createObject(const wchar_t *path);
    // std::domain_error "JobTicketImporter: Loading <path> failed." when
    // libsheaf's facade cannot be initialised.
    explicit JobTicketImporter(const wchar_t *path);
    JobTicketImporter(const JobTicketImporter &) = delete;
    JobTicketImporter &operator=(const JobTicketImporter &) = delete;
    ~JobTicketImporter();

    // True when every item could be set and no converter failed. The store
    // is cleared first; an unreadable file or a text that is no ticket
    // throws std::domain_error. A null custom-paper text or name list counts
    // as empty; a null option text leaves the option table empty.
    bool importJdfSetting(const wchar_t *jdfPath, void *store, const wchar_t *customPaper,
                          const wchar_t *optionDevices, const wchar_t *mediaNames);
    // Export runs through nimbic_engine::Job.
    void exportJdf(const wchar_t *&path);

    // The twelve steps in their order.
    static const std::vector<ImportStep> &importSteps();

  private:
    std::wstring m_path;
};

} // namespace nimbic_engine

#endif // NIMBIC_JOB_TICKET_IMPORTER_H
