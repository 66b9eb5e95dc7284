// The device capability and device status messages: reading a device's
// reply, writing queries and responses, copies, and the name constants.
#include "ferrix.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

// Only the opening tag: message() adds the body and the closing tag. The default namespace covers
// the body's elements too, yet the capability texts expected below carry no xmlns.
const char *const REPLY_HEAD = "<JMF xmlns='http://www.CIP4.org/JDFSchema_1_1' SenderID='dev' "
                               "Version='1.3'>";

// A missing attribute gives an empty vector, so callers can loop or count without a null check.
// That hides the difference between missing and empty; a test that needs it calls get itself. Only
// the pointers are copied, and they stay tied to the object.
std::vector<void *> values(JmfObject &object, const JtAttrName &name) {
    JmfAttribute *attribute = object.get(name);
    if (!attribute) return {};
    const std::list<void *> all = attribute->getValues();
    return std::vector<void *>(all.begin(), all.end());
}

// The first value as C text, or "(none)" if there is none. As with any of these untyped values,
// the caller must know that the attribute holds text.
std::string text(JmfObject &object, const JtAttrName &name) {
    std::vector<void *> all = values(object, name);
    return all.empty() ? "(none)" : static_cast<const char *>(all.front());
}

class DeviceMessages : public ::testing::Test {
  protected:
    JmfFactory factory{"host"};

    // The single message of a JMF document around body.
    JmfMessage *message(const std::string &body) {
        root_.reset(factory.newJmf((REPLY_HEAD + body + "</JMF>").c_str()));
        std::vector<void *> messages = values(*root_, Jmf::MESSAGES);
        // The count check does not end the function, so a document without messages returns null
        // and the callers assert on that. The message belongs to root_ and goes with it on the
        // next call.
        EXPECT_EQ(messages.size(), 1u);
        return messages.empty() ? nullptr : static_cast<JmfMessage *>(messages.front());
    }
    // The DEVICE_CAP texts of a KnownDevices response, in document order.
    std::vector<std::string> caps(JmfMessage *response) {
        std::vector<std::string> texts;
        // Infos without a capability add nothing, so the result may be shorter than the list of
        // devices: three infos in the first case below give two texts.
        for (void *info : values(*response, JmfResponseDevQueryMsg::DEV_INFOS))
            for (void *cap : values(*static_cast<JmfDevInfo *>(info), JmfDevInfo::DEVICE_CAP))
                texts.emplace_back(static_cast<const char *>(cap));
        return texts;
    }

    std::unique_ptr<Jmf> root_;
};

} // namespace

// Each device yields at most one capability text, that of the first DeviceCap: A='1' is taken and
// A='2' passed over. The text is written anew from the parsed element, which turns single quotes
// into double ones and keeps "&amp;" escaped.
TEST_F(DeviceMessages, ReplyGivesEachDeviceCapInDocumentOrder) {
    struct Case {
        std::string deviceList;
        std::vector<std::string> caps;
    } cases[] = {
        {"<DeviceList><DeviceInfo><Device DeviceID='a'><DeviceCap A='1'><X/></DeviceCap>"
         "<DeviceCap A='2'/></Device></DeviceInfo>"
         "<DeviceInfo><Device/></DeviceInfo>"
         "<DeviceInfo><Device><DeviceCap B=\"x&amp;y\">t</DeviceCap></Device></DeviceInfo>"
         "</DeviceList>",
         {"<DeviceCap A=\"1\"><X/></DeviceCap>", "<DeviceCap B=\"x&amp;y\">t</DeviceCap>"}},
        // Only the first Device, directly; only the first DeviceList.
        {"<DeviceList><DeviceInfo><Device><Sub><DeviceCap/></Sub></Device>"
         "<Device><DeviceCap C='1'/></Device></DeviceInfo></DeviceList>"
         "<DeviceList><DeviceInfo><Device><DeviceCap D='1'/></Device></DeviceInfo></DeviceList>",
         {}},
        {"", {}},
        {"<DeviceList/>", {}},
    };
    for (const auto &c : cases) {
        // The failing return code 6 is deliberate: it affects what is written, not what is read.
        JmfMessage *response = message("<Response Type='KnownDevices' ID='r' ReturnCode='6'>" +
                                       c.deviceList + "</Response>");
        ASSERT_TRUE(response);
        EXPECT_EQ(response->getMessageType(), EMsgType::RESPONSE_DEV_QUERY);
        EXPECT_EQ(caps(response), c.caps) << c.deviceList;
        // Without any DeviceInfo the attribute is not created at all. This asks get directly
        // because values() would return an empty vector either way.
        if (c.deviceList.empty() || c.deviceList == "<DeviceList/>") {
            EXPECT_EQ(response->get(JmfResponseDevQueryMsg::DEV_INFOS), nullptr);
        }
    }
}

