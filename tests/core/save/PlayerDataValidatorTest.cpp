/*
 * Runs small stored records holding damaged or borderline values through the reader and the
 * validator, and compares one member of the result with the value it should hold. A table of cases
 * drives a single loop: read the text, validate the data in place, turn it back into JSON, find
 * the member by its pointer, then check the fix count and the log. The cases share one log, so it
 * has to be cleared before each of them. A last test validates a default record and expects no
 * fixes, a condition the cases whose value stands depend on as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreFixture.h"
#include "core/PlayerDataJson.h"
#include "core/PlayerDataValidator.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"

namespace {

using engine::log::Level;

// One row of the table. The warning also selects the outcome: with a text, at least one fix and a
// matching log entry are required; with a null pointer, the fix count must be exactly zero. A row
// for a value on its bound therefore needs nullptr, even though its expected value is spelled out
// too.
struct Case {
    std::string text;      // the stored record
    // Keys are separated by slashes and a number picks a list element, as in
    // /mission/dailyMission/0/count. The index counts in the list after the check, when dropped
    // entries are gone.
    std::string member;    // a JSON pointer into the checked record's stored form
    // Parsed before the comparison, so a string needs its own JSON quotes: R"("1000")" is the text
    // 1000, while "null" is the JSON null.
    std::string expected;  // the JSON the member holds after the check
    const char* warning;   // a part of the warning logged; none when the value stands
};

class PlayerDataValidatorTest : public CoreTest {};

// One case per check of the validator, with the value just outside its range (and, where a bound
// is easy to get wrong, the value on it).
TEST_F(PlayerDataValidatorTest, EveryCheckPutsItsMemberRight) {
    // Negative values of lastOffLineTime, mission.lastResetTime and TimeTuresureData.LastStartTime
    // fall back to the current time, whereas others, such as nextSpinResetTime, fall back to 0.
    // The comparison is exact to the tick, so the clock must give the same value here and later
    // inside Validate; with a running clock these rows would fail.
    const std::string now = std::to_string(engine::DateTime::Now().Ticks());
    // Looked up in the staff configuration instead of written as a number, so the RoleDic row
    // holds one id that stands beside the 0 that is dropped. A made-up id could be removed as well
    // and hide which entry the row is about.
    const std::string poorDoctor = std::to_string(
        StaffConfigDataMgr::GetInstance().GetStaffID(DepartmentType::Poor, RoleType::Doctor, 1, 1));
    // The largest signed 64-bit integer, 2^63 - 1. It still fits the integer and is not negative,
    // so a check for values below zero alone would let it pass; the rows using it prove that the
    // time members have an upper bound too.
    const std::string beyondCalendar = "9223372036854775807";
    // Later than the clock but still an acceptable date, which tells two rules apart.
    // latestWallTime keeps this value, while lastSignInTime stored beside a latestWallTime of now
    // is brought back to now.
    const std::string yearAhead =
        std::to_string((engine::DateTime::Now() + engine::TimeSpan(365, 0, 0, 0)).Ticks());
    // Leaves four objects open: the record, HospitalAllData, hospital 1 and DepartmentDataDic. A
    // row appends the department object and four more closing braces, so {"IsError":[0,2]} is
    // followed by }}}}. With a wrong count the text is not valid JSON and the row fails at the
    // read.
    const std::string department =
        R"({"HospitalAllData":{"1":{"RegionDataDic":{"1":{"ConfigID":"1001"}},"DepartmentDataDic":{"Poor":)";
    // Leaves two objects open, the record and HospitalAllData, so a row appends the hospital
    // object and two closing braces: {"Star":4} becomes {"Star":4}}}.
    const std::string hospital = R"({"HospitalAllData":{"1":)";
    // How a department stored as {} looks once it is read and written back: absent collections are
    // null, not empty. The rows that drop foreign departments compare the survivor with this whole
    // text, so a member added to the stored department has to be added here. An emptied collection
    // differs by member: FurnitureData that loses its last entry becomes {}, but DepartmentDataDic
    // becomes null.
    const std::string newDepartment =
        R"({"ConfigID":null,"FurnitureData":null,"UnLock":false,"IsError":null,"RoleDic":null,)"
        R"("UnlockCureDeviceIndex":null,"StartUnLockTime":0,"UnLockTime":0,"SpeedUpTime":0})";
    // Repairs take three forms. Some values move to the nearest bound: playerLv 0 gives 1 and 101
    // gives 100. Others return to a default, so happy 10001 gives 5000, not 10000. Bad list
    // entries are dropped, and of two equal missions the first stays, with count 4 rather than 9.
    // Fallbacks can differ under one name: state 9 gives 2 in a mission list but 0 in randMission.
    // CostDiamond has its sign reversed: 40 is reset while -40 stands. Brackets hold a position
    // for missions but the value for UnlockCureDeviceIndex, where [3,0] warns about [0].
    const std::vector<Case> cases = {
        {R"({"playerLv":0})", "/playerLv", "1", "playerLv = 0"},
        {R"({"playerLv":101})", "/playerLv", "100", "playerLv = 101"},
        {R"({"playerLv":100})", "/playerLv", "100", nullptr},
        {R"({"playerLv":2147483647})", "/playerLv", "100", "playerLv = 2147483647"},
        {R"({"playerExp":-1})", "/playerExp", "0", "playerExp = -1"},
        {R"({"honor":-1})", "/honor", "0", "honor = -1"},
        {R"({"diamond":-7})", "/diamond", "0", "diamond = -7"},
        {R"({"gold":-1})", "/gold", "0", "gold = -1"},
        {R"({"clean":-1})", "/clean", "5000", "clean = -1"},
        {R"({"happy":10001})", "/happy", "5000", "happy = 10001"},
        {R"({"happy":10000})", "/happy", "10000", nullptr},
        {R"({"guide":500})", "/guide", "-1", "guide = 500"},
        {R"({"guide":999})", "/guide", "999", nullptr},
        {R"({"signInDays":-1})", "/signInDays", "1", "signInDays = -1"},
        // No row of the week is day 0 or 9; 8 is the week just completed.
        {R"({"signInDays":0})", "/signInDays", "1", "signInDays = 0"},
        {R"({"signInDays":9})", "/signInDays", "1", "signInDays = 9"},
        {R"({"signInDays":8})", "/signInDays", "8", nullptr},
        {R"({"signInTimeDay":32})", "/signInTimeDay", "0", "signInTimeDay = 32"},
        {R"({"signInTimeDay":31})", "/signInTimeDay", "31", nullptr},
        {R"({"slotNum":-1})", "/slotNum", "0", "slotNum = -1"},
        {R"({"spinRewardNum":-1})", "/spinRewardNum", "1", "spinRewardNum = -1"},
        {R"({"nextSpinResetTime":-1})", "/nextSpinResetTime", "0", "nextSpinResetTime = -1"},
        {R"({"nextSpinResetTime":)" + beyondCalendar + "}", "/nextSpinResetTime", "0", "nextSpinResetTime"},
        {R"({"achieve":{"allAchieve":{"CostDiamond":40}}})", "/achieve/allAchieve/CostDiamond", "0",
         "achieve.allAchieve.CostDiamond = 40"},
        {R"({"achieve":{"allAchieve":{"CostDiamond":-40}},"HospitalAllData":{"1":{"DepartmentDataDic":)"
         R"({"Poor":{}},"RegionDataDic":{"1":{"ConfigID":"1001"}}}}})",
         "/achieve/allAchieve/CostDiamond", "-40", nullptr},
        {R"({"achieve":{"allAchieve":{"CurePatient":-2}}})", "/achieve/allAchieve/CurePatient", "0",
         "achieve.allAchieve.CurePatient = -2"},
        {R"({"achieve":{"departCreate":{"Poor":-1}}})", "/achieve/departCreate/Poor", "0",
         "achieve.departCreate.Poor = -1"},
        {R"({"achieve":{"departCure":{"Frog":-1}}})", "/achieve/departCure/Frog", "0",
         "achieve.departCure.Frog = -1"},
        {R"({"GameRunTime":-1})", "/GameRunTime", "0", "GameRunTime = -1"},
        {R"({"lastOffLineTime":-20})", "/lastOffLineTime", now, "lastOffLineTime = -20"},
        {R"({"mission":{"lastResetTime":-1}})", "/mission/lastResetTime", now, "mission.lastResetTime = -1"},
        {R"({"mission":{"dailyExp":-1}})", "/mission/dailyExp", "0", "mission.dailyExp = -1"},
        {R"({"mission":{"weeklyExp":-1}})", "/mission/weeklyExp", "0", "mission.weeklyExp = -1"},
        {R"({"mission":{"dailyMission":[{"id":"nope"},{"id":"101","count":2}]}})", "/mission/dailyMission",
         R"([{"id":"101","condition":0,"count":2,"state":2}])", "mission.dailyMission[0] names no mission"},
        {R"({"mission":{"weeklyMission":[{"id":"nope"}]}})", "/mission/weeklyMission", "[]",
         "mission.weeklyMission[0] names no mission"},
        {R"({"mission":{"dailyMission":[{"id":"100","condition":-1}]}})", "/mission/dailyMission/0/condition",
         "0", "mission.dailyMission[0].condition = -1"},
        {R"({"mission":{"dailyMission":[{"id":"100","count":-1}]}})", "/mission/dailyMission/0/count", "0",
         "mission.dailyMission[0].count = -1"},
        {R"({"mission":{"weeklyMission":[{"id":"200","state":9}]}})", "/mission/weeklyMission/0/state", "2",
         "mission.weeklyMission[0].state = 9"},
        {R"({"mission":{"weeklyMission":[{"id":"100"},{"id":"200"}]}})", "/mission/weeklyMission",
         R"([{"id":"200","condition":0,"count":0,"state":2}])",
         "mission.weeklyMission[0] is a mission of the other list"},
        {R"({"mission":{"dailyMission":[{"id":"103","count":4},{"id":"103","count":9}]}})",
         "/mission/dailyMission", R"([{"id":"103","condition":0,"count":4,"state":2}])",
         "mission.dailyMission[1] repeats the mission"},
        {R"({"randMission":{"condition":-1}})", "/randMission/condition", "0", "randMission.condition = -1"},
        {R"({"randMission":{"count":-1}})", "/randMission/count", "0", "randMission.count = -1"},
        {R"({"randMission":{"type":42}})", "/randMission/type", "0", "randMission.type = 42"},
        {R"({"randMission":{"state":9}})", "/randMission/state", "0", "randMission.state = 9"},
        {R"({"randMission":{"state":0}})", "/randMission/state", "0", nullptr},
        {R"({"setting":{"musicVol":4.5}})", "/setting/musicVol", "1.0", "setting.musicVol"},
        {R"({"setting":{"soundVol":-0.5}})", "/setting/soundVol", "1.0", "setting.soundVol"},
        {R"({"trophy":{"100_-1":{"count":-4}}})", "/trophy/100_-1/count", "0", "trophy.100_-1.count = -4"},
        {R"({"trophy":{"100_-1":{"claimedLevel":-1}}})", "/trophy/100_-1/claimedLevel", "0",
         "trophy.100_-1.claimedLevel = -1"},
        {department + R"({"FurnitureData":{"1":3,"2":0,"-1":2}}}}}})",
         "/HospitalAllData/1/DepartmentDataDic/Poor/FurnitureData", R"({"1":3})", "FurnitureData.2"},
        {department + R"({"FurnitureData":{"-1":2}}}}}})",
         "/HospitalAllData/1/DepartmentDataDic/Poor/FurnitureData", "{}", "FurnitureData.-1"},
        {department + R"({"IsError":[0,2]}}}}})", "/HospitalAllData/1/DepartmentDataDic/Poor/IsError", "[2]",
         "IsError[0] is no device index"},
        {department + R"({"UnlockCureDeviceIndex":[3,0]}}}}})",
         "/HospitalAllData/1/DepartmentDataDic/Poor/UnlockCureDeviceIndex", "[3]",
         "UnlockCureDeviceIndex[0]"},
        {department + R"({"RoleDic":{"Doctor":{"1":)" + poorDoctor + R"(,"2":0}}}}}}})",
         "/HospitalAllData/1/DepartmentDataDic/Poor/RoleDic", R"({"Doctor":{"1":)" + poorDoctor + "}}",
         "RoleDic.Doctor.2"},
        {department + R"({"StartUnLockTime":-1}}}}})",
         "/HospitalAllData/1/DepartmentDataDic/Poor/StartUnLockTime", "0", "Poor.StartUnLockTime = -1"},
        {department + R"({"UnLockTime":)" + beyondCalendar + "}}}}}",
         "/HospitalAllData/1/DepartmentDataDic/Poor/UnLockTime", "0", "Poor.UnLockTime"},
        {department + R"({"SpeedUpTime":-1}}}}})", "/HospitalAllData/1/DepartmentDataDic/Poor/SpeedUpTime",
         "0", "Poor.SpeedUpTime = -1"},
        {department + R"({"ConfigID":"1000"}}}}})", "/HospitalAllData/1/DepartmentDataDic/Poor/ConfigID",
         R"("1000")", nullptr},
        {department + R"({"ConfigID":"1003"}}}}})", "/HospitalAllData/1/DepartmentDataDic/Poor/ConfigID",
         R"("1000")", "Poor.ConfigID = 1003"},
        {department + R"({"ConfigID":null}}}}})", "/HospitalAllData/1/DepartmentDataDic/Poor/ConfigID",
         "null", nullptr},
        // Departments the hospital does not have: the whole-hospital key, none, another hospital's.
        {hospital + R"({"DepartmentDataDic":{"All":{"UnLock":true},"Poor":{}}}}})",
         "/HospitalAllData/1/DepartmentDataDic", R"({"Poor":)" + newDepartment + "}",
         "DepartmentDataDic.All is no department"},
        {hospital + R"({"DepartmentDataDic":{"Unkown":{},"Phone":{},"GreenHat":{}}}}})",
         "/HospitalAllData/1/DepartmentDataDic", "null", "DepartmentDataDic.GreenHat is no department"},
        {R"({"HospitalAllData":{"2":{"DepartmentDataDic":{"Phone":{},"Poor":{}}}}})",
         "/HospitalAllData/2/DepartmentDataDic", R"({"Phone":)" + newDepartment + "}",
         "HospitalAllData.2.DepartmentDataDic.Poor is no department"},
        {hospital + R"({"RegionDataDic":{"2":{"StartUnLockTime":-1}}}}})",
         "/HospitalAllData/1/RegionDataDic/2/StartUnLockTime", "0", "RegionDataDic.2.StartUnLockTime = -1"},
        {hospital + R"({"RegionDataDic":{"2":{"UnLockTime":-1}}}}})",
         "/HospitalAllData/1/RegionDataDic/2/UnLockTime", "0", "RegionDataDic.2.UnLockTime = -1"},
        {hospital + R"({"RegionDataDic":{"2":{"SpeedUpTime":-1}}}}})",
         "/HospitalAllData/1/RegionDataDic/2/SpeedUpTime", "0", "RegionDataDic.2.SpeedUpTime = -1"},
        {hospital + R"({"Star":4}}})", "/HospitalAllData/1/Star", "0", "HospitalAllData.1.Star = 4"},
        {hospital + R"({"Star":3}}})", "/HospitalAllData/1/Star", "3", nullptr},
        {hospital + R"({"ReduceRevenuesCount":-1}}})", "/HospitalAllData/1/ReduceRevenuesCount", "0",
         "HospitalAllData.1.ReduceRevenuesCount = -1"},
        {hospital + R"({"LastSpyTime":-1}}})", "/HospitalAllData/1/LastSpyTime", "0",
         "HospitalAllData.1.LastSpyTime = -1"},
        {hospital + R"({"LastDeathTime":-1}}})", "/HospitalAllData/1/LastDeathTime", "0",
         "HospitalAllData.1.LastDeathTime = -1"},
        {hospital + R"({"clean":10001}}})", "/HospitalAllData/1/clean", "5000",
         "HospitalAllData.1.clean = 10001"},
        {hospital + R"({"happy":-1}}})", "/HospitalAllData/1/happy", "5000", "HospitalAllData.1.happy = -1"},
        {hospital + R"({"randMission":{"type":42}}}})", "/HospitalAllData/1/randMission/type", "0",
         "HospitalAllData.1.randMission.type = 42"},
        {hospital + R"({"playerLv":0}}})", "/HospitalAllData/1/playerLv", "1",
         "HospitalAllData.1.playerLv = 0"},
        {hospital + R"({"playerExp":-1}}})", "/HospitalAllData/1/playerExp", "0",
         "HospitalAllData.1.playerExp = -1"},
        {R"({"CurrentHospitalID":0})", "/CurrentHospitalID", "1", "CurrentHospitalID = 0"},
        {R"({"CurrentHospitalID":2})", "/CurrentHospitalID", "1", "CurrentHospitalID = 2"},
        {R"({"IllustrateData":{"IllustrateHashSet":[100002,-3]}})", "/IllustrateData/IllustrateHashSet",
         "[100002]", "IllustrateHashSet[-3] is no configuration id"},
        {R"({"TimeTuresureData":{"Level":10}})", "/TimeTuresureData/Level", "10", nullptr},
        {R"({"TimeTuresureData":{"Level":11}})", "/TimeTuresureData/Level", "1",
         "TimeTuresureData.Level = 11"},
        {R"({"TimeTuresureData":{"Level":0}})", "/TimeTuresureData/Level", "1", "TimeTuresureData.Level = 0"},
        {R"({"TimeTuresureData":{"LastStartTime":-1}})", "/TimeTuresureData/LastStartTime", now,
         "TimeTuresureData.LastStartTime = -1"},
        {R"({"EventRevenuesInfo":{"DoubleRevenuesTime":-1}})", "/EventRevenuesInfo/DoubleRevenuesTime", "0",
         "EventRevenuesInfo.DoubleRevenuesTime = -1"},
        {R"({"EventRevenuesInfo":{"AutoClickTime":-1}})", "/EventRevenuesInfo/AutoClickTime", "0",
         "EventRevenuesInfo.AutoClickTime = -1"},
        {R"({"EventRevenuesInfo":{"ReduceRevenuesTime":-1}})", "/EventRevenuesInfo/ReduceRevenuesTime", "0",
         "EventRevenuesInfo.ReduceRevenuesTime = -1"},
        {R"({"EventRevenuesInfo":{"SpeedCureTime":)" + beyondCalendar + "}}",
         "/EventRevenuesInfo/SpeedCureTime", "0", "EventRevenuesInfo.SpeedCureTime"},
        // However far ahead of the clock, the time seen is the clock set back since, not damage.
        {R"({"latestWallTime":-1})", "/latestWallTime", "0", "latestWallTime = -1"},
        {R"({"latestWallTime":)" + yearAhead + "}", "/latestWallTime", yearAhead, nullptr},
        {R"({"latestWallTime":)" + beyondCalendar + "}", "/latestWallTime", "0", "latestWallTime"},
        // A sign-in is stamped by the latest wall time seen.
        {R"({"lastSignInTime":-1})", "/lastSignInTime", "0", "lastSignInTime = -1"},
        {R"({"latestWallTime":)" + now + R"(,"lastSignInTime":)" + now + "}", "/lastSignInTime", now,
         nullptr},
        {R"({"latestWallTime":)" + now + R"(,"lastSignInTime":)" + yearAhead + "}", "/lastSignInTime", now,
         "lastSignInTime = "},
    };
    // Built once and passed unchanged to each validation, so the rows are judged by the same
    // ranges. Where a range follows from the tables, a change to them can call for new expected
    // values above.
    const auto limits = PlayerDataValidator::Limits::FromTables();
    for (const Case& c : cases) {
        // All rows fail on the same few lines, so the stored text is attached to tell which one it
        // was.
        SCOPED_TRACE(c.text);
        // Without this, a warning left by an earlier row could satisfy a later one. The row that
        // stores beyondCalendar in nextSpinResetTime looks just for that name, which the preceding
        // row's "nextSpinResetTime = -1" already contains.
        ClearLog();
        auto read = PlayerDataJson::Read(c.text);
        // The data is dereferenced below, so a text that cannot be read must stop here; this ends
        // the whole test, not just the row.
        ASSERT_TRUE(read.data);
        // If the reader had replaced the value itself, the member could come out as expected
        // although the validator did nothing.
        ASSERT_EQ(read.warnings, 0) << "the case must reach the validator, not stop at the reader";
        PlayerData& data = *read.data;
        // Works on the record in place and returns how many fixes it made, so the JSON form has to
        // be taken after this call to show the repaired values.
        const int fixes = PlayerDataValidator::Validate(data, limits);
        const auto stored = PlayerDataJson::ToJson(data);
        const auto pointer = PlayerDataJson::Json::json_pointer(c.member);
        // Checked first because at() throws on a pointer that leads nowhere, which would end the
        // test with an exception instead of naming the member.
        ASSERT_TRUE(stored.contains(pointer)) << c.member;
        EXPECT_EQ(stored.at(pointer), PlayerDataJson::Json::parse(c.expected)) << c.member;
        if (c.warning) {
            // A lower bound, not an exact count, because one text may need several repairs:
            // FurnitureData {"1":3,"2":0,"-1":2} loses two entries, yet its row names one warning.
            EXPECT_GE(fixes, 1);
            EXPECT_TRUE(engine::log::Contains(Level::Warning, c.warning)) << c.warning;
        } else {
            // Zero covers the whole record, not just the member under test: anything the text
            // leaves out must also pass with the value it was given on reading.
            EXPECT_EQ(fixes, 0);
        }
    }
}

// Ties the initial values of PlayerData to the validator's ranges. If a default drifted outside
// its range, a new player's record would be altered and warned about at its first check, and the
// rows above that expect no fix could fail for a reason unrelated to their own member.
TEST_F(PlayerDataValidatorTest, ANewRecordNeedsNoFix) {
    PlayerData data;
    EXPECT_EQ(PlayerDataValidator::Validate(data, PlayerDataValidator::Limits::FromTables()), 0);
}

}  // namespace
