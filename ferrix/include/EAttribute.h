// EAttribute.h - the base of the enumeration constants: a value text and
// the name of its enumeration class. Constants are static objects compared
// by identity and filed in the factory's registry when constructed.
#ifndef FERRIX_E_ATTRIBUTE_H
#define FERRIX_E_ATTRIBUTE_H

#include "ferrix_export.h"

#include <string>

class FERRIX_API EAttribute {
  public:
    // Files the object under value + "." + enumName; a null value makes a
    // constant without text that is not filed.
    EAttribute(const char *value, const char *enumName);
    // Files the object under key + "." + enumName; null value or key: no
    // text, not filed.
    EAttribute(const char *value, const char *key, const char *enumName);
    // Not virtual: constants are static and never deleted through a base.
    ~EAttribute();
    EAttribute(const EAttribute &) = delete;
    EAttribute &operator=(const EAttribute &) = delete;

    const char *toString() const;
    // toNormalizedString - the text written into a document.
    virtual const char *toNormalizedString() const;
    // equals - the value text equals the NUL-terminated text; false for null.
    bool equals(const void *text) const;
    int hashcode() const;
    std::string getEnumName() const;

  protected:
    // copyText - a new[] copy of text, null for null.
    static char *copyText(const char *text);

  private:
    char *value = nullptr;
    std::string enumName;
};

#endif // FERRIX_E_ATTRIBUTE_H
