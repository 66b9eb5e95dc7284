// Typed attributes and JMF objects: acceptance by marker, the attribute
// set, writing and reading through the attribute table, equality, and the
// message family bases.
#include "EChannelMode.h"
#include "EDevStatus.h"
#include "EDevStatusDetails.h"
#include "JmfAcknowledgeMsg.h"
#include "JmfCommandMsg.h"
#include "JmfFactory.h"
#include "JmfModule.h"
#include "JmfNotification.h"
#include "JmfObject.h"
#include "JmfQueryMsg.h"
#include "JmfResponseMsg.h"
#include "JmfSignalMsg.h"
#include "JmfSubscription.h"
#include "JtRuntimeException.h"
#include "JtTimePeriod.h"
#include "XMLUtil.h"
#include "jmf_test_support.h"

#include <sheaf.h>

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>

#include <functional>
#include <memory>
#include <string>

XERCES_CPP_NAMESPACE_USE

namespace {

using ferrix_test::codeOf;

// Names of the attribute table's rows (and two without marker rules).
const JtAttrName TEXT("@JmfDevInfo-DEV_ID", 0);
// The second argument is the character limit that an attribute reports and that cuts its text on
// writing. The first character of a name is the marker deciding which kind of value an attribute
// of that name accepts; a name without a marker takes a child object.
const JtAttrName URL("@JmfSubmitNewJobMsg-JDF_URL", 4095);
const JtAttrName ENUM("#JmfDevInfo-DEV_STATUS", 0);
const JtAttrName INTEGER("!JmfResponseMsg-RETURN_CODE", 0);
const JtAttrName DOUBLE("%JmfJobPhase-AMOUNT", 0);
const JtAttrName BOOLEAN("^JmfResponseMsg-SUBSCRIBED", 0);
const JtAttrName PERIOD("~JmfSubscription-MIN_DELAY_TIME", 0);
const JtAttrName SHEAF("&JmfResourceInfo-SHEAF_OBJECT", 0);
const JtAttrName CHILD("JmfDevInfo-MODULES", 0);
const JtAttrName JMF_URL("@JmfDevInfo-JMF_URL", 4095);
const JtAttrName MODEL("@JmfModule-MODEL_NAME", 0);

// A factory for the whole test: objects read and write only while one lives.
class JmfObjects : public ::testing::Test {
  protected:
    // The member is built before each test body and destroyed after it, so a test outside this
    // fixture can run with no factory alive.
    JmfFactory factory{"host"};
};

// A plain object over a new element of its own document.
std::unique_ptr<JmfObject> fresh(const char *name = "Obj") {
    // The second argument selects owning mode, in which the object builds up an element and does
    // not read attributes from it.
    return std::make_unique<JmfObject>(XMLUtil::newElement(name), true);
}

std::unique_ptr<JmfModule> module(const char *model) {
    auto m = std::make_unique<JmfModule>(XMLUtil::newElement("Module"), true);
    // The attribute is handed over to the object, so nothing here deletes it.
    m->set(new JmfAttribute(MODEL, model));
    return m;
}

// The name is the only thing that differs between two such objects, which the equality test uses
// to make an unequal pair. The result has to be adopted by an attribute or destroyed by the
// caller.
sheaf_int_object_s *ticketObject(const char *name = "Plain") {
    sheaf_int_object_s *media = nullptr;
    newMedia(&media, name);
    return media;
}

TEST_F(JmfObjects, ConstructorsAcceptByMarker) {
    // The order here, the characters in labels and the cases of the switch below must stay in
    // step, since one index selects from all three. An "o" in labels stands for the name without a
    // marker.
    const JtAttrName *names[] = {&TEXT,    &ENUM,   &INTEGER, &DOUBLE,
                                 &BOOLEAN, &PERIOD, &SHEAF,   &CHILD};
    const char *labels = "@#!%^~&o";
    // For each value kind (through the factory), the one name it accepts.
    for (int kind = 0; kind < 8; ++kind) {
        for (int n = 0; n < 8; ++n) {
            SCOPED_TRACE(std::string("value ") + labels[kind] + " name " + labels[n]);
            // Of the 64 combinations only the eight on the diagonal may succeed, for example kind
            // 2, an int, with the "!" name. The other 56 have to throw code 1.
            bool accept = kind == n;
            int number = 5;
            double real = 1.5;
            bool flag = true;
            // The heap values are created just for the kind that passes them, so the other kinds
            // have nothing to release. A new one is made for each name, because an accepted value
            // is gone once its attribute is deleted.
            JtTimePeriod *period = kind == 5 ? new JtTimePeriod(0, 0, 0, 0, 5) : nullptr;
            sheaf_int_object_s *ticket = kind == 6 ? ticketObject() : nullptr;
            JmfObject *child = kind == 7 ? module("m").release() : nullptr;
            auto make = [&]() -> JmfAttribute * {
                switch (kind) {
                case 0:
                    return factory.newJmfAttribute(*names[n], "text");
                case 1:
                    return factory.newJmfAttribute(*names[n], EDevStatus::IDLE);
                case 2:
                    return factory.newJmfAttribute(*names[n], &number);
                case 3:
                    return factory.newJmfAttribute(*names[n], &real);
                case 4:
                    return factory.newJmfAttribute(*names[n], &flag);
                case 5:
                    return factory.newJmfAttribute(*names[n], period);
                case 6:
                    return factory.newJmfAttribute(*names[n], ticket);
                default:
                    return factory.newJmfAttribute(*names[n], child);
                }
            };
            JmfAttribute *made = nullptr;
            // If the constructor throws, the assignment does not happen and made stays null, which
            // the branch below uses to decide who frees the value.
            int16_t code = codeOf([&] { made = make(); });
            EXPECT_EQ(code, accept ? 0 : 1);
            if (made) {
                // The position in this string is the number of the attribute type, and its order
                // differs from that of labels. For kind 2 the label is "!", found at index 3, so
                // the type must be 3; a child, "o", is type 1.
                EXPECT_EQ(made->getTypeOfAttribute(), std::string("@o#!%^~&").find(labels[kind]));
                delete made; // frees the adopted value
            } else {
                delete period; // refused values stay the caller's
                if (ticket) destroy(ticket);
                delete child;
            }
        }
    }
    // Each case is a callable so that the exception is raised inside codeOf and not while the
    // table is being built. The casts on the null pointers pick the constructor overload under
    // test.
    struct Refused {
        const char *why;
        std::function<void()> make;
    } refused[] = {
        {"null text", [] { JmfAttribute a(TEXT, static_cast<const char *>(nullptr)); }},
        {"blank text", [] { JmfAttribute a(TEXT, "  "); }},
        {"null int", [] { JmfAttribute a(INTEGER, static_cast<int *>(nullptr)); }},
        {"null double", [] { JmfAttribute a(DOUBLE, static_cast<double *>(nullptr)); }},
        {"null bool", [] { JmfAttribute a(BOOLEAN, static_cast<bool *>(nullptr)); }},
        {"null enum", [] { JmfAttribute a(ENUM, static_cast<const EAttribute *>(nullptr)); }},
        {"null child", [] { JmfAttribute a(CHILD, static_cast<JmfObject *>(nullptr)); }},
        {"null ticket", [] { JmfAttribute a(SHEAF, static_cast<sheaf_int_object_s *>(nullptr)); }},
        {"blank name",
         [] { JmfAttribute a(JtAttrName(" ", 0), static_cast<JmfObject *>(nullptr)); }},
        {"null name", [] { JmfAttribute a(JtAttrName(nullptr, 0), "x"); }},
    };
    for (const Refused &r : refused)
        EXPECT_EQ(codeOf(r.make), 1) << r.why;
    // A period is the exception to the null rule: the constructor accepts it, and the null still
    // counts as one value.
    JmfAttribute emptyPeriod(PERIOD, static_cast<JtTimePeriod *>(nullptr));
    EXPECT_EQ(emptyPeriod.getNumValues(), 1);
    JmfAttribute limited(URL, "u");
    EXPECT_EQ(limited.getMaximumNrCharactersSupported(), 4095u);
    // A string of blanks counts as empty, in line with the blank text refused above.
    EXPECT_TRUE(limited.isEmptyStringValue(const_cast<char *>(" ")));
    EXPECT_FALSE(limited.isEmptyStringValue(const_cast<char *>("u")));
}

// Setting a name again replaces the earlier attribute instead of adding to it, and fetching an
// attribute restarts its value cursor. Code that loops over values with next relies on that
// restart.
TEST_F(JmfObjects, AttributeSetReplacesAndRewinds) {
    auto obj = fresh();
    EXPECT_FALSE(obj->set(nullptr));
    EXPECT_TRUE(obj->set(new JmfAttribute(TEXT, "a")));
    JmfAttribute *second = new JmfAttribute(TEXT, "b");
    EXPECT_TRUE(obj->set(second));
    EXPECT_TRUE(obj->set(second)); // the attribute already held: nothing changes
    JmfAttribute *got = obj->get(TEXT);
    // The same pointer comes back, so the object holds the attribute it was given and not a copy.
    ASSERT_EQ(got, second);
    EXPECT_STREQ(static_cast<char *>(got->next()), "b");
    // A null from next marks the end of the values. The following line fetches the attribute again
    // and gets the first value once more.
    EXPECT_EQ(got->next(), nullptr);
    EXPECT_STREQ(static_cast<char *>(obj->get(TEXT)->next()), "b"); // rewound

    JmfAttribute *list = new JmfAttribute(ENUM, EDevStatus::RUNNING);
    // Enumeration values are shared constants, so the cast merely satisfies the parameter type,
    // and the check further down can compare addresses.
    list->addValue(const_cast<EDevStatus *>(EDevStatus::IDLE));
    obj->set(list);
    EXPECT_EQ(obj->get(ENUM)->getNumValues(), 2);
    EXPECT_EQ(obj->get(ENUM)->getValues().back(), EDevStatus::IDLE);
    EXPECT_TRUE(obj->remove(TEXT));
    EXPECT_FALSE(obj->remove(TEXT));
    EXPECT_EQ(obj->get(TEXT), nullptr);
    // A null element, null text and text that is not XML are all refused with code 1, so a
    // constructed object has an element to work on. The casts choose between the two constructors.
    EXPECT_EQ(codeOf([] { JmfObject o(static_cast<DOMElement *>(nullptr), false); }), 1);
    EXPECT_EQ(codeOf([] { JmfObject o(static_cast<const char *>(nullptr)); }), 1);
    EXPECT_EQ(codeOf([] { JmfObject o("not xml"); }), 1);
    JmfObject parsed("<Obj DeviceID='d'/>");
    EXPECT_EQ(XMLUtil::getNodeName(parsed.getElement()), "Obj");
}

// The path in each case is where the attribute table places the value, which need not be on the
// object's own element: the URL lands on a QueueSubmissionParams child. An empty expected text
// means that nothing can be read at that path, as for a ticket object or a name without a table
// row.
TEST_F(JmfObjects, WritesEachKind) {
    // This is longer than the URL name's limit of 4095, so the written text must be cut to exactly
    // that many characters.
    const std::string longUrl(5000, 'u');
    int code = -3;
    bool flag = false;
    struct Case {
        std::function<JmfAttribute *()> make;
        const char *path;
        std::string written;
    } cases[] = {
        {[&] { return new JmfAttribute(URL, longUrl.c_str()); }, "QueueSubmissionParams/@URL",
         std::string(4095, 'u')},
        {[] {
             // The literal is split because a hex escape takes in every hex digit that follows,
             // and the "e" would otherwise become part of it. The limit of 0 in this name does not
             // shorten the text.
             return new JmfAttribute(TEXT, "Gr\xC3\xBC\xC3\x9F"
                                           "e");
         },
         "@DeviceID",
         "Gr\xC3\xBC\xC3\x9F"
         "e"},
        {[] {
             // Several values of one enumeration are written into a single XML attribute,
             // separated by a blank, in the order they were added.
             auto *a = new JmfAttribute(ENUM, EDevStatus::RUNNING);
             a->addValue(const_cast<EDevStatus *>(EDevStatus::IDLE));
             return a;
         },
         "@DeviceStatus", "Running Idle"},
        {[&] { return new JmfAttribute(INTEGER, &code); }, "@ReturnCode", "-3"},
        {[&] { return new JmfAttribute(BOOLEAN, &flag); }, "@Subscribed", "false"},
        {[] { return new JmfAttribute(PERIOD, new JtTimePeriod(0, 0, 0, 1, 30)); }, "@MinDelayTime",
         "P0Y0M0DT01H30M"},
        {[] { return new JmfAttribute(SHEAF, ticketObject()); }, "@Anything", ""},
        {[] { return new JmfAttribute(JtAttrName("@JmfDevInfo-NOSUCH", 0), "x"); }, "@NOSUCH", ""},
    };
    // A new object per case keeps one case's output from being found by the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        auto obj = fresh();
        obj->set(c.make());
        obj->toXML();
        EXPECT_EQ(XMLUtil::getAttributeByPathName(obj->getElement(), c.path), c.written);
    }
    // The expected texts are short but still exact: 0.1 gains no trailing digits, 1234567 is not
    // rounded to six digits, and 100 has no decimal point. Small values such as 0.00001 switch to
    // an exponent.
    struct Double {
        double value;
        const char *text;
    } doubles[] = {
        {1.5, "1.5"},    {100, "100"},         {0.1, "0.1"},     {0.00001, "1e-05"},
        {1e-7, "1e-07"}, {1234567, "1234567"}, {-2.25, "-2.25"}, {1.0 / 3, "0.3333333333333333"}};
    for (const Double &d : doubles) {
        auto obj = fresh();
        // The constructor takes a pointer to a modifiable double, and d is const, so a local copy
        // is needed.
        double value = d.value;
        obj->set(new JmfAttribute(DOUBLE, &value));
        obj->toXML();
        EXPECT_EQ(XMLUtil::getAttributeByPathName(obj->getElement(), "@Amount"), d.text);
    }
}

