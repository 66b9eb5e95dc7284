// QXPickOneExtItems values: the strings-file entry and its key path over a
// property list, as the pick-one extension reads them.
#include "model/CapsDB.h"

#include <platform/property_list.h>

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);
    auto entry = platform::readStringsFile(text);
    if (!entry) return 0;
    auto keyPath = entry.value->stringForKey("keyPath");
    platform::PropertyList nested = platform::PropertyList::dictionary(
        {{"a", platform::PropertyList::dictionary({{"b", platform::PropertyList::array({"x"})}})}});
    if (keyPath) valueForKeyPath(nested, *keyPath);
    valueForKeyPath(*entry.value, keyPath.value_or(""));
    return 0;
}
