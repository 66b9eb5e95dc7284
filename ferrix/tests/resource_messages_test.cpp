// Resource messages: job-ticket payloads through libsheaf's own JDF writer
// and reader, the ids they are given, and what failed responses carry.
#include "ferrix.h"
#include "sheaf.h"

#include <gtest/gtest.h>
#include <xercesc/dom/DOM.hpp>

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

// Counts substrings, not elements, so a search for "<Media" would also count a longer tag name
// that begins the same way. The search goes on one character after each hit.
size_t count(const std::string &text, const std::string &what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// A weight of 0 leaves media-weight unset instead of storing a zero. The caller gets the raw
// object and must pass it on or call destroy() on it.
sheaf_int_object_s *media(const char *name, double weight) {
    sheaf_int_object_s *m = nullptr;
    EXPECT_EQ(newMedia(&m, name), 0);
    if (weight > 0) {
        EXPECT_EQ(setDoubleAttribute(m, "media-weight", weight), 0);
    }
    return m;
}

// Like media(), this returns a raw object that the caller has to pass on.
sheaf_int_object_s *screening(const char *family, double frequency) {
    sheaf_int_object_s *s = nullptr;
    EXPECT_EQ(newScreening(&s, family, frequency), 0);
    return s;
}

// Gives an empty vector when the attribute is absent. The objects are not copied, so they must not
// be destroyed here or used after their holder.
std::vector<sheaf_int_object_s *> objects(JmfObject &object, const JtAttrName &name) {
    std::vector<sheaf_int_object_s *> result;
    if (JmfAttribute *a = object.get(name))
        for (void *v : a->getValues()) result.push_back(static_cast<sheaf_int_object_s *>(v));
    return result;
}

// Builds command texts through the writer and reads them back through the same factory. Messages
// returned by read() are reached through root_ and end with the next read() or a reset of root_.
class ResourceMessages : public ::testing::Test {
  protected:
    JmfFactory factory{"host"};

    JmfMessage *read(const std::string &text) {
        root_.reset(factory.newJmf(text.c_str()));
        // The text must parse and hold at least one message: neither the root nor the attribute is
        // tested for null before it is used.
        const std::list<void *> messages = root_->get(Jmf::MESSAGES)->getValues();
        EXPECT_EQ(messages.size(), 1u);
        return static_cast<JmfMessage *>(messages.front());
    }
    // A command with a resource name (so ResourceCmdParams is written) and
    // the objects given, written inside a JMF document.
    std::string command(const char *id, std::vector<sheaf_int_object_s *> payload) {
        std::unique_ptr<JmfMessage> m(factory.newMessageCommandModifyResources());
        m->set(new JmfAttribute(JmfMessage::ID, id));
        m->set(new JmfAttribute(JmfModifyResourcesMsg::RESOURCE_NAME, EResourceName::MEDIA));
        // The first object goes in with the constructor and the others are added, so payload must
        // not be empty.
        JmfAttribute *list = new JmfAttribute(JmfModifyResourcesMsg::SHEAF_OBJECTS, payload[0]);
        for (size_t i = 1; i < payload.size(); ++i) list->addValue(payload[i]);
        m->set(list);
        const std::string body = m->toStr();
        // Cuts off whatever toStr() puts before the command element, so that it can stand inside a
        // JMF root. The root declares the velacrest prefix that the body may use.
        return "<JMF SenderID='dev' xmlns:velacrest='urn:velacrest'>" +
               body.substr(body.find("<Command")) + "</JMF>";
    }
    // An info with just its resource name. The caller adds what else it needs and puts it into a
    // message's list.
    JmfResourceInfo *info(const EResourceName *name) {
        JmfResourceInfo *i = factory.newResourceInfo();
        i->set(new JmfAttribute(JmfResourceInfo::RESOURCE_NAME, name));
        return i;
    }
    std::unique_ptr<Jmf> root_;
};

} // namespace

