#pragma once
// A patient's animator: what its clips depend on (healing, sex, clinic) beside the stage.

#include "characters/RoleAnimator.h"
#include "characters/RoleSex.h"
#include "hospital/DepartmentType.h"

class PatientAnimator final : public RoleAnimator {
  public:
    // Also resets healing and the sex.
    void Init(RoleBase* role) override {
        RoleAnimator::Init(role);
        isHealing = false;
        roleSex = RoleSex::Man;
    }
    void SetIsHealing(bool healing) { isHealing = healing; }
    void SetRoleSex(RoleSex sex) { roleSex = sex; }
    void PatientDepartmentType(DepartmentType department) { patientDepartmentType = department; }
    DepartmentType PatientDepartmentType() const { return patientDepartmentType; }

  private:
    bool isHealing = false;
    RoleSex roleSex = RoleSex::Man;
    DepartmentType patientDepartmentType = DepartmentType::Unkown;
};
