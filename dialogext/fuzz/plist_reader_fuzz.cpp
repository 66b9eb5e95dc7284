// Property-list reader: any bytes give a tree or a message, and a tree
// read back from its own XML form is the same tree.
#include <platform/property_list.h>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    auto result = platform::readPropertyList(std::string(reinterpret_cast<const char *>(data), size));
    if (!result) return 0;
    auto text = platform::writePropertyList(*result.value);
    if (!text) return 0;
    auto again = platform::readPropertyList(*text);
    if (!again || !(*again.value == *result.value)) std::abort();
    return 0;
}
