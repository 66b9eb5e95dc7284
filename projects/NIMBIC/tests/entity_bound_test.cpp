// entity_bound_test.cpp - the import refuses a ticket whose internal
// entities would expand to hundreds of MB as it refuses any text that is no
// ticket, quickly and in little memory; small entities import as the same
// ticket without them.
#include "import_fixture.h"

#include <gtest/gtest.h>
#include <testsupport/entity_documents.h>

#include <string>

using testsupport::EntityDocument;

namespace {

const char kTicket[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<JDF ID=\"n1\" Type=\"Product\" JobID=\"j1\" DescriptiveName=\"@ATTR@\" Version=\"1.3\" "
    "Status=\"Waiting\" xmlns=\"http://www.CIP4.org/JDFSchema_1_1\">\n"
    "<Comment Name=\"JobNote\">@TEXT@</Comment>\n"
    "<ResourcePool/><ResourceLinkPool/>\n"
    "</JDF>\n";

TEST(ImportEntityBound, LargeExpansionRefusedSmallEntitiesImported) {
    for (const EntityDocument &d : testsupport::entityDocuments(kTicket, "JDF")) {
        SCOPED_TRACE(d.label);
        nimbic_test::Imported got;
        if (d.refused) {
            testsupport::expectQuickAndSmall([&] { got = nimbic_test::importText(d.text); });
            EXPECT_FALSE(got.result);
            EXPECT_FALSE(got.failure.empty());
            continue;
        }
        got = nimbic_test::importText(d.text);
        const nimbic_test::Imported plain = nimbic_test::importText(d.plain);
        ASSERT_TRUE(plain.failure.empty()) << plain.failure;
        EXPECT_TRUE(got.failure.empty()) << got.failure;
        EXPECT_EQ(got.result, plain.result);
        EXPECT_TRUE(got.items == plain.items);
        EXPECT_EQ(got.records.size(), plain.records.size());
    }
}

} // namespace
