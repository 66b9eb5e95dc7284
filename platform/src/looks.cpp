// The plain looks of the controls, so that a whole panel renders.
#include <cmath>
#include <map>

#include "platform/drawing.h"
#include "platform/table.h"

namespace platform {

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kFrame{0.55, 0.55, 0.55, 1};
const Color kFill{0.93, 0.93, 0.93, 1};
const Color kMark{0.1, 0.1, 0.1, 1};
const Color kSelection{0.70, 0.82, 0.98, 1};
constexpr double kMarkSize = 12;
constexpr double kInset = 3;

Color text_for(const Control &c) { return c.isEnabled() ? text_color() : disabled_control_text_color(); }

// Text vertically centred in a rectangle.
void centred_text(Canvas &canvas, const std::string &text, Rect r, const Font &font, Color color) {
    // Assumes y runs upward, so the top of the text is above the middle: 14 high in a rectangle
    // from 0 to 20, it starts at 17 and leaves 3 on either side. Horizontally it starts at the
    // left edge and is clipped to the width, so callers align it by choosing the rectangle.
    const Size size = measure_text(text, font);
    double x = r.minX();
    canvas.drawText(text, Point{x, r.midY() + size.height / 2}, TextStyle{font, color, false}, r.width());
}

// An off state leaves the box empty, and a mixed one gets a dash whether or not it is a radio
// button.
void check_mark(Canvas &canvas, Rect box, int state, bool radio) {
    canvas.fillRect(box, kWhite);
    canvas.strokeRect(box, kFrame);
    if (state == kStateOn) {
        if (radio)
            canvas.fillRect(Rect(box.midX() - 3, box.midY() - 3, 6, 6), kMark);
        else {
            // Two strokes meeting at a low point form the tick. In a 12 point box at the origin
            // they run from (2.5, 6) to (5, 2.5) and on to (10, 10).
            canvas.strokeLine(Point{box.minX() + 2.5, box.midY()}, Point{box.midX() - 1, box.minY() + 2.5}, kMark, 2);
            canvas.strokeLine(Point{box.midX() - 1, box.minY() + 2.5}, Point{box.maxX() - 2, box.maxY() - 2}, kMark,
                              2);
        }
    } else if (state == kStateMixed) {
        canvas.strokeLine(Point{box.minX() + 3, box.midY()}, Point{box.maxX() - 3, box.midY()}, kMark, 2);
    }
}

} // namespace

// Names match exactly, case included; an unknown one gives opaque black rather than an error.
Color named_color(const std::string &name) {
    static const std::map<std::string, Color> colors{
        {"textColor", Color{0, 0, 0, 1}},
        {"controlTextColor", Color{0, 0, 0, 1}},
        {"disabledControlTextColor", Color{0, 0, 0, 0.25}},
        {"highlightColor", Color{1, 1, 1, 1}},
        {"blueColor", Color{0, 0, 1, 1}},
        {"whiteColor", Color{1, 1, 1, 1}},
        {"blackColor", Color{0, 0, 0, 1}},
        {"redColor", Color{1, 0, 0, 1}},
        {"greenColor", Color{0, 1, 0, 1}},
        {"yellowColor", Color{1, 1, 0, 1}},
        {"cyanColor", Color{0, 1, 1, 1}},
        {"purpleColor", Color{0.5, 0, 0.5, 1}},
        {"controlBackgroundColor", Color{1, 1, 1, 1}},
    };
    const auto found = colors.find(name);
    return found == colors.end() ? Color{0, 0, 0, 1} : found->second;
}

Color text_color() { return named_color("textColor"); }
Color disabled_control_text_color() { return named_color("disabledControlTextColor"); }

// A plain view paints nothing itself, but draw_view_tree still visits its subviews.
void View::draw(Canvas &) const {}

void Button::draw(Canvas &canvas) const {
    const Rect b = bounds();
    if (type_ == ButtonType::Push) {
        canvas.fillRect(b, kFill);
        canvas.strokeRect(b, kFrame);
        const Size t = measure_text(title_, font());
        // The rectangle is fitted to the title, which centres it: a title 40 wide in a button 100
        // wide starts at 30. The extra point keeps the clip from shaving the last glyph.
        centred_text(canvas, title_, Rect(b.midX() - t.width / 2, b.minY(), t.width + 1, b.height()), font(),
                     text_for(*this));
        return;
    }
    const Rect box(b.minX() + 1, b.midY() - kMarkSize / 2, kMarkSize, kMarkSize);
    check_mark(canvas, box, state_, type_ == ButtonType::Radio);
    // With bounds starting at 0 the box covers 1 to 13, so the title starts at 18 and may use the
    // rest of the width.
    centred_text(canvas, title_, Rect(box.maxX() + 5, b.minY(), b.width() - box.maxX() - 5, b.height()), font(),
                 text_for(*this));
}

