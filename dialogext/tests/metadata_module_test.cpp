#include "model/Metadata.h"
#include "model/PPD.h"

#include <platform/print_dialog.h>

#include <gtest/gtest.h>

#include <cstdlib>

TEST(Metadata, OneContextPerProcessRefilledWithNewContainers) {
    auto first = QV27T4W8_CLS_Metadata::sharedInstance();
    auto second = QV27T4W8_CLS_Metadata::sharedInstance();
    EXPECT_EQ(first.get(), second.get());
    // The test binary's model library lies in no bundle.
    EXPECT_FALSE(first->bundle());
    EXPECT_EQ(QV27T4W8_CLS_Metadata::localizedString("pmc_papersize_glt"), "pmc_papersize_glt");

    auto bundle = platform::Bundle::open(DIALOGEXT_BUNDLE_DIR);
    auto ppd = PPD::ppdWithPPDStruct(nullptr);
    first->initWithCapsDB(nullptr, nullptr, bundle, ppd, nullptr);
    first->userSettingsStore()["QXPresets"] = platform::PropertyList::array();
    auto daemon = std::make_shared<int>(7);
    std::weak_ptr<int> watch = daemon;
    first->anyDaemons().push_back(daemon);
    daemon.reset();
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(QV27T4W8_CLS_Metadata::localizedString("pmc_papersize_glt"), "Government Letter");

    auto otherPpd = PPD::ppdWithPPDStruct(nullptr);
    second->initWithCapsDB(nullptr, nullptr, nullptr, otherPpd, nullptr);
    EXPECT_EQ(first->ppdObject(), otherPpd);
    EXPECT_FALSE(first->bundle());
    EXPECT_TRUE(first->userSettingsStore().empty());
    EXPECT_TRUE(first->anyDaemons().empty());
    EXPECT_TRUE(watch.expired()); // the previous dialog's observers are released
}

TEST(PluginModule, LoadsAndMakesItsPrincipalClass) {
    auto bundle = platform::Bundle::open(DIALOGEXT_BUNDLE_DIR);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->identifier(), "com.velacrest.dialogext");
    EXPECT_EQ(bundle->principalClassName(), "QV27T4W8_CLS_QV27M4X8PDEPlugin");
    std::string error;
    auto plugin = platform::loadPrintDialogPlugin(bundle, &error);
    ASSERT_TRUE(plugin) << error;
    EXPECT_TRUE(plugin->PDEPanelsForType("other type", nullptr).empty());
    plugin.reset();

    auto empty = platform::Bundle::open(std::string(DIALOGEXT_BUNDLE_DIR) + "/Contents/Resources");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(platform::loadPrintDialogPlugin(empty, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(platform::loadPrintDialogPlugin(nullptr));
}

TEST(FixtureTool, WritesAPpdWithChunkedLists) {
    std::string dir = testing::TempDir();
    std::string plist = dir + "/tool_list.plist", out = dir + "/tool_out.ppd";
    ASSERT_TRUE(platform::writePropertyListFile(platform::PropertyList::dictionary({{"a", "b"}}), plist));
    std::string command = std::string(DIALOGEXT_FIXTURE_TOOL) + " QXPSDValues=" + plist + " > " + out;
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto document = platform::PpdDocument::open(out);
    ASSERT_TRUE(document);
    EXPECT_EQ(platform::ppdAttributeValue(document->handle(), "QXPSDValues.1"), "");
    EXPECT_NE(std::system((std::string(DIALOGEXT_FIXTURE_TOOL) + " broken 2>/dev/null >/dev/null").c_str()), 0);
}
