#pragma once
// The stored JSON form of the save record. Writing: one compact object, members in record order,
// nested records as objects, enumeration values and integers as numbers, floats with a decimal,
// map keys of an enumeration by member name and integer keys as decimal text, absent members as
// null. Reading starts from a new record: missing members keep their new-record values, unknown
// names are skipped, a member or map entry of the wrong type keeps its default (logged as a
// warning), and a null makes an optional member absent.
//
// The stored text is outside input (a damaged file, an edited store): a text over the size, value,
// entry or depth caps below, one that is not an object, or an object without any member of the
// record is no record. Within them the reader keeps what it can, each repair logged as a warning:
// a text member over its cap is cut, a name over it is left out with its value, and a name given
// twice, or two texts of one map key ("4" and "CosPlay", "2" and "02"), keep the fuller value.
// Writing keeps within the same caps, so whatever it writes reads back.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/PlayerData.h"
#include "engine/base/EnumNames.h"

// S is the record type R, const or not.
template <class S, class R>
concept SameRecord = std::same_as<std::remove_const_t<S>, R>;

class PlayerDataJson {
  public:
    using Json = nlohmann::ordered_json;

    // The stored members of every record type, in stored order: f(name, member) for each. The
    // writer, the reader and the round-trip test all walk this one list, so a member added here is
    // written, read and checked at once.

    template <class S, class F>
    requires SameRecord<S, Setting>
    static void Members(S& s, F&& f) {
        f("isPlaySound", s.isPlaySound);
        f("isPlayMusic", s.isPlayMusic);
        f("isShake", s.isShake);
        f("isMiniMap", s.isMiniMap);
        f("musicVol", s.musicVol);
        f("soundVol", s.soundVol);
    }

    template <class S, class F>
    requires SameRecord<S, BankInfo>
    static void Members(S& s, F&& f) {
        f("diamond", s.diamond);
        f("cdTime", s.cdTime);
        f("lastTime", s.lastTime);
    }

    template <class S, class F>
    requires SameRecord<S, DepartmentData>
    static void Members(S& s, F&& f) {
        f("ConfigID", s.ConfigID);
        f("FurnitureData", s.FurnitureData);
        f("UnLock", s.UnLock);
        f("IsError", s.IsError);
        f("RoleDic", s.RoleDic);
        f("UnlockCureDeviceIndex", s.UnlockCureDeviceIndex);
        f("StartUnLockTime", s.StartUnLockTime);
        f("UnLockTime", s.UnLockTime);
        f("SpeedUpTime", s.SpeedUpTime);
    }

    template <class S, class F>
    requires SameRecord<S, RegionData>
    static void Members(S& s, F&& f) {
        f("ConfigID", s.ConfigID);
        f("IsUnLock", s.IsUnLock);
        f("StartUnLockTime", s.StartUnLockTime);
        f("UnLockTime", s.UnLockTime);
        f("SpeedUpTime", s.SpeedUpTime);
    }

    template <class S, class F>
    requires SameRecord<S, RandMissionData>
    static void Members(S& s, F&& f) {
        f("condition", s.condition);
        f("count", s.count);
        f("type", s.type);
        f("param", s.param);
        f("state", s.state);
    }

    template <class S, class F>
    requires SameRecord<S, HospitalData>
    static void Members(S& s, F&& f) {
        f("DepartmentDataDic", s.DepartmentDataDic);
        f("RegionDataDic", s.RegionDataDic);
        f("Star", s.Star);
        f("ReduceRevenuesCount", s.ReduceRevenuesCount);
        f("LastSpyTime", s.LastSpyTime);
        f("LastDeathTime", s.LastDeathTime);
        f("clean", s.clean);
        f("happy", s.happy);
        f("randMission", s.randMission);
        f("playerLv", s.playerLv);
        f("playerExp", s.playerExp);
    }

    template <class S, class F>
    requires SameRecord<S, EventRevenuesInfo>
    static void Members(S& s, F&& f) {
        f("DoubleRevenuesTime", s.DoubleRevenuesTime);
        f("AutoClickTime", s.AutoClickTime);
        f("ReduceRevenuesTime", s.ReduceRevenuesTime);
        f("SpeedCureTime", s.SpeedCureTime);
    }

    template <class S, class F>
    requires SameRecord<S, HistoryData>
    static void Members(S& s, F&& f) {
        f("allAchieve", s.allAchieve);
        f("departCreate", s.departCreate);
        f("departCure", s.departCure);
    }

    template <class S, class F>
    requires SameRecord<S, MissionItem>
    static void Members(S& s, F&& f) {
        f("id", s.id);
        f("condition", s.condition);
        f("count", s.count);
        f("state", s.state);
    }

