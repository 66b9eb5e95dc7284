// Reference items (each answer read once) and the job's additional turn.
#include "ReferenceItem.h"
#include "Rotation.h"

#include "export_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace nimbic_engine;
using namespace nimbic_test;

// Puts a ReferenceItem on top of a Frame built from the given items, so a test can name its
// settings in one brace list. The frame is declared before the reference because members are built
// in declaration order and the constructor passes frame.jobIF on; with the two swapped, the
// reference would be made from a frame that does not exist yet.
struct Reference {
    explicit Reference(Items items)
        : frame(std::move(items)), reference(boost::make_shared<ReferenceItem>(frame.jobIF)) {}
    std::wstring nup() {
        // The getter writes into a buffer of the caller. The return copies the text up to its
        // terminator into a wstring, so the result outlives the local buffer and EXPECT_EQ
        // compares characters, not addresses.
        wchar_t buffer[JobIF::ITEM_BUFFER_SIZE];
        reference->getCommonNupSetting(buffer);
        return buffer;
    }
    Frame frame;
    boost::shared_ptr<ReferenceItem> reference;
};

// The layout type decides which item counts. Standard takes n_up as it stands, booklet gives 2_up
// even when n_up says 4_up, and gangup gives 2_up for speed but follows side_by_side for double,
// so side_9-up becomes 9_up. An empty set, an unknown layout type and side_by_side off give 1up,
// spelled without an underscore. The text custom has no number and counts as 0.
TEST(ReferenceItem, CommonNup) {
    const struct {
        Items items;
        const wchar_t *text;
        int number;
    } cases[] = {
        {{}, L"1up", 1},
        {{{L"layouttype", L"standard"}, {L"n_up", L"4_up"}}, L"4_up", 4},
        {{{L"layouttype", L"standard"}, {L"n_up", L"custom"}}, L"custom", 0},
        {{{L"layouttype", L"booklet"}, {L"n_up", L"4_up"}}, L"2_up", 2},
        {{{L"layouttype", L"gangup"}, {L"ganguptype", L"speed"}}, L"2_up", 2},
        {{{L"layouttype", L"gangup"}, {L"ganguptype", L"double"}, {L"side_by_side", L"side_9-up"}},
         L"9_up",
         9},
        {{{L"layouttype", L"gangup"}, {L"ganguptype", L"double"}, {L"side_by_side", L"off"}},
         L"1up",
         1},
        {{{L"layouttype", L"other"}, {L"n_up", L"4_up"}}, L"1up", 1},
    };
    for (const auto &c : cases) {
        Reference r(c.items);
        EXPECT_EQ(r.nup(), c.text);
        EXPECT_EQ(r.reference->getCommonNupSettingInt(), c.number) << c.text;
    }
}

// With duplex off the edge in oneside picks the axis, 1 for the long edge and 2 for the short one,
// and a missing oneside counts as long; without a duplex item the axis is 2. Finishing type 2
// needs both the chapter setting and chapters to apply it to: chapter with 0 chapters gives 1, and
// so does job with 3 chapters.
TEST(ReferenceItem, JobAxisFinishingUnitAndChapters) {
    const struct {
        Items items;
        int axis, finishingPer, chapters;
    } cases[] = {
        {{{L"duplex", L"off"}, {L"oneside", L"front_longedge"}}, 1, 1, 0},
        {{{L"duplex", L"off"}, {L"oneside", L"back_shortedge"}}, 2, 1, 0},
        {{{L"duplex", L"off"}}, 1, 1, 0},
        {{}, 2, 1, 0},
        {{{L"duplex", L"longedgeleftortop"}}, 1, 1, 0},
        {{{L"duplex", L"shortedgetoporleft"}}, 2, 1, 0},
        {{{L"applyfinishingper", L"chapter"}, {L"chapter_number", L"0"}}, 2, 1, 0},
        {{{L"applyfinishingper", L"chapter"}, {L"chapter_number", L"3"}}, 2, 2, 3},
        {{{L"applyfinishingper", L"job"}, {L"chapter_number", L"3"}}, 2, 1, 3},
    };
    for (const auto &c : cases) {
        Reference r(c.items);
        EXPECT_EQ(r.reference->getJobAxis(), c.axis);
        EXPECT_EQ(r.reference->getFinishingPerType(), c.finishingPer);
        EXPECT_EQ(r.reference->getNumberOfChapter(), c.chapters);
        EXPECT_EQ(r.reference->getNarrowWidePaperType(), 0);
    }
}

