/*
 * Collects a diagnostic report about the printer driver and saves it as a property list.
 * saveDriverSettings asks for a path, then writeReport has report() gather print settings, page
 * format, driver files, PPD and queue data into one dictionary. Print settings reach the report by
 * way of filteredPrintSettingsCopy, which blanks the keys from forbiddenKeys. The host's printer
 * gives the queue name that the CUPS lookups depend on, and a section without data stays empty
 * instead of stopping the report.
 */
#include "controls/Diagnostics.h"

#include "features/SPModel.h"
#include "model/Metadata.h"
#include "model/PSDKeyConversion.h"

#include <platform/application.h>

#include <cups/cups.h>
#include <cups/ppd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

// POSIX expects the program to declare this itself. It is an array of "NAME=value" strings that
// ends with a null pointer.
extern char **environ;

namespace {

const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_VHSaveDriverSettingsController>("QV27T4W8_CLS_VHSaveDriverSettingsController"),
     true);

// Empty means no override. Being a function-local static, it is built at first use, whatever the
// order of static initialisation.
std::string &driversRootOverride() {
    static std::string root;
    return root;
}

// UTC, so reports from different time zones compare directly: time 0 gives 1970-01-01T00:00:00Z.
// Those 20 characters and the terminator fit the buffer.
std::string isoDate(std::time_t when) {
    char text[32];
    std::tm parts{};
    gmtime_r(&when, &parts);
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// If the property list refuses the text as a date, the same text is stored as a plain string, so
// the entry is still there.
platform::PropertyList dateValue(std::time_t when) {
    return platform::PropertyList::date(isoDate(when)).value_or(platform::PropertyList(isoDate(when)));
}

// A file that cannot be opened reads as empty text, the same as an empty file. Binary mode keeps
// the bytes as they are.
std::string readFile(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The first test keeps the suffix offset from going below zero. ".so" may stand anywhere in the
// name, because version numbers can follow it, as in libx.so.1.2.3.
bool isLibraryName(const std::string &name) {
    return name.size() > 6 && (name.compare(name.size() - 6, 6, ".dylib") == 0 || name.find(".so") != std::string::npos);
}

// libcups keeps the PPD download among its deprecated calls.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
const char *fetchPpd(const std::string &queue) { return cupsGetPPD2(CUPS_HTTP_DEFAULT, queue.c_str()); }
#pragma GCC diagnostic pop

std::shared_ptr<platform::PrintDialogHost> host() { return QV27T4W8_CLS_Metadata::sharedInstance()->callback(); }

// The queue's destination with its attributes; none without a printer.
cups_dest_t *destination(const std::string &queue) {
    // A null result also covers a queue that CUPS does not find. Otherwise the caller owns the
    // destination and must release it with cupsFreeDests(1, dest).
    if (queue.empty()) return nullptr;
    return cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
}

} // namespace

QV27T4W8_CLS_VHSaveDriverSettingsController::QV27T4W8_CLS_VHSaveDriverSettingsController() {
    declareClass("QV27T4W8_CLS_VHSaveDriverSettingsController");
    addAttribute("plistName", [this](const platform::Value &v) { plistName_ = v.toString(); },
                 [this] { return platform::Value(plistName_); });
    addMethod("saveDriverSettings:", [this](const platform::Value &) {
        saveDriverSettings();
        return platform::Value();
    });
}

// Builds the list at the first call and keeps it for the life of the controller, so plistName must
// be set before then; a later change has no effect.
const std::vector<std::string> &QV27T4W8_CLS_VHSaveDriverSettingsController::forbiddenKeys() {
    if (forbiddenKeys_) return *forbiddenKeys_;
    forbiddenKeys_ = std::vector<std::string>();
    auto bundle = QV27T4W8_CLS_Metadata::sharedInstance()->bundle();
    auto list = bundle && !plistName_.empty() ? bundle->propertyListResource(plistName_) : std::nullopt;
    // The built-in secrets always go: a missing, damaged or emptied list
    // must not put a password into the file.
    std::vector<std::string> names = secretItemNames();
    // The resource can only add names. Entries that are not strings are skipped, and a name
    // already present is not added twice.
    if (list && list->isArray())
        for (const auto &name : list->arrayValue())
            if (name.isString() && std::find(names.begin(), names.end(), name.string()) == names.end())
                names.push_back(name.string());
    // Names are item names up to here, but the print settings use other keys, so each is converted
    // before it can match an entry there.
    for (const auto &name : names)
        forbiddenKeys_->push_back(QV27T4W8_CLS_PSDKeyConversion::pmprintsettingsKeyForPsdKey(name));
    return *forbiddenKeys_;
}

// Forbidden keys are overwritten with an empty string. Both filterArgument5 and
// serializedPrintSettings take their data from here, so a key added to the list is blanked in both
// sections.
platform::PrintSettings QV27T4W8_CLS_VHSaveDriverSettingsController::filteredPrintSettingsCopy() {
    platform::PrintSettings copy;
    auto h = host();
    if (h && h->printSettings()) copy = *h->printSettings();
    for (const auto &key : forbiddenKeys()) copy.setValue(key, "");
    return copy;
}

std::string QV27T4W8_CLS_VHSaveDriverSettingsController::filterArgument5() {
    return platform::printSettingsToOptions(filteredPrintSettingsCopy());
}

platform::PropertyList QV27T4W8_CLS_VHSaveDriverSettingsController::specialPageSettings() const {
    auto list = platform::PropertyList::array();
    auto model = QV27T4W8_CLS_Metadata::sharedInstance()->specialPagesModel();
    if (!model) return list;
    for (const auto &record : model->allRecords()) {
        auto dict = platform::PropertyList::dictionary();
        // A record that cannot be serialised still adds an empty dictionary, so positions in the
        // list match those of the records.
        if (auto serialized = record->serializableDictionary())
            for (const auto &key : serialized->keyEnumerator()) dict.set(key, *serialized->objectForKey(key));
        list.append(std::move(dict));
    }
    return list;
}

platform::PropertyList QV27T4W8_CLS_VHSaveDriverSettingsController::serializedPrintSettings() {
    auto dict = platform::PropertyList::dictionary();
    // The filter sets the forbidden keys even when the host has no settings. Leaving early gives
    // an empty dictionary instead of one made from those keys alone.
    if (!host() || !host()->printSettings()) return dict;
    const platform::PrintSettings copy = filteredPrintSettingsCopy();
    for (const auto &entry : copy.values()) dict.set(entry.first, entry.second);
    return dict;
}

platform::PropertyList QV27T4W8_CLS_VHSaveDriverSettingsController::serializedPageFormat() const {
    auto dict = platform::PropertyList::dictionary();
    auto h = host();
    if (!h || !h->pageFormat()) return dict;
    const platform::PageFormat &format = *h->pageFormat();
    // Every orientation other than Portrait is reported as landscape.
    dict.set("Orientation", format.orientation() == platform::Orientation::Portrait ? "portrait" : "landscape");
    if (format.paper()) {
        // The PPD name is preferred; the display name stands in when the paper has none.
        dict.set("PaperName", format.paper()->ppdName.value_or(format.paper()->displayName));
        dict.set("PaperWidth", platform::PropertyList::real(format.paper()->width));
        dict.set("PaperHeight", platform::PropertyList::real(format.paper()->height));
    }
    return dict;
}

// An empty string means that there is no host or no printer; ppdContent and destination() test for
// it before they ask CUPS.
std::string QV27T4W8_CLS_VHSaveDriverSettingsController::queueName() const {
    auto h = host();
    return h && h->printer() ? h->printer()->name() : std::string();
}

std::string QV27T4W8_CLS_VHSaveDriverSettingsController::ppdContent() const {
    const std::string queue = queueName();
    if (queue.empty()) return "";
    // CUPS puts the PPD under a temporary file name and leaves its removal to the caller, hence
    // the unlink once the text has been read.
    const char *path = fetchPpd(queue);
    if (!path) return "";
    std::string text = readFile(path);
    unlink(path);
    return platform::ppdFileTextAsUtf8(text);
}

platform::PropertyList QV27T4W8_CLS_VHSaveDriverSettingsController::queueState() const {
    auto dict = platform::PropertyList::dictionary();
    cups_dest_t *dest = destination(queueName());
    if (!dest) return dict;
    // Attributes the queue does not report are left out, so a missing key differs from an empty
    // value. The strings belong to dest and are copied before it is freed.
    for (const char *key : {"printer-state", "printer-state-reasons", "printer-state-message", "printer-is-accepting-jobs"})
        if (const char *v = cupsGetOption(key, dest->num_options, dest->options)) dict.set(key, std::string(v));
    cupsFreeDests(1, dest);
    return dict;
}

std::string QV27T4W8_CLS_VHSaveDriverSettingsController::deviceURI() const {
    cups_dest_t *dest = destination(queueName());
    if (!dest) return "";
    const char *uri = cupsGetOption("device-uri", dest->num_options, dest->options);
    // Copied now because uri points into dest, which the next call frees.
    std::string text = uri ? uri : "";
    cupsFreeDests(1, dest);
    return text;
}

// ---- driver files

void QV27T4W8_CLS_VHSaveDriverSettingsController::setDriversRootForTesting(const std::string &path) {
    driversRootOverride() = path;
}

std::string QV27T4W8_CLS_VHSaveDriverSettingsController::driversRootURL() {
    if (!driversRootOverride().empty()) return driversRootOverride();
    return "/usr/local/lib/Printers/TARVO";
}

// Trace for "libx.so.1.2": the rest is "1.2", the loop reads 1 and then 2 and runs out of text,
// and the result is "1.2.0". A name without ".so." gives "0.0.0".
std::string QV27T4W8_CLS_VHSaveDriverSettingsController::libraryVersionOfFileName(const std::string &name) {
    // lib<base>.so.X.Y.Z: the numbers after ".so."; three numbers, zeros filled in.
    std::size_t at = name.find(".so.");
    unsigned parts[3] = {0, 0, 0};
    if (at != std::string::npos) {
        std::string rest = name.substr(at + 4);
        std::size_t i = 0;
        for (int n = 0; n < 3 && i < rest.size(); ++n) {
            std::size_t end = i;
            while (end < rest.size() && std::isdigit(static_cast<unsigned char>(rest[end]))) ++end;
            // No digit where a number should start ends the scan, and the remaining parts stay 0:
            // "1..5" gives "1.0.0".
            if (end == i) break;
            // At most nine digits are converted, so the largest part is 999999999, which fits a
            // 32-bit unsigned. The scan still moves past all the digits.
            parts[n] = static_cast<unsigned>(std::strtoul(rest.substr(i, std::min<std::size_t>(end - i, 9)).c_str(), nullptr, 10));
            // Steps over the one character after the number, normally the dot.
            i = end + 1;
        }
    }
    char text[48];
    std::snprintf(text, sizeof text, "%u.%u.%u", parts[0], parts[1], parts[2]);
    return text;
}

std::optional<platform::PropertyList> QV27T4W8_CLS_VHSaveDriverSettingsController::bundleInfoWithURL(const std::string &path) {
    auto bundle = platform::Bundle::open(path);
    struct stat st {};
    // Nothing is returned unless the bundle opens and its path can be examined. A missing name or
    // version becomes an empty string, so a record has all four keys.
    if (!bundle || stat(path.c_str(), &st) != 0) return std::nullopt;
    return platform::PropertyList::dictionary({{"Path", path},
                                               {"Name", bundle->infoString("CFBundleName").value_or("")},
                                               {"Version", bundle->infoString("CFBundleShortVersionString").value_or("")},
                                               {"Date", dateValue(st.st_mtime)}});
}

std::optional<platform::PropertyList> QV27T4W8_CLS_VHSaveDriverSettingsController::dylibInfoWithURL(const std::string &path) {
    struct stat st {};
    // lstat looks at the entry itself, so a link is dated by its own time, although its version
    // comes from the file it leads to.
    if (lstat(path.c_str(), &st) != 0) return std::nullopt;
    std::string name = path.substr(path.rfind('/') + 1);
    // Read from the file's name, never by loading it: the real file of a
    // link carries the numbers.
    char real[4096];
    std::string target = name;
    // For a link libx.so to libx.so.1.2.3, Name stays "libx.so" and Version becomes "1.2.3". If
    // the path cannot be resolved, the entry's own name is used.
    if (realpath(path.c_str(), real)) target = std::string(real).substr(std::string(real).rfind('/') + 1);
    return platform::PropertyList::dictionary({{"Path", path},
                                               {"Name", name},
                                               {"Version", libraryVersionOfFileName(target)},
                                               {"Date", dateValue(st.st_mtime)}});
}

// Walks the tree with a stack of directories instead of recursion. Records within one directory
// follow name order, but subdirectories are taken from the back: with a and b pending, b is listed
// first. A root that cannot be opened gives an empty list.
platform::PropertyList QV27T4W8_CLS_VHSaveDriverSettingsController::driverFiles(const std::string &root) {
    auto list = platform::PropertyList::array();
    std::vector<std::string> pending{root};
    while (!pending.empty()) {
        std::string dir = pending.back();
        pending.pop_back();
        DIR *handle = opendir(dir.c_str());
        if (!handle) continue;
        std::vector<std::string> names;
        // Skipping names that start with a dot also drops "." and "..", which would otherwise send
        // the walk round in circles.
        while (struct dirent *entry = readdir(handle))
            if (entry->d_name[0] != '.') names.push_back(entry->d_name);
        closedir(handle);
        std::sort(names.begin(), names.end());
        for (const auto &name : names) {
            const std::string path = dir + "/" + name;
            struct stat st {};
            // stat follows links, so a link is sorted by what it leads to, and a dangling one is
            // skipped.
            if (stat(path.c_str(), &st) != 0) continue;
            if (S_ISDIR(st.st_mode)) {
                struct stat info {};
                // A directory with Contents/Info.plist counts as a bundle: it gets one record and
                // is not entered, so libraries inside it are not listed separately.
                if (stat((path + "/Contents/Info.plist").c_str(), &info) == 0) {
                    if (auto record = bundleInfoWithURL(path)) list.append(*record);
                } else {
                    pending.push_back(path);
                }
            } else if (S_ISREG(st.st_mode) && isLibraryName(name)) {
                if (auto record = dylibInfoWithURL(path)) list.append(*record);
            }
        }
    }
    return list;
}

// ---- the report

namespace {

// The tree with every text, keys too, that XML cannot carry as it is made
// readable, so that the report is written whole whatever it holds.
platform::PropertyList readable(platform::PropertyList node) {
    switch (node.type()) {
    case platform::PropertyList::Type::String:
        return platform::PropertyList(platform::xmlReadableText(node.string()));
    case platform::PropertyList::Type::Array:
        for (auto &item : *node.mutableArray())
            item = readable(std::move(item));
        return node;
    case platform::PropertyList::Type::Dictionary: {
        // Array items can be replaced in place, but here the keys may change as well, so the
        // dictionary is built anew.
        auto dict = platform::PropertyList::dictionary();
        for (const auto &entry : node.entries())
            dict.set(platform::xmlReadableText(entry.first), readable(entry.second));
        return dict;
    }
    default:
        return node;
    }
}

} // namespace

platform::PropertyList QV27T4W8_CLS_VHSaveDriverSettingsController::report() {
    // Zeroed first, so that the name fields read as empty strings if uname fails.
    struct utsname system {};
    uname(&system);
    auto environment = platform::PropertyList::dictionary();
    for (char **e = environ; e && *e; ++e) {
        std::string entry = *e;
        std::size_t eq = entry.find('=');
        // Splits at the first equals sign only: "A=b=c" gives the key "A" and the value "b=c". An
        // entry without one is skipped.
        if (eq != std::string::npos) environment.set(entry.substr(0, eq), entry.substr(eq + 1));
    }
    // The cleaning wraps the finished tree, so a section added to this dictionary is covered
    // without further work.
    return readable(platform::PropertyList::dictionary({
        {"Date", dateValue(std::time(nullptr))},
        {"OS Name", std::string(system.sysname)},
        {"OS Version", std::string(system.release)},
        {"AppInfoPlist", platform::PropertyList::dictionary()},
        {"Architecture", "x64"},
        {"Environment Variables", environment},
        {"Filter argv[5]", filterArgument5()},
        {"Special Page Settings", specialPageSettings()},
        {"Driver Files", driverFiles(driversRootURL())},
        {"Print Settings", serializedPrintSettings()},
        {"Page Format", serializedPageFormat()},
        {"PPD", ppdContent()},
        {"Queue Name", queueName()},
        {"Queue State", queueState()},
        {"Device URI", deviceURI()},
    }));
}

bool QV27T4W8_CLS_VHSaveDriverSettingsController::writeReport(const std::string &path) {
    // Never half a file, nor a link or device replaced: see writeFileAtomically.
    return platform::writePropertyListFile(report(), path);
}

void QV27T4W8_CLS_VHSaveDriverSettingsController::saveDriverSettings() {
    auto panel = platform::FilePanel::savePanel();
    const char *home = std::getenv("HOME");
    // The null test matters, because building a std::string from a null pointer is undefined.
    panel->directory = std::string(home ? home : "") + "/Desktop";
    panel->allowedFileTypes = {"plist"};
    // The report is gathered only after the panel is confirmed; cancelling costs no queue lookups
    // and writes nothing.
    if (panel->runModal() != platform::kModalResponseOK) return;
    writeReport(panel->path());
}
