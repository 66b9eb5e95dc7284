// JmfFactoryBuilders.cpp - the factory's convenience builders: one per
// common message, one per element object a message carries.
#include "JmfFactory.h"

#include "Constants.h"
#include "EJobStatus.h"
#include "FactoryParts.h"
#include "JtRuntimeException.h"
#include "ferrix.h"

#include <memory>

using namespace factory_parts;

namespace {

using Message = std::unique_ptr<JmfMessage>;

// required - refuses an empty required text before anything is made.
void required(const std::string &text) {
    // Only a text of length zero is refused. One made of blanks passes here and is dropped later
    // by putRequired.
    if (text.empty())
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST, "value missing");
}

// A required text that has content but only blanks cannot be a typed text:
// the message is made without it.
void putRequired(JmfObject &message, const JtAttrName &name, const std::string &value) {
    // trim is used just for the test; the text that is put keeps its leading and trailing blanks.
    if (!Util::trim(value).empty()) putText(message, name, value);
}

// For texts the caller may leave out: an empty or blank one leaves the attribute unset and raises
// no error.
void putOptional(JmfObject &message, const JtAttrName &name, const std::string &value) {
    if (!value.empty() && !Util::trim(value).empty()) putText(message, name, value);
}

// subscribe - the optional subscription, set last.
void subscribe(JmfObject &query, JmfSubscription *subscription) {
    // The message takes over the subscription, so the caller must not delete it afterwards. Null
    // means a query without one.
    if (subscription)
        adopt(query, JmfQueryMsg::SUBSCRIPTION, std::unique_ptr<JmfObject>(subscription));
}

bool isBlank(const char *text) {
    // isEmpty is asked first so that a null pointer stops there and does not reach trim.
    return Util::isEmpty(text) || Util::trim(text).empty();
}

} // namespace

// ---- Commands ----

JmfMessage *JmfFactory::newMessageCommandSubmitNewJob(std::string jdfUrl) {
    // The builders below share this order: check the texts, make the message, fill it. A refused
    // call thus makes no message and uses up no ID.
    required(jdfUrl);
    // Message owns the object until release, so a put that throws frees the half-filled message.
    Message m(newMessage(EMsgType::SUBMIT_NEW_JOB));
    putRequired(*m, JmfSubmitNewJobMsg::JDF_URL, jdfUrl);
    return m.release();
}

// Both texts are checked before the message is made. If one of them is only blanks, the message is
// still returned, with just that attribute missing.
JmfMessage *JmfFactory::newMessageCommandResubmitJob(std::string jdfUrl, std::string jobId) {
    required(jdfUrl);
    required(jobId);
    Message m(newMessage(EMsgType::RESUBMIT_JOB));
    putRequired(*m, JmfResubmitJobMsg::JDF_URL, jdfUrl);
    putRequired(*m, JmfResubmitJobMsg::JOBID, jobId);
    return m.release();
}

// One job id on a command of the type.
static JmfMessage *jobCommand(JmfFactory &factory, const EMsgType *type, const JtAttrName &name,
                              const std::string &jobId) {
    // Checked before the factory is asked, so an empty id throws without touching the ID counter.
    required(jobId);
    Message m(factory.newMessage(type));
    putRequired(*m, name, jobId);
    return m.release();
}

// The type and the attribute name have to come from the same message class, since jobCommand puts
// the name on whatever message the type produces. The four builders that follow keep to the same
// pairing.
JmfMessage *JmfFactory::newMessageCommandDeleteJob(std::string jobId) {
    return jobCommand(*this, EMsgType::DELETE_JOB, JmfDeleteJobMsg::JOBID, jobId);
}

JmfMessage *JmfFactory::newMessageCommandAbortJob(std::string jobId) {
    return jobCommand(*this, EMsgType::ABORT_JOB, JmfAbortJobMsg::JOBID, jobId);
}

JmfMessage *JmfFactory::newMessageCommandHoldJob(std::string jobId) {
    return jobCommand(*this, EMsgType::HOLD_JOB, JmfHoldJobMsg::JOBID, jobId);
}

JmfMessage *JmfFactory::newMessageCommandResumeJob(std::string jobId) {
    return jobCommand(*this, EMsgType::RESUME_JOB, JmfResumeJobMsg::JOBID, jobId);
}

JmfMessage *JmfFactory::newMessageCommandSuspendJob(std::string jobId) {
    return jobCommand(*this, EMsgType::SUSPEND_JOB, JmfSuspendJobMsg::JOBID, jobId);
}

// The three position builders make the same SET_JOB_POSITION command and differ in the attribute
// that says where: the job that follows, the job that precedes, or a number.
JmfMessage *JmfFactory::newMessageCommandSetJobPositionBeforeJob(std::string jobId,
                                                                 std::string nextJobId) {
    required(jobId);
    required(nextJobId);
    Message m(newMessage(EMsgType::SET_JOB_POSITION));
    putRequired(*m, JmfSetJobPositionMsg::JOBID, jobId);
    putRequired(*m, JmfSetJobPositionMsg::NEXT_JOBID, nextJobId);
    return m.release();
}

