// The media conversions of the import: colour and coating codes and media
// type texts to NIMBIC values. A media value they cannot map reaches the
// settings store as MediaNotFound, which the store's import check replaces by
// the item's default.
#ifndef NIMBIC_CHAINED_FILTER_CONVERTER_MEDIA_CATALOG_H
#define NIMBIC_CHAINED_FILTER_CONVERTER_MEDIA_CATALOG_H

#include "ChainedFilterSetNimbicItem.h"
#include "nimbic_export.h"

#include <boost/shared_ptr.hpp>

#include <map>
#include <string>

namespace JobObjectTree::ChainedFilter {

class NIMBIC_API MediaCatalogConverter : public ConverterBase {
  public:
    enum Mode : int { color = 0, manual_mode_type = 1, catalog_type = 2, coat = 3 };
    explicit MediaCatalogConverter(Mode mode);
    ~MediaCatalogConverter() override;
    std::wstring operator()(const SheafAttrValTypes::SheafValueBase *value) override;

    static const std::wstring MediaNotFound;

  private:
    Mode m_mode;
};

// The lookup tables, each built once from the data; a key they do not list
// gives the empty text.
class NIMBIC_API MediaCatalogColorImpl {
  public:
    static boost::shared_ptr<MediaCatalogColorImpl> getInstance();
    MediaCatalogColorImpl();
    std::wstring convert(const int &code) const;

  private:
    std::map<int, std::wstring> m_table;
    static boost::shared_ptr<MediaCatalogColorImpl> m_instance;
};

class NIMBIC_API MediaCatalogCoatImpl {
  public:
    static boost::shared_ptr<MediaCatalogCoatImpl> getInstance();
    MediaCatalogCoatImpl();
    std::wstring convert(const int &code) const;

  private:
    std::map<int, std::wstring> m_table;
    static boost::shared_ptr<MediaCatalogCoatImpl> m_instance;
};

// Both media-type tables pass a custom media type name through: the text
// after "velacrest:CustomMediaType_".
class NIMBIC_API MediaCatalogTypeImpl {
  public:
    static boost::shared_ptr<MediaCatalogTypeImpl> getInstance();
    MediaCatalogTypeImpl();
    std::wstring convert(const std::string &text) const;

  private:
    std::map<std::string, std::wstring> m_table;
    static boost::shared_ptr<MediaCatalogTypeImpl> m_instance;
};

class NIMBIC_API MediaTypeManualModeImpl {
  public:
    static boost::shared_ptr<MediaTypeManualModeImpl> getInstance();
    MediaTypeManualModeImpl();
    std::wstring convert(const std::string &text) const;

  private:
    std::map<std::string, std::wstring> m_table;
    static boost::shared_ptr<MediaTypeManualModeImpl> m_instance;
};

NIMBIC_API FilterPtr SetMediaCatalog(const std::wstring &item,
                                     const MediaCatalogConverter::Mode &mode);

} // namespace JobObjectTree::ChainedFilter

#endif // NIMBIC_CHAINED_FILTER_CONVERTER_MEDIA_CATALOG_H
