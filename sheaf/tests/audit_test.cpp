// Notification, notification audit, phase time, process run, usage
// counter, contact info, retain, named feature and named feature value
// objects.
#include "family_test_support.h"

#include "notificationAuditAttrInfo.h"

#include <cstdlib>

using namespace sheaf_test;

namespace {

// The texts are writable arrays because newNotification takes lists of char *, which a string
// literal cannot convert to.
char kAddress[] = "ops@example.org";
char kEvent[] = "JobCompleted";
// Both lists end with a null pointer. No count is passed with them, so an entry put after the null
// would not be seen.
char *kSendTo[] = {kAddress, nullptr};
char *kEvents[] = {kEvent, nullptr};

// Addresses and a delivery type other than 0 go together: the same lists with type 0 are refused,
// as the cases of NewNotificationChecksItsArguments show.
Obj notification() {
    return made([](sheaf_int_object_s **o) { return newNotification(o, kSendTo, kEvents, 1); });
}
// The class must not be 0, which counts as unset and is refused. The date-time is made in the call
// because a successful call takes it over, so nothing here has to free it.
Obj notificationAudit() {
    return made([](sheaf_int_object_s **o) { return newNotificationAudit(o, 3, day(1)); });
}
Obj phaseTime() {
    return made([](sheaf_int_object_s **o) { return newPhaseTime(o, 1, "dev1", day(1), day(2)); });
}
// The order is end, end status, start, time stamp, so this run starts on day 1, ends on day 3 and
// is stamped on day 4.
Obj processRun() {
    return made([](sheaf_int_object_s **o) { return newProcessRun(o, day(3), 2, day(1), day(4)); });
}
Obj usageCounter() {
    return made([](sheaf_int_object_s **o) { return newUsageCounter(o); });
}
Obj contactInfo() {
    return made([](sheaf_int_object_s **o) { return newContactInfo(o); });
}
// The action is a required attribute, so unlike the counter and the contact a retain object cannot
// be made with nothing set.
Obj retain() {
    return made([](sheaf_int_object_s **o) { return newRetain(o, SHEAF_RETAIN_ACTION_DELETE); });
}
// Neither text may hold a space. The second becomes the first value object of
// named-feature-values, which is why adding one more gives a list of two in the NamedFeatures
// test.
Obj namedFeature() {
    return made([](sheaf_int_object_s **o) { return newNamedFeature(o, "Tray", "Upper"); });
}
Obj namedFeatureValue() {
    return made([](sheaf_int_object_s **o) { return newNamedFeatureValue(o, "Upper"); });
}

// The first column is the key by which the rows of ValueChecksAndTheirTraces name the object they
// set. A key changed here must change there too.
const std::vector<NamedFactory> kFactories = {
    {"notification", notification},
    {"audit", notificationAudit},
    {"phase", phaseTime},
    {"run", processRun},
    {"counter", usageCounter},
    {"contact", contactInfo},
    {"retain", retain},
    {"feature", namedFeature},
    {"value", namedFeatureValue},
};

// The values of an object attribute, in order.
std::vector<void *> valuesOf(sheaf_int_object_s *obj, const char *name) {
    // The attribute is freed on return, but the pointers collected stay usable because they point
    // at what obj holds. They last only as long as obj does: after it is destroyed they may not be
    // followed.
    Attr a(get(obj, name));
    std::vector<void *> out;
    // The position of the walk is kept in the attribute, so it is put back to the start to be sure
    // the first value is not passed over.
    resetIterator(a.get());
    while (hasNextValue(a.get()))
        out.push_back(nextValue(a.get()));
    return out;
}

// One text serves both mismatches: addresses with delivery type 0, and no addresses with another
// type. The space before the line end is part of the text compared.
const char kNdNotSet[] = "sendTo can only be NULL if deliveryType is ND_NOT_SET \n";

} // namespace

