#include "Mark.h"

#include "ConvertToMac.h"
#include "ExportSupport.h"
#include "JobIF.h"
#include "JobStatus.h"
#include "SheafHold.h"

#include <memory>

namespace nimbic_engine {

namespace {

#include "export/export_marks.inc"

const wchar_t kOn[] = L"on";
const wchar_t kEscapedAmpersand[] = L"&&";
const std::size_t kKeyLength = 4;
const int kFirstMarkOrder = 2;
const int kHorizontal = 1;
const int kAnchorCenter = 4;
// A tab text whose direction or alignment is in no table.
const int kFallbackOrientation = 1;
const int kFallbackRotation = 270;
const int kFallbackTabAnchor = 3;
const int kBlack = 1;
const int kNoColor = 0;
const int kNotSet = 0;

// The colour of a name, or none.
const FontColorsRow *fontColor(const std::wstring &name) {
    for (const FontColorsRow &row : kFontColors)
        if (name == row.name) return &row;
    return nullptr;
}

template <typename Row, std::size_t N>
const Row *formatRow(const Row (&table)[N], const std::wstring &name) {
    for (const Row &row : table)
        if (name == row.name) return &row;
    return nullptr;
}

// One left-to-right pass over a header or footer text: an escaped "&&"
// is copied and can start no key, every key is handed to onKey, "%" is
// doubled. A single pass keeps every character of the text, whatever it is.
template <typename OnKey> std::wstring scanHeaderFooter(const std::wstring &text, OnKey onKey) {
    std::wstring out;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, kEscapedAmpersand) == 0) {
            out += kEscapedAmpersand;
            i += 2;
            continue;
        }
        const HeaderFooterKeysRow *key = nullptr;
        for (const HeaderFooterKeysRow &row : kHeaderFooterKeys)
            if (text.compare(i, kKeyLength, row.key) == 0) key = &row;
        if (key != nullptr) {
            onKey(*key);
            out += L"%s";
            i += kKeyLength;
            continue;
        }
        out += text[i];
        if (text[i] == L'%') out += L'%';
        ++i;
    }
    return out;
}

// One line of a tab text, or the empty line, with its record, for a line
// that holds a line feed: the lines travel joined by line feeds and the
// import splits at every one, so the rest of such a line would come back as
// the next line. A carriage return travels within its line.
std::wstring tabLine(JobIF &items, const std::wstring &item, const wchar_t *function, int line) {
    const std::wstring text = readItem(items, item, function, line);
    if (text.find(L'\n') == std::wstring::npos) return text;
    logValueError(function, line, item, text);
    return std::wstring();
}

std::string narrow(const std::wstring &text) {
    const std::unique_ptr<char[]> bytes(JobIF::getMultiByteValue(text.c_str()));
    return bytes ? std::string(bytes.get()) : std::string();
}

} // namespace

Mark::Mark(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> jobIF)
    : m_status(std::move(status)), m_jobIF(std::move(jobIF)), m_attached(false) {}

Mark::~Mark() {
    if (m_attached) return;
    for (sheaf_int_object_s *mark : m_marks) m_jobIF->_destroy(mark);
}

void Mark::replacePercentString(std::wstring &text) {
    replaceKeyString(text, L"%", L"%%");
}

void Mark::replaceKeyString(std::wstring &text, const std::wstring &search,
                            const std::wstring &replacement) {
    if (search.empty()) return;
    for (std::size_t at = text.find(search); at != std::wstring::npos;
         at = text.find(search, at + replacement.size()))
        text.replace(at, search.size(), replacement);
}

int Mark::countHeaderFooterMarkTextTemplateType(const std::wstring &text, hf_key_type type) {
    int count = 0;
    scanHeaderFooter(text, [&](const HeaderFooterKeysRow &key) {
        if (key.keyType == type) ++count;
    });
    return count;
}

std::string Mark::setHeaderFooterMarkTextFormat(const std::wstring &text) {
    return narrow(scanHeaderFooter(text, [](const HeaderFooterKeysRow &) {}));
}

