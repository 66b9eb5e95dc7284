// The generation frame: the run's status, the item readers of both modes,
// the guarded libsheaf wrappers, text conversion and the locale's unit.
#include "JobIF.h"
#include "JobStatus.h"
#include "JobTicketImportSetting.h"
#include "OSDepend.h"

#include "compiled_locales.h"
#include "export_test_support.h"
#include "locale_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace {

using namespace nimbic_engine;
using namespace nimbic_test;

// The status and wrapper calls take the function name as wide text, which __func__ is not, so the
// tests pass this fixed name.
const wchar_t kFn[] = L"test";

// A put is kept only while the status is zero, whereas a set overwrites whatever is there. In
// p501s0p502 the put stores 501, the set brings it back to 0, and so the last put can store 502.
TEST(JobStatus, FirstFailureStaysUnlessSetOutright) {
    const struct {
        const char *steps; // p = put, s = set; each followed by its status
        int after;
    } cases[] = {
        {"p501", 501},
        {"p502p501", 502},
        {"p502s501", 501},
        {"p501s0p502", 502},
    };
    for (const auto &c : cases) {
        JobStatus status;
        for (const char *s = c.steps; *s != '\0';) {
            const char op = *s++;
            // atoi stops at the next letter but does not move s, so the loop below steps over the
            // same digits. Each letter in a script therefore needs a number after it.
            const int value = std::atoi(s);
            while (*s >= '0' && *s <= '9')
                ++s;
            if (op == 'p')
                status._putNimbicStatus(value, __FILE__, kFn, __LINE__);
            else
                status._setNimbicStatus(value, __FILE__, kFn, __LINE__);
        }
        EXPECT_EQ(status.getNimbicStatus(), c.after) << c.steps;
        // Each row ends with a non-zero status, so the zero read next can only come from this
        // reset.
        status.iniNimbicStatus();
        EXPECT_EQ(status.getNimbicStatus(), 0);
    }
}

// Result 1 needs failing memory and is tested apart.
TEST(JobIFWrappers, ResultsBesideOneChangeNothingAndAFailedRunCallsNothing) {
    // The kinds differ in the name and value passed below: a value the attribute takes (1), one it
    // does not take (5), and a name that is not defined.
    enum Kind { kStored, kRefused, kUnknown };
    const struct {
        Kind kind;
        // The status the run has before the call. When it is not zero, the wrapper returns that
        // same code instead of a result of its own.
        int before;
        int result; // what the wrapper returns
        bool stored;
    } cases[] = {
        {kStored, 0, 0, true},      {kRefused, 0, 2, false},     {kUnknown, 0, 3, false},
        {kStored, 501, 501, false}, {kRefused, 501, 501, false}, {kStored, 502, 502, false},
    };
    for (const auto &c : cases) {
        Frame frame;
        Object media(nullptr);
        // The media is made by libsheaf directly, not through the wrapper, because the wrapper
        // would make none in the rows where the run has already failed.
        ASSERT_EQ(newMedia(&media.get(), "Plain"), SHEAF_OK);
        if (c.before != 0) frame.status->_setNimbicStatus(c.before, __FILE__, kFn, __LINE__);
        const char *name = c.kind == kStored    ? "media-preprinted"
                           : c.kind == kRefused ? "media-preprinted"
                                                : "media-no-such-attribute";
        const int value = c.kind == kRefused ? 5 : 1;
        // No row expects -1, so a result that was never assigned cannot pass.
        int result = -1;
        // Frame has just re-armed the logger, so an empty log means that the call wrote no record,
        // not that an earlier record silenced it.
        const std::string log = records([&] {
            result = frame.jobIF->_SHEAF_setIntegerAttribute(media.get(), name, value, __FILE__,
                                                             kFn, __LINE__);
        });
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " before " << c.before);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(frame.status->getNimbicStatus(), c.before);
        EXPECT_EQ(log, "");
        // An unset attribute reads as none, which is not equal to 1. The rows with a good value
        // and an earlier failure thus prove that the value never reached the media.
        EXPECT_EQ(intOf(media.get(), "media-preprinted") == boost::optional<int>(1), c.stored);
    }
}

// Callers can rely on a pointer that starts null staying null when the run has failed, so there is
// nothing to free afterwards.
TEST(JobIFWrappers, FailedRunLeavesOutParametersAsGiven) {
    Frame frame;
    frame.status->_setNimbicStatus(501, __FILE__, kFn, __LINE__);
    sheaf_int_object_s *media = nullptr;
    sheaf_int_range_s *range = nullptr;
    EXPECT_EQ(frame.jobIF->_SHEAF_newMedia(&media, "Plain", __FILE__, kFn, __LINE__), 501);
    EXPECT_EQ(frame.jobIF->_SHEAF_newRange(&range, 0, -1, __FILE__, kFn, __LINE__), 501);
    EXPECT_EQ(media, nullptr);
    EXPECT_EQ(range, nullptr);
}

