// Texts and numbers as the ticket carries them: a text that is not
// well-formed UTF-8 is refused where it is set and fails a write it
// reaches unchecked, never vanishes; well-formed texts of every length set,
// write and read back; and tickets are written and read alike in every
// locale a desktop sets.
#include "jdf_test_support.h"
#include "test_support.h"

#include <testsupport/user_locales.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using sheaf_test::TraceCapture;
using namespace sheaf_test;

namespace {

struct IllFormed {
    const char *label;
    const char *text;
};
const IllFormed kIllFormed[] = {
    {"Latin-1 byte", "x\xE9y"},
    {"truncated sequence", "x\xE6\x97"},
    {"truncated before ASCII", "\xC3("},
    {"overlong slash", "\xC0\xAF"},
    {"overlong three-byte slash", "\xE0\x80\xAF"},
    {"encoded surrogate", "\xED\xA0\x80"},
    {"above U+10FFFF", "\xF4\x90\x80\x80"},
    {"lone continuation byte", "a\x80"},
};

/* The shortest and longest form of each length, the code points around
 * the surrogates, and the texts a desktop sends. */
const char *const kWellFormed[] = {
    "\xC3\xA9",                 /* é */
    "\xE6\x97\xA5\xE6\x9C\xAC", /* 日本 */
    "\xF0\x9F\x98\x80",         /* an emoji */
    "\xC2\x80",                 /* U+0080 */
    "\xDF\xBF",                 /* U+07FF */
    "\xE0\xA0\x80",             /* U+0800 */
    "\xED\x9F\xBF",             /* U+D7FF */
    "\xEE\x80\x80",             /* U+E000 */
    "\xEF\xBF\xBD",             /* U+FFFD */
    "\xF0\x90\x80\x80",         /* U+10000 */
    "\xF4\x8F\xBF\xBF",         /* U+10FFFF */
};

std::string refusalLine(const char *name) {
    return std::string("Attempted to set ") + name + " to a text that is not UTF-8.\n";
}

/* Every kind of text a ticket holds: the job's own, the shared ones behind
 * its parent, a document's, the ticket's, and those of objects set inside
 * the job. */
struct TextTarget {
    const char *name;
    std::function<sheaf_int_object_s *(Ticket &, std::vector<sheaf_int_object_s *> &)> object;
};

sheaf_int_object_s *jobOf(Ticket &t, std::vector<sheaf_int_object_s *> &) {
    return t.job();
}
sheaf_int_object_s *ticketOf(Ticket &t, std::vector<sheaf_int_object_s *> &) {
    return t.get();
}
sheaf_int_object_s *documentOf(Ticket &t, std::vector<sheaf_int_object_s *> &) {
    sheaf_int_object_s **documents = getDocuments(t.job());
    return documents ? documents[0] : nullptr;
}
template <typename Make> auto owned(Make make) {
    return [make](Ticket &, std::vector<sheaf_int_object_s *> &keep) {
        sheaf_int_object_s *o = nullptr;
        EXPECT_EQ(make(&o), 0);
        keep.push_back(o);
        return o;
    };
}

const std::vector<TextTarget> &textTargets() {
    static const std::vector<TextTarget> targets = {
        {"job-name", jobOf},
        {"job-id", jobOf},
        {"job-jdf-node-name", jobOf},
        {"job-internal-id", jobOf},
        {"job-comments", jobOf},
        {"job-output-bin-name", jobOf},
        {"document-file-name", documentOf},
        {"jt-comment", ticketOf},
        {"media-name", owned([](sheaf_int_object_s **o) { return newMedia(o, "Plain"); })},
        {"named-feature-name",
         owned([](sheaf_int_object_s **o) { return newNamedFeature(o, "Finisher", "On"); })},
        {"named-feature-value-value",
         owned([](sheaf_int_object_s **o) { return newNamedFeatureValue(o, "On"); })},
    };
    return targets;
}

struct ObjectsDeleter {
    std::vector<sheaf_int_object_s *> &list;
    ~ObjectsDeleter() {
        for (sheaf_int_object_s *o : list)
            destroy(o);
    }
};

std::vector<std::string> textsOf(sheaf_int_object_s *obj, const char *name) {
    std::vector<std::string> out;
    sheaf_int_attr_s *a = get(obj, name);
    resetIterator(a);
    while (hasNextValue(a))
        if (const char *v = static_cast<const char *>(nextValue(a))) out.emplace_back(v);
    destroyAttribute(a);
    return out;
}

} // namespace

