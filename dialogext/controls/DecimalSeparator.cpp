/*
 * Reads and writes numbers in the user's locale, and swaps that locale's decimal separator with a
 * period by plain text replacement.
 */
#include "controls/DecimalSeparator.h"

#include "controls/VHViewIF.h"

#include <platform/locale.h>
#include <platform/number_formatter.h>

#include <algorithm>

std::optional<double> VH_numberValue(const std::string &text) {
    return platform::NumberFormatter().parse(text);
}

std::string VH_replaceDecimalSeparatorWithPeriod(const std::string &text) {
    return replaceAll(text, platform::decimal_separator_utf8(), ".");
}

std::string VH_replacePeriodWithDecimalSeparator(const std::string &text) {
    return replaceAll(text, ".", platform::decimal_separator_utf8());
}

std::string VH_stringValueForDoubleValue(double number, int fractionDigits) {
    platform::NumberFormatter formatter;
    // Limits the count to 0 to 30, so -2 gives no decimals and 40 gives 30. The equal minimum and
    // maximum below then fix it.
    const int digits = std::clamp(fractionDigits, 0, 30);
    formatter.setMinimumIntegerDigits(1);
    formatter.setMinimumFractionDigits(digits);
    formatter.setMaximumFractionDigits(digits);
    return formatter.format(number);
}
