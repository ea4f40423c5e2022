/*
 * Places the officer beside the car at the parking place given through SetParking, turns him to
 * its orientation and moves on to Police_CatchState within the same Enter call.
 */
#include "incidents/Police_GetDownCar.h"

#include "characters/RoleAnimatorState.h"
#include "characters/RoleEventBehaviour.h"
#include "incidents/Police.h"
#include "incidents/PoliceAI.h"
#include "incidents/PoliceData.h"
#include "incidents/Police_CatchState.h"

void Police_GetDownCar::Enter() {
    StateBase::Enter();
    Police* police = policeAi->GetPolice();
    PoliceData* data = policeAi->GetPoliceData();
    const RoleEventBehaviour* parking = roleEventBehaviour.Get();
    if (!police || !data || !parking) return;
    police->SetPoliceCarState(PatientCarState::GetDown);
    policeAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
    const engine::Vector3 facing = parking->Orientation();
    police->transform().SetRotation(engine::math::LookRotation(facing));
    // For a parking place at the origin facing (0, 0, 1), he stands at (0, 0, -1.3).
    police->transform().SetPosition(parking->Pos() - facing * GetDownDistance);
    // The route moves on before the chase, because Police_MovingState later heads for whatever
    // GetCurrent gives.
    data->GetNext();
    ChangeState<Police_CatchState>();
}
