#pragma once
// A patient's data beside its character data: its row, clinic, car state and tutorial marks.
// The route and pay come with the patients' own behaviour.

#include <cstdint>

#include "characters/RoleData.h"
#include "data/GlobalConfig.h"
#include "data/PatientConfig.h"
#include "hospital/DepartmentType.h"
#include "incidents/GameEventMgr.h"
#include "patients/PatientCarState.h"

class PatientData : public RoleData {
  public:
    // A new life: kind Patient, the clinic and sex of the row, no marks.
    void Init(int32_t configID, RoleBase* role) override;

    // The clinic that treats it.
    DepartmentType PatientDepartmentType() const { return belongDepartmentType; }
    const Config::PatientConfig::CellPtr& PatientCell() const { return patientCell; }
    // A rare patient of the collection book.
    bool IsHidePatient() const { return patientCell && patientCell->hide() == 1; }
    PatientCarState GetPatientCarState() const { return patientCarState; }
    void SetPatientCarState(PatientCarState state) { patientCarState = state; }
    bool IsGuideRole() const { return isGuideRole; }
    void IsGuideRole(bool value) { isGuideRole = value; }
    bool IsFirstGuideRole() const { return isFirstGuideRole; }
    void IsFirstGuideRole(bool value) { isFirstGuideRole = value; }

    // neutral until built
    // Builds the route: on foot reception, clinic desk, an exit; by car a parking place first
    // and the same place, a car exit and a car disposal point last.
    void InitData() {}
    void AddCarGetOnEvent() {}
    void AddPatientTalkEvent() {}
    // After a cure: the pharmacy under the cursor, when it takes the patient.
    bool AddPharmacy() { return false; }
    // After a cure or the pharmacy: the ward (even id) or recovery room (odd id).
    void AddWardOrRecovery(bool /*addNext*/) {}
    // Skips the route forward to its exit (or the parking place).
    void SetExitHospitalData() {}
    void CopyData(const PatientData& /*other*/) {}
    float GetCureTime() const { return 0; }
    // The consultation, halved while the speed-cure boost runs.
    float GetDoctorTalkTime() const {
        const float time = static_cast<float>(Config::GlobalConfig::getInstace().CD_diagnose);
        return GameEventMgr::GetInstance().IsSpeedCureTime() ? time / 2 : time;
    }
    void AddPay(int32_t money) { payMoney += money; }
    int32_t PayMoney() const { return payMoney; }
    bool IsHealing() const { return isHealing; }
    void SetHealing() { isHealing = true; }
    void SetCurFaile() { isHealing = false; }
    bool TrashQuit() const { return trashQuit; }
    void TrashQuit(bool value) { trashQuit = value; }
    DepartmentType WaitDepartmentType() const { return waitDepartmentType; }
    int32_t UseCureDeviceIndex() const { return _useCureDeviceIndex; }
    void UseCureDeviceIndex(int32_t index) { _useCureDeviceIndex = index; }

  private:
    int32_t payMoney = 0;
    PatientCarState patientCarState = PatientCarState::Null;
    Config::PatientConfig::CellPtr patientCell;
    bool isGuideRole = false;
    bool isFirstGuideRole = false;
    bool isHealing = false;
    bool trashQuit = false;
    DepartmentType waitDepartmentType = DepartmentType::Unkown;
    int32_t _useCureDeviceIndex = -1;
};
