// Long lists of the job node through the JDF writer and reader: notification
// audits, process runs, modification records, audit media, usage counters
// and numbered comments come back whole and in their order, each kind alone
// and all mixed in one audit pool, whatever the job held before.
#include "jdf_family_test_support.h"
#include "sheaf_jdf_jobnode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace sheaf_test;

namespace {

using xercesc::DOMElement;

// The index loops and the size checks share this count. It is a multiple of 3, so every third
// counter means 80 of them, 0 to 237.
const int kMany = 240;

// Both sides of a check build their text here, so element i can be told from its neighbours:
// numbered("note ", 7) is "note 7".
std::string numbered(const char *prefix, int i) {
    return prefix + std::to_string(i);
}

/* A distinct time for each i. */
std::string stampText(int i) {
    // Minutes, seconds and hours alone spell out i, so times stay distinct below 86400. Month and
    // day run in cycles that stop at 12 and 28, which keeps every date valid and makes list order
    // differ from time order: 11 gives 2026-12-12T00:00:11Z, 12 gives 2026-01-13T00:00:12Z.
    char text[32];
    std::snprintf(text, sizeof text, "2026-%02d-%02dT%02d:%02d:%02dZ", 1 + i % 12, 1 + i % 28,
                  i / 3600 % 24, i / 60 % 60, i % 60);
    return text;
}

// Uses EXPECT because a gtest ASSERT can't stand in a function that returns a value. A failed
// parse is reported and the pointer is returned as it stands.
sheaf_int_date_time_s *stamp(int i) {
    sheaf_int_date_time_s *dt = nullptr;
    EXPECT_EQ(newDateTimeFromString(&dt, stampText(i).c_str()), 0);
    return dt;
}

// The list is taken by value so that the null end marker added here stays out of the caller's
// vector. A failed ASSERT leaves only this helper; the calling test goes on.
void setObjects(sheaf_int_object_s *job, const char *name, std::vector<sheaf_int_object_s *> list) {
    list.push_back(nullptr);
    ASSERT_EQ(setObjectsAttribute(job, name, reinterpret_cast<void **>(list.data())), 0) << name;
}

// The attribute starts without a value and gets its numbers one by one, each passed by address,
// which is why the loop takes references. It is destroyed here after the set, so the caller has
// nothing to free.
void setInts(sheaf_int_object_s *obj, const char *name, std::vector<int> values) {
    sheaf_int_attr_s *a = nullptr;
    ASSERT_EQ(newAttribute(&a, name, VT_INTEGER_LIST, nullptr), 0);
    for (int &v : values)
        addValue(a, &v);
    EXPECT_EQ(set(obj, a), 0) << name;
    destroyAttribute(a);
}

/* kMany elements of each list, each unlike its neighbours. */
void fillLists(sheaf_int_object_s *job) {
    // The vectors collect the elements first and the job gets each list in one call after the
    // loop. A failed ASSERT inside the loop leaves the job without any of the lists.
    std::vector<sheaf_int_object_s *> notes, runs, medias, counters;
    std::vector<sheaf_int_modified_s *> records;
    std::vector<std::string> comments;
    for (int i = 0; i < kMany; ++i) {
        sheaf_int_object_s *o = nullptr;
        ASSERT_EQ(newNotificationAudit(&o, 1 + i % 4, stamp(i)), 0);
        setStringAttribute(o, "notification-audit-text", numbered("note ", i).c_str());
        setStringAttribute(o, "notification-audit-job-id", numbered("job", i).c_str());
        notes.push_back(o);

        // Three different times per run, i + 1, i and i + 2, so that mixing up two of them would
        // change the run.
        ASSERT_EQ(newProcessRun(&o, stamp(i + 1), 1 + i % 2, stamp(i), stamp(i + 2)), 0);
        runs.push_back(o);

        ASSERT_EQ(newMedia(&o, numbered("Audited", i).c_str()), 0);
        setDoubleAttribute(o, "media-weight", 60 + i);
        setDoubleAttribute(o, "media-amount-used", 1 + i);
        setDateTimeAttribute(o, "media-amount-used-time-stamp", stamp(i));
        medias.push_back(o);

        ASSERT_EQ(newUsageCounter(&o), 0);
        setStringAttribute(o, "usage-counter-id", numbered("counter", i).c_str());
        setIntegerAttribute(o, "usage-counter-unit", 1 + i % 2);
        // Odd counters get two colorants, deliberately not in ascending order; even ones get a
        // single one that varies: 1 for i = 0, 3 for i = 2, 2 for i = 4.
        setInts(o, "usage-counter-colorants",
                i % 2 ? std::vector<int>{3, 1} : std::vector<int>{1 + i % 3});
        // Every third counter has no media sides at all, so the absent attribute is covered too;
        // the others get 2 or 3.
        if (i % 3) setInts(o, "usage-counter-media-sides", {1 + i % 3});
        // The half makes each amount a fraction, so a cut to whole numbers would show.
        setDoubleAttribute(o, "usage-counter-actual-amount", i + 0.5);
        setIntegerAttribute(o, "usage-counter-reason", 1);
        setDateTimeAttribute(o, "usage-counter-time-stamp", stamp(i));
        counters.push_back(o);

        sheaf_int_modified_s *m = nullptr;
        ASSERT_EQ(newModified(&m, stamp(i), numbered("editor", i).c_str()), 0);
        // Odd records are of type 2 and even ones of type 3, the same pattern that mixedTicket
        // writes as Deleted and Modified elements.
        setModifiedType(m, i % 2 ? 2 : 3);
        sheaf_int_attr_s *changed = nullptr;
        int copies = i + 1;
        newAttribute(&changed, "job-copies", VT_INTEGER, &copies);
        setModifiedAttribute(m, changed);
        records.push_back(m);

        comments.push_back(numbered("comment ", i));
    }
    setObjects(job, "job-notification-audits", notes);
    setObjects(job, "job-process-runs", runs);
    setObjects(job, "job-audit-medias", medias);
    setObjects(job, "job-usage-counters", counters);
    records.push_back(nullptr);
    ASSERT_EQ(setModificationsAttribute(job, "job-modifications", records.data()), 0);
    // These pointers lead into the strings of comments, which must stay alive and unchanged until
    // the attribute is set.
    std::vector<char *> texts;
    for (std::string &c : comments)
        texts.push_back(&c[0]);
    texts.push_back(nullptr);
    // Set beside the numbered comments so that the test can see the single comment and the list
    // kept apart.
    ASSERT_EQ(setStringAttribute(job, "job-comment", "the unnumbered one"), 0);
    ASSERT_EQ(setStringsAttribute(job, "job-comments", texts.data()), 0);
}

// The lists whose elements compareObjects can compare. Modifications have a type of their own and
// go through records(), and the numbered comments are compared as strings.
const char *const kObjectLists[] = {"job-notification-audits", "job-process-runs",
                                    "job-audit-medias", "job-usage-counters"};

// The sizes are asserted first because the loop indexes both vectors by the same i. Comparing
// position by position is what checks the order.
void expectSameObjects(sheaf_int_object_s *expected, sheaf_int_object_s *actual, const char *name) {
    std::vector<sheaf_int_object_s *> a = objs(expected, name), b = objs(actual, name);
    ASSERT_EQ(a.size(), b.size()) << name;
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(compareObjects(a[i], b[i]), 0) << name << " #" << i;
}

// Gives an empty vector for a null attribute. The pointers are used after the attribute is
// destroyed, so callers keep the ticket alive while they work with them.
std::vector<sheaf_int_modified_s *> records(sheaf_int_object_s *job) {
    std::vector<sheaf_int_modified_s *> out;
    sheaf_int_attr_s *a = get(job, "job-modifications");
    while (a && hasNextValue(a))
        out.push_back(static_cast<sheaf_int_modified_s *>(nextValue(a)));
    destroyAttribute(a);
    return out;
}

void expectSameRecords(sheaf_int_object_s *expected, sheaf_int_object_s *actual) {
    std::vector<sheaf_int_modified_s *> a = records(expected), b = records(actual);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(compareModified(a[i], b[i]), 0) << "record #" << i;
}

// Copies each string before the attribute is destroyed, so the result stands on its own. Null
// values are left out and don't count towards the size.
std::vector<std::string> texts(sheaf_int_object_s *obj, const char *name) {
    std::vector<std::string> out;
    sheaf_int_attr_s *a = get(obj, name);
    while (a && hasNextValue(a))
        if (auto *t = static_cast<const char *>(nextValue(a))) out.emplace_back(t);
    destroyAttribute(a);
    return out;
}

// Gives kNone when there is no value or it can't be turned into text. The text is copied out
// before the attribute goes.
std::string timeOf(sheaf_int_object_s *obj, const char *name) {
    sheaf_int_attr_s *a = get(obj, name);
    auto *dt = hasNextValue(a) ? static_cast<sheaf_int_date_time_s *>(nextValue(a)) : nullptr;
    char text[SHEAF_DATE_TIME_TEXT_SIZE * 2] = "";
    std::string out = dt && toStringDateTime(text, dt) ? text : kNone;
    destroyAttribute(a);
    return out;
}

TEST(JdfLists, EveryListKeepsItsElementsAndOrderThroughWriteAndRead) {
    Ticket t;
    fillLists(t.job());
    std::string written = writeText(t.get());
    Ticket back;
    readInto(written, back);
    for (const char *name : kObjectLists)
        expectSameObjects(t.job(), back.job(), name);
    expectSameRecords(t.job(), back.job());
    EXPECT_EQ(texts(back.job(), "job-comments"), texts(t.job(), "job-comments"));
    // Checked against the literal, since the list comparison above says nothing about the single
    // comment.
    EXPECT_EQ(textOf(back.job(), "job-comment"), "the unnumbered one");
    /* the ticket read writes the same document again */
    EXPECT_EQ(writeText(back.get()), written);
}

/*
 * An audit pool of every kind interleaved, with media and usage counters
 * in the resource pool: a media ID listed twice (the first is the audit's),
 * counter audits in the reverse order of the counters and a second, later
 * audit for every third counter (the first one is its audit).
 */
std::string mixedTicket() {
    std::string pool, links, audits;
    for (int i = 0; i < kMany; ++i) {
        std::string n = std::to_string(i);
        // The weight equals the index, which is how the test recognises each media and tells the
        // first M0 from the second.
        pool += "<Media Class=\"Consumable\" ID=\"M" + n + "\" Status=\"Available\" Weight=\"" + n +
                "\"/>";
        pool += "<UsageCounter Class=\"Consumable\" CounterID=\"c" + n +
                "\" CounterTypes=\"Impressions " + (i % 2 ? "Color Black" : "Black") +
                "\" ID=\"UC" + n + "\" Scope=\"Job\" Status=\"Available\"/>";
        links += "<MediaLink Usage=\"Input\" rRef=\"M" + n +
                 "\" velacrest:AuditOnly=\"true\" ActualAmount=\"" + n + "\"/>";
        // The amount stands only here: the audit's own link to the counter carries none, so a
        // counter's amount has to come from the link pool.
        links +=
            "<UsageCounterLink ActualAmount=\"" + n + "\" Usage=\"Input\" rRef=\"UC" + n + "\"/>";
        audits += "<Notification Class=\"Error\" TimeStamp=\"" + stampText(i) +
                  "\"><Comment Name=\"Description\">note " + n + "</Comment></Notification>";
        audits += "<ProcessRun End=\"" + stampText(i) + "\" EndStatus=\"Completed\" Start=\"" +
                  stampText(i) + "\" TimeStamp=\"" + stampText(i) + "\"/>";
        // The XPath holds quotes inside a quoted attribute, so they are written as entities. For i
        // = 4 it ends in @Amount="5".
        audits += std::string(i % 2 ? "<Deleted" : "<Modified") + " TimeStamp=\"" + stampText(i) +
                  "\" XPath=\"ResourceLinkPool/ComponentLink/@Amount=&quot;" +
                  std::to_string(i + 1) + "&quot;\"/>";
        audits += "<ResourceAudit TimeStamp=\"" + stampText(i) +
                  "\"><MediaLink Usage=\"Input\" rRef=\"M" + n +
                  "\" velacrest:AuditOnly=\"true\"/></ResourceAudit>";
        // The first audit names counter 239 and the last names counter 0. Each carries the time of
        // the counter it names, so pairing audits with counters by position instead of by ID gives
        // wrong times.
        int counter = kMany - 1 - i; /* reverse order */
        audits += "<ResourceAudit Reason=\"ProcessResult\" TimeStamp=\"" + stampText(counter) +
                  "\"><UsageCounterLink Usage=\"Input\" rRef=\"UC" + std::to_string(counter) +
                  "\"/></ResourceAudit>";
    }
    // These 80 audits come later in the document, though their time is earlier than the others.
    // Reason and time both differ from those of the first audit, so either one shows if a second
    // audit took over.
    for (int i = 0; i < kMany; i += 3)
        audits += "<ResourceAudit Reason=\"ProcessMaintenance\" "
                  "TimeStamp=\"2020-01-01T00:00:00Z\"><UsageCounterLink "
                  "Usage=\"Input\" rRef=\"UC" +
                  std::to_string(i) + "\"/></ResourceAudit>";
    // Repeats the ID of the first media with a weight no other entry has; media 0 must still read
    // back with weight 0.
    pool += "<Media Class=\"Consumable\" ID=\"M0\" Status=\"Available\" Weight=\"999\"/>";
    std::string text = jdfText(kEmptyJobTypes, pool, links);
    // The 6 is the length of the closing tag, which the new text puts back after the audit pool.
    // Were the tag missing, replace would throw std::out_of_range.
    return text.replace(text.find("</JDF>"), 6, "<AuditPool>" + audits + "</AuditPool></JDF>");
}

TEST(JdfLists, MixedAuditPoolReadInDocumentOrderWithTheFirstOfEachReference) {
    Ticket back;
    readInto(mixedTicket(), back);
    std::vector<sheaf_int_object_s *> notes = objs(back.job(), "job-notification-audits");
    std::vector<sheaf_int_object_s *> runs = objs(back.job(), "job-process-runs");
    std::vector<sheaf_int_object_s *> medias = objs(back.job(), "job-audit-medias");
    std::vector<sheaf_int_object_s *> counters = objs(back.job(), "job-usage-counters");
    std::vector<sheaf_int_modified_s *> changes = records(back.job());
    // The exact counts also show that repeats add nothing: 241 media entries give 240 media, and
    // 320 counter audits give 240 counters. They guard the indexing below as well.
    ASSERT_EQ(notes.size(), size_t(kMany));
    ASSERT_EQ(runs.size(), size_t(kMany));
    ASSERT_EQ(medias.size(), size_t(kMany));
    ASSERT_EQ(counters.size(), size_t(kMany));
    ASSERT_EQ(changes.size(), size_t(kMany));
    for (int i = 0; i < kMany; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(textOf(notes[i], "notification-audit-text"), numbered("note ", i));
        EXPECT_EQ(timeOf(runs[i], "process-run-end"), stampText(i));
        EXPECT_EQ(getModifiedType(changes[i]), i % 2 ? 2 : 3);
        EXPECT_DOUBLE_EQ(doubleOf(medias[i], "media-weight"), i);
        // Counters come in the order of the resource pool, not in the reverse order of their
        // audits, and take their ID from CounterID (c5), not from the element's ID (UC5).
        EXPECT_EQ(textOf(counters[i], "usage-counter-id"), numbered("c", i));
        EXPECT_DOUBLE_EQ(doubleOf(counters[i], "usage-counter-actual-amount"), i);
        EXPECT_EQ(timeOf(counters[i], "usage-counter-time-stamp"), stampText(i));
        EXPECT_EQ(intOf(counters[i], "usage-counter-reason"),
                  fromStrGetUsageCounterReason("ProcessResult"));
        sheaf_int_attr_s *colorants = get(counters[i], "usage-counter-colorants");
        // "Impressions Color Black" has to give two colorants and "Impressions Black" one.
        EXPECT_EQ(getNumValues(colorants), i % 2 ? 2 : 1);
        destroyAttribute(colorants);
    }
}

/* Media listed twice under one ID: an audit and a cover take the first
 * entry, a colour profile op the last, which the job's media is read from. */
TEST(JdfLists, MediaReferencesTakeTheFirstOrLastEntryOfTheirId) {
    Ticket t;
    sheaf_int_object_s *b = nullptr, *cover = nullptr, *media = nullptr;
    ASSERT_EQ(newBinding(&b, 2, 4), 0);
    ASSERT_EQ(newMedia(&cover, "Cover stock"), 0);
    ASSERT_EQ(setObjectAttribute(b, "binding-media", cover), 0);
    ASSERT_EQ(setObjectAttribute(t.job(), "job-binding", b), 0);
    ASSERT_EQ(newMedia(&media, "Plain"), 0);
    ASSERT_EQ(setStringAttribute(media, "media-color-profile-input-rgb-text", "rgb.icc"), 0);
    ASSERT_EQ(setObjectAttribute(t.job(), "job-media", media), 0);
    std::string text = writeText(t.get());
    // Copies the media entry of that name, puts the copy right behind it and renames only the
    // copy, so both share one ID. It relies on Class and DescriptiveName being written first, in
    // that order, and on the entry being closed by "/>". The closing quote in the search text
    // keeps "Plain" from matching "Plain late".
    auto twice = [&text](const std::string &name, const std::string &late) {
        std::string media = "<Media Class=\"Consumable\" DescriptiveName=\"" + name + "\"";
        size_t at = text.find(media);
        ASSERT_NE(at, std::string::npos) << name;
        size_t end = text.find("/>", at) + 2;
        std::string again = text.substr(at, end - at);
        again.replace(again.find(name), name.size(), late);
        text.insert(end, again);
    };
    twice("Plain", "Plain late");
    twice("Cover stock", "Cover late");
    // The audit is added by hand and refers to the ID of the media found in the pool; the last
    // check expects that to be the "Plain" entry.
    text.replace(text.find("</JDF>"), 6,
                 "<AuditPool><ResourceAudit><MediaLink rRef=\"" +
                     attr(Jdf(text).find("ResourcePool/Media"), "ID") +
                     "\" Usage=\"Input\" velacrest:AuditOnly=\"true\"/></ResourceAudit>"
                     "</AuditPool></JDF>");
    Ticket back;
    readInto(text, back);
    sheaf_int_object_s *binding = firstObj(back.job(), "job-binding");
    ASSERT_NE(binding, nullptr);
    ASSERT_NE(firstObj(binding, "binding-media"), nullptr);
    EXPECT_EQ(textOf(firstObj(binding, "binding-media"), "media-name"), "Cover stock");
    sheaf_int_object_s *read = firstObj(back.job(), "job-media");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(textOf(read, "media-name"), "Plain late");
    EXPECT_EQ(textOf(read, "media-color-profile-input-rgb-text"), "rgb.icc");
    std::vector<sheaf_int_object_s *> audited = objs(back.job(), "job-audit-medias");
    // One audit gives one media, even though two entries carry the ID it names.
    ASSERT_EQ(audited.size(), 1u);
    EXPECT_EQ(textOf(audited[0], "media-name"), "Plain");
}

/* The readers called one element at a time, outside a whole read, give
 * what the whole read gives, and append to what the job already holds. */
TEST(JdfLists, ElementReadersAppendToWhatTheJobHolds) {
    Jdf jdf(mixedTicket());
    Ticket whole;
    readInto(jdf.text(), whole);

    Ticket single;
    sheaf_int_object_s *job = single.job();
    sheaf_int_object_s *held = nullptr;
    // The time 9999 lies outside the range of the mixed ticket, so the run held beforehand can't
    // be taken for one that was read.
    ASSERT_EQ(newProcessRun(&held, stamp(9999), 1, nullptr, nullptr), 0);
    setObjects(job, "job-process-runs", {held});
    sheaf_int_modified_s *record = nullptr;
    ASSERT_EQ(newModified(&record, stamp(9999), "before"), 0);
    setModifiedType(record, 3);
    sheaf_int_modified_s *heldRecords[] = {record, nullptr};
    ASSERT_EQ(setModificationsAttribute(job, "job-modifications", heldRecords), 0);
    // The counters go in before the audit pool, whose audits refer to them by ID and supply their
    // reason and time.
    for (DOMElement *counter : jdf.findAll("ResourcePool/UsageCounter"))
        EXPECT_EQ(readUsageCounterResource(counter, single.get()), 0);
    EXPECT_EQ(readAuditPoolElement(jdf.find("AuditPool"), single.get(), nullptr), 0);

    expectSameObjects(whole.job(), single.job(), "job-usage-counters");
    expectSameObjects(whole.job(), single.job(), "job-notification-audits");
    std::vector<sheaf_int_object_s *> wholeRuns = objs(whole.job(), "job-process-runs");
    std::vector<sheaf_int_object_s *> runs = objs(job, "job-process-runs");
    ASSERT_EQ(runs.size(), wholeRuns.size() + 1);
    // Compares pointers: the job must still hold the very run it was given, in first place. The
    // runs read follow it, so runs[1] is matched with wholeRuns[0].
    EXPECT_EQ(runs[0], held);
    for (size_t i = 0; i < wholeRuns.size(); ++i)
        EXPECT_EQ(compareObjects(runs[i + 1], wholeRuns[i]), 0) << i;
    std::vector<sheaf_int_modified_s *> wholeChanges = records(whole.job()), changes = records(job);
    ASSERT_EQ(changes.size(), wholeChanges.size() + 1);
    // The held record is known by its editor, and the records read are again shifted by one.
    EXPECT_STREQ(getModifiedBy(changes[0]), "before");
    for (size_t i = 0; i < wholeChanges.size(); ++i)
        EXPECT_EQ(compareModified(changes[i + 1], wholeChanges[i]), 0) << i;
    /* without the resource pool's media list no audit names a media */
    EXPECT_TRUE(objs(job, "job-audit-medias").empty());
}

/* A counter's audit copies the first input link of its ID, which is one the
 * link pool held before the counters were written when there is one. */
TEST(JdfLists, CounterAuditCopiesTheFirstInputLinkOfItsId) {
    Ticket t;
    std::vector<sheaf_int_object_s *> counters;
    for (int i = 0; i < 3; ++i) {
        sheaf_int_object_s *o = nullptr;
        ASSERT_EQ(newUsageCounter(&o), 0);
        // Amounts 10, 11 and 12 tell the three counters apart in the links.
        setDoubleAttribute(o, "usage-counter-actual-amount", 10 + i);
        counters.push_back(o);
    }
    setObjects(t.job(), "job-usage-counters", counters);
    Writer w(t.get());
    // Has to be in the link pool before writeUsageCounters runs. It names UC1, the ID the second
    // counter gets, and its process index 9 is the mark that shows later which link was copied.
    DOMElement *earlier = appendChild(getResourceLinkElement(w.ctx()), "UsageCounterLink");
    for (attribute_value_s a : {attribute_value_s{"Usage", "Input", nullptr, nullptr},
                                attribute_value_s{"rRef", "UC1", nullptr, nullptr},
                                attribute_value_s{"CombinedProcessIndex", "9", nullptr, nullptr}})
        ASSERT_EQ(addAttr(earlier, &a).code, 0);
    writeUsageCounters(w.ctx(), t.job());

    std::vector<DOMElement *> links = findAll(w.root(), "ResourceLinkPool/UsageCounterLink");
    // Three counters and the earlier link make four, so the second counter still gets a link of
    // its own.
    ASSERT_EQ(links.size(), 4u);
    std::vector<DOMElement *> copies =
        findAll(w.root(), "AuditPool/ResourceAudit/UsageCounterLink");
    ASSERT_EQ(copies.size(), 3u);
    const char *refs[] = {"UC0", "UC1", "UC2"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(attr(copies[i], "rRef"), refs[i]);
        EXPECT_EQ(attr(copies[i], "ActualAmount"), std::to_string(10 + i));
    }
    EXPECT_EQ(attr(copies[1], "CombinedProcessIndex"), "9");
    // The amount of the second counter, 10 + 1, lands on the earlier link, as that is the first
    // input link for UC1.
    EXPECT_EQ(attr(earlier, "ActualAmount"), "11");
    for (DOMElement *link : links) {
        // The counter's own link for UC1 comes second and must carry no amount, so the 11 isn't
        // stated twice in the link pool.
        if (link != earlier && attr(link, "rRef") == "UC1") {
            EXPECT_EQ(attr(link, "ActualAmount"), "");
        }
    }
}

} // namespace
