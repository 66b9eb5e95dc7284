/*
 * read_digital_printing_params.cpp - DigitalPrintingParams back into the
 * job, its documents and page ranges: collation, delivery, output bin, jog
 * offset with the separator sheets of Disjointing, AFP definitions, media
 * and the proof-print count.
 */
#include "output_internal.h"
#include "read_internal.h"

#include <cstdlib>
#include <cstring>

using namespace sheaf::rw;

namespace {

/* A job setting read from one DigitalPrintingParams attribute. */
struct JobSetting {
    const char *jdf;
    const char *attribute;
    int (*keyword)(const char *);
};

/* The job's keyword settings. They are read from the resource itself only:
 * the job has no page-range or document partitions of them. */
const JobSetting kJobSettings[] = {
    {"Collate", "job-collate", fromStrGetCollate},
    {"velacrest:DeliveryMethod", "job-delivery-method", fromStrGetDeliveryMethod},
    {"PageDelivery", "job-page-delivery", fromStrGetPageDelivery},
    {"velacrest:CarriageControlType", "job-carriage-control-type", fromStrGetCarriageControlType},
    {"velacrest:EjectToFrontFace", "job-eject-to-front-face", fromStrGetBoolean},
    {"velacrest:InterfaceBoxFunction", "job-interface-box-function", fromStrGetInterfaceBoxFunction},
    {"velacrest:FuserSetting", "job-fuser-setting", fromStrGetFuserSetting},
    {"velacrest:UsePSDSCOptimization", "job-use-ps-dsc-optimization", fromStrGetBoolean},
    {"velacrest:TableReferenceChars", "job-table-reference-chars", fromStrGetBoolean},
    {"PrintingType", "job-printing-type", fromStrGetPrintingType},
    {"velacrest:UseRIPSpool", "job-use-rip-spool", fromStrGetBoolean},
};

/* The Disjointing of the job: jog offset, its amount and the separator
 * sheets standing in it. */
void readDisjointing(DOMElement *disjointing, sheaf_int_object_s *job, id_element_s **mediaList) {
    ElementAttr units(disjointing, "OffsetUnits");
    ElementAttr direction(disjointing, "OffsetDirection");
    if (units.value())
        setIntegerAttribute(job, "job-jog-offset", fromStrGetJogOffset(units.value()));
    else if (direction.value())
        setIntegerAttribute(job, "job-jog-offset", std::strcmp(direction.value(), "None") == 0 ? 1 : 2);
    int amount = 0;
    ElementAttr offset(disjointing, "OffsetAmount");
    if (convertStringToInt(offset.value(), &amount)) setIntegerAttribute(job, "job-jog-offset-amount", amount);
    JobSheets sheets(job);
    for (DOMElement *sheet : childrenNamed(disjointing, "InsertSheet")) {
        element_info_s entry{sheet, "InsertSheet", nullptr, nullptr};
        sheets.read(&entry, mediaList);
    }
}

/* The media a MediaRef names, cloned as the media of the level. */
int readMediaRef(DOMElement *ref, sheaf_int_object_s *object, const char *name,
                 id_element_s **mediaList) {
    ElementAttr id(ref, "rRef");
    for (id_element_s *entry : listedMedia(mediaList, id.value())) {
        if (!entry->media) continue;
        sheaf_int_object_s *media = cloneObj(entry->media);
        if (!media) return SHEAF_ERR_MEMORY;
        if (setObjectAttribute(object, name, media) != SHEAF_OK) destroy(media);
    }
    return SHEAF_OK;
}

} // namespace

extern "C" {

/*
 * setDPAttrsToObject() - the DigitalPrintingParams settings of one level.
 * The job takes every setting; a page range its output bin and media; a
 * document its media.
 */
SHEAF_API int setDPAttrsToObject(sheaf_int_object_s **target, attribute_value_s **attrs,
                                 element_info_s **elements, const char *docIndex,
                                 const char *pageText, id_element_s **mediaList) {
    sheaf_int_object_s *object = target ? *target : nullptr;
    std::string type = objectType(object);
    if (type.empty()) return SHEAF_ERR_MEMORY;
    sheaf_trace(">> Entering setDPAttrsToObject \n");
    bool isJob = type == "SHEAF_JOB";
    bool isPageRange = type == "SHEAF_PAGE_RANGE";
    const char *media = isJob ? "job-media" : isPageRange ? "page-range-media" : "document-media";
    const char *outputBin = isJob ? "job-output-bin-name" : isPageRange ? "page-range-output-bin-name" : nullptr;
    for (attribute_value_s **p = attrs; p && *p; ++p) {
        const attribute_value_s *a = *p;
        if (!a->name || !a->value || !shouldRead(docIndex, pageText, a->firstLvlValue, a->secondLvlValue))
            continue;
        if (std::strcmp(a->name, "OutputBin") == 0) {
            if (outputBin) setStringAttribute(object, outputBin, fromStrGetOutputBin(a->value));
            continue;
        }
        if (!isJob) continue;
        if (std::strcmp(a->name, "Status") == 0) {
            auto *retain = static_cast<sheaf_int_object_s *>(firstObject(object, "job-retain"));
            if (retain && std::strcmp(a->value, "Unavailable") == 0)
                setIntegerAttribute(retain, "retain-print-first", 0);
            continue;
        }
        for (const JobSetting &row : kJobSettings) {
            if (std::strcmp(a->name, row.jdf) == 0)
                setIntegerAttribute(object, row.attribute, row.keyword(a->value));
        }
    }
    int status = SHEAF_OK;
    for (element_info_s **p = elements; p && *p; ++p) {
        const element_info_s *e = *p;
        if (!shouldRead(docIndex, pageText, e->firstLvlValue, e->secondLvlValue)) continue;
        if (isNamed(e, "MediaRef")) {
            int s = readMediaRef(e->element, object, media, mediaList);
            if (s != SHEAF_OK) status = s;
        } else if (isJob && isNamed(e, "Disjointing")) {
            readDisjointing(e->element, object, mediaList);
        } else if (isJob && isNamed(e, "velacrest:AFPResources")) {
            ElementAttr form(e->element, "FormDef"), page(e->element, "PageDef");
            if (form.value()) setStringAttribute(object, "job-form-definition", form.value());
            if (page.value()) setStringAttribute(object, "job-page-definition", page.value());
        }
    }
    sheaf_trace("<< Leaving setDPAttrsToObject \n");
    return status;
}

/*
 * readDigitalPrintingParamsResource() - the proof-print count, then every
 * level of the resource through setDPAttrsToObject.
 */
SHEAF_API int readDigitalPrintingParamsResource(DOMElement *element, sheaf_int_object_s *ticket,
                                                id_element_s **mediaList) {
    sheaf_int_object_s *job = ticket ? getJob(ticket) : nullptr;
    AttrList attrs;
    if (element) getAttrs(element, attrs.out());
    for (attribute_value_s *a : attrs) {
        if (!sameText(a->name, "DirectProofAmount")) continue;
        sheaf_int_object_s *proof = nullptr;
        if (newProofPrint(&proof, a->value ? std::atoi(a->value) : 0) != SHEAF_OK) break;
        if (setObjectAttribute(job, "job-proof-print", proof) != SHEAF_OK) destroy(proof);
    }
    sheaf_trace(">> Entering readDigitalPrintingParamsResource \n");
    int status = readResource(element, ticket, mediaList, setDPAttrsToObject);
    sheaf_trace("<< Leaving readDigitalPrintingParamsResource \n");
    return status;
}

} // extern "C"
