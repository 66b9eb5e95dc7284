// Reading and writing helpers the import converters share: typed reads of a
// pack's first value, stores into the settings store, and error records.
#ifndef NIMBIC_CONVERTER_SUPPORT_H
#define NIMBIC_CONVERTER_SUPPORT_H

#include "ErrorLogger.h"
#include "JobTicketImportSetting.h"
#include "JobTicketSetting.h"

#include <string>

namespace nimbic_engine::convert_support {

// The first value of a pack as the kind named; false when the pack is empty.
inline bool firstInt(const JobTicketSetting::AttrValuePack &pack, int &value) {
    if (pack.m_items.empty()) return false;
    value = pack.getAsInteger(0).get();
    return true;
}

inline bool firstDouble(const JobTicketSetting::AttrValuePack &pack, double &value) {
    if (pack.m_items.empty()) return false;
    value = pack.getAsDouble(0).get();
    return true;
}

inline bool firstText(const JobTicketSetting::AttrValuePack &pack, std::string &value) {
    if (pack.m_items.empty()) return false;
    value = pack.getAsString(0).str();
    return true;
}

// Ticket text as a wide item value.
std::wstring wide(const std::string &text);

// One 2002 record "Unexpected value: attribute was value".
inline void valueError(const wchar_t *function, int line, const std::string &attribute,
                       const std::string &value) {
    _errlogger.generateSHEAFValueErrorLog(function, line, attribute.c_str(), value.c_str());
}

inline void store(JobTicketImportSetting *settings, const std::wstring &item,
                  const std::wstring &value) {
    settings->setImportItemSettingNimbic(item.c_str(), value.c_str());
}

inline void storePage(JobTicketImportSetting *settings, E_SPECIAL_PAGES_TYPE kind,
                      const std::wstring &first, const std::wstring &last, const std::wstring &item,
                      const std::wstring &value) {
    settings->setImportSpecialPagesSettingNimbic(kind, first, last, item.c_str(), value.c_str());
}

// A row of a code table: a code and its NIMBIC value.
struct CodeRow {
    int code;
    const wchar_t *value;
};

// The value of code in rows; null when the table does not list it.
template <std::size_t N> const wchar_t *lookupCode(const CodeRow (&rows)[N], int code) {
    for (const CodeRow &row : rows)
        if (row.code == code) return row.value;
    return nullptr;
}

struct TextRow {
    const char *text;
    const wchar_t *value;
};

template <std::size_t N> const wchar_t *lookupText(const TextRow (&rows)[N], const std::string &text) {
    for (const TextRow &row : rows)
        if (text == row.text) return row.value;
    return nullptr;
}

// The unit texts of the ticket and the NIMBIC unit values.
extern const TextRow kUnitRows[3];

} // namespace nimbic_engine::convert_support

#endif // NIMBIC_CONVERTER_SUPPORT_H
