// A device's capabilities through libferrix and back: builds the JMF
// KnownDevices query, reads the device's reply (a file, by default the
// example reply), turns its first DeviceCap text into a capability set and
// writes the set as a DevCaps document. Prints the number of capabilities
// and where the document went.
#include "ferrix.h"
#include <platform/atomic_file.h>
#include "known_devices_reply.h"

#include "example_support.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs one straight path in which each stage feeds the next: reply file, DeviceCap texts, first
// text, parsed set, serialised string, output file. The query is only printed; the reply comes
// from a file. A stage that yields nothing ends the run with status 1 before the document is
// written.
const char kUsage[] =
    "usage: devcaps_example [file [reply]]\n"
    "Reads a device's JMF reply, turns its first DeviceCap into a capability set\n"
    "and writes the set as a DevCaps document; prints the number of capabilities.\n"
    "  file        the DevCaps document written (default: devcaps-written.xml in\n"
    "              the build's run folder, build/run beside build/examples/devcaps_example)\n"
    "  reply       the device's JMF reply (default: " EXAMPLE_REPLY ")\n"
    "  -h, --help  this text\n";

} // namespace

int main(int argc, char **argv) {
    example_support::CommandLine line;
    // With at most two operands, a third gives status 2; only -1 lets the run go on.
    const int usage = example_support::parseCommandLine(argc, argv, kUsage, {}, 2, line);
    if (usage >= 0) return usage;
    // Without a file operand this also makes the run folder, before the reply is read.
    const std::string outPath =
        example_support::fileOperand(line, 0, argv[0], "devcaps-written.xml");
    const std::string replyPath = line.operand(1, EXAMPLE_REPLY);
    try {
        JmfFactory factory("127.0.0.1");
        Jmf *query = factory.newJmf(factory.newMessageQueryDevCap());
        std::printf("capability query:\n%s\n\n", query->toStr().c_str());
        factory.deleteJmf(query);

        std::vector<std::string> caps;
        if (!known_devices_reply::readDeviceCaps(factory, replyPath, "devcaps_example", caps))
            return 1;
        // Later texts are ignored: of three in a reply, two go unused.
        const std::string deviceCap = caps.front();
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
        // The set holds its own cursor, so it is reset before counting; three capabilities leave
        // count at 3.
        for (set->resetIterator(); set->hasNext(); set->next()) ++count;
        const std::string written = set->toString(true);
        // Checked before the write, so an empty text cannot replace an earlier document at
        // outPath.
        if (written.empty()) {
            std::fprintf(stderr, "devcaps_example: the capability set gives no DevCaps text\n");
            return 1;
        }
        std::string error;
        if (!platform::writeFileAtomically(outPath, written, &error)) {
            std::fprintf(stderr, "devcaps_example: %s\n", error.c_str());
            return 1;
        }
        std::printf("capabilities: %d\nDevCaps document: %s\n", count, outPath.c_str());
        // A set without capabilities is still written and reported, but the exit status is 1.
        return count > 0 ? 0 : 1;
    } catch (const JtRuntimeException &e) {
        std::fprintf(stderr, "devcaps_example: JMF error, code %d\n", e.getCode());
        return 1;
    }
}