// Objects given as media, screening, media are numbered separately by kind: MEDIA_ID7_0,
// MEDIA_ID7_1 and SCR_ID7_0, each with the message id in the middle.
TEST_F(ResourceMessages, CommandRoundTripThroughTheTicket) {
    const std::string text =
        command("ID7", {media("Plain", 80), screening("Dot", 150), media("Gloss", 0)});
    EXPECT_EQ(count(text, "<Media"), 2u) << text;
    EXPECT_NE(text.find("ID=\"MEDIA_ID7_0\""), std::string::npos) << text;
    EXPECT_NE(text.find("ID=\"MEDIA_ID7_1\""), std::string::npos) << text;
    EXPECT_NE(text.find("ID=\"SCR_ID7_0\""), std::string::npos) << text;

    JmfMessage *m = read(text);
    const std::vector<sheaf_int_object_s *> held =
        objects(*m, JmfModifyResourcesMsg::SHEAF_OBJECTS);
    ASSERT_EQ(held.size(), 3u);
    // Reading collects the media first and the screenings after them, so the order differs from
    // the one the command was given.
    EXPECT_STREQ(getObjectType(held[0]), "SHEAF_MEDIA");
    EXPECT_STREQ(getObjectType(held[1]), "SHEAF_MEDIA");
    EXPECT_STREQ(getObjectType(held[2]), "SHEAF_SCREENING");
    // Objects of libsheaf are freed with destroy(), so the unique_ptr needs it as its deleter.
    std::unique_ptr<sheaf_int_object_s, void (*)(sheaf_int_object_s *)> plain(media("Plain", 80),
                                                                             destroy);
    // Zero means equal. The name and the weight of 80 have therefore survived writing and reading.
    EXPECT_EQ(compareObjects(held[0], plain.get()), 0);
    // The payload left the DOM: only the objects are written again.
    auto *params = XMLUtil::getElementByTagName(m->getElement(), "ResourceCmdParams");
    ASSERT_TRUE(params);
    EXPECT_TRUE(XMLUtil::getElementsByTagName(params, "Media", false).empty());
    EXPECT_TRUE(XMLUtil::getElementsByTagName(params, "ScreeningParams", false).empty());
}

TEST_F(ResourceMessages, ScreeningFamiliesInByteOrderAndNothingWithoutParams) {
    // Given as Zeta, Alpha and written as Alpha, Zeta: the order in the output follows the family
    // name, not the list.
    const std::string text = command("c", {screening("Zeta", 100), screening("Alpha", 120)});
    const size_t alpha = text.find("Alpha"), zeta = text.find("Zeta");
    ASSERT_NE(alpha, std::string::npos) << text;
    ASSERT_NE(zeta, std::string::npos) << text;
    EXPECT_LT(alpha, zeta);
    EXPECT_EQ(count(text, "<ScreeningParams"), 2u);

    // A message without an id numbers from the empty id.
    std::unique_ptr<JmfMessage> anonymous(factory.newMessageCommandModifyResources());
    anonymous->remove(JmfMessage::ID);
    anonymous->set(new JmfAttribute(JmfModifyResourcesMsg::RESOURCE_NAME, EResourceName::MEDIA));
    anonymous->set(new JmfAttribute(JmfModifyResourcesMsg::SHEAF_OBJECTS, media("Plain", 0)));
    // The empty id leaves two underscores next to each other.
    EXPECT_NE(anonymous->toStr().find("ID=\"MEDIA__0\""), std::string::npos);

    // No resource name is set, so no ResourceCmdParams is written, and the media, which would go
    // inside it, is left out too.
    std::unique_ptr<JmfMessage> bare(factory.newMessageCommandModifyResources());
    bare->set(new JmfAttribute(JmfModifyResourcesMsg::SHEAF_OBJECTS, media("Plain", 0)));
    const std::string out = bare->toStr();
    EXPECT_EQ(out.find("ResourceCmdParams"), std::string::npos) << out;
    EXPECT_EQ(out.find("<Media"), std::string::npos) << out;
}

