/*
 * sheaf_type_support.h - what the media and finishing types share beyond
 * the seven-function pattern: value checks written as rows of data (which
 * attribute, what is refused, the trace line that says so), and the last
 * steps of their creating and clone functions. Not installed.
 */
#ifndef SHEAF_TYPE_SUPPORT_H
#define SHEAF_TYPE_SUPPORT_H

#include "sheaf_internal.h"

#include <cstddef>
#include <limits>

namespace sheaf {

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

/* The trace texts that many types share. */
extern const char kBlankText[];    /* "... empty string or ... only spaces.\n" (name) */
extern const char kRequiredText[]; /* "Attempted to unset required attribute %s.\n" */

/* Rules of the common kinds. */
constexpr Rule notBlank(const char *attr, const char *text = kBlankText) {
    return {attr, Refuse::Blank, Shown::Name, text, 0, 0};
}
constexpr Rule required(const char *attr) {
    return {attr, Refuse::Unset, Shown::Name, kRequiredText, 0, 0};
}
constexpr Rule noSpaces(const char *attr, const char *text) {
    return {attr, Refuse::Spaces, Shown::Text, text, 0, 0};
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

/*
 * Runs the rules of one attribute in table order; the first refusal traces
 * its text and gives 2, else 0. Text rules look at every value. An Int rule
 * skips a value that is not an int (the set refuses its kind anyway), so a
 * double never reaches a "%i".
 */
int runRules(const Rule *rules, size_t count, const char *name, sheaf_int_attr_s *attr);
template <size_t N> int runRules(const Rule (&rules)[N], const char *name, sheaf_int_attr_s *attr) {
    return runRules(rules, N, name, attr);
}

/* A number as a "%i" trace shows it: truncated toward zero, held to the
 * range of an int, NaN as 0. */
int wholeNumber(double value);

/* True when an attribute, with its row's not-set rule applied, holds a
 * value: a first value that is present and not the not-set default. */
bool holdsValue(sheaf_int_attr_s *attr);

/* The end of a creating function: hands the object out when every step
 * gave 0, else destroys what was made; returns the status. */
int handOut(sheaf_int_object_s *obj, int status, sheaf_int_object_s **out);

/* clone<X> over typeClone that refuses with 2 a source of another type,
 * from which nothing could be copied into the placeholders. */
int cloneOfType(const TypeDesc &d, sheaf_int_object_s **out, sheaf_int_object_s *src,
                int (*make)(sheaf_int_object_s **fresh));

} // namespace sheaf

#endif /* SHEAF_TYPE_SUPPORT_H */
