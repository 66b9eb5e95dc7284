// The controllers that open a modal window and the help of the dialog.
#ifndef DIALOGEXT_WINDOW_HELP_CONTROLLERS_H
#define DIALOGEXT_WINDOW_HELP_CONTROLLERS_H

#include "model/dialogext_export.h"

#include <string>

class DIALOGEXT_API QV27T4W8_CLS_VHWindowController {
  public:
    explicit QV27T4W8_CLS_VHWindowController(std::string xibName = "") : xibName_(std::move(xibName)) {}
    // Loads the window of the bundle's view file xibName and runs it
    // modally; returns once it is closed.
    void showModalWindow();
    const std::string &xibName() const { return xibName_; }
    void setXibName(std::string name) { xibName_ = std::move(name); }

  private:
    std::string xibName_;
};

class DIALOGEXT_API QV27T4W8_CLS_VHHelpController {
  public:
    // Registers the bundle's help book, then opens the anchor of the item,
    // else of the selected tab, else the fixed one; nothing without a book.
    void showHelp();
    std::string itemName, selectedTabAnchor, anchor;
};

#endif // DIALOGEXT_WINDOW_HELP_CONTROLLERS_H
