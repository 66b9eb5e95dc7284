/*
 * write_rendering_params.cpp - black overprint and knock-out, edge and
 * thin-line enhancement, anti-aliasing and object resolution into
 * RenderingParams "RP0", which every ticket carries.
 */
#include "color_internal.h"

using namespace sheaf::rw;

namespace {

// Copies job settings into the RenderingParams resource, with one exported writer for each group
// of settings. Each writer asks getRenderingParams for the resource itself and adds attributes or
// a child element for the settings that have a value. The overprint and resolution writers first
// check that there is something to write, so neither appends an empty child. This list is the
// check for the overprint child: an attribute written by writeRenderingParams but absent here
// could not cause that child to be appended by itself.
const char *const kOverprintAttributes[] = {
    "job-black-overprint-text",       "job-black-overprint-text-level",
    "job-black-overprint-text-threshold", "job-black-overprint-line-art",
    "job-black-overprint-line-art-level", "job-knockout-cmyk-white",
    "job-cmyk-overprint-mode",
};

void putBooleanOf(DOMElement *element, const char *name, sheaf_int_object_s *job, const char *attr) {
    // The getter's result decides, not the value, so a setting that is present with the value 0 is
    // still written.
    int value = 0;
    if (intValue(job, attr, &value)) putBoolean(element, name, value);
}

void putLevelOf(DOMElement *element, const char *name, sheaf_int_object_s *job, const char *attr) {
    double value = 0;
    // "%g" keeps at most six significant digits and drops trailing zeros: 95.50 becomes "95.5" and
    // 100.0 becomes "100".
    if (doubleValue(job, attr, &value)) putText(element, name, formatDouble("%g", value));
}

} // namespace

extern "C" {

/* writeRenderingParams() - RP0, and the automated overprint when any of it is set. */
SHEAF_API void writeRenderingParams(jdf_template_info_s *context, sheaf_int_object_s *job) {
    // Asked for before the attributes are looked at, so the call is made even for a job without
    // any overprint setting.
    DOMElement *rp = getRenderingParams(context);
    bool any = false;
    for (const char *name : kOverprintAttributes)
        any = any || hasValue(job, name);
    DOMElement *params = rp && any ? appendElement(rp, "AutomatedOverPrintParams") : nullptr;
    if (!params) return;
    putBooleanOf(params, "OverPrintBlackText", job, "job-black-overprint-text");
    putLevelOf(params, "TextBlackLevel", job, "job-black-overprint-text-level");
    int value = 0;
    if (intValue(job, "job-black-overprint-text-threshold", &value))
        putText(params, "TextSizeThreshold", formatInt(value));
    putBooleanOf(params, "OverPrintBlackLineArt", job, "job-black-overprint-line-art");
    putLevelOf(params, "LineArtBlackLevel", job, "job-black-overprint-line-art-level");
    putBooleanOf(params, "KnockOutCMYKWhite", job, "job-knockout-cmyk-white");
    // value may still hold the text threshold read above; only a successful read here lets it be
    // written as the mode.
    if (intValue(job, "job-cmyk-overprint-mode", &value))
        putText(params, "velacrest:CMYKOverprintMode", getCMYKOverprintModeString(value));
}

SHEAF_API void writeEdgeAndThinLineEnhancement(jdf_template_info_s *context, sheaf_int_object_s *job) {
    // Checked before the call so that a job without the setting does not ask for the resource.
    if (hasValue(job, "job-edge-enhancement"))
        putBooleanOf(getRenderingParams(context), "velacrest:EdgeEnhancement", job, "job-edge-enhancement");
    if (hasValue(job, "job-thin-line-enhancement"))
        putBooleanOf(getRenderingParams(context), "velacrest:ThinLineEnhancement", job,
                     "job-thin-line-enhancement");
}

/* writeObjectResolutionElement() - anti-aliasing, and the resolution when both axes are set. */
SHEAF_API void writeObjectResolutionElement(jdf_template_info_s *context, sheaf_int_object_s *job) {
    std::string antiAliasing;
    int x = 0, y = 0;
    bool hasAntiAliasing = stringValue(job, "job-anti-aliasing", &antiAliasing);
    // Both axes must be present, and y is not even read when x is missing: x = 600 alone writes no
    // resolution.
    bool hasResolution = intValue(job, "job-output-resolution-x", &x) &&
                         intValue(job, "job-output-resolution-y", &y);
    if (!hasAntiAliasing && !hasResolution) return;
    DOMElement *rp = getRenderingParams(context);
    DOMElement *resolution = rp ? appendElement(rp, "ObjectResolution") : nullptr;
    if (!resolution) return;
    if (hasAntiAliasing)
        putText(resolution, "AntiAliasing", getAntiAliasingString(antiAliasing.c_str()));
    // The horizontal value comes first: x = 600 and y = 1200 give "600 1200".
    if (hasResolution) putText(resolution, "Resolution", formatInt(x) + " " + formatInt(y));
}

} // extern "C"
