#include "core/PlayerDataValidator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "core/CSUtils.h"
#include "core/WallClockGuard.h"
#include "data/DepartmentConfig.h"
#include "data/GlobalConfig.h"
#include "data/HospitalDataConfig.h"
#include "data/LevelConfig.h"
#include "data/MissionsConfig.h"
#include "data/OnlineConfig.h"
#include "data/RegionConfig.h"
#include "data/SceneInfoConfig.h"
#include "data/tables/StaffConfig.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/base/Split.h"
#include "progression/MissionType.h"

namespace {

constexpr int64_t kMaxInt = std::numeric_limits<int64_t>::max();
constexpr int32_t kMaxRating = 10000;
constexpr int32_t kMaxStar = 3;

using Limits = PlayerDataValidator::Limits;

class Checker {
  public:
    // Builds, boosts and cool-downs run on the game's own time, which leads the device clock
    // while the clock is set back: "now" is the later of the two.
    Checker(const Limits& limits, int64_t gameTime)
        : limits(limits),
          nowTicks(std::max(engine::DateTime::Now().Ticks(), gameTime)),
          nowSeconds(CSUtils::GetSecondTimestamp(engine::DateTime(nowTicks, engine::DateTimeKind::Local))) {}

    const Limits& limits;
    const int64_t nowTicks;    // local date-time ticks
    const int64_t nowSeconds;  // Unix seconds
    int fixes = 0;

