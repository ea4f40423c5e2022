#pragma once
// A patient's data beside its character data: its row, clinic, car state, pay, tutorial marks
// and its route through the hospital (the scene points it visits, in order).

#include <cstdint>

#include "characters/RoleData.h"
#include "data/PatientConfig.h"
#include "hospital/DepartmentType.h"
#include "patients/PatientCarState.h"

class PatientData : public RoleData {
  public:
    // A new life: kind Patient, the clinic and sex of the row, no pay, no marks, no device.
    void Init(int32_t configID, RoleBase* role) override;

    // Builds the route for the car state already set: on foot reception, clinic desk, an exit;
    // by car a parking place first and the same place, a car exit and a car disposal point last.
    void InitData();
    // A free parking place (reserved now), the desks, and the same place again.
    void AddCarGetOnEvent();
    // The reception desk, then the clinic's desk when the scene has one.
    void AddPatientTalkEvent();
    // After a cure: the pharmacy's desk under the cursor, when it is open with a short line.
    bool AddPharmacy();
    // After a cure or the pharmacy: the ward (even id) or recovery room (odd id), open with a
    // short line, under the cursor or one after it; never the other room instead.
    void AddWardOrRecovery(bool addNext);
    // Skips the route forward to its exit (or the parking place), at most ten points.
    void SetExitHospitalData();
    // The replacement of a cured patient goes on where the other stood in its visit.
    void CopyData(const PatientData& other);

    // The clinic that treats it.
    DepartmentType PatientDepartmentType() const { return belongDepartmentType; }
    const Config::PatientConfig::CellPtr& PatientCell() const { return patientCell; }
    float GetCureTime() const;
    float GetDoctorTalkTime() const;
    // A rare patient of the collection book.
    bool IsHidePatient() const { return patientCell && patientCell->hide() == 1; }
    void AddPay(int32_t money) { payMoney += money; }
    int32_t PayMoney() const { return payMoney; }
    int32_t GetPayMoney() const { return payMoney; }
    bool IsHealing() const { return isHealing; }
    void SetHealing() { isHealing = true; }
    void SetCurFaile() { isHealing = false; }
    PatientCarState GetPatientCarState() const { return patientCarState; }
    void SetPatientCarState(PatientCarState state) { patientCarState = state; }
    int32_t UseCureDeviceIndex() const { return _useCureDeviceIndex; }
    void UseCureDeviceIndex(int32_t index) { _useCureDeviceIndex = index; }
    bool TrashQuit() const { return trashQuit; }
    void TrashQuit(bool value) { trashQuit = value; }
    DepartmentType WaitDepartmentType() const { return waitDepartmentType; }
    void WaitDepartmentType(DepartmentType type) { waitDepartmentType = type; }
    bool IsGuideRole() const { return isGuideRole; }
    void IsGuideRole(bool value) { isGuideRole = value; }
    bool IsFirstGuideRole() const { return isFirstGuideRole; }
    void IsFirstGuideRole(bool value) { isFirstGuideRole = value; }
    // The parking place reserved for this patient's car until it gets back in; none otherwise.
    RoleEventBehaviour* ReservedParking() const { return reservedParking.Get(); }
    void ReservedParking(RoleEventBehaviour* point) { reservedParking = PointRef(point); }

  private:
    // Appends a point; a point the scene lacks is left out of the route.
    void AddEvent(RoleEventBehaviour* point);
    // Inserts a point `offset` places after the cursor (clamped to the end of the route).
    void InsertEvent(RoleEventBehaviour* point, int32_t offset);

    int32_t payMoney = 0;
    PatientCarState patientCarState = PatientCarState::Null;
    Config::PatientConfig::CellPtr patientCell;
    bool isHealing = false;
    bool isGuideRole = false;
    bool isFirstGuideRole = false;
    bool trashQuit = false;
    DepartmentType waitDepartmentType = DepartmentType::Unkown;
    int32_t _useCureDeviceIndex = -1;
    PointRef reservedParking;
};
