// A stored record that is damaged but readable: the game goes on with what could be kept, the
// text as stored is kept aside before anything replaces it, and each repair is one warning line
// that names the member.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/CSUtils.h"
#include "core/PlayerDataJson.h"
#include "core/player/PlayerFixture.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"

namespace {

// Each case is seeded through the store, loaded through the player and then judged from three
// sides: the data in memory, the captured warnings and the copy kept under the bad-record prefix.
// The class adds just the log filter to PlayerTest; store, player and log clearing are used as the
// fixture gives them.
class PlayerRecordRepairTest : public PlayerTest {
  protected:
    // The warnings of the checks, without the line that sums them up.
    static std::vector<std::string> RepairLines() {
        std::vector<std::string> lines;
        // A line counts when it is a warning, starts with the record's prefix and lacks the
        // summary's wording. The match on that wording is literal: if the summary were phrased
        // differently, it would pass the filter and each case would see a second line.
        for (const engine::log::Line& line : engine::log::Captured())
            if (line.level == engine::log::Level::Warning && line.text.starts_with("PlayerData: ") &&
                line.text.find("of the stored record were put right") == std::string::npos)
                lines.push_back(line.text);
        return lines;
    }
};

// A played hospital 1 holding the given departments beside its first area.
std::string Hospital(const std::string& departments, const std::string& more = "") {
    // Both arguments are pasted in as raw JSON. The departments come without their outer braces,
    // and an empty string gives an empty map. What is passed as more follows the closed area map,
    // so it must start with its own comma: ,"LastSpyTime":5 becomes a member of hospital 1. The
    // first area is there because an empty area map in a played hospital is a damage of its own
    // and would add a line.
    return R"({"HospitalAllData":{"1":{"DepartmentDataDic":{)" + departments +
           R"(},"RegionDataDic":{"1":{"ConfigID":"1001","IsUnLock":true}})" + more + "}}}";
}

// One table drives the whole test. Each text carries exactly one damage, since the warnings are
// compared as a complete list and a second repair would fail the case.
TEST_F(PlayerRecordRepairTest, EachDamageIsRepairedWithTheTextKeptAsideAndOneLineNamingTheMember) {
    // Staff ids are looked up in the tables, not written as numbers, so that the cases follow the
    // configuration.
    const StaffConfigDataMgr& staff = StaffConfigDataMgr::GetInstance();
    // This id is accepted in Poor's doctor slot 1 and refused in slot 9, so one text shows that
    // the good entry survives beside the bad one.
    const std::string poorDoctor =
        std::to_string(staff.GetStaffID(DepartmentType::Poor, RoleType::Doctor, 1, 1));
    // An existing id put in the wrong room. It is reported as staff "of another slot", while
    // 999999, which no table entry has, is reported as naming no staff.
    const std::string frogDoctor =
        std::to_string(staff.GetStaffID(DepartmentType::Frog, RoleType::Doctor, 1, 1));
    // Build times are stored in seconds, boosts and cool-downs in ticks, hence two readings of the
    // present. Both are taken once and built into the expected texts to the last digit, so the
    // clock must read the same when each case loads.
    const int64_t now = CSUtils::GetSecondTimestamp();
    const int64_t nowTicks = engine::DateTime::Now().Ticks();
    // 36,500 days ahead, leap days not counted: far beyond the limits of one day for the boost and
    // 120 seconds for the cool-downs.
    const std::string century = std::to_string(nowTicks + 100 * 365 * engine::TimeSpan::TicksPerDay);
    // The lounge builds in 15 minutes; a stamp may be a second off either way.
    const std::string loungeEnd = std::to_string(now + 15 * 60 + 1);
    // Left without its closing brace: each case appends its own UnLockTime and the brace. With the
    // start at now, a repaired end is now + 901.
    const std::string lounge = R"("Lounge":{"ConfigID":"1013","StartUnLockTime":)" + std::to_string(now);
    // A complete department with three members. It is the fuller entry against an empty one, and
    // sound filler where the damage lies elsewhere.
    const std::string cosPlay = R"("CosPlay":{"ConfigID":"1003","FurnitureData":{"1":3},"UnLock":true})";
    // Parentheses choose the constructor taking a count and a character; braces would be read as a
    // list of characters. At 5000 bytes it is over the cap of 4096: as a value it is cut, as a key
    // it is dropped together with its value.
    const std::string name5000(5000, 'n');
    const std::string at = "PlayerData: HospitalAllData.1.DepartmentDataDic";

    struct Case {
        std::string what;
        std::string text;
        // Pointers use the names as written back, not as stored: a department given as "4" is
        // looked up as CosPlay, a hospital given as "01" as 1.
        std::vector<std::pair<std::string, std::string>> expected;  // JSON pointer, the JSON it holds
        std::string line;                                           // the one repair line
    };
    // Many cases also check a sound neighbour, to show that a repair stays local. A known member
    // with a bad value is reset (furniture level 99 becomes 12), while an entry that belongs
    // nowhere is left out (furniture 77).
    const std::vector<Case> cases = {
        // Names given twice, keys of one entry written two ways: the fuller stays, the first of equals.
        {"a department given twice, the first fuller",
         Hospital(cosPlay + R"(,"CosPlay":{})"),
         {{"/HospitalAllData/1/DepartmentDataDic/CosPlay/FurnitureData", R"({"1":3})"}},
         at + R"(: "CosPlay" is given 2 times; the fullest, the first, is kept)"},
        {"a department given twice, the second fuller",
         Hospital(R"("CosPlay":{},)" + cosPlay),
         {{"/HospitalAllData/1/DepartmentDataDic/CosPlay/UnLock", "true"}},
         at + R"(: "CosPlay" is given 2 times; the fullest, the second, is kept)"},
        {"a number given twice",
         R"({"gold":5,"gold":7})",
         {{"/gold", "5"}},
         R"(PlayerData: (record): "gold" is given 2 times; the fullest, the first, is kept)"},
        {"a department by name and by number",
         Hospital(cosPlay + R"(,"4":{})"),
         {{"/HospitalAllData/1/DepartmentDataDic/CosPlay/UnLock", "true"}},
         at + R"(.4: the same entry as "CosPlay"; the fuller, the first, is kept)"},
        {"an area as \"2\" and \"02\"",
         R"({"HospitalAllData":{"1":{"DepartmentDataDic":{)" + cosPlay +
             R"(},"RegionDataDic":{"2":{"ConfigID":"1002","IsUnLock":true},"02":{}}}}})",
         {{"/HospitalAllData/1/RegionDataDic/2/IsUnLock", "true"}},
         R"(PlayerData: HospitalAllData.1.RegionDataDic.02: the same entry as "2"; the fuller, the first, is kept)"},
        {"a hospital as \"01\" beside \"1\"",
         R"({"HospitalAllData":{"01":{"Star":0},"1":{"DepartmentDataDic":{)" + cosPlay +
             R"(},"RegionDataDic":{"1":{"ConfigID":"1001"}}}}})",
         {{"/HospitalAllData/1/DepartmentDataDic/CosPlay/UnLock", "true"}},
         R"(PlayerData: HospitalAllData.1: the same entry as "01"; the fuller, this one, is kept)"},
        // Maps a played hospital never lacks: made anew as at a first start, what stands beside them kept.
        {"no departments in a played hospital",
         R"({"HospitalAllData":{"1":{"DepartmentDataDic":null,"RegionDataDic":{"2":{"ConfigID":"1002","IsUnLock":true}}}}})",
         {{"/HospitalAllData/1/DepartmentDataDic/CosPlay/ConfigID", R"("1003")"},
          {"/HospitalAllData/1/RegionDataDic/2/IsUnLock", "true"}},
         at + " is missing in a played hospital; made anew as at a first start"},
        {"no areas in a played hospital",
         R"({"HospitalAllData":{"1":{"DepartmentDataDic":{)" + cosPlay + R"(},"RegionDataDic":{}}}})",
         {{"/HospitalAllData/1/RegionDataDic/2/ConfigID", R"("1002")"},
          {"/HospitalAllData/1/DepartmentDataDic/CosPlay/UnLock", "true"}},
         "PlayerData: HospitalAllData.1.RegionDataDic is empty in a played hospital; made anew as at a first "
         "start"},
        {"no hospital in a played record",
         R"({"gold":9000,"achieve":{"allAchieve":{"CurePatient":40}},"HospitalAllData":null})",
         {{"/gold", "9000"}, {"/HospitalAllData/1/DepartmentDataDic/Poor/ConfigID", R"("1000")"}},
         "PlayerData: HospitalAllData is missing in a played record; the current hospital made anew as at a "
         "first start"},
        {"an empty hospital map of a record never played",
         R"({"gold":9000,"HospitalAllData":{}})",
         {{"/HospitalAllData", "null"}},
         "PlayerData: HospitalAllData is empty; left out"},
        // One text over its cap costs that text, not the record.
        {"a 5,000-byte name",
         R"({"gold":9000,"playerName":")" + name5000 + R"("})",
         {{"/gold", "9000"}, {"/playerName", '"' + std::string(PlayerDataJson::kMaxStringBytes, 'n') + '"'}},
         "PlayerData: playerName: a text of 5000 bytes, cut to its first 4096"},
        {"a 5,000-byte trophy key",
         R"({"trophy":{")" + name5000 + R"(":{"count":1},"1_-1":{"count":2}}})",
         {{"/trophy", R"({"1_-1":{"count":2,"claimedLevel":0}})"}},
         "PlayerData: trophy: a name of 5000 bytes is left out with its value"},
        // Values beyond what the tables allow.
        {"a furniture level above the top",
         Hospital(R"("Poor":{"FurnitureData":{"1":99}})"),
         {{"/HospitalAllData/1/DepartmentDataDic/Poor/FurnitureData", R"({"1":12})"}},
         at + ".Poor.FurnitureData.1 = 99 is out of range; reset to 12"},
        {"furniture the room does not have",
         Hospital(R"("Poor":{"FurnitureData":{"1":2,"77":1}})"),
         {{"/HospitalAllData/1/DepartmentDataDic/Poor/FurnitureData", R"({"1":2})"}},
         at + ".Poor.FurnitureData.77 is no furniture of this department; left out"},
        {"an unknown staff id",
         Hospital(R"("Poor":{"RoleDic":{"Doctor":{"1":999999}}})"),
         {{"/HospitalAllData/1/DepartmentDataDic/Poor/RoleDic/Doctor", "{}"}},
         at + ".Poor.RoleDic.Doctor.1 names no staff (999999); left out"},
        {"another room's staff",
         Hospital(R"("Poor":{"RoleDic":{"Doctor":{"1":)" + frogDoctor + "}}}"),
         {{"/HospitalAllData/1/DepartmentDataDic/Poor/RoleDic/Doctor", "{}"}},
         at + ".Poor.RoleDic.Doctor.1 holds staff " + frogDoctor + " of another slot; left out"},
        {"a slot out of range",
         Hospital(R"("Poor":{"RoleDic":{"Doctor":{"1":)" + poorDoctor + R"(,"9":)" + poorDoctor + "}}}"),
         {{"/HospitalAllData/1/DepartmentDataDic/Poor/RoleDic/Doctor", R"({"1":)" + poorDoctor + "}"}},
         at + ".Poor.RoleDic.Doctor.9 holds staff " + poorDoctor + " of another slot; left out"},
        {"a broken device beyond the room's",
         Hospital(R"("Poor":{"IsError":[2,99]})"),
         {{"/HospitalAllData/1/DepartmentDataDic/Poor/IsError", "[2]"}},
         at + ".Poor.IsError[99] is beyond the department's 3 treatment devices; left out"},
        {"a build ending after year 9999",
         Hospital(lounge + R"(,"UnLockTime":300000000000})"),
         {{"/HospitalAllData/1/DepartmentDataDic/Lounge/UnLockTime", loungeEnd}},
         at + ".Lounge.UnLockTime = 300000000000 is out of range; reset to " + loungeEnd},
        {"a build ending more than 2^31 s ahead",
         Hospital(lounge + R"(,"UnLockTime":)" + std::to_string(now + (int64_t{1} << 31) + 5) + "}"),
         {{"/HospitalAllData/1/DepartmentDataDic/Lounge/UnLockTime", loungeEnd}},
         at + ".Lounge.UnLockTime = " + std::to_string(now + (int64_t{1} << 31) + 5) +
             " is out of range; reset to " + loungeEnd},
        {"a build with an end but no start",
         Hospital(R"("Lounge":{"ConfigID":"1013","UnLockTime":)" + std::to_string(now + 100) + "}"),
         {{"/HospitalAllData/1/DepartmentDataDic/Lounge/UnLockTime", "0"}},
         at + ".Lounge.UnLockTime = " + std::to_string(now + 100) + " is out of range; reset to 0"},
        {"a boost a century ahead",
         R"({"EventRevenuesInfo":{"DoubleRevenuesTime":)" + century + "}}",
         {{"/EventRevenuesInfo/DoubleRevenuesTime",
           std::to_string(nowTicks + engine::TimeSpan::TicksPerDay)}},
         "PlayerData: EventRevenuesInfo.DoubleRevenuesTime = " + century + " is out of range; reset to " +
             std::to_string(nowTicks + engine::TimeSpan::TicksPerDay)},
        {"a spy cool-down a century ahead",
         Hospital(cosPlay, R"(,"LastSpyTime":)" + century),
         {{"/HospitalAllData/1/LastSpyTime",
           std::to_string(nowTicks + 120 * engine::TimeSpan::TicksPerSecond)}},
         "PlayerData: HospitalAllData.1.LastSpyTime = " + century + " is out of range; reset to " +
             std::to_string(nowTicks + 120 * engine::TimeSpan::TicksPerSecond)},
        {"a reaper cool-down a century ahead",
         Hospital(cosPlay, R"(,"LastDeathTime":)" + century),
         {{"/HospitalAllData/1/LastDeathTime",
           std::to_string(nowTicks + 120 * engine::TimeSpan::TicksPerSecond)}},
         "PlayerData: HospitalAllData.1.LastDeathTime = " + century + " is out of range; reset to " +
             std::to_string(nowTicks + 120 * engine::TimeSpan::TicksPerSecond)},
        {"a hospital without a scene",
         R"({"gold":9000,"CurrentHospitalID":2})",
         {{"/CurrentHospitalID", "1"}},
         "PlayerData: CurrentHospitalID = 2 is out of range; reset to 1"},
    };
    for (const Case& c : cases) {
        // All cases share the same assertions, so only this trace tells which one failed.
        SCOPED_TRACE(c.what);
        // The instance goes before the store is emptied, so anything written while it is destroyed
        // is wiped too, and the next load reads the new text.
        PlayerMgr::DestroyInstance();
        // This also removes the copy kept by the previous case; otherwise the count of exactly one
        // below would fail from the second case on.
        store().DeleteAll();
        store().SetString(PlayerMgr::kStoreKey, c.text);
        // Cleared last before the load, so that the captured lines come from this load alone.
        ClearLog();
        player().InitOrLoadData();

        // Taken from the data in memory, not from the store: this is what the game goes on with.
        const auto loaded = PlayerDataJson::ToJson(player().GetData());
        for (const auto& [member, json] : c.expected) {
            const auto pointer = PlayerDataJson::Json::json_pointer(member);
            // Checked first because at() throws on a missing member, which would hide its name.
            ASSERT_TRUE(loaded.contains(pointer)) << member;
            // Parsed values are compared, so spacing is ignored but type is not: "1003" in quotes
            // must be a text, 12 a number.
            EXPECT_EQ(loaded.at(pointer), PlayerDataJson::Json::parse(json)) << member;
        }
        EXPECT_EQ(RepairLines(), std::vector<std::string>{c.line});
        const auto kept = store().KeysWithPrefix(PlayerMgr::kBadRecordPrefix);
        // Fatal on purpose: the lines below index kept[0].
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(store().GetString(kept[0]), c.text) << "the text as stored is kept aside";
        // The key reported to callers must be the one really in the store.
        EXPECT_EQ(player().HowRecordStarted().keptUnder, kept[0]);
        // Even with the hospital made anew, a repaired record counts as carried on.
        EXPECT_EQ(player().HowRecordStarted().how, PlayerMgr::RecordStart::Continued);
    }
}

}  // namespace
