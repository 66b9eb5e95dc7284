// Device-and-job status, queue status and the queue model: reading received
// messages, writing queries, responses and entries, and copies.
#include "ferrix.h"

#include <gtest/gtest.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include <cstdio>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

// Gives the values of an attribute as a vector that can be indexed. An absent attribute and one
// without values both give an empty vector; tests that need to tell them apart call get directly.
// The pointers still belong to the object.
std::vector<void *> values(JmfObject &object, const JtAttrName &name) {
    JmfAttribute *attribute = object.get(name);
    if (!attribute) return {};
    // Kept in one variable because begin and end have to come from the same list.
    const std::list<void *> all = attribute->getValues();
    return std::vector<void *>(all.begin(), all.end());
}

// The first value of an attribute as text, whatever its kind.
std::string shown(JmfObject &object, const JtAttrName &name) {
    JmfAttribute *attribute = object.get(name);
    std::vector<void *> all = values(object, name);
    // This also covers an absent attribute, since values is empty then. The attribute pointer is
    // not used before this return.
    if (all.empty() || !all.front()) return "(none)";
    void *v = all.front();
    switch (attribute->getTypeOfAttribute()) {
    case JmfAttribute::STRING:
        return static_cast<const char *>(v);
    case JmfAttribute::ENUMERATION:
        return static_cast<const EAttribute *>(v)->toNormalizedString();
    case JmfAttribute::INTEGER:
        return std::to_string(*static_cast<int *>(v));
    case JmfAttribute::DOUBLE: {
        char text[32];
        // The %g format drops trailing zeros, so an amount of 1 is shown as 1 and 12.5 as 12.5.
        std::snprintf(text, sizeof text, "%g", *static_cast<double *>(v));
        return text;
    }
    case JmfAttribute::BOOLEAN:
        return *static_cast<bool *>(v) ? "true" : "false";
    default:
        return "?";
    }
}

// Gives a nested object, or null when there are too few values. The cast is not checked, so the
// name has to be that of an attribute holding JMF objects.
JmfObject *child(JmfObject &object, const JtAttrName &name, std::size_t index = 0) {
    std::vector<void *> all = values(object, name);
    return index < all.size() ? static_cast<JmfObject *>(all[index]) : nullptr;
}

// Reads from the DOM element of the object and not from its attribute list. The tests therefore
// call toStr first, so that the element reflects what was set.
std::string at(JmfObject &object, const std::string &path) {
    return XMLUtil::getAttributeByPathName(object.getElement(), path);
}

std::size_t count(JmfObject &object, const std::string &name) {
    return XMLUtil::getElementsByTagName(object.getElement(), name, false).size();
}

// A received element alone, read by the class under test.
struct Parsed {
    // The parse call fills in the source and the parser through these two pointers, and the
    // destructor deletes both.
    XMLUtil::MemBufInputSource *source = nullptr;
    XMLUtil::XercesDOMParser *parser = nullptr;
    XMLUtil::DOMElement *root = nullptr;
    // The members are null before the body runs, so the destructor can delete them even if the
    // call leaves them unset.
    explicit Parsed(const std::string &text) { root = XMLUtil::parse(text, &source, &parser); }
    ~Parsed() {
        // A Xerces parser owns the document it built, so root and objects that rely on it must not
        // be used after this.
        delete parser;
        delete source;
    }
};

// Provides a factory and one received JMF document at a time for the tests.
class StatusQueue : public ::testing::Test {
  protected:
    JmfFactory factory{"host"};

    // Wraps the body in a JMF root that declares the velacrest prefix, so bodies can use
    // attributes of that namespace. The message returned belongs to root_ and lives only until the
    // next call of this function, which replaces the document.
    JmfMessage *message(const std::string &body) {
        root_.reset(factory.newJmf(("<JMF SenderID='dev' xmlns:velacrest='urn:v'>" + body +
                                    "</JMF>")
                                       .c_str()));
        std::vector<void *> messages = values(*root_, Jmf::MESSAGES);
        // Not fatal, because the function returns a value. An empty list therefore gives null
        // below, and callers check for it.
        EXPECT_EQ(messages.size(), 1u);
        return messages.empty() ? nullptr : static_cast<JmfMessage *>(messages.front());
    }
    // Owns the document received last. Resetting it destroys the message and the objects below it.
    std::unique_ptr<Jmf> root_;
};

} // namespace

