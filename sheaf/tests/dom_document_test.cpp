/*
 * dom_document_test.cpp - parsing (codes, positions, refused external
 * content), document creation and serialising, element text and the
 * UTF-8 transcoder.
 */
#include "dom_test_support.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

using sheaf_test::outline;
using sheaf_test::ParsedDoc;
using sheaf_test::TestDoc;
using sheaf_test::utf8;

namespace {

// Code 0 goes with a document and a position of 0, 0. Code 7 is a complaint by the parser, with
// the line and column counted from 1.
struct ParseCase {
    const char *label;
    const char *text;
    int code;
    int line;
    int column;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of ParseCase.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const ParseCase &c, std::ostream *os) {
    *os << c.label;
}

const ParseCase kParseCases[] = {
    {"well formed", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<JDF/>", 0, 0, 0},
    {"no declaration", "<JDF/>", 0, 0, 0},
    {"mismatched end tag", "<?xml version=\"1.0\"?>\n<JDF>\n  <A></B>\n</JDF>", 7, 3, 8},
    {"undefined entity", "<?xml version=\"1.0\"?>\n<JDF>&undefined;</JDF>", 7, 2, 17},
    {"unclosed root", "<JDF>\n<A/>\n", 7, 3, 1},
    {"warning only",
     "<!DOCTYPE a [<!ATTLIST a x CDATA #IMPLIED><!ATTLIST a x CDATA #IMPLIED>]><a/>", 7, 1, 56},
    {"empty text", "", 7, 1, 1},
    {"internal entity", "<!DOCTYPE a [<!ENTITY e \"expanded\">]><a>&e;</a>", 0, 0, 0},
};

class ParseResults : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseResults, CodeLineAndColumn) {
    const ParseCase &c = GetParam();
    ParsedDoc parsed(c.text);
    EXPECT_EQ(parsed.result().code, c.code);
    EXPECT_EQ(parsed.result().line, c.line);
    EXPECT_EQ(parsed.result().column, c.column);
    // A document exists exactly when the code is 0, so callers never get a partial tree along with
    // a complaint.
    EXPECT_EQ(parsed.doc() != nullptr, c.code == 0);
}

// gtest allows only letters, digits and underscores in test names, while the labels contain
// spaces, so a name generator is passed.
INSTANTIATE_TEST_SUITE_P(Dom, ParseResults, ::testing::ValuesIn(kParseCases),
                         sheaf_test::LabelName());

TEST(DomParse, NullTextLeavesRecordZero) {
    document_info_s info;
    // Filling the record with a non-zero pattern first means that each zero checked below was
    // written by getDOMDocument, even though the call fails with 12.
    std::memset(&info, 0xab, sizeof info);
    parser_result_s r = getDOMDocument(nullptr, &info, nullptr);
    EXPECT_EQ(r.code, 12);
    EXPECT_EQ(info.document, nullptr);
    EXPECT_EQ(info.xmlVersion, nullptr);
    EXPECT_EQ(info.encoding, nullptr);
    EXPECT_EQ(info.standalone, 0);
    EXPECT_EQ(info.parser, nullptr);
    EXPECT_EQ(info.inputSource, nullptr);
}

TEST(DomParse, DeclarationIsReported) {
    ParsedDoc declared("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?><JDF/>");
    ASSERT_EQ(declared.result().code, 0);
    EXPECT_STREQ(declared.info().xmlVersion, "1.0");
    EXPECT_STREQ(declared.info().encoding, "utf-8");
    EXPECT_EQ(declared.info().standalone, 1);

    ParsedDoc bare("<JDF/>");
    ASSERT_EQ(bare.result().code, 0);
    // Without a declaration the fields stay null; no default version or encoding is made up.
    EXPECT_EQ(bare.info().xmlVersion, nullptr);
    EXPECT_EQ(bare.info().encoding, nullptr);
}

TEST(DomParse, InternalEntityArrivesAsText) {
    ParsedDoc parsed("<!DOCTYPE a [<!ENTITY e \"expanded\">]><a>x&e;y</a>");
    ASSERT_EQ(parsed.result().code, 0);
    // getText allocates the string and the caller returns it through destroyText. The text around
    // the entity and its expansion arrive joined as one string.
    char *text = nullptr;
    ASSERT_EQ(getText(parsed.doc()->getDocumentElement(), &text).code, 0);
    EXPECT_STREQ(text, "xexpandedy");
    destroyText(text);
}

/* A local file whose text must never reach a parsed tree. */
class ExternalContent : public ::testing::Test {
  protected:
    // Creates two files: one with the bare marker, for general entities, and a DTD that declares
    // the entity inner with the marker as its value, for the cases that pull in declarations.
    void SetUp() override {
        // Must be a writable array, because mkstemp replaces the X characters in place with the
        // name it chose.
        char pattern[] = "/tmp/sheaf_marker_XXXXXX";
        int fd = mkstemp(pattern);
        ASSERT_GE(fd, 0);
        // Only the unique name is needed; the file is reopened by path to be filled.
        close(fd);
        path_ = pattern;
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before any parser could open it.
        std::ofstream(path_) << kMarker;
        dtdPath_ = path_ + ".dtd";
        std::ofstream(dtdPath_) << "<!ENTITY inner \"" << kMarker << "\">";
    }
    void TearDown() override {
        std::remove(path_.c_str());
        std::remove(dtdPath_.c_str());
    }
    std::string url(const std::string &path) const { return "file://" + path; }

