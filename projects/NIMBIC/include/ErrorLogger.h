// The error log of libnimbic: records on the standard error stream. After
// each start (initEventSource) at level kEveryError every gated report is
// written, at any other level only the first; generateErrorLog writes every
// time. Whatever its texts hold, a record is one line (the header form with
// both source texts aside): line breaks and other control characters show
// as escapes, a character that is no Unicode scalar value as U+FFFD. Records
// are written in the current locale's character set; a character it cannot
// write shows as an escape ("\u7D19", "\U0001F600") and the rest is kept.
// The narrow texts of generateSHEAFValueErrorLog are read as UTF-8.
#ifndef NIMBIC_ERROR_LOGGER_H
#define NIMBIC_ERROR_LOGGER_H

#include "nimbic_export.h"

#include <map>
#include <string>

class NIMBIC_API ErrorLogger {
  public:
    enum Code {
        kMemoryError = 1001,
        kLoadError = 1002,
        kItemError = 2001,
        kValueError = 2002,
        kSheafError = 2003,
    };

    // Levels of initEventSource.
    enum Level {
        kFirstError = 1,
        kEveryError = 2,
    };

    ErrorLogger();
    ~ErrorLogger();
    ErrorLogger(const ErrorLogger &) = delete;
    ErrorLogger &operator=(const ErrorLogger &) = delete;

    // Records show the second text (the version) and the third (the source
    // name); a null text keeps the earlier one. Keeps the level and re-arms
    // the gate.
    void initEventSource(const wchar_t *name, const wchar_t *version, const wchar_t *source,
                         const wchar_t *extra, unsigned int level);

    // Gated reports; function and line identify the call site and are not
    // shown.
    void generateValueErrorLog(const wchar_t *function, int line, const wchar_t *item,
                               const wchar_t *value);
    void generateSHEAFValueErrorLog(const wchar_t *function, int line, const char *item,
                                    const char *value);
    void generateSHEAFErrorLog(const wchar_t *function, int line);
    void generateMemoryErrorLog(const wchar_t *function, int line);
    void generateLoadErrorLog(const wchar_t *function, int line, const wchar_t *file);
    void generateItemErrorLog(const wchar_t *function, int line, const wchar_t *item);

    // Writes at once, whatever the gate; the category is not shown.
    void generateErrorLog(const wchar_t *function, int line, unsigned short category, int code,
                          const wchar_t *message);
    // The record writer behind every report.
    void generateErrorLog_m(const wchar_t *function, int line, unsigned short category, int code,
                            const wchar_t *message);

    void generatePrintSettingLog(std::map<std::wstring, std::wstring> &settings);

  private:
    // Whether a gated report is written now.
    bool open() const;
    void gated(int code, const std::wstring &message);

    std::wstring name_;
    std::wstring version_;
    std::wstring source_;
    std::wstring extra_;
    unsigned int level_;
    bool written_;
};

// The library's one logger, alive while libnimbic is loaded.
extern NIMBIC_API ErrorLogger _errlogger;

#endif // NIMBIC_ERROR_LOGGER_H
