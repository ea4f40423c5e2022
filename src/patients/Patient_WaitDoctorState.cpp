/*
 * Runs one consultation as a timed step: entry announces the talk, shows its length over the
 * doctor and starts one timer, and the timer's end picks the patient's next state. That choice
 * depends on a free device for the current desk's department and on the ghost-catching tutorial.
 * The doctor is kept from entry to exit so that the display is removed from the same character it
 * was added to.
 */
#include "patients/Patient_WaitDoctorState.h"

#include <cmath>

#include "characters/RoleEventBehaviour.h"
#include "characters/RoleTitleMgr.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "hospital/DepartmentMgr.h"
#include "patients/CureDeviceQueueCtrl.h"
#include "patients/Patient.h"
#include "patients/PatientAI.h"
#include "patients/Patient_WaitDeviceErrorState.h"
#include "patients/Patient_WaitGhostGuideState.h"
#include "progression/HistoryMgr.h"
#include "staff/Doctor.h"
#include "tutorial/GuideMgr.h"

Patient_WaitDoctorState::Patient_WaitDoctorState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

void Patient_WaitDoctorState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    Patient* patient = patientAi->GetPatient();
    // Without patient data no talk is announced and no timer starts.
    if (!patient || !patient->PatientData()) return;
    const DepartmentType clinic = patient->PatientData()->BelongDepartmentType();
    const float time = GetConsultationTime();
    QEventSystem::SendEvent(GameEvent::PatientStartTalk, {engine::Value(clinic)});
    doctor = engine::Ref<RoleBase>(patient->Doctor());
    RoleTitleMgr::GetInstance().AddCureTime(doctor.Get(), time);
    talkTimer.Dispose();
    talkTimer = tool.After(time, [this, clinic] {
        QEventSystem::SendEvent(GameEvent::PatientStartTalkFinish, {engine::Value(clinic)});
        DoctorTalkFinish();
    });
}

void Patient_WaitDoctorState::Exit() {
    tool.NewVisit();
    talkTimer.Dispose();
    // This needs the stored doctor, so it must come before the reference is cleared.
    RoleTitleMgr::GetInstance().RemoveTalkEvent(doctor.Get());
    doctor = {};
    StateBase::Exit();
}

float Patient_WaitDoctorState::GetConsultationTime() const {
    Patient* patient = patientAi->GetPatient();
    const ::PatientData* data = patient ? patient->PatientData() : nullptr;
    float time = data ? data->GetDoctorTalkTime() : 0;
    // A talk time of 8 lasts 4 while the hospital has cured nobody; missing data gives 0 either
    // way.
    if (HistoryMgr::GetInstance().GetTotalCurePatientsCount() == 0) time /= 2;
    return time;
}

void Patient_WaitDoctorState::DoctorTalkFinish() {
    Patient* patient = patientAi->GetPatient();
    ::PatientData* data = patient ? patient->PatientData() : nullptr;
    RoleEventBehaviour* desk = data ? data->GetCurrent() : nullptr;
    if (!desk) return;
    const DepartmentType department = desk->GetDepartmentType();
    CureDeviceQueueCtrl& devices = CureDeviceQueueCtrl::GetInstance();
    const int32_t device = devices.GetCanUseCureDeviceIndex(department);
    // The index is stored even when it is -1, which means no device was free; only a real index is
    // then claimed.
    data->UseCureDeviceIndex(device);
    if (device != -1) devices.UseCureDevice(department, device, *patient);
    // The pay is fixed here, whether a device was found or not.
    patient->AddPay(
        static_cast<int32_t>(std::ceil(DepartmentMgr::GetInstance().GetDepartmentPayMoney(department))));
    if (device == -1) {
        ChangeState<Patient_WaitDeviceErrorState>();
        return;
    }
    // This comes after the device is claimed, so a patient held by the tutorial already has its
    // device.
    const GuideMgr& guide = GuideMgr::GetInstance();
    if (guide.IsCurrentGuideType(GuideType::CatchGhost) && guide.GetCurrentGuideStep() <= 0) {
        ChangeState<Patient_WaitGhostGuideState>();
        return;
    }
    patientAi->GotoCure();
}
