/*
 * sheaf_value_types.h - the value records that travel as attribute values:
 * page range, date-time, time period, RGB, start page, modification record.
 *
 * Each record has the same family: new<X> hands out a record the caller
 * owns until an attribute set takes it over (then the holder frees it);
 * destroy<X> frees it (none is ignored); getters give 0 or none for none;
 * setters give 2 for none or a value out of range and leave the record as
 * it was; toString<X> writes into a caller's buffer of at least the size
 * below and returns it (none for none); clone<X> gives 2 for none;
 * compare<X> gives 0 when equal. set<X>Attribute stores a record in an
 * object's attribute; on 0 the object owns it.
 */
#ifndef SHEAF_VALUE_TYPES_H
#define SHEAF_VALUE_TYPES_H

#include "sheaf_defs.h"

SHEAF_BEGIN_DECLS

/* Buffer sizes the text functions need at least. */
#define SHEAF_RANGE_TEXT_SIZE 44
#define SHEAF_DATE_TIME_TEXT_SIZE 26
#define SHEAF_TIME_PERIOD_TEXT_SIZE 100
#define SHEAF_RGB_TEXT_SIZE 12

/* Page range */
SHEAF_API int newRange(sheaf_int_range_s **out, long lower, long upper);
/* newRangeFromString() - a range from "a ~ b" or "a" ("5" is 5 ~ 5); 2 for
 * no text, a number beyond long or an invalid pair. */
SHEAF_API int newRangeFromString(sheaf_int_range_s **out, const char *text);
SHEAF_API void destroyRange(sheaf_int_range_s *range);
SHEAF_API long getLower(const sheaf_int_range_s *range);
SHEAF_API long getUpper(const sheaf_int_range_s *range);
SHEAF_API int setLower(sheaf_int_range_s *range, long lower);
SHEAF_API int setUpper(sheaf_int_range_s *range, long upper);
SHEAF_API char *toStringRange(char *buffer, const sheaf_int_range_s *range);
SHEAF_API int cloneRange(sheaf_int_range_s **out, const sheaf_int_range_s *range);
SHEAF_API int compareRange(const sheaf_int_range_s *a, const sheaf_int_range_s *b);

/* Date-time. The offset's sign lives in the offset hours (-12 to 14); the
 * offset minutes are 0 to 59, and negative only for an offset west of UTC
 * by less than an hour (-00:30 is hours 0, minutes -30). */
SHEAF_API int newDateTime(sheaf_int_date_time_s **out, int hour, int minute, int second, int month,
                          int day, int year, int offset_hours);
/* newCurrentDateTime() - the local time now with its offset. */
SHEAF_API int newCurrentDateTime(sheaf_int_date_time_s **out);
SHEAF_API int newDateTimeFromString(sheaf_int_date_time_s **out, const char *text);
SHEAF_API void destroyDateTime(sheaf_int_date_time_s *dt);
SHEAF_API int setYear(sheaf_int_date_time_s *dt, int v);
SHEAF_API int setMonth(sheaf_int_date_time_s *dt, int v);
SHEAF_API int setDay(sheaf_int_date_time_s *dt, int v);
SHEAF_API int setHour(sheaf_int_date_time_s *dt, int v);
SHEAF_API int setMinute(sheaf_int_date_time_s *dt, int v);
SHEAF_API int setSecond(sheaf_int_date_time_s *dt, int v);
SHEAF_API int setOffset(sheaf_int_date_time_s *dt, int v);
SHEAF_API int setOffsetMinute(sheaf_int_date_time_s *dt, int v);
SHEAF_API int setZulu(sheaf_int_date_time_s *dt, int v);
/* setINF() - makes the stamp "INF" or "-INF" (the library's own static
 * text is kept, never the caller's); 2 for any other text. */
