// Settings items: the item protocol, its base implementation and the
// pick-one, range and string kinds, with their choices and pop-up entries.
#ifndef DIALOGEXT_PSD_ITEM_H
#define DIALOGEXT_PSD_ITEM_H

#include "model/Constraint.h"
#include "model/Value.h"
#include "model/dialogext_export.h"

#include <platform/bundle.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using BundlePtr = std::shared_ptr<platform::Bundle>;

// What the database and the controls use of every item.
class DIALOGEXT_API PSDItem {
  public:
    virtual ~PSDItem();
    virtual std::vector<ConstraintPtr> constraints() const = 0;
    virtual void addConstraint(ConstraintPtr constraint) = 0;
    virtual bool applyConstraints(const PSDItemDictionary &items) = 0;
    virtual std::string localizeValue(const ValuePtr &value, const BundlePtr &bundle) const = 0;
    virtual void restoreDefault() = 0;
    virtual void setValueIgnoreConstraint(const ValuePtr &value) = 0;
    virtual const std::string &name() const = 0;
    virtual const ValuePtr &defaultValue() const = 0;
    virtual bool defaultHidden() const = 0;
    virtual bool restorable() const = 0;
    virtual const ValuePtr &value() const = 0;
    virtual void setValue(const ValuePtr &value) = 0;
    virtual std::int32_t priority() const = 0;
    virtual bool hidden() const = 0;
    virtual bool isConstrained() const = 0;
    virtual std::shared_ptr<PSDItem> copy() const = 0;
    virtual bool isEqual(const PSDItem &other) const = 0;
    virtual std::string description() const = 0;
};
using PSDItemPtr = std::shared_ptr<PSDItem>;

// True when some item of the list has one of the names.
DIALOGEXT_API bool containsPSDItemNames(const std::vector<PSDItemPtr> &items, const std::set<std::string> &names);

// The plain item (PSD type "none"), base of every kind.
class DIALOGEXT_API QV27T4W8_CLS_CommonItem : public PSDItem {
  public:
    QV27T4W8_CLS_CommonItem(std::string name, ValuePtr defaultValue, bool restorable, bool defaultHidden,
                            std::int32_t priority, ValuePtr value, bool hidden, bool isConstrained,
                            std::vector<ConstraintPtr> constraintList);
    // The PSD form: a measure macro in the default is expanded, the value
    // starts as the default, unconstrained, without constraints.
    QV27T4W8_CLS_CommonItem(std::string name, ValuePtr defaultValue, bool restorable, bool defaultHidden,
                            std::int32_t priority);
    static std::shared_ptr<QV27T4W8_CLS_CommonItem> commonItemWithName(std::string name, ValuePtr defaultValue,
                                                                       bool restorable, bool defaultHidden,
                                                                       std::int32_t priority);

    std::vector<ConstraintPtr> constraints() const override { return constraintList_; }
    void addConstraint(ConstraintPtr constraint) override { constraintList_.push_back(std::move(constraint)); }
    bool applyConstraints(const PSDItemDictionary &items) override;
    std::string localizeValue(const ValuePtr &value, const BundlePtr &bundle) const override;
    void restoreDefault() override;
    void setValueIgnoreConstraint(const ValuePtr &value) override;
    const std::string &name() const override { return name_; }
    const ValuePtr &defaultValue() const override { return defaultValue_; }
    bool defaultHidden() const override { return defaultHidden_; }
    bool restorable() const override { return restorable_; }
    const ValuePtr &value() const override { return value_; }
    void setValue(const ValuePtr &value) override;
    std::int32_t priority() const override { return priority_; }
    bool hidden() const override { return hidden_; }
    bool isConstrained() const override { return isConstrained_; }
    std::shared_ptr<PSDItem> copy() const override;
    bool isEqual(const PSDItem &other) const override;
    std::string description() const override;

    void setHidden(bool hidden) { hidden_ = hidden; }
    void setIsConstrained(bool constrained) { isConstrained_ = constrained; }
    std::vector<ConstraintPtr> &constraintList() { return constraintList_; }
    void setConstraintList(std::vector<ConstraintPtr> list) { constraintList_ = std::move(list); }
    // The fields behind item equality.
    bool compare(const QV27T4W8_CLS_CommonItem &other) const;

    // A constraint's fixed value expanded: unchanged when no macro, the
    // measure choice, else the current value of the "@refitem:" item;
    // none when the macro gives nothing.
    static ValuePtr VH_applyMacroFromValue(const ValuePtr &value, const PSDItemDictionary &items);

