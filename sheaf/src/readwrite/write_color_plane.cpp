/*
 * write_color_plane.cpp - the job's colorants into ColorantControl "CC0":
 * process colour models of the job and its page ranges, spot-colour
 * matching, the substitute colour table and the colour planes (one family
 * of small writers, one per child of ColorantControl, plus the plane's
 * Separation op in CSC0); the maximum densities into PrintCondition "PC0"
 * and the toner limits into Ink "I0".
 *
 * The plane writers find their parents again among the direct children of
 * CC0 by name, so the ColorPool that a job-level DeviceN model opens is the
 * one the planes' Colors go into.
 */
#include "color_internal.h"

#include <cstring>

using namespace sheaf::rw;

namespace {

const char kColorantControl[] = "ColorantControl";
const char kColorantOrder[] = "ColorantOrder";
const char kColorantParams[] = "ColorantParams";
const char kColorPool[] = "ColorPool";
const char kColorantConvertProcess[] = "ColorantConvertProcess";
const char kSeparationSpec[] = "SeparationSpec";
const char kProcessColorModel[] = "ProcessColorModel";
const char kDeviceN[] = "DeviceN";
const char kName[] = "Name";

/* Tarvo White is opaque, the clear gloss transparent; every other colorant normal. */
const char *colorType(const char *plane) {
    if (std::strcmp(plane, "Tarvo High Gloss Clear") == 0) return "Transparent";
    if (std::strcmp(plane, "Tarvo White") == 0) return "Opaque";
    return "Normal";
}

void appendSeparationSpec(DOMElement *parent, const char *name) {
    if (parent) putText(appendElement(parent, kSeparationSpec), kName, name);
}

/* A DeviceN model needs its colour space and a pool for its colorants. */
void appendDeviceNSpace(DOMElement *parent) {
    putText(appendElement(parent, "DeviceNSpace"), "N", "2");
    appendElement(parent, kColorPool);
}

/* A plane counts as printed unless its print switch is 0. */
bool isPrinted(sheaf_int_object_s *plane) {
    int print = -1;
    return !intValue(plane, "color-plane-print", &print) || print != 0;
}

} // namespace

