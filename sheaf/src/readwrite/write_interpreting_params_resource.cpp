/*
 * write_interpreting_params_resource.cpp - what the printer's raster image
 * processor takes from the ticket beyond colour: the vendor element of
 * InterpretingParams "IIP0" with the RIP parameters, the PostScript DSC
 * optimisation switch of DigitalPrintingParams "DPP0", and the vendor
 * calibration element "CTP0", which has no link.
 */
#include "color_internal.h"

using namespace sheaf::rw;

namespace {

/* Read raw: the switches have no not-set value, and an unset keyword is
 * written (and refused) like any other so that the trace shows it. */
int rawInt(sheaf_int_object_s *object, const char *name) {
    Attr a(object, name);
    int value = 0;
    if (a.get()) sheaf::firstInt(a.get(), &value);
    return value;
}

void putSwitch(DOMElement *element, const char *name, int value) {
    putTraced(element, name, value != 0 ? "true" : "false");
}

} // namespace

extern "C" {

/*
 * writeInterpretingParams() - the twelve RIP parameters as attributes of
 * velacrest:VelacrestInterpretingParams, in a fixed order; each failed
 * attribute (a keyword value that has none, for instance) is traced.
 */
SHEAF_API int writeInterpretingParams(jdf_template_info_s *context, sheaf_int_object_s *job,
                                      void * /*unused*/) {
    sheaf_trace(">> Entering writeInterpretingParams\n");
    auto *rip = static_cast<sheaf_int_object_s *>(firstObject(job, "job-rip-params"));
    DOMElement *iip = rip ? getInterpretingParams(context) : nullptr;
    DOMElement *e = iip ? appendElement(iip, "velacrest:VelacrestInterpretingParams") : nullptr;
    if (e) {
        putSwitch(e, "BlackDetection", rawInt(rip, "rip-params-black-detection"));
        putTraced(e, "Brightness", getBrightnessString(rawInt(rip, "rip-params-brightness")));
        putSwitch(e, "CombinedSeparations", rawInt(rip, "rip-params-combined-separations"));
        putTraced(e, "CreateMaster", formatInt(rawInt(rip, "rip-params-create-master")).c_str());
        putTraced(e, "DigitalPressMode",
                   getDigitalPressModeString(rawInt(rip, "rip-params-digital-press-mode")));
        putTraced(e, "ImageSmooth", getImageSmoothString(rawInt(rip, "rip-params-image-smooth")));
        putSwitch(e, "Mirror", rawInt(rip, "rip-params-mirror"));
        putSwitch(e, "Negative", rawInt(rip, "rip-params-negative"));
        putTraced(e, "PrintMode", getPrintModeString(rawInt(rip, "rip-params-print-mode")));
        putSwitch(e, "RemoveWhitePPTBackground", rawInt(rip, "rip-params-remove-white-ppt-background"));
        putSwitch(e, "TextGraphicEnhancement", rawInt(rip, "rip-params-text-graphic-enhancement"));
        putTraced(e, "UseMaster", formatInt(rawInt(rip, "rip-params-use-master")).c_str());
    }
    sheaf_trace("<< Leaving writeInterpretingParams\n");
    return SHEAF_OK;
}

SHEAF_API void writePSDSCOptimization(jdf_template_info_s *context, sheaf_int_object_s *job) {
    int value = 0;
    if (intValue(job, "job-use-ps-dsc-optimization", &value))
        putBoolean(getDigitalPrintingParams(context), "velacrest:UsePSDSCOptimization", value);
}

/*
 * writeCalibrationType() - the job's calibration data as a vendor element
 * appended to the pool as it stands: no process consumes it, so it has no
 * link and no place in the order of resources.
 */
SHEAF_API void writeCalibrationType(jdf_template_info_s *context, sheaf_int_object_s *job) {
    auto *calibration = static_cast<sheaf_int_object_s *>(firstObject(job, "job-calibration-type"));
    if (!calibration) return;
    DOMElement *pool = getResourcePoolElement(context);
    DOMElement *e = pool ? appendElement(pool, "velacrest:CalibrationTypeParams") : nullptr;
    if (!e) return;
    putText(e, "ID", "CTP0");
    putText(e, "Class", "Parameter");
    putText(e, "Status", "Available");
    std::string text;
    int value = 0;
    if (stringValue(calibration, "calibration-type-product-id", &text)) putText(e, "ProductID", text);
    if (intValue(calibration, "calibration-type-accuracy-mode", &value))
        putText(e, "AccuracyMode", getCalibrationAccuracyModeString(value));
    if (stringValue(calibration, "calibration-type-tone-reproduction-curve", &text))
        putText(e, "ToneReproductionCurve", text);
    if (intValue(calibration, "calibration-type-base-screen", &value))
        putText(e, "BaseScreen", getBaseScreenString(value));
    static const struct {
        const char *attr;
        const char *jdf;
    } kStamps[] = {
        {"calibration-type-created-time-stamp", "CreatedTimeStamp"},
        {"calibration-type-last-calibration-time-stamp", "LastCalibrationTimeStamp"},
    };
    for (const auto &stamp : kStamps) {
        auto *dt = static_cast<const sheaf_int_date_time_s *>(firstObject(calibration, stamp.attr));
        char buffer[SHEAF_DATE_TIME_TEXT_SIZE];
        if (dt && toStringDateTime(buffer, dt)) putText(e, stamp.jdf, buffer);
    }
    if (intValue(calibration, "calibration-type-read-only", &value)) putBoolean(e, "Locked", value);
    if (stringValue(calibration, "calibration-type-reference-data", &text))
        putText(e, "ReferenceData", text);
}

} // extern "C"
