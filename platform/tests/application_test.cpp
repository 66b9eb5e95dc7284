/*
 * Drives the user interface layer without a display: simulated clicks and typing, modal runs,
 * alerts and file panels, then view geometry and text measuring. The application, alerts and file
 * panels keep process-wide state, so the tests that use them share a fixture that resets drivers,
 * responders and histories. Code that would wait for a person is given a callback instead: a modal
 * driver operates the window, and a responder answers an alert or panel. What happened is then
 * read from return values and from the recorded histories.
 */
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/help.h"
#include "platform/notifications.h"
#include "platform/view_resource.h"
#include "test_support.h"

using namespace platform;

namespace {

// A window with two fields and a button, as a panel would have them.
struct Panel {
    std::shared_ptr<Window> window = Window::make(Rect(0, 0, 300, 200), "Panel");
    std::shared_ptr<TextField> first = std::make_shared<TextField>();
    std::shared_ptr<TextField> second = std::make_shared<TextField>();
    std::shared_ptr<Button> button = std::make_shared<Button>();
    Panel() {
        first->setFrame(Rect(10, 150, 120, 22));
        second->setFrame(Rect(10, 100, 120, 22));
        button->setFrame(Rect(200, 20, 80, 24));
        // The three frames do not overlap, so a click inside one of them can only mean that
        // control.
        for (auto v : std::vector<std::shared_ptr<View>>{first, second, button}) window->contentView()->addSubview(v);
    }
};

// Runs after each test, failed ones included. Drivers and responders may hold references to a
// test's local variables and would dangle if they stayed installed.
class ApplicationTest : public ::testing::Test {
  protected:
    void TearDown() override {
        Application::shared().setModalDriver(nullptr);
        Alert::setResponder(nullptr);
        Alert::clearHistory();
        FilePanel::setResponder(nullptr);
        FilePanel::clearHistory();
    }
};

// While a field is edited, a click on it lands on the editor that lies on top, nested as field,
// ClipView, TextView. Once the edit ends, the same click hits the field itself.
TEST_F(ApplicationTest, AnEditedFieldHitsItsEditorInAClipView) {
    Panel p;
    p.first->typeText("12,5");
    ASSERT_TRUE(p.first->isEditing());
    auto hit = Application::shared().click(p.first);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit, p.first->currentEditor());
    EXPECT_EQ(hit->className(), "TextView");
    EXPECT_EQ(hit->superview()->className(), "ClipView");
    EXPECT_EQ(hit->superview()->superview(), p.first);
    EXPECT_EQ(p.window->firstResponder(), p.first->currentEditor());

    // Ending the edit takes the editor away and keeps the text.
    p.first->endEditing();
    EXPECT_FALSE(p.first->isEditing());
    EXPECT_EQ(p.first->stringValue(), "12,5");
    EXPECT_EQ(Application::shared().click(p.first), p.first);
}

TEST_F(ApplicationTest, TextNotificationsAndOneEditorAtATime) {
    Panel p;
    auto listener = std::make_shared<Object>();
    std::vector<std::string> heard;
    NotificationCenter::defaultCenter().addObserver(listener, "", p.first, [&](const Notification &n) {
        heard.push_back(n.name);
    });
    // typeText sets the whole text and does not append: after "a" and "ab" the field holds "ab",
    // not "aab". Each call counts as one change.
    p.first->typeText("a");
    p.first->typeText("ab");
    p.second->typeText("x"); // the shared editor moves: the first field's edit ends
    EXPECT_EQ(heard, (std::vector<std::string>{kControlTextDidChange, kControlTextDidChange,
                                               kControlTextDidEndEditing}));
    EXPECT_EQ(p.first->stringValue(), "ab");
    EXPECT_TRUE(p.second->isEditing());
    p.second->setEnabled(false);
    // A field that is not editable ignores typing, so the text from the first edit must survive
    // the next call.
    p.first->setEditable(false);
    p.first->typeText("refused");
    EXPECT_EQ(p.first->stringValue(), "ab");
    // The observer writes to heard by reference, so it has to be gone from the shared centre
    // before this test returns.
    NotificationCenter::defaultCenter().removeObserver(listener.get());
}

