/*
 * Keeps a tree of views and the window that shows it. A parent owns its subviews through shared
 * pointers, while a child points back with a raw pointer that removal and the parent's destructor
 * clear. Each frame is in its superview's coordinates, so hit testing subtracts origins on the way
 * down and point conversion adds them on the way up. Only the root of a tree is linked to a
 * window, weakly, and the window owns that root as its content view.
 */
#include "platform/view.h"

#include <algorithm>

#include "platform/controls.h"

namespace platform {

const char kAccessibilityRole[] = "role";
const char kAccessibilityTitle[] = "title";
const char kAccessibilityRoleDescription[] = "roleDescription";
const char kAccessibilityTitleUIElement[] = "titleUIElement";
const char kAccessibilityServesAsTitleForUIElements[] = "servesAsTitleForUIElements";
const char kAccessibilityStaticTextRole[] = "staticText";

View::View() {
    declareClass("View");
    registerAttributes();
}

View::View(Rect frame) : View() { frame_ = frame; }

View::~View() {
    // Others may still hold a subview after its parent is gone, and its raw back pointer would
    // then dangle.
    for (const auto &sub : subviews_) sub->superview_ = nullptr;
}

void View::registerAttributes() {
    addAttribute(
        "frame", [this](const Value &v) { setFrame(v.toRect()); }, [this] { return Value(frame_); });
    addAttribute(
        "hidden", [this](const Value &v) { setHidden(v.toBool()); }, [this] { return Value(hidden_); });
    addAttribute(
        "nextKeyView", [this](const Value &v) { setNextKeyView(v.as<View>()); },
        [this] { return Value(nextKeyView()); });
    addMethod("subviews", [this](const Value &) {
        ValueList list;
        for (const auto &s : subviews_) list.emplace_back(s);
        return Value(list);
    });
    addMethod("superview", [this](const Value &) { return Value(superview()); });
}

void View::setFrame(Rect frame) { frame_ = frame; }

std::shared_ptr<View> View::superview() const {
    if (superview_ == nullptr) return nullptr;
    // The raw pointer becomes an owning one through the parent's own weak reference, so the result
    // is null for a parent that no shared pointer owns.
    return std::static_pointer_cast<View>(superview_->weak_from_this().lock());
}

void View::addSubview(const std::shared_ptr<View> &view) {
    // Adding an ancestor, or the view itself, would close a loop in the tree and the walks up the
    // superviews would never end.
    if (!view || view.get() == this || isDescendantOf(*view)) return;
    // The argument may refer to the very list element that the removal erases, so a copy keeps the
    // view alive. A view already here moves to the end of the list.
    std::shared_ptr<View> keep = view;
    keep->removeFromSuperview();
    keep->superview_ = this;
    subviews_.push_back(keep);
    setNeedsDisplay();
}

void View::setSubviews(const std::vector<std::shared_ptr<View>> &views) {
    // Emptying the list may drop the last owner of a view that is to be added again, so the copy
    // holds them all meanwhile.
    const std::vector<std::shared_ptr<View>> keep = views;
    while (!subviews_.empty()) subviews_.back()->removeFromSuperview();
    for (const auto &v : keep) addSubview(v);
}

void View::removeFromSuperview() {
    if (superview_ == nullptr) return;
    View *parent = superview_;
    superview_ = nullptr;
    auto &list = parent->subviews_;
    // Erasing may release this view, so nothing of it is touched after.
    auto found = std::find_if(list.begin(), list.end(), [this](const auto &s) { return s.get() == this; });
    if (found != list.end()) {
        // Holds the view until the block ends, so its destructor cannot run in the middle of the
        // erase.
        std::shared_ptr<View> last = *found;
        list.erase(found);
        parent->setNeedsDisplay();
    }
}

// A view counts as its own descendant, since the walk starts at the view itself.
bool View::isDescendantOf(const View &ancestor) const {
    for (const View *v = this; v != nullptr; v = v->superview_)
        if (v == &ancestor) return true;
    return false;
}

std::shared_ptr<Window> View::window() const {
    const View *root = this;
    while (root->superview_ != nullptr) root = root->superview_;
    return root->window_.lock();
}

void View::setHidden(bool hidden) {
    if (hidden_ == hidden) return;
    hidden_ = hidden;
    // The superview is marked, not this view; a root view marks nothing.
    if (auto parent = superview()) parent->setNeedsDisplay();
}

bool View::isHiddenOrHasHiddenAncestor() const {
    for (const View *v = this; v != nullptr; v = v->superview_)
        if (v->hidden_) return true;
    return false;
}

void View::setNeedsDisplay(bool flag) {
    needsDisplay_ = flag;
    // Clearing the flag drops the collected rectangles too, while setting it leaves them in place.
    if (!flag) dirtyRects_.clear();
}

void View::setNeedsDisplayInRect(Rect rect) {
    needsDisplay_ = true;
    dirtyRects_.push_back(rect);
}

void View::clearDisplayMarks() {
    needsDisplay_ = false;
    dirtyRects_.clear();
    for (const auto &s : subviews_) s->clearDisplayMarks();
}

// The point is in the superview's coordinates. A subview is asked only when the point lies inside
// this frame, so parts of it reaching outside are not hit.
std::shared_ptr<View> View::hitTest(Point p) {
    if (hidden_ || !frame_.contains(p)) return nullptr;
    // With the frame's origin at (10, 20), the point (15, 26) becomes (5, 6) for the subviews.
    const Point local{p.x - frame_.minX(), p.y - frame_.minY()};
    // Backwards, so that of overlapping subviews the one added last wins.
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        // A copy: the hit view may be taken out of the tree by its owner.
        std::shared_ptr<View> sub = *it;
        if (auto hit = sub->hitTest(local)) return hit;
    }
    return self<View>();
}

