// Keyword tables, string-pair tables, the value map, reference-edge
// orientations and the control-character form.
#include "keyword_tables.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>

using sheaf::keywordTableIndex;
using sheaf::stringPairTableIndex;

namespace {

// Stands in as a keyword that is in no table; the table sweep and the value map test both rely on
// that.
const char *const kUnknown = "NoSuchKeyword";

// Turns null into visible text, so that a null result can be compared and printed; building a
// std::string from a null pointer is undefined behaviour.
std::string str(const char *text) {
    return text ? text : "(none)";
}

// Returns the buffer through the library's own release function instead of delete. A unique_ptr
// that holds null does not call its deleter.
struct EncodedDeleter {
    void operator()(char *text) const { freeEncodedOrDecodedStrings(text); }
};
using Encoded = std::unique_ptr<char, EncodedDeleter>;

// The encoder replaces the pointer it is given, so a local copy is passed and the caller's text
// stays where it was. The result must be a new buffer, because the returned owner will release it;
// text itself is often a literal or a local array.
Encoded encoded(const char *text, int count) {
    char *p = const_cast<char *>(text);
    encodeControlCharacters(&p, count);
    EXPECT_NE(p, text);
    return Encoded(p);
}

// Works like encoded(): the decoder swaps the local pointer for a new buffer, which the returned
// owner releases.
Encoded decoded(const char *text) {
    char *p = const_cast<char *>(text);
    decodeControlCharacters(&p);
    EXPECT_NE(p, text);
    return Encoded(p);
}

} // namespace

// Invariants over every keyword table: the per-table lookups read their own
// table, every value but the not-set 0 reads back to itself, and unknown
// keywords or none give the not-found value.
TEST(KeywordTables, EveryTableReadsBackAndRefusesUnknownKeywords) {
    int tables = 0;
    // The index ends at a row whose name is null, so that row is neither tested nor counted.
    for (const sheaf::KeywordTableInfo *t = keywordTableIndex; t->name; ++t, ++tables) {
        SCOPED_TRACE(t->name);
        // In boolStrings 0 is the real value of "false", so not-found has to be -1 there; the
        // other tables use 0.
        const int unknown = t->table == boolStrings ? -1 : 0;
        EXPECT_EQ(t->reverse(kUnknown), unknown);
        EXPECT_EQ(t->reverse(nullptr), unknown);
        EXPECT_EQ(t->reverse(""), unknown);
        // An empty table would let the loop below run zero times and pass without checking
        // anything.
        ASSERT_NE(t->table[0].keyword, nullptr) << "a keyword table without entries";
        for (const sheaf_keyword_s *e = t->table; e->keyword; ++e) {
            // The keyword checked is the one the lookup gives for this value, which need not be
            // e->keyword when several entries share a value.
            const char *keyword = t->forward(e->value);
            ASSERT_NE(keyword, nullptr) << e->value;
            EXPECT_EQ(keyword, getStringForEnum(t->table, e->value));
            // Example of the exemption below: rotation value 1 reads "1 0 0 1", but that keyword
            // reads back as 0 because value 0 has it too, so the comparison is skipped.
            int back = t->reverse(keyword);
            // The not-set 0 may share the neutral keyword with a real value.
            if (e->value != 0 && back != 0) {
                EXPECT_EQ(back, e->value) << keyword;
            }
            // Compared with the generic lookup rather than with e->value, because a keyword that
            // two values share can give back only one of them.
            EXPECT_EQ(t->reverse(e->keyword), getEnumForString(t->table, e->keyword));
        }
    }
    // Pins the size of the index, so a table that drops out of it fails here instead of silently
    // going unchecked. Adding a table means raising this number.
    EXPECT_EQ(tables, 87);
}

