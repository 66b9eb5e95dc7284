// An outline view that opens fully before it is first drawn.
#ifndef DIALOGEXT_DEFAULT_EXPAND_TREE_VIEW_H
#define DIALOGEXT_DEFAULT_EXPAND_TREE_VIEW_H

#include "model/dialogext_export.h"

#include <platform/table.h>

class DIALOGEXT_API QV27T4W8_CLS_DefaultExpandTreeView : public platform::OutlineView {
  public:
    QV27T4W8_CLS_DefaultExpandTreeView();
    // Expands everything, once.
    void viewWillDraw();
    void expandAll();
    void collapseAll();

  private:
    bool isExpanded_ = false;
};

#endif // DIALOGEXT_DEFAULT_EXPAND_TREE_VIEW_H
