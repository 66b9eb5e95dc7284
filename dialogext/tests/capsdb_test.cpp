#include "controls/SwitchViewController.h"
#include "features/SPModel.h"
#include "model/CapsDB.h"
#include "model/CapsDBCaretaker.h"
#include "model/Metadata.h"

#include "PpdFixture.h"

#include <gtest/gtest.h>

using V = QV27T4W8_CLS_Value;

namespace {

ValuePtr val(const std::string &s) { return V::valueWithString(s); }

PSDItemPtr plain(const std::string &name, const std::string &def, std::int32_t priority = 1000) {
    return QV27T4W8_CLS_CommonItem::commonItemWithName(name, val(def), true, false, priority);
}

std::string names(const PSDItemList &items) {
    std::string out;
    for (const auto &item : items) out += (out.empty() ? "" : " ") + item->name() + "=" + item->value()->stringValue();
    return out;
}

// Records every batch it is given.
struct Recorder {
    explicit Recorder(std::string tag, std::vector<std::string> *log) : tag(std::move(tag)), log(log) {}
    virtual ~Recorder() = default;
    void onChange(const PSDItemList &items) {
        batches.push_back(items);
        if (log) log->push_back(tag + ":" + names(items));
        if (reaction) reaction(items);
    }
    std::string tag;
    std::vector<std::string> *log;
    std::vector<PSDItemList> batches;
    std::function<void(const PSDItemList &)> reaction;
};

// A database of: a (range 0..10), b (follows a: constrained to "5" while a
// is "10"), and the name list "pwmk_namelist".
std::shared_ptr<QV27T4W8_CLS_CapsDB> database() {
    auto db = QV27T4W8_CLS_CapsDB::init();
    db->addItem(QV27T4W8_CLS_RangeItem::rangeItemWithName("a", val("0"), true, false, 20, 0, 10, 1, 0));
    auto b = plain("b", "1", 10);
    auto c = QV27T4W8_CLS_Constraint::constraintWithFixedValue(val("5"), false);
    c->addCondition(QV27T4W8_CLS_Equal::equalWithName("a", val("10")));
    b->addConstraint(c);
    db->addItem(b);
    db->addItem(plain("pwmk_namelist", "x", 30));
    db->addItem(plain("a", "second definition"));
    db->validate();
    return db;
}

} // namespace

TEST(CapsDB, ReadsCopiesAndKeepsTheFirstDefinition) {
    auto db = database();
    EXPECT_EQ(db->count(), 3u);
    EXPECT_EQ(names(db->itemList()), "b=1 a=0 pwmk_namelist=x"); // priority order
    auto copy = db->item("a");
    copy->setValue(val("7"));
    EXPECT_EQ(db->item("a")->value()->stringValue(), "0");
    EXPECT_FALSE(db->item("zz"));
    EXPECT_FALSE(db->hasItem("zz"));
    db->updateItem(plain("zz", "1"));
    EXPECT_FALSE(db->hasItem("zz"));
    auto deep = db->itemDict();
    EXPECT_EQ(deep.keyList(), db->psdItemDict().keyList());
    EXPECT_NE(deep.objectForKey("a")->get(), db->psdItemDict().objectForKey("a")->get());
}

TEST(CapsDB, SingleChangesPassesAndBatches) {
    auto db = database();
    auto recorder = std::make_shared<Recorder>("r", nullptr);
    db->addItemObserver(recorder, &Recorder::onChange);

    EXPECT_TRUE(db->setValue(val("0"), "a")); // the value it has: nothing queued
    EXPECT_TRUE(recorder->batches.empty());
    EXPECT_TRUE(db->setValue(val("10"), "a"));
    ASSERT_EQ(recorder->batches.size(), 1u);
    EXPECT_EQ(names(recorder->batches[0]), "a=10 b=5"); // the item, then the pass
    EXPECT_TRUE(db->item("b")->isConstrained());

    // A silent set announces nothing, its pass included.
    db->setValue(val("3"), "a", false);
    EXPECT_EQ(recorder->batches.size(), 1u);
    EXPECT_FALSE(db->item("b")->isConstrained());
    // A refused value still runs the pass and announces what it changed.
    db->setValueAuto(val("10"), "a", false); // no pass: b not yet constrained
    EXPECT_FALSE(db->setValue(val("11"), "a"));
    EXPECT_EQ(db->item("a")->value()->stringValue(), "10");
    ASSERT_EQ(recorder->batches.size(), 2u);
    EXPECT_EQ(names(recorder->batches[1]), "b=5");
    EXPECT_FALSE(db->setValue(val("11"), "a"));
    EXPECT_EQ(recorder->batches.size(), 2u); // nothing changed: nothing announced
    EXPECT_FALSE(db->setValue(val("1"), "unknown"));

    // The automatic set bypasses the checks and hands out the stored item.
    EXPECT_TRUE(db->setValueAuto(val("99"), "a", true));
    ASSERT_EQ(recorder->batches.size(), 3u);
    EXPECT_EQ(recorder->batches[2][0].get(), db->psdItemDict().objectForKey("a")->get());
    EXPECT_TRUE(db->setValueAuto(val("98"), "a", false));
    EXPECT_EQ(recorder->batches.size(), 3u);
}