// Each case parses a message, uses a Pick to go from the message to one object in it, and compares
// a single attribute of that object as text. The second half checks lists and their order, then
// the separate queue model.
TEST_F(StatusQueue, ReadsReceivedMessages) {
    using Pick = std::function<JmfObject *(JmfMessage &)>;
    Pick self = [](JmfMessage &m) -> JmfObject * { return &m; };
    // Signals and queries keep the same kind of object under different attribute names, so the
    // type of the message selects the name.
    Pick statusQuery = [](JmfMessage &m) {
        return child(m, m.getMessageType() == EMsgType::SIGNAL_DEV_AND_JOB_STATUS
                            ? JmfSignalDevAndJobsMsg::STATUS_QUERY
                            : JmfQueryDevAndJobsMsg::STATUS_QUERY);
    };
    Pick device = [](JmfMessage &m) { return child(m, JmfResponseDevAndJobsMsg::DEVS_AND_JOBS); };
    // Captures device by value and passes on null when there is no device, so a failed lookup ends
    // at the assertion in the loop and not in a bad access.
    Pick phase = [device](JmfMessage &m) {
        JmfObject *d = device(m);
        return d ? child(*d, JmfDevAndJobs::JOB_PHASE) : nullptr;
    };
    Pick entry = [](JmfMessage &m) { return child(m, JmfResponseJobStatusMsg::QUEUE_ENTRIES); };
    // Two parameter elements of which only the first counts: the job ID has to be j1 and the
    // details Brief.
    const std::string twoParams = "<Query Type='Status' ID='q'><StatusQuParams JobDetails='Brief' "
                                  "QueueEntryID='j1'/><StatusQuParams JobDetails='None' "
                                  "QueueEntryID='j2'/></Query>";
    auto deviceInfo = [](const std::string &attributes, const std::string &content) {
        return "<Response Type='Status' ID='r'><DeviceInfo " + attributes + ">" + content +
               "</DeviceInfo></Response>";
    };
    auto queue = [](const std::string &content) {
        return "<Response Type='QueueStatus' ID='r'>" + content + "</Response>";
    };
    // Several bodies hold a word outside the enumeration, such as Every, Busy or Stuck, or a text
    // where a number belongs, such as many. Such an attribute is left unset and does not spoil its
    // neighbours: Amount is still read as 12.5 next to a bad PercentCompleted.
    struct Case {
        // Some bodies settle which of several sources counts. A DeviceID on Device is not taken
        // for the ID of the DeviceInfo, and velacrest:JobName goes before DescriptiveName, which
        // is used only when the former is absent.
        std::string body;
        Pick pick;
        // A reference, so the constants are not copied into the table; whatever is bound here has
        // to outlive the loop.
        const JtAttrName &name;
        std::string expected;
    } cases[] = {
        {twoParams, statusQuery, JmfStatusQuery::JOBID, "j1"},
        {twoParams, statusQuery, JmfStatusQuery::JOB_DETAILS, "Brief"},
        {"<Query Type='Status' ID='q'><StatusQuParams JobDetails='Every' DeviceDetails='Details' "
         "velacrest:DoNotFilterNonJMFJobs='true'/></Query>",
         statusQuery, JmfStatusQuery::JOB_DETAILS, "(none)"},
        {"<Query Type='Status' ID='q'><StatusQuParams DeviceDetails='Details' "
         "velacrest:DoNotFilterNonJMFJobs='true'/></Query>",
         statusQuery, JmfStatusQuery::DO_NOT_FILTER_NON_JMF_JOBS, "true"},
        {"<Signal Type='Status' ID='s'><DeviceInfo/><StatusQuParams JobDetails='None'/></Signal>",
         statusQuery, JmfStatusQuery::JOB_DETAILS, "None"},
        {deviceInfo("DeviceStatus='Running'", ""), device, JmfDevAndJobs::DEV_STATUS, "Running"},
        {deviceInfo("DeviceStatus='Busy'", ""), device, JmfDevAndJobs::DEV_STATUS, "(none)"},
        {deviceInfo("", "<Device DeviceID='x' Manufacturer='M'/>"), device, JmfDevAndJobs::DEV_ID,
         "(none)"},
        {deviceInfo("", "<Device DeviceID='x' Manufacturer='M'/>"), device,
         JmfDevAndJobs::MANUFACTURER, "M"},
        {deviceInfo("", "<JobPhase Status='InProgress' JobPartID='p1' Amount='12.5'/>"), phase,
         JmfJobPhase::STATUS, "InProgress"},
        {deviceInfo("", "<JobPhase Status='Printing'/>"), phase, JmfJobPhase::STATUS, "(none)"},
        {deviceInfo("", "<JobPhase Status='InProgress' JobPartID='p1' Amount='12.5'/>"), phase,
         JmfJobPhase::JOB_PARTID_APPLICATION, "p1"},
        {deviceInfo("", "<JobPhase Amount='12.5' PercentCompleted='many'/>"), phase,
         JmfJobPhase::AMOUNT, "12.5"},
        {deviceInfo("", "<JobPhase Amount='12.5' PercentCompleted='many'/>"), phase,
         JmfJobPhase::PERCENT_COMPLETED, "(none)"},
        {queue("<Queue DeviceID='d' Status='Held'><QueueEntry QueueEntryID='e1' "
               "DescriptiveName='dn' velacrest:JobName='vj'/></Queue>"),
         entry, JmfQueueEntry::JOBNAME, "vj"},
        {queue("<Queue><QueueEntry DescriptiveName='dn' Status='Held' JobPartID='jp'/></Queue>"),
         entry, JmfQueueEntry::JOBNAME, "dn"},
        {queue("<Queue><QueueEntry DescriptiveName='dn' Status='Held' JobPartID='jp'/></Queue>"),
         entry, JmfQueueEntry::STATUS, "Held"},
        {queue("<Queue><QueueEntry DescriptiveName='dn' Status='Held' JobPartID='jp'/></Queue>"),
         entry, JmfQueueEntry::JOB_PARTID_APPLICATION, "jp"},
        {queue("<Queue DeviceID='d' Status='Held'/>"), self, JmfResponseJobStatusMsg::DEV_ID, "d"},
        {queue("<Queue DeviceID='d' Status='Held'/>"), self, JmfResponseJobStatusMsg::QUEUE_STATUS,
         "Held"},
        {queue("<Queue Status='Stuck'/>"), self, JmfResponseJobStatusMsg::QUEUE_STATUS, "(none)"},
        {"<Signal Type='QueueStatus' ID='s'><Queue DeviceID='d' Status='Full'/>"
         "<QueueFilter MaxEntries='5'><QueueEntryDef QueueEntryID='a'/></QueueFilter></Signal>",
         self, JmfSignalJobStatusMsg::MAX_ENTRIES, "5"},
        {"<Signal Type='QueueStatus' ID='s'><Queue DeviceID='d' Status='Full'/>"
         "<QueueFilter MaxEntries='5'><QueueEntryDef QueueEntryID='a'/></QueueFilter></Signal>",
         self, JmfSignalJobStatusMsg::QUEUE_STATUS, "Full"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body + " " + c.name.toString());
        // Replaces the document of the previous case, so pointers from one pass must not be kept
        // for the next.
        JmfMessage *m = message(c.body);
        ASSERT_TRUE(m);
        JmfObject *object = c.pick(*m);
        ASSERT_TRUE(object);
        EXPECT_EQ(shown(*object, c.name), c.expected);
    }

    // Lists: only the first StatusQuParams; only entries nested in the first
    // Queue; DeviceInfo children in order, each with its modules and phases.
    JmfMessage *m = message(twoParams);
    // The second StatusQuParams is ignored entirely instead of becoming a second value.
    EXPECT_EQ(values(*m, JmfQueryDevAndJobsMsg::STATUS_QUERY).size(), 1u);
    m = message(queue("<QueueEntry QueueEntryID='loose'/><Queue><QueueEntry QueueEntryID='a'/>"
                      "<QueueEntry QueueEntryID='b'/></Queue><Queue><QueueEntry/></Queue>"));
    // Of the four entries in the message, the loose one and the one in the second Queue do not
    // count. Fatal, because the next line uses the first entry without checking it.
    ASSERT_EQ(values(*m, JmfResponseJobStatusMsg::QUEUE_ENTRIES).size(), 2u);
    EXPECT_EQ(shown(*entry(*m), JmfQueueEntry::JOBID), "a");
    m = message("<Response Type='Status' ID='r'><DeviceInfo DeviceID='1'><JobPhase/><JobPhase/>"
                "<Device><Module/><Module/></Device><Device><Module/></Device></DeviceInfo>"
                "<DeviceInfo DeviceID='2'/></Response>");
    ASSERT_EQ(values(*m, JmfResponseDevAndJobsMsg::DEVS_AND_JOBS).size(), 2u);
    JmfObject *first = device(*m);
    EXPECT_EQ(values(*first, JmfDevAndJobs::JOB_PHASE).size(), 2u);
    // Modules are gathered over all Device elements of one DeviceInfo: two from the first and one
    // from the second make three.
    EXPECT_EQ(values(*first, JmfDevAndJobs::MODULES).size(), 3u);
    JmfObject *second = child(*m, JmfResponseDevAndJobsMsg::DEVS_AND_JOBS, 1);
    EXPECT_EQ(shown(*second, JmfDevAndJobs::DEV_ID), "2");
    // Without matching children the attribute itself is missing, rather than present with an empty
    // list.
    EXPECT_EQ(second->get(JmfDevAndJobs::MODULES), nullptr);
    EXPECT_EQ(second->get(JmfDevAndJobs::JOB_PHASE), nullptr);
    m = message(queue(""));
    // A response without a Queue leaves both attributes unset and is still accepted as a message.
    EXPECT_EQ(m->get(JmfResponseJobStatusMsg::QUEUE_ENTRIES), nullptr);
    EXPECT_EQ(m->get(JmfResponseJobStatusMsg::QUEUE_STATUS), nullptr);
    m = message("<Query Type='QueueStatus' ID='q'><QueueFilter><QueueEntryDef QueueEntryID='a'/>"
                "<QueueEntryDef QueueEntryID='b'/></QueueFilter></Query>");
    EXPECT_EQ(values(*m, JmfQueryJobStatusMsg::QUEUE_ENTRY_DEFS).size(), 2u);

    // The queue model: job entries in order, the status as text and as
    // enumeration (an unknown word only as text).
    Parsed parsed("<Queue DeviceID='d' Status='Waiting'><QueueEntry QueueEntryID='a' "
                  "Status='Suspended'/><QueueEntry QueueEntryID='b' Status='Odd'/></Queue>");
    ASSERT_TRUE(parsed.root);
    // Made from the DOM that parsed holds. As parsed is declared first, it is destroyed after this
    // queue.
    JmfQueue read(parsed.root, false);
    EXPECT_EQ(shown(read, JmfQueue::STATUS), "Waiting");
    ASSERT_EQ(values(read, JmfQueue::JOB_ENTRIES).size(), 2u);
    JmfObject *a = child(read, JmfQueue::JOB_ENTRIES, 0);
    JmfObject *b = child(read, JmfQueue::JOB_ENTRIES, 1);
    EXPECT_EQ(shown(*a, JmfJobEntry::STATUS), "Suspended");
    EXPECT_EQ(shown(*b, JmfJobEntry::STATUS), "(none)");
    // The enumeration has no value for Odd, but the received word is kept under this name, which
    // is built from text here. The writing tests rely on it to put an unknown status back.
    EXPECT_EQ(shown(*b, JtAttrName("@JmfJobEntry-STATUS", 0)), "Odd");
}

