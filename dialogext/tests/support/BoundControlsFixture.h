// A settings database and the controls tests' bundle in the shared context,
// view resources loaded from text with a recording owner, and a counter
// of change batches.
#ifndef DIALOGEXT_TESTS_BOUND_CONTROLS_FIXTURE_H
#define DIALOGEXT_TESTS_BOUND_CONTROLS_FIXTURE_H

#include "model/CapsDB.h"
#include "model/Metadata.h"
#include "model/PSDItem.h"

#include <platform/bundle.h>
#include <platform/view_resource.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace controls_fixture {

inline ValuePtr text(const std::string &s) { return QV27T4W8_CLS_Value::valueWithString(s); }

// The owner of a loaded resource: its "act:" runs onAct.
class Recorder : public platform::Object {
  public:
    // The handler captures this, so it acts on the very object it was added to. The count goes up
    // before onAct runs, so a callback that reads acted already sees its own call.
    Recorder() {
        declareClass("Recorder");
        addMethod("act:", [this](const platform::Value &) {
            ++acted;
            if (onAct) onAct();
            return platform::Value();
        });
    }
    int acted = 0;
    std::function<void()> onAct;
};

// Counts calls, not items: a batch that reports three changed items adds one.
struct BatchCounter {
    int batches = 0;
    void count(const PSDItemList &) { ++batches; }
};

// The elements follow the order of values. Nothing here adds current to them, so a test that wants
// it among the choices must list it in values too.
inline std::shared_ptr<QV27T4W8_CLS_PickOneItem> pickOne(const std::string &name, const std::vector<std::string> &values,
                                                         const std::string &current) {
    auto item = QV27T4W8_CLS_PickOneItem::pickOneItemWithName(name, text(current), true, false, 1000);
    for (const auto &v : values) item->addElement(QV27T4W8_CLS_Element::elementWithValue(text(v)));
    return item;
}

inline std::shared_ptr<QV27T4W8_CLS_CommonItem> plain(const std::string &name, const std::string &value) {
    return QV27T4W8_CLS_CommonItem::commonItemWithName(name, text(value), true, false, 1000);
}

// A constraint active while item `when` holds `value`.
inline ConstraintPtr whenEqual(const std::string &when, const std::string &value, bool hidden = false) {
    auto constraint = QV27T4W8_CLS_Constraint::constraintWithFixedValue(nullptr, hidden);
    constraint->addCondition(QV27T4W8_CLS_Equal::equalWithName(when, text(value)));
    return constraint;
}

// SetUp points the process-wide metadata instance at this test's database and bundle, and TearDown
// clears it again. A subclass with its own SetUp must call this one first, since the helpers use
// db_ and owner_.
class ControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db_ = QV27T4W8_CLS_CapsDB::init();
        // Without TEST_DATA_DIR the path starts at ".", so the tests must then run from the
        // directory that holds tests/data.
        const char *dir = std::getenv("TEST_DATA_DIR");
        bundle_ = platform::Bundle::open(std::string(dir ? dir : ".") + "/tests/data/controls.bundle");
        ASSERT_TRUE(bundle_);
        bundle_->setLanguages({"en"});
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db_, nullptr, bundle_, nullptr, nullptr);
        counter_ = std::make_shared<BatchCounter>();
        db_->addItemObserver(counter_, &BatchCounter::count);
        owner_ = std::make_shared<Recorder>();
    }
    void TearDown() override {
        // The shared instance outlives the test, so it is reset here to keep one test's database
        // and bundle from reaching the next.
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
    }

    // Loads the objects of a view resource body (inside <views>).
    void load(const std::string &body) {
        // A second call replaces views_, so object() then finds only the ids of the latest body. A
        // failed assertion leaves load() but not the calling test, which goes on.
        views_ = platform::load_view_resource_text("<views>" + body + "</views>", "test.view", owner_);
        ASSERT_TRUE(views_.ok) << views_.error;
    }
    template <class T> std::shared_ptr<T> object(const char *id) {
        // A missing id and an object of another type both give null. The check is EXPECT because
        // ASSERT needs a void function, so the caller still receives the null.
        auto o = std::dynamic_pointer_cast<T>(views_.object(id));
        EXPECT_TRUE(o) << id;
        return o;
    }
    std::string value(const std::string &name) const {
        auto item = db_->item(name);
        // A missing item and an item without a value both read as "(none)".
        return item && item->value() ? item->value()->stringValue() : "(none)";
    }
    bool set(const std::string &name, const std::string &v) { return db_->setValue(text(v), name); }

    std::shared_ptr<QV27T4W8_CLS_CapsDB> db_;
    std::shared_ptr<platform::Bundle> bundle_;
    std::shared_ptr<BatchCounter> counter_;
    std::shared_ptr<Recorder> owner_;
    platform::ViewResource views_;
};

} // namespace controls_fixture

#endif // DIALOGEXT_TESTS_BOUND_CONTROLS_FIXTURE_H
