// XML layer: safe parsing, the path language, attribute writing and
// serialisation.
#include "Constants.h"
#include "XMLFile.h"
#include "XMLUtil.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include <clocale>
#include <cstdio>
#include <fstream>
#include <memory>

#include <unistd.h>

XERCES_CPP_NAMESPACE_USE

namespace {

// A parsed document owned by the fixture.
struct Parsed {
    explicit Parsed(const std::string &text) : file(text) {}
    DOMElement *root() { return file.getRoot(); }
    XMLFile file;
};

// Tests below pass the result of a failed search straight in, so this relies on
// getAttributeByPathName answering an empty string for a null element.
std::string attr(DOMElement *e, const std::string &name) {
    return XMLUtil::getAttributeByPathName(e, name);
}

std::string ids(const std::vector<DOMElement *> &list) {
    std::string out;
    for (DOMElement *e : list)
        out += (out.empty() ? "" : ",") + attr(e, "id");
    return out;
}

const char *const DOC = "<R>"
                        "<A id='a1'/>"
                        "<A id='a2'><B id='b1'/><B id='b2'/></A>"
                        "<A id='a3'><B id='b3'/></A>"
                        "<DevCap id='d1' Name='X'/>"
                        "<DevCap id='d2'/>"
                        "<DevCap id='d3' Name='Standard'/>"
                        "<velacrest:CalibrationParams xmlns:velacrest='urn:x' id='c1'/>"
                        "<CalibrationParams id='c2'/>"
                        "<Sub id='s1'><Deep Kind='k'/></Sub>"
                        "</R>";

TEST(XMLUtilPath, FindsByPathAndPredicate) {
    Parsed doc(DOC);
    ASSERT_NE(doc.root(), nullptr);
    // A missing attribute reads as an empty string. d2 has no Name, so it matches [@Name!=X] and
    // [@Name=], and a bare [@Name] matches all three DevCap elements, which makes it no test for
    // presence. An element name is compared with its prefix, so CalibrationParams finds c2 and not
    // c1. Of the malformed paths, A] finds nothing, while the surplus bracket in A[@id=a2]] is
    // tolerated.
    struct Case {
        const char *path;
        const char *first; // getElementByPathName
        const char *all;   // getElementsByXPath
    } cases[] = {
        {"A/B", "", "b1,b2,b3"}, // first A has no B: no backtracking
        {"A", "a1", "a1,a2,a3"},
        {" A ", "a1", "a1,a2,a3"},
        {"DevCap[@Name=X]", "d1", "d1"},
        {"DevCap[Name = 'X']", "d1", "d1"},
        {"DevCap[@Name!=X]", "d2", "d2,d3"},
        {"DevCap[@Name]", "d1", "d1,d2,d3"},
        {"DevCap[@Name=Standard]", "d3", "d3"}, // "and" inside a value
        {"DevCap[@Name=X and @id=d1]", "d1", "d1"},
        {"DevCap[@Name=X and @id=d2]", "", ""},
        {"DevCap[@Name=]", "d2", "d2"},
        {"A]", "", ""},
        {"A[@id=a2]]", "a2", "a2"},
        {"velacrest:CalibrationParams", "c1", "c1"},
        {"CalibrationParams", "c2", "c2"},
        {"A/", "", ""},
        {"/A", "", ""},
        {"", "", ""},
        {"Nothing", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(attr(XMLUtil::getElementByPathName(doc.root(), c.path), "id"), c.first);
        EXPECT_EQ(ids(XMLUtil::getElementsByXPath(doc.root(), c.path)), c.all);
    }
    // getElementByXPath takes the first of all matches, b1 under a2, where getElementByPathName
    // needs the condition on A to reach it, because plain A/B stops at a1.
    EXPECT_EQ(XMLUtil::getElementByXPath(doc.root(), "A/B"),
              XMLUtil::getElementByPathName(doc.root(), "A[@id=a2]/B"));
    EXPECT_EQ(XMLUtil::getElementsByTagName(doc.root(), "A", true).size(), 1u);
    // A condition on a descendant works where one step is expected.
    EXPECT_EQ(attr(XMLUtil::getElementByTagName(doc.root(), "Sub[Deep/@Kind=k]"), "id"), "s1");
    EXPECT_EQ(XMLUtil::getElementByPathName(doc.root(), "Sub[Deep/@Kind=k]"), nullptr);
    EXPECT_EQ(XMLUtil::getElementByTagName(nullptr, "A"), nullptr);
    EXPECT_TRUE(XMLUtil::getElementsByXPath(nullptr, "A").empty());
}

TEST(XMLUtilPath, ConditionsAndAttributeReads) {
    Parsed doc("<R x='1'><Sub x='2'/></R>");
    DOMElement *r = doc.root();
    struct Case {
        // Missing attributes and missing elements both read as empty: @z= and No/@x= hold, and so
        // does @z!=v. Quotes around the value are dropped, even when the closing one is absent, as
        // in @x='1.
        const char *condition;
        bool holds;
    } cases[] = {
        {"", true},           {"@x=1", true},   {"x=1", true},   {"@x='1'", true},
        {"@x='1", true},      {"@x=2", false},  {"@x!=2", true}, {"@x!=1", false},
        {"@z=", true},        {"@z!=v", true},  {"@x", true},    {"Sub/@x=2", true},
        {"Sub/@x!=2", false}, {"No/@x=", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.condition);
        EXPECT_EQ(XMLUtil::hasAttribute(r, c.condition), c.holds);
    }
    EXPECT_FALSE(XMLUtil::hasAttribute(nullptr, ""));
    EXPECT_FALSE(XMLUtil::hasAttributes(nullptr, ""));
    EXPECT_TRUE(XMLUtil::hasAttributes(r, "@x=1 and Sub/@x=2"));
    EXPECT_FALSE(XMLUtil::hasAttributes(r, "@x=1 and Sub/@x=3"));
    EXPECT_EQ(attr(r, "x"), "1");
    EXPECT_EQ(attr(r, "@x"), "1");
    EXPECT_EQ(attr(r, "Sub/@x"), "2");
    EXPECT_EQ(attr(r, "Sub/x"), "2");
    EXPECT_EQ(attr(r, "None/@x"), "");
    EXPECT_EQ(attr(r, "@"), "");
}

TEST(XMLUtilPath, PredicateValueLookup) {
    // Works on the text of a path alone, without any document. Quotes and blanks stay in the value
    // here, so Q keeps its quotes and V its leading blank, whereas conditions matched against
    // elements drop the quotes.
    struct Case {
        const char *name;
        const char *text;
        const char *value;
    } cases[] = {
        {"Name", "DevCaps[@Name=RunList and @ID=X]", "RunList"},
        {"ID", "DevCaps[@Name=RunList and @ID=X]", "X"},
        {"Name", "DevCap[@Name=Font]", "Font"},
        {"Type", "DevCap[@Name=Font]", ""},
        {"Name", "DevCap[@Name=Standard]", "Standard"},
        {"Name", "DevCap[@Name='Q']", "'Q'"},
        {"Name", "DevCap[@Name= V]", " V"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(XMLUtil::getAttributeFromElementXPath(c.name, c.text), c.value);
    }
}

struct NewDoc {
    explicit NewDoc(const char *name) : root(XMLUtil::newElement(name)) {}
    // newElement makes a document of its own for the root, and releasing that document frees the
    // root and everything below it. The check covers newElement returning null, as it does for a
    // blank name.
    ~NewDoc() {
        if (root) root->getOwnerDocument()->release();
    }
    DOMElement *root;
};

TEST(XMLUtilCreate, CreatesReusesAndAppends) {
    NewDoc doc("Response");
    // Missing steps are created, and the conditions of the last step become attributes with their
    // quotes removed. Asked for again, the same path finds this element and returns it instead of
    // adding another.
    DOMElement *entry = XMLUtil::createElementByPathName(
        doc.root, "Queue/QueueEntry[@QueueEntryID='A' and @Status=Held]");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(XMLUtil::getNodeName(entry), "QueueEntry");
    EXPECT_EQ(attr(entry, "QueueEntryID"), "A");
    EXPECT_EQ(attr(entry, "Status"), "Held");
    EXPECT_EQ(XMLUtil::createElementByPathName(
                  doc.root, "Queue/QueueEntry[@QueueEntryID='A' and @Status=Held]"),
              entry);
    // [+] forces a new last element while the existing Queue is reused, so there are now two
    // entries in one Queue. The plus leaves no attribute behind.
    DOMElement *second = XMLUtil::createElementByPathName(doc.root, "Queue/QueueEntry[+]");
    EXPECT_NE(second, entry);
    EXPECT_EQ(XMLUtil::getElementsByXPath(doc.root, "Queue").size(), 1u);
    EXPECT_EQ(XMLUtil::getElementsByXPath(doc.root, "Queue/QueueEntry").size(), 2u);
    EXPECT_FALSE(second->hasAttributes());

    // With false the last step is appended on each call, but the steps before it are still reused:
    // two calls give one X holding two B.
    XMLUtil::createElementByPathName(doc.root, "X/B", false);
    XMLUtil::createElementByPathName(doc.root, "X/B", false);
    EXPECT_EQ(XMLUtil::getElementsByXPath(doc.root, "X").size(), 1u);
    EXPECT_EQ(XMLUtil::getElementsByXPath(doc.root, "X/B").size(), 2u);
    XMLUtil::createElementByPathName(doc.root, "Y[+]");
    XMLUtil::createElementByPathName(doc.root, "Y[+]");
    EXPECT_EQ(XMLUtil::getElementsByXPath(doc.root, "Y").size(), 2u);
    EXPECT_EQ(XMLUtil::createElementByPathName(doc.root, "Z]"), nullptr);
    EXPECT_EQ(XMLUtil::createElementByPathName(doc.root, "[+]"), nullptr);
    EXPECT_EQ(XMLUtil::createElementByPathName(doc.root, ""), doc.root);
    EXPECT_EQ(XMLUtil::createElementByPathName(nullptr, "A"), nullptr);

    XMLUtil::removeElementsByTagName(doc.root, "Y");
    EXPECT_TRUE(XMLUtil::getElementsByXPath(doc.root, "Y").empty());
    EXPECT_EQ(XMLUtil::newElement("  "), nullptr);
}

TEST(XMLUtilCreate, WritesAttributesByPath) {
    NewDoc doc("R");
    // Returns the element the path started from, not B, which received the attribute. The next
    // call finds the same A/B and overwrites x, so there is still one B.
    EXPECT_EQ(XMLUtil::setAttributeByPathName(doc.root, "A/B/@x", "1", 0), doc.root);
    XMLUtil::setAttributeByPathName(doc.root, "A/B/@x", "2", 0);
    EXPECT_EQ(XMLUtil::getElementsByXPath(doc.root, "A/B").size(), 1u);
    EXPECT_EQ(attr(doc.root, "A/B/@x"), "2");

    // Some literals are split because a hex escape takes every hex digit that follows: without the
    // break, \xBC followed by cd would be read as one escape.
    struct Case {
        const char *value;
        // Counts UTF-16 units, with 0 for no limit. The two bytes C3 BC are one unit, so a limit
        // of 3 keeps them after ab. The four-byte character needs two units: after a, a limit of 2
        // leaves room for one, so it is dropped whole, while a limit of 3 keeps it.
        unsigned long maxChars;
        const char *stored;
    } cases[] = {
        {"abcdef", 3, "abc"},
        {"abcdef", 0, "abcdef"},
        {"ab\xC3\xBC"
         "cd",
         3, "ab\xC3\xBC"},
        {"a\xF0\x9F\x98\x80"
         "b",
         2, "a"}, // a surrogate pair is whole or absent
        {"a\xF0\x9F\x98\x80"
         "b",
         3, "a\xF0\x9F\x98\x80"},
        {"Gr\xC3\xBC\xC3\x9F"
         "e, \xE6\x9D\xB1\xE4\xBA\xAC",
         0,
         "Gr\xC3\xBC\xC3\x9F"
         "e, \xE6\x9D\xB1\xE4\xBA\xAC"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        XMLUtil::setAttributeByPathName(doc.root, "@v", c.value, c.maxChars);
        EXPECT_EQ(attr(doc.root, "v"), c.stored);
    }
    XMLUtil::setAttributeByPathName(doc.root, "C/@", "x", 0);
    EXPECT_FALSE(XMLUtil::getElementByTagName(doc.root, "C")->hasAttributes());

    XMLUtil::setAttribute(doc.root, "@k = 'v'");
    XMLUtil::setAttribute(doc.root, "@n!=v");
    XMLUtil::setAttribute(doc.root, "@m");
    XMLUtil::setAttributes(doc.root, "@p=1 and Sub/@q=2 and @r=Standard");
    EXPECT_EQ(attr(doc.root, "k"), "v");
    EXPECT_EQ(attr(doc.root, "n"), "");
    EXPECT_EQ(attr(doc.root, "m"), "");
    EXPECT_EQ(attr(doc.root, "p"), "1");
    EXPECT_EQ(attr(doc.root, "Sub/@q"), "2");
    EXPECT_EQ(attr(doc.root, "r"), "Standard");
}

TEST(XMLUtilCreate, NumbersElements) {
    Parsed doc("<R><Media/><Media/><Other/><Media/></R>");
    // The index starts at 0 and counts only elements of the given name, so Other between the
    // second and third Media does not use one up: the last is MEDIA_ID5_2.
    XMLUtil::makeUniqueID(doc.root(), "Media", "MEDIA_ID5");
    std::string got;
    for (DOMElement *e : XMLUtil::getElementsByXPath(doc.root(), "Media"))
        got += attr(e, "ID") + " ";
    EXPECT_EQ(got, "MEDIA_ID5_0 MEDIA_ID5_1 MEDIA_ID5_2 ");
    std::string longPrefix(300, 'p');
    XMLUtil::makeUniqueID(doc.root(), "Other", longPrefix);
    EXPECT_EQ(attr(doc.root(), "Other/@ID"), longPrefix + "_0");
}

TEST(XMLUtilText, NodeTextsAcceptNull) {
    EXPECT_EQ(XMLUtil::getNodeName(nullptr), "");
    EXPECT_EQ(XMLUtil::getTextContent(nullptr), "");
    EXPECT_EQ(XMLUtil::getNodeValue(static_cast<DOMNode *>(nullptr)), "");
    EXPECT_EQ(XMLUtil::xmlchToString(nullptr), "");
    EXPECT_EQ(XMLUtil::createTextNode(nullptr, "x"), nullptr);
    XMLUtil::setTextContent(nullptr, "x");

    NewDoc doc("R");
    XMLUtil::setTextContent(doc.root, "Gr\xC3\xBC\xC3\x9F"
                                      "e");
    EXPECT_EQ(XMLUtil::getTextContent(doc.root), "Gr\xC3\xBC\xC3\x9F"
                                                 "e");
    // Setting an empty string leaves the old text in place, so this call cannot be used to clear
    // an element.
    XMLUtil::setTextContent(doc.root, "");
    EXPECT_EQ(XMLUtil::getTextContent(doc.root), "Gr\xC3\xBC\xC3\x9F"
                                                 "e");
    // The new node belongs to the document but is not in the tree until the caller inserts it; it
    // is freed with the document.
    DOMNode *text = XMLUtil::createTextNode(doc.root->getOwnerDocument(), "t");
    EXPECT_EQ(XMLUtil::getNodeValue(text), "t");
    EXPECT_EQ(text->getParentNode(), nullptr);
    EXPECT_EQ(XMLUtil::getNodeValue(doc.root), "");
}

TEST(XMLUtilText, SerialisesUtf8UnderTheCLocale) {
    // Under the C locale a conversion that followed the locale could not carry these characters,
    // so the exact text below shows that UTF-8 is used regardless.
    std::setlocale(LC_ALL, "C");
    NewDoc doc("R");
    const std::string text = "Gr\xC3\xBC\xC3\x9F"
                             "e, \xE6\x9D\xB1\xE4\xBA\xAC";
    XMLUtil::setAttributeByPathName(doc.root, "A/@name", text, 0);
    std::string whole = XMLUtil::toString(doc.root, true, false);
    EXPECT_EQ(whole.rfind(Constants::headXML, 0), 0u) << whole;
    EXPECT_NE(whole.find(text), std::string::npos);
    std::string alone =
        XMLUtil::toString(XMLUtil::getElementByTagName(doc.root, "A"), false, false);
    EXPECT_EQ(alone, "<A name=\"" + text + "\"/>");
    Parsed back(whole);
    EXPECT_EQ(attr(back.root(), "A/@name"), text);
    EXPECT_NE(XMLUtil::toString(doc.root, true, true).find('\n'), std::string::npos);
    EXPECT_EQ(XMLUtil::toString(nullptr, true, false), "");
}

TEST(XMLUtilParse, RefusesMalformedAndOutwardReachingText) {
    const std::string marker = "MARKER-TEXT-7f3a";
    // mkstemp replaces the X letters in place, so this must be a writable array, and the texts
    // built from it below hold the real file name.
    char path[] = "/tmp/ferrix_entityXXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ::close(fd);
    std::ofstream(path) << marker;
    struct Case {
        std::string name;
        // In billion laughs, a is 10 characters and each later entity is ten of the one before, so
        // h would expand to 100,000,000 characters from a few hundred bytes.
        std::string text;
        bool parses;
    } cases[] = {
        {"junk", "junk", false},
        {"unclosed", "<a><b></a>", false},
        {"truncated", "<JMF><Query Type='KnownDevices'", false},
        {"external entity",
         std::string("<!DOCTYPE a [<!ENTITY x SYSTEM 'file://") + path + "'>]><a>&x;</a>", false},
        {"external dtd", std::string("<!DOCTYPE a SYSTEM 'file://") + path + "'><a/>", false},
        {"billion laughs",
         "<!DOCTYPE l [<!ENTITY a 'aaaaaaaaaa'>"
         "<!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;'>"
         "<!ENTITY c '&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;'>"
         "<!ENTITY d '&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;'>"
         "<!ENTITY e '&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;'>"
         "<!ENTITY f '&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;'>"
         "<!ENTITY g '&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;'>"
         "<!ENTITY h '&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;'>]><l>&h;</l>",
         false},
        {"good", "<a><b/></a>", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The impossible address 1 shows whether parse writes to both outputs: on refused text
        // they must become null, not keep this value.
        MemBufInputSource *source = reinterpret_cast<MemBufInputSource *>(1);
        XercesDOMParser *parser = reinterpret_cast<XercesDOMParser *>(1);
        DOMElement *root = XMLUtil::parse(c.text, &source, &parser);
        if (c.parses) {
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(XMLUtil::getNodeName(root), "a");
            // On success parser and source belong to the caller. The document behind root goes
            // with the parser, so root is read before this line.
            delete parser;
            delete source;
        } else {
            EXPECT_EQ(root, nullptr);
            EXPECT_EQ(source, nullptr);
            EXPECT_EQ(parser, nullptr);
        }
        XMLFile file(c.text);
        EXPECT_EQ(file.getRoot() != nullptr, c.parses);
        EXPECT_EQ(file.getDocument() != nullptr, c.parses);
        if (!c.parses) {
            EXPECT_EQ(file.parse(), nullptr);
        }
        EXPECT_EQ(XMLUtil::toString(file.getRoot(), true, false).find(marker), std::string::npos);
    }
    std::remove(path);

    // Empty text is handled differently from malformed text: parse returns null without touching
    // the outputs, so a caller must set both beforehand.
    MemBufInputSource *source = reinterpret_cast<MemBufInputSource *>(1);
    XercesDOMParser *parser = reinterpret_cast<XercesDOMParser *>(1);
    EXPECT_EQ(XMLUtil::parse("", &source, &parser), nullptr);
    EXPECT_EQ(source, reinterpret_cast<MemBufInputSource *>(1));
    EXPECT_EQ(parser, reinterpret_cast<XercesDOMParser *>(1));
    XMLFile empty("");
    EXPECT_EQ(empty.getRoot(), nullptr);
}

TEST(XMLUtilInit, CountsReferences) {
    int before = XMLUtil::refCount;
    EXPECT_GE(before, 1); // the library's own reference
    EXPECT_TRUE(XMLUtil::initialize());
    EXPECT_EQ(XMLUtil::refCount, before + 1);
    {
        // An XMLUtil object holds one reference from construction to destruction: the count goes
        // from before + 1 to before + 2 here and back when the block ends.
        XMLUtil holder;
        EXPECT_EQ(XMLUtil::refCount, before + 2);
    }
    EXPECT_TRUE(XMLUtil::terminate());
    EXPECT_EQ(XMLUtil::refCount, before);
}

} // namespace
