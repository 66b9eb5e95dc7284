// The job's crop marks, colour planes, screening, proof print, trapping and
// audit data as the export writes them.
#include "AuditInfo.h"
#include "ColorPlane.h"
#include "JobTicketImportSetting.h"
#include "ProofPrint.h"
#include "Screening.h"
#include "StripMark.h"
#include "Trapping.h"

#include "export_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace nimbic_engine;
using namespace nimbic_test;
using boost::none;
using boost::optional;

// One run's frame with a job object to write into.
struct JobRun {
    explicit JobRun(Items items) : frame(std::move(items)), job(makeJob()) {}
    // Declared before the job, so it is built first and destroyed last.
    Frame frame;
    Object job;
};

// The objects of a job's object attribute, in order.
std::vector<sheaf_int_object_s *> objectsOf(sheaf_int_object_s *object, const char *name) {
    // The pointers are used after the attribute handle is destroyed, so they rely on the job
    // keeping the objects and must not be used once the job is gone.
    std::vector<sheaf_int_object_s *> objects;
    sheaf_int_attr_s *attr = get(object, name);
    // A missing attribute and an empty one both end as an empty vector, so callers cannot tell
    // them apart.
    while (attr != nullptr && hasNextValue(attr))
        objects.push_back(static_cast<sheaf_int_object_s *>(nextValue(attr)));
    destroyAttribute(attr);
    return objects;
}

// Copies the numbers out before the attribute is destroyed, so the result does not depend on the
// job's lifetime.
std::vector<int> integersOf(sheaf_int_object_s *object, const char *name) {
    std::vector<int> values;
    sheaf_int_attr_s *attr = get(object, name);
    while (attr != nullptr && hasNextValue(attr)) values.push_back(*static_cast<int *>(nextValue(attr)));
    destroyAttribute(attr);
    return values;
}

std::vector<std::string> textsOf(sheaf_int_object_s *object, const char *name) {
    std::vector<std::string> values;
    sheaf_int_attr_s *attr = get(object, name);
    while (attr != nullptr && hasNextValue(attr)) {
        const char *text = static_cast<const char *>(nextValue(attr));
        values.push_back(text != nullptr ? text : "(none)");
    }
    destroyAttribute(attr);
    return values;
}

// Gives each range as a lower and upper bound just as stored: page numbers from zero, with -1 as
// the upper bound of an open range.
std::vector<std::pair<long, long>> rangesOf(sheaf_int_object_s *object, const char *name) {
    std::vector<std::pair<long, long>> values;
    sheaf_int_attr_s *attr = get(object, name);
    while (attr != nullptr && hasNextValue(attr)) {
        const auto *range = static_cast<sheaf_int_range_s *>(nextValue(attr));
        values.emplace_back(getLower(range), getUpper(range));
    }
    destroyAttribute(attr);
    return values;
}

// Returns the records in stored order, on which the audit tests depend: the new record is expected
// at index 0 and the carried ones after it. Like objectsOf(), it hands out pointers that are read
// after the handle is destroyed.
std::vector<sheaf_int_modified_s *> modificationsOf(sheaf_int_object_s *job) {
    std::vector<sheaf_int_modified_s *> records;
    sheaf_int_attr_s *attr = get(job, "job-modifications");
    while (attr != nullptr && hasNextValue(attr))
        records.push_back(static_cast<sheaf_int_modified_s *>(nextValue(attr)));
    destroyAttribute(attr);
    return records;
}

// Turns a C string into a std::string, so that EXPECT_EQ compares the characters and not two
// addresses, and a null pointer fails the check without being read.
std::string textOr(const char *text) {
    return text != nullptr ? text : "(none)";
}

// ---- Crop marks --------------------------------------------------------

struct CropMarks {
    // Runs the whole crop mark export in the constructor: both marks are set up first, then
    // attached to the job, then read back. A test only has to give the items and look at corner,
    // center and log.
    explicit CropMarks(Items items) : run(std::move(items)) {
        marks.reset(new StripMark(run.frame.status, run.frame.jobIF));
        log = records([&] {
            marks->setCornerCropMark();
            marks->setCenterCropMark();
            marks->setTrimBleedMarkObject(run.job.get());
            marks->setRegisterMarkObject(run.job.get());
        });
        const auto trim = objectsOf(run.job.get(), "job-trim-bleed-marks");
        const auto reg = objectsOf(run.job.get(), "job-register-marks");
        // Stays null when nothing was attached, so tests assert on the pointer before they read a
        // list of attributes from it.
        corner = trim.empty() ? nullptr : trim[0];
        center = reg.empty() ? nullptr : reg[0];
    }
    // Must stay ahead of marks: members are destroyed in reverse order, so the writer goes before
    // the status and job interface it was given.
    JobRun run;
    std::unique_ptr<StripMark> marks;
    std::string log;
    sheaf_int_object_s *corner = nullptr;
    sheaf_int_object_s *center = nullptr;
};

