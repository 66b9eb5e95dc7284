/*
 * Converts between wide strings and byte strings in UTF-8 or the locale's encoding, answering an
 * empty optional for text that cannot be converted. The file name functions choose the route:
 * UTF-8 where the locale reports ASCII, the C library's own conversion elsewhere. They refuse a
 * name holding a NUL, while the other conversions end at the first one.
 */
#include "platform/text_encoding.h"
#include "utf8.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>

namespace platform {

namespace {

const std::size_t kConversionError = static_cast<std::size_t>(-1);

// The names glibc and the other C libraries give the ASCII character set.
bool localeIsAscii() {
    const char *codeset = nl_langinfo(CODESET);
    if (codeset == nullptr) return true;
    for (const char *ascii : {"ANSI_X3.4-1968", "ASCII", "US-ASCII", "646"})
        if (std::strcmp(codeset, ascii) == 0) return true;
    return false;
}

} // namespace

std::optional<std::wstring> wideFromUtf8(const std::string &utf8) {
    const std::size_t end = std::strlen(utf8.c_str());
    std::wstring wide;
    wide.reserve(end);
    for (std::size_t at = 0; at < end;) {
        unsigned long code = 0;
        if (!detail::nextUtf8(utf8, &at, &code) || detail::isSurrogate(code)) return std::nullopt;
        wide.push_back(static_cast<wchar_t>(code));
    }
    return wide;
}

std::optional<std::string> utf8FromWide(const std::wstring &wide) {
    std::string utf8;
    utf8.reserve(wide.size());
    for (wchar_t c : wide) {
        if (c == L'\0') break;
        // Going through 32 unsigned bits turns a negative wchar_t into a large value that the
        // range check rejects: -1 becomes 0xFFFFFFFF.
        const unsigned long code = static_cast<unsigned long>(static_cast<std::uint32_t>(c));
        if (code > 0x10FFFF || detail::isSurrogate(code)) return std::nullopt;
        detail::appendUtf8(&utf8, code);
    }
    return utf8;
}

std::optional<std::wstring> wideFromLocaleText(const std::string &text) {
    // The first call only counts, leaving out the terminator; the second writes exactly that many
    // characters, so no NUL lands past the end.
    const std::size_t length = std::mbstowcs(nullptr, text.c_str(), 0);
    if (length == kConversionError) return std::nullopt;
    std::wstring wide(length, L'\0');
    if (length != 0 && std::mbstowcs(&wide[0], text.c_str(), length) != length) return std::nullopt;
    return wide;
}

std::optional<std::string> localeTextFromWide(const std::wstring &wide) {
    const std::size_t length = std::wcstombs(nullptr, wide.c_str(), 0);
    if (length == kConversionError) return std::nullopt;
    std::string narrow(length, '\0');
    if (length != 0 && std::wcstombs(&narrow[0], wide.c_str(), length) != length)
        return std::nullopt;
    return narrow;
}

std::optional<std::wstring> wideFromFileName(const std::string &name) {
    // The conversions stop at a NUL, so a name holding one would come out shortened and name a
    // different file.
    if (name.find('\0') != std::string::npos) return std::nullopt;
    return localeIsAscii() ? wideFromUtf8(name) : wideFromLocaleText(name);
}

std::optional<std::string> fileNameFromWide(const std::wstring &name) {
    if (name.find(L'\0') != std::wstring::npos) return std::nullopt;
    return localeIsAscii() ? utf8FromWide(name) : localeTextFromWide(name);
}

} // namespace platform