    static constexpr const char *kMarker = "MARKER-FROM-OUTSIDE";
    std::string path_;
    std::string dtdPath_;
};

TEST_F(ExternalContent, IsRefusedAsComplaint) {
    // Each document reaches for a local file in a different way. The second never uses its entity
    // and the last never uses its DTD, so the declaration alone has to be refused.
    const std::string docs[] = {
        // a general entity naming a local file
        "<?xml version=\"1.0\"?>\n<!DOCTYPE JDF [\n<!ENTITY ext SYSTEM \"" + url(path_) +
            "\">\n]>\n<JDF>&ext;</JDF>",
        // declared but never used
        "<!DOCTYPE JDF [<!ENTITY ext SYSTEM \"" + url(path_) + "\">]><JDF/>",
        // a parameter entity pulling in declarations
        "<!DOCTYPE JDF [<!ENTITY % p SYSTEM \"" + url(dtdPath_) + "\"> %p;]><JDF>&inner;</JDF>",
        // an external DTD subset
        "<!DOCTYPE JDF SYSTEM \"" + url(dtdPath_) + "\"><JDF>&inner;</JDF>",
        "<!DOCTYPE JDF PUBLIC \"-//x//y\" \"" + url(dtdPath_) + "\"><JDF/>",
    };
    for (const std::string &text : docs) {
        SCOPED_TRACE(text);
        // Set up before the parse so that it sees what the parse traces. The refusal may be
        // reported, but the file's content must not appear in it.
        sheaf_test::TraceCapture trace;
        ParsedDoc parsed(text.c_str());
        EXPECT_EQ(parsed.result().code, 7);
        EXPECT_GT(parsed.result().line, 0);
        EXPECT_EQ(parsed.doc(), nullptr);
        for (const std::string &line : trace.lines())
            EXPECT_EQ(line.find(kMarker), std::string::npos) << line;
    }
}

// Each level refers ten times to the one below, so lol9 would expand to 10^9 copies of "lol",
// about 3 GB, from a text of well under a kilobyte or so per level.
TEST(DomParse, EntityExpansionIsBounded) {
    std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n<!ENTITY lol0 \"lol\">\n";
    for (int level = 1; level <= 9; ++level) {
        text += "<!ENTITY lol" + std::to_string(level) + " \"";
        for (int i = 0; i < 10; ++i)
            text += "&lol" + std::to_string(level - 1) + ";";
        text += "\">\n";
    }
    const std::string bodies[] = {"<lolz>&lol9;</lolz>", "<lolz a=\"&lol9;\"/>"};
    for (const std::string &body : bodies) {
        SCOPED_TRACE(body);
        ParsedDoc parsed((text + "]>\n" + body).c_str());
        EXPECT_EQ(parsed.result().code, 7);
        EXPECT_EQ(parsed.result().line, 14);
        EXPECT_EQ(parsed.doc(), nullptr);
    }

    // Predefined entities and character references are no expansions.
    std::string plain = "<JDF a=\"";
    // Puts 60,000 references into one attribute, so a limit that counted them like declared
    // entities would refuse this ordinary document.
    for (int i = 0; i < 30000; ++i)
        plain += "&amp;&#x41;";
    plain += "\">&lt;</JDF>";
    ParsedDoc parsed(plain.c_str());
    EXPECT_EQ(parsed.result().code, 0);
}

#if !defined(__SANITIZE_ADDRESS__)
/* The address space this process holds now, from /proc. */
rlim_t addressSpaceInUse() {
    // VmSize is the quantity that RLIMIT_AS limits, so a cap can be set relative to it.
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        unsigned long long kB = 0;
        // The number is read only once the key has matched; other words are skipped one at a time.
        // The value is in kB, hence the factor 1024. If the key is never found the result is 0,
        // which the caller treats as a failure.
        if (key == "VmSize:" && status >> kB) return static_cast<rlim_t>(kB) * 1024;
    }
    return 0;
}

