#include "ChainedFilterTrayConverter.h"

namespace JobObjectTree::ChainedFilter {

const std::wstring InputTrayConverter::TrayNotFound(L"Tray not found");
const std::wstring OutputTrayConverter::TrayNotFound(L"Tray not found");

} // namespace JobObjectTree::ChainedFilter
