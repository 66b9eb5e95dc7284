// Calibration, subscription, event, notification and supported-message
// classes: what they read from received messages, what they write, and
// their copies.
#include "ferrix.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Takes the name from typeid of the object behind the pointer, so a test sees the exact dynamic
// class, where a dynamic_cast would also accept a subclass. __cxa_demangle allocates its result
// with malloc, hence std::free and not delete. It returns null on failure, which gives "?" here,
// and freeing null does nothing.
std::string className(const JmfObject *object) {
    int status = 0;
    char *name = abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status);
    std::string result = name ? name : "?";
    std::free(name);
    return result;
}

// Copies the list of pointers, not the objects they point to. A missing attribute and one without
// values both come back as an empty list, so a test that must tell them apart cannot use this
// helper. The caller has to cast each pointer to the type that the attribute really holds, as void
// pointers allow no check.
std::list<void *> values(JmfObject &object, const JtAttrName &name) {
    JmfAttribute *attribute = object.get(name);
    return attribute ? attribute->getValues() : std::list<void *>();
}

// Works only for attributes whose values are C strings, because the cast is unchecked. An
// attribute without values gives "(none)", which keeps a failed comparison readable.
std::string firstText(JmfObject &object, const JtAttrName &name) {
    const std::list<void *> v = values(object, name);
    return v.empty() ? "(none)" : static_cast<const char *>(v.front());
}

// Works only for attributes holding EAttribute constants. The texts keep the order of the values,
// so comparing whole vectors also checks order.
std::vector<std::string> enumTexts(JmfObject &object, const JtAttrName &name) {
    std::vector<std::string> texts;
    for (void *v : values(object, name))
        texts.push_back(static_cast<const EAttribute *>(v)->toNormalizedString());
    return texts;
}

// Moves on by one character after each hit, so overlapping matches count too: "aa" occurs twice in
// "aaa". Searching for "<Name" counts start tags only, since an end tag begins with "</".
size_t count(const std::string &text, const std::string &what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Holds one received document at a time. GoogleTest builds a new fixture for each test, so no
// document carries over from one test to the next.
class MessageFamilies : public ::testing::Test {
  protected:
    // Declared before root_, so it is destroyed after the document it produced.
    JmfFactory factory{"host"};

    // Wraps the body in a JMF root that binds the velacrest prefix and parses it; the body must
    // contain exactly one message. The pointer returned is borrowed from the document in root_.
    // The next call replaces that document, so finish with a message, and with the objects read
    // from it, before calling again.
    JmfMessage *message(const std::string &body) {
        root_.reset(factory.newJmf(("<JMF SenderID='dev' xmlns:velacrest='urn:velacrest'>" + body +
                                    "</JMF>")
                                       .c_str()));
        const std::list<void *> messages = root_->get(Jmf::MESSAGES)->getValues();
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and so need a
        // void function.
        EXPECT_EQ(messages.size(), 1u);
        return static_cast<JmfMessage *>(messages.front());
    }
    // Owner of the latest document. Tests reset it early to prove that a copy does not lean on its
    // source.
    std::unique_ptr<Jmf> root_;
};

} // namespace

