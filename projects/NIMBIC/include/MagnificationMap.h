// The number of implied decimal digits of each NIMBIC item's dialog value:
// the dialog keeps range values as integers scaled by ten to that power.
// Export divides by the magnification, import multiplies.
#ifndef NIMBIC_MAGNIFICATION_MAP_H
#define NIMBIC_MAGNIFICATION_MAP_H

#include "nimbic_export.h"

#include <boost/shared_ptr.hpp>

#include <map>
#include <string>

namespace nimbic_engine {

class NIMBIC_API MagnificationMap {
  public:
    // The process's map. A text ("psd item:digits;" entries) builds it anew,
    // also when it exists; without a text the map must exist, else
    // std::domain_error "MagnificationMap: Initilizing with no data.".
    static boost::shared_ptr<MagnificationMap> getInstance(const wchar_t *text = nullptr);

    explicit MagnificationMap(const wchar_t *text);
    ~MagnificationMap();

    // The lookups enter an item they do not know with 0 digits.
    double getMagnify(const std::wstring &item);
    int getDecimalDigit(const std::wstring &item);
    // value times ten to the item's digits, as the nearest integer's text.
    std::wstring multilplyMagnification(const std::wstring &item, double value);

  private:
    std::map<std::wstring, int> m_digits;

    static boost::shared_ptr<MagnificationMap> m_instance;
};

} // namespace nimbic_engine

#endif // NIMBIC_MAGNIFICATION_MAP_H
