// Store links: the device's installed packages decide between the store application and the web
// page; a package id is checked before it goes into a link.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "services/AndroidTool.h"
#include "services/ServicesFixture.h"

namespace {

using engine::StoreLinkRecord;

class AndroidToolTest : public ServicesTest {
  protected:
    // The platform writes each link down instead of opening it, so the tests compare the records
    // in the order of the calls.
    static const std::vector<StoreLinkRecord>& Links() { return platform().storeLinks().Records(); }
};

TEST_F(AndroidToolTest, WithNoStoreInstalledTheLinkGoesToTheConfiguredWebPage) {
    EXPECT_FALSE(AndroidTool::IsHaveGooglePlay()) << "nothing is installed on the desktop";
    AndroidTool::RateToOther("com.strake.hospital", AndroidTool::GooglePlayName);
    // A record holds the address and the package meant to open it; for a web page the package is
    // empty.
    const std::vector<StoreLinkRecord> expected{{platform().device().StoreWebPage(), ""}};
    EXPECT_EQ(Links(), expected);
    // Without this, an empty configured page would match an empty record and the comparison above
    // would prove nothing.
    EXPECT_FALSE(expected[0].url.empty());
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Info, "web link recorded, not opened"));
}

TEST_F(AndroidToolTest, WithTheStoreInstalledTheLinkIsTheStorePageInIt) {
    platform().SetInstalledPackages({"org.example.other", "com.android.vending"});
    EXPECT_TRUE(AndroidTool::IsHaveGooglePlay());
    EXPECT_TRUE(AndroidTool::GetApkInfo("org.example.other"));
    // The installed com.android.vending begins with this name, so the check shows that whole
    // package names are compared.
    EXPECT_FALSE(AndroidTool::GetApkInfo("com.android"));
    AndroidTool::RateToOther("com.strake.hospital", "com.android.vending");
    // The store application is installed, but this call names another package that is not, so it
    // falls back to the web page.
    AndroidTool::RateToOther("com.strake.hospital", "org.example.missing");
    const std::vector<StoreLinkRecord> expected{
        {"market://details?id=com.strake.hospital", "com.android.vending"},
        {platform().device().StoreWebPage(), ""},
    };
    EXPECT_EQ(Links(), expected);
}

TEST_F(AndroidToolTest, APackageIdOfOtherCharactersIsRefused) {
    platform().SetInstalledPackages({"com.android.vending"});
    // The samples cover an empty id, an added query parameter, a space, a slash, a line break at
    // the end, a leading dash and a letter outside ASCII.
    for (const char* id : {"", "com.x&id=evil", "com x", "com/evil", "com.x\n", "-x", "com.é"}) {
        SCOPED_TRACE(id);
        AndroidTool::RateToOther(id, "com.android.vending");
        // Both targets are tried, since the id has to be refused on the way to the web page as
        // well as to the store.
        AndroidTool::RateToOther(id, "org.example.missing");
    }
    EXPECT_TRUE(Links().empty()) << "no link is built from a refused id";
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Warning, "is not a package id"));
}

}  // namespace
