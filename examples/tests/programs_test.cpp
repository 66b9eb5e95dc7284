// The example programs and the dialog host as a user runs them: their
// command lines, their default files, file names beyond ASCII, the import's
// comparison and the messages of a failed step.
#include "example_support.h"

#include <testsupport/process.h>
#include <testsupport/user_locales.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The operand limit matters because the argument test passes one more than it: ticket_example gets
// two names, devcaps_example three.
struct Program {
    const char *name;
    const char *path;
    std::size_t operands; // the most it takes
};

// The name here must be the word the program prints after "usage: ", since the help test compares
// the two. The paths are macros holding string literals.
const Program kPrograms[] = {
    {"ticket_example", TICKET_EXAMPLE, 1},
    {"settings_example", SETTINGS_EXAMPLE, 1},
    {"import_example", IMPORT_EXAMPLE, 1},
    {"jmf_example", JMF_EXAMPLE, 1},
    {"capability_query_example", CAPABILITY_QUERY_EXAMPLE, 1},
    {"devcaps_example", DEVCAPS_EXAMPLE, 2},
    {"dialogext_dialog_host", DIALOG_HOST, 2},
};

// Gives a test its own temporary folder and removes it afterwards. Several tests count the entries
// of that folder, so they depend on starting with an empty one.
class ProgramsTest : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so it needs a writable buffer rather than a
        // temporary. dir_ is set after the assertion and therefore holds the final name.
        std::string pattern = (fs::temp_directory_path() / "programs-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Starts one program and returns its exit status, standard output and standard error. env
    // holds additions for this run, and a LANG in it takes precedence over the default below.
    static testsupport::RunResult run(const std::string &program, std::vector<std::string> args,
                                      std::map<std::string, std::string> env = {}) {
        testsupport::RunOptions options;
        options.argv = {program};
        options.argv.insert(options.argv.end(), args.begin(), args.end());
        options.env = env;
        if (!env.count("LANG")) options.env["LANG"] = "C.UTF-8";
        // LC_ALL and LC_CTYPE outrank LANG when a program chooses its character encoding. Left in
        // place, the tester's own settings would decide how file names are converted.
        options.unsetEnv = {"LC_ALL", "LC_CTYPE"};
        options.limit = std::chrono::seconds(60);
        return testsupport::run(options);
    }
    std::string file(const std::string &name) const { return (dir_ / name).string(); }
    // Binary mode keeps bytes such as CR LF as given. The stream is a temporary, so the file is
    // closed by the end of the statement, before a program reads it.
    void write(const std::string &name, const std::string &text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }

    fs::path dir_;
};

// An empty part is found in every text, so a table row that leaves its expected error empty puts
// no demand on standard error.
bool contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

TEST_F(ProgramsTest, HelpUnknownOptionsAndTooManyArguments) {
    for (const Program &p : kPrograms) {
        // The trailing blank keeps a longer program name with the same beginning from matching.
        const std::string usage = std::string("usage: ") + p.name + " ";
        for (const char *help : {"--help", "-h"}) {
            SCOPED_TRACE(std::string(p.name) + " " + help);
            const auto r = run(p.path, {help});
            EXPECT_EQ(r.status, 0);
            // Searching backwards from position 0 can match only at the start, so this checks that
            // the output begins with the usage line.
            EXPECT_EQ(r.out.rfind(usage, 0), 0u) << r.out;
            EXPECT_EQ(r.err, "");
        }
        std::vector<std::string> tooMany(p.operands + 1, file("surplus"));
        // The second row puts the bad option after a valid operand, so a program that acts on the
        // operand before it has read the whole line fails here.
        const struct {
            std::vector<std::string> args;
            const char *why;
        } refused[] = {
            {{"--bogus"}, "unknown option --bogus\n"},
            {{file("x"), "-x"}, "unknown option -x\n"},
            {tooMany, "too many arguments\n"},
        };
        for (const auto &c : refused) {
            SCOPED_TRACE(std::string(p.name) + " " + c.args.front());
            const auto r = run(p.path, c.args);
            // Status 2 stands for a refused command line; a step that fails while running gives 1,
            // as the failure tests below expect.
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(r.out, "");
            EXPECT_TRUE(contains(r.err, c.why)) << r.err;
            EXPECT_TRUE(contains(r.err, usage)) << r.err;
        }
        // Nothing was written under an option's name or the surplus one.
        EXPECT_FALSE(fs::exists("--help"));
        EXPECT_FALSE(fs::exists("-h"));
        // The folder is shared by the whole loop, so a file left by one program would also fail
        // the check for those after it.
        EXPECT_TRUE(fs::is_empty(dir_)) << p.name;
    }
}

