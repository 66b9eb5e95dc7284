// The import road of the print dialog: the job ticket the settings example
// wrote is read back through the importer into a fresh settings store, and
// the dialog's view of the result is printed: the dialog items that came
// back, the special pages, the items left unset and the result the dialog
// answers (0 all set, -1 some unset, -2 the import failed). Then every
// setting the settings example handed over (its example-settings.sent) is
// compared with what came back: it prints that all came back, or which did
// not.
//
// usage: import_example [--summary] [file]   (default: example-settings.jdf beside the
// build directory that holds this program, e.g. build/example-settings.jdf)
#include <JobTicketImportSetting.h>
#include <JobTicketImporter.h>
#include <KeywordConverter.h>
#include <MagnificationMap.h>
#include <SpecialPagesType.h>

#include "example_support.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nimbic_engine::JobTicketImportSetting;

using example_support::narrow;

// What came back, as the dialog reads it: item by item of its own names.
void printItems(JobTicketImportSetting &store) {
    std::printf("dialog items\n");
    for (const auto &entry : varnholt_driver::KeywordConverter::mapItemnamePsd2Nimbic()) {
        wchar_t value[JobTicketImportSetting::VALUE_BUFFER_SIZE] = {};
        if (store.getImportItemSetting(entry.first.c_str(), value))
            std::printf("  %-44s %s\n", narrow(entry.first).c_str(), narrow(value).c_str());
    }
}

void printSpecialPages(JobTicketImportSetting &store) {
    std::printf("special pages\n");
    for (int kind = nimbic_engine::E_SP_EXCEPTION; kind <= nimbic_engine::E_SP_TABSTOCK; ++kind) {
        const auto type = static_cast<nimbic_engine::E_SPECIAL_PAGES_TYPE>(kind);
        for (int index = 0; index < store.getAmountOfSpecialPagesSettings(type); ++index) {
            wchar_t *none = nullptr;
            int length = 0;
            store.getImportSpecialPagesSetting(type, index, none, length);
            std::wstring json(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
            wchar_t *buffer = &json[0];
            store.getImportSpecialPagesSetting(type, index, buffer, length);
            std::printf("  %s\n", narrow(json.c_str()).c_str());
        }
    }
}

// One imported special page's items, or an empty map.
std::map<std::wstring, std::wstring> pageItems(JobTicketImportSetting &store,
                                               nimbic_engine::E_SPECIAL_PAGES_TYPE kind, int index) {
    wchar_t *none = nullptr;
    int length = 0;
    if (!store.getImportSpecialPagesSetting(kind, index, none, length) || length <= 0) return {};
    std::wstring json(static_cast<std::size_t>(length), L'\0');
    wchar_t *buffer = &json[0];
    store.getImportSpecialPagesSetting(kind, index, buffer, length);
    return JobTicketImportSetting::convertJsonToMap(json.c_str());
}

std::wstring wide(const std::string &text) {
    return std::wstring(text.begin(), text.end());
}

// The settings example's list of what it handed over, compared with what
// came back; a page is found by its kind and its first item, the page it
// begins at. Returns how many settings did not come back.
int compareWithSent(JobTicketImportSetting &store, const std::string &sentPath) {
    std::ifstream sent(sentPath);
    if (!sent) return 0;
    struct Page {
        int kind;
        std::vector<std::pair<std::wstring, std::wstring>> items;
    };
    std::map<std::string, Page> pages;
    int lost = 0, compared = 0;
    std::string line;
    while (std::getline(sent, line)) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        if (line.back() == '\t') fields.push_back("");
        if (fields.size() == 3 && fields[0] == "job") {
            ++compared;
            wchar_t value[JobTicketImportSetting::VALUE_BUFFER_SIZE] = {};
            const bool back = store.getImportItemSetting(wide(fields[1]).c_str(), value);
            if (back && narrow(value) == fields[2]) continue;
            ++lost;
            std::printf("  %-44s sent %s, came back %s\n", fields[1].c_str(), fields[2].c_str(),
                        back ? narrow(value).c_str() : "(not imported)");
        } else if (fields.size() == 5 && fields[0] == "page") {
            Page &page = pages[fields[1] + "/" + fields[2]];
            page.kind = std::stoi(fields[1]);
            page.items.emplace_back(wide(fields[3]), wide(fields[4]));
        }
    }
    for (const auto &entry : pages) {
        const Page &page = entry.second;
        const auto kind = static_cast<nimbic_engine::E_SPECIAL_PAGES_TYPE>(page.kind);
        std::map<std::wstring, std::wstring> found;
        for (int i = 0; i < store.getAmountOfSpecialPagesSettings(kind); ++i) {
            std::map<std::wstring, std::wstring> items = pageItems(store, kind, i);
            const auto first = items.find(page.items.front().first);
            if (first != items.end() && first->second == page.items.front().second) found = items;
        }
        for (const auto &item : page.items) {
            ++compared;
            const auto back = found.find(item.first);
            if (back != found.end() && back->second == item.second) continue;
            ++lost;
            std::printf("  %s page %s: %-30s sent %s, came back %s\n",
                        narrow(JobTicketImportSetting::getTypeString(kind)).c_str(),
                        narrow(page.items.front().second).c_str(), narrow(item.first).c_str(),
                        narrow(item.second).c_str(),
                        back != found.end() ? narrow(back->second).c_str() : "(not imported)");
        }
    }
    if (lost == 0)
        std::printf("all %d settings sent came back\n", compared);
    else
        std::printf("%d of %d settings sent did not come back\n", lost, compared);
    return lost;
}

