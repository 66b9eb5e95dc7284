/*
 * sheaf_jdf_color.h - the colour family of the JDF writer and reader:
 * colour-space conversion ops, colorant control and colour planes, toner
 * limits, maximum densities, screening, trapping, rendering, interpreting
 * and calibration.
 *
 * C++ only (the functions take DOM types of sheaf_dom.h); not part of the C
 * umbrella sheaf.h. The free functions have C linkage. The write steps and
 * the resource readers that the writer and the reader call in their fixed
 * order are declared in sheaf_jdf_writer.h and sheaf_jdf_reader.h; this
 * header holds the family's own functions that those are built from.
 */
#ifndef SHEAF_JDF_COLOR_H
#define SHEAF_JDF_COLOR_H

#include "sheaf_jdf_reader.h"
#include "sheaf_jdf_writer.h"

SHEAF_BEGIN_DECLS

/* ---- Colour-space conversion writer -------------------------------------- */

/*
 * getCSCOpWithSourceObject() - the ColorSpaceConversionOp child of parent
 * for the pair that already carries a colour setting, else a new one
 * (Operation "Convert", SourceObjects, SourceCS). Profile and Separation ops
 * carry no setting and are never shared. NULL only when the DOM refuses.
 */
SHEAF_API XERCES_CPP_NAMESPACE::DOMElement *
getCSCOpWithSourceObject(XERCES_CPP_NAMESPACE::DOMElement *parent, const char *sourceObjects,
                         const char *sourceCS);
/*
 * writeColorSpaceConversionOp() - append a profile op to parent: SourceCS
 * when given and not empty, and a velacrest:FileSpec ("FinalTargetDevice")
 * or FileSpec ("SourceProfile") naming the profile; any other usage writes
 * the op without a file. Failures are traced.
 */
SHEAF_API void writeColorSpaceConversionOp(XERCES_CPP_NAMESPACE::DOMElement *parent,
                                           const char *sourceCS, const char *sourceObjects,
                                           const char *usage, const char *profile);

/* ---- Colorant control and colour-plane writer ---------------------------- */

/* writePageRangesForColorantControl() - one ColorantControl partition per
 * page range and colour model; a page range without pages is skipped. */
SHEAF_API void writePageRangesForColorantControl(jdf_template_info_s *context,
                                                 sheaf_int_object_s *job);
/* writeColorPlane() - the colorant elements of one named plane; nothing for
 * a plane without a name. */
SHEAF_API void writeColorPlane(jdf_template_info_s *context, sheaf_int_object_s *plane,
                               XERCES_CPP_NAMESPACE::DOMElement *colorantControl);
/* The parts of writeColorPlane, each on the direct children of ColorantControl. */
SHEAF_API void writeColorantOrder(XERCES_CPP_NAMESPACE::DOMElement *colorantControl,
                                  const char *name, sheaf_int_object_s *plane);
SHEAF_API void writeColorantParams(XERCES_CPP_NAMESPACE::DOMElement *colorantControl,
                                   const char *name);
SHEAF_API void writeColorPool(XERCES_CPP_NAMESPACE::DOMElement *colorantControl, const char *name,
                              sheaf_int_object_s *plane);
SHEAF_API void writeColorantConvertProcess(XERCES_CPP_NAMESPACE::DOMElement *colorantControl,
                                           const char *name, sheaf_int_object_s *plane);
SHEAF_API void writeColorantAlias(XERCES_CPP_NAMESPACE::DOMElement *colorantControl,
                                  const char *name, sheaf_int_object_s *plane);
/* writeObjectTypes() - the plane's Separation op in CSC0. */
SHEAF_API void writeObjectTypes(jdf_template_info_s *context, const char *name,
                                sheaf_int_object_s *plane);
/* writeCMYKAttr() - CMYK of a Color, a value not set counting as 0. */
SHEAF_API void writeCMYKAttr(XERCES_CPP_NAMESPACE::DOMElement *color, sheaf_int_object_s *plane);
/* writePages() - velacrest:RunIndexToSave of a Color: every range of the plane. */
SHEAF_API void writePages(XERCES_CPP_NAMESPACE::DOMElement *color, sheaf_int_object_s *plane);
/*
 * addTonerDetailsElement() - append one velacrest:TonerDetails to the Ink
 * element; TonerLimit left out for -1, SourceObjects for code 0 (or a code
 * without keyword), SpecialTonerPrintMode for NULL.
 */
SHEAF_API void addTonerDetailsElement(XERCES_CPP_NAMESPACE::DOMElement *ink, int sourceObject,
                                      int limit, const char *printMode);

/* ---- Screening, trapping and interpreting writer ------------------------- */

/* writeScreening() - one ScreenSelector per screening of the job. */
SHEAF_API void writeScreening(jdf_template_info_s *context, sheaf_int_object_s *job);
/*
 * writeTrapping() - the trapping of one level into TrappingDetails, at the
 * level the partition texts name (both NULL: the resource itself). Takes
 * the attribute over and destroys it.
 */
SHEAF_API void writeTrapping(jdf_template_info_s *context, sheaf_int_attr_s *trapping,
                             const char *runIndex, const char *docIndex);
/*
 * writeInterpretingParams() - the job's RIP parameters as the vendor
 * element of InterpretingParams; each failed attribute is traced. 0; the
 * third argument is not used.
 */
SHEAF_API int writeInterpretingParams(jdf_template_info_s *context, sheaf_int_object_s *job,
                                      void *unused);

/* ---- Colour-space conversion reader -------------------------------------- */

