/*
 * output_internal.h - what the output, finishing, marks and special-sheet
 * writers and readers share. Not installed.
 */
#ifndef SHEAF_OUTPUT_INTERNAL_H
#define SHEAF_OUTPUT_INTERNAL_H

#include "rw_internal.h"
#include "sheaf_jdf_output.h"

#include <string>
#include <vector>

namespace sheaf::rw {

/* The range texts of a range-list attribute joined by single blanks, whole
 * however long the list is. */
std::string rangeListText(sheaf_int_attr_s *ranges);
/* The values of a pointer-typed attribute (objects, texts, value records)
 * in order, empty entries left out; the attribute keeps them. */
std::vector<void *> valuesOf(sheaf_int_attr_s *attr);
/* Append an object to a list attribute of holder (the holder takes it);
 * the object is destroyed when the holder refuses it. The set's status. */
int appendObject(sheaf_int_object_s *holder, const char *listName, sheaf_int_object_s *object);
/* Append values of the type to a list attribute of holder in one set (the
 * holder takes them); they are freed when the holder refuses them. The
 * set's status. */
int appendValues(sheaf_int_object_s *holder, const char *listName, const char *valueType,
                 const std::vector<void *> &added);
/* A clone of the media of the first list entry with that ID, or NULL. */
sheaf_int_object_s *cloneListedMedia(id_element_s **mediaList, const char *id);
/* The page texts of a page-list text ("0~4", "7"), in order. */
std::vector<std::string> pageTexts(const char *pageList);
/* Whether the text is exactly "true". */
bool isTrue(const char *text);
/* Whether two texts are both given and equal. */
bool sameText(const char *a, const char *b);
/* The object's type text ("" for none). */
std::string objectType(sheaf_int_object_s *object);

} // namespace sheaf::rw

#endif /* SHEAF_OUTPUT_INTERNAL_H */