/* Parses text with the address space capped a little above what is in
 * use: 0 when the parse failed with a status, as it must. */
[[noreturn]] void parseWithLittleMemory(const std::string &text) {
    const rlim_t inUse = addressSpaceInUse();
    // 96u << 20 is 96 MiB above current use: enough to start parsing, too little for the tree of
    // the document used below.
    const rlimit cap{inUse + (96u << 20), inUse + (96u << 20)};
    // The exit codes tell the outcomes apart: 3 when the cap could not be set, 4 when the parse
    // succeeded after all, 0 for the expected failure.
    if (inUse == 0 || setrlimit(RLIMIT_AS, &cap) != 0) std::_Exit(3);
    int code = 0;
    {
        // The inner block runs the destructor of ParsedDoc before _Exit, which would not run it.
        // Freeing the parser after the failure is part of what is tested.
        ParsedDoc parsed(text.c_str());
        code = parsed.result().code;
    }
    std::_Exit(code != 0 ? 0 : 4);
}

// A parse the library gives up for want of memory leaves it "in progress";
// freeing the parser then must not throw out of its destructor.
TEST(DomParse, MemoryRunningOutIsAFailureNotAnAbort) {
    // Two million elements of ten characters make about 20 MB of text. The cap leaves some 50
    // bytes for each, less than an element with an attribute needs as a tree. The text is built
    // before the cap is applied, so it counts as memory already in use.
    std::string text = "<a>";
    for (int i = 0; i < 2000000; ++i)
        text += "<b c=\"d\"/>";
    text += "</a>";
    // EXPECT_EXIT runs the statement in a child process, so the cap never affects the other tests.
    EXPECT_EXIT(parseWithLittleMemory(text), ::testing::ExitedWithCode(0), "");
}
#endif

TEST(DomDocument, CreateChecksItsRecord) {
    EXPECT_EQ(createDOMDocument(nullptr).code, 12);
    // Starts zeroed, so the first call lacks only the version and the second only the encoding.
    // Either gap gives 11, while a missing record gives 12.
    document_info_s info{};
    info.encoding = "UTF-8";
    EXPECT_EQ(createDOMDocument(&info).code, 11);
    info.xmlVersion = "1.0";
    info.encoding = nullptr;
    EXPECT_EQ(createDOMDocument(&info).code, 11);
    EXPECT_EQ(info.document, nullptr);
}

