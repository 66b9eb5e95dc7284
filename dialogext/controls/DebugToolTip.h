// The debug tool-tip hook the bound controls hand themselves to; it
// attaches nothing.
#ifndef DIALOGEXT_DEBUG_TOOL_TIP_H
#define DIALOGEXT_DEBUG_TOOL_TIP_H

#include "model/dialogext_export.h"

#include <platform/view.h>

#include <memory>

class DIALOGEXT_API QV27T4W8_CLS_DebugToolTip {
  public:
    // The one instance, made when the class is first used.
    static const std::shared_ptr<QV27T4W8_CLS_DebugToolTip> &sharedInstance();
    static void addDebugToolTipToView(platform::View &view);
};

#endif // DIALOGEXT_DEBUG_TOOL_TIP_H