// Each row gives the object's key, the attribute, the value to set, the status expected, the trace
// expected and the state afterwards. Rows with status 2 always name a trace, and rows with status
// 0 have none.
TEST(Audit, ValueChecksAndTheirTraces) {
    // The counter rows show how a refused real is traced: -3.7 is cut toward zero and shown as -3,
    // and -0.5 is refused though the trace shows 0, because the check uses the real value and only
    // the text uses the whole one. A value of -1 is the not-set default, so it gives 0 and unsets.
    // The same holds for retain-priority, where -1 unsets but -2 and 101 are out of range.
    runSetCases(
        kFactories,
        {
            {"notification", "notification-events", NoText(), 2,
             "notification-events must be set.\n", Either},
            {"notification", "notification-events", L({}), 2, "notification-events must be set.\n",
             Either},
            {"notification", "notification-events", S("velacrest:None"), 0, nullptr, Set},
            {"notification", "notification-events", L({"velacrest:None", "JobEnd"}), 2,
             "If notification-events contains the NONE value, it \t\t\t\t\t\t\tmust be the only "
             "event specified. \n",
             Either},
            {"notification", "notification-events", S("Job End"), 0, nullptr,
             Set}, // one event is not checked
            {"notification", "notification-events", L({"JobEnd", "Job Start"}), 2,
             "Attempted to set one of the values for notification-events to Job Start. Spaces are "
             "not allowed.\n",
             Either},
            {"notification", "notification-events", L({"JobEnd", ""}), 2,
             "Attempted to set one of the values for notification-events to . Spaces are not "
             "allowed.\n",
             Either},
            {"notification", "notification-events", L({"JobEnd", "JobStart"}), 0, nullptr, Set},
            {"notification", "notification-delivery-type", I(0), 0, nullptr, Unset},
            {"notification", "notification-comment", S("Call me"), 0, nullptr, Set},

            {"audit", "notification-audit-class", I(0), 2,
             "Attempted to unset required attribute notification-audit-class.\n", Either},
            {"audit", "notification-audit-class", I(5), 0, nullptr, Set},
            {"audit", "notification-audit-text", S("Paper low"), 0, nullptr, Set},

            {"phase", "phase-time-device-id", S("  "), 2,
             "Attempted to set phase-time-device-id to   , spaces or empty string are not "
             "allowed.\n",
             Either},
            {"phase", "phase-time-device-id", S(""), 2,
             "Attempted to set phase-time-device-id to , spaces or empty string are not allowed.\n",
             Either},
            {"phase", "phase-time-device-id", NoText(), 2,
             "Attempted to unset required attribute phase-time-device-id.\n", Either},
            {"phase", "phase-time-device-id", S("dev 2"), 0, nullptr, Set},
            {"phase", "phase-time-start-time", NoText(), 2,
             "Attempted to unset required attribute phase-time-start-time.\n", Either},
            {"phase", "phase-time-time-stamp", NoText(), 2,
             "Attempted to unset required attribute phase-time-time-stamp.\n", Either},
            {"phase", "phase-time-type", I(0), 2,
             "Attempted to unset required attribute phase-time-type.\n", Either},
            {"phase", "phase-time-type", I(2), 0, nullptr, Set},

            {"run", "process-run-end-status", I(0), 2,
             "Attempted to unset required attribute process-run-end-status.\n", Either},
            {"run", "process-run-end-status", I(1), 0, nullptr, Set},

            {"counter", "usage-counter-actual-amount", R(-3.7), 2,
             "Attempted to set usage-counter-actual-amount to -3, must be greater than or equal to "
             "0.\n",
             Either},
            {"counter", "usage-counter-actual-amount", R(-0.5), 2,
             "Attempted to set usage-counter-actual-amount to 0, must be greater than or equal to "
             "0.\n",
             Either},
            {"counter", "usage-counter-actual-amount", R(-1), 0, nullptr, Unset},
            {"counter", "usage-counter-actual-amount", R(10), 0, nullptr, Set},

            {"contact", "contact-info-company", S("Acme Print"), 0, nullptr, Set},

            {"retain", "retain-action", I(0), 2,
             "Attempted to unset required attribute retain-action.\n", Either},
            {"retain", "retain-print-first", I(2), 2,
             "Attempted to set retain-print-first to 2, must be true, false, or not_set.\n",
             Either},
            {"retain", "retain-priority", I(101), 2,
             "Attempted to set retain-priority to 101, must be a value between 0 and 100.\n",
             Either},
            {"retain", "retain-priority", I(-2), 2,
             "Attempted to set retain-priority to -2, must be a value between 0 and 100.\n",
             Either},
            {"retain", "retain-priority", I(100), 0, nullptr, Set},
            {"retain", "retain-priority", I(0), 0, nullptr, Set},
            {"retain", "retain-priority", I(-1), 0, nullptr, Unset},

            {"feature", "named-feature-name", NoText(), 2,
             "Attempted to set named-feature-name to invalid value: NULL.\n", Either},
            {"feature", "named-feature-name", S(""), 2,
             "Attempted to set named-feature-name to . Spaces or empty strings are not allowed.\n",
             Either},
            {"feature", "named-feature-name", S("Out Tray"), 2,
             "Attempted to set named-feature-name to Out Tray. Spaces or empty strings are not "
             "allowed.\n",
             Either},
            {"feature", "named-feature-values", NoText(), 2,
             "Attempted to set named-feature-values to invalid value: NULL.\n", Either},
            {"feature", "named-feature-name-display", S("Output tray"), 0, nullptr, Set},

            {"value", "named-feature-value-value", NoText(), 2,
             "Attempted to set named-feature-value-value to invalid value: NULL.\n", Either},
            {"value", "named-feature-value-value", S("A B"), 2,
             "Attempted to set <named-feature-value-value> to <A B>. Spaces or empty strings are "
             "not allowed.\n",
             Either},
            {"value", "named-feature-value-value", S(" "), 2,
             "Attempted to set <named-feature-value-value> to < >. Spaces or empty strings are not "
             "allowed.\n",
             Either},
            {"value", "named-feature-value-value-display", S("Upper tray"), 0, nullptr, Set},
        });
}

