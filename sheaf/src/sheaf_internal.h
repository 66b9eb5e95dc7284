/*
 * sheaf_internal.h - the records behind libsheaf's opaque pointers and the
 * helpers every object type is built from. Not installed.
 */
#ifndef SHEAF_INTERNAL_H
#define SHEAF_INTERNAL_H

#include "sheaf.h"

#include <cstddef>
#include <cstdint>

struct sheaf_int_object_s {
    const char *type; /* static type text, never copied or freed */
    void *data;       /* the type's data record, owned */
    sheaf_int_object_s *parent;
    int32_t is_extension;
    sheaf_destroy_fn destroy;
    sheaf_get_fn get;
    sheaf_set_fn set;
    sheaf_clone_fn clone;
    sheaf_compare_fn compare;
};

struct sheaf_int_attr_s {
    char *name;
    const char *value_type; /* caller's literal, never freed */
    void *values;           /* int[], double[] or void*[] by value type */
    int32_t count;
    int32_t capacity;
    int32_t iterator;
    int32_t has_not_set;
    double not_set_default;
};

struct sheaf_int_range_s {
    int64_t lower;
    int64_t upper;
};

struct sheaf_int_date_time_s {
    int32_t day;
    int32_t hour;
    int32_t minute;
    int32_t second;
    int32_t month;
    int32_t year;
    int32_t offset_hours;
    int32_t offset_minutes;
    int32_t zulu;
    const char *inf; /* none, or the library's static "INF" / "-INF" */
};

struct sheaf_time_period_s {
    int32_t days;
    int32_t hours;
    int32_t minutes;
    int32_t months;
    int32_t seconds; /* -1 when the period has no seconds */
    int32_t years;
    const char *inf; /* none or the library's static "INF" */
    int32_t negative;
};

struct sheaf_RGB_s {
    int32_t red;
    int32_t green;
    int32_t blue;
};

struct sheaf_int_start_page_s {
    int64_t page;
    int32_t sheet_side;  /* sheaf_sheet_side_t: 1 Back, 2 Front; never 0 */
    int32_t description; /* 1 Cover, 2 DesignationSheet, 0 not given */
};

struct sheaf_int_modified_s {
    sheaf_int_date_time_s *date_time;
    char *modified_by;
    char *project_id;
    char *project_version;
    int32_t modified_type;
    sheaf_int_attr_s *attribute; /* owns its objects and value records */
};

