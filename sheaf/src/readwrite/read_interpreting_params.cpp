/*
 * read_interpreting_params.cpp - InterpretingParams back into the job's
 * mirror, image resolution and RIP parameters (the vendor element), and
 * the vendor calibration element into its calibration type.
 */
#include "color_internal.h"

#include "sheaf_color.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace sheaf::rw;

namespace {

/* The leading decimal digits of a text, as atoi reads them, held to int. */
int leadingInt(const char *text) {
    // Text after the digits is ignored and text without digits gives 0, so "12abc" reads as 12.
    // Where long is wider than int, "3000000000" is cut to INT_MAX; where it is not, strtol has
    // already limited it. The text must not be null.
    long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

/* The twelve values of the vendor element, in newRipParams order. */
struct RipValues {
    // These defaults reach newRipParams for attributes the vendor element lacks. The two master
    // fields start at -1, so a written 0 stays distinct from a missing value.
    int blackDetection = 0, brightness = 0, combinedSeparations = 0, createMaster = -1;
    int digitalPressMode = 0, imageSmooth = 0, mirror = 0, negative = 0, printMode = 0;
    int removeWhitePPTBackground = 0, textGraphicEnhancement = 0, useMaster = -1;
};

// Two tables map attribute names to fields through member pointers: one for booleans, one for
// keywords with their own lookup function. A further attribute of either kind needs one more row.
// A name that matches nothing leaves v unchanged, and neither pointer may be null.
void readRipValue(RipValues &v, const char *name, const char *text) {
    static const struct {
        const char *name;
        int RipValues::*field;
    } kSwitches[] = {
        {"BlackDetection", &RipValues::blackDetection},
        {"CombinedSeparations", &RipValues::combinedSeparations},
        {"Mirror", &RipValues::mirror},
        {"Negative", &RipValues::negative},
        {"RemoveWhitePPTBackground", &RipValues::removeWhitePPTBackground},
        {"TextGraphicEnhancement", &RipValues::textGraphicEnhancement},
    };
    static const struct {
        const char *name;
        int RipValues::*field;
        int (*lookup)(const char *);
    } kKeywords[] = {
        {"Brightness", &RipValues::brightness, fromStrGetBrightness},
        {"DigitalPressMode", &RipValues::digitalPressMode, fromStrGetDigitalPressMode},
        {"ImageSmooth", &RipValues::imageSmooth, fromStrGetImageSmooth},
        {"PrintMode", &RipValues::printMode, fromStrGetPrintMode},
    };
    for (const auto &row : kSwitches)
        if (std::strcmp(name, row.name) == 0) booleanText(text, &(v.*row.field));
    for (const auto &row : kKeywords)
        if (std::strcmp(name, row.name) == 0) v.*row.field = row.lookup(text);
    // The two master values are plain numbers, so they bypass both tables.
    if (std::strcmp(name, "CreateMaster") == 0) v.createMaster = leadingInt(text);
    if (std::strcmp(name, "UseMaster") == 0) v.useMaster = leadingInt(text);
}

void setPair(sheaf_int_object_s *job, const std::string &text, const char *nameX, const char *nameY) {
    // setPairIntegerAttrs is given a writable, terminated copy, so the caller's text stays const
    // and untouched whatever happens to the buffer.
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back('\0');
    setPairIntegerAttrs(&job, copy.data(), nameX, nameY);
}

} // namespace

extern "C" {

/*
 * readVelacrestInterpretingParamsResource() - mirror and image resolution,
 * then a new job-rip-params from the last vendor element; 1 without one,
 * else the status of making the RIP parameters.
 */
SHEAF_API int readVelacrestInterpretingParamsResource(DOMElement *element, sheaf_int_object_s *ticket) {
    sheaf_trace(">> Entering readVelacrestInterpretingParamsResource \n");
    sheaf_int_object_s *job = getJob(ticket);
    if (!element || !job) return 1;
    std::string text;
    // Mirror and resolution go to the job before the vendor element is looked for, so they are set
    // even when the function later returns 1. A missing MirrorAround leaves the job's value as it
    // is.
    if (attrText(element, "MirrorAround", &text))
        setIntegerAttribute(job, "job-mirror-surface", fromStrGetMirror(text.c_str()));
    DOMElement *vendor = nullptr;
    ElementList children;
    getElements(element, children.out());
    // The last vendor element is kept for later, while a resolution is applied at once, so a
    // second ObjectResolution is set over the first.
    for (element_info_s *child : children) {
        if (isNamed(child, "velacrest:VelacrestInterpretingParams")) vendor = child->element;
        if (isNamed(child, "ObjectResolution") && attrText(child->element, "Resolution", &text))
            setPair(job, text, "job-resolution-image-x", "job-resolution-image-y");
    }
    // Returning here leaves job-rip-params as it was; no object with mere defaults is made.
    if (!vendor) {
        sheaf_trace("No velacrest:VelacrestInterpretingParams element exists");
        return 1;
    }
    RipValues v;
    AttrList attrs;
    getAttrs(vendor, attrs.out());
    // The null checks are needed because readRipValue compares and parses both strings directly.
    for (attribute_value_s *a : attrs)
        if (a->name && a->value) readRipValue(v, a->name, a->value);
    sheaf_int_object_s *rip = nullptr;
    int status = newRipParams(&rip, v.blackDetection, v.brightness, v.combinedSeparations, v.createMaster,
                              v.digitalPressMode, v.imageSmooth, v.mirror, v.negative, v.printMode,
                              v.removeWhitePPTBackground, v.textGraphicEnhancement, v.useMaster);
    // The job owns the parameters once the set succeeds; otherwise they are freed here. The
    // returned status remains that of creating them.
    if (status == SHEAF_OK && setObjectAttribute(job, "job-rip-params", rip) != SHEAF_OK) destroy(rip);
    sheaf_trace("<< Leaving readVelacrestInterpretingParamsResource \n");
    return status;
}

/* readCalibrationType() - the element into a new job-calibration-type; 0. */
SHEAF_API int readCalibrationType(DOMElement *element, sheaf_int_object_s *job) {
    sheaf_int_object_s *calibration = nullptr;
    // Creation is tried last, so this return has no object to free when the element or the job is
    // missing.
    if (!element || !job || newCalibrationType(&calibration, "defaultID") != SHEAF_OK) return SHEAF_OK;
    // Pairs an element attribute with the calibration attribute that receives its text unchanged.
    static const struct {
        const char *jdf;
        const char *attr;
    } kTexts[] = {
        {"ProductID", "calibration-type-product-id"},
        {"ReferenceData", "calibration-type-reference-data"},
        {"ToneReproductionCurve", "calibration-type-tone-reproduction-curve"},
    };
    static const struct {
        const char *jdf;
        const char *attr;
    } kStamps[] = {
        {"CreatedTimeStamp", "calibration-type-created-time-stamp"},
        {"LastCalibrationTimeStamp", "calibration-type-last-calibration-time-stamp"},
    };
    AttrList attrs;
    getAttrs(element, attrs.out());
    for (attribute_value_s *a : attrs) {
        if (!a->name || !a->value) continue;
        int value = 0;
        if (std::strcmp(a->name, "AccuracyMode") == 0)
            setIntegerAttribute(calibration, "calibration-type-accuracy-mode",
                                fromStrGetCalibrationAccuracyMode(a->value));
        else if (std::strcmp(a->name, "BaseScreen") == 0)
            setIntegerAttribute(calibration, "calibration-type-base-screen", fromStrGetBaseScreen(a->value));
        else if (std::strcmp(a->name, "Locked") == 0 && booleanText(a->value, &value))
            setIntegerAttribute(calibration, "calibration-type-read-only", value);
        for (const auto &row : kTexts)
            if (std::strcmp(a->name, row.jdf) == 0) setStringAttribute(calibration, row.attr, a->value);
        for (const auto &row : kStamps) {
            sheaf_int_date_time_s *dt = nullptr;
            // The name is compared first, so a date is parsed for the matching row alone. A stamp
            // that does not parse is skipped and the other attributes are still read.
            if (std::strcmp(a->name, row.jdf) != 0 || newDateTimeFromString(&dt, a->value) != SHEAF_OK)
                continue;
            // The calibration takes the date on success; a refused one is freed here.
            if (setDateTimeAttribute(calibration, row.attr, dt) != SHEAF_OK) destroyDateTime(dt);
        }
    }
    // The object is attached after it has been filled, and freed if the job does not accept it;
    // the result is SHEAF_OK either way.
    if (setObjectAttribute(job, "job-calibration-type", calibration) != SHEAF_OK) destroy(calibration);
    return SHEAF_OK;
}

} // extern "C"
