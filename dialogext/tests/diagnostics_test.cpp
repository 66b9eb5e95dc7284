// Help, the settings summary, text resources, the diagnostic report and the
// stand-alone host delegate.
#include "controls/ClippingChecks.h"
#include "controls/DebugToolTip.h"
#include "controls/Diagnostics.h"
#include "controls/PSDKeyLabeler.h"
#include "controls/VHTextField.h"
#include "controls/WindowHelpControllers.h"
#include "features/SPModel.h"
#include "model/CapsDB.h"
#include "model/Metadata.h"
#include "model/PDEPanels.h"
#include "model/PPD.h"
#include "model/PSDKeyConversion.h"

#include "PpdFixture.h"

#include <platform/application.h>
#include <platform/bundle.h>
#include <platform/help.h>
#include <platform/print_job.h>

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <testsupport/path_cases.h>

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using PL = platform::PropertyList;
using Tree = QV27T4W8_CLS_ConfigTreeItem;

ValuePtr val(const std::string &s) { return QV27T4W8_CLS_Value::valueWithString(s); }

// Fixture that builds a private world per test: a temporary folder with a bundle and a help book,
// a small settings database, a PPD that points at the help book and a print host over it. The code
// under test finds most of these through the shared Metadata instance, not through arguments, so
// SetUp must install them before a controller runs and TearDown must take them out again.
class DiagnosticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/diagnosticsXXXXXX";
        root_ = mkdtemp(pattern);
        // mkdir creates one level at a time, so parents stand before their children in this list.
        for (auto dir : {"/bundle", "/bundle/Contents", "/bundle/Contents/Resources", "/bundle/Contents/Resources/en.lproj",
                         "/help", "/help/Contents"})
            mkdir((root_ + dir).c_str(), 0755);
        // The keys show how texts are looked up. A title uses the item name, or the name with
        // "_detail" as for punch; the value of staple is found under "staple_topleft", while the
        // value of punch has the bare key "2holes" because punch is named in
        // configlist_localizestringitem.plist below.
        std::ofstream(root_ + "/bundle/Contents/Resources/en.lproj/Localizable.strings")
            << "\"staple\" = \"Staple:\";\n\"staple_topleft\" = \"Top left\";\n\"punch_detail\" = \"Punch holes\";\n"
               "\"copies\" = \"Copies\";\n\"2holes\" = \"two holes\";\n";
        // Entries chosen to be dropped stand beside good ones: "nosuchitem" is not in the
        // database, and the last punch entry needs staple to be off while SetUp makes it
        // "topleft". The punch nested under staple carries no condition, so it stays.
        std::ofstream(root_ + "/bundle/Contents/Resources/configlist.json")
            << R"(["copies","nosuchitem",{"item":"staple","children":["copies",{"item":"punch"}]},)"
               R"({"item":"punch","conditions":["staple == off"]},{"item":"screen_driveroptions"}])";
        platform::writePropertyListFile(PL::array({PL("punch")}), root_ + "/bundle/Contents/Resources/configlist_localizestringitem.plist");
        // Read by the report controller once its plistName is "forbidden". The names are PSD
        // names, while the print settings use converted keys, so the controller has to convert
        // before it can match them.
        platform::writePropertyListFile(PL::array({PL("secret_pin"), PL("staple")}),
                                        root_ + "/bundle/Contents/Resources/forbidden.plist");
        // Maps an item and its current value to a help anchor: staple at "topleft" leads to
        // "anchor_staple_topleft".
        platform::writePropertyListFile(PL::dictionary({{"staple", PL::dictionary({{"topleft", "anchor_staple_topleft"}})}}),
                                        root_ + "/bundle/Contents/Resources/helps.plist");
        std::ofstream(root_ + "/bundle/Contents/Resources/readme.txt") << "Read me.\n";
        platform::writePropertyListFile(PL::dictionary({{platform::kHelpBookNameKey, "Utility Help"}}),
                                        root_ + "/help/Contents/Info.plist");
        bundle_ = platform::Bundle::open(root_ + "/bundle");
        bundle_->setLanguages({"en"});
        db_ = QV27T4W8_CLS_CapsDB::init();
        // Adds a choice item whose current value is given apart from its elements. Element order
        // matters, since the tooltip test expects "off" before "topleft".
        auto pick = [this](const char *name, std::vector<const char *> values, const char *current) {
            auto item = QV27T4W8_CLS_PickOneItem::pickOneItemWithName(name, val(current), true, false, 1);
            for (auto v : values) item->addElement(QV27T4W8_CLS_Element::elementWithValue(val(v)));
            db_->addItem(item);
        };
        pick("staple", {"off", "topleft"}, "topleft");
        pick("punch", {"off", "2holes"}, "2holes");
        pick("screen_driveroptions", {"a"}, "a");
        db_->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("copies", val("2"), true, false, 1));
        db_->addItem(QV27T4W8_CLS_CommonItem::commonItemWithName("secret_pin", val("1234"), true, false, 1));
        // The PPD attribute holds the path of the help folder, and that folder's Info.plist
        // supplies the book name "Utility Help". The help test relies on this chain.
        ppdFile_ = std::make_unique<fixture::OpenedPpd>(
            fixture::basePpd("*APPrinterUtilityPath: \"" + root_ + "/help\"\n"));
        host_ = std::make_shared<platform::PpdPrintDialogHost>(ppdFile_->document(),
                                                               std::make_shared<platform::RecordingPrinter>("q"));
        model_ = QV27T4W8_CLS_SPModel::model();
        // Metadata is one instance for the whole process. Installing the objects here makes them
        // visible to controllers that the tests create without arguments.
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db_, host_, bundle_,
                                                                PPD::ppdWithPPDStruct(ppdFile_->handle()), model_);
        // The help manager is shared too, so anchors recorded earlier in the process are dropped
        // before a test counts its own.
        platform::HelpManager::shared().reset();
    }
    // Undoes the process-wide state as well as the files, because the help manager, the panel
    // responder, the drivers root and Metadata all outlive the fixture object.
    void TearDown() override {
        platform::HelpManager::shared().reset();
        platform::FilePanel::setResponder(nullptr);
        QV27T4W8_CLS_VHSaveDriverSettingsController::setDriversRootForTesting("");
        // Drops the shared references to this test's database, host and model before the members
        // are destroyed. Without it the next user of Metadata would find objects whose bundle
        // folder has been deleted.
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
        std::system(("rm -rf '" + root_ + "'").c_str());
    }

    std::string root_;
    std::shared_ptr<platform::Bundle> bundle_;
    std::shared_ptr<QV27T4W8_CLS_CapsDB> db_;
    // Declared before host_, which is built over its document. Members are destroyed in reverse
    // order, so the fixture lets go of the host before it closes the PPD.
    std::unique_ptr<fixture::OpenedPpd> ppdFile_;
    std::shared_ptr<platform::PpdPrintDialogHost> host_;
    std::shared_ptr<QV27T4W8_CLS_SPModel> model_;
};

