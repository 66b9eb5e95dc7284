/*
 * Holds a colour capability as ranges between libsheaf colours plus an optional default, either
 * built up by calls or parsed from text. Each colour sits in a holder, a heap-allocated pointer to
 * the libsheaf object, and ownership of the holder moves to this object when it is added. The
 * shared holder_ranges helpers do the storing, checking and releasing, with RangeRGB::releaseRGB
 * passed in as the way to free a holder.
 */
#include "CapRGBType.h"

#include "HolderRanges.h"
#include "NumericCapability.h"
#include "Util.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <utility>

const std::string CapRGBType::DELIMITER = " ";
const std::string CapRGBType::RANGE = "~";

namespace {

const std::size_t kComponents = 3;

using Guard = holder_ranges::Guard<sheaf_RGB_s>;

// As atoi reads: leading digits with an optional sign, 0 for no number;
// clamped instead of overflowing.
int readInt(const std::string &text) {
    const long value = std::strtol(text.c_str(), nullptr, 10);
    // Matters where long is wider than int; where both have the same size, strtol has already
    // stopped at the limit.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// A new holder of a colour, or null when libsheaf refuses it.
sheaf_RGB_s **makeColour(const int *values) {
    sheaf_RGB_s *colour = nullptr;
    if (newRGB(&colour, values[0], values[1], values[2]) != 0 || colour == nullptr) return nullptr;
    return new sheaf_RGB_s *(colour);
}

std::string replaceAll(std::string text, const std::string &from, const std::string &to) {
    // The search resumes after the inserted text, so the loop ends even if the replacement
    // contains the searched text.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

} // namespace

CapRGBType::CapRGBType(LocalizedString *name) : CapAttribute(EAttrType::INTEGER_TYPE, name) {}

CapRGBType::CapRGBType(std::string name) : CapAttribute(EAttrType::INTEGER_TYPE, std::move(name)) {}

CapRGBType::CapRGBType(LocalizedString *name, std::string allowedValues, std::string defaultValue)
    : CapAttribute(EAttrType::INTEGER_TYPE, name) {
    // The destructor does not run for an object whose constructor throws, so what read has stored
    // so far must be released here.
    try {
        read(allowedValues, defaultValue);
    } catch (...) {
        holder_ranges::releaseAll(ranges, this->defaultValue, RangeRGB::releaseRGB);
        throw;
    }
}

void CapRGBType::read(const std::string &allowed, const std::string &defaults) {
    std::vector<std::string> tokens;
    // Blanks around the tilde are removed first so that one token stands for one component: "0 ~
    // 255 10 20" becomes "0~255", "10" and "20", giving low 0, 10, 20 and high 255, 10, 20.
    Util::tokenize(Util::trim(replaceAll(allowed, " " + RANGE + " ", RANGE)), tokens, DELIMITER);
    // Only whole groups of three; a trailing part is ignored.
    for (std::size_t group = 0; group + kComponents <= tokens.size(); group += kComponents) {
        int low[kComponents];
        int high[kComponents];
        bool complete = true;
        for (std::size_t k = 0; k < kComponents; ++k) {
            const std::string &token = tokens[group + k];
            const std::size_t tilde = token.find(RANGE);
            if (tilde == std::string::npos) {
                // A component without a tilde has the same low and high value.
                low[k] = high[k] = readInt(token);
                continue;
            }
            // A tilde with nothing behind it spoils the whole group of three, but later groups are
            // still read. A missing number before the tilde reads as 0.
            if (tilde + RANGE.size() >= token.size()) complete = false;
            low[k] = readInt(token.substr(0, tilde));
            high[k] = readInt(token.substr(tilde + RANGE.size()));
        }
        if (!complete) continue;
        // The guards own the holders until addRange has returned, so a refused colour or an
        // exception does not leak the other one.
        Guard lower(makeColour(low), RangeRGB::releaseRGB);
        Guard upper(makeColour(high), RangeRGB::releaseRGB);
        if (lower.get() == nullptr || upper.get() == nullptr) continue;
        addRange(lower.get(), upper.get());
        // From here the stored range owns both holders; without the hand-over the guards would
        // free them at the end of this pass.
        lower.handOver();
        upper.handOver();
    }
    if (defaults.empty()) return;
    std::vector<std::string> parts;
    Util::tokenize(defaults, parts, DELIMITER);
    // Fewer than three numbers leave the default unset; tokens after the third are ignored.
    if (parts.size() < kComponents) return;
    const int values[kComponents] = {readInt(parts[0]), readInt(parts[1]), readInt(parts[2])};
    setDefault(makeColour(values));
}

CapRGBType::~CapRGBType() { holder_ranges::releaseAll(ranges, defaultValue, RangeRGB::releaseRGB); }

bool CapRGBType::addRange(sheaf_RGB_s **lower, sheaf_RGB_s **upper) {
    return holder_ranges::addRange(ranges, lower, upper);
}

// Both bounds are the same holder, so code that frees bounds has to release it just once.
bool CapRGBType::addValue(sheaf_RGB_s **value) { return addRange(value, value); }

bool CapRGBType::isValid(sheaf_RGB_s **value) const { return holder_ranges::isValid(ranges, value); }

std::vector<RangeRGB *> CapRGBType::getRangeList() const {
    return numeric_capability::borrowed(ranges);
}

bool CapRGBType::setDefault(sheaf_RGB_s **value) {
    return holder_ranges::setDefault(ranges, defaultValue, defaultSet, value, RangeRGB::releaseRGB);
}

sheaf_RGB_s **CapRGBType::getDefault() const { return defaultValue; }

bool CapRGBType::hasDefault() const { return defaultSet; }

std::string CapRGBType::getDefaultString() const { return std::string(); }

std::string CapRGBType::getAllowedValueList() const { return holder_ranges::allowedValueList(ranges); }