TEST(CapsDB, BulkSetsDefaultsAndEmptyBatches) {
    auto db = database();
    auto recorder = std::make_shared<Recorder>("r", nullptr);
    db->addItemObserver(recorder, &Recorder::onChange);
    auto refused = db->setValues(std::vector<std::pair<std::string, ValuePtr>>{
        {"a", val("10")}, {"b", val("2")}, {"pwmk_namelist", val("x")}, {"nope", val("1")}});
    EXPECT_TRUE(refused.empty());
    ASSERT_EQ(recorder->batches.size(), 1u);
    // b was accepted and then changed by the pass: once, as after the pass.
    EXPECT_EQ(names(recorder->batches[0]), "a=10 b=5");
    refused = db->setValues(std::map<std::string, ValuePtr>{{"a", val("50")}});
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(names(refused), "a=10");
    db->setValues(std::map<std::string, ValuePtr>{});
    ASSERT_EQ(recorder->batches.size(), 3u);
    EXPECT_TRUE(recorder->batches[2].empty());

    db->restoreDefaultsForItems({"a", "nope"});
    EXPECT_EQ(names(recorder->batches.back()), "a=0 b=5"); // b freed by the pass, value kept
    db->setValue(val("4"), "b");
    db->restoreDefaults();
    EXPECT_EQ(db->item("b")->value()->stringValue(), "1");
}

TEST(CapsDB, NestedPassIsRefused) {
    auto db = database();
    db->setIsUpdatingConstraints(true);
    EXPECT_TRUE(db->VH_updateConstraint(db->psdItemDict().dictionary()).empty());
    db->setIsUpdatingConstraints(false);
}

TEST(Notifier, OrderNestingSwitchViewsAndExpiry) {
    auto db = database();
    std::vector<std::string> log;
    auto svc = std::make_shared<QV27T4W8_CLS_SwitchViewController>();
    svc->setOnChange([&](const PSDItemList &items) { log.push_back("svc:" + names(items)); });
    db->addItemObserver(svc, &QV27T4W8_CLS_SwitchViewController::VH_onPSDItemValueChanged);
    auto first = std::make_shared<Recorder>("first", &log);
    auto second = std::make_shared<Recorder>("second", &log);
    db->addItemObserver(first, &Recorder::onChange);
    db->addItemObserver(second, &Recorder::onChange);
    // The first observer answers the first batch with a change of its own.
    first->reaction = [&](const PSDItemList &items) {
        if (!items.empty() && items[0]->name() == "b" && items[0]->value()->stringValue() == "2")
            db->setValue(val("3"), "b");
    };
    db->setValue(val("2"), "b");
    EXPECT_EQ(log, (std::vector<std::string>{"first:b=2", "second:b=2", "svc:b=2", "first:b=3", "second:b=3",
                                             "svc:b=3"}));
    EXPECT_FALSE(db->notifier()->isNotifying());

    // A subclass is no switch-view controller by name; an expired observer
    // is dropped before the next delivery.
    struct Sub : QV27T4W8_CLS_SwitchViewController {};
    EXPECT_EQ(classNameOf(typeid(Sub)).find(QV27T4W8_CLS_ItemChangeNotifier::kSwitchViewControllerClass), std::string::npos);
    second.reset();
    log.clear();
    db->setValue(val("4"), "b");
    EXPECT_EQ(log, (std::vector<std::string>{"first:b=4", "svc:b=4"}));
    EXPECT_EQ(db->notifier()->observerList().size(), 2u);

    auto weak = QV27T4W8_CLS_WeakRef::weakRefWithObject(first);
    EXPECT_TRUE(weak->object());
    first.reset();
    EXPECT_FALSE(weak->object());
}

