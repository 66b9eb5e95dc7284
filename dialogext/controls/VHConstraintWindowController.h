// The modal window that explains which settings constrain an item (or its
// choices) and how; the text is computed once, when the window loads.
#ifndef DIALOGEXT_VH_CONSTRAINT_WINDOW_CONTROLLER_H
#define DIALOGEXT_VH_CONSTRAINT_WINDOW_CONTROLLER_H

#include "controls/VHViewIF.h"

#include <platform/controls.h>
#include <platform/view_resource.h>

#include <optional>

class DIALOGEXT_API QV27T4W8_CLS_VHConstraintWindowController : public platform::WindowController,
                                                                 public platform::WindowDelegate {
  public:
    static const char kWindowResource[];

    QV27T4W8_CLS_VHConstraintWindowController();
    static std::shared_ptr<QV27T4W8_CLS_VHConstraintWindowController>
    initWithItemName(const std::string &itemName, const std::optional<std::string> &keyword = std::nullopt,
                     bool forceLocalize = false);

    const std::string &itemName() const { return itemName_; }
    const std::optional<std::string> &keyword() const { return keyword_; }
    bool forceLocalize() const { return forceLocalize_; }
    std::shared_ptr<platform::TextView> textView() const { return textView_.lock(); }

    // Loads the window resource from the shared bundle, then windowDidLoad.
    bool loadWindow();
    void windowDidLoad() { VH_showText(); }
    void windowWillClose(platform::Window &window) override;
    void VH_showText();
    std::string explanationText() const;

    static std::string VH_reasonParagraphForItem(const std::string &name, const std::vector<ConstraintPtr> &constraints,
                                                 const QV27T4W8_CLS_CapsDB &capsDB, const BundlePtr &bundle,
                                                 bool forceLocalize);
    static std::optional<std::string> VH_reasonSentenceForConstraint(const QV27T4W8_CLS_Constraint &constraint,
                                                                     const PSDItemDictionary &psdItemDict,
                                                                     const QV27T4W8_CLS_CapsDB &capsDB,
                                                                     const BundlePtr &bundle, bool forceLocalize);
    // The item-and-value key's text, else the lookup of the bare value.
    static std::string VH_localizeValue(const ValuePtr &value, const std::string &itemName, const BundlePtr &bundle);

  private:
    std::string itemName_;
    std::optional<std::string> keyword_;
    bool forceLocalize_ = false;
    std::weak_ptr<platform::TextView> textView_;
};

#endif // DIALOGEXT_VH_CONSTRAINT_WINDOW_CONTROLLER_H
