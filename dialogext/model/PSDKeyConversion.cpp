/*
 * Translates names between settings items, PPD options and print-settings keys. The item-to-option
 * dictionary is read from the PPD at construction and the opposite one is derived from it, so
 * lookups afterwards only search the two maps. Print-settings keys need no map: a fixed prefix is
 * added or cut off.
 */
#include "model/PSDKeyConversion.h"

#include "model/DynamicPPD.h"

#include <platform/driver_identity.h>

namespace {

const char kConversionMapKeyword[] = "QXPsdPpdConversionMap";
const char kMakerPPDKeyPrefix[] = "QX";

bool startsWith(const std::string &text, const std::string &prefix) {
    // compare() shortens its range to the text, so a text shorter than the prefix just compares
    // unequal.
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::optional<std::string> lookup(const QV27T4W8_CLS_PSDKeyConversion::Map &map, const std::string &key) {
    auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

} // namespace

// Depends on the declaration order of the fields: the PPD must be set before the dictionary is
// read from it, and the dictionary before it is reversed. The setters replace one field each and
// do not rebuild the others.
QV27T4W8_CLS_PSDKeyConversion::QV27T4W8_CLS_PSDKeyConversion(std::shared_ptr<PPD> ppd)
    : ppd_(std::move(ppd)), psdToPpdDict_(VH_dictionaryPSDtoPPD()), ppdToPsdDict_(VH_reversedDict(psdToPpdDict_)) {}

std::shared_ptr<QV27T4W8_CLS_PSDKeyConversion> QV27T4W8_CLS_PSDKeyConversion::initWithPPD(std::shared_ptr<PPD> ppd) {
    return std::make_shared<QV27T4W8_CLS_PSDKeyConversion>(std::move(ppd));
}

std::shared_ptr<QV27T4W8_CLS_PSDKeyConversion> QV27T4W8_CLS_PSDKeyConversion::initWithPPDStruct(
    platform::PpdHandle ppdFile) {
    return initWithPPD(PPD::ppdWithPPDStruct(ppdFile));
}

std::shared_ptr<QV27T4W8_CLS_PSDKeyConversion> QV27T4W8_CLS_PSDKeyConversion::converterWithPPDFile(
    platform::PpdHandle ppdFile) {
    return initWithPPDStruct(ppdFile);
}

std::optional<std::string> QV27T4W8_CLS_PSDKeyConversion::ppdKeyForPsdKey(const std::string &psdKey) const {
    return lookup(psdToPpdDict_, psdKey);
}

std::optional<std::string> QV27T4W8_CLS_PSDKeyConversion::psdKeyForPpdKey(const std::string &ppdKey) const {
    return lookup(ppdToPsdDict_, ppdKey);
}

bool QV27T4W8_CLS_PSDKeyConversion::isPPDKey(const std::string &key) { return startsWith(key, kMakerPPDKeyPrefix); }

std::string QV27T4W8_CLS_PSDKeyConversion::pmprintsettingsKeyForPsdKey(const std::string &psdKey) {
    return platform::kDriverKeyPrefix + psdKey;
}

std::optional<std::string> QV27T4W8_CLS_PSDKeyConversion::psdKeyForPmprintsettingsKey(const std::string &key) {
    if (!isPmprintsettingsKey(key)) return std::nullopt;
    // sizeof counts the terminating zero, hence the 1 taken off; this needs the prefix to be a
    // char array, not a pointer.
    return key.substr(sizeof platform::kDriverKeyPrefix - 1);
}

bool QV27T4W8_CLS_PSDKeyConversion::isPmprintsettingsKey(const std::string &key) {
    return startsWith(key, platform::kDriverKeyPrefix);
}

QV27T4W8_CLS_PSDKeyConversion::Map QV27T4W8_CLS_PSDKeyConversion::VH_dictionaryPSDtoPPD() const {
    Map map;
    auto dict = QV27T4W8_CLS_DynamicPPDReader(ppd_).dictionaryForPPDKey(kConversionMapKeyword);
    if (!dict) return map;
    for (const auto &entry : dict->entries())
        if (entry.second.isString()) map[entry.first] = entry.second.string();
    return map;
}

QV27T4W8_CLS_PSDKeyConversion::Map QV27T4W8_CLS_PSDKeyConversion::VH_reversedDict(const Map &dictionary) {
    // Two names paired with one keyword: the later in enumeration order wins.
    Map reversed;
    // Entries come in key order: with "A" and "B" both paired with "QX1", "B" is written last and
    // stays.
    for (const auto &entry : dictionary) reversed[entry.second] = entry.first;
    return reversed;
}
