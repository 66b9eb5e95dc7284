// Queue-entry handling, job submission and return: the commands' output,
// the answers' queue, the submission response's entries, submission methods
// and copies.
#include "ferrix.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

// An absent attribute and one without values give the same answer, an empty vector, so a test can
// check size() without a null test first. Only the pointers are copied: what they point to stays
// with the object, so they must not be deleted here or used once the object is gone.
std::vector<void *> values(JmfObject &object, const JtAttrName &name) {
    JmfAttribute *attribute = object.get(name);
    if (!attribute) return {};
    // Held in a named list so that begin() and end() on the next line belong to the same
    // container.
    const std::list<void *> all = attribute->getValues();
    return std::vector<void *>(all.begin(), all.end());
}

// Gives "(none)" both for an absent attribute and for an index past the last value, so a failed
// comparison prints readable text instead of crashing. The cast is unchecked: name must be an
// attribute whose values are EAttribute objects.
std::string enumText(JmfObject &object, const JtAttrName &name, std::size_t index = 0) {
    std::vector<void *> all = values(object, name);
    if (index >= all.size()) return "(none)";
    return static_cast<const EAttribute *>(all[index])->toNormalizedString();
}

// Counts in the object's DOM, not in its text, so a test that wants to count what a message writes
// has to call toStr() first. Tag names match as a whole: a response with one Queue and two
// QueueEntry elements gives 1 for "Queue" and 2 for "QueueEntry".
std::size_t count(JmfObject &object, const std::string &name) {
    return XMLUtil::getElementsByTagName(object.getElement(), name, false).size();
}

bool has(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

// Holds the parsed document for the tests that read XML. The messages handed out by read() and
// message() are reached through root_, so they are good only until the next call of either.
class QueueEntry : public ::testing::Test {
  protected:
    // This name comes back as DeviceID="host" in the Queue of a response made by the factory.
    JmfFactory factory{"host"};

    // Wraps the body in a JMF root and returns its messages in document order. Each call replaces
    // root_ and with it the document that earlier pointers came from.
    std::vector<JmfMessage *> read(const std::string &body) {
        root_.reset(factory.newJmf(("<JMF SenderID='dev'>" + body + "</JMF>").c_str()));
        std::vector<JmfMessage *> messages;
        // A document that gives no Jmf yields an empty vector, so the caller fails on its size
        // check instead of on a null root.
        if (!root_) return messages;
        for (void *m : values(*root_, Jmf::MESSAGES)) messages.push_back(static_cast<JmfMessage *>(m));
        return messages;
    }
    // Uses EXPECT because a gtest ASSERT cannot be used in a function that returns a value. With
    // no message it returns null, which callers must test; with several the test is marked as
    // failed but goes on with the first.
    JmfMessage *message(const std::string &body) {
        std::vector<JmfMessage *> messages = read(body);
        EXPECT_EQ(messages.size(), 1u) << body;
        return messages.empty() ? nullptr : messages.front();
    }
    std::unique_ptr<Jmf> root_;
};

// A job entry of that id.
JmfJobEntry *entry(JmfFactory &factory, const char *id) {
    // The raw pointer is not kept here: each caller puts it straight into a JmfAttribute.
    return factory.newJobEntry(id, EQueueEntryStatus::WAITING);
}

} // namespace

