/*
 * Checks the code that derives item values from other items, from the PPD or from bundle
 * resources. Most tests fill a database with items, set a value on one and read the others back,
 * since the observers have done their work by the time the set call returns. The chains and stores
 * are not handed a database or host when they are built, so those tests first create a Context,
 * which installs both in the shared metadata object. The PPD tests build a PPD text in memory,
 * open it and pass its handle on. Counters and recorders added as observers show which items were
 * announced.
 */
#include "model/DynamicPPD.h"
#include "model/Metadata.h"
#include "model/MeasurementUnitConverter.h"
#include "model/PPDStores.h"
#include "model/ValueChain.h"

#include "PpdFixture.h"

#include <platform/locale.h>

#include <gtest/gtest.h>

using V = QV27T4W8_CLS_Value;
using Check = QV27T4W8_CLS_ConditionCheck;

namespace {

ValuePtr val(const std::string &s, std::optional<std::string> shown = std::nullopt) {
    return V::valueWithString(s, std::move(shown));
}

std::shared_ptr<QV27T4W8_CLS_PickOneItem> pick(const std::string &name, std::vector<std::string> choices,
                                               const std::string &def) {
    auto item = QV27T4W8_CLS_PickOneItem::pickOneItemWithName(name, val(def), true, false, 1000);
    for (auto &c : choices) item->addElement(QV27T4W8_CLS_Element::elementWithValue(val(c)));
    return item;
}

// The exponent is the number of decimal places in the stored integer: 827 with exponent 2 stands
// for 8.27, and 2100 with exponent 1 for 210.
PSDItemPtr range(const std::string &name, std::int64_t exponent, std::int64_t max = 100000) {
    return QV27T4W8_CLS_RangeItem::rangeItemWithName(name, val("0"), true, false, 1000, -100000, max, 1, exponent);
}

// The shared context over a database, restored afterwards.
struct Context {
    explicit Context(std::shared_ptr<platform::PrintDialogHost> host = nullptr, std::shared_ptr<PPD> ppd = nullptr)
        : db(QV27T4W8_CLS_CapsDB::init()) {
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db, std::move(host), nullptr, std::move(ppd), nullptr);
    }
    // Clears the shared object and does not bring back a context installed earlier. Where two are
    // alive, the later one is in force, and the first one destroyed clears it for both.
    ~Context() { QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr); }
    std::string get(const std::string &name) const { return db->item(name)->value()->stringValue(); }
    std::shared_ptr<QV27T4W8_CLS_CapsDB> db;
};

// Counts announcements by item name over all lists received, so a silent write leaves no entry.
struct Counter {
    void onChange(const PSDItemList &items) {
        for (const auto &item : items) seen[item->name()]++;
    }
    std::map<std::string, int> seen;
};

} // namespace

TEST(ConditionCheck, ExpressionsAndChecks) {
    // Spaces separate the parts and are dropped, but a tab is kept as part of the name or value.
    // An operator without a value parses with an empty value. A single "=" or a second word after
    // the value makes the whole text fail.
    struct Case {
        const char *text;
        std::optional<Check::Parsed> expected;
    } cases[] = {
        {"use_metric_system==yes", Check::Parsed{"use_metric_system", "==", "yes"}},
        {"  a  !=   ", Check::Parsed{"a", "!=", ""}},
        {"a = b", std::nullopt},
        {"a == b c", std::nullopt},
        {"a\t== b", Check::Parsed{"a\t", "==", "b"}},
        {"a ==\tb", Check::Parsed{"a", "==", "\tb"}},
        {"", std::nullopt},
    };
    for (const auto &c : cases) EXPECT_EQ(Check::VH_parseExpression(c.text), c.expected) << c.text;
    Context ctx;
    ctx.db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("x", val("1"), true, false, 1));
    ctx.db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("y", val("2"), true, false, 1));
    // An empty list of conditions is satisfied.
    EXPECT_TRUE(Check::isSatisfyConditions({}, *ctx.db));
    // "y" holds 2, so the second expression fails, and one failure is enough to refuse the list.
    EXPECT_FALSE(Check::isSatisfyConditions({"x == 1", "y != 2"}, *ctx.db));
    // Text that does not parse is passed over and does not fail the list. A missing item satisfies
    // "!=", while the next check shows that it fails "==".
    EXPECT_TRUE(Check::isSatisfyConditions({"x == 1", "y != 3", "not parsed", "missing != 1"}, *ctx.db));
    EXPECT_FALSE(Check::isSatisfyConditions({"missing == 1"}, *ctx.db));
}

