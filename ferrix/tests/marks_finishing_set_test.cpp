// The mark and finishing families through the capability set: written with
// DeviceCap::toString, read back with DeviceCapFactory::newDeviceCap.
#include "CapTrimmingType.h"
#include "DeviceCap.h"
#include "DeviceCapFactory.h"
#include "capability_text.h"
#include "codec_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace codec_test;
using capability_text::render;

class MarksFinishingSetTest : public LogCapture {};

// Round trip of five capabilities through text. In the helpers' lists each pair holds the two ends
// of a range, so {3, 3} is the single value 3 while {2, 50} is a span; the trailing true and
// number give a default. The mark-order and hole-making-count values are out of numeric order on
// purpose of coverage: 2 before 1, and 2, 4, 0.
TEST_F(MarksFinishingSetTest, WrittenAndReadBack) {
    DeviceCap set;
    ASSERT_TRUE(set.set("job-marks", object("job-marks", {with(ints("mark-anchor", {{1, 1}}, true, 1),
                                                               {ints("mark-tab", {{0, 0}}), ints("mark-order", {{2, 2}, {1, 1}}),
                                                                strings("mark-text-font", {"Arial"})})})));
    ASSERT_TRUE(set.set("job-register-marks", object("job-register-marks", {ints("register-mark-name", {{1, 1}}),
                                                                            ints("register-mark-off", {{0, 0}, {1, 1}}),
                                                                            doubles("register-mark-offset-x", {{0, 5}}, true, 1),
                                                                            doubles("register-mark-offset-y", {{0, 9}})})));
    ASSERT_TRUE(set.set("stitching-type", ints("stitching-type", {{1, 1}, {3, 3}}, true, 3)));
    ASSERT_TRUE(set.set("hole-making-count", ints("hole-making-count", {{2, 2}, {4, 4}, {0, 0}}, true, 2)));
    ASSERT_TRUE(set.set("stitching-stitch-sheet-range", ints("stitching-stitch-sheet-range", {{2, 50}})));
    const std::string text = set.toString(false);
    DeviceCapFactory factory;
    // The factory hands over a new object, so the unique_ptr frees it. The null check must be
    // fatal because the loop below dereferences back.
    std::unique_ptr<DeviceCap> back(factory.newDeviceCap(text));
    ASSERT_NE(back, nullptr);
    // Only names listed here are compared, so a capability added to the set above needs its name
    // here too.
    for (const char *name :
         {"job-marks", "job-register-marks", "stitching-type", "hole-making-count", "stitching-stitch-sheet-range"}) {
        EXPECT_EQ(canonical(back->get(name)), canonical(set.get(name))) << name << "\n" << text;
    }
}

} // namespace