// Names the job that is to come directly ahead, through PREVIOUS_JOBID, where the builder above
// uses NEXT_JOBID. Only one of the two is set on a message made here.
JmfMessage *JmfFactory::newMessageCommandSetJobPositionAfterJob(std::string jobId,
                                                                std::string previousJobId) {
    required(jobId);
    required(previousJobId);
    Message m(newMessage(EMsgType::SET_JOB_POSITION));
    putRequired(*m, JmfSetJobPositionMsg::JOBID, jobId);
    putRequired(*m, JmfSetJobPositionMsg::PREVIOUS_JOBID, previousJobId);
    return m.release();
}

JmfMessage *JmfFactory::newMessageCommandSetJobPositionAtPosition(std::string jobId, int position) {
    required(jobId);
    Message m(newMessage(EMsgType::SET_JOB_POSITION));
    putRequired(*m, JmfSetJobPositionMsg::JOBID, jobId);
    // The number is passed on as given; unlike the priority below, it has no range check in this
    // builder.
    put(*m, JmfSetJobPositionMsg::POSITION, &position);
    return m.release();
}

JmfMessage *JmfFactory::newMessageCommandSetJobPriority(std::string jobId, int priority) {
    required(jobId);
    // Both ends are allowed: 0 and 100 pass, -1 and 101 throw. The check stands before the message
    // is made, like those on the texts.
    if (priority < 0 || priority > 100)
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST, "priority 0 to 100");
    Message m(newMessage(EMsgType::SET_JOB_PRIORITY));
    putRequired(*m, JmfSetJobPriorityMsg::JOBID, jobId);
    put(*m, JmfSetJobPriorityMsg::PRIORITY, &priority);
    return m.release();
}

// Needs both texts. The calibration name and the media id are put independently, so a blank one
// does not stop the other.
JmfMessage *JmfFactory::newMessageCommandApplyCalibration(std::string calibrationTypeName,
                                                          std::string mediaCatalogId) {
    required(calibrationTypeName);
    required(mediaCatalogId);
    Message m(newMessage(EMsgType::APPLY_CALIBRATION));
    putRequired(*m, JmfApplyCalibrationMsg::CALIBRATION_TYPE_NAME, calibrationTypeName);
    putRequired(*m, JmfApplyCalibrationMsg::MEDIA_CATALOG_ID, mediaCatalogId);
    return m.release();
}

// The measured data is put as one text, exactly as the caller passes it; nothing here parses it or
// checks its form.
JmfMessage *JmfFactory::newMessageCommandSubmitColorMeasurementData(std::string measuredData,
                                                                    std::string mediaCatalogId) {
    required(measuredData);
    required(mediaCatalogId);
    Message m(newMessage(EMsgType::SUBMIT_COLOR_MEASUREMENT_DATA));
    putRequired(*m, JmfSubmitColorMeasurementDataMsg::MEASURED_DATA, measuredData);
    putRequired(*m, JmfSubmitColorMeasurementDataMsg::MEDIA_CATALOG_ID, mediaCatalogId);
    return m.release();
}

JmfMessage *JmfFactory::newMessageCommandDiscardCalibration(std::string mediaCatalogId) {
    // An empty id is refused rather than read as a request to discard every calibration.
    required(mediaCatalogId);
    Message m(newMessage(EMsgType::DISCARD_CALIBRATION));
    putRequired(*m, JmfDiscardCalibrationMsg::MEDIA_CATALOG_ID, mediaCatalogId);
    return m.release();
}

// Null params give a command without them. Otherwise the message takes them over, but only after
// it has been made, so they still belong to the caller if newMessage throws.
JmfMessage *JmfFactory::newMessageReturnJob(JmfReturnJobParams *params) {
    Message m(newMessage(EMsgType::RETURN_JOB));
    if (params) adopt(*m, JmfReturnJobMsg::RETURN_JOB_PARAMS, std::unique_ptr<JmfObject>(params));
    return m.release();
}

JmfMessage *JmfFactory::newMessageCommandModifyResources() {
    return newMessage(EMsgType::MODIFY_RESOURCES);
}

// Adds nothing itself: the shutdown parameters and the queue filter are written by newMessage when
// the table row of the type asks for them. The same holds for the pause command below.
JmfMessage *JmfFactory::newMessageCommandShutdownDev() {
    return newMessage(EMsgType::SHUTDOWN_DEV);
}

JmfMessage *JmfFactory::newMessageCommandPauseDevice() {
    return newMessage(EMsgType::PAUSE_DEV);
}

JmfMessage *JmfFactory::newMessageCommandResumeDevice() {
    return newMessage(EMsgType::RESUME_DEV);
}

// ---- Queries ----

