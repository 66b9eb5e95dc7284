// JtTimePeriod.h - a JDF duration of the message model: owns a libsheaf
// duration and the text last rendered from it.
#ifndef FERRIX_JT_TIME_PERIOD_H
#define FERRIX_JT_TIME_PERIOD_H

#include "ferrix_export.h"

#include <sheaf_defs.h>
#include <sheaf_value_types.h>

class FERRIX_API JtTimePeriod {
  public:
    // Every constructor throws code 1 for a negative field or text that is
    // not a whole duration ("INF", or P..Y..M..DT..H..M with optional ..S).
    JtTimePeriod(int years, int months, int days, int hours, int minutes);
    JtTimePeriod(int years, int months, int days, int hours, int minutes, int seconds);
    explicit JtTimePeriod(const char *text);
    ~JtTimePeriod();
    JtTimePeriod(const JtTimePeriod &) = delete;
    JtTimePeriod &operator=(const JtTimePeriod &) = delete;

    // toString - the text form, valid until the next call or destruction.
    const char *toString();

    // Setters throw code 1 for a negative value and change nothing then.
    void setYears(int value);
    void setMonths(int value);
    void setDays(int value);
    void setHours(int value);
    void setMinutes(int value);
    void setSeconds(int value);
    int getYears() const;
    int getMonths() const;
    int getDays() const;
    int getHours() const;
    int getMinutes() const;
    // getSeconds - -1 when never set.
    int getSeconds() const;

    // getTimePeriod - the libsheaf duration, still owned by this object.
    const sheaf_time_period_s *getTimePeriod() const;

  private:
    void check(int status);
    sheaf_time_period_s *duration = nullptr;
    char text[SHEAF_TIME_PERIOD_TEXT_SIZE] = {};
};

#endif // FERRIX_JT_TIME_PERIOD_H