// Each row makes a command from the factory, fills in some attributes and compares substrings of
// the output. Rows that fill nothing show that the parameter element is still written, with empty
// strings for the values it must carry.
TEST_F(QueueEntry, CommandsAlwaysCarryTheirParameterElements) {
    using Fill = std::function<void(JmfMessage &)>;
    Fill nothing = [](JmfMessage &) {};
    // The attribute is built from the address of this int, and the lambda captures it by
    // reference, so it must live as long as the table.
    int three = 3;
    struct Case {
        const EMsgType *type;
        Fill fill;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        {EMsgType::ABORT_JOB, nothing, {"<QueueEntryDef QueueEntryID=\"\"/>"}, {}},
        {EMsgType::ABORT_JOB,
         [](JmfMessage &m) { m.set(new JmfAttribute(JmfAbortJobMsg::JOBID, "j7")); },
         {"<QueueEntryDef QueueEntryID=\"j7\"/>"},
         {}},
        {EMsgType::RESUME_JOB, nothing, {"<QueueEntryDef QueueEntryID=\"\"/>"}, {}},
        {EMsgType::DELETE_JOB, nothing, {"<QueueEntryDef QueueEntryID=\"\"/>"}, {}},
        {EMsgType::SET_JOB_POSITION,
         [&](JmfMessage &m) { m.set(new JmfAttribute(JmfSetJobPositionMsg::POSITION, &three)); },
         {"Position=\"3\"", "QueueEntryID=\"\""},
         {"NextQueueEntryID"}},
        {EMsgType::SET_JOB_POSITION,
         nothing,
         {"QueueEntryID=\"\"", "NextQueueEntryID=\"\"", "<QueueEntryPosParams"},
         {"Position="}},
        {EMsgType::SET_JOB_PRIORITY,
         nothing,
         {"<QueueEntryPriParams", "QueueEntryID=\"\"", "Priority=\"\""},
         {}},
        {EMsgType::SUBMIT_NEW_JOB,
         nothing,
         {"<QueueSubmissionParams URL=\"\"/>"},
         {"Disposition"}},
        {EMsgType::SUBMIT_NEW_JOB,
         [](JmfMessage &m) {
             m.set(new JmfAttribute(JmfSubmitNewJobMsg::JDF_URL, "http://h/j.jdf"));
             // No disposition action is set here, yet the row expects DispositionAction="Delete"
             // beside the duration. The row before it fills nothing and expects no Disposition at
             // all.
             m.set(new JmfAttribute(JmfSubmitNewJobMsg::MIN_DURATION,
                                    new JtTimePeriod(0, 0, 1, 0, 0)));
         },
         {"URL=\"http://h/j.jdf\"", "DispositionAction=\"Delete\"", "MinDuration=\"P"},
         {"URL=\"\""}},
    };
    for (const Case &c : cases) {
        std::unique_ptr<JmfMessage> m(factory.newMessage(c.type));
        ASSERT_TRUE(m);
        c.fill(*m);
        const std::string out = m->toStr();
        for (const std::string &part : c.present) EXPECT_TRUE(has(out, part)) << part << "\n" << out;
        for (const std::string &part : c.absent) EXPECT_FALSE(has(out, part)) << part << "\n" << out;
    }
}