// Writes a tree as one line so that a test can compare shape and texts together. A node is its
// text in brackets, with its children after a blank: "Copies:" with the child "2" becomes
// "[Copies: [2]]". Siblings follow one another without a separator.
std::string flat(const Tree::List &list) {
    std::string out;
    for (const auto &node : list) {
        out += "[" + node->stringValue();
        if (!node->childList().empty()) out += " " + flat(node->childList());
        out += "]";
    }
    return out;
}

} // namespace

// Calls showHelp four times on one controller while adding sources of an anchor, which shows their
// precedence: the item's own anchor first, then the one for the selected tab, then the fixed one.
TEST_F(DiagnosticsTest, HelpBookAnchorsByItemTabOrFixed) {
    auto help = std::make_shared<QV27T4W8_CLS_VHHelpController>();
    help->anchor = "fixed";
    help->anchor3 = "third";
    // With neither a tab view nor an item name set, the plain anchor is used.
    help->showHelp();
    auto tabs = std::make_shared<platform::TabView>();
    for (const char *id : {"3", "7"}) {
        auto item = std::make_shared<platform::TabViewItem>();
        item->setIdentifier(id);
        tabs->addTabViewItem(item);
    }
    help->relatedTabView = tabs;
    // The selected tab has the identifier "3", so anchor3 applies and "third" is opened.
    tabs->selectTabViewItemAtIndex(0);
    help->showHelp();
    // Tab "7" has no anchor of its own set, so the call falls back to "fixed".
    tabs->selectTabViewItemAtIndex(1);
    help->showHelp();
    // The item name wins although the tab view is still connected. The anchor comes from
    // helps.plist through the current value of staple.
    help->itemName = "staple";
    help->showHelp();
    auto opened = platform::HelpManager::shared().openedAnchors();
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0], std::make_pair(std::string("fixed"), std::string("Utility Help")));
    EXPECT_EQ(opened[1].first, "third");
    EXPECT_EQ(opened[2].first, "fixed");
    EXPECT_EQ(opened[3].first, "anchor_staple_topleft");

    // Without the PPD attribute nothing opens.
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(db_, host_, bundle_, PPD::ppdWithPPDStruct(nullptr), model_);
    // Forgets the four anchors opened so far, so that the empty list below speaks for the next
    // call alone.
    platform::HelpManager::shared().reset();
    help->showHelp();
    EXPECT_TRUE(platform::HelpManager::shared().openedAnchors().empty());
}

