// Loc - one localisation of a text: language, help text and display value.
#ifndef FERRIX_LOC_H
#define FERRIX_LOC_H

#include "ferrix_export.h"

#include <string>

class FERRIX_API Loc {
  public:
    // The language of a localisation made without one.
    static constexpr const char *DEFAULT_LANG = "en-us";

    // An empty lang keeps DEFAULT_LANG; an empty value throws
    // JtRuntimeException code 1.
    Loc(std::string lang, std::string helpText, std::string value);
    explicit Loc(std::string value);
    virtual ~Loc();

    void setHelpText(std::string helpText);
    std::string getHelpText() const;
    std::string getLocValue() const;
    std::string getLang() const;

  private:
    std::string lang;
    std::string helpText;
    std::string value;
};

#endif // FERRIX_LOC_H
