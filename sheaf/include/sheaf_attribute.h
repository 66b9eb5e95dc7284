/*
 * sheaf_attribute.h - attributes: named, typed value lists with their own
 * read position and an optional not-set default.
 *
 * Ownership: an attribute owns its name, its array, its texts (VT_STRING)
 * and its integer-list cells. Objects and value records are lent: an
 * attribute never frees them.
 */
#ifndef SHEAF_ATTRIBUTE_H
#define SHEAF_ATTRIBUTE_H

#include "sheaf_defs.h"

SHEAF_BEGIN_DECLS

SHEAF_API int newAttribute(sheaf_int_attr_s **out, const char *name, const char *value_type,
                           void *first_value);
SHEAF_API int addValue(sheaf_int_attr_s *attr, void *value);
SHEAF_API void destroyAttribute(sheaf_int_attr_s *attr);
SHEAF_API const char *getValueType(const sheaf_int_attr_s *attr);
SHEAF_API const char *getName(const sheaf_int_attr_s *attr);
SHEAF_API int getNumValues(const sheaf_int_attr_s *attr);
SHEAF_API int hasNextValue(sheaf_int_attr_s *attr);
SHEAF_API void *nextValue(sheaf_int_attr_s *attr);
SHEAF_API void resetIterator(sheaf_int_attr_s *attr);
SHEAF_API void setHasNotSetValue(sheaf_int_attr_s *attr, int flag);
SHEAF_API void setDefaultNotSetValue(sheaf_int_attr_s *attr, double def);
SHEAF_API int cloneAttribute(sheaf_int_attr_s **out, sheaf_int_attr_s *attr);
SHEAF_API int attributesEqual(sheaf_int_attr_s *a, sheaf_int_attr_s *b);

SHEAF_END_DECLS

#endif /* SHEAF_ATTRIBUTE_H */