/* Readers of one ColorSpaceConversionOp into the job; 0.
 * readColorRenderingIntent gives 1 when the op's attributes cannot be listed. */
SHEAF_API int readColorRenderingIntent(XERCES_CPP_NAMESPACE::DOMElement *op,
                                       sheaf_int_object_s *job);
SHEAF_API int readConvertRGBGrayToBlack(XERCES_CPP_NAMESPACE::DOMElement *op,
                                        sheaf_int_object_s *job);
SHEAF_API int readConvertCMYGrayToBlack(XERCES_CPP_NAMESPACE::DOMElement *op,
                                        sheaf_int_object_s *job);
SHEAF_API int readPreserveKBlack(XERCES_CPP_NAMESPACE::DOMElement *op, sheaf_int_object_s *job);
SHEAF_API int readPreserveCMYColors(XERCES_CPP_NAMESPACE::DOMElement *op,
                                    sheaf_int_object_s *job);
SHEAF_API int readBlackSubstitution(XERCES_CPP_NAMESPACE::DOMElement *op,
                                    sheaf_int_object_s *job);
SHEAF_API int readBlackPointCompensation(XERCES_CPP_NAMESPACE::DOMElement *op,
                                         sheaf_int_object_s *job);
SHEAF_API int readInputICCProfile(XERCES_CPP_NAMESPACE::DOMElement *op, sheaf_int_object_s *job);
/* Readers of the root of ColorSpaceConversionParams; 0. */
SHEAF_API int readUseOutputIntentProfile(XERCES_CPP_NAMESPACE::DOMElement *root,
                                         sheaf_int_object_s *job);
SHEAF_API int readIgnoreEmbeddedProfiles(XERCES_CPP_NAMESPACE::DOMElement *root,
                                         sheaf_int_object_s *job);
/*
 * Profile readers; side 0 is Back, 1 Front. 0 when an attribute was set or
 * SourceObjects names no profile attribute; 1 when SourceObjects, the
 * profile name or (for media) the media object is missing.
 */
SHEAF_API int readDeviceICCProfile(XERCES_CPP_NAMESPACE::DOMElement *op, sheaf_int_object_s *job,
                                   int side);
SHEAF_API int readMediaInputICCProfile(XERCES_CPP_NAMESPACE::DOMElement *op,
                                       id_element_s **mediaList);
SHEAF_API int readMediaDeviceICCProfile(XERCES_CPP_NAMESPACE::DOMElement *op,
                                        id_element_s **mediaList, int side);

/* ---- Colorant control and colour-plane reader ---------------------------- */

/* Parts of readColorantControl, each on ColorantControl; 0 or a set's status. */
SHEAF_API int readPageRangeElements(XERCES_CPP_NAMESPACE::DOMElement *colorantControl,
                                    sheaf_int_object_s *job);
SHEAF_API int readColorPlanesElements(XERCES_CPP_NAMESPACE::DOMElement *colorantControl,
                                      sheaf_int_object_s *job);
SHEAF_API int readSubstituteColorTable(XERCES_CPP_NAMESPACE::DOMElement *colorantControl,
                                       sheaf_int_object_s *job);
/* readColorPlane() - job-color-planes from the first ColorPool or ColorPoolRef. */
SHEAF_API int readColorPlane(XERCES_CPP_NAMESPACE::DOMElement *colorantControl,
                             sheaf_int_object_s *job);
/*
 * readColorPool() - one plane per named Color of the pool, appended to the
 * VT_OBJECT attribute under construction; the status of the last plane's
 * readers.
 */
SHEAF_API int readColorPool(XERCES_CPP_NAMESPACE::DOMElement *colorantControl,
                            XERCES_CPP_NAMESPACE::DOMElement *colorPool, sheaf_int_attr_s *planes);
/* readColorElement() - CMYK, priority, pages and transfer curve of a Color. */
SHEAF_API int readColorElement(XERCES_CPP_NAMESPACE::DOMElement *color, sheaf_int_object_s *plane);
/* Per-plane readers: 0 or the status of a failed store. */
SHEAF_API int readColorantConvertProcess(XERCES_CPP_NAMESPACE::DOMElement *colorantControl,
                                         sheaf_int_object_s *plane, const char *name);
SHEAF_API int readColorantOrder(XERCES_CPP_NAMESPACE::DOMElement *colorantControl,
                                sheaf_int_object_s *plane, const char *name);
SHEAF_API int readColorantAlias(XERCES_CPP_NAMESPACE::DOMElement *colorantControl,
                                sheaf_int_object_s *plane, const char *name);
SHEAF_API int readCSCParams(XERCES_CPP_NAMESPACE::DOMElement *colorantControl,
                            sheaf_int_object_s *plane, const char *name);

/* ---- Screening, trapping and rendering reader ---------------------------- */

/*
 * createTrappingObject() - a new trapping ("On") in *out from the NoOp
 * attributes of attrs that belong to the level the texts name (shouldRead);
 * the caller owns it. The creation status.
 */
SHEAF_API int createTrappingObject(sheaf_int_object_s **out, attribute_value_s **attrs,
                                   const char *docIndex, const char *runIndex);
/* Children of RenderingParams into the job; 0. */
SHEAF_API int readAutomatedOverPrintParams(XERCES_CPP_NAMESPACE::DOMElement *element,
                                           sheaf_int_object_s *job);
SHEAF_API int readObjectResolution(XERCES_CPP_NAMESPACE::DOMElement *element,
                                   sheaf_int_object_s *job);

SHEAF_END_DECLS

#endif /* SHEAF_JDF_COLOR_H */
