#include "JT2PSDConverterInsertion.h"
#include "JT2PSDConverterSeparation.h"
#include "MagnificationMap.h"

#include "converter_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace nimbic_test;
using JobObjectTree::ObjectNode;
using nimbic_engine::E_SP_BACKCOVER;
using nimbic_engine::E_SP_EXCEPTION;
using nimbic_engine::E_SP_FRONTCOVER;
using nimbic_engine::E_SP_INSERTION;
using nimbic_engine::E_SP_TABSTOCK;
typedef ConverterCase Case;

// Special pages show only what differs from the page's defaults (a blank
// cover is the default cover page); the keys say that a page exists.

template <class Converter> void check(const Case &c) {
    checkConversion<Converter>(c);
}

ObjectNode *sheet(ObjectNode *root, std::int64_t lower, std::int64_t upper, int content, int position) {
    ObjectNode *node = object(root, "job-insert-sheets");
    pages(node, "insert-sheet-pages", lower, upper);
    if (content >= 0) number(node, "insert-sheet-content", content);
    if (position >= 0) number(node, "insert-sheet-position", position);
    return node;
}

TEST(InsertionImport, SheetsAndBackCovers) {
    const Case cases[] = {
        {"blank front cover", [](ObjectNode *r) { sheet(r, 0, 0, 3, 2); },
         {"psp_samesettingsforbothsides=off"}, {"3:"},
         {{E_SP_FRONTCOVER, L"1-1"}}},
        {"booklet cover",
         [](ObjectNode *r) {
             sheet(r, 0, 0, 3, 2);
             text(r, "job-number-up-distribution", "Saddle");
         },
         {"bookbinding_cover=on"}, {}},
        {"blank back cover", [](ObjectNode *r) { sheet(r, -1, -1, 3, 1); },
         {"psp_samesettingsforbothsides=off"}, {"4:"},
         {{E_SP_BACKCOVER, L"-1--1"}}},
        {"insertion with copies",
         [](ObjectNode *r) { number(sheet(r, 4, 4, 0, 1), "insert-sheet-copies", 3); }, {},
         {"1: insert_papers=3 insert_position=after insert_page=5"}, {{E_SP_INSERTION, L"5-5"}}},
        {"cover content elsewhere is an insertion", [](ObjectNode *r) { sheet(r, 6, 6, 3, 1); }, {},
         {"1: insert_position=after insert_page=7"}},
        {"tab stock", [](ObjectNode *r) { object(sheet(r, 2, 2, 0, 2), "insert-sheet-marks"); }, {},
         {"5: insert_page=3"}, {{E_SP_TABSTOCK, L"3-3"}}},
        {"slip sheet after", [](ObjectNode *r) { sheet(r, 3, 3, 2, 2); },
         {"_slipsheet1_slipsheet=off", "_slipsheet1_slipsheet_print=on"}, {}},
        {"back cover range",
         [](ObjectNode *r) {
             ObjectNode *range = object(r, "job-page-ranges");
             pages(range, "page-range-pages", -2, -1);
             number(range, "page-range-sides", 5);
             ObjectNode *plain = object(r, "job-page-ranges");
             pages(plain, "page-range-pages", -2, -1);
             number(plain, "page-range-sides", 0);
         },
         {"psp_samesettingsforbothsides=off", "psp_samesettingsforbothsides=off"},
         {"4: back_cover_print=bothside"}, {{E_SP_BACKCOVER, L"-2--1"}}},
        {"nothing", [](ObjectNode *) {}, {}, {}},
    };
    for (const Case &c : cases)
        check<nimbic_engine::JT2PSDConverterInsertion>(c);
}

ObjectNode *separator(ObjectNode *root, int type, int amount) {
    ObjectNode *node = object(root, "job-separator-sheets");
    number(node, "separator-sheet-type", type);
    if (amount >= 0) number(node, "separator-sheet-amount", amount);
    return node;
}

TEST(SeparationImport, RulesAndExceptionPages) {
    nimbic_engine::MagnificationMap::getInstance(L"");
    const Case separations[] = {
        {"per job and per copy",
         [](ObjectNode *r) { separator(r, 2, -1); separator(r, 3, 2); },
         {"insertseparationsheet_percopies=2", "separation_perjob=on", "separation_percopy=on"}, {}},
        {"both off", [](ObjectNode *r) { separator(r, 4, -1); separator(r, 5, -1); },
         {"separation_perjob=off", "separation_percopy=off"}, {}},
        {"the later amount", [](ObjectNode *r) { separator(r, 3, 1); separator(r, 3, 4); },
         {"insertseparationsheet_percopies=4", "separation_percopy=on"}, {}},
        {"a job sheet at the end sets nothing", [](ObjectNode *r) { separator(r, 1, -1); }, {}, {}},
        {"a text amount loses every result",
         [](ObjectNode *r) {
             separator(r, 2, -1);
             text(separator(r, 3, -1), "separator-sheet-amount", "two");
         },
         {}, {}},
    };
    for (const Case &c : separations)
        check<nimbic_engine::JT2PSDConverterSeparation>(c);

    const auto range = [](ObjectNode *r, std::int64_t lower, std::int64_t upper, bool media) {
        ObjectNode *node = object(r, "job-page-ranges");
        pages(node, "page-range-pages", lower, upper);
        if (media) object(node, "page-range-media");
    };
    const Case exceptions[] = {
        {"closed range with media", [&](ObjectNode *r) { range(r, 2, 4, true); }, {},
         {"0: exception_pagerange_end=5 exception_pagerange_start=3"}, {{E_SP_EXCEPTION, L"3-5"}}},
        {"without media", [&](ObjectNode *r) { range(r, 2, 4, false); }, {}, {}},
        // An open exception (from page 3 to the end) stays one.
        {"open range", [&](ObjectNode *r) { range(r, 2, -1, true); }, {},
         {"0: exception_pagerange_end=-1 exception_pagerange_start=3"}, {{E_SP_EXCEPTION, L"3--1"}}},
        {"back cover range", [&](ObjectNode *r) { range(r, -2, -1, true); }, {}, {}},
    };
    for (const Case &c : exceptions)
        check<nimbic_engine::JT2PSDConverterException>(c);
}

} // namespace
