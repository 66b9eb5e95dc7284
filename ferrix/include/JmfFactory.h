// JmfFactory.h - the entry point of the message model: a factory per sender
// id and JMF version, plus the process-wide state every JMF object shares
// (the parsed FERRIX attribute table, the enumeration registry, the API
// version text).
#ifndef FERRIX_JMF_FACTORY_H
#define FERRIX_JMF_FACTORY_H

#include "ferrix_export.h"

#include "EVersion.h"
#include "JmfAttribute.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <mutex>
#include <string>

class EAttribute;
class EChannelMode;
struct MessageClass;
class EDevStatus;
class EJobStatus;
class EMsgType;
class ENotificationClass;
class EQueueEntryStatus;
class EQueueStatus;
class ESignalType;
class Jmf;
class JmfActiveSubscriptionEntry;
class JmfQueryActiveSubscriptionsMsg;
class JmfQueryDevAndJobsMsg;
class JmfQueryDevCapMsg;
class JmfQueryDevStatusMsg;
class JmfQueryJobStatusMsg;
class JmfQueryResourcesMsg;
class JmfResponseActiveSubscriptionsMsg;
class JmfResponseDevAndJobsMsg;
class JmfResponseDevQueryMsg;
class JmfResponseJobStatusMsg;
class JmfResponseMsg;
class JmfResponseResourcesMsg;
class JmfCommentDescription;
class JmfDevAndJobs;
class JmfDevFilter;
class JmfDevInfo;
class JmfJobEntry;
class JmfJobPhase;
class JmfMessageServiceEntry;
class JmfModule;
class JmfNotification;
class JmfNotificationDef;
class JmfNotificationFilter;
class JmfQueue;
class JmfQueueEntry;
class JmfQueueEntryDef;
class JmfResourceInfo;
class JmfResourceQuery;
class JmfReturnJobParams;
class JmfStatusQuery;
class JmfSubmissionMethods;
class JmfSubscription;
class JmfMessage;
class JmfObject;
class JtTimePeriod;
class XMLFile;

class FERRIX_API JmfFactory {
  public:
    // A null or blank sender id throws code 1 before anything is counted.
    // A null version or EVersion::UNKNOWN gives EVersion::LATEST.
    explicit JmfFactory(const char *senderId);
    explicit JmfFactory(const std::string &senderId);
    JmfFactory(const char *senderId, const EVersion *version);
    JmfFactory(const std::string &senderId, const EVersion *version);
    ~JmfFactory();
    JmfFactory(const JmfFactory &) = delete;
    JmfFactory &operator=(const JmfFactory &) = delete;

    const char *getSenderId() const;
    const EVersion *getVersion() const;

    // ---- Documents ----
    // newJmf - a new root holding message (which it owns from then on), with
    // this factory's sender id and version and the current time; null for
    // a null message.
    Jmf *newJmf(JmfMessage *message);
    // newJmf - a root parsed from a received text; null or blank text throws
    // code 1, the root's own errors pass on.
    Jmf *newJmf(const char *text);
    // deleteJmf - destroys the root with its messages; null does nothing.
    void deleteJmf(Jmf *jmf);

    // ---- Messages ----
    // newMessage - a new message of the type's class over a new element of
    // its family, with "Type", xsi:type, the type's standard content and
    // the next id; any other pointer (null included) gives the unknown-type
    // response "Dummy".
    JmfMessage *newMessage(const EMsgType *type);
    // newQueue - a Queue of the device with the status; null for a blank
    // device id, code 1 for a null status.
    JmfQueue *newQueue(const char *deviceId, const EQueueStatus *status);
    // newDevInfo - a DeviceInfo of the device (when not blank), status Unknown.
    JmfDevInfo *newDevInfo(const char *deviceId);