// Checks the settings summary twice: first the tree built directly from the JSON list, then the
// data source that serves the same tree to an outline view.
TEST_F(DiagnosticsTest, SummaryTree) {
    // Of the five top entries two survive, "copies" and "staple". The title "Staple:" already ends
    // in a colon in the strings file and gets no second one, while "Copies" has one added.
    auto tree = Tree::itemsWithJsonName("configlist", *db_, bundle_);
    // Unknown items, unmet conditions and the driver-options screen give no node;
    // "_detail" titles get no colon; listed items are looked up once more.
    EXPECT_EQ(flat(tree), "[Copies: [2]][Staple: [Top left][Copies: [2]][Punch holes [two holes]]]");
    ASSERT_EQ(tree.size(), 2u);
    // The first child is the item's own value, "Top left"; the nested copies and punch entries
    // follow it, which makes three.
    EXPECT_EQ(tree[1]->childList().size(), 3u);
    // An empty list gives no result, just as text that is not JSON does, so a caller needs one
    // test for both.
    EXPECT_FALSE(Tree::VH_parseJsonList("[]", *db_, bundle_));
    EXPECT_FALSE(Tree::VH_parseJsonList("not json", *db_, bundle_));
    // The three bytes are the UTF-8 form of the full-width colon U+FF1A. The text is cut there and
    // ends in an ASCII colon.
    EXPECT_EQ(Tree::VH_colonWithString("Name\xEF\xBC\x9A rest"), "Name:");

    // The source is given no database or bundle, so its content comes from what SetUp installed in
    // Metadata.
    QV27T4W8_CLS_ConfigTreeDataSource source;
    platform::OutlineView outline;
    // A null item stands for the invisible root, so this counts the top nodes.
    EXPECT_EQ(source.outlineNumberOfChildren(outline, nullptr), 2);
    // This change meets the condition "staple == off" of the last punch entry, so a tree built
    // afresh would have another top node. The count staying at 2 shows that the first tree is
    // kept.
    db_->setValue(val("off"), "staple");
    EXPECT_EQ(source.outlineNumberOfChildren(outline, nullptr), 2); // built once
    EXPECT_EQ(source.objectValueForItem(source.outlineChild(outline, 0, nullptr)), "Copies:");
    EXPECT_TRUE(source.outlineIsItemExpandable(outline, nullptr));
}

// Saves a report the way a user would, through the file panel, then reads it back and checks its
// keys, the emptied values, the driver records and finally the cancelled case.
TEST_F(DiagnosticsTest, ReportHasTheFifteenKeysAndNoForbiddenValues) {
    // Stored under the converted key, as a panel would store it. The two settings are listed in
    // forbidden.plist and should lose their values; "other" below is not listed and should keep
    // its own.
    host_->printSettings()->setValue(QV27T4W8_CLS_PSDKeyConversion::pmprintsettingsKeyForPsdKey("secret_pin"), "1234");
    host_->printSettings()->setValue(QV27T4W8_CLS_PSDKeyConversion::pmprintsettingsKeyForPsdKey("staple"), "topleft");
    host_->printSettings()->setValue("other", "kept");
    model_->addRecord(QV27T4W8_CLS_ChapterRecord::recordWithRange({1, 0}));
    // Driver folder: a bundle, a library and a text file give two records.
    const std::string drivers = root_ + "/drivers";
    mkdir(drivers.c_str(), 0755);
    mkdir((drivers + "/Tool.bundle").c_str(), 0755);
    mkdir((drivers + "/Tool.bundle/Contents").c_str(), 0755);
    platform::writePropertyListFile(PL::dictionary({{"CFBundleName", "Tool"}, {"CFBundleShortVersionString", "2.1"}}),
                                    drivers + "/Tool.bundle/Contents/Info.plist");
    // The version of a library is taken from the digits after ".so." in its name, here 3.2.1.
    std::ofstream(drivers + "/libfilter.so.3.2.1") << "x";
    // The link's own name has no version. It is expected to report 3.2.1 all the same, which can
    // come only from the file it points to. The target is relative, so it resolves inside the
    // drivers folder.
    symlink("libfilter.so.3.2.1", (drivers + "/libfilter.so").c_str());
    std::ofstream(drivers + "/notes.txt") << "x";
    QV27T4W8_CLS_VHSaveDriverSettingsController::setDriversRootForTesting(drivers);

    auto controller = std::make_shared<QV27T4W8_CLS_VHSaveDriverSettingsController>();
    // Set by key, as a view file would set it. It names the list in the bundle's resources without
    // its extension.
    controller->setValue("plistName", platform::Value("forbidden"));
    const std::string path = root_ + "/report.plist";
    // Takes the place of the user in the save panel: it checks the offered file type and answers
    // with the path to write.
    platform::FilePanel::setResponder([&path](const platform::FilePanel &p) {
        EXPECT_EQ(p.allowedFileTypes, std::vector<std::string>{"plist"});
        return std::optional<std::string>(path);
    });
    controller->saveDriverSettings();
    auto read = platform::readPropertyListFile(path);
    // The assertion has to stop the test here, because the lines below dereference the value.
    ASSERT_TRUE(read.value) << read.error;
    std::vector<std::string> keys;
    for (const auto &entry : read.value->entries()) keys.push_back(entry.first);
    // Comparing vectors checks the order of the keys as well as their presence, so a new or moved
    // report part must be entered here too.
    EXPECT_EQ(keys, (std::vector<std::string>{"Date", "OS Name", "OS Version", "AppInfoPlist", "Architecture",
                                              "Environment Variables", "Filter argv[5]", "Special Page Settings",
                                              "Driver Files", "Print Settings", "Page Format", "PPD", "Queue Name",
                                              "Queue State", "Device URI"}));
    const PL *settings = read.value->find("Print Settings");
    // stringForKey gives an optional, and an absent one is not equal to an empty string. The check
    // therefore demands that the key is still there with its value emptied.
    EXPECT_EQ(settings->stringForKey(QV27T4W8_CLS_PSDKeyConversion::pmprintsettingsKeyForPsdKey("secret_pin")), "");
    EXPECT_EQ(settings->stringForKey(QV27T4W8_CLS_PSDKeyConversion::pmprintsettingsKeyForPsdKey("staple")), "");
    EXPECT_EQ(settings->stringForKey("other"), "kept");
    // The same settings appear a second time as one option string, so emptying them in "Print
    // Settings" alone would not be enough.
    EXPECT_EQ(read.value->stringForKey("Filter argv[5]")->find("1234"), std::string::npos);
    EXPECT_EQ(read.value->stringForKey("Architecture"), "x64");
    EXPECT_EQ(read.value->stringForKey("Queue Name"), "q");
    EXPECT_EQ(read.value->find("Special Page Settings")->size(), 1u);
    const PL *files = read.value->find("Driver Files");
    ASSERT_EQ(files->size(), 3u); // the bundle, the library and its link
    // The records are in byte order of the file names, where the capital T of "Tool.bundle" comes
    // before "libfilter.so", and that before "libfilter.so.3.2.1". For the bundle, name and
    // version come from its Info.plist.
    EXPECT_EQ(files->arrayValue()[0].stringForKey("Name"), "Tool");
    EXPECT_EQ(files->arrayValue()[0].stringForKey("Version"), "2.1");
    EXPECT_EQ(files->arrayValue()[1].stringForKey("Name"), "libfilter.so");
    EXPECT_EQ(files->arrayValue()[1].stringForKey("Version"), "3.2.1");
    EXPECT_EQ(files->arrayValue()[2].stringForKey("Version"), "3.2.1");
    // No file with the ".partial" suffix may remain beside a finished report.
    EXPECT_EQ(access((path + ".partial").c_str(), F_OK), -1);
    // A name with nothing after ".so" yields zeros instead of an empty version.
    EXPECT_EQ(QV27T4W8_CLS_VHSaveDriverSettingsController::libraryVersionOfFileName("libx.so"), "0.0.0");

    // Cancelled: nothing written.
    unlink(path.c_str());
    // With no responder the panel returns no path. The report was unlinked first, so a file found
    // afterwards could only come from this second save.
    platform::FilePanel::setResponder(nullptr);
    controller->saveDriverSettings();
    EXPECT_EQ(access(path.c_str(), F_OK), -1);
}