JmfMessage *JmfFactory::newMessageQueryDevCap() {
    // The empty id is dropped by putOptional, so this asks without naming a device.
    return newMessageQueryDevCap("", nullptr);
}

JmfMessage *JmfFactory::newMessageQueryDevCap(std::string deviceId) {
    return newMessageQueryDevCap(deviceId, nullptr);
}

// The overload the other two end in. Both arguments are optional: a blank id leaves the device
// unset and a null subscription makes it a single query.
JmfMessage *JmfFactory::newMessageQueryDevCap(std::string deviceId, JmfSubscription *subscription) {
    Message m(newMessage(EMsgType::QUERY_DEV_CAP));
    putOptional(*m, JmfQueryDevCapMsg::DEV_ID, deviceId);
    subscribe(*m, subscription);
    return m.release();
}

JmfMessage *JmfFactory::newMessageQueryDevIDs() {
    // The form with two arguments is called because a lone nullptr would fit both the list
    // overload and the subscription overload and would not compile.
    return newMessageQueryDevIDs(nullptr, nullptr);
}

JmfMessage *JmfFactory::newMessageQueryDevIDs(JmfSubscription *subscription) {
    return newMessageQueryDevIDs(nullptr, subscription);
}

JmfMessage *JmfFactory::newMessageQueryDevIDs(const std::list<std::string> *deviceIds) {
    return newMessageQueryDevIDs(deviceIds, nullptr);
}

// Puts one filter on the query for each id, all of them as values of a single attribute. A null
// list and an empty list both give a query without filters.
JmfMessage *JmfFactory::newMessageQueryDevIDs(const std::list<std::string> *deviceIds,
                                              JmfSubscription *subscription) {
    Message m(newMessage(EMsgType::QUERY_DEV_STATUS));
    std::unique_ptr<JmfAttribute> filters;
    // The conditional yields a temporary list, a copy of the caller's or an empty one, which the
    // loop keeps alive until it ends. That is what lets a null pointer be handled without a branch
    // of its own.
    for (const std::string &id : deviceIds ? *deviceIds : std::list<std::string>()) {
        std::unique_ptr<JmfObject> filter(newDevFilter(id.c_str()));
        if (filters)
            filters->addValue(filter.get());
        else
            filters.reset(new JmfAttribute(JmfQueryDevStatusMsg::DEV_FILTERS, filter.get()));
        // Given up only once the attribute holds it, so a throw in between does not leak the
        // filter.
        filter.release();
    }
    if (filters) m->set(filters.release());
    subscribe(*m, subscription);
    return m.release();
}

// Carries no StatusQuery at all, unlike the overloads that take a job id.
JmfMessage *JmfFactory::newMessageQueryDevAndJobs() {
    return newMessage(EMsgType::QUERY_DEV_AND_JOB_STATUS);
}

JmfMessage *JmfFactory::newMessageQueryDevAndJobs(std::string jobId) {
    return newMessageQueryDevAndJobs(jobId, nullptr);
}

JmfMessage *JmfFactory::newMessageQueryDevAndJobs(JmfSubscription *subscription) {
    Message m(newMessage(EMsgType::QUERY_DEV_AND_JOB_STATUS));
    subscribe(*m, subscription);
    return m.release();
}

JmfMessage *JmfFactory::newMessageQueryDevAndJobs(std::string jobId,
                                                  JmfSubscription *subscription) {
    Message m(newMessage(EMsgType::QUERY_DEV_AND_JOB_STATUS));
    // The StatusQuery is added even for an empty job id, because c_str is never null and
    // newStatusQuery leaves the id out only for null.
    adopt(*m, JmfQueryDevAndJobsMsg::STATUS_QUERY,
          std::unique_ptr<JmfStatusQuery>(newStatusQuery(jobId.c_str())));
    subscribe(*m, subscription);
    return m.release();
}

// A query of the type with an optional subscription.
static JmfMessage *query(JmfFactory &factory, const EMsgType *type, JmfSubscription *subscription) {
    // Used by the queries that need nothing but their type. The subscription may be null, which is
    // how the builders without arguments call it.
    Message m(factory.newMessage(type));
    subscribe(*m, subscription);
    return m.release();
}

JmfMessage *JmfFactory::newMessageQueryJobStatus() {
    return query(*this, EMsgType::QUERY_JOB_STATUS, nullptr);
}

JmfMessage *JmfFactory::newMessageQueryJobStatus(JmfSubscription *subscription) {
    return query(*this, EMsgType::QUERY_JOB_STATUS, subscription);
}

JmfMessage *JmfFactory::newMessageQueryResources() {
    return query(*this, EMsgType::QUERY_RESOURCES, nullptr);
}

JmfMessage *JmfFactory::newMessageQueryResources(JmfSubscription *subscription) {
    return query(*this, EMsgType::QUERY_RESOURCES, subscription);
}

