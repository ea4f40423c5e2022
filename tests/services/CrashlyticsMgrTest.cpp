// Crash-report breadcrumbs, keys, log lines and numbered exception notes; nothing before the
// manager is ready.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/PlayerMgr.h"
#include "engine/base/Log.h"
#include "services/CrashlyticsMgr.h"
#include "services/ServicesFixture.h"

namespace {

class CrashlyticsMgrTest : public ServicesTest {
  protected:
    // The reporter underneath is ready from the start, so whatever is dropped before InitFinish is
    // dropped by the manager itself.
    CrashlyticsMgrTest() { MakeReporterReady(); }
    static CrashlyticsMgr& mgr() { return CrashlyticsMgr::GetInstance(); }
    static std::string Key(const std::string& key) {
        const std::string* value = reporter().CustomKey(key);
        return value ? *value : "<none>";
    }
};

TEST_F(CrashlyticsMgrTest, NothingIsKeptBeforeInitFinish) {
    mgr().SetUserId("device-7");
    mgr().SetCustomKey("k", "v");
    mgr().ClickButton("btn_ok");
    mgr().ShowPage("UIShop");
    mgr().Log("line");
    mgr().LogException(std::runtime_error("boom"), "note");
    EXPECT_TRUE(reporter().CustomKeys().Empty());
    EXPECT_TRUE(reporter().LogLines().empty());
    EXPECT_TRUE(reporter().Reports().empty());
    EXPECT_TRUE(mgr().ButtonList().empty()) << "dropped, not queued";
    EXPECT_EQ(reporter().UserId(), "");

    mgr().InitFinish();
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Info, "Crashlytics init finish!!!!!!!"));
    // The same calls are made again after InitFinish to show that it alone opens the way; the
    // earlier ones do not come back.
    mgr().SetCustomKey("k", "v");
    mgr().Log("line");
    EXPECT_EQ(Key("k"), "v");
    EXPECT_EQ(reporter().LogLines().back(), "line");
}

TEST_F(CrashlyticsMgrTest, BreadcrumbsKeepTheLastElevenOldestAtZero) {
    mgr().InitFinish();
    // Eleven entries fill the keys 0 to 10 exactly, with nothing pushed out yet.
    for (int i = 1; i <= 11; ++i) {
        mgr().ClickButton("btn" + std::to_string(i));
        mgr().ShowPage("page" + std::to_string(i));
    }
    EXPECT_EQ(Key("Button0"), "btn1");
    EXPECT_EQ(Key("Button10"), "btn11") << "the eleventh press takes the last key";
    // The twelfth entry drops the oldest and moves the others down one key: btn2 goes from Button1
    // to Button0 and btn12 takes Button10. There is never a Button11.
    mgr().ClickButton("btn12");
    mgr().ShowPage("page12");
    EXPECT_EQ(Key("Button0"), "btn2");
    EXPECT_EQ(Key("Button10"), "btn12");
    EXPECT_EQ(Key("Button11"), "<none>");
    EXPECT_EQ(Key("openPage0"), "page2");
    EXPECT_EQ(Key("openPage10"), "page12");
    EXPECT_EQ(mgr().ButtonList().size(), 11u);

    mgr().ClickButton("  ");  // a blank button name changes nothing
    EXPECT_EQ(Key("Button10"), "btn12");
    mgr().ShowPage("");  // a blank page name is recorded
    EXPECT_EQ(Key("openPage10"), "");
    // The blank name was the twelfth page's successor and so the thirteenth entry, which pushed
    // out page2.
    EXPECT_EQ(Key("openPage0"), "page3");
}

TEST_F(CrashlyticsMgrTest, ExceptionNotesAreNumberedAndABlankNoteStillCounts) {
    mgr().InitFinish();
    mgr().LogException(std::runtime_error("a"), "first");
    // The blank note uses up number 1 without writing a key, so the next note goes to Error2. The
    // exception itself is still reported, which makes three reports.
    mgr().LogException(std::runtime_error("b"), " ");
    mgr().LogException(std::logic_error("c"), "third");
    EXPECT_EQ(Key("Error0"), "first");
    EXPECT_EQ(Key("Error1"), "<none>");
    EXPECT_EQ(Key("Error2"), "third");
    ASSERT_EQ(reporter().Reports().size(), 3u);
    EXPECT_EQ(reporter().Reports()[2].message, "c");
}

TEST_F(CrashlyticsMgrTest, AnExceptionReportCarriesTheSaveRecordsLine) {
    // The player's data is set up before the exception is logged, because the report's last line
    // is made from the save record.
    PlayerMgr::GetInstance().InitOrLoadData();
    mgr().InitFinish();
    mgr().LogException(std::runtime_error("boom"), "note");
    ASSERT_EQ(reporter().Reports().size(), 1u);
    const std::vector<std::string>& log = reporter().Reports()[0].log;
    ASSERT_FALSE(log.empty());
    // rfind with position 0 can match only at the start of the line, so this checks a prefix
    // without searching the rest.
    EXPECT_EQ(log.back().rfind("PlayerData: ", 0), 0u) << log.back();
    EXPECT_EQ(log.back().find("\"gold\""), std::string::npos) << "a fingerprint, not the record";
}

}  // namespace
