/*
 * Sends a caught patient to a random police parking point and, on arrival, takes it off the
 * prisoners and recycles it. Enter and Exit both start a new visit, so an arrival belonging to an
 * earlier stay has no effect on a later one.
 */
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
    patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Caught, {});
    if (PatientNavMeshAgent* agent = patientAi->GetPatientNavMeshAgent()) agent->SetPatientInfo(CaughtSpeed);
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    RoleEventBehaviour* parking =
        points ? points->GetRandomSceneEventPos(SceneEventType::PoliceParking, nullptr, -1) : nullptr;
    // The caught animation and speed are already set here, but without a parking point no walk
    // starts and the patient stays in this state.
    if (!parking) return;
    patientAi->Move(parking->Pos(), parking->Orientation(), tool.IfArrived([this] {
        FightMgr::GetInstance().RemovePrisoner(tool.Role());
        ChangeState<Patient_RecycleState>();
    }),
                    false, ArriveDistance);
}

void Patient_CaughtState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}
