/*
 * write_device.cpp - the device and the job-level settings: Device with
 * velacrest:ControllerInfo and velacrest:ConnectorInfo, the retain
 * Disposition, the root's NamedFeatures, velacrest:RecordInfo, the AFP
 * PDLResourceAlias resources, FontPolicy, and the job-level resource step.
 */
#include "jobnode_internal.h"
#include "sheaf_jdf_color.h"
#include "sheaf_jdf_layout.h"
#include "sheaf_jdf_output.h"

using namespace sheaf::rw;
using namespace sheaf::rw::jobnode;

namespace {

const char kDisposition[] = "Disposition";
const char kNoExtraDuration[] = "P0Y0M0DT00H00M";
const int kRetainFormatDigitalPrinting = 2;

/* The controller's attributes, in the order they are written. */
struct ControllerRow {
    const char *attribute;
    const char *jdfName;
    bool isDouble;
};
const ControllerRow kController[] = {
    {"job-destination-controller-name", "Name", false},
    {"job-destination-controller-bos-version", "BOSVersion", false},
    {"job-destination-controller-engine-interface-unit-version", "EngineInterfaceUnitVersion", false},
    {"job-destination-controller-firmware-version", "FirmwareVersion", false},
    {"job-destination-controller-installed-memory", "InstalledMemory", true},
    {"job-destination-controller-processor-speed", "ProcessorSpeed", true},
    {"job-destination-controller-processor-name", "ProcessorName", false},
    {"job-destination-controller-serial-number", "SerialNumber", false},
    {"job-destination-controller-version", "Version", false},
};

/* The six job-level attributes of the job-level step, in order; the
 * enumerated ones by keyword (none: the text as it is). */
struct JobLevelRow {
    const char *attribute;
    const char *jdfName;
    const char *(*keyword)(int value);
    jdf_element_getter_fn resource;
};
const JobLevelRow kJobLevel[] = {
    {"job-page-delivery", "PageDelivery", getPageDeliveryString, getDigitalPrintingParams},
    {"job-fuser-setting", "velacrest:FuserSetting", getFuserSettingString, getDigitalPrintingParams},
    {"job-page-range-imposition", "velacrest:PageRangeImposition", getPageRangeImpositionString,
     getLayoutPreparationParams},
    {"job-interface-box-function", "velacrest:InterfaceBoxFunction", getInterfaceBoxFunctionString,
     getDigitalPrintingParams},
    {"job-destination-product-oid", "velacrest:ProductOID", nullptr, getDevice},
    {"job-page-order", "PageOrder", getPageOrderString, getLayoutPreparationParams},
};

/* The text a controller attribute is written with; false when not set. */
bool controllerText(sheaf_int_object_s *job, const ControllerRow &row, std::string *out) {
    if (!row.isDouble) return stringValue(job, row.attribute, out);
    double value = 0;
    if (!doubleValue(job, row.attribute, &value)) return false;
    *out = formatDouble("%g", value);
    return true;
}

/* One PDLResourceAlias for an AFP definition; the code of its last DOM operation. */
int writeAlias(jdf_template_info_s *context, const std::string &source, const char *type) {
    DOMElement *alias = getPDLResourceAliasResource(context);
    if (!alias) return SHEAF_ERR_MEMORY;
    int code = put(alias, "SourceName", source);
    int typeCode = put(alias, "ResourceType", type);
    return typeCode != SHEAF_OK ? typeCode : code;
}

/* The attributes on Disposition that a retain action asks for, in order. */
void writeRetainAction(DOMElement *disposition, sheaf_int_object_s *retain, int action) {
    switch (action) {
    case 1:
        put(disposition, "ExtraDuration", kNoExtraDuration);
        break;
    case 3: {
        auto *tp = static_cast<sheaf_time_period_s *>(firstObject(retain, "retain-time-period"));
        put(disposition, "ExtraDuration", kNoExtraDuration);
        put(disposition, "MinDuration", tp ? timePeriodText(tp) : std::string());
        break;
    }
    case 4: {
        put(disposition, "ExtraDuration", kNoExtraDuration);
        if (auto *until = static_cast<sheaf_int_date_time_s *>(firstObject(retain, "retain-until")))
            put(disposition, "Until", dateTimeText(until));
        break;
    }
    default:
        put(disposition, "DispositionAction", "Archive");
        return;
    }
    put(disposition, "DispositionAction", "Delete");
}

/* A list attribute of the job handed to a special-sheet writer, which
 * leaves it to the caller. */
void writeSheets(jdf_template_info_s *context, sheaf_int_object_s *job, const char *name,
                 void (*writer)(jdf_template_info_s *, sheaf_int_attr_s *)) {
    Attr sheets(job, name);
    if (sheets.isSet()) writer(context, sheets.get());
}

} // namespace

