// JmfFactorySignals.cpp - signals made from a subscribed query and the
// response that answers it: the response's payload and notifications and
// the query's selection, all as copies, so the caller may destroy query and
// response as soon as the signal is made.
#include "JmfFactory.h"

#include "EChannelMode.h"
#include "EDevDetails.h"
#include "FactoryParts.h"
#include "JtRuntimeException.h"
#include "messages/MessageParts.h"
#include "messages/ResourceTicket.h"
#include "ferrix.h"

#include <memory>

using namespace factory_parts;
using message_parts::copyChildren;
using message_parts::copyFirst;

namespace {

using Message = std::unique_ptr<JmfMessage>;

// started - the signal of the type with its channel mode and last-repeat
// flag; a null channel mode is refused before the signal can leak.
Message started(JmfFactory &factory, const EMsgType *type, const EChannelMode *channelMode,
                bool lastRepeat) {
    // The smart pointer owns the message from its creation, so the throw below destroys it on the
    // way out.
    Message signal(factory.newMessage(type));
    if (!channelMode)
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST, "channel mode missing");
    put(*signal, JmfSignalMsg::CHANNEL_MODE, static_cast<const EAttribute *>(channelMode));
    put(*signal, JmfSignalMsg::LAST_REPEAT, &lastRepeat);
    return signal;
}

// referTo - refID from the query's id, unless omitted or there is none.
void referTo(JmfMessage &signal, JmfMessage *query, bool omitRefId) {
    // A null query is a normal case here, so callers can pass theirs on unchecked; the signal then
    // carries no refID.
    if (omitRefId || !query) return;
    const char *id = static_cast<const char *>(message_parts::firstValue(*query, JmfMessage::ID));
    // An empty ID counts as none, so an empty refID is never written.
    if (id && *id) putText(signal, JmfSignalMsg::REF_ID, id);
}

} // namespace

// The response is the source and the message the target, although the response comes first in the
// parameter list. copyChildren takes them the other way round, target first. If either is null,
// nothing is copied.
void JmfFactory::propagateNotifications(JmfResponseMsg *response, JmfMessage *message) {
    if (!response || !message) return;
    copyChildren<JmfNotification>(*message, *response, JmfResponseMsg::NOTIFICATION,
                                  &JmfSignalMsg::NOTIFICATION);
}

// The caller owns the returned signal. Query and response may each be null and then contribute
// nothing, but a null channel mode makes started throw. The other builders below keep the same
// contract.
JmfMessage *JmfFactory::newMessageSignalDevStatus(const EChannelMode *channelMode, bool lastRepeat,
                                                  JmfQueryDevStatusMsg *query,
                                                  JmfResponseDevQueryMsg *response,
                                                  bool omitRefId) {
    // The signal stays in the smart pointer until the release at the end, so an exception in any
    // copying step destroys the half-built signal.
    Message m = started(*this, EMsgType::SIGNAL_DEV_STATUS, channelMode, lastRepeat);
    if (response) {
        // The last argument is the name the copies get in the signal. It is needed because the
        // response class and the signal class each declare their own attribute names.
        copyChildren<JmfDevInfo>(*m, *response, JmfResponseDevQueryMsg::DEV_INFOS,
                                 &JmfSignalDevStatusMsg::DEV_INFOS);
        propagateNotifications(response, m.get());
    }
    if (query) {
        // Details and filters exist only on the query side, so a signal made from a response alone
        // has neither.
        copyFirst(*m, *query, JmfQueryDevStatusMsg::DEV_DETAILS,
                  &JmfSignalDevStatusMsg::DEV_DETAILS);
        copyChildren<JmfDevFilter>(*m, *query, JmfQueryDevStatusMsg::DEV_FILTERS,
                                   &JmfSignalDevStatusMsg::DEV_FILTERS);
    }
    // This stands outside the query block because referTo checks for a null query itself.
    referTo(*m, query, omitRefId);
    return m.release();
}

