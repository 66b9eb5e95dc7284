#include "SimpleJsonMap.h"

#include "ClassicNumbers.h"
#include "JsonText.h"
#include "OSDepend_import.h"

#include <boost/lexical_cast.hpp>

#include <cfloat>
#include <climits>

namespace nimbic_engine {

namespace {

const wchar_t kQuotes[] = L"\"'";
const wchar_t kBlanks[] = L" \t";
// Texts made of these alone are integers and belong to the int kind.
const char kIntegerCharacters[] = "0123456789-+";
const int kDoubleDigits = 17;

// The unquoted text of a value as a narrow text, or false when the value is
// quoted (a string) and so of no number kind.
bool unquotedNarrow(const std::wstring &text, std::string &narrow) {
    bool quoted = false;
    const std::wstring trimmed = trim_wstr(text, quoted);
    if (quoted) return false;
    wstr2mbstr(trimmed, narrow);
    return true;
}

template <class T> T readWhole(const std::string &narrow, const T &invalid) {
    try {
        return boost::lexical_cast<T>(narrow);
    } catch (const boost::bad_lexical_cast &) {
        return invalid;
    }
}

// A number in a JSON text has a decimal point whatever the locale.
template <> double readWhole(const std::string &narrow, const double &invalid) {
    double value = invalid;
    classic_numbers::readWholeDouble(narrow, value);
    return value;
}

} // namespace

std::wstring::const_iterator nextUnquotedMarker(std::wstring::const_iterator first,
                                                std::wstring::const_iterator last, wchar_t marker) {
    bool inQuotes = false;
    for (; first != last; ++first) {
        if (*first == kQuotes[0] || *first == kQuotes[1])
            inQuotes = !inQuotes;
        else if (*first == marker && !inQuotes)
            return first;
    }
    return last;
}

std::wstring trim_wstr(const std::wstring &text, bool &quoted) {
    quoted = false;
    const std::wstring::size_type first = text.find_first_of(kQuotes);
    if (first != std::wstring::npos) {
        quoted = true;
        const std::wstring::size_type last = text.find_last_of(kQuotes);
        return last == first ? std::wstring() : text.substr(first + 1, last - first - 1);
    }
    const std::wstring::size_type begin = text.find_first_not_of(kBlanks);
    if (begin == std::wstring::npos) return std::wstring();
    const std::wstring::size_type end = text.find_last_not_of(kBlanks);
    return text.substr(begin, end - begin + 1);
}

std::wstring JsonValType_traits<std::wstring>::convert2JsonVal(const std::wstring &text) {
    bool quoted = false;
    const std::wstring value = trim_wstr(text, quoted);
    return quoted ? value : invalidValue(value);
}

const std::wstring &JsonValType_traits<std::wstring>::invalidValue(const std::wstring &) {
    static const std::wstring marker;
    return marker;
}

std::wstring JsonValType_traits<std::wstring>::convert2Wstr(const std::wstring &value) {
    return json_text::quoted(value);
}

int JsonValType_traits<int>::convert2JsonVal(const std::wstring &text) {
    std::string narrow;
    if (!unquotedNarrow(text, narrow)) return invalidValue(0);
    return readWhole(narrow, invalidValue(0));
}

const int &JsonValType_traits<int>::invalidValue(const int &) {
    static const int marker = INT_MIN;
    return marker;
}

std::wstring JsonValType_traits<int>::convert2Wstr(const int &value) {
    std::wstring wide;
    mbstr2wstr(std::to_string(value), wide);
    return wide;
}

double JsonValType_traits<double>::convert2JsonVal(const std::wstring &text) {
    std::string narrow;
    if (!unquotedNarrow(text, narrow)) return invalidValue(0);
    if (narrow.find_first_not_of(kIntegerCharacters) == std::string::npos) return invalidValue(0);
    return readWhole(narrow, invalidValue(0));
}

const double &JsonValType_traits<double>::invalidValue(const double &) {
    static const double marker = -DBL_MAX;
    return marker;
}

std::wstring JsonValType_traits<double>::convert2Wstr(const double &value) {
    // printf's %.17g, with a decimal point whatever the locale.
    std::wstring wide;
    if (!mbstr2wstr(classic_numbers::toText(value, kDoubleDigits), wide))
        return convert2Wstr(invalidValue(0));
    return wide;
}

template class SimpleJsonMap<std::wstring>;
template class SimpleJsonMap<int>;
template class SimpleJsonMap<double>;

} // namespace nimbic_engine
