/*
 * Checks the preview controls and the paper arithmetic behind them with values handed in directly,
 * without setting up a settings database. Calculations are compared with worked numbers. For most
 * drawn parts, a view gets its frame and values, keep_picture renders it to a PNG and reads that
 * back, and ink_of measures where the marks landed, so the checks see the same pixels as the
 * stored picture. Stamps and tabs start from shared value builders, and a test overwrites just the
 * fields it is about.
 */
#include "controls/DocumentSize.h"
#include "controls/PSDKeyLabeler.h"
#include "controls/PreviewColors.h"
#include "controls/PreviewTextFieldController.h"
#include "controls/VHGradationView.h"
#include "controls/VHTabPreviewView.h"
#include "controls/VHTextViewController.h"
#include "PpdFixture.h"

#include <platform/bundle.h>
#include <platform/drawing.h>
#include <platform/view_resource.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using platform::Color;
using platform::Rect;
using platform::Size;

namespace {

// Each case keeps its picture; pixel checks read it back from the file.
std::unique_ptr<platform::Bitmap> keep_picture(const platform::View &view, const std::string &name,
                                               Color page = Color{1, 1, 1, 1}) {
    const std::string path = std::string(DIALOGEXT_PICTURES_DIR) + "/" + name + ".png";
    platform::Bitmap bitmap(int(view.frame().width()), int(view.frame().height()));
    platform::Canvas canvas(bitmap);
    // Whatever the view leaves unpainted shows this colour, so the page decides what ink_of takes
    // for empty.
    canvas.fillRect(Rect(0, 0, bitmap.width(), bitmap.height()), page);
    platform::draw_view_tree(view, canvas);
    EXPECT_TRUE(bitmap.writePNG(path)) << path;
    return platform::Bitmap::readPNG(path);
}

// Stamps are drawn on a grey page, so that the white sheet shows.
const Color kPage{0.8, 0.8, 0.8, 1};

// The box of the pixels that differ from white, and their centre of mass.
struct Ink {
    // The starting values lie outside the pictures, so the first marked pixel sets both ends of
    // the box. With no ink they stay as they are, so any() has to be asked before the box is used.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    double cx = 0, cy = 0;
    long count = 0;
    bool any() const { return count > 0; }
    double midX() const { return (minX + maxX) / 2.0; }
    double midY() const { return (minY + maxY) / 2.0; }
};

// The far edges of the area are left out, and the area must lie within the bitmap, since no bounds
// are checked here.
Ink ink_of(const platform::Bitmap &b, Rect area) {
    Ink ink;
    for (int y = int(area.minY()); y < int(area.maxY()); ++y)
        for (int x = int(area.minX()); x < int(area.maxX()); ++x) {
            const Color c = b.pixel(x, y);
            // Near-white pixels count as paper, which drops the faintest glyph edges. The grey
            // page of 0.8 would count as ink, so areas for stamps stay inside the sheet.
            if (c.red > 0.9 && c.green > 0.9 && c.blue > 0.9) continue;
            ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
            ink.cx += x, ink.cy += y, ++ink.count;
        }
    if (ink.count) ink.cx /= ink.count, ink.cy /= ink.count;
    return ink;
}

const Size kA4{595, 842};

// The sheet keeps the paper's aspect and sits in the middle of the frame: a width of 128.695 in
// 200 leaves 71.305, half of it, about 35.652, on each side. Landscape swaps the two sides, giving
// 182.120 by 128.695.
TEST(DocumentSizeTest, SheetRectangles) {
    struct Case {
        const char *name;
        Rect frame;
        // An absent paper and one of zero size take the same fallback aspect: 182.043 / 128.717 is
        // about 297 / 210.
        std::optional<Size> paper;
        const char *orientation;
        Rect expected;
    } cases[] = {
        {"portrait", Rect(0, 0, 200, 300), kA4, "portrait", Rect(35.652, 58.940, 128.695, 182.120)},
        {"landscape", Rect(0, 0, 200, 300), kA4, "landscape", Rect(8.940, 85.652, 182.120, 128.695)},
        {"exact aspect", Rect(5, 7, 210, 297), Size{210, 297}, "portrait", Rect(5, 7, 210, 297)},
        // A4's aspect, 297/210, when there is no paper to go by.
        {"no documentsize item", Rect(0, 0, 200, 300), std::nullopt, "portrait",
         Rect(35.642, 58.979, 128.717, 182.043)},
        {"paper of no size", Rect(0, 0, 200, 300), Size{0, 0}, "portrait", Rect(35.642, 58.979, 128.717, 182.043)},
        // A portrait sheet is never wider than high.
        {"wide paper, portrait", Rect(0, 0, 300, 200), Size{842, 595}, "portrait",
         Rect(95.908, 23.453, 108.184, 153.094)},
    };
    for (const Case &c : cases) {
        const Rect r = QV27T4W8_CLS_DocumentSize::calcScalingPreviewRect(c.frame, c.paper, c.orientation);
        EXPECT_NEAR(r.minX(), c.expected.minX(), 0.005) << c.name;
        EXPECT_NEAR(r.minY(), c.expected.minY(), 0.005) << c.name;
        EXPECT_NEAR(r.width(), c.expected.width(), 0.005) << c.name;
        EXPECT_NEAR(r.height(), c.expected.height(), 0.005) << c.name;
    }
}

TEST(DocumentSizeTest, PaperRoadsAndScale) {
    fixture::OpenedPpd ppd(fixture::basePpd());
    ASSERT_TRUE(ppd.handle()) << ppd.error();
    DocumentSizeSources sources;
    // Tenths of a millimetre: 2100 is 210 mm, or 595.28 points. The registered sizes below are
    // strings in plain millimetres.
    sources.customWidth = 2100;
    sources.customLength = 2970;
    sources.registeredWidths = {"100", "148.5", "210.0"};
    sources.registeredLengths = {"200", "210", "297.0"};
    sources.ppd = ppd.handle();
    // Three slots are filled, counted from 1: custompapersize3 gives 210.0 by 297.0 mm. Slots 0, 4
    // and 11, a suffix that is no number and a name the PPD lacks give 0 by 0 instead of an error.
    struct Case {
        const char *paper;
        Size expected;
    } cases[] = {
        {"custompapersize", {595.28, 841.89}}, {"custompapersize3", {595.28, 841.89}},
        {"custompapersize4", {0, 0}},           {"custompapersize0", {0, 0}},
        {"custompapersize11", {0, 0}},          {"custompapersizeX", {0, 0}},
        {"A4", {595.28, 841.89}},                     {"NoSuchPaper", {0, 0}},
    };
    for (const Case &c : cases) {
        const Size s = QV27T4W8_CLS_DocumentSize::ppdSizeWithDocumentSize(c.paper, sources);
        EXPECT_NEAR(s.width, c.expected.width, 0.01) << c.paper;
        EXPECT_NEAR(s.height, c.expected.height, 0.01) << c.paper;
    }
    EXPECT_NEAR(QV27T4W8_CLS_DocumentSize::previewCharacterScaleForPaper(kA4), 5.517, 0.001);
    // A paper of no size has the scale 0; anyone dividing by the scale has to test for that first.
    EXPECT_EQ(QV27T4W8_CLS_DocumentSize::previewCharacterScaleForPaper(Size{0, 0}), 0);
    EXPECT_TRUE(std::isfinite(QV27T4W8_CLS_DocumentSize::previewCharacterScaleForPaper(Size{1e9, 1e9})));
}

// A stamp preview of 200 x 300 on A4 portrait, in points.
std::shared_ptr<QV27T4W8_CLS_VHTextView> stamp(const StampValues &values) {
    auto view = std::make_shared<QV27T4W8_CLS_VHTextView>();
    view->setFrame(Rect(0, 0, 200, 300));
    // Awakened by hand, as no view resource loads this one; the values go in afterwards, as they
    // do for a stamp that was loaded.
    view->awakeFromNib();
    QV27T4W8_CLS_VHTextViewController::updateView(*view, values);
    return view;
}

StampValues stamp_values(double angle, long transparency) {
    StampValues v;
    // Light dots before a heavy W put the centre of mass at the end of the text, which lets a
    // picture tell which way it reads.
    v.text = "....W";
    v.angle = angle;
    v.unit = "point";
    v.fontName = "DejaVu Sans";
    // On A4 this comes to 160 / 5.517, about 29 preview points.
    v.fontSize = 160;
    v.colorName = "red";
    v.transparency = transparency;
    v.paper = kA4;
    v.orientation = "portrait";
    return v;
}

TEST(StampPreviewTest, PlacementAngleAndOpacity) {
    // The sheet reaches from 35.65 to 164.35 across and from 58.94 to 241.06 down; whole pixels
    // within it keep the grey page out of the ink.
    const Rect sheet(36, 59, 128, 182); // inside the sheet, in picture rows
    {
        auto png = keep_picture(*stamp(stamp_values(0, 0)), "stamp_angle0", kPage);
        ASSERT_TRUE(png);
        const Ink ink = ink_of(*png, sheet);
        ASSERT_TRUE(ink.any());
        EXPECT_NEAR(ink.midX(), 100, 2); // centred on the view's centre
        // The looser tolerance is for the direction across the line, as glyphs need not fill their
        // line height evenly. At 90 degrees the two tolerances change places.
        EXPECT_NEAR(ink.midY(), 150, 4);
        EXPECT_GT(ink.maxX - ink.minX, ink.maxY - ink.minY);
        EXPECT_GT(ink.cx, ink.midX()); // the heavy end is on the right
        // Opaque text colour somewhere in the ink.
        const Color c = png->pixel(int(ink.cx), int(ink.cy));
        (void)c;
        // One full red pixel will do: glyph edges blend with the white sheet, so the other ink
        // pixels may be paler.
        bool opaqueRed = false;
        for (int y = ink.minY; y <= ink.maxY && !opaqueRed; ++y)
            for (int x = ink.minX; x <= ink.maxX && !opaqueRed; ++x) {
                const Color p = png->pixel(x, y);
                opaqueRed = p.red > 0.99 && p.green < 0.01 && p.blue < 0.01 && p.alpha > 0.99;
            }
        EXPECT_TRUE(opaqueRed);
    }
    {
        auto png = keep_picture(*stamp(stamp_values(90, 0)), "stamp_angle90", kPage);
        ASSERT_TRUE(png);
        const Ink ink = ink_of(*png, sheet);
        ASSERT_TRUE(ink.any());
        EXPECT_GT(ink.maxY - ink.minY, ink.maxX - ink.minX); // taller than wide
        EXPECT_LT(ink.cy, ink.midY());                       // reads upward: its end is at the top
        EXPECT_NEAR(ink.midX(), 100, 4);
        EXPECT_NEAR(ink.midY(), 150, 2);
    }
    {
        auto png = keep_picture(*stamp(stamp_values(0, 100)), "stamp_transparent", kPage);
        ASSERT_TRUE(png);
        EXPECT_FALSE(ink_of(*png, sheet).any());
    }
    {
        // Moved 1 inch right and 1 inch up on the paper.
        StampValues v = stamp_values(0, 0);
        v.unit = "inch";
        // The position is a whole number with a count of decimal places: 10 with exponent 1 is 10
        // / 10 = 1 inch.
        v.posX = 10, v.exponentX = 1;
        v.posY = 10, v.exponentY = 1;
        auto png = keep_picture(*stamp(v), "stamp_moved", kPage);
        // 72 points / 5.517 is about 13.05, so the middle moves from (100, 150) to about (113,
        // 137); up is a smaller row.
        const double step = 72 / QV27T4W8_CLS_DocumentSize::previewCharacterScaleForPaper(kA4);
        const Ink ink = ink_of(*png, sheet);
        EXPECT_NEAR(ink.midX(), 100 + step, 2);
        EXPECT_NEAR(ink.midY(), 150 - step, 4);
    }
}

TEST(StampPreviewTest, PaperOfNoSizeDrawsASheetWithoutText) {
    StampValues v = stamp_values(0, 0);
    v.paper = Size{0, 0};
    auto view = stamp(v);
    auto png = keep_picture(*view, "stamp_no_paper", kPage);
    ASSERT_TRUE(png);
    // The scale is 0 for this paper, and a placement divided by it would not be finite.
    EXPECT_TRUE(std::isfinite(view->x()) && std::isfinite(view->y()));
    EXPECT_FALSE(ink_of(*png, Rect(36, 60, 128, 180)).any());
    // The sheet is white, the page around it grey.
    EXPECT_NEAR(png->pixel(40, 150).red, 1, 0.01);
    EXPECT_NEAR(png->pixel(20, 150).red, 0.8, 0.01);
    ASSERT_TRUE(view->offscreen());
    // The buffer takes the sheet size rounded to whole pixels: 128.717 to 129, 182.043 to 182.
    EXPECT_EQ(view->offscreen()->width(), 129); // A4's aspect
    EXPECT_EQ(view->offscreen()->height(), 182);
}

TEST(StampPreviewTest, AFontOutsideTheTableDrawsInTheSystemFont) {
    // No font name at all and an unknown one end alike. Both rounds write the same file, so the
    // second picture remains.
    for (std::optional<std::string> font : {std::optional<std::string>(), std::optional<std::string>("No Such Font")}) {
        StampValues v = stamp_values(0, 0);
        v.fontName = font;
        auto view = stamp(v);
        EXPECT_EQ(view->font().family(), platform::Font::system().family());
        auto png = keep_picture(*view, "stamp_system_font", kPage);
        EXPECT_TRUE(ink_of(*png, Rect(36, 59, 128, 182)).any());
    }
}

TEST(StampPreviewTest, ColourAndUnits) {
    struct Case {
        const char *name;
        // In percent: alpha is 1 - transparency / 100, so 25 gives 0.75. A name outside the colour
        // table, such as magenta, gives black.
        long transparency;
        Color expected;
    } cases[] = {
        {"lightblue", 0, {0, 1, 1, 1}}, {"purple", 50, {0.5, 0, 0.5, 0.5}}, {"yellow", 100, {1, 1, 0, 0}},
        {"green", 25, {0, 1, 0, 0.75}}, {"blue", 0, {0, 0, 1, 1}},           {"magenta", 0, {0, 0, 0, 1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QV27T4W8_CLS_VHTextViewController::stampColor(c.name, c.transparency), c.expected) << c.name;
    // 125 with two decimals is 1.25; below, 254 with one is 25.4 mm, which is 1 inch, and 144
    // points are 144 / 72 = 2 inches.
    EXPECT_DOUBLE_EQ(QV27T4W8_CLS_VHTextViewController::inches("inch", 125, 2), 1.25);
    EXPECT_DOUBLE_EQ(QV27T4W8_CLS_VHTextViewController::inches("mm", 254, 1), 1);
    EXPECT_DOUBLE_EQ(QV27T4W8_CLS_VHTextViewController::inches("point", 144, 0), 2);
    const platform::Font font = platform::Font::system(13);
    EXPECT_EQ(QV27T4W8_CLS_PSDKeyLabeler::VH_sizeForStringDrawing("", font).width, 0);
}

std::map<std::string, std::string> tab_values(const char *direction, const char *vertical, const char *horizontal) {
    return {{"psp_tabstock_text1", "Chapter 1"},
            {"psp_tabstock_text2", "Intro"},
            {"psp_tabstock_text3", "p. 1-9"},
            {"psp_tabstock_font", "gothic"},
            {"psp_tabstock_fontsize", "12"},
            {"psp_tabstock_color", "blue"},
            {"psp_tabstock_direction", direction},
            {"psp_tabstock_position_vertical", vertical},
            {"psp_tabstock_position_horizontal", horizontal}};
}

// Only one setting name is known here, so a lookup of another one falls through to the system
// font.
const std::map<std::string, std::string> kFonts{{"gothic", "DejaVu Sans"}};

TEST(TabPreviewTest, DirectionsAndLineRectangles) {
    struct Case {
        const char *direction;
        bool vertical;
        bool reverse;
    } cases[] = {
        {"lefttoright", false, false},
        {"lefttoright_rotated", false, true},
        {"toptobottom", true, false},
        {"toptobottom_rotated", true, true},
        {"sideways", false, false},
    };
    for (const Case &c : cases) {
        // A fresh view for each case, so that "sideways" shows the untouched defaults and not
        // flags left by the case before.
        QV27T4W8_CLS_VHTabPreviewView view;
        view.loadValues(tab_values(c.direction, "top", "left"), kFonts);
        EXPECT_EQ(view.verticalForms(), c.vertical) << c.direction;
        EXPECT_EQ(view.reverse(), c.reverse) << c.direction;
        // An unknown direction leaves the attribute unset, which verticalForms() reports as false.
        EXPECT_EQ(view.attributes().verticalForms.has_value(), std::string(c.direction) != "sideways");
    }

    QV27T4W8_CLS_VHTabPreviewView view;
    view.loadValues(tab_values("lefttoright", "top", "left"), kFonts);
    // Read after loadValues, since it depends on the loaded font and size; later loads use the
    // same ones, so L stays valid.
    const double L = view.lineHeight(), D = 3;
    const Rect box(0, 0, 200, 60);
    // Both columns of the table, for each alignment value.
    struct Rule {
        const char *vertical;
        const char *horizontal;
        Rect horizontalLine1;
        // Here top and bottom trade places: "top" gives 2 * L and "bottom" 60 - L, and L / 2 is
        // added in place of D. The x values match the other column: 0, (200 - 50) / 2 = 75 and 200
        // - 50 = 150.
        Rect verticalLine1;
    } rules[] = {
        {"top", "left", Rect(0, 60 - L + D, 50, L), Rect(0, 2 * L + L / 2, 50, L)},
        {"middle", "center", Rect(75, 30 + 0.5 * L + D, 50, L), Rect(75, 30 + 0.5 * L + L / 2, 50, L)},
        {"bottom", "right", Rect(150, 2 * L + D, 50, L), Rect(150, 60 - L + L / 2, 50, L)},
    };
    for (const Rule &r : rules) {
        view.loadValues(tab_values("lefttoright", r.vertical, r.horizontal), kFonts);
        const Rect h = view.horizontalLineBoundsWithBounds(box, 50, 0, D);
        const Rect v = view.verticalLineBoundsWithBounds(box, 50, 0);
        EXPECT_NEAR(h.minX(), r.horizontalLine1.minX(), 1e-9) << r.vertical;
        EXPECT_NEAR(h.minY(), r.horizontalLine1.minY(), 1e-9) << r.vertical;
        EXPECT_NEAR(v.minX(), r.verticalLine1.minX(), 1e-9) << r.vertical;
        EXPECT_NEAR(v.minY(), r.verticalLine1.minY(), 1e-9) << r.vertical;
        // Lines 2 and 3 lie one and two line heights lower.
        EXPECT_NEAR(view.horizontalLineBoundsWithBounds(box, 50, 2, D).minY(), h.minY() - 2 * L, 1e-9);
    }
    // A position outside the table keeps the previous one.
    view.loadValues(tab_values("lefttoright", "somewhere", "nowhere"), kFonts);
    // The 2s come from "bottom" and "right", the last rule loaded into this same view.
    EXPECT_EQ(view.verticalAlignment(), 2);
    EXPECT_EQ(view.horizontalAlignment(), 2);
}

TEST(TabPreviewTest, PicturesOfTheTurnedLines) {
    struct Case {
        const char *name;
        const char *direction;
        bool inkAtTop; // the lines start at the top edge of the view
    } cases[] = {
        {"tab_lefttoright", "lefttoright", true},
        {"tab_lefttoright_rotated", "lefttoright_rotated", false},
        {"tab_toptobottom", "toptobottom", true},
        {"tab_toptobottom_rotated", "toptobottom_rotated", false},
    };
    for (const Case &c : cases) {
        QV27T4W8_CLS_VHTabPreviewView view;
        view.setFrame(Rect(0, 0, 60, 200));
        view.loadValues(tab_values(c.direction, "top", "left"), kFonts);
        auto png = keep_picture(view, c.name);
        ASSERT_TRUE(png);
        const Ink ink = ink_of(*png, Rect(0, 0, 60, 200));
        ASSERT_TRUE(ink.any()) << c.name;
        EXPECT_GT(ink.maxY - ink.minY, ink.maxX - ink.minX) << c.name; // the lines run along the tab
        // A rotated direction starts at the other end, so its ink must come within ten pixels of
        // the bottom edge.
        if (c.inkAtTop)
            EXPECT_LT(ink.minY, 10) << c.name;
        else
            EXPECT_GT(ink.maxY, 190) << c.name;
    }
    // A font outside the table draws in the system font.
    QV27T4W8_CLS_VHTabPreviewView view;
    auto values = tab_values("lefttoright", "top", "left");
    values["psp_tabstock_font"] = "unknown";
    view.loadValues(values, kFonts);
    EXPECT_EQ(view.attributes().style().font.family(), platform::Font::system().family());
}

TEST(SwatchTest, ShadedLowerHalf) {
    struct Case {
        const char *name;
        // Alpha runs to 255, and no value means opaque: 128 / 255 is about 0.502.
        std::optional<long> alpha;
        double opacity;
    } cases[] = {{"swatch_opaque", std::nullopt, 1}, {"swatch_half", 128, 128 / 255.0}};
    for (const Case &c : cases) {
        QV27T4W8_CLS_VHGradationView view;
        view.setFrame(Rect(0, 0, 100, 40));
        view.setColor(200, 100, 50, c.alpha);
        auto path = std::string(DIALOGEXT_PICTURES_DIR) + "/" + c.name + ".png";
        // The swatch alone, without the white of a page under it.
        platform::Bitmap bitmap(100, 40);
        platform::Canvas canvas(bitmap);
        view.draw(canvas);
        ASSERT_TRUE(bitmap.writePNG(path));
        auto png = platform::Bitmap::readPNG(path);
        ASSERT_TRUE(png);
        const Color bottom = png->pixel(50, 39), middle = png->pixel(50, 20), top = png->pixel(50, 2);
        EXPECT_NEAR(top.red, 200 / 255.0, 0.02) << c.name;
        EXPECT_NEAR(top.alpha, c.opacity, 0.01) << c.name;
        // The shade is strong at the middle, 0.9 * 200 = 180 of 255, and has all but gone by the
        // bottom row. These colours are checked for the opaque swatch only.
        if (!c.alpha) {
            EXPECT_NEAR(bottom.red, 200 / 255.0, 0.02) << c.name;
            EXPECT_NEAR(bottom.alpha, 1, 0.01) << c.name;
            EXPECT_NEAR(middle.red, 0.9 * 200 / 255.0, 0.02) << c.name;
            EXPECT_NEAR(middle.green, 0.9 * 100 / 255.0, 0.02) << c.name;
        }
        // The image is made once: later colours do not change it.
        const platform::Bitmap *first = view.offscreen();
        view.setColor(0, 0, 0, std::nullopt);
        view.draw(canvas);
        EXPECT_EQ(view.offscreen(), first);
    }
}

TEST(FontSampleTest, SymbolFontsShowTheSymbols) {
    auto field = std::make_shared<platform::TextField>();
    field->setFrame(Rect(0, 0, 200, 44));
    // A marker text: it stays as long as no usable font is given, while the colour changes each
    // time.
    field->setStringValue("unchanged");
    QV27T4W8_CLS_PreviewTextFieldController::updateField(*field, std::string("No Such Font"), "red");
    EXPECT_EQ(field->stringValue(), "unchanged");
    EXPECT_EQ(field->textColor(), (Color{1, 0, 0, 1}));
    QV27T4W8_CLS_PreviewTextFieldController::updateField(*field, std::nullopt, "blue");
    EXPECT_EQ(field->stringValue(), "unchanged");
    EXPECT_EQ(field->textColor(), (Color{0, 0, 1, 1}));
    QV27T4W8_CLS_PreviewTextFieldController::updateField(*field, std::string("DejaVu Serif"), "green");
    EXPECT_EQ(field->stringValue(), "ABC123");
    EXPECT_EQ(field->font().size(), 32);
    keep_picture(*field, "font_sample_serif");

#ifdef DIALOGEXT_SYMBOL_FONT
    ASSERT_TRUE(platform::add_application_font(DIALOGEXT_SYMBOL_FONT));
    QV27T4W8_CLS_PreviewTextFieldController::updateField(*field, std::string("Preview Symbols"), "purple");
    EXPECT_EQ(field->stringValue(), QV27T4W8_CLS_PreviewTextFieldController::VH_pictString());
    EXPECT_EQ(field->font().family(), "Preview Symbols");
    auto png = keep_picture(*field, "font_sample_symbols");
    ASSERT_TRUE(png);
    EXPECT_TRUE(ink_of(*png, Rect(4, 4, 190, 36)).any());
#else
    // The checks above have run by now; only the symbol part is skipped.
    GTEST_SKIP() << "no python with fontTools made the symbol font";
#endif
}

TEST(FontTableTest, TheBundleTableNamesInstalledFonts) {
    auto bundle = platform::Bundle::open(DIALOGEXT_BUNDLE_DIR);
    ASSERT_TRUE(bundle);
    const auto table = VH_loadFontTable(bundle.get());
    ASSERT_EQ(table.count("gothic"), 1u);
    for (const char *key : {"gothic", "mincho", "courier"})
        EXPECT_TRUE(platform::Font::named(table.at(key), 12)) << key;
    EXPECT_TRUE(VH_loadFontTable(nullptr).empty());

    // Images of the bundle by base name, plain names only.
    const std::string png = std::string(DIALOGEXT_BUNDLE_DIR) + "/Contents/Resources/preview_icon.png";
    platform::Bitmap icon(16, 16);
    ASSERT_TRUE(icon.writePNG(png));
    EXPECT_EQ(platform::find_image_resource(*bundle, "preview_icon"), png);
    EXPECT_TRUE(platform::Image::fromFile(platform::find_image_resource(*bundle, "preview_icon")));
    // The path would lead back to the same existing file, yet a name with a folder in it is
    // refused.
    EXPECT_EQ(platform::find_image_resource(*bundle, "../Resources/preview_icon"), "");
    EXPECT_EQ(platform::find_image_resource(*bundle, "missing"), "");
}

} // namespace

namespace {

TEST(PreviewResourceTest, ThePreviewsLoadFromAViewResource) {
    const char *dir = std::getenv("TEST_DATA_DIR");
    platform::ViewResource r =
        platform::load_view_resource(std::string(dir ? dir : ".") + "/tests/data/views/previews.view", nullptr);
    ASSERT_TRUE(r.ok) << r.error;
    auto swatch = std::dynamic_pointer_cast<QV27T4W8_CLS_VHGradationView>(r.object("swatch"));
    auto tab = std::dynamic_pointer_cast<QV27T4W8_CLS_VHTabPreviewView>(r.object("tab"));
    auto stampView = std::dynamic_pointer_cast<QV27T4W8_CLS_VHTextView>(r.object("stamp"));
    // The casts give null for an object of another class, so this also checks that the resource
    // made the right types.
    ASSERT_TRUE(swatch && tab && stampView);
    EXPECT_TRUE(swatch->valueForKey("alpha").isNone());
    EXPECT_EQ(stampView->angle(), 45);
    EXPECT_EQ(stampView->center(), (platform::Point{75, 75}));

    tab->loadValues(tab_values("lefttoright", "middle", "center"), kFonts);
    StampValues v = stamp_values(45, 30);
    v.text = "COPY";
    v.fontSize = 200;
    QV27T4W8_CLS_VHTextViewController::updateView(*stampView, v);
    auto png = keep_picture(*r.object("root")->self<platform::View>(), "previews_panel", kPage);
    ASSERT_TRUE(png);
    // The swatch's top row has its colour; the stamp's sheet is white.
    EXPECT_NEAR(png->pixel(70, 12).blue, 1, 0.02);
    EXPECT_NEAR(png->pixel(70, 12).red, 30 / 255.0, 0.02);
    EXPECT_NEAR(png->pixel(40, 200).red, 1, 0.02);
}

} // namespace
