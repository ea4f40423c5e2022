#include "core/PlayerDataValidator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "core/WallClockGuard.h"
#include "data/DepartmentConfig.h"
#include "data/HospitalDataConfig.h"
#include "data/LevelConfig.h"
#include "data/MissionsConfig.h"
#include "data/OnlineConfig.h"
#include "data/RegionConfig.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"

namespace {

constexpr int64_t kMaxInt = std::numeric_limits<int64_t>::max();
constexpr int32_t kMaxRating = 10000;
constexpr int32_t kMaxStar = 3;

class Checker {
  public:
    explicit Checker(const PlayerDataValidator::Limits& limits) : limits(limits) {}

    const PlayerDataValidator::Limits& limits;
    int fixes = 0;

    // Puts a number outside [lo, hi] back to its default.
    template <class T>
    void Range(std::string_view name, T& value, int64_t lo, int64_t hi, T fallback) {
        const auto v = static_cast<int64_t>(value);
        if (v >= lo && v <= hi) return;
        Fix(name, std::to_string(v), std::to_string(static_cast<int64_t>(fallback)));
        value = fallback;
    }
    // Puts a number outside [lo, hi] on the bound it passed: progress beyond a table's end stays
    // as far as the table goes instead of starting over.
    template <class T>
    void Clamp(std::string_view name, T& value, T lo, T hi) {
        if (value < lo) Range(name, value, lo, hi, lo);
        if (value > hi) Range(name, value, lo, hi, hi);
    }
    template <class T>
    void AtLeast(std::string_view name, T& value, int64_t lo, T fallback) {
        Range(name, value, lo, kMaxInt, fallback);
    }
    // Date-time ticks and Unix seconds: not negative and within the calendar.
    void Time(std::string_view name, int64_t& value, int64_t fallback = 0) {
        Range(name, value, 0, engine::DateTime::MaxValue().Ticks(), fallback);
    }
    template <class E>
    void Defined(std::string_view name, E& value, E fallback) {
        if (engine::IsDefined(value)) return;
        Fix(name, std::to_string(static_cast<int64_t>(value)), engine::ToString(fallback));
        value = fallback;
    }
    void Volume(std::string_view name, float& value) {
        if (std::isfinite(value) && value >= 0.0f && value <= 1.0f) return;
        Fix(name, std::to_string(value), "1.0");
        value = 1.0f;
    }
    void Drop(std::string_view name, std::string_view what) {
        ++fixes;
        engine::log::Warning("PlayerData: {} {}; left out", name, what);
    }

