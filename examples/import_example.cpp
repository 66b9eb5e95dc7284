// The import road of the print dialog: the job ticket the settings example
// wrote is read back through the importer into a fresh settings store, and
// the dialog's view of the result is printed: the dialog items that came
// back, the special pages, the items left unset and the result the dialog
// answers (0 all set, -1 some unset, -2 the import failed). Then every
// setting the settings example handed over (its example-settings.sent) is
// compared with what came back: it prints that all came back, or which did
// not.
#include <JobTicketImportSetting.h>
#include <JobTicketImporter.h>
#include <KeywordConverter.h>
#include <MagnificationMap.h>
#include <SpecialPagesType.h>
#include <StringUtl.h>
#include <sheaf.h>

#include "example_support.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

const char kUsage[] =
    "usage: import_example [--summary] [file]\n"
    "Reads a job ticket back through libnimbic's import into a fresh settings\n"
    "store and prints the dialog items and special pages that came back, the\n"
    "items left unset and the dialog's result (0 all set, -1 some unset, -2 the\n"
    "import failed). Then it compares every setting settings_example handed over\n"
    "(the list beside the ticket, file's name with .sent in place of its\n"
    "extension; none for a file whose extension is .sent) with what came back.\n"
    "Writes no file. Exit status 1 when the import failed, the list cannot be\n"
    "read or a setting of it did not come back.\n"
    "  --summary   counts in place of the listings\n"
    "  file        the job ticket read (default: example-settings.jdf in the build's\n"
    "              run folder, build/run beside build/examples/import_example)\n"
    "  -h, --help  this text\n";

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

// The settings example's list of what it handed over, compared with what
// came back; a page is found by its kind and its first item, the page it
// begins at. Returns how many settings did not come back, -1 when the list
// cannot be read. No path: a ticket named .sent has no list.
int compareWithSent(JobTicketImportSetting &store, const std::string &sentPath) {
    if (sentPath.empty()) {
        std::printf("no list of the settings sent for a ticket named .sent: nothing compared\n");
        return 0;
    }
    const auto unreadable = [&sentPath] {
        std::fprintf(stderr, "import_example: cannot read the list of the settings sent %s: %s\n",
                     sentPath.c_str(), example_support::systemError());
        return -1;
    };
    errno = 0;
    std::ifstream sent(sentPath);
    if (!sent) {
        if (errno != ENOENT) return unreadable();
        std::printf("no list of the settings sent at %s: nothing compared\n", sentPath.c_str());
        return 0;
    }
    struct Page {
        int kind;
        std::vector<std::pair<std::wstring, std::wstring>> items;
    };
    std::map<std::string, Page> pages;
    int lost = 0, compared = 0;
    std::string line;
    while (std::getline(sent, line)) {
        // A list whose lines end in CR LF compares as one ending in LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        if (line.back() == '\t') fields.push_back("");
        if (fields.size() == 3 && fields[0] == "job") {
            if (compared++ == 0) std::printf("compared with %s\n", sentPath.c_str());
            wchar_t value[JobTicketImportSetting::VALUE_BUFFER_SIZE] = {};
            const bool back = store.getImportItemSetting(toWideString(fields[1]).c_str(), value);
            if (back && narrow(value) == fields[2]) continue;
            ++lost;
            std::printf("  %-44s sent %s, came back %s\n", fields[1].c_str(), fields[2].c_str(),
                        back ? narrow(value).c_str() : "(not imported)");
        } else if (fields.size() == 5 && fields[0] == "page") {
            char *end = nullptr;
            const long kind = std::strtol(fields[1].c_str(), &end, 10);
            if (fields[1].empty() || *end != '\0' || kind < nimbic_engine::E_SP_EXCEPTION ||
                kind > nimbic_engine::E_SP_TABSTOCK)
                continue;
            Page &page = pages[fields[1] + "/" + fields[2]];
            page.kind = static_cast<int>(kind);
            page.items.emplace_back(toWideString(fields[3]), toWideString(fields[4]));
        }
    }
    // A folder opens as a file but gives a read error.
    if (sent.bad()) return unreadable();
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
            if (compared++ == 0) std::printf("compared with %s\n", sentPath.c_str());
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
    if (compared == 0)
        std::printf("the list %s names no settings: nothing compared\n", sentPath.c_str());
    else if (lost == 0)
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

// Why a ticket did not import: the file cannot be opened, or what libsheaf
// says of it.
std::string importFailure(const std::string &path) {
    errno = 0;
    if (std::FILE *file = std::fopen(path.c_str(), "r"))
        std::fclose(file);
    else
        return example_support::systemError();
    sheaf_int_object_s *ticket = nullptr;
    const parser_result_s r = newJobTicketInfoFromURL(&ticket, path.c_str());
    if (ticket != nullptr) destroy(ticket);
    if (r.code == SHEAF_OK) return "the importer refused it";
    return example_support::sheafReason(r.code) + " at line " + std::to_string(r.line) +
           ", column " + std::to_string(r.column);
}

} // namespace

int main(int argc, char **argv) {
    example_support::TicketArguments arguments;
    const int usage = example_support::ticketArguments(argc, argv, kUsage, toWideString, arguments);
    if (usage >= 0) return usage;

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
    const wchar_t *ticket = arguments.widePath.c_str();
    try {
        result = importer->importJdfSetting(ticket, store.get(), L"", nullptr, L"") ? 0 : -1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "import_example: cannot import %s: %s (%s)\n", arguments.path.c_str(),
                     importFailure(arguments.path).c_str(), e.what());
        std::printf("result %d\n", result);
        return 1;
    }
    std::printf("imported %s\n", arguments.path.c_str());
    if (arguments.summary) {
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
    return compareWithSent(*store, example_support::sentListPath(arguments.path)) == 0 ? 0 : 1;
}
