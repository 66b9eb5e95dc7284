#include "model/MeasurementUnitConverter.h"

#include <platform/number_formatter.h>

#include <cmath>
#include <limits>

namespace {

const char kUnitMarker[] = "@unit@";

std::string withUnit(std::string format, const std::string &unit) {
    size_t at = format.find(kUnitMarker);
    if (at != std::string::npos) format.replace(at, sizeof kUnitMarker - 1, unit);
    return format;
}

void reflect(const PSDItemPtr &source, const std::string &first, double firstCoefficient, const std::string &second,
             double secondCoefficient, QV27T4W8_CLS_CapsDB &capsDB) {
    for (auto target : {std::make_pair(first, firstCoefficient), std::make_pair(second, secondCoefficient)}) {
        auto value = QV27T4W8_CLS_MeasurementUnitConverter::valueWithItem(source, capsDB.item(target.first), target.second);
        if (value) QV27T4W8_CLS_MeasurementUnitConverter::VH_secureSetValue(value, target.first, false, capsDB);
    }
}

} // namespace

const double QV27T4W8_CLS_MeasurementUnitConverter::kMmToInch = 0.03937007874015748;
const double QV27T4W8_CLS_MeasurementUnitConverter::kMmToPoint = 2.8346456692913384;
const double QV27T4W8_CLS_MeasurementUnitConverter::kInchToMm = 25.4;
const double QV27T4W8_CLS_MeasurementUnitConverter::kInchToPoint = 72.0;
const double QV27T4W8_CLS_MeasurementUnitConverter::kPointToMm = 0.35277777777777775;
const double QV27T4W8_CLS_MeasurementUnitConverter::kPointToInch = 0.013888888888888888;

QV27T4W8_CLS_MeasurementUnitConverter::QV27T4W8_CLS_MeasurementUnitConverter(
    const std::string &format, std::string unitItemName, std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB)
    : capsDB_(std::move(capsDB)), itemName_mm_(withUnit(format, "mm")), itemName_in_(withUnit(format, "inch")),
      itemName_pt_(withUnit(format, "point")), itemName_unit_(std::move(unitItemName)) {
    VH_reserveOldValues();
}

std::vector<std::shared_ptr<QV27T4W8_CLS_MeasurementUnitConverter>>
QV27T4W8_CLS_MeasurementUnitConverter::registerConvertersWithPlistName(const std::string &plistName,
                                                                       const std::shared_ptr<QV27T4W8_CLS_CapsDB> &capsDB,
                                                                       const platform::Bundle &bundle) {
    std::vector<std::shared_ptr<QV27T4W8_CLS_MeasurementUnitConverter>> converters;
    auto prefixes = bundle.propertyListResource(plistName);
    if (!prefixes || !capsDB) return converters;
    for (const auto &entry : prefixes->entries())
        for (const auto &format : entry.second.arrayValue()) {
            if (!format.isString()) continue;
            auto converter = std::make_shared<QV27T4W8_CLS_MeasurementUnitConverter>(format.string(), entry.first, capsDB);
            converter->startObserving(converter);
            converters.push_back(converter);
        }
    return converters;
}

void QV27T4W8_CLS_MeasurementUnitConverter::startObserving(
    const std::shared_ptr<QV27T4W8_CLS_MeasurementUnitConverter> &self) {
    if (capsDB_ && self.get() == this)
        capsDB_->addItemObserver(self, &QV27T4W8_CLS_MeasurementUnitConverter::VH_onPSDItemValueChanged,
                                 "VH_onPSDItemValueChanged:");
}

void QV27T4W8_CLS_MeasurementUnitConverter::VH_onPSDItemValueChanged(const PSDItemList &items) {
    if (!capsDB_) return;
    auto unitItem = capsDB_->item(itemName_unit_);
    std::string unit = unitItem && unitItem->value() ? unitItem->value()->stringValue() : "";
    for (const auto &item : items) {
        if (!item || !VH_isValueChangedForItem(item)) continue;
        const std::string &name = item->name();
        if (unit == "mm" && name == itemName_mm_) reflectMmItem(item, itemName_in_, itemName_pt_, *capsDB_);
        else if (unit == "inch" && name == itemName_in_) reflectInchItem(item, itemName_mm_, itemName_pt_, *capsDB_);
        else if (unit == "point" && name == itemName_pt_) reflectPointItem(item, itemName_mm_, itemName_in_, *capsDB_);
        else continue;
        VH_reserveOldValues();
        return;
    }
}

