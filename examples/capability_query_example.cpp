// The set-up tool's capability query through libferrix: builds the JMF
// KnownDevices query a device is asked with, then reads a device's reply
// (a file, by default the example reply) and prints every DeviceCap it
// carries.
#include "ferrix.h"
#include "known_devices_reply.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char **argv) {
    const std::string replyPath = argc > 1 ? argv[1] : EXAMPLE_REPLY;
    try {
        JmfFactory factory("127.0.0.1");
        Jmf *query = factory.newJmf(factory.newMessageQueryDevCap());
        std::printf("capability query:\n%s\n\n", query->toStr().c_str());
        factory.deleteJmf(query);

        std::string text;
        if (!known_devices_reply::readFile(replyPath, text)) {
            std::fprintf(stderr, "capability_query_example: cannot read %s\n", replyPath.c_str());
            return 1;
        }
        Jmf *reply = factory.newJmf(text.c_str());
        const std::vector<std::string> caps = known_devices_reply::deviceCapTexts(reply);
        factory.deleteJmf(reply);
        std::printf("DeviceCap texts of %s:\n", replyPath.c_str());
        for (std::size_t i = 0; i < caps.size(); ++i)
            std::printf("  %zu: %s\n", i + 1, caps[i].c_str());
        return caps.empty() ? 1 : 0;
    } catch (const JtRuntimeException &e) {
        std::fprintf(stderr, "capability_query_example: JMF error, code %d\n", e.getCode());
        return 1;
    }
}
