// The headless view tree: views with frames, sub-views, flags, redisplay
// marks, hit testing, the key-view chain and accessibility overrides, and
// the windows that hold them.
#ifndef PLATFORM_VIEW_H
#define PLATFORM_VIEW_H

#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

namespace platform {

class Window;
class Canvas;

// Accessibility attributes a view's element can be given overrides for.
extern const char kAccessibilityRole[];
extern const char kAccessibilityTitle[];
extern const char kAccessibilityRoleDescription[];
extern const char kAccessibilityTitleUIElement[];
extern const char kAccessibilityServesAsTitleForUIElements[];
// The role of a label.
extern const char kAccessibilityStaticTextRole[];

class View : public Object {
  public:
    View();
    explicit View(Rect frame);
    ~View() override;

    Rect frame() const { return frame_; }
    virtual void setFrame(Rect frame);
    // The view's own coordinates: its frame moved to the origin.
    Rect bounds() const { return Rect(0, 0, frame_.width(), frame_.height()); }

    // Sub-views, back to front. A view has at most one superview: adding it
    // elsewhere takes it out of the old one.
    const std::vector<std::shared_ptr<View>> &subviews() const { return subviews_; }
    void addSubview(const std::shared_ptr<View> &view);
    void setSubviews(const std::vector<std::shared_ptr<View>> &views);
    void removeFromSuperview();
    std::shared_ptr<View> superview() const;
    bool isDescendantOf(const View &ancestor) const;
    // The window of the tree this view belongs to, if any.
    std::shared_ptr<Window> window() const;

    bool isHidden() const { return hidden_; }
    virtual void setHidden(bool hidden);
    bool isHiddenOrHasHiddenAncestor() const;

    // Redisplay marks: a whole-view mark and the rectangles marked since the
    // marks were last cleared (by drawing).
    bool needsDisplay() const { return needsDisplay_; }
    void setNeedsDisplay(bool flag = true);
    void setNeedsDisplayInRect(Rect rect);
    const std::vector<Rect> &dirtyRects() const { return dirtyRects_; }
    void clearDisplayMarks();

    // The deepest visible view at a point given in the superview's
    // coordinates, or nothing when the point is outside this view.
    virtual std::shared_ptr<View> hitTest(Point pointInSuperview);
    // A point of this view in another view of the same tree (nothing: the
    // root's coordinates), and back.
    Point convertPointToView(Point point, const View *view) const;
    Point convertPointFromView(Point point, const View *view) const;

    // The key-view chain; links are weak.
    std::shared_ptr<View> nextKeyView() const { return nextKeyView_.lock(); }
    void setNextKeyView(const std::shared_ptr<View> &view);
    std::shared_ptr<View> previousKeyView() const { return previousKeyView_.lock(); }
    virtual bool acceptsFirstResponder() const { return false; }

    // A mouse-down delivered to the view the click hit (point in window
    // coordinates). Views ignore clicks unless they say otherwise.
    virtual void mouseDown(Point windowPoint, bool rightButton);

    // Accessibility: the element that stands for the view (the view itself
    // in this tree) and the overrides recorded on it.
    std::shared_ptr<View> accessibilityElement() { return self<View>(); }
    void setAccessibilityOverride(const std::string &attribute, const Value &value);
    Value accessibilityOverride(const std::string &attribute) const;

    // The view's plain look; sub-views are drawn by the caller.
    virtual void draw(Canvas &canvas) const;

    bool addResourceChild(const ObjectRef &child) override;

  protected:
    // The tree's root points at its window.
    friend class Window;
    std::weak_ptr<Window> window_;

  private:
    void registerAttributes();

    Rect frame_;
    std::vector<std::shared_ptr<View>> subviews_;
    // Plain: the superview owns this view and clears the link when it goes.
    View *superview_ = nullptr;
    bool hidden_ = false;
    bool needsDisplay_ = false;
    std::vector<Rect> dirtyRects_;
    std::weak_ptr<View> nextKeyView_;
    std::weak_ptr<View> previousKeyView_;
    std::vector<std::pair<std::string, Value>> accessibility_;
};

// Receives a window's closing notice (the window's delegate).
class WindowDelegate {
  public:
    virtual ~WindowDelegate() = default;
    virtual void windowWillClose(Window &window) = 0;
};

class TextView;

class Window : public Object {
  public:
    Window();
    static std::shared_ptr<Window> make(Rect frame, const std::string &title = std::string());

    Rect frame() const { return frame_; }
    void setFrame(Rect frame);
    const std::string &title() const { return title_; }
    void setTitle(const std::string &title) { title_ = title; }

    // The root of the window's view tree, filling the window.
    std::shared_ptr<View> contentView() const;
    void setContentView(const std::shared_ptr<View> &view);

    bool isVisible() const { return visible_; }
    void makeKeyAndOrderFront();
    // Closes the window: the delegate hears of it first; a modal run of
    // this window ends with it.
    void close();
    bool isClosed() const { return closed_; }

    void setDelegate(const std::shared_ptr<WindowDelegate> &delegate) { delegate_ = delegate; }
    std::shared_ptr<WindowDelegate> delegate() const { return delegate_.lock(); }

    // The first responder; a text field made first responder hands that
    // role to the window's field editor while it is edited.
    ObjectRef firstResponder() const { return firstResponder_.lock(); }
    bool makeFirstResponder(const ObjectRef &responder);
    // The one text editor the window's text fields share while edited.
    std::shared_ptr<TextView> fieldEditor();

    bool addResourceChild(const ObjectRef &child) override;

  private:
    friend class TextField;
    Rect frame_;
    std::string title_;
    std::shared_ptr<View> contentView_;
    bool visible_ = false;
    bool closed_ = false;
    std::weak_ptr<WindowDelegate> delegate_;
    WeakObject firstResponder_;
    std::shared_ptr<TextView> fieldEditor_;
};

} // namespace platform

#endif // PLATFORM_VIEW_H