namespace {

Point to_root(const View *view, Point p) {
    for (const View *v = view; v != nullptr; v = v->superview().get()) {
        // The root's own origin is left out, so the result is in the root's coordinates. For a
        // view at (10, 5) in a parent at (20, 30) under the root, (1, 1) becomes (31, 36).
        if (v->superview() == nullptr) break;
        p.x += v->frame().minX();
        p.y += v->frame().minY();
    }
    return p;
}

} // namespace

// Goes through the root's coordinates, so both views must share a root for the result to mean
// anything; a null view asks for the root's coordinates themselves.
Point View::convertPointToView(Point point, const View *view) const {
    const Point root = to_root(this, point);
    if (view == nullptr) return root;
    const Point origin = to_root(view, Point{});
    return Point{root.x - origin.x, root.y - origin.y};
}

Point View::convertPointFromView(Point point, const View *view) const {
    const Point root = view == nullptr ? point : to_root(view, point);
    const Point origin = to_root(this, Point{});
    return Point{root.x - origin.x, root.y - origin.y};
}

void View::setNextKeyView(const std::shared_ptr<View> &view) {
    if (auto old = nextKeyView_.lock())
        if (old->previousKeyView_.lock().get() == this) old->previousKeyView_.reset();
    nextKeyView_ = view;
    if (view) view->previousKeyView_ = std::static_pointer_cast<View>(weak_from_this().lock());
}

void View::mouseDown(Point, bool) {}

void View::setAccessibilityOverride(const std::string &attribute, const Value &value) {
    // Replacing in place keeps one entry for each attribute, which the lookup by first match
    // relies on.
    for (auto &entry : accessibility_)
        if (entry.first == attribute) {
            entry.second = value;
            return;
        }
    accessibility_.emplace_back(attribute, value);
}

Value View::accessibilityOverride(const std::string &attribute) const {
    for (const auto &entry : accessibility_)
        if (entry.first == attribute) return entry.second;
    return Value();
}