TEST_F(ApplicationTest, TheMonitorRunsBeforeTheClickedControl) {
    Panel p;
    std::vector<std::string> order;
    // A local class cannot use the test's local variables, so the list is handed in as a pointer.
    // The caller's list must outlive the target.
    struct Target : Object {
        std::vector<std::string> *order;
        explicit Target(std::vector<std::string> *o) : order(o) {
            addMethod("pressed:", [this](const Value &) {
                order->push_back("action");
                return Value();
            });
        }
    };
    auto target = std::make_shared<Target>(&order);
    p.button->setTarget(target);
    p.button->setAction("pressed:");
    Application &app = Application::shared();
    // One monitor for both buttons. The returned token is what removeMonitor() needs later, and
    // the lambda refers to locals, so it must be removed within this test.
    const int token = app.addLocalMonitorForEvents(kLeftMouseDownMask | kRightMouseDownMask, [&](const Event &e) {
        // The monitor sees the window and the place, and commits the edit.
        auto win = e.window.lock();
        // Looks up the control from the event's location, which shows that the monitor can find
        // the target before the click is delivered.
        auto hit = win->contentView()->hitTest(e.locationInWindow);
        order.push_back(std::string("monitor:") + (hit ? hit->className() : "none"));
        p.first->endEditing();
        // True lets the event go on to the control; the last monitor in this test returns false to
        // stop it.
        return true;
    });
    // Starts an edit that only the monitor ends, which the isEditing() check further down
    // confirms.
    p.first->typeText("draft");
    app.click(p.button);
    // The point lies in the button's frame, x 200 to 280 and y 20 to 44, so the monitor reports
    // Button although no action follows.
    app.sendMouseDown(p.window, Point{250, 30}, true); // right button: no action
    app.removeMonitor(token);
    app.click(p.button);
    // The left click gives the first two entries, the right click the third. The last click comes
    // after the monitor was removed and adds an action only.
    EXPECT_EQ(order, (std::vector<std::string>{"monitor:Button", "action", "monitor:Button", "action"}));
    EXPECT_FALSE(p.first->isEditing());

    const int stop = app.addLocalMonitorForEvents(kLeftMouseDownMask, [](const Event &) { return false; });
    EXPECT_FALSE(app.click(p.button)); // a monitor may swallow the event
    app.removeMonitor(stop);
}

