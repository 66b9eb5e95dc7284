// Device control, unknown messages and comments: the dispatch of received
// messages, their output, and the factory's builders of these classes.
#include "ferrix.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <list>
#include <memory>
#include <string>
#include <typeinfo>

namespace {

// Gives the demangled class name of the object itself, not of the pointer's static type, so a
// JmfMessage pointer can be checked against the exact class the factory made. A name that cannot
// be demangled becomes "?", which matches none of the expected names.
std::string className(const JmfObject *object) {
    int status = 0;
    // With a null buffer the demangler allocates the text with malloc, so it has to be released
    // with free, and only after it has been copied into the result.
    char *name = abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status);
    std::string result = name ? name : "?";
    std::free(name);
    return result;
}

// Reads the first value as C text. A missing attribute and one with an empty list both give
// "(none)". Values are untyped pointers, so use this only for text attributes; the cast cannot
// detect an int or a nested object.
std::string first(JmfObject &object, const JtAttrName &name) {
    JmfAttribute *attribute = object.get(name);
    const std::list<void *> values = attribute ? attribute->getValues() : std::list<void *>();
    return values.empty() ? "(none)" : static_cast<const char *>(values.front());
}

class DeviceControl : public ::testing::Test {
  protected:
    JmfFactory factory{"host"};

    // Wraps the body in a JMF root, parses it and returns its one message. The message belongs to
    // the document in root_, so the pointer may be used only until the next call, which replaces
    // that document.
    JmfMessage *message(const std::string &body) {
        root_.reset(factory.newJmf(("<JMF SenderID='dev'>" + body + "</JMF>").c_str()));
        const std::list<void *> messages = root_->get(Jmf::MESSAGES)->getValues();
        EXPECT_EQ(messages.size(), 1u);
        return static_cast<JmfMessage *>(messages.front());
    }
    std::unique_ptr<Jmf> root_;
};

} // namespace

// The class depends on the message's element, its Type and, for ShutDown, its parameters. Only the
// exact value 'Full' gives a shutdown: 'StandBy', lower case 'full' and missing parameters all
// give a pause. A ReturnCode turns even a Query or Signal into a response, as the last two rows
// show.
TEST_F(DeviceControl, DispatchOfReceivedMessages) {
    struct Case {
        std::string body;
        const char *cls;
        const char *type; // TYPE of an unknown message
    } cases[] = {
        {"<Command Type='ShutDown' ID='c'><ShutDownCmdParams ShutDownType='StandBy'/></Command>",
         "JmfPauseDevMsg", nullptr},
        {"<Command Type='ShutDown' ID='c'/>", "JmfPauseDevMsg", nullptr},
        {"<Command Type='ShutDown' ID='c'><ShutDownCmdParams ShutDownType='full'/></Command>",
         "JmfPauseDevMsg", nullptr},
        {"<Command Type='ShutDown' ID='c'><ShutDownCmdParams ShutDownType='Full'/></Command>",
         "JmfShutdownDevMsg", nullptr},
        {"<Command Type='WakeUp' ID='c'/>", "JmfResumeDevMsg", nullptr},
        {"<Query Type='ShutDown' ID='q'/>", "JmfUnknownMsg", "ShutDown"},
        {"<Acknowledge Type='WakeUp' ID='a'/>", "JmfUnknownMsg", "WakeUp"},
        {"<Command Type='NoSuchThing' ID='c'/>", "JmfUnknownMsg", "NoSuchThing"},
        {"<Response Type='NoSuchThing' ID='r'/>", "JmfResponseUnknownMsg", "NoSuchThing"},
        {"<Query Type='KnownDevices' ID='q' ReturnCode='5'/>", "JmfResponseUnknownMsg",
         "KnownDevices"},
        {"<Signal Type='WakeUp' ID='s' ReturnCode='5'/>", "JmfResponseUnknownMsg", "WakeUp"},
    };
    for (const auto &c : cases) {
        JmfMessage *m = message(c.body);
        ASSERT_TRUE(m) << c.body;
        EXPECT_EQ(className(m), c.cls) << c.body;
        // A null type marks a row whose class is known, so the class check is all it needs.
        if (c.type == nullptr) continue;
        // Both unknown classes have a TYPE constant of their own, and the attribute has to be
        // looked up with the one that belongs to the object's class.
        const JtAttrName &type = std::string(c.cls) == "JmfUnknownMsg" ? JmfUnknownMsg::TYPE
                                                                       : JmfResponseUnknownMsg::TYPE;
        EXPECT_EQ(first(*m, type), c.type) << c.body;
        // An unknown message has no type constant; its type survives only as the text in TYPE,
        // even where the word itself is known, as with WakeUp in an Acknowledge.
        EXPECT_EQ(m->getMessageType(), nullptr) << c.body;
    }
}

