/*
 * write_mark.cpp - printer marks in the JDF document: free marks placed by
 * a transformation matrix (text through DeviceMark and JobField, images
 * through the marks run list), the job's register and trim/bleed marks as
 * StripMarks, its colour control bar and its proof-print count.
 */
#include "output_internal.h"

#include <cmath>
#include <cstdio>

using namespace sheaf::rw;

namespace {

/* The mark writers' approximation of pi; the reader turns matrices back
 * into degrees with the same value, so written angles read back whole. */
constexpr double kPi = 3.14159265;
/* Matrix entries keep four decimals, cut toward zero. */
constexpr double kCtmScale = 10000.0;

const char kMarkObject[] = "velacrest:MarkObject";
const char kContentObject[] = "velacrest:ContentObject";
const char kIdentityCTM[] = "1 0 0 1 0 0";

/* A new element in parent, inside its RunIndex partition when given. */
DOMElement *appendAtRunIndex(DOMElement *parent, const char *name, const char *runIndex) {
    if (!runIndex) return appendElement(parent, name);
    element_info_s info{nullptr, name, nullptr, runIndex};
    parser_result_s r = addRunIndexLvlElement(parent, &info);
    traceParserError(r);
    return r.code == SHEAF_OK ? info.element : nullptr;
}

/* A keyword attribute, only when the value is set and has a keyword. */
void setKeyword(DOMElement *element, sheaf_int_object_s *object, const char *attribute,
                const char *name, const char *(*keyword)(int)) {
    int value = 0;
    if (!intValue(object, attribute, &value)) return;
    if (const char *text = keyword(value)) traceParserError(setAttr(element, name, text));
}

/* The first object of a job list attribute, or none. */
sheaf_int_object_s *firstOf(sheaf_int_object_s *job, const char *name) {
    return static_cast<sheaf_int_object_s *>(firstObject(job, name));
}

} // namespace

