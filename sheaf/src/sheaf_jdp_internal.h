/*
 * sheaf_jdp_internal.h - what the job family's object types share: the
 * shared-attribute parent that stands behind every job, document, page
 * range and page cell, and the value checks their set operations use.
 */
#ifndef SHEAF_JDP_INTERNAL_H
#define SHEAF_JDP_INTERNAL_H

#include "sheaf_type_support.h"

namespace sheaf {

/* Type texts of the family. */
extern const char kJobTicketType[];
extern const char kAbstractJdpType[];
extern const char kJobType[];
extern const char kDocumentType[];
extern const char kPageRangeType[];
extern const char kPageCellType[];

/* A switch that takes 0, 1 or -1 (not set). */
constexpr Rule threeState(const char *attr) {
    return onOff(attr, kThreeStateText);
}

/* new<X> of a type that stands in front of a shared-attribute object with
 * the given prefix; on failure both are freed. */
int typeNewShared(const TypeDesc &d, const char *prefix, sheaf_int_object_s **out);
/* clone<X>: the own rows through typeClone, then the shared settings. */
int typeCloneShared(const TypeDesc &d, sheaf_int_object_s **out, sheaf_int_object_s *src,
                    int (*make)(sheaf_int_object_s **fresh));
/* compare<X>: the own rows, then the two shared-attribute parents. */
int typeCompareShared(const TypeDesc &d, sheaf_int_object_s *a, sheaf_int_object_s *b);
/* get<X>Attributes: the own names, then the shared names behind the prefix. */
int typeAttributesShared(const TypeDesc &d, const char *prefix, char ***names);

/* Stores a new range 0 ~ -1 (every page) in a row; 0, or the failure of
 * the range or the set (the range is then freed). */
int setEveryPage(sheaf_int_object_s *obj, const char *name);

/* The result of the compare operation of a table's first extension entry,
 * 0 when it has none. */
int extensionCompare(const sheaf_extension_entry_s *table, sheaf_int_object_s *a,
                     sheaf_int_object_s *b);

/* After a clone: rows of names that start with a value of their own (a
 * job's copies, a document's page selection) but read as not set on the
 * source are made not set on the copy too, so the copy equals its source. */
void keepUnsetRows(sheaf_int_object_s *src, sheaf_int_object_s *copy, const char *const *names);

/* The first non-extension object of a chain with the type text, or none. */
sheaf_int_object_s *baseObject(sheaf_int_object_s *obj, const char *type);

/* Puts the extension objects of a table in front of base when its first
 * entry is filled. On failure traces fail_text and leaves base alone for
 * the caller to free; 1. */
int putExtensions(const char *type, const sheaf_extension_entry_s *table, sheaf_int_object_s *base,
                  sheaf_int_object_s **top, const char *fail_text);

} // namespace sheaf

#endif /* SHEAF_JDP_INTERNAL_H */