// One text of each kind after another, alone and inside a list: refused
// with 2 and its line, the value set before it kept.
TEST(IllFormedText, RefusedByEverySetterAndNothingChanges) {
    for (const TextTarget &target : textTargets()) {
        for (const IllFormed &c : kIllFormed) {
            SCOPED_TRACE(std::string(target.name) + ", " + c.label);
            Ticket t;
            std::vector<sheaf_int_object_s *> keep;
            ObjectsDeleter deleter{keep};
            sheaf_int_object_s *obj = target.object(t, keep);
            ASSERT_NE(obj, nullptr);
            ASSERT_EQ(setStringAttribute(obj, target.name, "before"), 0);

            TraceCapture trace;
            EXPECT_EQ(setStringAttribute(obj, target.name, c.text), 2);
            EXPECT_TRUE(trace.contains(refusalLine(target.name)));
            char *list[] = {const_cast<char *>("good"), const_cast<char *>(c.text), nullptr};
            EXPECT_EQ(setStringsAttribute(obj, target.name, list), 2);
            EXPECT_EQ(textsOf(obj, target.name), std::vector<std::string>{"before"});
        }
    }
}

TEST(IllFormedText, RefusedByCreatingFunctionsWithNothingHandedOut) {
    for (const IllFormed &c : kIllFormed) {
        SCOPED_TRACE(c.label);
        sheaf_int_object_s *obj = nullptr;
        EXPECT_EQ(newMedia(&obj, c.text), 2);
        EXPECT_EQ(obj, nullptr);
        EXPECT_EQ(newNamedFeature(&obj, "Finisher", c.text), 2);
        EXPECT_EQ(obj, nullptr);
        sheaf_int_modified_s *record = nullptr;
        EXPECT_EQ(newModified(&record, nullptr, c.text), 2);
        EXPECT_EQ(record, nullptr);
    }
}

// The texts inside a modification record: its own fields and the
// attribute it holds.
TEST(IllFormedText, RefusedByTheModificationRecord) {
    for (const IllFormed &c : kIllFormed) {
        SCOPED_TRACE(c.label);
        sheaf_int_modified_s *record = nullptr;
        ASSERT_EQ(newModified(&record, nullptr, "operator"), 0);
        ASSERT_EQ(setProjectID(record, "project"), 0);
        ASSERT_EQ(setProjectVersion(record, "1.0"), 0);
        sheaf_int_attr_s *kept = nullptr;
        ASSERT_EQ(newAttribute(&kept, "job-name", VT_STRING, const_cast<char *>("Report")), 0);
        ASSERT_EQ(setModifiedAttribute(record, kept), 0);

        EXPECT_EQ(setModifiedBy(record, c.text), 2);
        EXPECT_EQ(setProjectID(record, c.text), 2);
        EXPECT_EQ(setProjectVersion(record, c.text), 2);
        sheaf_int_attr_s *refused = nullptr;
        ASSERT_EQ(newAttribute(&refused, "job-name", VT_STRING, const_cast<char *>(c.text)), 0);
        EXPECT_EQ(setModifiedAttribute(record, refused), 2);
        destroyAttribute(refused); /* still the caller's */

        EXPECT_STREQ(getModifiedBy(record), "operator");
        EXPECT_STREQ(getProjectID(record), "project");
        EXPECT_STREQ(getProjectVersion(record), "1.0");
        EXPECT_EQ(getModifiedAttribute(record), kept);
        destroyModified(record);
    }
}

