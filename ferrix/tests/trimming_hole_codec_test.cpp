#include "CapTrimmingType.h"
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "capability_text.h"
#include "codec_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace codec_test;
using capability_text::render;

// A trimming description's components and cover flag as one text.
std::string describe(const CapAttribute *child) {
    const auto *d = dynamic_cast<const CapTrimmingType *>(child);
    if (d == nullptr) return render(child);
    return std::string("Trimming cover=") + (d->isTrimmingForCover() ? "1" : "0") + " h=" + render(d->getTrimmingHeight()) +
           " w=" + render(d->getTrimmingWidth()) + " o=" + render(d->getTrimmingOffset()) +
           " oh=" + render(d->getTrimmingOffsetHeight()) + " ow=" + render(d->getTrimmingOffsetWidth()) +
           " u=" + render(d->getTrimmingUnits()) + " t=" + render(d->getTrimmingType());
}

std::string describeSet(const CapAttribute *set) {
    if (set == nullptr) return "absent";
    std::string text = set->getName();
    for (int i = 0; i < set->getChildCapabilitiesCount(); ++i) text += " [" + describe(set->getChildCapability(i)) + "]";
    return text;
}

CapTrimmingType *description(CapIntegerType *type, std::initializer_list<CapDoubleType *> numbers = {},
                             CapStringType *units = nullptr) {
    auto *d = new CapTrimmingType();
    d->setTrimmingType(type);
    auto it = numbers.begin();
    if (it != numbers.end()) d->setTrimmingHeight(*it++);
    if (it != numbers.end()) d->setTrimmingWidth(*it++);
    if (it != numbers.end()) d->setTrimmingOffset(*it++);
    if (it != numbers.end()) d->setTrimmingOffsetHeight(*it++);
    if (it != numbers.end()) d->setTrimmingOffsetWidth(*it++);
    if (units != nullptr) d->setTrimmingUnits(units);
    return d;
}

std::string trimmingDocument(const std::string &devCaps, const std::string &bin = "") {
    return "<DeviceCap>" + devCaps +
           (bin.empty() ? "" : "<DevCaps LinkUsage=\"Output\" Name=\"Component\" TypeOccurrenceNum=\"11\"><DevCap>"
                               "<DevCap Name=\"Location\"><StringState Name=\"LocationName\"><Value AllowedValue=\"" +
                                   bin + "\"/></StringState></DevCap></DevCap></DevCaps>") +
           "</DeviceCap>";
}

std::string trimming(const std::string &states) {
    return "<DevCaps Name=\"TrimmingParams\"><DevCap>" + states + "</DevCap></DevCaps>";
}

const char kCoverName[] = "<StringState Name=\"DescriptiveName\"><Value AllowedValue=\"x\"/></StringState>";
const std::string kNulls = " h=null w=null o=null oh=null ow=null u=null";

using TrimmingCodecTest = CodecMapTest;

