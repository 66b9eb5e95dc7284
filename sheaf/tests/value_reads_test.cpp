/*
 * value_reads_test.cpp - the writer's value reads (hasValue, intValue,
 * doubleValue, stringValue, firstObject, objects) answer exactly as reading
 * through get does, for every name of a document (its own rows and the
 * shared ones behind its prefix), a page range and a media, set and unset,
 * and for a media with a client's extension object in front.
 */
#include "readwrite/rw_internal.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace sheaf::rw;

struct Names {
    explicit Names(int (*list)(char ***)) { list(&names); }
    ~Names() { freeAttributeNames(names); }
    Names(const Names &) = delete;
    Names &operator=(const Names &) = delete;
    char **names = nullptr;
};

/* Every read of the name against the same read through get. */
void expectSameReads(sheaf_int_object_s *obj, const char *name) {
    SCOPED_TRACE(name);
    Attr a(obj, name);
    bool set = a.isSet();
    EXPECT_EQ(hasValue(obj, name), set);

    int i = 0, expectedInt = 0;
    bool isInt = set && sheaf::firstInt(a.get(), &expectedInt);
    EXPECT_EQ(intValue(obj, name, &i), isInt);
    if (isInt) {
        EXPECT_EQ(i, expectedInt);
    }

    double d = 0, expectedDouble = 0;
    bool isDouble = set && sheaf::firstDouble(a.get(), &expectedDouble);
    EXPECT_EQ(doubleValue(obj, name, &d), isDouble);
    if (isDouble) {
        EXPECT_EQ(d, expectedDouble);
    }

    std::string s;
    const char *text = set ? sheaf::firstString(a.get()) : nullptr;
    EXPECT_EQ(stringValue(obj, name, &s), text != nullptr);
    if (text) {
        EXPECT_EQ(s, text);
    }

    /* objects and value records are lent, so their pointers compare */
    sheaf::VType t = a.get() ? sheaf::vtype(a.get()->value_type) : sheaf::VType::Unknown;
    if (t != sheaf::VType::String && t != sheaf::VType::IntegerList) {
        EXPECT_EQ(firstObject(obj, name), set ? sheaf::firstPointer(a.get()) : nullptr);
        EXPECT_EQ(objects(obj, name), a.pointers());
    }
}

void expectSameReads(sheaf_int_object_s *obj, int (*list)(char ***), const char *extra = nullptr) {
    Names n(list);
    ASSERT_NE(n.names, nullptr);
    for (char **name = n.names; *name; ++name)
        expectSameReads(obj, *name);
    expectSameReads(obj, "no-such-attribute");
    if (extra) expectSameReads(obj, extra);
}

sheaf_int_object_s *media(const char *name) {
    sheaf_int_object_s *m = nullptr;
    newMedia(&m, name);
    setDoubleAttribute(m, "media-weight", 80.0);
    setIntegerAttribute(m, "media-color", 3);
    return m;
}

TEST(ValueReads, AnswerAsGetDoes) {
    sheaf_int_object_s *document = nullptr;
    ASSERT_EQ(newDocument(&document, "a.pdf"), 0);
    expectSameReads(document, getDocumentAttributes, "sides");
    ASSERT_EQ(setObjectAttribute(document, "document-media", media("Plain")), 0);
    ASSERT_EQ(setIntegerAttribute(document, "document-sides", 2), 0);
    ASSERT_EQ(setIntegerAttribute(document, "document-number-pages", 12), 0);
    ASSERT_EQ(setStringAttribute(document, "document-destination-name", "Tray 2"), 0);
    /* "media" and "sides" are read without the prefix too */
    expectSameReads(document, getDocumentAttributes, "media");
    expectSameReads(document, getDocumentAttributes, "sides");

    sheaf_int_range_s *pages = nullptr;
    ASSERT_EQ(newRange(&pages, 3, 7), 0);
    sheaf_int_object_s *range = nullptr;
    ASSERT_EQ(newPageRange(&range, pages, media("Tab")), 0);
    ASSERT_EQ(setIntegerAttribute(range, "page-range-sides", 1), 0);
    expectSameReads(range, getPageRangeAttributes, "sides");

    sheaf_int_object_s *m = media("Heavy");
    expectSameReads(m, getMediaAttributes);

    destroy(document);
    destroy(range);
    destroy(m);
}

sheaf_int_attr_s *noRows(void *, const char *) { return nullptr; }
int passOn(void *, sheaf_int_attr_s *) { return SHEAF_ERR_UNKNOWN_ATTR; }
void *noData() { return nullptr; }
void noDestroy(sheaf_int_object_s *) {}

TEST(ValueReads, ClientObjectInFrontIsReadThroughGet) {
    media_extension_functions[0] = sheaf_extension_entry_s{};
    media_extension_functions[0].create = noData;
    media_extension_functions[0].destroy = noDestroy;
    media_extension_functions[0].get = noRows;
    media_extension_functions[0].set = passOn;
    sheaf_int_object_s *m = media("Extended");
    media_extension_functions[0] = sheaf_extension_entry_s{};
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(getIsExtension(m), 1);
    expectSameReads(m, getMediaAttributes);
    double weight = 0;
    EXPECT_TRUE(doubleValue(m, "media-weight", &weight));
    EXPECT_EQ(weight, 80.0);
    destroy(m);
}

} // namespace
