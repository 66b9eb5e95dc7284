// Enumeration constants, their registry and the plain constant classes.
#include "EAcknowledgeType.h"
#include "EChannelMode.h"
#include "ECommandResult.h"
#include "EDevDetails.h"
#include "EDevStatus.h"
#include "EDevStatusDetails.h"
#include "EExtSubmittingProtocol.h"
#include "EJmfErrorCode.h"
#include "EJobDetails.h"
#include "EJobStatus.h"
#include "EMsgType.h"
#include "ENotificationClass.h"
#include "EPackagingMethod.h"
#include "EPreviewUsages.h"
#include "EQueueEntryStatus.h"
#include "EQueueStatus.h"
#include "EResourceDetails.h"
#include "EResourceLevel.h"
#include "EResourceName.h"
#include "EResourceScope.h"
#include "ERetryPolicy.h"
#include "ESignalType.h"
#include "EStatusDetails.h"
#include "EURLScheme.h"
#include "EUpdateMethod.h"
#include "EVersion.h"
#include "JmfFactory.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// A lookup needs both the text and the enumeration's name: "Running" is filed under three
// enumerations and must give three different constants. Matching is exact, so "running", a
// constant's own name such as SUBMIT_NEW_JOB, or a text without its "velacrest:" prefix finds
// nothing.
TEST(Enumerations, RegistryResolvesTexts) {
    struct Case {
        const char *value;
        const char *enumName;
        // Null means the lookup has to miss. The other rows are compared by address, so an equal
        // text on a different object does not pass.
        const EAttribute *expected;
    } cases[] = {
        {"KnownDevices", "EMsgType", EMsgType::QUERY_DEV_CAP},
        {"Resource", "EMsgType", EMsgType::MODIFY_RESOURCES},
        {"ShutDown", "EMsgType", EMsgType::PAUSE_DEV},
        {"Status", "EMsgType", EMsgType::QUERY_DEV_AND_JOB_STATUS},
        {"SubmitQueueEntry", "EMsgType", EMsgType::SUBMIT_NEW_JOB},
        {"velacrest:ApplyCalibration", "EMsgType", EMsgType::APPLY_CALIBRATION},
        {"1.4", "EVersion", EVersion::_1_4},
        {"UNKNOWN", "EVersion", EVersion::UNKNOWN},
        {"1.4", "", nullptr},
        {"1.6", "EVersion", nullptr},
        {"Running", "EDevStatus", EDevStatus::RUNNING},
        {"Running", "EQueueEntryStatus", EQueueEntryStatus::RUNNING},
        {"Running", "EQueueStatus", EQueueStatus::RUNNING},
        {"Stopped", "EJobStatus", EJobStatus::STOPED},
        {"running", "EDevStatus", nullptr},
        {"SUBMIT_NEW_JOB", "EMsgType", nullptr},
        {"velacrest:CalibrationTypeParams", "EResourceName",
         EResourceName::CALIBRATION_TYPE_PARAMS},
        {"CalibrationTypeParams", "EResourceName", nullptr},
    };
    for (const Case &c : cases) {
        // Names the failing row, for example "Running.EDevStatus", since EXPECT_EQ lets the loop
        // run on after a failure.
        SCOPED_TRACE(std::string(c.value) + "." + c.enumName);
        EXPECT_EQ(JmfFactory::getEnum(c.value, c.enumName), c.expected);
    }
    // Pointers to unrelated enumeration classes cannot be compared directly, so the casts bring
    // them to the common base. The addresses must differ although the texts are the same.
    EXPECT_NE(EDevStatus::RUNNING, static_cast<const EAttribute *>(EQueueStatus::RUNNING));
    EXPECT_NE(static_cast<const EAttribute *>(EQueueEntryStatus::RUNNING),
              static_cast<const EAttribute *>(EQueueStatus::RUNNING));

    // The first registration of a key stays.
    EDevStatus late("Idle");
    // late carries the same text as IDLE but lives on the stack. If it had replaced the stored
    // entry, the registry would hold a pointer to it after this test returns.
    EXPECT_EQ(JmfFactory::getEnum("Idle", "EDevStatus"), EDevStatus::IDLE);
    EAttribute unfiled("Zz", nullptr, "EDevStatus");
    EXPECT_EQ(unfiled.toString(), nullptr);
    // The base constructor takes an enumeration name but files nothing under it; the text "Zz"
    // stays unknown to the registry.
    EXPECT_EQ(JmfFactory::getEnum("Zz", "EDevStatus"), nullptr);
}

