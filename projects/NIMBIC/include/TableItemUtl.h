// Decoder of table texts: rows ended by ";", cells separated by ":", with
// backslash escapes inside cells (\\ for a backslash, \c for ":", \r for ";").
#ifndef NIMBIC_TABLE_ITEM_UTL_H
#define NIMBIC_TABLE_ITEM_UTL_H

#include "nimbic_export.h"

#include <string>
#include <vector>

class NIMBIC_API TableItemUtl {
  public:
    TableItemUtl() = delete;

    // Resolves the escapes; an unknown escape and a trailing lone backslash
    // are dropped.
    static std::wstring Unescape(const std::wstring &cell);
    static std::vector<std::wstring> DecodeRow(const std::wstring &row);
    static std::vector<std::vector<std::wstring>> DecodeTable(const std::wstring &table);
};

#endif // NIMBIC_TABLE_ITEM_UTL_H
