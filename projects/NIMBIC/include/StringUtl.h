// Narrow and wide text conversion and splitting. Conversions use the C
// library's multibyte functions under the process's current locale (UTF-8
// under a UTF-8 locale) and give the empty text for a text that cannot be
// converted.
#ifndef NIMBIC_STRING_UTL_H
#define NIMBIC_STRING_UTL_H

#include "nimbic_export.h"

#include <string>
#include <vector>

NIMBIC_API std::wstring toWideString(const std::string &text);
NIMBIC_API std::string toUtf8String(const std::wstring &text);

// Decimal form, "-" before negative values, no grouping.
NIMBIC_API std::wstring toWstringFromInt(int value);

// Splits at every occurrence of separator; pieces may be empty. When the text
// ends with the separator (or is empty) a final empty piece is added only if
// omitTrailingEmpty is false. An empty separator gives the text as one piece.
NIMBIC_API std::vector<std::wstring>
splitString(const std::wstring &text, const std::wstring &separator, bool omitTrailingEmpty);

// As splitString, but a failure while collecting (memory exhausted) returns
// the pieces collected so far instead of throwing.
NIMBIC_API std::vector<std::wstring>
SplitString(const std::wstring &text, const std::wstring &separator, bool omitTrailingEmpty);

#endif // NIMBIC_STRING_UTL_H