TEST(Audit, NewNotificationChecksItsArguments) {
    // Shared by all the refused calls below and never reset between them, so a call that wrote an
    // object into it would be noticed.
    sheaf_int_object_s *o = nullptr;
    struct Case {
        char **send_to;
        char **events;
        int delivery;
        int status;
        const char *trace;
    };
    // A list without entries is not the same as no list: a null events pointer is refused by the
    // argument check, while this one gets past it and is refused by the check of
    // notification-events.
    char *none[] = {nullptr};
    const std::vector<Case> cases = {
        {kSendTo, kEvents, 0, 2, kNdNotSet},
        {nullptr, kEvents, 1, 2, kNdNotSet},
        {kSendTo, nullptr, 1, 2, "eventsToDeliver can not be NULL\n"},
        {nullptr, none, 0, 2, "notification-events must be set.\n"},
    };
    for (const Case &c : cases) {
        // A fresh capture for each case keeps the lines of one call out of the comparison for the
        // next.
        TraceCapture trace;
        EXPECT_EQ(newNotification(&o, c.send_to, c.events, c.delivery), c.status) << c.trace;
        EXPECT_EQ(checkLines(trace), std::vector<std::string>{c.trace});
        EXPECT_EQ(o, nullptr);
    }
    // With nowhere to hand the object out, the call gives 2 even though the other arguments are
    // valid.
    EXPECT_EQ(newNotification(nullptr, kSendTo, kEvents, 1), 2);

    // The one valid form without addresses: delivery type 0 and a null list. It is the counterpart
    // of the second case above, which differs only in having type 1.
    ASSERT_EQ(newNotification(&o, nullptr, kEvents, 0), 0);
    Obj quiet(o);
    // No extension is installed during this test, so the object handed out is the notification
    // itself. An entry left in the extension table by another test would break this.
    EXPECT_EQ(getIsExtension(quiet.get()), 0);
    Attr send_to(get(quiet.get(), "notification-send-to"));
    // An attribute with no value is still handed out, with zero values in it; get does not answer
    // with null for it.
    ASSERT_TRUE(send_to);
    EXPECT_EQ(getNumValues(send_to.get()), 0);
}

