/*
 * read_device.cpp - the device and the job-level resources read back:
 * Device with velacrest:ControllerInfo and velacrest:ConnectorInfo,
 * velacrest:RecordInfo, the AFP PDLResourceAlias resources and FontPolicy.
 */
#include "jobnode_internal.h"
#include "read_internal.h"

#include <cstring>

using namespace sheaf::rw;
using namespace sheaf::rw::jobnode;

namespace {

/* A JDF attribute and the job attribute its text goes to. */
struct TextRow {
    // Attribute name as spelled in the JDF, including any prefix, as in velacrest:ProductOID.
    const char *jdfName;
    const char *attribute;
};
const TextRow kDeviceTexts[] = {
    {"DeviceID", "job-destination-name"},
    {"Manufacturer", "job-destination-manufacturer"},
    {"velacrest:ProductOID", "job-destination-product-oid"},
    {"ModelNumber", "job-destination-model"},
};
const TextRow kControllerTexts[] = {
    {"Name", "job-destination-controller-name"},
    {"BOSVersion", "job-destination-controller-bos-version"},
    {"EngineInterfaceUnitVersion", "job-destination-controller-engine-interface-unit-version"},
    {"FirmwareVersion", "job-destination-controller-firmware-version"},
    {"ProcessorName", "job-destination-controller-processor-name"},
    {"SerialNumber", "job-destination-controller-serial-number"},
    {"Version", "job-destination-controller-version"},
};
// Kept apart from the controller texts because these values are converted and stored as doubles.
const TextRow kControllerNumbers[] = {
    {"InstalledMemory", "job-destination-controller-installed-memory"},
    {"ProcessorSpeed", "job-destination-controller-processor-speed"},
};
// These go through decimalInt and are stored as integers, unlike the controller numbers.
const TextRow kRecordNumbers[] = {
    {"MaxPagesPerRecord", "job-max-pages-per-record"},
    {"NRecord", "job-number-records"},
    {"MinPagesPerRecord", "job-min-pages-per-record"},
};

// Copies each listed attribute as plain text, with no conversion. An attribute the element lacks
// is skipped, so whatever the job already holds under that name stays as it was.
void readTexts(DOMElement *element, sheaf_int_object_s *job, const TextRow *rows, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        ElementAttr value(element, rows[i].jdfName);
        if (value.value()) setStringAttribute(job, rows[i].attribute, value.value());
    }
}

// Takes the row count from the array type, so a table can gain or lose rows without a count to
// update at the calls. The call inside passes four arguments and so reaches the overload above,
// not this one again.
template <size_t N> void readTexts(DOMElement *element, sheaf_int_object_s *job, const TextRow (&rows)[N]) {
    readTexts(element, job, rows, N);
}

/* A boolean keyword; -1 (not set) for any other text. */
void readBoolean(DOMElement *element, const char *jdfName, sheaf_int_object_s *job, const char *attribute) {
    ElementAttr value(element, jdfName);
    if (!value.value()) return;
    // The comparison is exact and case-sensitive: "true" and "false" go to fromStrGetBoolean,
    // while "True" or "1" stores -1. A missing attribute has already returned and stores nothing,
    // so the job can tell unreadable text from absent text.
    int flag = -1;
    if (std::strcmp(value.value(), "true") == 0 || std::strcmp(value.value(), "false") == 0)
        flag = fromStrGetBoolean(value.value());
    setIntegerAttribute(job, attribute, flag);
}

} // namespace

