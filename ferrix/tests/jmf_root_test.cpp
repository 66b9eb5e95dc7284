// The JMF root: reading received texts with the message dispatch, writing
// roots again, and roots the factory builds around a message.
#include "ferrix.h"
#include "jmf_test_support.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

// Lets the tests name DOMElement without its Xerces namespace when they look into a root's element
// tree.
XERCES_CPP_NAMESPACE_USE

namespace {

using ferrix_test::className;
using ferrix_test::codeOf;

// Walks the MESSAGES list with next() until it returns null. A root without that attribute gives
// an empty vector. The pointers are borrowed from root, so callers keep the root alive while they
// use them.
std::vector<JmfMessage *> messagesOf(Jmf &root) {
    std::vector<JmfMessage *> out;
    JmfAttribute *list = root.get(Jmf::MESSAGES);
    if (!list) return out;
    for (void *v = list->next(); v; v = list->next())
        out.push_back(static_cast<JmfMessage *>(v));
    return out;
}

// Reads the first value as text, so name must stand for an attribute that holds characters;
// VERSION holds an EVersion and is compared by pointer instead. "(none)" marks a missing attribute
// and keeps it apart from an empty one.
std::string text(JmfObject &object, const JtAttrName &name) {
    JmfAttribute *a = object.get(name);
    return a ? static_cast<char *>(a->next()) : "(none)";
}

// Gives each test a fresh factory. Its name "host" is what roots built around a message report as
// SenderID, while roots read from text keep the sender found there.
class JmfRoot : public ::testing::Test {
  protected:
    JmfFactory factory{"host"};

