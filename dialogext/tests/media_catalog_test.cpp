// The media catalog (rows, cells, value tables, the table controller and
// the media check), the custom papers, the paper database and the cell
// size, on fixture PPDs whose chunked keywords the fixture generator makes.
#include "PpdFixture.h"
#include "controls/VHTableView.h"
#include "features/CustomPaperSizeLoader.h"
#include "features/MCModel.h"
#include "features/SelectedMediaCheck.h"
#include "features/VHPaperDB.h"
#include "model/CapsDB.h"
#include "model/Metadata.h"
#include "model/PPD.h"
#include "model/PPDStores.h"
#include "model/TableItem.h"

#include <platform/application.h>
#include <platform/bundle.h>
#include <platform/locale.h>
#include <platform/view_resource.h>

#include <gtest/gtest.h>

namespace {

using Cell = QV27T4W8_CLS_TableItemCell;
using Factory = QV27T4W8_CLS_MCTableCellFactory;
using PL = platform::PropertyList;

// Short form for building a text value, since item creation and setValue both take a ValuePtr.
ValuePtr val(const std::string &s) { return QV27T4W8_CLS_Value::valueWithString(s); }
// Leaving out shown means no display text is passed at all, which differs from passing an empty
// one: cell("notset") and cell("notset", "") are built from different arguments.
Cell cell(std::optional<std::string> raw, std::optional<std::string> shown = std::nullopt) {
    return Cell(std::move(raw), std::move(shown));
}

// Reads the raw text of a cell. The two placeholders keep the failures apart: "(no column)" means
// the row lacks the key, "(none)" means the cell is there but carries no raw text.
std::string text(const TableRow &row, const std::string &column) {
    auto c = row.find(column);
    return c == row.end() ? "(no column)" : c->second.stringValue().value_or("(none)");
}
// Same lookup as text(), but for the display text, so a test can check the stored key and what the
// user reads separately, such as "blue" against its label.
std::string shown(const TableRow &row, const std::string &column) {
    auto c = row.find(column);
    return c == row.end() ? "(no column)" : c->second.localizedValue().value_or("(none)");
}

// Holds one capability database, one PPD and one English resource bundle per test, and publishes
// them through the Metadata singleton. Views loaded from text are handed neither db_ nor ppd_, so
// a test has to fill the database and choose its PPD before it calls loadViews.
class MediaCatalogTest : public ::testing::Test {
  protected:
    // The order counts: use() passes db_ and bundle_ on to the singleton, so both must exist
    // first. Fixing the language to English makes display texts such as "Tray 1" predictable, and
    // clearing the alert history lets a test count its own alerts from zero.
    void SetUp() override {
        bundle_ = platform::Bundle::open(DIALOGEXT_BUNDLE_DIR);
        ASSERT_TRUE(bundle_);
        bundle_->setLanguages({"en"});
        db_ = QV27T4W8_CLS_CapsDB::init();
        use(nullptr);
        platform::Alert::clearHistory();
    }
    // The singleton outlives the fixture, so it is set back to null pointers; otherwise the next
    // test could start with this one's database and PPD.
    void TearDown() override {
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    // A PPD whose catalog holds the entries; extra lines go after it.
    void usePpd(const PL &entries, const std::string &extra = "") {
        // The PPD is built on the handle of this opened file, so the file is kept in a member for
        // the rest of the test instead of being a local that would close on return.
        file_ = std::make_unique<fixture::OpenedPpd>(fixture::basePpd(fixture::chunkLines("QXMedia", entries) + extra));
        use(PPD::ppdWithPPDStruct(file_->handle()));
    }
    // Swaps the PPD but keeps db_, so items added earlier survive a change of PPD. A null PPD is
    // accepted, as SetUp does before a test picks its own.
    void use(std::shared_ptr<PPD> ppd) {
        ppd_ = std::move(ppd);
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db_, nullptr, bundle_, ppd_, nullptr);
    }
    void plain(const std::string &name, const std::string &v) {
        db_->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName(name, val(v), true, false, 1));
    }
    // The value is stored as a whole number scaled by a power of ten: 2000 with exponent 1 stands
    // for 200.0, exponent 2 counts hundredths and exponent 0 whole units. Checks on these items
    // therefore compare the scaled text, such as "880" for 88.0.
    void range(const std::string &name, std::int64_t v, std::int64_t exponent = 1) {
        db_->addItem(QV27T4W8_CLS_RangeItem::rangeItemWithName(name, QV27T4W8_CLS_Value::valueWithLong(v), true, false, 1,
                                                               -1000000, 1000000, 1, exponent));
    }
    // A view resource of the test's own, loaded with a plain owner.
    platform::ViewResource loadViews(const std::string &text) {
        // Kept in a member so that the owner is still alive after the function returns the loaded
        // resource.
        owner_ = std::make_shared<platform::Object>();
        return platform::load_view_resource_text(text, "test.view", owner_);
    }
    // A missing item and an item without a value both give "(none)", so a failed expectation
    // prints readable text instead of dereferencing null.
    std::string value(const std::string &name) const {
        auto item = db_->item(name);
        return item && item->value() ? item->value()->stringValue() : "(none)";
    }

