// Helpers of the object-family tests: owning handles, and a runner for
// tables of {object, attribute, value, expected status, expected trace}.
#ifndef SHEAF_FAMILY_TEST_SUPPORT_H
#define SHEAF_FAMILY_TEST_SUPPORT_H

#include "set_cases.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace sheaf_test {

using set_cases::Attr;
using set_cases::Obj;
struct NamesDeleter {
    void operator()(char **names) const { freeAttributeNames(names); }
};
using Names = std::unique_ptr<char *, NamesDeleter>;

// The object a creating function makes, given its out argument.
template <typename Make> Obj made(Make make) {
    sheaf_int_object_s *o = nullptr;
    EXPECT_EQ(make(&o), 0);
    return Obj(o);
}

// A value to set through the public shortcuts.
struct Val {
    enum Kind { Int, Real, Text, NoText, Texts } kind;
    int i = 0;
    double d = 0;
    const char *s = nullptr;
    std::vector<const char *> list;
};
inline Val I(int v) {
    return {Val::Int, v, 0, nullptr, {}};
}
inline Val R(double v) {
    return {Val::Real, 0, v, nullptr, {}};
}
inline Val S(const char *v) {
    return {Val::Text, 0, 0, v, {}};
}
inline Val NoText() {
    return {Val::NoText, 0, 0, nullptr, {}};
}
inline Val L(std::vector<const char *> v) {
    return {Val::Texts, 0, 0, nullptr, std::move(v)};
}

inline int setVal(sheaf_int_object_s *obj, const char *name, const Val &v) {
    switch (v.kind) {
    case Val::Int:
        return setIntegerAttribute(obj, name, v.i);
    case Val::Real:
        return setDoubleAttribute(obj, name, v.d);
    case Val::Text:
        return setStringAttribute(obj, name, v.s);
    case Val::NoText:
        return setStringAttribute(obj, name, nullptr);
    case Val::Texts: {
        std::vector<char *> texts;
        for (const char *t : v.list)
            texts.push_back(const_cast<char *>(t));
        texts.push_back(nullptr);
        return setStringsAttribute(obj, name, texts.data());
    }
    }
    return -1;
}

// The trace lines other than those destroyAttribute writes for every
// attribute it frees.
inline std::vector<std::string> checkLines(const TraceCapture &trace) {
    std::vector<std::string> out;
    for (const std::string &l : trace.lines()) {
        if (l.rfind(">> entering destroyAttribute", 0) == 0 ||
            l.rfind("\tfreeing attribute", 0) == 0 ||
            l.rfind("<< leaving destroyAttribute", 0) == 0)
            continue;
        out.push_back(l);
    }
    return out;
}

// Whether an attribute of the object reads as set.
inline bool readsSet(sheaf_int_object_s *obj, const char *name) {
    return set_cases::isSet(obj, name);
}

enum Reads { Unset = 0, Set = 1, Either = 2 };

struct SetCase {
    const char *what; // the object, as the factory table names it
    const char *attr;
    Val value;
    int status;
    const char *trace; // the one trace line, or none for a silent set
    Reads reads;       // how the attribute reads after an accepted set
};

using Factory = Obj (*)();
struct NamedFactory {
    const char *what;
    Factory make;
};

// Runs every case on a new object: the status, the exact trace lines,
// that a refused value leaves the object as it was, and how an accepted
// one reads back.
inline void runSetCases(const std::vector<NamedFactory> &factories,
                        const std::vector<SetCase> &cases) {
    for (const SetCase &c : cases) {
        Factory make = nullptr;
        for (const NamedFactory &f : factories) {
            if (std::strcmp(f.what, c.what) == 0) make = f.make;
        }
        ASSERT_NE(make, nullptr) << c.what;
        Obj obj = make();
        Obj before = make();
        ASSERT_TRUE(obj && before) << c.what;
        TraceCapture trace;
        int status = setVal(obj.get(), c.attr, c.value);
        std::vector<std::string> lines = checkLines(trace);
        std::string where = std::string(c.what) + " " + c.attr;
        EXPECT_EQ(status, c.status) << where;
        if (c.trace) {
            EXPECT_EQ(lines, std::vector<std::string>{c.trace}) << where;
        } else {
            EXPECT_TRUE(lines.empty()) << where << ": " << (lines.empty() ? "" : lines[0]);
        }
        if (status != SHEAF_OK) {
            EXPECT_EQ(compareObjects(obj.get(), before.get()), 0) << where << " changed on refusal";
        } else if (c.reads != Either) {
            EXPECT_EQ(readsSet(obj.get(), c.attr), c.reads == Set) << where;
        }
    }
}

// The names a listing function gives, in order.
inline std::vector<std::string> namesOf(int (*list)(char ***)) {
    char **raw = nullptr;
    EXPECT_EQ(list(&raw), 0);
    Names names(raw);
    std::vector<std::string> out;
    for (int i = 0; raw && raw[i]; ++i)
        out.emplace_back(raw[i]);
    return out;
}

inline std::vector<std::string> tableNames(const sheaf_attr_info_s *table) {
    std::vector<std::string> out;
    for (const sheaf_attr_info_s *row = table; row->name; ++row)
        out.emplace_back(row->name);
    return out;
}

// The object's name list has size names, each of which get answers with
// an attribute of that name; get knows no other name.
inline void expectLookups(sheaf_int_object_s *obj, size_t size) {
    const char *type = getObjectType(obj);
    char **raw = getAttributeNames(obj);
    Names names(raw);
    ASSERT_EQ(static_cast<size_t>(countAttributes(raw)), size) << type;
    for (size_t i = 0; i < size; ++i) {
        Attr a(get(obj, raw[i]));
        ASSERT_TRUE(a) << type << " " << raw[i];
        EXPECT_STREQ(getName(a.get()), raw[i]);
    }
    EXPECT_EQ(get(obj, "no-such-attribute"), nullptr) << type;
}

// A date-time of a day of 2020, owned by the caller.
inline sheaf_int_date_time_s *day(int d) {
    sheaf_int_date_time_s *dt = nullptr;
    EXPECT_EQ(newDateTime(&dt, 10, 20, 30, 6, d, 2020, 2), 0);
    return dt;
}

inline sheaf_int_range_s *range(long lower, long upper) {
    sheaf_int_range_s *r = nullptr;
    EXPECT_EQ(newRange(&r, lower, upper), 0);
    return r;
}

// A destroy function given an object of another type only traces.
struct WrongTypeCase {
    void (*destroy_fn)(sheaf_int_object_s *);
    const char *trace;
};
inline void runWrongTypeCases(sheaf_int_object_s *other, const std::vector<WrongTypeCase> &cases) {
    for (const WrongTypeCase &c : cases) {
        TraceCapture trace;
        c.destroy_fn(other);
        EXPECT_EQ(checkLines(trace), std::vector<std::string>{c.trace});
        EXPECT_NE(getData(other), nullptr) << c.trace;
    }
}

} // namespace sheaf_test

#endif