std::vector<int> Mark::headerFooterTemplate(const std::wstring &text) {
    std::vector<int> values;
    scanHeaderFooter(text,
                     [&](const HeaderFooterKeysRow &key) { values.push_back(key.templateValue); });
    return values;
}

sheaf_int_object_s *Mark::newMark(const wchar_t *function) {
    sheaf_int_object_s *mark = nullptr;
    m_jobIF->_SHEAF_newMark(&mark, "", 0, 0.0, 0.0, __FILE__, function, __LINE__);
    return mark;
}

void Mark::append(sheaf_int_object_s *mark) {
    HeldObject held(mark);
    if (m_marks.empty())
        m_jobIF->_SHEAF_setIntegerAttribute(mark, "mark-order", kFirstMarkOrder, __FILE__,
                                            L"Mark::append", __LINE__);
    m_marks.push_back(mark);
    held.release();
}

void Mark::setHeaderFooter() {
    const wchar_t *function = L"Mark::setHeaderFooter";
    if (readItem(*m_jobIF, L"print_header_footer", function, __LINE__) != kOn) return;
    const std::wstring font = readItem(*m_jobIF, L"hf_font_type", function, __LINE__);
    const std::wstring size = readItem(*m_jobIF, L"hf_font_size", function, __LINE__);
    const std::wstring color = readItem(*m_jobIF, L"hf_font_color", function, __LINE__);
    for (const TextPositionsRow &row : kTextPositions) {
        const std::wstring text = readItem(*m_jobIF, row.item, function, __LINE__);
        HeldObject mark(newMark(function));
        if (mark.get() == nullptr || text.empty()) continue;
        HeldAttribute templates;
        m_jobIF->_SHEAF_newAttribute(templates.out(), "mark-text-template", VT_INTEGER_LIST,
                                     nullptr, __FILE__, function, __LINE__);
        setHeaderFooterFontInfo(font, size, color, mark.get());
        m_jobIF->_SHEAF_setIntegerAttribute(mark.get(), "mark-anchor", row.anchor, __FILE__,
                                            function, __LINE__);
        m_jobIF->_SHEAF_setStringAttribute(mark.get(), "mark-text-format",
                                           setHeaderFooterMarkTextFormat(text).c_str(), __FILE__,
                                           function, __LINE__);
        if (templates.get() != nullptr) {
            setHeaderFooterMarkTextTemplate(text, templates.get());
            m_jobIF->_SHEAF_set(mark.get(), templates.get(), __FILE__, function, __LINE__);
        }
        setHeaderFooterMarkTextDateFormat(mark.get(), text);
        setHeaderFooterMarkTextTimeFormat(mark.get(), text);
        append(mark.release());
    }
}

void Mark::setHeaderFooterMarkTextTemplate(const std::wstring &text, sheaf_int_attr_s *templates) {
    for (int value : headerFooterTemplate(text))
        m_jobIF->_SHEAF_addValue(templates, &value, __FILE__,
                                 L"Mark::setHeaderFooterMarkTextTemplate", __LINE__);
}

void Mark::setHeaderFooterFontInfo(const std::wstring &font, const std::wstring &size,
                                   const std::wstring &color, sheaf_int_object_s *mark) {
    const wchar_t *function = L"Mark::setHeaderFooterFontInfo";
    m_jobIF->setDoubleStringAttribute(mark, "mark-text-font", font.c_str());
    m_jobIF->_SHEAF_setDoubleAttribute(mark, "mark-text-font-size", _wtof(size.c_str()), __FILE__,
                                       function, __LINE__);
    const FontColorsRow *row = fontColor(color);
    if (row == nullptr) logValueError(function, __LINE__, L"", color);
    m_jobIF->_SHEAF_setIntegerAttribute(mark, "mark-text-font-color",
                                        row != nullptr ? row->color : kBlack, __FILE__, function,
                                        __LINE__);
    m_jobIF->_SHEAF_setIntegerAttribute(mark, "mark-text-char-orientation", kHorizontal,
                                        __FILE__, function, __LINE__);
}

