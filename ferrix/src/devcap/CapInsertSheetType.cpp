/*
 * Gathers the settings for insert sheets in separate capability objects, which are deleted
 * together with this one. Pages and sheets exclude each other: whichever is set first blocks the
 * other with SHEAF_NOT_SUPPORTED. The remaining parts go to replace() without such a check.
 */
#include "CapInsertSheetType.h"

#include "CompoundComponent.h"
#include "JtRuntimeException.h"

using compound_component::replace;

namespace {

const char kName[] = " ";
const char kMoreRanges[] = "Cannot have another ranges when 0~-1 is already set";
const char kSheetsSet[] = "Cannot set insert sheet pages because insert sheet sheets is already set";
const char kPagesSet[] = "Cannot set insert sheet sheets because insert sheet pages is already set";

[[noreturn]] void refuse(const char *text) {
    throw JtRuntimeException(JtRuntimeException::SHEAF_NOT_SUPPORTED, text);
}

} // namespace

CapInsertSheetType::CapInsertSheetType() : CapAttribute(EAttrType::INSERTSHEET_TYPE, kName) {}

CapInsertSheetType::~CapInsertSheetType() {
    // Parts that were not set are null, and deleting null does nothing.
    delete pages;
    delete sheets;
    delete position;
    delete content;
    delete copies;
    delete media;
}

bool CapInsertSheetType::isInterleaves() const { return interleaves; }
CapIntegerType *CapInsertSheetType::getInsertSheetPages() const { return pages; }
CapIntegerType *CapInsertSheetType::getInsertSheetSheets() const { return sheets; }
CapIntegerType *CapInsertSheetType::getInsertSheetPosition() const { return position; }
CapIntegerType *CapInsertSheetType::getInsertSheetCopies() const { return copies; }
CapIntegerType *CapInsertSheetType::getInsertSheetContent() const { return content; }
CapJtObjType *CapInsertSheetType::getInsertSheetMedia() const { return media; }

// A null argument is ignored. The object is taken over only at the end, so after a refusal it
// still belongs to the caller and the pages set before are unchanged.
void CapInsertSheetType::setInsertSheetPages(CapIntegerType *given) {
    if (given == nullptr) return;
    const std::vector<RangeLong *> ranges = given->getRangeList();
    for (const RangeLong *range : ranges) {
        if (range->getLower() == 0 && range->getUpper() == -1) interleaves = true;
    }
    // The range 0~-1 has to stand alone: a list with just that range passes this test, while 0~-1
    // together with 1~5 is refused.
    if (interleaves && ranges.size() > 1) refuse(kMoreRanges);
    if (sheets != nullptr) refuse(kSheetsSet);
    replace(pages, given);
}

// Mirrors the check in setInsertSheetPages(), so the order of the two calls does not matter: the
// second one is refused. A refused object stays with the caller.
void CapInsertSheetType::setInsertSheetSheets(CapIntegerType *given) {
    if (given == nullptr) return;
    if (pages != nullptr) refuse(kPagesSet);
    replace(sheets, given);
}

// From here on the object belongs to this one and is deleted with it, so the same object must not
// be given to two setters.
void CapInsertSheetType::setInsertSheetPosition(CapIntegerType *c) { replace(position, c); }
void CapInsertSheetType::setInsertSheetContent(CapIntegerType *c) { replace(content, c); }
void CapInsertSheetType::setInsertSheetCopies(CapIntegerType *c) { replace(copies, c); }
void CapInsertSheetType::setInsertSheetMedia(CapJtObjType *c) { replace(media, c); }
