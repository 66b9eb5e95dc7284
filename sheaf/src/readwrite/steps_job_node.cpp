/*
 * steps_job_node.cpp - the write steps and readers of the job node: its
 * attributes, comments, node info, customer and contact info, hold and
 * authentication, the audit pool, the device, usage counters, ink, named
 * features, records and the job-level resources.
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
SHEAF_API void writeJobComment(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeJobProcessingInformation(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeJobOrientationHint(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeHold(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeHoldAction(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeCustomerInfo(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeContactInfo(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeUsageCounters(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeInkUsages(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writePhaseTimes(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeConnectorInfo(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeControllerInfo(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeNotificationAudits(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeJobNotifications(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeProcessRun(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeJobLevelResources(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeNamedFeatures(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeRecords(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeUseDefaultFont(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeJobUnits(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeJobAuditMedias(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeJobPriority(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeJobPrintTime(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeJobPrintingType(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeAuthentication(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeRetain(jdf_template_info_s *, sheaf_int_object_s *) {}
SHEAF_API void writeJobTicketAttrs(jdf_template_info_s *, sheaf_int_object_s *) {}

/* Readers */
SHEAF_API parser_result_s readCommentElement(DOMElement *, sheaf_int_object_s *) { return parser_result_s{SHEAF_OK, 0, 0}; }
SHEAF_API int readNodeInfoElement(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }
SHEAF_API int readAuditPoolElement(DOMElement *, sheaf_int_object_s *, id_element_s **) { return SHEAF_OK; }
SHEAF_API int readDeviceResource(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }
SHEAF_API int readInkResource(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }
SHEAF_API int readUsageCounterResource(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }
SHEAF_API int readFontPolicyResource(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }
SHEAF_API int readPDLResourceAliasResource(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }
SHEAF_API int readRecordInfoElement(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }
SHEAF_API int readCustomerInfoElement(DOMElement *, sheaf_int_object_s *) { return SHEAF_OK; }

} // extern "C"
