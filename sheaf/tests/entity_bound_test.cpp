/*
 * entity_bound_test.cpp - documents whose internal entities expand to far
 * more text than the document holds are refused by the parser, the reader
 * and the file road alike, quickly and in little memory; small entities
 * read as the same document written out.
 */
#include "dom_test_support.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <testsupport/entity_documents.h>

#include <sheaf_ticket_io.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

using sheaf_test::ParsedDoc;
using testsupport::EntityDocument;

namespace {

const char kTicket[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<JDF ID=\"n1\" Type=\"Product\" JobID=\"@ATTR@\" Version=\"1.3\" Status=\"Waiting\">\n"
    "<ResourcePool/><ResourceLinkPool/>\n"
    "<Comment Name=\"Instructions\">@TEXT@</Comment>\n"
    "</JDF>\n";

/* The ticket read back, as written out; the code when reading failed. */
struct Read {
    parser_result_s result{};
    std::string written;
};

Read written(parser_result_s r, sheaf_int_object_s *ticket) {
    Read read{r, ""};
    if (r.code == 0 && ticket) {
        char *text = nullptr;
        if (writeJobTicketString(ticket, &text) == 0 && text) read.written = text;
        releaseJobTicketString(text);
    }
    if (ticket) destroy(ticket);
    return read;
}

Read fromString(const std::string &text) {
    sheaf_int_object_s *ticket = nullptr;
    parser_result_s r = newJobTicketInfoFromString(&ticket, text.c_str());
    return written(r, ticket);
}

Read fromFile(const std::string &text) {
    char path[] = "/tmp/sheaf-entities-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) return Read{parser_result_s{-1, 0, 0}, ""};
    close(fd);
    std::ofstream(path, std::ios::binary) << text;
    sheaf_int_object_s *ticket = nullptr;
    parser_result_s r = newJobTicketInfoFromURL(&ticket, path);
    std::remove(path);
    return written(r, ticket);
}

/* The parsed tree written out without its DOCTYPE, which the serialiser
 * keeps. */
Read parsed(const std::string &text) {
    ParsedDoc doc(text.c_str());
    if (doc.doc() && doc.doc()->getDoctype())
        doc.doc()->removeChild(doc.doc()->getDoctype())->release();
    char *body = doc.doc() ? writeJDFJobTicket(doc.doc()) : nullptr;
    Read read{doc.result(), body ? body : ""};
    releaseXMLBuffer(body);
    return read;
}

struct Road {
    const char *name;
    std::function<Read(const std::string &)> read;
};

const Road kRoads[] = {
    {"parser", parsed},
    {"reader from text", fromString},
    {"reader from file", fromFile},
};

TEST(EntityBound, LargeExpansionRefusedSmallEntitiesRead) {
    for (const Road &road : kRoads) {
        for (const EntityDocument &d : testsupport::entityDocuments(kTicket, "JDF")) {
            SCOPED_TRACE(std::string(road.name) + ": " + d.label);
            Read got;
            if (d.refused) {
                testsupport::expectQuickAndSmall([&] { got = road.read(d.text); });
                EXPECT_EQ(got.result.code, 7);
                EXPECT_GT(got.result.line, 0);
                EXPECT_GT(got.result.column, 0);
                continue;
            }
            got = road.read(d.text);
            Read plain = road.read(d.plain);
            ASSERT_EQ(plain.result.code, 0);
            EXPECT_EQ(got.result.code, 0);
            EXPECT_EQ(got.written, plain.written);
        }
    }
}

/* "<!DOCTYPE a [<!ENTITY e "...">]>\n<a>\n", the references, "</a>". */
std::string referencesOnLine3(std::size_t entitySize, int references) {
    std::string text = "<!DOCTYPE a [<!ENTITY e \"" + std::string(entitySize, 'x') + "\">]>\n<a>\n";
    for (int i = 0; i < references; ++i)
        text += "&e;";
    return text + "</a>";
}

TEST(EntityBound, RefusalNamesTheReferenceThatPassesTheBound) {
    struct Case {
        const char *label;
        std::size_t entitySize;
        int references;
        int column;
    };
    const Case cases[] = {
        // 100,638 bytes: a hundredfold is past 8 MiB, so the factor decides;
        // the 100th reference takes the text past 10,063,800.
        {"amplification", 100000, 200, 1 + 3 * 99},
        // 28,038 bytes: the 8,361st reference of 1,000 takes it past 8 MiB.
        {"activation threshold", 1000, 9000, 1 + 3 * 8360},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ParsedDoc doc(referencesOnLine3(c.entitySize, c.references).c_str());
        EXPECT_EQ(doc.result().code, 7);
        EXPECT_EQ(doc.result().line, 3);
        EXPECT_EQ(doc.result().column, c.column);
    }
    // One reference fewer than the bound reads.
    ParsedDoc below(referencesOnLine3(1000, 8360).c_str());
    EXPECT_EQ(below.result().code, 0);
}

} // namespace
