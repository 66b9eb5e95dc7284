// One import of a JDF text into a fresh settings store, as the dialog runs
// it, with every NIMBIC item the store received in order.
#ifndef NIMBIC_TESTS_IMPORT_FIXTURE_H
#define NIMBIC_TESTS_IMPORT_FIXTURE_H

#include "JobTicketImportSetting.h"
#include "JobTicketImporter.h"

#include "ticket_fixture.h"

#include <exception>
#include <list>
#include <string>
#include <vector>

namespace nimbic_test {

inline std::string narrow(const std::wstring &wide) {
    return std::string(wide.begin(), wide.end());
}

struct ItemRecorder : nimbic_engine::JTImportSettingObserverBase {
    std::vector<std::string> *seen;
    explicit ItemRecorder(std::vector<std::string> *s) : seen(s) {}
    void notifySetNimbicEvent(const std::wstring &item, const std::wstring &value) override {
        seen->push_back(narrow(item) + "=" + narrow(value));
    }
};

struct Imported {
    bool result = false;
    std::string failure;
    std::vector<std::string> items;
    std::list<nimbic_engine::JobTicketImportSetting::ModifyRecord> records;
};

inline Imported importText(const std::string &jdf, const wchar_t *customPaper = L"") {
    Imported out;
    TempTicket file(jdf);
    nimbic_engine::JobTicketImportSetting store;
    store.setObserver(new ItemRecorder(&out.items));
    nimbic_engine::JobTicketImporter importer(L"");
    try {
        out.result = importer.importJdfSetting(file.wide().c_str(), &store, customPaper, nullptr, L"");
    } catch (const std::exception &e) {
        out.failure = e.what();
    }
    out.records = store.getJobModifications();
    return out;
}

} // namespace nimbic_test

#endif // NIMBIC_TESTS_IMPORT_FIXTURE_H
