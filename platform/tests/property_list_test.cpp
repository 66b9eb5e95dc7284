/*
 * Checks the property list type, its XML writer and reader, and the reader and writer for strings
 * files. Most tests send a value through a writer and back through the reader and compare the two,
 * which ties what one accepts to what the other can read. Others feed hand-written or malformed
 * text to a reader, and edit dictionaries to check order, repeated keys and lookup.
 */
#include "platform/property_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using platform::PropertyList;

namespace {

// Builds one dictionary with each kind of value the tests write, with edge cases among them:
// markup characters, an empty string, the smallest 64-bit integer, and empty containers inside an
// array.
PropertyList sample() {
    PropertyList dict = PropertyList::dictionary();
    // An XML parser turns a literal carriage return and line feed into a line feed alone, so this
    // text survives only if the writer escapes the carriage return.
    dict.set("text", PropertyList("a <b> & \"c\"\r\n\t\xE6\x97\xA5"));
    dict.set("empty", PropertyList(""));
    // Written as a subtraction because 9223372036854775808 doesn't fit a long long before the
    // minus sign applies.
    dict.set("int", PropertyList::integer(-9223372036854775807LL - 1));
    dict.set("real", PropertyList::real(0.1));
    dict.set("yes", PropertyList::boolean(true));
    dict.set("no", PropertyList::boolean(false));
    dict.set("when", *PropertyList::date("2024-02-29T23:59:59Z"));
    // Five bytes are not a multiple of three, so the base64 form needs padding.
    dict.set("bytes", PropertyList::data({0, 1, 2, 0xFF, 0x10}));
    PropertyList list = PropertyList::array();
    list.append(PropertyList("x"));
    list.append(PropertyList::array());
    list.append(PropertyList::dictionary());
    dict.set("list", list);
    return dict;
}

} // namespace

TEST(PropertyList, XmlRoundTripKeepsEveryTypeAndOrder) {
    PropertyList original = sample();
    std::string error;
    auto text = platform::writePropertyList(original, &error);
    ASSERT_TRUE(text) << error;
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the text begins with this header.
    EXPECT_EQ(text->rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist>\n"
                          "<plist version=\"1.0\">\n",
                          0),
              0u)
        << *text;
    // The closing tag has eight characters and the line feed makes nine.
    EXPECT_EQ(text->substr(text->size() - 9), "</plist>\n");
    auto back = platform::readPropertyList(*text);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(*back.value, original);
    // The keys are compared by index as well, which checks their order whether or not equality
    // looks at it. The size is asserted first to keep the indexes in range.
    ASSERT_EQ(back.value->entries().size(), original.entries().size());
    for (size_t i = 0; i < original.entries().size(); ++i)
        EXPECT_EQ(back.value->entries()[i].first, original.entries()[i].first);
}

TEST(PropertyList, ReadsHandWrittenForms) {
    // Each form here is one the writer need not produce: space around a number, a plus sign,
    // base64 broken over lines, and CDATA followed by an entity, which must join into the one text
    // "<raw>&". The key "i" appears twice, so five pairs leave four entries.
    auto r = platform::readPropertyList(
        "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n"
        "<!-- note --><key>i</key><integer> +42 </integer>"
        "<key>r</key><real>-1.5e3</real><key>d</key><data>\n AAEC\n/w==\n</data>"
        "<key>c</key><string><![CDATA[<raw>]]>&amp;</string>"
        "<key>i</key><integer>7</integer></dict></plist>");
    ASSERT_TRUE(r) << r.error;
    const PropertyList &d = *r.value;
    EXPECT_EQ(d.size(), 4u);
    EXPECT_EQ(d.find("i")->integerValue(), 7); // a repeated key keeps its last value
    EXPECT_EQ(d.find("r")->realValue(), -1500.0);
    EXPECT_EQ(d.find("d")->dataValue(), (PropertyList::Bytes{0, 1, 2, 0xFF}));
    EXPECT_EQ(d.stringForKey("c"), "<raw>&");
    // The value under "i" is an integer, and a typed lookup doesn't convert it to text.
    EXPECT_FALSE(d.stringForKey("i"));
}

