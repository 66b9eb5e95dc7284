// LocalizedString - a name with at most one localisation per language.
//
// The localisations are owned; getLoc and getLocMap hand out borrowed
// pointers. Languages are compared byte-wise and there is no fall-back from
// one language to another.
#ifndef FERRIX_LOCALIZED_STRING_H
#define FERRIX_LOCALIZED_STRING_H

#include "ferrix_export.h"

#include "Loc.h"

#include <map>
#include <string>

class FERRIX_API LocalizedString {
  public:
    // An empty name throws JtRuntimeException code 1.
    explicit LocalizedString(std::string name);
    virtual ~LocalizedString();
    LocalizedString(const LocalizedString &) = delete;
    LocalizedString &operator=(const LocalizedString &) = delete;

    // Stores the localisation of lang (DEFAULT_LANG when empty), replacing and
    // deleting an earlier one. One without help text or value is ignored.
    void addLoc(std::string lang, std::string helpText, std::string value);
    // The localisation of lang (DEFAULT_LANG when empty), or null.
    Loc *getLoc(std::string lang) const;
    std::string getName() const;
    std::map<std::string, Loc *> getLocMap() const;

  private:
    std::string name;
    std::map<std::string, Loc *> locs;
};

#endif // FERRIX_LOCALIZED_STRING_H
