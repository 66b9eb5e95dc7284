// The import road of the print dialog: the job ticket the settings example
// wrote is read back through the importer into a fresh settings store, and
// the dialog's view of the result is printed: the dialog items that came
// back, the special pages, the items left unset and the result the dialog
// answers (0 all set, -1 some unset, -2 the import failed).
//
// usage: import_example [file]   (default: example-settings.jdf beside the
// build directory that holds this program, e.g. build/example-settings.jdf)
#include <JobTicketImportSetting.h>
#include <JobTicketImporter.h>
#include <KeywordConverter.h>
#include <MagnificationMap.h>
#include <SpecialPagesType.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

namespace {

using nimbic_engine::JobTicketImportSetting;

/* build/examples/import_example -> build/example-settings.jdf */
std::string defaultPath(const std::string &program) {
    const std::size_t slash = program.rfind('/');
    const std::string examples = slash == std::string::npos ? "." : program.substr(0, slash);
    const std::size_t up = examples.rfind('/');
    const std::string build = up == std::string::npos ? ".." : examples.substr(0, up);
    return build + "/example-settings.jdf";
}

std::string narrow(const std::wstring &text) {
    std::string out;
    for (wchar_t c : text)
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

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

void printUnset(JobTicketImportSetting &store) {
    int length = 0;
    store.getErrorPsdItemString(nullptr, length);
    std::wstring text(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
    store.getErrorPsdItemString(&text[0], length);
    std::printf("unset items %s\n", length > 0 ? narrow(text.c_str()).c_str() : "[]");
}

} // namespace

int main(int argc, char **argv) {
    const std::string path = argc > 1 ? argv[1] : defaultPath(argv[0]);
    const std::wstring widePath(path.begin(), path.end());

    // The dialog hands over the same magnification list it exported with.
    nimbic_engine::MagnificationMap::getInstance(L"copies:0;booklet_creepoffset_mm:1;");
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
    printItems(*store);
    printSpecialPages(*store);
    printUnset(*store);
    std::printf("result %d\n", result);
    return result == -2 ? 1 : 0;
}
