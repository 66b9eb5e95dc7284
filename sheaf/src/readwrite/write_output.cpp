/*
 * write_output.cpp - the job's output handling in the JDF document: banner
 * text, copies on the final product's link, collation, jog offset and the
 * pages to process; and the job-level NoOp rule of the finishing resources.
 */
#include "output_internal.h"

#include <cstring>

using namespace sheaf::rw;

extern "C" {

/* writeBanner() - the banner text as a root comment. */
SHEAF_API void writeBanner(jdf_template_info_s *context, sheaf_int_object_s *job) {
    std::string text;
    if (!context || !stringValue(job, "job-banner-page-text", &text)) return;
    addComment(getJDFElement(context), text.c_str(), nullptr, "velacrest:BannerPageText");
}

/*
 * writeJobCopies() - copies on the final ComponentLink. A new job holds one
 * copy, so an untouched ticket says Amount "1"; copies 0 write nothing.
 */
SHEAF_API void writeJobCopies(jdf_template_info_s *context, sheaf_int_object_s *job) {
    if (!context) return;
    sheaf_trace(">> entering writeJobCopies\n");
    int copies = 0;
    if (intValue(job, "job-copies", &copies))
        traceParserError(setAttr(getFinalComponentLink(context), "Amount", formatInt(copies).c_str()));
    double actual = 0;
    if (doubleValue(job, "job-copies-actual", &actual))
        traceParserError(setAttr(getFinalComponentLink(context), "ActualAmount",
                                 formatDouble("%g", actual).c_str()));
    sheaf_trace("<< leaving writeJobCopies\n");
}

/* writeJobCollate() - Collate on DigitalPrintingParams. */
SHEAF_API void writeJobCollate(jdf_template_info_s *context, sheaf_int_object_s *job) {
    int collate = 0;
    if (!context || !intValue(job, "job-collate", &collate)) return;
    traceParserError(setAttr(getDigitalPrintingParams(context), "Collate", getCollateString(collate)));
}

/*
 * getDPPDisjoint() - the first Disjointing of DigitalPrintingParams, or a
 * new one; NULL when neither can be had.
 */
SHEAF_API DOMElement *getDPPDisjoint(jdf_template_info_s *context) {
    if (!context) return nullptr;
    DOMElement *dpp = getDigitalPrintingParams(context);
    if (!dpp) return nullptr;
    if (DOMElement *found = firstChildNamed(dpp, "Disjointing")) return found;
    return appendElement(dpp, "Disjointing");
}

/*
 * writeJogOffset() - the jog offset as the Disjointing of
 * DigitalPrintingParams: "None" alone, or the offset units with "Reset".
 */
SHEAF_API void writeJogOffset(jdf_template_info_s *context, sheaf_int_object_s *job) {
    if (!context) return;
    sheaf_trace(">> entering writeJogOffset\n");
    int offset = 0, amount = 0;
    bool hasOffset = intValue(job, "job-jog-offset", &offset);
    bool hasAmount = intValue(job, "job-jog-offset-amount", &amount);
    DOMElement *disjointing = hasOffset || hasAmount ? getDPPDisjoint(context) : nullptr;
    if (disjointing && hasOffset) {
        sheaf_trace("\tjog offset = %i \n", offset);
        if (offset == 1) {
            traceParserError(setAttr(disjointing, "OffsetDirection", "None"));
        } else {
            traceParserError(setAttr(disjointing, "OffsetUnits", getJogOffsetString(offset)));
            traceParserError(setAttr(disjointing, "OffsetDirection", "Reset"));
        }
        sheaf_trace("added Disjointing OffsetDirection attribute to DigitalPrintingParams\n");
    }
    if (disjointing && hasAmount)
        traceParserError(setAttr(disjointing, "OffsetAmount", formatInt(amount).c_str()));
    sheaf_trace("<< leaving writeJobOffset\n");
}

/*
 * writeJobProcessPages() - the pages to process as a Part of the document
 * run list's link, unless the pages are given per document.
 */
SHEAF_API void writeJobProcessPages(jdf_template_info_s *context, sheaf_int_object_s *job) {
    if (!context) return;
    sheaf_trace(">> Entering writeJobProcessPages\n");
    int levelPages = 0;
    if (intValue(job, "job-level-pages", &levelPages) && levelPages == 0) return;
    Attr pages(job, "job-process-pages");
    std::string text = pages.isSet() ? rangeListText(pages.get()) : std::string();
    if (!text.empty()) {
        if (DOMElement *part = appendElement(getRunListLink(context), "Part"))
            traceParserError(setAttr(part, "RunIndex", text.c_str()));
    }
    sheaf_trace("<< Leaving writeJobProcessPages\n");
}

/*
 * writeJobLevelNoOp() - the NoOp of a finishing resource for one page range.
 *
 * The job level is written before the page ranges, so the resource already
 * carries the job's own setting (name) when there is one.
 */
SHEAF_API void writeJobLevelNoOp(jdf_template_info_s *context, jdf_element_getter_fn getter,
                                 const char *name, const char *value, const char *runIndex,
                                 const char *docIndex) {
    if (!context || !getter || !name || !value) return;
    DOMElement *resource = getter(context);
    if (!resource) return;
    bool jobLevel = ElementAttr(resource, name).value() != nullptr;
    if (jobLevel && std::strcmp(value, "true") != 0) return;
    traceParserError(setAttr(resource, "NoOp", jobLevel ? "false" : "true"));
    writeJDFAttr(context, "NoOp", value, 0, runIndex, docIndex, getter);
}

} // extern "C"
