#include "ConvertToMac.h"

#include "ClassicNumbers.h"
#include "StringUtl.h"
#include "TextConversion.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cwchar>
#include <new>
#include <string>

namespace {

const int kOk = 0;
const int kInvalid = EINVAL;
const int kTooLong = ERANGE;

int fail(int code) {
    errno = code;
    return code;
}

// Length of a text, looking at no more than limit characters; limit when no
// terminator is among them.
template <typename Ch> std::size_t boundedLength(const Ch *text, std::size_t limit) {
    std::size_t length = 0;
    while (length < limit && text[length] != Ch(0))
        ++length;
    return length;
}

template <typename Ch> void copyTerminated(Ch *dest, const Ch *src, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        dest[i] = src[i];
    dest[length] = Ch(0);
}

template <typename Ch> int boundedCopy(Ch *dest, std::size_t size, const Ch *src) {
    if (dest == nullptr || src == nullptr) return fail(kInvalid);
    if (size == 0) return fail(kTooLong);
    const std::size_t length = boundedLength(src, size);
    if (length >= size) return fail(kTooLong);
    copyTerminated(dest, src, length);
    return kOk;
}

template <typename Ch> int boundedAppend(Ch *dest, std::size_t size, const Ch *src) {
    if (dest == nullptr || src == nullptr) return fail(kInvalid);
    if (size == 0) return fail(kTooLong);
    // Never read past the stated size: a destination without its terminator
    // there is no text.
    const std::size_t present = boundedLength(dest, size);
    if (present == size) return fail(kInvalid);
    const std::size_t room = size - present;
    const std::size_t length = boundedLength(src, room);
    if (length >= room) return fail(kTooLong);
    copyTerminated(dest + present, src, length);
    return kOk;
}

// Reads a long as wcstol does in the "C" locale: item values are machine
// text whatever locale the host runs in.
long readLong(const wchar_t *text, bool &read) {
    read = false;
    if (text == nullptr) return 0;
    wchar_t *end = nullptr;
    const long value = nimbic_engine::classic_numbers::readLong(text, &end);
    read = end != text;
    return value;
}

} // namespace

extern "C" {

int wcscpy_s(wchar_t *dest, size_t size, const wchar_t *src) {
    return boundedCopy(dest, size, src);
}

int wcscat_s(wchar_t *dest, size_t size, const wchar_t *src) {
    return boundedAppend(dest, size, src);
}

int strcpy_s(char *dest, size_t size, const char *src) {
    return boundedCopy(dest, size, src);
}

int strcat_s(char *dest, size_t size, const char *src) {
    return boundedAppend(dest, size, src);
}

int _itow_s(int value, wchar_t *buffer, size_t size, int radix) {
    if (buffer == nullptr || size == 0) return fail(kInvalid);
    if (radix != 8 && radix != 10 && radix != 16) return fail(kInvalid);
    const wchar_t digits[] = L"0123456789abcdef";
    const bool negative = radix == 10 && value < 0;
    // The 32-bit pattern for radix 8 and 16; the magnitude for radix 10
    // (INT_MIN's magnitude fits the unsigned type).
    std::uint32_t rest = static_cast<std::uint32_t>(value);
    if (negative) rest = 0u - rest;
    wchar_t reversed[40];
    std::size_t length = 0;
    do {
        reversed[length++] = digits[rest % static_cast<std::uint32_t>(radix)];
        rest /= static_cast<std::uint32_t>(radix);
    } while (rest != 0);
    if (negative) reversed[length++] = L'-';
    if (length + 1 > size) return fail(kInvalid);
    for (std::size_t i = 0; i < length; ++i)
        buffer[i] = reversed[length - 1 - i];
    buffer[length] = L'\0';
    return kOk;
}

int _wtoi(const wchar_t *text) {
    bool read = false;
    const long value = readLong(text, read);
    if (!read) {
        errno = EINVAL;
        return 0;
    }
    if (value < INT_MIN) {
        errno = ERANGE;
        return INT_MIN;
    }
    if (value > INT_MAX) {
        errno = ERANGE;
        return INT_MAX;
    }
    return static_cast<int>(value);
}

long _wtol(const wchar_t *text) {
    bool read = false;
    const long value = readLong(text, read);
    if (!read) errno = EINVAL;
    return read ? value : 0;
}

double _wtof(const wchar_t *text) {
    if (text == nullptr) {
        errno = EINVAL;
        return 0.0;
    }
    // "0.5" is one half under a decimal-comma locale too.
    wchar_t *end = nullptr;
    const double value = nimbic_engine::classic_numbers::readDouble(text, &end);
    if (end == text) {
        errno = EINVAL;
        return 0.0;
    }
    return value;
}

FILE *_wfopen(const wchar_t *path, const wchar_t *mode) {
    if (path == nullptr || mode == nullptr) {
        errno = EINVAL;
        return nullptr;
    }
    // Nothing may be thrown to a C caller; converting can exhaust memory.
    try {
        const std::string name = nimbic_engine::text_conversion::fileName(path);
        if (name.empty()) {
            // A name the locale's character set cannot carry names no file.
            errno = *path == L'\0' ? ENOENT : EILSEQ;
            return nullptr;
        }
        return std::fopen(name.c_str(), nimbic_engine::text_conversion::toUtf8(mode).c_str());
    } catch (const std::bad_alloc &) {
        errno = ENOMEM;
        return nullptr;
    }
}

} // extern "C"
