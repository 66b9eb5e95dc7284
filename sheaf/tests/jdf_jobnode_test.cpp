// Tests of the job node's writers and readers: hold and activation, root
// comments, customer info, authentication, the audit pool with its
// modification records, usage counters, ink, named features, device,
// records and job-level resources.
#include "dom_test_support.h"
#include "sheaf_internal.h"
#include "sheaf_jdf_jobnode.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <xercesc/dom/DOM.hpp>

#include <algorithm>
#include <cstring>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using sheaf_test::ParsedDoc;
using sheaf_test::TraceCapture;
using sheaf_test::utf8;
using xercesc::DOMElement;
using xercesc::DOMNode;

// Stands for "not there" in the results of attr, textOf and stringOf. It differs from an empty
// text, which lets a test tell an absent attribute from an empty one: the retain test expects
// MinDuration to be present with the value "".
const char kNone[] = "<none>";

/* A ticket with its job, freed with the holder. */
struct Ticket {
    // The job is made first because the ticket is built from it. Afterwards only the ticket is
    // destroyed, which frees the job as well, so a test must not destroy the job itself. Copying
    // is forbidden since two holders would destroy the same ticket.
    sheaf_int_object_s *ticket = nullptr;
    sheaf_int_object_s *job = nullptr;
    Ticket() {
        EXPECT_EQ(newJobNoDocument(&job), 0);
        EXPECT_EQ(newJobTicketInfoFromJob(&ticket, job), 0);
    }
    ~Ticket() { destroy(ticket); }
    Ticket(const Ticket &) = delete;
    Ticket &operator=(const Ticket &) = delete;
};

// The template info starts zeroed. The text is copied into a string before releaseJDFString gives
// the buffer back, and a null text from a failed write becomes an empty string, which then fails
// in the parser check of Written.
std::string writeText(sheaf_int_object_s *ticket) {
    jdf_template_info_s context{};
    char *text = nullptr;
    EXPECT_EQ(writeJDFString(&context, ticket, &text), 0);
    std::string out = text ? text : "";
    releaseJDFString(text);
    return out;
}

/* A written ticket, parsed. */
struct Written {
    // The order of the two members matters: C++ initialises them as declared, and doc is parsed
    // from text. Elements obtained through root() belong to doc, so they can be used only as long
    // as this object lives.
    std::string text;
    ParsedDoc doc;
    explicit Written(sheaf_int_object_s *ticket) : text(writeText(ticket)), doc(text.c_str()) {
        EXPECT_EQ(doc.result().code, 0);
    }
    DOMElement *root() const { return doc.doc()->getDocumentElement(); }
};

// Gives the name with its prefix, so callers search for "velacrest:RecordInfo" as a whole.
std::string nameOf(const DOMNode *node) { return utf8(node->getNodeName()); }

// Looks at direct children only and keeps document order. A null parent gives an empty list, so
// the result of a failed find can be passed on without a check.
std::vector<DOMElement *> children(DOMElement *parent, const std::string &name) {
    std::vector<DOMElement *> out;
    for (DOMNode *c = parent ? parent->getFirstChild() : nullptr; c; c = c->getNextSibling())
        if (c->getNodeType() == DOMNode::ELEMENT_NODE && nameOf(c) == name)
            out.push_back(static_cast<DOMElement *>(c));
    return out;
}

