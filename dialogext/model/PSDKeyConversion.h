// Pairs settings items with PPD options (through the PPD's conversion
// map) and with print-settings keys (the driver's key prefix and the name).
#ifndef DIALOGEXT_PSD_KEY_CONVERSION_H
#define DIALOGEXT_PSD_KEY_CONVERSION_H

#include "model/PPD.h"
#include "model/dialogext_export.h"

#include <platform/property_list.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

class DIALOGEXT_API QV27T4W8_CLS_PSDKeyConversion {
  public:
    using Map = std::map<std::string, std::string>;

    explicit QV27T4W8_CLS_PSDKeyConversion(std::shared_ptr<PPD> ppd);
    static std::shared_ptr<QV27T4W8_CLS_PSDKeyConversion> initWithPPD(std::shared_ptr<PPD> ppd);
    static std::shared_ptr<QV27T4W8_CLS_PSDKeyConversion> initWithPPDStruct(platform::PpdHandle ppdFile);
    static std::shared_ptr<QV27T4W8_CLS_PSDKeyConversion> converterWithPPDFile(platform::PpdHandle ppdFile);

    std::optional<std::string> ppdKeyForPsdKey(const std::string &psdKey) const;
    std::optional<std::string> psdKeyForPpdKey(const std::string &ppdKey) const;
    static bool isPPDKey(const std::string &key);
    static std::string pmprintsettingsKeyForPsdKey(const std::string &psdKey);
    // The key without the prefix; none for a key that lacks it.
    static std::optional<std::string> psdKeyForPmprintsettingsKey(const std::string &key);
    static bool isPmprintsettingsKey(const std::string &key);

    // The "QXPsdPpdConversionMap" dictionary of the PPD (its string
    // entries), empty when the PPD has none.
    Map VH_dictionaryPSDtoPPD() const;
    static Map VH_reversedDict(const Map &dictionary);

    const std::shared_ptr<PPD> &ppd() const { return ppd_; }
    void setPpd(std::shared_ptr<PPD> ppd) { ppd_ = std::move(ppd); }
    const Map &psdToPpdDict() const { return psdToPpdDict_; }
    void setPsdToPpdDict(Map dict) { psdToPpdDict_ = std::move(dict); }
    const Map &ppdToPsdDict() const { return ppdToPsdDict_; }
    void setPpdToPsdDict(Map dict) { ppdToPsdDict_ = std::move(dict); }

  private:
    std::shared_ptr<PPD> ppd_;
    Map psdToPpdDict_;
    Map ppdToPsdDict_;
};

#endif // DIALOGEXT_PSD_KEY_CONVERSION_H