TEST(CropMarks, OffMarksAreStillAttachedWithTheirNames) {
    const struct {
        // The last case sets two of the four settings to unknown values and leaves the center
        // switch and center style out. That makes four records, one for each setting, and both
        // marks fall back to the plain trim and register marks.
        Items items;
        int cornerName, centerName, records;
    } cases[] = {
        {{{L"cropmarks", L"off"}, {L"cropmarks_center", L"off"}, {L"cropmarks_style", L"japanese"},
          {L"cropmarks_center_style", L"withoutcircle"}},
         SHEAF_TRIM_BLEED_MARK_NAME_BLEED_MARK, SHEAF_REGISTER_MARK_NAME_REGISTER_MARK_NO_CIRCLE, 0},
        {{{L"cropmarks", L"off"}, {L"cropmarks_center", L"off"}, {L"cropmarks_style", L"roman"},
          {L"cropmarks_center_style", L"withcircle"}},
         SHEAF_TRIM_BLEED_MARK_NAME_TRIM_MARK, SHEAF_REGISTER_MARK_NAME_REGISTER_MARK, 0},
        // Unknown styles and switches fall back, each with its record.
        {{{L"cropmarks", L"maybe"}, {L"cropmarks_style", L"gothic"}},
         SHEAF_TRIM_BLEED_MARK_NAME_TRIM_MARK, SHEAF_REGISTER_MARK_NAME_REGISTER_MARK, 4},
    };
    for (const auto &c : cases) {
        CropMarks m(c.items);
        ASSERT_NE(m.corner, nullptr);
        ASSERT_NE(m.center, nullptr);
        EXPECT_EQ(intOf(m.corner, "trim-bleed-mark-name"), c.cornerName);
        EXPECT_EQ(intOf(m.center, "register-mark-name"), c.centerName);
        // An unknown switch such as "maybe" counts as off, so this holds for the last case too.
        EXPECT_EQ(intOf(m.corner, "trim-bleed-mark-off"), 1);
        EXPECT_EQ(intOf(m.center, "register-mark-off"), 1);
        // For a mark that is off, the side and edge attributes are not written at all, which none
        // tells apart from a stored 0.
        EXPECT_EQ(intOf(m.corner, "trim-bleed-mark-side"), none);
        EXPECT_EQ(intOf(m.center, "register-mark-side"), none);
        EXPECT_EQ(intOf(m.corner, "trim-bleed-mark-print-to-margin-edge"), none);
        // Counts how often the tag occurs in the log, so a fallback that logs twice or not at all
        // fails as well.
        EXPECT_EQ(countOf(m.log, "[2002]"), c.records) << m.log;
    }
}

