// A device's KnownDevices reply as the capability examples read it: the
// file's text, and the DeviceCap texts of its device-query responses.
#ifndef EXAMPLES_KNOWN_DEVICES_REPLY_H
#define EXAMPLES_KNOWN_DEVICES_REPLY_H

#include "ferrix.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace known_devices_reply {

// False when the file cannot be read.
inline bool readFile(const std::string &path, std::string &text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return static_cast<bool>(in);
}

// Every DeviceCap text of the reply's device-query responses, in order.
inline std::vector<std::string> deviceCapTexts(Jmf *reply) {
    std::vector<std::string> texts;
    for (void *value : reply->get(Jmf::MESSAGES)->getValues()) {
        auto *message = static_cast<JmfMessage *>(value);
        if (message->getMessageType() != EMsgType::RESPONSE_DEV_QUERY) continue;
        JmfAttribute *infos = message->get(JmfResponseDevQueryMsg::DEV_INFOS);
        if (!infos) continue;
        for (void *info : infos->getValues()) {
            JmfAttribute *cap = static_cast<JmfDevInfo *>(info)->get(JmfDevInfo::DEVICE_CAP);
            if (!cap) continue;
            for (void *capText : cap->getValues())
                texts.emplace_back(static_cast<const char *>(capText));
        }
    }
    return texts;
}

} // namespace known_devices_reply

#endif // EXAMPLES_KNOWN_DEVICES_REPLY_H
