/*
 * Checks how hold, retention, proof print, destination format and named feature capabilities
 * travel between device capability XML and capability objects. DevCapReader fills a map from
 * capability name to object, and DevCapWriter puts such objects into the tree of a Target. The
 * results are compared as rendered text or through paths into the tree. Round trips serialise the
 * target, parse that text again and hand it to the readers, so both sides must agree on the XML
 * form. The relative flag has to match on both sides, and in relative form the readers start at
 * the DevCap named Entry instead of the root.
 */
#include "CapJtNamedFeatureType.h"
#include "CapTimePeriodType.h"
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "DeviceCap.h"
#include "DeviceCapFactory.h"
#include "XMLFile.h"
#include "capability_text.h"
#include "codec_test_support.h"
#include "device_cap_round_trip.h"
#include "log_capture.h"
#include "owned_map.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using capability_text::render;
using Map = DevCapReader::CapabilityMap;

using codec_test::Target;

// Wraps the given states in the nesting the retention readers expect: DevCaps, DevCap, then a
// DevCap named Disposition. The occurrence text, "0 1" or "8", decides which retain-format value
// the list stands for.
std::string runList(const std::string &occurrence, const std::string &states) {
    return "<DevCaps Name='RunList' TypeOccurrenceNum='" + occurrence +
           "'><DevCap><DevCap Name='Disposition'>" + states + "</DevCap></DevCap></DevCaps>";
}

// Delete and Archive read as 1 and 2, and the default Delete as 1, unless a DeleteImmediately
// state changes what Delete stands for.
const char ACTIONS[] = "<EnumerationState Name='DispositionAction' AllowedValueList='Delete "
                       "Archive' DefaultValue='Delete'/>";
// Together with the actions this yields retain-until, and the cases that have it also list action
// 4.
const char UNTIL[] = "<DateTimeState Name='Until' AllowedValueDurationList='P0Y0M1DT0H0M'/>";
// Together with the actions this yields retain-time-period, and the cases that have it also list
// action 3.
const char MIN_DURATION[] = "<DurationState Name='MinDuration' AllowedValueList='P0Y0M2DT0H0M'/>";

// With "false", Delete no longer gives 1, just 3 when a minimum duration is present. With "true",
// 1 is added at the end of the list.
std::string deleteImmediately(const std::string &values) {
    return "<BooleanState Name='velacrest:DeleteImmediately' AllowedValueList='" + values + "'/>";
}

// Runs the three retention readers into one map. They store more keys than the names passed in,
// such as retain-format and retain-until, so callers can look for those as well.
void readRetention(DevCapReader &reader, XMLUtil::DOMElement *root, Map &map, bool relative) {
    reader.readJobRetain(root, "job-retain", map, "", relative);
    reader.readRetainActionElements(root, "retain-action", map, "", relative);
    reader.readRetainPrintFirstElements(root, "retain-print-first", map, "", relative);
}