TEST(PropertyList, RefusesMalformedAndUnsafeDocuments) {
    // Covers keys without values, numbers with stray characters or beyond 64 bits, a date without
    // a time, elements inside plain values, no root value or two, and entities declared in the
    // DOCTYPE, internal or external. Each one must be refused with a message.
    const char *cases[] = {
        "",
        "not xml",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>a</string></dict></plist>",
        "<plist><integer>12x</integer></plist>",
        "<plist><integer>99999999999999999999</integer></plist>",
        "<plist><integer></integer></plist>",
        "<plist><real>1.0.0</real></plist>",
        "<plist><date>2024-01-01</date></plist>",
        "<plist><data>AA*A</data></plist>",
        "<plist><true>x</true></plist>",
        "<plist><string>a<b/></string></plist>",
        "<plist><widget/></plist>",
        "<plist><string>a</string><string>b</string></plist>",
        "<plist></plist>",
        "<plist>text<string>a</string></plist>",
        "<!DOCTYPE plist [<!ENTITY e \"boom\">]><plist><string>&e;</string></plist>",
        "<!DOCTYPE plist [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
        "<plist><string>&e;</string></plist>",
    };
    for (const char *doc : cases) {
        auto r = platform::readPropertyList(doc);
        EXPECT_FALSE(r) << doc;
        EXPECT_FALSE(r.error.empty()) << doc;
    }
}

TEST(PropertyList, DeepNestingIsRefusedNotOverflowed) {
    std::string doc = "<plist>";
    // The document is well formed, so its depth is the only ground for refusing it.
    for (int i = 0; i < 5000; ++i) doc += "<array>";
    for (int i = 0; i < 5000; ++i) doc += "</array>";
    doc += "</plist>";
    EXPECT_FALSE(platform::readPropertyList(doc));
}

// One nesting limit: every tree the writer takes reads back, the first one
// past it is refused by the writer with its reason.
TEST(PropertyList, WriterAndReaderShareTheNestingLimit) {
    // Wraps a string in the given number of containers, from the inside out; 0 levels would give
    // the bare string.
    const auto nested = [](int levels, bool dictionaries) {
        PropertyList plist("leaf");
        for (int i = 0; i < levels; ++i)
            plist = dictionaries ? PropertyList::dictionary({{"k", plist}}) : PropertyList::array({plist});
        return plist;
    };
    for (bool dictionaries : {false, true}) {
        SCOPED_TRACE(dictionaries ? "dictionaries" : "arrays");
        // The limit lies between these two values: 255 containers around the leaf are written and
        // read back, 256 are refused. Arrays and dictionaries are held to the same number.
        const PropertyList deepest = nested(255, dictionaries);
        std::string error;
        auto text = platform::writePropertyList(deepest, &error);
        ASSERT_TRUE(text) << error;
        auto back = platform::readPropertyList(*text);
        ASSERT_TRUE(back) << back.error;
        EXPECT_EQ(*back.value, deepest);
        EXPECT_FALSE(platform::writePropertyList(nested(256, dictionaries), &error));
        EXPECT_EQ(error, "nesting too deep");
    }
}