TEST(DomDocument, WritesUtf8TextThatParsesBack) {
    TestDoc t("JDF");
    attribute_value_s a{"DescriptiveName", "Grüße 日本 😀", nullptr, nullptr};
    ASSERT_EQ(addAttr(t.root(), &a).code, 0);
    ASSERT_EQ(addText(t.add("Comment"), "a < b & c").code, 0);
    char *text = writeJDFJobTicket(t.doc());
    ASSERT_NE(text, nullptr);
    std::string written = text;
    // rfind with position 0 can only match at the start, so this checks a prefix.
    EXPECT_EQ(written.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>", 0),
              0u)
        << written;
    EXPECT_NE(written.find("Grüße 日本 😀"), std::string::npos);
    EXPECT_NE(written.find("\n  <Comment>"), std::string::npos) << written; // pretty-printed

    ParsedDoc back(text);
    // Released before the tree is read: the checks below hold only if the parsed document keeps
    // nothing that points into the buffer.
    releaseXMLBuffer(text);
    ASSERT_EQ(back.result().code, 0);
    xercesc::DOMElement *root = back.doc()->getDocumentElement();
    attribute_value_s *name = nullptr;
    ASSERT_EQ(getAttrByName(root, "DescriptiveName", &name).code, 0);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name->value, "Grüße 日本 😀");
    destroyAttributeValue(name);
    char *comment = nullptr;
    ASSERT_EQ(getText(root->getFirstElementChild(), &comment).code, 0);
    EXPECT_STREQ(comment, "a < b & c");
    destroyText(comment);
    // A null document gives null, and the release function accepts that null, so callers need no
    // check of their own between the two.
    EXPECT_EQ(writeJDFJobTicket(nullptr), nullptr);
    releaseXMLBuffer(nullptr);
}

TEST(DomText, GetTextJoinsTextAndCData) {
    // Only text and CDATA directly under the element count: comments and the text of child
    // elements are left out, so "x<b>inner</b>y" gives "xy". Blanks are kept, and an element
    // without text gives an empty string, not null.
    struct Case {
        const char *xml;
        const char *text;
    } cases[] = {
        {"<a/>", ""},
        {"<a>plain</a>", "plain"},
        {"<a>a<!--note-->b</a>", "ab"},
        {"<a>one <![CDATA[<two>]]> three</a>", "one <two> three"},
        {"<a>  </a>", "  "},
        {"<a>x<b>inner</b>y</a>", "xy"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.xml);
        ParsedDoc parsed(c.xml);
        ASSERT_EQ(parsed.result().code, 0);
        char *text = nullptr;
        ASSERT_EQ(getText(parsed.doc()->getDocumentElement(), &text).code, 0);
        EXPECT_STREQ(text, c.text);
        destroyText(text);
    }
}

TEST(DomText, AddAndGetTextArguments) {
    TestDoc t;
    // A marker that is never dereferenced. Finding it unchanged after the failed call shows that
    // getText leaves the out pointer alone on error.
    char *text = reinterpret_cast<char *>(0x1);
    EXPECT_EQ(getText(nullptr, &text).code, 12);
    EXPECT_EQ(text, reinterpret_cast<char *>(0x1));
    EXPECT_EQ(getText(t.root(), nullptr).code, 12);
    EXPECT_EQ(addText(nullptr, "x").code, 12);
    EXPECT_EQ(addText(t.root(), nullptr).code, 12);
    // The byte 0xff cannot occur in UTF-8, so the text is refused with 2, apart from the 12 used
    // for null arguments.
    EXPECT_EQ(addText(t.root(), "bad \xff utf-8").code, 2);

    xercesc::DOMElement *e = t.add("E");
    ASSERT_EQ(addText(e, "").code, 0);
    ASSERT_EQ(getText(e, &text).code, 0);
    EXPECT_STREQ(text, "");
    destroyText(text);
    // Text is appended, not replaced: the two calls read back as "first second".
    ASSERT_EQ(addText(e, "first ").code, 0);
    ASSERT_EQ(addText(e, "second").code, 0);
    ASSERT_EQ(getText(e, &text).code, 0);
    EXPECT_STREQ(text, "first second");
    destroyText(text);
}

