/*
 * sheaf_value_scan.h - reading the numbers of the value types' texts.
 *
 * The texts follow scanf patterns ("%d-%d-%dT..."), but sscanf's %d has no
 * defined result for a number beyond int, and such texts come from files.
 * These helpers read the same way and treat an overlong number as a
 * mismatch. Not installed.
 */
#ifndef SHEAF_VALUE_SCAN_H
#define SHEAF_VALUE_SCAN_H

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace sheaf {

/* Reads one %d at text: blanks, an optional sign, decimal digits. false
 * when there are no digits or the number does not fit an int; else the
 * value, whether it was written with a minus sign, and the end. */
inline bool scanOneInt(const char *text, int *value, bool *minus, const char **end) {
    char *stop = nullptr;
    errno = 0;
    long v = std::strtol(text, &stop, 10);
    if (stop == text || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    const char *p = text;
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    *minus = (*p == '-');
    *value = static_cast<int>(v);
    *end = stop;
    return true;
}

/* The blanks XML Schema collapses around an xs:dateTime or xs:duration
 * value: the space, and the tab, CR and LF a ticket may carry as character
 * references. */
inline bool isValueBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/* text past the blanks before its value. */
inline const char *skipValueBlanks(const char *text) {
    while (isValueBlank(*text))
        ++text;
    return text;
}

/* Whether text, past its leading blanks, is word with nothing but blanks
 * after it. */
inline bool isValueWord(const char *text, const char *word) {
    text = skipValueBlanks(text);
    const size_t length = std::strlen(word);
    return std::strncmp(text, word, length) == 0 && *skipValueBlanks(text + length) == '\0';
}

/* No number of the pattern may carry a fraction. */
const int kNoFraction = -1;

/* Reads text against a pattern of literal characters, blanks (any run of
 * white space, also none) and %d conversions, and stops at the first
 * mismatch as sscanf does. values[i] receives the i-th number; numbers
 * not reached keep what the caller put there. minus, when given, receives
 * for each number read whether it carried a minus sign (a "-00" offset is
 * 0, yet west of UTC). rest, when given, receives the first character of
 * the text that was not taken. A fraction ('.' and digits) right after the
 * number at index `fraction` is passed over. Returns how many numbers were
 * read. */
inline int scanInts(const char *text, const char *pattern, int *const values[],
                    bool *minus = nullptr, const char **rest = nullptr,
                    int fraction = kNoFraction) {
    int read = 0;
    const char *t = text;
    for (const char *p = pattern; *p; ++p) {
        if (p[0] == '%' && p[1] == 'd') {
            int v = 0;
            bool neg = false;
            const char *end = nullptr;
            if (!scanOneInt(t, &v, &neg, &end)) break;
            *values[read] = v;
            if (minus) minus[read] = neg;
            t = end;
            if (read == fraction && t[0] == '.' && std::isdigit(static_cast<unsigned char>(t[1]))) {
                ++t;
                while (std::isdigit(static_cast<unsigned char>(*t)))
                    ++t;
            }
            ++read;
            ++p;
        } else if (std::isspace(static_cast<unsigned char>(*p))) {
            while (std::isspace(static_cast<unsigned char>(*t)))
                ++t;
        } else if (*t == *p) {
            ++t;
        } else {
            break;
        }
    }
    if (rest) *rest = t;
    return read;
}

/* scanInts that also tells in *whole whether the text held nothing past
 * what the pattern took but blanks: it may end before the pattern does,
 * but any other text after the pattern or after a mismatch is left over.
 * The fraction is for seconds: stored texts may carry them, the records
 * have no place for them. */
inline int scanWhole(const char *text, const char *pattern, int *const values[], bool *whole,
                     int fraction = kNoFraction, bool *minus = nullptr) {
    const char *rest = nullptr;
    const int read = scanInts(text, pattern, values, minus, &rest, fraction);
    *whole = *skipValueBlanks(rest) == '\0';
    return read;
}

} // namespace sheaf

#endif /* SHEAF_VALUE_SCAN_H */