// Spells out expected results as literals. The sweep above compares tables with themselves, so it
// would not notice a wrong keyword that is wrong in both directions.
TEST(KeywordTables, NamedEntries) {
    struct Case {
        const char *(*forward)(int);
        int value;
        const char *keyword; // none: the value has no keyword
    } cases[] = {
        {getBooleanString, 1, "true"},
        {getBooleanString, 5, nullptr},
        {getFoldingComponentString, 2, "Sheet"},
        {getProcessRunEndStatusString, 2, "Completed"},
        {getProcessRunEndStatusString, 3, "FailedTestRun"},
        {getCTMRotationString, 0, "1 0 0 1"},
        {getCTMRotationString, 1, "1 0 0 1"},
        {getHoleTypeString, -1, "S-generic"},
        {getHoleTypeString, 0, nullptr},
        {getMediaHoleTypeString, 0, "None"},
        {getMediaColorString, 38, "DarkMustard"},
        {getMediaColorString, 66, "LightYellow"},
        {getMediaColorString, 67, nullptr},
        {getBindingString, SHEAF_BINDING_RING_HOLE_MAKING_ONLY, "RingHoleMakingOnly"},
        {getCoatingDetailString, SHEAF_MEDIA_COATING_DETAIL_MAGNETIC, "velacrest:Magnetic"},
        {getSpecialPlanePriorityString, 2, "Tarvo High Gloss Clear"},
        {getStartPageDescription, 1, "Cover"},
        {getReferenceEdgeStringOrientation, SHEAF_REFERENCE_EDGE_BOTTOM, "Rotate270"},
        {getPresentationDirectionString, SHEAF_PRESENTATION_DIRECTION_yXz, "yXz"},
    };
    // Both sides go through str(), so a null result matches a null expectation and a mismatch
    // prints readable text.
    for (const Case &c : cases)
        EXPECT_EQ(str(c.forward(c.value)), str(c.keyword)) << c.value;

    // Reverse lookups match the whole keyword exactly: "TRUE" is not "true" and gives the boolean
    // not-found -1, while " Saddle" with its leading space gives 0. The same text can mean
    // different values in different tables, as "1 0 0 1" does: 0 as a rotation, 2 as a reference
    // edge.
    struct Reverse {
        int (*reverse)(const char *);
        const char *keyword;
        int value;
    } reverses[] = {
        {fromStrGetBoolean, "false", 0},
        {fromStrGetBoolean, "TRUE", -1},
        {fromStrGetBinding, "ring", 0},
        {fromStrGetFoldingComponent, "Sheet PartialProduct", 2},
        {fromStrGetProcessRunEndStatus, "Completed", 2},
        {fromStrGetProcessRunEndStatus, "FailedTestRun", 3},
        {fromStrGetCTMRotation, "1 0 0 1", 0},
        {fromStrGetReferenceEdgeRotation, "1 0 0 1", 2},
        {fromStrGetMediaColor, "DarkSilver", SHEAF_MEDIA_COLOR_DARK_SILVER},
        {fromStrGetFitPolicy, "None", 0},
        {fromStrGetHoldAction, "Print", 6},
        {fromStrGetUsageCounterColorants, "Varnish", 5},
        {fromStrGetStitchType, " Saddle", 0},
    };
    for (const Reverse &r : reverses)
        EXPECT_EQ(r.reverse(r.keyword), r.value) << r.keyword;
    // The row above uses the constant on its expected side, so only this line notices if the
    // constant is renumbered.
    EXPECT_EQ(SHEAF_MEDIA_COLOR_DARK_SILVER, 53);
}

// Covers values 1 to 66, the last one with a keyword; the named entries above check that 67 gives
// null.
TEST(KeywordTables, MediaColoursHaveOneKeywordEach) {
    std::set<std::string> seen;
    for (int v = 1; v <= 66; ++v) {
        const char *k = getMediaColorString(v);
        ASSERT_NE(k, nullptr) << v;
        // insert() reports false in second when the keyword was already seen. A repeated keyword
        // could not read back to both of its values.
        EXPECT_TRUE(seen.insert(k).second) << k;
        EXPECT_EQ(fromStrGetMediaColor(k), v);
    }
}

// With a null table the enum lookup gives 0 even for "true", and the string lookups hand back
// their input, null included.
TEST(KeywordTables, GenericLookupsTolerateNoTable) {
    EXPECT_EQ(getStringForEnum(nullptr, 1), nullptr);
    EXPECT_EQ(getEnumForString(nullptr, "true"), 0);
    // The std::string on the right makes this a comparison of characters, not of addresses.
    EXPECT_EQ(getParserStringFromObjectString(nullptr, "x"), std::string("x"));
    EXPECT_EQ(getObjectStringFromParserString(nullptr, nullptr), nullptr);
}