// The same three infos are put into a successful response and a failed one. Return code 0 writes
// them; 6 leaves every ResourceInfo out.
TEST_F(ResourceMessages, ResponseIdsUnitsAndReturnCode) {
    struct Case {
        int returnCode;
        bool infos;
    } cases[] = {{0, true}, {6, false}};
    for (const auto &c : cases) {
        std::unique_ptr<JmfMessage> r(factory.newMessageResponseResources());
        r->set(new JmfAttribute(JmfMessage::ID, "R1"));
        // A copy, because the attribute is built from the address of a non-const int and c is
        // const.
        int code = c.returnCode;
        r->set(new JmfAttribute(JmfResponseMsg::RETURN_CODE, &code));
        JmfResourceInfo *ink = info(EResourceName::INK);
        JmfResourceInfo *scr = info(EResourceName::SCREENING_PARAMS);
        JmfResourceInfo *med = info(EResourceName::MEDIA);
        // Only the media info holds an object.
        med->set(new JmfAttribute(JmfResourceInfo::SHEAF_OBJECT, media("Plain", 90)));
        JmfAttribute *list = new JmfAttribute(JmfResponseResourcesMsg::RESOURCE_INFOS, ink);
        list->addValue(scr);
        list->addValue(med);
        r->set(list);
        const std::string out = r->toStr();
        EXPECT_EQ(out.find("<ResourceInfo") != std::string::npos, c.infos) << out;
        if (!c.infos) continue;
        // The ink has no object, yet its element is written with a class, a status and an id
        // numbered like the others.
        EXPECT_NE(out.find("<Ink Class=\"Consumable\" ID=\"INK_R1_0\" Status=\"Available\""),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find("ID=\"MEDIA_R1_0\""), std::string::npos) << out;
        // Three infos are written, but only two of them carry a unit.
        EXPECT_EQ(count(out, "Unit=\"count\""), 2u) << out;
    }
}

// Builds a ResourceInfo with both a media and a screening, which one info object cannot hold, by
// putting the second element into the DOM by hand. It then reads that text and copies the result.
TEST_F(ResourceMessages, InfoKeepsTheLastKindAndCopiesLoseProductAndResult) {
    // A response carrying media and screenings in one ResourceInfo.
    std::unique_ptr<JmfMessage> r(factory.newMessageResponseResources());
    JmfResourceInfo *held1 = info(EResourceName::MEDIA);
    // Set so that the missing product id in the copy at the end has something to be compared with.
    held1->set(new JmfAttribute(JmfResourceInfo::PRODUCT_ID, "p"));
    held1->set(new JmfAttribute(JmfResourceInfo::SHEAF_OBJECT, media("Plain", 0)));
    r->set(new JmfAttribute(JmfResponseResourcesMsg::RESOURCE_INFOS, held1));
    std::string out = r->toStr();
    JmfResourceInfo other(XMLUtil::newElement("ResourceInfo"), true);
    other.set(new JmfAttribute(JmfResourceInfo::SHEAF_OBJECT, screening("Dot", 133)));
    XMLUtil::DOMElement *screen = other.toXML();
    XMLUtil::DOMElement *target = XMLUtil::getElementByTagName(r->getElement(), "ResourceInfo");
    // A DOM node cannot be appended to another document, so the screening is first imported, with
    // its children, into the document of the target.
    target->appendChild(target->getOwnerDocument()->importNode(
        XMLUtil::getElementByTagName(screen, "ScreeningParams"), true));
    // Taken straight from the DOM, because the screening was added only there and the message's
    // own objects do not include it.
    out = XMLUtil::toString(r->getElement(), false, false);
    JmfMessage *m = read("<JMF SenderID='d' xmlns:velacrest='urn:velacrest'>" +
                         out.substr(out.find("<Response")) + "</JMF>");
    auto *infos = m->get(JmfResponseResourcesMsg::RESOURCE_INFOS);
    ASSERT_TRUE(infos);
    auto *readInfo = static_cast<JmfResourceInfo *>(infos->getValues().front());
    const std::vector<sheaf_int_object_s *> held = objects(*readInfo, JmfResourceInfo::SHEAF_OBJECT);
    // One object is left, the screening: the media in the same element is not kept.
    ASSERT_EQ(held.size(), 1u);
    EXPECT_STREQ(getObjectType(held[0]), "SHEAF_SCREENING");

    JmfResourceInfo copy(readInfo);
    // Drops the document the info was read from. The copy must still have its object and be able
    // to write it, so it cannot depend on the original.
    root_.reset();
    EXPECT_EQ(copy.get(JmfResourceInfo::PRODUCT_ID), nullptr);
    EXPECT_EQ(objects(copy, JmfResourceInfo::SHEAF_OBJECT).size(), 1u);
    EXPECT_NE(copy.toStr().find("<ScreeningParams"), std::string::npos);
}

