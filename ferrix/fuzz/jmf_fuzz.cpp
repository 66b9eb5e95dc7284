// Reads arbitrary bytes as a received JMF text, writes back what it read
// and deletes it: no crash, leak or hang, whatever the device sends.
#include "ferrix.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace {

// Each child of the message's list copied and the copy written: a copy
// must not need the received document.
template <typename Child>
void copyEach(JmfMessage *message, std::initializer_list<const JtAttrName *> lists) {
    for (const JtAttrName *list : lists) {
        JmfAttribute *children = message->get(*list);
        if (!children) continue;
        for (void *child : children->getValues()) {
            Child copy(static_cast<Child *>(child));
            copy.toStr();
        }
    }
}

// Every message written alone, and every element that has a copy written
// from its copy.
void copyElements(Jmf *root) {
    JmfAttribute *messages = root->get(Jmf::MESSAGES);
    if (!messages) return;
    for (void *value : messages->getValues()) {
        auto *message = static_cast<JmfMessage *>(value);
        if (!message) continue;
        message->toStr();
        copyEach<JmfDevInfo>(message,
                             {&JmfResponseDevQueryMsg::DEV_INFOS, &JmfSignalDevStatusMsg::DEV_INFOS});
        copyEach<JmfDevFilter>(
            message, {&JmfQueryDevStatusMsg::DEV_FILTERS, &JmfSignalDevStatusMsg::DEV_FILTERS});
        copyEach<JmfDevAndJobs>(message, {&JmfResponseDevAndJobsMsg::DEVS_AND_JOBS,
                                          &JmfSignalDevAndJobsMsg::DEVS_AND_JOBS});
        copyEach<JmfStatusQuery>(
            message, {&JmfQueryDevAndJobsMsg::STATUS_QUERY, &JmfSignalDevAndJobsMsg::STATUS_QUERY});
        copyEach<JmfQueueEntry>(message, {&JmfResponseJobStatusMsg::QUEUE_ENTRIES,
                                          &JmfSignalJobStatusMsg::QUEUE_ENTRIES});
        copyEach<JmfQueueEntryDef>(message, {&JmfQueryJobStatusMsg::QUEUE_ENTRY_DEFS,
                                             &JmfSignalJobStatusMsg::QUEUE_ENTRY_DEFS});
        copyEach<JmfNotification>(message, {&JmfResponseMsg::NOTIFICATION, &JmfSignalMsg::NOTIFICATION,
                                            &JmfAcknowledgeMsg::NOTIFICATION});
        copyEach<JmfActiveSubscriptionEntry>(
            message, {&JmfResponseActiveSubscriptionsMsg::SUBSCRIPTION_ENTRIES,
                      &JmfSignalActiveSubscriptionsMsg::SUBSCRIPTION_ENTRIES});
        copyEach<JmfResourceInfo>(message, {&JmfResponseResourcesMsg::RESOURCE_INFOS,
                                            &JmfSignalResourcesMsg::RESOURCE_INFOS});
        copyEach<JmfNotificationDef>(message, {&JmfResponseEventsMsg::NOTIFICATION_DEFS});
        copyEach<JmfJobEntry>(message, {&JmfQueue::JOB_ENTRIES});
        copyEach<JmfReturnJobParams>(message, {&JmfReturnJobMsg::RETURN_JOB_PARAMS});
        copyEach<JmfSubmissionMethods>(message,
                                       {&JmfResponseSubmissionMethodsMsg::SUBMISSION_METHODS});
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