TEST(ValueChains, DaemonsTriggerConditionsAndValues) {
    Context ctx;
    ctx.db->addItem(range("src", 0));
    ctx.db->addItem(range("dst", 0));
    ctx.db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("x", val("0"), true, false, 1));
    ctx.db->addItem(pick("p", {"a", "b"}, "a"));
    ctx.db->addItem(pick("q", {"a", "c"}, "c"));
    auto chain = std::make_shared<QV27T4W8_CLS_ValueChainDaemon>("src", "dst", std::vector<std::string>{"x == 1"});
    ctx.db->addItemObserver(chain, &QV27T4W8_CLS_ValueChainDaemon::VH_onPSDItemValueChanged);
    ctx.db->setValue(val("25"), "src");
    EXPECT_EQ(ctx.get("dst"), "0"); // x holds 0
    // "x" is named in the expression, so the daemon also runs when "x" changes. It then copies the
    // 25 that "src" has held since the earlier write.
    ctx.db->setValue(val("1"), "x");
    EXPECT_EQ(ctx.get("dst"), "25"); // the expression item triggers
    ctx.db->setValue(val("7"), "dst");
    EXPECT_EQ(ctx.get("src"), "25"); // one direction only
    // With minus set, the number is negated on its way, so 30 arrives as -30, and the new value
    // carries no shown text.
    chain->setMinus(true);
    ctx.db->setValue(val("30"), "src");
    EXPECT_EQ(ctx.get("dst"), "-30");
    EXPECT_FALSE(ctx.db->item("dst")->value()->localizedValue());

    auto extreme = QV27T4W8_CLS_RangeItem::rangeItemWithName("big", val("0"), true, false, 1, INT64_MIN, INT64_MAX, 1, 0);
    extreme->setValue(val("-9223372036854775808"));
    // The negative of the smallest 64-bit integer does not fit in 64 bits, so the result stops at
    // the largest one.
    EXPECT_EQ(chain->VH_createValue(extreme)->stringValue(), "9223372036854775807");

    // A pick-one value keeps its display text; a destination without that
    // choice falls back to its default.
    auto pq = std::make_shared<QV27T4W8_CLS_ValueChainDaemon>("p", "q", std::vector<std::string>{});
    ctx.db->addItemObserver(pq, &QV27T4W8_CLS_ValueChainDaemon::VH_onPSDItemValueChanged);
    auto shown = val("b", std::string("Bee"));
    EXPECT_EQ(pq->VH_createValue(ctx.db->item("p"))->stringValue(), "a");
    ctx.db->setValue(shown, "p");
    // "q" offers only "a" and "c", so the "b" chosen in "p" cannot be taken over.
    EXPECT_EQ(ctx.get("q"), "c");
}