// A message type has two texts: toString gives the name of the constant, toNormalizedString the
// text used in @Type. For EVersion and EJobStatus, toString gives the written text instead, as in
// "1.4" and "Stopped".
TEST(Enumerations, TextsFindAndEquality) {
    EXPECT_STREQ(EMsgType::RESPONSE_DEV_QUERY->toString(), "RESPONSE_DEV_QUERY");
    EXPECT_STREQ(EMsgType::RESPONSE_DEV_QUERY->toNormalizedString(), "KnownDevices");
    // The registry hands out base pointers, so the text and the enumeration name have to come out
    // right through EAttribute too.
    const EAttribute *base = EMsgType::RESPONSE_DEV_QUERY;
    EXPECT_STREQ(base->toNormalizedString(), "KnownDevices");
    EXPECT_EQ(base->getEnumName(), "EMsgType");
    EXPECT_STREQ(EDevStatus::RUNNING->toNormalizedString(), "Running");

    EXPECT_EQ(EDevStatus::find("Running"), EDevStatus::RUNNING);
    EXPECT_EQ(EDevStatus::find("running"), nullptr);
    // The key is not trimmed: one leading blank is enough to miss.
    EXPECT_EQ(EDevStatus::find(" Running"), nullptr);
    EXPECT_EQ(EDevStatus::find(""), nullptr);
    EXPECT_EQ(EVersion::find("UNKNOWN"), EVersion::UNKNOWN);
    // LATEST is the same object as _1_4, not a copy, so code that compares versions by address
    // works with either name.
    EXPECT_EQ(EVersion::LATEST, EVersion::_1_4);
    EXPECT_STREQ(EVersion::LATEST->toString(), "1.4");
    EXPECT_STREQ(EJobStatus::STOPED->toString(), "Stopped");
    EXPECT_STREQ(EDevStatus::STOPPED->toString(), "Stopped");
    EXPECT_EQ(EResourceName::find("velacrest:CalibrationTypeParams"),
              EResourceName::CALIBRATION_TYPE_PARAMS);
    EXPECT_EQ(EResourceName::find("CalibrationTypeParams"), nullptr);

    EXPECT_TRUE(EDevStatus::IDLE->equals("Idle"));
    EXPECT_FALSE(EDevStatus::IDLE->equals("idle"));
    // A null text is a plain mismatch, not an error.
    EXPECT_FALSE(EDevStatus::IDLE->equals(nullptr));
    // Both constants hash to 0, so a hash cannot tell constants apart; use the address or the
    // text.
    EXPECT_EQ(EDevStatus::IDLE->hashcode(), 0);
    EXPECT_EQ(EMsgType::PAUSE_DEV->hashcode(), 0);
}

