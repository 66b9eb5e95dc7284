// Reads arbitrary bytes as a received JMF text, writes back what it read
// and deletes it: no crash, leak or hang, whatever the device sends.
#include "ferrix.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace {

// A copy of every value of the lists named, each written alone.
template <typename Element>
void copyAll(JmfObject &message, std::initializer_list<const JtAttrName *> lists) {
    for (const JtAttrName *list : lists) {
        JmfAttribute *values = message.get(*list);
        if (!values) continue;
        for (void *value : values->getValues()) {
            Element copy(static_cast<Element *>(value));
            copy.toStr();
        }
    }
}

// Every message written alone, and every element that has a copy written
// from its copy, which must not need the received document.
void copyElements(Jmf *root) {
    JmfAttribute *messages = root->get(Jmf::MESSAGES);
    if (!messages) return;
    for (void *value : messages->getValues()) {
        auto *message = static_cast<JmfMessage *>(value);
        if (!message) continue;
        message->toStr();
        copyAll<JmfDevInfo>(*message, {&JmfResponseDevQueryMsg::DEV_INFOS,
                                       &JmfSignalDevStatusMsg::DEV_INFOS});
        copyAll<JmfDevFilter>(*message, {&JmfQueryDevStatusMsg::DEV_FILTERS,
                                         &JmfSignalDevStatusMsg::DEV_FILTERS});
        copyAll<JmfNotification>(*message, {&JmfResponseMsg::NOTIFICATION,
                                            &JmfSignalMsg::NOTIFICATION,
                                            &JmfAcknowledgeMsg::NOTIFICATION});
        copyAll<JmfActiveSubscriptionEntry>(
            *message, {&JmfResponseActiveSubscriptionsMsg::SUBSCRIPTION_ENTRIES,
                       &JmfSignalActiveSubscriptionsMsg::SUBSCRIPTION_ENTRIES});
        copyAll<JmfResourceInfo>(*message, {&JmfResponseResourcesMsg::RESOURCE_INFOS,
                                            &JmfSignalResourcesMsg::RESOURCE_INFOS});
        copyAll<JmfNotificationDef>(*message, {&JmfResponseEventsMsg::NOTIFICATION_DEFS});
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
