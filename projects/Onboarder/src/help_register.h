// Registration of the help books of the bundles that the driver's PPD
// names (attributes "APHelpBook" and "APPrinterUtilityPath").
#ifndef ONBOARDER_HELP_REGISTER_H
#define ONBOARDER_HELP_REGISTER_H

#include "platform/help.h"

#include <cups/ppd.h>
#include <memory>
#include <vector>

namespace onboarder {

class VHHelpRegister {
  public:
    // ppd is not owned and may be null (no attributes, no bundles).
    explicit VHHelpRegister(ppd_file_t *ppd,
                            platform::HelpManager &manager = platform::HelpManager::shared());

    platform::HelpManager &manager() const { return manager_; }
    ppd_file_t *ppd() const { return ppd_; }

    // The number of bundles whose declared help books failed to register.
    int registerBooks() const;
    // The help-book bundle, then the printer-utility bundle, each when the
    // PPD names one that exists.
    std::vector<std::shared_ptr<platform::Bundle>> helpBookBundles() const;
    // 1 when the bundle declares a help book and its registration failed.
    int registerBooksInBundle(const platform::Bundle &bundle) const;

  private:
    platform::HelpManager &manager_;
    ppd_file_t *ppd_;
};

// Registers the help books the PPD at path names; the number of failures.
// A PPD that cannot be opened names nothing.
int registerHelpBooksWithPPD(const char *path);

} // namespace onboarder

#endif // ONBOARDER_HELP_REGISTER_H
