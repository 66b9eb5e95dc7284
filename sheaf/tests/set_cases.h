// Tables of set cases for the object types' value checks: the value to
// set, the status the set answers and the line it traces.
#ifndef SHEAF_TEST_SET_CASES_H
#define SHEAF_TEST_SET_CASES_H

#include "test_support.h"

#include <memory>
#include <string>

namespace set_cases {

struct ObjDeleter {
    void operator()(sheaf_int_object_s *o) const { destroy(o); }
};
struct AttrDeleter {
    void operator()(sheaf_int_attr_s *a) const { destroyAttribute(a); }
};
using Obj = std::unique_ptr<sheaf_int_object_s, ObjDeleter>;
using Attr = std::unique_ptr<sheaf_int_attr_s, AttrDeleter>;

/* How the value travels: setIntegerAttribute, setDoubleAttribute or
 * setStringAttribute (a text of none sets no value). */
enum class Kind { Int, Real, Text };

struct SetCase {
    const char *attr;
    Kind kind;
    double number;
    const char *text;
    int status;
    const char *trace; /* the check's line, or none when none may be traced */
};

/* Sets the case's value on the object and checks the status, the trace
 * and, for a refusal, that the stored value did not change. */
void runSetCase(sheaf_int_object_s *obj, const SetCase &c);

/* True when the attribute reads as set (hasNextValue after get). */
bool isSet(sheaf_int_object_s *obj, const char *name);
/* The stored number or text of an attribute. */
double number(sheaf_int_object_s *obj, const char *name);
std::string text(sheaf_int_object_s *obj, const char *name);
/* The first object value of an attribute (lent), or none. */
sheaf_int_object_s *objectValue(sheaf_int_object_s *obj, const char *name);
/* How many attributes of an object hold a value (getSetAttributes). */
int countSet(sheaf_int_object_s *obj);
/* How many names a list holds; frees the list. */
int countNames(char **names);

} // namespace set_cases

#endif
