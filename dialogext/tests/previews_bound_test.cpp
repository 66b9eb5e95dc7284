// The previews bound to the settings database through the shared context.
#include "controls/PreviewTextFieldController.h"
#include "controls/VHTabPreviewView.h"
#include "controls/VHTextViewController.h"
#include "model/CapsDB.h"
#include "model/Metadata.h"
#include "model/PPD.h"
#include "model/PPDStores.h"
#include "model/PSDItem.h"
#include "controls/DocumentSize.h"
#include "model/Value.h"
#include "PpdFixture.h"

#include <platform/drawing.h>
#include <platform/view_resource.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

ValuePtr text(const std::string &s) { return QV27T4W8_CLS_Value::valueWithString(s); }

// Each test gets its own database, filled with the items the previews read, and a panel loaded
// from a view resource. The tests then change items through setValue and look at the views, with
// no update call in between.
class BoundPreviewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db_ = QV27T4W8_CLS_CapsDB::init();
        const std::vector<std::pair<const char *, const char *>> plain{
            {"pwmk_text", "CONF"},        {"pwmk_font", "gothic"},      {"pwmk_color", "blue"},
            {"pwmk_size", "120"},         {"pwmk_angle", "0"},          {"pwmk_transparency", "0"},
            {"pwmk_unit", "mm"},          {"documentsize", "A4"},       {"orientation", "portrait"},
            {"pwmk_x_point", "0"},        {"pwmk_y_point", "0"},        {"pwmk_x_inch", "0"},
            {"pwmk_y_inch", "0"},         {"pwmk_y_mm", "0"},           {"psp_tabstock_text1", "Chapter 1"},
            {"psp_tabstock_text2", "Intro"}, {"psp_tabstock_text3", "p. 1"}, {"psp_tabstock_font", "mincho"},
            {"psp_tabstock_fontsize", "10"}, {"psp_tabstock_color", "red"}, {"psp_tabstock_direction", "lefttoright"},
            {"psp_tabstock_position_vertical", "top"}, {"psp_tabstock_position_horizontal", "left"},
            {"unrelated", "x"},
        };
        for (const auto &p : plain) db_->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName(p.first, text(p.second), true, false, 1000));
        // Tenths of a millimetre.
        db_->addItem(QV27T4W8_CLS_RangeItem::rangeItemWithName("pwmk_x_mm", text("0"), true, false, 1000, -3000, 3000, 1, 1));
        host_ = std::make_shared<platform::PpdPrintDialogHost>(ppd_.document(), nullptr);
        // The shared context has to hold this database before the resource is loaded, because the
        // views find their items through it and nothing here hands them the database later.
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db_, host_, platform::Bundle::open(DIALOGEXT_BUNDLE_DIR),
                                                               nullptr, nullptr);
        // Without TEST_DATA_DIR the path is taken from the working directory.
        const char *dir = std::getenv("TEST_DATA_DIR");
        views_ = platform::load_view_resource(std::string(dir ? dir : ".") + "/tests/data/views/stamp_panel.view", nullptr);
        // A fatal failure here makes googletest skip the test body; TearDown still runs.
        ASSERT_TRUE(views_.ok) << views_.error;
    }
    // The shared instance outlives a fixture, so nulls take the place of its database, host and
    // bundle before the next test fills it again.
    void TearDown() override { QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr); }

    // Null when the object is of another type than T, so the tests assert on the result before
    // using it.
    template <class T> std::shared_ptr<T> object(const char *id) { return std::dynamic_pointer_cast<T>(views_.object(id)); }

    // Declared first, so it is destroyed last: host_ is built from its document, and members go in
    // reverse order of declaration.
    fixture::OpenedPpd ppd_{fixture::basePpd()};
    std::shared_ptr<QV27T4W8_CLS_CapsDB> db_;
    std::shared_ptr<platform::PpdPrintDialogHost> host_;
    platform::ViewResource views_;
};

TEST_F(BoundPreviewTest, TheStampFollowsItsItems) {
    auto stamp = object<QV27T4W8_CLS_VHTextView>("stamp");
    ASSERT_TRUE(stamp);
    // The stamp's lengths on paper are divided by this scale to get preview points.
    const double S = 5.5164; // A4 of the fixture PPD
    EXPECT_EQ(stamp->string(), "CONF");
    // 120 points on paper become 120 / 5.5164, about 21.75 in the preview.
    EXPECT_NEAR(stamp->font().size(), 120 / S, 0.01);
    // The item says "gothic"; the family comes from the bundle's font table.
    EXPECT_EQ(stamp->font().family(), "DejaVu Sans");
    EXPECT_EQ(stamp->textColor(), (platform::Color{0, 0, 1, 1}));

    // 25.4 mm (254 tenths) to the right is one inch: 72 / S preview points.
    ASSERT_TRUE(db_->setValue(text("254"), "pwmk_x_mm"));
    EXPECT_NEAR(stamp->x(), 72 / S, 0.01);
    ASSERT_TRUE(db_->setValue(text("90"), "pwmk_angle"));
    ASSERT_TRUE(db_->setValue(text("40"), "pwmk_transparency"));
    EXPECT_EQ(stamp->angle(), 90);
    // 40 percent transparency leaves an alpha of 1 - 0.40 = 0.6.
    EXPECT_NEAR(stamp->textColor().alpha, 0.6, 1e-6);
    // The mm item still holds 254, but only the item of the chosen unit counts.
    ASSERT_TRUE(db_->setValue(text("inch"), "pwmk_unit")); // the inch items are 0
    EXPECT_EQ(stamp->x(), 0);

    // A paper the PPD lacks: a sheet without text, nothing divided by zero.
    ASSERT_TRUE(db_->setValue(text("NoSuchPaper"), "documentsize"));
    const std::string path = std::string(DIALOGEXT_PICTURES_DIR) + "/stamp_bound_unknown_paper.png";
    ASSERT_TRUE(platform::write_view_png(*stamp, path));
    // The known paper goes back in first, so that the panel's picture shows the stamp with its
    // text.
    ASSERT_TRUE(db_->setValue(text("A4"), "documentsize"));
    ASSERT_TRUE(platform::write_view_png(*views_.object("root")->self<platform::View>(),
                                         std::string(DIALOGEXT_PICTURES_DIR) + "/stamp_bound_panel.png"));
}

