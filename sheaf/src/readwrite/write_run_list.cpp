/*
 * write_run_list.cpp - the Run partitions of the document run list: one per
 * run of the job or of each document, each referring to its document's
 * layout element and carrying the run's insert sheets and start pages.
 */
#include "layout_internal.h"

#include "sheaf_keywords.h"

#include <cstdlib>

using namespace sheaf::rw;
using namespace sheaf::layout;
using xercesc::DOMElement;

namespace {

/* A new element in the Run partition run of the run list; NULL on failure (traced). */
DOMElement *addRunElement(jdf_template_info_s *context, const char *name, const char *run) {
    element_info_s info{nullptr, name, run, nullptr};
    parser_result_s r = addRunLvlElement(getRunList(context), &info);
    traceParserError(r);
    return r.code == SHEAF_OK ? info.element : nullptr;
}

void setRunAttr(jdf_template_info_s *context, const char *name, const char *value, const char *run) {
    attribute_value_s attr{name, value, run, nullptr};
    traceParserError(addRunLvlAttr(getRunList(context), &attr));
}

void writeSheets(jdf_template_info_s *context, sheaf_int_object_s **sheets, const char *run) {
    for (size_t i = 0; sheets && sheets[i]; ++i) {
        DOMElement *element = addRunElement(context, "InsertSheet", run);
        if (element) writeInsertSheet(context, element, sheets[i]);
    }
}

/* The runs of one list written, then the list freed. */
void writeAndFree(jdf_template_info_s *context, run_list_s *runs, int number, int perDocument,
                  sheaf_int_object_s ***containers) {
    if (!runs) return;
    writeObjectRuns(context, runs, number, perDocument, containers);
    destroyRunList(runs);
}

} // namespace

extern "C" {

/* addLayoutElementRef() - a LayoutElementRef to id in the Run partition run. */
SHEAF_API int addLayoutElementRef(jdf_template_info_s *context, const char *run, const char *id) {
    element_info_s info{nullptr, "LayoutElementRef", run, nullptr};
    parser_result_s r = addRunLvlElement(getRunList(context), &info);
    if (r.code == SHEAF_OK) r = setAttr(info.element, "rRef", id);
    return r.code;
}

/* writeStartPage() - a blank fill sheet that forces the run onto the start page's side. */
SHEAF_API void writeStartPage(DOMElement *insertSheet, const sheaf_int_start_page_s *startPage) {
    if (!insertSheet || !startPage) return;
    if (getDescription(startPage) != 0)
        if (const char *text = getStartPageDescription(getDescription(startPage)))
            traceParserError(setAttr(insertSheet, "DescriptiveName", text));
    traceParserError(setAttr(insertSheet, "SheetUsage", getSheetSide(startPage) == 1 ? "FillForceBack" : "FillForceFront"));
    traceParserError(setAttr(insertSheet, "SheetType", "FillSheet"));
    traceParserError(setAttr(insertSheet, "SheetFormat", "Blank"));
}

/*
 * writeObjectRuns() - one Run partition per run, numbered on from the runs
 * already written, then the layout element of the runs' document.
 */
SHEAF_API void writeObjectRuns(jdf_template_info_s *context, run_list_s *runs, int documentNumber,
                               int perDocument, sheaf_int_object_s ***containers) {
    if (!context || !runs) return;
    sheaf_trace(">> entering writeObjectRuns\n");
    std::string id = "doc" + formatInt(documentNumber);
    std::string key;
    for (run_s *run = runs->head; run; run = run->next) {
        key = formatInt(getNextRun(context));
        traceParserError(addLayoutElementRef(context, key.c_str(), id.c_str()));
        if (run->frontStartPage) writeStartPage(addRunElement(context, "InsertSheet", key.c_str()), run->frontStartPage);
        if (run->backStartPage) writeStartPage(addRunElement(context, "InsertSheet", key.c_str()), run->backStartPage);
        writeSheets(context, run->before, key.c_str());
        writeSheets(context, run->after, key.c_str());
        std::free(run->before);
        std::free(run->after);
        run->before = run->after = nullptr;
        setRunAttr(context, "Pages", rangeText(run->pages).c_str(), key.c_str());
    }
    if (perDocument == 1 && !key.empty()) setRunAttr(context, "EndOfDocument", "true", key.c_str());
    writeDocumentRef(context, runs->document, id.c_str(), containers);
    sheaf_trace("<< leaving writeObjectRuns\n");
}

/*
 * writeRuns() - the runs of the job (job-level pages) or of each document,
 * with each document's layout element; containers are numbered per ticket.
 */
SHEAF_API void writeRuns(jdf_template_info_s *context, sheaf_int_object_s *job) {
    sheaf_trace(">> entering writeRuns\n");
    auto **containers = static_cast<sheaf_int_object_s **>(std::calloc(1, sizeof(sheaf_int_object_s *)));
    if (!containers) {
        sheaf_trace("containerList allocation failed \n");
        return;
    }
    ContainerIndex index(&containers);
    sheaf_int_object_s **documents = getDocuments(job);
    if (!documents) {
        sheaf_trace("getDocuments() function returned NULL pointer \n");
    } else if (isJobLevelPages(job)) {
        Attr sheets(job, "job-insert-sheets"), starts(job, "job-start-pages");
        run_list_s *runs = getRuns(sheets.get(), starts.get());
        if (runs) runs->document = documents[0];
        writeAndFree(context, runs, 0, 0, &containers);
    } else {
        for (int i = 0; documents[i]; ++i) {
            Attr sheets(documents[i], "document-insert-sheets"), starts(documents[i], "document-start-pages");
            run_list_s *runs = getRuns(sheets.get(), starts.get());
            if (runs) runs->document = documents[i];
            writeAndFree(context, runs, i, 1, &containers);
        }
    }
    std::free(containers);
    sheaf_trace("<< leaving writeRuns\n");
}

} // extern "C"
