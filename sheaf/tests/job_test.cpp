/*
 * job_test.cpp - the job family: value checks with their trace lines,
 * prefix addressing of the shared settings, name lists, the document list,
 * the ticket and its media, and clone, compare and destroy of whole trees.
 */
#include "set_cases.h"
#include "sheaf_jdp_internal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using set_cases::Attr;
using set_cases::Kind;
using set_cases::Obj;
using set_cases::SetCase;
using set_cases::text;
using sheaf_test::newThing;
using sheaf_test::TraceCapture;

namespace {

// Returns a raw pointer that no helper here frees, because callers pass it straight on to a
// constructor or setter. EXPECT is used since gtest's ASSERT macros need a function returning
// void. The helpers below that return values follow the same rule.
sheaf_int_range_s *range(long lower, long upper) {
    sheaf_int_range_s *r = nullptr;
    EXPECT_EQ(newRange(&r, lower, upper), 0);
    return r;
}

// A null file is a legal argument: the document is still created, and its document-file-name row
// then holds no values.
Obj document(const char *file = "a.pdf") {
    sheaf_int_object_s *d = nullptr;
    EXPECT_EQ(newDocument(&d, file), 0);
    return Obj(d);
}

// The document's ownership passes to the job through release(). Such a job therefore starts with
// one document, "a.pdf", at index 0, and documents a test adds later are found from index 1 on.
Obj job() {
    sheaf_int_object_s *j = nullptr;
    EXPECT_EQ(newJob(&j, document().release()), 0);
    return Obj(j);
}

// The null second argument asks for the default pages, which read back as "0 ~ -1". A media passed
// in belongs to the page range afterwards, so callers release theirs.
Obj pageRange(sheaf_int_object_s *media = nullptr) {
    sheaf_int_object_s *r = nullptr;
    EXPECT_EQ(newPageRange(&r, nullptr, media), 0);
    return Obj(r);
}

// A cell cannot be built without its range, because newPageCellInfo answers 2 for a null one, so
// the helper supplies 0 to 1.
Obj pageCell() {
    sheaf_int_object_s *c = nullptr;
    EXPECT_EQ(newPageCellInfo(&c, range(0, 1)), 0);
    return Obj(c);
}

// Takes the job by value, so a caller with a named job has to std::move it. The wrapper keeps
// ownership during the call and lets go only afterwards, when the ticket holds the job. Without
// the release the job would be destroyed twice.
Obj ticket(Obj j) {
    sheaf_int_object_s *t = nullptr;
    EXPECT_EQ(newJobTicketInfoFromJob(&t, j.get()), 0);
    j.release();
    return Obj(t);
}

/* A thing named by a text: stands in for media and other value objects. */
Obj thing(const char *name) {
    // The name is stored as an ordinary string attribute, so a test can read it back with text()
    // to show that a particular object, or its clone, is still intact.
    sheaf_int_object_s *t = nullptr;
    EXPECT_EQ(newThing(&t), 0);
    EXPECT_EQ(setStringAttribute(t, "thing-name", name), 0);
    return Obj(t);
}

// The range pointer is borrowed from the attribute wrapper, which has to stay alive until the text
// is made. Because buf is local, the result is returned as a std::string holding its own
// characters. A row without a range gives "(none)", which keeps an unset row apart from the
// default "0 ~ -1".
std::string rangeText(sheaf_int_object_s *obj, const char *name) {
    Attr a(get(obj, name));
    auto *r = static_cast<sheaf_int_range_s *>(sheaf::firstPointer(a.get()));
    char buf[SHEAF_RANGE_TEXT_SIZE];
    return r ? toStringRange(buf, r) : "(none)";
}

// Copies the null-terminated list and frees it, so the result stays valid after the object is gone
// and names(job().get()) may be used on a temporary. A null list gives an empty vector.
std::vector<std::string> names(sheaf_int_object_s *obj) {
    std::vector<std::string> out;
    char **list = getAttributeNames(obj);
    for (int i = 0; list && list[i]; ++i)
        out.emplace_back(list[i]);
    freeAttributeNames(list);
    return out;
}

/* A set case for an object of a kind: "job", "document", "page-range",
 * "page-cell" or "ticket". */
struct CheckCase {
    // Has to match one of the strings make() compares with, letter for letter.
    const char *object;
    // Holds the attribute name, the kind of setter, the number, the text, then the expected status
    // and trace line. The line is null where the row names none.
    SetCase c;
};

// Only four names are compared. Every other string, a mistyped one included, ends in a ticket, so
// a new kind needs its own branch before the last return.
Obj make(const std::string &kind) {
    if (kind == "job") return job();
    if (kind == "document") return document();
    if (kind == "page-range") return pageRange();
    if (kind == "page-cell") return pageCell();
    return ticket(job());
}

// Rows often come in pairs around a limit: job-toner-limit takes 11 and refuses 12. Status 2 marks
// a refused value, 3 an attribute that is read-only or belongs to another type. For several real
// attributes -1 and NaN are accepted while -0.5 is not. An integer given to a real attribute is
// checked as a double, so job-copies-actual with -3 is traced as -3.000000e+00. The reverse, a
// real for job-copies, is refused with 2.
const CheckCase kCheckCases[] = {
    {"job",
     {"job-hold", Kind::Int, 2, nullptr, 2,
      "Attempted to set boolean attribute job-hold to 2, must be true, false, or not_set.\n"}},
    {"job", {"job-hold", Kind::Int, -1, nullptr, 0, nullptr}},
    {"job", {"job-hold", Kind::Int, 1, nullptr, 0, nullptr}},
    {"job",
     {"job-use-substitute-color-table", Kind::Int, -2, nullptr, 2,
      "Attempted to set boolean attribute job-use-substitute-color-table to -2, must be true, "
      "false, or not_set.\n"}},
    {"job",
     {"job-toner-limit", Kind::Int, 12, nullptr, 2,
      "Attempted to set job-toner-limit to 12, must be set to a positive value between 0 and "
      "11.\n"}},
    {"job",
     {"job-toner-limit-text", Kind::Int, -2, nullptr, 2,
      "Attempted to set job-toner-limit-text to -2, must be set to a positive value between 0 and "
      "11.\n"}},
    {"job", {"job-toner-limit", Kind::Int, 11, nullptr, 0, nullptr}},
    {"job", {"job-black-substitution-cyan", Kind::Int, 0, nullptr, 0, nullptr}},
    {"job",
     {"job-black-substitution-cyan", Kind::Int, 51, nullptr, 2,
      "Attempted to set job-black-substitution-cyan to 51, must be set to a value between 1 and "
      "50.\n"}},
    {"job", {"job-black-substitution-cyan", Kind::Int, 50, nullptr, 0, nullptr}},
    {"job",
     {"job-copies", Kind::Int, -1, nullptr, 2,
      "Attempted to set job-copies to -1, must be greater than or equal to 0.\n"}},
    {"job", {"job-copies", Kind::Int, 0, nullptr, 0, nullptr}},
    {"job",
     {"job-priority", Kind::Int, 101, nullptr, 2,
      "Attempted to set job-priority to 101, must be an integer 0-100, inclusive.\n"}},
    {"job", {"job-priority", Kind::Int, 100, nullptr, 0, nullptr}},
    {"job",
     {"job-output-resolution-x", Kind::Int, -1, nullptr, 2,
      "Attempted to set job-output-resolution-x to -1, must be greater than 0.\n"}},
    {"job", {"job-jog-offset-amount", Kind::Int, 0, nullptr, 0, nullptr}},
    {"job",
     {"job-convert-rgb-gray-to-black-threshold", Kind::Real, 1.5, nullptr, 2,
      "Attempted to set job-convert-rgb-gray-to-black-threshold to 1.500000e+00, must be a double "
      "between 0 and 1, "
      "inclusive, or -1 to unset the attribute.\n"}},
    {"job", {"job-black-overprint-text-level", Kind::Real, -1.0, nullptr, 0, nullptr}},
    {"job", {"job-black-overprint-text-level", Kind::Real, NAN, nullptr, 0, nullptr}},
    {"job", {"job-black-overprint-text-level", Kind::Real, 1.0, nullptr, 0, nullptr}},
    {"job",
     {"job-copies-actual", Kind::Real, -0.5, nullptr, 2,
      "Attempted to set job-copies-actual to -5.000000e-01, must be greater than or equal to "
      "0.\n"}},
    {"job",
     {"job-copies-actual", Kind::Int, -3, nullptr, 2,
      "Attempted to set job-copies-actual to -3.000000e+00, must be greater than or equal to "
      "0.\n"}},
    {"job", {"job-number-up-gutter-y", Kind::Real, -1.0, nullptr, 0, nullptr}},
    {"job",
     {"job-destination-controller-processor-speed", Kind::Real, -1.0, nullptr, 2,
      "Attempted to set job-destination-controller-processor-speed to -1.000000e+00, must be "
      "greater than or equal "
      "to 0.\n"}},
    {"job",
     {"job-page-definition", Kind::Text, 0, "123456789", 2,
      "Attempted to set job-page-definition to 123456789, value must be 8 or fewer characters.\n"}},
    {"job", {"job-form-definition", Kind::Text, 0, "12345678", 0, nullptr}},
    {"job",
     {"job-anti-aliasing", Kind::Text, 0, " \t", 2,
      "Attempted to set job-anti-aliasing to empty string or a string that contains only "
      "spaces.\n"}},
    {"job",
     {"job-process-color-model", Kind::Text, 0, "Device CMYK", 2,
      "Attempted to set job-process-color-model to Device CMYK, Spaces are not allowed.\n"}},
    {"job",
     {"job-trimming-units", Kind::Text, 0, "", 2,
      "Attempted to set job-trimming-units to empty string or a string that contains only "
      "spaces.\n"}},
    {"job", {"job-trimming-units", Kind::Text, 0, "pt mm", 0, nullptr}},
    {"job",
     {"job-authentication-login-name", Kind::Text, 0, "", 2,
      "Attempted to set job-authentication-login-name to an empty string."}},
    {"job",
     {"job-authentication-password", Kind::Text, 0, "", 2,
      "Attempted to set job-authentication-password to an empty string."}},
    {"job",
     {"job-number-up-distribution", Kind::Text, 0, "a b", 2,
      "Attempted to set job-number-up-distribution to a b, Spaces are not allowed.\n"}},
    {"job",
     {"job-output-bin-name", Kind::Text, 0, "  ", 2,
      "Attempted to set job-output-bin-name to empty string or a string that contains only "
      "spaces.\n"}},
    {"job",
     {"job-number-up-x", Kind::Int, -1, nullptr, 2,
      "Attempted to set job-number-up-x to -1. Must be a value greater than 0.\n"}},
    {"job", {"job-number-up-scb-lower-left-x", Kind::Real, -1.0, nullptr, 0, nullptr}},
    {"job",
     {"job-number-up-scb-lower-left-x", Kind::Real, -0.5, nullptr, 2,
      "Attempted to set job-number-up-scb-lower-left-x to -0.500000. Must be a value greater than "
      "or equal to 0.\n"}},
    {"job", {"job-copies", Kind::Real, 2.0, nullptr, 2, nullptr}},
    {"job", {"document-sides", Kind::Int, 1, nullptr, 3, nullptr}},
    {"page-range",
     {"page-range-number-up-x", Kind::Int, -1, nullptr, 2,
      "Attempted to set page-range-number-up-x to -1. Must be a value greater than 0.\n"}},
    {"page-range",
     {"page-range-process-color-model", Kind::Text, 0, "a b", 2,
      "Attempted to set page-range-process-color-model to a b, Spaces are not allowed.\n"}},
    {"page-cell",
     {"page-cell-trim-size-x", Kind::Real, 0.0, nullptr, 2,
      "Attempted to set page-cell-trim-size-x to 0.000000e+00, must be greater than 0.\n"}},
    {"page-cell", {"page-cell-trim-size-y", Kind::Real, 999999.0, nullptr, 0, nullptr}},
    {"page-cell", {"page-cell-trim-size-y", Kind::Real, NAN, nullptr, 0, nullptr}},
    {"page-cell",
     {"page-cell-clip-box-units", Kind::Text, 0, "", 2,
      "Attempted to set page-cell-clip-box-units to empty string or a string that contains only "
      "spaces.\n"}},
    {"page-cell",
     {"page-cell-rotate-to-match-binding-edge", Kind::Int, 2, nullptr, 2,
      "Attempted to set boolean attribute page-cell-rotate-to-match-binding-edge to 2, must be "
      "true, false, or "
      "not_set.\n"}},
    {"page-cell",
     {"page-cell-output-bin-name", Kind::Text, 0, "", 2,
      "Attempted to set page-cell-output-bin-name to empty string or a string that contains only "
      "spaces.\n"}},
    {"document",
     {"document-checksum", Kind::Text, 0, "0123456789abcdefABCDEF0123456789", 0, nullptr}},
    {"document",
     {"document-checksum", Kind::Text, 0, "0123456789abcdefABCDEF012345678", 2,
      "Attempted to set document-checksum to 0123456789abcdefABCDEF012345678, must be 32 "
      "hexadecimal digits.\n"}},
    {"document",
     {"document-checksum", Kind::Text, 0, "0123456789abcdefABCDEF012345678g", 2,
      "Attempted to set document-checksum to 0123456789abcdefABCDEF012345678g, must be 32 "
      "hexadecimal digits.\n"}},
    {"document",
     {"document-format", Kind::Text, 0, " ", 2,
      "Attempted to set document-format to empty string or a string that contains only spaces.\n"}},
    {"ticket", {"jt-syntax-version", Kind::Text, 0, "2.0", 3, nullptr}},
    {"ticket", {"jt-api-version", Kind::Text, 0, "2.0", 3, nullptr}},
    {"ticket",
     {"jt-type", Kind::Text, 0, "   ", 2,
      "Attempted to set jt-type to empty string or a string that contains only spaces.\n"}},
    {"ticket", {"jt-type", Kind::Text, 0, nullptr, 0, nullptr}},
    {"ticket", {"jt-jdf-node-id", Kind::Text, 0, "Abc", 0, nullptr}},
    {"ticket", {"jt-jdf-node-id", Kind::Text, 0, "_x", 0, nullptr}},
    {"ticket", {"jt-jdf-node-id", Kind::Text, 0, nullptr, 2, "jt-jdf-node-id cannot be NULL\n"}},
};

// The run of tabs is part of the expected text. Tidying it up would make the trace comparison
// fail.
const char kNodeIdLine[] =
    "jt-jdf-node-id must be a string that contains no space or colon (':') characters and "
    "\t\t\t\t\t\t\tstarts with a letter, or underscore ('_').\n";

} // namespace