TEST_F(TrimmingCodecTest, Reading) {
    const struct {
        const char *label;
        std::string xml;
        std::string set;
        std::string bin;
    } cases[] = {
        {"nothing", "<DeviceCap/>", "absent", "absent"},
        {"only the bin", trimmingDocument("", "Bin1"), "job-trimming",
         "String trimming-output-bin-name state=3 {Bin1,} default=- required= regexp="},
        {"an empty general DevCap", trimmingDocument(trimming("")),
         "job-trimming [Trimming cover=0" + kNulls + " t=null]", "absent"},
        {"two general DevCaps: the later",
         trimmingDocument(trimming("<NumberState Name=\"Height\" AllowedValueList=\"1\"/>") +
                          trimming("<NumberState Name=\"Width\" AllowedValueList=\"2 ~ 3\" DefaultValue=\"2\"/>"
                                   "<NumberState Name=\"velacrest:TrimmingOffsetWidth\" AllowedValueList=\"4\"/>")),
         "job-trimming [Trimming cover=0 h=null w=Double DontCare {2.0 ~ 3.0,} default=2.0 o=null oh=null ow=Double "
         "DontCare {4.0,} default=- u=null t=null]",
         "absent"},
        {"NoOp true false", trimmingDocument(trimming("<BooleanState Name=\"NoOp\" AllowedValueList=\"true false\"/>")),
         "job-trimming [Trimming cover=0" + kNulls + " t=Integer DontCare {1,4,} default=- required=]", "absent"},
        {"NoOp false", trimmingDocument(trimming("<BooleanState Name=\"NoOp\" AllowedValueList=\"false\"/>")),
         "job-trimming [Trimming cover=0" + kNulls + " t=Integer DontCare {4,} default=- required=]", "absent"},
        {"OutputBinOnly true",
         trimmingDocument(trimming("<BooleanState Name=\"velacrest:OutputBinOnly\" AllowedValueList=\"true\"/>")),
         "job-trimming [Trimming cover=0" + kNulls + " t=Integer DontCare {2,} default=- required=]", "absent"},
        {"OutputBinOnly true false, default true",
         trimmingDocument(trimming("<BooleanState Name=\"velacrest:OutputBinOnly\" AllowedValueList=\"true false\" DefaultValue=\"true\"/>")),
         "job-trimming [Trimming cover=0" + kNulls + " t=Integer DontCare {2,4,} default=2 required=]", "absent"},
        {"OutputBinOnly default true, NoOp default false",
         trimmingDocument(trimming("<BooleanState Name=\"velacrest:OutputBinOnly\" AllowedValueList=\"true\" DefaultValue=\"true\"/>"
                                   "<BooleanState Name=\"NoOp\" AllowedValueList=\"false\" DefaultValue=\"false\"/>")),
         "job-trimming [Trimming cover=0" + kNulls + " t=Integer DontCare {2,4,} default=4 required=]", "absent"},
        {"OutputBinOnly default false",
         trimmingDocument(trimming("<BooleanState Name=\"velacrest:OutputBinOnly\" AllowedValueList=\"true false\" DefaultValue=\"false\"/>")),
         "job-trimming [Trimming cover=0" + kNulls + " t=Integer DontCare {2,4,} default=- required=]", "absent"},
        {"a cover without NoOp", trimmingDocument(trimming(kCoverName)),
         "job-trimming [Trimming cover=1" + kNulls + " t=Integer SoftCover {3,} default=- required=]", "absent"},
        {"a cover NoOp true only",
         trimmingDocument(trimming(std::string(kCoverName) + "<BooleanState Name=\"NoOp\" AllowedValueList=\"true\"/>")),
         "job-trimming [Trimming cover=1" + kNulls + " t=Integer SoftCover {3,} default=- required=]", "absent"},
        {"a cover NoOp false true, default true",
         trimmingDocument(trimming(std::string(kCoverName) +
                                   "<BooleanState Name=\"NoOp\" AllowedValueList=\"false true\" DefaultValue=\"true\"/>")),
         "job-trimming [Trimming cover=1" + kNulls + " t=Integer SoftCover {3,1,} default=1 required=]", "absent"},
        {"a cover NoOp default false, units, and a general one",
         trimmingDocument(trimming(std::string(kCoverName) +
                                   "<BooleanState Name=\"NoOp\" AllowedValueList=\"false true\" DefaultValue=\"false\"/>"
                                   "<DevCap Name=\"Comment\"><NameState Name=\"Attribute\" AllowedValueList=\"Other\"/>"
                                   "<StringState DefaultValue=\"mm\"><Value AllowedValue=\"mm\"/></StringState></DevCap>") +
                          trimming(""), "Bin"),
         "job-trimming [Trimming cover=0" + kNulls + " t=null] [Trimming cover=1 h=null w=null o=null oh=null ow=null "
         "u=String OffsetUnits state=3 {mm,} default=mm required= regexp= t=Integer SoftCover {3,1,} default=3 required=]",
         "String trimming-output-bin-name state=3 {Bin,} default=- required= regexp="},
    };
    for (const auto &c : cases) {
        clearMap();
        reader.readJobTrimming(parse(c.xml), map, "TrimmingParams", false);
        EXPECT_EQ(describeSet(map.count("job-trimming") ? map["job-trimming"] : nullptr), c.set) << c.label;
        EXPECT_EQ(entry("trimming-output-bin-name"), c.bin) << c.label;
    }
}

