// The set-up tool's capability query through libferrix: builds the JMF
// KnownDevices query a device is asked with, then reads a device's reply
// (a file, by default the example reply) and prints every DeviceCap it
// carries.
#include "ferrix.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

int main(int argc, char **argv) {
    const std::string replyPath = argc > 1 ? argv[1] : EXAMPLE_REPLY;
    try {
        JmfFactory factory("127.0.0.1");
        Jmf *query = factory.newJmf(factory.newMessageQueryDevCap());
        std::printf("capability query:\n%s\n\n", query->toStr().c_str());
        factory.deleteJmf(query);

        std::ifstream in(replyPath, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) {
            std::fprintf(stderr, "capability_query_example: cannot read %s\n", replyPath.c_str());
            return 1;
        }
        Jmf *reply = factory.newJmf(text.str().c_str());
        std::printf("DeviceCap texts of %s:\n", replyPath.c_str());
        int count = 0;
        for (void *value : reply->get(Jmf::MESSAGES)->getValues()) {
            auto *message = static_cast<JmfMessage *>(value);
            if (message->getMessageType() != EMsgType::RESPONSE_DEV_QUERY) continue;
            JmfAttribute *infos = message->get(JmfResponseDevQueryMsg::DEV_INFOS);
            if (!infos) continue;
            for (void *info : infos->getValues()) {
                JmfAttribute *cap = static_cast<JmfDevInfo *>(info)->get(JmfDevInfo::DEVICE_CAP);
                if (!cap) continue;
                for (void *capText : cap->getValues())
                    std::printf("  %d: %s\n", ++count, static_cast<const char *>(capText));
            }
        }
        factory.deleteJmf(reply);
        return count > 0 ? 0 : 1;
    } catch (const JtRuntimeException &e) {
        std::fprintf(stderr, "capability_query_example: JMF error, code %d\n", e.getCode());
        return 1;
    }
}