// The attribute a modification record lends out can take a text no setter
// checked: the write fails with 2 and says why, it does not leave the
// text out. The stream writer passes the status on and writes nothing.
TEST(IllFormedText, ReachingTheWriterUncheckedFailsTheWrite) {
    for (const IllFormed &c : kIllFormed) {
        SCOPED_TRACE(c.label);
        Ticket t;
        sheaf_int_modified_s *record = nullptr;
        ASSERT_EQ(newModified(&record, nullptr, "operator"), 0);
        setModifiedType(record, SHEAF_MODIFIED_TYPE_MODIFIED);
        sheaf_int_attr_s *changed = nullptr;
        ASSERT_EQ(newAttribute(&changed, "job-name", VT_STRING, nullptr), 0);
        ASSERT_EQ(setModifiedAttribute(record, changed), 0);
        sheaf_int_modified_s *records[] = {record, nullptr};
        ASSERT_EQ(setModificationsAttribute(t.job(), "job-modifications", records), 0);
        ASSERT_NE(writeText(t.get()), "");

        ASSERT_EQ(addValue(changed, const_cast<char *>(c.text)), 0);
        TraceCapture trace;
        char *text = reinterpret_cast<char *>(1);
        EXPECT_EQ(writeJobTicketString(t.get(), &text), 2);
        EXPECT_EQ(text, nullptr);
        EXPECT_TRUE(
            trace.contains("the ticket holds a text that is not UTF-8: no JDF is written\n"));

        std::unique_ptr<FILE, int (*)(FILE *)> stream(std::tmpfile(), std::fclose);
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(writeJobTicketStream(t.get(), stream.get()), 2);
        EXPECT_EQ(std::ftell(stream.get()), 0);
    }
}

// The parser refuses ill-formed bytes and references to surrogates, alone
// or unpaired, so no such text comes out of a document.
TEST(IllFormedText, DocumentHoldingOneIsMalformed) {
    std::vector<std::string> values = {"&#xD800;", "&#xDC00;", "a&#xDBFF;&#x41;",
                                       "&#xDFFF;&#xD800;"};
    for (const IllFormed &c : kIllFormed)
        values.emplace_back(c.text);
    for (const std::string &value : values) {
        SCOPED_TRACE(value);
        std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<JDF ID=\"J\" Type=\"Combined\" DescriptiveName=\"" +
                          value +
                          "\" xmlns=\"http://www.CIP4.org/JDFSchema_1_1\"><ResourcePool/></JDF>";
        sheaf_int_object_s *ticket = nullptr;
        parser_result_s r = newJobTicketInfoFromString(&ticket, doc.c_str());
        EXPECT_EQ(r.code, 7);
        EXPECT_GT(r.line, 0);
        EXPECT_EQ(ticket, nullptr);
    }
}

// Every length of sequence, at both ends of its range, sets as given and
// comes back from the JDF byte for byte, in each kind of text.
TEST(WellFormedText, SetsWritesAndReadsBack) {
    for (const char *text : kWellFormed) {
        SCOPED_TRACE(text);
        Ticket t;
        std::vector<sheaf_int_object_s *> keep;
        ObjectsDeleter deleter{keep};
        for (const char *name :
             {"job-name", "job-id", "job-jdf-node-name", "job-internal-id", "job-comments"})
            EXPECT_EQ(setStringAttribute(t.job(), name, text), 0) << name;
        EXPECT_EQ(setStringAttribute(documentOf(t, keep), "document-file-name", text), 0);
        EXPECT_EQ(textOf(t.job(), "job-name"), text);

        std::string written = writeText(t.get());
        ASSERT_NE(written, "");
        sheaf_int_object_s *read = nullptr;
        ASSERT_EQ(newJobTicketInfoFromString(&read, written.c_str()).code, 0);
        sheaf_int_object_s *job = getJob(read);
        for (const char *name : {"job-name", "job-id", "job-jdf-node-name", "job-internal-id"})
            EXPECT_EQ(textOf(job, name), text) << name;
        EXPECT_EQ(textsOf(job, "job-comments"), std::vector<std::string>{text});
        sheaf_int_object_s **documents = getDocuments(job);
        ASSERT_NE(documents, nullptr);
        EXPECT_EQ(textOf(documents[0], "document-file-name"), text);
        destroy(read);
    }
}

