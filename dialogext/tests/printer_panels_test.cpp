// The five printer panels loaded from the bundle's views over a queue PPD:
// every bound control shows the database's value, follows a change, and
// names its item in words; each panel is kept as a picture.
#include "controls/VHCheckBox.h"
#include "controls/VHLabel.h"
#include "controls/VHPopUpButton.h"
#include "controls/VHTextField.h"
#include "model/Metadata.h"
#include "model/PDEPanels.h"

#include "PpdFixture.h"

#include <platform/drawing.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

ValuePtr val(const std::string &s) { return QV27T4W8_CLS_Value::valueWithString(s); }

// Visits a view before its subviews, depth first, and does nothing for a null view. The callback
// gets the bare object type, so each caller casts to the control class it wants.
void eachView(const std::shared_ptr<platform::View> &view, const std::function<void(const platform::ObjectRef &)> &fn) {
    if (!view) return;
    fn(view);
    for (const auto &sub : view->subviews()) eachView(sub, fn);
}

// What a bound control shows of its item, as the item's value text.
std::string shownValue(const platform::ObjectRef &view) {
    // A pop-up is read through the element behind its selected entry, since the entry's title is
    // wording and the database holds the value. "(none)" stands for no element or an element
    // without a value. It is not empty, so such a pop-up is still counted and compared.
    if (auto popUp = std::dynamic_pointer_cast<QV27T4W8_CLS_VHPopUpButton>(view)) {
        auto element = QV27T4W8_CLS_RepresentedElement::elementOfEntry(popUp->selectedItem());
        return element && element->value() ? element->value()->stringValue() : "(none)";
    }
    // Database items of this kind hold the texts "on" and "off", so the state is turned into the
    // same words. A state other than on reads as "off".
    if (auto box = std::dynamic_pointer_cast<QV27T4W8_CLS_VHCheckBox>(view))
        return box->state() == platform::kStateOn ? "on" : "off";
    if (auto field = std::dynamic_pointer_cast<QV27T4W8_CLS_VHTextField>(view)) return field->stringValue();
    // Empty text means that there is nothing to compare, and the first test skips the object on
    // it.
    return "";
}

// The fallback differs from the "(none)" of shownValue, so a pop-up with no selection never
// matches an item that is missing.
std::string itemValue(const std::string &name) {
    auto item = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB()->item(name);
    return item && item->value() ? item->value()->stringValue() : "(no item)";
}

