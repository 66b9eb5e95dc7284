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

/* newAttribute() - a new attribute, with a first value unless first_value
 * is none. The value type text is kept, not copied: pass a VT_ constant.
 * Freed with destroyAttribute. 2 for a missing out, name or value type. */
SHEAF_API int newAttribute(sheaf_int_attr_s **out, const char *name, const char *value_type,
                           void *first_value);
/* addValue() - appends a value: numbers are read through the pointer,
 * texts copied, objects and value records lent. 3 for a second value of a
 * single-number attribute. */
SHEAF_API int addValue(sheaf_int_attr_s *attr, void *value);
/* destroyAttribute() - frees the attribute and what it owns (name, texts,
 * cells), never the objects it lends. None is ignored. */
SHEAF_API void destroyAttribute(sheaf_int_attr_s *attr);
/* getValueType(), getName(), getNumValues() - none or 0 for none. */
SHEAF_API const char *getValueType(const sheaf_int_attr_s *attr);
SHEAF_API const char *getName(const sheaf_int_attr_s *attr);
SHEAF_API int getNumValues(const sheaf_int_attr_s *attr);
/* hasNextValue() - 1 while a value is left to read; a number equal to the
 * not-set default ends the walk. */
SHEAF_API int hasNextValue(sheaf_int_attr_s *attr);
/* nextValue() - the next value, moving the read position on; numbers as
 * pointers into the attribute. */
SHEAF_API void *nextValue(sheaf_int_attr_s *attr);
/* resetIterator() - back to the first value. */
SHEAF_API void resetIterator(sheaf_int_attr_s *attr);
/* setHasNotSetValue(), setDefaultNotSetValue() - the not-set rule. */
SHEAF_API void setHasNotSetValue(sheaf_int_attr_s *attr, int flag);
SHEAF_API void setDefaultNotSetValue(sheaf_int_attr_s *attr, double def);
/* cloneAttribute() - a new attribute with copies of every value (objects
 * through their clone operations); on failure *out holds what was copied
 * and must still be freed. */
SHEAF_API int cloneAttribute(sheaf_int_attr_s **out, sheaf_int_attr_s *attr);
/* attributesEqual() - 1 when names, types and values are equal (lists as
 * multisets), else 0. Moves both read positions. */
SHEAF_API int attributesEqual(sheaf_int_attr_s *a, sheaf_int_attr_s *b);

SHEAF_END_DECLS

#endif /* SHEAF_ATTRIBUTE_H */