// Names are converted under the locale, and as UTF-8 where the environment
// names none: the ticket is written and read under exactly the bytes given.
TEST_F(ProgramsTest, NonAsciiFileNamesRoundTrip) {
    std::string why;
    // An empty path means the Latin-1 locale cannot be used here, and why then holds the reason
    // shown when the test is skipped.
    const std::string latin1Path = testsupport::userLocalePath(testsupport::kLatin1Locale, &why);
    // The literals are split before "cher" because c is a hexadecimal digit: unsplit, the escape
    // \xBC would run on into the word. The third name has one byte per accented letter, which is
    // not valid UTF-8.
    const struct {
        std::string lang, name;
    } cases[] = {
        {"C.UTF-8", "B\xC3\xBC"
                    "cher \xE6\x97\xA5\xE6\x9C\xAC"},
        {"C", "B\xC3\xBC"
              "cher \xE6\x97\xA5\xE6\x9C\xAC"},
        {testsupport::kLatin1Locale, "B\xFC"
                                     "cher r\xE9sum\xE9"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lang);
        std::map<std::string, std::string> env = {{"LANG", c.lang}};
        if (c.lang == testsupport::kLatin1Locale) {
            // Just this row is passed over; the skip is reported after the loop, so the other two
            // locales are still checked.
            if (latin1Path.empty()) continue;
            // LOCPATH tells the C library where to look for locales that are not installed
            // system-wide.
            env["LOCPATH"] = latin1Path;
        }
        const std::string ticket = file(c.name + " " + c.lang + ".jdf");
        const auto written = run(SETTINGS_EXAMPLE, {"--summary", ticket}, env);
        EXPECT_EQ(written.status, 0) << written.err;
        EXPECT_TRUE(contains(written.out, "wrote " + ticket + "\n")) << written.out;
        EXPECT_TRUE(fs::is_regular_file(ticket));
        // Two entries are the ticket and its .sent list. A name converted wrongly on the way would
        // show up as a further entry.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2)
            << "the ticket and its list, under no other name";
        const auto read = run(IMPORT_EXAMPLE, {"--summary", ticket}, env);
        EXPECT_EQ(read.status, 0) << read.err;
        // The pattern asks for a count that starts with 1 to 9, so "all 0 settings" fails. Status
        // 0 alone would not do, because an import without a list also ends with 0.
        EXPECT_TRUE(std::regex_search(
            read.out,
            std::regex("\nresult 0\ncompared with .*\nall [1-9][0-9]* settings sent came back\n")))
            << read.out;
        // This name has the two UTF-8 bytes of the accented letter under all three locales,
        // Latin-1 included, where they read as two characters.
        const std::string own = file("Tick\xC3\xA9t " + c.lang + ".jdf");
        const auto ownRun = run(TICKET_EXAMPLE, {own}, env);
        EXPECT_EQ(ownRun.status, 0) << ownRun.err;
        // The count of two above holds for the next row only if this row's files are gone.
        for (const auto &entry : fs::directory_iterator(dir_))
            fs::remove_all(entry.path());
    }
    if (latin1Path.empty()) GTEST_SKIP() << why;
}

