/*
 * Checks a tree view that expands all its items by itself and a scroll view that shows a focus
 * ring. TreeSource serves the outline from nodes held in memory, and the row count tells which of
 * them are open. Nothing is really drawn: the tests call viewWillDraw or move the first responder
 * themselves and then read the view's state.
 */
#include "controls/DefaultExpandTreeView.h"
#include "controls/FocusScrollView.h"
#include "controls/ImageTextCellObject.h"

#include <platform/application.h>
#include <platform/view.h>

#include <gtest/gtest.h>

namespace {

using Node = QV27T4W8_CLS_ImageTextTreeObject::Node;

// Serves a tree of cell objects.
class TreeSource : public platform::OutlineDataSource {
  public:
    std::vector<Node> roots;
    static Node node(const platform::ObjectRef &item) { return std::dynamic_pointer_cast<QV27T4W8_CLS_ImageTextTreeObject>(item); }
    // A null item stands for the invisible top level, whose children are roots; any other item
    // answers for itself.
    long outlineNumberOfChildren(platform::OutlineView &, const platform::ObjectRef &item) override {
        return item ? static_cast<long>(node(item)->numberOfChildren()) : static_cast<long>(roots.size());
    }
    platform::ObjectRef outlineChild(platform::OutlineView &, long index, const platform::ObjectRef &item) override {
        return item ? node(item)->children()[index] : roots[index];
    }
    bool outlineIsItemExpandable(platform::OutlineView &, const platform::ObjectRef &item) override {
        return !node(item)->isLeaf();
    }
};

TEST(TreeView, OpensFullyOnceBeforeItsFirstDrawing) {
    auto source = std::make_shared<TreeSource>();
    auto a = std::make_shared<QV27T4W8_CLS_ImageTextTreeObject>("a");
    auto b = std::make_shared<QV27T4W8_CLS_ImageTextTreeObject>("b");
    auto c = std::make_shared<QV27T4W8_CLS_ImageTextTreeObject>("c");
    // The two directions are linked separately: addChild for the way down, setParent for the way
    // up.
    b->addChild(c);
    c->setParent(b);
    a->addChild(b);
    b->setParent(a);
    source->roots = {a, std::make_shared<QV27T4W8_CLS_ImageTextTreeObject>("d")};
    EXPECT_EQ(c->parent(), b);
    EXPECT_TRUE(c->isLeaf());

    auto tree = std::make_shared<QV27T4W8_CLS_DefaultExpandTreeView>();
    tree->setOutlineDataSource(source);
    tree->reloadData();
    // Collapsed, the tree has the rows a and d; fully open it has a, b, c and d.
    EXPECT_EQ(tree->numberOfRows(), 2);
    tree->viewWillDraw();
    EXPECT_EQ(tree->numberOfRows(), 4);
    tree->perform("collapseAll:");
    EXPECT_EQ(tree->numberOfRows(), 2);
    tree->viewWillDraw(); // only the first drawing opens the tree
    EXPECT_EQ(tree->numberOfRows(), 2);
    tree->perform("expandAll:");
    EXPECT_EQ(tree->numberOfRows(), 4);
}

TEST(FocusScrollView, RingWhileAViewInsideHasTheKeyWindowsFocus) {
    auto window = platform::Window::make(platform::Rect(0, 0, 300, 200));
    auto scroll = std::make_shared<QV27T4W8_CLS_FocusScrollView>();
    scroll->setFrame(platform::Rect(10, 10, 200, 100));
    auto inside = std::make_shared<platform::TextField>();
    scroll->setDocumentView(inside);
    auto outside = std::make_shared<platform::TextField>();
    window->contentView()->addSubview(scroll);
    window->contentView()->addSubview(outside);
    auto &app = platform::Application::shared();
    app.setKeyWindow(window);
    struct Case {
        std::shared_ptr<platform::View> responder;
        bool ring;
    } cases[] = {{inside, true}, {outside, false}};
    // The order matters: focus first enters the scroll view and then leaves it. Both moves must
    // ask for a redraw, one to paint the ring and one to remove it.
    for (const auto &c : cases) {
        window->makeFirstResponder(c.responder);
        EXPECT_TRUE(scroll->needsDisplayForFocusRing());
        EXPECT_EQ(scroll->showsFocusRing(), c.ring);
    }
    // The application object is shared by the whole process, so the window must not stay key after
    // this test.
    app.setKeyWindow(nullptr);
}

} // namespace
