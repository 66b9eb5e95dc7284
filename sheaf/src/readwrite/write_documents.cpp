/*
 * write_documents.cpp - the documents' shared values in their DocIndex
 * partitions, and the page list of the run list: pagination and colour
 * standard.
 */
#include "layout_internal.h"

#include "sheaf_keywords.h"

using namespace sheaf::rw;
using namespace sheaf::layout;
using xercesc::DOMElement;

namespace sheaf::layout {

/* The stored value counts, also 0 when it is unset. */
bool isJobLevelPages(sheaf_int_object_s *job) {
    Attr a(job, "job-level-pages");
    int v = 0;
    return sheaf::firstInt(a.get(), &v) && (v == 1 || v == -1);
}

} // namespace sheaf::layout

extern "C" {

/* writeDocuments() - the level writer for each document, unless the job's pages are one run list. */
SHEAF_API void writeDocuments(jdf_template_info_s *context, sheaf_int_object_s *job) {
    sheaf_trace(">> Entering writeDocuments\n");
    sheaf_int_object_s **documents = isJobLevelPages(job) ? nullptr : getDocuments(job);
    for (int i = 0; documents && documents[i]; ++i)
        writeAbstractJobDocPageAttributes(context, documents[i], nullptr, formatInt(i).c_str());
    sheaf_trace("<< Leaving writeDocuments\n");
}

/* writePageList() - the job's paginations and colour standard in the run list's PageList. */
SHEAF_API void writePageList(jdf_template_info_s *context, sheaf_int_object_s *job) {
    sheaf_trace(">> entering writePageList\n");
    int standard = 0;
    bool hasStandard = intValue(job, "job-color-standard", &standard);
    std::vector<void *> paginations = objects(job, "job-paginations");
    if (hasStandard || hasValue(job, "job-paginations")) {
        DOMElement *pageList = appendElement(getRunList(context), "PageList");
        for (void *p : paginations) {
            auto *pagination = static_cast<sheaf_int_object_s *>(p);
            DOMElement *data = appendElement(pageList, "PageData");
            if (!data) continue;
            auto range = [&](const char *name, const char *jdf) {
                if (auto *r = static_cast<sheaf_int_range_s *>(firstObject(pagination, name)))
                    traceParserError(setAttr(data, jdf, rangeText(r).c_str()));
            };
            range("pagination-pages-to-paginate", "PageIndex");
            range("pagination-pages", "velacrest:Pages");
            std::string text;
            if (stringValue(pagination, "pagination-start", &text))
                traceParserError(setAttr(data, "velacrest:PageStart", text.c_str()));
            int print = 0;
            if (intValue(pagination, "pagination-print", &print))
                if (const char *b = getBooleanString(print)) traceParserError(setAttr(data, "velacrest:PrintPages", b));
            if (stringValue(pagination, "pagination-prefix", &text))
                traceParserError(setAttr(data, "PageLabelPrefix", text.c_str()));
        }
        if (hasStandard) {
            DOMElement *pool = appendElement(pageList, "ColorPool");
            if (standard == 1)
                traceParserError(setAttr(pool, "NoOp", "true"));
            else if (const char *name = getColorStandardString(standard))
                traceParserError(setAttr(pool, "ColorantSetName", name));
        }
    }
    sheaf_trace("<< leaving writePageList\n");
}

} // extern "C"
