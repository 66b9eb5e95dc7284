// The dialog under the locales a desktop host starts in: what it keeps for
// machines (item values, PPD names, the exported ticket, print settings)
// is the same as under "C".
#include "PpdFixture.h"
#include "model/CapsDB.h"
#include "model/Metadata.h"
#include "model/PPDStores.h"

#include <testsupport/process.h>
#include <testsupport/user_locales.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One instance per locale, so that under ctest each process builds the
// halftone map first in its own locale.
class UserLocaleTest : public testing::TestWithParam<std::string> {};

TEST_P(UserLocaleTest, HalftoneNamesAreLowerCasedInAscii) {
    testsupport::ScopedUserLocale locale(GetParam());
    if (!locale.ok()) GTEST_SKIP() << locale.why();
    const struct {
        const char *ppdName, *key;
    } cases[] = {
        {"InterferenceReduction", "interferencereduction"},
        {"FMScreen", "fmscreen"},
        {"Hybrid", "hybrid"},
        {"168LineFineTextLineArtShade", "168linefinetextlineartshade"},
    };
    const auto &map = QV27T4W8_CLS_HalftoneLoader::VH_dictPPDtoPSD();
    for (const auto &c : cases) {
        auto found = map.find(c.ppdName);
        ASSERT_NE(found, map.end()) << c.ppdName;
        EXPECT_EQ(found->second, c.key) << c.ppdName;
    }

    // The loader shows the localised text of that key; this bundle-less
    // context has none, so the key itself.
    platform::PropertyList names = platform::PropertyList::array(
        {platform::PropertyList::array({"InterferenceReduction", "FMScreen"})});
    fixture::OpenedPpd file(fixture::basePpd(fixture::chunkLines("QXHalftone", names)));
    auto db = QV27T4W8_CLS_CapsDB::init();
    auto item = QV27T4W8_CLS_PickOneItem::pickOneItemWithName(
        "phlftn_set", QV27T4W8_CLS_Value::valueWithString("auto"), true, false, 1);
    item->addElement(
        QV27T4W8_CLS_Element::elementWithValue(QV27T4W8_CLS_Value::valueWithString("auto")));
    db->addItem(item);
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db, nullptr, nullptr, nullptr, nullptr);
    QV27T4W8_CLS_HalftoneLoader(PPD::ppdWithPPDStruct(file.handle())).updateCapsDB(*db);
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr,
                                                            nullptr);
    auto loaded = std::dynamic_pointer_cast<QV27T4W8_CLS_PickOneItem>(db->item("phlftn_set"));
    ASSERT_TRUE(loaded);
    const auto &elements = loaded->elementList();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[1]->value()->localizedValue(), "interferencereduction");
    EXPECT_EQ(elements[2]->value()->localizedValue(), "fmscreen");
}

INSTANTIATE_TEST_SUITE_P(Desktop, UserLocaleTest, testing::ValuesIn(testsupport::userLocales()),
                         [](const testing::TestParamInfo<std::string> &info) {
                             return info.param.substr(0, info.param.find('.'));
                         });

// A run of the dialog host (make run's road 6) into its own folder.
struct Road {
    testsupport::RunResult result;
    std::map<std::string, std::string> files; // relative path -> bytes
};

std::string contents(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Every path's folder part is the run's own, and the ticket's time stamp
// that of its second: with both as placeholders, runs compare. The time
// stamp keeps its form.
std::string withoutFolder(std::string text, const std::string &folder) {
    for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
        text.replace(at, folder.size(), "RUN");
    const std::string stamp = "TimeStamp=\"";
    for (std::size_t at = text.find(stamp); at != std::string::npos; at = text.find(stamp, at)) {
        at += stamp.size();
        for (; at < text.size() && text[at] != '"'; ++at)
            if (text[at] >= '0' && text[at] <= '9') text[at] = '0';
    }
    return text;
}

Road runRoad(const fs::path &folder, const std::vector<std::pair<std::string, std::string>> &env) {
    Road road;
    testsupport::RunOptions options;
    options.argv = {DIALOGEXT_DIALOG_HOST, DIALOGEXT_BUNDLE_DIR, folder.string()};
    for (const auto &e : env)
        options.env[e.first] = e.second;
    // The leak checker's table of suppressed allocations differs with the
    // locale's own data: it is no output of the road.
    if (const char *lsan = std::getenv("LSAN_OPTIONS"))
        options.env["LSAN_OPTIONS"] = std::string(lsan) + ":print_suppressions=0";
    options.unsetEnv = {"LANG", "LC_NUMERIC", "LC_CTYPE", "LANGUAGE"};
    options.limit = std::chrono::seconds(120);
    road.result = testsupport::run(options);
    road.result.out = withoutFolder(road.result.out, folder.string());
    road.result.err = withoutFolder(road.result.err, folder.string());
    std::error_code ignored;
    for (fs::recursive_directory_iterator it(folder, ignored), end; it != end;
         it.increment(ignored)) {
        const std::string name = fs::relative(it->path(), folder).string();
        if (it->is_symlink(ignored))
            road.files[name] = "link to " + fs::read_symlink(it->path(), ignored).string();
        // The panels' pictures show what the user sees, in the user's
        // locale by design.
        else if (it->is_regular_file(ignored) && it->path().extension() != ".png")
            road.files[name] = withoutFolder(contents(it->path()), folder.string());
        else
            road.files[name] = "";
    }
    return road;
}

class DialogHostRoadTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "dialog-road-XXXXXX").string();
        ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(DialogHostRoadTest, WritesAndPrintsTheSameUnderEveryUserLocale) {
    const Road c = runRoad(dir_ / "C", {{"LC_ALL", "C"}});
    ASSERT_TRUE(c.result.exited && c.result.status == 0) << c.result.err;
    ASSERT_TRUE(c.files.count("dialog-ticket.jdf"));
    ASSERT_FALSE(c.files.at("dialog-ticket.jdf").empty());
    int tried = 0;
    std::string why;
    for (const std::string &name : testsupport::userLocales()) {
        std::string reason;
        const auto env = testsupport::userLocaleEnvironment(name, &reason);
        if (env.empty()) {
            why += name + ": " + reason + "; ";
            continue;
        }
        ++tried;
        const Road road = runRoad(dir_ / name, env);
        ASSERT_TRUE(road.result.exited && road.result.status == 0) << name << "\n"
                                                                   << road.result.err;
        EXPECT_EQ(road.result.out, c.result.out) << name;
        EXPECT_EQ(road.result.err, c.result.err) << name;
        for (const auto &file : c.files) {
            auto found = road.files.find(file.first);
            ASSERT_NE(found, road.files.end()) << name << " " << file.first;
            EXPECT_TRUE(found->second == file.second) << name << " " << file.first << " differs";
        }
        EXPECT_EQ(road.files.size(), c.files.size()) << name;
    }
    if (tried == 0) GTEST_SKIP() << why;
}

} // namespace
