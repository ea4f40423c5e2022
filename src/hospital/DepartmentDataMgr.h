#pragma once
// The one place through which the game reads and changes the saved department records of the current
// hospital: builds them at start-up (free departments unlocked with their free default staff, free
// furniture owned), keeps hired staff per slot, records furniture purchases and treatment devices
// (numbered from 1), runs the build timers in absolute Unix seconds, answers whether a department can
// be upgraded, and turns rows and bonuses into pay and treatment times.

#include <cstdint>
#include <string>
#include <vector>

#include "characters/RoleType.h"
#include "core/HospitalData.h"
#include "core/Singleton.h"
#include "data/DepartmentConfig.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "hospital/DepartmentDeviceData.h"
#include "hospital/DepartmentType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Cleaner;

class DepartmentDataMgr : public Strake::Common::Singleton<DepartmentDataMgr> {
  public:
    using RoleSlots = engine::Dictionary<int32_t, int32_t>;  // staff slot -> staff id
    using RoleDic = engine::Dictionary<RoleType, RoleSlots>;

    // A treatment never takes less than this, whatever the bonuses and boosts.
    static constexpr float kMinCureTime = 1.0f;

    void Init() override { Clear(); }
    void Clear();

    // Start-up.
    void InitDepartmentData();
    void DepartmentTypeCellInit();
    void SetDefaultUnlockDepartment(DepartmentType departmentType, DepartmentData& departmentData,
                                    const std::string& departId);
    // A room object the scene lacks is filed as none.
    void AddDepartmentTransform(DepartmentType departmentType, engine::Transform* departmentTransform);
    void InitDepartmentDeviceInfo();
    void SetDepartmentDeviceInfo(DepartmentType departmentType, int32_t type, engine::GameObject& obj);
    std::vector<DepartmentDeviceData>* GetDepartmentDeviceData(DepartmentType departmentType);
    DepartmentDeviceData* GetDepartmentDeviceData(DepartmentType departmentType, int32_t furnitureType);

    // Unlocking and the build timer.
    bool GetDepartmentUnlock(DepartmentType departmentType) const;
    bool GetDepartmentUnlockIgnoreRegion(DepartmentType departmentType) const;
    int32_t GetDepartmentUnlockMoney(DepartmentType departmentType) const;
    int32_t GetDepartmentUnlockDiamond(DepartmentType departmentType) const;
    void SetStartDepartmentUnlock(DepartmentType departmentType);
    // The sign of second is not looked at: every speed-up shortens the build.
    void UnLockSpeedUp(DepartmentType department, int32_t second);
    int64_t GetDepartmentUnLockTime(DepartmentType departmentType) const;
    void SetDepartmentUnlock(DepartmentType departmentType);

    // Staff slots: a role and the staff row's type column.
    void SetDepartmentRoleTypeID(DepartmentType departmentType, RoleType roleType, int32_t type,
                                 int32_t staffid);
    int32_t GetDepartmentRoleTypeID(DepartmentType departmentType, RoleType roleType, int32_t type) const;
    const RoleSlots* GetDepartmentRoleTypeIDs(DepartmentType departmentType, RoleType roleType) const;
    const RoleDic* GetDepartmentAllRoleTypeIDs(DepartmentType departmentType) const;
    bool IsUnlockStaff(int32_t staffID) const;
    void CheckNewStaffTypeInUnlockDepartment(DepartmentType departmentType);

    // Furniture and treatment devices.
    void BuyDepartmentDevice(DepartmentType departmentType, int32_t type);
    void UpdateDepartmentCureDevice(DepartmentType departmentType, int32_t type);
    void FrogCreatCureDoctor(DepartmentType departmentType, int32_t index);
    bool IsUnlockCureDevice(DepartmentType departmentType, int32_t type) const;
    const engine::HashSet<int32_t>* GetUnlockCureDevice(DepartmentType departmentType) const;
    int32_t GetDepartmentFurnitureTypeLevel(DepartmentType departmentType, int32_t type) const;
    bool IsHaveDepartmentFurnitureType(DepartmentType departmentType, int32_t furnitureType) const;

    // Upgrade tests with the gold and diamonds at hand.
    bool IsHaveDepartmentFurnitureCanUpgrade(DepartmentType departmentType, int32_t furnitureType) const;
    bool IsHaveDepartmentCanUpgrade(DepartmentType departType) const;
    bool IsDepartmentCanUpgrade(DepartmentType departType) const;
    std::vector<DepartmentType> GetCanLevelUpDepartmentTypes() const;

    // Lookups.
    HospitalData& HospitalAllData() const;
    // The saved record; a department without one gets a fresh record, stored, so that what is
    // written to it is kept.
    DepartmentData& GetDepartmentData(DepartmentType departmentType) const;
    bool HasDepartmentData(DepartmentType departmentType) const { return FindDepartmentData(departmentType); }
    Config::DepartmentConfig::CellPtr GetDepartmentCell(DepartmentType departmentType) const;
    std::string GetDepartmentName(DepartmentType departmentType) const;
    static DepartmentType GetDepartmentTypeWithConfigName(const std::string& name);
    // The current hospital's departments in table order, as start-up filed them.
    std::vector<DepartmentType> GetAllDepartmentTypes() const { return departmentTypeCellID.Keys(); }
    bool IsSceneDepartmentType(DepartmentType departmentType) const {
        return departmentTypeCellID.ContainsKey(departmentType);
    }

    // Pay and times.
    float GetDepartmentTalkTime(DepartmentType departmentType) const;
    float GetDepartmentCureTime(DepartmentType departmentType) const;
    float GetDepartmentPayMoney(DepartmentType departmentType) const;
    float GetDepartmentBasicPayMoney(DepartmentType departmentType) const;
    int32_t GetDepartmentPatientsLimit(DepartmentType departmentType) const;

    // Broken treatment devices (DepartmentDataMgrDeviceError.cpp). The record's IsError is the truth,
    // kept across restarts; ErrorDepartment mirrors it for the handymen while the game runs.
    void SetDepartmentDeviceError(DepartmentType departmentType, int32_t cureDeviceIndex);
    void AddErrorDepartment(DepartmentType departmentType, int32_t cureDeviceIndex);
    std::vector<DepartmentType> GetAllErrorDepartment() const { return ErrorDepartment.Keys(); }
    int32_t ErrorDepartmentCount() const { return static_cast<int32_t>(ErrorDepartment.Count()); }
    // The department's set itself; none for a department with no broken device.
    const engine::HashSet<int32_t>* GetErrorDepartmentCureDeviceIndexs(DepartmentType departmentType) const {
        return ErrorDepartment.Find(departmentType);
    }
    // An index below 1 asks about the first three devices together.
    bool GetDepartmentDeviceIsError(DepartmentType departmentType, int32_t cureDeviceIndex) const;
    void RemoveErrorDepartment(DepartmentType departmentType, int32_t cureDeviceIndex);
    void DepartmentDeviceFix(DepartmentType departmentType, Cleaner* cleaner, int32_t cureDeviceIndex);

    engine::Dictionary<DepartmentType, std::vector<engine::Ref<engine::Transform>>> departmentTransforms;
    engine::Dictionary<DepartmentType, std::vector<DepartmentDeviceData>> departmentDeviceDataDic;
    engine::Dictionary<DepartmentType, std::string> departmentTypeCellID;  // table order
    engine::Dictionary<DepartmentType, engine::HashSet<int32_t>> ErrorDepartment;

  private:
    DepartmentData* FindDepartmentData(DepartmentType departmentType) const;
    // Start-up: the saved breakdowns come back with their repair buttons.
    void RestoreDeviceErrors();
};