    // ---- Message builders ----
    // Commands: an empty required text (or a priority outside 0 to 100)
    // throws code 1 before anything is made, so no id is taken.
    JmfMessage *newMessageCommandSubmitNewJob(std::string jdfUrl);
    JmfMessage *newMessageCommandResubmitJob(std::string jdfUrl, std::string jobId);
    JmfMessage *newMessageCommandDeleteJob(std::string jobId);
    JmfMessage *newMessageCommandAbortJob(std::string jobId);
    JmfMessage *newMessageCommandHoldJob(std::string jobId);
    JmfMessage *newMessageCommandResumeJob(std::string jobId);
    JmfMessage *newMessageCommandSuspendJob(std::string jobId);
    JmfMessage *newMessageCommandSetJobPositionBeforeJob(std::string jobId, std::string nextJobId);
    JmfMessage *newMessageCommandSetJobPositionAfterJob(std::string jobId,
                                                        std::string previousJobId);
    JmfMessage *newMessageCommandSetJobPositionAtPosition(std::string jobId, int position);
    JmfMessage *newMessageCommandSetJobPriority(std::string jobId, int priority);
    JmfMessage *newMessageCommandApplyCalibration(std::string calibrationTypeName,
                                                  std::string mediaCatalogId);
    JmfMessage *newMessageCommandSubmitColorMeasurementData(std::string measuredData,
                                                            std::string mediaCatalogId);
    JmfMessage *newMessageCommandDiscardCalibration(std::string mediaCatalogId);
    // newMessageReturnJob - adopts params when not null.
    JmfMessage *newMessageReturnJob(JmfReturnJobParams *params);
    JmfMessage *newMessageCommandModifyResources();
    JmfMessage *newMessageCommandShutdownDev();
    JmfMessage *newMessageCommandPauseDevice();
    JmfMessage *newMessageCommandResumeDevice();

    // Queries: a subscription, when not null, is adopted and set last;
    // empty optional texts are left out.
    JmfMessage *newMessageQueryDevCap();
    JmfMessage *newMessageQueryDevCap(std::string deviceId);
    JmfMessage *newMessageQueryDevCap(std::string deviceId, JmfSubscription *subscription);
    JmfMessage *newMessageQueryDevIDs();
    JmfMessage *newMessageQueryDevIDs(JmfSubscription *subscription);
    // One device filter per id, in order; a null list counts as empty.
    JmfMessage *newMessageQueryDevIDs(const std::list<std::string> *deviceIds);
    JmfMessage *newMessageQueryDevIDs(const std::list<std::string> *deviceIds,
                                      JmfSubscription *subscription);
    JmfMessage *newMessageQueryDevAndJobs();
    // The status query is set also for an empty job id.
    JmfMessage *newMessageQueryDevAndJobs(std::string jobId);
    JmfMessage *newMessageQueryDevAndJobs(JmfSubscription *subscription);
    JmfMessage *newMessageQueryDevAndJobs(std::string jobId, JmfSubscription *subscription);
    JmfMessage *newMessageQueryJobStatus();
    JmfMessage *newMessageQueryJobStatus(JmfSubscription *subscription);
    JmfMessage *newMessageQueryResources();
    JmfMessage *newMessageQueryResources(JmfSubscription *subscription);
    JmfMessage *newMessageQueryActiveSubscriptions(JmfSubscription *subscription);
    JmfMessage *newMessageQueryEvents();
    JmfMessage *newMessageQueryEvents(JmfSubscription *subscription);
    JmfMessage *newMessageQuerySubmissionMethods();
    JmfMessage *newMessageQuerySupportedMessages(bool listCommands, bool listQueries,
                                                 bool listRegistrations, bool listSignals,
                                                 bool persistent, JmfSubscription *subscription);
    JmfMessage *newMessageStopSubscription(std::string url, JmfSubscription *subscription);