namespace {

sheaf_int_object_s *decimalTicket(Ticket &t) {
    sheaf_int_object_s *job = t.job();
    setDoubleAttribute(job, "job-number-up-gutter-x", 12.75);
    setDoubleAttribute(job, "job-number-up-gutter-y", 0.5);
    setDoubleAttribute(job, "job-convert-rgb-gray-to-black-threshold", 0.35);
    setIntegerAttribute(job, "job-convert-rgb-gray-to-black", 1);
    setDoubleAttribute(job, "job-image-shift-front-x", -1.25);
    setDoubleAttribute(job, "job-image-shift-front-y", 3.125);

    sheaf_int_object_s *media = nullptr;
    newMedia(&media, "Gloss");
    setDoubleAttribute(media, "media-weight", 80.5);
    setDoubleAttribute(media, "media-thickness", 0.125);
    setDoubleAttribute(media, "media-x-dimension", 595.276);
    setDoubleAttribute(media, "media-y-dimension", 841.89);
    setDoubleAttribute(media, "media-print-registration-simplex-x", 1.5);
    setDoubleAttribute(media, "media-print-registration-simplex-y", -0.25);
    setObjectAttribute(job, "job-media", media);

    sheaf_int_object_s *trimming = nullptr;
    newTrimming(&trimming, SHEAF_TRIMMING_ON);
    setDoubleAttribute(trimming, "trimming-width", 210.5);
    setDoubleAttribute(trimming, "trimming-height", 297.25);
    setObjectAttribute(job, "job-trimming", trimming);

    sheaf_int_object_s *screening = nullptr;
    newScreening(&screening, "Dot", 133.5);
    sheaf_int_object_s *screenings[] = {screening, nullptr};
    setObjectsAttribute(job, "job-screenings", reinterpret_cast<void **>(screenings));
    return t.get();
}

/* The ticket read from text and written again; empty when either fails. */
std::string rewritten(const std::string &text) {
    sheaf_int_object_s *read = nullptr;
    if (newJobTicketInfoFromString(&read, text.c_str()).code != 0) return "";
    std::string out = writeText(read);
    destroy(read);
    return out;
}

} // namespace

// A desktop's locale writes decimal commas and maps "i" its own way; the
// ticket's text, and what reading it gives, stay those of the C locale.
TEST(TicketLocale, WrittenAndReadAsInTheCLocale) {
    Ticket t;
    decimalTicket(t);
    const std::string reference = writeText(t.get());
    for (const char *number :
         {"Weight=\"8.050000e+01\"", "ImplicitGutter=\"12.75 0.5\"", "ShiftFront=\"-1.25 3.125\"",
          "Threshold=\"0.35\"", "Frequency=\"1.335000e+02\"", "Width=\"2.105000e+02\""})
        ASSERT_NE(reference.find(number), std::string::npos) << number;
    const std::string readBack = rewritten(reference);
    ASSERT_NE(readBack, "");
    std::string lowerEncoding = reference;
    lowerEncoding.replace(lowerEncoding.find("encoding=\"UTF-8\""), 16, "encoding=\"utf-8\"");

    for (const std::string &name : testsupport::userLocales()) {
        SCOPED_TRACE(name);
        testsupport::ScopedUserLocale locale(name);
        ASSERT_TRUE(locale.ok()) << locale.why();
        if (name != "tr_TR.UTF-8") {
            ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        }
        EXPECT_EQ(writeText(t.get()), reference);
        EXPECT_EQ(rewritten(reference), readBack);
        EXPECT_EQ(rewritten(lowerEncoding), readBack);
    }
}
