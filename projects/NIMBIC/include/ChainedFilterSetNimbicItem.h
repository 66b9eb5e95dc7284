// The leaves of the rule language: filters that select tree nodes by name,
// value, substring, list membership or a comparison of two parameters;
// filters that write NIMBIC items; extract filters; and the value-to-text
// converters. Each is made by a factory returning a shared filter handle.
#ifndef NIMBIC_CHAINED_FILTER_SET_NIMBIC_ITEM_H
#define NIMBIC_CHAINED_FILTER_SET_NIMBIC_ITEM_H

#include "ChainedFilterBase.h"
#include "SheafAttrValTypes.h"
#include "nimbic_export.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace JobObjectTree::ChainedFilter {

// Value to NIMBIC text; the base gives the value's str(), widened.
class NIMBIC_API ConverterBase {
  public:
    ConverterBase() = default;
    virtual std::wstring operator()(const SheafAttrValTypes::SheafValueBase *value);
    virtual ~ConverterBase();
};
typedef boost::shared_ptr<ConverterBase> ConverterPtr;

class NIMBIC_API ConverterAddStr : public ConverterBase {
  public:
    ConverterAddStr(const std::wstring &prefix, const std::wstring &suffix);
    std::wstring operator()(const SheafAttrValTypes::SheafValueBase *value) override;
    ~ConverterAddStr() override;

  private:
    std::wstring m_prefix;
    std::wstring m_suffix;
};

// An empty profile name means "passthrough".
class NIMBIC_API ColorProfConverter : public ConverterBase {
  public:
    std::wstring operator()(const SheafAttrValTypes::SheafValueBase *value) override;
    ~ColorProfConverter() override;
};

// One line (from 0) of a string value; empty when the text has fewer lines
// or a line up to it is longer than 1022 characters.
class NIMBIC_API ConverterLineStr : public ConverterBase {
  public:
    explicit ConverterLineStr(std::uint64_t line);
    std::wstring operator()(const SheafAttrValTypes::SheafValueBase *value) override;
    ~ConverterLineStr() override;

  private:
    std::uint64_t m_line;
};

// (x * factor + offset) * the item's magnification, as a whole number. The
// magnification is looked up when the rule fires, so a process without a
// magnification list loses only the numbers that need one.
class NIMBIC_API NumericConverter : public ConverterBase {
  public:
    NumericConverter(const std::wstring &item, double factor, double offset);
    std::wstring operator()(const SheafAttrValTypes::SheafValueBase *value) override;
    ~NumericConverter() override;

  private:
    std::wstring m_item;
    double m_factor;
    double m_offset;
};

class NIMBIC_API FilterExist : public ChainedFilterBase {
  public:
    enum Mode { exist = 0, not_exist = 1 };
    FilterExist(const std::string &name, Mode mode);
    ~FilterExist() override;
    std::vector<TreeNodeBase *> execute(TreeNodeBase *input, ResultMap *result) override;

  private:
    std::string m_name;
    Mode m_mode;
};

template <class T> class NIMBIC_API FilterEqual : public ChainedFilterBase {
  public:
    enum Mode { equal = 0, not_equal = 1 };
    FilterEqual(const std::string &name, const T &value, Mode mode);
    ~FilterEqual() override;
    std::vector<TreeNodeBase *> execute(TreeNodeBase *input, ResultMap *result) override;

  private:
    std::string m_name;
    T m_value;
    Mode m_mode;
};

template <class T> class NIMBIC_API FilterExtract : public ChainedFilterBase {
  public:
    // std::domain_error "FilterExtract: initialization failed." for null.
    explicit FilterExtract(std::vector<T> *out);
    ~FilterExtract() override;
    std::vector<TreeNodeBase *> execute(TreeNodeBase *input, ResultMap *result) override;

  private:
    std::vector<T> *m_out;
};

class NIMBIC_API FilterInIntList : public ChainedFilterBase {
  public:
    enum Mode { in_list = 0, not_in_list = 1 };
    FilterInIntList(const std::string &name, int number, Mode mode);
    ~FilterInIntList() override;
    std::vector<TreeNodeBase *> execute(TreeNodeBase *input, ResultMap *result) override;

  private:
    std::string m_name;
    int m_number;
    Mode m_mode;
};

class NIMBIC_API SubstrFilter : public ChainedFilterBase {
  public:
    enum Mode { contains = 0, not_contains = 1 };
    SubstrFilter(Mode mode, const std::string &text);
    ~SubstrFilter() override;
    std::vector<TreeNodeBase *> execute(TreeNodeBase *input, ResultMap *result) override;

  private:
    Mode m_mode;
    std::string m_text;
};

