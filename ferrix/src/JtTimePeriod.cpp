// JtTimePeriod.cpp - JDF durations over libsheaf's duration record.
#include "JtTimePeriod.h"

#include "JtRuntimeException.h"

void JtTimePeriod::check(int status) {
    if (status != 0)
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST, "invalid duration");
}

JtTimePeriod::JtTimePeriod(int years, int months, int days, int hours, int minutes) {
    check(newTimePeriod(&duration, years, months, days, hours, minutes));
    toString();
}

JtTimePeriod::JtTimePeriod(int years, int months, int days, int hours, int minutes, int seconds) {
    check(newTimePeriodWithSeconds(&duration, years, months, days, hours, minutes, seconds));
    toString();
}

JtTimePeriod::JtTimePeriod(const char *text) {
    check(text ? newTimePeriodFromString(&duration, text) : 2);
    toString();
}

JtTimePeriod::~JtTimePeriod() {
    destroyTimePeriod(duration);
}

const char *JtTimePeriod::toString() {
    return toStringTimePeriod(text, duration);
}

void JtTimePeriod::setYears(int value) {
    check(::setYears(duration, value));
}
void JtTimePeriod::setMonths(int value) {
    check(::setMonths(duration, value));
}
void JtTimePeriod::setDays(int value) {
    check(::setDays(duration, value));
}
void JtTimePeriod::setHours(int value) {
    check(::setHours(duration, value));
}
void JtTimePeriod::setMinutes(int value) {
    check(::setMinutes(duration, value));
}
void JtTimePeriod::setSeconds(int value) {
    check(::setSeconds(duration, value));
}

int JtTimePeriod::getYears() const {
    return ::getYears(duration);
}
int JtTimePeriod::getMonths() const {
    return ::getMonths(duration);
}
int JtTimePeriod::getDays() const {
    return ::getDays(duration);
}
int JtTimePeriod::getHours() const {
    return ::getHours(duration);
}
int JtTimePeriod::getMinutes() const {
    return ::getMinutes(duration);
}
int JtTimePeriod::getSeconds() const {
    return ::getSeconds(duration);
}

const sheaf_time_period_s *JtTimePeriod::getTimePeriod() const {
    return duration;
}
