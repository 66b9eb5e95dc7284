/*
 * Checks capabilities that own other objects: trimming, insert sheets and a named feature. Their
 * setters take over the component they are given, delete the one it replaces and may filter it or
 * strip its default first. A setter that throws has taken nothing over, so the test deletes that
 * component itself. Order matters in several tests, because what an earlier call stored decides
 * what a later call accepts or keeps.
 */
#include "CapInsertSheetType.h"
#include "CapJtNamedFeatureType.h"
#include "CapTrimmingType.h"
#include "exception_code.h"

#include <gtest/gtest.h>

#include <sheaf.h>

#include <string>
#include <vector>

namespace {

// The caller owns the result until a setter takes it over. defaultValue counts only together with
// withDefault, so a default of 0 can be told from none.
CapIntegerType *codes(std::vector<long> values, bool withDefault = false, long defaultValue = 0) {
    auto *cap = new CapIntegerType("trimming-type");
    for (long v : values) cap->addValue(v);
    if (withDefault) cap->setDefault(defaultValue);
    return cap;
}

// Only lower bounds are collected, so a range 1 ~ 4 would look like the value 1 here.
std::vector<long> valuesOf(const CapIntegerType *cap) {
    std::vector<long> values;
    for (const RangeLong *r : cap->getRangeList()) values.push_back(r->getLower());
    return values;
}

TEST(CapTrimmingTypeTest, TrimmingTypes) {
    const struct {
        const char *what;
        std::vector<std::vector<long>> calls; // earlier calls, then the one checked
        bool withDefault;
        long defaultValue;
        // Codes are kept in order of first appearance and without repeats: 4 1 4 2 1 becomes 4 1
        // 2. The 7 is dropped, and a default of 7 goes with it. In the last row the 3 of the
        // earlier call still has an effect: 1 2 4 shrinks to 1, although the first row keeps all
        // three.
        std::vector<long> kept;
        bool keptDefault;
        bool softCover;
    } cases[] = {
        {"1 2 4 7, default 7", {{1, 2, 4, 7}}, true, 7, {1, 2, 4}, false, false},
        {"3 1, default 3", {{3, 1}}, true, 3, {3, 1}, true, true},
        {"4 1 4 2 1, default 2", {{4, 1, 4, 2, 1}}, true, 2, {4, 1, 2}, true, false},
        {"soft cover stays", {{3}, {1, 2, 4}}, false, 0, {1}, false, true},
    };
    for (const auto &c : cases) {
        CapTrimmingType trimming;
        EXPECT_EQ(trimming.getName(), "JobTrimmingObject");
        EXPECT_EQ(trimming.getType(), EAttrType::TRIM_TYPE);
        for (std::size_t i = 0; i < c.calls.size(); ++i) {
            // Only the call under test carries the default; the earlier ones just prepare the
            // state.
            const bool last = i + 1 == c.calls.size();
            CapIntegerType *given = codes(c.calls[i], last && c.withDefault, c.defaultValue);
            trimming.setTrimmingType(given); // deletes given; ASan checks
            // The stored object is a filtered replacement, so given must not be read after the
            // call; only its address is compared.
            EXPECT_NE(trimming.getTrimmingType(), given) << c.what;
        }
        const CapIntegerType *type = trimming.getTrimmingType();
        ASSERT_NE(type, nullptr) << c.what;
        EXPECT_EQ(valuesOf(type), c.kept) << c.what;
        EXPECT_EQ(type->hasDefault(), c.keptDefault) << c.what;
        // getDefault is asked only where a default is expected to have survived.
        if (c.keptDefault) {
            EXPECT_EQ(type->getDefault(), c.defaultValue) << c.what;
        }
        EXPECT_EQ(type->getName(), "trimming-type");
    }

    // Upper bounds are dropped: 1 ~ 4 counts as 1.
    CapTrimmingType ranged;
    CapIntegerType *span = new CapIntegerType("trimming-type");
    span->addRange(1, 4);
    ranged.setTrimmingType(span);
    EXPECT_EQ(ranged.getTrimmingType()->getRangeList()[0]->toString(), "1");

    CapTrimmingType plain;
    // Without ranges there is nothing to filter, and the object itself is stored instead of a
    // replacement. Setting it a second time must not delete it, or the getter would return a
    // dangling pointer.
    CapIntegerType *empty = new CapIntegerType("trimming-type");
    plain.setTrimmingType(empty);
    EXPECT_EQ(plain.getTrimmingType(), empty);
    plain.setTrimmingType(empty); // the same one again stays
    EXPECT_EQ(plain.getTrimmingType(), empty);
    plain.setTrimmingType(nullptr);
    EXPECT_EQ(plain.getTrimmingType(), nullptr);
}

TEST(CapTrimmingTypeTest, DefaultsOutsideTheirRange) {
    CapTrimmingType trimming;
    auto *height = new CapDoubleType("trimming-height");
    height->addRange(0, 40);
    // 50 lies outside 0 ~ 40. The capability is still stored and only its default is removed.
    height->setDefault(50);
    trimming.setTrimmingHeight(height);
    EXPECT_EQ(trimming.getTrimmingHeight(), height);
    EXPECT_FALSE(height->hasDefault());

    auto *width = new CapDoubleType("trimming-width");
    width->setDefault(50);
    trimming.setTrimmingWidth(width);
    EXPECT_TRUE(width->hasDefault()) << "no ranges: the default stays";

    auto *inside = new CapDoubleType("trimming-width");
    inside->addRange(0, 60);
    inside->setDefault(50);
    trimming.setTrimmingWidth(inside); // the earlier width is deleted (ASan)
    EXPECT_TRUE(trimming.getTrimmingWidth()->hasDefault());

    auto *units = new CapStringType("trimming-units");
    units->addValue(" mm ");
    units->setDefault("mm");
    trimming.setTrimmingUnits(units);
    EXPECT_TRUE(units->hasDefault()) << "compared without surrounding blanks";
    auto *inches = new CapStringType("trimming-units");
    inches->addValue("mm");
    inches->setDefault("in");
    trimming.setTrimmingUnits(inches);
    EXPECT_FALSE(inches->hasDefault());

    // The validators work in place: they return the pointer they were given and do not take it
    // over, so an object on the stack will do.
    CapIntegerType count("count");
    count.addRange(1, 3);
    count.setDefault(9);
    EXPECT_EQ(trimming.validateCapIntegerDefault(&count), &count);
    EXPECT_FALSE(count.hasDefault());
    EXPECT_EQ(trimming.validateCapDoubleDefault(nullptr), nullptr);
    EXPECT_EQ(trimming.validateCapStringDefault(nullptr), nullptr);

    // The three offset setters share one signature, so member pointers can run them in turn. Each
    // call gets its own object because each setter keeps what it receives.
    for (auto setter : {&CapTrimmingType::setTrimmingOffset, &CapTrimmingType::setTrimmingOffsetHeight,
                        &CapTrimmingType::setTrimmingOffsetWidth}) {
        (trimming.*setter)(new CapDoubleType("offset"));
    }
    EXPECT_EQ(trimming.getTrimmingOffsetWidth()->getName(), "offset");
}

// The caller owns the result and has to delete it when a setter refuses it.
CapIntegerType *pageRanges(std::vector<std::pair<long, long>> ranges) {
    auto *cap = new CapIntegerType("insert-sheet-pages");
    for (const auto &r : ranges) cap->addRange(r.first, r.second);
    return cap;
}

// Pages and sheets exclude each other: once one is set, giving the other is refused with code 2,
// whichever came first.
TEST(CapInsertSheetTypeTest, PagesAndSheets) {
    CapInsertSheetType sheet;
    EXPECT_EQ(sheet.getName(), " ");
    EXPECT_EQ(sheet.getType(), EAttrType::INSERTSHEET_TYPE);
    sheet.setInsertSheetPages(nullptr);
    EXPECT_FALSE(sheet.isInterleaves());
    // The range 0 ~ -1 is what turns interleaving on; its upper bound is below its lower one.
    sheet.setInsertSheetPages(pageRanges({{0, -1}}));
    EXPECT_TRUE(sheet.isInterleaves());

    CapIntegerType *two = pageRanges({{1, 2}, {5, 6}});
    EXPECT_EQ(codeOf([&] { sheet.setInsertSheetPages(two); }), 2);
    // One range means that the component 0 ~ -1 is still in place after the refusal.
    EXPECT_EQ(sheet.getInsertSheetPages()->getRangeList().size(), 1u);
    delete two; // refused: still ours

    CapIntegerType *sheets = pageRanges({{1, 1}});
    EXPECT_EQ(codeOf([&] { sheet.setInsertSheetSheets(sheets); }), 2);
    delete sheets;
    // Null sheets are accepted even though pages are set, as they bring no conflict.
    EXPECT_EQ(codeOf([&] { sheet.setInsertSheetSheets(nullptr); }), 0);

    CapInsertSheetType bySheets;
    bySheets.setInsertSheetSheets(pageRanges({{1, 3}}));
    CapIntegerType *pages = pageRanges({{2, 4}});
    EXPECT_EQ(codeOf([&] { bySheets.setInsertSheetPages(pages); }), 2);
    delete pages;
    // An interleaving pages component is refused too, but the flag stays set.
    CapIntegerType *every = pageRanges({{0, -1}});
    EXPECT_EQ(codeOf([&] { bySheets.setInsertSheetPages(every); }), 2);
    EXPECT_TRUE(bySheets.isInterleaves());
    delete every;

    bySheets.setInsertSheetPosition(new CapIntegerType("insert-sheet-position"));
    bySheets.setInsertSheetPosition(new CapIntegerType("insert-sheet-position")); // first deleted
    bySheets.setInsertSheetContent(new CapIntegerType("insert-sheet-content"));
    bySheets.setInsertSheetCopies(new CapIntegerType("insert-sheet-copies"));
    bySheets.setInsertSheetMedia(new CapJtObjType("job-media"));
    EXPECT_EQ(bySheets.getInsertSheetCopies()->getName(), "insert-sheet-copies");
    EXPECT_EQ(bySheets.getInsertSheetMedia()->getName(), "job-media");
}

TEST(CapJtNamedFeatureTypeTest, OwnsTheFeature) {
    sheaf_int_object_s *feature = nullptr;
    // ASSERT stops the test here on failure, since the capability below needs a real feature.
    ASSERT_EQ(newNamedFeature(&feature, "velacrest:Stamp", "On"), 0);
    auto *cap = new CapJtNamedFeatureType(feature);
    // The name is fixed and does not come from the feature, so it cannot be used to tell two such
    // capabilities apart.
    EXPECT_EQ(cap->getName(), "dummy");
    EXPECT_EQ(cap->getType(), EAttrType::STRING_TYPE);
    // The type says STRING_TYPE, yet the object is no CapStringType. Code that casts by getType
    // alone would go wrong here.
    EXPECT_EQ(dynamic_cast<CapStringType *>(static_cast<CapAttribute *>(cap)), nullptr);
    EXPECT_EQ(cap->getJtNamedFeature(), feature);
    EXPECT_FALSE(cap->hasDefault());
    // An empty text still counts as a default; hasDefault depends on the call, not on the content.
    cap->setDefault("");
    EXPECT_TRUE(cap->hasDefault());
    EXPECT_EQ(cap->getDefault(), "");
    delete cap; // destroys the feature (ASan: no leak)
}

} // namespace