TEST_F(TrimmingCodecTest, Writing) {
    const std::string at = "<DeviceCap><DevCaps Name=\"TrimmingParams\"><DevCap>";
    XMLUtil::DOMElement *root = newRoot();
    std::unique_ptr<CapJtObjType> general(object("job-trimming", {description(ints("DontCare", {{1, 1}, {4, 4}, {2, 2}}, true, 2))}));
    writer.writeJobTrimming(general.get(), nullptr, root, "TrimmingParams", false);
    EXPECT_EQ(text(root), at + "<BooleanState AllowedValueList=\"true false\" DefaultValue=\"true\" Name=\"velacrest:OutputBinOnly\"/>"
                               "<BooleanState AllowedValueList=\"false true\" HasDefault=\"false\" Name=\"NoOp\"/>"
                               "</DevCap></DevCaps></DeviceCap>");

    root = newRoot();
    std::unique_ptr<CapJtObjType> binOnly(object("job-trimming", {description(ints("DontCare", {{2, 2}}))}));
    writer.writeJobTrimming(binOnly.get(), nullptr, root, "TrimmingParams", false);
    EXPECT_EQ(text(root), at + "<BooleanState AllowedValueList=\"true\" HasDefault=\"false\" Name=\"velacrest:OutputBinOnly\"/>"
                               "<BooleanState HasDefault=\"false\" Name=\"NoOp\"/></DevCap></DevCaps></DeviceCap>");

    root = newRoot();
    std::unique_ptr<CapJtObjType> both(object(
        "job-trimming", {description(ints("DontCare", {{4, 4}}), {doubles("DontCare", {{1, 2}})}),
                         description(ints("SoftCover", {{3, 3}, {1, 1}}, true, 3), {nullptr, doubles("DontCare", {{5, 5}})},
                                     strings("OffsetUnits", {"mm"}))}));
    std::unique_ptr<CapStringType> bin(strings("trimming-output-bin-name", {"Bin"}));
    writer.writeJobTrimming(both.get(), bin.get(), root, "TrimmingParams", false);
    EXPECT_EQ(text(root),
              at + "<BooleanState AllowedValueList=\"false true\" DefaultValue=\"false\" Name=\"NoOp\"/><NumberState "
                   "AllowedValueList=\"5.0\" HasDefault=\"false\" Name=\"Width\"/><DevCap Name=\"Comment\"><StringState "
                   "HasDefault=\"false\"><Value AllowedValue=\"mm\"/></StringState><NameState AllowedValueList=\"TrimmingOffset\" "
                   "HasDefault=\"false\" Name=\"Attribute\"/></DevCap><StringState HasDefault=\"false\" Name=\"DescriptiveName\">"
                   "<Value AllowedValue=\"TrimmingForCoverApplicationBinding\"/></StringState></DevCap></DevCaps>"
                   "<DevCaps Name=\"TrimmingParams\"><DevCap><NumberState AllowedValueList=\"1.0 ~ 2.0\" HasDefault=\"false\" "
                   "Name=\"Height\"/><BooleanState AllowedValueList=\"false\" HasDefault=\"false\" Name=\"NoOp\"/></DevCap>"
                   "</DevCaps><DevCaps LinkUsage=\"Output\" Name=\"Component\" TypeOccurrenceNum=\"11\"><DevCap><DevCap "
                   "Name=\"Location\"><StringState HasDefault=\"false\" Name=\"LocationName\"><Value AllowedValue=\"Bin\"/>"
                   "</StringState></DevCap></DevCap></DevCaps></DeviceCap>");

    // The bin without descriptions: an empty TrimmingParams DevCap first.
    root = newRoot();
    std::unique_ptr<CapJtObjType> empty(object("job-trimming", {}));
    writer.writeJobTrimming(empty.get(), bin.get(), root, "TrimmingParams", false);
    EXPECT_TRUE(inOrder(text(root), {"<DeviceCap><DevCaps Name=\"TrimmingParams\"><DevCap/></DevCaps>", "Name=\"LocationName\""}));
    // The bin without job-trimming is not written.
    root = newRoot();
    writer.writeJobTrimming(nullptr, bin.get(), root, "TrimmingParams", false);
    EXPECT_EQ(text(root), "<DeviceCap/>");
}

