// JtAttribute.h - a named list of values with an iterator. The name's
// marker decides how values are taken and freed: texts, integers, doubles
// and booleans are copied on add; durations, job-ticket objects and child
// objects are adopted; enumeration constants are referred to, never freed.
#ifndef FERRIX_JT_ATTRIBUTE_H
#define FERRIX_JT_ATTRIBUTE_H

#include "ferrix_export.h"

#include <cstddef>
#include <list>
#include <vector>

class FERRIX_API JtAttribute {
  public:
    // A null or blank name, or a first value the marker refuses, throws
    // code 1; nothing is kept then.
    JtAttribute(const char *name, void *value);
    // Adopts the values as given, whatever the marker; they are freed by
    // the marker's rule.
    JtAttribute(const char *name, std::list<void *> values);
    ~JtAttribute();
    JtAttribute(const JtAttribute &) = delete;
    JtAttribute &operator=(const JtAttribute &) = delete;

    // addValue - appends by the marker (a null or blank text, or a null
    // number or boolean, throws code 1) and rewinds the iterator.
    void addValue(void *value);
    const char *getName() const;
    int getNumValues() const;
    // getValues - a copy of the value pointers; the attribute keeps them.
    std::list<void *> getValues() const;
    void resetIterator();
    bool hasNext() const;
    // next - the current value, advancing; null at the end.
    void *next();
    // equals - identity of the attribute objects.
    bool equals(void *other) const;
    int hashCode() const;
    // isEmptyStringValue - a text attribute's value that is null or blanks.
    bool isEmptyStringValue(void *value) const;

  protected:
    char marker() const;

  private:
    static char *checkedName(const char *name);
    void freeValue(void *value) const;
    // keep - appends an owned copy; it stays owned until appended.
    template <typename Owner> void keep(Owner copy);

    char *name = nullptr;
    std::vector<void *> values;
    size_t position = 0;
};

#endif // FERRIX_JT_ATTRIBUTE_H