// Each row gets a newly built object, so no row depends on what an earlier one stored and rows can
// be added or reordered freely.
TEST(JobChecks, StatusAndTraceLine) {
    for (const CheckCase &c : kCheckCases) {
        Obj obj = make(c.object);
        set_cases::runSetCase(obj.get(), c.c);
    }
}

// An attribute without a value is the way to ask for an unset. Both ranges are mandatory, so the
// request has to be refused and the range from construction has to survive.
TEST(JobChecks, RequiredRangesCannotBeUnset) {
    struct Case {
        Obj obj;
        const char *name;
        const char *line;
    } cases[] = {
        {pageRange(), "page-range-pages",
         "Attempted to unset required attribute page-range-pages.\n"},
        {pageCell(), "page-cell-cells", "Attempted to unset required attribute page-cell-cells.\n"},
    };
    for (Case &c : cases) {
        sheaf_int_attr_s *none = nullptr;
        // A null value makes an attribute that has a name and a type but nothing in it.
        ASSERT_EQ(newAttribute(&none, c.name, VT_RANGE, nullptr), 0);
        // The attribute stays the caller's after set(), so the wrapper frees it even when a later
        // expectation fails.
        Attr owner(none);
        TraceCapture trace;
        EXPECT_EQ(set(c.obj.get(), none), 2);
        EXPECT_TRUE(trace.contains(c.line));
        // The status alone would not show whether the range was cleared before the refusal, so the
        // row is read again.
        EXPECT_TRUE(set_cases::isSet(c.obj.get(), c.name));
    }
}

