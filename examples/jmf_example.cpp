// The set-up tool's JMF road: the capability query for a host, written as
// the text the tool posts to the device, then read back as a device's
// answer would be, with the class and type of every message it holds.
#include <Jmf.h>
#include <JmfFactory.h>
#include <JmfMessage.h>
#include <JtRuntimeException.h>

#include "example_support.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace {

const char kUsage[] =
    "usage: jmf_example [host]\n"
    "Builds the capability query (JMF KnownDevices) for a host, prints the text\n"
    "posted to the device, reads it back and prints its messages. Writes no file.\n"
    "  host        the device's host name (default: printer.local)\n"
    "  -h, --help  this text\n";

// Passing by reference lets typeid report the object's run-time class, provided JmfObject is
// polymorphic.
std::string className(const JmfObject &object) {
    int status = 0;
    // The demangled name comes back in a malloc'd buffer, or null on failure, when the raw typeid
    // name stands in. The text is copied into result before the buffer is freed, and free accepts
    // null.
    char *name = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
    std::string result = name ? name : typeid(object).name();
    std::free(name);
    return result;
}

} // namespace

int main(int argc, char **argv) {
    example_support::CommandLine line;
    const int usage = example_support::parseCommandLine(argc, argv, kUsage, {}, 1, line);
    // A negative value means carry on; zero or more is the exit status to end with.
    if (usage >= 0) return usage;
    const std::string hostName = line.operand(0, "printer.local");
    // Points into hostName, which must stay alive and unchanged while host is in use.
    const char *host = hostName.c_str();
    try {
        JmfFactory factory(host);
        std::unique_ptr<Jmf> query(factory.newJmf(factory.newMessageQueryDevCap()));
        const std::string text = query->toStr();
        std::printf("JMF query for %s:\n%s\n\n", host, text.c_str());

        std::unique_ptr<Jmf> read(factory.newJmf(text.c_str()));
        JmfAttribute *messages = read->get(Jmf::MESSAGES);
        int count = messages ? messages->getNumValues() : 0;
        std::printf("read back: %d message%s\n", count, count == 1 ? "" : "s");
        // Without a messages attribute, value starts null, so neither the body nor the step
        // touches the null pointer.
        for (void *value = messages ? messages->next() : nullptr; value; value = messages->next()) {
            // Neither cast is checked at run time, so each value has to be a JmfMessage.
            auto *message = static_cast<JmfMessage *>(static_cast<JmfObject *>(value));
            const EMsgType *type = message->getMessageType();
            std::printf("  %s  type %s (@Type %s)\n", className(*message).c_str(),
                        type ? type->toString() : "none", type ? type->toNormalizedString() : "-");
        }
    } catch (const JtRuntimeException &e) {
        // Building and reading back both end here on a JtRuntimeException, so the query may
        // already have been printed.
        std::fprintf(stderr, "jmf_example: JMF error, code %d\n", e.getCode());
        return 1;
    }
    return 0;
}
