/*
 * Appends time-stamped lines to a log file, opening and closing it on each call, and does nothing
 * while logFile is null or the file cannot be opened.
 */
#include "DevCapUtil.h"

#include <cstdio>
#include <ctime>

namespace {

const char kTimeFormat[] = "%x %X";
const std::size_t kTimeChars = 80;

} // namespace

char *DevCapUtil::logFile = nullptr;

const int DevCapUtil::Graphics = 23;
const int DevCapUtil::LineArt_Text = 11;

void DevCapUtil::OUT(std::string message) {
    const char *path = logFile;
    if (path == nullptr) return;
    std::FILE *file = std::fopen(path, "a");
    if (file == nullptr) return;

    char stamp[kTimeChars] = "";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // If the local time cannot be had, the stamp stays empty and the message is still written.
    if (localtime_r(&now, &local) != nullptr) std::strftime(stamp, sizeof stamp, kTimeFormat, &local);
    std::fprintf(file, "%s : %s\n", stamp, message.c_str());
    std::fflush(file);
    std::fclose(file);
}
