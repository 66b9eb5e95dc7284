// The value of a settings item: a stored string and an optional display
// text. All settings are strings; numbers are read from the stored string.
#ifndef DIALOGEXT_VALUE_H
#define DIALOGEXT_VALUE_H

#include "model/dialogext_export.h"

#include <platform/property_list.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QV27T4W8_CLS_Value;
using ValuePtr = std::shared_ptr<QV27T4W8_CLS_Value>;

class DIALOGEXT_API QV27T4W8_CLS_Value {
  public:
    explicit QV27T4W8_CLS_Value(std::string stringValue, std::optional<std::string> localizedValue = std::nullopt);
    virtual ~QV27T4W8_CLS_Value();

    static ValuePtr initWithString(std::string stringValue);
    static ValuePtr initWithString(std::string stringValue, std::optional<std::string> localizedValue);
    static ValuePtr valueWithString(std::string stringValue);
    static ValuePtr valueWithString(std::string stringValue, std::optional<std::string> localizedValue);
    static ValuePtr valueWithInteger(std::int32_t value, std::optional<std::string> localizedValue = std::nullopt);
    static ValuePtr valueWithLong(std::int64_t value, std::optional<std::string> localizedValue = std::nullopt);

    const std::string &stringValue() const { return stringValue_; }
    void setStringValue(std::string value) { stringValue_ = std::move(value); }
    const std::optional<std::string> &localizedValue() const { return localizedValue_; }
    void setLocalizedValue(std::optional<std::string> value) { localizedValue_ = std::move(value); }

    // Leading white space skipped, the leading number taken, 0 without
    // one; integers saturate at their type's limits.
    std::int32_t intValue() const;
    std::int64_t longLongValue() const;
    float floatValue() const;
    double doubleValue() const;
    std::int64_t integerValue() const;
    // True for "yes" only.
    bool boolValue() const;

    // Negative, zero or positive as the stored strings order.
    int compare(const QV27T4W8_CLS_Value &other) const;
    // Same class and equal stored strings; display texts take no part.
    bool isEqual(const QV27T4W8_CLS_Value &other) const;
    ValuePtr copy() const;
    std::string description() const;

    // The keyed archive: "string" and, when present, "localizedString".
    platform::PropertyList encodeWithCoder() const;
    // None when the archive holds no "string" text.
    static ValuePtr initWithCoder(const platform::PropertyList &archive);

  private:
    std::string stringValue_;
    std::optional<std::string> localizedValue_;
};

// Value equality of two possibly absent values: both absent, or equal.
DIALOGEXT_API bool valuesEqual(const ValuePtr &a, const ValuePtr &b);
// Entry-by-entry equality of lists of shared objects with isEqual.
template <typename Ptr> bool listsEqual(const std::vector<Ptr> &a, const std::vector<Ptr> &b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && (!a[i] || !b[i] || !a[i]->isEqual(*b[i]))) return false;
    return true;
}

// "(null)" for an absent object, as the log texts print it.
DIALOGEXT_API std::string describe(const ValuePtr &value);
// A list's text form for logs: "(\n    a,\n    b\n)", "(\n)" when empty.
DIALOGEXT_API std::string describeList(const std::vector<std::string> &descriptions);

#endif // DIALOGEXT_VALUE_H