TEST(ValueChains, BidirectionalPairsSettle) {
    Context ctx;
    ctx.db->addItem(pick("a", {"x", "y", "adef"}, "adef"));
    ctx.db->addItem(pick("b", {"x", "y", "bdef"}, "bdef"));
    auto counter = std::make_shared<Counter>();
    auto forward = std::make_shared<QV27T4W8_CLS_ValueChainDaemon>("a", "b", std::vector<std::string>{});
    auto back = std::make_shared<QV27T4W8_CLS_ValueChainDaemon>("b", "a", std::vector<std::string>{});
    ctx.db->addItemObserver(forward, &QV27T4W8_CLS_ValueChainDaemon::VH_onPSDItemValueChanged);
    ctx.db->addItemObserver(back, &QV27T4W8_CLS_ValueChainDaemon::VH_onPSDItemValueChanged);
    ctx.db->addItemObserver(counter, &Counter::onChange);
    // The forward daemon sets "b" to "x". The back daemon then finds "a" already at "x", so
    // nothing changes and the round ends.
    ctx.db->setValue(val("x"), "a");
    EXPECT_EQ(ctx.get("b"), "x");
    EXPECT_EQ(counter->seen["b"], 1); // reached once, the way back ends
    ctx.db->setValue(val("y"), "b");
    EXPECT_EQ(ctx.get("a"), "y");

    // Items that fall back to different defaults would bounce for ever.
    Context other;
    // The two lists have no choice in common, so these items can never hold equal values, and
    // copying back and forth cannot end by agreement.
    other.db->addItem(pick("a", {"x", "adef"}, "adef"));
    other.db->addItem(pick("b", {"bdef"}, "bdef"));
    for (const auto &d : {std::make_pair("a", "b"), std::make_pair("b", "a")}) {
        auto daemon = std::make_shared<QV27T4W8_CLS_ValueChainDaemon>(d.first, d.second, std::vector<std::string>{});
        other.db->addItemObserver(daemon, &QV27T4W8_CLS_ValueChainDaemon::VH_onPSDItemValueChanged);
        other.db->notifier(); // keep alive through the list below
        // The local pointer ends with each round of the loop, so the static list holds the daemons
        // until the write below has run.
        static std::vector<std::shared_ptr<QV27T4W8_CLS_ValueChainDaemon>> keep;
        keep.push_back(daemon);
    }
    // Capture must start before the write, because the daemons run inside setValue.
    testing::internal::CaptureStderr();
    other.db->setValue(val("x"), "a");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), ""); // settled, not cut off
}

TEST(ValueChains, ControllerWritesDestinationsThenReference) {
    Context ctx;
    // With every item at 0, "c2 != 2" holds from the start and only "c1 == 1" blocks the chain.
    for (const char *name : {"s", "a", "b", "r", "c1", "c2"})
        ctx.db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName(name, val("0"), true, false, 1));
    std::vector<std::string> order;
    // Keeps the names in the order they are announced, across separate lists, so the sequence of
    // writes can be compared.
    struct Order {
        std::vector<std::string> *order;
        void onChange(const PSDItemList &items) {
            for (const auto &i : items) order->push_back(i->name());
        }
    };
    auto chain = std::make_shared<QV27T4W8_CLS_ValueChainController>();
    chain->setSourceName("s");
    // Destinations are split at semicolons, while the expressions below are split at commas.
    chain->setDestName("a;b");
    chain->setRefitem(std::string("r"));
    chain->setExpressions(std::string("c1 == 1, c2 != 2"));
    // Names, reference and expressions are set first, as they would be when a nib is loaded; no
    // later call is needed to start the chain.
    chain->awakeFromNib();
    auto recorder = std::make_shared<Order>(Order{&order});
    ctx.db->addItemObserver(recorder, &Order::onChange);
    ctx.db->setValue(val("5"), "s");
    EXPECT_EQ(ctx.get("a"), "0"); // c1 is not 1
    ctx.db->setValue(val("1"), "c1");
    // Drops what the writes to "s" and "c1" announced, so that only the run for 6 is compared.
    order.clear();
    ctx.db->setValue(val("6"), "s");
    // The reference item is announced once, after the first destination and before the second.
    EXPECT_EQ(order, (std::vector<std::string>{"s", "a", "r", "b"}));
    EXPECT_EQ(chain->destNameArray(), (std::vector<std::string>{"a", "b"}));
    // Now the second expression fails, so the 7 is not passed on and "a" keeps the 6 from the run
    // before.
    ctx.db->setValue(val("2"), "c2");
    ctx.db->setValue(val("7"), "s");
    EXPECT_EQ(ctx.get("a"), "6");
}

