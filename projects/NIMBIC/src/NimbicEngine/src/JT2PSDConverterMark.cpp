#include "JT2PSDConverterMark.h"

#include "ConverterSupport.h"
#include "JobTicketImportSetting.h"
#include "MagnificationMap.h"

#include <vector>

namespace nimbic_engine {

using namespace convert_support;

namespace {

const double kPointsPerInch = 72;
const double kPointsPerMm = 2.834645669;
const std::size_t kTabLines = 3;

const CodeRow font_color_table[] = {{1, L"black"}, {2, L"blue"},    {3, L"cyan"},  {4, L"green"},
                                    {5, L"magenta"}, {6, L"red"}, {7, L"yellow"}};

const CodeRow anchor_table[] = {{1, L"phf_text_topleft"},    {2, L"phf_text_topcenter"},
                                {3, L"phf_text_topright"},   {7, L"phf_text_bottomleft"},
                                {8, L"phf_text_bottomcenter"}, {9, L"phf_text_bottomright"}};

const CodeRow format_table[] = {{1, L"&[d]"}, {2, L"&[p]"}, {3, L"&[t]"}};

const CodeRow dformat_table[] = {
    {1, L"ddmmyyyy_period"}, {2, L"ddmmyyyy_slash"}, {3, L"mmddyyyy_period"},
    {4, L"mmddyyyy_slash"},  {5, L"mmddyy_period"},  {6, L"mmddyy_slash"},
    {7, L"yyyymmdd_period"}, {8, L"yyyymmdd_slash"}, {9, L"yyyymmdd_hyphen"}};

const CodeRow tformat_table[] = {{1, L"hh:mm(12hours)"},
                                 {2, L"hh:mm(24hours)"},
                                 {3, L"hh:mm:ss(12hours)"},
                                 {4, L"hh:mm:ss(24hours)"}};

struct AlignRow {
    int rotation;
    int orientation;
    int anchor;
    const wchar_t *x;
    const wchar_t *y;
    const wchar_t *direction;
};

// The 36 rows: nine anchors for each rotation and character orientation.
const std::vector<AlignRow> &align_table() {
    static const std::vector<AlignRow> rows = [] {
        struct Column {
            int rotation, orientation;
            const wchar_t *direction;
            const wchar_t *xy[9][2];
        };
        const Column columns[] = {
            {270, 1, L"left_to_right_nomal",
             {{L"left", L"bottom"}, {L"left", L"middle"}, {L"left", L"top"},
              {L"center", L"middle"}, {L"center", L"bottom"}, {L"center", L"top"},
              {L"right", L"bottom"}, {L"right", L"middle"}, {L"right", L"top"}}},
            {90, 1, L"left_to_right_reverse",
             {{L"right", L"top"}, {L"right", L"middle"}, {L"right", L"bottom"},
              {L"center", L"middle"}, {L"center", L"top"}, {L"center", L"bottom"},
              {L"left", L"top"}, {L"left", L"middle"}, {L"left", L"bottom"}}},
            {270, 2, L"top_to_bottom_nomal",
             {{L"left", L"top"}, {L"center", L"top"}, {L"right", L"top"},
              {L"center", L"middle"}, {L"left", L"middle"}, {L"right", L"middle"},
              {L"left", L"bottom"}, {L"center", L"bottom"}, {L"right", L"bottom"}}},
            {90, 2, L"top_to_bottom_reverse",
             {{L"right", L"bottom"}, {L"center", L"bottom"}, {L"left", L"bottom"},
              {L"center", L"middle"}, {L"right", L"middle"}, {L"left", L"middle"},
              {L"right", L"top"}, {L"center", L"top"}, {L"left", L"top"}}},
        };
        std::vector<AlignRow> table;
        for (const Column &column : columns)
            for (int anchor = 1; anchor <= 9; ++anchor)
                table.push_back({column.rotation, column.orientation, anchor,
                                 column.xy[anchor - 1][0], column.xy[anchor - 1][1],
                                 column.direction});
        return table;
    }();
    return rows;
}

// "%%" back to the "%" the export doubled; everything else as it stands.
std::wstring undoPercent(const std::wstring &text) {
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out.push_back(text[i]);
        if (text[i] == L'%' && i + 1 < text.size() && text[i + 1] == L'%') ++i;
    }
    return out;
}

std::wstring pageText(long page) {
    return wide(std::to_string(page));
}

} // namespace

