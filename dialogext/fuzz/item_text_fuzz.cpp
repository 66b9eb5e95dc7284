// Item texts: table and display strings split into rows and written back,
// cell escaping, the value macros and character-type texts.
#include "model/Constraint.h"
#include "model/PSDItem.h"
#include "model/TableItem.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);
    // The first line names the columns, the second is the display string,
    // the rest the table string.
    size_t first = text.find('\n');
    std::string columns = text.substr(0, first);
    std::string rest = first == std::string::npos ? "" : text.substr(first + 1);
    size_t second = rest.find('\n');
    std::string display = rest.substr(0, second);
    std::string stored = second == std::string::npos ? "" : rest.substr(second + 1);

    if (VH_unescapedString(VH_escapedString(text)) != text) std::abort();
    auto item = QV27T4W8_CLS_TableItem::tableItemWithName("t", QV27T4W8_CLS_Value::valueWithString(""), true, false,
                                                          1000, columns);
    item->setValue(QV27T4W8_CLS_Value::valueWithString(stored, display));
    auto rows = item->rowList();
    auto again = QV27T4W8_CLS_TableItem::valueBySerializingRows(rows, item->columnNameList());
    item->setValue(again);
    if (item->rowList().size() != rows.size()) std::abort();
    item->swapWithIndex(0, rows.size());
    item->removeRowWithIndex(rows.size() / 2);

    QV27T4W8_CLS_PSDMacroParser::isMacroString(text);
    QV27T4W8_CLS_PSDMacroParser::parseMeasureMacroString(text);
    QV27T4W8_CLS_PSDMacroParser::parseRefitemMacroString(text);
    QV27T4W8_CLS_StringItem::VH_isValidString(stored, columns);
    auto value = QV27T4W8_CLS_Value::valueWithString(text);
    value->doubleValue();
    value->longLongValue();
    return 0;
}
