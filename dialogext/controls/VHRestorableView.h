// A view whose "restore defaults" action resets every item its bound
// controls name.
#ifndef DIALOGEXT_VH_RESTORABLE_VIEW_H
#define DIALOGEXT_VH_RESTORABLE_VIEW_H

#include "model/dialogext_export.h"

#include <platform/view.h>

#include <memory>
#include <string>
#include <vector>

class DIALOGEXT_API QV27T4W8_CLS_VHRestorableView : public platform::View {
  public:
    QV27T4W8_CLS_VHRestorableView();
    void restoreDefaults(const platform::ObjectRef &sender);
    // Depth first; a control with an unset, empty or unknown name is
    // skipped with everything inside it.
    static std::vector<std::string>
    VH_collectItemNamesRecursively(const std::vector<std::shared_ptr<platform::View>> &views);
};

#endif // DIALOGEXT_VH_RESTORABLE_VIEW_H