// RunList "0 1" gives format 1 and "8" gives 2, so both lists together read as {1,2,}. Each
// Disposition keeps its own times: where the actions stand under "8", its Until of one day wins
// over the nine days under "0 1". An Until without any DispositionAction stores nothing, even
// beside DeleteImmediately. For printing first, Available reads as 1 and Unavailable as 0, and
// either of the two parameter sets is enough.
TEST(JobHandlingCodecTest, ReadingHoldAndRetention) {
    const struct {
        const char *what;
        std::string body;
        std::vector<std::pair<std::string, std::string>> stored;
    } cases[] = {
        {"only the 8 RunList",
         runList("8", ""),
         {{"job-retain", "Capability JTOBJ_TYPE job-retain"},
          {"retain-format", "Integer retain-format {2,} default=-"}}},
        {"both RunLists",
         runList("0 1", "") + runList("8", ""),
         {{"retain-format", "Integer retain-format {1,2,} default=-"}}},
        {"neither RunList",
         "",
         {{"job-retain", "absent"}, {"retain-format", "absent"}, {"retain-action", "absent"}}},
        {"delete and archive with until and a minimum duration",
         runList("0 1", std::string(ACTIONS) + UNTIL + MIN_DURATION),
         {{"retain-action", "Integer retain-action {1,2,4,3,} default=1"},
          {"retain-until", "TimePeriod retain-until"},
          {"retain-time-period", "TimePeriod retain-time-period"}}},
        {"DeleteImmediately false",
         runList("0 1", std::string(ACTIONS) + UNTIL + MIN_DURATION + deleteImmediately("false")),
         {{"retain-action", "Integer retain-action {2,4,3,} default=-"}}},
        {"DeleteImmediately true",
         runList("0 1", std::string(ACTIONS) + UNTIL + MIN_DURATION + deleteImmediately("true")),
         {{"retain-action", "Integer retain-action {2,4,3,1,} default=-"}}},
        {"DeleteImmediately alone",
         runList("8", deleteImmediately("true") + UNTIL),
         {{"retain-action", "Integer retain-action {1,} default=-"}, {"retain-until", "absent"}}},
        {"the action of 8 takes the until of 8",
         runList("0 1", "<DateTimeState Name='Until' AllowedValueDurationList='P0Y0M9DT0H0M'/>") +
             runList("8", std::string(ACTIONS) + UNTIL),
         {{"retain-action", "Integer retain-action {1,2,4,} default=1"},
          {"retain-until", "TimePeriod retain-until {P0Y0M1DT00H00M"}}},
        {"print first from LayoutPreparationParams",
         "<DevCaps Name='LayoutPreparationParams'><DevCap><EnumerationState Name='Status' "
         "AllowedValueList='Available Unavailable' DefaultValue='Unavailable'/></DevCap></DevCaps>",
         {{"retain-print-first", "Integer retain-print-first {1,0,} default=0"}}},
        {"print first from DigitalPrintingParams",
         "<DevCaps Name='DigitalPrintingParams'><DevCap><EnumerationState Name='Status' "
         "AllowedValueList='Available' DefaultValue='Available'/></DevCap></DevCaps>",
         {{"retain-print-first", "Integer retain-print-first {1,} default=1"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The file stays in scope for the whole case because the readers walk its tree.
        XMLFile file("<DeviceCap>" + c.body + "</DeviceCap>");
        DevCapReader reader;
        OwnedMap out;
        readRetention(reader, file.getRoot(), out.map, false);
        for (const auto &entry : c.stored) {
            const std::string text = out.text(entry.first);
            // Compares just the start of the rendered text, so a case can leave out the parts it
            // has no interest in. A shorter text simply fails the comparison, and "absent" is what
            // a missing key renders as.
            EXPECT_EQ(text.substr(0, entry.second.size()), entry.second) << text;
        }
    }
}

// Reads hold values, then writes them. Active reads as 0 and Held as 1.
TEST(JobHandlingCodecTest, JobHold) {
    {
        XMLFile file("<DeviceCap><EnumerationState Name='Activation' AllowedValueList='Active "
                     "Held'/></DeviceCap>");
        DevCapReader reader;
        OwnedMap out;
        reader.readJobHold(file.getRoot(), "job-hold", out.map, "@Activation", false);
        // The 28 characters end inside the word "default", so this check covers the values and
        // leaves the default open.
        EXPECT_EQ(out.text("job-hold").substr(0, 28), "Integer job-hold {0,1,} defa");
    }
    {
        // A default on the Required hold is refused with a line; the rest is kept.
        XMLFile file(
            "<DeviceCap><EnumerationState Name='Activation' AllowedValueList='Active Held' "
            "DefaultValue='Held'/></DeviceCap>");
        DevCapReader reader;
        OwnedMap out;
        // The log is captured because the refusal shows in two places: the default is missing from
        // the capability and a line names job-hold. The values {0,1,} survive.
        const std::string log = captureLog(
            [&] { reader.readJobHold(file.getRoot(), "job-hold", out.map, "@Activation", false); });
        EXPECT_EQ(out.text("job-hold").substr(0, 33), "Integer job-hold {0,1,} default=-");
        EXPECT_NE(log.find("job-hold"), std::string::npos) << log;
    }
    Target target;
    // Starts with 1 alone to show that the writer completes the list itself.
    CapIntegerType hold("job-hold");
    hold.addValue(1);
    DevCapWriter().writeJobHold(target.root, &hold, "@Activation", false);
    // writeJobHold changes the object it is given: 2 and 0 are added and it becomes required.
    // Callers who need the earlier state must take it before the call.
    EXPECT_EQ(render(&hold), "Integer job-hold {1,2,0,} default=- required=true");
    // The tokens follow the completed list: 1 is Held, 2 is Informative and 0 is Active.
    EXPECT_EQ(XMLUtil::getAttributeByPathName(
                  target.root, "EnumerationState[@Name=Activation]/@AllowedValueList"),
              "Held Informative Active");
    EXPECT_EQ(XMLUtil::getAttributeByPathName(target.root,
                                              "EnumerationState[@Name=Activation]/@Required"),
              "true");
    // An empty string here means that no default was written, which fits the reader refusing one.
    EXPECT_EQ(XMLUtil::getAttributeByPathName(target.root,
                                              "EnumerationState[@Name=Activation]/@DefaultValue"),
              "");
    // A capability of the wrong class is ignored. The target already holds the Activation state
    // from above, so its text is compared with itself before the call and not with an empty
    // document.
    CapStringType notCodes("job-hold");
    const std::string before = target.text();
    DevCapWriter().writeJobHold(target.root, &notCodes, "@Activation", false);
    EXPECT_EQ(target.text(), before);
}

// Path to the Disposition that belongs to retain-format 1. The occurrence is quoted because it
// contains a blank.
const char R0[] =
    "DevCaps[@Name=RunList and @TypeOccurrenceNum='0 1']/DevCap/DevCap[@Name=Disposition]";
// The same path for retain-format 2.
const char R8[] =
    "DevCaps[@Name=RunList and @TypeOccurrenceNum='8']/DevCap/DevCap[@Name=Disposition]";

// Three separate targets: action 3 without a format, several actions with a format, and printing
// first. The arguments of writeRetainActionElements are action, format, time period, until,
// priority, target and the relative flag, and the optional capabilities may be null.
TEST(JobHandlingCodecTest, WritingRetention) {
    DevCapWriter writer;
    {
        // {3} without a format: both RunLists, and the "0 1" Disposition alone
        // from writeJobRetain.
        Target retainOnly;
        // Without a format, writeJobRetain makes just the "0 1" Disposition, whereas the action
        // writer below makes both from the same null format.
        writer.writeJobRetain(retainOnly.root, nullptr, false);
        EXPECT_NE(XMLUtil::getElementByPathName(retainOnly.root, R0), nullptr) << retainOnly.text();
        EXPECT_EQ(XMLUtil::getElementByPathName(retainOnly.root, R8), nullptr);

        Target target;
        CapIntegerType action("retain-action");
        action.addValue(3);
        writer.writeRetainActionElements(&action, nullptr, nullptr, nullptr, nullptr, target.root,
                                         false);
        // Action 3 is written as Delete plus a MinDuration, even though no time period was passed,
        // and DeleteImmediately is "false". That is the form from which the reader gives 3 without
        // 1.
        for (const char *disposition : {R0, R8}) {
            XMLUtil::DOMElement *d = XMLUtil::getElementByPathName(target.root, disposition);
            // d is used as the starting point of the paths below, so a missing Disposition has to
            // stop the test here.
            ASSERT_NE(d, nullptr) << target.text();
            EXPECT_EQ(XMLUtil::getAttributeByPathName(
                          d, "EnumerationState[@Name=DispositionAction]/@AllowedValueList"),
                      "Delete");
            EXPECT_NE(XMLUtil::getElementByPathName(d, "DurationState[@Name=MinDuration]"),
                      nullptr);
            EXPECT_EQ(XMLUtil::getAttributeByPathName(
                          d, "BooleanState[@Name=velacrest:DeleteImmediately]/@AllowedValueList"),
                      "false");
        }
    }
    {
        Target target;
        CapIntegerType action("retain-action");
        // Actions 1 and 3 both become Delete, and the token must still appear once.
        action.addValue(1);
        action.addValue(2);
        action.addValue(3);
        action.setDefault(3);
        CapIntegerType format("retain-format");
        // Format 2 alone selects the RunList "8", so nothing may appear under "0 1".
        format.addValue(2);
        writer.writeRetainActionElements(&action, &format, nullptr, nullptr, nullptr, target.root,
                                         false);
        EXPECT_EQ(XMLUtil::getElementByPathName(target.root, R0), nullptr);
        XMLUtil::DOMElement *d = XMLUtil::getElementByPathName(target.root, R8);
        ASSERT_NE(d, nullptr) << target.text();
        // Archive comes first although 1 was added before 2, so the order of the tokens isn't the
        // order of the values.
        EXPECT_EQ(XMLUtil::getAttributeByPathName(
                      d, "EnumerationState[@Name=DispositionAction]/@AllowedValueList"),
                  "Archive Delete");
        // Default 3 is written as Delete, the same token 1 would give. The difference is lost in
        // the XML, which is why a default of 3 reads back as 1.
        EXPECT_EQ(XMLUtil::getAttributeByPathName(
                      d, "EnumerationState[@Name=DispositionAction]/@DefaultValue"),
                  "Delete");
        // With both 1 and 3 offered there is no DeleteImmediately state; it appears above, where 3
        // stands without 1.
        EXPECT_EQ(XMLUtil::getElementByPathName(d, "BooleanState"), nullptr);
    }
    {
        Target target;
        CapIntegerType printFirst("retain-print-first");
        printFirst.addValue(0);
        printFirst.addValue(1);
        printFirst.setDefault(0);
        // The relative flag is set here, yet the states are found under the same plain path. The
        // capability goes into both parameter sets, although the reader is content with one.
        writer.writeRetainPrintFirstElements(&printFirst, target.root, true);
        for (const char *resource : {"LayoutPreparationParams", "DigitalPrintingParams"}) {
            const std::string state = std::string("DevCaps[@Name=") + resource +
                                      "]/DevCap/EnumerationState[@Name=Status]";
            // 1 is Available and 0 is Unavailable. Available leads although 0 was added first.
            EXPECT_EQ(XMLUtil::getAttributeByPathName(target.root, state + "/@AllowedValueList"),
                      "Available Unavailable");
            EXPECT_EQ(XMLUtil::getAttributeByPathName(target.root, state + "/@DefaultValue"),
                      "Unavailable");
        }
    }
}

// Every branch of the retention writer wanted (all four actions, both
// formats, a priority), but no target or no action: nothing is written or
// logged.
TEST(JobHandlingCodecTest, RetentionWithoutTargetOrActionWritesNothing) {
    DevCapWriter writer;
    // Holds actions 1 to 4 with default 3, so the silence checked below can't come from a
    // capability with nothing to write.
    std::unique_ptr<CapIntegerType> action(codec_test::ints("retain-action", {{1, 4}}, true, 3));
    std::unique_ptr<CapIntegerType> format(codec_test::ints("retain-format", {{1, 2}}));
    std::unique_ptr<CapIntegerType> priority(codec_test::ints("retain-priority", {{0, 99}}));
    for (bool relative : {false, true}) {
        // A null target must not cause a log line either, so the captured log has to be empty.
        EXPECT_EQ(captureLog([&] {
                      writer.writeRetainActionElements(action.get(), format.get(), nullptr, nullptr,
                                                       priority.get(), nullptr, relative);
                  }),
                  "");
        Target target(relative);
        // A fresh target already has its own elements, so "empty" is the text of that bare tree,
        // not an empty string.
        const std::string empty = target.text();
        writer.writeRetainActionElements(nullptr, format.get(), nullptr, nullptr, priority.get(),
                                         target.root, relative);
        EXPECT_EQ(target.text(), empty);
        // The same call with a target does write.
        writer.writeRetainActionElements(action.get(), format.get(), nullptr, nullptr,
                                         priority.get(), target.root, relative);
        // Counterpart to the checks above: the same capabilities do produce output, with the
        // actions ahead of the priority.
        EXPECT_TRUE(codec_test::inOrder(target.text(), {"DispositionAction", "Priority"})) << target.text();
    }
}

// Shows which part of a relative Disposition the reader can find again. It depends on the
// DispositionAction inside, not on the Disposition itself.
TEST(JobHandlingCodecTest, RelativeRetentionIsAsymmetric) {
    DevCapWriter writer;
    DevCapReader reader;
    {
        // A Disposition only writeJobRetain made, in relative form, is not
        // found by the absolute reader.
        Target target(true);
        writer.writeJobRetain(target.root, nullptr, true);
        // Reading from the serialised text rather than the live tree makes sure that the result
        // rests on what was really written.
        XMLFile file(target.text());
        OwnedMap out;
        // In relative form the readers must start at the Entry element.
        readRetention(reader, XMLUtil::getElementByPathName(file.getRoot(), "DevCap[@Name=Entry]"),
                      out.map, true);
        EXPECT_EQ(out.text("job-retain"), "absent");
    }
    {
        // One holding the (always absolute) DispositionAction is.
        Target target(true);
        CapIntegerType action("retain-action");
        // A single action is enough for the reader to find the Disposition, and with it
        // job-retain.
        action.addValue(2);
        writer.writeRetainActionElements(&action, nullptr, nullptr, nullptr, nullptr, target.root,
                                         true);
        XMLFile file(target.text());
        OwnedMap out;
        readRetention(reader, XMLUtil::getElementByPathName(file.getRoot(), "DevCap[@Name=Entry]"),
                      out.map, true);
        EXPECT_EQ(out.text("job-retain"), "Capability JTOBJ_TYPE job-retain") << target.text();
        // The 27 characters cover the complete value list with its closing brace, so an added
        // action 3 or 4 would fail here.
        EXPECT_EQ(out.text("retain-action").substr(0, 27), "Integer retain-action {2,} ");
    }
}

// Two capabilities whose XML carries less or more than their object: proof print is pure presence,
// while the destination format keeps values and a default.
TEST(JobHandlingCodecTest, ProofPrintAndDestinationFormat) {
    DevCapReader reader;
    for (bool present : {false, true}) {
        // The parameter set is there in both runs and just the DirectProofAmount state comes and
        // goes, so it is the state that makes the capability. Its range "1 ~ 5" isn't kept.
        XMLFile file(
            std::string("<DeviceCap><DevCaps Name='DigitalPrintingParams'><DevCap>") +
            (present ? "<IntegerState Name='DirectProofAmount' AllowedValueList='1 ~ 5'/>" : "") +
            "</DevCap></DevCaps></DeviceCap>");
        OwnedMap out;
        reader.readJobProofPrint(file.getRoot(), "job-proof-print", out.map,
                                 "DigitalPrintingParams/@DirectProofAmount", false);
        EXPECT_EQ(out.text("job-proof-print"),
                  present ? "Capability JTOBJ_TYPE job-proof-print" : "absent");
    }
    {
        Target target;
        // An object without values still has to leave the state in the tree, since the reader goes
        // by its presence. The value list stays empty.
        CapJtObjType proof("job-proof-print");
        DevCapWriter().writeJobProofPrint(target.root, &proof,
                                          "DigitalPrintingParams/@DirectProofAmount", false);
        XMLUtil::DOMElement *amount = XMLUtil::getElementByPathName(
            target.root,
            "DevCaps[@Name=DigitalPrintingParams]/DevCap/IntegerState[@Name=DirectProofAmount]");
        ASSERT_NE(amount, nullptr) << target.text();
        EXPECT_EQ(XMLUtil::getAttributeByPathName(amount, "@AllowedValueList"), "");
    }
    const char path[] = "Device/velacrest:ConnectorInfo/@PrintFileFormat";
    // What is left after writing and reading back. Default B is among the values and survives, and
    // C beside A and B is dropped. C without any values survives alone, and with neither values
    // nor default the capability is absent.
    const struct {
        std::vector<std::string> values;
        const char *fallback;
        const char *read;
    } cases[] = {
        {{"A", "B"}, "B", "String job-destination-connector-file-format state=3 {A,B,} default=B"},
        {{"A", "B"}, "C", "String job-destination-connector-file-format state=3 {A,B,} default=-"},
        {{}, "C", "String job-destination-connector-file-format state=3 {} default=C"},
        {{}, "", "absent"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fallback);
        CapStringType formats("job-destination-connector-file-format");
        for (const std::string &value : c.values)
            formats.addValue(value);
        // An empty fallback means that setDefault isn't called at all, which is different from
        // setting an empty default.
        if (*c.fallback != '\0') formats.setDefault(c.fallback);
        Target target;
        DevCapWriter().writeJobDestinationFileFormat(&formats, target.root, path, false);
        XMLFile file(target.text());
        OwnedMap out;
        reader.readJobDestinationConnector(file.getRoot(), "job-destination-connector-file-format",
                                           out.map, path, false);
        const std::string text = out.text("job-destination-connector-file-format");
        EXPECT_EQ(text.substr(0, std::string(c.read).size()), c.read) << target.text();
    }
}

// A feature's text: name, display, values with displays, default.
std::string featureText(CapAttribute *cap) {
    // The cast also gives null for a null cap, so both a missing child and one of another class
    // read as "no feature".
    auto *feature = dynamic_cast<CapJtNamedFeatureType *>(cap);
    if (feature == nullptr) return "no feature";
    sheaf_int_object_s *object = feature->getJtNamedFeature();
    // Returns the first value of an attribute as text. A missing attribute and one without values
    // both give "", so a feature without a display shows an empty field.
    auto first = [](sheaf_int_object_s *o, const char *name) {
        sheaf_int_attr_s *attr = get(o, name);
        std::string text;
        if (attr != nullptr && getNumValues(attr) > 0) {
            // nextValue continues from the iterator's position, so it is reset before the first
            // value is taken.
            resetIterator(attr);
            text = static_cast<const char *>(nextValue(attr));
        }
        // The value is copied into text before the attribute is destroyed, because the pointer
        // from nextValue may not be used afterwards. This line also runs when get found nothing.
        destroyAttribute(attr);
        return text;
    };
    std::string text = first(object, "named-feature-name") + "|" +
                       first(object, "named-feature-name-display") + "|";
    // The values are objects in their own right, each with a value and a display. One without a
    // display adds "y=,", so the worked example ends up as "F|Feature F|x=Ex,y=,z=Zed,|y".
    sheaf_int_attr_s *values = get(object, "named-feature-values");
    resetIterator(values);
    while (hasNextValue(values)) {
        auto *value = static_cast<sheaf_int_object_s *>(nextValue(values));
        text += first(value, "named-feature-value-value") + "=" +
                first(value, "named-feature-value-value-display") + ",";
    }
    // Released after the loop, since the value objects are reached through this attribute.
    destroyAttribute(values);
    return text + "|" + (feature->hasDefault() ? feature->getDefault() : "-");
}

// The features are the children of one capability stored under job-named-features, and their order
// is kept. A map without that key gives an empty list, the same as a capability without children.
std::vector<std::string> featuresOf(const OwnedMap &out) {
    std::vector<std::string> texts;
    const auto found = out.map.find("job-named-features");
    if (found == out.map.end()) return texts;
    for (int i = 0; i < found->second->getChildCapabilitiesCount(); ++i) {
        texts.push_back(featureText(found->second->getChildCapability(i)));
    }
    return texts;
}

// Reads a FeaturePool where each EnumerationState is one feature: Loc gives its display and
// ValueLoc the display of a single value. Most oddities pass without a log line: a blank value
// list skips the feature, a default outside the values is dropped, the first of two ValueLocs
// wins, and a ValueLoc without a Loc leaves the display empty. A Name with a blank is logged and
// costs that feature alone.
TEST(JobHandlingCodecTest, NamedFeatures) {
    const std::string example = "<EnumerationState Name='F' AllowedValueList='x y z' "
                                "DefaultValue='y'><Loc Value='Feature F'/>"
                                "<ValueLoc Value='x'><Loc Value='Ex'/></ValueLoc><ValueLoc "
                                "Value='z'><Loc Value='Zed'/></ValueLoc>"
                                "</EnumerationState>";
    const struct {
        const char *what;
        std::string pool;
        std::vector<std::string> features;
        const char *logged;
    } cases[] = {
        {"the worked example", example, {"F|Feature F|x=Ex,y=,z=Zed,|y"}, ""},
        {"a blank AllowedValueList is skipped",
         "<EnumerationState Name='G' AllowedValueList='  '/>" + example,
         {"F|Feature F|x=Ex,y=,z=Zed,|y"},
         ""},
        {"a default outside the tokens",
         "<EnumerationState Name='G' AllowedValueList='a b' DefaultValue='c'/>",
         {"G||a=,b=,|-"},
         ""},
        {"two ValueLocs for one value",
         "<EnumerationState Name='G' AllowedValueList='a b'>"
         "<ValueLoc Value='a'><Loc Value='A1'/></ValueLoc><ValueLoc Value='a'><Loc "
         "Value='A2'/></ValueLoc>"
         "<ValueLoc Value='b'><Loc Value='B1'/></ValueLoc><ValueLoc Value='b'><Loc "
         "Value='B2'/></ValueLoc>"
         "</EnumerationState>",
         {"G||a=A1,b=B2,|-"},
         ""},
        {"a ValueLoc without a Loc",
         "<EnumerationState Name='G' AllowedValueList='a'><ValueLoc Value='a'/></EnumerationState>",
         {"G||a=,|-"},
         ""},
        {"a Name with a blank among good features",
         example + "<EnumerationState Name='bad name' AllowedValueList='a'/>" +
             "<EnumerationState Name='H' AllowedValueList='h'/>",
         {"F|Feature F|x=Ex,y=,z=Zed,|y", "H||h=,|-"},
         "readJobNamedFeatures newNamedFeature command fails for bad name with value a"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        XMLFile file("<DeviceCap><FeaturePool>" + c.pool + "</FeaturePool></DeviceCap>");
        DevCapReader reader;
        OwnedMap out;
        // The features are read inside the capture so that each case can check both the result and
        // the log.
        const std::string log =
            captureLog([&] { reader.readJobNamedFeatures(file.getRoot(), out.map); });
        EXPECT_EQ(featuresOf(out), c.features);
        // An empty expectation is strict: the case must log nothing at all. Otherwise the given
        // text just has to occur somewhere in the log.
        if (*c.logged == '\0') {
            EXPECT_EQ(log, "");
        } else {
            EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        }
    }
}

TEST(JobHandlingCodecTest, NamedFeaturesWrittenBack) {
    // F has displays for x and z but not for y, and a@b has none and no default, so both full and
    // sparse features are written.
    XMLFile file("<DeviceCap><FeaturePool><EnumerationState Name='F' AllowedValueList='x y z' "
                 "DefaultValue='y'>"
                 "<Loc Value='Feature F'/><ValueLoc Value='x'><Loc "
                 "Value='Ex'/></ValueLoc><ValueLoc Value='z'><Loc "
                 "Value='Zed'/></ValueLoc></EnumerationState><EnumerationState Name='a@b' "
                 "AllowedValueList='1 2'/>"
                 "</FeaturePool></DeviceCap>");
    DevCapReader reader;
    OwnedMap out;
    reader.readJobNamedFeatures(file.getRoot(), out.map);
    // Has to come before the lookup by key below, which would insert a null entry if nothing had
    // been read.
    ASSERT_EQ(featuresOf(out).size(), 2u);
    Target target;
    DevCapWriter().writeJobNamedFeatures(target.root, out.map["job-named-features"], "", false);
    XMLUtil::DOMElement *pool = XMLUtil::getElementByTagName(target.root, "FeaturePool");
    ASSERT_NE(pool, nullptr) << target.text();
    // The pool is searched by name rather than by position, so this check doesn't depend on the
    // order of the states.
    XMLUtil::DOMElement *f = XMLUtil::getElementByTagName(pool, "EnumerationState[@Name=F]");
    ASSERT_NE(f, nullptr) << target.text();
    EXPECT_EQ(XMLUtil::getAttributeByPathName(f, "@AllowedValueList"), "x y z");
    EXPECT_EQ(XMLUtil::getAttributeByPathName(f, "@DefaultValue"), "y");
    EXPECT_EQ(XMLUtil::getAttributeByPathName(f, "Loc/@Value"), "Feature F");
    const auto valueLocs = XMLUtil::getElementsByTagName(f, "ValueLoc", false);
    // Two and not three: y has no display, so no ValueLoc is written for it. This keeps a missing
    // display from turning into an empty one.
    ASSERT_EQ(valueLocs.size(), 2u);
    EXPECT_EQ(XMLUtil::getAttributeByPathName(valueLocs[0], "@Value"), "x");
    EXPECT_EQ(XMLUtil::getAttributeByPathName(valueLocs[1], "Loc/@Value"), "Zed");
    EXPECT_EQ(XMLUtil::getAttributeByPathName(target.root, "@Lang"), "und");
    // A name holding "@" stays the state's name, directly in the pool.
    const auto states = XMLUtil::getElementsByTagName(pool, "EnumerationState", false);
    ASSERT_EQ(states.size(), 2u) << target.text();
    EXPECT_EQ(XMLUtil::getAttributeByPathName(states[1], "@Name"), "a@b");

    XMLFile again(target.text());
    OwnedMap back;
    reader.readJobNamedFeatures(again.getRoot(), back.map);
    // Comparing the two texts covers names, displays, values and defaults at once, after a full
    // trip through XML text.
    EXPECT_EQ(featuresOf(back), featuresOf(out));

    Target empty;
    // A capability without children, and not even of the feature class, leaves a log line and no
    // empty FeaturePool behind.
    CapJtObjType none("job-named-features");
    const std::string log =
        captureLog([&] { DevCapWriter().writeJobNamedFeatures(empty.root, &none, "", false); });
    EXPECT_NE(log.find("writeJobNamedFeatures: We don't have capability or childs to write !!!"),
              std::string::npos);
    EXPECT_EQ(XMLUtil::getElementByTagName(empty.root, "FeaturePool"), nullptr);
}

} // namespace

namespace {

// Every capability of the family as a device might offer it.
void jobHandlingCapabilities(Map &map) {
    // Stores a new integer capability under its own name and returns it, so that a default can be
    // set in the same statement. The values keep the order given, which shows in the rendered
    // text.
    auto codes = [&](const std::string &name, std::vector<long> values) {
        auto *cap = new CapIntegerType(name);
        for (long value : values)
            cap->addValue(value);
        map[name] = cap;
        return cap;
    };
    // Just 1, because the writer adds 2 and 0 itself.
    codes("job-hold", {1});
    codes("retain-format", {1, 2});
    // Default 3 is chosen although it can't survive the trip; the expectation below allows for
    // that.
    codes("retain-action", {1, 2, 3, 4})->setDefault(3);
    // Both times are needed by the trip: the reading tests list actions 3 and 4 where a minimum
    // duration and an until are present.
    map["retain-time-period"] =
        new CapTimePeriodType("retain-time-period", "P0Y0M1DT0H0M ~ P0Y0M2DT0H0M", "");
    map["retain-until"] = new CapTimePeriodType("retain-until", "P0Y0M3DT0H0M", "");
    auto *priority = new CapIntegerType("retain-priority");
    // A range instead of single values, so that this form is covered as well.
    priority->addRange(1, 99);
    map["retain-priority"] = priority;
    codes("retain-print-first", {1})->setDefault(1);
    map["job-retain"] = new CapJtObjType("job-retain");
    map["job-proof-print"] = new CapJtObjType("job-proof-print");
    auto *formats = new CapStringType("job-destination-connector-file-format");
    formats->setState(CapStringType::STRING_STATE);
    formats->addValue("PDF");
    formats->addValue("PostScript");
    formats->setDefault("PDF");
    // Stored under the name the object reports, so key and object can't drift apart.
    map[formats->getName()] = formats;
}

// What reading gives back: job-hold gains 2 and 0 and no default, the
// delete default 3 comes back as 1, the objects as presence.
std::map<std::string, std::string> jobHandlingAfterRoundTrip(const Map &map) {
    std::map<std::string, std::string> expected;
    // Starts from the capabilities as they are and then replaces the two that change. Reading
    // gives job-hold without the required=true that the writer sets on its own object.
    for (const auto &entry : map)
        expected[entry.first] = render(entry.second);
    expected["job-hold"] = "Integer job-hold {1,2,0,} default=- required=";
    // 3 moves behind 4 because the reader appends it last, and the default 3 becomes 1 since both
    // are written as Delete.
    expected["retain-action"] = "Integer retain-action {1,2,4,3,} default=1 required=";
    return expected;
}

// Every capability of the family through its writers and back through its
// readers, in both settings; in the relative one the retention DevCaps are
// found only through the absolute DispositionAction.
TEST(JobHandlingCodecTest, EveryCapabilityRoundTrips) {
    for (bool relative : {false, true}) {
        SCOPED_TRACE(relative ? "relative" : "absolute");
        OwnedMap in;
        jobHandlingCapabilities(in.map);
        // Taken before the writers run, since writeJobHold changes the capability it is given.
        const auto expected = jobHandlingAfterRoundTrip(in.map);
        auto integer = [&](const char *name) {
            // The retention writers take concrete classes, so the map's base pointers are cast
            // here. A capability of another class would become null and then be missing from the
            // result.
            return dynamic_cast<CapIntegerType *>(in.map[name]);
        };
        auto period = [&](const char *name) {
            return dynamic_cast<CapTimePeriodType *>(in.map[name]);
        };
        Target target(relative);
        DevCapWriter writer;
        writer.writeJobHold(target.root, in.map["job-hold"], "@Activation", relative);
        // job-retain itself is never passed to a writer. The RunList elements that carry the
        // format are what the reader later reports as job-retain.
        writer.writeJobRetain(target.root, integer("retain-format"), relative);
        // Has to receive the same format as the call above, because the format selects which
        // RunLists hold the actions.
        writer.writeRetainActionElements(integer("retain-action"), integer("retain-format"),
                                         period("retain-time-period"), period("retain-until"),
                                         integer("retain-priority"), target.root, relative);
        writer.writeRetainPrintFirstElements(integer("retain-print-first"), target.root, relative);
        writer.writeJobProofPrint(target.root, in.map["job-proof-print"],
                                  "DigitalPrintingParams/@DirectProofAmount", relative);
        writer.writeJobDestinationFileFormat(
            dynamic_cast<CapStringType *>(in.map["job-destination-connector-file-format"]),
            target.root, "Device/velacrest:ConnectorInfo/@PrintFileFormat", relative);
        // Serialised once after the last writer, so the readers also prove that the states of one
        // capability don't disturb those of another.
        XMLFile file(target.text());
        XMLUtil::DOMElement *root = file.getRoot();
        // The relative target keeps its states under Entry. Starting at the root would make
        // relative paths miss them.
        if (relative) root = XMLUtil::getElementByPathName(root, "DevCap[@Name=Entry]");
        DevCapReader reader;
        OwnedMap out;
        // The readers get the same paths and the same flag as the writers; a path that differs
        // would show up as "absent".
        reader.readJobHold(root, "job-hold", out.map, "@Activation", relative);
        readRetention(reader, root, out.map, relative);
        reader.readJobProofPrint(root, "job-proof-print", out.map,
                                 "DigitalPrintingParams/@DirectProofAmount", relative);
        reader.readJobDestinationConnector(root, "job-destination-connector-file-format", out.map,
                                           "Device/velacrest:ConnectorInfo/@PrintFileFormat",
                                           relative);
        // Unlike the prefix checks further up, this compares the complete rendered text, including
        // default and required.
        for (const auto &entry : expected)
            EXPECT_EQ(out.text(entry.first), entry.second) << target.text();
        // Ten capabilities go in and ten must come back. The loop above would miss an extra one,
        // so the size is checked too.
        EXPECT_EQ(out.map.size(), expected.size());
    }
}

} // namespace

namespace {

// The family once more through the document.
TEST(JobHandlingCodecTest, EveryCapabilityRoundTripsThroughDeviceCap) {
    Map caps;
    jobHandlingCapabilities(caps);
    // Rendered before the capabilities are handed on, for the same reason as in the test above.
    const auto expected = jobHandlingAfterRoundTrip(caps);
    std::vector<CapAttribute *> given;
    // The map's key order decides the order in which the capabilities are passed on.
    for (const auto &entry : caps)
        given.push_back(entry.second);
    std::string text;
    std::unique_ptr<DeviceCap> back = throughDeviceCap(given, text);
    // back is dereferenced below, so a failed trip must end the test here. The document text
    // serves as the failure message.
    ASSERT_TRUE(back) << text;
    // Looks each capability up by name in the document that was read back. The expectations are
    // those of the direct round trip, so the document layer may not change any of them.
    for (const auto &entry : expected)
        EXPECT_EQ(render(back->get(entry.first)), entry.second) << text;
}

} // namespace
