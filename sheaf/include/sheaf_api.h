/*
 * sheaf_api.h - the functions that handle any object by attribute name,
 * the trace facility and the two control-character switches.
 */
#ifndef SHEAF_API_H
#define SHEAF_API_H

#include "sheaf_defs.h"

SHEAF_BEGIN_DECLS

/* Object functions */

/* get() - a new attribute with the value of the first object along the
 * parent chain that knows the name, or none. Free it with
 * destroyAttribute; objects and value records in it stay the holder's. */
SHEAF_API sheaf_int_attr_s *get(sheaf_int_object_s *obj, const char *name);
/* set() - offers the attribute to the object and then to its parents
 * until one stores it (0) or refuses its value (2); 3 when none knows the
 * name. The attribute stays the caller's; after 0 its objects and value
 * records belong to the object. */
SHEAF_API int set(sheaf_int_object_s *obj, sheaf_int_attr_s *attr);
/* destroy() - frees an object with its whole parent chain and every value
 * stored in it. */
SHEAF_API void destroy(sheaf_int_object_s *obj);
/* Set shortcuts: one value (a text is copied; an object or value record is
 * taken over on 0), or every value of a NULL-terminated array. A text that
 * is not well-formed UTF-8 is refused with 2, as any invalid value is.
 * Passwords and PINs are masked in their trace lines. */
SHEAF_API int setIntegerAttribute(sheaf_int_object_s *obj, const char *name, int value);
SHEAF_API int setDoubleAttribute(sheaf_int_object_s *obj, const char *name, double value);
SHEAF_API int setStringAttribute(sheaf_int_object_s *obj, const char *name, const char *value);
SHEAF_API int setObjectAttribute(sheaf_int_object_s *obj, const char *name, void *value);
SHEAF_API int setObjectsAttribute(sheaf_int_object_s *obj, const char *name, void **values);
SHEAF_API int setStringsAttribute(sheaf_int_object_s *obj, const char *name, char **values);
/* getAttributeNames(), getAttributeNamesFromObjectType() - a new
 * NULL-terminated list of the type's names, freed with freeAttributeNames;
 * none for an unknown type. */
SHEAF_API char **getAttributeNames(sheaf_int_object_s *obj);
SHEAF_API char **getAttributeNamesFromObjectType(const char *type);
/* getSetAttributes() - a new NULL-terminated list of the attributes that
 * hold a value, freed with freeSetAttributesList; none when memory runs out. */
SHEAF_API void getSetAttributes(sheaf_int_object_s *obj, sheaf_int_attr_s ***list);
SHEAF_API void freeAttributeNames(char **names);
SHEAF_API void freeSetAttributesList(sheaf_int_attr_s **list);
/* compareObjects() - 0 when equal by the compare operation of a. */
SHEAF_API int compareObjects(sheaf_int_object_s *a, sheaf_int_object_s *b);
/* cloneObj() - a new independent copy the caller owns, or none. */
SHEAF_API sheaf_int_object_s *cloneObj(sheaf_int_object_s *obj);
/* getObjectType() - the static type text ("SHEAF_MEDIA"), none for none. */
SHEAF_API const char *getObjectType(const sheaf_int_object_s *obj);

/* The type text and listing function of every type that lists names. */
typedef struct sheaf_attr_name_map_s {
    const char *type;
    int (*list)(char ***names);
} sheaf_attr_name_map_s;
SHEAF_API extern const sheaf_attr_name_map_s get_AttrName_Map[];

/* Trace: off until a client enables a sink. With one sink alone, level 0
 * gives the calls of the set shortcuts and level 1 the internal trace. */
typedef void (*sheaf_trace_callback)(const char *message);
/* enableTraceFile() - appends trace lines to the file at path. */
SHEAF_API void enableTraceFile(int level, const char *path);
SHEAF_API void disableTraceFile(void);
/* getTraceFileLevel(), getTraceCallbackLevel() - the level, -1 when off. */
SHEAF_API int getTraceFileLevel(void);
/* enableTraceCallback() - hands each trace line to fn. */
SHEAF_API void enableTraceCallback(int level, sheaf_trace_callback fn);
SHEAF_API void disableTraceCallback(void);
SHEAF_API int getTraceCallbackLevel(void);
SHEAF_API int isFileTraceEnabled(void);
SHEAF_API int isCallBackTraceEnabled(void);
SHEAF_API int isTraceEnabled(void);
/* openTraceFile(), closeTraceFile() - 0, or 1 when it cannot be done. */
SHEAF_API int openTraceFile(const char *path, const char *mode);
SHEAF_API int closeTraceFile(void);
/* do_tracing() - 1 when the environment variable DEBUG_SHEAF is set. */
SHEAF_API int do_tracing(void);
/* sheaf_trace(), sheaftrace() - write one formatted line at level 1, or
 * at a given level; sheaftrace gives 1 when the line is dropped. */
SHEAF_API void sheaf_trace(const char *format, ...) __attribute__((format(printf, 1, 2)));
SHEAF_API int sheaftrace(int level, const char *format, ...) __attribute__((format(printf, 2, 3)));
/* getFunctionName() - a new text (free() it): a signature's name up to
 * its "(". */
SHEAF_API char *getFunctionName(const char *signature);
/* stripFunctionSignature() - the text after "__cdecl ", or the text. */
SHEAF_API const char *stripFunctionSignature(const char *signature);

/* Control-character switches (low 16 bits of the argument) */
SHEAF_API void setControlCharacterEncoding(int flag);
SHEAF_API void setControlCharacterDecoding(int flag);
SHEAF_API int16_t getControlCharacterEncodingFlag(void);
SHEAF_API int16_t getControlCharacterDecodingFlag(void);

SHEAF_END_DECLS

#endif /* SHEAF_API_H */