TEST(CropMarks, CornerMarks) {
    const struct {
        Items items;
        // The front side is 2, the back side 1 and both sides 3; an unknown side also gives 3.
        optional<int> side;
        // Holds 1 when the marks run to the margin edge and 0 for a custom length. An unknown
        // length is treated as the margin edge.
        optional<int> toEdge;
        // Set only for a custom length, and always in points, rounded to three decimals. With 72
        // points to the inch, 5 mm is 5 * 72 / 25.4 = 14.173 and 0.5 inch is 36. The horizontal
        // length becomes the width, the vertical one the height.
        optional<double> width, height;
        // Names the unit the setting was given in, although the stored width and height are
        // points.
        optional<std::string> units;
        // The unit is looked at only for a custom length: the "long" case has no unit either, yet
        // its two records are accounted for by the side and the length.
        int records;
    } cases[] = {
        {{{L"cropmarks_printmode", L"frontside"}, {L"cropmarks_thickness_point", L"0.3"},
          {L"cropmarks_length", L"toedgeofmargin"}},
         2, 1, none, none, none, 0},
        {{{L"cropmarks_printmode", L"backside"}, {L"cropmarks_length", L"custom"},
          {L"cropmark_measurement_unit", L"mm"}, {L"cropmark_horizontal_mm", L"5"},
          {L"cropmark_vertical_mm", L"10"}},
         1, 0, 14.173, 28.346, std::string("Millimeters"), 0},
        {{{L"cropmarks_printmode", L"bothsides"}, {L"cropmarks_length", L"custom"},
          {L"cropmark_measurement_unit", L"inch"}, {L"cropmark_horizontal_inch", L"0.5"},
          {L"cropmark_vertical_inch", L"1"}},
         3, 0, 36.0, 72.0, std::string("Inches"), 0},
        {{{L"cropmarks_printmode", L"bothsides"}, {L"cropmarks_length", L"custom"},
          {L"cropmark_measurement_unit", L"point"}, {L"cropmark_horizontal_point", L"7.25"},
          {L"cropmark_vertical_point", L"9"}},
         3, 0, 7.25, 9.0, std::string("Points"), 0},
        // An unknown side, length and unit: both sides, the margin edge, millimetres.
        {{{L"cropmarks_printmode", L"edge"}, {L"cropmarks_length", L"long"}}, 3, 1, none, none,
         none, 2},
        {{{L"cropmarks_printmode", L"bothsides"}, {L"cropmarks_length", L"custom"},
          {L"cropmark_measurement_unit", L"cm"}, {L"cropmark_horizontal_mm", L"1"},
          {L"cropmark_vertical_mm", L"1"}},
         3, 0, 2.835, 2.835, std::string("Millimeters"), 1},
    };
    for (const auto &c : cases) {
        Items items = c.items;
        // These four are set for all cases so that the switches and styles add no records of their
        // own, and the count reflects only the settings under test.
        items[L"cropmarks"] = L"on";
        items[L"cropmarks_center"] = L"off";
        items[L"cropmarks_style"] = L"roman";
        items[L"cropmarks_center_style"] = L"withcircle";
        CropMarks m(items);
        ASSERT_NE(m.corner, nullptr);
        EXPECT_EQ(intOf(m.corner, "trim-bleed-mark-off"), 0);
        EXPECT_EQ(intOf(m.corner, "trim-bleed-mark-side"), c.side);
        EXPECT_EQ(intOf(m.corner, "trim-bleed-mark-print-to-margin-edge"), c.toEdge);
        EXPECT_EQ(doubleOf(m.corner, "trim-bleed-mark-width"), c.width);
        EXPECT_EQ(doubleOf(m.corner, "trim-bleed-mark-height"), c.height);
        EXPECT_EQ(textOf(m.corner, "trim-bleed-mark-height-units"), c.units);
        EXPECT_EQ(countOf(m.log, "[2002]"), c.records) << m.log;
    }
    // The thickness is not compared in the loop, so it gets its own run. That run leaves other
    // settings out, and its log is not looked at.
    CropMarks thin({{L"cropmarks", L"on"}, {L"cropmarks_thickness_point", L"0.3"}});
    EXPECT_EQ(doubleOf(thin.corner, "trim-bleed-mark-thickness"), 0.3);
}

TEST(CropMarks, CentreMarks) {
    const struct {
        Items items;
        int side;
        // One offset setting fills both x and y, converted to points: 0.25 inch is 18 and 10 mm is
        // 28.346.
        double offset;
        std::string units;
        int records;
        // Text that must appear in the log, or null to skip that check. In the "cm" case the unit
        // falls back to millimetres, so the 10 mm offset is used and the 1 inch offset, which
        // would give 72, is ignored.
        const char *named;
    } cases[] = {
        {{{L"cropmarks_center_printmode", L"frontside"}, {L"cropmark_measurement_unit", L"inch"},
          {L"cropmarks_center_offset_inch", L"0.25"}},
         2, 18.0, "Inches", 0, nullptr},
        {{{L"cropmarks_center_printmode", L"bothsides"}, {L"cropmark_measurement_unit", L"point"},
          {L"cropmarks_center_offset_point", L"4.5"}},
         3, 4.5, "Points", 0, nullptr},
        {{{L"cropmarks_center_printmode", L"backside"}, {L"cropmark_measurement_unit", L"cm"},
          {L"cropmarks_center_offset_mm", L"10"}, {L"cropmarks_center_offset_inch", L"1"}},
         1, 28.346, "Millimeters", 1, "cropmark_measurement_unit was cm"},
    };
    for (const auto &c : cases) {
        Items items = c.items;
        items[L"cropmarks"] = L"off";
        items[L"cropmarks_center"] = L"on";
        items[L"cropmarks_style"] = L"roman";
        items[L"cropmarks_center_style"] = L"withcircle";
        CropMarks m(items);
        ASSERT_NE(m.center, nullptr);
        EXPECT_EQ(intOf(m.center, "register-mark-off"), 0);
        EXPECT_EQ(intOf(m.center, "register-mark-side"), c.side);
        EXPECT_EQ(doubleOf(m.center, "register-mark-offset-x"), c.offset);
        EXPECT_EQ(doubleOf(m.center, "register-mark-offset-y"), c.offset);
        EXPECT_EQ(textOf(m.center, "register-mark-offset-units"), c.units);
        EXPECT_EQ(countOf(m.log, "[2002]"), c.records) << m.log;
        if (c.named != nullptr) {
            EXPECT_NE(m.log.find(c.named), std::string::npos) << m.log;
        }
    }
}

