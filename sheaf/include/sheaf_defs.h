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

/*
 * Status codes returned by every function that reports success or failure,
 * and the code of a parser_result_s:
 *
 *   0  success
 *   1  out of memory or an internal step failed
 *   2  invalid argument or value
 *   3  unknown or read-only attribute, or a second value for a one-value attribute
 *   4  opening, closing or writing the file failed
 *   5  the disk is full
 *   6  no data (an empty job-ticket stream)
 *   7  the XML parser reported a warning or an error
 *   8  the XML parser or a reader step failed
 *   9  the XML system is not initialised
 *  10  a required element is missing or not the expected one (no JDF root)
 *  11  a required name or value is missing
 *  12  a required argument is missing
 *  13  the JDF node has no child elements
 *  14  the document has no JDF node
 *  15  not returned by any call
 *  16  not returned by any call
 *  17  unsupported XML version (only 1.0 is read)
 *  18  unsupported encoding (only UTF-8 is read)
 */
enum {
    SHEAF_OK = 0,
    SHEAF_ERR_MEMORY = 1,
    SHEAF_ERR_INVALID = 2,
    SHEAF_ERR_UNKNOWN_ATTR = 3,
    SHEAF_ERR_FILE = 4,
    SHEAF_ERR_DISK_FULL = 5,
    SHEAF_ERR_NO_DATA = 6,
    SHEAF_ERR_PARSER_COMPLAINT = 7,
    SHEAF_ERR_PARSER_FAILURE = 8,
    SHEAF_ERR_XML_NOT_INIT = 9,
    SHEAF_ERR_ELEMENT_MISSING = 10,
    SHEAF_ERR_NAME_MISSING = 11,
    SHEAF_ERR_ARG_MISSING = 12,
    SHEAF_ERR_NO_CHILDREN = 13,
    SHEAF_ERR_NO_JDF_NODE = 14,
    SHEAF_ERR_XML_VERSION = 17,
    SHEAF_ERR_ENCODING = 18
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
