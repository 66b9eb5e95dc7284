/*
 * dom_partition_test.cpp - attributes and elements at the job, Run,
 * RunIndex, DocIndex, DocRunIndex, Condition and CellIndex levels, the
 * PartIDKeys rules, the level getters, and the element helpers.
 */
#include "dom_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using sheaf_test::outline;
using sheaf_test::ParsedDoc;
using sheaf_test::TestDoc;
using sheaf_test::utf8;

namespace {

using Element = xercesc::DOMElement;

attribute_value_s attr(const char *name, const char *value, const char *first = nullptr,
                       const char *second = nullptr) {
    return attribute_value_s{name, value, first, second};
}

/* "name=value@first/second" per entry, "-" for a NULL partition value. */
std::string render(attribute_value_s **list) {
    std::string out;
    for (attribute_value_s **a = list; a && *a; ++a) {
        out += out.empty() ? "" : " ";
        out += std::string((*a)->name) + "=" + (*a)->value + "@" +
               ((*a)->firstLvlValue ? (*a)->firstLvlValue : "-") + "/" +
               ((*a)->secondLvlValue ? (*a)->secondLvlValue : "-");
    }
    return out;
}

std::string render(element_info_s **list) {
    std::string out;
    for (element_info_s **e = list; e && *e; ++e) {
        out += out.empty() ? "" : " ";
        out += std::string((*e)->name) + "@" + ((*e)->firstLvlValue ? (*e)->firstLvlValue : "-") +
               "/" + ((*e)->secondLvlValue ? (*e)->secondLvlValue : "-");
    }
    return out;
}

struct LevelCase {
    const char *label;
    std::function<void(Element *)> steps;
    const char *tree;
};

void PrintTo(const LevelCase &c, std::ostream *os) {
    *os << c.label;
}

const LevelCase kLevelCases[] = {
    {"job level",
     [](Element *r) {
         auto a = attr("Sides", "TwoSided");
         addAttr(r, &a);
     },
     "R[Sides=TwoSided]"},
    {"one Run partition holds both; a second value follows",
     [](Element *r) {
         auto a = attr("A", "1", "0 ~ 3"), b = attr("B", "2", "0 ~ 3"), c = attr("A", "3", "4");
         addRunLvlAttr(r, &a);
         addRunLvlAttr(r, &b);
         addRunLvlAttr(r, &c);
     },
     "R[PartIDKeys=Run](R[A=1,B=2,Run=0 ~ 3] R[A=3,Run=4])"},
    {"Run then RunIndex inside it",
     [](Element *r) {
         auto a = attr("A", "1", "1"), b = attr("B", "2", "1", "0 ~ 3");
         addRunLvlAttr(r, &a);
         addRunIndexLvlAttr(r, &b);
     },
     "R[PartIDKeys=Run RunIndex](R[A=1,Run=1](R[B=2,RunIndex=0 ~ 3]))"},
    {"RunIndex alone lies directly under the resource",
     [](Element *r) {
         auto a = attr("A", "1", nullptr, "0 ~ 3"), b = attr("B", "2", nullptr, "0 ~ 3");
         addRunIndexLvlAttr(r, &a);
         addRunIndexLvlAttr(r, &b);
     },
     "R[PartIDKeys=RunIndex](R[A=1,B=2,RunIndex=0 ~ 3])"},
    {"an existing PartIDKeys stays for a first level",
     [](Element *r) {
         auto d = attr("A", "1", "0");
         auto run = attr("B", "2", "7");
         addDocIndexLvlAttr(r, &d);
         addRunLvlAttr(r, &run);
     },
     "R[PartIDKeys=DocIndex](R[A=1,DocIndex=0] R[B=2,Run=7])"},
    {"DocIndex and DocRunIndex",
     [](Element *r) {
         auto d = attr("A", "1", "0"), dr = attr("B", "2", "0", "0 ~ 1"),
              dr2 = attr("C", "3", "1", "0 ~ 1");
         addDocIndexLvlAttr(r, &d);
         addDocRunIndexLvlAttr(r, &dr);
         addDocRunIndexLvlAttr(r, &dr2);
     },
     "R[PartIDKeys=DocIndex DocRunIndex](R[A=1,DocIndex=0](R[B=2,DocRunIndex=0 ~ 1]) "
     "R[DocIndex=1](R[C=3,DocRunIndex=0 ~ 1]))"},
    {"Condition with and without RunIndex",
     [](Element *r) {
         element_info_s plain{nullptr, "Mark", "Front", nullptr};
         element_info_s ranged{nullptr, "Mark", "Front", "2"};
         addConditionRunIndexLvlElement(r, &plain);
         addConditionRunIndexLvlElement(r, &ranged);
     },
     "R[PartIDKeys=Condition RunIndex](R[Condition=Front](Mark R[RunIndex=2](Mark)))"},
    {"elements at Run, DocIndex and RunIndex levels",
     [](Element *r) {
         element_info_s run{nullptr, "X", "1", nullptr};
         element_info_s doc{nullptr, "Y", "0", nullptr};
         element_info_s idx{nullptr, "Z", nullptr, "5"};
         element_info_s direct{nullptr, "W", nullptr, nullptr};
         addRunLvlElement(r, &run);
         addDocIndexLvlElement(r, &doc);
         addRunIndexLvlElement(r, &idx);
         addElement(r, &direct);
     },
     "R[PartIDKeys=RunIndex](R[Run=1](X) R[DocIndex=0](Y) R[RunIndex=5](Z) W)"},
    {"DocRunIndex element",
     [](Element *r) {
         element_info_s e{nullptr, "X", "2", "0 ~ 4"};
         addDocRunIndexLvlElement(r, &e);
         addDocRunIndexLvlElement(r, &e);
     },
     "R[PartIDKeys=DocIndex DocRunIndex](R[DocIndex=2](R[DocRunIndex=0 ~ 4](X X)))"},
    {"CellIndex after RunIndex",
     [](Element *r) {
         auto a = attr("A", "1", nullptr, "3");
         addRunIndexLvlAttr(r, &a);
         addCellIndex(r);
     },
     "R[PartIDKeys=CellIndex RunIndex](R[A=1,RunIndex=3])"},
    {"CellIndex alone", [](Element *r) { addCellIndex(r); }, "R[PartIDKeys=CellIndex]"},
    {"value cut to a number of characters",
     [](Element *r) {
         auto a = attr("Name", "日本語テキスト");
         addAttrMaxNrChars(r, &a, 3);
         auto b = attr("Whole", "abc");
         addAttrMaxNrChars(r, &b, 0);
     },
     "R[Name=日本語,Whole=abc]"},
};

class Levels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(Levels, BuildTheTree) {
    TestDoc t;
    GetParam().steps(t.root());
    EXPECT_EQ(outline(t.root()), GetParam().tree);
}

INSTANTIATE_TEST_SUITE_P(Dom, Levels, ::testing::ValuesIn(kLevelCases), sheaf_test::LabelName());

TEST(DomLevels, AddedElementIsHandedOut) {
    TestDoc t;
    element_info_s info{nullptr, "Child", "1", "2"};
    ASSERT_EQ(addRunIndexLvlElement(t.root(), &info).code, 0);
    ASSERT_NE(info.element, nullptr);
    EXPECT_EQ(utf8(info.element->getTagName()), "Child");
    EXPECT_EQ(outline(info.element->getParentNode()), "R[RunIndex=2](Child)");
}

struct CodeCase {
    const char *label;
    std::function<int(Element *)> call;
    int code;
};

const CodeCase kCodeCases[] = {
    {"addAttr NULL element",
     [](Element *) {
         auto a = attr("A", "1");
         return addAttr(nullptr, &a).code;
     },
     12},
    {"addAttr NULL record", [](Element *r) { return addAttr(r, nullptr).code; }, 12},
    {"addAttr no value",
     [](Element *r) {
         auto a = attr("A", nullptr);
         return addAttr(r, &a).code;
     },
     11},
    {"addAttr value not UTF-8",
     [](Element *r) {
         auto a = attr("A", "\xc3\x28");
         return addAttr(r, &a).code;
     },
     2},
    {"addRunLvlAttr no Run value",
     [](Element *r) {
         auto a = attr("A", "1");
         return addRunLvlAttr(r, &a).code;
     },
     11},
    {"addRunIndexLvlAttr no RunIndex value",
     [](Element *r) {
         auto a = attr("A", "1", "1");
         return addRunIndexLvlAttr(r, &a).code;
     },
     11},
    {"addDocRunIndexLvlAttr no DocIndex value",
     [](Element *r) {
         auto a = attr("A", "1", nullptr, "2");
         return addDocRunIndexLvlAttr(r, &a).code;
     },
     11},
    {"addElement no name",
     [](Element *r) {
         element_info_s e{nullptr, nullptr, nullptr, nullptr};
         return addElement(r, &e).code;
     },
     11},
    {"addElement NULL parent",
     [](Element *) {
         element_info_s e{nullptr, "X", nullptr, nullptr};
         return addElement(nullptr, &e).code;
     },
     12},
    {"addRunLvlElement no first value",
     [](Element *r) {
         element_info_s e{nullptr, "X", nullptr, nullptr};
         return addRunLvlElement(r, &e).code;
     },
     11},
    {"addRunIndexLvlElement no second value",
     [](Element *r) {
         element_info_s e{nullptr, "X", "1", nullptr};
         return addRunIndexLvlElement(r, &e).code;
     },
     11},
    {"addDocRunIndexLvlElement no first value",
     [](Element *r) {
         element_info_s e{nullptr, "X", nullptr, "1"};
         return addDocRunIndexLvlElement(r, &e).code;
     },
     12},
    {"addConditionRunIndexLvlElement no first value",
     [](Element *r) {
         element_info_s e{nullptr, "X", nullptr, "1"};
         return addConditionRunIndexLvlElement(r, &e).code;
     },
     12},
    {"addConditionRunIndexLvlElement no name",
     [](Element *r) {
         element_info_s e{nullptr, nullptr, "Front", nullptr};
         return addConditionRunIndexLvlElement(r, &e).code;
     },
     11},
    {"addCellIndex NULL", [](Element *) { return addCellIndex(nullptr).code; }, 12},
};

TEST(DomLevels, ChecksComeBeforeTheTree) {
    for (const CodeCase &c : kCodeCases) {
        TestDoc t;
        EXPECT_EQ(c.call(t.root()), c.code) << c.label;
        EXPECT_EQ(outline(t.root()), "R") << c.label;
    }
}

/* A partitioned resource read back through the level getters. */
const char kPartitioned[] =
    "<R PartIDKeys='Run RunIndex' Top='t'>"
    "<R Run='1' Own='o'><R RunIndex='0 ~ 3' A='a'><X/></R><R RunIndex='4' B='b'/><Other/></R>"
    "<R Run='2'><R RunIndex='5' C='c'><Y/><Z/></R></R>"
    "<Q Run='3' D='d'><W/></Q>"
    "</R>";

TEST(DomGetters, LevelsOfAPartitionedResource) {
    ParsedDoc parsed(kPartitioned);
    ASSERT_EQ(parsed.result().code, 0);
    Element *r = parsed.doc()->getDocumentElement();
    struct Case {
        const char *label;
        std::function<parser_result_s(attribute_value_s ***)> attrs;
        const char *expected;
    } cases[] = {
        {"job level", [&](attribute_value_s ***a) { return getAttrs(r, a); },
         "PartIDKeys=Run RunIndex@-/- Top=t@-/-"},
        {"Run level, any child with the key",
         [&](attribute_value_s ***a) { return getRunLvlAttrs(r, a); }, "Own=o@1/- D=d@3/-"},
        {"RunIndex level", [&](attribute_value_s ***a) { return getRunIndexLvlAttrs(r, a); },
         "A=a@1/0 ~ 3 B=b@1/4 C=c@2/5"},
        {"no DocIndex partitions",
         [&](attribute_value_s ***a) { return getDocIndexLvlAttrs(r, a); }, ""},
    };
    for (const auto &c : cases) {
        attribute_value_s **list = nullptr;
        ASSERT_EQ(c.attrs(&list).code, 0) << c.label;
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(render(list), c.expected) << c.label;
        freeAttrList(list);
    }

    element_info_s **elements = nullptr;
    ASSERT_EQ(getRunLvlElements(r, &elements).code, 0);
    EXPECT_EQ(render(elements), "R@1/- R@1/- Other@1/- R@2/- W@3/-");
    freeElementList(elements);
    ASSERT_EQ(getRunIndexLvlElements(r, &elements).code, 0);
    EXPECT_EQ(render(elements), "X@1/0 ~ 3 Y@2/5 Z@2/5");
    freeElementList(elements);
}

TEST(DomGetters, PartIDKeysRules) {
    struct Case {
        const char *xml;
        std::function<parser_result_s(Element *, attribute_value_s ***)> get;
        const char *expected;
    } cases[] = {
        // no PartIDKeys: first-level lists stay empty even with keyed children
        {"<R><R Run='1' A='a'/></R>", getRunLvlAttrs, ""},
        // Run partitions without RunIndex ones
        {"<R PartIDKeys='Run'><R Run='1' A='a'/></R>", getRunIndexLvlAttrs, ""},
        // RunIndex partitions directly under the resource, whatever PartIDKeys says
        {"<R PartIDKeys='CellIndex RunIndex '><R RunIndex='2' A='a'/></R>", getRunIndexLvlAttrs,
         "A=a@-/2"},
        {"<R><R RunIndex='2' A='a'/></R>", getRunIndexLvlAttrs, "A=a@-/2"},
        {"<R PartIDKeys='DocIndex DocRunIndex'><R DocIndex='0'><R DocRunIndex='1' A='a'/></R>"
         "<R DocRunIndex='9' B='b'/></R>",
         getDocRunIndexLvlAttrs, "A=a@0/1 B=b@-/9"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.xml);
        ParsedDoc parsed(c.xml);
        ASSERT_EQ(parsed.result().code, 0);
        attribute_value_s **list = nullptr;
        ASSERT_EQ(c.get(parsed.doc()->getDocumentElement(), &list).code, 0);
        EXPECT_EQ(render(list), c.expected);
        freeAttrList(list);
    }
}

TEST(DomGetters, SingleAttributesAndArguments) {
    ParsedDoc parsed("<R A='1' Name='Grüße'>only text</R>");
    Element *r = parsed.doc()->getDocumentElement();
    attribute_value_s *a = nullptr;
    ASSERT_EQ(getAttrByName(r, "Name", &a).code, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a->value, "Grüße");
    EXPECT_EQ(a->firstLvlValue, nullptr);
    destroyAttributeValue(a);
    a = reinterpret_cast<attribute_value_s *>(0x1);
    EXPECT_EQ(getAttrByName(r, "Missing", &a).code, 0);
    EXPECT_EQ(a, nullptr);
    a = reinterpret_cast<attribute_value_s *>(0x1);
    EXPECT_EQ(getAttrByName(nullptr, "A", &a).code, 12);
    EXPECT_EQ(a, nullptr);

    element_info_s **elements = nullptr;
    ASSERT_EQ(getElements(r, &elements).code, 0);
    ASSERT_NE(elements, nullptr);
    EXPECT_EQ(elements[0], nullptr);
    freeElementList(elements);

    attribute_value_s **attrs = reinterpret_cast<attribute_value_s **>(0x1);
    EXPECT_EQ(getAttrs(nullptr, &attrs).code, 12);
    EXPECT_EQ(getAttrs(r, nullptr).code, 12);
    EXPECT_EQ(getRunIndexLvlElements(nullptr, &elements).code, 12);

    char *name = getElementName(r);
    EXPECT_STREQ(name, "R");
    destroyElementName(name);
    EXPECT_EQ(getParentElement(r), parsed.doc());
    EXPECT_EQ(getParentElement(nullptr), nullptr);
    freeAttrList(nullptr);
    freeElementList(nullptr);
    destroyAttributeValue(nullptr);
}

TEST(DomElements, RemoveAllChildren) {
    ParsedDoc parsed("<R>text<!--c--><A/></R>");
    Element *r = parsed.doc()->getDocumentElement();
    removeAllChildElements(r);
    EXPECT_EQ(r->getFirstChild(), nullptr);
    removeAllChildElements(nullptr);
}

TEST(DomElements, CloneCopiesAttributesAndElements) {
    ParsedDoc source("<S A='1' B='2'>text<C X='x'><D/>more</C><E/></S>");
    ASSERT_EQ(source.result().code, 0);
    TestDoc t("T");
    ASSERT_EQ(cloneElementAttribute(source.doc()->getDocumentElement(), t.root()).code, 0);
    EXPECT_EQ(outline(t.root()), "T[A=1,B=2](C[X=x](D) E)");

    Element *s = source.doc()->getDocumentElement();
    EXPECT_EQ(cloneElementAttribute(s, s).code, 2);
    EXPECT_EQ(cloneElementAttribute(s, s->getFirstElementChild()).code, 2);
    EXPECT_EQ(cloneElementAttribute(nullptr, t.root()).code, 12);
}

TEST(DomElements, MoveRunIndexLayoutPreparationParams) {
    ParsedDoc parsed("<R><LayoutPreparationParams CellIndex='0'>"
                     "<LayoutPreparationParams RunIndex='1'/>"
                     "<LayoutPreparationParams RunIndex=''/></LayoutPreparationParams>"
                     "<LayoutPreparationParams RunIndex='2'><LayoutPreparationParams RunIndex='3'/>"
                     "</LayoutPreparationParams><T/></R>");
    ASSERT_EQ(parsed.result().code, 0);
    Element *r = parsed.doc()->getDocumentElement();
    Element *target = r->getLastElementChild();
    ASSERT_EQ(addCellIndexLvlLayoutPreparationParams(r, target).code, 0);
    EXPECT_EQ(outline(r), "R(LayoutPreparationParams[CellIndex=0](LayoutPreparationParams"
                          "[RunIndex=]) T(LayoutPreparationParams[RunIndex=1] "
                          "LayoutPreparationParams[RunIndex=2] LayoutPreparationParams"
                          "[RunIndex=3]))");
    EXPECT_EQ(addCellIndexLvlLayoutPreparationParams(nullptr, target).code, 12);
}

/* The first descendant named like the element with key = value, as a plain
 * walk over the whole subtree finds it. */
Element *firstMatch(Element *element, const XMLCh *key, const std::u16string &value) {
    xercesc::DOMNodeList *all = element->getElementsByTagName(element->getTagName());
    for (XMLSize_t i = 0; i < all->getLength(); ++i) {
        auto *e = static_cast<Element *>(all->item(i));
        if (e->hasAttribute(key) && value == e->getAttribute(key)) return e;
    }
    return nullptr;
}

/* Partitions found by value agree with a plain walk while the tree grows in
 * every way the writer grows it: first and second levels, RunIndex
 * partitions nested in CellIndex partitions made afterwards (so a later
 * one can come first in document order), and cleared subtrees. */
TEST(DomPartitions, FoundPartitionIsTheFirstInDocumentOrder) {
    TestDoc t("LayoutPreparationParams");
    Element *r = t.root();
    unsigned seed = 11;
    auto next = [&](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int step = 0; step < 1200; ++step) {
        std::string run = std::to_string(next(40));
        std::string cell = std::to_string(next(5));
        switch (next(6)) {
        case 0: {
            auto a = attr("A", "x", nullptr, run.c_str());
            ASSERT_EQ(addRunIndexLvlAttr(r, &a).code, 0);
            break;
        }
        case 1: {
            auto a = attr("B", "y", cell.c_str(), run.c_str());
            ASSERT_EQ(addDocRunIndexLvlAttr(r, &a).code, 0);
            break;
        }
        case 2: {
            // a CellIndex partition with its own RunIndex child, made by hand
            Element *p = find1stPartition(r, cell.c_str(), "CellIndex");
            ASSERT_NE(p, nullptr);
            element_info_s e{nullptr, "LayoutPreparationParams", nullptr, nullptr};
            ASSERT_EQ(addElement(p, &e).code, 0);
            auto key = attr("RunIndex", run.c_str());
            ASSERT_EQ(addAttr(e.element, &key).code, 0);
            break;
        }
        case 3: {
            element_info_s e{nullptr, "Mark", cell.c_str(), run.c_str()};
            ASSERT_EQ(addRunIndexLvlElement(r, &e).code, 0);
            break;
        }
        case 4:
            if (next(40) == 0) removeAllChildElements(r);
            break;
        default: {
            // renaming a partition's key value moves it to another value
            Element *p = find1stPartition(r, cell.c_str(), "CellIndex");
            ASSERT_NE(p, nullptr);
            if (next(10) == 0) {
                std::string other = std::to_string(5 + next(3));
                auto key = attr("CellIndex", other.c_str());
                ASSERT_EQ(addAttr(p, &key).code, 0);
            }
            break;
        }
        }
        std::u16string value(run.begin(), run.end());
        Element *expected = firstMatch(r, u"RunIndex", value);
        if (expected) {
            Element *found =
                find2ndPartition(r, "Run", nullptr, "RunIndex", run.c_str(), "Run RunIndex");
            ASSERT_EQ(found, expected) << "step " << step;
        }
        std::u16string cellValue(cell.begin(), cell.end());
        Element *expectedCell = firstMatch(r, u"CellIndex", cellValue);
        if (expectedCell) {
            Element *found = find1stPartition(r, cell.c_str(), "CellIndex");
            ASSERT_EQ(found, expectedCell) << "step " << step;
        }
    }
}

/* A document's index goes with the document however it is released, and a
 * new document (often at the same address) starts without one: its
 * partitions are its own. The sanitizers see any index outliving its
 * document or left behind. */
TEST(DomPartitions, IndexLivesAndDiesWithItsDocument) {
    for (int round = 0; round < 20; ++round) {
        document_info_s info{};
        info.xmlVersion = "1.0";
        info.encoding = "UTF-8";
        ASSERT_EQ(createDOMDocument(&info).code, 0);
        Element *root = info.document->createElement(u"LayoutPreparationParams");
        info.document->appendChild(root);
        Element *p = find1stPartition(root, "0", "DocIndex");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(find1stPartition(root, "0", "DocIndex"), p);
        EXPECT_EQ(outline(root), "LayoutPreparationParams[PartIDKeys=DocIndex]("
                                 "LayoutPreparationParams[DocIndex=0])")
            << "round " << round;
        if (round % 2) info.document->release();
        else destroyDOMDocument(info.document);
    }
}

TEST(DomPartitions, FindersRefuseMissingArguments) {
    TestDoc t;
    EXPECT_EQ(find1stPartition(nullptr, "1", "Run"), nullptr);
    EXPECT_EQ(find1stPartition(t.root(), nullptr, "Run"), nullptr);
    EXPECT_EQ(find2ndPartition(t.root(), "Run", "1", "RunIndex", nullptr, "Run RunIndex"), nullptr);
    EXPECT_EQ(find1stPartition(t.root(), "\xff", "Run"), nullptr);
    EXPECT_EQ(outline(t.root()), "R");
}

} // namespace
