// View files of any content load or fail with a message; nothing crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/view_resource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    platform::ViewResource r = platform::load_view_resource_text(text, "fuzz.view", nullptr);
    if (!r.ok && r.error.empty()) __builtin_trap();
    return 0;
}
