/*
 * Checks that a player record written as JSON keeps a fixed text form, reads back without loss,
 * and that damaged or oversized input ends in defaults, warnings or a refusal. Two templates,
 * Untouched and Differences, walk records through PlayerDataJson::Members, the same member list
 * that defines the stored form, so a new stored member is covered without listing it here. For the
 * round trip the order matters: Untouched first proves that the full record moves each member off
 * its default, then the record is written and read, then Differences names what changed. The later
 * tests feed hand-made texts to Read, or records beyond the caps to Write.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/CoreFixture.h"
#include "core/PlayerDataJson.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"

namespace {

using engine::log::Level;

class PlayerDataJsonTest : public CoreTest {
  protected:
    // For texts that must be records. A refused text fails the test but yields a new record, so
    // the caller can go on without touching an empty result.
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
    // Optional members start out absent; emplace() creates the empty container and returns it, so
    // it can be filled in the same statement.
    toolRoom.FurnitureData.emplace().Set(1, 2);
    toolRoom.UnLock = true;
    toolRoom.RoleDic.emplace()[RoleType::Cleaners].Set(1, 100);
    HospitalData hospital;
    hospital.DepartmentDataDic.emplace().Set(DepartmentType::ToolRoom, toolRoom);
    data.HospitalAllData.emplace().Set(1, hospital);
    // No emplace() here: a new record already has an empty trophy dictionary, unlike the other
    // optional members filled above.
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
    R"("TimeTuresureData":null,"EventRevenuesInfo":null,"GameVersion":"","latestWallTime":0,"gameTime":0,)"
    R"("lastSignInTime":0})";

TEST_F(PlayerDataJsonTest, WritesTheStoredForm) {
    // Compares the text byte for byte, so a change of member order, name, default or number format
    // fails here. The volume 0.8f must come out as 0.8, not as the longer decimal it has when
    // widened to double.
    EXPECT_EQ(PlayerDataJson::Write(SmallRecord()), kGolden);
}

// ---- walking two records member by member, through the stored member list ----------------

template <class T>
concept Record = requires(const T& t) {
    // A type counts as a record when Members accepts it with a visitor for any member type. The
    // walkers below ask this first, before the container tests.
    PlayerDataJson::Members(t, [](const char*, const auto&) {});
};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
// Dictionaries have begin() and end() too, so they need a trait of their own to be kept out of
// Sequence and compared by key.
template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V>
struct IsDictionary<engine::Dictionary<K, V>> : std::true_type {};
// Anything with begin() and end(), except strings, which are compared whole, and dictionaries.
template <class T>
concept Sequence = requires(const T& t) {
    t.begin();
    t.end();
}
&&!std::is_same_v<T, std::string> && !IsDictionary<T>::value;

// Calls f(name, member of a, same member of b) for every stored member of the record.
template <Record R, class F>
void Pairwise(const R& a, const R& b, F&& f) {
    // The members have different types, so their addresses are kept as void pointers. Members is
    // called twice, once for each record.
    std::vector<const void*> others;
    PlayerDataJson::Members(b, [&](const char*, const auto& m) { others.push_back(&m); });
    size_t i = 0;
    // The cast back is valid because both walks are over the same record type and visit the same
    // members in the same order: the i-th address then points to a member of type M. A member list
    // that left members out depending on their values would break this.
    PlayerDataJson::Members(a, [&](const char* name, const auto& m) {
        using M = std::remove_cvref_t<decltype(m)>;
        f(name, m, *static_cast<const M*>(others[i++]));
    });
}

// The paths where two values of one type differ. Containers compare in their stored order.
template <class T>
void Differences(const std::string& path, const T& a, const T& b, std::vector<std::string>& out) {
    // The branches are tried from the most specific to the plain ==. The path grows on the way
    // down, so a difference is reported as, say, "record.HospitalAllData.2.Star".
    if constexpr (Record<T>) {
        Pairwise(a, b, [&](const char* name, const auto& x, const auto& y) {
            Differences(path + "." + name, x, y, out);
        });
    } else if constexpr (IsOptional<T>::value) {
        // Absent on both sides counts as equal and adds nothing.
        if (a.has_value() != b.has_value())
            out.push_back(path + " present in one only");
        else if (a)
            Differences(path, *a, *b, out);
    } else if constexpr (IsDictionary<T>::value) {
        // Stops at unequal counts, because the loop moves both iterators in step and would run
        // past the end of the shorter dictionary.
        if (a.Count() != b.Count()) return out.push_back(path + " count");
        auto y = b.begin();
        for (const auto& [key, value] : a) {
            // A key out of place is reported, and the values at this position are still compared,
            // so one wrong key does not hide a changed value.
            if (!(key == y->first))
                out.push_back(path + "." + PlayerDataJson::KeyText(key) + " key or order");
            Differences(path + "." + PlayerDataJson::KeyText(key), value, y->second, out);
            ++y;
        }
    } else if constexpr (Sequence<T>) {
        // As with dictionaries, unequal lengths end the comparison before the paired walk.
        if (std::distance(a.begin(), a.end()) != std::distance(b.begin(), b.end()))
            return out.push_back(path + " count");
        auto y = b.begin();
        size_t i = 0;
        for (const auto& x : a)
            Differences(path + "[" + std::to_string(i++) + "]", x, *y++, out);
    } else if (!(a == b)) {
        // Exact equality, for floats as well: the written digits must be enough to give back the
        // same value.
        out.push_back(path);
    }
}

// The paths where the record still holds a new-record value: a member the round trip would not
// really test. Records inside optionals and containers are held against a new record of their type,
// and every 64-bit member must need more than 32 bits.
template <class T>
void Untouched(const std::string& path, const T& full, const T& fresh, std::vector<std::string>& out) {
    if constexpr (Record<T>) {
        Pairwise(full, fresh, [&](const char* name, const auto& x, const auto& y) {
            Untouched(path + "." + name, x, y, out);
        });
    } else if constexpr (IsOptional<T>::value) {
        // An absent optional is reported, since nothing inside it would be tested. If the new
        // record has none to compare with, a default-built value takes its place.
        if (!full)
            out.push_back(path + " is absent");
        else
            Untouched(path, *full, fresh ? *fresh : typename T::value_type{}, out);
    } else if constexpr (IsDictionary<T>::value) {
        // An empty container would pass the round trip without showing that its entries survive.
        if (full.Count() == 0) out.push_back(path + " is empty");
        for (const auto& [key, value] : full)
            Untouched(path + "." + PlayerDataJson::KeyText(key), value,
                      std::remove_cvref_t<decltype(value)>{}, out);
    } else if constexpr (Sequence<T>) {
        if (full.begin() == full.end()) out.push_back(path + " is empty");
        for (const auto& x : full)
            Untouched(path + "[]", x, std::remove_cvref_t<decltype(x)>{}, out);
    } else {
        // Equality with the default is the sign of an untested member: a reader that skipped it
        // would give the same value.
        if (full == fresh) out.push_back(path + " keeps its new-record value");
        // A value such as 600 would survive being cut to 32 bits and so hide the loss;
        // 5,000,000,001 would come back as 705,032,705.
        if constexpr (std::is_same_v<T, int64_t>)
            if (full <= std::numeric_limits<int32_t>::max()) out.push_back(path + " fits in 32 bits");
    }
}

// Every member set, each to a value that differs from its new-record value; every 64-bit member
// beyond 2^31 (ticks of 2026 and later, Unix seconds past 2038).
PlayerData FullRecord() {
    constexpr int64_t kTicks = 639080388000000000;  // 2026-03-02 09:00 local
    constexpr int64_t kUnixSeconds = 4102444800;    // 2100-01-01
    // When a member is added to the stored list, it has to be given a value here, or the
    // round-trip test stops at its first assertion.
    PlayerData d;
    d.playerId = "player-7";
    d.playerName = "Dr. Ma";
    d.playerLv = 17;
    d.playerExp = 5'000'000'001;
    d.honor = 12;
    d.diamond = 345;
    d.gold = 67890;
    d.clean = 4321;
    d.happy = 8765;
    // Enums must be moved off their defaults like numbers; the golden text shows that a new record
    // stores -1 for this one.
    d.guide = GuideType::RecruitNurse;
    d.signInDays = 6;
    d.signInTimeDay = 28;
    d.slotNum = 3;
    d.spinRewardNum = 4;
    // The small offsets tell neighbouring time members apart, so two swapped ones show up. They
    // also catch a detour through double: near 6.4e17 doubles are 128 apart, and the +1 would be
    // lost.
    d.nextSpinResetTime = kTicks + 1;
    d.achieve.allAchieve.emplace().Set(HistoryType::CurePatient, 31);
    d.achieve.departCreate.emplace().Set(DepartmentType::Zombie, 8);
    d.achieve.departCure.emplace().Set(DepartmentType::Frog, 4);
    d.GameRunTime = 3600;
    d.lastOffLineTime = kTicks + 2;
    d.curLanguage = 10;
    d.mission.lastResetTime = kTicks + 3;
    d.mission.dailyExp = 40;
    d.mission.dailyBoxes = {"1", "3"};
    // The values are given by position, so they depend on the order in which the struct declares
    // its members.
    d.mission.dailyMission = {{"100", 5, 2, MissionState::Accepted}};
    d.mission.weeklyExp = 90;
    d.mission.weeklyBoxes = {"7"};
    d.mission.weeklyMission = {{"200", 10, 11, MissionState::Acceptable}};
    // The param holds an integer here and a string in the hospital's mission below, so both kinds
    // make the round trip.
    d.randMission = {5, 2, RandMissionType::UpgradeDepart, engine::Value(int64_t{7'000'000'000}),
                     MissionState::UnFinished};
    d.bank = {11, 22, 33};
    // A new record has the four switches on and both volumes at 1, hence the false values and the
    // two different fractions.
    d.setting = {false, false, false, false, 0.35f, 0.8f};
    d.guideDict.Set(GuideType::CleanTrash, true);
    d.trophy->Set("100_-1", TrophyData{3, 1});

    DepartmentData poor;
    poor.ConfigID = "1001";
    poor.FurnitureData.emplace().Set(1, 2);
    poor.UnLock = true;
    // Built up from the inside: the department is complete before it is set into the hospital, and
    // the hospital before it is set into the record.
    poor.IsError.emplace().Add(2);
    poor.RoleDic.emplace()[RoleType::Doctor].Set(1, 100);
    poor.UnlockCureDeviceIndex.emplace().Add(3);
    poor.StartUnLockTime = kUnixSeconds;
    poor.UnLockTime = kUnixSeconds + 600;
    poor.SpeedUpTime = 60;
    HospitalData hospital;
    hospital.DepartmentDataDic.emplace().Set(DepartmentType::Poor, poor);
    hospital.RegionDataDic.emplace().Set(2,
                                         RegionData{"1002", true, kUnixSeconds + 1, kUnixSeconds + 5500, 30});
    hospital.Star = 2;
    hospital.ReduceRevenuesCount = 1;
    hospital.LastSpyTime = kTicks + 4;
    hospital.LastDeathTime = kTicks + 5;
    // The hospital has members of the same names as the record (clean, happy, playerLv,
    // playerExp). They get other values here, so a mix-up between the two levels would be seen.
    hospital.clean = 1234;
    hospital.happy = 2345;
    hospital.randMission =
        RandMissionData{1, 1, RandMissionType::Slot, engine::Value(std::string("x")), MissionState::Accepted};
    hospital.playerLv = 9;
    hospital.playerExp = 6'000'000'000;
    // Stored under 2, matching CurrentHospitalID below, which must differ from the default of 1.
    d.HospitalAllData.emplace().Set(2, hospital);
    d.CurrentHospitalID = 2;
    d.IsSubscribe = true;
    d.IsNoAD = true;
    // This flag is true in a new record, so false is the value that tests it.
    d.IsFristPay = false;
    d.IsScoreFinish = true;
    d.IllustrateData.emplace().IllustrateHashSet.Add(100002);
    d.TimeTuresureData = TimeTuresureData{3, kTicks + 6};
    d.EventRevenuesInfo = EventRevenuesInfo{kTicks + 7, kTicks + 8, kTicks + 9, kTicks + 10};
    d.GameVersion = "1.2.3";
    d.latestWallTime = kTicks + 11;
    d.gameTime = kTicks + 12;
    d.lastSignInTime = kTicks + 10;
    return d;
}

TEST_F(PlayerDataJsonTest, RoundTripKeepsEveryMember) {
    const PlayerData full = FullRecord();
    std::vector<std::string> untouched;
    Untouched("record", full, PlayerData{}, untouched);
    // Must be an ASSERT: with a member left at its default, the comparison after the round trip
    // would prove nothing about it.
    ASSERT_EQ(untouched, std::vector<std::string>{}) << "the full record must set every member";

    const std::string text = PlayerDataJson::Write(full);
    const PlayerData back = ReadBack(text);
    std::vector<std::string> lost;
    Differences("record", full, back, lost);
    EXPECT_EQ(lost, std::vector<std::string>{}) << "members lost or changed by the round trip";
    // Writing the read record again must give the same text, which shows that the stored form is
    // stable over repeated saves.
    EXPECT_EQ(PlayerDataJson::Write(back), text);

    // Starts from the text instead of the record: the golden form, with its nulls, is read and
    // written back byte for byte.
    EXPECT_EQ(PlayerDataJson::Write(ReadBack(kGolden)), kGolden);
    // A new record has most optional members absent. They are written as null and must not come
    // back as empty containers.
    const PlayerData fresh = ReadBack(PlayerDataJson::Write(PlayerData{}));
    std::vector<std::string> changed;
    Differences("record", PlayerData{}, fresh, changed);
    EXPECT_EQ(changed, std::vector<std::string>{}) << "absent members come back absent";
}

TEST_F(PlayerDataJsonTest, MissingMembersKeepTheirNewRecordValues) {
    // A save with one known member and one unknown: the first is taken, the second ignored, and
    // the rest is as in a new record.
    const PlayerData data = ReadBack(R"({"gold":12,"somethingNew":[1,2,3]})");
    EXPECT_EQ(data.gold, 12);
    EXPECT_EQ(data.playerLv, 1);
    EXPECT_TRUE(data.setting.isPlaySound && data.setting.isPlayMusic && data.setting.isShake &&
                data.setting.isMiniMap);
    EXPECT_EQ(data.setting.musicVol, 1.0f);
    EXPECT_EQ(data.setting.soundVol, 1.0f);
    EXPECT_TRUE(data.trophy && data.trophy->Count() == 0);
    EXPECT_FALSE(engine::log::Contains(Level::Warning, "PlayerData")) << "unknown names are skipped quietly";

    // CheckData fills in the version where the save has none and leaves an existing one alone, as
    // "0.9" shows below.
    PlayerData versioned = ReadBack(R"({"GameVersion":""})");
    versioned.CheckData("1.2.3");
    EXPECT_EQ(versioned.GameVersion, "1.2.3");
    versioned = ReadBack(R"({"GameVersion":"0.9"})");
    versioned.CheckData("1.2.3");
    EXPECT_EQ(versioned.GameVersion, "0.9");
}

TEST_F(PlayerDataJsonTest, WrongTypesKeepDefaultsWithAWarning) {
    // Each fault sits beside good data, to show that it costs just its own member, key or element
    // and not the record.
    const auto result = PlayerDataJson::Read(
        R"({"gold":"lots","playerExp":1.5,"diamond":12.0,"setting":5,"bank":{"diamond":true,"cdTime":4},)"
        R"("guideDict":{"NoSuchGuide":true,"WelcomeNew":1,"CleanTrash":true},)"
        R"("HospitalAllData":{"x":{},"2":{"Star":2}},"trophy":null,"IllustrateData":null,"playerName":null,)"
        R"("mission":{"dailyBoxes":["1",2,"3"]},"honor":99999999999})");
    ASSERT_TRUE(result.data);
    const PlayerData& data = *result.data;
    // The string is not converted; gold stays at the 2000 of a new record.
    EXPECT_EQ(data.gold, 2000);
    EXPECT_EQ(data.playerExp, 0);
    EXPECT_EQ(data.diamond, 12) << "a whole float is a number";
    EXPECT_TRUE(data.setting.isPlaySound);
    EXPECT_EQ(data.bank.diamond, 0);
    EXPECT_EQ(data.bank.cdTime, 4);
    // Two of the three entries are dropped: NoSuchGuide is no known key, and WelcomeNew has a
    // number where a bool belongs.
    EXPECT_EQ(data.guideDict.Count(), 1);
    EXPECT_TRUE(data.guideDict.ContainsKey(GuideType::CleanTrash));
    // The key "x" is not a number, so that hospital is left out while the one under 2 is kept.
    EXPECT_EQ(data.HospitalAllData->Count(), 1);
    EXPECT_EQ(data.HospitalAllData->At(2).Star, 2);
    EXPECT_FALSE(data.trophy) << "a null makes an optional member absent";
    EXPECT_FALSE(data.IllustrateData);
    // For a member that is not optional, null is a wrong type: the default stays and a warning is
    // logged.
    EXPECT_EQ(data.playerName, "---");
    // The bad element is left out and the list closes up, from three elements to two.
    EXPECT_EQ(data.mission.dailyBoxes, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(data.honor, 0) << "a number beyond the int range";
    // The ten are gold, playerExp, setting, bank.diamond, the two guideDict entries, the hospital
    // "x", playerName, dailyBoxes[1] and honor. The whole float 12.0 and the nulls for the two
    // optional members add none.
    EXPECT_EQ(result.warnings, 10);
    EXPECT_TRUE(engine::log::Contains(Level::Warning, "PlayerData: gold: unexpected string value"));
    EXPECT_TRUE(engine::log::Contains(Level::Warning, "PlayerData: guideDict.NoSuchGuide: unknown key"));
    EXPECT_TRUE(engine::log::Contains(Level::Warning, "PlayerData: mission.dailyBoxes[1]"));
}

// Texts that are no record, each with the part of the reason that names why; a text just inside
// a cap reads.
TEST_F(PlayerDataJsonTest, GarbageAndTextsOverTheCapsAreNoRecord) {
    // The record's own object is the first level, so depth - 1 arrays go inside it: nested(64) is
    // the object and 63 arrays.
    const auto nested = [](size_t depth) {
        // The record's object holds an unknown member nested to the depth in all.
        return R"({"gold":1,"x":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    // "gold" counts as the first member, hence the start at 1: members(3) holds gold, k1 and k2.
    const auto members = [](size_t count) {
        std::string text = R"({"gold":1)";
        for (size_t i = 1; i < count; ++i)
            text += fmt::format(R"(,"k{}":0)", i);
        return text + "}";
    };
    // The long text sits in an unknown member, so the limit is tried on a value that the record
    // does not keep.
    const std::string atTextCap =
        R"({"gold":1,"x":")" + std::string(PlayerDataJson::kMaxStringBytes, 'a') + "\"}";
    struct Case {
        std::string what;
        std::string text;
        const char* error;  // none: the text is a record
    };
    // The limits are tried from both sides: 64 levels and 100,000 members read, one more of either
    // does not. Names count only at the top level and in their exact case, so "Gold" or a wrapped
    // record has no member of the record. In the last case the trailing spaces alone fill the
    // limit, and the ten bytes of the object push the text over it.
    const std::vector<Case> cases = {
        {"empty", "", "not valid JSON"},
        {"no JSON", "not json", "not valid JSON"},
        {"cut short", R"({"gold":)", "not valid JSON"},
        {"a list", "[1,2]", "a JSON array"},
        {"a number", "42", "a JSON number"},
        {"null", "null", "a JSON null"},
        {"a text", "\"PlayerData\"", "a JSON string"},
        {"no member", "{}", "without any member of the record"},
        {"wrapped", R"({"PlayerData":{"gold":5}})", "without any member"},
        {"other case", R"({"Gold":5,"playerlv":2})", "without any member"},
        {"90,000 deep", nested(90'000), "nested deeper than 64 levels"},
        {"64 deep", nested(64), nullptr},
        {"65 deep", nested(65), "nested deeper than 64"},
        {"members at the cap", members(PlayerDataJson::kMaxEntries), nullptr},
        {"members over the cap", members(PlayerDataJson::kMaxEntries + 1), "more than 100000 entries"},
        {"text member at the cap", atTextCap, nullptr},
        // One text over its cap costs that text (cut) or that member (a name), not the record.
        {"text member over the cap",
         R"({"playerName":")" + std::string(PlayerDataJson::kMaxStringBytes + 1, 'a') + "\"}", nullptr},
        {"key over the cap",
         R"({"gold":1,")" + std::string(PlayerDataJson::kMaxStringBytes + 1, 'k') + "\":0}", nullptr},
        {"whole text over the cap", R"({"gold":1})" + std::string(PlayerDataJson::kMaxTextBytes, ' '),
         "over the 16777216 a save may hold"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure, since all cases share the same checks.
        SCOPED_TRACE(c.what);
        const auto result = PlayerDataJson::Read(c.text);
        if (c.error == nullptr) {
            EXPECT_TRUE(result.data) << result.error;
            continue;
        }
        EXPECT_FALSE(result.data);
        // The reason is checked as well as the refusal, so a text turned down for another cause
        // does not pass.
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

// A member given twice keeps its first place and the fuller value, the first of equals; each is
// one warning.
TEST_F(PlayerDataJsonTest, AMemberGivenTwiceKeepsItsFirstPlaceAndItsFullerValue) {
    const auto once = PlayerDataJson::Read(R"({"gold":1,"playerLv":2,"gold":3})");
    ASSERT_TRUE(once.data);
    // Both values are plain numbers and equally full, so the first one, 1, stays and the 3 is
    // dropped.
    EXPECT_EQ(once.data->gold, 1);
    EXPECT_EQ(once.warnings, 1);
    // A map large enough to be looked up through its index.
    std::string trophies = R"({"trophy":{)";
    // Gives the keys "0_-1" to "11_-1", with one member each. The doubled braces are how fmt
    // writes a literal brace, and each entry ends in a comma because more text follows.
    for (int i = 0; i < 12; ++i)
        trophies += fmt::format(R"("{}_-1":{{"count":{}}},)", i, i);
    // The second "3_-1" has two members against one and replaces the value; the second "5_-1" has
    // none against one and loses.
    trophies += R"("3_-1":{"count":99,"claimedLevel":1},"5_-1":{}}})";
    const PlayerData data = ReadBack(trophies);
    // The two repeats add no entries, so there are still twelve.
    ASSERT_EQ(data.trophy->Count(), 12u);
    EXPECT_EQ(data.trophy->At("3_-1").count, 99) << "the fuller second";
    EXPECT_EQ(data.trophy->At("5_-1").count, 5) << "the fuller first";
    EXPECT_EQ(data.trophy->begin()->first, "0_-1");
    // The replaced value sits at the first occurrence, fourth in order, not at the end where the
    // repeat stood in the text.
    EXPECT_EQ(std::next(data.trophy->begin(), 3)->first, "3_-1") << "the repeated key keeps its place";
}

TEST_F(PlayerDataJsonTest, WritingKeepsWithinTheCapsSoTheTextReadsBack) {
    PlayerData data;
    // The cut falls inside a two-byte character: it goes before it.
    data.playerName = std::string(PlayerDataJson::kMaxStringBytes - 1, 'a') + "\xc3\xa9" + "tail";
    data.GameVersion = "bad \xff byte";
    // The <= makes one entry more than the cap, 100,001; the last one added is the one left out.
    for (size_t i = 0; i <= PlayerDataJson::kMaxEntries; ++i)
        data.trophy->Set(std::to_string(i), TrophyData{1, 0});
    const PlayerData back = ReadBack(PlayerDataJson::Write(data));
    EXPECT_EQ(back.playerName, std::string(PlayerDataJson::kMaxStringBytes - 1, 'a'));
    EXPECT_EQ(back.GameVersion, "bad \xef\xbf\xbd byte") << "a byte that is no UTF-8 becomes U+FFFD";
    EXPECT_EQ(back.trophy->Count(), PlayerDataJson::kMaxEntries);
    // Anything cut is reported as a warning, while the write itself still succeeds.
    EXPECT_TRUE(engine::log::Contains(Level::Warning, "is stored as its first 4095"));
    EXPECT_TRUE(
        engine::log::Contains(Level::Warning, "a map of 100001 entries is stored with its first 100000"));

    // Within every member's cap, but too much in all: nothing is written.
    PlayerData huge;
    // 100,000 texts of 200 bytes keep within the limits for a list and for a text, but together
    // they are 20,000,000 bytes, over the 16,777,216 allowed for the whole.
    huge.mission.dailyBoxes.assign(PlayerDataJson::kMaxEntries, std::string(200, 'b'));
    // An empty text is how Write reports failure, so a caller must check for it before replacing a
    // stored save.
    EXPECT_EQ(PlayerDataJson::Write(huge), "");
    ExpectError("not written");

    // Within the size, but more values than the reader takes: nothing is written either.
    PlayerData many;
    auto& departments = many.HospitalAllData.emplace()[1].DepartmentDataDic.emplace();
    // Eight departments with two sets of 70,000 numbers make 1,120,000 values, over the limit of
    // 1,000,000, though each set is under the 100,000 entries it may hold.
    for (int32_t type = 1; type <= 8; ++type) {
        DepartmentData& department = departments[static_cast<DepartmentType>(type)];
        auto& broken = department.IsError.emplace();
        auto& owned = department.UnlockCureDeviceIndex.emplace();
        for (int32_t i = 0; i < 70'000; ++i) {
            broken.Add(i);
            owned.Add(i);
        }
    }
    EXPECT_EQ(PlayerDataJson::Write(many), "");
    ExpectError("values are over the 1000000 a save may hold");
}

// However the bytes of a text or a map key go wrong, what is written reads back, within the cap.
TEST_F(PlayerDataJsonTest, TextsThatAreNoUtf8AreWrittenSoTheyReadBack) {
    // U+FFFD, the replacement character, takes three bytes in UTF-8, so replacing single bad bytes
    // makes a text longer.
    const std::string fffd = "\xef\xbf\xbd";
    std::string fffdToTheCap;  // 1,365 of them; one more would pass the cap
    while (fffdToTheCap.size() + fffd.size() <= PlayerDataJson::kMaxStringBytes)
        fffdToTheCap += fffd;
    struct Case {
        const char* what;
        std::string text;
        std::string readBack;
    };
    // The first case shows that the cap applies after replacement: 4096 bad bytes would grow to
    // 12,288, so the result is cut at whole replacement characters. The others fix how many are
    // written: a correct start that breaks off counts as one, while in the surrogate, overlong and
    // too-large forms each byte is replaced by itself. The last case is valid and must pass
    // unchanged.
    const Case cases[] = {
        {"bytes that are no UTF-8, up to the cap", std::string(PlayerDataJson::kMaxStringBytes, '\xff'),
         fffdToTheCap},
        {"a character cut short", "a\xe2\x82z", "a" + fffd + "z"},
        {"a surrogate", "\xed\xa0\x80", fffd + fffd + fffd},
        {"an overlong form", "\xc0\xaf", fffd + fffd},
        {"past U+10FFFF", "\xf4\x90\x80\x80", fffd + fffd + fffd + fffd},
        {"cut short at the end", "ok\xf0\x9f\x8f", "ok" + fffd},
        {"four bytes as they should be", "\xf0\x9f\x8f\xa5", "\xf0\x9f\x8f\xa5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerData data;
        data.playerName = c.text;
        // The same bytes serve as a map key, which must be repaired exactly as a value is.
        data.trophy->Set(c.text, TrophyData{1, 0});
        const PlayerData back = ReadBack(PlayerDataJson::Write(data));
        EXPECT_EQ(back.playerName, c.readBack);
        // Looked up by the repaired key, since the original bytes no longer exist in the stored
        // text.
        EXPECT_TRUE(back.trophy->ContainsKey(c.readBack));
    }
}

}  // namespace