    std::shared_ptr<platform::Bundle> bundle_;
    std::shared_ptr<QV27T4W8_CLS_CapsDB> db_;
    std::shared_ptr<PPD> ppd_;
    std::unique_ptr<fixture::OpenedPpd> file_;
    std::shared_ptr<platform::Object> owner_;
};

} // namespace

// Whole tables are compared, so a lost, added or altered row fails, not just a wrong lookup. The
// right-hand texts are the ones that rows and database items carry later on, so changing one
// affects more than the display.
TEST(MCValueTables, EveryRow) {
    EXPECT_EQ(Factory::VH_dictTray(), (MCValueTable{{"Tray-1", "pmc_tray_tray1"},
                                                    {"Tray-2", "pmc_tray_tray2"},
                                                    {"Tray-3", "pmc_tray_tray3"},
                                                    {"Tray-4", "pmc_tray_tray4"},
                                                    {"Tray-5", "pmc_tray_tray5"},
                                                    {"Tray-6", "pmc_tray_tray6"},
                                                    {"Tray-7", "pmc_tray_tray7"},
                                                    {"Tray-8", "pmc_tray_tray8"},
                                                    {"velacrest:Tray-A", "pmc_tray_bypasstray"}}));
    EXPECT_EQ(Factory::VH_dictOrientation(), (MCValueTable{{"0", "unknown"}, {"1", "lef"}, {"2", "sef"}}));
    // The keys are numbers written as text, apart from "Colored", which gives the same "color"
    // that a number outside the table falls back to.
    EXPECT_EQ(Factory::VH_dictColor(), (MCValueTable{{"1", "black"},
                                                     {"4", "blue"},
                                                     {"22", "gray"},
                                                     {"25", "green"},
                                                     {"28", "ivory"},
                                                     {"43", "orange"},
                                                     {"46", "pink"},
                                                     {"49", "red"},
                                                     {"61", "white"},
                                                     {"64", "yellow"},
                                                     {"Colored", "color"}}));
    EXPECT_EQ(Factory::VH_dictType(), (MCValueTable{{"Stationery", "plain"},
                                                    {"Transparency", "transparency"},
                                                    {"Envelope", "envelope"},
                                                    {"Labels", "labels"},
                                                    {"TabStock", "tabstock"},
                                                    {"Letterhead", "letterhead"},
                                                    {"PrePrinted", "preprinted"},
                                                    {"Recycled", "recycled"},
                                                    {"Translucent", "translucent"},
                                                    {"Artificial", "synthetic"},
                                                    {"PlasticFolder", "clearfile"},
                                                    {"Magnetic", "magnet"},
                                                    {"MetallicPearl", "metallicpearl"},
                                                    {"NoCarbonRequired", "ncr"}}));
    EXPECT_EQ(Factory::VH_dictYesNo(), (MCValueTable{{"0", "no"}, {"1", "yes"}}));
    // Two keys, "1" and "4", both lead to "unknown", so this table can't be turned round to find
    // the key for a text.
    EXPECT_EQ(Factory::VH_dictCanDuplex(),
              (MCValueTable{{"0", "notset"}, {"1", "unknown"}, {"2", "yes"}, {"3", "no"}, {"4", "unknown"}}));
    // "notset" and "none" are different answers: "0" says nothing about the coating, while "1"
    // says there is none.
    EXPECT_EQ(Factory::VH_dictCoating(), (MCValueTable{{"0", "notset"},
                                                       {"1", "none"},
                                                       {"2", "coated"},
                                                       {"3", "glossy"},
                                                       {"4", "glossycoated"},
                                                       {"5", "matcoated"},
                                                       {"6", "polymer"},
                                                       {"7", "satin"},
                                                       {"8", "semigloss"},
                                                       {"9", "silver"}}));
    // The empty key stands for a texture that was not given, while "Smooth" is a given texture
    // that reads as "none". Some keys carry a vendor prefix and must match with it included.
    EXPECT_EQ(Factory::VH_dictTexture(), (MCValueTable{{"", "notset"},
                                                       {"Smooth", "none"},
                                                       {"velacrest:Embossed", "texture"},
                                                       {"Antique", "antique"},
                                                       {"Calendared", "calendared"},
                                                       {"Linen", "linen"},
                                                       {"Stipple", "stipple"},
                                                       {"Uncalendared", "uncalendared"},
                                                       {"Vellum", "vellum"},
                                                       {"velacrest:Cockle", "cockle"},
                                                       {"velacrest:Dull", "dull"},
                                                       {"velacrest:Eggshell", "eggshell"},
                                                       {"velacrest:EmbossedLinen", "embossedlinen"},
                                                       {"velacrest:English", "english"},
                                                       {"velacrest:Felt", "felt"},
                                                       {"velacrest:Laid", "laid"},
                                                       {"velacrest:LightCockle", "lightcockle"},
                                                       {"velacrest:Luster", "luster"},
                                                       {"velacrest:MachineFinished", "machinefinished"},
                                                       {"velacrest:Mottled", "mottled"},
                                                       {"velacrest:Parchment", "parchment"},
                                                       {"velacrest:SemiVellum", "semivellum"},
                                                       {"velacrest:Silk", "silk"},
                                                       {"velacrest:Suede", "suede"},
                                                       {"velacrest:SuperCalendared", "supercalendared"},
                                                       {"velacrest:SuperSmooth", "supersmooth"},
                                                       {"velacrest:TraditionalLaid", "traditionallaid"},
                                                       {"velacrest:UltraSmooth", "ultrasmooth"},
                                                       {"velacrest:Velvet", "velvet"},
                                                       {"velacrest:Wove", "wove"}}));
    // The table lists just the empty text, 0, -1 and 1. A larger count such as "3" is not in it
    // and gets its text built from the number.
    EXPECT_EQ(Factory::VH_dictHoleType(), (MCValueTable{{"", "notset"}, {"0", "no"}, {"-1", "sgeneric"}, {"1", "s1generic"}}));
    // An empty unit reads as millimetres, in line with isMetricValue, which accepts the empty text
    // as metric.
    EXPECT_EQ(Factory::VH_dictMmInch(),
              (MCValueTable{{"", "mm"}, {"Inches", "inch"}, {"Millimeters", "mm"}, {"Points", "point"}}));
}