TEST_F(TrimmingCodecTest, RoundTrip) {
    const std::vector<std::vector<long>> generals = {{1}, {2}, {4}, {1, 2}, {4, 1}, {2, 4}, {1, 2, 4}, {4, 2, 1}};
    const std::vector<std::vector<long>> covers = {{3}, {3, 1}};
    for (const auto &codes : generals) {
        for (const auto &coverCodes : covers) {
            for (bool withDefault : {false, true}) {
                auto *generalType = new CapIntegerType("DontCare");
                for (long code : codes) generalType->addValue(code);
                if (withDefault) generalType->setDefault(codes.back());
                auto *coverType = new CapIntegerType("SoftCover");
                for (long code : coverCodes) coverType->addValue(code);
                if (withDefault) coverType->setDefault(coverCodes.back());
                std::unique_ptr<CapJtObjType> set(
                    object("job-trimming", {description(coverType, {doubles("DontCare", {{1, 9}}, true, 2)}, strings("OffsetUnits", {"pt"})),
                                            description(generalType)}));
                XMLUtil::DOMElement *root = newRoot();
                writer.writeJobTrimming(set.get(), nullptr, root, "TrimmingParams", false);
                clearMap();
                reader.readJobTrimming(root, map, "TrimmingParams", false);
                ASSERT_EQ(map.count("job-trimming"), 1u);
                CapAttribute *back = map["job-trimming"];
                ASSERT_EQ(back->getChildCapabilitiesCount(), 2);
                for (int i = 0; i < 2; ++i) {
                    const auto *written = static_cast<CapTrimmingType *>(set->getChildCapability(1 - i));
                    const auto *read = static_cast<CapTrimmingType *>(back->getChildCapability(i));
                    const auto sorted = [](const CapIntegerType *type) {
                        std::vector<long> values;
                        for (const RangeLong *range : type->getRangeList()) values.push_back(range->getLower());
                        std::sort(values.begin(), values.end());
                        return values;
                    };
                    ASSERT_NE(read->getTrimmingType(), nullptr);
                    EXPECT_EQ(sorted(read->getTrimmingType()), sorted(written->getTrimmingType())) << text(root);
                    EXPECT_EQ(read->getTrimmingType()->hasDefault(), withDefault) << text(root);
                    if (withDefault) {
                        EXPECT_EQ(read->getTrimmingType()->getDefault(), written->getTrimmingType()->getDefault());
                    }
                    EXPECT_EQ(read->isTrimmingForCover(), written->isTrimmingForCover());
                    EXPECT_EQ(render(read->getTrimmingHeight()), render(written->getTrimmingHeight()));
                }
                EXPECT_EQ(render(static_cast<CapTrimmingType *>(back->getChildCapability(1))->getTrimmingUnits()),
                          "String OffsetUnits state=3 {pt,} default=- required= regexp=");
            }
        }
    }
}

using HoleCodecTest = CodecMapTest;

const std::string kHoleMaking = "<DeviceCap><DevCaps Name=\"HoleMakingParams\"><DevCap>";