// The two switches are global and independent. Encoding acts when an object is written, decoding
// when it is read, and with a switch off the text passes through unchanged.
TEST_F(JmfObjects, ControlCharactersFollowTheSwitches) {
    for (int on = 0; on < 2; ++on) {
        setControlCharacterEncoding(on);
        auto obj = fresh();
        // The literal is split after the escape because "b" is itself a hex digit.
        obj->set(new JmfAttribute(TEXT, "a\x1B"
                                        "b"));
        obj->toXML();
        EXPECT_EQ(XMLUtil::getAttributeByPathName(obj->getElement(), "@DeviceID"), on ? "a&#x1B;b"
                                                                                      : "a\x1B"
                                                                                        "b");
    }
    // Both switches are put back to 0 after their loop, since the setting would otherwise carry
    // over into later tests in the same process.
    setControlCharacterEncoding(0);
    for (int on = 0; on < 2; ++on) {
        setControlCharacterDecoding(on);
        // The ampersand is itself escaped, so the parser delivers the seven plain characters
        // &#x1B; followed by b's neighbours as text. A direct reference to this control character
        // would not be well-formed XML 1.0. Turning those characters into the single byte is then
        // left to the decoding switch.
        JmfObject read("<Obj DeviceID='a&amp;#x1B;b'/>");
        read.populateNonObjectTypeAttributes("JmfDevInfo");
        JmfAttribute *id = read.get(TEXT);
        ASSERT_NE(id, nullptr);
        EXPECT_STREQ(static_cast<char *>(id->next()), on ? "a\x1B"
                                                           "b"
                                                         : "a&#x1B;b");
    }
    setControlCharacterDecoding(0);
}

