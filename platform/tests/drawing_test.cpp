/*
 * Draws on bitmaps, writes them out as PNG files, reads the files back and tests single pixels, so
 * that drawing, encoding and decoding are covered together. The last test does this for a whole
 * panel of controls and asks only whether each left some ink. Two coordinate systems meet: the
 * canvas and the view frames measure y upwards from the bottom edge, while pixel rows count down
 * from the top, so expected positions have to be converted between them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/drawing.h"
#include "platform/table.h"
#include "platform/view_resource.h"
#include "test_support.h"

using namespace platform;

namespace {

std::string picture(const std::string &name) { return std::string(PLATFORM_PICTURES_DIR) + "/" + name + ".png"; }

bool near(Color a, Color b, double tolerance = 0.02) {
    return std::fabs(a.red - b.red) <= tolerance && std::fabs(a.green - b.green) <= tolerance &&
           std::fabs(a.blue - b.blue) <= tolerance && std::fabs(a.alpha - b.alpha) <= tolerance;
}

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kClear{0, 0, 0, 0};

TEST(DrawingTest, PrimitivesOnABitmap) {
    Bitmap bitmap(100, 80);
    EXPECT_TRUE(near(bitmap.pixel(0, 0), kClear)); // transparent when made
    Canvas canvas(bitmap);
    canvas.fillRect(Rect(0, 0, 50, 40), kRed); // lower-left quarter
    // Save and restore enclose the clip; left in force, it would cut the gradient and the line
    // below to x from 60 to 70.
    canvas.save();
    canvas.clip(Rect(60, 0, 10, 80));
    canvas.fillRect(Rect(50, 0, 50, 80), kBlue); // clipped to a strip
    canvas.restore();
    // A gradient between two points, not extended beyond them.
    canvas.drawLinearGradient(Rect(0, 50, 100, 30), Point{0, 60}, Color{0, 1, 0, 1}, Point{40, 60},
                              Color{0, 0, 0, 1});
    canvas.strokeLine(Point{80, 70}, Point{99, 70}, kRed, 2);
    // Rotation about the origin: a square at (10, 0) turned by 90 degrees
    // lands at x from -10 to 0, which is outside.
    canvas.save();
    // The translation comes first, so the turn is about (90, 50): the square lands at x 85 to 90
    // and y 50 to 55, which is rows 25 to 30. In the other order the offset itself would be turned
    // and the square would miss the bitmap.
    canvas.translate(90, 50);
    canvas.rotate(M_PI / 2);
    canvas.fillRect(Rect(0, 0, 5, 5), kBlue);
    canvas.restore();
    ASSERT_TRUE(bitmap.writePNG(picture("drawing_primitives")));
    auto png = Bitmap::readPNG(picture("drawing_primitives"));
    ASSERT_TRUE(png);

    struct Case {
        const char *what;
        // In a bitmap 80 high, row r covers y from 79 - r to 80 - r. Row 70 is y 9 to 10, inside
        // the red fill; row 30 is y 49 to 50, above the fill's top at 40 and just under the
        // gradient's bottom at 50.
        int x, y; // rows from the top
        Color expected;
    } cases[] = {
        {"filled corner", 10, 70, kRed},
        {"above the fill", 10, 30, kClear},
        {"inside the clip", 65, 40, kBlue},
        {"outside the clip", 55, 40, kClear},
        {"gradient start", 1, 20, Color{0, 0.98, 0, 1}},
        {"gradient middle", 20, 20, Color{0, 0.5, 0, 1}},
        {"beyond the gradient's end", 80, 20, kClear},
        {"stroked line", 90, 10, kRed},
        {"turned square", 87, 27, kBlue},
        {"where it was", 92, 27, kClear},
    };
    for (const Case &c : cases) {
        const Color got = png->pixel(c.x, c.y);
        EXPECT_TRUE(near(got, c.expected, 0.03))
            << c.what << ": " << got.red << " " << got.green << " " << got.blue << " " << got.alpha;
    }
    EXPECT_TRUE(near(png->pixel(-1, 0), kClear));
    EXPECT_FALSE(Bitmap::readPNG(test_data("views/panel.view")));
}

TEST(DrawingTest, TextLinesAndImages) {
    const TextStyle style{Font::system(20), Color{0, 0, 1, 0.5}, false};
    TextLine line("Tab 1", style);
    EXPECT_GT(line.width(), 30);
    EXPECT_GT(line.ascent(), 10);
    EXPECT_GT(line.descent(), 2);
    EXPECT_NEAR(line.ascent() + line.descent(), measure_text("Tab 1", style.font).height, 0.01);
    EXPECT_EQ(TextLine("", style).width(), 0);
    TextLine vertical("Tab 1", TextStyle{style.font, style.color, true});
    EXPECT_GT(vertical.width(), 0);

    Bitmap bitmap(120, 60);
    Canvas canvas(bitmap);
    // White goes down first so that the half-transparent blue has something to mix with: over
    // white it gives red 0.5 and blue 1, the values sought below.
    canvas.fillRect(Rect(0, 0, 120, 60), Color{1, 1, 1, 1});
    canvas.drawLine(line, Point{5, 10});
    canvas.drawText("clipped text", Point{5, 55}, TextStyle{Font::system(12), Color{0, 0, 0, 1}, false}, 30);
    ASSERT_TRUE(bitmap.writePNG(picture("drawing_text")));
    auto png = Bitmap::readPNG(picture("drawing_text"));
    // The half-transparent blue sits above the baseline (row 50), none of
    // the clipped text right of x = 35.
    bool blue = false, pastClip = false;
    for (int y = 20; y < 50; ++y)
        for (int x = 5; x < 60; ++x) {
            const Color c = png->pixel(x, y);
            blue = blue || (c.blue > 0.99 && c.red < 0.7 && c.red > 0.3);
        }
    // The clip ends at 5 + 30 = 35. Dark glyphs pull red below 0.9 on the white ground, so one
    // such pixel from x = 36 on is text that escaped.
    for (int y = 0; y < 20; ++y)
        for (int x = 36; x < 120; ++x) pastClip = pastClip || png->pixel(x, y).red < 0.9;
    EXPECT_TRUE(blue);
    EXPECT_FALSE(pastClip);

    // An image scaled into a rectangle.
    auto image = Image::fromFile(picture("drawing_text"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (Size{120, 60}));
    EXPECT_FALSE(Image::fromFile("/nonexistent.png"));
    EXPECT_FALSE(Image::byReferencingFile("/nonexistent.png")->isValid());
    Bitmap small(60, 30);
    Canvas smallCanvas(small);
    smallCanvas.drawImage(*image, Rect(0, 0, 60, 30));
    // Halving maps (55, 5) to about (110, 10) in the source, which is white there; an undrawn
    // pixel would be transparent.
    EXPECT_TRUE(near(small.pixel(55, 5), Color{1, 1, 1, 1}));
    EXPECT_TRUE(near(named_color("blueColor"), kBlue));
    EXPECT_TRUE(near(named_color("no such colour"), Color{0, 0, 0, 1}));
}

// Rows for the panel's table.
class Papers : public Object, public TableDataSource {
  public:
    long numberOfRowsInTableView(TableView &) override { return 3; }
    Value tableViewObjectValue(TableView &, TableColumn *column, long row) override {
        // Both arrays hold three entries to match numberOfRowsInTableView, and row indexes them
        // unchecked, so the three must change together. A null column gets the name.
        static const char *names[] = {"A4", "A3", "Letter"};
        static const char *sizes[] = {"210 x 297", "297 x 420", "216 x 279"};
        return Value(column && column->identifier() == "size" ? sizes[row] : names[row]);
    }
};

TEST(DrawingTest, AWholePanelRenders) {
    auto controller = std::make_shared<WindowController>();
    ASSERT_TRUE(controller->loadWindow("dialog", test_data("views"))) << controller->error();
    auto content = controller->window()->contentView();

    auto popup = std::make_shared<PopUpButton>();
    popup->setFrame(Rect(20, 130, 120, 22));
    popup->addItemWithTitle("A4");
    content->addSubview(popup);
    auto matrix = std::make_shared<Matrix>();
    matrix->setFrame(Rect(150, 100, 150, 40));
    for (const char *t : {"Portrait", "Landscape"}) {
        auto cell = std::make_shared<ButtonCell>();
        cell->setTitle(t);
        matrix->addCell(cell);
    }
    matrix->selectCellAtIndex(1);
    content->addSubview(matrix);
    auto box = std::make_shared<Box>();
    box->setTitle("Paper");
    box->setFrame(Rect(150, 40, 160, 55));
    content->addSubview(box);
    auto papers = std::make_shared<Papers>();
    auto table = std::make_shared<TableView>();
    table->setFrame(Rect(5, 5, 140, 60));
    table->setDataSource(papers);
    for (const char *id : {"name", "size"}) {
        auto column = TableColumn::make(id);
        column->headerCell()->setStringValue(id);
        column->setWidth(id[0] == 'n' ? 50 : 88);
        table->addTableColumn(column);
    }
    table->reloadData();
    table->selectRowIndexes({1}, false);
    content->addSubview(table);
    // The cast checks nothing: the second subview of the loaded dialog has to be a Button.
    std::static_pointer_cast<Button>(content->subviews()[1])->setState(kStateOn);

    ASSERT_TRUE(write_view_png(*content, picture("panel"), 2));
    auto png = Bitmap::readPNG(picture("panel"));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 640);
    EXPECT_EQ(png->height(), 320);
    // Something is drawn where each control sits (rows from the top, at 2x).
    for (const auto &view : content->subviews()) {
        // The popup, for instance, spans y 130 to 152, so its rows run from (160 - 152) * 2 = 16
        // to (160 - 130) * 2 = 60. The 160 is the panel's height and the 2 the scale given to
        // write_view_png; both have to follow if those change.
        const Rect f = view->frame();
        bool ink = false;
        for (int y = int((160 - f.maxY()) * 2); y < int((160 - f.minY()) * 2) && !ink; ++y)
            for (int x = int(f.minX() * 2); x < int(f.maxX() * 2) && !ink; ++x) ink = png->pixel(x, y).red < 0.9;
        EXPECT_TRUE(ink) << view->className();
    }
}

} // namespace