// Pins how many texts each listed class has filed in its own map. A new constant with a new text
// changes its class's count, and with it the total below.
TEST(Enumerations, Counts) {
    struct Case {
        const char *name;
        size_t size;
        bool initialized;
    } cases[] = {
        {"EURLScheme", EURLScheme::_stringObjectMap.size(), EURLScheme::initialized},
        {"EDevStatus", EDevStatus::_stringObjectMap.size(), EDevStatus::initialized},
        {"EJobStatus", EJobStatus::_stringObjectMap.size(), EJobStatus::initialized},
        {"EQueueEntryStatus", EQueueEntryStatus::_stringObjectMap.size(),
         EQueueEntryStatus::initialized},
        {"EVersion", EVersion::_stringObjectMap.size(), EVersion::initialized},
        {"EQueueStatus", EQueueStatus::_stringObjectMap.size(), EQueueStatus::initialized},
        {"EAcknowledgeType", EAcknowledgeType::_stringObjectMap.size(),
         EAcknowledgeType::initialized},
        {"EChannelMode", EChannelMode::_stringObjectMap.size(), EChannelMode::initialized},
        {"EDevDetails", EDevDetails::_stringObjectMap.size(), EDevDetails::initialized},
        {"ERetryPolicy", ERetryPolicy::_stringObjectMap.size(), ERetryPolicy::initialized},
        {"EResourceName", EResourceName::_stringObjectMap.size(), EResourceName::initialized},
        {"EPreviewUsages", EPreviewUsages::_stringObjectMap.size(), EPreviewUsages::initialized},
        {"EResourceDetails", EResourceDetails::_stringObjectMap.size(),
         EResourceDetails::initialized},
        {"EResourceLevel", EResourceLevel::_stringObjectMap.size(), EResourceLevel::initialized},
        {"EResourceScope", EResourceScope::_stringObjectMap.size(), EResourceScope::initialized},
        {"EJobDetails", EJobDetails::_stringObjectMap.size(), EJobDetails::initialized},
        {"ENotificationClass", ENotificationClass::_stringObjectMap.size(),
         ENotificationClass::initialized},
        {"EPackagingMethod", EPackagingMethod::_stringObjectMap.size(),
         EPackagingMethod::initialized},
        {"ESignalType", ESignalType::_stringObjectMap.size(), ESignalType::initialized},
        {"EUpdateMethod", EUpdateMethod::_stringObjectMap.size(), EUpdateMethod::initialized},
        {"ECommandResult", ECommandResult::_stringObjectMap.size(), ECommandResult::initialized},
        {"EDevStatusDetails", EDevStatusDetails::_stringObjectMap.size(),
         EDevStatusDetails::initialized},
    };
    // Matched to cases by position, so a new row needs its number at the same index here. The
    // fifth entry, 3, belongs to EVersion, where LATEST adds nothing because it shares the text of
    // _1_4.
    const size_t expected[] = {4, 7, 6, 8, 3, 6, 3, 2, 3, 2, 4, 1, 2, 3, 2, 2, 5, 2, 5, 3, 5, 37};
    size_t total = 0;
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(cases[i].size, expected[i]);
        EXPECT_TRUE(cases[i].initialized);
        total += cases[i].size;
    }
    // Catches a row dropped from the end of cases, which the loop alone would not notice: without
    // EDevStatusDetails the sum is 115 - 37 = 78.
    EXPECT_EQ(total, 115u);

    // 61 message types share 24 @Type texts, each owned by its first constant.
    const EMsgType *all[] = {
#define MSG_TYPE(name, type, element, cls, content) EMsgType::name,
#include "msg_type_table.inc"
#undef MSG_TYPE
    };
    EXPECT_EQ(sizeof all / sizeof all[0], 61u);
    // The set folds equal texts together, so its size is the number of distinct @Type texts among
    // the 61 constants.
    std::set<std::string> texts;
    for (const EMsgType *t : all) {
        texts.insert(t->toNormalizedString());
        const EAttribute *owner = JmfFactory::getEnum(t->toNormalizedString(), "EMsgType");
        ASSERT_NE(owner, nullptr);
    }
    EXPECT_EQ(texts.size(), 24u);
    // Adds 1 for a constant that gets itself back from the registry. QUERY_DEV_CAP does so for
    // "KnownDevices", while RESPONSE_DEV_QUERY, with the same text, gets QUERY_DEV_CAP. With 24
    // owners, the other 37 constants resolve to a different one.
    size_t owners = 0;
    for (const EMsgType *t : all)
        owners += JmfFactory::getEnum(t->toNormalizedString(), "EMsgType") == t;
    EXPECT_EQ(owners, 24u);
}