// The class depends on the element and Type together: StopPersistentChannel is known as a Command
// and as a Response but not as a Query. The prefix counts as well: with velacrest,
// ApplyCalibration is recognised, while vc, which the root does not declare, leads to the unknown
// class. The Events response here has ReturnCode 5 and no definitions and must become the unknown
// response; NotificationFilterAndDefinitions reads definitions from one with ReturnCode 2.
TEST_F(MessageFamilies, DispatchOfReceivedMessages) {
    struct Case {
        std::string body;
        const char *cls;
    } cases[] = {
        {"<Command Type='velacrest:ApplyCalibration' ID='c'/>", "JmfApplyCalibrationMsg"},
        {"<Response Type='velacrest:SubmitColorMeasurementData' ID='r'/>",
         "JmfResponseSubmitColorMeasurementDataMsg"},
        {"<Command Type='vc:ApplyCalibration' ID='c'/>", "JmfUnknownMsg"},
        {"<Command Type='StopPersistentChannel' ID='c'/>", "JmfStopSubscriptionMsg"},
        {"<Query Type='StopPersistentChannel' ID='q'/>", "JmfUnknownMsg"},
        {"<Response Type='StopPersistentChannel' ID='r'/>", "JmfResponseStopSubscriptionMsg"},
        {"<Signal Type='KnownSubscriptions' ID='s'/>", "JmfSignalActiveSubscriptionsMsg"},
        {"<Response Type='Events' ID='r' ReturnCode='5'/>", "JmfResponseUnknownMsg"},
        {"<Response Type='KnownMessages' ID='r'/>", "JmfResponseSupportedMessagesMsg"},
    };
    for (const auto &c : cases) {
        JmfMessage *m = message(c.body);
        // className dereferences the pointer, so a null message has to end the test here.
        ASSERT_TRUE(m) << c.body;
        EXPECT_EQ(className(m), c.cls) << c.body;
    }
}

// Covers reading a partly filled command, the effect of the return code on the measurement result,
// and the arguments that the factory methods refuse.
TEST_F(MessageFamilies, CalibrationCommandsAndColourMeasurementResult) {
    JmfMessage *apply =
        message("<Command Type='velacrest:ApplyCalibration' ID='c'><velacrest:CalibrationParams "
                "MediaCatalogID='m1'/></Command>");
    // The value sits on the nested CalibrationParams element but is read through the message
    // itself. CalibrationTypeName was not sent, so it has no value, and writing the message must
    // leave it out altogether.
    EXPECT_EQ(firstText(*apply, JmfApplyCalibrationMsg::MEDIA_CATALOG_ID), "m1");
    EXPECT_EQ(firstText(*apply, JmfApplyCalibrationMsg::CALIBRATION_TYPE_NAME), "(none)");
    const std::string applied = apply->toStr();
    EXPECT_NE(applied.find("MediaCatalogID=\"m1\""), std::string::npos);
    EXPECT_EQ(applied.find("CalibrationTypeName"), std::string::npos);

    // The result element is written for code 0 and when there is no code at all; 5 and 2 suppress
    // it.
    struct Case {
        const char *returnCode; // null: no return code
        bool result;
    } cases[] = {{"0", true}, {"5", false}, {nullptr, true}, {"2", false}};
    for (const auto &c : cases) {
        std::unique_ptr<JmfMessage> r(factory.newMessageResponseSubmitColorMeasurementData());
        r->set(new JmfAttribute(JmfResponseSubmitColorMeasurementDataMsg::CALIBRATION_DATA, "cd"));
        // Clears whatever code the factory may have set, so that the null row really runs without
        // one.
        r->remove(JmfResponseMsg::RETURN_CODE);
        if (c.returnCode) {
            int code = std::atoi(c.returnCode);
            // The local code goes out of scope before toStr runs, so this row depends on the
            // attribute keeping its own value.
            r->set(new JmfAttribute(JmfResponseMsg::RETURN_CODE, &code));
        }
        const std::string out = r->toStr();
        EXPECT_EQ(out.find("velacrest:ColorMeasurementResult") != std::string::npos, c.result)
            << (c.returnCode ? c.returnCode : "none") << out;
        // The calibration data must appear and vanish together with its element.
        EXPECT_EQ(out.find("CalibrationData=\"cd\"") != std::string::npos, c.result);
    }

    // A failing code must still be written on the discard response itself.
    std::unique_ptr<JmfMessage> discard(factory.newMessageResponseDiscardCalibration());
    int failed = 3;
    discard->set(new JmfAttribute(JmfResponseMsg::RETURN_CODE, &failed));
    EXPECT_NE(discard->toStr().find("ReturnCode=\"3\""), std::string::npos);

    // The calls are stored as functions so that each one runs, and throws, inside the try block of
    // the loop below.
    struct Refused {
        const char *what;
        std::function<JmfMessage *()> build;
    } refused[] = {
        {"apply type", [&] { return factory.newMessageCommandApplyCalibration("", "m"); }},
        {"apply media", [&] { return factory.newMessageCommandApplyCalibration("t", ""); }},
        {"measure data", [&] { return factory.newMessageCommandSubmitColorMeasurementData("", "m"); }},
        {"discard", [&] { return factory.newMessageCommandDiscardCalibration(""); }},
    };
    for (const auto &c : refused) {
        try {
            // A message that is built after all is still owned and freed, and ADD_FAILURE lets the
            // remaining rows run.
            std::unique_ptr<JmfMessage> m(c.build());
            ADD_FAILURE() << c.what;
        } catch (const JtRuntimeException &e) {
            EXPECT_EQ(e.getCode(), 1) << c.what;
        }
    }
}

