// One import converter run over a tree built by hand, with what it stored:
// the plain NIMBIC items in order, the special pages (back in NIMBIC terms,
// only what differs from a page's defaults) and the count of error items.
#ifndef NIMBIC_TESTS_CONVERTER_FIXTURE_H
#define NIMBIC_TESTS_CONVERTER_FIXTURE_H

#include "ErrorLogger.h"
#include "JobTicketImportSetting.h"
#include "JobTicketSetting.h"
#include "KeywordConverter.h"
#include "SheafAttrValTypes.h"

#include "import_fixture.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <memory>

#include <functional>
#include <string>
#include <vector>

namespace nimbic_test {

namespace V = SheafAttrValTypes;

template <class T>
JobObjectTree::TreeNodeBase *param(JobObjectTree::ObjectNode *parent, const char *name, const T &value) {
    return new JobObjectTree::ParamNode(name, new V::SheafValueContainer<T>(value), parent);
}

inline JobObjectTree::TreeNodeBase *text(JobObjectTree::ObjectNode *parent, const char *name,
                                         const std::string &value) {
    return param(parent, name, V::String(value.c_str(), 0, V::String::ABS_MAX_STR_LEN));
}

inline JobObjectTree::TreeNodeBase *number(JobObjectTree::ObjectNode *parent, const char *name, int value) {
    return param(parent, name, V::NumericVal<int>(value));
}

inline JobObjectTree::TreeNodeBase *length(JobObjectTree::ObjectNode *parent, const char *name,
                                           double value) {
    return param(parent, name, V::NumericVal<double>(value));
}

inline JobObjectTree::TreeNodeBase *pages(JobObjectTree::ObjectNode *parent, const char *name,
                                          std::int64_t lower, std::int64_t upper) {
    return param(parent, name, V::Range(lower, upper));
}

inline JobObjectTree::ObjectNode *object(JobObjectTree::ObjectNode *parent, const char *name) {
    return new JobObjectTree::ObjectNode(name, parent);
}

struct Converted {
    std::vector<std::string> items;
    std::vector<std::string> pages; // "kind: item=value ..." in the store's order
    unsigned int errors = 0;        // plain error items
    std::string log;                // the first error record, if any
    std::shared_ptr<nimbic_engine::JobTicketImportSetting> store;
    // The index of the page of that kind and range ("5-7"), or -1.
    int page(nimbic_engine::E_SPECIAL_PAGES_TYPE kind, const std::wstring &range) const {
        const int index = store->getSpecialPagesSetIndex(kind, range);
        return index < 0 ? -1 : index;
    }
};

inline std::vector<std::string> specialPages(nimbic_engine::JobTicketImportSetting &store) {
    using nimbic_engine::JobTicketImportSetting;
    std::vector<std::string> out;
    for (int kind = 0; kind <= 5; ++kind) {
        const auto type = static_cast<nimbic_engine::E_SPECIAL_PAGES_TYPE>(kind);
        JobTicketImportSetting::ItemMap defaults;
        JobTicketImportSetting::getDefaultMap(type, defaults);
        for (int index = 0; index < store.getAmountOfSpecialPagesSettings(type); ++index) {
            wchar_t *none = nullptr;
            int size = 0;
            store.getImportSpecialPagesSetting(type, index, none, size);
            std::wstring json(static_cast<std::size_t>(size > 0 ? size : 1), L'\0');
            wchar_t *buffer = &json[0];
            store.getImportSpecialPagesSetting(type, index, buffer, size);
            json.resize(json.find(L'\0'));
            std::string line = std::to_string(kind) + ":";
            for (const auto &entry : JobTicketImportSetting::convertJsonToMap(json)) {
                const auto preset = defaults.find(entry.first);
                if (preset != defaults.end() && preset->second == entry.second) continue;
                const auto item = varnholt_driver::KeywordConverter::toNimbicItemname(entry.first);
                if (!item) continue;
                const auto value =
                    varnholt_driver::KeywordConverter::toNimbicValue(entry.first, entry.second);
                line += " " + narrow(*item) + "=" + narrow(value.value_or(entry.second));
            }
            out.push_back(line);
        }
    }
    return out;
}

template <class Converter>
Converted convert(nimbic_engine::JobTicketSetting &ticket) {
    Converted out;
    out.store = std::make_shared<nimbic_engine::JobTicketImportSetting>();
    out.store->setObserver(new ItemRecorder(&out.items));
    // Re-armed, so that the run's first record shows.
    _errlogger.initEventSource(nullptr, nullptr, nullptr, nullptr, 0);
    testing::internal::CaptureStderr();
    Converter converter(&ticket, out.store.get());
    converter.convertJT2PSD();
    out.log = testing::internal::GetCapturedStderr();
    out.pages = specialPages(*out.store);
    out.errors = out.store->getErrorItemNumber();
    return out;
}

typedef std::vector<std::string> Lines;

// One case of a converter table: a tree, and what the converter stores.
struct ConverterCase {
    const char *what;
    std::function<void(JobObjectTree::ObjectNode *)> fill;
    Lines items;
    Lines pages;
    // Pages that must exist, by kind and range text ("5-7").
    std::vector<std::pair<nimbic_engine::E_SPECIAL_PAGES_TYPE, std::wstring>> keys = {};
    // A text the run's first error record holds; "" for no record; null unchecked.
    const char *logged = nullptr;
    // The plain error items; -1 unchecked.
    int errors = -1;
};

template <class Converter> void checkConversion(const ConverterCase &c) {
    nimbic_engine::JobTicketSetting ticket;
    c.fill(ticket.getRootNode().get());
    const Converted converted = convert<Converter>(ticket);
    EXPECT_EQ(converted.items, c.items) << c.what;
    EXPECT_EQ(converted.pages, c.pages) << c.what;
    for (const auto &key : c.keys)
        EXPECT_GE(converted.page(key.first, key.second), 0) << c.what << " " << narrow(key.second);
    if (c.logged != nullptr && *c.logged == '\0') {
        EXPECT_EQ(converted.log, "") << c.what;
    } else if (c.logged != nullptr) {
        EXPECT_NE(converted.log.find(c.logged), std::string::npos) << c.what << converted.log;
    }
    if (c.errors >= 0) {
        EXPECT_EQ(converted.errors, static_cast<unsigned int>(c.errors)) << c.what;
    }
}

} // namespace nimbic_test

#endif // NIMBIC_TESTS_CONVERTER_FIXTURE_H
