#pragma once
// A patient's data beside its character data: its row, clinic, car state and tutorial marks.
// The route and pay come with the patients' own behaviour.

#include <cstdint>

#include "characters/RoleData.h"
#include "data/PatientConfig.h"
#include "hospital/DepartmentType.h"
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

  private:
    PatientCarState patientCarState = PatientCarState::Null;
    Config::PatientConfig::CellPtr patientCell;
    bool isGuideRole = false;
    bool isFirstGuideRole = false;
};
