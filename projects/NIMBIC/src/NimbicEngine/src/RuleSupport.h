// Short forms of the rule language the import rule tables share: integer
// and text comparisons, alternatives of a list and the unit-text rule.
#ifndef NIMBIC_RULE_SUPPORT_H
#define NIMBIC_RULE_SUPPORT_H

#include "ChainedFilterBase.h"
#include "ChainedFilterSetNimbicItem.h"
#include "ConverterSupport.h"
#include "SheafAttrValTypes.h"

#include <string>
#include <vector>

namespace nimbic_engine::rule_support {

using JobObjectTree::ChainedFilter::FilterPtr;

inline FilterPtr isInt(const std::string &name, int code) {
    return JobObjectTree::ChainedFilter::Equalto(name, SheafAttrValTypes::NumericVal<int>(code));
}

inline SheafAttrValTypes::String textValue(const char *text) {
    return SheafAttrValTypes::String(text, 0, SheafAttrValTypes::String::ABS_MAX_STR_LEN);
}

inline FilterPtr isText(const std::string &name, const char *text) {
    return JobObjectTree::ChainedFilter::Equalto(name, textValue(text));
}

inline FilterPtr notText(const std::string &name, const char *text) {
    return JobObjectTree::ChainedFilter::NotEqualto(name, textValue(text));
}

// The rules as alternatives of the first, in order.
inline FilterPtr anyOf(const std::vector<FilterPtr> &rules) {
    FilterPtr joined = rules.front();
    for (std::size_t i = 1; i < rules.size(); ++i)
        joined = joined + rules[i];
    return joined;
}

// The three unit rows of a units attribute, each as its own rule; the
// ticket's unit texts compare exactly.
inline std::vector<FilterPtr> unitRows(const std::string &attribute, const std::wstring &item) {
    using JobObjectTree::ChainedFilter::SetNIMBIC;
    return {isText(attribute, "Millimeters") * SetNIMBIC(item, L"mm"),
            isText(attribute, "Inches") * SetNIMBIC(item, L"inch"),
            isText(attribute, "Points") * SetNIMBIC(item, L"point")};
}

// Fills a rule table's whole map first, then stores it in map order, so a
// rule that throws stores nothing.
template <class Rules> void storeRuleMap(JobTicketSetting *ticket, JobTicketImportSetting *settings) {
    Rules rules(ticket);
    typename Rules::ResultMap result;
    rules.storeResults(result);
    for (const auto &entry : result)
        convert_support::store(settings, entry.first, entry.second);
}

} // namespace nimbic_engine::rule_support

#endif // NIMBIC_RULE_SUPPORT_H
