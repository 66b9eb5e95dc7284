/*
 * Loads job tickets from temporary files and strings and checks the tree that JobTicketSetting
 * builds from them. Paths lead to object nodes, object nodes to parameter nodes, and the values
 * come out through packs with typed getters. Nodes and packs are handed out as weak pointers, so
 * whatever a test takes from a setting can be read only while that setting lives. The remaining
 * tests cover failing input, time zones, path splitting, UTF-8 conversion, and the ownership and
 * order of nodes.
 */
#include "JobObjectTree.h"
#include "JobTicketSetting.h"
#include "OSDepend_import.h"
#include "SheafAttrValTypes.h"

#include "locale_fixture.h"
#include "ticket_fixture.h"

#include <testsupport/user_locales.h>

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <functional>
#include <memory>

#include <climits>
#include <ctime>
#include <stdexcept>
#include <typeinfo>

namespace {

using namespace JobObjectTree;
using nimbic_engine::JobTicketSetting;
using nimbic_test::TempTicket;

// Turns the outcome of a step into one string, so that a table can hold failures and successes
// alike: the message of a thrown std::exception, or an empty string when the step returns
// normally. Anything thrown that does not derive from std::exception passes through to the caller.
std::string what(const std::function<void()> &step) {
    try {
        step();
    } catch (const std::exception &e) {
        return e.what();
    }
    return "";
}

std::vector<std::string> texts(const JobTicketSetting::AttrValuePack &pack) {
    std::vector<std::string> out;
    for (const auto &item : pack.m_items) {
        const auto *value = getValueBaseFromNode(wkptr2rawptr(item));
        out.push_back(value != nullptr ? value->str() : "<none>");
    }
    return out;
}

class TicketTree : public testing::Test {
  protected:
    // A failed ASSERT here keeps the test body from running, so the tests may dereference setting_
    // without checking it.
    void SetUp() override {
        ASSERT_TRUE(file_.ok());
        setting_.reset(new JobTicketSetting(file_.wide().c_str()));
    }
    // Declared before setting_, and therefore built before SetUp runs and destroyed after the
    // setting that was read from it.
    TempTicket file_{nimbic_test::readFixture("tree_values.jdf")};
    std::unique_ptr<JobTicketSetting> setting_;
};

// Compares whole vectors, so the number of nodes and their order count as well as the texts. An
// empty vector is the answer both for an unknown attribute and for a path without a leading slash,
// while doubled and trailing slashes are ignored: "//job-insert-sheets//" still finds both sheets
// and gives "1" twice.
TEST_F(TicketTree, ValuesOfEachKind) {
    struct Case {
        const char *path;
        const char *name;
        std::vector<std::string> values;
    } const cases[] = {
        {"/", "job-comments", {"one", "two", "three"}}, // one node per value, in order
        {"/", "job-number-up-presentation-order", {"1 2 3"}}, // one node for the list
        {"/", "job-copies", {"3"}},
        {"/", "job-name", {"caf\xc3\xa9"}},
        {"/", "job-create-date-time", {"1900-05-01T10:00:00-03:00"}}, // year 1800 raised
        {"/job-insert-sheets", "insert-sheet-pages", {"4 4", "8 8"}},  // first sheet first
        {"/JOB-TICKET-INFO", "jt-charset", {"UTF-8"}},
        {"/", "no-such-attribute", {}},
        {"/job-media", "media-type", {}},
        {"job-insert-sheets", "insert-sheet-pages", {}}, // not absolute
        {"//job-insert-sheets//", "insert-sheet-position", {"1", "1"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(texts(setting_->getParamAttrByAbsPath(c.path, c.name)), c.values) << c.path;

    const auto records =
        setting_->getParamAttrByAbsPath("/", "job-modifications").getAsModifyRecord(0).getRecordList();
    // Must be an ASSERT, since the lines below index both records.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].time, "2015-06-02T09:30:00+09:00");
    EXPECT_EQ(records[0].modifiedBy, "op1");
    EXPECT_EQ(records[0].modificationType, 3);
    EXPECT_EQ(records[1].time, "") << "a record without a date-time";
    EXPECT_EQ(records[1].modificationType, 2);
}

// An empty path means the root just as "/" does, whereas a null path finds nothing.
TEST_F(TicketTree, PathsAndNodeLists) {
    EXPECT_EQ(setting_->getObjPathByAbsPath("/").size(), 1u);
    EXPECT_EQ(setting_->getObjPathByAbsPath("").size(), 1u);
    // Compares addresses: the step found is the root object itself, not merely a list of length
    // one.
    EXPECT_EQ(wkptr2rawptr(setting_->getObjPathByAbsPath("").front()), setting_->getRootNode().get());
    EXPECT_TRUE(setting_->getObjPathByAbsPath(nullptr).empty());
    EXPECT_TRUE(setting_->getObjPathByAbsPath("job-insert-sheets").empty());
    EXPECT_TRUE(setting_->getObjPathByAbsPath("/job-copies").empty()) << "parameters are no step";
    const auto sheets = setting_->getObjPathByAbsPath("/job-insert-sheets");
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(texts(setting_->getParamAttrByRelPath(sheets[1], "insert-sheet-pages")),
              std::vector<std::string>{"8 8"});
    // A null name selects every parameter of the sheet, in name order, but as a path for objects a
    // null finds nothing.
    EXPECT_EQ(texts(setting_->getParamAttrByRelPath(sheets[0], nullptr)),
              (std::vector<std::string>{"4 4", "1"}));
    EXPECT_TRUE(setting_->getObjPathByRelPath(sheets[0], nullptr).empty());

    const ObjectNode *root = setting_->getRootNode().get();
    const auto objects = root->getObjNodeList(nullptr);
    ASSERT_EQ(objects.size(), 3u); // by name: JOB-TICKET-INFO, then the two sheets
    EXPECT_STREQ(wkptr2rawptr(objects.front())->getAttrName(), "JOB-TICKET-INFO");
    const auto names = root->getAttrNameList();
    // The ticket holds three job-comments nodes, yet the name list gives each name once.
    EXPECT_EQ(std::count(names.begin(), names.end(), "job-comments"), 1);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));

    const auto comments = root->getParamNodeList("job-comments");
    TreeNodeBase *comment = wkptr2rawptr(comments.front());
    // The raw and the weak pointer overloads must climb to the same root. The comment sits
    // directly under the root, so its nearest object node is the root as well.
    EXPECT_EQ(getRootNode(comment), root);
    EXPECT_EQ(getRootNode(comments.front()), root);
    EXPECT_EQ(getCurJobObjTreeNode(comment), root);
    // Only parameter nodes carry a value; an object node gives null. The cast is needed because
    // root is held as a pointer to const.
    EXPECT_EQ(getValueBaseFromNode(const_cast<ObjectNode *>(root)), nullptr);
    // A failed dynamic cast gives an expired pointer instead of throwing, so callers test
    // expired() to learn the kind of a node.
    EXPECT_TRUE(dynamic_wkptr_cast<ObjectNode>(comments.front()).expired()) << "not an object";
    EXPECT_FALSE(dynamic_wkptr_cast<ObjectNode>(objects.front()).expired());
    EXPECT_FALSE(static_wkptr_cast<TreeNodeBase>(dynamic_wkptr_cast<ObjectNode>(objects.front()))
                     .expired());
}

// Separates three outcomes of a getter: an empty pack gives the type's invalid value, a value of
// another type throws bad_cast, and an index past the end of a filled pack throws out_of_range.
TEST_F(TicketTree, PackGetters) {
    const auto missing = setting_->getParamAttrByAbsPath("/", "job-copies-missing");
    const auto invalid = missing.getAsInteger(0);
    EXPECT_EQ(invalid.get(), INT_MAX);
    EXPECT_EQ(invalid.getMin(), INT_MAX);
    EXPECT_EQ(invalid.getMax(), INT_MAX);
    EXPECT_EQ(missing.getAsRange(0), SheafAttrValTypes::Range::invalidValue());
    // Booleans differ from ranges here: the result does not compare equal to invalidValue(), so
    // that comparison cannot be used to detect a missing boolean.
    EXPECT_FALSE(missing.getAsBoolean(0) == SheafAttrValTypes::Boolean::invalidValue());

    const auto copies = setting_->getParamAttrByAbsPath("/", "job-copies");
    EXPECT_EQ(copies.getAsInteger(0).get(), 3);
    EXPECT_THROW(copies.getAsString(0), std::bad_cast);
    EXPECT_THROW(copies.getAsBoolean(0), std::bad_cast);
    EXPECT_THROW(copies.getAsInteger(1), std::out_of_range);

    // Joined is a copy, so copies keeps its single item for the checks at the end. The appended
    // packs follow in order: 1 copy count, 3 comments and 1 name, which puts the name at index 4.
    JobTicketSetting::AttrValuePack joined = copies;
    joined += setting_->getParamAttrByAbsPath("/", "job-comments");
    joined.push_back(setting_->getRootNode()->getParamNodeList("job-name"));
    EXPECT_EQ(texts(joined), (std::vector<std::string>{"3", "one", "two", "three", "caf\xc3\xa9"}));
    EXPECT_EQ(joined.getAsString(4).str(), "caf\xc3\xa9");
    EXPECT_THROW(joined.getAsIntegerList(0), std::bad_cast);

    // Destroying the setting destroys the tree. The pack still has its one item, but the item has
    // expired, so index 0 now gives bad_cast and not out_of_range.
    setting_.reset();
    for (const auto &item : copies.m_items)
        EXPECT_TRUE(item.expired());
    EXPECT_THROW(copies.getAsInteger(0), std::bad_cast);
}

TEST(TicketTreeFiles, FailuresAndReading) {
    const std::string base = nimbic_test::readFixture("tree_values.jdf");
    ASSERT_FALSE(base.empty());
    // A file that cannot be read fails in the factory with its own message, while a file that is
    // read but does not parse fails in the setting, as the table below shows.
    EXPECT_EQ(what([] { JobTicketSetting setting(L"/nonexistent/ticket.jdf"); }),
              "JobObjectTreeFactory: Reading JDF file failed.");
    struct Case {
        std::string bytes;
        const char *failure;
    } const cases[] = {
        {"", "JobTicketSetting: Constructing the JobObject tree failed."},
        {"not a ticket\n", "JobTicketSetting: Constructing the JobObject tree failed."},
        {"<?xml version=\"1.0\"?><JDF", "JobTicketSetting: Constructing the JobObject tree failed."},
        {base, ""},
    };
    for (const Case &c : cases) {
        TempTicket file(c.bytes);
        // The row with no bytes is exempt from the ok() check; its outcome is judged by the
        // failure message alone.
        ASSERT_TRUE(file.ok() || c.bytes.empty());
        EXPECT_EQ(what([&] { JobTicketSetting setting(file.wide().c_str()); }), c.failure);
    }
    EXPECT_EQ(what([] { JobObjectTreeFactory factory{std::string()}; }),
              "JobObjectTreeFactory: Invalid JDF string.");
    // A ticket without a declaration is XML 1.0 in UTF-8; a declared other
    // encoding is refused.
    EXPECT_TRUE(JobObjectTreeFactory(std::string("<JDF/>")).createJobObjTree());
    // A declaration without an encoding is accepted too. The refused ticket below is plain ASCII,
    // so it is the declared encoding and not its bytes that decides.
    EXPECT_TRUE(
        JobObjectTreeFactory(std::string("<?xml version='1.0'?><JDF/>")).createJobObjTree());
    EXPECT_FALSE(
        JobObjectTreeFactory(std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><JDF/>"))
            .createJobObjTree());
    EXPECT_TRUE(JobTicketSetting().getRootNode()->getNodeList(nullptr).empty());

    // A line far longer than the read buffer arrives whole.
    const std::string longText(5000, 'x');
    TempTicket longFile(nimbic_test::replaced(base, ">one<", ">" + longText + "<"));
    JobTicketSetting setting(longFile.wide().c_str());
    // The full comparison would show a value that was cut short, or split at a buffer's end.
    EXPECT_EQ(setting.getParamAttrByAbsPath("/", "job-comments").getAsString(0).str(), longText);
}

TEST(TicketTreeFiles, DateTimesKeepTheTicketsFieldsInAnyZone) {
    const std::string base = nimbic_test::readFixture("tree_values.jdf");
    // 02:30 on the last Sunday of March does not exist in this zone.
    nimbic_test::ScopedEnv zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    // The C library takes up a changed TZ when tzset is called, so this must follow the change of
    // the environment and precede the first ticket.
    tzset();
    // The first stamp lies in the hour skipped in spring and the second in the hour that occurs
    // twice in autumn. Any detour through local time could shift them or change their offset; each
    // must come back exactly as written.
    for (const char *stamp : {"2014-03-30T02:30:00+01:00", "2014-10-26T02:30:00+02:00",
                              "2014-05-01T10:00:00-03:00", "2014-05-01T10:00:00+00:00"}) {
        TempTicket file(nimbic_test::replaced(base, "1800-05-01T10:00:00-03:00", stamp));
        JobTicketSetting setting(file.wide().c_str());
        EXPECT_EQ(setting.getParamAttrByAbsPath("/", "job-create-date-time").getAsDateTime(0).str(),
                  stamp);
    }
    tzset();
}

// A leading slash becomes a step of its own, and an empty path counts as that step too. Repeated
// and trailing slashes add no empty steps, and ".." is kept as plain text without being resolved.
TEST(TicketTreeFiles, SplitPath) {
    struct Case {
        const char *path;
        std::vector<std::string> steps;
    } const cases[] = {
        {"", {"/"}},
        {"/", {"/"}},
        {"x", {"x"}},
        {"/JOB-TICKET-INFO", {"/", "JOB-TICKET-INFO"}},
        {"a//b/", {"a", "b"}},
        {"//a/../b", {"/", "a", "..", "b"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(splitPath(c.path, '/'), c.steps) << c.path;
}

TEST(TicketText, Utf8WhateverTheLocale) {
    struct Case {
        std::string utf8;
        std::wstring wide;
    } const cases[] = {
        {"", L""},
        {"caf\xc3\xa9", L"caf\u00e9"},
        {"\xf0\x9d\x84\x9e", std::wstring(1, L'\U0001d11e')},
        {"plain", L"plain"},
    };
    const std::string why = testsupport::underEveryHostLocale([&](const std::string &locale) {
        for (const Case &c : cases) {
            std::wstring wide;
            EXPECT_TRUE(nimbic_engine::utf8str2wstr(c.utf8, wide)) << locale;
            EXPECT_EQ(wide, c.wide) << locale;
            std::string copy;
            EXPECT_TRUE(nimbic_engine::utf8str2mbstr(c.utf8, copy));
            EXPECT_EQ(copy, c.utf8);
        }
        // Bytes that are no UTF-8 read as nothing, not as the locale's
        // letters.
        for (const char *bad : {"\xc3", "\xed\xa0\x80", "caf\xe9"}) {
            // Filled beforehand, so that the check below proves a failed conversion empties the
            // output and does not leave the old text. The three inputs are a sequence cut after
            // its first byte, an encoded surrogate, and a lone Latin-1 letter.
            std::wstring wide = L"kept";
            EXPECT_FALSE(nimbic_engine::utf8str2wstr(bad, wide)) << locale << ": " << bad;
            EXPECT_EQ(wide, L"") << locale << ": " << bad;
        }
    });
    if (!why.empty()) GTEST_SKIP() << why;
}

TEST(TicketTreeNodes, OwnershipAndOrder) {
    auto root = boost::make_shared<ObjectNode>("/", nullptr);
    // The new node is not kept here: passing a parent to the constructor hands it to the tree,
    // which lists it below.
    new ParamNode("b", new SheafAttrValTypes::SheafValueContainer<SheafAttrValTypes::NumericVal<int>>(
                           SheafAttrValTypes::NumericVal<int>(1)),
                  root.get());
    auto *object = new ObjectNode("a", root.get());
    // Made without a parent; insert takes the node over and sets its parent.
    const auto owned = root->insert(new ObjectNode("b", nullptr));
    EXPECT_EQ(owned->getParent(), root.get());
    root->insert(new ParamNode("a", new SheafAttrValTypes::SheafValueContainer<SheafAttrValTypes::String>(
                                        SheafAttrValTypes::String("s", 0, 9)),
                               nullptr));
    std::vector<std::string> order;
    for (const auto &node : root->getNodeList(nullptr))
        order.push_back(std::string(wkptr2rawptr(node)->getAttrName()) +
                        (wkptr2rawptr(node)->isObject() ? "/" : ""));
    // Sorted by name, with equal names in the order they were added. The object "a" came before
    // the parameter "a", but the parameter "b" before the object "b", so neither kind takes
    // precedence.
    EXPECT_EQ(order, (std::vector<std::string>{"a/", "a", "b", "b/"}));
    EXPECT_EQ(root->getObjNodeList("a").size(), 1u);
    EXPECT_EQ(wkptr2rawptr(root->getObjNodeList("a").front()), object);
    const TreeNodeWkPtr handle = root->getNodeList("b").front();
    root->clear();
    EXPECT_TRUE(handle.expired());
    // An expired handle and a null pointer both give a null root. The cast in the next line picks
    // the raw pointer overload.
    EXPECT_EQ(getRootNode(handle), nullptr);
    EXPECT_EQ(getRootNode(static_cast<TreeNodeBase *>(nullptr)), nullptr);
}

} // namespace