TEST(DomTranscoder, MultilingualRoundTrip) {
    struct Case {
        const char *utf8;
        size_t units;
    } cases[] = {
        {"", 0},
        {"ascii", 5},
        {"Grüße", 5},
        {"日本語のテキスト", 8},
        {"Ελληνικά", 8},
        {"עברית ومرحبا", 12},
        {"😀 emoji", 8}, // a surrogate pair counts two units
        {"\xF0\x9D\x84\x9E", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.utf8);
        // A limit of 0 means the whole text is converted, not none of it.
        XMLCh *wide = UTF8Transcoder::transcode(c.utf8, 0);
        ASSERT_NE(wide, nullptr);
        size_t n = 0;
        while (wide[n])
            ++n;
        // Units are UTF-16 code units. The emoji case counts 2 for the surrogate pair, 1 for the
        // space and 5 for the word, so 8.
        EXPECT_EQ(n, c.units);
        char *back = UTF8Transcoder::transcode(wide);
        EXPECT_STREQ(back, c.utf8);
        UTF8Transcoder::release(&back);
        // release takes the pointer's address and sets it to null, which the next check confirms.
        UTF8Transcoder::release(&wide);
        EXPECT_EQ(wide, nullptr);
    }
}

TEST(DomTranscoder, LimitsAndFailures) {
    // Room for 7 units and the terminating zero, hence the limit of 7 in the calls below.
    XMLCh target[8];
    // False reports that the text did not fit, but the part that did is still written and
    // terminated, as the next check shows.
    EXPECT_FALSE(UTF8Transcoder::transcode("abcdef", target, 3));
    EXPECT_EQ(utf8(target), "abc");
    EXPECT_TRUE(UTF8Transcoder::transcode("abc", target, 7));
    EXPECT_EQ(utf8(target), "abc");
    EXPECT_FALSE(UTF8Transcoder::transcode("ab\xe2\x82", target, 7)); // cut sequence

    XMLCh *cut = UTF8Transcoder::transcode("日本語", 2);
    // The limit counts units, not bytes: each of these characters takes three bytes in UTF-8 but
    // one unit here, so 2 keeps two whole characters.
    EXPECT_EQ(utf8(cut), "日本");
    UTF8Transcoder::release(&cut);

    // The cast picks the overload that takes XMLCh. Null input gives an allocated empty string,
    // which must be freed like any other result.
    char *empty = UTF8Transcoder::transcode(static_cast<const XMLCh *>(nullptr));
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty, "");
    destroyText(empty);

    xercesc::XMLTranscoder *converter = createXMLTranscoder();
    EXPECT_NE(converter, nullptr);
    releaseXMLTranscoder(converter);
    releaseXMLTranscoder(nullptr);
    EXPECT_TRUE(UTF8Transcoder::init());
}

TEST(DomErrors, DomExceptionsBecomeStatus8) {
    TestDoc t;
    // A name with spaces is not a valid XML name. The DOM throws for it, and the call turns that
    // exception into status 8.
    attribute_value_s bad{"not a name", "v", nullptr, nullptr};
    EXPECT_EQ(addAttr(t.root(), &bad).code, 8);
    element_info_s badElement{nullptr, "<no>", nullptr, nullptr};
    EXPECT_EQ(addElement(t.root(), &badElement).code, 8);
    EXPECT_EQ(badElement.element, nullptr);

    // a second root is refused by the DOM
    jdf_node_info_s node{nullptr,       "JDF1", "Combined", "",    "Ready",
                         "Informative", "ns",   nullptr,    "1.4", nullptr};
    EXPECT_EQ(createJDFNode(t.doc(), &node).code, 8);

    document_info_s info{};
    // The version is present, so the check that gives 11 passes and the refusal comes from the DOM
    // itself. The record's document stays null.
    info.xmlVersion = "2.7";
    info.encoding = "UTF-8";
    EXPECT_EQ(createDOMDocument(&info).code, 8);
    EXPECT_EQ(info.document, nullptr);
}

} // namespace