extern "C" {

/* writeTonerLimit() - the toner limits per object type, with the print mode. */
SHEAF_API void writeTonerLimit(jdf_template_info_s *context, sheaf_int_object_s *job) {
    static const char *const kLimits[] = {"job-toner-limit", "job-toner-limit-image",
                                          "job-toner-limit-line-art",
                                          "job-toner-limit-smooth-shades", "job-toner-limit-text"};
    int mode = 0;
    const char *printMode =
        intValue(job, "job-toner-limit-print-mode", &mode) ? getTonerLimitPrintModeString(mode) : nullptr;
    bool anyLimit = false;
    for (int code = 1; code <= 5; ++code) {
        int limit = 0;
        if (!intValue(job, kLimits[code - 1], &limit)) continue;
        addTonerDetailsElement(getInkResource(context), code, limit, printMode);
        anyLimit = true;
    }
    if (!anyLimit && printMode) addTonerDetailsElement(getInkResource(context), 0, -1, printMode);
}

/* addTonerDetailsElement() - one velacrest:TonerDetails under the Ink element. */
SHEAF_API void addTonerDetailsElement(DOMElement *ink, int sourceObject, int limit,
                                      const char *printMode) {
    DOMElement *details = ink ? appendElement(ink, "velacrest:TonerDetails") : nullptr;
    if (!details) return;
    if (limit != -1) putText(details, "TonerLimit", formatInt(limit));
    if (sourceObject != 0) putText(details, "SourceObjects", getSourceObjectString(sourceObject));
    putText(details, "SpecialTonerPrintMode", printMode);
}

SHEAF_API void writeSporColorMatching(jdf_template_info_s *context, sheaf_int_object_s *job) {
    int value = 0;
    if (intValue(job, "job-spot-color-matching", &value))
        putBoolean(getColorantControl(context), "velacrest:SpotColorMatching", value);
}

/* writeColorantControl() - page-range colour models, then the job's. */
SHEAF_API void writeColorantControl(jdf_template_info_s *context, sheaf_int_object_s *job) {
    sheaf_trace(">> entering writeColorantControl\n");
    writePageRangesForColorantControl(context, job);
    std::string model;
    if (stringValue(job, "job-process-color-model", &model)) {
        DOMElement *cc = getColorantControl(context);
        if (cc) {
            traceParserError(setAttr(cc, kProcessColorModel, getProcessColorModelString(model.c_str())));
            if (model == kDeviceN) appendDeviceNSpace(cc);
        }
    }
    sheaf_trace("<< leaving writeColorantControl\n");
}

/*
 * writePageRangesForColorantControl() - a partition per page range and
 * model, named by the first range of the page range. A page range without
 * pages names no partition and is skipped rather than given another's.
 */
SHEAF_API void writePageRangesForColorantControl(jdf_template_info_s *context,
                                                 sheaf_int_object_s *job) {
    for (void *item : objects(job, "job-page-ranges")) {
        auto *pageRange = static_cast<sheaf_int_object_s *>(item);
        auto *first = static_cast<const sheaf_int_range_s *>(firstObject(pageRange, "page-range-pages"));
        std::string runIndex = first ? rangeText(first) : std::string();
        Attr models(pageRange, "page-range-process-color-model");
        for (void *value : models.pointers()) {
            if (runIndex.empty()) break;
            const char *model = static_cast<const char *>(value);
            DOMElement *cc = getColorantControl(context);
            DOMElement *partition = cc ? appendElement(cc, kColorantControl) : nullptr;
            if (!partition) continue;
            putText(partition, kProcessColorModel, getProcessColorModelString(model));
            putText(partition, "RunIndex", runIndex);
            putText(cc, "PartIDKeys", "RunIndex");
            if (std::strcmp(model, kDeviceN) == 0) appendDeviceNSpace(partition);
        }
    }
}

/* writeMaxKDensity() - one Separation partition of PC0 per density switch set. */
SHEAF_API void writeMaxKDensity(jdf_template_info_s *context, sheaf_int_object_s *job) {
    static const struct {
        const char *attr;
        const char *separation;
    } kRows[] = {
        {"job-maximum-c-density", "Cyan"},
        {"job-maximum-k-density", "Black"},
        {"job-maximum-m-density", "Magenta"},
        {"job-maximum-y-density", "Yellow"},
    };
    bool headed = false;
    for (const auto &row : kRows) {
        int value = 0;
        if (!intValue(job, row.attr, &value)) continue;
        DOMElement *pc = getPrintCondition(context);
        if (!pc) return;
        if (!headed) {
            putText(pc, "PartIDKeys", "Separation");
            putText(pc, kName, "MaxDensity");
            headed = true;
        }
        DOMElement *partition = appendElement(pc, "PrintCondition");
        putText(partition, "Separation", row.separation);
        putBoolean(partition, "velacrest:MaxColorPlaneDensity", value);
    }
}

/*
 * writeColorPlanes() - every plane's colorant elements; with pages on any
 * plane, a link Part for each printed plane.
 */
SHEAF_API void writeColorPlanes(jdf_template_info_s *context, sheaf_int_object_s *job) {
    std::vector<void *> planes = objects(job, "job-color-planes");
    if (planes.empty()) return;
    bool anyPages = false, anyPrint = false;
    for (void *plane : planes) {
        anyPages = anyPages || hasValue(static_cast<sheaf_int_object_s *>(plane), "color-plane-pages");
        anyPrint = anyPrint || hasValue(static_cast<sheaf_int_object_s *>(plane), "color-plane-print");
    }
    DOMElement *cc = getColorantControl(context);
    if (!cc) return;
    if (anyPrint) appendElement(cc, kColorantOrder);
    DOMElement *link = anyPages ? getElementLinkFromElement(cc, "Input") : nullptr;
    for (void *item : planes) {
        auto *plane = static_cast<sheaf_int_object_s *>(item);
        writeColorPlane(context, plane, cc);
        std::string name;
        if (!link || !isPrinted(plane) || !stringValue(plane, "color-plane-name", &name)) continue;
        DOMElement *part = appendElement(link, "Part");
        putText(part, "Separation", name);
        std::string pages = rangeListText(plane, "color-plane-pages");
        if (!pages.empty()) putText(part, "RunIndex", pages);
    }
}

/* writeColorPlane() - the plane's entry in each colorant element, in a fixed order. */
SHEAF_API void writeColorPlane(jdf_template_info_s *context, sheaf_int_object_s *plane,
                               DOMElement *colorantControl) {
    std::string name;
    if (!colorantControl || !stringValue(plane, "color-plane-name", &name)) return;
    writeColorantOrder(colorantControl, name.c_str(), plane);
    writeColorantParams(colorantControl, name.c_str());
    writeColorPool(colorantControl, name.c_str(), plane);
    writeColorantConvertProcess(colorantControl, name.c_str(), plane);
    writeColorantAlias(colorantControl, name.c_str(), plane);
    writeObjectTypes(context, name.c_str(), plane);
}

SHEAF_API void writeColorantOrder(DOMElement *colorantControl, const char *name,
                                  sheaf_int_object_s *plane) {
    DOMElement *order = firstChildNamed(colorantControl, kColorantOrder);
    if (order && isPrinted(plane)) appendSeparationSpec(order, name);
}

/* writeColorantParams() - the plane among the colorants beyond the process colour model. */
SHEAF_API void writeColorantParams(DOMElement *colorantControl, const char *name) {
    if (!colorantControl || !name) return;
    std::string model;
    attrText(colorantControl, kProcessColorModel, &model);
    bool black = std::strcmp(name, "Black") == 0;
    if (model == "DeviceGray" && black) return;
    if (model == "DeviceCMYK" && (black || std::strcmp(name, "Cyan") == 0 ||
                                  std::strcmp(name, "Magenta") == 0 || std::strcmp(name, "Yellow") == 0))
        return;
    appendSeparationSpec(firstOrNewChild(colorantControl, kColorantParams), name);
}

/* writeColorPool() - the plane's Color with its equivalents, pages, priority and curve. */
SHEAF_API void writeColorPool(DOMElement *colorantControl, const char *name,
                              sheaf_int_object_s *plane) {
    DOMElement *pool = colorantControl ? firstOrNewChild(colorantControl, kColorPool) : nullptr;
    DOMElement *color = pool ? appendElement(pool, "Color") : nullptr;
    if (!color || !name) return;
    putText(color, kName, name);
    writeCMYKAttr(color, plane);
    writePages(color, plane);
    int priority = 0;
    if (intValue(plane, "color-plane-priority", &priority))
        putText(color, "velacrest:SpecialNamedPlanePriority", getSpecialPlanePriorityString(priority));
    double endY = 0;
    if (doubleValue(plane, "color-plane-curve-end-y", &endY)) {
        DOMElement *curve = appendElement(color, "TransferCurve");
        putText(curve, "Curve", "0 0 1 " + formatDouble("%g", endY));
        putText(curve, "Separation", name);
    }
    putText(color, "ColorType", colorType(name));
    putText(color, "MappingSelection", "UseProcessColorValues");
}

SHEAF_API void writeCMYKAttr(DOMElement *color, sheaf_int_object_s *plane) {
    static const char *const kValues[] = {"color-plane-color-cyan", "color-plane-color-magenta",
                                          "color-plane-color-yellow", "color-plane-color-black"};
    double values[4] = {0, 0, 0, 0};
    bool any = false;
    for (int i = 0; i < 4; ++i)
        any = doubleValue(plane, kValues[i], &values[i]) || any;
    if (!any) return;
    std::string cmyk;
    for (int i = 0; i < 4; ++i)
        cmyk += (i ? " " : "") + formatDouble("%g", values[i]);
    putText(color, "CMYK", cmyk);
}

SHEAF_API void writePages(DOMElement *color, sheaf_int_object_s *plane) {
    std::string pages = rangeListText(plane, "color-plane-pages");
    if (!pages.empty()) putText(color, "velacrest:RunIndexToSave", pages);
}

SHEAF_API void writeColorantConvertProcess(DOMElement *colorantControl, const char *name,
                                           sheaf_int_object_s *plane) {
    int convert = 0;
    if (!colorantControl || !intValue(plane, "color-plane-convert-to-process", &convert) || convert == 0)
        return;
    appendSeparationSpec(firstOrNewChild(colorantControl, kColorantConvertProcess), name);
}

/* writeColorantAlias() - the names the print file uses for the plane. */
SHEAF_API void writeColorantAlias(DOMElement *colorantControl, const char *name,
                                  sheaf_int_object_s *plane) {
    Attr names(plane, "color-plane-names-in-print-file");
    std::vector<void *> aliases = names.pointers();
    if (!colorantControl || aliases.empty()) return;
    DOMElement *alias = appendElement(colorantControl, "ColorantAlias");
    if (!alias) return;
    putText(alias, "ReplacementColorantName", name);
    for (void *text : aliases)
        appendSeparationSpec(alias, static_cast<const char *>(text));
}

/* writeObjectTypes() - a Separation op naming the objects the plane applies to. */
SHEAF_API void writeObjectTypes(jdf_template_info_s *context, const char *name,
                                sheaf_int_object_s *plane) {
    if (!hasValue(plane, "color-plane-object-types")) return;
    DOMElement *csc = getColorSpaceConversionParams(context);
    DOMElement *op = csc ? appendElement(csc, "ColorSpaceConversionOp") : nullptr;
    if (!op) return;
    appendSeparationSpec(op, name);
    putText(op, "SourceCS", "Separation");
    putText(op, "Operation", "Convert");
    putText(op, "SourceObjects",
            joinKeywords(intList(plane, "color-plane-object-types"), getSourceObjectString));
}

/* writeSubstituteColorTable() - whether the printer's substitute colour table applies. */
SHEAF_API void writeSubstituteColorTable(jdf_template_info_s *context, sheaf_int_object_s *job) {
    int use = 0;
    if (!intValue(job, "job-use-substitute-color-table", &use)) return;
    DOMElement *cc = getColorantControl(context);
    DOMElement *substitute = cc ? appendElement(cc, "ColorSpaceSubstitute") : nullptr;
    if (!substitute) return;
    putText(appendElement(substitute, "PDLResourceAlias"), "ResourceType",
            use == 0 ? "NoSubstituteColorTable" : "SubstituteColorTable");
    appendElement(substitute, kSeparationSpec);
}

} // extern "C"
