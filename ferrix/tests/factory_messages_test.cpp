// The message factory: newMessage over every type, the message builders
// and the element builders, and every builder's message read back.
#include "ferrix.h"
#include "jmf_test_support.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

// This macro opens the versioned Xerces namespace, which lets the helpers below write DOMElement
// without a prefix.
XERCES_CPP_NAMESPACE_USE

namespace {

using ferrix_test::className;
using ferrix_test::codeOf;

// The message's element as written by toStr.
DOMElement *written(JmfObject &object) {
    // Called for what it does to the element; the returned text is dropped. The element belongs to
    // the object's document side, so the callers here keep the object alive for as long as they
    // read from it.
    object.toStr();
    return object.getElement();
}

// Reads one attribute by a path relative to e, such as "Queue/@DeviceID". A path that leads
// nowhere gives the empty string, so an expected "" does not tell a missing element from an empty
// attribute; count does that.
std::string at(DOMElement *e, const char *path) {
    return XMLUtil::getAttributeByPathName(e, path);
}

// Tells how often an element is present, which at cannot: QueueFilter is checked with it because
// the test asks for exactly one or none.
size_t count(DOMElement *e, const char *path) {
    return XMLUtil::getElementsByXPath(e, path).size();
}

// GoogleTest builds a new fixture for each test, so every test starts with its own factory. The
// name given here comes back as Queue/@DeviceID and as the SenderID of a document.
class Factory : public ::testing::Test {
  protected:
    JmfFactory factory{"printer1"};
};

// What the shared table says about one message type: the constant, the element it is written as,
// and the class newMessage has to make for it.
struct Row {
    const EMsgType *type;
    const char *element;
    const char *cls;
};

// The table gives element and class as bare tokens. Quoting them here makes them comparable with
// node names and with className.
#define STR(x) #x
// The text and content columns are left out on purpose of the comparison: the text is taken from
// the constant itself, and the content is stated separately in contentOf, so the table is not
// checked against itself.
#define MSG_TYPE(name, text, element, cls, content) {EMsgType::name, STR(element), STR(cls)},
// Built by including the table with MSG_TYPE defined as one initializer per line. A type added to
// the table is thereby covered by the loop, but the count of 61 asserted there has to follow.
const Row ROWS[] = {
#include "msg_type_table.inc"
};
#undef MSG_TYPE

// What a new message holds beyond its Type, per type.
enum Content { NONE, QUEUE, RETURN_CODE, STAND_BY, FULL_SHUTDOWN, QUEUE_STATUS, DEV_INFO };
// Says by hand what newMessage should put into a message. Types are compared by address because a
// @Type text is not unique: RESPONSE_DEV_QUERY and QUERY_DEV_CAP are both "KnownDevices", yet the
// first gets a return code and the second nothing.
Content contentOf(const EMsgType *t) {
    // The responses and acknowledgements that get a full Queue, with both device and status. These
    // are 12 types, and the test checks that number against the table.
    const EMsgType *queued[] = {
        EMsgType::RESPONSE_NEW_JOB,          EMsgType::RESPONSE_DELETE_JOB,
        EMsgType::ACKNOWLEDGE_DELETE_JOB,    EMsgType::RESPONSE_ABORT_JOB,
        EMsgType::ACKNOWLEDGE_ABORT_JOB,     EMsgType::RESPONSE_HOLD_JOB,
        EMsgType::ACKNOWLEDGE_HOLD_JOB,      EMsgType::RESPONSE_RESUME_JOB,
        EMsgType::RESPONSE_SET_JOB_POSITION, EMsgType::RESPONSE_SET_JOB_PRIORITY,
        EMsgType::RESPONSE_SUSPEND_JOB,      EMsgType::ACKNOWLEDGE_SUSPEND_JOB};
    for (const EMsgType *q : queued)
        if (q == t) return QUEUE;
    if (t == EMsgType::RESPONSE_DEV_QUERY) return RETURN_CODE;
    if (t == EMsgType::PAUSE_DEV) return STAND_BY;
    if (t == EMsgType::SHUTDOWN_DEV) return FULL_SHUTDOWN;
    // Unlike the types above, these two get a Queue that has a status but no device id. Their
    // builders fill in more: newMessageResponseJobStatus writes "printer1" as the device.
    if (t == EMsgType::RESPONSE_PAUSE_OR_SHUTDOWN_DEV || t == EMsgType::RESPONSE_JOB_STATUS)
        return QUEUE_STATUS;
    if (t == EMsgType::RESPONSE_RESUME_DEV) return DEV_INFO;
    // Also the answer for QUERY_JOB_STATUS and SIGNAL_JOB_STATUS, although they hold a
    // QueueFilter; the test handles that case on its own.
    return NONE;
}

// Checks newMessage in two stages: class, type and the identifying attributes straight after the
// call, then the children and the remaining attributes once toStr has run.
TEST_F(Factory, NewMessageOverEveryType) {
    ASSERT_EQ(sizeof ROWS / sizeof ROWS[0], 61u);
    // Counts the table rows that contentOf calls QUEUE, for the cross-check after the loop.
    int queues = 0;
    for (const Row &row : ROWS) {
        SCOPED_TRACE(row.type->toString());
        std::unique_ptr<JmfMessage> m(factory.newMessage(row.type));
        EXPECT_EQ(className(m.get()), row.cls);
        EXPECT_EQ(m->getMessageType(), row.type);
        // Fetched before toStr runs. Element name, @Type and @xsi:type must already be there, so
        // newMessage has to set them itself.
        DOMElement *e = m->getElement();
        std::string type = row.type->toNormalizedString();
        EXPECT_EQ(XMLUtil::getNodeName(e), row.element);
        EXPECT_EQ(at(e, "@Type"), type);
        // The schema type is the element name followed directly by the message type: "Query" and
        // "KnownDevices" give "QueryKnownDevices".
        EXPECT_EQ(at(e, "@xsi:type"), row.element + type);
        // The constant's name must agree with the element it is written as. Calling rfind with
        // position 0 can match only at the start, so it tests for a prefix. A name with none of
        // the four prefixes is a command: PAUSE_DEV has to give "Com".
        EXPECT_EQ(std::string(row.element).substr(0, 3),
                  std::string(row.type->toString()).rfind("QUERY_", 0) == 0         ? "Que"
                  : std::string(row.type->toString()).rfind("RESPONSE_", 0) == 0    ? "Res"
                  : std::string(row.type->toString()).rfind("SIGNAL_", 0) == 0      ? "Sig"
                  : std::string(row.type->toString()).rfind("ACKNOWLEDGE_", 0) == 0 ? "Ack"
                                                                                    : "Com");
        // The checks below go on reading through e, so toStr has to fill the element in place
        // rather than replace it.
        written(*m);
        Content content = contentOf(row.type);
        // These four kinds of content carry a return code, which is "0" in a new message. For the
        // others the attribute must read as empty.
        bool coded = content == QUEUE || content == RETURN_CODE || content == QUEUE_STATUS ||
                     content == DEV_INFO;
        EXPECT_EQ(at(e, "@ReturnCode"), coded ? "0" : "");
        // Only the full Queue names the device, taken from the factory. QUEUE_STATUS differs
        // exactly here: it has the status "Running" checked next, but an empty device id.
        EXPECT_EQ(at(e, "Queue/@DeviceID"), content == QUEUE ? "printer1" : "");
        EXPECT_EQ(at(e, "Queue/@Status"),
                  content == QUEUE || content == QUEUE_STATUS ? "Running" : "");
        queues += content == QUEUE;
        // Pausing and shutting down write the same params element and differ in this value alone.
        EXPECT_EQ(at(e, "ShutDownCmdParams/@ShutDownType"), content == STAND_BY        ? "StandBy"
                                                            : content == FULL_SHUTDOWN ? "Full"
                                                                                       : "");
        // Queue status queries and signals always ask for brief entries.
        bool filtered = content == STAND_BY || content == FULL_SHUTDOWN ||
                        row.type == EMsgType::QUERY_JOB_STATUS ||
                        row.type == EMsgType::SIGNAL_JOB_STATUS;
        // Counted rather than read by attribute, so a second QueueFilter would fail as well as a
        // missing one. Pause and shutdown commands also carry one.
        EXPECT_EQ(count(e, "QueueFilter"), filtered ? 1u : 0u);
        EXPECT_EQ(at(e, "DeviceInfo/@DeviceStatus"), content == DEV_INFO ? "Unknown" : "");
        // newMessage leaves the device id of a DeviceInfo empty even for RESPONSE_RESUME_DEV.
        // Filling it is left to builders such as newMessageResponsePauseOrShutdownDev, which
        // writes "printer1" when given an empty id.
        EXPECT_EQ(at(e, "DeviceInfo/@DeviceID"), "");
        // The id starts with the letters "ID". RejectedCallsTakeNoId relies on this when it cuts
        // off two characters and reads the rest as a number.
        EXPECT_EQ(at(e, "@ID").rfind("ID", 0), 0u);
    }
    // Ties contentOf to the table: a queued type missing from the table, or one listed twice in
    // place of another, would make this 11.
    EXPECT_EQ(queues, 12);
    // A null type is not refused. It gives a response of the unknown-message class whose type
    // reads back as null, while @Type says "Dummy".
    std::unique_ptr<JmfMessage> dummy(factory.newMessage(nullptr));
    EXPECT_EQ(className(dummy.get()), "JmfResponseUnknownMsg");
    EXPECT_EQ(dummy->getMessageType(), nullptr);
    EXPECT_EQ(XMLUtil::getNodeName(dummy->getElement()), "Response");
    EXPECT_EQ(at(dummy->getElement(), "@Type"), "Dummy");
    EXPECT_EQ(at(dummy->getElement(), "@xsi:type"), "ResponseDummy");
    // The placeholder message takes an id like a normal one.
    EXPECT_NE(dummy->get(JmfMessage::ID), nullptr);
    std::unique_ptr<JmfMessage> calibration(factory.newMessage(EMsgType::APPLY_CALIBRATION));
    // The prefix of an extension type is kept inside the joined name, so the colon ends up in the
    // middle of the value.
    EXPECT_EQ(at(calibration->getElement(), "@xsi:type"), "Commandvelacrest:ApplyCalibration");
}

// Gives the message's id text, or an empty string when the attribute is absent. next hands out an
// untyped pointer, and the cast states what this attribute holds: text here, objects in the case
// of Jmf::MESSAGES.
std::string idOf(JmfMessage &m) {
    JmfAttribute *id = m.get(JmfMessage::ID);
    return id ? static_cast<char *>(id->next()) : "";
}

// A case of the builders: the call, its class, and paths of the written
// message with their values.
struct Built {
    // Also the end of the file name when seeds are written, so it has to be unique in the list and
    // usable in a path.
    const char *name;
    // Takes the factory as an argument, so the list can be made without a fixture and the same
    // case can run in both tests that use it.
    std::function<JmfMessage *(JmfFactory &)> build;
    const char *cls;
    std::vector<std::pair<const char *, const char *>> expect;
};

// Used by the cases that pass a subscription. The pointer goes straight into the builder call and
// is not deleted here; the message has to write it as its Subscription child.
JmfSubscription *subscription(JmfFactory &f) {
    return f.newSubscription("http://sub");
}

// The shared list of builder calls. One test checks what they write, the other that the written
// text reads back as the same class, so a case added here is covered by both. Limits accepted here
// have their refused neighbours in RejectedCallsTakeNoId: priorities 0 and 100 against -1 and 101,
// a job id of blanks against an empty one.
std::vector<Built> builders() {
    // Captured by value below, because the lambda runs after this function has returned; a
    // reference would dangle. The builder gets the address of the lambda's own copy.
    std::list<std::string> twoIds{"A", "B"};
    // An empty expect list checks the class alone. An expected "" also passes when the element is
    // missing: DeleteJobBlank hands over three blanks, is accepted, and must not show them as a
    // job id.
    return {
        {"SubmitNewJob",
         [](JmfFactory &f) { return f.newMessageCommandSubmitNewJob("http://j.jdf"); },
         "JmfSubmitNewJobMsg",
         {{"QueueSubmissionParams/@URL", "http://j.jdf"}}},
        {"ResubmitJob",
         [](JmfFactory &f) { return f.newMessageCommandResubmitJob("u", "J1"); },
         "JmfResubmitJobMsg",
         {{"ResubmissionParams/@URL", "u"}, {"ResubmissionParams/@QueueEntryID", "J1"}}},
        {"DeleteJob",
         [](JmfFactory &f) { return f.newMessageCommandDeleteJob("J1"); },
         "JmfDeleteJobMsg",
         {{"QueueEntryDef/@QueueEntryID", "J1"}}},
        {"DeleteJobBlank",
         [](JmfFactory &f) { return f.newMessageCommandDeleteJob("   "); },
         "JmfDeleteJobMsg",
         {{"QueueEntryDef/@QueueEntryID", ""}}},
        {"AbortJob",
         [](JmfFactory &f) { return f.newMessageCommandAbortJob("J2"); },
         "JmfAbortJobMsg",
         {{"QueueEntryDef/@QueueEntryID", "J2"}}},
        {"HoldJob",
         [](JmfFactory &f) { return f.newMessageCommandHoldJob("J3"); },
         "JmfHoldJobMsg",
         {{"QueueEntryDef/@QueueEntryID", "J3"}}},
        {"ResumeJob",
         [](JmfFactory &f) { return f.newMessageCommandResumeJob("J4"); },
         "JmfResumeJobMsg",
         {{"QueueEntryDef/@QueueEntryID", "J4"}}},
        {"SuspendJob",
         [](JmfFactory &f) { return f.newMessageCommandSuspendJob("J5"); },
         "JmfSuspendJobMsg",
         {{"QueueEntryDef/@QueueEntryID", "J5"}}},
        {"PositionBefore",
         [](JmfFactory &f) { return f.newMessageCommandSetJobPositionBeforeJob("J1", "J2"); },
         "JmfSetJobPositionMsg",
         {{"QueueEntryPosParams/@QueueEntryID", "J1"},
          {"QueueEntryPosParams/@NextQueueEntryID", "J2"}}},
        {"PositionAfter",
         [](JmfFactory &f) { return f.newMessageCommandSetJobPositionAfterJob("J1", "J0"); },
         "JmfSetJobPositionMsg",
         {{"QueueEntryPosParams/@PrevQueueEntryID", "J0"}}},
        {"PositionAt",
         [](JmfFactory &f) { return f.newMessageCommandSetJobPositionAtPosition("J1", -4); },
         "JmfSetJobPositionMsg",
         {{"QueueEntryPosParams/@Position", "-4"}}},
        {"Priority0",
         [](JmfFactory &f) { return f.newMessageCommandSetJobPriority("J1", 0); },
         "JmfSetJobPriorityMsg",
         {{"QueueEntryPriParams/@QueueEntryID", "J1"}, {"QueueEntryPriParams/@Priority", "0"}}},
        {"Priority100",
         [](JmfFactory &f) { return f.newMessageCommandSetJobPriority("J1", 100); },
         "JmfSetJobPriorityMsg",
         {{"QueueEntryPriParams/@Priority", "100"}}},
        {"ApplyCalibration",
         [](JmfFactory &f) { return f.newMessageCommandApplyCalibration("Type1", "Cat1"); },
         "JmfApplyCalibrationMsg",
         {{"velacrest:CalibrationParams/@CalibrationTypeName", "Type1"},
          {"velacrest:CalibrationParams/@MediaCatalogID", "Cat1"}}},
        {"ColorData",
         [](JmfFactory &f) { return f.newMessageCommandSubmitColorMeasurementData("D", "Cat1"); },
         "JmfSubmitColorMeasurementDataMsg",
         {{"velacrest:ColorMeasurementDataParams/@MeasuredData", "D"}}},
        {"DiscardCalibration",
         [](JmfFactory &f) { return f.newMessageCommandDiscardCalibration("Cat2"); },
         "JmfDiscardCalibrationMsg",
         {{"velacrest:DiscardCalibrationParams/@MediaCatalogID", "Cat2"}}},
        {"ReturnJob",
         [](JmfFactory &f) {
             // The params object is made by one builder and handed to the other, which has to
             // write it as a child of the message. The next case shows that null params are
             // accepted too and leave the URL empty.
             return f.newMessageReturnJob(f.newReturnJobParams("http://r", "J9"));
         },
         "JmfReturnJobMsg",
         {{"ReturnQueueEntryParams/@URL", "http://r"},
          {"ReturnQueueEntryParams/@QueueEntryID", "J9"}}},
        {"ReturnJobNone",
         [](JmfFactory &f) { return f.newMessageReturnJob(nullptr); },
         "JmfReturnJobMsg",
         {{"ReturnQueueEntryParams/@URL", ""}}},
        {"ModifyResources",
         [](JmfFactory &f) { return f.newMessageCommandModifyResources(); },
         "JmfModifyResourcesMsg",
         {}},
        {"Shutdown",
         [](JmfFactory &f) { return f.newMessageCommandShutdownDev(); },
         "JmfShutdownDevMsg",
         {{"ShutDownCmdParams/@ShutDownType", "Full"}}},
        {"Pause",
         [](JmfFactory &f) { return f.newMessageCommandPauseDevice(); },
         "JmfPauseDevMsg",
         {{"ShutDownCmdParams/@ShutDownType", "StandBy"}}},
        {"ResumeDevice",
         [](JmfFactory &f) { return f.newMessageCommandResumeDevice(); },
         "JmfResumeDevMsg",
         {}},
        {"QueryDevCap",
         [](JmfFactory &f) { return f.newMessageQueryDevCap(); },
         "JmfQueryDevCapMsg",
         {{"DeviceFilter/@DeviceDetails", "Capability"}, {"DeviceFilter/Device/@DeviceID", ""}}},
        {"QueryDevCapEmpty",
         [](JmfFactory &f) { return f.newMessageQueryDevCap(""); },
         "JmfQueryDevCapMsg",
         {{"DeviceFilter/Device/@DeviceID", ""}}},
        {"QueryDevCapId",
         [](JmfFactory &f) { return f.newMessageQueryDevCap("D1", subscription(f)); },
         "JmfQueryDevCapMsg",
         {{"DeviceFilter/Device/@DeviceID", "D1"}, {"Subscription/@URL", "http://sub"}}},
        {"QueryDevIDs",
         [](JmfFactory &f) { return f.newMessageQueryDevIDs(); },
         "JmfQueryDevStatusMsg",
         {{"DeviceFilter/Device/@DeviceID", ""}}},
        {"QueryDevIDsNull",
         [](JmfFactory &f) {
             // A null list is accepted and still gives a message. The cast gives the null the list
             // pointer type that the builder takes. Nothing beyond the class is checked for it.
             return f.newMessageQueryDevIDs(static_cast<std::list<std::string> *>(nullptr));
         },
         "JmfQueryDevStatusMsg",
         {}},
        {"QueryDevIDsEmpty",
         [](JmfFactory &f) {
             // The list ends with this lambda, but the message is written later by the caller. The
             // builder therefore has to finish with the list before it returns and must not keep
             // the pointer.
             std::list<std::string> none;
             return f.newMessageQueryDevIDs(&none);
         },
         "JmfQueryDevStatusMsg",
         {{"DeviceFilter/Device/@DeviceID", ""}}},
        {"QueryDevIDsTwo",
         [twoIds](JmfFactory &f) { return f.newMessageQueryDevIDs(&twoIds, subscription(f)); },
         "JmfQueryDevStatusMsg",
         {{"DeviceFilter/Device[@DeviceID=A]/@DeviceID", "A"},
          {"DeviceFilter/Device[@DeviceID=B]/@DeviceID", "B"},
          {"Subscription/@URL", "http://sub"}}},
        {"QueryDevAndJobs",
         [](JmfFactory &f) { return f.newMessageQueryDevAndJobs(); },
         "JmfQueryDevAndJobsMsg",
         {}},
        {"QueryDevAndJobsEmpty",
         [](JmfFactory &f) { return f.newMessageQueryDevAndJobs(""); },
         "JmfQueryDevAndJobsMsg",
         {{"StatusQuParams/@QueueEntryID", ""}}},
        {"QueryDevAndJobsId",
         [](JmfFactory &f) { return f.newMessageQueryDevAndJobs("J1", subscription(f)); },
         "JmfQueryDevAndJobsMsg",
         {{"StatusQuParams/@QueueEntryID", "J1"}, {"Subscription/@URL", "http://sub"}}},
        {"QueryDevAndJobsSub",
         [](JmfFactory &f) { return f.newMessageQueryDevAndJobs(subscription(f)); },
         "JmfQueryDevAndJobsMsg",
         {{"Subscription/@URL", "http://sub"}}},
        {"QueryJobStatus",
         [](JmfFactory &f) { return f.newMessageQueryJobStatus(subscription(f)); },
         "JmfQueryJobStatusMsg",
         {{"Subscription/@URL", "http://sub"}}},
        {"QueryResources",
         [](JmfFactory &f) { return f.newMessageQueryResources(); },
         "JmfQueryResourcesMsg",
         {}},
        {"QueryActiveSubscriptions",
         [](JmfFactory &f) { return f.newMessageQueryActiveSubscriptions(subscription(f)); },
         "JmfQueryActiveSubscriptionsMsg",
         {{"Subscription/@URL", "http://sub"}}},
        {"QueryEvents",
         [](JmfFactory &f) { return f.newMessageQueryEvents(); },
         "JmfQueryEventsMsg",
         {}},
        {"QuerySubmissionMethods",
         [](JmfFactory &f) { return f.newMessageQuerySubmissionMethods(); },
         "JmfQuerySubmissionMethodsMsg",
         {}},
        {"QuerySupportedMessages",
         [](JmfFactory &f) {
             // The flags alternate so that mixing up two neighbours shows in the written
             // attributes. Mixing up two flags of equal value, such as the first and the third,
             // would not.
             return f.newMessageQuerySupportedMessages(true, false, true, false, true, nullptr);
         },
         "JmfQuerySupportedMessagesMsg",
         {{"KnownMsgQuParams/@ListCommands", "true"},
          {"KnownMsgQuParams/@ListQueries", "false"},
          {"KnownMsgQuParams/@ListRegistrations", "true"},
          {"KnownMsgQuParams/@ListSignals", "false"},
          {"KnownMsgQuParams/@Persistent", "true"}}},
        {"StopSubscription",
         [](JmfFactory &f) { return f.newMessageStopSubscription("http://stop", subscription(f)); },
         "JmfStopSubscriptionMsg",
         {{"StopPersChParams/@URL", "http://stop"}, {"Subscription/@URL", "http://sub"}}},
        {"ResponseAbortHeld",
         [](JmfFactory &f) { return f.newMessageResponseAbortJob(EQueueStatus::HELD); },
         "JmfResponseAbortJobMsg",
         {{"Queue/@Status", "Held"}, {"Queue/@DeviceID", "printer1"}, {"@Status", ""}}},
        {"ResponseHoldBlocked",
         [](JmfFactory &f) { return f.newMessageResponseHoldJob(EQueueStatus::BLOCKED); },
         "JmfResponseHoldJobMsg",
         {{"Queue/@Status", "Blocked"}, {"@Status", ""}}},
        {"ResponseResumeFull",
         [](JmfFactory &f) { return f.newMessageResponseResumeJob(EQueueStatus::FULL); },
         "JmfResponseResumeJobMsg",
         {{"Queue/@Status", "Full"}}},
        {"ResponseSuspendClosed",
         [](JmfFactory &f) { return f.newMessageResponseSuspendJob(EQueueStatus::CLOSED); },
         "JmfResponseSuspendJobMsg",
         {{"Queue/@Status", "Closed"}}},
        {"ResponsePriorityWaiting",
         [](JmfFactory &f) { return f.newMessageResponseSetJobPriority(EQueueStatus::WAITING); },
         "JmfResponseSetJobPriorityMsg",
         {{"Queue/@Status", "Waiting"}}},
        {"ResponsePositionHeld",
         [](JmfFactory &f) { return f.newMessageResponseSetJobPosition(EQueueStatus::HELD); },
         "JmfResponseSetJobPositionMsg",
         {{"Queue/@Status", "Held"}}},
        {"ResponseAbort",
         [](JmfFactory &f) { return f.newMessageResponseAbortJob(); },
         "JmfResponseAbortJobMsg",
         {{"Queue/@Status", "Running"}}},
        {"ResponsePause",
         [](JmfFactory &f) { return f.newMessageResponsePauseOrShutdownDev(""); },
         "JmfResponsePauseOrShutdownDevMsg",
         {{"DeviceInfo/@DeviceID", "printer1"}, {"DeviceInfo/@DeviceStatus", "Unknown"}}},
        {"ResponsePauseDevice",
         [](JmfFactory &f) { return f.newMessageResponsePauseOrShutdownDev("dev9"); },
         "JmfResponsePauseOrShutdownDevMsg",
         {{"DeviceInfo/@DeviceID", "dev9"}}},
        {"ResponseJobStatus",
         [](JmfFactory &f) { return f.newMessageResponseJobStatus(); },
         "JmfResponseJobStatusMsg",
         {{"Queue/@DeviceID", "printer1"}, {"Queue/@Status", "Running"}}},
        {"ResponseDevCap",
         [](JmfFactory &f) { return f.newMessageResponseDevCap(); },
         "JmfResponseDevQueryMsg",
         {{"@ReturnCode", "0"}}},
        {"ResponseDeviceIDs",
         [](JmfFactory &f) { return f.newMessageResponseDeviceIDs(); },
         "JmfResponseDevQueryMsg",
         {{"@ReturnCode", "0"}}},
        {"ResponseResumeDevice",
         [](JmfFactory &f) { return f.newMessageResponseResumeDevice(); },
         "JmfResponseResumeDevMsg",
         {{"DeviceInfo/@DeviceStatus", "Unknown"}}},
        {"ResponseSubmitNewJob",
         [](JmfFactory &f) { return f.newMessageResponseSubmitNewJob(); },
         "JmfResponseNewJobMsg",
         {{"Queue/@Status", "Running"}}},
        {"ResponseResubmit",
         [](JmfFactory &f) { return f.newMessageResponseResubmitJob(); },
         "JmfResponseResubmitJobMsg",
         {{"@ReturnCode", ""}}},
        {"ResponseDelete",
         [](JmfFactory &f) { return f.newMessageResponseDeleteJob(); },
         "JmfResponseDeleteJobMsg",
         {{"@ReturnCode", "0"}}},
        {"ResponseDevAndJobs",
         [](JmfFactory &f) { return f.newMessageResponseDevAndJobs(); },
         "JmfResponseDevAndJobsMsg",
         {}},
        {"ResponseResources",
         [](JmfFactory &f) { return f.newMessageResponseResources(); },
         "JmfResponseResourcesMsg",
         {}},
        {"ResponseEvents",
         [](JmfFactory &f) { return f.newMessageResponseEvents(); },
         "JmfResponseEventsMsg",
         {}},
        {"ResponseActiveSubscriptions",
         [](JmfFactory &f) { return f.newMessageResponseActiveSubscriptions(); },
         "JmfResponseActiveSubscriptionsMsg",
         {}},
        {"ResponseSupportedMessages",
         [](JmfFactory &f) { return f.newMessageResponseSupportedMessages(); },
         "JmfResponseSupportedMessagesMsg",
         {}},
        {"ResponseStopSubscription",
         [](JmfFactory &f) { return f.newMessageResponseStopSubscription(); },
         "JmfResponseStopSubscriptionMsg",
         {}},
        {"ResponseSubmissionMethods",
         [](JmfFactory &f) { return f.newMessageResponseSubmissionMethods(); },
         "JmfResponseSubmissionMethodsMsg",
         {}},
        {"ResponseApplyCalibration",
         [](JmfFactory &f) { return f.newMessageResponseApplyCalibration(); },
         "JmfResponseApplyCalibrationMsg",
         {}},
        {"ResponseColorData",
         [](JmfFactory &f) { return f.newMessageResponseSubmitColorMeasurementData(); },
         "JmfResponseSubmitColorMeasurementDataMsg",
         {}},
        {"ResponseDiscard",
         [](JmfFactory &f) { return f.newMessageResponseDiscardCalibration(); },
         "JmfResponseDiscardCalibrationMsg",
         {}},
        {"ResponseReturnJob",
         [](JmfFactory &f) { return f.newMessageResponseReturnJob(); },
         "JmfResponseReturnJobMsg",
         {}},
        // Made with the type "Dummy"; written without a type as the answer
        // to an unsupported request.
        {"ResponseUnknown",
         [](JmfFactory &f) { return f.newMessageResponseUnknownCommand(); },
         "JmfResponseUnknownMsg",
         {{"@Type", "Notification"}, {"@ReturnCode", "7"}}},
        {"ResponseUnknownEmpty",
         [](JmfFactory &f) { return f.newMessageResponseUnknownCommand(""); },
         "JmfResponseUnknownMsg",
         {{"@Type", "Notification"}, {"@ReturnCode", "7"}}},
        {"ResponseUnknownFoo",
         [](JmfFactory &f) { return f.newMessageResponseUnknownCommand("Foo"); },
         "JmfResponseUnknownMsg",
         {{"@Type", "Foo"}}},
        {"AckAbort",
         [](JmfFactory &f) { return f.newMessageAcknowledgeAbortJob("ID7"); },
         "JmfAcknowledgeAbortJobMsg",
         {{"@refID", "ID7"}, {"Queue/@Status", "Running"}}},
        {"AckAbortHeld",
         [](JmfFactory &f) { return f.newMessageAcknowledgeAbortJob(EQueueStatus::HELD, "ID7"); },
         "JmfAcknowledgeAbortJobMsg",
         {{"@refID", "ID7"}, {"Queue/@Status", "Held"}}},
        {"AckDelete",
         [](JmfFactory &f) { return f.newMessageAcknowledgeDeleteJob(""); },
         "JmfAcknowledgeDeleteJobMsg",
         {{"@refID", ""}, {"@ReturnCode", "0"}}},
        {"AckHoldHeld",
         [](JmfFactory &f) { return f.newMessageAcknowledgeHoldJob(EQueueStatus::HELD, "ID7"); },
         "JmfAcknowledgeHoldJobMsg",
         {{"@refID", "ID7"}, {"Queue/@Status", "Held"}, {"@Status", ""}}},
        {"AckHold",
         [](JmfFactory &f) { return f.newMessageAcknowledgeHoldJob("ID8"); },
         "JmfAcknowledgeHoldJobMsg",
         {{"@refID", "ID8"}}},
        {"AckSuspend",
         [](JmfFactory &f) {
             // newMessage by itself gives this type a Queue with the status "Running"; the status
             // passed here has to win. The id is checked in the plain case that follows.
             return f.newMessageAcknowledgeSuspendJob(EQueueStatus::WAITING, "ID9");
         },
         "JmfAcknowledgeSuspendJobMsg",
         {{"Queue/@Status", "Waiting"}}},
        {"AckSuspendPlain",
         [](JmfFactory &f) { return f.newMessageAcknowledgeSuspendJob("ID9"); },
         "JmfAcknowledgeSuspendJobMsg",
         {{"@refID", "ID9"}}},
        {"AckReturnJobEmpty",
         [](JmfFactory &f) { return f.newMessageAcknowledgeReturnJob(""); },
         "JmfAcknowledgeReturnJobMsg",
         {{"@refID", ""}}},
        {"AckReturnJob",
         [](JmfFactory &f) { return f.newMessageAcknowledgeReturnJob("ID3"); },
         "JmfAcknowledgeReturnJobMsg",
         {{"@refID", "ID3"}}},
    };
}

// Runs a builder, writes its message and compares the listed paths. Content that the case does not
// list goes unchecked, so a new argument of a builder needs its own path in the list.
TEST_F(Factory, BuildersWriteTheirArguments) {
    for (const Built &b : builders()) {
        SCOPED_TRACE(b.name);
        // The builder returns an owned raw pointer. Holding it at once frees the message even when
        // the assertion below leaves the test.
        std::unique_ptr<JmfMessage> m(b.build(factory));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(className(m.get()), b.cls);
        // Written first, since children such as QueueEntryDef are looked up in the element
        // afterwards.
        DOMElement *e = written(*m);
        for (const auto &check : b.expect)
            EXPECT_EQ(at(e, check.first), check.second) << check.first;
    }
}

// Sends a message through text and back: build, wrap in a document, write, parse, compare. The
// reader has to find the class again from the text alone, where several message types share one
// @Type.
TEST_F(Factory, EveryBuilderReadsBackAsItsClass) {
    const char *seeds = std::getenv("FERRIX_WRITE_SEEDS"); // a corpus directory to fill
    for (const Built &b : builders()) {
        SCOPED_TRACE(b.name);
        // Kept as a raw pointer because newJmf below puts the message into the document, and root
        // is then responsible for it. A unique_ptr here would delete it a second time.
        JmfMessage *m = b.build(factory);
        // Class and type are noted before the message is handed over, so the comparison at the end
        // does not depend on m.
        std::string cls = className(m);
        const EMsgType *type = m->getMessageType();
        std::unique_ptr<Jmf> root(factory.newJmf(m));
        std::string text = root->toStr();
        // The same function name with a text argument parses instead of wrapping. back is a
        // separate document, so nothing compared below comes from the objects in root.
        std::unique_ptr<Jmf> back(factory.newJmf(text.c_str()));
        JmfAttribute *messages = back->get(Jmf::MESSAGES);
        ASSERT_NE(messages, nullptr);
        // One message went in, so exactly one must come out. The assertion also makes sure next
        // has something to give.
        ASSERT_EQ(messages->getNumValues(), 1);
        // next returns an untyped pointer. It is turned back into JmfObject first, the type the
        // list holds, and then into the message class; going there directly could give a wrong
        // address if the base did not sit at the start. The object stays with back and is not
        // deleted here.
        auto *read = static_cast<JmfMessage *>(static_cast<JmfObject *>(messages->next()));
        EXPECT_EQ(className(read), cls);
        EXPECT_EQ(read->getMessageType(), type);
        // Runs when the environment variable is set. The stream is a temporary that closes at the
        // end of the statement, giving a file such as builder_AbortJob. An ofstream creates files
        // but not directories, so the directory has to exist beforehand.
        if (seeds) std::ofstream(std::string(seeds) + "/builder_" + b.name) << text;
    }
}

// Arguments have to be checked before a message is made, because making one uses up an id. The
// test watches the id counter from outside to see which of the two came first.
TEST_F(Factory, RejectedCallsTakeNoId) {
    // Makes a throwaway message and returns the number in its id: "ID12" gives 12. The probe takes
    // an id itself, which is why two probes in a row differ by 1.
    auto nextId = [&] {
        std::unique_ptr<JmfMessage> m(factory.newMessage(EMsgType::QUERY_EVENTS));
        return std::stoull(idOf(*m).substr(2));
    };
    struct Rejected {
        const char *name;
        std::function<JmfMessage *()> call;
        // 1 when the call has to throw; 0 when it has to answer null quietly, as
        // newMessageAcknowledgeReturnJob does for a null id. An empty id is accepted there, as the
        // AckReturnJobEmpty case shows.
        int code;
    } rejected[] = {
        {"empty url", [&] { return factory.newMessageCommandSubmitNewJob(""); }, 1},
        {"empty job id", [&] { return factory.newMessageCommandResubmitJob("u", ""); }, 1},
        {"empty delete", [&] { return factory.newMessageCommandDeleteJob(""); }, 1},
        {"empty next", [&] { return factory.newMessageCommandSetJobPositionBeforeJob("J", ""); },
         1},
        {"empty previous", [&] { return factory.newMessageCommandSetJobPositionAfterJob("", "J"); },
         1},
        {"empty position job",
         [&] { return factory.newMessageCommandSetJobPositionAtPosition("", 1); }, 1},
        {"priority -1", [&] { return factory.newMessageCommandSetJobPriority("J", -1); }, 1},
        {"priority 101", [&] { return factory.newMessageCommandSetJobPriority("J", 101); }, 1},
        {"empty calibration", [&] { return factory.newMessageCommandApplyCalibration("", "C"); },
         1},
        {"empty catalog",
         [&] { return factory.newMessageCommandSubmitColorMeasurementData("D", ""); }, 1},
        {"empty discard", [&] { return factory.newMessageCommandDiscardCalibration(""); }, 1},
        {"null ack", [&] { return factory.newMessageAcknowledgeReturnJob(nullptr); }, 0},
    };
    for (const Rejected &r : rejected) {
        SCOPED_TRACE(r.name);
        unsigned long long before = nextId();
        // Starts as null because a throwing call never reaches the assignment. The check below
        // thus covers both outcomes, the exception and the quiet null.
        JmfMessage *made = nullptr;
        EXPECT_EQ(codeOf([&] { made = r.call(); }), r.code);
        EXPECT_EQ(made, nullptr);
        // If the first probe gave 12, the second must give 13. A refused call that had made a
        // message first would push it to 14.
        EXPECT_EQ(nextId(), before + 1);
    }
    // Failing after the message was made destroys it (sanitizer-checked);
    // the id it took is not given again.
    struct Failing {
        const char *name;
        std::function<JmfMessage *()> call;
    } failing[] = {
        {"null queue status", [&] { return factory.newMessageResponseAbortJob(nullptr); }},
        {"null ack status", [&] { return factory.newMessageAcknowledgeHoldJob(nullptr, "ID1"); }},
    };
    // Here the null status comes to light after the message exists, so the exact step between the
    // probes is not fixed.
    for (const Failing &f : failing) {
        SCOPED_TRACE(f.name);
        unsigned long long before = nextId();
        // The delete is reached only if the call wrongly succeeds, and then frees the result. When
        // the call throws there is no pointer to free here, and cleaning up is up to the factory.
        EXPECT_EQ(codeOf([&] { delete f.call(); }), 1);
        // Greater rather than exactly one more: with 12 before, the failed message may have used
        // 13, and the probe then gives 14.
        EXPECT_GT(nextId(), before);
    }
}

// The builders for single elements answer bad input in three ways, and the cases fix which one
// applies. newQueue gives null for a blank device but throws for a null status; newDevInfo accepts
// a blank device and leaves the id empty; newQueueEntry and newNotificationDef accept null and
// leave the attribute out or empty.
TEST_F(Factory, ElementBuilders) {
    struct Case {
        // Shown in the trace when a case fails, so it says which input is special.
        const char *name;
        // Returns the common base, which lets builders of different element classes share one
        // table.
        std::function<JmfObject *()> build;
        const char *element; // null: the builder answers null
        std::vector<std::pair<const char *, const char *>> expect;
    } cases[] = {
        {"queue",
         [&] { return factory.newQueue("d", EQueueStatus::HELD); },
         "Queue",
         {{"@DeviceID", "d"}, {"@Status", "Held"}}},
        {"queue blank", [&] { return factory.newQueue("  ", EQueueStatus::HELD); }, nullptr, {}},
        {"queue null", [&] { return factory.newQueue(nullptr, EQueueStatus::HELD); }, nullptr, {}},
        {"dev info",
         [&] { return factory.newDevInfo("d"); },
         "DeviceInfo",
         {{"@DeviceID", "d"}, {"@DeviceStatus", "Unknown"}}},
        {"dev info blank",
         [&] { return factory.newDevInfo(" "); },
         "DeviceInfo",
         {{"@DeviceID", ""}, {"@DeviceStatus", "Unknown"}}},
        {"queue entry",
         [&] { return factory.newQueueEntry("q", EQueueEntryStatus::RUNNING); },
         "QueueEntry",
         {{"@QueueEntryID", "q"}, {"@Status", "Running"}}},
        {"queue entry bare",
         [&] { return factory.newQueueEntry(nullptr, nullptr); },
         "QueueEntry",
         {{"@QueueEntryID", ""}, {"@Status", ""}}},
        {"queue entry def",
         [&] { return factory.newQueueEntryDef("q"); },
         "QueueEntryDef",
         {{"@QueueEntryID", "q"}}},
        {"queue entry def blank", [&] { return factory.newQueueEntryDef(" "); }, nullptr, {}},
        {"job entry element",
         [&] { return factory.newJobEntryElement("j"); },
         "QueueEntry",
         {{"@QueueEntryID", "j"}}},
        {"job entry element null",
         [&] { return factory.newJobEntryElement(nullptr); },
         nullptr,
         {}},
        {"job entry details",
         [&] { return factory.newJobEntry("j", "JobHeld"); },
         "QueueEntry",
         {{"@QueueEntryID", "j"}, {"JobPhase/@StatusDetails", "JobHeld"}}},
        {"job entry blank details", [&] { return factory.newJobEntry("j", " "); }, nullptr, {}},
        {"job entry blank id", [&] { return factory.newJobEntry("", "JobHeld"); }, nullptr, {}},
        {"job entry status",
         [&] { return factory.newJobEntry("j", EQueueEntryStatus::HELD); },
         "QueueEntry",
         {{"@Status", "Held"}}},
        {"job entry status blank id",
         [&] { return factory.newJobEntry("", EQueueEntryStatus::HELD); },
         nullptr,
         {}},
        {"job phase",
         [&] { return factory.newJobPhase(EJobStatus::STOPED); },
         "JobPhase",
         {{"@Status", "Stopped"}}},
        {"job phase details",
         [&] { return factory.newJobPhase(std::string("JobCompletedSuccessfully")); },
         "JobPhase",
         {{"@Status", "Completed"}, {"@StatusDetails", "JobCompletedSuccessfully"}}},
        {"job phase pause",
         [&] { return factory.newJobPhase(std::string("Pause")); },
         "JobPhase",
         {{"@Status", "Stopped"}}},
        {"dev and jobs",
         [&] { return factory.newDevAndJobs(EDevStatus::IDLE); },
         "DeviceInfo",
         {{"@DeviceStatus", "Idle"}}},
        {"dev filter", [&] { return factory.newDevFilter("d"); }, "Device", {{"@DeviceID", "d"}}},
        {"dev filter empty",
         [&] { return factory.newDevFilter(""); },
         "Device",
         {{"@DeviceID", ""}}},
        {"status query", [&] { return factory.newStatusQuery(); }, "StatusQuParams", {}},
        {"status query job",
         [&] { return factory.newStatusQuery("j"); },
         "StatusQuParams",
         {{"@QueueEntryID", "j"}}},
        {"status query flag",
         [&] { return factory.newStatusQuery(true); },
         "StatusQuParams",
         {{"@velacrest:DoNotFilterNonJMFJobs", "true"}}},
        {"module", [&] { return factory.newModule(); }, "Module", {}},
        {"notification filter",
         [&] { return factory.newNotificationFilter(); },
         "NotificationFilter",
         {}},
        {"notification def",
         [&] { return factory.newNotificationDef(ESignalType::STATUS); },
         "NotificationDef",
         {{"@SignalType", "Status"}}},
        {"notification def null",
         [&] { return factory.newNotificationDef(nullptr); },
         "NotificationDef",
         {{"@SignalType", ""}}},
        {"notification",
         [&] { return factory.newNotification(ENotificationClass::ERROR); },
         "Notification",
         {{"@Class", "Error"}}},
        {"comment", [&] { return factory.newCommentDescription("text"); }, "Comment", {}},
        {"subscription",
         [&] { return factory.newSubscription("http://s"); },
         "Subscription",
         {{"@URL", "http://s"}}},
        {"subscription blank", [&] { return factory.newSubscription(""); }, nullptr, {}},
        {"active subscription",
         [&] { return factory.newActiveSubscriptionEntry("c", "s", EMsgType::QUERY_JOB_STATUS); },
         "SubscriptionInfo",
         {{"@ChannelID", "c"}, {"@SenderID", "s"}, {"@MessageType", "QueueStatus"}}},
        {"active subscription blank",
         [&] { return factory.newActiveSubscriptionEntry("c", " ", EMsgType::QUERY_JOB_STATUS); },
         nullptr,
         {}},
        {"message service",
         [&] {
             // The service entry is written with the @Type text of the constant, so ABORT_JOB
             // appears as "AbortQueueEntry". The flags alternate again to show a mix-up between
             // neighbours.
             return factory.newMessageServiceEntry(EMsgType::ABORT_JOB, true, false, true, false,
                                                   true, false);
         },
         "MessageService",
         {{"@Type", "AbortQueueEntry"},
          {"@Command", "true"},
          {"@Query", "false"},
          {"@Persistent", "true"},
          {"@Signal", "false"},
          {"@Acknowledge", "true"},
          {"@Registration", "false"}}},
        {"submission methods",
         [&] { return factory.newSubmissionMethods(); },
         "SubmissionMethods",
         {}},
        {"return params empty url",
         [&] { return factory.newReturnJobParams("", "j"); },
         "ReturnQueueEntryParams",
         {{"@URL", ""}, {"@QueueEntryID", "j"}}},
        {"return params null url",
         [&] { return factory.newReturnJobParams(nullptr, "j"); },
         nullptr,
         {}},
        {"return params null job",
         [&] { return factory.newReturnJobParams("u", nullptr); },
         nullptr,
         {}},
        {"resource query", [&] { return factory.newResourceQuery(); }, "ResourceQuParams", {}},
        {"resource info", [&] { return factory.newResourceInfo(); }, "ResourceInfo", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The object is deleted through its base class, which requires JmfObject to have a virtual
        // destructor.
        std::unique_ptr<JmfObject> object(c.build());
        // For these cases null is the right answer, with no exception. There is nothing to write,
        // so the loop goes on.
        if (!c.element) {
            EXPECT_EQ(object, nullptr);
            continue;
        }
        ASSERT_NE(object, nullptr);
        // The element is filled by toStr first; the name and the attributes are read from it after
        // that.
        DOMElement *e = written(*object);
        EXPECT_EQ(XMLUtil::getNodeName(e), c.element);
        for (const auto &check : c.expect)
            EXPECT_EQ(at(e, check.first), check.second) << check.first;
    }
    // Refusals after the object was made leave nothing behind.
    struct Refused {
        // Printed after a failed check in place of a trace.
        const char *name;
        // Matches the parameter of codeOf. The lambdas delete the result so that a call which
        // wrongly succeeds leaks nothing; after an exception the delete is not reached.
        std::function<void()> call;
    } refused[] = {
        {"unmapped details", [&] { delete factory.newJobPhase(std::string("Bogus")); }},
        {"null job status",
         [&] { delete factory.newJobPhase(static_cast<const EJobStatus *>(nullptr)); }},
        {"null dev status", [&] { delete factory.newDevAndJobs(nullptr); }},
        {"null queue status", [&] { delete factory.newQueue("d", nullptr); }},
        {"null entry status",
         [&] { delete factory.newJobEntry("j", static_cast<const EQueueEntryStatus *>(nullptr)); }},
        {"null service type",
         [&] {
             // The flags are all true, which leaves the null type as the one reason to refuse.
             delete factory.newMessageServiceEntry(nullptr, true, true, true, true, true, true);
         }},
        {"null subscription type",
         [&] { delete factory.newActiveSubscriptionEntry("c", "s", nullptr); }},
    };
    // These calls must throw with code 1 and not answer null, unlike the blank ids above. The
    // casts on the null statuses pick the status form of newJobPhase and newJobEntry, which also
    // have a form that takes a details text.
    for (const Refused &r : refused)
        EXPECT_EQ(codeOf(r.call), 1) << r.name;
}

// Follows a single device query from the default builder to text and back, and looks at the text
// itself as well, which the general round trip does not.
TEST_F(Factory, SetUpToolQuery) {
    // The message goes directly into the document, so root is the one object to keep alive.
    std::unique_ptr<Jmf> root(factory.newJmf(factory.newMessageQueryDevCap()));
    std::string text = root->toStr();
    std::unique_ptr<Jmf> back(factory.newJmf(text.c_str()));
    JmfAttribute *messages = back->get(Jmf::MESSAGES);
    ASSERT_NE(messages, nullptr);
    // Two casts, as in the round trip above: first back to the type the list holds, then to the
    // message class.
    auto *query = static_cast<JmfMessage *>(static_cast<JmfObject *>(messages->next()));
    // The reader has to tell this type from RESPONSE_DEV_QUERY, which has the same @Type text; the
    // element name makes the difference.
    EXPECT_EQ(query->getMessageType(), EMsgType::QUERY_DEV_CAP);
    // The blank after the name makes sure the element is called exactly Query, not something that
    // merely begins that way.
    EXPECT_NE(text.find("<Query "), std::string::npos);
    EXPECT_NE(text.find("DeviceDetails=\"Capability\""), std::string::npos);
    // The name given to the fixture's factory must appear in the document as its sender.
    EXPECT_NE(text.find("SenderID=\"printer1\""), std::string::npos);
}

} // namespace
