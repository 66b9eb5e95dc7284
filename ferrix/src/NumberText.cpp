// NumberText.cpp - C-form number texts: std::to_chars is printf in the C
// locale, strtod_l with one C locale object reads as strtod does there.
#include "NumberText.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <system_error>

#include <locale.h>

namespace {

// The longest fixed text of a double: sign, 309 integer digits, the point.
const int kFixedOverhead = 1 + 309 + 1;
// The longest "%g" text: sign, point, "e-308" and the digits.
const int kGeneralOverhead = 1 + 1 + 5;

std::string written(double value, std::chars_format form, int precision, int room) {
    std::string text(static_cast<std::size_t>(room), '\0');
    const std::to_chars_result result =
        std::to_chars(&text[0], &text[0] + text.size(), value, form, precision);
    if (result.ec != std::errc()) return std::string();
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}

locale_t cLocale() {
    // Made once; glibc answers "C" with its built-in object, so this never
    // fails in practice.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

} // namespace

namespace number_text {

std::string general(double value, int precision) {
    if (precision < 0) precision = 6;
    return written(value, std::chars_format::general, precision, precision + kGeneralOverhead);
}

std::string fixed(double value, int precision) {
    if (precision < 0) precision = 6;
    return written(value, std::chars_format::fixed, precision, precision + kFixedOverhead);
}

double read(const char *text, char **end) {
    const locale_t c = cLocale();
    return c ? strtod_l(text, end, c) : std::strtod(text, end);
}

} // namespace number_text
