// JtAttrName.h - the constant name of a typed attribute: marker, declaring
// class, "-" and attribute name ("@JmfDevInfo-DEV_ID"), plus the maximum
// number of characters of a text value (0: no limit). The marker gives the
// kind: @ text, # enumeration, ! integer, % double, ^ boolean, ~ duration,
// & job-ticket object, a letter (no marker) child objects.
#ifndef FERRIX_JT_ATTR_NAME_H
#define FERRIX_JT_ATTR_NAME_H

#include "ferrix_export.h"

class FERRIX_API JtAttrName {
  public:
    // Keeps the pointer: the text must outlive the name. Constant-built, so
    // the static names of the classes exist before any unit's dynamic
    // initialisation.
    constexpr JtAttrName(const char *name, unsigned int maxChars)
        : name(name), maxChars(maxChars) {}

    const char *toString() const;
    unsigned int getMaximumNrCharactersSupported() const;

  private:
    const char *name;
    unsigned int maxChars;
};

#endif // FERRIX_JT_ATTR_NAME_H
