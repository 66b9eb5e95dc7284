// The one conversion between narrow multibyte text and wide text of
// libnimbic, under the process's current locale (UTF-8 under a UTF-8 locale).
// toWideString, toUtf8String and the import road's mbstr2wstr and wstr2mbstr
// differ only in how they report a failure.
#ifndef NIMBIC_TEXT_CONVERSION_H
#define NIMBIC_TEXT_CONVERSION_H

#include <string>

namespace nimbic_engine::text_conversion {

// Convert up to the input's first NUL character and store the result; false,
// with the output emptied, for a text the locale cannot convert. An
// allocation failure throws std::bad_alloc and leaves the output as it was.
bool narrowToWide(const std::string &narrow, std::wstring &wide);
bool wideToNarrow(const std::wstring &wide, std::string &narrow);

} // namespace nimbic_engine::text_conversion

#endif // NIMBIC_TEXT_CONVERSION_H
