/*
 * sheaf_date_time.cpp - date-times: ISO 8601 time stamps with a UTC offset
 * or "Z", and the infinite stamps "INF" and "-INF".
 *
 * The sign of the offset lives in the offset hours. An offset west of UTC
 * by less than an hour (-00:30) has no hours to carry it, so only then the
 * offset minutes are negative (0, -30); otherwise they are 0 to 59.
 */
#include "sheaf_internal.h"
#include "sheaf_value_scan.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

const char kInf[] = "INF";
const char kNegInf[] = "-INF";

const int kYearMin = 0, kYearMax = 9999;
const int kMonthMin = 0, kMonthMax = 12;
const int kDayMin = 0, kDayMax = 31;
const int kHourMin = 0, kHourMax = 23;
const int kMinuteMin = 0, kMinuteMax = 59;
const int kSecondMin = 0, kSecondMax = 59;
/* The zones in use reach from 12 hours west to 14 hours east of UTC. */
const int kOffsetHoursMin = -12, kOffsetHoursMax = 14;
const int kOffsetMinutesMin = 0, kOffsetMinutesMax = 59;

const int kSecondsPerHour = 3600;
const int kSecondsPerMinute = 60;

/* Start values of the text reader: out of range, so an unread component
 * fails the checks. */
const int kUnread = -1;
const int kUnreadOffsetHours = -15;

const char kZuluPattern[] = "%d-%d-%dT%d:%d:%dZ";
const char kOffsetPattern[] = "%d-%d-%dT%d:%d:%d%d:%d";
const int kSecondsIndex = 5;
const int kOffsetHoursIndex = 6;

bool inRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

const char *infText(const char *text) {
    if (!text) return nullptr;
    if (std::strcmp(text, kInf) == 0) return kInf;
    if (std::strcmp(text, kNegInf) == 0) return kNegInf;
    return nullptr;
}

/* infText of a stamp's text, which may have blanks around it. */
const char *infValue(const char *text) {
    if (sheaf::isValueWord(text, kInf)) return kInf;
    if (sheaf::isValueWord(text, kNegInf)) return kNegInf;
    return nullptr;
}

sheaf_int_date_time_s *allocDateTime() {
    return static_cast<sheaf_int_date_time_s *>(std::calloc(1, sizeof(sheaf_int_date_time_s)));
}

/* Offset minutes for the given hours: negative only west of UTC by less
 * than an hour. */
int signedMinutes(int hours, int minutes, bool west) {
    return (hours == 0 && west) ? -minutes : minutes;
}

/* Stores one component of the date or time and makes the stamp finite. */
int setComponent(sheaf_int_date_time_s *dt, int32_t sheaf_int_date_time_s::*field, int v, int lo,
                 int hi) {
    if (!dt || !inRange(v, lo, hi)) return SHEAF_ERR_INVALID;
    dt->*field = v;
    dt->inf = nullptr;
    return SHEAF_OK;
}

} // namespace

