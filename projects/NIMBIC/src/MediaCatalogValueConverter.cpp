#include "MediaCatalogValueConverter.h"

#include "ClassicNumbers.h"
#include "NimbicItemDefinition.h"
#include "TextConversion.h"

#include <boost/lexical_cast.hpp>

#include <cstddef>
#include <typeinfo>

namespace {

enum class Group { Kept, PickOne, PickOne2, Range };

typedef std::wstring (*Converter)(const std::string &, const std::string &);

struct KeyRow {
    const char *attribute;
    // The catalog key: a text of its own, or a NIMBIC constant's.
    const wchar_t *key;
    const std::wstring *keyConstant;
    Group group;
    Converter converter;
};

const KeyRow kKeyRows[] = {
#include "convtools/media_catalog_keys.inc"
};

// Value tables; the attribute column documents the row and is not compared.
struct TextRow {
    const char *attribute;
    const char *ppdValue;
    std::wstring catalogValue;
};

struct CodeRow {
    const char *attribute;
    int ppdValue;
    std::wstring catalogValue;
};

struct RangeRow {
    const char *attribute;
    const char *sourceUnit;
    const char *targetUnit;
    int factor;
};

// Copies of NIMBIC constants: built at load time after the vocabulary.
#include "convtools/media_catalog_tables.inc"

const char kCustomColorPrefix[] = "velacrest:CustomMediaColor_";
const char kCustomTypePrefix[] = "velacrest:CustomMediaType_";
const char kMultiColorDetail[] = "Colored";
const int kMultiColorCode = 34;
const char kStationery[] = "Stationery";
const char kMagneticDetail[] = "1";
const char kMetallicPearlDetail[] = "2";
// Significant digits of a scaled length, as lexical_cast writes a double.
const int kRangeDigits = 17;

// Entry attributes that the entry rules read.
const char kType[] = "media-type-details";
const char kFrontCoatingDetail[] = "media-front-coating-detail";
const char kColor[] = "media-color";
const char kColorDetails[] = "media-color-details";
// Texts of the entry rules: the types that the two coating details stand for.
const char kMagneticType[] = "Magnetic";
const char kMetallicPearlType[] = "MetallicPearl";

template <std::size_t N>
const std::wstring *find(const TextRow (&table)[N], const std::string &value) {
    for (const TextRow &row : table)
        if (value == row.ppdValue) return &row.catalogValue;
    return nullptr;
}

template <std::size_t N> const std::wstring *find(const CodeRow (&table)[N], int value) {
    for (const CodeRow &row : table)
        if (value == row.ppdValue) return &row.catalogValue;
    return nullptr;
}

// Whole text as a 32-bit int: sign and digits only; throws otherwise.
int readInt(const std::string &value) {
    return boost::lexical_cast<int>(value);
}

std::wstring orEmpty(const std::wstring *found) {
    return found != nullptr ? *found : L"";
}

// Catalog values are UTF-8 whatever the process's locale.
std::wstring widened(const std::string &value) {
    return nimbic_engine::text_conversion::fromUtf8(value);
}

std::wstring orValue(const std::wstring *found, const std::string &value) {
    return found != nullptr ? *found : widened(value);
}

bool startsWith(const std::string &text, const char *prefix) {
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

const KeyRow *keyRow(const std::string &name) {
    for (const KeyRow &row : kKeyRows)
        if (name == row.attribute) return &row;
    return nullptr;
}

// The converter of name when it belongs to group.
Converter converterIn(Group group, const std::string &name) {
    const KeyRow *row = keyRow(name);
    return row != nullptr && row->group == group ? row->converter : nullptr;
}

// An empty coating is not set; any other value must be a code.
template <std::size_t N>
std::wstring convertCoating(const CodeRow (&table)[N], const std::string &value) {
    if (value.empty()) return std::wstring();
    return orEmpty(find(table, readInt(value)));
}

} // namespace

const MediaCatalogValueConverter::KeyMap &MediaCatalogValueConverter::mapPPDKeyToNimbicKey() {
    static const KeyMap keys = [] {
        KeyMap built;
        for (const KeyRow &row : kKeyRows)
            built.emplace(row.attribute,
                          row.keyConstant != nullptr ? *row.keyConstant : std::wstring(row.key));
        return built;
    }();
    return keys;
}

std::wstring MediaCatalogValueConverter::convertPPDKeyToNIMBICKey(const std::string &name) {
    const KeyMap &keys = mapPPDKeyToNimbicKey();
    const KeyMap::const_iterator found = keys.find(name);
    return found != keys.end() ? found->second : std::wstring();
}

std::wstring MediaCatalogValueConverter::convertPPDValueToNIMBICValue(const std::string &name,
                                                                      const std::string &value) {
    const KeyRow *row = keyRow(name);
    if (row == nullptr) return widened(value);
    switch (row->group) {
    case Group::PickOne:
        return convertPickoneItemValue(name, value);
    case Group::PickOne2:
        return convertPickoneItemValue2(name, value);
    case Group::Range:
        return convertRangeItemValue(name, value);
    case Group::Kept:
        break;
    }
    return widened(value);
}

MediaCatalogValueConverter::CatalogEntry
MediaCatalogValueConverter::convertAttribute(PpdEntry &entry) {
    std::string &type = entry[kType];
    if (type == kStationery) {
        const std::string &detail = entry[kFrontCoatingDetail];
        if (detail == kMagneticDetail)
            type = kMagneticType;
        else if (detail == kMetallicPearlDetail)
            type = kMetallicPearlType;
    }
    const std::string &colorDetails = entry[kColorDetails];
    if (!colorDetails.empty()) entry[kColor] = colorDetails;

    CatalogEntry catalog;
    for (const PpdEntry::value_type &attribute : entry) {
        std::wstring key = convertPPDKeyToNIMBICKey(attribute.first);
        if (key.empty()) continue;
        if (catalog.count(key) != 0) continue;
        catalog.emplace(std::move(key),
                        convertPPDValueToNIMBICValue(attribute.first, attribute.second));
    }
    return catalog;
}

std::wstring MediaCatalogValueConverter::convertPickoneItemValue(const std::string &name,
                                                                 const std::string &value) {
    const Converter converter = converterIn(Group::PickOne, name);
    return converter != nullptr ? converter(name, value) : widened(value);
}

std::wstring MediaCatalogValueConverter::convertPickoneItemValue2(const std::string &name,
                                                                  const std::string &value) {
    const Converter converter = converterIn(Group::PickOne2, name);
    return converter != nullptr ? converter(name, value) : widened(value);
}

std::wstring MediaCatalogValueConverter::convertRangeItemValue(const std::string &name,
                                                               const std::string &value) {
    for (const RangeRow &row : RangeItemMappingList) {
        if (name != row.attribute) continue;
        if (value.empty()) return L"0";
        // The PPD and the catalog write numbers in the C form in every locale.
        double read = 0;
        if (!nimbic_engine::classic_numbers::readWholeDouble(value, read))
            throw boost::bad_lexical_cast(typeid(std::string), typeid(double));
        return widened(nimbic_engine::classic_numbers::toText(read * row.factor, kRangeDigits));
    }
    return widened(value);
}

std::wstring MediaCatalogValueConverter::convertMediaUnit(const std::string &,
                                                          const std::string &value) {
    return orEmpty(find(MediaUnitMappingList, value));
}

std::wstring MediaCatalogValueConverter::convertMediaFeedEdge(const std::string &,
                                                              const std::string &value) {
    return orEmpty(find(MediaFeedEdgeMappingList, readInt(value)));
}

std::wstring MediaCatalogValueConverter::convertMediaColor(const std::string &,
                                                           const std::string &value) {
    // A custom colour carries its name behind the prefix; as for types, the
    // prefix counts only at the start.
    if (startsWith(value, kCustomColorPrefix))
        return widened(value.substr(std::char_traits<char>::length(kCustomColorPrefix)));
    if (value.find(kMultiColorDetail) != std::string::npos)
        return orEmpty(find(MediaColorMappingList, kMultiColorCode));
    if (value.find_first_not_of("0123456789") != std::string::npos) return widened(value);
    return orValue(find(MediaColorMappingList, readInt(value)), value);
}

std::wstring MediaCatalogValueConverter::convertMediaType(const std::string &,
                                                          const std::string &value) {
    if (startsWith(value, kCustomTypePrefix))
        return widened(value.substr(std::char_traits<char>::length(kCustomTypePrefix)));
    return orValue(find(MediaTypeMappingList, value), value);
}

std::wstring MediaCatalogValueConverter::convertFrontCoating(const std::string &,
                                                             const std::string &value) {
    return convertCoating(FrontCoatingMappingList, value);
}

std::wstring MediaCatalogValueConverter::convertBackCoating(const std::string &,
                                                            const std::string &value) {
    return convertCoating(BackCoatingMappingList, value);
}

std::wstring MediaCatalogValueConverter::convertEdgeSensitive(const std::string &,
                                                              const std::string &value) {
    return orEmpty(find(EdgeSensitiveMappingList, value));
}

std::wstring MediaCatalogValueConverter::convertSideSensitive(const std::string &,
                                                              const std::string &value) {
    return orEmpty(find(SideSensitiveMappingList, value));
}

std::wstring MediaCatalogValueConverter::convertCanDuplex(const std::string &,
                                                          const std::string &value) {
    return orEmpty(find(CanDuplexMappingList, readInt(value)));
}

std::wstring MediaCatalogValueConverter::convertReadOnly(const std::string &,
                                                         const std::string &value) {
    return orEmpty(find(ReadOnlyMappingList, value));
}

std::wstring MediaCatalogValueConverter::convertMediaOrdered(const std::string &,
                                                             const std::string &value) {
    return orValue(find(MediaOrderedMappingList, value), value);
}

std::wstring MediaCatalogValueConverter::convertColorProfileOutputFront(const std::string &,
                                                                        const std::string &value) {
    return orValue(find(ColorProfileOutputFrontMappingList, value), value);
}

std::wstring MediaCatalogValueConverter::convertColorProfileOutputBack(const std::string &,
                                                                       const std::string &value) {
    return orValue(find(ColorProfileOutputBackMappingList, value), value);
}

std::wstring MediaCatalogValueConverter::convertTexture(const std::string &,
                                                        const std::string &value) {
    return orValue(find(TextureMappingList, value), value);
}

std::wstring MediaCatalogValueConverter::convertHoleType(const std::string &,
                                                         const std::string &value) {
    return orValue(find(HoleTypeMappingList, value), value);
}

std::wstring MediaCatalogValueConverter::convertStockType(const std::string &,
                                                          const std::string &value) {
    return orValue(find(StockTypeMappingList, value), value);
}
