/*
 * layout_neighbours.h - the operations of the other writer and reader
 * families that the layout calls: marks, finishing, trapping and the
 * special sheets. Not installed.
 *
 * They are weak references: a library built without one of those families
 * simply writes and reads none of its content, and the layout still works.
 */
#ifndef SHEAF_LAYOUT_NEIGHBOURS_H
#define SHEAF_LAYOUT_NEIGHBOURS_H

#include "sheaf_jdf_layout.h"

#define SHEAF_WEAK __attribute__((weak))

extern "C" {

/* Finishing and trapping writers: each takes the attribute over and destroys it. */
SHEAF_API void writeBinding(jdf_template_info_s *, sheaf_int_attr_s *, const char *, const char *) SHEAF_WEAK;
SHEAF_API void writeFolding(jdf_template_info_s *, sheaf_int_attr_s *, const char *, const char *) SHEAF_WEAK;
SHEAF_API void writeHoleMaking(jdf_template_info_s *, sheaf_int_attr_s *, const char *, const char *) SHEAF_WEAK;
SHEAF_API void writeStitching(jdf_template_info_s *, sheaf_int_attr_s *, const char *, const char *) SHEAF_WEAK;
SHEAF_API void writeTrapping(jdf_template_info_s *, sheaf_int_attr_s *, const char *, const char *) SHEAF_WEAK;
SHEAF_API void writeTrimming(jdf_template_info_s *, sheaf_int_attr_s *, const char *, const char *) SHEAF_WEAK;
/* One mark into parent (its RunIndex partition when given). */
SHEAF_API void writeMark(jdf_template_info_s *, sheaf_int_object_s *, XERCES_CPP_NAMESPACE::DOMElement *,
                         const char *, XERCES_CPP_NAMESPACE::DOMElement *) SHEAF_WEAK;
/* Fill an InsertSheet element of a run from an insert sheet. */
SHEAF_API void writeInsertSheet(jdf_template_info_s *, XERCES_CPP_NAMESPACE::DOMElement *,
                                sheaf_int_object_s *) SHEAF_WEAK;

/* The marks among the children of holder as listName of object. */
SHEAF_API int readMark(XERCES_CPP_NAMESPACE::DOMElement *, sheaf_int_object_s *, const char *) SHEAF_WEAK;
/* An InsertSheet of LayoutPreparationParams into the target. */
SHEAF_API int readInsertSheetElement(sheaf_int_object_s **, element_info_s *, id_element_s **) SHEAF_WEAK;
/* The InsertSheet elements of the runs into the insert sheets and start pages of target. */
SHEAF_API int readInsertSheetElements(XERCES_CPP_NAMESPACE::DOMElement *, sheaf_int_object_s *,
                                      const char *, run_pages_s **, id_element_s **) SHEAF_WEAK;

} // extern "C"

#endif /* SHEAF_LAYOUT_NEIGHBOURS_H */
