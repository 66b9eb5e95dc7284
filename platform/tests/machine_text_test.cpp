/*
 * Checks that number conversion, case mapping and the names of dictionary setters give the same
 * text whatever locale the process runs in. One table of numbers and one of attribute names feed
 * both tests: the first compares results with fixed values, the second turns them into lines of
 * text through machineResults. Those lines are taken once under "C" as the baseline, then again
 * under each locale that under_user_locales sets, and compared line by line.
 */
#include "platform/controls.h"
#include "platform/machine_text.h"
#include "platform/object.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Stored numbers as the C locale reads them, with where strtod stops.
struct NumberCase {
    const char *text;
    double value;
    std::size_t consumed;
};
// The consumed count includes leading space: " 12.75mm" stops after 6, one space and five
// characters. "1,5" stops at the comma with 1, and text without a number consumes nothing.
const NumberCase kNumbers[] = {
    {"0.5", 0.5, 3}, {"-2.25e1", -22.5, 7}, {" 12.75mm", 12.75, 6},
    {"+.5", 0.5, 3}, {"1,5", 1, 1},         {"0x1p-1", 0.5, 6},
    {"", 0, 0},      {"mm", 0, 0},
};

// Attribute names whose first letter ASCII and Turkish map differently.
struct SetterCase {
    const char *key, *setter;
};
const SetterCase kSetters[] = {
    {"itemName", "setItemName:"},   {"initialItemName", "setInitialItemName:"},
    {"inputType", "setInputType:"}, {"importButton", "setImportButton:"},
    {"zoom", "setZoom:"},
};

// Everything the cases give, as text, in the process's current locale.
std::vector<std::string> machineResults() {
    std::vector<std::string> out;
    auto field = std::make_shared<TextField>();
    for (const NumberCase &c : kNumbers) {
        char *end = nullptr;
        const double read = strtod_c(c.text, &end);
        out.push_back(std::string(c.text) + " strtod_c " + to_string_c(read) + " after " +
                      std::to_string(end - c.text));
        out.push_back(std::string(c.text) + " toReal " + to_string_c(Value(c.text).toReal()));
        field->setStringValue(c.text);
        out.push_back(std::string(c.text) + " doubleValue " + to_string_c(field->doubleValue()));
    }
    field->setDoubleValue(0.5);
    out.push_back("setDoubleValue " + field->stringValue());
    out.push_back("Real toString " + Value(-2.25).toString());
    out.push_back("to_string_c " + to_string_c(210.5) + " " + to_string_c(-0.0));
    for (const SetterCase &c : kSetters) {
        // The key starts at 1 and the setter is given the text "0.5", so a setter that had no
        // effect would leave 1.000000 in the results.
        auto dictionary = Dictionary::make({{c.key, Value(1)}});
        out.push_back(std::string(c.setter) +
                      (dictionary->respondsTo(c.setter) ? " answers" : " missing"));
        dictionary->perform(c.setter, Value("0.5"));
        out.push_back(std::string(c.key) + " set to " +
                      to_string_c(dictionary->get(c.key).toReal()));
    }
    // The bytes C4 B0 are U+0130, the Turkish capital dotted I, which a locale-aware mapping could
    // pair with a plain i.
    out.push_back(ascii_lowercase("InterferenceReduction \xC4\xB0I"));
    out.push_back(std::string(1, ascii_upper('i')) + ascii_lower('I'));
    out.push_back(ascii_equal_ignoring_case("InstallableOptions", "installableoptions") ? "same"
                                                                                        : "differ");
    out.push_back(ascii_equal_ignoring_case("Input", "\xC4\xB0nput") ? "same" : "differ");
    return out;
}

TEST(MachineText, ReadsAndMapsAsTheCLocaleDoes) {
    for (const NumberCase &c : kNumbers) {
        char *end = nullptr;
        EXPECT_EQ(strtod_c(c.text, &end), c.value) << c.text;
        EXPECT_EQ(static_cast<std::size_t>(end - c.text), c.consumed) << c.text;
        EXPECT_EQ(Value(c.text).toReal(), c.value) << c.text;
    }
    EXPECT_EQ(to_string_c(210.5), "210.500000");
    EXPECT_EQ(to_string_c(1e20), std::to_string(1e20));
    for (const SetterCase &c : kSetters)
        EXPECT_TRUE(Dictionary::make({{c.key, Value(1)}})->respondsTo(c.setter)) << c.setter;
    EXPECT_EQ(ascii_lowercase("InterferenceReduction"), "interferencereduction");
}

// A host that starts in the user's locale writes and reads the same
// machine text as one in "C".
TEST(MachineText, IsTheSameUnderTheUserLocales) {
    // Passing nullptr only queries the locale. The baseline below is worth comparing with only if
    // it was taken under "C".
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    const std::vector<std::string> expected = machineResults();
    const std::string skipped = under_user_locales([&expected](const std::string &name) {
        const std::vector<std::string> got = machineResults();
        // A failed ASSERT leaves only this lambda, so the remaining locales may still run; it also
        // keeps the indexing below in range.
        ASSERT_EQ(got.size(), expected.size()) << name;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], expected[i]) << name;
    });
    if (!skipped.empty()) GTEST_SKIP() << skipped;
}

} // namespace
