/*
 * sheaf_range.cpp - page ranges: "lower ~ upper", counted from 0, negative
 * numbers counted from the end (-1 is the last page).
 */
#include "sheaf_internal.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kRangeSeparator = '~';

/* No line feed: the message is traced as it always was. */
void traceInvalidPair() {
    sheaf_trace("lower value must always be less than \t\t\t\t\tthe upper value unless the upper "
                "value \t\t\t\t\tis a negative 'relative' value");
}

/* From a page to a page, to a page counted from the end, or between two
 * pages counted from the end. */
bool isValidPair(long lower, long upper) {
    if (lower >= 0) return upper >= lower || upper < 0;
    return lower <= upper && upper < 0;
}

/* One bound of a range text, read like atoi (blanks, sign, digits up to
 * the first other character, 0 without digits). A number beyond long is
 * refused rather than given an undefined value. */
bool readBound(const char *piece, long *out) {
    char *stop = nullptr;
    errno = 0;
    long v = std::strtol(piece, &stop, 10);
    if (stop == piece) {
        *out = 0;
        return true;
    }
    if (errno == ERANGE) return false;
    *out = v;
    return true;
}

/* The start of the next piece between runs of separators, or none. */
const char *nextPiece(const char *p) {
    while (*p == kRangeSeparator)
        ++p;
    return *p ? p : nullptr;
}

const char *pieceEnd(const char *p) {
    while (*p && *p != kRangeSeparator)
        ++p;
    return p;
}

} // namespace

extern "C" {

/*
 * newRange - a new page range.
 *
 * 2 when out is none or the pair is invalid (traced); 1 out of memory.
 * The caller owns the range until it is set in an object.
 */
SHEAF_API int newRange(sheaf_int_range_s **out, long lower, long upper) {
    if (!out) return SHEAF_ERR_INVALID;
    if (!isValidPair(lower, upper)) {
        traceInvalidPair();
        return SHEAF_ERR_INVALID;
    }
    auto *r = static_cast<sheaf_int_range_s *>(std::malloc(sizeof(sheaf_int_range_s)));
    if (!r) return SHEAF_ERR_MEMORY;
    r->lower = lower;
    r->upper = upper;
    *out = r;
    return SHEAF_OK;
}

/*
 * newRangeFromString - a page range from "a ~ b" or "a".
 *
 * Pieces are split at runs of "~"; a missing piece counts as 0 and the
 * text without "~" is both bounds ("5" is 5 ~ 5). 2 for no text, a
 * number beyond long or an invalid pair.
 */
SHEAF_API int newRangeFromString(sheaf_int_range_s **out, const char *text) {
    if (!out || !text) return SHEAF_ERR_INVALID;
    long lower = 0;
    long upper = 0;
    if (!std::strchr(text, kRangeSeparator)) {
        if (!readBound(text, &lower)) return SHEAF_ERR_INVALID;
        upper = lower;
    } else {
        const char *first = nextPiece(text);
        const char *second = first ? nextPiece(pieceEnd(first)) : nullptr;
        if (first && !readBound(first, &lower)) return SHEAF_ERR_INVALID;
        if (second && !readBound(second, &upper)) return SHEAF_ERR_INVALID;
    }
    return newRange(out, lower, upper);
}

/*
 * destroyRange - frees a range; nothing for none.
 */
SHEAF_API void destroyRange(sheaf_int_range_s *range) {
    std::free(range);
}

/*
 * getLower - the lower bound; 0 for none.
 */
SHEAF_API long getLower(const sheaf_int_range_s *range) {
    return range ? range->lower : 0;
}

/*
 * getUpper - the upper bound; 0 for none.
 */
SHEAF_API long getUpper(const sheaf_int_range_s *range) {
    return range ? range->upper : 0;
}

/*
 * setLower - stores the lower bound; 2 (traced) when the pair would be
 * invalid, the range unchanged.
 */
SHEAF_API int setLower(sheaf_int_range_s *range, long lower) {
    if (!range) return SHEAF_ERR_INVALID;
    if (!isValidPair(lower, range->upper)) {
        traceInvalidPair();
        return SHEAF_ERR_INVALID;
    }
    range->lower = lower;
    return SHEAF_OK;
}

/*
 * setUpper - stores the upper bound; 2 (traced) when the pair would be
 * invalid, the range unchanged.
 */
SHEAF_API int setUpper(sheaf_int_range_s *range, long upper) {
    if (!range) return SHEAF_ERR_INVALID;
    if (!isValidPair(range->lower, upper)) {
        traceInvalidPair();
        return SHEAF_ERR_INVALID;
    }
    range->upper = upper;
    return SHEAF_OK;
}

/*
 * toStringRange - "a" for a one-page range, else "a ~ b".
 *
 * The buffer holds at least SHEAF_RANGE_TEXT_SIZE characters. Returns the
 * buffer, none when either argument is none.
 */
SHEAF_API char *toStringRange(char *buffer, const sheaf_int_range_s *range) {
    if (!buffer || !range) return nullptr;
    if (range->lower == range->upper)
        std::snprintf(buffer, SHEAF_RANGE_TEXT_SIZE, "%ld", static_cast<long>(range->upper));
    else
        std::snprintf(buffer, SHEAF_RANGE_TEXT_SIZE, "%ld ~ %ld", static_cast<long>(range->lower),
                      static_cast<long>(range->upper));
    return buffer;
}

/*
 * cloneRange - an independent copy; 2 when out or the range is none,
 * 1 out of memory.
 */
SHEAF_API int cloneRange(sheaf_int_range_s **out, const sheaf_int_range_s *range) {
    if (!out || !range) return SHEAF_ERR_INVALID;
    auto *r = static_cast<sheaf_int_range_s *>(std::malloc(sizeof(sheaf_int_range_s)));
    if (!r) return SHEAF_ERR_MEMORY;
    *r = *range;
    *out = r;
    return SHEAF_OK;
}

/*
 * compareRange - 0 when both bounds are equal (or both ranges none),
 * else 1.
 */
SHEAF_API int compareRange(const sheaf_int_range_s *a, const sheaf_int_range_s *b) {
    if (!a || !b) return a == b ? 0 : 1;
    return (a->lower == b->lower && a->upper == b->upper) ? 0 : 1;
}

} // extern "C"
