// The FERRIX attribute table and the factories' shared parsed copy.
#include "ferrix.h"  // the umbrella compiles on its own

#include "Constants.h"
#include "EVersion.h"
#include "FerrixTable.h"
#include "JmfFactory.h"
#include "JtRuntimeException.h"
#include "XMLFile.h"
#include "XMLUtil.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

XERCES_CPP_NAMESPACE_USE

namespace {

// Steps over element siblings, so whitespace text and comments in the document don't enter the
// counts below. An element without element children gives an empty vector.
std::vector<DOMElement *> children(const DOMElement *e) {
    std::vector<DOMElement *> out;
    for (DOMElement *c = e->getFirstElementChild(); c; c = c->getNextElementSibling())
        out.push_back(c);
    return out;
}

// Checks the table first as text, then as a parsed tree in which the root's children are classes
// and their children are rows. Adding or removing a row changes the numbers expected here.
TEST(FerrixTable, ContentAndCounts) {
    EXPECT_EQ(std::string(FERRIX_XML), std::string(FERRIX_XML1) + FERRIX_XML2);
    // The two halves meet between classes: the first contains the end of JmfJobEntry and the
    // second starts with JmfDevInfo. With position 0, rfind tests the start alone.
    EXPECT_NE(std::string(FERRIX_XML1).find("</JmfJobEntry>"), std::string::npos);
    EXPECT_EQ(std::string(FERRIX_XML2).rfind("\t<JmfDevInfo>", 0), 0u);
    XMLFile table(FERRIX_XML);
    DOMElement *root = table.getRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(XMLUtil::getNodeName(root), "FERRIX");
    std::vector<DOMElement *> classes = children(root);
    EXPECT_EQ(classes.size(), 79u);
    std::map<std::string, int> types;
    int rows = 0, maxChars = 0, empty = 0;
    for (DOMElement *cls : classes) {
        std::vector<DOMElement *> own = children(cls);
        empty += own.empty();
        for (DOMElement *row : own) {
            ++rows;
            std::string type = XMLUtil::getAttributeByPathName(row, "@Type");
            ++types[type];
            std::string max = XMLUtil::getAttributeByPathName(row, "@NrMaxChar");
            if (!max.empty()) {
                ++maxChars;
                EXPECT_EQ(max, "4095");
                EXPECT_EQ(type, Constants::STRING);
            }
            EXPECT_EQ(type == Constants::ENUMERATION,
                      !XMLUtil::getAttributeByPathName(row, "@EnumName").empty());
        }
    }
    EXPECT_EQ(rows, 224);
    EXPECT_EQ(maxChars, 13);
    EXPECT_EQ(empty, 7);
    // The counts add up to the 224 rows: 104 + 40 + 32 + 23 + 14 + 9 + 2. A new or misspelt type
    // adds a key and fails the comparison.
    EXPECT_EQ(types, (std::map<std::string, int>{{"String", 104},
                                                 {"Enumeration", 40},
                                                 {"Object", 32},
                                                 {"Boolean", 23},
                                                 {"Double", 14},
                                                 {"Integer", 9},
                                                 {"JtTimePeriod", 2}}));
    std::string order;
    for (DOMElement *row : children(XMLUtil::getElementByTagName(root, "JmfJobEntry")))
        order += XMLUtil::getNodeName(row) + " ";
    EXPECT_EQ(order,
              "JOBID JOBID_APPLICATION JOB_NAME JOB_PARTID_APPLICATION STATUS_DETAILS PRIORITY "
              "STATUS AMOUNT COPIES_AMOUNT TOTAL_COPIES_AMOUNT PAGES_AMOUNT TOTAL_PAGES_AMOUNT "
              "PERCENT_COMPLETED ");
    EXPECT_EQ(XMLUtil::getAttributeByPathName(root, "JmfDevInfo/MODULES/@XPath"), "Device");
    // An empty result doesn't tell a missing attribute from a missing row: JOB_ENTRIES exists and
    // NOSUCH is expected to give the same empty string. The element lookup after this call settles
    // it for JOB_ENTRIES.
    EXPECT_EQ(XMLUtil::getAttributeByPathName(root, "JmfQueue/JOB_ENTRIES/@XPath"), "");
    EXPECT_NE(XMLUtil::getElementByPathName(root, "JmfQueue/JOB_ENTRIES"), nullptr);
    EXPECT_EQ(XMLUtil::getAttributeByPathName(root, "JmfDevInfo/NOSUCH/@XPath"), "");
}

TEST(JmfFactoryShare, LoadsOnceAndReleasesWithTheLast) {
    // Count and pointer are static and outlive a test, so a factory still alive from elsewhere
    // would shift the numbers below. ASSERT ends the test in that case.
    ASSERT_EQ(JmfFactory::refCount, 0);
    ASSERT_EQ(JmfFactory::xmlFile, nullptr);
    auto first = std::make_unique<JmfFactory>("host");
    XMLFile *loaded = JmfFactory::xmlFile;
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded->getRoot(), nullptr);
    auto second = std::make_unique<JmfFactory>("host");
    EXPECT_EQ(JmfFactory::xmlFile, loaded);
    EXPECT_EQ(JmfFactory::refCount, 2);
    // The factory that caused the load goes first, which shows that the copy depends on the count
    // and not on its creator.
    first.reset();
    EXPECT_EQ(JmfFactory::xmlFile, loaded);
    EXPECT_EQ(JmfFactory::refCount, 1);
    second.reset();
    EXPECT_EQ(JmfFactory::xmlFile, nullptr);
    EXPECT_EQ(JmfFactory::refCount, 0);
    // Once the count has reached zero, the next factory has to load again. The pointer isn't
    // compared with the old one, since a freed address can be reused.
    JmfFactory third("host");
    EXPECT_NE(JmfFactory::xmlFile, nullptr);
    EXPECT_EQ(JmfFactory::refCount, 1);
}

