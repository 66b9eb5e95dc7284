// Imported special pages: any JSON text into a page dictionary and a record,
// and any text as the array of unconverted item names.
#include "features/JDFImportExport.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);
    QV27T4W8_CLS_JDFImportExportModel::itemNamesFromJson(text);
    auto page = QV27T4W8_CLS_JDFImportExportModel::specialPageFromJson(text);
    if (!page) return 0;
    auto type = page->find("type");
    QV27T4W8_CLS_JDFImportExportModel::VH_createEmptyRecordWithType(type == page->end() ? "" : type->second, *page);
    return 0;
}