TEST_F(StatusQueue, WritesDeviceAndJobStatus) {
    // A failed response is written without its device states, which it keeps.
    for (int code : {1, 0}) {
        std::unique_ptr<JmfMessage> response(factory.newMessageResponseDevAndJobs());
        // A new response has no return code at all, which is different from a code of 0.
        EXPECT_EQ(response->get(JmfResponseMsg::RETURN_CODE), nullptr);
        response->set(new JmfAttribute(JmfResponseMsg::RETURN_CODE, &code));
        // Held by a smart pointer while the second value is added. The release call below then
        // passes the attribute on to the response.
        std::unique_ptr<JmfAttribute> list(new JmfAttribute(
            JmfResponseDevAndJobsMsg::DEVS_AND_JOBS, factory.newDevAndJobs(EDevStatus::IDLE)));
        list->addValue(factory.newDevAndJobs(EDevStatus::DOWN));
        response->set(list.release());
        // Called for its effect on the DOM, which count reads next; the text itself is not needed.
        response->toStr();
        EXPECT_EQ(count(*response, "DeviceInfo"), code == 0 ? 2u : 0u) << code;
        // The values are counted after writing, to show that leaving the device states out of the
        // output does not remove them from the object.
        EXPECT_EQ(values(*response, JmfResponseDevAndJobsMsg::DEVS_AND_JOBS).size(), 2u);
    }

    // The device id goes into Device only when a Device element is written.
    std::unique_ptr<JmfDevAndJobs> info(factory.newDevAndJobs(EDevStatus::RUNNING));
    info->set(new JmfAttribute(JmfDevAndJobs::DEV_ID, "d1"));
    std::string out = info->toStr();
    EXPECT_EQ(at(*info, "@DeviceID"), "d1");
    // The ID alone is written on DeviceInfo and is no reason to create a Device child.
    EXPECT_EQ(count(*info, "Device"), 0u) << out;
    // A manufacturer needs a Device element. Once there is one, the ID is written there as well,
    // so the same object gives a different result on its second output.
    info->set(new JmfAttribute(JmfDevAndJobs::MANUFACTURER, "M"));
    out = info->toStr();
    EXPECT_EQ(at(*info, "Device/@DeviceID"), "d1") << out;
    EXPECT_EQ(at(*info, "Device/@Manufacturer"), "M") << out;

    // Modules are numbered on every output; job phases sit under DeviceInfo
    // with JobPartID on the phase itself.
    JmfMessage *m = message("<Response Type='Status' ID='r'><DeviceInfo DeviceID='1' "
                            "DeviceStatus='Idle'><JobPhase JobPartID='p'/><Device ModelNumber='X'>"
                            "<Module ModuleIndex='4'/><Module/></Device></DeviceInfo></Response>");
    ASSERT_TRUE(m);
    // The received index 4 is not kept: the two modules come out as 0 and 1 by position. The RIP
    // type is written although neither received module has one.
    out = m->toStr();
    for (const char *part :
         {"<Module ModuleIndex=\"0\" ModuleType=\"RIP\"/><Module ModuleIndex=\"1\"",
          "<JobPhase JobPartID=\"p\"/>", "ModelNumber=\"X\"", "DeviceStatus=\"Idle\""})
        EXPECT_NE(out.find(part), std::string::npos) << part << "\n" << out;
}