JT2PSDConverterMark::JT2PSDConverterMark(JobTicketSetting *ticket, JobTicketImportSetting *store)
    : JT2PSDConverter(ticket, store), m_headerFooter(false) {}

JT2PSDConverterMark::~JT2PSDConverterMark() = default;

void JT2PSDConverterMark::convertJT2PSD() {
    convertGuarded(L"JT2PSDConverterMark::convertJT2PSD", "JT2PSDConverterMark", [this] {
        convertTabStockPrinting();
        const NodeHandles cells = m_ticket->getObjPathByAbsPath("/job-page-cells");
        if (cells.empty()) return;
        const NodeHandles marks = m_ticket->getObjPathByRelPath(cells.front(), "page-cell-marks");
        if (marks.empty()) store(m_store, L"print_header_footer", L"printer_setting");
        for (unsigned long i = 0; i < marks.size(); ++i) {
            if (m_ticket->getParamAttrByRelPath(marks[i], "mark-text-font-transparency").m_items.empty()) {
                m_headerFooter = true;
                convertHeaderFooter(marks, i);
                convertHeaderFooterPrint();
            } else {
                store(m_store, L"pwmk_print", L"on");
                convertWaterMark(marks, i);
            }
        }
        convertWaterMarkFirstpageOnly();
    });
}

void JT2PSDConverterMark::convertTabStockPrinting() {
    const NodeHandles sheets = m_ticket->getObjPathByAbsPath("/job-insert-sheets");
    for (unsigned long i = 0; i < sheets.size(); ++i) {
        if (realizeInsertionType(sheets, i) != tab_stock) continue;
        const NodeHandles marks = m_ticket->getObjPathByRelPath(sheets[i], "insert-sheet-marks");
        long firstPage = 0, lastPage = 0;
        getPages(sheets, i, "insert-sheet-pages", firstPage, lastPage);
        const std::wstring first = pageText(firstPage);
        const std::wstring last = pageText(lastPage);
        const bool coloured =
            !m_ticket->getParamAttrByRelPath(marks.front(), "mark-text-font-color").m_items.empty();
        storePage(m_store, E_SP_TABSTOCK, first, last, L"insert_page", first);
        if (!coloured) {
            storePage(m_store, E_SP_TABSTOCK, first, last, L"text_on_tab", L"off");
            continue;
        }
        storePage(m_store, E_SP_TABSTOCK, first, last, L"text_on_tab", L"on");
        convertTabStockPrintingText(marks, 0, first);
        const std::pair<const wchar_t *, std::wstring> fonts[] = {
            {L"tab_font", getFontName(marks, 0)},
            {L"tab_font_size", getFontSize(marks, 0)},
            {L"tab_font_color", getFontColor(marks, 0)},
        };
        for (const auto &font : fonts)
            if (!font.second.empty()) storePage(m_store, E_SP_TABSTOCK, first, last, font.first, font.second);
        convertTabStockAlignment(marks, 0, first);
        convertTabOffset(marks, 0, first);
    }
}

void JT2PSDConverterMark::convertTabStockPrintingText(const NodeHandles &marks, unsigned long index,
                                                      const std::wstring &page) {
    std::string text;
    if (!firstText(m_ticket->getParamAttrByRelPath(marks.at(index), "mark-text-format"), text)) return;
    std::vector<std::string> lines(1);
    for (char byte : text) {
        if (byte == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(byte);
    }
    // A line feed ending the last line starts no line of its own.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    if (lines.size() > kTabLines) {
        // The tab holds three lines: keep them, drop the rest, say so once.
        valueError(L"JT2PSDConverterMark::convertTabStockPrintingText", __LINE__, "mark-text-format",
                   text);
        lines.resize(kTabLines);
    }
    lines.resize(kTabLines);
    const wchar_t *items[] = {L"tab_str1", L"tab_str2", L"tab_str3"};
    for (std::size_t i = 0; i < kTabLines; ++i)
        storePage(m_store, E_SP_TABSTOCK, page, page, items[i], undoPercent(wide(lines[i])));
}