TEST(Notifier, EndlessAnswersAreCut) {
    auto db = database();
    auto echo = std::make_shared<Recorder>("echo", nullptr);
    int flips = 0;
    echo->reaction = [&](const PSDItemList &) { db->setValue(val(++flips % 2 ? "6" : "7"), "b"); };
    db->addItemObserver(echo, &Recorder::onChange);
    testing::internal::CaptureStderr();
    db->setValue(val("2"), "b");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("ERROR: item change delivery stopped"), std::string::npos);
    EXPECT_EQ(echo->batches.size(), QV27T4W8_CLS_ItemChangeNotifier::kMaxBatchesPerDelivery);
}

TEST(CapsDB, SnapshotsLeaveNameListsAndRestoreCopies) {
    auto db = database();
    auto recorder = std::make_shared<Recorder>("r", nullptr);
    db->addItemObserver(recorder, &Recorder::onChange);
    auto snapshot = db->createSnapshot();
    EXPECT_EQ(names(snapshot->psdItemList()), "b=1 a=0");
    db->setValue(val("y"), "pwmk_namelist");
    db->setValue(val("10"), "a");
    auto before = recorder->batches.size();
    EXPECT_TRUE(db->restoreSnapshot(*snapshot));
    EXPECT_EQ(recorder->batches.size(), before + 1);
    EXPECT_EQ(names(recorder->batches.back()), "b=1 a=0"); // all items, no pass
    EXPECT_EQ(db->item("a")->value()->stringValue(), "0");
    EXPECT_EQ(db->item("pwmk_namelist")->value()->stringValue(), "y");
    // The snapshot stays as taken: a second restore undoes later changes.
    db->setValue(val("7"), "a");
    db->restoreSnapshot(*snapshot);
    EXPECT_EQ(db->item("a")->value()->stringValue(), "0");
}

TEST(CapsDB, CaretakerRestoresDatabaseAndSpecialPages) {
    auto db = database();
    auto list = QV27T4W8_CLS_TableItem::tableItemWithName("psp_list", val(""), true, false, 1,
                                                          std::vector<std::string>{"psp_type", "psp_chapnum"});
    db->addItem(list);
    auto model = QV27T4W8_CLS_SPModel::model();
    model->addRecord(QV27T4W8_CLS_ChapterRecord::recordWithRange({1, 4}));
    model->addRecord(QV27T4W8_CLS_InsertionRecord::recordWithPage(4, false));
    model->addRecord(QV27T4W8_CLS_ChapterRecord::recordWithRange({5, 0}));
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db, nullptr, nullptr, nullptr, model);
    QV27T4W8_CLS_CapsDBCaretaker caretaker;
    bool closed = false;
    caretaker.setWindow([&] { closed = true; });
    db->setValue(val("9"), "a");
    model->restoreSnapshot(QV27T4W8_CLS_SPMSnapshot({}));
    caretaker.restoreSnapshotWithClosingWindow();
    EXPECT_TRUE(closed);
    EXPECT_EQ(db->item("a")->value()->stringValue(), "0");
    EXPECT_EQ(model->allRecords().size(), 3u);
    EXPECT_EQ(db->item("psp_list")->value()->stringValue(), "psp_type_chapter:1 ;psp_type_insertion:;psp_type_chapter:2 ;");
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
    caretaker.restoreSnapshot(); // nothing to restore into: no effect
}

