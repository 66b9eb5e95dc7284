// UTF-8 encoding shared by the platform sources.
#ifndef PLATFORM_SRC_UTF8_H
#define PLATFORM_SRC_UTF8_H

#include <string>

namespace platform {
namespace detail {

inline void appendUtf8(std::string *out, unsigned long code) {
    if (code < 0x80) {
        *out += static_cast<char>(code);
    } else if (code < 0x800) {
        *out += static_cast<char>(0xC0 | (code >> 6));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out += static_cast<char>(0xE0 | (code >> 12));
        *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out += static_cast<char>(0xF0 | (code >> 18));
        *out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The byte count of the UTF-8 character a lead byte starts; 0 for a byte
// that starts none (a continuation byte, an overlong or out-of-range lead).
inline size_t utf8SequenceSize(unsigned char lead) {
    return lead < 0x80                    ? 1
           : lead >= 0xC2 && lead <= 0xDF ? 2
           : lead >= 0xE0 && lead <= 0xEF ? 3
           : lead >= 0xF0 && lead <= 0xF4 ? 4
                                          : 0;
}

// The character that starts at text[*at], strictly decoded (no overlong
// forms, nothing past U+10FFFF; a surrogate decodes as itself, for the
// caller to judge), and *at moved past it; none, with *at unchanged, when
// the bytes there are not UTF-8.
inline bool nextUtf8(const std::string &text, size_t *at, unsigned long *code) {
    const size_t i = *at;
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        *code = lead;
        *at = i + 1;
        return true;
    }
    const size_t size = utf8SequenceSize(lead);
    if (size == 0 || text.size() - i < size) return false;
    const int extra = static_cast<int>(size) - 1;
    unsigned long value = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) return false;
        value = (value << 6) | (c & 0x3F);
    }
    static const unsigned long kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (value < kLeast[extra] || value > 0x10FFFF) return false;
    *code = value;
    *at = i + static_cast<size_t>(extra) + 1;
    return true;
}

inline bool isSurrogate(unsigned long code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

// Whether the bytes are well-formed UTF-8 (no surrogates either).
inline bool isWellFormedUtf8(const std::string &text) {
    for (size_t at = 0; at < text.size();) {
        unsigned long code = 0;
        if (!nextUtf8(text, &at, &code) || isSurrogate(code)) return false;
    }
    return true;
}

const char kReplacementCharacter[] = "\xEF\xBF\xBD"; // U+FFFD

// The text with U+FFFD for each byte that starts no well-formed character,
// and each character for which shown(code, &out) appends a form of its own
// (answering true) in that form; the rest stays as it is.
template <typename Shown> std::string rewrittenUtf8(const std::string &text, Shown shown) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        unsigned long code = 0;
        if (!nextUtf8(text, &at, &code)) {
            out += kReplacementCharacter;
            ++at;
        } else if (!shown(code, &out)) {
            out.append(text, start, at - start);
        }
    }
    return out;
}

// The text with U+FFFD for each byte that starts no well-formed character
// and for each surrogate; the rest stays as it is.
inline std::string withReplacementCharacters(const std::string &text) {
    return rewrittenUtf8(text, [](unsigned long code, std::string *out) {
        if (!isSurrogate(code)) return false;
        *out += kReplacementCharacter;
        return true;
    });
}

// Decodes UTF-8; a malformed sequence ends the text there.
inline std::wstring decodeUtf8(const std::string &text) {
    std::wstring out;
    for (size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0)) break;
        unsigned long code = extra == 0 ? lead : lead & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) ok = false;
            code = (code << 6) | (c & 0x3F);
        }
        if (!ok) break;
        out += static_cast<wchar_t>(code);
        i += extra + 1;
    }
    return out;
}

} // namespace detail
} // namespace platform

#endif // PLATFORM_SRC_UTF8_H
