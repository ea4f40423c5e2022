#pragma once
// Calls of the interface's 3D view into subsystems that are not built yet. Each free function
// stands for the operation it names and answers neutrally; `Calls` bundles them so that the view's
// manager can be pointed at other answers (the subsystems, once built, or tests).

#include <functional>
#include <vector>

#include "characters/RoleAnimatorState.h"
#include "characters/RoleSex.h"
#include "hospital/DepartmentType.h"

namespace engine {
class GameObject;
}

namespace UI3DModelOpenCalls {

// PatientAnimator (get or add on the model), Init(nothing), SetIsHealing, SetRoleSex,
// PatientDepartmentType and SetStage(state): no character animators yet.
void PlayPatientAnimator(engine::GameObject& model, bool healing, RoleSex sex, DepartmentType department,
                         RoleAnimatorState state);
// RoleAnimator (get or add on the model), Init(nothing) and SetStage(state): no character animators yet.
void PlayRoleAnimator(engine::GameObject& model, RoleAnimatorState state);
// DepartmentMgr::CreateDepartmentCureDevice: no device copies yet.
std::vector<engine::GameObject*> CreateDepartmentCureDevice(DepartmentType departType);

struct Calls {
    std::function<void(engine::GameObject&, bool, RoleSex, DepartmentType, RoleAnimatorState)>
        PlayPatientAnimator = UI3DModelOpenCalls::PlayPatientAnimator;
    std::function<void(engine::GameObject&, RoleAnimatorState)> PlayRoleAnimator =
        UI3DModelOpenCalls::PlayRoleAnimator;
    std::function<std::vector<engine::GameObject*>(DepartmentType)> CreateDepartmentCureDevice =
        UI3DModelOpenCalls::CreateDepartmentCureDevice;
};

}  // namespace UI3DModelOpenCalls