void Box::draw(Canvas &canvas) const {
    const Rect b = bounds();
    const double titleHeight = title_.empty() ? 0 : measure_text(title_, Font::system(11)).height;
    // The frame's top is lowered by half the title's height so that it passes behind the middle of
    // the title. In a box 100 high with a title of 14, it lies at 93 while the title covers 86 to
    // 100.
    canvas.strokeRect(Rect(b.minX(), b.minY(), b.width(), b.height() - titleHeight / 2), kFrame);
    if (!title_.empty()) {
        const Size t = measure_text(title_, Font::system(11));
        // Blanks the frame behind the title, with two points to spare on each side.
        canvas.fillRect(Rect(8, b.maxY() - t.height, t.width + 4, t.height), kWhite);
        canvas.drawText(title_, Point{10, b.maxY()}, TextStyle{Font::system(11), text_color(), false});
    }
}

void TextField::draw(Canvas &canvas) const {
    const Rect b = bounds();
    if (drawsBackground_ && bezeled_) canvas.fillRect(b, kWhite);
    if (bezeled_) canvas.strokeRect(b, kFrame);
    const std::string text = displayedText();
    const Color color = isEnabled() ? textColor_ : disabled_control_text_color();
    if (!isEditing()) {
        // The placeholder stands in only while the text is empty, and takes the disabled colour
        // even in an enabled field.
        const bool none = text.empty() && !placeholder_.empty();
        const Size t = measure_text(none ? placeholder_ : text, font());
        // In a field 100 wide, text 40 wide starts at 3, at 57 when right aligned and at 30 when
        // centred. Right aligned text that is too wide gets a negative start, so its end stays in
        // view.
        double x = kInset;
        if (alignment() == TextAlignment::Right) x = b.width() - kInset - t.width;
        if (alignment() == TextAlignment::Center) x = (b.width() - t.width) / 2;
        centred_text(canvas, none ? placeholder_ : text, Rect(x, 0, b.width() - x, b.height()), font(),
                     none ? disabled_control_text_color() : color);
    } else {
        canvas.drawFocusRing(b);
    }
}

void TextView::draw(Canvas &canvas) const {
    canvas.drawText(text_, Point{0, bounds().maxY()}, TextStyle{font_, text_color(), false}, bounds().width());
}

void PopUpButton::draw(Canvas &canvas) const {
    const Rect b = bounds();
    canvas.fillRect(b, kFill);
    canvas.strokeRect(b, kFrame);
    // Leaves room for the arrows: in a button 100 wide the title may use 6 to 82, and the arrows
    // cover 84 to 92.
    centred_text(canvas, titleOfSelectedItem(), Rect(6, 0, b.width() - 24, b.height()), font(), text_for(*this));
    const double x = b.maxX() - 12, y = b.midY();
    canvas.fillTriangle(Point{x - 4, y + 1}, Point{x + 4, y + 1}, Point{x, y + 5}, kMark);
    canvas.fillTriangle(Point{x - 4, y - 1}, Point{x + 4, y - 1}, Point{x, y - 5}, kMark);
}

void Matrix::draw(Canvas &canvas) const {
    // No cells would also mean no rows, and the cell height is divided by their number.
    if (cells_.empty()) return;
    // Rounded up so that a partly filled last row counts: 7 cells in 3 columns make 3 rows.
    // columns_ must not be zero.
    const long rows = (static_cast<long>(cells_.size()) + columns_ - 1) / columns_;
    const double cw = bounds().width() / columns_, ch = bounds().height() / rows;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        // Cells fill row by row: in 3 columns, cell 4 is in row 1, column 1.
        const long row = static_cast<long>(i) / columns_, col = static_cast<long>(i) % columns_;
        // Row 0 is at the top while y runs upward, so in a matrix 60 high with 3 rows its lower
        // edge is at 40.
        const Rect cell(col * cw, bounds().height() - (row + 1) * ch, cw, ch);
        const Rect box(cell.minX() + 1, cell.midY() - kMarkSize / 2, kMarkSize, kMarkSize);
        check_mark(canvas, box, cells_[i]->state(), true);
        // A cell looks enabled only if both it and the whole matrix are.
        const Color color = cells_[i]->isEnabled() && isEnabled() ? text_color() : disabled_control_text_color();
        centred_text(canvas, cells_[i]->title(), Rect(box.maxX() + 5, cell.minY(), cw - kMarkSize - 6, ch), font(),
                     color);
    }
}

