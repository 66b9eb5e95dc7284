/*
 * sheaf_sheets_marks.h - insert, separator and banner sheets, marks and proof prints.
 *
 * Every type has the same seven functions: new<X> (creating), destroy<X>,
 * get<X>AttrValue and set<X>AttrValue (the get and set operations, given
 * the data record), clone<X>, compare<X> (0 when equal) and
 * get<X>Attributes (the names in table order, freed with
 * freeAttributeNames). Clients normally reach them through get, set,
 * destroy, cloneObj and compareObjects.
 *
 * Creating functions return 2 for a missing out argument and the status
 * of the first failing set otherwise; a failed call hands nothing out and
 * gives the caller's media and other objects back to the caller.
 */
#ifndef SHEAF_SHEETS_MARKS_H
#define SHEAF_SHEETS_MARKS_H

#include "sheaf_defs.h"
#include "sheaf_keywords.h"

SHEAF_BEGIN_DECLS

/* ---- Insert sheet ("SHEAF_INSERT_SHEET") ---- */

/*
 * newInsertSheet() - an insert sheet at a position, before or after pages.
 *
 * pages (NULL-terminated, or none) and media (or none) become the sheet's;
 * the array stays the caller's. When the call fails, every given range is
 * destroyed and the media stays the caller's.
 */
SHEAF_API int newInsertSheet(sheaf_int_object_s **out, sheaf_position_t position,
                             sheaf_int_range_s **pages, sheaf_int_object_s *media);
/* newInsertSheetWithSheets() - the same with sheet ranges and no media. */
SHEAF_API int newInsertSheetWithSheets(sheaf_int_object_s **out, sheaf_position_t position,
                                       sheaf_int_range_s **sheets);
SHEAF_API void destroyInsertSheet(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getInsertSheetAttrValue(void *data, const char *name);
SHEAF_API int setInsertSheetAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneInsertSheet(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareInsertSheet(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getInsertSheetAttributes(char ***names);

/* ---- Separator sheet ("SHEAF_SEPARATOR_SHEET") ---- */

/* newSeparatorSheet() - a separator sheet of a type; media (or none) becomes its. */
SHEAF_API int newSeparatorSheet(sheaf_int_object_s **out, sheaf_separator_sheet_t type,
                                sheaf_int_object_s *media);
SHEAF_API void destroySeparatorSheet(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getSeparatorSheetAttrValue(void *data, const char *name);
SHEAF_API int setSeparatorSheetAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneSeparatorSheet(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareSeparatorSheet(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getSeparatorSheetAttributes(char ***names);

/* ---- Banner sheet ("SHEAF_BANNER_SHEET") ---- */

/* newBannerSheet() - a banner sheet of a type. */
SHEAF_API int newBannerSheet(sheaf_int_object_s **out, sheaf_banner_sheet_type_t type);
SHEAF_API void destroyBannerSheet(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getBannerSheetAttrValue(void *data, const char *name);
SHEAF_API int setBannerSheetAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneBannerSheet(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareBannerSheet(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getBannerSheetAttributes(char ***names);

/* ---- Mark ("SHEAF_MARK") ---- */

/*
 * newMark() - a text or image mark.
 *
 * 2 for a missing text format (an empty one is accepted). A rotation of -1
 * and placements of 999999.0 leave them not set.
 */
SHEAF_API int newMark(sheaf_int_object_s **out, const char *text_format, int rotation,
                      double placement_x, double placement_y);
SHEAF_API void destroyMark(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getMarkAttrValue(void *data, const char *name);
SHEAF_API int setMarkAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneMark(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareMark(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getMarkAttributes(char ***names);

/* ---- Register mark ("SHEAF_REGISTER_MARK") ---- */

/* newRegisterMark() - a register mark of a name. */
SHEAF_API int newRegisterMark(sheaf_int_object_s **out, sheaf_register_mark_name_t name);
SHEAF_API void destroyRegisterMark(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getRegisterMarkAttrValue(void *data, const char *name);
SHEAF_API int setRegisterMarkAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneRegisterMark(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareRegisterMark(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getRegisterMarkAttributes(char ***names);

/* ---- Trim and bleed mark ("SHEAF_TRIM_BLEED_MARK") ---- */

/* newTrimBleedMark() - a trim or bleed mark of a name. */
SHEAF_API int newTrimBleedMark(sheaf_int_object_s **out, sheaf_trim_bleed_mark_name_t name);
SHEAF_API void destroyTrimBleedMark(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getTrimBleedMarkAttrValue(void *data, const char *name);
SHEAF_API int setTrimBleedMarkAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneTrimBleedMark(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareTrimBleedMark(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getTrimBleedMarkAttributes(char ***names);

/* ---- Proof print ("SHEAF_PROOF_PRINT") ---- */

/* newProofPrint() - a proof print of copies (0 or more). */
SHEAF_API int newProofPrint(sheaf_int_object_s **out, int copies);
SHEAF_API void destroyProofPrint(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getProofPrintAttrValue(void *data, const char *name);
SHEAF_API int setProofPrintAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneProofPrint(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareProofPrint(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getProofPrintAttributes(char ***names);

SHEAF_END_DECLS

#endif /* SHEAF_SHEETS_MARKS_H */