void Mark::setHeaderFooterMarkTextDateFormat(sheaf_int_object_s *mark, const std::wstring &text) {
    const wchar_t *function = L"Mark::setHeaderFooterMarkTextDateFormat";
    if (countHeaderFooterMarkTextTemplateType(text, kDateKey) == 0) return;
    const std::wstring item = L"date_format";
    const std::wstring value = readItem(*m_jobIF, item, function, __LINE__);
    const DateFormatsRow *row = formatRow(kDateFormats, value);
    if (row == nullptr) logValueError(function, __LINE__, item, value);
    m_jobIF->_SHEAF_setIntegerAttribute(mark, "mark-text-date-format",
                                        row != nullptr ? row->format : kNotSet, __FILE__,
                                        function, __LINE__);
}

void Mark::setHeaderFooterMarkTextTimeFormat(sheaf_int_object_s *mark, const std::wstring &text) {
    const wchar_t *function = L"Mark::setHeaderFooterMarkTextTimeFormat";
    if (countHeaderFooterMarkTextTemplateType(text, kTimeKey) == 0) return;
    const std::wstring item = L"time_format";
    const std::wstring value = readItem(*m_jobIF, item, function, __LINE__);
    const TimeFormatsRow *row = formatRow(kTimeFormats, value);
    if (row == nullptr) logValueError(function, __LINE__, item, value);
    m_jobIF->_SHEAF_setIntegerAttribute(mark, "mark-text-time-format",
                                        row != nullptr ? row->format : kNotSet, __FILE__,
                                        function, __LINE__);
}

void Mark::setWatermark() {
    const wchar_t *function = L"Mark::setWatermark";
    if (readItem(*m_jobIF, L"pwmk_print", function, __LINE__) == L"printerdefault") return;
    HeldObject mark(newMark(function));
    std::wstring text = readItem(*m_jobIF, L"pwmk_text", function, __LINE__);
    if (mark.get() == nullptr || text.empty()) return;
    replacePercentString(text);
    m_jobIF->_SHEAF_setStringAttribute(mark.get(), "mark-text-format", narrow(text).c_str(),
                                       __FILE__, function, __LINE__);
    m_jobIF->_SHEAF_setIntegerAttribute(mark.get(), "mark-anchor", kAnchorCenter, __FILE__,
                                        function, __LINE__);
    m_jobIF->setDoubleStringAttribute(mark.get(), "mark-text-font",
                                      readItem(*m_jobIF, L"pwmk_font", function, __LINE__).c_str());
    m_jobIF->_SHEAF_setIntegerAttribute(mark.get(), "mark-text-char-orientation", kHorizontal,
                                        __FILE__, function, __LINE__);
    m_jobIF->_SHEAF_setDoubleAttribute(
        mark.get(), "mark-text-font-size",
        _wtof(readItem(*m_jobIF, L"pwmk_font_size", function, __LINE__).c_str()), __FILE__,
        function, __LINE__);
    const FontColorsRow *color = fontColor(readItem(*m_jobIF, L"pwmk_font_color", function, __LINE__));
    m_jobIF->_SHEAF_setIntegerAttribute(mark.get(), "mark-text-font-color",
                                        color != nullptr ? color->color : kNoColor, __FILE__,
                                        function, __LINE__);
    setWatermarkPlacement(mark.get());
    m_jobIF->_SHEAF_setIntegerAttribute(
        mark.get(), "mark-text-font-transparency",
        _wtoi(readItem(*m_jobIF, L"pwmk_density", function, __LINE__).c_str()), __FILE__,
        function, __LINE__);
    m_jobIF->_SHEAF_setIntegerAttribute(
        mark.get(), "mark-rotation",
        _wtoi(readItem(*m_jobIF, L"pwmk_angle", function, __LINE__).c_str()), __FILE__, function,
        __LINE__);
    append(mark.release());
}