// A text XML cannot carry, in any part, is written readable: the report is
// written whole, and the plain texts beside it stay as they are.
TEST_F(DiagnosticsTest, ReportWritesEveryTextReadably) {
    // The folder starts empty, so the file that one row creates is the first driver record while
    // that row is being checked.
    const std::string drivers = root_ + "/drivers";
    mkdir(drivers.c_str(), 0755);
    QV27T4W8_CLS_VHSaveDriverSettingsController::setDriversRootForTesting(drivers);
    // An ordinary setting that must come through unchanged in every round, whatever odd text
    // stands next to it.
    host_->printSettings()->setValue("other", "kept");
    // A missing part and a missing key both give nullopt, which stays distinct from a value that
    // is present but empty.
    auto entry = [](const PL &report, const char *part, const std::string &key) {
        const PL *found = report.find(part);
        return found ? found->stringForKey(key) : std::nullopt;
    };
    // The return type is spelled out because the two return statements have different types,
    // nullopt and an optional string, and a lambda cannot deduce one from both.
    auto firstRecord = [](const PL &report, const char *part,
                          const char *key) -> std::optional<std::string> {
        const PL *found = report.find(part);
        if (!found || found->size() == 0) return std::nullopt;
        return found->arrayValue()[0].stringForKey(key);
    };
    // A row puts one awkward text in place, names where the report should show it, and takes it
    // away again. Two rules are covered. A control character becomes a visible escape, so ESC
    // turns into the four characters \x1B. A byte that is not UTF-8 becomes U+FFFD, written here
    // as EF BF BD. Strings with a NUL are built with an explicit length, since a plain literal
    // would end at the NUL.
    const struct {
        const char *name;
        std::function<void()> add, remove;
        std::function<std::optional<std::string>(const PL &)> read;
        std::string readable;
    } cases[] = {
        {"print-setting value with ESC",
         [&] { host_->printSettings()->setValue("banner", "a\x1B[5mb"); },
         [&] { host_->printSettings()->setValue("banner", ""); },
         [&](const PL &r) { return entry(r, "Print Settings", "banner"); }, "a\\x1B[5mb"},
        {"print-setting name and value with NUL",
         [&] { host_->printSettings()->setValue(std::string("evil\0", 5), std::string("v\0w", 3)); },
         [&] { host_->printSettings()->setValue(std::string("evil\0", 5), ""); },
         [&](const PL &r) { return entry(r, "Print Settings", "evil\\x00"); }, "v\\x00w"},
        {"environment value not UTF-8", [] { setenv("DIAG_DRINK", "caf\xE9 noir", 1); },
         [] { unsetenv("DIAG_DRINK"); },
         [&](const PL &r) { return entry(r, "Environment Variables", "DIAG_DRINK"); },
         "caf\xEF\xBF\xBD noir"},
        {"environment name not UTF-8", [] { setenv("DIAG_\xE9", "plain", 1); },
         [] { unsetenv("DIAG_\xE9"); },
         [&](const PL &r) { return entry(r, "Environment Variables", "DIAG_\xEF\xBF\xBD"); },
         "plain"},
        {"driver file name not UTF-8", [&] { std::ofstream(drivers + "/lib\xE9.so.1.2.3") << "x"; },
         [&] { unlink((drivers + "/lib\xE9.so.1.2.3").c_str()); },
         [&](const PL &r) { return firstRecord(r, "Driver Files", "Name"); },
         "lib\xEF\xBF\xBD.so.1.2.3"},
        {"special page text with BEL",
         [&] {
             // The text sits in a chapter record of the model, so it reaches the report through
             // "Special Page Settings" and not through the print settings.
             auto chapter = QV27T4W8_CLS_ChapterRecord::recordWithRange({1, 0});
             chapter->setObject(val("Tab\x07one"), "psp_tabstock_text1");
             model_->addRecord(chapter);
         },
         [&] { model_->removeAllRecords(); },
         [&](const PL &r) { return firstRecord(r, "Special Page Settings", "psp_tabstock_text1"); },
         "Tab\\x07one"},
    };
    auto controller = std::make_shared<QV27T4W8_CLS_VHSaveDriverSettingsController>();
    const std::string path = root_ + "/report.plist";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the report of the previous row, so that a write that failed could not be hidden
        // by an older file.
        unlink(path.c_str());
        c.add();
        const bool written = controller->writeReport(path);
        // Runs before the assertion on purpose. A failed ASSERT leaves the test function at once,
        // and an environment variable still set would then reach later tests in this process.
        c.remove();
        ASSERT_TRUE(written);
        auto read = platform::readPropertyListFile(path);
        ASSERT_TRUE(read.value) << read.error;
        // All fifteen parts must be there: one unwritable text may not cost the report its other
        // parts.
        EXPECT_EQ(read.value->size(), 15u);
        EXPECT_EQ(c.read(*read.value), c.readable);
        EXPECT_EQ(entry(*read.value, "Print Settings", "other"), "kept");
        EXPECT_EQ(read.value->stringForKey("Queue Name"), "q");
    }
}