// These classes hold bare integers and character strings without a registry, so their values are
// compared directly.
TEST(Enumerations, PlainConstants) {
    const int codes[] = {
        EJmfErrorCode::SUCCESS,
        EJmfErrorCode::GENERAL_ERROR,
        EJmfErrorCode::INTERNAL_ERROR,
        EJmfErrorCode::XML_PARSER_ERROR,
        EJmfErrorCode::MESSAGE_NOT_IMPLEMENTED,
        EJmfErrorCode::INVALID_PARAMETERS,
        EJmfErrorCode::INSUFFICIENT_PARAMETERS,
        EJmfErrorCode::DEVICE_NOT_AVAILABLE,
        EJmfErrorCode::MESSAGE_INCOMPLETE,
        EJmfErrorCode::SYNCHRONUS_MODE_MOT_SUPPORTED_FOR_MESSAGE,
        EJmfErrorCode::ASYNCHRONUS_ACKNOWLEDGE_NOT_SUPPORTED_FOR_MESSAGE,
        EJmfErrorCode::SUBSCRIPTION_RELIABLE_SIGNALS_NOT_SUPPORTED,
        EJmfErrorCode::DEVICE_NOT_RUNNING_ERROR,
        EJmfErrorCode::DEVICE_INCAPABLE_FULFILLING_REQUEST,
        EJmfErrorCode::QUEUE_ENTRY_NOT_IN_QUEUE,
        EJmfErrorCode::QUEUE_REQUEST_FAILED_QUEUE_ENTRY_IS_ALREADY_EXECUTING,
        EJmfErrorCode::QUEUE_ENTRY_IS_ALREADY_EXECUTING_NO_LATE_CHANGES,
        EJmfErrorCode::SELECTION_EMPTY_LIST,
        EJmfErrorCode::SUBSCRIPTION_REQUEST_DENIED,
        EJmfErrorCode::QUEUE_REQUEST_FAILED,
        EJmfErrorCode::QUEUE_ENTRY_ALREADY_IN_RESULTING_STATUS,
        EJmfErrorCode::QUEUE_ENTRY_DOES_NOT_ACCEPT_CHANGES,
        EJmfErrorCode::QUEUE_ENTRY_IS_NOT_RUNNING,
        EJmfErrorCode::CANNOT_ACCESS_REFERENCED_URL,
        EJmfErrorCode::UNKNOWN_DEVICE_ID,
        EJmfErrorCode::INVALID_RESOURCE_PARAMETERS,
        EJmfErrorCode::INSUFFICIENT_RESOURCE_PARAMETERS,
    };
    // Matched to codes by position. The numbers have gaps, so they cannot be derived from the
    // order: the fifth name, MESSAGE_NOT_IMPLEMENTED, is 5, not 4.
    const int expected[] = {0,   1,   2,   3,   5,   6,   7,   8,   9,   11,  12,  13,  100, 101,
                            105, 106, 107, 108, 111, 112, 113, 114, 115, 120, 121, 200, 201};
    // Both arrays hold int, so equal byte sizes mean equal lengths. The assertion stops the test
    // before the loop could read past the shorter one.
    ASSERT_EQ(sizeof codes, sizeof expected);
    for (size_t i = 0; i < sizeof codes / sizeof codes[0]; ++i)
        EXPECT_EQ(codes[i], expected[i]);
    EXPECT_STREQ(EExtSubmittingProtocol::RAW_TCP_IP_PORT, "RAW TCP/IP Port");
    EXPECT_STREQ(EExtSubmittingProtocol::IPP_OVER_SSL, "IPP over SSL");
    // Spelling and case count: the text is "Appletalk" with a small t, although the constant's
    // name splits the word in two.
    EXPECT_STREQ(EExtSubmittingProtocol::APPLE_TALK, "Appletalk");
    EXPECT_STREQ(EExtSubmittingProtocol::JMF_OVER_HTTP_HTTPS, "JMF over HTTP/HTTPS");
    EXPECT_STREQ(EExtSubmittingProtocol::IPDS, "IPDS");
    EXPECT_STREQ(EStatusDetails::PAUSE, "Pause");
    EXPECT_STREQ(JmfFactory::apiVersion, "1.4.10 Drop 302");
}

} // namespace
