/*
 * Sends a patient called by its desk's queue on from its shared state, trying a change of stay
 * first and a talk at the desk second.
 */
#include "characters/SharedStateGuard.h"

#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "hospital/GameSceneEventTarget.h"
#include "patients/PatientAI.h"
#include "patients/Patient_TalkState.h"

bool SharedStateGuard::PatientQueueCall(RoleAI& ai) {
    auto* patientAi = dynamic_cast<PatientAI*>(&ai);
    RoleBase* role = ai.GetRole();
    RoleData* data = role ? role->GetRoleData() : nullptr;
    RoleEventBehaviour* current = data ? data->GetCurrent() : nullptr;
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!patientAi || !current || !points) return false;
    const DepartmentType department = current->GetDepartmentType();
    if (points->GreaterMaxIdleQueueLenght(department, *role)) return false;
    if (patientAi->IsChangeIdleDepartmentType(department)) return true;
    FSMState* root = ai.RootState();
    if (!root || !root->IsHaveState(StateBase::ClassName<Patient_TalkState>())) return false;
    // The talk state gets its event behaviour before the change, so the behaviour is already there
    // when the state is entered; the other order would enter it with none or an earlier one.
    root->GetState<Patient_TalkState>()->SetTalkEventBehaviour(current);
    root->ChangeState<Patient_TalkState>();
    return true;
}
