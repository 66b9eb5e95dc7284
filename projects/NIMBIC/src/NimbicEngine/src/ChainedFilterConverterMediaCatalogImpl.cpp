#include "ChainedFilterConverterMediaCatalog.h"

#include "ImportTables.h"
#include "OSDepend_import.h"

namespace JobObjectTree::ChainedFilter {

namespace {

const std::string kCustomMediaType = "velacrest:CustomMediaType_";

template <class Map, class Key> std::wstring lookup(const Map &table, const Key &key) {
    const auto found = table.find(key);
    return found != table.end() ? found->second : std::wstring();
}

// A custom media type's own name passes through.
std::wstring mediaType(const std::map<std::string, std::wstring> &table, const std::string &text) {
    const std::size_t at = text.find(kCustomMediaType);
    if (at == std::string::npos) return lookup(table, text);
    std::wstring name;
    nimbic_engine::utf8str2wstr(text.substr(at + kCustomMediaType.size()), name);
    return name;
}

template <class T> boost::shared_ptr<T> instanceOf(boost::shared_ptr<T> &instance) {
    if (!instance) instance.reset(new T());
    return instance;
}

} // namespace

boost::shared_ptr<MediaCatalogColorImpl> MediaCatalogColorImpl::m_instance;
boost::shared_ptr<MediaCatalogCoatImpl> MediaCatalogCoatImpl::m_instance;
boost::shared_ptr<MediaCatalogTypeImpl> MediaCatalogTypeImpl::m_instance;
boost::shared_ptr<MediaTypeManualModeImpl> MediaTypeManualModeImpl::m_instance;

boost::shared_ptr<MediaCatalogColorImpl> MediaCatalogColorImpl::getInstance() {
    return instanceOf(m_instance);
}

MediaCatalogColorImpl::MediaCatalogColorImpl()
    : m_table(nimbic_engine::import_tables::codeTable("color")) {}

std::wstring MediaCatalogColorImpl::convert(const int &code) const {
    return lookup(m_table, code);
}

boost::shared_ptr<MediaCatalogCoatImpl> MediaCatalogCoatImpl::getInstance() {
    return instanceOf(m_instance);
}

MediaCatalogCoatImpl::MediaCatalogCoatImpl()
    : m_table(nimbic_engine::import_tables::codeTable("coat")) {}

std::wstring MediaCatalogCoatImpl::convert(const int &code) const {
    return lookup(m_table, code);
}

boost::shared_ptr<MediaCatalogTypeImpl> MediaCatalogTypeImpl::getInstance() {
    return instanceOf(m_instance);
}

MediaCatalogTypeImpl::MediaCatalogTypeImpl()
    : m_table(nimbic_engine::import_tables::textTable("catalog_type")) {}

std::wstring MediaCatalogTypeImpl::convert(const std::string &text) const {
    return mediaType(m_table, text);
}

boost::shared_ptr<MediaTypeManualModeImpl> MediaTypeManualModeImpl::getInstance() {
    return instanceOf(m_instance);
}

MediaTypeManualModeImpl::MediaTypeManualModeImpl()
    : m_table(nimbic_engine::import_tables::textTable("manual_type")) {}

std::wstring MediaTypeManualModeImpl::convert(const std::string &text) const {
    return mediaType(m_table, text);
}

} // namespace JobObjectTree::ChainedFilter
