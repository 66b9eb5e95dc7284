// The tool's steps that need no scheduler: version gate, command-file
// bytes, signal handling, help-book registration.
#include "command_jobs.h"
#include "help_register.h"
#include "setup.h"
#include "terminate.h"
#include "test_util.h"

#include "platform/help.h"
#include "platform/vendor.h"
#include "testsupport/test_scheduler.h"

#include <csignal>
#include <gtest/gtest.h>

using namespace onboarder;
using onboarder_test::TempDir;

// The major number decides first and the minor counts only within 10: 9.9 fails although 9 is
// above 6, and 11.0 passes although 0 is below it.
TEST(VersionGate, PassesFromTenSixOn) {
    struct Case {
        int major, minor;
        bool passes;
    } cases[] = {{0, 0, false}, {10, 4, false}, {10, 5, false}, {10, 6, true},
                 {10, 15, true}, {11, 0, true},  {9, 9, false},  {12, 3, true}};
    for (const auto &c : cases)
        EXPECT_EQ(SystemVersionSupported(c.major, c.minor), c.passes) << c.major << "." << c.minor;
}

// A value that is not a version, the empty one included, fails the gate, whereas an unset variable
// passes it.
TEST(VersionGate, ReadsThePlatformVersion) {
    struct Case {
        const char *version;
        bool passes;
    } cases[] = {{"10.6", true}, {"10.5", false}, {"11.2", true}, {"junk", false}, {"", false}};
    for (const auto &c : cases) {
        setenv("PLATFORM_SYSTEM_VERSION", c.version, 1);
        EXPECT_EQ(RunningOnSnowLeopardOrLater(), c.passes) << c.version;
    }
    // Sets up the last check and also keeps the final value of the loop from reaching later tests.
    unsetenv("PLATFORM_SYSTEM_VERSION");
    EXPECT_TRUE(RunningOnSnowLeopardOrLater());
}

// The capability text follows the AutoConfigure line unchanged: no newline is added after it, and
// an empty text leaves just the two command lines.
TEST(CommandFiles, BytesAsSpecified) {
    const std::string prefix = platform::kVendorDomainPrefix;
    struct Case {
        std::string bytes, expected;
    } cases[] = {
        {RegisterDefaultCustomPapersCommand(true),
         "#CUPS-COMMAND\n" + prefix + ".RegisterDefaultCustomPapers metric\n"},
        {RegisterDefaultCustomPapersCommand(false),
         "#CUPS-COMMAND\n" + prefix + ".RegisterDefaultCustomPapers us\n"},
        {AutoConfigureCommand(""), "#CUPS-COMMAND\nAutoConfigure\n"},
        {AutoConfigureCommand("<DeviceCap/>"), "#CUPS-COMMAND\nAutoConfigure\n<DeviceCap/>"},
        {AutoConfigureCommand("<DeviceCap/>\n<DeviceCap/>"),
         "#CUPS-COMMAND\nAutoConfigure\n<DeviceCap/>\n<DeviceCap/>"},
    };
    for (const auto &c : cases) EXPECT_EQ(c.bytes, c.expected);
    // 14 bytes for each of the two lines, newline included.
    EXPECT_EQ(AutoConfigureCommand("").size(), 28u);
}

// The handlers stay installed in the test process afterwards; only the flag is put back.
TEST(Signals, TerminatingSignalsSetTheFlagAndPipeIsIgnored) {
    ASSERT_EQ(installSignalHandlers(), 0);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction action {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_sigaction, &sig_action);
        // SA_RESTART is part of the mask but not of the expected value, so the check fails if it
        // is ever set. Without it a signal can interrupt a blocking call with EINTR, which lets
        // the caller look at the flag.
        EXPECT_EQ(action.sa_flags & (SA_SIGINFO | SA_NODEFER | SA_RESTART), SA_SIGINFO | SA_NODEFER);
        // SIGINT and SIGTERM are held back while the handler runs, whichever of the three signals
        // started it.
        EXPECT_TRUE(sigismember(&action.sa_mask, SIGINT));
        EXPECT_TRUE(sigismember(&action.sa_mask, SIGTERM));
        // Cleared for each signal, or the first one would make the checks of the other two pass.
        gTerminate = 0;
        // raise() returns only after the handler has run, so the flag can be read straight away.
        raise(signal);
        EXPECT_TRUE(terminateRequested()) << signal;
    }
    struct sigaction pipe {};
    ASSERT_EQ(sigaction(SIGPIPE, nullptr, &pipe), 0);
    EXPECT_EQ(pipe.sa_handler, SIG_IGN);
    raise(SIGPIPE); // ignored: the test goes on
    gTerminate = 0;
}

