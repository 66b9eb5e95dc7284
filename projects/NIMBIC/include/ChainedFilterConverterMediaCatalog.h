// The media conversions of the import. A media value they cannot map reaches
// the settings store as this text, which the store's import check replaces by
// the item's default.
#ifndef NIMBIC_CHAINED_FILTER_CONVERTER_MEDIA_CATALOG_H
#define NIMBIC_CHAINED_FILTER_CONVERTER_MEDIA_CATALOG_H

#include "nimbic_export.h"

#include <string>

namespace JobObjectTree::ChainedFilter {

class NIMBIC_API MediaCatalogConverter {
  public:
    static const std::wstring MediaNotFound;
};

} // namespace JobObjectTree::ChainedFilter

#endif // NIMBIC_CHAINED_FILTER_CONVERTER_MEDIA_CATALOG_H