// Each kind of cell has its own answer to a text outside its table: no raw text, the text itself,
// or a fixed fallback. The cases are grouped by that answer, so a new cell kind has to pick one
// deliberately.
TEST_F(MediaCatalogTest, UnknownTextsPerCellKind) {
    const MCText none;
    // plain
    EXPECT_EQ(Factory::cellForNoLocalizedString(none), cell("notset", ""));
    // Without a table the text serves both as raw and as display text; an absent one above becomes
    // "notset" with an empty display.
    EXPECT_EQ(Factory::cellForNoLocalizedString(std::string("x")), cell("x", "x"));
    // weight
    EXPECT_EQ(Factory::cellForWeightString(none).stringValue(), "notset");
    // feed edge, duplex, texture: no raw text for a text outside the table
    EXPECT_EQ(Factory::cellForOrientationValue(std::string("9")), cell(std::nullopt));
    EXPECT_EQ(Factory::cellForCanDuplexString(std::string("9")), cell(std::nullopt));
    EXPECT_EQ(Factory::cellForTextureString(std::string("Bumpy")), cell(std::nullopt));
    // An absent texture is not treated like an unknown one: it becomes "notset", the same text
    // that the table gives for the empty key, while "Bumpy" above loses its raw text.
    EXPECT_EQ(Factory::cellForTextureString(none), cell("notset"));
    // unit, yes/no, coating, type: the text itself
    EXPECT_EQ(Factory::cellForMmInchString(std::string("Furlongs")), cell("Furlongs"));
    EXPECT_EQ(Factory::cellForYesNoString(std::string("maybe")), cell("maybe"));
    EXPECT_EQ(Factory::cellForCoatingString(std::string("42")), cell("42"));
    EXPECT_EQ(Factory::cellForTypeString(std::string("Cardboard"), none), cell("Cardboard"));
    // colour: "color"
    EXPECT_EQ(Factory::cellForColorString(std::string("99")), cell("color"));
    // An absent colour takes the same fallback as an unknown number, so the colour cell does not
    // report "notset" here.
    EXPECT_EQ(Factory::cellForColorString(none), cell("color"));
    // hole type: the generic text with the count
    EXPECT_EQ(Factory::cellForHoleTypeString(std::string("3"), bundle_.get()), cell("3 holes"));
    // tray: unknown parts are left out
    EXPECT_EQ(Factory::cellForTrayString(std::string("Tray-9,Tray-1"), bundle_.get()), cell("pmc_tray_tray1", "Tray 1"));
    // An empty list gives empty texts, not missing ones.
    EXPECT_EQ(Factory::cellForTrayString(std::string(""), bundle_.get()), cell("", ""));

    EXPECT_TRUE(Factory::isMetricValue(std::string("")));
    EXPECT_TRUE(Factory::isMetricValue(std::string("Millimeters")));
    EXPECT_FALSE(Factory::isMetricValue(std::string("Inches")));
    EXPECT_FALSE(Factory::isMetricValue(std::string("Points")));
    EXPECT_FALSE(Factory::isMetricValue(std::string("Furlongs")));
    // Absent and empty differ here: the empty text counts as metric, no text at all does not.
    EXPECT_FALSE(Factory::isMetricValue(none));
}

