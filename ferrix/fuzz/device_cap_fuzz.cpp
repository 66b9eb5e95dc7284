// Reads arbitrary bytes as a device's DevCaps text, iterates the set and
// validates every capability again: no crash, leak or hang, whatever the
// device sends.
#include "DeviceCap.h"
#include "DeviceCapFactory.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    DeviceCapFactory factory;
    std::unique_ptr<DeviceCap> set(factory.newDeviceCap(std::string(reinterpret_cast<const char *>(data), size)));
    if (!set) return 0;
    set->getDevCapAPIVersion();
    set->resetIterator();
    while (set->hasNext()) {
        CapAttribute *cap = set->next();
        if (cap == nullptr || set->nonValidable(cap->getName())) continue;
        set->validate(cap);
    }
    set->next();
    return 0;
}
