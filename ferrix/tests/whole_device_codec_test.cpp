// A whole device's marks, finishing, sheet and layout capabilities read
// through the capability set, and the named losses of the way back.
#include "DevCapWriter.h"
#include "DeviceCap.h"
#include "DeviceCapFactory.h"
#include "capability_set_compare.h"
#include "capability_text.h"
#include "codec_fixture.h"
#include "devcap_fixture.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using capability_text::render;

// Name to canonical text of every capability of a set.
std::map<std::string, std::string> texts(DeviceCap &set) {
    // Keyed by name, so a later capability with the same name replaces an earlier one; null
    // entries are left out.
    std::map<std::string, std::string> all;
    // The set keeps the iterator itself, so it is rewound here to make the result independent of
    // an earlier walk.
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
    // In the canonical text each value or range ends with a comma: {1,3,5,2,} is four single
    // values, unsorted, and {1 ~ 9,} is one range. default=- stands for a capability without a
    // default. The strings come from render, so a change of its format changes this table.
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
    // Checks the listed names alone; further capabilities in the set are not an error. The ASSERT
    // is needed because found is dereferenced on the next line.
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
    // The newline in the search text keeps a name from matching a longer name that starts with it.
    for (const auto &entry : expected) {
        EXPECT_EQ(lines.find("Do not know how to handle attribute " + entry.first + "\n"), std::string::npos)
            << entry.first;
    }
    // insert-sheet-insert-sheet-text is absent from the set, as checked above, yet must not be
    // logged as unhandled: its absence is an expected result of reading, not a missing routine.
    for (const char *name : {"job-insert-sheets", "insert-sheet-insert-sheet-text", "banner-sheet-text",
                             "job-number-up-double-imposition-cell-to-rotate"}) {
        EXPECT_EQ(lines.find(std::string("Do not know how to handle attribute ") + name + "\n"), std::string::npos)
            << name;
    }
}