TEST_F(HoleCodecTest, HoleMakingCount) {
    DevCapUtil::logFile = &logPath[0];
    const struct {
        const char *label;
        std::function<void(DevCapWriter::CapabilityMap &)> fill;
        bool result;
        std::string expected;
    } cases[] = {
        {"0 ~ 6", [](DevCapWriter::CapabilityMap &m) { m["hole-making-count"] = ints("hole-making-count", {{0, 6}}); }, true,
         kHoleMaking + "<BooleanState AllowedValueList=\"true false\" HasDefault=\"false\" Name=\"NoOp\"/><EnumerationState "
                       "AllowedValueList=\"S1-generic R2-generic R3-generic R4-generic R5-generic R6-generic\" "
                       "HasDefault=\"false\" Name=\"HoleType\"/></DevCap></DevCaps></DeviceCap>"},
        {"-1 and 2, below -1 skipped",
         [](DevCapWriter::CapabilityMap &m) { m["hole-making-count"] = ints("hole-making-count", {{-3, -2}, {-1, -1}, {2, 2}}); },
         true,
         kHoleMaking + "<BooleanState AllowedValueList=\"false\" HasDefault=\"false\" Name=\"NoOp\"/><EnumerationState "
                       "AllowedValueList=\"S-generic R2-generic\" HasDefault=\"false\" Name=\"HoleType\"/></DevCap></DevCaps></DeviceCap>"},
        {"default 0",
         [](DevCapWriter::CapabilityMap &m) { m["hole-making-count"] = ints("hole-making-count", {{0, 0}, {7, 7}}, true, 0); },
         true,
         kHoleMaking + "<BooleanState AllowedValueList=\"true false\" DefaultValue=\"true\" Name=\"NoOp\"/><EnumerationState "
                       "AllowedValueList=\"R7-generic\" HasDefault=\"false\" Name=\"HoleType\"/></DevCap></DevCaps></DeviceCap>"},
        {"hole lines without count",
         [](DevCapWriter::CapabilityMap &m) { m["hole-making-hole-lines"] = object("hole-making-hole-lines", {}); }, true,
         kHoleMaking + "<BooleanState AllowedValueList=\"false\" HasDefault=\"false\" Name=\"NoOp\"/><EnumerationState "
                       "AllowedValueList=\"Explicit\" HasDefault=\"false\" Name=\"HoleType\"/><DevCap Name=\"HoleLine\"/>"
                       "</DevCap></DevCaps></DeviceCap>"},
        {"neither", [](DevCapWriter::CapabilityMap &) {}, false, "<DeviceCap/>"},
        {"a count of another kind", [](DevCapWriter::CapabilityMap &m) { m["hole-making-count"] = strings("hole-making-count", {"R2-generic"}); },
         false, "<DeviceCap/>"},
        {"an empty hole and a pitch",
         [](DevCapWriter::CapabilityMap &m) {
             m["hole-making-count"] = ints("hole-making-count", {{3, 3}}, true, 3);
             m["hole-making-hole-lines"] =
                 object("hole-making-hole-lines", {object("hole-line-hole", {}), doubles("hole-line-pitch", {{8, 9}}, true, 8)});
         },
         true,
         kHoleMaking + "<BooleanState AllowedValueList=\"false\" HasDefault=\"false\" Name=\"NoOp\"/><EnumerationState "
                       "AllowedValueList=\"Explicit R3-generic\" DefaultValue=\"R3-generic\" Name=\"HoleType\"/><DevCap "
                       "Name=\"HoleLine\"><DevCap Name=\"Hole\"/><NumberState AllowedValueList=\"8.0 ~ 9.0\" DefaultValue=\"8.0\" "
                       "Name=\"Pitch\"/></DevCap></DevCap></DevCaps></DeviceCap>"},
    };
    for (const auto &c : cases) {
        clearMap();
        c.fill(map);
        XMLUtil::DOMElement *root = newRoot();
        EXPECT_EQ(writer.writeHoleMakingHoleLines(root, map, false), c.result) << c.label;
        EXPECT_EQ(text(root), c.expected) << c.label;
    }
    EXPECT_NE(log().find("invalid sheaf value = 0"), std::string::npos);
    // Relative: the states go to the element itself.
    clearMap();
    map["hole-making-count"] = ints("hole-making-count", {{1, 1}});
    XMLUtil::DOMElement *root = newRoot("HoleMakingParams");
    EXPECT_TRUE(writer.writeHoleMakingCountElements(root, map, true, false));
    EXPECT_EQ(text(root), "<HoleMakingParams><BooleanState AllowedValueList=\"false\" HasDefault=\"false\" Name=\"NoOp\"/>"
                          "<EnumerationState AllowedValueList=\"S1-generic\" HasDefault=\"false\" Name=\"HoleType\"/></HoleMakingParams>");
}

TEST_F(HoleCodecTest, WideRangeEndsAtOnce) {
    DevCapUtil::logFile = &logPath[0];
    map["hole-making-count"] = ints("hole-making-count", {{5, 1L << 40}});
    XMLUtil::DOMElement *root = newRoot();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(writer.writeHoleMakingHoleLines(root, map, false));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    const std::string written = text(root);
    EXPECT_NE(written.find("R5-generic R6-generic"), std::string::npos);
    EXPECT_NE(written.find("R4100-generic\""), std::string::npos);
    EXPECT_EQ(written.find("R4101-generic"), std::string::npos);
    EXPECT_EQ(count(log(), "holds too many codes"), 1u) << log();
    // The shape writer shares the bound.
    std::unique_ptr<CapJtObjType> holes(object("hole-list-holes", {ints("hole-shape", {{1, 1L << 40}})}));
    root = newRoot();
    writer.writeHoleListElements(holes.get(), "hole-list-holes", root, "Media/HoleList/Hole", false);
    EXPECT_NE(text(root).find("AllowedValueList=\"Elliptic Round Rectangular\""), std::string::npos) << text(root);
    EXPECT_EQ(count(log(), "holds too many codes"), 2u);
}

