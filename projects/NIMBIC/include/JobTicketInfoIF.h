// An item source a client of the library supplies in place of a settings
// store; the job then returns the ticket as text (Job::createJobTicket).
#ifndef NIMBIC_JOB_TICKET_INFO_IF_H
#define NIMBIC_JOB_TICKET_INFO_IF_H

#include "nimbic_export.h"

#include <string>

namespace nimbic_engine {

class NIMBIC_API JobTicketInfoIF {
  public:
    // Source names of the error log.
    virtual std::wstring getDriverName() = 0;
    virtual std::wstring getSourceName() = 0;
    virtual std::wstring getDriverVersion() = 0;
    virtual std::wstring getLogDirectory() = 0;
    // "mm" or "inch".
    virtual std::wstring getMeasurementUnit() = 0;
    // Fill buffer (JobIF::ITEM_BUFFER_SIZE wide characters, terminator
    // included) with the item's value; 0 when a value was delivered. The
    // location is the reading code's.
    virtual int getItemValue(const wchar_t *item, wchar_t *buffer, const char *file,
                             const wchar_t *function, int line) = 0;
    virtual int getItemIniValue(const wchar_t *item, wchar_t *buffer, const char *file,
                                const wchar_t *function, int line) = 0;

  protected:
    // The library only borrows a source; it never deletes one.
    ~JobTicketInfoIF() = default;
};

} // namespace nimbic_engine

#endif // NIMBIC_JOB_TICKET_INFO_IF_H
