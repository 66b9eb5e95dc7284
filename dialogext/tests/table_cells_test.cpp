/*
 * Checks where table cells put their icon, text, rule line and highlight, and how large they
 * report themselves to be. The first test asks the static helpers for the icon size and text
 * rectangle, then draws whole cells into bitmaps and samples pixels at places worked out from
 * those results. The second covers the cell that draws a row of images, and the size calculation.
 * Both need the tray icon from the test data, and the first also leaves its pictures in a
 * directory for viewing.
 */
#include "controls/ImageTextCell.h"

#include <platform/controls.h>
#include <platform/drawing.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

// Without TEST_DATA_DIR the path is relative to the working directory, so the tests must then be
// started from the folder that holds "tests".
std::string bundleImage(const char *name) {
    const char *dir = std::getenv("TEST_DATA_DIR");
    return std::string(dir ? dir : ".") + "/tests/data/controls.bundle/Contents/Resources/" + name;
}

// Blue has to lead both other components by 0.3, so white and greys, whose components are about
// equal, do not count.
bool isBlue(platform::Color c) { return c.blue > 0.5 && c.blue > c.red + 0.3 && c.blue > c.green + 0.3; }
bool isWhite(platform::Color c) { return c.red > 0.95 && c.green > 0.95 && c.blue > 0.95; }

TEST(TableCells, IconTextRuleAndHighlightAreDrawnWhereTheyBelong) {
    auto icon = platform::Image::fromFile(bundleImage("well_tray_A.png"));
    ASSERT_TRUE(icon && icon->isValid());
    const platform::Rect frame(10, 4, 480, 20);
    // The icon is 16 points high at x + 3; the text starts 3 points after it.
    const platform::Size taken = QV27T4W8_CLS_ImageTextCell::VH_drawImage(*std::make_unique<platform::Canvas>(
                                                                               *std::make_unique<platform::Bitmap>(1, 1), true),
                                                                           frame, icon.get());
    // The call above draws into a throwaway 1 by 1 bitmap; what matters is the size it returns,
    // which the text rectangle is computed from.
    EXPECT_EQ(taken.height, 16);
    const platform::Rect text = QV27T4W8_CLS_ImageTextCell::VH_textRect(frame, taken);
    EXPECT_DOUBLE_EQ(text.minX(), 10 + 3 + taken.width + 3);
    // The right edge stays at that of the frame, 490, however wide the icon is.
    EXPECT_DOUBLE_EQ(text.width(), 480 - (text.minX() - 10));
    // Without an icon the second gap goes too: 10 + 3 = 13.
    EXPECT_DOUBLE_EQ(QV27T4W8_CLS_ImageTextCell::VH_textRect(frame, {0, 0}).minX(), 13);

    std::filesystem::create_directories(DIALOGEXT_PICTURES_DIR);
    struct Case {
        const char *file;
        bool highlighted;
        platform::Color background;
    } cases[] = {{"/table_cell.png", false, {1, 1, 1, 1}}, {"/table_cell_highlighted.png", true, {0.2, 0.3, 0.7, 1}}};
    for (const auto &c : cases) {
        platform::Bitmap bitmap(500, 28);
        {
            // The canvas has its own block so that it is gone before the bitmap is saved and
            // sampled.
            platform::Canvas canvas(bitmap, true);
            canvas.fillRect(platform::Rect(0, 0, 500, 28), c.background);
            QV27T4W8_CLS_ImageTextCellObject object("tray_A", std::string("Tray A"), icon, true);
            QV27T4W8_CLS_ImageTextCell::drawInteriorWithFrame(canvas, frame, object, c.highlighted);
        }
        // Saved before the pixel checks, so the picture is there to look at when one of them
        // fails.
        ASSERT_TRUE(bitmap.writePNG(std::string(DIALOGEXT_PICTURES_DIR) + c.file));
        // The rule line runs at the middle of the text rectangle.
        const int y = static_cast<int>(frame.minY() + frame.height() / 2);
        // Far enough to the right to be past the short text, where the rule is drawn.
        const int lineX = static_cast<int>(text.minX()) + 200;
        // The middle is 4 + 20 / 2 = 14, a boundary between two pixel rows, so the line may show
        // in row 14 or row 13.
        EXPECT_TRUE(isBlue(bitmap.pixel(lineX, y)) || isBlue(bitmap.pixel(lineX, y - 1))) << c.file;
        EXPECT_TRUE(c.highlighted || isWhite(bitmap.pixel(lineX, y + 6))) << c.file;
        EXPECT_FALSE(isWhite(bitmap.pixel(static_cast<int>(frame.minX() + 3 + taken.width / 2), 12))) << c.file;
        bool textInColour = false;
        // One matching pixel in the first 40 points is enough: white text on the highlight, dark
        // text otherwise.
        for (int x = static_cast<int>(text.minX()); x < text.minX() + 40; ++x)
            for (int yy = 4; yy < 20; ++yy) {
                auto p = bitmap.pixel(x, yy);
                textInColour |= c.highlighted ? isWhite(p) : (p.red < 0.3 && p.green < 0.3 && p.blue < 0.3);
            }
        EXPECT_TRUE(textInColour) << c.file;
    }
}

TEST(TableCells, CustomCellImagesStartAtThreeAtTheFrameHeight) {
    auto icon = platform::Image::fromFile(bundleImage("well_tray_A.png"));
    ASSERT_TRUE(icon && icon->isValid());
    platform::Bitmap bitmap(300, 40);
    platform::Canvas canvas(bitmap, true);
    const platform::Rect frame(50, 10, 200, 24);
    const auto size = QV27T4W8_CLS_VHCustomCell::VH_drawImages(canvas, frame, {icon, icon});
    // Images are scaled to the frame height of 24 with their proportions kept, and sit side by
    // side without a gap, hence exactly twice this width.
    const double one = icon->size().width * 24 / icon->size().height;
    EXPECT_DOUBLE_EQ(size.width, 2 * one);
    const QV27T4W8_CLS_ImageTextCellObject plainText("Tray"), withIcon("Tray", std::nullopt, icon);
    EXPECT_GT(QV27T4W8_CLS_ImageTextCell::cellSize(plainText).width, 6);
    // The taller of icon and text decides the height.
    EXPECT_DOUBLE_EQ(QV27T4W8_CLS_ImageTextCell::cellSize(withIcon).height,
                     std::max(icon->size().height, QV27T4W8_CLS_ImageTextCell::cellSize(plainText).height));
    QV27T4W8_CLS_VHCustomCell cell("Tray", {icon});
    EXPECT_EQ(cell.copy()->images().size(), 1u);
}

} // namespace
