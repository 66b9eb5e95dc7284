// The attribute engine, attributes and the by-name interface, over a small
// test type with one row of every kind.
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

using sheaf_test::newThing;
using sheaf_test::TraceCapture;

namespace {

// unique_ptr skips its deleter for a null pointer, so destroy is not called when a factory below
// returned nothing.
struct ObjDeleter {
    void operator()(sheaf_int_object_s *o) const { destroy(o); }
};
// Frees the attribute but not the objects it refers to; those are lent and need an owner of their
// own.
struct AttrDeleter {
    void operator()(sheaf_int_attr_s *a) const { destroyAttribute(a); }
};
using Obj = std::unique_ptr<sheaf_int_object_s, ObjDeleter>;
using Attr = std::unique_ptr<sheaf_int_attr_s, AttrDeleter>;

Obj thing() {
    sheaf_int_object_s *o = nullptr;
    EXPECT_EQ(newThing(&o), 0);
    return Obj(o);
}

// The first value is passed by address and must be of the kind the type text names: an int for
// VT_INTEGER, a double for VT_DOUBLE, the object itself for VT_OBJECT. Null creates the attribute
// without a value.
Attr attr(const char *name, const char *type, void *first = nullptr) {
    sheaf_int_attr_s *a = nullptr;
    EXPECT_EQ(newAttribute(&a, name, type, first), 0);
    return Attr(a);
}

Attr stringsAttr(const char *name, std::initializer_list<const char *> texts) {
    Attr a = attr(name, VT_STRING);
    for (const char *t : texts)
        addValue(a.get(), const_cast<char *>(t));
    return a;
}

} // namespace

// Two questions are kept apart: getNumValues counts what is stored, hasNextValue asks whether it
// reads as set. A stored 0 with default 0 gives 1 and 0, and nextValue still hands out the hidden
// value.
TEST(Attribute, NotSetRuleHidesTheDefault) {
    int zero = 0;
    Attr a = attr("a", VT_INTEGER, &zero);
    setHasNotSetValue(a.get(), 1);
    setDefaultNotSetValue(a.get(), 0);
    EXPECT_EQ(getNumValues(a.get()), 1);
    EXPECT_EQ(hasNextValue(a.get()), 0);
    ASSERT_NE(nextValue(a.get()), nullptr);

    // The same rule for doubles. NaN equals nothing, not even itself, so it cannot match the
    // default -1 and counts as a real value.
    double minus = -1.0, nan = NAN;
    Attr d = attr("d", VT_DOUBLE, &minus);
    setHasNotSetValue(d.get(), 1);
    setDefaultNotSetValue(d.get(), -1.0);
    EXPECT_EQ(hasNextValue(d.get()), 0);
    Attr n = attr("n", VT_DOUBLE, &nan);
    setHasNotSetValue(n.get(), 1);
    setDefaultNotSetValue(n.get(), -1.0);
    EXPECT_EQ(hasNextValue(n.get()), 1) << "NaN is never the default";

    Attr empty = attr("e", VT_INTEGER);
    EXPECT_EQ(getNumValues(empty.get()), 0);
    EXPECT_EQ(hasNextValue(empty.get()), 0);
}

TEST(Attribute, SingleValueTypesRefuseASecondValue) {
    int one = 1, two = 2;
    Attr a = attr("a", VT_INTEGER, &one);
    // The refusal leaves the attribute as it was: still one value, still the first one.
    EXPECT_EQ(addValue(a.get(), &two), 3);
    EXPECT_EQ(getNumValues(a.get()), 1);
    EXPECT_EQ(*static_cast<int *>(nextValue(a.get())), 1);
}