// Without an argument the builder answers as a Notification with return code 7. With "Foo" the
// given type is written as it is, and xsi:type is the same word behind "Response".
TEST_F(DeviceControl, UnknownCommandResponse) {
    struct Case {
        std::unique_ptr<JmfMessage> response;
        std::vector<std::string> present;
    };
    Case cases[2];
    cases[0].response.reset(factory.newMessageResponseUnknownCommand());
    cases[0].present = {"Type=\"Notification\"", "xsi:type=\"ResponseNotification\"",
                        "ReturnCode=\"7\""};
    cases[1].response.reset(factory.newMessageResponseUnknownCommand("Foo"));
    cases[1].present = {"Type=\"Foo\"", "xsi:type=\"ResponseFoo\""};
    for (auto &c : cases) {
        ASSERT_TRUE(c.response);
        const std::string out = c.response->toStr();
        // Each text is searched for separately, so the order of the attributes in the output does
        // not matter here.
        for (const auto &text : c.present) EXPECT_NE(out.find(text), std::string::npos) << out;
    }
}

// The return code decides what is written, not what is held: code 0 writes the queue and the
// device info, code 6 leaves both out of the text, and in both cases the object still has its
// DEV_INFO.
TEST_F(DeviceControl, PauseOrShutdownResponseOutput) {
    for (int code : {0, 6}) {
        JmfMessage *response = message("<Response Type='ShutDown' ID='r' ReturnCode='" +
                                       std::to_string(code) +
                                       "'><Queue Status='Held'/><DeviceInfo DeviceID='D1'/>"
                                       "</Response>");
        // Stops the test on a wrong class, because the attribute name and the cast below hold only
        // for this one.
        ASSERT_EQ(className(response), "JmfResponsePauseOrShutdownDevMsg");
        const std::string out = response->toStr();
        if (code == 0) {
            // The Queue in the input has only a Status; the DeviceID written on it comes from the
            // DeviceInfo beside it.
            EXPECT_NE(out.find("<Queue DeviceID=\"D1\" Status=\"Held\"/>"), std::string::npos)
                << out;
            // The input gives no DeviceStatus, so "Unknown" is the default filled in by the
            // reader.
            EXPECT_NE(out.find("DeviceStatus=\"Unknown\""), std::string::npos) << out;
        } else {
            EXPECT_EQ(out.find("<Queue"), std::string::npos) << out;
            EXPECT_EQ(out.find("<DeviceInfo"), std::string::npos) << out;
        }
        JmfAttribute *info = response->get(JmfResponsePauseOrShutdownDevMsg::DEV_INFO);
        ASSERT_TRUE(info);
        auto *devInfo = static_cast<JmfDevInfo *>(info->getValues().front());
        EXPECT_TRUE(devInfo->get(JmfDevInfo::DEV_STATUS)); // the default stays
    }
    // The resume response drops its DeviceInfo when any return code fails.
    JmfMessage *resume = message("<Response Type='WakeUp' ID='r' ReturnCode='6'>"
                                 "<DeviceInfo DeviceID='D2'/></Response>");
    ASSERT_EQ(className(resume), "JmfResponseResumeDevMsg");
    EXPECT_TRUE(resume->get(JmfResponseResumeDevMsg::DEV_INFO));
    EXPECT_EQ(resume->toStr().find("<DeviceInfo"), std::string::npos);
}

TEST_F(DeviceControl, CommentsWithAndWithoutText) {
    std::unique_ptr<JmfCommentDescription> with(factory.newCommentDescription("abc"));
    ASSERT_TRUE(with);
    with->set(new JmfAttribute(JmfComment::LANGUAGE, "en"));
    const std::string out = with->toStr();
    EXPECT_NE(out.find("<Comment Language=\"en\" Name=\"Description\">abc</Comment>"),
              std::string::npos)
        << out;
    std::unique_ptr<JmfCommentDescription> without(factory.newCommentDescription(""));
    ASSERT_TRUE(without);
    // Without text the description leaves out its Name attribute too, while "abc" above was
    // written with Name="Description".
    EXPECT_EQ(without->toStr().find("Name="), std::string::npos);

    // A copy takes text and language and outlives its source.
    std::unique_ptr<JmfComment> copy(new JmfComment(with.get()));
    // The source is destroyed before the copy is read, so a copy that merely pointed into it would
    // fail here.
    with.reset();
    EXPECT_EQ(first(*copy, JmfComment::TEXT), "abc");
    EXPECT_EQ(first(*copy, JmfComment::LANGUAGE), "en");
    // A null source is accepted and gives a comment without content, which is written without a
    // Name.
    JmfComment empty(nullptr);
    EXPECT_EQ(empty.toStr().find("Name="), std::string::npos);
}