TEST(UnitConverters, TriplesFollowTheSelectedUnit) {
    Context ctx;
    ctx.db->addItem(pick("unit", {"mm", "inch", "point"}, "mm"));
    ctx.db->addItem(range("m_mm", 1));
    ctx.db->addItem(range("m_inch", 2));
    ctx.db->addItem(range("m_point", 1, 6000));
    // The placeholder in the pattern stands for the unit, which gives the items "m_mm", "m_inch"
    // and "m_point"; the item "unit" says which of them drives the others.
    auto converter = std::make_shared<QV27T4W8_CLS_MeasurementUnitConverter>("m_@unit@", "unit", ctx.db);
    converter->startObserving(converter);
    auto counter = std::make_shared<Counter>();
    ctx.db->addItemObserver(counter, &Counter::onChange);
    // In the first row 2100 is 210.0 mm. Divided by 25.4 that is 8.268 inches, stored as 827, and
    // times 2.8346 it is 595.28 points, stored as 5953. In the second row 25.4 mm is exactly one
    // inch, shown as "1" and "72" without trailing zeros. In the last row 300 mm would be 8504 in
    // tenths of a point, above the maximum of 6000.
    struct Case {
        const char *unit, *item, *value;
        const char *mm, *inch, *point, *inchShown, *pointShown;
    } cases[] = {
        {"mm", "m_mm", "2100", "2100", "827", "5953", "8.27", "595.3"},
        {"mm", "m_mm", "254", "254", "100", "720", "1", "72"},
        {"mm", "m_inch", "500", "254", "500", "720", "", ""},       // not the selected unit
        {"inch", "m_inch", "100", "254", "100", "720", "", ""},     // unit switch, then no change
        {"inch", "m_inch", "200", "508", "200", "1440", "", ""},
        {"mm", "m_mm", "3000", "3000", "1181", "6000", "", ""},     // point clamps to its max
    };
    // The shown texts contain a decimal separator, so it is fixed here and does not depend on the
    // machine's locale.
    platform::ScopedLocaleOverride dot(std::nullopt, std::string("."));
    for (const auto &c : cases) {
        ctx.db->setValue(val(c.unit), "unit");
        // Cleared after the unit is set, so that the switch itself is not counted.
        counter->seen.clear();
        ctx.db->setValue(val(c.value), c.item);
        EXPECT_EQ(ctx.get("m_mm"), c.mm) << c.item << c.value;
        EXPECT_EQ(ctx.get("m_inch"), c.inch) << c.item << c.value;
        EXPECT_EQ(ctx.get("m_point"), c.point) << c.item << c.value;
        // An empty column means that the shown texts are not checked for that row.
        if (*c.inchShown) {
            EXPECT_EQ(ctx.db->item("m_inch")->value()->localizedValue(), c.inchShown);
            EXPECT_EQ(ctx.db->item("m_point")->value()->localizedValue(), c.pointShown);
        }
        // The other two items of the triple are written without an announcement, so an observer
        // sees one name even when all three values change.
        EXPECT_EQ(counter->seen.size(), 1u) << "only the set item is announced";
    }
    // One list with the mm and the inch item: the mm item drives once.
    ctx.db->setValue(val("mm"), "unit");
    auto mm = ctx.db->item("m_mm");
    // Both values are set on the items themselves and then handed over by hand in one list, so the
    // converter sees the two changes together.
    mm->setValue(val("100"));
    auto inch = ctx.db->item("m_inch");
    inch->setValue(val("999"));
    converter->VH_onPSDItemValueChanged({mm, inch});
    // 100 is 10.0 mm, or 0.394 inches, stored as 39; the 999 set on the inch item is overwritten.
    EXPECT_EQ(ctx.get("m_inch"), "39");
    // 72 points to the inch divided by 25.4 mm to the inch; the comparison is exact, so a rounded
    // constant would fail.
    EXPECT_EQ(QV27T4W8_CLS_MeasurementUnitConverter::kMmToPoint, 2.8346456692913384);
}

