// The paper-size detection of the import. Media dimensions that match no
// known size reach the settings store as this text, which the store's import
// check replaces by the item's default.
#ifndef NIMBIC_CHAINED_FILTER_MEDIA_SIZE_DETECTOR_H
#define NIMBIC_CHAINED_FILTER_MEDIA_SIZE_DETECTOR_H

#include "nimbic_export.h"

#include <string>

namespace JobObjectTree::ChainedFilter {

class NIMBIC_API MediaSizeMapImpl {
  public:
    static const std::wstring UNKNOWN_PAPER_SIZE;
};

} // namespace JobObjectTree::ChainedFilter

#endif // NIMBIC_CHAINED_FILTER_MEDIA_SIZE_DETECTOR_H
