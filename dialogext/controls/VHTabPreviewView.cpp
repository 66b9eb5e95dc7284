/*
 * Draws a preview of three lines of tab text, turned a quarter circle. Item values flow from the
 * database through loadCapsDB into loadValues, which turns them into text attributes, alignments
 * and a line height; draw uses only that stored state. The observer repeats the load when one of
 * the listed items changes. While drawing, the lines are placed in a box with exchanged axes, by
 * one of two methods depending on whether the text uses vertical forms.
 */
#include "controls/VHTabPreviewView.h"

#include "controls/PreviewItems.h"

#include <platform/drawing.h>
#include <platform/machine_text.h>

#include <cmath>
#include <cstdlib>

namespace {

// A missing item reads as empty text, so loadValues also works with an incomplete map.
std::string value_of(const std::map<std::string, std::string> &values, const char *item) {
    const auto found = values.find(item);
    return found == values.end() ? std::string() : found->second;
}

// 0, 1 or 2 for the three names; -1 for any other.
int position(const std::string &value, const char *first, const char *second, const char *third) {
    if (value == first) return 0;
    if (value == second) return 1;
    if (value == third) return 2;
    return -1;
}

} // namespace

// Serves both as the filter for change notices and as the list of values to load. An item that
// loadValues reads must be named here, or it arrives empty and its changes go unnoticed. The order
// has no meaning, as the values are looked up by name.
const std::array<const char *, 9> &QV27T4W8_CLS_VHTabPreviewView::tabStockItems() {
    static const std::array<const char *, 9> items{
        "psp_tabstock_text1",     "psp_tabstock_text2",     "psp_tabstock_text3",
        "psp_tabstock_font",      "psp_tabstock_fontsize",  "psp_tabstock_color",
        "psp_tabstock_direction", "psp_tabstock_position_vertical", "psp_tabstock_position_horizontal",
    };
    return items;
}

namespace {

// Made by name when a view resource holds one.
const bool kRegistered = (platform::register_class<QV27T4W8_CLS_VHTabPreviewView>("QV27T4W8_CLS_VHTabPreviewView"), true);

} // namespace

QV27T4W8_CLS_VHTabPreviewView::QV27T4W8_CLS_VHTabPreviewView()
    : capsDB_(previewCapsDB()), fonts_(previewFontTable()) {
    declareClass("QV27T4W8_CLS_VHTabPreviewView");
}

void QV27T4W8_CLS_VHTabPreviewView::awakeFromNib() {
    loadCapsDB();
    if (capsDB_) capsDB_->addItemObserver(self<QV27T4W8_CLS_VHTabPreviewView>(),
                                          &QV27T4W8_CLS_VHTabPreviewView::didChangeItemValue);
}

void QV27T4W8_CLS_VHTabPreviewView::didChangeItemValue(const PSDItemList &items) {
    const std::set<std::string> names(tabStockItems().begin(), tabStockItems().end());
    // Notices about other items end here, without a reload or redraw.
    if (!containsPSDItemNames(items, names)) return;
    setNeedsDisplay();
    loadCapsDB();
}

void QV27T4W8_CLS_VHTabPreviewView::loadCapsDB() {
    if (!capsDB_) return;
    std::map<std::string, std::string> values;
    for (const char *item : tabStockItems()) values[item] = previewItemString(*capsDB_, item);
    loadValues(values, fonts_);
}

std::string QV27T4W8_CLS_VHTabPreviewView::fontNameWithFontNameItem(const std::string &itemName) const {
    if (!capsDB_) return std::string();
    return previewFontName(*capsDB_, itemName, fonts_).value_or(std::string());
}

