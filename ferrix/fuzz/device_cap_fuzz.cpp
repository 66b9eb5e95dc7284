// Reads arbitrary bytes as a device's DevCaps text, iterates the set and
// validates every capability again, then writes the set and reads what was
// written: no crash, leak or hang, whatever the device sends, and what the
// library writes it can read again.
#include "DeviceCap.h"
#include "DeviceCapFactory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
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
    const std::string written = set->getDeviceCapabilityString();
    if (written.empty()) std::abort();
    std::unique_ptr<DeviceCap> again(factory.newDeviceCap(written));
    if (!again) std::abort();
    again->toString(true);
    return 0;
}
