/*
 * Converts between narrow and wide text through the platform layer and splits text at a separator.
 * The platform calls return optionals; narrowToWide and wideToNarrow turn a missing value into
 * false, and the other conversions turn it into empty text, which a caller cannot tell from an
 * empty input. Both public split functions run splitInto and differ only in what they do with an
 * exception.
 */
#include "StringUtl.h"

#include "TextConversion.h"

#include <platform/text_encoding.h>

#include <exception>

namespace {

// Empty pieces inside the text are kept, and omitTrailingEmpty drops just the one after the last
// separator: "a,," split at "," gives "a" and "" with it, and "a", "" and "" without it.
void splitInto(std::vector<std::wstring> &pieces, const std::wstring &text,
               const std::wstring &separator, bool omitTrailingEmpty) {
    // An empty separator would be found at the same place again and again, and the loop below
    // would not end.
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

namespace nimbic_engine::text_conversion {

bool narrowToWide(const std::string &narrow, std::wstring &wide) {
    std::optional<std::wstring> converted = platform::wideFromLocaleText(narrow);
    if (!converted) {
        wide.clear();
        return false;
    }
    // The swap needs no memory, so the output changes only once the conversion has fully
    // succeeded.
    wide.swap(*converted);
    return true;
}

bool wideToNarrow(const std::wstring &wide, std::string &narrow) {
    std::optional<std::string> converted = platform::localeTextFromWide(wide);
    if (!converted) {
        narrow.clear();
        return false;
    }
    narrow.swap(*converted);
    return true;
}

std::wstring fromUtf8(const std::string &utf8) {
    return platform::wideFromUtf8(utf8).value_or(std::wstring());
}

std::string toUtf8(const std::wstring &wide) {
    return platform::utf8FromWide(wide).value_or(std::string());
}

std::string fileName(const std::wstring &name) {
    return platform::fileNameFromWide(name).value_or(std::string());
}

} // namespace nimbic_engine::text_conversion

std::wstring toWideString(const std::string &text) {
    std::wstring wide;
    if (!nimbic_engine::text_conversion::narrowToWide(text, wide)) return std::wstring();
    return wide;
}

std::string toUtf8String(const std::wstring &text) {
    std::string narrow;
    if (!nimbic_engine::text_conversion::wideToNarrow(text, narrow)) return std::string();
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

// Differs from splitString in name only by its capital, but swallows standard exceptions. The
// vector stands outside the try block so that the pieces found before a failure are still
// returned.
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