// The leading "@" or "#" is part of the constant's text. Here TYPE, TEXT and LANGUAGE, read as
// text in the tests above, carry "@", and DEV_INFO, which holds a nested object, has no prefix.
TEST(DeviceControlNames, ConstantsMatchTheirRows) {
    struct Case {
        const JtAttrName &name;
        const char *text;
    } cases[] = {
        {JmfResponsePauseOrShutdownDevMsg::QUEUE_STATUS,
         "#JmfResponsePauseOrShutdownDevMsg-QUEUE_STATUS"},
        {JmfResponsePauseOrShutdownDevMsg::DEV_INFO, "JmfResponsePauseOrShutdownDevMsg-DEV_INFO"},
        {JmfResponseResumeDevMsg::DEV_INFO, "JmfResponseResumeDevMsg-DEV_INFO"},
        {JmfUnknownMsg::TYPE, "@JmfUnknownMsg-TYPE"},
        {JmfResponseUnknownMsg::TYPE, "@JmfResponseUnknownMsg-TYPE"},
        {JmfComment::TEXT, "@JmfComment-TEXT"},
        {JmfComment::LANGUAGE, "@JmfComment-LANGUAGE"},
    };
    for (const auto &c : cases) {
        EXPECT_STREQ(c.name.toString(), c.text);
        EXPECT_EQ(c.name.getMaximumNrCharactersSupported(), 0u) << c.text;
    }
}

namespace {

// The written element of a built message, or null.
std::string writtenAt(JmfObject &object, const char *path) {
    // Writes the object first, since the path is looked up in its element and not in its
    // attributes. Where the path leads to nothing the tests expect an empty string.
    object.toStr();
    return XMLUtil::getAttributeByPathName(object.getElement(), path);
}

// The value is stored as a pointer to int, unlike the text attributes. A missing code gives -1, so
// it cannot pass for the success code 0.
int returnCode(JmfObject &object) {
    JmfAttribute *code = object.get(JmfResponseMsg::RETURN_CODE);
    return code && !code->getValues().empty() ? *static_cast<int *>(code->getValues().front())
                                              : -1;
}

} // namespace

TEST_F(DeviceControl, BuildersOfTheseMessagesMatchTheirLists) {
    std::unique_ptr<JmfMessage> pause(factory.newMessageCommandPauseDevice());
    EXPECT_EQ(className(pause.get()), "JmfPauseDevMsg");
    EXPECT_EQ(writtenAt(*pause, "ShutDownCmdParams/@ShutDownType"), "StandBy");
    // Looks at the element as the writtenAt call just before left it, so keep these two in this
    // order.
    EXPECT_TRUE(XMLUtil::getElementByPathName(pause->getElement(), "QueueFilter"));
    std::unique_ptr<JmfMessage> shutdown(factory.newMessageCommandShutdownDev());
    EXPECT_EQ(className(shutdown.get()), "JmfShutdownDevMsg");
    EXPECT_EQ(writtenAt(*shutdown, "ShutDownCmdParams/@ShutDownType"), "Full");
    std::unique_ptr<JmfMessage> resume(factory.newMessageCommandResumeDevice());
    EXPECT_EQ(className(resume.get()), "JmfResumeDevMsg");
    // A path that starts with "@" reads an attribute of the message's own element.
    EXPECT_EQ(writtenAt(*resume, "@Type"), "WakeUp");

    std::unique_ptr<JmfMessage> resumed(factory.newMessageResponseResumeDevice());
    EXPECT_EQ(className(resumed.get()), "JmfResponseResumeDevMsg");
    EXPECT_EQ(returnCode(*resumed), 0);
    JmfAttribute *info = resumed->get(JmfResponseResumeDevMsg::DEV_INFO);
    ASSERT_TRUE(info);
    auto *devInfo = static_cast<JmfDevInfo *>(info->getValues().front());
    // The builder has no device to name, so the attribute is absent rather than empty.
    EXPECT_EQ(devInfo->get(JmfDevInfo::DEV_ID), nullptr);
    // The stored value is the EDevStatus constant itself, so comparing the pointers is enough.
    EXPECT_EQ(devInfo->get(JmfDevInfo::DEV_STATUS)->getValues().front(), EDevStatus::UNKNOWN);

    std::unique_ptr<JmfMessage> paused(
        factory.newMessage(EMsgType::RESPONSE_PAUSE_OR_SHUTDOWN_DEV));
    EXPECT_EQ(returnCode(*paused), 0);
    EXPECT_EQ(writtenAt(*paused, "Queue/@Status"), "Running");
    // An empty id falls back to the name the fixture gave its factory: "D7" is written as "D7", ""
    // as "host", on the queue and the device info alike.
    struct Case {
        const char *id;
        const char *written;
    } ids[] = {{"D7", "D7"}, {"", "host"}};
    for (const auto &c : ids) {
        std::unique_ptr<JmfMessage> r(factory.newMessageResponsePauseOrShutdownDev(c.id));
        EXPECT_EQ(writtenAt(*r, "Queue/@DeviceID"), c.written) << c.id;
        EXPECT_EQ(writtenAt(*r, "DeviceInfo/@DeviceID"), c.written) << c.id;
    }
}