    // One message element inside a root, read back.
    std::string dispatch(const std::string &element, const std::string &attributes,
                         const std::string &content, const EMsgType **type) {
        // The attributes go in verbatim, so callers bring their own single quotes. A prefix such
        // as velacrest: is harmless without a declaration because it stands inside an attribute
        // value, not in a name.
        std::string xml = "<JMF SenderID='dev'><" + element + " " + attributes + ">" + content +
                          "</" + element + "></JMF>";
        std::unique_ptr<Jmf> root(factory.newJmf(xml.c_str()));
        std::vector<JmfMessage *> messages = messagesOf(*root);
        // EXPECT rather than ASSERT, since ASSERT needs a void function. That is why the empty
        // case is handled separately: it returns "" and leaves *type untouched.
        EXPECT_EQ(messages.size(), 1u);
        if (messages.empty()) return "";
        *type = messages[0]->getMessageType();
        // The class name is copied into a string before root goes out of scope and takes the
        // message with it. The type pointer may outlive the root, as callers compare it with the
        // EMsgType constants.
        return className(messages[0]);
    }
};

// The dispatch table: @Type rows, the five element columns.
const char *const ELEMENTS[] = {"Command", "Query", "Response", "Signal", "Acknowledge"};
// One @Type with its expected class for each entry of ELEMENTS, in that order. A cell of "-" means
// the pair has no class of its own. The Resource row, for example, has four classes and a "-"
// under Acknowledge.
struct Row {
    const char *type;
    const char *cells[5];
} const DISPATCH[] = {
    {"SubmitQueueEntry", {"JmfSubmitNewJobMsg", "-", "JmfResponseNewJobMsg", "-", "-"}},
    {"ResubmitQueueEntry", {"JmfResubmitJobMsg", "-", "JmfResponseResubmitJobMsg", "-", "-"}},
    {"velacrest:ApplyCalibration",
     {"JmfApplyCalibrationMsg", "-", "JmfResponseApplyCalibrationMsg", "-", "-"}},
    {"velacrest:SubmitColorMeasurementData",
     {"JmfSubmitColorMeasurementDataMsg", "-", "JmfResponseSubmitColorMeasurementDataMsg", "-",
      "-"}},
    {"velacrest:DiscardCalibration",
     {"JmfDiscardCalibrationMsg", "-", "JmfResponseDiscardCalibrationMsg", "-", "-"}},
    {"KnownDevices",
     {"-", "JmfQueryDevStatusMsg", "JmfResponseDevQueryMsg", "JmfSignalDevStatusMsg", "-"}},
    {"RemoveQueueEntry",
     {"JmfDeleteJobMsg", "-", "JmfResponseDeleteJobMsg", "-", "JmfAcknowledgeDeleteJobMsg"}},
    {"AbortQueueEntry",
     {"JmfAbortJobMsg", "-", "JmfResponseAbortJobMsg", "-", "JmfAcknowledgeAbortJobMsg"}},
    {"HoldQueueEntry",
     {"JmfHoldJobMsg", "-", "JmfResponseHoldJobMsg", "-", "JmfAcknowledgeHoldJobMsg"}},
    {"ResumeQueueEntry", {"JmfResumeJobMsg", "-", "JmfResponseResumeJobMsg", "-", "-"}},
    {"SetQueueEntryPriority",
     {"JmfSetJobPriorityMsg", "-", "JmfResponseSetJobPriorityMsg", "-", "-"}},
    {"Events", {"-", "JmfQueryEventsMsg", "JmfResponseEventsMsg", "-", "-"}},
    {"SubmissionMethods",
     {"-", "JmfQuerySubmissionMethodsMsg", "JmfResponseSubmissionMethodsMsg", "-", "-"}},
    {"ReturnQueueEntry",
     {"JmfReturnJobMsg", "-", "JmfResponseReturnJobMsg", "-", "JmfAcknowledgeReturnJobMsg"}},
    {"SetQueueEntryPosition",
     {"JmfSetJobPositionMsg", "-", "JmfResponseSetJobPositionMsg", "-", "-"}},
    {"SuspendQueueEntry",
     {"JmfSuspendJobMsg", "-", "JmfResponseSuspendJobMsg", "-", "JmfAcknowledgeSuspendJobMsg"}},
    {"ShutDown", {"JmfPauseDevMsg", "-", "JmfResponsePauseOrShutdownDevMsg", "-", "-"}},
    {"WakeUp", {"JmfResumeDevMsg", "-", "JmfResponseResumeDevMsg", "-", "-"}},
    {"QueueStatus",
     {"-", "JmfQueryJobStatusMsg", "JmfResponseJobStatusMsg", "JmfSignalJobStatusMsg", "-"}},
    {"KnownSubscriptions",
     {"-", "JmfQueryActiveSubscriptionsMsg", "JmfResponseActiveSubscriptionsMsg",
      "JmfSignalActiveSubscriptionsMsg", "-"}},
    {"StopPersistentChannel",
     {"JmfStopSubscriptionMsg", "-", "JmfResponseStopSubscriptionMsg", "-", "-"}},
    {"KnownMessages",
     {"-", "JmfQuerySupportedMessagesMsg", "JmfResponseSupportedMessagesMsg", "-", "-"}},
    {"Resource",
     {"JmfModifyResourcesMsg", "JmfQueryResourcesMsg", "JmfResponseResourcesMsg",
      "JmfSignalResourcesMsg", "-"}},
    {"Status",
     {"-", "JmfQueryDevAndJobsMsg", "JmfResponseDevAndJobsMsg", "JmfSignalDevAndJobsMsg", "-"}},
};

// Sends each of the 24 rows through the five elements, 120 messages in all: 59 must get their own
// class and 61 must fall back to JmfUnknownMsg with a null type. No content is passed, so
// KnownDevices and ShutDown show their default classes here.
TEST_F(JmfRoot, DispatchesEveryCell) {
    int typed = 0;
    for (const Row &row : DISPATCH) {
        for (int column = 0; column < 5; ++column) {
            SCOPED_TRACE(std::string(ELEMENTS[column]) + " " + row.type);
            const EMsgType *type = nullptr;
            std::string got =
                dispatch(ELEMENTS[column], std::string("Type='") + row.type + "'", "", &type);
            // One look at the first character is enough, because no class name starts with a dash.
            std::string want = row.cells[column][0] == '-' ? "JmfUnknownMsg" : row.cells[column];
            EXPECT_EQ(got, want);
            if (want == "JmfUnknownMsg") {
                EXPECT_EQ(type, nullptr);
            } else {
                // ASSERT, because the next line dereferences the pointer. A failure here ends the
                // whole test, not just this cell.
                ASSERT_NE(type, nullptr);
                // The type's text must be the received @Type again, including a velacrest: prefix
                // where the row has one.
                EXPECT_STREQ(type->toNormalizedString(), row.type);
                ++typed;
            }
        }
    }
    // Guards the table itself: a cell turned into "-" by mistake would still match an unknown
    // message, but the count would drop.
    EXPECT_EQ(typed, 59); // with the two decided cells' other classes: 61 types
}

// Cases the table can't show. ReturnCode 5 gives JmfResponseUnknownMsg even on a Command, while 0
// and 05 keep the typed class. Content decides between two classes for KnownDevices queries and
// ShutDown commands. Element names and the values Capability and Full match by exact case: "full"
// pauses, "Full" shuts down. Without a match, a Response becomes JmfResponseUnknownMsg and the
// other elements become JmfUnknownMsg.
TEST_F(JmfRoot, DispatchEdgeCases) {
    struct Case {
        const char *element;
        const char *attributes;
        const char *content;
        const char *expected;
        const EMsgType *type;
    } cases[] = {
        {"Response", "Type='KnownDevices' ReturnCode='5'", "", "JmfResponseUnknownMsg", nullptr},
        {"Command", "Type='AbortQueueEntry' ReturnCode='5'", "", "JmfResponseUnknownMsg", nullptr},
        {"Response", "Type='KnownDevices' ReturnCode='0'", "", "JmfResponseDevQueryMsg",
         EMsgType::RESPONSE_DEV_QUERY},
        {"Response", "Type='KnownDevices' ReturnCode='05'", "", "JmfResponseDevQueryMsg",
         EMsgType::RESPONSE_DEV_QUERY},
        {"Query", "Type='KnownDevices'", "<DeviceFilter DeviceDetails='Capability'/>",
         "JmfQueryDevCapMsg", EMsgType::QUERY_DEV_CAP},
        {"Query", "Type='KnownDevices'", "<DeviceFilter DeviceDetails='capability'/>",
         "JmfQueryDevStatusMsg", EMsgType::QUERY_DEV_STATUS},
        {"Query", "Type='KnownDevices'", "<DeviceFilter/>", "JmfQueryDevStatusMsg",
         EMsgType::QUERY_DEV_STATUS},
        {"Command", "Type='ShutDown'", "<ShutDownCmdParams ShutDownType='Full'/>",
         "JmfShutdownDevMsg", EMsgType::SHUTDOWN_DEV},
        {"Command", "Type='ShutDown'", "<ShutDownCmdParams ShutDownType='StandBy'/>",
         "JmfPauseDevMsg", EMsgType::PAUSE_DEV},
        {"Command", "Type='ShutDown'", "<ShutDownCmdParams ShutDownType='full'/>", "JmfPauseDevMsg",
         EMsgType::PAUSE_DEV},
        {"Response", "Type='Foo'", "", "JmfResponseUnknownMsg", nullptr},
        {"Query", "Type='Foo'", "", "JmfUnknownMsg", nullptr},
        {"Registration", "Type='KnownDevices'", "", "JmfUnknownMsg", nullptr},
        {"command", "Type='AbortQueueEntry'", "", "JmfUnknownMsg", nullptr},
        {"Signal", "Type='SubmitQueueEntry'", "", "JmfUnknownMsg", nullptr},
        {"Query", "Type='submitqueueentry'", "", "JmfUnknownMsg", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.element) + " " + c.attributes + " " + c.content);
        // Starts at a type none of the cases expects, so an expected null proves that dispatch
        // really stored one.
        const EMsgType *type = EMsgType::SUBMIT_NEW_JOB;
        EXPECT_EQ(dispatch(c.element, c.attributes, c.content, &type), c.expected);
        EXPECT_EQ(type, c.type);
    }
    // An unmatched message still keeps its @Type, so a caller can tell what was asked for. The
    // roots are named variables because the messages must not outlive them.
    std::unique_ptr<Jmf> foo(factory.newJmf("<JMF><Response Type='Foo'/></JMF>"));
    EXPECT_EQ(text(*messagesOf(*foo)[0], JmfResponseUnknownMsg::TYPE), "Foo");
    std::unique_ptr<Jmf> unknown(factory.newJmf("<JMF><Query Type='Foo'/></JMF>"));
    EXPECT_EQ(text(*messagesOf(*unknown)[0], JmfUnknownMsg::TYPE), "Foo");
}

