// A whole device's marks, finishing, sheet and layout capabilities read
// through the capability set, and the named losses of the way back.
#include "DeviceCap.h"
#include "DeviceCapFactory.h"
#include "capability_text.h"
#include "devcap_fixture.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using capability_text::render;

// Name to canonical text of every capability of a set.
std::map<std::string, std::string> texts(DeviceCap &set) {
    std::map<std::string, std::string> all;
    set.resetIterator();
    while (set.hasNext()) {
        CapAttribute *cap = set.next();
        if (cap != nullptr) all[cap->getName()] = render(cap);
    }
    return all;
}

class WholeDeviceTest : public LogCapture {};

TEST_F(WholeDeviceTest, SpecialSheetAndLayoutCapabilitiesReadThroughTheSet) {
    const std::string fixture = devcap_fixture::text("device/whole_device.xml");
    ASSERT_FALSE(fixture.empty());
    DeviceCapFactory factory;
    std::unique_ptr<DeviceCap> set(factory.newDeviceCap(fixture));
    ASSERT_TRUE(set);
    const std::map<std::string, std::string> read = texts(*set);
    const std::map<std::string, std::string> expected = {
        {"job-number-up-x", "Integer job-number-up-x {1 ~ 4,} default=2 required="},
        {"job-number-up-y", "Integer job-number-up-y {1 ~ 2,} default=2 required="},
        {"job-number-up-copies", "Integer job-number-up-copies {1,} default=1 required="},
        {"job-number-up-presentation-order", "Integer job-number-up-presentation-order {1,3,} default=3 required="},
        {"job-jog-offset", "Integer job-jog-offset {1,3,5,2,} default=3 required="},
        {"job-output-bin-name-unused-tabs",
         "String job-output-bin-name-unused-tabs state=3 {Tray1,Tray2,} default=Tray1 required= regexp="},
        {"job-banner-sheets", "Capability JTOBJ_TYPE job-banner-sheets"},
        {"banner-sheet-media", "Capability JTOBJ_TYPE banner-sheet-media"},
        {"banner-sheet-text", "String banner-sheet-text state=2 {%J,%U %D,} default=%J required= regexp="},
        {"banner-sheet-type", "Integer banner-sheet-type {2,1,3,} default=2 required="},
        {"job-separator-sheets", "Capability JTOBJ_TYPE job-separator-sheets"},
        {"separator-sheet-media", "Capability JTOBJ_TYPE separator-sheet-media"},
        {"separator-sheet-type", "Integer separator-sheet-type {1,3,4,5,} default=3 required="},
        {"separator-sheet-amount", "Integer separator-sheet-amount {1 ~ 9,} default=- required="},
    };
    for (const auto &entry : expected) {
        const auto found = read.find(entry.first);
        ASSERT_NE(found, read.end()) << entry.first;
        EXPECT_EQ(found->second, entry.second);
    }
    ASSERT_TRUE(read.count("job-insert-sheets"));
    EXPECT_EQ(set->get("job-insert-sheets")->getChildCapabilitiesCount(), 3);
    // The insert-sheet marks fill the MarkObject the text would be read from.
    EXPECT_EQ(read.count("insert-sheet-insert-sheet-text"), 0u);

    // Every routine of these families is reached: none logs that it is not built.
    const std::string lines = log();
    for (const auto &entry : expected) {
        EXPECT_EQ(lines.find("Do not know how to handle attribute " + entry.first + "\n"), std::string::npos)
            << entry.first;
    }
    for (const char *name : {"job-insert-sheets", "insert-sheet-insert-sheet-text", "banner-sheet-text",
                             "job-number-up-double-imposition-cell-to-rotate"}) {
        EXPECT_EQ(lines.find(std::string("Do not know how to handle attribute ") + name + "\n"), std::string::npos)
            << name;
    }
}

} // namespace
