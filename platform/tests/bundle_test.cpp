/*
 * Exercises bundle lookup, localisation and module loading, and the UUID type, against a small
 * bundle written to a fresh temporary folder for each test. The fixture's files carry different
 * contents per language, so a result shows which copy was found. Some files exist purely to be
 * refused or to fail, so a missing answer can be traced to the rule under test and not to an
 * absent file.
 */
#include "platform/bundle.h"
#include "platform/uuid.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <sys/stat.h>

using platform::Bundle;
using platform::PropertyList;

namespace {

void writeFile(const std::string &path, const std::string &text) {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before anything reads it.
    std::ofstream(path, std::ios::binary) << text;
}

class BundleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name into this array, so it cannot be a string literal pointer.
        char pattern[] = "/tmp/bundle_testXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        path_ = root_ + "/Test.bundle";
        // mkdir creates one level at a time, so each parent stands before its children; the empty
        // entry is the bundle folder itself.
        for (const char *dir : {"", "/Contents", "/Contents/Resources", "/Contents/Resources/en.lproj",
                                "/Contents/Resources/ja.lproj", "/Contents/Resources/psd"})
            mkdir((path_ + dir).c_str(), 0755);
        PropertyList info = PropertyList::dictionary(
            {{platform::kBundleIdentifierKey, "com.example.test"},
             {platform::kBundlePrincipalClassKey, "Principal"},
             {platform::kBundleExecutableKey, "missing.so"}});
        // The named executable is never created, which is what makes load() fail in the module
        // test.
        ASSERT_TRUE(platform::writePropertyListFile(info, path_ + "/Contents/Info.plist"));
        std::string res = path_ + "/Contents/Resources/";
        writeFile(res + "en.lproj/Localizable.strings", "\"hello\" = \"Hello\";\n\"only_en\" = \"E\";");
        writeFile(res + "ja.lproj/Localizable.strings", "\"hello\" = \"Konnichiwa\";");
        writeFile(res + "en.lproj/Other.strings", "\"hello\" = \"Other\";");
        writeFile(res + "ja.lproj/view.xml", "ja");
        writeFile(res + "view.xml", "base");
        writeFile(res + "list.plist", "<plist><array><string>a</string></array></plist>");
        // Deliberately cut short, so that it exists but does not parse.
        writeFile(res + "bad.plist", "<plist>");
        // b.psd is written before a.psd, and a.txt has another type: the listing must come out as
        // a, b without the text file.
        writeFile(res + "psd/b.psd", "");
        writeFile(res + "psd/a.psd", "");
        writeFile(res + "psd/a.txt", "");
    }
    void TearDown() override { std::system(("rm -rf '" + root_ + "'").c_str()); }

    // root_ is the temporary folder that TearDown deletes; path_ is the bundle inside it.
    std::string root_, path_;
};

} // namespace

TEST_F(BundleTest, MetadataAndResources) {
    auto bundle = Bundle::open(path_);
    ASSERT_TRUE(bundle);
    bundle->setLanguages({"ja", "en"});
    EXPECT_EQ(bundle->identifier(), "com.example.test");
    EXPECT_EQ(bundle->principalClassName(), "Principal");
    std::string res = path_ + "/Contents/Resources/";
    EXPECT_EQ(bundle->pathForResource("view", "xml"), res + "ja.lproj/view.xml");
    // The extension may be part of the name instead of the type; both spellings must find the same
    // Japanese file.
    EXPECT_EQ(bundle->pathForResource("view.xml", ""), res + "ja.lproj/view.xml");
    // There is no German folder, so the search falls back to the copy outside the language
    // folders.
    bundle->setLanguages({"de"});
    EXPECT_EQ(bundle->pathForResource("view", "xml"), res + "view.xml");
    EXPECT_EQ(bundle->pathForResource("a", "psd", "psd"), res + "psd/a.psd");
    // "../Info" and "psd/../../Info" would lead from Resources to the real Info.plist, so an empty
    // answer shows that the name was refused and not merely missing.
    for (auto name : {"../Info", "/etc/passwd", "psd/../../Info", ""})
        EXPECT_FALSE(bundle->pathForResource(name, "plist")) << name;
    // Names are plain: the file psd/a.psd exists but is reached only
    // through its sub-directory.
    EXPECT_FALSE(bundle->pathForResource("psd/a", "psd"));
    // This sub-directory would lead back to the existing psd folder, so the refusal comes from the
    // dots.
    EXPECT_FALSE(bundle->pathForResource("a", "psd", "../Resources/psd"));
    EXPECT_EQ(bundle->pathsForResources("psd", "psd"),
              (std::vector<std::string>{res + "psd/a.psd", res + "psd/b.psd"}));
    ASSERT_TRUE(bundle->propertyListResource("list"));
    EXPECT_EQ(bundle->propertyListResource("list")->arrayValue()[0].string(), "a");
    // A file that does not parse and one that is absent look the same to the caller: no value.
    EXPECT_FALSE(bundle->propertyListResource("bad"));
    EXPECT_FALSE(bundle->propertyListResource("absent"));
}

