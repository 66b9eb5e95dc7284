// The help manager: where bundles register the help books they carry so
// that a help viewer can show them. Linux has no help registry, so this one
// records what was registered; a test can make it refuse.
#ifndef PLATFORM_HELP_H
#define PLATFORM_HELP_H

#include "platform/bundle.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The information-dictionary key that declares a bundle's help book.
extern const char kHelpBookNameKey[]; // "CFBundleHelpBookName"

class HelpManager {
  public:
    struct Registration {
        std::string bundlePath;
        std::string bookName;
    };

    static HelpManager &shared();

    // Registers the help books of bundle; false when refused (a bundle
    // without a declared help book is refused too).
    bool registerBooks(const Bundle &bundle);

    std::vector<Registration> registrations() const;
    void setRefusing(bool refusing);

    // Shows the page of book that anchor names; recorded in order.
    void openHelpAnchor(const std::string &anchor, const std::string &book);
    std::vector<std::pair<std::string, std::string>> openedAnchors() const;
    void reset();

  private:
    HelpManager() = default;
    mutable std::mutex mutex_;
    std::vector<Registration> registrations_;
    std::vector<std::pair<std::string, std::string>> anchors_;
    bool refusing_ = false;
};

// The path of a "file:" URL (percent-decoded); none for any other text.
std::optional<std::string> file_url_path(const std::string &url);

} // namespace platform

#endif // PLATFORM_HELP_H
