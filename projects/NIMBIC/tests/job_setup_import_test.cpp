#include "JT2PSDConverterJobSetup.h"

#include "converter_fixture.h"
#include "import_fixture.h"
#include "ticket_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using nimbic_test::Imported;
using nimbic_test::TicketBuilder;

// The job setup alone over the ticket the builder writes.
Imported importTicket(TicketBuilder &ticket, const std::function<std::string(std::string)> &edit = {}) {
    nimbic_test::TempTicket file(edit ? edit(ticket.jdf()) : ticket.jdf());
    nimbic_engine::JobTicketSetting parsed(file.wide().c_str());
    const nimbic_test::Converted converted =
        nimbic_test::convert<nimbic_engine::JT2PSDConverterJobSetup>(parsed);
    Imported out;
    out.result = converted.errors == 0;
    out.items = converted.items;
    out.records = converted.store->getJobModifications();
    return out;
}

sheaf_int_object_s *banner(int type) {
    sheaf_int_object_s *sheet = nullptr;
    newBannerSheet(&sheet, type);
    return sheet;
}

sheaf_int_object_s *retain(int action) {
    sheaf_int_object_s *object = nullptr;
    newRetain(&object, action);
    return object;
}

sheaf_int_object_s *contact(int type, const char *company) {
    sheaf_int_object_s *object = nullptr;
    newContactInfo(&object);
    sheaf_int_attr_s *types = nullptr;
    newAttribute(&types, "contact-info-types", VT_INTEGER_LIST, &type);
    set(object, types);
    destroyAttribute(types);
    setStringAttribute(object, "contact-info-company", company);
    return object;
}

// The rule items of the job setup, without the copies and pages every ticket gives.
std::vector<std::string> ruleItems(const Imported &imported) {
    std::vector<std::string> items;
    for (const std::string &item : imported.items)
        if (item.rfind("copies_type", 0) != 0 && item.rfind("numcopies", 0) != 0 &&
            item.rfind("page_range_set", 0) != 0 && item.rfind("ppr_range", 0) != 0)
            items.push_back(item);
    return items;
}

TEST(JobSetupImport, Rules) {
    struct Case {
        const char *what;
        std::function<void(TicketBuilder &)> fill;
        std::vector<std::string> items;
        std::function<std::string(std::string)> edit = {};
    } const cases[] = {
        {"nothing", [](TicketBuilder &) {}, {"use_authentication=off"}},
        {"header and trailer",
         [](TicketBuilder &t) { t.objects("job-banner-sheets", {banner(2), banner(1)}); },
         {"bannerpageprint=beginandend", "use_authentication=off"}},
        {"noop", [](TicketBuilder &t) { t.object("job-banner-sheets", banner(3)); },
         {"bannerpageprint=off", "use_authentication=off"}},
        // libsheaf's writer writes a NoOp sheet alone; the reader takes both.
        {"noop and header", [](TicketBuilder &t) { t.object("job-banner-sheets", banner(3)); },
         {"bannerpageprint=begin", "use_authentication=off"},
         [](std::string jdf) {
             const std::string noop = "velacrest:NoOp=\"true\"/>";
             return nimbic_test::replaced(
                 jdf, noop,
                 noop + "\n<InsertSheet SheetType=\"JobSheet\" SheetUsage=\"Header\" "
                        "velacrest:BannerSheet=\"true\"/>");
         }},
        {"trailer alone", [](TicketBuilder &t) { t.object("job-banner-sheets", banner(1)); },
         {"use_authentication=off"}},
        {"banner text", [](TicketBuilder &t) { t.text("job-banner-page-text", "hello"); },
         {"job_banner_info=hello", "use_authentication=off"}},
        {"login and password",
         [](TicketBuilder &t) {
             t.text("job-authentication-login-name", "ann").text("job-authentication-password", "pw");
         },
         {"use_authentication=on", "authentication_name=ann", "authentication_pass=pw"}},
        {"password alone", [](TicketBuilder &t) { t.text("job-authentication-password", "pw"); },
         {"use_authentication=off", "authentication_pass=pw"}},
        {"hold", [](TicketBuilder &t) { t.integer("job-hold", 1).integer("job-hold-action", 1).object("job-retain", retain(0)); },
         {"use_authentication=off", "job_input_mode=hold"}},
        {"hold forever",
         [](TicketBuilder &t) { t.integer("job-hold", 1).integer("job-hold-action", 1).object("job-retain", retain(2)); },
         {"use_authentication=off", "job_input_mode=hold_forever"}},
        {"print and hold forever",
         [](TicketBuilder &t) { t.integer("job-hold", 0).integer("job-hold-action", 6).object("job-retain", retain(2)); },
         {"use_authentication=off", "job_input_mode=print_and_hold_forever"}},
        {"rip and hold", [](TicketBuilder &t) { t.integer("job-hold", 0).integer("job-hold-action", 5); },
         {"use_authentication=off", "job_input_mode=rip_and_hold"}},
        {"hold forever before print", [](TicketBuilder &t) { t.integer("job-hold", 0).integer("job-hold-action", 2); },
         {"use_authentication=off"}},
        {"properties",
         [](TicketBuilder &t) {
             t.text("job-name", "report").text("job-created-by", "bob")
                 .object("job-contact-info", contact(1, "ACME"))
                 .texts("job-comments", {"c1", "c2", "c3"});
         },
         {"use_authentication=off", "job_name=report", "job_recipient_name=ACME",
          "job_user_name=bob", "job_comment1=c1", "job_comment2=c2"}},
        {"contact of another type", [](TicketBuilder &t) { t.object("job-contact-info", contact(2, "ACME")); },
         {"use_authentication=off"}},
    };
    for (const Case &c : cases) {
        TicketBuilder ticket;
        c.fill(ticket);
        ASSERT_EQ(ticket.status(), 0) << c.what;
        const Imported imported = importTicket(ticket, c.edit);
        EXPECT_TRUE(imported.result) << c.what;
        EXPECT_EQ(ruleItems(imported), c.items) << c.what;
    }
}

TEST(JobSetupImport, CopiesPagesRecordsAndWriteOrder) {
    TicketBuilder ticket;
    ticket.integer("job-copies", 5).ranges("job-process-pages", {{0, 4}, {9, 9}})
        .text("job-name", "report").text("job-created-by", "bob");
    sheaf_int_date_time_s *when = nullptr;
    newDateTime(&when, 10, 0, 0, 5, 1, 2014, 9);
    setDateTimeAttribute(ticket.job(), "job-create-date-time", when);
    ASSERT_EQ(ticket.status(), 0);
    const Imported imported = importTicket(ticket);
    EXPECT_EQ(imported.items,
              (std::vector<std::string>{"use_authentication=off", "job_name=report", "job_user_name=bob",
                                        "copies_type=off", "numcopies=5",
                                        "page_range_set=printselection", "ppr_range=1-5,10"}));
    ASSERT_FALSE(imported.records.empty());
    const auto &created = imported.records.front();
    EXPECT_EQ(created.attribute, "Create");
    EXPECT_EQ(created.modifiedBy, "bob");
    EXPECT_EQ(created.time, "2014-05-01T10:00:00+09:00");
    EXPECT_EQ(created.modificationType, 1);
}

} // namespace
