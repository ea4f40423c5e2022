#pragma once
// The save record: all progress of the player, owned by the player manager and stored as one
// JSON text (see PlayerDataJson). Members are in the order of the stored text.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/BankInfo.h"
#include "core/HospitalData.h"
#include "core/Setting.h"
#include "engine/base/DateTime.h"
#include "engine/base/Dictionary.h"
#include "incidents/EventRevenuesInfo.h"
#include "progression/HistoryData.h"
#include "progression/IllustrateData.h"
#include "progression/MissionData.h"
#include "progression/RandMissionData.h"
#include "progression/TimeTuresureData.h"
#include "progression/TrophyData.h"
#include "tutorial/GuideType.h"

// Adds to a counter of the record, stopping at its type's limits instead of wrapping: a counter
// that only grows must not turn negative after years of play.
template <std::integral T>
constexpr T SaturatingAdd(T value, T add) {
    T sum{};
    if (!__builtin_add_overflow(value, add, &sum)) return sum;
    return add > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// A wide value stored in a 32-bit member, stopped at its limits instead of wrapping.
constexpr int32_t SaturatingInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

struct PlayerData {
    // The language code of a record whose player chose none yet.
    static constexpr int32_t kNoLanguage = 42;

    std::string playerId = "---";
    std::string playerName = "---";
    int32_t playerLv = 1;
    int64_t playerExp = 0;  // gathered within the current level
    int32_t honor = 0;
    int32_t diamond = 0;
    int32_t gold = 2000;
    int32_t clean = 5000;  // 0 to 10000
    int32_t happy = 5000;  // 0 to 10000
    GuideType guide = GuideType::None;
    int32_t signInDays = 1;
    int32_t signInTimeDay = 0;
    int32_t slotNum = 0;
    int32_t spinRewardNum = 1;
    int64_t nextSpinResetTime = 0;
    HistoryData achieve;
    int32_t GameRunTime = 0;                                    // seconds of play
    int64_t lastOffLineTime = engine::DateTime::Now().Ticks();  // local ticks, stamped by every save
    int32_t curLanguage = kNoLanguage;
    MissionData mission;
    RandMissionData randMission;
    BankInfo bank;
    Setting setting;
    engine::Dictionary<GuideType, bool> guideDict;  // the finished guides
    // Absent only in an older text; the player manager then seeds it from the history.
    std::optional<engine::Dictionary<std::string, TrophyData>> trophy =
        engine::Dictionary<std::string, TrophyData>{};
    std::optional<engine::Dictionary<int32_t, HospitalData>> HospitalAllData;  // by hospital id
    int32_t CurrentHospitalID = 1;
    bool IsSubscribe = false;
    bool IsNoAD = false;
    bool IsFristPay = true;
    bool IsScoreFinish = false;
    std::optional<::IllustrateData> IllustrateData;
    std::optional<::TimeTuresureData> TimeTuresureData;
    std::optional<::EventRevenuesInfo> EventRevenuesInfo;
    std::string GameVersion;
    // Local ticks of the latest wall time the game has seen: day resets and absences count only
    // time past it. 0 in a record from before it was kept.
    int64_t latestWallTime = 0;
    // Local ticks of the game's time, which every remaining time reads: the time it observed
    // passing (see WallClockGuard). 0 in a record from before it was kept.
    int64_t gameTime = 0;
    // Local ticks of the last sign-in, by the guarded clock: "signed in today" compares its date.
    // 0 in a record from before it was kept, which compares signInTimeDay until its next sign-in.
    int64_t lastSignInTime = 0;

    // Fills an empty GameVersion with the application's version.
    void CheckData(std::string_view appVersion);
};
