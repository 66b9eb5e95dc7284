// Value chains keep one item equal to another while their conditions hold;
// condition checks test "item == value" and "item != value" texts.
#ifndef DIALOGEXT_VALUE_CHAIN_H
#define DIALOGEXT_VALUE_CHAIN_H

#include "model/CapsDB.h"
#include "model/dialogext_export.h"

#include <platform/bundle.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class DIALOGEXT_API QV27T4W8_CLS_ConditionCheck {
  public:
    using Parsed = std::array<std::string, 3>; // item name, operator, value
    static bool isSatisfyConditions(const std::vector<std::string> &expressions, const QV27T4W8_CLS_CapsDB &capsDB);
    // "^[ ]*([^ ]+)[ ]*(==|!=)[ ]*([^ ]*)[ ]*$" on the UTF-8 text.
    static std::optional<Parsed> VH_parseExpression(const std::string &expression);
};

// What daemons and controllers share: the trigger rule, the value written,
// and the guard that ends chains which disagree.
class DIALOGEXT_API QV27T4W8_CLS_ValueChainBase {
  public:
    virtual ~QV27T4W8_CLS_ValueChainBase();
    const std::string &sourceName() const { return sourceName_; }
    void setSourceName(std::string name) { sourceName_ = std::move(name); }
    bool minus() const { return minus_; }
    void setMinus(bool minus) { minus_ = minus; }
    // A range source as a 64-bit integer (negated with minus, saturating),
    // without display text; any other source's value object itself.
    ValuePtr createValue(const PSDItemPtr &source) const;
    static std::optional<QV27T4W8_CLS_ConditionCheck::Parsed> VH_parseUserExpressionStr(const std::string &text);

  protected:
    bool confirm(const std::vector<std::string> &expressions) const;
    bool triggered(const PSDItemList &items, const std::vector<std::string> &expressions) const;
    // The notifying set, skipped when this chain already wrote this value
    // to this item within the current delivery.
    void write(const std::shared_ptr<QV27T4W8_CLS_CapsDB> &db, const ValuePtr &value, const std::string &itemName);

    std::string sourceName_;
    bool minus_ = false;

  private:
    std::uint64_t delivery_ = 0;
    std::set<std::pair<std::string, std::string>> written_;
};

class DIALOGEXT_API QV27T4W8_CLS_ValueChainDaemon : public QV27T4W8_CLS_ValueChainBase {
  public:
    QV27T4W8_CLS_ValueChainDaemon(std::string sourceName, std::string destName, std::vector<std::string> expressions);
    // One daemon per "valuechains" entry, a reversed one after it for
    // "bidirectional"; each registered with the database.
    static std::vector<std::shared_ptr<QV27T4W8_CLS_ValueChainDaemon>> activateDaemonsWithBundle(
        const platform::Bundle &bundle, const std::shared_ptr<QV27T4W8_CLS_CapsDB> &capsDB);
    void VH_onPSDItemValueChanged(const PSDItemList &items);
    ValuePtr VH_createValue(const PSDItemPtr &source) const { return createValue(source); }
    bool VH_confirmUserExpressions() const { return confirm(expressions_); }

    const std::string &destName() const { return destName_; }
    void setDestName(std::string name) { destName_ = std::move(name); }
    const std::vector<std::string> &expressions() const { return expressions_; }
    void setExpressions(std::vector<std::string> expressions) { expressions_ = std::move(expressions); }

  private:
    std::string destName_;
    std::vector<std::string> expressions_;
};

class DIALOGEXT_API QV27T4W8_CLS_ValueChainController
    : public QV27T4W8_CLS_ValueChainBase,
      public std::enable_shared_from_this<QV27T4W8_CLS_ValueChainController> {
  public:
    // Splits destName at ";" and registers with the shared context's database.
    void awakeFromNib();
    void VH_onPSDItemValueChanged(const PSDItemList &items);
    bool VH_confirmUserExpressions() const;

    const std::string &destName() const { return destName_; }
    void setDestName(std::string name) { destName_ = std::move(name); }
    const std::optional<std::string> &expressions() const { return expressions_; }
    void setExpressions(std::optional<std::string> expressions) { expressions_ = std::move(expressions); }
    const std::optional<std::string> &refitem() const { return refitem_; }
    void setRefitem(std::optional<std::string> refitem) { refitem_ = std::move(refitem); }
    const std::vector<std::string> &destNameArray() const { return destNameArray_; }

  private:
    std::vector<std::string> expressionList() const;
    std::string destName_;
    std::optional<std::string> expressions_;
    std::optional<std::string> refitem_;
    std::vector<std::string> destNameArray_;
};

#endif // DIALOGEXT_VALUE_CHAIN_H