void Mark::setWatermarkPlacement(sheaf_int_object_s *mark) {
    const wchar_t *function = L"Mark::setWatermarkPlacement";
    const std::wstring unitItem = L"pwmk_measurementunit";
    const std::wstring unit = readItem(*m_jobIF, unitItem, function, __LINE__);
    const char *units = "Millimeters";
    std::wstring suffix = L"mm";
    double factor = kPointsPerMillimetre;
    if (unit == L"inch") {
        units = "Inches", suffix = L"inch", factor = kPointsPerInch;
    } else if (unit == L"point") {
        units = "Points", suffix = L"point", factor = 0.0;
    } else if (unit != L"mm") {
        logValueError(function, __LINE__, unitItem, unit);
    }
    const auto position = [&](const wchar_t *axis) {
        const double value = _wtof(
            readItem(*m_jobIF, std::wstring(L"pwmk_position") + axis + L"_" + suffix, function,
                     __LINE__)
                .c_str());
        return factor == 0.0 ? value : roundToThousandths(value * factor);
    };
    m_jobIF->_SHEAF_setStringAttribute(mark, "mark-placement-units", units, __FILE__, function,
                                       __LINE__);
    m_jobIF->_SHEAF_setDoubleAttribute(mark, "mark-placement-x", position(L"x"), __FILE__,
                                       function, __LINE__);
    m_jobIF->_SHEAF_setDoubleAttribute(mark, "mark-placement-y", position(L"y"), __FILE__,
                                       function, __LINE__);
}

void Mark::setTabStockPrinting(std::wstring prefix) {
    const wchar_t *function = L"Mark::setTabStockPrinting";
    if (prefix.empty())
        m_status->_putNimbicStatus(JobStatus::kNoTabStockPrefix, __FILE__, function, __LINE__);
    HeldObject mark(newMark(function));
    setTabStockTextFormat(prefix, mark.get());
    setTabStockTextFont(prefix, mark.get());
    setTabStockTextDirection(prefix, mark.get());
    setTabStockTextAnchor(prefix, mark.get());
    setTabStockTextPlacement(prefix, mark.get());
    if (mark.get() == nullptr) return;
    m_marks.push_back(mark.get());
    mark.release();
}

void Mark::setTabStockTextFormat(const std::wstring &prefix, sheaf_int_object_s *mark) {
    const wchar_t *function = L"Mark::setTabStockTextFormat";
    const std::wstring s1 = tabLine(*m_jobIF, prefix + L"tab_str1", function, __LINE__);
    const std::wstring s2 = tabLine(*m_jobIF, prefix + L"tab_str2", function, __LINE__);
    const std::wstring s3 = tabLine(*m_jobIF, prefix + L"tab_str3", function, __LINE__);
    std::wstring text = s1;
    if (!s3.empty())
        text += L"\n" + s2 + L"\n" + s3;
    else if (!s2.empty())
        text += L"\n" + s2;
    replacePercentString(text);
    m_jobIF->_SHEAF_setStringAttribute(mark, "mark-text-format", narrow(text).c_str(), __FILE__,
                                       function, __LINE__);
}

void Mark::setTabStockTextFont(const std::wstring &prefix, sheaf_int_object_s *mark) {
    const wchar_t *function = L"Mark::setTabStockTextFont";
    m_jobIF->setDoubleStringAttribute(
        mark, "mark-text-font", readItem(*m_jobIF, prefix + L"tab_font", function, __LINE__).c_str());
    const std::wstring size = readItem(*m_jobIF, prefix + L"tab_font_size", function, __LINE__);
    if (!size.empty())
        m_jobIF->_SHEAF_setDoubleAttribute(mark, "mark-text-font-size", _wtof(size.c_str()),
                                           __FILE__, function, __LINE__);
    const FontColorsRow *color =
        fontColor(readItem(*m_jobIF, prefix + L"tab_font_color", function, __LINE__));
    m_jobIF->_SHEAF_setIntegerAttribute(mark, "mark-text-font-color",
                                        color != nullptr ? color->color : kNoColor, __FILE__,
                                        function, __LINE__);
}

