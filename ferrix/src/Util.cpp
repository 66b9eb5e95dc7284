// Util.cpp - the library's small shared helpers.
#include "Util.h"

#include "Constants.h"
#include "DevCapUtil.h"
#include "EStatusDetails.h"
#include "JtRuntimeException.h"
#include "Loc.h"
#include "LocalizedString.h"
#include "NumberText.h"
#include "RangeDouble.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <locale>
#include <map>
#include <sstream>
#include <vector>

namespace {

const char *const WHITESPACE = " \t\f\v\n\r";

struct Rotation {
    int code;
    double m[4];
};

// The rotation codes and their 2x2 matrices a, b, c, d.
const Rotation ROTATIONS[] = {
    {1, {0, -1, 1, 0}},
    {2, {1, 0, 0, 1}},
    {3, {-1, 0, 0, -1}},
    {4, {0, 1, -1, 0}},
};

struct StatusRow {
    const char *details;
    const char *queueEntryStatus;
    const char *jobPhaseStatus;
};

const StatusRow STATUS_BY_DETAILS[] = {
    {EStatusDetails::GOOD, "Running", "InProgress"},
    {EStatusDetails::PROCESSING, "Running", "InProgress"},
    {EStatusDetails::PENDING_PRINTING, "Running", "InProgress"},
    {EStatusDetails::PENDING_PROCESSING, "Running", "InProgress"},
    {EStatusDetails::JOB_COMPLETED_SUCCESSFULLY, "Completed", "Completed"},
    {EStatusDetails::JOB_COMPLETED_WITH_ERRORS, "Completed", "Completed"},
    {EStatusDetails::JOB_COMPLETED_WITH_WARNINGS, "Completed", "Completed"},
    {EStatusDetails::JOB_HELD_ON_CREATE, "Held", "Waiting"},
    {EStatusDetails::JOB_HELD, "Held", "Waiting"},
    {EStatusDetails::JOB_INCOMING, "Waiting", "Waiting"},
    {EStatusDetails::PAUSE, "Waiting", "Stopped"},
    {EStatusDetails::JOB_ABORTED_BY_SYSTEM, "Aborted", "Aborted"},
    {EStatusDetails::JOB_CANCELED_BY_OPERATOR, "Aborted", "Aborted"},
    {EStatusDetails::JOB_CANCELED_BY_USER, "Aborted", "Aborted"},
    {EStatusDetails::JOB_SUSPENDED, "Suspended", "Suspended"},
};

const std::pair<const char *, const char *> JOB_PHASE_BY_QUEUE_ENTRY[] = {
    {"Running", "InProgress"}, {"Completed", "Completed"}, {"Held", "Waiting"},
    {"Waiting", "Waiting"},    {"Aborted", "Aborted"},     {"Suspended", "Suspended"},
};

const StatusRow *findDetails(const std::string &details) {
    for (const StatusRow &row : STATUS_BY_DETAILS)
        if (details == row.details) return &row;
    return nullptr;
}

} // namespace

std::string Util::trim(std::string text) {
    std::string::size_type first = text.find_first_not_of(WHITESPACE);
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(WHITESPACE) - first + 1);
}

std::string Util::trim(std::string text, char c) {
    std::string::size_type first = text.find_first_not_of(c);
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(c) - first + 1);
}

std::string Util::replaceFirst(std::string text, char from, char to) {
    std::string::size_type at = text.find(from);
    if (at != std::string::npos) text[at] = to;
    return text;
}

void Util::tokenize(std::string text, std::vector<std::string> &tokens, std::string delimiters) {
    std::string::size_type start = text.find_first_not_of(delimiters);
    while (start != std::string::npos) {
        std::string::size_type end = text.find_first_of(delimiters, start);
        tokens.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        start = end == std::string::npos ? end : text.find_first_not_of(delimiters, end);
    }
}

bool Util::endsWith(std::string text, std::string suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Names are compared in ASCII: a Turkish locale must not make "i" and "I"
// different letters.
bool Util::equalsIgnoreCase(std::string a, std::string b) {
    if (a.size() != b.size()) return false;
    const auto upper = [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    };
    for (std::string::size_type i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

bool Util::isEmpty(const char *text) {
    if (!text) return true;
    for (; *text; ++text)
        if (*text != ' ') return false;
    return true;
}

// Reads a number from the start of text as a stream does; one log line
// when none is there.
template <typename Number>
bool readNumber(const std::string &text, Number &value, const char *kind, int line) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    Number read{};
    if (!(in >> read)) {
        DevCapUtil::OUT(std::string("Error: parsing ") + kind + " from: " + text + " " + __FILE__ +
                        ":" + std::to_string(line));
        return false;
    }
    value = read;
    return true;
}

bool Util::string2double(std::string text, double &value) {
    double read = 0;
    if (!readNumber(text, read, "double", __LINE__)) return false;
    value = number_text::read(text.c_str());
    return true;
}

bool Util::string2integer(std::string text, int &value) {
    return readNumber(text, value, "int", __LINE__);
}

std::string Util::convertDoubleToString(double value) {
    std::string text = number_text::fixed(value, 6);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.') text.push_back('0');
    }
    return text;
}

std::string Util::getISO8601TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
    // The zone's whole offset, daylight saving included, carries the sign:
    // half an hour west is -00:30.
    long offset = local.tm_gmtoff;
    char sign = offset < 0 ? '-' : '+';
    if (offset < 0) offset = -offset;
    char zone[48];
    std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", sign, offset / 3600, offset % 3600 / 60);
    return std::string(stamp) + zone;
}

int Util::convertRotation(const double *matrix) {
    if (!matrix) return 0;
    for (const Rotation &row : ROTATIONS)
        if (matrix[0] == row.m[0] && matrix[1] == row.m[1] && matrix[2] == row.m[2] &&
            matrix[3] == row.m[3])
            return row.code;
    return 0;
}

void Util::convertRotation(long code, std::list<RangeDouble *> &ranges) {
    for (const Rotation &row : ROTATIONS) {
        if (row.code != code) continue;
        for (double v : row.m)
            ranges.push_back(new RangeDouble(v, v));
        return;
    }
}

void Util::setLocalizedString(LocalizedString *target, LocalizedString *source) {
    if (!target || !source) return;
    for (const auto &entry : source->getLocMap())
        target->addLoc(entry.second->getLang(), entry.second->getHelpText(),
                       entry.second->getLocValue());
}

int Util::getStateByString(std::string state) {
    if (state == Constants::BooleanState) return 0;
    if (state == Constants::NameState) return 1;
    if (state == Constants::EnumerationState) return 2;
    if (state == Constants::StringState) return 3;
    throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST, "unknown state kind");
}

std::string Util::getStatusByStatusDetails(std::string details) {
    const StatusRow *row = findDetails(details);
    return row ? row->queueEntryStatus : "";
}

std::string Util::getJobPhaseStatusByStatusDetails(std::string details) {
    const StatusRow *row = findDetails(details);
    return row ? row->jobPhaseStatus : "";
}

std::string Util::getJobPhaseStatusByQueueEntryStatus(std::string status) {
    for (const auto &row : JOB_PHASE_BY_QUEUE_ENTRY)
        if (status == row.first) return row.second;
    return std::string();
}
