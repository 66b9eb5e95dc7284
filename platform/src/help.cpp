/*
 * Records help book registrations and requested help anchors in memory, and separately turns file
 * URLs into paths. One mutex guards the shared manager's lists and its refusing flag, and the
 * getters return copies, so callers can walk them without the lock. Opening an anchor only records
 * it.
 */
#include "platform/help.h"

#include <cctype>

namespace platform {

const char kHelpBookNameKey[] = "CFBundleHelpBookName";

HelpManager &HelpManager::shared() {
    static HelpManager manager;
    return manager;
}

// Returns false and records nothing while refusing, or when the bundle's book name is absent or
// empty. Repeated registrations are all kept.
bool HelpManager::registerBooks(const Bundle &bundle) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::optional<std::string> book = bundle.infoString(kHelpBookNameKey);
    if (refusing_ || !book || book->empty()) return false;
    registrations_.push_back({bundle.path(), *book});
    return true;
}

std::vector<HelpManager::Registration> HelpManager::registrations() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return registrations_;
}

void HelpManager::setRefusing(bool refusing) {
    std::lock_guard<std::mutex> lock(mutex_);
    refusing_ = refusing;
}

void HelpManager::openHelpAnchor(const std::string &anchor, const std::string &book) {
    std::lock_guard<std::mutex> lock(mutex_);
    anchors_.emplace_back(anchor, book);
}

std::vector<std::pair<std::string, std::string>> HelpManager::openedAnchors() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return anchors_;
}

void HelpManager::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    registrations_.clear();
    anchors_.clear();
    refusing_ = false;
}

std::optional<std::string> file_url_path(const std::string &url) {
    static const std::string scheme = "file://";
    if (url.compare(0, scheme.size(), scheme) != 0) return std::nullopt;
    std::string rest = url.substr(scheme.size());
    // "file://localhost/path" and "file:///path" name the same file.
    if (rest.compare(0, 9, "localhost") == 0) rest.erase(0, 9);
    if (rest.empty() || rest[0] != '/') return std::nullopt;
    std::string path;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '%') {
            if (i + 2 >= rest.size() || !std::isxdigit(static_cast<unsigned char>(rest[i + 1])) ||
                !std::isxdigit(static_cast<unsigned char>(rest[i + 2])))
                return std::nullopt;
            const char byte = static_cast<char>(std::stoi(rest.substr(i + 1, 2), nullptr, 16));
            // A zero byte would cut the path short wherever it is used as a C string.
            if (byte == '\0') return std::nullopt;
            path += byte;
            i += 2;
        } else if (rest[i] == '?' || rest[i] == '#') {
            break;
        } else {
            path += rest[i];
        }
    }
    return path;
}

} // namespace platform
