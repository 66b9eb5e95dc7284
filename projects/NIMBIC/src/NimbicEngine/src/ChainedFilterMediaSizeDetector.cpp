#include "ChainedFilterMediaSizeDetector.h"

#include "ClassicNumbers.h"
#include "ImportTables.h"
#include "SheafAttrValTypes.h"
#include "TextConversion.h"

#include <boost/make_shared.hpp>

#include <cmath>

namespace JobObjectTree::ChainedFilter {

namespace {

const double kMmPerInch = 25.4;
const double kMmPerPoint = 0.3527777778;
const double kToleranceMm = 0.8;
// The tab of tab stock, in points.
const double kTabWidth = 36;
// A custom-size record longer than this is skipped.
const std::size_t kMaxRecordLength = 1126;
const char kRecordEnd = ';';
const char kFieldSeparator = ':';
const wchar_t kCustomPaperName[] = L"custompapersize";

bool near(double a, double b) {
    return std::fabs(a - b) <= kToleranceMm;
}

const SheafAttrValTypes::SheafValueBase *firstValue(ObjectNode *object, const char *name) {
    const TreeNodeWkList params = object->getParamNodeList(name);
    return params.empty() ? nullptr : getValueBaseFromNode(wkptr2rawptr(params.front()));
}

bool firstDouble(ObjectNode *object, const char *name, double &value) {
    const TreeNodeWkList params = object->getParamNodeList(name);
    if (params.empty()) return false;
    const auto *holder = getValueFromNode<SheafAttrValTypes::NumericVal<double>>(params.front());
    if (holder == nullptr) return false;
    value = holder->m_value.get();
    return true;
}

} // namespace

const std::wstring MediaSizeMapImpl::UNKNOWN_PAPER_SIZE(L"unknown paper size");
boost::shared_ptr<MediaSizeMapImpl> MediaSizeMapImpl::m_instance;

MediaSizeMapImpl::MediaDimension::MediaDimension()
    : widthInch(-1), heightInch(-1), widthMm(-1), heightMm(-1), widthPoint(-1), heightPoint(-1),
      unit(millimetre), custom(false) {}

MediaSizeMapImpl::MediaDimension::MediaDimension(double width, double height, MediaUnit given,
                                                 bool isCustom)
    : unit(given), custom(isCustom) {
    if (given == inch) {
        widthMm = width * kMmPerInch;
        heightMm = height * kMmPerInch;
    } else if (given == point) {
        widthMm = width * kMmPerPoint;
        heightMm = height * kMmPerPoint;
    } else {
        widthMm = width;
        heightMm = height;
    }
    widthInch = widthMm / kMmPerInch;
    heightInch = heightMm / kMmPerInch;
    widthPoint = widthMm / kMmPerPoint;
    heightPoint = heightMm / kMmPerPoint;
    // Keep the given numbers exactly as they were given.
    if (given == inch) widthInch = width, heightInch = height;
    if (given == point) widthPoint = width, heightPoint = height;
}

bool MediaSizeMapImpl::MediaDimension::operator==(const MediaDimension &other) const {
    if (custom != other.custom) return false;
    if (near(widthMm, other.widthMm) && near(heightMm, other.heightMm)) return true;
    return custom && near(heightMm, other.widthMm) && near(widthMm, other.heightMm);
}

boost::shared_ptr<MediaSizeMapImpl> MediaSizeMapImpl::getInstance() {
    if (!m_instance) m_instance.reset(new MediaSizeMapImpl());
    return m_instance;
}

MediaSizeMapImpl::MediaSizeMapImpl() {
    registerPaprSize();
}

void MediaSizeMapImpl::registerPaprSize() {
    std::size_t count = 0;
    const nimbic_engine::import_tables::PaperSizeRow *rows =
        nimbic_engine::import_tables::paperSizes(count);
    for (std::size_t i = 0; i < count; ++i)
        m_sizes[MediaDimension(rows[i].width, rows[i].height, point, false)] = rows[i].value;
    m_sizes[MediaDimension()] = UNKNOWN_PAPER_SIZE;
}

void MediaSizeMapImpl::registerCustomMediaInfo1_10(const std::wstring &text) {
    m_sizes.clear();
    registerPaprSize();
    // The dialog's paper names are UTF-8 whatever the locale.
    const std::string narrow = nimbic_engine::text_conversion::toUtf8(text);
    std::size_t start = 0;
    while (start < narrow.size()) {
        std::size_t end = narrow.find(kRecordEnd, start);
        if (end == std::string::npos) end = narrow.size();
        const std::string record = narrow.substr(start, end - start);
        start = end + 1;
        if (record.size() > kMaxRecordLength) continue;
        std::string name;
        std::string unit;
        double width = 0;
        double length = 0;
        if (!parsePaperRecordStr(record, kFieldSeparator, name, unit, width, length)) continue;
        m_sizes[MediaDimension(width, length, unitStr2MediaUnit(unit), true)] =
            nimbic_engine::text_conversion::fromUtf8(name);
    }
}

void MediaSizeMapImpl::setCustomMediaInfo(const double &width, const double &height,
                                          const MediaUnit &unit) {
    const MediaDimension size(width, height, unit, true);
    if (m_sizes.find(size) == m_sizes.end()) m_sizes[size] = kCustomPaperName;
}

std::wstring MediaSizeMapImpl::getMediaName_point(double width, double height, bool custom) const {
    const MediaDimension probe(width, height, point, custom);
    for (const auto &entry : m_sizes)
        if (entry.first == probe) return entry.second;
    const auto unknown = m_sizes.find(MediaDimension());
    return unknown != m_sizes.end() ? unknown->second : UNKNOWN_PAPER_SIZE;
}

SetMediaSize::SetMediaSize(const std::wstring &item) : m_item(item) {
    for (const auto &row : nimbic_engine::import_tables::textTable("no_dimensions")) {
        std::wstring wideItem(row.first.begin(), row.first.end());
        m_noDimensions[wideItem] = row.second;
    }
}

SetMediaSize::~SetMediaSize() = default;

std::vector<TreeNodeBase *> SetMediaSize::execute(TreeNodeBase *input, ResultMap *result) {
    std::vector<TreeNodeBase *> selected;
    TreeNodeBase *cur = getCurJobObjTreeNode(input);
    if (cur == nullptr || !cur->isObject() || result == nullptr) return selected;
    auto *media = static_cast<ObjectNode *>(cur);
    selected.push_back(input);

    double width = 0;
    double height = 0;
    if (!firstDouble(media, "media-x-dimension", width) ||
        !firstDouble(media, "media-y-dimension", height)) {
        const auto fallback = m_noDimensions.find(m_item);
        (*result)[m_item] =
            fallback != m_noDimensions.end() ? fallback->second : MediaSizeMapImpl::UNKNOWN_PAPER_SIZE;
        return selected;
    }
    const auto *intervention = firstValue(media, "media-operator-intervention-for-custom-dimension");
    const bool custom =
        intervention != nullptr &&
        intervention->belong() == SheafAttrValTypes::NumericVal<int>::typeID &&
        static_cast<const SheafAttrValTypes::SheafValueContainer<SheafAttrValTypes::NumericVal<int>> *>(
            intervention)
                ->m_value.get() == 1;
    const auto *manualType = firstValue(media, "media-type-manual-mode");
    if (manualType != nullptr && manualType->str() == "TabStock") width -= kTabWidth;
    (*result)[m_item] = MediaSizeMapImpl::getInstance()->getMediaName_point(width, height, custom);
    return selected;
}

FilterPtr SetPaperSize(const std::wstring &item) {
    return boost::make_shared<SetMediaSize>(item);
}

MediaSizeMapImpl::MediaUnit unitStr2MediaUnit(const std::string &text) {
    if (text.find("inch") != std::string::npos) return MediaSizeMapImpl::inch;
    if (text.find("point") != std::string::npos) return MediaSizeMapImpl::point;
    return MediaSizeMapImpl::millimetre;
}

template <class Text, class Number>
bool parsePaperRecordStr(const Text &record, const typename Text::value_type &sep, Text &name,
                         Text &unit, Number &width, Number &length) {
    Text fields[4];
    std::size_t start = 0;
    for (Text &field : fields) {
        if (start > record.size()) break;
        std::size_t end = record.find(sep, start);
        if (end == Text::npos) end = record.size();
        field = record.substr(start, end - start);
        start = end + 1;
    }
    // The dialog registers its papers with a decimal point in every locale.
    if (!nimbic_engine::classic_numbers::readWholeDouble(fields[2], width) ||
        !nimbic_engine::classic_numbers::readWholeDouble(fields[3], length))
        return false;
    name = fields[0];
    unit = fields[1];
    return true;
}

template bool parsePaperRecordStr<std::string, double>(const std::string &, const char &,
                                                       std::string &, std::string &, double &,
                                                       double &);

} // namespace JobObjectTree::ChainedFilter
