#include "JsonText.h"

#include <cwchar>

namespace nimbic_engine::json_text {

namespace {

const wchar_t kQuote = L'"';
const wchar_t kBackslash = L'\\';
const wchar_t kFirstPrintable = 0x20;
const int kHexDigitsOfEscape = 4;

int hexValue(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

// The four hex digits of a \u escape at position, or -1 (position unmoved)
// when they are not all there.
long readHex4(std::wstring::const_iterator end, std::wstring::const_iterator &position) {
    long code = 0;
    std::wstring::const_iterator at = position;
    for (int i = 0; i < kHexDigitsOfEscape; ++i, ++at) {
        const int digit = at == end ? -1 : hexValue(*at);
        if (digit < 0) return -1;
        code = code * 16 + digit;
    }
    position = at;
    return code;
}

bool isHighSurrogate(long code) {
    return code >= 0xd800 && code <= 0xdbff;
}

bool isLowSurrogate(long code) {
    return code >= 0xdc00 && code <= 0xdfff;
}

// Decodes the escape whose backslash has been read; position stands on the
// character after it.
void appendEscape(std::wstring &out, std::wstring::const_iterator end,
                  std::wstring::const_iterator &position) {
    const wchar_t c = *position++;
    switch (c) {
    case L'b':
        out += L'\b';
        return;
    case L'f':
        out += L'\f';
        return;
    case L'n':
        out += L'\n';
        return;
    case L'r':
        out += L'\r';
        return;
    case L't':
        out += L'\t';
        return;
    case L'u':
        break;
    default: // \" \\ \/ and, leniently, any other character stand for themselves
        out += c;
        return;
    }
    long code = readHex4(end, position);
    if (code < 0) {
        out += L'u';
        return;
    }
    if (isHighSurrogate(code) && end - position >= 2 && position[0] == kBackslash &&
        position[1] == L'u') {
        std::wstring::const_iterator low = position + 2;
        const long second = readHex4(end, low);
        if (isLowSurrogate(second)) {
            code = 0x10000 + ((code - 0xd800) << 10) + (second - 0xdc00);
            position = low;
        }
    }
    out += static_cast<wchar_t>(code);
}

} // namespace

std::wstring quoted(const std::wstring &text) {
    std::wstring out;
    out.reserve(text.size() + 2);
    out += kQuote;
    for (const wchar_t c : text) {
        if (c == kQuote || c == kBackslash) {
            out += kBackslash;
            out += c;
        } else if (c >= 0 && c < kFirstPrintable) {
            wchar_t escape[8];
            std::swprintf(escape, sizeof escape / sizeof escape[0], L"\\u%04x",
                          static_cast<unsigned>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    out += kQuote;
    return out;
}

std::wstring readQuoted(std::wstring::const_iterator end, std::wstring::const_iterator &position) {
    while (position != end && *position != kQuote)
        ++position;
    std::wstring out;
    if (position == end) return out;
    ++position;
    while (position != end && *position != kQuote) {
        if (*position == kBackslash) {
            if (++position == end) break;
            appendEscape(out, end, position);
        } else {
            out += *position++;
        }
    }
    return out;
}

} // namespace nimbic_engine::json_text
