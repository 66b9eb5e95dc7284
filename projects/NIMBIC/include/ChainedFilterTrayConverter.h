// The tray conversions of the import. A tray or output bin they cannot map
// reaches the settings store as this text, which the store's import check
// replaces by the item's default.
#ifndef NIMBIC_CHAINED_FILTER_TRAY_CONVERTER_H
#define NIMBIC_CHAINED_FILTER_TRAY_CONVERTER_H

#include "nimbic_export.h"

#include <string>

namespace JobObjectTree::ChainedFilter {

class NIMBIC_API InputTrayConverter {
  public:
    static const std::wstring TrayNotFound;
};

class NIMBIC_API OutputTrayConverter {
  public:
    static const std::wstring TrayNotFound;
};

} // namespace JobObjectTree::ChainedFilter

#endif // NIMBIC_CHAINED_FILTER_TRAY_CONVERTER_H
