// Splitting texts at every occurrence of a separator, as the settings
// model's text formats need it.
#ifndef DIALOGEXT_TEXT_SPLIT_H
#define DIALOGEXT_TEXT_SPLIT_H

#include "model/dialogext_export.h"

#include <string>
#include <vector>

// "a;b;" at ";" gives "a", "b", ""; the empty text gives one empty part.
DIALOGEXT_API std::vector<std::string> splitString(const std::string &text, const std::string &separator);
// The non-empty pieces between any of the separator characters.
DIALOGEXT_API std::vector<std::string> splitAtAnyOf(const std::string &text, const std::string &separators);

#endif // DIALOGEXT_TEXT_SPLIT_H
