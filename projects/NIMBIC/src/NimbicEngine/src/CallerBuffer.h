// Delivery of the settings store's texts into buffers its callers own.
#ifndef NIMBIC_CALLER_BUFFER_H
#define NIMBIC_CALLER_BUFFER_H

#include <string>

namespace nimbic_engine::caller_buffer {

// Copies value into a buffer of capacity wide characters, terminator
// included; a value that does not fit is delivered as the empty text.
void copyValue(const std::wstring &value, wchar_t *buffer, int capacity);

// The second half of a two-call read: length holds the buffer's capacity and
// receives the text's length plus 1; the text is copied only when a buffer
// is given and it fits, and nothing is written otherwise.
void copyVariableText(const std::wstring &text, wchar_t *buffer, int &length);

} // namespace nimbic_engine::caller_buffer

#endif // NIMBIC_CALLER_BUFFER_H