// Each entry aims at different rules: the first at trays, the coating and empty colour details,
// the second at inches and a named colour, the third at a missing name and the operator flag, the
// fourth at huge numbers, and the fifth at an entry of the wrong type.
TEST_F(MediaCatalogTest, RowsFromTheCatalog) {
    PL entries = PL::array({
        PL::dictionary({{"media-id", "Gloss"},
                        {"media-input-tray-name", "Tray-2,Tray-1"},
                        {"media-units", "Millimeters"},
                        {"media-x-dimension", "595.28"},
                        {"media-y-dimension", "841.89"},
                        {"media-color", "4"},
                        {"media-color-details", ""},
                        {"media-type-details", "Stationery"},
                        {"media-front-coating-detail", "2"},
                        {"media-weight", "80.5"},
                        {"media-hole-count", "3"},
                        {"media-set-count", "0"}}),
        PL::dictionary({{"media-id", "Letter inch"},
                        {"media-units", "Inches"},
                        {"media-x-dimension", "612"},
                        {"media-y-dimension", "792"},
                        {"media-color-details", "velacrest:CustomMediaColor_Gold"},
                        {"media-color", "61"},
                        {"media-type-details", "Stationery"},
                        {"media-front-coating-detail", "3"},
                        {"media-set-count", "5"}}),
        PL::dictionary({{"media-x-dimension", "595.28"},
                        {"media-y-dimension", "841.89"},
                        {"media-operator-intervention-for-custom-dimension", "true"}}),
        // Catalog numbers far beyond any paper match none.
        PL::dictionary({{"media-id", "Huge"}, {"media-x-dimension", "1e300"}, {"media-y-dimension", "12345678901234567890"}}),
        PL("not an entry"),
    });
    usePpd(entries);
    auto model = QV27T4W8_CLS_MCModel::modelWithPPDObject(ppd_, bundle_);
    const auto &rows = model->mediacatalogList();
    // Five entries went in and four rows come out: the plain string is skipped without stopping
    // the others, and the order of the rest is kept, which the indexes below rely on.
    ASSERT_EQ(rows.size(), 4u);
    // The row has its 42 columns although the entry supplies just twelve keys, so a column can be
    // looked up even when the catalog says nothing about it.
    EXPECT_EQ(rows[0].size(), 42u);

    // The raw text keeps the catalog's order, Tray-2 before Tray-1, while the display text on the
    // next line comes out sorted. Code that compares trays must not mix the two.
    EXPECT_EQ(text(rows[0], "pmc_tray"), "pmc_tray_tray2,pmc_tray_tray1");
    EXPECT_EQ(shown(rows[0], "pmc_tray"), "Tray 1,Tray 2");
    // The colour details are empty, so the number decides: "4" is blue.
    EXPECT_EQ(text(rows[0], "pmc_mediacolor"), "blue");
    // Both this entry and the second are "Stationery". Here the front coating is "2", which turns
    // the type into metallicpearl; with coating "3" the second row stays plain.
    EXPECT_EQ(text(rows[0], "pmc_mediatype"), "metallicpearl");
    EXPECT_EQ(text(rows[0], "pmc_papersize"), "A4");
    // 595.28 points x 25.4 / 72 is about 210.0 mm. The conversion affects the display text alone;
    // the raw text below stays in points as the catalog wrote it.
    EXPECT_EQ(shown(rows[0], "pmc_width"), "210.0 mm");
    EXPECT_EQ(text(rows[0], "pmc_width"), "595.28");
    EXPECT_EQ(text(rows[0], "pmc_holetype"), "3 holes");
    // A set count of 0 means no tab number, so the cell is empty instead of "0"; the second row's
    // 5 is passed on as it is.
    EXPECT_EQ(text(rows[0], "pmc_tab_number"), "");
    EXPECT_EQ(text(rows[0], "pmc_unit"), "mm");

    // Non-empty colour details win over the number: "61" alone would be white. The name is what
    // follows the custom colour prefix, and it serves as raw and display text alike.
    EXPECT_EQ(text(rows[1], "pmc_mediacolor"), "Gold");
    EXPECT_EQ(shown(rows[1], "pmc_mediacolor"), "Gold");
    EXPECT_EQ(text(rows[1], "pmc_mediatype"), "plain");
    // Inches are shown with two decimals: 612 / 72 = 8.50 and 792 / 72 = 11.00. Millimetres get
    // one decimal.
    EXPECT_EQ(text(rows[1], "pmc_width_length"), "8.50 x 11.00 inch");
    EXPECT_EQ(text(rows[1], "pmc_papersize"), "Letter");
    EXPECT_EQ(text(rows[1], "pmc_tab_number"), "5");

    EXPECT_EQ(text(rows[2], "pmc_name"), "notset");
    // The dimensions are those of A4, as in the first row, but the operator flag for custom
    // dimensions overrides the match.
    EXPECT_EQ(text(rows[2], "pmc_papersize"), "pmc_papersize_custompapersize");
    EXPECT_EQ(shown(rows[2], "pmc_papersize"), "Custom size");
    EXPECT_EQ(text(rows[3], "pmc_papersize"), "pmc_papersize_custompapersize");

    // An entry without an id takes part under the name "notset", and the names follow the row
    // order.
    EXPECT_EQ(model->validMediaNames(), (std::vector<std::string>{"Gloss", "Letter inch", "notset", "Huge"}));
    EXPECT_TRUE(model->isValidMediaName("Gloss"));
    EXPECT_FALSE(model->isValidMediaName("Matte"));
    // Two models built separately from the same PPD compare equal, so equality rests on content
    // and not on identity.
    EXPECT_TRUE(model->isEqual(*QV27T4W8_CLS_MCModel::modelWithPPDObject(ppd_, bundle_)));

    // No catalog: no rows.
    use(PPD::ppdWithPPDStruct(nullptr));
    // A PPD object around a null handle is allowed and leads to an empty list, not to a failure.
    EXPECT_TRUE(QV27T4W8_CLS_MCModel::modelWithPPDObject(ppd_, bundle_)->mediacatalogList().empty());
}