extern "C" {

/*
 * writeControllerInfo() - velacrest:ControllerInfo of Device, made with the
 * first controller value that is set; nothing without any.
 */
SHEAF_API void writeControllerInfo(jdf_template_info_s *context, sheaf_int_object_s *job) {
    DOMElement *controller = nullptr;
    for (const ControllerRow &row : kController) {
        std::string text;
        if (!controllerText(job, row, &text)) continue;
        if (!controller) controller = appendElement(getDevice(context), "velacrest:ControllerInfo");
        if (!controller) return;
        put(controller, row.jdfName, text);
    }
}

/* writeConnectorInfo() - velacrest:ConnectorInfo with the MIME type of the print file format. */
SHEAF_API void writeConnectorInfo(jdf_template_info_s *context, sheaf_int_object_s *job) {
    std::string format;
    if (!stringValue(job, "job-destination-connector-file-format", &format)) return;
    put(appendElement(getDevice(context), "velacrest:ConnectorInfo"), "PrintFileFormat",
        getDocumentFormatString(format.c_str()));
}

/*
 * writeRetain() - a Disposition for the first retain object: on the
 * digital-printing run list for retain format 2, else on the document run
 * list; the job is marked unavailable when it is not printed first.
 */
SHEAF_API void writeRetain(jdf_template_info_s *context, sheaf_int_object_s *job) {
    auto *retain = static_cast<sheaf_int_object_s *>(firstObject(job, "job-retain"));
    if (!retain) return;
    int format = 0, priority = 0, printFirst = 0, action = 0;
    intValue(retain, "retain-format", &format);
    bool onPrinting = format == kRetainFormatDigitalPrinting;
    DOMElement *disposition =
        appendElement(onPrinting ? getRunListDPP(context) : getRunList(context), kDisposition);
    if (!disposition) return;
    if (intValue(retain, "retain-priority", &priority)) put(disposition, "Priority", formatInt(priority));
    if (intValue(retain, "retain-print-first", &printFirst) && printFirst == 0)
        writeJDFAttr(context, "Status", "Unavailable", 0, nullptr, nullptr,
                     onPrinting ? getDigitalPrintingParams : getLayoutPreparationParams);
    if (intValue(retain, "retain-action", &action)) writeRetainAction(disposition, retain, action);
}

/*
 * writeNamedFeatures() - the root's NamedFeatures: name and first value of
 * each feature that has both, all joined by blanks.
 */
SHEAF_API void writeNamedFeatures(jdf_template_info_s *context, sheaf_int_object_s *job) {
    std::vector<std::string> pairs;
    for (void *p : objects(job, "job-named-features")) {
        auto *feature = static_cast<sheaf_int_object_s *>(p);
        std::string name, value;
        auto *first = static_cast<sheaf_int_object_s *>(firstObject(feature, "named-feature-values"));
        if (stringValue(feature, "named-feature-name", &name) && first &&
            stringValue(first, "named-feature-value-value", &value))
            pairs.push_back(name + " " + value);
    }
    std::string text = joined(pairs);
    if (!text.empty())
        writeJDFAttr(context, "NamedFeatures", text.c_str(), 0, nullptr, nullptr, getJDFElement);
}

/*
 * writeRecords() - velacrest:RecordInfo, only when both the maximum pages
 * per record and the number of records are set.
 */
SHEAF_API void writeRecords(jdf_template_info_s *context, sheaf_int_object_s *job) {
    int maxPages = 0, records = 0, minPages = 0, unstructured = 0;
    if (!intValue(job, "job-max-pages-per-record", &maxPages) ||
        !intValue(job, "job-number-records", &records))
        return;
    DOMElement *info = getRecordInfo(context);
    put(info, "MaxPagesPerRecord", formatInt(maxPages));
    put(info, "NRecord", formatInt(records));
    if (intValue(job, "job-min-pages-per-record", &minPages)) put(info, "MinPagesPerRecord", formatInt(minPages));
    if (intValue(job, "job-unstructure-allowed", &unstructured))
        put(info, "UnstructureAllowed", getBooleanString(unstructured));
    std::vector<std::string> ranges;
    for (void *p : objects(job, "job-process-records")) {
        char buffer[SHEAF_RANGE_TEXT_SIZE];
        if (toStringRange(buffer, static_cast<sheaf_int_range_s *>(p))) ranges.emplace_back(buffer);
    }
    if (!ranges.empty()) put(info, "RecordIndex", joined(ranges));
}

/*
 * writeAFPResources() - a PDLResourceAlias for the AFP form definition, then
 * one for the page definition. The code of the last DOM operation, 0 when
 * neither is set.
 */
SHEAF_API int writeAFPResources(jdf_template_info_s *context, sheaf_int_object_s *job) {
    sheaf_trace(">> Entering writeAFPResources\n");
    int code = SHEAF_OK;
    std::string definition;
    if (stringValue(job, "job-form-definition", &definition)) {
        sheaf_trace("\t form definition = %s \n", definition.c_str());
        code = writeAlias(context, definition, "FormDefinition");
    }
    if (stringValue(job, "job-page-definition", &definition)) {
        sheaf_trace("\t page definition = %s \n", definition.c_str());
        code = writeAlias(context, definition, "PageDefinition");
    }
    sheaf_trace("<< Leaving writeAFPResources\n");
    return code;
}

/* writeUseDefaultFont() - UseDefaultFont of FontPolicy. */
SHEAF_API void writeUseDefaultFont(jdf_template_info_s *context, sheaf_int_object_s *job) {
    int use = 0;
    if (intValue(job, "job-use-default-font", &use))
        writeJDFAttr(context, "UseDefaultFont", getBooleanString(use), 0, nullptr, nullptr,
                     getFontPolicyResource);
}

/*
 * writeJobLevelResources() - the job level of the shared attributes, then
 * the Created, Deleted and Modified audits, collate, jog offset,
 * interleaves, screening, process pages, six job-level attributes, the AFP
 * resources, the interpreting parameters and the special sheets.
 */
SHEAF_API void writeJobLevelResources(jdf_template_info_s *context, sheaf_int_object_s *job) {
    sheaf_trace(">> entering writeJobLevelResources\n");
    writeAbstractJobDocPageAttributes(context, job, nullptr, nullptr);
    writeJobCreated(context, job);
    writeJobModified(context, job);
    for (jdf_write_step_fn step : {writeJobCollate, writeJogOffset, writeInterleaves, writeScreening,
                                   writeJobProcessPages})
        step(context, job);
    for (const JobLevelRow &row : kJobLevel) {
        const char *value = nullptr;
        std::string text;
        int number = 0;
        if (row.keyword) {
            if (intValue(job, row.attribute, &number)) value = row.keyword(number);
        } else if (stringValue(job, row.attribute, &text)) {
            value = text.c_str();
        }
        if (value) writeJDFAttr(context, row.jdfName, value, 0, nullptr, nullptr, row.resource);
    }
    writeAFPResources(context, job);
    writeInterpretingParams(context, job, nullptr);
    writeSheets(context, job, "job-separator-sheets", writeSeparatorSheets);
    writeSheets(context, job, "job-banner-sheets", writeBannerSheets);
    sheaf_trace("<< leaving writeJobLevelResources\n");
}

} // extern "C"
