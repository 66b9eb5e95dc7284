// Reads arbitrary bytes as a received JMF text, writes back what it read
// and deletes it: no crash, leak or hang, whatever the device sends.
#include "ferrix.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Every message written alone, and every element that has a copy written
// from its copy, which must not need the received document.
void copyElements(Jmf *root) {
    JmfAttribute *messages = root->get(Jmf::MESSAGES);
    if (!messages) return;
    for (void *value : messages->getValues()) {
        auto *message = static_cast<JmfMessage *>(value);
        if (!message) continue;
        message->toStr();
        for (const JtAttrName *list : {&JmfResponseDevQueryMsg::DEV_INFOS,
                                       &JmfSignalDevStatusMsg::DEV_INFOS}) {
            JmfAttribute *infos = message->get(*list);
            if (!infos) continue;
            for (void *info : infos->getValues()) {
                JmfDevInfo copy(static_cast<JmfDevInfo *>(info));
                copy.toStr();
            }
        }
        for (const JtAttrName *list : {&JmfQueryDevStatusMsg::DEV_FILTERS,
                                       &JmfSignalDevStatusMsg::DEV_FILTERS}) {
            JmfAttribute *filters = message->get(*list);
            if (!filters) continue;
            for (void *filter : filters->getValues()) {
                JmfDevFilter copy(static_cast<JmfDevFilter *>(filter));
                copy.toStr();
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static JmfFactory factory("fuzz");
    std::string text(reinterpret_cast<const char *>(data), size);
    try {
        Jmf *root = factory.newJmf(text.c_str());
        root->toStr();
        copyElements(root);
        factory.deleteJmf(root);
    } catch (const JtRuntimeException &) {
        // refused texts are the expected outcome for most inputs
    }
    return 0;
}
