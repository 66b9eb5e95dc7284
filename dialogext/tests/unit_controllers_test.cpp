// The unit, margin and centring controllers loaded from view resources.
#include "controls/CenteringPositionController.h"
#include "controls/MarginAdjustmentController.h"
#include "controls/MeasurementUnitForAll.h"
#include "support/BoundControlsFixture.h"

using namespace controls_fixture;

namespace {

// Collects item names in the order they are reported, across batches, so a test can check the
// order of writes as well as their targets.
struct NameRecorder {
    std::vector<std::string> names;
    void record(const PSDItemList &items) {
        for (const auto &item : items)
            names.push_back(item->name());
    }
};

// The lower limit lies below zero because the margin test needs negative values.
std::shared_ptr<QV27T4W8_CLS_RangeItem> range(const std::string &name, std::int64_t value) {
    return QV27T4W8_CLS_RangeItem::rangeItemWithName(name, QV27T4W8_CLS_Value::valueWithLong(value),
                                                     true, false, 1000, -1000, 1000, 1, 1);
}

class UnitControllers : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        db_->addItem(range("shift_h", 0));
        db_->addItem(range("shift_v", 0));
        db_->addItem(plain("shift_image", "none"));
        for (const char *name : {"unit_a", "unit_b", "unit_c", "other"})
            db_->addItem(plain(name, "mm"));
        // Builds six items, two axes by three units. They start at 55 so that a centring which
        // writes 0 can be told from one that leaves an item alone.
        for (const char *axis : {"x", "y"})
            for (const char *unit : {"mm", "inch", "point"})
                db_->addItem(range(std::string("pwmk_position") + axis + "_" + unit, 55));
        db_->validate();
        recorder_ = std::make_shared<NameRecorder>();
        // The observer joins after validate and the batch counter is cleared after that, so both
        // start empty for the test's own writes.
        db_->addItemObserver(recorder_, &NameRecorder::record);
        counter_->batches = 0;
    }
    std::shared_ptr<NameRecorder> recorder_;
};

std::string boxFor(const std::string &item) {
    return "<object class=\"QV27T4W8_CLS_VHCheckBox\"><attribute name=\"itemName\" "
           "type=\"string\">" +
           item + "</attribute></object>";
}

const char kMargin[] =
    "<object class=\"QV27T4W8_CLS_MarginAdjustmentController\" id=\"margin\">"
    "<attribute name=\"horizontal\" type=\"string\">shift_h</attribute>"
    "<attribute name=\"vertical\" type=\"string\">shift_v</attribute>"
    "<attribute name=\"imageName\" type=\"string\">shift_image</attribute></object>";

} // namespace

// The key has one character per margin, horizontal first: 20 and -15 give "+-", 0 and 7 give "0+".
TEST_F(UnitControllers, MarginImageKeyFollowsTheSignsOfBothMargins) {
    load(kMargin);
    // Loading the controller already writes the key, replacing the "none" the item was created
    // with.
    EXPECT_EQ(value("shift_image"), "00");
    const std::vector<std::tuple<std::int64_t, std::int64_t, std::string>> cases{
        {20, -15, "+-"}, {0, 0, "00"}, {-1, 3, "-+"}, {0, 7, "0+"}};
    for (const auto &c : cases) {
        db_->setValue(QV27T4W8_CLS_Value::valueWithLong(std::get<0>(c)), "shift_h");
        db_->setValue(QV27T4W8_CLS_Value::valueWithLong(std::get<1>(c)), "shift_v");
        EXPECT_EQ(value("shift_image"), std::get<2>(c));
    }
    set("shift_image", "kept");
    set("other", "inch");
    // A change of an item that is neither margin must not recompute the key, so the text set by
    // hand survives.
    EXPECT_EQ(value("shift_image"), "kept");
}

TEST_F(UnitControllers, UnitForAllWritesEveryNameInViewOrderOneBatchEach) {
    load("<object class=\"QV27T4W8_CLS_MeasurementUnitForAll\" id=\"all\">" + boxFor("unit_a") +
         "<object class=\"View\">" + boxFor("unit_b") + "</object>" + boxFor("unit_c") +
         boxFor("") + boxFor("missing") + "</object>");
    auto all = object<QV27T4W8_CLS_MeasurementUnitForAll>("all");
    // Names come depth first: unit_b sits in a nested view and still falls between unit_a and
    // unit_c. The box with an empty name is left out, while "missing" is collected although the
    // database has no such item.
    EXPECT_EQ(QV27T4W8_CLS_MeasurementUnitForAll::VH_collectItemNamesRecursively(all->subviews()),
              (std::vector<std::string>{"unit_a", "unit_b", "unit_c", "missing"}));
    all->perform("inchForAll:");
    // The unknown name is passed over at writing time, which leaves three writes in three batches.
    EXPECT_EQ(recorder_->names, (std::vector<std::string>{"unit_a", "unit_b", "unit_c"}));
    EXPECT_EQ(counter_->batches, 3);
    all->pointForAll(nullptr);
    for (const char *name : {"unit_a", "unit_b", "unit_c"})
        EXPECT_EQ(value(name), "point");
    // No box names this item, so it keeps its unit.
    EXPECT_EQ(value("other"), "mm");
}

TEST_F(UnitControllers, CentringClearsXThenYOfItsUnitOnly) {
    load("<object class=\"QV27T4W8_CLS_CenteringPositionController\" id=\"centre\"/>");
    auto centre = object<QV27T4W8_CLS_CenteringPositionController>("centre");
    centre->perform("centeringPositionButtonPoint:");
    // The recorder shows x written before y and no item of another unit touched, so the millimetre
    // position below still reads 55.
    EXPECT_EQ(recorder_->names,
              (std::vector<std::string>{"pwmk_positionx_point", "pwmk_positiony_point"}));
    EXPECT_EQ(value("pwmk_positionx_point"), "0");
    EXPECT_EQ(value("pwmk_positionx_mm"), "55");
    centre->centeringPositionButtonMm(nullptr);
    centre->perform("centeringPositionButtonInch:");
    for (const char *name : {"pwmk_positiony_mm", "pwmk_positionx_inch", "pwmk_positiony_inch"})
        EXPECT_EQ(value(name), "0") << name;
}
