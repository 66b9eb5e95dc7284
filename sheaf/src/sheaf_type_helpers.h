/*
 * sheaf_type_helpers.h - what the object types share beyond the
 * seven-function pattern: value checks written as rows of data, creating
 * functions that hand back the caller's values when they fail, and clones
 * that copy exactly what the source has set. Not installed.
 */
#ifndef SHEAF_TYPE_HELPERS_H
#define SHEAF_TYPE_HELPERS_H

#include "sheaf_internal.h"

#include <cstddef>
#include <limits>
#include <memory>

namespace sheaf {

/* An attribute freed with destroyAttribute when it goes out of scope. */
struct AttrDeleter {
    void operator()(sheaf_int_attr_s *a) const { destroyAttribute(a); }
};
using AttrPtr = std::unique_ptr<sheaf_int_attr_s, AttrDeleter>;

/* ---- value checks ---- */

/* What a check refuses. */
enum class Check {
    Required,   /* no value: nothing, a missing value, or a number at its row's not-set default */
    NotBlank,   /* a text that is empty or only white space */
    NoSpace,    /* a text holding a space character (other white space passes) */
    Switch,     /* an int other than 1, 0 and -1 */
    Range,      /* a number outside [lo, hi] (NaN included); the row's not-set value passes */
    RangeAlways /* the same, the not-set value included */
};

/* What the trace line shows after the attribute's name. */
enum class Shown {
    Name,     /* nothing more */
    NameText, /* the text refused */
    NameInt,  /* the number as a whole number (%i, %d) */
    NameReal  /* the number as a double (%e, %g) */
};

/* One value check: the attribute, what is refused, and the trace format,
 * which takes the name and then what shown says. */
struct Rule {
    const char *attr;
    Check check;
    Shown shown;
    const char *text;
    double lo;
    double hi;
};

/* Trace texts that several types share. */
constexpr char kUnsetRequiredText[] = "Attempted to unset required attribute %s.\n";
constexpr char kBlankText[] =
    "Attempted to set %s to empty string or a string that contains only spaces.\n";
constexpr char kSpacesText[] = "Attempted to set %s to %s, Spaces are not allowed.\n";
constexpr char kSwitchText[] = "Attempted to set %s to %i, must be true, false, or not_set.\n";
constexpr char kNotNegativeRealText[] =
    "Attempted to set %s to %e, must be greater than or equal to 0.\n";
constexpr char kNotNegativeWholeText[] =
    "Attempted to set %s to %i, must be greater than or equal to 0.\n";
constexpr char kPositiveText[] = "Attempted to set %s to %i, must be greater than 0.\n";
constexpr char kPercentText[] = "Attempted to set %s to %i, must be a value between 0 and 100.\n";
constexpr char kNullText[] = "Attempted to set %s to invalid value: NULL.\n";

/* No upper (or lower) limit of a range check. */
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

/* The rows of a type's rule table. */
constexpr Rule required(const char *attr, const char *text = kUnsetRequiredText) {
    return {attr, Check::Required, Shown::Name, text, 0, 0};
}
constexpr Rule notBlank(const char *attr, const char *text = kBlankText,
                        Shown shown = Shown::Name) {
    return {attr, Check::NotBlank, shown, text, 0, 0};
}
constexpr Rule noSpace(const char *attr, const char *text = kSpacesText) {
    return {attr, Check::NoSpace, Shown::NameText, text, 0, 0};
}
constexpr Rule onOff(const char *attr, const char *text = kSwitchText) {
    return {attr, Check::Switch, Shown::NameInt, text, 0, 0};
}
constexpr Rule range(const char *attr, double lo, double hi, Shown shown, const char *text) {
    return {attr, Check::Range, shown, text, lo, hi};
}
constexpr Rule rangeAlways(const char *attr, double lo, double hi, Shown shown, const char *text) {
    return {attr, Check::RangeAlways, shown, text, lo, hi};
}

/* Runs the rules of an attribute in their order; the first refusal traces
 * its text and gives 2. Texts are checked value by value. */
int runRules(const Rule *rules, size_t count, const sheaf_attr_info_s *table, const char *name,
             const sheaf_int_attr_s *attr);
template <size_t N>
int runRules(const Rule (&rules)[N], const sheaf_attr_info_s *table, const char *name,
             const sheaf_int_attr_s *attr) {
    return runRules(rules, N, table, name, attr);
}

/* True when the attribute holds a value for the row (its not-set rule
 * applied by the row, not by the attribute's own flags). */
bool holdsValue(const sheaf_attr_info_s *row, const sheaf_int_attr_s *attr);

/* A number as a trace shows it with "%i": truncated, NaN as 0, and held
 * to the range of an int. */
int traceInt(double value);

/* set<X>AttrValue of the types whose set leaves the caller's attribute as
 * it is (their checks read the raw value). */
int typeSetAsGiven(const TypeDesc &d, void *data, sheaf_int_attr_s *attr);

/* ---- clone ---- */

/* Makes a fresh object with placeholder required values; it may read the
 * source (a notification is made from its own texts). */
using MakeFn = int (*)(sheaf_int_object_s **fresh, sheaf_int_object_s *src);

/*
 * clone<X>: a fresh object, every attribute the source has set copied in
 * table order, and every placeholder the source does not have set taken
 * out again, so a clone never holds data its source lacks. 2 for a source
 * of another type.
 */
int typeCloneAsSource(const TypeDesc &d, sheaf_int_object_s **out, sheaf_int_object_s *src,
                      MakeFn make);

/* ---- creating functions ---- */

/*
 * Builds a new object the way every creating function does: the values go
 * in through the public set functions, each step only while the earlier
 * ones succeeded. finish() hands the object out, or destroys it and
 * returns the first failing status. Objects and value records the caller
 * gave (given, givenList) are handed back on failure, even those a step
 * had already taken, so a failed call never leaves the caller guessing
 * what it still owns.
 */
class Builder {
  public:
    Builder(const TypeDesc &d, sheaf_int_object_s **out);
    Builder(const Builder &) = delete;
    Builder &operator=(const Builder &) = delete;

    Builder &integer(const char *name, int value);
    Builder &real(const char *name, double value);
    Builder &text(const char *name, const char *value);
    Builder &texts(const char *name, char **values);
    Builder &given(const char *name, void *value);
    Builder &givenList(const char *name, void **values);

    /* The object handed out (the top of its chain). */
    sheaf_int_object_s *object() const { return top_; }
    /* Objects put in front of the one made (extension objects). */
    void setTop(sheaf_int_object_s *top) { top_ = top; }
    void fail(int status);
    int status() const { return status_; }
    int finish();

  private:
    /* A creating function hands over at most this many of the caller's fields. */
    static constexpr int kMaxGiven = 4;

    void record(int status, const char *name);
    void handBack();

    const TypeDesc &d_;
    sheaf_int_object_s **out_;
    sheaf_int_object_s *base_ = nullptr;
    sheaf_int_object_s *top_ = nullptr;
    int status_;
    const char *given_[kMaxGiven] = {};
    int n_given_ = 0;
};

} // namespace sheaf

#endif /* SHEAF_TYPE_HELPERS_H */