// Attribute names of JmfQueue are used on the message itself: get() and set() pass them on to the
// Queue the answer holds. The parts cover answers made by the factory, answers read from XML, and
// an answer that has no Queue.
TEST_F(QueueEntry, AnswersReachTheirQueue) {
    // From the factory: the sender's queue, hidden but kept once failed.
    std::unique_ptr<JmfMessage> hold(factory.newMessage(EMsgType::RESPONSE_HOLD_JOB));
    std::string out = hold->toStr();
    EXPECT_TRUE(has(out, "DeviceID=\"host\"")) << out;
    EXPECT_TRUE(has(out, "Status=\"Running\"")) << out;
    int failed = 101;
    hold->set(new JmfAttribute(JmfResponseMsg::RETURN_CODE, &failed));
    // Written again before counting, because count() looks at the DOM and the new return code has
    // to reach it first.
    out = hold->toStr();
    EXPECT_EQ(count(*hold, "Queue"), 0u) << out;
    EXPECT_EQ(enumText(*hold, JmfQueue::STATUS), "Running");
    // Changes the held queue in place even though it is not being written: the status goes from
    // Running to Held, and QUEUE still has one value, so no second queue was added.
    EXPECT_TRUE(hold->set(new JmfAttribute(JmfQueue::STATUS, EQueueStatus::HELD)));
    EXPECT_EQ(enumText(*hold, JmfQueue::STATUS), "Held");
    EXPECT_EQ(hold->get(JmfResponseQueueEntryHandlingMsg::QUEUE)->getValues().size(), 1u);

    std::unique_ptr<JmfMessage> ack(factory.newMessage(EMsgType::ACKNOWLEDGE_ABORT_JOB));
    // Acknowledges pass queue attributes on as well: set() accepts the device id and it is written
    // as DeviceID.
    EXPECT_TRUE(ack->set(new JmfAttribute(JmfQueue::DEV_ID, "d2")));
    EXPECT_TRUE(has(ack->toStr(), "DeviceID=\"d2\"")) << ack->toStr();

    // Received: Acknowledged only where the class has the row.
    struct Case {
        std::string type;
        // Null marks a type whose class has no such row and selects the other check in the loop.
        const JtAttrName *acknowledged;
    } cases[] = {
        {"RemoveQueueEntry", &JmfResponseDeleteJobMsg::ACKNOWLEDGED},
        {"AbortQueueEntry", &JmfResponseAbortJobMsg::ACKNOWLEDGED},
        {"ResumeQueueEntry", nullptr},
        {"SetQueueEntryPriority", nullptr},
    };
    for (const Case &c : cases) {
        // The same body is used for all four types, so a difference in what is read comes from the
        // class and not from the XML.
        JmfMessage *m = message("<Response Type='" + c.type +
                                "' ID='r' ReturnCode='0' Acknowledged='true'><Queue DeviceID='q' "
                                "Status='Blocked'/></Response>");
        ASSERT_TRUE(m);
        EXPECT_EQ(enumText(*m, JmfQueue::STATUS), "Blocked") << c.type;
        if (c.acknowledged) {
            std::vector<void *> v = values(*m, *c.acknowledged);
            ASSERT_EQ(v.size(), 1u) << c.type;
            EXPECT_TRUE(*static_cast<bool *>(v.front()));
        } else {
            // Both types without the row are asked with this one hand-built name and must answer
            // null, although the XML says Acknowledged='true'.
            EXPECT_EQ(m->get(JtAttrName("^JmfResponseResumeJobMsg-ACKNOWLEDGED", 0)), nullptr);
        }
    }

    // Without a Queue: nothing to read, and a refused attribute stays the
    // caller's.
    JmfMessage *bare = message("<Response Type='AbortQueueEntry' ID='r' ReturnCode='0'/>");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->get(JmfQueue::STATUS), nullptr);
    // Passed below with get(), not release(): set() returns false and leaves the attribute here,
    // and the unique_ptr frees it. If set() kept a refused attribute, it would be freed twice.
    std::unique_ptr<JmfAttribute> refused(new JmfAttribute(JmfQueue::DEV_ID, "x"));
    EXPECT_FALSE(bare->set(refused.get()));
    EXPECT_FALSE(bare->set(nullptr));
    EXPECT_EQ(bare->get(JmfQueue::DEV_ID), nullptr);
    // Commands derived from the plain message read no acknowledge request.
    JmfMessage *resume = message("<Command Type='ResumeQueueEntry' ID='c' AcknowledgeURL='http://a'"
                                 " AcknowledgeType='Completed'><QueueEntryDef QueueEntryID='e'/>"
                                 "</Command>");
    ASSERT_TRUE(resume);
    // The URL is in the XML but this class does not read it. The ReturnQueueEntry command in a
    // later test does read its AcknowledgeURL.
    EXPECT_EQ(resume->get(JmfCommandMsg::ACKNOWLEDGE_URL), nullptr);
    EXPECT_EQ(values(*resume, JmfResumeJobMsg::JOBID).size(), 1u);
}

