#include "ChainedFilterSetNimbicItem.h"

#include "MagnificationMap.h"
#include "NimbicItemDefinition.h"
#include "OSDepend_import.h"

#include <boost/make_shared.hpp>

#include <stdexcept>
#include <typeinfo>

namespace JobObjectTree::ChainedFilter {

namespace {

using SheafAttrValTypes::SheafValueBase;

// The longest line a line pick reads.
const std::size_t kMaxLineLength = 1022;

std::wstring widen(const std::string &text) {
    std::wstring wide;
    nimbic_engine::utf8str2wstr(text, wide);
    return wide;
}

ObjectNode *asObject(TreeNodeBase *node) {
    return node != nullptr && node->isObject() ? static_cast<ObjectNode *>(node) : nullptr;
}

// The parameters of that name of the input's current object, in tree order.
TreeNodeWkList paramsOfCurrent(TreeNodeBase *input, const std::string &name) {
    ObjectNode *cur = asObject(getCurJobObjTreeNode(input));
    return cur != nullptr ? cur->getParamNodeList(name.c_str()) : TreeNodeWkList();
}

std::vector<TreeNodeBase *> only(TreeNodeBase *node) {
    std::vector<TreeNodeBase *> selected;
    if (node != nullptr) selected.push_back(node);
    return selected;
}

const SheafAttrValTypes::String *stringOf(TreeNodeBase *node) {
    const SheafValueBase *value = getValueBaseFromNode(node);
    if (value == nullptr || value->belong() != SheafAttrValTypes::String::typeID) return nullptr;
    return &static_cast<const SheafAttrValTypes::SheafValueContainer<SheafAttrValTypes::String> *>(
                value)
                ->m_value;
}

} // namespace

std::wstring ConverterBase::operator()(const SheafValueBase *value) {
    return value != nullptr ? widen(value->str()) : std::wstring();
}

ConverterBase::~ConverterBase() = default;

ConverterAddStr::ConverterAddStr(const std::wstring &prefix, const std::wstring &suffix)
    : m_prefix(prefix), m_suffix(suffix) {}

std::wstring ConverterAddStr::operator()(const SheafValueBase *value) {
    return m_prefix + ConverterBase::operator()(value) + m_suffix;
}

ConverterAddStr::~ConverterAddStr() = default;

std::wstring ColorProfConverter::operator()(const SheafValueBase *value) {
    if (value != nullptr && value->belong() == SheafAttrValTypes::String::typeID &&
        value->str().empty())
        return varnholt_driver::nimbic::padc_cmykprofile_all::passthrough;
    return ConverterBase::operator()(value);
}

ColorProfConverter::~ColorProfConverter() = default;

ConverterLineStr::ConverterLineStr(std::uint64_t line) : m_line(line) {}

std::wstring ConverterLineStr::operator()(const SheafValueBase *value) {
    if (value == nullptr || value->belong() != SheafAttrValTypes::String::typeID)
        throw std::bad_cast();
    const std::string text = value->str();
    std::size_t start = 0;
    for (std::uint64_t index = 0; start < text.size(); ++index) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end - start > kMaxLineLength) return std::wstring();
        if (index == m_line) return widen(text.substr(start, end - start));
        start = end + 1;
    }
    return std::wstring();
}

ConverterLineStr::~ConverterLineStr() = default;

NumericConverter::NumericConverter(const std::wstring &item, double factor, double offset)
    : m_item(item), m_factor(factor), m_offset(offset) {}

std::wstring NumericConverter::operator()(const SheafValueBase *value) {
    using SheafAttrValTypes::NumericVal;
    using SheafAttrValTypes::SheafValueContainer;
    double x = 0;
    if (value != nullptr && value->belong() == NumericVal<double>::typeID)
        x = static_cast<const SheafValueContainer<NumericVal<double>> *>(value)->m_value.get();
    else if (value != nullptr && value->belong() == NumericVal<int>::typeID)
        x = static_cast<const SheafValueContainer<NumericVal<int>> *>(value)->m_value.get();
    else
        throw std::domain_error("NumericConverter: not numeric type");
    const double magnification = nimbic_engine::MagnificationMap::getInstance()->getMagnify(m_item);
    NumericVal<double> result((x * m_factor + m_offset) * magnification);
    result.setDecimalDigit(0);
    return widen(result.str());
}

NumericConverter::~NumericConverter() = default;

FilterExist::FilterExist(const std::string &name, Mode mode) : m_name(name), m_mode(mode) {}

FilterExist::~FilterExist() = default;

std::vector<TreeNodeBase *> FilterExist::execute(TreeNodeBase *input, ResultMap * /*result*/) {
    std::vector<TreeNodeBase *> selected;
    ObjectNode *cur = asObject(getCurJobObjTreeNode(input));
    if (cur == nullptr) return selected;
    const TreeNodeWkList children = cur->getNodeList(m_name.c_str());
    if (m_mode == not_exist) return children.empty() ? only(cur) : selected;
    for (const TreeNodeWkPtr &child : children)
        selected.push_back(wkptr2rawptr(child));
    return selected;
}

