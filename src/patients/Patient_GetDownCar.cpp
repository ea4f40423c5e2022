/*
 * Ends a patient's drive by taking it out of the car at the parking point and sending it to the
 * next stop of its route. The point has to be set before Enter; without it, nothing happens.
 */
#include "patients/Patient_GetDownCar.h"

#include "characters/RoleAnimatorState.h"
#include "characters/RoleEventBehaviour.h"
#include "patients/Patient.h"
#include "patients/PatientAI.h"
#include "patients/Patient_MovingState.h"

Patient_GetDownCar::Patient_GetDownCar(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

void Patient_GetDownCar::Enter() {
    StateBase::Enter();
    tool.NewVisit();
    Patient* patient = patientAi->GetPatient();
    ::PatientData* data = patient ? patient->PatientData() : nullptr;
    const RoleEventBehaviour* parking = roleEventBehaviour.Get();
    if (!data || !parking) return;
    patient->SetPatientCarState(PatientCarState::GetDown);
    patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
    // The patient is put behind the point: parked at z = 5 and facing +z, it stands at 5 minus the
    // distance.
    const engine::Vector3 facing = parking->Orientation();
    patient->transform().SetRotation(engine::math::LookRotation(facing));
    // The patient steps out beside the car, which stays on its place.
    patient->transform().SetPosition(parking->Pos() - facing * Patient_MovingState::kGetDownCarDistance);
    // Moves past the parking stop, so GetCurrent gives the stop to go to.
    data->GetNext();
    patientAi->ChangeMoving(data->GetCurrent());
}