class NIMBIC_API ExternalBoolean : public ChainedFilterBase {
  public:
    explicit ExternalBoolean(bool flag);
    ~ExternalBoolean() override;
    std::vector<TreeNodeBase *> execute(TreeNodeBase *input, ResultMap *result) override;

  private:
    bool m_flag;
};

class NIMBIC_API FilterParamEqaul : public ChainedFilterBase {
  public:
    enum Mode { equal = 0, not_equal = 1 };
    FilterParamEqaul(const std::string &first, const std::string &second, Mode mode);
    ~FilterParamEqaul() override;
    std::vector<TreeNodeBase *> execute(TreeNodeBase *input, ResultMap *result) override;

  private:
    std::string m_first;
    std::string m_second;
    Mode m_mode;
};

class NIMBIC_API SetNimbicItem : public ChainedFilterBase {
  public:
    SetNimbicItem(const std::wstring &item, const std::wstring &value);
    ~SetNimbicItem() override;
    std::vector<TreeNodeBase *> execute(TreeNodeBase *input, ResultMap *result) override;

  private:
    std::wstring m_item;
    std::wstring m_value;
};

// Writes the converter's text of the input parameter's value; an object
// node or an expired value writes nothing and passes the input on.
class NIMBIC_API Convert2NimbicItem : public ChainedFilterBase {
  public:
    Convert2NimbicItem(const std::wstring &item, const ConverterPtr &converter);
    ~Convert2NimbicItem() override;
    std::vector<TreeNodeBase *> execute(TreeNodeBase *input, ResultMap *result) override;

  private:
    std::wstring m_item;
    ConverterPtr m_converter;
};

// Both values present and of one kind.
NIMBIC_API bool precompareType(const SheafAttrValTypes::SheafValueBase *a,
                               const SheafAttrValTypes::SheafValueBase *b);

NIMBIC_API FilterPtr Exist(const std::string &name);
NIMBIC_API FilterPtr NotExist(const std::string &name);
template <class T> NIMBIC_API FilterPtr Equalto(const std::string &name, const T &value);
template <class T> NIMBIC_API FilterPtr NotEqualto(const std::string &name, const T &value);
// Empties out when the rule is built; every activation appends to it.
template <class T> NIMBIC_API FilterPtr Extract(std::vector<T> &out);
NIMBIC_API FilterPtr InIntList(const std::string &name, const int &number);
NIMBIC_API FilterPtr NotInIntList(const std::string &name, const int &number);
NIMBIC_API FilterPtr Substr(const std::string &text);
NIMBIC_API FilterPtr NoSubstr(const std::string &text);
NIMBIC_API FilterPtr ExtrnBool(bool flag);
NIMBIC_API FilterPtr ParamEqual(const std::string &first, const std::string &second);
NIMBIC_API FilterPtr NotParamEqual(const std::string &first, const std::string &second);
NIMBIC_API FilterPtr SetNIMBIC(const std::wstring &item, const std::wstring &value);
NIMBIC_API FilterPtr Conv2Nimbic(const std::wstring &item);
NIMBIC_API FilterPtr SetAddedStr(const std::wstring &item, const std::wstring &prefix,
                                 const std::wstring &suffix);
NIMBIC_API FilterPtr SetColorProf(const std::wstring &item);
NIMBIC_API FilterPtr PickupLine(const std::wstring &item, const unsigned long &line);
NIMBIC_API FilterPtr SetNumeric(const std::wstring &item, double factor, const double &offset);

#define NIMBIC_FILTER_EXTERN(T)                                                                    \
    extern template class FilterEqual<T>;                                                          \
    extern template FilterPtr Equalto<T>(const std::string &, const T &);                          \
    extern template FilterPtr NotEqualto<T>(const std::string &, const T &);
NIMBIC_FILTER_EXTERN(SheafAttrValTypes::String)
NIMBIC_FILTER_EXTERN(SheafAttrValTypes::NumericVal<int>)
NIMBIC_FILTER_EXTERN(SheafAttrValTypes::NumericVal<double>)
NIMBIC_FILTER_EXTERN(SheafAttrValTypes::Range)
#undef NIMBIC_FILTER_EXTERN
extern template class FilterExtract<SheafAttrValTypes::String>;
extern template class FilterExtract<SheafAttrValTypes::NumericVal<double>>;
extern template FilterPtr Extract<SheafAttrValTypes::String>(std::vector<SheafAttrValTypes::String> &);
extern template FilterPtr
Extract<SheafAttrValTypes::NumericVal<double>>(std::vector<SheafAttrValTypes::NumericVal<double>> &);

} // namespace JobObjectTree::ChainedFilter

#endif // NIMBIC_CHAINED_FILTER_SET_NIMBIC_ITEM_H