/* The first element along a path of child names ("ResourcePool/Device"). */
DOMElement *find(DOMElement *from, const std::string &path) {
    // Walks one path step at a time. For "ResourcePool/Device" the slash is at 12, the first step
    // is "ResourcePool", and the next one starts at 13. At each step the first child of that name
    // is taken and there is no going back, so a match below a second child of the same name is not
    // found. A step without a match ends the walk with null.
    DOMElement *at = from;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string step = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        std::vector<DOMElement *> found = children(at, step);
        at = found.empty() ? nullptr : found.front();
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

// A null element and an absent attribute both give kNone, which lets tests chain find and attr and
// fail on the value. The transcoded name is needed only for the lookup and is released right after
// it.
std::string attr(DOMElement *element, const char *name) {
    if (!element) return kNone;
    XMLCh *n = UTF8Transcoder::transcode(name, 0);
    const xercesc::DOMAttr *a = element->getAttributeNode(n);
    UTF8Transcoder::release(&n);
    return a ? utf8(a->getValue()) : kNone;
}

std::string textOf(DOMElement *element) { return element ? utf8(element->getTextContent()) : kNone; }

/* The tree as text with attributes sorted, so documents compare as XML. */
std::string canonical(const DOMNode *node) {
    // Text of blanks alone becomes an empty string and is skipped by the caller, so indentation
    // does not count. Other text is kept whole, blanks included, within quotes.
    if (node->getNodeType() == DOMNode::TEXT_NODE) {
        std::string t = utf8(node->getNodeValue());
        return t.find_first_not_of(" \t\r\n") == std::string::npos ? "" : '"' + t + '"';
    }
    // An element is written as its name, the sorted attributes in square brackets and the content
    // in parentheses: an element A with y=2 and x=1 that holds an empty element B and the text t
    // gives A[x=1,y=2](B "t"). Attribute order is levelled out because XML gives it no meaning,
    // but the order of child elements is kept, so documents with moved elements compare as
    // different.
    std::string out = nameOf(node);
    std::vector<std::string> attrs;
    if (const xercesc::DOMNamedNodeMap *map = node->getAttributes())
        for (XMLSize_t i = 0; i < map->getLength(); ++i)
            attrs.push_back(nameOf(map->item(i)) + '=' + utf8(map->item(i)->getNodeValue()));
    std::sort(attrs.begin(), attrs.end());
    for (const std::string &a : attrs)
        out += (a == attrs.front() ? "[" : ",") + a;
    if (!attrs.empty()) out += ']';
    std::string inner;
    for (const DOMNode *c = node->getFirstChild(); c; c = c->getNextSibling()) {
        std::string part = canonical(c);
        if (!part.empty()) inner += (inner.empty() ? "" : " ") + part;
    }
    return inner.empty() ? out : out + '(' + inner + ')';
}

/*
 * The job node's readers run over a written document as the reader's
 * dispatch runs them: root comments and NodeInfo, the resources of the
 * pool by name, then the audit pool.
 */
void readFamilies(const Written &w, sheaf_int_object_s *ticket) {
    // These readers are called directly, without readJDFString, so a test that uses this function
    // covers the family readers alone. Pool resources are read in document order, and names not
    // listed below are passed over. The readers receive just their element and the ticket;
    // whatever else they need, such as links, they look up from the element's document.
    for (DOMElement *comment : children(w.root(), "Comment")) readCommentElement(comment, ticket);
    DOMElement *pool = find(w.root(), "ResourcePool");
    for (DOMNode *c = pool ? pool->getFirstChild() : nullptr; c; c = c->getNextSibling()) {
        if (c->getNodeType() != DOMNode::ELEMENT_NODE) continue;
        auto *e = static_cast<DOMElement *>(c);
        std::string name = nameOf(c);
        if (name == "NodeInfo") {
            readNodeInfoElement(e, ticket);
        } else if (name == "CustomerInfo") {
            readCustomerInfoElement(e, ticket);
        } else if (name == "Device") {
            readDeviceResource(e, ticket);
        } else if (name == "Ink") {
            readInkResource(e, ticket);
        } else if (name == "UsageCounter") {
            readUsageCounterResource(e, ticket);
        } else if (name == "FontPolicy") {
            readFontPolicyResource(e, ticket);
        } else if (name == "PDLResourceAlias") {
            readPDLResourceAliasResource(e, ticket);
        } else if (name == "velacrest:RecordInfo") {
            readRecordInfoElement(e, ticket);
        }
    }
    // The audit pool comes last because it adds to objects already made from the pool resources,
    // for example the amounts of usage counters. The null third argument is accepted here.
    if (DOMElement *audits = find(w.root(), "AuditPool")) readAuditPoolElement(audits, ticket, nullptr);
}

// Gives null when the text cannot be parsed and reports the text in the failure message. Most
// callers pass the result straight to a constructor or setter and do not destroy it afterwards.
sheaf_int_date_time_s *dateTime(const char *text) {
    sheaf_int_date_time_s *dt = nullptr;
    EXPECT_EQ(newDateTimeFromString(&dt, text), 0) << text;
    return dt;
}

// ASSERT leaves only this helper and not the test that called it. The attribute is built empty,
// filled one value at a time and destroyed once set has stored it in the object.
void setInts(sheaf_int_object_s *obj, const char *name, std::vector<int> values) {
    sheaf_int_attr_s *a = nullptr;
    ASSERT_EQ(newAttribute(&a, name, VT_INTEGER_LIST, nullptr), 0);
    for (int &v : values) addValue(a, &v);
    EXPECT_EQ(set(obj, a), 0) << name;
    destroyAttribute(a);
}

// setObjectsAttribute takes a null-terminated array, so the end mark is added to the by-value copy
// and the caller's list stays as it was.
void setObjects(sheaf_int_object_s *obj, const char *name, std::vector<sheaf_int_object_s *> values) {
    values.push_back(nullptr);
    ASSERT_EQ(setObjectsAttribute(obj, name, reinterpret_cast<void **>(values.data())), 0) << name;
}

/* Both objects' attribute reads equal (0 from compareObjects). */
void expectSameAttribute(sheaf_int_object_s *a, sheaf_int_object_s *b, const char *name) {
    // get hands out an attribute that the caller has to destroy, which is done here for both sides
    // even when the comparison fails.
    sheaf_int_attr_s *x = get(a, name), *y = get(b, name);
    EXPECT_EQ(attributesEqual(x, y), 1) << name;
    destroyAttribute(x);
    destroyAttribute(y);
}

// The value -999 means that the attribute holds no value; tests compare with it where an attribute
// must stay unset. Only the first value is looked at.
int intOf(sheaf_int_object_s *obj, const char *name) {
    sheaf_int_attr_s *a = get(obj, name);
    int v = -999;
    if (hasNextValue(a)) v = *static_cast<int *>(nextValue(a));
    destroyAttribute(a);
    return v;
}

// Both an attribute without a value and a null value give kNone. The text is copied before the
// attribute is destroyed.
std::string stringOf(sheaf_int_object_s *obj, const char *name) {
    sheaf_int_attr_s *a = get(obj, name);
    std::string v = kNone;
    if (hasNextValue(a))
        if (auto *t = static_cast<const char *>(nextValue(a))) v = t;
    destroyAttribute(a);
    return v;
}

/* ---- Hold and activation ------------------------------------------------ */

struct HoldCase {
    const char *label;
    int hold, action;           /* -1 / 0: leave unset */
    const char *activation;     /* written */
    const char *details;        /* written, kNone for none */
    int readHold, readAction;   /* read back (-1 / 0 not set) */
};

class HoldTest : public ::testing::TestWithParam<HoldCase> {};

// The case table uses -1 and 0 as "leave unset" for hold and action, so those two numbers are
// never stored. This test goes through readJDFString, the full reader, and not through
// readFamilies.
TEST_P(HoldTest, ActivationWrittenAndReadBack) {
    const HoldCase &c = GetParam();
    Ticket t;
    if (c.hold != -1) {
        ASSERT_EQ(setIntegerAttribute(t.job, "job-hold", c.hold), 0);
    }
    if (c.action != 0) {
        ASSERT_EQ(setIntegerAttribute(t.job, "job-hold-action", c.action), 0);
    }
    Written w(t.ticket);
    EXPECT_EQ(attr(w.root(), "Activation"), c.activation);
    EXPECT_EQ(attr(w.root(), "velacrest:ActivationDetails"), c.details);

    Ticket back;
    ASSERT_EQ(readJDFString(w.text.c_str(), back.ticket).code, 0);
    // The table's marks for "not set" are translated into the value intOf returns for an empty
    // attribute. A hold of -1 in the table therefore means that no hold may be present, not that
    // -1 was read.
    EXPECT_EQ(intOf(back.job, "job-hold"), c.readHold == -1 ? -999 : c.readHold);
    EXPECT_EQ(intOf(back.job, "job-hold-action"), c.readAction == 0 ? -999 : c.readAction);
}

// Hold and action are folded into two attributes, and some pairs lose information. Hold 0 with
// action 6 gives "Active" with "Print" and returns whole. Hold 0 with action 1, and hold 1 with
// action 3, both give "Informative" with the action's name, so only the action comes back. An
// action without a hold is not written at all.
INSTANTIATE_TEST_SUITE_P(
    Table, HoldTest,
    ::testing::Values(
        HoldCase{"no_hold", -1, 0, "Informative", kNone, -1, 0},
        HoldCase{"action_without_hold", -1, 5, "Informative", kNone, -1, 0},
        HoldCase{"active", 0, 0, "Active", kNone, 0, 0},
        HoldCase{"active_print", 0, 6, "Active", "Print", 0, 6},
        HoldCase{"active_rip_and_hold", 0, 5, "Active", "RIPAndHold", 0, 5},
        HoldCase{"active_hold_before_print", 0, 1, "Informative", "HoldBeforePrint", -1, 1},
        HoldCase{"held", 1, 0, "Held", kNone, 1, 0},
        HoldCase{"held_forever", 1, 2, "Held", "HoldForeverBeforePrint", 1, 2},
        HoldCase{"held_print_and_hold", 1, 3, "Informative", "PrintAndHold", -1, 3}),
    sheaf_test::LabelName());

/* ---- Root comments ------------------------------------------------------ */

TEST(JobComments, NumberedWithoutLimitAndReadBackIntoBothAttributes) {
    // The job holds a single comment and a list of 120, which the document keeps as Comment
    // elements of the same name. The single one comes first and has no ID, while the listed ones
    // carry CM0 to CM119. That ID is what lets the reader put them back into the right attribute.
    Ticket t;
    ASSERT_EQ(setStringAttribute(t.job, "job-comment", "single"), 0);
    sheaf_int_attr_s *list = nullptr;
    ASSERT_EQ(newAttribute(&list, "job-comments", VT_STRING, nullptr), 0);
    std::vector<std::string> texts;
    for (int i = 0; i < 120; ++i) texts.push_back("comment " + std::to_string(i));
    addValue(list, const_cast<char *>(texts[0].c_str()));
    for (size_t i = 1; i < texts.size(); ++i) addValue(list, const_cast<char *>(texts[i].c_str()));
    ASSERT_EQ(set(t.job, list), 0);
    destroyAttribute(list);
    ASSERT_EQ(setStringAttribute(t.job, "job-processing-information", "user text"), 0);
    // The processing information and the orientation hint are set too, to show that they do not
    // mix with the job comments; the filter by Name below counts 1 + 120 = 121 elements.
    ASSERT_EQ(setStringAttribute(t.job, "job-orientation-hint", "Landscape"), 0);

    Written w(t.ticket);
    std::vector<std::pair<std::string, std::string>> described; /* ID, text */
    for (DOMElement *c : children(w.root(), "Comment"))
        if (attr(c, "Name") == "JobDescription") described.emplace_back(attr(c, "ID"), textOf(c));
    ASSERT_EQ(described.size(), 121u);
    /* numbered past any fixed width of the ID */
    EXPECT_EQ(described[0], std::make_pair(std::string(kNone), std::string("single")));
    EXPECT_EQ(described[1], std::make_pair(std::string("CM0"), texts[0]));
    EXPECT_EQ(described[2], std::make_pair(std::string("CM1"), texts[1]));
    EXPECT_EQ(described[120], std::make_pair(std::string("CM119"), texts[119]));

    Ticket back;
    readFamilies(w, back.ticket);
    EXPECT_EQ(stringOf(back.job, "job-comment"), "single");
    expectSameAttribute(t.job, back.job, "job-comments");
    EXPECT_EQ(stringOf(back.job, "job-processing-information"), "user text");
    EXPECT_EQ(stringOf(back.job, "job-orientation-hint"), "Landscape");
}

// The ID alone decides the target: even when there is just one comment, "CM0" sends it to the list
// and leaves the single comment unset.
TEST(JobComments, SingleCommentWithIdReadsAsList) {
    Ticket back;
    ParsedDoc doc("<?xml version=\"1.0\" encoding=\"UTF-8\"?><JDF><Comment Name=\"JobDescription\" "
                  "ID=\"CM0\">x</Comment></JDF>");
    readCommentElement(find(doc.doc()->getDocumentElement(), "Comment"), back.ticket);
    EXPECT_EQ(stringOf(back.job, "job-comment"), kNone);
    EXPECT_EQ(stringOf(back.job, "job-comments"), "x");
}

/* ---- Customer info, node info, authentication --------------------------- */

TEST(CustomerInfo, ContactAndNotificationsRoundTrip) {
    // A job's name, billing code, contact and notifications all share one CustomerInfo resource.
    // Each notification becomes a CustomerMessage, in the order in which it was set.
    Ticket t;
    ASSERT_EQ(setStringAttribute(t.job, "job-name", "Report"), 0);
    ASSERT_EQ(setStringAttribute(t.job, "job-billing-code", "B-7"), 0);
    sheaf_int_object_s *contact = nullptr;
    ASSERT_EQ(newContactInfo(&contact), 0);
    setInts(contact, "contact-info-types", {1});
    ASSERT_EQ(setStringAttribute(contact, "contact-info-company", "Acme Print"), 0);
    ASSERT_EQ(setObjectAttribute(t.job, "job-contact-info", contact), 0);

    /* events far beyond any fixed buffer */
    std::vector<std::string> events;
    for (int i = 0; i < 80; ++i) events.push_back("velacrest:Event" + std::to_string(i));
    // The API takes null-terminated arrays of writable char pointers. These point into the strings
    // of events, so events must not change from here until the notification has been made.
    std::vector<char *> eventArray;
    for (std::string &e : events) eventArray.push_back(&e[0]);
    eventArray.push_back(nullptr);
    char a1[] = "a@example.org", a2[] = "b@example.org";
    char *sendTo[] = {a1, a2, nullptr};
    sheaf_int_object_s *mail = nullptr, *plain = nullptr;
    ASSERT_EQ(newNotification(&mail, sendTo, eventArray.data(), 1), 0);
    ASSERT_EQ(setStringAttribute(mail, "notification-comment", "done"), 0);
    ASSERT_EQ(setStringAttribute(mail, "notification-language", "en"), 0);
    char ev[] = "velacrest:JobDone";
    char *one[] = {ev, nullptr};
    // No recipients and delivery type 0: this message must be written without any ComChannel, yet
    // return as a notification through its event.
    ASSERT_EQ(newNotification(&plain, nullptr, one, 0), 0);
    setObjects(t.job, "job-notifications", {mail, plain});

    Written w(t.ticket);
    DOMElement *info = find(w.root(), "ResourcePool/CustomerInfo");
    EXPECT_EQ(attr(info, "CustomerJobName"), "Report");
    EXPECT_EQ(attr(find(info, "Contact"), "ContactTypes"), "Customer");
    EXPECT_EQ(attr(find(info, "Contact/Company"), "OrganizationName"), "Acme Print");
    std::vector<DOMElement *> messages = children(info, "CustomerMessage");
    ASSERT_EQ(messages.size(), 2u);
    std::string joined;
    for (const std::string &e : events) joined += (joined.empty() ? "" : " ") + e;
    EXPECT_EQ(attr(messages[0], "MessageEvents"), joined);
    EXPECT_EQ(attr(messages[0], "ShowList"), "UserText");
    std::vector<DOMElement *> channels = children(messages[0], "ComChannel");
    // There is one channel for each address, so the second channel belongs to the second address.
    // The writer puts "mailto:" in front of an address and the reader takes it off again,
    // otherwise the comparison at the end would fail.
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(attr(channels[1], "ChannelType"), "Email");
    EXPECT_EQ(attr(channels[1], "Locator"), "mailto:b@example.org");
    EXPECT_TRUE(children(messages[1], "ComChannel").empty());

    Ticket back;
    readFamilies(w, back.ticket);
    for (const char *name : {"job-name", "job-billing-code", "job-contact-info", "job-notifications"})
        expectSameAttribute(t.job, back.job, name);
}

// A contact that has nothing but its type is still written, and no empty Company element is added
// to it. On reading, a type that is not known is left out without losing the others: "Partner,
// Customer" gives the same contact as Customer alone, and the comma does no harm.
TEST(CustomerInfo, ContactWithTypesOnlyAndUnknownTypesSkipped) {
    Ticket t;
    sheaf_int_object_s *contact = nullptr;
    ASSERT_EQ(newContactInfo(&contact), 0);
    setInts(contact, "contact-info-types", {1});
    ASSERT_EQ(setObjectAttribute(t.job, "job-contact-info", contact), 0);
    Written w(t.ticket);
    DOMElement *element = find(w.root(), "ResourcePool/CustomerInfo/Contact");
    EXPECT_EQ(attr(element, "ContactTypes"), "Customer");
    EXPECT_EQ(find(element, "Company"), nullptr);

    ParsedDoc doc("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Contact ContactTypes=\"Partner, Customer\"/>");
    Ticket back;
    EXPECT_EQ(readContactElement(doc.doc()->getDocumentElement(), back.job), 0);
    expectSameAttribute(t.job, back.job, "job-contact-info");
}

// The first message has a known and an unknown channel. The unknown one adds no address and does
// not disturb the delivery type 1 set by the first. The second message has a usable channel but
// names no events.
TEST(CustomerInfo, UnknownChannelTypeAddsNoLocatorAfterAKnownOne) {
    ParsedDoc doc("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CustomerInfo>"
                  "<CustomerMessage MessageEvents=\"e\"><ComChannel ChannelType=\"Email\" Locator=\"mailto:a@x\"/>"
                  "<ComChannel ChannelType=\"Fax\" Locator=\"123\"/></CustomerMessage>"
                  "<CustomerMessage><ComChannel ChannelType=\"Email\" Locator=\"b@x\"/></CustomerMessage>"
                  "</CustomerInfo>");
    Ticket back;
    readCustomerInfoElement(doc.doc()->getDocumentElement(), back.ticket);
    sheaf_int_attr_s *list = get(back.job, "job-notifications");
    ASSERT_EQ(getNumValues(list), 1); /* the message without events makes none */
    auto *n = static_cast<sheaf_int_object_s *>(nextValue(list));
    EXPECT_EQ(intOf(n, "notification-delivery-type"), 1);
    sheaf_int_attr_s *to = get(n, "notification-send-to");
    // One address is left, without its prefix. The number of the other channel must not appear
    // among the addresses.
    ASSERT_EQ(getNumValues(to), 1);
    EXPECT_STREQ(static_cast<const char *>(nextValue(to)), "a@x");
    destroyAttribute(to);
    destroyAttribute(list);
}

// Three job values land in different resources: priority and print window in NodeInfo, the
// printing type in DigitalPrintingParams, where 2 is written as "WebFed". Only those that
// readFamilies can read are compared afterwards.
TEST(NodeInfo, PriorityAndPrintWindowRoundTripAndPlaceholderIsSkipped) {
    Ticket t;
    ASSERT_EQ(setIntegerAttribute(t.job, "job-priority", 42), 0);
    ASSERT_EQ(setDateTimeAttribute(t.job, "job-print-after-time", dateTime("2026-03-01T08:00:00Z")), 0);
    ASSERT_EQ(setIntegerAttribute(t.job, "job-printing-type", 2), 0);
    Written w(t.ticket);
    EXPECT_EQ(attr(find(w.root(), "ResourcePool/NodeInfo"), "JobPriority"), "42");
    EXPECT_EQ(attr(find(w.root(), "ResourcePool/DigitalPrintingParams"), "PrintingType"), "WebFed");
    Ticket back;
    readFamilies(w, back.ticket);
    expectSameAttribute(t.job, back.job, "job-priority");
    expectSameAttribute(t.job, back.job, "job-print-after-time");

    /* The placeholder, also with blanks around it, stands for no time. */
    for (const char *placeholder : {SHEAF_NO_TIME_STAMP, " &#9;" SHEAF_NO_TIME_STAMP "&#10; "}) {
        SCOPED_TRACE(placeholder);
        // All three attributes are given without a usable value: the start is the placeholder, the
        // end is no date and the priority no number. The tab and line feed are character
        // references because an XML parser turns literal ones in attributes into plain spaces.
        const std::string text =
            std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NodeInfo FirstStart=\"") +
            placeholder + "\" LastEnd=\"soon\" JobPriority=\"x\"/>";
        ParsedDoc doc(text.c_str());
        Ticket other;
        readNodeInfoElement(doc.doc()->getDocumentElement(), other.ticket);
        // Here stringOf only serves to see that no value is held. It must find none, as a date
        // value could not be read as text.
        EXPECT_EQ(stringOf(other.job, "job-print-after-time"), kNone);
        EXPECT_EQ(intOf(other.job, "job-priority"), -999); /* 0: not set */
    }
}

