// The settings the job, a page range and a page cell write alike.
#include "CommonSetting.h"
#include "ReferenceItem.h"
#include "Rotation.h"

#include "export_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace nimbic_engine;
using namespace nimbic_test;

// A CommonSetting of one object kind over items, with its job object.
class Setting : public CommonSetting {
  public:
    Setting(const Frame &frame, int kind, boost::shared_ptr<Rotation> rotation)
        : CommonSetting(frame.jobIF, rotation, nullptr) {
        // The kind decides the prefix of the attributes written, job-, page-range- or page-cell-,
        // so it has to be set before any setter is called.
        setObjectName(kind);
    }
};

// Holds what one call of a setter needs: the source items, the rotation, the setting under test
// and the ticket object it writes to.
struct Writer {
    explicit Writer(Items items, int kind = CommonSetting::kJobObject, bool turned = false)
        : frame(std::move(items)), object(nullptr) {
        // These finishing items give the job an extra rotation, which reverses the sign of the
        // front x shift. They are added before the rotation is set up so that
        // initAdditionalRotation finds them.
        if (turned) {
            frame.source.items[L"finishingtype"] = L"standard";
            frame.source.items[L"applyfinishingper"] = L"job";
            frame.source.items[L"staple"] = L"2atright";
        }
        const auto reference = boost::make_shared<ReferenceItem>(frame.jobIF);
        const auto rotation = boost::make_shared<Rotation>(frame.status, frame.jobIF, reference);
        rotation->initAdditionalRotation();
        setting.reset(new Setting(frame, kind, rotation));
        // From page 0 with -1 as the open upper end, so the range covers all pages.
        sheaf_int_range_s *all = nullptr;
        newRange(&all, 0, -1);
        if (kind == CommonSetting::kJobObject)
            object.get() = makeJob();
        else if (kind == CommonSetting::kPageRangeObject)
            newPageRange(&object.get(), all, nullptr);
        else
            newPageCellInfo(&object.get(), all);
        // A page range or page cell has been given the range and it must not be destroyed here. A
        // job does not take it, so this is the only place left to release it.
        if (kind == CommonSetting::kJobObject) destroyRange(all);
    }
    // Declared first so that it is destroyed last: setting was built on the interface of this
    // frame.
    Frame frame;
    Object object;
    std::unique_ptr<Setting> setting;
};

TEST(CommonSetting, ColourModel) {
    const std::wstring p = L"_exception1_exception_";
    // A job always gets a model: a missing or unknown value is logged and falls back to
    // DeviceCMYK. A special page writes nothing instead, silently for use_job_setting and with a
    // record when the item is missing. Its key also differs, ending in color and not
    // color_setting.
    const struct {
        std::wstring prefix;
        Items items;
        boost::optional<std::string> model;
        int records;
    } cases[] = {
        {L"", {{L"color_setting", L"color"}}, std::string("DeviceCMYK"), 0},
        {L"", {{L"color_setting", L"blackandwhite"}}, std::string("DeviceGray"), 0},
        {L"", {}, std::string("DeviceCMYK"), 1},
        {L"", {{L"color_setting", L"sepia"}}, std::string("DeviceCMYK"), 1},
        {p, {{p + L"color", L"blackandwhite"}}, std::string("DeviceGray"), 0},
        {p, {{p + L"color", L"use_job_setting"}}, boost::none, 0},
        {p, {}, boost::none, 1},
    };
    for (const auto &c : cases) {
        Writer w(c.items);
        const std::string log = records([&] {
            w.setting->setColorSetting(c.prefix, w.object.get(), "job-process-color-model");
        });
        EXPECT_EQ(textOf(w.object.get(), "job-process-color-model"), c.model);
        EXPECT_EQ(countOf(log, "[2002]"), c.records) << log;
    }
    // The record must name the full key, prefix included, and show nothing after was. Copying the
    // prefix character by character into a narrow string works because it is plain ASCII.
    Writer absent({});
    const std::string log = records([&] {
        absent.setting->setColorSetting(p, absent.object.get(), "job-process-color-model");
    });
    EXPECT_NE(log.find("Unexpected value: " + std::string(p.begin(), p.end()) + "color was \n"),
              std::string::npos)
        << log;
}

