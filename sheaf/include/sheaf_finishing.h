/*
 * sheaf_finishing.h - the finishing objects: binding, folding, hole making,
 * hole lines, hole lists, holes, stitching and trimming. Each is stored as
 * the value of a job's, document's, page range's or page cell's finishing
 * attribute (or of a media's hole list) and freed with that object.
 *
 * Every type has the same seven functions: new<X> (creating), destroy<X>,
 * get<X>AttrValue and set<X>AttrValue (the get and set operations, given
 * the data record), clone<X>, compare<X> (0 when equal) and
 * get<X>Attributes (the names in table order, freed with
 * freeAttributeNames). Clients normally reach them through get, set,
 * destroy, cloneObj and compareObjects.
 *
 * Creating functions return 2 for a missing out argument and the status
 * of the first failing set otherwise; a failed call hands nothing out.
 */
#ifndef SHEAF_FINISHING_H
#define SHEAF_FINISHING_H

#include "sheaf_defs.h"
#include "sheaf_keywords.h" /* sheaf_binding_t, sheaf_reference_edge_t, ... */

SHEAF_BEGIN_DECLS

/* Binding ("SHEAF_BINDING", "binding-" attributes) */
/* newBinding() - a binding of a type (not 0) along a reference edge. */
SHEAF_API int newBinding(sheaf_int_object_s **out, sheaf_binding_t type,
                         sheaf_reference_edge_t edge);
SHEAF_API void destroyBinding(sheaf_int_object_s *binding);
SHEAF_API sheaf_int_attr_s *getBindingAttrValue(void *data, const char *name);
SHEAF_API int setBindingAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneBinding(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareBinding(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getBindingAttributes(char ***names);

/* Folding ("SHEAF_FOLDING", "folding-" attributes) */
/* newFolding() - a folding of a fold catalogue type ("F6-4"), which must
 * be given and not blank. */
SHEAF_API int newFolding(sheaf_int_object_s **out, const char *type);
SHEAF_API void destroyFolding(sheaf_int_object_s *folding);
SHEAF_API sheaf_int_attr_s *getFoldingAttrValue(void *data, const char *name);
SHEAF_API int setFoldingAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneFolding(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareFolding(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getFoldingAttributes(char ***names);

/* Hole making ("SHEAF_HOLE_MAKING", "hole-making-" attributes) */
/* newHoleMaking() - a hole pattern (holeTypeStrings; -2 for none) along
 * a reference edge; 2 for a count below -2. */
SHEAF_API int newHoleMaking(sheaf_int_object_s **out, int count, sheaf_reference_edge_t edge);
SHEAF_API void destroyHoleMaking(sheaf_int_object_s *making);
SHEAF_API sheaf_int_attr_s *getHoleMakingAttrValue(void *data, const char *name);
SHEAF_API int setHoleMakingAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneHoleMaking(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareHoleMaking(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getHoleMakingAttributes(char ***names);

/* Hole line ("SHEAF_HOLE_LINE", "hole-line-" attributes) */
/* newHoleLineEmpty() - a hole line with nothing set. */
SHEAF_API int newHoleLineEmpty(sheaf_int_object_s **out);
/* newHoleLine() - a line of holes at a pitch (above 0, or -1 for not
 * set). The line owns the hole once the call returns 0; on failure the
 * hole stays the caller's. */
SHEAF_API int newHoleLine(sheaf_int_object_s **out, sheaf_int_object_s *hole, double pitch);
SHEAF_API void destroyHoleLine(sheaf_int_object_s *line);
SHEAF_API sheaf_int_attr_s *getHoleLineAttrValue(void *data, const char *name);
SHEAF_API int setHoleLineAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneHoleLine(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareHoleLine(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getHoleLineAttributes(char ***names);

/* Hole list ("SHEAF_HOLE_LIST", "hole-list-" attributes) */
/* newHoleList() - a hole list with nothing set. */
SHEAF_API int newHoleList(sheaf_int_object_s **out);
SHEAF_API void destroyHoleList(sheaf_int_object_s *list);
SHEAF_API sheaf_int_attr_s *getHoleListAttrValue(void *data, const char *name);
SHEAF_API int setHoleListAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneHoleList(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareHoleList(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getHoleListAttributes(char ***names);

/* Hole ("SHEAF_HOLE", "hole-" attributes) */
/* newHoleEmpty() - a hole with nothing set. */
SHEAF_API int newHoleEmpty(sheaf_int_object_s **out);
/* newHole() - a hole of a shape (holeShapeStrings) at a centre, of an
 * extent; centre and extent above 0, or -1 for not set. */
SHEAF_API int newHole(sheaf_int_object_s **out, int shape, double center_x, double center_y,
                      double extent_x, double extent_y);
SHEAF_API void destroyHole(sheaf_int_object_s *hole);
SHEAF_API sheaf_int_attr_s *getHoleAttrValue(void *data, const char *name);
SHEAF_API int setHoleAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneHole(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareHole(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getHoleAttributes(char ***names);

/* Stitching ("SHEAF_STITCHING", "stitching-" attributes) */
/* newStitching() - a stitching of a type (not 0) with a number of
 * stitches (above 0, or -1 for not set) along a reference edge. */
SHEAF_API int newStitching(sheaf_int_object_s **out, int count, sheaf_reference_edge_t edge,
                           sheaf_stitch_type_t type);
SHEAF_API void destroyStitching(sheaf_int_object_s *stitching);
SHEAF_API sheaf_int_attr_s *getStitchingAttrValue(void *data, const char *name);
SHEAF_API int setStitchingAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneStitching(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareStitching(sheaf_int_object_s *a, sheaf_int_object_s *b);
/* The exported name carries its letter t; callers link against it. */
SHEAF_API int getStitchingtAttributes(char ***names);

/* Trimming ("SHEAF_TRIMMING", "trimming-" attributes) */
/* newTrimming() - a trimming of a type (not 0). */
SHEAF_API int newTrimming(sheaf_int_object_s **out, sheaf_trimming_t type);
SHEAF_API void destroyTrimming(sheaf_int_object_s *trimming);
SHEAF_API sheaf_int_attr_s *getTrimmingAttrValue(void *data, const char *name);
SHEAF_API int setTrimmingAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneTrimming(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareTrimming(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getTrimmingAttributes(char ***names);

SHEAF_END_DECLS

#endif /* SHEAF_FINISHING_H */
