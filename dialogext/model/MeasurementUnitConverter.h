// Keeps a millimetre, inch and point triple of range items in step: the
// item of the selected unit drives, its two siblings follow silently.
#ifndef DIALOGEXT_MEASUREMENT_UNIT_CONVERTER_H
#define DIALOGEXT_MEASUREMENT_UNIT_CONVERTER_H

#include "model/CapsDB.h"
#include "model/dialogext_export.h"

#include <platform/bundle.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class DIALOGEXT_API QV27T4W8_CLS_MeasurementUnitConverter {
  public:
    static const double kMmToInch, kMmToPoint, kInchToMm, kInchToPoint, kPointToMm, kPointToInch;

    QV27T4W8_CLS_MeasurementUnitConverter(const std::string &format, std::string unitItemName,
                                          std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB);
    static std::vector<std::shared_ptr<QV27T4W8_CLS_MeasurementUnitConverter>> registerConvertersWithPlistName(
        const std::string &plistName, const std::shared_ptr<QV27T4W8_CLS_CapsDB> &capsDB, const platform::Bundle &bundle);
    void startObserving(const std::shared_ptr<QV27T4W8_CLS_MeasurementUnitConverter> &self);
    void VH_onPSDItemValueChanged(const PSDItemList &items);

    static void reflectMmItem(const PSDItemPtr &mm, const std::string &inch, const std::string &point,
                              QV27T4W8_CLS_CapsDB &capsDB);
    static void reflectInchItem(const PSDItemPtr &inch, const std::string &mm, const std::string &point,
                                QV27T4W8_CLS_CapsDB &capsDB);
    static void reflectPointItem(const PSDItemPtr &point, const std::string &mm, const std::string &inch,
                                 QV27T4W8_CLS_CapsDB &capsDB);
    // llround((r x coefficient) x 10^exponent) with its display text; none
    // unless both are range items.
    static ValuePtr valueWithItem(const PSDItemPtr &source, const PSDItemPtr &target, double coefficient);
    static std::string stringValueForIntValue(std::int64_t value, std::int64_t exponent);
    // The set, and on refusal the target's clamped value.
    static void VH_secureSetValue(const ValuePtr &value, const std::string &itemName, bool broadcast,
                                  QV27T4W8_CLS_CapsDB &capsDB);
    void VH_reserveOldValues();
    bool VH_isValueChangedForItem(const PSDItemPtr &item) const;

    const std::shared_ptr<QV27T4W8_CLS_CapsDB> &capsDB() const { return capsDB_; }
    void setCapsDB(std::shared_ptr<QV27T4W8_CLS_CapsDB> db) { capsDB_ = std::move(db); }
    const std::map<std::string, ValuePtr> &oldValueDict() const { return oldValueDict_; }
    void setOldValueDict(std::map<std::string, ValuePtr> dict) { oldValueDict_ = std::move(dict); }
    const std::string &itemName_mm() const { return itemName_mm_; }
    const std::string &itemName_in() const { return itemName_in_; }
    const std::string &itemName_pt() const { return itemName_pt_; }
    const std::string &itemName_unit() const { return itemName_unit_; }

  private:
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    std::map<std::string, ValuePtr> oldValueDict_;
    std::string itemName_mm_, itemName_in_, itemName_pt_, itemName_unit_;
};

#endif // DIALOGEXT_MEASUREMENT_UNIT_CONVERTER_H
