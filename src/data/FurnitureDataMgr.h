#pragma once
// The index over the sixteen furniture level tables. Built once at start-up, after the department
// manager: every row is copied into one map per department (type -> level -> row), the type order and
// the cure-device types are noted, and each table is emptied. Afterwards furniture rows are read here only.
// Lookups answer the all-zero cell, -1, 0, false, an empty list or none for what the index does not hold.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/FurnitureDataCell.h"
#include "engine/base/Dictionary.h"
#include "hospital/DepartmentType.h"

// One department's furniture rows; none for a department without a furniture table.
struct DepartmentFurnitureData {
    using LevelMap = engine::Dictionary<int32_t, FurnitureDataCell>;  // level -> row
    using TypeMap = engine::Dictionary<int32_t, LevelMap>;            // furniture type -> levels

    std::optional<TypeMap> FurnitureDatas;
};

// What a department's furniture table allows a save record to hold.
struct FurnitureLimits {
    engine::Dictionary<int32_t, int32_t> maxLevels;  // furniture type -> its top level, in table order
    int32_t cureDevices = 0;                         // how many of the types are treatment devices
};

class FurnitureDataMgr : public Strake::Common::Singleton<FurnitureDataMgr> {
  public:
    template <class K, class V>
    using ByHospital = engine::Dictionary<int32_t, engine::Dictionary<K, V>>;

    void Init() override;
    int32_t HospitalID() const;
    void InitConfig();
    // Copies the department's table into a new map and empties the table; none for a department
    // without a table. Throws std::out_of_range for a value that is no department.
    std::optional<DepartmentFurnitureData::TypeMap> GetDepartmentFurnitureData(DepartmentType departmentType);

    bool IsHaveData(DepartmentType departmentType, int32_t furnitureType, int32_t level) const;
    // As IsHaveData, but a type of 0 or below only asks for the department's data, a level of 0 or
    // below only for the type.
    bool IsHaveDepartmentFurniture(DepartmentType departmentType, int32_t furnitureType, int32_t level) const;
    FurnitureDataCell GetDepartmentFurnitureLevelupCell(DepartmentType departmentType, int32_t furnitureType,
                                                        int32_t level) const;
    FurnitureDataCell GetNextLevelCell(DepartmentType departmentType, int32_t furnitureType,
                                       int32_t level) const;
    std::string GetDepartmentFurnitureName(DepartmentType departmentType, int32_t furnitureType,
                                           int32_t level) const;
    int32_t GetDepartmentFurnitureMaxLevel(DepartmentType departmentType, int32_t furnitureType) const;
    int32_t GetFurnitureConfigType(DepartmentType departmentType, int32_t index) const;
    // The department's own type list; an empty one for a department without furniture.
    const std::vector<int32_t>& FurnitureConfigAllTypes(DepartmentType departmentType) const;
    std::vector<FurnitureDataCell> GetDepartmentFurnitureFirstConfigID(DepartmentType departmentType) const;
    // The department's own rows, or none.
    const DepartmentFurnitureData::TypeMap* GetDepartmentAllFurnitureDataCells(
        DepartmentType departmentType) const;
    // For checking a stored record: read from the index once it is built (it empties the tables),
    // else from the department's table. None for a department without a table.
    static std::optional<FurnitureLimits> ReadFurnitureLimits(
        DepartmentType departmentType, const std::vector<std::string>& cureDeviceNames);
    // Position from 0 among the department's cure devices; -1 when the type is none of them.
    int32_t IsTypeCureDevice(DepartmentType departmentType, int32_t furnitureType) const;

    ByHospital<DepartmentType, DepartmentFurnitureData> FurnitureConfigDataDic;
    ByHospital<DepartmentType, std::vector<int32_t>> FurnitureConfigTypeDic;    // types in table order
    ByHospital<DepartmentType, std::vector<int32_t>> CureDeviceFurnitureTypes;  // cure-device types

  private:
    const DepartmentFurnitureData::LevelMap* FindLevels(DepartmentType departmentType,
                                                        int32_t furnitureType) const;
    const std::vector<int32_t>* FindList(const ByHospital<DepartmentType, std::vector<int32_t>>& lists,
                                         DepartmentType departmentType) const;

    const std::vector<int32_t> m_noTypes{};
};