// PPDs naming help-book bundles, and the bundles, in a temporary directory.
class HelpBooks : public ::testing::Test {
  protected:
    // The help manager is shared by the whole process, so registrations are cleared on both sides
    // of a test.
    void SetUp() override { platform::HelpManager::shared().reset(); }
    void TearDown() override { platform::HelpManager::shared().reset(); }

    // Writes a bundle that consists of its Info.plist alone and returns its path. With
    // declaresBook, "Book" becomes Book.bundle with the help book name "Book Help"; without it the
    // plist is still well formed but holds only an unrelated key.
    std::string bundle(const std::string &name, bool declaresBook) {
        const std::string path = dir_.path() + "/" + name + ".bundle";
        const std::string key = declaresBook ? "<key>CFBundleHelpBookName</key><string>" + name +
                                                   " Help</string>"
                                             : "<key>BundleName</key><string>" + name +
                                                   "</string>";
        onboarder_test::writeFile(path + "/Contents/Info.plist",
                                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<plist version=\"1.0\"><dict>" +
                                      key + "</dict></plist>\n");
        return path;
    }
    // Appends lines to the text of the fixture PPD. Each call overwrites the same help.ppd, so a
    // case sees its own lines and none from the case before.
    std::string ppd(const std::string &lines) {
        const std::string path = dir_.path() + "/help.ppd";
        onboarder_test::writeFile(path, onboarder_test::readFile(
                                            testsupport::TestScheduler::fixturePpd()) +
                                            lines);
        return path;
    }

    TempDir dir_;
};

// The help book is registered before the utility whatever their order in the PPD, as the third
// case shows by swapping the lines. The return value counts the registrations the manager refused:
// two for two good bundles, one when the help book's bundle is missing.
TEST_F(HelpBooks, RegistersTheNamedBundlesInOrder) {
    const std::string book = bundle("Book", true);
    const std::string utility = bundle("Utility", true);
    const std::string plain = bundle("Plain", false);
    struct Case {
        std::string lines;
        bool refusing;
        int failures;
        std::vector<std::string> registered;
    } cases[] = {
        {"", false, 0, {}},
        {"*APHelpBook: \"file://" + book + "\"\n*APPrinterUtilityPath: \"" + utility + "\"\n",
         false, 0, {book, utility}},
        {"*APPrinterUtilityPath: \"" + utility + "\"\n*APHelpBook: \"file://" + book + "\"\n",
         false, 0, {book, utility}},
        {"*APHelpBook: \"file://" + book + "\"\n*APPrinterUtilityPath: \"" + utility + "\"\n",
         true, 2, {}},
        // A help book that names no bundle is skipped; the utility still counts.
        {"*APHelpBook: \"file://" + dir_.path() + "/Missing.bundle\"\n"
         "*APPrinterUtilityPath: \"" + utility + "\"\n",
         true, 1, {}},
        {"*APHelpBook: \"not a url\"\n*APPrinterUtilityPath: \"" + utility + "\"\n", false, 0,
         {utility}},
        // A bundle without a declared book is neither registered nor a failure.
        {"*APHelpBook: \"file://" + plain + "\"\n", true, 0, {}},
        {"*APPrinterUtilityPath: \"" + dir_.path() + "/none\"\n", true, 0, {}},
    };
    for (const auto &c : cases) {
        // Clears what the previous case registered; without it the list compared below would grow
        // from case to case.
        platform::HelpManager::shared().reset();
        platform::HelpManager::shared().setRefusing(c.refusing);
        EXPECT_EQ(registerHelpBooksWithPPD(ppd(c.lines).c_str()), c.failures) << c.lines;
        std::vector<std::string> registered;
        for (const auto &r : platform::HelpManager::shared().registrations())
            registered.push_back(r.bundlePath);
        EXPECT_EQ(registered, c.registered) << c.lines;
    }
}

// A missing file and a null path are both treated as a PPD that names no bundles, so they count as
// zero failures.
TEST_F(HelpBooks, UnreadablePpdNamesNothing) {
    EXPECT_EQ(registerHelpBooksWithPPD((dir_.path() + "/absent.ppd").c_str()), 0);
    EXPECT_EQ(registerHelpBooksWithPPD(nullptr), 0);
    EXPECT_EQ(VHHelpRegister(nullptr).helpBookBundles().size(), 0u);
    EXPECT_TRUE(platform::HelpManager::shared().registrations().empty());
}