// Loads the plugin afresh for each test. The panels get the host as a bare pointer, so host_ has
// to outlive them; TearDown clears the panels while host_ is still held.
class PrinterPanels : public ::testing::Test {
  protected:
    void SetUp() override {
        bundle_ = platform::Bundle::open(DIALOGEXT_BUNDLE_DIR);
        ASSERT_TRUE(bundle_);
        ppd_ = std::make_unique<fixture::OpenedPpd>(fixture::basePpd("", bundle_->resourcesPath()));
        // A failed ASSERT ends SetUp at once and the test body is then not run, but TearDown still
        // is, so TearDown has to cope with members that were never filled.
        ASSERT_TRUE(ppd_->handle()) << ppd_->error();
        host_ = std::make_unique<platform::PpdPrintDialogHost>(ppd_->document(),
                                                                std::make_shared<platform::RecordingPrinter>());
        std::string error;
        plugin_ = platform::loadPrintDialogPlugin(bundle_, &error);
        ASSERT_TRUE(plugin_) << error;
        panels_ = plugin_->PDEPanelsForType(platform::kPrinterPanelType, host_.get());
        ASSERT_EQ(panels_.size(), 5u);
    }
    void TearDown() override {
        // The panels go before the plugin that made them. Metadata is shared by the whole process,
        // so it is emptied last to keep one test's database out of the next.
        panels_.clear();
        plugin_.reset();
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    // Gives null when the panel is not built on the common base class; an index past the last
    // panel throws from at().
    std::shared_ptr<platform::View> view(std::size_t panel) {
        auto base = std::dynamic_pointer_cast<QV27T4W8_CLS_PDEPanelBase>(panels_.at(panel));
        return base ? base->panelView() : nullptr;
    }
    std::shared_ptr<platform::Bundle> bundle_;
    std::unique_ptr<fixture::OpenedPpd> ppd_;
    std::unique_ptr<platform::PpdPrintDialogHost> host_;
    std::shared_ptr<platform::PrintDialogPlugin> plugin_;
    std::vector<std::shared_ptr<platform::PrintDialogPanel>> panels_;
};

TEST_F(PrinterPanels, EachPanelShowsAndFollowsTheDatabase) {
    // The test never fills Metadata itself, so the database found here is the one SetUp left
    // behind.
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    ASSERT_TRUE(db);
    // Set before the views load, so that the controls start from them.
    for (auto [item, value] : {std::pair{"layout", "4pagepersheet"}, {"duplex", "longedgeleftortoporright"},
                               {"color_setting", "color"}, {"standardpages_mediatype", "plain"}, {"trimming", "on"}})
        ASSERT_TRUE(db->setValue(val(value), item)) << item;
    const char *pictures[] = {"layout", "colour", "paper", "professional_settings", "version"};
    // Least number of bound controls per panel, in the order of the pictures. Without it a panel
    // whose controls were no longer found would pass with nothing compared. The version panel
    // needs none.
    const std::size_t atLeast[] = {9, 5, 7, 5, 0};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(pictures[i]);
        auto root = view(i);
        ASSERT_TRUE(root);
        std::size_t bound = 0;
        eachView(root, [&](const platform::ObjectRef &object) {
            auto control = std::dynamic_pointer_cast<VHViewIF>(object);
            // Labels are bound too but show their item's wording instead of its value. They are
            // checked for not showing the raw key, and are left out of the count.
            if (!control || std::dynamic_pointer_cast<QV27T4W8_CLS_VHLabel>(object)) {
                if (auto label = std::dynamic_pointer_cast<QV27T4W8_CLS_VHLabel>(object)) {
                    EXPECT_NE(label->stringValue(), label->itemName()) << "a label shows its item's key";
                }
                return;
            }
            if (shownValue(object).empty()) return; // the special-pages table
            ++bound;
            EXPECT_EQ(shownValue(object), itemValue(control->itemName())) << control->itemName();
            // A check box carries its own title, so the wording check made for labels is repeated
            // on it.
            if (auto box = std::dynamic_pointer_cast<QV27T4W8_CLS_VHCheckBox>(object)) {
                EXPECT_NE(box->title(), box->itemName());
            }
        });
        EXPECT_GE(bound, atLeast[i]);
        EXPECT_TRUE(platform::write_view_png(
            *root, std::string(DIALOGEXT_PICTURES_DIR) + "/panel_" + pictures[i] + ".png"));
    }

    // A change after loading reaches the controls bound to it.
    ASSERT_TRUE(db->setValue(val("2pagepersheet"), "layout"));
    ASSERT_TRUE(db->setValue(val("off"), "trimming"));
    for (std::size_t i : {0u, 3u})
        eachView(view(i), [&](const platform::ObjectRef &object) {
            auto control = std::dynamic_pointer_cast<VHViewIF>(object);
            // Labels bound to the same items are passed over, because their text does not follow
            // the value.
            if (control && (control->itemName() == "layout" || control->itemName() == "trimming") &&
                !std::dynamic_pointer_cast<QV27T4W8_CLS_VHLabel>(object)) {
                EXPECT_EQ(shownValue(object), control->itemName() == "layout" ? "2pagepersheet" : "off");
            }
        });

    // The summary names the items as the labels do.
    auto summary = panels_[0]->summaryInfo();
    // Looking up a missing name with [] adds an empty string, so a lost entry shows up as a failed
    // comparison and not as an exception.
    std::map<std::string, std::string> byName(summary.begin(), summary.end());
    EXPECT_EQ(byName["Pages per sheet"], "2pagepersheet");
    EXPECT_EQ(byName.count("layout"), 0u);
}

TEST_F(PrinterPanels, VersionPanelShowsTheDriverText) {
    std::string text;
    // The text stays empty when no text view is found, and both searches below then fail.
    eachView(view(4), [&](const platform::ObjectRef &object) {
        if (auto textView = std::dynamic_pointer_cast<platform::TextView>(object)) text = textView->string();
    });
    EXPECT_NE(text.find("Dialogext print dialog extension"), std::string::npos);
    EXPECT_NE(text.find("Version: 1.4.2"), std::string::npos);
}

} // namespace