// "Filter argv[5]" reads back with cupsParseOptions as the print settings
// with the forbidden values emptied; a setting it could not read back is
// left out rather than read as other options.
TEST_F(DiagnosticsTest, FilterArgumentReadsBackAsTheSettings) {
    // The settings map is keyed by converted names, so the PIN is entered under the name the host
    // would use for it.
    const std::string pin =
        QV27T4W8_CLS_PSDKeyConversion::pmprintsettingsKeyForPsdKey("secret_pin");
    // These values use the characters that cupsParseOptions treats specially: quotes, backslashes,
    // braces, commas and white space. The value of "path" ends in a backslash, which would swallow
    // a closing quote if it were not escaped. "note" contains text that looks like an option and
    // must stay part of one value.
    const std::map<std::string, std::string> values = {
        {"jobname", "Road job"},
        {"note", "x secret_pin=1234"},
        {"quotes", "say \"hi\" it's"},
        {"path", "C:\\dir\\"},
        {"braces", "{a=b c}"},
        {"commas", ",'q',\"r\""},
        {"blanks", "\ta\nb\rc\vd\fe "},
        {"empty", ""},
        {"plain", "Plain"},
        {"utf8", "M\xC3\xA9moire"},
        {pin, "1234"},
    };
    for (const auto &v : values)
        host_->printSettings()->setValue(v.first, v.second);
    // cupsParseOptions stops at a NUL: such a setting would forge others.
    const std::pair<std::string, std::string> unreadable[] = {
        {"two words", "forged=1"},
        {std::string("evil\0", 5), "v"},
        {std::string("noevil\0", 7), "v"},
        {"a", std::string("x\0 b=1", 6)},
    };
    // These settings go to the host but not into the expected map. A blank ends a name, so "two
    // words" would read as two options. Cut at its NUL, "evil" would read as a switch turned on,
    // and "noevil" as "evil" turned off, because CUPS takes a leading "no" as false.
    for (const auto &setting : unreadable)
        host_->printSettings()->setValue(setting.first, setting.second);
    auto controller = std::make_shared<QV27T4W8_CLS_VHSaveDriverSettingsController>();
    controller->setValue("plistName", platform::Value("forbidden"));
    // Asks for the option string directly, so the check does not depend on the report file or its
    // XML escaping.
    const std::string text = controller->filterArgument5();
    cups_option_t *options = nullptr;
    // Parsing starts with no earlier options. It allocates the array, which stays with this test
    // until cupsFreeOptions below; the names and values are copied into the map before that.
    const int count = cupsParseOptions(text.c_str(), 0, &options);
    std::map<std::string, std::string> parsed;
    for (int i = 0; i < count; ++i)
        parsed[options[i].name] = options[i].value;
    cupsFreeOptions(count, options);
    std::map<std::string, std::string> expected = values;
    // The index operator also adds forbidden keys that were not set here, such as the one for
    // staple. The string is thus expected to name a forbidden key with an empty value even when
    // the host has no such setting.
    for (const auto &key : controller->forbiddenKeys())
        expected[key] = "";
    // Guards the comparison itself. If forbiddenKeys did not return the PIN's key, the expected
    // map would still hold the PIN, and a string that contained it would pass.
    ASSERT_EQ(expected[pin], "");
    // Whole maps are compared, so a lost setting fails as surely as a forged one. The raw string
    // is printed on failure.
    EXPECT_EQ(parsed, expected) << text;
}