// Builds a device status signal, not a type of its own: the status builder makes the message and
// copies the response, then this method adds the device filter and the requested details.
JmfMessage *JmfFactory::newMessageSignalDevCap(const EChannelMode *channelMode, bool lastRepeat,
                                               JmfQueryDevCapMsg *query,
                                               JmfResponseDevQueryMsg *response, bool omitRefId) {
    // The query goes in as null because it is of another class than the status builder expects.
    // That call therefore copies no selection and sets no refID, whatever omitRefId says; both are
    // left to the lines below.
    Message m(newMessageSignalDevStatus(channelMode, lastRepeat, nullptr, response, omitRefId));
    if (query) {
        const char *deviceId =
            static_cast<const char *>(message_parts::firstValue(*query, JmfQueryDevCapMsg::DEV_ID));
        // The query names its device by a plain ID while the signal holds filter objects, so the
        // ID is wrapped in a new filter that the signal adopts. Without an ID the signal has no
        // filter.
        if (deviceId)
            adopt(*m, JmfSignalDevStatusMsg::DEV_FILTERS,
                  std::unique_ptr<JmfDevFilter>(newDevFilter(deviceId)));
    }
    // Set even without a query, since this value marks the status signal as one about
    // capabilities.
    put(*m, JmfSignalDevStatusMsg::DEV_DETAILS,
        static_cast<const EAttribute *>(EDevDetails::CAPABILITY));
    // The refID can be set only here, as the inner call had no query to take it from.
    referTo(*m, query, omitRefId);
    return m.release();
}

JmfMessage *JmfFactory::newMessageSignalDevAndJobs(const EChannelMode *channelMode,
                                                   bool lastRepeat, JmfQueryDevAndJobsMsg *query,
                                                   JmfResponseDevAndJobsMsg *response,
                                                   bool omitRefId) {
    Message m = started(*this, EMsgType::SIGNAL_DEV_AND_JOB_STATUS, channelMode, lastRepeat);
    if (response) {
        // Each device entry is copied, so the signal keeps nothing that belongs to the response.
        copyChildren<JmfDevAndJobs>(*m, *response, JmfResponseDevAndJobsMsg::DEVS_AND_JOBS,
                                    &JmfSignalDevAndJobsMsg::DEVS_AND_JOBS);
        propagateNotifications(response, m.get());
    }
    if (query)
        copyChildren<JmfStatusQuery>(*m, *query, JmfQueryDevAndJobsMsg::STATUS_QUERY,
                                     &JmfSignalDevAndJobsMsg::STATUS_QUERY);
    // Runs whether or not there was a status query to copy, since the refID depends only on the
    // query's ID.
    referTo(*m, query, omitRefId);
    return m.release();
}

JmfMessage *JmfFactory::newMessageSignalJobStatus(const EChannelMode *channelMode, bool lastRepeat,
                                                  JmfQueryJobStatusMsg *query,
                                                  JmfResponseJobStatusMsg *response,
                                                  bool omitRefId) {
    Message m = started(*this, EMsgType::SIGNAL_JOB_STATUS, channelMode, lastRepeat);
    if (response) {
        // Device ID and queue status are taken as single values with copyFirst, while the queue
        // entries below can be several and need copyChildren.
        copyFirst(*m, *response, JmfResponseJobStatusMsg::DEV_ID, &JmfSignalJobStatusMsg::DEV_ID);
        copyFirst(*m, *response, JmfResponseJobStatusMsg::QUEUE_STATUS,
                  &JmfSignalJobStatusMsg::QUEUE_STATUS);
        copyChildren<JmfQueueEntry>(*m, *response, JmfResponseJobStatusMsg::QUEUE_ENTRIES,
                                    &JmfSignalJobStatusMsg::QUEUE_ENTRIES);
        propagateNotifications(response, m.get());
    }
    if (query) {
        // The query's settings are repeated in the signal next to the answer; nothing is filtered
        // here, and the queue entries above are taken as the response holds them.
        copyFirst(*m, *query, JmfQueryJobStatusMsg::DO_NOT_FILTER_NON_JMF_JOBS,
                  &JmfSignalJobStatusMsg::DO_NOT_FILTER_NON_JMF_JOBS);
        copyFirst(*m, *query, JmfQueryJobStatusMsg::MAX_ENTRIES,
                  &JmfSignalJobStatusMsg::MAX_ENTRIES);
        copyFirst(*m, *query, JmfQueryJobStatusMsg::PREVIEW_USAGES,
                  &JmfSignalJobStatusMsg::PREVIEW_USAGES);
        copyChildren<JmfQueueEntryDef>(*m, *query, JmfQueryJobStatusMsg::QUEUE_ENTRY_DEFS,
                                       &JmfSignalJobStatusMsg::QUEUE_ENTRY_DEFS);
    }
    referTo(*m, query, omitRefId);
    return m.release();
}

