/*
 * Checks the capability table text DEVCAP_XML twice: as parsed rows and through the lookups of
 * CapAttribute::capConfig. The suite set-up parses the text once and copies the elements into a
 * shared list, which the tests read without changing it, so they can run in any order. Exact
 * counts and texts pin the table, so an added or removed row needs the figures here changed with
 * it. The later tests compare the library's answers with the same rows.
 */
#include "CapAttribute.h"
#include "DevCapTable.h"
#include "XMLFile.h"
#include "XMLUtil.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct Row {
    std::string name, type, xPath, jtType, parent, required;
};

// The rows and comments of the table text, in document order.
class CapabilityTableTest : public ::testing::Test {
  protected:
    // Runs once before the suite's tests. The XMLFile is local, so the texts are copied into
    // std::string lists that outlive it. The lists are created after the root checks, and a failed
    // root check leaves both pointers null.
    static void SetUpTestSuite() {
        XMLFile file{std::string(DEVCAP_XML)};
        const xercesc::DOMElement *root = file.getRoot();
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(XMLUtil::getNodeName(root), "DEVCAPAPI");
        ASSERT_EQ(root->getAttributes()->getLength(), 0u);
        rows = new std::vector<Row>;
        comments = new std::vector<std::string>;
        for (const xercesc::DOMNode *node = root->getFirstChild(); node != nullptr;
             node = node->getNextSibling()) {
            if (node->getNodeType() == xercesc::DOMNode::COMMENT_NODE) {
                ASSERT_TRUE(rows->empty()) << "comments come first";
                comments->push_back(XMLUtil::xmlchToString(node->getNodeValue()));
            }
            // Passes over blank text between the rows, and also the comment nodes stored just
            // above, which fall through to this line.
            if (node->getNodeType() != xercesc::DOMNode::ELEMENT_NODE) continue;
            const auto *e = static_cast<const xercesc::DOMElement *>(node);
            auto attr = [e](const char *name) { return XMLUtil::getAttributeByPathName(e, name); };
            EXPECT_EQ(e->getFirstChild(), nullptr) << "rows have no content";
            rows->push_back({XMLUtil::getNodeName(e), attr("Type"), attr("XPath"), attr("JtType"),
                             attr("Parent"), attr("Required")});
        }
    }
    static void TearDownTestSuite() {
        delete rows;
        delete comments;
    }
    // A pointer to member picks the column, so one loop serves whichever field is asked for. A key
    // starts at 0 when first met, and rows with an empty field are counted under the empty key, so
    // the counts add up to the number of rows.
    static std::map<std::string, int> countBy(std::string Row::*field) {
        std::map<std::string, int> counts;
        for (const Row &r : *rows) ++counts[r.*field];
        return counts;
    }
    // Scans in document order, so a repeated name gives its earliest row and an unknown name gives
    // null. The pointer leads into the shared list and holds only while that list is unchanged.
    static const Row *first(const std::string &name) {
        for (const Row &r : *rows) {
            if (r.name == name) return &r;
        }
        return nullptr;
    }
    // Static because GoogleTest builds a new fixture object for each test, while the parsed table
    // is shared between them.
    static std::vector<Row> *rows;
    static std::vector<std::string> *comments;
};

std::vector<Row> *CapabilityTableTest::rows = nullptr;
std::vector<std::string> *CapabilityTableTest::comments = nullptr;

TEST_F(CapabilityTableTest, CommentsAndForm) {
    EXPECT_EQ(*comments, (std::vector<std::string>{"  Type-Unknown: Unsupported ",
                                                   "  Type-Object:\tCategory ",
                                                   "  Type-Special: Hard-coded logic ",
                                                   "  Type-ExtnObject:\tExtension Object "}));
    // The raw text is searched because a parser gives the same tree for a self-closing element and
    // for a start and end tag pair.
    const std::string text(DEVCAP_XML);
    EXPECT_NE(text.find("<media-units "), std::string::npos);
    EXPECT_NE(text.find("></media-units>"), std::string::npos);
    EXPECT_NE(text.find("<media-weight Type=\"NumberState\" XPath=\"Media/@Weight\"></media-weight>"),
              std::string::npos);
    EXPECT_EQ(text.find("=\"\""), std::string::npos) << "no attribute value is empty";
}

TEST_F(CapabilityTableTest, Counts) {
    ASSERT_EQ(rows->size(), 459u);
    std::map<std::string, int> byName = countBy(&Row::name);
    // 459 rows less 444 names leaves 15 extra rows: five names occur three times, giving 10, and
    // five occur twice, giving 5.
    EXPECT_EQ(byName.size(), 444u);
    std::map<std::string, int> repeated;
    for (const auto &entry : byName) {
        if (entry.second > 1) repeated.insert(entry);
    }
    EXPECT_EQ(repeated, (std::map<std::string, int>{
                            {"hole-center-x", 3}, {"hole-center-y", 3}, {"hole-extent-x", 3},
                            {"hole-extent-y", 3}, {"hole-shape", 3}, {"hole-line-pitch", 2},
                            {"mark-image-filename", 2}, {"mark-image-format", 2},
                            {"mark-image-height", 2}, {"mark-image-width", 2}}));

    EXPECT_EQ(countBy(&Row::type),
              (std::map<std::string, int>{{"Special", 334}, {"EnumerationState", 39},
                                          {"StringState", 26}, {"BooleanState", 17},
                                          {"IntegerState", 13}, {"NameState", 11},
                                          {"NumberState", 9}, {"Object", 8},
                                          {"DateTimeState", 2}}));
    EXPECT_EQ(countBy(&Row::jtType),
              (std::map<std::string, int>{{"", 181}, {"Enumeration", 85}, {"String", 62},
                                          {"Double", 52}, {"Boolean", 31}, {"Integer", 28},
                                          {"Object", 17}, {"TimePeriod", 2}, {"DateTime", 1}}));
    int withoutXPath = 0;
    // No attribute value is empty, so an empty text is an absent attribute.
    for (const Row &r : *rows) withoutXPath += r.xPath.empty() ? 1 : 0;
    EXPECT_EQ(withoutXPath, 22);
    EXPECT_EQ(countBy(&Row::required), (std::map<std::string, int>{{"", 458}, {"true", 1}}));
    EXPECT_EQ(first("job-hold")->required, "true");
}