TEST(CommonSetting, ImageShiftInPoints) {
    // Inches are multiplied by 72, so 0.5 gives 36, and 10 mm gives 28.346 after rounding to three
    // decimals. An unknown unit such as cm is logged and the millimetre item is read in its place.
    // With the extra rotation, 10 turns into -10.
    const struct {
        const wchar_t *unit;
        const wchar_t *item; // the front-x item read
        const wchar_t *value;
        bool turned;
        double written;
        int records;
    } cases[] = {
        {L"inch", L"shift_x_front_inch", L"0.5", false, 36.0, 0},
        {L"mm", L"shift_x_front_mm", L"10", false, 28.346, 0},
        {L"point", L"shift_x_front_point", L"7.25", false, 7.25, 0},
        {L"cm", L"shift_x_front_mm", L"10", false, 28.346, 1},
        {L"point", L"shift_x_front_point", L"10", true, -10.0, 0},
    };
    for (const auto &c : cases) {
        Writer w({{L"margin_measurementunit", c.unit}, {c.item, c.value}},
                 CommonSetting::kJobObject, c.turned);
        const std::string log =
            records([&] { w.setting->setMarginAdjustmentImageShift(L"", w.object.get()); });
        EXPECT_EQ(doubleOf(w.object.get(), "job-image-shift-front-x"), c.written) << c.unit;
        // No item is given for this side, yet the attribute is written as zero and not left out.
        EXPECT_EQ(doubleOf(w.object.get(), "job-image-shift-back-y"), 0.0);
        EXPECT_EQ(countOf(log, "[2002]"), c.records);
    }
}

TEST(CommonSetting, ImageShiftOfASpecialPageTakesTheJobsUnit) {
    const std::wstring p = L"_exception1_exception_";
    // The unit without prefix decides which item is read and how it is converted: 1 inch gives 72.
    // Were the mm of the special page used, the inch item would be passed over.
    Writer w({{L"margin_measurementunit", L"inch"},
              {p + L"margin_measurementunit", L"mm"},
              {p + L"shift_y_back_inch", L"1"}},
             CommonSetting::kPageRangeObject);
    w.setting->setMarginAdjustmentImageShift(p, w.object.get());
    EXPECT_EQ(doubleOf(w.object.get(), "page-range-image-shift-back-y"), 72.0);
}

TEST(CommonSetting, AlignmentAndFitByObjectKind) {
    // Centering on gives position 2, 2 and off gives 3, 1. The fit policy is 3 for off, 2 for
    // reducetoprintsize and 1 for fittoprintsize. Unknown words act like off and fittoprintsize,
    // with one record each.
    const struct {
        int kind;
        const wchar_t *centering, *reduce;
        const char *x, *y, *fit, *rotate; // attribute names of the kind
        boost::optional<int> posX, posY, policy, rotatePolicy;
        bool jobSetting;
        int records;
    } cases[] = {
        {CommonSetting::kJobObject, L"on", L"off", "job-fit-policy-position-x",
         "job-fit-policy-position-y", "job-fit-policy", "job-rotate-policy", 2, 2, 3, 4, false, 0},
        {CommonSetting::kJobObject, L"off", L"reducetoprintsize", "job-fit-policy-position-x",
         "job-fit-policy-position-y", "job-fit-policy", "job-rotate-policy", 3, 1, 2, 4, false, 0},
        {CommonSetting::kJobObject, L"odd", L"odd", "job-fit-policy-position-x",
         "job-fit-policy-position-y", "job-fit-policy", "job-rotate-policy", 3, 1, 1, 4, false, 2},
        {CommonSetting::kPageCellObject, L"on", L"fittoprintsize",
         "page-cell-fit-policy-position-x", "page-cell-fit-policy-position-y",
         "page-cell-fit-policy", "page-cell-rotate-policy", 2, 2, 1, 4, false, 0},
        {CommonSetting::kPageCellObject, L"jobsetting", L"jobsetting",
         "page-cell-fit-policy-position-x", "page-cell-fit-policy-position-y",
         "page-cell-fit-policy", "page-cell-rotate-policy", boost::none, boost::none, boost::none,
         boost::none, true, 0},
        // A page range has no rotate policy.
        {CommonSetting::kPageRangeObject, L"on", L"off", "page-range-fit-policy-position-x",
         "page-range-fit-policy-position-y", "page-range-fit-policy", "page-range-rotate-policy", 2,
         2, 3, boost::none, false, 0},
    };
    for (const auto &c : cases) {
        Writer w({{L"centering", c.centering}, {L"reduce_enlarge", c.reduce}}, c.kind);
        // The setters report jobsetting through these flags and then write no attribute, so the
        // caller can tell a deliberate omission from a value.
        bool aligned = false, fitted = false;
        const std::string log = records([&] {
            w.setting->setImageAlignment(L"", w.object.get(), aligned);
            w.setting->setReduceEnlargeFit(L"", w.object.get(), fitted);
        });
        SCOPED_TRACE(c.x);
        EXPECT_EQ(intOf(w.object.get(), c.x), c.posX);
        EXPECT_EQ(intOf(w.object.get(), c.y), c.posY);
        EXPECT_EQ(intOf(w.object.get(), c.fit), c.policy);
        EXPECT_EQ(intOf(w.object.get(), c.rotate), c.rotatePolicy);
        EXPECT_EQ(aligned, c.jobSetting);
        EXPECT_EQ(fitted, c.jobSetting);
        EXPECT_EQ(countOf(log, "[2002]"), c.records);
    }
}