TEST(CropMarks, NothingIsAttachedOnceTheRunFailed) {
    // Uses JobRun directly because CropMarks would set up and attach in one go, leaving no point
    // at which to fail the run.
    JobRun run(Items{{L"cropmarks", L"on"}});
    StripMark marks(run.frame.status, run.frame.jobIF);
    marks.setCornerCropMark();
    // The failure comes after the mark has been made and before it is attached, so the attaching
    // call has a mark in hand and must still leave the job alone.
    run.frame.status->_putNimbicStatus(JobStatus::kSheafFailure, __FILE__, L"test", __LINE__);
    marks.setTrimBleedMarkObject(run.job.get());
    EXPECT_TRUE(objectsOf(run.job.get(), "job-trim-bleed-marks").empty());
    // The unattached mark goes with its writer (the sanitizer build sees a leak otherwise).
}

// ---- Colour planes -----------------------------------------------------

struct Planes {
    // Runs the three steps in order: plate separation, special toner, then attaching the planes.
    // The toner step is given the job too, and the tests read the mirror and print mode settings
    // from the job itself, not from a plane.
    explicit Planes(Items items) : run(std::move(items)) {
        ColorPlane planes(run.frame.status, run.frame.jobIF);
        log = records([&] {
            planes.setPlateSeparation();
            planes.setSpecialToner(run.job.get());
            planes.setColorPlaneObject(run.job.get());
        });
        // The planes are looked at long after the local writer is gone, so they have to belong to
        // the job by then.
        list = objectsOf(run.job.get(), "job-color-planes");
    }
    // The special toner plane comes fifth, behind the four process planes. Any other list size
    // gives null, so tests assert on it first.
    sheaf_int_object_s *toner() const { return list.size() == 5 ? list[4] : nullptr; }
    JobRun run;
    std::string log;
    std::vector<sheaf_int_object_s *> list;
};

// Base settings under which the special toner plane is written and prints on all pages. A case
// passes only what differs.
Items tonerItems(Items extra) {
    Items items = {{L"acc_specialtonerunit", L"on"}, {L"special_toner_name", L"clear"},
                   {L"plate_separation_5st", L"on"},  {L"use_special_toner", L"on"},
                   {L"processing_method", L"full"},   {L"specialtoner_range_setting", L"printall"}};
    // Assignment lets the case replace a base value; insert() would keep the old one.
    for (const auto &item : extra) items[item.first] = item.second;
    return items;
}

TEST(ColorPlanes, ProcessPlanesAlwaysInOrder) {
    // Black is switched off but its plane is still expected in the list, with a print value of 0.
    // The list therefore has four planes whatever the switches say.
    Planes p({{L"plate_separation_cyan", L"on"},
              {L"plate_separation_magenta", L"on"},
              {L"plate_separation_yellow", L"on"},
              {L"plate_separation_black", L"off"}});
    ASSERT_EQ(p.list.size(), 4u);
    const char *names[] = {"Cyan", "Magenta", "Yellow", "Black"};
    const char *colours[] = {"color-plane-color-cyan", "color-plane-color-magenta",
                             "color-plane-color-yellow", "color-plane-color-black"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(textOf(p.list[i], "color-plane-name"), std::string(names[i]));
        // Each plane is full in its own colour and zero in the other three, so Magenta at index 1
        // must read 0, 1, 0, 0.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(doubleOf(p.list[i], colours[k]), i == k ? 1.0 : 0.0) << names[i];
        EXPECT_EQ(intOf(p.list[i], "color-plane-print"), i == 3 ? 0 : 1);
    }
    // Without a special toner, neither of the job's toner settings is written.
    EXPECT_EQ(intOf(p.run.job.get(), "job-mirror-surface"), none);
    EXPECT_EQ(intOf(p.run.job.get(), "job-toner-limit-print-mode"), none);
    EXPECT_EQ(p.log, "");
}

