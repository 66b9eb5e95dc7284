// The debug tool-tip hook the bound controls hand themselves to; it
// attaches nothing.
#ifndef DIALOGEXT_DEBUG_TOOL_TIP_H
#define DIALOGEXT_DEBUG_TOOL_TIP_H

#include "model/CapsDB.h"
#include "model/dialogext_export.h"

#include <platform/view.h>

#include <memory>
#include <string>

class DIALOGEXT_API QV27T4W8_CLS_DebugToolTip {
  public:
    // The one instance, made when the class is first used.
    static const std::shared_ptr<QV27T4W8_CLS_DebugToolTip> &sharedInstance();
    static void addDebugToolTipToView(platform::View &view);
    // The text the tool tip would show: the frame, then the item the view
    // is bound to (none when it is bound to none).
    static std::string toolTipForView(const platform::View &view);
    static std::string VH_psdMessageForItemName(const std::string &itemName, const std::string &indent);
    static std::string VH_psdMessageForConcreteItem(const PSDItemPtr &item, const std::string &indent);
};

#endif // DIALOGEXT_DEBUG_TOOL_TIP_H
