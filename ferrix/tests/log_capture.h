// A test fixture that points the capability log at a private file for the
// length of one test and reads it back.
#ifndef FERRIX_TESTS_LOG_CAPTURE_H
#define FERRIX_TESTS_LOG_CAPTURE_H

#include "DevCapUtil.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <iterator>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

class LogCapture : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/ferrix_log_XXXXXX";
        const int fd = mkstemp(pattern);
        ASSERT_GE(fd, 0);
        close(fd);
        logPath = pattern;
        DevCapUtil::logFile = &logPath[0];
    }
    void TearDown() override {
        DevCapUtil::logFile = nullptr;
        std::remove(logPath.c_str());
    }
    std::string log() const {
        std::ifstream in(logPath);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string logPath;
};

// How often the part occurs in the text, overlapping occurrences too.
inline std::size_t occurrences(const std::string &text, const std::string &part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The messages of a log, a line each, without their time stamps.
inline std::string messages(const std::string &log) {
    std::istringstream lines(log);
    std::string text;
    for (std::string line; std::getline(lines, line);) {
        const std::string::size_type stamp = line.find(" : ");
        text += (stamp == std::string::npos ? line : line.substr(stamp + 3)) + "\n";
    }
    return text;
}

// The capability log that one call writes.
inline std::string captureLog(const std::function<void()> &call) {
    char pattern[] = "/tmp/ferrix_log_XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0) return "no log";
    close(fd);
    DevCapUtil::logFile = pattern;
    call();
    DevCapUtil::logFile = nullptr;
    std::ifstream in(pattern);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(pattern);
    return text;
}

#endif // FERRIX_TESTS_LOG_CAPTURE_H
