// Constraints tie an item, or one choice of a pick-one item, to the state
// of other items; conditions compare one item's value; value macros name
// a value by locale ("@measure:") or by another item ("@refitem:").
#ifndef DIALOGEXT_CONSTRAINT_H
#define DIALOGEXT_CONSTRAINT_H

#include "model/Value.h"
#include "model/dialogext_export.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PSDItem;
// Item name to the database's own live item.
using PSDItemDictionary = std::map<std::string, std::shared_ptr<PSDItem>>;

class DIALOGEXT_API Condition {
  public:
    virtual ~Condition();
    virtual bool isActiveForItems(const PSDItemDictionary &items) const = 0;
    virtual const std::string &name() const = 0;
    virtual const ValuePtr &value() const = 0;
    virtual bool isEqual(const Condition &other) const = 0;
    virtual std::string description() const = 0;
};
using ConditionPtr = std::shared_ptr<Condition>;

// The shared fields of both comparisons.
class DIALOGEXT_API QV27T4W8_CLS_ConditionBase : public Condition {
  public:
    QV27T4W8_CLS_ConditionBase(std::string name, ValuePtr value) : name_(std::move(name)), value_(std::move(value)) {}
    const std::string &name() const override { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const ValuePtr &value() const override { return value_; }
    void setValue(ValuePtr value) { value_ = std::move(value); }

  protected:
    // The current value of the named item; none when the item is missing.
    const PSDItem *item(const PSDItemDictionary &items) const;
    bool sameFields(const Condition &other) const;
    std::string describeAs(const char *className) const;

  private:
    std::string name_;
    ValuePtr value_;
};

// item == value; inactive when the item is missing.
class DIALOGEXT_API QV27T4W8_CLS_Equal : public QV27T4W8_CLS_ConditionBase {
  public:
    using QV27T4W8_CLS_ConditionBase::QV27T4W8_CLS_ConditionBase;
    static std::shared_ptr<QV27T4W8_CLS_Equal> equalWithName(std::string name, ValuePtr value);
    bool isActiveForItems(const PSDItemDictionary &items) const override;
    bool isEqual(const Condition &other) const override;
    std::string description() const override;
};

// item != value; active when the item is missing.
class DIALOGEXT_API QV27T4W8_CLS_NotEqual : public QV27T4W8_CLS_ConditionBase {
  public:
    using QV27T4W8_CLS_ConditionBase::QV27T4W8_CLS_ConditionBase;
    static std::shared_ptr<QV27T4W8_CLS_NotEqual> notEqualWithName(std::string name, ValuePtr value);
    bool isActiveForItems(const PSDItemDictionary &items) const override;
    bool isEqual(const Condition &other) const override;
    std::string description() const override;
};

class DIALOGEXT_API QV27T4W8_CLS_Constraint {
  public:
    QV27T4W8_CLS_Constraint(ValuePtr fixedValue, bool hidden) : hidden_(hidden), fixedValue_(std::move(fixedValue)) {}
    virtual ~QV27T4W8_CLS_Constraint();
    static std::shared_ptr<QV27T4W8_CLS_Constraint> constraintWithFixedValue(ValuePtr fixedValue, bool hidden);

    bool hidden() const { return hidden_; }
    const ValuePtr &fixedValue() const { return fixedValue_; }
    void addCondition(ConditionPtr condition) { conditionList_.push_back(std::move(condition)); }
    std::vector<ConditionPtr> conditions() const { return conditionList_; }
    std::vector<ConditionPtr> &conditionList() { return conditionList_; }
    void setConditionList(std::vector<ConditionPtr> list) { conditionList_ = std::move(list); }

    // Every condition holds (true without conditions).
    bool isActiveForItems(const PSDItemDictionary &items) const;
    bool isEqual(const QV27T4W8_CLS_Constraint &other) const;
    std::string description() const;

  private:
    bool hidden_;
    ValuePtr fixedValue_;
    std::vector<ConditionPtr> conditionList_;
};
using ConstraintPtr = std::shared_ptr<QV27T4W8_CLS_Constraint>;

// Entry-by-entry equality of constraint lists.
DIALOGEXT_API bool constraintListsEqual(const std::vector<ConstraintPtr> &a, const std::vector<ConstraintPtr> &b);
DIALOGEXT_API std::string describeConstraints(const std::vector<ConstraintPtr> &list);

class DIALOGEXT_API QV27T4W8_CLS_PSDMacroParser {
  public:
    static bool isMacroString(const std::string &text);
    // The item name after "@refitem:", trimmed; none without the marker.
    static std::optional<std::string> parseRefitemMacroString(const std::string &text);
    // After "@measure:", exactly two parts split at ",": the first for a
    // metric locale, the second otherwise, trimmed; none in any other form.
    static std::optional<std::string> parseMeasureMacroString(const std::string &text);
};

#endif // DIALOGEXT_CONSTRAINT_H