TEST(CapsDB, PickOneExtensionFromThePpd) {
    auto db = QV27T4W8_CLS_CapsDB::init();
    auto pick = QV27T4W8_CLS_PickOneItem::pickOneItemWithName("halftone", val("a"), true, false, 1);
    pick->addElement(QV27T4W8_CLS_Element::elementWithValue(val("a")));
    db->addItem(pick);
    db->addItem(QV27T4W8_CLS_PickOneItem::pickOneItemWithName("toner", val(""), true, false, 1));
    platform::PropertyList names = platform::PropertyList::array({"x", "y"});
    platform::PropertyList nested = platform::PropertyList::dictionary(
        {{"outer", platform::PropertyList::dictionary({{"inner", platform::PropertyList::array({"k"})}})}});
    // libcups ends a quoted value at the next double quote: the entries
    // use unquoted strings-file words.
    std::string extra = fixture::chunkLines("QXHalftoneNames", names) + fixture::chunkLines("QXNested", nested) +
            "*QXPickOneExtItems one: \"itemName = halftone; ppdKey = QXHalftoneNames;\"\n"
            "*QXPickOneExtItems two: \"itemName = toner; ppdKey = QXNested; keyPath = outer.inner;\"\n"
            "*QXPickOneExtItems three: \"itemName = absent; ppdKey = QXNested;\"\n"
            "*QXPickOneExtItems four: \"itemName = toner; ppdKey = QXMissing;\"\n"
            "*QXPickOneExtItems five: \"broken\"\n";
    fixture::OpenedPpd ppd(fixture::basePpd(extra));
    ASSERT_TRUE(ppd.handle()) << ppd.error();
    auto copies = db->pickOnesByAppendingElementsFromPPDFile(ppd.handle());
    EXPECT_EQ(copies.size(), 2u);
    db->addPickOneElementsFromPPDFile(ppd.handle());
    auto halftone = std::dynamic_pointer_cast<QV27T4W8_CLS_PickOneItem>(db->item("halftone"));
    ASSERT_EQ(halftone->elementList().size(), 3u);
    EXPECT_EQ(halftone->elementList()[2]->value()->stringValue(), "y");
    // The later entry for "toner" (a missing keyword) replaced the earlier.
    EXPECT_TRUE(std::dynamic_pointer_cast<QV27T4W8_CLS_PickOneItem>(db->item("toner"))->elementList().empty());
}

TEST(OrderedDictionary, MovesEnumeratorsCopiesAndDump) {
    QV27T4W8_CLS_OrderedDictionary<std::string> d;
    d.setObject("1", "b");
    d.setObject("2", "a");
    d.setObject("3", "c");
    d.setObject("1b", "b");
    EXPECT_EQ(d.keyList(), (std::vector<std::string>{"b", "a", "c"}));
    d.insertObject("4", "c", 0);
    EXPECT_EQ(d.keyList(), (std::vector<std::string>{"c", "b", "a"}));
    d.insertObject("5", "b", 99);
    EXPECT_EQ(d.keyList(), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(d.reverseKeyEnumerator(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(d.keyAtIndex(1), "a");
    EXPECT_EQ(d.keyAtIndex(9), "");
    d.removeObjectForKey("a");
    d.removeObjectForKey("zz");
    EXPECT_EQ(d.count(), 2u);
    EXPECT_EQ(*d.objectForKey("b"), "5");
    EXPECT_EQ(d.allValues(), (std::vector<std::string>{"4", "5"}));

    QV27T4W8_CLS_OrderedDictionary<std::string> ba;
    ba.setObject("x", "b");
    ba.setObject("y", "a");
    EXPECT_EQ(ba.descriptionWithLocale(1), "    {\n        b = x;\n        a = y;\n    }");
    QV27T4W8_CLS_OrderedDictionary<QV27T4W8_CLS_OrderedDictionary<std::string>> outer;
    outer.setObject(ba, "k");
    // A nested dictionary is dumped at the same level.
    EXPECT_EQ(outer.descriptionWithLocale(0), "{\n    k = {\n    b = x;\n    a = y;\n};\n}");

    QV27T4W8_CLS_OrderedDictionary<PSDItemPtr> items;
    items.setObject(plain("i", "v"), "i");
    auto shallow = items.copy();
    auto deep = items.mutableCopyDeep();
    EXPECT_EQ(shallow.objectForKey("i")->get(), items.objectForKey("i")->get());
    EXPECT_NE(deep.objectForKey("i")->get(), items.objectForKey("i")->get());
    std::vector<QV27T4W8_CLS_OrderedDictionary<PSDItemPtr>> nested{items};
    auto nestedCopy = mutableCopyDeep(nested);
    EXPECT_NE(nestedCopy[0].objectForKey("i")->get(), items.objectForKey("i")->get());
}

TEST(CapsDB, LoadsFromTheBundlesPsdSet) {
    auto bundle = platform::Bundle::open(DIALOGEXT_BUNDLE_DIR);
    ASSERT_TRUE(bundle);
    auto db = QV27T4W8_CLS_CapsDB::capsDBWithBundle(*bundle, nullptr, "fixture_model");
    EXPECT_GE(db->count(), 8u);
    for (const char *name : {"staple", "punch", "copies", "jobname", "psp_list", "margin_mm", "margin_inch",
                             "margin_point"})
        EXPECT_TRUE(db->hasItem(name)) << name;
    EXPECT_FALSE(QV27T4W8_CLS_CapsDB::init()->loadItemsFromDirectory("/nonexistent", nullptr, "fixture_model"));
}
