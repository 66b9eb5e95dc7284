/*
 * Holds a setting as text and turns it into numbers, a truth value or an archive on request. The
 * number readers first cut out the leading number and then convert it, with integers going through
 * readInteger and fractions through doubleValue. Nothing is cached, so a changed stored string
 * shows in the next read. Equality and order look at the stored string and leave the display text
 * out.
 */
#include "model/Value.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <typeinfo>

namespace {

// encodeWithCoder and initWithCoder share these keys; changing one makes archives written before
// unreadable or loses their display text.
const char kArchiveString[] = "string";
const char kArchiveLocalized[] = "localizedString";
const char kYes[] = "yes";

// The leading number of a text: white space, sign, digits, fraction and
// exponent, as the platform's conversions read it.
size_t skipDigits(const std::string &text, size_t i) {
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    // Without a digit at the start the same index comes back, which is how callers learn that
    // there were none.
    return i;
}

// From "  -12.5e3x" this takes "-12.5e3", or "-12" when integer is set. Digits on one side of the
// point are enough, so ".5" counts, while "." or a lone sign gives an empty text.
std::string leadingNumber(const std::string &text, bool integer) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t begin = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t end = skipDigits(text, i);
    bool any = end > i;
    if (!integer && end < text.size() && text[end] == '.') {
        size_t fraction = skipDigits(text, end + 1);
        any = any || fraction > end + 1;
        end = fraction;
    }
    if (!any) return "";
    if (!integer && end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        size_t e = end + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
        size_t digits = skipDigits(text, e);
        // The exponent is taken only if digits follow it; "2e+" stays "2".
        if (digits > e) end = digits;
    }
    return text.substr(begin, end - begin);
}

std::int64_t readInteger(const std::string &text) {
    std::string number = leadingNumber(text, true);
    if (number.empty()) return 0;
    bool negative = number[0] == '-';
    // The sign is stepped over because from_chars accepts no "+", and no "-" for an unsigned type.
    const char *begin = number.data() + (number[0] == '+' || negative ? 1 : 0);
    std::uint64_t magnitude = 0;
    auto result = std::from_chars(begin, number.data() + number.size(), magnitude);
    // The negative range reaches one further than the positive one, so the limit depends on the
    // sign.
    const std::uint64_t limit = negative ? std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1
                                         : std::uint64_t(std::numeric_limits<std::int64_t>::max());
    // Two kinds of overflow meet here: numbers too big for 64 unsigned bits, which from_chars
    // reports, and those that fit there but not in the signed type.
    if (result.ec == std::errc::result_out_of_range || magnitude > limit)
        return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    // The magnitude of the smallest value does not fit the signed type, so it cannot be converted
    // and then negated like the others.
    if (negative) return magnitude == limit ? std::numeric_limits<std::int64_t>::min() : -std::int64_t(magnitude);
    return std::int64_t(magnitude);
}

} // namespace

QV27T4W8_CLS_Value::QV27T4W8_CLS_Value(std::string stringValue, std::optional<std::string> localizedValue)
    : stringValue_(std::move(stringValue)), localizedValue_(std::move(localizedValue)) {}

QV27T4W8_CLS_Value::~QV27T4W8_CLS_Value() = default;

ValuePtr QV27T4W8_CLS_Value::initWithString(std::string stringValue) {
    return std::make_shared<QV27T4W8_CLS_Value>(std::move(stringValue));
}

ValuePtr QV27T4W8_CLS_Value::initWithString(std::string stringValue, std::optional<std::string> localizedValue) {
    return std::make_shared<QV27T4W8_CLS_Value>(std::move(stringValue), std::move(localizedValue));
}

ValuePtr QV27T4W8_CLS_Value::valueWithString(std::string stringValue) { return initWithString(std::move(stringValue)); }

ValuePtr QV27T4W8_CLS_Value::valueWithString(std::string stringValue, std::optional<std::string> localizedValue) {
    return initWithString(std::move(stringValue), std::move(localizedValue));
}