// Every text the writer takes reads back the same; every other is refused
// with its reason, as a string and as a key, and shown readably.
TEST(PropertyList, WriterTakesOnlyWhatItsReaderReadsBack) {
    // A null readable marks text that XML can carry unchanged; otherwise it is the exact form that
    // xmlReadableText must give.
    struct Case {
        const char *name;
        std::string text;
        const char *readable; // nullptr: written as it is
    };
    // Control characters become a visible \x escape, while broken UTF-8 and noncharacters become
    // U+FFFD. The number of replacements matters: a surrogate's three bytes give one, but the
    // overlong slash gives two and the sequence past U+10FFFF four, one for each byte.
    const Case cases[] = {
        {"plain", "Tab one", nullptr},
        {"tab, line feed, carriage return", "a\tb\nc\r\nd\r", nullptr},
        {"markup", "<b> & \"c\" ]]>", nullptr},
        {"DEL and C1", "\x7F\xC2\x85\xC2\x9F", nullptr},
        {"U+FFFD, U+10FFFF, U+1FFFE", "\xEF\xBF\xBD\xF4\x8F\xBF\xBF\xF0\x9F\xBF\xBE", nullptr},
        {"ESC", "Tab \x1B[5m one", "Tab \\x1B[5m one"},
        {"BEL", "\x07", "\\x07"},
        {"NUL", std::string("a\0b", 3), "a\\x00b"},
        {"U+FFFE", "a\xEF\xBF\xBE" "b", "a\xEF\xBF\xBD" "b"},
        {"U+FFFF", "\xEF\xBF\xBF", "\xEF\xBF\xBD"},
        {"surrogate as UTF-8", "\xED\xA0\x80x", "\xEF\xBF\xBDx"},
        {"Latin-1 byte", "Qualit\xE9", "Qualit\xEF\xBF\xBD"},
        {"cut sequence", "\xC3", "\xEF\xBF\xBD"},
        {"overlong slash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::string reason;
        EXPECT_EQ(platform::isXmlText(c.text, &reason), c.readable == nullptr);
        EXPECT_EQ(platform::xmlReadableText(c.text), c.readable ? c.readable : c.text);
        // The readable form must itself be writable, or showing a refused text would meet the same
        // refusal.
        if (c.readable) {
            EXPECT_TRUE(platform::isXmlText(c.readable));
        }
        // The second entry is harmless, so a refusal here means that one bad text stops the whole
        // document, not just its own entry.
        const PropertyList asValue = PropertyList::dictionary({{"k", PropertyList(c.text)}, {"good", "kept"}});
        const PropertyList asKey = PropertyList::dictionary({{c.text, PropertyList("v")}});
        for (const PropertyList &plist : {asValue, asKey, PropertyList::array({PropertyList(c.text)})}) {
            std::string error;
            auto text = platform::writePropertyList(plist, &error);
            if (c.readable) {
                EXPECT_FALSE(text);
                EXPECT_FALSE(error.empty());
                continue;
            }
            ASSERT_TRUE(text) << error;
            auto back = platform::readPropertyList(*text);
            ASSERT_TRUE(back) << back.error;
            EXPECT_EQ(*back.value, plist);
        }
    }
    std::string error;
    EXPECT_FALSE(platform::writePropertyList(PropertyList("x\x1B"), &error));
    // The message names the code point: byte 1B is reported as U+001B.
    EXPECT_NE(error.find("U+001B"), std::string::npos) << error;
}

TEST(PropertyList, RealSpecialValuesRoundTrip) {
    // Infinities need a spelling that the reader knows, and 5e-324 is the smallest positive
    // double, which would read back as 0 if too few digits or a fixed number of decimals were
    // written.
    for (double v : {double(INFINITY), -double(INFINITY), 1e300, -0.0, 5e-324}) {
        auto text = platform::writePropertyList(PropertyList::real(v));
        ASSERT_TRUE(text);
        auto back = platform::readPropertyList(*text);
        ASSERT_TRUE(back) << *text;
        EXPECT_EQ(back.value->realValue(), v) << *text;
    }
}

TEST(PropertyList, EditingAndTypedReaders) {
    // The repeated "a" keeps one entry with the last value, so three pairs make two entries.
    PropertyList dict = PropertyList::dictionary({{"a", "1"}, {"b", "2"}, {"a", "3"}});
    EXPECT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict.stringForKey("a"), "3");
    dict.set("b", PropertyList::integer(5));
    // Replacing a value leaves its key where it was.
    EXPECT_EQ(dict.entries()[1].first, "b");
    EXPECT_TRUE(dict.erase("a"));
    EXPECT_FALSE(dict.erase("a"));
    EXPECT_EQ(dict.size(), 1u);
    PropertyList text("x");
    // Edits meant for containers do nothing to a string, and readers of another type give 0 or an
    // empty result.
    text.append("y");
    text.set("k", "v");
    EXPECT_EQ(text.size(), 0u);
    EXPECT_EQ(text.integerValue(), 0);
    EXPECT_TRUE(text.arrayValue().empty());
    // The fraction is cut off, not rounded. A real too large for a 64-bit integer gives 0.
    EXPECT_EQ(PropertyList::real(2.9).integerValue(), 2);
    EXPECT_EQ(PropertyList::real(1e30).integerValue(), 0);
    EXPECT_NE(PropertyList("1"), PropertyList::integer(1));
}

// Lookups go through a key index: it must follow erasures, replacements,
// additions and copies in document order.
TEST(PropertyList, KeyLookupFollowsEditsAndCopies) {
    PropertyList dict = PropertyList::dictionary();
    for (int i = 0; i < 1000; ++i) dict.set("k" + std::to_string(i), PropertyList::integer(i));
    // Taken before the edits; the checks at the end show that the copy doesn't share entries or
    // index with dict.
    const PropertyList original = dict;
    EXPECT_TRUE(dict.erase("k0"));
    EXPECT_TRUE(dict.erase("k500"));
    dict.set("k999", "last");
    // An erased key that is set again goes to the end, unlike k999 above, which only gets a new
    // value. From 1000 entries two are erased and one comes back, which leaves 999.
    dict.set("k0", "again");
    EXPECT_EQ(dict.size(), 999u);
    EXPECT_EQ(dict.find("k500"), nullptr);
    EXPECT_EQ(dict.entries().front().first, "k1");
    // k0 is gone, so k499 moves down to 498; k500 is gone too, so k501 follows at 499.
    EXPECT_EQ(dict.entries()[498].first, "k499");
    EXPECT_EQ(dict.entries()[499].first, "k501");
    EXPECT_EQ(dict.entries().back().first, "k0");
    for (int i = 1; i < 999; ++i) {
        if (i == 500) continue;
        EXPECT_EQ(dict.find("k" + std::to_string(i))->integerValue(), i) << i;
    }
    EXPECT_EQ(dict.stringForKey("k999"), "last");
    // Comparing addresses shows that find points into the entries themselves. Two erasures before
    // it move k999 from index 999 to 997.
    EXPECT_EQ(&dict.entries()[997].second, dict.find("k999"));
    EXPECT_EQ(dict.stringForKey("k0"), "again");
    EXPECT_EQ(original.size(), 1000u);
    EXPECT_EQ(original.find("k500")->integerValue(), 500);
    EXPECT_EQ(original.find("k0")->integerValue(), 0);
}