// Unusable input leaves the attribute absent instead of raising an error. Booleans must be exactly
// true or false in lower case, a number may be followed by other text, and unknown enumeration
// words are skipped while known ones are kept. A period needs the full form, so PT5M is dropped
// while P0Y0M0DT00H05M is read.
TEST_F(JmfObjects, ReadsEachType) {
    struct Case {
        const char *className;
        const char *xml;
        JtAttrName name;
        const char *expected; // rendering of the values, null: no attribute
    } cases[] = {
        {"JmfResponseMsg", "<R Subscribed='true'/>", BOOLEAN, "true"},
        {"JmfResponseMsg", "<R Subscribed='false'/>", BOOLEAN, "false"},
        {"JmfResponseMsg", "<R Subscribed='True'/>", BOOLEAN, nullptr},
        {"JmfResponseMsg", "<R Subscribed='1'/>", BOOLEAN, nullptr},
        {"JmfResponseMsg", "<R Subscribed='yes'/>", BOOLEAN, nullptr},
        {"JmfResponseMsg", "<R ReturnCode='42 pages'/>", INTEGER, "42"},
        {"JmfResponseMsg", "<R ReturnCode='pages'/>", INTEGER, nullptr},
        {"JmfJobPhase", "<P Amount='1e3'/>", DOUBLE, "1000"},
        {"JmfJobPhase", "<P Amount='x'/>", DOUBLE, nullptr},
        {"JmfDevInfo", "<D DeviceStatus='Running Bogus Idle'/>", ENUM, "Running Idle"},
        {"JmfDevInfo", "<D DeviceStatus='Bogus'/>", ENUM, nullptr},
        {"JmfDevInfo", "<D DeviceID=''/>", TEXT, nullptr},
        {"JmfDevInfo", "<D DeviceID='  '/>", TEXT, nullptr},
        {"JmfSubscription", "<S MinDelayTime='PT5M'/>", PERIOD, nullptr},
        {"JmfSubscription", "<S MinDelayTime='P0Y0M0DT00H05M'/>", PERIOD, "P0Y0M0DT00H05M"},
        {"NoSuchClass", "<D DeviceID='x'/>", TEXT, nullptr},
        {"", "<D DeviceID='x'/>", TEXT, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.xml);
        JmfObject obj(c.xml);
        // The class name chooses which rows of the attribute table are read. With an unknown or
        // empty name no row applies, so even a DeviceID that is present stays unread.
        obj.populateNonObjectTypeAttributes(c.className);
        JmfAttribute *a = obj.get(c.name);
        if (!c.expected) {
            EXPECT_EQ(a, nullptr);
            continue;
        }
        ASSERT_NE(a, nullptr);
        std::string text;
        // The values come back as untyped pointers, and the attribute's type tells which cast is
        // valid. They are joined with blanks so that one string also checks their number and
        // order: Running Bogus Idle becomes Running Idle.
        for (void *v = a->next(); v; v = a->next()) {
            if (!text.empty()) text += " ";
            switch (a->getTypeOfAttribute()) {
            case JmfAttribute::STRING:
                text += static_cast<char *>(v);
                break;
            case JmfAttribute::ENUMERATION:
                text += static_cast<EAttribute *>(v)->toString();
                break;
            case JmfAttribute::INTEGER:
                text += std::to_string(*static_cast<int *>(v));
                break;
            case JmfAttribute::DOUBLE:
                // The cut to int is harmless here because the one double expected in the table is
                // the whole number 1000, read from 1e3.
                text += std::to_string(static_cast<int>(*static_cast<double *>(v)));
                break;
            case JmfAttribute::BOOLEAN:
                text += *static_cast<bool *>(v) ? "true" : "false";
                break;
            case JmfAttribute::TIME_PERIOD:
                text += static_cast<JtTimePeriod *>(v)->toString();
                break;
            }
        }
        EXPECT_EQ(text, c.expected);
    }
    // An attribute created by reading must carry the limit of its table row, just like one built
    // from the name constant.
    JmfObject url(("<S URL='" + std::string(5000, 'u') + "'/>").c_str());
    url.populateNonObjectTypeAttributes("JmfSubscription");
    ASSERT_NE(url.get(JmfSubscription::URL), nullptr);
    EXPECT_EQ(url.get(JmfSubscription::URL)->getMaximumNrCharactersSupported(), 4095u);
}

