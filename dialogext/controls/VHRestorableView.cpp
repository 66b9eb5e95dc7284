/*
 * Resets the items named by the controls inside this view. restoreDefaults gathers the names by
 * walking the subviews recursively and hands them to the shared database in one call.
 */
#include "controls/VHRestorableView.h"

#include "controls/VHViewIF.h"

namespace {
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_VHRestorableView>("QV27T4W8_CLS_VHRestorableView"), true);
} // namespace

QV27T4W8_CLS_VHRestorableView::QV27T4W8_CLS_VHRestorableView() {
    declareClass("QV27T4W8_CLS_VHRestorableView");
    // Makes the action reachable by its name, with the sender unwrapped from the value.
    addMethod("restoreDefaults:", [this](const platform::Value &sender) {
        restoreDefaults(sender.toObject());
        return platform::Value();
    });
}

void QV27T4W8_CLS_VHRestorableView::restoreDefaults(const platform::ObjectRef &) {
    auto db = sharedCapsDB();
    if (!db) return;
    db->restoreDefaultsForItems(VH_collectItemNamesRecursively(subviews()));
}

std::vector<std::string>
QV27T4W8_CLS_VHRestorableView::VH_collectItemNamesRecursively(const std::vector<std::shared_ptr<platform::View>> &views) {
    std::vector<std::string> names;
    auto db = sharedCapsDB();
    for (const auto &view : views) {
        auto *bound = dynamic_cast<VHViewIF *>(view.get());
        // A plain container has no name of its own and is searched through; a view outside
        // VHViewIF takes part if it answers "itemName".
        if (!bound && !view->respondsTo("itemName")) {
            auto inner = VH_collectItemNamesRecursively(view->subviews());
            names.insert(names.end(), inner.begin(), inner.end());
            continue;
        }
        const std::string name = bound ? bound->itemName() : view->perform("itemName").toString();
        if (name.empty() || !db || !db->hasItem(name)) continue;
        // Names are not made unique, so two controls on one item list it twice.
        names.push_back(name);
        auto inner = VH_collectItemNamesRecursively(view->subviews());
        names.insert(names.end(), inner.begin(), inner.end());
    }
    return names;
}