void JT2PSDConverterMark::convertTabStockAlignment(const NodeHandles &marks, unsigned long index,
                                                   const std::wstring &page) {
    int rotation = 0, orientation = 0, anchor = 0;
    const auto &mark = marks.at(index);
    if (!firstInt(m_ticket->getParamAttrByRelPath(mark, "mark-rotation"), rotation) ||
        !firstInt(m_ticket->getParamAttrByRelPath(mark, "mark-text-char-orientation"), orientation) ||
        !firstInt(m_ticket->getParamAttrByRelPath(mark, "mark-anchor"), anchor))
        return;
    for (const AlignRow &row : align_table())
        if (row.rotation == rotation && row.orientation == orientation && row.anchor == anchor) {
            storePage(m_store, E_SP_TABSTOCK, page, page, L"tab_x_align", row.x);
            storePage(m_store, E_SP_TABSTOCK, page, page, L"tab_y_align", row.y);
            storePage(m_store, E_SP_TABSTOCK, page, page, L"tab_text_direction", row.direction);
            return;
        }
    const wchar_t *function = L"JT2PSDConverterMark::convertTabStockAlignment";
    valueError(function, __LINE__, "mark-rotation", std::to_string(rotation));
    valueError(function, __LINE__, "mark-text-char-orientation", std::to_string(orientation));
    valueError(function, __LINE__, "mark-anchor", std::to_string(anchor));
    for (const wchar_t *item : {L"tab_x_align", L"tab_y_align", L"tab_text_direction"})
        m_store->setErrorSpecialPagesItem(E_SP_TABSTOCK, page, page, item);
}

void JT2PSDConverterMark::convertTabOffset(const NodeHandles &marks, unsigned long index,
                                           const std::wstring &page) {
    const auto &mark = marks.at(index);
    std::string units;
    if (firstText(m_ticket->getParamAttrByRelPath(mark, "mark-placement-units"), units)) {
        const wchar_t *unit = lookupText(kUnitRows, units);
        if (unit != nullptr) {
            store(m_store, L"tabstock_measurementunit", unit);
        } else {
            valueError(L"JT2PSDConverterMark::convertTabOffset", __LINE__, "mark-placement-units", units);
            m_store->setErrorItemNimbic(L"tabstock_measurementunit");
        }
    }
    double x = 0;
    if (!firstDouble(m_ticket->getParamAttrByRelPath(mark, "mark-placement-x"), x)) return;
    const boost::shared_ptr<MagnificationMap> magnification = MagnificationMap::getInstance();
    const std::pair<const wchar_t *, double> offsets[] = {
        {L"tab_str_offset_mm", x / kPointsPerMm},
        {L"tab_str_offset_point", x},
        {L"tab_str_offset_inch", x / kPointsPerInch},
    };
    for (const auto &offset : offsets)
        storePage(m_store, E_SP_TABSTOCK, page, page, offset.first,
                  magnification->multilplyMagnification(offset.first, offset.second));
}

void JT2PSDConverterMark::convertHeaderFooter(const NodeHandles &marks, unsigned long index) {
    convertHeaderFooterText(marks, index);
    convertHeaderFooterDateFormat(marks, index);
    convertHeaderFooterTimeFormat(marks, index);
    const std::pair<const wchar_t *, std::wstring> fonts[] = {
        {L"hf_font_type", getFontName(marks, index)},
        {L"hf_font_size", getFontSize(marks, index)},
        {L"hf_font_color", getFontColor(marks, index)},
    };
    for (const auto &font : fonts)
        if (!font.second.empty()) store(m_store, font.first, font.second);
}

