// The set-up tool's capability query through libferrix: builds the JMF
// KnownDevices query a device is asked with, then reads a device's reply
// (a file, by default the example reply) and prints every DeviceCap it
// carries.
#include "ferrix.h"
#include "known_devices_reply.h"

#include "example_support.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

const char kUsage[] = "usage: capability_query_example [reply]\n"
                      "Prints the capability query (JMF KnownDevices), reads a device's reply and\n"
                      "prints every DeviceCap it carries. Writes no file.\n"
                      "  reply       the device's JMF reply (default: " EXAMPLE_REPLY ")\n"
                      "  -h, --help  this text\n";

} // namespace

int main(int argc, char **argv) {
    example_support::CommandLine line;
    const int usage = example_support::parseCommandLine(argc, argv, kUsage, {}, 1, line);
    if (usage >= 0) return usage;
    const std::string replyPath = line.operand(0, EXAMPLE_REPLY);
    try {
        JmfFactory factory("127.0.0.1");
        Jmf *query = factory.newJmf(factory.newMessageQueryDevCap());
        std::printf("capability query:\n%s\n\n", query->toStr().c_str());
        factory.deleteJmf(query);

        std::vector<std::string> caps;
        if (!known_devices_reply::readDeviceCaps(factory, replyPath, "capability_query_example",
                                                 caps))
            return 1;
        std::printf("DeviceCap texts of %s:\n", replyPath.c_str());
        for (std::size_t i = 0; i < caps.size(); ++i)
            std::printf("  %zu: %s\n", i + 1, caps[i].c_str());
        return 0;
    } catch (const JtRuntimeException &e) {
        std::fprintf(stderr, "capability_query_example: JMF error, code %d\n", e.getCode());
        return 1;
    }
}
