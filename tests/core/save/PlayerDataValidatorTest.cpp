#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/CoreFixture.h"
#include "core/PlayerDataJson.h"
#include "core/PlayerDataValidator.h"
#include "engine/base/Log.h"

namespace {

using engine::log::Level;

struct Case {
    const char* text;                                 // the stored record
    std::function<bool(const PlayerData&)> expected;  // what the checked record holds
    const char* warning;                              // a part of the warning logged
};

class PlayerDataValidatorTest : public CoreTest {};

TEST_F(PlayerDataValidatorTest, OutOfRangeMembersFallBackToTheirDefaults) {
    const Case cases[] = {
        {R"({"playerLv":0})", [](const PlayerData& d) { return d.playerLv == 1; }, "playerLv = 0"},
        {R"({"playerLv":101})", [](const PlayerData& d) { return d.playerLv == 1; }, "playerLv = 101"},
        {R"({"playerLv":100})", [](const PlayerData& d) { return d.playerLv == 100; }, nullptr},
        {R"({"gold":-1})", [](const PlayerData& d) { return d.gold == 2000; }, "gold = -1"},
        {R"({"diamond":-7})", [](const PlayerData& d) { return d.diamond == 0; }, "diamond = -7"},
        {R"({"happy":10001})", [](const PlayerData& d) { return d.happy == 5000; }, "happy = 10001"},
        {R"({"clean":-1})", [](const PlayerData& d) { return d.clean == 5000; }, "clean = -1"},
        {R"({"guide":999})", [](const PlayerData& d) { return d.guide == GuideType::Finish; }, nullptr},
        {R"({"guide":500})", [](const PlayerData& d) { return d.guide == GuideType::None; }, "guide = 500"},
        {R"({"CurrentHospitalID":2})", [](const PlayerData& d) { return d.CurrentHospitalID == 2; }, nullptr},
        {R"({"CurrentHospitalID":0})", [](const PlayerData& d) { return d.CurrentHospitalID == 1; },
         "CurrentHospitalID = 0"},
        {R"({"lastOffLineTime":-20})", [](const PlayerData& d) { return d.lastOffLineTime >= 0; },
         "lastOffLineTime = -20"},
        {R"({"setting":{"musicVol":4.5}})", [](const PlayerData& d) { return d.setting.musicVol == 1.0f; },
         "setting.musicVol"},
        {R"({"achieve":{"allAchieve":{"CostDiamond":-40,"CurePatient":-2}}})",
         [](const PlayerData& d) {
             return d.achieve.allAchieve->At(HistoryType::CostDiamond) == -40 &&
                    d.achieve.allAchieve->At(HistoryType::CurePatient) == 0;
         },
         "achieve.allAchieve.CurePatient = -2"},
        {R"({"mission":{"dailyMission":[{"id":"100","count":2},{"id":"nope"},{"id":"101","state":9}]}})",
         [](const PlayerData& d) {
             const auto& m = d.mission.dailyMission;
             return m.size() == 2 && m[0].count == 2 && m[1].id == "101" &&
                    m[1].state == MissionState::UnFinished;
         },
         "names no mission"},
        {R"({"randMission":{"type":42,"state":0}})",
         [](const PlayerData& d) { return d.randMission.type == RandMissionType::Unkonwn; },
         "randMission.type = 42"},
        {R"({"trophy":{"100_-1":{"count":-4,"claimedLevel":2}}})",
         [](const PlayerData& d) {
             return d.trophy->At("100_-1").count == 0 && d.trophy->At("100_-1").claimedLevel == 2;
         },
         "trophy.100_-1.count"},
        {R"({"HospitalAllData":{"1":{"Star":4,"DepartmentDataDic":{"Poor":{"FurnitureData":{"1":3,"2":0},)"
         R"("RoleDic":{"Doctor":{"1":0,"2":105}},"IsError":[0,2]}}}}})",
         [](const PlayerData& d) {
             const HospitalData& h = d.HospitalAllData->At(1);
             const DepartmentData& poor = h.DepartmentDataDic->At(DepartmentType::Poor);
             return h.Star == 0 && poor.FurnitureData->Count() == 1 && poor.FurnitureData->At(1) == 3 &&
                    poor.RoleDic->At(RoleType::Doctor).Count() == 1 && poor.IsError->Count() == 1;
         },
         "FurnitureData.2"},
        {R"({"TimeTuresureData":{"Level":10}})",
         [](const PlayerData& d) { return d.TimeTuresureData->Level == 1; }, "TimeTuresureData.Level = 10"},
        {R"({"EventRevenuesInfo":{"SpeedCureTime":9223372036854775807}})",
         [](const PlayerData& d) { return d.EventRevenuesInfo->SpeedCureTime == 0; }, "SpeedCureTime"},
        {R"({"IllustrateData":{"IllustrateHashSet":[100002,-3]}})",
         [](const PlayerData& d) { return d.IllustrateData->IllustrateHashSet.Count() == 1; },
         "IllustrateHashSet"},
    };
    const auto limits = PlayerDataValidator::Limits::FromTables();
    for (const Case& c : cases) {
        ClearLog();
        auto data = *PlayerDataJson::Read(c.text).data;
        const int fixes = PlayerDataValidator::Validate(data, limits);
        EXPECT_TRUE(c.expected(data)) << c.text;
        if (c.warning) {
            EXPECT_GE(fixes, 1) << c.text;
            EXPECT_TRUE(engine::log::Contains(Level::Warning, c.warning)) << c.text;
        } else {
            EXPECT_EQ(fixes, 0) << c.text;
        }
    }
}

TEST_F(PlayerDataValidatorTest, ANewRecordNeedsNoFix) {
    PlayerData data;
    EXPECT_EQ(PlayerDataValidator::Validate(data, PlayerDataValidator::Limits::FromTables()), 0);
}

}  // namespace