// The four texts break the rule in different ways: a leading digit, a space, a colon and no first
// character at all. Null is not among them because it has its own message, covered in the case
// table.
TEST(JobChecks, NodeIdMustBeAnId) {
    for (const char *bad : {"9abc", "a b", "a:b", ""}) {
        Obj t = ticket(job());
        // Starts after the ticket is built, so the captured lines come from the set call alone.
        TraceCapture trace;
        EXPECT_EQ(setStringAttribute(t.get(), "jt-jdf-node-id", bad), 2) << bad;
        EXPECT_TRUE(trace.contains(kNodeIdLine)) << bad;
    }
}

// A check has to run before the store: with 50 in place, the refused 101 must leave 50 behind.
TEST(JobChecks, RefusedValuesLeaveTheStoredOne) {
    Obj j = job();
    ASSERT_EQ(setIntegerAttribute(j.get(), "job-priority", 50), 0);
    EXPECT_EQ(setIntegerAttribute(j.get(), "job-priority", 101), 2);
    Attr p(get(j.get(), "job-priority"));
    EXPECT_EQ(*static_cast<int *>(nextValue(p.get())), 50);

    // Storing 1 first makes sure that the following -1 really replaces a value.
    ASSERT_EQ(setIntegerAttribute(j.get(), "job-hold", 1), 0);
    ASSERT_EQ(setIntegerAttribute(j.get(), "job-hold", -1), 0);
    Attr hold(get(j.get(), "job-hold"));
    // The two reads differ on purpose. -1 is accepted and stored, so nextValue still yields it,
    // but it is the marker for "not set", so hasNextValue answers 0.
    EXPECT_EQ(hasNextValue(hold.get()), 0) << "-1 reads as not set";
    EXPECT_EQ(*static_cast<int *>(nextValue(hold.get())), -1);
}

// Runs the same steps at two trace levels and searches every captured line for both secrets. The
// steps cover storing, a refused value, cloning and comparing, since each of them may print
// attribute values.
TEST(JobChecks, SecretsNeverReachTheTrace) {
    const char *secrets[] = {"s3cret-Pass word", "4711-pin"};
    for (int level : {0, 1}) {
        // Opened before the job is created, so lines from its construction are searched too.
        TraceCapture trace(level);
        Obj j = job();
        EXPECT_EQ(setStringAttribute(j.get(), "job-authentication-password", secrets[0]), 0);
        EXPECT_EQ(setStringAttribute(j.get(), "job-pin", secrets[1]), 0);
        EXPECT_EQ(setStringAttribute(j.get(), "job-authentication-password", ""), 2);
        Obj copy(cloneObj(j.get()));
        EXPECT_EQ(compareObjects(j.get(), copy.get()), 0);
        // With no lines at all the search below would pass without testing anything.
        ASSERT_FALSE(trace.lines().empty());
        for (const auto &line : trace.lines()) {
            for (const char *s : secrets)
                EXPECT_EQ(line.find(s), std::string::npos) << line;
        }
        // The call line with its masked value is expected at level 0 only. It shows that the
        // attribute is still traced by name while its value is replaced by "(hidden)".
        if (level == 0) {
            EXPECT_TRUE(
                trace.contains("setStringAttribute with object = [object type = SHEAF_JOB], "
                               "attribute = job-pin, value = (hidden)"));
        }
    }
}

// Shared settings answer to the bare name and to the name with the owner's own prefix, for reading
// and for writing. Another type's prefix finds nothing.
TEST(SharedAttributes, PrefixAddressing) {
    Obj j = job();
    Obj media = thing("plain");
    // Kept for the pointer comparisons below, because release() empties the wrapper.
    sheaf_int_object_s *m = media.get();
    {
        // The scope limits the capture to this one set. The message is expected although the call
        // returns 0, so finding it in a trace does not mean that the value was lost.
        TraceCapture trace;
        ASSERT_EQ(setObjectAttribute(j.get(), "job-media", media.release()), 0);
        EXPECT_TRUE(
            trace.contains("Failed to initialize the attribute job-media. NULL attribute info!\n"));
    }
    Attr prefixed(get(j.get(), "job-media"));
    Attr bare(get(j.get(), "media"));
    ASSERT_TRUE(prefixed && bare);
    // An attribute carries the name it was asked for, not one fixed spelling, while both wrappers
    // lead to the same stored object.
    EXPECT_STREQ(getName(prefixed.get()), "job-media");
    EXPECT_STREQ(getName(bare.get()), "media");
    EXPECT_EQ(sheaf::firstPointer(prefixed.get()), m);
    EXPECT_EQ(sheaf::firstPointer(bare.get()), m);
    EXPECT_EQ(get(j.get(), "document-media"), nullptr);

    // The opposite direction: written under the bare name, read under the prefixed one.
    ASSERT_EQ(setIntegerAttribute(j.get(), "sides", 2), 0);
    Attr sides(get(j.get(), "job-sides"));
    EXPECT_EQ(*static_cast<int *>(nextValue(sides.get())), 2);

    Obj cell = pageCell();
    ASSERT_EQ(setIntegerAttribute(cell.get(), "page-cell-page-rotation", 1), 0);
    // The value was set just before under the cell's own prefix, so the null result comes from the
    // foreign prefix and not from an unset row.
    EXPECT_EQ(get(cell.get(), "job-page-rotation"), nullptr);
}

