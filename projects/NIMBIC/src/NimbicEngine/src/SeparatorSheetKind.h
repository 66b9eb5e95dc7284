// The separator-type rule the media converters share.
#ifndef NIMBIC_SEPARATOR_SHEET_KIND_H
#define NIMBIC_SEPARATOR_SHEET_KIND_H

#include "ChainedFilterSetNimbicItem.h"

#include <string>

namespace nimbic_engine::convert_support {

const wchar_t kSeparatorPerJob[] = L"per_job";
const wchar_t kSeparatorPerCopies[] = L"per_copies";

// Types 1 and 2 separate per job, 3 per copy; any other type gives "". The
// working key of the rule never reaches the store.
inline std::wstring separatorSheetKind(JobObjectTree::TreeNodeBase *sheet) {
    using namespace JobObjectTree::ChainedFilter;
    static const std::wstring key = L"SS_TYPE";
    const auto type = [](int value, const wchar_t *kind) {
        return Equalto("separator-sheet-type", SheafAttrValTypes::NumericVal<int>(value)) *
               SetNIMBIC(key, kind);
    };
    ResultMap result;
    if (sheet != nullptr)
        (type(2, kSeparatorPerJob) + type(1, kSeparatorPerJob) + type(3, kSeparatorPerCopies))
            ->activate(sheet, &result);
    const auto found = result.find(key);
    return found != result.end() ? found->second : std::wstring();
}

} // namespace nimbic_engine::convert_support

#endif // NIMBIC_SEPARATOR_SHEET_KIND_H
