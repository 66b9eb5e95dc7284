// Conversions between texts in the user's locale and texts with a period.
#ifndef DIALOGEXT_DECIMAL_SEPARATOR_H
#define DIALOGEXT_DECIMAL_SEPARATOR_H

#include "model/dialogext_export.h"

#include <optional>
#include <string>

// The number the text shows in the user's current locale; none otherwise.
DIALOGEXT_API std::optional<double> VH_numberValue(const std::string &text);
DIALOGEXT_API std::string VH_replaceDecimalSeparatorWithPeriod(const std::string &text);
DIALOGEXT_API std::string VH_replacePeriodWithDecimalSeparator(const std::string &text);
// The number in the locale's decimal style: no grouping, at least one
// integer digit, exactly fractionDigits decimals.
DIALOGEXT_API std::string VH_stringValueForDoubleValue(double number, int fractionDigits);

#endif // DIALOGEXT_DECIMAL_SEPARATOR_H