TEST_F(JmfObjects, EqualityIgnoresOrder) {
    // Both variants hold the same four attributes. The reversed one sets the first three in the
    // opposite order and also lists the two status values the other way round, so order is tested
    // at both levels.
    auto build = [](bool reversed) {
        auto obj = fresh();
        auto *status = new JmfAttribute(ENUM, reversed ? EDevStatus::IDLE : EDevStatus::RUNNING);
        status->addValue(
            const_cast<EDevStatus *>(reversed ? EDevStatus::RUNNING : EDevStatus::IDLE));
        // This local is gone when the lambda returns, long before the comparison, so the attribute
        // has to keep its own copy of the number.
        int code = 3;
        if (reversed) {
            obj->set(new JmfAttribute(INTEGER, &code));
            obj->set(status);
            obj->set(new JmfAttribute(TEXT, "d"));
        } else {
            obj->set(new JmfAttribute(TEXT, "d"));
            obj->set(status);
            obj->set(new JmfAttribute(INTEGER, &code));
        }
        obj->set(new JmfAttribute(CHILD, static_cast<JmfObject *>(module("m").release())));
        return obj;
    };
    auto a = build(false);
    auto b = build(true);
    EXPECT_TRUE(a->objectsEqual(a.get(), b.get()));
    EXPECT_TRUE(a->objectsEqual(b.get(), a.get()));
    // Replacing one text value is enough to break equality, and it is checked in both directions
    // because a comparison that walks just one side could miss it.
    b->set(new JmfAttribute(TEXT, "other"));
    EXPECT_FALSE(a->objectsEqual(a.get(), b.get()));
    EXPECT_FALSE(a->objectsEqual(b.get(), a.get()));

    // Every job-ticket object counts, not only the first pair.
    auto tickets = [](bool same) {
        auto obj = fresh();
        auto *list = new JmfAttribute(SHEAF, ticketObject());
        // The first ticket object is the same in all cases and the difference sits in the second,
        // so stopping after one pair would wrongly report x and z as equal.
        list->addValue(ticketObject(same ? "Plain" : "Glossy"));
        obj->set(list);
        return obj;
    };
    auto x = tickets(true);
    auto y = tickets(true);
    auto z = tickets(false);
    EXPECT_TRUE(x->objectsEqual(x.get(), y.get()));
    EXPECT_FALSE(x->objectsEqual(x.get(), z.get()));
    // The variable gives the null its type. Two nulls count as equal and one null against an
    // attribute does not, whichever attribute the method is called on.
    JmfAttribute *none = nullptr;
    EXPECT_TRUE(x->get(SHEAF)->attributesEqual(none, none));
    EXPECT_FALSE(x->get(SHEAF)->attributesEqual(x->get(SHEAF), none));
}

