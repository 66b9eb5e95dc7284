/*
 * Drives the generic engine with a small object type whose table mixes numbers, texts, lists,
 * objects, ranges and dates, and records trace messages for assertions. newThing builds an object
 * from the kThing descriptor, and the get, set, clone, compare and destroy functions pass that
 * same descriptor back to the engine. Trace lines arrive through one callback in one shared list,
 * so only one TraceCapture may be alive at a time.
 */
#include "test_support.h"

#include <cstddef>
#include <cstring>

namespace sheaf_test {

namespace {

std::vector<std::string> g_lines;

void collect(const char *message) {
    // A null message is kept as an empty line, so it still shows up in the count.
    g_lines.emplace_back(message ? message : "");
}

struct Thing {
    int32_t count;
    double weight;
    int32_t flag;
    void **name;
    void **cells;
    void **children;
    void **pages;
    void **when;
};

#define ROW(n, f, t, h, d)                                                                         \
    { n, offsetof(Thing, f), t, h, d }
const sheaf_attr_info_s kThingInfo[] = {
    ROW("thing-count", count, VT_INTEGER, 1, -1),
    ROW("thing-weight", weight, VT_DOUBLE, 1, -1.0),
    ROW("thing-flag", flag, VT_INTEGER, 0, 0),
    ROW("thing-name", name, VT_STRING, 0, 0),
    ROW("thing-cells", cells, VT_INTEGER_LIST, 1, 0),
    ROW("thing-children", children, VT_OBJECT, 0, 0),
    ROW("thing-pages", pages, VT_RANGE, 0, 0),
    ROW("thing-when", when, VT_DATE_TIME, 0, 0),
    {nullptr, 0, nullptr, 0, 0},
};
#undef ROW

int checkThing(void *, const char *name, sheaf_int_attr_s *attr) {
    int v = 0;
    // Values from -1 to 10 pass, while -2 and 11 are refused. When firstInt yields no value the
    // range is not checked.
    if (std::strcmp(name, "thing-count") == 0 && sheaf::firstInt(attr, &v) && (v < -1 || v > 10)) {
        sheaf_trace("Attempted to set %s to %i\n", name, v);
        return SHEAF_ERR_INVALID;
    }
    if (std::strcmp(name, "thing-name") == 0 && sheaf::isBlank(sheaf::firstString(attr))) {
        sheaf_trace("Attempted to set %s to empty string or a string that contains only spaces.\n",
                    name);
        return SHEAF_ERR_INVALID;
    }
    return SHEAF_OK;
}

void initThing(void *data) {
    static_cast<Thing *>(data)->flag = 7;
}

void destroyThing(sheaf_int_object_s *);
sheaf_int_attr_s *getThing(void *, const char *);
int setThing(void *, sheaf_int_attr_s *);
int cloneThing(sheaf_int_object_s **, sheaf_int_object_s *);
int compareThing(sheaf_int_object_s *, sheaf_int_object_s *);

// The 9 covers the eight attribute rows and the null terminator, so it must change together with
// kThingInfo.
const sheaf::TypeDesc kThing = {kThingType,  kThingInfo,   9,        sizeof(Thing), initThing,
                                checkThing,  destroyThing, getThing, setThing,      cloneThing,
                                compareThing};

void destroyThing(sheaf_int_object_s *o) {
    sheaf::typeDestroy(kThing, o, "destroyThing");
}
sheaf_int_attr_s *getThing(void *d, const char *n) {
    return sheaf::typeGet(kThing, d, n);
}
int setThing(void *d, sheaf_int_attr_s *a) {
    return sheaf::typeSet(kThing, d, a);
}
int cloneThing(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeClone(kThing, out, src, nullptr);
}
int compareThing(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kThing, a, b);
}

} // namespace

const char kThingType[] = "TEST_THING";

int newThing(sheaf_int_object_s **out) {
    return sheaf::typeNew(kThing, out);
}

TraceCapture::TraceCapture(int level) {
    g_lines.clear();
    enableTraceCallback(level, collect);
}
TraceCapture::~TraceCapture() {
    // The callback is switched off before the list is cleared, so no line can arrive afterwards.
    disableTraceCallback();
    g_lines.clear();
}
const std::vector<std::string> &TraceCapture::lines() const {
    return g_lines;
}
bool TraceCapture::contains(const std::string &text) const {
    for (const auto &l : g_lines) {
        // The whole line has to match, including its trailing newline; a part of it is not enough.
        if (l == text) return true;
    }
    return false;
}
void TraceCapture::clear() {
    g_lines.clear();
}

} // namespace sheaf_test
