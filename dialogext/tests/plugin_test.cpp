#include "controls/SwitchViewController.h"
#include "model/Metadata.h"
#include "model/PDEPanels.h"
#include "model/PDEPlugin.h"

#include "PpdFixture.h"

#include <platform/driver_identity.h>
#include <platform/locale.h>

#include <gtest/gtest.h>

namespace {

ValuePtr val(const std::string &s) { return QV27T4W8_CLS_Value::valueWithString(s); }

// A host that counts what it is asked.
class CountingHost : public platform::PpdPrintDialogHost {
  public:
    using PpdPrintDialogHost::PpdPrintDialogHost;
    bool willChangePPDOptionKeyValue(const std::string &option, const std::string &choice) override {
        asked.push_back(option + "=" + choice);
        return PpdPrintDialogHost::willChangePPDOptionKeyValue(option, choice);
    }
    std::vector<std::string> asked;
};

std::string mapLines() {
    return fixture::chunkLines("QXPsdPpdConversionMap",
                               platform::PropertyList::dictionary({{"staple", "Staple"}, {"media", "MediaType"}}));
}

struct Batches {
    void onChange(const PSDItemList &items) {
        std::string text;
        for (const auto &i : items) text += (text.empty() ? "" : " ") + i->name() + "=" + i->value()->stringValue();
        log.push_back(text);
    }
    std::vector<std::string> log;
};

// A control bound to an item, counting shouldPrint.
class BoundControl : public platform::View, public VHViewIF {
  public:
    explicit BoundControl(std::string item) : item_(std::move(item)) {}
    std::string itemName() const override { return item_; }
    bool shouldPrint() override {
        ++prints;
        return true;
    }
    int prints = 0;

  private:
    std::string item_;
};

class Box : public platform::View {
  public:
    Box() { declareClass("Box"); }
};

} // namespace