TEST(StringsFile, ReadsEntriesCommentsAndEscapes) {
    // The text opens with a UTF-8 byte order mark, which must not become part of the first token.
    // A key without a value stands for itself, \U65E5 gives the character U+65E5, and the repeated
    // first key leaves five entries from six.
    auto r = platform::readStringsFile("\xEF\xBB\xBF/* header */\n"
                                       "\"pdeview_layout\" = \"Layout\";\n"
                                       "// line comment\n"
                                       "\"quote\" = \"say \\\"hi\\\"\\n\\t\\\\\";\n"
                                       "unquoted_key.1 = \"u\";\n"
                                       "\"alone\";\n"
                                       "\"jp\" = \"\\U65E5\";\n"
                                       "\"pdeview_layout\"=\"Again\";");
    ASSERT_TRUE(r) << r.error;
    const PropertyList &d = *r.value;
    EXPECT_EQ(d.size(), 5u);
    EXPECT_EQ(d.stringForKey("pdeview_layout"), "Again");
    EXPECT_EQ(d.stringForKey("quote"), "say \"hi\"\n\t\\");
    EXPECT_EQ(d.stringForKey("unquoted_key.1"), "u");
    EXPECT_EQ(d.stringForKey("alone"), "alone");
    EXPECT_EQ(d.stringForKey("jp"), "\xE6\x97\xA5");
}

TEST(StringsFile, ManyEntriesKeepFileOrderAndLastValue) {
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "\"k" + std::to_string(i) + "\" = \"v" + std::to_string(i) + "\";\n";
    // The repeated key replaces the value but stays at index 7, so the count remains 20000 and
    // k19999 is still last.
    text += "\"k7\" = \"repeated\";\n";
    auto r = platform::readStringsFile(text);
    ASSERT_TRUE(r) << r.error;
    ASSERT_EQ(r.value->size(), 20000u);
    EXPECT_EQ(r.value->entries()[7].first, "k7");
    EXPECT_EQ(r.value->stringForKey("k7"), "repeated");
    EXPECT_EQ(r.value->entries().back().first, "k19999");
    EXPECT_EQ(r.value->stringForKey("k12345"), "v12345");
}

TEST(StringsFile, RefusesMalformedText) {
    for (const char *text : {"\"a\" = \"b\"", "\"a\" = ;", "\"a\" \"b\";", "\"a\" = \"b", "/* open",
                             "\"a\" = \"\\U\";", "= \"b\";", "\"a\" = \"b\" extra;"}) {
        auto r = platform::readStringsFile(text);
        EXPECT_FALSE(r) << text;
        // The message must contain the word "line", so that a reader can find the place in the
        // file.
        EXPECT_NE(r.error.find("line"), std::string::npos) << r.error;
    }
    // Text without entries is valid: only the malformed forms above are errors.
    EXPECT_TRUE(platform::readStringsFile("  // only a comment\n"));
}

TEST(StringsFile, WriteReadRoundTrip) {
    // Quotes, backslashes and control characters have to be escaped in keys and values alike. The
    // integer entry has no form in a strings file and is left out, so two of the three come back.
    PropertyList d = PropertyList::dictionary(
        {{"k\"1", "v\\\n\t\r"}, {"k2", ""}, {"skip", PropertyList::integer(1)}});
    auto back = platform::readStringsFile(platform::writeStringsFile(d));
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back.value->size(), 2u);
    EXPECT_EQ(back.value->stringForKey("k\"1"), "v\\\n\t\r");
    EXPECT_EQ(back.value->stringForKey("k2"), "");
}
