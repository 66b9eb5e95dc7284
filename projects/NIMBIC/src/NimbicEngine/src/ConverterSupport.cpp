#include "ConverterSupport.h"

#include "OSDepend_import.h"

namespace nimbic_engine::convert_support {

const TextRow kUnitRows[3] = {
    {"Millimeters", L"mm"},
    {"Inches", L"inch"},
    {"Points", L"point"},
};

std::wstring wide(const std::string &text) {
    std::wstring out;
    utf8str2wstr(text, out);
    return out;
}

} // namespace nimbic_engine::convert_support
