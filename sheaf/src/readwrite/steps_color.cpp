/*
 * steps_color.cpp - the write steps and readers of colour: colour-space
 * conversion, colorant control and colour planes, screening, trapping,
 * rendering, interpreting and calibration.
 *
 * Each step is called by the writer in its fixed place and each reader by
 * the reader's dispatch; until they write and read something they leave
 * the document and the ticket as they are.
 */
#include "sheaf_jdf_reader.h"
#include "sheaf_jdf_writer.h"

using xercesc::DOMElement;

extern "C" {

/* Write steps */
SHEAF_API void writeRenderingParams(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeEdgeAndThinLineEnhancement(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writePDFXOutput(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writePSDSCOptimization(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeTonerLimit(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeSporColorMatching(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeICCProfile(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeColorantControl(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeMaxKDensity(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeCalibrationType(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeColorPlanes(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeSubstituteColorTable(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeColorRenderingIntent(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeBlackPointCompensation(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeRGBGray2Black(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeCMYGray2Black(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writePreserveCMYColors(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writePreserveKBlack(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeBlackSubstitution(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeObjectResolutionElement(jdf_template_info_s *, sheaf_int_object_s *) {}

/* Readers */
SHEAF_API int readColorSpaceConversionParams(DOMElement *, sheaf_int_object_s *, id_element_s **) { return SHEAF_OK; }
SHEAF_API int readColorantControl(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }
SHEAF_API int readCalibrationType(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }
SHEAF_API int readRenderingParamsResource(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }
SHEAF_API int readScreeningParamsResource(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }
SHEAF_API int readPrintConditionResource(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }
SHEAF_API int readTrappingDetailsResource(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }
SHEAF_API int readVelacrestInterpretingParamsResource(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }

} // extern "C"
