/*
 * Shows a help button while its target item, or one of that item's choices, is constrained, and
 * opens a constraint window when pressed. awakeFromNib settles the target item, sets the first
 * visibility and then registers an observer that repeats the check on every notification. With
 * useBinding it stops after setting the action target and the accessibility role description. A
 * press builds a window controller and runs its window modally.
 */
#include "controls/VHConstraintHelpButton.h"

#include "controls/MORVLocalizer.h"

#include <platform/application.h>

const char QV27T4W8_CLS_VHConstraintHelpButton::kRoleDescriptionKey[] = "tip_balloon_button";

namespace {
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_VHConstraintHelpButton>("QV27T4W8_CLS_VHConstraintHelpButton"), true);
const char kAction[] = "VH_onAction:";
} // namespace

QV27T4W8_CLS_VHConstraintHelpButton::QV27T4W8_CLS_VHConstraintHelpButton() {
    declareClass("QV27T4W8_CLS_VHConstraintHelpButton");
    setAction(kAction);
    addMethod(kAction, [this](const platform::Value &sender) {
        VH_onAction(sender.toObject());
        return platform::Value();
    });
    const std::vector<std::pair<const char *, std::string *>> texts{{"targetItem", &targetItem_},
                                                                     {"keyword", &keyword_}};
    for (const auto &t : texts) {
        // The lambdas capture this pointer by value; it names a member and so stays valid after
        // the loop, unlike t.
        std::string *field = t.second;
        addAttribute(
            t.first, [field](const platform::Value &v) { *field = v.toString(); },
            [field] { return platform::Value(*field); });
    }
    const std::vector<std::pair<const char *, bool *>> flags{{"useBinding", &useBinding_},
                                                              {"forceLocalize", &forceLocalize_}};
    for (const auto &f : flags) {
        bool *field = f.second;
        addAttribute(
            f.first, [field](const platform::Value &v) { *field = flagOf(v); },
            [field] { return platform::Value(*field); });
    }
    addAttribute(
        "view", [this](const platform::Value &v) { view_ = v.as<platform::View>(); },
        [this] { return platform::Value(view_.lock()); });
}

void QV27T4W8_CLS_VHConstraintHelpButton::awakeFromNib() {
    // Its own target: the object exists as a shared object only now.
    setTarget(shared_from_this());
    // Visibility is left to the binding here: no item is looked up and no observer is added.
    if (useBinding_) {
        VH_setupVoiceOverForBinding();
        return;
    }
    // A targetItem that is already set wins; otherwise the name comes from the connected view, if
    // that is a VHViewIF. With neither, the name stays empty for the test below.
    if (targetItem_.empty())
        if (auto *bound = dynamic_cast<VHViewIF *>(view_.lock().get())) targetItem_ = bound->itemName();
    auto db = sharedCapsDB();
    if (!db || !db->hasItem(targetItem_)) {
        // No observer is added on this path, so later item changes do not bring the button back.
        setHidden(true);
        return;
    }
    VH_updateVisibility();
    db->addItemObserver(self<QV27T4W8_CLS_VHConstraintHelpButton>(), &QV27T4W8_CLS_VHConstraintHelpButton::VH_onPSDItemChanged,
                        "VH_onPSDItemChanged:");
    VH_setupVoiceOver();
}

void QV27T4W8_CLS_VHConstraintHelpButton::VH_updateVisibility() {
    auto db = sharedCapsDB();
    auto item = db ? db->item(targetItem_) : nullptr;
    // One constrained element is enough: with the item itself free and its elements free,
    // constrained, free, shown ends as true.
    bool shown = item && item->isConstrained();
    if (auto pickOne = pickOneItemNamed(db, targetItem_); pickOne && !shown)
        for (const auto &element : pickOne->elementList()) shown = shown || element->isConstrained();
    setHidden(!shown);
}

void QV27T4W8_CLS_VHConstraintHelpButton::VH_onPSDItemChanged(const PSDItemList &) { VH_updateVisibility(); }

void QV27T4W8_CLS_VHConstraintHelpButton::VH_onAction(const platform::ObjectRef &) {
    // Kept in a member, so the controller outlives this call as the window's delegate until the
    // next press replaces it.
    windowController_ = QV27T4W8_CLS_VHConstraintWindowController::initWithItemName(
        targetItem_, keyword_.empty() ? std::nullopt : std::optional<std::string>(keyword_), forceLocalize_);
    if (!windowController_->loadWindow() || !windowController_->window()) return;
    auto window = windowController_->window();
    window->setDelegate(windowController_);
    platform::Application::shared().runModalForWindow(window);
    // Reached after the modal run has ended, so that the button's own window comes back to the
    // front.
    if (auto own = this->window()) own->makeKeyAndOrderFront();
}

void QV27T4W8_CLS_VHConstraintHelpButton::VH_setupVoiceOver() {
    auto db = sharedCapsDB();
    if (db) setAccessibilityOverride(platform::kAccessibilityTitle,
                                     platform::Value(QV27T4W8_CLS_MORVLocalizer::localizedNameForItem(db->item(targetItem_))));
    setAccessibilityOverride(platform::kAccessibilityRoleDescription, platform::Value(lookupText(kRoleDescriptionKey)));
}

void QV27T4W8_CLS_VHConstraintHelpButton::VH_setupVoiceOverForBinding() {
    setAccessibilityOverride(platform::kAccessibilityRoleDescription, platform::Value(lookupText(kRoleDescriptionKey)));
}
