#include "ClassicNumbers.h"

#include <charconv>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <limits>
#include <locale.h>
#include <locale>
#include <sstream>
#include <wchar.h>
#include <wctype.h>

namespace nimbic_engine::classic_numbers {

namespace {

// Room for "%.*g" of any double at the precisions the library writes
// (17 significant digits at most).
const std::size_t kTextRoom = 64;

// Made once and never freed: the readers may run until the library is
// unloaded. glibc gives "C" without allocating, so it is never null in
// practice; should it be, the process's own conversions serve.
locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

bool sameLetter(char c, char lower) {
    return c == lower || c == lower - 'a' + 'A';
}

bool startsWithWord(const std::string &text, std::size_t at, const char *word) {
    for (; *word != '\0'; ++word, ++at)
        if (at >= text.size() || !sameLetter(text[at], *word)) return false;
    return true;
}

// boost::lexical_cast's own forms of infinity and not-a-number: a sign, then
// "inf" or "infinity" alone, or "nan" alone or with a parenthesised tail,
// in either case.
bool readInfNan(const std::string &text, double &value) {
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative || (!text.empty() && text[0] == '+')) ++at;
    const std::size_t rest = text.size() - at;
    if (rest < 3) return false;
    double read = 0;
    if (startsWithWord(text, at, "nan")) {
        if (rest > 3 && (rest < 5 || text[at + 3] != '(' || text.back() != ')')) return false;
        read = std::numeric_limits<double>::quiet_NaN();
    } else if ((rest == 3 && startsWithWord(text, at, "inf")) ||
               (rest == 8 && startsWithWord(text, at, "infinity"))) {
        read = std::numeric_limits<double>::infinity();
    } else {
        return false;
    }
    value = negative ? -read : read;
    return true;
}

} // namespace

double readDouble(const wchar_t *text, wchar_t **end) {
    const locale_t c = cLocale();
    return c != static_cast<locale_t>(nullptr) ? wcstod_l(text, end, c) : std::wcstod(text, end);
}

long readLong(const wchar_t *text, wchar_t **end) {
    const locale_t c = cLocale();
    return c != static_cast<locale_t>(nullptr) ? wcstol_l(text, end, 10, c)
                                               : std::wcstol(text, end, 10);
}

long readLong(const char *text, char **end) {
    const locale_t c = cLocale();
    return c != static_cast<locale_t>(nullptr) ? strtol_l(text, end, 10, c)
                                               : std::strtol(text, end, 10);
}

bool isBlank(wchar_t ch) {
    const locale_t c = cLocale();
    const wint_t wide = static_cast<wint_t>(ch);
    return (c != static_cast<locale_t>(nullptr) ? iswspace_l(wide, c) : std::iswspace(wide)) != 0;
}

bool readWholeDouble(const std::string &text, double &value) {
    if (readInfNan(text, value)) return true;
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    in.unsetf(std::ios::skipws);
    double read = 0;
    if (!(in >> read) || in.get() != std::char_traits<char>::eof()) return false;
    // Some readers take a dangling exponent ("1e", "1e+"); lexical_cast does not.
    const char last = text.back();
    if (last == 'e' || last == 'E' || last == '+' || last == '-') return false;
    value = read;
    return true;
}

std::string toText(double value, int precision) {
    char text[kTextRoom];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, precision);
    if (written.ec != std::errc()) return std::string();
    return std::string(text, written.ptr);
}

} // namespace nimbic_engine::classic_numbers