// Goes through the ways a modal run can end: no driver, a driver that closes the window, nested
// runs, a driver that does nothing and one that reopens its own window. After the finished runs
// the depth must be back at 0.
TEST_F(ApplicationTest, ModalRuns) {
    Application &app = Application::shared();
    auto controller = std::make_shared<WindowController>();
    ASSERT_TRUE(controller->loadWindow("dialog", test_data("views"))) << controller->error();
    auto window = controller->window();

    // Turns closing the window into the end of the run. The code 7 is an arbitrary value that can
    // be recognised when the run returns it.
    struct Closer : WindowDelegate {
        void windowWillClose(Window &) override { Application::shared().stopModalWithCode(7); }
    };
    auto closer = std::make_shared<Closer>();
    window->setDelegate(closer);

    // No driver: the run ends at once and says so.
    EXPECT_EQ(app.runModalForWindow(window), kModalResponseAbort);
    EXPECT_NE(app.lastModalNote().find("no driver"), std::string::npos);

    // A driver operates the controls, shows an alert and closes the window.
    long alertAnswer = 0;
    std::string checkState;
    // Picks the last button by index. The alert below has two, "ok" and "cancel", so the answer is
    // 1, which comes back as the second button's return code.
    Alert::setResponder([](const Alert &a) { return a.buttons().size() - 1; });
    app.setModalDriver([&](Window &w) {
        EXPECT_EQ(app.modalWindow().get(), &w);
        EXPECT_EQ(app.keyWindow().get(), &w);
        // The cast is unchecked, so the second sub-view in the dialog resource must be a button.
        // Reordering that file breaks this line.
        auto check = std::static_pointer_cast<Button>(w.contentView()->subviews()[1]);
        check->performClick();
        checkState = check->state() == kStateOn ? "on" : "off";
        auto alert = Alert::withMessage("dialog_warning", "ok", "cancel", "", "too long");
        alert->setIcon(Image::named(kImageCaution));
        alertAnswer = alert->runModal();
        // Closing calls the delegate, which stops the run with 7; the driver itself never calls
        // stop.
        w.close();
    });
    EXPECT_EQ(app.runModalForWindow(window), 7);
    // One click must have turned the check box on, so it has to start in the off state.
    EXPECT_EQ(checkState, "on");
    EXPECT_EQ(alertAnswer, kAlertSecondButtonReturn);
    ASSERT_EQ(Alert::history().size(), 1u);
    const Alert::Record &r = Alert::history()[0];
    EXPECT_EQ(r.messageText, "dialog_warning");
    EXPECT_EQ(r.buttons, (std::vector<std::string>{"ok", "cancel"}));
    EXPECT_EQ(r.informativeText, "too long");
    EXPECT_EQ(r.icon, kImageCaution);
    EXPECT_TRUE(window->isClosed());
    EXPECT_EQ(app.modalDepth(), 0);

    // Nested runs stop the innermost; a driver that never stops ends too.
    auto inner = Window::make(Rect(0, 0, 100, 100), "Inner");
    long innerCode = 0;
    // The same driver serves both windows. The outer run starts the inner one at depth 2, which
    // stops with OK; control returns to the outer branch, whose stopModal() ends the outer run
    // with the plain stop code.
    app.setModalDriver([&](Window &w) {
        if (&w == window.get()) {
            innerCode = app.runModalForWindow(inner);
            app.stopModal();
        } else if (app.modalDepth() == 2) {
            app.stopModalWithCode(kModalResponseOK);
        }
    });
    EXPECT_EQ(app.runModalForWindow(window), kModalResponseStop);
    EXPECT_EQ(innerCode, kModalResponseOK);
    // The driver returns without stopping the run. The run must then end as aborted and not wait,
    // with a note that gives the reason.
    app.setModalDriver([](Window &) {});
    EXPECT_EQ(app.runModalForWindow(inner), kModalResponseAbort);
    EXPECT_NE(app.lastModalNote().find("did not stop"), std::string::npos);

    // A driver that opens its own window again cannot recurse for ever.
    app.setModalDriver([&](Window &w) { app.runModalForWindow(std::static_pointer_cast<Window>(w.shared_from_this())); });
    // The test finishing at all shows that the recursion is cut off. The depth check then confirms
    // that each nested level was unwound.
    EXPECT_EQ(app.runModalForWindow(inner), kModalResponseAbort);
    EXPECT_EQ(app.modalDepth(), 0);
}

TEST_F(ApplicationTest, AlertsAndPanelsWithoutResponders) {
    auto alert = std::make_shared<Alert>();
    alert->setMessageText("confirm_delete");
    alert->addButton("ok");
    alert->addButton("cancel");
    alert->setWidth(600);
    // Without a responder an alert answers with its first button, here "ok".
    EXPECT_EQ(alert->runModal(), kAlertFirstButtonReturn);
    EXPECT_EQ(Alert::history().back().width, 600);

    auto save = FilePanel::savePanel();
    save->allowedFileTypes = {"jdf"};
    save->nameFieldValue = "ticket.jdf";
    // Without a responder a panel behaves as if cancelled, unlike an alert, which takes its first
    // button.
    EXPECT_EQ(save->runModal(), kModalResponseCancel);
    // Answers save panels with a path made from the suggested name and gives open panels nothing,
    // which counts as cancel.
    FilePanel::setResponder([](const FilePanel &p) -> std::optional<std::string> {
        return p.kind() == FilePanel::Kind::Save ? std::optional<std::string>("/tmp/" + p.nameFieldValue)
                                                 : std::nullopt;
    });
    EXPECT_EQ(save->runModal(), kModalResponseOK);
    EXPECT_EQ(save->path(), "/tmp/ticket.jdf");
    EXPECT_EQ(FilePanel::openPanel()->runModal(), kModalResponseCancel);
    // The save panel ran twice and the open panel once. Index 1 is therefore the second save run,
    // which still has its list of allowed types.
    ASSERT_EQ(FilePanel::history().size(), 3u);
    EXPECT_EQ(FilePanel::history()[1].allowedFileTypes, std::vector<std::string>{"jdf"});
}