TEST(CommonSetting, SheetContentBoxFromTheMargins) {
    const Items margins = {{L"layout_cellsize_measurement_unit", L"point"},
                           {L"layout_leftmargin_point", L"10"},
                           {L"layout_rightmargin_point", L"20"},
                           {L"layout_topmargin_point", L"30"},
                           {L"layout_bottommargin_point", L"40"}};
    const struct {
        bool rotated;
        // On a sheet of 612 by 792, the right edge is 612 - 20 = 592 and the top edge 792 - 30 =
        // 762. Rotated means turned upside down: left swaps with right and top with bottom, giving
        // 612 - 10 = 602 and 792 - 40 = 752.
        double llx, urx, ury, lly;
    } cases[] = {{false, 10, 592, 762, 40}, {true, 20, 602, 752, 30}};
    for (const auto &c : cases) {
        Writer w(margins);
        const double width = 612, height = 792;
        w.setting->setNupLayoutMargin(L"", w.object.get(), width, height, c.rotated);
        EXPECT_EQ(doubleOf(w.object.get(), "job-number-up-scb-lower-left-x"), c.llx);
        EXPECT_EQ(doubleOf(w.object.get(), "job-number-up-scb-upper-right-x"), c.urx);
        EXPECT_EQ(doubleOf(w.object.get(), "job-number-up-scb-upper-right-y"), c.ury);
        EXPECT_EQ(doubleOf(w.object.get(), "job-number-up-scb-lower-left-y"), c.lly);
        EXPECT_EQ(textOf(w.object.get(), "job-number-up-scb-units"), std::string("Points"));
    }
    Writer range(margins, CommonSetting::kPageRangeObject);
    range.setting->setNupLayoutMargin(L"", range.object.get(), 612, 792, false);
    EXPECT_EQ(doubleOf(range.object.get(), "page-range-number-up-scb-upper-right-x"), 592.0);
    // A page cell has no sheet-content box.
    Writer cell(margins, CommonSetting::kPageCellObject);
    cell.setting->setNupLayoutMargin(L"", cell.object.get(), 612, 792, false);
    sheaf_int_attr_s **set = nullptr;
    getSetAttributes(cell.object.get(), &set);
    int scb = 0;
    // The list ends with a null pointer, and the list itself may be null when no attribute is set.
    for (sheaf_int_attr_s **a = set; a != nullptr && *a != nullptr; ++a)
        if (std::string(getName(*a)).find("scb") != std::string::npos) ++scb;
    // Released before the check, because the list belongs to the caller.
    freeSetAttributesList(set);
    EXPECT_EQ(scb, 0);
}

TEST(CommonSetting, LengthsAndUnits) {
    // The u_ keys are invented for this test: getUnitStringOfSheaf takes the name of the item to
    // read, so any key can supply the unit.
    Writer w({{L"layout_cellsize_measurement_unit", L"inch"},
              {L"layout_gutter_horizontal_inch", L"0.5"},
              {L"layout_gutter_vertical_inch", L"1"},
              {L"u_point", L"point"},
              {L"u_mm", L"mm"},
              {L"u_odd", L"cm"}});
    double h = 0, v = 0;
    w.setting->getGutter(L"", h, v);
    EXPECT_EQ(h, 36.0);
    EXPECT_EQ(v, 72.0);
    const struct {
        const wchar_t *item;
        const char *units;
        // Both an unknown unit and a missing item fall back to Millimeters and are logged once.
        int records;
    } cases[] = {{L"layout_cellsize_measurement_unit", "Inches", 0},
                 {L"u_point", "Points", 0},
                 {L"u_mm", "Millimeters", 0},
                 {L"u_odd", "Millimeters", 1},
                 {L"u_absent", "Millimeters", 1}};
    for (const auto &c : cases) {
        std::string units;
        _errlogger.initEventSource(nullptr, nullptr, nullptr, nullptr, 2);
        const std::string log = records([&] { units = w.setting->getUnitStringOfSheaf(c.item); });
        EXPECT_EQ(units, c.units);
        EXPECT_EQ(countOf(log, "[2002]"), c.records);
    }
    // Pins the factor of 2.834645669 points per millimetre and shows that the conversion itself
    // does not round, unlike the image shift above. The full quotient 72 / 25.4 would differ by
    // more than this comparison allows.
    EXPECT_DOUBLE_EQ(CommonSetting::convertDoubleIntoPoint(10, L"mm"), 28.34645669);
    EXPECT_EQ(CommonSetting::convertDoubleIntoPoint(2, L"inch"), 144.0);
    EXPECT_EQ(CommonSetting::convertDoubleIntoPoint(7.5, L"point"), 7.5);
    // A unit it does not know leaves the number unchanged, as if it were already in points.
    EXPECT_EQ(CommonSetting::convertDoubleIntoPoint(7.5, L"cm"), 7.5);
    EXPECT_EQ(w.setting->getObjectName(), CommonSetting::kJobObject);
}

} // namespace