TEST_F(ResourceMessages, QueryParamsAndRefusedPayload) {
    JmfMessage *q = read("<JMF SenderID='d'><Query Type='Resource' ID='q'><ResourceQuParams "
                         "Classes='Other' ResourceDetails='Full'/></Query></JMF>");
    const std::string out = q->toStr();
    // The query came in with Classes='Other' and goes out with "Consumable", while ResourceDetails
    // keeps the value it was read with.
    EXPECT_NE(out.find("Classes=\"Consumable\""), std::string::npos) << out;
    EXPECT_NE(out.find("ResourceDetails=\"Full\""), std::string::npos) << out;

    // A payload libsheaf cannot read gives no object and stays in place
    // until the next write.
    JmfMessage *bad = read("<JMF SenderID='d'><Command Type='Resource' ID='c'><ResourceCmdParams "
                           "ResourceName='Media'><Media Dimension='not numbers' "
                           "MediaWeight='x'><Junk/></Media></ResourceCmdParams></Command></JMF>");
    // The loop may run zero times. It only demands that whatever is read from this payload is a
    // media.
    for (sheaf_int_object_s *o : objects(*bad, JmfModifyResourcesMsg::SHEAF_OBJECTS))
        EXPECT_STREQ(getObjectType(o), "SHEAF_MEDIA");
    // Writing again removes the unreadable element, so its text does not reach the output.
    EXPECT_EQ(bad->toStr().find("not numbers"), std::string::npos);
}

// The same info with a calibration type goes into a response and a signal. Both write
// CalibrationTypeParams, but only the response gives it an id made from the message id, CTP_R2_0.
TEST_F(ResourceMessages, CalibrationTypeIdsInResponseAndSignal) {
    struct Case {
        const EMsgType *type;
        // Each class has its own name for the list of infos, so the table points to the right one.
        const JtAttrName *infos;
        bool renumbered;
    } cases[] = {
        {EMsgType::RESPONSE_RESOURCES, &JmfResponseResourcesMsg::RESOURCE_INFOS, true},
        {EMsgType::SIGNAL_RESOURCES, &JmfSignalResourcesMsg::RESOURCE_INFOS, false},
    };
    for (const auto &c : cases) {
        std::unique_ptr<JmfMessage> m(factory.newMessage(c.type));
        m->set(new JmfAttribute(JmfMessage::ID, "R2"));
        JmfResourceInfo *held = info(EResourceName::CALIBRATION_TYPE_PARAMS);
        sheaf_int_object_s *type = nullptr;
        ASSERT_EQ(newCalibrationType(&type, "P1"), 0);
        held->set(new JmfAttribute(JmfResourceInfo::SHEAF_OBJECT, type));
        m->set(new JmfAttribute(*c.infos, held));
        const std::string out = m->toStr();
        EXPECT_NE(out.find("CalibrationTypeParams"), std::string::npos) << out;
        EXPECT_EQ(out.find("ID=\"CTP_R2_0\"") != std::string::npos, c.renumbered) << out;
        // Neither message gives this kind of resource a unit, unlike two of the infos in the
        // response test above.
        EXPECT_EQ(out.find("Unit="), std::string::npos) << out;
    }
}
