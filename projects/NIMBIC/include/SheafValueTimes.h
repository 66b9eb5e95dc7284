// Points in time and durations of a job ticket.
#ifndef NIMBIC_SHEAF_VALUE_TIMES_H
#define NIMBIC_SHEAF_VALUE_TIMES_H

#include "SheafValueBase.h"

#include <cstdint>

namespace SheafAttrValTypes {

// A point in time kept as UTC seconds with the ticket's UTC offset.
class NIMBIC_API DateTime {
  public:
    // The local seconds are those of the platform's local-time conversion of
    // the ticket's calendar fields.
    DateTime(std::int64_t localSeconds, int offsetSeconds)
        : m_utc(localSeconds - offsetSeconds), m_offset(offsetSeconds) {}
    DateTime(const DateTime &) = default;
    DateTime &operator=(const DateTime &) = default;
    virtual ~DateTime();

    std::int64_t getUTC() const { return m_utc; }
    void setUTC(std::int64_t utc) { m_utc = utc; }
    int getUTCOffset_sec() const { return m_offset; }

    // "2014-05-01T10:00:00+09:00": the ticket's own calendar fields and
    // offset. InvalidValue when the time cannot be broken down.
    std::string str() const;
    bool operator==(const DateTime &other) const { return m_utc == other.m_utc; }
    bool operator!=(const DateTime &other) const { return m_utc != other.m_utc; }

    static DateTime invalidValue();
    static const TypeID typeID;

  private:
    std::int64_t m_utc;
    int m_offset;
};

// The fields of a duration, in the order of its text.
struct NIMBIC_API Tmperiod {
    int years = 0;
    int months = 0;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

class NIMBIC_API TimePeriod {
  public:
    TimePeriod() = default;
    explicit TimePeriod(const Tmperiod &period) : m_period(period) {}
    TimePeriod(const TimePeriod &) = default;
    TimePeriod &operator=(const TimePeriod &) = default;
    virtual ~TimePeriod();

    void set(const Tmperiod &period) { m_period = period; }
    const Tmperiod &get() const { return m_period; }

    // "0000-00-00 00:00:00"
    std::string str() const;
    bool operator==(const TimePeriod &other) const;

    static TimePeriod invalidValue();
    static const TypeID typeID;

  private:
    Tmperiod m_period;
};

extern template class SheafValueContainer<DateTime>;
extern template class SheafValueContainer<TimePeriod>;

} // namespace SheafAttrValTypes

#endif // NIMBIC_SHEAF_VALUE_TIMES_H
