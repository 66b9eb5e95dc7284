/*
 * write_color_space_conversion.cpp - the job's colour management into
 * ColorSpaceConversionParams "CSC0": output-intent and embedded-profile
 * policy, profile ops per colour space, object and side, the reference
 * output profile, and the settings ops (intents, black-point compensation,
 * gray to black, preservation of black and CMY, black substitution).
 *
 * Settings of different families that name the same (SourceObjects,
 * SourceCS) pair share one op: each step finds the op again in the DOM, so
 * the first family with a setting for a pair makes its op.
 */
#include "color_internal.h"

#include <cstring>

using namespace sheaf::rw;

namespace {

const char kColorSpaceConversionOp[] = "ColorSpaceConversionOp";
const char kSourceObjects[] = "SourceObjects";
const char kSourceCS[] = "SourceCS";
// This and kSourceProfile do double duty: writeColorSpaceConversionOp compares its usage argument
// with them to choose the file element, then writes the same text as ResourceUsage. Changing
// either one changes the output too.
const char kFinalTargetDevice[] = "FinalTargetDevice";
const char kSourceProfile[] = "SourceProfile";
const char kAll[] = "All";

/* The setting attributes that make an op shareable. The CMY gray-to-black
 * attributes are not among them: no later step asks for their pair. */
const char *const kSettingAttributes[] = {
    "RenderingIntent",
    "velacrest:RenderingIntentSource",
    "velacrest:BlackPointCompensation",
    "RGBGray2Black",
    "RGBGray2BlackThreshold",
    "velacrest:PreserveCMY",
    "velacrest:PreserveCMYMode",
    "velacrest:PreserveCMYSecondaries",
    "PreserveBlack",
    "velacrest:PreserveBlackMode",
    "velacrest:BlackSubstitutionMethod",
    "velacrest:BlackSubstitutionCyan",
};

// An absent attribute or a null wanted text counts as no match, so an op written without SourceCS
// can't be found through its pair. The comparison is exact and case-sensitive: "LineArt Text" and
// "Text LineArt" are different pairs.
bool hasText(DOMElement *element, const char *name, const char *wanted) {
    ElementAttr a(element, name);
    return a.value() && wanted && std::strcmp(a.value(), wanted) == 0;
}

// Presence alone decides; the value is not looked at, so a setting written as false still marks
// the op as shareable. Profile ops hold none of these attributes when they are written, which
// keeps settings from landing on them even where the pair is the same.
bool carriesSetting(DOMElement *element) {
    for (const char *name : kSettingAttributes)
        if (ElementAttr(element, name).value()) return true;
    return false;
}

/* The settings op of a row's pair in CSC0. */
DOMElement *settingsOp(jdf_template_info_s *c, const CscRow &row) {
    return getCSCOpWithSourceObject(getColorSpaceConversionParams(c), row.sourceObjects, row.sourceCS);
}

// "%g" keeps six significant digits and drops trailing zeros, so 12.50 is written as 12.5 and
// 0.1234567 as 0.123457.
void putDouble(DOMElement *element, const char *name, double value) {
    putText(element, name, formatDouble("%g", value));
}

/* A boolean switch and its "%g" threshold, each written when set. */
void writeSwitchAndThreshold(jdf_template_info_s *c, sheaf_int_object_s *job, const char *switchAttr,
                             const char *thresholdAttr, const char *sourceObjects,
                             const char *switchName, const char *thresholdName) {
    int on = 0;
    double threshold = 0;
    // Both values are read before an op is requested, since the request may append one to the DOM.
    // Whether a value is set comes from the return value, not from the number, so a switch of 0 or
    // a threshold of 0 is still written.
    bool hasSwitch = intValue(job, switchAttr, &on);
    bool hasThreshold = doubleValue(job, thresholdAttr, &threshold);
    if (!hasSwitch && !hasThreshold) return;
    // The colour space is fixed to All here. Callers choose just the objects, and a row's own
    // sourceCS plays no part on this path.
    DOMElement *op = getCSCOpWithSourceObject(getColorSpaceConversionParams(c), sourceObjects, kAll);
    if (hasSwitch) putBoolean(op, switchName, on);
    if (hasThreshold) putDouble(op, thresholdName, threshold);
}

// Each policy is written when its attribute is set, including an explicit 0. An unset attribute
// leaves the switch out instead of writing a false one.
void writeIgnoreEmbedded(jdf_template_info_s *c, sheaf_int_object_s *job) {
    static const struct {
        const char *attr;
        const char *jdf;
    } kRows[] = {
        {"job-ignore-embedded-cmyk-profile", "velacrest:IgnoreEmbeddedCMYKProfile"},
        {"job-ignore-embedded-gray-profile", "velacrest:IgnoreEmbeddedGrayProfile"},
        {"job-ignore-embedded-rgb-profile", "velacrest:IgnoreEmbeddedRGBProfile"},
    };
    for (const auto &row : kRows) {
        int value = 0;
        if (intValue(job, row.attr, &value))
            putBoolean(getColorSpaceConversionParamsWithICCProfile(c), row.jdf, value);
    }
}

// The side loop is the outer one, so the ops of all back profiles come before those of the front.
// Side 0 is the back and side 1 the front, for the attribute name as well as for the partition.
void writeOutputProfiles(jdf_template_info_s *c, sheaf_int_object_s *job) {
    bool first = true;
    for (int side = 0; side < 2; ++side) {
        for (const ProfileRow &row : kOutputProfileRows) {
            std::string profile;
            if (!stringValue(job, outputProfileName(kJobProfileStem, row, side).c_str(), &profile))
                continue;
            // The flag spans both sides, so PartIDKeys is written once, ahead of the first
            // partition used, even if just the front has a profile. A job with no output profile
            // gets no partition key from here.
            if (first) {
                putText(getColorSpaceConversionParamsWithICCProfile(c), "PartIDKeys", "Side");
                first = false;
            }
            DOMElement *partition = side == 0 ? getColorSpaceConversionParamsBack(c)
                                              : getColorSpaceConversionParamsFront(c);
            // The null colour space makes the helper leave SourceCS out: an output profile is
            // chosen by object type and side.
            writeColorSpaceConversionOp(partition, nullptr, row.sourceObjects, kFinalTargetDevice,
                                        profile.c_str());
        }
    }
}

void writeInputProfiles(jdf_template_info_s *c, sheaf_int_object_s *job) {
    for (const ProfileRow &row : kInputProfileRows) {
        std::string profile;
        if (!stringValue(job, inputProfileName(kJobProfileStem, row).c_str(), &profile)) continue;
        // Input profiles do not depend on the side, so their ops go directly under the resource
        // and not into a side partition. Mind the argument order: this helper takes sourceCS
        // before sourceObjects, the reverse of getCSCOpWithSourceObject, and swapped strings would
        // still compile.
        writeColorSpaceConversionOp(getColorSpaceConversionParamsWithICCProfile(c), row.sourceCS,
                                    row.sourceObjects, kSourceProfile, profile.c_str());
    }
}

/* The reference profile goes into the first LayoutElement; without one
 * there is nowhere to put it and nothing is written. */
void writeReferenceOutputProfile(jdf_template_info_s *c, sheaf_int_object_s *job) {
    std::string profile;
    if (!stringValue(job, "job-color-profile-reference-output", &profile)) return;
    DOMElement *layoutElement = getLayoutElement(c);
    if (!layoutElement) return;
    DOMElement *params = appendElement(layoutElement, "ElementColorParams");
    DOMElement *file = params ? appendElement(params, "FileSpec") : nullptr;
    putText(file, "ResourceUsage", "ReferenceOutputProfile");
    putText(file, "UserFileName", profile);
    // The returned element is dropped, so the call is made purely for its effect on the resource.
    // It is reached when the profile attribute is set and a LayoutElement was found.
    getColorSpaceConversionParamsWithICCProfile(c);
}

} // namespace

