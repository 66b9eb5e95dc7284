// Formats numbers for display in the user's locale: plain style, no
// grouping, a multiplier applied first, rounding half to even.
#ifndef PLATFORM_NUMBER_FORMATTER_H
#define PLATFORM_NUMBER_FORMATTER_H

#include <optional>
#include <string>

namespace platform {

class NumberFormatter {
  public:
    // The decimal separator of the user's locale (platform/locale.h).
    NumberFormatter();

    void setMinimumIntegerDigits(int digits) { minIntegerDigits_ = digits; }
    // Formatting keeps only this many of the lowest integer digits.
    void setMaximumIntegerDigits(int digits) { maxIntegerDigits_ = digits; }
    void setMinimumFractionDigits(int digits) { minFractionDigits_ = digits; }
    void setMaximumFractionDigits(int digits) { maxFractionDigits_ = digits; }
    void setMultiplier(double multiplier) { multiplier_ = multiplier; }
    void setDecimalSeparator(std::string separator) { separator_ = std::move(separator); }
    const std::string &decimalSeparator() const { return separator_; }

    // NaN shows as "NaN", infinities as "+∞" and "-∞".
    std::string format(double value) const;
    // The number a text shows, divided by the multiplier: an optional sign,
    // digits and at most one decimal separator of this formatter (no other
    // separator, no grouping), white space around it ignored. Nothing for
    // any other text.
    std::optional<double> parse(const std::string &text) const;

  private:
    int minIntegerDigits_ = 1;
    int maxIntegerDigits_ = 309;
    int minFractionDigits_ = 0;
    int maxFractionDigits_ = 0;
    double multiplier_ = 1.0;
    std::string separator_;
};

} // namespace platform

#endif // PLATFORM_NUMBER_FORMATTER_H