TEST(ColorPlanes, SpecialTonerPlane) {
    const struct {
        Items items;
        const char *name;
        // Holds 1 when the toner is turned off or when selected objects are asked for but no
        // object type is chosen. Otherwise the attribute is absent.
        optional<int> convert;
        // Text is 5, line art 3, smooth shade 2 and image 4. The order matters, as the vectors are
        // compared element by element.
        std::vector<int> types;
        // Mirror on gives 1 and no mirror setting gives 2. When the plane is converted to process
        // the attribute is left out, even with mirror on, as the first case shows.
        optional<int> mirror;
    } cases[] = {
        {tonerItems({{L"special_toner_name", L"white"}, {L"use_special_toner", L"off"},
                     {L"mirror", L"on"}}),
         "Tarvo White", 1, {}, none},
        {tonerItems({{L"processing_method", L"selected_object"},
                     {L"overlayonobjecttype_text", L"on"},
                     {L"overlayonobjecttype_lineart", L"on"},
                     {L"mirror", L"on"}}),
         "Tarvo High Gloss Clear", none, {5, 3}, 1},
        {tonerItems({{L"processing_method", L"selected_object"}}), "Tarvo High Gloss Clear", 1, {},
         none},
        {tonerItems({{L"processing_method", L"selected_object"},
                     {L"overlayonobjecttype_smoothshade", L"on"},
                     {L"overlayonobjecttype_image", L"on"}}),
         "Tarvo High Gloss Clear", none, {2, 4}, 2},
    };
    for (const auto &c : cases) {
        Planes p(c.items);
        ASSERT_NE(p.toner(), nullptr);
        EXPECT_EQ(textOf(p.toner(), "color-plane-name"), std::string(c.name));
        EXPECT_EQ(doubleOf(p.toner(), "color-plane-color-black"), 0.0);
        // The plane prints in all cases, including the one with use_special_toner off, where the
        // convert value carries the difference.
        EXPECT_EQ(intOf(p.toner(), "color-plane-print"), 1);
        EXPECT_EQ(intOf(p.toner(), "color-plane-convert-to-process"), c.convert);
        EXPECT_EQ(integersOf(p.toner(), "color-plane-object-types"), c.types);
        EXPECT_EQ(intOf(p.run.job.get(), "job-mirror-surface"), c.mirror);
        // Tests whether a convert value is expected, not what it is. A converted plane must come
        // without a curve and without a print mode on the job.
        if (c.convert) {
            EXPECT_EQ(doubleOf(p.toner(), "color-plane-curve-end-y"), none);
            EXPECT_EQ(intOf(p.run.job.get(), "job-toner-limit-print-mode"), none);
        }
    }
    // No unit, or a toner of another name: no fifth plane and no record.
    for (const Items &items : {tonerItems({{L"acc_specialtonerunit", L"off"}}),
                               tonerItems({{L"special_toner_name", L"gold"}})}) {
        Planes p(items);
        EXPECT_EQ(p.list.size(), 4u);
        EXPECT_EQ(p.log, "");
    }
}

TEST(ColorPlanes, NamedPlanePriorityAndCurve) {
    const struct {
        Items items;
        // A user-defined plane takes its name from custom_namedplanename. The last case leaves
        // that setting out, so no name is written, but the plane itself is still there.
        optional<std::string> planeName;
        // Only "named_plane" gives 2; "effect_plane" and a missing setting both give 1.
        optional<int> priority;
        // The adjustment is a percentage: 80 becomes 0.8. A value of 150 leaves the curve out, and
        // a missing adjustment gives 0.0.
        optional<double> curve;
        int printMode;
    } cases[] = {
        {tonerItems({{L"processing_method", L"plane"}, {L"plane_name", L"userdefined"},
                     {L"custom_namedplanename", L"Gloss A"}, {L"plane_priority", L"named_plane"},
                     {L"specialtoner_adjustment", L"80"}, {L"specialtoner_printmode", L"image"}}),
         std::string("Gloss A"), 2, 0.8, 1},
        {tonerItems({{L"processing_method", L"plane"}, {L"plane_name", L"special"},
                     {L"plane_priority", L"effect_plane"}, {L"specialtoner_adjustment", L"150"}}),
         std::string("Special"), 1, none, 2},
        {tonerItems({{L"processing_method", L"plane"}, {L"plane_name", L"white"}}),
         std::string("White"), 1, 0.0, 2},
        {tonerItems({{L"processing_method", L"plane"}, {L"plane_name", L"userdefined"}}), none, 1,
         0.0, 2},
    };
    for (const auto &c : cases) {
        Planes p(c.items);
        ASSERT_NE(p.toner(), nullptr);
        EXPECT_EQ(textOf(p.toner(), "color-plane-names-in-print-file"), c.planeName);
        EXPECT_EQ(intOf(p.toner(), "color-plane-priority"), c.priority);
        EXPECT_EQ(doubleOf(p.toner(), "color-plane-curve-end-y"), c.curve);
        EXPECT_EQ(intOf(p.run.job.get(), "job-toner-limit-print-mode"), c.printMode);
        EXPECT_EQ(intOf(p.run.job.get(), "job-mirror-surface"), 2);
        // Left-out settings such as the priority or the adjustment take their defaults without a
        // record.
        EXPECT_EQ(p.log, "");
    }
}