// Rendering works on the object's own element, which remains between calls. A second toStr must
// therefore not append the children again, or each call would make the document grow.
TEST_F(JmfObjects, ChildrenRenderOnceAndContainersKeepValues) {
    auto info = fresh("DeviceInfo");
    info->set(new JmfAttribute(JMF_URL, "http://d/jmf"));
    auto *modules = new JmfAttribute(CHILD, static_cast<JmfObject *>(module("A").release()));
    modules->addValue(module("B").release());
    info->set(modules);
    std::string first = info->toStr();
    std::string second = info->toStr();
    EXPECT_EQ(first, second);
    DOMElement *e = info->getElement();
    // The URL and the modules are both placed under Device, and they have to share a single one
    // instead of each creating its own.
    EXPECT_EQ(XMLUtil::getElementsByXPath(e, "Device").size(), 1u);
    EXPECT_EQ(XMLUtil::getElementsByXPath(e, "Device/Module").size(), 2u);
    EXPECT_EQ(XMLUtil::getAttributeByPathName(e, "Device/@JMFURL"), "http://d/jmf");
    // The predicate finds the second module by its model name, which shows that the two children
    // kept their own values and did not overwrite each other.
    EXPECT_EQ(XMLUtil::getAttributeByPathName(e, "Device/Module[@ModelName=B]/@ModelName"), "B");

    // Children of several element names, no XPath: each written once.
    auto holder = fresh("Holder");
    JtAttrName messages("Jmf-MESSAGE", 0);
    auto *list = new JmfAttribute(messages, static_cast<JmfObject *>(fresh("Response").release()));
    list->addValue(fresh("Signal").release());
    holder->set(list);
    // Two renderings are needed, since a child written twice would first show up after the second.
    // The counts below are taken per element name because the list mixes Response and Signal.
    holder->toStr();
    holder->toStr();
    EXPECT_EQ(XMLUtil::getElementsByXPath(holder->getElement(), "Response").size(), 1u);
    EXPECT_EQ(XMLUtil::getElementsByXPath(holder->getElement(), "Signal").size(), 1u);
}