    void Fix(std::string_view name, std::string_view value, std::string_view fallback) {
        ++fixes;
        engine::log::Warning("PlayerData: {} = {} is out of range; reset to {}", name, value, fallback);
    }
};

template <class V, class Bad>
void DropEntries(Checker& c, std::string_view name, engine::Dictionary<int32_t, V>& map, Bad bad) {
    std::vector<int32_t> drop;
    for (const auto& [key, value] : map)
        if (bad(key, value)) drop.push_back(key);
    for (const int32_t key : drop) {
        c.Drop(std::string(name) + "." + std::to_string(key), "holds an impossible value");
        map.Remove(key);
    }
}

void DropBelowOne(Checker& c, std::string_view name, std::optional<engine::HashSet<int32_t>>& set) {
    if (!set) return;
    std::vector<int32_t> drop;
    for (const int32_t index : *set)
        if (index < 1) drop.push_back(index);
    for (const int32_t index : drop) {
        c.Drop(std::string(name) + "[" + std::to_string(index) + "]", "is no device index");
        set->Remove(index);
    }
}

void CheckRandMission(Checker& c, const std::string& name, RandMissionData& m) {
    c.AtLeast(name + ".condition", m.condition, 0, 0);
    c.AtLeast(name + ".count", m.count, 0, 0);
    c.Defined(name + ".type", m.type, RandMissionType::Unkonwn);
    if (static_cast<int32_t>(m.state) != 0) c.Defined(name + ".state", m.state, static_cast<MissionState>(0));
}

void CheckMissions(Checker& c, const std::string& name, std::vector<MissionItem>& list) {
    std::vector<MissionItem> kept;
    for (size_t i = 0; i < list.size(); ++i) {
        MissionItem& item = list[i];
        const std::string at = name + "[" + std::to_string(i) + "]";
        if (c.limits.isMission && !c.limits.isMission(item.id)) {
            c.Drop(at, "names no mission (\"" + item.id + "\")");
            continue;
        }
        c.AtLeast(at + ".condition", item.condition, 0, 0);
        c.AtLeast(at + ".count", item.count, 0, 0);
        c.Defined(at + ".state", item.state, MissionState::UnFinished);
        kept.push_back(std::move(item));
    }
    list = std::move(kept);
}

void CheckHistory(Checker& c, HistoryData& h) {
    if (h.allAchieve)
        for (auto& [type, count] : *h.allAchieve) {
            const std::string name = "achieve.allAchieve." + engine::ToString(type);
            // Spent diamonds are counted below zero.
            if (type == HistoryType::CostDiamond)
                c.Range(name, count, std::numeric_limits<int32_t>::min(), 0, 0);
            else
                c.AtLeast(name, count, 0, 0);
        }
    for (auto* map : {&h.departCreate, &h.departCure}) {
        if (!*map) continue;
        const char* which = map == &h.departCreate ? "departCreate" : "departCure";
        for (auto& [type, count] : **map)
            c.AtLeast(std::string("achieve.") + which + "." + engine::ToString(type), count, 0, 0);
    }
}

void CheckDepartment(Checker& c, const std::string& name, DepartmentData& d) {
    if (d.FurnitureData)
        DropEntries(c, name + ".FurnitureData", *d.FurnitureData,
                    [](int32_t type, int32_t level) { return type < 0 || level < 1; });
    DropBelowOne(c, name + ".IsError", d.IsError);
    DropBelowOne(c, name + ".UnlockCureDeviceIndex", d.UnlockCureDeviceIndex);
    if (d.RoleDic)
        for (auto& [role, slots] : *d.RoleDic)
            DropEntries(c, name + ".RoleDic." + engine::ToString(role), slots,
                        [](int32_t, int32_t staffId) { return staffId <= 0; });
    c.Time(name + ".StartUnLockTime", d.StartUnLockTime);
    c.Time(name + ".UnLockTime", d.UnLockTime);
    c.AtLeast(name + ".SpeedUpTime", d.SpeedUpTime, 0, 0);
}

// Records of departments the hospital does not have are left out; a ConfigID naming another row
// would enter that row in the collection book when the build ends.
void CheckDepartments(Checker& c, const std::string& name, int32_t hospitalId,
                      engine::Dictionary<DepartmentType, DepartmentData>& departments) {
    std::vector<DepartmentType> drop;
    for (auto& [type, department] : departments) {
        const std::string at = name + "." + engine::ToString(type);
        std::optional<std::string> row;
        if (type != DepartmentType::All && type != DepartmentType::Unkown && c.limits.departmentRow)
            row = c.limits.departmentRow(hospitalId, type);
        const bool known = c.limits.departmentRow
                               ? row.has_value()
                               : type != DepartmentType::All && type != DepartmentType::Unkown;
        if (!known) {
            drop.push_back(type);
            continue;
        }
        if (row && department.ConfigID && *department.ConfigID != *row) {
            c.Fix(at + ".ConfigID", *department.ConfigID, *row);
            department.ConfigID = *row;
        }
        CheckDepartment(c, at, department);
    }
    for (const DepartmentType type : drop) {
        c.Drop(name + "." + engine::ToString(type), "is no department of this hospital");
        departments.Remove(type);
    }
}

// Records of areas the hospital does not have are left out: the area states walk every record in
// turn, and one without a row would stand closed before the real areas and offer none of them.
void CheckRegions(Checker& c, const std::string& name, int32_t hospitalId,
                  engine::Dictionary<int32_t, RegionData>& regions) {
    std::vector<int32_t> drop;
    for (auto& [id, region] : regions) {
        const std::string at = name + "." + std::to_string(id);
        std::optional<std::string> row;
        if (c.limits.regionRow) {
            row = c.limits.regionRow(hospitalId, id);
            if (!row) {
                drop.push_back(id);
                continue;
            }
            if (region.ConfigID != *row) {
                c.Fix(at + ".ConfigID", region.ConfigID, *row);
                region.ConfigID = *row;
            }
        }
        c.Time(at + ".StartUnLockTime", region.StartUnLockTime);
        c.Time(at + ".UnLockTime", region.UnLockTime);
        c.AtLeast(at + ".SpeedUpTime", region.SpeedUpTime, 0, 0);
        // A build with an end but no start (or the reverse) is half a stamp: the build starts over.
        if ((region.StartUnLockTime == 0) != (region.UnLockTime == 0)) {
            c.Fix(at + ".UnLockTime", std::to_string(region.UnLockTime), "0");
            region.StartUnLockTime = 0;
            region.UnLockTime = 0;
        }
    }
    for (const int32_t id : drop) {
        c.Drop(name + "." + std::to_string(id), "is no area of this hospital");
        regions.Remove(id);
    }
}

void CheckHospital(Checker& c, const std::string& name, int32_t hospitalId, HospitalData& h) {
    if (h.DepartmentDataDic)
        CheckDepartments(c, name + ".DepartmentDataDic", hospitalId, *h.DepartmentDataDic);
    if (h.RegionDataDic) CheckRegions(c, name + ".RegionDataDic", hospitalId, *h.RegionDataDic);
    c.Range(name + ".Star", h.Star, 0, kMaxStar, 0);
    c.AtLeast(name + ".ReduceRevenuesCount", h.ReduceRevenuesCount, 0, 0);
    c.Time(name + ".LastSpyTime", h.LastSpyTime);
    c.Time(name + ".LastDeathTime", h.LastDeathTime);
    c.Range(name + ".clean", h.clean, 0, kMaxRating, 5000);
    c.Range(name + ".happy", h.happy, 0, kMaxRating, 5000);
    if (h.randMission) CheckRandMission(c, name + ".randMission", *h.randMission);
    c.AtLeast(name + ".playerLv", h.playerLv, 1, 1);
    c.AtLeast(name + ".playerExp", h.playerExp, 0, int64_t{0});
}

}  // namespace