// QueueEntry elements can stand inside the Queue or beside it. Only those beside it are read, and
// they become the JOB_ENTRIES of the queue object, from which the output is built again.
TEST_F(QueueEntry, SubmissionResponseHoldsTheEntriesBesideItsQueue) {
    struct Case {
        std::string content;
        bool queue;
        std::size_t entries;
    } cases[] = {
        {"<Queue DeviceID='d' Status='Held'><QueueEntry QueueEntryID='n'/></Queue>", true, 0},
        {"<Queue DeviceID='d' Status='Held'><QueueEntry QueueEntryID='n'/></Queue>"
         "<QueueEntry QueueEntryID='s1'/><QueueEntry QueueEntryID='s2'/>",
         true, 2},
        {"<QueueEntry QueueEntryID='s'/>", false, 0},
    };
    for (const Case &c : cases) {
        JmfMessage *m =
            message("<Response Type='SubmitQueueEntry' ID='r' ReturnCode='0'>" + c.content +
                    "</Response>");
        ASSERT_TRUE(m);
        EXPECT_EQ(m->get(JmfResponseQueueEntryHandlingMsg::QUEUE) != nullptr, c.queue) << c.content;
        // Entry n inside the Queue is never counted, so the first row gives 0 and the second gives
        // 2, for s1 and s2. In the last row s stands beside no Queue, so there is no object to
        // hold it and the count is 0.
        EXPECT_EQ(values(*m, JmfQueue::JOB_ENTRIES).size(), c.entries) << c.content;
        if (!c.queue) continue;
        // Written: one Queue, "Running", empty; the entries beside it.
        const std::string out = m->toStr();
        EXPECT_EQ(count(*m, "Queue"), 1u) << out;
        EXPECT_EQ(XMLUtil::getAttributeByPathName(m->getElement(), "Queue/@Status"), "Running");
        EXPECT_FALSE(has(out, "QueueEntryID=\"n\"")) << out;
        EXPECT_EQ(count(*m, "QueueEntry"), c.entries) << out;
        // "Running" is only what gets written: the object still has the "Held" it was read with.
        EXPECT_EQ(enumText(*m, JmfQueue::STATUS), "Held");
    }

    // Rebuilt on every output: twice gives the same entries, none once the
    // queue has none; a failure drops Queue and entries.
    std::unique_ptr<JmfMessage> made(factory.newMessageResponseSubmitNewJob());
    // Owned here until set() takes it, so a failure while adding the second entry would not leak
    // the list.
    std::unique_ptr<JmfAttribute> list(new JmfAttribute(JmfQueue::JOB_ENTRIES, entry(factory, "a")));
    list->addValue(entry(factory, "b"));
    ASSERT_TRUE(made->set(list.release()));
    const std::string first = made->toStr();
    // Entries appended without clearing the old ones would make four on the second write and
    // change the text.
    EXPECT_EQ(made->toStr(), first);
    EXPECT_EQ(count(*made, "QueueEntry"), 2u) << first;
    EXPECT_EQ(values(*made, JmfResponseNewJobMsg::JOB_ENTRY).size(), 2u);
    // A pointer to the message's own queue, not a copy, so the removal below changes the message
    // itself. It must not be deleted.
    JmfObject *queue =
        static_cast<JmfObject *>(values(*made, JmfResponseQueueEntryHandlingMsg::QUEUE).front());
    // The entries are removed from the queue without telling the message. The next toStr() has to
    // notice: no QueueEntry is left in the DOM, and the message's own JOB_ENTRY is gone too.
    EXPECT_TRUE(queue->remove(JmfQueue::JOB_ENTRIES));
    std::string out = made->toStr();
    EXPECT_EQ(count(*made, "QueueEntry"), 0u) << out;
    EXPECT_EQ(made->get(JmfResponseNewJobMsg::JOB_ENTRY), nullptr);
    // Gives the queue an entry again, so that the zero counts below come from the return code and
    // not from an empty queue.
    made->set(new JmfAttribute(JmfQueue::JOB_ENTRIES, entry(factory, "c")));
    int six = 6;
    made->set(new JmfAttribute(JmfResponseMsg::RETURN_CODE, &six));
    out = made->toStr();
    EXPECT_EQ(count(*made, "Queue"), 0u) << out;
    EXPECT_EQ(count(*made, "QueueEntry"), 0u) << out;
}

