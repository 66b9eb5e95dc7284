/*
 * sheaf_finishing.h - the finishing objects: binding, folding, hole making,
 * hole lines, hole lists, holes, stitching and trimming. Each is stored as
 * the value of a job's, document's, page range's or page cell's finishing
 * attribute (or of a media's hole list) and freed with that object.
 */
#ifndef SHEAF_FINISHING_H
#define SHEAF_FINISHING_H

#include "sheaf_defs.h"
#include "sheaf_keywords.h" /* sheaf_binding_t, sheaf_reference_edge_t, ... */

SHEAF_BEGIN_DECLS

/* Binding ("SHEAF_BINDING", "binding-" attributes) */
SHEAF_API int newBinding(sheaf_int_object_s **out, sheaf_binding_t type,
                         sheaf_reference_edge_t edge);
SHEAF_API void destroyBinding(sheaf_int_object_s *binding);
SHEAF_API sheaf_int_attr_s *getBindingAttrValue(void *data, const char *name);
SHEAF_API int setBindingAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneBinding(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareBinding(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getBindingAttributes(char ***names);

/* Folding ("SHEAF_FOLDING", "folding-" attributes) */
SHEAF_API int newFolding(sheaf_int_object_s **out, const char *type);
SHEAF_API void destroyFolding(sheaf_int_object_s *folding);
SHEAF_API sheaf_int_attr_s *getFoldingAttrValue(void *data, const char *name);
SHEAF_API int setFoldingAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneFolding(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareFolding(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getFoldingAttributes(char ***names);

/* Hole making ("SHEAF_HOLE_MAKING", "hole-making-" attributes) */
SHEAF_API int newHoleMaking(sheaf_int_object_s **out, int count, sheaf_reference_edge_t edge);
SHEAF_API void destroyHoleMaking(sheaf_int_object_s *making);
SHEAF_API sheaf_int_attr_s *getHoleMakingAttrValue(void *data, const char *name);
SHEAF_API int setHoleMakingAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneHoleMaking(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareHoleMaking(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getHoleMakingAttributes(char ***names);

/* Hole line ("SHEAF_HOLE_LINE", "hole-line-" attributes) */
SHEAF_API int newHoleLineEmpty(sheaf_int_object_s **out);
SHEAF_API int newHoleLine(sheaf_int_object_s **out, sheaf_int_object_s *hole, double pitch);
SHEAF_API void destroyHoleLine(sheaf_int_object_s *line);
SHEAF_API sheaf_int_attr_s *getHoleLineAttrValue(void *data, const char *name);
SHEAF_API int setHoleLineAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneHoleLine(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareHoleLine(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getHoleLineAttributes(char ***names);

/* Hole list ("SHEAF_HOLE_LIST", "hole-list-" attributes) */
SHEAF_API int newHoleList(sheaf_int_object_s **out);
SHEAF_API void destroyHoleList(sheaf_int_object_s *list);
SHEAF_API sheaf_int_attr_s *getHoleListAttrValue(void *data, const char *name);
SHEAF_API int setHoleListAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneHoleList(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareHoleList(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getHoleListAttributes(char ***names);

/* Hole ("SHEAF_HOLE", "hole-" attributes) */
SHEAF_API int newHoleEmpty(sheaf_int_object_s **out);
SHEAF_API int newHole(sheaf_int_object_s **out, int shape, double center_x, double center_y,
                      double extent_x, double extent_y);
SHEAF_API void destroyHole(sheaf_int_object_s *hole);
SHEAF_API sheaf_int_attr_s *getHoleAttrValue(void *data, const char *name);
SHEAF_API int setHoleAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneHole(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareHole(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getHoleAttributes(char ***names);

/* Stitching ("SHEAF_STITCHING", "stitching-" attributes) */
SHEAF_API int newStitching(sheaf_int_object_s **out, int count, sheaf_reference_edge_t edge,
                           sheaf_stitch_type_t type);
SHEAF_API void destroyStitching(sheaf_int_object_s *stitching);
SHEAF_API sheaf_int_attr_s *getStitchingAttrValue(void *data, const char *name);
SHEAF_API int setStitchingAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneStitching(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareStitching(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getStitchingtAttributes(char ***names);

/* Trimming ("SHEAF_TRIMMING", "trimming-" attributes) */
SHEAF_API int newTrimming(sheaf_int_object_s **out, sheaf_trimming_t type);
SHEAF_API void destroyTrimming(sheaf_int_object_s *trimming);
SHEAF_API sheaf_int_attr_s *getTrimmingAttrValue(void *data, const char *name);
SHEAF_API int setTrimmingAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneTrimming(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareTrimming(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getTrimmingAttributes(char ***names);

SHEAF_END_DECLS

#endif /* SHEAF_FINISHING_H */