TEST_F(StatusQueue, WritesQueueStatusQueriesAndResponses) {
    // A query with nothing set still gets a filter element with its details at Brief.
    std::unique_ptr<JmfMessage> bare(factory.newMessageQueryJobStatus());
    EXPECT_NE(bare->toStr().find("<QueueFilter QueueEntryDetails=\"Brief\"/>"), std::string::npos)
        << bare->toStr();

    // The filter attributes stand beside the entry definitions, in any order
    // of the attributes in the object; of two preview usages one is written.
    for (bool limitFirst : {true, false}) {
        // A new query for each order. The limit goes in either before or after the entry
        // definitions, and both ways have to give the same single filter.
        std::unique_ptr<JmfMessage> query(factory.newMessageQueryJobStatus());
        // The attribute is given the address of this variable, which stays in scope until the
        // query has been written.
        int ten = 10;
        auto limit = [&] {
            query->set(new JmfAttribute(JmfQueryJobStatusMsg::MAX_ENTRIES, &ten));
        };
        if (limitFirst) limit();
        std::unique_ptr<JmfAttribute> defs(
            new JmfAttribute(JmfQueryJobStatusMsg::QUEUE_ENTRY_DEFS, factory.newQueueEntryDef("a")));
        defs->addValue(factory.newQueueEntryDef("b"));
        query->set(defs.release());
        if (!limitFirst) limit();
        std::unique_ptr<JmfAttribute> usages(
            new JmfAttribute(JmfQueryJobStatusMsg::PREVIEW_USAGES, EPreviewUsages::THUMBNAIL));
        // The constant points to a const object and addValue takes a plain pointer, so the cast is
        // needed to add the same usage twice.
        usages->addValue(const_cast<EPreviewUsages *>(EPreviewUsages::THUMBNAIL));
        query->set(usages.release());
        const std::string out = query->toStr();
        // A second filter would mean that the limit and the entry definitions had each created
        // their own element.
        EXPECT_EQ(count(*query, "QueueFilter"), 1u) << out;
        EXPECT_EQ(at(*query, "QueueFilter/@MaxEntries"), "10") << out;
        EXPECT_EQ(at(*query, "QueueFilter/@QueueEntryDetails"), "Brief") << out;
        // The usage was added twice, but the word has to appear once.
        EXPECT_EQ(at(*query, "QueueFilter/@PreviewUsages"), "ThumbNail") << out;
        EXPECT_NE(out.find("<QueueEntryDef QueueEntryID=\"a\"/><QueueEntryDef QueueEntryID=\"b\"/>"),
                  std::string::npos)
            << out;
    }

    // A failed response drops its queue, but keeps its entries.
    for (int code : {0, 7}) {
        // A return code of 0 means success here. With 7 the queue has to be missing from the
        // output.
        std::unique_ptr<JmfMessage> response(factory.newMessageResponseJobStatus());
        response->set(new JmfAttribute(JmfResponseMsg::RETURN_CODE, &code));
        response->set(new JmfAttribute(JmfResponseJobStatusMsg::DEV_ID, "dev"));
        std::unique_ptr<JmfAttribute> entries(
            new JmfAttribute(JmfResponseJobStatusMsg::QUEUE_ENTRIES,
                             factory.newQueueEntry("e1", EQueueEntryStatus::RUNNING)));
        entries->addValue(factory.newQueueEntry("e2", EQueueEntryStatus::WAITING));
        response->set(entries.release());
        const std::string out = response->toStr();
        EXPECT_EQ(count(*response, "Queue"), code == 0 ? 1u : 0u) << out;
        if (code == 0) {
            EXPECT_EQ(at(*response, "Queue/@DeviceID"), "dev");
            // The test sets no status for the queue itself, yet a successful response is expected
            // to be written with Running.
            EXPECT_EQ(at(*response, "Queue/@Status"), "Running");
            EXPECT_NE(out.find("QueueEntryID=\"e1\""), std::string::npos) << out;
        }
        // Holds for both codes: what is left out of the output stays in the object.
        EXPECT_EQ(values(*response, JmfResponseJobStatusMsg::QUEUE_ENTRIES).size(), 2u);
    }

    // A signal keeps its queue and writes both parts.
    JmfMessage *signal = message(
        "<Signal Type='QueueStatus' ID='s'><Queue DeviceID='d' Status='Full'><QueueEntry "
        "QueueEntryID='e'/></Queue><QueueFilter MaxEntries='5'><QueueEntryDef QueueEntryID='a'/>"
        "</QueueFilter></Signal>");
    ASSERT_TRUE(signal);
    // Writes the received signal back without changing anything in it first.
    const std::string out = signal->toStr();
    EXPECT_EQ(at(*signal, "Queue/@Status"), "Full") << out;
    EXPECT_EQ(at(*signal, "Queue/@DeviceID"), "d") << out;
    EXPECT_EQ(at(*signal, "QueueFilter/@MaxEntries"), "5") << out;
    // The received filter has no details, so Brief is filled in on output here too, next to the
    // limit that was received.
    EXPECT_EQ(at(*signal, "QueueFilter/@QueueEntryDetails"), "Brief") << out;
    EXPECT_EQ(count(*signal, "Queue"), 1u) << out;
}

