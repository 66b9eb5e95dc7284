/*
 * write_special_sheets.cpp - the special sheets of a job as InsertSheet
 * elements: insert sheets of the runs, interleaves, separator sheets and
 * banner sheets, each with its copies, media, marks and folding.
 */
#include "output_internal.h"

using namespace sheaf::rw;

namespace {

// Writes a job's special sheets as InsertSheet elements, using SheetType, SheetUsage and NoOp to
// tell the kinds apart. Insert sheets of a run arrive with an element the caller has already made,
// while interleaves, separator sheets and banner sheets append their own under the layout
// preparation or disjointing parameters. Insert sheets and interleaves share one helper for
// copies, media, marks and folding; separator and banner sheets add their media themselves. A
// switched-off sheet still gets an element, but only its type and a NoOp mark, without usage,
// media or other details.
const char kInsertSheet[] = "InsertSheet";

/* A new InsertSheet with its SheetType. */
DOMElement *appendInsertSheet(DOMElement *parent, const char *sheetType) {
    // The type is set at once, so callers that stop after marking the sheet NoOp still leave a
    // typed element. Callers must check for null, which is returned when the append fails.
    DOMElement *sheet = appendElement(parent, kInsertSheet);
    if (sheet) traceParserError(setAttr(sheet, "SheetType", sheetType));
    return sheet;
}

/* The media of a sheet written into a new Layout child. */
DOMElement *writeSheetMedia(jdf_template_info_s *context, DOMElement *layout,
                            sheaf_int_object_s *media) {
    // The layout is returned even without media, so a caller can go on to add marks or text to it.
    if (!layout || !media) return layout;
    // The layout is the only parent, followed by a null pointer that ends the list.
    DOMElement *parents[] = {layout, nullptr};
    writeMedia(context, media, parents, nullptr, nullptr);
    return layout;
}

} // namespace

