/*
 * steps_output.cpp - the write steps and readers of output and finishing:
 * copies, digital printing and its components, binding, folding, hole
 * making, stitching, trimming, marks, proof prints and the special sheets.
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
SHEAF_API void writeBanner(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeJobCopies(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeColorControlBar(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeProofPrint(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeRegisterMarks(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeTrimBleedMarks(jdf_template_info_s *, sheaf_int_object_s *) {}

/* Readers */
SHEAF_API int readComponentResource(DOMElement *, sheaf_int_object_s *, id_element_s **) { return SHEAF_OK; }
SHEAF_API int readDigitalPrintingParamsResource(DOMElement *, sheaf_int_object_s *, id_element_s **) { return SHEAF_OK; }
SHEAF_API int readBindingResource(DOMElement *, const char *, sheaf_int_object_s *) { return SHEAF_OK; }
SHEAF_API int readFoldingParamsResource(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }
SHEAF_API int readHoleMakingParamsResource(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }
SHEAF_API int readStitchingParamsResource(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }
SHEAF_API int readTrimmingParamsResource(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }
SHEAF_API int readStrippingParamsResource(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }
SHEAF_API int readComponentLinkElement(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }

} // extern "C"