TEST(ColorPlanes, SpecialTonerPages) {
    typedef std::vector<std::pair<long, long>> Ranges;
    const struct {
        std::wstring setting, range;
        // Pages become zero-based and sorted: "5-7,2" gives 1~1 and then 4~6. The open range "9-"
        // ends in -1. A reversed or empty range gives no pages and one record, and with "printall"
        // the range is not used at all.
        Ranges pages;
        int records;
    } cases[] = {
        {L"printselectedpages", L"5-7,2", {{1, 1}, {4, 6}}, 0},
        {L"printselectedpages", L"9-", {{8, -1}}, 0},
        {L"printselectedpages", L"7-3", {}, 1},
        {L"printselectedpages", L"", {}, 1},
        {L"printall", L"5", {}, 0},
        {L"sometimes", L"5", {}, 1},
    };
    for (const auto &c : cases) {
        Planes p(tonerItems({{L"specialtoner_range_setting", c.setting},
                             {L"specialtoner_range", c.range}}));
        // A bad range or setting costs only the page list; the plane itself must still be
        // attached.
        ASSERT_NE(p.toner(), nullptr);
        EXPECT_EQ(rangesOf(p.toner(), "color-plane-pages"), c.pages) << c.range;
        EXPECT_EQ(countOf(p.log, "[2002]"), c.records) << p.log;
    }
}

TEST(ColorPlanes, CheckPlateSeparation) {
    const struct {
        Items items;
        // The toner separation counts only when the special toner unit is present, while a process
        // colour such as black counts by itself.
        bool flag;
    } cases[] = {
        {{}, false},
        {{{L"plate_separation_black", L"on"}}, true},
        {{{L"plate_separation_5st", L"on"}}, false},
        {{{L"plate_separation_5st", L"on"}, {L"acc_specialtonerunit", L"on"}}, true},
    };
    for (const auto &c : cases) {
        // Nothing is written to a job here, so a frame is enough.
        Frame frame(c.items);
        ColorPlane planes(frame.status, frame.jobIF);
        planes.checkPlateSeparation();
        EXPECT_EQ(planes.plateSeparation(), c.flag);
    }
}

// ---- Screening, proof print, trapping -----------------------------------

TEST(Screening, PrinterSettingKeepsTheScreeningOut) {
    const struct {
        Items items;
        optional<std::string> family;
    } cases[] = {
        {{{L"halftone", L"printer_setting"}}, none},
        {{}, none},
        {{{L"halftone", L"Fine Line 200"}}, std::string("Fine Line 200")},
    };
    for (const auto &c : cases) {
        JobRun run(c.items);
        Screening screening(run.frame.status, run.frame.jobIF);
        screening.setScreening();
        screening.setScreeningObject(run.job.get());
        const auto attached = objectsOf(run.job.get(), "job-screenings");
        // Both the printer setting and a missing halftone must leave the list empty, with no
        // placeholder object.
        ASSERT_EQ(attached.size(), c.family ? 1u : 0u);
        if (!c.family) continue;
        EXPECT_EQ(textOf(attached[0], "screening-family"), c.family);
        // The braces make a list holding the value 1; round brackets would make one element of
        // value 0.
        EXPECT_EQ(integersOf(attached[0], "screening-object-types"), std::vector<int>{1});
        // Accepts a missing frequency as well as a stored 0, but no other value.
        EXPECT_EQ(doubleOf(attached[0], "screening-frequency").value_or(0.0), 0.0);
    }
}

TEST(ProofPrint, OnOffAndUnknown) {
    const struct {
        Items items;
        optional<int> copies;
        int records;
    } cases[] = {
        {{{L"sample_set_print", L"off"}}, 0, 0},
        {{{L"sample_set_print", L"on"}}, 1, 0},
        {{}, none, 1},
        {{{L"sample_set_print", L"twice"}}, none, 1},
    };
    for (const auto &c : cases) {
        JobRun run(c.items);
        ProofPrint proof(run.frame.status, run.frame.jobIF);
        const std::string log = records([&] {
            proof.setSampleSetPrint();
            proof.setProofPrintObject(run.job.get(), "job-proof-print");
        });
        const auto attached = objectsOf(run.job.get(), "job-proof-print");
        // An optional that holds 0 still counts as set. So "off" expects an attached object with 0
        // copies, while a missing or unknown setting expects no object and one record.
        ASSERT_EQ(attached.size(), c.copies ? 1u : 0u);
        if (c.copies) {
            EXPECT_EQ(intOf(attached[0], "proof-print-copies"), c.copies);
        }
        EXPECT_EQ(countOf(log, "[2002]"), c.records) << log;
    }
}

TEST(Trapping, TypesAboveTwoAreIgnored) {
    // Each pair is the type passed in and the type expected in the job: 2 is kept, while 3 is
    // ignored and the job gets 1.
    for (const auto &c : {std::make_pair(2, 2), std::make_pair(3, 1), std::make_pair(1, 1)}) {
        JobRun run(Items{});
        Trapping trapping(run.frame.status, run.frame.jobIF);
        trapping.setTrapping(c.first);
        trapping.setTrappingObject(run.job.get());
        const auto attached = objectsOf(run.job.get(), "job-trapping");
        ASSERT_EQ(attached.size(), 1u);
        EXPECT_EQ(intOf(attached[0], "trapping-type"), c.second) << c.first;
    }
}

