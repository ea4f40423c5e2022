/*
 * On entry, looks for a usable device in the patient's clinic and, if there is one, claims it and
 * sends the patient to its cure; otherwise the patient stays in this state.
 */
#include "patients/Patient_WaitDeviceErrorState.h"

#include "patients/CureDeviceQueueCtrl.h"
#include "patients/Patient.h"
#include "patients/PatientAI.h"

Patient_WaitDeviceErrorState::Patient_WaitDeviceErrorState(PatientAI& ai) : tool(*this, ai), patientAi(&ai) {}

void Patient_WaitDeviceErrorState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    CallQueueIndex();
}

void Patient_WaitDeviceErrorState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

void Patient_WaitDeviceErrorState::CallQueueIndex() {
    Patient* patient = patientAi->GetPatient();
    ::PatientData* data = patient ? patient->PatientData() : nullptr;
    if (!data || !IsCurrentState()) return;
    CureDeviceQueueCtrl& devices = CureDeviceQueueCtrl::GetInstance();
    const DepartmentType clinic = data->PatientDepartmentType();
    // A device already held is not given up for another one: it would stay held by nobody.
    if (data->UseCureDeviceIndex() > 0) {
        patientAi->GotoCure();
        return;
    }
    const int32_t index = devices.GetCanUseCureDeviceIndex(clinic);
    // Stored even when it is -1, which the check above does not count as held, so a later call
    // searches again. An index of 2 is recorded, claimed for the patient and then used by
    // GotoCure.
    data->UseCureDeviceIndex(index);
    if (index == -1) return;
    devices.UseCureDevice(clinic, index, *patient);
    patientAi->GotoCure();
}
