/*
 * Supplies neutral defaults: both animator calls leave the model untouched, and the device call
 * returns an empty list.
 */
#include "ui/UI3DModelOpenCalls.h"

namespace UI3DModelOpenCalls {

void PlayPatientAnimator(engine::GameObject&, bool, RoleSex, DepartmentType, RoleAnimatorState) {}

void PlayRoleAnimator(engine::GameObject&, RoleAnimatorState) {}

std::vector<engine::GameObject*> CreateDepartmentCureDevice(DepartmentType) {
    return {};
}

}  // namespace UI3DModelOpenCalls
