/*
 * Decodes a table held in one text, where ";" ends a row, ":" separates cells and a backslash
 * starts an escape. Splitting comes first and unescaping last, so an escaped separator never cuts
 * a cell: "a\cb:c;" gives one row with the cells "a:b" and "c".
 */
#include "TableItemUtl.h"

#include "StringUtl.h"

namespace {

const wchar_t kEscape = L'\\';
const wchar_t kCellSeparator[] = L":";
const wchar_t kRowEnd[] = L";";

} // namespace

std::wstring TableItemUtl::Unescape(const std::wstring &cell) {
    std::wstring text;
    text.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != kEscape) {
            text.push_back(cell[i]);
            continue;
        }
        // A backslash at the very end has nothing to escape and is dropped, as is an unknown
        // escape together with its letter.
        if (++i == cell.size()) break;
        switch (cell[i]) {
        case L'\\':
            text.push_back(L'\\');
            break;
        case L'c':
            text.push_back(L':');
            break;
        case L'r':
            text.push_back(L';');
            break;
        default:
            break;
        }
    }
    return text;
}

std::vector<std::wstring> TableItemUtl::DecodeRow(const std::wstring &row) {
    // Accepts a row with or without its end mark. Empty cells are kept, the last one too, so "a:"
    // gives two cells.
    const std::size_t end = row.rfind(kRowEnd);
    std::vector<std::wstring> cells =
        splitString(end == std::wstring::npos ? row : row.substr(0, end), kCellSeparator, false);
    for (std::wstring &cell : cells)
        cell = Unescape(cell);
    return cells;
}

std::vector<std::vector<std::wstring>> TableItemUtl::DecodeTable(const std::wstring &table) {
    std::vector<std::vector<std::wstring>> rows;
    // Omitting the trailing empty piece keeps the final ";" from adding a row, while "a;;b;" still
    // yields an empty middle row.
    for (const std::wstring &piece : splitString(table, kRowEnd, true))
        rows.push_back(DecodeRow(piece));
    return rows;
}
