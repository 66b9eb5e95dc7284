#include "FontConverter.h"

#include "TextConversion.h"

#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

namespace {

struct FontPair {
    const wchar_t *psd;
    const wchar_t *nimbic;
};

const FontPair kFontPairs[] = {
#include "convtools/font_pairs.inc"
};

template <typename Lookup> std::wstring convert(const std::wstring &name, Lookup lookup) {
    std::wstring result;
    try {
        result = lookup().at(name);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "DEBUG: \"%s\" : %s\n",
                     nimbic_engine::text_conversion::toUtf8(name).c_str(), error.what());
        std::fflush(stderr);
    }
    return result;
}

} // namespace

FontConverter::FontMap &FontConverter::psdValue2NimbicValueMap() {
    static FontMap fonts;
    if (!fonts.empty()) return fonts;
    std::vector<std::pair<std::wstring, std::wstring>> list;
    list.reserve(sizeof kFontPairs / sizeof kFontPairs[0]);
    for (const FontPair &pair : kFontPairs)
        list.emplace_back(pair.psd, pair.nimbic);
    FontMap filled(list.begin(), list.end());
    fonts = std::move(filled);
    return fonts;
}

FontConverter::FontMap &FontConverter::nimbicValue2PsdValueMap() {
    static FontMap inverse;
    if (!inverse.empty()) return inverse;
    for (const FontMap::value_type &entry : psdValue2NimbicValueMap())
        inverse.emplace(entry.second, entry.first);
    return inverse;
}

std::wstring FontConverter::toNIMBICValue(const std::wstring &psdName) {
    return convert(psdName, psdValue2NimbicValueMap);
}

std::wstring FontConverter::toPSDValue(const std::wstring &nimbicName) {
    return convert(nimbicName, nimbicValue2PsdValueMap);
}
