/*
 * Holds what the job ticket converters share: telling insert sheets and page ranges apart, turning
 * 0-based ticket bounds into 1-based pages, converting lengths, and writing settings that apply to
 * a page range. Data flows from the ticket, read by attribute path through m_ticket, to the import
 * store. The conversion methods are empty here, and a derived converter such as
 * JT2PSDConverterColor supplies its own and runs them inside convertGuarded. That wrapper turns an
 * exception into a log record and the m_failed flag.
 */
#include "JT2PSDConverter.h"

#include "ErrorLogger.h"
#include "JobTicketImportSetting.h"
#include "MagnificationMap.h"
#include "OSDepend_import.h"

#include <climits>
#include <string>

namespace nimbic_engine {

namespace {

using SheafAttrValTypes::Range;

const double kPointsPerInch = 72;
const double kPointsPerMm = 2.834645669;

// An index past the end gives an empty handle instead of reading outside the list.
boost::weak_ptr<JobObjectTree::TreeNodeBase> at(const JT2PSDConverter::NodeHandles &objects,
                                                unsigned long index) {
    return index < objects.size() ? objects[index]
                                  : boost::weak_ptr<JobObjectTree::TreeNodeBase>();
}

// A 0-based ticket bound as a 1-based page: an open end (LLONG_MAX) is -1,
// a bound counted from the end stays as it is.
long pageOf(std::int64_t bound) {
    // The open end is tested first, since adding 1 to LLONG_MAX would overflow. Bound 4 becomes
    // page 5, and -2 stays -2.
    if (bound == LLONG_MAX) return -1;
    return bound >= 0 ? static_cast<long>(bound + 1) : static_cast<long>(bound);
}

// bound + 1 in decimal, without overflow at the top of the range.
std::string nextText(std::int64_t bound) {
    // The unsigned sum lets LLONG_MAX come out as 9223372036854775808.
    return bound >= 0 ? std::to_string(static_cast<unsigned long long>(bound) + 1)
                      : std::to_string(bound + 1);
}

} // namespace

// Both values are static: all converter objects share them, and they live on from one ticket to
// the next.
std::wstring JT2PSDConverter::m_orientation;
int JT2PSDConverter::m_common_nup = 0;

JT2PSDConverter::JT2PSDConverter(JobTicketSetting *ticket, JobTicketImportSetting *store)
    : m_ticket(ticket), m_store(store), m_failed(false) {}

void JT2PSDConverter::createConvertMap() {}

void JT2PSDConverter::convertByMap() {}

JT2PSDConverter::~JT2PSDConverter() = default;

void JT2PSDConverter::convertJT2PSD() {}

// Logs failures with the line of this call. A converter that wants its own place in the record
// calls the overload that takes a line.
void JT2PSDConverter::convertGuarded(const wchar_t *function, const char *name,
                                     const std::function<void()> &steps) {
    convertGuarded(function, __LINE__, name, steps);
}

// The first exception ends the remaining steps, but nothing here takes back what earlier steps
// have already stored.
void JT2PSDConverter::convertGuarded(const wchar_t *function, int line, const char *name,
                                     const std::function<void()> &steps) {
    try {
        steps();
    } catch (...) {
        m_failed = true;
        _errlogger.generateSHEAFValueErrorLog(function, line, name, "error");
    }
}

// Recovers the kind of sheet from the attributes that InsertSheet writes, so the order of the
// tests matters. A page range starting at -1 is a back cover whatever its content. A slip sheet
// covers 0 to -1, so it passes that first test and is recognised by content 1 or 2.
int JT2PSDConverter::realizeInsertionType(const NodeHandles &sheets, unsigned long index) {
    const auto sheet = at(sheets, index);
    const Range pages = m_ticket->getParamAttrByRelPath(sheet, "insert-sheet-pages").getAsRange(0);
    const int position =
        m_ticket->getParamAttrByRelPath(sheet, "insert-sheet-position").getAsInteger(0).get();
    const int content =
        m_ticket->getParamAttrByRelPath(sheet, "insert-sheet-content").getAsInteger(0).get();
    if (pages.get().first == -1) return back_cover;
    if (content == 3) {
        if (position != 2) return insert_sheet;
        // Front and booklet covers look alike on the sheet itself, with content 3 and position 2.
        // Only the job's number-up distribution separates them.
        const std::string distribution =
            m_ticket->getParamAttrByAbsPath("/", "job-number-up-distribution").getAsString(0).str();
        return distribution == "Saddle" ? booklet_cover : front_cover;
    }
    if (content == 1 || content == 2) return slip_sheet;
    return m_ticket->getObjPathByRelPath(sheet, "insert-sheet-marks").empty() ? insert_sheet
                                                                              : tab_stock;
}

// An exception needs both pages and a medium of its own; a range with finishing alone is a
// chapter, see hasChapter.
bool JT2PSDConverter::hasException(const NodeHandles &ranges, unsigned long index) {
    const auto range = at(ranges, index);
    const JobTicketSetting::AttrValuePack pages =
        m_ticket->getParamAttrByRelPath(range, "page-range-pages");
    if (pages.m_items.empty()) return false;
    if (m_ticket->getObjPathByRelPath(range, "page-range-media").empty()) return false;
    // 2 ~ 4 and 6 ~ -1 pass, while -1 ~ -1 and -2 ~ -1 do not.
    const auto bounds = pages.getAsRange(0).get();
    // An open range from a page on (6 ~ -1) is an exception too; the ranges
    // counted from the end belong to the back cover.
    return bounds.second != -1 || bounds.first >= 0;
}

bool JT2PSDConverter::hasChapter(const NodeHandles &ranges, unsigned long index) {
    const auto range = at(ranges, index);
    for (const char *finishing : {"page-range-stitching", "page-range-hole-making", "page-range-folding"})
        if (!m_ticket->getObjPathByRelPath(range, finishing).empty()) return true;
    return false;
}

// Accepts just the last page (-1 ~ -1) or the last two (-2 ~ -1).
bool JT2PSDConverter::hasBackCoverPrintMode(const NodeHandles &ranges, unsigned long index) {
    const JobTicketSetting::AttrValuePack pages =
        m_ticket->getParamAttrByRelPath(at(ranges, index), "page-range-pages");
    if (pages.m_items.empty()) return false;
    const auto bounds = pages.getAsRange(0).get();
    return (bounds.first == -1 || bounds.first == -2) && bounds.second == -1;
}

// Looks only at the first page cell of the range; marks on later cells do not count.
bool JT2PSDConverter::hasWaterMarkFirstPageOnly(const NodeHandles &ranges, unsigned long index) {
    const NodeHandles cells =
        m_ticket->getObjPathByRelPath(at(ranges, index), "page-range-page-cells");
    return !cells.empty() && !m_ticket->getObjPathByRelPath(cells.front(), "page-cell-marks").empty();
}

// Ticket bounds 0 and 4 come out as pages 1 and 5.
void JT2PSDConverter::getPages(const NodeHandles &objects, unsigned long index,
                               const char *attribute, long &lower, long &upper) {
    const Range range =
        m_ticket->getParamAttrByRelPath(at(objects, index), attribute).getAsRange(0);
    lower = pageOf(range.get().first);
    upper = pageOf(range.get().second);
}

// Joins the ranges with commas, writing a single page once and leaving out a negative upper bound.
// The ranges 0 ~ 0, 2 ~ 4 and 6 ~ -1 give "1,3-5,7-".
std::wstring JT2PSDConverter::makePagesString(JobTicketSetting::AttrValuePack ranges) {
    std::string text;
    for (unsigned long i = 0; i < ranges.m_items.size(); ++i) {
        const auto bounds = ranges.getAsRange(i).get();
        if (!text.empty()) text += ',';
        text += nextText(bounds.first);
        if (bounds.first != bounds.second) {
            text += '-';
            if (bounds.second >= 0) text += nextText(bounds.second);
        }
    }
    std::wstring wide;
    mbstr2wstr(text, wide);
    return wide;
}

// The ticket's unit picks both the target item from items and the divisor: 72 points are stored as
// 1 for Inches and about 25.4 for Millimeters. A missing unit, or one without an entry in items,
// stores nothing.
void JT2PSDConverter::setDoubleToUnit(JobTicketSetting::AttrValuePack unit,
                                      const std::map<std::string, std::wstring> &items,
                                      double points, JobTicketImportSetting *store) {
    if (unit.m_items.empty() || store == nullptr) return;
    const std::string unitText = unit.getAsString(0).str();
    const auto found = items.find(unitText);
    if (found == items.end()) return;
    if (points == 0) points = 0; // no negative zero
    double value = 0;
    if (unitText == "Points")
        value = points;
    else if (unitText == "Inches")
        value = points / kPointsPerInch;
    else if (unitText == "Millimeters")
        value = points / kPointsPerMm;
    else
        return;
    const std::wstring text =
        MagnificationMap::getInstance()->multilplyMagnification(found->second, value);
    store->setImportItemSettingNimbic(found->second.c_str(), text.c_str());
}

// Stores one value for the pages of a range object. It returns without a record when the object
// has expired, is no object node or lacks a range in rangeAttribute. Only the first node of that
// attribute is read.
void setImportSpecialPagesSettingNIMBIC(JobTicketImportSetting *store, E_SPECIAL_PAGES_TYPE kind,
                                        boost::weak_ptr<JobObjectTree::TreeNodeBase> object,
                                        const std::string &rangeAttribute, const std::wstring &item,
                                        const std::wstring &value) {
    const boost::shared_ptr<JobObjectTree::TreeNodeBase> node = object.lock();
    if (store == nullptr || !node || !node->isObject()) return;
    const JobObjectTree::TreeNodeWkList params =
        static_cast<JobObjectTree::ObjectNode *>(node.get())->getParamNodeList(rangeAttribute.c_str());
    if (params.empty()) return;
    const auto *range = JobObjectTree::getValueFromNode<Range>(params.front());
    if (range == nullptr) return;
    const auto page = [](std::int64_t bound) {
        // Narrowing turns the open end LLONG_MAX into -1 on the usual two's complement platforms,
        // which matches pageOf. Bound 0 becomes "1", and -1 stays "-1".
        const int narrowed = static_cast<int>(bound);
        std::wstring text;
        mbstr2wstr(narrowed >= 0 ? nextText(narrowed) : std::to_string(narrowed), text);
        return text;
    };
    store->setImportSpecialPagesSettingNimbic(kind, page(range->m_value.get().first),
                                              page(range->m_value.get().second), item.c_str(),
                                              value.c_str());
}

void setImportSpecialPagesSettingNIMBIC(JobTicketImportSetting *store, E_SPECIAL_PAGES_TYPE kind,
                                        boost::weak_ptr<JobObjectTree::TreeNodeBase> object,
                                        const std::string &rangeAttribute,
                                        const std::map<std::wstring, std::wstring> &items) {
    // Each item is stored by its own call, and the range is read again every time.
    for (const auto &entry : items)
        setImportSpecialPagesSettingNIMBIC(store, kind, object, rangeAttribute, entry.first,
                                           entry.second);
}

} // namespace nimbic_engine