// The capture begins after the login names are set and before the password and PIN are, so that
// setting, writing and reading them all happen while trace lines are collected. Those lines are
// searched for both values, though the document itself does carry the password. The second ticket
// has a login name alone and must be written without a Password attribute.
TEST(Authentication, WrittenAsTheFormatAsksAndNeverTraced) {
    const char kPassword[] = "s3cret-Pw";
    const char kPin[] = "97531";
    Ticket t;
    ASSERT_EQ(setStringAttribute(t.job, "job-authentication-login-name", "alice"), 0);
    Ticket loginOnly;
    ASSERT_EQ(setStringAttribute(loginOnly.job, "job-authentication-login-name", "bob"), 0);
    TraceCapture trace;
    ASSERT_EQ(setStringAttribute(t.job, "job-authentication-password", kPassword), 0);
    ASSERT_EQ(setStringAttribute(t.job, "job-pin", kPin), 0);
    Written w(t.ticket);
    Ticket back;
    ASSERT_EQ(readJDFString(w.text.c_str(), back.ticket).code, 0);
    for (const std::string &line : trace.lines()) {
        EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
        EXPECT_EQ(line.find(kPin), std::string::npos) << line;
    }
    DOMElement *auth = find(w.root(), "velacrest:Authentication");
    EXPECT_EQ(attr(auth, "LoginName"), "alice");
    EXPECT_EQ(attr(auth, "Password"), kPassword);
    EXPECT_EQ(stringOf(back.job, "job-authentication-password"), kPassword);

    Written only(loginOnly.ticket);
    DOMElement *onlyAuth = find(only.root(), "velacrest:Authentication");
    EXPECT_EQ(attr(onlyAuth, "LoginName"), "bob");
    EXPECT_EQ(attr(onlyAuth, "Password"), kNone);
}

/* ---- Audit pool --------------------------------------------------------- */

TEST(AuditPool, TimeStampsAndPlaceholders) {
    // Covers audits with and without times. The creation and the notification have none and get
    // the placeholder in TimeStamp, and the empty run gets it in End, Start and TimeStamp. A
    // duration that is not set is left out instead of being replaced.
    Ticket t;
    ASSERT_EQ(setStringAttribute(t.job, "job-created-by", "carol"), 0);
    sheaf_int_object_s *emptyRun = nullptr, *run = nullptr, *phase = nullptr, *note = nullptr;
    ASSERT_EQ(newProcessRun(&emptyRun, nullptr, 1, nullptr, nullptr), 0);
    ASSERT_EQ(newProcessRun(&run, dateTime("2026-01-02T10:00:00Z"), 2, dateTime("2026-01-02T09:00:00Z"),
                            dateTime("2026-01-02T10:00:01Z")),
              0);
    sheaf_time_period_s *tp = nullptr;
    ASSERT_EQ(newTimePeriod(&tp, 0, 0, 0, 1, 0), 0);
    ASSERT_EQ(setTimePeriodAttribute(run, "process-run-duration", tp), 0);
    ASSERT_EQ(newPhaseTime(&phase, 2, "rip-1", dateTime("2026-01-02T09:00:00Z"),
                           dateTime("2026-01-02T09:30:00Z")), 0);
    ASSERT_EQ(newNotificationAudit(&note, 2, nullptr), 0);
    ASSERT_EQ(setStringAttribute(note, "notification-audit-text", "paper low"), 0);
    ASSERT_EQ(setStringAttribute(note, "notification-audit-error-id", "E12"), 0);
    setObjects(t.job, "job-process-runs", {emptyRun, run});
    setObjects(t.job, "job-phase-times", {phase});
    setObjects(t.job, "job-notification-audits", {note});

    Written w(t.ticket);
    DOMElement *pool = find(w.root(), "AuditPool");
    DOMElement *created = find(pool, "Created");
    EXPECT_EQ(attr(created, "TimeStamp"), SHEAF_NO_TIME_STAMP);
    EXPECT_EQ(attr(find(created, "Employee"), "PersonalID"), "carol");
    std::vector<DOMElement *> runs = children(pool, "ProcessRun");
    ASSERT_EQ(runs.size(), 2u);
    for (const char *a : {"End", "Start", "TimeStamp"}) EXPECT_EQ(attr(runs[0], a), SHEAF_NO_TIME_STAMP) << a;
    // The end status is written as a word: 1 gives "Aborted" and 2 gives "Completed".
    EXPECT_EQ(attr(runs[0], "EndStatus"), "Aborted");
    EXPECT_EQ(attr(runs[0], "Duration"), kNone);
    EXPECT_EQ(attr(runs[1], "EndStatus"), "Completed");
    DOMElement *phaseTime = find(pool, "PhaseTime");
    EXPECT_EQ(attr(phaseTime, "StatusDetails"), "Processing");
    EXPECT_EQ(attr(phaseTime, "End"), kNone); /* no placeholder on phase times */
    EXPECT_EQ(attr(find(phaseTime, "ModulePhase"), "ModuleType"), "RIP");
    EXPECT_EQ(attr(find(phaseTime, "ModulePhase"), "CombinedProcessIndex"), "3");
    DOMElement *notification = find(pool, "Notification");
    EXPECT_EQ(attr(notification, "TimeStamp"), SHEAF_NO_TIME_STAMP);
    EXPECT_EQ(attr(notification, "Class"), "Warning");
    EXPECT_EQ(attr(find(notification, "Error"), "ErrorID"), "E12");

    Ticket back;
    readFamilies(w, back.ticket);
    for (const char *name : {"job-created-by", "job-phase-times"}) expectSameAttribute(t.job, back.job, name);
    sheaf_int_attr_s *runsBack = get(back.job, "job-process-runs");
    ASSERT_EQ(getNumValues(runsBack), 2);
    // The empty run is stepped over because it cannot equal the original: unset times were written
    // as placeholders and return as dates of zeros. The second run had all its values set and must
    // return unchanged.
    nextValue(runsBack); /* the empty run comes back with all-zero times */
    EXPECT_EQ(compareObjects(static_cast<sheaf_int_object_s *>(nextValue(runsBack)), run), 0);
    destroyAttribute(runsBack);
    /* a placeholder reads as the all-zero date-time and writes back as itself */
    EXPECT_EQ(canonical(Written(back.ticket).root()), canonical(w.root()));
}