TEST(PluginStartUp, BuildsSyncsAndMakesFivePanels) {
    auto bundle = platform::Bundle::open(DIALOGEXT_BUNDLE_DIR);
    ASSERT_TRUE(bundle);
    fixture::OpenedPpd ppd(fixture::basePpd(mapLines(), bundle->resourcesPath()));
    CountingHost host(ppd.document(), std::make_shared<platform::RecordingPrinter>());
    for (bool metric : {true, false}) {
        platform::ScopedLocaleOverride locale(metric, std::nullopt);
        std::string error;
        auto plugin = platform::loadPrintDialogPlugin(bundle, &error);
        ASSERT_TRUE(plugin) << error;
        auto none = plugin->PDEPanelsForType("page setup", &host);
        EXPECT_TRUE(none.empty());
        auto context = QV27T4W8_CLS_Metadata::sharedInstance();
        auto db = context->capsDB();
        ASSERT_TRUE(db);
        EXPECT_GE(db->count(), 12u);
        EXPECT_EQ(db->item("use_metric_system")->value()->stringValue(), metric ? "yes" : "no");
        EXPECT_EQ(host.printSettings()->value(std::string(platform::kDriverKeyPrefix) + "jobname"), "");
        EXPECT_EQ(context->callback().get(), &host);
        std::size_t daemons = context->anyDaemons().size();
        EXPECT_EQ(daemons, 9u); // one refresher, six converters, two chains

        auto panels = plugin->PDEPanelsForType(platform::kPrinterPanelType, &host);
        ASSERT_EQ(panels.size(), 5u);
        const char *kinds[] = {"com.apple.print.pde.LayoutUserOptionKind", "com.apple.print.pde.ColorMatchingKind",
                               "com.apple.print.pde.PaperHandlingKind", "com.apple.print.pde.PaperFeedKind",
                               "com.apple.print.pde.CoverPageKind"};
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(panels[i]->panelKind(), kinds[i]);
            EXPECT_TRUE(panels[i]->shouldHide());
        }
        EXPECT_EQ(panels[0]->panelName(), "pdeview_layout");
        EXPECT_EQ(context->capsDB(), db); // same database on the second request
        EXPECT_EQ(context->anyDaemons().size(), daemons); // the refresher is kept, not added again
        EXPECT_TRUE(panels[3]->restoreValuesAndReturnError(nullptr));
        EXPECT_TRUE(panels[3]->saveValuesAndReturnError(nullptr));
        EXPECT_TRUE(panels[3]->shouldPrint());
        EXPECT_TRUE(panels[3]->shouldShowHelp());
        EXPECT_EQ(panels[3]->supportedPPDOptionKeys().size(), 5u);
        panels.clear();
        plugin.reset();
        // A new principal object refills the context with new containers.
        auto next = platform::loadPrintDialogPlugin(bundle, &error);
        next->PDEPanelsForType("page setup", &host);
        EXPECT_NE(QV27T4W8_CLS_Metadata::sharedInstance()->capsDB(), db);
    }
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST(MainPanel, BridgesDatabaseAndPpd) {
    fixture::OpenedPpd ppd(fixture::basePpd(mapLines()));
    auto host = std::make_shared<CountingHost>(ppd.document(), std::make_shared<platform::RecordingPrinter>());
    auto db = QV27T4W8_CLS_CapsDB::init();
    auto staple = QV27T4W8_CLS_PickOneItem::pickOneItemWithName("staple", val("Off"), true, false, 1);
    for (const char *c : {"Off", "On"}) staple->addElement(QV27T4W8_CLS_Element::elementWithValue(val(c)));
    db->addItem(staple);
    db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("media", val("Plain"), true, false, 1));
    db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("free", val("x"), true, false, 1));
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db, host, nullptr, nullptr, nullptr);
    auto panel = QV27T4W8_CLS_VarnholtPDEPanel::initWithCallback(host.get(), nullptr);
    EXPECT_TRUE(host->asked.empty()); // items already match the marked choices
    auto batches = std::make_shared<Batches>();
    db->addItemObserver(batches, &Batches::onChange);

    db->setValue(val("On"), "staple");
    EXPECT_EQ(platform::ppdMarkedChoice(host->ppdFile(), "Staple"), "On");
    // Transparency conflicts with stapling: refused, back to the marked choice.
    batches->log.clear();
    db->setValue(val("Transparency"), "media");
    EXPECT_EQ(db->item("media")->value()->stringValue(), "Plain");
    EXPECT_EQ(batches->log, (std::vector<std::string>{"media=Transparency", "media=Plain"}));
    // An unknown choice: refused, back to the marked choice.
    db->setValue(val("Glossy"), "media");
    EXPECT_EQ(db->item("media")->value()->stringValue(), "Plain");

    // The host's own changes come back; a keyword outside the map changes nothing.
    batches->log.clear();
    panel->PPDOptionKeyValueDidChange("Staple", "Off");
    EXPECT_EQ(db->item("staple")->value()->stringValue(), "Off");
    panel->PPDOptionKeyValueDidChange("Staple", "Off");
    panel->PPDOptionKeyValueDidChange("PageSize", "Letter");
    EXPECT_EQ(batches->log.size(), 1u);
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST(MainPanel, AnItemThatCannotHoldTheMarkedChoiceIsCorrectedOnce) {
    fixture::OpenedPpd ppd(fixture::basePpd(mapLines()));
    auto host = std::make_shared<CountingHost>(ppd.document(), std::make_shared<platform::RecordingPrinter>());
    auto db = QV27T4W8_CLS_CapsDB::init();
    // The item's constraint forces "Glossy", which the PPD refuses; the
    // marked "Plain" is forced off again by the constraint.
    auto media = QV27T4W8_CLS_CommonItem::commonItemWithName("media", val("Plain"), true, false, 1);
    auto force = QV27T4W8_CLS_Constraint::constraintWithFixedValue(val("Glossy"), false);
    force->addCondition(QV27T4W8_CLS_Equal::equalWithName("gate", val("on")));
    media->addConstraint(force);
    db->addItem(media);
    db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("gate", val("off"), true, false, 1));
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db, host, nullptr, nullptr, nullptr);
    auto panel = QV27T4W8_CLS_VarnholtPDEPanel::initWithCallback(host.get(), nullptr);
    testing::internal::CaptureStderr();
    db->setValue(val("on"), "gate");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), ""); // ends without the delivery limit
    EXPECT_EQ(db->item("media")->value()->stringValue(), "Glossy");
    EXPECT_EQ(platform::ppdMarkedChoice(host->ppdFile(), "MediaType"), "Plain");
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST(MainPanel, ARefusedChoiceWithoutAMarkedOneEndsAtTheDefault) {
    // The default names no choice, so libcups marks nothing for the option.
    fixture::OpenedPpd ppd(fixture::basePpd(
        fixture::chunkLines("QXPsdPpdConversionMap", platform::PropertyList::dictionary({{"tray", "QXTray"}})) +
        "*OpenUI *QXTray/Tray: PickOne\n*DefaultQXTray: Missing\n*QXTray Upper/Upper: \"\"\n*CloseUI: *QXTray\n"));
    ASSERT_TRUE(ppd.handle()) << ppd.error();
    ASSERT_FALSE(platform::ppdMarkedChoice(ppd.handle(), "QXTray"));
    auto host = std::make_shared<CountingHost>(ppd.document(), std::make_shared<platform::RecordingPrinter>());
    auto db = QV27T4W8_CLS_CapsDB::init();
    db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("tray", val("Bogus"), true, false, 1));
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db, host, nullptr, nullptr, nullptr);
    auto panel = QV27T4W8_CLS_VarnholtPDEPanel::initWithCallback(host.get(), nullptr);
    testing::internal::CaptureStderr();
    db->setValue(val("Lower"), "tray");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(db->item("tray")->value()->stringValue(), "Bogus");
    EXPECT_FALSE(platform::ppdMarkedChoice(host->ppdFile(), "QXTray"));
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST(SimplePanel, SummaryAndPrintPreparation) {
    auto db = QV27T4W8_CLS_CapsDB::init();
    db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("staple", val("on"), true, false, 1));
    db->addItem(QV27T4W8_CLS_RangeItem::rangeItemWithName("margin", val("125"), true, false, 1, 0, 1000, 1, 1));
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db, nullptr, nullptr, nullptr, nullptr);
    QV27T4W8_CLS_SimplePDEPanel panel(nullptr, nullptr, "Layout", "kind", "NoSuchView");
    auto root = std::make_shared<platform::View>();
    auto plain = std::make_shared<platform::View>();
    auto box = std::make_shared<Box>();
    auto a = std::make_shared<BoundControl>("staple");
    auto b = std::make_shared<BoundControl>("margin");
    auto twice = std::make_shared<BoundControl>("staple");
    auto boxed = std::make_shared<BoundControl>("staple");
    auto unknown = std::make_shared<BoundControl>("absent");
    plain->addSubview(a);
    plain->addSubview(b);
    plain->addSubview(twice);
    box->addSubview(boxed);
    root->addSubview(plain);
    root->addSubview(box);
    root->addSubview(unknown);
    panel.setView(root);
    platform::ScopedLocaleOverride dot(std::nullopt, std::string("."));
    auto summary = panel.summaryInfo();
    EXPECT_EQ(summary, (std::vector<std::pair<std::string, std::string>>{{"margin", "12.5"}, {"staple", "on"}}));
    EXPECT_TRUE(panel.shouldPrint());
    EXPECT_EQ(a->prints, 1);
    EXPECT_EQ(twice->prints, 1);
    EXPECT_EQ(boxed->prints, 0); // inside a box: not reached
    EXPECT_EQ(unknown->prints, 1);
    EXPECT_TRUE(panel.restoreValuesAndReturnError(nullptr));
    EXPECT_TRUE(panel.supportedPPDOptionKeys().empty());
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
}
