/*
 * Checks how localised texts are accepted, replaced and looked up by language. Loc is tested first
 * as a single entry, then LocalizedString as the keeper of one Loc per language, filled through
 * addLoc and read through getLoc or getLocMap. The constructors report an empty value as an error,
 * while addLoc passes over an incomplete entry and carries on.
 */
#include "JtRuntimeException.h"
#include "exception_code.h"
#include "LocalizedString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LocTest, Constructors) {
    const Loc full("de", "Hilfe", "Heften");
    EXPECT_EQ(full.getLang(), "de");
    EXPECT_EQ(full.getHelpText(), "Hilfe");
    EXPECT_EQ(full.getLocValue(), "Heften");

    const Loc noLang("", "", "Staple");
    EXPECT_EQ(noLang.getLang(), "en-us");
    EXPECT_EQ(noLang.getHelpText(), "");

    Loc valueOnly("Staple");
    EXPECT_EQ(valueOnly.getLang(), "en-us");
    EXPECT_EQ(valueOnly.getHelpText(), "");
    valueOnly.setHelpText("Help");
    EXPECT_EQ(valueOnly.getHelpText(), "Help");

    // The empty value alone causes the error: language and help text are filled in here, yet the
    // expected code is 1, the same as for the one-argument forms.
    EXPECT_EQ(codeOf([] { Loc("de", "Hilfe", ""); }), 1);
    EXPECT_EQ(codeOf([] { Loc(""); }), 1);
    EXPECT_EQ(codeOf([] { LocalizedString(""); }), 1);
}

TEST(LocalizedStringTest, AddLocRules) {
    struct Step {
        const char *lang, *help, *value;
    };
    struct Case {
        const char *what;
        std::vector<Step> steps;
        const char *lookup;
        const char *expectedValue; // null: no localisation
    };
    const Case cases[] = {
        {"no help text is not stored", {{"de", "", "Heften"}}, "de", nullptr},
        {"no value is not stored", {{"de", "Hilfe", ""}}, "de", nullptr},
        {"empty language is en-us", {{"", "Help", "Staple"}}, "en-us", "Staple"},
        {"empty lookup is en-us", {{"", "Help", "Staple"}}, "", "Staple"},
        {"no fall-back to another language", {{"", "Help", "Staple"}}, "en-gb", nullptr},
        {"case matters", {{"de", "Hilfe", "Heften"}}, "DE", nullptr},
        {"a second one replaces the first",
         {{"de", "Hilfe", "Heften"}, {"de", "Hilfe 2", "Klammern"}}, "de", "Klammern"},
        {"an ignored one keeps the first", {{"de", "Hilfe", "Heften"}, {"de", "", "Klammern"}}, "de",
         "Heften"},
    };
    for (const auto &c : cases) {
        LocalizedString name("job-stitching");
        for (const auto &s : c.steps) name.addLoc(s.lang, s.help, s.value);
        const Loc *loc = name.getLoc(c.lookup);
        if (c.expectedValue == nullptr) {
            EXPECT_EQ(loc, nullptr) << c.what;
        } else {
            // ASSERT rather than EXPECT, because the next line dereferences loc; a failure ends
            // the whole test, so later cases do not run.
            ASSERT_NE(loc, nullptr) << c.what;
            EXPECT_EQ(loc->getLocValue(), c.expectedValue) << c.what;
        }
    }
}

TEST(LocalizedStringTest, MapIsByteOrderedAndShared) {
    LocalizedString name("media-type");
    name.addLoc("ja", "h", "a");
    name.addLoc("de", "h", "b");
    name.addLoc("De", "h", "c");
    name.addLoc("", "h", "d");
    const auto map = name.getLocMap();
    std::vector<std::string> langs;
    for (const auto &entry : map) langs.push_back(entry.first);
    // Upper case sorts first because D is byte 0x44 and d is 0x64. The empty language takes its
    // place as en-us, between de and ja.
    EXPECT_EQ(langs, (std::vector<std::string>{"De", "de", "en-us", "ja"}));
    // This compares pointers, not texts: the map must hand out the very Loc that getLoc returns.
    EXPECT_EQ(map.at("de"), name.getLoc("de"));
    EXPECT_EQ(name.getName(), "media-type");
}

} // namespace
