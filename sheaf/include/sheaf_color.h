/*
 * sheaf_color.h - screening, trapping, colour planes, calibration, RIP and processing objects.
 *
 * Every type has the same seven functions: new<X> (creating), destroy<X>,
 * get<X>AttrValue and set<X>AttrValue (the get and set operations, given
 * the data record), clone<X>, compare<X> (0 when equal; named
 * compare<X>AttrValue for the RIP parameters and the container) and
 * get<X>Attributes (the names in table order, freed with
 * freeAttributeNames).
 *
 * Creating functions return 2 for a missing out argument and the status
 * of the first failing set otherwise; a failed call hands nothing out.
 */
#ifndef SHEAF_COLOR_H
#define SHEAF_COLOR_H

#include "sheaf_defs.h"
#include "sheaf_keywords.h"

SHEAF_BEGIN_DECLS

/* ---- Screening ("SHEAF_SCREENING") ---- */

/* newScreeningEmpty() - a screening with nothing set. */
SHEAF_API int newScreeningEmpty(sheaf_int_object_s **out);
/* newScreening() - a screening of a family and a frequency (0 or more; 0 leaves it not set). */
SHEAF_API int newScreening(sheaf_int_object_s **out, const char *family, double frequency);
SHEAF_API void destroyScreening(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getScreeningAttrValue(void *data, const char *name);
SHEAF_API int setScreeningAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneScreening(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareScreening(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getScreeningAttributes(char ***names);

/* ---- Trapping ("SHEAF_TRAPPING") ---- */

/* newTrapping() - a trapping of a type. */
SHEAF_API int newTrapping(sheaf_int_object_s **out, sheaf_trapping_t type);
SHEAF_API void destroyTrapping(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getTrappingAttrValue(void *data, const char *name);
SHEAF_API int setTrappingAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneTrapping(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareTrapping(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getTrappingAttributes(char ***names);

/* ---- Colour plane ("SHEAF_COLOR_PLANE") ---- */

/* newColorPlane() - a colour plane of a colorant name (not blank). */
SHEAF_API int newColorPlane(sheaf_int_object_s **out, const char *name);
SHEAF_API void destroyColorPlane(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getColorPlaneAttrValue(void *data, const char *name);
SHEAF_API int setColorPlaneAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneColorPlane(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareColorPlane(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getColorPlaneAttributes(char ***names);

/* ---- Calibration type ("SHEAF_CALIBRATION_TYPE") ---- */

/* newCalibrationType() - a calibration type of a product identifier (not blank). */
SHEAF_API int newCalibrationType(sheaf_int_object_s **out, const char *product_id);
SHEAF_API void destroyCalibrationType(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getCalibrationTypeAttrValue(void *data, const char *name);
SHEAF_API int setCalibrationTypeAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneCalibrationType(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareCalibrationType(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getCalibrationTypeAttributes(char ***names);

/* ---- RIP parameters ("SHEAF_RIP_PARAMS") ---- */

/*
 * newRipParams() - RIP parameters with all twelve values, in table order.
 *
 * The eight switches always read as set; brightness, digital press mode,
 * image smooth and print mode read as not set when 0.
 */
SHEAF_API int newRipParams(sheaf_int_object_s **out, int black_detection, int brightness,
                           int combined_separations, int create_master, int digital_press_mode,
                           int image_smooth, int mirror, int negative, int print_mode,
                           int remove_white_ppt_background, int text_graphic_enhancement,
                           int use_master);
SHEAF_API void destroyRipParams(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getRipParamsAttrValue(void *data, const char *name);
SHEAF_API int setRipParamsAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneRipParams(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareRipParamsAttrValue(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getRipParamsAttributes(char ***names);

/* ---- Ink usage ("SHEAF_INK_USAGE") ---- */

/* newInkUsage() - an ink usage of an ink name (inkNameStrings; 0 is refused with 2). */
SHEAF_API int newInkUsage(sheaf_int_object_s **out, int ink_name);
SHEAF_API void destroyInkUsage(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getInkUsageAttrValue(void *data, const char *name);
/* setInkUsageAttrValue() - set operation; leaves the attribute's not-set rule as given. */
SHEAF_API int setInkUsageAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneInkUsage(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareInkUsage(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getInkUsageAttributes(char ***names);

/* ---- Container ("SHEAF_CONTAINER") ---- */

/* newContainer() - a container of a MIME type (2 without trace for none or empty) and a file name
 * or none. */
SHEAF_API int newContainer(sheaf_int_object_s **out, const char *format, const char *filename);
SHEAF_API void destroyContainer(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getContainerAttrValue(void *data, const char *name);
SHEAF_API int setContainerAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneContainer(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareContainerAttrValue(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getContainerAttributes(char ***names);
/* containerEquals() - 1 when two containers are equal in file name and format, else 0. */
SHEAF_API int containerEquals(sheaf_int_object_s *a, sheaf_int_object_s *b);

/* ---- Pagination ("SHEAF_PAGINATION") ---- */

/* newPagination() - a pagination with nothing set. */
SHEAF_API int newPagination(sheaf_int_object_s **out);
SHEAF_API void destroyPagination(sheaf_int_object_s *obj);
SHEAF_API sheaf_int_attr_s *getPaginationAttrValue(void *data, const char *name);
SHEAF_API int setPaginationAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int clonePagination(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int comparePagination(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getPaginationAttributes(char ***names);

SHEAF_END_DECLS

#endif /* SHEAF_COLOR_H */
