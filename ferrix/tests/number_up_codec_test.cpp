// Number-up, jog offset and the leftover-tab bins: readers on small DevCaps
// documents, writers into fresh ones, and the way back.
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "XMLFile.h"
#include "capability_text.h"
#include "codec_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using capability_text::render;
using codec_fixture::Document;
using codec_fixture::Map;
using codec_fixture::integer;

const char kNumberUpPath[] = "LayoutPreparationParams/@NumberUp";
const char kCellPath[] = "LayoutPreparationParams/@velacrest:DoubleImpositionCellToRotate";
const char kJogPath[] = "DigitalPrintingParams/Disjointing/@OffsetDirection";

std::string layout(const std::string &states) {
    return "<DeviceCap><DevCaps Name=\"LayoutPreparationParams\"><DevCap>" + states + "</DevCap></DevCaps></DeviceCap>";
}

std::string numberUp(const std::string &list, const std::string &defaults, const std::string &step) {
    std::string text = "<XYPairState Name=\"NumberUp\" AllowedValueList=\"" + list + "\"";
    text += defaults.empty() ? " HasDefault=\"false\"/>" : " DefaultValue=\"" + defaults + "\"/>";
    return text + step;
}

std::string stepRepeat(const std::string &defaults) {
    return "<IntegerState Name=\"StepRepeat\" AllowedValueList=\"1 1 1 ~ 4 2 1\"" +
           (defaults.empty() ? std::string(" HasDefault=\"false\"") : " DefaultValue=\"" + defaults + "\"") + "/>";
}

TEST(NumberUpCodecTest, ReadsCellCountsAndStepRepeat) {
    const struct {
        std::string document;
        const char *x, *y, *copies;
    } cases[] = {
        {layout(numberUp("1 1 ~ 4 2", "2 2", stepRepeat("4"))), "Integer job-number-up-x {1 ~ 4,} default=2 required=",
         "Integer job-number-up-y {1 ~ 2,} default=2 required=", "Integer job-number-up-copies {1,} default=1 required="},
        {layout(numberUp("1 1 ~ 4 2", "2 2", stepRepeat("3"))), "Integer job-number-up-x {1 ~ 4,} default=2 required=",
         "Integer job-number-up-y {1 ~ 2,} default=2 required=", "Integer job-number-up-copies {1,} default=- required="},
        {layout(numberUp("1 1 ~ 4 2", "", stepRepeat("4"))), "Integer job-number-up-x {1 ~ 4,} default=- required=",
         "Integer job-number-up-y {1 ~ 2,} default=- required=", "Integer job-number-up-copies {1,} default=- required="},
        {layout(numberUp("1 1 ~ 4 2", "2 2", "")), "Integer job-number-up-x {1 ~ 4,} default=2 required=",
         "Integer job-number-up-y {1 ~ 2,} default=2 required=", "null"},
        // Fractions truncate toward zero; numbers beyond long saturate.
        {layout(numberUp("2.7 1 ~ 99999999999999999999 3.9", "2.7 3.9", "")),
         "Integer job-number-up-x {2 ~ 9223372036854775807,} default=2 required=",
         "Integer job-number-up-y {1 ~ 3,} default=3 required=", "null"},
        {layout(stepRepeat("1")), "null", "null", "null"},
    };
    for (const auto &c : cases) {
        Document in(c.document);
        Map map;
        DevCapReader reader;
        reader.readNumberUpElements(in.root(), "job-number-up-x", "job-number-up-y", map.map, kNumberUpPath, false);
        EXPECT_EQ(map.render("job-number-up-x"), c.x) << c.document;
        EXPECT_EQ(map.render("job-number-up-y"), c.y) << c.document;
        EXPECT_EQ(map.render("job-number-up-copies"), c.copies) << c.document;
    }
}

