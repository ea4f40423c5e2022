#pragma once
// The patient character. Its states, route and cure come with the patients.

#include "characters/RoleBase.h"
#include "patients/PatientData.h"

class Patient : public RoleBase {
  public:
    const ::PatientData& PatientData() const { return patientData; }

  protected:
    ::PatientData patientData;
};
