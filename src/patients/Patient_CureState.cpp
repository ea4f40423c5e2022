/*
 * Runs one treatment, from placing the patient on the device to choosing its next state. Enter
 * starts the ring, the device animation and the backstop timer, and both the device's report and
 * the timer lead to CureFinish. CureFinish picks the next state by clinic and then announces the
 * end. Exit removes the ring, restores the animator speed and cancels the timer, whichever way the
 * state is left.
 */
#include "patients/Patient_CureState.h"

#include "characters/RoleAnimator.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleTitleMgr.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/DepartmentTransformMono.h"
#include "hospital/GameSceneEventTarget.h"
#include "patients/Patient.h"
#include "patients/PatientAI.h"
#include "patients/Patient_CureFinishState.h"
#include "patients/Patient_MovingState.h"
#include "progression/HistoryMgr.h"

namespace {

// A zombie holds the device's treatment pose this long after its treatment.
constexpr double kZombieStopAniDelay = 2.0;

void SetPatientAniSpeed(Patient& patient, float speed) {
    if (RoleAnimator* animator = patient.GetAnimator()) animator->SetSpeed(speed);
}

}  // namespace

Patient_CureState::Patient_CureState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

float Patient_CureState::CureTime() const {
    if (HistoryMgr::GetInstance().GetTotalCurePatientsCount() == 0) return kFirstCureTime;
    const Patient* patient = patientAi->GetPatient();
    const ::PatientData* data = patient ? patient->PatientData() : nullptr;
    return data ? data->GetCureTime() : kFirstCureTime;
}

void Patient_CureState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    Patient* patient = patientAi->GetPatient();
    ::PatientData* data = patient ? patient->PatientData() : nullptr;
    if (!data) return;
    const DepartmentType clinic = data->PatientDepartmentType();
    useCureDeviceIndex = data->UseCureDeviceIndex();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    RoleEventBehaviour* cure = points ? points->GetCureEventBehaviour(clinic, useCureDeviceIndex) : nullptr;
    cureEventBehaviour = engine::Ref<RoleEventBehaviour>(cure);
    if (cure) {
        patient->transform().SetPosition(cure->Pos());
        patient->transform().SetRotation(engine::math::LookRotation(cure->Orientation()));
    }

    RoleEventBehaviour* moveTarget =
        points ? points->GetCureMoveTargetEventBehaviour(clinic, useCureDeviceIndex) : nullptr;
    if (moveTarget) {
        // The point is held by reference and tested after the wait, as it may be gone by then; the
        // patient then stays on the cure point.
        tool.After(kMoveTargetDelay, [this, target = engine::Ref<RoleEventBehaviour>(moveTarget)] {
            if (!target) return;
            patientAi->Move(target->Pos(), target->Orientation(), tool.IfArrived([this] {
                patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
            }),
                            true, -1);
        });
    } else {
        patientAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Cure, {});
    }

    const float cureTime = CureTime();
    RoleTitleMgr::GetInstance().AddCureTime(cure ? &cure->transform() : nullptr, cureTime);
    // The device's clip lasts 5 s at speed 1: played at 5 / T it ends with the ring.
    const float speed = kCureAniLength / cureTime;
    DepartmentMgr::GetInstance().DepartmentPlayCureAni(
        clinic, speed, tool.IfCurrent([this] { CureFinish(); }), useCureDeviceIndex);
    // The patient's own animation runs at the device's speed so that the two stay in step.
    SetPatientAniSpeed(*patient, speed);
    iDisposable = tool.After(kBackstopSeconds, [this] { CureFinish(); });
}

void Patient_CureState::CureFinish() {
    // Leaving the state starts a new visit in Exit, so the second of the two ends stops here.
    if (!tool.IsCurrent()) return;
    Patient* patient = patientAi->GetPatient();
    ::PatientData* data = patient ? patient->PatientData() : nullptr;
    if (!data) return;
    const DepartmentType clinic = data->PatientDepartmentType();
    // Copied before the state changes, because the delayed stop and the event below use it after
    // this treatment is over.
    const int32_t device = useCureDeviceIndex;
    // In this clinic HealingFinish runs before the result is drawn; if the cure then fails,
    // Patient_CureFinishState calls BigHeadCureFailed.
    if (clinic == DepartmentType::BigHead) patient->HealingFinish();

    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (clinic == DepartmentType::Zombie) {
        ChangeState<Patient_CureFinishState>();
        // Bound to the clinic's devices rather than the patient, whose cure may replace it.
        const engine::Ref<DepartmentTransformMono>* devices =
            DepartmentMgr::GetInstance().departmentTransformDic.Find(clinic);
        // The engine's scheduler is used instead of the tool, whose timers belong to the visit
        // that the state change has just ended.
        if (devices && *devices)
            engine::Scheduler::Get().After(
                kZombieStopAniDelay,
                [clinic, device] { DepartmentMgr::GetInstance().DepartmentStopCureAni(clinic, device); },
                {.owner = engine::Ref<engine::GameObject>(&(*devices)->gameObject())});
    } else {
        // Puts the patient back on the prepare point first, so its walk to the finish point starts
        // there and not on the device.
        if (RoleEventBehaviour* prepare =
                points ? points->GetPrepareCureEventBehaviour(clinic, device) : nullptr)
            patient->transform().SetPosition(prepare->Pos());
        RoleEventBehaviour* finish = points ? points->GetCureFinishEventBehaviour(clinic, device) : nullptr;
        // Without a finish point or a moving state the result is drawn on the spot, so the patient
        // does not stay in treatment.
        Patient_MovingState* moving = finish ? fsmState->GetState<Patient_MovingState>() : nullptr;
        if (moving) {
            moving->SetMovingEventBehaviour(finish);
            ChangeState<Patient_MovingState>();
        } else {
            ChangeState<Patient_CureFinishState>();
        }
    }
    QEventSystem::SendEvent(GameEvent::PatientCureFinish, {engine::Value(clinic), engine::Value(device)});
}

void Patient_CureState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
    RoleTitleMgr::GetInstance().RemoveTalkEvent(cureEventBehaviour ? &cureEventBehaviour->transform()
                                                                   : nullptr);
    // Without this reset the next animations would go on at the treatment's speed, such as 2.5.
    if (Patient* patient = patientAi->GetPatient()) SetPatientAniSpeed(*patient, 1.0f);
    iDisposable.Dispose();
}
