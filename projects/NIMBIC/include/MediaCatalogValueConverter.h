// Media-catalog entries of the PPD (job-ticket media attribute names with
// narrow UTF-8 values) converted to the catalog keys and values the settings
// store keeps. A value that must be a number and is not throws
// boost::bad_lexical_cast.
#ifndef NIMBIC_MEDIA_CATALOG_VALUE_CONVERTER_H
#define NIMBIC_MEDIA_CATALOG_VALUE_CONVERTER_H

#include "nimbic_export.h"

#include <map>
#include <string>

class NIMBIC_API MediaCatalogValueConverter {
  public:
    typedef std::map<std::string, std::wstring> KeyMap;
    typedef std::map<std::string, std::string> PpdEntry;
    typedef std::map<std::wstring, std::wstring> CatalogEntry;

    MediaCatalogValueConverter() = delete;

    static const KeyMap &mapPPDKeyToNimbicKey();
    // The empty text for a name that is no catalog attribute.
    static std::wstring convertPPDKeyToNIMBICKey(const std::string &name);
    static std::wstring convertPPDValueToNIMBICValue(const std::string &name,
                                                     const std::string &value);
    // The whole entry, after the entry rules that fold the coating detail into
    // the type and the colour details into the colour; those rules change
    // the caller's entry.
    static CatalogEntry convertAttribute(PpdEntry &entry);

    static std::wstring convertPickoneItemValue(const std::string &name, const std::string &value);
    static std::wstring convertPickoneItemValue2(const std::string &name, const std::string &value);
    static std::wstring convertRangeItemValue(const std::string &name, const std::string &value);

    // The value converters; the name is not used.
    static std::wstring convertMediaUnit(const std::string &name, const std::string &value);
    static std::wstring convertMediaFeedEdge(const std::string &name, const std::string &value);
    static std::wstring convertMediaColor(const std::string &name, const std::string &value);
    static std::wstring convertMediaType(const std::string &name, const std::string &value);
    static std::wstring convertFrontCoating(const std::string &name, const std::string &value);
    static std::wstring convertBackCoating(const std::string &name, const std::string &value);
    static std::wstring convertEdgeSensitive(const std::string &name, const std::string &value);
    static std::wstring convertSideSensitive(const std::string &name, const std::string &value);
    static std::wstring convertCanDuplex(const std::string &name, const std::string &value);
    static std::wstring convertReadOnly(const std::string &name, const std::string &value);
    static std::wstring convertMediaOrdered(const std::string &name, const std::string &value);
    static std::wstring convertColorProfileOutputFront(const std::string &name,
                                                       const std::string &value);
    static std::wstring convertColorProfileOutputBack(const std::string &name,
                                                      const std::string &value);
    static std::wstring convertTexture(const std::string &name, const std::string &value);
    static std::wstring convertHoleType(const std::string &name, const std::string &value);
    static std::wstring convertStockType(const std::string &name, const std::string &value);
};

#endif // NIMBIC_MEDIA_CATALOG_VALUE_CONVERTER_H