TEST(Attribute, GrowsAndReadsBackInOrder) {
    const char *texts[] = {"one", "two", "three", "four", "five", "six"};
    Attr a = attr("a", VT_STRING);
    for (const char *t : texts)
        ASSERT_EQ(addValue(a.get(), const_cast<char *>(t)), 0);
    // Six values end in room for ten, so the storage grows ahead of need. A change to the growth
    // step has to change this number.
    EXPECT_EQ(a->capacity, 10);
    // Reading moves a position kept inside the attribute, so a walk from the first value starts
    // with a reset. Past the last value nextValue gives null, unlike the hidden default, which it
    // still returns.
    resetIterator(a.get());
    for (const char *t : texts) {
        ASSERT_EQ(hasNextValue(a.get()), 1);
        EXPECT_STREQ(static_cast<char *>(nextValue(a.get())), t);
    }
    EXPECT_EQ(hasNextValue(a.get()), 0);
    EXPECT_EQ(nextValue(a.get()), nullptr);
}

// Order does not matter, but the number of repeats does. In {a, b} against {a, a} the lengths
// match and every text on the right occurs on the left, yet the second a finds no partner left, so
// the answer is 0.
TEST(Attribute, MultisetEquality) {
    struct Case {
        std::initializer_list<const char *> a, b;
        int equal;
    } cases[] = {
        {{"a", "b", "a"}, {"a", "a", "b"}, 1},
        {{"a", "b"}, {"a", "a"}, 0},
        {{}, {}, 1},
        {{"a"}, {"a", "a"}, 0},
    };
    for (const auto &c : cases) {
        Attr a = stringsAttr("x", c.a), b = stringsAttr("x", c.b);
        EXPECT_EQ(attributesEqual(a.get(), b.get()), c.equal);
    }
    Attr named = stringsAttr("y", {"a"}), other = stringsAttr("x", {"a"});
    EXPECT_EQ(attributesEqual(named.get(), other.get()), 0) << "names differ";
    // Two missing attributes count as equal; one missing attribute equals nothing.
    EXPECT_EQ(attributesEqual(nullptr, nullptr), 1);
    EXPECT_EQ(attributesEqual(named.get(), nullptr), 0);
}

TEST(Attribute, IntegerListWalkEndsAtTheDefault) {
    Attr a = attr("l", VT_INTEGER_LIST);
    // Each value is passed as the address of the loop variable, which is gone when the walk
    // starts, so addValue has to copy the int.
    for (int v : {3, 0, 5})
        addValue(a.get(), &v);
    setHasNotSetValue(a.get(), 1);
    setDefaultNotSetValue(a.get(), 0);
    int seen = 0;
    // The walk over 3, 0, 5 stops at the 0 because it equals the default, and the 5 behind it is
    // not reached. Hence one pass, with value 3.
    while (hasNextValue(a.get())) {
        EXPECT_EQ(*static_cast<int *>(nextValue(a.get())), 3);
        ++seen;
    }
    EXPECT_EQ(seen, 1);
}

TEST(Attribute, CloneCopiesObjectsIntoNewOwners) {
    Obj child = thing();
    setIntegerAttribute(child.get(), "thing-count", 4);
    Attr a = attr("thing-children", VT_OBJECT, child.get());
    sheaf_int_attr_s *raw = nullptr;
    ASSERT_EQ(cloneAttribute(&raw, a.get()), 0);
    Attr copy(raw);
    ASSERT_EQ(getNumValues(copy.get()), 1);
    auto *copied = static_cast<sheaf_int_object_s *>(sheaf::firstPointer(copy.get()));
    EXPECT_NE(copied, child.get());
    // The objects sit at different addresses, so this equality must come from comparing their
    // content.
    EXPECT_EQ(attributesEqual(a.get(), copy.get()), 1);
    destroy(copied); // the clone attribute lends what it copied
}

// get returns a new attribute that the caller owns, which is why each result goes into an Attr.
// The count row stores its default and reads as not set, while the string row starts with no value
// at all.
TEST(Engine, RowsStartAtTheirDefaultsAndReadAsNotSet) {
    Obj o = thing();
    Attr count(get(o.get(), "thing-count"));
    ASSERT_TRUE(count);
    EXPECT_EQ(getNumValues(count.get()), 1);
    EXPECT_EQ(hasNextValue(count.get()), 0);
    Attr flag(get(o.get(), "thing-flag"));
    EXPECT_EQ(*static_cast<int *>(nextValue(flag.get())), 7) << "initial value from init";
    Attr name(get(o.get(), "thing-name"));
    EXPECT_EQ(getNumValues(name.get()), 0);
    EXPECT_EQ(get(o.get(), "no-such"), nullptr);
    EXPECT_EQ(get(o.get(), nullptr), nullptr);
}

