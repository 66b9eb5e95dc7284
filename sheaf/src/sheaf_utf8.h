/*
 * sheaf_utf8.h - whether a text is well-formed UTF-8. Every text of a
 * ticket must be: the XML holds nothing else, and a text it cannot hold is
 * refused where it enters rather than lost where it is written. Not
 * installed.
 */
#ifndef SHEAF_UTF8_H
#define SHEAF_UTF8_H

namespace sheaf {

/* Lead bytes and the range of the byte after them, by Unicode's table of
 * well-formed sequences: the narrow ranges shut out overlong forms (E0,
 * F0), surrogates (ED) and code points above U+10FFFF (F4). */
constexpr unsigned char kContinuationLow = 0x80;
constexpr unsigned char kContinuationHigh = 0xBF;

/* True when text is well-formed UTF-8: no overlong form, no encoded
 * surrogate, nothing above U+10FFFF, no sequence cut short and no byte
 * out of place. None passes: a missing text is no malformed one. */
inline bool isUtf8(const char *text) {
    if (!text) return true;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
    while (*p) {
        const unsigned char lead = *p++;
        if (lead < 0x80) continue;
        int trailing = 0;
        unsigned char low = kContinuationLow;
        unsigned char high = kContinuationHigh;
        if (lead >= 0xC2 && lead <= 0xDF) {
            trailing = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            trailing = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            trailing = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        /* the end of the text (NUL) is below every range: a cut sequence fails here */
        if (*p < low || *p > high) return false;
        for (++p; --trailing > 0; ++p)
            if (*p < kContinuationLow || *p > kContinuationHigh) return false;
    }
    return true;
}

} // namespace sheaf

#endif /* SHEAF_UTF8_H */