extern "C" {

/*
 * newDateTime - a new date-time with offset minutes 0, not zulu, finite.
 *
 * 2 when out is none or a value is outside its range (offset hours -12 to
 * 14); 1 out of memory. The caller owns the record until it is set.
 */
SHEAF_API int newDateTime(sheaf_int_date_time_s **out, int hour, int minute, int second, int month,
                          int day, int year, int offset_hours) {
    if (!out) return SHEAF_ERR_INVALID;
    if (!inRange(hour, kHourMin, kHourMax) || !inRange(minute, kMinuteMin, kMinuteMax) ||
        !inRange(second, kSecondMin, kSecondMax) || !inRange(month, kMonthMin, kMonthMax) ||
        !inRange(day, kDayMin, kDayMax) || !inRange(year, kYearMin, kYearMax) ||
        !inRange(offset_hours, kOffsetHoursMin, kOffsetHoursMax))
        return SHEAF_ERR_INVALID;
    sheaf_int_date_time_s *dt = allocDateTime();
    if (!dt) return SHEAF_ERR_MEMORY;
    dt->hour = hour;
    dt->minute = minute;
    dt->second = second;
    dt->month = month;
    dt->day = day;
    dt->year = year;
    dt->offset_hours = offset_hours;
    *out = dt;
    return SHEAF_OK;
}

/*
 * newCurrentDateTime - the current local time with its UTC offset.
 *
 * The offset is the one the system's zone data give for now (daylight
 * saving and half-hour zones included); seconds of an offset are dropped.
 */
SHEAF_API int newCurrentDateTime(sheaf_int_date_time_s **out) {
    if (!out) return SHEAF_ERR_INVALID;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return SHEAF_ERR_MEMORY;
    long gmtoff = local.tm_gmtoff;
    int hours = static_cast<int>(gmtoff / kSecondsPerHour);
    long rest = gmtoff % kSecondsPerHour;
    int minutes = static_cast<int>((rest < 0 ? -rest : rest) / kSecondsPerMinute);
    sheaf_int_date_time_s *dt = nullptr;
    int rc = newDateTime(&dt, local.tm_hour, local.tm_min, local.tm_sec, local.tm_mon + 1,
                         local.tm_mday, local.tm_year + 1900, hours);
    if (rc != SHEAF_OK) return rc;
    dt->offset_minutes = signedMinutes(hours, minutes, gmtoff < 0);
    *out = dt;
    return SHEAF_OK;
}

/*
 * newDateTimeFromString - a date-time from "YYYY-MM-DDThh:mm:ssZ",
 * "YYYY-MM-DDThh:mm:ss+hh:mm", "INF" or "-INF".
 *
 * Blanks around the stamp are passed over, as XML Schema collapses them.
 * 2 for a missing or empty text, a missing component or one outside its
 * range, or anything else after the stamp; nothing is handed out then. A
 * fraction of the seconds before the "Z" is passed over. "-00:30" keeps
 * its sign.
 */
SHEAF_API int newDateTimeFromString(sheaf_int_date_time_s **out, const char *text) {
    if (!text || !out) return SHEAF_ERR_INVALID;
    text = sheaf::skipValueBlanks(text);
    if (!*text) return SHEAF_ERR_INVALID;
    if (const char *inf = infValue(text)) {
        sheaf_int_date_time_s *dt = allocDateTime();
        if (!dt) return SHEAF_ERR_MEMORY;
        dt->inf = inf;
        dt->hour = dt->minute = dt->second = dt->year = kUnread;
        *out = dt;
        return SHEAF_OK;
    }
    int year = kUnread, month = kUnread, day = kUnread;
    int hour = kUnread, minute = kUnread, second = kUnread;
    int off_hours = kUnreadOffsetHours, off_minutes = kUnread;
    int *const fields[] = {&year, &month, &day, &hour, &minute, &second, &off_hours, &off_minutes};
    bool minus[sizeof(fields) / sizeof(fields[0])] = {};
    const bool zulu = std::strchr(text, 'Z') != nullptr;
    /* Only a "Z" stamp ever read with a fraction of seconds; before an
     * offset it is still refused. */
    bool whole = false;
    sheaf::scanWhole(text, zulu ? kZuluPattern : kOffsetPattern, fields, &whole,
                     zulu ? kSecondsIndex : sheaf::kNoFraction, minus);
    if (!whole) return SHEAF_ERR_INVALID;

    sheaf_int_date_time_s *dt = nullptr;
    int rc = newDateTime(&dt, hour, minute, second, month, day, year, 0);
    if (rc != SHEAF_OK) return rc;
    if (zulu) {
        dt->zulu = 1;
        *out = dt;
        return SHEAF_OK;
    }
    if (!inRange(off_hours, kOffsetHoursMin, kOffsetHoursMax) ||
        !inRange(off_minutes, kOffsetMinutesMin, kOffsetMinutesMax)) {
        destroyDateTime(dt);
        return SHEAF_ERR_INVALID;
    }
    dt->offset_hours = off_hours;
    dt->offset_minutes = signedMinutes(off_hours, off_minutes, minus[kOffsetHoursIndex]);
    *out = dt;
    return SHEAF_OK;
}

/*
 * destroyDateTime - frees a date-time; nothing for none.
 */
SHEAF_API void destroyDateTime(sheaf_int_date_time_s *dt) {
    std::free(dt);
}

/*
 * setYear, setMonth, setDay, setHour, setMinute, setSecond - store a
 * component and make the stamp finite; 2 outside its range (unchanged).
 */
SHEAF_API int setYear(sheaf_int_date_time_s *dt, int v) {
    return setComponent(dt, &sheaf_int_date_time_s::year, v, kYearMin, kYearMax);
}

SHEAF_API int setMonth(sheaf_int_date_time_s *dt, int v) {
    return setComponent(dt, &sheaf_int_date_time_s::month, v, kMonthMin, kMonthMax);
}

SHEAF_API int setDay(sheaf_int_date_time_s *dt, int v) {
    return setComponent(dt, &sheaf_int_date_time_s::day, v, kDayMin, kDayMax);
}

SHEAF_API int setHour(sheaf_int_date_time_s *dt, int v) {
    return setComponent(dt, &sheaf_int_date_time_s::hour, v, kHourMin, kHourMax);
}

SHEAF_API int setMinute(sheaf_int_date_time_s *dt, int v) {
    return setComponent(dt, &sheaf_int_date_time_s::minute, v, kMinuteMin, kMinuteMax);
}

SHEAF_API int setSecond(sheaf_int_date_time_s *dt, int v) {
    return setComponent(dt, &sheaf_int_date_time_s::second, v, kSecondMin, kSecondMax);
}

/*
 * setOffset - stores the offset hours (-12 to 14); 2 outside (unchanged).
 *
 * Hours other than 0 carry the sign themselves, so negative offset
 * minutes turn positive.
 */
SHEAF_API int setOffset(sheaf_int_date_time_s *dt, int v) {
    if (!dt || !inRange(v, kOffsetHoursMin, kOffsetHoursMax)) return SHEAF_ERR_INVALID;
    dt->offset_hours = v;
    if (v != 0 && dt->offset_minutes < 0) dt->offset_minutes = -dt->offset_minutes;
    dt->inf = nullptr;
    return SHEAF_OK;
}

/*
 * setOffsetMinute - stores the offset minutes, 0 to 59; -59 to -1 too
 * while the offset hours are 0 (an offset west of UTC by under an hour).
 * 2 otherwise (unchanged).
 */
SHEAF_API int setOffsetMinute(sheaf_int_date_time_s *dt, int v) {
    if (!dt) return SHEAF_ERR_INVALID;
    const int lo = dt->offset_hours == 0 ? -kOffsetMinutesMax : kOffsetMinutesMin;
    if (!inRange(v, lo, kOffsetMinutesMax)) return SHEAF_ERR_INVALID;
    dt->offset_minutes = v;
    dt->inf = nullptr;
    return SHEAF_OK;
}

/*
 * setZulu - stores the zulu flag and makes the stamp finite; 2 for none.
 */
SHEAF_API int setZulu(sheaf_int_date_time_s *dt, int v) {
    if (!dt) return SHEAF_ERR_INVALID;
    dt->zulu = v;
    dt->inf = nullptr;
    return SHEAF_OK;
}

/*
 * setINF - makes the stamp "INF" or "-INF"; 2 for any other text.
 *
 * The date, time and offset hours become 0; offset minutes and zulu stay.
 */
SHEAF_API int setINF(sheaf_int_date_time_s *dt, const char *text) {
    const char *inf = infText(text);
    if (!dt || !inf) return SHEAF_ERR_INVALID;
    dt->inf = inf;
    dt->day = dt->hour = dt->minute = dt->second = dt->month = dt->year = 0;
    dt->offset_hours = 0;
    return SHEAF_OK;
}

/*
 * getDay, getMonth, getYear, getHour, getMinute, getSecond, getOffset,
 * getOffsetMinute, getZulu - the field; 0 for none.
 */
SHEAF_API int getDay(const sheaf_int_date_time_s *dt) {
    return dt ? dt->day : 0;
}
SHEAF_API int getMonth(const sheaf_int_date_time_s *dt) {
    return dt ? dt->month : 0;
}
SHEAF_API int getYear(const sheaf_int_date_time_s *dt) {
    return dt ? dt->year : 0;
}
SHEAF_API int getHour(const sheaf_int_date_time_s *dt) {
    return dt ? dt->hour : 0;
}
SHEAF_API int getMinute(const sheaf_int_date_time_s *dt) {
    return dt ? dt->minute : 0;
}
SHEAF_API int getSecond(const sheaf_int_date_time_s *dt) {
    return dt ? dt->second : 0;
}
SHEAF_API int getOffset(const sheaf_int_date_time_s *dt) {
    return dt ? dt->offset_hours : 0;
}
SHEAF_API int getOffsetMinute(const sheaf_int_date_time_s *dt) {
    return dt ? dt->offset_minutes : 0;
}
SHEAF_API int getZulu(const sheaf_int_date_time_s *dt) {
    return dt ? dt->zulu : 0;
}

/*
 * getINF - "INF", "-INF" or none for a finite stamp; a static text.
 */
SHEAF_API const char *getINF(const sheaf_int_date_time_s *dt) {
    return dt ? dt->inf : nullptr;
}

/*
 * toStringDateTime - the stamp as text: "INF"/"-INF", "...T05:06:07Z" with
 * zulu, else "...T05:06:07+09:00".
 *
 * The buffer holds at least SHEAF_DATE_TIME_TEXT_SIZE characters. Returns
 * the buffer, none when either argument is none.
 */
SHEAF_API char *toStringDateTime(char *buffer, const sheaf_int_date_time_s *dt) {
    if (!buffer || !dt) return nullptr;
    if (dt->inf) {
        std::snprintf(buffer, SHEAF_DATE_TIME_TEXT_SIZE, "%s", dt->inf);
    } else if (dt->zulu) {
        std::snprintf(buffer, SHEAF_DATE_TIME_TEXT_SIZE, "%04d-%02d-%02dT%02d:%02d:%02dZ", dt->year,
                      dt->month, dt->day, dt->hour, dt->minute, dt->second);
    } else {
        const bool west = dt->offset_hours < 0 || dt->offset_minutes < 0;
        /* Fields are range-checked, so the text fits; the wide scratch buffer
         * only keeps the compiler's truncation analysis quiet. */
        char text[64];
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", dt->year,
                      dt->month, dt->day, dt->hour, dt->minute, dt->second, west ? '-' : '+',
                      std::abs(dt->offset_hours), std::abs(dt->offset_minutes));
        std::size_t n = std::strlen(text);
        if (n >= SHEAF_DATE_TIME_TEXT_SIZE) n = SHEAF_DATE_TIME_TEXT_SIZE - 1;
        std::memcpy(buffer, text, n);
        buffer[n] = '\0';
    }
    return buffer;
}

