#pragma once
// The staff table indexed by hospital, department, role type, staff type and level, built once; and
// the language keys of each role's job name and missing-staff notices. Lookups answer none, -1 or 0
// for what the table does not hold.

#include <cstdint>
#include <string>
#include <vector>

#include "characters/RoleType.h"
#include "core/Singleton.h"
#include "data/tables/StaffConfig.h"
#include "engine/base/Dictionary.h"
#include "hospital/DepartmentType.h"

struct LevelStaffConfig {
    engine::Dictionary<int32_t, int32_t> ConfigDic;  // level -> staff id
};

struct TypeStaffConfigData {
    engine::Dictionary<int32_t, LevelStaffConfig> LevelStaffConfigDic;  // staff type -> levels
};

struct DepartmentStaffConfig {
    engine::Dictionary<RoleType, TypeStaffConfigData> TypeStaffConfigDataDic;
};

struct HospitalStaffConfigData {
    engine::Dictionary<DepartmentType, DepartmentStaffConfig> DepartmentStaffConfigDic;
};

class StaffConfigDataMgr : public Strake::Common::Singleton<StaffConfigDataMgr> {
  public:
    using RoleMap = engine::Dictionary<RoleType, TypeStaffConfigData>;
    using StaffTypeMap = engine::Dictionary<int32_t, LevelStaffConfig>;
    using StaffCellPtr = Config::StaffConfig::CellPtr;

    void Init() override;
    // Throws std::logic_error, after the error line, when the table holds one level of a staff type twice.
    void InitStaffConfig();
    int32_t HospitalID() const;

    const RoleMap* GetDepartmentStaffConfig(DepartmentType departmentType) const;
    int32_t GetDepartmentAllRoleCount(DepartmentType departmentType) const;
    int32_t GetHospitalAllStaffCount() const;
    // The level-1 staff id at a position of the department's staff list (roles, then staff types, in
    // table order); 0 when there is none.
    int32_t GetDepartmentRoleIdToIndex(DepartmentType departmentType, int32_t index) const;
    std::vector<int32_t> GetDepartmentRoleAllType(DepartmentType departmentType, RoleType roleType) const;

    const StaffTypeMap* GetTypeStaffConfigData(DepartmentType departmentType, RoleType roleType) const;
    static const StaffTypeMap* GetTypeStaffConfigData(const RoleMap* roles, RoleType roleType);
    const LevelStaffConfig* GetLevelStaffConfig(DepartmentType departmentType, RoleType roleType,
                                                int32_t type) const;
    // A staff type below 0 picks the first staff type.
    static const LevelStaffConfig* GetLevelStaffConfig(const StaffTypeMap* types, int32_t type);

    int32_t GetMaxLevel(DepartmentType departmentType, RoleType roleType, int32_t type) const;
    // The staff type comes after the level.
    int32_t GetStaffID(DepartmentType departmentType, RoleType roleType, int32_t level, int32_t type) const;
    static int32_t GetStaffID(const LevelStaffConfig* levels, int32_t level);
    StaffCellPtr GetStaffCell(DepartmentType departmentType, RoleType roleType, int32_t level,
                              int32_t type) const;
    StaffCellPtr GetFirstStaffCell(DepartmentType departmentType, RoleType roleType, int32_t type) const;
    int32_t GetStaffNextLevelID(int32_t staffId) const;
    StaffCellPtr GetNextLevelStaffCell(int32_t staffId) const;
    static RoleType GetRoleTypeByStaffId(int32_t staffId);

    static bool IsNurse(RoleType roleType);
    static bool IsOtherNurse(RoleType roleType);
    static std::string GetJob(RoleType roleType);
    static std::string GetJobTitle(RoleType roleType);
    static std::string GetJobDesc(RoleType roleType);

    engine::Dictionary<int32_t, HospitalStaffConfigData> StaffConfigDic;
};
