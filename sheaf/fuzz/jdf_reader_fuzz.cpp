// JDF text as a file or device may hand it over: the reader must answer
// every input with a code and leak nothing, and a ticket it read must write
// out as a ticket that reads again.
#include <sheaf.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);
    sheaf_int_object_s *ticket = nullptr;
    parser_result_s r = newJobTicketInfoFromString(&ticket, text.c_str());
    require((r.code == 0) == (ticket != nullptr));
    if (!ticket) return 0;

    char *written = nullptr;
    require(writeJobTicketString(ticket, &written) == 0 && written);
    sheaf_int_object_s *again = nullptr;
    require(newJobTicketInfoFromString(&again, written).code == 0);
    releaseJobTicketString(written);
    destroy(again);
    destroy(ticket);
    return 0;
}