// There is no overload without an argument here; pass null for a query without a subscription.
JmfMessage *JmfFactory::newMessageQueryActiveSubscriptions(JmfSubscription *subscription) {
    return query(*this, EMsgType::QUERY_ACTIVE_SUBSCRIPTIONS, subscription);
}

JmfMessage *JmfFactory::newMessageQueryEvents() {
    return query(*this, EMsgType::QUERY_EVENTS, nullptr);
}

JmfMessage *JmfFactory::newMessageQueryEvents(JmfSubscription *subscription) {
    return query(*this, EMsgType::QUERY_EVENTS, subscription);
}

JmfMessage *JmfFactory::newMessageQuerySubmissionMethods() {
    return newMessage(EMsgType::QUERY_SUBMISSION_METHODS);
}

// All five flags are put whether true or false, so the message states each one explicitly instead
// of relying on a default for a missing attribute. Five bools in a row are easy to swap at the
// call: the order is commands, queries, registrations, signals, persistent.
JmfMessage *JmfFactory::newMessageQuerySupportedMessages(bool listCommands, bool listQueries,
                                                         bool listRegistrations, bool listSignals,
                                                         bool persistent,
                                                         JmfSubscription *subscription) {
    Message m(newMessage(EMsgType::QUERY_SUPPORTED_MESSAGES));
    put(*m, JmfQuerySupportedMessagesMsg::LIST_COMMANDS, &listCommands);
    put(*m, JmfQuerySupportedMessagesMsg::LIST_QUERIES, &listQueries);
    put(*m, JmfQuerySupportedMessagesMsg::LIST_REGISTRATIONS, &listRegistrations);
    put(*m, JmfQuerySupportedMessagesMsg::LIST_SIGNALS, &listSignals);
    put(*m, JmfQuerySupportedMessagesMsg::PERSISTENT, &persistent);
    subscribe(*m, subscription);
    return m.release();
}

JmfMessage *JmfFactory::newMessageStopSubscription(std::string url, JmfSubscription *subscription) {
    Message m(newMessage(EMsgType::STOP_SUBSCRIPTION));
    // A missing or blank URL is left out without an error, so a command that names no URL can be
    // built.
    putOptional(*m, JmfStopSubscriptionMsg::URL, url);
    subscribe(*m, subscription);
    return m.release();
}

// ---- Responses ----

// queueStatus - the status of the message's own Queue (Response or
// Acknowledge), replacing Running.
static void queueStatus(JmfMessage &message, const JtAttrName &queueName,
                        const EQueueStatus *status) {
    JmfAttribute *held = message.get(queueName);
    // The attribute stores its values as untyped pointers taken from a JmfObject pointer, so the
    // cast goes back through JmfObject before it reaches JmfQueue.
    auto *queue = held ? static_cast<JmfQueue *>(static_cast<JmfObject *>(held->next())) : nullptr;
    // next moved the attribute's iterator, so it is reset; otherwise a later reader would start
    // behind the Queue.
    if (held) held->resetIterator();
    // A null status is refused even when the message has no Queue. The caller's Message then frees
    // the message as the exception passes.
    if (!status)
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST, "status missing");
    if (queue) put(*queue, JmfQueue::STATUS, static_cast<const EAttribute *>(status));
}

static JmfMessage *response(JmfFactory &factory, const EMsgType *type, const EQueueStatus *status) {
    // newMessage has already given the response its default Queue where the row calls for one;
    // only the status on it is changed afterwards.
    Message m(factory.newMessage(type));
    queueStatus(*m, JmfResponseQueueEntryHandlingMsg::QUEUE, status);
    return m.release();
}

// The builders without arguments leave the content to newMessage, which adds the Queue, status or
// device info and the success code according to the table row of the type.
JmfMessage *JmfFactory::newMessageResponseSubmitNewJob() {
    return newMessage(EMsgType::RESPONSE_NEW_JOB);
}
JmfMessage *JmfFactory::newMessageResponseResubmitJob() {
    return newMessage(EMsgType::RESPONSE_RESUBMIT_JOB);
}
JmfMessage *JmfFactory::newMessageResponseDeleteJob() {
    return newMessage(EMsgType::RESPONSE_DELETE_JOB);
}
JmfMessage *JmfFactory::newMessageResponseAbortJob() {
    return newMessage(EMsgType::RESPONSE_ABORT_JOB);
}
// Here a null status throws; it does not fall back to the running status. Use the overload without
// arguments for that. This holds for each response builder that takes a status.
JmfMessage *JmfFactory::newMessageResponseAbortJob(const EQueueStatus *status) {
    return response(*this, EMsgType::RESPONSE_ABORT_JOB, status);
}
JmfMessage *JmfFactory::newMessageResponseHoldJob() {
    return newMessage(EMsgType::RESPONSE_HOLD_JOB);
}
JmfMessage *JmfFactory::newMessageResponseHoldJob(const EQueueStatus *status) {
    return response(*this, EMsgType::RESPONSE_HOLD_JOB, status);
}
JmfMessage *JmfFactory::newMessageResponseResumeJob() {
    return newMessage(EMsgType::RESPONSE_RESUME_JOB);
}
JmfMessage *JmfFactory::newMessageResponseResumeJob(const EQueueStatus *status) {
    return response(*this, EMsgType::RESPONSE_RESUME_JOB, status);
}
JmfMessage *JmfFactory::newMessageResponseSuspendJob() {
    return newMessage(EMsgType::RESPONSE_SUSPEND_JOB);
}
JmfMessage *JmfFactory::newMessageResponseSuspendJob(const EQueueStatus *status) {
    return response(*this, EMsgType::RESPONSE_SUSPEND_JOB, status);
}
JmfMessage *JmfFactory::newMessageResponseSetJobPriority() {
    return newMessage(EMsgType::RESPONSE_SET_JOB_PRIORITY);
}
JmfMessage *JmfFactory::newMessageResponseSetJobPriority(const EQueueStatus *status) {
    return response(*this, EMsgType::RESPONSE_SET_JOB_PRIORITY, status);
}
JmfMessage *JmfFactory::newMessageResponseSetJobPosition() {
    return newMessage(EMsgType::RESPONSE_SET_JOB_POSITION);
}
JmfMessage *JmfFactory::newMessageResponseSetJobPosition(const EQueueStatus *status) {
    return response(*this, EMsgType::RESPONSE_SET_JOB_POSITION, status);
}