// Two records of type 1 compete for the single Created element, and the first one supplies the
// author and the time, with its zone offset kept. The agent is put together from two sources: its
// name is the ticket's project id, its version the one stored in the record.
TEST(AuditPool, CreatedFromTheFirstCreationRecordAndTheProjectAgent) {
    Ticket t;
    ASSERT_EQ(setStringAttribute(t.ticket, "jt-project-id", "proj"), 0);
    sheaf_int_modified_s *first = nullptr, *second = nullptr;
    ASSERT_EQ(newModified(&first, dateTime("2026-02-03T04:05:06+01:00"), "dave"), 0);
    ASSERT_EQ(setModifiedType(first, 1), 0);
    ASSERT_EQ(setProjectVersion(first, "2.0"), 0);
    ASSERT_EQ(newModified(&second, nullptr, "erin"), 0);
    ASSERT_EQ(setModifiedType(second, 1), 0);
    // The list of records ends with null, as setModificationsAttribute takes no count.
    sheaf_int_modified_s *records[] = {first, second, nullptr};
    ASSERT_EQ(setModificationsAttribute(t.job, "job-modifications", records), 0);
    Written w(t.ticket);
    std::vector<DOMElement *> created = children(find(w.root(), "AuditPool"), "Created");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(attr(find(created[0], "Employee"), "PersonalID"), "dave");
    EXPECT_EQ(attr(created[0], "TimeStamp"), "2026-02-03T04:05:06+01:00");
    EXPECT_EQ(attr(created[0], "AgentName"), "proj");
    EXPECT_EQ(attr(created[0], "AgentVersion"), "2.0");

    // A project version alone is enough for a Created element. Its time is then the separate
    // placeholder for creation, while a ticket that names a creator but no date gets the general
    // one, as the test before this one shows.
    Ticket onlyProject;
    ASSERT_EQ(setStringAttribute(onlyProject.ticket, "jt-project-version", "9"), 0);
    Written p(onlyProject.ticket);
    EXPECT_EQ(attr(find(p.root(), "AuditPool/Created"), "TimeStamp"), SHEAF_NO_CREATED_TIME_STAMP);
}

/* One changed attribute given to a Modified record, and the XPath it writes. */
struct XPathWriteCase {
    // The type decides which of the other fields is used: number for integers, text for strings.
    // For objects and doubles the attribute stays without a value, and the path is expected to end
    // without one.
    const char *label;
    const char *attribute;
    const char *type; /* VT_ text */
    int number;
    const char *text;
    const char *xpath; /* kNone: no XPath */
};

class XPathWriteTest : public ::testing::TestWithParam<XPathWriteCase> {};

// The record goes through a whole cycle: the changed attribute becomes an XPath in the audit, and
// the reader turns this path back into an attribute with a name and, if one was written, a value.
TEST_P(XPathWriteTest, ModifiedAuditCarriesPathAndValue) {
    const XPathWriteCase &c = GetParam();
    Ticket t;
    sheaf_int_modified_s *record = nullptr;
    ASSERT_EQ(newModified(&record, nullptr, nullptr), 0);
    ASSERT_EQ(setModifiedType(record, 3), 0);
    sheaf_int_attr_s *changed = nullptr;
    ASSERT_EQ(newAttribute(&changed, c.attribute, c.type, nullptr), 0);
    // addValue takes a pointer to writable data, so the constant case value is copied first.
    int number = c.number;
    if (std::strcmp(c.type, VT_STRING) == 0) addValue(changed, const_cast<char *>(c.text));
    if (std::strcmp(c.type, VT_INTEGER) == 0) addValue(changed, &number);
    ASSERT_EQ(setModifiedAttribute(record, changed), 0);
    sheaf_int_modified_s *records[] = {record, nullptr};
    ASSERT_EQ(setModificationsAttribute(t.job, "job-modifications", records), 0);
    Written w(t.ticket);
    DOMElement *modified = find(w.root(), "AuditPool/Modified");
    ASSERT_NE(modified, nullptr);
    EXPECT_EQ(attr(modified, "TimeStamp"), SHEAF_NO_TIME_STAMP);
    EXPECT_EQ(attr(modified, "XPath"), c.xpath);

    /* read back into the attribute it changed */
    Ticket back;
    readFamilies(w, back.ticket);
    sheaf_int_attr_s *list = get(back.job, "job-modifications");
    ASSERT_EQ(getNumValues(list), 1);
    auto *read = static_cast<sheaf_int_modified_s *>(nextValue(list));
    EXPECT_EQ(getModifiedType(read), 3);
    // There are three outcomes. Without a path there is no attribute to read. A path with an
    // equals sign carries a value, and the attribute must equal the original. A bare path can give
    // back just the attribute's name, so nothing more is compared.
    if (std::strcmp(c.xpath, kNone) == 0)
        EXPECT_EQ(getModifiedAttribute(read), nullptr);
    else if (std::strchr(c.xpath, '='))
        EXPECT_EQ(attributesEqual(getModifiedAttribute(read), getModifiedAttribute(record)), 1);
    else
        EXPECT_STREQ(getName(getModifiedAttribute(read)), c.attribute);
    destroyAttribute(list);
}

// Values with a matching text are appended: copies 3 gives @Amount="3", collate 2 gives "Sheet".
// Copies of -2 and collate 9 have none, so the bare path is written and the value is lost. In the
// comment case the first equals sign belongs to the condition on Name and the value follows the
// second, with its inner quotes left as they are. An attribute without a known path writes no
// XPath at all.
INSTANTIATE_TEST_SUITE_P(
    Table, XPathWriteTest,
    ::testing::Values(
        XPathWriteCase{"copies", "job-copies", VT_INTEGER, 3, nullptr, "ResourceLinkPool/ComponentLink/@Amount=\"3\""},
        XPathWriteCase{"negative_copies", "job-copies", VT_INTEGER, -2, nullptr, "ResourceLinkPool/ComponentLink/@Amount"},
        XPathWriteCase{"informative", "job-hold", VT_INTEGER, -1, nullptr, "@Activation=\"Informative\""},
        XPathWriteCase{"held", "job-hold", VT_INTEGER, 1, nullptr, "@Activation=\"Held\""},
        XPathWriteCase{"collate", "job-collate", VT_INTEGER, 2, nullptr, "ResourcePool/DigitalPrintingParams/@Collate=\"Sheet\""},
        XPathWriteCase{"collate_without_keyword", "job-collate", VT_INTEGER, 9, nullptr, "ResourcePool/DigitalPrintingParams/@Collate"},
        XPathWriteCase{"comment_with_equals", "job-comment", VT_STRING, 0, "a=b \"c\"",
                       "Comment/@Name=\"Description\"=\"a=b \"c\"\""},
        XPathWriteCase{"media_bare", "job-media", VT_OBJECT, 0, nullptr, "ResourcePool/Media/"},
        XPathWriteCase{"weight_bare", "media-weight", VT_DOUBLE, 0, nullptr, "ResourcePool/Media/@Weight"},
        XPathWriteCase{"unlisted", "job-priority", VT_INTEGER, 5, nullptr, kNone}),
    sheaf_test::LabelName());

// The count is kept apart from the attribute because a path can name an attribute whose value is
// unusable: then the attribute exists and holds 0 values. Integers and doubles share the number
// field.
struct XPathReadCase {
    const char *label;
    const char *xpath;
    const char *attribute; /* nullptr: no attribute */
    const char *type;
    int count;             /* values held */
    double number;         /* the value of a numeric attribute */
    const char *text;      /* the value of a text attribute */
};

class XPathReadTest : public ::testing::TestWithParam<XPathReadCase> {};

// Calls readXPath directly on an empty record. It returns 0 in all the cases, also for a path it
// does not know, so the outcome shows only in the attribute left on the record.
TEST_P(XPathReadTest, ValueParsedFromThePathNeverInvented) {
    const XPathReadCase &c = GetParam();
    sheaf_int_modified_s *record = nullptr;
    ASSERT_EQ(newModified(&record, nullptr, nullptr), 0);
    EXPECT_EQ(readXPath(c.xpath, record), 0);
    sheaf_int_attr_s *a = getModifiedAttribute(record);
    if (!c.attribute) {
        EXPECT_EQ(a, nullptr);
    } else {
        ASSERT_NE(a, nullptr);
        EXPECT_STREQ(getName(a), c.attribute);
        EXPECT_STREQ(getValueType(a), c.type);
        ASSERT_EQ(getNumValues(a), c.count);
        // Name and value type are checked even without values. The value itself is read by its
        // type, and only when the case expects one.
        if (c.count && std::strcmp(c.type, VT_INTEGER) == 0) {
            int v = 0;
            ASSERT_TRUE(sheaf::firstInt(a, &v));
            EXPECT_EQ(v, c.number);
        } else if (c.count && std::strcmp(c.type, VT_DOUBLE) == 0) {
            double v = 0;
            ASSERT_TRUE(sheaf::firstDouble(a, &v));
            EXPECT_DOUBLE_EQ(v, c.number);
        } else if (c.count) {
            EXPECT_STREQ(sheaf::firstString(a), c.text);
        }
    }
    // The attribute examined above belongs to the record, so the record is freed only after the
    // last check.
    destroyModified(record);
}

