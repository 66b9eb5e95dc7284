#include "platform/bundle.h"
#include "platform/resource_name.h"

#include <dirent.h>
#include <dlfcn.h>
#include <limits.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

namespace platform {

const char kBundleIdentifierKey[] = "BundleIdentifier";
const char kBundleNameKey[] = "BundleName";
const char kBundleVersionKey[] = "BundleVersion";
const char kBundleShortVersionKey[] = "BundleShortVersionString";
const char kBundleExecutableKey[] = "BundleExecutable";
const char kBundlePrincipalClassKey[] = "PrincipalClass";
const char kBundleHelpBookKey[] = "HelpBookFolder";

namespace {

const char kDefaultTable[] = "Localizable";
const char kFallbackLanguage[] = "en";

bool isDirectory(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isFile(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string join(const std::string &a, const std::string &b) {
    if (b.empty()) return a;
    if (a.empty()) return b;
    return a.back() == '/' ? a + b : a + "/" + b;
}

// Resource names come from data files; keep them inside the bundle.
bool isSafeRelative(const std::string &name) {
    if (!name.empty() && name[0] == '/') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return name.find('\0') == std::string::npos;
}

// "ja_JP.UTF-8@x" gives "ja_JP" and "ja".
void addLocaleNames(const std::string &locale, std::vector<std::string> *out) {
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return;
    auto add = [out](const std::string &n) {
        if (std::find(out->begin(), out->end(), n) == out->end()) out->push_back(n);
    };
    add(name);
    size_t cut = name.find_first_of("_-");
    if (cut != std::string::npos) add(name.substr(0, cut));
}

} // namespace

Bundle::Bundle(std::string path) : path_(std::move(path)) {
    auto info = readPropertyListFile(join(contentsPath(), "Info.plist"));
    info_ = info && info.value->isDictionary() ? *info.value : PropertyList::dictionary();
}

Bundle::~Bundle() {
    if (handle_) dlclose(handle_);
}

std::shared_ptr<Bundle> Bundle::open(const std::string &path) {
    if (path.empty() || !isDirectory(path)) return nullptr;
    return std::shared_ptr<Bundle>(new Bundle(path));
}

std::shared_ptr<Bundle> Bundle::containing(const void *address) {
    Dl_info info;
    if (!address || dladdr(address, &info) == 0 || !info.dli_fname) return nullptr;
    char resolved[PATH_MAX];
    if (!realpath(info.dli_fname, resolved)) return nullptr;
    std::string dir = resolved;
    while (true) {
        size_t slash = dir.rfind('/');
        if (slash == std::string::npos || slash == 0) return nullptr;
        dir.erase(slash);
        if (isFile(join(dir, "Contents/Info.plist"))) return open(dir);
    }
}

std::string Bundle::contentsPath() const { return join(path_, "Contents"); }

std::string Bundle::resourcesPath() const { return join(contentsPath(), "Resources"); }

std::optional<std::string> Bundle::infoString(const std::string &key) const {
    return info_.stringForKey(key);
}

std::string Bundle::identifier() const { return infoString(kBundleIdentifierKey).value_or(""); }

std::vector<std::string> Bundle::languages() const {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (languagesSet_) return languages_;
    }
    std::vector<std::string> out;
    if (const char *list = std::getenv("LANGUAGE")) {
        std::string text = list;
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find(':', start);
            if (end == std::string::npos) end = text.size();
            addLocaleNames(text.substr(start, end - start), &out);
            start = end + 1;
        }
    }
    for (const char *var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *value = std::getenv(var);
        if (value && *value) {
            addLocaleNames(value, &out);
            break;
        }
    }
    if (std::find(out.begin(), out.end(), kFallbackLanguage) == out.end())
        out.push_back(kFallbackLanguage);
    return out;
}

void Bundle::setLanguages(std::vector<std::string> languages) {
    std::lock_guard<std::mutex> lock(mutex_);
    languages_ = std::move(languages);
    languagesSet_ = true;
    tables_.clear();
}

std::optional<std::string> Bundle::pathForResource(const std::string &name, const std::string &ext,
                                                   const std::string &subdirectory) const {
    if (!is_plain_resource_name(name) || (!ext.empty() && !is_plain_resource_name(ext)) ||
        !isSafeRelative(subdirectory))
        return std::nullopt;
    std::string file = ext.empty() ? name : name + "." + ext;
    std::vector<std::string> folders;
    for (const auto &language : languages()) folders.push_back(language + ".lproj");
    folders.push_back("Base.lproj");
    folders.push_back("");
    for (const auto &folder : folders) {
        std::string candidate = join(join(join(resourcesPath(), folder), subdirectory), file);
        if (isFile(candidate)) return candidate;
    }
    return std::nullopt;
}

std::vector<std::string> Bundle::pathsForResources(const std::string &ext,
                                                   const std::string &subdirectory) const {
    std::vector<std::string> out;
    if (!isSafeRelative(subdirectory)) return out;
    std::string dir = join(resourcesPath(), subdirectory);
    DIR *d = opendir(dir.c_str());
    if (!d) return out;
    std::string suffix = "." + ext;
    while (struct dirent *entry = readdir(d)) {
        std::string file = entry->d_name;
        if (file.size() > suffix.size() &&
            file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0 &&
            isFile(join(dir, file)))
            out.push_back(join(dir, file));
    }
    closedir(d);
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<PropertyList> Bundle::propertyListResource(const std::string &name,
                                                         const std::string &ext) const {
    auto path = pathForResource(name, ext);
    if (!path) return std::nullopt;
    auto result = readPropertyListFile(*path);
    return result.value;
}

const PropertyList *Bundle::table(const std::string &folder, const std::string &name) const {
    auto key = std::make_pair(folder, name);
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = tables_.find(key);
    if (it == tables_.end()) {
        auto result = readStringsFilePath(join(join(resourcesPath(), folder), name + ".strings"));
        it = tables_.emplace(key, result.value).first;
    }
    return it->second ? &*it->second : nullptr;
}

std::string Bundle::localizedString(const std::string &key, const std::string &value,
                                    const std::string &tableName) const {
    std::string name = tableName.empty() ? kDefaultTable : tableName;
    if (isSafeRelative(name)) {
        std::vector<std::string> folders;
        for (const auto &language : languages()) folders.push_back(language + ".lproj");
        folders.push_back("Base.lproj");
        folders.push_back("");
        for (const auto &folder : folders) {
            const PropertyList *strings = table(folder, name);
            if (!strings) continue;
            if (auto text = strings->stringForKey(key)) return *text;
        }
    }
    return value.empty() ? key : value;
}

std::optional<std::string> Bundle::executablePath() const {
    auto name = infoString(kBundleExecutableKey);
    if (!name || name->empty() || !isSafeRelative(*name)) return std::nullopt;
    return join(join(contentsPath(), "Modules"), *name);
}

bool Bundle::load(std::string *error) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (handle_) return true;
    auto path = executablePath();
    if (!path) {
        if (error) *error = "the bundle names no executable";
        return false;
    }
    handle_ = dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char *message = dlerror();
        if (error) *error = message ? message : "cannot load " + *path;
        return false;
    }
    return true;
}

bool Bundle::isLoaded() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return handle_ != nullptr;
}

void *Bundle::symbol(const std::string &name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return handle_ ? dlsym(handle_, name.c_str()) : nullptr;
}

std::string Bundle::principalClassName() const {
    return infoString(kBundlePrincipalClassKey).value_or("");
}

} // namespace platform