TEST(PPDStores, PermanentValues) {
    platform::PropertyList stored = platform::PropertyList::dictionary({{"A", "a1"}, {"B", "b1"}});
    fixture::OpenedPpd file(fixture::basePpd(fixture::chunkLines("QXPSDValues", stored)));
    auto printer = std::make_shared<platform::RecordingPrinter>();
    auto host = std::make_shared<platform::PpdPrintDialogHost>(file.document(), printer);
    auto ppd = PPD::ppdWithPPDStruct(file.handle());
    Context ctx(host, ppd);
    for (const char *name : {"A", "B", "C"})
        ctx.db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName(name, val("0"), true, false, 1));
    // The file of names decides what is permanent. "A" has a stored value but is not listed, and
    // "C" is listed but has no stored value.
    std::string names = testing::TempDir() + "/names.plist";
    ASSERT_TRUE(platform::writePropertyListFile(platform::PropertyList::array({"B", "C"}), names));
    QV27T4W8_CLS_PSDValuePPDStore store(ppd, names);
    store.loadValuesToCapsDB(*ctx.db);
    // "A" keeps its 0 although the PPD holds "a1", because its name is not in the list.
    EXPECT_EQ(ctx.get("A"), "0");
    EXPECT_EQ(ctx.get("B"), "b1");

    ASSERT_TRUE(store.storeValuesFromCapsDB(*ctx.db));
    // Storing does not edit the opened PPD; it sends a single command through the host's printer.
    ASSERT_EQ(printer->commands().size(), 1u);
    EXPECT_EQ(printer->commands()[0].title, "Updating PPD.");
    // The command is applied to a base PPD without stored values, so what is read back can come
    // only from the command.
    auto updated = fixture::applyStoreCommand(fixture::basePpd(), printer->commands()[0].text);
    ASSERT_TRUE(updated);
    fixture::OpenedPpd back(*updated);
    auto values = QV27T4W8_CLS_DynamicPPDReader::readerWithPPD(back.handle())->dictionaryForPPDKey("QXPSDValues");
    ASSERT_TRUE(values);
    // Both listed items are written with their current values, "C" with its 0, and "A" is no
    // longer among the stored values.
    EXPECT_EQ(*values, platform::PropertyList::dictionary({{"B", "b1"}, {"C", "0"}}));
    // A failed print job has to come back as a failed store.
    printer->setStatus(platform::kPrintFailed);
    EXPECT_FALSE(store.storeValuesFromCapsDB(*ctx.db));
    // This context replaces the shared one and has no host, so there is nothing to send the
    // command through.
    Context noHost;
    EXPECT_FALSE(store.storeValuesFromCapsDB(*noHost.db));
    // A file of names that cannot be read gives an empty list.
    EXPECT_TRUE(QV27T4W8_CLS_PSDValuePPDStore(ppd, "/nonexistent.plist").psdNameList().empty());
}

TEST(PPDStores, CustomPapersHalftonesAndToner) {
    // The metric setting selects both the unit and the paper size, with one decimal for
    // millimetres and two for inches.
    struct Case {
        bool metric;
        const char *unit, *width, *length;
    } cases[] = {{true, "mm", "210.0", "297.0"}, {false, "inch", "8.50", "11.00"}};
    for (const auto &c : cases) {
        platform::ScopedLocaleOverride locale(c.metric, std::nullopt);
        // The PPD is built on a null handle, so the table holds the defaults for the locale.
        auto table = CustomPaperPPDStore(PPD::ppdWithPPDStruct(nullptr)).loadCustomPapers();
        ASSERT_EQ(table.size(), 8u);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(table.find("custompapersize_unit_register")->arrayValue().at(i).string(), c.unit);
            EXPECT_EQ(table.find(c.metric ? "custompapersize_width_mm_register" : "custompapersize_width_inch_register")
                          ->arrayValue().at(i).string(), c.width);
            EXPECT_EQ(table.find(c.metric ? "custompapersize_length_mm_register" : "custompapersize_length_inch_register")
                          ->arrayValue().at(i).string(), c.length);
        }
        // Names count from 1, so index 9 carries the number 10.
        EXPECT_EQ(table.find("custompapersize_name_register")->arrayValue()[9].string(), "custompapersize10");
    }
    EXPECT_EQ(QV27T4W8_CLS_HalftoneLoader::VH_dictPPDtoPSD().size(), 35u);
    EXPECT_EQ(QV27T4W8_CLS_HalftoneLoader::VH_dictPPDtoPSD().at("FMScreen"), "fmscreen");

    // The halftone names sit in an array inside the outer array. One is expected to be changed by
    // the loader, the other to be kept as it is.
    platform::PropertyList halftones = platform::PropertyList::array({platform::PropertyList::array({"175Line", "Mystery"})});
    fixture::OpenedPpd file(fixture::basePpd(fixture::chunkLines("QXHalftone", halftones) +
                                             fixture::chunkLines("QXSpecialTonerName", platform::PropertyList::array())));
    auto ppd = PPD::ppdWithPPDStruct(file.handle());
    Context ctx;
    ctx.db->addItem(pick("phlftn_set", {"auto"}, "auto"));
    ctx.db->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("specialtoner_bidistatus", val("psd"), true, false, 1));
    QV27T4W8_CLS_HalftoneLoader(ppd).updateCapsDB(*ctx.db);
    auto item = std::dynamic_pointer_cast<QV27T4W8_CLS_PickOneItem>(ctx.db->item("phlftn_set"));
    // The two names are added behind the existing "auto" choice, which stays first.
    ASSERT_EQ(item->elementList().size(), 3u);
    EXPECT_EQ(item->elementList()[1]->value()->localizedValue(), "175line");
    EXPECT_EQ(item->elementList()[2]->value()->localizedValue(), "Mystery");
    QV27T4W8_CLS_VHSpecialTonerNameLoader(ppd).updateCapsDB(*ctx.db);
    // The PPD has the toner key, but its array is empty, so the item keeps the value it had.
    EXPECT_EQ(ctx.get("specialtoner_bidistatus"), "psd");
    fixture::OpenedPpd toner(fixture::basePpd(fixture::chunkLines("QXSpecialTonerName", platform::PropertyList::array({"Gold"}))));
    QV27T4W8_CLS_VHSpecialTonerNameLoader(PPD::ppdWithPPDStruct(toner.handle())).updateCapsDB(*ctx.db);
    EXPECT_EQ(ctx.get("specialtoner_bidistatus"), "Gold");
}

