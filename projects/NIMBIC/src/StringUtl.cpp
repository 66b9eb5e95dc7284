#include "StringUtl.h"

#include <cstdlib>
#include <exception>

namespace {

const std::size_t kConversionError = static_cast<std::size_t>(-1);

void splitInto(std::vector<std::wstring> &pieces, const std::wstring &text,
               const std::wstring &separator, bool omitTrailingEmpty) {
    if (separator.empty()) {
        if (!text.empty() || !omitTrailingEmpty) pieces.push_back(text);
        return;
    }
    std::size_t start = 0;
    for (std::size_t found = text.find(separator); found != std::wstring::npos;
         found = text.find(separator, start)) {
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    if (start < text.size())
        pieces.push_back(text.substr(start));
    else if (!omitTrailingEmpty)
        pieces.emplace_back();
}

} // namespace

std::wstring toWideString(const std::string &text) {
    if (text.empty()) return std::wstring();
    const std::size_t length = std::mbstowcs(nullptr, text.c_str(), 0);
    if (length == 0 || length == kConversionError) return std::wstring();
    std::wstring wide(length, L'\0');
    if (std::mbstowcs(&wide[0], text.c_str(), length) != length) return std::wstring();
    return wide;
}

std::string toUtf8String(const std::wstring &text) {
    if (text.empty()) return std::string();
    const std::size_t length = std::wcstombs(nullptr, text.c_str(), 0);
    if (length == 0 || length == kConversionError) return std::string();
    std::string narrow(length, '\0');
    if (std::wcstombs(&narrow[0], text.c_str(), length) != length) return std::string();
    return narrow;
}

std::wstring toWstringFromInt(int value) {
    return std::to_wstring(value);
}

std::vector<std::wstring> splitString(const std::wstring &text, const std::wstring &separator,
                                      bool omitTrailingEmpty) {
    std::vector<std::wstring> pieces;
    splitInto(pieces, text, separator, omitTrailingEmpty);
    return pieces;
}

std::vector<std::wstring> SplitString(const std::wstring &text, const std::wstring &separator,
                                      bool omitTrailingEmpty) {
    std::vector<std::wstring> pieces;
    try {
        splitInto(pieces, text, separator, omitTrailingEmpty);
    } catch (const std::exception &) {
        // The page-range reader works on what could be collected.
    }
    return pieces;
}
