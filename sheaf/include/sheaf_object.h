/*
 * sheaf_object.h - the object record, attribute-info tables and the generic
 * engine behind every object type's get, set, clone, compare and list.
 */
#ifndef SHEAF_OBJECT_H
#define SHEAF_OBJECT_H

#include "sheaf_defs.h"

SHEAF_BEGIN_DECLS

/* Operations of an object record. get and set receive the data record. */
typedef void (*sheaf_destroy_fn)(sheaf_int_object_s *obj);
typedef sheaf_int_attr_s *(*sheaf_get_fn)(void *data, const char *name);
typedef int (*sheaf_set_fn)(void *data, sheaf_int_attr_s *attr);
typedef int (*sheaf_clone_fn)(sheaf_int_object_s **out, sheaf_int_object_s *src);
typedef int (*sheaf_compare_fn)(sheaf_int_object_s *a, sheaf_int_object_s *b);

/* One row of an attribute-info table; a table ends with a row without name. */
typedef struct sheaf_attr_info_s {
    const char *name;       /* attribute name as clients use it */
    size_t field;           /* offset of the field in the data record */
    const char *value_type; /* one of the VT_ texts */
    int32_t has_not_set;    /* 1 when the not-set rule applies */
    double not_set_default; /* the value that means not set */
} sheaf_attr_info_s;

/* {namespace prefix, namespace name}, ended by a pair without prefix. */
typedef struct sheaf_name_space_s {
    const char *prefix;
    const char *name;
} sheaf_name_space_s;
SHEAF_API extern const sheaf_name_space_s vendor_name_spaces[];

/* Record functions */

/* newObject() - a new record of a type over a data record: no parent, no
 * operations. The type text is kept, not copied. 1 for a missing out or
 * when memory runs out. */
SHEAF_API int newObject(sheaf_int_object_s **out, const char *type, void *data);
/* Setters of the operations, parent and extension flag; none is ignored. */
SHEAF_API void setDestroyFunction(sheaf_int_object_s *obj, sheaf_destroy_fn fn);
SHEAF_API void setGetFunction(sheaf_int_object_s *obj, sheaf_get_fn fn);
SHEAF_API void setSetFunction(sheaf_int_object_s *obj, sheaf_set_fn fn);
SHEAF_API void setCloneFunction(sheaf_int_object_s *obj, sheaf_clone_fn fn);
SHEAF_API void setCompareFunction(sheaf_int_object_s *obj, sheaf_compare_fn fn);
SHEAF_API void setParent(sheaf_int_object_s *obj, sheaf_int_object_s *parent);
SHEAF_API void setIsExtension(sheaf_int_object_s *obj, int32_t flag);
/* Getters of the record; none or 0 for none (getType and getData trace it). */
SHEAF_API sheaf_int_object_s *getParent(const sheaf_int_object_s *obj);
SHEAF_API int32_t getIsExtension(const sheaf_int_object_s *obj);
SHEAF_API const char *getType(const sheaf_int_object_s *obj);
SHEAF_API void *getData(const sheaf_int_object_s *obj);
/* isValid() - 1 when the object exists and has the type text, else 0. */
SHEAF_API int isValid(const sheaf_int_object_s *obj, const char *type);
/* The operations of one record, without the parent walk; set gives 2 and
 * get none when the record has no such operation. */