TEST_F(HoleCodecTest, MediaHoleCount) {
    const struct {
        std::function<CapAttribute *()> make;
        std::string absolute;
    } cases[] = {
        {[] { return ints("media-hole-count", {{2, 4}}); }, "AllowedValueList=\"R2-generic\" HasDefault=\"false\""},
        {[] { return ints("media-hole-count", {{0, 0}}, true, 0); }, "AllowedValueList=\"None\" DefaultValue=\"None\""},
        {[] { return ints("media-hole-count", {{9, 9}, {-1, -1}}, true, 9); },
         "AllowedValueList=\"R9-generic S-generic\" DefaultValue=\"R9-generic\""},
    };
    for (const auto &c : cases) {
        std::unique_ptr<CapAttribute> count(c.make());
        XMLUtil::DOMElement *root = newRoot();
        writer.writeMediaHoleCount(root, count.get(), "Media/@HoleType", false);
        EXPECT_EQ(text(root), "<DeviceCap><DevCaps Name=\"Media\"><DevCap><EnumerationState " + c.absolute +
                                  " Name=\"HoleType\"/></DevCap></DevCaps></DeviceCap>");
        XMLUtil::DOMElement *media = newRoot("DevCap");
        writer.writeMediaHoleCount(media, count.get(), "Media/@HoleType", true);
        EXPECT_EQ(text(media), "<DevCap><EnumerationState " + c.absolute + " Name=\"HoleType\"/></DevCap>");
    }
    XMLUtil::DOMElement *root = newRoot();
    std::unique_ptr<CapAttribute> named(strings("media-hole-count", {"None"}));
    writer.writeMediaHoleCount(root, named.get(), "Media/@HoleType", false);
    writer.writeMediaHoleCount(root, nullptr, "Media/@HoleType", false);
    EXPECT_EQ(text(root), "<DeviceCap/>");
}

TEST_F(HoleCodecTest, HoleLists) {
    DevCapUtil::logFile = &logPath[0];
    const std::string line = "<DeviceCap><DevCaps Name=\"Media\"><DevCap><DevCap Name=\"HoleList\"><DevCap Name=\"HoleLine\">";
    const struct {
        const char *label;
        std::function<CapJtObjType *()> make;
        const char *path;
        std::string expected;
    } cases[] = {
        {"a line with pitch, centre and shape",
         [] {
             return object("hole-list-hole-lines", {doubles("hole-center-x", {{1, 2}}, true, 1), doubles("hole-center-y", {{3, 4}}),
                                                    ints("hole-shape", {{2, 4}}, true, 2), doubles("hole-line-pitch", {{7, 7}})});
         },
         "Media/HoleList/HoleLine",
         line + "<DevCap Name=\"Hole\"><XYPairState AllowedValueList=\"1.0 3.0 ~ 2.0 4.0 \" DefaultValue=\"1.0 0\" "
                "Name=\"Center\"/><EnumerationState AllowedValueList=\"Round Rectangular\" DefaultValue=\"Round\" "
                "Name=\"Shape\"/></DevCap><NumberState AllowedValueList=\"7.0\" HasDefault=\"false\" Name=\"Pitch\"/>"
                "</DevCap></DevCap></DevCap></DevCaps></DeviceCap>"},
        {"a centre without its y partner",
         [] { return object("hole-list-holes", {doubles("hole-center-x", {{1, 2}}), doubles("hole-extent-x", {{5, 5}}),
                                                doubles("hole-extent-y", {{6, 6}})}); },
         "Media/HoleList/Hole",
         "<DeviceCap><DevCaps Name=\"Media\"><DevCap><DevCap Name=\"HoleList\"><DevCap Name=\"Hole\"><XYPairState "
         "AllowedValueList=\"5.0 6.0 \" HasDefault=\"false\" Name=\"Extent\"/></DevCap></DevCap></DevCap></DevCaps></DeviceCap>"},
        {"a childless list", [] { return object("hole-list-hole-lines", {}); }, "Media/HoleList/HoleLine", "<DeviceCap/>"},
    };
    for (const auto &c : cases) {
        std::unique_ptr<CapJtObjType> list(c.make());
        XMLUtil::DOMElement *root = newRoot();
        writer.writeHoleListElements(list.get(), list->getName(), root, c.path, false);
        EXPECT_EQ(text(root), c.expected) << c.label;
    }
    EXPECT_NE(log().find("invalid sheaf value = 4"), std::string::npos);
}