extern "C" {

/*
 * getCSCOpWithSourceObject() - the op of the pair among parent's children
 * that already holds a setting, else a new one appended to parent.
 */
SHEAF_API DOMElement *getCSCOpWithSourceObject(DOMElement *parent, const char *sourceObjects,
                                               const char *sourceCS) {
    if (!parent) return nullptr;
    ElementList children;
    getElements(parent, children.out());
    // The first match in list order wins. The element name is not checked: both attributes of the
    // pair plus one setting are what identify an op.
    for (element_info_s *child : children) {
        DOMElement *e = child->element;
        if (hasText(e, kSourceObjects, sourceObjects) && hasText(e, kSourceCS, sourceCS) &&
            carriesSetting(e))
            return e;
    }
    // The new op has its pair but no setting yet, so a second search would not find it. The caller
    // has to write one of the kSettingAttributes to make it shareable; after RenderingIntent is
    // written for All/All, for example, a later request for All/All returns this same op.
    DOMElement *op = appendElement(parent, kColorSpaceConversionOp);
    putText(op, "Operation", "Convert");
    putText(op, kSourceObjects, sourceObjects);
    putText(op, kSourceCS, sourceCS);
    return op;
}

/* writeColorSpaceConversionOp() - a profile op with its file element under parent. */
SHEAF_API void writeColorSpaceConversionOp(DOMElement *parent, const char *sourceCS,
                                           const char *sourceObjects, const char *usage,
                                           const char *profile) {
    // No search takes place here: each call appends its own op, so two profiles for the same
    // objects stay in two ops.
    DOMElement *op = parent ? appendElement(parent, kColorSpaceConversionOp) : nullptr;
    if (!op) return;
    putTraced(op, "Operation", "Convert");
    if (sourceCS && *sourceCS) putTraced(op, kSourceCS, sourceCS);
    putText(op, kSourceObjects, sourceObjects);
    // The usage selects the element name: FinalTargetDevice gives velacrest:FileSpec,
    // SourceProfile gives FileSpec. With a null or different usage the function returns, leaving
    // the op in place without a file element.
    const char *fileElement = nullptr;
    if (usage && std::strcmp(usage, kFinalTargetDevice) == 0)
        fileElement = "velacrest:FileSpec";
    else if (usage && std::strcmp(usage, kSourceProfile) == 0)
        fileElement = "FileSpec";
    else
        return;
    DOMElement *file = appendElement(op, fileElement);
    if (!file) return;
    putTraced(file, "ResourceUsage", usage);
    putTraced(file, "UserFileName", profile);
}

/* writePDFXOutput() - whether the PDF/X output intent serves as output and as input profile. */
SHEAF_API void writePDFXOutput(jdf_template_info_s *context, sheaf_int_object_s *job) {
    int value = 0;
    if (intValue(job, "job-use-pdfx-output-intent-profile", &value))
        putBoolean(getColorSpaceConversionParams(context), "velacrest:UseOutputIntentProfile", value);
    // The two switches are independent. Reusing value is fine because it is read only after a call
    // that reports the attribute as set.
    if (intValue(job, "job-use-pdfx-output-intent-profile-as-input", &value))
        putBoolean(getColorSpaceConversionParams(context), "velacrest:UseOutputIntentProfileAsInput",
                   value);
}

/*
 * writeICCProfile() - embedded-profile policy, output profiles (back, then
 * front), input profiles and the reference output profile.
 */
SHEAF_API void writeICCProfile(jdf_template_info_s *context, sheaf_int_object_s *job) {
    sheaf_trace(">> entering writeICCProfile\n");
    // A null context or job skips all four steps, while the entering and leaving traces stay
    // paired.
    if (context && job) {
        writeIgnoreEmbedded(context, job);
        writeOutputProfiles(context, job);
        writeInputProfiles(context, job);
        writeReferenceOutputProfile(context, job);
    }
    sheaf_trace("<< leaving writeICCProfile\n");
}

/* writeColorRenderingIntent() - the intents, and their sources where the row has one. */
SHEAF_API void writeColorRenderingIntent(jdf_template_info_s *context, sheaf_int_object_s *job) {
    for (const CscRow &row : kRenderingIntentRows) {
        int intent = 0;
        // The intent is the gate for the row: a source that is set without its intent is not
        // written, and no op is requested for it.
        if (!intValue(job, row.attr, &intent)) continue;
        DOMElement *op = settingsOp(context, row);
        putText(op, "RenderingIntent", getMediaColorRenderingIntentString(intent));
        int source = 0;
        if (row.companion && intValue(job, row.companion, &source))
            putText(op, "velacrest:RenderingIntentSource", getColorRenderingIntentSourceString(source));
    }
    sheaf_trace("<< leaving writeColorRenderingIntent\n");
}

// Every row is handled on its own, and an explicit 0 is written as well, so compensation can be
// switched off for one pair while another keeps it on.
SHEAF_API void writeBlackPointCompensation(jdf_template_info_s *context, sheaf_int_object_s *job) {
    for (const CscRow &row : kBlackPointCompensationRows) {
        int value = 0;
        if (intValue(job, row.attr, &value))
            putBoolean(settingsOp(context, row), "velacrest:BlackPointCompensation", value);
    }
    sheaf_trace("<< leaving writeBlackPointCompensation\n");
}

// The row's companion serves here as the name of the threshold attribute. Either value alone is
// enough to produce an op, and both attributes count as settings, so later steps can share it.
SHEAF_API void writeRGBGray2Black(jdf_template_info_s *context, sheaf_int_object_s *job) {
    for (const CscRow &row : kRGBGray2BlackRows)
        writeSwitchAndThreshold(context, job, row.attr, row.companion, row.sourceObjects,
                                "RGBGray2Black", "RGBGray2BlackThreshold");
    sheaf_trace("<< leaving writeRGBGray2Black\n");
}

// Text and line art are handled as one pair, "LineArt Text" with All. If an earlier step left a
// setting on that pair, these attributes join its op; otherwise a new op holds them alone, and
// later searches pass over it.
SHEAF_API void writeCMYGray2Black(jdf_template_info_s *context, sheaf_int_object_s *job) {
    writeSwitchAndThreshold(context, job, "job-convert-cmy-gray-to-black",
                            "job-convert-cmy-gray-to-black-threshold", "LineArt Text",
                            "velacrest:CMYGray2Black", "velacrest:CMYGray2BlackThreshold");
    sheaf_trace("<< leaving writeCMYGray2Black\n");
}

SHEAF_API void writePreserveCMYColors(jdf_template_info_s *context, sheaf_int_object_s *job) {
    for (const CscRow &row : kPreserveCMYRows) {
        // The third attribute name is derived from the row's own by adding "-secondaries", so
        // renaming row.attr changes both lookups. The string is kept in a local so that its
        // c_str() stays valid for the call below.
        std::string secondariesAttr = std::string(row.attr) + "-secondaries";
        int on = 0, mode = 0, secondaries = 0;
        bool hasOn = intValue(job, row.attr, &on);
        bool hasMode = intValue(job, row.companion, &mode);
        bool hasSecondaries = intValue(job, secondariesAttr.c_str(), &secondaries);
        // Any one of the three values is enough for an op, and each is written independently of
        // the others: a mode goes out even when the switch is 0 or unset.
        if (!hasOn && !hasMode && !hasSecondaries) continue;
        DOMElement *op = settingsOp(context, row);
        if (hasOn) putBoolean(op, "velacrest:PreserveCMY", on);
        if (hasMode) putText(op, "velacrest:PreserveCMYMode", getPreserveCMYColorsModeString(mode));
        if (hasSecondaries) putBoolean(op, "velacrest:PreserveCMYSecondaries", secondaries);
    }
    sheaf_trace("<< leaving writePreserveCMYColors\n");
}

SHEAF_API void writePreserveKBlack(jdf_template_info_s *context, sheaf_int_object_s *job) {
    for (const CscRow &row : kPreserveKBlackRows) {
        int on = 0, mode = 0;
        bool hasOn = intValue(job, row.attr, &on);
        bool hasMode = intValue(job, row.companion, &mode);
        // Rows with neither value are skipped before settingsOp is called, because that call would
        // append an op with no setting on it.
        if (!hasOn && !hasMode) continue;
        DOMElement *op = settingsOp(context, row);
        if (hasOn) putBoolean(op, "PreserveBlack", on);
        if (hasMode) putText(op, "velacrest:PreserveBlackMode", getPreserveKBlackModeString(mode));
    }
    sheaf_trace("<< leaving writePreserveKBlack\n");
}

// The settings apply to the whole job, so the pair is All/All. An op that an earlier step made for
// this pair with a listed setting is extended; otherwise a new one is appended. Method and cyan
// amount are written independently, the cyan amount as a plain integer.
SHEAF_API void writeBlackSubstitution(jdf_template_info_s *context, sheaf_int_object_s *job) {
    int method = 0, cyan = 0;
    bool hasMethod = intValue(job, "job-black-substitution-method", &method);
    bool hasCyan = intValue(job, "job-black-substitution-cyan", &cyan);
    if (!hasMethod && !hasCyan) return;
    DOMElement *op = getCSCOpWithSourceObject(getColorSpaceConversionParams(context), kAll, kAll);
    putText(op, kSourceCS, kAll);
    if (hasMethod)
        putText(op, "velacrest:BlackSubstitutionMethod", getBlackSubstitutionMethodString(method));
    if (hasCyan) putText(op, "velacrest:BlackSubstitutionCyan", formatInt(cyan));
}

} // extern "C"