TEST(ViewTreeTest, GeometryKeyViewsAndAccessibility) {
    auto root = std::make_shared<View>(Rect(0, 0, 200, 100));
    auto box = std::make_shared<View>(Rect(50, 20, 100, 60));
    auto inner = std::make_shared<Button>();
    inner->setFrame(Rect(10, 10, 30, 20));
    root->addSubview(box);
    box->addSubview(inner);
    // Each level subtracts its origin: (65,35) is (15,15) in box, which lies inside inner's 10 to
    // 40 by 10 to 30. (55,25) is (5,5) in box and misses inner, so box itself is hit.
    EXPECT_EQ(root->hitTest(Point{65, 35}), inner);
    EXPECT_EQ(root->hitTest(Point{55, 25}), box);
    EXPECT_FALSE(root->hitTest(Point{250, 35}));
    inner->setHidden(true);
    EXPECT_EQ(root->hitTest(Point{65, 35}), box);
    EXPECT_TRUE(inner->isHiddenOrHasHiddenAncestor());
    // Going up adds the origins: x is 1 + 10 + 50 = 61. The next line converts the same point from
    // the other side, with y as 2 + 10 + 20 = 32.
    EXPECT_EQ(inner->convertPointToView(Point{1, 2}, root.get()).x, 61);
    EXPECT_EQ(root->convertPointFromView(Point{1, 2}, inner.get()).y, 32);

    // Clears marks left by building the tree, so that the count below covers only the one
    // rectangle added next.
    box->clearDisplayMarks();
    box->setNeedsDisplayInRect(Rect(0, 0, 5, 5));
    EXPECT_TRUE(box->needsDisplay());
    ASSERT_EQ(box->dirtyRects().size(), 1u);

    inner->setNextKeyView(box);
    // Setting the next key view must also set the link back, which is checked on box.
    EXPECT_EQ(inner->nextKeyView(), box);
    EXPECT_EQ(box->previousKeyView(), inner);

    auto label = TextField::makeLabel("Copies:");
    // The override is written through the accessibility element and read back through the label.
    // An attribute that was not overridden reads as none.
    label->accessibilityElement()->setAccessibilityOverride(kAccessibilityRole, Value(kAccessibilityStaticTextRole));
    EXPECT_EQ(label->accessibilityOverride(kAccessibilityRole).toString(), kAccessibilityStaticTextRole);
    EXPECT_TRUE(label->accessibilityOverride(kAccessibilityTitle).isNone());

    // A sub-view outlives its superview safely.
    std::weak_ptr<View> weakBox = box;
    // The local box and its place in root are what keep the view alive. It must expire although
    // inner still names it as next key view, so that link may not own it. Its child inner then
    // reports no superview.
    box.reset();
    root.reset();
    EXPECT_TRUE(weakBox.expired());
    EXPECT_FALSE(inner->superview());
}

TEST(TextMeasureTest, SizesOfTexts) {
    const Font font = Font::system(13);
    const double line = default_line_height(font);
    EXPECT_GT(line, 13);
    EXPECT_EQ(measure_text("", font).width, 0);
    EXPECT_EQ(measure_text("", font).height, 0);
    // The texts differ by one empty line, so their heights must differ by one line height: empty
    // lines count.
    EXPECT_NEAR(measure_text("a\n\na", font).height - measure_text("a\na", font).height, line, 0.01);
    EXPECT_NEAR(measure_text("a", font).height, line, 0.01);
    const double wide = measure_text("a long line without breaks", font).width;
    // A width limit caps the result at exactly 50 instead of returning the natural width.
    EXPECT_EQ(measure_text("a long line without breaks", font, 50).width, 50);
    EXPECT_NEAR(measure_text("a long line without breaks", font, 1000).height, line, 0.01); // no word wrap
    EXPECT_GT(wide, measure_text("a long", font).width);
    // Doubling the font size should about double the width. The factor 1.9 leaves room for
    // rounding of glyph widths.
    EXPECT_GT(measure_text("abc", Font::system(26)).width, 1.9 * measure_text("abc", font).width);

    // Needs the DejaVu Sans family to be installed on the machine that runs the test.
    EXPECT_TRUE(Font::named("DejaVu Sans", 12));
    EXPECT_FALSE(Font::named("No Such Family Anywhere", 12));
    EXPECT_FALSE(Font::named("", 12));
    EXPECT_TRUE(font.covers(U'A'));
    // U+F041 lies in Unicode's private use area, where an ordinary text font is expected to have
    // no glyph.
    EXPECT_FALSE(font.covers(0xF041));
}

} // namespace