    template <class S, class F>
    requires SameRecord<S, MissionData>
    static void Members(S& s, F&& f) {
        f("lastResetTime", s.lastResetTime);
        f("dailyExp", s.dailyExp);
        f("dailyBoxes", s.dailyBoxes);
        f("dailyMission", s.dailyMission);
        f("weeklyExp", s.weeklyExp);
        f("weeklyBoxes", s.weeklyBoxes);
        f("weeklyMission", s.weeklyMission);
    }

    template <class S, class F>
    requires SameRecord<S, TrophyData>
    static void Members(S& s, F&& f) {
        f("count", s.count);
        f("claimedLevel", s.claimedLevel);
    }

    template <class S, class F>
    requires SameRecord<S, IllustrateData>
    static void Members(S& s, F&& f) { f("IllustrateHashSet", s.IllustrateHashSet); }

    template <class S, class F>
    requires SameRecord<S, TimeTuresureData>
    static void Members(S& s, F&& f) {
        f("Level", s.Level);
        f("LastStartTime", s.LastStartTime);
    }

    template <class S, class F>
    requires SameRecord<S, PlayerData>
    static void Members(S& s, F&& f) {
        f("playerId", s.playerId);
        f("playerName", s.playerName);
        f("playerLv", s.playerLv);
        f("playerExp", s.playerExp);
        f("honor", s.honor);
        f("diamond", s.diamond);
        f("gold", s.gold);
        f("clean", s.clean);
        f("happy", s.happy);
        f("guide", s.guide);
        f("signInDays", s.signInDays);
        f("signInTimeDay", s.signInTimeDay);
        f("slotNum", s.slotNum);
        f("spinRewardNum", s.spinRewardNum);
        f("nextSpinResetTime", s.nextSpinResetTime);
        f("achieve", s.achieve);
        f("GameRunTime", s.GameRunTime);
        f("lastOffLineTime", s.lastOffLineTime);
        f("curLanguage", s.curLanguage);
        f("mission", s.mission);
        f("randMission", s.randMission);
        f("bank", s.bank);
        f("setting", s.setting);
        f("guideDict", s.guideDict);
        f("trophy", s.trophy);
        f("HospitalAllData", s.HospitalAllData);
        f("CurrentHospitalID", s.CurrentHospitalID);
        f("IsSubscribe", s.IsSubscribe);
        f("IsNoAD", s.IsNoAD);
        f("IsFristPay", s.IsFristPay);
        f("IsScoreFinish", s.IsScoreFinish);
        f("IllustrateData", s.IllustrateData);
        f("TimeTuresureData", s.TimeTuresureData);
        f("EventRevenuesInfo", s.EventRevenuesInfo);
        f("GameVersion", s.GameVersion);
        f("latestWallTime", s.latestWallTime);
        f("gameTime", s.gameTime);
        f("lastSignInTime", s.lastSignInTime);
    }

    // A map key as stored: an enumeration by member name, an integer as decimal text.
    template <class K>
    static std::string KeyText(const K& key) {
        if constexpr (std::is_enum_v<K>)
            return engine::ToString(key);
        else if constexpr (std::is_integral_v<K>)
            return std::to_string(key);
        else
            return key;
    }

    // Far above what play reaches (a full hospital's record is some 10 KB, its largest map a few
    // hundred entries) and well above the record's own nesting (under ten levels).
    static constexpr size_t kMaxTextBytes = 16 * 1024 * 1024;
    static constexpr size_t kMaxStringBytes = 4096;  // a text member or a map key
    static constexpr size_t kMaxEntries = 100'000;   // in one map, list or JSON object or array
    static constexpr size_t kMaxValues = 1'000'000;  // in the whole text
    static constexpr size_t kMaxDepth = 64;

    // The stored form as a JSON tree, for tests that look at single members.
    static Json ToJson(const PlayerData& data);
    // The stored text. A text member over its cap is cut at a character's end and a container's
    // entries past the cap are left out (each logged); a text over the size or value caps is not
    // produced: the result is empty (logged as an error) and the caller keeps what it stored before.
    static std::string Write(const PlayerData& data);
    // As Write, but a text over the caps is the caller's to report: the result is then empty and
    // `why` says which cap it passed.
    static std::string WriteOrWhy(const PlayerData& data, std::string& why);

    struct ReadResult {
        std::optional<PlayerData> data;  // none when the text is no record
        std::string error;               // why there is no record
        int warnings = 0;                // members and entries that kept their defaults
    };
    static ReadResult Read(std::string_view text);
};
