#include <gtest/gtest.h>

#include <string>

#include "core/CoreFixture.h"
#include "core/PlayerDataJson.h"
#include "engine/base/Log.h"

namespace {

using engine::log::Level;

class PlayerDataJsonTest : public CoreTest {
  protected:
    static PlayerData ReadBack(const std::string& text) {
        auto result = PlayerDataJson::Read(text);
        EXPECT_TRUE(result.data) << text;
        return result.data ? *result.data : PlayerData{};
    }
};

// A small record: a finished guide, one hospital with the tool room, one trophy, a volume.
PlayerData SmallRecord() {
    PlayerData data;
    data.guideDict.Set(GuideType::CleanTrash, true);
    data.setting.musicVol = 0.8f;
    DepartmentData toolRoom;
    toolRoom.ConfigID = "1011";
    toolRoom.FurnitureData.emplace().Set(1, 2);
    toolRoom.UnLock = true;
    toolRoom.RoleDic.emplace()[RoleType::Cleaners].Set(1, 100);
    HospitalData hospital;
    hospital.DepartmentDataDic.emplace().Set(DepartmentType::ToolRoom, toolRoom);
    data.HospitalAllData.emplace().Set(1, hospital);
    data.trophy->Set("100_-1", TrophyData{3, 1});
    return data;
}

// The stored form: compact, members in record order, enum keys by name, absent members as null.
constexpr const char* kGolden =
    R"({"playerId":"---","playerName":"---","playerLv":1,"playerExp":0,"honor":0,"diamond":0,"gold":2000,)"
    R"("clean":5000,"happy":5000,"guide":-1,"signInDays":1,"signInTimeDay":0,"slotNum":0,"spinRewardNum":1,)"
    R"("nextSpinResetTime":0,"achieve":{"allAchieve":null,"departCreate":null,"departCure":null},)"
    R"("GameRunTime":0,"lastOffLineTime":639080388000000000,"curLanguage":42,)"
    R"("mission":{"lastResetTime":639080388000000000,"dailyExp":0,"dailyBoxes":[],"dailyMission":[],)"
    R"("weeklyExp":0,"weeklyBoxes":[],"weeklyMission":[]},)"
    R"("randMission":{"condition":0,"count":0,"type":0,"param":null,"state":0},)"
    R"("bank":{"diamond":0,"cdTime":0,"lastTime":0},)"
    R"("setting":{"isPlaySound":true,"isPlayMusic":true,"isShake":true,"isMiniMap":true,"musicVol":0.8,)"
    R"("soundVol":1.0},"guideDict":{"CleanTrash":true},"trophy":{"100_-1":{"count":3,"claimedLevel":1}},)"
    R"("HospitalAllData":{"1":{"DepartmentDataDic":{"ToolRoom":{"ConfigID":"1011","FurnitureData":{"1":2},)"
    R"("UnLock":true,"IsError":null,"RoleDic":{"Cleaners":{"1":100}},"UnlockCureDeviceIndex":null,)"
    R"("StartUnLockTime":0,"UnLockTime":0,"SpeedUpTime":0}},"RegionDataDic":null,"Star":0,)"
    R"("ReduceRevenuesCount":0,"LastSpyTime":0,"LastDeathTime":0,"clean":5000,"happy":5000,)"
    R"("randMission":null,"playerLv":1,"playerExp":0}},"CurrentHospitalID":1,"IsSubscribe":false,)"
    R"("IsNoAD":false,"IsFristPay":true,"IsScoreFinish":false,"IllustrateData":null,)"
    R"("TimeTuresureData":null,"EventRevenuesInfo":null,"GameVersion":""})";

TEST_F(PlayerDataJsonTest, WritesTheStoredForm) {
    EXPECT_EQ(PlayerDataJson::Write(SmallRecord()), kGolden);
}

TEST_F(PlayerDataJsonTest, RoundTripKeepsEveryMember) {
    EXPECT_EQ(PlayerDataJson::Write(ReadBack(kGolden)), kGolden);

    const PlayerData fresh = ReadBack(PlayerDataJson::Write(PlayerData{}));
    EXPECT_FALSE(fresh.HospitalAllData);
    EXPECT_FALSE(fresh.IllustrateData);
    EXPECT_FALSE(fresh.TimeTuresureData);
    EXPECT_FALSE(fresh.EventRevenuesInfo);
    EXPECT_EQ(PlayerDataJson::Write(fresh), PlayerDataJson::Write(PlayerData{}));

    // Everything that the small record leaves empty.
    PlayerData full = SmallRecord();
    full.achieve.allAchieve.emplace().Set(HistoryType::CostDiamond, -12);
    full.achieve.departCure.emplace().Set(DepartmentType::Frog, 4);
    full.mission.dailyMission.push_back({"100", 1, 1, MissionState::Acceptable});
    full.mission.weeklyBoxes = {"7"};
    full.randMission = {5, 2, RandMissionType::UpgradeDepart, engine::Value(int32_t{4}),
                        MissionState::UnFinished};
    full.HospitalAllData->At(1).RegionDataDic.emplace().Set(2, RegionData{"1002", false, 100, 5500, 30});
    full.HospitalAllData->At(1).DepartmentDataDic->At(DepartmentType::ToolRoom).IsError.emplace().Add(2);
    full.IllustrateData.emplace().IllustrateHashSet.Add(100002);
    full.TimeTuresureData = TimeTuresureData{3, 12345};
    full.EventRevenuesInfo = EventRevenuesInfo{1, 2, 3, 4};
    full.setting.soundVol = 0.35f;
    const std::string text = PlayerDataJson::Write(full);
    const PlayerData back = ReadBack(text);
    EXPECT_EQ(PlayerDataJson::Write(back), text);
    EXPECT_EQ(back.randMission.param.AsInt64(), 4) << "the boxed parameter comes back as a 64-bit number";
    EXPECT_EQ(back.setting.soundVol, 0.35f);
    EXPECT_NE(text.find(R"("soundVol":0.35)"), std::string::npos);
    EXPECT_NE(text.find(R"("departCure":{"Frog":4})"), std::string::npos);
}

TEST_F(PlayerDataJsonTest, MissingMembersKeepTheirNewRecordValues) {
    const PlayerData data = ReadBack(R"({"gold":12,"somethingNew":[1,2,3]})");
    EXPECT_EQ(data.gold, 12);
    EXPECT_EQ(data.playerLv, 1);
    EXPECT_TRUE(data.setting.isPlaySound && data.setting.isPlayMusic && data.setting.isShake &&
                data.setting.isMiniMap);
    EXPECT_EQ(data.setting.musicVol, 1.0f);
    EXPECT_EQ(data.setting.soundVol, 1.0f);
    EXPECT_TRUE(data.trophy && data.trophy->Count() == 0);
    EXPECT_FALSE(engine::log::Contains(Level::Warning, "PlayerData")) << "unknown names are skipped quietly";

    PlayerData versioned = ReadBack(R"({"GameVersion":""})");
    versioned.CheckData("1.2.3");
    EXPECT_EQ(versioned.GameVersion, "1.2.3");
    versioned = ReadBack(R"({"GameVersion":"0.9"})");
    versioned.CheckData("1.2.3");
    EXPECT_EQ(versioned.GameVersion, "0.9");
}

TEST_F(PlayerDataJsonTest, WrongTypesKeepDefaultsWithAWarning) {
    const auto result = PlayerDataJson::Read(
        R"({"gold":"lots","playerExp":1.5,"diamond":12.0,"setting":5,"bank":{"diamond":true,"cdTime":4},)"
        R"("guideDict":{"NoSuchGuide":true,"WelcomeNew":1,"CleanTrash":true},)"
        R"("HospitalAllData":{"x":{},"2":{"Star":2}},"trophy":null,"IllustrateData":null,"playerName":null,)"
        R"("mission":{"dailyBoxes":["1",2,"3"]},"honor":99999999999})");
    ASSERT_TRUE(result.data);
    const PlayerData& data = *result.data;
    EXPECT_EQ(data.gold, 2000);
    EXPECT_EQ(data.playerExp, 0);
    EXPECT_EQ(data.diamond, 12) << "a whole float is a number";
    EXPECT_TRUE(data.setting.isPlaySound);
    EXPECT_EQ(data.bank.diamond, 0);
    EXPECT_EQ(data.bank.cdTime, 4);
    EXPECT_EQ(data.guideDict.Count(), 1);
    EXPECT_TRUE(data.guideDict.ContainsKey(GuideType::CleanTrash));
    EXPECT_EQ(data.HospitalAllData->Count(), 1);
    EXPECT_EQ(data.HospitalAllData->At(2).Star, 2);
    EXPECT_FALSE(data.trophy) << "a null makes an optional member absent";
    EXPECT_FALSE(data.IllustrateData);
    EXPECT_EQ(data.playerName, "---");
    EXPECT_EQ(data.mission.dailyBoxes, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(data.honor, 0) << "a number beyond the int range";
    EXPECT_EQ(result.warnings, 10);
    EXPECT_TRUE(engine::log::Contains(Level::Warning, "PlayerData: gold: unexpected string value"));
    EXPECT_TRUE(engine::log::Contains(Level::Warning, "PlayerData: guideDict.NoSuchGuide: unknown key"));
    EXPECT_TRUE(engine::log::Contains(Level::Warning, "PlayerData: mission.dailyBoxes[1]"));
}

TEST_F(PlayerDataJsonTest, GarbageIsNoRecord) {
    for (const char* text : {"", "not json", R"({"gold":)", "[1,2]", "42", "null", "\"PlayerData\""}) {
        const auto result = PlayerDataJson::Read(text);
        EXPECT_FALSE(result.data) << text;
        EXPECT_FALSE(result.error.empty()) << text;
    }
}

}  // namespace
