#include "patients/Patient_CaughtState.h"

#include "characters/RoleAnimatorState.h"
#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "hospital/GameSceneEventTarget.h"
#include "incidents/FightMgr.h"
#include "patients/PatientAI.h"
#include "patients/PatientNavMeshAgent.h"
#include "patients/Patient_RecycleState.h"

Patient_CaughtState::Patient_CaughtState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

void Patient_CaughtState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleBase* role = tool.Role();
    if (!role) return;
    patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Caught, {});
    if (PatientNavMeshAgent* agent = patientAi->GetPatientNavMeshAgent()) agent->SetPatientInfo(CaughtSpeed);
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    RoleEventBehaviour* parking =
        points ? points->GetRandomSceneEventPos(SceneEventType::PoliceParking, nullptr, -1) : nullptr;
    patientAi->Move(parking ? parking->Pos() : role->transform().position(),
                    parking ? parking->Orientation() : role->transform().forward(),
                    tool.OnWalkEnd([this](bool) { TakenAway(); }), false, ArriveDistance);
    tool.StopWalkAfter();
}

// Arrived or not, the arrest is over: a prisoner left waiting would hold off every later fight.
void Patient_CaughtState::TakenAway() {
    FightMgr::GetInstance().RemovePrisoner(tool.Role());
    ChangeState<Patient_RecycleState>();
}

void Patient_CaughtState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}