TEST_F(HoleCodecTest, HoleListRoundTrip) {
    for (bool relative : {false, true}) {
        std::unique_ptr<CapJtObjType> lines(object(
            "hole-list-hole-lines", {doubles("hole-line-pitch", {{8, 12}, {70, 70}}, true, 12),
                                     doubles("hole-center-x", {{5, 10}}, true, 8), doubles("hole-center-y", {{14, 30}}, true, 15),
                                     doubles("hole-extent-x", {{1, 1}}), doubles("hole-extent-y", {{2, 2}}),
                                     ints("hole-shape", {{2, 3}}, true, 2)}));
        std::unique_ptr<CapJtObjType> holes(object("hole-list-holes", {doubles("hole-center-x", {{1, 1}}), doubles("hole-center-y", {{2, 2}}),
                                                                       ints("hole-shape", {{1, 1}})}));
        XMLUtil::DOMElement *root = newRoot(relative ? "DevCap" : "DeviceCap");
        writer.writeHoleListElements(lines.get(), "hole-list-hole-lines", root, "Media/HoleList/HoleLine", relative);
        writer.writeHoleListElements(holes.get(), "hole-list-holes", root, "Media/HoleList/Hole", relative);
        clearMap();
        reader.readHoleListElements("hole-list-hole-lines", root, map, "Media/HoleList/HoleLine", relative);
        reader.readHoleListElements("hole-list-holes", root, map, "Media/HoleList/Hole", relative);
        EXPECT_EQ(entry("hole-list-hole-lines"),
                  "Capability JTOBJ_TYPE hole-list-hole-lines child(Double hole-line-pitch {8.0 ~ 12.0,70.0,} default=12.0) "
                  "child(Double hole-center-x {5.0 ~ 10.0,} default=8.0) child(Double hole-center-y {14.0 ~ 30.0,} default=15.0) "
                  "child(Double hole-extent-x {1.0,} default=-) child(Double hole-extent-y {2.0,} default=-) "
                  "child(Integer hole-shape {2,3,} default=2 required=)")
            << text(root);
        EXPECT_EQ(entry("hole-list-holes"),
                  "Capability JTOBJ_TYPE hole-list-holes child(Double hole-center-x {1.0,} default=-) child(Double "
                  "hole-center-y {2.0,} default=-) child(Integer hole-shape {1,} default=- required=)")
            << text(root);
    }
    // A hole list read at "Media/HoleList/Hole" has no pitch; a document
    // without the states still stores the list.
    clearMap();
    reader.readHoleListElements("hole-list-holes", parse("<DeviceCap/>"), map, "Media/HoleList/Hole", false);
    EXPECT_EQ(entry("hole-list-holes"), "Capability JTOBJ_TYPE hole-list-holes");
}