// Activation words read as -1, 0 and 1, the numbers job-hold uses, while an unknown word leaves
// the attribute empty instead of choosing a default. The value "Q=1" shows that an equals sign
// inside the quotes does not split the text. In the path with a condition on Name the value is
// "note", after the second equals sign, and the condition selects the attribute.
INSTANTIATE_TEST_SUITE_P(
    Table, XPathReadTest,
    ::testing::Values(
        XPathReadCase{"copies", "ResourceLinkPool/ComponentLink/@Amount=\"3\"", "job-copies", VT_INTEGER, 1, 3, nullptr},
        XPathReadCase{"copies_not_a_number", "ResourceLinkPool/ComponentLink/@Amount=\"x\"", "job-copies", VT_INTEGER, 0, 0, nullptr},
        XPathReadCase{"informative", "@Activation=\"Informative\"", "job-hold", VT_INTEGER, 1, -1, nullptr},
        XPathReadCase{"active", "@Activation=\"Active\"", "job-hold", VT_INTEGER, 1, 0, nullptr},
        XPathReadCase{"held", "@Activation=\"Held\"", "job-hold", VT_INTEGER, 1, 1, nullptr},
        XPathReadCase{"hold_unknown", "@Activation=\"Later\"", "job-hold", VT_INTEGER, 0, 0, nullptr},
        XPathReadCase{"action", "@velacrest:ActivationDetails=\"PrintAndHold\"", "job-hold-action", VT_INTEGER, 1, 3, nullptr},
        XPathReadCase{"action_unknown", "@velacrest:ActivationDetails=\"Nope\"", "job-hold-action", VT_INTEGER, 0, 0, nullptr},
        XPathReadCase{"weight_bare", "ResourcePool/Media/@Weight", "media-weight", VT_DOUBLE, 0, 0, nullptr},
        XPathReadCase{"weight_value", "ResourcePool/Media/@Weight=\"80.5\"", "media-weight", VT_DOUBLE, 1, 80.5, nullptr},
        XPathReadCase{"dimension", "ResourcePool/Media/@Dimension", "media-x-dimension", VT_DOUBLE, 0, 0, nullptr},
        XPathReadCase{"media_bare", "ResourcePool/Media/", "job-media", VT_OBJECT, 0, 0, nullptr},
        XPathReadCase{"stitching_bare", "ResourcePool/StitchingParams/", "job-stitching", VT_OBJECT, 0, 0, nullptr},
        XPathReadCase{"name", "CustomerInfo/@CustomerJobName=\"Q=1\"", "job-name", VT_STRING, 1, 0, "Q=1"},
        XPathReadCase{"condition_path", "Comment/@Name=\"UserText\"=\"note\"", "job-processing-information", VT_STRING, 1, 0, "note"},
        XPathReadCase{"unlisted", "ResourcePool/Nothing/@Here=\"1\"", nullptr, nullptr, 0, 0, nullptr}),
    sheaf_test::LabelName());

TEST(AuditPool, ModifiedAndDeletedRecordsRoundTrip) {
    Ticket t;
    // Makes a record with one changed integer attribute. Passing null for the time leaves the
    // record undated.
    auto record = [](int type, const char *when, const char *by, const char *attribute, int value) {
        sheaf_int_modified_s *m = nullptr;
        EXPECT_EQ(newModified(&m, when ? dateTime(when) : nullptr, by), 0);
        setModifiedType(m, type);
        setProjectID(m, "proj");
        sheaf_int_attr_s *a = nullptr;
        newAttribute(&a, attribute, VT_INTEGER, &value);
        setModifiedAttribute(m, a);
        return m;
    };
    // The record type selects the element: 3 is written as Modified, 2 as Deleted, and 7 as
    // nothing. Three records go in and two come back, in the order in which they were set.
    sheaf_int_modified_s *records[] = {record(3, "2026-05-06T07:08:09Z", "frank", "job-copies", 7),
                                       record(2, "2026-05-07T00:00:00-05:00", "gina", "job-hold", -1),
                                       record(7, nullptr, "nobody", "job-copies", 1), nullptr};
    ASSERT_EQ(setModificationsAttribute(t.job, "job-modifications", records), 0);
    Written w(t.ticket);
    DOMElement *pool = find(w.root(), "AuditPool");
    EXPECT_EQ(children(pool, "Modified").size(), 1u);
    EXPECT_EQ(children(pool, "Deleted").size(), 1u); /* type 7 writes nothing */
    EXPECT_EQ(attr(find(pool, "Deleted/Employee"), "PersonalID"), "gina");

    Ticket back;
    readFamilies(w, back.ticket);
    sheaf_int_attr_s *list = get(back.job, "job-modifications");
    ASSERT_EQ(getNumValues(list), 2);
    // The comparisons cover the full records, thus time with zone offset, author, project id and
    // the changed attribute. They use the records already handed to the job, so t must still be
    // alive.
    EXPECT_EQ(compareModified(static_cast<sheaf_int_modified_s *>(nextValue(list)), records[0]), 0);
    EXPECT_EQ(compareModified(static_cast<sheaf_int_modified_s *>(nextValue(list)), records[1]), 0);
    destroyAttribute(list);
}

// Incomplete audits are handled one by one, and the reader still returns 0. A notification without
// a class is dropped. So is the phase time whose first ModulePhase has no ModuleType, although the
// second has both attributes. The deletion with an unreadable time is kept, only without a date.
TEST(AuditPool, NotificationWithoutClassAndPhaseTimeWithIncompleteModuleAreDropped) {
    ParsedDoc doc("<?xml version=\"1.0\" encoding=\"UTF-8\"?><AuditPool>"
                  "<Notification TimeStamp=\"2026-01-01T00:00:00Z\"/>"
                  "<PhaseTime><ModulePhase DeviceID=\"d\"/><ModulePhase DeviceID=\"d\" ModuleType=\"RIP\"/></PhaseTime>"
                  "<Deleted TimeStamp=\"yesterday\"/>"
                  "<Created Author=\"a\" TimeStamp=\"" SHEAF_NO_TIME_STAMP "\"><Employee PersonalID=\"b\"/></Created>"
                  "</AuditPool>");
    Ticket back;
    EXPECT_EQ(readAuditPoolElement(doc.doc()->getDocumentElement(), back.ticket, nullptr), 0);
    sheaf_int_attr_s *notes = get(back.job, "job-notification-audits");
    EXPECT_EQ(getNumValues(notes), 0);
    destroyAttribute(notes);
    sheaf_int_attr_s *phases = get(back.job, "job-phase-times");
    EXPECT_EQ(getNumValues(phases), 0);
    destroyAttribute(phases);
    sheaf_int_attr_s *list = get(back.job, "job-modifications");
    ASSERT_EQ(getNumValues(list), 1);
    auto *deleted = static_cast<sheaf_int_modified_s *>(nextValue(list));
    EXPECT_EQ(getModifiedType(deleted), 2);
    EXPECT_EQ(getDateTime(deleted), nullptr);
    destroyAttribute(list);
    // Both an Author attribute and an Employee element name the creator, and the employee wins.
    EXPECT_EQ(stringOf(back.job, "job-created-by"), "b");
    sheaf_int_attr_s *created = get(back.job, "job-create-date-time");
    ASSERT_EQ(getNumValues(created), 1);
    // The creation time is present with year 0: in the audit pool the placeholder reads as a date
    // of zeros. This differs from NodeInfo, where the same placeholder leaves the time unset.
    EXPECT_EQ(getYear(static_cast<sheaf_int_date_time_s *>(nextValue(created))), 0);
    destroyAttribute(created);
}

/* ---- Usage counters and ink --------------------------------------------- */

TEST(UsageCounters, ResourcesAuditsAndRoundTrip) {
    // A counter is split over two places. Its id, unit, colorants and media sides describe the
    // UsageCounter resource, while amount, reason and time go into a ResourceAudit that links to
    // it. The first counter fills both; the second has only an id and so needs no audit.
    Ticket t;
    sheaf_int_object_s *first = nullptr, *second = nullptr;
    ASSERT_EQ(newUsageCounter(&first), 0);
    ASSERT_EQ(setStringAttribute(first, "usage-counter-id", "clicks"), 0);
    ASSERT_EQ(setIntegerAttribute(first, "usage-counter-unit", 2), 0);
    setInts(first, "usage-counter-colorants", {1, 3});
    setInts(first, "usage-counter-media-sides", {3});
    ASSERT_EQ(setDoubleAttribute(first, "usage-counter-actual-amount", 12.5), 0);
    ASSERT_EQ(setIntegerAttribute(first, "usage-counter-reason", 1), 0);
    ASSERT_EQ(setDateTimeAttribute(first, "usage-counter-time-stamp", dateTime("2026-04-04T04:04:04Z")), 0);
    ASSERT_EQ(newUsageCounter(&second), 0);
    ASSERT_EQ(setStringAttribute(second, "usage-counter-id", "only-id"), 0);
    setObjects(t.job, "job-usage-counters", {first, second});

    Written w(t.ticket);
    std::vector<DOMElement *> counters = children(find(w.root(), "ResourcePool"), "UsageCounter");
    ASSERT_EQ(counters.size(), 2u);
    EXPECT_EQ(attr(counters[0], "ID"), "UC0");
    EXPECT_EQ(attr(counters[1], "ID"), "UC1");
    // Unit 2, colorants 1 and 3 and media side 3 become these four words. A blank follows each of
    // them, also the last, and the expected text includes it.
    EXPECT_EQ(attr(counters[0], "CounterTypes"), "Impressions Black Color OneSided ");
    EXPECT_EQ(attr(counters[1], "Scope"), "Job");
    std::vector<DOMElement *> audits = children(find(w.root(), "AuditPool"), "ResourceAudit");
    ASSERT_EQ(audits.size(), 1u); /* a counter with only an id has none */
    EXPECT_EQ(attr(audits[0], "Reason"), "ProcessResult");
    EXPECT_EQ(attr(find(audits[0], "UsageCounterLink"), "ActualAmount"), "12.5");

    // The pool resources and the audit pool are both read, and the reader has to bring each audit
    // back to its own counter for the lists to be equal.
    Ticket back;
    readFamilies(w, back.ticket);
    expectSameAttribute(t.job, back.job, "job-usage-counters");
}

