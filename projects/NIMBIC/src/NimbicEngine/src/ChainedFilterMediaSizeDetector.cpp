#include "ChainedFilterMediaSizeDetector.h"

namespace JobObjectTree::ChainedFilter {

const std::wstring MediaSizeMapImpl::UNKNOWN_PAPER_SIZE(L"unknown paper size");

} // namespace JobObjectTree::ChainedFilter
