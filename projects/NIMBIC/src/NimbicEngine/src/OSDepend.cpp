/*
 * Fetches two facts from the system: the host name as wide text, and the measuring unit to use
 * when no ticket supplies one.
 */
#include "OSDepend.h"

#include "JobIF.h"
#include "JobTicketInfoIF.h"

#include <platform/locale.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <unistd.h>

namespace OSDepend {

namespace {

// Host-name bytes asked of the system, terminator included.
const std::size_t kHostBytes = 260;

} // namespace

// The buffer must hold ITEM_BUFFER_SIZE wide characters, since the second argument is not read; a
// longer name is cut to leave room for the terminator. If the host lookup fails, the buffer is not
// written.
void getComputerName(wchar_t *buffer, unsigned *) {
    if (buffer == nullptr) return;
    // Zero filling, plus the one byte withheld from gethostname, keeps a truncated name terminated
    // for strlen.
    char host[kHostBytes] = {};
    if (gethostname(host, kHostBytes - 1) != 0) return;
    // Host names are ASCII; anything else is kept as far as it decodes.
    std::mbstate_t state{};
    const char *cursor = host;
    std::size_t left = std::strlen(host);
    std::size_t written = 0;
    while (left > 0 &&
           written < static_cast<std::size_t>(nimbic_engine::JobIF::ITEM_BUFFER_SIZE) - 1) {
        wchar_t c = 0;
        const std::size_t used = std::mbrtowc(&c, cursor, left, &state);
        if (used == 0 || used == static_cast<std::size_t>(-1) ||
            used == static_cast<std::size_t>(-2))
            break;
        buffer[written++] = c;
        cursor += used;
        left -= used;
    }
    buffer[written] = L'\0';
}

std::wstring getLocaleInformation(nimbic_engine::JobTicketInfoIF *source) {
    if (source != nullptr) return source->getMeasurementUnit();
    return platform::uses_metric_system() ? L"mm" : L"inch";
}

} // namespace OSDepend