// An empty id is replaced by the factory's sender id. One made of blanks is not empty, so it is
// passed on, and newDevInfo then leaves the id off: "" gives the sender id, "  " gives no id.
JmfMessage *JmfFactory::newMessageResponsePauseOrShutdownDev(std::string deviceId) {
    Message m(newMessage(EMsgType::RESPONSE_PAUSE_OR_SHUTDOWN_DEV));
    adopt(*m, JmfResponsePauseOrShutdownDevMsg::DEV_INFO,
          std::unique_ptr<JmfDevInfo>(newDevInfo(deviceId.empty() ? senderId : deviceId.c_str())));
    return m.release();
}

JmfMessage *JmfFactory::newMessageResponseResumeDevice() {
    return newMessage(EMsgType::RESPONSE_RESUME_DEV);
}

JmfMessage *JmfFactory::newMessageResponseJobStatus() {
    Message m(newMessage(EMsgType::RESPONSE_JOB_STATUS));
    // The device is named by the sender id the factory was made with; there is no argument to
    // choose another.
    putText(*m, JmfResponseJobStatusMsg::DEV_ID, senderId);
    return m.release();
}

// Makes the same response type as newMessageResponseDeviceIDs, so the two results differ only in
// their generated ID. What they answer is told by the content the caller adds.
JmfMessage *JmfFactory::newMessageResponseDevCap() {
    return newMessage(EMsgType::RESPONSE_DEV_QUERY);
}
JmfMessage *JmfFactory::newMessageResponseDeviceIDs() {
    return newMessage(EMsgType::RESPONSE_DEV_QUERY);
}
JmfMessage *JmfFactory::newMessageResponseDevAndJobs() {
    return newMessage(EMsgType::RESPONSE_DEV_AND_JOB_STATUS);
}
JmfMessage *JmfFactory::newMessageResponseResources() {
    return newMessage(EMsgType::RESPONSE_RESOURCES);
}
JmfMessage *JmfFactory::newMessageResponseEvents() {
    return newMessage(EMsgType::RESPONSE_EVENTS);
}
JmfMessage *JmfFactory::newMessageResponseActiveSubscriptions() {
    return newMessage(EMsgType::RESPONSE_ACTIVE_SUBSCRIPTIONS);
}
JmfMessage *JmfFactory::newMessageResponseSupportedMessages() {
    return newMessage(EMsgType::RESPONSE_SUPPORTED_MESSAGES);
}
JmfMessage *JmfFactory::newMessageResponseStopSubscription() {
    return newMessage(EMsgType::RESPONSE_STOP_SUBSCRIPTION);
}
JmfMessage *JmfFactory::newMessageResponseSubmissionMethods() {
    return newMessage(EMsgType::RESPONSE_SUBMISSION_METHODS);
}
JmfMessage *JmfFactory::newMessageResponseApplyCalibration() {
    return newMessage(EMsgType::RESPONSE_APPLY_CALIBRATION);
}
JmfMessage *JmfFactory::newMessageResponseSubmitColorMeasurementData() {
    return newMessage(EMsgType::RESPONSE_SUBMIT_COLOR_MEASUREMENT_DATA);
}
JmfMessage *JmfFactory::newMessageResponseDiscardCalibration() {
    return newMessage(EMsgType::RESPONSE_DISCARD_CALIBRATION);
}
JmfMessage *JmfFactory::newMessageResponseReturnJob() {
    return newMessage(EMsgType::RESPONSE_RETURN_JOB);
}
// The null type selects the branch of newMessage without a table row: a Response with the
// placeholder Type, to which addContent is not applied, so no success code is set.
JmfMessage *JmfFactory::newMessageResponseUnknownCommand() {
    return newMessage(nullptr);
}