// Reading keeps both entries whatever the return code, but writing depends on it: a Response with
// code 3 drops them, while a Signal with the same code writes both.
TEST_F(MessageFamilies, SubscriptionEntriesByReturnCode) {
    // The first entry carries Family, MessageType and a nested Subscription; the second has only
    // its two IDs, which shows what is written for values that were not sent.
    const std::string entries = "<SubscriptionInfo ChannelID='c1' SenderID='s' Family='Query' "
                                "MessageType='Resource'><Subscription URL='http://h/a' "
                                "ChannelMode='FireAndForget Reliable'/></SubscriptionInfo>"
                                "<SubscriptionInfo ChannelID='c2' SenderID='s'/>";
    struct Case {
        std::string element;
        const char *returnCode;
        size_t written;
    } cases[] = {
        {"Response", "0", 2},
        {"Response", "3", 0},
        {"Signal", "3", 2},
    };
    for (const auto &c : cases) {
        JmfMessage *m = message("<" + c.element + " Type='KnownSubscriptions' ID='x' ReturnCode='" +
                                c.returnCode + "'>" + entries + "</" + c.element + ">");
        // Response and Signal classes each have their own name for the list, so the key must
        // follow the element.
        const JtAttrName &list = c.element == "Response"
                                     ? JmfResponseActiveSubscriptionsMsg::SUBSCRIPTION_ENTRIES
                                     : JmfSignalActiveSubscriptionsMsg::SUBSCRIPTION_ENTRIES;
        ASSERT_EQ(values(*m, list).size(), 2u) << c.element << c.returnCode;
        const std::string out = m->toStr();
        EXPECT_EQ(count(out, "<SubscriptionInfo"), c.written) << out;
        // Each written entry gets Family "Signal", both the one received as "Query" and the one
        // received without a Family.
        EXPECT_EQ(count(out, "Family=\"Signal\""), c.written) << out;
        EXPECT_EQ(out.find("Family=\"Query\""), std::string::npos);
    }

    // The shared @Type "Resource" reads as the first constant registered.
    auto *entry = static_cast<JmfActiveSubscriptionEntry *>(
        values(*message("<Signal Type='KnownSubscriptions' ID='x'>" + entries + "</Signal>"),
               JmfSignalActiveSubscriptionsMsg::SUBSCRIPTION_ENTRIES)
            .front());
    EXPECT_EQ(enumTexts(*entry, JmfActiveSubscriptionEntry::MESSAGE_TYPE),
              std::vector<std::string>{"Resource"});
    auto *subscription = static_cast<JmfSubscription *>(
        values(*entry, JmfActiveSubscriptionEntry::SUBSCRIPTION).front());
    // The source holds both modes, which is the contrast for the copy checked below.
    EXPECT_EQ(enumTexts(*subscription, JmfSubscription::CHANNEL_MODES),
              (std::vector<std::string>{"FireAndForget", "Reliable"}));

    // Copies keep the first value only and outlive their document.
    std::unique_ptr<JmfActiveSubscriptionEntry> copy(new JmfActiveSubscriptionEntry(entry));
    // Drops the document before the copy is read. From here on entry and subscription must not be
    // used.
    root_.reset();
    EXPECT_EQ(firstText(*copy, JmfActiveSubscriptionEntry::CHANNEL_ID), "c1");
    auto *copied = static_cast<JmfSubscription *>(
        values(*copy, JmfActiveSubscriptionEntry::SUBSCRIPTION).front());
    // Of "FireAndForget Reliable" only the first mode is left in the copy, and the nested
    // subscription was copied along with its entry.
    EXPECT_EQ(enumTexts(*copied, JmfSubscription::CHANNEL_MODES),
              std::vector<std::string>{"FireAndForget"});
    EXPECT_EQ(firstText(*copied, JmfSubscription::URL), "http://h/a");
    const std::string out = copy->toStr();
    EXPECT_NE(out.find("Family=\"Signal\""), std::string::npos) << out;
    EXPECT_NE(out.find("ChannelMode=\"FireAndForget\""), std::string::npos) << out;
}

