#include "ChainedFilterConverterMediaCatalog.h"

#include "OSDepend_import.h"

#include <boost/make_shared.hpp>

namespace JobObjectTree::ChainedFilter {

using SheafAttrValTypes::NumericVal;
using SheafAttrValTypes::SheafValueContainer;

const std::wstring MediaCatalogConverter::MediaNotFound(L"Media not found.");

MediaCatalogConverter::MediaCatalogConverter(Mode mode) : m_mode(mode) {}

MediaCatalogConverter::~MediaCatalogConverter() = default;

std::wstring MediaCatalogConverter::operator()(const SheafAttrValTypes::SheafValueBase *value) {
    std::wstring result = MediaNotFound;
    if (value == nullptr) return result;
    const bool isInteger = value->belong() == NumericVal<int>::typeID;
    const bool isString = value->belong() == SheafAttrValTypes::String::typeID;
    const auto integer = [value] {
        return static_cast<const SheafValueContainer<NumericVal<int>> *>(value)->m_value.get();
    };
    if (m_mode == color && isInteger)
        result = MediaCatalogColorImpl::getInstance()->convert(integer());
    else if (m_mode == catalog_type && isString)
        result = MediaCatalogTypeImpl::getInstance()->convert(value->str());
    else if (m_mode == manual_mode_type && isString)
        result = MediaTypeManualModeImpl::getInstance()->convert(value->str());
    else if (m_mode == coat && isInteger)
        result = MediaCatalogCoatImpl::getInstance()->convert(integer());
    return result.empty() ? MediaNotFound : result;
}

FilterPtr SetMediaCatalog(const std::wstring &item, const MediaCatalogConverter::Mode &mode) {
    return boost::make_shared<Convert2NimbicItem>(item,
                                                  boost::make_shared<MediaCatalogConverter>(mode));
}

} // namespace JobObjectTree::ChainedFilter
