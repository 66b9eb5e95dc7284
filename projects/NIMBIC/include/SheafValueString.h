// A narrow text with inclusive length limits.
#ifndef NIMBIC_SHEAF_VALUE_STRING_H
#define NIMBIC_SHEAF_VALUE_STRING_H

#include "SheafValueBase.h"

#include <cstdint>
#include <utility>

namespace SheafAttrValTypes {

class NIMBIC_API String {
  public:
    // The largest length a String accepts.
    static constexpr std::uint64_t ABS_MAX_STR_LEN = 0x1fffffffffffffffULL;

    // Never throws: a null text is the empty text, and limits that the text
    // breaks are widened (max to ABS_MAX_STR_LEN, min to 0).
    String(const char *text, std::uint64_t minimum, std::uint64_t maximum);
    String(const String &) = default;
    virtual ~String();

    // Copies the text only; OutRange when its length breaks these limits.
    String &operator=(const String &other);

    // InvalidValue for a null or over-long text, OutRange for a length
    // outside the limits.
    void set(const char *text);
    // InvalidValue when maximum is below minimum or either exceeds
    // ABS_MAX_STR_LEN; otherwise the text is padded with blanks or cut to fit.
    void setLenLimit(std::uint64_t minimum, std::uint64_t maximum);
    std::pair<std::uint64_t, std::uint64_t> getLenLimit() const { return {m_min, m_max}; }

    std::string str() const { return m_text; }
    operator std::string() const { return m_text; }
    // Strips blanks, tabs, vertical tabs, carriage returns and line feeds at
    // both ends; a text of nothing else stays as it is.
    void trim();

    bool operator==(const String &other) const { return m_text == other.m_text; }
    bool operator!=(const String &other) const { return m_text != other.m_text; }
    // This text occurs in the other.
    bool operator<=(const String &other) const;

    static String invalidValue();
    static const TypeID typeID;

  private:
    bool fits(std::uint64_t length) const { return length >= m_min && length <= m_max; }

    std::uint64_t m_min;
    std::uint64_t m_max;
    std::string m_text;
};

extern template class SheafValueContainer<String>;

} // namespace SheafAttrValTypes

#endif // NIMBIC_SHEAF_VALUE_STRING_H