// Every attribute here has a single value, so a copy that keeps only first values loses nothing
// and must compare equal to its source.
TEST_F(MessageFamilies, SubscriptionCopyKeepsEveryKind) {
    JmfMessage *m = message("<Query Type='Events' ID='q'><Subscription URL='http://h/b' "
                            "RepeatTime='1.5' RetryPolicy='RetryForever' ChannelMode='Reliable' "
                            "MinDelayTime='PT30S'/></Query>");
    auto *source = static_cast<JmfSubscription *>(values(*m, JmfQueryMsg::SUBSCRIPTION).front());
    std::unique_ptr<JmfSubscription> copy(new JmfSubscription(source));
    EXPECT_TRUE(copy->objectsEqual(source, copy.get())) << copy->toStr();
    // An unreadable duration leaves that attribute out, not the message.
    JmfMessage *bad = message("<Query Type='Events' ID='q'><Subscription URL='http://h/c' "
                              "MinDelayTime='soon'/></Query>");
    // The second message call has replaced the document, so source is no longer valid at this
    // point; the copy still is.
    auto *kept = static_cast<JmfSubscription *>(values(*bad, JmfQueryMsg::SUBSCRIPTION).front());
    EXPECT_EQ(firstText(*kept, JmfSubscription::URL), "http://h/c");
    EXPECT_TRUE(values(*kept, JmfSubscription::MIN_DELAY_TIME).empty());
    // A null source is allowed and gives a subscription that still writes its element.
    std::unique_ptr<JmfSubscription> empty(new JmfSubscription(nullptr));
    EXPECT_NE(empty->toStr().find("<Subscription"), std::string::npos);
}

// The params flag says whether StopPersChParams must be written. Command and Subscription must
// appear in both rows.
TEST_F(MessageFamilies, StopPersistentChannel) {
    struct Case {
        std::string url;
        bool params;
    } cases[] = {{"http://h/stop", true}, {"", false}};
    for (const auto &c : cases) {
        std::unique_ptr<JmfMessage> stop(
            factory.newMessageStopSubscription(c.url, factory.newSubscription("http://h/sub")));
        EXPECT_EQ(stop->getMessageType(), EMsgType::STOP_SUBSCRIPTION);
        // The message is written as a Command element, yet its class does not derive from
        // JmfCommandMsg. Code that looks for commands with that cast will not find it.
        EXPECT_EQ(dynamic_cast<JmfCommandMsg *>(stop.get()), nullptr);
        const std::string out = stop->toStr();
        EXPECT_NE(out.find("<Command"), std::string::npos) << out;
        // The search text includes the first attribute, so URL must directly follow the element
        // name.
        EXPECT_NE(out.find("<Subscription URL=\"http://h/sub\""), std::string::npos) << out;
        EXPECT_EQ(out.find("<StopPersChParams") != std::string::npos, c.params) << out;
        if (c.params) {
            EXPECT_NE(out.find("URL=\"" + c.url + "\""), std::string::npos) << out;
        }
    }
}

