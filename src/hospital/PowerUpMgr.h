#pragma once
// The bonus totals of furniture, staff and unlocked departments: one set per department key and one
// under DepartmentType::All for the hospital-wide unlock bonuses. A rule that reads under All gets
// the sum over every key. Totals are rebuilt from the saved record at every start, never saved.
// Speed kinds are negative seconds; a kind id without a member (36) is summed like any other.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/FurnitureDataCell.h"
#include "data/FurnitureDataMgr.h"
#include "data/tables/StaffConfig.h"
#include "engine/base/Dictionary.h"
#include "hospital/DepartmentPowerUpData.h"
#include "hospital/DepartmentType.h"
#include "hospital/PowerUpType.h"

struct HospitalData;
namespace Config {
class PowerCell;
}
namespace engine {
struct Sprite;
}

// One furniture type's (kind, amount) pairs of its levels from 1 up to the first missing or nameless
// row, read once from the furniture index: a recomputation walks thousands of levels, and the rows
// are large. A type that gives the same distinct kinds at every level (many do) keeps a column of
// amounts per kind instead, which sums each kind in turn as the rows would, in registers.
struct FurnitureLevelPairs {
    struct Pair {
        int32_t kind;
        float amount;
    };
    static constexpr int32_t kNever = INT32_MAX;

    const DepartmentFurnitureData::LevelMap* levels = nullptr;  // what the pairs were read from
    size_t rows = 0;                                            // and its row count then
    int32_t count = 0;                                          // levels read
    bool columnar = false;
    // Columnar: the row positions that give a kind (from 1), their kinds, amounts by level, and
    // the first level (from 0) whose amount is not 0.
    int32_t positions = 0;
    std::array<int32_t, 3> kinds{};
    std::array<std::vector<float>, 3> columns;
    std::array<int32_t, 3> firstNonZero{kNever, kNever, kNever};
    // Otherwise: three pairs a level, in row order.
    std::vector<Pair> pairs;
};

struct PlayerData;

class PowerUpMgr : public Strake::Common::Singleton<PowerUpMgr> {
  public:
    using PowerUpMap = engine::Dictionary<PowerUpType, float>;

    void Init() override {
        departmentPowerUpDatas.Clear();
        levelPairs.Clear();
    }
    void Clear() {
        departmentPowerUpDatas.Clear();
        levelPairs.Clear();
        departmentPowerUpTypes.Clear();
        unlockPowerUpAdded.Clear();
    }

    // Building the totals.
    DepartmentPowerUpData& GetDepartmentPowerUpData(DepartmentType departmentType);
    void InitDepartmentPowerUpType(DepartmentType departmentType);
    void InitDepartmentPowerUpTypes(const std::vector<DepartmentType>& departmentTypes);
    void AddDepartmentUnLockPowerUp(DepartmentType departmentType);
    void UpdataDepartmentPowerUpDatas(DepartmentType departmentType);
    void AddStaffPowerUp(DepartmentType departmentType, int32_t id);
    void SetDepartmentPowerUp(DepartmentType departmentType, PowerUpType powerUpType, float buff);
    HospitalData& HospitalAllData() const;

    // Reading the totals; 0 for a key or kind without one.
    float GetPowerUp(DepartmentType departmentType, PowerUpType powerUpType) const;
    float GetDepartmentPowerUp(DepartmentType departmentType, PowerUpType powerUpType) const;
    static PowerUpType GetShowPowerUpType(PowerUpType powerUpType);
    float GetShowPowerUp(DepartmentType departmentType, PowerUpType powerUpType) const;
    float GetDepartmentPowerUpShowData(DepartmentType departmentType, PowerUpType powerUpType) const;
    std::vector<PowerUpData> GetDepartmentAllPowerUp(DepartmentType departmentType) const;
    float GetAllDepartmentPowerUpType(PowerUpType powerUpType) const;

    // Previews for the pages.
    std::vector<PowerUpData> GetFurniturePowerUp(DepartmentType departmentType, int32_t type, bool nextLevel,
                                                 bool onlyNextLevel) const;
    std::vector<PowerUpData> GetFurnitureOnlyNextLevelPowerUp(DepartmentType departmentType,
                                                              int32_t type) const {
        return GetFurniturePowerUp(departmentType, type, true, true);
    }
    std::vector<PowerUpData> GetStaffPowerUpData(DepartmentType departmentType, int32_t staffID,
                                                 bool nextLevel, bool onlyNextLevel) const;
    std::vector<PowerUpData> GetStaffOnlyNextLevelPowerUp(DepartmentType departmentType,
                                                          int32_t staffID) const {
        return GetStaffPowerUpData(departmentType, staffID, true, true);
    }
    static PowerUpMap& AddPowerUpDataDic(const FurnitureDataCell& cell, PowerUpMap& dataList);
    static PowerUpMap& AddPowerUpDataDic(const Config::StaffCell* cell, PowerUpMap& dataDic);
    static PowerUpMap& AddPowerUpData(PowerUpMap& dataList, PowerUpType type, float num);
    static std::vector<PowerUpData> PowerUpDataDicToList(const PowerUpMap* powerUpData);

    // Display.
    static std::shared_ptr<const Config::PowerCell> GetPowerUpConfigCell(PowerUpType type);
    static std::string GetPowerUpDesc(PowerUpType type);
    static const engine::Sprite* GetPowerUpIcon(PowerUpType type);
    static const engine::Sprite* GetPowerUpMiniIcon(PowerUpType type);
    static std::string GetPowerUpUnitName(PowerUpType type);
    static float GetShowNextAddUp(PowerUpType powerUpType, float num);
    static float GetDisplayPowerUpNum(PowerUpType type, float num);
    static int32_t GetDefaultPowerUpNum(DepartmentType departType, PowerUpType powerUpType);

    // The player record as its manager holds it now: a record loaded again after this manager
    // was made is the one read, never a stale copy of it.
    PlayerData& _playerData() const;
    engine::Dictionary<DepartmentType, DepartmentPowerUpData> departmentPowerUpDatas;
    engine::Dictionary<DepartmentType, engine::HashSet<PowerUpType>> departmentPowerUpTypes;
    // The departments whose unlock bonus is in the hospital-wide totals.
    engine::HashSet<DepartmentType> unlockPowerUpAdded;

  private:
    const FurnitureLevelPairs& LevelPairsOf(DepartmentType departmentType, int32_t type,
                                            const DepartmentFurnitureData::LevelMap& levels);

    // Per department, by furniture type id, read from the furniture index, whose level maps do not
    // change once it is built.
    engine::Dictionary<DepartmentType, std::vector<FurnitureLevelPairs>> levelPairs;
    FurnitureLevelPairs uncachedLevels;

    static void AddToTotals(DepartmentPowerUpData& data, PowerUpType powerUpType, float buff);
};