// The unit belongs to the Ink resource, unit 1 being "gram", while the amounts and the time are in
// the audit. The second usage has no amount: it still gets its PartAmount, but without
// ActualAmount, and must come back as a usage whose amount is unset.
TEST(Ink, UsagesUnitAndTimeStampRoundTrip) {
    Ticket t;
    ASSERT_EQ(setIntegerAttribute(t.job, "job-ink-usages-units", 1), 0);
    ASSERT_EQ(setDateTimeAttribute(t.job, "job-ink-usages-time-stamp", dateTime("2026-06-01T12:00:00Z")), 0);
    sheaf_int_object_s *cyan = nullptr, *black = nullptr;
    ASSERT_EQ(newInkUsage(&cyan, 1), 0);
    ASSERT_EQ(setDoubleAttribute(cyan, "ink-usage-amount", 3.5), 0);
    ASSERT_EQ(newInkUsage(&black, 2), 0);
    setObjects(t.job, "job-ink-usages", {cyan, black});
    Written w(t.ticket);
    DOMElement *ink = find(w.root(), "ResourcePool/Ink");
    EXPECT_EQ(attr(ink, "Unit"), "gram");
    DOMElement *audit = find(w.root(), "AuditPool/ResourceAudit");
    EXPECT_EQ(attr(audit, "Reason"), "ProcessResult");
    std::vector<DOMElement *> parts = children(find(audit, "InkLink/AmountPool"), "PartAmount");
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(attr(parts[0], "ActualAmount"), "3.5");
    EXPECT_EQ(attr(parts[1], "ActualAmount"), kNone);

    Ticket back;
    readFamilies(w, back.ticket);
    for (const char *name : {"job-ink-usages-units", "job-ink-usages-time-stamp", "job-ink-usages"})
        expectSameAttribute(t.job, back.job, name);
}

// Each detail is sent to an attribute by its source object. Text with limit 8 sets the text limit.
// LineArt without a limit sets nothing, and an unknown source object is ignored rather than taken
// as the limit for the whole job.
TEST(Ink, TonerLimitsByTheirSourceObject) {
    ParsedDoc doc("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Ink>"
                  "<velacrest:TonerDetails TonerLimit=\"8\" SourceObjects=\"Text\"/>"
                  "<velacrest:TonerDetails SourceObjects=\"LineArt\"/>"
                  "<velacrest:TonerDetails TonerLimit=\"7\" SourceObjects=\"Everything\"/></Ink>");
    Ticket back;
    readJobToner(doc.doc()->getDocumentElement(), back.job);
    EXPECT_EQ(intOf(back.job, "job-toner-limit-text"), 8);
    EXPECT_EQ(intOf(back.job, "job-toner-limit-line-art"), -999);
    EXPECT_EQ(intOf(back.job, "job-toner-limit"), -999);
}

/* ---- Named features, device, records, AFP, fonts, retain ---------------- */

TEST(NamedFeatures, FirstValueOfEachAndNoLengthLimit) {
    Ticket t;
    sheaf_int_object_s *a = nullptr, *b = nullptr, *y = nullptr;
    ASSERT_EQ(newNamedFeature(&a, "A", "x"), 0);
    ASSERT_EQ(newNamedFeatureValue(&y, "y"), 0);
    // The attribute from get is extended and set again; adding a value to it is not enough by
    // itself, because the object has to be given the changed attribute.
    sheaf_int_attr_s *values = get(a, "named-feature-values");
    addValue(values, y);
    ASSERT_EQ(set(a, values), 0);
    destroyAttribute(values);
    std::string longName(300, 'N');
    ASSERT_EQ(newNamedFeature(&b, longName.c_str(), "z"), 0);
    setObjects(t.job, "job-named-features", {a, b});
    Written w(t.ticket);
    EXPECT_EQ(attr(w.root(), "NamedFeatures"), "A x " + longName + " z");
}

// Controller and connector values are written as child elements of Device, the product id as an
// attribute on it. Unset values leave no empty attributes behind, which the check on Name shows.
TEST(Device, ControllerConnectorAndRoundTrip) {
    Ticket t;
    ASSERT_EQ(setStringAttribute(t.job, "job-destination-controller-serial-number", "SN-1"), 0);
    ASSERT_EQ(setDoubleAttribute(t.job, "job-destination-controller-installed-memory", 2048), 0);
    ASSERT_EQ(setStringAttribute(t.job, "job-destination-connector-file-format", "PDF/1.4"), 0);
    ASSERT_EQ(setStringAttribute(t.job, "job-destination-product-oid", "1.3.6.1"), 0);
    Written w(t.ticket);
    DOMElement *device = find(w.root(), "ResourcePool/Device");
    EXPECT_EQ(attr(device, "velacrest:ProductOID"), "1.3.6.1");
    DOMElement *controller = find(device, "velacrest:ControllerInfo");
    EXPECT_EQ(attr(controller, "SerialNumber"), "SN-1");
    EXPECT_EQ(attr(controller, "InstalledMemory"), "2048");
    EXPECT_EQ(attr(controller, "Name"), kNone);
    EXPECT_EQ(attr(find(device, "velacrest:ConnectorInfo"), "PrintFileFormat"), "application/pdf");
    Ticket back;
    readFamilies(w, back.ticket);
    for (const char *name : {"job-destination-controller-serial-number", "job-destination-controller-installed-memory",
                             "job-destination-product-oid"})
        expectSameAttribute(t.job, back.job, name);
    // The file format is translated on writing and not translated back, so it cannot be compared
    // with the original like the others: "PDF/1.4" goes in and "application/pdf" comes out.
    EXPECT_EQ(stringOf(back.job, "job-destination-connector-file-format"), "application/pdf");

    // A format without a known translation is written as it stands. With no controller value set,
    // the ControllerInfo element is not written.
    Ticket unlisted;
    ASSERT_EQ(setStringAttribute(unlisted.job, "job-destination-connector-file-format", "text/x-own"), 0);
    Written u(unlisted.ticket);
    EXPECT_EQ(attr(find(u.root(), "ResourcePool/Device/velacrest:ConnectorInfo"), "PrintFileFormat"), "text/x-own");
    EXPECT_EQ(find(u.root(), "ResourcePool/Device/velacrest:ControllerInfo"), nullptr);
}

// The first ticket has a maximum of pages but no number of records, and then no RecordInfo may be
// written. The pointer returned by find is only compared with null, as its document ends with the
// statement.
TEST(Records, WrittenOnlyWithMaximumAndNumberAndReadBack) {
    Ticket none;
    ASSERT_EQ(setIntegerAttribute(none.job, "job-max-pages-per-record", 4), 0);
    EXPECT_EQ(find(Written(none.ticket).root(), "ResourcePool/velacrest:RecordInfo"), nullptr);

    Ticket t;
    ASSERT_EQ(setIntegerAttribute(t.job, "job-max-pages-per-record", 4), 0);
    ASSERT_EQ(setIntegerAttribute(t.job, "job-number-records", 10), 0);
    // Zero is a real value here and for the default font below: both must be written as "false"
    // and read back as 0, not dropped as unset.
    ASSERT_EQ(setIntegerAttribute(t.job, "job-unstructure-allowed", 0), 0);
    sheaf_int_range_s *r1 = nullptr, *r2 = nullptr;
    ASSERT_EQ(newRange(&r1, 0, 3), 0);
    ASSERT_EQ(newRange(&r2, 7, 7), 0);
    sheaf_int_attr_s *ranges = nullptr;
    ASSERT_EQ(newAttribute(&ranges, "job-process-records", VT_RANGE, r1), 0);
    addValue(ranges, r2);
    ASSERT_EQ(set(t.job, ranges), 0);
    destroyAttribute(ranges);
    ASSERT_EQ(setStringAttribute(t.job, "job-form-definition", "F1"), 0);
    ASSERT_EQ(setStringAttribute(t.job, "job-page-definition", "P1"), 0);
    ASSERT_EQ(setIntegerAttribute(t.job, "job-use-default-font", 0), 0);
    Written w(t.ticket);
    DOMElement *info = find(w.root(), "ResourcePool/velacrest:RecordInfo");
    // A range of one page is written as a single number, so 0 to 3 and 7 to 7 give "0 ~ 3 7". The
    // reader has to accept both forms in one list.
    EXPECT_EQ(attr(info, "RecordIndex"), "0 ~ 3 7");
    EXPECT_EQ(attr(info, "UnstructureAllowed"), "false");
    // The form and page definitions share the same element name. They are numbered in the order in
    // which they are written, form first, and told apart by ResourceType.
    std::vector<DOMElement *> aliases = children(find(w.root(), "ResourcePool"), "PDLResourceAlias");
    ASSERT_EQ(aliases.size(), 2u);
    EXPECT_EQ(attr(aliases[0], "ID"), "PRA0");
    EXPECT_EQ(attr(aliases[0], "ResourceType"), "FormDefinition");
    EXPECT_EQ(attr(aliases[1], "SourceName"), "P1");
    EXPECT_EQ(attr(find(w.root(), "ResourcePool/FontPolicy"), "UseDefaultFont"), "false");
    Ticket back;
    readFamilies(w, back.ticket);
    for (const char *name : {"job-max-pages-per-record", "job-number-records", "job-unstructure-allowed",
                             "job-process-records", "job-form-definition", "job-page-definition",
                             "job-use-default-font"})
        expectSameAttribute(t.job, back.job, name);
}