    // Responses: the queue-status forms set the status on the message's Queue.
    JmfMessage *newMessageResponseSubmitNewJob();
    JmfMessage *newMessageResponseResubmitJob();
    JmfMessage *newMessageResponseDeleteJob();
    JmfMessage *newMessageResponseAbortJob();
    JmfMessage *newMessageResponseAbortJob(const EQueueStatus *status);
    JmfMessage *newMessageResponseHoldJob();
    JmfMessage *newMessageResponseHoldJob(const EQueueStatus *status);
    JmfMessage *newMessageResponseResumeJob();
    JmfMessage *newMessageResponseResumeJob(const EQueueStatus *status);
    JmfMessage *newMessageResponseSuspendJob();
    JmfMessage *newMessageResponseSuspendJob(const EQueueStatus *status);
    JmfMessage *newMessageResponseSetJobPriority();
    JmfMessage *newMessageResponseSetJobPriority(const EQueueStatus *status);
    JmfMessage *newMessageResponseSetJobPosition();
    JmfMessage *newMessageResponseSetJobPosition(const EQueueStatus *status);
    // The device info is of deviceId, or of the sender id when it is empty.
    JmfMessage *newMessageResponsePauseOrShutdownDev(std::string deviceId);
    JmfMessage *newMessageResponseResumeDevice();
    JmfMessage *newMessageResponseJobStatus();
    JmfMessage *newMessageResponseDevCap();
    JmfMessage *newMessageResponseDeviceIDs();
    JmfMessage *newMessageResponseDevAndJobs();
    JmfMessage *newMessageResponseResources();
    JmfMessage *newMessageResponseEvents();
    JmfMessage *newMessageResponseActiveSubscriptions();
    JmfMessage *newMessageResponseSupportedMessages();
    JmfMessage *newMessageResponseStopSubscription();
    JmfMessage *newMessageResponseSubmissionMethods();
    JmfMessage *newMessageResponseApplyCalibration();
    JmfMessage *newMessageResponseSubmitColorMeasurementData();
    JmfMessage *newMessageResponseDiscardCalibration();
    JmfMessage *newMessageResponseReturnJob();
    JmfMessage *newMessageResponseUnknownCommand();
    JmfMessage *newMessageResponseUnknownCommand(std::string type);

    // Acknowledges: refID as given, also when empty.
    JmfMessage *newMessageAcknowledgeAbortJob(std::string refId);
    JmfMessage *newMessageAcknowledgeAbortJob(const EQueueStatus *status, std::string refId);
    JmfMessage *newMessageAcknowledgeDeleteJob(std::string refId);
    JmfMessage *newMessageAcknowledgeHoldJob(std::string refId);
    JmfMessage *newMessageAcknowledgeHoldJob(const EQueueStatus *status, std::string refId);
    JmfMessage *newMessageAcknowledgeSuspendJob(std::string refId);
    JmfMessage *newMessageAcknowledgeSuspendJob(const EQueueStatus *status, std::string refId);
    // Null refId: null, no id taken.
    JmfMessage *newMessageAcknowledgeReturnJob(const char *refId);

    // Signals: the response's payload and notifications and the query's
    // selection, copied (nothing is shared with query or response, which
    // stay the caller's); refID is the query's id unless omitted or absent.
    // Null query or response skips that side. A null channel mode throws
    // code 1 and the signal already made goes again (its id stays taken).
    JmfMessage *newMessageSignalDevStatus(const EChannelMode *channelMode, bool lastRepeat,
                                          JmfQueryDevStatusMsg *query,
                                          JmfResponseDevQueryMsg *response, bool omitRefId);
    // The device-status signal of the capability answer: at most one device
    // filter, of the query's device id, and DeviceDetails "Capability".
    JmfMessage *newMessageSignalDevCap(const EChannelMode *channelMode, bool lastRepeat,
                                       JmfQueryDevCapMsg *query, JmfResponseDevQueryMsg *response,
                                       bool omitRefId);
    JmfMessage *newMessageSignalDevAndJobs(const EChannelMode *channelMode, bool lastRepeat,
                                           JmfQueryDevAndJobsMsg *query,
                                           JmfResponseDevAndJobsMsg *response, bool omitRefId);
    JmfMessage *newMessageSignalJobStatus(const EChannelMode *channelMode, bool lastRepeat,
                                          JmfQueryJobStatusMsg *query,
                                          JmfResponseJobStatusMsg *response, bool omitRefId);
    JmfMessage *newMessageSignalActiveSubscriptions(const EChannelMode *channelMode,
                                                    bool lastRepeat,
                                                    JmfQueryActiveSubscriptionsMsg *query,
                                                    JmfResponseActiveSubscriptionsMsg *response,
                                                    bool omitRefId);
    // Only the query's first resource query is carried.
    JmfMessage *newMessageSignalResources(const EChannelMode *channelMode, bool lastRepeat,
                                          JmfQueryResourcesMsg *query,
                                          JmfResponseResourcesMsg *response, bool omitRefId);
    // propagateNotifications - copies of the response's notifications, in
    // order, as the message's notifications; null either side does nothing.
    void propagateNotifications(JmfResponseMsg *response, JmfMessage *message);

