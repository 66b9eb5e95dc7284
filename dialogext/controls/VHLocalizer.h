// The long name of an item, composed by the bundle's custom wording file
// from the names of other items.
#ifndef DIALOGEXT_VH_LOCALIZER_H
#define DIALOGEXT_VH_LOCALIZER_H

#include "model/PSDItem.h"
#include "model/dialogext_export.h"

#include <optional>
#include <string>

class DIALOGEXT_API QV27T4W8_CLS_VHLocalizer {
  public:
    // "[A] - [B]" for the entry A, B of the item; none without an entry.
    // The file is read afresh on every call.
    static std::optional<std::string> localizedLongNameForItem(const PSDItemPtr &item);
};

#endif // DIALOGEXT_VH_LOCALIZER_H