// Status 2 means the row exists but refuses the value or its kind; 3 means there is no such row.
// An int widens on a real row, so thing-weight takes 5 and reads back 5.0, but a real on the int
// row thing-count is refused even though 5 would fit.
TEST(Engine, SetChecksAndKinds) {
    Obj o = thing();
    struct Case {
        const char *name;
        const char *type;
        int ivalue;
        int status;
    } cases[] = {
        {"thing-count", VT_INTEGER, 5, 0}, {"thing-count", VT_INTEGER, 11, 2},
        {"thing-count", VT_DOUBLE, 5, 2},  {"thing-weight", VT_INTEGER, 5, 0},
        {"thing-name", VT_INTEGER, 5, 2},  {"thing-children", VT_INTEGER, 5, 2},
        {"no-such-row", VT_INTEGER, 5, 3},
    };
    for (const auto &c : cases) {
        sheaf_int_attr_s *a = nullptr;
        // The value needs a double of its own, since newAttribute reads through an untyped
        // pointer: the address of the int under VT_DOUBLE would be read as the wrong type.
        double dv = c.ivalue;
        newAttribute(&a, c.name, c.type,
                     std::string(c.type) == VT_DOUBLE
                         ? static_cast<void *>(&dv)
                         : static_cast<void *>(const_cast<int *>(&c.ivalue)));
        EXPECT_EQ(set(o.get(), a), c.status) << c.name << " " << c.type;
        // set does not take over the attribute, whether it succeeds or fails, so the caller
        // destroys it in both cases.
        destroyAttribute(a);
    }
    EXPECT_EQ(setStringAttribute(o.get(), "thing-name", "  \t"), 2);
    // The object handed in is o itself, and o is read again below, so this refusal must not
    // release the value it was given.
    EXPECT_EQ(setObjectAttribute(o.get(), "thing-name", o.get()), 2) << "an object on a string row";
    EXPECT_EQ(set(o.get(), nullptr), 2);
    EXPECT_EQ(set(nullptr, nullptr), 2);
    // The 5 from the first case is still there, so neither the refused 11 nor the refused double
    // overwrote it.
    Attr count(get(o.get(), "thing-count"));
    EXPECT_EQ(*static_cast<int *>(nextValue(count.get())), 5);
    Attr weight(get(o.get(), "thing-weight"));
    EXPECT_EQ(*static_cast<double *>(nextValue(weight.get())), 5.0);
}

TEST(Engine, RefusedChecksTraceTheirLine) {
    Obj o = thing();
    TraceCapture trace;
    EXPECT_EQ(setIntegerAttribute(o.get(), "thing-count", 42), 2);
    EXPECT_TRUE(trace.contains("Attempted to set thing-count to 42\n"));
    EXPECT_EQ(setIntegerAttribute(o.get(), "no-such-row", 1), 3);
    EXPECT_TRUE(
        trace.contains("Failed to initialize the attribute no-such-row. NULL attribute info!\n"));
}

// The object lists end with a null entry. The second list repeats c and a from the first, so the
// engine has to compare old and new before it frees: releasing the whole old list first would
// leave the row holding two dead objects.
TEST(Engine, ReplacingAListKeepsRepeatedObjectsAndFreesTheRest) {
    Obj o = thing();
    sheaf_int_object_s *a = nullptr, *b = nullptr, *c = nullptr;
    newThing(&a);
    newThing(&b);
    newThing(&c);
    void *first[] = {a, b, c, nullptr};
    ASSERT_EQ(setObjectsAttribute(o.get(), "thing-children", first), 0);
    void *second[] = {c, a, nullptr}; // b is released, a and c survive
    ASSERT_EQ(setObjectsAttribute(o.get(), "thing-children", second), 0);
    Attr kids(get(o.get(), "thing-children"));
    ASSERT_EQ(getNumValues(kids.get()), 2);
    // The same pointers come back in the new order, so the row stores the objects themselves and
    // not copies.
    EXPECT_EQ(sheaf::pointerAt(kids.get(), 0), c);
    EXPECT_EQ(sheaf::pointerAt(kids.get(), 1), a);
    EXPECT_EQ(setIntegerAttribute(a, "thing-count", 3), 0) << "a is still alive";
}

