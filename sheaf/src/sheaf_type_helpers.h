/*
 * sheaf_type_helpers.h - what the object types share beyond the
 * seven-function pattern and the rule runner of sheaf_type_support.h:
 * more kinds of rule rows, creating functions that hand back the caller's
 * values when they fail, and clones that copy exactly what the source has
 * set. Not installed.
 */
#ifndef SHEAF_TYPE_HELPERS_H
#define SHEAF_TYPE_HELPERS_H

#include "sheaf_type_support.h"

#include <memory>

namespace sheaf {

/* An attribute freed with destroyAttribute when it goes out of scope. */
struct AttrDeleter {
    void operator()(sheaf_int_attr_s *a) const { destroyAttribute(a); }
};
using AttrPtr = std::unique_ptr<sheaf_int_attr_s, AttrDeleter>;

/* ---- value checks (rows of the rule runner of sheaf_type_support.h) ---- */

/* Trace texts that several of these types share. */
constexpr char kSpacesText[] = "Attempted to set %s to %s, Spaces are not allowed.\n";
constexpr char kSwitchText[] = "Attempted to set %s to %i, must be true, false, or not_set.\n";
constexpr char kNotNegativeRealText[] =
    "Attempted to set %s to %e, must be greater than or equal to 0.\n";
constexpr char kNotNegativeWholeText[] =
    "Attempted to set %s to %i, must be greater than or equal to 0.\n";
constexpr char kPositiveText[] = "Attempted to set %s to %i, must be greater than 0.\n";
constexpr char kPercentText[] = "Attempted to set %s to %i, must be a value between 0 and 100.\n";
constexpr char kNullText[] = "Attempted to set %s to invalid value: NULL.\n";

/* Rule rows of the kinds these types use beside the common ones. */
constexpr Rule requiredWith(const char *attr, const char *text) {
    return {attr, Refuse::Unset, Shown::Name, text, 0, 0};
}
constexpr Rule notBlankShown(const char *attr, const char *text) {
    return {attr, Refuse::Blank, Shown::Text, text, 0, 0};
}
constexpr Rule noSpaceChar(const char *attr, const char *text = kSpacesText) {
    return {attr, Refuse::SpaceChar, Shown::Text, text, 0, 0};
}
/* A three-state switch: 1, 0, or -1 for not set. */
constexpr Rule onOff(const char *attr, const char *text = kSwitchText) {
    return {attr, Refuse::Range, Shown::Int, text, -1, 1};
}
/* A number of either kind that must not be below lo, shown as a whole number. */
constexpr Rule wholeAtLeast(const char *attr, const char *text, double lo) {
    return {attr, Refuse::Range, Shown::Whole, text, lo, kNoLimit};
}

/* set<X>AttrValue of the types whose set leaves the caller's attribute as
 * it is: the checks read the value under the row's not-set rule, the
 * attribute keeps its own. */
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
