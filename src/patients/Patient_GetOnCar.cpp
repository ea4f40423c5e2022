/*
 * Puts a patient back into its car and sends it off. Enter frees the parking place and backs the
 * car out with a tween, and one frame after that ends DriveOff advances the route and starts the
 * drive. The parking point must be set before Enter, or nothing starts.
 */
#include "patients/Patient_GetOnCar.h"

#include "characters/RoleEventBehaviour.h"
#include "engine/time/Tweens.h"
#include "hospital/GameSceneEventTarget.h"
#include "patients/Patient.h"
#include "patients/PatientAI.h"
#include "patients/Patient_MovingState.h"
#include "services/CrashlyticsMgr.h"

Patient_GetOnCar::Patient_GetOnCar(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

void Patient_GetOnCar::Enter() {
    StateBase::Enter();
    tool.NewVisit();
    Patient* patient = patientAi->GetPatient();
    RoleEventBehaviour* parking = roleEventBehaviour.Get();
    if (!patient || !patient->PatientData() || !parking) return;
    patient->SetPatientCarState(PatientCarState::GetOn);
    const engine::Vector3 facing = parking->Orientation();
    patient->transform().SetRotation(engine::math::LookRotation(facing));
    // The place is given back as the car starts to back out, not when it has left.
    if (GameSceneEventTarget* points = GameSceneEventTarget::GetInstance()) points->RecycleParking(parking);
    const engine::Vector3 backedOut = parking->Pos() - facing * kBackCarDistance;
    // Exit lets the tween run on, so one from an earlier visit could still be moving this
    // transform.
    m_tween.Kill();
    m_tween = engine::tweens::Move(patient->transform(), backedOut, kBackCarSpeed)
                  .SetEase(engine::Ease::InOutQuint)
                  .OnComplete(tool.IfCurrent([this] { tool.NextFrame([this] { DriveOff(); }); }));
}

void Patient_GetOnCar::Exit() {
    StateBase::Exit();
    // The car backs out to the end; only what follows belongs to this visit.
    tool.NewVisit();
}

void Patient_GetOnCar::DriveOff() {
    CrashlyticsMgr::Reported([this] {
        // Looked up again because the tween and a frame have passed since Enter checked them.
        Patient* patient = patientAi->GetPatient();
        ::PatientData* data = patient ? patient->PatientData() : nullptr;
        if (!data) return;
        data->GetNext();
        RoleEventBehaviour* next = data->GetCurrent();
        // Reported within reach of the exit, the car drives on without stopping.
        const bool exit = next && next->GetSceneEventType() == SceneEventType::carExit;
        patientAi->ChangeMoving(next, exit ? kPassPathDistance : -1);
    });
}