// Checks which values survive writing and copying: both classes do, whereas a received SignalTypes
// "Status" is written as "all".
TEST_F(MessageFamilies, NotificationFilterAndDefinitions) {
    JmfMessage *q = message("<Query Type='Events' ID='q'><NotificationFilter Classes='Error "
                            "Warning' SignalTypes='Status'/></Query>");
    auto *filter = static_cast<JmfNotificationFilter *>(
        values(*q, JmfQueryEventsMsg::NOTIFICATION_FILTER).front());
    const std::string out = q->toStr();
    EXPECT_NE(out.find("Classes=\"Error Warning\""), std::string::npos) << out;
    EXPECT_NE(out.find("SignalTypes=\"all\""), std::string::npos) << out;
    // Unlike the channel modes of a subscription, both notification classes survive the copy, in
    // order.
    std::unique_ptr<JmfNotificationFilter> filterCopy(new JmfNotificationFilter(filter));
    EXPECT_EQ(enumTexts(*filterCopy, JmfNotificationFilter::NOTIFICATION_CLASSES),
              (std::vector<std::string>{"Error", "Warning"}));

    JmfMessage *r = message("<Response Type='Events' ID='r' ReturnCode='2'>"
                            "<NotificationDef SignalType='Status'/>"
                            "<NotificationDef SignalType='QueueStatus'/>"
                            "<NotificationDef SignalType='Nothing'/></Response>");
    const std::list<void *> defs = values(*r, JmfResponseEventsMsg::NOTIFICATION_DEFS);
    // Stops the test before front() is called on a list that might have no elements.
    ASSERT_EQ(defs.size(), 3u);
    auto *def = static_cast<JmfNotificationDef *>(defs.front());
    EXPECT_EQ(enumTexts(*def, JmfNotificationDef::SIGNAL_TYPE), std::vector<std::string>{"Status"});
    // All three definitions are written back, although the response has ReturnCode 2 and one of
    // them names the type "Nothing".
    EXPECT_EQ(count(r->toStr(), "<NotificationDef"), 3u);
    std::unique_ptr<JmfNotificationDef> defCopy(new JmfNotificationDef(def));
    EXPECT_EQ(enumTexts(*defCopy, JmfNotificationDef::SIGNAL_TYPE),
              std::vector<std::string>{"Status"});

    // Null sources again give objects that write their element; the definition then has no
    // SignalType.
    std::unique_ptr<JmfNotificationDef> emptyDef(new JmfNotificationDef(nullptr));
    std::unique_ptr<JmfNotificationFilter> emptyFilter(new JmfNotificationFilter(nullptr));
    EXPECT_NE(emptyDef->toStr().find("<NotificationDef"), std::string::npos);
    EXPECT_EQ(emptyDef->toStr().find("SignalType="), std::string::npos);
    EXPECT_NE(emptyFilter->toStr().find("<NotificationFilter"), std::string::npos);
}