TEST(NumberUpCodecTest, WholeNumberCopiesSaturate) {
    CapDoubleType source("NumberUp");
    source.addRange(std::nan(""), 1e300);
    source.addRange(-1e300, -2.7);
    source.setDefault(std::nan(""));
    std::unique_ptr<CapIntegerType> copy(DevCapReader().copyToCapIntegerType(&source, "x"));
    EXPECT_EQ(render(copy.get()), "Integer x {0 ~ 9223372036854775807,-9223372036854775808 ~ -2,} default=0 required=");
}

TEST(NumberUpCodecTest, ReadsRelativeBelowTheGivenElement) {
    Document in("<DevCap Name=\"Entry\">" + numberUp("1 2", "1 2", stepRepeat("2")) + "</DevCap>");
    Map map;
    DevCapReader().readNumberUpElements(in.root(), "", "", map.map, kNumberUpPath, true);
    EXPECT_EQ(map.render("job-number-up-y"), "Integer job-number-up-y {2,} default=2 required=");
    EXPECT_EQ(map.render("job-number-up-copies"), "Integer job-number-up-copies {1,} default=1 required=");
}

TEST(NumberUpCodecTest, ReadsPresentationOrder) {
    auto order = [](const std::string &values, const std::string &defaults) {
        std::string text = "<StringState Name=\"velacrest:PresentationOrder\"";
        if (!defaults.empty()) text += " DefaultValue=\"" + defaults + "\"";
        text += ">";
        for (const std::string &v : {values}) text += v;
        return layout(text + "</StringState>");
    };
    auto value = [](const char *text) { return std::string("<Value AllowedValue=\"") + text + "\"/>"; };
    const struct {
        std::string document;
        const char *expected;
    } cases[] = {
        {order(value("1") + value("3"), "3"), "Integer job-number-up-presentation-order {1,3,} default=3 required="},
        {order(value("1") + value("3"), "2"), "Integer job-number-up-presentation-order {1,3,} default=- required="},
        {order(value("left") + value(" 7x"), ""), "Integer job-number-up-presentation-order {0,7,} default=- required="},
        {order(value("99999999999999999999") + value("-99999999999"), ""),
         "Integer job-number-up-presentation-order {2147483647,-2147483648,} default=- required="},
        {layout(""), "null"},
    };
    for (const auto &c : cases) {
        Document in(c.document);
        Map map;
        DevCapReader().readNumberUpPresentationOrder(in.root(), "job-number-up-presentation-order", map.map, "",
                                                     false);
        EXPECT_EQ(map.render("job-number-up-presentation-order"), c.expected) << c.document;
    }
}

