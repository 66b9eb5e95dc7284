// Helpers shared by libsheaf's tests: a small object type over the generic
// engine and a trace capture.
#ifndef SHEAF_TEST_SUPPORT_H
#define SHEAF_TEST_SUPPORT_H

#include "sheaf_internal.h"

#include <string>
#include <vector>

namespace sheaf_test {

/* Collects callback trace messages while alive. */
class TraceCapture {
  public:
    explicit TraceCapture(int level = 1);
    ~TraceCapture();
    const std::vector<std::string> &lines() const;
    bool contains(const std::string &text) const;
    void clear();
};

/* "TEST_THING": one row of every kind, a check on "thing-count" (0..10,
 * else "Attempted to set %s to %i\n"), "thing-name" must not be blank. */
int newThing(sheaf_int_object_s **out);
extern const char kThingType[];

} // namespace sheaf_test

#endif