JmfMessage *JmfFactory::newMessageResponseUnknownCommand(std::string type) {
    Message m(newMessage(nullptr));
    // Put over the placeholder Type that newMessage wrote; a blank type leaves the placeholder in
    // place.
    putOptional(*m, JmfResponseUnknownMsg::TYPE, type);
    return m.release();
}

// ---- Acknowledges ----

// acknowledge - an acknowledge of the type, with the status on its Queue
// when given, then refID as given (also empty).
static JmfMessage *acknowledge(JmfFactory &factory, const EMsgType *type, bool withStatus,
                               const EQueueStatus *status, const std::string &refId) {
    Message m(factory.newMessage(type));
    // withStatus keeps two cases apart that a null pointer alone could not: no status asked for,
    // which keeps the default, and a null status passed by the caller, which queueStatus refuses.
    if (withStatus) queueStatus(*m, JmfAcknowledgeQueueEntryHandlingMsg::QUEUE, status);
    putTextOrRaw(*m, JmfAcknowledgeMsg::REF_ID, refId, "@refID");
    return m.release();
}

// Keeps the status the factory gave the Queue. The overload with a status replaces it and throws
// when that status is null; hold and suspend come in the same two forms.
JmfMessage *JmfFactory::newMessageAcknowledgeAbortJob(std::string refId) {
    return acknowledge(*this, EMsgType::ACKNOWLEDGE_ABORT_JOB, false, nullptr, refId);
}
JmfMessage *JmfFactory::newMessageAcknowledgeAbortJob(const EQueueStatus *status,
                                                      std::string refId) {
    return acknowledge(*this, EMsgType::ACKNOWLEDGE_ABORT_JOB, true, status, refId);
}
JmfMessage *JmfFactory::newMessageAcknowledgeDeleteJob(std::string refId) {
    return acknowledge(*this, EMsgType::ACKNOWLEDGE_DELETE_JOB, false, nullptr, refId);
}
JmfMessage *JmfFactory::newMessageAcknowledgeHoldJob(std::string refId) {
    return acknowledge(*this, EMsgType::ACKNOWLEDGE_HOLD_JOB, false, nullptr, refId);
}
JmfMessage *JmfFactory::newMessageAcknowledgeHoldJob(const EQueueStatus *status,
                                                     std::string refId) {
    return acknowledge(*this, EMsgType::ACKNOWLEDGE_HOLD_JOB, true, status, refId);
}
JmfMessage *JmfFactory::newMessageAcknowledgeSuspendJob(std::string refId) {
    return acknowledge(*this, EMsgType::ACKNOWLEDGE_SUSPEND_JOB, false, nullptr, refId);
}
JmfMessage *JmfFactory::newMessageAcknowledgeSuspendJob(const EQueueStatus *status,
                                                        std::string refId) {
    return acknowledge(*this, EMsgType::ACKNOWLEDGE_SUSPEND_JOB, true, status, refId);
}

JmfMessage *JmfFactory::newMessageAcknowledgeReturnJob(const char *refId) {
    // Must come before the call, since acknowledge takes a std::string and building one from null
    // is undefined. An empty text is not null and does give a message.
    if (!refId) return nullptr;
    return acknowledge(*this, EMsgType::ACKNOWLEDGE_RETURN_JOB, false, nullptr, refId);
}

// ---- Element builders ----

JmfQueueEntry *JmfFactory::newQueueEntry(const char *jobId, const EQueueEntryStatus *status) {
    std::unique_ptr<JmfQueueEntry> entry = made<JmfQueueEntry>(Constants::QUEUE_ENTRY);
    if (!isBlank(jobId)) putText(*entry, JmfQueueEntry::JOBID, jobId);
    if (status) put(*entry, JmfQueueEntry::STATUS, static_cast<const EAttribute *>(status));
    return entry.release();
}

JmfQueueEntryDef *JmfFactory::newQueueEntryDef(const char *jobId) {
    // A definition without a job id is of no use to its callers, so null is returned before an
    // element is made; callers have to test the result.
    if (isBlank(jobId)) return nullptr;
    std::unique_ptr<JmfQueueEntryDef> def = made<JmfQueueEntryDef>(Constants::QUEUE_ENTRY_DEF);
    putText(*def, JmfQueueEntryDef::JOBID, jobId);
    return def.release();
}

// Uses the same element name as newQueueEntry but wraps it in another class, so the two results
// are not interchangeable in code.
JmfJobEntry *JmfFactory::newJobEntryElement(const char *jobId) {
    if (isBlank(jobId)) return nullptr;
    std::unique_ptr<JmfJobEntry> entry = made<JmfJobEntry>(Constants::QUEUE_ENTRY);
    putText(*entry, JmfJobEntry::JOBID, jobId);
    return entry.release();
}