void Stepper::draw(Canvas &canvas) const {
    const Rect b = bounds();
    canvas.fillRect(b, kFill);
    canvas.strokeRect(b, kFrame);
    canvas.strokeLine(Point{0, b.midY()}, Point{b.width(), b.midY()}, kFrame);
    const Color mark = isEnabled() ? kMark : disabled_control_text_color();
    // Each arrow sits in the middle of its half: at 30 and 10 in a stepper 40 high.
    const double x = b.midX(), up = b.midY() + b.height() / 4, down = b.midY() - b.height() / 4;
    canvas.fillTriangle(Point{x - 3, up - 2}, Point{x + 3, up - 2}, Point{x, up + 2}, mark);
    canvas.fillTriangle(Point{x - 3, down + 2}, Point{x + 3, down + 2}, Point{x, down - 2}, mark);
}

void TabView::draw(Canvas &canvas) const {
    // Tab labels along the top edge, the selected one filled.
    const Rect b = bounds();
    const Font font = Font::system(11);
    // Measured from one fixed letter, so that all tabs share a height whatever their labels.
    const double height = measure_text("X", font).height + 4;
    // The frame's top runs behind the middle of the tabs, which are painted over it afterwards.
    canvas.strokeRect(Rect(0, 0, b.width(), b.height() - height / 2), kFrame);
    double x = 10;
    auto chosen = selectedTabViewItem();
    for (const auto &item : items_) {
        // Eight points on each side of the label: a label 30 wide makes a tab of 46, so the tab
        // after the first starts at 56.
        const double w = measure_text(item->label(), font).width + 16;
        const Rect tab(x, b.height() - height, w, height);
        canvas.fillRect(tab, item == chosen ? kSelection : kFill);
        canvas.strokeRect(tab, kFrame);
        centred_text(canvas, item->label(), Rect(x + 8, tab.minY(), w - 8, height), font, text_color());
        x += w;
    }
}

void ImageView::draw(Canvas &canvas) const {
    if (!image_ || !image_->isValid()) return;
    // Proportionally scaled down into the view, centred.
    const Size s = image_->size();
    // The cap of 1 means a small image is never enlarged. One of 200 by 100 in a view of 100 by
    // 100 gets 0.5 and is drawn 100 by 50, with 25 points above and below.
    const double k = std::min({1.0, bounds().width() / s.width, bounds().height() / s.height});
    const Rect r((bounds().width() - s.width * k) / 2, (bounds().height() - s.height * k) / 2, s.width * k,
                 s.height * k);
    canvas.drawImage(*image_, r);
}

void TableView::draw(Canvas &canvas) const {
    const Rect b = bounds();
    canvas.fillRect(b, kWhite);
    canvas.strokeRect(b, kFrame);
    // Header, then rows from the top.
    double x = 0;
    const double top = b.maxY();
    canvas.fillRect(Rect(0, top - rowHeight_, b.width(), rowHeight_), kFill);
    auto source = dataSource();
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        const auto &column = columns_[c];
        // Skipped before x advances, so a hidden column leaves no gap.
        if (column->isHidden()) continue;
        centred_text(canvas, column->headerCell()->stringValue(), Rect(x + kInset, top - rowHeight_,
                                                                       column->width() - kInset, rowHeight_),
                     font(), text_color());
        // The 2 counts the header and the row itself, giving the row's lower edge. Drawing stops
        // at the first row wholly below the view: at height 90 with rows of 20, row 3 starts at
        // -10 and is still drawn in part, while row 4 would start at -30.
        for (long r = 0; r < rows_ && top - (r + 2) * rowHeight_ > -rowHeight_; ++r) {
            const Rect cell(x, top - (r + 2) * rowHeight_, column->width(), rowHeight_);
            if (selection_.count(r)) canvas.fillRect(cell, kSelection);
            // A prepared cell draws itself; without one, the data source's value is drawn as text,
            // or nothing if there is no source.
            if (auto dataCell = const_cast<TableView &>(*this).preparedCell(static_cast<long>(c), r)) {
                canvas.save();
                // Cells are given coordinates running down, so the row is placed from the top: in
                // a table 100 high with rows of 20, row 0 starts at 20, the same place as 60 to 80
                // upward.
                canvas.flipVertically(b.height());
                dataCell->drawInteriorWithFrame(canvas, Rect(x, (r + 1) * rowHeight_, column->width(), rowHeight_),
                                                *this);
                canvas.restore();
                continue;
            }
            const std::string text =
                source ? source->tableViewObjectValue(const_cast<TableView &>(*this), column.get(), r).toString()
                       : std::string();
            centred_text(canvas, text, Rect(cell.minX() + kInset, cell.minY(), cell.width() - kInset, cell.height()),
                         font(), text_color());
        }
        x += column->width();
        // Drawn after the column's rows, so that it lies over their selection fill.
        canvas.strokeLine(Point{x, 0}, Point{x, top}, kFrame);
    }
}

} // namespace platform