TEST(JobIFWrappers, DoublesAreRoundedToThousandths) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        // Halves go up, not away from zero: 0.0005 becomes 0.001 but -0.0005 becomes 0. For
        // 3000000 the count of thousandths is 3000000000, above the signed 32-bit limit of
        // 2147483647. NaN and the infinities leave the attribute unset.
        double value;
        boost::optional<double> written;
    } cases[] = {
        {1.2345, 1.235},
        {1.2346, 1.235},
        {0.0005, 0.001},
        {-0.0005, 0.0},
        {-1.2346, -1.235},
        {-10.0, -10.0},
        {-2.0004, -2.0},
        {12.7, 12.7},
        {3000000.0, 3000000.0}, // past 32 bits
        {std::nan(""), boost::none},
        {inf, boost::none},
        {-inf, boost::none},
    };
    for (const auto &c : cases) {
        Frame frame;
        Object job(makeJob());
        frame.jobIF->_SHEAF_setDoubleAttribute(job.get(), "job-image-shift-front-x", c.value,
                                               __FILE__, kFn, __LINE__);
        const boost::optional<double> written = doubleOf(job.get(), "job-image-shift-front-x");
        // Presence is compared first and ends the test on a mismatch, so the check of written
        // below also covers reading c.written.
        ASSERT_EQ(bool(written), bool(c.written)) << c.value;
        if (written) {
            EXPECT_DOUBLE_EQ(*written, *c.written) << c.value;
        }
    }
}

TEST(JobIFWrappers, EmptyTextsAreSkippedUnlessAskedFor) {
    Frame frame;
    Object job(makeJob());
    // The two skipped calls come first, while the job has no name yet. textOf tells an absent name
    // (none) from a stored empty one, which is the difference under test.
    frame.jobIF->_SHEAF_setStringAttribute(job.get(), "job-name", "", __FILE__, kFn, __LINE__);
    frame.jobIF->_SHEAF_setStringAttribute(job.get(), "job-name", nullptr, __FILE__, kFn, __LINE__);
    EXPECT_EQ(textOf(job.get(), "job-name"), boost::none);
    frame.jobIF->_SHEAF_setStringAttribute_NoEmptyCheck(job.get(), "job-name", "", __FILE__, kFn,
                                                        __LINE__);
    EXPECT_EQ(textOf(job.get(), "job-name"), std::string(""));
}

TEST(JobIFText, MultiByteValueIsUtf8WhateverTheLocale) {
    // The C locale has no characters beyond ASCII to convert with, so the right bytes below show
    // that the conversion does not go through the locale.
    const ScopedProcessLocale c("C");
    const struct {
        const wchar_t *wide;
        // The expected bytes are split after \x9f because a hex escape takes in every hex digit
        // that follows, and the next letter, e, is one. A lone surrogate such as \xD800 has no
        // UTF-8 form.
        const char *narrow; // null: no conversion
    } cases[] = {
        {L"", ""},
        {L"plain", "plain"},
        {L"Gr\u00f6\u00dfe \u20ac \U0001F5A8", "Gr\xc3\xb6\xc3\x9f"
                                               "e \xe2\x82\xac \xf0\x9f\x96\xa8"},
        {L"bad \xD800", nullptr},
        {nullptr, nullptr},
    };
    for (const auto &c : cases) {
        // The returned array belongs to the caller and is released with delete[], hence the array
        // form of unique_ptr.
        const std::unique_ptr<char[]> narrow(JobIF::getMultiByteValue(c.wide));
        if (c.narrow == nullptr)
            EXPECT_EQ(narrow, nullptr);
        else
            EXPECT_STREQ(narrow.get(), c.narrow);
    }
}

// The value is stored as text, not as a number, so textOf reads it back. Empty, null and
// unconvertible values are skipped and still return 0; only an earlier failure is returned.
TEST(JobIFText, DoubleStringAttribute) {
    const struct {
        const wchar_t *value;
        int before;
        boost::optional<std::string> written;
    } cases[] = {
        {L"12.5", 0, std::string("12.5")}, {L"", 0, boost::none},       {nullptr, 0, boost::none},
        {L"\xD800", 0, boost::none},       {L"12.5", 501, boost::none},
    };
    for (const auto &c : cases) {
        Frame frame;
        Object job(makeJob());
        if (c.before) frame.status->_setNimbicStatus(c.before, __FILE__, kFn, __LINE__);
        EXPECT_EQ(frame.jobIF->setDoubleStringAttribute(job.get(), "job-name", c.value), c.before);
        EXPECT_EQ(textOf(job.get(), "job-name"), c.written);
    }
}

