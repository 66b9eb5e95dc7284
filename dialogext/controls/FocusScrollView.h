// A scroll view that draws a keyboard-focus ring while a view inside it has
// the focus of the key window.
#ifndef DIALOGEXT_FOCUS_SCROLL_VIEW_H
#define DIALOGEXT_FOCUS_SCROLL_VIEW_H

#include "model/dialogext_export.h"

#include <platform/controls.h>

class DIALOGEXT_API QV27T4W8_CLS_FocusScrollView : public platform::ScrollView {
  public:
    QV27T4W8_CLS_FocusScrollView();
    // Updates the ring flag while the window is key and marks the ring for
    // redisplay; always YES.
    bool needsDisplayForFocusRing();
    bool showsFocusRing() const { return showsFocusRing_; }
    void draw(platform::Canvas &canvas) const override;

  private:
    bool showsFocusRing_ = false;
};

#endif // DIALOGEXT_FOCUS_SCROLL_VIEW_H