  protected:
    virtual const char *className() const { return "QV27T4W8_CLS_CommonItem"; }
    // The plain pass: first active constraint, fixed value, flags.
    bool applyOwnConstraints(const PSDItemDictionary &items);
    // Stores a value object as the current value.
    void storeValue(const ValuePtr &value) { value_ = value; }
    // The display text of plain, pick-one and table items.
    std::string localizeByKey(const ValuePtr &value, const BundlePtr &bundle) const;
    // A copy of the same kind: fields copied, new value objects, the
    // constraint (and choice) objects shared.
    template <typename Kind> static std::shared_ptr<PSDItem> copyOf(const Kind &item) {
        auto copy = std::make_shared<Kind>(item);
        copy->copyValues();
        return copy;
    }
    void copyValues();

  private:
    std::string name_;
    ValuePtr defaultValue_;
    bool restorable_;
    bool defaultHidden_;
    ValuePtr value_;
    std::int32_t priority_;
    bool hidden_;
    bool isConstrained_;
    std::vector<ConstraintPtr> constraintList_;
};

// One choice of a pick-one item.
class DIALOGEXT_API QV27T4W8_CLS_Element {
  public:
    QV27T4W8_CLS_Element(ValuePtr value, bool constrained, std::vector<ConstraintPtr> constraintList);
    explicit QV27T4W8_CLS_Element(ValuePtr value) : QV27T4W8_CLS_Element(std::move(value), false, {}) {}
    static std::shared_ptr<QV27T4W8_CLS_Element> elementWithValue(ValuePtr value);

    const ValuePtr &value() const { return value_; }
    bool isConstrained() const { return isConstrained_; }
    const std::vector<ConstraintPtr> &constraints() const { return constraintList_; }
    void addConstraint(ConstraintPtr constraint) { constraintList_.push_back(std::move(constraint)); }
    // Constrained while one of the constraints is active; true on a change.
    bool applyConstraints(const PSDItemDictionary &items);
    std::vector<ConstraintPtr> &constraintList() { return constraintList_; }
    void setConstraintList(std::vector<ConstraintPtr> list) { constraintList_ = std::move(list); }

    std::shared_ptr<QV27T4W8_CLS_Element> copy() const;
    bool isEqual(const QV27T4W8_CLS_Element &other) const;
    std::string description() const;

  private:
    ValuePtr value_;
    bool isConstrained_;
    std::vector<ConstraintPtr> constraintList_;
};
using ElementPtr = std::shared_ptr<QV27T4W8_CLS_Element>;

// The object value of a combo-box entry: a choice and its item's name.
class DIALOGEXT_API QV27T4W8_CLS_CBObjectValue {
  public:
    QV27T4W8_CLS_CBObjectValue(ElementPtr element, std::string itemName)
        : element_(std::move(element)), itemName_(std::move(itemName)) {}
    std::string stringValue() const;
    // The display text, with the shared context's bundle.
    std::string localizedValue() const;
    std::string localizedValue(const BundlePtr &bundle) const;
    bool isConstrained() const;
    const ElementPtr &element() const { return element_; }
    void setElement(ElementPtr element) { element_ = std::move(element); }
    const std::string &itemName() const { return itemName_; }
    void setItemName(std::string name) { itemName_ = std::move(name); }
    QV27T4W8_CLS_CBObjectValue copy() const;
    std::string description() const { return localizedValue(); }

  private:
    ElementPtr element_;
    std::string itemName_;
};

class DIALOGEXT_API QV27T4W8_CLS_PickOneItem : public QV27T4W8_CLS_CommonItem {
  public:
    // The stored string of the value that no check corrects.
    static const char kUndefinedValue[];

    QV27T4W8_CLS_PickOneItem(std::string name, ValuePtr defaultValue, bool restorable, bool defaultHidden,
                             std::int32_t priority);
    static std::shared_ptr<QV27T4W8_CLS_PickOneItem> pickOneItemWithName(std::string name, ValuePtr defaultValue,
                                                                         bool restorable, bool defaultHidden,
                                                                         std::int32_t priority);

    std::vector<ElementPtr> &elementList() { return elementList_; }
    const std::vector<ElementPtr> &elementList() const { return elementList_; }
    void addElement(ElementPtr element) { elementList_.push_back(std::move(element)); }
    void removeElement(const QV27T4W8_CLS_Element &element);
    // An index outside the list changes nothing.
    void removeElementAtIndex(std::size_t index);
    void removeElementWithTitle(const std::string &title);
    void removeElementWithValue(const ValuePtr &value);
    void removeAllElements() { elementList_.clear(); }
    std::optional<std::size_t> indexOfElement(const QV27T4W8_CLS_Element &element) const;
    std::optional<std::size_t> indexOfValue(const ValuePtr &value) const;
    std::optional<std::size_t> indexOfSelectedValue() const;
    ElementPtr elementByStringValue(const std::string &text) const;
    bool VH_validateCurrentValue();