// A DeviceID on the DeviceInfo wins over the one on its Device, so the first row gives "A"; the
// second has none of its own and falls back to "B". The unknown status 'Bogus' gives no value.
// Modules are gathered from every Device, 2 + 1 = 3, whereas a capability is taken from the first
// Device only.
TEST_F(DeviceMessages, DeviceInfoReadsInItsFiveSteps) {
    struct Case {
        std::string info;
        std::string id;
        const EAttribute *status;
        std::size_t modules;
    } cases[] = {
        {"<DeviceInfo DeviceID='A' DeviceStatus='Running'><Device DeviceID='B'/></DeviceInfo>",
         "A", EDevStatus::RUNNING, 0},
        {"<DeviceInfo DeviceStatus='Bogus'><Device DeviceID='B'><Module/><Module/></Device>"
         "<Device><Module/></Device></DeviceInfo>",
         "B", nullptr, 3},
        {"<DeviceInfo/>", "(none)", nullptr, 0},
    };
    for (const auto &c : cases) {
        JmfMessage *response = message("<Response Type='KnownDevices' ID='r'><DeviceList>" +
                                       c.info + "</DeviceList></Response>");
        ASSERT_TRUE(response);
        std::vector<void *> infos = values(*response, JmfResponseDevQueryMsg::DEV_INFOS);
        // Has to stop the test on a wrong count, since front() below needs an element.
        ASSERT_EQ(infos.size(), 1u);
        auto *info = static_cast<JmfDevInfo *>(infos.front());
        EXPECT_EQ(text(*info, JmfDevInfo::DEV_ID), c.id) << c.info;
        std::vector<void *> status = values(*info, JmfDevInfo::DEV_STATUS);
        // Status values are pointers to the shared EDevStatus constants, so identity is compared;
        // null stands for no status.
        EXPECT_EQ(status.empty() ? nullptr : status.front(), c.status) << c.info;
        EXPECT_EQ(values(*info, JmfDevInfo::MODULES).size(), c.modules) << c.info;
    }
}

TEST_F(DeviceMessages, OutputOfQueriesAndResponses) {
    // The capability query always says Capability, with or without a device id.
    JmfQueryDevCapMsg query(XMLUtil::newElement("Query"), true);
    EXPECT_NE(query.toStr().find("<DeviceFilter DeviceDetails=\"Capability\"/>"),
              std::string::npos);
    // Setting the id after a first toStr still changes the next output, which now has a Device
    // child inside the filter.
    query.set(new JmfAttribute(JmfQueryDevCapMsg::DEV_ID, "dev-1"));
    EXPECT_NE(query.toStr().find("<DeviceFilter DeviceDetails=\"Capability\">"
                                 "<Device DeviceID=\"dev-1\"/></DeviceFilter>"),
              std::string::npos)
        << query.toStr();

    JmfMessage *read = message("<Query Type='KnownDevices' ID='q'>"
                               "<DeviceFilter DeviceDetails='Capability'/></Query>");
    ASSERT_TRUE(read);
    // Both device queries arrive as KnownDevices; the DeviceDetails value tells them apart.
    // 'Capability' gives this type, while 'Details' further down gives QUERY_DEV_STATUS.
    EXPECT_EQ(read->getMessageType(), EMsgType::QUERY_DEV_CAP);

    // Return code 0 keeps the device list, 6 drops it (the object keeps it).
    for (int code : {0, 6}) {
        JmfMessage *response = message(
            "<Response Type='KnownDevices' ID='r' ReturnCode='" + std::to_string(code) +
            "'><DeviceList><DeviceInfo DeviceID='a'><Device><Module/><DeviceCap C='1'/></Device>"
            "</DeviceInfo><DeviceInfo DeviceID='b'/></DeviceList></Response>");
        ASSERT_TRUE(response);
        const std::string out = response->toStr();
        // One comparison serves both passes: the list must be found for code 0 and must be absent
        // for code 6.
        EXPECT_EQ(out.find("DeviceList") != std::string::npos, code == 0) << out;
        // Written as children, the device infos embed their capability text
        // and number their modules.
        EXPECT_EQ(out.find("<Module ModuleIndex=\"0\" ModuleType=\"RIP\"/><DeviceCap C=\"1\"/>") !=
                      std::string::npos,
                  code == 0)
            << out;
        EXPECT_EQ(values(*response, JmfResponseDevQueryMsg::DEV_INFOS).size(), 2u);
    }

    // The status query writes one details value, after its filters.
    JmfMessage *status = message("<Query Type='KnownDevices' ID='q'><DeviceFilter "
                                 "DeviceDetails='Details'><Device DeviceID='x'/>"
                                 "<Device DeviceID='y'/></DeviceFilter></Query>");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->getMessageType(), EMsgType::QUERY_DEV_STATUS);
    // The two Device elements sit in a single DeviceFilter, yet each becomes a filter of its own.
    EXPECT_EQ(values(*status, JmfQueryDevStatusMsg::DEV_FILTERS).size(), 2u);
    const std::string out = status->toStr();
    EXPECT_NE(out.find("DeviceDetails=\"Details\""), std::string::npos) << out;
    EXPECT_NE(out.find("DeviceID=\"y\""), std::string::npos) << out;
}

