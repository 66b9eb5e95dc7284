/*
 * sheaf_api.h - the functions that handle any object by attribute name,
 * the trace facility and the two control-character switches.
 */
#ifndef SHEAF_API_H
#define SHEAF_API_H

#include "sheaf_defs.h"

SHEAF_BEGIN_DECLS

/* Object functions */
SHEAF_API sheaf_int_attr_s *get(sheaf_int_object_s *obj, const char *name);
SHEAF_API int set(sheaf_int_object_s *obj, sheaf_int_attr_s *attr);
SHEAF_API void destroy(sheaf_int_object_s *obj);
SHEAF_API int setIntegerAttribute(sheaf_int_object_s *obj, const char *name, int value);
SHEAF_API int setDoubleAttribute(sheaf_int_object_s *obj, const char *name, double value);
SHEAF_API int setStringAttribute(sheaf_int_object_s *obj, const char *name, const char *value);
SHEAF_API int setObjectAttribute(sheaf_int_object_s *obj, const char *name, void *value);
SHEAF_API int setObjectsAttribute(sheaf_int_object_s *obj, const char *name, void **values);
SHEAF_API int setStringsAttribute(sheaf_int_object_s *obj, const char *name, char **values);
SHEAF_API char **getAttributeNames(sheaf_int_object_s *obj);
SHEAF_API char **getAttributeNamesFromObjectType(const char *type);
SHEAF_API void getSetAttributes(sheaf_int_object_s *obj, sheaf_int_attr_s ***list);
SHEAF_API void freeAttributeNames(char **names);
SHEAF_API void freeSetAttributesList(sheaf_int_attr_s **list);
SHEAF_API int compareObjects(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API sheaf_int_object_s *cloneObj(sheaf_int_object_s *obj);
SHEAF_API const char *getObjectType(const sheaf_int_object_s *obj);

/* The type text and listing function of every type that lists names. */
typedef struct sheaf_attr_name_map_s {
    const char *type;
    int (*list)(char ***names);
} sheaf_attr_name_map_s;
SHEAF_API extern const sheaf_attr_name_map_s get_AttrName_Map[];

/* Trace */
typedef void (*sheaf_trace_callback)(const char *message);
SHEAF_API void enableTraceFile(int level, const char *path);
SHEAF_API void disableTraceFile(void);
SHEAF_API int getTraceFileLevel(void);
SHEAF_API void enableTraceCallback(int level, sheaf_trace_callback fn);
SHEAF_API void disableTraceCallback(void);
SHEAF_API int getTraceCallbackLevel(void);
SHEAF_API int isFileTraceEnabled(void);
SHEAF_API int isCallBackTraceEnabled(void);
SHEAF_API int isTraceEnabled(void);
SHEAF_API int openTraceFile(const char *path, const char *mode);
SHEAF_API int closeTraceFile(void);
SHEAF_API int do_tracing(void);
SHEAF_API void sheaf_trace(const char *format, ...) __attribute__((format(printf, 1, 2)));
SHEAF_API int sheaftrace(int level, const char *format, ...) __attribute__((format(printf, 2, 3)));
SHEAF_API char *getFunctionName(const char *signature);
SHEAF_API const char *stripFunctionSignature(const char *signature);

/* Control-character switches (low 16 bits of the argument) */
SHEAF_API void setControlCharacterEncoding(int flag);
SHEAF_API void setControlCharacterDecoding(int flag);
SHEAF_API int16_t getControlCharacterEncodingFlag(void);
SHEAF_API int16_t getControlCharacterDecodingFlag(void);

SHEAF_END_DECLS

#endif /* SHEAF_API_H */