// Gives null when either text is blank. The details are tested first, before any element is made.
JmfJobEntry *JmfFactory::newJobEntry(const char *jobId, const char *statusDetails) {
    if (isBlank(statusDetails)) return nullptr;
    std::unique_ptr<JmfJobEntry> entry(newJobEntryElement(jobId));
    // newJobEntryElement answers a blank job id with null, which is passed on here.
    if (!entry) return nullptr;
    putText(*entry, JmfJobEntry::STATUS_DETAILS, statusDetails);
    return entry.release();
}

JmfJobEntry *JmfFactory::newJobEntry(const char *jobId, const EQueueEntryStatus *status) {
    // The same test as inside newJobEntryElement; since it has passed, the entry below is not null
    // and needs no second check.
    if (isBlank(jobId)) return nullptr;
    std::unique_ptr<JmfJobEntry> entry(newJobEntryElement(jobId));
    put(*entry, JmfJobEntry::STATUS, static_cast<const EAttribute *>(status));
    return entry.release();
}

JmfJobPhase *JmfFactory::newJobPhase(const EJobStatus *status) {
    std::unique_ptr<JmfJobPhase> phase = made<JmfJobPhase>(Constants::JOB_PHASE);
    put(*phase, JmfJobPhase::STATUS, static_cast<const EAttribute *>(status));
    return phase.release();
}

// Derives the status from the details text instead of taking both, so the two cannot contradict
// each other.
JmfJobPhase *JmfFactory::newJobPhase(std::string statusDetails) {
    std::unique_ptr<JmfJobPhase> phase = made<JmfJobPhase>(Constants::JOB_PHASE);
    putRequired(*phase, JmfJobPhase::STATUS_DETAILS, statusDetails);
    const EJobStatus *status =
        EJobStatus::find(Util::getJobPhaseStatusByStatusDetails(statusDetails));
    // Details that lead to no known status make the whole call fail; the phase made so far is
    // freed by its unique_ptr. This also catches the blank text that putRequired skipped, unless
    // the lookup knows a status for it.
    if (!status)
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST,
                                 "unknown status details");
    put(*phase, JmfJobPhase::STATUS, static_cast<const EAttribute *>(status));
    return phase.release();
}

// Shares its element name with newDevInfo but not its class, and takes the status from the caller
// where newDevInfo starts with UNKNOWN.
JmfDevAndJobs *JmfFactory::newDevAndJobs(const EDevStatus *status) {
    std::unique_ptr<JmfDevAndJobs> info = made<JmfDevAndJobs>(Constants::DEVICE_INFO);
    put(*info, JmfDevAndJobs::DEV_STATUS, static_cast<const EAttribute *>(status));
    return info.release();
}

JmfDevFilter *JmfFactory::newDevFilter(const char *deviceId) {
    std::unique_ptr<JmfDevFilter> filter = made<JmfDevFilter>(Constants::DEVICE);
    // Null leaves the filter without an id, while an empty or blank text still goes to
    // putTextOrRaw. newMessageQueryDevIDs passes each id this way, so an empty entry in its list
    // is not skipped.
    if (deviceId) putTextOrRaw(*filter, JmfDevFilter::DEV_ID, deviceId, "@DeviceID");
    return filter.release();
}

JmfStatusQuery *JmfFactory::newStatusQuery() {
    return made<JmfStatusQuery>(Constants::STATUS_QU_PARAMS).release();
}

JmfStatusQuery *JmfFactory::newStatusQuery(const char *jobId) {
    std::unique_ptr<JmfStatusQuery> query = made<JmfStatusQuery>(Constants::STATUS_QU_PARAMS);
    // Null and empty differ here: only null leaves the job id unset.
    if (jobId) putTextOrRaw(*query, JmfStatusQuery::JOBID, jobId, "@QueueEntryID");
    return query.release();
}

JmfStatusQuery *JmfFactory::newStatusQuery(bool doNotFilterNonJmfJobs) {
    std::unique_ptr<JmfStatusQuery> query = made<JmfStatusQuery>(Constants::STATUS_QU_PARAMS);
    // The flag is put for false as well, so a query made here differs from one made without
    // arguments, which carries no such attribute.
    put(*query, JmfStatusQuery::DO_NOT_FILTER_NON_JMF_JOBS, &doNotFilterNonJmfJobs);
    return query.release();
}

// Returns the bare element object for the caller to fill. The caller owns it until it is set on a
// message, as with the other builders that end in release.
JmfModule *JmfFactory::newModule() {
    return made<JmfModule>(Constants::MODULE).release();
}

JmfNotificationFilter *JmfFactory::newNotificationFilter() {
    return made<JmfNotificationFilter>(Constants::NOTIFICATION_FILTER).release();
}

