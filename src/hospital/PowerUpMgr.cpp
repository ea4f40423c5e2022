/*
 * Keeps the bonus totals of each department and answers queries about them. A recomputation resets
 * one department, sums its furniture levels through a cached layout, adds staff and the unlock
 * bonus, and then sends the update. Speed kinds are tracked twice: as their real amount and as a
 * display counter under a separate code. Whether a department has a kind decides if its unlock
 * bonus goes to its own totals or to the record kept under All. Previews for furniture and staff
 * build a temporary map and leave the stored totals alone.
 */
#include "hospital/PowerUpMgr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "core/AtlasType.h"
#include "core/CSUtils.h"
#include "core/PlayerMgr.h"
#include "core/ResourceMgr.h"
#include "data/DepartmentConfig.h"
#include "data/FurnitureDataMgr.h"
#include "data/GlobalConfig.h"
#include "data/PowerConfig.h"
#include "data/StaffConfigDataMgr.h"
#include "data/TrashbonusConfig.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "hospital/DepartmentDataMgr.h"
#include "services/CrashlyticsMgr.h"

namespace {

// A row whose name is empty or blank stands for no row.
bool PowerUpRowMissing(const std::string& name) {
    // The first character settles the usual case. Only an empty name or one that starts with a
    // blank reaches the full scan, where " Bed" still counts as a present row.
    if (!name.empty() && name.front() != ' ' && name.front() != '\t' && name.front() != '\r' &&
        name.front() != '\n')
        return false;
    return name.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The furniture's amounts of one recomputation summed per kind before they reach the totals: a
// department gives a handful of kinds over thousands of levels. Kinds and display counters are
// filed in the order they first came, as adding each amount to the totals would file them.
class FurnitureSums {
  public:
    // Zero is a valid slot, so the table has to be filled with the no-slot mark before the first
    // lookup.
    FurnitureSums() { slotOfKind_.fill(kNoSlot); }

    void Add(PowerUpType kind, float amount) {
        Sum& sum = SumOf(kind);
        sum.total += amount;
        // The short circuit keeps zero amounts out of steps, and the kind is listed at its first
        // non-zero amount. Amounts 0, 5 and 3 give a total of 8, two steps and one entry in
        // shown_.
        if (amount != 0.0f && sum.steps++ == 0) shown_.push_back(kind);
    }
    // The first `owned` levels of a type, as Add on each of their pairs in turn would sum them.
    void AddLevels(const FurnitureLevelPairs& levels, int32_t owned) {
        // An owned level above the last readable row is cut down to the rows that exist; zero or
        // less adds nothing.
        const int32_t n = std::min(owned, levels.count);
        if (n <= 0) return;
        if (!levels.columnar) {
            // Each level fills three neighbouring pairs, so 4 levels are entries 0 to 11. Places
            // with a kind below 1 are unused and skipped.
            const size_t end = static_cast<size_t>(n) * 3;
            for (size_t i = 0; i < end; ++i)
                if (levels.pairs[i].kind >= 1)
                    Add(static_cast<PowerUpType>(levels.pairs[i].kind), levels.pairs[i].amount);
            return;
        }
        const int32_t positions = levels.positions;
        // Slots are looked up before any sum is touched, because SlotOf may grow sums_. The loops
        // below work with indexes, which stay valid when the vector moves.
        std::array<size_t, 3> slot{};
        for (int32_t p = 0; p < positions; ++p)
            slot[p] = SlotOf(static_cast<PowerUpType>(levels.kinds[p]));
        // Kinds that get their first non-zero amount here are shown in the order of that amount.
        std::array<int32_t, 3> order{0, 1, 2};
        // Insertion sort of at most three positions. The strict comparison leaves positions with
        // the same first level in column order, as row by row adding would. First levels 2, 0 and
        // 2 give the order 1, 0, 2.
        for (int32_t i = 1; i < positions; ++i)
            for (int32_t j = i; j > 0 && levels.firstNonZero[order[j]] < levels.firstNonZero[order[j - 1]];
                 --j)
                std::swap(order[j], order[j - 1]);
        for (int32_t i = 0; i < positions; ++i) {
            const int32_t p = order[i];
            // Level indexes start at 0, so an index below n lies within the owned levels. This
            // pass must come before steps is raised below, or a kind that is new here would look
            // as if it were already listed.
            if (levels.firstNonZero[p] < n && sums_[slot[p]].steps == 0)
                shown_.push_back(sums_[slot[p]].kind);
        }
        for (int32_t p = 0; p < positions; ++p) {
            // Starting from the stored total rather than from zero keeps the float additions in
            // the order Add would make them, so the rounding comes out the same.
            float total = sums_[slot[p]].total;
            int32_t steps = 0;
            const float* amounts = levels.columns[p].data();
            for (int32_t l = 0; l < n; ++l) {
                total += amounts[l];
                steps += amounts[l] != 0.0f;
            }
            sums_[slot[p]].total = total;
            sums_[slot[p]].steps += steps;
        }
    }
    // Adds the sums to totals that hold nothing yet for the recomputation.
    void AddTo(DepartmentPowerUpData& data) {
        // A kind whose amounts were all zero is written too, which gives it an entry in the
        // totals.
        for (const Sum& s : sums_)
            data.PowerUpDataDic[s.kind] += s.total;
        // A kind without a separate display code gets no counter. A speed kind with three non-zero
        // levels raises its counter by 30.
        for (const PowerUpType kind : shown_) {
            const PowerUpType code = PowerUpMgr::GetShowPowerUpType(kind);
            if (code == kind) continue;
            // A speed kind shows as one step of 10 per contributing level, whatever its seconds.
            data.showPowerUpDataDic[code] += 10 * sums_[SlotOf(kind)].steps;
        }
    }

  private:
    // The running sum of one kind; steps counts its non-zero amounts and feeds the display
    // counter.
    struct Sum {
        PowerUpType kind;
        float total = 0.0f;
        int32_t steps = 0;
    };
    static constexpr uint8_t kNoSlot = 0xff;

    // The reference holds only until SlotOf meets a new kind, since that may reallocate sums_.
    Sum& SumOf(PowerUpType kind) { return sums_[SlotOf(kind)]; }
    // Kind ids of the tables are small: they find their sum through a slot table, others by search.
    size_t SlotOf(PowerUpType kind) {
        // The unsigned cast turns a negative id into a large one, so it misses the table and falls
        // through to the search.
        const auto id = static_cast<uint32_t>(kind);
        if (id < slotOfKind_.size() && slotOfKind_[id] != kNoSlot) return slotOfKind_[id];
        const auto it =
            std::find_if(sums_.begin(), sums_.end(), [kind](const Sum& s) { return s.kind == kind; });
        // Taken before push_back, which can invalidate the iterator. For a new kind it equals the
        // old size, which is the index the new sum receives.
        const auto slot = static_cast<size_t>(it - sums_.begin());
        if (it == sums_.end()) sums_.push_back(Sum{kind});
        // Slots from 255 up do not fit beside the no-slot mark in a byte, so their kinds go on
        // being found by search.
        if (id < slotOfKind_.size() && slot < kNoSlot) slotOfKind_[id] = static_cast<uint8_t>(slot);
        return slot;
    }

    // Covers kind ids 0 to 127; an entry is an index into sums_.
    std::array<uint8_t, 128> slotOfKind_{};
    std::vector<Sum> sums_;
    std::vector<PowerUpType> shown_;
};

// The three (kind, amount) pairs of a furniture or staff row.
template <class Row>
void ForEachPowerUpPair(const Row& row, auto&& fn) {
    // Nothing is filtered here: unused places reach the callback as well, in column order.
    fn(row.type01(), row.mount01());
    fn(row.type02(), row.mount02());
    fn(row.type03(), row.mount03());
}

// Furniture types and levels are counted up to these at most when every possible kind is listed.
constexpr int32_t kMaxFurnitureTypes = 98;
constexpr int32_t kMaxFurnitureLevels = 19;

}  // namespace

// Makes the record on the first request. It is looked up again after Set so that the reference
// points at the stored object and not at the temporary. The const queries use Find directly and
// add no record.
DepartmentPowerUpData& PowerUpMgr::GetDepartmentPowerUpData(DepartmentType departmentType) {
    if (DepartmentPowerUpData* data = departmentPowerUpDatas.Find(departmentType)) return *data;
    departmentPowerUpDatas.Set(departmentType, DepartmentPowerUpData(departmentType));
    return *departmentPowerUpDatas.Find(departmentType);
}

PlayerData& PowerUpMgr::_playerData() const {
    return PlayerMgr::GetInstance().GetData();
}

HospitalData& PowerUpMgr::HospitalAllData() const {
    PlayerData& data = _playerData();
    // The container must hold a value before it is dereferenced on the next line.
    if (!data.HospitalAllData) data.HospitalAllData.emplace();
    return (*data.HospitalAllData)[data.CurrentHospitalID];
}

// Registers the kinds found in the level 1 row of each furniture type. The first type without a
// usable level 1 row ends the walk.
void PowerUpMgr::InitDepartmentPowerUpType(DepartmentType departmentType) {
    DepartmentPowerUpData& data = GetDepartmentPowerUpData(departmentType);
    const auto* types = FurnitureDataMgr::GetInstance().GetDepartmentAllFurnitureDataCells(departmentType);
    if (!types) return;
    for (const auto& [type, levels] : *types) {
        const FurnitureDataCell* first = levels.Find(1);
        if (!first || PowerUpRowMissing(first->name())) break;
        ForEachPowerUpPair(*first, [&](int32_t kind, float) { data.AddPowerUpType(kind); });
    }
}

void PowerUpMgr::InitDepartmentPowerUpTypes(const std::vector<DepartmentType>& departmentTypes) {
    const FurnitureDataMgr& furniture = FurnitureDataMgr::GetInstance();
    for (const DepartmentType department : departmentTypes) {
        for (int32_t type = 1; type <= kMaxFurnitureTypes; ++type) {
            bool typeMissing = false;
            for (int32_t level = 1; level <= kMaxFurnitureLevels; ++level) {
                // The row is a value, not a pointer, so a level that does not exist is recognised
                // by its blank name.
                const FurnitureDataCell row =
                    furniture.GetDepartmentFurnitureLevelupCell(department, type, level);
                if (PowerUpRowMissing(row.name())) {
                    // A gap at level 1 means the type does not exist and ends the department's
                    // list; a later gap ends only this type. With rows for levels 1 to 5, level 6
                    // stops the inner loop and the next type is tried.
                    typeMissing = level == 1;
                    break;
                }
                auto& kinds = departmentPowerUpTypes[department];
                ForEachPowerUpPair(row, [&](int32_t kind, float) {
                    const auto powerUpType = static_cast<PowerUpType>(kind);
                    // The same kind recurs over many levels and types, so it is filed once per
                    // department.
                    if (powerUpType == PowerUpType::NULL_ || kinds.Contains(powerUpType)) return;
                    kinds.Add(powerUpType);
                    // Adding 0 gives the kind an entry in the totals before anything contributes
                    // to it, and a zero amount leaves the display counter alone.
                    SetDepartmentPowerUp(department, powerUpType, 0.0f);
                });
            }
            if (typeMissing) break;
        }
    }
}

void PowerUpMgr::AddDepartmentUnLockPowerUp(DepartmentType departmentType) {
    DepartmentDataMgr& departments = DepartmentDataMgr::GetInstance();
    if (!departments.GetDepartmentUnlockIgnoreRegion(departmentType)) return;
    const auto row = departments.GetDepartmentCell(departmentType);
    // A department without a config row, or with a kind below 1, has no unlock bonus.
    if (!row || row->powertype() < 1) return;
    const auto kind = static_cast<PowerUpType>(row->powertype());
    // A kind the department's own furniture gives is added to its own totals by its recomputation.
    if (GetDepartmentPowerUpData(departmentType).IsHavePowerUpType(kind)) return;
    // Start-up reaches a free department here twice (its unlock, then the start-up loop): the
    // hospital-wide bonus counts once per department until the totals are cleared.
    if (!unlockPowerUpAdded.Add(departmentType)) return;
    // Filed under All, which the summing queries walk like any other key, so a hospital-wide sum
    // includes it.
    SetDepartmentPowerUp(DepartmentType::All, kind, row->powermount());
}

void PowerUpMgr::UpdataDepartmentPowerUpDatas(DepartmentType departmentType) {
    CrashlyticsMgr::Reported(
        [&] {
            DepartmentPowerUpData& data = GetDepartmentPowerUpData(departmentType);
            // Everything below adds to what is there, so without the reset a second run would
            // count the same furniture and staff again.
            data.Reset();
            DepartmentDataMgr& departments = DepartmentDataMgr::GetInstance();
            // Read only: a department without a record gives nothing and gets no record.
            static const DepartmentData kNoRecord;
            const DepartmentData& record = departments.HasDepartmentData(departmentType)
                                               ? departments.GetDepartmentData(departmentType)
                                               : kNoRecord;
            // The rows are read in place: a purchase recomputes every level of every piece the
            // department owns.
            const auto* types =
                FurnitureDataMgr::GetInstance().GetDepartmentAllFurnitureDataCells(departmentType);
            FurnitureSums sums;
            if (record.FurnitureData && types)
                for (const auto& [type, owned] : *record.FurnitureData) {
                    const auto* levels = types->Find(type);
                    // A furniture type that is owned but has no config rows is skipped.
                    if (!levels) continue;
                    // The stored number is the level reached, and the amounts of all levels up to
                    // it add up: a piece at level 3 gives levels 1, 2 and 3 together.
                    sums.AddLevels(LevelPairsOf(departmentType, type, *levels), owned);
                }
            // The furniture sums go in first, while the totals are still freshly reset; staff
            // amounts are then added directly.
            sums.AddTo(data);
            if (record.RoleDic)
                for (const auto& [role, slots] : *record.RoleDic)
                    for (const auto& [slot, staffId] : slots)
                        AddStaffPowerUp(departmentType, staffId);
            if (departments.GetDepartmentUnlock(departmentType)) {
                const auto row = departments.GetDepartmentCell(departmentType);
                if (row && row->powertype() > 0) {
                    const auto kind = static_cast<PowerUpType>(row->powertype());
                    // This is the opposite of the check in AddDepartmentUnLockPowerUp, which
                    // handles kinds the department does not have. The two conditions must change
                    // together, or a bonus could be counted in both places or in neither.
                    if (data.IsHavePowerUpType(kind))
                        SetDepartmentPowerUp(departmentType, kind, row->powermount());
                }
            }
            // Sent after the last addition, so the update goes out with finished totals.
            data.SendUpdatePowerUp();
        },
        "departmentType = " + engine::ToString(departmentType));
}

namespace {

// Flattens the level rows of one furniture type and turns them into columns when the layout
// allows. Each early return leaves the pairs filled and columnar unset, so AddLevels falls back to
// going pair by pair.
void ReadLevelPairs(const DepartmentFurnitureData::LevelMap& levels, FurnitureLevelPairs& out) {
    // The target may hold an earlier type's data, and the columns are only ever appended to, so it
    // has to be cleared first.
    out = FurnitureLevelPairs{};
    out.levels = &levels;
    out.rows = levels.Count();
    std::vector<const FurnitureDataCell*> rows;
    // Levels are read from 1 up to the first gap. Rows for levels 1, 2 and 4 give a count of 2,
    // while the row number kept for the cache check stays 3.
    for (int32_t level = 1;; ++level) {
        const FurnitureDataCell* row = levels.Find(level);
        if (!row || PowerUpRowMissing(row->name())) break;
        rows.push_back(row);
        ForEachPowerUpPair(*row, [&](int32_t kind, float amount) { out.pairs.push_back({kind, amount}); });
    }
    out.count = static_cast<int32_t>(rows.size());
    if (rows.empty()) return;
    // Columnar when every level gives the first level's kinds at the same places, none twice.
    const std::array<int32_t, 3> first{rows[0]->type01(), rows[0]->type02(), rows[0]->type03()};
    for (const FurnitureDataCell* row : rows)
        if (std::array<int32_t, 3>{row->type01(), row->type02(), row->type03()} != first) return;
    std::array<int32_t, 3> position{};
    for (int32_t p = 0; p < 3; ++p) {
        // Unused places are squeezed out, and position remembers where each column came from.
        // Kinds 7, 0 and 9 give two columns, with kinds 7 and 9 and positions 0 and 2.
        if (first[p] < 1) continue;
        // A kind in two places would share one sum, and AddLevels could list it in shown_ twice,
        // so such a type keeps its pairs.
        for (int32_t q = 0; q < out.positions; ++q)
            if (out.kinds[q] == first[p]) return;
        position[out.positions] = p;
        out.kinds[out.positions++] = first[p];
    }
    for (int32_t q = 0; q < out.positions; ++q) {
        for (int32_t l = 0; l < out.count; ++l) {
            // Level index 2 at place 1 is entry 2 * 3 + 1 = 7.
            const float amount = out.pairs[static_cast<size_t>(l) * 3 + position[q]].amount;
            out.columns[q].push_back(amount);
            if (amount != 0.0f && out.firstNonZero[q] == FurnitureLevelPairs::kNever) out.firstNonZero[q] = l;
        }
    }
    // Set only once the columns are complete; from here on they replace the pairs, which can be
    // dropped.
    out.columnar = true;
    out.pairs.clear();
}

}  // namespace

// Returns the prepared levels of one furniture type, reading them again when the cached entry does
// not match. Use the result before the next call: growing the table can move the entries, and the
// uncached entry is overwritten by the next type that needs it.
const FurnitureLevelPairs& PowerUpMgr::LevelPairsOf(DepartmentType departmentType, int32_t type,
                                                    const DepartmentFurnitureData::LevelMap& levels) {
    // Type ids are small; a larger one is read each time rather than grow the table.
    constexpr int32_t kCachedTypes = 1024;
    FurnitureLevelPairs* cached = &uncachedLevels;
    if (type >= 0 && type < kCachedTypes) {
        std::vector<FurnitureLevelPairs>& byType = levelPairs[departmentType];
        // Entries are indexed by type id, so type 5 needs a size of at least 6.
        if (byType.size() <= static_cast<size_t>(type)) byType.resize(static_cast<size_t>(type) + 1);
        cached = &byType[static_cast<size_t>(type)];
        // A hit needs the same map address and the same row count, so an added level leads to a
        // new read. An entry that was never filled does not match, because its address is not that
        // of this map.
        if (cached->levels == &levels && cached->rows == levels.Count()) return *cached;
    }
    ReadLevelPairs(levels, *cached);
    return *cached;
}

// Adds a staff member's amounts for every level from 1 up to the level of their own row, so a
// level 3 member adds three rows.
void PowerUpMgr::AddStaffPowerUp(DepartmentType departmentType, int32_t id) {
    if (id <= 0) return;
    const auto cell = Config::StaffConfig::getInstace().getCell(id);
    if (!cell) return;
    CrashlyticsMgr::Reported(
        [&] {
            const StaffConfigDataMgr& staff = StaffConfigDataMgr::GetInstance();
            auto inHand = cell;
            for (int32_t level = 1; level <= cell->level(); ++level) {
                const auto row = staff.GetStaffCell(departmentType, static_cast<RoleType>(inHand->roletype()),
                                                    level, inHand->type());
                // A missing row ends the climb, and the levels already added stay in the totals.
                if (!row) {
                    engine::log::Info("id = {}", id);
                    return;
                }
                ForEachPowerUpPair(*row, [&](int32_t kind, float amount) {
                    if (kind >= 1)
                        SetDepartmentPowerUp(departmentType, static_cast<PowerUpType>(kind), amount);
                });
                // The next lookup takes its role and type from the row just read.
                inHand = row;
            }
        },
        "departmentType = " + engine::ToString(departmentType) + " id = " + std::to_string(id));
}

void PowerUpMgr::SetDepartmentPowerUp(DepartmentType departmentType, PowerUpType powerUpType, float buff) {
    AddToTotals(GetDepartmentPowerUpData(departmentType), powerUpType, buff);
}

// Does for a single amount what FurnitureSums does in bulk. Both must follow the same rules, or
// staff and furniture would count differently in the display.
void PowerUpMgr::AddToTotals(DepartmentPowerUpData& data, PowerUpType powerUpType, float buff) {
    const PowerUpType code = GetShowPowerUpType(powerUpType);
    data.PowerUpDataDic[powerUpType] += buff;
    // A speed kind shows as one step of 10 per contributing level, whatever its seconds.
    if (buff != 0.0f && code != powerUpType) data.showPowerUpDataDic[code] += 10;
}

// An unknown department or kind reads as 0, and the lookup creates no entry.
float PowerUpMgr::GetPowerUp(DepartmentType departmentType, PowerUpType powerUpType) const {
    const DepartmentPowerUpData* data = departmentPowerUpDatas.Find(departmentType);
    const float* total = data ? data->PowerUpDataDic.Find(powerUpType) : nullptr;
    return total ? *total : 0.0f;
}

// All is answered with the sum over every record, its own included: 5 under All plus 10 and 20 in
// two departments gives 35.
float PowerUpMgr::GetDepartmentPowerUp(DepartmentType departmentType, PowerUpType powerUpType) const {
    if (departmentType != DepartmentType::All) return GetPowerUp(departmentType, powerUpType);
    float sum = 0.0f;
    for (const auto& [key, data] : departmentPowerUpDatas)
        sum += GetPowerUp(key, powerUpType);
    return sum;
}

// Maps a speed kind to the code of its display counter and returns any other kind unchanged.
// Callers compare the result with their input to learn whether a counter exists, so a new case
// here also switches the kind to counter display.
PowerUpType PowerUpMgr::GetShowPowerUpType(PowerUpType powerUpType) {
    using enum PowerUpType;
    switch (powerUpType) {
        case AddRoleSpeed:
            return ShowDataAddRoleSpeed;
        case AddTriageSpeed:
            return ShowDataAddTriageSpeed;
        case AddCureSpeed:
            return ShowDataAddCureSpeed;
        case AddAllCureSpeed:
            return ShowDataAddAllCureSpeed;
        case AddCasualtyRoleSpeed:
            return ShowDataAddCasualtyRoleSpeed;
        case AddCasualtyCureSpeed:
            return ShowDataAddCasualtyCureSpeed;
        case AddEatSpeed:
            return ShowDataAddEatSpeed;
        case AddRestSpeed:
            return ShowDataAddRestSpeed;
        case AddPharmaSpeed:
            return ShowDataAddPharmaSpeed;
        default:
            return powerUpType;
    }
}

// Takes a display code, not the speed kind itself; a counter that was never raised reads as 0.
float PowerUpMgr::GetShowPowerUp(DepartmentType departmentType, PowerUpType powerUpType) const {
    const DepartmentPowerUpData* data = departmentPowerUpDatas.Find(departmentType);
    const int32_t* counter = data ? data->showPowerUpDataDic.Find(powerUpType) : nullptr;
    return counter ? static_cast<float>(*counter) : 0.0f;
}

float PowerUpMgr::GetDepartmentPowerUpShowData(DepartmentType departmentType, PowerUpType powerUpType) const {
    const PowerUpType code = GetShowPowerUpType(powerUpType);
    // These two kinds are shown for the whole hospital: the counters of all records are summed,
    // whatever department was asked for.
    if (powerUpType == PowerUpType::AddRoleSpeed || powerUpType == PowerUpType::AddAllCureSpeed) {
        float sum = 0.0f;
        for (const auto& [key, data] : departmentPowerUpDatas)
            sum += GetShowPowerUp(key, code);
        return sum;
    }
    // The other speed kinds show the department's own counter, so two contributing levels read as
    // 20. Kinds without a counter show their real amount.
    if (code != powerUpType) return GetShowPowerUp(departmentType, code);
    return GetPowerUp(departmentType, powerUpType);
}

std::vector<PowerUpData> PowerUpMgr::GetDepartmentAllPowerUp(DepartmentType departmentType) const {
    const DepartmentPowerUpData* data = departmentPowerUpDatas.Find(departmentType);
    // An unknown department passes null and gets an empty list.
    return PowerUpDataDicToList(data ? &data->PowerUpDataDic : nullptr);
}

float PowerUpMgr::GetAllDepartmentPowerUpType(PowerUpType powerUpType) const {
    float sum = 0.0f;
    for (const auto& [key, data] : departmentPowerUpDatas)
        sum += GetDepartmentPowerUp(key, powerUpType);
    return sum;
}

std::vector<PowerUpData> PowerUpMgr::GetFurniturePowerUp(DepartmentType departmentType, int32_t type,
                                                         bool nextLevel, bool onlyNextLevel) const {
    std::vector<PowerUpData> list;
    CrashlyticsMgr::Reported(
        [&] {
            DepartmentDataMgr& departments = DepartmentDataMgr::GetInstance();
            // A department without a record yields an empty list.
            if (!departments.HasDepartmentData(departmentType)) return;
            int32_t level = 0;
            if (departments.IsHaveDepartmentFurnitureType(departmentType, type))
                level =
                    departments.GetDepartmentFurnitureTypeLevel(departmentType, type) + (nextLevel ? 1 : 0);
            else
                level = nextLevel ? 1 : 0;
            const FurnitureDataMgr& furniture = FurnitureDataMgr::GetInstance();
            PowerUpMap map;
            // For a piece at level 3, nextLevel alone sums levels 1 to 4, both flags read level 4
            // only, and onlyNextLevel alone reads level 3 only. For a piece not yet owned,
            // nextLevel gives level 1.
            for (int32_t l = onlyNextLevel ? level : 1; l <= level; ++l)
                AddPowerUpDataDic(furniture.GetDepartmentFurnitureLevelupCell(departmentType, type, l), map);
            list = PowerUpDataDicToList(&map);
        },
        "departmentType = " + engine::ToString(departmentType) + " type = " + std::to_string(type) +
            "  nextLevel = " + (nextLevel ? "True" : "False") +
            " onlyNextLevel = " + (onlyNextLevel ? "True" : "False"));
    return list;
}

std::vector<PowerUpData> PowerUpMgr::GetStaffPowerUpData(DepartmentType departmentType, int32_t staffID,
                                                         bool nextLevel, bool onlyNextLevel) const {
    DepartmentDataMgr& departments = DepartmentDataMgr::GetInstance();
    if (!departments.HasDepartmentData(departmentType)) return {};
    const auto slot = Config::StaffConfig::getInstace().getCell(staffID);
    // The given id only selects the role and staff type; the level comes from whoever is hired for
    // them.
    if (!slot) return {};
    const auto role = static_cast<RoleType>(slot->roletype());
    const int32_t staffType = slot->type();
    const StaffConfigDataMgr& staff = StaffConfigDataMgr::GetInstance();
    const int32_t hired = departments.GetDepartmentRoleTypeID(departmentType, role, staffType);
    auto inHand = hired > 0 ? Config::StaffConfig::getInstace().getCell(hired) : nullptr;
    int32_t level = inHand ? inHand->level() : 0;
    if (nextLevel) {
        // With nobody hired, the next level is that of the first row for this role and type.
        if (!inHand) {
            inHand = staff.GetFirstStaffCell(departmentType, role, staffType);
            level = inHand ? inHand->level() : 0;
        } else {
            const auto next = staff.GetNextLevelStaffCell(hired);
            // Staff already at the top level have no next step, so the preview is empty.
            if (!next) return {};
            level = next->level();
        }
    }
    PowerUpMap map;
    // Hired staff at level 2 with both flags set read level 3 only. The check on inHand ends the
    // loop after a missing row and skips it when there is no staff row to start from.
    for (int32_t l = onlyNextLevel ? level : 1; inHand && l <= level; ++l) {
        inHand = staff.GetStaffCell(departmentType, role, l, staffType);
        AddPowerUpDataDic(inHand.get(), map);
    }
    return PowerUpDataDicToList(&map);
}

PowerUpMgr::PowerUpMap& PowerUpMgr::AddPowerUpDataDic(const FurnitureDataCell& cell, PowerUpMap& dataList) {
    // A missing furniture row arrives as a nameless cell and adds nothing, whereas the staff
    // overload below gets a null pointer instead.
    if (PowerUpRowMissing(cell.name())) return dataList;
    ForEachPowerUpPair(cell, [&](int32_t kind, float amount) {
        if (kind > 0) AddPowerUpData(dataList, static_cast<PowerUpType>(kind), amount);
    });
    return dataList;
}

PowerUpMgr::PowerUpMap& PowerUpMgr::AddPowerUpDataDic(const Config::StaffCell* cell, PowerUpMap& dataDic) {
    if (!cell) return dataDic;
    ForEachPowerUpPair(*cell, [&](int32_t kind, float amount) {
        if (kind > 0) AddPowerUpData(dataDic, static_cast<PowerUpType>(kind), amount);
    });
    return dataDic;
}

PowerUpMgr::PowerUpMap& PowerUpMgr::AddPowerUpData(PowerUpMap& dataList, PowerUpType type, float num) {
    dataList[type] += num;
    return dataList;
}

// Rounds to two decimals for the list only, with ties going to the even digit, so 0.125 becomes
// 0.12. The map itself keeps full precision.
std::vector<PowerUpData> PowerUpMgr::PowerUpDataDicToList(const PowerUpMap* powerUpData) {
    std::vector<PowerUpData> list;
    if (!powerUpData) return list;
    for (const auto& [kind, amount] : *powerUpData)
        list.push_back(
            {kind, static_cast<float>(engine::math::RoundBankers(static_cast<double>(amount), 2))});
    return list;
}

std::shared_ptr<const Config::PowerCell> PowerUpMgr::GetPowerUpConfigCell(PowerUpType type) {
    return Config::PowerConfig::getInstace().getCell(static_cast<int32_t>(type));
}

std::string PowerUpMgr::GetPowerUpDesc(PowerUpType type) {
    // A kind without a config row gives an empty text here and a null sprite in the icon getters.
    const auto row = GetPowerUpConfigCell(type);
    return row ? row->icondesc() : std::string();
}

const engine::Sprite* PowerUpMgr::GetPowerUpIcon(PowerUpType type) {
    const auto row = GetPowerUpConfigCell(type);
    return row ? ResourceMgr::GetInstance().LoadSprite(AtlasType::main, row->icon()) : nullptr;
}

// Most kinds have no overlay icon: their row names none, and none is looked up.
const engine::Sprite* PowerUpMgr::GetPowerUpMiniIcon(PowerUpType type) {
    const auto row = GetPowerUpConfigCell(type);
    if (!row || row->miniicon().empty()) return nullptr;
    return ResourceMgr::GetInstance().LoadSprite(AtlasType::main, row->miniicon());
}

std::string PowerUpMgr::GetPowerUpUnitName(PowerUpType) {
    // The kind plays no part: the unit is seconds in either language.
    return CSUtils::IsCurrentChineseLanguage() ? "秒" : "s";
}

float PowerUpMgr::GetShowNextAddUp(PowerUpType powerUpType, float num) {
    // The 10 must match the step that AddToTotals and FurnitureSums use, or the announced gain
    // would differ from the change of the counter.
    return GetShowPowerUpType(powerUpType) != powerUpType ? 10.0f : num;
}

float PowerUpMgr::GetDisplayPowerUpNum(PowerUpType type, float num) {
    using enum PowerUpType;
    // These kinds hold fractions and are shown as percentages without a sign, so -0.25 becomes 25.
    if (type == SubtractFail || type == AddClean || type == SubtractDeviceError)
        return std::fabs(num * 100.0f);
    return num;
}

int32_t PowerUpMgr::GetDefaultPowerUpNum(DepartmentType, PowerUpType powerUpType) {
    using enum PowerUpType;
    const auto& global = Config::GlobalConfig::getInstace();
    // Kinds named here take their value from their case before the id range at the end is
    // considered.
    switch (powerUpType) {
        case AddDepartmentPay:
        case AddAllDepartmentPay:
        case AddClean:
        case SubtractTrash:
        case SubtractTrashPatientOut:
        case AddDiningPay:
        case AddPharmacyPay:
        case AddCasualtyPay:
        case AddSecurityATK:
        case AddSecurityMediation:
        case SubtractFightDie:
        case AddSecurityMove:
            return 0;
        case AddMachinePay:
            return global.Machine_income;
        case AddTrashMoney: {
            // Only row 1 is read; a fractional bonus is cut to a whole number, and a missing row
            // gives 0.
            const auto row = Config::TrashbonusConfig::getInstace().getCell(1);
            return row ? static_cast<int32_t>(row->bonus_item01()) : 0;
        }
        case StaffRestAddComment:
            return global.RestAddComment;
        case StaffRestAddMoney:
            return global.RestAddMoney;
        default:
            break;
    }
    const auto value = static_cast<int32_t>(powerUpType);
    // Any other kind starts from 100 if its id is 1 to 35 and from 0 otherwise. A new kind with a
    // higher id therefore starts from 0 unless it gets a case above.
    return value >= 1 && value <= 35 ? 100 : 0;
}