void QV27T4W8_CLS_MeasurementUnitConverter::reflectMmItem(const PSDItemPtr &mm, const std::string &inch,
                                                          const std::string &point, QV27T4W8_CLS_CapsDB &capsDB) {
    reflect(mm, inch, kMmToInch, point, kMmToPoint, capsDB);
}

void QV27T4W8_CLS_MeasurementUnitConverter::reflectInchItem(const PSDItemPtr &inch, const std::string &mm,
                                                            const std::string &point, QV27T4W8_CLS_CapsDB &capsDB) {
    reflect(inch, mm, kInchToMm, point, kInchToPoint, capsDB);
}

void QV27T4W8_CLS_MeasurementUnitConverter::reflectPointItem(const PSDItemPtr &point, const std::string &mm,
                                                             const std::string &inch, QV27T4W8_CLS_CapsDB &capsDB) {
    reflect(point, mm, kPointToMm, inch, kPointToInch, capsDB);
}

ValuePtr QV27T4W8_CLS_MeasurementUnitConverter::valueWithItem(const PSDItemPtr &source, const PSDItemPtr &target,
                                                              double coefficient) {
    auto from = std::dynamic_pointer_cast<QV27T4W8_CLS_RangeItem>(source);
    auto to = std::dynamic_pointer_cast<QV27T4W8_CLS_RangeItem>(target);
    if (!from || !to) return nullptr;
    double scaled = (from->realValue() * coefficient) * std::pow(10.0, static_cast<double>(to->exponent()));
    // llround of a value outside the 64-bit range is undefined: clamp first.
    const double limit = 9223372036854775808.0;
    std::int64_t n = std::isnan(scaled)    ? 0
                     : scaled >= limit     ? std::numeric_limits<std::int64_t>::max()
                     : scaled < -limit     ? std::numeric_limits<std::int64_t>::min()
                                           : static_cast<std::int64_t>(std::llround(scaled));
    return QV27T4W8_CLS_Value::valueWithLong(n, stringValueForIntValue(n, to->exponent()));
}

std::string QV27T4W8_CLS_MeasurementUnitConverter::stringValueForIntValue(std::int64_t value, std::int64_t exponent) {
    platform::NumberFormatter formatter;
    formatter.setMinimumFractionDigits(0);
    formatter.setMaximumFractionDigits(exponent < 0 ? 0 : exponent > 40 ? 40 : static_cast<int>(exponent));
    return formatter.format(static_cast<double>(value) / std::pow(10.0, static_cast<double>(exponent)));
}

void QV27T4W8_CLS_MeasurementUnitConverter::VH_secureSetValue(const ValuePtr &value, const std::string &itemName,
                                                              bool broadcast, QV27T4W8_CLS_CapsDB &capsDB) {
    if (capsDB.setValue(value, itemName, broadcast)) return;
    auto target = std::dynamic_pointer_cast<QV27T4W8_CLS_RangeItem>(capsDB.item(itemName));
    if (target) capsDB.setValue(target->validValue(value), itemName, broadcast);
}

void QV27T4W8_CLS_MeasurementUnitConverter::VH_reserveOldValues() {
    oldValueDict_.clear();
    if (!capsDB_) return;
    for (const auto &name : {itemName_mm_, itemName_in_, itemName_pt_})
        if (auto item = capsDB_->item(name)) oldValueDict_[name] = item->value();
}

bool QV27T4W8_CLS_MeasurementUnitConverter::VH_isValueChangedForItem(const PSDItemPtr &item) const {
    auto it = oldValueDict_.find(item->name());
    return it != oldValueDict_.end() && !valuesEqual(it->second, item->value());
}
