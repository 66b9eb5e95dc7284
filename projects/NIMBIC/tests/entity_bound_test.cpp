// entity_bound_test.cpp - the import refuses a ticket whose internal
// entities would expand to hundreds of MB as it refuses any text that is no
// ticket, quickly and in little memory; small entities import as the same
// ticket without them.
#include "import_fixture.h"

#include <gtest/gtest.h>
#include <testsupport/entity_documents.h>

#include <chrono>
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

// Generous beside the few milliseconds a refusal takes.
constexpr auto kTimeLimit = std::chrono::seconds(5);
constexpr long kMemoryLimitKb = 64 * 1024;

TEST(ImportEntityBound, LargeExpansionRefusedSmallEntitiesImported) {
    for (const EntityDocument &d : testsupport::entityDocuments(kTicket, "JDF")) {
        SCOPED_TRACE(d.label);
        testsupport::PeakMemoryGrowth memory;
        const auto start = std::chrono::steady_clock::now();
        const nimbic_test::Imported got = nimbic_test::importText(d.text);
        const auto took = std::chrono::steady_clock::now() - start;
        if (d.refused) {
            EXPECT_FALSE(got.result);
            EXPECT_FALSE(got.failure.empty());
            EXPECT_LT(took, kTimeLimit);
            if (memory.available()) {
                EXPECT_LT(memory.kilobytes(), kMemoryLimitKb);
            }
            continue;
        }
        const nimbic_test::Imported plain = nimbic_test::importText(d.plain);
        ASSERT_TRUE(plain.failure.empty()) << plain.failure;
        EXPECT_TRUE(got.failure.empty()) << got.failure;
        EXPECT_EQ(got.result, plain.result);
        EXPECT_TRUE(got.items == plain.items);
        EXPECT_EQ(got.records.size(), plain.records.size());
    }
}

} // namespace
