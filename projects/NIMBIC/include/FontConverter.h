// Font names between the print dialog's PostScript names and the job
// ticket's ("Courier-Bold" and "velacrest:Courier-Bold"), through a fixed
// one-to-one table.
#ifndef NIMBIC_FONT_CONVERTER_H
#define NIMBIC_FONT_CONVERTER_H

#include "nimbic_export.h"

#include <boost/unordered_map.hpp>

#include <string>

class NIMBIC_API FontConverter {
  public:
    typedef boost::unordered_map<std::wstring, std::wstring> FontMap;

    FontConverter() = delete;

    // Filled on the first call that finds them empty.
    static FontMap &psdValue2NimbicValueMap();
    static FontMap &nimbicValue2PsdValueMap();

    // The counterpart, or the empty text with a "DEBUG: " line on the
    // standard error stream when the name is not in the table.
    static std::wstring toNIMBICValue(const std::wstring &psdName);
    static std::wstring toPSDValue(const std::wstring &nimbicName);
};

#endif // NIMBIC_FONT_CONVERTER_H