template <class T>
FilterEqual<T>::FilterEqual(const std::string &name, const T &value, Mode mode)
    : m_name(name), m_value(value), m_mode(mode) {}

template <class T> FilterEqual<T>::~FilterEqual() = default;

template <class T>
std::vector<TreeNodeBase *> FilterEqual<T>::execute(TreeNodeBase *input, ResultMap * /*result*/) {
    std::vector<TreeNodeBase *> selected;
    for (const TreeNodeWkPtr &param : paramsOfCurrent(input, m_name)) {
        const auto *holder = getValueFromNode<T>(param);
        if (holder == nullptr) continue;
        const bool same = holder->m_value == m_value;
        if (same == (m_mode == FilterEqual::equal)) selected.push_back(wkptr2rawptr(param));
    }
    return selected;
}

template <class T>
FilterExtract<T>::FilterExtract(std::vector<T> *out) : m_out(out) {
    if (out == nullptr) throw std::domain_error("FilterExtract: initialization failed.");
}

template <class T> FilterExtract<T>::~FilterExtract() = default;

template <class T>
std::vector<TreeNodeBase *> FilterExtract<T>::execute(TreeNodeBase *input, ResultMap * /*result*/) {
    const SheafValueBase *value = getValueBaseFromNode(input);
    if (value != nullptr && value->belong() == T::typeID)
        m_out->push_back(static_cast<const SheafAttrValTypes::SheafValueContainer<T> *>(value)->m_value);
    return only(input);
}

FilterInIntList::FilterInIntList(const std::string &name, int number, Mode mode)
    : m_name(name), m_number(number), m_mode(mode) {}

FilterInIntList::~FilterInIntList() = default;

std::vector<TreeNodeBase *> FilterInIntList::execute(TreeNodeBase *input, ResultMap * /*result*/) {
    std::vector<TreeNodeBase *> selected;
    for (const TreeNodeWkPtr &param : paramsOfCurrent(input, m_name)) {
        const auto *holder = getValueFromNode<SheafAttrValTypes::IntegerList>(param);
        if (holder == nullptr) continue;
        if (holder->m_value.include(m_number) == (m_mode == in_list))
            selected.push_back(wkptr2rawptr(param));
    }
    return selected;
}

SubstrFilter::SubstrFilter(Mode mode, const std::string &text) : m_mode(mode), m_text(text) {}

SubstrFilter::~SubstrFilter() = default;

std::vector<TreeNodeBase *> SubstrFilter::execute(TreeNodeBase *input, ResultMap * /*result*/) {
    const SheafAttrValTypes::String *text = stringOf(input);
    if (text == nullptr) return std::vector<TreeNodeBase *>();
    const bool contains = text->str().find(m_text) != std::string::npos;
    return contains == (m_mode == SubstrFilter::contains) ? only(input)
                                                         : std::vector<TreeNodeBase *>();
}

ExternalBoolean::ExternalBoolean(bool flag) : m_flag(flag) {}

ExternalBoolean::~ExternalBoolean() = default;

std::vector<TreeNodeBase *> ExternalBoolean::execute(TreeNodeBase *input, ResultMap * /*result*/) {
    return m_flag ? only(input) : std::vector<TreeNodeBase *>();
}

FilterParamEqaul::FilterParamEqaul(const std::string &first, const std::string &second, Mode mode)
    : m_first(first), m_second(second), m_mode(mode) {}

FilterParamEqaul::~FilterParamEqaul() = default;

std::vector<TreeNodeBase *> FilterParamEqaul::execute(TreeNodeBase *input, ResultMap * /*result*/) {
    std::vector<TreeNodeBase *> selected;
    if (m_first == m_second) return selected;
    const TreeNodeWkList firsts = paramsOfCurrent(input, m_first);
    const TreeNodeWkList seconds = paramsOfCurrent(input, m_second);
    if (firsts.empty() || seconds.empty()) return selected;
    TreeNodeBase *a = wkptr2rawptr(firsts.front());
    TreeNodeBase *b = wkptr2rawptr(seconds.front());
    const SheafValueBase *va = getValueBaseFromNode(a);
    const SheafValueBase *vb = getValueBaseFromNode(b);
    if (!precompareType(va, vb)) return selected;
    if ((va->str() == vb->str()) == (m_mode == FilterParamEqaul::equal)) {
        selected.push_back(a);
        selected.push_back(b);
    }
    return selected;
}

SetNimbicItem::SetNimbicItem(const std::wstring &item, const std::wstring &value)
    : m_item(item), m_value(value) {}

SetNimbicItem::~SetNimbicItem() = default;

std::vector<TreeNodeBase *> SetNimbicItem::execute(TreeNodeBase *input, ResultMap *result) {
    if (result != nullptr) (*result)[m_item] = m_value;
    return only(input);
}

Convert2NimbicItem::Convert2NimbicItem(const std::wstring &item, const ConverterPtr &converter)
    : m_item(item), m_converter(converter) {}