// Each resource has one flaw: an alias without a source name, an alias of an unknown type, a font
// switch that is neither true nor false, and an unknown ink unit. The readers must leave the
// attributes unset and must not put in defaults.
TEST(Readers, IncompleteResourcesSetNothing) {
    ParsedDoc doc("<?xml version=\"1.0\" encoding=\"UTF-8\"?><JDF><ResourcePool>"
                  "<PDLResourceAlias ID=\"PRA0\" ResourceType=\"FormDefinition\"/>"
                  "<PDLResourceAlias ID=\"PRA1\" ResourceType=\"Overlay\" SourceName=\"O\"/>"
                  "<FontPolicy ID=\"FP0\" UseDefaultFont=\"yes\"/>"
                  "<Ink ID=\"I0\" Unit=\"bucket\"/></ResourcePool>"
                  "<ResourceLinkPool><InkLink Usage=\"Input\" rRef=\"I0\"><AmountPool>"
                  "<PartAmount ActualAmount=\"1\"/><PartAmount ActualAmount=\"x\"><Part Separation=\"Cyan\"/></PartAmount>"
                  "</AmountPool></InkLink></ResourceLinkPool></JDF>");
    DOMElement *pool = find(doc.doc()->getDocumentElement(), "ResourcePool");
    Ticket back;
    for (DOMElement *alias : children(pool, "PDLResourceAlias")) readPDLResourceAliasResource(alias, back.ticket);
    readFontPolicyResource(find(pool, "FontPolicy"), back.ticket);
    // Only the Ink element is passed, yet the usages come from the link whose rRef names it. The
    // reader finds this link in the document around the element, so the element has to stay in its
    // tree.
    readInkResource(find(pool, "Ink"), back.ticket);
    EXPECT_EQ(stringOf(back.job, "job-form-definition"), kNone);
    EXPECT_EQ(stringOf(back.job, "job-page-definition"), kNone);
    EXPECT_EQ(intOf(back.job, "job-use-default-font"), -999);
    EXPECT_EQ(intOf(back.job, "job-ink-usages-units"), -999);
    sheaf_int_attr_s *usages = get(back.job, "job-ink-usages");
    ASSERT_EQ(getNumValues(usages), 1); /* the PartAmount without Part is skipped */
    auto *usage = static_cast<sheaf_int_object_s *>(nextValue(usages));
    // The separation "Cyan" reads as ink usage name 2. The usage is kept although its amount is
    // not a number.
    EXPECT_EQ(intOf(usage, "ink-usage-name"), 2);
    sheaf_int_attr_s *amount = get(usage, "ink-usage-amount");
    EXPECT_EQ(hasNextValue(amount), 0); /* not a number: not set */
    destroyAttribute(amount);
    destroyAttribute(usages);
}

// Action 3 without a time period writes MinDuration as an empty text, present but without a
// duration, and ExtraDuration as a period of zero length. The missing period does not stop the
// disposition from being written.
TEST(Retain, DispositionByActionAndFormat) {
    Ticket t;
    sheaf_int_object_s *retain = nullptr;
    ASSERT_EQ(newRetain(&retain, 3), 0);
    ASSERT_EQ(setIntegerAttribute(retain, "retain-format", 2), 0);
    ASSERT_EQ(setIntegerAttribute(retain, "retain-print-first", 0), 0);
    ASSERT_EQ(setIntegerAttribute(retain, "retain-priority", 5), 0);
    ASSERT_EQ(setObjectAttribute(t.job, "job-retain", retain), 0);
    Written w(t.ticket);
    DOMElement *disposition = nullptr;
    // A ticket can have several RunList resources, so all are searched and the last disposition
    // found is used.
    for (DOMElement *list : children(find(w.root(), "ResourcePool"), "RunList"))
        if (DOMElement *d = find(list, "Disposition")) disposition = d;
    ASSERT_NE(disposition, nullptr);
    EXPECT_EQ(attr(disposition, "Priority"), "5");
    EXPECT_EQ(attr(disposition, "MinDuration"), "");
    EXPECT_EQ(attr(disposition, "ExtraDuration"), "P0Y0M0DT00H00M");
    EXPECT_EQ(attr(disposition, "DispositionAction"), "Delete");
    EXPECT_EQ(attr(find(w.root(), "ResourcePool/DigitalPrintingParams"), "Status"), "Unavailable");
}

/* ---- A whole ticket ----------------------------------------------------- */

/* A made object, checked. */
template <typename Make> sheaf_int_object_s *made(Make make) {
    // Takes any callable that fills an object pointer and returns 0, be it a lambda or a plain
    // function such as newContactInfo. If it fails, the test is marked as failed and null is
    // returned, so the code after it still runs.
    sheaf_int_object_s *o = nullptr;
    EXPECT_EQ(make(&o), 0);
    return o;
}

// Reports the attribute name on failure, which is needed to tell the many calls in fillEverything
// apart.
void setOne(sheaf_int_object_s *job, const char *name, sheaf_int_object_s *value) {
    EXPECT_EQ(setObjectAttribute(job, name, value), 0) << name;
}

/*
 * A ticket holding every job-node, audit and device value, a media that
 * only the audit pool names, the job's media, marks, proof print,
 * screening, colour planes and calibration.
 */
void fillEverything(sheaf_int_object_s *ticket) {
    // Works on the ticket's own job, so the caller hands over only the ticket and keeps no
    // pointers to the parts made here. Failures are reported without stopping, and the remaining
    // values are still filled in.
    sheaf_int_object_s *job = getJob(ticket);
    EXPECT_EQ(setStringAttribute(ticket, "jt-version", "3.1"), 0);
    EXPECT_EQ(setStringAttribute(ticket, "jt-project-id", "sheaf-tests"), 0);
    EXPECT_EQ(setStringAttribute(ticket, "jt-project-version", "1.0"), 0);
    EXPECT_EQ(setStringAttribute(ticket, "jt-comment", "template"), 0);

    sheaf_int_object_s *media = made([](sheaf_int_object_s **o) { return newMedia(o, "Plain"); });
    EXPECT_EQ(setDoubleAttribute(media, "media-weight", 80), 0);
    EXPECT_EQ(setDoubleAttribute(media, "media-amount-used", 12), 0);
    // The job has two media: "Plain" is held only in the audit attribute and "Glossy" is the one
    // the job prints on. Both must get through a round trip without being mixed up.
    setOne(job, "job-audit-medias", media);
    setOne(job, "job-media", made([](sheaf_int_object_s **o) { return newMedia(o, "Glossy"); }));
    setOne(job, "job-register-marks", made([](sheaf_int_object_s **o) { return newRegisterMark(o, 1); }));
    setOne(job, "job-trim-bleed-marks", made([](sheaf_int_object_s **o) { return newTrimBleedMark(o, 1); }));
    setOne(job, "job-proof-print", made([](sheaf_int_object_s **o) { return newProofPrint(o, 1); }));
    setOne(job, "job-screenings", made([](sheaf_int_object_s **o) { return newScreening(o, "AM", 150); }));
    setOne(job, "job-color-planes", made([](sheaf_int_object_s **o) { return newColorPlane(o, "Clear"); }));
    setOne(job, "job-calibration-type",
           made([](sheaf_int_object_s **o) { return newCalibrationType(o, "cal-1"); }));

    EXPECT_EQ(setStringAttribute(job, "job-comment", "whole ticket"), 0);
    EXPECT_EQ(setStringAttribute(job, "job-processing-information", "rush"), 0);
    EXPECT_EQ(setIntegerAttribute(job, "job-hold", 1), 0);
    EXPECT_EQ(setIntegerAttribute(job, "job-hold-action", 2), 0);
    EXPECT_EQ(setStringAttribute(job, "job-name", "Everything"), 0);
    EXPECT_EQ(setIntegerAttribute(job, "job-priority", 60), 0);
    EXPECT_EQ(setStringAttribute(job, "job-authentication-login-name", "alice"), 0);
    EXPECT_EQ(setStringAttribute(job, "job-authentication-password", "pw"), 0);
    EXPECT_EQ(setStringAttribute(job, "job-created-by", "alice"), 0);
    EXPECT_EQ(setDateTimeAttribute(job, "job-create-date-time", dateTime("2026-12-21T09:00:00+01:00")), 0);
    EXPECT_EQ(setStringAttribute(job, "job-destination-controller-name", "ctl"), 0);
    EXPECT_EQ(setStringAttribute(job, "job-destination-connector-file-format", "PDF/1.4"), 0);
    EXPECT_EQ(setStringAttribute(job, "job-form-definition", "F1"), 0);
    EXPECT_EQ(setIntegerAttribute(job, "job-use-default-font", 1), 0);
    EXPECT_EQ(setIntegerAttribute(job, "job-max-pages-per-record", 2), 0);
    EXPECT_EQ(setIntegerAttribute(job, "job-number-records", 3), 0);
    EXPECT_EQ(setIntegerAttribute(job, "job-ink-usages-units", 2), 0);

    sheaf_int_object_s *contact = made(newContactInfo);
    EXPECT_EQ(setStringAttribute(contact, "contact-info-company", "Acme"), 0);
    setOne(job, "job-contact-info", contact);
    char event[] = "velacrest:JobDone", address[] = "a@example.org";
    char *events[] = {event, nullptr}, *sendTo[] = {address, nullptr};
    setOne(job, "job-notifications",
           made([&](sheaf_int_object_s **o) { return newNotification(o, sendTo, events, 1); }));
    sheaf_int_object_s *counter = made(newUsageCounter);
    EXPECT_EQ(setStringAttribute(counter, "usage-counter-id", "c"), 0);
    EXPECT_EQ(setDoubleAttribute(counter, "usage-counter-actual-amount", 4), 0);
    setOne(job, "job-usage-counters", counter);
    sheaf_int_object_s *ink = made([](sheaf_int_object_s **o) { return newInkUsage(o, 1); });
    EXPECT_EQ(setDoubleAttribute(ink, "ink-usage-amount", 1.25), 0);
    setOne(job, "job-ink-usages", ink);
    setOne(job, "job-named-features", made([](sheaf_int_object_s **o) { return newNamedFeature(o, "Duplex", "On"); }));
    // Start and other times are partly null here on purpose, so that placeholders take part in the
    // whole-ticket comparison; fillEveryTimeValue sets a run with all its times.
    setOne(job, "job-process-runs", made([](sheaf_int_object_s **o) {
               return newProcessRun(o, dateTime("2026-12-21T10:00:00Z"), 2, nullptr, nullptr);
           }));
    setOne(job, "job-phase-times", made([](sheaf_int_object_s **o) {
               return newPhaseTime(o, 1, "marker", dateTime("2026-12-21T10:00:00Z"), dateTime("2026-12-21T10:01:00Z"));
           }));
    setOne(job, "job-notification-audits", made([](sheaf_int_object_s **o) {
               return newNotificationAudit(o, 4, dateTime("2026-12-21T10:02:00Z"));
           }));
    // The record of the change is of type 3 and names job-copies with value 2. The job's own
    // copies are not set here, so the 2 lives only in the audit.
    sheaf_int_modified_s *change = nullptr;
    EXPECT_EQ(newModified(&change, dateTime("2026-12-21T11:00:00Z"), "bob"), 0);
    setModifiedType(change, 3);
    int copies = 2;
    sheaf_int_attr_s *changed = nullptr;
    newAttribute(&changed, "job-copies", VT_INTEGER, &copies);
    setModifiedAttribute(change, changed);
    sheaf_int_modified_s *records[] = {change, nullptr};
    EXPECT_EQ(setModificationsAttribute(job, "job-modifications", records), 0);
}