// The special-sheet and layout capabilities written by their writers, as
// the capability set's write dispatch calls them, and read back.
TEST_F(WholeDeviceTest, SpecialSheetAndLayoutCapabilitiesComeBack) {
    DeviceCapFactory factory;
    std::unique_ptr<DeviceCap> first(factory.newDeviceCap(devcap_fixture::text("device/whole_device.xml")));
    ASSERT_TRUE(first);
    // Both lambdas hand out pointers that still belong to the set, so first has to outlive the
    // writer calls. The second one gives null when the capability has another class.
    auto get = [&](const char *name) { return first->get(name); };
    auto integer = [&](const char *name) { return dynamic_cast<CapIntegerType *>(first->get(name)); };

    XMLUtil::DOMElement *root = XMLUtil::newElement("DeviceCap");
    DevCapWriter writer;
    // The writers are called one by one on the same root, without the dispatch that the round-trip
    // test goes through, so the result depends on the writers alone.
    writer.writeBannerSheetType(root, get("job-banner-sheets"), get("banner-sheet-media"), get("banner-sheet-type"),
                                get("banner-sheet-text"), "LayoutPreparationParams", false);
    writer.writeInsertAndOrInterleaveSheets(root, get("job-insert-sheets"), "", false);
    writer.writeNumberUpImposition(root, get("job-number-up-double-imposition-cell-to-rotate"),
                                   "LayoutPreparationParams/@velacrest:DoubleImpositionCellToRotate", false);
    writer.writeJogOffset(root, get("job-jog-offset"), "DigitalPrintingParams/Disjointing/@OffsetDirection", false);
    writer.writeNumberUpPresentationOrder(get("job-number-up-presentation-order"), root,
                                          "LayoutPreparationParams/@velacrest:PresentationOrder", false);
    writer.writeNumberUpElements(integer("job-number-up-x"), integer("job-number-up-y"),
                                 integer("job-number-up-copies"), root, "LayoutPreparationParams/@NumberUp", false);
    writer.writeUnusedTabs(root, get("job-output-bin-name-unused-tabs"), false);
    std::map<std::string, CapAttribute *> map;
    map["separator-sheet-amount"] = get("separator-sheet-amount");
    writer.writeSeparatorSheetType(root, get("job-separator-sheets"), get("separator-sheet-media"),
                                   get("separator-sheet-type"), map, "LayoutPreparationParams", false);
    const std::string written = XMLUtil::toString(root, true, false);
    // Releasing the document frees root and all elements written under it, so the text is taken
    // first and root must not be used afterwards.
    root->getOwnerDocument()->release();

    std::unique_ptr<DeviceCap> second(factory.newDeviceCap(written));
    ASSERT_TRUE(second);
    // Limits the comparison to what was written above. The fixture holds other capabilities that
    // were not handed to a writer and would otherwise count as lost.
    const std::vector<std::string> names = {
        "job-number-up-x", "job-number-up-y", "job-number-up-copies", "job-number-up-presentation-order",
        "job-number-up-double-imposition-cell-to-rotate", "job-jog-offset", "job-output-bin-name-unused-tabs",
        "job-insert-sheets", "insert-sheet-insert-sheet-text", "job-banner-sheets", "banner-sheet-media",
        "banner-sheet-text", "banner-sheet-type", "job-separator-sheets", "separator-sheet-media",
        "separator-sheet-type", "separator-sheet-amount"};
    // Each entry names a capability that may differ and gives the reason. Names that are compared
    // but not listed here have to come back unchanged.
    const std::vector<capability_set_compare::ExpectedDifference> losses = {
        {"job-insert-sheets", "insert sheets and interleaves: a pages, copies or sheet-index default outside its "
                              "ranges is not written, so it does not come back"},
    };
    const std::map<std::string, std::string> before = capability_set_compare::texts(*first);
    EXPECT_EQ(capability_set_compare::unexpected(before, capability_set_compare::texts(*second), losses, names),
              std::vector<std::string>())
        << written;
    const std::map<std::string, std::string> after = capability_set_compare::texts(*second);
    // Pins the loss down: the pages ranges are 1 to 3 and 5, and the default 9 lies outside both.
    // It is read from the fixture, left out by the writer and comes back as default=-, while the
    // ranges survive.
    EXPECT_NE(before.at("job-insert-sheets").find("pages=Integer insert-sheet-pages {1 ~ 3,5,} default=9"),
              std::string::npos);
    EXPECT_NE(after.at("job-insert-sheets").find("pages=Integer insert-sheet-pages {1 ~ 3,5,} default=-"),
              std::string::npos);
    // The three blanks are the format's two separators around a name that is itself a single
    // blank.
    EXPECT_NE(after.at("job-insert-sheets").find("copies=Integer   {1 ~ 9,12,} default=- "), std::string::npos);
}

// Read, written and read again through the capability set: equal up to
// the losses the families name; a second round changes nothing more.
TEST_F(WholeDeviceTest, RoundTripThroughTheSet) {
    DeviceCapFactory factory;
    std::unique_ptr<DeviceCap> first(factory.newDeviceCap(devcap_fixture::text("device/whole_device.xml")));
    ASSERT_TRUE(first);
    const std::map<std::string, std::string> before = capability_set_compare::texts(*first);
    const std::string written = first->toString(false);
    ASSERT_FALSE(written.empty());
    std::unique_ptr<DeviceCap> second(factory.newDeviceCap(written));
    ASSERT_TRUE(second);
    const std::map<std::string, std::string> after = capability_set_compare::texts(*second);
    // Differences that are accepted after one round, by capability name. Some are changes of form,
    // such as the hole codes ordered -1 before 0 and the empty tab list read back as 0; others are
    // real losses, such as the tab mark's default.
    const std::vector<capability_set_compare::ExpectedDifference> losses = {
        {"job-insert-sheets",
         "insert sheets: the insert-sheet marks take the first insert-sheet DevCap, so the insert sheet's copies, "
         "looked up through the first one, do not come back; a pages or copies default outside its ranges is not "
         "written"},
        {"binding-type", "binding: the type codes come back grouped by the process that carries them, code 1 twice"},
        {"hole-making-count", "hole making: the no-hole codes come back in the writer's order (-1 before 0)"},
        {"insert-sheet-marks", "insert-sheet marks: an empty tab list comes back as the tab 0"},
        {"job-marks", "job marks: the default of the tab mark (the media-tab anchor's default) does not come back"},
        {"stitching-type", "stitching: a code read twice (NoOp and StitchType None) comes back once"},
    };
    EXPECT_EQ(capability_set_compare::unexpected(before, after, losses), std::vector<std::string>()) << written;
    EXPECT_EQ(after.at("job-insert-sheets").find("copies=Integer insert-sheet-copies"), std::string::npos);

    // Every special capability reached its writer, binding-cover-source
    // (written with its group) aside.
    const std::string lines = log();
    std::string::size_type at = 0;
    // Visits every occurrence of the message in the log. ++at steps past the start of the match;
    // without it find would return the same position forever. If the last line has no newline, the
    // length is huge and substr cuts it at the end of the log.
    while ((at = lines.find("Do not know how to write special handling attribute", at)) != std::string::npos) {
        const std::string line = lines.substr(at, lines.find('\n', at) - at);
        EXPECT_EQ(line, "Do not know how to write special handling attribute 2 binding-cover-source");
        ++at;
    }

    // The second round settles: written again and read, nothing changes.
    const std::string again = second->toString(false);
    std::unique_ptr<DeviceCap> third(factory.newDeviceCap(again));
    ASSERT_TRUE(third);
    // No loss list here: the changes of the first round must not add up. The hole codes, for
    // example, now start in the writer's order and stay there.
    EXPECT_EQ(capability_set_compare::texts(*third), after);
    EXPECT_EQ(third->toString(false), again);
}

