/*
 * Holds one localised value with its language and help text; a value is mandatory, and an empty
 * language becomes DEFAULT_LANG.
 */
#include "Loc.h"

#include "JtRuntimeException.h"

#include <utility>

Loc::Loc(std::string lang, std::string helpText, std::string value)
    : lang(lang.empty() ? std::string(DEFAULT_LANG) : std::move(lang)),
      helpText(std::move(helpText)), value(std::move(value)) {
    // The check has to read the member, because the parameter of the same name has already been
    // moved from.
    if (this->value.empty()) {
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST,
                                 "A localisation needs a value");
    }
}

Loc::Loc(std::string value) : Loc(std::string(), std::string(), std::move(value)) {}

Loc::~Loc() = default;

void Loc::setHelpText(std::string text) { helpText = std::move(text); }

std::string Loc::getHelpText() const { return helpText; }

std::string Loc::getLocValue() const { return value; }

std::string Loc::getLang() const { return lang; }
