// Util.h - text helpers, checked number parsing, number and time-stamp
// formatting, rotation codes, state-kind codes and status mappings.
#ifndef FERRIX_UTIL_H
#define FERRIX_UTIL_H

#include "ferrix_export.h"

#include <list>
#include <string>
#include <vector>

class LocalizedString;
class RangeDouble;

class FERRIX_API Util {
  public:
    // trim - without leading and trailing blanks, tabs, form feeds,
    // vertical tabs, line feeds and carriage returns.
    static std::string trim(std::string text);
    // trim - without leading and trailing occurrences of c.
    static std::string trim(std::string text, char c);
    static std::string replaceFirst(std::string text, char from, char to);
    // tokenize - appends the non-empty runs free of delimiters.
    static void tokenize(std::string text, std::vector<std::string> &tokens,
                         std::string delimiters);
    static bool endsWith(std::string text, std::string suffix);
    static bool equalsIgnoreCase(std::string a, std::string b);
    // isEmpty - null, empty or only blanks (other whitespace is content).
    static bool isEmpty(const char *text);
    // string2double, string2integer - false and one log line when no number
    // leads the text; value unchanged then.
    static bool string2double(std::string text, double &value);
    static bool string2integer(std::string text, int &value);
    // convertDoubleToString - "%.6f" without trailing zeros, keeping one
    // digit after the point: 2 gives "2.0".
    static std::string convertDoubleToString(double value);
    // getISO8601TimeStamp - local time with its offset from UTC, such as
    // 2015-03-02T14:05:09+01:00.
    static std::string getISO8601TimeStamp();
    // convertRotation - the code 1 to 4 of a 2x2 rotation matrix, else 0.
    static int convertRotation(const double *matrix);
    // convertRotation - appends the code's four matrix values as
    // single-value ranges the caller owns; other codes append nothing.
    static void convertRotation(long code, std::list<RangeDouble *> &ranges);
    // getStateByString - BooleanState 0, NameState 1, EnumerationState 2,
    // StringState 3; anything else throws code 1.
    static int getStateByString(std::string state);
    // setLocalizedString - copies the source's entries into the target
    // (entries without help text or value are not copied).
    static void setLocalizedString(LocalizedString *target, LocalizedString *source);
    static std::string getStatusByStatusDetails(std::string details);
    static std::string getJobPhaseStatusByStatusDetails(std::string details);
    static std::string getJobPhaseStatusByQueueEntryStatus(std::string status);
};

#endif // FERRIX_UTIL_H