// The object behind the shared settings is built here on its own with the prefix "job-". It gives
// no name list and no clone when asked directly, yet set and get work on it with and without that
// prefix.
TEST(SharedAttributes, SharedObjectIsReachedOnlyThroughItsOwner) {
    sheaf_int_object_s *shared = nullptr;
    ASSERT_EQ(newAbstractJDP(&shared, "job-"), 0);
    Obj owner(shared);
    EXPECT_EQ(getAttributeNames(shared), nullptr);
    EXPECT_EQ(cloneObj(shared), nullptr) << "cloned through its owner";
    ASSERT_EQ(setIntegerAttribute(shared, "job-number-up-copies", 3), 0);
    Attr copies(get(shared, "number-up-copies"));
    EXPECT_EQ(hasNextValue(copies.get()), 1);
}

// Fixes both the number and the order of the names. A job has 253 rows of its own at indexes 0 to
// 252, then the 30 shared ones up to 282, which makes 283. Adding a row to any table means
// changing the counts here and in the whole-tree test.
TEST(NameLists, EveryTypeListsItsOwnThenTheSharedNames) {
    std::vector<std::string> j = names(job().get());
    ASSERT_EQ(j.size(), 283u);
    EXPECT_EQ(j[0], "job-anti-aliasing");
    EXPECT_EQ(j[252], "job-use-substitute-color-table");
    EXPECT_EQ(j[253], "job-binding");
    EXPECT_EQ(j[282], "job-trimming");

    // The shared names come without a prefix. Each expected list below is built by putting the
    // owner's prefix before them, so one list serves all owners.
    std::vector<std::string> shared;
    char **list = nullptr;
    ASSERT_EQ(getJDPAttributes(&list), 0);
    for (int i = 0; list[i]; ++i)
        shared.emplace_back(list[i]);
    freeAttributeNames(list);
    ASSERT_EQ(shared.size(), 30u);

    // Three names of its own and 30 shared ones, 33 in all.
    std::vector<std::string> expected = {"page-range-pages", "page-range-process-color-model",
                                         "page-range-page-cells"};
    for (const auto &s : shared)
        expected.push_back("page-range-" + s);
    EXPECT_EQ(names(pageRange().get()), expected);

    // The order is that of the table, not the alphabet: page-cell-rotation stands before
    // page-cell-rotate-policy. Sorting this list would break the comparison.
    expected = {"page-cell-cells",
                "page-cell-clip-box-lower-left-x",
                "page-cell-clip-box-lower-left-y",
                "page-cell-clip-box-units",
                "page-cell-clip-box-upper-right-x",
                "page-cell-clip-box-upper-right-y",
                "page-cell-fit-policy",
                "page-cell-fit-policy-position-x",
                "page-cell-fit-policy-position-y",
                "page-cell-image-shift-back-x",
                "page-cell-image-shift-back-y",
                "page-cell-image-shift-front-x",
                "page-cell-image-shift-front-y",
                "page-cell-marks",
                "page-cell-rotation",
                "page-cell-rotate-policy",
                "page-cell-rotate-to-match-binding-edge",
                "page-cell-sheet-side",
                "page-cell-trim-size-units",
                "page-cell-trim-size-x",
                "page-cell-trim-size-y"};
    for (const auto &s : shared)
        expected.push_back("page-cell-" + s);
    std::vector<std::string> cell = names(pageCell().get());
    EXPECT_EQ(cell, expected);
    // 21 own names plus the 30 shared ones.
    ASSERT_EQ(cell.size(), 51u);
    EXPECT_EQ(cell.back(), "page-cell-trimming");

    std::vector<std::string> doc = names(document().get());
    // 11 own names at indexes 0 to 10, then the 30 shared ones from index 11.
    ASSERT_EQ(doc.size(), 41u);
    EXPECT_EQ(doc[10], "document-separations-to-discard");
    EXPECT_EQ(doc[11], "document-binding");

    std::vector<std::string> jt = names(ticket(job()).get());
    // A ticket has no shared settings, so its 11 names are all there are.
    ASSERT_EQ(jt.size(), 11u);
    EXPECT_EQ(jt.front(), "jt-api-version");
    EXPECT_EQ(jt.back(), "jt-version");
}

// A new job reports exactly two rows as set.
TEST(Job, StartValues) {
    Obj j = job();
    sheaf_int_attr_s **set_list = nullptr;
    getSetAttributes(j.get(), &set_list);
    // These have to be ASSERTs, since the lines below index into the list and would read through
    // null pointers after a failure.
    ASSERT_NE(set_list, nullptr);
    ASSERT_NE(set_list[0], nullptr);
    ASSERT_NE(set_list[1], nullptr);
    // The list ends with null, so a null third entry means that no further row counts as set.
    EXPECT_EQ(set_list[2], nullptr);
    EXPECT_STREQ(getName(set_list[0]), "job-copies");
    EXPECT_EQ(*static_cast<int *>(nextValue(set_list[0])), 1);
    EXPECT_STREQ(getName(set_list[1]), "job-include-pages");
    // Frees the attributes along with the array, so nothing from set_list may be used after this
    // line.
    freeSetAttributesList(set_list);
    EXPECT_EQ(rangeText(j.get(), "job-include-pages"), "0 ~ -1");
}

// Follows the null-terminated list from one entry to ten, then covers wrong types, null arguments
// and a job without documents.
TEST(Job, DocumentList) {
    // Released at once because the job takes the document over. The raw pointer serves only to
    // compare identities.
    sheaf_int_object_s *first = document("one.pdf").release();
    sheaf_int_object_s *raw = nullptr;
    ASSERT_EQ(newJob(&raw, first), 0);
    Obj j(raw);
    sheaf_int_object_s **docs = getDocuments(j.get());
    ASSERT_NE(docs, nullptr);
    EXPECT_EQ(docs[0], first);
    EXPECT_EQ(docs[1], nullptr);

    std::vector<sheaf_int_object_s *> added;
    // Nine additions to the one document already there give ten, enough to make the list grow past
    // a small first allocation if it has one.
    for (int i = 0; i < 9; ++i) {
        added.push_back(document("more.pdf").release());
        ASSERT_EQ(addDocument(j.get(), added.back()), 0);
    }
    // Fetched again because the array read before the additions may no longer be the current one.
    docs = getDocuments(j.get());
    for (size_t i = 0; i < added.size(); ++i)
        EXPECT_EQ(docs[i + 1], added[i]);
    EXPECT_EQ(docs[10], nullptr);

    Obj stray = pageRange();
    // No release() here: a refused object stays with its caller, and stray still destroys it.
    EXPECT_EQ(addDocument(j.get(), stray.get()), 2);
    EXPECT_EQ(addDocument(nullptr, first), 2);
    {
        TraceCapture trace;
        EXPECT_EQ(getDocuments(stray.get()), nullptr);
        EXPECT_TRUE(trace.contains("passed non-job object to getDocuments"));
    }
    sheaf_int_object_s *empty = nullptr;
    ASSERT_EQ(newJobNoDocument(&empty), 0);
    Obj e(empty);
    // No documents means an empty list, not a missing one, so callers can loop without a null
    // check. Null is the answer for an object that is not a job.
    ASSERT_NE(getDocuments(empty), nullptr);
    EXPECT_EQ(getDocuments(empty)[0], nullptr);
    // Using raw again as the output slot costs nothing, because j already owns the first job.
    EXPECT_EQ(newJob(&raw, stray.get()), 2) << "not a document";
    EXPECT_EQ(newJob(nullptr, first), 2);
}

