/*
 * sheaf_type_support.h - what the object types share beyond the
 * seven-function pattern of sheaf_internal.h:
 *   - value checks written as rows of data (which attribute, what is
 *     refused, the trace line that says so) and the runner that applies them;
 *   - the Builder, through which the creating functions put their values in
 *     (the job family, with its shared-attribute parent, builds through
 *     sheaf_jdp_internal.h);
 *   - two clone variants: cloneOfType copies the source over the
 *     placeholders, typeCloneAsSource also takes out again every placeholder
 *     the source does not have set;
 *   - typeSetAsGiven, a set that leaves the caller's attribute as it is.
 * Not installed. sheaf_type_helpers.h is the former name of this header.
 */
#ifndef SHEAF_TYPE_SUPPORT_H
#define SHEAF_TYPE_SUPPORT_H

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

/* What a rule refuses. Number rules apply only to a value that is set
 * (one at its row's not-set default unsets the attribute instead) and
 * always refuse NaN. */
enum class Refuse {
    Unset,    /* no value: nothing, a missing value or the not-set default */
    Blank,    /* a text that is empty or only white space */
    Spaces,   /* a text holding a white-space character, or blank */
    Range,    /* a number outside lo to hi, both included */
    NotAbove, /* a number that is not greater than lo */
    SpaceChar /* a text holding the space character itself (other white space passes) */
};

/* What the trace line shows after the attribute name. */
enum class Shown {
    Name, /* nothing more */
    Text, /* the text refused */
    Int,  /* the number, as %i */
    Real, /* the number, as %g or %e */
    Whole /* a number of either kind as a whole number, as %i (see wholeNumber) */
};

/* The upper bound of a Range rule that has none. */
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

struct Rule {
    const char *attr;
    Refuse refuse;
    Shown shown;
    const char *text; /* printf format: the name, then what shown says */
    double lo;
    double hi;
};

/* Trace texts that several types share. */
extern const char kBlankText[];    /* "... empty string or ... only spaces.\n" (name) */
extern const char kRequiredText[]; /* "Attempted to unset required attribute %s.\n" */
constexpr char kSpacesText[] = "Attempted to set %s to %s, Spaces are not allowed.\n";
constexpr char kSwitchText[] = "Attempted to set %s to %i, must be true, false, or not_set.\n";
constexpr char kThreeStateText[] =
    "Attempted to set boolean attribute %s to %i, must be true, false, or not_set.\n";
constexpr char kNotNegativeRealText[] =
    "Attempted to set %s to %e, must be greater than or equal to 0.\n";
constexpr char kNotNegativeWholeText[] =
    "Attempted to set %s to %i, must be greater than or equal to 0.\n";
constexpr char kPositiveText[] = "Attempted to set %s to %i, must be greater than 0.\n";
constexpr char kPercentText[] = "Attempted to set %s to %i, must be a value between 0 and 100.\n";
constexpr char kNullText[] = "Attempted to set %s to invalid value: NULL.\n";

/* Rule rows, one constructor per kind. */
constexpr Rule notBlank(const char *attr, const char *text = kBlankText) {
    return {attr, Refuse::Blank, Shown::Name, text, 0, 0};
}
constexpr Rule notBlankShown(const char *attr, const char *text) {
    return {attr, Refuse::Blank, Shown::Text, text, 0, 0};
}
constexpr Rule required(const char *attr) {
    return {attr, Refuse::Unset, Shown::Name, kRequiredText, 0, 0};
}
constexpr Rule requiredWith(const char *attr, const char *text) {
    return {attr, Refuse::Unset, Shown::Name, text, 0, 0};
}
constexpr Rule noSpaces(const char *attr, const char *text) {
    return {attr, Refuse::Spaces, Shown::Text, text, 0, 0};
}
constexpr Rule noSpaceChar(const char *attr, const char *text = kSpacesText) {
    return {attr, Refuse::SpaceChar, Shown::Text, text, 0, 0};
}
constexpr Rule intRange(const char *attr, const char *text, double lo, double hi = kNoLimit) {
    return {attr, Refuse::Range, Shown::Int, text, lo, hi};
}
constexpr Rule realRange(const char *attr, const char *text, double lo, double hi = kNoLimit) {
    return {attr, Refuse::Range, Shown::Real, text, lo, hi};
}
constexpr Rule intAbove(const char *attr, const char *text, double lo) {
    return {attr, Refuse::NotAbove, Shown::Int, text, lo, kNoLimit};
}
constexpr Rule realAbove(const char *attr, const char *text, double lo) {
    return {attr, Refuse::NotAbove, Shown::Real, text, lo, kNoLimit};
}
/* A three-state switch: 1, 0, or -1 for not set. */
constexpr Rule onOff(const char *attr, const char *text = kSwitchText) {
    return {attr, Refuse::Range, Shown::Int, text, -1, 1};
}
/* A number of either kind that must not be below lo, shown as a whole number. */
constexpr Rule wholeAtLeast(const char *attr, const char *text, double lo) {
    return {attr, Refuse::Range, Shown::Whole, text, lo, kNoLimit};
}