TEST(Audit, NotificationClones) {
    Obj source = notification();
    // Sets something newNotification does not take as an argument, so the comparison also covers
    // an attribute that cloning has to copy separately.
    ASSERT_EQ(setStringAttribute(source.get(), "notification-language", "en"), 0);
    Obj copy(cloneObj(source.get()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(compareNotificationAttrValue(copy.get(), source.get()), 0);
    // The source goes first, so the addresses read next must be the copy's own.
    source.reset();
    EXPECT_TRUE(readsSet(copy.get(), "notification-send-to"));

    // a delivery type without addresses cannot be made again
    ASSERT_EQ(setStringAttribute(copy.get(), "notification-send-to", nullptr), 0);
    sheaf_int_object_s *o = nullptr;
    // Taking the addresses out left the delivery type at 1, so making the clone meets the same
    // mismatch as a null list with type 1 and gives 2, with nothing handed out.
    EXPECT_EQ(cloneNotification(&o, copy.get()), 2);
    EXPECT_EQ(o, nullptr);
}

namespace {

// A client extension in front of notifications: it answers
// "ext-priority" and reports every pair of objects it compares.
struct ExtData {
    int priority;
};
// Globals, because the extension table holds plain function pointers and extCompare gets nothing
// but the two objects. A test has to set both before it relies on them.
int g_compares = 0;
int g_compare_result = 0;

// The default of 7 differs from the 3 the test sets later, so reading 3 proves that the set
// arrived. A failed allocation is passed on as null.
void *extCreate() {
    auto *d = static_cast<ExtData *>(std::calloc(1, sizeof(ExtData)));
    if (d) d->priority = 7;
    return d;
}
// Frees only the data block that extCreate allocated, with the matching free, and clears the
// pointer so that no freed block stays reachable. The object itself is not freed here.
void extDestroy(sheaf_int_object_s *obj) {
    std::free(obj->data);
    obj->data = nullptr;
}
// Null means that the name is not the extension's own, and the lookup then goes on to the
// notification behind it. The attribute made for ext-priority belongs to the caller.
sheaf_int_attr_s *extGet(void *data, const char *name) {
    if (std::strcmp(name, "ext-priority") != 0) return nullptr;
    sheaf_int_attr_s *a = nullptr;
    newAttribute(&a, name, VT_INTEGER, &static_cast<ExtData *>(data)->priority);
    return a;
}
// The name is compared first, so the value is read only from the extension's own attribute. A
// foreign name or a value that is no int gives 3 and leaves the priority untouched.
int extSet(void *data, sheaf_int_attr_s *attr) {
    int v = 0;
    if (std::strcmp(getName(attr), "ext-priority") != 0 || !sheaf::firstInt(attr, &v)) return 3;
    static_cast<ExtData *>(data)->priority = v;
    return 0;
}
int extCompare(sheaf_int_object_s *, sheaf_int_object_s *) {
    ++g_compares;
    return g_compare_result;
}

// Fills the extension table for one test and empties it again.
struct ExtensionInstalled {
    // Only the first slot is filled. The null entries are operations this extension does not
    // supply.
    ExtensionInstalled() {
        notification_extension_functions[0] = {extCreate, extDestroy, extGet,  extSet,
                                               nullptr,   nullptr,    nullptr, extCompare};
    }
    // Clearing the slot in the destructor also works when a failed ASSERT leaves the test early;
    // otherwise later tests would get extended notifications.
    ~ExtensionInstalled() { notification_extension_functions[0] = {}; }
};

} // namespace

TEST(Audit, NotificationExtensionsStandInFront) {
    // Declared before the objects, so it is destroyed after them: a, b and copy go while the table
    // is still filled.
    ExtensionInstalled installed;
    Obj a = notification();
    ASSERT_TRUE(a);
    EXPECT_EQ(getIsExtension(a.get()), 1);
    // The factory is unchanged, yet it now returns the extension object, and the notification
    // proper is its parent.
    sheaf_int_object_s *base = getParent(a.get());
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(getIsExtension(base), 0);
    EXPECT_STREQ(getObjectType(base), "SHEAF_NOTIFICATION");
    EXPECT_TRUE(readsSet(a.get(), "notification-events")) << "the base answers through the chain";
    EXPECT_EQ(setIntegerAttribute(a.get(), "ext-priority", 3), 0);
    Attr priority(get(a.get(), "ext-priority"));
    ASSERT_EQ(hasNextValue(priority.get()), 1);
    EXPECT_EQ(*static_cast<int *>(nextValue(priority.get())), 3);

    Obj b = notification();
    g_compares = 0;
    // With 1 the extension alone reports a difference between two notifications made alike; with 0
    // the result depends on the table as well.
    g_compare_result = 1;
    EXPECT_EQ(compareObjects(a.get(), b.get()), 1);
    g_compare_result = 0;
    EXPECT_EQ(compareObjects(a.get(), b.get()), 0)
        << "no difference found by the extension nor the table";
    // One call of extCompare for each compareObjects above. The count is read before the clone is
    // compared, which would raise it.
    EXPECT_EQ(g_compares, 2);

    Obj copy(cloneObj(a.get()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(getIsExtension(copy.get()), 1);
    EXPECT_EQ(compareObjects(copy.get(), a.get()), 0);

    TraceCapture trace;
    // destroyNotification accepts only the notification itself, not the extension in front of it.
    // The refusal leaves the object whole, and a still owns it and frees it at the end of the
    // test.
    destroyNotification(a.get());
    EXPECT_EQ(trace.lines(),
              std::vector<std::string>{"passed invalid object to destroyNotification\n"});
}

TEST(Audit, NotificationAuditTimeStamps) {
    sheaf_int_object_s *o = nullptr;
    // Kept in a variable, unlike in the factories, because the call below is meant to fail and the
    // date-time then has to be freed here.
    sheaf_int_date_time_s *stamp = day(9);
    EXPECT_EQ(newNotificationAudit(&o, 0, stamp), 2);
    EXPECT_EQ(o, nullptr);
    destroyDateTime(stamp); // still ours after a failed call

    // The time stamp is optional, the class is not. Cloning must not leave a date in the copy that
    // this source never had.
    ASSERT_EQ(newNotificationAudit(&o, 4, nullptr), 0);
    Obj bare(o);
    Obj bare_copy(cloneObj(bare.get()));
    ASSERT_TRUE(bare_copy);
    EXPECT_FALSE(readsSet(bare_copy.get(), "notification-audit-time-stamp"))
        << "no placeholder date";
    EXPECT_EQ(compareNotificationAudit(bare_copy.get(), bare.get()), 0);

    Obj stamped = notificationAudit();
    Obj stamped_copy(cloneObj(stamped.get()));
    ASSERT_TRUE(stamped_copy);
    std::vector<void *> before = valuesOf(stamped.get(), "notification-audit-time-stamp");
    std::vector<void *> after = valuesOf(stamped_copy.get(), "notification-audit-time-stamp");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NE(after[0], before[0]) << "the clone has its own date-time";
    // From here on the pointer in before is dangling and only after may be followed. Reading day
    // 1, the day the factory gave, shows that the copied date-time outlives its source.
    stamped.reset();
    EXPECT_EQ(getDay(static_cast<sheaf_int_date_time_s *>(after[0])), 1);
}

TEST(Audit, PhaseTimesAndProcessRuns) {
    sheaf_int_object_s *o = nullptr;
    sheaf_int_date_time_s *start = day(1);
    sheaf_int_date_time_s *stamp = day(2);
    // The same two date-times go into three calls. That works only because a refused call gives
    // them back: had either failure freed or kept them, the third call would use them wrongly.
    // After the third succeeds they belong to the phase, so they are not destroyed here.
    EXPECT_EQ(newPhaseTime(&o, 0, "dev1", start, stamp), 2) << "a refused type is an invalid value";
    EXPECT_EQ(newPhaseTime(&o, 1, " ", start, stamp), 2);
    EXPECT_EQ(o, nullptr);
    ASSERT_EQ(newPhaseTime(&o, 2, "dev1", start, stamp), 0) << "the date-times stayed ours";
    Obj phase(o);
    Obj phase_copy(cloneObj(phase.get()));
    ASSERT_TRUE(phase_copy);
    EXPECT_EQ(comparePhaseTime(phase_copy.get(), phase.get()), 0);

    {
        TraceCapture trace;
        sheaf_int_date_time_s *end = day(5);
        // The end status 0 is refused after the end date was handed in, so this also checks that
        // the date comes back and may be destroyed below.
        EXPECT_EQ(newProcessRun(&o, end, 0, nullptr, nullptr), 2);
        EXPECT_EQ(checkLines(trace),
                  std::vector<std::string>{
                      "Attempted to unset required attribute process-run-end-status.\n"});
        destroyDateTime(end);
    }
    // Only the end status and the time stamp are given. The clone must show the same gaps: no end
    // and no start, but a time stamp.
    ASSERT_EQ(newProcessRun(&o, nullptr, 1, nullptr, day(6)), 0);
    Obj run(o);
    Obj run_copy(cloneObj(run.get()));
    ASSERT_TRUE(run_copy);
    EXPECT_FALSE(readsSet(run_copy.get(), "process-run-end"));
    EXPECT_FALSE(readsSet(run_copy.get(), "process-run-start"));
    EXPECT_TRUE(readsSet(run_copy.get(), "process-run-time-stamp"));
    EXPECT_EQ(compareProcessRun(run_copy.get(), run.get()), 0);
}

TEST(Audit, NamedFeatures) {
    sheaf_int_object_s *o = nullptr;
    // The first call fails on the name, the second on the text of its value object, the third on a
    // missing text. None of them may hand out an object.
    EXPECT_EQ(newNamedFeature(&o, "Out Tray", "Upper"), 2);
    EXPECT_EQ(newNamedFeature(&o, "Tray", "Up per"), 2);
    EXPECT_EQ(newNamedFeatureValue(&o, nullptr), 2);
    EXPECT_EQ(o, nullptr);

    Obj feature = namedFeature();
    sheaf_int_object_s *second = nullptr;
    ASSERT_EQ(newNamedFeatureValue(&second, "Lower"), 0);
    Attr values(get(feature.get(), "named-feature-values"));
    // Adding to the attribute is not enough; the set that follows puts the longer list into the
    // feature. After it the feature owns the second value, so the test does not free it.
    ASSERT_EQ(addValue(values.get(), second), 0);
    ASSERT_EQ(set(feature.get(), values.get()), 0);

    Obj copy(cloneObj(feature.get()));
    ASSERT_TRUE(copy);
    std::vector<void *> own = valuesOf(feature.get(), "named-feature-values");
    std::vector<void *> copied = valuesOf(copy.get(), "named-feature-values");
    // An ASSERT, because the loop and the read of copied[1] below depend on there being two
    // entries.
    ASSERT_EQ(copied.size(), 2u);
    // Entries are compared by position, so this also requires that cloning keeps the order: Upper
    // first, then Lower.
    for (size_t i = 0; i < copied.size(); ++i) {
        EXPECT_NE(copied[i], own[i]) << "each value object is cloned";
        EXPECT_EQ(compareObjects(static_cast<sheaf_int_object_s *>(copied[i]),
                                 static_cast<sheaf_int_object_s *>(own[i])),
                  0);
    }
    EXPECT_EQ(compareNamedFeature(copy.get(), feature.get()), 0);
    // The pointers in own are dead after this; those in copied belong to copy and must still lead
    // to a whole object.
    feature.reset();
    EXPECT_TRUE(
        readsSet(static_cast<sheaf_int_object_s *>(copied[1]), "named-feature-value-value"));
}

TEST(Audit, ClonesOfTheRecordTypes) {
    Obj counter = usageCounter();
    int cells[] = {3, 1};
    sheaf_int_attr_s *raw = nullptr;
    // The attribute starts with the first cell only, and addValue appends the other, giving the
    // list 3, 1.
    ASSERT_EQ(newAttribute(&raw, "usage-counter-colorants", VT_INTEGER_LIST, &cells[0]), 0);
    // Takes over the freeing of the attribute; raw stays valid as a plain pointer to it until the
    // test ends.
    Attr colorants(raw);
    addValue(raw, &cells[1]);
    ASSERT_EQ(set(counter.get(), raw), 0);
    ASSERT_EQ(setDateTimeAttribute(counter.get(), "usage-counter-time-stamp", day(7)), 0);
    Obj held = retain();
    sheaf_time_period_s *period = nullptr;
    ASSERT_EQ(newTimePeriod(&period, 0, 0, 3, 0, 0), 0);
    ASSERT_EQ(setTimePeriodAttribute(held.get(), "retain-time-period", period), 0);
    Obj contact = contactInfo();
    ASSERT_EQ(setStringAttribute(contact.get(), "contact-info-company", "Acme"), 0);

    // The loop goes over pointers to the Obj holders so that the reset inside destroys the source
    // itself.
    for (Obj *source : {&counter, &held, &contact}) {
        Obj copy(cloneObj(source->get()));
        ASSERT_TRUE(copy);
        EXPECT_EQ(compareObjects(copy.get(), source->get()), 0) << getObjectType(source->get());
        // The second clone is made while the source still exists and stands in for it afterwards.
        // Comparing the two clones once the source is gone reads all their values, so storage
        // shared with the source would show up.
        Obj second(cloneObj(source->get()));
        source->reset();
        EXPECT_EQ(compareObjects(copy.get(), second.get()), 0);
    }
}

TEST(Audit, NameListsFollowTheTables) {
    // The names of one type are compared with its table; for the types below only the number of
    // names is checked, so a row added to or taken from a table changes a number here.
    EXPECT_EQ(namesOf(getNotificationAuditAttributes), tableNames(notificationAuditAttrInfo));
    const std::vector<std::pair<int (*)(char ***), size_t>> sizes = {
        {getNotificationAttributes, 5},
        {getNotificationAuditAttributes, 8},
        {getPhaseTimeAttributes, 5},
        {getProcessRunAttributes, 6},
        {getUsageCounterAttributes, 7},
        {getContactInfoAttributes, 2},
        {getRetainAttributes, 6},
        {getNamedFeatureAttributes, 3},
        {getNamedFeatureValueAttributes, 2},
    };
    for (const auto &[list, size] : sizes)
        EXPECT_EQ(namesOf(list).size(), size);
    // The same sizes as above, now checked through an object of each type. The feature value is
    // left out because it has no list of names to look up, which the end of the test checks.
    const std::vector<std::pair<Factory, size_t>> listed = {
        {notification, 5}, {notificationAudit, 8}, {phaseTime, 5}, {processRun, 6},
        {usageCounter, 7}, {contactInfo, 2},       {retain, 6},    {namedFeature, 3},
    };
    for (const auto &[make, size] : listed) {
        Obj o = make();
        expectLookups(o.get(), size);
    }
    Obj value = namedFeatureValue();
    EXPECT_EQ(getAttributeNames(value.get()), nullptr)
        << "the name map has no row for feature values";
}

TEST(Audit, DestroyRefusesOtherTypes) {
    sheaf_int_object_s *raw = nullptr;
    ASSERT_EQ(newThing(&raw), 0);
    // One object of a foreign type is offered to each destroy function in turn. Each must leave it
    // intact, since the next one and finally this holder still use it.
    Obj other(raw);
    runWrongTypeCases(
        other.get(),
        {
            {destroyNotification, "passed invalid object to destroyNotification\n"},
            {destroyNotificationAudit, "passed invalid object to destroyNotificationAudit\n"},
            {destroyPhaseTime, "passed invalid object to destroyPhaseTime\n"},
            {destroyProcessRun, "passed invalid object to destroyProcessRun\n"},
            {destroyUsageCounter, "passed invalid object to destroyUsageCounter\n"},
            {destroyContactInfo, "passed invalid object to destroyContactInfo\n"},
            {destroyRetain, "passed invalid object to destroyRetain\n"},
            {destroyNamedFeature, "passed invalid object to destroyNamedFeature\n"},
            {destroyNamedFeatureValue, "passed invalid object to destroyNamedFeatureValue\n"},
        });
}

TEST(Audit, AJobCarriesTheFamiliesThroughCloneAndDestroy) {
    // Used for several objects in turn. That is sound because each one is handed to its holder or
    // to the job before the next is written here.
    sheaf_int_object_s *o = nullptr;
    ASSERT_EQ(newJobNoDocument(&o), 0);
    Obj job(o);
    sheaf_int_range_s *pages[] = {range(0, 0), nullptr};
    ASSERT_EQ(newInsertSheet(&o, SHEAF_POSITION_HEADER, pages, nullptr), 0);
    ASSERT_EQ(setObjectAttribute(job.get(), "job-insert-sheets", o), 0);
    // The job takes the object over, so release() makes the temporary holder let go of it; with
    // get() it would be destroyed twice.
    ASSERT_EQ(setObjectAttribute(job.get(), "job-notifications", notification().release()), 0);
    ASSERT_EQ(setObjectAttribute(job.get(), "job-named-features", namedFeature().release()), 0);
    ASSERT_EQ(newScreening(&o, "Dot", 150), 0);
    ASSERT_EQ(setObjectAttribute(job.get(), "job-screenings", o), 0);

    Obj copy(cloneObj(job.get()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(compareObjects(copy.get(), job.get()), 0);
    // Made before the job is destroyed, to have something to compare the first copy with
    // afterwards.
    Obj second(cloneObj(job.get()));
    job.reset();
    EXPECT_EQ(compareObjects(copy.get(), second.get()), 0);
    // Reaches into the copy after the job is gone: the insert sheet and, one level further down,
    // its page range must have been cloned too. A range made from 0 and 0 still counts as set.
    sheaf_int_object_s *sheet = set_cases::objectValue(copy.get(), "job-insert-sheets");
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(readsSet(sheet, "insert-sheet-pages"));
}
