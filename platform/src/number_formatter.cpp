#include "platform/number_formatter.h"

#include "platform/locale.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

// Fixed notation of a double needs at most 309 integer digits.
const int kMaxFractionDigits = 40;
const size_t kBufferSize = 400;

} // namespace

NumberFormatter::NumberFormatter() : separator_(decimal_separator_utf8()) {}

std::string NumberFormatter::format(double value) const {
    value *= multiplier_;
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-\xE2\x88\x9E" : "+\xE2\x88\x9E";
    int maxDigits = std::clamp(maxFractionDigits_, 0, kMaxFractionDigits);
    int minDigits = std::clamp(minFractionDigits_, 0, maxDigits);
    char buffer[kBufferSize];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, maxDigits);
    std::string text(buffer, result.ptr);
    bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(0, 1);
    std::string integer = text.substr(0, text.find('.'));
    std::string fraction = text.find('.') == std::string::npos ? "" : text.substr(text.find('.') + 1);
    while (static_cast<int>(fraction.size()) > minDigits && fraction.back() == '0') fraction.pop_back();
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    while (static_cast<int>(integer.size()) < std::max(minIntegerDigits_, 0)) integer.insert(0, "0");
    bool zero = integer.find_first_not_of('0') == std::string::npos &&
                fraction.find_first_not_of('0') == std::string::npos;
    std::string out = negative && !zero ? "-" : "";
    out += integer;
    if (!fraction.empty()) out += separator_ + fraction;
    return out;
}

} // namespace platform
