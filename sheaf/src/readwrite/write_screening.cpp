/*
 * write_screening.cpp - halftone screens into ScreeningParams "SCR0" and
 * trapping into TrappingDetails "TP0" at the level of the object that
 * carries it.
 */
#include "color_internal.h"

using namespace sheaf::rw;

extern "C" {

/*
 * writeScreening() - a ScreenSelector per screening. Locked and the base
 * screens come from the first screening that has them; a later product id
 * replaces an earlier one.
 */
SHEAF_API void writeScreening(jdf_template_info_s *context, sheaf_int_object_s *job) {
    sheaf_trace(">> entering writeScreening\n");
    bool locked = false, baseScreens = false;
    for (void *item : objects(job, "job-screenings")) {
        auto *screening = static_cast<sheaf_int_object_s *>(item);
        DOMElement *scr = getScreening(context);
        DOMElement *selector = scr ? appendElement(scr, "ScreenSelector") : nullptr;
        if (!selector) continue;
        int value = 0;
        if (!locked && intValue(screening, "screening-read-only", &value)) {
            putBoolean(scr, "Locked", value);
            locked = true;
        }
        if (!baseScreens && hasValue(screening, "screening-base-screens")) {
            putText(scr, "velacrest:BaseScreens",
                    joinKeywords(intList(screening, "screening-base-screens"), getBaseScreenString));
            baseScreens = true;
        }
        std::string text;
        if (stringValue(screening, "screening-product-id", &text)) putText(scr, "ProductID", text);
        double frequency = 0;
        if (doubleValue(screening, "screening-frequency", &frequency))
            putText(selector, "Frequency", formatDouble("%e", frequency));
        if (intValue(screening, "screening-type", &value))
            putText(selector, "ScreeningType", getScreeningTypeString(value));
        if (intValue(screening, "screening-spot-function", &value))
            putText(selector, "SpotFunction", getScreeningSpotFunctionString(value));
        if (stringValue(screening, "screening-family", &text))
            putText(selector, "ScreeningFamily", getScreeningFamilyString(text.c_str()));
        if (hasValue(screening, "screening-object-types"))
            putText(selector, "SourceObjects",
                    joinKeywords(intList(screening, "screening-object-types"), getSourceObjectString));
    }
    sheaf_trace("<< leaving writeScreening\n");
}

/* writeTrapping() - NoOp for no trapping, Status "Available" for any other type. */
SHEAF_API void writeTrapping(jdf_template_info_s *context, sheaf_int_attr_s *trapping,
                             const char *runIndex, const char *docIndex) {
    sheaf_trace(">> entering writeTrapping\n");
    Attr owned(trapping);
    auto *object = static_cast<sheaf_int_object_s *>(sheaf::firstPointer(trapping));
    int type = 0;
    if (owned.isSet() && object && intValue(object, "trapping-type", &type)) {
        if (type == SHEAF_TRAPPING_NONE)
            writeJDFAttr(context, "NoOp", "true", 0, runIndex, docIndex, getTrapping);
        else
            writeJDFAttr(context, "Status", "Available", 0, runIndex, docIndex, getTrapping);
    }
    sheaf_trace("<< leaving writeTrapping\n");
}

} // extern "C"