TEST(JobIFItems, ClientReadsCutAnswersAndStopAfterAFailure) {
    const std::wstring longAnswer(300, L'x');
    Frame frame({{L"duplex", L"off"}, {L"long", longAnswer}});
    frame.source.iniItems[L"duplex"] = L"longedgeleftortop";
    wchar_t value[JobIF::ITEM_BUFFER_SIZE + 64];
    wchar_t ini[JobIF::ITEM_BUFFER_SIZE + 64];

    frame.jobIF->_JobTicketInfo_getItemValue(L"duplex", value, __FILE__, kFn, __LINE__);
    EXPECT_STREQ(value, L"off");
    // The buffer still holds "off" from the read above, so the empty text shows that a missing
    // item clears it.
    frame.jobIF->_JobTicketInfo_getItemValue(L"absent", value, __FILE__, kFn, __LINE__);
    EXPECT_STREQ(value, L"");
    frame.jobIF->_JobTicketInfo_getItemValue(L"long", value, __FILE__, kFn, __LINE__);
    // The source's wcsncpy leaves no terminator on an answer this long. The wrapper must keep the
    // last place for one, which leaves ITEM_BUFFER_SIZE - 1 characters.
    EXPECT_EQ(std::wstring(value), longAnswer.substr(0, JobIF::ITEM_BUFFER_SIZE - 1));
    frame.jobIF->_JobTicketInfo_getItem2Value(L"duplex", value, ini, __FILE__, kFn, __LINE__);
    EXPECT_STREQ(value, L"off");
    EXPECT_STREQ(ini, L"longedgeleftortop");

    frame.status->_putNimbicStatus(501, __FILE__, kFn, __LINE__);
    // The count is taken after the failure and compared after the next read: both buffers are
    // emptied without the source being asked for the item.
    const int reads = frame.source.reads;
    frame.jobIF->_JobTicketInfo_getItem2Value(L"duplex", value, ini, __FILE__, kFn, __LINE__);
    EXPECT_STREQ(value, L"");
    EXPECT_STREQ(ini, L"");
    EXPECT_EQ(frame.source.reads, reads);
    EXPECT_EQ(frame.jobIF->getPrintMode(), 0);
    EXPECT_TRUE(frame.jobIF->getModification().empty());
}

TEST(JobIFItems, StoreModeReadsTheStoreAndHasNoInitialValues) {
    magnificationList();
    JobTicketImportSetting store;
    store.setExportItemSetting(L"layouttype", L"booklet");
    store.setExportItemSetting(L"finishingtype", L"ringbind");
    // This staple value conflicts with the ring binding set above, and the conflict is what the
    // later read of staple depends on.
    store.setExportItemSetting(L"staple", L"2atleft");
    SheafAttrValTypes::ModifyRecord::Record record;
    record.modifiedBy = "someone";
    store.setJobModifications(record);
    const auto status = boost::make_shared<JobStatus>();
    JobIF items(&store, status, L"");
    wchar_t value[JobIF::ITEM_BUFFER_SIZE];
    // The marker text shows that a store leaves the initial-value buffer untouched, whereas a
    // client read fills or empties it.
    wchar_t ini[JobIF::ITEM_BUFFER_SIZE] = L"kept";
    items._JobTicketInfo_getItem2Value(L"layouttype", value, ini, __FILE__, kFn, __LINE__);
    EXPECT_STREQ(value, L"booklet");
    EXPECT_STREQ(ini, L"kept");
    // The store was masked for the export: ring binding leaves no staple.
    items._JobTicketInfo_getItemValue(L"staple", value, __FILE__, kFn, __LINE__);
    EXPECT_STREQ(value, L"off");
    EXPECT_EQ(items.getPrintMode(), 1);
    ASSERT_EQ(items.getModification().size(), 1u);
    EXPECT_EQ(items.getModification()[0].modifiedBy, "someone");
}

TEST(OSDepend, MeasurementUnitOfTheClientOrTheLocale) {
    ASSERT_TRUE(platform_test::MeasurementLocales::instance().ok());
    MapSource client;
    // The unit differs from MapSource's default of mm, so the answer must have come from this
    // field.
    client.unit = L"inch";
    EXPECT_EQ(OSDepend::getLocaleInformation(&client), L"inch");
    const struct {
        const char *locale;
        const wchar_t *unit;
    } cases[] = {{platform_test::MeasurementLocales::kMetric, L"mm"},
                 {platform_test::MeasurementLocales::kUS, L"inch"}};
    for (const auto &c : cases) {
        // The user's measurement locale applies for one pass of the loop. Without a client the
        // unit follows it, both when asked for directly and through a JobIF over a store.
        const platform_test::UserMeasurement user(c.locale);
        EXPECT_EQ(OSDepend::getLocaleInformation(nullptr), c.unit) << c.locale;
        JobTicketImportSetting store;
        JobIF items(&store, boost::make_shared<JobStatus>(), L"");
        EXPECT_EQ(items.getLocaleInformation(), c.unit) << c.locale;
    }
}

TEST(OSDepend, ComputerNameIsTheHostName) {
    char host[256] = {};
    // One byte is held back from gethostname, so the zero-filled array stays terminated even if
    // the name is cut.
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    wchar_t name[JobIF::ITEM_BUFFER_SIZE] = {};
    OSDepend::getComputerName(name, nullptr);
    // The expected name is widened byte by byte, which is enough for the ASCII characters of a
    // host name.
    EXPECT_EQ(std::wstring(name), std::wstring(host, host + std::strlen(host)));
}

} // namespace
