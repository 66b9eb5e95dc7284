#include "help_register.h"

namespace onboarder {

namespace {

const char kHelpBookAttr[] = "APHelpBook";
const char kUtilityPathAttr[] = "APPrinterUtilityPath";

// libcups marks its PPD reader deprecated; the driver's PPD is read here
// all the same, and only these calls are let through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
const char *attrValue(ppd_file_t *ppd, const char *name) {
    if (ppd == nullptr) return nullptr;
    ppd_attr_t *attr = ppdFindAttr(ppd, name, nullptr);
    return attr != nullptr ? attr->value : nullptr;
}
ppd_file_t *openPpd(const char *path) { return path != nullptr ? ppdOpenFile(path) : nullptr; }
void closePpd(ppd_file_t *ppd) {
    if (ppd != nullptr) ppdClose(ppd);
}
#pragma GCC diagnostic pop

} // namespace

VHHelpRegister::VHHelpRegister(ppd_file_t *ppd, platform::HelpManager &manager)
    : manager_(manager), ppd_(ppd) {}

int VHHelpRegister::registerBooks() const {
    int failures = 0;
    for (const auto &bundle : helpBookBundles()) failures += registerBooksInBundle(*bundle);
    return failures;
}

std::vector<std::shared_ptr<platform::Bundle>> VHHelpRegister::helpBookBundles() const {
    std::vector<std::shared_ptr<platform::Bundle>> bundles;
    if (const char *url = attrValue(ppd_, kHelpBookAttr)) {
        if (const auto path = platform::file_url_path(url))
            if (auto bundle = platform::Bundle::open(*path)) bundles.push_back(std::move(bundle));
    }
    if (const char *path = attrValue(ppd_, kUtilityPathAttr)) {
        if (auto bundle = platform::Bundle::open(path)) bundles.push_back(std::move(bundle));
    }
    return bundles;
}

int VHHelpRegister::registerBooksInBundle(const platform::Bundle &bundle) const {
    if (!bundle.infoString(platform::kHelpBookNameKey)) return 0;
    return manager_.registerBooks(bundle) ? 0 : 1;
}

int registerHelpBooksWithPPD(const char *path) {
    ppd_file_t *ppd = openPpd(path);
    const int failures = VHHelpRegister(ppd).registerBooks();
    closePpd(ppd);
    return failures;
}

} // namespace onboarder
