// The export flow: a settings store or a client's items to one JDF ticket.
#include "Job.h"
#include "JobTicketImportSetting.h"

#include "compiled_locales.h"
#include "export_test_support.h"
#include "import_fixture.h"
#include "ticket_builder.h"

#include <gtest/gtest.h>
#include <testsupport/path_cases.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using namespace nimbic_engine;
using namespace nimbic_test;
namespace fs = std::filesystem;

// A directory of its own for one test's files.
class TempDir {
  public:
    // mkdtemp() writes the created name over the six X characters, so it needs the string's own
    // writable buffer. If it fails, path_ stays empty and the destructor takes that as nothing to
    // remove.
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "nimbic-export-XXXXXX").string();
        if (::mkdtemp(&pattern[0]) != nullptr) path_ = pattern;
    }
    // The error_code overload reports a failed removal through its argument instead of throwing,
    // which would end the program if it escaped a destructor.
    ~TempDir() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    fs::path operator/(const std::string &name) const { return fs::path(path_) / name; }
    // Counts direct children and does not descend. The braces stand for the default-constructed
    // iterator, which is the end of a directory listing. The tests use the count to show that an
    // export leaves nothing beside its result.
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(path_), {}));
    }

  private:
    std::string path_;
};

// A file that cannot be opened gives an empty string, not an error, so a missing ticket shows up
// later, when the text is parsed or compared.
std::string contents(const fs::path &path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each byte becomes one wide character without any decoding. An ASCII path keeps its text, while a
// two-byte UTF-8 character turns into two wide characters.
std::wstring wide(const fs::path &path) {
    const std::string narrow = path.string();
    return std::wstring(narrow.begin(), narrow.end());
}

// The ticket of a JDF text, released at the end of the scope.
class Ticket {
  public:
    // The result code is kept, not thrown, because a constructor cannot return it. Callers assert
    // ok() before they use job() or document().
    explicit Ticket(const std::string &text) {
        code_ = newJobTicketInfoFromString(&ticket_, text.c_str()).code;
    }
    // Releases the ticket only when the parse succeeded and gave a pointer, so a failed parse
    // leaves nothing to destroy here.
    ~Ticket() {
        if (code_ == SHEAF_OK && ticket_ != nullptr) destroy(ticket_);
    }
    // A copy would hold the same ticket_ pointer, and both destructors would then destroy it.
    Ticket(const Ticket &) = delete;
    Ticket &operator=(const Ticket &) = delete;
    bool ok() const { return code_ == SHEAF_OK; }
    sheaf_int_object_s *job() const { return getJob(ticket_); }
    // Takes the first document of the job. A null list gives null instead of being indexed.
    sheaf_int_object_s *document() const {
        sheaf_int_object_s **documents = getDocuments(job());
        return documents != nullptr ? documents[0] : nullptr;
    }

  private:
    sheaf_int_object_s *ticket_ = nullptr;
    int code_ = -1;
};

// The buffer starts zeroed and gethostname() is told of one byte less, so the last byte stays a
// terminator even when a long name is cut without one.
std::string hostName() {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    return host;
}

class JobExport : public testing::Test {
  protected:
    // Runs before each test of the fixture and gives the store a complete job in black and white.
    // A test that needs a colour fault therefore builds a store of its own instead of using this
    // one.
    void SetUp() override {
        magnificationList();
        quiet(store);
        store.setExportItemSetting(L"color_setting", L"blackandwhite");
        for (const auto &item : kDialogJob)
            store.setExportItemSetting(item.first, item.second);
    }

    // Static and given its target, so tests can apply the same base items to their own stores as
    // well as to the fixture's.
    static void quiet(JobTicketImportSetting &settings) {
        for (const auto &item : quietPsdItems())
            settings.setExportItemSetting(item.first.c_str(), item.second.c_str());
    }

    // With fixedHost true the document is named "cid:DATA1@test1", which lets tests compare a
    // constant. With false the machine's own host name follows the @.
    bool run(const fs::path &path, bool fixedHost = true) {
        return job.generateJobTicket(&store, wide(path), L"", L"drv", L"1.2.3", L"", L"",
                                     fixedHost);
    }

    // Google Test builds a new fixture for each test, so the directory, store and job start fresh.
    // Being declared first, the directory is destroyed last, after the job.
    TempDir dir;
    JobTicketImportSetting store;
    Job job;
};

TEST_F(JobExport, WritesTheTicketOfTheStore) {
    const fs::path path = dir / "ticket.jdf";
    ASSERT_TRUE(run(path));
    const Ticket ticket(contents(path));
    ASSERT_TRUE(ticket.ok());
    EXPECT_EQ(textOf(ticket.document(), "document-file-name"), std::string("cid:DATA1@test1"));
    EXPECT_EQ(textOf(ticket.document(), "document-format"), std::string("application/postscript"));
    EXPECT_EQ(textOf(ticket.job(), "job-process-color-model"), std::string("DeviceGray"));
    // The attribute hands out its values one after another, so hasNextValue() is asked first. The
    // paper is still read after destroyAttribute(), which means it must belong to the ticket and
    // not to the attribute.
    sheaf_int_attr_s *media = get(ticket.job(), "job-media");
    ASSERT_TRUE(media != nullptr && hasNextValue(media));
    sheaf_int_object_s *paper = static_cast<sheaf_int_object_s *>(nextValue(media));
    destroyAttribute(media);
    EXPECT_EQ(textOf(paper, "media-input-tray-name"), std::string("Tray-1"));
    EXPECT_EQ(doubleOf(paper, "media-x-dimension"), 595.0);
    // Only the file itself is left in the directory.
    EXPECT_EQ(dir.entries(), 1u);
}

// Turning fixedHost off makes the expected name depend on the machine, so it is put together from
// hostName() at run time.
TEST_F(JobExport, DocumentIsNamedAfterTheHost) {
    const fs::path path = dir / "ticket.jdf";
    ASSERT_TRUE(run(path, false));
    const Ticket ticket(contents(path));
    ASSERT_TRUE(ticket.ok());
    EXPECT_EQ(textOf(ticket.document(), "document-file-name"), "cid:DATA1@" + hostName());
}

TEST_F(JobExport, SecondRunOfOneJobReplacesTheFile) {
    const fs::path path = dir / "ticket.jdf";
    {
        // The inner scope closes the stream, so "old" is on disk before the export meets the
        // existing file.
        std::ofstream old(path);
        old << "old";
    }
    ASSERT_TRUE(run(path));
    const std::string first = contents(path);
    ASSERT_TRUE(run(path));
    // Two exports need not match byte for byte, so both texts go through timeless() before they
    // are compared.
    EXPECT_EQ(timeless(contents(path)), timeless(first));
    EXPECT_NE(first, "old");
    EXPECT_EQ(dir.entries(), 1u);
}

TEST_F(JobExport, UnwritablePathsGiveFalseAndKeepWhatIsThere) {
    fs::create_directory(dir / "taken");
    // Three ways to fail: a parent directory that does not exist, a target that is itself a
    // directory, and an empty path. The checks after the loop show that the directory survived and
    // no partial file stayed behind.
    const fs::path paths[] = {dir / "missing" / "ticket.jdf", dir / "taken", fs::path()};
    for (const fs::path &path : paths) {
        EXPECT_FALSE(run(path)) << path;
    }
    EXPECT_TRUE(fs::is_directory(dir / "taken"));
    EXPECT_TRUE(fs::is_empty(dir / "taken"));
    EXPECT_EQ(dir.entries(), 1u);
}

TEST_F(JobExport, EveryKindOfPath) {
    // The callback passes on the result of run(), so the helper sees the export's own success or
    // failure for each path it tries.
    testsupport::expectPathCases([&](const std::string &path) { return run(path); }, "<JDF");
}

TEST_F(JobExport, ValueErrorsDoNotFailTheExport) {
    JobTicketImportSetting plain; // no colour setting: DeviceCMYK and one record
    quiet(plain);
    // The filter keeps kDialogJob from supplying the colour setting whose absence is being tested.
    for (const auto &item : kDialogJob)
        if (std::wstring(item.first) != L"color_setting")
            plain.setExportItemSetting(item.first, item.second);
    const fs::path path = dir / "ticket.jdf";
    bool ok = false;
    // records() returns the log text, so the export's result leaves the lambda through the
    // captured ok.
    const std::string log = records([&] {
        ok = job.generateJobTicket(&plain, wide(path), L"", L"drv", L"1.2.3", L"src", L"", true);
    });
    EXPECT_TRUE(ok);
    // The head is built from the source name and driver version passed to the call. Nothing
    // follows "was" because the setting has no value.
    EXPECT_EQ(log, "ERROR: src (1.2.3)\n[2002] Unexpected value: color_setting was \n");
    const Ticket ticket(contents(path));
    ASSERT_TRUE(ticket.ok());
    EXPECT_EQ(textOf(ticket.job(), "job-process-color-model"), std::string("DeviceCMYK"));
}

// Each faulty value of an export has its record, and so has each of the
// import that follows it.
TEST_F(JobExport, EveryFaultyValueOfTheExportAndOfTheNextImportIsRecorded) {
    JobTicketImportSetting faultyItems;
    // The store's names differ from the names in the records: sampleprint is reported as
    // sample_set_print, fusersetting as fuser_setting and jobtype as job_input_mode.
    for (const auto &item : {std::make_pair(L"sampleprint", L"sometimes"),
                             std::make_pair(L"fusersetting", L"gentle"),
                             std::make_pair(L"jobtype", L"later")})
        faultyItems.setExportItemSetting(item.first, item.second);
    quiet(faultyItems);
    for (const auto &item : kDialogJob)
        faultyItems.setExportItemSetting(item.first, item.second);
    const fs::path path = dir / "ticket.jdf";
    bool ok = false;
    const std::string exportLog = records([&] {
        ok = job.generateJobTicket(&faultyItems, wide(path), L"", L"drv", L"1.2.3", L"", L"",
                                   true);
    });
    EXPECT_TRUE(ok);
    // The whole log is compared, so the order of the records counts too. With an empty source name
    // the head has two spaces and no line break before the code.
    EXPECT_EQ(exportLog, "ERROR:  (1.2.3)[2002] Unexpected value: sample_set_print was sometimes\n"
                         "ERROR:  (1.2.3)[2002] Unexpected value: fuser_setting was gentle\n"
                         "ERROR:  (1.2.3)[2002] Unexpected value: job_input_mode was later\n");

    // A two-sided job without a binding edge, ring-bound at the right.
    sheaf_int_object_s *ring = nullptr;
    // The arguments are the binding type and the reference edge, and they come back as 5 and 3 in
    // the last two records.
    ASSERT_EQ(newBinding(&ring, 5, 3), SHEAF_OK);
    TicketBuilder faultyTicket;
    faultyTicket.integer("job-sides", 5).integer("job-binding-edge", 3).object("job-binding", ring);
    ASSERT_EQ(faultyTicket.status(), SHEAF_OK);
    const std::string ticket = faultyTicket.jdf();
    const std::string importLog = records([&] { importText(ticket); });
    EXPECT_EQ(importLog, "ERROR:  (1.2.3)[2002] Unexpected value: job-binding-edge was 3\n"
                         "ERROR:  (1.2.3)[2002] Unexpected value: binding-type was 5\n"
                         "ERROR:  (1.2.3)[2002] Unexpected value: binding-reference-edge was 3\n");
}

// The same settings are exported under two locales. In points, 595 / 72 * 25.4 is about 210 mm and
// 612 / 72 is 8.5 inches, so the size changes along with the unit name.
TEST(JobExportLocale, DocumentSizeFollowsTheUsersMeasurementSystem) {
    ASSERT_TRUE(platform_test::MeasurementLocales::instance().ok());
    const struct {
        const char *locale;
        double width;
        const char *units;
    } cases[] = {{platform_test::MeasurementLocales::kMetric, 595, "Millimeters"},
                 {platform_test::MeasurementLocales::kUS, 612, "Inches"}};
    for (const auto &c : cases) {
        // The locale object must outlive the export, so it is declared first and lasts until the
        // end of the iteration. The magnification list is requested while it is in force.
        const platform_test::UserMeasurement user(c.locale);
        magnificationList();
        JobTicketImportSetting store;
        store.setExportItemSetting(L"printsize", L"sameasoriginalsize");
        store.setExportItemSetting(L"layout", L"2pagepersheet");
        store.setExportItemSetting(L"pageorder", L"lefttoright");
        for (const auto &item : kDialogJob)
            store.setExportItemSetting(item.first, item.second);
        TempDir dir;
        const fs::path path = dir / "ticket.jdf";
        Job job;
        ASSERT_TRUE(job.generateJobTicket(&store, wide(path), L"", L"drv", L"1", L"", L"", true));
        const Ticket ticket(contents(path));
        ASSERT_TRUE(ticket.ok());
        sheaf_int_object_s *paper = objectOf(ticket.job(), "job-media");
        ASSERT_NE(paper, nullptr);
        EXPECT_EQ(doubleOf(paper, "media-x-dimension"), c.width) << c.locale;
        EXPECT_EQ(textOf(paper, "media-units"), std::string(c.units)) << c.locale;
    }
}

TEST(JobClient, ReturnsTheTicketText) {
    Items items = quietly(kJob);
    items[L"color_setting"] = L"color";
    MapSource source(items);
    source.sourceName = L"client";
    source.driverVersion = L"9.9";
    Job *job = Job::createObject();
    ASSERT_NE(job, nullptr);
    // An invalid, non-null start value: createJobTicket() has to overwrite the pointer without
    // reading through it or freeing it.
    char *text = reinterpret_cast<char *>(1);
    void *context = nullptr;
    int status = -1;
    const std::string log =
        records([&] { status = job->createJobTicket(text, &source, nullptr, &context, true); });
    EXPECT_EQ(status, 0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(log, "");
    {
        const Ticket ticket(text);
        ASSERT_TRUE(ticket.ok());
        EXPECT_EQ(textOf(ticket.document(), "document-file-name"), std::string("cid:DATA1@test1"));
        EXPECT_EQ(textOf(ticket.job(), "job-process-color-model"), std::string("DeviceCMYK"));
    }
    // The text goes back to the job that made it. Null is accepted as well, so callers need no
    // check of their own.
    job->deleteJobTicket(text);
    job->deleteJobTicket(nullptr);

    // The client's names head the records of its run.
    source.items = quietly(kJob);
    source.items.erase(L"color_setting");
    const std::string second =
        records([&] { status = job->createJobTicket(text, &source, nullptr, &context, true); });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(second, "ERROR: client (9.9)\n[2002] Unexpected value: color_setting was \n");
    job->deleteJobTicket(text);
    delete job;
}

// No ticket was ever made by this job, so the call must not rely on anything a run would have set
// up.
TEST(JobClient, DeleteWithoutARunIgnoresNull) {
    Job job;
    job.deleteJobTicket(nullptr);
}

} // namespace
