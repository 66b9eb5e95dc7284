#include "OSDepend_import.h"

#include <cstdlib>
#include <new>
#include <vector>

namespace nimbic_engine {

namespace {

const std::size_t kConversionError = static_cast<std::size_t>(-1);
// Room for the longest multibyte form of one character.
const std::size_t kBytesPerCharacter = 4;

} // namespace

bool mbstr2wstr(const std::string &narrow, std::wstring &wide) {
    if (narrow.empty()) {
        wide.clear();
        return true;
    }
    try {
        std::vector<wchar_t> buffer(narrow.size() + 1, L'\0');
        if (std::mbstowcs(buffer.data(), narrow.c_str(), narrow.size()) == kConversionError) {
            wide.clear();
            return false;
        }
        wide.assign(buffer.data());
    } catch (const std::bad_alloc &) {
        return false;
    }
    return true;
}

bool wstr2mbstr(const std::wstring &wide, std::string &narrow) {
    if (wide.empty()) {
        narrow.clear();
        return true;
    }
    try {
        const std::size_t capacity = wide.size() * kBytesPerCharacter;
        std::vector<char> buffer(capacity + 1, '\0');
        if (std::wcstombs(buffer.data(), wide.c_str(), capacity) == kConversionError) {
            narrow.clear();
            return false;
        }
        narrow.assign(buffer.data());
    } catch (const std::bad_alloc &) {
        return false;
    }
    return true;
}

} // namespace nimbic_engine
