// Signals built from a query and its response: the head every signal has,
// the reference back to the query, the copied payloads and notifications,
// and that nothing is shared with the sources.
#include "ferrix.h"
#include "jmf_test_support.h"
#include "sheaf.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

using ferrix_test::className;
using ferrix_test::codeOf;

namespace {

// Matches may overlap, because the search goes on one character after the start of the last hit:
// "aa" is found twice in "aaa". The searched text must not be empty, or it would match at each
// position and give text.size() + 1.
size_t count(const std::string &text, const std::string &what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

using Builder = std::function<JmfMessage *(JmfFactory &, const EChannelMode *, bool, JmfMessage *,
                                           JmfMessage *, bool)>;

// One row ties a builder to the texts it is fed and to what its signal must then contain. The
// response text stops before its closing tag, so that a test can still put notifications inside
// it. The payload text is matched as a plain prefix and has to tell apart names that begin alike:
// the QueueEntry one ends in a blank because the query of that row also holds a QueueEntryDef.
struct Kind {
    const char *name;
    Builder build;
    const char *type;      // the signal's Type
    // The signal element itself is counted, so 1 means a signal without children. DevCap has 2
    // because its filter is written even without a query.
    size_t bareElements;   // elements without query and response
    const char *query;     // a query of the matching class, with ID='ID5'
    const char *response;  // a response with payload and two notifications
    const char *payload;   // an element the payload writes
    size_t payloadCount;   // how often the signal writes it
    const char *selection; // an element or attribute the selection writes
    const char *signalClass;
};

// Gives builders with different query and response classes one common signature, so that they fit
// in one table. The casts are not checked at run time: the texts of a row must parse to exactly
// the classes named in its BUILDER. A null source stays null through the cast, which lets the test
// without sources use the same lambdas.
#define BUILDER(member, Query, Response)                                                          \
    [](JmfFactory &f, const EChannelMode *mode, bool last, JmfMessage *q, JmfMessage *r,          \
       bool omit) {                                                                               \
        return f.member(mode, last, static_cast<Query *>(q), static_cast<Response *>(r), omit);   \
    }

// The two comment texts differ so that a test can tell from their positions whether the order was
// kept.
const char *const kNotes = "<Notification Class='Event'><Comment>first</Comment></Notification>"
                           "<Notification Class='Warning'><Comment>second</Comment></Notification>";

// The rows are built on the first call and kept for the whole run. DevStatus and DevCap share the
// message type, the response class and the signal class; they differ in the query class and in the
// filter that the query selects with, so their selection texts are what tells them apart.
const std::vector<Kind> &kinds() {
    static const std::vector<Kind> all = {
        {"DevStatus", BUILDER(newMessageSignalDevStatus, JmfQueryDevStatusMsg, JmfResponseDevQueryMsg),
         "KnownDevices", 1,
         "<Query Type='KnownDevices' ID='ID5'>"
         "<DeviceFilter DeviceDetails='Details'><Device DeviceID='d1'/></DeviceFilter></Query>",
         "<Response Type='KnownDevices' ID='r'><DeviceList><DeviceInfo DeviceID='a'/>"
         "<DeviceInfo DeviceID='b'/><DeviceInfo DeviceID='c'/></DeviceList>",
         "<DeviceInfo", 3, "DeviceDetails=\"Details\"", "JmfSignalDevStatusMsg"},
        {"DevCap", BUILDER(newMessageSignalDevCap, JmfQueryDevCapMsg, JmfResponseDevQueryMsg),
         "KnownDevices", 2,
         "<Query Type='KnownDevices' ID='ID5'><DeviceFilter DeviceDetails='Capability'>"
         "<Device DeviceID='cap1'/></DeviceFilter></Query>",
         "<Response Type='KnownDevices' ID='r'><DeviceList><DeviceInfo DeviceID='a'/>"
         "</DeviceList>",
         "<DeviceInfo", 1,
         "DeviceID=\"cap1\"", "JmfSignalDevStatusMsg"},
        {"DevAndJobs",
         BUILDER(newMessageSignalDevAndJobs, JmfQueryDevAndJobsMsg, JmfResponseDevAndJobsMsg),
         "Status", 1, "<Query Type='Status' ID='ID5'><StatusQuParams QueueEntryID='j7'/></Query>",
         "<Response Type='Status' ID='r'><DeviceInfo DeviceID='a'/>"
         "<DeviceInfo DeviceID='b'/>",
         "<DeviceInfo", 2, "j7", "JmfSignalDevAndJobsMsg"},
        {"JobStatus", BUILDER(newMessageSignalJobStatus, JmfQueryJobStatusMsg, JmfResponseJobStatusMsg),
         "QueueStatus", 2,
         "<Query Type='QueueStatus' ID='ID5'><QueueFilter MaxEntries='4'>"
         "<QueueEntryDef QueueEntryID='q1'/></QueueFilter></Query>",
         "<Response Type='QueueStatus' ID='r'><Queue DeviceID='dev' Status='Waiting'>"
         "<QueueEntry QueueEntryID='e1' Status='Waiting'/><QueueEntry QueueEntryID='e2' "
         "Status='Held'/></Queue>",
         "<QueueEntry ", 2, "MaxEntries=\"4\"", "JmfSignalJobStatusMsg"},
        {"ActiveSubscriptions",
         BUILDER(newMessageSignalActiveSubscriptions, JmfQueryActiveSubscriptionsMsg,
                 JmfResponseActiveSubscriptionsMsg),
         "KnownSubscriptions", 1,
         "<Query Type='KnownSubscriptions' ID='ID5'><SubscriptionFilter ChannelID='ch9'/></Query>",
         "<Response Type='KnownSubscriptions' ID='r'><SubscriptionInfo ChannelID='c1'/>"
         "<SubscriptionInfo ChannelID='c2'/>",
         "<SubscriptionInfo", 2, "ch9", "JmfSignalActiveSubscriptionsMsg"},
        {"Resources",
         BUILDER(newMessageSignalResources, JmfQueryResourcesMsg, JmfResponseResourcesMsg),
         "Resource", 1,
         "<Query Type='Resource' ID='ID5'><ResourceQuParams ResourceName='Media' Location='L1'/>"
         "<ResourceQuParams ResourceName='Ink' Location='L2'/></Query>",
         "<Response Type='Resource' ID='r'><ResourceInfo ResourceName='Media' Location='x' "
         "ProductID='p'/><ResourceInfo ResourceName='Ink' Location='y'/>",
         "<ResourceInfo", 2, "Location=\"L1\"", "JmfSignalResourcesMsg"},
    };
    return all;
}

// Runs its tests once for each row of kinds(). The signals come back as raw pointers that the
// tests take into a unique_ptr, while the messages from parse() belong to the root and must not be
// deleted one by one.
class SignalBuilders : public ::testing::TestWithParam<Kind> {
  protected:
    JmfFactory factory{"host"};

    // The messages of a JMF text, in order; the root holding them is given
    // back so that the test decides when they go.
    std::vector<JmfMessage *> parse(const std::string &body, std::unique_ptr<Jmf> &root) {
        // The body is wrapped in a root element because messages are read as parts of a document.
        // The joined string is a temporary that lives until the end of this statement, long enough
        // for the c_str() handed to newJmf.
        root.reset(factory.newJmf(("<JMF SenderID='dev' xmlns:velacrest='urn:velacrest'>" + body +
                                   "</JMF>")
                                      .c_str()));
        std::vector<JmfMessage *> messages;
        // The values are untyped pointers, so the cast relies on MESSAGES holding messages. The
        // body needs at least one, as the attribute is used without a null check.
        for (void *m : root->get(Jmf::MESSAGES)->getValues())
            messages.push_back(static_cast<JmfMessage *>(m));
        return messages;
    }

    // A signal without the attribute gives an empty text, so a test can state "no reference" as a
    // plain comparison. The first value alone is looked at.
    std::string refId(JmfMessage &signal) {
        JmfAttribute *a = signal.get(JmfSignalMsg::REF_ID);
        return a ? static_cast<const char *>(a->getValues().front()) : "";
    }
};

// With neither query nor response, a builder must still give a complete signal head. The omit flag
// is false here, so the missing refID comes from the missing query and not from a request to leave
// it out.
TEST_P(SignalBuilders, NoSourcesGiveTheHeadOnly) {
    const Kind &k = GetParam();
    std::unique_ptr<JmfMessage> s(k.build(factory, EChannelMode::RELIABLE, true, nullptr, nullptr,
                                          false));
    const std::string text = s->toStr();
    EXPECT_EQ(className(s.get()), k.signalClass);
    EXPECT_NE(text.find(std::string("Type=\"") + k.type + "\""), std::string::npos) << text;
    EXPECT_NE(text.find("xsi:type="), std::string::npos) << text;
    EXPECT_NE(text.find("ID=\""), std::string::npos) << text;
    EXPECT_NE(text.find("ChannelMode=\"Reliable\""), std::string::npos) << text;
    EXPECT_NE(text.find("LastRepeat=\"true\""), std::string::npos) << text;
    EXPECT_EQ(text.find("refID"), std::string::npos) << text;
    // Counts elements by taking closing tags and the XML declaration off the number of opening
    // angle brackets. A declaration, an outer element with its closing tag and one empty child
    // make four brackets; less one closing tag and one declaration, two elements remain.
    EXPECT_EQ(count(text, "<") - count(text, "</") - count(text, "<?"), k.bareElements) << text;
    // This filter is the second element counted for DevCap: the capability detail belongs to the
    // signal itself and does not depend on a query.
    if (std::string(k.name) == "DevCap") {
        EXPECT_NE(text.find("<DeviceFilter DeviceDetails=\"Capability\"/>"), std::string::npos)
            << text;
    }
}

TEST_P(SignalBuilders, ReferenceToTheQuery) {
    const Kind &k = GetParam();
    std::string noId = k.query;
    // Nine characters are the blank plus ID='ID5'. The leading blank keeps the search from
    // matching inside a longer name such as DeviceID. A query text without this exact part would
    // make replace throw, as find would return npos.
    noId.replace(noId.find(" ID='ID5'"), 9, "");
    struct Case {
        std::string query;
        bool omit;
        const char *refId;
    } cases[] = {{k.query, false, "ID5"}, {k.query, true, ""}, {noId, false, ""}};
    for (const Case &c : cases) {
        std::unique_ptr<Jmf> root;
        // The query belongs to root, which is declared before the signal and therefore outlives it
        // in each round.
        JmfMessage *q = parse(c.query, root).front();
        std::unique_ptr<JmfMessage> s(
            k.build(factory, EChannelMode::FIRE_AND_FORGET, false, q, nullptr, c.omit));
        EXPECT_EQ(refId(*s), c.refId) << c.query << " omit " << c.omit;
    }
}

// Query and response are destroyed before the signal is written: the
// signal holds its own copies of payload, selection and notifications.
TEST_P(SignalBuilders, CopiesOutliveTheirSources) {
    const Kind &k = GetParam();
    // The round without notifications shows that a response lacking them leaves no Notification
    // element in the signal.
    for (bool notes : {true, false}) {
        std::unique_ptr<Jmf> root;
        std::vector<JmfMessage *> m =
            parse(std::string(k.query) + k.response + (notes ? kNotes : "") + "</Response>", root);
        // Must stop the test on failure, because both messages are indexed next.
        ASSERT_EQ(m.size(), 2u);
        std::unique_ptr<JmfMessage> s(
            k.build(factory, EChannelMode::RELIABLE, false, m[0], m[1], false));
        // From here on the pointers in m dangle and must not be used. The text is written after
        // this on purpose: a pointer shared with the query or the response would now lead to freed
        // memory.
        root.reset();
        const std::string text = s->toStr();
        EXPECT_EQ(count(text, k.payload), k.payloadCount) << text;
        EXPECT_NE(text.find(k.selection), std::string::npos) << text;
        EXPECT_EQ(refId(*s), "ID5");
        EXPECT_EQ(count(text, "<Notification "), notes ? 2u : 0u) << text;
        if (notes) {
            EXPECT_LT(text.find("first"), text.find("second")) << text;
        }
        // The Resources row is the one whose response carries a ProductID. Its resource infos are
        // copied, two of them, but this attribute is not taken over into the signal.
        EXPECT_EQ(text.find("ProductID"), std::string::npos) << text;

        // Written in a document and read back, it is a signal of its class.
        std::unique_ptr<Jmf> sent(factory.newJmf(s.release()));
        std::unique_ptr<Jmf> back(factory.newJmf(sent->toStr().c_str()));
        const std::list<void *> read = back->get(Jmf::MESSAGES)->getValues();
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(className(static_cast<JmfMessage *>(read.front())), k.signalClass);
    }
}

// The row name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Each, SignalBuilders, ::testing::ValuesIn(kinds()),
                         [](const ::testing::TestParamInfo<Kind> &info) {
                             return std::string(info.param.name);
                         });

class SignalDetails : public ::testing::Test {
  protected:
    JmfFactory factory{"host"};
};

// A query may hold several device details, but the signal takes just the first. The second half
// checks that a capability query does not lead to a second filter beside the one the signal has
// anyway.
TEST_F(SignalDetails, FirstDeviceDetailsOnlyAndCapabilityFilters) {
    std::unique_ptr<JmfMessage> q(factory.newMessage(EMsgType::QUERY_DEV_STATUS));
    JmfAttribute *details = new JmfAttribute(JmfQueryDevStatusMsg::DEV_DETAILS, EDevDetails::DETAILS);
    details->addValue(const_cast<EDevDetails *>(EDevDetails::NONE));
    q->set(details);
    std::unique_ptr<JmfMessage> s(factory.newMessageSignalDevStatus(
        EChannelMode::RELIABLE, false, static_cast<JmfQueryDevStatusMsg *>(q.get()), nullptr, true));
    JmfAttribute *copied = s->get(JmfSignalDevStatusMsg::DEV_DETAILS);
    ASSERT_NE(copied, nullptr);
    // Comparing the lists compares addresses, which works because the enumeration values are
    // shared constants. It checks the length as well, so NONE must be gone.
    const std::list<void *> first = {const_cast<EDevDetails *>(EDevDetails::DETAILS)};
    EXPECT_EQ(copied->getValues(), first);

    std::unique_ptr<JmfMessage> cap(factory.newMessageQueryDevCap("cap1"));
    std::unique_ptr<JmfMessage> c(factory.newMessageSignalDevCap(
        EChannelMode::RELIABLE, false, static_cast<JmfQueryDevCapMsg *>(cap.get()), nullptr, false));
    JmfAttribute *filters = c->get(JmfSignalDevStatusMsg::DEV_FILTERS);
    ASSERT_NE(filters, nullptr);
    EXPECT_EQ(filters->getNumValues(), 1);
    EXPECT_EQ(count(c->toStr(), "DeviceID=\"cap1\""), 1u) << c->toStr();
}

// The counter is shared by the factories, so the test compares with its value at the start and not
// with fixed numbers. No other message may be made between the readings.
TEST_F(SignalDetails, NullChannelModeIsRefusedAndEverySignalTakesOneId) {
    const uint64_t before = JmfFactory::counter.load();
    EXPECT_EQ(codeOf([&] {
                  delete factory.newMessageSignalJobStatus(nullptr, false, nullptr, nullptr, false);
              }),
              1);
    // The refused call has used up an ID too: the count rises by one although no signal came back.
    // The two good calls below bring it to three.
    EXPECT_EQ(JmfFactory::counter.load(), before + 1);
    std::unique_ptr<JmfMessage> a(
        factory.newMessageSignalDevCap(EChannelMode::RELIABLE, false, nullptr, nullptr, false));
    std::unique_ptr<JmfMessage> b(
        factory.newMessageSignalResources(EChannelMode::RELIABLE, false, nullptr, nullptr, false));
    EXPECT_EQ(JmfFactory::counter.load(), before + 3);
}

// A job-ticket object that cannot be cloned is left out; the attribute
// goes when none is left, and other objects are carried as clones.
TEST_F(SignalDetails, UncloneableTicketObjectsAreLeftOut) {
    std::unique_ptr<JmfMessage> r(factory.newMessageResponseResources());
    // Builds a resource info around a Media object and, on request, takes its clone function away.
    // EXPECT is used because the ASSERT macros return without a value, which a lambda returning a
    // pointer does not allow.
    auto info = [&](bool cloneable) {
        sheaf_int_object_s *m = nullptr;
        EXPECT_EQ(newMedia(&m, "Plain"), 0);
        if (!cloneable) setCloneFunction(m, nullptr);
        JmfResourceInfo *i = factory.newResourceInfo();
        i->set(new JmfAttribute(JmfResourceInfo::RESOURCE_NAME, EResourceName::MEDIA));
        i->set(new JmfAttribute(JmfResourceInfo::SHEAF_OBJECT, m));
        return i;
    };
    // The info that cannot be cloned goes in first, so the checks below find it at the front of
    // the copies and the other at the back.
    JmfAttribute *infos = new JmfAttribute(JmfResponseResourcesMsg::RESOURCE_INFOS,
                                           static_cast<JmfObject *>(info(false)));
    infos->addValue(static_cast<JmfObject *>(info(true)));
    r->set(infos);
    std::unique_ptr<JmfMessage> s(factory.newMessageSignalResources(
        EChannelMode::RELIABLE, false, nullptr, static_cast<JmfResponseResourcesMsg *>(r.get()),
        false));
    // The response goes before the copies are looked at, so the Media text at the end can only
    // come from a clone.
    r.reset();
    const std::list<void *> copies = s->get(JmfSignalResourcesMsg::RESOURCE_INFOS)->getValues();
    ASSERT_EQ(copies.size(), 2u);
    auto *first = static_cast<JmfResourceInfo *>(copies.front());
    auto *second = static_cast<JmfResourceInfo *>(copies.back());
    EXPECT_NE(first->get(JmfResourceInfo::RESOURCE_NAME), nullptr);
    // The info itself survives with its resource name; just the attribute for the object is
    // missing, rather than being present with no values.
    EXPECT_EQ(first->get(JmfResourceInfo::SHEAF_OBJECT), nullptr);
    ASSERT_NE(second->get(JmfResourceInfo::SHEAF_OBJECT), nullptr);
    EXPECT_EQ(second->get(JmfResourceInfo::SHEAF_OBJECT)->getNumValues(), 1);
    EXPECT_NE(s->toStr().find("<Media"), std::string::npos) << s->toStr();
}

// A null on either side makes the call do nothing. The last call has both sides but a response
// without notifications, and it must not leave an empty attribute on the signal.
TEST_F(SignalDetails, PropagateNotificationsIgnoresNull) {
    std::unique_ptr<JmfMessage> r(factory.newMessageResponseJobStatus());
    std::unique_ptr<JmfMessage> s(
        factory.newMessageSignalJobStatus(EChannelMode::RELIABLE, false, nullptr, nullptr, false));
    factory.propagateNotifications(nullptr, s.get());
    factory.propagateNotifications(static_cast<JmfResponseMsg *>(r.get()), nullptr);
    factory.propagateNotifications(static_cast<JmfResponseMsg *>(r.get()), s.get());
    EXPECT_EQ(s->get(JmfSignalMsg::NOTIFICATION), nullptr);
}

} // namespace