extern "C" {

/* writeContentObject() - the content object that goes with an ordered mark. */
SHEAF_API DOMElement *writeContentObject(DOMElement *parent, const char *runIndex) {
    DOMElement *content = appendAtRunIndex(parent, kContentObject, runIndex);
    if (content) traceParserError(setAttr(content, "CTM", kIdentityCTM));
    return content;
}

/*
 * getMark() - the mark element, with its content object before it for
 * order 2 and after it for any other order; no content object without one.
 */
SHEAF_API DOMElement *getMark(sheaf_int_object_s *mark, DOMElement *parent, const char *runIndex) {
    if (!mark || !parent) return nullptr;
    int order = 0;
    bool ordered = intValue(mark, "mark-order", &order);
    if (ordered && order == 2) writeContentObject(parent, runIndex);
    DOMElement *element = appendAtRunIndex(parent, kMarkObject, runIndex);
    if (ordered && order != 2) writeContentObject(parent, runIndex);
    return element;
}

/*
 * calculateCTM() - rotation and placement as a CTM text.
 *
 * A rotation or placement that is not set is 0: its not-set value (-1
 * degrees, 999999) is no position, and would read back as a real one.
 */
SHEAF_API char *calculateCTM(sheaf_int_object_s *mark, char *buffer, size_t size) {
    if (!buffer || size == 0) return buffer;
    int rotation = 0;
    double x = 0.0, y = 0.0;
    if (!intValue(mark, "mark-rotation", &rotation)) rotation = 0;
    if (!doubleValue(mark, "mark-placement-x", &x)) x = 0.0;
    if (!doubleValue(mark, "mark-placement-y", &y)) y = 0.0;
    double angle = rotation * kPi / 180.0;
    double c = rotation == 90 || rotation == 270 ? 0.0 : std::cos(angle);
    double s = rotation == 180 ? 0.0 : std::sin(angle);
    c = std::trunc(c * kCtmScale) / kCtmScale;
    s = std::trunc(s * kCtmScale) / kCtmScale;
    std::string text = formatDouble("%e", c) + " " + formatDouble("%e", s) + " " +
                       formatDouble("%e", -s) + " " + formatDouble("%e", c) + " " +
                       formatDouble("%e", x) + " " + formatDouble("%e", y);
    std::snprintf(buffer, size, "%s", text.c_str());
    return buffer;
}

/* writeRefAnchor() - a RefAnchor child naming the anchor. */
SHEAF_API DOMElement *writeRefAnchor(DOMElement *markElement, const char *anchor) {
    DOMElement *ref = appendElement(markElement, "RefAnchor");
    if (ref) traceParserError(setAttr(ref, "Anchor", anchor));
    return ref;
}

/*
 * writeDeviceMark() - the mark's anchor and text font. A tab mark takes its
 * anchor from the media tab instead of a RefAnchor.
 */
SHEAF_API void writeDeviceMark(DOMElement *markElement, sheaf_int_object_s *mark) {
    DOMElement *device = appendElement(markElement, "DeviceMark");
    if (!device) return;
    int anchor = 0, tab = 0;
    const char *anchorText = intValue(mark, "mark-anchor", &anchor) ? getAnchorString(anchor) : nullptr;
    if (anchorText) {
        const char *text = anchorText;
        if (intValue(mark, "mark-tab", &tab) && tab == 1)
            traceParserError(setAttr(markElement, "velacrest:MediaTabRefAnchor", text));
        else
            writeRefAnchor(markElement, text);
        traceParserError(setAttr(device, "Anchor", text));
    }
    std::string text;
    if (stringValue(mark, "mark-text-font", &text))
        traceParserError(setAttr(device, "Font", getFontString(text.c_str())));
    if (auto *rgb = static_cast<sheaf_RGB_s *>(firstObject(mark, "mark-text-font-color-rgb"))) {
        char buffer[SHEAF_RGB_TEXT_SIZE];
        traceParserError(setAttr(device, "velacrest:FontColorRGB", toStringRGB(buffer, rgb)));
    }
    double size = 0;
    if (doubleValue(mark, "mark-text-font-size", &size))
        traceParserError(setAttr(device, "FontSize", formatDouble("%e", size).c_str()));
    setKeyword(device, mark, "mark-text-font-color", "velacrest:FontColor", getBaseColorsString);
    if (stringValue(mark, "mark-text-font-style", &text))
        traceParserError(setAttr(device, "velacrest:FontStyle", text.c_str()));
    int transparency = 0;
    if (intValue(mark, "mark-text-font-transparency", &transparency))
        traceParserError(setAttr(device, "velacrest:FontTransparency", formatInt(transparency).c_str()));
    setKeyword(device, mark, "mark-text-char-orientation", "velacrest:CharOrientation",
               getOrientationString);
}

/* writeJobField() - the mark's text, template and date and time formats. */
SHEAF_API void writeJobField(DOMElement *markElement, sheaf_int_object_s *mark) {
    DOMElement *field = appendElement(markElement, "JobField");
    if (!field) return;
    std::string format;
    stringValue(mark, "mark-text-format", &format);
    traceParserError(setAttr(field, "JobFormat", format.c_str()));
    /* A list whose first value is 0 is the template's not-set value. */
    Attr templates(mark, "mark-text-template");
    const int *first = templates.isSet() ? static_cast<const int *>(sheaf::firstPointer(templates.get()))
                                         : nullptr;
    if (first && *first != 0) {
        std::string joined;
        resetIterator(templates.get());
        while (hasNextValue(templates.get())) {
            const int *value = static_cast<const int *>(nextValue(templates.get()));
            const char *keyword = value ? getTemplateString(*value) : nullptr;
            if (!keyword) continue;
            if (!joined.empty()) joined += ',';
            joined += keyword;
        }
        traceParserError(setAttr(field, "JobTemplate", joined.c_str()));
    }
    setKeyword(field, mark, "mark-text-date-format", "velacrest:DateFormat", getDateFormatString);
    setKeyword(field, mark, "mark-text-time-format", "velacrest:TimeFormat", getTimeFormatString);
}

/* writeMarkComment() - the units of the placement. */
SHEAF_API void writeMarkComment(DOMElement *markElement, sheaf_int_object_s *mark) {
    std::string units;
    if (stringValue(mark, "mark-placement-units", &units))
        addCommentWithAttribute(markElement, units.c_str(), "CTM");
}

/*
 * writeMarkRunList() - an image mark's file and frame as the next Run
 * partition of the marks run list, which the mark names by number.
 */
SHEAF_API void writeMarkRunList(jdf_template_info_s *context, DOMElement *markElement,
                                sheaf_int_object_s *mark) {
    if (!context || !mark) return;
    std::string file, format;
    int width = 0, height = 0;
    bool hasFile = stringValue(mark, "mark-image-filename", &file);
    bool hasFormat = stringValue(mark, "mark-image-format", &format);
    bool hasWidth = intValue(mark, "mark-image-width", &width);
    bool hasHeight = intValue(mark, "mark-image-height", &height);
    if (!hasFile && !hasFormat && !hasWidth && !hasHeight) return;
    std::string run = formatInt(getMarkRunListID(context));
    DOMElement *partition = find1stPartition(getRunListMark(context), run.c_str(), "Run");
    increaseMarkRunListID(context);
    if (markElement) traceParserError(setAttr(markElement, "velacrest:MarkRunListRun", run.c_str()));
    DOMElement *byteMap = appendElement(partition, "ByteMap");
    if (!byteMap) return;
    if (hasFile || hasFormat) {
        if (DOMElement *spec = appendElement(byteMap, "FileSpec")) {
            if (hasFormat) {
                traceParserError(setAttr(spec, "MimeType", getDocumentFormatString(format.c_str())));
                if (const char *version = getDocumentFormatVersionString(format.c_str()))
                    traceParserError(setAttr(spec, "MimeTypeVersion", version));
            }
            /* The file name is written whole: a cut name would name another file. */
            if (hasFile) traceParserError(setAttr(spec, "URL", file.c_str()));
        }
    }
    if (hasHeight) traceParserError(setAttr(byteMap, "FrameHeight", formatInt(height).c_str()));
    if (hasWidth) traceParserError(setAttr(byteMap, "FrameWidth", formatInt(width).c_str()));
}

/*
 * writeMark() - one free mark: the mark element with its CTM, DeviceMark,
 * JobField, units comment and image.
 */
SHEAF_API void writeMark(jdf_template_info_s *context, sheaf_int_object_s *mark, DOMElement *parent,
                         const char *runIndex, DOMElement *markElement) {
    if (!context || !mark) return;
    DOMElement *element = markElement ? markElement : getMark(mark, parent, runIndex);
    if (!element) return;
    char ctm[SHEAF_CTM_TEXT_SIZE];
    traceParserError(setAttr(element, "CTM", calculateCTM(mark, ctm, sizeof ctm)));
    writeDeviceMark(element, mark);
    writeJobField(element, mark);
    writeMarkComment(element, mark);
    writeMarkRunList(context, element, mark);
}

/* writeRegisterMarks() - the job's first register mark as a StripMark. */
SHEAF_API void writeRegisterMarks(jdf_template_info_s *context, sheaf_int_object_s *job) {
    sheaf_int_object_s *mark = context ? firstOf(job, "job-register-marks") : nullptr;
    if (!mark) return;
    DOMElement *strip = appendElement(getStrippingParamsResource(context), "StripMark");
    if (!strip) return;
    traceParserError(setAttr(strip, "Anchor", "Center"));
    traceParserError(setAttr(strip, "MarkContext", "Cell"));
    setKeyword(strip, mark, "register-mark-name", "MarkName", getRegisterMarkNameString);
    setKeyword(strip, mark, "register-mark-off", "velacrest:NoOp", getBooleanString);
    setKeyword(strip, mark, "register-mark-side", "MarkSide", getMarkSideString);
    double x = 0, y = 0;
    bool hasX = doubleValue(mark, "register-mark-offset-x", &x);
    bool hasY = doubleValue(mark, "register-mark-offset-y", &y);
    if (hasX || hasY) {
        std::string offset = formatDouble("%g", hasX ? x : 0.0) + " " + formatDouble("%g", hasY ? y : 0.0);
        traceParserError(setAttr(strip, "Offset", offset.c_str()));
    }
    std::string units;
    if (stringValue(mark, "register-mark-offset-units", &units))
        addCommentWithAttribute(strip, units.c_str(), "Offset");
}

/* writeTrimBleedMarks() - the job's first trim/bleed mark as a StripMark. */
SHEAF_API void writeTrimBleedMarks(jdf_template_info_s *context, sheaf_int_object_s *job) {
    sheaf_int_object_s *mark = context ? firstOf(job, "job-trim-bleed-marks") : nullptr;
    if (!mark) return;
    DOMElement *strip = appendElement(getStrippingParamsResource(context), "StripMark");
    if (!strip) return;
    traceParserError(setAttr(strip, "MarkContext", "Cell"));
    static const struct {
        const char *attribute;
        const char *jdf;
    } lengths[] = {
        {"trim-bleed-mark-height", "AbsoluteHeight"},
        {"trim-bleed-mark-width", "AbsoluteWidth"},
        {"trim-bleed-mark-thickness", "velacrest:Thickness"},
    };
    for (const auto &row : lengths) {
        double value = 0;
        if (doubleValue(mark, row.attribute, &value))
            traceParserError(setAttr(strip, row.jdf, formatDouble("%g", value).c_str()));
    }
    setKeyword(strip, mark, "trim-bleed-mark-name", "MarkName", getTrimBleedMarkNameString);
    setKeyword(strip, mark, "trim-bleed-mark-off", "velacrest:NoOp", getBooleanString);
    setKeyword(strip, mark, "trim-bleed-mark-print-to-margin-edge", "velacrest:PrintMarkToMarginEdge",
               getBooleanString);
    setKeyword(strip, mark, "trim-bleed-mark-side", "MarkSide", getMarkSideString);
    std::string units;
    if (stringValue(mark, "trim-bleed-mark-height-units", &units))
        addCommentWithAttribute(strip, units.c_str(), "AbsoluteHeight");
}

/* writeColorControlBar() - the colour control strip as a mark of Layout. */
SHEAF_API void writeColorControlBar(jdf_template_info_s *context, sheaf_int_object_s *job) {
    std::string type;
    if (!context || !stringValue(job, "job-color-control-bar-type", &type)) return;
    DOMElement *object = appendElement(getLayoutParams(context), "MarkObject");
    if (!object) return;
    traceParserError(setAttr(object, "CTM", "1 0 0 1 0 11.34"));
    DOMElement *strip = appendElement(object, "ColorControlStrip");
    if (!strip) return;
    if (type == "None") {
        traceParserError(setAttr(strip, "NoOp", "true"));
    } else {
        traceParserError(setAttr(strip, "NoOp", "false"));
        traceParserError(setAttr(strip, "StripType", type.c_str()));
    }
}

/* writeProofPrint() - the proof copies on DigitalPrintingParams. */
SHEAF_API void writeProofPrint(jdf_template_info_s *context, sheaf_int_object_s *job) {
    sheaf_int_object_s *proof = context ? firstOf(job, "job-proof-print") : nullptr;
    int copies = 0;
    if (!proof || !intValue(proof, "proof-print-copies", &copies)) return;
    traceParserError(setAttr(getDigitalPrintingParams(context), "DirectProofAmount", formatInt(copies).c_str()));
}

} // extern "C"