TEST_F(DeviceControl, BuildersOfTheDeviceQueriesMatchTheirLists) {
    struct Case {
        std::unique_ptr<JmfMessage> query;
        const char *cls;
        const char *details;  // DeviceFilter/@DeviceDetails as written
        const char *deviceId; // DeviceFilter/Device/@DeviceID as written
    };
    std::list<std::string> ids = {"a", "b"};
    // An empty device id counts as none, so the first two rows expect the same output. An empty
    // expected text means that nothing is written at that path.
    Case cases[] = {
        {std::unique_ptr<JmfMessage>(factory.newMessageQueryDevCap()), "JmfQueryDevCapMsg",
         "Capability", ""},
        {std::unique_ptr<JmfMessage>(factory.newMessageQueryDevCap("")), "JmfQueryDevCapMsg",
         "Capability", ""},
        {std::unique_ptr<JmfMessage>(factory.newMessageQueryDevCap("dev")), "JmfQueryDevCapMsg",
         "Capability", "dev"},
        {std::unique_ptr<JmfMessage>(factory.newMessageQueryDevIDs()), "JmfQueryDevStatusMsg", "",
         ""},
        {std::unique_ptr<JmfMessage>(factory.newMessageQueryDevIDs(&ids)),
         "JmfQueryDevStatusMsg", "", "a"},
    };
    for (auto &c : cases) {
        ASSERT_TRUE(c.query);
        EXPECT_EQ(className(c.query.get()), c.cls);
        EXPECT_EQ(writtenAt(*c.query, "DeviceFilter/@DeviceDetails"), c.details);
        EXPECT_EQ(writtenAt(*c.query, "DeviceFilter/Device/@DeviceID"), c.deviceId);
    }
    // The path lookup above sees only the first device, "a"; the filter count shows that "b" was
    // taken over as well.
    JmfAttribute *filters = cases[4].query->get(JmfQueryDevStatusMsg::DEV_FILTERS);
    ASSERT_TRUE(filters);
    EXPECT_EQ(filters->getValues().size(), 2u);

    std::unique_ptr<JmfMessage> response(factory.newMessageResponseDevCap());
    EXPECT_EQ(className(response.get()), "JmfResponseDevQueryMsg");
    EXPECT_EQ(returnCode(*response), 0);
    std::unique_ptr<JmfDevInfo> info(factory.newDevInfo("x"));
    EXPECT_EQ(first(*info, JmfDevInfo::DEV_ID), "x");
    EXPECT_EQ(info->get(JmfDevInfo::DEV_STATUS)->getValues().front(), EDevStatus::UNKNOWN);
    // Here an empty id leaves DEV_ID unset; the host name is not put in its place as it is in the
    // pause response.
    std::unique_ptr<JmfDevInfo> anonymous(factory.newDevInfo(""));
    EXPECT_EQ(anonymous->get(JmfDevInfo::DEV_ID), nullptr);
    std::unique_ptr<JmfDevFilter> filter(factory.newDevFilter("f"));
    EXPECT_EQ(first(*filter, JmfDevFilter::DEV_ID), "f");
    std::unique_ptr<JmfModule> module(factory.newModule());
    EXPECT_NE(module->toStr().find("<Module ModuleIndex=\"0\" ModuleType=\"RIP\"/>"),
              std::string::npos);
}
