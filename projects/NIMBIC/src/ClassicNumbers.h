// Numbers in machine text (item values, tickets, JSON texts, catalog
// entries) in the C form, whatever locale the host process has set: a
// decimal point, ASCII blanks, no grouping. Nothing here changes the
// process's or the thread's locale.
#ifndef NIMBIC_CLASSIC_NUMBERS_H
#define NIMBIC_CLASSIC_NUMBERS_H

#include <string>

namespace nimbic_engine::classic_numbers {

// wcstod, wcstol (base 10) and strtol (base 10) as they read in the "C"
// locale: the same syntax, end pointer and errno.
double readDouble(const wchar_t *text, wchar_t **end);
long readLong(const wchar_t *text, wchar_t **end);
long readLong(const char *text, char **end);

// iswspace in the "C" locale.
bool isBlank(wchar_t c);

// The whole text as boost::lexical_cast<double> reads it under the classic
// locale; false, with value untouched, for a text that is not wholly a number.
bool readWholeDouble(const std::string &text, double &value);

// printf's "%.*g" in the "C" locale.
std::string toText(double value, int precision);

} // namespace nimbic_engine::classic_numbers

#endif // NIMBIC_CLASSIC_NUMBERS_H
