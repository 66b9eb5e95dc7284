// entity_bound_test.cpp - JMF messages and DevCaps documents whose internal
// entities would expand to hundreds of MB are refused as malformed text,
// quickly and in little memory; small entities read as the same document
// without them.
#include "DeviceCap.h"
#include "DeviceCapFactory.h"
#include "Jmf.h"
#include "JmfFactory.h"
#include "jmf_test_support.h"

#include <gtest/gtest.h>
#include <testsupport/entity_documents.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

using ferrix_test::codeOf;
using testsupport::EntityDocument;

namespace {

const char kJmf[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<JMF SenderID=\"@ATTR@\" Version=\"1.3\">"
    "<Comment Name=\"velacrest:ApiVersion\">1.0</Comment>"
    "<Response Type=\"QueueStatus\" ReturnCode=\"0\"><Comment>@TEXT@</Comment></Response>"
    "</JMF>\n";

const char kDeviceCap[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<DeviceCap><Comment Name=\"velacrest:ApiVersion\" Agent=\"@ATTR@\">@TEXT@</Comment>"
    "<DevCaps Name=\"Media\"><DevCap DevNS=\"urn:velacrest:media-catalog\" Name=\"Plain\">"
    "<EnumerationState Name=\"HoleType\" AllowedValueList=\"R4-generic\" "
    "DefaultValue=\"R4-generic\"/></DevCap></DevCaps></DeviceCap>\n";

// What a reader made of a text: the code of its exception and the text it
// writes back.
struct Read {
    int code = 0;
    std::string written;
};

// The serialiser keeps the DOCTYPE; the rest must match.
std::string withoutDoctype(std::string text) {
    const std::size_t start = text.find("<!DOCTYPE");
    const std::size_t end = text.find("]>", start);
    if (start != std::string::npos && end != std::string::npos) text.erase(start, end + 2 - start);
    return text;
}

Read jmf(const std::string &text) {
    Read read;
    JmfFactory factory{"host"};
    read.code = codeOf([&] {
        std::unique_ptr<Jmf> root(factory.newJmf(text.c_str()));
        read.written = withoutDoctype(root->toStr());
    });
    return read;
}

std::string devCapText(DeviceCap &cap) {
    const char *version = cap.getDevCapAPIVersion();
    return std::string(version ? version : "") + "\n" + cap.toString(false);
}

Read deviceCap(const std::string &text) {
    Read read;
    read.code = codeOf([&] {
        DeviceCap cap(text);
        read.written = devCapText(cap);
    });
    return read;
}

// The factory's roads answer null for a text they refuse.
Read deviceCapFromStream(const std::string &text) {
    std::stringstream stream(text);
    DeviceCapFactory factory;
    std::unique_ptr<DeviceCap> cap(factory.newDeviceCap(stream));
    Read read;
    if (cap) {
        read.written = devCapText(*cap);
    } else {
        read.code = 1;
    }
    return read;
}

struct Road {
    const char *name;
    const char *templateText;
    const char *root;
    std::function<Read(const std::string &)> read;
};

TEST(FerrixEntityBound, LargeExpansionRefusedSmallEntitiesRead) {
    const Road roads[] = {
        {"JMF reader", kJmf, "JMF", jmf},
        {"DevCaps reader", kDeviceCap, "DeviceCap", deviceCap},
        {"DevCaps reader from a stream", kDeviceCap, "DeviceCap", deviceCapFromStream},
    };
    for (const Road &road : roads) {
        for (const EntityDocument &d : testsupport::entityDocuments(road.templateText, road.root)) {
            SCOPED_TRACE(std::string(road.name) + ": " + d.label);
            Read got;
            if (d.refused) {
                testsupport::expectQuickAndSmall([&] { got = road.read(d.text); });
                EXPECT_EQ(got.code, 1); // the code of any malformed text
                continue;
            }
            got = road.read(d.text);
            Read plain = road.read(d.plain);
            ASSERT_EQ(plain.code, 0);
            EXPECT_EQ(got.code, 0);
            EXPECT_TRUE(got.written == plain.written) << got.written.substr(0, 400) << "\nversus\n"
                                                      << plain.written.substr(0, 400);
        }
    }
}

} // namespace
