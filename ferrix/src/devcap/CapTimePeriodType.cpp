/*
 * Holds a time-period capability as ranges between libsheaf time periods plus an optional default,
 * added by calls or parsed from text. RangeTimePeriod turns each text into a holder, a pointer to
 * the libsheaf handle, and this object owns the holders it stores. Storing, checking and releasing
 * go through the same holder_ranges helpers for parsed and added values.
 */
#include "CapTimePeriodType.h"

#include "HolderRanges.h"
#include "NumericCapability.h"
#include "Util.h"

#include <utility>

const std::string CapTimePeriodType::DELIMITER = " ";
const std::string CapTimePeriodType::RANGE = "~";

namespace {

const std::size_t kShortestList = 5;
const char kInfinite[] = "INF";

using Guard = holder_ranges::Guard<sheaf_time_period_s>;

} // namespace

CapTimePeriodType::CapTimePeriodType(LocalizedString *name)
    : CapAttribute(EAttrType::TIMEPERIOD_TYPE, name) {}

CapTimePeriodType::CapTimePeriodType(std::string name)
    : CapAttribute(EAttrType::TIMEPERIOD_TYPE, std::move(name)) {}

CapTimePeriodType::CapTimePeriodType(std::string name, std::string allowedValues,
                                     std::string defaultValue)
    : CapAttribute(EAttrType::TIMEPERIOD_TYPE, std::move(name)) {
    // A constructor that throws gets no destructor call, so holders stored before the failure are
    // released here.
    try {
        read(allowedValues, defaultValue);
    } catch (...) {
        holder_ranges::releaseAll(ranges, this->defaultValue, RangeTimePeriod::releaseTimePeriod);
        throw;
    }
}

void CapTimePeriodType::read(const std::string &allowed, const std::string &defaults) {
    std::vector<std::string> tokens;
    // A text under five characters is not split at all, except for INF with or without blanks
    // around it.
    if (allowed.size() >= kShortestList || Util::trim(allowed, ' ') == kInfinite) {
        Util::tokenize(allowed, tokens, DELIMITER);
    }
    for (std::size_t i = 0; i < tokens.size();) {
        // A range takes three tokens, with the tilde standing alone between its bounds. For A, ~,
        // B, C the first pass reads the range A to B and moves to index 3, where C is read as a
        // single value.
        if (i + 2 < tokens.size() && tokens[i + 1] == RANGE) {
            Guard lower(RangeTimePeriod::createTimePeriod(tokens[i]), RangeTimePeriod::releaseTimePeriod);
            Guard upper(RangeTimePeriod::createTimePeriod(tokens[i + 2]),
                        RangeTimePeriod::releaseTimePeriod);
            addRange(lower.get(), upper.get());
            // The guards cover an exception while the second holder is created or the range is
            // added; after that the stored range owns both.
            lower.handOver();
            upper.handOver();
            i += 3;
        } else {
            Guard single(RangeTimePeriod::createTimePeriod(tokens[i]), RangeTimePeriod::releaseTimePeriod);
            // A single value is stored as a range that uses one holder for both bounds.
            addValue(single.get());
            single.handOver();
            i += 1;
        }
    }
    // An empty allowed text still lets the default be read, but one that is filled and yields no
    // tokens does not: "abc" is too short to be split, so its default is ignored.
    const bool readDefault = tokens.empty() ? allowed.empty() : true;
    if (readDefault && !defaults.empty()) {
        setDefault(RangeTimePeriod::createTimePeriod(Util::trim(defaults, ' ')));
    }
}

CapTimePeriodType::~CapTimePeriodType() {
    holder_ranges::releaseAll(ranges, defaultValue, RangeTimePeriod::releaseTimePeriod);
}

bool CapTimePeriodType::addRange(sheaf_time_period_s **lower, sheaf_time_period_s **upper) {
    return holder_ranges::addRange(ranges, lower, upper);
}

bool CapTimePeriodType::addValue(sheaf_time_period_s **value) { return addRange(value, value); }

bool CapTimePeriodType::isValid(sheaf_time_period_s **value) const {
    return holder_ranges::isValid(ranges, value);
}

std::vector<RangeTimePeriod *> CapTimePeriodType::getRangeList() const {
    return numeric_capability::borrowed(ranges);
}

// The previous default and the release function are passed along so that the helper can deal with
// the holder being replaced.
bool CapTimePeriodType::setDefault(sheaf_time_period_s **value) {
    return holder_ranges::setDefault(ranges, defaultValue, defaultSet, value,
                                     RangeTimePeriod::releaseTimePeriod);
}

sheaf_time_period_s **CapTimePeriodType::getDefault() const { return defaultValue; }

bool CapTimePeriodType::hasDefault() const { return defaultSet; }

std::string CapTimePeriodType::getDefaultString() const {
    // Tests the pointer rather than defaultSet because the holder is dereferenced next.
    return defaultValue == nullptr ? std::string() : RangeTimePeriod::text(*defaultValue);
}

std::string CapTimePeriodType::getAllowedValueList() const {
    return holder_ranges::allowedValueList(ranges);
}
