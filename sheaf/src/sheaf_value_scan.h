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

/* Reads text against a pattern of literal characters, blanks (any run of
 * white space, also none) and %d conversions, and stops at the first
 * mismatch as sscanf does. values[i] receives the i-th number; numbers
 * not reached keep what the caller put there. minus, when given, receives
 * for each number read whether it carried a minus sign (a "-00" offset is
 * 0, yet west of UTC). Returns how many numbers were read. */
inline int scanInts(const char *text, const char *pattern, int *const values[],
                    bool *minus = nullptr) {
    int read = 0;
    const char *t = text;
    for (const char *p = pattern; *p; ++p) {
        if (p[0] == '%' && p[1] == 'd') {
            int v = 0;
            bool neg = false;
            const char *end = nullptr;
            if (!scanOneInt(t, &v, &neg, &end)) return read;
            *values[read] = v;
            if (minus) minus[read] = neg;
            ++read;
            t = end;
            ++p;
        } else if (std::isspace(static_cast<unsigned char>(*p))) {
            while (std::isspace(static_cast<unsigned char>(*t)))
                ++t;
        } else if (*t == *p) {
            ++t;
        } else {
            return read;
        }
    }
    return read;
}

} // namespace sheaf

#endif /* SHEAF_VALUE_SCAN_H */