TEST(JmfFactoryShare, ThreadsCreatingTheFirstFactoriesLoadOnce) {
    ASSERT_EQ(JmfFactory::refCount, 0);
    // Both vectors have their full size before the threads start, so a thread writes just its own
    // slot, nothing is reallocated and no lock is needed.
    std::vector<std::unique_ptr<JmfFactory>> factories(8);
    std::vector<XMLFile *> seen(8);
    {
        std::vector<std::thread> threads;
        for (int i = 0; i < 8; ++i)
            threads.emplace_back([&, i] {
                factories[i] = std::make_unique<JmfFactory>("host");
                // Read while this thread's own factory is alive, so the shared copy can't have
                // been released in between.
                seen[i] = JmfFactory::xmlFile;
            });
        for (std::thread &t : threads)
            t.join();
    }
    EXPECT_EQ(JmfFactory::refCount, 8);
    for (XMLFile *s : seen)
        EXPECT_EQ(s, JmfFactory::xmlFile);
    factories.clear();
    EXPECT_EQ(JmfFactory::refCount, 0);
    EXPECT_EQ(JmfFactory::xmlFile, nullptr);
}

TEST(JmfFactoryConstruction, SenderIdAndVersion) {
    struct Refused {
        const char *senderId;
    } refused[] = {{nullptr}, {""}, {"   "}};
    for (const Refused &r : refused) {
        SCOPED_TRACE(r.senderId ? r.senderId : "(null)");
        try {
            JmfFactory factory(r.senderId);
            FAIL() << "accepted";
        } catch (const JtRuntimeException &e) {
            EXPECT_EQ(e.getCode(), 1);
        }
        // No destructor runs for an object whose constructor threw, so a refused construction must
        // itself leave the count as it was.
        EXPECT_EQ(JmfFactory::refCount, 0);
        // Building a std::string from null is undefined, so the null case goes through the pointer
        // overload alone.
        if (r.senderId) {
            EXPECT_THROW(JmfFactory(std::string(r.senderId)), JtRuntimeException);
            EXPECT_THROW(JmfFactory(std::string(r.senderId), EVersion::_1_5), JtRuntimeException);
        }
        EXPECT_EQ(JmfFactory::refCount, 0);
    }
    struct Case {
        const EVersion *given;
        const char *version;
    } cases[] = {
        {nullptr, "1.4"},
        {EVersion::UNKNOWN, "1.4"},
        {EVersion::_1_4, "1.4"},
        {EVersion::_1_5, "1.5"},
    };
    for (const Case &c : cases) {
        // The leading blank has to survive: an id of nothing but blanks is refused, but an
        // accepted id is stored untrimmed.
        JmfFactory a(" host", c.given);
        JmfFactory b(std::string(" host"), c.given);
        EXPECT_STREQ(a.getVersion()->toString(), c.version);
        EXPECT_STREQ(b.getVersion()->toString(), c.version);
        EXPECT_STREQ(a.getSenderId(), " host");
        EXPECT_STREQ(b.getSenderId(), " host");
    }
    JmfFactory plain("h");
    EXPECT_EQ(plain.getVersion(), EVersion::LATEST);
    JmfFactory tabbed("\t"); // only blanks count as empty
    EXPECT_STREQ(tabbed.getSenderId(), "\t");
}

} // namespace
