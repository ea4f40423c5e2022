#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerDataJson.h"
#include "core/player/PlayerFixture.h"
#include "engine/base/Log.h"

namespace {

// A stored record whose department or area part cannot stand: the game goes on with it mended to
// the defaults, and the text as stored is kept aside before anything replaces it.
class HospitalSaveCheckTest : public PlayerTest {};

TEST_F(HospitalSaveCheckTest, DamagedDepartmentAndAreaRecordsAreMendedAndTheTextKeptAside) {
    struct Case {
        std::string hospital;  // the members of hospital 1
        std::string member;    // a JSON pointer below /HospitalAllData/1
        std::string expected;  // what the member holds once loaded
        const char* warning;
    };
    const std::vector<Case> cases = {
        {R"("DepartmentDataDic":{"GreenHat":{"UnLock":true},"Poor":{}})", "/DepartmentDataDic/GreenHat", "",
         "DepartmentDataDic.GreenHat is no department"},
        {R"("DepartmentDataDic":{"CosPlay":{"IsError":[0,-3,2]}})", "/DepartmentDataDic/CosPlay/IsError",
         "[2]", "IsError[0] is no device index"},
        {R"("DepartmentDataDic":{"CosPlay":{"FurnitureData":{"1":-2,"2":3}}})",
         "/DepartmentDataDic/CosPlay/FurnitureData", R"({"2":3})", "FurnitureData.1"},
        {R"("DepartmentDataDic":{"Poor":{"UnLockTime":-60}})", "/DepartmentDataDic/Poor/UnLockTime", "0",
         "Poor.UnLockTime = -60"},
        {R"("RegionDataDic":{"1":{"ConfigID":"1001","IsUnLock":true},"9":{"IsUnLock":true}})",
         "/RegionDataDic/9", "", "RegionDataDic.9 is no area"},
        {R"("RegionDataDic":{"0":{"ConfigID":"1001","IsUnLock":true}})", "/RegionDataDic/0", "",
         "RegionDataDic.0 is no area"},
        {R"("RegionDataDic":{"2":{"ConfigID":"1004"}})", "/RegionDataDic/2/ConfigID", R"("1002")",
         "RegionDataDic.2.ConfigID = 1004"},
        {R"("RegionDataDic":{"2":{"ConfigID":"1002","SpeedUpTime":-5}})", "/RegionDataDic/2/SpeedUpTime", "0",
         "RegionDataDic.2.SpeedUpTime = -5"},
        // An end without a start would open the area at the next start without a payment.
        {R"("RegionDataDic":{"2":{"ConfigID":"1002","UnLockTime":1700000000}})",
         "/RegionDataDic/2/UnLockTime", "0", "RegionDataDic.2.UnLockTime = 1700000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hospital);
        const std::string text = R"({"HospitalAllData":{"1":{)" + c.hospital + "}}}";
        PlayerMgr::DestroyInstance();
        store().DeleteAll();
        store().SetString(PlayerMgr::kStoreKey, text);
        ClearLog();
        player().InitOrLoadData();

        const auto loaded = PlayerDataJson::ToJson(player().GetData());
        const auto pointer = PlayerDataJson::Json::json_pointer("/HospitalAllData/1" + c.member);
        if (c.expected.empty())
            EXPECT_FALSE(loaded.contains(pointer)) << c.member << " is left out";
        else
            EXPECT_EQ(loaded.at(pointer), PlayerDataJson::Json::parse(c.expected)) << c.member;
        EXPECT_TRUE(engine::log::Contains(engine::log::Level::Warning, c.warning)) << c.warning;
        const auto kept = store().KeysWithPrefix(PlayerMgr::kBadRecordPrefix);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(store().GetString(kept[0]), text) << "the text as stored is kept aside";
        EXPECT_EQ(player().HowRecordStarted().keptUnder, kept[0]);
    }
}

}  // namespace
