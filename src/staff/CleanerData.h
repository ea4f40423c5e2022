#pragma once
// A handyman's data: the prop he holds and the broken device he is sent to.

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "hospital/DepartmentType.h"
#include "staff/NurseData.h"

class Ghost;

class CleanerData : public NurseData {
  public:
    // Always a handyman whatever the staff row says; no device assigned.
    void Init(int32_t configID, RoleBase* role) override;

    bool IsHaveTool() const { return isHaveTool; }
    void IsHaveTool(bool value) { isHaveTool = value; }
    bool IsHaveVacuum() const { return isHaveVacuum; }
    void IsHaveVacuum(bool value) { isHaveVacuum = value; }
    int32_t FixCureDeviceIndex() const { return fixCureDeviceIndex; }
    DepartmentType FixErrorDepartmentType() const { return fixErrorDepartmentType; }
    bool HasAssignment() const { return fixErrorDepartmentType != DepartmentType::Unkown; }
    void Assign(DepartmentType department, int32_t device) {
        fixErrorDepartmentType = department;
        fixCureDeviceIndex = device;
    }
    void ClearAssignment() { fixErrorDepartmentType = DepartmentType::Unkown; }
    // The ghost he chases; kept when a hunt ends, so it may be one already recycled.
    Ghost* TargetGhost() const;
    void TargetGhost(Ghost* ghost);

  private:
    bool isHaveTool = false;
    bool isHaveVacuum = false;
    int32_t fixCureDeviceIndex = -1;
    DepartmentType fixErrorDepartmentType = DepartmentType::Unkown;
    engine::Ref<Ghost> targetGhost;
};

// A bus argument that carries an enum or a plain number; -1 when it is neither.
inline int64_t CleanerEventNumber(const engine::Value& value) {
    if (value.IsEnum()) return value.AsEnumBox().value;
    if (value.IsInt()) return value.AsInt();
    return -1;
}
