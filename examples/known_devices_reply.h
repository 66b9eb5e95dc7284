// A device's KnownDevices reply as the capability examples read it: the
// file's text, and the DeviceCap texts of its device-query responses.
#ifndef EXAMPLES_KNOWN_DEVICES_REPLY_H
#define EXAMPLES_KNOWN_DEVICES_REPLY_H

#include "ferrix.h"

#include "example_support.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace known_devices_reply {

// False when the file cannot be read (a folder among others), the reason
// left in errno.
inline bool readFile(const std::string &path, std::string &text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.clear();
    char block[1 << 16];
    while (in.read(block, sizeof block) || in.gcount() > 0)
        text.append(block, static_cast<std::size_t>(in.gcount()));
    return !in.bad();
}

// What the code of a libferrix exception means; its text is not kept.
inline const char *errorText(const JtRuntimeException &e) {
    switch (e.getCode()) {
    case JtRuntimeException::SHEAF_INVALID_REQUEST:
        return "invalid: an empty text, no XML, or a message missing a part";
    case JtRuntimeException::SHEAF_NOT_SUPPORTED:
        return "not supported";
    case JtRuntimeException::PARSER_MISSING_PARAM:
        return "a parameter is missing";
    case JtRuntimeException::PARSER_NO_RESOURCE_POOL_OR_LINK_POOL:
        return "no resource pool or link pool";
    case JtRuntimeException::SHEAF_FACTORY_INIT_ERROR:
        return "the factory did not start";
    case JtRuntimeException::JDF_SYNTAX_ERROR:
        return "its root is no JMF or holds no message";
    default:
        return "unknown code";
    }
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

// The DeviceCap texts of the reply in the file at path; false, with the
// file and the reason on standard error, when it cannot be read, holds no
// JMF or carries no DeviceCap.
inline bool readDeviceCaps(JmfFactory &factory, const std::string &path, const char *program,
                           std::vector<std::string> &caps) {
    std::string text;
    errno = 0;
    if (!readFile(path, text)) {
        std::fprintf(stderr, "%s: cannot read %s: %s\n", program, path.c_str(),
                     example_support::systemError());
        return false;
    }
    try {
        std::unique_ptr<Jmf> reply(factory.newJmf(text.c_str()));
        caps = deviceCapTexts(reply.get());
    } catch (const JtRuntimeException &e) {
        std::fprintf(stderr, "%s: %s is no JMF reply: %s (libferrix code %d)\n", program,
                     path.c_str(), errorText(e), e.getCode());
        return false;
    }
    if (!caps.empty()) return true;
    std::fprintf(stderr, "%s: no DeviceCap in %s\n", program, path.c_str());
    return false;
}

} // namespace known_devices_reply

#endif // EXAMPLES_KNOWN_DEVICES_REPLY_H