TEST(Engine, ValueRecordsPastAMissingValueAreFreedByTheirRowsKind) {
    // Value records travel in VT_OBJECT attributes; one that can no longer
    // be stored must be freed as what the row holds, not as an object.
    Obj o = thing();
    sheaf_int_range_s *kept = nullptr, *dropped = nullptr;
    ASSERT_EQ(newRange(&kept, 1, 2), 0);
    ASSERT_EQ(newRange(&dropped, 3, 4), 0);
    Attr pages = attr("thing-pages", VT_OBJECT, kept);
    ASSERT_EQ(addValue(pages.get(), nullptr), 0);
    ASSERT_EQ(addValue(pages.get(), dropped), 0);
    // Storing stops at the null in the middle, so kept becomes the one stored record and the
    // engine frees dropped. The test must not touch or free dropped after this call.
    ASSERT_EQ(set(o.get(), pages.get()), 0);
    Attr back(get(o.get(), "thing-pages"));
    ASSERT_EQ(getNumValues(back.get()), 1);
    EXPECT_EQ(sheaf::pointerAt(back.get(), 0), kept);
}

// The cells are 4, 2, 0, 9 and the row's default is 0, so 4 and 2 are stored and the 9 is lost.
// The attribute itself has no default set, so the cut comes from the row.
TEST(Engine, IntegerListIsStoredUpToItsFirstDefaultCell) {
    Obj o = thing();
    Attr cells = attr("thing-cells", VT_INTEGER_LIST);
    for (int v : {4, 2, 0, 9})
        addValue(cells.get(), &v);
    ASSERT_EQ(set(o.get(), cells.get()), 0);
    Attr back(get(o.get(), "thing-cells"));
    EXPECT_EQ(getNumValues(back.get()), 2);
}

TEST(Engine, ParentChainAnswersWhatTheChildDoesNotKnow) {
    sheaf_int_object_s *parent = nullptr, *child = nullptr;
    newThing(&parent);
    newObject(&child, "TEST_EMPTY", nullptr);
    setParent(child, parent);
    Obj chain(child);
    // The child answers null for a get and 3 for a set, both meaning "not known here", and that
    // sends the request to the parent. The empty destroy function is needed because destroying an
    // object without one traces an error.
    setGetFunction(child, [](void *, const char *) -> sheaf_int_attr_s * { return nullptr; });
    setSetFunction(child, [](void *, sheaf_int_attr_s *) { return 3; });
    setDestroyFunction(child, [](sheaf_int_object_s *) {});
    EXPECT_EQ(setIntegerAttribute(child, "thing-count", 2), 0);
    Attr back(get(child, "thing-count"));
    ASSERT_TRUE(back);
    EXPECT_EQ(*static_cast<int *>(nextValue(back.get())), 2);
    EXPECT_EQ(setIntegerAttribute(child, "thing-count", 99), 2) << "a refusal is not passed on";
}

TEST(Engine, CloneSkipsNotSetRowsAndCompareSeesDifferences) {
    Obj o = thing();
    setIntegerAttribute(o.get(), "thing-count", 3);
    setIntegerAttribute(o.get(), "thing-flag", 0);
    setStringAttribute(o.get(), "thing-name", "x");
    sheaf_int_range_s *r = nullptr;
    ASSERT_EQ(newRange(&r, 0, -1), 0);
    setObjectAttribute(o.get(), "thing-pages", r);
    sheaf_int_object_s *kid = nullptr;
    newThing(&kid);
    setObjectAttribute(o.get(), "thing-children", kid);

    Obj copy(cloneObj(o.get()));
    // A failed clone gives null, and the lines below use the copy without asking again, so the
    // test stops here.
    ASSERT_TRUE(copy);
    EXPECT_EQ(compareObjects(o.get(), copy.get()), 0);
    o.reset(); // the clone owns copies of everything
    EXPECT_EQ(setIntegerAttribute(copy.get(), "thing-count", 4), 0);
    Obj fresh = thing();
    EXPECT_NE(compareObjects(fresh.get(), copy.get()), 0);
    // Two missing objects compare as equal, and one missing object differs from a real one.
    EXPECT_EQ(compareObject(nullptr, nullptr), 0);
    EXPECT_EQ(compareObject(nullptr, fresh.get()), 1);
}