/*
 * runRules() - runs the rules of one attribute in table order; the first
 * refusal traces its text and gives 2, else 0. Text rules look at every
 * value. An Int rule skips a value that is not an int (the set refuses its
 * kind anyway), so a double never reaches a "%i".
 */
int runRules(const Rule *rules, size_t count, const char *name, sheaf_int_attr_s *attr);
template <size_t N> int runRules(const Rule (&rules)[N], const char *name, sheaf_int_attr_s *attr) {
    return runRules(rules, N, name, attr);
}

/* checkByRules<kRules> - the check operation of a TypeDesc whose value
 * checks are all rows of one rule table. */
template <auto &Rules> int checkByRules(void *, const char *name, sheaf_int_attr_s *attr) {
    return runRules(Rules, name, attr);
}

/* wholeNumber() - a number as a "%i" trace shows it: truncated toward
 * zero, held to the range of an int, NaN as 0. */
int wholeNumber(double value);

/* holdsValue() - true when an attribute, with its row's not-set rule
 * applied, holds a value: a first value that is present and not the
 * not-set default. Resets the iterator. */
bool holdsValue(sheaf_int_attr_s *attr);

/* ---- setting ---- */

/* typeSetAsGiven() - set<X>AttrValue of the types whose set leaves the
 * caller's attribute as it is: the checks read the value under the row's
 * not-set rule, the attribute keeps its own. */
int typeSetAsGiven(const TypeDesc &d, void *data, sheaf_int_attr_s *attr);

/* ---- creating ---- */

/* handOut() - the end of a creating or clone function that does not use
 * a Builder: hands the object out through out (which must be given) when
 * every step gave 0, else destroys what was made; returns the status. */
int handOut(sheaf_int_object_s *obj, int status, sheaf_int_object_s **out);

/*
 * Builder - builds a new object the way every creating function does: the
 * values go in through the public set functions, each step only while the
 * earlier ones succeeded. finish() hands the object out, or destroys it and
 * returns the first failing status (2 when out is none). Objects and value
 * records the caller gave (given, givenList) are handed back on failure,
 * even those a step had already taken, so a failed call never leaves the
 * caller guessing what it still owns.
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

/* ---- cloning ---- */

/* cloneOfType() - clone<X> over typeClone that refuses with 2 a source of
 * another type, from which nothing could be copied into the placeholders.
 * Serves the types whose placeholders are all values that read as not set
 * or that every valid source overwrites. */
int cloneOfType(const TypeDesc &d, sheaf_int_object_s **out, sheaf_int_object_s *src,
                int (*make)(sheaf_int_object_s **fresh));

/* Makes a fresh object with placeholder required values; it may read the
 * source (a notification is made from its own texts). */
using MakeFn = int (*)(sheaf_int_object_s **fresh, sheaf_int_object_s *src);

/*
 * typeCloneAsSource() - clone<X>: a fresh object, every attribute the
 * source has set copied in table order, and every placeholder the source
 * does not have set taken out again, so a clone never holds data its
 * source lacks. 2 for a missing out or a source of another type.
 */
int typeCloneAsSource(const TypeDesc &d, sheaf_int_object_s **out, sheaf_int_object_s *src,
                      MakeFn make);

} // namespace sheaf

#endif /* SHEAF_TYPE_SUPPORT_H */