// The first notification has two classes, a nested error and two comments, so that its copy can be
// checked for what it keeps and what it drops.
TEST_F(MessageFamilies, NotificationCommentsAndErrorId) {
    JmfMessage *r = message(
        "<Response Type='Events' ID='r'><Notification Class='Warning Error' QueueEntryID='q1' "
        "TimeStamp='t'><Error ErrorID='E42'/><Comment>first</Comment><Comment>second</Comment>"
        "</Notification><Notification Class='Event'/></Response>");
    const std::list<void *> notes = values(*r, JmfResponseMsg::NOTIFICATION);
    ASSERT_EQ(notes.size(), 2u);
    auto *note = static_cast<JmfNotification *>(notes.front());
    ASSERT_EQ(values(*note, JmfNotification::DESCRIPTIONS).size(), 2u);
    EXPECT_EQ(className(static_cast<JmfObject *>(values(*note, JmfNotification::DESCRIPTIONS).front())),
              "JmfCommentDescription");

    std::unique_ptr<JmfNotification> copy(new JmfNotification(note));
    root_.reset();
    // The source said "Warning Error"; the copy keeps the first class only, though it keeps both
    // comments below.
    EXPECT_EQ(enumTexts(*copy, JmfNotification::CLASS), std::vector<std::string>{"Warning"});
    // ErrorID is set on the nested Error element, but is read from the notification.
    EXPECT_EQ(firstText(*copy, JmfNotification::ERROR_ID), "E42");
    // JOBID is the name under which the received QueueEntryID is found.
    EXPECT_EQ(firstText(*copy, JmfNotification::JOBID), "q1");
    const std::list<void *> comments = values(*copy, JmfNotification::DESCRIPTIONS);
    ASSERT_EQ(comments.size(), 2u);
    for (void *c : comments)
        EXPECT_EQ(className(static_cast<JmfObject *>(c)), "JmfCommentDescription");
    const std::string out = copy->toStr();
    // The leading ">" matches the end of the start tag, so attributes on Comment do not disturb
    // the search.
    const size_t a = out.find(">first</Comment>"), b = out.find(">second</Comment>");
    EXPECT_NE(a, std::string::npos) << out;
    EXPECT_NE(b, std::string::npos) << out;
    // npos is the largest size_t, so a missing second comment would pass this line alone; the two
    // checks above rule that out.
    EXPECT_LT(a, b);
    // The received comments had no Name; writing adds Name="Description" to each.
    EXPECT_EQ(count(out, "Name=\"Description\""), 2u) << out;
    EXPECT_NE(out.find("ErrorID=\"E42\""), std::string::npos) << out;

    // Without an error ID no Error element may be written.
    std::unique_ptr<JmfNotification> bare(factory.newNotification(nullptr));
    EXPECT_EQ(bare->toStr().find("<Error"), std::string::npos);
    std::unique_ptr<JmfNotification> empty(new JmfNotification(nullptr));
    EXPECT_NE(empty->toStr().find("<Notification"), std::string::npos);
}

// Flags that are false must be written as "false" and not left out.
TEST_F(MessageFamilies, SupportedMessages) {
    std::unique_ptr<JmfMessage> q(
        factory.newMessageQuerySupportedMessages(true, false, false, true, false, nullptr));
    const std::string out = q->toStr();
    for (const char *flag : {"ListCommands=\"true\"", "ListQueries=\"false\"",
                             "ListRegistrations=\"false\"", "ListSignals=\"true\"",
                             "Persistent=\"false\""})
        EXPECT_NE(out.find(flag), std::string::npos) << flag << out;

    // ReturnCode 4 does not suppress these entries, unlike the subscription entries of a Response
    // with code 3.
    JmfMessage *r = message("<Response Type='KnownMessages' ID='r' ReturnCode='4'>"
                            "<MessageService Type='Status' Query='true' Persistent='true'/>"
                            "<MessageService Type='KnownMessages' Query='true'/></Response>");
    const std::list<void *> entries =
        values(*r, JmfResponseSupportedMessagesMsg::MESSAGE_ENTRIES);
    ASSERT_EQ(entries.size(), 2u);
    auto *entry = static_cast<JmfMessageServiceEntry *>(entries.front());
    // The value is stored as a bool, so the pointer has to be cast to that type and not read as
    // text.
    EXPECT_TRUE(*static_cast<bool *>(values(*entry, JmfMessageServiceEntry::PERSISTENT).front()));
    EXPECT_EQ(count(r->toStr(), "<MessageService"), 2u);
}
