// Files at paths a caller names: replaced whole in the folder of the file a
// link names; devices and pipes written, never replaced.
#include "platform/atomic_file.h"
#include "platform/drawing.h"
#include "platform/property_list.h"

#include <testsupport/path_cases.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// The second argument is text that the written file must show afterwards.
TEST(AtomicFile, EveryKindOfPath) {
    testsupport::expectPathCases(
        [](const std::string &path) { return platform::writeFileAtomically(path, "new text"); },
        "new text");
}

TEST(AtomicFile, PropertyListFileOnEveryKindOfPath) {
    const auto plist = platform::PropertyList::dictionary({{"key", "new value"}});
    testsupport::expectPathCases(
        [&](const std::string &path) { return platform::writePropertyListFile(plist, path); },
        "new value");
}

// A PNG file has the letters PNG in its signature, so they serve as the mark of a new file.
TEST(AtomicFile, PictureOnEveryKindOfPath) {
    const platform::Bitmap bitmap(2, 2);
    testsupport::expectPathCases([&](const std::string &path) { return bitmap.writePNG(path); },
                                 "PNG");
}

TEST(AtomicFile, PipeWhoseReaderGoesAway) {
    // One mebibyte is more than a pipe holds by default on Linux, where that is 64 KiB. The writer
    // is thus still busy when the reader leaves and gets an error instead of finishing early.
    const std::string bytes(1 << 20, 'x');
    std::string error;
    testsupport::expectReaderLeavingFails([&](const std::string &path) {
        return platform::writeFileAtomically(path, bytes, &error);
    });
    EXPECT_NE(error.find(": Broken pipe"), std::string::npos) << error;
}

TEST(AtomicFile, FailureNamesThePathAndTheReason) {
    // mkdtemp replaces the X characters in place, so this must be a writable array.
    char folder[] = "/tmp/atomic-file-XXXXXX"; // no system path is ever a target
    ASSERT_NE(mkdtemp(folder), nullptr) << std::strerror(errno);
    const std::string dir = folder;
    std::string error;
    EXPECT_FALSE(platform::writeFileAtomically(dir, "x", &error));
    EXPECT_EQ(error, "cannot write \"" + dir + "\": Is a directory");
    EXPECT_FALSE(platform::writeFileAtomically(dir + "/no/such/f", "x", &error));
    EXPECT_EQ(error, "cannot write \"" + dir + "/no/such/f\": No such file or directory");
    // rmdir removes empty folders only, so success proves that the failed writes left no temporary
    // file behind.
    EXPECT_EQ(rmdir(folder), 0) << "nothing was left in the folder";
}

} // namespace
