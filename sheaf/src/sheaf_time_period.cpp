/*
 * sheaf_time_period.cpp - durations: "P1Y2M3DT04H05M06S", optionally
 * negative ("-P..."), or the infinite "INF".
 */
#include "sheaf_internal.h"
#include "sheaf_value_scan.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kInf[] = "INF";
/* A period without seconds: they are neither printed nor compared as 0. */
const int kNoSeconds = -1;
const int kUnread = -1;
const char kPeriodPattern[] = "P%dY%dM%dDT%dH%dM%dS";
/* Years to minutes; seconds are optional. */
const int kRequiredComponents = 5;
const int kSecondsIndex = 5;
/* Texts this short cannot hold a period; they are left unread. */
const size_t kMinPeriodText = 3;

/* Stores one component and makes the period finite; negative ones are
 * refused. */
int setComponent(sheaf_time_period_s *tp, int32_t sheaf_time_period_s::*field, int v) {
    if (!tp || v < 0) return SHEAF_ERR_INVALID;
    tp->*field = v;
    tp->inf = nullptr;
    return SHEAF_OK;
}

} // namespace

extern "C" {

/*
 * newTimePeriod - a new finite, positive period without seconds.
 *
 * 2 when out is none or a component is negative; 1 out of memory. The
 * caller owns the period until it is set in an object.
 */
SHEAF_API int newTimePeriod(sheaf_time_period_s **out, int years, int months, int days, int hours,
                            int minutes) {
    if (!out || years < 0 || months < 0 || days < 0 || hours < 0 || minutes < 0)
        return SHEAF_ERR_INVALID;
    auto *tp = static_cast<sheaf_time_period_s *>(std::calloc(1, sizeof(sheaf_time_period_s)));
    if (!tp) return SHEAF_ERR_MEMORY;
    tp->years = years;
    tp->months = months;
    tp->days = days;
    tp->hours = hours;
    tp->minutes = minutes;
    tp->seconds = kNoSeconds;
    *out = tp;
    return SHEAF_OK;
}

/*
 * newTimePeriodWithSeconds - newTimePeriod with seconds; 2 for negative
 * seconds.
 */
SHEAF_API int newTimePeriodWithSeconds(sheaf_time_period_s **out, int years, int months, int days,
                                       int hours, int minutes, int seconds) {
    if (seconds < 0) return SHEAF_ERR_INVALID;
    int rc = newTimePeriod(out, years, months, days, hours, minutes);
    if (rc == SHEAF_OK) (*out)->seconds = seconds;
    return rc;
}

/*
 * newTimePeriodFromString - a period from "INF" or "[-]PnYnMnDTnHnM[nS]".
 *
 * Years, months, days, hours and minutes must all be present ("PT2H" is
 * refused); seconds are optional, a fraction of them is passed over.
 * Blanks around the period are passed over, as XML Schema collapses them.
 * 2 for no text or a text that does not read, also one with anything else
 * after the period (two periods joined by "~"); nothing is handed out then.
 */
SHEAF_API int newTimePeriodFromString(sheaf_time_period_s **out, const char *text) {
    if (!out || !text) return SHEAF_ERR_INVALID;
    text = sheaf::skipValueBlanks(text);
    sheaf_time_period_s *tp = nullptr;
    int rc = newTimePeriod(&tp, 0, 0, 0, 0, 0);
    if (rc != SHEAF_OK) return rc;
    if (sheaf::isValueWord(text, kInf)) {
        tp->inf = kInf;
        *out = tp;
        return SHEAF_OK;
    }
    int years = kUnread, months = kUnread, days = kUnread;
    int hours = kUnread, minutes = kUnread, seconds = kUnread;
    int read = 0;
    bool whole = false;
    if (std::strlen(text) >= kMinPeriodText) {
        const char *p = text;
        if (*p == '-') {
            tp->negative = 1;
            ++p;
        }
        int *const fields[] = {&years, &months, &days, &hours, &minutes, &seconds};
        read = sheaf::scanWhole(p, kPeriodPattern, fields, &whole, kSecondsIndex);
    }
    /* Seconds may be left out, but what is written must not be negative. */
    if (!whole || read < kRequiredComponents || years < 0 || months < 0 || days < 0 || hours < 0 ||
        minutes < 0 || (read > kRequiredComponents && seconds < 0)) {
        destroyTimePeriod(tp);
        return SHEAF_ERR_INVALID;
    }
    tp->years = years;
    tp->months = months;
    tp->days = days;
    tp->hours = hours;
    tp->minutes = minutes;
    if (read > kRequiredComponents) tp->seconds = seconds;
    *out = tp;
    return SHEAF_OK;
}

/*
 * destroyTimePeriod - frees a period; nothing for none.
 */
SHEAF_API void destroyTimePeriod(sheaf_time_period_s *tp) {
    std::free(tp);
}

/*
 * setYears, setMonths, setDays, setHours, setMinutes, setSeconds - store
 * a component and make the period finite; 2 for a negative value
 * (unchanged).
 */
SHEAF_API int setYears(sheaf_time_period_s *tp, int v) {
    return setComponent(tp, &sheaf_time_period_s::years, v);
}

SHEAF_API int setMonths(sheaf_time_period_s *tp, int v) {
    return setComponent(tp, &sheaf_time_period_s::months, v);
}

SHEAF_API int setDays(sheaf_time_period_s *tp, int v) {
    return setComponent(tp, &sheaf_time_period_s::days, v);
}

SHEAF_API int setHours(sheaf_time_period_s *tp, int v) {
    return setComponent(tp, &sheaf_time_period_s::hours, v);
}

SHEAF_API int setMinutes(sheaf_time_period_s *tp, int v) {
    return setComponent(tp, &sheaf_time_period_s::minutes, v);
}

SHEAF_API int setSeconds(sheaf_time_period_s *tp, int v) {
    return setComponent(tp, &sheaf_time_period_s::seconds, v);
}

/*
 * setINFtp - makes the period "INF", its components unchanged; 2 for any
 * other text.
 */
SHEAF_API int setINFtp(sheaf_time_period_s *tp, const char *text) {
    if (!tp || !text || std::strcmp(text, kInf) != 0) return SHEAF_ERR_INVALID;
    tp->inf = kInf;
    return SHEAF_OK;
}

/*
 * setNegativeDuration - stores the negative flag; nothing for none.
 */
SHEAF_API void setNegativeDuration(sheaf_time_period_s *tp, int flag) {
    if (tp) tp->negative = flag;
}

/*
 * getYears, getMonths, getDays, getHours, getMinutes, getSeconds,
 * getNegativeDuration - the field; 0 for none. Seconds are -1 when the
 * period has none.
 */
SHEAF_API int getYears(const sheaf_time_period_s *tp) {
    return tp ? tp->years : 0;
}
SHEAF_API int getMonths(const sheaf_time_period_s *tp) {
    return tp ? tp->months : 0;
}
SHEAF_API int getDays(const sheaf_time_period_s *tp) {
    return tp ? tp->days : 0;
}
SHEAF_API int getHours(const sheaf_time_period_s *tp) {
    return tp ? tp->hours : 0;
}
SHEAF_API int getMinutes(const sheaf_time_period_s *tp) {
    return tp ? tp->minutes : 0;
}
SHEAF_API int getSeconds(const sheaf_time_period_s *tp) {
    return tp ? tp->seconds : 0;
}
SHEAF_API int getNegativeDuration(const sheaf_time_period_s *tp) {
    return tp ? tp->negative : 0;
}

/*
 * getINFtp - "INF" or none for a finite period; a static text.
 */
SHEAF_API const char *getINFtp(const sheaf_time_period_s *tp) {
    return tp ? tp->inf : nullptr;
}

/*
 * toStringTimePeriod - "INF", or "[-]P%dY%dM%dDT%02dH%02dM" followed by
 * "%02dS" when there are seconds above 0.
 *
 * The buffer holds at least SHEAF_TIME_PERIOD_TEXT_SIZE characters.
 * Returns the buffer, none when either argument is none.
 */
SHEAF_API char *toStringTimePeriod(char *buffer, const sheaf_time_period_s *tp) {
    if (!buffer || !tp) return nullptr;
    if (tp->inf) {
        std::snprintf(buffer, SHEAF_TIME_PERIOD_TEXT_SIZE, "%s", tp->inf);
        return buffer;
    }
    int n = std::snprintf(buffer, SHEAF_TIME_PERIOD_TEXT_SIZE, "%sP%dY%dM%dDT%02dH%02dM",
                          tp->negative ? "-" : "", tp->years, tp->months, tp->days, tp->hours,
                          tp->minutes);
    if (tp->seconds > 0 && n > 0 && n < SHEAF_TIME_PERIOD_TEXT_SIZE)
        std::snprintf(buffer + n, SHEAF_TIME_PERIOD_TEXT_SIZE - n, "%02dS", tp->seconds);
    return buffer;
}

/*
 * cloneTimePeriod - an independent copy (the infinity text is static and
 * shared); 2 when either is none, 1 out of memory.
 */
SHEAF_API int cloneTimePeriod(sheaf_time_period_s **out, const sheaf_time_period_s *tp) {
    if (!out || !tp) return SHEAF_ERR_INVALID;
    auto *copy = static_cast<sheaf_time_period_s *>(std::malloc(sizeof(sheaf_time_period_s)));
    if (!copy) return SHEAF_ERR_MEMORY;
    *copy = *tp;
    *out = copy;
    return SHEAF_OK;
}

/*
 * compareTimePeriod - 0 when equal, else 1.
 *
 * Two infinite periods are equal; otherwise the components and the
 * negative flag are compared, so "INF" equals a zero period without
 * seconds.
 */
SHEAF_API int compareTimePeriod(const sheaf_time_period_s *a, const sheaf_time_period_s *b) {
    if (!a || !b) return a == b ? 0 : 1;
    if (a->inf && b->inf && std::strcmp(a->inf, b->inf) == 0) return 0;
    const bool equal = a->days == b->days && a->months == b->months && a->years == b->years &&
                       a->hours == b->hours && a->minutes == b->minutes &&
                       a->seconds == b->seconds && a->negative == b->negative;
    return equal ? 0 : 1;
}

/*
 * setTimePeriodAttribute - sets one period in an object.
 *
 * On 0 the object owns the period; otherwise it stays the caller's.
 */
SHEAF_API int setTimePeriodAttribute(sheaf_int_object_s *obj, const char *name,
                                     sheaf_time_period_s *tp) {
    return sheaf::setOne(obj, name, VT_TIME_PERIOD, tp);
}

} // extern "C"