void printUnset(JobTicketImportSetting &store) {
    int length = 0;
    store.getErrorPsdItemString(nullptr, length);
    std::wstring text(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
    store.getErrorPsdItemString(&text[0], length);
    std::printf("unset items %s\n", length > 0 ? narrow(text.c_str()).c_str() : "[]");
}

} // namespace

int main(int argc, char **argv) {
    // "--summary" first: counts instead of the listings.
    const bool summary = argc > 1 && std::string(argv[1]) == "--summary";
    if (summary) {
        --argc;
        ++argv;
    }
    const std::string path = argc > 1 ? argv[1] : example_support::defaultSettingsTicket(argv[0]);
    const std::wstring widePath(path.begin(), path.end());

    // The dialog hands over the same magnification list it exported with.
    nimbic_engine::MagnificationMap::getInstance(
        L"copies:0;booklet_creepoffset_mm:1;trimming_cutedge_mm:1;");
    std::unique_ptr<JobTicketImportSetting> store(JobTicketImportSetting::createObject());
    std::unique_ptr<nimbic_engine::JobTicketImporter> importer(
        nimbic_engine::JobTicketImporter::createObject(L""));
    if (!store || !importer) {
        std::fprintf(stderr, "the importer could not be made\n");
        return 1;
    }
    int result = -2;
    try {
        result = importer->importJdfSetting(widePath.c_str(), store.get(), L"", nullptr, L"") ? 0 : -1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "importing %s failed: %s\n", path.c_str(), e.what());
    }
    std::printf("imported %s\n", path.c_str());
    if (summary) {
        int items = 0, pages = 0;
        for (const auto &entry : varnholt_driver::KeywordConverter::mapItemnamePsd2Nimbic()) {
            wchar_t value[JobTicketImportSetting::VALUE_BUFFER_SIZE] = {};
            if (store->getImportItemSetting(entry.first.c_str(), value)) ++items;
        }
        for (int kind = nimbic_engine::E_SP_EXCEPTION; kind <= nimbic_engine::E_SP_TABSTOCK; ++kind)
            pages += store->getAmountOfSpecialPagesSettings(
                static_cast<nimbic_engine::E_SPECIAL_PAGES_TYPE>(kind));
        std::printf("%d dialog items and %d special pages came back\n", items, pages);
    } else {
        printItems(*store);
        printSpecialPages(*store);
    }
    printUnset(*store);
    std::printf("result %d\n", result);
    if (result == -2) return 1;
    const std::string sentPath = example_support::sentListPath(path);
    std::printf("compared with %s\n", sentPath.c_str());
    compareWithSent(*store, sentPath);
    return 0;
}
