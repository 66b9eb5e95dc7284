/*
 * dom_pool_test.cpp - the JDF node, resources with their links, and the
 * order of kinds in the resource and link pools.
 */
#include "dom_test_support.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using sheaf_test::outline;
using sheaf_test::ParsedDoc;
using sheaf_test::TestDoc;
using sheaf_test::utf8;

namespace {

jdf_node_info_s nodeInfo(const char *types = "LayoutPreparation DigitalPrinting") {
    return jdf_node_info_s{nullptr,
                           "JDF1",
                           "Combined",
                           types,
                           "Ready",
                           "Informative",
                           "http://www.CIP4.org/JDFSchema_1_1",
                           nullptr,
                           "1.3",
                           nullptr};
}

TEST(DomJdfNode, CreateWritesItsAttributes) {
    TestDoc t(nullptr);
    jdf_node_info_s info = nodeInfo("");
    info.JobID = "job-7";
    ASSERT_EQ(createJDFNode(t.doc(), &info).code, 0);
    ASSERT_NE(info.node, nullptr);
    EXPECT_EQ(t.doc()->getDocumentElement(), info.node);
    // The DOM lists attributes by name; Version is always 1.4.
    EXPECT_EQ(outline(info.node),
              "JDF[Activation=Informative,ID=JDF1,JobID=job-7,Status=Ready,Type=Combined,Types=,"
              "Version=1.4,xmlns=http://www.CIP4.org/JDFSchema_1_1]");
}

TEST(DomJdfNode, CreateChecksItsRecord) {
    TestDoc t(nullptr);
    jdf_node_info_s info = nodeInfo();
    EXPECT_EQ(createJDFNode(nullptr, &info).code, 12);
    EXPECT_EQ(createJDFNode(t.doc(), nullptr).code, 12);
    const char *jdf_node_info_s::*required[] = {
        &jdf_node_info_s::ID,     &jdf_node_info_s::Type,       &jdf_node_info_s::Types,
        &jdf_node_info_s::Status, &jdf_node_info_s::Activation, &jdf_node_info_s::xmlns,
        &jdf_node_info_s::Version};
    for (auto field : required) {
        jdf_node_info_s missing = nodeInfo();
        missing.*field = nullptr;
        EXPECT_EQ(createJDFNode(t.doc(), &missing).code, 11);
    }
    EXPECT_EQ(t.doc()->getDocumentElement(), nullptr);
}

TEST(DomJdfNode, ChildrenOfTheNode) {
    TestDoc t(nullptr);
    jdf_node_info_s info = nodeInfo();
    ASSERT_EQ(createJDFNode(t.doc(), &info).code, 0);

    element_info_s **children = nullptr;
    {
        sheaf_test::TraceCapture trace;
        EXPECT_EQ(getJDFNodeChildren(info.node, &children).code, 13);
        EXPECT_TRUE(trace.contains("The JDF node has no children nodes. \n"));
    }
    ASSERT_NE(children, nullptr);
    EXPECT_EQ(children[0], nullptr);
    freeElementList(children);

    element_info_s pool{nullptr, "ResourcePool", nullptr, nullptr};
    ASSERT_EQ(createJDFNodeChild(info.node, &pool).code, 0);
    element_info_s links{nullptr, "ResourceLinkPool", nullptr, nullptr};
    ASSERT_EQ(createJDFNodeChild(info.node, &links).code, 0);
    ASSERT_EQ(getJDFNodeChildren(info.node, &children).code, 0);
    ASSERT_NE(children[0], nullptr);
    EXPECT_STREQ(children[0]->name, "ResourcePool");
    EXPECT_EQ(children[0]->element, pool.element);
    EXPECT_STREQ(children[1]->name, "ResourceLinkPool");
    EXPECT_EQ(children[2], nullptr);
    freeElementList(children);

    element_info_s bad{nullptr, "X", nullptr, nullptr};
    EXPECT_EQ(createJDFNodeChild(pool.element, &bad).code, 10);
    EXPECT_EQ(createJDFNodeChild(nullptr, &bad).code, 12);
    bad.name = nullptr;
    EXPECT_EQ(createJDFNodeChild(info.node, &bad).code, 11);
}

struct StartCase {
    const char *label;
    const char *xml;
    int code;
    const char *nodeId; // ID of the node found, NULL for none
};

const StartCase kStartCases[] = {
    {"valid root",
     "<JDF ID='a' Type='Combined' Types='LayoutPreparation DigitalPrinting' Version='1.4'/>", 0,
     "a"},
    {"nested valid node wins",
     "<JDF ID='outer' Type='Product'><JDF ID='inner' Type='Combined' Types='LayoutPreparation "
     "Imposition Interpreting Rendering DigitalPrinting'/></JDF>",
     0, "inner"},
    {"outer valid node wins",
     "<JDF ID='outer' Type='Combined' Types='DigitalPrinting'><JDF ID='inner' Type='Combined' "
     "Types='DigitalPrinting'/></JDF>",
     0, "outer"},
    {"invalid root used anyway",
     "<JDF ID='r' Type='Combined' Types='LayoutPreparation Imposition'/>", 0, "r"},
    {"JMF root", "<JMF ID='m'/>", 10, "m"},
};

TEST(DomJdfNode, StartingNode) {
    for (const StartCase &c : kStartCases) {
        SCOPED_TRACE(c.label);
        ParsedDoc parsed(c.xml);
        ASSERT_EQ(parsed.result().code, 0);
        jdf_node_info_s info;
        parser_result_s r = getJDFNode(parsed.doc(), &info);
        EXPECT_EQ(r.code, c.code);
        ASSERT_NE(info.node, nullptr);
        EXPECT_EQ(utf8(info.node->getAttribute(u"ID")), c.nodeId);
        if (c.code == 0) {
            EXPECT_STREQ(info.ID, c.nodeId);
            EXPECT_STREQ(info.JobID, ""); // absent attributes read as empty texts
            EXPECT_STREQ(info.xmlnsOsdp, "");
        } else {
            EXPECT_EQ(info.ID, nullptr);
        }
        destroyJDFNodeInfoContents(info);
    }
    jdf_node_info_s info;
    EXPECT_EQ(getJDFNode(nullptr, &info).code, 12);
    EXPECT_EQ(getJDFStartingNode(nullptr), nullptr);
    EXPECT_FALSE(isValidJDFNode(nullptr));
}

/* A JDF node with its two pools, and resources made through them. */
class Pools : public ::testing::Test {
  protected:
    void SetUp() override {
        jdf_node_info_s info = nodeInfo();
        ASSERT_EQ(createJDFNode(t_.doc(), &info).code, 0);
        element_info_s pool{nullptr, "ResourcePool", nullptr, nullptr};
        element_info_s links{nullptr, "ResourceLinkPool", nullptr, nullptr};
        ASSERT_EQ(createJDFNodeChild(info.node, &pool).code, 0);
        ASSERT_EQ(createJDFNodeChild(info.node, &links).code, 0);
        pool_ = pool.element;
        links_ = links.element;
    }
    resource_info_s make(const char *name, const char *id, const char *index = nullptr) {
        resource_info_s info{nullptr, nullptr, name, id, "Parameter", "Available", "Input", index};
        EXPECT_EQ(createResourceElement(pool_, links_, &info).code, 0) << name;
        return info;
    }
    /* Element names of a pool's children, in order. */
    static std::string order(xercesc::DOMElement *pool) {
        std::string names;
        for (xercesc::DOMNode *c = pool->getFirstChild(); c; c = c->getNextSibling())
            names += (names.empty() ? "" : " ") + utf8(c->getNodeName());
        return names;
    }
    TestDoc t_{nullptr};
    xercesc::DOMElement *pool_ = nullptr;
    xercesc::DOMElement *links_ = nullptr;
};

TEST_F(Pools, KindsStandInTheirOrder) {
    struct Case {
        std::vector<const char *> created;
        const char *pool;
    } cases[] = {
        {{"Media", "RunList", "FileSpec"}, "FileSpec RunList Media"},
        {{"Component", "Component", "CustomerInfo", "Media", "ApprovalParams", "FileSpec"},
         "FileSpec Component Component Media CustomerInfo ApprovalParams"},
        {{"PageCell", "Layout", "LayoutElement", "LayoutPreparationParams", "FileSpec"},
         "FileSpec LayoutElement LayoutPreparationParams Layout PageCell"},
        {{"velacrest:RecordInfo", "NodeInfo", "velacrest:StrippingParams", "Ink"},
         "velacrest:StrippingParams Ink velacrest:RecordInfo NodeInfo"},
    };
    for (const Case &c : cases) {
        removeAllChildElements(pool_);
        removeAllChildElements(links_);
        int n = 0;
        for (const char *name : c.created)
            make(name, ("R" + std::to_string(n++)).c_str());
        EXPECT_EQ(order(pool_), c.pool);
        std::string linkOrder = c.pool;
        std::string expected;
        for (size_t start = 0; start < linkOrder.size();) {
            size_t end = linkOrder.find(' ', start);
            if (end == std::string::npos) end = linkOrder.size();
            expected +=
                (expected.empty() ? "" : " ") + linkOrder.substr(start, end - start) + "Link";
            start = end + 1;
        }
        EXPECT_EQ(order(links_), expected);
    }
}

TEST_F(Pools, EqualKindsKeepCreationOrder) {
    make("Component", "C0");
    make("Media", "M0");
    make("Component", "C1");
    make("Zeta", "Z0");
    make("Alpha", "A0");
    EXPECT_EQ(outline(pool_), "ResourcePool(Component[Class=Parameter,ID=C0,Status=Available] "
                              "Component[Class=Parameter,ID=C1,Status=Available] "
                              "Media[Class=Parameter,ID=M0,Status=Available] "
                              "Zeta[Class=Parameter,ID=Z0,Status=Available] "
                              "Alpha[Class=Parameter,ID=A0,Status=Available])");
}

TEST_F(Pools, LinksCarryUsageRefAndProcessIndex) {
    resource_info_s folding = make("FoldingParams", "FL0", "3");
    EXPECT_EQ(outline(folding.link),
              "FoldingParamsLink[CombinedProcessIndex=3,Usage=Input,rRef=FL0]");
    resource_info_s device = make("Device", "D0");
    EXPECT_EQ(outline(device.link), "DeviceLink[Usage=Input,rRef=D0]");

    struct Case {
        const char *index;
        const char *output;
    } cases[] = {{"5", "ComponentLink[CombinedProcessIndex=4,Usage=Output,rRef=C]"},
                 {"0", "ComponentLink[CombinedProcessIndex=-1,Usage=Output,rRef=C]"},
                 {"abc", "ComponentLink[CombinedProcessIndex=-1,Usage=Output,rRef=C]"},
                 {"3 4", "ComponentLink[CombinedProcessIndex=-1,Usage=Output,rRef=C]"},
                 {nullptr, "ComponentLink[Usage=Output,rRef=C]"}};
    for (const Case &c : cases) {
        resource_info_s info{nullptr,    nullptr,     "Component", "C",
                             "Quantity", "Available", "Input",     c.index};
        xercesc::DOMElement *out = getResourceOutputLinkElement(pool_, links_, &info);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(outline(out), c.output);
        EXPECT_EQ(out->getParentNode(), nullptr); // made, not inserted
    }
}

TEST_F(Pools, TwoLinkComponentGoesIntoBothPlaces) {
    make("Media", "M0");
    resource_info_s info{nullptr,    nullptr,     "Component", "C0",
                         "Quantity", "Available", "Input",     "5"};
    ASSERT_EQ(createResourceElementTwoLink(pool_, links_, &info).code, 0);
    EXPECT_EQ(outline(links_),
              "ResourceLinkPool(ComponentLink[CombinedProcessIndex=5,Usage=Input,rRef=C0] "
              "ComponentLink[CombinedProcessIndex=4,Usage=Output,rRef=C0] "
              "MediaLink[Usage=Input,rRef=M0])");
    EXPECT_EQ(order(pool_), "Component Media");
}

TEST_F(Pools, WrongArgumentsInsertNothing) {
    resource_info_s info{nullptr,      nullptr,     "Media", "M0",
                         "Consumable", "Available", "Input", nullptr};
    EXPECT_EQ(createResourceElement(nullptr, links_, &info).code, 12);
    EXPECT_EQ(createResourceElement(pool_, links_, nullptr).code, 12);
    {
        sheaf_test::TraceCapture trace;
        EXPECT_EQ(createResourceElement(links_, links_, &info).code, 10);
        EXPECT_EQ(createResourceElement(pool_, pool_, &info).code, 10);
        EXPECT_EQ(trace.lines().size(), 2u);
    }
    for (const char *resource_info_s::*field :
         {&resource_info_s::name, &resource_info_s::ID, &resource_info_s::Class,
          &resource_info_s::Status, &resource_info_s::Usage}) {
        resource_info_s missing = info;
        missing.*field = nullptr;
        EXPECT_EQ(createResourceElement(pool_, links_, &missing).code, 11);
    }
    EXPECT_EQ(getResourceOutputLinkElement(links_, links_, &info), nullptr);
    EXPECT_EQ(pool_->getFirstChild(), nullptr);
    EXPECT_EQ(links_->getFirstChild(), nullptr);

    // Without a link pool the Usage is not needed and no link is made.
    info.Usage = nullptr;
    ASSERT_EQ(createResourceElement(pool_, nullptr, &info).code, 0);
    EXPECT_EQ(info.link, nullptr);
    EXPECT_EQ(order(pool_), "Media");
}

TEST(DomPoolOrder, WeightsByPrefix) {
    const XMLCh *const *table = getResourcePoolOrder();
    int n = 0;
    while (table[n])
        ++n;
    EXPECT_EQ(n, 31);
    EXPECT_EQ(utf8(table[0]), "FileSpec");
    EXPECT_EQ(utf8(table[30]), "PageCell");

    TestDoc t;
    struct Case {
        const char *name;
        int weight;
    } cases[] = {{"FileSpec", 0},         {"MediaLink", 15},
                 {"ComponentLink", 13},   {"LayoutElementLink", 1},
                 {"Layout", 16},          {"LayoutPreparationParams", 3},
                 {"CustomerInfo", 99999}, {"velacrest:RecordInfo", 21},
                 {"PageCell", 30}};
    for (const Case &c : cases)
        EXPECT_EQ(getResourceWeight(t.add(c.name)), c.weight) << c.name;
    EXPECT_EQ(getResourceWeight(nullptr), 99999);
}

/* A parsed pool with white space between its resources is out of order
 * (text weighs like an unknown kind); insertion then follows the plain
 * rule: before the first child that weighs more. */
TEST(DomPoolOrder, ParsedPoolWithWhiteSpace) {
    ParsedDoc parsed("<JDF><ResourcePool>\n <Media ID='M'/>\n <FileSpec ID='F'/>\n</ResourcePool>"
                     "<ResourceLinkPool/></JDF>");
    ASSERT_EQ(parsed.result().code, 0);
    xercesc::DOMElement *pool = parsed.doc()->getDocumentElement()->getFirstElementChild();
    resource_info_s info{nullptr,     nullptr,     "RunList", "RL0",
                         "Parameter", "Available", "Input",   nullptr};
    ASSERT_EQ(createResourceElement(pool, nullptr, &info).code, 0);
    EXPECT_EQ(outline(pool),
              "ResourcePool(RunList[Class=Parameter,ID=RL0,Status=Available] \"\n \" Media[ID=M] "
              "\"\n \" FileSpec[ID=F] \"\n\")");
}

/* Many resources of mixed kinds land exactly where the plain rule puts
 * them (before the first child that weighs more), also when other code
 * appends to or empties the pool in between. */
TEST_F(Pools, ManyInsertionsMatchThePlainRule) {
    const char *kinds[] = {"Media",   "Component", "UsageCounter", "FileSpec",     "Extra",
                           "RunList", "PageCell",  "Layout",       "LayoutElement"};
    struct Entry {
        xercesc::DOMNode *node;
        int weight;
    };
    std::vector<Entry> model;
    auto appendForeign = [&](const char *name) {
        xercesc::DOMElement *e = t_.add(name, pool_);
        model.push_back({e, getResourceWeight(e)});
    };
    unsigned seed = 7;
    for (int i = 0; i < 900; ++i) {
        seed = seed * 1103515245u + 12345u;
        if (i == 200) appendForeign("Foreign"); // an unknown kind behind the index's back
        if (i == 400) {
            removeAllChildElements(pool_);
            model.clear();
        }
        if (i == 600) appendForeign("FileSpec"); // out of order from here on
        resource_info_s r = make(kinds[(seed >> 16) % 9], ("X" + std::to_string(i)).c_str());
        int weight = getResourceWeight(r.resource);
        auto place = model.begin();
        while (place != model.end() && place->weight <= weight)
            ++place;
        model.insert(place, {r.resource, weight});
    }
    std::vector<xercesc::DOMNode *> actual;
    for (xercesc::DOMNode *c = pool_->getFirstChild(); c; c = c->getNextSibling())
        actual.push_back(c);
    ASSERT_EQ(actual.size(), model.size());
    for (size_t i = 0; i < model.size(); ++i)
        EXPECT_EQ(actual[i], model[i].node) << "position " << i;
}

} // namespace
