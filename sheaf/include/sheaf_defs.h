/*
 * sheaf_defs.h - export macro, status codes, value-type texts and the opaque
 * record types shared by every family of libsheaf's interface.
 */
#ifndef SHEAF_DEFS_H
#define SHEAF_DEFS_H

#include <stddef.h>
#include <stdint.h>

#if defined(SHEAF_BUILDING_LIBRARY)
#define SHEAF_API __attribute__((visibility("default")))
#else
#define SHEAF_API
#endif

#ifdef __cplusplus
#define SHEAF_BEGIN_DECLS extern "C" {
#define SHEAF_END_DECLS }
#else
#define SHEAF_BEGIN_DECLS
#define SHEAF_END_DECLS
#endif

/* Status codes returned by every function that reports success or failure. */
enum {
    SHEAF_OK = 0,
    SHEAF_ERR_MEMORY = 1,           /* out of memory or an internal step failed */
    SHEAF_ERR_INVALID = 2,          /* invalid argument or value */
    SHEAF_ERR_UNKNOWN_ATTR = 3,     /* unknown or read-only attribute, second value */
    SHEAF_ERR_FILE = 4,             /* opening, closing or writing a file failed */
    SHEAF_ERR_DISK_FULL = 5,        /* a write stopped because the disk is full */
    SHEAF_ERR_NO_DATA = 6,          /* an empty job-ticket stream */
    SHEAF_ERR_PARSER_COMPLAINT = 7, /* warning or error of the XML parser */
    SHEAF_ERR_PARSER_FAILURE = 8,   /* the XML parser or a reader step failed */
    SHEAF_ERR_XML_NOT_INIT = 9,     /* the XML system is not initialised */
    SHEAF_ERR_ELEMENT_MISSING = 10, /* required element missing or unexpected */
    SHEAF_ERR_NAME_MISSING = 11,    /* required name or value missing */
    SHEAF_ERR_ARG_MISSING = 12,     /* required argument missing */
    SHEAF_ERR_NO_CHILDREN = 13,     /* the JDF node has no child elements */
    SHEAF_ERR_NO_JDF_NODE = 14,     /* the document has no JDF node */
    SHEAF_ERR_XML_VERSION = 17,     /* XML version other than "1.0" */
    SHEAF_ERR_ENCODING = 18         /* encoding other than UTF-8 */
};

/* Value-type texts. The library compares value types by their text. */
#define VT_INTEGER "VT_INTEGER"
#define VT_DOUBLE "VT_DOUBLE"
#define VT_STRING "VT_STRING"
#define VT_INTEGER_LIST "VT_INTEGER_LIST"
#define VT_OBJECT "VT_OBJECT"
#define VT_RANGE "VT_RANGE"
#define VT_DATE_TIME "VT_DATE_TIME"
#define VT_RGB "VT_RGB"
#define VT_TIME_PERIOD "VT_TIME_PERIOD"
#define VT_MODIFIED "VT_MODIFIED"
#define VT_START_PAGE "VT_START_PAGE"

/* Opaque records; clients hold them only by pointer. */
typedef struct sheaf_int_object_s sheaf_int_object_s;
typedef struct sheaf_int_attr_s sheaf_int_attr_s;
typedef struct sheaf_int_range_s sheaf_int_range_s;
typedef struct sheaf_int_date_time_s sheaf_int_date_time_s;
typedef struct sheaf_time_period_s sheaf_time_period_s;
typedef struct sheaf_RGB_s sheaf_RGB_s;
typedef struct sheaf_int_start_page_s sheaf_int_start_page_s;
typedef struct sheaf_int_modified_s sheaf_int_modified_s;

/* {code, line, column}: the result of the XML layer and the reading entries. */
typedef struct parser_result_s {
    int code;
    int line;
    int column;
} parser_result_s;

#endif /* SHEAF_DEFS_H */