TEST_F(BundleTest, LocalizedStringsFollowLanguagesAndFallBackToKey) {
    auto bundle = Bundle::open(path_);
    ASSERT_TRUE(bundle);
    // Each row is one lookup. "only_en" is missing from the Japanese table, so the search moves on
    // to English. When nothing is found the given default is returned, as with "shown", or else
    // the key. The last row would reach a real table through its path, yet must yield the key.
    struct Case {
        std::vector<std::string> languages;
        const char *key, *value, *table, *expected;
    } cases[] = {
        {{"ja", "en"}, "hello", "", "", "Konnichiwa"},
        {{"ja", "en"}, "only_en", "", "", "E"},
        {{"en"}, "hello", "", "", "Hello"},
        {{"en"}, "hello", "", "Other", "Other"},
        {{"en"}, "absent", "", "", "absent"},
        {{"en"}, "absent", "shown", "", "shown"},
        {{"en"}, "hello", "", "NoSuchTable", "hello"},
        {{"en"}, "hello", "", "../en.lproj/Localizable", "hello"},
    };
    for (const auto &c : cases) {
        bundle->setLanguages(c.languages);
        EXPECT_EQ(bundle->localizedString(c.key, c.value, c.table), c.expected) << c.key << " " << c.table;
    }
}

TEST_F(BundleTest, LanguagesComeFromTheEnvironment) {
    auto bundle = Bundle::open(path_);
    ASSERT_TRUE(bundle);
    setenv("LANGUAGE", "fr_CA:de", 1);
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    // Each entry is followed by its bare language: fr_CA adds fr, and ja_JP.UTF-8 loses its
    // encoding and adds ja. LANGUAGE comes before LC_ALL, and English closes the list.
    EXPECT_EQ(bundle->languages(), (std::vector<std::string>{"fr_CA", "fr", "de", "ja_JP", "ja", "en"}));
    unsetenv("LANGUAGE");
    // The C locale names no language, so only the closing English remains. The same bundle gives a
    // new answer, so the environment is read again and not remembered.
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(bundle->languages(), (std::vector<std::string>{"en"}));
    // The environment belongs to the whole process, so it is cleared for the tests that follow.
    unsetenv("LC_ALL");
}

TEST_F(BundleTest, ModuleLoadingFailsCleanly) {
    auto bundle = Bundle::open(path_);
    ASSERT_TRUE(bundle);
    std::string error;
    EXPECT_FALSE(bundle->load(&error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_EQ(bundle->symbol("anything"), nullptr);
    EXPECT_FALSE(Bundle::open(root_ + "/nowhere"));
    // The temporary folder has no Info.plist of its own. It still opens as a bundle, with an empty
    // dictionary and nothing to load.
    auto bare = Bundle::open(root_);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->infoDictionary().size(), 0u);
    EXPECT_FALSE(bare->load());
    // The test binary lies in no bundle.
    EXPECT_FALSE(Bundle::containing(reinterpret_cast<const void *>(&writeFile)));
}

TEST(Uuid, GeneratesParsesAndPrints) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        std::string text = platform::newUuidString();
        ASSERT_EQ(text.size(), 36u);
        EXPECT_EQ(text.find_first_of("abcdef"), std::string::npos) << text;
        // Index 14 follows two groups of 8 and 4 digits and their hyphens. It holds the version
        // digit, 4 for random UUIDs.
        EXPECT_EQ(text[14], '4') << text;
        seen.insert(text);
        auto parsed = platform::Uuid::parse(text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->toString(), text);
    }
    // A set drops duplicates, so 100 entries mean that no two generated values were equal.
    EXPECT_EQ(seen.size(), 100u);
    // Parsing accepts lower case and other versions, here 1, while printing gives upper case.
    auto lower = platform::Uuid::parse("bdb091f4-e57f-11d3-b5cc-0050e4603277");
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->toString(), "BDB091F4-E57F-11D3-B5CC-0050E4603277");
    EXPECT_TRUE(platform::Uuid().isNil());
    // Each text breaks one rule: empty, a digit short, a digit too many, a letter in place of a
    // hyphen, and G, which is no hexadecimal digit.
    for (const char *bad : {"", "BDB091F4-E57F-11D3-B5CC-0050E460327", "BDB091F4-E57F-11D3-B5CC-0050E46032777",
                            "BDB091F4XE57F-11D3-B5CC-0050E4603277", "GDB091F4-E57F-11D3-B5CC-0050E4603277"})
        EXPECT_FALSE(platform::Uuid::parse(bad)) << bad;
}
