/*
 * ticket_io_test.cpp - whole tickets through text, streams, pipes and
 * files: the round trip, the codes of the entry points, and the safe
 * replacement of ticket files.
 */
#include "jdf_test_support.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <testsupport/path_cases.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

using namespace sheaf_test;

namespace {

/* A fresh directory, removed with what it holds. */
class TempDir {
  public:
    // mkdtemp writes the name it chose over the six X's, so it gets the string's own mutable
    // buffer. An unset or empty TMPDIR falls back to /tmp.
    TempDir() {
        const char *base = std::getenv("TMPDIR");
        path_ = std::string(base && *base ? base : "/tmp") + "/sheaf-io-XXXXXX";
        if (!mkdtemp(path_.data())) path_.clear();
    }
    // rmdir refuses a directory that still holds something, so the entries go first. std::remove
    // deletes a symbolic link itself, not the file it points to.
    ~TempDir() {
        for (const std::string &name : entries()) std::remove((path_ + "/" + name).c_str());
        rmdir(path_.c_str());
    }
    std::string file(const char *name) const { return path_ + "/" + name; }
    // Leaving out "." and ".." lets an empty directory compare as an empty list. readdir promises
    // no order, which does not matter to tests that expect one name or none.
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        if (DIR *d = opendir(path_.c_str())) {
            while (dirent *e = readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") out.push_back(e->d_name);
            closedir(d);
        }
        return out;
    }