// ---- Audit ---------------------------------------------------------------

// An audit in the settings-store mode, with carried-over records.
struct StoreAudit {
    // The carried records go into the store before the job interface is built on it. The audit
    // gets no item source here, which is how this setup differs from ClientAudit.
    explicit StoreAudit(const std::vector<JobTicketImportSetting::ModifyRecord> &carried)
        : status(boost::make_shared<JobStatus>()), job(makeJob()) {
        magnificationList();
        _errlogger.initEventSource(L"drv", L"1.0.0", L"", L"", 2);
        for (const auto &record : carried) store.setJobModifications(record);
        jobIF = boost::make_shared<JobIF>(&store, status, L"");
        AuditInfo audit(status, jobIF, nullptr, nullptr);
        // Unlike the client path, the project name and version are passed in here and must show up
        // in the new record.
        audit.setJobPropertyModified(job.get(), L"Velacrest Driver", L"2.1.0");
        audit.setAuthentication(job.get());
    }
    // The job interface holds this object's address, so the store is declared first and is
    // destroyed after it.
    JobTicketImportSetting store;
    boost::shared_ptr<JobStatus> status;
    boost::shared_ptr<JobIF> jobIF;
    Object job;
};

// Builds a record from another program run. The fixed project name and version let a test see that
// carried records keep their own and do not take over the new ones.
JobTicketImportSetting::ModifyRecord carried(const std::string &by, const std::string &time,
                                             int type) {
    JobTicketImportSetting::ModifyRecord record;
    record.modifiedBy = by;
    record.time = time;
    record.modificationType = type;
    record.projectID = "Old Driver";
    record.projectVersion = "1.0";
    return record;
}

TEST(AuditInfo, FreshExportHasOneCreatedRecord) {
    StoreAudit audit({});
    const auto records = modificationsOf(audit.job.get());
    ASSERT_EQ(records.size(), 1u);
    // With nothing carried over, the new record says created; once there are earlier records it
    // says modified.
    EXPECT_EQ(getModifiedType(records[0]), SHEAF_MODIFIED_TYPE_CREATED);
    EXPECT_EQ(textOr(getProjectID(records[0])), "Velacrest Driver");
    EXPECT_EQ(textOr(getProjectVersion(records[0])), "2.1.0");
    // The time depends on when the test runs, so only its presence is checked.
    EXPECT_NE(getDateTime(records[0]), nullptr);
}

TEST(AuditInfo, CarriedRecordsFollowTheNewOneWithTheirTypes) {
    StoreAudit audit({carried("ann", "2024-03-01T10:00:00+01:00", 1),
                      carried("bob", "2024-03-02T11:30:00Z", 3),
                      carried("cyd", "not a time", 0),
                      carried("dee", "2024-03-04T08:00:00Z", 7)});
    const auto records = modificationsOf(audit.job.get());
    // One new record plus the four carried ones: those with a bad time or an unknown type are
    // kept, not dropped.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(getModifiedType(records[0]), SHEAF_MODIFIED_TYPE_MODIFIED);
    const struct {
        const char *by;
        int type;
        // False where the time text cannot be read: the record stays but has no date. In the same
        // spirit, type 7 is replaced by 2, while 0, 1 and 3 are kept.
        bool dated;
    } expected[] = {{"ann", 1, true}, {"bob", 3, true}, {"cyd", 0, false}, {"dee", 2, true}};
    for (int i = 0; i < 4; ++i) {
        // The offset of one skips the new record at the front.
        EXPECT_EQ(textOr(getModifiedBy(records[i + 1])), expected[i].by);
        EXPECT_EQ(getModifiedType(records[i + 1]), expected[i].type) << expected[i].by;
        EXPECT_EQ(getDateTime(records[i + 1]) != nullptr, expected[i].dated) << expected[i].by;
        EXPECT_EQ(textOr(getProjectID(records[i + 1])), "Old Driver");
    }
}

// The client mode over a map of items; authentication off unless said.
Items withAuthentication(Items items) {
    // Adds the switch only when the case has none, so the login tests keep their own on, off or
    // unknown value.
    items.insert({L"use_authentication", L"off"});
    return items;
}

struct ClientAudit {
    explicit ClientAudit(Items items) : run(withAuthentication(std::move(items))) {
        // Passing the frame's item source is what makes this the client mode. The audit ends with
        // the constructor, so the tests look only at what it left in the job and the log.
        AuditInfo audit(run.frame.status, run.frame.jobIF, &run.frame.source, nullptr);
        log = records([&] {
            audit.setJobProperty(run.job.get());
            audit.setAuthentication(run.job.get());
        });
    }
    JobRun run;
    std::string log;
};

