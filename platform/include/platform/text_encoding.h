// Text between its bytes and wide text (one wide character a Unicode code
// point), as the host system's string functions convert it: UTF-8 whatever
// the process's locale, text of the locale's own character set, and file
// names under that set.
#ifndef PLATFORM_TEXT_ENCODING_H
#define PLATFORM_TEXT_ENCODING_H

#include <optional>
#include <string>

namespace platform {

// Well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF) and wide text into each other, up to the first NUL; nothing for
// a text that is not well-formed (or a wide character that is no Unicode
// scalar value).
std::optional<std::wstring> wideFromUtf8(const std::string &utf8);
std::optional<std::string> utf8FromWide(const std::wstring &wide);

// Text of the calling thread's locale's character set (the C library's
// multibyte conversion) and wide text into each other, up to the first NUL;
// nothing for a text that set cannot carry.
std::optional<std::wstring> wideFromLocaleText(const std::string &text);
std::optional<std::string> localeTextFromWide(const std::wstring &wide);

// A file name's bytes and its wide text, under the character set of the
// calling thread's locale, and as UTF-8 where that set is ASCII (the C and
// POSIX locales, which every program starts in); so a name converted one
// way and back is the same bytes. Nothing for a name that set cannot carry,
// or one that holds a NUL.
std::optional<std::wstring> wideFromFileName(const std::string &name);
std::optional<std::string> fileNameFromWide(const std::wstring &name);

} // namespace platform

#endif // PLATFORM_TEXT_ENCODING_H
