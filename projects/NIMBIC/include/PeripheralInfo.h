// The printer's installed options as the print dialog describes them for an
// import, held for the import converters.
#ifndef NIMBIC_PERIPHERAL_INFO_H
#define NIMBIC_PERIPHERAL_INFO_H

#include "nimbic_export.h"

#include <boost/variant.hpp>

#include <cstddef>
#include <map>
#include <string>

namespace nimbic_engine {

class NIMBIC_API PeripheralInfo {
  public:
    typedef boost::variant<std::wstring, int, double> OptionValue;

    // The process's one record, empty until an import loads a text.
    static PeripheralInfo &getInstance();

    PeripheralInfo();
    ~PeripheralInfo();
    PeripheralInfo(const PeripheralInfo &) = delete;
    PeripheralInfo &operator=(const PeripheralInfo &) = delete;

    // Replaces the contents by the pairs of a flat JSON object text; a key
    // read as several kinds keeps the last (double over int over string).
    // Returns the number of entries.
    std::size_t setFromJsonStr(const std::wstring &text);
    template <class T> void setFromJsonStrEachtype(const std::wstring &text);

    // True with the value when the key holds a value of kind T; otherwise
    // false with the kind's failed-lookup value (INVALID_STRING, INT_MIN or
    // the lowest double).
    template <class T> bool getStatus(const std::wstring &key, T &value) const;
    template <class T> void setOptionInfo(const std::wstring &key, const T &value);

    std::size_t size() const { return m_options.size(); }
    void clear() { m_options.clear(); }

    // The string a failed string lookup gives; no option holds it.
    static const std::wstring INVALID_STRING;

  private:
    std::map<std::wstring, OptionValue> m_options;
};

extern template void PeripheralInfo::setFromJsonStrEachtype<std::wstring>(const std::wstring &);
extern template void PeripheralInfo::setFromJsonStrEachtype<int>(const std::wstring &);
extern template void PeripheralInfo::setFromJsonStrEachtype<double>(const std::wstring &);
extern template bool PeripheralInfo::getStatus<std::wstring>(const std::wstring &,
                                                             std::wstring &) const;
extern template bool PeripheralInfo::getStatus<int>(const std::wstring &, int &) const;
extern template bool PeripheralInfo::getStatus<double>(const std::wstring &, double &) const;
extern template void PeripheralInfo::setOptionInfo<std::wstring>(const std::wstring &,
                                                                 const std::wstring &);
extern template void PeripheralInfo::setOptionInfo<int>(const std::wstring &, const int &);
extern template void PeripheralInfo::setOptionInfo<double>(const std::wstring &, const double &);

} // namespace nimbic_engine

#endif // NIMBIC_PERIPHERAL_INFO_H
