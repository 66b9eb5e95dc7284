/*
 * Checks the log output and the capability name lists of DevCapUtil. The fixture gives a logging
 * test a fresh directory under /tmp; the test points the shared DevCapUtil::logFile at a file,
 * calls OUT and reads the result back. That pointer outlives a test, so teardown sets it to null
 * again, and the test without a log file relies on this. The plain tests need no directory: they
 * look at sizes, order, repeats and exact spelling in the lists, and at two object type codes.
 */
#include "DevCapUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <dirent.h>
#include <unistd.h>
#include <vector>

namespace {

// A private directory for log files, removed with everything in it.
class LogFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/ferrix_log_XXXXXX";
        // mkdtemp writes the final name over the X characters, so the pattern is a writable array
        // and is copied into dir_ only afterwards.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        DevCapUtil::logFile = nullptr;
        // The files go first because rmdir removes only an empty directory; a file missing from
        // created_ would keep the directory alive.
        for (const std::string &name : created_) std::remove((dir_ + "/" + name).c_str());
        rmdir(dir_.c_str());
    }
    // Points the log at a file of the directory; the text stays ours.
    void logTo(const std::string &name) {
        created_.push_back(name);
        path_ = dir_ + "/" + name;
        // The log gets a pointer into path_ itself, so path_ is a member and must not be changed
        // while the log is in use.
        DevCapUtil::logFile = &path_[0];
    }
    static int entries(const std::string &dir) {
        int count = 0;
        DIR *d = opendir(dir.c_str());
        // A directory that cannot be opened gives -1, so it is never mistaken for an empty one
        // with 0 entries.
        if (d == nullptr) return -1;
        while (const dirent *e = readdir(d)) {
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") ++count;
        }
        closedir(d);
        return count;
    }
    static std::string read(const std::string &path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string dir_;
    std::string path_;
    std::vector<std::string> created_;
};

TEST_F(LogFileTest, NoLogFileWritesNothing) {
    ASSERT_EQ(DevCapUtil::logFile, nullptr);
    DevCapUtil::OUT("Error: nowhere");
    EXPECT_EQ(entries(dir_), 0);
}

TEST_F(LogFileTest, EachCallAppendsOneLine) {
    logTo("devcap.log");
    {
        // The inner block closes the stream, so "earlier\n" is in the file before OUT opens it. If
        // OUT truncated the file, those 8 characters would be gone.
        std::ofstream existing(path_);
        existing << "earlier\n";
    }
    DevCapUtil::OUT("Error: first");
    DevCapUtil::OUT("Error: second");

    const std::string text = read(path_);
    ASSERT_EQ(text.compare(0, 8, "earlier\n"), 0) << text;
    std::istringstream lines(text.substr(8));
    std::string line;
    std::vector<std::string> messages;
    // The C locale's "%x %X": 12/27/26 01:15:00.
    const std::regex entry("[0-9]{2}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} : (Error: .*)");
    while (std::getline(lines, line)) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, entry)) << line;
        messages.push_back(m[1]);
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"Error: first", "Error: second"}));
}

TEST_F(LogFileTest, UnopenableFileLosesTheLine) {
    std::string missing = dir_ + "/no/such/dir/devcap.log";
    DevCapUtil::logFile = &missing[0];
    EXPECT_NO_THROW(DevCapUtil::OUT("Error: lost"));
    std::ifstream in(missing);
    EXPECT_FALSE(in.good());
}

bool inList(const std::string *list, int size, const std::string &name) {
    return std::find(list, list + size, name) != list + size;
}

TEST(DevCapUtilTest, NameLists) {
    ASSERT_EQ(DevCapUtil::nonValidatingSize, 4);
    ASSERT_EQ(DevCapUtil::enumerationsSize, 132);
    EXPECT_EQ(DevCapUtil::nonValidating[0], "stitching-type");
    EXPECT_EQ(DevCapUtil::nonValidating[3], "binding-cover-side");
    EXPECT_EQ(DevCapUtil::enumerations[0], "binding-reference-edge");
    EXPECT_EQ(DevCapUtil::enumerations[131], "color-plane-priority");

    const std::set<std::string> distinct(DevCapUtil::enumerations,
                                         DevCapUtil::enumerations + DevCapUtil::enumerationsSize);
    // Three names stand in the list twice, so 132 entries hold 132 - 3 = 129 distinct names.
    EXPECT_EQ(distinct.size(), 129u);
    for (const char *twice : {"color-plane-name", "color-plane-priority",
                              "job-toner-limit-print-mode"}) {
        EXPECT_EQ(std::count(DevCapUtil::enumerations,
                             DevCapUtil::enumerations + DevCapUtil::enumerationsSize, twice),
                  2)
            << twice;
    }

    // Names match exactly: a capital S or a trailing blank is enough to miss. The two lists
    // overlap without one containing the other, as "binding-cover-side" and "job-collate" show.
    const struct {
        const char *name;
        bool nonValidating;
        bool enumeration;
    } cases[] = {
        {"stitching-type", true, true},   {"trapping-type", true, true},
        {"binding-cover-side", true, false}, {"job-collate", false, true},
        {"Stitching-type", false, false}, {"stitching-type ", false, false},
        {"job-collate ", false, false},   {"", false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(inList(DevCapUtil::nonValidating, DevCapUtil::nonValidatingSize, c.name),
                  c.nonValidating)
            << c.name;
        EXPECT_EQ(inList(DevCapUtil::enumerations, DevCapUtil::enumerationsSize, c.name),
                  c.enumeration)
            << c.name;
    }
}

TEST(DevCapUtilTest, ObjectTypeCodes) {
    EXPECT_EQ(DevCapUtil::Graphics, 23);
    EXPECT_EQ(DevCapUtil::LineArt_Text, 11);
}

} // namespace