ValuePtr QV27T4W8_CLS_Value::valueWithInteger(std::int32_t value, std::optional<std::string> localizedValue) {
    return initWithString(std::to_string(value), std::move(localizedValue));
}

ValuePtr QV27T4W8_CLS_Value::valueWithLong(std::int64_t value, std::optional<std::string> localizedValue) {
    return initWithString(std::to_string(value), std::move(localizedValue));
}

// Clamps the 64-bit result instead of cutting off bits: "3000000000" gives 2147483647.
std::int32_t QV27T4W8_CLS_Value::intValue() const {
    std::int64_t n = readInteger(stringValue_);
    if (n > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (n < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(n);
}

std::int64_t QV27T4W8_CLS_Value::longLongValue() const { return readInteger(stringValue_); }

std::int64_t QV27T4W8_CLS_Value::integerValue() const { return readInteger(stringValue_); }

double QV27T4W8_CLS_Value::doubleValue() const {
    std::string number = leadingNumber(stringValue_, false);
    if (number.empty()) return 0.0;
    // from_chars reads a "-" itself but rejects a "+". It always uses "." as the decimal point,
    // whatever the locale.
    const char *begin = number.data() + (number[0] == '+' ? 1 : 0);
    double value = 0.0;
    auto result = std::from_chars(begin, number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large overflows to infinity, too small underflows to zero.
        bool negative = number[0] == '-';
        size_t e = number.find_first_of("eE");
        // Reading the character after the "e" stays in range, because leadingNumber keeps an
        // exponent only with digits. "1e-999" gives 0 and "-1e999" gives minus infinity.
        bool tiny = e != std::string::npos && number[e + 1] == '-';
        if (tiny) return negative ? -0.0 : 0.0;
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    return value;
}

float QV27T4W8_CLS_Value::floatValue() const { return static_cast<float>(doubleValue()); }

bool QV27T4W8_CLS_Value::boolValue() const { return stringValue_ == kYes; }

// Orders as text, not as numbers, so "10" comes before "9".
int QV27T4W8_CLS_Value::compare(const QV27T4W8_CLS_Value &other) const {
    int c = stringValue_.compare(other.stringValue_);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

bool QV27T4W8_CLS_Value::isEqual(const QV27T4W8_CLS_Value &other) const {
    // typeid sees the real class of both objects, so a derived value does not equal a base one
    // with the same text.
    return typeid(*this) == typeid(other) && stringValue_ == other.stringValue_;
}

ValuePtr QV27T4W8_CLS_Value::copy() const { return std::make_shared<QV27T4W8_CLS_Value>(stringValue_, localizedValue_); }

std::string QV27T4W8_CLS_Value::description() const { return "QV27T4W8_CLS_Value { \"" + stringValue_ + "\" }"; }

platform::PropertyList QV27T4W8_CLS_Value::encodeWithCoder() const {
    platform::PropertyList archive = platform::PropertyList::dictionary();
    archive.set(kArchiveString, platform::PropertyList(stringValue_));
    // Leaving the key out keeps an absent display text distinct from an empty one in the archive.
    if (localizedValue_) archive.set(kArchiveLocalized, platform::PropertyList(*localizedValue_));
    return archive;
}

ValuePtr QV27T4W8_CLS_Value::initWithCoder(const platform::PropertyList &archive) {
    auto stored = archive.stringForKey(kArchiveString);
    if (!stored) return nullptr;
    return initWithString(*stored, archive.stringForKey(kArchiveLocalized));
}

bool valuesEqual(const ValuePtr &a, const ValuePtr &b) {
    if (!a || !b) return !a && !b;
    return a->isEqual(*b);
}

std::string describe(const ValuePtr &value) { return value ? value->description() : "(null)"; }

std::string describeList(const std::vector<std::string> &descriptions) {
    std::string out = "(\n";
    for (size_t i = 0; i < descriptions.size(); ++i) {
        out += "    " + descriptions[i];
        out += i + 1 < descriptions.size() ? ",\n" : "\n";
    }
    return out + ")";
}
