/*
 * read_rendering_params.cpp - RenderingParams back into the job's
 * enhancement switches, black overprint and knock-out, anti-aliasing and
 * output resolution.
 */
#include "color_internal.h"

#include <cstring>
#include <vector>

using namespace sheaf::rw;

namespace {

void setBoolean(sheaf_int_object_s *job, const char *name, const char *text) {
    int value = 0;
    if (booleanText(text, &value)) setIntegerAttribute(job, name, value);
}

/* A "x y" pair of whole numbers into two attributes, only when both convert. */
void setPair(sheaf_int_object_s *job, const char *text, const char *nameX, const char *nameY) {
    std::vector<char> copy(text, text + std::strlen(text) + 1);
    setPairIntegerAttrs(&job, copy.data(), nameX, nameY);
}

} // namespace

extern "C" {

/* readRenderingParamsResource() - the resource into the ticket's job; 0. */
SHEAF_API int readRenderingParamsResource(DOMElement *element, sheaf_int_object_s *ticket) {
    sheaf_int_object_s *job = getJob(ticket);
    if (!element || !job) return SHEAF_OK;
    std::string text;
    if (attrText(element, "velacrest:EdgeEnhancement", &text))
        setBoolean(job, "job-edge-enhancement", text.c_str());
    if (attrText(element, "velacrest:ThinLineEnhancement", &text))
        setBoolean(job, "job-thin-line-enhancement", text.c_str());
    ElementList children;
    getElements(element, children.out());
    for (element_info_s *child : children) {
        if (isNamed(child, "AutomatedOverPrintParams"))
            readAutomatedOverPrintParams(child->element, job);
        else if (isNamed(child, "ObjectResolution"))
            readObjectResolution(child->element, job);
    }
    return SHEAF_OK;
}

/* readAutomatedOverPrintParams() - numbers that do not convert read as not set. */
SHEAF_API int readAutomatedOverPrintParams(DOMElement *element, sheaf_int_object_s *job) {
    AttrList attrs;
    getAttrs(element, attrs.out());
    for (attribute_value_s *a : attrs) {
        if (!a->name || !a->value) continue;
        const char *n = a->name;
        if (std::strcmp(n, "OverPrintBlackText") == 0) {
            setBoolean(job, "job-black-overprint-text", a->value);
        } else if (std::strcmp(n, "OverPrintBlackLineArt") == 0) {
            setBoolean(job, "job-black-overprint-line-art", a->value);
        } else if (std::strcmp(n, "KnockOutCMYKWhite") == 0) {
            setBoolean(job, "job-knockout-cmyk-white", a->value);
        } else if (std::strcmp(n, "TextSizeThreshold") == 0) {
            int value = 0;
            if (!convertStringToInt(a->value, &value)) value = 0;
            setIntegerAttribute(job, "job-black-overprint-text-threshold", value);
        } else if (std::strcmp(n, "TextBlackLevel") == 0 || std::strcmp(n, "LineArtBlackLevel") == 0) {
            double value = -1;
            if (!convertStringToDouble(a->value, &value)) value = -1;
            setDoubleAttribute(job,
                               n[0] == 'T' ? "job-black-overprint-text-level"
                                           : "job-black-overprint-line-art-level",
                               value);
        } else if (std::strcmp(n, "velacrest:CMYKOverprintMode") == 0) {
            setIntegerAttribute(job, "job-cmyk-overprint-mode", fromStrGetCMYKOverprintMode(a->value));
        }
    }
    return SHEAF_OK;
}

SHEAF_API int readObjectResolution(DOMElement *element, sheaf_int_object_s *job) {
    std::string text;
    if (attrText(element, "AntiAliasing", &text))
        setStringAttribute(job, "job-anti-aliasing", fromStrGetAliasingType(text.c_str()));
    if (attrText(element, "Resolution", &text))
        setPair(job, text.c_str(), "job-output-resolution-x", "job-output-resolution-y");
    return SHEAF_OK;
}

} // extern "C"