void Mark::setTabStockTextDirection(const std::wstring &prefix, sheaf_int_object_s *mark) {
    const wchar_t *function = L"Mark::setTabStockTextDirection";
    const std::wstring direction =
        readItem(*m_jobIF, prefix + L"tab_text_direction", function, __LINE__);
    int orientation = kFallbackOrientation, rotation = kFallbackRotation;
    for (const TabDirectionsRow &row : kTabDirections)
        if (direction == row.direction) orientation = row.orientation, rotation = row.rotation;
    m_jobIF->_SHEAF_setIntegerAttribute(mark, "mark-text-char-orientation", orientation, __FILE__,
                                        function, __LINE__);
    m_jobIF->_SHEAF_setIntegerAttribute(mark, "mark-rotation", rotation, __FILE__, function,
                                        __LINE__);
}

void Mark::setTabStockTextAnchor(const std::wstring &prefix, sheaf_int_object_s *mark) {
    const wchar_t *function = L"Mark::setTabStockTextAnchor";
    const std::wstring direction =
        readItem(*m_jobIF, prefix + L"tab_text_direction", function, __LINE__);
    const std::wstring vertical = readItem(*m_jobIF, prefix + L"tab_y_align", function, __LINE__);
    const std::wstring horizontal =
        readItem(*m_jobIF, prefix + L"tab_x_align", function, __LINE__);
    int anchor = kFallbackTabAnchor;
    for (const TabAnchorsRow &row : kTabAnchors)
        if (direction == row.direction && vertical == row.vertical &&
            horizontal == row.horizontal) {
            anchor = row.anchor;
            break;
        }
    m_jobIF->_SHEAF_setIntegerAttribute(mark, "mark-anchor", anchor, __FILE__, function,
                                        __LINE__);
}

void Mark::setTabStockTextPlacement(const std::wstring &prefix, sheaf_int_object_s *mark) {
    const wchar_t *function = L"Mark::setTabStockTextPlacement";
    const std::wstring unitItem = L"tabstock_measurementunit";
    const std::wstring unit = readItem(*m_jobIF, unitItem, function, __LINE__);
    const char *units = "Millimeters";
    double x = 0.0;
    if (unit == L"inch") {
        units = "Inches";
        x = roundToThousandths(
            _wtof(readItem(*m_jobIF, prefix + L"tab_str_offset_inch", function, __LINE__).c_str()) *
            kPointsPerInch);
    } else if (unit == L"point") {
        units = "Points";
        x = _wtoi(readItem(*m_jobIF, prefix + L"tab_str_offset_point", function, __LINE__).c_str());
    } else {
        if (unit != L"mm") logValueError(function, __LINE__, unitItem, unit);
        x = roundToThousandths(
            _wtof(readItem(*m_jobIF, prefix + L"tab_str_offset_mm", function, __LINE__).c_str()) *
            kPointsPerMillimetre);
    }
    m_jobIF->_SHEAF_setStringAttribute(mark, "mark-placement-units", units, __FILE__, function,
                                       __LINE__);
    m_jobIF->_SHEAF_setDoubleAttribute(mark, "mark-placement-x", x, __FILE__, function, __LINE__);
}

void Mark::setMarkObject(sheaf_int_object_s *&object, const std::string &name) {
    const wchar_t *function = L"Mark::setMarkObject";
    if (m_marks.empty() || m_attached) return;
    HeldAttribute marks;
    m_jobIF->_SHEAF_newAttribute(marks.out(), name.c_str(), VT_OBJECT, m_marks.front(), __FILE__,
                                 function, __LINE__);
    if (marks.get() == nullptr) return;
    for (std::size_t i = 1; i < m_marks.size(); ++i)
        m_jobIF->_SHEAF_addValue(marks.get(), m_marks[i], __FILE__, function, __LINE__);
    if (m_jobIF->_SHEAF_set(object, marks.get(), __FILE__, function, __LINE__) == SHEAF_OK)
        m_attached = true;
}

} // namespace nimbic_engine
