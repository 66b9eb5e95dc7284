/*
 * Opens an outline view's tree the first time it is about to draw, then expands or collapses it on
 * request, also through two methods registered by name. Each path starts from the top-level items.
 */
#include "controls/DefaultExpandTreeView.h"

#include <vector>

namespace {
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_DefaultExpandTreeView>("QV27T4W8_CLS_DefaultExpandTreeView"), true);

// Collects the items before the caller touches them, because expanding or collapsing changes the
// rows this loop counts through.
std::vector<platform::ObjectRef> topItems(const platform::OutlineView &outline) {
    std::vector<platform::ObjectRef> items;
    for (long r = 0; r < outline.numberOfRows(); ++r)
        if (auto item = outline.itemAtRow(r); item && outline.levelForItem(item) == 0) items.push_back(item);
    return items;
}
} // namespace

QV27T4W8_CLS_DefaultExpandTreeView::QV27T4W8_CLS_DefaultExpandTreeView() {
    declareClass("QV27T4W8_CLS_DefaultExpandTreeView");
    addMethod("expandAll:", [this](const platform::Value &) {
        expandAll();
        return platform::Value();
    });
    addMethod("collapseAll:", [this](const platform::Value &) {
        collapseAll();
        return platform::Value();
    });
}

void QV27T4W8_CLS_DefaultExpandTreeView::viewWillDraw() {
    if (isExpanded_) return;
    // Records that the first opening was done, not the tree's present state, so a later collapse
    // is not undone at the next draw.
    isExpanded_ = true;
    for (const auto &item : topItems(*this)) expandItem(item, true);
}

void QV27T4W8_CLS_DefaultExpandTreeView::expandAll() {
    for (const auto &item : topItems(*this)) expandItem(item, true);
    setNeedsDisplay();
}

void QV27T4W8_CLS_DefaultExpandTreeView::collapseAll() {
    for (const auto &item : topItems(*this)) collapseItem(item, true);
    setNeedsDisplay();
}
