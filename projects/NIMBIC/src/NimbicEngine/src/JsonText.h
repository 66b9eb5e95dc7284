// JSON string texts as the settings exchange writes and reads them.
#ifndef NIMBIC_JSON_TEXT_H
#define NIMBIC_JSON_TEXT_H

#include <string>

namespace nimbic_engine::json_text {

// The text between double quotes, with the quote and the backslash escaped
// and characters below 32 written as \u00XX, so any JSON parser reads it back.
std::wstring quoted(const std::wstring &text);

// Skips to the next double quote and reads the string behind it, decoding
// JSON escapes, up to the closing quote. The position is left on the closing
// quote, or at the end when the text ends first; the result then holds what
// was read.
std::wstring readQuoted(std::wstring::const_iterator end, std::wstring::const_iterator &position);

} // namespace nimbic_engine::json_text

#endif // NIMBIC_JSON_TEXT_H