extern "C" {

/*
 * writeInsertSheetChildElements() - copies as a RunList, media and marks
 * in a Layout, and the folding, of an insert sheet or interleave.
 */
SHEAF_API void writeInsertSheetChildElements(jdf_template_info_s *context, DOMElement *element,
                                             sheaf_int_object_s *insertSheet) {
    if (!context || !element || !insertSheet) return;
    int copies = 0;
    // Without a copies value no RunList is appended; with copies = 3 the RunList carries
    // PageCopies "3".
    if (intValue(insertSheet, "insert-sheet-copies", &copies)) {
        if (DOMElement *runList = appendElement(element, "RunList"))
            traceParserError(setAttr(runList, "PageCopies", formatInt(copies).c_str()));
    }
    auto *media = static_cast<sheaf_int_object_s *>(firstObject(insertSheet, "insert-sheet-media"));
    std::vector<void *> marks = objects(insertSheet, "insert-sheet-marks");
    // One Layout serves both media and marks, so it is made when either is present and left out
    // when both are missing.
    if (media || !marks.empty()) {
        DOMElement *layout = writeSheetMedia(context, appendElement(element, "Layout"), media);
        for (void *mark : marks) {
            DOMElement *markObject = appendElement(layout, "MarkObject");
            if (markObject)
                writeMark(context, static_cast<sheaf_int_object_s *>(mark), layout, nullptr, markObject);
        }
    }
    if (hasValue(insertSheet, "insert-sheet-folding")) {
        DOMElement *folding = appendElement(element, "FoldingParams");
        // Called even if the FoldingParams element could not be made, because the callee destroys
        // the attribute handed to it here.
        writeInsertSheetFolding(get(insertSheet, "insert-sheet-folding"), folding);
    }
}

/* writeInsertSheet() - an insert sheet of a run: type, usage and cover. */
SHEAF_API void writeInsertSheet(jdf_template_info_s *context, DOMElement *element,
                                sheaf_int_object_s *insertSheet) {
    if (!context || !element || !insertSheet) return;
    traceParserError(setAttr(element, "SheetType", "InsertSheet"));
    int position = 0, content = 0;
    // A sheet without a position counts as a trailer. The run builder agrees: only position 2
    // places a sheet before a run.
    if (!intValue(insertSheet, "insert-sheet-position", &position)) position = SHEAF_POSITION_TRAILER;
    if (const char *usage = getPositionString(position))
        traceParserError(setAttr(element, "SheetUsage", usage));
    if (intValue(insertSheet, "insert-sheet-content", &content) && content == 3)
        traceParserError(setAttr(element, "DescriptiveName", "Cover"));
    writeInsertSheetChildElements(context, element, insertSheet);
}

/* writeInsertSheetFolding() - "None" switches the folding off; any other
 * type is the fold catalogue. Destroys the attribute. */
SHEAF_API void writeInsertSheetFolding(sheaf_int_attr_s *folding, DOMElement *foldingParams) {
    sheaf_trace(">> entering writeInsertSheetFolding\n");
    // object is borrowed from the attribute, so it must not be used once the attribute is
    // destroyed below.
    auto *object = folding ? static_cast<sheaf_int_object_s *>(sheaf::firstPointer(folding)) : nullptr;
    std::string type;
    if (object && foldingParams && stringValue(object, "folding-type", &type)) {
        if (type == "None")
            traceParserError(setAttr(foldingParams, "NoOp", "true"));
        else
            traceParserError(setAttr(foldingParams, "FoldCatalog", type.c_str()));
    }
    // Reached on every path, including a null element or a missing type, so the caller must not
    // use or destroy the attribute afterwards.
    destroyAttribute(folding);
    sheaf_trace("<< leaving writeInsertSheetFolding\n");
}

/* writeInterleaves() - the job's interleaved sheets in LayoutPreparationParams. */
SHEAF_API void writeInterleaves(jdf_template_info_s *context, sheaf_int_object_s *job) {
    if (!context || !job) return;
    Attr sheets(job, "job-insert-sheets");
    if (!sheets.get()) return;
    for (void *entry : sheets.pointers()) {
        auto *sheet = static_cast<sheaf_int_object_s *>(entry);
        // The counterpart of the run builder, which skips interleaves when it places insert sheets
        // into runs. Both tests must stay in step, or a sheet would be written twice or not at
        // all.
        if (!isInterleave(sheet)) continue;
        // Zero matches none of the cases tested below: content 0 gives no SheetFormat and position
        // 0 gives "Interleaved".
        int content = 0, position = 0;
        intValue(sheet, "insert-sheet-content", &content);
        intValue(sheet, "insert-sheet-position", &position);
        sheaf_trace("adding %s\n", kInsertSheet);
        DOMElement *element = appendInsertSheet(getLayoutPreparationParams(context), "SeparatorSheet");
        if (!element) continue;
        // Content 4 means switched off: the element is marked and the loop goes on with the next
        // sheet.
        if (content == 4) {
            traceParserError(setAttr(element, "velacrest:NoOp", "true"));
            continue;
        }
        // Limits the interleave to certain sheets; without a value no index is written.
        Attr index(sheet, "insert-sheet-sheets");
        if (index.isSet())
            traceParserError(setAttr(element, "velacrest:SheetIndex", rangeListText(index.get()).c_str()));
        traceParserError(setAttr(element, "SheetUsage", position == 2 ? "InterleavedBefore" : "Interleaved"));
        if (content == 1) traceParserError(setAttr(element, "SheetFormat", "Blank"));
        if (content == 2) traceParserError(setAttr(element, "SheetFormat", "Duplicate"));
        writeInsertSheetChildElements(context, element, sheet);
    }
}

/*
 * writeSeparatorSheets() - job sheets (trailer, header, switched off) in
 * LayoutPreparationParams, the others in the Disjointing of
 * DigitalPrintingParams.
 */
SHEAF_API void writeSeparatorSheets(jdf_template_info_s *context, sheaf_int_attr_s *separatorSheets) {
    if (!context) return;
    sheaf_trace(">> entering writeSeparatorSheets\n");
    for (void *entry : valuesOf(separatorSheets)) {
        auto *sheet = static_cast<sheaf_int_object_s *>(entry);
        int type = 0;
        // The type selects both the parent and the usage, so a sheet without one is skipped before
        // anything is appended.
        if (!intValue(sheet, "separator-sheet-type", &type)) continue;
        // Types 1, 2 and 4 go to the layout preparation parameters. The rest, including the
        // switched-off type 5, go to the disjointing, and only the chosen parent is asked for.
        bool jobSheet = type == 1 || type == 2 || type == 4;
        DOMElement *element = jobSheet ? appendInsertSheet(getLayoutPreparationParams(context), "JobSheet")
                                       : appendInsertSheet(getDPPDisjoint(context), "SeparatorSheet");
        if (!element) continue;
        if (type == 4 || type == 5) {
            traceParserError(setAttr(element, "velacrest:NoOp", "true"));
            continue;
        }
        // Types 4 and 5 have already left the loop body, so "Slip" covers whatever is not 1, 2 or
        // 3.
        const char *usage = type == 3 ? "SlipCopy" : type == 2 ? "Header" : type == 1 ? "Trailer" : "Slip";
        traceParserError(setAttr(element, "SheetUsage", usage));
        int amount = 0;
        // The amount is read for slip copies only: type 3 with amount 10 writes "10", while any
        // other type ignores the attribute.
        if (type == 3 && intValue(sheet, "separator-sheet-amount", &amount))
            traceParserError(setAttr(element, "velacrest:SeparatorAmount", formatInt(amount).c_str()));
        if (auto *media = static_cast<sheaf_int_object_s *>(firstObject(sheet, "separator-sheet-media"))) {
            sheaf_trace("adding %s\n", "Layout");
            writeSheetMedia(context, appendElement(element, "Layout"), media);
        }
    }
    sheaf_trace("<< leaving writeSeparatorSheets\n");
}

/*
 * writeBannerSheets() - the banner sheets as job sheets of
 * LayoutPreparationParams; a switched-off banner sheet ends the list.
 */
SHEAF_API void writeBannerSheets(jdf_template_info_s *context, sheaf_int_attr_s *bannerSheets) {
    if (!context) return;
    sheaf_trace(">> entering writeBannerSheets\n");
    for (void *entry : valuesOf(bannerSheets)) {
        auto *sheet = static_cast<sheaf_int_object_s *>(entry);
        int type = 0;
        if (!intValue(sheet, "banner-sheet-type", &type)) continue;
        DOMElement *element = appendElement(getLayoutPreparationParams(context), kInsertSheet);
        if (!element) continue;
        traceParserError(setAttr(element, "velacrest:BannerSheet", "true"));
        traceParserError(setAttr(element, "SheetType", "JobSheet"));
        // Unlike a switched-off separator sheet, this one stops the loop: types 1, 3, 2 give a
        // trailer and a NoOp sheet, and the header is never written.
        if (type == 3) {
            traceParserError(setAttr(element, "velacrest:NoOp", "true"));
            break;
        }
        /* Types without a usage keyword repeat the sheet type. */
        const char *usage = type == 1 ? "Trailer" : type == 2 ? "Header" : "JobSheet";
        traceParserError(setAttr(element, "SheetUsage", usage));
        std::string text;
        bool hasText = stringValue(sheet, "banner-sheet-text", &text);
        auto *media = static_cast<sheaf_int_object_s *>(firstObject(sheet, "banner-sheet-media"));
        // Leaves before the Layout is appended, so a banner sheet with neither text nor media gets
        // no empty one.
        if (!hasText && !media) continue;
        // With text but no media this still yields the Layout, which the text needs as the parent
        // of its Mark.
        DOMElement *layout = writeSheetMedia(context, appendElement(element, "Layout"), media);
        if (hasText) {
            // The text sits two levels down, as the JobFormat of a JobField inside a new Mark.
            DOMElement *field = appendElement(appendElement(layout, "Mark"), "JobField");
            if (field) traceParserError(setAttr(field, "JobFormat", text.c_str()));
        }
    }
    sheaf_trace("<< leaving writeBannerSheets\n");
}

} // extern "C"