TEST(NumberUpCodecTest, WritesCellCountsAndStepRepeat) {
    const struct {
        const char *label;
        std::unique_ptr<CapIntegerType> x, y, copies;
        const char *numberUp, *step, *xAfter, *yAfter;
    } cases[] = {
        {"both defaults, step default", integer("job-number-up-x", {{1, 4}}, 2), integer("job-number-up-y", {{1, 2}}, 2),
         integer("job-number-up-copies", {{1, 1}}, 1),
         "<XYPairState AllowedValueList=\"1 1 ~ 4 2\" DefaultValue=\"2 2\" Name=\"NumberUp\"/>",
         "<IntegerState AllowedValueList=\"1 1 1 ~ 4 2 1\" DefaultValue=\"4\" Name=\"StepRepeat\"/>", "", ""},
        {"x default only, no y", integer("job-number-up-x", {{1, 4}}, 3), nullptr, integer("job-number-up-copies", {{1, 1}}),
         "<XYPairState AllowedValueList=\"1 1 ~ 4 1\" DefaultValue=\"3 1\" Name=\"NumberUp\"/>",
         "<IntegerState AllowedValueList=\"1 1 1 ~ 4 1 1\" HasDefault=\"false\" Name=\"StepRepeat\"/>", "", ""},
        {"x default, y without", integer("job-number-up-x", {{1, 4}}, 2), integer("job-number-up-y", {{1, 2}}), nullptr,
         "<XYPairState AllowedValueList=\"1 1 ~ 4 2\" DefaultValue=\"2 1\" Name=\"NumberUp\"/>", "", "",
         "Integer job-number-up-y {1 ~ 2,} default=1 required="},
        {"neither default", integer("job-number-up-x", {{2, 2}}), integer("job-number-up-y", {{3, 3}, {4, 4}}),
         integer("job-number-up-copies", {{2, 5}}),
         "<XYPairState AllowedValueList=\"2 3 1 4\" HasDefault=\"false\" Name=\"NumberUp\"/>", "", "", ""},
        {"default outside dropped", integer("job-number-up-x", {{1, 4}}, 9), integer("job-number-up-y", {{1, 2}}, 2),
         integer("job-number-up-copies", {{1, 1}}, 1),
         "<XYPairState AllowedValueList=\"1 1 ~ 4 2\" DefaultValue=\"1 2\" Name=\"NumberUp\"/>",
         "<IntegerState AllowedValueList=\"1 1 1 ~ 4 2 1\" DefaultValue=\"2\" Name=\"StepRepeat\"/>",
         "Integer job-number-up-x {1 ~ 4,} default=1 required=", ""},
    };
    for (const auto &c : cases) {
        Document out;
        EXPECT_TRUE(DevCapWriter().writeNumberUpElements(c.x.get(), c.y.get(), c.copies.get(), out.root(),
                                                         kNumberUpPath, false));
        const std::string text = out.text();
        EXPECT_NE(text.find(c.numberUp), std::string::npos) << c.label << ": " << text;
        if (*c.step) {
            EXPECT_NE(text.find(c.step), std::string::npos) << c.label << ": " << text;
        } else {
            EXPECT_EQ(text.find("StepRepeat"), std::string::npos) << c.label << ": " << text;
        }
        if (*c.xAfter) {
            EXPECT_EQ(render(c.x.get()), c.xAfter) << c.label;
        }
        if (*c.yAfter) {
            EXPECT_EQ(render(c.y.get()), c.yAfter) << c.label;
        }
    }
    Document out;
    EXPECT_FALSE(DevCapWriter().writeNumberUpElements(nullptr, nullptr, nullptr, nullptr, kNumberUpPath, false));
    EXPECT_FALSE(DevCapWriter().writeNumberUpElements(nullptr, nullptr, nullptr, out.root(), "", false));
}

TEST(NumberUpCodecTest, CellCountsComeBack) {
    // Written and read again: equal, but for the default 1 of the other axis
    // and a missing axis as the single value 1.
    const struct {
        std::unique_ptr<CapIntegerType> x, y, copies;
        const char *x2, *y2, *copies2;
    } cases[] = {
        {integer("job-number-up-x", {{1, 4}}, 2), integer("job-number-up-y", {{1, 2}}, 2),
         integer("job-number-up-copies", {{1, 1}}, 1), "Integer job-number-up-x {1 ~ 4,} default=2 required=",
         "Integer job-number-up-y {1 ~ 2,} default=2 required=", "Integer job-number-up-copies {1,} default=1 required="},
        {integer("job-number-up-x", {{1, 4}, {6, 6}}, 3), nullptr, integer("job-number-up-copies", {{1, 1}}),
         "Integer job-number-up-x {1 ~ 4,6,} default=3 required=", "Integer job-number-up-y {1,1,} default=1 required=",
         "Integer job-number-up-copies {1,} default=- required="},
        {nullptr, integer("job-number-up-y", {{2, 3}}), nullptr, "Integer job-number-up-x {1,} default=- required=",
         "Integer job-number-up-y {2 ~ 3,} default=- required=", "null"},
    };
    for (bool relative : {false, true}) {
        for (const auto &c : cases) {
            Document out(relative);
            DevCapWriter().writeNumberUpElements(c.x.get(), c.y.get(), c.copies.get(), out.base(), kNumberUpPath,
                                                 relative);
            Document back(out.text(), relative);
            Map map;
            DevCapReader().readNumberUpElements(back.base(), "", "", map.map, kNumberUpPath, relative);
            EXPECT_EQ(map.render("job-number-up-x"), c.x2) << out.text();
            EXPECT_EQ(map.render("job-number-up-y"), c.y2) << out.text();
            EXPECT_EQ(map.render("job-number-up-copies"), c.copies2) << out.text();
        }
    }
}