// Code 0 here means accepted: the root name may be in any of these cases. Code 6 stands for
// well-formed XML that is no usable JMF, through another root name, a prefix, or no message with a
// non-empty @Type; a Comment doesn't count as one even with a Type. Code 1 stands for text that
// doesn't parse, including empty and blank text.
TEST_F(JmfRoot, RefusesWhatIsNoJmf) {
    struct Case {
        const char *text;
        int code;
    } cases[] = {
        {"<jmf><Query Type='Status'/></jmf>", 0},
        {"<JmF><Query Type='Status'/></JmF>", 0},
        {"<JDF><Query Type='Status'/></JDF>", 6},
        {"<j:JMF xmlns:j='urn:j'><Query Type='Status'/></j:JMF>", 6},
        {"<JMF/>", 6},
        {"<JMF> <Comment>c</Comment>\n </JMF>", 6},
        {"<JMF><Query/></JMF>", 6},
        {"<JMF><Query Type=''/></JMF>", 6},
        {"<JMF><Comment Type='Status'/></JMF>", 6},
        {"<JMF><Query Type='Status'>", 1}, // malformed: refused, not read in part
        {"<JMF><Query Type='Status'/></JMF>junk", 1},
        {"junk", 1},
        {"", 1},
        {"   ", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Passing the result straight to deleteJmf releases the root in the accepted cases. In the
        // refused ones newJmf throws first and there is nothing to release.
        EXPECT_EQ(codeOf([&] { factory.deleteJmf(factory.newJmf(c.text)); }), c.code);
    }
    // The cast picks the text overload, which throws on null. The message overload below returns
    // null for the same input, and deleteJmf accepts null.
    EXPECT_EQ(codeOf([&] { factory.newJmf(static_cast<const char *>(nullptr)); }), 1);
    factory.deleteJmf(nullptr);
    EXPECT_EQ(factory.newJmf(static_cast<JmfMessage *>(nullptr)), nullptr);

    // Messages without @Type are skipped, the others read in order.
    std::unique_ptr<Jmf> root(factory.newJmf(
        "<JMF><Query/><Response Type='QueueStatus'/><Signal Type='SubmitQueueEntry'/></JMF>"));
    std::vector<JmfMessage *> messages = messagesOf(*root);
    // Two of the three remain. A Signal of type SubmitQueueEntry has no class of its own but does
    // have a @Type, so it is kept as JmfUnknownMsg.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(className(messages[0]), "JmfResponseJobStatusMsg");
    EXPECT_EQ(className(messages[1]), "JmfUnknownMsg");
}

TEST_F(JmfRoot, PassesNamespacesOnAndKeepsTheApiVersion) {
    std::unique_ptr<Jmf> root(factory.newJmf(
        "<JMF xmlns='http://www.CIP4.org/JDFSchema_1_1' xmlns:foo='urn:foo' "
        "xmlns:velacrest='VelaCrest' "
        "xmlns:xsi2='urn:x2' SenderID='dev' DeviceID='d1' Version='1.5' TimeStamp='t' "
        "AgentName='a' AgentVersion='2'>"
        "<Comment Name='velacrest:ApiVersion'>1.0</Comment>"
        "<Response Type='QueueStatus' ReturnCode='0'/><Signal Type='QueueStatus'/></JMF>"));
    std::vector<JmfMessage *> messages = messagesOf(*root);
    ASSERT_EQ(messages.size(), 2u);
    // Of the root's declarations, just foo reaches the message elements. An empty string from
    // getAttributeByPathName means here that velacrest, xsi2 and the default namespace were not
    // copied.
    for (JmfMessage *m : messages) {
        DOMElement *e = m->getElement();
        EXPECT_EQ(XMLUtil::getAttributeByPathName(e, "@xmlns:foo"), "urn:foo");
        EXPECT_EQ(XMLUtil::getAttributeByPathName(e, "@xmlns:velacrest"), "");
        EXPECT_EQ(XMLUtil::getAttributeByPathName(e, "@xmlns:xsi2"), "");
        EXPECT_EQ(XMLUtil::getAttributeByPathName(e, "@xmlns"), "");
    }
    EXPECT_EQ(text(*root, Jmf::SENDER_ID), "dev");
    EXPECT_EQ(text(*root, Jmf::DEV_ID), "d1");
    EXPECT_EQ(root->get(Jmf::VERSION)->next(), EVersion::_1_5);
    EXPECT_EQ(text(*root, Jmf::AGENT_VERSION), "2");
    // This value comes from the Comment named velacrest:ApiVersion, not from an attribute of the
    // root.
    EXPECT_EQ(text(*root, Jmf::JMF_API_VERSION_FROM_OBJECT), "1.0");

    // The received version can't be overwritten by a caller. Since set throws, it hasn't taken the
    // attribute over and the test must delete it.
    JmfAttribute *forged = new JmfAttribute(Jmf::JMF_API_VERSION_FROM_OBJECT, "9.9");
    EXPECT_EQ(codeOf([&] { root->set(forged); }), 1);
    delete forged;
    EXPECT_EQ(text(*root, Jmf::JMF_API_VERSION_FROM_OBJECT), "1.0");

    // Written again: each message once, the library's version in the Comment.
    for (int pass = 0; pass < 2; ++pass) {
        std::string written = root->toStr();
        std::unique_ptr<Jmf> back(factory.newJmf(written.c_str()));
        EXPECT_EQ(messagesOf(*back).size(), 2u);
        EXPECT_EQ(text(*back, Jmf::JMF_API_VERSION_FROM_OBJECT), "1.4.10 Drop 302");
        DOMElement *e = root->getElement();
        EXPECT_EQ(XMLUtil::getElementsByXPath(e, "Response").size(), 1u);
        EXPECT_EQ(XMLUtil::getElementsByXPath(e, "Signal").size(), 1u);
        EXPECT_EQ(XMLUtil::getElementsByXPath(e, "Comment").size(), 1u);
    }
    // A version that isn't recognised doesn't refuse the document; the attribute is just left out.
    std::unique_ptr<Jmf> bad(factory.newJmf("<JMF Version='1.6'><Query Type='Status'/></JMF>"));
    EXPECT_EQ(bad->get(Jmf::VERSION), nullptr);
}

// Both commands carry the same acknowledge attributes, but the second one drops them. This matches
// the dispatch table, where AbortQueueEntry has an Acknowledge class and SetQueueEntryPosition has
// none.
TEST_F(JmfRoot, CommandAcknowledgementsFollowTheClassTree) {
    std::unique_ptr<Jmf> root(factory.newJmf(
        "<JMF><Command Type='AbortQueueEntry' AcknowledgeURL='http://a' AcknowledgeType='Applied'/>"
        "<Command Type='SetQueueEntryPosition' AcknowledgeURL='http://a' "
        "AcknowledgeType='Applied'/></JMF>"));
    std::vector<JmfMessage *> messages = messagesOf(*root);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(text(*messages[0], JmfCommandMsg::ACKNOWLEDGE_URL), "http://a");
    EXPECT_NE(messages[0]->get(JmfCommandMsg::ACKNOWLEDGE_TYPE), nullptr);
    EXPECT_EQ(messages[1]->get(JmfCommandMsg::ACKNOWLEDGE_URL), nullptr);
    EXPECT_EQ(messages[1]->get(JmfCommandMsg::ACKNOWLEDGE_TYPE), nullptr);
}

TEST_F(JmfRoot, RootAroundAMessage) {
    DOMElement *query = XMLUtil::newElement("Query");
    XMLUtil::setAttributeByPathName(query, "@Type", "KnownDevices", 0);
    auto *message = new JmfQueryDevCapMsg(query, true);
    message->set(new JmfAttribute(JmfMessage::ID, "ID1"));
    // From here the root holds the message, so the test deletes neither the message nor the
    // attribute set on it.
    std::unique_ptr<Jmf> root(factory.newJmf(message));
    EXPECT_EQ(text(*root, Jmf::SENDER_ID), "host");
    EXPECT_EQ(root->get(Jmf::VERSION)->next(), EVersion::_1_4);
    // The time changes from run to run, so its presence is all that can be checked.
    EXPECT_NE(text(*root, Jmf::TIMESTAMP), "(none)");
    EXPECT_EQ(root->get(Jmf::DEV_ID), nullptr);
    EXPECT_EQ(root->get(Jmf::AGENT_NAME), nullptr);
    EXPECT_EQ(text(*root, Jmf::JMF_API_VERSION_FROM_OBJECT), "1.4.10 Drop 302");
    // Called for its effect on the element, which the checks below read; the string itself is
    // dropped.
    root->toStr();
    DOMElement *e = root->getElement();
    EXPECT_EQ(XMLUtil::getAttributeByPathName(e, "@xmlns"), "http://www.CIP4.org/JDFSchema_1_1");
    EXPECT_EQ(XMLUtil::getAttributeByPathName(e, "@xmlns:velacrest"), "VelaCrest");
    EXPECT_EQ(XMLUtil::getAttributeByPathName(e, "@xmlns:xsi"),
              "http://www.w3.org/2001/XMLSchema-instance");
    EXPECT_EQ(XMLUtil::getAttributeByPathName(e, "@SenderID"), "host");
    EXPECT_EQ(XMLUtil::getAttributeByPathName(e, "@Version"), "1.4");
    EXPECT_EQ(XMLUtil::getAttributeByPathName(e, "@DeviceID"), "");
    std::vector<std::string> children;
    for (DOMElement *c = e->getFirstElementChild(); c; c = c->getNextElementSibling())
        children.push_back(XMLUtil::getNodeName(c));
    // The message comes first and the version Comment is appended after it.
    EXPECT_EQ(children, (std::vector<std::string>{"Query", "Comment"}));
    EXPECT_EQ(XMLUtil::getAttributeByPathName(e, "Query/@ID"), "ID1");
    EXPECT_EQ(XMLUtil::getTextContent(XMLUtil::getElementByTagName(e, "Comment")),
              "1.4.10 Drop 302");
    EXPECT_EQ(XMLUtil::getAttributeByPathName(e, "Comment/@Name"), "velacrest:ApiVersion");
}

// Public JMF samples from a directory named by FERRIX_JMF_SAMPLES (skipped
// when unset): each is read or refused with a code, never anything worse.
TEST(JmfSamples, ReadOrRefusedWithACode) {
    const char *dir = std::getenv("FERRIX_JMF_SAMPLES");
    if (!dir) GTEST_SKIP() << "FERRIX_JMF_SAMPLES not set";
    JmfFactory factory("samples");
    int read = 0, refused = 0;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(dir)) {
        // The extension must match exactly, so files ending in ".JMF" are passed over.
        if (!entry.is_regular_file() || entry.path().extension() != ".jmf") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration. Binary mode
        // above hands over the bytes without newline translation.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        try {
            std::unique_ptr<Jmf> root(factory.newJmf(text.c_str()));
            // Writing is inside the try as well, so a root that reads but can't be written counts
            // as refused, not as read.
            root->toStr();
            ++read;
        } catch (const JtRuntimeException &) {
            // Just the library's own exception is counted. Any other type escapes the loop and
            // fails the test.
            ++refused;
        }
    }
    // The counts are for the person running the test and aren't checked, since they depend on the
    // samples supplied.
    std::printf("JMF samples: %d read, %d refused\n", read, refused);
}

} // namespace
