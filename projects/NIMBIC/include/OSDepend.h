// The two facts of the operating system the job-ticket generator needs.
#ifndef NIMBIC_OSDEPEND_H
#define NIMBIC_OSDEPEND_H

#include "nimbic_export.h"

#include <string>

namespace nimbic_engine {
class JobTicketInfoIF;
}

namespace OSDepend {

// The host name into buffer (JobIF::ITEM_BUFFER_SIZE wide characters,
// always terminated); the buffer is left as it was when the system cannot
// say. size is not used.
NIMBIC_API void getComputerName(wchar_t *buffer, unsigned *size);

// The measurement unit, "mm" or "inch": a client's own text, or that of the
// user's locale when source is null.
NIMBIC_API std::wstring getLocaleInformation(nimbic_engine::JobTicketInfoIF *source);

} // namespace OSDepend

#endif // NIMBIC_OSDEPEND_H