bool View::addResourceChild(const ObjectRef &child) {
    auto view = std::dynamic_pointer_cast<View>(child);
    if (!view) return false;
    addSubview(view);
    return true;
}

Window::Window() {
    declareClass("Window");
    // The link back to the window has to wait: weak_from_this gives nothing until a shared pointer
    // owns the window.
    contentView_ = std::make_shared<View>();
    addAttribute(
        "title", [this](const Value &v) { title_ = v.toString(); }, [this] { return Value(title_); });
    addAttribute(
        "frame", [this](const Value &v) { setFrame(v.toRect()); }, [this] { return Value(frame_); });
    addMethod("contentView", [this](const Value &) { return Value(contentView_); });
    addMethod("close", [this](const Value &) {
        close();
        return Value();
    });
}

std::shared_ptr<Window> Window::make(Rect frame, const std::string &title) {
    auto w = std::make_shared<Window>();
    w->setFrame(frame);
    w->title_ = title;
    w->contentView_->window_ = w;
    return w;
}

std::shared_ptr<View> Window::contentView() const {
    // A window made by name links its content view on first use.
    if (contentView_ && contentView_->window_.expired())
        contentView_->window_ = std::static_pointer_cast<Window>(const_cast<Window *>(this)->weak_from_this().lock());
    return contentView_;
}

void Window::setFrame(Rect frame) {
    frame_ = frame;
    // The content view fills the window from (0, 0), whatever the window's own origin.
    if (contentView_) contentView_->setFrame(Rect(0, 0, frame.width(), frame.height()));
}

void Window::setContentView(const std::shared_ptr<View> &view) {
    if (!view) return;
    // The old content view may live on elsewhere and must no longer report this window.
    if (contentView_) contentView_->window_.reset();
    // The content view has to be a root, because window() reads the link only at the top of the
    // tree.
    view->removeFromSuperview();
    contentView_ = view;
    contentView_->window_ = std::static_pointer_cast<Window>(weak_from_this().lock());
    // A window without a size takes the view's size and keeps its own origin; otherwise the view
    // is resized to the window.
    if (frame_.isEmpty())
        frame_ = Rect(frame_.minX(), frame_.minY(), view->frame().width(), view->frame().height());
    contentView_->setFrame(Rect(0, 0, frame_.width(), frame_.height()));
}

bool Window::addResourceChild(const ObjectRef &child) {
    auto view = std::dynamic_pointer_cast<View>(child);
    if (!view) return false;
    setContentView(view);
    return true;
}

bool Window::makeFirstResponder(const ObjectRef &responder) {
    if (auto old = firstResponder_.lock()) {
        if (old == responder) return true;
        // Leaving an edited field ends its editing.
        if (auto editor = std::dynamic_pointer_cast<TextView>(old)) {
            // The editor sits somewhere below its field, so the nearest TextField above it is the
            // one to ask, and it ends editing only if this editor is its current one.
            for (auto v = editor->superview(); v; v = v->superview())
                if (auto field = std::dynamic_pointer_cast<TextField>(v)) {
                    if (field->isEditing() && field->currentEditor() == editor) field->endEditing();
                    break;
                }
        }
    }
    if (auto view = std::dynamic_pointer_cast<View>(responder)) {
        if (!view->acceptsFirstResponder()) return false;
        if (auto field = std::dynamic_pointer_cast<TextField>(view)) {
            // Once editing has begun, the field itself is not stored, so whatever beginEditing
            // left as first responder stays.
            if (field->beginEditing()) return true;
        }
    }
    // A null responder gets here as well and leaves the window with no first responder.
    firstResponder_ = responder;
    return true;
}

std::shared_ptr<TextView> Window::fieldEditor() {
    // Made on first request, then the same editor is handed out for the life of the window.
    if (!fieldEditor_) fieldEditor_ = std::make_shared<TextView>();
    return fieldEditor_;
}

} // namespace platform
