// A file of any bytes through the whole import: the importer either throws
// std::domain_error (no readable ticket) or returns, and the store then
// answers its items, special pages and unset items.
#include "JobTicketImportSetting.h"
#include "JobTicketImporter.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

using namespace nimbic_engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const std::string path = "/tmp/ticket_import_fuzz_" + std::to_string(::getpid()) + ".jdf";
    FILE *file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    static std::unique_ptr<JobTicketImporter> importer(JobTicketImporter::createObject(L""));
    JobTicketImportSetting store;
    const std::wstring widePath(path.begin(), path.end());
    try {
        importer->importJdfSetting(widePath.c_str(), &store, L"custompapersize1:mm:200:300;",
                                   nullptr, L"");
    } catch (const std::domain_error &) {
        // no readable ticket
    }
    int length = 0;
    store.getErrorPsdItemString(nullptr, length);
    store.getJobModifications();
    std::remove(path.c_str());
    return 0;
}
