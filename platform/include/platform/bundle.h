// Bundles: a directory holding a module's code, its metadata and its
// resources, laid out as
//   Name.bundle/Contents/Info.plist              metadata (a dictionary)
//   Name.bundle/Contents/Resources/...           unlocalised resources
//   Name.bundle/Contents/Resources/xx.lproj/...  resources of language xx
//   Name.bundle/Contents/Modules/<executable>    the loadable module
#ifndef PLATFORM_BUNDLE_H
#define PLATFORM_BUNDLE_H

#include "platform/property_list.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Metadata keys of Info.plist.
extern const char kBundleIdentifierKey[];      // "BundleIdentifier"
extern const char kBundleNameKey[];            // "BundleName"
extern const char kBundleVersionKey[];         // "BundleVersion"
extern const char kBundleShortVersionKey[];    // "BundleShortVersionString"
extern const char kBundleExecutableKey[];      // "BundleExecutable": file in Contents/Modules
extern const char kBundlePrincipalClassKey[];  // "PrincipalClass"
extern const char kBundleHelpBookKey[];        // "HelpBookFolder"

class Bundle {
  public:
    // The bundle at a directory; none when the directory does not exist.
    // A bundle without Info.plist has an empty metadata dictionary.
    static std::shared_ptr<Bundle> open(const std::string &path);
    // The bundle whose directory holds the loaded code at an address
    // (a function or object of a module); none outside any bundle.
    static std::shared_ptr<Bundle> containing(const void *address);

    ~Bundle();
    Bundle(const Bundle &) = delete;
    Bundle &operator=(const Bundle &) = delete;

    const std::string &path() const { return path_; }
    std::string contentsPath() const;
    std::string resourcesPath() const;
    const PropertyList &infoDictionary() const { return info_; }
    std::optional<std::string> infoString(const std::string &key) const;
    std::string identifier() const;

    // The languages searched for localised resources, best first; by
    // default from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, then "en".
    std::vector<std::string> languages() const;
    // Replaces the languages (tests, or a host that knows the user's own).
    void setLanguages(std::vector<std::string> languages);

    // The path of resource name.ext (ext may be empty, or name may carry
    // it), searched in the language folders first and then in Resources
    // itself; subdirectory is relative to each of them. Names holding ".."
    // or starting with "/" are refused.
    std::optional<std::string> pathForResource(const std::string &name, const std::string &ext,
                                               const std::string &subdirectory = "") const;
    // Every resource with extension ext directly in a subdirectory of
    // Resources (unlocalised), sorted by name.
    std::vector<std::string> pathsForResources(const std::string &ext,
                                               const std::string &subdirectory = "") const;
    // A resource read as a property list; none when absent or unreadable.
    std::optional<PropertyList> propertyListResource(const std::string &name,
                                                     const std::string &ext = "plist") const;

    // The text of key in strings table table ("Localizable" when empty) of
    // the first language that has the key; value when no table has it and
    // value is not empty, else the key itself.
    std::string localizedString(const std::string &key, const std::string &value = "",
                                const std::string &table = "") const;

    // The module named by the metadata's executable key.
    std::optional<std::string> executablePath() const;
    // Loads the module (once); false, with a message, when it cannot.
    bool load(std::string *error = nullptr);
    bool isLoaded() const;
    // A symbol of the loaded module, or null.
    void *symbol(const std::string &name) const;
    std::string principalClassName() const;

  private:
    explicit Bundle(std::string path);
    const PropertyList *table(const std::string &language, const std::string &table) const;

    std::string path_;
    PropertyList info_;
    void *handle_ = nullptr;
    mutable std::mutex mutex_;
    std::vector<std::string> languages_;
    bool languagesSet_ = false;
    // (language folder, table) to the table; an absent table caches as none.
    mutable std::map<std::pair<std::string, std::string>, std::optional<PropertyList>> tables_;
};

} // namespace platform

#endif // PLATFORM_BUNDLE_H