TEST(ReferenceItem, EachAnswerIsReadOnce) {
    Reference r({{L"layouttype", L"standard"},
                 {L"n_up", L"4_up"},
                 {L"duplex", L"off"},
                 {L"applyfinishingper", L"chapter"},
                 {L"chapter_number", L"2"}});
    auto ask = [&] {
        r.nup();
        r.reference->getCommonNupSettingInt();
        r.reference->getJobAxis();
        r.reference->getFinishingPerType();
        r.reference->getNumberOfChapter();
    };
    ask();
    const int reads = r.frame.source.reads;
    // With the items gone, a getter that went back to the source would also answer differently: an
    // empty set gives 1up and axis 2 in the tables above, not the 4_up and 1 expected below.
    r.frame.source.items.clear();
    ask();
    EXPECT_EQ(r.frame.source.reads, reads);
    EXPECT_EQ(r.nup(), L"4_up");
    EXPECT_EQ(r.reference->getJobAxis(), 1);
}

struct Turn {
    explicit Turn(Items items) : r(std::move(items)) {
        rotation = boost::make_shared<Rotation>(r.frame.status, r.frame.jobIF, r.reference);
        // The turn is decided here and not in the Rotation constructor; without this call
        // isAdditionalRotation180 is false even for a right-hand staple, as
        // NotTurnedBeforeTheDecision checks.
        rotation->initAdditionalRotation();
    }
    Reference r;
    boost::shared_ptr<Rotation> rotation;
};

// Staples and punches turn the job when they sit on the right, while for z-folds it is the left
// one that does. Perfect binding at righttopedge depends on orientation and pages per sheet
// together: portrait turns with 4_up but not with 2_up, and landscape turns with 2_up.
TEST(Rotation, FinishingThatTurnsTheJob) {
    const Items standardPerJob = {{L"finishingtype", L"standard"}, {L"applyfinishingper", L"job"}};
    // The first set is taken by value, so standardPerJob stays as it is for the next row. The
    // insert keeps a key that is already there: more can add items but not replace them.
    auto with = [](Items items, Items more) {
        items.insert(more.begin(), more.end());
        return items;
    };
    const struct {
        Items items;
        bool turned;
    } cases[] = {
        {{}, false},
        {with(standardPerJob, {{L"staple", L"2atright"}}), true},
        {with(standardPerJob, {{L"staple", L"2atleft"}}), false},
        {with(standardPerJob, {{L"punch", L"3atright"}}), true},
        {with(standardPerJob, {{L"fold", L"z_fold_right"}}), false},
        {with(standardPerJob, {{L"fold", L"z_fold_left"}}), true},
        {with(standardPerJob, {{L"fold", L"double_parallel_outside_right_top"}}), true},
        {{{L"finishingtype", L"standard"},
          {L"applyfinishingper", L"chapter"},
          {L"chapter_number", L"0"},
          {L"staple", L"2atright"}},
         true},
        // Per chapter with chapters: the job-level values still turn it.
        {{{L"finishingtype", L"standard"},
          {L"applyfinishingper", L"chapter"},
          {L"chapter_number", L"2"},
          {L"staple", L"2atright"}},
         true},
        {{{L"finishingtype", L"perfectbind"},
          {L"perfectbind_position", L"righttopedge"},
          {L"orientation", L"portrait"},
          {L"layouttype", L"standard"},
          {L"n_up", L"4_up"}},
         true},
        {{{L"finishingtype", L"perfectbind"},
          {L"perfectbind_position", L"righttopedge"},
          {L"orientation", L"portrait"},
          {L"layouttype", L"standard"},
          {L"n_up", L"2_up"}},
         false},
        {{{L"finishingtype", L"perfectbind"},
          {L"perfectbind_position", L"righttopedge"},
          {L"orientation", L"landscape"},
          {L"layouttype", L"standard"},
          {L"n_up", L"2_up"}},
         true},
        {{{L"finishingtype", L"ringbind"},
          {L"ring_finishing", L"rightortoppunchonly"},
          {L"orientation", L"portrait"}},
         true},
        {{{L"finishingtype", L"ringbind"},
          {L"ring_finishing", L"leftortop"},
          {L"orientation", L"portrait"}},
         false},
        // Ring binding on the left, chapters and a job-level staple on the right.
        {{{L"finishingtype", L"ringbind"},
          {L"ring_finishing", L"leftortop"},
          {L"chapter_number", L"2"},
          {L"staple", L"2atright"}},
         true},
        {{{L"layouttype", L"booklet"},
          {L"_bookletcover_bookbinding_position", L"right_top_binding"},
          {L"orientation", L"portrait"}},
         true},
        {{{L"layouttype", L"booklet"},
          {L"_bookletcover_bookbinding_position", L"right_top_binding"},
          {L"orientation", L"landscape"}},
         false},
    };
    for (std::size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        Turn t(cases[i].items);
        EXPECT_EQ(t.rotation->isAdditionalRotation180(), cases[i].turned) << "case " << i;
    }
}

