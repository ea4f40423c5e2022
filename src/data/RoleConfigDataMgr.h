#pragma once
// The character tables grouped for making characters: the patient kinds of each clinic with their
// rare hidden kind, general and gown patients by sex, the ghost, spy and grim-reaper rows, the other
// characters, and the model path of any character from its configuration id and role type. Also the
// collection book's list of clinic patient kinds, in the book's order.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "characters/RoleSex.h"
#include "characters/RoleType.h"
#include "core/Singleton.h"
#include "engine/base/Dictionary.h"
#include "hospital/DepartmentType.h"

class RoleConfigDataMgr : public Strake::Common::Singleton<RoleConfigDataMgr> {
  public:
    void Init() override;
    void InitPatientConfigs();

    // A random id of the list; -1 when the sex has no list.
    int32_t GetNormalPatientConfigID(RoleSex sex) const;
    int32_t GetPatientGownConfigID(RoleSex sex) const;
    // A random id of the list; 0 when it is empty.
    int32_t GetPatientGhostID() const;
    int32_t GetSpyID() const;
    int32_t GetDeathGodID() const;
    // The kind of a new patient of a clinic; sex Null means any sex and may bring the hidden kind.
    // -1 when the clinic has no kind of that sex.
    int32_t GetDepartmentPatientConfigID(DepartmentType departmentType, RoleSex sex) const;
    std::string GetDepartmentPatientName(DepartmentType departmentType) const;
    int32_t GetCureDoctorID(DepartmentType departmentType) const;
    int32_t GetOtherRoleID(RoleType roleType) const;
    // "Prefab/Role/" and the model; none when the id has no row. Throws std::out_of_range for a role
    // type without a table.
    std::optional<std::string> ConfigIDToResPath(int32_t id, RoleType roleType) const;
    // The index must be below the list's count (std::out_of_range otherwise).
    const std::string& GetPatientConfigID(int32_t index) const;
    const std::string& GetAbnormalPatientConfigID(int32_t index) const;
    int32_t GetAbnormalPatientConfigCount() const;
    // Kinds in the collection book first, then by clinic; no order within one clinic and book state.
    void ResortAbnormalPatientList();
    std::string GetStaffRoleName(int32_t staffId) const;

    engine::Dictionary<DepartmentType, std::vector<int32_t>> DepartmentPatientConfigIDs;
    engine::Dictionary<DepartmentType, int32_t> DepartmentSpecialPatientConfigID;
    engine::Dictionary<RoleSex, std::vector<int32_t>> NormalPatientConfigIDs;
    engine::Dictionary<RoleSex, std::vector<int32_t>> PatientGownConfigIDs;
    std::vector<int32_t> PatientGhostIDs;
    std::vector<int32_t> CommercialSpyIDs;
    std::vector<int32_t> DeathGodIDs;
    std::vector<std::string> PatientConfigIDs;
    std::vector<std::string> AbnormalPatientConfigIDs;
};
