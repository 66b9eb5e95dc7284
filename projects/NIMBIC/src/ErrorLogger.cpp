#include "ErrorLogger.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

ErrorLogger _errlogger;

namespace {

const unsigned short kCategory = 0;
// Buffer sizes of the record pieces, terminator included.
const std::size_t kMessageChars = 700;
const std::size_t kNarrowBytes = 800;

const wchar_t kMemoryMessage[] = L"Memory allocation failed";
const wchar_t kLoadMessage[] = L"Installed file (%s) was not found";
const wchar_t kItemMessage[] = L"Value of %s was reset";
const wchar_t kValueMessage[] = L"Unexpected value: %s was %s";
const wchar_t kSheafMessage[] = L"SHEAF internal error occured";

std::wstring orEmpty(const wchar_t *text) {
    return text != nullptr ? text : L"";
}

std::wstring hexEscape(const wchar_t *pattern, std::uint32_t code) {
    wchar_t hex[8];
    std::swprintf(hex, sizeof hex / sizeof *hex, pattern, static_cast<unsigned long>(code));
    return hex;
}

// What a record shows in place of a character that is no Unicode scalar
// value (a surrogate, a value past U+10FFFF) or of bytes that start no
// character: the text around it is kept, and the record stays UTF-8.
const wchar_t kReplacement = L'\uFFFD';

bool isScalarValue(std::uint32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// A text as a record shows it: a line break or another control character
// from a ticket would otherwise start a record of its own or drive the
// terminal, so each is written as an escape; U+2028 and U+2029 break lines
// in many log viewers. The result holds nothing this would change again.
std::wstring escaped(const std::wstring &text) {
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        const std::uint32_t code = static_cast<std::uint32_t>(c);
        if (!isScalarValue(code)) {
            out.push_back(kReplacement);
        } else if (c == L'\n') {
            out += L"\\n";
        } else if (c == L'\r') {
            out += L"\\r";
        } else if (c == L'\t') {
            out += L"\\t";
        } else if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
            out += hexEscape(L"\\x%02lX", code);
        } else if (code == 0x2028 || code == 0x2029) {
            out += hexEscape(L"\\u%04lX", code);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// Fills each "%s" of format with the next argument, escaped, cut to fit
// the message buffer.
std::wstring format(const wchar_t *pattern, const std::wstring &first,
                    const std::wstring &second = std::wstring()) {
    const std::wstring arguments[] = {escaped(first), escaped(second)};
    std::size_t next = 0;
    std::wstring message;
    for (const wchar_t *p = pattern; *p != L'\0'; ++p) {
        if (p[0] == L'%' && p[1] == L's' && next < 2) {
            message += arguments[next++];
            ++p;
        } else {
            message.push_back(*p);
        }
    }
    if (message.size() > kMessageChars - 1) message.resize(kMessageChars - 1);
    return message;
}

// Multibyte form under the current locale, at most kNarrowBytes - 1 bytes;
// a character the locale's character set cannot write shows as an escape
// (as control characters do) and the text after it is kept. It stops
// before a character or escape that does not fit.
std::string narrow(const std::wstring &text) {
    std::string bytes;
    std::mbstate_t state{};
    char buffer[MB_LEN_MAX];
    char escape[12]; // a backslash, "U" and eight digits at most
    for (wchar_t wc : text) {
        const char *piece = buffer;
        std::size_t used = std::wcrtomb(buffer, wc, &state);
        if (used == static_cast<std::size_t>(-1)) {
            state = std::mbstate_t();
            const unsigned long code = static_cast<std::uint32_t>(wc);
            used = static_cast<std::size_t>(std::snprintf(
                escape, sizeof escape, code > 0xFFFF ? "\\U%08lX" : "\\u%04lX", code));
            piece = escape;
        }
        if (bytes.size() + used > kNarrowBytes - 1) break;
        bytes.append(piece, used);
    }
    return bytes;
}

const std::size_t kCutShort = static_cast<std::size_t>(-2);

// The UTF-8 character at text as the C library reads UTF-8 (forms of up to
// six bytes, none overlong, no surrogates), so that a record reads the same
// under every locale: the bytes it takes, 0 when the first byte starts no
// character, kCutShort when the text ends inside one.
std::size_t utf8Character(const unsigned char *text, std::size_t left, std::uint32_t &code) {
    const unsigned char lead = text[0];
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    const std::size_t size = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF7 ? 4
                             : lead >= 0xF8 && lead <= 0xFB ? 5
                             : lead >= 0xFC && lead <= 0xFD ? 6
                                                            : 0;
    if (size == 0) return 0;
    std::uint32_t value = lead & (0x7Fu >> size);
    for (std::size_t k = 1; k < size; ++k) {
        if (k >= left) return kCutShort;
        const unsigned char next = text[k];
        if ((next & 0xC0) != 0x80) return 0;
        value = (value << 6) | (next & 0x3Fu);
    }
    static const std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000, 0x200000, 0x4000000};
    if (value < kLeast[size] || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    code = value;
    return size;
}

// Wide form of a UTF-8 text (libsheaf's texts are UTF-8), whatever the
// locale; each byte that starts no character reads as kReplacement.
std::wstring widen(const char *text) {
    std::wstring wide;
    if (text == nullptr) return wide;
    const unsigned char *cursor = reinterpret_cast<const unsigned char *>(text);
    std::size_t left = std::strlen(text);
    while (left > 0) {
        std::uint32_t code = 0;
        const std::size_t used = utf8Character(cursor, left, code);
        if (used == kCutShort) {
            wide.push_back(kReplacement);
            break;
        }
        if (used == 0) {
            wide.push_back(kReplacement);
            ++cursor;
            --left;
            continue;
        }
        wide.push_back(static_cast<wchar_t>(code));
        cursor += used;
        left -= used;
    }
    return wide;
}

} // namespace

ErrorLogger::ErrorLogger() : level_(kFirstError), written_(false) {}

ErrorLogger::~ErrorLogger() = default;

void ErrorLogger::initEventSource(const wchar_t *name, const wchar_t *version,
                                  const wchar_t *source, const wchar_t *extra,
                                  unsigned int level) {
    if (name != nullptr) name_ = name;
    if (version != nullptr) version_ = version;
    if (source != nullptr) source_ = source;
    if (extra != nullptr) extra_ = extra;
    level_ = level;
    written_ = false;
}

bool ErrorLogger::open() const {
    return level_ == kEveryError || !written_;
}

void ErrorLogger::gated(int code, const std::wstring &message) {
    generateErrorLog_m(nullptr, 0, kCategory, code, message.c_str());
    written_ = true;
}

void ErrorLogger::generateValueErrorLog(const wchar_t *, int, const wchar_t *item,
                                        const wchar_t *value) {
    if (!open()) return;
    gated(kValueError, format(kValueMessage, orEmpty(item), orEmpty(value)));
}

void ErrorLogger::generateSHEAFValueErrorLog(const wchar_t *function, int line, const char *item,
                                             const char *value) {
    if (!open()) return;
    const std::wstring wideItem = widen(item);
    const std::wstring wideValue = widen(value);
    generateValueErrorLog(function, line, wideItem.c_str(), wideValue.c_str());
}

void ErrorLogger::generateSHEAFErrorLog(const wchar_t *, int) {
    if (!open()) return;
    gated(kSheafError, kSheafMessage);
}

void ErrorLogger::generateMemoryErrorLog(const wchar_t *, int) {
    if (!open()) return;
    gated(kMemoryError, kMemoryMessage);
}

void ErrorLogger::generateLoadErrorLog(const wchar_t *, int, const wchar_t *file) {
    if (!open()) return;
    gated(kLoadError, format(kLoadMessage, orEmpty(file)));
}

void ErrorLogger::generateItemErrorLog(const wchar_t *, int, const wchar_t *item) {
    if (!open()) return;
    gated(kItemError, format(kItemMessage, orEmpty(item)));
}

void ErrorLogger::generateErrorLog(const wchar_t *function, int line, unsigned short category,
                                   int code, const wchar_t *message) {
    generateErrorLog_m(function, line, category, code, message);
}

void ErrorLogger::generateErrorLog_m(const wchar_t *, int, unsigned short, int code,
                                     const wchar_t *message) {
    // Every piece is escaped here, whichever entry point wrote the message;
    // the arguments that format() escaped pass unchanged.
    const std::wstring source = escaped(source_);
    const std::wstring version = escaped(version_);
    std::wstring header = L"ERROR: " + source;
    if (!version.empty()) header += L" (" + version + L")";
    if (!source.empty() && !version.empty()) header += L"\n";
    std::string record = narrow(header);
    record += "[" + std::to_string(code) + "] ";
    record += narrow(escaped(orEmpty(message)));
    record += "\n";
    std::fputs(record.c_str(), stderr);
    std::fflush(stderr);
}

void ErrorLogger::generatePrintSettingLog(std::map<std::wstring, std::wstring> &) {}
