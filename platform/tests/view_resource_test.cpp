/*
 * Builds object trees from XML view descriptions, read from files or from text in memory, and
 * checks what comes out: attributes, outlets, actions, awakening and error messages. The fixture's
 * tests load files under the test data directory, and several of them create a view class that
 * stores what the loader hands it. That class also writes to one process-wide log as it awakes, so
 * each fixture test begins by registering the class and clearing the log. The last test loads from
 * text and needs neither.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/controls.h"
#include "platform/view_resource.h"
#include "test_support.h"

using namespace platform;

namespace {

// The log lives outside the views because the order across objects matters, and a single view
// could not show it.
std::vector<std::string> &awake_log() {
    static std::vector<std::string> log;
    return log;
}

// A view that takes an attribute of every type and records its awakening.
class Probe : public View {
  public:
    // The plain attributes share one setter body that appends to the same list. The key is
    // captured by value, so each closure keeps its own name after the loop variable has moved on.
    Probe() {
        declareClass("Probe");
        for (const char *key : {"text", "count", "ratio", "flag", "tint", "spot", "extent", "area", "nothing"})
            addAttribute(
                key, [this, key](const Value &v) { values.emplace_back(key, v); }, nullptr);
        addAttribute(
            "partner", [this](const Value &v) { partner = v.as<View>(); }, nullptr);
        addAttribute(
            "owner", [this](const Value &v) { owner = v.toObject(); }, nullptr);
        // The sender is kept so that a test can compare it with the control it clicked; the action
        // itself has no result and returns an empty value.
        addMethod("confirm:", [this](const Value &sender) {
            confirmedBy = sender.toObject();
            return Value();
        });
    }
    void awakeFromNib() override {
        // Every outlet is set before any object awakes.
        awake_log().push_back(className() + (partner.lock() || owner.lock() ? "+outlets" : ""));
        ++awakened;
    }
    // The first value recorded for a key wins. A key that was never set gives the string "unset",
    // so a missing setter call cannot pass for the null value expected of "nothing".
    Value value(const std::string &key) const {
        for (const auto &kv : values)
            if (kv.first == key) return kv.second;
        return Value("unset");
    }
    std::vector<std::pair<std::string, Value>> values;
    // The references are weak, so views pointing at each other do not keep each other alive; a
    // test must hold the target itself for lock() to find it.
    std::weak_ptr<View> partner;
    WeakObject owner;
    WeakObject confirmedBy;
    int awakened = 0;
};

class ViewResourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        register_class<Probe>("Probe");
        awake_log().clear();
    }
};

TEST_F(ViewResourceTest, LoadsEveryAttributeTypeOutletAndAction) {
    // Held in a local for the whole test, since the probe refers to it only weakly and is asked
    // for it after loading.
    auto owner = std::make_shared<ViewController>();
    ViewResource r = load_view_resource(test_data("views/panel.view"), owner);
    ASSERT_TRUE(r.ok) << r.error;
    auto probe = r.object("probe");
    auto p = std::dynamic_pointer_cast<Probe>(probe);
    ASSERT_TRUE(p);

    struct Case {
        const char *key;
        Value expected;
    } cases[] = {
        {"text", Value("Stamp")},
        {"count", Value(-42LL)},
        {"ratio", Value(2.5)},
        {"flag", Value(true)},
        {"tint", Value(Color{1, 0, 0, 0.5})},
        {"spot", Value(Point{3, 4})},
        {"extent", Value(Size{5, 6})},
        {"area", Value(Rect(1, 2, 3, 4))},
        {"nothing", Value()},
    };
    for (const Case &c : cases) EXPECT_EQ(p->value(c.key), c.expected) << c.key;

    EXPECT_EQ(p->frame(), Rect(10, 150, 100, 20));
    EXPECT_EQ(p->partner.lock(), r.object("second"));
    EXPECT_EQ(p->owner.lock(), owner);
    EXPECT_EQ(owner->view(), r.object("root"));
    ASSERT_EQ(r.topLevelObjects.size(), 2u);
    EXPECT_EQ(owner->view()->subviews().size(), 4u);
    EXPECT_EQ(p->superview(), owner->view());

    // The action reaches its target with the control as sender.
    auto ok = r.object("ok")->self<Button>();
    ok->performClick();
    EXPECT_EQ(p->confirmedBy.lock(), ok);

    // Nested menu entries with their attributes.
    auto menu = r.object("menu")->self<PopUpButton>();
    // A wrong count must stop the test here, because the items are dereferenced next.
    ASSERT_EQ(menu->numberOfItems(), 2);
    EXPECT_EQ(menu->itemAtIndex(0)->representedObject(), Value("a4"));
    EXPECT_TRUE(menu->itemAtIndex(1)->isHidden());
}

TEST_F(ViewResourceTest, AwakesEachObjectOnceInDocumentOrderAfterAllOutlets) {
    ViewResource r = load_view_resource(test_data("views/panel.view"), std::make_shared<ViewController>());
    ASSERT_TRUE(r.ok) << r.error;
    // Only the first probe has an outlet set; the other two log the bare class name.
    EXPECT_EQ(awake_log(), (std::vector<std::string>{"Probe+outlets", "Probe", "Probe"}));
    for (const char *id : {"probe", "second", "controller"})
        EXPECT_EQ(std::dynamic_pointer_cast<Probe>(r.object(id))->awakened, 1) << id;
}

TEST_F(ViewResourceTest, BadResourcesLoadNothingAndSayWhy) {
    struct Case {
        const char *file;
        const char *message;
    } cases[] = {
        {"views/unknown_class.view", "line 4: unknown class \"NoSuchWidget\""},
        {"views/malformed.view", "malformed XML"},
        {"views/unknown_attribute.view", "class \"Button\" has no attribute \"colour\""},
        {"views/bad_value.view", "attribute \"tag\": not an integer: \"12abc\""},
        {"views/dangling_outlet.view", "outlet \"nextKeyView\" names no object \"missing\""},
        {"views/no_such_file.view", "no such file"},
    };
    for (const Case &c : cases) {
        ViewResource r = load_view_resource(test_data(c.file), nullptr);
        EXPECT_FALSE(r.ok) << c.file;
        EXPECT_NE(r.error.find(c.file), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
        EXPECT_TRUE(r.topLevelObjects.empty());
    }
    // The log only grows during a test, so one look after the loop covers all the failed loads.
    EXPECT_TRUE(awake_log().empty());
}

TEST_F(ViewResourceTest, ControllersLoadByPlainNameOnly) {
    const std::string bundle = test_data("bundle");
    struct Case {
        // A std::string rather than a C string, so that the name with an embedded NUL keeps its
        // full 8 characters; cut at the NUL it would read "inside", which is found.
        std::string name;
        bool found;
    } cases[] = {
        {"inside", true},      {"../outside", false}, {"", false},
        {".hidden", false},    {std::string("inside\0x", 8), false}, {"missing", false},
    };
    for (const Case &c : cases) {
        // A new controller for each case, so a view loaded by an earlier name cannot satisfy or
        // spoil the null check.
        auto controller = std::make_shared<ViewController>();
        EXPECT_EQ(controller->loadView(c.name, bundle), c.found) << c.name;
        EXPECT_EQ(controller->view() != nullptr, c.found);
        if (!c.found) {
            EXPECT_FALSE(controller->error().empty());
        }
    }
    // The file named by "../outside" does exist.
    EXPECT_TRUE(load_view_resource(test_data("outside.view"), nullptr).ok);
    EXPECT_EQ(find_resource(bundle, "../outside", kViewResourceType), "");
}

TEST_F(ViewResourceTest, WindowControllerTakesTheWindowOutlet) {
    auto controller = std::make_shared<WindowController>();
    ASSERT_TRUE(controller->loadWindow("dialog", test_data("views"))) << controller->error();
    auto window = controller->window();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title(), "Settings");
    EXPECT_EQ(window->contentView()->subviews().size(), 3u);
    EXPECT_EQ(window->contentView()->subviews()[0]->window(), window);
}

} // namespace

namespace {

TEST(ViewResourceTextTest, TextsLoadLikeFiles) {
    struct Case {
        const char *text;
        bool ok;
        const char *message;
    } cases[] = {
        {"<views><object class=\"Button\" id=\"b\" frame=\"0 0 10 10\"/></views>", true, ""},
        {"<views><object class=\"Button\"", false, "memory.view: malformed XML"},
        {"", false, "malformed XML"},
        {"<panel/>", false, "the root element is not <views>"},
        {"<!DOCTYPE views [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><views><object class=\"Button\">"
         "<attribute name=\"title\" type=\"string\">&x;</attribute></object></views>",
         true, ""},
    };
    for (const Case &c : cases) {
        // The second argument stands in for a file name: the truncated text must report
        // "memory.view: malformed XML".
        ViewResource r = load_view_resource_text(c.text, "memory.view", nullptr);
        EXPECT_EQ(r.ok, c.ok) << c.text << ": " << r.error;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    }
    // An external entity is never read into an attribute.
    ViewResource r = load_view_resource_text(cases[4].text, "memory.view", nullptr);
    // Stops before the index below if loading failed. Row 4 is the document with the entity; it
    // must load, and its title must not contain "root:", as text from the named file would.
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.topLevelObjects[0]->valueForKey("title").toString().find("root:"), std::string::npos);
}

} // namespace
