#include "platform/machine_text.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace platform {

namespace {

// Made once and never freed: glibc answers "C" with its built-in object.
locale_t c_locale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// The longest "%f" of a double: 309 integer digits, the point, six
// decimals and a sign.
constexpr std::size_t kFixedDigits = 320;

} // namespace

double strtod_c(const char *text, char **end) {
    const locale_t c = c_locale();
    // Without the object (no memory at start) the process's locale reads.
    return c != static_cast<locale_t>(nullptr) ? strtod_l(text, end, c) : std::strtod(text, end);
}

std::string to_string_c(double value) {
    char buffer[kFixedDigits];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

std::string ascii_lowercase(std::string text) {
    for (char &c : text) c = ascii_lower(c);
    return text;
}

bool ascii_equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    return true;
}

} // namespace platform
