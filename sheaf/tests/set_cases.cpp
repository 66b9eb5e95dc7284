/*
 * Runs one row of a case table against an object and gives the tests short ways to read attributes
 * back. A run reads the old value, captures the trace, sets the new value by its kind, then judges
 * status, trace and, after a refusal, whether the value stayed. The value readers fetch a fresh
 * attribute and free it before they return, so an object pointer they give out still belongs to
 * the object read.
 */
#include "set_cases.h"

#include <gtest/gtest.h>

namespace set_cases {

namespace {

int setValue(sheaf_int_object_s *obj, const SetCase &c) {
    switch (c.kind) {
    case Kind::Int:
        return setIntegerAttribute(obj, c.attr, static_cast<int>(c.number));
    case Kind::Real:
        return setDoubleAttribute(obj, c.attr, c.number);
    case Kind::Text:
        break;
    }
    return setStringAttribute(obj, c.attr, c.text);
}

std::string describe(const SetCase &c) {
    std::string value = c.kind == Kind::Text ? (c.text ? '"' + std::string(c.text) + '"' : "none")
                                             : std::to_string(c.number);
    return std::string(c.attr) + " = " + value;
}

} // namespace

void runSetCase(sheaf_int_object_s *obj, const SetCase &c) {
    // Read before the capture starts, so that nothing this get traces is taken for a line of the
    // set.
    Attr before(get(obj, c.attr));
    sheaf_test::TraceCapture trace;
    EXPECT_EQ(setValue(obj, c), c.status) << describe(c);
    if (c.trace) {
        EXPECT_TRUE(trace.contains(c.trace)) << describe(c) << " should trace " << c.trace;
    } else {
        for (const auto &line : trace.lines())
            EXPECT_EQ(line.rfind("Attempted", 0), std::string::npos) << describe(c) << ": " << line;
    }
    if (c.status != SHEAF_OK) {
        Attr after(get(obj, c.attr));
        EXPECT_EQ(attributesEqual(before.get(), after.get()), 1)
            << describe(c) << " changed the value";
    }
}

bool isSet(sheaf_int_object_s *obj, const char *name) {
    Attr a(get(obj, name));
    return hasNextValue(a.get()) == 1;
}

double number(sheaf_int_object_s *obj, const char *name) {
    Attr a(get(obj, name));
    double v = 0.0;
    EXPECT_TRUE(sheaf::firstNumber(a.get(), &v)) << name;
    return v;
}

std::string text(sheaf_int_object_s *obj, const char *name) {
    Attr a(get(obj, name));
    const char *t = sheaf::firstString(a.get());
    // The marker keeps a missing value apart from an empty text in a failed comparison.
    return t ? t : "(none)";
}

sheaf_int_object_s *objectValue(sheaf_int_object_s *obj, const char *name) {
    Attr a(get(obj, name));
    return static_cast<sheaf_int_object_s *>(sheaf::firstPointer(a.get()));
}

int countSet(sheaf_int_object_s *obj) {
    sheaf_int_attr_s **list = nullptr;
    getSetAttributes(obj, &list);
    int n = 0;
    // The list ends with a null entry and may itself be null, which counts as 0.
    while (list && list[n])
        ++n;
    freeSetAttributesList(list);
    return n;
}

int countNames(char **names) {
    int n = countAttributes(names);
    freeAttributeNames(names);
    return n;
}

} // namespace set_cases