SHEAF_API int setINF(sheaf_int_date_time_s *dt, const char *text);
SHEAF_API int getDay(const sheaf_int_date_time_s *dt);
SHEAF_API int getMonth(const sheaf_int_date_time_s *dt);
SHEAF_API int getYear(const sheaf_int_date_time_s *dt);
SHEAF_API int getHour(const sheaf_int_date_time_s *dt);
SHEAF_API int getMinute(const sheaf_int_date_time_s *dt);
SHEAF_API int getSecond(const sheaf_int_date_time_s *dt);
SHEAF_API int getOffset(const sheaf_int_date_time_s *dt);
SHEAF_API int getOffsetMinute(const sheaf_int_date_time_s *dt);
SHEAF_API int getZulu(const sheaf_int_date_time_s *dt);
SHEAF_API const char *getINF(const sheaf_int_date_time_s *dt);
SHEAF_API char *toStringDateTime(char *buffer, const sheaf_int_date_time_s *dt);
SHEAF_API int cloneDateTime(sheaf_int_date_time_s **out, const sheaf_int_date_time_s *dt);
SHEAF_API int compareDateTime(const sheaf_int_date_time_s *a, const sheaf_int_date_time_s *b);
SHEAF_API int setDateTimeAttribute(sheaf_int_object_s *obj, const char *name,
                                   sheaf_int_date_time_s *dt);

/* Time period */
SHEAF_API int newTimePeriod(sheaf_time_period_s **out, int years, int months, int days, int hours,
                            int minutes);
SHEAF_API int newTimePeriodWithSeconds(sheaf_time_period_s **out, int years, int months, int days,
                                       int hours, int minutes, int seconds);
SHEAF_API int newTimePeriodFromString(sheaf_time_period_s **out, const char *text);
SHEAF_API void destroyTimePeriod(sheaf_time_period_s *tp);
SHEAF_API int setYears(sheaf_time_period_s *tp, int v);
SHEAF_API int setMonths(sheaf_time_period_s *tp, int v);
SHEAF_API int setDays(sheaf_time_period_s *tp, int v);
SHEAF_API int setHours(sheaf_time_period_s *tp, int v);
SHEAF_API int setMinutes(sheaf_time_period_s *tp, int v);
SHEAF_API int setSeconds(sheaf_time_period_s *tp, int v);
SHEAF_API int setINFtp(sheaf_time_period_s *tp, const char *text);
SHEAF_API void setNegativeDuration(sheaf_time_period_s *tp, int flag);
SHEAF_API int getYears(const sheaf_time_period_s *tp);
SHEAF_API int getMonths(const sheaf_time_period_s *tp);
SHEAF_API int getDays(const sheaf_time_period_s *tp);
SHEAF_API int getHours(const sheaf_time_period_s *tp);
SHEAF_API int getMinutes(const sheaf_time_period_s *tp);
SHEAF_API int getSeconds(const sheaf_time_period_s *tp);
SHEAF_API int getNegativeDuration(const sheaf_time_period_s *tp);
SHEAF_API const char *getINFtp(const sheaf_time_period_s *tp);
SHEAF_API char *toStringTimePeriod(char *buffer, const sheaf_time_period_s *tp);
SHEAF_API int cloneTimePeriod(sheaf_time_period_s **out, const sheaf_time_period_s *tp);
SHEAF_API int compareTimePeriod(const sheaf_time_period_s *a, const sheaf_time_period_s *b);
SHEAF_API int setTimePeriodAttribute(sheaf_int_object_s *obj, const char *name,
                                     sheaf_time_period_s *tp);

