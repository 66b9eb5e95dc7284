#include "OSDepend_import.h"

#include "TextConversion.h"

#include <new>

namespace nimbic_engine {

bool mbstr2wstr(const std::string &narrow, std::wstring &wide) {
    try {
        return text_conversion::narrowToWide(narrow, wide);
    } catch (const std::bad_alloc &) {
        return false;
    }
}

bool wstr2mbstr(const std::wstring &wide, std::string &narrow) {
    try {
        return text_conversion::wideToNarrow(wide, narrow);
    } catch (const std::bad_alloc &) {
        return false;
    }
}

} // namespace nimbic_engine