SHEAF_API void callDestroyFunction(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *callGetFunction(sheaf_int_object_s *obj, const char *name);
SHEAF_API int callSetFunction(sheaf_int_object_s *obj, sheaf_int_attr_s *attr);
/* cloneObject() - a new copy by the clone operation, or none. */
SHEAF_API sheaf_int_object_s *cloneObject(sheaf_int_object_s *obj);
/* compareObject() - 0 when equal (two nones included), 1 when only one is
 * none or a has no compare operation. */
SHEAF_API int compareObject(sheaf_int_object_s *a, sheaf_int_object_s *b);
/* destroyObject() - frees the record alone, not its data or parent. */
SHEAF_API void destroyObject(sheaf_int_object_s *obj);

/* Table functions: the attribute-info engine each type is built from. */

/* getAttrInfo() - the row of a name, or none. */
SHEAF_API const sheaf_attr_info_s *getAttrInfo(const sheaf_attr_info_s *table, const char *name);
/* getPtrToData() - the address of a field in a data record. */
SHEAF_API void *getPtrToData(size_t field, void *data);
/* removePrefix() - the name without a leading prefix ("job-media" gives
 * "media" for "job-"); any other name as it is. */
SHEAF_API const char *removePrefix(const char *prefix, const char *name);
/* genericGet() - a new attribute named result_name with the value of the
 * row lookup_name: texts and cells copied, objects lent. */
SHEAF_API sheaf_int_attr_s *genericGet(const sheaf_attr_info_s *table, void *data,
                                       const char *lookup_name, const char *result_name);
/* genericInitAttr() - gives the attribute its row's not-set rule; 3 for
 * an unknown name. */
SHEAF_API int genericInitAttr(const sheaf_attr_info_s *table, const char *name,
                              sheaf_int_attr_s *attr);
/* genericSet() - stores the attribute's values in the row's field; on 0
 * the record owns its objects and value records. A failure leaves the
 * field as it was. 2 for a kind that does not fit the row. */
SHEAF_API int genericSet(const sheaf_attr_info_s *table, void *data, const char *name,
                         sheaf_int_attr_s *attr);
/* genericClone() - copies every row set on src into target. */
SHEAF_API int genericClone(const sheaf_attr_info_s *table, sheaf_int_object_s *src,
                           sheaf_int_object_s *target);
/* genericCompare() - 0 when every row reads equal, else 1. */
SHEAF_API int genericCompare(const sheaf_attr_info_s *table, sheaf_int_object_s *a,
                             sheaf_int_object_s *b);
/* genericGetAttributes() - a new NULL-terminated list of the row names,
 * freed with freeAttributeNames; size counts the terminator row. */
SHEAF_API int genericGetAttributes(const sheaf_attr_info_s *table, int size, char ***names);
typedef int (*sheaf_names_fn)(char ***names);
/* genericGetAttributesExt() - the own names, then the shared names behind
 * the prefix. */
SHEAF_API int genericGetAttributesExt(const sheaf_attr_info_s *table, int size, char ***names,
                                      sheaf_names_fn shared, const char *prefix);
/* countAttributes() - the names before the terminator; 0 for none. */
SHEAF_API int countAttributes(char **names);
/* freeAllAttributes() - frees every owned array of a data record. */
SHEAF_API void freeAllAttributes(const sheaf_attr_info_s *table, void *data);
/* freeAttribute() - frees a value array and every value in it that keep
 * does not hold. */
SHEAF_API void freeAttribute(void **values, const char *value_type, sheaf_int_attr_s *keep);
/* freeValue() - frees an object or value record by its type: 1; 0 for a
 * text or cell, which the caller frees with free(). */
SHEAF_API int freeValue(void *value, const char *value_type);
/* isTypeFreed() - 1 for the value types whose stored values are owned. */
SHEAF_API int isTypeFreed(const char *value_type);
/* checkForReferences() - 1 when the attribute holds that very pointer. */
SHEAF_API int checkForReferences(void *value, sheaf_int_attr_s *attr);

/* Extension hooks: eight operation slots per entry, one entry per table. */
typedef void *(*sheaf_ext_fn)(void);
enum {
    SHEAF_EXT_CREATE = 0,
    SHEAF_EXT_DESTROY = 1,
    SHEAF_EXT_GET = 2,
    SHEAF_EXT_SET = 3,
    SHEAF_EXT_READ = 4,
    SHEAF_EXT_WRITE = 5,
    SHEAF_EXT_CLONE = 6,
    SHEAF_EXT_COMPARE = 7,
    SHEAF_EXT_SLOTS = 8
};
typedef struct sheaf_extension_entry_s {
    void *(*create)(void);
    sheaf_destroy_fn destroy;
    sheaf_get_fn get;
    sheaf_set_fn set;
    int (*read)(sheaf_int_object_s *obj, void *element);
    int (*write)(sheaf_int_object_s *obj, void *document);
    int (*clone)(sheaf_int_object_s *target, sheaf_int_object_s *src);
    sheaf_compare_fn compare;
} sheaf_extension_entry_s;
/* Room for one entry each, plus the empty entry that ends the list. */
#define SHEAF_EXTENSION_ENTRIES 2
SHEAF_API extern sheaf_extension_entry_s
    job_ticket_info_extension_functions[SHEAF_EXTENSION_ENTRIES];
SHEAF_API extern sheaf_extension_entry_s job_extension_functions[SHEAF_EXTENSION_ENTRIES];
SHEAF_API extern sheaf_extension_entry_s media_extension_functions[SHEAF_EXTENSION_ENTRIES];
SHEAF_API extern sheaf_extension_entry_s notification_extension_functions[SHEAF_EXTENSION_ENTRIES];

/* createExtensionObjects() - one extension object per filled entry in
 * front of base; the last one made is handed out as top. 1 on failure,
 * with the objects made so far freed and base left alone. */
SHEAF_API int createExtensionObjects(const char *type, sheaf_int_object_s **top,
                                     const sheaf_extension_entry_s *table,
                                     sheaf_int_object_s *base);

/* {library text, JDF text} pairs, ended by a pair without library text. */
typedef struct sheaf_string_pair_s {
    const char *object_string;
    const char *parser_string;
} sheaf_string_pair_s;
/* A client-filled list of pair tables consulted before the media-type table. */
SHEAF_API extern const sheaf_string_pair_s *extensionMediaTypeStrings[SHEAF_EXTENSION_ENTRIES];
/* The other text of a pair from the first table that has it, or none. */
SHEAF_API const char *getExtObjectStringFromParserString(const sheaf_string_pair_s *const *tables,
                                                         const char *parser_string);
SHEAF_API const char *getExtParserStringFromObjectString(const sheaf_string_pair_s *const *tables,
                                                         const char *object_string);

SHEAF_END_DECLS

#endif /* SHEAF_OBJECT_H */
