// Texts the XML cannot hold: through the factory's builders and toStr, the
// XML layer and the DevCaps writer they fail with JtRuntimeException code 1,
// never with an exception of the XML library and never as an empty value.
#include "ferrix.h"
#include "jmf_test_support.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>

#include <functional>
#include <memory>
#include <string>

namespace {

using ferrix_test::codeOf;

// what only labels failure messages, because several of these texts cannot be printed legibly.
struct Text {
    const char *text;
    const char *what;
};

// XML 1.0 allows no character below U+0020 except tab, line feed and carriage return, and it
// excludes U+FFFE, U+FFFF and surrogates. "\xED\xA0\x80" would decode to U+D800, half of a pair.
// The first literal is split because a hex escape takes every hex digit that follows, so "\x01b"
// would be one character.
const Text UNWRITABLE[] = {
    {"a\x01"
     "b",
     "control character"},
    {"\x1B[0m", "escape"},
    {"line\x0B", "vertical tab"},
    {"\x1F", "unit separator"},
    {"\xEF\xBF\xBE", "U+FFFE"},
    {"end\xEF\xBF\xBF", "U+FFFF"},
    {"\xED\xA0\x80", "unpaired high surrogate"},
    {"x\xED\xBF\xBFy", "unpaired low surrogate"},
    {"\xED\xA0\xBD\xED\xB8\x80", "surrogate pair encoded unit by unit"},
    {"\xFF", "byte that is no UTF-8"},
    {"\xC0\xAF", "overlong form"},
};

// None of these holds a character that XML escapes, such as & or <, so each must turn up byte for
// byte in the output.
const Text WRITABLE[] = {
    {"printer.local", "ASCII"},
    {"a\x7F"
     "b",
     "DEL, which XML allows"},
    {"\xE6\x97\xA5\xE6\x9C\xAC", "BMP characters"},
    {"\xF0\x9F\x96\xA8", "a character beyond the BMP"},
    {"\xEF\xBF\xBD", "U+FFFD"},
};

// One builder that takes a text, and the text of what it built.
struct Builder {
    const char *name;
    // Returns the serialised text, so a refusal while building and one while writing both surface
    // from the same call.
    std::function<std::string(JmfFactory &, const std::string &)> write;
};

// Takes ownership of made, which is deleted even when toStr throws.
template <typename T> std::string written(T *made) {
    std::unique_ptr<T> object(made);
    return object->toStr();
}

const Builder BUILDERS[] = {
    {"sender id",
     [](JmfFactory &, const std::string &text) {
         // The text enters through the constructor here, so this builder needs a factory of its
         // own and ignores the shared one.
         JmfFactory own(text);
         return written(own.newJmf(own.newMessageQueryDevCap()));
     }},
    {"message in a JMF",
     [](JmfFactory &f, const std::string &text) {
         return written(f.newJmf(f.newMessageCommandAbortJob(text)));
     }},
    {"DeleteJob",
     [](JmfFactory &f, const std::string &text) {
         return written(f.newMessageCommandDeleteJob(text));
     }},
    {"SubmitNewJob",
     [](JmfFactory &f, const std::string &text) {
         return written(f.newMessageCommandSubmitNewJob(text));
     }},
    {"KnownDevices query",
     [](JmfFactory &f, const std::string &text) { return written(f.newMessageQueryDevCap(text)); }},
    {"unknown command",
     [](JmfFactory &f, const std::string &text) {
         return written(f.newMessageResponseUnknownCommand(text));
     }},
    {"QueueEntry",
     [](JmfFactory &f, const std::string &text) {
         return written(f.newQueueEntry(text.c_str(), EQueueEntryStatus::WAITING));
     }},
    {"DeviceFilter",
     [](JmfFactory &f, const std::string &text) { return written(f.newDevFilter(text.c_str())); }},
    {"Comment",
     [](JmfFactory &f, const std::string &text) {
         return written(f.newCommentDescription(text.c_str()));
     }},
    {"Subscription",
     [](JmfFactory &f, const std::string &text) {
         return written(f.newSubscription(text.c_str()));
     }},
};

class UnwritableText : public ::testing::Test {
  protected:
    // The sender id is plain ASCII, so a refusal comes from the text under test.
    JmfFactory factory{"printer1"};
};

TEST_F(UnwritableText, BuildersRefuseToWriteWithCodeOne) {
    for (const Builder &builder : BUILDERS) {
        for (const Text &bad : UNWRITABLE)
            EXPECT_EQ(codeOf([&] { builder.write(factory, bad.text); }),
                      JtRuntimeException::SHEAF_INVALID_REQUEST)
                << builder.name << ": " << bad.what;
        for (const Text &good : WRITABLE) {
            // Stays empty if the builder throws, so the search below fails as well.
            std::string text;
            EXPECT_EQ(codeOf([&] { text = builder.write(factory, good.text); }), 0)
                << builder.name << ": " << good.what;
            // Searching for the raw bytes also rules out numeric character references in place of
            // the characters.
            EXPECT_NE(text.find(good.text), std::string::npos) << builder.name << ": " << text;
        }
    }
}

// The code of what action throws on a new document's root, serialised after.
int codeOnNewDocument(const std::function<void(XMLUtil::DOMElement *)> &action) {
    // newElement creates the owning document too, which is why the end of this function releases
    // the document and not the element.
    XMLUtil::DOMElement *root = XMLUtil::newElement("Root");
    const int code = codeOf([&] {
        // Either this call or the serialisation after it may throw; the caller sees the same code
        // for both.
        action(root);
        XMLUtil::toString(root, true, false);
    });
    // Reached after a refusal as well, since codeOf has turned the exception into a number.
    root->getOwnerDocument()->release();
    return code;
}

TEST_F(UnwritableText, XmlLayerRefusesWithCodeOne) {
    for (const Text &bad : UNWRITABLE) {
        EXPECT_EQ(codeOnNewDocument([&](XMLUtil::DOMElement *root) {
                      XMLUtil::setAttributeByPathName(root, "Child/@Value", bad.text, 0);
                  }),
                  JtRuntimeException::SHEAF_INVALID_REQUEST)
            << bad.what;
        EXPECT_EQ(codeOnNewDocument(
                      [&](XMLUtil::DOMElement *root) { XMLUtil::setTextContent(root, bad.text); }),
                  JtRuntimeException::SHEAF_INVALID_REQUEST)
            << bad.what;
    }
    // Names the DOM refuses.
    EXPECT_EQ(codeOf([] { XMLUtil::newElement("two words"); }),
              JtRuntimeException::SHEAF_INVALID_REQUEST);
    // This root serves the remaining checks, so a null one ends the test here.
    XMLUtil::DOMElement *root = XMLUtil::newElement("Root");
    ASSERT_NE(root, nullptr);
    // An XML name cannot begin with a digit, so the second step of the path is refused.
    EXPECT_EQ(codeOf([&] { XMLUtil::createElementByPathName(root, "A/1st"); }),
              JtRuntimeException::SHEAF_INVALID_REQUEST);
    EXPECT_EQ(codeOf([&] { XMLUtil::setAttributeByPathName(root, "@a<b", "v", 0); }),
              JtRuntimeException::SHEAF_INVALID_REQUEST);
    // A cut to a number of UTF-16 units never leaves half a surrogate pair.
    XMLUtil::setAttributeByPathName(root, "@Cut", "ab\xF0\x9F\x96\xA8", 3);
    // The last character takes two UTF-16 units, making the value 4 units long. A limit of 3 falls
    // between its halves, so the whole character goes and 2 units remain.
    EXPECT_EQ(XMLUtil::getAttributeByPathName(root, "@Cut"), "ab");
    // A limit equal to the length cuts nothing.
    XMLUtil::setAttributeByPathName(root, "@Kept", "ab\xF0\x9F\x96\xA8", 4);
    EXPECT_EQ(XMLUtil::getAttributeByPathName(root, "@Kept"), "ab\xF0\x9F\x96\xA8");
    EXPECT_NE(XMLUtil::toString(root, true, false).find("Kept=\"ab\xF0\x9F\x96\xA8\""),
              std::string::npos);
    root->getOwnerDocument()->release();
}

TEST_F(UnwritableText, DevCapsWriterNeverLetsTheXmlLibrarysExceptionOut) {
    for (const Text &bad : UNWRITABLE) {
        // A new set for each text keeps an earlier capability out of the output searched below.
        DeviceCap set;
        auto *login = new CapStringType("job-authentication-login-name");
        login->addValue(bad.text);
        ASSERT_TRUE(set.set("job-authentication-login-name", login));
        std::string text;
        // The capability is either left out (with the writer's error line)
        // or the document fails as a whole; it is never written empty.
        const int code = codeOf([&] { text = set.getDeviceCapabilityString(); });
        // Code 0 means the writer returned normally, and then even the attribute name must be
        // absent.
        if (code == 0)
            EXPECT_EQ(text.find("LoginName"), std::string::npos) << bad.what << ": " << text;
        else
            EXPECT_EQ(code, JtRuntimeException::SHEAF_INVALID_REQUEST) << bad.what;
    }
}

} // namespace
