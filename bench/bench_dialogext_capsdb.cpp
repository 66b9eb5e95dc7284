// The settings database under load: one value change (one constraint pass
// and one batch) and one bulk set of every item, at 1,000 and 5,000 items
// each with a constraint on its neighbour.
#include "model/CapsDB.h"

#include <benchmark/benchmark.h>

namespace {

// Builds count items that all start at "off" and offer the same three choices. Each carries one
// constraint whose condition names the next item, so constraints grow in step with items.
std::shared_ptr<QV27T4W8_CLS_CapsDB> database(int count) {
    auto db = QV27T4W8_CLS_CapsDB::init();
    for (int i = 0; i < count; ++i) {
        auto item = QV27T4W8_CLS_PickOneItem::pickOneItemWithName("item" + std::to_string(i),
                                                                  QV27T4W8_CLS_Value::valueWithString("off"), true,
                                                                  false, i);
        for (const char *choice : {"off", "on", "auto"})
            item->addElement(QV27T4W8_CLS_Element::elementWithValue(QV27T4W8_CLS_Value::valueWithString(choice)));
        auto constraint = QV27T4W8_CLS_Constraint::constraintWithFixedValue(QV27T4W8_CLS_Value::valueWithString("off"), false);
        // The modulo closes the ring: with 1000 items, item999 names item0. The benchmarks write
        // just "on" and "off", so they never set the "auto" that the conditions compare with.
        constraint->addCondition(QV27T4W8_CLS_Equal::equalWithName("item" + std::to_string((i + 1) % count),
                                                                   QV27T4W8_CLS_Value::valueWithString("auto")));
        item->addConstraint(constraint);
        db->addItem(item);
    }
    // Runs after the loop because every item but the last names one that is added later; by now
    // each named item is present.
    db->validate();
    return db;
}

// Adds up the sizes of the item lists it is handed, which gives the change notification some work
// to do.
struct Observer {
    void onChange(const PSDItemList &items) { seen += items.size(); }
    std::size_t seen = 0;
};

void BM_SingleChange(benchmark::State &state) {
    auto db = database(static_cast<int>(state.range(0)));
    auto observer = std::make_shared<Observer>();
    db->addItemObserver(observer, &Observer::onChange);
    bool on = false;
    for (auto _ : state) {
        // Flipping before the write makes the first pass set "on" against the initial "off", and
        // each later pass the opposite of the one before, so no pass asks for the value last
        // written.
        on = !on;
        // Needs at least eight items for "item7" to exist; the registered sizes, 1000 and 5000,
        // both satisfy that.
        benchmark::DoNotOptimize(db->setValue(QV27T4W8_CLS_Value::valueWithString(on ? "on" : "off"), "item7"));
    }
    state.SetLabel("items " + std::to_string(state.range(0)));
}

void BM_SetValuesOfEveryItem(benchmark::State &state) {
    auto db = database(static_cast<int>(state.range(0)));
    bool on = false;
    for (auto _ : state) {
        on = !on;
        // The list is rebuilt inside the loop, so the figure also covers making the names and
        // values, not the bulk set alone.
        std::vector<std::pair<std::string, ValuePtr>> values;
        for (int i = 0; i < state.range(0); ++i)
            values.emplace_back("item" + std::to_string(i), QV27T4W8_CLS_Value::valueWithString(on ? "on" : "off"));
        benchmark::DoNotOptimize(db->setValues(values));
    }
    state.SetLabel("items " + std::to_string(state.range(0)));
}

} // namespace

BENCHMARK(BM_SingleChange)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetValuesOfEveryItem)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
