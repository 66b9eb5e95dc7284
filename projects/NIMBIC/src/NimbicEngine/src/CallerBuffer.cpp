#include "CallerBuffer.h"

#include "ConvertToMac.h"

namespace nimbic_engine::caller_buffer {

void copyValue(const std::wstring &value, wchar_t *buffer, int capacity) {
    if (buffer == nullptr || capacity <= 0) return;
    if (value.size() < static_cast<std::size_t>(capacity))
        wcscpy_s(buffer, static_cast<std::size_t>(capacity), value.c_str());
    else
        buffer[0] = L'\0';
}

void copyVariableText(const std::wstring &text, wchar_t *buffer, int &length) {
    const int capacity = length;
    length = static_cast<int>(text.size() + 1);
    if (buffer != nullptr && capacity >= length)
        wcscpy_s(buffer, static_cast<std::size_t>(capacity), text.c_str());
}

} // namespace nimbic_engine::caller_buffer