// This test uses plain TEST and not the fixture, since the fixture would bring a factory to life.
TEST(JmfObjectNoFactory, NothingIsWrittenOrRead) {
    // The result depends on no factory being left over from elsewhere, so the test stops here if
    // one is.
    ASSERT_EQ(JmfFactory::refCount, 0);
    auto obj = fresh();
    obj->set(new JmfAttribute(TEXT, "d"));
    // Without a factory, toXML still returns the element but leaves it without attributes, and the
    // populate call below returns without finding the DeviceID that is there. Neither raises an
    // error.
    EXPECT_EQ(obj->toXML(), obj->getElement());
    EXPECT_FALSE(obj->getElement()->hasAttributes());
    JmfObject read("<D DeviceID='x'/>");
    read.populateNonObjectTypeAttributes("JmfDevInfo");
    EXPECT_EQ(read.get(TEXT), nullptr);
}

// The family bases, through small subclasses in reading mode.
template <typename Base> struct Reader : Base {
    // The default is reading mode, in which the base fills its attributes from the element during
    // construction. That is why the test below fetches values straight away, with no populate
    // call.
    explicit Reader(DOMElement *e, bool owns = false) : Base(e, owns) {}
};

// One document holds a message of each family, and each reader is given its own element from it.
// The notifications and subscriptions are placed so that direct children, nested ones and repeated
// ones lead to different counts.
TEST_F(JmfObjects, FamilyBasesReadTheirChildren) {
    JmfObject doc(
        "<JMF>"
        "<Response ID='r1' ReturnCode='3' refID='q1' Subscribed='true'>"
        "<Notification Class='Warning' JobID='j1'/><Other><Notification Class='Error'/></Other>"
        "<Notification Class='Event' JobID='j2'/></Response>"
        "<Signal refID='q2' ChannelMode='Reliable' LastRepeat='true'/>"
        "<Acknowledge ReturnCode='0' AcknowledgeType='Applied "
        "Received'><Notification/></Acknowledge>"
        "<Query ID='q'><Subscription URL='http://a' RepeatTime='30'/><Subscription "
        "URL='http://b'/></Query>"
        "<Command AcknowledgeURL='http://ack' AcknowledgeType='Completed'/>"
        "</JMF>");
    // The readers work on elements of the document held by doc. Being declared first, doc is
    // destroyed last and outlasts them.
    DOMElement *root = doc.getElement();
    Reader<JmfResponseMsg> response(XMLUtil::getElementByTagName(root, "Response"));
    EXPECT_EQ(response.getMessageType(), nullptr);
    EXPECT_STREQ(static_cast<char *>(response.get(JmfMessage::ID)->next()), "r1");
    EXPECT_EQ(*static_cast<int *>(response.get(JmfResponseMsg::RETURN_CODE)->next()), 3);
    EXPECT_STREQ(static_cast<char *>(response.get(JmfResponseMsg::REF_ID)->next()), "q1");
    JmfAttribute *notes = response.get(JmfResponseMsg::NOTIFICATION);
    ASSERT_NE(notes, nullptr);
    ASSERT_EQ(notes->getNumValues(), 2); // the nested one is not read
    // Values are untyped, so the cast relies on the reader having created notification objects for
    // this name. They come in document order, j1 before j2, with the one inside Other left out.
    auto *n1 = static_cast<JmfNotification *>(notes->next());
    auto *n2 = static_cast<JmfNotification *>(notes->next());
    EXPECT_STREQ(static_cast<char *>(n1->get(JmfNotification::JOBID_APPLICATION)->next()), "j1");
    EXPECT_STREQ(static_cast<char *>(n2->get(JmfNotification::JOBID_APPLICATION)->next()), "j2");
    EXPECT_STREQ(static_cast<EAttribute *>(n2->get(JmfNotification::CLASS)->next())->toString(),
                 "Event");

    Reader<JmfSignalMsg> signal(XMLUtil::getElementByTagName(root, "Signal"));
    // A parsed enumeration value is the shared constant itself, so comparing addresses is enough.
    EXPECT_EQ(signal.get(JmfSignalMsg::CHANNEL_MODE)->next(), EChannelMode::RELIABLE);
    EXPECT_TRUE(*static_cast<bool *>(signal.get(JmfSignalMsg::LAST_REPEAT)->next()));
    // With no matching child the attribute is missing altogether, so callers must test for null
    // before asking for a value count.
    EXPECT_EQ(signal.get(JmfSignalMsg::NOTIFICATION), nullptr);

    Reader<JmfAcknowledgeMsg> ack(XMLUtil::getElementByTagName(root, "Acknowledge"));
    // The one XML attribute holds two words, Applied and Received, and each becomes a value.
    EXPECT_EQ(ack.get(JmfAcknowledgeMsg::ACKNOWLEDGE_TYPE)->getNumValues(), 2);
    EXPECT_EQ(ack.get(JmfAcknowledgeMsg::NOTIFICATION)->getNumValues(), 1);

    Reader<JmfQueryMsg> query(XMLUtil::getElementByTagName(root, "Query"));
    JmfAttribute *subscription = query.get(JmfQueryMsg::SUBSCRIPTION);
    ASSERT_NE(subscription, nullptr);
    ASSERT_EQ(subscription->getNumValues(), 1);
    auto *s = static_cast<JmfSubscription *>(subscription->next());
    EXPECT_STREQ(static_cast<char *>(s->get(JmfSubscription::URL)->next()), "http://a");
    // The repeat time is held as a double although the XML shows a whole number, so a cast to int
    // here would read the wrong type.
    EXPECT_EQ(*static_cast<double *>(s->get(JmfSubscription::REPEAT_TIME)->next()), 30);

    Reader<JmfCommandMsg> command(XMLUtil::getElementByTagName(root, "Command"));
    EXPECT_STREQ(static_cast<char *>(command.get(JmfCommandMsg::ACKNOWLEDGE_URL)->next()),
                 "http://ack");
    EXPECT_NE(command.get(JmfCommandMsg::ACKNOWLEDGE_TYPE), nullptr);

    // Owning mode reads nothing, whatever the element carries.
    DOMElement *owned = XMLUtil::newElement("Response");
    XMLUtil::setAttributeByPathName(owned, "@ReturnCode", "4", 0);
    XMLUtil::createElementByPathName(owned, "Notification[+]");
    Reader<JmfResponseMsg> building(owned, true);
    EXPECT_EQ(building.get(JmfResponseMsg::RETURN_CODE), nullptr);
    EXPECT_EQ(building.get(JmfResponseMsg::NOTIFICATION), nullptr);
    // The null check of the object constructor also holds when construction goes through a family
    // base.
    EXPECT_EQ(codeOf([] { Reader<JmfQueryMsg> q(nullptr); }), 1);
}

} // namespace