TEST(Rotation, NotTurnedBeforeTheDecision) {
    Reference r({{L"finishingtype", L"standard"},
                 {L"applyfinishingper", L"job"},
                 {L"staple", L"2atright"}});
    Rotation rotation(r.frame.status, r.frame.jobIF, r.reference);
    EXPECT_FALSE(rotation.isAdditionalRotation180());
}

// A page cell over every cell, or none.
sheaf_int_object_s *makePageCell() {
    sheaf_int_range_s *all = nullptr;
    sheaf_int_object_s *cell = nullptr;
    if (newRange(&all, 0, -1) != SHEAF_OK) return nullptr;
    // The range is released here only when no cell was made; after a success it is left to the
    // cell and must not be destroyed a second time.
    if (newPageCellInfo(&cell, all) != SHEAF_OK) destroyRange(all);
    return cell;
}

const Items kTurned = {
    {L"finishingtype", L"standard"}, {L"applyfinishingper", L"job"}, {L"staple", L"2atright"}};

// The codes 1 to 4 stand for 0, 90, 180 and 270 degrees, and a turned job adds 180 to the page's
// own rotation: 270 + 180 is 450, which is 90 again, code 2. An unknown value counts as 0 degrees,
// while use_job_setting writes no attribute at all, hence none.
TEST(Rotation, PageCellRotationCodes) {
    const struct {
        bool turned;
        const wchar_t *rotation;
        boost::optional<int> code;
    } cases[] = {
        {false, L"degree_0", 1},
        {false, L"degree_90", 2},
        {false, L"degree_180", 3},
        {false, L"degree_270", 4},
        {false, L"other", 1},
        {true, L"degree_270", 2},
        {true, L"degree_180", 1},
        {true, L"degree_0", 3},
        {false, L"use_job_setting", boost::none},
    };
    for (const auto &c : cases) {
        Items items = c.turned ? kTurned : Items();
        items[L"rotation"] = c.rotation;
        Turn t(items);
        Object cell(makePageCell());
        ASSERT_NE(cell.get(), nullptr);
        t.rotation->setJobRotation(cell.get(), "page-cell-rotation");
        EXPECT_EQ(intOf(cell.get(), "page-cell-rotation"), c.code) << c.rotation;
    }
}

// A rotation of its own is written as a code and the page does not follow the job. With
// use_job_setting no code is written, but a page that has its own staple or fold still does not
// follow the job.
TEST(Rotation, ExceptionPageRotation) {
    const std::wstring p = L"_exception1_exception_";
    const struct {
        Items items;
        bool follows;
        boost::optional<int> code;
    } cases[] = {
        {{{p + L"rotation", L"degree_90"}}, false, 2},
        {{{p + L"rotation", L"use_job_setting"}}, true, boost::none},
        {{{p + L"rotation", L"use_job_setting"}, {p + L"staple", L"on"}}, false, boost::none},
        {{{p + L"rotation", L"use_job_setting"}, {p + L"fold", L"on"}}, false, boost::none},
    };
    for (const auto &c : cases) {
        Turn t(c.items);
        Object cell(makePageCell());
        ASSERT_NE(cell.get(), nullptr);
        // Starts as the opposite of what is expected, so the check passes only if setExRotation
        // really writes the flag.
        bool follows = !c.follows;
        t.rotation->setExRotation(p, cell.get(), "page-cell-rotation", follows);
        EXPECT_EQ(follows, c.follows);
        EXPECT_EQ(intOf(cell.get(), "page-cell-rotation"), c.code);
    }
}

// Turning by 180 degrees swaps the direction codes in pairs that add up to 9, such as 1 with 8 and
// 3 with 6. The values 0 and 9 lie outside 1 to 8 and must stay: plain subtraction would turn 0
// into 9.
TEST(Rotation, TurnedJobOffsetsAndPageOrder) {
    const struct {
        sheaf_presentation_direction_t before, turned;
    } orders[] = {{1, 8}, {8, 1}, {3, 6}, {6, 3}, {2, 7}, {7, 2}, {4, 5}, {5, 4}, {0, 0}, {9, 9}};
    Turn turned(kTurned), plain(Items{});
    for (const auto &o : orders) {
        sheaf_presentation_direction_t a = o.before, b = o.before;
        turned.rotation->setPageOrderIn180RotatedCase(a);
        plain.rotation->setPageOrderIn180RotatedCase(b);
        EXPECT_EQ(a, o.turned) << o.before;
        EXPECT_EQ(b, o.before);
    }
    double offset = 12.5, kept = 12.5;
    turned.rotation->offsetMarginAdjustment(offset);
    plain.rotation->offsetMarginAdjustment(kept);
    EXPECT_EQ(offset, -12.5);
    EXPECT_EQ(kept, 12.5);
}

} // namespace