// Hands writeReport to the shared path cases as a function from path to success. The second
// argument is a piece of the report's XML by which a written file can be recognized.
TEST_F(DiagnosticsTest, ReportOnEveryKindOfPath) {
    auto controller = std::make_shared<QV27T4W8_CLS_VHSaveDriverSettingsController>();
    testsupport::expectPathCases([&](const std::string &path) { return controller->writeReport(path); },
                                 "<key>Queue Name</key>");
}

namespace {

// Distinctive enough to be searched for in the raw bytes of a report. It is given as the default
// of the password item, so it gets into the settings without a user typing it.
const char kMarker[] = "MarkerOfTheLoginPassword7731";
// Must match the resource name in the plug-in's bundle. With another name bundleCopy would link
// the real list into its copies, and the cases without a usable list would test nothing.
const char kListName[] = "diagnostics_forbidden_keys";

// A file that cannot be opened gives an empty string. A search that finds nothing therefore proves
// little on its own, and the panel test also parses the file.
std::string fileText(const std::string &path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Visits a view before its subviews, depth first. A null view is skipped, so a panel without a
// view needs no check by the caller.
void eachView(const std::shared_ptr<platform::View> &view, const std::function<void(const platform::ObjectRef &)> &fn) {
    if (!view) return;
    fn(view);
    for (const auto &sub : view->subviews()) eachView(sub, fn);
}

// A copy of the plug-in's bundle whose forbidden-key list is missing (no
// listText) or replaced by listText.
std::string bundleCopy(const std::string &dir, const char *listText) {
    const std::string from = DIALOGEXT_BUNDLE_DIR;
    for (const std::string &d : {dir, dir + "/Contents", dir + "/Contents/Resources"}) mkdir(d.c_str(), 0755);
    // The parts that stay the same are linked, not copied, so the plug-in loaded from the copy is
    // the built one.
    for (const char *part : {"Info.plist", "Modules"})
        symlink((from + "/Contents/" + part).c_str(), (dir + "/Contents/" + part).c_str());
    const std::string resources = from + "/Contents/Resources";
    if (DIR *handle = opendir(resources.c_str())) {
        while (struct dirent *entry = readdir(handle)) {
            const std::string name = entry->d_name;
            // The list is left out even when listText will replace it. If it were linked, the
            // write below would follow the link and overwrite the list in the built bundle.
            if (name == "." || name == ".." || name == std::string(kListName) + ".plist") continue;
            symlink((resources + "/" + name).c_str(), (dir + "/Contents/Resources/" + name).c_str());
        }
        closedir(handle);
    }
    // The text is written as it stands, which lets a case supply a truncated or wrongly typed
    // property list.
    if (listText) std::ofstream(dir + "/Contents/Resources/" + kListName + ".plist") << listText;
    return dir;
}

} // namespace

// The printer panels of the loaded plug-in over a model whose PSD offers the
// login password: the report saved from the panel's button empties it,
// whether or not the bundle's list can be read.
TEST_F(DiagnosticsTest, ReportFromThePanelKeepsTheLoginPasswordOut) {
    const std::string psd = root_ + "/psd";
    mkdir(psd.c_str(), 0755);
    // The file name and the model id agree with the model named in the PPD below. The password
    // item has the marker as its default, and the login name beside it serves as the value that
    // must survive.
    std::ofstream(psd + "/secret_model.psd")
        << "<?xml version=\"1.0\"?><psd version=\"1.0\"><model id=\"secret_model\">"
           "<item name=\"loginusername\" type=\"string\" default=\"someone\" priority=\"1\">"
           "<string min=\"0\" max=\"63\" chartype=\"printableascii\"/></item>"
           "<item name=\"loginpassword\" type=\"string\" default=\"" << kMarker << "\" priority=\"2\">"
           "<string min=\"0\" max=\"63\" chartype=\"printableascii\"/></item>"
           "</model></psd>";
    fixture::OpenedPpd ppd(fixture::basePpd("", psd, "secret_model"));
    ASSERT_TRUE(ppd.handle()) << ppd.error();
    const std::string passwordKey = QV27T4W8_CLS_PSDKeyConversion::pmprintsettingsKeyForPsdKey("loginpassword");
    // The first row uses the built bundle with its own list. In the other five the list yields no
    // name at all, being absent, cut short, a dictionary, empty or made of numbers, so the
    // password has to be emptied without help from the list.
    const struct {
        const char *name;
        std::string bundle;
    } cases[] = {
        {"the bundle's list", DIALOGEXT_BUNDLE_DIR},
        {"list missing", bundleCopy(root_ + "/missing.bundle", nullptr)},
        {"list damaged", bundleCopy(root_ + "/damaged.bundle", "<plist version=\"1.0\"><array><string>")},
        {"list no array", bundleCopy(root_ + "/dict.bundle", "<plist version=\"1.0\"><dict/></plist>")},
        {"list empty", bundleCopy(root_ + "/empty.bundle", "<plist version=\"1.0\"><array/></plist>")},
        {"list of no names",
         bundleCopy(root_ + "/numbers.bundle", "<plist version=\"1.0\"><array><integer>1</integer></array></plist>")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for each round, so the settings checked below were put there by this round's
        // panels.
        platform::PpdPrintDialogHost host(ppd.document(), std::make_shared<platform::RecordingPrinter>("q"));
        std::string error;
        auto plugin = platform::loadPrintDialogPlugin(platform::Bundle::open(c.bundle), &error);
        ASSERT_TRUE(plugin) << error;
        auto panels = plugin->PDEPanelsForType(platform::kPrinterPanelType, &host);
        // Saving the panels writes their values into the host's print settings, which is where the
        // report takes them from.
        for (const auto &panel : panels) panel->saveValuesAndReturnError(nullptr);
        ASSERT_EQ(host.printSettings()->values().count(passwordKey), 1u);
        ASSERT_EQ(host.printSettings()->values().at(passwordKey), kMarker); // what a leak would show

        std::vector<std::shared_ptr<platform::Button>> buttons;
        // Searches the view trees for the button by its action, so the test goes through the same
        // connection as a click and does not depend on which panel holds the button.
        for (const auto &panel : panels)
            if (auto base = std::dynamic_pointer_cast<QV27T4W8_CLS_PDEPanelBase>(panel))
                eachView(base->panelView(), [&buttons](const platform::ObjectRef &object) {
                    auto button = std::dynamic_pointer_cast<platform::Button>(object);
                    if (button && button->action() == "saveDriverSettings:") buttons.push_back(button);
                });
        // Exactly one is required: with none there would be nothing to press, and with several it
        // would be unclear which one was tested.
        ASSERT_EQ(buttons.size(), 1u);
        const std::string path = root_ + "/report.plist";
        // The path is the same in every round, so the earlier report must go before this one is
        // judged.
        unlink(path.c_str());
        platform::FilePanel::setResponder(
            [&path](const platform::FilePanel &) { return std::optional<std::string>(path); });
        buttons[0]->performClick();

        const std::string text = fileText(path);
        // Searches the whole file and not just the settings, because the password could also turn
        // up in the option string or another part.
        EXPECT_EQ(text.find(kMarker), std::string::npos);
        auto read = platform::readPropertyListFile(path);
        ASSERT_TRUE(read.value) << read.error;
        const PL *settings = read.value->find("Print Settings");
        ASSERT_TRUE(settings);
        // Demands that the key is still listed: the value is emptied, but the setting is not
        // removed.
        ASSERT_TRUE(settings->stringForKey(passwordKey));
        EXPECT_EQ(settings->stringForKey(passwordKey), "");
        // Only the secret goes: the login name stays for support to read.
        EXPECT_EQ(settings->stringForKey(QV27T4W8_CLS_PSDKeyConversion::pmprintsettingsKeyForPsdKey("loginusername")),
                  "someone");
        // The option string likewise keeps the name, followed by an equals sign.
        EXPECT_NE(read.value->stringForKey("Filter argv[5]")->find(passwordKey + "="), std::string::npos);

        // The panels are released before the plug-in that created them, and Metadata is emptied so
        // that the next round does not start with this round's objects.
        panels.clear();
        plugin.reset();
        QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
    }
}

TEST_F(DiagnosticsTest, TextResourceAndHostDelegate) {
    auto owner = std::make_shared<platform::Object>();
    // The view text joins a text view to the controller through an outlet. The controller must
    // then load "readme" from the bundle in Metadata and put it in that view, with no call from
    // the test.
    auto views = platform::load_view_resource_text(
        "<views><object class=\"TextView\" id=\"text\"/><object class=\"QV27T4W8_CLS_TextResourceController\" id=\"c\">"
        "<attribute name=\"resourceName\" type=\"string\">readme</attribute><outlet name=\"textView\" ref=\"text\"/>"
        "</object></views>",
        "text.view", owner);
    ASSERT_TRUE(views.ok) << views.error;
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextView>(views.object("text"))->string(), "Read me.\n");

    // The delegate opens the PPD of its bundle and starts with the special-toner unit on.
    std::ofstream(root_ + "/bundle/Contents/Resources/host.ppd") << fixture::basePpd("", "psd", "hostmodel");
    // The model id matches the one in host.ppd. The toner unit defaults to "off" here, so the "on"
    // checked below cannot come from this file.
    std::ofstream(root_ + "/bundle/Contents/Resources/host.psd")
        << "<?xml version=\"1.0\"?><psd version=\"1.0\"><model id=\"hostmodel\">"
           "<item name=\"acc_specialtonerunit\" type=\"pickone\" default=\"off\" priority=\"1\">"
           "<pickone name=\"off\"/><pickone name=\"on\"/></item>"
           "<item name=\"Staple\" type=\"pickone\" default=\"None\" priority=\"2\"><pickone name=\"None\"/></item>"
           "</model></psd>";
    // No PPD is passed in, which makes the delegate look for one in the bundle.
    auto delegate = QV27T4W8_CLS_AppDelegateImpl::initWithPPD(nullptr, platform::Bundle::open(root_ + "/bundle"));
    ASSERT_TRUE(delegate->applicationWillFinishLaunching());
    // The launch has replaced the fixture's database in Metadata with one built from host.psd, so
    // it must be fetched anew; db_ is no longer the one in use.
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    ASSERT_TRUE(db && db->item("acc_specialtonerunit"));
    EXPECT_EQ(db->item("acc_specialtonerunit")->value()->stringValue(), "on");
    // The delegate acts as the host callback itself, since no print dialog is there to be one.
    EXPECT_EQ(QV27T4W8_CLS_Metadata::sharedInstance()->callback().get(), delegate.get());
    EXPECT_TRUE(delegate->ppdFile());
    EXPECT_FALSE(delegate->willChangePPDOptionKeyValue("NoSuchOption", "x"));
    EXPECT_EQ(QV27T4W8_CLS_PSDKeyLogger::sharedInstance(), QV27T4W8_CLS_PSDKeyLogger::sharedInstance());
    // Takes the delegate out of the shared instance before its local pointer and the bundle folder
    // go away.
    QV27T4W8_CLS_Metadata::sharedInstance()->initWithCapsDB(nullptr, nullptr, nullptr, nullptr, nullptr);
}

// Covers the two debugging aids for a view, the tooltip and the key label, and then the checks
// that log a text too wide for its control.
TEST_F(DiagnosticsTest, ToolTipTextAndClippingChecks) {
    auto field = std::make_shared<QV27T4W8_CLS_VHTextField>();
    field->setFrame(platform::Rect(1, 2, 30, 20));
    field->setItemName("staple");
    std::string tip = QV27T4W8_CLS_DebugToolTip::toolTipForView(*field);
    // Finding the text with rfind at position 0 is a test for a prefix, so the frame and the name
    // must open the tooltip in exactly this layout.
    EXPECT_EQ(tip.rfind("Frame: \n    {{1, 2}, {30, 20}} \n\nPSD: \n    name:          \n        staple \n", 0), 0u) << tip;
    EXPECT_NE(tip.find("    type:          \n        QV27T4W8_CLS_PickOneItem \n"), std::string::npos);
    EXPECT_NE(tip.find("    elements:          \n        off \n        topleft \n"), std::string::npos);
    // The label is added beside the field, in the field's parent, so the field needs one before
    // the labeler is called.
    auto parent = std::make_shared<platform::View>(platform::Rect(0, 0, 200, 100));
    parent->addSubview(field);
    auto label = QV27T4W8_CLS_PSDKeyLabeler::showPSDKeyLabelForView(*field, 5, 6);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->stringValue(), "staple");
    // The offsets are added to the field's origin: 1 + 5 gives 6 across, and 2 + 6 gives 8 for the
    // other axis.
    EXPECT_DOUBLE_EQ(label->frame().minX(), 6);
    EXPECT_DOUBLE_EQ(label->frame().minY(), 8);
    EXPECT_EQ(parent->subviews().size(), 2u);
    // An item name the database does not know still gives a tooltip, with "None." in place of the
    // item's details.
    field->setItemName("nosuchitem");
    EXPECT_NE(QV27T4W8_CLS_DebugToolTip::toolTipForView(*field).find("    None.\n"), std::string::npos);