    // The tables' hospital, when the record is checked against the tables.
    const Limits::Hospital* Hospital(int32_t id) const {
        return limits.hospitals ? limits.hospitals->Find(id) : nullptr;
    }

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
    // A time later than the latest the tables allow stops there.
    void NotAfter(std::string_view name, int64_t& value, int64_t latest) {
        if (value <= latest) return;
        Fix(name, std::to_string(value), std::to_string(latest));
        value = latest;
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
    void Repair(std::string_view name, std::string_view what) {
        ++fixes;
        engine::log::Warning("PlayerData: {} {}", name, what);
    }

    void Fix(std::string_view name, std::string_view value, std::string_view fallback) {
        ++fixes;
        engine::log::Warning("PlayerData: {} = {} is out of range; reset to {}", name, value, fallback);
    }
};

// Device indexes run from 1 to the department's treatment devices (-1: its table is not known).
void CheckDevices(Checker& c, std::string_view name, std::optional<engine::HashSet<int32_t>>& set,
                  int32_t devices) {
    if (!set) return;
    std::vector<int32_t> drop;
    for (const int32_t index : *set)
        if (index < 1 || (devices >= 0 && index > devices)) drop.push_back(index);
    for (const int32_t index : drop) {
        const std::string at = std::string(name) + "[" + std::to_string(index) + "]";
        if (index < 1)
            c.Drop(at, "is no device index");
        else
            c.Drop(at, "is beyond the department's " + std::to_string(devices) + " treatment devices");
        set->Remove(index);
    }
}

void CheckRandMission(Checker& c, const std::string& name, RandMissionData& m) {
    c.AtLeast(name + ".condition", m.condition, 0, 0);
    c.AtLeast(name + ".count", m.count, 0, 0);
    c.Defined(name + ".type", m.type, RandMissionType::Unkonwn);
    if (static_cast<int32_t>(m.state) != 0) c.Defined(name + ".state", m.state, static_cast<MissionState>(0));
}

// A mission of the other list, or a second item of the same mission, is never counted (progress
// finds the first item of its own list) and keeps the list's complete-all mission from finishing.
void CheckMissions(Checker& c, const std::string& name, std::vector<MissionItem>& list, int32_t type) {
    std::vector<MissionItem> kept;
    for (size_t i = 0; i < list.size(); ++i) {
        MissionItem& item = list[i];
        const std::string at = name + "[" + std::to_string(i) + "]";
        if (c.limits.missionList) {
            const int32_t belongs = c.limits.missionList(item.id);
            if (belongs == 0) {
                c.Drop(at, "names no mission (\"" + item.id + "\")");
                continue;
            }
            if (belongs != type) {
                c.Drop(at, "is a mission of the other list (\"" + item.id + "\")");
                continue;
            }
        }
        if (std::any_of(kept.begin(), kept.end(),
                        [&item](const MissionItem& k) { return k.id == item.id; })) {
            c.Drop(at, "repeats the mission \"" + item.id + "\"");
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

// A build stamped at its start and at its end, in Unix seconds. Half a stamp starts the build over;
// with its row known, a build ends no later than its build time from now (a later end was a
// remaining time too large to count, which finished the build at once) and started its build
// time before its end.
void CheckBuild(Checker& c, const std::string& at, int64_t& start, int64_t& end,
                std::optional<int64_t> buildSeconds) {
    c.Range(at + ".StartUnLockTime", start, 0, PlayerDataValidator::kMaxUnixSeconds, int64_t{0});
    if (buildSeconds)
        c.AtLeast(at + ".UnLockTime", end, 0, int64_t{0});
    else
        c.Range(at + ".UnLockTime", end, 0, PlayerDataValidator::kMaxUnixSeconds, int64_t{0});
    if ((start == 0) != (end == 0)) {
        if (end != 0)
            c.Fix(at + ".UnLockTime", std::to_string(end), "0");
        else
            c.Fix(at + ".StartUnLockTime", std::to_string(start), "0");
        start = 0;
        end = 0;
    }
    if (start == 0 || !buildSeconds) return;
    c.NotAfter(at + ".UnLockTime", end, c.nowSeconds + *buildSeconds);
    if (start > end || end - start > *buildSeconds) {
        const int64_t from = std::max<int64_t>(1, end - *buildSeconds);
        c.Fix(at + ".StartUnLockTime", std::to_string(start), std::to_string(from));
        start = from;
    }
}

void CheckStaff(Checker& c, const std::string& name, int32_t hospitalId, DepartmentType type,
                DepartmentData& d) {
    if (!d.RoleDic) return;
    const bool tables = c.limits.hospitals.has_value();
    for (auto& [role, slots] : *d.RoleDic) {
        const std::string at = name + ".RoleDic." + engine::ToString(role);
        std::vector<int32_t> drop;
        for (const auto& [slot, staffId] : slots) {
            if (staffId <= 0) {
                c.Drop(at + "." + std::to_string(slot), "holds an impossible value");
                drop.push_back(slot);
                continue;
            }
            if (!tables) continue;
            const Limits::Staff* staff = c.limits.staff.Find(staffId);
            if (!staff) {
                c.Drop(at + "." + std::to_string(slot), "names no staff (" + std::to_string(staffId) + ")");
                drop.push_back(slot);
            } else if (staff->hospital != hospitalId || staff->department != type || staff->role != role ||
                       staff->slot != slot) {
                c.Drop(at + "." + std::to_string(slot),
                       "holds staff " + std::to_string(staffId) + " of another slot");
                drop.push_back(slot);
            }
        }
        for (const int32_t slot : drop)
            slots.Remove(slot);
    }
}

void CheckFurniture(Checker& c, const std::string& name, DepartmentData& d, const FurnitureLimits* table) {
    if (!d.FurnitureData) return;
    std::vector<int32_t> drop;
    for (auto& [type, level] : *d.FurnitureData) {
        const std::string at = name + ".FurnitureData." + std::to_string(type);
        const int32_t* top = table ? table->maxLevels.Find(type) : nullptr;
        if (type < 0 || level < 1) {
            c.Drop(at, "holds an impossible value");
            drop.push_back(type);
        } else if (table && !top) {
            c.Drop(at, "is no furniture of this department");
            drop.push_back(type);
        } else if (top && level > *top) {
            c.Clamp(at, level, 1, *top);
        }
    }
    for (const int32_t type : drop)
        d.FurnitureData->Remove(type);
}

void CheckDepartment(Checker& c, const std::string& name, int32_t hospitalId, DepartmentType type,
                     DepartmentData& d, const Limits::Department* row) {
    const FurnitureLimits* furniture = row && row->furniture ? &*row->furniture : nullptr;
    const int32_t devices = furniture ? furniture->cureDevices : -1;
    CheckFurniture(c, name, d, furniture);
    CheckDevices(c, name + ".IsError", d.IsError, devices);
    CheckDevices(c, name + ".UnlockCureDeviceIndex", d.UnlockCureDeviceIndex, devices);
    CheckStaff(c, name, hospitalId, type, d);
    CheckBuild(c, name, d.StartUnLockTime, d.UnLockTime,
               row ? std::optional<int64_t>(row->buildSeconds) : std::nullopt);
    c.AtLeast(name + ".SpeedUpTime", d.SpeedUpTime, 0, 0);
}

// Records of departments the hospital does not have are left out; a ConfigID naming another row
// would enter that row in the collection book when the build ends.
void CheckDepartments(Checker& c, const std::string& name, int32_t hospitalId,
                      engine::Dictionary<DepartmentType, DepartmentData>& departments) {
    const Limits::Hospital* hospital = c.Hospital(hospitalId);
    std::vector<DepartmentType> drop;
    for (auto& [type, department] : departments) {
        const std::string at = name + "." + engine::ToString(type);
        const Limits::Department* row = hospital ? hospital->departments.Find(type) : nullptr;
        const bool known = c.limits.hospitals ? row != nullptr
                                              : type != DepartmentType::All && type != DepartmentType::Unkown;
        if (!known) {
            drop.push_back(type);
            continue;
        }
        if (row && department.ConfigID && *department.ConfigID != row->row) {
            c.Fix(at + ".ConfigID", *department.ConfigID, row->row);
            department.ConfigID = row->row;
        }
        CheckDepartment(c, at, hospitalId, type, department, row);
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
    const Limits::Hospital* hospital = c.Hospital(hospitalId);
    std::vector<int32_t> drop;
    for (auto& [id, region] : regions) {
        const std::string at = name + "." + std::to_string(id);
        const Limits::Region* row = hospital ? hospital->regions.Find(id) : nullptr;
        if (c.limits.hospitals) {
            if (!row) {
                drop.push_back(id);
                continue;
            }
            if (region.ConfigID != row->row) {
                c.Fix(at + ".ConfigID", region.ConfigID, row->row);
                region.ConfigID = row->row;
            }
        }
        CheckBuild(c, at, region.StartUnLockTime, region.UnLockTime,
                   row ? std::optional<int64_t>(row->buildSeconds) : std::nullopt);
        c.AtLeast(at + ".SpeedUpTime", region.SpeedUpTime, 0, 0);
    }
    for (const int32_t id : drop) {
        c.Drop(name + "." + std::to_string(id), "is no area of this hospital");
        regions.Remove(id);
    }
}

DepartmentData NewDepartment(const Limits::Department& row) {
    DepartmentData d;
    d.ConfigID = row.row;
    return d;
}
RegionData NewRegion(const Limits::Region& row) {
    return RegionData{row.row};
}

// A hospital's departments and areas are made together at its first start and never removed: a
// map that is empty, or missing while the hospital was played, lost what it held. It gets the
// records a first start makes (the start-up then unlocks what is free); an empty map of a hospital
// never played is left out, as a new record has none.
template <class K, class V, class Row, class Make>
void CheckMade(Checker& c, const std::string& name, std::optional<engine::Dictionary<K, V>>& map, bool played,
               const engine::Dictionary<K, Row>* rows, Make make) {
    if (map && !map->Empty()) return;
    const bool remake = played && rows && !rows->Empty();
    if (!map && !remake) return;
    const char* what = map ? "is empty" : "is missing";
    if (remake) {
        map.emplace();
        for (const auto& [key, row] : *rows)
            map->Set(key, make(row));
        c.Repair(name, std::string(what) + " in a played hospital; made anew as at a first start");
    } else {
        map.reset();
        c.Repair(name, std::string(what) + "; left out");
    }
}

void CheckHospitalMaps(Checker& c, const std::string& name, int32_t hospitalId, HospitalData& h,
                       bool played) {
    const Limits::Hospital* rows = c.Hospital(hospitalId);
    // Each map made at the start shows the other was made too.
    const bool departments = h.DepartmentDataDic && !h.DepartmentDataDic->Empty();
    const bool regions = h.RegionDataDic && !h.RegionDataDic->Empty();
    CheckMade(c, name + ".DepartmentDataDic", h.DepartmentDataDic, played || regions,
              rows ? &rows->departments : nullptr, NewDepartment);
    CheckMade(c, name + ".RegionDataDic", h.RegionDataDic, played || departments,
              rows ? &rows->regions : nullptr, NewRegion);
}

void CheckHospital(Checker& c, const std::string& name, int32_t hospitalId, HospitalData& h, bool played) {
    if (h.DepartmentDataDic)
        CheckDepartments(c, name + ".DepartmentDataDic", hospitalId, *h.DepartmentDataDic);
    if (h.RegionDataDic) CheckRegions(c, name + ".RegionDataDic", hospitalId, *h.RegionDataDic);
    CheckHospitalMaps(c, name, hospitalId, h, played);
    c.Range(name + ".Star", h.Star, 0, kMaxStar, 0);
    c.AtLeast(name + ".ReduceRevenuesCount", h.ReduceRevenuesCount, 0, 0);
    // A cool-down is started as a spy or a reaper leaves: it ends at most one cool-down from now.
    c.Time(name + ".LastSpyTime", h.LastSpyTime);
    c.Time(name + ".LastDeathTime", h.LastDeathTime);
    if (c.limits.hospitals) {
        c.NotAfter(name + ".LastSpyTime", h.LastSpyTime, c.nowTicks + c.limits.spyCoolDownTicks);
        c.NotAfter(name + ".LastDeathTime", h.LastDeathTime, c.nowTicks + c.limits.deathCoolDownTicks);
    }
    c.Range(name + ".clean", h.clean, 0, kMaxRating, 5000);
    c.Range(name + ".happy", h.happy, 0, kMaxRating, 5000);
    if (h.randMission) CheckRandMission(c, name + ".randMission", *h.randMission);
    c.AtLeast(name + ".playerLv", h.playerLv, 1, 1);
    c.AtLeast(name + ".playerExp", h.playerExp, 0, int64_t{0});
}

// The hospitals' map of a played record holds the current hospital; an empty map of a record never
// played is left out, as a new record has none.
void CheckHospitals(Checker& c, PlayerData& data, bool played) {
    auto& hospitals = data.HospitalAllData;
    if (hospitals && !hospitals->Empty()) return;
    const Limits::Hospital* rows = played ? c.Hospital(data.CurrentHospitalID) : nullptr;
    if (!hospitals && !rows) return;
    const char* what = hospitals ? "is empty" : "is missing";
    if (rows) {
        HospitalData hospital;
        hospital.DepartmentDataDic.emplace();
        for (const auto& [type, row] : rows->departments)
            hospital.DepartmentDataDic->Set(type, NewDepartment(row));
        hospital.RegionDataDic.emplace();
        for (const auto& [id, row] : rows->regions)
            hospital.RegionDataDic->Set(id, NewRegion(row));
        hospitals.emplace();
        hospitals->Set(data.CurrentHospitalID, std::move(hospital));
        c.Repair("HospitalAllData", std::string(what) +
                                        " in a played record; the current hospital made anew "
                                        "as at a first start");
    } else {
        hospitals.reset();
        c.Repair("HospitalAllData", std::string(what) + "; left out");
    }
}

std::optional<int32_t> KeyNumber(const std::string& key) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return value;
}

// Whole seconds of a row's build time in minutes, one more for the rounding of either stamp.
int64_t BuildSeconds(float minutes) {
    if (!std::isfinite(minutes) || minutes <= 0) return 1;
    return static_cast<int64_t>(std::ceil(static_cast<double>(minutes) * 60.0)) + 1;
}

}  // namespace

PlayerDataValidator::Limits PlayerDataValidator::Limits::FromTables() {
    Limits limits;
    limits.maxLevel = Config::LevelConfig::getInstace().GetRowNum();
    limits.maxTreasureLevel = Config::OnlineConfig::getInstace().GetRowNum();
    limits.missionList = [](const std::string& id) {
        const auto row = Config::MissionsConfig::getInstace().getCell(id);
        return row ? row->task_type() : 0;
    };
    auto& hospitals = limits.hospitals.emplace();
    for (const auto& [key, row] : Config::HospitalDataConfig::getInstace().AllData)
        if (const auto id = KeyNumber(key)) hospitals.Set(*id, {});
    for (const auto& [key, row] : Config::SceneInfoConfig::getInstace().AllData)
        if (Hospital* hospital = hospitals.Find(row->hospital())) hospital->hasScene = true;
    for (const auto& [key, row] : Config::DepartmentConfig::getInstace().AllData) {
        Hospital* hospital = hospitals.Find(row->hospital());
        const auto type = static_cast<DepartmentType>(row->type());
        if (!hospital || hospital->departments.ContainsKey(type)) continue;
        hospital->departments.Set(
            type, {key, BuildSeconds(row->time()),
                   FurnitureDataMgr::ReadFurnitureLimits(type, engine::Split(row->cureDevice(), ','))});
    }
    for (const auto& [key, row] : Config::RegionConfig::getInstace().AllData) {
        Hospital* hospital = hospitals.Find(row->hospital());
        if (hospital && !hospital->regions.ContainsKey(row->region()))
            hospital->regions.Set(row->region(), {key, BuildSeconds(row->time())});
    }
    for (const auto& [key, row] : Config::StaffConfig::getInstace().AllData)
        if (const auto id = KeyNumber(key))
            limits.staff.Set(*id, {row->hospital(), static_cast<DepartmentType>(row->department()),
                                   static_cast<RoleType>(row->roletype()), row->type()});
    const Config::GlobalConfig& config = Config::GlobalConfig::getInstace();
    limits.spyCoolDownTicks = engine::TimeSpan::FromSeconds(config.Spy_time).Ticks();
    limits.deathCoolDownTicks = engine::TimeSpan::FromSeconds(config.Death_time).Ticks();
    return limits;
}

int PlayerDataValidator::Validate(PlayerData& data, const Limits& limits) {
    const int64_t maxTicks = engine::DateTime::MaxValue().Ticks();
    Checker c(limits, data.gameTime >= 0 && data.gameTime <= maxTicks ? data.gameTime : 0);
    c.Clamp("playerLv", data.playerLv, 1, std::max(1, limits.maxLevel));
    c.AtLeast("playerExp", data.playerExp, 0, int64_t{0});
    c.AtLeast("honor", data.honor, 0, 0);
    c.AtLeast("diamond", data.diamond, 0, 0);
    // A negative amount is none; the starting amount would be a gift.
    c.AtLeast("gold", data.gold, 0, 0);
    c.Range("clean", data.clean, 0, kMaxRating, 5000);
    c.Range("happy", data.happy, 0, kMaxRating, 5000);
    c.Defined("guide", data.guide, GuideType::None);
    // 1 to 7 is the day the next sign-in claims, 8 the week just completed.
    c.Range("signInDays", data.signInDays, 1, 8, 1);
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
    CheckMissions(c, "mission.dailyMission", data.mission.dailyMission,
                  static_cast<int32_t>(MissionType::Daily));
    CheckMissions(c, "mission.weeklyMission", data.mission.weeklyMission,
                  static_cast<int32_t>(MissionType::Weekly));
    CheckRandMission(c, "randMission", data.randMission);

    c.Volume("setting.musicVol", data.setting.musicVol);
    c.Volume("setting.soundVol", data.setting.soundVol);

    if (data.trophy)
        for (auto& [key, trophy] : *data.trophy) {
            c.AtLeast("trophy." + key + ".count", trophy.count, 0, 0);
            c.AtLeast("trophy." + key + ".claimedLevel", trophy.claimedLevel, 0, 0);
        }
    // Only a hospital with a scene can be played: any other would stand empty.
    if (limits.hospitals) {
        const Limits::Hospital* current = limits.hospitals->Find(data.CurrentHospitalID);
        if (!current || !current->hasScene) {
            c.Fix("CurrentHospitalID", std::to_string(data.CurrentHospitalID), "1");
            data.CurrentHospitalID = 1;
        }
    }
    // Only play in a hospital counts in the history, and the hospital's own record is made at its
    // first start.
    const auto& counts = data.achieve.allAchieve;
    const bool played = counts && std::any_of(counts->begin(), counts->end(),
                                              [](const auto& entry) { return entry.second != 0; });
    CheckHospitals(c, data, played);
    if (data.HospitalAllData)
        for (auto& [id, hospital] : *data.HospitalAllData)
            CheckHospital(c, "HospitalAllData." + std::to_string(id), id, hospital,
                          played && id == data.CurrentHospitalID);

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
        // One past the last step: the day's chain is finished.
        c.Range("TimeTuresureData.Level", data.TimeTuresureData->Level, 1,
                std::max(1, limits.maxTreasureLevel) + 1, 1);
        c.Time("TimeTuresureData.LastStartTime", data.TimeTuresureData->LastStartTime,
               engine::DateTime::Now().Ticks());
    }
    if (data.EventRevenuesInfo) {
        auto& e = *data.EventRevenuesInfo;
        const int64_t latest = c.nowTicks + kMaxBoostLeadTicks;
        for (auto [name, end] : {std::pair{"EventRevenuesInfo.DoubleRevenuesTime", &e.DoubleRevenuesTime},
                                 std::pair{"EventRevenuesInfo.AutoClickTime", &e.AutoClickTime},
                                 std::pair{"EventRevenuesInfo.ReduceRevenuesTime", &e.ReduceRevenuesTime},
                                 std::pair{"EventRevenuesInfo.SpeedCureTime", &e.SpeedCureTime}}) {
            c.Time(name, *end);
            c.NotAfter(name, *end, latest);
        }
    }
    // Ahead of the clock is no damage: the clock was set back since (the wall clock guard keeps it).
    c.Time("latestWallTime", data.latestWallTime);
    c.Time("gameTime", data.gameTime);
    // A sign-in is stamped by the latest wall time seen, so none lies past it.
    c.Time("lastSignInTime", data.lastSignInTime);
    if (data.latestWallTime > 0) c.NotAfter("lastSignInTime", data.lastSignInTime, data.latestWallTime);
    return c.fixes;
}