// Every string-pair lookup: texts no pair holds come back as the very
// pointer given, none as none, and every pair reads its own table.
TEST(StringPairTables, UnknownTextsPassThroughAndPairsReadBack) {
    int tables = 0;
    // A named array has one address, so the checks below can tell the very same pointer from a
    // copy with equal text.
    const char unknown[] = "no/such-text";
    for (const sheaf::StringPairTableInfo *t = stringPairTableIndex; t->name; ++t, ++tables) {
        SCOPED_TRACE(t->name);
        // A row may have a lookup in one direction only, so each is tested before it is called.
        if (t->forward) {
            EXPECT_EQ(t->forward(unknown), unknown);
            EXPECT_EQ(t->forward(nullptr), nullptr);
        }
        if (t->reverse) {
            EXPECT_EQ(t->reverse(unknown), unknown);
            EXPECT_EQ(t->reverse(nullptr), nullptr);
        }
        // The table ends at a null object_string. A null parser_string does not end it: such a
        // pair is known but has no text on the other side.
        for (const sheaf_string_pair_s *p = t->table; p->object_string; ++p) {
            if (t->forward) {
                // Compares pointers, so the lookup has to return the text held in its own table,
                // not merely an equal one.
                EXPECT_EQ(t->forward(p->object_string),
                          getParserStringFromObjectString(t->table, p->object_string));
            }
            if (t->reverse && p->parser_string) {
                // Starts from the parser text because several object strings may share one.
                // "PDF/1.4" and "application/pdf" both lead to "application/pdf", so the reverse
                // lookup may name a different pair than p, but its answer must lead forward to the
                // same text.
                const char *lib = t->reverse(p->parser_string);
                ASSERT_NE(lib, nullptr);
                EXPECT_STREQ(getParserStringFromObjectString(t->table, lib), p->parser_string);
            }
        }
    }
    EXPECT_EQ(tables, 19); // 18 tables, mediaNameStrings with two reverse lookups
}