TEST_F(MediaCatalogTest, PointConversions) {
    EXPECT_EQ(Factory::VH_mmInchValueStrForPoint(595.28, true), "210.0");
    EXPECT_EQ(Factory::VH_mmInchValueStrForPoint(612, false), "8.50");
    // The factor is 25.4 in single precision, which is 25.399999618530273 when widened to double.
    // Writing 25.4 as a double constant would change this result and fail the comparison.
    EXPECT_DOUBLE_EQ(Factory::VH_mmForPoint(72), 25.399999618530273);
    EXPECT_DOUBLE_EQ(Factory::VH_inchForPoint(36), 0.5);
    // From here to the end of the test the decimal separator is a comma. Display texts follow it;
    // the earlier checks run before the override so that their points are not affected.
    platform::ScopedLocaleOverride comma(true, std::string(","));
    EXPECT_EQ(Factory::VH_localizedValueForPointWithDoubleValue(595.28, true), "210,0 mm");
    EXPECT_EQ(Factory::cellForWeightString(std::string("80.5")).localizedValue(), "80,5");
}

TEST_F(MediaCatalogTest, TableControllerWritesAndFollowsTheSelection) {
    usePpd(PL::array({PL::dictionary({{"media-id", "Plain 80"}, {"media-type-details", "Recycled"}}),
                      PL::dictionary({{"media-id", "Gloss 200"}, {"media-type-details", "Labels"}})}));
    // The item's last argument lists column identifiers separated by colons.
    db_->addItem(QV27T4W8_CLS_TableItem::tableItemWithName("mediacatalog_list", val(""), true, false, 1,
                                                           "pmc_name:pmc_mediatype:pmc_papersize"));
    // The name is set before the views are loaded, because the selection is checked straight after
    // loading. The media type stays empty, so row 1 can be found by its name alone.
    plain("standardpages_mediacatalog_name", "Gloss 200");
    plain("standardpages_mediacatalog_mediatype", "");
    auto views = loadViews(
        "<views><object class=\"QV27T4W8_CLS_VHTableView\" id=\"table\" frame=\"0 0 300 100\">"
        "<attribute name=\"itemName\" type=\"string\">mediacatalog_list</attribute>"
        "<object class=\"TableColumn\" id=\"c1\"><attribute name=\"identifier\" type=\"string\">pmc_name</attribute></object>"
        "</object>"
        "<object class=\"QV27T4W8_CLS_MCTableController\" id=\"mc\">"
        "<attribute name=\"plistName\" type=\"string\">mediacatalog_standardpages</attribute>"
        "<outlet name=\"view\" ref=\"table\"/></object></views>");
    // Stops the test here when loading fails, with the loader's message; going on would
    // dereference a null table.
    ASSERT_TRUE(views.ok) << views.error;
    auto table = std::dynamic_pointer_cast<QV27T4W8_CLS_VHTableView>(views.object("table"));
    ASSERT_EQ(table->numberOfRows(), 2);
    EXPECT_EQ(table->selectedRow(), 1);

    // One click writes several items of the chosen row. The type is written although the table
    // declares a column just for the name, and it is the translated text "recycled", not the
    // catalog's "Recycled".
    table->clickRow(0);
    EXPECT_EQ(value("standardpages_mediacatalog_name"), "Plain 80");
    EXPECT_EQ(value("standardpages_mediacatalog_mediatype"), "recycled");

    // The other direction: a change in the database moves the selection without a click.
    db_->setValue(val("Gloss 200"), "standardpages_mediacatalog_name");
    EXPECT_EQ(table->selectedRow(), 1);
    // A name that no row carries clears the selection, which reads as -1, instead of leaving the
    // old row marked.
    db_->setValue(val("Vanished"), "standardpages_mediacatalog_name");
    EXPECT_EQ(table->selectedRow(), -1);
}

