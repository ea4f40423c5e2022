/*
 * Holds a patient idle and announces the hold with an event that carries the role. The finish
 * event hands the patient to Patient_MovingState, aimed at the current point of its route. Enter
 * subscribes and Exit unsubscribes, so the release is heard only during the hold.
 */
#include "patients/Patient_GuideWaitState.h"

#include "characters/RoleAnimatorState.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "patients/PatientAI.h"
#include "patients/PatientNavMeshAgent.h"
#include "patients/Patient_MovingState.h"

Patient_GuideWaitState::Patient_GuideWaitState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

void Patient_GuideWaitState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    tool.Listen(GameEvent::GuidePatientGetDownWaitFinish, [this](const RoleStateTool::Args&) {
        if (!tool.IsCurrent()) return;
        FSMState* root = patientAi->RootState();
        Patient_MovingState* moving = root ? root->GetState<Patient_MovingState>() : nullptr;
        if (!moving) return;
        RoleData* data = tool.Role()->GetRoleData();
        // Set before the change, since the moving state reads the point when its walk starts; a
        // null point makes that walk use its raw target instead.
        moving->SetMovingEventBehaviour(data ? data->GetCurrent() : nullptr);
        root->ChangeState<Patient_MovingState>();
    });
    patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
    QEventSystem::SendEvent(GameEvent::GuidePatientGetDownWait, {engine::Value(tool.Role())});
    if (PatientNavMeshAgent* agent = patientAi->GetPatientNavMeshAgent()) agent->SetGuideRole();
}

void Patient_GuideWaitState::Exit() {
    tool.NewVisit();
    tool.Unlisten(GameEvent::GuidePatientGetDownWaitFinish);
    StateBase::Exit();
}