// The bundle's lists refer to items by name in plain text, so a misspelled name shows up only when
// it is looked up in the database, as done here.
TEST(BundleResources, ChainsConvertersAndPermanentNamesMatchThePsdSet) {
    auto bundle = platform::Bundle::open(DIALOGEXT_BUNDLE_DIR);
    ASSERT_TRUE(bundle);
    auto db = QV27T4W8_CLS_CapsDB::capsDBWithBundle(*bundle, nullptr, "fixture_model");
    auto chains = bundle->propertyListResource("valuechains");
    ASSERT_TRUE(chains);
    for (const auto &entry : chains->arrayValue()) {
        EXPECT_TRUE(db->hasItem(entry.stringForKey("sourceName").value_or("")));
        EXPECT_TRUE(db->hasItem(entry.stringForKey("destName").value_or("")));
        for (const auto &text : entry.find("expressions")->arrayValue()) {
            auto parsed = QV27T4W8_CLS_ConditionCheck::VH_parseExpression(text.string());
            // Parsing is required here because the condition check passes over text it cannot
            // parse, so a mistyped expression would otherwise go unnoticed and its chain would run
            // without that condition.
            ASSERT_TRUE(parsed) << text.string();
            // The first part of a parsed expression is the item name.
            EXPECT_TRUE(db->hasItem((*parsed)[0])) << text.string();
        }
    }
    auto converters = QV27T4W8_CLS_MeasurementUnitConverter::registerConvertersWithPlistName("measurement_unit_prefixes", db, *bundle);
    // Without this check an empty list would let the loop below pass with nothing tested.
    ASSERT_FALSE(converters.empty());
    for (const auto &c : converters)
        for (const auto &name : {c->itemName_mm(), c->itemName_in(), c->itemName_pt(), c->itemName_unit()})
            EXPECT_TRUE(db->hasItem(name)) << name;
    auto permanent = bundle->propertyListResource("permanent_psditems");
    ASSERT_TRUE(permanent);
    for (const auto &name : permanent->arrayValue()) EXPECT_TRUE(db->hasItem(name.string())) << name.string();
    // The count is exact, so it has to be adjusted when the bundle yields more or fewer daemons.
    EXPECT_EQ(QV27T4W8_CLS_ValueChainDaemon::activateDaemonsWithBundle(*bundle, db).size(), 2u);
}