TEST_F(MediaCatalogTest, MediaCheckAndReset) {
    usePpd(PL::array({PL::dictionary({{"media-id", "Gloss 200"}})}));
    // The stored name is missing from the one-entry catalog from the start, so whether the check
    // complains depends on the selection type alone.
    plain("standardpages_mediacatalog_name", "Vanished");
    plain("standardpages_paperselectiontype", "manual");
    auto views = loadViews(
        "<views><object class=\"QV27T4W8_CLS_VHTextField\" id=\"type\">"
        "<attribute name=\"itemName\" type=\"string\">standardpages_paperselectiontype</attribute></object>"
        "<object class=\"QV27T4W8_CLS_SelectedMediaCheck\" id=\"check\">"
        "<attribute name=\"itemName\" type=\"string\">standardpages_mediacatalog_name</attribute>"
        "<outlet name=\"inputType\" ref=\"type\"/></object></views>");
    ASSERT_TRUE(views.ok) << views.error;
    auto check = std::dynamic_pointer_cast<QV27T4W8_CLS_SelectedMediaCheck>(views.object("check"));
    EXPECT_TRUE(check->isHidden());
    // "manual" never warns.
    EXPECT_TRUE(check->shouldCloseSuperView());
    // The same missing name now matters, because the paper is to come from the catalog: closing is
    // refused and one alert appears.
    db_->setValue(val("mediacatalog"), "standardpages_paperselectiontype");
    EXPECT_FALSE(check->shouldCloseSuperView());
    // The history was cleared in SetUp, so a count of one also proves that the "manual" call above
    // raised no alert.
    ASSERT_EQ(platform::Alert::history().size(), 1u);
    EXPECT_EQ(platform::Alert::history()[0].informativeText, "Choose a medium of the media catalog.");
    db_->setValue(val("Gloss 200"), "standardpages_mediacatalog_name");
    EXPECT_TRUE(check->shouldCloseSuperView());

    // An unknown catalog name resets the selection type.
    db_->setValue(val("Vanished"), "standardpages_mediacatalog_name");
    // Works on the database directly, without the view. The type is still "mediacatalog" from
    // above and "Vanished" is not in the catalog, so the type goes back to "manual"; the returned
    // list names the items that were changed, here just the type.
    auto reset = QV27T4W8_CLS_SelectedMediaCheck::validateMediaCatalogSettingsWithCapsDB(*db_, ppd_, bundle_);
    EXPECT_EQ(value("standardpages_paperselectiontype"), "manual");
    ASSERT_EQ(reset.size(), 1u);
    EXPECT_EQ(reset[0]->name(), "standardpages_paperselectiontype");
}

// ---- custom papers

TEST_F(MediaCatalogTest, CustomPaperTextAndSlots) {
    auto table = CustomPaperPPDStore::VH_dictFactoryDefaultTableData();
    // The index counts from 0 while the slot names count from 1, so setSlot(2, ...) changes
    // custompapersize3. The key must already be in the table, since the result of find is used
    // unchecked.
    auto setSlot = [&table](std::size_t i, const char *key, const std::string &v) {
        (*table.find(key)->mutableArray())[i] = PL(v);
    };
    // Each slot has separate width and length fields per unit, and the unit field decides which
    // pair is read. Setting the unit to point without filling the point fields would leave the
    // size to whatever the factory table holds there.
    setSlot(2, "custompapersize_unit_register", "point");
    setSlot(2, "custompapersize_width_point_register", "595.3");
    setSlot(2, "custompapersize_length_point_register", "841.9");
    setSlot(2, "custompapersize_name_register", "Pt");
    // Separators inside stored fields would break the readers.
    setSlot(4, "custompapersize_unit_register", "mm");
    // Only the width is spoiled here; the unit and the factory length of 297.0 stay usable, which
    // tells a dropped field from a dropped record.
    setSlot(4, "custompapersize_width_mm_register", "1:2");
    setSlot(5, "custompapersize_unit_register", "in;ch");
    file_ = std::make_unique<fixture::OpenedPpd>(fixture::basePpd(fixture::chunkLines("QXCustomPaperSize", table)));
    use(PPD::ppdWithPPDStruct(file_->handle()));

    auto size = QV27T4W8_CLS_PickOneItem::pickOneItemWithName("printsize", val("A4"), true, false, 1);
    for (const char *v : {"A4", "custompapersize"}) size->addElement(QV27T4W8_CLS_Element::elementWithValue(val(v)));
    db_->addItem(size);
    plain("custompapersize_setting", "");
    QV27T4W8_CLS_CustomPaperSizeLoader loader(ppd_);
    loader.updateCapsDB(*db_);
    // The second run must replace what the first one added. If it appended, the list would hold 22
    // elements instead of 12.
    loader.updateCapsDB(*db_);
    auto item = std::dynamic_pointer_cast<QV27T4W8_CLS_PickOneItem>(db_->item("printsize"));
    // Two elements of its own, A4 and custompapersize, plus ten slots. The slots follow the
    // existing two, so slot index 2 sits at 2 + 2 = 4.
    ASSERT_EQ(item->elementList().size(), 12u);
    EXPECT_EQ(item->elementList()[1]->value()->stringValue(), "custompapersize");
    EXPECT_EQ(item->elementList()[4]->value()->localizedValue(), "Pt(595.3 x 841.9 point)");

    std::string setting = value("custompapersize_setting");
    std::vector<std::string> records;
    // Every record ends with a semicolon, the last one included, so the loop stops when no further
    // one is found and ignores text after it.
    for (std::size_t at = 0, end; (end = setting.find(';', at)) != std::string::npos; at = end + 1)
        records.push_back(setting.substr(at, end - at));
    ASSERT_EQ(records.size(), 10u);
    EXPECT_EQ(records[2], "custompapersize3:point:595.3:841.9");
    // The width "1:2" would have added a field, so it is written as empty while the unit and
    // length remain.
    EXPECT_EQ(records[4], "custompapersize5:mm::297.0");
    // With an unusable unit there is no telling which size fields apply, so the width and length
    // are empty too, but the slot keeps its place in the list.
    EXPECT_EQ(records[5], "custompapersize6:::");
    // Three colons per record mean four fields: name, unit, width and length. Readers can split by
    // position even when fields are empty.
    for (const auto &r : records) EXPECT_EQ(std::count(r.begin(), r.end(), ':'), 3) << r;
}