    // The eight kinds: wide texts in narrow controls log; menus never do.
    testing::internal::CaptureStderr();
    platform::TextField text;
    text.setFrame(platform::Rect(0, 0, 10, 20));
    text.setStringValue("a text far too long");
    platform::Button button;
    button.setFrame(platform::Rect(0, 0, 10, 20));
    button.setTitle("a long title");
    platform::ButtonCell cell;
    // A cell has no frame set here, so the check below is also given the narrow text field as the
    // view to measure against.
    cell.setTitle("cell title");
    platform::Box box;
    // The one control with ample room, 500 wide for a four-letter title. It shows that the check
    // does not simply report everything.
    box.setFrame(platform::Rect(0, 0, 500, 50));
    box.setTitle("fits");
    auto window = platform::Window::make(platform::Rect(0, 0, 40, 40), "a window title");
    platform::TabViewItem tab;
    tab.setLabel("tab label");
    tab.setView(std::make_shared<platform::View>(platform::Rect(0, 0, 5, 5)));
    EXPECT_TRUE(VH_markClippingWithHint(text, "t"));
    EXPECT_TRUE(VH_markClippingWithHint(button, "b"));
    EXPECT_TRUE(VH_markClippingWithHint(cell, text, "c"));
    EXPECT_FALSE(VH_markClippingWithHint(box, "x"));
    EXPECT_TRUE(VH_markClippingWithHint(*window, "w"));
    EXPECT_TRUE(VH_markClippingWithHint(tab, "tab"));
    EXPECT_FALSE(VH_markClippingWithHint(platform::Menu(), "m"));
    EXPECT_FALSE(VH_markClippingWithHint(platform::MenuItem(), "i"));
    // Capturing ends before the log is examined, so that failure messages reach the real error
    // stream again.
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Clipped: a text far too long (hint:t)"), std::string::npos) << log;
    EXPECT_NE(log.find("Clipped: a window title (hint:w)"), std::string::npos);
    // The box was given the hint "x", so a line with that hint would mean that a fitting title had
    // been logged.
    EXPECT_EQ(log.find("hint:x"), std::string::npos);
}
