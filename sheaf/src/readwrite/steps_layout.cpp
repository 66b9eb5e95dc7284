/*
 * steps_layout.cpp - the write steps and readers of the layout: layout
 * preparation with its page cells and page ranges, documents, layout
 * elements, run lists and page lists.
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
SHEAF_API void writePageCellPartitions(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writePageList(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeRuns(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeBindingEdge(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeDocuments(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writePageRanges(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeMirrorAttribute(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writePresentationOrder(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeImplicitGutter(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeNumberUpFitBox(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeFinishingAndCreep(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeDoubleImposition(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeResolutionImage(jdf_template_info_s *, sheaf_int_object_s *) {}

/* Readers */
SHEAF_API int readLayoutElementResource(DOMElement *, sheaf_int_object_s *, id_object_s ***, id_element_s **) { return SHEAF_OK; }
SHEAF_API int readInlineLayoutElementResource(DOMElement *, sheaf_int_object_s *, id_object_s ***, id_element_s **) { return SHEAF_OK; }
SHEAF_API int readLayoutResource(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }
SHEAF_API int readLayoutPreparationParamsResource(DOMElement *, sheaf_int_object_s *, id_element_s **) { return SHEAF_OK; }
SHEAF_API int readRunListResource(DOMElement *, sheaf_int_object_s *, id_element_s **, id_object_s **) { return SHEAF_OK; }
SHEAF_API int readRunListLinkElement(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }

} // extern "C"