PlayerDataValidator::Limits PlayerDataValidator::Limits::FromTables() {
    Limits limits;
    limits.maxLevel = Config::LevelConfig::getInstace().GetRowNum();
    limits.maxTreasureLevel = Config::OnlineConfig::getInstace().GetRowNum();
    limits.isHospital = [](int32_t id) {
        return Config::HospitalDataConfig::getInstace().getCell(id) != nullptr;
    };
    limits.isMission = [](const std::string& id) {
        return Config::MissionsConfig::getInstace().getCell(id) != nullptr;
    };
    limits.departmentRow = [](int32_t hospital, DepartmentType type) -> std::optional<std::string> {
        for (const auto& [key, row] : Config::DepartmentConfig::getInstace().AllData)
            if (row->hospital() == hospital && row->type() == static_cast<int32_t>(type)) return key;
        return std::nullopt;
    };
    limits.regionRow = [](int32_t hospital, int32_t area) -> std::optional<std::string> {
        for (const auto& [key, row] : Config::RegionConfig::getInstace().AllData)
            if (row->hospital() == hospital && row->region() == area) return key;
        return std::nullopt;
    };
    return limits;
}

int PlayerDataValidator::Validate(PlayerData& data, const Limits& limits) {
    Checker c(limits);
    c.Clamp("playerLv", data.playerLv, 1, std::max(1, limits.maxLevel));
    c.AtLeast("playerExp", data.playerExp, 0, int64_t{0});
    c.AtLeast("honor", data.honor, 0, 0);
    c.AtLeast("diamond", data.diamond, 0, 0);
    // A negative amount is none; the starting amount would be a gift.
    c.AtLeast("gold", data.gold, 0, 0);
    c.Range("clean", data.clean, 0, kMaxRating, 5000);
    c.Range("happy", data.happy, 0, kMaxRating, 5000);
    c.Defined("guide", data.guide, GuideType::None);
    c.AtLeast("signInDays", data.signInDays, 0, 1);
    c.Range("signInTimeDay", data.signInTimeDay, 0, 31, 0);
    c.AtLeast("slotNum", data.slotNum, 0, 0);
    c.AtLeast("spinRewardNum", data.spinRewardNum, 0, 1);
    c.Time("nextSpinResetTime", data.nextSpinResetTime);
    CheckHistory(c, data.achieve);
    c.AtLeast("GameRunTime", data.GameRunTime, 0, 0);
    c.Time("lastOffLineTime", data.lastOffLineTime, engine::DateTime::Now().Ticks());

    c.Time("mission.lastResetTime", data.mission.lastResetTime, engine::DateTime::Now().Ticks());
    c.AtLeast("mission.dailyExp", data.mission.dailyExp, 0, 0);
    c.AtLeast("mission.weeklyExp", data.mission.weeklyExp, 0, 0);
    CheckMissions(c, "mission.dailyMission", data.mission.dailyMission);
    CheckMissions(c, "mission.weeklyMission", data.mission.weeklyMission);
    CheckRandMission(c, "randMission", data.randMission);

    c.Volume("setting.musicVol", data.setting.musicVol);
    c.Volume("setting.soundVol", data.setting.soundVol);

    if (data.trophy)
        for (auto& [key, trophy] : *data.trophy) {
            c.AtLeast("trophy." + key + ".count", trophy.count, 0, 0);
            c.AtLeast("trophy." + key + ".claimedLevel", trophy.claimedLevel, 0, 0);
        }
    if (data.HospitalAllData)
        for (auto& [id, hospital] : *data.HospitalAllData)
            CheckHospital(c, "HospitalAllData." + std::to_string(id), id, hospital);
    if (limits.isHospital && !limits.isHospital(data.CurrentHospitalID)) {
        c.Fix("CurrentHospitalID", std::to_string(data.CurrentHospitalID), "1");
        data.CurrentHospitalID = 1;
    }

    if (data.IllustrateData) {
        std::vector<int32_t> drop;
        for (const int32_t id : data.IllustrateData->IllustrateHashSet)
            if (id <= 0) drop.push_back(id);
        for (const int32_t id : drop) {
            c.Drop("IllustrateData.IllustrateHashSet[" + std::to_string(id) + "]", "is no configuration id");
            data.IllustrateData->IllustrateHashSet.Remove(id);
        }
    }
    if (data.TimeTuresureData) {
        c.Range("TimeTuresureData.Level", data.TimeTuresureData->Level, 1,
                std::max(1, limits.maxTreasureLevel), 1);
        c.Time("TimeTuresureData.LastStartTime", data.TimeTuresureData->LastStartTime,
               engine::DateTime::Now().Ticks());
    }
    if (data.EventRevenuesInfo) {
        auto& e = *data.EventRevenuesInfo;
        c.Time("EventRevenuesInfo.DoubleRevenuesTime", e.DoubleRevenuesTime);
        c.Time("EventRevenuesInfo.AutoClickTime", e.AutoClickTime);
        c.Time("EventRevenuesInfo.ReduceRevenuesTime", e.ReduceRevenuesTime);
        c.Time("EventRevenuesInfo.SpeedCureTime", e.SpeedCureTime);
    }
    // Ahead of the clock is no damage: the clock was set back since (the wall clock guard keeps it).
    c.Time("latestWallTime", data.latestWallTime);
    c.Time("gameTime", data.gameTime);
    return c.fixes;
}
