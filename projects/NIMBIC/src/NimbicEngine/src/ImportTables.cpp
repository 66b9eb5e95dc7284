/*
 * Serves the lookup rows and paper sizes compiled in from two included lists. Each lookup scans
 * the whole row array and builds a new map, which is empty when no row carries the table name.
 */
#include "ImportTables.h"

#include <cstdlib>
#include <cstring>

namespace nimbic_engine::import_tables {

namespace {

struct LookupRow {
    const char *table;
    const char *key;
    const wchar_t *value;
};

const LookupRow kLookups[] = {
#include "import/import_lookups.inc"
};

const PaperSizeRow kPaperSizes[] = {
#include "import/import_sizes.inc"
};

} // namespace

// Of two rows with the same key the first one stays, because emplace does not overwrite.
std::map<std::string, std::wstring> textTable(const char *table) {
    std::map<std::string, std::wstring> rows;
    for (const LookupRow &row : kLookups)
        if (std::strcmp(row.table, table) == 0) rows.emplace(row.key, row.value);
    return rows;
}

// Keys go through atoi, so text that is no number becomes code 0, and the first row of a code
// wins.
std::map<int, std::wstring> codeTable(const char *table) {
    std::map<int, std::wstring> rows;
    for (const LookupRow &row : kLookups)
        if (std::strcmp(row.table, table) == 0) rows.emplace(std::atoi(row.key), row.value);
    return rows;
}

const PaperSizeRow *paperSizes(std::size_t &count) {
    count = sizeof kPaperSizes / sizeof kPaperSizes[0];
    return kPaperSizes;
}

} // namespace nimbic_engine::import_tables
