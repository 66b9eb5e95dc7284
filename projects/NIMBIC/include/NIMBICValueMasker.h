// Last adjustments of NIMBIC item values on the export road: finishing that
// ring and perfect binding rule out, and the catalog entries' hole types and
// custom media names.
#ifndef NIMBIC_VALUE_MASKER_H
#define NIMBIC_VALUE_MASKER_H

#include "nimbic_export.h"

#include <map>
#include <string>
#include <vector>

namespace varnholt_driver {

class NIMBIC_API NIMBICValueMasker {
  public:
    NIMBICValueMasker() = delete;

    // Forces the items that the map's binding finishing fixes, inserting
    // those that are missing; other items stay as they are.
    static void maskValueForUIExclusion(std::map<std::wstring, std::wstring> &items);
    static std::vector<std::wstring> getVectorWstring(const std::wstring &first,
                                                      const std::wstring &second);
    // "hole_type": the yes code becomes "-1", the no code "0", anything else
    // "-2". Other items keep their value.
    static void convertHoleType(const std::wstring &item, std::wstring &value);
    // Takes the custom prefix off a catalog entry's media type or colour when
    // the value starts with it. Other items keep their value.
    static void removeCustomPrefix(const std::wstring &item, std::wstring &value);
};

} // namespace varnholt_driver

#endif // NIMBIC_VALUE_MASKER_H