TEST(AuditInfo, DescriptionCommentsAndBanner) {
    typedef std::vector<std::string> Texts;
    const struct {
        Items items;
        // A second comment without a first gives an empty string and then "B", so that each
        // comment keeps its position.
        Texts comments;
        // Begin is 2, end is 1 and no banner is 3. "beginandend" gives two sheets, 2 and then 1,
        // and an unknown value is treated as off, with one record.
        std::vector<int> banners;
        int records;
    } cases[] = {
        {{{L"job_comment1", L"A"}, {L"bannerpageprint", L"beginandend"}}, {"A"}, {2, 1}, 0},
        {{{L"job_comment2", L"B"}, {L"bannerpageprint", L"begin"}}, {"", "B"}, {2}, 0},
        {{{L"job_comment1", L"A"}, {L"job_comment2", L"B"}, {L"bannerpageprint", L"off"}},
         {"A", "B"},
         {3},
         0},
        {{{L"bannerpageprint", L"sometimes"}}, {}, {3}, 1},
    };
    for (const auto &c : cases) {
        ClientAudit audit(c.items);
        EXPECT_EQ(textsOf(audit.run.job.get(), "job-comments"), c.comments);
        std::vector<int> types;
        // A sheet without a type would be listed as 0, which no case expects, so it fails the
        // comparison.
        for (sheaf_int_object_s *sheet : objectsOf(audit.run.job.get(), "job-banner-sheets"))
            types.push_back(intOf(sheet, "banner-sheet-type").value_or(0));
        EXPECT_EQ(types, c.banners);
        EXPECT_EQ(countOf(audit.log, "[2002]"), c.records) << audit.log;
    }

    ClientAudit named({{L"job_name", L"Quarterly"},
                       {L"job_recipient_name", L"Print Room"},
                       {L"job_banner_info", L"Floor 3"},
                       {L"job_user_name", L"ann"}});
    sheaf_int_object_s *job = named.run.job.get();
    EXPECT_EQ(textOf(job, "job-name"), std::string("Quarterly"));
    EXPECT_EQ(textOf(job, "job-banner-page-text"), std::string("Floor 3"));
    const auto contacts = objectsOf(job, "job-contact-info");
    ASSERT_EQ(contacts.size(), 1u);
    // The recipient's name is stored as the contact's company.
    EXPECT_EQ(textOf(contacts[0], "contact-info-company"), std::string("Print Room"));
    EXPECT_EQ(integersOf(contacts[0], "contact-info-types"), std::vector<int>{1});
    const auto records = modificationsOf(job);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(getModifiedType(records[0]), SHEAF_MODIFIED_TYPE_CREATED);
    // The user name setting ends up as the author of the created record.
    EXPECT_EQ(textOr(getModifiedBy(records[0])), "ann");
    // setJobProperty() is given no name or version, so these come from elsewhere; they are the
    // same values that StoreAudit passes to initEventSource().
    EXPECT_EQ(textOr(getProjectID(records[0])), "drv");
    EXPECT_EQ(textOr(getProjectVersion(records[0])), "1.0.0");

    // With no recipient set, no contact is attached, not even an empty one.
    ClientAudit nobody({});
    EXPECT_TRUE(objectsOf(nobody.run.job.get(), "job-contact-info").empty());
}

TEST(AuditInfo, PasswordOnlyInTheClientMode) {
    const Items login = {{L"use_authentication", L"on"},
                         {L"authentication_name", L"ann"},
                         {L"authentication_pass", L"s3cret"}};
    ClientAudit client(login);
    EXPECT_EQ(textOf(client.run.job.get(), "job-authentication-login-name"), std::string("ann"));
    EXPECT_EQ(textOf(client.run.job.get(), "job-authentication-password"), std::string("s3cret"));
    // The password must reach the job but not the log, which covers both the property and the
    // authentication call.
    EXPECT_EQ(client.log.find("s3cret"), std::string::npos);

    // A name alone is not enough: with the switch off, the login must not be written.
    ClientAudit off({{L"use_authentication", L"off"}, {L"authentication_name", L"ann"}});
    EXPECT_EQ(textOf(off.run.job.get(), "job-authentication-login-name"), none);
    // An unknown switch value acts like off for the login, but leaves exactly one record.
    ClientAudit odd({{L"use_authentication", L"ask"}, {L"authentication_name", L"ann"}});
    EXPECT_EQ(textOf(odd.run.job.get(), "job-authentication-login-name"), none);
    EXPECT_EQ(countOf(odd.log, "Unexpected value: use_authentication was ask"), 1) << odd.log;
}

} // namespace