// Shows how the status of an entry and that of its JobPhase follow from the status, the details
// and the amount. A status that was set goes before the one derived from the details: Running with
// Pause stays Running, while the phase becomes Stopped. Details without a mapping leave the entry
// status alone.
TEST_F(StatusQueue, WritesJobEntryStatuses) {
    double amount = 3;
    struct Case {
        const char *name;
        // Null when the caller sets no status; the entry status then has to come from the details,
        // as JobHeld gives Held.
        const EQueueEntryStatus *status;
        const char *details;
        // An amount gives the phase a status only in some cases: with Running it becomes
        // InProgress, with Removed it gets none.
        bool withAmount;
        std::string entryStatus;
        std::string phaseStatus;
    } cases[] = {
        {"held details", nullptr, "JobHeld", false, "Held", "Waiting"},
        {"pause keeps running", EQueueEntryStatus::RUNNING, "Pause", false, "Running", "Stopped"},
        {"removed with amount", EQueueEntryStatus::REMOVED, nullptr, true, "Removed", ""},
        {"running alone", EQueueEntryStatus::RUNNING, nullptr, false, "Running", ""},
        {"running with amount", EQueueEntryStatus::RUNNING, nullptr, true, "Running", "InProgress"},
        {"unmapped details", EQueueEntryStatus::HELD, "Printing", false, "Held", ""},
        {"completed details", nullptr, "JobCompletedWithWarnings", false, "Completed",
         "Completed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<JmfJobEntry> entry(factory.newJobEntryElement("j"));
        if (c.status) entry->set(new JmfAttribute(JmfJobEntry::STATUS, c.status));
        if (c.details) entry->set(new JmfAttribute(JmfJobEntry::STATUS_DETAILS, c.details));
        if (c.withAmount) entry->set(new JmfAttribute(JmfJobEntry::AMOUNT, &amount));
        const std::string out = entry->toStr();
        EXPECT_EQ(at(*entry, "@Status"), c.entryStatus) << out;
        EXPECT_EQ(at(*entry, "JobPhase/@Status"), c.phaseStatus) << out;
    }

    // A received status is written back, an unknown word too; a status the
    // caller sets on a received entry replaces it.
    Parsed parsed("<Queue><QueueEntry QueueEntryID='a' Status='Waiting'/>"
                  "<QueueEntry QueueEntryID='b' Status='Odd'/></Queue>");
    ASSERT_TRUE(parsed.root);
    JmfQueue queue(parsed.root, false);
    // The entries come back as plain JMF objects. The downcast holds because a JmfQueue keeps job
    // entries under this name.
    auto *a = static_cast<JmfJobEntry *>(child(queue, JmfQueue::JOB_ENTRIES, 0));
    auto *b = static_cast<JmfJobEntry *>(child(queue, JmfQueue::JOB_ENTRIES, 1));
    a->toStr();
    EXPECT_EQ(at(*a, "@Status"), "Waiting");
    b->toStr();
    // Odd cannot be expressed by the enumeration, so the text kept from reading has to be the
    // source of what is written.
    EXPECT_EQ(at(*b, "@Status"), "Odd");
    for (JmfJobEntry *entry : {a, b}) {
        // For b this also has to displace the kept word. If the raw text still came first, the
        // output would say Odd and ignore the new status.
        entry->set(new JmfAttribute(JmfJobEntry::STATUS, EQueueEntryStatus::ABORTED));
        const std::string out = entry->toStr();
        EXPECT_EQ(at(*entry, "@Status"), "Aborted") << out;
    }
}

TEST_F(StatusQueue, WritesQueueEntries) {
    JmfMessage *m = message("<Response Type='QueueStatus' ID='r'><Queue><QueueEntry "
                            "QueueEntryID='e' DescriptiveName='dn' velacrest:JobName='vj'/>"
                            "</Queue></Response>");
    ASSERT_TRUE(m);
    JmfObject *entry = child(*m, JmfResponseJobStatusMsg::QUEUE_ENTRIES);
    // The entry is read with both names, of which the velacrest one counts. It is written as
    // DescriptiveName, so vj replaces dn and the separate JobName attribute disappears.
    std::string out = entry->toStr();
    EXPECT_EQ(at(*entry, "@DescriptiveName"), "vj") << out;
    EXPECT_EQ(out.find("JobName"), std::string::npos) << out;
    EXPECT_EQ(count(*entry, "Preview"), 0u) << out;

    std::unique_ptr<JmfQueueEntry> preview(factory.newQueueEntry("p", EQueueEntryStatus::HELD));
    out = preview->toStr();
    // A new entry has no preview, and no Preview element may appear merely because its other
    // attributes could be filled in.
    EXPECT_EQ(count(*preview, "Preview"), 0u) << out;
    // The URL is what causes the Preview element. Its file type and usage are then written
    // although the caller set neither.
    preview->set(new JmfAttribute(JmfQueueEntry::PREVIEW_URL, "http://d/p.png"));
    out = preview->toStr();
    EXPECT_EQ(at(*preview, "Preview/@URL"), "http://d/p.png") << out;
    EXPECT_EQ(at(*preview, "Preview/@PreviewFileType"), "PNG") << out;
    EXPECT_EQ(at(*preview, "Preview/@PreviewUsage"), "ThumbNail") << out;
}

// Copies every class from a filled source, destroys the source and only then reads the copy, so a
// value or child that was still shared would show up as a bad access or a wrong text.
TEST_F(StatusQueue, CopiesAreNewAndOutliveTheirSource) {
    JmfMessage *m = message(
        "<Response Type='Status' ID='r'><DeviceInfo DeviceID='d' DeviceStatus='Running' "
        "StatusDetails='Good'><JobPhase Amount='1' velacrest:CopiesAmount='2' "
        "velacrest:TotalCopiesAmount='3' QueueEntryID='q' JobID='j' DescriptiveName='n' "
        "JobPartID='p' velacrest:PagesAmount='4' velacrest:TotalPagesAmount='5' "
        "PercentCompleted='6' Status='InProgress' StatusDetails='Printing'/><Device JMFURL='u' "
        "ModelNumber='X'><Module ModelName='rip'/></Device></DeviceInfo></Response>");
    ASSERT_TRUE(m);
    auto *source = static_cast<JmfDevAndJobs *>(child(*m, JmfResponseDevAndJobsMsg::DEVS_AND_JOBS));
    std::unique_ptr<JmfDevAndJobs> info(new JmfDevAndJobs(source));
    // The phase is copied on its own here and also as part of its device above, because the two
    // ways can fail separately.
    std::unique_ptr<JmfJobPhase> phase(
        new JmfJobPhase(static_cast<JmfJobPhase *>(child(*source, JmfDevAndJobs::JOB_PHASE))));
    // Compares addresses: nested objects have to be duplicated, not merely referred to by the
    // copy.
    EXPECT_NE(child(*info, JmfDevAndJobs::JOB_PHASE), child(*source, JmfDevAndJobs::JOB_PHASE));
    EXPECT_NE(child(*info, JmfDevAndJobs::MODULES), child(*source, JmfDevAndJobs::MODULES));
    // Destroys the message together with source. From here on m and source are dangling and must
    // not be used.
    root_.reset();

    struct Case {
        const JtAttrName &name;
        std::string expected;
    } phaseCases[] = {
        {JmfJobPhase::AMOUNT, "1"},
        {JmfJobPhase::COPIES_AMOUNT, "2"},
        {JmfJobPhase::TOTAL_COPIES_AMOUNT, "3"},
        {JmfJobPhase::JOBID, "q"},
        {JmfJobPhase::JOBID_APPLICATION, "j"},
        {JmfJobPhase::JOBNAME, "n"},
        {JmfJobPhase::JOB_PARTID_APPLICATION, "p"},
        {JmfJobPhase::PAGES_AMOUNT, "4"},
        {JmfJobPhase::TOTAL_PAGES_AMOUNT, "5"},
        {JmfJobPhase::PERCENT_COMPLETED, "6"},
        {JmfJobPhase::STATUS, "InProgress"},
        {JmfJobPhase::STATUS_DETAILS, "Printing"},
    };
    for (const Case &c : phaseCases) {
        EXPECT_EQ(shown(*phase, c.name), c.expected) << c.name.toString();
        // The phase nested in the device copy has to carry the same twelve attributes as the phase
        // copied alone.
        EXPECT_EQ(shown(*child(*info, JmfDevAndJobs::JOB_PHASE), c.name), c.expected);
    }
    for (const Case &c : std::vector<Case>{{JmfDevAndJobs::DEV_ID, "d"},
                                           {JmfDevAndJobs::DEV_STATUS, "Running"},
                                           {JmfDevAndJobs::DEV_STATUS_DETAILS, "Good"},
                                           {JmfDevAndJobs::JMF_URL, "u"},
                                           {JmfDevAndJobs::MODEL, "X"}})
        EXPECT_EQ(shown(*info, c.name), c.expected) << c.name.toString();
    // Writing the copy reaches its nested modules and phases, which must work without the original
    // document.
    const std::string out = info->toStr();
    EXPECT_NE(out.find("ModelName=\"rip\""), std::string::npos) << out;
    EXPECT_NE(out.find("JobPartID=\"p\""), std::string::npos) << out;

    // A queue keeps the order of its job entries; of two priorities the
    // first is copied.
    std::unique_ptr<JmfQueue> queue(factory.newQueue("dev", EQueueStatus::HELD));
    // Stays empty until the first entry creates the attribute; the later entries are added to it,
    // so the values are in the order a, b, c.
    std::unique_ptr<JmfAttribute> entries;
    for (const char *id : {"a", "b", "c"}) {
        JmfJobEntry *entry = factory.newJobEntry(id, EQueueEntryStatus::WAITING);
        if (entries)
            entries->addValue(entry);
        else
            entries.reset(new JmfAttribute(JmfQueue::JOB_ENTRIES, entry));
    }
    queue->set(entries.release());
    int priorities[] = {5, 9};
    auto *first = static_cast<JmfJobEntry *>(child(*queue, JmfQueue::JOB_ENTRIES));
    std::unique_ptr<JmfAttribute> priority(new JmfAttribute(JmfJobEntry::PRIORITY, &priorities[0]));
    // A second priority for the same entry. The source then holds 5 and 9, and the copy may keep
    // only the 5.
    priority->addValue(&priorities[1]);
    first->set(priority.release());
    std::unique_ptr<JmfQueue> copy(new JmfQueue(queue.get()));
    // The source queue and its entries are gone before the copy is inspected.
    queue.reset();
    EXPECT_EQ(shown(*copy, JmfQueue::DEV_ID), "dev");
    EXPECT_EQ(shown(*copy, JmfQueue::STATUS), "Held");
    ASSERT_EQ(values(*copy, JmfQueue::JOB_ENTRIES).size(), 3u);
    // Index 0 has to give a, 1 gives b and 2 gives c, so a copy that reversed the list would fail
    // although its size is right.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(shown(*child(*copy, JmfQueue::JOB_ENTRIES, i), JmfJobEntry::JOBID),
                  std::string(1, static_cast<char>('a' + i)));
    JmfObject *copiedFirst = child(*copy, JmfQueue::JOB_ENTRIES);
    EXPECT_EQ(values(*copiedFirst, JmfJobEntry::PRIORITY).size(), 1u);
    EXPECT_EQ(shown(*copiedFirst, JmfJobEntry::PRIORITY), "5");
    EXPECT_EQ(shown(*copiedFirst, JmfJobEntry::STATUS), "Waiting");
    EXPECT_NE(copy->toStr().find("QueueEntryID=\"c\""), std::string::npos);

    std::unique_ptr<JmfQueueEntry> listed(factory.newQueueEntry("e", EQueueEntryStatus::HELD));
    listed->set(new JmfAttribute(JmfQueueEntry::USER_NAME, "u"));
    listed->set(new JmfAttribute(JmfQueueEntry::PREVIEW_URL, "http://p"));
    std::unique_ptr<JmfQueueEntry> listedCopy(new JmfQueueEntry(listed.get()));
    // As above, the source is destroyed before the copied values are read.
    listed.reset();
    EXPECT_EQ(shown(*listedCopy, JmfQueueEntry::JOBID), "e");
    EXPECT_EQ(shown(*listedCopy, JmfQueueEntry::STATUS), "Held");
    EXPECT_EQ(shown(*listedCopy, JmfQueueEntry::USER_NAME), "u");
    EXPECT_EQ(shown(*listedCopy, JmfQueueEntry::PREVIEW_URL), "http://p");

    // The argument shows up below as the value of DO_NOT_FILTER_NON_JMF_JOBS, which the copy has
    // to keep along with the details set separately.
    std::unique_ptr<JmfStatusQuery> params(factory.newStatusQuery(true));
    params->set(new JmfAttribute(JmfStatusQuery::JOB_DETAILS, EJobDetails::BRIEF));
    std::unique_ptr<JmfStatusQuery> paramsCopy(new JmfStatusQuery(params.get()));
    params.reset();
    EXPECT_EQ(shown(*paramsCopy, JmfStatusQuery::DO_NOT_FILTER_NON_JMF_JOBS), "true");
    EXPECT_EQ(shown(*paramsCopy, JmfStatusQuery::JOB_DETAILS), "Brief");

    // Null sources give empty elements of their class.
    EXPECT_NE(JmfQueueEntryDef(nullptr).toStr().find("<QueueEntryDef/>"), std::string::npos);
    EXPECT_NE(JmfDevAndJobs(nullptr).toStr().find("<DeviceInfo/>"), std::string::npos);
    EXPECT_NE(JmfJobEntry(nullptr).toStr().find("<QueueEntry/>"), std::string::npos);

    // A phase made from status details takes its status from the mapping.
    std::unique_ptr<JmfJobPhase> paused(factory.newJobPhase(std::string("Pause")));
    ASSERT_TRUE(paused);
    // The same mapping as for job entries: Pause stands for a phase that is Stopped.
    EXPECT_EQ(shown(*paused, JmfJobPhase::STATUS), "Stopped");
}

// The constants are called JOBNAME, but their text says JOB_NAME with an underscore. Code that
// builds a name from text has to use the latter form.
TEST(StatusQueueNames, JobNameConstantsSayJobName) {
    EXPECT_STREQ(JmfJobEntry::JOBNAME.toString(), "@JmfJobEntry-JOB_NAME");
    EXPECT_STREQ(JmfQueueEntry::JOBNAME.toString(), "@JmfQueueEntry-JOB_NAME");
    EXPECT_STREQ(JmfJobPhase::JOBNAME.toString(), "@JmfJobPhase-JOB_NAME");
    // The two URL attributes have to allow 4095 characters, so that long addresses fit.
    EXPECT_EQ(JmfQueueEntry::PREVIEW_URL.getMaximumNrCharactersSupported(), 4095u);
    EXPECT_EQ(JmfDevAndJobs::JMF_URL.getMaximumNrCharactersSupported(), 4095u);
}
