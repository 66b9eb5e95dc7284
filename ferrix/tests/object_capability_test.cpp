#include "CapExtnObjType.h"
#include "CapIntegerType.h"
#include "CapJtObjType.h"
#include "exception_code.h"

#include <gtest/gtest.h>

#include <sheaf.h>

#include <string>
#include <vector>

namespace {

// A medium with the given string and double attributes.
sheaf_int_object_s *medium(std::vector<std::pair<const char *, const char *>> strings,
                           std::vector<std::pair<const char *, double>> numbers = {}) {
    sheaf_int_object_s *media = nullptr;
    EXPECT_EQ(newMedia(&media, nullptr), 0);
    for (const auto &s : strings) {
        sheaf_int_attr_s *attr = nullptr;
        EXPECT_EQ(newAttribute(&attr, s.first, "VT_STRING", const_cast<char *>(s.second)), 0);
        EXPECT_EQ(set(media, attr), 0) << s.first;
        destroyAttribute(attr);
    }
    for (auto n : numbers) {
        sheaf_int_attr_s *attr = nullptr;
        EXPECT_EQ(newAttribute(&attr, n.first, "VT_DOUBLE", &n.second), 0);
        EXPECT_EQ(set(media, attr), 0) << n.first;
        destroyAttribute(attr);
    }
    return media;
}

enum List { CATALOG, LOADED, STANDARD };

bool add(CapJtObjType &cap, List list, sheaf_int_object_s *media) {
    switch (list) {
    case CATALOG:
        return cap.addCatalog(media);
    case LOADED:
        return cap.addLoaded(media);
    default:
        return cap.addStandard(media);
    }
}

std::vector<sheaf_int_object_s *> listOf(CapJtObjType &cap, List list) {
    switch (list) {
    case CATALOG:
        return cap.getCatalogList();
    case LOADED:
        return cap.getLoadedList();
    default:
        return cap.getStandardList();
    }
}

TEST(CapJtObjTypeTest, MediaLists) {
    const struct {
        const char *what;
        List list;
        std::vector<std::pair<const char *, const char *>> strings;
        std::vector<std::pair<const char *, double>> numbers;
        bool accepted;
    } cases[] = {
        {"catalog with media-id", CATALOG, {{"media-id", "M1"}}, {}, true},
        {"catalog without media-id", CATALOG, {{"media-input-tray-name", "Tray1"}}, {}, false},
        {"loaded with tray", LOADED, {{"media-input-tray-name", "Tray1"}}, {}, true},
        {"loaded with media-id and tray", LOADED,
         {{"media-id", "M1"}, {"media-input-tray-name", "Tray1"}}, {}, false},
        {"standard with units and y only", STANDARD, {{"media-units", "mm"}},
         {{"media-y-dimension-in-units", 297}}, true},
        {"standard with units and x only", STANDARD, {{"media-units", "mm"}},
         {{"media-x-dimension-in-units", 210}}, true},
        {"standard without units", STANDARD, {}, {{"media-x-dimension-in-units", 210}}, false},
        {"standard with tray", STANDARD, {{"media-units", "mm"}, {"media-input-tray-name", "T"}},
         {{"media-x-dimension-in-units", 210}}, false},
    };
    for (const auto &c : cases) {
        CapJtObjType media("job-media");
        // A rejected medium is freed by the capability; ASan reports a leak otherwise.
        EXPECT_EQ(add(media, c.list, medium(c.strings, c.numbers)), c.accepted) << c.what;
        EXPECT_EQ(listOf(media, c.list).size(), c.accepted ? 1u : 0u) << c.what;
    }
}

TEST(CapJtObjTypeTest, OtherNamesLeaveTheObjectWithTheCaller) {
    CapJtObjType retain("job-retain");
    sheaf_int_object_s *media = medium({{"media-id", "M1"}});
    for (List list : {CATALOG, LOADED, STANDARD}) {
        EXPECT_FALSE(add(retain, list, media));
        EXPECT_TRUE(listOf(retain, list).empty());
    }
    EXPECT_STREQ(getObjectType(media), "SHEAF_MEDIA") << "still the caller's and alive";
    destroy(media);
    CapJtObjType jobMedia("job-media");
    EXPECT_FALSE(jobMedia.addCatalog(nullptr));
}

TEST(CapJtObjTypeTest, GettersPurgeMediaThatBreakTheRule) {
    CapJtObjType media("job-media");
    sheaf_int_object_s *kept = medium({{"media-id", "M1"}});
    sheaf_int_object_s *changed = medium({{"media-id", "M2"}});
    ASSERT_TRUE(media.addCatalog(kept));
    ASSERT_TRUE(media.addCatalog(changed));

    sheaf_int_attr_s *empty = nullptr;
    ASSERT_EQ(newAttribute(&empty, "media-id", "VT_STRING", nullptr), 0);
    ASSERT_EQ(set(changed, empty), 0);
    destroyAttribute(empty);

    // The changed medium is dropped and freed (ASan: no leak, no double free).
    EXPECT_EQ(media.getCatalogList(), (std::vector<sheaf_int_object_s *>{kept}));
    EXPECT_EQ(media.getCatalogList(), (std::vector<sheaf_int_object_s *>{kept}));
}

TEST(CapExtnObjTypeTest, ChildrenAndAttributes) {
    const CapExtnObjType root;
    EXPECT_EQ(root.getName(), "job-private-extension");
    EXPECT_STREQ(root.getNamespaceKey(), "rootNS");
    EXPECT_STREQ(root.getNamespaceURI(), "rootURI");
    EXPECT_EQ(root.toString(), "CapExtnObjType");
    EXPECT_EQ(root.getType(), EAttrType::EXTNOBJ_TYPE);

    CapExtnObjType parent("velacrest:Finishing", "velacrest", "http://example.invalid/ns");
    EXPECT_STREQ(parent.getNamespaceKey(), "velacrest");
    CapExtnObjType a("A", "k", "u");
    CapExtnObjType b("B", "k", "u");
    parent.addChildExtnObj(&a);
    parent.addChildExtnObj(nullptr);
    parent.addChildExtnObj(&b);
    EXPECT_EQ(parent.getChildExtnObj("B"), &b);
    EXPECT_EQ(parent.getChildExtnObj("b"), nullptr);
    EXPECT_EQ(parent.getChildExtnObj(nullptr), nullptr);
    EXPECT_TRUE(parent.removeChildExtnObj("B"));
    EXPECT_EQ(parent.getChildExtnObjList(), (std::vector<CapExtnObjType *>{&a}));
    EXPECT_FALSE(parent.removeChildExtnObj("B"));
    EXPECT_FALSE(parent.removeChildExtnObj(nullptr));

    CapIntegerType count("count");
    parent.addExtnAttribute(&count);
    parent.addExtnAttribute(nullptr);
    EXPECT_EQ(parent.getExtnAttribute("count"), &count);
    EXPECT_EQ(parent.getExtnAttributeList().size(), 1u);
    EXPECT_TRUE(parent.removeExtnAttribute("count"));
    EXPECT_FALSE(parent.removeExtnAttribute("count"));
    EXPECT_TRUE(parent.getExtnAttributeList().empty());
    // a, b and count are stack objects: the parent frees none of them.
}

TEST(CapExtnObjTypeTest, NullTextsAreRefused) {
    EXPECT_EQ(codeOf([] { CapExtnObjType(static_cast<const char *>(nullptr), "k", "u"); }), 1);
    EXPECT_EQ(codeOf([] { CapExtnObjType("", "k", "u"); }), 1);
    EXPECT_EQ(codeOf([] { CapExtnObjType("n", nullptr, "u"); }), 1);
    EXPECT_EQ(codeOf([] { CapExtnObjType("n", "k", nullptr); }), 1);
    LocalizedString *name = new LocalizedString("n");
    EXPECT_EQ(codeOf([&] { CapExtnObjType(name, nullptr, "u"); }), 1);
    EXPECT_EQ(name->getName(), "n") << "a refused name stays the caller's";
    const CapExtnObjType owner(name, "k", "u");
    EXPECT_EQ(owner.getAttributeLoc(), name);
}

} // namespace