// The defaults lie in the run folder beside the folder of the program,
// wherever it is started from; the run folder is made when missing.
TEST_F(ProgramsTest, DefaultsGoToTheRunFolderBesideTheProgram) {
    // With the programs copied to examples inside the test's folder, their default run folder
    // becomes run beside it, apart from the real build's.
    fs::create_directory(dir_ / "examples");
    for (const char *path : {SETTINGS_EXAMPLE, IMPORT_EXAMPLE, DEVCAPS_EXAMPLE, TICKET_EXAMPLE})
        fs::copy_file(path, dir_ / "examples" / fs::path(path).filename());
    const std::string run_dir = file("run");
    // A file given: no run folder is made.
    ASSERT_EQ(run(file("examples/ticket_example"), {file("given.jdf")}).status, 0);
    // This has to come before the table below, whose programs create the run folder.
    EXPECT_FALSE(fs::exists(run_dir));
    // The order of the rows matters: import_example reads the example-settings.jdf that
    // settings_example has just written to the run folder.
    const struct {
        const char *program;
        std::vector<std::string> args;
        std::string expected;
    } cases[] = {
        {"settings_example", {"--summary"}, "wrote " + run_dir + "/example-settings.jdf\n"},
        {"import_example", {"--summary"}, "imported " + run_dir + "/example-settings.jdf\n"},
        {"devcaps_example", {}, "DevCaps document: " + run_dir + "/devcaps-written.xml\n"},
        {"ticket_example", {}, "wrote " + run_dir + "/example-ticket.jdf\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.program);
        const auto r = run(file(std::string("examples/") + c.program), c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(contains(r.out, c.expected)) << r.out;
    }
    EXPECT_TRUE(fs::is_regular_file(run_dir + "/example-settings.sent"));
    EXPECT_TRUE(fs::is_regular_file(run_dir + "/devcaps-written.xml"));
}

TEST_F(ProgramsTest, ImportComparesOnlyAListThatIsThere) {
    const std::string ticket = file("t.jdf");
    // One ticket serves all the rows, which change just the list beside it. Without the ticket no
    // row means anything, hence the fatal assertion.
    ASSERT_EQ(run(SETTINGS_EXAMPLE, {"--summary", ticket}).status, 0);
    // The ticket holds staple 2atleft and layout 2pagepersheet. A list that claims 4pagepersheet
    // therefore loses one setting of two and gives status 1. Lines without the three tab-separated
    // fields are no settings: "not a setting" has one field and the page line five.
    const struct {
        const char *name;
        const char *sent; // nullptr: no list
        int status;
        // Whether "compared with" must appear on standard output; its absence is checked as
        // strictly as its presence.
        bool compared;
        std::vector<std::string> expected;
        // The default lets the rows with a file or with nothing leave out this field and the next.
        bool folder = false;  // a folder in the list's place
        std::string err = ""; // on standard error
    } cases[] = {
        {"empty lines",
         "\njob\tstaple\t2atleft\n\n\njob\tlayout\t2pagepersheet\n\n",
         0,
         true,
         {"compared with " + file("t.sent") + "\n", "all 2 settings sent came back\n"}},
        {"a setting lost",
         "job\tstaple\t2atleft\njob\tlayout\t4pagepersheet\n",
         1,
         true,
         {"sent 4pagepersheet, came back 2pagepersheet",
          "1 of 2 settings sent did not come back\n"}},
        {"no settings",
         "\n\nnot a setting\npage\tx\t1\ta\tb\n",
         0,
         false,
         {"names no settings: nothing compared\n"}},
        {"no list",
         nullptr,
         0,
         false,
         {"no list of the settings sent at " + file("t.sent") + ": nothing compared\n"}},
        {"CR LF lines",
         "job\tstaple\t2atleft\r\njob\tlayout\t2pagepersheet\r\n",
         0,
         true,
         {"all 2 settings sent came back\n"}},
        {"a folder",
         nullptr,
         1,
         false,
         {},
         true,
         "cannot read the list of the settings sent " + file("t.sent") + ": Is a directory\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the settings run or the row before left, be it a file or a folder, so that
        // "no list" really has none.
        fs::remove_all(file("t.sent"));
        // A null pointer leaves the file out altogether, which is a different case from a list
        // without settings.
        if (c.sent) write("t.sent", c.sent);
        if (c.folder) fs::create_directory(file("t.sent"));
        const auto r = run(IMPORT_EXAMPLE, {"--summary", ticket});
        EXPECT_EQ(r.status, c.status);
        for (const auto &line : c.expected)
            EXPECT_TRUE(contains(r.out, line)) << r.out;
        EXPECT_EQ(contains(r.out, "compared with"), c.compared) << r.out;
        EXPECT_TRUE(contains(r.err, c.err)) << r.err;
    }
}

// The list of the settings sent never takes the ticket's name: such a
// ticket is refused before anything is written, and has no list to import.
TEST_F(ProgramsTest, TheListOfTheSettingsSentNeverReplacesTheTicket) {
    // The list's name is the ticket's with its last extension replaced by .sent, or with .sent
    // added where there is none: t.sent.jdf gives t.sent.sent. For t.sent the result is the ticket
    // itself, which is refused, and so is the bare name .sent.
    const struct {
        std::string ticket;
        int status;
        std::string list; // "" when the ticket is refused
    } cases[] = {
        {file("t.sent"), 2, ""},
        {file(".sent"), 2, ""},
        {file("t.jdf"), 0, file("t.sent")},
        {file("plain"), 0, file("plain.sent")},
        {file("t.sent.jdf"), 0, file("t.sent.sent")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ticket);
        // Starting each row with an empty folder makes the count of one entry below exact. It also
        // leaves the last row's files in place for the step after the loop.
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        // The old content shows whether a refused run has opened the ticket for writing: even a
        // truncation would lose the word.
        std::ofstream(c.ticket) << "kept";
        const auto r = run(SETTINGS_EXAMPLE, {"--summary", c.ticket});
        EXPECT_EQ(r.status, c.status) << r.err;
        if (c.list.empty()) {
            EXPECT_EQ(r.out, "");
            EXPECT_TRUE(contains(r.err, "the ticket " + c.ticket +
                                            " would be replaced by the list of the settings sent"))
                << r.err;
            EXPECT_TRUE(contains(r.err, "usage: settings_example ")) << r.err;
            std::ifstream in(c.ticket);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
            // The one entry is the ticket itself, so neither a list nor a partial file was left
            // behind.
            EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 1);
        } else {
            EXPECT_TRUE(contains(r.out, "wrote " + c.ticket + "\n")) << r.out;
            EXPECT_TRUE(fs::is_regular_file(c.list));
            const auto back = run(IMPORT_EXAMPLE, {"--summary", c.ticket});
            EXPECT_EQ(back.status, 0) << back.err;
            EXPECT_TRUE(contains(back.out, "compared with " + c.list + "\n")) << back.out;
        }
    }
    // A ticket named .sent by another hand imports, with nothing compared.
    fs::rename(file("t.sent.jdf"), file("other.sent"));
    // The renamed ticket is the one from the table's last row, so that row must stay last and must
    // succeed. Its list t.sent.sent still lies in the folder, yet it is not taken for this
    // ticket's.
    const auto r = run(IMPORT_EXAMPLE, {"--summary", file("other.sent")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "\nresult 0\nno list of the settings sent for a ticket named "
                                ".sent: nothing compared\n"))
        << r.out;
}

// A failed step names the file and says why, and fails the program.
TEST_F(ProgramsTest, FailuresNameTheFileAndTheReason) {
    write("broken.jdf", "<JDF");
    write("empty.jmf", "");
    // A well-formed reply that carries no DeviceCap, so that reading and parsing succeed and the
    // search for capabilities is what fails.
    write("no-caps.jmf", "<JMF xmlns='http://www.CIP4.org/JDFSchema_1_1' SenderID='press' "
                         "Version='1.3'><Response Type='KnownDevices' ID='r1' ReturnCode='0'>"
                         "<DeviceList/></Response></JMF>");
    fs::create_directory(dir_ / "folder");
    fs::create_directory(dir_ / "listed.sent"); // the list beside the ticket cannot be written
    // The parent folder does not exist, so the same path fails for a program that writes it and
    // for one that reads it.
    const std::string missing = file("none/x");
    // devcaps_example writes its first operand and reads its second. The rows that test reading
    // therefore give d.xml, which can be written, as the first. For listed.jdf the ticket's own
    // name is free and just the list, listed.sent, meets a folder.
    const struct {
        const char *program;
        std::vector<std::string> args;
        std::vector<std::string> expected; // on standard error
    } cases[] = {
        {TICKET_EXAMPLE,
         {missing},
         {"cannot write " + missing + ": No such file or directory, status 4 ("}},
        {SETTINGS_EXAMPLE,
         {file("listed.jdf")},
         {"the list of the settings sent: cannot write \"" + file("listed.sent") + "\": Is a directory"}},
        {SETTINGS_EXAMPLE,
         {missing},
         {"cannot write the job ticket " + missing + ": No such file or directory"}},
        {DEVCAPS_EXAMPLE,
         {missing},
         {"cannot write \"" + missing + "\": No such file or directory"}},
        {DEVCAPS_EXAMPLE,
         {file("d.xml"), missing},
         {"cannot read " + missing + ": No such file or directory"}},
        {CAPABILITY_QUERY_EXAMPLE,
         {missing},
         {"cannot read " + missing + ": No such file or directory"}},
        {CAPABILITY_QUERY_EXAMPLE,
         {file("folder")},
         {"cannot read " + file("folder") + ": Is a directory"}},
        {CAPABILITY_QUERY_EXAMPLE,
         {file("empty.jmf")},
         {file("empty.jmf") + " is no JMF reply: invalid: an empty text"}},
        {CAPABILITY_QUERY_EXAMPLE,
         {file("no-caps.jmf")},
         {"no DeviceCap in " + file("no-caps.jmf")}},
        {DEVCAPS_EXAMPLE,
         {file("d.xml"), file("folder")},
         {"cannot read " + file("folder") + ": Is a directory"}},
        {DEVCAPS_EXAMPLE, {file("d.xml"), file("no-caps.jmf")}, {"no DeviceCap in "}},
        {IMPORT_EXAMPLE, {missing}, {"cannot import " + missing + ": No such file or directory"}},
        {IMPORT_EXAMPLE,
         {file("broken.jdf")},
         {"cannot import " + file("broken.jdf") + ": status 7 (the XML parser"}},
    };
    for (const auto &c : cases) {
        // The last operand is the one that fails in these rows, so it identifies the row in the
        // output.
        SCOPED_TRACE(std::string(c.program) + " " + c.args.back());
        const auto r = run(c.program, c.args);
        EXPECT_EQ(r.status, 1);
        for (const auto &line : c.expected)
            EXPECT_TRUE(contains(r.err, line)) << r.err;
        // A failed import must stop before the comparison, or its output would suggest that a
        // ticket had been read.
        EXPECT_FALSE(contains(r.out, "compared with")) << r.out;
    }
}

// The dialog road where its files cannot go: the step says so, the road
// fails, and no earlier run's ticket is imported.
TEST_F(ProgramsTest, DialogHostFailsWhereItsRunFolderCannotBeWritten) {
    write("plain-file", "not a folder");
    // A folder that is not empty stands under the ticket's name, so a plain removal fails. Unlike
    // withdrawn permissions, this also stops the superuser.
    fs::create_directories(dir_ / "stale" / "dialog-ticket.jdf" / "kept");
    // The first three rows fail at different points: the run folder is a file, its parent is a
    // file, or an old ticket stays in the way. The last two show that a missing folder is made,
    // parents included.
    const struct {
        const char *name;
        std::string runDir;
        int status;
        std::string err; // on standard error, "" for none
        bool imported;
    } cases[] = {
        {"a regular file", file("plain-file"), 1,
         "dialog_host: cannot use the run folder " + file("plain-file") + ": Not a directory\n",
         false},
        {"under a regular file", file("plain-file/run"), 1,
         "dialog_host: cannot make the run folder " + file("plain-file/run") +
             ": Not a directory\n",
         false},
        {"an earlier ticket that cannot go", file("stale"), 1,
         "dialog_host: cannot remove the earlier ticket " + file("stale/dialog-ticket.jdf"), false},
        {"a fresh folder", file("fresh"), 0, "", true},
        {"missing parents", file("new/deeper/run"), 0, "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = run(DIALOG_HOST, {DIALOG_BUNDLE, c.runDir});
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(contains(r.err, c.err)) << r.err;
        // Checked both ways: a failing row that still reported an import would have read something
        // other than this run's ticket.
        EXPECT_EQ(contains(r.out, "  import: result 0"), c.imported) << r.out;
    }
    EXPECT_TRUE(fs::is_regular_file(file("fresh/dialog-ticket.jdf")));
    EXPECT_TRUE(fs::is_regular_file(file("new/deeper/run/dialog-ticket.jdf")));
    // The obstacle has survived, so the host did not clear the folder's contents by force.
    EXPECT_TRUE(fs::is_directory(dir_ / "stale" / "dialog-ticket.jdf" / "kept"));
}

// A copy of the host in another tree names that tree's bundle and run
// folder, and uses them.
TEST_F(ProgramsTest, DialogHostDefaultsLieBesideTheProgram) {
    // The blank in the folder's name also tests that the host's paths survive one.
    const fs::path tree = dir_ / "other build";
    fs::create_directories(tree / "dialogext");
    const fs::path host = tree / "dialogext" / "dialogext_dialog_host";
    fs::copy_file(DIALOG_HOST, host, fs::copy_options::copy_symlinks);
    const std::string bundle = (tree / "dialogext" / "Dialogext.bundle").string();
    const std::string runDir = (tree / "run").string();

    const auto help = run(host.string(), {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(contains(help.out, "(default:\n              " + bundle + ")\n")) << help.out;
    EXPECT_TRUE(contains(help.out, "(default:\n              " + runDir + ")\n")) << help.out;

    // No bundle exists in this tree yet. The host has to notice that before it makes the run
    // folder, which is why the folder's absence is checked next.
    const auto none = run(host.string(), {});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "dialog_host: no bundle at " + bundle + "\n");
    EXPECT_FALSE(fs::exists(runDir));

    // The link's target is made absolute, because a relative one would be resolved from the new
    // tree and miss the bundle.
    fs::create_directory_symlink(fs::canonical(DIALOG_BUNDLE), bundle);
    const auto r = run(host.string(), {});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "  export: written " + runDir + "/dialog-ticket.jdf\n")) << r.out;
    EXPECT_TRUE(fs::is_regular_file(runDir + "/dialog-ticket.jdf"));
    // The stand-alone host's resources are the copy's bundle's.
    const fs::path resources = fs::path(runDir) / "DialogHost.app" / "Contents" / "Resources";
    const auto link = std::find_if(fs::directory_iterator(resources), fs::directory_iterator(),
                                   [](const fs::directory_entry &e) { return e.is_symlink(); });
    // Reading the entry of an end iterator is undefined, so the test stops here when no link was
    // found.
    ASSERT_NE(link, fs::directory_iterator());
    // The link must name the bundle by its path in this tree. A host that resolved the bundle's
    // own link first would name the original build's and fail.
    EXPECT_EQ(fs::read_symlink(link->path()).string().rfind(bundle + "/", 0), 0u)
        << fs::read_symlink(link->path());
}

// The meanings of libsheaf's statuses are told alike by the programs, by
// the table beside the status constants and by README's table.
TEST(StatusTexts, AgreeWithTheHeaderAndTheReadme) {
    // Both patterns capture the number first and its meaning second, which lets one loop read the
    // header's comment and the README's table.
    const struct {
        const char *file;
        std::regex row;
    } sources[] = {
        {SOURCE_DIR "/sheaf/include/sheaf_defs.h", std::regex(R"(^ \* +([0-9]+)  (.+)$)")},
        {SOURCE_DIR "/README.md", std::regex(R"(^\| ([0-9]+) \| (.+) \|$)")},
    };
    for (const auto &source : sources) {
        SCOPED_TRACE(source.file);
        std::ifstream in(source.file);
        ASSERT_TRUE(in) << source.file;
        std::vector<int> codes;
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            // The whole line has to match, so headings, rules and prose in the two files are
            // passed over.
            if (!std::regex_match(line, m, source.row)) continue;
            codes.push_back(std::stoi(m[1]));
            EXPECT_EQ(m[2].str(), example_support::statusText(codes.back())) << line;
        }
        // The numbers 0 to 18 must appear once and in order. This also catches a pattern that no
        // longer matches a line, which would otherwise pass without comparing anything. A new
        // status needs this count and the bound below raised.
        std::vector<int> all(19);
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(codes, all);
    }
    EXPECT_STREQ(example_support::statusText(19), "unknown status");
    EXPECT_STREQ(example_support::statusText(-1), "unknown status");
}

} // namespace