TEST_F(BoundPreviewTest, TheFontSampleAndTheTabFollowOnlyTheirItems) {
    auto sample = object<platform::TextField>("sample");
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->stringValue(), "ABC123");
    EXPECT_EQ(sample->font().family(), "DejaVu Sans");
    EXPECT_EQ(sample->textColor(), (platform::Color{0, 0, 1, 1}));
    ASSERT_TRUE(db_->setValue(text("unknown"), "pwmk_font")); // outside the table: only the colour follows
    ASSERT_TRUE(db_->setValue(text("green"), "pwmk_color"));
    EXPECT_EQ(sample->font().family(), "DejaVu Sans");
    EXPECT_EQ(sample->textColor(), (platform::Color{0, 1, 0, 1}));

    // The tab preview is made in code here, as a panel's view would be.
    auto tab = std::make_shared<QV27T4W8_CLS_VHTabPreviewView>();
    tab->setFrame(platform::Rect(0, 0, 40, 140));
    // Called by hand because no resource loads this view; the item values show up after it without
    // a loadValues call.
    tab->awakeFromNib();
    EXPECT_EQ(tab->lines()[0], "Chapter 1");
    EXPECT_EQ(tab->attributes().style().font.family(), "DejaVu Serif");
    // The argument is the name of the item that holds the font, not the font's own name.
    EXPECT_EQ(tab->fontNameWithFontNameItem("psp_tabstock_font"), "DejaVu Serif");
    // The marks are cleared so that needsDisplay tells of the next change alone.
    tab->clearDisplayMarks();
    ASSERT_TRUE(db_->setValue(text("y"), "unrelated"));
    EXPECT_FALSE(tab->needsDisplay());
    ASSERT_TRUE(db_->setValue(text("toptobottom_rotated"), "psp_tabstock_direction"));
    EXPECT_TRUE(tab->needsDisplay());
    EXPECT_TRUE(tab->verticalForms());
    EXPECT_TRUE(tab->reverse());
}

TEST_F(BoundPreviewTest, RegisteredCustomPapersComeFromThePPDsStore) {
    // The fixture PPD holds no table: the store's factory table of the
    // locale serves, slot 3 of it.
    auto ppdObject = PPD::ppdWithPPDStruct(ppd_.handle());
    const platform::PropertyList table = CustomPaperPPDStore::storeWithPPD(ppdObject)->loadCustomPapers();
    // Slots are numbered from 1 and the arrays from 0, so custompapersize3 is entry 2. The entries
    // are strings in millimetres.
    const double w = std::stod(table.find("custompapersize_width_mm_register")->arrayValue()[2].string());
    const double h = std::stod(table.find("custompapersize_length_mm_register")->arrayValue()[2].string());
    QV27T4W8_CLS_DocumentSize size(db_, ppd_.handle());
    size.loadRegisteredPapers(ppdObject);
    const platform::Size s = size.ppdSizeWithDocumentSize("custompapersize3");
    EXPECT_NEAR(s.width, w / 25.4 * 72, 1e-9);
    EXPECT_NEAR(s.height, h / 25.4 * 72, 1e-9);
    // Keeps two zero sizes from passing as equal; 500 points are about 176 mm.
    EXPECT_GT(s.width, 500);
    ASSERT_TRUE(db_->setValue(text("custompapersize3"), "documentsize"));
    // No paper is passed here: the scale follows the documentsize item set just above.
    EXPECT_NEAR(size.previewCharacterScale(), QV27T4W8_CLS_DocumentSize::previewCharacterScaleForPaper(s), 1e-12);
    // The custom paper's own items, in tenths of a millimetre.
    db_->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("custompapersize_width_mm", text("2100"), true, false, 1000));
    db_->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("custompapersize_length_mm", text("2970"), true, false, 1000));
    // The stored tenths come back unconverted; ppdSizeWithDocumentSize turns them into points:
    // 2100 tenths are 210 mm, and 210 / 25.4 * 72 = 595.2756.
    EXPECT_EQ(size.loadCustomPaperSize(), (platform::Size{2100, 2970}));
    EXPECT_NEAR(size.ppdSizeWithDocumentSize("custompapersize").width, 595.2756, 1e-3);
    EXPECT_NEAR(size.ppdSizeWithDocumentSize("A4").height, 841.89, 0.01);
}

} // namespace
