/*
 * Converts doubles to decimal text and back. format() scales by the multiplier, lets to_chars
 * round to the maximum fraction digits, then edits the resulting digit string. parse() goes the
 * other way: it rewrites the text into a plain C-locale number, reads that and divides by the
 * multiplier. Neither direction knows digit grouping, so with "." as separator "1,234" is refused.
 */
#include "platform/number_formatter.h"

#include "platform/locale.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

// Fixed notation of a double needs at most 309 integer digits.
const int kMaxFractionDigits = 40;
// Room for a sign, 309 integer digits, the point and 40 fraction digits, 351 bytes in all, so
// to_chars cannot run out of space.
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
    // A lone "0" goes too, so 0.5 becomes ".5" unless minIntegerDigits_ pads it back.
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    while (static_cast<int>(integer.size()) < std::max(minIntegerDigits_, 0)) integer.insert(0, "0");
    // Drops the leading digits: 1234 with a maximum of 2 gives "34". A negative maximum means no
    // limit.
    if (maxIntegerDigits_ >= 0 && static_cast<int>(integer.size()) > maxIntegerDigits_)
        integer.erase(0, integer.size() - static_cast<size_t>(maxIntegerDigits_));
    // Judged on the digits left after rounding and cutting, so -0.004 at two fraction digits
    // prints without a minus sign.
    bool zero = integer.find_first_not_of('0') == std::string::npos &&
                fraction.find_first_not_of('0') == std::string::npos;
    std::string out = negative && !zero ? "-" : "";
    out += integer;
    if (!fraction.empty()) out += separator_ + fraction;
    return out;
}

std::optional<double> NumberFormatter::parse(const std::string &text) const {
    const size_t first = text.find_first_not_of(" \t\n");
    if (first == std::string::npos) return std::nullopt;
    const size_t last = text.find_last_not_of(" \t\n");
    std::string body = text.substr(first, last - first + 1);
    // In the C locale's form: the formatter's separator becomes ".", and a
    // "." that is not the separator makes the text no number.
    std::string plain;
    bool negative = false;
    size_t i = 0;
    if (body[0] == '-' || body[0] == '+') {
        negative = body[0] == '-';
        i = 1;
    }
    bool digits = false, separator = false;
    while (i < body.size()) {
        // Compared as a whole string because a UTF-8 separator may take several bytes.
        if (!separator_.empty() && body.compare(i, separator_.size(), separator_) == 0) {
            if (separator) return std::nullopt;
            separator = true;
            plain += '.';
            i += separator_.size();
        } else if (body[i] >= '0' && body[i] <= '9') {
            digits = true;
            plain += body[i++];
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    double value = 0;
    auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) return std::nullopt;
    if (negative) value = -value;
    // With separator "," and multiplier 100, "-1,5" becomes 1.5, then -1.5, then -0.015.
    if (multiplier_ != 0 && std::isfinite(multiplier_)) value /= multiplier_;
    return value;
}

} // namespace platform