void JT2PSDConverterMark::convertHeaderFooterText(const NodeHandles &marks, unsigned long index) {
    const auto &mark = marks.at(index);
    int anchor = 0;
    std::string format;
    if (!firstInt(m_ticket->getParamAttrByRelPath(mark, "mark-anchor"), anchor) ||
        !firstText(m_ticket->getParamAttrByRelPath(mark, "mark-text-format"), format))
        return;
    const JobTicketSetting::AttrValuePack templates =
        m_ticket->getParamAttrByRelPath(mark, "mark-text-template");
    const std::wstring text =
        templates.m_items.empty()
            ? undoPercent(wide(format))
            : changeTextFormat(wide(format), templates.getAsIntegerList(0).get());
    const wchar_t *item = lookupCode(anchor_table, anchor);
    if (item != nullptr) {
        store(m_store, item, text);
        return;
    }
    valueError(L"JT2PSDConverterMark::convertHeaderFooterText", __LINE__, "mark-anchor",
               std::to_string(anchor));
    for (const CodeRow &row : anchor_table)
        m_store->setErrorItemNimbic(row.value);
}

void JT2PSDConverterMark::convertHeaderFooterDateFormat(const NodeHandles &marks, unsigned long index) {
    int code = 0;
    if (!firstInt(m_ticket->getParamAttrByRelPath(marks.at(index), "mark-text-date-format"), code)) return;
    const wchar_t *value = lookupCode(dformat_table, code);
    if (value != nullptr) {
        store(m_store, L"date_format", value);
        return;
    }
    valueError(L"JT2PSDConverterMark::convertHeaderFooterDateFormat", __LINE__, "mark-text-date-format",
               std::to_string(code));
    m_store->setErrorItemNimbic(L"date_format");
}

void JT2PSDConverterMark::convertHeaderFooterTimeFormat(const NodeHandles &marks, unsigned long index) {
    int code = 0;
    if (!firstInt(m_ticket->getParamAttrByRelPath(marks.at(index), "mark-text-time-format"), code)) return;
    const wchar_t *value = lookupCode(tformat_table, code);
    if (value != nullptr) {
        store(m_store, L"time_format", value);
        return;
    }
    valueError(L"JT2PSDConverterMark::convertHeaderFooterTimeFormat", __LINE__, "mark-text-time-format",
               std::to_string(code));
    m_store->setErrorItemNimbic(L"time_format");
}

void JT2PSDConverterMark::convertHeaderFooterPrint() {
    store(m_store, L"print_header_footer", m_headerFooter ? L"on" : L"printer_setting");
}

void JT2PSDConverterMark::convertWaterMark(const NodeHandles &marks, unsigned long index) {
    convertWaterMarkText(marks, index);
    convertWaterMarkPosition(marks, index);
    convertWaterMarkAngle(marks, index);
    convertWaterMarkTransparence(marks, index);
    const std::pair<const wchar_t *, std::wstring> fonts[] = {
        {L"pwmk_font", getFontName(marks, index)},
        {L"pwmk_font_size", getFontSize(marks, index)},
        {L"pwmk_font_color", getFontColor(marks, index)},
    };
    for (const auto &font : fonts)
        if (!font.second.empty()) store(m_store, font.first, font.second);
}

void JT2PSDConverterMark::convertWaterMarkText(const NodeHandles &marks, unsigned long index) {
    std::string text;
    if (firstText(m_ticket->getParamAttrByRelPath(marks.at(index), "mark-text-format"), text))
        store(m_store, L"pwmk_text", undoPercent(wide(text)));
}

void JT2PSDConverterMark::convertWaterMarkPosition(const NodeHandles &marks, unsigned long index) {
    const auto &mark = marks.at(index);
    const JobTicketSetting::AttrValuePack unitPack =
        m_ticket->getParamAttrByRelPath(mark, "mark-placement-units");
    std::string units;
    if (firstText(unitPack, units)) {
        const wchar_t *unit = lookupText(kUnitRows, units);
        if (unit != nullptr) {
            store(m_store, L"pwmk_measurementunit", unit);
        } else {
            valueError(L"JT2PSDConverterMark::convertWaterMarkPosition", __LINE__,
                       "mark-placement-units", units);
            m_store->setErrorItemNimbic(L"pwmk_measurementunit");
        }
    }
    static const std::map<std::string, std::wstring> xItems = {{"Millimeters", L"pwmk_positionx_mm"},
                                                               {"Inches", L"pwmk_positionx_inch"},
                                                               {"Points", L"pwmk_positionx_point"}};
    static const std::map<std::string, std::wstring> yItems = {{"Millimeters", L"pwmk_positiony_mm"},
                                                               {"Inches", L"pwmk_positiony_inch"},
                                                               {"Points", L"pwmk_positiony_point"}};
    double value = 0;
    if (firstDouble(m_ticket->getParamAttrByRelPath(mark, "mark-placement-x"), value))
        setDoubleToUnit(unitPack, xItems, value, m_store);
    if (firstDouble(m_ticket->getParamAttrByRelPath(mark, "mark-placement-y"), value))
        setDoubleToUnit(unitPack, yItems, value, m_store);
}