TEST_F(DeviceMessages, DeviceInfoOutputModulesAndStableCap) {
    JmfMessage *response = message(
        "<Response Type='KnownDevices' ID='r'><DeviceList><DeviceInfo DeviceID='A'>"
        "<Device DeviceID='B' Manufacturer='M'><Module ModuleIndex='7'/><Module/><Module/>"
        "<DeviceCap Z='1'><Q>text</Q></DeviceCap></Device></DeviceInfo></DeviceList></Response>");
    ASSERT_TRUE(response);
    auto *info = static_cast<JmfDevInfo *>(
        values(*response, JmfResponseDevQueryMsg::DEV_INFOS).front());
    // The index in the input, 7 on the first module, is not taken over: before writing, all
    // modules report 0.
    for (void *module : values(*info, JmfDevInfo::MODULES))
        EXPECT_EQ(static_cast<JmfModule *>(module)->getModuleIndex(), 0);
    // Copied into a string before the object is written, to be compared with the text found after
    // reading the output back.
    const std::string cap = text(*info, JmfDevInfo::DEVICE_CAP);
    const std::string out = info->toStr();
    // Writing numbers the modules by position, so three modules get 0, 1 and 2 and the 7 from the
    // input is gone.
    for (const char *index : {"0", "1", "2"})
        EXPECT_NE(out.find(std::string("<Module ModuleIndex=\"") + index + "\" ModuleType=\"RIP\""),
                  std::string::npos)
            << out;
    // The info's own id "A" is also written on the Device, in place of the "B" that was read
    // there. The search text cannot match the DeviceInfo tag, because there "Info" stands between
    // the two words.
    EXPECT_NE(out.find("Device DeviceID=\"A\""), std::string::npos) << out;
    EXPECT_NE(out.find("Manufacturer=\"M\""), std::string::npos) << out;

    // Parsing that output again gives the same capability text, and indexes 0.
    const std::size_t from = out.find("<DeviceInfo");
    // The closing tag is 13 characters long, so this is the position just past it and the cut
    // holds exactly one complete DeviceInfo element.
    const std::size_t to = out.find("</DeviceInfo>") + 13;
    // This replaces the document, so the first response and info must not be used from here on.
    // The strings cap and out are copies and remain valid.
    JmfMessage *again = message("<Response Type='KnownDevices' ID='r'><DeviceList>" +
                                out.substr(from, to - from) + "</DeviceList></Response>");
    ASSERT_TRUE(again);
    auto *reread = static_cast<JmfDevInfo *>(
        values(*again, JmfResponseDevQueryMsg::DEV_INFOS).front());
    EXPECT_EQ(text(*reread, JmfDevInfo::DEVICE_CAP), cap);
    // The output carried the indexes 0, 1 and 2, but reading ignores them again.
    for (void *module : values(*reread, JmfDevInfo::MODULES))
        EXPECT_EQ(static_cast<JmfModule *>(module)->getModuleIndex(), 0);

    // A capability text that is not XML is left out; the rest is written.
    JmfDevInfo made(XMLUtil::newElement("DeviceInfo"), true);
    // Setting the attribute does not parse the text; the unclosed tag matters only when the info
    // is written.
    made.set(new JmfAttribute(JmfDevInfo::DEVICE_CAP, "<DeviceCap unclosed"));
    made.set(new JmfAttribute(JmfDevInfo::MODEL_NUMBER, "X1"));
    const std::string written = made.toStr();
    EXPECT_EQ(written.find("DeviceCap"), std::string::npos) << written;
    // The model number goes on the Device child, which is still written although the capability
    // inside it was dropped.
    EXPECT_NE(written.find("<Device ModelNumber=\"X1\"/>"), std::string::npos) << written;

    // An external entity in the capability text is not followed.
    JmfDevInfo hostile(XMLUtil::newElement("DeviceInfo"), true);
    hostile.set(new JmfAttribute(JmfDevInfo::DEVICE_CAP,
                                 "<!DOCTYPE d [<!ENTITY e SYSTEM 'file:///etc/passwd'>]>"
                                 "<DeviceCap>&e;</DeviceCap>"));
    // On Unix systems the password file has an entry beginning with "root:", so finding that text
    // would mean the entity had been replaced by the file's content.
    EXPECT_EQ(hostile.toStr().find("root:"), std::string::npos);
}