/*
 * cloneDateTime - an independent copy; 2 when either is none, 1 out of
 * memory. Every field is copied, so the copy compares equal to its source.
 */
SHEAF_API int cloneDateTime(sheaf_int_date_time_s **out, const sheaf_int_date_time_s *dt) {
    if (!out || !dt) return SHEAF_ERR_INVALID;
    sheaf_int_date_time_s *copy = allocDateTime();
    if (!copy) return SHEAF_ERR_MEMORY;
    *copy = *dt;
    *out = copy;
    return SHEAF_OK;
}

/*
 * compareDateTime - 0 when equal, else 1.
 *
 * Two infinite stamps are equal by their text; otherwise the fields are
 * compared (an infinite stamp against a finite one included).
 */
SHEAF_API int compareDateTime(const sheaf_int_date_time_s *a, const sheaf_int_date_time_s *b) {
    if (!a || !b) return a == b ? 0 : 1;
    if (a->inf && b->inf) return std::strcmp(a->inf, b->inf) == 0 ? 0 : 1;
    const bool equal = a->day == b->day && a->month == b->month && a->year == b->year &&
                       a->hour == b->hour && a->minute == b->minute && a->second == b->second &&
                       a->offset_hours == b->offset_hours &&
                       a->offset_minutes == b->offset_minutes && a->zulu == b->zulu;
    return equal ? 0 : 1;
}

/*
 * setDateTimeAttribute - sets one date-time in an object.
 *
 * On 0 the object owns the record; otherwise it stays the caller's.
 */
SHEAF_API int setDateTimeAttribute(sheaf_int_object_s *obj, const char *name,
                                   sheaf_int_date_time_s *dt) {
    return sheaf::setOne(obj, name, VT_DATE_TIME, dt);
}

} // extern "C"
