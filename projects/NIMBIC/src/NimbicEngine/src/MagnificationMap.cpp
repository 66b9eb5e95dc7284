#include "MagnificationMap.h"

#include "ClassicNumbers.h"
#include "KeywordConverter.h"
#include "OSDepend_import.h"
#include "TextConversion.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace nimbic_engine {

namespace {

const char kEntryEnd = ';';
const char kDigitsMark = ':';
// Longer entries are cut to this and end the list: the dialog's item names
// are far shorter.
const std::string::size_type kMaxEntryLength = 254;

// The integer at the start of text as the C library's reader takes it (white
// space, a sign, decimal digits), or false when there is none or it does not
// fit an int. The caller's errno is kept.
bool leadingInt(const std::string &text, int &value) {
    const char *const start = text.c_str();
    char *end = nullptr;
    const int savedErrno = errno;
    errno = 0;
    const long read = classic_numbers::readLong(start, &end);
    const bool fits = end != start && errno != ERANGE && read >= INT_MIN && read <= INT_MAX;
    errno = savedErrno;
    if (fits) value = static_cast<int>(read);
    return fits;
}

} // namespace

boost::shared_ptr<MagnificationMap> MagnificationMap::m_instance;

boost::shared_ptr<MagnificationMap> MagnificationMap::getInstance(const wchar_t *text) {
    if (text != nullptr) {
        // Every text the dialog hands over is the current one.
        if (m_instance)
            *m_instance = MagnificationMap(text);
        else
            m_instance.reset(new MagnificationMap(text));
    } else if (!m_instance) {
        throw std::domain_error("MagnificationMap: Initilizing with no data.");
    }
    return m_instance;
}

MagnificationMap::MagnificationMap(const wchar_t *text) {
    const std::string narrow = text_conversion::toUtf8(text != nullptr ? text : L"");
    std::string::size_type position = 0;
    while (position < narrow.size()) {
        std::string::size_type end = narrow.find(kEntryEnd, position);
        if (end == std::string::npos) end = narrow.size();
        std::string entry = narrow.substr(position, end - position);
        const bool cut = entry.size() > kMaxEntryLength;
        if (cut) entry.resize(kMaxEntryLength);
        position = end + 1;

        const std::string::size_type mark = entry.find(kDigitsMark);
        if (mark == std::string::npos || mark == 0) break;
        int digits = 0;
        const std::wstring psdItem = text_conversion::fromUtf8(entry.substr(0, mark));
        const boost::optional<std::wstring> item =
            varnholt_driver::KeywordConverter::toNimbicItemname(psdItem);
        if (leadingInt(entry.substr(mark + 1), digits) && item) m_digits[*item] = digits;
        if (cut) break;
    }
}

MagnificationMap::~MagnificationMap() = default;

double MagnificationMap::getMagnify(const std::wstring &item) {
    return std::pow(10.0, getDecimalDigit(item));
}

int MagnificationMap::getDecimalDigit(const std::wstring &item) {
    return m_digits[item];
}

std::wstring MagnificationMap::multilplyMagnification(const std::wstring &item, double value) {
    // Fixed notation without decimals: the nearest integer, halves to even.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.setf(std::ios::fixed, std::ios::floatfield);
    text.precision(0);
    text << value * getMagnify(item);
    std::wstring wide;
    mbstr2wstr(text.str(), wide);
    return wide;
}

} // namespace nimbic_engine