/* RGB */
SHEAF_API int newRGB(sheaf_RGB_s **out, int red, int green, int blue);
SHEAF_API int newRGBFromString(sheaf_RGB_s **out, const char *text);
SHEAF_API void destroyRGB(sheaf_RGB_s *rgb);
SHEAF_API int setRed(sheaf_RGB_s *rgb, int v);
SHEAF_API int setGreen(sheaf_RGB_s *rgb, int v);
SHEAF_API int setBlue(sheaf_RGB_s *rgb, int v);
SHEAF_API int getRed(const sheaf_RGB_s *rgb);
SHEAF_API int getGreen(const sheaf_RGB_s *rgb);
SHEAF_API int getBlue(const sheaf_RGB_s *rgb);
SHEAF_API char *toStringRGB(char *buffer, const sheaf_RGB_s *rgb);
SHEAF_API int cloneRGB(sheaf_RGB_s **out, const sheaf_RGB_s *rgb);
SHEAF_API int compareRGB(const sheaf_RGB_s *a, const sheaf_RGB_s *b);
SHEAF_API int setRGBAttribute(sheaf_int_object_s *obj, const char *name, sheaf_RGB_s *rgb);

/* Start page */
SHEAF_API int newStartPage(sheaf_int_start_page_s **out, long page, int sheet_side);
SHEAF_API void destroyStartPage(sheaf_int_start_page_s *sp);
SHEAF_API long getPage(const sheaf_int_start_page_s *sp);
SHEAF_API int getSheetSide(const sheaf_int_start_page_s *sp);
SHEAF_API int getDescription(const sheaf_int_start_page_s *sp);
SHEAF_API int setPage(sheaf_int_start_page_s *sp, long page);
SHEAF_API int setSheetSide(sheaf_int_start_page_s *sp, int side);
SHEAF_API int setDescription(sheaf_int_start_page_s *sp, int description);
SHEAF_API int cloneStartPage(sheaf_int_start_page_s **out, const sheaf_int_start_page_s *sp);
SHEAF_API int compareStartPage(const sheaf_int_start_page_s *a, const sheaf_int_start_page_s *b);

/* Modification record */
/* newModified() - a record of when and by whom; on 0 it takes the
 * date-time over (none allowed) and copies the author. */
SHEAF_API int newModified(sheaf_int_modified_s **out, sheaf_int_date_time_s *dt,
                          const char *modified_by);
SHEAF_API void destroyModified(sheaf_int_modified_s *m);
/* setDateTime() - takes the date-time over, freeing the one it held. */
SHEAF_API int setDateTime(sheaf_int_modified_s *m, sheaf_int_date_time_s *dt);
SHEAF_API sheaf_int_date_time_s *getDateTime(const sheaf_int_modified_s *m);
/* Texts are copied; an empty text or none leaves the field none, and a
 * text that is not UTF-8 is refused with 2. Getters lend the record's own
 * texts. */
SHEAF_API int setModifiedBy(sheaf_int_modified_s *m, const char *text);
SHEAF_API int setProjectID(sheaf_int_modified_s *m, const char *text);
SHEAF_API int setProjectVersion(sheaf_int_modified_s *m, const char *text);
SHEAF_API const char *getModifiedBy(const sheaf_int_modified_s *m);
SHEAF_API const char *getProjectID(const sheaf_int_modified_s *m);
SHEAF_API const char *getProjectVersion(const sheaf_int_modified_s *m);
SHEAF_API int setModifiedType(sheaf_int_modified_s *m, int type);
SHEAF_API int getModifiedType(const sheaf_int_modified_s *m);
/* setModifiedAttribute() - takes the attribute over with its objects and
 * value records: unlike other attributes it owns them, and frees them with
 * the record. 2, and the attribute stays the caller's, when one of its
 * texts is not UTF-8. */
SHEAF_API int setModifiedAttribute(sheaf_int_modified_s *m, sheaf_int_attr_s *attr);
SHEAF_API sheaf_int_attr_s *getModifiedAttribute(const sheaf_int_modified_s *m);
SHEAF_API int cloneModified(sheaf_int_modified_s **out, const sheaf_int_modified_s *m);
SHEAF_API int compareModified(const sheaf_int_modified_s *a, const sheaf_int_modified_s *b);
SHEAF_API int setModificationsAttribute(sheaf_int_object_s *obj, const char *name,
                                        sheaf_int_modified_s **records);

SHEAF_END_DECLS

#endif /* SHEAF_VALUE_TYPES_H */
