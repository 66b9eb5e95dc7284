#include "ExportSupport.h"

#include "ErrorLogger.h"

#include <cmath>

namespace nimbic_engine {

std::wstring readItem(JobIF &items, const std::wstring &item, const wchar_t *function, int line) {
    wchar_t buffer[JobIF::ITEM_BUFFER_SIZE] = {};
    items._JobTicketInfo_getItemValue(item.c_str(), buffer, __FILE__, function, line);
    return buffer;
}

void logValueError(const wchar_t *function, int line, const std::wstring &item,
                   const std::wstring &value) {
    _errlogger.generateValueErrorLog(function, line, item.c_str(), value.c_str());
}

double roundToThousandths(double x) {
    return std::floor(x * 1000.0 + 0.5) / 1000.0;
}

} // namespace nimbic_engine
