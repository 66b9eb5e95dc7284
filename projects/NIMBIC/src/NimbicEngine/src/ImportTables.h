// The lookup tables of the import as the build generates them from data/.
#ifndef NIMBIC_IMPORT_TABLES_H
#define NIMBIC_IMPORT_TABLES_H

#include <cstddef>
#include <map>
#include <string>

namespace nimbic_engine::import_tables {

struct PaperSizeRow {
    const wchar_t *value;
    double width;
    double height;
};

// The rows of one table of import_lookups.tsv, by key.
std::map<std::string, std::wstring> textTable(const char *table);
std::map<int, std::wstring> codeTable(const char *table);
// The standard paper sizes in matching order.
const PaperSizeRow *paperSizes(std::size_t &count);

} // namespace nimbic_engine::import_tables

#endif // NIMBIC_IMPORT_TABLES_H