// The families that also run in a media catalog entry, read from an entry
// (relative), written into a new entry and read again.
TEST_F(WholeDeviceTest, CatalogEntryRoundTrip) {
    // Hole occurs twice: inside HoleLine with Center and Shape, and directly under HoleList with
    // an Extent, so both nesting depths pass through the round trip. An XYPair range is two pairs,
    // so 1 3 ~ 2 4 runs from the pair 1 3 to the pair 2 4.
    const std::string entry =
        "<DeviceCap><DevCap Name=\"Entry\"><EnumerationState Name=\"HoleType\" AllowedValueList=\"R4-generic None\" "
        "DefaultValue=\"R4-generic\"/><DevCap Name=\"HoleList\"><DevCap Name=\"HoleLine\"><NumberState "
        "Name=\"Pitch\" AllowedValueList=\"7 ~ 9\" DefaultValue=\"8\"/><DevCap Name=\"Hole\"><XYPairState "
        "Name=\"Center\" AllowedValueList=\"1 3 ~ 2 4\" DefaultValue=\"1 3\"/><EnumerationState Name=\"Shape\" "
        "AllowedValueList=\"Round Rectangular\" DefaultValue=\"Round\"/></DevCap></DevCap><DevCap Name=\"Hole\">"
        "<XYPairState Name=\"Extent\" AllowedValueList=\"5 6\"/></DevCap></DevCap></DevCap></DeviceCap>";
    DeviceCapFactory factory;
    // Made without any text: the set lends its catalog reader and writer, while the capabilities
    // are kept in the two Map objects.
    std::unique_ptr<DeviceCap> set(factory.newDeviceCap());
    ASSERT_TRUE(set);
    codec_fixture::Document in(entry, true);
    codec_fixture::Map first;
    first.map = set->populateCapabilityMapCatalog(in.base());
    for (const char *name : {"media-hole-count", "hole-list-hole-lines", "hole-list-holes"}) {
        ASSERT_TRUE(first.map.count(name)) << name;
    }
    // Rules out that an empty hole line capability is compared with another empty one and passes.
    EXPECT_GT(first.map.at("hole-list-hole-lines")->getChildCapabilitiesCount(), 0);

    codec_fixture::Document out(true);
    set->writeCapabilities(out.base(), first.map);
    codec_fixture::Document back(out.text(), true);
    codec_fixture::Map second;
    second.map = set->populateCapabilityMapCatalog(back.base());

    // Hides the function texts above, which walks a DeviceCap; here the capabilities are in a
    // plain map, so each entry is rendered by itself.
    auto texts = [](const codec_fixture::Map &map) {
        std::map<std::string, std::string> all;
        for (const auto &e : map.map) all[e.first] = capability_set_compare::text(e.second);
        return all;
    };
    // The empty loss list means that no difference at all is accepted for catalog entries.
    EXPECT_EQ(capability_set_compare::unexpected(texts(first), texts(second), {}), std::vector<std::string>())
        << out.text();
}

} // namespace