  private:
    std::string path_;
};

// A file that cannot be opened reads as an empty string, so a comparison with a written ticket
// then fails.
std::string contents(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before the next step reads it.
void fill(const std::string &path, const std::string &text) {
    std::ofstream(path, std::ios::binary) << text;
}

// st starts zeroed, so a failed stat gives mode 0, which matches neither 0640 nor 0600. The mask
// drops the file type and keeps the nine permission bits.
mode_t modeOf(const std::string &path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

/* A ticket with every value the frame itself writes and reads. */
void fillFrameValues(Ticket &t) {
    setStringAttribute(t.get(), "jt-jdf-node-id", "Report_1");
    setStringAttribute(t.job(), "job-id", "J-9");
    setStringAttribute(t.job(), "job-jdf-node-name", "Report");
    setStringAttribute(t.job(), "job-internal-id", "part-1");
    setIntegerAttribute(t.job(), "job-jdf-node-status", 7);
    setIntegerAttribute(t.job(), "job-jdf-node-status-details", 1);
}

// Two texts are compared by the outline of their element trees rather than byte by byte. A text
// that does not parse is reported here and gives an empty outline.
std::string treeOf(const std::string &text) {
    ParsedDoc parsed(text.c_str());
    EXPECT_EQ(parsed.result().code, 0);
    return parsed.doc() ? outline(parsed.doc()->getDocumentElement()) : "";
}

TEST(TicketIo, WriteReadWriteGivesTheSameDocument) {
    Ticket t;
    fillFrameValues(t);
    std::string first = writeText(t.get());
    sheaf_int_object_s *read = nullptr;
    ASSERT_EQ(newJobTicketInfoFromString(&read, first.c_str()).code, 0);
    std::string second = writeText(read);
    EXPECT_EQ(treeOf(second), treeOf(first));
    for (const char *name : {"jt-jdf-node-id"})
        EXPECT_EQ(textOf(read, name), textOf(t.get(), name)) << name;
    for (const char *name : {"job-id", "job-jdf-node-name", "job-internal-id"})
        EXPECT_EQ(textOf(getJob(read), name), textOf(t.job(), name)) << name;
    for (const char *name : {"job-jdf-node-status", "job-jdf-node-status-details"})
        EXPECT_EQ(intOf(getJob(read), name), intOf(t.job(), name)) << name;
    // fillFrameValues does not set this value, so the check looks past the values the test put in
    // itself.
    EXPECT_EQ(textOf(read, "jt-syntax-version-from-jt"), "1.4");
    destroy(read);
}

TEST(TicketIo, FileAndFileUrlNameTheSameFile) {
    TempDir dir;
    Ticket t;
    fillFrameValues(t);
    std::string path = dir.file("t.jdf");
    ASSERT_EQ(writeJobTicketURL(t.get(), ("file://" + path).c_str()), 0);
    sheaf_int_object_s *read = nullptr;
    parser_result_s r = newJobTicketInfoFromURL(&read, path.c_str());
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(textOf(read, "jt-jdf-node-id"), "Report_1");
    destroy(read);
    EXPECT_EQ(contents(path), writeText(t.get()));
}

TEST(TicketIo, ReadingCodes) {
    TempDir dir;
    sheaf_int_object_s *read = nullptr;
    fill(dir.file("empty.jdf"), "");
    fill(dir.file("broken.jdf"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<JDF>\n<x>\n</JDF>");
    // An address with nothing left after the scheme gives 2, a missing file or a directory 4, an
    // empty file 6 and malformed XML 7. The ill-formed document alone has a line to report; the
    // others leave it at 0.
    struct {
        std::string url;
        int code, line;
    } cases[] = {{"", 2, 0},
                 {"file://", 2, 0},
                 {dir.file("missing.jdf"), 4, 0},
                 {dir.file(""), 4, 0},
                 {dir.file("empty.jdf"), 6, 0},
                 {"file://" + dir.file("broken.jdf"), 7, 4}};
    // The pointer is shared by the cases, so a ticket handed out by one refused read would show up
    // as non-null here.
    for (const auto &c : cases) {
        parser_result_s r = newJobTicketInfoFromURL(&read, c.url.c_str());
        EXPECT_EQ(r.code, c.code) << c.url;
        EXPECT_EQ(r.line, c.line) << c.url;
        EXPECT_EQ(read, nullptr) << c.url;
    }
    EXPECT_EQ(newJobTicketInfoFromURL(&read, nullptr).code, 2);
    EXPECT_EQ(newJobTicketInfoFromStream(&read, nullptr).code, 12);
}

TEST(TicketIo, StreamsAndPipesAreReadToTheirEnd) {
    Ticket t;
    fillFrameValues(t);
    // Longer than one read chunk, so the stream is read in several.
    setStringAttribute(t.get(), "jt-comment", std::string(200000, 'x').c_str());
    std::string text = writeText(t.get());
    // Without this check a lost comment would leave a short text, and the test would pass without
    // reading in several chunks.
    ASSERT_GT(text.size(), 200000u);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The text is larger than a pipe's usual buffer, so writing it from the reading thread would
    // block with nobody to drain the pipe. Closing the stream is what gives the reader its end of
    // file.
    std::thread writer([&] {
        FILE *out = fdopen(fds[1], "w");
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    });
    FILE *in = fdopen(fds[0], "r");
    sheaf_int_object_s *read = nullptr;
    parser_result_s r = newJobTicketInfoFromStream(&read, in);
    // Join comes before the assertion: a failed ASSERT returns from the test, and destroying a
    // thread that is still joinable ends the process. It also comes before closing the read end,
    // which the writer still needs open until it is done.
    writer.join();
    std::fclose(in);
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(textOf(read, "jt-jdf-node-id"), "Report_1");
    destroy(read);
}

TEST(TicketIo, EmptyStreamHasNoData) {
    // A new temporary file is at its end from the start, so the stream gives the same code 6 as
    // the empty file in ReadingCodes.
    FILE *empty = std::tmpfile();
    sheaf_int_object_s *read = nullptr;
    parser_result_s r = newJobTicketInfoFromStream(&read, empty);
    EXPECT_EQ(r.code, 6);
    EXPECT_EQ(read, nullptr);
    std::fclose(empty);
}

TEST(TicketIo, StreamWriteOnFullDisk) {
    // Writes to /dev/full fail with "no space left". A short text can sit in the stdio buffer
    // until it is flushed, so code 5 must cover a failure that shows up as late as the flush.
    FILE *full = std::fopen("/dev/full", "w");
    if (!full) GTEST_SKIP() << "no /dev/full";
    Ticket t;
    EXPECT_EQ(writeJobTicketStream(t.get(), full), 5);
    std::fclose(full);
}

TEST(TicketIo, FileWriteReplacesAnExistingTicket) {
    TempDir dir;
    std::string path = dir.file("t.jdf");
    fill(path, "old ticket");
    // 0640 differs from 0600 and from the common default of 0644, so finding it afterwards shows
    // that the old file's mode was carried over.
    chmod(path.c_str(), 0640);
    Ticket t;
    ASSERT_EQ(writeJobTicketURL(t.get(), path.c_str()), 0);
    EXPECT_EQ(contents(path), writeText(t.get()));
    EXPECT_EQ(modeOf(path), 0640u);
    // A single entry means that no temporary file was left beside the ticket.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"t.jdf"});
}

TEST(TicketIo, FailedWriteKeepsTheOldTicket) {
    TempDir dir;
    std::string path = dir.file("t.jdf");
    fill(path, "old ticket");
    Ticket t;
    setStringAttribute(t.get(), "jt-charset", nullptr); // the document cannot be made
    // Code 1 sets a document that could not be made apart from a path that could not be opened,
    // which is 4. The old text and the single entry below show that the failure left the directory
    // as it was.
    EXPECT_EQ(writeJobTicketURL(t.get(), path.c_str()), 1);
    EXPECT_EQ(contents(path), "old ticket");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"t.jdf"});
}

TEST(TicketIo, UnopenablePathWritesNothing) {
    TempDir dir;
    Ticket t;
    // The missing parent directories are not created, as the empty listing at the end confirms.
    EXPECT_EQ(writeJobTicketURL(t.get(), dir.file("no/such/t.jdf").c_str()), 4);
    EXPECT_EQ(writeJobTicketURL(t.get(), ""), 2);
    EXPECT_TRUE(dir.entries().empty());
}

TEST(TicketIo, SecretsAreForTheOwnerOnly) {
    TempDir dir;
    for (const char *secret : {"job-pin", "job-authentication-password"}) {
        std::string path = dir.file(secret);
        fill(path, "old");
        chmod(path.c_str(), 0644);
        Ticket t;
        // A new ticket for each name shows that either secret is enough by itself. The old file is
        // readable by others at 0644, and here the mode must narrow to 0600 instead of being kept
        // as in FileWriteReplacesAnExistingTicket.
        setStringAttribute(t.job(), secret, "1234");
        ASSERT_EQ(writeJobTicketURL(t.get(), path.c_str()), 0) << secret;
        EXPECT_EQ(modeOf(path), 0600u) << secret;
    }
}

TEST(TicketIo, LinksAndDevicesAreWrittenThrough) {
    TempDir dir;
    std::string target = dir.file("target.jdf");
    std::string link = dir.file("link.jdf");
    fill(target, "old");
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    Ticket t;
    ASSERT_EQ(writeJobTicketURL(t.get(), link.c_str()), 0);
    struct stat st {};
    // lstat looks at the link itself; stat would follow it and could not tell whether a regular
    // file had taken its place.
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(contents(target), writeText(t.get()));
    // Renaming a new file over the device would turn it into a regular file, so the type is
    // checked after the write.
    EXPECT_EQ(writeJobTicketURL(t.get(), "/dev/null"), 0);
    ASSERT_EQ(stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

/* ---- The XML declaration ---------------------------------------------------- */

struct DeclarationCase {
    const char *label;
    const char *declaration; /* in place of the one the writer wrote */
    int code;
    // Null for the refused cases, where the loop moves on before comparing it.
    const char *charset; /* jt-charset of the ticket read */
};

class TicketDeclaration : public ::testing::TestWithParam<DeclarationCase> {};

TEST_P(TicketDeclaration, ReadsAlikeFromTextAndFile) {
    const DeclarationCase &c = GetParam();
    Ticket t;
    fillFrameValues(t);
    const std::string written = writeText(t.get());
    // The declaration stands at the very start, so the first "?>" closes it. With <?xml
    // version="1.0" encoding="UTF-8"?> that is index 36, and the rest of the document starts at
    // 38.
    const size_t declarationEnd = written.find("?>");
    ASSERT_EQ(written.rfind("<?xml ", 0), 0u);
    ASSERT_NE(declarationEnd, std::string::npos);
    const std::string text = c.declaration + written.substr(declarationEnd + 2);
    TempDir dir;
    const std::string path = dir.file("t.jdf");
    fill(path, text);
    // Text and file go through different entry points, and both must give the same code, charset
    // and tree.
    for (const bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile ? "file" : "text");
        sheaf_int_object_s *read = nullptr;
        const parser_result_s r = fromFile ? newJobTicketInfoFromURL(&read, path.c_str())
                                           : newJobTicketInfoFromString(&read, text.c_str());
        EXPECT_EQ(r.code, c.code);
        if (c.code != 0) {
            EXPECT_EQ(read, nullptr);
            continue;
        }
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(textOf(read, "jt-charset"), c.charset);
        EXPECT_EQ(textOf(getJob(read), "job-id"), "J-9");
        // The replaced declaration may change the charset, but not the elements written back.
        EXPECT_EQ(treeOf(writeText(read)), treeOf(written));
        destroy(read);
    }
}

// An accepted encoding keeps its spelling, so "utf-8" stays in lower case, and a missing one
// becomes "UTF-8". Versions 1.1 and 1.2 give 17, and the two other encodings tried give 18. In the
// byte order mark strings the "<" ends the last hex escape; a hex digit in its place would be
// taken into the escape.
INSTANTIATE_TEST_SUITE_P(
    Declarations, TicketDeclaration,
    ::testing::Values(
        DeclarationCase{"utf8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0, "UTF-8"},
        DeclarationCase{"utf8 lower case", "<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0,
                        "utf-8"},
        DeclarationCase{"utf8 mixed case standalone",
                        "<?xml version=\"1.0\" encoding=\"Utf-8\" standalone=\"yes\"?>", 0,
                        "Utf-8"},
        DeclarationCase{"single quotes", "<?xml version='1.0' encoding='UTF-8'?>", 0, "UTF-8"},
        DeclarationCase{"none", "", 0, "UTF-8"},
        DeclarationCase{"byte order mark only", "\xEF\xBB\xBF", 0, "UTF-8"},
        DeclarationCase{"no encoding", "<?xml version=\"1.0\"?>", 0, "UTF-8"},
        DeclarationCase{"no encoding single quotes", "<?xml version='1.0'?>", 0, "UTF-8"},
        DeclarationCase{"no encoding standalone", "<?xml version=\"1.0\" standalone=\"no\"?>", 0,
                        "UTF-8"},
        DeclarationCase{"no encoding blanks", "<?xml  version = '1.0'\n standalone = 'yes' ?>", 0,
                        "UTF-8"},
        DeclarationCase{"byte order mark no encoding", "\xEF\xBB\xBF<?xml version=\"1.0\"?>", 0,
                        "UTF-8"},
        DeclarationCase{"xml 1 1", "<?xml version=\"1.1\" encoding=\"UTF-8\"?>", 17, nullptr},
        DeclarationCase{"xml 1 1 no encoding", "<?xml version='1.1'?>", 17, nullptr},
        DeclarationCase{"xml 1 2", "<?xml version=\"1.2\" encoding=\"UTF-8\"?>", 17, nullptr},
        /* A declaration anywhere but at the very start is no declaration. */
        DeclarationCase{"after a blank", " <?xml version=\"1.0\"?>", 7, nullptr},
        DeclarationCase{"after a comment", "<!-- a --><?xml version=\"1.0\"?>", 7, nullptr},
        DeclarationCase{"latin1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", 18, nullptr},
        DeclarationCase{"latin1 standalone",
                        "<?xml version='1.0' encoding='iso-8859-1' standalone='no'?>", 18, nullptr},
        DeclarationCase{"us ascii", "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>", 18, nullptr}),
    LabelName());

TEST(TicketIo, EveryKindOfPath) {
    Ticket t;
    testsupport::expectPathCases(
        [&](const std::string &path) { return writeJobTicketURL(t.get(), path.c_str()) == 0; }, "<JDF");
}

TEST(TicketIo, PipeWhoseReaderGoesAway) {
    Ticket t;
    /* more than a pipe holds, so the write is still going when the reader leaves */
    ASSERT_EQ(setStringAttribute(t.job(), "job-id", std::string(256 * 1024, 'j').c_str()), 0);
    // A Linux pipe holds 64 KiB by default, a quarter of this job-id. Setting the value is
    // asserted because a short ticket could fit whole, and the write would then succeed before the
    // reader left.
    testsupport::expectReaderLeavingFails(
        [&](const std::string &path) { return writeJobTicketURL(t.get(), path.c_str()) == 0; });
}

TEST(TicketIo, ReadIntoAnExistingTicket) {
    Ticket source;
    fillFrameValues(source);
    Ticket into;
    // The values go into a ticket that exists already, so no new object comes back to be
    // destroyed; into frees itself as usual.
    EXPECT_EQ(readJobTicketString(writeText(source.get()).c_str(), into.get()).code, 0);
    EXPECT_EQ(textOf(into.job(), "job-id"), "J-9");
}

} // namespace