namespace sheaf {

/* The eleven value types, resolved once from their texts. */
enum class VType {
    Integer,
    Double,
    String,
    IntegerList,
    Object,
    Range,
    DateTime,
    RGB,
    TimePeriod,
    Modified,
    StartPage,
    Unknown
};
VType vtype(const char *text);
inline bool isNumeric(VType t) {
    return t == VType::Integer || t == VType::Double;
}

/* What one object type is: its text, table and the operations it fills in.
 * Each type's source defines one and writes its seven functions as
 * one-line calls of the helpers below. */
struct TypeDesc {
    const char *type;               /* "SHEAF_MEDIA" */
    const sheaf_attr_info_s *table; /* ends with a row without name */
    int rows;                       /* rows including the terminator */
    size_t data_size;               /* sizeof the data record */
    /* Initial values that differ from the rows' not-set defaults; may be null. */
    void (*init)(void *data);
    /* Value checks: trace the message and return 2, else 0; may be null. */
    int (*check)(void *data, const char *name, sheaf_int_attr_s *attr);
    sheaf_destroy_fn destroy;
    sheaf_get_fn get;
    sheaf_set_fn set;
    sheaf_clone_fn clone;
    sheaf_compare_fn compare;
};

/* new<X> without required values: data record at its initial values,
 * operations stored. 1 when memory runs out, 2 when out is none. */
int typeNew(const TypeDesc &d, sheaf_int_object_s **out);
/* destroy<X>: "passed invalid object to <fname>\n" for another type. */
void typeDestroy(const TypeDesc &d, sheaf_int_object_s *obj, const char *fname);
sheaf_int_attr_s *typeGet(const TypeDesc &d, void *data, const char *name);
/* set<X>AttrValue: init the attribute from its row, run the checks, set. */
int typeSet(const TypeDesc &d, void *data, sheaf_int_attr_s *attr);
/* clone<X>: make() builds a fresh object with placeholder required values. */
int typeClone(const TypeDesc &d, sheaf_int_object_s **out, sheaf_int_object_s *src,
              int (*make)(sheaf_int_object_s **fresh));
int typeCompare(const TypeDesc &d, sheaf_int_object_s *a, sheaf_int_object_s *b);
int typeAttributes(const TypeDesc &d, char ***names);

/* Helpers of the value checks. */
bool isBlank(const char *text);      /* empty or only isspace; none is not blank */
bool hasBlankChar(const char *text); /* holds an isspace character */
/* The first value of an attribute, or false when it holds none or is of
 * another kind. They do not move the iterator. */
bool firstInt(const sheaf_int_attr_s *attr, int *out);
bool firstDouble(const sheaf_int_attr_s *attr, double *out);
/* Integer or double value as a double (for range checks on either kind). */
bool firstNumber(const sheaf_int_attr_s *attr, double *out);
const char *firstString(const sheaf_int_attr_s *attr);
void *firstPointer(const sheaf_int_attr_s *attr);
/* The value at an index of a pointer-typed attribute, none past the end. */
void *pointerAt(const sheaf_int_attr_s *attr, int index);
/* True when the stored field of a row reads as set (the not-set rule). */
bool fieldIsSet(const sheaf_attr_info_s *row, const void *data);
/* True when get on a plain object over data hands out a value of the row:
 * a number other than its not-set default, or a list with a first value. */
bool rowHoldsValue(const sheaf_attr_info_s *row, const void *data);
bool rowHoldsValue(const sheaf_attr_info_s *row, VType type, const void *data);
/* The value kinds of a table's rows in table order, kept with its index. */
const VType *rowTypes(const sheaf_attr_info_s *table);
/* How an object's get operation reads its rows: genericGet over table, the
 * name first turned into the row's name by key (none: as given). */
using RowKeyFn = const char *(*)(void *data, const char *name);
/* Make get's rows readable in place for objects with this operation; the
 * first registration of an operation holds. */
void registerRowReader(sheaf_get_fn get, const sheaf_attr_info_s *table, RowKeyFn key);
/* The row and data record that get would read name from on obj's chain:
 * true with both set, or with row none when no object knows the name (get
 * gives none); false when an object's reading is not known (ask get). */
bool findRow(sheaf_int_object_s *obj, const char *name, const sheaf_attr_info_s **row,
             void **data);
/* Copy one row from src's chain to target's through get and set, when src
 * holds a value for it. */
void cloneRow(sheaf_int_object_s *src, sheaf_int_object_s *target, const char *name);
/* genericClone; a plain src (read by getter, no parent) skips the rows it
 * holds no value for without asking get, with the same result. */
int cloneRows(const sheaf_attr_info_s *table, sheaf_get_fn getter, sheaf_int_object_s *src,
              sheaf_int_object_s *target);

/* Set shortcuts: a one-value attribute, or one holding every pointer of a
 * NULL-terminated array, set and freed; the status of newAttribute,
 * addValue or set. */
int setOne(sheaf_int_object_s *obj, const char *name, const char *value_type, void *value);
int setMany(sheaf_int_object_s *obj, const char *name, const char *value_type, void *const *values);

/* A heap copy of a text (malloc), none for none or when memory runs out. */
char *copyText(const char *text);

/* The one rule for every text that enters an object or value record: 0
 * when text is well-formed UTF-8 (or none), else 2 after the trace
 * "Attempted to set <name> to a text that is not UTF-8.\n". */
int checkText(const char *name, const char *text);
/* checkText over every text of a VT_STRING attribute; 0 for other kinds. */
int checkTexts(const sheaf_int_attr_s *attr);

/* The text a trace line shows for a value of the named attribute: a fixed
 * mask for passwords and PINs, "(null)" for none. */
const char *traceText(const char *name, const char *value);

} // namespace sheaf

#endif /* SHEAF_INTERNAL_H */