TEST_F(QueueEntry, SubmissionMethodsReturnAndCopies) {
    // With no methods set the response still writes the element, with Packaging "None".
    std::unique_ptr<JmfMessage> none(factory.newMessage(EMsgType::RESPONSE_SUBMISSION_METHODS));
    EXPECT_TRUE(has(none->toStr(), "<SubmissionMethods Packaging=\"None\"/>")) << none->toStr();

    // Unknown packaging tokens are dropped and the rest keep their order: "MIME Odd" leaves MIME,
    // "None MIME" leaves both, and "Odd" leaves nothing.
    struct Case {
        std::string packaging;
        std::vector<std::string> read;
    } cases[] = {
        {"MIME Odd", {"MIME"}},
        {"None MIME", {"None", "MIME"}},
        {"Odd", {}},
    };
    for (const Case &c : cases) {
        JmfMessage *m = message("<Response Type='SubmissionMethods' ID='r' ReturnCode='0'>"
                                "<SubmissionMethods Packaging='" +
                                c.packaging + "' URLSchemes='http file'/></Response>");
        ASSERT_TRUE(m);
        // front() needs at least one value, so even the "Odd" row must give a methods object; only
        // its packaging list is empty.
        auto *methods = static_cast<JmfSubmissionMethods *>(
            values(*m, JmfResponseSubmissionMethodsMsg::SUBMISSION_METHODS).front());
        std::vector<void *> got = values(*methods, JmfSubmissionMethods::PACKAGING_METHODS);
        // Must stop the test on a mismatch, since the loop below uses the same index for c.read.
        ASSERT_EQ(got.size(), c.read.size()) << c.packaging;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(enumText(*methods, JmfSubmissionMethods::PACKAGING_METHODS, i), c.read[i]);
        JmfSubmissionMethods copy(methods);
        EXPECT_EQ(values(copy, JmfSubmissionMethods::PACKAGING_METHODS).size(), c.read.size());
        EXPECT_EQ(values(copy, JmfSubmissionMethods::URL_SCHEMES).size(),
                  values(*methods, JmfSubmissionMethods::URL_SCHEMES).size());
    }
    // The cast gives the null a type, so that the constructor taking a JmfSubmissionMethods
    // pointer is chosen. A null source gives an object without packaging methods.
    JmfSubmissionMethods empty(static_cast<JmfSubmissionMethods *>(nullptr));
    EXPECT_EQ(empty.get(JmfSubmissionMethods::PACKAGING_METHODS), nullptr);

    // Return: parameters read in order, copied by first values; failed
    // answers written unchanged.
    JmfMessage *ret = message("<Command Type='ReturnQueueEntry' ID='c' AcknowledgeURL='http://a'>"
                              "<ReturnQueueEntryParams QueueEntryID='e1' URL='file:/a' "
                              "Priority='4' Completed='x'/><ReturnQueueEntryParams "
                              "QueueEntryID='e2'/></Command>");
    ASSERT_TRUE(ret);
    EXPECT_EQ(values(*ret, JmfCommandMsg::ACKNOWLEDGE_URL).size(), 1u);
    std::vector<void *> params = values(*ret, JmfReturnJobMsg::RETURN_JOB_PARAMS);
    ASSERT_EQ(params.size(), 2u);
    auto *source = static_cast<JmfReturnJobParams *>(params.front());
    // The source now holds e1 and e9 as job ids. The copy takes the first value only, so it must
    // have just e1. The const_cast is needed because values are passed as void pointers.
    source->get(JmfReturnJobParams::JOBID)->addValue(const_cast<char *>("e9"));
    JmfReturnJobParams copy(source);
    std::vector<void *> ids = values(copy, JmfReturnJobParams::JOBID);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_STREQ(static_cast<const char *>(ids.front()), "e1");
    // Priority='4' was turned into an int on reading, hence the cast to int pointer. Completed is
    // copied too, while Aborted, absent from the XML, stays absent in the copy.
    EXPECT_EQ(*static_cast<int *>(values(copy, JmfReturnJobParams::PRIORITY).front()), 4);
    EXPECT_EQ(values(copy, JmfReturnJobParams::COMPLETED).size(), 1u);
    EXPECT_EQ(copy.get(JmfReturnJobParams::ABORTED), nullptr);

    for (const EMsgType *type : {EMsgType::RESPONSE_RETURN_JOB, EMsgType::ACKNOWLEDGE_RETURN_JOB}) {
        std::unique_ptr<JmfMessage> m(factory.newMessage(type));
        int code = 3;
        // The two classes name their return code differently, so the attribute has to be chosen by
        // type.
        m->set(new JmfAttribute(type == EMsgType::RESPONSE_RETURN_JOB
                                    ? JmfResponseMsg::RETURN_CODE
                                    : JmfAcknowledgeMsg::RETURN_CODE,
                                &code));
        const std::string once = m->toStr();
        EXPECT_TRUE(has(once, "ReturnCode=\"3\"")) << once;
        // A second write must not add to or change what the first one produced.
        EXPECT_EQ(m->toStr(), once);
    }
}

// The duration 'soon' cannot be read. Only that attribute is missing afterwards: the URL of the
// same command and the whole command after it are still read.
TEST_F(QueueEntry, BadDurationLosesOnlyThatValue) {
    std::vector<JmfMessage *> messages =
        read("<Command Type='SubmitQueueEntry' ID='a'><QueueSubmissionParams URL='u'>"
             "<Disposition MinDuration='soon'/></QueueSubmissionParams></Command>"
             "<Command Type='AbortQueueEntry' ID='b'><QueueEntryDef QueueEntryID='e'/></Command>");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0]->get(JmfSubmitNewJobMsg::MIN_DURATION), nullptr);
    EXPECT_EQ(values(*messages[0], JmfSubmitNewJobMsg::JDF_URL).size(), 1u);
    EXPECT_EQ(values(*messages[1], JmfAbortJobMsg::JOBID).size(), 1u);
}