void QV27T4W8_CLS_VHTabPreviewView::loadValues(const std::map<std::string, std::string> &values,
                                               const std::map<std::string, std::string> &fonts) {
    QV27T4W8_CLS_TextAttributes attributes;
    const auto font = fonts.find(value_of(values, "psp_tabstock_font"));
    const double size = platform::strtod_c(value_of(values, "psp_tabstock_fontsize").c_str());
    // An unknown font key is passed on as an empty font name together with the size.
    attributes.VH_setFontWithFontName(font == fonts.end() ? std::string() : font->second, size);
    attributes.VH_setTextColor(value_of(values, "psp_tabstock_color"));
    const std::string direction = value_of(values, "psp_tabstock_direction");
    attributes.VH_setTextVertical(direction);
    // Picks the direction of the quarter turn in draw; any direction but these two gets the other
    // turn.
    reverse_ = direction == "lefttoright_rotated" || direction == "toptobottom_rotated";
    const int v = position(value_of(values, "psp_tabstock_position_vertical"), "top", "middle", "bottom");
    // An unknown position gives -1 and leaves the former alignment in force; the horizontal one is
    // treated alike.
    if (v >= 0) verticalAlignment_ = v;
    const int h = position(value_of(values, "psp_tabstock_position_horizontal"), "left", "center", "right");
    if (h >= 0) horizontalAlignment_ = h;
    verticalForms_ = attributes.VH_isVerticalForms();
    lines_ = {value_of(values, "psp_tabstock_text1"), value_of(values, "psp_tabstock_text2"),
              value_of(values, "psp_tabstock_text3")};
    attributes_ = attributes;
    // Measured from the attributes stored just above, so the assignment has to come first.
    lineHeight_ = platform::default_line_height(attributes_.style().font);
    setNeedsDisplay();
}

// The axes swap roles here: lines run along the box's x axis, so the vertical alignment sets x and
// the horizontal one sets y. The half line height added at the end puts y in the middle of the
// line's slot.
platform::Rect QV27T4W8_CLS_VHTabPreviewView::verticalLineBoundsWithBounds(platform::Rect box, double width,
                                                                           int n) const {
    const double L = lineHeight_, m = (n + 1) * L;
    const double x = verticalAlignment_ == 0   ? box.minX()
                     : verticalAlignment_ == 1 ? box.midX() - width / 2
                                               : box.maxX() - width;
    // m grows with n, so later lines get smaller y values. For a line height of 20 and a maxY of
    // 100, the last case gives 80, 60 and 40 before the half line is added.
    const double y = horizontalAlignment_ == 0   ? box.minY() + 3 * L - m
                     : horizontalAlignment_ == 1 ? box.midY() + 1.5 * L - m
                                                 : box.maxY() - m;
    return platform::Rect(x, y + L / 2, width, L);
}

// Here each alignment sets the axis of its own name within the box. The descent lifts the origin
// from the bottom of the slot, leaving room for the parts of letters below the baseline.
platform::Rect QV27T4W8_CLS_VHTabPreviewView::horizontalLineBoundsWithBounds(platform::Rect box, double width,
                                                                             int n, double descent) const {
    const double L = lineHeight_, m = (n + 1) * L;
    const double x = horizontalAlignment_ == 0   ? box.minX()
                     : horizontalAlignment_ == 1 ? box.midX() - width / 2
                                                 : box.maxX() - width;
    // The middle case centres the block of three: with a line height of 10 and a midY of 50 the
    // slots start at 55, 45 and 35, so together they span 35 to 65.
    const double y = verticalAlignment_ == 0   ? box.maxY() - m
                     : verticalAlignment_ == 1 ? box.midY() + 1.5 * L - m
                                               : box.minY() + 3 * L - m;
    return platform::Rect(x, y + descent, width, L);
}

void QV27T4W8_CLS_VHTabPreviewView::draw(platform::Canvas &canvas) const {
    canvas.save();
    const platform::Rect b = bounds();
    // The bounds with the axes exchanged, turned to cover the view.
    const platform::Rect box(b.minY(), b.minX(), b.height(), b.width());
    // The turn moves the box off the view and the shift brings it back. A view 40 wide and 100
    // high has a box 100 by 40, shifted by -40 in y here and by -100 in x in the other branch.
    if (reverse_) {
        canvas.rotate(M_PI / 2);
        canvas.translate(0, -box.height());
    } else {
        canvas.rotate(-M_PI / 2);
        canvas.translate(-box.width(), 0);
    }
    const platform::TextStyle style = attributes_.style();
    for (int n = 0; n < 3; ++n) {
        const platform::TextLine line(lines_[static_cast<std::size_t>(n)], style);
        // Only the origin of the rectangle is used for drawing; the line's own width is needed to
        // centre it or to align it with the far edge.
        const platform::Rect r = verticalForms_
                                     ? verticalLineBoundsWithBounds(box, line.width(), n)
                                     : horizontalLineBoundsWithBounds(box, line.width(), n, line.descent());
        canvas.drawLine(line, r.origin);
    }
    // Undoes the turn and the shift, so the caller's canvas state is as it was before.
    canvas.restore();
}
