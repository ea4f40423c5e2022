#include <gtest/gtest.h>

#include <memory>

#include "core/PlayerDataJson.h"
#include "core/player/PlayerFixture.h"
#include "engine/base/Log.h"
#include "engine/platform/MemoryStore.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Time.h"

namespace {

using engine::log::Level;

class PlayerSaveTest : public PlayerTest {
  protected:
    // What the root object does when the application pauses or loses focus.
    void ApplicationPause() {
        QEventSystem::SendEvent(GameEvent::ApplicationPause);
        player().FlushPendingSave();
        if (engine::Time::GameTime() > 15.0) player().SaveData();
    }
    PlayerData StoredRecord() { return *PlayerDataJson::Read(Stored()).data; }
};

TEST_F(PlayerSaveTest, NewRecordAndPlayTime) {
    EXPECT_EQ(player().GameRunTime(), -1);
    EXPECT_EQ(player().Gold(), 0);
    player().InitOrLoadData();
    EXPECT_EQ(player().Gold(), 2000);
    StepSeconds(3.05);
    EXPECT_EQ(player().GameRunTime(), 3);
    // A second load keeps one counter.
    player().InitOrLoadData();
    StepSeconds(2.05);
    EXPECT_EQ(player().GameRunTime(), 2);
}

TEST_F(PlayerSaveTest, FocusLossSavesAfter15sAndDefersWithin5s) {
    player().InitOrLoadData();
    StepSeconds(10);
    ApplicationPause();
    EXPECT_EQ(Writes(), 0) << "nothing is saved in the first 15 s";

    StepSeconds(10);
    ApplicationPause();
    EXPECT_EQ(Writes(), 1);

    StepSeconds(2);
    player().AddGold(300);
    ApplicationPause();
    EXPECT_EQ(Writes(), 1) << "2 s after a write the save waits";
    EXPECT_TRUE(player().IsSavePending());
    StepSeconds(3.1);
    EXPECT_EQ(Writes(), 2) << "the waiting save is written once 5 s have passed";
    EXPECT_FALSE(player().IsSavePending());
    EXPECT_EQ(StoredRecord().gold, 2300);
}

TEST_F(PlayerSaveTest, ManySaveRequestsWithin5sWriteOnceLater) {
    player().AddDiamond(5);
    EXPECT_EQ(Writes(), 1);
    player().AddDiamond(6);
    player().AddDiamond(7);
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(StoredRecord().diamond, 5);
    StepSeconds(5.1);
    EXPECT_EQ(Writes(), 2);
    EXPECT_EQ(StoredRecord().diamond, 18);
    StepSeconds(10);
    EXPECT_EQ(Writes(), 2) << "one pending write, however many requests";
}

TEST_F(PlayerSaveTest, QuitAndPauseWriteWhatIsPending) {
    player().AddDiamond(5);
    StepSeconds(1);
    player().AddGold(40);
    player().AddDiamond(1);  // pending
    StepSeconds(1);
    ApplicationPause();  // in the first 15 s, but a pending save is written
    EXPECT_EQ(Writes(), 2);
    EXPECT_EQ(StoredRecord().diamond, 6);

    player().AddGold(60);
    player().SaveDataNow();  // quit within 5 s of the last write
    EXPECT_EQ(Writes(), 3);
    EXPECT_EQ(StoredRecord().gold, 2100);
}

TEST_F(PlayerSaveTest, SaveStampsOfflineTimeAndLogsNoRecord) {
    player().InitOrLoadData();
    clock().Advance(engine::TimeSpan(1, 0, 0));
    player().SaveData();
    EXPECT_EQ(StoredRecord().lastOffLineTime, engine::DateTime::Now().Ticks());
    for (const auto& line : engine::log::Captured())
        EXPECT_EQ(line.text.find("\"playerId\""), std::string::npos) << "the record's text is never logged";
    EXPECT_TRUE(engine::log::Contains(Level::Info, "PlayerData saved: "));
}

TEST_F(PlayerSaveTest, StoredRecordIsReadBackAndChecked) {
    store().SetString(PlayerMgr::kStoreKey, R"({"gold":777,"playerLv":4})");
    player().SetAppVersion("2.3.4");
    player().InitOrLoadData();
    EXPECT_EQ(player().Gold(), 777);
    EXPECT_EQ(player().GetLevel(), 4);
    EXPECT_EQ(player().GetData().GameVersion, "2.3.4");
    EXPECT_EQ(player().GetData().happy, 5000);
}

TEST_F(PlayerSaveTest, UnreadableRecordIsKeptUnderABackupKey) {
    const std::string garbage = R"({"gold": 12, "playerLv": )";
    store().SetString(PlayerMgr::kStoreKey, garbage);
    player().InitOrLoadData();
    EXPECT_EQ(player().Gold(), 2000) << "a new record";

    const std::string backup =
        std::string(PlayerMgr::kBadRecordPrefix) + std::to_string(engine::DateTime::UtcNow().Ticks());
    EXPECT_EQ(store().GetString(backup), garbage);
    ExpectError("unreadable");
    ExpectError(backup);

    player().SaveData();
    EXPECT_EQ(store().GetString(backup), garbage) << "the next save leaves the copy alone";
    EXPECT_EQ(StoredRecord().gold, 2000);

    // A second bad text in the same moment does not replace the first copy.
    PlayerMgr::DestroyInstance();
    store().SetString(PlayerMgr::kStoreKey, "[1, 2]");
    player().InitOrLoadData();
    EXPECT_EQ(store().GetString(backup), garbage);
    EXPECT_EQ(store().GetString(backup + "-1"), "[1, 2]");
}

TEST_F(PlayerSaveTest, TheRecordGoesToTheStoreThePlatformHoldsNow) {
    player().InitOrLoadData();
    player().SaveDataNow();
    ASSERT_FALSE(Stored().empty());

    // Start-up configures the platform after the manager may exist: a store kept from before
    // would miss the player's saves.
    auto replacement = std::make_unique<engine::MemoryStore>();
    engine::MemoryStore& now = *replacement;
    engine::Platform::Get().UseStore(std::move(replacement));
    player().AddGold(5);
    player().SaveDataNow();
    EXPECT_EQ(PlayerDataJson::Read(now.GetString(PlayerMgr::kStoreKey)).data->gold, 2005);
}

TEST_F(PlayerSaveTest, InvalidStoredValuesFallBackWithoutACrash) {
    store().SetString(PlayerMgr::kStoreKey,
                      R"({"playerLv":-3,"happy":99999,"guide":77,"CurrentHospitalID":42,)"
                      R"("HospitalAllData":{"1":{"Star":9}},"EventRevenuesInfo":{"AutoClickTime":-5}})");
    player().InitOrLoadData();
    EXPECT_EQ(player().GetLevel(), 1);
    EXPECT_EQ(player().GetData().happy, 5000);
    EXPECT_EQ(player().GetData().guide, GuideType::None);
    EXPECT_EQ(player().CurrentHospitalID(), 1);
    EXPECT_EQ(player().GetCurrnetStar(), 0);
    EXPECT_EQ(player().GetAutoClickLeftTime(), 0);
    EXPECT_TRUE(engine::log::Contains(Level::Warning, "CurrentHospitalID = 42"));
}

TEST_F(PlayerSaveTest, MissingTrophyMapIsSeededFromHistory) {
    store().SetString(
        PlayerMgr::kStoreKey,
        R"({"trophy":null,"achieve":{"allAchieve":{"CurePatient":12,"Slot":3,"UpgradeFurniture":4},)"
        R"("departCure":{"Poor":7}},)"
        R"("HospitalAllData":{"1":{"DepartmentDataDic":{"Poor":{"UnLock":true}}}}})");
    auto& trophies = player().GetTrophyData();
    EXPECT_EQ(trophies["100_-1"].count, 12);
    EXPECT_EQ(trophies["100_1"].count, 7);
    EXPECT_EQ(trophies["112_-1"].count, 3);
    EXPECT_EQ(trophies["107_-1"].count, 4) << "furniture bought is seeded from upgrades";
    EXPECT_EQ(trophies["101_-1"].count, 0);
    EXPECT_EQ(player().GetTrophyItem("999_-1").claimedLevel, 0);
}

TEST_F(PlayerSaveTest, HospitalRecordIsCreatedOnFirstAccess) {
    player().InitOrLoadData();
    EXPECT_FALSE(player().IsHaveHospitalData(1));
    EXPECT_FALSE(player().GetData().HospitalAllData.has_value());
    player().HospitalAllData().Star = 2;
    EXPECT_TRUE(player().IsHaveHospitalData(1));
    EXPECT_FALSE(player().IsHaveHospitalData(2));
    EXPECT_EQ(player().GetCurrnetStar(), 2);
    EXPECT_EQ(player().TimeTuresure().Level, 1);
    EXPECT_EQ(player().TimeTuresure().LastStartTime, engine::DateTime::Now().Ticks());
}

}  // namespace
