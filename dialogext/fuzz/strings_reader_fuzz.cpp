// Strings-file reader: any bytes give a dictionary or a message, and a
// dictionary survives its own written form.
#include <platform/property_list.h>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    auto result = platform::readStringsFile(std::string(reinterpret_cast<const char *>(data), size));
    if (!result) return 0;
    auto again = platform::readStringsFile(platform::writeStringsFile(*result.value));
    if (!again || !(*again.value == *result.value)) std::abort();
    return 0;
}