Convert2NimbicItem::~Convert2NimbicItem() = default;

std::vector<TreeNodeBase *> Convert2NimbicItem::execute(TreeNodeBase *input, ResultMap *result) {
    const SheafValueBase *value = getValueBaseFromNode(input);
    if (value != nullptr && m_converter && result != nullptr) {
        const std::wstring text = (*m_converter)(value);
        (*result)[m_item] = text;
    }
    return only(input);
}

bool precompareType(const SheafValueBase *a, const SheafValueBase *b) {
    return a != nullptr && b != nullptr && a->belong() == b->belong();
}

FilterPtr Exist(const std::string &name) {
    return boost::make_shared<FilterExist>(name, FilterExist::exist);
}

FilterPtr NotExist(const std::string &name) {
    return boost::make_shared<FilterExist>(name, FilterExist::not_exist);
}

template <class T> FilterPtr Equalto(const std::string &name, const T &value) {
    return boost::make_shared<FilterEqual<T>>(name, value, FilterEqual<T>::equal);
}

template <class T> FilterPtr NotEqualto(const std::string &name, const T &value) {
    return boost::make_shared<FilterEqual<T>>(name, value, FilterEqual<T>::not_equal);
}

template <class T> FilterPtr Extract(std::vector<T> &out) {
    out.clear();
    return boost::make_shared<FilterExtract<T>>(&out);
}

FilterPtr InIntList(const std::string &name, const int &number) {
    return boost::make_shared<FilterInIntList>(name, number, FilterInIntList::in_list);
}

FilterPtr NotInIntList(const std::string &name, const int &number) {
    return boost::make_shared<FilterInIntList>(name, number, FilterInIntList::not_in_list);
}

FilterPtr Substr(const std::string &text) {
    return boost::make_shared<SubstrFilter>(SubstrFilter::contains, text);
}

FilterPtr NoSubstr(const std::string &text) {
    return boost::make_shared<SubstrFilter>(SubstrFilter::not_contains, text);
}

FilterPtr ExtrnBool(bool flag) {
    return boost::make_shared<ExternalBoolean>(flag);
}

FilterPtr ParamEqual(const std::string &first, const std::string &second) {
    return boost::make_shared<FilterParamEqaul>(first, second, FilterParamEqaul::equal);
}

FilterPtr NotParamEqual(const std::string &first, const std::string &second) {
    return boost::make_shared<FilterParamEqaul>(first, second, FilterParamEqaul::not_equal);
}

FilterPtr SetNIMBIC(const std::wstring &item, const std::wstring &value) {
    return boost::make_shared<SetNimbicItem>(item, value);
}

FilterPtr Conv2Nimbic(const std::wstring &item) {
    static const ConverterPtr defConverter = boost::make_shared<ConverterBase>();
    return boost::make_shared<Convert2NimbicItem>(item, defConverter);
}

FilterPtr SetAddedStr(const std::wstring &item, const std::wstring &prefix,
                      const std::wstring &suffix) {
    return boost::make_shared<Convert2NimbicItem>(item,
                                                  boost::make_shared<ConverterAddStr>(prefix, suffix));
}

FilterPtr SetColorProf(const std::wstring &item) {
    static const ConverterPtr colorProfConv = boost::make_shared<ColorProfConverter>();
    return boost::make_shared<Convert2NimbicItem>(item, colorProfConv);
}

FilterPtr PickupLine(const std::wstring &item, const unsigned long &line) {
    return boost::make_shared<Convert2NimbicItem>(item, boost::make_shared<ConverterLineStr>(line));
}

FilterPtr SetNumeric(const std::wstring &item, double factor, const double &offset) {
    return boost::make_shared<Convert2NimbicItem>(
        item, boost::make_shared<NumericConverter>(item, factor, offset));
}

#define NIMBIC_FILTER_INSTANCES(T)                                                                 \
    template class FilterEqual<T>;                                                                 \
    template FilterPtr Equalto<T>(const std::string &, const T &);                                 \
    template FilterPtr NotEqualto<T>(const std::string &, const T &);
NIMBIC_FILTER_INSTANCES(SheafAttrValTypes::String)
NIMBIC_FILTER_INSTANCES(SheafAttrValTypes::NumericVal<int>)
NIMBIC_FILTER_INSTANCES(SheafAttrValTypes::NumericVal<double>)
NIMBIC_FILTER_INSTANCES(SheafAttrValTypes::Range)
#undef NIMBIC_FILTER_INSTANCES
template class FilterExtract<SheafAttrValTypes::String>;
template class FilterExtract<SheafAttrValTypes::NumericVal<double>>;
template FilterPtr Extract<SheafAttrValTypes::String>(std::vector<SheafAttrValTypes::String> &);
template FilterPtr
Extract<SheafAttrValTypes::NumericVal<double>>(std::vector<SheafAttrValTypes::NumericVal<double>> &);

} // namespace JobObjectTree::ChainedFilter