JmfMessage *JmfFactory::newMessageSignalActiveSubscriptions(
    const EChannelMode *channelMode, bool lastRepeat, JmfQueryActiveSubscriptionsMsg *query,
    JmfResponseActiveSubscriptionsMsg *response, bool omitRefId) {
    Message m = started(*this, EMsgType::SIGNAL_ACTIVE_SUBSCRIPTIONS, channelMode, lastRepeat);
    if (response) {
        // Only the entries and notifications come from the response; the selection values further
        // down come from the query.
        copyChildren<JmfActiveSubscriptionEntry>(
            *m, *response, JmfResponseActiveSubscriptionsMsg::SUBSCRIPTION_ENTRIES,
            &JmfSignalActiveSubscriptionsMsg::SUBSCRIPTION_ENTRIES);
        propagateNotifications(response, m.get());
    }
    if (query) {
        // The query's selection consists of single values here, so copyFirst is enough for each.
        // These values are separate from the channel mode, which the caller passes in for the
        // signal itself.
        copyFirst(*m, *query, JmfQueryActiveSubscriptionsMsg::CHANNEL_ID,
                  &JmfSignalActiveSubscriptionsMsg::CHANNEL_ID);
        copyFirst(*m, *query, JmfQueryActiveSubscriptionsMsg::SUBSCRIBED_DEV_ID,
                  &JmfSignalActiveSubscriptionsMsg::SUBSCRIBED_DEV_ID);
        copyFirst(*m, *query, JmfQueryActiveSubscriptionsMsg::SUBSCRIBED_JOBID,
                  &JmfSignalActiveSubscriptionsMsg::SUBSCRIBED_JOBID);
        copyFirst(*m, *query, JmfQueryActiveSubscriptionsMsg::URL,
                  &JmfSignalActiveSubscriptionsMsg::URL);
    }
    referTo(*m, query, omitRefId);
    return m.release();
}

// Unlike the other builders, this one copies the query and the resource infos piece by piece into
// new objects instead of using copyChildren.
JmfMessage *JmfFactory::newMessageSignalResources(const EChannelMode *channelMode,
                                                  bool lastRepeat, JmfQueryResourcesMsg *query,
                                                  JmfResponseResourcesMsg *response,
                                                  bool omitRefId) {
    Message m = started(*this, EMsgType::SIGNAL_RESOURCES, channelMode, lastRepeat);
    if (query) {
        // Only the first resource query is taken over, even if the attribute holds more.
        auto *first = static_cast<JmfResourceQuery *>(
            message_parts::firstValue(*query, JmfQueryResourcesMsg::RESOURCE_QUERY));
        if (first) {
            std::unique_ptr<JmfResourceQuery> copy(newResourceQuery());
            // No target name is given in these calls because source and copy are of the same class
            // and share the attribute names.
            copyFirst(*copy, *first, JmfResourceQuery::EXACT);
            copyFirst(*copy, *first, JmfResourceQuery::LOCATION);
            copyFirst(*copy, *first, JmfResourceQuery::JOBID);
            copyFirst(*copy, *first, JmfResourceQuery::RESOURCE_DETAILS);
            // This attribute can hold several enumeration values, and copyFirst would keep only
            // the first of them.
            message_parts::copyEnumerations(*copy, *first, JmfResourceQuery::RESOURCE_NAME);
            copyFirst(*copy, *first, JmfResourceQuery::SCOPE);
            // The move hands the finished copy to the signal, so it must come after the last field
            // is filled.
            adopt(*m, JmfSignalResourcesMsg::RESOURCE_QUERY, std::move(copy));
        }
    }
    if (response) {
        // Stays null until the first usable info turns up, so a response without any leaves the
        // attribute out instead of adding an empty one. With three values of which the second is
        // null, the first creates the attribute, the third is added to it, and the signal gets two
        // infos.
        std::unique_ptr<JmfAttribute> infos;
        if (JmfAttribute *sources = response->get(JmfResponseResourcesMsg::RESOURCE_INFOS)) {
            for (void *value : sources->getValues()) {
                if (!value) continue;
                std::unique_ptr<JmfObject> info(newResourceInfo());
                resource_ticket::copyInfo(*info, *static_cast<JmfResourceInfo *>(value));
                // The info is stored first and released from its smart pointer only afterwards. In
                // the opposite order, an exception while storing it would leak the info.
                if (infos)
                    infos->addValue(info.get());
                else
                    infos.reset(new JmfAttribute(JmfSignalResourcesMsg::RESOURCE_INFOS, info.get()));
                info.release();
            }
        }
        // From here the signal owns the attribute and deletes it together with its other
        // attributes.
        if (infos) m->set(infos.release());
        propagateNotifications(response, m.get());
    }
    referTo(*m, query, omitRefId);
    return m.release();
}