// Shows three outcomes: a hit gives the paired text, a pair without JDF text gives null
// ("application/pdf" as a format version), and an unknown text such as "PDF/9.9" comes back
// unchanged.
TEST(StringPairTables, NamedPairs) {
    struct Case {
        const char *(*lookup)(const char *);
        const char *in;
        const char *out; // none: the pair has no JDF text
    } cases[] = {
        {fromStrGetDocumentFormat, "application/pdf", "application/pdf"},
        {getDocumentFormatString, "PDF/1.4", "application/pdf"},
        {getDocumentFormatString, "PCL/6", "application/vnd.hp-PCL"},
        {getDocumentFormatVersionString, "PDF/1.4", "PDF/1.4"},
        {getDocumentFormatVersionString, "application/pdf", nullptr},
        {getDocumentFormatVersionString, "PDF/9.9", "PDF/9.9"},
        {fromStrGetDocumentFormatVersion, "application/pdf", "application/pdf"},
        {getXPathFromJtAttr, "job-comment", "Comment/@Name=\"Description\""},
        {getXPathFromJtAttr, "media-type-details",
         "ResourcePool/Media/@MediaType | ResourcePool/Media/@MediaTypeDetails"},
        {getXPathFromJtAttr, "job-priority", "job-priority"},
        {getAttrNameFromXPath, "ResourcePool/Media/@Dimension", "media-x-dimension"},
        {getAttrNameFromXPath, "@Activation", "job-hold"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(str(c.lookup(c.in)), str(c.out)) << c.in;
}

// With no pair to match, each lookup must return the address it was given, and null for null.
TEST(StringPairTables, EmptyTablesHandTheInputBack) {
    const char text[] = "Plain Paper";
    const char *(*lookups[])(const char *) = {
        getContainerFormatString,
        fromStrGetContainerFormat,
        getFoldTypeString,
        fromStrGetFoldType,
        getAntiAliasingString,
        fromStrGetAliasingType,
        getFontString,
        fromStrGetFont,
        getMediaColorDetailsString,
        fromStrGetMediaColorDetails,
        getMediaNameString,
        fromStrGetMediaName,
        getMediaTypeString,
        fromStrGetMediaType,
        getOutputBinString,
        getNotificationEventString,
        fromStrGetNotificationEvent,
    };
    for (auto lookup : lookups) {
        EXPECT_EQ(lookup(text), text);
        EXPECT_EQ(lookup(nullptr), nullptr);
    }
}

TEST(StringPairTables, ClientHooksAreReadAtEveryCall) {
    // Client tables need the closing pair of nulls, since it marks where a table ends.
    static const sheaf_string_pair_s events[] = {{"job-done", "JobCompleted"}, {nullptr, nullptr}};
    static const sheaf_string_pair_s media[] = {{"tab-stock", "velacrest:TabStock"},
                                                {nullptr, nullptr}};
    // The hooks are globals shared with the other tests in this process, so they are put back
    // below. The checks in between use EXPECT, which carries on after a failure and still reaches
    // those lines.
    notificationEventStrings = events;
    extensionMediaTypeStrings[0] = media;
    EXPECT_STREQ(getNotificationEventString("job-done"), "JobCompleted");
    EXPECT_STREQ(fromStrGetNotificationEvent("JobCompleted"), "job-done");
    EXPECT_STREQ(fromStrGetMediaType("velacrest:TabStock"), "tab-stock");
    // Forward media types read the library's own table alone.
    EXPECT_STREQ(getMediaTypeString("tab-stock"), "tab-stock");
    notificationEventStrings = notificationEventBaseStrings;
    extensionMediaTypeStrings[0] = nullptr;
    // The same text that matched a moment ago now passes through, which shows that no earlier
    // result or table pointer was kept.
    EXPECT_STREQ(fromStrGetNotificationEvent("JobCompleted"), "JobCompleted");
    EXPECT_STREQ(fromStrGetMediaType("velacrest:TabStock"), "velacrest:TabStock");
}

// Checks the structure of the map itself: its order, its end marker and which converters a row may
// combine.
TEST(ValueMap, RowsAreSortedUniqueAndOfOneKind) {
    int rows = 0, enumRows = 0;
    const char *previous = nullptr;
    for (const sheaf_value_map_s *r = getFunction_AttrName_Map; r->key; ++r, ++rows) {
        if (previous) {
            // Strictly less, so this rules out duplicate keys as well as wrong order. New rows
            // must go in at their strcmp position.
            EXPECT_LT(std::strcmp(previous, r->key), 0) << r->key;
        }
        previous = r->key;
        // An int_to_jdf converter marks an enum row. The checks below make the kinds exclusive: a
        // text row has both string converters and no integer one, an enum row has neither string
        // converter.
        bool isEnum = r->int_to_jdf != nullptr;
        enumRows += isEnum;
        EXPECT_EQ(isEnum, r->string_to_jdf == nullptr) << r->key;
        EXPECT_EQ(r->string_to_jdf == nullptr, r->jdf_to_string == nullptr) << r->key;
        if (!isEnum) {
            EXPECT_EQ(r->jdf_to_int, nullptr) << r->key;
        }
    }
    EXPECT_EQ(rows, 169);
    // The remaining 169 - 140 = 29 rows are text rows. An enum row may lack jdf_to_int, which is
    // why that is not checked for them.
    EXPECT_EQ(enumRows, 140);
}

// The same converters reached through an attribute name. Lookups that find no fitting converter
// differ by kind: null for an integer, -1 for a keyword, and the input pointer for a text.
TEST(ValueMap, LookupsByAttributeName) {
    struct IntCase {
        const char *name;
        int value;
        const char *keyword;
    } ints[] = {
        {"binding-type", 6, "RingHoleMakingOnly"},
        {"binding-type", 7, nullptr},
        {"stitching-reference-edge", SHEAF_REFERENCE_EDGE_TOP, "Rotate90"},
        {"color-standard", 3, "SWOP"},
        {"job-color-rendering-intent-rgb-smooth-shades", 4, "Saturation"},
        {"job-color-rendering-intent-gray-text-source", 2, "PDL"},
        {"media-color", 4, "Blue"},
        {"no-such-attribute", 1, nullptr},
        {"job-hole-making-count", 1, nullptr}, // no prefix is removed
        {"media-name", 1, nullptr},            // a text row
        {nullptr, 1, nullptr},
    };
    // The name goes through str() too, because the last row passes a null name.
    for (const IntCase &c : ints)
        EXPECT_EQ(str(getJDFValueFromInt(c.name, c.value)), str(c.keyword)) << str(c.name);

    // Here 0 and -1 differ: "stitching-type" has a converter that does not know the keyword and
    // gives 0, while an unknown attribute gives -1. For "boolean-to-string" the -1 comes from the
    // converter's own not-found value.
    struct EnumCase {
        const char *name;
        const char *keyword;
        int value;
    } enums[] = {
        {"stitching-type", "Saddle", 3},
        {"stitching-type", kUnknown, 0},
        {"boolean-to-string", "true", 1},
        {"boolean-to-string", "yes", -1},
        {"color-standard", "SWOP", -1}, // no reverse converter
        {"hole-making-count", "S-generic", -1},
        {"no-such-attribute", "Saddle", -1},
        {"media-name", "x", -1},
        {nullptr, "Saddle", -1},
        {"stitching-type", nullptr, 0},
    };
    for (const EnumCase &c : enums)
        EXPECT_EQ(getSHEAFEnumValue(c.name, c.keyword), c.value) << str(c.name);

    const char pcl[] = "PCL/6";
    const char text[] = "any text";
    EXPECT_STREQ(getJDFValueFromChar("job-destination-connector-file-format", pcl),
                 "application/vnd.hp-PCL");
    // Null is a real answer here: the pair exists but has no version text. It must not be confused
    // with the pass-through below, where the same pointer comes back.
    EXPECT_EQ(getJDFValueFromChar("doc-format-version", "application/pdf"), nullptr);
    EXPECT_EQ(getJDFValueFromChar("binding-type", text), text);
    EXPECT_EQ(getJDFValueFromChar("no-such-attribute", text), text);
    EXPECT_EQ(getSHEAFStringValue("media-name", text), text);
    EXPECT_EQ(getSHEAFStringValue("binding-type", text), text);
    EXPECT_STREQ(getSHEAFStringValue("media-x-dimension", "ResourcePool/Media/@Dimension"),
                 "ResourcePool/Media/@Dimension");
}

// Edge 0 and out-of-range values such as -7 fall back to "Rotate0", the orientation that also
// belongs to edge 2.
TEST(ValueMap, ReferenceEdgeOrientation) {
    struct Case {
        int edge;
        const char *orientation;
    } cases[] = {{0, "Rotate0"},   {1, "Rotate270"}, {2, "Rotate0"},
                 {3, "Rotate180"}, {4, "Rotate90"},  {-7, "Rotate0"}};
    for (const Case &c : cases) {
        EXPECT_STREQ(convertReferenceEdgeToOrientation(c.edge), c.orientation) << c.edge;
        EXPECT_STREQ(convertSHEAFReferenceEdgeToJDFOrientation(c.edge), c.orientation);
    }
    // Starts at 1 because 0 cannot make the round trip: it gives "Rotate0", which reads back as 2.
    for (int edge = 1; edge <= 4; ++edge) {
        EXPECT_EQ(convertOrientationToReferenceEdge(convertReferenceEdgeToOrientation(edge)), edge);
        EXPECT_STREQ(convertReferenceEdgeToOrientation(edge),
                     getReferenceEdgeStringOrientation(edge));
    }
    // The match is case-sensitive, and 0 reports that no edge was found.
    EXPECT_EQ(convertOrientationToReferenceEdge("rotate90"), 0);
    EXPECT_EQ(convertOrientationToReferenceEdge(nullptr), 0);
    EXPECT_EQ(convertJDFOrientationToSHEAFReferenceEdge("Rotate180"), SHEAF_REFERENCE_EDGE_RIGHT);
}

TEST(ControlCharacters, EncodeAndDecode) {
    const char text[] = "a\x1b\tb\x7f";
    // Counts the escape and the 0x7F; the tab is left as it is.
    EXPECT_EQ(containsEncodableControlCharacters(text), 2);
    Encoded enc = encoded(text, 2);
    EXPECT_STREQ(enc.get(), "a&#x1B;\tb&#x7F;");
    // The answer is 1 although the text holds two references: this is a yes or no, unlike the
    // encodable count above.
    EXPECT_EQ(containsDecodableControlCharacters(enc.get()), 1);
    EXPECT_STREQ(decoded(enc.get()).get(), text);

    // Only references the encoder itself would write are decoded: two upper-case hex digits, a
    // semicolon and an encodable character. The cut-off forms end the string in the middle of a
    // reference. In "&&#x01;;" the first ampersand and the last semicolon are plain text around a
    // valid reference.
    struct Case {
        const char *in;
        const char *out;
    } decodes[] = {
        {"plain", "plain"},
        {"&#x1b;", "&#x1b;"},                         // lower-case digits stay
        {"&#x41;&#x0A;&#x00;", "&#x41;&#x0A;&#x00;"}, // not encodable
        {"&#x1B", "&#x1B"},                           // no semicolon
        {"&#x1", "&#x1"},
        {"&#x", "&#x"},
        {"&&#x01;;", "&\x01;"},
        {"&#x7F;&#x1F;&#x01;", "\x7f\x1f\x01"},
    };
    for (const Case &c : decodes)
        EXPECT_STREQ(decoded(c.in).get(), c.out) << c.in;
    EXPECT_EQ(containsDecodableControlCharacters("&#"), 0);
    EXPECT_EQ(containsDecodableControlCharacters(nullptr), 0);
    EXPECT_EQ(containsEncodableControlCharacters(nullptr), 0);
}

// Places bytes 1 to 255 at indexes 0 to 254 and the terminator at 255, so zero is the one byte
// left out.
TEST(ControlCharacters, EveryByteRoundTrips) {
    char all[256];
    int expected = 0;
    for (int c = 1; c < 256; ++c) {
        all[c - 1] = static_cast<char>(c);
        // Gives 29 characters: 31 from 0x01 to 0x1F, less tab, line feed and carriage return, plus
        // 0x7F.
        bool encodable = (c <= 0x1F && c != 0x09 && c != 0x0A && c != 0x0D) || c == 0x7F;
        expected += encodable;
    }
    all[255] = '\0';
    EXPECT_EQ(containsEncodableControlCharacters(all), expected);
    Encoded enc = encoded(all, expected);
    // Each encoded character grows from one byte to six, such as "&#x01;", which adds five: 255 +
    // 5 * 29 = 400.
    EXPECT_EQ(std::strlen(enc.get()), 255u + 5u * expected);
    EXPECT_EQ(containsEncodableControlCharacters(enc.get()), 0);
    // Where char is signed, bytes from 0x80 up are negative and would pass a plain "less than
    // 0x20" test. These two lines check that they are not taken for control characters.
    EXPECT_NE(std::strchr(enc.get(), '\x85'), nullptr);
    EXPECT_NE(std::strchr(enc.get(), '\xff'), nullptr);
    // The raw bytes include '&' and '#' but in ascending order they never spell a reference, so
    // decoding restores exactly the input.
    EXPECT_STREQ(decoded(enc.get()).get(), all);
}

// The count a caller passes must not size the result: a count that is too
// small (or negative) still yields the whole encoded text.
TEST(ControlCharacters, EncodingIgnoresAWrongCount) {
    const char text[] = "\x01\x02\x03\x04\x05\x06\x07\x08";
    // The right count is 8 and the full result takes 48 characters, so the smaller counts would
    // cut it short if they set the buffer size.
    for (int count : {0, 1, -100, 1000})
        EXPECT_STREQ(encoded(text, count).get(), "&#x01;&#x02;&#x03;&#x04;&#x05;&#x06;&#x07;&#x08;")
            << count;
}

// Covers both kinds of nothing: no pointer to a string at all, and a pointer to a null string,
// which must stay null.
TEST(ControlCharacters, NoneIsLeftAlone) {
    encodeControlCharacters(nullptr, 0);
    decodeControlCharacters(nullptr);
    char *none = nullptr;
    encodeControlCharacters(&none, 3);
    decodeControlCharacters(&none);
    EXPECT_EQ(none, nullptr);
    freeEncodedOrDecodedStrings(nullptr);
    // Decoding hands out a copy even when there is nothing to decode.
    EXPECT_STREQ(decoded("").get(), "");
}

// With the switches on, set stores texts encoded and attributes take texts decoded.
TEST(ControlCharacters, SwitchesApplyToStringAttributes) {
    sheaf_int_object_s *obj = nullptr;
    ASSERT_EQ(sheaf_test::newThing(&obj), 0);
    // The switch takes no object and so is not tied to obj; it is turned off right after the call
    // it is meant for, before anything else can be affected.
    setControlCharacterEncoding(1);
    // The literal is split because a hex escape takes in every hex digit that follows, and "\x1bb"
    // would be read as a single escape.
    EXPECT_EQ(setStringAttribute(obj, "thing-name",
                                 "a\x1b"
                                 "b"),
              0);
    setControlCharacterEncoding(0);
    // Read with both switches off, so this shows the text as it is stored.
    sheaf_int_attr_s *got = get(obj, "thing-name");
    ASSERT_NE(got, nullptr);
    EXPECT_STREQ(static_cast<const char *>(nextValue(got)), "a&#x1B;b");
    destroyAttribute(got);

    setControlCharacterDecoding(1);
    // Decoding happens inside get(): the switch is already off again when nextValue() reads the
    // text below. Destroying the first result did not remove the attribute from the object, so it
    // can be fetched again.
    got = get(obj, "thing-name");
    setControlCharacterDecoding(0);
    ASSERT_NE(got, nullptr);
    EXPECT_STREQ(static_cast<const char *>(nextValue(got)), "a\x1b"
                                                            "b");
    destroyAttribute(got);
    destroy(obj);
}