JmfNotificationDef *JmfFactory::newNotificationDef(const ESignalType *signalType) {
    // The signal type is optional: null gives a definition that does not name one, not an error.
    std::unique_ptr<JmfNotificationDef> def = made<JmfNotificationDef>(Constants::NOTIFICATION_DEF);
    if (signalType)
        put(*def, JmfNotificationDef::SIGNAL_TYPE, static_cast<const EAttribute *>(signalType));
    return def.release();
}

JmfNotification *JmfFactory::newNotification(const ENotificationClass *notificationClass) {
    // As above, a null class is left out and the notification is still returned.
    std::unique_ptr<JmfNotification> note = made<JmfNotification>("Notification");
    if (notificationClass)
        put(*note, JmfNotification::CLASS, static_cast<const EAttribute *>(notificationClass));
    return note.release();
}

JmfCommentDescription *JmfFactory::newCommentDescription(const char *text) {
    std::unique_ptr<JmfCommentDescription> comment = made<JmfCommentDescription>("Comment");
    // The null test has to stand before trim. A blank text gives a comment object without text, so
    // the result is not null.
    if (text && !Util::trim(text).empty()) putText(*comment, JmfComment::TEXT, text);
    return comment.release();
}

JmfSubscription *JmfFactory::newSubscription(const char *url) {
    // Null for a blank URL fits the query builders, which read a null subscription as none:
    // newMessageQueryEvents(newSubscription("")) is a query without a subscription, and no error
    // tells the caller so.
    if (isBlank(url)) return nullptr;
    std::unique_ptr<JmfSubscription> subscription = made<JmfSubscription>(Constants::SUBSCRIPTION);
    putText(*subscription, JmfSubscription::URL, url);
    return subscription.release();
}

// The parameter senderId hides the factory's member of the same name, so the entry names the
// subscriber the caller passes and not this factory.
JmfActiveSubscriptionEntry *JmfFactory::newActiveSubscriptionEntry(const char *channelId,
                                                                   const char *senderId,
                                                                   const EMsgType *messageType) {
    // Both texts are needed; if either is blank nothing is made and the result is null.
    if (isBlank(channelId) || isBlank(senderId)) return nullptr;
    std::unique_ptr<JmfActiveSubscriptionEntry> entry =
        made<JmfActiveSubscriptionEntry>(Constants::SUBSCRIPTION_INFO);
    putText(*entry, JmfActiveSubscriptionEntry::CHANNEL_ID, channelId);
    putText(*entry, JmfActiveSubscriptionEntry::SENDER_ID, senderId);
    put(*entry, JmfActiveSubscriptionEntry::MESSAGE_TYPE,
        static_cast<const EAttribute *>(messageType));
    return entry.release();
}

// The flags are six bools in a row, and the order in which they are put below is not that of the
// parameters: query comes before persistent in the call and after it in the body. Go by the names
// when adding one.
JmfMessageServiceEntry *JmfFactory::newMessageServiceEntry(const EMsgType *messageType,
                                                           bool command, bool query,
                                                           bool persistent, bool signal,
                                                           bool acknowledge, bool registration) {
    std::unique_ptr<JmfMessageServiceEntry> entry =
        made<JmfMessageServiceEntry>(Constants::MESSAGE_SERVICE);
    put(*entry, JmfMessageServiceEntry::MESSAGE_TYPE, static_cast<const EAttribute *>(messageType));
    put(*entry, JmfMessageServiceEntry::COMMAND, &command);
    put(*entry, JmfMessageServiceEntry::PERSISTENT, &persistent);
    put(*entry, JmfMessageServiceEntry::QUERY, &query);
    put(*entry, JmfMessageServiceEntry::SIGNAL, &signal);
    put(*entry, JmfMessageServiceEntry::ACKNOWLEDGE, &acknowledge);
    put(*entry, JmfMessageServiceEntry::REGISTRATION, &registration);
    return entry.release();
}

JmfSubmissionMethods *JmfFactory::newSubmissionMethods() {
    return made<JmfSubmissionMethods>(Constants::SUBMISSION_METHODS).release();
}

JmfReturnJobParams *JmfFactory::newReturnJobParams(const char *url, const char *jobId) {
    // Only null is refused. Empty texts are let through to putTextOrRaw, unlike in the builders
    // that test with isBlank.
    if (!url || !jobId) return nullptr;
    std::unique_ptr<JmfReturnJobParams> params =
        made<JmfReturnJobParams>(Constants::RETURN_QUEUE_ENTRY_PARAMS);
    putTextOrRaw(*params, JmfReturnJobParams::URL, url, "@URL");
    putTextOrRaw(*params, JmfReturnJobParams::JOBID, jobId, "@QueueEntryID");
    return params.release();
}

// Starts empty; which resources are asked for is up to the attributes the caller sets on it.
JmfResourceQuery *JmfFactory::newResourceQuery() {
    return made<JmfResourceQuery>(Constants::RESOURCE_QU_PARAMS).release();
}

JmfResourceInfo *JmfFactory::newResourceInfo() {
    return made<JmfResourceInfo>(Constants::RESOURCE_INFO).release();
}
