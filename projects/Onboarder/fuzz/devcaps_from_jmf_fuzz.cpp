// The capability text taken out of arbitrary device replies.
#include "devcap_manager.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // One manager for the run: its factory holds the shared attribute table.
    static onboarder::CMacDevCapManager *manager = new onboarder::CMacDevCapManager("fuzz.host");
    const std::string reply(reinterpret_cast<const char *>(data), size);
    manager->devCapsFromJMF(reply);
    manager->deviceIDFromJMF(reply);
    return 0;
}
