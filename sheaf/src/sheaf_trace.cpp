/*
 * sheaf_trace.cpp - the trace facility and the control-character switches.
 *
 * Process-wide state without locks: clients set tracing up before they use
 * the library from several threads.
 */
#include "sheaf_internal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

/* Characters 5 to 19 of asctime's text: "Mmm dd hh:mm:ss". */
constexpr size_t kTimeTextStart = 4;
constexpr size_t kTimeTextLength = 15;

int traceLevelFile = -1;
int traceLevelCallback = -1;
int fileTraceEnabled = 0;
int callbackTraceEnabled = 0;
FILE *traceFileStream = nullptr;
sheaf_trace_callback callbackFunction = nullptr;

int16_t enableEncodingFlag = 0;
int16_t enableDecodingFlag = 0;

/* Formats into a string of exactly the needed size; false on a bad format. */
bool formatMessage(std::string &out, const char *format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n < 0) return false;
    try {
        out.resize(static_cast<size_t>(n));
    } catch (...) {
        return false; /* a trace line is dropped, never thrown through C callers */
    }
    std::vsnprintf(&out[0], static_cast<size_t>(n) + 1, format, args);
    return true;
}

void timeText(char (&out)[kTimeTextLength + 1]) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    char buf[64] = {0};
    std::memset(out, ' ', kTimeTextLength);
    out[kTimeTextLength] = '\0';
    if (localtime_r(&now, &local) && asctime_r(&local, buf))
        std::memcpy(out, buf + kTimeTextStart, kTimeTextLength);
}

bool levelPasses(int level) {
    if (!fileTraceEnabled && !callbackTraceEnabled) return false;
    return level == traceLevelFile || level == traceLevelCallback;
}

/* Writes a ready message to the sinks its level reaches. */
int writeTrace(int level, const std::string &message) {
    if (fileTraceEnabled) {
        if (!traceFileStream) return 1;
        char when[kTimeTextLength + 1];
        timeText(when);
        if (level == 0 && traceLevelFile == 0) {
            std::fprintf(traceFileStream, "[%s ] %s \n", when, message.c_str());
            std::fflush(traceFileStream);
        } else if (traceLevelFile == 1) {
            std::fprintf(traceFileStream, "[%s ] %s\n", when, message.c_str());
            std::fflush(traceFileStream);
        }
    }
    if (callbackTraceEnabled && callbackFunction) {
        if ((level == 0 && traceLevelCallback == 0) || traceLevelCallback == 1)
            callbackFunction(message.c_str());
    }
    return 0;
}

} // namespace

extern "C" {

/*
 * enableTraceFile() - trace to a file opened for appending.
 *
 * The level is stored even when the file cannot be opened.
 */
SHEAF_API void enableTraceFile(int level, const char *path) {
    if (level != 0 && level != 1) {
        std::printf("ERROR! - The trace level was not specified for File tracing");
        return;
    }
    traceLevelFile = level;
    if (!path) {
        std::printf("ERROR! - The trace file path was found NULL");
        return;
    }
    if (openTraceFile(path, "a") != 0) {
        std::printf("ERROR! - Unable to open the file!");
        return;
    }
    fileTraceEnabled = 1;
}

SHEAF_API void disableTraceFile(void) {
    closeTraceFile();
    fileTraceEnabled = 0;
    traceLevelFile = -1;
}

SHEAF_API int getTraceFileLevel(void) {
    return traceLevelFile;
}

SHEAF_API void enableTraceCallback(int level, sheaf_trace_callback fn) {
    if (level != 0 && level != 1) {
        std::printf("ERROR! - The trace level was not specified for Callback tracing");
        return;
    }
    traceLevelCallback = level;
    if (!fn) {
        std::printf("ERROR! - Pointer to function not initialized");
        return;
    }
    callbackFunction = fn;
    callbackTraceEnabled = 1;
}

SHEAF_API void disableTraceCallback(void) {
    callbackTraceEnabled = 0;
    traceLevelCallback = -1;
}

SHEAF_API int getTraceCallbackLevel(void) {
    return traceLevelCallback;
}
SHEAF_API int isFileTraceEnabled(void) {
    return fileTraceEnabled;
}
SHEAF_API int isCallBackTraceEnabled(void) {
    return callbackTraceEnabled;
}
SHEAF_API int isTraceEnabled(void) {
    return fileTraceEnabled || callbackTraceEnabled;
}

/* openTraceFile() - (re)open the trace file; 1 when opening fails. */
SHEAF_API int openTraceFile(const char *path, const char *mode) {
    closeTraceFile();
    if (!path || !mode) return 1;
    traceFileStream = std::fopen(path, mode);
    return traceFileStream ? 0 : 1;
}

/*
 * closeTraceFile() - close the trace file; 1 when none is open.
 *
 * File tracing stays switched on but writes nothing until a file is opened.
 */
SHEAF_API int closeTraceFile(void) {
    if (!traceFileStream) return 1;
    int rc = std::fclose(traceFileStream);
    traceFileStream = nullptr;
    return rc;
}

SHEAF_API int do_tracing(void) {
    return std::getenv("DEBUG_SHEAF") != nullptr;
}

/* sheaftrace() - write a message of a level to the sinks; 1 when dropped. */
SHEAF_API int sheaftrace(int level, const char *format, ...) {
    if (!format || !levelPasses(level)) return 1;
    std::string message;
    va_list args;
    va_start(args, format);
    bool ok = formatMessage(message, format, args);
    va_end(args);
    return ok ? writeTrace(level, message) : 1;
}

/* sheaf_trace() - the internal (level 1) trace. */
SHEAF_API void sheaf_trace(const char *format, ...) {
    if (!format || !levelPasses(1)) return;
    std::string message;
    va_list args;
    va_start(args, format);
    bool ok = formatMessage(message, format, args);
    va_end(args);
    if (ok) writeTrace(1, message);
}

/*
 * stripFunctionSignature() - the text after "__cdecl " or the text itself.
 */
SHEAF_API const char *stripFunctionSignature(const char *signature) {
    static const char kCdecl[] = "__cdecl";
    if (!signature) return nullptr;
    const char *p = std::strstr(signature, kCdecl);
    if (!p) return signature;
    p += sizeof kCdecl - 1;
    return *p == ' ' ? p + 1 : p;
}

/*
 * getFunctionName() - a new text: the function name of a signature, up to
 * its "(". The caller frees it with free().
 */
SHEAF_API char *getFunctionName(const char *signature) {
    const char *start = stripFunctionSignature(signature);
    if (!start) return nullptr;
    const char *end = std::strchr(start, '(');
    size_t n = end ? static_cast<size_t>(end - start) : std::strlen(start);
    char *name = static_cast<char *>(std::malloc(n + 1));
    if (!name) return nullptr;
    std::memcpy(name, start, n);
    name[n] = '\0';
    return name;
}

SHEAF_API void setControlCharacterEncoding(int flag) {
    enableEncodingFlag = static_cast<int16_t>(flag);
}
SHEAF_API void setControlCharacterDecoding(int flag) {
    enableDecodingFlag = static_cast<int16_t>(flag);
}
SHEAF_API int16_t getControlCharacterEncodingFlag(void) {
    return enableEncodingFlag;
}
SHEAF_API int16_t getControlCharacterDecodingFlag(void) {
    return enableDecodingFlag;
}

} // extern "C"