// Unlike the Ticket holder, this test makes the job from a document. The ticket is destroyed right
// after the first writing, so the second ticket can be built from nothing but the text.
TEST(WholeTicket, WrittenReadAndWrittenAgainIntoTheSameDocument) {
    sheaf_int_object_s *document = nullptr, *job = nullptr, *ticket = nullptr;
    ASSERT_EQ(newDocument(&document, nullptr), 0);
    ASSERT_EQ(newJob(&job, document), 0);
    ASSERT_EQ(newJobTicketInfoFromJob(&ticket, job), 0);
    fillEverything(ticket);
    Written first(ticket);
    destroy(ticket);

    sheaf_int_object_s *back = nullptr;
    ASSERT_EQ(newJobTicketInfoFromString(&back, first.text.c_str()).code, 0);
    Written second(back);
    EXPECT_EQ(canonical(second.root()), canonical(first.root()));
    // Equal documents alone would not show that the parts were written, since a part left out of
    // both would go unnoticed. These checks make sure that the first document really has the
    // audits, the authentication, the media and the screening.
    EXPECT_NE(find(first.root(), "AuditPool/Modified"), nullptr);
    EXPECT_NE(find(first.root(), "velacrest:Authentication"), nullptr);
    EXPECT_NE(find(first.root(), "ResourcePool/Media"), nullptr);
    EXPECT_NE(find(first.root(), "ResourcePool/ScreeningParams"), nullptr);
    destroy(back);
}

/* The first object of an attribute, lent from its holder. */
sheaf_int_object_s *firstObject(sheaf_int_object_s *holder, const char *name) {
    // The object stays in its holder and remains valid after the attribute from get is destroyed.
    // Callers change it in place and must not destroy it.
    sheaf_int_attr_s *a = get(holder, name);
    auto *o = hasNextValue(a) ? static_cast<sheaf_int_object_s *>(nextValue(a)) : nullptr;
    destroyAttribute(a);
    EXPECT_NE(o, nullptr) << name;
    return o;
}

/* fillEverything with a time stamp or duration in every place that holds
 * one, and the given retain. */
void fillEveryTimeValue(sheaf_int_object_s *ticket, sheaf_int_object_s *retain) {
    // The base content has to be filled in first, because the medium, the calibration and the
    // usage counter are then fetched from the job and given their times in place.
    fillEverything(ticket);
    sheaf_int_object_s *job = getJob(ticket);
    // The three times have different zone offsets, zero, negative and one that is not a whole
    // hour, so an offset lost or rounded on the way changes the written text.
    sheaf_int_object_s *run = made([](sheaf_int_object_s **o) {
        return newProcessRun(o, dateTime("2026-12-21T10:00:00Z"), 2,
                             dateTime("2026-12-21T09:00:00-05:00"),
                             dateTime("2026-12-21T10:00:01+05:45"));
    });
    sheaf_time_period_s *tp = nullptr;
    EXPECT_EQ(newTimePeriodWithSeconds(&tp, 0, 0, 1, 2, 30, 15), 0);
    EXPECT_EQ(setTimePeriodAttribute(run, "process-run-duration", tp), 0);
    setOne(job, "job-process-runs", run);
    setOne(job, "job-retain", retain);
    sheaf_int_object_s *media = firstObject(job, "job-audit-medias");
    sheaf_int_object_s *calibration = firstObject(job, "job-calibration-type");
    // A time is given together with the object that holds it, since some belong to the job and
    // others to objects inside it. A new time attribute needs a row here and, if it has a JDF name
    // of its own, an entry in the expected names of the test below.
    const struct {
        sheaf_int_object_s *holder;
        const char *name, *stamp;
    } stamps[] = {
        {run, "process-run-submission-time", "2026-12-20T08:00:00Z"},
        {media, "media-calibration-time-stamp", "2026-12-01T01:00:00Z"},
        {media, "media-amount-used-time-stamp", "2026-12-21T12:00:00Z"},
        {calibration, "calibration-type-created-time-stamp", "2026-11-01T00:00:00+01:00"},
        {calibration, "calibration-type-last-calibration-time-stamp", "2026-12-01T00:00:00+01:00"},
        {firstObject(job, "job-usage-counters"), "usage-counter-time-stamp",
         "2026-12-21T13:00:00Z"},
        {job, "job-ink-usages-time-stamp", "2026-12-21T14:00:00Z"},
        {job, "job-print-after-time", "2026-12-22T06:00:00Z"},
        {job, "job-print-before-time", "2026-12-22T18:00:00Z"},
    };
    for (const auto &s : stamps)
        EXPECT_EQ(setDateTimeAttribute(s.holder, s.name, dateTime(s.stamp)), 0) << s.name;
}

/* Blanks around every time stamp and duration of a JDF text: spaces, and
 * tabs and line ends as character references (the parser turns literal
 * ones into spaces). The names of the attributes so changed. */
std::set<std::string> blankTimeValues(std::string &text) {
    // Matches three kinds of value: a duration, which is P followed by a digit, a date with its T,
    // and INF with or without a sign. The digit after P keeps ordinary words such as "Print" out.
    // An empty value does not match either. The raw string needs its own delimiter because the
    // pattern contains a closing parenthesis followed by a quote.
    static const std::regex value(
        R"re(([A-Za-z:]+)="(-?P[0-9][^"]*|[0-9]{4}-[0-9]{2}-[0-9]{2}T[^"]*|-?INF)")re");
    std::set<std::string> names;
    // The names are gathered before the text is replaced, as the iterator refers to the old text.
    // A name that occurs several times is kept once.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), value);
         it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    // The blanks go inside the quotes on both sides of the value: "P0Y0M0DT00H00M" gets a space
    // and a tab in front, and a carriage return, a line feed and a space behind. Name and value
    // are put back unchanged.
    text = std::regex_replace(text, value, "$1=\" &#9;$2&#13;&#10; \"");
    return names;
}

// A retain carries either a period or an end date, so one ticket cannot cover both attributes and
// the whole cycle is run twice.
TEST(WholeTicket, BlanksAroundTimeStampsAndDurationsAreReadAndWrittenBack) {
    const struct {
        const char *label;
        int action;
        const char *retainAttribute; /* and its JDF attribute, among those blanked */
    } retains[] = {{"kept for a time", 3, "MinDuration"}, {"kept until", 4, "Until"}};
    for (const auto &r : retains) {
        SCOPED_TRACE(r.label);
        sheaf_int_object_s *retain = made([&](sheaf_int_object_s **o) {
            return newRetain(o, static_cast<sheaf_retain_action_t>(r.action));
        });
        // The period has to be set for action 3. Without it MinDuration is written empty, the
        // pattern for blanks would not match it, and the list of changed names would differ.
        if (r.action == 3) {
            sheaf_time_period_s *tp = nullptr;
            EXPECT_EQ(newTimePeriod(&tp, 0, 0, 7, 0, 0), 0);
            EXPECT_EQ(setTimePeriodAttribute(retain, "retain-time-period", tp), 0);
        } else {
            EXPECT_EQ(
                setDateTimeAttribute(retain, "retain-until", dateTime("2027-01-31T23:59:59-03:00")),
                0);
        }
        Ticket t;
        fillEveryTimeValue(t.ticket, retain);
        Written first(t.ticket);
        std::string blanked = first.text;
        // The exact set of names is compared, which guards the test in two ways: a time that
        // fillEveryTimeValue no longer writes is noticed, and so is one whose form the pattern
        // does not match.
        std::set<std::string> expected = {
            "TimeStamp",        "Start",          "End",
            "SubmissionTime",   "Duration",       "LastCalibrationTimeStamp",
            "CreatedTimeStamp", "FirstStart",     "LastEnd",
            "ExtraDuration",    r.retainAttribute};
        EXPECT_EQ(blankTimeValues(blanked), expected);

        sheaf_int_object_s *back = nullptr;
        ASSERT_EQ(newJobTicketInfoFromString(&back, blanked.c_str()).code, 0);
        // The ticket read from the text with blanks is written again and compared with the
        // document from before they were added. It can be equal only if the reader drops the
        // blanks and still takes the values, with their zone offsets, as they were.
        Written second(back);
        EXPECT_EQ(canonical(second.root()), canonical(first.root()));
        destroy(back);
    }
}

} // namespace