    bool applyConstraints(const PSDItemDictionary &items) override;
    std::string localizeValue(const ValuePtr &value, const BundlePtr &bundle) const override;
    std::shared_ptr<PSDItem> copy() const override;
    bool isEqual(const PSDItem &other) const override;

  protected:
    const char *className() const override { return "QV27T4W8_CLS_PickOneItem"; }

  private:
    std::vector<ElementPtr> elementList_;
};

class DIALOGEXT_API QV27T4W8_CLS_RangeItem : public QV27T4W8_CLS_CommonItem {
  public:
    QV27T4W8_CLS_RangeItem(std::string name, ValuePtr defaultValue, bool restorable, bool defaultHidden,
                           std::int32_t priority, std::int64_t min, std::int64_t max, std::int64_t step,
                           std::int64_t exponent);
    static std::shared_ptr<QV27T4W8_CLS_RangeItem> rangeItemWithName(std::string name, ValuePtr defaultValue,
                                                                     bool restorable, bool defaultHidden,
                                                                     std::int32_t priority, std::int64_t min,
                                                                     std::int64_t max, std::int64_t step,
                                                                     std::int64_t exponent);

    double realValue() const;
    double realValue(const ValuePtr &value) const;
    // x times 10^exponent rounded half away from zero, clamped to 64 bits
    // (NaN gives 0), with its display text.
    ValuePtr valueWithDouble(double x, const BundlePtr &bundle) const;
    // value itself inside [min, max]; else min or max with value's display text.
    ValuePtr validValue(const ValuePtr &value) const;
    std::int64_t min() const { return min_; }
    std::int64_t max() const { return max_; }
    std::int64_t step() const { return step_; }
    std::int64_t exponent() const { return exponent_; }

    void setValue(const ValuePtr &value) override;
    std::string localizeValue(const ValuePtr &value, const BundlePtr &bundle) const override;
    std::shared_ptr<PSDItem> copy() const override;
    bool isEqual(const PSDItem &other) const override;

  protected:
    const char *className() const override { return "QV27T4W8_CLS_RangeItem"; }

  private:
    std::int64_t min_, max_, step_, exponent_;
};

// The characters a string item accepts.
class DIALOGEXT_API CharacterSet {
  public:
    enum class Kind { Every, Numeric, Alphabet, Alphanumeric, PrintableAscii, ValidPjl, Listed };
    explicit CharacterSet(Kind kind) : kind_(kind) {}
    void addCharacter(char32_t code) { extra_.insert(code); }
    bool contains(char32_t code) const;

  private:
    Kind kind_;
    std::set<char32_t> extra_;
};

class DIALOGEXT_API QV27T4W8_CLS_StringItem : public QV27T4W8_CLS_CommonItem {
  public:
    QV27T4W8_CLS_StringItem(std::string name, ValuePtr defaultValue, bool restorable, bool defaultHidden,
                            std::int32_t priority, std::int64_t min, std::int64_t max, std::string acceptable,
                            bool masked, bool required);
    static std::shared_ptr<QV27T4W8_CLS_StringItem> stringItemWithName(std::string name, ValuePtr defaultValue,
                                                                       bool restorable, bool defaultHidden,
                                                                       std::int32_t priority, std::int64_t min,
                                                                       std::int64_t max, std::string acceptable,
                                                                       bool masked, bool required);

    bool isAcceptableCharTypesInString(const std::string &text) const;
    // The set of one type name; none for a name that is none of the six.
    static std::optional<CharacterSet> VH_characterSetWithType(const std::string &type);
    // The set a character-type text names, "type[;hex,hex...]" (spaces removed, ";"
    // trimmed); an empty type accepts every character.
    static std::optional<CharacterSet> VH_characterSetWithCharType(const std::string &charType);
    // No character of text lies outside the set; the empty text always passes.
    static bool VH_isValidString(const std::string &text, const std::string &charType);

    std::int64_t min() const { return min_; }
    std::int64_t max() const { return max_; }
    const std::string &acceptable() const { return acceptable_; }
    bool masked() const { return masked_; }
    bool required() const { return required_; }

    void setValue(const ValuePtr &value) override;
    std::string localizeValue(const ValuePtr &value, const BundlePtr &bundle) const override;
    std::shared_ptr<PSDItem> copy() const override;
    bool isEqual(const PSDItem &other) const override;

  protected:
    const char *className() const override { return "QV27T4W8_CLS_StringItem"; }

  private:
    std::int64_t min_, max_;
    std::string acceptable_;
    bool masked_, required_;
};

#endif // DIALOGEXT_PSD_ITEM_H