TEST_F(CapabilityTableTest, ParentsNameRows) {
    std::map<std::string, int> parents = countBy(&Row::parent);
    // Reading the empty key gives the rows without a parent, 365, so 459 - 365 = 94 remain. The
    // key must go afterwards, or it would count as a 21st parent name and be looked up as a row.
    const int withParent = static_cast<int>(rows->size()) - parents[""];
    parents.erase("");
    EXPECT_EQ(withParent, 94);
    EXPECT_EQ(parents.size(), 20u);
    for (const auto &entry : parents) EXPECT_NE(first(entry.first), nullptr) << entry.first;
}

TEST_F(CapabilityTableTest, IrregularXPathsStayAsWritten) {
    // The numbers are row positions counted from 1, so row 137 is read at index 136, and a row
    // inserted higher up shifts them. The texts must match exactly, including the blank after the
    // slash in row 433.
    const std::pair<int, const char *> cases[] = {
        {137, "Component[@Context=Link and @LinkUsage='Input' and @TypeOccurrenceNum='10']/@Orientation"},
        {145, "Component[@Context=Link and @LinkUsage='Input' and @TypeOccurrenceNum='12']/@Orientation"},
        {315, "Component[TypeOccurrenceNum='8' and LinkUsage='Output']/Location/@LocationName"},
        {332, "RunList[Context='Link' and LinkUsage='Input' and @TypeOccurrenceNum='0']/Part/@RunIndex"},
        {414, "Component[@Context=Link and @LinkUsage='Input' and @TypeOccurrenceNum='9']/@Orientation"},
        {417, "RunList[TypeOccurrenceNum='8']/@SheetSides"},
        {433, "velacrest:StrippingParams/StripMark/ @velacrest:PrintMarkToMarginEdge"},
    };
    for (const auto &c : cases) EXPECT_EQ((*rows)[c.first - 1].xPath, c.second) << "row " << c.first;
}

TEST_F(CapabilityTableTest, LibraryTableKeepsTheFirstRowOfEachName) {
    const CapAttribute::CapConfig &config = CapAttribute::capConfig;
    std::set<std::string> seen;
    for (const Row &r : *rows) {
        // Later rows of a repeated name are skipped, so hole-center-x is checked against the first
        // of its three rows.
        if (!seen.insert(r.name).second) continue;
        EXPECT_EQ(config.getXPath(r.name), r.xPath) << r.name;
        EXPECT_EQ(config.getParent(r.name), r.parent) << r.name;
        EXPECT_EQ(config.getRequired(r.name), r.required) << r.name;
    }
}

TEST_F(CapabilityTableTest, Lookups) {
    const CapAttribute::CapConfig &config = CapAttribute::capConfig;
    // A null field means the column is not checked for that name, while an empty text means the
    // lookup must give an empty text. The kind is not a plain copy of a column: the media-weight
    // element has Type NumberState and no JtType, yet Double is expected. The last two names show
    // that an unknown name gives empty texts and that letter case counts.
    const struct {
        const char *name;
        const char *capType, *xPath, *parent, *required;
    } cases[] = {
        {"job-hold", "", "@Activation", "", "true"},
        {"job-copies", "Integer", "Component[@Context='Link' and @LinkUsage='Output']/@Amount", "", ""},
        {"job-collate", "Enumeration", nullptr, "", ""},
        {"job-print-before-time", "DateTime", nullptr, "", ""},
        {"job-print-after-time", "TimePeriod", nullptr, "", ""},
        {"job-media", "Object", nullptr, "", ""},
        {"hole-center-x", nullptr, "HoleMakingParams/HoleLine/Hole/@Center", "", ""},
        {"trim-bleed-mark-print-to-margin-edge", nullptr,
         "velacrest:StrippingParams/StripMark/ @velacrest:PrintMarkToMarginEdge", nullptr, ""},
        {"media-weight", "Double", "Media/@Weight", "", ""},
        {"no-such-capability", "", "", "", ""},
        {"Job-Hold", "", "", "", ""},
    };
    for (const auto &c : cases) {
        if (c.capType) {
            EXPECT_EQ(config.getCapType(c.name), c.capType) << c.name;
        }
        if (c.xPath) {
            EXPECT_EQ(config.getXPath(c.name), c.xPath) << c.name;
        }
        if (c.parent) {
            EXPECT_EQ(config.getParent(c.name), c.parent) << c.name;
        }
        if (c.required) {
            EXPECT_EQ(config.getRequired(c.name), c.required) << c.name;
        }
    }
}

} // namespace
