#include "ExportSupport.h"

#include "ErrorLogger.h"
#include "JobStatus.h"

#include <cmath>

namespace nimbic_engine {

namespace {

#include "export/export_sides.inc"

} // namespace

int twoSidedSides(const std::wstring &duplex) {
    for (const TwoSidedSidesRow &row : kTwoSidedSides)
        if (duplex == row.duplex) return row.sides;
    return 0;
}

std::wstring readItem(JobIF &items, const std::wstring &item, const wchar_t *function, int line) {
    wchar_t buffer[JobIF::ITEM_BUFFER_SIZE] = {};
    items._JobTicketInfo_getItemValue(item.c_str(), buffer, __FILE__, function, line);
    return buffer;
}

void logValueError(const wchar_t *function, int line, const std::wstring &item,
                   const std::wstring &value) {
    _errlogger.generateValueErrorLog(function, line, item.c_str(), value.c_str());
}

bool setList(JobIF &items, sheaf_int_object_s *parent, const char *attribute, const char *valueType,
             const std::vector<void *> &values, const wchar_t *function) {
    if (values.empty()) return false;
    sheaf_int_attr_s *list = nullptr;
    items._SHEAF_newAttribute(&list, attribute, valueType, values[0], __FILE__, function, __LINE__);
    for (std::size_t i = 1; list != nullptr && i < values.size(); ++i)
        items._SHEAF_addValue(list, values[i], __FILE__, function, __LINE__);
    const bool taken = list != nullptr && items.getStatus()->getNimbicStatus() == 0 &&
                       items._SHEAF_set(parent, list, __FILE__, function, __LINE__) == SHEAF_OK;
    destroyAttribute(list);
    return taken;
}

double roundToThousandths(double x) {
    return std::floor(x * 1000.0 + 0.5) / 1000.0;
}

} // namespace nimbic_engine