// The clone has to be deep and has to carry values that differ from the start values.
TEST(Job, CloneEqualsSourceAndOwnsItsCopies) {
    Obj j = job();
    Obj plane = thing("cyan");
    sheaf_int_object_s *p = plane.get();
    ASSERT_EQ(setObjectAttribute(j.get(), "job-color-planes", plane.release()), 0);
    ASSERT_EQ(setIntegerAttribute(j.get(), "job-sides", 2), 0);
    // A new job starts with 1 copy. Setting 0 shows that cloning copies the value and does not
    // treat 0 as "leave the start value".
    ASSERT_EQ(setIntegerAttribute(j.get(), "job-copies", 0), 0);
    Obj copy(cloneObj(j.get()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(compareObjects(j.get(), copy.get()), 0);
    Attr copies(get(copy.get(), "job-copies"));
    EXPECT_EQ(*static_cast<int *>(nextValue(copies.get())), 0) << "copies 0 stays 0";
    Attr sides(get(copy.get(), "job-sides"));
    EXPECT_EQ(*static_cast<int *>(nextValue(sides.get())), 2);
    Attr planes(get(copy.get(), "job-color-planes"));
    // A different address shows that the nested object was cloned and not shared.
    EXPECT_NE(sheaf::firstPointer(planes.get()), p);
    // The wrapper on the copy's attribute goes first, then the whole source. Reading "cyan"
    // afterwards shows that the copy does not rest on memory the source owned.
    planes.reset();
    j.reset();
    Attr kept(get(copy.get(), "job-color-planes"));
    EXPECT_EQ(
        text(static_cast<sheaf_int_object_s *>(sheaf::firstPointer(kept.get())), "thing-name"),
        "cyan");
}

TEST(Job, CompareSeesDocumentsRangesAndCells) {
    // Builds from the inside out, cell into range into document into job, and each release() hands
    // the part to its new owner. Job() brings its own "a.pdf", so the document made here is at
    // index 1.
    auto build = [](const char *file, int cell_rotation) {
        Obj j = job();
        Obj doc = document(file);
        Obj r = pageRange();
        Obj c = pageCell();
        EXPECT_EQ(setIntegerAttribute(c.get(), "page-cell-rotation", cell_rotation), 0);
        EXPECT_EQ(setObjectAttribute(r.get(), "page-range-page-cells", c.release()), 0);
        EXPECT_EQ(setObjectAttribute(doc.get(), "document-page-ranges", r.release()), 0);
        EXPECT_EQ(addDocument(j.get(), doc.release()), 0);
        return j;
    };
    Obj a = build("x.pdf", 1);
    // The temporary job lives until the end of the full expression, long enough for the
    // comparison.
    EXPECT_EQ(compareObjects(a.get(), build("x.pdf", 1).get()), 0);
    EXPECT_NE(compareObjects(a.get(), build("y.pdf", 1).get()), 0) << "documents differ";
    EXPECT_NE(compareObjects(a.get(), build("x.pdf", 2).get()), 0) << "page cells differ";
    // One document against two.
    Obj fewer = job();
    EXPECT_NE(compareObjects(a.get(), fewer.get()), 0) << "document counts differ";

    Obj shared = build("x.pdf", 1);
    // Borrowed from the job and changed in place, so the two trees differ in one shared setting of
    // one nested document.
    sheaf_int_object_s *doc = getDocuments(shared.get())[1];
    ASSERT_EQ(setIntegerAttribute(doc, "document-sides", 2), 0);
    EXPECT_NE(compareObjects(a.get(), shared.get()), 0) << "shared settings of a document differ";
}

// Separates three states: a row with no value, a start value, and a start value that was removed.
TEST(Document, StartValuesAndClone) {
    Obj unnamed = document(nullptr);
    Attr file(get(unnamed.get(), "document-file-name"));
    ASSERT_TRUE(file);
    // The attribute itself exists, as asserted above. Only its value count is 0.
    EXPECT_EQ(getNumValues(file.get()), 0);
    EXPECT_EQ(rangeText(unnamed.get(), "document-include-pages"), "0 ~ -1");

    Obj d = document("in.pdf");
    ASSERT_EQ(setIntegerAttribute(d.get(), "document-sides", 1), 0);
    // Null removes the start range "0 ~ -1". Cloning must not bring it back merely because a newly
    // built document has it.
    ASSERT_EQ(setObjectAttribute(d.get(), "document-include-pages", nullptr), 0);
    Obj copy(cloneObj(d.get()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(text(copy.get(), "document-file-name"), "in.pdf");
    EXPECT_EQ(rangeText(copy.get(), "document-include-pages"), "(none)") << "unset stays unset";
    EXPECT_EQ(compareObjects(d.get(), copy.get()), 0);
    // Changing only the copy shows that equality depends on the shared settings as well as the
    // document's own rows.
    ASSERT_EQ(setIntegerAttribute(copy.get(), "document-sides", 2), 0);
    EXPECT_NE(compareObjects(d.get(), copy.get()), 0);
}

// Covers both ways to give the pages: null for the default, and an explicit range.
TEST(PageRange, PagesMediaAndClone) {
    Obj media = thing("A4");
    sheaf_int_object_s *m = media.get();
    Obj r = pageRange(media.release());
    EXPECT_EQ(rangeText(r.get(), "page-range-pages"), "0 ~ -1");
    Attr got(get(r.get(), "page-range-media"));
    EXPECT_EQ(sheaf::firstPointer(got.get()), m);

    sheaf_int_object_s *raw = nullptr;
    ASSERT_EQ(newPageRange(&raw, range(2, 5), nullptr), 0);
    Obj given(raw);
    EXPECT_EQ(rangeText(given.get(), "page-range-pages"), "2 ~ 5");
    ASSERT_EQ(setIntegerAttribute(given.get(), "page-range-sides", 2), 0);
    Obj copy(cloneObj(given.get()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(rangeText(copy.get(), "page-range-pages"), "2 ~ 5");
    Attr sides(get(copy.get(), "page-range-sides"));
    EXPECT_EQ(*static_cast<int *>(nextValue(sides.get())), 2);
    EXPECT_EQ(compareObjects(given.get(), copy.get()), 0);
    // The two differ in pages, 2 to 5 against the default, as well as in media and sides.
    EXPECT_NE(compareObjects(given.get(), r.get()), 0);
    EXPECT_EQ(newPageRange(nullptr, nullptr, nullptr), 2);
}

// Here the range is required, unlike in newPageRange, so null is refused even with a valid output
// slot.
TEST(PageCell, CellsAndClone) {
    EXPECT_EQ(newPageCellInfo(nullptr, nullptr), 2);
    sheaf_int_object_s *raw = nullptr;
    EXPECT_EQ(newPageCellInfo(&raw, nullptr), 2);
    Obj c = pageCell();
    EXPECT_EQ(rangeText(c.get(), "page-cell-cells"), "0 ~ 1");
    ASSERT_EQ(setDoubleAttribute(c.get(), "page-cell-trim-size-x", 210.0), 0);
    ASSERT_EQ(setIntegerAttribute(c.get(), "page-cell-sides", 1), 0);
    Obj copy(cloneObj(c.get()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(rangeText(copy.get(), "page-cell-cells"), "0 ~ 1");
    EXPECT_EQ(compareObjects(c.get(), copy.get()), 0);
    // 1 becomes 2 in the copy alone, so a comparison that skipped the shared settings would still
    // report the cells as equal.
    ASSERT_EQ(setIntegerAttribute(copy.get(), "page-cell-sides", 2), 0);
    EXPECT_NE(compareObjects(c.get(), copy.get()), 0);
}

// A destroy function checks the type of its argument first. With a foreign object it writes one
// line and frees nothing.
TEST(Destroy, WrongTypesOnlyTrace) {
    struct Case {
        void (*fn)(sheaf_int_object_s *);
        const char *line;
    } cases[] = {
        {destroyJob, "passed invalid object to destroyJob\n"},
        {destroyDocument, "passed invalid object to destroyDocument\n"},
        {destroyPageRange, "passed invalid object to destroyPageRange\n"},
        {destroyPageCell, "passed invalid object to destroyPageCell\n"},
        {destroyAbstractJDP, "passed invalid object to destroyAbstractJDP\n"},
        {destroyJobTicketInfo, "invalid object passed to destroyJobTicketInfo\n"},
    };
    // One object goes through all six functions, so if one of them freed it, the later calls would
    // already be working on dead memory.
    Obj other = thing("x");
    for (const Case &c : cases) {
        TraceCapture trace;
        c.fn(other.get());
        EXPECT_TRUE(trace.contains(c.line)) << c.line;
    }
    // Reading the name back shows that the thing is still whole. Its wrapper then destroys it
    // once, the proper way.
    EXPECT_EQ(text(other.get(), "thing-name"), "x");
}

// Covers the texts a new ticket holds, its read-only rows, and the calls that refuse an object of
// the wrong type.
TEST(Ticket, StartValues) {
    Obj t = ticket(job());
    EXPECT_EQ(text(t.get(), "jt-syntax-version"), "1.4");
    EXPECT_EQ(text(t.get(), "jt-api-version"), "1.4.10 Drop 304");
    EXPECT_EQ(text(t.get(), "jt-charset"), "UTF-8");
    EXPECT_EQ(text(t.get(), "jt-type"), "JDF");
    // Status 3 means the row is read-only. The next line checks that the old text is still there.
    EXPECT_EQ(setStringAttribute(t.get(), "jt-syntax-version", "2.0"), 3);
    EXPECT_EQ(text(t.get(), "jt-syntax-version"), "1.4");
    // Jt-type may be unset, in contrast to jt-jdf-node-id, which refuses null.
    EXPECT_EQ(setStringAttribute(t.get(), "jt-type", nullptr), 0);
    EXPECT_EQ(text(t.get(), "jt-type"), "(none)");
    ASSERT_NE(getReadEnv(t.get()), nullptr);
    // Only the ticket has a read environment. The job inside it answers null.
    EXPECT_EQ(getReadEnv(getJob(t.get())), nullptr);

    sheaf_int_object_s *raw = nullptr;
    Obj d = document();
    // The refused document stays with d, just as the temporary job on the next line stays with its
    // wrapper and is freed at the end of the statement.
    EXPECT_EQ(newJobTicketInfoFromJob(&raw, d.get()), 2);
    EXPECT_EQ(newJobTicketInfoFromJob(nullptr, job().get()), 2);
    TraceCapture trace;
    EXPECT_EQ(getJob(d.get()), nullptr);
    EXPECT_TRUE(trace.contains("passed non-job ticket info object to getJob"));
}

// Equality has to go past the ticket's own rows into the job. The clone then has to carry a
// changed job, a removed value and an added one.
TEST(Ticket, CompareSeesTheJobs) {
    Obj a = ticket(job());
    Obj b = ticket(job());
    EXPECT_EQ(compareObjects(a.get(), b.get()), 0);
    // GetJob lends a pointer into the ticket, so this changes the ticket's job from its start
    // value of 1 copy to 3.
    ASSERT_EQ(setIntegerAttribute(getJob(b.get()), "job-copies", 3), 0);
    EXPECT_NE(compareObjects(a.get(), b.get()), 0) << "equal jt- rows, different jobs";
    ASSERT_EQ(setStringAttribute(getJob(a.get()), "job-name", "x"), 0);
    // A new ticket has "JDF" here, so the clone has to carry over the removal instead of starting
    // again from that value.
    ASSERT_EQ(setStringAttribute(a.get(), "jt-type", nullptr), 0);
    ASSERT_EQ(setStringAttribute(a.get(), "jt-comment", "note"), 0);
    Obj c(cloneObj(a.get()));
    ASSERT_TRUE(c);
    EXPECT_EQ(compareObjects(a.get(), c.get()), 0);
    EXPECT_NE(getJob(c.get()), getJob(a.get()));
    EXPECT_EQ(text(c.get(), "jt-type"), "(none)") << "unset stays unset";
    EXPECT_EQ(text(c.get(), "jt-comment"), "note");
    EXPECT_EQ(text(c.get(), "jt-syntax-version"), "1.4");
}

namespace {

/* A holder of the special sheets' media rows, standing in for the sheet
 * objects. */
struct Holder {
    void **insert_sheet_media;
    void **separator_sheet_media;
    void **banner_sheet_media;
};
// The row of nulls ends the table and has to stay last. Each offset has to name the member that
// belongs to the attribute on its line.
const sheaf_attr_info_s kHolderInfo[] = {
    {"insert-sheet-media", offsetof(Holder, insert_sheet_media), VT_OBJECT, 0, 0},
    {"separator-sheet-media", offsetof(Holder, separator_sheet_media), VT_OBJECT, 0, 0},
    {"banner-sheet-media", offsetof(Holder, banner_sheet_media), VT_OBJECT, 0, 0},
    {nullptr, 0, nullptr, 0, 0},
};
// Declared ahead because kHolder stores this function's address while its body needs kHolder.
void destroyHolder(sheaf_int_object_s *);
sheaf_int_attr_s *getHolder(void *d, const char *n) {
    // The rows are stored under their full names, so the same name is passed for both name
    // arguments.
    return genericGet(kHolderInfo, d, n, n);
}
int setHolder(void *d, sheaf_int_attr_s *a) {
    return genericSet(kHolderInfo, d, getName(a), a);
}
// The 4 matches the length of kHolderInfo with its closing row, so the two have to change
// together.
const sheaf::TypeDesc kHolder = {"TEST_HOLDER", kHolderInfo,   4,         sizeof(Holder), nullptr,
                                 nullptr,       destroyHolder, getHolder, setHolder,      nullptr,
                                 nullptr};
void destroyHolder(sheaf_int_object_s *o) {
    sheaf::typeDestroy(kHolder, o, "destroyHolder");
}

// Gives back a raw object for use in attribute values and void pointer arrays. The media becomes
// part of the holder.
sheaf_int_object_s *holder(const char *row, sheaf_int_object_s *media) {
    sheaf_int_object_s *h = nullptr;
    EXPECT_EQ(sheaf::typeNew(kHolder, &h), 0);
    EXPECT_EQ(setObjectAttribute(h, row, media), 0);
    return h;
}

sheaf_int_object_s *media(const char *name) {
    sheaf_int_object_s *m = nullptr;
    EXPECT_EQ(newMedia(&m, name), 0);
    return m;
}

// The cover media sits under binding-media, one level below the job, so a media search has to look
// inside bindings to find it.
sheaf_int_object_s *binding(sheaf_int_object_s *cover) {
    sheaf_int_object_s *b = nullptr;
    EXPECT_EQ(newBinding(&b, SHEAF_BINDING_COVER_APPLICATION_PARAMS, 0), 0);
    EXPECT_EQ(setObjectAttribute(b, "binding-media", cover), 0);
    return b;
}

} // namespace

// Sameness is judged by content and not by address, since every media("A4") call makes a separate
// object. The search meets A4, A4 again in the binding, tab, A4, blue, tab and A3, and keeps A4,
// tab, blue and A3.
TEST(Ticket, GetMediaListsEachMediaOnce) {
    Obj j = job();
    sheaf_int_object_s *job_media = media("A4");
    sheaf_int_object_s *tab_media = media("tab");
    sheaf_int_object_s *separator_media = media("blue");
    sheaf_int_object_s *range_media = media("A3");
    ASSERT_EQ(setObjectAttribute(j.get(), "job-media", job_media), 0);
    ASSERT_EQ(setObjectAttribute(j.get(), "job-binding", binding(media("A4"))), 0);
    // The arrays handed to setObjectsAttribute end with null, which is how their length is known.
    void *inserts[] = {holder("insert-sheet-media", tab_media),
                       holder("insert-sheet-media", media("A4")), nullptr};
    ASSERT_EQ(setObjectsAttribute(j.get(), "job-insert-sheets", inserts), 0);
    ASSERT_EQ(setObjectAttribute(j.get(), "job-separator-sheets",
                                 holder("separator-sheet-media", separator_media)),
              0);
    // The first range repeats "tab", the second has no media and adds nothing, and the third
    // brings the only new one.
    void *ranges[] = {pageRange(media("tab")).release(), pageRange().release(),
                      pageRange(range_media).release(), nullptr};
    ASSERT_EQ(setObjectsAttribute(j.get(), "job-page-ranges", ranges), 0);
    // The raw media pointers stay usable after the move, because the ticket now owns the job and
    // everything below it.
    Obj t = ticket(std::move(j));

    sheaf_int_object_s **list = nullptr;
    ASSERT_EQ(getMedia(t.get(), &list), 0);
    std::vector<sheaf_int_object_s *> got;
    for (int i = 0; list[i]; ++i)
        got.push_back(list[i]);
    // Frees the array only. The media still belong to the ticket, which is why the pointers
    // gathered in got can be compared afterwards.
    EXPECT_EQ(freeMediaList(list), 0);
    // Comparing addresses also pins which of several equal media is kept, the one met first, and
    // the order of the list.
    std::vector<sheaf_int_object_s *> expected = {job_media, tab_media, separator_media,
                                                  range_media};
    EXPECT_EQ(got, expected);

    Obj bare = ticket(job());
    ASSERT_EQ(getMedia(bare.get(), &list), 0);
    // No media gives a list whose first entry is null, not a null list.
    EXPECT_EQ(list[0], nullptr);
    freeMediaList(list);
    EXPECT_EQ(getMedia(getJob(bare.get()), &list), 2);
    EXPECT_EQ(getMedia(bare.get(), nullptr), 2);
}

namespace {

/* An extension whose data record is a counter, compared unequal when the
 * counters of both sides were marked so. */
int gExtensionCompare = 0;
// The memory is zeroed and has to be given back with free, which destroyExtension does.
void *createExtension() {
    return std::calloc(1, sizeof(int));
}
// Releases the data record alone. The object around it is not freed here.
void destroyExtension(sheaf_int_object_s *o) {
    std::free(getData(o));
}
// Null for every name sends each read on to the object behind the extension.
sheaf_int_attr_s *getExtension(void *, const char *) {
    return nullptr;
}
// This status tells the caller that the name is not handled here, so the search goes on to the
// base object. Any success code would swallow the value.
int setExtension(void *, sheaf_int_attr_s *) {
    return SHEAF_ERR_UNKNOWN_ATTR;
}
// Ignores both objects and returns the global, so a test can recognise its own number in the
// result and know that this function was called.
int compareExtension(sheaf_int_object_s *, sheaf_int_object_s *) {
    return gExtensionCompare;
}

// Puts the process-wide extension tables back after each test.
class Extensions : public ::testing::Test {
  protected:
    // Runs even when an ASSERT ended the test early. With an entry left in slot 0, jobs and
    // tickets of later tests would be created with an extension in front.
    void TearDown() override {
        job_extension_functions[0] = sheaf_extension_entry_s{};
        job_ticket_info_extension_functions[0] = sheaf_extension_entry_s{};
        gExtensionCompare = 0;
    }
    static sheaf_extension_entry_s entry() {
        // Value-initialised, so members not assigned below are zero or null.
        sheaf_extension_entry_s e{};
        e.create = createExtension;
        e.destroy = destroyExtension;
        e.get = getExtension;
        e.set = setExtension;
        e.compare = compareExtension;
        return e;
    }
};

} // namespace

// With an extension registered, the constructors hand out the extension object and the base is
// reached with getParent. Calls made on either one have to end in the same data.
TEST_F(Extensions, StandInFrontOfJobAndTicket) {
    // Has to come before newJob and the ticket, because the entry takes effect while an object is
    // being created.
    job_extension_functions[0] = entry();
    job_ticket_info_extension_functions[0] = entry();
    Obj d = document();
    sheaf_int_object_s *doc = d.get();
    sheaf_int_object_s *raw = nullptr;
    ASSERT_EQ(newJob(&raw, d.release()), 0);
    EXPECT_EQ(getIsExtension(raw), 1);
    EXPECT_EQ(getDocuments(raw)[0], doc);
    ASSERT_EQ(setIntegerAttribute(raw, "job-sides", 1), 0) << "set walks past the extension";
    Obj t = ticket(Obj(raw));
    EXPECT_EQ(getIsExtension(t.get()), 1);
    EXPECT_EQ(getJob(t.get()), raw);
    EXPECT_NE(getReadEnv(t.get()), nullptr);

    sheaf_int_object_s *base = getParent(t.get());
    sheaf_int_object_s *other = nullptr;
    // The clone starts from the base object and not from t, yet the result has to equal the
    // extended ticket.
    ASSERT_EQ(cloneJobTicket(&other, base), 0);
    Obj copy(other);
    EXPECT_EQ(compareObjects(t.get(), copy.get()), 0);
    // Raised only after the equal comparison above. The data has not changed, so a result of 5 can
    // only come from the extension.
    gExtensionCompare = 5;
    // Both arguments are base objects, which shows that the comparison finds its way from the base
    // to the extension.
    EXPECT_EQ(compareJobs(getParent(raw), getParent(getJob(copy.get()))), 5);
    // A base object against an extended one: the two sides need not be of the same form.
    EXPECT_EQ(compareJobTicketInfos(base, copy.get()), 5);
}

namespace {

using ObjectFor = std::function<void *(const std::string &)>;

/* Fills every row of an object's list with a value its checks accept. */
void fill(sheaf_int_object_s *obj, const ObjectFor &object_for) {
    for (const std::string &name : names(obj)) {
        Attr row(get(obj, name.c_str()));
        ASSERT_TRUE(row) << name;
        std::string type = getValueType(row.get());
        // Stays -1 for a type without a branch, so a new value type makes the final check fail
        // instead of being skipped.
        int status = -1;
        if (type == VT_INTEGER) {
            // 1 fits every integer rule in use: it is a valid boolean, above 0, and inside ranges
            // such as 1 to 50 and 0 to 11.
            status = setIntegerAttribute(obj, name.c_str(), 1);
        } else if (type == VT_DOUBLE) {
            // 0.5 lies between 0 and 1 and is above 0, so it passes both the level checks and the
            // size checks.
            status = setDoubleAttribute(obj, name.c_str(), 0.5);
        } else if (type == VT_STRING) {
            // "text" has no spaces, begins with a letter and stays within 8 characters, which
            // satisfies the other string rules. A checksum needs exactly 32 hexadecimal digits.
            const char *value =
                name == "document-checksum" ? "00112233445566778899aabbccddeeff" : "text";
            status = setStringAttribute(obj, name.c_str(), value);
        } else if (type == VT_INTEGER_LIST) {
            sheaf_int_attr_s *list = nullptr;
            newAttribute(&list, name.c_str(), VT_INTEGER_LIST, nullptr);
            for (int v : {3, 1, 2})
                addValue(list, &v);
            status = set(obj, list);
            // Set() leaves the attribute with its caller. The values in the branches below are
            // different: they are handed over to the object and not freed here.
            destroyAttribute(list);
        } else if (type == VT_RANGE) {
            status = setObjectAttribute(obj, name.c_str(), range(1, 4));
        } else if (type == VT_DATE_TIME) {
            sheaf_int_date_time_s *dt = nullptr;
            newDateTime(&dt, 10, 20, 30, 4, 5, 2011, 2);
            status = setObjectAttribute(obj, name.c_str(), dt);
        } else if (type == VT_START_PAGE) {
            sheaf_int_start_page_s *sp = nullptr;
            newStartPage(&sp, 3, 2);
            status = setObjectAttribute(obj, name.c_str(), sp);
        } else if (type == VT_MODIFIED) {
            sheaf_int_modified_s *m = nullptr;
            newModified(&m, nullptr, "someone");
            status = setObjectAttribute(obj, name.c_str(), m);
        } else if (type == VT_OBJECT) {
            status = setObjectAttribute(obj, name.c_str(), object_for(name));
        }
        // These two rows refuse every set with 3, so they keep their start texts and are expected
        // to fail.
        bool read_only = name == "jt-api-version" || name == "jt-syntax-version";
        ASSERT_EQ(status, read_only ? 3 : 0) << name << " " << type;
    }
}

// The length test comes first, since size() - n would wrap around for a tail longer than s. For
// "job-media" and "media" the comparison starts at 9 - 5 = 4.
bool endsWith(const std::string &s, const char *tail) {
    size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

/* Objects for the object rows: filled page ranges and cells, media and
 * bindings where those belong, named things elsewhere. */
void *valueFor(const std::string &name) {
    if (endsWith(name, "page-cells")) {
        Obj cell = pageCell();
        fill(cell.get(), valueFor);
        return cell.release();
    }
    if (endsWith(name, "page-ranges")) {
        Obj r = pageRange();
        fill(r.get(), valueFor);
        return r.release();
    }
    if (endsWith(name, "media") || endsWith(name, "medias")) return media(name.c_str());
    if (endsWith(name, "binding")) return binding(media("cover"));
    return thing(name.c_str()).release();
}

/* A ticket whose job, documents, page ranges and page cells hold a value
 * in every row. */
Obj filledTicket(int documents) {
    Obj j = job();
    fill(j.get(), valueFor);
    fill(getDocuments(j.get())[0], valueFor);
    for (int i = 1; i < documents; ++i) {
        Obj d = document();
        fill(d.get(), valueFor);
        EXPECT_EQ(addDocument(j.get(), d.release()), 0);
    }
    Obj t = ticket(std::move(j));
    fill(t.get(), valueFor);
    return t;
}

} // namespace

// Every row of every level is set, so a row that clone or compare forgets shows up as a
// difference, and ownership errors show up when the trees are destroyed.
TEST(WholeTree, FilledTicketClonesComparesAndDestroys) {
    Obj source = filledTicket(3);
    sheaf_int_attr_s **set_list = nullptr;
    getSetAttributes(getJob(source.get()), &set_list);
    int n = 0;
    while (set_list && set_list[n])
        ++n;
    freeSetAttributesList(set_list);
    // 253 job rows plus 30 shared ones, the same total as the name list.
    EXPECT_EQ(n, 283) << "every job row and shared row reads as set";

    Obj copy(cloneObj(source.get()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(compareObjects(source.get(), copy.get()), 0);
    // Compared in both directions, because a check that walks only one side's values could miss
    // extras on the other.
    EXPECT_EQ(compareObjects(copy.get(), source.get()), 0);
    // The second clone is made from the first after the original is gone, so anything still
    // borrowed from the original would be found here.
    source.reset();

    Obj second(cloneObj(copy.get()));
    ASSERT_TRUE(second);
    EXPECT_EQ(compareObjects(copy.get(), second.get()), 0);

    /* one value deep down: a page cell of a page range of the last document */
    sheaf_int_object_s *doc = getDocuments(getJob(second.get()))[2];
    Attr ranges(get(doc, "document-page-ranges"));
    auto *r = static_cast<sheaf_int_object_s *>(sheaf::firstPointer(ranges.get()));
    Attr cells(get(r, "page-range-page-cells"));
    auto *cell = static_cast<sheaf_int_object_s *>(sheaf::firstPointer(cells.get()));
    // Fill() stored 1 here, so 2 is a real change. The pointers lead into the second tree itself,
    // and the comparison has to go down through job, document, range and cell to notice it.
    ASSERT_EQ(setIntegerAttribute(cell, "page-cell-sides", 2), 0);
    EXPECT_NE(compareObjects(copy.get(), second.get()), 0);
}
