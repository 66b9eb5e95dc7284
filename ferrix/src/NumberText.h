// NumberText.h - numbers in machine text (JMF, DevCaps) in the C form,
// whatever locale the host process has set, without touching the process's
// or the thread's locale.
#ifndef FERRIX_NUMBER_TEXT_H
#define FERRIX_NUMBER_TEXT_H

#include <string>

namespace number_text {

// printf's "%.*g" of value as the C locale writes it.
std::string general(double value, int precision);

// printf's "%.*f" of value as the C locale writes it.
std::string fixed(double value, int precision);

// strtod as the C locale reads it: the same syntax (leading white space,
// sign, hexadecimal, inf and nan), the same partial reading through end.
double read(const char *text, char **end = nullptr);

} // namespace number_text

#endif // FERRIX_NUMBER_TEXT_H
