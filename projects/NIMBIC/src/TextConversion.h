// libnimbic's conversions between narrow and wide text. Under the process's
// current locale (UTF-8 under a UTF-8 locale): toWideString, toUtf8String
// and the import road's mbstr2wstr and wstr2mbstr, which differ only in how
// they report a failure. As UTF-8 whatever the locale: the texts that are
// UTF-8 by contract (the dialog's, libsheaf's, the media catalog's, font
// names) and the narrow forms the library parses its texts in, so that they
// read under every locale as under a UTF-8 one. File names by one rule on
// both sides of the wide interface.
#ifndef NIMBIC_TEXT_CONVERSION_H
#define NIMBIC_TEXT_CONVERSION_H

#include <string>

namespace nimbic_engine::text_conversion {

// Convert up to the input's first NUL character and store the result; false,
// with the output emptied, for a text the locale cannot convert. An
// allocation failure throws std::bad_alloc and leaves the output as it was.
bool narrowToWide(const std::string &narrow, std::wstring &wide);
bool wideToNarrow(const std::wstring &wide, std::string &narrow);

// Up to the first NUL; the empty text for one that is not well-formed.
std::wstring fromUtf8(const std::string &utf8);
std::string toUtf8(const std::wstring &wide);

// The bytes of a file name given as wide text: under the locale's character
// set, as UTF-8 where that set is ASCII; empty for a name it cannot carry.
std::string fileName(const std::wstring &name);

} // namespace nimbic_engine::text_conversion

#endif // NIMBIC_TEXT_CONVERSION_H
