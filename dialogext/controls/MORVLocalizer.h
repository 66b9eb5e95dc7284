// Item texts: an item's display name with its range limits filled in, its
// short name for labels and sentences, messages with limits, and the
// number formatter of a range item.
#ifndef DIALOGEXT_MORV_LOCALIZER_H
#define DIALOGEXT_MORV_LOCALIZER_H

#include "model/PSDItem.h"
#include "model/dialogext_export.h"

#include <platform/number_formatter.h>

#include <string>

class DIALOGEXT_API QV27T4W8_CLS_MORVLocalizer {
  public:
    static std::string localizedNameForItem(const PSDItemPtr &item);
    static std::string localizedShortNameForItem(const PSDItemPtr &item);
    static std::string localizedMessage(const std::string &key, const std::string &min, const std::string &max);
    // Exactly exponent fraction digits; the stored integer shows as its real value.
    static platform::NumberFormatter formatterWithRangeItem(const QV27T4W8_CLS_RangeItem &item);

    static std::string VH_replaceMacroMin(const std::string &text, const QV27T4W8_CLS_RangeItem &item);
    static std::string VH_replaceMacroMax(const std::string &text, const QV27T4W8_CLS_RangeItem &item);
    static std::string VH_replaceMacroMinStr(const std::string &text, const std::string &min);
    static std::string VH_replaceMacroMaxStr(const std::string &text, const std::string &max);
};

#endif // DIALOGEXT_MORV_LOCALIZER_H
