#include "SheafValueTimes.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace SheafAttrValTypes {

namespace {

const int kSecondsPerHour = 3600;
const int kSecondsPerMinute = 60;
const int kBaseYear = 1900;

} // namespace

const TypeID DateTime::typeID = TypeID::DateTime;
const TypeID TimePeriod::typeID = TypeID::TimePeriod;

DateTime::~DateTime() = default;

std::string DateTime::str() const {
    // The inverse of the UTC conversion that made the seconds from the
    // ticket's fields, so the printed fields are the ticket's own in any zone.
    std::int64_t local = 0;
    if (__builtin_add_overflow(m_utc, static_cast<std::int64_t>(m_offset), &local))
        throw std::domain_error(ExptMsgInvalidValue);
    const std::time_t seconds = static_cast<std::time_t>(local);
    std::tm fields{};
    if (static_cast<std::int64_t>(seconds) != local || gmtime_r(&seconds, &fields) == nullptr)
        throw std::domain_error(ExptMsgInvalidValue);

    const long long offset = m_offset;
    const long long magnitude = offset < 0 ? -offset : offset;
    char text[96];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02d%c%02lld:%02lld",
                  static_cast<long long>(fields.tm_year) + kBaseYear, fields.tm_mon + 1,
                  fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec,
                  offset < 0 ? '-' : '+', magnitude / kSecondsPerHour,
                  magnitude % kSecondsPerHour / kSecondsPerMinute);
    return text;
}

DateTime DateTime::invalidValue() {
    return DateTime(0, 0);
}

TimePeriod::~TimePeriod() = default;

std::string TimePeriod::str() const {
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", m_period.years,
                  m_period.months, m_period.days, m_period.hours, m_period.minutes,
                  m_period.seconds);
    return text;
}

bool TimePeriod::operator==(const TimePeriod &other) const {
    const Tmperiod &a = m_period;
    const Tmperiod &b = other.m_period;
    return a.years == b.years && a.months == b.months && a.days == b.days && a.hours == b.hours &&
           a.minutes == b.minutes && a.seconds == b.seconds;
}

TimePeriod TimePeriod::invalidValue() {
    Tmperiod marker;
    marker.years = INT_MIN;
    marker.months = INT_MAX;
    marker.days = INT_MIN;
    marker.hours = INT_MAX;
    marker.minutes = INT_MIN;
    marker.seconds = INT_MIN;
    return TimePeriod(marker);
}

template class SheafValueContainer<DateTime>;
template class SheafValueContainer<TimePeriod>;

} // namespace SheafAttrValTypes