void JT2PSDConverterMark::convertWaterMarkAngle(const NodeHandles &marks, unsigned long index) {
    int angle = 0;
    if (firstInt(m_ticket->getParamAttrByRelPath(marks.at(index), "mark-rotation"), angle))
        store(m_store, L"pwmk_angle", wide(std::to_string(angle)));
}

void JT2PSDConverterMark::convertWaterMarkTransparence(const NodeHandles &marks, unsigned long index) {
    int density = 0;
    if (firstInt(m_ticket->getParamAttrByRelPath(marks.at(index), "mark-text-font-transparency"), density))
        store(m_store, L"pwmk_density", wide(std::to_string(density)));
}

void JT2PSDConverterMark::convertWaterMarkFirstpageOnly() {
    const NodeHandles ranges = m_ticket->getObjPathByAbsPath("/job-page-ranges");
    for (const auto &range : ranges) {
        const NodeHandles cells = m_ticket->getObjPathByRelPath(range, "page-range-page-cells");
        if (cells.empty()) continue;
        const NodeHandles marks = m_ticket->getObjPathByRelPath(cells.front(), "page-cell-marks");
        if (marks.empty()) continue;
        store(m_store, L"pwmk_print", L"on");
        convertWaterMark(marks, 0);
        store(m_store, L"watermark_firstpageonly", L"on");
        return;
    }
    store(m_store, L"watermark_firstpageonly", L"off");
}

std::wstring JT2PSDConverterMark::getFontName(const NodeHandles &marks, unsigned long index) {
    std::string font;
    return firstText(m_ticket->getParamAttrByRelPath(marks.at(index), "mark-text-font"), font) ? wide(font)
                                                                                                : L"";
}

std::wstring JT2PSDConverterMark::getFontSize(const NodeHandles &marks, unsigned long index) {
    double size = 0;
    if (!firstDouble(m_ticket->getParamAttrByRelPath(marks.at(index), "mark-text-font-size"), size))
        return L"";
    return MagnificationMap::getInstance()->multilplyMagnification(L"tab_font_size", size);
}

std::wstring JT2PSDConverterMark::getFontColor(const NodeHandles &marks, unsigned long index) {
    int code = 0;
    if (!firstInt(m_ticket->getParamAttrByRelPath(marks.at(index), "mark-text-font-color"), code))
        return L"";
    const wchar_t *value = lookupCode(font_color_table, code);
    if (value != nullptr) return value;
    valueError(L"JT2PSDConverterMark::getFontColor", __LINE__, "mark-text-font-color",
               std::to_string(code));
    return L"";
}

std::wstring JT2PSDConverterMark::changeTextFormat(const std::wstring &text,
                                                   const std::list<int> &templates) {
    std::wstring out;
    auto next = templates.begin();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool percent = text[i] == L'%' && i + 1 < text.size();
        if (percent && text[i + 1] == L'%') {
            out.push_back(L'%');
            ++i;
            continue;
        }
        if (percent && text[i + 1] == L's') {
            const wchar_t *placeholder = next != templates.end() ? lookupCode(format_table, *next) : nullptr;
            if (placeholder != nullptr) {
                out += placeholder;
                ++next;
                ++i;
            }
            continue; // without a placeholder the "s" stays as a plain character
        }
        out.push_back(text[i]);
    }
    return out;
}

std::wstring JT2PSDConverterMark::convertAmp2DoubleAmp(const std::wstring &text) {
    std::wstring out;
    for (wchar_t c : text) {
        out.push_back(c);
        if (c == L'&') out.push_back(L'&');
    }
    return out;
}

} // namespace nimbic_engine