TEST(NumberUpCodecTest, PresentationOrderAndCellToRotate) {
    DevCapWriter writer;
    const struct {
        std::unique_ptr<CapIntegerType> codes;
        const char *written;
        const char *back;
    } cases[] = {
        {integer("job-number-up-presentation-order", {{1, 1}, {3, 3}}, 3),
         "<StringState DefaultValue=\"3\" Name=\"velacrest:PresentationOrder\"><Value AllowedValue=\"1\"/><Value "
         "AllowedValue=\"3\"/></StringState>",
         "Integer job-number-up-presentation-order {1,3,} default=3 required="},
        // Ranges are lost on the way.
        {integer("job-number-up-presentation-order", {{1, 3}}, 2),
         "<StringState HasDefault=\"false\" Name=\"velacrest:PresentationOrder\"/>",
         "Integer job-number-up-presentation-order {} default=- required="},
    };
    for (const auto &c : cases) {
        Document out;
        EXPECT_TRUE(writer.writeNumberUpPresentationOrder(c.codes.get(), out.root(), "x", false));
        EXPECT_NE(out.text().find(c.written), std::string::npos) << out.text();
        Document back(out.text());
        Map map;
        DevCapReader().readNumberUpPresentationOrder(back.root(), "", map.map, "", false);
        EXPECT_EQ(map.render("job-number-up-presentation-order"), c.back);
    }
    Document out;
    CapStringType text("job-number-up-presentation-order");
    EXPECT_FALSE(writer.writeNumberUpPresentationOrder(&text, out.root(), "x", false));
    EXPECT_FALSE(writer.writeNumberUpPresentationOrder(nullptr, out.root(), "x", false));
    EXPECT_FALSE(writer.writeNumberUpPresentationOrder(cases[0].codes.get(), out.root(), "", false));
    EXPECT_EQ(out.text().find("PresentationOrder"), std::string::npos);

    auto cells = integer("job-number-up-double-imposition-cell-to-rotate", {{1, 1}, {3, 3}}, 3);
    writer.writeNumberUpImposition(out.root(), cells.get(), kCellPath, false);
    EXPECT_NE(out.text().find("<NameState AllowedValueList=\"None Zero\" DefaultValue=\"Zero\" "
                              "Name=\"velacrest:DoubleImpositionCellToRotate\"/>"),
              std::string::npos)
        << out.text();
    // A second write merges into the same state, values in text order.
    auto more = integer("job-number-up-double-imposition-cell-to-rotate", {{2, 3}}, 2);
    writer.writeNumberUpImposition(out.root(), more.get(), kCellPath, false);
    EXPECT_NE(out.text().find("<NameState AllowedValueList=\"None One Zero\" DefaultValue=\"One\""), std::string::npos)
        << out.text();
    EXPECT_EQ(out.text().find("Zero\" DefaultValue=\"Zero"), std::string::npos);
}

TEST(NumberUpCodecTest, CellToRotateComesBackAsLowerBounds) {
    for (bool relative : {false, true}) {
        auto cells = integer("job-number-up-double-imposition-cell-to-rotate", {{1, 2}, {3, 3}}, 3);
        Document out(relative);
        DevCapWriter().writeNumberUpImposition(out.base(), cells.get(), kCellPath, relative);
        Document back(out.text(), relative);
        Map map;
        DevCapReader().readNumberUpImposition(back.base(), cells->getName(), map.map, kCellPath, relative);
        EXPECT_EQ(map.render(cells->getName()),
                  "Integer job-number-up-double-imposition-cell-to-rotate {1,3,} default=3 required=")
            << out.text();
    }
}

std::string jogDocument(const std::string &direction, const std::string &units) {
    return "<DeviceCap><DevCaps Name=\"DigitalPrintingParams\"><DevCap><DevCap Name=\"Disjointing\">" + direction +
           units + "</DevCap></DevCap></DevCaps></DeviceCap>";
}

