// The import's result and its error array: settings left unset in the job,
// on a special page or by a failing converter fail the import, and the
// array names every item the dialog can name.
#include "JobTicketImportSetting.h"
#include "JobTicketImporter.h"

#include "import_fixture.h"
#include "import_result_tickets.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using nimbic_engine::E_SP_CHAPTER;
using nimbic_engine::E_SP_EXCEPTION;
using nimbic_engine::E_SP_TABSTOCK;
using nimbic_engine::JobTicketImportSetting;
using nimbic_test::narrow;
using nimbic_test::TicketBuilder;

// The error array's text, "" when the store gives none.
std::string errorArray(JobTicketImportSetting &store) {
    int length = 0;
    store.getErrorPsdItemString(nullptr, length);
    if (length < 1) return "";
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    store.getErrorPsdItemString(&text[0], length);
    text.resize(text.find(L'\0'));
    return narrow(text);
}

TEST(ImportResult, UnsetItemsOfTheJobAndOfSpecialPagesFailTheImport) {
    nimbic_engine::MagnificationMap::getInstance(L"");
    const struct {
        const char *what;
        std::function<void(TicketBuilder &)> fill;
        bool withheld; // the converters find no magnification list
        bool result;
        const char *errors;
    } cases[] = {
        {"clean", [](TicketBuilder &) {}, false, true, ""},
        {"unknown tray", nimbic_test::unknownTray, false, false, R"(["standardpages_inputtray"])"},
        {"exception anchored Right/Top", nimbic_test::exceptionAnchoredRightTop, false, false,
         R"(["sp_exception_shiftimage"])"},
        {"one of each",
         [](TicketBuilder &t) {
             nimbic_test::unknownTray(t);
             nimbic_test::exceptionAnchoredRightTop(t);
         },
         false, false, R"(["standardpages_inputtray","sp_exception_shiftimage"])"},
        {"failing converter", nimbic_test::exceptionImageShift, true, false, ""},
    };
    for (const auto &c : cases) {
        TicketBuilder ticket;
        c.fill(ticket);
        ASSERT_EQ(ticket.status(), 0) << c.what;
        nimbic_test::TempTicket file(ticket.jdf());
        JobTicketImportSetting store;
        nimbic_engine::JobTicketImporter importer(L"");
        bool result = !c.result;
        {
            std::unique_ptr<nimbic_test::WithheldMagnification> withheld;
            if (c.withheld) withheld.reset(new nimbic_test::WithheldMagnification);
            testing::internal::CaptureStderr();
            result = importer.importJdfSetting(file.wide().c_str(), &store, L"", nullptr, L"");
            testing::internal::GetCapturedStderr();
        }
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(errorArray(store), c.errors) << c.what;
    }
}

TEST(ImportResult, PageItemsFollowTheJobsOnceEach) {
    JobTicketImportSetting store;
    store.setErrorItemNimbic(L"outputtray");
    store.setErrorItemNimbic(L"outputtray");
    store.setErrorSpecialPagesItem(E_SP_TABSTOCK, L"2", L"2", L"tab_x_align");
    store.setErrorSpecialPagesItem(E_SP_EXCEPTION, L"3", L"5", L"exception_duplex");
    store.setErrorSpecialPagesItem(E_SP_EXCEPTION, L"7", L"7", L"exception_duplex");
    store.setErrorSpecialPagesItem(E_SP_CHAPTER, L"1", L"2", L"outputtray");
    // The job's own list keeps its repeats; a page's item that the job or an
    // earlier page named is not named again.
    EXPECT_EQ(
        errorArray(store),
        R"(["outputtray","outputtray","sp_exception_duplex","psp_tabstock_position_horizontal"])");
    EXPECT_EQ(store.getErrorItemNumber(), 2u);
    store.clearData();
    EXPECT_EQ(errorArray(store), "");
}

} // namespace
