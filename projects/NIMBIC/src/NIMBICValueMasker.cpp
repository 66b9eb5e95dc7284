#include "NIMBICValueMasker.h"

#include "NimbicItemDefinition.h"

namespace varnholt_driver {

namespace {

typedef std::vector<std::wstring> ItemValuePair;

const wchar_t kHoleTypeYes[] = L"-1";
const wchar_t kHoleTypeNo[] = L"0";
const wchar_t kHoleTypeOther[] = L"-2";

bool startsWith(const std::wstring &text, const std::wstring &prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

void NIMBICValueMasker::maskValueForUIExclusion(std::map<std::wstring, std::wstring> &items) {
    namespace n = nimbic;
    const ItemValuePair ringbind =
        getVectorWstring(n::finishingtype::itemname, n::finishingtype::ringbind);
    const ItemValuePair perfectbind =
        getVectorWstring(n::finishingtype::itemname, n::finishingtype::perfectbind);
    // Binding leaves no room for offset stacking, punching, stapling or folding.
    const std::vector<ItemValuePair> noOtherFinishing = {
        getVectorWstring(n::offset_set::itemname, n::offset_set::off),
        getVectorWstring(n::punch::itemname, n::punch::off),
        getVectorWstring(n::staple::itemname, n::staple::off),
        getVectorWstring(n::fold::itemname, n::fold::off),
        getVectorWstring(n::fold_component::itemname, n::fold_component::off)};
    std::vector<ItemValuePair> ringbindForced = {
        getVectorWstring(n::outputtray::itemname, n::outputtray::ring_binder_tray)};
    ringbindForced.insert(ringbindForced.end(), noOtherFinishing.begin(), noOtherFinishing.end());
    std::vector<ItemValuePair> perfectbindForced = {
        getVectorWstring(n::outputtray::itemname, n::outputtray::perfectbinderlowerlefttray),
        getVectorWstring(n::supportcollate::itemname, n::supportcollate::on)};
    perfectbindForced.insert(perfectbindForced.end(), noOtherFinishing.begin(),
                             noOtherFinishing.end());
    perfectbindForced.push_back(
        getVectorWstring(n::reverse_order::itemname, n::reverse_order::off));

    const std::vector<ItemValuePair> triggers = {ringbind, perfectbind};
    const std::map<ItemValuePair, std::vector<ItemValuePair>> rules = {
        {ringbind, ringbindForced}, {perfectbind, perfectbindForced}};

    for (const ItemValuePair &trigger : triggers) {
        const auto found = items.find(trigger[0]);
        if (found == items.end() || found->second != trigger[1]) continue;
        for (const ItemValuePair &forced : rules.at(trigger))
            items[forced[0]] = forced[1];
    }
}

std::vector<std::wstring> NIMBICValueMasker::getVectorWstring(const std::wstring &first,
                                                              const std::wstring &second) {
    return {first, second};
}

void NIMBICValueMasker::convertHoleType(const std::wstring &item, std::wstring &value) {
    if (item != nimbic::hole_type::itemname) return;
    if (value == nimbic::hole_type::yes)
        value = kHoleTypeYes;
    else if (value == nimbic::hole_type::no)
        value = kHoleTypeNo;
    else
        value = kHoleTypeOther;
}

void NIMBICValueMasker::removeCustomPrefix(const std::wstring &item, std::wstring &value) {
    const std::wstring *prefix = nullptr;
    if (item == nimbic::mediacatalog_type::pic_itemname)
        prefix = &nimbic::mediacatalog_type::custom_prefix;
    else if (item == nimbic::mediacatalog_color::pic_itemname)
        prefix = &nimbic::mediacatalog_color::custom_prefix;
    if (prefix != nullptr && startsWith(value, *prefix)) value.erase(0, prefix->size());
}

} // namespace varnholt_driver
