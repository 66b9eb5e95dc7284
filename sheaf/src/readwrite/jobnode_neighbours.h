/*
 * jobnode_neighbours.h - the writers of the other families that the
 * job-level resource step calls: the level writer of the
 * layout, collate, jog offset and process pages, the special sheets,
 * screening and interpreting parameters. Not installed.
 *
 * They are weak references: a library built without one of those families
 * writes none of its content, and the job node still works.
 */
#ifndef SHEAF_JOBNODE_NEIGHBOURS_H
#define SHEAF_JOBNODE_NEIGHBOURS_H

#include "sheaf_jdf_writer.h"

#define SHEAF_JOBNODE_WEAK __attribute__((weak))

extern "C" {

/* The shared job, document and page attributes of one level. */
SHEAF_API void writeAbstractJobDocPageAttributes(jdf_template_info_s *, sheaf_int_object_s *,
                                                 const char *, const char *) SHEAF_JOBNODE_WEAK;
SHEAF_API void writeJobCollate(jdf_template_info_s *, sheaf_int_object_s *) SHEAF_JOBNODE_WEAK;
SHEAF_API void writeJogOffset(jdf_template_info_s *, sheaf_int_object_s *) SHEAF_JOBNODE_WEAK;
SHEAF_API void writeInterleaves(jdf_template_info_s *, sheaf_int_object_s *) SHEAF_JOBNODE_WEAK;
SHEAF_API void writeScreening(jdf_template_info_s *, sheaf_int_object_s *) SHEAF_JOBNODE_WEAK;
SHEAF_API void writeJobProcessPages(jdf_template_info_s *, sheaf_int_object_s *) SHEAF_JOBNODE_WEAK;
/* The third argument is not used; the caller passes none. */
SHEAF_API int writeInterpretingParams(jdf_template_info_s *, sheaf_int_object_s *,
                                      void *) SHEAF_JOBNODE_WEAK;
/* The caller keeps the attribute. */
SHEAF_API void writeSeparatorSheets(jdf_template_info_s *, sheaf_int_attr_s *) SHEAF_JOBNODE_WEAK;
SHEAF_API void writeBannerSheets(jdf_template_info_s *, sheaf_int_attr_s *) SHEAF_JOBNODE_WEAK;

} // extern "C"

#endif /* SHEAF_JOBNODE_NEIGHBOURS_H */
