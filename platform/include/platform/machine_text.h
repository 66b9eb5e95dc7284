// Numbers and names as machines write and read them: stored item values,
// property lists, PPD values and keywords. They keep the "C" locale's form
// whatever locale the host has set for what the user sees, and reading them
// never changes the process's or a thread's locale.
#ifndef PLATFORM_MACHINE_TEXT_H
#define PLATFORM_MACHINE_TEXT_H

#include <string>
#include <string_view>

namespace platform {

// std::strtod as it reads under the "C" locale: the same syntax, with "."
// the only decimal point; *end, when end is not null, as strtod sets it.
double strtod_c(const char *text, char **end = nullptr);

// std::to_string(double) as it writes under the "C" locale ("%f").
std::string to_string_c(double value);

// ASCII case mapping: every other byte, those of a multi-byte character
// included, stays as it is.
constexpr char ascii_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string ascii_lowercase(std::string text);

// Whether a and b are the same but for the case of ASCII letters.
bool ascii_equal_ignoring_case(std::string_view a, std::string_view b);

} // namespace platform

#endif // PLATFORM_MACHINE_TEXT_H
