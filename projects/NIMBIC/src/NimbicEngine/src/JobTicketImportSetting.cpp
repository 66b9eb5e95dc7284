#include "JobTicketImportSetting.h"

#include "CallerBuffer.h"
#include "ClassicNumbers.h"
#include "ConvertToMac.h"
#include "ImportItemSurveillant.h"
#include "ItemTranslation.h"
#include "JsonText.h"
#include "KeywordConverter.h"
#include "MagnificationMap.h"
#include "NIMBICValueMasker.h"
#include "NimbicItemDefinition.h"
#include "PeripheralInfo.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <exception>
#include <locale>
#include <set>
#include <sstream>
#include <stdexcept>

namespace nimbic_engine {

namespace {

namespace n = varnholt_driver::nimbic;
using varnholt_driver::KeywordConverter;

const wchar_t kNumberSuffix[] = L"_number";
const wchar_t kNoEntryNumber[] = L"0";
const wchar_t kUnitSuffix[] = L"_unit";
const wchar_t kFieldEnd = L':';
const wchar_t kRecordEnd = L';';
const std::size_t kCustomPaperFields = 4;
// Shifts longer than this leave nothing a double could hold; they go the way
// of a double.
const int kMaxExactShift = 64;

// The catalog prefixes of export keys; no word is a prefix of another.
struct KeyPrefix {
    const wchar_t *word;
    const wchar_t *prefix;
};

const KeyPrefix kKeyPrefixes[] = {
    {L"bookbinding", L"_bookletcover_"},
    {L"mediacatalog", L"_job_"},
    {L"separation", L"_separation_"},
};

bool startsWith(const std::wstring &text, const std::wstring &prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool contains(const std::list<std::wstring> &list, const std::wstring &text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// The job's unset items as reported, then those of the special pages, kind
// by kind: a page's item is named once, and not again when the job named it.
std::list<std::wstring> unsetItems(const std::list<std::wstring> &job,
                                   const JobTicketImportSetting::SpecialPagesErrorMap &pages) {
    std::list<std::wstring> all = job;
    std::set<std::wstring> named(job.begin(), job.end());
    for (const auto &kind : pages)
        for (const auto &range : kind.second)
            for (const std::wstring &item : range.second)
                if (named.insert(item).second) all.push_back(item);
    return all;
}

// The value text divided by ten to the digits, the decimal point shifted in
// the text itself so that no digit is lost. A text that is no plain decimal
// number goes the way of a double. The blanks are those _wtof skips.
std::wstring scaledDown(const std::wstring &text, int digits) {
    std::wstring::size_type at = 0;
    while (at < text.size() && classic_numbers::isBlank(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == L'+' || text[at] == L'-')) negative = text[at++] == L'-';
    std::wstring integral, fraction;
    while (at < text.size() && std::iswdigit(static_cast<wint_t>(text[at])))
        integral += text[at++];
    if (at < text.size() && text[at] == L'.')
        for (++at; at < text.size() && std::iswdigit(static_cast<wint_t>(text[at]));)
            fraction += text[at++];
    const bool plain =
        !(integral.empty() && fraction.empty()) &&
        (at == text.size() || std::wstring(L"eExXpP").find(text[at]) == std::wstring::npos);
    if (!plain || digits > kMaxExactShift) {
        std::wostringstream out;
        out.imbue(std::locale::classic());
        out << _wtof(text.c_str()) / std::pow(10.0, digits);
        return out.str();
    }

    std::wstring all = integral + fraction;
    long point = static_cast<long>(integral.size()) - digits;
    if (point < 0) {
        all.insert(0, static_cast<std::wstring::size_type>(-point), L'0');
        point = 0;
    }
    std::wstring whole = all.substr(0, static_cast<std::wstring::size_type>(point));
    std::wstring part = all.substr(static_cast<std::wstring::size_type>(point));
    whole.erase(0, std::min(whole.find_first_not_of(L'0'), whole.size()));
    part.erase(part.find_last_not_of(L'0') + 1);
    if (whole.empty()) whole = L"0";
    if (whole == L"0" && part.empty()) return whole;
    return (negative ? L"-" : L"") + whole + (part.empty() ? L"" : L"." + part);
}

} // namespace

JTImportSettingObserverBase::JTImportSettingObserverBase() = default;
JTImportSettingObserverBase::~JTImportSettingObserverBase() = default;

JobTicketImportSetting::JobTicketImportSetting() : mediacatalogCount(0) {}

JobTicketImportSetting::~JobTicketImportSetting() = default;

JobTicketImportSetting *JobTicketImportSetting::createObject() {
    try {
        return new JobTicketImportSetting();
    } catch (...) {
        return nullptr;
    }
}

void JobTicketImportSetting::setExportItemSetting(const wchar_t *psdItem, const wchar_t *psdValue) {
    const boost::optional<item_translation::ItemValue> nimbic =
        item_translation::toNimbic(psdItem, psdValue);
    if (!nimbic) return;
    std::wstring key;
    transformKey(nimbic->item, key);
    storeExport(key, nimbic->item, nimbic->value);
}

void JobTicketImportSetting::storeExport(const std::wstring &key, const std::wstring &nimbicItem,
                                         std::wstring value) {
    const int digits = MagnificationMap::getInstance()->getDecimalDigit(nimbicItem);
    if (key.find(n::mediacatalog_name::itemname) != std::wstring::npos)
        addMediacatalogNameNumber(key, value);
    if (key == n::custompapersize_setting::itemname) parseCustomPaperSizeSetting(value);
    if (digits > 0) value = scaledDown(value, digits);
    jobTicketInfoMap.emplace(key, value);
}

void JobTicketImportSetting::transformKey(std::wstring key, std::wstring &result) {
    result = key;
    for (const KeyPrefix &row : kKeyPrefixes)
        if (startsWith(key, row.word)) result = row.prefix + key;
}

void JobTicketImportSetting::addMediacatalogNameNumber(const std::wstring &key,
                                                       const std::wstring &mediaName) {
    const auto found = mediacatalogNameNumbers.find(mediaName);
    jobTicketInfoMap.emplace(key + kNumberSuffix, found != mediacatalogNameNumbers.end()
                                                      ? found->second
                                                      : kNoEntryNumber);
}

JobTicketImportSetting::CustomPaperTable
JobTicketImportSetting::decodeCustomPaperTable(const std::wstring &text) {
    CustomPaperTable records;
    std::vector<std::wstring> record;
    std::wstring field;
    for (const wchar_t c : text) {
        if (c == kFieldEnd || c == kRecordEnd) {
            record.push_back(field);
            field.clear();
            if (c == kRecordEnd) {
                records.push_back(record);
                record.clear();
            }
        } else {
            field += c;
        }
    }
    return records;
}

void JobTicketImportSetting::parseCustomPaperSizeSetting(const std::wstring &text) {
    for (const std::vector<std::wstring> &record : decodeCustomPaperTable(text)) {
        // The dialog writes four fields; a shorter record names no paper.
        if (record.size() < kCustomPaperFields) continue;
        const std::wstring &name = record[0], &unit = record[1];
        std::wstring widthKey, lengthKey;
        if (unit == n::custompapersize_unit::mm) {
            widthKey = L"_width_mm";
            lengthKey = L"_length_mm";
        } else if (unit == n::custompapersize_unit::inch) {
            widthKey = L"_width_inch";
            lengthKey = L"_length_inch";
        } else {
            widthKey = L"_width_point";
            lengthKey = L"_length_point";
        }
        jobTicketInfoMap.emplace(name + kUnitSuffix, unit);
        jobTicketInfoMap.emplace(name + widthKey, record[2]);
        jobTicketInfoMap.emplace(name + lengthKey, record[3]);
    }
}

int JobTicketImportSetting::getNimbicItemValue(const wchar_t *key, wchar_t *buffer) {
    if (key == nullptr || buffer == nullptr) return 0;
    const auto found = jobTicketInfoMap.find(key);
    caller_buffer::copyValue(found != jobTicketInfoMap.end() ? found->second : std::wstring(),
                             buffer, VALUE_BUFFER_SIZE);
    return 0;
}

int JobTicketImportSetting::getItemValue(const std::wstring &key, std::wstring &value) {
    const auto found = jobTicketInfoMap.find(key);
    if (found != jobTicketInfoMap.end()) value = found->second;
    return 0;
}

void JobTicketImportSetting::maskNimbicItemForExport() {
    varnholt_driver::NIMBICValueMasker::maskValueForUIExclusion(jobTicketInfoMap);
}

void JobTicketImportSetting::resetJobTicketInfoMap() {
    jobTicketInfoMap.clear();
    mediacatalogNameNumbers.clear();
    mediacatalogCount = 0;
}

void JobTicketImportSetting::setImportItemSettingNimbic(const wchar_t *nimbicItem,
                                                        const wchar_t *nimbicValue) {
    const boost::optional<item_translation::ItemValue> psd =
        item_translation::toPsd(nimbicItem, nimbicValue);
    if (!psd) return;
    setImportItemSetting(psd->item.c_str(), psd->value.c_str());
    noticeSetNimbicEvent(nimbicItem, nimbicValue);
}

void JobTicketImportSetting::setImportItemSetting(const wchar_t *psdItem, const wchar_t *psdValue) {
    if (psdItem == nullptr || psdValue == nullptr) return;
    std::wstring value = psdValue;
    reportUnset(
        ImportItemSurveillant::getInstance()->checkPSDItemValue(psdItem, value, E_SP_EXCEPTION));
    importItemSettings[psdItem] = value;
}

void JobTicketImportSetting::reportUnset(const std::wstring &psdItem) {
    if (!psdItem.empty() && !contains(errorPsdItems, psdItem)) errorPsdItems.push_back(psdItem);
}

void JobTicketImportSetting::noticeSetNimbicEvent(const std::wstring &nimbicItem,
                                                  const std::wstring &nimbicValue) {
    for (const auto &observer : observers)
        observer->notifySetNimbicEvent(nimbicItem, nimbicValue);
}

void JobTicketImportSetting::setObserver(JTImportSettingObserverBase *observer) {
    if (observer != nullptr) observers.emplace_back(observer);
}

void JobTicketImportSetting::setErrorItemNimbic(const wchar_t *nimbicItem) {
    if (nimbicItem == nullptr) return;
    const boost::optional<std::wstring> item = KeywordConverter::toPsdItemname(nimbicItem);
    if (item && !item->empty()) errorPsdItems.push_back(*item);
}

unsigned int JobTicketImportSetting::getErrorItemNumber() {
    return static_cast<unsigned int>(errorPsdItems.size());
}

void JobTicketImportSetting::getErrorPsdItemString(wchar_t *buffer, int &length) {
    const std::list<std::wstring> items = unsetItems(errorPsdItems, errorSpecialPagesItems);
    if (items.empty()) {
        length = 0;
        return;
    }
    std::wstring text = L"[";
    for (const std::wstring &item : items) {
        if (text.size() > 1) text += L',';
        text += json_text::quoted(item);
    }
    text += L']';
    caller_buffer::copyVariableText(text, buffer, length);
}

void JobTicketImportSetting::checkImportSettingData() {
    for (const std::wstring &item : ImportItemSurveillant::getInstance()->checkImportItems(
             importItemSettings, importSpecialPagesSettings))
        reportUnset(item);
}

void JobTicketImportSetting::clearData() {
    importItemSettings.clear();
    importSpecialPagesSettings.clear();
    specialPagesIndex.clear();
    jobModifications.clear();
    errorPsdItems.clear();
    errorSpecialPagesItems.clear();
    // What the last import told the process of the dialog's options and
    // catalog must not stand in for what this import is given.
    PeripheralInfo::getInstance().clear();
    ImportItemSurveillant::getInstance()->setMedianameInfo(std::wstring());
}

bool JobTicketImportSetting::getImportItemSetting(const wchar_t *psdItem, wchar_t *buffer) {
    if (psdItem == nullptr) return false;
    const auto found = importItemSettings.find(psdItem);
    if (found == importItemSettings.end()) return false;
    caller_buffer::copyValue(found->second, buffer, VALUE_BUFFER_SIZE);
    return true;
}

void JobTicketImportSetting::setJobModifications(const ModifyRecord &record) {
    jobModifications.push_back(record);
}

std::list<JobTicketImportSetting::ModifyRecord> JobTicketImportSetting::getJobModifications() {
    return jobModifications;
}

JobTicketImportSetting::ItemMap JobTicketImportSetting::convertJsonToMap(std::wstring text) {
    // Each pair starts afresh: a key without a value of its own is dropped.
    ItemMap pairs;
    std::wstring key, value;
    bool hasValue = false;
    const std::wstring::const_iterator end = text.end();
    std::wstring::const_iterator at = text.begin();
    while (at != end) {
        const wchar_t c = *at;
        if (c == L'{' || c == L',') {
            if (c == L',' && hasValue) pairs.emplace(key, value);
            key = getValueFromDoubleQuat(end, at);
            hasValue = false;
        } else if (c == L':') {
            value = getValueFromDoubleQuat(end, at);
            hasValue = true;
        } else if (c == L'}') {
            if (hasValue) pairs.emplace(key, value);
            hasValue = false;
        }
        if (at != end) ++at;
    }
    return pairs;
}

std::wstring
JobTicketImportSetting::getValueFromDoubleQuat(std::wstring::const_iterator end,
                                               std::wstring::const_iterator &position) {
    return json_text::readQuoted(end, position);
}

} // namespace nimbic_engine