// The third row has the prefix in its middle and must come back whole; a plain search for the text
// would cut it.
TEST(Engine, RemovePrefixOnlyAtTheStart) {
    struct Case {
        const char *prefix, *name, *result;
    } cases[] = {
        {"job-", "job-media", "media"},
        {"job-", "media", "media"},
        {"job-", "document-job-x", "document-job-x"},
        {"job-", "", ""},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(removePrefix(c.prefix, c.name), c.result);
    // A null prefix removes nothing. The expected side is a std::string because EXPECT_EQ on two
    // char pointers would compare addresses and not text.
    EXPECT_EQ(removePrefix(nullptr, "x"), std::string("x"));
}

// An object without functions still answers each call: null for get and clone, 2 for set, and 1
// for compare, even against itself. It stays a raw pointer because the test calls destroy by hand;
// an Obj would destroy it again.
TEST(Engine, MissingOperations) {
    sheaf_int_object_s *bare = nullptr;
    ASSERT_EQ(newObject(&bare, "TEST_BARE", nullptr), 0);
    EXPECT_EQ(callGetFunction(bare, "x"), nullptr);
    EXPECT_EQ(callSetFunction(bare, nullptr), 2);
    EXPECT_EQ(cloneObject(bare), nullptr);
    EXPECT_EQ(compareObject(bare, bare), 1);
    EXPECT_EQ(getIsExtension(bare), 0);
    EXPECT_EQ(isValid(bare, "TEST_BARE"), 1);
    EXPECT_EQ(isValid(bare, "TEST_OTHER"), 0);
    TraceCapture trace;
    destroy(bare);
    EXPECT_TRUE(trace.contains("No destroy function for the provided object.\n"));
}

TEST(Names, ListsAndCounts) {
    char **names = nullptr;
    // The size 3 includes the closing null row, so two names are listed. The table is static,
    // which lets the captureless lambda below use it.
    static const sheaf_attr_info_s table[] = {
        {"a", 0, VT_INTEGER, 0, 0}, {"b", 0, VT_INTEGER, 0, 0}, {nullptr, 0, nullptr, 0, 0}};
    ASSERT_EQ(genericGetAttributes(table, 3, &names), 0);
    EXPECT_EQ(countAttributes(names), 2);
    char **ext = nullptr;
    ASSERT_EQ(
        genericGetAttributesExt(
            table, 3, &ext, [](char ***out) { return genericGetAttributes(table, 3, out); }, "p-"),
        0);
    ASSERT_EQ(countAttributes(ext), 4);
    // The table's own names come first at 0 and 1, so index 2 is the first name of the extension
    // list, a with the prefix p- in front.
    EXPECT_STREQ(ext[2], "p-a");
    freeAttributeNames(names);
    freeAttributeNames(ext);
    EXPECT_EQ(getAttributeNamesFromObjectType("SHEAF_ABSTRACT_JDP"), nullptr);
    EXPECT_EQ(getAttributeNamesFromObjectType(nullptr), nullptr);
    EXPECT_EQ(countAttributes(nullptr), 0);
}

TEST(Trace, LevelsReachTheirSinks) {
    std::vector<std::string> seen;
    {
        TraceCapture trace(0);
        sheaf_trace("internal %d\n", 1);
        EXPECT_TRUE(trace.lines().empty()) << "a level-0 sink ignores the internal trace";
        Obj o = thing();
        setIntegerAttribute(o.get(), "thing-count", 2);
        // Exactly one line: creating the object adds none at this level, and the set traces itself
        // once. The check also guards the index below.
        ASSERT_EQ(trace.lines().size(), 1u);
        EXPECT_EQ(trace.lines()[0], "setIntegerAttribute with object = [object type = TEST_THING], "
                                    "attribute = thing-count, value = 2");
    }
    TraceCapture trace(0);
    Obj o = thing();
    // The values must not reach the trace, whatever the set itself answers, so the statuses are
    // not checked. The line still names the attribute and shows (hidden) in place of the value.
    setStringAttribute(o.get(), "job-pin", "1234");
    setStringAttribute(o.get(), "job-authentication-password", "secret");
    ASSERT_EQ(trace.lines().size(), 2u);
    for (const auto &l : trace.lines()) {
        EXPECT_EQ(l.find("1234"), std::string::npos) << l;
        EXPECT_EQ(l.find("secret"), std::string::npos) << l;
    }
    EXPECT_TRUE(trace.contains("setStringAttribute with object = [object type = TEST_THING], "
                               "attribute = job-pin, value = (hidden)"));
}

TEST(Trace, FileLinesAndErrors) {
    // mkstemp writes the final name over the X characters, so this must be a writable array. Just
    // the name is needed, and the descriptor is closed at once.
    char path[] = "/tmp/sheaf_trace_XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    enableTraceFile(0, path);
    ASSERT_EQ(isFileTraceEnabled(), 1);
    Obj o = thing();
    setIntegerAttribute(o.get(), "thing-count", 1);
    sheaf_trace("hidden at level 0\n");
    enableTraceFile(2, path); // refused: level stays 0
    EXPECT_EQ(getTraceFileLevel(), 0);
    disableTraceFile();
    EXPECT_EQ(getTraceFileLevel(), -1);
    EXPECT_EQ(closeTraceFile(), 1);

    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string line = text.str();
    // "[Mmm dd hh:mm:ss ] message \n"
    ASSERT_GE(line.size(), 19u);
    EXPECT_EQ(line[0], '[');
    // The opening bracket is at 0, "Mmm dd" at 1 to 6, a space at 7 and the time at 8 to 15, so "
    // ] " starts at 16 and the header is 19 characters long. The length check above is needed
    // because substr throws when its start lies past the end.
    EXPECT_EQ(line.substr(16, 3), " ] ");
    EXPECT_NE(line.find("value = 1 \n"), std::string::npos);
    // The search covers the whole file, so a set that traces its value as (hidden) must not be
    // added to this test: it would match as well.
    EXPECT_EQ(line.find("hidden"), std::string::npos);
    std::remove(path);

    // The level and the on state are separate: without a path the level 1 is remembered although
    // nothing is written. The last call resets it for later tests.
    enableTraceFile(1, nullptr); // stores the level, stays off
    EXPECT_EQ(getTraceFileLevel(), 1);
    EXPECT_EQ(isFileTraceEnabled(), 0);
    disableTraceFile();
}

TEST(Trace, FunctionNames) {
    // The name is the last word before the bracket, and text without a bracket comes back whole.
    // Both results are allocated for the caller and released with free.
    char *a = getFunctionName("int __cdecl setIntegerAttribute(int)");
    char *b = getFunctionName("plain");
    EXPECT_STREQ(a, "setIntegerAttribute");
    EXPECT_STREQ(b, "plain");
    std::free(a);
    std::free(b);
    EXPECT_STREQ(stripFunctionSignature("void __cdecl f(x)"), "f(x)");
}

TEST(Switches, StoreTheLow16Bits) {
    // 0x10001 is 65537, and its low 16 bits are 0x0001, so the flag reads 1. The switch belongs to
    // the whole process and is turned off again right after.
    setControlCharacterEncoding(0x10001);
    EXPECT_EQ(getControlCharacterEncodingFlag(), 1);
    setControlCharacterEncoding(0);
    setControlCharacterDecoding(0);
    EXPECT_EQ(getControlCharacterDecodingFlag(), 0);
}