    // ---- Element builders (no id, no sender id) ----
    JmfQueueEntry *newQueueEntry(const char *jobId, const EQueueEntryStatus *status);
    JmfQueueEntryDef *newQueueEntryDef(const char *jobId);
    JmfJobEntry *newJobEntryElement(const char *jobId);
    JmfJobEntry *newJobEntry(const char *jobId, const char *statusDetails);
    JmfJobEntry *newJobEntry(const char *jobId, const EQueueEntryStatus *status);
    JmfJobPhase *newJobPhase(const EJobStatus *status);
    // Details no status rule maps throw code 1.
    JmfJobPhase *newJobPhase(std::string statusDetails);
    JmfDevAndJobs *newDevAndJobs(const EDevStatus *status);
    JmfDevFilter *newDevFilter(const char *deviceId);
    JmfStatusQuery *newStatusQuery();
    JmfStatusQuery *newStatusQuery(const char *jobId);
    JmfStatusQuery *newStatusQuery(bool doNotFilterNonJmfJobs);
    JmfModule *newModule();
    JmfNotificationFilter *newNotificationFilter();
    JmfNotificationDef *newNotificationDef(const ESignalType *signalType);
    JmfNotification *newNotification(const ENotificationClass *notificationClass);
    JmfCommentDescription *newCommentDescription(const char *text);
    JmfSubscription *newSubscription(const char *url);
    JmfActiveSubscriptionEntry *newActiveSubscriptionEntry(const char *channelId,
                                                           const char *senderId,
                                                           const EMsgType *messageType);
    JmfMessageServiceEntry *newMessageServiceEntry(const EMsgType *messageType, bool command,
                                                   bool query, bool persistent, bool signal,
                                                   bool acknowledge, bool registration);
    JmfSubmissionMethods *newSubmissionMethods();
    JmfReturnJobParams *newReturnJobParams(const char *url, const char *jobId);
    JmfResourceQuery *newResourceQuery();
    JmfResourceInfo *newResourceInfo();

    // The number of messages made in the process: the source of the ids.
    static std::atomic<uint64_t> counter;

    // ---- Attributes ----
    // newJmfAttribute - a new attribute from the JmfAttribute constructor of
    // the value's type, with its checks (code 1) and its copying or
    // adopting; the caller owns it until it hands it to an object's set.
    JmfAttribute *newJmfAttribute(const JtAttrName &name, const char *value);
    JmfAttribute *newJmfAttribute(const JtAttrName &name, int *value);
    JmfAttribute *newJmfAttribute(const JtAttrName &name, double *value);
    JmfAttribute *newJmfAttribute(const JtAttrName &name, sheaf_int_object_s *value);
    JmfAttribute *newJmfAttribute(const JtAttrName &name, JmfObject *value);
    JmfAttribute *newJmfAttribute(const JtAttrName &name, const EAttribute *value);
    JmfAttribute *newJmfAttribute(const JtAttrName &name, bool *value);
    JmfAttribute *newJmfAttribute(const JtAttrName &name, JtTimePeriod *value);

    // ---- Enumeration registry and API version ----
    // addAttribute - files constant under value + "." + its enumeration
    // name; the first constant of a key stays.
    static void addAttribute(const EAttribute *constant, std::string value);
    // getEnum - the constant filed under value + "." + enumName whose
    // enumeration name is enumName; null for any miss.
    static const EAttribute *getEnum(std::string value, std::string enumName);
    // The registry, made by the first registration; null before.
    static std::map<std::string, const EAttribute *> *_attributeToValuesMap;
    static const char *const apiVersion;

    // ---- The shared parsed attribute table ----
    // Guards refCount and xmlFile.
    static std::mutex mutex_refCount;
    // Live holders of the table (factories).
    static int refCount;
    // The parsed table while refCount is above 0, else null.
    static XMLFile *xmlFile;

  private:
    void construct(const char *senderId, const EVersion *version);
    void addContent(JmfMessage &message, const MessageClass &row);
    static void acquireTable();
    static void releaseTable();

    char *senderId = nullptr;
    const EVersion *version = nullptr;
};

#endif // FERRIX_JMF_FACTORY_H