TEST_F(HoleCodecTest, HoleListsOfTheMediaDevCapBehindCatalogEntries) {
    // Catalog entries (with a DevNS) may come before the media DevCap; the
    // device's lists are those of the media DevCap, whole, and an entry's
    // own list is not taken for them.
    const std::string catalogEntry = "<DevCap DevNS=\"urn:velacrest:media-catalog\" Name=\"Plain\"><DevCap Name=\"HoleList\">"
                              "<DevCap Name=\"Hole\"><XYPairState Name=\"Center\" AllowedValueList=\"9 9\"/></DevCap>"
                              "</DevCap></DevCap>";
    const std::string media =
        "<DevCap><DevCap Name=\"HoleList\"><DevCap Name=\"HoleLine\"><NumberState Name=\"Pitch\" AllowedValueList=\"7\"/>"
        "<DevCap Name=\"Hole\"><XYPairState Name=\"Center\" AllowedValueList=\"1 3 ~ 2 4\" DefaultValue=\"1 3\"/>"
        "<EnumerationState Name=\"Shape\" AllowedValueList=\"Round Rectangular\" DefaultValue=\"Round\"/></DevCap>"
        "</DevCap><DevCap Name=\"Hole\"><XYPairState Name=\"Extent\" AllowedValueList=\"5 6\"/></DevCap></DevCap></DevCap>";
    const struct {
        const char *label;
        std::string document;
        std::string lines;
        std::string holes;
    } cases[] = {
        {"an entry before the media DevCap", "<DeviceCap><DevCaps Name=\"Media\">" + catalogEntry + media + "</DevCaps></DeviceCap>",
         "Capability JTOBJ_TYPE hole-list-hole-lines child(Double hole-line-pitch {7.0,} default=-) child(Double "
         "hole-center-x {1.0 ~ 2.0,} default=1.0) child(Double hole-center-y {3.0 ~ 4.0,} default=3.0) child(Integer "
         "hole-shape {2,3,} default=2 required=)",
         "Capability JTOBJ_TYPE hole-list-holes child(Double hole-extent-x {5.0,} default=-) child(Double hole-extent-y "
         "{6.0,} default=-)"},
        {"catalog entries only", "<DeviceCap><DevCaps Name=\"Media\">" + catalogEntry + "</DevCaps></DeviceCap>",
         "Capability JTOBJ_TYPE hole-list-hole-lines", "Capability JTOBJ_TYPE hole-list-holes"},
    };
    for (const auto &c : cases) {
        clearMap();
        XMLUtil::DOMElement *root = parse(c.document);
        reader.readHoleListElements("hole-list-hole-lines", root, map, "Media/HoleList/HoleLine", false);
        reader.readHoleListElements("hole-list-holes", root, map, "Media/HoleList/Hole", false);
        EXPECT_EQ(entry("hole-list-hole-lines"), c.lines) << c.label;
        EXPECT_EQ(entry("hole-list-holes"), c.holes) << c.label;
    }
}

TEST_F(HoleCodecTest, HoleMakingRoundTrip) {
    // The reader adds the code 0 of NoOp after the hole types.
    map["hole-making-count"] = ints("hole-making-count", {{2, 2}, {6, 6}, {0, 0}}, true, 2);
    map["hole-making-hole-lines"] = object(
        "hole-making-hole-lines",
        {doubles("hole-line-pitch", {{8, 12}}, true, 9),
         object("hole-line-hole", {doubles("hole-center-x", {{1, 1}}), doubles("hole-center-y", {{2, 2}}), ints("hole-shape", {{3, 3}})})});
    map["media-hole-count"] = ints("media-hole-count", {{0, 0}, {4, 4}, {9, 9}}, true, 4);
    XMLUtil::DOMElement *root = newRoot();
    EXPECT_TRUE(writer.writeHoleMakingHoleLines(root, map, false));
    writer.writeMediaHoleCount(root, map["media-hole-count"], "Media/@HoleType", false);
    const std::string before[] = {entry("hole-making-count"), entry("hole-making-hole-lines"), entry("media-hole-count")};
    clearMap();
    reader.readHoleMakingCountElements(root, "hole-making-count", map, false);
    reader.readHoleMakingHoleLines("hole-making-hole-lines", root, map, "HoleMakingParams/HoleLine", false);
    reader.readMediaHoleCount(root, "media-hole-count", map, "Media/@HoleType", false);
    EXPECT_EQ(entry("hole-making-count"), before[0]) << text(root);
    EXPECT_EQ(entry("hole-making-hole-lines"), before[1]) << text(root);
    EXPECT_EQ(entry("media-hole-count"), before[2]) << text(root);
    // A media catalog entry: relative, the HoleType state below the element.
    std::unique_ptr<CapIntegerType> media(ints("media-hole-count", {{-1, -1}, {3, 3}}, true, 3));
    XMLUtil::DOMElement *entryElement = newRoot("DevCap");
    writer.writeMediaHoleCount(entryElement, media.get(), "Media/@HoleType", true);
    clearMap();
    reader.readMediaHoleCount(entryElement, "media-hole-count", map, "Media/@HoleType", true);
    EXPECT_EQ(entry("media-hole-count"), render(media.get())) << text(entryElement);
}

} // namespace
