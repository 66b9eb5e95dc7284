#include "ChainedFilterConverterMediaCatalog.h"

namespace JobObjectTree::ChainedFilter {

const std::wstring MediaCatalogConverter::MediaNotFound(L"Media not found.");

} // namespace JobObjectTree::ChainedFilter