std::string state(const char *kind, const char *name, const char *list, const char *defaults) {
    std::string text = std::string("<") + kind + " Name=\"" + name + "\" AllowedValueList=\"" + list + "\"";
    text += *defaults ? std::string(" DefaultValue=\"") + defaults + "\"" : std::string(" HasDefault=\"false\"");
    return text + "/>";
}

TEST(JogOffsetCodecTest, Reads) {
    const struct {
        std::string document;
        const char *expected;
    } cases[] = {
        {jogDocument(state("EnumerationState", "OffsetDirection", "None Reset", "Reset"),
                     state("NameState", "OffsetUnits", "Jobs Sets", "Jobs")),
         "Integer job-jog-offset {1,3,5,} default=3 required="},
        {jogDocument(state("EnumerationState", "OffsetDirection", "Reset", ""), state("NameState", "OffsetUnits", "", "")),
         "Integer job-jog-offset {} default=- required="},
        {jogDocument(state("EnumerationState", "OffsetDirection", "None", "None"), ""), "null"},
        {jogDocument(state("EnumerationState", "OffsetDirection", "Reset", "Reset"),
                     state("NameState", "OffsetUnits", "Jobs Pages Sets", "Pages")),
         "Integer job-jog-offset {3,5,} default=- required="},
        {jogDocument(state("EnumerationState", "OffsetDirection", "Reset None Reset Other", "None"),
                     state("NameState", "OffsetUnits", "velacrest:JobCopiesAndJobs JobCopies", "")),
         "Integer job-jog-offset {2,4,1,2,4,} default=1 required="},
    };
    for (const auto &c : cases) {
        Document in(c.document);
        Map map;
        DevCapReader().readJogOffset(in.root(), "job-jog-offset", map.map, kJogPath, false);
        EXPECT_EQ(map.render("job-jog-offset"), c.expected) << c.document;
    }
    Document in(jogDocument(state("EnumerationState", "OffsetDirection", "None", ""),
                            state("NameState", "OffsetUnits", "Jobs", "")));
    Map map;
    DevCapReader reader;
    reader.readJogOffset(in.root(), "job-jog-offset-amount", map.map, kJogPath, false);
    reader.readJogOffset(in.root(), "job-jog-offset", map.map, "@OffsetDirection", false);
    EXPECT_TRUE(map.map.empty());
}

TEST(JogOffsetCodecTest, WritesAndReadsBack) {
    const struct {
        std::unique_ptr<CapIntegerType> codes;
        const char *direction, *units, *back;
    } cases[] = {
        {integer("job-jog-offset", {{2, 2}, {3, 3}}, 2),
         "<EnumerationState AllowedValueList=\"Reset\" DefaultValue=\"Reset\" Name=\"OffsetDirection\"/>",
         "<NameState AllowedValueList=\"velacrest:JobCopiesAndJobs Jobs\" DefaultValue=\"velacrest:JobCopiesAndJobs\" "
         "Name=\"OffsetUnits\"/>",
         "Integer job-jog-offset {2,3,} default=2 required="},
        {integer("job-jog-offset", {{1, 1}}), "<EnumerationState AllowedValueList=\"None\" HasDefault=\"false\"",
         "<NameState HasDefault=\"false\" Name=\"OffsetUnits\"/>", "Integer job-jog-offset {1,} default=- required="},
        // Regrouped: the Reset codes come back together; a repeated 1 once.
        {integer("job-jog-offset", {{3, 3}, {1, 1}, {4, 4}, {1, 1}, {9, 9}}, 4), "AllowedValueList=\"Reset None\"",
         "AllowedValueList=\"Jobs JobCopies\"", "Integer job-jog-offset {3,4,1,} default=4 required="},
    };
    for (bool relative : {false, true}) {
        for (const auto &c : cases) {
            Document out(relative);
            DevCapWriter().writeJogOffset(out.base(), c.codes.get(), kJogPath, relative);
            EXPECT_NE(out.text().find(c.direction), std::string::npos) << out.text();
            EXPECT_NE(out.text().find(c.units), std::string::npos) << out.text();
            Document back(out.text(), relative);
            Map map;
            DevCapReader().readJogOffset(back.base(), "job-jog-offset", map.map, kJogPath, relative);
            EXPECT_EQ(map.render("job-jog-offset"), c.back) << out.text();
        }
    }
    // The direction always takes the full path, the units the relative one.
    Document out(true);
    DevCapWriter().writeJogOffset(out.base(), cases[0].codes.get(), kJogPath, true);
    EXPECT_NE(out.text().find("<DevCap Name=\"Entry\"><DevCaps Name=\"DigitalPrintingParams\"><DevCap><DevCap "
                              "Name=\"Disjointing\"><EnumerationState"),
              std::string::npos)
        << out.text();
    EXPECT_NE(out.text().find("</DevCaps><DevCap Name=\"Disjointing\"><NameState"), std::string::npos)
        << out.text();

    Document none;
    CapIntegerType other("job-jog-offset-amount");
    other.addValue(1);
    CapStringType text("job-jog-offset");
    DevCapWriter().writeJogOffset(none.root(), &other, kJogPath, false);
    DevCapWriter().writeJogOffset(none.root(), &text, kJogPath, false);
    DevCapWriter().writeJogOffset(none.root(), cases[0].codes.get(), "", false);
    EXPECT_EQ(none.text().find("Disjointing"), std::string::npos);
}