TEST_F(MediaCatalogTest, PaperDatabase) {
    auto path = bundle_->pathForResource("papers", "plist");
    ASSERT_TRUE(path);
    auto papers = QV27T4W8_CLS_VHPaperDB::initWithURL(*path);
    platform::Rect mm = papers->printableAreaByName("a4", "mm");
    // The area leaves a margin on both sides: 210 - 2 x 4.2 = 201.6, with the left edge at 4.2.
    EXPECT_DOUBLE_EQ(mm.width(), 201.6);
    EXPECT_DOUBLE_EQ(mm.minX(), 4.2);
    platform::Rect inch = papers->printableAreaByName("a4", "inch");
    EXPECT_DOUBLE_EQ(inch.height(), 11.36);
    EXPECT_DOUBLE_EQ(papers->printableAreaByName("a4", "point").width(), 571);
    // An unknown unit, like an unknown paper below, gives a zero width and no fallback to another
    // unit.
    EXPECT_DOUBLE_EQ(papers->printableAreaByName("a4", "furlong").width(), 0);
    EXPECT_DOUBLE_EQ(papers->printableAreaByName("nosuch", "mm").width(), 0);
    // The slots are plain millimetres: ten A4 slots of the factory table.
    platform::Rect slot = papers->printableAreaByName("custompapersize7", "mm");
    EXPECT_DOUBLE_EQ(slot.width(), 210.0);
    EXPECT_DOUBLE_EQ(slot.height(), 297.0);

    // The sizes: 2100 x 2970 tenths of mm, 827 x 1169 hundredths of an inch.
    auto plist = PL::dictionary(
        {{"standard_papers",
          PL::dictionary({{"x", PL::dictionary({{"mm", PL::dictionary({{"page_width", PL::integer(2100)},
                                                                         {"page_height", "2970"}})},
                                                  {"inch", PL::dictionary({{"page_width", PL::integer(827)},
                                                                           {"page_height", PL::integer(1169)}})}})}})}});
    // Built from a property list in memory, which shows the scaling with known numbers. One height
    // is given as the text "2970" and must be read like an integer.
    QV27T4W8_CLS_VHPaperDB own(plist);
    EXPECT_DOUBLE_EQ(own.printableAreaByName("x", "mm").width(), 210);
    EXPECT_DOUBLE_EQ(own.printableAreaByName("x", "mm").height(), 297);
    EXPECT_DOUBLE_EQ(own.printableAreaByName("x", "inch").width(), 8.27);
    EXPECT_DOUBLE_EQ(own.printableAreaByName("x", "inch").height(), 11.69);
    EXPECT_DOUBLE_EQ(own.printableAreaByName("custompapersize1", "mm").width(), 0); // no custom section
}

