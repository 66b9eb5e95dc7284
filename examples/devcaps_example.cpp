// A device's capabilities through libferrix and back: builds the JMF
// KnownDevices query, reads the device's reply (a file, by default the
// example reply), turns its first DeviceCap text into a capability set and
// writes the set as a DevCaps document. Prints the number of capabilities
// and where the document went.
#include "ferrix.h"
#include "known_devices_reply.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char **argv) {
    const std::string outPath = argc > 1 ? argv[1] : "devcaps-written.xml";
    const std::string replyPath = argc > 2 ? argv[2] : EXAMPLE_REPLY;
    try {
        JmfFactory factory("127.0.0.1");
        Jmf *query = factory.newJmf(factory.newMessageQueryDevCap());
        std::printf("capability query:\n%s\n\n", query->toStr().c_str());
        factory.deleteJmf(query);

        std::string text;
        if (!known_devices_reply::readFile(replyPath, text)) {
            std::fprintf(stderr, "devcaps_example: cannot read %s\n", replyPath.c_str());
            return 1;
        }
        Jmf *reply = factory.newJmf(text.c_str());
        const std::vector<std::string> caps = known_devices_reply::deviceCapTexts(reply);
        factory.deleteJmf(reply);
        const std::string deviceCap = caps.empty() ? std::string() : caps.front();
        if (deviceCap.empty()) {
            std::fprintf(stderr, "devcaps_example: no DeviceCap in %s\n", replyPath.c_str());
            return 1;
        }

        DeviceCapFactory capabilities;
        std::unique_ptr<DeviceCap> set(capabilities.newDeviceCap(deviceCap));
        if (!set) {
            std::fprintf(stderr, "devcaps_example: the DeviceCap of %s is no DevCaps document\n",
                         replyPath.c_str());
            return 1;
        }
        int count = 0;
        for (set->resetIterator(); set->hasNext(); set->next()) ++count;
        const std::string written = set->toString(true);
        std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
        out << written;
        out.close();
        if (written.empty() || !out) {
            std::fprintf(stderr, "devcaps_example: cannot write %s\n", outPath.c_str());
            return 1;
        }
        std::printf("capabilities: %d\nDevCaps document: %s\n", count, outPath.c_str());
        return count > 0 ? 0 : 1;
    } catch (const JtRuntimeException &e) {
        std::fprintf(stderr, "devcaps_example: JMF error, code %d\n", e.getCode());
        return 1;
    }
}