TEST_F(DeviceMessages, CopiesOutliveTheirDocument) {
    JmfMessage *response = message(
        "<Response Type='KnownDevices' ID='r'><DeviceList><DeviceInfo DeviceID='A' "
        "DeviceStatus='Idle'><Device JMFURL='http://d/jmf'><Module ModelName='rip'/>"
        "<DeviceCap K='v'/></Device></DeviceInfo></DeviceList></Response>");
    ASSERT_TRUE(response);
    std::unique_ptr<JmfDevInfo> copy(
        new JmfDevInfo(static_cast<JmfDevInfo *>(
            values(*response, JmfResponseDevQueryMsg::DEV_INFOS).front())));
    // The document goes first, so everything read from here on must be held by the copy itself,
    // including its modules and their texts.
    root_.reset();
    EXPECT_EQ(text(*copy, JmfDevInfo::DEV_ID), "A");
    EXPECT_EQ(text(*copy, JmfDevInfo::DEVICE_CAP), "<DeviceCap K=\"v\"/>");
    EXPECT_EQ(values(*copy, JmfDevInfo::DEV_STATUS).front(), EDevStatus::IDLE);
    const std::string out = copy->toStr();
    EXPECT_NE(out.find("ModelName=\"rip\""), std::string::npos) << out;
    EXPECT_NE(out.find("JMFURL=\"http://d/jmf\""), std::string::npos) << out;

    // A null source gives an empty filter, and its output still contains a Device element without
    // an id.
    JmfDevFilter empty(nullptr);
    EXPECT_NE(empty.toStr().find("<Device/>"), std::string::npos) << empty.toStr();
    JmfModule module(nullptr);
    // A module made from a null source starts with index 0, like one that was read.
    EXPECT_EQ(module.getModuleIndex(), 0);
}

// The rows fix both the text and the character limit of each constant. JMF_URL is the only one
// here with a limit other than 0, namely 4095.
TEST(DeviceMessageNames, ConstantsMatchTheirRows) {
    struct Case {
        const JtAttrName &name;
        const char *text;
        unsigned int maxChars;
    } cases[] = {
        {JmfQueryDevCapMsg::DEV_ID, "@JmfQueryDevCapMsg-DEV_ID", 0},
        {JmfQueryDevStatusMsg::DEV_FILTERS, "JmfQueryDevStatusMsg-DEV_FILTERS", 0},
        {JmfQueryDevStatusMsg::DEV_DETAILS, "#JmfQueryDevStatusMsg-DEV_DETAILS", 0},
        {JmfResponseDevQueryMsg::DEV_INFOS, "JmfResponseDevQueryMsg-DEV_INFOS", 0},
        {JmfSignalDevStatusMsg::DEV_FILTERS, "JmfSignalDevStatusMsg-DEV_FILTERS", 0},
        {JmfSignalDevStatusMsg::DEV_DETAILS, "#JmfSignalDevStatusMsg-DEV_DETAILS", 0},
        {JmfSignalDevStatusMsg::DEV_INFOS, "JmfSignalDevStatusMsg-DEV_INFOS", 0},
        {JmfDevInfo::DEV_ID, "@JmfDevInfo-DEV_ID", 0},
        {JmfDevInfo::JMF_URL, "@JmfDevInfo-JMF_URL", 4095},
        {JmfDevInfo::DEVICE_CAP, "@JmfDevInfo-DEVICE_CAP", 0},
        {JmfDevInfo::MANUFACTURE, "@JmfDevInfo-MANUFACTURE", 0},
        {JmfDevInfo::MODEL_NUMBER, "@JmfDevInfo-MODEL_NUMBER", 0},
        {JmfDevInfo::MODULES, "JmfDevInfo-MODULES", 0},
        {JmfDevInfo::DEV_STATUS, "#JmfDevInfo-DEV_STATUS", 0},
        {JmfDevInfo::DEV_STATUS_DETAILS, "#JmfDevInfo-DEV_STATUS_DETAILS", 0},
        {JmfModule::MANUFACTURER, "@JmfModule-MANUFACTURER", 0},
        {JmfModule::MODEL_DESCRIPTION, "@JmfModule-MODEL_DESCRIPTION", 0},
        {JmfModule::MODEL_NAME, "@JmfModule-MODEL_NAME", 0},
        {JmfModule::MODULE_VERSION, "@JmfModule-MODULE_VERSION", 0},
        {JmfDevFilter::DEV_ID, "@JmfDevFilter-DEV_ID", 0},
    };
    for (const auto &c : cases) {
        // Compares the characters, not the pointers, including any leading "@" or "#".
        EXPECT_STREQ(c.name.toString(), c.text);
        EXPECT_EQ(c.name.getMaximumNrCharactersSupported(), c.maxChars) << c.text;
    }
}