TEST_F(MediaCatalogTest, CellSize) {
    usePpd(PL::array({PL::dictionary({{"media-id", "Big"}, {"media-x-dimension", "595"}, {"media-y-dimension", "842"}})}));
    plain("usecustomcellsize", "off");
    plain("layouttype", "standard");
    plain("layout", "4pagepersheet");
    plain("ganguptype", "single");
    plain("repeat", "");
    // The sheet size therefore comes from the custom width and length items below, 200.0 x 280.0
    // mm, and not from the A4 document size.
    plain("printsize", "custompapersize");
    plain("documentsize", "a4");
    plain("standardpages_paperselectiontype", "manual");
    plain("standardpages_mediacatalog_name", "Big");
    range("custompapersize_width_mm", 2000);
    range("custompapersize_length_mm", 2800);
    range("m_left", 100), range("m_right", 100), range("m_top", 50), range("m_bottom", 50);
    // The vertical gutter of 4.0 mm lies between columns and reduces the width; the horizontal one
    // of 6.0 mm lies between rows and reduces the length.
    range("g_vert", 40), range("g_horiz", 60);
    // The results start at 0, so the values checked after loading must have been computed.
    range("cell_w", 0), range("cell_l", 0);
    for (const char *name : {"customcellsize_width_inch", "customcellsize_length_inch"}) range(name, 0, 2);
    for (const char *name : {"customcellsize_width_point", "customcellsize_length_point"}) range(name, 0, 0);

    auto views = loadViews(
        "<views><object class=\"QV27T4W8_CLS_VHCellSizeCalculator\" id=\"calc\">"
        "<attribute name=\"itemNameCellWidth\" type=\"string\">cell_w</attribute>"
        "<attribute name=\"itemNameCellLength\" type=\"string\">cell_l</attribute>"
        "<attribute name=\"itemNameMarginTop\" type=\"string\">m_top</attribute>"
        "<attribute name=\"itemNameMarginBottom\" type=\"string\">m_bottom</attribute>"
        "<attribute name=\"itemNameMarginLeft\" type=\"string\">m_left</attribute>"
        "<attribute name=\"itemNameMarginRight\" type=\"string\">m_right</attribute>"
        "<attribute name=\"itemNameGutterHoriz\" type=\"string\">g_horiz</attribute>"
        "<attribute name=\"itemNameGutterVert\" type=\"string\">g_vert</attribute></object></views>");
    ASSERT_TRUE(views.ok) << views.error;
    auto calc = std::dynamic_pointer_cast<QV27T4W8_CLS_VHCellSizeCalculator>(views.object("calc"));
    // Two columns: (200 - 10 - 10 - 4) / 2 = 88.0 mm. Two rows for the next line: (280 - 5 - 5 -
    // 6) / 2 = 132.0 mm. No call is needed, loading the view is enough.
    EXPECT_EQ(value("cell_w"), "880");
    EXPECT_EQ(value("cell_l"), "1320");
    EXPECT_NE(value("customcellsize_width_inch"), "0");

    // "2pagepersheet": one cell per line, two per row; the calculator follows changes.
    db_->setValue(val("2pagepersheet"), "layout");
    EXPECT_EQ(value("cell_w"), "1800"); // 200 - 20
    EXPECT_EQ(value("cell_l"), "1320"); // (280 - 16) / 2

    long line = 0, row = 0;
    // The order matters: 1pagepersheet comes last and leaves cell_w at 200 - 20 = 180.0 mm, which
    // the check on the custom cell size below relies on. The first pair is spelled out to fix the
    // type of the list.
    for (auto c : {std::pair<const char *, long>{"9pagepersheet", 3}, {"16pagepersheet", 4}, {"6pagepersheet", 2},
                   {"1pagepersheet", 1}}) {
        db_->setValue(val(c.first), "layout");
        calc->getCellsPerLine(line, row);
        EXPECT_EQ(line, c.second) << c.first;
        EXPECT_EQ(row, c.second) << c.first;
    }
    // The first run of digits counts and the later 3 is ignored; a text without digits gives 0.
    EXPECT_EQ(QV27T4W8_CLS_VHCellSizeCalculator::extractNumberFromString("abc12de3"), 12);
    EXPECT_EQ(QV27T4W8_CLS_VHCellSizeCalculator::extractNumberFromString("none"), 0);

    // A custom cell size switched on: nothing is computed.
    db_->setValue(val("on"), "usecustomcellsize");
    db_->setValue(val("4pagepersheet"), "layout");
    // Had the calculator reacted to 4pagepersheet, this would be 880 again.
    EXPECT_EQ(value("cell_w"), "1800"); // the 1-up size computed last

    // Catalog media: 595 x 842 points give about 209.9 x 297.0 mm.
    db_->setValue(val("mediacatalog"), "standardpages_paperselectiontype");
    // The sheet can still be asked for while the custom cell size is on. It now comes from the
    // catalog entry: 595 x 25.4 / 72 = 209.90 and 842 x 25.4 / 72 = 297.04, hence the tolerance.
    platform::Rect catalog = calc->printableRect();
    EXPECT_NEAR(catalog.width(), 209.9, 0.05);
    EXPECT_NEAR(catalog.height(), 297.0, 0.05);
    db_->setValue(val("Gone"), "standardpages_mediacatalog_name");
    // A name that has left the catalog gives a zero width, not the size of the medium found
    // before.
    EXPECT_DOUBLE_EQ(calc->printableRect().width(), 0);
}