extern "C" {

/* readDeviceResource() - the destination, its controller and its connector. */
SHEAF_API int readDeviceResource(DOMElement *element, sheaf_int_object_s *ticket) {
    sheaf_trace(">> Entering readDeviceResource \n");
    sheaf_int_object_s *job = getJob(ticket);
    readTexts(element, job, kDeviceTexts);
    // Every ControllerInfo child writes to the same job attributes, so values from several
    // controllers are not kept apart.
    for (DOMElement *controller : childrenNamed(element, "velacrest:ControllerInfo")) {
        readTexts(controller, job, kControllerTexts);
        for (const TextRow &row : kControllerNumbers) {
            ElementAttr value(controller, row.jdfName);
            if (!value.value()) continue;
            double number = 0;
            // Text that does not convert still sets the attribute, to 0. Resetting the number here
            // keeps a partly converted value from being stored.
            if (!convertStringToDouble(value.value(), &number)) number = 0;
            setDoubleAttribute(job, row.attribute, number);
        }
    }
    for (DOMElement *connector : childrenNamed(element, "velacrest:ConnectorInfo")) {
        ElementAttr format(connector, "PrintFileFormat");
        if (format.value()) setStringAttribute(job, "job-destination-connector-file-format", format.value());
    }
    sheaf_trace("<< Leaving readDeviceResource \n");
    return SHEAF_OK;
}

/* readRecordInfoElement() - pages per record, records, unstructured print and the record ranges. */
SHEAF_API int readRecordInfoElement(DOMElement *element, sheaf_int_object_s *ticket) {
    sheaf_int_object_s *job = getJob(ticket);
    for (const TextRow &row : kRecordNumbers) {
        ElementAttr value(element, row.jdfName);
        if (!value.value()) continue;
        int number = 0;
        // Same rule as for the controller numbers: unreadable text is stored as 0, and only a
        // missing attribute leaves the job untouched.
        if (!decimalInt(value.value(), &number)) number = 0;
        setIntegerAttribute(job, row.attribute, number);
    }
    readBoolean(element, "UnstructureAllowed", job, "job-unstructure-allowed");
    ElementAttr index(element, "RecordIndex");
    // Without a RecordIndex the counts and the boolean are already stored, and job-process-records
    // is left alone.
    if (!index.value()) return SHEAF_OK;
    char **pages = nullptr;
    parsePages(index.value(), &pages);
    sheaf_int_attr_s *ranges = nullptr;
    // If the attribute cannot be created the ranges are skipped, but control still reaches the
    // loop below that frees the page texts.
    if (newAttribute(&ranges, "job-process-records", VT_RANGE, nullptr) == SHEAF_OK) {
        for (char **p = pages; p && *p; ++p) {
            sheaf_int_range_s *range = nullptr;
            std::string text = *p;
            size_t tilde = text.find('~');
            // Puts blanks around the first tilde before the text is parsed as a range: "3~7"
            // becomes "3 ~ 7", while a single "5" passes unchanged.
            if (tilde != std::string::npos) text.replace(tilde, 1, " ~ ");
            // A range that was made but not added still belongs to this loop and must be destroyed
            // here. Text that yields no range is dropped and the remaining entries are still read.
            if (newRangeFromString(&range, text.c_str()) == SHEAF_OK && addValue(ranges, range) != SHEAF_OK)
                destroyRange(range);
        }
        setBuiltList(job, ranges);
    }
    // The page list ends with a null pointer, and its strings and the array itself are separate
    // allocations, so the strings must be freed before the array.
    for (char **p = pages; p && *p; ++p)
        std::free(*p);
    std::free(pages);
    return SHEAF_OK;
}

/* readPDLResourceAliasResource() - the AFP form or page definition an alias names. */
SHEAF_API int readPDLResourceAliasResource(DOMElement *element, sheaf_int_object_s *ticket) {
    ElementAttr type(element, "ResourceType"), source(element, "SourceName");
    // Both attributes are needed: the type picks the job attribute and the source name is its
    // value.
    if (!type.value() || !source.value()) return SHEAF_OK;
    // Any other ResourceType gives a null attribute, so the alias is passed over and the call
    // still returns SHEAF_OK.
    const char *attribute = std::strcmp(type.value(), "FormDefinition") == 0   ? "job-form-definition"
                            : std::strcmp(type.value(), "PageDefinition") == 0 ? "job-page-definition"
                                                                                : nullptr;
    if (attribute) setStringAttribute(getJob(ticket), attribute, source.value());
    return SHEAF_OK;
}

/* readFontPolicyResource() - UseDefaultFont. */
SHEAF_API int readFontPolicyResource(DOMElement *element, sheaf_int_object_s *ticket) {
    readBoolean(element, "UseDefaultFont", getJob(ticket), "job-use-default-font");
    return SHEAF_OK;
}

} // extern "C"