std::string tabsDocument(const std::string &component) {
    return "<DeviceCap><DevCaps Name=\"Component\" LinkUsage=\"Output\" TypeOccurrenceNum=\"8\"><DevCap><DevCap "
           "Name=\"Component\">" +
           component + "</DevCap></DevCap></DevCaps></DeviceCap>";
}

const char kBins[] = "<DevCap Name=\"Location\"><StringState Name=\"LocationName\" DefaultValue=\"Tray1\"><Value "
                     "AllowedValue=\"Tray1\"/><Value AllowedValue=\"Tray2\"/></StringState></DevCap>";

TEST(UnusedTabsCodecTest, ReadsOnlyWithTheMarker) {
    const char *tabs = "String job-output-bin-name-unused-tabs state=3 {Tray1,Tray2,} default=Tray1 required= regexp=";
    const struct {
        std::string document;
        const char *expected;
    } cases[] = {
        {tabsDocument(state("NameState", "Condition", "velacrest:UnusedTabs", "") + kBins), tabs},
        {tabsDocument(state("NameState", "Condition", "Other velacrest:UnusedTabs", "") + kBins), tabs},
        {tabsDocument(state("NameState", "Condition", "Other", "") + kBins), "null"},
        {tabsDocument(state("NameState", "Condition", "velacrest:UnusedTabs", "")), "null"},
        {tabsDocument(kBins), "null"},
    };
    for (const auto &c : cases) {
        Document in(c.document);
        Map map;
        DevCapReader().readUnusedTabs(in.root(), map.map, false);
        EXPECT_EQ(map.render("job-output-bin-name-unused-tabs"), c.expected) << c.document;
    }
}

TEST(UnusedTabsCodecTest, WritesAndReadsBack) {
    for (bool relative : {false, true}) {
        Document in(tabsDocument(state("NameState", "Condition", "Other velacrest:UnusedTabs", "") + kBins));
        Map map;
        DevCapReader().readUnusedTabs(in.root(), map.map, false);
        ASSERT_EQ(map.map.size(), 1u);
        Document out(relative);
        DevCapWriter().writeUnusedTabs(out.base(), map.map.begin()->second, relative);
        // Other condition values are not kept.
        EXPECT_NE(out.text().find("<NameState AllowedValueList=\"velacrest:UnusedTabs\" HasDefault=\"false\" "
                                  "Name=\"Condition\"/>"),
                  std::string::npos)
            << out.text();
        Document back(out.text(), relative);
        Map again;
        DevCapReader().readUnusedTabs(back.base(), again.map, relative);
        EXPECT_EQ(again.render("job-output-bin-name-unused-tabs"), map.render("job-output-bin-name-unused-tabs"));
    }
}

} // namespace
